/*
 * Builds the second generation's screen from the shared frame builder, then hangs the separator
 * strip on Panel_ToolBar, which is why the frame has to be built first.
 */
#include "framework/C_Global_Form5.h"

namespace framework {

using namespace platform::ui;

TF_Global_Form5::TF_Global_Form5(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("<Inserir um Título>");
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 70, 26);
    Panel_Separator_1 = Create<TPanel>(this, "Panel_Separator_1");
    Panel_Separator_1->SetParent(Panel_ToolBar);
    Panel_Separator_1->SetColor(clWhite);
    Panel_Separator_1->SetBevelOuter(bvNone);
}

void TF_Global_Form5::B_SairClick(TComponent*) { Close(); }

}  // namespace framework
