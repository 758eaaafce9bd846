/*
 * Holds a statistic's bonuses and its computed value. The setters change one input and then call
 * RecalculateAndNotify, which computes the value afresh from all inputs, so the order in which
 * bonuses arrive has no lasting effect beyond float rounding.
 */
#include "game/player/Stat.h"

namespace game {

Stat::Stat(float startingValue_, Type type_)
    : type(type_), startingValue(startingValue_), value(startingValue_) {}

void Stat::SetStartingValue(float newStartingValue) {
    startingValue = newStartingValue;
    RecalculateAndNotify();
}

void Stat::AddConstant(float amount) {
    constant += amount;
    RecalculateAndNotify();
}

void Stat::AddMultiplier(float amount) {
    multiplier += amount;
    RecalculateAndNotify();
}

void Stat::Add(float amount, ApplyAs applyAs) {
    switch (applyAs) {
        case ApplyAs::Multiplier:
            multiplier += amount;
            break;
        case ApplyAs::Constant:
            constant += amount;
            break;
        default:
            return;
    }
    RecalculateAndNotify();
}

void Stat::RecalculateAndNotify() {
    const float oldValue = value;
    // With a start of 100, a constant of 20 and a multiplier of 1.2 this gives 144: the multiplier
    // scales flat bonuses too. A NaN fails the comparison below and yields minValue.
    const float candidate = (startingValue + constant) * multiplier;
    value = candidate > minValue ? candidate : minValue;
    UpdatedEvent.Raise(UpdatedEventArgs{oldValue, value, this});
}

const char* ToString(Stat::Type type) {
    switch (type) {
        case Stat::Type::MaxHealth:
            return "MaxHealth";
        case Stat::Type::Damage:
            return "Damage";
        case Stat::Type::MoveSpeed:
            return "MoveSpeed";
        case Stat::Type::AttackRange:
            return "AttackRange";
        case Stat::Type::FireRate:
            return "FireRate";
    }
    return nullptr;
}

}  // namespace game
