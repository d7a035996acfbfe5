/*
 * Runs the same modal editing cycle as the second generation, on the shared helpers of
 * TDetailGridBase, and can also sort a grid's query. Grava here is only the transaction, so
 * whoever calls it must have run ExecutaOnExit before: the two button handlers do so themselves,
 * and perguntaAoFechar does it on closing. Questions are read from the translator each time they
 * are asked.
 */
#include "framework/C_DetailGrid5.h"

#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::ui;

TF_DetailGrid5::TF_DetailGrid5(std::string className)
    : TDetailGridBase(std::move(className), Geracao::Cinco,
                      {"Gravar e inserir um registro", "Gravar e fechar a tela", "Fechar a janela"}) {
    RegisterClass("TF_DetailGrid5", "TForm");
    ligaTradutor(siLang_F_DetailGrid5, true);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::NovoRegistro(platform::db::TQuery& MTable) {
    MainTable = &MTable;
    leFlags();
    desfazSomenteLeitura();
    SaveObjectsNow = false;
    Novo();
    mostraModal();
}

void TF_DetailGrid5::ConsultaRegistro(platform::db::TQuery& MTable) {
    MainTable = &MTable;
    // Remembered one by one, so that an entry disabled before the display is still disabled after
    // it.
    const bool grava = B_Grava->Enabled(), novo = B_Novo->Enabled();
    const bool grava1 = Grava1->Enabled(), novo1 = Novo1->Enabled();
    for (TSpeedButton* b : {B_Grava, B_Novo}) b->SetEnabled(false);
    for (TMenuItem* m : {Grava1, Novo1}) m->SetEnabled(false);
    ShowModal();
    B_Grava->SetEnabled(grava);
    B_Novo->SetEnabled(novo);
    Grava1->SetEnabled(grava1);
    Novo1->SetEnabled(novo1);
}

void TF_DetailGrid5::ExcluiRegistro(platform::db::TQuery& MTable, bool Pergunta, int Retorno) {
    const int resposta = Pergunta ? MessageDlg(siLang_F_DetailGrid5.Text("IDS_0"), mtConfirmation, mbYesNo) : Retorno;
    // Without a question, a Retorno other than mrYes leaves MainTable as it was.
    if (resposta != mrYes) return;
    MainTable = &MTable;
    excluiEmTransacao();
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava() { gravaEmTransacao(); }

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
    auto* q = Column ? dynamic_cast<platform::db::TQuery*>(Column->Grid().DataSet()) : nullptr;
    if (!q) return;
    CursorAmpulheta ampulheta;
    platform::TStrings linhas = q->SQL();
    int marca = -1;
    for (int i = linhas.Count() - 1; i >= 0 && marca < 0; --i)
        if (linhas[i].find("/* Clausula ORDER BY */") != std::string::npos) marca = i;
    if (marca >= 0)
        while (linhas.Count() > marca) linhas.Delete(linhas.Count() - 1);
    else
        linhas.Add("/* Clausula WHERE */");
    linhas.Add("/* Clausula ORDER BY */");
    linhas.Add("ORDER BY " + NomeCampoEntreAspas(Column->FieldName));
    q->SQL().Assign(linhas);
    q->Open();
}

void TF_DetailGrid5::FormCreate(TComponent*) {
    OnCommit = NadaAFazer;
    OnCancel = NadaAFazer;
    // The control active at creation becomes the one that FormShow focuses each time.
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TComponent*) {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormClose(TComponent*, TCloseAction& Action) {
    perguntaAoFechar(Action, siLang_F_DetailGrid5.Text("IDS_1"), [this] { Grava(); });
}

void TF_DetailGrid5::B_NovoClick(TComponent* Sender) {
    // Writes the focused edit's text to its field before the post; an exception here or in Grava
    // prevents the new row.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(TComponent*) {
    ExecutaOnExit();
    Grava();
    Close();
}

}  // namespace framework
