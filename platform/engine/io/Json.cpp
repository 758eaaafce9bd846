#include "platform/engine/io/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine::json {

double FloatAsDouble(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

Value Parse(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The parser takes a NUL byte for the end of the text and would accept
    // whatever follows it; no JSON text holds one.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw ReadError("the text holds a NUL byte at offset " + std::to_string(nul));
    return Value::parse(text.begin(), text.end());
}

std::string Dump(const Value& value, bool indented) {
    return value.dump(indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

namespace detail {
namespace {
const char* KindOf(const Value& j) {
    switch (j.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return "a boolean";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            return "a number";
        case Value::value_t::string:
            return "a string";
        case Value::value_t::array:
            return "an array";
        case Value::value_t::object:
            return "an object";
        default:
            return "another kind of value";
    }
}

std::string Where(const std::string& path) {
    return path.empty() ? std::string("the record") : "member '" + path + "'";
}
}  // namespace

void Mismatch(const std::string& path, const char* expected, const Value& got) {
    throw ReadError(Where(path) + ": expected " + expected + ", got " + KindOf(got));
}

void OutOfRange(const std::string& path, const Value& got) {
    throw ReadError(Where(path) + ": " + Dump(got, false) + " is out of range");
}
}  // namespace detail

}  // namespace engine::json
