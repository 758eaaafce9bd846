#pragma once
// A character statistic: a base value raised by flat and proportional
// bonuses, never below its minimum.
//
// value = (startingValue + constant) * multiplier, in single precision, or
// minValue when that is not above minValue. Bonuses add up: two multiplier
// bonuses of +0.1 give 1.2. Every change recalculates and raises
// UpdatedEvent with the old and the new value, even when the value stays the
// same.
#include <cstdint>

#include "platform/engine/core/Event.h"

namespace game {

class Stat {
  public:
    enum class Type : std::int32_t {
        MaxHealth = 0,
        Damage = 1,
        MoveSpeed = 2,
        AttackRange = 3,
        FireRate = 4
    };
    enum class ApplyAs : std::int32_t { Constant = 0, Multiplier = 1 };

    struct UpdatedEventArgs {
        float oldValue = 0;
        float newValue = 0;
        Stat* stat = nullptr;
    };

    // Value = startingValue, multiplier 1, constant 0; raises nothing.
    Stat(float startingValue, Type type);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    engine::Event<const UpdatedEventArgs&> UpdatedEvent;

    Type type;
    float startingValue;
    float value;
    float multiplier = 1;
    float constant = 0;
    float minValue = 0;

    void SetStartingValue(float newStartingValue);
    void AddConstant(float amount);
    void AddMultiplier(float amount);
    // Adds to the multiplier or the constant; any other ApplyAs value changes
    // nothing and raises nothing.
    void Add(float amount, ApplyAs applyAs);
    void RecalculateAndNotify();

    float GetValue() const { return value; }
    float GetStartingValue() const { return startingValue; }
    float GetMinValue() const { return minValue; }
    Type GetStatType() const { return type; }
};

// The stat type's name ("MaxHealth", ...), or nullptr for a value outside the enum.
const char* ToString(Stat::Type type);

}  // namespace game
