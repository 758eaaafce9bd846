/*
 * Event labels as an enum, a compile-time list of them and their conversion to text. A new label
 * has to be added in three places: the enum, the array with its size, and the switch in ToString.
 */
#pragma once
// The labels that prefix event names ("Trevic_Custom:AdResult"); a label's
// text is its member name.
#include <array>
#include <string_view>

namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure {

// The values are not indexes: Trevic_App is 10 but stands at position 0 of the array below.
enum class TrevicEventLabels {
    Trevic_App = 10,
    Trevic_Progression = 20,
    Trevic_UA = 30,
    Trevic_Monetization = 40,
    Trevic_GameEconomy = 50,
    Trevic_Custom = 60,
    Trevic_Performance = 70,
};

// The size is written out, so an extra entry without a larger size does not compile.
inline constexpr std::array<TrevicEventLabels, 7> kAllTrevicEventLabels{
    TrevicEventLabels::Trevic_App,         TrevicEventLabels::Trevic_Progression,
    TrevicEventLabels::Trevic_UA,          TrevicEventLabels::Trevic_Monetization,
    TrevicEventLabels::Trevic_GameEconomy, TrevicEventLabels::Trevic_Custom,
    TrevicEventLabels::Trevic_Performance,
};

// The member name of a label ("Trevic_Custom").
constexpr std::string_view ToString(TrevicEventLabels label) {
    switch (label) {
        case TrevicEventLabels::Trevic_App:
            return "Trevic_App";
        case TrevicEventLabels::Trevic_Progression:
            return "Trevic_Progression";
        case TrevicEventLabels::Trevic_UA:
            return "Trevic_UA";
        case TrevicEventLabels::Trevic_Monetization:
            return "Trevic_Monetization";
        case TrevicEventLabels::Trevic_GameEconomy:
            return "Trevic_GameEconomy";
        case TrevicEventLabels::Trevic_Custom:
            return "Trevic_Custom";
        case TrevicEventLabels::Trevic_Performance:
            return "Trevic_Performance";
    }
    // Reached for a number that no member has, such as a cast from 15.
    return "";
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure
