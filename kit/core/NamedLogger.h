#pragma once
// A log writer that prefixes every line with its owner's name: "name | msg".
#include <string>
#include <string_view>

namespace ovrel {

class NamedLogger {
  public:
    explicit NamedLogger(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;
    void LogError(std::string_view msg) const;

  private:
    std::string Line(std::string_view msg) const;
    std::string name_;
};

}  // namespace ovrel
