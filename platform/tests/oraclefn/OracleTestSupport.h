#pragma once
// Shared by the Oracle function tests: readable Values in failure messages
// and a way to assert an Oracle error code.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/base/Value.h"
#include "platform/db/Connection.h"

namespace platform {
inline void PrintTo(const Value& v, std::ostream* os) {
    if (v.isNull())
        *os << "NULL";
    else if (v.isText())
        *os << '\'' << v.text() << '\'';
    else if (v.isInt())
        *os << v.asInt() << " (int)";
    else if (v.isDouble())
        *os << v.toString() << " (real)";
    else if (v.isDate())
        *os << v.asDate().toString() << " (date)";
    else
        *os << v.toString();
}
}  // namespace platform

// The ORA code the call raises, 0 when it raises nothing.
template <class F>
int oraCodeOf(F&& f) {
    try {
        f();
    } catch (const platform::db::DatabaseError& e) {
        return e.code();
    }
    return 0;
}
