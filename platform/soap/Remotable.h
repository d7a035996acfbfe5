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

// xs:decimal: a sign, decimal digits and a point, held exactly (no binary
// floating point), with as many fraction digits as it was given, so that a
// value read comes out as it went in. An exponent is not decimal form and is
// refused, as is any other text; blanks around the text are XML's and go.
// A new one holds no value and its text is empty.
class TXSDecimal : public TRemotableXS {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(const std::string& text) { XSToNative(text); }
    std::string NativeToXS() const override;
    // Throws std::invalid_argument for a text that is not a decimal, keeping
    // the value held before.
    void XSToNative(const std::string& text) override;

    bool Assigned() const { return assigned_; }
    bool Negative() const { return negative_; }
    // The digits without the point and without leading zeros ("0" for zero),
    // and how many of them stand after the point.
    const std::string& Digits() const { return digits_; }
    int Scale() const { return scale_; }

private:
    bool assigned_ = false;
    bool negative_ = false;
    std::string digits_;
    int scale_ = 0;
};

// xs:dateTime: a date of the years 0001 to 9999 (those a date of the
// platform can hold), a time of day with any fraction of a second, and
// optionally a time zone ("Z" or an offset of at most 14 hours). The parts
// are held as given and written back the same. A new one holds no value and
// its text is empty.
class TXSDateTime : public TRemotableXS {
public:
    enum class TimeZone : std::uint8_t { None, Utc, Offset };

    TXSDateTime() = default;
    explicit TXSDateTime(const std::string& text) { XSToNative(text); }
    std::string NativeToXS() const override;
    // Throws std::invalid_argument for a text that is not a date and time
    // (a month 13, a 30 February, a time zone of 15 hours...), keeping the
    // value held before.
    void XSToNative(const std::string& text) override;

    bool Assigned() const { return assigned_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }  // 24 only for 24:00:00, the end of the day
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    const std::string& Fraction() const { return fraction_; }  // the digits after the point, as given
    TimeZone Zone() const { return zone_; }
    int ZoneOffsetMinutes() const { return zoneMinutes_; }  // east of UTC; 0 for none and for "Z"

private:
    bool assigned_ = false;
    int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
    std::string fraction_;
    TimeZone zone_ = TimeZone::None;
    int zoneMinutes_ = 0;
    bool zoneNegative_ = false;  // "-00:00" stays as written
};

}  // namespace platform::soap
