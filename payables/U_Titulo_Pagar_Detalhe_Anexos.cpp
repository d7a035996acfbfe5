/*
 * Builds the attachment editor and turns a file picked on disk into a change of the current row.
 * The constructor binds the edits to column names but to no rows, so LigaAosAnexos has to supply
 * the data source before they can show data. The button and the keyboard shortcut both end in
 * B_AnexoClick, which splits the choice: the bare name goes to MainTable, the full path stays in
 * arquivoAnexado until FormShow clears it.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/AnexoTituloPagar.h"
#include "payables/ControlesTela.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(std::string className)
    : framework::TF_DetailGrid5(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Anexos", "TF_DetailGrid5");
    SetCaption("Título Pagar Detalhe Anexos");
    Label1 = poe<TLabel>(this, this, "Label1", "Arquivo");
    edtArquivo = poe<TDBEdit>(this, this, "edtArquivo");
    edtArquivo->SetDataField("NOME_ARQUIVO");
    // Read-only because the name has to come from B_AnexoClick, which sets it together with the
    // path.
    edtArquivo->SetReadOnly(true);
    edtArquivo->SetColor(clMenu);
    edtArquivo->SetTabStop(true);
    B_Anexo = poe<TSpeedButton>(this, this, "B_Anexo");
    Label2 = poe<TLabel>(this, this, "Label2", "Descrição");
    edtDescricao = poe<TDBMemo>(this, this, "edtDescricao");
    edtDescricao->SetDataField("DESCRICAO");
    edtDescricao->SetMaxLength(250);
    edtDescricao->SetTabStop(true);
    OpenDialog1 = Create<TOpenDialog>(this, "OpenDialog1");
    OpenDialog1->Filter = "*.*";

    B_Anexo->OnClick = [this](TComponent* s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { edtArquivoKeyDown(s, k, sh); };
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    // Another instance may own the global by now, so it is reset only when it still points here.
    if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::LigaAosAnexos(platform::db::TDataSource& Fonte) {
    edtArquivo->SetDataSource(&Fonte);
    edtDescricao->SetDataSource(&Fonte);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TComponent* Sender) {
    // A path left from an earlier showing would otherwise be taken as the choice for this row.
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    framework::TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TComponent*) {
    if (!OpenDialog1->Execute()) return;
    // The name is checked before anything is kept: a path that ends in a
    // folder is refused and the row stays as it was.
    const std::string nome = NomeArquivoAnexo(OpenDialog1->FileName);
    arquivoAnexado = OpenDialog1->FileName;
    if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
    // A row already being inserted or edited keeps its state; one merely being browsed needs Edit
    // before the field can be assigned.
    if (MainTable->State() != platform::db::dsInsert && MainTable->State() != platform::db::dsEdit) MainTable->Edit();
    MainTable->FieldByName("NOME_ARQUIVO")->SetAsString(nome);
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(TComponent* Sender, std::uint16_t& Key, TShiftState) {
    // VK_F1 + 2 is F3; zeroing Key marks it as handled.
    if (Key != VK_F1 + 2) return;
    Key = 0;
    B_AnexoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TComponent* Sender) {
    if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
    framework::TF_DetailGrid5::B_NovoClick(Sender);
}

}  // namespace payables
