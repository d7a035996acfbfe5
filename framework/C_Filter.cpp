/*
 * Builds a tool-bar dialog whose key and button events go through lambdas to virtual methods, so a
 * descendant's override runs without being wired again.
 */
#include "framework/C_Filter.h"

namespace framework {

using namespace platform::ui;

TFilter::TFilter(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("Filter");
    SetKeyPreview(true);
    // The frame is filled first, because AddToolButton needs ToolBar1 to put the buttons on.
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 67, 25);
    B_OK = AddToolButton(*this, *ToolBar1, "B_OK", "&OK");
    B_Cancela = AddToolButton(*this, *ToolBar1, "B_Cancela", "&Cancela");

    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TComponent* s) { B_CancelaClick(s); };
}

void TFilter::B_OKClick(TComponent*) { Close(); }

void TFilter::B_CancelaClick(TComponent*) { Close(); }

void TFilter::FormKeyPress(TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, EnterStyle::MemoNewLine); }

}  // namespace framework
