#pragma once
// The SOAP client runtime's remotable base: every message object, and the
// decimal and date-time values a message holds, derive from TRemotable. A
// thread may have a data context active; every remotable created on it while
// the context is active is known to that context until it is destroyed, so
// that the runtime can free what it created while reading a reply.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace platform::soap {

// Flag bits of a field as the runtime reads them when it writes a message.
constexpr std::uint8_t ffOptional = 1;     // minOccurs 0: the element may be absent
constexpr std::uint8_t ffUnbounded = 2;    // the items stand directly in the holder's element
constexpr std::uint8_t ffNillable = 4;     // the element may be sent as nil
constexpr std::uint8_t ffUnqualified = 8;  // the element name is not namespace-qualified
constexpr std::uint8_t ffReference = 128;  // the element refers to a declaration of another schema

class TRemotable;

// A data context ended out of its order: not the calling thread's innermost,
// already ended or never begun. Nothing changed.
class EDataContext : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The objects a thread's conversions created and have not yet destroyed.
// Contexts nest per thread: the one begun last is the thread's current one
// until it ends, and the one before it is current again.
class TDataContext {
public:
    TDataContext() = default;
    TDataContext(const TDataContext&) = delete;
    TDataContext& operator=(const TDataContext&) = delete;
    // Destroyed while begun, it leaves its thread's chain first, so that no
    // context of that thread is left pointing at it.
    ~TDataContext();

    bool Contains(const TRemotable* object) const { return objects_.count(object) != 0; }
    std::size_t Count() const { return objects_.size(); }

    // Makes this context the calling thread's current one until Deactivate;
    // nothing when it is already begun.
    void Activate();
    // Ends the calling thread's current context, which must be this one:
    // any other is refused with EDataContext and stays as it was.
    void Deactivate();
    static TDataContext* Active();

private:
    friend class TRemotable;
    void leaveChain();
    std::unordered_set<const TRemotable*> objects_;
    TDataContext* previous_ = nullptr;
    TDataContext** chain_ = nullptr;  // the current-context slot of the thread that began it, while begun
};

class TRemotable {
public:
    TRemotable();
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable();

    // The data context that knew this object at its creation, while it lives.
    TDataContext* DataContext() const { return context_; }

private:
    friend class TDataContext;
    TDataContext* context_ = nullptr;
};

// A scalar value of XML Schema held as an object: it converts between its
// value and its XML text.
class TRemotableXS : public TRemotable {
public:
    virtual std::string NativeToXS() const = 0;
    virtual void XSToNative(const std::string& text) = 0;
};

// xs:decimal. The text is kept as given, so that no digit is lost to a
// binary floating point.
class TXSDecimal : public TRemotableXS {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(std::string text) { XSToNative(text); }
    std::string NativeToXS() const override { return text_; }
    void XSToNative(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// xs:dateTime, kept as its XML text.
class TXSDateTime : public TRemotableXS {
public:
    TXSDateTime() = default;
    explicit TXSDateTime(std::string text) { XSToNative(text); }
    std::string NativeToXS() const override { return text_; }
    void XSToNative(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace platform::soap
