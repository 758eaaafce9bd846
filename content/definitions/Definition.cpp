/*
 * Gives checked access to a parsed JSON tree through small views, each a pointer to one value plus
 * the file name and member path used in messages. Load passes a file's text to Parse, indexing
 * yields deeper views, and the typed reads test type and range before converting. A bad value goes
 * to Fail, which throws the text made by Describe. Every view shares ownership of the root, so its
 * raw pointer stays valid after the top-level view is gone.
 */
#include "content/definitions/Definition.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/engine/core/Log.h"

namespace content {

Definition::Definition(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value,
                       std::string file, std::string path)
    : root_(std::move(root)), value_(value), file_(std::move(file)), path_(std::move(path)) {}

Definition Definition::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DefinitionError(file.filename().string() + ": cannot be read from " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

Definition Definition::Parse(const std::string& text, const std::string& fileName) {
    auto root = std::make_shared<nlohmann::json>();
    try {
        *root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's exception into DefinitionError, so callers have one type to catch.
        throw DefinitionError(fileName + ": is not JSON: " + e.what());
    }
    // Taken before root is moved: function arguments have no fixed evaluation order, so root.get()
    // inside the call could see an emptied pointer.
    const nlohmann::json* value = root.get();
    return Definition(std::move(root), value, fileName, "");
}

std::string Definition::Describe(const std::string& what) const {
    return file_ + ": " + (path_.empty() ? std::string("(top level)") : path_) + ": " + what;
}

void Definition::Fail(const std::string& what) const {
    throw DefinitionError(Describe(what));
}

// Gives false, not an error, when the value is not an object. A member whose value is null counts
// as present.
bool Definition::Has(const std::string& member) const {
    return value_->is_object() && value_->contains(member);
}

Definition Definition::operator[](const std::string& member) const {
    const std::string path = path_.empty() ? member : path_ + "." + member;
    if (!value_->is_object()) Fail("expected an object with the member " + member);
    const auto it = value_->find(member);
    // Fails through a temporary view that carries the member's path, so the message names the
    // missing member and not its parent. Fail does not read the value it is given.
    if (it == value_->end()) Definition(root_, value_, file_, path).Fail("is missing");
    return Definition(root_, &*it, file_, path);
}

Definition Definition::operator[](std::size_t index) const {
    const std::string path = path_ + "[" + std::to_string(index) + "]";
    if (!value_->is_array()) Fail("expected an array");
    if (index >= value_->size()) Definition(root_, value_, file_, path).Fail("is missing");
    return Definition(root_, &(*value_)[index], file_, path);
}

std::size_t Definition::size() const {
    if (!value_->is_array()) Fail("expected an array");
    return value_->size();
}

// The range is tested as a double, before narrowing: 1e39 is finite there but above the float
// maximum of about 3.4e38, so it fails. Whole numbers are accepted too.
float Definition::Float() const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("is out of range");
    return static_cast<float>(v);
}

// A number written with a fraction part is refused, even 3.0.
int Definition::Int() const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    const auto v = value_->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("is out of range");
    return static_cast<int>(v);
}

// A negative limit lies below every unsigned value, so that case is settled before the cast to
// uint64_t, which would turn it into a huge number.
int Definition::IntAtMost(int limit) const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // Compared before any narrowing: a huge value is above the limit, not
    // out of range.
    const bool above = value_->is_number_unsigned()
                           ? limit < 0 || value_->get<std::uint64_t>() > static_cast<std::uint64_t>(limit)
                           : value_->get<std::int64_t>() > limit;
    // Only the upper side is clamped: a value below the int minimum still throws in Int().
    if (!above) return Int();
    const std::string shown = std::to_string(limit);
    engine::Debug::LogError(
        Describe(value_->dump() + " is above the limit of " + shown + "; " + shown + " is used"));
    return limit;
}

bool Definition::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

std::string Definition::String() const {
    if (!value_->is_string()) Fail("expected a string");
    return value_->get<std::string>();
}

engine::Vector3 Definition::Vector() const {
    // The elements are read through indexed views, so a bad second element is reported with [1]
    // after the path.
    if (!value_->is_array() || value_->size() != 3) Fail("expected an array of three numbers");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

}  // namespace content
