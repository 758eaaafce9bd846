#pragma once
// Builders of the authored scenes.

namespace content {

void BuildBootstrapScene();
void BuildEntryScene();
void BuildBaseScene();

}  // namespace content
