#pragma once
// TNumEdit: a one-line box for an amount. Its text is its value; it lets the
// user type only what makes a number (digits, the decimal separator, the
// minus key that toggles the sign), keeps the digits after the separator
// within Decimals, shows the amount with thousands separators while it does
// not have the focus, and refuses to be left with an amount outside
// MinValue..MaxValue (both 0: no range).
#include <cstdint>
#include <string>

#include "platform/ui/StdCtrls.h"

namespace framework {

namespace ui = platform::ui;

class TNumEdit : public ui::TCustomEdit {
public:
    explicit TNumEdit(std::string className = "TNumEdit");

    // The workstation's decimal separator.
    static constexpr char32_t DecimalSeparator = U',';

    ui::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(ui::TAlignment alignment);
    std::uint8_t Decimals() const { return FDecimals; }
    // The amount is written again with the new count of decimals.
    void SetDecimals(std::uint8_t decimals);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double v) { FMaxValue = v; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double v) { FMinValue = v; }
    bool ShowSeparator() const { return FShowSeparator; }
    void SetShowSeparator(bool on) { FShowSeparator = on; }

    // 0 while the text is the control's own name (the placeholder of a new
    // box); otherwise the digits and the first separator of the text, negated
    // when the text starts with "-".
    double Value() const;
    // The text becomes V with Decimals decimals and no thousands separators;
    // a focused box selects it all.
    void SetValue(double v);

    // What the box shows: the typed text while it has the focus, otherwise
    // the amount with thousands separators (or plainly without ShowSeparator).
    std::string DisplayText() const;

    // Called, instead of a beep, when the box refuses to be left.
    ui::TNotifyEvent OnOutOfRange;

    void KeyPress(char32_t& key) override;
    void DoEnter() override;
    bool DoExit() override;

private:
    std::string plainText(double v) const;
    void refuse(char32_t& key);
    // The four steps of a key, in order; each may take the key (set it to 0).
    void filterKey(char32_t& key);
    void signKey(char32_t& key);
    void separatorKey(char32_t& key);
    void decimalLimit(char32_t& key);
    bool wholeTextSelected() const;

    ui::TAlignment FAlignment = ui::taRightJustify;
    std::uint8_t FDecimals = 2;
    double FMaxValue = 0;
    double FMinValue = 0;
    bool FShowSeparator = true;
};

}  // namespace framework
