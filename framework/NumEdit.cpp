/*
 * Edits an amount as text and derives the number from that text whenever it is asked for; no
 * separate number is stored. A key goes through the base class, then filterKey, signKey,
 * separatorKey and decimalLimit, which may adjust text and caret before the key itself is
 * inserted, or set it to 0 so that nothing is. DoEnter swaps the grouped display for plain text,
 * and DoExit refuses to leave while the amount is out of range.
 */
#include "framework/NumEdit.h"

#include <cstdlib>
#include <vector>

#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;
namespace utf8 = platform::utf8;

namespace {

constexpr char32_t kBackspace = 8, kCopy = 3, kPaste = 22, kCut = 24;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

int indexOf(const std::vector<char32_t>& text, char32_t c) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == c) return static_cast<int>(i);
    return -1;
}

// The pattern of an amount with Decimals decimals, grouped by thousands or not.
std::string pattern(int decimals, bool thousands) {
    std::string p = thousands ? ",0" : "0";
    if (decimals > 0) p += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return p;
}

}  // namespace

TNumEdit::TNumEdit(std::string className) : TCustomEdit(std::move(className)) {}

void TNumEdit::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    if (Focused()) SelectAll();
}

void TNumEdit::SetDecimals(std::uint8_t decimals) {
    const double v = Value();
    FDecimals = decimals;
    SetValue(v);
}

double TNumEdit::Value() const {
    const std::string text = Text();
    if (text == Name()) return 0;
    // The leading 0 gives strtod a number for an empty text and for ",5", read as 0.5. Thousands
    // points are skipped: -1.234,56 becomes 01234.56 and then -1234.56.
    std::string kept = "0";
    bool any = false, separator = false;
    for (char32_t c : utf8::decode(text)) {
        if (isDigit(c)) {
            kept += static_cast<char>(c);
            any = true;
        } else if (c == DecimalSeparator && !separator) {
            kept += '.';
            separator = any = true;
        }
    }
    double v = std::strtod(kept.c_str(), nullptr);
    // A lone minus has neither digit nor separator and stays 0, not negative zero.
    if (any && !text.empty() && text[0] == '-') v = -v;
    return v;
}

std::string TNumEdit::plainText(double v) const { return platform::FormatFloat(pattern(FDecimals, false), v); }

void TNumEdit::SetValue(double v) {
    SetText(plainText(v));
    if (Focused()) SelectAll();
}

std::string TNumEdit::DisplayText() const {
    if (Focused()) return Text();
    return platform::FormatFloat(pattern(FDecimals, FShowSeparator), Value());
}

bool TNumEdit::wholeTextSelected() const { return SelLength() == static_cast<int>(utf8::length(Text())); }

void TNumEdit::refuse(char32_t& key) {
    Application().Beep();
    key = 0;
}

// filterKey has to run before the others, as it turns a typed point into the comma separatorKey is
// called for. A key set to 0 matches none of the later tests.
void TNumEdit::KeyPress(char32_t& key) {
    TCustomEdit::KeyPress(key);
    if (key) filterKey(key);
    if (key == U'-') signKey(key);
    if (key == DecimalSeparator) separatorKey(key);
    // Only a digit can overflow the decimals: backspace and the clipboard
    // keys never push a digit out.
    if (isDigit(key)) decimalLimit(key);
}

void TNumEdit::filterKey(char32_t& key) {
    if (key == U',' || key == U'.') key = DecimalSeparator;
    const bool allowed = isDigit(key) || key == U'-' || key == DecimalSeparator || key == kBackspace || key == kCopy ||
                         key == kPaste || key == kCut;
    if (!allowed) return refuse(key);
    // Nothing may be typed in front of the minus sign.
    if (Value() < 0 && SelStart() == 0 && SelLength() == 0 && key != U'-') return refuse(key);
    if (key == DecimalSeparator && FDecimals == 0) return refuse(key);
}

// An empty box counts as wholly selected (0 equals 0), so a minus can be typed there. Otherwise
// the key is used up and the sign switched in the text, except at zero; 12,50 with the caret at 2
// becomes -12,50 with the caret at 3.
void TNumEdit::signKey(char32_t& key) {
    // Typed over the whole text, the minus sign starts a new amount.
    if (wholeTextSelected()) return;
    key = 0;
    const double v = Value();
    if (v == 0) return;
    std::vector<char32_t> text = utf8::decode(Text());
    int caret = SelStart();
    if (v > 0) {
        text.insert(text.begin(), U'-');
        ++caret;
    } else {
        text.erase(text.begin());
        --caret;
    }
    SetText(utf8::encode(text));
    SetSelStart(caret);
}

void TNumEdit::separatorKey(char32_t& key) {
    if (wholeTextSelected()) return;
    std::vector<char32_t> text = utf8::decode(Text());
    const int caret = SelStart();
    const int at = indexOf(text, DecimalSeparator);
    // The text has its separator already, so the key just moves the caret behind it.
    if (at >= 0) {
        SetSelStart(at + 1);
        key = 0;
        return;
    }
    // The digits behind the caret become the decimals: only as many stay.
    const int keep = caret + FDecimals;
    // With two decimals, 12345 with the caret at 2 is cut to 1234; the separator then goes in as
    // 12,34.
    if (static_cast<int>(text.size()) > keep) {
        text.resize(static_cast<std::size_t>(keep));
        SetText(utf8::encode(text));
        SetSelStart(caret);
    }
}

void TNumEdit::decimalLimit(char32_t& key) {
    std::vector<char32_t> text = utf8::decode(Text());
    const int at = indexOf(text, DecimalSeparator);
    if (at < 0 || SelLength() != 0) return;
    const int caret = SelStart();
    const int length = static_cast<int>(text.size());
    // With two decimals, 1,23 is full: at caret 2 it becomes 1,2 and a typed 9 makes 1,92. At the
    // end, caret 4, no digit follows to be pushed out and the key is refused.
    if (caret <= at || length - (at + 1) < FDecimals) return;
    if (caret >= length) return refuse(key);
    // Typing into a full decimal part pushes its last digit out.
    text.pop_back();
    SetText(utf8::encode(text));
    SetSelStart(caret);
}

void TNumEdit::DoEnter() {
    SetText(plainText(Value()));
    TCustomEdit::DoEnter();
    SelectAll();
}

bool TNumEdit::DoExit() {
    // One bound set makes the other a real 0: a maximum of 100 alone refuses -5.
    if (FMinValue != 0 || FMaxValue != 0) {
        const double v = Value();
        if (v > FMaxValue || v < FMinValue) {
            if (OnOutOfRange)
                OnOutOfRange(this);
            else
                Application().Beep();
            SelectAll();
            return false;
        }
    }
    return TCustomEdit::DoExit();
}

}  // namespace framework
