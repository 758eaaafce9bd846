#pragma once
// The steps the SDK facade logs while it initialises, in their order, each as
// it follows the facade's "Trevic (singleton)." prefix. The sdk tests compare
// the facade's log with them; the content tests find them in `play`'s output.
#include <string>
#include <vector>

namespace testing_support {

inline const std::vector<std::string> kSdkInitializationSteps{
    "Initialize start",          "HandlePrivacy start",
    "HandlePrivacyGdpr start",   "HandlePrivacyGdpr end",
    "HandlePrivacyAtt start",    "HandlePrivacyAtt end",
    "HandlePrivacy end",         "HandleSocials start",
    "HandleSocials end",         "HandleTreviclytics start",
    "HandleRemoteConfigs start", "HandleRemoteConfigs end",
    "HandleTreviclytics end",    "HandleAnalytics start",
    "HandleAnalytics end",       "HandleAttribution start",
    "HandleAttribution end",     "HandleMediation start",
    "HandleMediation end",       "Initialize end",
};

}  // namespace testing_support
