/*
 * Keeps a message's fields as one variant slot each, in a vector parallel to the declaration's
 * flattened field list. Accessors find the position by name and check the declared kind before
 * touching the slot, so std::get meets the alternative the constructor put there. Setters store
 * and then mark the field as specified, which is what the stored test reads for optional fields.
 * Objects go in only after checks that keep ownership a tree, and the recursive search and the
 * destructor both depend on that. The base64 functions at the end serve the byte fields.
 */
#include "services/common/Message.h"

#include <stdexcept>

namespace services {

namespace soap = platform::soap;

namespace {

// One hook for the whole process, built on first use, so it is ready however early it is set or
// read. An empty hook means no calls.
ReleaseHook& releaseHook() {
    static ReleaseHook hook;
    return hook;
}

// Wording for the error texts only; the "?" covers a value outside the enumeration.
const char* kindName(FieldKind k) {
    switch (k) {
    case FieldKind::String: return "string";
    case FieldKind::WideString: return "WideString";
    case FieldKind::Integer: return "Integer";
    case FieldKind::Int64: return "Int64";
    case FieldKind::SmallInt: return "SmallInt";
    case FieldKind::Byte: return "Byte";
    case FieldKind::Double: return "Double";
    case FieldKind::Boolean: return "Boolean";
    case FieldKind::Enumeration: return "enumeration";
    case FieldKind::Variant: return "Variant";
    case FieldKind::Text: return "text type";
    case FieldKind::Decimal: return "TXSDecimal";
    case FieldKind::DateTime: return "TXSDateTime";
    case FieldKind::Object: return "message class";
    case FieldKind::ObjectArray: return "array of objects";
    case FieldKind::ValueArray: return "array of values";
    case FieldKind::Stream: return "StreamBody";
    case FieldKind::XmlDocument: return "IXMLDocument";
    }
    return "?";
}

// Position of a class's first own field in the flattened list, which is the sum of its ancestors'
// field counts. With a base of 3 fields and a derived class of 2, the derived level starts at 3
// and the base at 0.
std::size_t levelOffset(const ClassDecl* c) {
    std::size_t n = 0;
    for (const ClassDecl* b = c->base; b; b = b->base) n += b->fields.size();
    return n;
}

const std::string base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void SetReleaseHook(ReleaseHook hook) { releaseHook() = std::move(hook); }

// The declaration is kept by pointer, not copied, so it must outlive the message. The states are
// sized from fields_, which relies on the members being declared in that order. Each slot gets the
// alternative of its kind at once, so reading a field that was never set yields an empty or zero
// value instead of a std::get failure. No mark is set here.
TMessage::TMessage(const ClassDecl& cls) : class_(&cls), fields_(cls.AllFields()), states_(fields_.size()) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Slot& s = states_[i].slot;
        switch (fields_[i]->kind) {
        case FieldKind::String:
        case FieldKind::WideString:
        case FieldKind::Text:
        case FieldKind::Stream: s = std::string(); break;
        case FieldKind::Integer:
        case FieldKind::Int64:
        case FieldKind::SmallInt:
        case FieldKind::Byte:
        // The explicit type matters: all whole-number kinds and enumerations share the 64-bit
        // alternative, and the getters ask for exactly that one.
        case FieldKind::Enumeration: s = std::int64_t{0}; break;
        case FieldKind::Double: s = 0.0; break;
        case FieldKind::Boolean: s = false; break;
        case FieldKind::Variant: s = platform::Value(); break;
        case FieldKind::Decimal:
        case FieldKind::DateTime:
        // Decimals and date-times are owned objects as well and start out null, like message
        // fields.
        case FieldKind::Object: s = ObjectPtr(); break;
        case FieldKind::ObjectArray: s = MessageArray(); break;
        case FieldKind::ValueArray: s = ValueArray(); break;
        case FieldKind::XmlDocument: s = XMLDocumentRef(); break;
        }
    }
}

// Nested messages are released through their own destructors, so each reset below runs the same
// procedure one level deeper before the next sibling goes.
TMessage::~TMessage() {
    // Level by level from the most derived: arrays of objects, then object
    // fields. Strings, values and documents go with the storage.
    for (const ClassDecl* level = class_; level; level = level->base) {
        // The flattened list has the base's fields first, so walking from the derived class
        // upwards takes these ranges from the back of the list to the front.
        const std::size_t first = levelOffset(level);
        const std::size_t last = first + level->fields.size();
        for (std::size_t i = first; i < last; ++i) {
            if (fields_[i]->kind != FieldKind::ObjectArray) continue;
            auto& elements = std::get<MessageArray>(states_[i].slot);
            for (std::size_t k = 0; k < elements.size(); ++k) {
                // Taken out of the slot before the hook runs: a hook that looks at the holder
                // finds null there, while the object itself is still alive and passed separately.
                MessagePtr element = std::move(elements[k]);
                if (!element) continue;
                if (releaseHook()) releaseHook()(*this, *fields_[i], static_cast<int>(k), *element);
                element.reset();
            }
            elements.clear();
        }
        for (std::size_t i = first; i < last; ++i) {
            if (!IsObjectKind(fields_[i]->kind)) continue;
            ObjectPtr object = std::move(std::get<ObjectPtr>(states_[i].slot));
            if (!object) continue;
            if (releaseHook()) releaseHook()(*this, *fields_[i], -1, *object);
            object.reset();
        }
    }
}

// Linear search where the first match wins, so with equal names the base's field is the one found.
// An unknown name throws and never yields a position.
std::size_t TMessage::index(const std::string& name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->name == name) return i;
    throw std::invalid_argument(class_->name + " has no field " + name);
}

// Adds the kind check that makes the std::get in the accessors succeed. A known name of another
// kind gives std::logic_error, an unknown one std::invalid_argument from the search above.
std::size_t TMessage::index(const std::string& name, std::initializer_list<FieldKind> kinds) const {
    std::size_t i = index(name);
    for (FieldKind k : kinds)
        if (fields_[i]->kind == k) return i;
    throw std::logic_error(class_->name + "." + name + " is of type " + kindName(fields_[i]->kind));
}

const FieldDecl& TMessage::Field(const std::string& name) const { return *fields_[index(name)]; }

// Reads the mark, not the content: an optional field set to an empty string or a null object
// counts as stored.
bool TMessage::Stored(const std::string& name) const {
    std::size_t i = index(name);
    return !fields_[i]->optional() || states_[i].specified;
}

// Stream is left out although its slot is a std::string too, so bytes are reached through GetBytes
// and SetBytes only.
#define TEXT_KINDS \
    { FieldKind::String, FieldKind::WideString, FieldKind::Text }
#define INT_KINDS \
    { FieldKind::Integer, FieldKind::Int64, FieldKind::SmallInt, FieldKind::Byte }

const std::string& TMessage::GetString(const std::string& name) const {
    return std::get<std::string>(states_[index(name, TEXT_KINDS)].slot);
}
std::int64_t TMessage::GetInt(const std::string& name) const {
    return std::get<std::int64_t>(states_[index(name, INT_KINDS)].slot);
}
double TMessage::GetDouble(const std::string& name) const {
    return std::get<double>(states_[index(name, {FieldKind::Double})].slot);
}
bool TMessage::GetBool(const std::string& name) const {
    return std::get<bool>(states_[index(name, {FieldKind::Boolean})].slot);
}
// The narrowing loses nothing, because the slot holds either the initial 0 or what SetOrdinal
// stored from a byte.
std::uint8_t TMessage::GetOrdinal(const std::string& name) const {
    return static_cast<std::uint8_t>(std::get<std::int64_t>(states_[index(name, {FieldKind::Enumeration})].slot));
}
// A field never set gives the first declared value, ordinal 0. SetOrdinal does not compare with
// the list, so an ordinal past its end surfaces here as std::out_of_range from at().
const std::string& TMessage::GetEnumName(const std::string& name) const {
    std::size_t i = index(name, {FieldKind::Enumeration});
    return fields_[i]->enumType->values.at(static_cast<std::size_t>(std::get<std::int64_t>(states_[i].slot)));
}
const platform::Value& TMessage::GetVariant(const std::string& name) const {
    return std::get<platform::Value>(states_[index(name, {FieldKind::Variant})].slot);
}
// The pointer is borrowed and null when nothing is held; the message goes on owning the object, so
// callers must not delete it.
soap::TRemotable* TMessage::GetObject(const std::string& name) const {
    return std::get<ObjectPtr>(states_[index(name, {FieldKind::Object, FieldKind::Decimal, FieldKind::DateTime})].slot)
        .get();
}
const MessageArray& TMessage::GetObjects(const std::string& name) const {
    return std::get<MessageArray>(states_[index(name, {FieldKind::ObjectArray})].slot);
}
const ValueArray& TMessage::GetValues(const std::string& name) const {
    return std::get<ValueArray>(states_[index(name, {FieldKind::ValueArray})].slot);
}
const std::string& TMessage::GetBytes(const std::string& name) const {
    return std::get<std::string>(states_[index(name, {FieldKind::Stream})].slot);
}
std::string TMessage::GetBase64(const std::string& name) const { return EncodeBase64(GetBytes(name)); }
const XMLDocumentRef& TMessage::GetDocument(const std::string& name) const {
    return std::get<XMLDocumentRef>(states_[index(name, {FieldKind::XmlDocument})].slot);
}

void TMessage::SetString(const std::string& name, const std::string& value) {
    std::size_t i = index(name, TEXT_KINDS);
    states_[i].slot = value;
    mark(i);
}

// The value wraps to the declared width before it is stored, without an error: 70000 in a SmallInt
// field becomes 4464, and 300 in a Byte field becomes 44. Int64 passes unchanged.
void TMessage::SetInt(const std::string& name, std::int64_t value) {
    std::size_t i = index(name, INT_KINDS);
    switch (fields_[i]->kind) {
    case FieldKind::Integer: value = static_cast<std::int32_t>(value); break;
    case FieldKind::SmallInt: value = static_cast<std::int16_t>(value); break;
    case FieldKind::Byte: value = static_cast<std::uint8_t>(value); break;
    default: break;
    }
    states_[i].slot = value;
    mark(i);
}

void TMessage::SetDouble(const std::string& name, double value) {
    std::size_t i = index(name, {FieldKind::Double});
    states_[i].slot = value;
    mark(i);
}

void TMessage::SetBool(const std::string& name, bool value) {
    std::size_t i = index(name, {FieldKind::Boolean});
    states_[i].slot = value;
    mark(i);
}

void TMessage::SetOrdinal(const std::string& name, std::uint8_t ordinal) {
    std::size_t i = index(name, {FieldKind::Enumeration});
    states_[i].slot = std::int64_t{ordinal};
    mark(i);
}

// Exact, case-sensitive match that turns the name into its position and lets SetOrdinal store and
// mark. An unknown name throws with the field untouched.
void TMessage::SetEnumName(const std::string& name, const std::string& value) {
    const FieldDecl& f = *fields_[index(name, {FieldKind::Enumeration})];
    const auto& values = f.enumType->values;
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k] == value) return SetOrdinal(name, static_cast<std::uint8_t>(k));
    throw std::invalid_argument(f.enumType->name + " has no value " + value);
}

void TMessage::SetVariant(const std::string& name, const platform::Value& value) {
    std::size_t i = index(name, {FieldKind::Variant});
    states_[i].slot = value;
    mark(i);
}

// Null passes, which is how a field is emptied. Decimal and date-time fields take their runtime
// class, other kinds a message whose class is the declared one or derives from it.
void TMessage::checkAccepted(const FieldDecl& field, const soap::TRemotable* object) const {
    if (!object) return;
    bool accepted = false;
    switch (field.kind) {
    case FieldKind::Decimal: accepted = dynamic_cast<const soap::TXSDecimal*>(object) != nullptr; break;
    case FieldKind::DateTime: accepted = dynamic_cast<const soap::TXSDateTime*>(object) != nullptr; break;
    default: {
        auto* m = dynamic_cast<const TMessage*>(object);
        accepted = m && field.classType && m->Class().IsA(*field.classType);
    }
    }
    if (!accepted) throw std::logic_error(class_->name + "." + field.name + " does not take that object");
    // A message holding itself, or holding what holds it, would be released
    // without end or twice.
    if (auto* m = dynamic_cast<const TMessage*>(object); m && m->Holds(this))
        throw std::logic_error(class_->name + "." + field.name + " would hold a message that holds it");
}

// The check comes before any move, so a refusal changes nothing. A null argument empties the field
// but still marks it.
ObjectPtr TMessage::SetObject(const std::string& name, ObjectPtr&& object) {
    std::size_t i = index(name, {FieldKind::Object, FieldKind::Decimal, FieldKind::DateTime});
    checkAccepted(*fields_[i], object.get());
    ObjectPtr previous = std::move(std::get<ObjectPtr>(states_[i].slot));
    states_[i].slot = std::move(object);
    mark(i);
    return previous;
}

MessageArray TMessage::SetObjects(const std::string& name, MessageArray&& elements) {
    std::size_t i = index(name, {FieldKind::ObjectArray});
    // The whole sequence is checked before the old one is moved out. Each pair is tested in both
    // directions, since either message may sit inside the other, and Holds also answers true for
    // the same pointer, which catches a plain duplicate. Null elements are accepted.
    for (std::size_t k = 0; k < elements.size(); ++k) {
        checkAccepted(*fields_[i], elements[k].get());
        for (std::size_t j = 0; j < k; ++j)
            if (elements[k] && elements[j] &&
                (elements[j]->Holds(elements[k].get()) || elements[k]->Holds(elements[j].get())))
                throw std::logic_error(class_->name + "." + name + " would hold one message twice");
    }
    MessageArray previous = std::move(std::get<MessageArray>(states_[i].slot));
    states_[i].slot = std::move(elements);
    mark(i);
    return previous;
}

void TMessage::SetValues(const std::string& name, ValueArray values) {
    std::size_t i = index(name, {FieldKind::ValueArray});
    states_[i].slot = std::move(values);
    mark(i);
}

void TMessage::SetBytes(const std::string& name, std::string bytes) {
    std::size_t i = index(name, {FieldKind::Stream});
    states_[i].slot = std::move(bytes);
    mark(i);
}

// Decoding runs first, so malformed text throws before the field is changed or marked.
void TMessage::SetBase64(const std::string& name, const std::string& text) { SetBytes(name, DecodeBase64(text)); }

void TMessage::SetDocument(const std::string& name, XMLDocumentRef document) {
    std::size_t i = index(name, {FieldKind::XmlDocument});
    states_[i].slot = std::move(document);
    mark(i);
}

// Depth-first search by address. It ends because the object setters refuse cycles. Array elements
// need no comparison of their own, as the recursive call starts with one; object fields do,
// because a decimal or date-time is not a TMessage and cannot be searched.
bool TMessage::Holds(const soap::TRemotable* object) const {
    if (!object) return false;
    if (object == this) return true;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Slot& s = states_[i].slot;
        if (auto* o = std::get_if<ObjectPtr>(&s)) {
            if (o->get() == object) return true;
            if (auto* m = dynamic_cast<const TMessage*>(o->get()); m && m->Holds(object)) return true;
        } else if (auto* a = std::get_if<MessageArray>(&s)) {
            for (const auto& e : *a)
                if (e && e->Holds(object)) return true;
        }
    }
    return false;
}

MessagePtr NewMessage(const ClassDecl& cls) { return std::make_unique<TMessage>(cls); }

std::string EncodeBase64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for an input shorter than two
    // bytes. Each full group of 3 bytes forms 24 bits, emitted as four 6-bit indexes from the top.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += base64Alphabet[(n >> s) & 63];
    }
    // One or two bytes left over are padded to four characters. The single byte "M" is 77, giving
    // indexes 19 and 16 and so "TQ=="; "Ma" gives "TWE=". Empty input skips both parts and yields
    // an empty text.
    if (std::size_t rest = bytes.size() - i) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += base64Alphabet[(n >> 18) & 63];
        out += base64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? base64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string DecodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("base64 text of length " + std::to_string(text.size()));
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned n = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            unsigned v = 0;
            // Padding counts only as the third or fourth character of the last group. Elsewhere
            // '=' falls through to the alphabet search, which does not find it, and a letter after
            // padding, as in "TQ=A", is refused too. Line breaks and blanks are not skipped but
            // rejected.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
            } else {
                auto at = base64Alphabet.find(c);
                if (at == std::string::npos || pad) throw std::invalid_argument("not base64: " + text);
                v = static_cast<unsigned>(at);
            }
            // Padding shifts in zero bits, so the real ones stay in place: "TQ==" puts 77 in the
            // top byte, and with two pads only that byte is written out.
            n = (n << 6) | v;
        }
        out += static_cast<char>((n >> 16) & 255);
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

}  // namespace services
