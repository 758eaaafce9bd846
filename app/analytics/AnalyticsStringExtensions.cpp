/*
 * Builds the cleaned text in a single pass; the cast to unsigned char matters because std::isspace
 * is undefined for negative char values.
 */
#include "app/analytics/AnalyticsStringExtensions.h"

#include <cctype>

namespace ovrel::AnalyticsStringExtensions {

std::string SanitizeForEvent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '.' || c == ':') continue;
        out.push_back(c == '-' ? '_' : c);
    }
    return out;
}

}  // namespace ovrel::AnalyticsStringExtensions
