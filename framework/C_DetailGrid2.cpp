/*
 * Opens a modal editor on a caller's query to insert, view or delete a record, and saves through
 * the transaction helpers of TDetailGridBase. The entry methods set MainTable, which the other
 * steps then work on. The buttons and the close question both go through the virtual Grava, which
 * runs the exit check itself.
 */
#include "framework/C_DetailGrid2.h"

#include <exception>

#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::ui;

TF_DetailGrid2::TF_DetailGrid2(std::string className)
    : TDetailGridBase(std::move(className), Geracao::Dois,
                      {"Grava e insere um novo registro", "Grava e fecha a tela", "Fechar a tela"}) {
    RegisterClass("TF_DetailGrid2", "TForm");
    // Done here and not in the base, whose constructor runs before this translator member exists.
    ligaTradutor(siLang_F_DetailGrid2, false);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::NovoRegistro(platform::db::TQuery& MTable) {
    leFlags();
    // Undoes the disabled states of an earlier read-only display before a new record is typed in.
    desfazSomenteLeitura();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    mostraModal();
}

void TF_DetailGrid2::ConsultaRegistro(platform::db::TQuery& MTable) {
    MainTable = &MTable;
    for (TSpeedButton* b : {B_Grava, B_Novo}) b->SetEnabled(false);
    for (TMenuItem* m : {Grava1, Novo1}) m->SetEnabled(false);
    ShowModal();
    for (TSpeedButton* b : {B_Grava, B_Novo}) b->SetEnabled(true);
    for (TMenuItem* m : {Grava1, Novo1}) m->SetEnabled(true);
}

void TF_DetailGrid2::ExcluiRegistro(platform::db::TQuery& MTable) {
    // Any answer but Yes returns before MainTable is touched.
    if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
    MainTable = &MTable;
    excluiEmTransacao();
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    // Must come first, so that text still in the focused edit reaches its field before the post.
    ExecutaOnExit();
    gravaEmTransacao();
}

void TF_DetailGrid2::FormCreate(TComponent*) {
    OnCommit = NadaAFazer;
    OnCancel = NadaAFazer;
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(TComponent*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (const std::exception&) {
        // A field that cannot take the focus now leaves it where it is.
    }
}

void TF_DetailGrid2::FormClose(TComponent*, TCloseAction& Action) {
    perguntaAoFechar(Action, "Dados alterados. Deseja gravar o registro?", [this] { Grava(); });
}

void TF_DetailGrid2::B_NovoClick(TComponent* Sender) {
    // A failed save throws, so no new row is started.
    Grava();
    Novo();
    // OnShow is empty while a record is shown read-only.
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(TComponent*) {
    Grava();
    Close();
}

}  // namespace framework
