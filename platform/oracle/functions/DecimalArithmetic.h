#pragma once
// Oracle's NUMBER is decimal: 0.29 * 100 is 29 and 0.1 + 0.2 is 0.3 there.
// The engine keeps numbers as doubles, each the double nearest to the
// decimal it stands for; these operations give the double nearest to the
// decimal result whenever the operands have at most 15 significant digits
// and so does the result (a sum, a difference, a product). Other results
// (a quotient that does not end, operands that are not such decimals) are
// the binary ones, as near to Oracle's 38 digits as a double gets.
#include <cstdint>

namespace platform::oracle {

// The number of decimals of the decimal with at most 15 significant digits
// whose nearest double is x (0.29 gives 2, 8591.27 gives 2, 12 gives 0);
// -1 when x is no such decimal (the double nearest to 1/3).
int decimalPlaces(double x);

double decimalSum(double a, double b);
double decimalDifference(double a, double b);
double decimalProduct(double a, double b);
// The divisor is not zero (the caller refuses it with ORA-01476).
double decimalQuotient(double a, double b);

// A running sum of numbers, kept exact as a scaled integer while every
// value is such a decimal (SUM and AVG, also as window functions, which
// take values out again). Plain data: SQLite hands it out zeroed.
struct DecimalAccumulator {
    std::int64_t count;  // values added, NULLs not counted
    bool inexact;        // a value was no 15-digit decimal, or the sum grew too large
    bool fractional;     // a value was not an integer stored as one
    int places;          // decimals of the scaled sum
    double binary;       // the plain sum, used once inexact
    // sum * 10^places, exact while !inexact; as bytes, since SQLite's
    // aggregate memory is only 8-byte aligned.
    unsigned char scaledBytes[sizeof(__int128)];

    void add(double x, bool storedAsInteger);
    void remove(double x, bool storedAsInteger);
    // The sum as the double nearest to it (count > 0).
    double sum() const;
    // Whether the sum is an integer of integers (SQLite's SUM of integers
    // stays an integer; so does Oracle's NUMBER show it).
    bool integral() const { return !fractional && !inexact && places == 0; }
    __int128 scaled() const;

private:
    void setScaled(__int128 v);
    void apply(double x, bool storedAsInteger, int sign);
};

}  // namespace platform::oracle
