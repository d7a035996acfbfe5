/*
 * Takes a boleto's barcode or typed line on a bank's page, checks it, splits it into columns of
 * the modality row and shows them in a grid whose edits go back to the row. ligaEventosBoleto
 * comes first: it wires the components named in kPaginasBoleto to shared handlers that receive
 * their page's entry. Leaving the code edit or pressing Enter in it can lead to
 * SetarCodBarraBoleto, which has the code split and then calls MontaGridCamposBoleto. The pages
 * share one Q_Grid, filled for the page that paginaBoleto finds from the row's bank. The barcode
 * type also bears on the layout, so its exit rebuilds the grid too.
 */
#include <exception>

#include "banks/Boleto.h"
#include "banks/LayoutBoleto.h"
#include "banks/TiposCodBarBanco.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Application.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

// How a page's barcode-type field behaves: the lookup's error on its exit is
// ignored on the pages of the first family and reaches the user on the
// regional ones; F3 asks for an enabled field (Banco do Brasil), an enabled
// button, a visible button, or is not handled (Sicoob).
enum class FamiliaTipo { BancoDoBrasil, Dbt, Regional, Sicoob };

// Entries are filled by position, so a new field or a changed order here must be matched in every
// row of kPaginasBoleto. The strings are component names, resolved with C<> when the events are
// wired or run; a name must match the form and the type it is asked for.
struct TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoleto {
    int banco;
    bool cnab240;  // bank 237: the page of the "CNAB 240" layout
    const char* codigo;
    const char* layout;
    // Label of the code edit; tipoLayoutClick gives it the caption of the chosen layout.
    const char* rotulo;
    // The supplier bank that must be named before a code (nullptr: none).
    const char* fornecedorPrimeiro;
    const char* tipo;
    const char* rotuloTipo;
    const char* botaoTipo;
    const char* fornecedor;
    const char* grade;
    // The edit inside the field grid; leaving it writes the current grid row back to the modality
    // row.
    const char* valor;
    FamiliaTipo familia;
    bool aparaAntesDoEnter;  // Citibank: Enter tests the text without blanks
};

namespace {

using Pagina = TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoleto;
using F = FamiliaTipo;

const char* const kAdvertencia = ".:: Advertência ::.";
// Shown both when a code is left without the supplier bank its page wants first and when the
// barcode-type field is left without one.
const char* const kInformeBanco = "Informe o banco do fornecedor/pagamento para continuar!";

}  // namespace

// One entry per bank page that takes boleto codes.
static const Pagina kPaginasBoleto[] = {
    {1, false, "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", nullptr, "dbtTipoCodBarBB", "lblTipoCodBarBB",
     "psqTipoCodBarBB", "dbtCodBancoFornBB", "grdCampoBoletoBB", "dbeCampoBoletoBB", F::BancoDoBrasil, false},
    {33, false, "edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander", nullptr, "dbtTipoCodBarSantander",
     "lblTipoCodBarSantander", "psqTipoCodBarSantander", "dbtCodBancoFornSantander", "grdCampoBoletoSantander",
     "dbeCampoBoletoSantander", F::Dbt, false},
    {41, false, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras",
     "edtBanrisulBancoFornecedorTT", "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul",
     "btnBanrisulTipoCodigoBarra", "edtBanrisulBancoFornecedorTT", "grdBanrisulCampoCodBarraTT",
     "edtBanrisulCampoCodBarraTT", F::Regional, false},
    {237, false, "ed_Codigo_Barra", "rg_Linha_Barra", "lb_Linha_Barra", nullptr, "dbtTipoCodBar", "lblTipoCodBar",
     "psqTipoCodBar", "edBanco", "grdCampoBoletoBrd", "dbeCampoBoletoBrd", F::Dbt, false},
    {237, true, "edtCodBarBradesco", "rgTipoLayoutBradesco", "Label230", nullptr, "dbtTipoCodBarBradesco",
     "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "dbtCodBancoFornBradesco", "grdCampoBoletoBradesco", "DBEdit157",
     F::Dbt, false},
    {341, false, "edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", nullptr, "dbtTipoCodBarItau",
     "lblTipoCodBarItau", "psqTipoCodBarItau", "dbtCodBancoFornItau", "grdCampoBoletoItau", "dbeCampoBoletoItau",
     F::Dbt, false},
    {356, false, "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", nullptr, "dbtTipoCodBarReal",
     "lblTipoCodBarReal", "psqTipoCodBarReal", "dbtCodBancoFornReal", "grdCampoBoletoReal", "dbeCampoBoletoReal",
     F::Dbt, false},
    {399, false, "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", nullptr, "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC",
     "psqTipoCodBarHSBC", "DBEdit13", "grdCampoBoletoHSBC", "dbeCampoBoletoHSBC", F::Dbt, false},
    {409, false, "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", nullptr, "dbtTipoCodBarUnb", "lblTipoCodBarUnb",
     "psqTipoCodBarUnb", "dbtCodBancoFornUnb", "grdCampoBoletoUnb", "dbeCampoBoletoUnb", F::Dbt, false},
    {422, false, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "edtSafraBancoFornecedorTT",
     "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra", "edtSafraBancoFornecedorTT",
     "grdSafraCampoCodBarraTT", "edtSafraCampoCodBarraTT", F::Regional, false},
    {637, false, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "edtSofisaBancoFornecedorTT",
     "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "edtSofisaBancoFornecedorTT",
     "grdSofisaCampoCodBarraTT", "edtSofisaCampoCodBarraTT", F::Regional, false},
    {745, false, "edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", nullptr, "dbtTipoCodBarCtb", "lblTipoCodBarCtb",
     "psqTipoCodBarCtb", "dbtCodBancoFornCtb", "grdCampoBoletoCtb", "dbeCampoBoletouCtb", F::Dbt, true},
    {756, false, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "DBEdtCodBancoFornSicoob",
     "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob",
     "grdCampoBoletoSicoob", "DBEdit184", F::Sicoob, false},
};

namespace {

// The modality row's columns as the split and the grid read and write them.
class ColunasDaLinha : public banks::CamposModalidade {
public:
    // Holds a reference to the row, so an instance must not outlive it; the methods here build one
    // on the stack for a single split or rebuild. Its writes go straight into the row's fields.
    explicit ColunasDaLinha(platform::db::TDataSet& linha) : linha_(linha) {}
    bool Nulo(const std::string& n) const override { return linha_.FieldByName(n)->IsNull(); }
    // Tells whether the column is stored as a float, so that the banks code can choose between
    // ComoFlutuante and ComoTexto.
    bool Flutuante(const std::string& n) const override {
        return linha_.FieldByName(n)->DataType() == platform::DataType::Float;
    }
    double ComoFlutuante(const std::string& n) const override { return linha_.FieldByName(n)->AsFloat(); }
    std::string ComoTexto(const std::string& n) const override { return linha_.FieldByName(n)->AsString(); }
    void Limpa(const std::string& n) override { linha_.FieldByName(n)->Clear(); }
    void AtribuiTexto(const std::string& n, const std::string& t) override { linha_.FieldByName(n)->SetAsString(t); }

private:
    platform::db::TDataSet& linha_;
};

// A control on a hidden or disabled page cannot take the focus, and asking it to would raise an
// error in the middle of a handler.
void focaSePuder(TWinControl& c) {
    if (c.CanFocus()) c.SetFocus();
}

}  // namespace

// Finds the page from the current row's bank, or returns nullptr when the table is closed, the
// column is missing or null, or the bank has no entry. Callers must test the result.
const Pagina* TF_Titulo_Pagar_Detalhe_Modalidade::paginaBoleto() const {
    if (!MainTable || !MainTable->Active()) return nullptr;
    db::TField* f = linha().FindField("CODIGO_BANCO_MODALIDADE");
    if (!f || f->IsNull()) return nullptr;
    const double banco = f->AsFloat();
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    // Only bank 237 has two entries, told apart by the layout name: with "CNAB 240" the entry
    // marked false is skipped and edtCodBarBradesco's is returned; with another layout
    // ed_Codigo_Barra's is. Bank 341 matches whatever the layout.
    for (const Pagina& p : kPaginasBoleto)
        if (p.banco == banco && (p.banco != 237 || p.cnab240 == cnab240)) return &p;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventosBoleto() {
    DS_Grid.SetDataSet(&Q_Grid);
    Q_Grid.SetName("Q_Grid");
    // Keeps the grid from adding rows of its own; its rows come from MontaGridCamposBoleto.
    Q_Grid.BeforeInsert = [](db::TDataSet*) { Abort(); };
    // gravaLinhaGrid works on the current grid row, so an edited value has to be stored before the
    // cursor leaves it.
    Q_Grid.BeforeScroll = [this](db::TDataSet*) { SetaValorCampoBoleto(false); };
    Q_Grid.AfterScroll = [this](db::TDataSet*) { SetaValorCampoBoleto(false); };
    for (const Pagina& pg : kPaginasBoleto) {
        // The handlers outlive this loop, so they capture a pointer into the static table, whose
        // entries stay in place for the whole run.
        const Pagina* p = &pg;
        TEdit& codigo = C<TEdit>(p->codigo);
        // What is typed stops at a typed line's length; a code put in by the
        // serial reader is taken whole.
        codigo.SetMaxLength(47);
        // Enter goes straight to the split and does not pass through the checks of
        // codigoBoletoExit; the split can still refuse the code by itself.
        codigo.OnExit = [this, p](TComponent*) { codigoBoletoExit(*p); };
        codigo.OnKeyDown = [this, p](TComponent*, std::uint16_t& key, TShiftState) {
            if (key == 13) codigoBoletoEnter(*p);
        };
        // "Código de Barra" is the layout a page starts with.
        C<TRadioGroup>(p->layout).SetItemIndex(0);
        C<TRadioGroup>(p->layout).OnClick = [this, p](TComponent*) { tipoLayoutClick(*p); };
        C<TSpeedButton>(p->botaoTipo).SetHint("Pesquisa Banco");
        C<TSpeedButton>(p->botaoTipo).OnClick = [this, p](TComponent*) { tipoCodBarClick(*p); };
        TDBEdit& tipo = C<TDBEdit>(p->tipo);
        tipo.OnExit = [this, p](TComponent*) { tipoCodBarExit(*p); };
        if (p->familia != F::Sicoob)
            tipo.OnKeyDown = [this, p](TComponent*, std::uint16_t& key, TShiftState) {
                // 114 is the F3 key. The click is sent through the button, so key and mouse share
                // tipoCodBarClick.
                if (key != 114) return;
                TSpeedButton& botao = C<TSpeedButton>(p->botaoTipo);
                const bool pode = p->familia == F::BancoDoBrasil ? C<TDBEdit>(p->tipo).Enabled()
                                  : p->familia == F::Dbt         ? botao.Enabled()
                                                                 : botao.Visible();
                if (pode) botao.Click();
            };
        // The field grid of the page: five fields in sight, each a caption
        // right-aligned in navy over its value.
        TDBCtrlGrid& grade = C<TDBCtrlGrid>(p->grade);
        grade.SetRowCount(5);
        grade.SetDataSource(&DS_Grid);
        // Only data-bound children are pointed at the shared source; plain captions and panels are
        // passed over by the cast.
        for (int i = 0; i < grade.ControlCount(); ++i)
            if (auto* d = dynamic_cast<TDataBound*>(grade.Controls(i))) d->SetDataSource(&DS_Grid);
        C<TDBEdit>(p->valor).OnExit = [this](TComponent*) { SetaValorCampoBoleto(false); };
    }
    // The edit's name is copied into the capture under a new name because a structured binding
    // could not be captured directly before C++20. It points to a string literal, so it stays
    // valid after the loop.
    for (const auto& [botao, caixa] : {std::pair{"btnApagaCodBarBB", "edtCodBarBB"},
                                       {"btnBanrisulCodBarraLimpa", "edtBanrisulCodBarraTT"},
                                       {"btnSafraCodBarraLimpa", "edtSafraCodBarraTT"},
                                       {"btnSofisaCodBarraLimpa", "edtSofisaCodBarraTT"}})
        C<TSpeedButton>(botao).OnClick = [this, c = caixa](TComponent*) {
            TEdit& e = C<TEdit>(c);
            e.SetText("");
            focaSePuder(e);
        };
}

// ---- the code edits ----

void TF_Titulo_Pagar_Detalhe_Modalidade::codigoBoletoExit(const Pagina& p) {
    // Runs the checks in order: supplier bank first where the page wants one, then the code
    // itself. Either failure shows a message, returns the focus and aborts, so nothing below it
    // runs. An empty code passes the first check, which lets the user leave the edit without
    // naming a bank.
    TEdit& codigo = C<TEdit>(p.codigo);
    if (p.fornecedorPrimeiro && core::Trim(C<TDBEdit>(p.fornecedorPrimeiro).Text()).empty() &&
        !core::Trim(codigo.Text()).empty()) {
        Application().MessageBox(kInformeBanco, kAdvertencia, MB_ICONWARNING | MB_OK);
        focaSePuder(C<TDBEdit>(p.fornecedorPrimeiro));
        Abort();
    }
    // A group with nothing selected has index -1 and counts as layout 0, like the first item.
    const auto layout = static_cast<banks::TipoLayout>(C<TRadioGroup>(p.layout).ItemIndex() == 1 ? 1 : 0);
    const bool validada = banks::ModalidadeValidadaNaPagina(p.banco, leiaute_pagfor, texto("MODALIDADE_PAGAMENTO"));
    const std::string recusa = banks::RecusaCodigoBoleto(codigo.Text(), layout, validada);
    if (!recusa.empty()) {
        // What an earlier code left in the row goes with the refused one, so
        // the row cannot be saved with pieces of a code the screen refused.
        if (emEdicao()) {
            limpa({"FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "CAMPO_LIVRE"});
            // Santander's page also stores the whole barcode, written further down, so a refused
            // code has to clear that column as well.
            if (p.banco == 33) limpa({"CODIGO_BARRA_BOLETO"});
            // The grid still holds the old pieces, and SetaValorCampoBoleto would write them back
            // into the cleared columns on the next scroll.
            MontaGridCamposBoleto();
        }
        MessageDlg(recusa, mtError, mbOK);
        focaSePuder(codigo);
        Abort();
    }
    if (p.banco == 33 && validada && !codigo.Text().empty())
        poe("CODIGO_BARRA_BOLETO",
            Value(layout == banks::TipoLayout::CodigoBarra ? codigo.Text()
                                                           : banks::LinhaDigitavelParaCodBarra(codigo.Text())));
    // A typed line is split on leaving the edit; a barcode only by Enter.
    if (layout == banks::TipoLayout::LinhaDigitavel) codigoBoletoEnter(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::codigoBoletoEnter(const Pagina& p) {
    // The blanks are dropped only for this test; SetarCodBarraBoleto reads the edit again and
    // works on its text as it stands.
    std::string codigo = C<TEdit>(p.codigo).Text();
    if (p.aparaAntesDoEnter) codigo = core::Trim(codigo);
    if (banks::CodigoPodeSerDividido(codigo)) SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoLayoutClick(const Pagina& p) {
    TRadioGroup& layout = C<TRadioGroup>(p.layout);
    // An index of -1 or one past the items leaves the label's caption alone.
    const int i = layout.ItemIndex();
    if (i >= 0 && i < layout.Items().Count()) C<TLabel>(p.rotulo).SetCaption(layout.Items()[i]);
    // The Pagfor page looks its supplier bank and barcode type up again,
    // which ends by rebuilding the grid.
    if (p.banco == 237 && !p.cnab240 && !valor("CODIGO_BANCO_FORNECEDOR").isNull())
        CampoBancoFornecedorExit("edBanco");
    else
        MontaGridCamposBoleto();
}

// ---- the split and the field grid ----

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    // Works on the page of the row's bank, found anew here, and not on the page whose event fired.
    const Pagina* p = paginaBoleto();
    if (!p) return;
    const std::string codigo = C<TEdit>(p->codigo).Text();
    if (!banks::CodigoPodeSerDividido(codigo)) return;
    // Whatever happens, the grid shows the row as it is now.
    try {
        const Value tipo = valor("ID_TIPO_CODBAR");
        // A missing barcode type is passed as 0, and the layout is then read from that and the
        // radio group's choice together.
        const auto layout =
            banks::LeLayoutBoleto(tipo.isNull() ? 0 : tipo.asDouble(), C<TRadioGroup>(p->layout).ItemIndex());
        ColunasDaLinha colunas(linha());
        // The split writes its pieces into the row through colunas and returns a text when it
        // refuses the code, empty when it accepts it.
        const std::string recusa = banks::DivideCodigoBoleto(codigo, layout, colunas);
        if (!recusa.empty()) {
            MessageDlg(recusa, mtError, mbOK);
            Abort();
        }
    } catch (...) {
        MontaGridCamposBoleto();
        throw;
    }
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
    const Pagina* p = paginaBoleto();
    // Without a barcode type there is no layout to show, and the grid is left untouched.
    if (!p || texto("ID_TIPO_CODBAR").empty()) return;
    const auto layout =
        banks::LeLayoutBoleto(valor("ID_TIPO_CODBAR").asDouble(), C<TRadioGroup>(p->layout).ItemIndex());
    // With Q_Grid closed, SetaValorCampoBoleto returns at once, so no old grid value can reach the
    // row while the new rows are being built from it.
    Q_Grid.Close();
    ColunasDaLinha colunas(linha());
    const auto linhas = banks::MontaLinhasGridBoleto(layout, colunas);
    Q_Grid.Clear();
    // Q_Grid stays closed here, which also makes later calls to SetaValorCampoBoleto do nothing.
    if (linhas.empty()) return;
    // NOME_CAMPO is the way back to the row: a grid row naming CAMPO_LIVRE has its VALOR_CAMPO
    // stored in that column by gravaLinhaGrid.
    for (const banks::LinhaGridBoleto& l : linhas)
        Q_Grid.InsertRow({{"DESCRICAO_CAMPO", Value(l.DESCRICAO_CAMPO)},
                          {"VALOR_CAMPO", Value(l.VALOR_CAMPO)},
                          {"NOME_CAMPO", Value(l.NOME_CAMPO)}});
    Q_Grid.Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto() { SetaValorCampoBoleto(true); }

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool TodosCampos) {
    // Outside edit state nothing is written, so merely browsing the grid cannot change the row.
    if (!emEdicao() || !Q_Grid.Active() || Q_Grid.IsEmpty()) return;
    // The one-row form does not move the cursor, so the scroll handlers can call it without
    // causing further scrolls.
    if (!TodosCampos) return gravaLinhaGrid();
    for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) gravaLinhaGrid();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::gravaLinhaGrid() {
    const std::string coluna = Q_Grid.FieldByName("NOME_CAMPO")->AsString();
    // A grid row without a column name is for display and has nowhere to be stored.
    if (coluna.empty()) return;
    const std::string v = Q_Grid.FieldByName("VALOR_CAMPO")->AsString();
    db::TField* campo = linha().FieldByName(coluna);
    // The grid shows an empty column as one blank: it stays empty, rather
    // than becoming a blank text or a number that does not parse.
    if (core::Trim(v).empty()) {
        // A column that is already null is not touched.
        if (!campo->IsNull()) campo->Clear();
        return;
    }
    campo->SetAsString(v);
}

// ---- the barcode types ----

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoCodBarClick(const Pagina& p) {
    // Banco do Brasil asks for the supplier bank without a word; going there
    // straight from the button keeps the type field's own warning away.
    if (p.familia == F::BancoDoBrasil && texto("CODIGO_BANCO_FORNECEDOR").empty()) {
        focaSePuder(C<TDBEdit>(p.fornecedor));
        Abort();
    }
    focaSePuder(C<TDBEdit>(p.tipo));
    framework::TF_PesquisaGlobal& pesquisa = *framework::F_PesquisaGlobal;
    pesquisa.Query.Close();
    pesquisa.Query.SQL().Clear();
    pesquisa.Query.SQL().Add(
        "SELECT /*PRG #6018 */ DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM TORVO_FIN.TIPO_CODBAR"
        " WHERE CODIGO_BANCO = :codigo_banco AND DESCRICAO LIKE :wordsearch");
    // Without a supplier bank nothing is offered: the bank has no value to match.
    pesquisa.Query.ParamByName("codigo_banco").SetValue(valor("CODIGO_BANCO_FORNECEDOR"));
    // The result is the second selected column, the type's code; the description comes first for
    // the search. Reordering the SELECT means changing this number.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const Value escolhido = pesquisa.Open();
    if (escolhido.isNull()) return;
    // The user may open the search while only viewing, and a field can be set only in edit state.
    if (!emEdicao()) MainTable->Edit();
    poe("ID_TIPO_CODBAR", Value(escolhido.asDouble()));
    // Setting the column from code does not fire the field's exit, so it is called here to refresh
    // the label and the grid.
    tipoCodBarExit(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoCodBarExit(const Pagina& p) {
    // An empty supplier bank stops the exit here, before the label or the grid changes.
    // CampoBancoFornecedorExit also reaches this point on the boleto pages.
    if (texto("CODIGO_BANCO_FORNECEDOR").empty()) {
        Application().MessageBox(kInformeBanco, kAdvertencia, MB_ICONWARNING | MB_OK);
        focaSePuder(C<TDBEdit>(p.fornecedor));
        Abort();
    }
    // Type and bank must both match, so a type that belongs to another bank gives an empty
    // description.
    auto descricao = [this] {
        db::TQuery q;
        q.SetDatabaseName(core::kDatabaseName);
        q.SQL().Add(
            "SELECT descricao FROM TORVO_FIN.TIPO_CODBAR WHERE Id_Tipo_CodBar = :tipo AND Codigo_Banco = :banco");
        q.ParamByName("tipo").SetValue(valor("ID_TIPO_CODBAR"));
        q.ParamByName("banco").SetValue(valor("CODIGO_BANCO_FORNECEDOR"));
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields()[0]->AsString();
    };
    TLabel& rotulo = C<TLabel>(p.rotuloTipo);
    if (p.familia == F::BancoDoBrasil || p.familia == F::Dbt) {
        // If the look-up fails, the label keeps its earlier caption and the grid is still rebuilt.
        // In the other branch the error leaves the method before the rebuild.
        try {
            rotulo.SetCaption(descricao());
        } catch (const std::exception&) {}
    } else {
        rotulo.SetCaption(descricao());
    }
    MontaGridCamposBoleto();
}

// Runs the type exit for a field known only by name; a name that is no page's type field is
// ignored.
void TF_Titulo_Pagar_Detalhe_Modalidade::CampoTipoCodBarExit(const std::string& campo) {
    for (const Pagina& p : kPaginasBoleto)
        if (campo == p.tipo) return tipoCodBarExit(p);
}

}  // namespace payables
