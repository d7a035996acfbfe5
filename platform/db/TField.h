#pragma once
// Fields of a dataset: one per result column, reading and writing the current
// record of their dataset. The subclass follows the column's type, as the
// platform names them.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/DbCommon.h"

namespace platform::db {

class TDataSet;

class TField {
public:
    TField(TDataSet* dataSet, std::string fieldName, platform::DataType type, int size);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;
    virtual ~TField() = default;

    virtual const char* ClassName() const = 0;

    TDataSet* DataSet() const { return dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    platform::DataType DataType() const { return dataType_; }
    int Size() const { return size_; }
    int Index() const { return index_; }
    int FieldNo() const { return index_ + 1; }

    const std::string& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    // The format grids and edits show a number or date with (",0.00");
    // kept for them, the value is not changed by it.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string format) { displayFormat_ = std::move(format); }
    // The mask the edits bound to the field type through ("" for none).
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string mask) { editMask_ = std::move(mask); }

    bool IsBlob() const { return dataType_ == platform::DataType::Blob || dataType_ == platform::DataType::Memo; }

    // The current record's value (the edit buffer while editing); Null when
    // the dataset has no current record.
    platform::Value Value() const;
    void SetValue(const platform::Value& v);
    // The value as read, or as last applied; Null for a row inserted since.
    platform::Value OldValue() const;
    bool IsNull() const;
    void Clear() { SetValue(platform::Value()); }

    virtual std::string AsString() const;  // "" for Null
    void SetAsString(const std::string& s);
    double AsFloat() const;  // 0 for Null
    void SetAsFloat(double d) { SetValue(platform::Value(d)); }
    virtual std::int64_t AsInteger() const;  // 0 for Null
    void SetAsInteger(std::int64_t i) { SetValue(platform::Value(i)); }
    platform::DateTime AsDateTime() const;  // the zero date for Null
    void SetAsDateTime(platform::DateTime d) { SetValue(platform::Value(d)); }
    bool AsBoolean() const { return Value().asBool(); }
    void SetAsBoolean(bool b) { SetValue(platform::Value(b)); }

    // The value in this field's own representation; raises when it cannot
    // be converted.
    platform::Value Convert(const platform::Value& v) const;

private:
    friend class TDataSet;
    TDataSet* dataSet_;
    std::string fieldName_;
    platform::DataType dataType_;
    int size_;
    int index_ = 0;
    std::string displayLabel_;
    std::string displayFormat_;
    std::string editMask_;
    bool visible_ = true;
    bool readOnly_ = false;
};

class TStringField : public TField {
public:
    TStringField(TDataSet* ds, std::string name, int size)
        : TField(ds, std::move(name), platform::DataType::String, size) {}
    const char* ClassName() const override { return "TStringField"; }
};

// A NUMBER column: its value is a double.
class TFloatField : public TField {
public:
    TFloatField(TDataSet* ds, std::string name) : TField(ds, std::move(name), platform::DataType::Float, 0) {}
    const char* ClassName() const override { return "TFloatField"; }
    // Rounded to the nearest, as the platform does for float fields.
    std::int64_t AsInteger() const override;
};

class TIntegerField : public TField {
public:
    TIntegerField(TDataSet* ds, std::string name) : TField(ds, std::move(name), platform::DataType::Integer, 0) {}
    const char* ClassName() const override { return "TIntegerField"; }
};

class TDateTimeField : public TField {
public:
    TDateTimeField(TDataSet* ds, std::string name) : TField(ds, std::move(name), platform::DataType::DateTime, 0) {}
    const char* ClassName() const override { return "TDateTimeField"; }
};

class TBooleanField : public TField {
public:
    TBooleanField(TDataSet* ds, std::string name) : TField(ds, std::move(name), platform::DataType::Boolean, 0) {}
    const char* ClassName() const override { return "TBooleanField"; }
};

// Large objects: raw bytes. Modified tells whether the field was written
// since the record was read.
class TBlobField : public TField {
public:
    TBlobField(TDataSet* ds, std::string name) : TBlobField(ds, std::move(name), platform::DataType::Blob) {}
    const char* ClassName() const override { return "TBlobField"; }
    bool Modified() const;
    void SetModified(bool on);

protected:
    TBlobField(TDataSet* ds, std::string name, platform::DataType type) : TField(ds, std::move(name), type, 0) {}
};

// A large text: its value is text.
class TMemoField : public TBlobField {
public:
    TMemoField(TDataSet* ds, std::string name) : TBlobField(ds, std::move(name), platform::DataType::Memo) {}
    const char* ClassName() const override { return "TMemoField"; }
};

// The value converted to the representation of a column type: Float a
// double, Integer an integer, String and Memo text, DateTime a date, Blob
// bytes; Null stays Null, Unknown keeps the value. Raises EDatabaseError
// when the value does not convert.
platform::Value convertValue(const platform::Value& v, platform::DataType type);

class TFields {
public:
    int Count() const { return static_cast<int>(fields_.size()); }
    TField* operator[](int i) const { return fields_.at(static_cast<std::size_t>(i)).get(); }
    TField* FindField(std::string_view name) const;  // nullptr when absent

private:
    friend class TDataSet;
    void clear();
    // A name already present keeps finding the first field of that name.
    void add(std::unique_ptr<TField> field);

    // Names are found without regard to case, in constant time: writers
    // look up dozens of columns by name for every record they write. A
    // dataset of a few fields (a check run once per item) is searched in
    // order instead, and builds no table.
    static constexpr std::size_t kSearchedInOrder = 12;
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<std::unique_ptr<TField>> fields_;
    std::unordered_map<std::string, TField*, FoldedHash, FoldedEqual> byName_;
};

}  // namespace platform::db
