#pragma once
// Numbers as the adapters' log lines write them: the platform's default
// text ("1.5", "3", "NaN", "Infinity").
#include <charconv>
#include <cmath>
#include <string>

namespace Orv::TrevicSDK::Runtime::_Trevic {

template <class F>
std::string FloatText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
