/*
 * Builds a tool-bar dialog whose two buttons end it with a modal result, through virtual methods
 * that a descendant can override.
 */
#include "framework/C_Filter5.h"

namespace framework {

using namespace platform::ui;

TFilter5::TFilter5(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("Filter5");
    SetKeyPreview(true);
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 67, 25);
    SpeedButton2 = AddToolButton(*this, *ToolBar1, "SpeedButton2", "&OK");
    SpeedButton1 = AddToolButton(*this, *ToolBar1, "SpeedButton1", "&Cancela");

    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
}

// A field that refuses to be left does not hold the answer back.
void TFilter5::SpeedButton2Click(TComponent*) {
    // The focus is dropped before the result is set, so the field's exit handler can still change
    // data that the caller reads after the dialog ends.
    SetActiveControl(nullptr);
    SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TComponent*) {
    // Cancelling runs the exit handler of the focused field as well.
    SetActiveControl(nullptr);
    SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, EnterStyle::Tolerant); }

}  // namespace framework
