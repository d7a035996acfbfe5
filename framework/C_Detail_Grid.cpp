#include "framework/C_Detail_Grid.h"

#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::ui;
using platform::db::dsInsert;
using platform::db::TDataSet;

// The light blue of the dialog's top panel.
constexpr TColor kDetailPanelColor = 16752029;

TF_Detail_Grid::TF_Detail_Grid(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("Inserir o nome");
    SetKeyPreview(true);
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 67, 26, kDetailPanelColor);
    B_OK = AddToolButton(*this, *ToolBar1, "B_OK", "&OK");
    B_Cancela = AddToolButton(*this, *ToolBar1, "B_Cancela", "&Cancela");

    OnActivate = [this](TComponent* s) { FormActivate(s); };
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TComponent* s) { B_CancelaClick(s); };
}

void TF_Detail_Grid::NovoRegistro(TDataSet* CurrentTable) { showFor('N', CurrentTable); }

void TF_Detail_Grid::AlteraRegistro(TDataSet* CurrentTable) { showFor('A', CurrentTable); }

void TF_Detail_Grid::ConsultaRegistro(TDataSet* CurrentTable) { showFor('C', CurrentTable); }

void TF_Detail_Grid::showFor(char op, TDataSet* table) {
    operation = op;
    MainTable = table;
    ShowModal();
}

void TF_Detail_Grid::focusFirstField() {
    if (FirstTabField) FirstTabField->SetFocus();
}

void TF_Detail_Grid::FormActivate(TComponent*) {
    press_ok = false;
    if (!MainTable) {
        MessageDlg("Procedimento inválido de ativação do formulário.", mtError, mbOK);
        // A library must not end the host program it runs in: only this
        // showing ends.
        SetModalResult(mrCancel);
        return;
    }
    switch (operation) {
    case 'A':
        MainTable->Edit();
        focusFirstField();
        break;
    case 'N':
        MainTable->Insert();
        focusFirstField();
        break;
    case 'C':
        // Every entry field in tab order is disabled; the tool bar's
        // buttons are no tab stops and stay as they are.
        consultDisabled_.clear();
        while (TWinControl* c = FindNextControl(nullptr, true, true, false)) {
            ObjectField = c;
            ObjectFieldClass = c->ClassName();
            c->SetEnabled(false);
            consultDisabled_.push_back(c);
        }
        B_OK->SetEnabled(true);
        break;
    default: break;
    }
}

void TF_Detail_Grid::B_OKClick(TComponent*) {
    if (!MainTable) return;
    const bool pressedBefore = press_ok;
    press_ok = true;
    try {
        switch (operation) {
        case 'A':
            MainTable->Post();
            MainTable->Refresh();
            Close();
            break;
        case 'C': Close(); break;
        case 'N':
            MainTable->Post();
            MainTable->Refresh();
            MainTable->Insert();
            focusFirstField();
            break;
        default: break;
        }
    } catch (...) {
        // A record the dataset refused was not accepted: leaving the dialog
        // afterwards by its close button must still cancel it, not hand the
        // caller a dataset left editing the refused values.
        press_ok = pressedBefore;
        throw;
    }
}

void TF_Detail_Grid::B_CancelaClick(TComponent*) {
    if (MainTable) MainTable->Cancel();
    // Called from the close itself: the dialog is closing already.
    if (!closing_) Close();
}

void TF_Detail_Grid::FormClose(TComponent* Sender, TCloseAction&) {
    closing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{closing_};
    for (TWinControl* c : consultDisabled_) c->SetEnabled(true);
    consultDisabled_.clear();
    if (!press_ok) {
        B_CancelaClick(Sender);
        return;
    }
    // After OK in mode "N" the next record waits inserted: left empty, it
    // must not reach the caller's dataset.
    if (operation == 'N' && MainTable && MainTable->State() == dsInsert) {
        MainTable->UpdateRecord();
        if (!MainTable->Modified()) MainTable->Cancel();
    }
}

void TF_Detail_Grid::FormKeyPress(TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, EnterStyle::MemoNewLine); }

}  // namespace framework
