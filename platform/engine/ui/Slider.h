#pragma once
// A horizontal slider from minValue (left) to maxValue (right).
//
// The value always lies in the range (the minimum wins when the maximum is
// below it) and, with wholeNumbers, is rounded to the nearest whole number (a half to the even one).
// Every change of the value, by SetValue, by a change of the range that moves
// it, or by a press on the slider (which jumps to the pressed point while it
// is interactable), raises onValueChanged with the new value.
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IPointerDownHandler {
  public:
    Slider() = default;
    // A copy has the range and the value, not the listeners.
    Slider(const Slider& o) : Selectable(o), value_(o.value_), min_(o.min_), max_(o.max_), whole_(o.whole_) {}
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }

    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    // The value's place in the range, 0 at the minimum and 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& data) override;

  private:
    float Fit(float v) const;
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
};

}  // namespace engine
