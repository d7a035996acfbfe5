#pragma once
// The texts a screen shows, checked against a table: a control's caption
// and hint, a menu entry's caption and short cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace framework::testing {

struct ScreenText {
    const char* component;
    const char* caption;
    // The hint of a control, the short cut of a menu entry.
    const char* hintOrShortCut;
};

inline void ExpectScreenTexts(platform::ui::TForm& form, const std::vector<ScreenText>& texts) {
    for (const ScreenText& t : texts) {
        SCOPED_TRACE(t.component);
        platform::ui::TComponent* c = form.FindComponent(t.component);
        ASSERT_NE(c, nullptr);
        if (auto* item = dynamic_cast<platform::ui::TMenuItem*>(c)) {
            EXPECT_EQ(item->Caption(), t.caption);
            EXPECT_EQ(platform::ui::ShortCutToText(item->ShortCut()), t.hintOrShortCut);
        } else {
            auto& control = dynamic_cast<platform::ui::TControl&>(*c);
            EXPECT_EQ(control.Caption(), t.caption);
            EXPECT_EQ(control.Hint(), t.hintOrShortCut);
        }
    }
}

}  // namespace framework::testing
