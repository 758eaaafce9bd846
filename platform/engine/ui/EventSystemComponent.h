#pragma once
// The UI event system an object carries. The pointer router itself is the
// engine's EventSystem service; this component marks which objects hold an
// event system, so that scenes which each bring their own can tell how many
// are live (FindObjectsOfType finds them, kept objects included).
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

class EventSystemComponent : public MonoBehaviour {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }

    // The event systems that route input: active and enabled, and not queued
    // for destruction at the end of this frame.
    static int LiveCount();
};

}  // namespace engine
