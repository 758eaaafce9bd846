#pragma once
// The kit's static log facade. In a development build it forwards to the
// engine log at the given level; in a shipped build it writes nothing.
#include <sstream>
#include <string>
#include <string_view>

#include "platform/engine/core/Object.h"

namespace ovrel {

class Logger {
  public:
    enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

    template <class M>
    static void Log(const M& message, LogLevel level = LogLevel::Info,
                    const engine::Object* context = nullptr) {
        if (!Enabled()) return;
        Write(ToText(message), level, context);
    }

  private:
    static bool Enabled();
    static void Write(std::string_view message, LogLevel level, const engine::Object* context);
    template <class M>
    static std::string ToText(const M& message) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream s;
            s << message;
            return s.str();
        }
    }
};

}  // namespace ovrel
