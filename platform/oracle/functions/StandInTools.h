#pragma once
// Small helpers shared by the stand-ins of the server packages.
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Rounding.h"
#include "platform/oracle/ServerRegistry.h"
#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle::standin {

inline Value arg(const std::vector<Value>& args, std::size_t i) {
    return i < args.size() ? nullIfEmpty(args[i]) : Value();
}

inline Value scalar(CallContext& c, const std::string& sql, const db::Binds& binds = {}) {
    db::ResultSet rs = c.connection.run(sql, binds);
    if (rs.rows.empty() || rs.rows[0].empty()) return Value();
    return rs.rows[0][0];
}

inline double number(CallContext& c, const std::string& sql, const db::Binds& binds = {}) {
    return scalar(c, sql, binds).asDouble();
}

// Day number of a date argument (a date, a number of days or Null).
inline bool dayOf(const Value& v, double& day) {
    if (v.isNull()) return false;
    day = std::floor(v.isDate() ? v.asDate().days() : v.asDouble());
    return true;
}

// Money as the database keeps it: two decimals, halves away from zero on the
// decimal image, as ROUND(v, 2) gives it over the NUMBER the double stands for.
inline double cents(double v) { return roundTo(v, 2, Rounding::HalfAway); }

// The database's current date and time.
inline Value sysdate(CallContext& c) { return scalar(c, "SELECT SYSDATE FROM DUAL"); }

// raise_application_error(-20001, text): the text reaches the user.
[[noreturn]] inline void refuse(const std::string& text) { raiseOracleError(20001, text); }

}  // namespace platform::oracle::standin
