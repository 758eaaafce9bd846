#pragma once
// The ads layer's log: every line begins "AdsIntegration | ".
#include <string_view>

namespace ovrel::AdsIntegration {

class AdsLogger {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace ovrel::AdsIntegration
