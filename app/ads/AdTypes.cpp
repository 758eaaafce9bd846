/*
 * Turns ad types and results into fixed names for log lines and analytics, with "Unknown" for a
 * value outside the enum.
 */
#include "app/ads/AdTypes.h"

namespace ovrel::AdsIntegration {

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value cast from outside the enum, such as 2; both switches have no
    // default, so compilers can warn when a new member lacks a case.
    return "Unknown";
}

const char* ToString(AdResult result) {
    switch (result) {
        case AdResult::Success:
            return "Success";
        case AdResult::Fail:
            return "Fail";
    }
    return "Unknown";
}

}  // namespace ovrel::AdsIntegration
