#include "platform/db/TField.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/TDataSet.h"

namespace platform::db {

namespace {

// Rounded half to even, as the platform's integer fields take a float; a
// value that is not finite or does not fit is the conversion error, never
// an undefined cast.
std::int64_t roundedToInteger(double d) {
    const double r = std::nearbyint(d);
    if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        throw EDatabaseError(platform::notANumberMessage(platform::formatFloat(d)));
    return static_cast<std::int64_t>(r);
}

}  // namespace

Value convertValue(const Value& v, platform::DataType type) {
    if (v.isNull()) return v;
    try {
        switch (type) {
        case platform::DataType::Unknown: return v;
        case platform::DataType::String:
        case platform::DataType::Memo:
            if (v.isText()) return v;
            return Value(v.toString());
        case platform::DataType::Float:
            if (v.isDouble()) return v;
            if (v.isText() && v.text().empty()) return Value();
            return Value(v.asDouble());
        case platform::DataType::Integer:
            if (v.isInt()) return v;
            if (v.isText() && v.text().empty()) return Value();
            if (v.isDouble()) return Value(roundedToInteger(v.asDouble()));
            return Value(v.asInt());
        case platform::DataType::DateTime:
            if (v.isDate()) return v;
            if (v.isText() && v.text().empty()) return Value();
            return Value(v.asDate());
        case platform::DataType::Boolean:
            if (v.isBool()) return v;
            return Value(v.asBool());
        case platform::DataType::Blob:
            if (v.isBytes()) return v;
            if (v.isText()) return Value(Bytes{v.text()});
            return Value(Bytes{v.toString()});
        }
    } catch (const std::invalid_argument& e) {
        // The value's own conversion error, raised as the dataset's error.
        throw EDatabaseError(e.what());
    }
    return v;
}

TField::TField(TDataSet* dataSet, std::string fieldName, platform::DataType type, int size)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(type), size_(size) {}

Value TField::Value() const { return dataSet_->fieldValue(index_); }

bool TField::IsNull() const {
    if (const PackedRow* row = dataSet_->storedRow(index_))
        return row->kind(static_cast<std::size_t>(index_)) == platform::Value::kNull;
    return dataSet_->fieldValue(index_).isNull();
}

Value TField::OldValue() const { return dataSet_->fieldOldValue(index_); }

void TField::SetValue(const platform::Value& v) {
    platform::Value c = Convert(v);
    // A text longer than its column is cut to the column's width, in characters.
    if (dataType_ == platform::DataType::String && size_ > 0 && c.isText() &&
        platform::utf8::length(c.text()) > static_cast<std::size_t>(size_))
        c = platform::Value(platform::utf8::substr(c.text(), 0, static_cast<std::size_t>(size_)));
    dataSet_->setFieldValue(*this, c);
}

std::string TField::AsString() const {
    // A text is copied once, from the row, instead of into the row's cached
    // Value and again out of it: the writers read most columns this way.
    std::string_view text;
    if (dataSet_->storedText(index_, text)) return std::string(text);
    // A number, most of the rest, is written from the row as well.
    const PackedRow* row = dataSet_->storedRow(index_);
    double d = 0;
    if (row && row->kind(static_cast<std::size_t>(index_)) == platform::Value::kDouble &&
        row->numberAt(static_cast<std::size_t>(index_), d))
        return platform::formatFloat(d);
    return dataSet_->fieldValue(index_).toString();
}

void TField::SetAsString(const std::string& s) { SetValue(platform::Value(s)); }

double TField::AsFloat() const {
    double d = 0;
    if (dataSet_->storedNumber(index_, d)) return d;
    try {
        return dataSet_->fieldValue(index_).asDouble();
    } catch (const std::invalid_argument& e) {
        throw EDatabaseError(e.what());
    }
}

std::int64_t TField::AsInteger() const {
    try {
        return dataSet_->fieldValue(index_).asInt();
    } catch (const std::invalid_argument& e) {
        throw EDatabaseError(e.what());
    }
}

DateTime TField::AsDateTime() const {
    double days = 0;
    if (dataSet_->storedNumber(index_, days)) return DateTime(days);
    try {
        return dataSet_->fieldValue(index_).asDate();
    } catch (const std::invalid_argument& e) {
        throw EDatabaseError(e.what());
    }
}

Value TField::Convert(const platform::Value& v) const { return convertValue(v, DataType()); }

std::int64_t TFloatField::AsInteger() const { return roundedToInteger(AsFloat()); }

bool TBlobField::Modified() const { return DataSet()->blobModified(Index()); }

void TBlobField::SetModified(bool on) { DataSet()->setBlobModified(Index(), on); }

std::size_t TFields::FoldedHash::operator()(std::string_view name) const {
    // Eight characters at a time, each lower-case ASCII letter folded to
    // upper case; other bytes as they are.
    std::uint64_t h = 14695981039346656037ull ^ name.size();
    std::size_t i = 0;
    auto fold = [](std::uint64_t w) {
        // 0x20 off each byte that is in 'a'..'z'.
        const std::uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
        const std::uint64_t ascii = ~w & high;
        const std::uint64_t geA = (w & ~high) + ones * (0x80 - 'a');
        const std::uint64_t gtZ = (w & ~high) + ones * (0x80 - 'z' - 1);
        const std::uint64_t lower = geA & ~gtZ & ascii & high;
        return w - (lower >> 2);
    };
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        h = (h ^ fold(w)) * 1099511628211ull;
        h ^= h >> 29;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, name.data() + i, name.size() - i);
    h = (h ^ fold(rest)) * 1099511628211ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

bool TFields::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    // Writers mostly ask in the column's own case: that needs no folding.
    return a.size() == b.size() && (a == b || sameText(a, b));
}

void TFields::clear() {
    byName_.clear();
    fields_.clear();
}

void TFields::add(std::unique_ptr<TField> field) {
    fields_.push_back(std::move(field));
    if (fields_.size() < kSearchedInOrder) return;
    if (fields_.size() == kSearchedInOrder)
        for (const auto& f : fields_) byName_.emplace(f->FieldName(), f.get());
    else
        byName_.emplace(fields_.back()->FieldName(), fields_.back().get());
}

TField* TFields::FindField(std::string_view name) const {
    if (fields_.size() < kSearchedInOrder) {
        const FoldedEqual same;
        for (const auto& f : fields_)
            if (same(f->FieldName(), name)) return f.get();
        return nullptr;
    }
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace platform::db
