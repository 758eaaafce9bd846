/*
 * Builds the prefixed line and sends it straight to the engine log, without Logger's
 * development-build check.
 */
#include "kit/core/NamedLogger.h"

#include "platform/engine/core/Log.h"

namespace ovrel {

std::string NamedLogger::Line(std::string_view msg) const {
    std::string line;
    // The 3 is the length of " | ", so one reservation fits the line.
    line.reserve(name_.size() + 3 + msg.size());
    line.append(name_).append(" | ").append(msg);
    return line;
}

void NamedLogger::Log(std::string_view msg) const {
    engine::Debug::Log(Line(msg));
}
void NamedLogger::LogWarning(std::string_view msg) const {
    engine::Debug::LogWarning(Line(msg));
}
void NamedLogger::LogError(std::string_view msg) const {
    engine::Debug::LogError(Line(msg));
}

}  // namespace ovrel
