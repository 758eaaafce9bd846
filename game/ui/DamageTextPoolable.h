#pragma once
// One floating damage number on the screen canvas, pooled.
//
// Shown at the screen point of a world position (from the main camera's
// viewport) plus a small offset picked once per object, it reads the number
// truncated toward zero (NaN reads "0", values beyond int32 saturate), rises
// at `speed` canvas heights per second, fades out over the last `fadeTime`
// seconds of its `showTime` (a `fadeTime` not above 0 keeps it opaque) and
// then goes back to its pool. Its parent must be a UI rectangle (the canvas
// area it lives in): under anything else it logs an error and goes back to
// its pool. At its first start it takes a random tilt in [-15, 15] degrees
// and a font size changed by a random amount in [-1, 1), once per object.
#include <string>

#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

class DamageTextPoolable : public ovrel::StandardPoolable {
  public:
    static constexpr float kMaxTilt = 15;
    static constexpr float kOffsetRadius = 0.025f;  // of the parent's height

    float speed = 0.1f;     // authored
    float showTime = 1;     // authored, seconds
    float fadeTime = 0.3f;  // authored, seconds
    float actualSpeed = 0;
    double disposeTimestamp = 0;
    engine::Color originalColor = engine::Color::white();
    engine::Vector3 offset{};
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::RectTransform> parent;

    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void Show(float number, engine::Vector3 worldPos);
    void SetColor(engine::Color color) { originalColor = color; }

    // The number as the text shows it.
    static std::string Format(float number);

  private:
    bool shownOnce_ = false;
};

}  // namespace game
