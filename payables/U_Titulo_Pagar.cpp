/*
 * Runs the list of payable titles: the search controls become query parameters, one SQL text is
 * opened with its CRITERIO blocks switched on or off, and the rows feed the grid, the detail
 * dialog, the listing and the cheque request. FormCreate has to save the designed SQL in
 * sql_titulo_pagar before the first open. Each open then passes through Q_TituloPagarBeforeOpen,
 * which rebuilds the filter from that text, the parameters and the search controls, so a caller
 * sets parameters and opens. The commands work on the current row of Q_TituloPagar, which the
 * detail dialog shares.
 */
#include "payables/U_Titulo_Pagar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_DetailGridBase.h"
#include "framework/U_Preview.h"
#include "payables/SqlTituloPagar.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/base/ConversionMessages.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/base/Value.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;
namespace rpt = platform::report;

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// Pads to two digits, 7 giving "07", the form in which the SQL names its numbered CRITERIO blocks.
std::string doisDigitos(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// The search value as the case choice and the operator make it.
std::string textoDaPesquisa(const std::string& digitado, bool maiusculas, bool minusculas,
                            const std::string& operador) {
    // Only the upper and lower case choices trim; otherwise typed spaces stay part of the value.
    // The wildcards go on last: "abc" in upper case gives "%ABC%" for "Contendo" and "ABC%" for
    // "Iniciado", while an operator outside the three leaves the value bare.
    std::string v = digitado;
    if (maiusculas)
        v = platform::utf8::upperLatin(core::Trim(v));
    else if (minusculas)
        v = platform::utf8::lowerLatin(core::Trim(v));
    if (operador == "Contendo") return "%" + v + "%";
    if (operador == "Iniciado") return v + "%";
    if (operador == "Finalizado") return "%" + v;
    return v;
}

// The platform's conversion errors for a search value that is no number or date.
double numeroDaPesquisa(const std::string& texto) {
    // Points are dropped as thousands separators and the comma becomes the decimal point, so
    // "1.234,56" is parsed as 1234.56. The error message quotes the text as it came in, before
    // this rewriting.
    std::string t = core::Trim(texto);
    std::string c;
    for (char ch : t)
        if (ch != '.') c += ch == ',' ? '.' : ch;
    const auto v = platform::parseFloat(c);
    if (!v) throw std::runtime_error(platform::notANumberMessage(texto));
    return *v;
}

// The search works on whole days: a text that parses with a time of day is refused like one that
// is no date, since 45000.5 differs from its floor, 45000.
DateTime dataDaPesquisa(const std::string& texto) {
    auto d = DateTime::parse(core::Trim(texto));
    if (!d || d->days() != std::floor(d->days())) throw std::runtime_error(platform::notADateMessage(texto));
    return *d;
}

const char* kBlocosDeStatus[] = {"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-F"};

}  // namespace

// Nothing is opened here. The queries are only described, and the first search waits for FormShow,
// when the dialogs and the saved SQL exist.
TF_Titulo_Pagar::TF_Titulo_Pagar() : framework::TF_EntryGrid2("TF_Titulo_Pagar") {
    RegisterClass("TF_Titulo_Pagar", "TF_EntryGrid2");
    SetCaption("Título a Pagar");
    montaConsulta();
    montaTela();
    montaGrade();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    Q_TituloPagar.Close();
    // Cleared only while it points at this form, so destroying one instance does not cut off
    // another that has taken its place.
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::montaConsulta() {
    Q_TituloPagar.SetName("Q_TituloPagar");
    Q_TituloPagar.SetDatabaseName("Data_Base");
    for (const std::string& linha : SqlTituloPagar()) Q_TituloPagar.SQL().Add(linha);
    MontaAtualizacaoTituloPagar(UpdateTituloPagar);
    Q_TituloPagar.SetUpdateObject(&UpdateTituloPagar);
    // With cached updates a posted row stays in memory until the updates are applied, and then
    // goes out through the statements held by UpdateTituloPagar.
    Q_TituloPagar.SetCachedUpdates(true);
    // Every parameter starts as an empty text, so that a caller sets only
    // the ones it needs.
    for (int i = 0; i < Q_TituloPagar.ParamCount(); ++i) Q_TituloPagar.Params()[i].SetAsString("");
    // The numeric parameters get 0 after the blanket empty text, because BeforeOpen compares them
    // as numbers and 0 is what leaves the company, key and PagFor filters off.
    Q_TituloPagar.ParamByName("EMPRESA").SetAsInteger(0);
    Q_TituloPagar.ParamByName("CHAVE").SetAsInteger(0);
    Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetAsInteger(0);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(p).SetAsString("N");
    DS_TituloPagar.SetDataSet(&Q_TituloPagar);
    Q_TituloPagar.BeforeOpen = [this](db::TDataSet* d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar.AfterOpen = [this](db::TDataSet* d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar.AfterInsert = [this](db::TDataSet* d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar.AfterEdit = [this](db::TDataSet* d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar.BeforePost = [this](db::TDataSet* d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar.AfterPost = [this](db::TDataSet* d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar.BeforeDelete = [this](db::TDataSet* d) { Q_TituloPagarBeforeDelete(d); };

    Q_BloqueiaAlteracaoTitulo.SetName("Q_BloqueiaAlteracaoTitulo");
    Q_BloqueiaAlteracaoTitulo.SetDatabaseName("Data_Base");
    // NVL turns an unset permission into 0. A company without a row in PARAMETROS returns no row
    // at all, which B_AlteraClick tests separately.
    Q_BloqueiaAlteracaoTitulo.SQL().Add(
        "SELECT NVL(ALTERA_TITULO_PAGAR, 0) ALTERA_TITULO_PAGAR FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA");

    Q_Empresa.SetName("Q_Empresa");
    Q_Empresa.SetDatabaseName("Data_Base");
    Q_Empresa.SQL().Add("SELECT CODIGO, EMPRESA FROM (");
    Q_Empresa.SQL().Add(
        "SELECT CODIGO_EMPRESA CODIGO, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL EMPRESA");
    Q_Empresa.SQL().Add("  FROM TORVO_FIS.EMPRESA WHERE TORVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    // Code 0 is the added "<Todas>" choice. Sent as EMPRESA it keeps BeforeOpen from switching on
    // CRITERIO-E, so no single company is picked.
    Q_Empresa.SQL().Add("UNION SELECT 0 CODIGO, '<Todas>' EMPRESA FROM DUAL) ORDER BY EMPRESA");
    DS_Empresa.SetDataSet(&Q_Empresa);
}

void TF_Titulo_Pagar::montaTela() {
    auto caixa = [this](const char* nome, const char* texto) {
        auto* c = Create<TCheckBox>(this, nome);
        c->SetParent(this);
        c->SetCaption(texto);
        return c;
    };
    Combo_Empresa = Create<TDBLookupComboBox>(this, "Combo_Empresa");
    Combo_Empresa->SetParent(this);
    Combo_Empresa->SetListSource(&DS_Empresa);
    Combo_Empresa->SetKeyField("CODIGO");
    Combo_Empresa->SetListField("EMPRESA");
    Combo_Empresa->OnClick = [this](TComponent* s) { Combo_EmpresaCloseUp(s); };
    CheckBox1 = caixa("CheckBox1", "Abertos");
    CheckBox2 = caixa("CheckBox2", "Liquidados");
    CheckBox3 = caixa("CheckBox3", "Vencidos");
    CheckBox4 = caixa("CheckBox4", "PagFor");
    CheckBox1->SetChecked(true);
    CheckBox4->OnClick = [this](TComponent* s) { CheckBox4Click(s); };
    CheckBox2->OnClick = [this](TComponent* s) { CheckBox2Click(s); };
    ComboBox1 = Create<TComboBox>(this, "ComboBox1");
    ComboBox1->SetParent(this);
    ComboBox1->SetStyle(csDropDownList);
    // An item's position serves as the field's index in CamposPesquisa, in OperadoresDoCampo and
    // in the number of its CRITERIO block, so the items must keep this order and stay unsorted.
    for (const CampoPesquisa& c : CamposPesquisa()) ComboBox1->Items().Add(c.Caption);
    ComboBox1->OnChange = [this](TComponent* s) { ComboBox1Change(s); };
    ComboBox2 = Create<TComboBox>(this, "ComboBox2");
    ComboBox2->SetParent(this);
    ComboBox2->SetStyle(csDropDownList);
    Word_Search = Create<TEdit>(this, "Word_Search");
    Word_Search->SetParent(this);
    Word_Search->SetTabStop(true);
    RB_Maiusculas = Create<TRadioButton>(this, "RB_Maiusculas");
    RB_Minusculas = Create<TRadioButton>(this, "RB_Minusculas");
    RB_Identico = Create<TRadioButton>(this, "RB_Identico");
    RB_Maiusculas->SetCaption("&Maiúsculas");
    RB_Minusculas->SetCaption("Mi&núsculas");
    RB_Identico->SetCaption("&Idêntico");
    for (TRadioButton* r : {RB_Maiusculas, RB_Minusculas, RB_Identico}) r->SetParent(this);
    RB_Maiusculas->SetChecked(true);
    B_Pesquisa = Create<TSpeedButton>(this, "B_Pesquisa");
    B_Pesquisa->SetParent(this);
    B_Pesquisa->SetCaption("&Pesquisa");
    B_Pesquisa->OnClick = [this](TComponent* s) { B_PesquisaClick(s); };
    B_Recibo = framework::AddToolButton(*this, *ToolBar1, "B_Recibo", "&Recibo");
    B_SolicitacaoCheque = framework::AddToolButton(*this, *ToolBar1, "B_SolicitacaoCheque", "Solicitação de C&heque");
    B_SolicitacaoCheque->SetVisible(false);
    B_SolicitacaoCheque->OnClick = [this](TComponent* s) { B_SolicitacaoChequeClick(s); };
    B_Recibo->OnClick = [this](TComponent* s) { B_ReciboClick(s); };
    B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    B_Print->SetEnabled(true);
    OnKeyDown = [this](TComponent* s, std::uint16_t& key, TShiftState) {
        // Function key codes follow one another from VK_F1, so adding 8 gives F9. Zeroing the key
        // marks it as handled.
        if (key == VK_F1 + 8) {  // F9
            key = 0;
            B_PesquisaClick(s);
        }
    };
}

void TF_Titulo_Pagar::montaGrade() {
    DBGrid1 = Create<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetDataSource(&DS_TituloPagar);
    // MultiSelect is what lets the cheque request gather several titles. The grid itself takes no
    // typing; a double click leads to the detail dialog instead.
    DBGrid1->MultiSelect = true;
    DBGrid1->ReadOnlyGrid = true;
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número"},
        {"CODIGO_FORNECEDOR", "Fornecedor"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"CIFRA", "Moeda"},
        {"VALOR", "Valor"},
        {"SITUACAO", "Situação"},
        {"RETORNO", "PagFor"},
        {"VALOR_ATUALIZADO", "Valor Atualizado"},
        {"VALOR_PAGO", "Valor Pago"},
        {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
        {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
        {"DATA_BAIXA", "Liquidação"},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
        {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
        {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
        {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
        {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
        {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
        {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
        {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"},
    };
    for (const auto& [campo, titulo] : colunas) {
        TColumn* c = DBGrid1->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
        if (std::string(campo) == "RETORNO") {
            c->Alignment = taCenter;
            c->Title.Alignment = taCenter;
        }
    }
    DBGrid1->OnDrawColumnCell = [this](TCustomDBGrid* g, TGridCellCanvas& cv, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(g, cv, col, c, st);
    };
    DBGrid1->OnDblClick = [this](TComponent* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    DBGrid1->OnMouseUp = [this](TComponent* s) { DBGrid1MouseUp(s); };
    MainTable = &Q_TituloPagar;
    Grid = DBGrid1;
}

void TF_Titulo_Pagar::FormCreate(TComponent* Sender) {
    framework::TF_EntryGrid2::FormCreate(Sender);
    // Both dialogs are owned by this form and reached through their globals, which globais_ puts
    // back in FormDestroy.
    globais_.Aponta(F_Titulo_Pagar_Detalhe, Create<TF_Titulo_Pagar_Detalhe>(this, "F_Titulo_Pagar_Detalhe"));
    globais_.Aponta(F_Titulo_Pagar_DataPagamento,
                    Create<TF_Titulo_Pagar_DataPagamento>(this, "F_Titulo_Pagar_DataPagamento"));
    MainTable = &Q_TituloPagar;
    // The detail dialog works on the list's own dataset, not on a copy, so what it posts runs the
    // handlers attached in montaConsulta and shows in the grid.
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->LigaAoTitulo(DS_TituloPagar);
    v_origem = "O";
    vCapitalGiro = false;
    // Taken while the text is still as designed. B_PesquisaClick starts from it and BeforeOpen
    // restores blocks from it, so nothing may alter the SQL before this line.
    sql_titulo_pagar = Q_TituloPagar.SQL().Text();
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(core::EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo.Open();
}

void TF_Titulo_Pagar::FormShow(TComponent* Sender) {
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->SetKeyValue(Value(0));
    // The operator list is filled by a direct call, not left to the change event, and before the
    // search below: aplicaPesquisa rejects an operator that is not in the field's list.
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->SetVisible(core::LeConfiguracao("Recibo_Titulo_Pagar").asInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    v_origem = "T";
    framework::TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormDestroy(TComponent* Sender) {
    framework::TF_EntryGrid2::FormDestroy(Sender);
    // Comes last so that anything the base class runs while closing still finds the dialogs
    // through their globals.
    globais_.Restaura();
}

void TF_Titulo_Pagar::FormKeyPress(TComponent* Sender, char32_t& Key) {
    // Enter in the grid walks along the columns and does not reach the base class. The remainder
    // wraps the walk: with the 25 columns of montaGrade, index 24 goes to 25 % 25 = 0. Testing n
    // first avoids a division by zero in a grid without columns.
    if (Key == U'\r' && ActiveControl() == DBGrid1) {
        Key = 0;
        const int n = DBGrid1->ColumnCount();
        if (n > 0) DBGrid1->SetSelectedIndex((DBGrid1->SelectedIndex() + 1) % n);
        return;
    }
    framework::TF_EntryGrid2::FormKeyPress(Sender, Key);
}

// ---- search ----

void TF_Titulo_Pagar::ComboBox1Change(TComponent*) {
    // Refilling drops the operator chosen before, which the new field may not offer. The first one
    // is selected so that the search has a valid operator at once.
    ComboBox2->Items().Clear();
    for (const std::string& o : OperadoresDoCampo(ComboBox1->ItemIndex())) ComboBox2->Items().Add(o);
    ComboBox2->SetItemIndex(0);
}

// Shared by the search and the company combo. RETORNO_PAGFOR is not set here: the search sets it
// itself, and a change of company keeps the value of the last search. CHAVE returns to 0, because
// a key left by an earlier open would make BeforeOpen ignore the status boxes.
void TF_Titulo_Pagar::parametrosDasCaixas() {
    const Value empresa = Combo_Empresa->KeyValue();
    Q_TituloPagar.ParamByName("EMPRESA").SetAsInteger(empresa.isNull() ? 0 : empresa.asInt());
    Q_TituloPagar.ParamByName("USUARIO").SetAsString(core::UsuarioBancoDados());
    Q_TituloPagar.ParamByName("CHAVE").SetAsInteger(0);
    Q_TituloPagar.ParamByName("ABERTO").SetAsString(CheckBox1->Checked() ? "S" : "N");
    Q_TituloPagar.ParamByName("LIQUIDADO").SetAsString(CheckBox2->Checked() ? "S" : "N");
    Q_TituloPagar.ParamByName("VENCIDO").SetAsString(CheckBox3->Checked() ? "S" : "N");
}

void TF_Titulo_Pagar::B_PesquisaClick(TComponent*) {
    Application().SetCursor(crSQLWait);
    // The destructor puts the cursor back even when the open throws, for instance on a search text
    // that is no number.
    struct Restaura {
        ~Restaura() { Application().SetCursor(crDefault); }
    } restaura;
    Q_TituloPagar.Close();
    // Drops whatever filter was laid over the SQL since the last search.
    Q_TituloPagar.SQL().SetText(sql_titulo_pagar);
    parametrosDasCaixas();
    Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetAsInteger(CheckBox4->Checked() ? 1 : 0);
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TComponent*) {
    // The SQL is not reset here, so a filter laid over it survives a change of company; BeforeOpen
    // undoes the blocks of the previous open.
    Q_TituloPagar.Close();
    parametrosDasCaixas();
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::CheckBox4Click(TComponent*) {
    if (!CheckBox4->Checked()) return;
    // The flag is down while the code moves the boxes. Without it, unticking CheckBox2 could run
    // CheckBox2Click, which would untick the PagFor box the user has just ticked.
    cliqueDoUsuarioEmLiquidados_ = false;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
    cliqueDoUsuarioEmLiquidados_ = true;
}

void TF_Titulo_Pagar::CheckBox2Click(TComponent*) {
    // A click by the user clears PagFor whether it ticks or unticks "Liquidados".
    if (cliqueDoUsuarioEmLiquidados_) CheckBox4->SetChecked(false);
}

// ---- the opening rule ----

namespace {

// The lines of the list's SQL that the settlement's read-only showing reads
// differently: the title's currency and local company need not exist.
const std::vector<std::pair<std::string, std::string>>& juncoesDaBaixa() {
    // Each pair holds the designed text and its settlement form. The two leading blanks of the
    // designed joins matter: "  JOIN" does not occur inside "  LEFT JOIN", so a line already
    // changed is not changed again. Both halves must follow any edit of the SQL letter by letter,
    // or the replacement finds nothing.
    static const std::vector<std::pair<std::string, std::string>> j{
        {"  JOIN TORVO_FIN.INDICE I ON", "  LEFT JOIN TORVO_FIN.INDICE I ON"},
        {"  JOIN TORVO_FIS.EMPRESA EL ON", "  LEFT JOIN TORVO_FIS.EMPRESA EL ON"},
        {"   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS)",
         "   AND (T.CODIGO_EMPRESA_LOCAL IS NULL OR T.CODIGO_EMPRESA_LOCAL IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS))"}};
    return j;
}

}  // namespace

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::TDataSet*) {
    db::TQuery& q = Q_TituloPagar;
    // The list's filter hands its SQL over as one text: back into lines, so
    // the restoring below replaces a block's line, never the whole SQL.
    if (q.SQL().Count() == 1 && q.SQL()[0].find('\n') != std::string::npos) {
        const std::string texto = q.SQL()[0];
        q.SQL().SetText(texto);
    }
    // The search blocks get back their designed lines first: an operator put
    // in by an earlier open is never put in twice, whoever reopens the list.
    const platform::TStrings desenho = [this] {
        platform::TStrings s;
        s.SetText(sql_titulo_pagar);
        return s;
    }();
    // Covers CRITERIO-00 to CRITERIO-13, the numbered blocks whose operator aplicaPesquisa can
    // rewrite. A search field added at index 14 would need a wider range.
    for (int b = 0; b <= 13; ++b) {
        const std::string nome = "CRITERIO-" + doisDigitos(b);
        int original = -1;
        // The first designed line that names the block serves as its pattern; a number the design
        // does not use is passed over.
        for (int i = 0; i < desenho.Count() && original < 0; ++i)
            if (desenho[i].find(nome) != std::string::npos) original = i;
        if (original < 0) continue;
        platform::TStrings linhas;
        linhas.Assign(q.SQL());
        bool mudou = false;
        // Only a line with the block's name directly before a bracket is put back, and the SQL is
        // assigned again only if a line really differed.
        for (int i = 0; i < linhas.Count(); ++i)
            if (linhas[i].find(nome + "(") != std::string::npos && linhas[i] != desenho[original]) {
                linhas[i] = desenho[original];
                mudou = true;
            }
        if (mudou) q.SQL().Assign(linhas);
    }
    // Off first, because the steps below only switch blocks on: one left on by the previous open
    // would go on filtering.
    core::AlternaBlocosSQL(q, BlocosCriterio(), false);
    // The server's date cut to midnight, so the query's idea of today does not depend on the
    // workstation's clock.
    q.ParamByName("HOJE").SetAsDateTime(DateTime(std::floor(core::DataServidor().days())));
    q.ParamByName("USUARIO").SetAsString(core::Trim(core::UsuarioBancoDados()));
    // Both conditions are needed: a settlement that opens without a key gets the ordinary list
    // with its ordinary restrictions.
    const bool umaChaveDaBaixa = ConsultaDaBaixa && q.ParamByName("CHAVE").Value().asDouble() != 0;
    // The replacement runs in both directions. An ordinary open after a settlement lookup has to
    // bring the designed joins back, since the SQL text is kept between opens.
    for (const auto& [desenhado, daBaixa] : juncoesDaBaixa())
        core::SubstituiTextoSQL(q, umaChaveDaBaixa ? desenhado : daBaixa, umaChaveDaBaixa ? daBaixa : desenhado);
    const Value ver = core::BuscaValor("torvo_rh.funcionario", "visualizar_titulo_pagar", "username",
                                       Value(core::Trim(core::UsuarioBancoDados())));
    // A user without a row in funcionario is treated like one whose visualizar_titulo_pagar is 0,
    // and CRITERIO-U goes on. A settlement lookup by key skips both this block and CRITERIO-U2.
    if (!umaChaveDaBaixa && (ver.isNull() || ver.asDouble() == 0)) core::AlternaBlocosSQL(q, {"CRITERIO-U"}, true);
    if (!umaChaveDaBaixa) core::AlternaBlocosSQL(q, {"CRITERIO-U2"}, true);
    if (q.ParamByName("EMPRESA").Value().asDouble() != 0) core::AlternaBlocosSQL(q, {"CRITERIO-E"}, true);
    if (q.ParamByName("RETORNO_PAGFOR").Value().asDouble() == 1) core::AlternaBlocosSQL(q, {"CRITERIO-R"}, true);
    // With a key given, the three status parameters are not looked at and switch on no block.
    if (q.ParamByName("CHAVE").Value().asDouble() != 0) {
        core::AlternaBlocosSQL(q, {"CRITERIO-01"}, true);
    } else {
        const bool a = q.ParamByName("ABERTO").Value().toString() == "S";
        const bool l = q.ParamByName("LIQUIDADO").Value().toString() == "S";
        const bool v = q.ParamByName("VENCIDO").Value().toString() == "S";
        // Six of the eight combinations have blocks: "Abertos" with "Vencidos", for example, takes
        // CRITERIO-A alone. With all three boxes ticked, or none, the vector stays empty and no
        // status block limits the list.
        std::vector<std::string> on;
        if (a && !l && !v)
            on = {"CRITERIO-A", "CRITERIO-B"};
        else if (a && l && !v)
            on = {"CRITERIO-F"};
        else if (a && !l && v)
            on = {"CRITERIO-A"};
        else if (!a && l && !v)
            on = {"CRITERIO-D"};
        else if (!a && l && v)
            on = {"CRITERIO-C"};
        else if (!a && !l && v)
            on = {"CRITERIO-A", "CRITERIO-C"};
        if (!on.empty()) core::AlternaBlocosSQL(q, on, true);
    }
    (void)kBlocosDeStatus;
    // Must stay after the restoring loop, which would otherwise undo the operator written here.
    if (!core::Trim(Word_Search->Text()).empty() || !Word_Search->Text().empty()) aplicaPesquisa();
}

void TF_Titulo_Pagar::aplicaPesquisa() {
    db::TQuery& q = Q_TituloPagar;
    const int indice = ComboBox1->ItemIndex();
    // Without a chosen field the list opens with no text search instead of failing.
    if (indice < 0 || indice >= static_cast<int>(CamposPesquisa().size())) return;
    // Only an operator of the field's own list reaches the SQL.
    const std::string operador = ComboBox2->Text();
    const auto& lista = OperadoresDoCampo(indice);
    if (std::find(lista.begin(), lista.end(), operador) == lista.end()) {
        MessageDlg("Operador de pesquisa inválido!", mtError, mbOK);
        // Raises the silent exception, so the open is given up after the one message above.
        Abort();
    }
    const CampoPesquisa& campo = CamposPesquisa()[static_cast<std::size_t>(indice)];
    // The index names the block: field 7 works on CRITERIO-07. Moving a field within
    // CamposPesquisa therefore means renumbering the blocks in the SQL.
    const std::string bloco = "CRITERIO-" + doisDigitos(indice);
    // The value first: one that is not a number or a date fails before the
    // SQL is touched.
    const std::string texto =
        textoDaPesquisa(Word_Search->Text(), RB_Maiusculas->Checked(), RB_Minusculas->Checked(), operador);
    Value valor;
    // The wildcards are already in the text, so a numeric or date field given a LIKE operator
    // would hand its % signs to the conversion. Such fields depend on their operator lists leaving
    // those out.
    switch (campo.Tipo) {
    case CampoPesquisa::Numero: valor = Value(numeroDaPesquisa(texto)); break;
    case CampoPesquisa::Data: valor = Value(dataDaPesquisa(texto)); break;
    default: valor = Value(texto); break;
    }
    core::AlternaBlocosSQL(q, {bloco}, true);
    const bool like = operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
    // Only the comparison with the field's parameter takes the operator: a
    // block may compare a sub-select that has comparisons of its own.
    const std::string comparacao = std::string(" = :") + campo.Parametro;
    // For "Contendo" and a parameter P, " = :P" becomes " LIKE :P". The other operators are
    // written as they stand, which is why the list check above comes first.
    const std::string ligada = std::string(" ") + (like ? "LIKE" : operador) + " :" + campo.Parametro;
    platform::TStrings linhas;
    linhas.Assign(q.SQL());
    for (int i = 0; i < linhas.Count(); ++i)
        if (linhas[i].find(bloco) != std::string::npos) linhas[i] = core::SubstituiTexto(linhas[i], comparacao, ligada);
    q.SQL().Assign(linhas);
    // Looked up after the SQL is assigned, because a new text can rebuild the parameters and leave
    // an older reference dangling. The value is bound by the field's type and does not enter the
    // text.
    db::TParam& p = q.ParamByName(campo.Parametro);
    if (campo.Tipo == CampoPesquisa::Numero)
        p.SetAsFloat(valor.asDouble());
    else if (campo.Tipo == CampoPesquisa::Data)
        p.SetAsDateTime(valor.asDate());
    else
        p.SetAsString(valor.text());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::TDataSet*) {
    // FindField passes over a name the query does not return, where FieldByName would raise an
    // error. The formats are set at each open because they belong to the fields of the open query.
    for (const char* f :
         {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
          "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        if (db::TField* c = Q_TituloPagar.FindField(f)) c->SetDisplayFormat(",0.00");
    for (const char* f : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (db::TField* c = Q_TituloPagar.FindField(f)) c->SetDisplayFormat(",0.0000");
}

// ---- grid ----

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TCustomDBGrid*, TGridCellCanvas& Canvas, int, TColumn* Column,
                                            TGridDrawState State) {
    db::TDataSet& q = Q_TituloPagar;
    // The focused row is white whatever its state, and a settled row keeps the colour the grid
    // gave it. Among the others only days before today count as late: due yesterday is red, due
    // today still blue. Today comes from the local clock here, while the filter's HOJE comes from
    // the server.
    if (State.Selected && State.Focused) {
        Canvas.FontColor = clWhite;
    } else if (q.FieldByName("DATA_BAIXA")->IsNull()) {
        const double hoje = std::floor(core::AgoraLocal().days());
        Canvas.FontColor = q.FieldByName("DATA_VENCIMENTO")->AsDateTime().days() < hoje ? clRed : clBlue;
    }
    if (Column && Column->FieldName == "RETORNO")
        Canvas.Draw(14, 2, q.FieldByName("RETORNO")->AsFloat() != 0 ? IconeComRetorno : IconeSemRetorno);
}

void TF_Titulo_Pagar::DBGrid1MouseUp(TComponent*) {
    // Letting go of the mouse may end a column resize, so RETORNO goes back to 40 each time. It is
    // found by name because its position is not fixed.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Columns(i)->FieldName == "RETORNO") DBGrid1->Columns(i)->Width = 40;
}

// ---- commands ----

void TF_Titulo_Pagar::B_NovoClick(TComponent*) {
    // The dialog is one object used again and again, so both switches are set before each start; a
    // blocked title shown earlier leaves AtivaOuDesativa false.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

namespace {
// A null date becomes an empty text instead of whatever date a null field would convert to.
std::string dataComoTexto(const db::TField* f) { return f->IsNull() ? std::string() : f->AsDateTime().toDateString(); }
std::string valorComoTexto(const db::TField* f) { return platform::FormatFloat("###,###,##0.00", f->AsFloat()); }
}  // namespace

// Describes the current row as its fields stand at the moment of the call. B_AlteraClick therefore
// takes the text before the dialog starts, so that it holds the values from before the change.
std::string TextoAuditoriaTitulo(const db::TDataSet& q) {
    return "Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() +
           "; Emissao: " + dataComoTexto(q.FieldByName("DATA_EMISSAO")) +
           "; Vencimento: " + dataComoTexto(q.FieldByName("DATA_VENCIMENTO")) +
           "; Valor: " + valorComoTexto(q.FieldByName("VALOR")) +
           "; Baixa: " + dataComoTexto(q.FieldByName("DATA_BAIXA")) +
           "; Valor Pago: " + valorComoTexto(q.FieldByName("VALOR_PAGO")) +
           "; Local de cobrança: " + q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsString();
}

void TF_Titulo_Pagar::B_AlteraClick(TComponent*) {
    db::TQuery& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    // An approval or a visto is enough to block the title; the company's ALTERA_TITULO_PAGAR can
    // lift the block, and is read only in that case.
    bool podeAlterar =
        q.FieldByName("EXISTE_APROVACAO")->AsFloat() <= 0 && q.FieldByName("EXISTE_VISTO")->AsFloat() <= 0;
    if (!podeAlterar) {
        Q_BloqueiaAlteracaoTitulo.Close();
        // Uses the company of the title, which need not be the current one FormCreate opened the
        // query for. No row counts as a refusal.
        Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
        Q_BloqueiaAlteracaoTitulo.Open();
        podeAlterar = !Q_BloqueiaAlteracaoTitulo.IsEmpty() &&
                      Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR")->AsFloat() != 0;
    }
    // Reopens the detail's totals when the method ends, whichever branch ran and even if the
    // dialog threw. A failing Open is swallowed, since an exception leaving a destructor would end
    // the program.
    struct Totais {
        db::TQuery& q;
        ~Totais() {
            auto& t = F_Titulo_Pagar_Detalhe->Q_Total;
            t.Close();
            t.ParamByName("Chave").SetValue(q.Active() ? q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value() : Value());
            try {
                t.Open();
            } catch (...) {}
        }
    } totais{q};
    if (podeAlterar) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        Log_Torvo = TextoAuditoriaTitulo(q);
        F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(q);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
}

void TF_Titulo_Pagar::B_ExcluiClick(TComponent*) {
    db::TQuery& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // Built before ExcluiRegistro, because after the deletion the current row is another title or
    // none.
    Log_Torvo = "Número: " + q.FieldByName("NUMERO_TITULO")->AsString() +
                "; Emissao: " + dataComoTexto(q.FieldByName("DATA_EMISSAO")) +
                "; Vencimento: " + dataComoTexto(q.FieldByName("DATA_VENCIMENTO")) +
                "; Valor: " + valorComoTexto(q.FieldByName("VALOR")) +
                "; Baixa: " + dataComoTexto(q.FieldByName("DATA_BAIXA")) +
                "; Valor Pago: " + valorComoTexto(q.FieldByName("VALOR_PAGO"));
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(q);
}

// ---- listing ----

std::unique_ptr<rpt::TReport> TF_Titulo_Pagar::montaListagem() {
    // The report reads its rows from Q_TituloPagar itself, so it lists what the grid holds and
    // needs the query open until printing is over. The caller owns the result.
    auto r = std::make_unique<rpt::TReport>();
    r->Name = "ppReport1";
    r->ReportTitle = "Listagem de Títulos a Pagar";
    r->Page.PaperWidthMm = 210;
    r->Page.PaperHeightMm = 297;
    r->Page.LeftMargin = r->Page.TopMargin = r->Page.RightMargin = r->Page.BottomMargin = 6.35;
    r->DataSet = &Q_TituloPagar;
    auto rotulo = [](rpt::TReportBand& b, const std::string& nome, const std::string& texto, double left, double top) {
        auto& l = b.Add<rpt::TReportLabel>(nome);
        l.Caption = texto;
        l.Left = left;
        l.Top = top;
        return &l;
    };
    auto marca = [](bool on) { return std::string(on ? "[X] " : "[ ] "); };
    auto& cab = r->AddBand(rpt::rbPageHeader, "ppHeaderBand1");
    cab.Height = 110;
    // The flag is separate from the picture because having no logo is also an answer; without it
    // the lookup would be repeated for each listing.
    if (!logotipoLido_) {
        logotipo_ = core::LogotipoEmpresa();
        logotipoLido_ = true;
    }
    auto& logo = cab.Add<rpt::TReportImage>("ppImage1");
    if (logotipo_) logo.Picture = std::make_shared<rpt::TRgbImage>(*logotipo_);
    rotulo(cab, "ppLabel1", "Listagem de Títulos a Pagar", 200, 0);
    rotulo(cab, "ppCheckAbertos", marca(CheckBox1->Checked()) + "Abertos", 200, 20);
    rotulo(cab, "ppCheckLiquidados", marca(CheckBox2->Checked()) + "Liquidados", 290, 20);
    rotulo(cab, "ppCheckVencidos", marca(CheckBox3->Checked()) + "Vencidos", 380, 20);
    rotulo(cab, "ppCheckPagFor", marca(CheckBox4->Checked()) + "PagFor", 470, 20);
    rotulo(cab, "ppLabelEmpresa", "Empresa:", 200, 40);
    rotulo(cab, "ppEmpresa", Combo_Empresa->Text(), 260, 40);
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> colunas = {
        {"Emp.", "CODIGO_EMPRESA"},          {"Chave", "SEQUENCIAL_TITULO_PAGAR"},
        {"Esp.", "CODIGO_ESPECIE"},          {"Número", "NUMERO_TITULO"},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR"}, {"Emissão", "DATA_EMISSAO"},
        {"Vencimento", "DATA_VENCIMENTO"},   {"Vr. Original", "VALOR"},
        {"Vr. Aberto", "VALOR_ABERTO"},      {"Vr. Atualizado", "VALOR_ATUALIZADO"},
        {"Vr.Pago", "VALOR_PAGO"}};
    // clang-format on
    auto& det = r->AddBand(rpt::rbDetail, "ppDetailBand1");
    det.Height = 16;
    double x = 0;
    // One width for each entry of colunas, in the same order. A new column needs an entry in both,
    // or the loop below reads past the end of the array.
    const double largura[] = {28, 44, 30, 60, 150, 56, 56, 62, 62, 66, 62};
    // x is the left edge shared by a heading and its value, running 0, 28, 72, 102 and so on. From
    // index 7 the columns are amounts, and the totals rely on that boundary.
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        auto* h = rotulo(cab, "ppHead" + std::to_string(i), colunas[i].first, x, 90);
        h->Width = largura[i];
        auto& d = det.Add<rpt::TReportDBText>("ppDB" + colunas[i].second);
        d.DataField = colunas[i].second;
        d.Left = x;
        d.Width = largura[i];
        if (i >= 7) {
            d.DisplayFormat = "##,##0.00";
            d.Alignment = taRightJustify;
        }
        x += largura[i];
    }
    // The four sums, over the rows listed.
    double somas[4] = {0, 0, 0, 0};
    // Same order as columns 7 to 10, from which the totals take their widths.
    const char* campos[4] = {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"};
    if (Q_TituloPagar.Active()) {
        // Summing moves the dataset's cursor, so the grid is held still meanwhile and the row
        // number is put back afterwards.
        Q_TituloPagar.DisableControls();
        const int volta = Q_TituloPagar.RecNo();
        for (Q_TituloPagar.First(); !Q_TituloPagar.Eof(); Q_TituloPagar.Next())
            for (int i = 0; i < 4; ++i) somas[i] += Q_TituloPagar.FieldByName(campos[i])->AsFloat();
        if (volta > 0) Q_TituloPagar.SetRecNo(volta);
        Q_TituloPagar.EnableControls();
    }
    auto& sum = r->AddBand(rpt::rbSummary, "ppSummaryBand1");
    sum.Height = 20;
    rotulo(sum, "ppLabelTotal", "Total", 0, 2);
    double xs = 0;
    // Adds 28 + 44 + 30 + 60 + 150 + 56 + 56 = 424, the left edge of "Vr. Original", so each total
    // stands under its column; the next three start at 486, 548 and 614.
    for (int i = 0; i < 7; ++i) xs += largura[i];
    for (int i = 0; i < 4; ++i) {
        auto* s = rotulo(sum, std::string("ppTotal") + campos[i], platform::FormatFloat("##,##0.00", somas[i]), xs, 2);
        s->Width = largura[7 + i];
        s->Alignment = taRightJustify;
        xs += largura[7 + i];
    }
    auto& rod = r->AddBand(rpt::rbPageFooter, "ppFooterBand1");
    rod.Height = 20;
    rotulo(rod, "ppLabelProduto", "Torvo", 0, 2);
    const DateTime agora = core::AgoraLocal();
    const auto d = core::DecodificaDataHora(agora);
    char quando[64];
    std::snprintf(quando, sizeof quando, "%02d/%02d/%04d %d:%02d:%02d", d.Mes, d.Dia, d.Ano, d.Hora, d.Minuto,
                  d.Segundo);
    rotulo(rod, "ppLabelEmissao", std::string("Emissão: ") + quando, 120, 2);
    auto& pag = rod.Add<rpt::TReportSysData>("ppSystemVariable1");
    pag.Data = rpt::TSysData::PageDescription;
    pag.Left = 340;
    pag.Top = 2;
    rotulo(rod, "ppLabelUsuario", "Usuário: " + core::UsuarioBancoDados(), 460, 2);
    return r;
}

void TF_Titulo_Pagar::B_PrintClick(TComponent* Sender) {
    auto relatorio = montaListagem();
    // Only the B_Print button leads to the preview; a call with another sender prints at once.
    if (Sender != B_Print) {
        relatorio->Print();
        return;
    }
    Q_TituloPagar.DisableControls();
    // Locals are destroyed in reverse order: the preview is freed first, then the grid is
    // released, and the report goes last, after the preview that was showing it.
    struct Volta {
        db::TQuery& q;
        ~Volta() { q.EnableControls(); }
    } volta{Q_TituloPagar};
    auto* preview = Create<framework::TF_Preview>(this, "");
    struct Libera {
        framework::TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(*relatorio);
}

// ---- cheque request ----

void TF_Titulo_Pagar::B_SolicitacaoChequeClick(TComponent*) {
    db::TQuery& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    TPrintDialog dialogo;
    // Asked before anything is gathered or staged, so cancelling changes nothing.
    if (!dialogo.Execute()) return;
    std::vector<Value> chaves;
    {
        q.DisableControls();
        // Lives in the inner block so that the grid is released before staging and printing begin,
        // also when the loop throws. The list is left on its first row.
        struct Volta {
            db::TQuery& q;
            ~Volta() {
                q.First();
                q.EnableControls();
            }
        } volta{q};
        // CurrentRowSelected answers for the row the dataset stands on, so the loop has to visit
        // each row to find the marked ones.
        for (q.First(); !q.Eof(); q.Next())
            if (DBGrid1->SelectedRows().CurrentRowSelected())
                chaves.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    }
    if (chaves.empty()) return;
    // The keys are numbers read from the list; they are staged, not pasted
    // into the text.
    core::LimpaClausulaIn(0);
    for (const Value& k : chaves) core::InsereClausulaIn(0, Value(k.asInt()));
    auto relatorio = std::make_unique<TF_Relatorio_Solicitacao_Cheque>();
    relatorio->Imprime();
    // Marked only once the request printed: a failed print marks no title.
    db::TQuery marca;
    marca.SetDatabaseName("Data_Base");
    marca.SQL().Add("UPDATE TORVO_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1");
    // Reads the same staged keys as the report did, so the keys must stay in place until this
    // statement has run.
    marca.SQL().Add(" WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0)");
    marca.ExecSQL();
}

}  // namespace payables
