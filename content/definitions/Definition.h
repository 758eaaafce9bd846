#pragma once
// Authored definitions: JSON files under content/data, read with errors that
// name the file and the member, so a missing or malformed value stops the
// build of what it defines instead of becoming a silent zero.
//
//   const Definition player = Definition::Load(folder / "player.json");
//   const float speed = player["movement"]["velocitySmoothing"].Float();
//
// Every read throws DefinitionError ("player.json: movement.velocitySmoothing:
// expected a number") when the file cannot be read or is not JSON, a member
// is missing, or a value has the wrong type. A size read with IntAtMost is
// the exception: one above its limit is an error line, not a throw, and the
// limit is used.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Math.h"

namespace content {

class DefinitionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Definition {
  public:
    static Definition Load(const std::filesystem::path& file);
    // A definition of the given JSON text, reported as `fileName`.
    static Definition Parse(const std::string& text, const std::string& fileName);

    Definition operator[](const std::string& member) const;
    Definition operator[](std::size_t index) const;
    bool Has(const std::string& member) const;
    // Elements of an array.
    std::size_t size() const;

    float Float() const;
    int Int() const;
    // A whole number, as Int(), that sizes something (a pool, a fan of
    // casts): one above `limit`, however large, logs one error line naming
    // the file and the member ("enemies.json: enemies[0].poolSize: 1500000000
    // is above the limit of 100000; 100000 is used") and gives the limit.
    int IntAtMost(int limit) const;
    bool Bool() const;
    std::string String() const;
    // A three-number array.
    engine::Vector3 Vector() const;

    // "file: member: what".
    [[noreturn]] void Fail(const std::string& what) const;
    // The same text, for a line that does not stop the build.
    std::string Describe(const std::string& what) const;

  private:
    Definition(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string file,
               std::string path);
    std::shared_ptr<const nlohmann::json> root_;
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace content
