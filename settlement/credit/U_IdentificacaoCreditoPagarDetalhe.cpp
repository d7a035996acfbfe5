/*
 * Settles supplier titles against one credit and keeps that credit's pending value and
 * identification date in step. Inserting a row in Q_Titulo makes its AfterInsert handler find the
 * title typed in the search field, check it against the credit and fill in the amounts; BeforePost
 * then turns account numbers into keys. The title editor writes the row and its link to the
 * credit. After each such change AtualizaTotal must run before AtualizaDataIdentificacao, which
 * reads the total that the first one loaded. The two free functions reach the same results from
 * the database alone, without the form.
 */
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"

#include <cmath>
#include <vector>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/GlobalDialogs.h"
#include "payables/ControlesTela.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "settlement/AcrescimosDescontos.h"
#include "settlement/ParteDoTitulo.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;
using platform::DateTime;
using platform::Value;

namespace {

// Positions in ComboBox1, in the order the constructor adds the items. The lookup's first three
// columns follow that order too, so the three places change together.
enum { crChave = 0, crNumeroTitulo, crCodigoBarras };

// Columns of the INSERT. The constructor lists the parameters separately and in this same order; a
// column added to one list must go at the same position in the other.
const char* const kColunasPagamento =
    "ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1,"
    " ACRESCIMO2, DESCONTO1, DESCONTO2, CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2";

// True for a row being changed or added, which is when Post or Cancel has something to act on.
bool editando(const db::TDataSet& d) { return d.State() == db::dsEdit || d.State() == db::dsInsert; }

// The net total of the settlement rows identified with the credit.
const char* const kTotalIdentificado =
    "SELECT NVL(SUM(PF.VALOR_LIQUIDO), 0) VALOR_TOTAL\n"
    "  FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI\n"
    "  JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = CI.ID_PAGAMENTO_FATURA\n"
    " WHERE CI.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR";

// A credit is identified (today, by the session user) while its identified
// total equals its value to the cent, as both are shown; else it is pending.
void gravaDataIdentificacao(const Value& credito, double total, double valor) {
    // Comparing the formatted texts ignores differences below a cent: 100.004 and 100.00 both read
    // 100.00 and mark the credit identified, while 99.99 leaves it pending. A total above the
    // value also counts as pending. Each run on a fully used credit writes the current day and
    // user again.
    interno::Executa(platform::FormatFloat(",0.00", total) == platform::FormatFloat(",0.00", valor)
                         ? "UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = TRUNC(SYSDATE),"
                           " USUARIO_IDENTIFICACAO = USER WHERE ID_CREDITO_PAGAR = :ID"
                         : "UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = NULL,"
                           " USUARIO_IDENTIFICACAO = NULL WHERE ID_CREDITO_PAGAR = :ID",
                     {{"ID", credito}});
}

const char* const kUltrapassaCredito = "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !";

bool ultrapassaCredito(double total, double valor) {
    return platform::roundTo(total, 2, platform::Rounding::HalfAway) >
           platform::roundTo(valor, 2, platform::Rounding::HalfAway);
}

// The credit's identified total and its value, as the database holds them
// now.
struct TotaisCredito {
    double total = 0, valor = 0;
};
// The total comes from an aggregate without GROUP BY, which gives one row even when the credit has
// no links; NVL then makes it 0.
TotaisCredito leTotais(const Value& credito) {
    auto total = interno::Abre(kTotalIdentificado, {{"ID_CREDITO_PAGAR", credito}});
    auto valor = interno::Abre("SELECT NVL(VALOR, 0) VALOR FROM TORVO_FIN.CREDITO_PAGAR WHERE ID_CREDITO_PAGAR = :ID",
                               {{"ID", credito}});
    return {total->FieldByName("VALOR_TOTAL")->AsFloat(), valor->FieldByName("VALOR")->AsFloat()};
}

}  // namespace

// Sets up the controls, the two queries on the credit's key and the statements that write
// settlement rows. Nothing is opened here: the credit is known only when the form is shown.
TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_IdentificacaoCreditoPagarDetalhe", "TF_DetailGrid2");
    SetCaption("Detalhes Crédito Fornecedor");
    // Makes a label and a text bound to one field of the credit, both named after nome. DS_Credito
    // gets its dataset later, in FormShow.
    auto texto = [this](const char* nome, const char* rotulo, const char* campo) {
        poe<TLabel>(this, this, (std::string("Label_") + nome).c_str(), rotulo);
        auto* t = poe<TDBText>(this, this, (std::string("DBText_") + nome).c_str());
        t->SetDataField(campo);
        t->SetDataSource(&DS_Credito);
        return t;
    };
    DBText_Fornecedor = texto("Fornecedor", "Fornecedor", "RAZAO_SOCIAL_FORNECEDOR");
    DBText_Documento = texto("Documento", "Documento", "DOCUMENTO");
    DBText_Valor = texto("Valor", "Valor", "VALOR");
    DBText_Pendente = texto("Pendente", "Pendente", "VALOR_PENDENTE");
    DBText_Situacao = texto("Situacao", "Situação", "SITUACAO");
    ComboBox1 = poe<TComboBox>(this, this, "ComboBox1");
    // A list without typing, so the index can serve directly as the search criterion.
    ComboBox1->SetStyle(csDropDownList);
    for (const char* c : {"Chave", "Número Título", "Código Barras"}) ComboBox1->Items().Add(c);
    edPesquisa = poe<TEdit>(this, this, "edPesquisa");
    b_pesquisa = poe<TSpeedButton>(this, this, "b_pesquisa");
    b_baixar = poe<TSpeedButton>(this, this, "b_baixar", "&Baixar");
    b_baixar_detalhes = poe<TSpeedButton>(this, this, "b_baixar_detalhes", "Baixar(&Detalhes)");
    b_modifica = poe<TSpeedButton>(this, this, "b_modifica", "Modifica");
    b_exclui = poe<TSpeedButton>(this, this, "b_exclui", "Exclui");
    GridTitulos = poe<TDBGrid>(this, this, "GridTitulos");
    GridTitulos->SetDataSource(&DS_Titulo);
    for (const char* campo : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "CODIGO_ESPECIE", "VALOR_BRUTO", "ACRESCIMOS",
                              "DESCONTOS", "VALOR_LIQUIDO"})
        GridTitulos->AddColumn()->FieldName = campo;
    poe<TLabel>(this, this, "Label_Total", "Total");
    DBText_Total = poe<TDBText>(this, this, "DBText_Total");
    DBText_Total->SetDataField("VALOR_TOTAL");
    DBText_Total->SetDataSource(&DS_Total);
    DS_Titulo.SetDataSet(&Q_Titulo);
    DS_Total.SetDataSet(&Q_Total);

    edPesquisa->OnChange = [this](TComponent* s) { edPesquisaChange(s); };
    edPesquisa->OnExit = [this](TComponent* s) { edPesquisaExit(s); };
    payables::F3Pressiona(edPesquisa, b_pesquisa, true);
    b_pesquisa->OnClick = [this](TComponent* s) { b_pesquisaClick(s); };
    b_baixar->OnClick = [this](TComponent* s) { b_baixarClick(s); };
    b_baixar_detalhes->OnClick = [this](TComponent* s) { b_baixar_detalhesClick(s); };
    b_modifica->OnClick = [this](TComponent* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TComponent* s) { b_excluiClick(s); };
    GridTitulos->OnDblClick = [this](TComponent* s) {
        if (b_modifica->Enabled()) b_modificaClick(s);
    };

    std::string contas, juncoes;
    // For each addition or discount bucket, adds a join under its own alias (K_ plus the column
    // name), because the same accounts table is joined once per bucket. The row stores the
    // account's key; the join brings the number and description that people read. LEFT JOIN keeps
    // rows whose bucket has no account.
    for (const ColunasBalde& b : BaldesPagamento()) {
        const std::string a = std::string("K_") + b.Conta;
        contas += ",\n       " + a + ".CONTA " + b.Conta + ", " + a + ".DESCRICAO " + b.Descricao;
        juncoes += std::string("  LEFT JOIN TORVO_FIS.CONTA_CONTABIL ") + a + " ON " + a +
                   ".CODIGO_CONTA_CONTABIL = PF." + b.ContaChave + "\n";
    }
    Q_Titulo.SetName("Q_Titulo");
    Q_Titulo.SetDatabaseName("Data_Base");
    // The columns selected as 0 or as a null date have no stored source in this query. They exist
    // so that Q_TituloAfterInsert has fields to fill for the editor; the CAST gives the empty ones
    // a date type. Rows read back from the database show 0 or null there.
    Q_Titulo.SQL().SetText(
        "SELECT PF.ID_PAGAMENTO_FATURA, PF.SEQUENCIAL_TITULO_PAGAR, PF.CODIGO_TIPO_BAIXA, PF.DATA, PF.VALOR_BRUTO,\n"
        "       PF.VALOR_LIQUIDO, PF.ACRESCIMO1, PF.ACRESCIMO2, PF.DESCONTO1, PF.DESCONTO2, PF.CONTA_ACRESCIMO1,\n"
        "       PF.CONTA_ACRESCIMO2, PF.CONTA_DESCONTO1, PF.CONTA_DESCONTO2, PF.USUARIO, PF.DATA_CRIACAO,\n"
        "       T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, E.CODIGO_ESPECIE" +
        contas +
        ",\n       NVL(PF.DESCONTO1, 0) + NVL(PF.DESCONTO2, 0) DESCONTOS,\n"
        "       NVL(PF.ACRESCIMO1, 0) + NVL(PF.ACRESCIMO2, 0) ACRESCIMOS,\n"
        "       0 VALOR_ABERTO, CAST(NULL AS DATE) DATA_DIA, CAST(NULL AS DATE) DATA_BASE, 0 VALOR_ABERTO_DIA\n"
        "  FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI\n"
        "  JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = CI.ID_PAGAMENTO_FATURA\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n" +
        juncoes + " WHERE CI.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR\n ORDER BY PF.ID_PAGAMENTO_FATURA");
    std::string valores;
    // Turns the column names into ":A, :B, ..." for the VALUES part, with no comma before the
    // first.
    for (std::string c :
         std::vector<std::string>{"ID_PAGAMENTO_FATURA", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_TIPO_BAIXA", "DATA",
                                  "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                                  "CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
        valores += (valores.empty() ? ":" : ", :") + c;
    // The user and the creation time come from the database session, not from the row.
    UpdateTitulo.InsertSQL().SetText(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (") + kColunasPagamento +
                                     ", USUARIO, DATA_CRIACAO) VALUES (" + valores + ", USER, SYSDATE)");
    // Changing a settled row writes its four accounts and nothing else, in line with
    // b_modificaClick, which closes the amounts to editing. The OLD_ parameter carries the key as
    // it was read.
    UpdateTitulo.ModifySQL().SetText(
        "UPDATE TORVO_FIN.PAGAMENTO_FATURA SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"
        " CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"
        " WHERE ID_PAGAMENTO_FATURA = :OLD_ID_PAGAMENTO_FATURA");
    UpdateTitulo.DeleteSQL().SetText(
        "DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = :OLD_ID_PAGAMENTO_FATURA");
    Q_Titulo.SetCachedUpdates(true);
    Q_Titulo.SetUpdateObject(&UpdateTitulo);
    Q_Titulo.AfterInsert = [this](db::TDataSet* d) { Q_TituloAfterInsert(d); };
    Q_Titulo.BeforePost = [this](db::TDataSet* d) { Q_TituloBeforePost(d); };
    Q_Titulo.BeforeDelete = [this](db::TDataSet* d) { Q_TituloBeforeDelete(d); };
    // The field list must match the query's aliases: a name missing from the result would fail at
    // opening.
    Q_Titulo.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "ACRESCIMO1",
                              "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR_ABERTO", "VALOR_ABERTO_DIA"})
            d->FieldByName(f)->SetDisplayFormat(",0.00");
    };

    Q_Total.SetName("Q_Total");
    Q_Total.SetDatabaseName("Data_Base");
    Q_Total.SQL().SetText(kTotalIdentificado);
    Q_Total.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00"); };

    // One editor is created here and used by all four actions, so each of them sets the editor
    // state it depends on before starting.
    F_DetalheTitulo =
        Create<TF_IdentificacaoCreditoPagarDetalheTitulo>(this, "F_IdentificacaoCreditoPagarDetalheTitulo");
}

TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe() = default;

// The credit is whatever dataset MainTable points to. FormShow puts the list's query there when
// CreditoDaLista is set; calling this with a null MainTable is not allowed.
db::TDataSet& TF_IdentificacaoCreditoPagarDetalhe::credito() const { return *MainTable; }

// Loads the rows and their total for the same credit. Each query is closed before its parameter
// changes, so neither keeps the previous credit's result.
void TF_IdentificacaoCreditoPagarDetalhe::abreTitulos() {
    const Value id = credito().FieldByName("ID_CREDITO_PAGAR")->Value();
    for (db::TQuery* q : {&Q_Titulo, &Q_Total}) {
        q->Close();
        q->ParamByName("ID_CREDITO_PAGAR").SetValue(id);
        q->Open();
    }
}

// MainTable is settled before the inherited showing and before the data source is bound, as both
// work on it. Without a list, the MainTable given by the opener is kept. The titles come last,
// since they need the credit's key.
void TF_IdentificacaoCreditoPagarDetalhe::FormShow(TComponent* Sender) {
    FirstTabField = edPesquisa;
    if (CreditoDaLista) MainTable = CreditoDaLista;
    DS_Credito.SetDataSet(MainTable);
    framework::TF_DetailGrid2::FormShow(Sender);
    ComboBox1->SetItemIndex(crChave);
    edPesquisa->SetText("");
    edPesquisaChange(edPesquisa);
    F_DetalheTitulo->Credito = MainTable;
    abreTitulos();
}

// Settling needs a title to look for, so both buttons follow whether the field has text. The code
// that changes the text calls this itself and does not rely on the change event.
void TF_IdentificacaoCreditoPagarDetalhe::edPesquisaChange(TComponent*) {
    const bool texto = !edPesquisa->Text().empty();
    b_baixar->SetEnabled(texto);
    b_baixar_detalhes->SetEnabled(texto);
}

// Leaving the field with text in it settles at once, as if the button had been pressed. That is
// why the other methods clear the text before they move the focus.
void TF_IdentificacaoCreditoPagarDetalhe::edPesquisaExit(TComponent* Sender) {
    if (!edPesquisa->Text().empty() && b_baixar->Enabled()) b_baixarClick(Sender);
}

// Offers the unsettled titles of the credit's supplier, currency and company. The field also
// accepts typed text that never passed through this list, so Q_TituloAfterInsert checks the same
// conditions again.
void TF_IdentificacaoCreditoPagarDetalhe::b_pesquisaClick(TComponent*) {
    db::TDataSet& c = credito();
    // The codes are numbers of the database, written into the lookup's text.
    auto numero = [&c](const char* f) { return std::to_string(c.FieldByName(f)->AsInteger()); };
    const std::string sql =
        "SELECT T.SEQUENCIAL_TITULO_PAGAR \"Chave\", T.NUMERO_TITULO \"Número Título\",\n"
        "       T.NUMERO_TITULO_BANCO \"Número Título Banco\", T.VALOR \"Valor\",\n"
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) \"Valor Aberto\",\n"
        "       T.DATA_EMISSAO \"Data Emissão\", T.DATA_VENCIMENTO \"Data Vencimento\",\n"
        "       T.DATA_VENCIMENTO_ORIGINAL \"Vencimento Original\"\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\n"
        " WHERE T.DATA_BAIXA IS NULL\n"
        "   AND T.CODIGO_FORNECEDOR = " +
        numero("CODIGO_FORNECEDOR") +
        "\n"
        "   AND T.CODIGO_INDICE = " +
        numero("CODIGO_INDICE") +
        "\n"
        "   AND T.CODIGO_EMPRESA_LOCAL = " +
        numero("CODIGO_EMPRESA");
    // The combo index plus one is the column handed back: "Número Título" has index 1 and returns
    // column 2. The text placed in the field is thus of the kind the chosen criterion searches by.
    const Value v = framework::F_PesquisaGlobal2->Open(sql, ComboBox1->ItemIndex() + 1, framework::pgWordSearch, 1, 2);
    // Closing the lookup without a choice empties the field, which also disables both settle
    // buttons.
    edPesquisa->SetText(v.isNull() ? std::string() : v.toString());
    edPesquisaChange(edPesquisa);
}

// Saves changes pending on the credit before a title is settled against it, then puts it back into
// editing. A credit that is only being viewed is left alone.
void TF_IdentificacaoCreditoPagarDetalhe::gravaCredito() {
    if (!editando(credito())) return;
    Grava();
    Altera();
}

// Settles the typed title without showing the editor: inserts the row, lets the editor save it
// with its link, and then refreshes the credit. The field is emptied and focused again, ready for
// the next title.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick(TComponent*) {
    if (emBaixa_) return;  // leaving the field while the click runs
    emBaixa_ = true;
    // Clears the flag on every way out, exceptions included; otherwise one refused title would
    // make later clicks return at once.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{emBaixa_};
    gravaCredito();
    TF_IdentificacaoCreditoPagarDetalheTitulo& e = *F_DetalheTitulo;
    e.SetTag(1);
    e.BaixaDireta = true;
    // BaixaDireta belongs to the shared editor, so it must not stay on for the next action if this
    // one fails.
    struct Desliga {
        TF_IdentificacaoCreditoPagarDetalheTitulo& e;
        ~Desliga() { e.BaixaDireta = false; }
    } desliga{e};
    // Fires Q_TituloAfterInsert, which chooses the title and fills the row. If that handler
    // refuses the title, it has already cancelled the row and the abort leaves this method here,
    // with nothing saved.
    Q_Titulo.Insert();
    e.MainTable = &Q_Titulo;
    e.OnCommit = [&e](std::uint8_t op) { e.GravaCreditoIdentificado(op); };
    // The row and its link are written in the editor's one transaction: a
    // failure at the link leaves neither, and the row is dropped here too.
    try {
        e.Grava();
    } catch (...) {
        // The failure may come before or after the row was posted. Cancel drops a row still being
        // edited, CancelUpdates one that is posted but held in the cache. Rethrowing skips the
        // refresh below.
        if (editando(Q_Titulo)) Q_Titulo.Cancel();
        Q_Titulo.CancelUpdates();
        throw;
    }
    AtualizaTotal();
    AtualizaDataIdentificacao();
    edPesquisa->SetText("");
    edPesquisaChange(edPesquisa);
    if (edPesquisa->CanFocus()) edPesquisa->SetFocus();
}

// Here the amounts can be edited before saving. Afterwards the total is read from the database
// again, so the result is right whether or not a row was added.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixar_detalhesClick(TComponent*) {
    gravaCredito();
    TF_IdentificacaoCreditoPagarDetalheTitulo& e = *F_DetalheTitulo;
    e.ValoresEditaveis(true);
    e.SetTag(0);
    e.NovoRegistro(Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
    edPesquisa->SetText("");
    edPesquisaChange(edPesquisa);
}

// Amounts are closed to editing, since the update statement stores accounts only.
void TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick(TComponent*) {
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    TF_IdentificacaoCreditoPagarDetalheTitulo& e = *F_DetalheTitulo;
    e.ValoresEditaveis(false);
    e.SetTag(1);
    e.AlteraRegistro(Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

// Deleting returns the row's net to the credit's pending value: with 200.00 removed, a credit
// showing 0.00 pending shows 200.00 and loses its identification date.
void TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick(TComponent*) {
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    F_DetalheTitulo->ExcluiRegistro(Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal() {
    Q_Total.Close();
    Q_Total.ParamByName("ID_CREDITO_PAGAR").SetValue(credito().FieldByName("ID_CREDITO_PAGAR")->Value());
    Q_Total.Open();
    db::TDataSet& c = credito();
    // Remembers whether the credit was being edited, because Post ends that state. It is opened
    // again at the end in that case, and otherwise left in browsing as it was.
    const bool estava = editando(c);
    if (!estava) c.Edit();
    c.FieldByName("VALOR_PENDENTE")
        ->SetAsFloat(c.FieldByName("VALOR")->AsFloat() - Q_Total.FieldByName("VALOR_TOTAL")->AsFloat());
    c.Post();
    // The pending value is shown, never written: the credit's own row
    // changes only through AtualizaDataIdentificacao.
    c.CommitUpdates();
    if (estava) c.Edit();
}

// Uses Q_Total as it stands, so after a change in the titles AtualizaTotal has to be called first;
// with the older total the date would be set or cleared wrongly.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaDataIdentificacao() {
    gravaDataIdentificacao(credito().FieldByName("ID_CREDITO_PAGAR")->Value(),
                           Q_Total.FieldByName("VALOR_TOTAL")->AsFloat(), credito().FieldByName("VALOR")->AsFloat());
}

// Takes a settlement out of its credits: with links of 300.00 and 200.00 on a credit of 500.00,
// undoing the second leaves 300.00, and the credit becomes pending again. The settlement row
// itself is not deleted here; it stops counting because the total is reached through the links.
void DesfazIdentificacaoCredito(const Value& IdPagamentoFatura) {
    // The credits are collected before the delete, since the links are what tells which credits
    // the settlement belongs to.
    std::vector<Value> creditos;
    {
        auto q = interno::Abre(
            "SELECT DISTINCT ID_CREDITO_PAGAR FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO "
            "WHERE ID_PAGAMENTO_FATURA = :F",
            {{"F", IdPagamentoFatura}});
        for (q->First(); !q->Eof(); q->Next()) creditos.push_back(q->FieldByName("ID_CREDITO_PAGAR")->Value());
    }
    interno::Executa("DELETE FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO WHERE ID_PAGAMENTO_FATURA = :F",
                     {{"F", IdPagamentoFatura}});
    // Runs after the delete, so each total no longer includes the removed link.
    for (const Value& credito : creditos) {
        const TotaisCredito t = leTotais(credito);
        gravaDataIdentificacao(credito, t.total, t.valor);
    }
}

// Reads both figures from the database, so the rows to be checked must be written before the call.
// When the total is too high, Abort raises an exception that stops the caller; otherwise it
// returns with no effect.
void ConfereTotalDoCredito(const Value& IdCreditoPagar) {
    const TotaisCredito t = leTotais(IdCreditoPagar);
    if (!ultrapassaCredito(t.total, t.valor)) return;
    MessageDlg(kUltrapassaCredito, mtError, mbOK);
    Abort();
}

// A refusal by the inherited method is respected and ends the check. Otherwise the total is read
// again, and a credit exceeded by its titles keeps the form open until rows are removed.
void TF_IdentificacaoCreditoPagarDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
    framework::TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
    AtualizaTotal();
    if (ultrapassaCredito(Q_Total.FieldByName("VALOR_TOTAL")->AsFloat(), credito().FieldByName("VALOR")->AsFloat())) {
        MessageDlg(kUltrapassaCredito, mtError, mbOK);
        Action = caNone;
        Abort();
    }
}

// Ends by raising, so the code after a refused check can take the condition as met. The text is
// cleared before the focus moves, so that leaving the field does not start another attempt with
// the same title, and the half-made row is cancelled before the abort.
[[noreturn]] void TF_IdentificacaoCreditoPagarDetalhe::recusaNovo(const std::string& Mensagem) {
    MessageDlg(Mensagem, mtError, mbOK);
    edPesquisa->SetText("");
    edPesquisaChange(edPesquisa);
    if (edPesquisa->CanFocus()) edPesquisa->SetFocus();
    Q_Titulo.Cancel();
    Abort();
}

// Fills a new row in four steps: find the title, read its values, divide them into buckets, and
// copy what comes from the credit. The refusals all come before the row's first field is set.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloAfterInsert(db::TDataSet* DataSet) {
    db::TDataSet& c = credito();
    const double empresa = c.FieldByName("CODIGO_EMPRESA")->AsFloat();
    // 1. The title, by the criterion.
    const std::string texto = edPesquisa->Text();
    std::string condicao;
    Value procurado;
    try {
        // Chooses the search column and the kind of value together. The two number criteria
        // compare trimmed text; the key must be numeric, and a text that cannot be converted
        // cancels the new row before the error goes on.
        switch (ComboBox1->ItemIndex()) {
        case crNumeroTitulo:
            condicao = "T.NUMERO_TITULO = :VALOR";
            procurado = Value(core::Trim(texto));
            break;
        case crCodigoBarras:
            condicao = "T.NUMERO_TITULO_BANCO = :VALOR";
            procurado = Value(core::Trim(texto));
            break;
        default: condicao = "T.SEQUENCIAL_TITULO_PAGAR = :VALOR"; procurado = Value(platform::textToFloat(texto));
        }
    } catch (...) {
        DataSet->Cancel();
        throw;
    }
    // Titles already settled, or of companies the user may not work with, are not found at all. A
    // title number can match more than one row; the ordering makes the lowest key the one used.
    // Supplier and currency are left out of this search so that each mismatch gets its own message
    // below.
    auto titulo = interno::Abre(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_INDICE, T.CODIGO_FORNECEDOR\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\n"
        " WHERE T.DATA_BAIXA IS NULL\n"
        "   AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA\n"
        "   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM TORVO.EMPRESAS_PERMITIDAS P)\n"
        "   AND " +
            condicao +
            "\n"
            " ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
        {{"EMPRESA", Value(empresa)}, {"VALOR", procurado}});
    if (titulo->IsEmpty()) recusaNovo("Título pagar inexistente nesta empresa!");
    if (titulo->FieldByName("CODIGO_INDICE")->AsFloat() != c.FieldByName("CODIGO_INDICE")->AsFloat())
        recusaNovo("Título pagar de moeda diferente do crédito !");
    if (titulo->FieldByName("CODIGO_FORNECEDOR")->AsFloat() != c.FieldByName("CODIGO_FORNECEDOR")->AsFloat())
        recusaNovo("Este título não pertence ao fornecedor do crédito !");
    // 2. Its values on the credit's date, and the company's parameters.
    auto v = interno::Abre(
        // The title's open value and charges in its own currency, which is
        // the credit's: the credit pays them at face, and its balance falls
        // by what they come to, in that currency.
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_DESCONTO, T.VALOR, E.CODIGO_ESPECIE, T.NUMERO_TITULO,\n"
        "       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, :DATA_BASE DATA_BASE, TRUNC(SYSDATE) DATA_DIA,\n"
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE, 0) VALOR_ABERTO,\n"
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE), 0) VALOR_ABERTO_DIA,\n"
        "       NVL(T.DESPESAS, 0) DESPESAS, NVL(T.VALOR_JUROS, 0) VALOR_JUROS, NVL(T.MULTA, 0) MULTA,\n"
        "       NVL(T.TAXA_BOLETO, 0) TAXA_BOLETO,\n"
        "       NVL(T.ABATIMENTO, 0) ABATIMENTO, NVL(T.DESCONTO_DIARIO, 0) DESCONTO_DIARIO,\n"
        "       T.DESCONTO, T.TIPO_DESCONTO,\n"
        // Days late from the database's clock; on a Monday a due date on
        // the weekend counts from the Monday.
        "       CASE WHEN T.DATA_VENCIMENTO_ORIGINAL IS NULL THEN 0\n"
        "            ELSE TRUNC(SYSDATE) - (TRUNC(T.DATA_VENCIMENTO_ORIGINAL)\n"
        "                 + CASE WHEN TO_CHAR(SYSDATE, 'D') = '2' THEN\n"
        "                        DECODE(TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'D'), '7', 2, '1', 1, 0) ELSE 0 END) END DIAS_ATRASO,\n"
        "       NVL(T.MORA_DIARIA, 0) MORA_DIARIA\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
        {{"SEQUENCIAL_TITULO_PAGAR", titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
         {"DATA_BASE", c.FieldByName("DATA")->Value()}});
    // The company's parameters say which bucket each charge goes to and which account it uses, so
    // a company without them cannot settle.
    auto p = AbreParametrosCredito(empresa);
    if (p->IsEmpty()) recusaNovo("Parâmetros Financeiros inexistente nesta empresa!");
    // 3. Gross, buckets and net (variant B, factor 1, the server's clock).
    auto n = [&v](const char* f) { return v->FieldByName(f)->AsFloat(); };
    auto w = [DataSet](const char* f) { return DataSet->FieldByName(f); };
    ComponentesTitulo t;
    t.Despesas = n("DESPESAS");
    t.ValorJuros = n("VALOR_JUROS");
    t.Multa = n("MULTA");
    t.TaxaBoleto = n("TAXA_BOLETO");
    // Late charge as days times the daily rate: 5 days at 2.00 give 10.00.
    t.ValorMora = n("DIAS_ATRASO") * n("MORA_DIARIA");
    t.Abatimento = n("ABATIMENTO");
    t.DescontoDiario = n("DESCONTO_DIARIO");
    t.Desconto = n("DESCONTO");
    t.TipoDesconto = v->FieldByName("TIPO_DESCONTO")->AsString();
    // A missing date is left unset instead of being passed on as a number, which would read as a
    // real day. The original due date below is handled the same way.
    if (!v->FieldByName("DATA_DESCONTO")->IsNull()) t.DataDesconto = n("DATA_DESCONTO");
    if (!v->FieldByName("DATA_VENCIMENTO_ORIGINAL")->IsNull()) t.DataVencimentoOriginal = n("DATA_VENCIMENTO_ORIGINAL");
    // On a Monday, a title due on Saturday is 2 days back, less the 2 the query adds for that
    // weekend day: 0 days late. One due on the Friday before counts 3.
    t.DiasAtraso = n("DIAS_ATRASO");
    // Gross is what was still open on the credit's date, while Valor is the full title: a title of
    // 1000.00 with 600.00 already paid goes in as 400.00 and 1000.00.
    t.ValorBruto = n("VALOR_ABERTO");
    t.Valor = n("VALOR");
    auto flag = [&p](const char* f) { return static_cast<int>(p->FieldByName(f)->AsFloat()); };
    // Each parameter says whether a component (fine, late charge, other, discount, rebate) enters
    // the first or the second bucket of its kind.
    DistribuicaoAcrescimos d;
    d.Acrescimo1Multa = flag("PAG_ACRESCIMO1_MULTA");
    d.Acrescimo1Mora = flag("PAG_ACRESCIMO1_MORA");
    d.Acrescimo1Outros = flag("PAG_ACRESCIMO1_OUTROS");
    d.Acrescimo2Multa = flag("PAG_ACRESCIMO2_MULTA");
    d.Acrescimo2Mora = flag("PAG_ACRESCIMO2_MORA");
    d.Acrescimo2Outros = flag("PAG_ACRESCIMO2_OUTROS");
    d.Desconto1DescontoAte = flag("PAG_DESCONTO1_DESCONTO_ATE");
    d.Desconto1Abatimento = flag("PAG_DESCONTO1_ABATIMENTO");
    d.Desconto1DescontoDiario = flag("PAG_DESCONTO1_DESCONTO_DIARIO");
    d.Desconto2DescontoAte = flag("PAG_DESCONTO2_DESCONTO_ATE");
    d.Desconto2Abatimento = flag("PAG_DESCONTO2_ABATIMENTO");
    d.Desconto2DescontoDiario = flag("PAG_DESCONTO2_DESCONTO_DIARIO");
    // The server's day, not its hour, as every settlement counts: days early
    // are whole days, and a discount until today is still given today.
    const double hoje = std::floor(core::DataServidor().days());
    // The title's values are read already in the credit's terms: factor 1.
    // A title settled before takes the shares of what is left of it.
    const LinhaDoTitulo l = PreparaLinha(VarianteAcrescimos::B, t, t.ValorBruto, {}, hoje, hoje, d);
    w("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    w("VALOR_BRUTO")->SetAsFloat(l.Bruto.Valor());
    w("ACRESCIMO1")->SetAsFloat(l.Acrescimo1.Valor());
    w("ACRESCIMO2")->SetAsFloat(l.Acrescimo2.Valor());
    w("DESCONTO1")->SetAsFloat(l.Desconto1.Valor());
    w("DESCONTO2")->SetAsFloat(l.Desconto2.Valor());
    w("VALOR_LIQUIDO")->SetAsFloat(l.Liquido.Valor());
    // 4. The credit's type and date, the title's values, the key.
    w("CODIGO_TIPO_BAIXA")->SetValue(c.FieldByName("CODIGO_TIPO_BAIXA")->Value());
    w("DATA")->SetValue(c.FieldByName("DATA")->Value());
    // These are for the editor to show. They are not in the INSERT's column list, so they are not
    // stored with the settlement.
    for (const char* f : {"CODIGO_ESPECIE", "NUMERO_TITULO", "DATA_VENCIMENTO", "VALOR_ABERTO", "VALOR", "DATA_DIA",
                          "VALOR_ABERTO_DIA", "DATA_BASE"})
        w(f)->SetValue(v->FieldByName(f)->Value());
    // The key is taken here, ahead of saving, so the row already has it when the link is written.
    // Refused titles have left by now and use up no number; a row cancelled later leaves a gap in
    // the sequence.
    w("ID_PAGAMENTO_FATURA")->SetAsFloat(core::ProximoSequencial("TORVO_FIN.sq_pagamento_fatura"));
    // A bucket with an amount starts with the company's account for it, and an empty one has none.
    // This sets the account number that people read; Q_TituloBeforePost finds the key that is
    // stored.
    for (const ColunasBalde& b : BaldesPagamento()) {
        if (w(b.Valor)->AsFloat() != 0)
            w(b.Conta)->SetValue(p->FieldByName(b.Parametro)->Value());
        else
            w(b.Conta)->Clear();
    }
}

// Turns each account number into the key the settlement stores, as the number alone is not among
// the written columns. It runs for new and changed rows alike.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforePost(db::TDataSet* DataSet) {
    const double empresa = credito().FieldByName("CODIGO_EMPRESA")->AsFloat();
    for (const ColunasBalde& b : BaldesPagamento()) {
        const std::string conta = core::Trim(DataSet->FieldByName(b.Conta)->AsString());
        // Blank and "0" both mean no account, so a key left from an earlier choice is cleared too.
        if (conta.empty() || conta == "0") {
            DataSet->FieldByName(b.ContaChave)->Clear();
            continue;
        }
        // The account is searched within the companies EmpresasContabeis gives for this one. If
        // several match, the ordering makes the lowest key the one used; if none does, the key
        // becomes null.
        auto q = interno::Abre(
            "SELECT CC.CODIGO_CONTA_CONTABIL,\n"
            "       TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS\n"
            "  FROM TORVO_FIS.CONTA_CONTABIL CC\n"
            " WHERE CC.CONTA = :CONTA AND (" +
                EmpresasContabeis(empresa) +
                ")\n"
                " ORDER BY CC.CODIGO_CONTA_CONTABIL",
            {{"CONTA", Value(conta)}});
        // Amounts are booked on last-level accounts only. Abort stops the post, and the row stays
        // in editing so the account can be changed.
        if (!q->IsEmpty() && q->FieldByName("FILHOS")->AsFloat() > 0) {
            MessageDlg(std::string("A conta ") + b.Nome + " não é do último nível !", mtError, mbOK);
            Abort();
        }
        DataSet->FieldByName(b.ContaChave)
            ->SetValue(q->IsEmpty() ? Value() : q->FieldByName("CODIGO_CONTA_CONTABIL")->Value());
    }
    auto f = [DataSet](const char* n) { return DataSet->FieldByName(n)->AsFloat(); };
    // The query calculates these two sums only when it is opened, so they are redone here for the
    // grid: additions of 10.00 and 2.50 show as 12.50.
    DataSet->FieldByName("ACRESCIMOS")->SetAsFloat(f("ACRESCIMO1") + f("ACRESCIMO2"));
    DataSet->FieldByName("DESCONTOS")->SetAsFloat(f("DESCONTO1") + f("DESCONTO2"));
}

// The link goes first because it points to the settlement row. With it gone, that row no longer
// counts in the credit's identified total.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforeDelete(db::TDataSet* DataSet) {
    interno::Executa("DELETE FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO WHERE ID_PAGAMENTO_FATURA = :ID",
                     {{"ID", DataSet->FieldByName("ID_PAGAMENTO_FATURA")->Value()}});
}

}  // namespace settlement
