#pragma once
// The generic message object: one per declared class, its fields held as the
// declaration says. Setters store and mark; an object or array handed in is
// owned from then on, and what the field held before goes back to the caller,
// who stays responsible for it. Marks are never cleared. The release frees
// the owned objects level by level from the most derived class: arrays of
// objects first, then object fields, each in declared order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Value.h"
#include "platform/soap/Remotable.h"
#include "services/common/Declarations.h"

namespace services {

// An XML document a message refers to, counted: it goes when its last holder does.
class IXMLDocument {
public:
    virtual ~IXMLDocument() = default;
    virtual std::string XML() const = 0;
};
using XMLDocumentRef = std::shared_ptr<IXMLDocument>;

class TMessage;
using MessagePtr = std::unique_ptr<TMessage>;
using ObjectPtr = std::unique_ptr<platform::soap::TRemotable>;
using MessageArray = std::vector<MessagePtr>;
using ValueArray = std::vector<platform::Value>;

// Called once for every owned object a release frees, just before it goes:
// the holder, the field, the slot (-1 for an object field) and the object.
using ReleaseHook = std::function<void(const TMessage& holder, const FieldDecl& field, int slot,
                                       const platform::soap::TRemotable& object)>;
void SetReleaseHook(ReleaseHook hook);

class TMessage : public platform::soap::TRemotable {
public:
    explicit TMessage(const ClassDecl& cls);
    ~TMessage() override;

    const ClassDecl& Class() const { return *class_; }
    // Every field, the base's first.
    const std::vector<const FieldDecl*>& Fields() const { return fields_; }
    const FieldDecl& Field(const std::string& name) const;

    // The stored test: the mark of an optional field; true for a required one.
    bool Stored(const std::string& name) const;

    const std::string& GetString(const std::string& name) const;
    std::int64_t GetInt(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    std::uint8_t GetOrdinal(const std::string& name) const;
    const std::string& GetEnumName(const std::string& name) const;
    const platform::Value& GetVariant(const std::string& name) const;
    platform::soap::TRemotable* GetObject(const std::string& name) const;
    const MessageArray& GetObjects(const std::string& name) const;
    const ValueArray& GetValues(const std::string& name) const;
    const std::string& GetBytes(const std::string& name) const;
    std::string GetBase64(const std::string& name) const;
    const XMLDocumentRef& GetDocument(const std::string& name) const;

    void SetString(const std::string& name, const std::string& value);
    // Stored at the field's width (Integer 32 bits, SmallInt 16, Byte 8, Int64).
    void SetInt(const std::string& name, std::int64_t value);
    void SetDouble(const std::string& name, double value);
    void SetBool(const std::string& name, bool value);
    void SetOrdinal(const std::string& name, std::uint8_t ordinal);
    void SetEnumName(const std::string& name, const std::string& value);
    void SetVariant(const std::string& name, const platform::Value& value);
    // Returns the object held before. Throws std::logic_error, leaving the
    // holder and the argument as they were,
    // for an object of a class the field does not accept or one that
    // would hold this message (a cycle).
    ObjectPtr SetObject(const std::string& name, ObjectPtr&& object);
    // Returns the sequence held before, its elements not released.
    MessageArray SetObjects(const std::string& name, MessageArray&& elements);
    void SetValues(const std::string& name, ValueArray values);
    void SetBytes(const std::string& name, std::string bytes);
    void SetBase64(const std::string& name, const std::string& text);
    void SetDocument(const std::string& name, XMLDocumentRef document);

    // Whether this message is the given object or holds it, however deep.
    bool Holds(const platform::soap::TRemotable* object) const;

private:
    using Slot = std::variant<std::monostate, std::string, std::int64_t, double, bool, platform::Value, ObjectPtr,
                              MessageArray, ValueArray, XMLDocumentRef>;
    struct FieldState {
        Slot slot;
        bool specified = false;
    };
    std::size_t index(const std::string& name) const;
    std::size_t index(const std::string& name, std::initializer_list<FieldKind> kinds) const;
    void mark(std::size_t i) { states_[i].specified = true; }
    void checkAccepted(const FieldDecl& field, const platform::soap::TRemotable* object) const;

    const ClassDecl* class_;
    std::vector<const FieldDecl*> fields_;
    std::vector<FieldState> states_;
};

MessagePtr NewMessage(const ClassDecl& cls);

std::string EncodeBase64(const std::string& bytes);
// Throws std::invalid_argument for a text that is not base64.
std::string DecodeBase64(const std::string& text);

}  // namespace services
