/*
 * Checks CNPJ and CPF numbers by reducing the text to digits and recomputing the last two from
 * those before them.
 */
#include "platform/host/RemittanceScreens.h"

#include <vector>

namespace platform::host {

namespace {

// The digits of a number text; empty when it holds anything but digits and
// the usual punctuation.
std::vector<int> digitsOf(const std::string& text) {
    std::vector<int> d;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            d.push_back(c - '0');
        else if (c != '.' && c != '-' && c != '/' && c != ' ')
            return {};
    }
    return d;
}

bool allSame(const std::vector<int>& d) {
    for (int x : d)
        if (x != d.front()) return false;
    return true;
}

// The caller makes sure d is at least as long as weights. A sum of 102 leaves 3 and gives 8;
// remainders 0 and 1 give 0, since 11 - r would not be one digit.
int checkDigit(const std::vector<int>& d, const std::vector<int>& weights) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += d[i] * weights[i];
    int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool TCheckCGC::Valid() const {
    std::vector<int> d = digitsOf(cgc_);
    // The length test comes first: it guards the indexes below and rejects the empty result of
    // unreadable text.
    if (d.size() != 14 || allSame(d)) return false;
    static const std::vector<int> w1{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const std::vector<int> w2{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return checkDigit(d, w1) == d[12] && checkDigit(d, w2) == d[13];
}

bool TCheckCPF::Valid() const {
    std::vector<int> d = digitsOf(cpf_);
    // Eleven equal digits satisfy both sums, so they need their own test.
    if (d.size() != 11 || allSame(d)) return false;
    static const std::vector<int> w1{10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const std::vector<int> w2{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return checkDigit(d, w1) == d[9] && checkDigit(d, w2) == d[10];
}

}  // namespace platform::host
