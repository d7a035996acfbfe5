/*
 * Lists unprinted cheque movements, prints them at the positions set for the bank's form and gives
 * them their numbers. FormCreate loads WORK_CHEQUE with cheques whatever their account; leaving
 * the bank, agency and account fields sets seq_agencia and then seq_conta, on which the list
 * filters. B_PrintClick fixes one set of keys in chavesExecucao_, which the fronts, backs, copies
 * and report share; outside a run that vector is empty and they work from the list. IMPRIME 1
 * marks a row as listed, 0 as handled but still in the table. The database takes the numbers only
 * after the print job has closed.
 */
#include "printing/U_Impressao_Cheque_Duravil.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "platform/io/Cp1252File.h"
#include "platform/printing/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "printing/ChequeLayout.h"
#include "printing/U_Impressao_Cheque_Adiciona_Duravil.h"
#include "printing/U_Impressao_Cheque_Duravil_Numero.h"
#include "printing/U_Impressao_Cheque_Modifica_Duravil.h"
#include "printing/U_Rel_Cheque_Emitido.h"
#include "printing/U_Relatorio_Recibo.h"

namespace printing {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;
using Parametros = std::vector<std::pair<std::string, Value>>;

namespace {

// Returns the query already open, owned by the caller; the result set lives as long as the
// pointer. The text is set before the parameters because ParamByName looks up names that come from
// it.
std::unique_ptr<db::TQuery> abre(const std::string& sql, const Parametros& parametros = {}) {
    auto q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// The counterpart of abre for statements that return no rows.
void executa(const std::string& sql, const Parametros& parametros) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// A whole number typed in a field; 0 when the text is none.
double numeroDigitado(const TCustomEdit* e) {
    const std::string t = core::Trim(e->Text());
    // Signs, points and inner blanks make the text no number: " 0012 " gives 12, while "-5", "1.5"
    // and "" give 0. Callers therefore treat 0 as nothing usable typed.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::strtod(t.c_str(), nullptr);
}

// Writes without decimals, separators or leading zeros, so 1001 becomes "1001". This is the form
// in which cheque numbers are stored and compared by length.
std::string numeroTexto(double n) { return platform::FormatFloat("0", n); }

std::string dataTexto(const Value& v) { return v.isNull() ? std::string() : v.asDate().toDateString(); }

}  // namespace

// The sizes here and the tests of MotivoForaDaLista must change together: 10 characters of
// DOCUMENTO, 40 of NOMINAL and 12 digits with 2 decimals of VALOR. A row that breaks them has to
// be turned away before InsertRow.
std::vector<db::TMemColumn> ColunasWorkCheque() {
    using platform::DataType;
    return {{"DOCUMENTO", DataType::String, 10, -1, true},
            {"NOMINAL", DataType::String, 40},
            {"VALOR", DataType::Float, 12, 2, true},
            {"IMPRIME", DataType::Integer, 1},
            {"RECIBO", DataType::Integer, 1},
            {"SEQUENCIAL_MOVIMENTO_BANCARIO", DataType::Integer, 0, -1, true},
            {"SEQUENCIAL_CONTA_CORRENTE", DataType::Integer, 0, -1, true},
            {"DATA", DataType::DateTime}};
}

// Returns the reason a movement cannot enter WORK_CHEQUE, or an empty text when it can. The first
// failing test gives the reason. Both ways into the list, preencheLista and the add dialog, ask
// here first. The texts are fragments that the callers build into their own messages.
std::string MotivoForaDaLista(const Value& Documento, const Value& Nominal, const Value& Valor, const Value& Conta) {
    // Tested first because the tests after it read the value as a number.
    if (Valor.isNull()) return "sem valor";
    // The words of a cheque have no sign: it would print as a payment.
    if (platform::roundTo(Valor.asDouble(), 2, platform::Rounding::HalfAway) < 0)
        return "valor negativo (" + platform::FormatFloat("#,##0.00", Valor.asDouble()) + ")";
    // NUMBER(12,2): ten digits before the point.
    if (std::fabs(platform::roundTo(Valor.asDouble(), 2, platform::Rounding::HalfAway)) >= 1e10)
        return "valor " + platform::FormatFloat("#,##0.00", Valor.asDouble()) + " acima de 9.999.999.999,99";
    // Without an account the row could match no account the user chooses.
    if (Conta.isNull()) return "sem conta corrente";
    if (Documento.isNull()) return "sem número de documento";
    // Counts characters, not bytes: an accented letter takes two bytes in UTF-8 but one place in
    // the column.
    if (platform::utf8::length(Documento.toString()) > 10)
        return "documento \"" + Documento.toString() + "\" com mais de 10 caracteres";
    // A missing payee is accepted; the printing code turns it into an empty text.
    if (!Nominal.isNull() && platform::utf8::length(Nominal.toString()) > 40)
        return "nominal com mais de 40 caracteres";
    return {};
}

// Joins the keys with commas and no blanks: 7 and 12 give "7,12", and an empty vector gives an
// empty text.
std::string ListaChaves(const std::vector<std::int64_t>& Chaves) {
    std::string out;
    for (std::int64_t k : Chaves) out += (out.empty() ? "" : ",") + std::to_string(k);
    return out;
}

// The form of one bank's cheques, as leiaute reads it from BANCO. Lines and columns are those of a
// single cheque; printing adds the shift for the cheques further right on the page.
struct TF_Impressao_Cheque_Duravil::Leiaute {
    // Stays false when the bank code finds no row. The printing methods test it before they open a
    // job, since the zeros below are no usable positions.
    bool encontrado = false;
    // largura is the width of one cheque and cheques the number side by side on a page, so a page
    // is largura * cheques columns wide. An oitavos of 1 selects 8 lines per inch for the fronts,
    // any other value 6.
    int linhas = 0, largura = 0, cheques = 1, oitavos = 0;
    int linhaValor = 0, colunaValor = 0, linhaExtenso1 = 0, colunaExtenso1 = 0, linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0, linhaData = 0, colunaData = 0, linhaAno = 0, colunaAno = 0;
};

TF_Impressao_Cheque_Duravil::TF_Impressao_Cheque_Duravil()
    : framework::TF_Single_Form("TF_Impressao_Cheque_Duravil"), WORK_CHEQUE(ColunasWorkCheque()) {
    RegisterClass("TF_Impressao_Cheque_Duravil", "TF_Single_Form");
    SetCaption("Impressão dos Cheques");
    WORK_CHEQUE.SetName("WORK_CHEQUE");
    WORK_CHEQUE.SetIndexFieldNames("DOCUMENTO");
    // seq_conta is read when a row is tested, not when the filter is set. A change of account
    // therefore needs no new load, only a refresh through MostraLista.
    WORK_CHEQUE.SetFilter([this](const db::TMemTable::Row& r) {
        return WORK_CHEQUE.At(r, "IMPRIME").asInt() == 1 &&
               WORK_CHEQUE.At(r, "SEQUENCIAL_CONTA_CORRENTE").asInt() == seq_conta;
    });
    // Set at every opening, and for display only: the stored value and the totals are not touched
    // by the format.
    WORK_CHEQUE.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR")->SetDisplayFormat("###,###,##0.00"); };
    DS_WorkCheque.SetDataSet(&WORK_CHEQUE);
    Extenso1 = std::make_unique<TExtenso>();
    // Epson-compatible, standard font of 10 characters per inch; the job
    // goes to the raw printer device at close.
    RDprint1 = Create<platform::printing::TDotMatrixComponent>(this, "RDprint1");
    RDprint1->SetStandardCpi(10);
    montaTela();
}

TF_Impressao_Cheque_Duravil::~TF_Impressao_Cheque_Duravil() { WORK_CHEQUE.Close(); }

// Creates the controls first and wires the events last, so the handlers find the fields they use.
// The name fields are read-only and skipped by the tab key, as only the lookups fill them.
void TF_Impressao_Cheque_Duravil::montaTela() {
    auto campo = [this](const char* nome, bool leitura = false) {
        auto* e = Create<TEdit>(this, nome);
        e->SetParent(this);
        e->SetReadOnly(leitura);
        e->SetTabStop(!leitura);
        return e;
    };
    auto botao = [this](const char* nome, const char* texto, const char* dica = "") {
        auto* b = Create<TSpeedButton>(this, nome);
        b->SetParent(this);
        b->SetCaption(texto);
        b->SetHint(dica);
        return b;
    };
    E_Banco = campo("E_Banco");
    E_NomeBanco = campo("E_NomeBanco", true);
    B_PesquisaBanco = botao("B_PesquisaBanco", "", "Pesquisa Número das Contas");
    E_Agencia = campo("E_Agencia");
    E_NomeAgencia = campo("E_NomeAgencia", true);
    B_PesquisaAgencia = botao("B_PesquisaAgencia", "", "Pesquisa Número das Contas");
    E_Conta = campo("E_Conta");
    E_NomeConta = campo("E_NomeConta", true);
    B_PesquisaConta = botao("B_PesquisaConta", "", "Pesquisa Número das Contas");
    B_Consulta = botao("B_Consulta", "", "Executa a consulta");
    E_Inicial = campo("E_Inicial");
    // A 0 here means no first number chosen yet: E_ContaExit replaces it with the next free
    // number, and B_PrintClick refuses to start while it stands.
    E_Inicial->SetText("0");
    E_Final = campo("E_Final");
    E_Final->SetText("999999");
    DBGrid1 = Create<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetDataSource(&DS_WorkCheque);
    // Several rows can be marked at once; ChavesSelecionadas and the receipt button work on those
    // marks.
    DBGrid1->MultiSelect = true;
    DBGrid1->RowSelect = true;
    DBGrid1->ReadOnlyGrid = true;
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    for (const Coluna& c : {Coluna{"DOCUMENTO", "Documento"}, Coluna{"NOMINAL", "Nominal"}, Coluna{"VALOR", "Valor"}}) {
        TColumn* col = DBGrid1->AddColumn();
        col->FieldName = c.campo;
        col->Title.Caption = c.titulo;
    }
    L_ValorTotal = Create<TLabel>(this, "L_ValorTotal");
    L_ValorTotal->SetParent(this);
    B_Print = framework::AddToolButton(*this, *ToolBar1, "B_Print", "&Cheque");
    B_Verso = framework::AddToolButton(*this, *ToolBar1, "B_Verso", "&Verso");
    SpeedButton1 = framework::AddToolButton(*this, *ToolBar1, "SpeedButton1", "Cóp&ia ");
    b_relacao = framework::AddToolButton(*this, *ToolBar1, "b_relacao", "&Relação");
    SpeedButton2 = framework::AddToolButton(*this, *ToolBar1, "SpeedButton2", "Reci&bo");
    B_SelecionaTodos = framework::AddToolButton(*this, *ToolBar1, "B_SelecionaTodos", "Selecio&nar Todos");
    B_Adiciona = botao("B_Adiciona", "&Adiciona");
    B_Modifica = botao("B_Modifica", "&Modifica");
    B_Exclui = botao("B_Exclui", "&Exclui");

    E_Banco->OnExit = [this](TComponent* s) { E_BancoExit(s); };
    E_Agencia->OnExit = [this](TComponent* s) { E_AgenciaExit(s); };
    E_Conta->OnExit = [this](TComponent* s) { E_ContaExit(s); };
    B_PesquisaBanco->OnClick = [this](TComponent* s) { B_PesquisaBancoClick(s); };
    B_PesquisaAgencia->OnClick = [this](TComponent* s) { B_PesquisaAgenciaClick(s); };
    B_PesquisaConta->OnClick = [this](TComponent* s) { B_PesquisaContaClick(s); };
    B_Consulta->OnClick = [this](TComponent* s) { B_ConsultaClick(s); };
    B_Adiciona->OnClick = [this](TComponent* s) { B_AdicionaClick(s); };
    B_Modifica->OnClick = [this](TComponent* s) { B_ModificaClick(s); };
    B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
    B_SelecionaTodos->OnClick = [this](TComponent* s) { B_SelecionaTodosClick(s); };
    B_Print->OnClick = [this](TComponent* s) { B_PrintClick(s); };
    B_Verso->OnClick = [this](TComponent* s) { B_VersoClick(s); };
    SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
    b_relacao->OnClick = [this](TComponent* s) { b_relacaoClick(s); };
    // A double click obeys the state of the button, so it does nothing on an empty list.
    DBGrid1->OnDblClick = [this](TComponent* s) {
        if (B_Modifica->Enabled()) B_ModificaClick(s);
    };
}

// ---- creation and destruction ----

void TF_Impressao_Cheque_Duravil::FormCreate(TComponent* Sender) {
    framework::TF_Single_Form::FormCreate(Sender);
    // The table is still closed here, so this turns off the buttons that need rows and leaves only
    // B_Adiciona enabled.
    ajustaBotoes();
    // The dialog first: a list that could not be filled leaves a screen
    // whose buttons still work.
    F_Modifica = Create<TF_Impressao_Cheque_Modifica_Duravil>(this, "F_Impressao_Cheque_Modifica_Duravil", *this);
    preencheLista();
    // The rows are loaded but the table is not open yet. MostraLista turns the filter on and opens
    // it once an account has been looked up.
    WORK_CHEQUE.SetFiltered(false);
}

// Fills the work list anew from the database. The query has no account condition, so cheques of
// different accounts sit in the table together and the filter picks out the current one. Rows
// dropped by Clear include those marked as handled.
void TF_Impressao_Cheque_Duravil::preencheLista() {
    WORK_CHEQUE.Close();
    WORK_CHEQUE.Clear();
    auto q = abre(
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DOCUMENTO, M.NOMINAL, M.VALOR, "
        "M.IMPRIME_RECIBO, M.DATA\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND M.DOCUMENTO = '-'\n"
        " ORDER BY M.DOCUMENTO, M.NOMINAL, M.SEQUENCIAL_MOVIMENTO_BANCARIO");
    // A movement the list cannot hold stays out of it, named to the user,
    // rather than stop the screen.
    std::string foraDaLista;
    for (q->First(); !q->Eof(); q->Next()) {
        auto f = [&](const char* n) { return q->FieldByName(n)->Value(); };
        const std::string motivo =
            MotivoForaDaLista(f("DOCUMENTO"), f("NOMINAL"), f("VALOR"), f("SEQUENCIAL_CONTA_CORRENTE"));
        if (!motivo.empty()) {
            // The reasons are gathered and shown in one message after the loop, so a long list of
            // refused movements does not raise a dialog for each.
            foraDaLista += "\rMovimento " + f("SEQUENCIAL_MOVIMENTO_BANCARIO").toString() + ": " + motivo;
            continue;
        }
        WORK_CHEQUE.InsertRow({{"SEQUENCIAL_MOVIMENTO_BANCARIO", f("SEQUENCIAL_MOVIMENTO_BANCARIO")},
                               {"SEQUENCIAL_CONTA_CORRENTE", f("SEQUENCIAL_CONTA_CORRENTE")},
                               {"DOCUMENTO", f("DOCUMENTO")},
                               {"NOMINAL", f("NOMINAL")},
                               {"VALOR", f("VALOR")},
                               {"IMPRIME", Value(1)},
                               {"RECIBO", f("IMPRIME_RECIBO")},
                               {"DATA", f("DATA")}});
    }
    if (!foraDaLista.empty())
        MessageDlg("Movimentos bancários deixados fora da lista de cheques:" + foraDaLista, mtWarning, mbOK);
}

void TF_Impressao_Cheque_Duravil::FormDestroy(TComponent* Sender) {
    framework::TF_Single_Form::FormDestroy(Sender);
    WORK_CHEQUE.Close();
    WORK_CHEQUE.Clear();
    // Cleared after the release so that B_ModificaClick, which tests the pointer, cannot reach the
    // released dialog.
    if (F_Modifica) {
        F_Modifica->Release();
        F_Modifica = nullptr;
    }
}

// ---- the account ----

std::string TF_Impressao_Cheque_Duravil::NomeBanco() const { return E_NomeBanco->Text(); }

double TF_Impressao_Cheque_Duravil::NumeroInicial() const { return numeroDigitado(E_Inicial); }
double TF_Impressao_Cheque_Duravil::NumeroFinal() const { return numeroDigitado(E_Final); }

// Resets the number range, then looks up the bank and proposes the account recorded in its
// SEQUENCIAL_CONTA_CORRENTE. The two further lookups run from here as if the user had left those
// fields.
void TF_Impressao_Cheque_Duravil::E_BancoExit(TComponent*) {
    // The reset comes before any test, so numbers proposed for another bank's account do not stay.
    // The 0 also makes E_ContaExit look for the next number.
    E_Inicial->SetText("0");
    E_Final->SetText("999999");
    const double banco = numeroDigitado(E_Banco);
    if (banco == 0) return;
    auto q =
        abre("SELECT NOME, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO",
             {{"CODIGO", Value(banco)}});
    if (q->IsEmpty()) {
        MessageDlg("Banco Inexistente !", mtError, mbOK);
        E_Banco->SetFocus();
        return;
    }
    E_NomeBanco->SetText(q->FieldByName("NOME")->AsString());
    E_Agencia->SetText("");
    E_Conta->SetText("");
    auto c = abre(
        "SELECT C.NUMERO_CONTA, A.CODIGO_AGENCIA FROM TORVO_FIN.CONTA_CORRENTE C\n"
        "  JOIN TORVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CONTA",
        {{"CONTA", q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value()}});
    // A bank without a recorded account is no error: agency and account stay empty for the user to
    // fill in.
    if (c->IsEmpty()) return;
    E_Agencia->SetText(c->FieldByName("CODIGO_AGENCIA")->AsString());
    E_Conta->SetText(c->FieldByName("NUMERO_CONTA")->AsString());
    // The agency must go first: E_ContaExit searches within seq_agencia, which this call sets.
    E_AgenciaExit(E_Agencia);
    E_ContaExit(E_Conta);
}

// Sets seq_agencia from the typed code, which is looked up within the typed bank.
void TF_Impressao_Cheque_Duravil::E_AgenciaExit(TComponent*) {
    // Cleared before the lookup, so an empty or unknown code cannot leave the key of the previous
    // agency in use for the account search.
    seq_agencia = 0;
    const std::string codigo = core::Trim(E_Agencia->Text());
    if (codigo.empty()) return;
    auto q = abre(
        "SELECT NOME, SEQUENCIAL_AGENCIA FROM TORVO_FIN.AGENCIA WHERE CODIGO_BANCO = :BANCO AND CODIGO_AGENCIA = :AGENCIA",
        {{"BANCO", Value(numeroDigitado(E_Banco))}, {"AGENCIA", Value(codigo)}});
    if (q->IsEmpty()) {
        MessageDlg("Agência Inexistente !", mtError, mbOK);
        E_Agencia->SetFocus();
        return;
    }
    E_NomeAgencia->SetText(q->FieldByName("NOME")->AsString());
    seq_agencia = static_cast<int>(q->FieldByName("SEQUENCIAL_AGENCIA")->AsInteger());
}

// Sets seq_conta, the key on which the filter, the total and the printing depend, and proposes a
// first cheque number if none is typed.
void TF_Impressao_Cheque_Duravil::E_ContaExit(TComponent*) {
    // As with the agency, a failed lookup leaves 0 rather than the previous account.
    seq_conta = 0;
    const std::string numero = core::Trim(E_Conta->Text());
    // True for an empty text as well as for zeros alone such as "000"; both count as no account
    // and raise no message.
    if (numero.find_first_not_of("0") == std::string::npos) return;
    auto q = abre(
        "SELECT NOME, SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.CONTA_CORRENTE\n"
        " WHERE SEQUENCIAL_AGENCIA = :AGENCIA AND NUMERO_CONTA = :NUMERO",
        {{"AGENCIA", Value(seq_agencia)}, {"NUMERO", Value(numero)}});
    if (q->IsEmpty()) {
        MessageDlg("Conta Inexistente !", mtError, mbOK);
        E_Conta->SetFocus();
        return;
    }
    E_NomeConta->SetText(q->FieldByName("NOME")->AsString());
    seq_conta = static_cast<int>(q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger());
    // A number the user has typed is kept; only a 0 or a text that is no number is replaced.
    if (NumeroInicial() != 0) return;
    // The next number follows the greatest number already given, compared
    // as a number: as a text "999" would come after "1000".
    const std::vector<double> emitidos = NumerosEmitidos();
    // The vector is in ascending order, so its last element is the greatest: with 999 and 1000
    // given, the field shows 1001. An account without numbered cheques keeps its 0 and the user
    // has to type the first number.
    if (!emitidos.empty()) E_Inicial->SetText(numeroTexto(emitidos.back() + 1));
}

// Returns the account's cheque numbers in ascending order and without duplicates. E_ContaExit
// relies on the order, confirmaNumeros on having each number once.
std::vector<double> TF_Impressao_Cheque_Duravil::NumerosEmitidos() const {
    auto d = abre(
        "SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO\n"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND DOCUMENTO <> '-'",
        {{"CONTA", Value(seq_conta)}});
    // Numbers with anything besides digits are no cheque numbers of this screen.
    std::set<double> numeros;
    for (d->First(); !d->Eof(); d->Next()) {
        const std::string doc = core::Trim(d->FieldByName("DOCUMENTO")->AsString());
        if (doc.empty() || doc.find_first_not_of("0123456789") != std::string::npos) continue;
        // The set sorts by value and merges equal numbers, so "0012" and "12" count once, as 12.
        numeros.insert(std::strtod(doc.c_str(), nullptr));
    }
    return {numeros.begin(), numeros.end()};
}

namespace {

// A lookup through the global lookup dialog; a chosen value goes into the
// field and its exit runs.
void pesquisa(const std::string& sql, const Parametros& parametros, TEdit& campo, const std::function<void()>& saida) {
    // The dialog is one global object shared by the lookups, so its query, result field and search
    // mode are set afresh on each call.
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(sql);
    // The statements also hold :WordSearch, which is not bound here; parametros carries only the
    // conditions that come from this screen.
    for (const auto& [nome, valor] : parametros) p.Query.ParamByName(nome).SetValue(valor);
    p.ResultField = 1;
    p.WordSearch = true;
    const Value v = p.Open();
    // Null means nothing was chosen: the field keeps its text and its exit code does not run.
    if (v.isNull()) return;
    campo.SetText(v.toString());
    // Setting the text alone would leave the keys behind it unchanged; the exit code looks up the
    // name and the key for the new value.
    saida();
}

}  // namespace

void TF_Impressao_Cheque_Duravil::B_PesquisaBancoClick(TComponent*) {
    pesquisa("SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" FROM TORVO_FIN.BANCO WHERE NOME LIKE :WordSearch",
             {}, *E_Banco, [this] { E_BancoExit(E_Banco); });
}

void TF_Impressao_Cheque_Duravil::B_PesquisaAgenciaClick(TComponent*) {
    // Limited to the typed bank. With no bank typed the code is 0.
    pesquisa(
        "SELECT Codigo_Agencia \"Código\", Nome \"Nome\" FROM TORVO_FIN.AGENCIA\n"
        " WHERE CODIGO_BANCO = :BANCO AND NOME LIKE :WordSearch ORDER BY Codigo_Agencia",
        {{"BANCO", Value(numeroDigitado(E_Banco))}}, *E_Agencia, [this] { E_AgenciaExit(E_Agencia); });
}

void TF_Impressao_Cheque_Duravil::B_PesquisaContaClick(TComponent*) {
    // Uses seq_agencia, so the agency has to be looked up before. The current company narrows the
    // choice further, which E_ContaExit does not do for a typed number.
    pesquisa(
        "SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\" FROM TORVO_FIN.CONTA_CORRENTE\n"
        " WHERE SEQUENCIAL_AGENCIA = :AGENCIA AND CODIGO_EMPRESA = :EMPRESA AND NOME LIKE :WordSearch\n"
        " ORDER BY Numero_Conta",
        {{"AGENCIA", Value(seq_agencia)}, {"EMPRESA", core::EmpresaAtual()}}, *E_Conta,
        [this] { E_ContaExit(E_Conta); });
}

void TF_Impressao_Cheque_Duravil::B_ConsultaClick(TComponent*) {
    // Repeats the lookup so that the list follows the text now in the field, even if the field was
    // not left since it was changed.
    E_ContaExit(E_Conta);
    MostraLista();
}

// The one way the list is brought up to date: filter on, table opened or refreshed, then buttons
// and total. Call it after changing seq_conta or the IMPRIME marks, or the grid keeps showing the
// old choice.
void TF_Impressao_Cheque_Duravil::MostraLista() {
    WORK_CHEQUE.SetFiltered(true);
    if (WORK_CHEQUE.Active())
        WORK_CHEQUE.Refresh();
    else
        WORK_CHEQUE.Open();
    ajustaBotoes();
    atualizaTotal();
}

// Buttons that work on listed cheques need an open table with at least one visible row. B_Adiciona
// stays enabled since it is the way to put a cheque into an empty list.
void TF_Impressao_Cheque_Duravil::ajustaBotoes() {
    const bool linhas = WORK_CHEQUE.Active() && !WORK_CHEQUE.IsEmpty();
    for (TSpeedButton* b :
         {B_Print, SpeedButton1, B_Modifica, B_Exclui, SpeedButton2, B_Verso, b_relacao, B_SelecionaTodos})
        b->SetEnabled(linhas);
    B_Adiciona->SetEnabled(true);
}

void TF_Impressao_Cheque_Duravil::atualizaTotal() {
    double total = 0;
    // Repeats the two tests of the filter, so the sum is that of the listed rows of this account.
    // Select leaves the grid's current row where it is, which a First/Next walk would not.
    for (const auto& r : WORK_CHEQUE.Select([this](const db::TMemTable::Row& r) {
             return WORK_CHEQUE.At(r, "IMPRIME").asInt() == 1 &&
                    WORK_CHEQUE.At(r, "SEQUENCIAL_CONTA_CORRENTE").asInt() == seq_conta;
         }))
        total += WORK_CHEQUE.At(r, "VALOR").asDouble();
    L_ValorTotal->SetCaption(platform::FormatFloat("###,###,##0.00", total));
}

// ---- the list ----

void TF_Impressao_Cheque_Duravil::B_AdicionaClick(TComponent*) {
    // The dialog writes straight into WORK_CHEQUE through the reference it is given. It is
    // released on both paths, whether ShowModal returns or throws.
    auto* d = Create<TF_Impressao_Cheque_Adiciona_Duravil>(this, "F_Impressao_Cheque_Adiciona_Duravil", *this);
    try {
        d->ShowModal();
    } catch (...) {
        d->Release();
        throw;
    }
    d->Release();
    MostraLista();
}

void TF_Impressao_Cheque_Duravil::B_ModificaClick(TComponent*) {
    // The table is closed until the first query, and F_Modifica is null after FormDestroy; either
    // way there is no row to change.
    if (!F_Modifica || !WORK_CHEQUE.Active() || WORK_CHEQUE.IsEmpty()) return;
    F_Modifica->AlteraRegistro(&WORK_CHEQUE);
    atualizaTotal();
}

void TF_Impressao_Cheque_Duravil::B_ExcluiClick(TComponent*) {
    if (!WORK_CHEQUE.Active() || WORK_CHEQUE.IsEmpty()) return;
    // Deletes the row from the work list only; no statement goes to the database. The movement
    // keeps its '-' there if it was unprinted, and the add dialog can offer it again.
    if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, mbYesNo) == mrYes) WORK_CHEQUE.Delete();
    ajustaBotoes();
    atualizaTotal();
}

void TF_Impressao_Cheque_Duravil::B_SelecionaTodosClick(TComponent*) {
    if (!WORK_CHEQUE.Active()) return;
    // The walk makes each row current in turn to mark it in the grid. With the controls disabled
    // the grid does not follow every step.
    WORK_CHEQUE.DisableControls();
    for (WORK_CHEQUE.First(); !WORK_CHEQUE.Eof(); WORK_CHEQUE.Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    WORK_CHEQUE.EnableControls();
}

// The keys of the listed cheques in printing order, at most Limite of them. A negative Limite
// means no limit, while 0 gives an empty vector, so callers must not let a count slip below zero
// by accident.
std::vector<std::int64_t> TF_Impressao_Cheque_Duravil::ChavesListadas(int Limite) const {
    std::vector<std::int64_t> out;
    // Unprinted cheques share the DOCUMENTO '-', so among them the payee decides and then the key.
    // The key makes the order definite, and with it which cheque gets which number.
    const auto rows = WORK_CHEQUE.Select(
        [this](const db::TMemTable::Row& r) {
            return WORK_CHEQUE.At(r, "IMPRIME").asInt() == 1 &&
                   WORK_CHEQUE.At(r, "SEQUENCIAL_CONTA_CORRENTE").asInt() == seq_conta;
        },
        "DOCUMENTO;NOMINAL;SEQUENCIAL_MOVIMENTO_BANCARIO");
    for (const auto& r : rows) {
        if (Limite >= 0 && static_cast<int>(out.size()) >= Limite) break;
        out.push_back(WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt());
    }
    return out;
}

// The keys of the rows marked in the grid, in the order of the grid's bookmarks.
std::vector<std::int64_t> TF_Impressao_Cheque_Duravil::ChavesSelecionadas() {
    std::vector<std::int64_t> out;
    if (!WORK_CHEQUE.Active()) return out;
    TBookmarkList& sel = DBGrid1->SelectedRows();
    // Reading a marked row means moving the table to it, so the current row is remembered and
    // restored at the end.
    const auto atual = WORK_CHEQUE.GetBookmark();
    for (int i = 0; i < sel.Count(); ++i) {
        // A marked row may have left the list since it was marked; such a bookmark is passed over.
        if (!WORK_CHEQUE.BookmarkValid(sel.Items(i))) continue;
        WORK_CHEQUE.GotoBookmark(sel.Items(i));
        out.push_back(WORK_CHEQUE.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger());
    }
    if (atual && WORK_CHEQUE.BookmarkValid(atual)) WORK_CHEQUE.GotoBookmark(atual);
    return out;
}

// ---- printing ----

TF_Impressao_Cheque_Duravil::Leiaute TF_Impressao_Cheque_Duravil::leiaute() const {
    // Reads the form of the bank typed in E_Banco. An unknown bank returns the defaults with
    // encontrado false and no message; the callers then stop.
    Leiaute l;
    auto q = abre(
        "SELECT QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, IMPRESSAO_OITAVOS, LINHA_VALOR, COLUNA_VALOR, "
        "LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2, LINHA_NOMINAL, COLUNA_NOMINAL, "
        "LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO",
        {{"CODIGO", Value(numeroDigitado(E_Banco))}});
    if (q->IsEmpty()) return l;
    auto n = [&](const char* c) { return static_cast<int>(q->FieldByName(c)->AsInteger()); };
    l.encontrado = true;
    l.linhas = n("QUANTIDADE_LINHAS");
    l.largura = n("LARGURA");
    // At least 1, also when the column holds 0. The printing loops go back to the first position
    // when their counter reaches this number; from 1 upwards it could not meet a 0, and the shift
    // would grow without end.
    l.cheques = std::max(1, n("QUANTIDADE_CHEQUES"));
    l.oitavos = n("IMPRESSAO_OITAVOS");
    l.linhaValor = n("LINHA_VALOR");
    l.colunaValor = n("COLUNA_VALOR");
    l.linhaExtenso1 = n("LINHA_EXTENSO1");
    l.colunaExtenso1 = n("COLUNA_EXTENSO1");
    l.linhaExtenso2 = n("LINHA_EXTENSO2");
    l.colunaExtenso2 = n("COLUNA_EXTENSO2");
    l.linhaNominal = n("LINHA_NOMINAL");
    l.colunaNominal = n("COLUNA_NOMINAL");
    l.linhaData = n("LINHA_DATA");
    l.colunaData = n("COLUNA_DATA");
    l.linhaAno = n("LINHA_ANO");
    l.colunaAno = n("COLUNA_ANO");
    return l;
}

// The single place where the fronts and backs send text to the printer component, so accents are
// removed there for both.
void TF_Impressao_Cheque_Duravil::texto(int linha, int coluna, const std::string& t) {
    RDprint1->Print(linha, coluna, core::RemoveAcentos(t));
}

// One run: check the range, fix the set of cheques, print the fronts, number the rows in the list,
// offer backs, copies and report, and mark the cheques as handled.
void TF_Impressao_Cheque_Duravil::B_PrintClick(TComponent*) {
    inicial_cheque = NumeroInicial();
    // The range gives how many cheques may be printed, both ends included: 101 to 110 makes 10.
    // Which cheques these are follows from the list order, not from the numbers.
    const double faixa = NumeroFinal() - NumeroInicial() + 1;
    // A range typed wider than any list still counts (and converts) soundly.
    contador = static_cast<int>(std::clamp(faixa, static_cast<double>(std::numeric_limits<int>::min()),
                                           static_cast<double>(std::numeric_limits<int>::max())));
    numero_cheque = NumeroInicial();
    // A text that is no whole number also arrives here as 0, so letters in either field are
    // refused by the same test.
    if (NumeroInicial() == 0 || NumeroFinal() == 0) {
        MessageDlg("Número inicial e/ou final não pode ser ZERO !", mtError, mbOK);
        E_Inicial->SetFocus();
        return;
    }
    if (NumeroInicial() > NumeroFinal()) {
        MessageDlg("Número inicial não pode ser maior que o final !", mtError, mbOK);
        E_Inicial->SetFocus();
        return;
    }
    // The run works on one set of cheques, taken once: the fronts, the
    // numbering, the backs, the copies and the end-of-run list all use it,
    // in the order of the numbers it gives.
    chavesExecucao_ = ChavesListadas(contador);
    // Empties chavesExecucao_ on every way out, exceptions included. Other methods take a filled
    // vector as the sign of a run in progress; left filled, it would make a later copy or report
    // use the old cheques.
    struct Fim {
        std::vector<std::int64_t>& chaves;
        ~Fim() { chaves.clear(); }
    } fim{chavesExecucao_};
    // Checks the numbers that will be used, not the whole range typed: 101 to 200 with three
    // cheques listed checks 101 to 103. This comes before any printing, so a refusal costs no
    // paper.
    if (!chavesExecucao_.empty() && !confirmaNumeros(NumeroInicial(), NumeroInicial() + chavesExecucao_.size() - 1))
        return;
    if (MessageDlg("Deseja imprimir o(s) cheque(s) ?", mtConfirmation, mbYesNo) == mrYes) Imprime_Cheque();
    // Imprime_Cheque advances the same counter, so it is set back to the first number before the
    // list is numbered.
    numero_cheque = NumeroInicial();
    // Keys, order and starting number are those of Imprime_Cheque, so a cheque gets the same
    // number in the list as in its movement. A change to either loop has to be made in both.
    for (std::int64_t chave : chavesExecucao_) {
        WORK_CHEQUE.UpdateRows(
            [&](const db::TMemTable::Row& r) {
                return WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt() == chave;
            },
            {{"DOCUMENTO", Value(numeroTexto(numero_cheque))}});
        numero_cheque += 1;
    }
    clausula_in_movimento = ListaChaves(chavesExecucao_);
    // From here the run's cheques carry their numbers: they are handled
    // whatever becomes of the backs, the copies and the list, or a later run
    // would number and print them again.
    auto marcaTratados = [this] {
        // Uses the keys of the run and not the current list, so rows outside the run keep their
        // mark.
        const std::set<std::int64_t> numerados(chavesExecucao_.begin(), chavesExecucao_.end());
        WORK_CHEQUE.UpdateRows(
            [&](const db::TMemTable::Row& r) {
                return numerados.count(WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt()) > 0;
            },
            {{"IMPRIME", Value(0)}});
        MostraLista();
    };
    try {
        // Shows the numbers just given before the user is asked about the backs.
        MostraLista();
        if (MessageDlg("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", mtConfirmation, mbYesNo) == mrYes &&
            !chavesExecucao_.empty())
            Impressao_Verso();
        if (MessageDlg("Deseja imprimir a(s) cópia(s) de cheque(s) ?", mtConfirmation, mbYesNo) == mrYes &&
            !chavesExecucao_.empty())
            SpeedButton1Click(SpeedButton1);
        if (MessageDlg("Deseja imprimir a relação de cheques emitidos ?", mtConfirmation, mbYesNo) == mrYes)
            b_relacaoClick(b_relacao);
    } catch (...) {
        marcaTratados();
        // Passed on after the marking, so the user still learns what went wrong.
        throw;
    }
    marcaTratados();
}

// Returns true when the run may use the numbers from Primeiro to Ultimo: either none has been
// given for this account, or the user accepts the repetition.
bool TF_Impressao_Cheque_Duravil::confirmaNumeros(double Primeiro, double Ultimo) {
    // The work list keeps a number of up to 10 digits: a longer one would be
    // refused after the fronts were printed.
    if (numeroTexto(Ultimo).size() > 10) {
        MessageDlg("O número de cheque " + numeroTexto(Ultimo) + " tem mais de 10 dígitos.", mtError, mbOK);
        E_Final->SetFocus();
        return false;
    }
    std::vector<std::string> repetidos;
    for (double n : NumerosEmitidos())
        if (n >= Primeiro && n <= Ultimo) repetidos.push_back(numeroTexto(n));
    if (repetidos.empty()) return true;
    // Keeps the question readable: with 13 repeated numbers it names the first 10 and adds " e
    // mais 3".
    constexpr std::size_t kMostrados = 10;
    std::string lista;
    for (std::size_t i = 0; i < repetidos.size() && i < kMostrados; ++i) lista += (i ? ", " : "") + repetidos[i];
    if (repetidos.size() > kMostrados) lista += " e mais " + std::to_string(repetidos.size() - kMostrados);
    // The second button, No, is the default, so pressing Enter without reading does not repeat
    // numbers.
    return Application().MessageBox(
               "Os números de cheque " + lista + " já foram emitidos para esta conta. Deseja continuar?", Caption(),
               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// The cheques for backs and copies: those of the run if there is one, otherwise the whole visible
// list, whatever rows are marked and whatever range is typed.
std::vector<std::int64_t> TF_Impressao_Cheque_Duravil::chavesImpressao() {
    MostraLista();
    if (!chavesExecucao_.empty()) return chavesExecucao_;
    std::vector<std::int64_t> chaves;
    // Walks the filtered table, so only rows of the current account with IMPRIME 1 are collected.
    // The walk moves the current row to the end of the list.
    for (WORK_CHEQUE.First(); !WORK_CHEQUE.Eof(); WORK_CHEQUE.Next())
        chaves.push_back(WORK_CHEQUE.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger());
    return chaves;
}

// Finds the work row by its movement key. An empty result means the list no longer holds it, and
// callers skip that cheque.
std::optional<db::TMemTable::Row> TF_Impressao_Cheque_Duravil::linhaDe(std::int64_t Chave) const {
    const auto linhas = WORK_CHEQUE.Select([&](const db::TMemTable::Row& r) {
        return WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt() == Chave;
    });
    if (linhas.empty()) return std::nullopt;
    return linhas.front();
}

// Runs Trabalho inside one printer job. Close is within the try, so a failure while sending is
// treated like one while composing: the job is dropped and the error passed on. Code after a call
// to this method therefore runs only if the job was closed without error.
void TF_Impressao_Cheque_Duravil::imprime(const std::function<void()>& Trabalho) {
    RDprint1->Open();
    try {
        Trabalho();
        RDprint1->Close();
    } catch (...) {
        RDprint1->Discard();
        throw;
    }
}

// Works in three stages kept apart on purpose: compose the fronts, print them in one job, then
// write the numbers to the movements.
void TF_Impressao_Cheque_Duravil::Imprime_Cheque() {
    numero_cheque = NumeroInicial();
    const Leiaute l = leiaute();
    // Takes the set fixed by B_PrintClick; with no run in progress it takes the first contador
    // cheques of the list.
    const std::vector<std::int64_t> chaves = chavesExecucao_.empty() ? ChavesListadas(contador) : chavesExecucao_;
    if (chaves.empty() || !l.encontrado) return;
    // Everything a front shows is made before the job opens: a value without
    // words stops the run with nothing printed.
    struct Frente {
        // nominal keeps the value as stored, null included, for the update at the end; payee is
        // the text prepared for the paper.
        std::int64_t chave = 0;
        Value nominal;
        std::string valor, extenso1, extenso2, payee, data, ano;
    };
    auto cidade = abre("SELECT CIDADE FROM TORVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                       {{"EMPRESA", core::EmpresaAtual()}});
    const std::string nomeCidade = cidade->IsEmpty() ? std::string() : cidade->FieldByName("CIDADE")->AsString();
    std::vector<Frente> frentes;
    for (std::int64_t chave : chaves) {
        const auto row = linhaDe(chave);
        if (!row) continue;
        const double valor = WORK_CHEQUE.At(*row, "VALOR").asDouble();
        const Value& nominal = WORK_CHEQUE.At(*row, "NOMINAL");
        // The setting is read through the movement, so it is that of the movement's own company
        // and not of the current one. Without a parameter row the value is not repeated in the
        // words.
        auto p = abre(
            "SELECT P.IMPRIMIR_VALOR_EXTENSO FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
            "  JOIN TORVO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA\n"
            " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE",
            {{"CHAVE", Value(chave)}});
        const bool valorNoExtenso = !p->IsEmpty() && p->FieldByName("IMPRIMIR_VALOR_EXTENSO")->AsInteger() != 0;
        Frente f;
        f.chave = chave;
        f.nominal = nominal;
        f.valor = platform::FormatFloat("###,###,##0.00", valor);
        Extenso1->SetValor(valor);
        // The words are put in capitals and divided over the two lines of the form; the formatted
        // value is passed along for companies that want it among the words.
        std::tie(f.extenso1, f.extenso2) =
            LinhasExtensoCheque(platform::utf8::upperLatin(Extenso1->Texto()), valorNoExtenso, f.valor);
        f.payee = NominalCheque(nominal.isNull() ? "" : nominal.toString());
        // The slices below need the date as dd/mm/yyyy. From "05/03/2024" come the day "05", month
        // 3 for NomeMesCheque and the year "2024", which has its own position on the form.
        const std::string d = WORK_CHEQUE.At(*row, "DATA").asDate().toDateString();
        f.data = nomeCidade + ", " + d.substr(0, 2) + "    " + NomeMesCheque(std::stoi(d.substr(3, 2)));
        f.ano = d.substr(6, 4);
        frentes.push_back(std::move(f));
    }
    RDprint1->SetDevice(platform::printing::RequirePrinterDevice());
    // A page holds the cheques side by side: two of 80 columns need 160.
    RDprint1->SetPageColumns(l.largura * l.cheques);
    RDprint1->SetPageLines(l.linhas);
    RDprint1->SetLinesPerInch(l.oitavos == 1 ? 8 : 6);
    imprime([&] {
        // The set-up dialog cannot change the page: the settings made before
        // the job stand.
        RDprint1->SetupDialog();
        // k is the place on the page, from 0 to cheques - 1. With a width of 80 and two cheques
        // per page, the first is shifted by 0 and the second by 80; the third finds k back at 0
        // and opens a new page.
        int k = 0;
        bool primeiro = true;
        for (const Frente& f : frentes) {
            const int deslocamento = l.largura * k;
            // The first cheque also has k 0 but is already on a fresh page; without this test a
            // blank form would come out ahead of it.
            if (k == 0 && !primeiro) RDprint1->NewPage();
            primeiro = false;
            texto(l.linhaValor, l.colunaValor + deslocamento, "(" + f.valor + ")");
            texto(l.linhaExtenso1, l.colunaExtenso1 + deslocamento, f.extenso1);
            texto(l.linhaExtenso2, l.colunaExtenso2 + deslocamento, f.extenso2);
            texto(l.linhaNominal, l.colunaNominal + deslocamento, f.payee);
            texto(l.linhaData, l.colunaData + deslocamento, f.data);
            texto(l.linhaAno, l.colunaAno + deslocamento, f.ano);
            if (++k == l.cheques) k = 0;
        }
    });
    // Numbers and payees go to the movements only once the printer took the
    // whole job: a cheque that was never printed keeps no number.
    for (const Frente& f : frentes) {
        // The counter still stands at the first number here and moves on after each update, so the
        // numbers follow the order in which the fronts were printed.
        executa(
            "UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = :DOCUMENTO, NOMINAL = :NOMINAL\n"
            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE",
            {{"DOCUMENTO", Value(numeroTexto(numero_cheque))}, {"NOMINAL", f.nominal}, {"CHAVE", Value(f.chave)}});
        numero_cheque += 1;
    }
}

void TF_Impressao_Cheque_Duravil::B_VersoClick(TComponent*) {
    // Called from the button, outside a run, this prints the backs of the whole visible list.
    if (WORK_CHEQUE.Active() && !WORK_CHEQUE.IsEmpty()) Impressao_Verso();
}

// Prints on the back of each cheque the titles it pays. The texts are gathered before the job
// opens, so a failing query leaves no half-printed page.
void TF_Impressao_Cheque_Duravil::Impressao_Verso() {
    const Leiaute l = leiaute();
    // Taken before the layout is tested, so the list is refreshed even when the bank is unknown.
    const std::vector<std::int64_t> chaves = chavesImpressao();
    if (!l.encontrado) return;
    std::vector<std::string> textos;
    for (std::int64_t chave : chaves) {
        auto q = abre(
            "SELECT TRIM(T.NUMERO_TITULO) NUMERO_TITULO, TRIM(T.NUMERO_TITULO_BANCO) NUMERO_TITULO_BANCO, "
            "TRIM(E.CODIGO_ESPECIE) CODIGO_ESPECIE\n"
            "  FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
            "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
            "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            "  JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
            " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE\n"
            " ORDER BY M.DOCUMENTO, T.SEQUENCIAL_TITULO_PAGAR",
            {{"CHAVE", Value(chave)}});
        // A movement without titles takes no place.
        if (q->IsEmpty()) continue;
        // One cheque can pay several titles; they become a single text, which the loop below
        // spreads over the lines.
        std::vector<TituloCheque> titulos;
        for (q->First(); !q->Eof(); q->Next())
            titulos.push_back({q->FieldByName("CODIGO_ESPECIE")->AsString(),
                               q->FieldByName("NUMERO_TITULO")->AsString(),
                               q->FieldByName("NUMERO_TITULO_BANCO")->AsString()});
        textos.push_back(TextoVersoCheque(titulos));
    }
    RDprint1->SetDevice(platform::printing::RequirePrinterDevice());
    RDprint1->SetPageColumns(l.largura * l.cheques);
    RDprint1->SetPageLines(l.linhas);
    imprime([&] {
        RDprint1->SetupDialog();
        int i = 0;
        bool primeiro = true;
        for (const std::string& t : textos) {
            if (i == 0 && !primeiro) RDprint1->NewPage();
            primeiro = false;
            // The same shift per cheque as on the fronts, plus a margin of 5 columns; both parts
            // of the text start from it.
            const int c = i * l.largura + 5;
            texto(l.linhaExtenso1, c, "Este cheque destina-se ao pagamento de: ");
            // The heading fills 40 columns from c, so the titles begin at c + 41 after a gap. Only
            // their first 20 characters go on this line; the continuation lines below start again
            // at c.
            texto(l.linhaExtenso1, c + 41, platform::utf8::substr(t, 0, 20));
            int linha = l.linhaExtenso1;
            // linha is raised before each use, so the first continuation goes on the line right
            // below the heading.
            for (const std::string& resto : ContinuacaoVersoCheque(t)) texto(++linha, c, resto);
            if (++i == l.cheques) i = 0;
        }
    });
}

// Writes copies of the cheques to a text file in the current folder and sends that file to the
// printer. The user first gives the number of the first copy.
void TF_Impressao_Cheque_Duravil::SpeedButton1Click(TComponent*) {
    auto* d = Create<TF_Impressao_Cheque_Duravil_Numero>(this, "F_Impressao_Cheque_Duravil_Numero");
    // Releases the dialog on every way out, including a cancel and an error in the queries or the
    // file.
    struct Libera {
        TForm* f;
        ~Libera() { f->Release(); }
    } libera{d};
    if (d->ShowModal() != mrOk) return;
    // Read from the dialog while it still exists. A field without a whole number makes the copies
    // start at 0.
    int copia = static_cast<int>(numeroDigitado(d->E_Copia));
    // Inside a run these are its cheques with their new numbers; from the button they are the
    // whole visible list.
    const std::vector<std::int64_t> chaves = chavesImpressao();
    const std::string caminho = (std::filesystem::current_path() / "Cheque.txt").string();
    // A file left open by an error is deleted: a copy half written never
    // reaches the printer.
    platform::io::Cp1252Writer arquivo;
    arquivo.Create(caminho);
    for (std::int64_t chave : chaves) {
        const auto row = linhaDe(chave);
        if (!row) continue;
        // The first half gives one row per title the cheque pays. The second gives a single row
        // with the commitment's description, and only if no title payment exists, so the value is
        // not listed twice. ORDER BY 10 is the tenth column, DOCUMENTO, since a union is sorted by
        // its result columns.
        auto q = abre(
            "SELECT M.CODIGO_ESPECIE_MOVIMENTO, M.DATA, RPAD(T.NUMERO_TITULO, 10) NUMERO_TITULO, T.CODIGO_FORNECEDOR, "
            "RPAD(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 40) DESCRICAO, M.NOMINAL, "
            "P.VALOR_LIQUIDO, B.NOME NOME_BANCO, E.CODIGO_ESPECIE, M.DOCUMENTO\n"
            "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
            "  JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
            "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
            "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            "  JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
            "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
            " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE\n"
            "UNION ALL\n"
            "SELECT M.CODIGO_ESPECIE_MOVIMENTO, M.DATA, ' -        ' NUMERO_TITULO, 0 CODIGO_FORNECEDOR, "
            "RPAD(G.DESCRICAO, 38) DESCRICAO, M.NOMINAL, M.VALOR VALOR_LIQUIDO, :NOME_BANCO NOME_BANCO, "
            "'-' CODIGO_ESPECIE, M.DOCUMENTO\n"
            "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
            "  JOIN TORVO_GER.EMPENHO G ON G.CODIGO_EMPENHO = M.CODIGO_EMPENHO\n"
            " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'\n"
            "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
            "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)\n"
            " ORDER BY 10",
            {{"CHAVE", Value(chave)}, {"NOME_BANCO", Value(NomeBanco())}});
        // Neither titles nor a commitment: no copy is written and no copy number is used up.
        if (q->IsEmpty()) continue;
        CopiaCheque c;
        c.Numero = copia++;
        c.NomeBanco = NomeBanco();
        c.Agencia = E_Agencia->Text();
        c.Data = dataTexto(WORK_CHEQUE.At(*row, "DATA"));
        // Number, value and payee come from the work list and not from the query, so changes made
        // there show on the copy.
        c.Documento = WORK_CHEQUE.At(*row, "DOCUMENTO").toString();
        c.Valor = WORK_CHEQUE.At(*row, "VALOR").asDouble();
        Extenso1->SetValor(c.Valor);
        c.Extenso = platform::utf8::upperLatin(Extenso1->Texto());
        const Value& nominal = WORK_CHEQUE.At(*row, "NOMINAL");
        c.Nominal = nominal.isNull() ? std::string() : nominal.toString();
        for (q->First(); !q->Eof(); q->Next())
            c.Linhas.push_back({q->FieldByName("CODIGO_ESPECIE")->AsString(),
                                q->FieldByName("NUMERO_TITULO")->AsString(), q->FieldByName("DESCRICAO")->AsString(),
                                q->FieldByName("VALOR_LIQUIDO")->AsFloat()});
        for (const std::string& linha : LinhasCopiaCheque(c)) {
            arquivo.Write(linha);
            arquivo.EndRecord();
        }
    }
    // Closed before it is sent, so that the whole text is on disk when the printer routine reads
    // it.
    arquivo.Close();
    // Sent at once and checked: a failed copy is reported, never taken for printed.
    platform::printing::SendFile(platform::printing::RequirePrinterDevice(), caminho);
    // Replaced characters do not hold back the printing; the user is told of them afterwards. An
    // empty text means there were none.
    const std::string aviso = platform::io::ReplacementsWarning("Caracteres substituídos no arquivo " + caminho + ":",
                                                                arquivo.Replacements());
    if (!aviso.empty()) MessageDlg(aviso, mtWarning, mbOK);
}

void TF_Impressao_Cheque_Duravil::SpeedButton2Click(TComponent*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        MessageDlg("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !", mtInformation, mbOK);
        // Ends the click here; otherwise the receipt form would open with no cheque marked.
        Abort();
    }
    auto* d = Create<TF_Relatorio_Recibo>(this, "F_Relatorio_Recibo", *this);
    struct Libera {
        TForm* f;
        ~Libera() { f->Release(); }
    } libera{d};
    d->ShowModal();
}

// Reports the cheques of the current run, or those of the list when called from the button.
void TF_Impressao_Cheque_Duravil::b_relacaoClick(TComponent*) {
    // Inside a run, the cheques the run numbered; otherwise the listed
    // cheques the range holds.
    std::vector<std::int64_t> chaves = chavesExecucao_;
    // From the button the range only limits how many are taken: 101 to 110 gives the first 10
    // listed, whatever their numbers. The default range of 0 to 999999 allows 1000000.
    if (chaves.empty()) {
        const double n = NumeroFinal() - NumeroInicial() + 1;
        // A reversed range becomes 0, an empty report, since ChavesListadas takes a negative count
        // as no limit. The cap of 1e9 keeps the conversion within an int.
        chaves = ChavesListadas(n > 0 ? static_cast<int>(std::min(n, 1e9)) : 0);
    }
    // Refreshed here too, because outside a run it would still hold the keys of an earlier one.
    clausula_in_movimento = ListaChaves(chaves);
    TF_Rel_Cheque_Emitido relatorio(*this, chaves);
    relatorio.Relaciona();
}

}  // namespace printing
