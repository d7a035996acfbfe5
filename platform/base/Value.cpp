#include "platform/base/Value.h"

#include <charconv>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform {

const char* dataTypeName(DataType t) {
    switch (t) {
        case DataType::Unknown: return "Unknown";
        case DataType::String: return "String";
        case DataType::Integer: return "Integer";
        case DataType::Float: return "Float";
        case DataType::DateTime: return "DateTime";
        case DataType::Boolean: return "Boolean";
        case DataType::Blob: return "Blob";
        case DataType::Memo: return "Memo";
    }
    return "Unknown";
}

bool Value::asBool() const {
    if (isNull()) return false;
    if (isBool()) return std::get<bool>(v_);
    if (isNumber()) return asDouble() != 0.0;
    if (isText()) return text() == "True" || text() == "true" || text() == "1";
    return false;
}

std::int64_t Value::asInt() const {
    switch (v_.index()) {
        case 0: return 0;
        case 1: return std::get<bool>(v_) ? 1 : 0;
        case 2: return std::get<std::int64_t>(v_);
        case 3: return static_cast<std::int64_t>(std::trunc(std::get<double>(v_)));
        case 4: {
            const std::string& s = text();
            char* end = nullptr;
            long long r = std::strtoll(s.c_str(), &end, 10);
            if (s.empty() || *end != 0) throw std::invalid_argument("'" + s + "' is not a valid integer value");
            return r;
        }
        case 5: return static_cast<std::int64_t>(std::trunc(std::get<DateTime>(v_).days()));
        default: throw std::invalid_argument("Invalid variant type conversion");
    }
}

double Value::asDouble() const {
    switch (v_.index()) {
        case 0: return 0.0;
        case 1: return std::get<bool>(v_) ? 1.0 : 0.0;
        case 2: return static_cast<double>(std::get<std::int64_t>(v_));
        case 3: return std::get<double>(v_);
        case 4: {
            std::string s = text();
            for (char& c : s)
                if (c == ',') c = '.';
            char* end = nullptr;
            double r = std::strtod(s.c_str(), &end);
            if (s.empty() || *end != 0) throw std::invalid_argument("'" + text() + "' is not a valid floating point value");
            return r;
        }
        case 5: return std::get<DateTime>(v_).days();
        default: throw std::invalid_argument("Invalid variant type conversion");
    }
}

DateTime Value::asDate() const {
    switch (v_.index()) {
        case 0: return DateTime();
        case 2:
        case 3: return DateTime(asDouble());
        case 4: {
            auto d = DateTime::parse(text());
            if (!d) throw std::invalid_argument("'" + text() + "' is not a valid date");
            return *d;
        }
        case 5: return std::get<DateTime>(v_);
        default: throw std::invalid_argument("Invalid variant type conversion");
    }
}

std::string formatFloat(double d, char decimalSeparator) {
    if (std::isnan(d)) return "NAN";
    if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
    // As printf's "%.15g" writes it, without going through printf; a whole
    // number (most amounts and keys) as the integer it is.
    char buf[64];
    std::string s;
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        s.assign(buf, r.ptr);
    } else {
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
        s.assign(buf, r.ptr);
    }
    if (s.find('e') != std::string::npos) {
        // Keep the platform's exponent form: mantissa, "E", sign and at least two digits.
        auto e = s.find('e');
        std::string mant = s.substr(0, e);
        int exp = std::atoi(s.c_str() + e + 1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        s = mant + eb;
    }
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

std::string Value::toString() const {
    switch (v_.index()) {
        case 0: return "";
        case 1: return std::get<bool>(v_) ? "True" : "False";
        case 2: return std::to_string(std::get<std::int64_t>(v_));
        case 3: return formatFloat(std::get<double>(v_));
        case 4: return text();
        case 5: return std::get<DateTime>(v_).toString();
        case 6: return bytes().data;
    }
    return "";
}

}  // namespace platform
