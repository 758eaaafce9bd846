#pragma once
// Something with a non-negative weight for weighted random choice.

namespace ovrel {

class IWeighted {
  public:
    virtual ~IWeighted() = default;
    virtual float GetWeight() const = 0;
};

}  // namespace ovrel
