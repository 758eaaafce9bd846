/*
 * Keeps a slider's value fitted to its range and reports changes. Setters that notify, range
 * changes and presses all pass through SetValue, which fits first and raises only if the stored
 * value differs.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

float Slider::Fit(float v) const {
    // NaN would slip past both range comparisons below.
    if (std::isnan(v)) v = min_;
    // Rounded before clamping, so the range has the last word: with a maximum of 2.5, 2.7 becomes
    // 3 and then 2.5.
    if (whole_) v = std::nearbyint(v);  // halves go to the even neighbour
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    return v;
}

void Slider::SetValue(float v) {
    const float fitted = Fit(v);
    if (fitted == value_) return;
    // Stored before raising, so listeners that read value() see the new one.
    value_ = fitted;
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Fit(v);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    // An empty or inverted range would divide by zero or a negative number.
    if (max_ <= min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * Mathf::Clamp01(t));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    if (r.width <= 0) return;
    Trace::Write("slider pressed: " + Trace::PathOf(*gameObject()));
    // With the left edge at 100 and a width of 200, a press at x 150 gives 0.25.
    SetNormalizedValue((data.position.x - r.x) / r.width);
}

}  // namespace engine
