/*
 * Builds the editor of a bank's bar-code type, the editor of one row of that type's field layout,
 * and the dialog that copies a type to another bank. The type editor holds the layout query and
 * lends its data source to the row editor, so both work on the same current row. Adding or
 * modifying a row first saves the type, then opens the row editor, and last reloads the grid. The
 * query's own events fill a new row and can refuse a post, whichever screen started it. The copy
 * dialog shares none of this: it needs the source type's id set beforehand and leaves its result
 * in a flag.
 */
#include "banks/U_TipoCodBar.h"

#include <stdexcept>

#include "banks/Controles.h"
#include "banks/TiposCodBarBanco.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace banks {

using namespace platform::ui;
using platform::Value;

namespace {

template <class T>
T* controle(TForm* form, const std::string& nome) {
    return controles::controle<T>(form, form, nome);
}
TDBEdit* edit(TForm* form, const std::string& nome, const std::string& campo) {
    return controles::edit(form, form, nome, campo);
}
TButton* botao(TForm* form, const std::string& nome, const std::string& caption) {
    return controles::botao(form, form, nome, caption);
}
using controles::editandoOuInserindo;
using controles::f3Pressiona;

}  // namespace

// ---- the type editor ----

TF_TipoCodBar::TF_TipoCodBar() : framework::TF_DetailGrid2("TF_TipoCodBar") {
    RegisterClass("TF_TipoCodBar", "TF_DetailGrid2");
    SetCaption("Tipo de CodBar");
    DBEdit_Codigo = edit(this, "DBEdit_Codigo", "ID_TIPO_CODBAR");
    // The code is shown but can't be typed, so it is also left out of the tab order and the focus
    // starts on the description.
    DBEdit_Codigo->SetReadOnly(true);
    DBEdit_Codigo->SetTabStop(false);
    DBEdit_Descricao = edit(this, "DBEdit_Descricao", "DESCRICAO");
    DBCheckBox_Padrao = controle<TDBCheckBox>(this, "DBCheckBox_Padrao");
    DBCheckBox_Padrao->SetCaption("Padrão");
    DBCheckBox_Padrao->SetDataField("CODIGO_BARRA_PADRAO");
    DBCheckBox_Padrao->SetValueChecked("1");
    DBCheckBox_Padrao->SetValueUnchecked("0");
    FirstTabField = DBEdit_Descricao;

    // Rows are read from the view, which also supplies the DESCRICAO_TIPO the grid groups by,
    // while the update object writes to the table. DESCRICAO_TIPO is therefore missing from the
    // column list below. Sorting by Tipo first keeps the rows of a group together.
    Q_ConfigBoleto.SetName("Q_ConfigBoleto");
    Q_ConfigBoleto.SetDatabaseName(core::kDatabaseName);
    Q_ConfigBoleto.SQL().Add("SELECT /*PRG# 3467*/ *");
    Q_ConfigBoleto.SQL().Add("  FROM Torvo_Fin.v_Config_Boleto");
    Q_ConfigBoleto.SQL().Add(" WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR");
    Q_ConfigBoleto.SQL().Add(" ORDER BY Tipo, Ordem");
    const std::string colunas =
        "SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO";
    UpdateConfigBoleto.InsertSQL().SetText(
        "INSERT INTO Torvo_Fin.Config_Boleto (" + colunas +
        ")\nVALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO, :NOME_CAMPO, "
        ":POSICAO, :TAMANHO, :TIPO)");
    // The OLD_ parameter carries the key as it was read, so the row is still found if the edited
    // record holds another value.
    UpdateConfigBoleto.ModifySQL().SetText(
        "UPDATE Torvo_Fin.Config_Boleto\n   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO = "
        ":CODIGO_BANCO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = "
        ":NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO\n WHERE SEQUENCIAL_CONFIG_BOLETO = "
        ":OLD_SEQUENCIAL_CONFIG_BOLETO");
    UpdateConfigBoleto.DeleteSQL().SetText(
        "DELETE FROM Torvo_Fin.Config_Boleto WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
    Q_ConfigBoleto.SetUpdateObject(&UpdateConfigBoleto);
    Q_ConfigBoleto.SetCachedUpdates(true);
    Q_ConfigBoleto.AfterInsert = [this](db::TDataSet* d) { Q_ConfigBoletoAfterInsert(d); };
    Q_ConfigBoleto.BeforePost = [this](db::TDataSet* d) { Q_ConfigBoletoBeforePost(d); };
    DS_ConfigBoleto.SetDataSet(&Q_ConfigBoleto);

    cxGrid1 = controle<TcxGrid>(this, "cxGrid1");
    cxGrid1DBTableView1 = Create<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1->AddLevel(cxGrid1DBTableView1);
    cxGrid1DBTableView1->DataController().SetDataSource(&DS_ConfigBoleto);
    // The grid only displays; rows are changed through the row editor.
    cxGrid1DBTableView1->Editing = false;
    const std::pair<const char*, const char*> colunasGrade[] = {
        {"DESCRICAO_TIPO", ""},           {"ORDEM", "Ordem"},     {"NOME_CAMPO", "Campo"},
        {"DESCRICAO", "Descrição Campo"}, {"POSICAO", "Posição"}, {"TAMANHO", "Tamanho"}};
    for (const auto& [campo, titulo] : colunasGrade) {
        TcxGridColumn* c = cxGrid1DBTableView1->CreateColumn();
        c->FieldName = campo;
        c->Caption = titulo;
        c->Editing = false;
    }
    // Index 0 is DESCRICAO_TIPO, so it must stay first in colunasGrade. Its text heads each group,
    // which is why the column itself is hidden and has no caption.
    cxGrid1DBTableView1->Columns(0)->GroupIndex = 0;
    cxGrid1DBTableView1->Columns(0)->Visible = false;

    B_Adiciona = botao(this, "B_Adiciona", "Adiciona");
    B_Modifica = botao(this, "B_Modifica", "Modifica");
    B_Exclui = botao(this, "B_Exclui", "Exclui");
    // One handler serves the three buttons and tells them apart by Sender.
    for (TButton* b : {B_Adiciona, B_Modifica, B_Exclui}) b->OnClick = [this](TComponent* s) { B_CampoClick(s); };
}

void TF_TipoCodBar::FormCreate(TComponent* Sender) {
    framework::TF_DetailGrid2::FormCreate(Sender);
    // The row editor's constructor sets field names but no data source. Binding its controls here
    // makes them show and edit the current row of Q_ConfigBoleto.
    F_Config_Boleto = Create<TF_Config_Boleto>(this, "F_Config_Boleto");
    // The list type is spelled out because the controls are of different classes and only share
    // the base TDataBound.
    for (TDataBound* c : std::initializer_list<TDataBound*>{
             F_Config_Boleto->DBEdit_Ordem, F_Config_Boleto->DBEdit_Campo, F_Config_Boleto->DBEdit_Descricao,
             F_Config_Boleto->DBEdit_Posicao, F_Config_Boleto->DBEdit_Tamanho, F_Config_Boleto->DBRadioGroup_Tipo})
        c->SetDataSource(&DS_ConfigBoleto);
}

// Reads the layout of the type now current in MainTable. The query is closed first so that Open
// runs the select again with the new parameter.
void TF_TipoCodBar::reabreLeiaute() {
    Q_ConfigBoleto.Close();
    Q_ConfigBoleto.ParamByName("ID_TIPO_CODBAR").SetValue(MainTable->FieldByName("ID_TIPO_CODBAR")->Value());
    Q_ConfigBoleto.Open();
}

void TF_TipoCodBar::FormShow(TComponent* Sender) {
    reabreLeiaute();
    if (!Q_ConfigBoleto.IsEmpty()) cxGrid1DBTableView1->DataController().FullExpand();
    framework::TF_DetailGrid2::FormShow(Sender);
}

// Deleting works straight on the current row, without saving the type or reloading the grid.
// Adding and modifying go through the save, the row editor and the reload.
void TF_TipoCodBar::B_CampoClick(TComponent* Sender) {
    if (Sender == B_Exclui) {
        if (Q_ConfigBoleto.Active() && !Q_ConfigBoleto.IsEmpty()) F_Config_Boleto->ExcluiRegistro(Q_ConfigBoleto);
        if (MainTable->State() == db::dsBrowse) Altera();
        return;
    }
    // A type being inserted is saved before its layout rows, which carry its ID_TIPO_CODBAR. If
    // the save leaves the table in browse, the next line puts it back in edit; a type that was
    // only being browsed goes straight to edit.
    if (editandoOuInserindo(*MainTable)) Grava();
    if (MainTable->State() == db::dsBrowse) Altera();
    // Taken before the row editor opens, because the reload loses the cursor. When adding, this is
    // the row that was current before: with row 12 selected and row 57 added, the cursor returns
    // to 12. On an empty layout it stays null and no row is sought.
    const Value lembrado = Q_ConfigBoleto.Active() && !Q_ConfigBoleto.IsEmpty()
                               ? Q_ConfigBoleto.FieldByName("SEQUENCIAL_CONFIG_BOLETO")->Value()
                               : Value();
    if (Sender == B_Adiciona) {
        F_Config_Boleto->NovoRegistro(Q_ConfigBoleto);
    } else {
        if (!Q_ConfigBoleto.Active() || Q_ConfigBoleto.IsEmpty()) return;
        F_Config_Boleto->AlteraRegistro(Q_ConfigBoleto);
    }
    try {
        // Running the select again puts a row whose TIPO or ORDEM changed into its right group and
        // place.
        reabreLeiaute();
        if (!Q_ConfigBoleto.IsEmpty()) cxGrid1DBTableView1->DataController().FullExpand();
        if (!lembrado.isNull()) Q_ConfigBoleto.Locate("SEQUENCIAL_CONFIG_BOLETO", lembrado);
    } catch (const std::exception&) {
        // The layout stays as it opened.
    }
}

// Fills a new row: its key from the sequence, its type from the record in the type editor, and an
// order proposed from that type alone.
void TF_TipoCodBar::Q_ConfigBoletoAfterInsert(db::TDataSet* DataSet) {
    const double tipo = MainTable->FieldByName("ID_TIPO_CODBAR")->AsFloat();
    DataSet->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_CONFIG_BOLETO"));
    DataSet->FieldByName("ID_TIPO_CODBAR")->SetAsFloat(tipo);
    // 0 is the "Código Barra" choice of the row editor's radio group.
    DataSet->FieldByName("TIPO")->SetAsFloat(0);
    DataSet->FieldByName("ORDEM")->SetAsFloat(ProximaOrdemConfigBoleto(tipo));
}

// Last check before a row is accepted. Abort raises a silent exception that stops the post, so the
// reason has to be shown first. The name is tested before the slice, so a row wrong in both gets
// one message at a time.
void TF_TipoCodBar::Q_ConfigBoletoBeforePost(db::TDataSet* DataSet) {
    if (!NomeCampoValido(DataSet->FieldByName("NOME_CAMPO")->AsString())) {
        MessageDlg(kNomeCampoInvalido, mtError, mbOK);
        Abort();
    }
    // A slice beyond the code would make every split of this type refuse
    // the code, or read past it.
    const std::string recusa =
        RecusaPosicaoLayout(DataSet->FieldByName("POSICAO")->Value(), DataSet->FieldByName("TAMANHO")->Value(),
                            static_cast<int>(DataSet->FieldByName("TIPO")->AsInteger()));
    // An empty string means accepted; any other text is the reason to show. The copy dialog's
    // checks follow the same convention.
    if (!recusa.empty()) {
        MessageDlg(recusa, mtError, mbOK);
        Abort();
    }
}

// ---- the layout-row editor ----

TF_Config_Boleto::TF_Config_Boleto() : framework::TF_DetailGrid2("TF_Config_Boleto") {
    RegisterClass("TF_Config_Boleto", "TF_DetailGrid2");
    SetCaption("Detalhes Pagamento Eletrônico");
    DBEdit_Ordem = edit(this, "DBEdit_Ordem", "ORDEM");
    DBEdit_Campo = edit(this, "DBEdit_Campo", "NOME_CAMPO");
    SB_Campo = controle<TSpeedButton>(this, "SB_Campo");
    SB_Campo->SetHint("Pesquisa Proprietário");
    DBEdit_Descricao = edit(this, "DBEdit_Descricao", "DESCRICAO");
    DBEdit_Posicao = edit(this, "DBEdit_Posicao", "POSICAO");
    DBEdit_Tamanho = edit(this, "DBEdit_Tamanho", "TAMANHO");
    DBRadioGroup_Tipo = controle<TDBRadioGroup>(this, "DBRadioGroup_Tipo");
    DBRadioGroup_Tipo->SetCaption(" Tipo ");
    DBRadioGroup_Tipo->Items().Add("Código Barra");
    DBRadioGroup_Tipo->Items().Add("Linha Digitável");
    // Values pair with Items by position: "Código Barra" stores 0 and "Linha Digitável" stores 1.
    DBRadioGroup_Tipo->Values().Add("0");
    DBRadioGroup_Tipo->Values().Add("1");
    DBRadioGroup_Tipo->SetDataField("TIPO");
    DBEdit_Campo->OnExit = [this](TComponent* s) { DBEdit_CampoExit(s); };
    SB_Campo->OnClick = [this](TComponent* s) { SB_CampoClick(s); };
    f3Pressiona(*DBEdit_Campo, *SB_Campo);
    // Typing starts at the field name, since a new row already has its order proposed.
    FirstTabField = DBEdit_Campo;
}

void TF_Config_Boleto::FormCreate(TComponent* Sender) { framework::TF_DetailGrid2::FormCreate(Sender); }

// An invalid name only brings a message here and the focus moves on; the query's BeforePost is
// what stops it from being stored. On a new row with a blank description, the name is copied
// there: VALOR gives the description VALOR. A description already typed, or one on an existing
// row, is kept.
void TF_Config_Boleto::DBEdit_CampoExit(TComponent*) {
    const std::string nome = core::Trim(MainTable->FieldByName("NOME_CAMPO")->AsString());
    if (nome.empty()) return;
    if (!NomeCampoValido(nome)) {
        MessageDlg(kNomeCampoInvalido, mtError, mbOK);
        return;
    }
    db::TField* descricao = MainTable->FieldByName("DESCRICAO");
    if (MainTable->State() == db::dsInsert && core::Trim(descricao->AsString()).empty()) descricao->SetAsString(nome);
}

// Offers the column names of TITULO_PAGAR_MODALIDADE, read from Oracle's dictionary. Focus goes to
// the field first, so leaving it later runs DBEdit_CampoExit on the chosen name.
void TF_Config_Boleto::SB_CampoClick(TComponent*) {
    SetActiveControl(DBEdit_Campo);
    const Value escolhido =
        controles::pesquisaGlobal({"SELECT /*PRG# 3496*/ COLUMN_NAME \"Nome do Campo\"", "  FROM ALL_TAB_COLUMNS",
                                   " WHERE OWNER = 'TORVO_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"},
                                  1, false);
    if (escolhido.isNull()) return;
    // A field can't be written in browse state. A row already being edited or inserted is left in
    // its state.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("NOME_CAMPO")->SetValue(escolhido);
}

// ---- the copy dialog ----

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto() : framework::TFilter("TF_Copia_Config_Boleto") {
    RegisterClass("TF_Copia_Config_Boleto", "TFilter");
    SetCaption("Copiar Configuração do Boleto de um Banco para Outro");
    Label_BancoOrigem = controle<TLabel>(this, "Label_BancoOrigem");
    Label_TipoCodBar = controle<TLabel>(this, "Label_TipoCodBar");
    Edit_BancoDestino = controle<TEdit>(this, "Edit_BancoDestino");
    // Only digits pass, plus backspace, without which a typed digit could not be erased.
    SetKeyFilter(
        *Edit_BancoDestino, [](char32_t k) { return (k >= U'0' && k <= U'9') || k == U'\b'; }, 0);
    SB_BancoDestino = controle<TSpeedButton>(this, "SB_BancoDestino");
    SB_BancoDestino->SetHint("Pesquisa Banco");
    Label_NomeDestino = controle<TLabel>(this, "Label_NomeDestino");
    Edit_BancoDestino->OnExit = [this](TComponent* s) { Edit_BancoDestinoExit(s); };
    SB_BancoDestino->OnClick = [this](TComponent* s) { SB_BancoDestinoClick(s); };
    f3Pressiona(*Edit_BancoDestino, *SB_BancoDestino);
}

// Shows the name of the typed bank. Empty text counts as code 0, which clears the label without a
// search; a code that isn't found clears it too.
void TF_Copia_Config_Boleto::Edit_BancoDestinoExit(TComponent*) {
    const std::string texto = core::Trim(Edit_BancoDestino->Text());
    const double codigo = texto.empty() ? 0 : Value(texto).asDouble();
    if (codigo == 0) {
        Label_NomeDestino->SetCaption("");
        return;
    }
    const Value nome = core::BuscaValor("TORVO_FIN.Banco", "Nome", "CODIGO_BANCO", Value(codigo));
    Label_NomeDestino->SetCaption(nome.isNull() ? std::string() : nome.toString());
}

void TF_Copia_Config_Boleto::SB_BancoDestinoClick(TComponent*) {
    const Value escolhido = controles::pesquisaGlobal({"SELECT /*PRG #3564*/ Nome \"Nome\", codigo_banco \"Código\"",
                                                       "  FROM TORVO_FIN.Banco", " WHERE nome like :wordsearch"},
                                                      2, true);
    if (escolhido.isNull()) return;
    // The format "0" writes the code without decimals or separators, so 12.0 becomes "12",
    // matching the digits-only edit.
    Edit_BancoDestino->SetText(platform::FormatFloat("0", escolhido.asDouble()));
    // Setting the text by code doesn't fire OnExit, so the handler is called directly to refresh
    // the name.
    Edit_BancoDestinoExit(Edit_BancoDestino);
}

// A refused destination returns early with the focus back on the edit, and nothing is copied. Once
// the copy has been tried, the base handler runs whether it worked or not, and Copiou tells the
// two outcomes apart. idTipoCodBarOrigem must be set before OK is pressed.
void TF_Copia_Config_Boleto::B_OKClick(TComponent* Sender) {
    const std::string texto = Edit_BancoDestino->Text();
    const std::string recusa = RecusaBancoDestino(texto);
    if (!recusa.empty()) {
        Application().MessageBox(recusa, ".:: Advertência ::.", MB_ICONWARNING);
        SetActiveControl(Edit_BancoDestino);
        return;
    }
    const std::string erro = CopiaTipoCodBar(idTipoCodBarOrigem, Value(core::Trim(texto)).asDouble());
    if (!erro.empty()) Application().MessageBox(erro, ".:: Advertência ::.", MB_ICONWARNING);
    Copiou = erro.empty();
    framework::TFilter::B_OKClick(Sender);
}

}  // namespace banks
