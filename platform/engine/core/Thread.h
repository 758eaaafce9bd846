#pragma once
// Which thread runs the engine's frames.
namespace engine {

// True on the thread that runs the engine's frames (the process's main thread
// until an engine is made on another one).
bool IsMainThread();
// Makes the calling thread the main thread (an engine does so when made).
void MarkMainThread();

}  // namespace engine
