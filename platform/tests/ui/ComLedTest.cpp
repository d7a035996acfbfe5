// The indicator light: its change event runs once per change, with the new
// state, and drives whatever the screen hangs on it.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ComLed.h"

namespace platform::ui::testing {
namespace {

class ComLedTest : public UiTest {};

TEST_F(ComLedTest, TheChangeEventRunsOnlyWhenTheStateChanges) {
    TForm* form = NewForm();
    TComLed* led = Place<TComLed>(form, "ComLed1");
    TLabel* label = Place<TLabel>(form, "lblCodBarBrd");
    EXPECT_TRUE(led->InheritsFrom("TGraphicControl"));
    EXPECT_EQ(led->State(), lsOff);
    EXPECT_EQ(led->LitColor(), clGreen);

    std::vector<TLedState> seen;
    led->OnChange = [&](TComponent* sender, TLedState state) {
        EXPECT_EQ(sender, led);
        seen.push_back(state);
        label->SetCaption(state == lsOn ? "ligado" : "desligado");
    };
    led->SetState(lsOff);
    EXPECT_TRUE(seen.empty());
    led->SetState(lsOn);
    led->SetState(lsOn);
    EXPECT_TRUE(led->Lit());
    EXPECT_EQ(label->Caption(), "ligado");
    led->SetState(lsOff);
    EXPECT_EQ(label->Caption(), "desligado");
    EXPECT_EQ(seen, (std::vector<TLedState>{lsOn, lsOff}));
}

}  // namespace
}  // namespace platform::ui::testing
