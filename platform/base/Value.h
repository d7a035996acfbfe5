#pragma once
// A database or variant value: Null, a Boolean, an integer, a floating-point
// number, a text (UTF-8), a date-time or raw bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/DateTime.h"

namespace platform {

struct Bytes {
    std::string data;
    friend bool operator==(const Bytes&, const Bytes&) = default;
};

enum class DataType { Unknown, String, Integer, Float, DateTime, Boolean, Blob, Memo };

const char* dataTypeName(DataType t);

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, DateTime, Bytes>;
    // Each kind of value by its place in Storage, as storage().index() and a
    // packed row's kind() number it.
    enum Kind : std::size_t { kNull, kBool, kInt, kDouble, kText, kDate, kBytes };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(DateTime d) : v_(d) {}
    Value(Bytes b) : v_(std::move(b)) {}

    bool isNull() const { return v_.index() == kNull; }
    bool isBool() const { return v_.index() == kBool; }
    bool isInt() const { return v_.index() == kInt; }
    bool isDouble() const { return v_.index() == kDouble; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isText() const { return v_.index() == kText; }
    bool isDate() const { return v_.index() == kDate; }
    bool isBytes() const { return v_.index() == kBytes; }

    bool asBool() const;
    // Null gives 0; a double is truncated, one that is not finite or beyond
    // 64 bits raises.
    std::int64_t asInt() const;
    double asDouble() const;  // Null gives 0
    DateTime asDate() const;  // Null gives the zero date
    const std::string& text() const { return std::get<std::string>(v_); }
    const Bytes& bytes() const { return std::get<Bytes>(v_); }
    // The platform's text image: "" for Null, "dd/mm/yyyy[ hh:nn:ss]" for dates,
    // numbers with the decimal comma and no thousands separator.
    std::string toString() const;

    const Storage& storage() const { return v_; }
    friend bool operator==(const Value&, const Value&) = default;

private:
    Storage v_;
};

static_assert(std::is_same_v<std::variant_alternative_t<Value::kBool, Value::Storage>, bool> &&
              std::is_same_v<std::variant_alternative_t<Value::kInt, Value::Storage>, std::int64_t> &&
              std::is_same_v<std::variant_alternative_t<Value::kDouble, Value::Storage>, double> &&
              std::is_same_v<std::variant_alternative_t<Value::kText, Value::Storage>, std::string> &&
              std::is_same_v<std::variant_alternative_t<Value::kDate, Value::Storage>, DateTime> &&
              std::is_same_v<std::variant_alternative_t<Value::kBytes, Value::Storage>, Bytes>);

// Text to number as the platform reads it: blanks around, an optional sign,
// digits with at most one decimal separator ("," or ".") and an optional
// exponent ("E", an optional sign, digits). Anything else, an empty text
// and a result beyond the double's range give no value: no "nan", "inf" or
// hexadecimal forms, never an infinite result.
std::optional<double> parseFloat(std::string_view text);
// The same for an integer: blanks around, an optional sign and digits that
// fit in 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text);
// The conversion error's text, as the user sees it.
std::string notANumberMessage(std::string_view text);
// parseFloat, raising std::invalid_argument with notANumberMessage.
double textToFloat(std::string_view text);

// Shortest text of a double that reads back to it, with the given decimal
// separator and up to 15 significant digits, as the platform's FloatToStr.
std::string formatFloat(double d, char decimalSeparator = ',');

}  // namespace platform
