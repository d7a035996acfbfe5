/*
 * Builds the preview window and joins its controls to the report viewer. Execute hands over the
 * report and shows the window; FormShow clears the Executed flag, and the first entry into the
 * page box generates the pages. Buttons, menu entries, zoom list and keys then drive the viewer,
 * whose events write the page number and status back to the controls. The page box is the centre
 * of this: it holds the focus, so its key handler does the scrolling.
 */
#include "framework/U_Preview.h"

#include <cmath>
#include <cstdlib>

#include "framework/C_Global_Form.h"

namespace framework {

using namespace platform::ui;

TF_Preview* F_Preview = nullptr;

namespace {

TSpeedButton* button(TForm& form, TWinControl& parent, const std::string& name, const std::string& caption,
                     const std::string& hint, int left) {
    auto* b = Create<TSpeedButton>(&form, name);
    b->SetParent(&parent);
    b->SetCaption(caption);
    b->SetHint(hint);
    // A button without a caption is 28 wide, one with a caption 80: B_Sair starts at 4 and ends at
    // 84, just short of B_Imprime at 88.
    b->SetBounds(left, 6, caption.empty() ? 28 : 80, 28);
    return b;
}

TLabel* label(TForm& form, TWinControl& parent, const std::string& name, const std::string& caption, int left) {
    auto* l = Create<TLabel>(&form, name);
    l->SetParent(&parent);
    l->SetCaption(caption);
    l->SetBounds(left, 12, 60, 16);
    return l;
}

}  // namespace

TF_Preview::TF_Preview(std::string className) : TForm(std::move(className)) {
    RegisterClass("TF_Preview", "TForm");
    RegisterClass("TppViewer", "TCustomPanel");
    SetCaption("Visualização");
    SetBounds(0, 0, 1024, 768);

    ppViewer1 = Create<TppViewer>(this, "ppViewer1");
    ppViewer1->SetParent(this);
    ppViewer1->SetBounds(0, 0, 1024, 708);
    ppViewer1->PageColor = clWindow;
    ppViewer1->BackgroundColor = clBtnShadow;
    ppViewer1->DeadSpace = 30;
    ppViewer1->SetZoomSetting(zsPageWidth);

    Panel1 = Create<TPanel>(this, "Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(0, 708, 1024, 40);
    B_Sair = button(*this, *Panel1, "B_Sair", "&Sair", "Fechar a janela", 4);
    B_Imprime = button(*this, *Panel1, "B_Imprime", "&Imprime", "Imprimir o relatório", 88);
    SpeedButton3 = button(*this, *Panel1, "SpeedButton3", "", "Primeira página", 180);
    SpeedButton4 = button(*this, *Panel1, "SpeedButton4", "", "Página anterior", 210);
    SpeedButton5 = button(*this, *Panel1, "SpeedButton5", "", "Próxima página", 240);
    SpeedButton6 = button(*this, *Panel1, "SpeedButton6", "", "Última página", 270);
    Label2 = label(*this, *Panel1, "Label2", "Paginação", 310);
    NumEdit1 = Create<TNumEdit>(this, "NumEdit1");
    NumEdit1->SetParent(Panel1);
    NumEdit1->SetBounds(372, 8, 60, 24);
    NumEdit1->SetHint("Ir para a página ...");
    NumEdit1->SetDecimals(0);
    NumEdit1->SetAlignment(taCenter);
    Label3 = label(*this, *Panel1, "Label3", "Zoom", 450);
    AdrockComboBox1 = Create<TComboBox>(this, "AdrockComboBox1");
    AdrockComboBox1->SetParent(Panel1);
    AdrockComboBox1->SetBounds(490, 8, 140, 24);
    AdrockComboBox1->SetHint("Zoom");
    AdrockComboBox1->SetStyle(csDropDownList);
    // AdrockComboBox1Change relies on this order: the first three items are chosen by index, and
    // the text of the later ones is read as a percentage.
    for (const char* item :
         {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"})
        AdrockComboBox1->Items().Add(item);
    L_Status = label(*this, *Panel1, "L_Status", "...", 650);
    L_Status->SetWidth(360);

    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Imprime1 = AddMenuEntry(*this, *PopupMenu1, "Imprime1", "Imprime", "Ctrl+P");
    N1 = AddMenuEntry(*this, *PopupMenu1, "N1", "-");
    Irparapgina1 = AddMenuEntry(*this, *PopupMenu1, "Irparapgina1", "Ir para página ...", "Ctrl+G");
    Zoom1 = AddMenuEntry(*this, *PopupMenu1, "Zoom1", "Zoom", "Ctrl+Z");
    N3 = AddMenuEntry(*this, *PopupMenu1, "N3", "-");
    Sair1 = AddMenuEntry(*this, *PopupMenu1, "Sair1", "Sair", "Esc");
    SetPopupMenu(PopupMenu1);

    // The page box is where the focus starts, so its first focus generates
    // the pages.
    SetActiveControl(NumEdit1);

    // The handlers call virtual methods, so an override in a derived form is reached without
    // binding the events again.
    OnShow = [this](TComponent* s) { FormShow(s); };
    NumEdit1->OnEnter = [this](TComponent* s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](TComponent* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    AdrockComboBox1->OnChange = [this](TComponent* s) { AdrockComboBox1Change(s); };
    ppViewer1->OnPageChange = [this](TComponent* s) { ppViewer1PageChange(s); };
    ppViewer1->OnStatusChange = [this](TComponent* s) { ppViewer1StatusChange(s); };

    auto close = [this](TComponent*) { Close(); };
    auto print = [this](TComponent*) { ppViewer1->Print(); };
    B_Sair->OnClick = close;
    Sair1->OnClick = close;
    B_Imprime->OnClick = print;
    Imprime1->OnClick = print;
    SpeedButton3->OnClick = [this](TComponent*) { ppViewer1->FirstPage(); };
    SpeedButton4->OnClick = [this](TComponent*) { ppViewer1->PriorPage(); };
    SpeedButton5->OnClick = [this](TComponent*) { ppViewer1->NextPage(); };
    SpeedButton6->OnClick = [this](TComponent*) { ppViewer1->LastPage(); };
    Irparapgina1->OnClick = [this](TComponent*) { NumEdit1->SetFocus(); };
    Zoom1->OnClick = [this](TComponent*) { AdrockComboBox1->SetFocus(); };
}

// The viewer keeps a pointer, so Report must outlive the showing. It is set before ShowModal
// because the pages are generated while the window is up.
void TF_Preview::Execute(platform::report::TReport& Report) {
    ppViewer1->SetReport(&Report);
    ShowModal();
}

void TF_Preview::FormShow(TComponent*) {
    // Each showing generates its pages anew. This has to run before the page box gets the focus;
    // otherwise the next entry would generate them a second time.
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
}

void TF_Preview::NumEdit1Enter(TComponent*) {
    // The focus comes back here after each zoom choice and from the menu; without the flag each
    // return would generate the report again.
    if (Executed) return;
    ppViewer1->Generate();
    // Set last, so that if Generate throws, the next entry tries again.
    Executed = true;
}

void TF_Preview::NumEdit1Exit(TComponent*) { goToTypedPage(); }

// The viewer limits the number: 99 typed for a report of 5 pages shows page 5.
void TF_Preview::goToTypedPage() { ppViewer1->GotoPage(static_cast<int>(std::lround(NumEdit1->Value()))); }

void TF_Preview::NumEdit1KeyDown(TComponent*, std::uint16_t& Key, TShiftState Shift) {
    TppScrollBar& vert = ppViewer1->ScrollBox.VertScrollBar;
    TppScrollBar& horz = ppViewer1->ScrollBox.HorzScrollBar;
    // An exact match: Ctrl+Shift+End counts as plain End and scrolls within the page.
    const bool ctrlAlone = Shift == ssCtrl;
    const int page = ppViewer1->AbsolutePageNo();
    switch (Key) {
    case VK_RETURN: goToTypedPage(); break;
    case VK_PRIOR:
        // With an Increment of 8 a press moves 80 up: from 50 the target is -30, which SetPosition
        // keeps at 0. The next press then turns to the previous page.
        if (vert.Position() > 0) {
            vert.SetPosition(vert.Position() - 10 * vert.Increment);
        } else if (page > 1) {
            ppViewer1->PriorPage();
            // PriorPage shows the page at its top, so the move to the bottom comes after it and
            // reading goes on upwards without a jump.
            vert.SetPosition(vert.Range());
        }
        break;
    case VK_NEXT:
        // A page that fits the window has a range of 0, so the key turns the page at once.
        // NextPage already starts at the top and needs no scrolling.
        if (vert.Position() < vert.Range())
            vert.SetPosition(vert.Position() + 10 * vert.Increment);
        else if (page < ppViewer1->PageCount())
            ppViewer1->NextPage();
        break;
    case VK_END:
        if (ctrlAlone)
            ppViewer1->LastPage();
        else
            vert.SetPosition(vert.Range());
        break;
    case VK_HOME:
        if (ctrlAlone)
            ppViewer1->FirstPage();
        else
            vert.SetPosition(0);
        break;
    case VK_LEFT: horz.SetPosition(horz.Position() - horz.Increment); break;
    case VK_RIGHT: horz.SetPosition(horz.Position() + horz.Increment); break;
    case VK_UP: vert.SetPosition(vert.Position() - vert.Increment); break;
    case VK_DOWN: vert.SetPosition(vert.Position() + vert.Increment); break;
    // Other keys, digits among them, leave with Key unchanged so that the box can still take them.
    default: return;
    }
    // Zero marks the key as handled, even when nothing moved, such as page down at the end of the
    // last page.
    Key = 0;
}

void TF_Preview::AdrockComboBox1Change(TComponent*) {
    switch (AdrockComboBox1->ItemIndex()) {
    case 0: ppViewer1->SetZoomSetting(zsPageWidth); break;
    case 1: ppViewer1->SetZoomSetting(zsWholePage); break;
    case 2: ppViewer1->SetZoomPercentage(100); break;
    default:
        // The test leaves out -1, when no item is selected. atoi stops at the percent sign, so
        // item 5, "50%", gives 50.
        if (AdrockComboBox1->ItemIndex() > 2) ppViewer1->SetZoomPercentage(std::atoi(AdrockComboBox1->Text().c_str()));
        break;
    }
    // The scrolling keys are handled by the page box alone, so the focus goes back there after a
    // choice.
    NumEdit1->SetFocus();
}

// Keeps the box in step with the viewer; with an old number left in it, leaving the box would jump
// back to that page.
void TF_Preview::ppViewer1PageChange(TComponent*) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(TComponent*) { L_Status->SetCaption(ppViewer1->Status()); }

}  // namespace framework
