#pragma once
// The engine's JSON serializer for plain data records (saves and the like).
//
// A record names its serialised fields once, in order, inside its class:
//
//     struct Data : ovrel::SaveData {
//         int tutorialIndex = 0;
//         std::vector<Step> steps;
//         ENGINE_JSON_FIELDS(tutorialIndex, steps)
//     };
//
// Writing gives one JSON object whose members are the fields, named exactly as
// the fields and in that order: integers and floats as numbers (a NaN or an
// infinity as null), booleans as true / false, strings as strings (bytes that
// are not valid UTF-8 replaced by U+FFFD), enumerations as their integer
// values, std::vector as arrays and nested records as nested objects. Compact
// text has no whitespace at all; indented text uses four spaces.
//
// Reading goes into an existing value, normally one fresh from its
// constructor: a record takes every member present in the object and leaves
// the fields the text lacks as they are; unknown members are ignored; a list
// is replaced by the array's elements, each read into a value-initialised
// element; null read into a number leaves the number as it is. A UTF-8
// byte-order mark before the text is accepted. Text that is not JSON throws
// nlohmann's parse error (or json::ReadError for a NUL byte); JSON that does
// not fit the record (a wrong type, an integer out of range, a fraction for an
// integer) throws json::ReadError naming the member. Both derive from
// std::exception.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares the serialised fields of a record, in order (up to 63 fields).
#define ENGINE_JSON_FIELD_VISIT(field) visit(#field, field);
#define ENGINE_JSON_FIELDS(...)                                                         \
    template <class Visitor>                                                            \
    void Fields(Visitor&& visit) {                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FIELD_VISIT, __VA_ARGS__)) \
    }                                                                                   \
    template <class Visitor>                                                            \
    void Fields(Visitor&& visit) const {                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FIELD_VISIT, __VA_ARGS__)) \
    }

namespace engine::json {

using Value = nlohmann::ordered_json;

class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T& t, const T& c) {
    t.Fields([](const char*, auto&) {});
    c.Fields([](const char*, const auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A float as the shortest decimal that reads back to it, so 0.1f is written
// 0.1 rather than the digits of its double widening.
double FloatAsDouble(float value);
// Parses JSON text, skipping a UTF-8 byte-order mark.
Value Parse(std::string_view text);
// Serialises a value tree (invalid UTF-8 replaced).
std::string Dump(const Value& value, bool indented);

template <class T>
Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return Value(nullptr);
        if constexpr (std::is_same_v<T, float>) return Value(FloatAsDouble(v));
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value(v);
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& element : v) array.push_back(ToValue(element));
        return array;
    } else if constexpr (Record<T>) {
        Value object = Value::object();
        v.Fields([&](const char* name, const auto& field) { object[name] = ToValue(field); });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be serialised");
    }
}

namespace detail {
[[noreturn]] void Mismatch(const std::string& path, const char* expected, const Value& got);
[[noreturn]] void OutOfRange(const std::string& path, const Value& got);

template <class I>
void ReadInteger(const Value& j, I& out, const std::string& path) {
    using Limits = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) OutOfRange(path, j);
        out = static_cast<I>(u);
    } else if (j.is_number_integer()) {
        const auto s = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(Limits::max()))
                OutOfRange(path, j);
        } else {
            if (s < static_cast<std::int64_t>(Limits::min()) || s > static_cast<std::int64_t>(Limits::max()))
                OutOfRange(path, j);
        }
        out = static_cast<I>(s);
    } else if (j.is_number_float()) {
        // A whole number written with a fraction part or exponent (3.0, 1e2).
        const double d = j.get<double>();
        if (d != std::trunc(d)) Mismatch(path, "an integer", j);
        // Bounds exact in a double: [min, 2^(bits-1)) signed, [0, 2^bits) unsigned.
        const double low = static_cast<double>(Limits::min());
        const double high = std::is_signed_v<I> ? -static_cast<double>(Limits::min())
                                                : static_cast<double>(Limits::max()) + 1.0;
        if (!(d >= low && d < high)) OutOfRange(path, j);
        out = static_cast<I>(d);
    } else {
        Mismatch(path, "an integer", j);
    }
}
}  // namespace detail

template <class T>
void FromValue(const Value& j, T& out, const std::string& path = "") {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::Mismatch(path, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_null()) return;
        std::underlying_type_t<T> raw{};
        detail::ReadInteger(j, raw, path);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_null()) return;
        detail::ReadInteger(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) return;
        if (!j.is_number()) detail::Mismatch(path, "a number", j);
        const double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Below this a double rounds to a finite float (FLT_MAX + half an ulp).
            constexpr double limit = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
            if (!(std::fabs(d) < limit)) detail::OutOfRange(path, j);
        }
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) detail::Mismatch(path, "a string", j);
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) detail::Mismatch(path, "an array", j);
        T list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            FromValue(j[i], element, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) detail::Mismatch(path, "an object", j);
        out.Fields([&](const char* name, auto& field) {
            const auto it = j.find(name);
            if (it == j.end()) return;
            FromValue(*it, field, path.empty() ? std::string(name) : path + "." + name);
        });
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read");
    }
}

// The record as JSON text.
template <class T>
std::string Write(const T& record, bool indented) {
    return Dump(ToValue(record), indented);
}

// Reads the text into `record` (see the rules above).
template <class T>
void Read(std::string_view text, T& record) {
    FromValue(Parse(text), record);
}

}  // namespace engine::json
