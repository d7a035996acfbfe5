/*
 * Edits one occurrence of a title, with the occurrence type steering the rest. The constructor
 * creates the controls and names their fields, and LigaAsOcorrencias must then give them a data
 * source before they show a row. A type typed or picked in the search ends in DBEdit1Exit, which
 * reads the type's rules and sets up the complement edit from them. The complement's text flows
 * into the row as it changes and is checked when the edit is left. Refusals travel as EAbort,
 * after the focus is put back.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/ControlesTela.h"
#include "payables/OcorrenciaTituloPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Ocorrencia", "TF_DetailGrid2");
    SetCaption("Detalhes Ocorrências");
    Label1 = poe<TLabel>(this, this, "Label1", "Data");
    DBDateEdit1 = poe<TDBDateEdit>(this, this, "DBDateEdit1");
    DBDateEdit1->SetDataField("DATA");
    Label2 = poe<TLabel>(this, this, "Label2", "Ocorrência");
    DBEdit1 = poe<TDBEdit>(this, this, "DBEdit1");
    DBEdit1->SetDataField("ID_OCORRENCIA_PAGAR");
    b_ocorrencia = poe<TSpeedButton>(this, this, "b_ocorrencia");
    DBText1 = poe<TDBText>(this, this, "DBText1");
    DBText1->SetDataField("DESCRICAO_OCORRENCIA");
    Label3 = poe<TLabel>(this, this, "Label3", "Complemento");
    AdrockMaskEdit1 = poe<TMaskEdit>(this, this, "AdrockMaskEdit1");
    Label4 = poe<TLabel>(this, this, "Label4", "Observação");
    DBMemo1 = poe<TDBMemo>(this, this, "DBMemo1");
    DBMemo1->SetDataField("OBSERVACAO");
    DBMemo1->SetMaxLength(1024);
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBDateEdit1, DBEdit1, AdrockMaskEdit1, DBMemo1})
        c->SetTabStop(true);

    b_ocorrencia->OnClick = [this](TComponent* s) { b_ocorrenciaClick(s); };
    DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    AdrockMaskEdit1->OnChange = [this](TComponent* s) { AdrockMaskEdit1Change(s); };
    AdrockMaskEdit1->OnExit = [this](TComponent* s) { AdrockMaskEdit1Exit(s); };
}

// Clears the global pointer only if it refers to this instance, so destroying another dialog does
// not lose the current one.
TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::LigaAsOcorrencias(platform::db::TDataSource& Fonte) {
    for (TDataBound* d : std::initializer_list<TDataBound*>{DBDateEdit1, DBEdit1, DBText1, DBMemo1})
        d->SetDataSource(&Fonte);
}

// Also false without a MainTable, so the handlers that return on it never touch a missing dataset.
bool TF_Titulo_Pagar_Detalhe_Ocorrencia::emEdicao() const {
    return MainTable && (MainTable->State() == platform::db::dsInsert || MainTable->State() == platform::db::dsEdit);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FocaOcorrencia() {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TComponent* Sender) {
    FirstTabField = DBDateEdit1;
    framework::TF_DetailGrid2::FormShow(Sender);
    // The row's date is the server's (set when the row was inserted); it is
    // shown, never typed.
    DBDateEdit1->SetEnabled(false);
    // Mask and text left by the row shown before are dropped; the type's exit sets them again.
    AdrockMaskEdit1->SetEditMask("");
    AdrockMaskEdit1->SetText("");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TComponent* Sender) {
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT /*PRG #4044*/ descricao \"Descrição\", id_ocorrencia_pagar \"Código\"");
    p.Query.SQL().Add("  FROM torvo_fin.ocorrencia_pagar");
    p.Query.SQL().Add(" WHERE descricao like :wordsearch");
    // The list offers only the types the user may use, but a code can also be typed directly,
    // which is why DBEdit1Exit tests the permission again.
    p.Query.SQL().Add("   AND TORVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(id_ocorrencia_pagar) = 1");
    p.ResultField = 2;
    p.WordSearch = true;
    const Value codigo = p.Open();
    if (codigo.isNull() || codigo.toString().empty()) return;
    // The search can be used on a row that is only being browsed, so editing starts here, and only
    // after a type was really chosen.
    if (!emEdicao()) MainTable->Edit();
    MainTable->FieldByName("ID_OCORRENCIA_PAGAR")->SetValue(codigo);
    DBEdit1Exit(Sender);
}

// Applies the type to the row: permission first, then the complement's mask, state and text, and
// last the description. A refused type throws before any of the later steps.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TComponent*) {
    if (!emEdicao()) return;
    platform::db::TDataSet& linha = *MainTable;
    const auto tipo = LeTipoOcorrencia(linha.FieldByName("ID_OCORRENCIA_PAGAR")->Value());
    if (tipo) {
        linha.FieldByName("COMPLEMENTO")->SetEditMask("");
        if (tipo->permissao == 0) {
            try {
                RecusaTipoOcorrencia(tipo->descricao);
            } catch (const EAbort&) {
                // The user is put back on the type edit, and the exception goes on so that
                // whatever led to this exit stops too.
                FocaOcorrencia();
                throw;
            }
        }
        // The numbers of the title the detail shows.
        const platform::db::TDataSet* titulo = F_Titulo_Pagar_Detalhe ? F_Titulo_Pagar_Detalhe->MainTable : nullptr;
        // Gives an empty text when there is no title detail or its table is closed, so the rule
        // can be applied without a title.
        auto numero = [titulo](const char* f) {
            return titulo && titulo->Active() ? titulo->FieldByName(f)->AsString() : std::string();
        };
        const EstadoComplemento e = RegraComplemento(*tipo, numero("NUMERO_TITULO"), numero("NUMERO_TITULO_BANCO"));
        // Only the kinds that set or clear the mask touch it.
        if (tipo->tipoComplemento == "D" || tipo->tipoComplemento == "C") AdrockMaskEdit1->SetEditMask(e.mascara);
        AdrockMaskEdit1->SetEnabled(e.habilitado);
        AdrockMaskEdit1->SetColor(e.cor);
        // An absent text or complement means "leave as is", not "clear". The row's complement is
        // written after the edit's text because a text change copies itself to COMPLEMENTO and
        // would otherwise have the last word.
        if (e.textoEdit) AdrockMaskEdit1->SetText(*e.textoEdit);
        if (e.complemento) linha.FieldByName("COMPLEMENTO")->SetAsString(*e.complemento);
    }
    // An unknown code empties the description and leaves the complement edit untouched.
    linha.FieldByName("DESCRICAO_OCORRENCIA")->SetAsString(tipo ? tipo->descricao : std::string());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(TComponent*, std::uint16_t& Key, TShiftState) {
    // Function key codes are consecutive, so this is F3. With the button disabled the key passes
    // on; otherwise zeroing it marks it as used.
    if (Key != VK_F1 + 2 || !b_ocorrencia->Enabled()) return;
    Key = 0;
    b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TComponent*) {
    // Text set while the row is only browsed, as when the dialog opens, must not be written to it.
    if (!emEdicao()) return;
    MainTable->FieldByName("COMPLEMENTO")->SetAsString(AdrockMaskEdit1->Text());
}

// A rebate is a number: letters are refused here, before the title's save
// adds the complements up.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Exit(TComponent*) {
    if (!emEdicao()) return;
    const auto tipo = LeTipoOcorrencia(MainTable->FieldByName("ID_OCORRENCIA_PAGAR")->Value());
    if (!tipo) return;
    try {
        // The edit's own text is checked, not the row's field. A refusal brings the focus back and
        // passes the exception on; a code without a type is not checked.
        VerificaComplementoNumerico(*tipo, Value(AdrockMaskEdit1->Text()));
    } catch (const EAbort&) {
        if (AdrockMaskEdit1->CanFocus()) AdrockMaskEdit1->SetFocus();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TComponent* Sender) {
    // Moving the focus first lets the control being left finish its exit on the old row, before
    // the base class starts a new one.
    FocaOcorrencia();
    framework::TF_DetailGrid2::B_NovoClick(Sender);
}

}  // namespace payables
