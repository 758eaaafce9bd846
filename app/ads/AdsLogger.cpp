/*
 * Sends the ads layer's messages to one shared named logger, so its lines carry the same prefix.
 */
#include "app/ads/AdsLogger.h"

#include "kit/core/NamedLogger.h"

namespace ovrel::AdsIntegration {

namespace {
const NamedLogger& Logger() {
    // Built on the first call rather than at program start, so logging works whatever order the
    // files' static objects are initialised in.
    static const NamedLogger logger("AdsIntegration");
    return logger;
}
}  // namespace

void AdsLogger::Log(std::string_view message) {
    Logger().Log(message);
}
void AdsLogger::LogWarning(std::string_view message) {
    Logger().LogWarning(message);
}
void AdsLogger::LogError(std::string_view message) {
    Logger().LogError(message);
}

}  // namespace ovrel::AdsIntegration
