/*
 * Shows the progress of the SDK's initialisation by subscribing one method, SetSliderProgress, to
 * a fixed list of step callbacks. OnEnable and OnDisable walk the same list, so whatever one adds
 * the other removes. Each step delivers a progress and a text; RoundPercent turns the progress
 * into the single whole number that both the bar and the label show.
 */
#include "sdk/TrevicBootstrapSceneLoadingHandler.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "platform/engine/core/Log.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

using Handler = TrevicBootstrapSceneLoadingHandler;

const std::array<Trevic::StepCallback*, 20>& Handler::Callbacks() {
    // Holds pointers to the facade's own callback objects, so adding through them reaches the real
    // lists. The size must match the entries: a missing one would leave a null pointer that
    // OnEnable and OnDisable dereference.
    static const std::array<Trevic::StepCallback*, 20> all = {
        &Trevic::OnSdkInitializationStart,
        &Trevic::OnPrivacyInitializationStart,
        &Trevic::OnPrivacyGdprStart,
        &Trevic::OnPrivacyGdprEnd,
        &Trevic::OnPrivacyAttStart,
        &Trevic::OnPrivacyAttEnd,
        &Trevic::OnPrivacyInitializationEnd,
        &Trevic::OnSocialsInitializationStart,
        &Trevic::OnSocialsInitializationEnd,
        &Trevic::OnTreviclyticsInitializationStart,
        &Trevic::OnRemoteConfigInitializationStart,
        &Trevic::OnRemoteConfigInitializationEnd,
        &Trevic::OnTreviclyticsInitializationEnd,
        &Trevic::OnAnalyticsInitializationStart,
        &Trevic::OnAnalyticsInitializationEnd,
        &Trevic::OnAttributionInitializationStart,
        &Trevic::OnAttributionInitializationEnd,
        &Trevic::OnMediationInitializationStart,
        &Trevic::OnMediationInitializationEnd,
        &Trevic::OnSdkInitializationEnd,
    };
    return all;
}

void Handler::OnEnable() {
    for (Trevic::StepCallback* callback : Callbacks()) callback->Add<&Handler::SetSliderProgress>(this);
}

void Handler::OnDisable() {
    for (Trevic::StepCallback* callback : Callbacks()) callback->Remove<&Handler::SetSliderProgress>(this);
}

int Handler::RoundPercent(float progress) {
    // NaN compares false with both limits below and would reach the integer cast, which is
    // undefined for it.
    if (std::isnan(progress)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    const double p = progress;
    if (p <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (p >= highest) return std::numeric_limits<std::int32_t>::max();
    // Exact in double: a float's fraction is kept whole, so the half test is exact.
    const double below = std::floor(p);
    // The fraction is measured from the floor, for negative values too: 2.5 stays at 2, 3.5 goes
    // to 4, and -2.5 has floor -3, which is odd, so it goes to -2.
    const double fraction = p - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
    return static_cast<int>(rounded);
}

void Handler::SetSliderProgress(float progress, const std::string& text) {
    try {
        if (engine::Text* details = textDetails.get()) details->text = text;
        const int percent = RoundPercent(progress);
        // The bar gets the rounded value, not the raw progress, so it agrees with the label.
        if (engine::Slider* bar = slider.get()) bar->SetValue(static_cast<float>(percent));
        if (engine::Text* shown = textProgress.get()) shown->text = std::to_string(percent) + "%";
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The loading display could not show a step: ") + e.what(), this);
    }
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
