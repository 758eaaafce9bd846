/*
 * Writes a float in fixed notation and never with an exponent, so 1e10 reads 10000000000.
 */
#include "game/NumberText.h"

#include <charconv>

namespace game {

std::string FormatNumber(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace game
