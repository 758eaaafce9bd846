/*
 * Decides whether the facade may log and maps its levels to engine log calls.
 */
#include "kit/core/Logger.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Application.h"

namespace ovrel {

bool Logger::Enabled() {
    // The check for a current engine comes first, so the build type is asked for only when an
    // engine exists.
    return engine::Engine::HasCurrent() && engine::Application::isDevelopmentBuild();
}

void Logger::Write(std::string_view message, LogLevel level, const engine::Object* context) {
    switch (level) {
        case LogLevel::Info:
            engine::Debug::Log(message, context);
            break;
        case LogLevel::Warning:
            engine::Debug::LogWarning(message, context);
            break;
        case LogLevel::Error:
            engine::Debug::LogError(message, context);
            break;
    }
}

}  // namespace ovrel
