#pragma once
// Cleans a text for use in an event name.
#include <string>
#include <string_view>

namespace ovrel::AnalyticsStringExtensions {

// Drops all white space, then turns every "-" into "_" and removes every "."
// and ":" ("Level 1-2.b:c" gives "Level1_2bc").
std::string SanitizeForEvent(std::string_view text);

}  // namespace ovrel::AnalyticsStringExtensions
