#pragma once
// The screen's refresh rate as a ratio.
namespace engine {

struct RefreshRate {
    unsigned numerator = 60;
    unsigned denominator = 1;
    double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

}  // namespace engine
