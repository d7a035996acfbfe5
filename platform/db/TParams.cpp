/*
 * Holds a statement's parameters and turns them into the binds a connection receives. A value is
 * stored as it was given and converted only when ToBinds runs, so a type changed after the value
 * still takes effect. The list owns its parameters as separate heap objects, and copying a list
 * copies those objects too.
 */
#include "platform/db/TParams.h"

#include "platform/base/Strings.h"
#include "platform/db/DbCommon.h"
#include "platform/db/TField.h"

namespace platform::db {

namespace {

DataType typeOf(const Value& v) {
    if (v.isText()) return platform::DataType::String;
    if (v.isInt()) return platform::DataType::Integer;
    if (v.isDouble()) return platform::DataType::Float;
    if (v.isDate()) return platform::DataType::DateTime;
    if (v.isBool()) return platform::DataType::Boolean;
    if (v.isBytes()) return platform::DataType::Blob;
    return platform::DataType::Unknown;
}

}  // namespace

void TParam::SetValue(const platform::Value& v) {
    // Only the first value decides an unknown type: after an integer the type is Integer, and a
    // text set here later is converted to Integer by ToBind.
    if (dataType_ == platform::DataType::Unknown) dataType_ = typeOf(v);
    value_ = v;
    bound_ = true;
}

void TParam::Clear() {
    value_ = platform::Value();
    bound_ = true;
}

void TParam::set(platform::DataType type, platform::Value v) {
    dataType_ = type;
    value_ = std::move(v);
    bound_ = true;
}

Bind TParam::ToBind() const { return Bind{name_, dataType_, convertValue(value_, dataType_)}; }

TParams::TParams(const TParams& other) { *this = other; }

TParams& TParams::operator=(const TParams& other) {
    // Without this check a list assigned to itself would be emptied before it is copied.
    if (this == &other) return *this;
    items_.clear();
    for (const auto& p : other.items_) items_.push_back(std::make_unique<TParam>(*p));
    return *this;
}

TParam* TParams::FindParam(std::string_view name) const {
    for (const auto& p : items_)
        if (sameText(p->Name(), name)) return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
    TParam* p = FindParam(name);
    if (!p) throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
    return *p;
}

TParam& TParams::CreateParam(DataType type, std::string name, TParamType kind) {
    items_.push_back(std::make_unique<TParam>(std::move(name), type, kind));
    return *items_.back();
}

void TParams::AssignValues(const TParams& other) {
    for (const auto& p : items_) {
        if (TParam* from = other.FindParam(p->Name())) {
            // Copying the whole parameter also replaces the name, and the match ignores case, so
            // this list's own spelling is kept aside and put back.
            std::string name = p->Name();
            *p = *from;
            p->SetName(std::move(name));
        }
    }
}

Binds TParams::ToBinds() const {
    Binds binds;
    binds.reserve(items_.size());
    for (const auto& p : items_) {
        // Clear counts as giving a value, so a cleared parameter passes even while its type is
        // unknown.
        if (!p->Bound() && p->DataType() == platform::DataType::Unknown)
            throw EDatabaseError("No value for parameter '" + p->Name() + "'");
        binds.push_back(p->ToBind());
    }
    return binds;
}

}  // namespace platform::db
