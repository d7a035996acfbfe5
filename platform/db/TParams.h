#pragma once
// Parameters of a statement, by name (matched without regard to case) and by
// position.
//
// Setting the value through SetValue keeps a type declared before (and takes
// the value's own type when none was declared); the As... setters set the
// type with the value, as the platform does. Clear makes the value NULL and
// keeps the type, so a NULL goes to the database with its declared type.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/Connection.h"

namespace platform::db {

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
public:
    TParam() = default;
    TParam(std::string name, platform::DataType type = platform::DataType::Unknown, TParamType kind = ptUnknown)
        : name_(std::move(name)), dataType_(type), paramType_(kind) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    platform::DataType DataType() const { return dataType_; }
    void SetDataType(platform::DataType type) { dataType_ = type; }
    TParamType ParamType() const { return paramType_; }
    void SetParamType(TParamType kind) { paramType_ = kind; }

    const platform::Value& Value() const { return value_; }
    void SetValue(const platform::Value& v);
    bool IsNull() const { return value_.isNull(); }
    // A value (or a NULL with a declared type) was given.
    bool Bound() const { return bound_; }
    void Clear();

    std::string AsString() const { return value_.toString(); }
    void SetAsString(const std::string& s) { set(platform::DataType::String, platform::Value(s)); }
    std::int64_t AsInteger() const { return value_.asInt(); }
    void SetAsInteger(std::int64_t i) { set(platform::DataType::Integer, platform::Value(i)); }
    double AsFloat() const { return value_.asDouble(); }
    void SetAsFloat(double d) { set(platform::DataType::Float, platform::Value(d)); }
    platform::DateTime AsDateTime() const { return value_.asDate(); }
    void SetAsDateTime(platform::DateTime d) { set(platform::DataType::DateTime, platform::Value(d)); }
    bool AsBoolean() const { return value_.asBool(); }
    void SetAsBoolean(bool b) { set(platform::DataType::Boolean, platform::Value(b)); }
    void SetAsBlob(std::string bytes) {
        set(platform::DataType::Blob, platform::Value(platform::Bytes{std::move(bytes)}));
    }
    void SetAsMemo(std::string text) { set(platform::DataType::Memo, platform::Value(std::move(text))); }

    // The binding sent with a statement: the value converted to the declared type.
    Bind ToBind() const;

private:
    void set(platform::DataType type, platform::Value v);

    std::string name_;
    platform::DataType dataType_ = platform::DataType::Unknown;
    TParamType paramType_ = ptUnknown;
    platform::Value value_;
    bool bound_ = false;
};

class TParams {
public:
    TParams() = default;
    TParams(const TParams& other);
    TParams& operator=(const TParams& other);

    int Count() const { return static_cast<int>(items_.size()); }
    TParam& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    TParam& Items(int i) const { return (*this)[i]; }

    TParam* FindParam(std::string_view name) const;  // nullptr when absent
    // Raises "Parameter 'X' not found".
    TParam& ParamByName(std::string_view name) const;
    TParam& CreateParam(platform::DataType type, std::string name, TParamType kind = ptInput);
    void Clear() { items_.clear(); }

    // Types and values of this list's parameters taken from the same-named
    // parameters of another list.
    void AssignValues(const TParams& other);

    // Raises "No value for parameter 'X'" for a parameter that was given
    // neither a value nor a type.
    Binds ToBinds() const;

private:
    // Pointers stay valid while the list grows.
    std::vector<std::unique_ptr<TParam>> items_;
};

}  // namespace platform::db
