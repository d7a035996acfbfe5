#include "platform/soap/Remotable.h"

#include <cstdio>

namespace platform::soap {

namespace {
thread_local TDataContext* activeContext = nullptr;
}

TDataContext::~TDataContext() {
    if (chain_) leaveChain();
    // Objects still alive outlive the context; they must not reach back.
    for (const TRemotable* object : objects_) const_cast<TRemotable*>(object)->context_ = nullptr;
}

void TDataContext::leaveChain() {
    if (*chain_ == this) {
        *chain_ = previous_;
    } else {
        // Begun later and still current: they skip over this one.
        for (TDataContext* c = *chain_; c; c = c->previous_)
            if (c->previous_ == this) {
                c->previous_ = previous_;
                break;
            }
    }
    previous_ = nullptr;
    chain_ = nullptr;
}

void TDataContext::Activate() {
    if (chain_) return;
    previous_ = activeContext;
    activeContext = this;
    chain_ = &activeContext;
}

void TDataContext::Deactivate() {
    if (!chain_) throw EDataContext("O contexto de dados já foi encerrado ou não foi iniciado.");
    if (activeContext != this)
        throw EDataContext(
            "O contexto de dados não é o atual desta linha de execução: encerre antes os contextos iniciados depois "
            "dele, na linha de execução que os iniciou.");
    leaveChain();
}

TDataContext* TDataContext::Active() { return activeContext; }

TRemotable::TRemotable() {
    if (activeContext) {
        context_ = activeContext;
        context_->objects_.insert(this);
    }
}

TRemotable::~TRemotable() {
    if (context_) context_->objects_.erase(this);
}

namespace {

// XML's blanks around a value of these types are not part of it.
std::string collapsed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t b = text.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(blanks) - b + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number written by the next n digits at text[at], or -1.
int digitsAt(const std::string& text, std::size_t at, std::size_t n) {
    if (at + n > text.size()) return -1;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!isDigit(text[i])) return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string TXSDecimal::NativeToXS() const {
    if (!assigned_) return {};
    std::string digits = digits_;
    if (digits.size() <= static_cast<std::size_t>(scale_))
        digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    const bool zero = digits_.find_first_not_of('0') == std::string::npos;
    return (negative_ && !zero ? "-" : "") + digits;
}

void TXSDecimal::XSToNative(const std::string& text) {
    const std::string t = collapsed(text);
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    std::string digits;
    int scale = 0;
    bool point = false, any = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            digits += t[i];
            any = true;
            if (point) ++scale;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            any = false;
            break;
        }
    }
    if (!any)
        throw std::invalid_argument("Valor decimal inválido: \"" + text + "\" (escreva como 1234.56, sem expoente).");
    const std::size_t first = digits.find_first_not_of('0');
    digits_ = first == std::string::npos ? "0" : digits.substr(first);
    negative_ = negative;
    scale_ = scale;
    assigned_ = true;
}

std::string TXSDateTime::NativeToXS() const {
    if (!assigned_) return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_, day_, hour_, minute_, second_);
    std::string out = buffer;
    if (!fraction_.empty()) out += "." + fraction_;
    if (zone_ == TimeZone::Utc) {
        out += "Z";
    } else if (zone_ == TimeZone::Offset) {
        const int m = zoneMinutes_ < 0 ? -zoneMinutes_ : zoneMinutes_;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", zoneNegative_ ? '-' : '+', m / 60, m % 60);
        out += buffer;
    }
    return out;
}

void TXSDateTime::XSToNative(const std::string& text) {
    const std::string t = collapsed(text);
    auto refuse = [&](const std::string& why) {
        return std::invalid_argument("Data e hora inválida: \"" + text + "\" (" + why + ").");
    };
    const char* form = "escreva como aaaa-mm-ddThh:mm:ss, com fração e fuso opcionais";
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') throw refuse(form);
    const int year = digitsAt(t, 0, 4), month = digitsAt(t, 5, 2), day = digitsAt(t, 8, 2);
    const int hour = digitsAt(t, 11, 2), minute = digitsAt(t, 14, 2), second = digitsAt(t, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) throw refuse(form);
    if (year == 0) throw refuse("ano 0000");
    if (month < 1 || month > 12) throw refuse("mês fora de 01 a 12");
    if (day < 1 || day > daysInMonth(year, month)) throw refuse("dia que o mês não tem");
    if (hour > 24 || minute > 59 || second > 59) throw refuse("hora, minuto ou segundo fora do relógio");
    std::size_t i = 19;
    std::string fraction;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && isDigit(t[i]); ++i) fraction += t[i];
        if (fraction.empty()) throw refuse(form);
    }
    if (hour == 24 && (minute || second || fraction.find_first_not_of('0') != std::string::npos))
        throw refuse("24 horas só como 24:00:00");
    TimeZone zone = TimeZone::None;
    int zoneMinutes = 0;
    bool zoneNegative = false;
    if (i < t.size()) {
        if (t[i] == 'Z' && i + 1 == t.size()) {
            zone = TimeZone::Utc;
        } else if ((t[i] == '+' || t[i] == '-') && i + 6 == t.size() && t[i + 3] == ':') {
            const int h = digitsAt(t, i + 1, 2), m = digitsAt(t, i + 4, 2);
            if (h < 0 || m < 0) throw refuse(form);
            if (m > 59 || h > 14 || (h == 14 && m > 0)) throw refuse("fuso além de 14 horas");
            zone = TimeZone::Offset;
            zoneNegative = t[i] == '-';
            zoneMinutes = (zoneNegative ? -1 : 1) * (h * 60 + m);
        } else {
            throw refuse(form);
        }
    }
    year_ = year;
    month_ = month;
    day_ = day;
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    fraction_ = fraction;
    zone_ = zone;
    zoneMinutes_ = zoneMinutes;
    zoneNegative_ = zoneNegative;
    assigned_ = true;
}

}  // namespace platform::soap
