/*
 * Places, moves, fades and retires one damage number. Awake stores the text's colour, Show sets
 * position, content and end time, and Update raises and fades the text until that time has passed,
 * then calls Dispose. Values that depend on the parent are worked out in the first successful Show
 * and kept for later uses of the object.
 */
#include "game/ui/DamageTextPoolable.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/camera/CameraManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Camera.h"

namespace game {

std::string DamageTextPoolable::Format(float number) {
    // NaN would pass both limit tests below, and converting it to an integer is undefined.
    if (std::isnan(number)) return "0";
    // Double holds both int32 limits exactly, while float would round 2147483647 up to 2147483648.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    const double t = std::trunc(static_cast<double>(number));
    // 12.9 gives 12, -3.7 gives -3 and 1e10 gives 2147483647.
    return std::to_string(static_cast<std::int32_t>(t < lo ? lo : (t > hi ? hi : t)));
}

void DamageTextPoolable::Awake() {
    counter = GetComponentInChildren<engine::Text>(true);
    if (const engine::Text* t = counter.get()) {
        originalColor = t->color;
    } else {
        engine::Debug::LogError("DamageTextPoolable | no text under " + gameObject()->name(), this);
    }
}

void DamageTextPoolable::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetLocalRotation(engine::Quaternion::Euler(0, 0, engine::Random::Range(-kMaxTilt, kMaxTilt)));
    }
    // Added in Start and not in Show, so the changes do not pile up as the object is reused.
    if (engine::Text* t = counter.get()) t->fontSize += engine::Random::Range(-1.0f, 1.0f);
}

void DamageTextPoolable::Show(float number, engine::Vector3 worldPos) {
    if (!shownOnce_) {
        const engine::Transform* up = transform().parent();
        parent = up ? up->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!parent) {
            engine::Debug::LogError("DamageTextPoolable | " + gameObject()->name() +
                                        " is not under a UI rectangle; back to its pool",
                                    this);
            Dispose();
            return;
        }
        // Set only once the parent is found, so a text under a wrong parent looks again at its
        // next Show.
        shownOnce_ = true;
        // With a parent 1000 high and speed 0.1 the text rises 100 units a second, and the offset
        // stays within 25 units.
        const float height = parent->size().y;
        actualSpeed = height * speed;
        const engine::Vector2 disc = engine::Random::insideUnitCircle() * (height * kOffsetRadius);
        offset = {disc.x, disc.y, 0};
    }
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Camera* cam = ovrel::CameraManager::GetMainCamera();
    if (rect && cam) {
        const engine::Vector3 v = cam->WorldToViewportPoint(worldPos);
        const engine::Vector2 size = parent->size();
        // Viewport coordinates run from 0 to 1 across the view, so 0.5 is taken off to measure
        // from the centre: 0.75 on a width of 800 gives 200 before the offset.
        rect->SetLocalPosition(
            {(v.x - 0.5f) * size.x + offset.x, (v.y - 0.5f) * size.y + offset.y, offset.z});
    } else if (!cam) {
        engine::Debug::LogError("DamageTextPoolable | no main camera to place " + gameObject()->name(), this);
    }
    if (engine::Text* t = counter.get()) {
        t->text = Format(number);
        // Alpha returns to 1, because the previous fade may have left it near 0.
        t->color = {originalColor.r, originalColor.g, originalColor.b, 1};
    }
    disposeTimestamp = engine::Time::time() + showTime;
    if (engine::Trace::enabled() && rect) {
        const engine::Vector3 at = rect->localPosition();
        engine::Trace::Write(
            "damage number " + Format(number) + " at " + std::to_string(at.x) + "," + std::to_string(at.y),
            this);
    }
}

void DamageTextPoolable::Update() {
    const double now = engine::Time::time();
    if (now > disposeTimestamp) {
        Dispose();
        return;
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // The rise follows the text's own tilted up axis, and the frame time keeps its speed
        // independent of the frame rate.
        const engine::Vector3 rise =
            rect->localRotation() * engine::Vector3{0, actualSpeed * engine::Time::deltaTime(), 0};
        rect->SetLocalPosition(rect->localPosition() + rise);
    }
    const double left = disposeTimestamp - now;
    // The time left is not negative here, as an expired text returned above. With 0.15 s left of a
    // 0.3 s fade, alpha is 0.5.
    if (fadeTime > 0 && left < fadeTime) {
        if (engine::Text* t = counter.get()) t->SetAlpha(static_cast<float>(left / fadeTime));
    }
}

}  // namespace game
