#pragma once
// Whether the running build checks what a shipped build trusts: on in a
// development build or the editor. The engine sets it when it starts and
// clears it when it ends; native buffers made meanwhile are checked, and
// profiler markers record.
namespace engine {

bool BuildChecksEnabled();
void SetBuildChecksEnabled(bool enabled);

}  // namespace engine
