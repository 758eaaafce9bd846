#pragma once
// How the partner stand-ins answer: a scripted answer runs once, in the
// web-completions phase of the running engine's next frame, as a partner's
// callback would arrive on a later frame. An exception it throws is logged by
// the engine.
#include <functional>

namespace engine::partners {

void DeliverLater(std::function<void()> answer);

}  // namespace engine::partners
