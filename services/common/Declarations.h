#pragma once
// The declarations of an outside service's message types, loaded from a
// compact text table: one line per class, enumeration, array type or named
// text type, and one line per field under its class, in declared order.
//
//   class <Name> [base <Base>] [xml <X>] [ns <uri>] [elem <E> [elemxml <X>]] [required]
//     field <name> <type> [flags <n>] [required] [nillable] [notnillable]
//                         [unbounded] [unqualified] [ref] [items <item>]
//   enum <Name> [xml <X>] [ns <uri>] : <value> <value> ...
//   array <Name> of <element type> [xml <X>] [ns <uri>]
//   text <Name> [xml <X>] [ns <uri>]
//
// Field types are the runtime's scalars (string, WideString, Integer, Int64,
// SmallInt, Byte, Double, Boolean, Variant, TXSDecimal, TXSDateTime,
// IXMLDocument) or a class, enumeration, array or text type of the table. A
// field without "flags" is optional, and a text, Variant, object or array
// field also nillable; "required" on a class makes all its fields required.
// Nothing is ever derived from a name: XML names, element classes and item
// names are the table's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class FieldKind : std::uint8_t {
    String,
    WideString,
    Integer,
    Int64,
    SmallInt,
    Byte,
    Double,
    Boolean,
    Enumeration,
    Variant,
    Text,  // a named text type, held as text
    Decimal,
    DateTime,
    Object,
    ObjectArray,
    ValueArray,
    Stream,  // an array of bytes, whose XML text is base64
    XmlDocument,
};

// Owned objects: released by their holder.
bool IsObjectKind(FieldKind kind);

// Every declaration of a type begins with its kind, so that whoever reads a
// registration's handle (a pointer to the declaration) knows what it holds.
enum class DeclKind : std::uint8_t { Class, Enumeration, Array, Text };
struct TypeDecl {
    explicit TypeDecl(DeclKind kind) : declKind(kind) {}
    DeclKind declKind;
};
// The handle a registration keeps of a declaration, and the declaration back.
inline const void* HandleOf(const TypeDecl& decl) { return &decl; }
inline const TypeDecl& DeclOfHandle(const void* handle) { return *static_cast<const TypeDecl*>(handle); }

struct ClassDecl;
struct EnumDecl;
struct ArrayDecl;

struct FieldDecl {
    std::string name;
    FieldKind kind = FieldKind::String;
    std::string typeName;
    std::uint8_t flags = 0;
    std::string itemName;
    const ClassDecl* classType = nullptr;  // an object field, or the element of an array of objects
    const EnumDecl* enumType = nullptr;
    const ArrayDecl* arrayType = nullptr;
    bool optional() const { return (flags & 1) != 0; }
};

struct ClassDecl : TypeDecl {
    ClassDecl() : TypeDecl(DeclKind::Class) {}
    std::string name;
    std::string baseName;
    std::string xmlName;
    std::string nameSpace;
    std::string elementName;          // the element class derived from this one, if any
    std::string elementExternalName;  // the XML name of that element class
    std::vector<FieldDecl> fields;    // this level's own fields, in declared order
    const ClassDecl* base = nullptr;
    bool isElementClass = false;

    // This class or one derived from it.
    bool IsA(const ClassDecl& other) const;
    // Every field, the base's first.
    std::vector<const FieldDecl*> AllFields() const;
    // Whether a release of its own has anything to do.
    bool OwnsObjects() const;
};

struct EnumDecl : TypeDecl {
    EnumDecl() : TypeDecl(DeclKind::Enumeration) {}
    std::string name;
    std::string xmlName;
    std::string nameSpace;
    std::vector<std::string> values;  // in declared order, ordinals from 0
};

struct ArrayDecl : TypeDecl {
    ArrayDecl() : TypeDecl(DeclKind::Array) {}
    std::string name;
    std::string xmlName;
    std::string nameSpace;
    std::string elementName;
    FieldKind elementKind = FieldKind::String;
    const ClassDecl* elementClass = nullptr;
    const EnumDecl* elementEnum = nullptr;
};

struct TextTypeDecl : TypeDecl {
    TextTypeDecl() : TypeDecl(DeclKind::Text) {}
    std::string name;
    std::string xmlName;
    std::string nameSpace;
};

// One service's declarations.
class Schema {
public:
    // Throws std::invalid_argument naming the line for an unknown type, a
    // duplicate name, an array without element or a line it cannot read.
    static std::unique_ptr<Schema> Load(const std::string& table);

    const ClassDecl* FindClass(const std::string& name) const;
    const EnumDecl* FindEnum(const std::string& name) const;
    const ArrayDecl* FindArray(const std::string& name) const;
    const TextTypeDecl* FindText(const std::string& name) const;

    // In declared order; each class with fields is followed by its element class.
    const std::vector<std::unique_ptr<ClassDecl>>& Classes() const { return classes_; }
    const std::vector<std::unique_ptr<EnumDecl>>& Enums() const { return enums_; }
    const std::vector<std::unique_ptr<ArrayDecl>>& Arrays() const { return arrays_; }
    const std::vector<std::unique_ptr<TextTypeDecl>>& Texts() const { return texts_; }

private:
    std::vector<std::unique_ptr<ClassDecl>> classes_;
    std::vector<std::unique_ptr<EnumDecl>> enums_;
    std::vector<std::unique_ptr<ArrayDecl>> arrays_;
    std::vector<std::unique_ptr<TextTypeDecl>> texts_;
};

}  // namespace services
