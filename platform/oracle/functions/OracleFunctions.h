#pragma once
// Oracle's SQL functions over platform::Value, with Oracle's results where
// SQLite's built-ins differ: empty text is NULL, numbers are decimal, dates
// are day numbers, texts are counted in characters. The SQLite registration
// (registerOracleFunctions) is a thin layer over these.
//
// Errors are db::DatabaseError with Oracle's text ("ORA-01722: invalid number").
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Value.h"

namespace platform::oracle {

// The session's national settings (Brazilian: the library never changes them).
struct NlsSettings {
    char decimalSeparator = ',';
    char groupSeparator = '.';
    std::string dateFormat = "DD/MM/YYYY";  // implicit date <-> text conversions
};
const NlsSettings& defaultNls();

// Throws db::DatabaseError(code, "ORA-nnnnn: " + text).
[[noreturn]] void raiseOracleError(int code, const std::string& text);

// ---- numbers ---------------------------------------------------------------

// A double rounded to 15 significant digits (half away from zero on its
// decimal image), so that binary noise such as 2.9999999999999996 is 3.
double round15(double d);

// TO_NUMBER(text): the session's decimal separator, an optional sign and
// exponent, surrounding blanks. Integral texts are read exactly into int64;
// too large: ORA-01426. Not a number: ORA-01722. Empty/NULL: NULL.
Value toNumber(const std::string& text, const NlsSettings& nls = defaultNls());

// Implicit conversion to a number: numbers pass, texts go through toNumber,
// dates give their day number, NULL stays NULL.
Value toNumberValue(const Value& v, const NlsSettings& nls = defaultNls());

// Oracle's text of a number without a format: "123", "1,5", ",5", "-,25".
std::string numberText(const Value& number, const NlsSettings& nls = defaultNls());

// TO_CHAR(number, format): 9 0 D G , . FM S MI; '#' filled when too wide.
std::string formatNumber(const Value& number, const std::string& format, const NlsSettings& nls = defaultNls());

// TRUNC/ROUND(number, places): places may be negative; half away from zero.
Value truncNumber(const Value& number, std::int64_t places = 0);
Value roundNumber(const Value& number, std::int64_t places = 0);
Value floorNumber(const Value& number);
Value ceilNumber(const Value& number);
Value absNumber(const Value& number);
// MOD(a, b): the sign of a; MOD(a, 0) is a.
Value modNumber(const Value& a, const Value& b);

// ---- dates -----------------------------------------------------------------

// The local clock, to the second (Oracle's DATE has no fraction of a second).
DateTime localClock();

// A value as a date: dates pass, numbers are day numbers, texts are read
// with the session's date format. NULL gives nullopt.
std::optional<DateTime> toDateValue(const Value& v, const NlsSettings& nls = defaultNls());

// TO_DATE(text, format). Separators in the format match any punctuation in
// the text, as Oracle's do. Fields the format lacks take Oracle's defaults
// (year and month of `today`, day 1, midnight).
DateTime parseDate(const std::string& text, const std::string& format, DateTime today);

// TO_CHAR(date, format): DD MM YYYY YY RRRR RR HH24 HH12 HH MI SS AM PM D
// (Sunday = 1) MONTH MON (Portuguese names), FM, quoted text, punctuation.
std::string formatDate(DateTime d, const std::string& format);

// Whether a TO_CHAR format is a number format (digits 9/0 outside quotes).
bool isNumberFormat(const std::string& format);

// TRUNC/ROUND(date, unit): "DD" (default), "MM"/"MON"/"MONTH",
// "YYYY"/"YY"/"YEAR"/"RRRR", "D"/"DAY" (back to Sunday), "HH"/"HH24", "MI".
DateTime truncDate(DateTime d, const std::string& unit = "DD");
DateTime roundDate(DateTime d, const std::string& unit = "DD");
// ADD_MONTHS: the last day of a month stays the last day; the day is cut to
// the length of the target month; the time of day is kept.
DateTime addMonths(DateTime d, std::int64_t months);
DateTime lastDay(DateTime d);

// ---- text ------------------------------------------------------------------

// Implicit conversion to text: numbers as numberText, dates in the session's
// date format, empty text is NULL.
Value toTextValue(const Value& v, const NlsSettings& nls = defaultNls());

// Empty text as NULL; other values unchanged.
Value nullIfEmpty(Value v);

// Oracle's || and CONCAT: NULL counts as empty; an empty result is NULL.
Value concatValues(const std::vector<Value>& parts, const NlsSettings& nls = defaultNls());

// SUBSTR: position 0 counts as 1, a negative one counts from the end, a
// length below 1 gives NULL; in characters.
Value substrText(const Value& s, const Value& position, const std::optional<Value>& length = std::nullopt);
// INSTR(s, sub, position = 1, occurrence = 1): a negative position searches
// backwards from that place counted from the end; 0 when not found.
Value instrText(const Value& s, const Value& sub, const Value& position = Value(1), const Value& occurrence = Value(1));
// LPAD/RPAD(s, n, pad = ' '): cut to n characters when longer.
Value padText(const Value& s, const Value& width, const Value& pad, bool left);
Value upperText(const Value& s);
Value lowerText(const Value& s);
Value lengthText(const Value& s);
// LTRIM/RTRIM(s, set = ' ') and TRIM(s).
Value trimText(const Value& s, const Value& set, bool leading, bool trailing);
// REPLACE(s, search, replacement = NULL): a NULL search leaves s unchanged.
Value replaceText(const Value& s, const Value& search, const Value& replacement);

// ---- NULL handling ---------------------------------------------------------

Value nvl(const Value& a, const Value& b);
Value nvl2(const Value& a, const Value& notNull, const Value& ifNull);
// DECODE(expr, search1, result1, ..., [default]): NULL matches NULL; the
// values are compared as texts when the first search is a text, else as numbers.
Value decode(const std::vector<Value>& args, const NlsSettings& nls = defaultNls());

}  // namespace platform::oracle
