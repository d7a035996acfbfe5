/*
 * Builds the bank register: a grid of banks and a record editor with tabs for electronic payment,
 * cheque layout, barcode types, statement histories and financial products. List and editor share
 * one cached query, Q_Banco, so an edit in the editor or in a cheque dialog changes the list's
 * current row. The child lists are separate queries bound to the bank's code, reopened when the
 * editor is shown or the code changes. Before a child row is added or changed the bank itself is
 * saved, because the child stores its code. Products are written at once in their own transaction,
 * while barcode types and histories go through editor forms of their own.
 */
#include "banks/U_Banco.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "banks/Controles.h"
#include "banks/RegistroBanco.h"
#include "banks/TiposCodBarBanco.h"
#include "banks/U_TipoCodBar.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace banks {

using namespace platform::ui;
using platform::Value;

// The cheque dialogs, the new history row and the new product row reach the bank's current record
// through this pointer. The dialogs test it for null and then stay unbound; the two inserts use it
// directly, so it has to be set before they run. The list's destructor clears it only when it
// still points to that list.
TF_Banco* F_Banco = nullptr;
// Set when the list's FormCreate runs and cleared when the editor goes away; the list's Novo,
// Altera and Exclui handlers use it without a test, so they depend on FormCreate having run.
TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

namespace {

using controles::botao;
using controles::controle;
using controles::edit;
using controles::editandoOuInserindo;
using controles::f3Pressiona;

const char* kAdvertencia = ".:: Advertência ::.";
const char* kConfirmacao = ".:: Confirmação ::.";
const char* kInformacao = ".:: Informação ::.";

// The columns the list writes: identity, electronic payment, cheque and the
// ones kept unchanged.
const std::vector<std::string>& colunasGravadas() {
    // Built once, on the first call, and shared by reference afterwards. The same list feeds the
    // SELECT and the INSERT and UPDATE texts, so a column added here is read and written alike.
    static const std::vector<std::string> c = [] {
        // clang-format off
        std::vector<std::string> v = {"CODIGO_BANCO", "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE",
                                      "REMESSA_PAGAMENTO_ELETRONICO", "RETORNO_PAGAMENTO_ELETRONICO",
                                      "LEIAUTE_PAGFOR", "CODIGO_ISPB", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                                      "DENSIDADE_GRAVACAO_PAGFOR", "NUMERO_INICIAL_REMESSA_PAGFOR",
                                      "QUANTIDADE_LINHAS", "LARGURA", "DIGITO_IMPRESSORA_CHEQUE",
                                      "QUANTIDADE_CHEQUES"};
        // clang-format on
        for (const char* item : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO", "VENCIMENTO"}) {
            // Each item gives a pair of print positions, line first and column second: "VALOR"
            // becomes LINHA_VALOR and COLUNA_VALOR, so the seven items add fourteen columns.
            v.push_back(std::string("LINHA_") + item);
            v.push_back(std::string("COLUNA_") + item);
        }
        v.push_back("ANO_QUANTIDADE_CASAS");
        v.push_back("DESCRICAO_VENCIMENTO");
        // The second and third cheque have column positions only, with no line and no due date:
        // two suffixes times six items add twelve names, such as COLUNA_VALOR_CHEQUE2.
        for (const char* sufixo : {"_CHEQUE2", "_CHEQUE3"})
            for (const char* item : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"})
                v.push_back(std::string("COLUNA_") + item + sufixo);
        // No field of the editor shows these. They are still written, so the query has to read
        // them as well, or an update would overwrite the stored values with nulls.
        for (const char* k :
             {"IMPRESSAO_OITAVOS", "TAXA", "ENDERECO", "CIDADE", "CEP", "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO",
              "SEQUENCIAL_CONTA_COBRANCA", "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO"})
            v.push_back(k);
        return v;
    }();
    return c;
}

// clang-format off
const char* const kColunasLidas[] = {
    "SEQUENCIAL_CONTA_CORRENTE", "PROCEDURE_IMPRIME_BOLETO", "CODIGO_EMPRESA_BANCO", "DIGITO_EMPRESA_BANCO",
    "POS_ID_TITULO_CODIGO_BARRA", "TAM_ID_TITULO_CODIGO_BARRA", "OBSERVACAO_BOLETO", "NUMERO_BOLETO",
    "REMESSA_COBRANCA_ELETRONICA", "RETORNO_COBRANCA_ELETRONICA", "PREFIXO_REMESSA", "EXTENSAO_REMESSA",
    "PREFIXO_RETORNO", "EXTENSAO_RETORNO", "LOCAL_PAGAMENTO", "PREFIXO_BOLETO", "VERSAO_LEIAUTE_ARQUIVO",
    "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO"};
// clang-format on

std::string junta(const std::vector<std::string>& partes, const std::string& sep) {
    std::string out;
    // The separator goes before each part except the first, so "A" and "B" with ", " give "A, B",
    // a single part stands alone and an empty list gives an empty text.
    for (std::size_t i = 0; i < partes.size(); ++i) out += (i ? sep : "") + partes[i];
    return out;
}

// Insert, update keyed by the old key and delete of a cached-updates query;
// Expressao gives a column's value expression other than its parameter.
void montaAtualizacao(db::TUpdateSQL& u, const std::string& tabela, const std::vector<std::string>& colunas,
                      const std::string& chave, const std::function<std::string(const std::string&)>& expressao = {}) {
    // The two lists grow in step, one entry per column, so that the order of VALUES matches the
    // column list of the INSERT. A column DESCRICAO gives ":DESCRICAO" in the first and "DESCRICAO
    // = :DESCRICAO" in the second. An expression from the callback replaces the parameter in both,
    // so insert and update treat the value alike.
    std::vector<std::string> valores, sets;
    for (const auto& c : colunas) {
        const std::string e = expressao ? expressao(c) : std::string();
        valores.push_back(e.empty() ? ":" + c : e);
        sets.push_back(c + " = " + valores.back());
    }
    u.InsertSQL().SetText("INSERT INTO " + tabela + " (" + junta(colunas, ", ") + ")\nVALUES (" + junta(valores, ", ") +
                          ")");
    // The key is usually among the set columns too, so a changed code can be stored: the row is
    // found by the value it had when read (:OLD_) and then receives the new one. Table and column
    // names go into the text as they are, so callers pass fixed names only.
    u.ModifySQL().SetText("UPDATE " + tabela + "\n   SET " + junta(sets, ", ") + "\n WHERE " + chave + " = :OLD_" +
                          chave);
    u.DeleteSQL().SetText("DELETE FROM " + tabela + " WHERE " + chave + " = :OLD_" + chave);
}

// Lines are added to whatever text the query already holds, so this is meant for one call on a
// fresh query. Each entry becomes its own SQL line, which matters where an entry ends in a "--"
// remark.
void consulta(db::TQuery& q, const std::string& nome, std::initializer_list<const char*> linhas) {
    q.SetName(nome);
    q.SetDatabaseName(core::kDatabaseName);
    for (const char* l : linhas) q.SQL().Add(l);
}

// Typing turns letters to one case, as the edits of the register want it.
void caixa(TCustomEdit& edit, bool maiusculas) {
    // Control keys below 32, such as backspace and Enter, pass unchanged. Any other key goes
    // through UTF-8 for the case change, and the result replaces the key only when it is exactly
    // one character, since a key event can't carry two.
    edit.OnKeyPress = [maiusculas](TComponent*, char32_t& key) {
        if (key < 32) return;
        const std::string k = platform::utf8::encode({key});
        const std::string c = maiusculas ? platform::utf8::upperLatin(k) : platform::utf8::lowerLatin(k);
        const std::vector<char32_t> d = platform::utf8::decode(c);
        if (d.size() == 1) key = d[0];
    };
}

// Adds one read-only column, in call order from left to right; the field name has to match a
// column or alias of the grid's query.
TColumn* coluna(TDBGrid* g, const std::string& campo, const std::string& titulo) {
    TColumn* c = g->AddColumn();
    c->FieldName = campo;
    c->Title.Caption = titulo;
    c->ReadOnly = true;
    return c;
}

// The pop-up menu of a page's buttons: each entry presses its button only
// while that one is enabled.
TPopupMenu* menuDosBotoes(TForm* form, const std::string& nome,
                          std::initializer_list<std::tuple<const char*, const char*, TButton*>> entradas,
                          bool separadorAntesDoUltimo = false) {
    // Items are named after the menu plus their position: PopupMenu_Tipo_0, PopupMenu_Tipo_1 and
    // so on. With the separator asked for and four entries, the "-" named PopupMenu_Tipo_N is
    // added just before the entry at index 3 and doesn't use up a number.
    auto* m = Create<TPopupMenu>(form, nome);
    int i = 0;
    const int n = static_cast<int>(entradas.size());
    for (const auto& [caption, atalho, b] : entradas) {
        if (separadorAntesDoUltimo && i == n - 1) framework::AddMenuEntry(*form, *m, nome + "_N", "-");
        TMenuItem* item = framework::AddMenuEntry(*form, *m, nome + "_" + std::to_string(i++), caption, atalho);
        // The handler runs long after the loop, so it keeps its own copy of the pointer; a
        // structured binding can't be captured by a lambda before C++20. The button has to live as
        // long as the menu.
        TButton* alvo = b;
        item->OnClick = [alvo](TComponent*) {
            if (alvo->Enabled()) alvo->Click();
        };
    }
    return m;
}

// Raises instead of returning null, so a caller can use the reference without a test.
db::TDatabase& baseDeDados() {
    db::TDatabase* d = db::FindDatabase(core::kDatabaseName);
    if (!d) throw std::runtime_error(std::string("Database ") + core::kDatabaseName + " not found");
    return *d;
}

}  // namespace

// True when a homologation row exists for an account of the bank, reached in one of two ways:
// through the agency of the account itself, or through the agency of its correspondent account. A
// bank that only serves as correspondent for another bank's account therefore counts too. The code
// is bound once by name although it appears in both halves. The editor uses the answer to lock the
// bank's identity fields.
bool BancoPossuiHomologacao(double CodigoBanco) {
    db::TQuery q;
    consulta(q, "Q_Homologacao",
             {"SELECT /*PRG# 3467*/ 1 FROM TORVO_FIN.HOMOLOGACAO_BOLETO H, TORVO_FIN.CONTA_CORRENTE C, "
              "TORVO_FIN.AGENCIA A",
              " WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE",
              "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :CODIGO_BANCO", "UNION",
              "SELECT 1 FROM TORVO_FIN.HOMOLOGACAO_BOLETO H, TORVO_FIN.CONTA_CORRENTE C, "
              "TORVO_FIN.CONTA_CORRENTE CC, TORVO_FIN.AGENCIA A",
              " WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE",
              "   AND C.SEQ_CONTA_CORRESPONDENTE IS NOT NULL",
              "   AND CC.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE",
              "   AND CC.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :CODIGO_BANCO"});
    q.ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
    q.Open();
    return !q.IsEmpty();
}

// ---- the list ----

TF_Banco::TF_Banco() : framework::TF_EntryGrid2("TF_Banco") {
    RegisterClass("TF_Banco", "TF_EntryGrid2");
    SetCaption("Banco");
    Q_Banco.SetName("Q_Banco");
    Q_Banco.SetDatabaseName(core::kDatabaseName);
    std::vector<std::string> lidas = colunasGravadas();
    // These columns are selected for reading only. They are missing from the INSERT and UPDATE
    // texts, so saving a bank here leaves their stored values alone; a field bound to one of them
    // would show an edit that never reaches the table.
    for (const char* c : kColunasLidas) lidas.push_back(c);
    std::vector<std::string> comTabela;
    for (const auto& c : lidas) comTabela.push_back("B." + c);
    Q_Banco.SQL().Add("SELECT * FROM (");
    Q_Banco.SQL().Add("SELECT /*PRG# 3466*/ " + junta(comTabela, ", ") + ",");
    // Both tables have a NOME, so the account's gets an alias; without it the bank's name and the
    // account's would clash in the outer select. The left join keeps banks that have no current
    // account.
    Q_Banco.SQL().Add("       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE");
    Q_Banco.SQL().Add("  FROM TORVO_FIN.BANCO B");
    Q_Banco.SQL().Add(
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE");
    Q_Banco.SQL().Add(" ORDER BY B.CODIGO_BANCO");
    Q_Banco.SQL().Add(")");
    // Only the first remittance number has an expression of its own: NVL turns a null into 1 in
    // the insert and in the update. All other columns use their plain parameter.
    montaAtualizacao(UpdateBanco, "TORVO_FIN.BANCO", colunasGravadas(), "CODIGO_BANCO", [](const std::string& c) {
        return c == "NUMERO_INICIAL_REMESSA_PAGFOR" ? std::string("NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)")
                                                    : std::string();
    });
    Q_Banco.SetUpdateObject(&UpdateBanco);
    // A Post only changes the row in memory; the table is written when the updates are applied,
    // with the statements of UpdateBanco. The handlers below therefore act on the row before any
    // SQL runs.
    Q_Banco.SetCachedUpdates(true);
    Q_Banco.AfterInsert = [this](db::TDataSet* d) { Q_BancoAfterInsert(d); };
    Q_Banco.BeforePost = [this](db::TDataSet* d) { Q_BancoBeforePost(d); };
    DS_Banco.SetDataSet(&Q_Banco);

    DBGrid1 = controle<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetDataSource(&DS_Banco);
    DBGrid1->ReadOnlyGrid = true;
    coluna(DBGrid1, "CODIGO_BANCO", "Código");
    coluna(DBGrid1, "NOME", "Nome");
    coluna(DBGrid1, "HOME_PAGE", "Home Page");
    // A double click edits the row, as the Altera button does; the grid itself is read-only, so
    // changes are made in the editor.
    DBGrid1->OnDblClick = [this](TComponent* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    B_Print->SetEnabled(true);
    MainTable = &Q_Banco;
    Grid = DBGrid1;
}

TF_Banco::~TF_Banco() {
    // Closes the query while UpdateBanco and DS_Banco, members that it refers to or that refer to
    // it, still exist.
    Q_Banco.Close();
    if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::FormCreate(TComponent* Sender) {
    framework::TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Banco;
    // The editor gets the list's own query as its MainTable, not a copy, and its bank fields get
    // the list's data source. That is why the editor's constructor only names the fields and
    // leaves the source open.
    F_Banco_Detalhe = Create<TF_Banco_Detalhe>(this, "F_Banco_Detalhe");
    F_Banco_Detalhe->MainTable = &Q_Banco;
    // The cast to a reference throws std::bad_cast for a control that isn't data-bound, so only
    // data-bound controls may be put in ControlesDoBanco.
    for (TControl* c : F_Banco_Detalhe->ControlesDoBanco) dynamic_cast<TDataBound&>(*c).SetDataSource(&DS_Banco);
}

void TF_Banco::FormDestroy(TComponent* Sender) {
    framework::TF_EntryGrid2::FormDestroy(Sender);
    if (F_Banco_Detalhe) {
        // The editor's MainTable points into this form, so it is freed here, before the list and
        // its query are destroyed.
        F_Banco_Detalhe->Free();
        F_Banco_Detalhe = nullptr;
    }
}

void TF_Banco::B_NovoClick(TComponent*) { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick(TComponent*) {
    // With a closed or empty list there is no current row to edit, and the double click on an
    // empty grid ends here without a message.
    if (!Q_Banco.Active() || Q_Banco.IsEmpty()) return;
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(TComponent*) {
    if (!Q_Banco.Active() || Q_Banco.IsEmpty()) return;
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

// Fills a new row with the starting values from ValoresNovoBanco, pairs of column and value. Each
// column named there has to be in the select list of Q_Banco, since the value is set through its
// field.
void TF_Banco::Q_BancoAfterInsert(db::TDataSet* DataSet) {
    for (const auto& [coluna, valor] : ValoresNovoBanco()) DataSet->FieldByName(coluna)->SetValue(valor);
}

// Rewrites the first remittance number on each post, so the row in memory shows the number that
// will be stored. The NVL in the update text then covers a null that still gets as far as the
// statement.
void TF_Banco::Q_BancoBeforePost(db::TDataSet* DataSet) {
    db::TField* n = DataSet->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
    n->SetAsFloat(NumeroInicialRemessaGravado(n->Value()));
}

// ---- the bank's record editor ----

TF_Banco_Detalhe::TF_Banco_Detalhe() : framework::TF_DetailGrid2("TF_Banco_Detalhe") {
    // The order of the steps matters. montaCabecalho assigns ControlesDoBanco and the page
    // builders append to it, so running it later would drop their fields from the list. The tab
    // sheets have to exist before the builders, which use them as parents.
    RegisterClass("TF_Banco_Detalhe", "TF_DetailGrid2");
    SetCaption("Detalhes do Banco");
    montaCabecalho();
    PageControl1 = controle<TPageControl>(this, this, "PageControl1");
    auto pagina = [this](const char* nome, const char* caption) {
        auto* p = Create<TTabSheet>(this, nome);
        p->SetPageControl(PageControl1);
        p->SetCaption(caption);
        return p;
    };
    TS_PagamentoEletronico = pagina("TS_PagamentoEletronico", "Pagamento Eletrônico");
    TS_Cheque = pagina("TS_Cheque", "Cheque");
    TS_TiposCodBar = pagina("TS_TiposCodBar", "Tipos de Códigos de Barra");
    TS_Extrato = pagina("TS_Extrato", "Extrato Bancário");
    TS_Produtos = pagina("TS_Produtos", "Produtos Financeiros");
    montaPagamentoEletronico();
    montaCheque();
    montaTipos();
    montaHistoricos();
    montaProdutos();
    FirstTabField = DBEdit_Codigo;
}

TF_Banco_Detalhe::~TF_Banco_Detalhe() {
    if (F_Banco_Detalhe == this) F_Banco_Detalhe = nullptr;
}

void TF_Banco_Detalhe::montaCabecalho() {
    DBEdit_Codigo = edit(this, this, "DBEdit_Codigo", "CODIGO_BANCO");
    DBEdit_Codigo->OnExit = [this](TComponent* s) { DBEdit_CodigoExit(s); };
    DBEdit_Nome = edit(this, this, "DBEdit_Nome", "NOME");
    DBEdit_HomePage = edit(this, this, "DBEdit_HomePage", "HOME_PAGE");
    DBCheckBox_Correspondente = controle<TDBCheckBox>(this, this, "DBCheckBox_Correspondente");
    DBCheckBox_Correspondente->SetCaption("Banco Correspondente");
    DBCheckBox_Correspondente->SetDataField("BANCO_CORRESPONDENTE");
    DBCheckBox_Correspondente->SetValueChecked("1");
    DBCheckBox_Correspondente->SetValueUnchecked("0");
    // This assignment starts the list afresh; the payment and cheque pages add theirs afterwards.
    // A bank field left out of it never gets the data source and stays blank.
    ControlesDoBanco = {DBEdit_Codigo, DBEdit_Nome, DBEdit_HomePage, DBCheckBox_Correspondente};
}

void TF_Banco_Detalhe::montaPagamentoEletronico() {
    TWinControl* p = TS_PagamentoEletronico;
    DBEdit_Remessa = edit(this, p, "DBEdit_Remessa", "REMESSA_PAGAMENTO_ELETRONICO");
    DBEdit_Retorno = edit(this, p, "DBEdit_Retorno", "RETORNO_PAGAMENTO_ELETRONICO");
    DBComboBox_Leiaute = controle<TDBComboBox>(this, p, "DBComboBox_Leiaute");
    // A drop-down list takes no free text, so the user can pick only the layouts that
    // LeiautesPagfor returns.
    DBComboBox_Leiaute->SetStyle(csDropDownList);
    for (const auto& l : LeiautesPagfor()) DBComboBox_Leiaute->Items().Add(l);
    DBComboBox_Leiaute->SetDataField("LEIAUTE_PAGFOR");
    DBEdit_ISPB = edit(this, p, "DBEdit_ISPB", "CODIGO_ISPB");
    // Lets through the digits and backspace; without the backspace case the user couldn't erase a
    // digit with that key.
    SetKeyFilter(
        *DBEdit_ISPB, [](char32_t k) { return (k >= U'0' && k <= U'9') || k == U'\b'; }, 8);
    DBEdit_VersaoLeiaute = edit(this, p, "DBEdit_VersaoLeiaute", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
    DBEdit_Densidade = edit(this, p, "DBEdit_Densidade", "DENSIDADE_GRAVACAO_PAGFOR");
    DBEdit_NumeroInicial = edit(this, p, "DBEdit_NumeroInicial", "NUMERO_INICIAL_REMESSA_PAGFOR");
    for (TDBEdit* e : {DBEdit_Remessa, DBEdit_Retorno, DBEdit_VersaoLeiaute, DBEdit_Densidade}) caixa(*e, false);
    caixa(*DBEdit_NumeroInicial, true);
    // Adds the page's fields to the ones the list binds to its data source when it creates this
    // form.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit_Remessa, DBEdit_Retorno, DBComboBox_Leiaute, DBEdit_ISPB,
                                                        DBEdit_VersaoLeiaute, DBEdit_Densidade, DBEdit_NumeroInicial})
        ControlesDoBanco.push_back(c);
}

void TF_Banco_Detalhe::montaCheque() {
    TWinControl* p = TS_Cheque;
    B_ChequeValor = botao(this, p, "B_ChequeValor", "&R$ 1.234,78");
    B_ChequeExtenso1 = botao(this, p, "B_ChequeExtenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e");
    B_ChequeExtenso2 = botao(this, p, "B_ChequeExtenso2", "&Oito Centavos)*************************************");
    B_ChequeNominal = botao(this, p, "B_ChequeNominal", "No&me da Empresa");
    B_ChequeData = botao(this, p, "B_ChequeData", "C&idade, Dia de Mês ");
    B_ChequeAno = botao(this, p, "B_ChequeAno", "&Ano");
    B_ChequeVencimento = botao(this, p, "B_ChequeVencimento", "&Vencimento");
    // The seven buttons share one handler, which chooses the dialog by comparing the sender with
    // each button. A new button needs a branch there as well.
    for (TButton* b : {B_ChequeValor, B_ChequeExtenso1, B_ChequeExtenso2, B_ChequeNominal, B_ChequeData, B_ChequeAno,
                       B_ChequeVencimento})
        b->OnClick = [this](TComponent* s) { B_ChequeClick(s); };
    // The first letter of the caption selects the control's name: 'P' gives Label_Pague, 'N' gives
    // Label_Nominal and anything else Label_Assinatura. A further caption would need its own case,
    // or two labels would share a name.
    for (const char* t : {"Pague por este cheque", "Nominal a", "Assinatura"})
        controle<TLabel>(this, p,
                         std::string("Label_") + (t[0] == 'P'   ? "Pague"
                                                  : t[0] == 'N' ? "Nominal"
                                                                : "Assinatura"))
            ->SetCaption(t);
    DBEdit_QuantidadeLinhas = edit(this, p, "DBEdit_QuantidadeLinhas", "QUANTIDADE_LINHAS");
    DBEdit_Largura = edit(this, p, "DBEdit_Largura", "LARGURA");
    DBEdit_DigitoImpressora = edit(this, p, "DBEdit_DigitoImpressora", "DIGITO_IMPRESSORA_CHEQUE");
    DBEdit_QuantidadeCheques = edit(this, p, "DBEdit_QuantidadeCheques", "QUANTIDADE_CHEQUES");
    for (TControl* c : std::initializer_list<TControl*>{DBEdit_QuantidadeLinhas, DBEdit_Largura,
                                                        DBEdit_DigitoImpressora, DBEdit_QuantidadeCheques})
        ControlesDoBanco.push_back(c);
}

void TF_Banco_Detalhe::montaTipos() {
    // The "--" remark runs to the end of its line, so the column list has to stay a separate
    // entry; joined to the first one it would be commented out. The query is opened later, once
    // the bank's code is bound.
    consulta(Q_TipoCodBar, "Q_TipoCodBar",
             {"SELECT --PRG# 3467", "       t.*", "  FROM torvo_fin.tipo_codbar t",
              " WHERE t.codigo_banco = :codigo_banco", " ORDER BY t.id_tipo_codbar"});
    // The select reads every column of the table but only these four are written back, so other
    // columns of a type keep their stored values.
    montaAtualizacao(UpdateTipoCodBar, "TORVO_FIN.TIPO_CODBAR",
                     {"ID_TIPO_CODBAR", "CODIGO_BANCO", "DESCRICAO", "CODIGO_BARRA_PADRAO"}, "ID_TIPO_CODBAR");
    Q_TipoCodBar.SetUpdateObject(&UpdateTipoCodBar);
    Q_TipoCodBar.SetCachedUpdates(true);
    Q_TipoCodBar.AfterInsert = [this](db::TDataSet* d) { Q_TipoCodBarAfterInsert(d); };
    Q_TipoCodBar.BeforePost = [this](db::TDataSet* d) { Q_TipoCodBarBeforePost(d); };
    DS_TipoCodBar.SetDataSet(&Q_TipoCodBar);
    TWinControl* p = TS_TiposCodBar;
    DBGrid_TipoCodBar = controle<TDBGrid>(this, p, "DBGrid_TipoCodBar");
    DBGrid_TipoCodBar->SetDataSource(&DS_TipoCodBar);
    DBGrid_TipoCodBar->ReadOnlyGrid = true;
    DBGrid_TipoCodBar->RowSelect = true;
    coluna(DBGrid_TipoCodBar, "ID_TIPO_CODBAR", "Código");
    coluna(DBGrid_TipoCodBar, "DESCRICAO", "Descrição");
    DBGrid_TipoCodBar->OnDrawColumnCell = [this](TCustomDBGrid* g, TGridCellCanvas& c, int i, TColumn* col,
                                                 TGridDrawState s) {
        DBGrid_TipoCodBarDrawColumnCell(g, c, i, col, s);
    };
    DBGrid_TipoCodBar->OnTitleClick = [this](TColumn* c) { framework::OrdenaPorColuna(DBGrid_TipoCodBar, c); };
    Panel_Padrao = controle<TPanel>(this, p, "Panel_Padrao");
    Panel_Padrao->SetColor(clNavy);
    Label_Padrao = controle<TLabel>(this, p, "Label_Padrao");
    Label_Padrao->SetCaption("Código de Barra Padrão");
    B_AdicionaTipo = botao(this, p, "B_AdicionaTipo", "Adiciona");
    B_ModificaTipo = botao(this, p, "B_ModificaTipo", "Modifica");
    B_ExcluiTipo = botao(this, p, "B_ExcluiTipo", "Exclui");
    B_CopiaTipo = botao(this, p, "B_CopiaTipo", "&Copia");
    B_AdicionaTipo->OnClick = [this](TComponent* s) { B_TipoClick(s); };
    B_ModificaTipo->OnClick = [this](TComponent* s) { B_TipoClick(s); };
    B_ExcluiTipo->OnClick = [this](TComponent* s) { B_ExcluiTipoClick(s); };
    B_CopiaTipo->OnClick = [this](TComponent* s) { B_CopiaTipoClick(s); };
    // Goes through the button's Click rather than the handler, so the handler receives
    // B_ModificaTipo as its sender and can tell it from Adiciona.
    DBGrid_TipoCodBar->OnDblClick = [this](TComponent*) { B_ModificaTipo->Click(); };
    PopupMenu_Tipo = menuDosBotoes(this, "PopupMenu_Tipo",
                                   {{"Adiciona", "Ins", B_AdicionaTipo},
                                    {"Modifica", "Alt+Enter", B_ModificaTipo},
                                    {"Exclui", "Ctrl+Del", B_ExcluiTipo},
                                    {"Cópia", "", B_CopiaTipo}},
                                   true);
    DBGrid_TipoCodBar->SetPopupMenu(PopupMenu_Tipo);
}

void TF_Banco_Detalhe::montaHistoricos() {
    // The history table is joined twice, once for the credit code and once for the debit code,
    // each with its own alias for the description. Left joins keep a row that has only one of the
    // codes or neither.
    consulta(
        Q_Historico, "Q_Historico",
        {"SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,",
         "       H.CODIGO_HISTORICO_BANCARIO, HC.DESCRICAO DESC_HIST_CRE,",
         "       H.CODIGO_HISTORICO_BANCARIO_DEB, HD.DESCRICAO DESC_HIST_DEB,",
         "       H.FORMA_BUSCA_HIST_BANCARIO, H.ATUALIZA_EXTRATO", "  FROM TORVO_FIN.HISTORICO_CONCILIACAO_EXTRATO H",
         "  LEFT JOIN TORVO_FIN.HISTORICO_BANCARIO HC ON HC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO",
         "  LEFT JOIN TORVO_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = "
         "H.CODIGO_HISTORICO_BANCARIO_DEB",
         " WHERE H.CODIGO_BANCO = :CODIGO_BANCO", " ORDER BY H.ID_HISTOR_CONCILIACAO_EXTRATO"});
    // The two descriptions, DESC_HIST_CRE and DESC_HIST_DEB, are not listed because they belong to
    // the joined table; the editor sets them in memory for display only.
    montaAtualizacao(
        UpdateHistorico, "TORVO_FIN.HISTORICO_CONCILIACAO_EXTRATO",
        {"ID_HISTOR_CONCILIACAO_EXTRATO", "CODIGO_BANCO", "HISTORICO_CORRESPONDENTE", "CODIGO_HISTORICO_BANCARIO",
         "CODIGO_HISTORICO_BANCARIO_DEB", "FORMA_BUSCA_HIST_BANCARIO", "ATUALIZA_EXTRATO"},
        "ID_HISTOR_CONCILIACAO_EXTRATO");
    Q_Historico.SetUpdateObject(&UpdateHistorico);
    Q_Historico.SetCachedUpdates(true);
    Q_Historico.AfterInsert = [this](db::TDataSet* d) { Q_HistoricoAfterInsert(d); };
    Q_Historico.BeforePost = [this](db::TDataSet* d) { Q_HistoricoBeforePost(d); };
    DS_Historico.SetDataSet(&Q_Historico);
    TWinControl* p = TS_Extrato;
    DBGrid_Historico = controle<TDBGrid>(this, p, "DBGrid_Historico");
    DBGrid_Historico->SetDataSource(&DS_Historico);
    DBGrid_Historico->ReadOnlyGrid = true;
    coluna(DBGrid_Historico, "HISTORICO_CORRESPONDENTE", "Descrição Extrato");
    coluna(DBGrid_Historico, "CODIGO_HISTORICO_BANCARIO", "Histórico Crédito");
    coluna(DBGrid_Historico, "DESC_HIST_CRE", "Descrição");
    coluna(DBGrid_Historico, "CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito");
    coluna(DBGrid_Historico, "DESC_HIST_DEB", "Descrição");
    coluna(DBGrid_Historico, "FORMA_BUSCA_HIST_BANCARIO", "Forma Busca");
    coluna(DBGrid_Historico, "ATUALIZA_EXTRATO", "Atualiza Extrato");
    DBGrid_Historico->OnTitleClick = [this](TColumn* c) { framework::OrdenaPorColuna(DBGrid_Historico, c); };
    B_AdicionaHistorico = botao(this, p, "B_AdicionaHistorico", "&Adiciona");
    B_ModificaHistorico = botao(this, p, "B_ModificaHistorico", "&Modifica");
    B_ExcluiHistorico = botao(this, p, "B_ExcluiHistorico", "&Exclui");
    for (TButton* b : {B_AdicionaHistorico, B_ModificaHistorico, B_ExcluiHistorico})
        b->OnClick = [this](TComponent* s) { B_HistoricoClick(s); };
    DBGrid_Historico->OnDblClick = [this](TComponent*) { B_ModificaHistorico->Click(); };
    PopupMenu_Historico = menuDosBotoes(this, "PopupMenu_Historico",
                                        {{"Adiciona", "Ins", B_AdicionaHistorico},
                                         {"Modifica", "Alt+Enter", B_ModificaHistorico},
                                         {"Exclui", "Ctrl+Del", B_ExcluiHistorico}});
    DBGrid_Historico->SetPopupMenu(PopupMenu_Historico);
}

void TF_Banco_Detalhe::montaProdutos() {
    consulta(
        Q_Produto, "Q_Produto",
        {"SELECT /*PRG# 3467*/ P.ID_BANCO_PRODUTO_FINANCEIRO, P.ID_PRODUTO_FINANCEIRO, P.CODIGO_BANCO, F.DESCRICAO",
         "  FROM TORVO_FIN.BANCO_PRODUTO_FINANCEIRO P",
         "  LEFT JOIN TORVO_FIN.PRODUTO_FINANCEIRO F ON F.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO",
         " WHERE P.CODIGO_BANCO = :CODIGO_BANCO", " ORDER BY P.ID_BANCO_PRODUTO_FINANCEIRO"});
    // DESCRICAO comes from the joined product table and is left out of the written columns; a new
    // row gets it by lookup so that the grid can show it.
    montaAtualizacao(UpdateProduto, "TORVO_FIN.BANCO_PRODUTO_FINANCEIRO",
                     {"ID_BANCO_PRODUTO_FINANCEIRO", "ID_PRODUTO_FINANCEIRO", "CODIGO_BANCO"},
                     "ID_BANCO_PRODUTO_FINANCEIRO");
    Q_Produto.SetUpdateObject(&UpdateProduto);
    Q_Produto.SetCachedUpdates(true);
    DS_Produto.SetDataSet(&Q_Produto);
    TWinControl* p = TS_Produtos;
    DBGrid_Produto = controle<TDBGrid>(this, p, "DBGrid_Produto");
    DBGrid_Produto->SetDataSource(&DS_Produto);
    DBGrid_Produto->ReadOnlyGrid = true;
    coluna(DBGrid_Produto, "ID_PRODUTO_FINANCEIRO", "Código");
    coluna(DBGrid_Produto, "DESCRICAO", "Descrição");
    B_AdicionaProduto = botao(this, p, "B_AdicionaProduto", "Adiciona");
    B_ExcluiProduto = botao(this, p, "B_ExcluiProduto", "Exclui");
    B_AdicionaProduto->OnClick = [this](TComponent* s) { B_AdicionaProdutoClick(s); };
    B_ExcluiProduto->OnClick = [this](TComponent* s) { B_ExcluiProdutoClick(s); };
}

void TF_Banco_Detalhe::FormCreate(TComponent* Sender) {
    framework::TF_DetailGrid2::FormCreate(Sender);
    // Both child editors are created once and reused for each row. They are bound to this form's
    // data sources, so they show and change the current row of the grid on their tab.
    F_TipoCodBar = Create<TF_TipoCodBar>(this, "F_TipoCodBar");
    F_Extrato = Create<TF_Banco_Detalhe_Extrato_Bancario>(this, "F_Banco_Detalhe_Extrato_Bancario");
    for (TDataBound* c : std::initializer_list<TDataBound*>{F_TipoCodBar->DBEdit_Codigo, F_TipoCodBar->DBEdit_Descricao,
                                                            F_TipoCodBar->DBCheckBox_Padrao})
        c->SetDataSource(&DS_TipoCodBar);
    F_Extrato->LigaAosHistoricos(DS_Historico);
}

// Returns 0 when there is no table or it is closed, so callers that need a real bank have to run
// while the editor's row is open.
double TF_Banco_Detalhe::CodigoBanco() const {
    return MainTable && MainTable->Active() ? MainTable->FieldByName("CODIGO_BANCO")->AsFloat() : 0;
}

// Binds the bank's code to the three child queries, each closed first so that it runs again with
// the new value. A new bank without a code binds null, which equals nothing in SQL, so the lists
// open empty but active. The bound value also serves later as the record of which bank the lists
// belong to.
void TF_Banco_Detalhe::reabreFilhos() {
    const Value codigo = MainTable->FieldByName("CODIGO_BANCO")->Value();
    Q_TipoCodBar.Close();
    Q_TipoCodBar.ParamByName("codigo_banco").SetValue(codigo);
    Q_TipoCodBar.Open();
    Q_Produto.Close();
    Q_Produto.ParamByName("CODIGO_BANCO").SetValue(codigo);
    Q_Produto.Open();
    Q_Historico.Close();
    Q_Historico.ParamByName("CODIGO_BANCO").SetValue(codigo);
    Q_Historico.Open();
}

// True locks the fields and false frees them, the reverse of what the method's name suggests. The
// code and name turn read-only with the menu colour and the correspondent box is disabled; the
// home page stays editable.
void TF_Banco_Detalhe::HabilitaDadosBanco(bool Bloqueia) {
    for (TDBEdit* e : {DBEdit_Codigo, DBEdit_Nome}) {
        e->SetReadOnly(Bloqueia);
        e->SetColor(Bloqueia ? clMenu : clWindow);
    }
    DBCheckBox_Correspondente->SetEnabled(!Bloqueia);
}

void TF_Banco_Detalhe::FormShow(TComponent* Sender) {
    reabreFilhos();
    // A new bank is never locked, and the state test comes first so that no query runs for it. An
    // existing bank is locked when it has a homologation row.
    HabilitaDadosBanco(MainTable->State() != db::dsInsert && BancoPossuiHomologacao(CodigoBanco()));
    framework::TF_DetailGrid2::FormShow(Sender);
}

void TF_Banco_Detalhe::DBEdit_CodigoExit(TComponent*) {
    db::TField* codigo = MainTable->FieldByName("CODIGO_BANCO");
    const Value chave = codigo->IsNull() ? Value() : Value(codigo->AsFloat());
    const Value nome = chave.isNull() ? Value() : core::BuscaValor("TORVO_FIN.BANCO", "NOME", "CODIGO_BANCO", chave);
    const Value pagina =
        chave.isNull() ? Value() : core::BuscaValor("TORVO_FIN.BANCO", "HOME_PAGE", "CODIGO_BANCO", chave);
    MainTable->FieldByName("NOME")->SetValue(nome);
    MainTable->FieldByName("HOME_PAGE")->SetValue(pagina);
}

// Has to run before a child row is added or edited. It saves a bank that is being edited or
// inserted, so that its code is in place for the child, and then puts the bank back into edit mode
// so the user can go on.
void TF_Banco_Detalhe::GravaBancoParaFilho() {
    if (editandoOuInserindo(*MainTable)) Grava();
    if (MainTable->State() == db::dsBrowse) Altera();
    // A bank just inserted: its children are read under its code from now on.
    if (!(Q_TipoCodBar.ParamByName("codigo_banco").Value() == MainTable->FieldByName("CODIGO_BANCO")->Value()))
        reabreFilhos();
}

// Writes the query's pending changes at once. A transaction that is already open is joined rather
// than nested, and it too is committed or rolled back here, so don't call this in the middle of a
// larger unit of work.
void TF_Banco_Detalhe::gravaJa(db::TQuery& q) {
    db::TDatabase& d = baseDeDados();
    if (!d.InTransaction()) d.StartTransaction();
    try {
        q.ApplyUpdates();
        if (d.InTransaction()) d.Commit();
    } catch (...) {
        if (d.InTransaction()) d.Rollback();
        throw;
    }
    // The cached changes are cleared only after the database commit. When applying fails, the
    // exception leaves before this line and the changes stay pending in the query.
    q.CommitUpdates();
}

// ---- cheque ----

void TF_Banco_Detalhe::B_ChequeClick(TComponent* Sender) {
    // Stays null for a sender that is none of the seven buttons, and then no dialog opens.
    TF_Detalhe_Banco_Cheque* dialogo = nullptr;
    if (Sender == B_ChequeValor)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Valores>(this, "F_Detalhe_Banco_Cheque_Valores");
    else if (Sender == B_ChequeExtenso1)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Extenso>(this, "F_Detalhe_Banco_Cheque_Extenso");
    else if (Sender == B_ChequeExtenso2)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Extenso2>(this, "F_Detalhe_Banco_Cheque_Extenso2");
    else if (Sender == B_ChequeNominal)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Nominal>(this, "F_Detalhe_Banco_Cheque_Nominal");
    else if (Sender == B_ChequeData)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Data>(this, "F_Detalhe_Banco_Cheque_Data");
    else if (Sender == B_ChequeAno)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Ano>(this, "F_Detalhe_Banco_Cheque_Ano");
    else if (Sender == B_ChequeVencimento)
        dialogo = Create<TF_Detalhe_Banco_Cheque_Vencimento>(this, "F_Detalhe_Banco_Cheque_Vencimento");
    if (!dialogo) return;
    // Frees the dialog when the method ends, also when ShowModal raises, so a new one is built on
    // each click.
    struct Libera {
        TForm* f;
        ~Libera() { f->Free(); }
    } libera{dialogo};
    dialogo->ShowModal();
}

// Shared base of the cheque dialogs: each derived class supplies its title and the two bank
// columns that hold the line and column of the item. The spin edits write to the list's current
// row, so the change is stored with the bank and not by the dialog.
TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(std::string className, const std::string& caption,
                                                 const std::string& linha, const std::string& coluna)
    : framework::TF_Single_Form(className) {
    RegisterClass(className, "TF_Single_Form");
    SetCaption(caption);
    SpinEdit_Linha = spin("SpinEdit_Linha", linha);
    SpinEdit_Coluna = spin("SpinEdit_Coluna", coluna);
}

TcxDBSpinEdit* TF_Detalhe_Banco_Cheque::spin(const std::string& name, const std::string& field) {
    auto* s = controle<TcxDBSpinEdit>(this, this, name);
    // Without an open list the edit keeps its field name but has no data source, so the dialog can
    // still be built.
    if (F_Banco) s->DataBinding().SetDataSource(&F_Banco->DS_Banco);
    s->DataBinding().SetDataField(field);
    return s;
}

void TF_Detalhe_Banco_Cheque::FormShow(TComponent* Sender) {
    framework::TF_Single_Form::FormShow(Sender);
    // The base form's own show handling comes first, so that the focus set here is the one that
    // remains.
    if (focaLinha_) SetActiveControl(SpinEdit_Linha);
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TComponent* Sender) {
    // The value being typed reaches the row before the dialog goes.
    SetActiveControl(nullptr);
    framework::TF_Single_Form::B_SairClick(Sender);
}

// Both names have to be among the written columns of the bank, where the LINHA_ and COLUNA_ loop
// puts them; otherwise the dialog would take a number that is never saved.
TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR",
                              "COLUNA_VALOR") {}
TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
                              "COLUNA_EXTENSO1") {}
TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
                              "COLUNA_EXTENSO2") {}
TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL",
                              "COLUNA_NOMINAL") {}
TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA",
                              "COLUNA_DATA") {}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO") {
    // A list of two fixed rows that needs no table of its own. Picking "2 - AA" puts 2 in
    // ANO_QUANTIDADE_CASAS and "4 - AAAA" puts 4.
    consulta(Q_Casas, "Q_Casas",
             {"SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL", "UNION ALL",
              "SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL"});
    DS_Casas.SetDataSet(&Q_Casas);
    DBLookupComboBox_Casas = controle<TDBLookupComboBox>(this, this, "DBLookupComboBox_Casas");
    // The combo has two sources: the list source supplies the choices and the data source is the
    // bank's row that receives the CODIGO of the chosen one.
    DBLookupComboBox_Casas->SetListSource(&DS_Casas);
    DBLookupComboBox_Casas->SetKeyField("CODIGO");
    DBLookupComboBox_Casas->SetListField("DESCRICAO");
    if (F_Banco) DBLookupComboBox_Casas->SetDataSource(&F_Banco->DS_Banco);
    DBLookupComboBox_Casas->SetDataField("ANO_QUANTIDADE_CASAS");
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TComponent* Sender) {
    // The choices are loaded before the base shows the form, so the combo can find the text for
    // the stored number. Closing first makes a second show run the query again.
    Q_Casas.Close();
    Q_Casas.Open();
    TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento()
    : TF_Detalhe_Banco_Cheque("TF_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
                              "COLUNA_VENCIMENTO") {
    // Turns off the base's jump to the line field, so this dialog leaves the initial focus to the
    // form. FormShow reads the flag later, which is why setting it in the constructor is in time.
    focaLinha_ = false;
    DBEdit_Descricao = edit(this, this, "DBEdit_Descricao", "DESCRICAO_VENCIMENTO");
    if (F_Banco) DBEdit_Descricao->SetDataSource(&F_Banco->DS_Banco);
}

// ---- barcode types ----

void TF_Banco_Detalhe::DBGrid_TipoCodBarDrawColumnCell(TCustomDBGrid* Sender, TGridCellCanvas& Canvas, int, TColumn*,
                                                       TGridDrawState State) {
    // The test reads the dataset's current record, so it relies on the grid standing on the row
    // being drawn. The default type is blue, or white on the selection bar where blue would be
    // hard to read. Another type is black, and when selected it keeps the colour the canvas
    // already has.
    db::TDataSet* d = Sender->DataSet();
    if (d->FieldByName("CODIGO_BARRA_PADRAO")->AsFloat() == 1)
        Canvas.FontColor = State.Selected ? clWhite : clBlue;
    else if (!State.Selected)
        Canvas.FontColor = clBlack;
}

void TF_Banco_Detalhe::B_TipoClick(TComponent* Sender) {
    auto* b = static_cast<TButton*>(Sender);
    if (!b->Enabled() || !b->Visible()) return;
    // The bank is saved before the list is tested, because this call may reopen the type query.
    // Adiciona needs no current row, so it works on an empty list; Modifica does nothing there.
    GravaBancoParaFilho();
    if (Sender == B_AdicionaTipo)
        F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
    else if (Q_TipoCodBar.Active() && !Q_TipoCodBar.IsEmpty())
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ExcluiTipoClick(TComponent*) {
    if (!B_ExcluiTipo->Enabled() || !B_ExcluiTipo->Visible()) return;
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        Application().MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!", kAdvertencia,
                                 MB_ICONWARNING);
        return;
    }
    // Taken before anything is deleted or reopened, since the id of the current row is what the
    // layout count and the deletion work with.
    const double id = Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR")->AsFloat();
    if (QuantidadeCamposTipoCodBar(id) > 0) {
        // Both questions come before anything is deleted, so that a No to
        // either keeps the type with its layout.
        if (Application().MessageBox("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para "
                                     "poder continuar?",
                                     kConfirmacao, MB_YESNO | MB_ICONQUESTION) != mrYes)
            return;
        if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
        // This deletes directly in the database, outside the cached query, so the list has to be
        // reopened to lose the row. A type without layout rows takes the other branch and is
        // deleted through its editor and the query itself.
        ExcluiTipoCodBar(id);
        Q_TipoCodBar.Close();
        Q_TipoCodBar.Open();
    } else {
        F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    }
    // Puts the bank back in edit mode after a deletion, so the user can go on changing it. The
    // refusals above return earlier and leave its state as it was.
    if (MainTable->State() == db::dsBrowse) Altera();
}

void TF_Banco_Detalhe::B_CopiaTipoClick(TComponent*) {
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        Application().MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!", kAdvertencia,
                                 MB_ICONWARNING);
        return;
    }
    // Kept in a variable because the reopened query starts at its first row; the value is needed
    // afterwards to return to the type that was copied.
    const Value atual = Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR")->Value();
    auto* copia = Create<TF_Copia_Config_Boleto>(this, "F_Copia_Config_Boleto");
    {
        // The inner block frees the dialog before the list is reopened, and does so even when
        // ShowModal raises.
        struct Libera {
            TForm* f;
            ~Libera() { f->Free(); }
        } libera{copia};
        copia->codigoBancoOrigem = CodigoBanco();
        copia->idTipoCodBarOrigem = atual.asDouble();
        copia->Label_BancoOrigem->SetCaption(MainTable->FieldByName("CODIGO_BANCO")->AsString() + " - " +
                                             MainTable->FieldByName("NOME")->AsString());
        copia->Label_TipoCodBar->SetCaption(atual.toString() + " - " +
                                            Q_TipoCodBar.FieldByName("DESCRICAO")->AsString());
        copia->ShowModal();
    }
    // Reopened whatever the user did in the dialog, so that a copy whose destination is this same
    // bank shows up in the list.
    Q_TipoCodBar.Close();
    Q_TipoCodBar.Open();
    try {
        Q_TipoCodBar.Locate("ID_TIPO_CODBAR", atual);
    } catch (const std::exception&) {
        // The list stays where it opened.
    }
}

// The key is assigned at insertion, before any post, so that the default check can tell this type
// from the bank's others. A new type starts as not default, which means it can be saved beside an
// existing default.
void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_TIPO_CODBAR")->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_TIPO_CODBAR"));
    DataSet->FieldByName("CODIGO_BANCO")->SetAsFloat(CodigoBanco());
    DataSet->FieldByName("CODIGO_BARRA_PADRAO")->SetAsFloat(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(db::TDataSet* DataSet) {
    const bool marcado = DataSet->FieldByName("CODIGO_BARRA_PADRAO")->AsFloat() == 1;
    const std::string recusa = RecusaTipoCodBarPadrao(DataSet->FieldByName("CODIGO_BANCO")->AsFloat(),
                                                      DataSet->FieldByName("ID_TIPO_CODBAR")->AsFloat(), marcado);
    // Abort raises, so the post stops and the row stays open with what the user typed. For
    // example, a type ticked as default is refused while another type of the same bank holds that
    // mark; an unticked one passes.
    if (!recusa.empty()) {
        Application().MessageBox(recusa, kInformacao, MB_ICONINFORMATION);
        Abort();
    }
    if (marcado) DataSet->FieldByName("CODIGO_BARRA_PADRAO")->SetAsFloat(1);
}

// ---- histories ----

void TF_Banco_Detalhe::B_HistoricoClick(TComponent* Sender) {
    // Comes first for all three buttons, because it may reopen the history list and the tests
    // below need its final state. Adding works on an empty list; changing and deleting end quietly
    // there.
    GravaBancoParaFilho();
    if (Sender == B_AdicionaHistorico)
        F_Extrato->NovoRegistro(Q_Historico);
    else if (!Q_Historico.Active() || Q_Historico.IsEmpty())
        return;
    else if (Sender == B_ModificaHistorico)
        F_Extrato->AlteraRegistro(Q_Historico);
    else
        F_Extrato->ExcluiRegistro(Q_Historico);
}

// A new history row belongs to the bank now current in the list, updates the statement and
// searches by exact text: 0 is the value the editor's "Texto Exato" option stores.
void TF_Banco_Detalhe::Q_HistoricoAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
        ->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
    DataSet->FieldByName("CODIGO_BANCO")->SetValue(F_Banco->Q_Banco.FieldByName("CODIGO_BANCO")->Value());
    DataSet->FieldByName("ATUALIZA_EXTRATO")->SetAsFloat(1);
    DataSet->FieldByName("FORMA_BUSCA_HIST_BANCARIO")->SetAsFloat(0);
}

void TF_Banco_Detalhe::Q_HistoricoBeforePost(db::TDataSet* DataSet) {
    // A text of blanks only counts as empty. Abort raises, so the row isn't posted and stays open
    // for correction.
    if (core::Trim(DataSet->FieldByName("HISTORICO_CORRESPONDENTE")->AsString()).empty()) {
        MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, mbOK);
        Abort();
    }
}

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario()
    : framework::TF_DetailGrid2("TF_Banco_Detalhe_Extrato_Bancario") {
    RegisterClass("TF_Banco_Detalhe_Extrato_Bancario", "TF_DetailGrid2");
    SetCaption("Banco Extrato Bancário");
    DBRadioGroup_FormaBusca = controle<TDBRadioGroup>(this, this, "DBRadioGroup_FormaBusca");
    DBRadioGroup_FormaBusca->SetCaption("Forma Busca");
    DBRadioGroup_FormaBusca->Items().Add("Texto Exato");
    DBRadioGroup_FormaBusca->Items().Add("Texto Iniciado Por");
    // Values pair with the captions by position: "Texto Exato" stores 0 and "Texto Iniciado Por"
    // stores 1. Changing the order of one list without the other would swap the meaning of the
    // stored rows.
    DBRadioGroup_FormaBusca->Values().Add("0");
    DBRadioGroup_FormaBusca->Values().Add("1");
    DBRadioGroup_FormaBusca->SetDataField("FORMA_BUSCA_HIST_BANCARIO");
    DBEdit_Descricao = edit(this, this, "DBEdit_Descricao", "HISTORICO_CORRESPONDENTE");
    caixa(*DBEdit_Descricao, true);
    DBEdit_Credito = edit(this, this, "DBEdit_Credito", "CODIGO_HISTORICO_BANCARIO");
    SB_Credito = controle<TSpeedButton>(this, this, "SB_Credito");
    DBEdit_DescCredito = edit(this, this, "DBEdit_DescCredito", "DESC_HIST_CRE");
    DBEdit_Debito = edit(this, this, "DBEdit_Debito", "CODIGO_HISTORICO_BANCARIO_DEB");
    SB_Debito = controle<TSpeedButton>(this, this, "SB_Debito");
    DBEdit_DescDebito = edit(this, this, "DBEdit_DescDebito", "DESC_HIST_DEB");
    // The descriptions are filled by HistoricoExit from the codes, so the user can't type in them
    // and the tab key skips them.
    for (TDBEdit* e : {DBEdit_DescCredito, DBEdit_DescDebito}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    DBCheckBox_Atualiza = controle<TDBCheckBox>(this, this, "DBCheckBox_Atualiza");
    DBCheckBox_Atualiza->SetCaption("Atualiza Extrato");
    DBCheckBox_Atualiza->SetDataField("ATUALIZA_EXTRATO");
    DBCheckBox_Atualiza->SetValueChecked("1");
    DBCheckBox_Atualiza->SetValueUnchecked("0");
    // The letters are more than a switch between the two fields: they are compared with the TIPO
    // of the movement kind, so they have to match the stored values 'C' and 'D'.
    DBEdit_Credito->OnExit = [this](TComponent*) { HistoricoExit('C'); };
    DBEdit_Debito->OnExit = [this](TComponent*) { HistoricoExit('D'); };
    SB_Credito->OnClick = [this](TComponent*) { HistoricoPesquisa('C'); };
    SB_Debito->OnClick = [this](TComponent*) { HistoricoPesquisa('D'); };
    f3Pressiona(*DBEdit_Credito, *SB_Credito);
    f3Pressiona(*DBEdit_Debito, *SB_Debito);
    FirstTabField = DBEdit_Descricao;
}

// Kept apart from the constructor because the data source belongs to the bank editor, which
// creates this form and then passes it in. The call has to come before the form is shown with a
// row.
void TF_Banco_Detalhe_Extrato_Bancario::LigaAosHistoricos(db::TDataSource& Historicos) {
    for (TDataBound* c :
         std::initializer_list<TDataBound*>{DBRadioGroup_FormaBusca, DBEdit_Descricao, DBEdit_Credito,
                                            DBEdit_DescCredito, DBEdit_Debito, DBEdit_DescDebito, DBCheckBox_Atualiza})
        c->SetDataSource(&Historicos);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TComponent* Sender) {
    framework::TF_DetailGrid2::B_NovoClick(Sender);
    SetActiveControl(DBEdit_Descricao);
}

// Checks a history code as its field is left and fills in its description. An empty code is
// allowed and clears the description. A filled one has to exist and be of the kind asked for,
// found through its movement kind; only after both tests is the description set, so a refused code
// doesn't get a new one.
void TF_Banco_Detalhe_Extrato_Bancario::HistoricoExit(char Tipo) {
    TDBEdit* e = Tipo == 'C' ? DBEdit_Credito : DBEdit_Debito;
    db::TField* codigo =
        MainTable->FieldByName(Tipo == 'C' ? "CODIGO_HISTORICO_BANCARIO" : "CODIGO_HISTORICO_BANCARIO_DEB");
    db::TField* descricao = MainTable->FieldByName(Tipo == 'C' ? "DESC_HIST_CRE" : "DESC_HIST_DEB");
    if (codigo->IsNull() || core::Trim(codigo->AsString()).empty()) {
        descricao->Clear();
        return;
    }
    const Value chave(codigo->AsFloat());
    const Value nome =
        core::BuscaValor("TORVO_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", chave);
    // Puts the focus back in the code field and then raises through Abort, so it doesn't return:
    // the lines after a refusal run only for a code that passed.
    auto recusa = [&](const std::string& texto) {
        MessageDlg(texto, mtInformation, mbOK);
        SetActiveControl(e);
        Abort();
    };
    if (nome.isNull()) recusa("Histórico Bancário Inexistente.");
    db::TQuery q;
    consulta(q, "Q_TipoHistorico",
             {"SELECT E.TIPO FROM TORVO_FIN.HISTORICO_BANCARIO H, TORVO_FIN.ESPECIE_MOVIMENTO E",
              " WHERE H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO",
              "   AND H.CODIGO_HISTORICO_BANCARIO = :CODIGO"});
    q.ParamByName("CODIGO").SetAsFloat(chave.asDouble());
    q.Open();
    // Also refuses a history without a matching movement kind, as the join then gives no row. For
    // example, a code whose TIPO is 'D' typed in the credit field is turned down.
    if (q.IsEmpty() || q.FieldByName("TIPO")->AsString() != std::string(1, Tipo))
        recusa(Tipo == 'C' ? "Histórico Bancário não é do tipo 'Crédito'."
                           : "Histórico Bancário não é do tipo 'Débito'.");
    descricao->SetValue(nome);
}

// Offers only histories of the kind asked for, so a choice normally passes the check that follows.
// The letter is placed in the SQL text itself, so callers have to keep to the constants 'C' and
// 'D'.
void TF_Banco_Detalhe_Extrato_Bancario::HistoricoPesquisa(char Tipo) {
    TDBEdit* e = Tipo == 'C' ? DBEdit_Credito : DBEdit_Debito;
    SetActiveControl(e);
    const Value escolhido = controles::pesquisaGlobal(
        {"SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\"",
         "  FROM TORVO_FIN.HISTORICO_BANCARIO H, TORVO_FIN.ESPECIE_MOVIMENTO E",
         " WHERE H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO",
         std::string("   AND E.TIPO = '") + Tipo + "'", "   AND H.DESCRICAO LIKE :WordSearch"},
        2, true);
    if (escolhido.isNull()) return;
    // The row must be in edit or insert mode before a field is set; one that already is keeps its
    // state.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(Tipo == 'C' ? "CODIGO_HISTORICO_BANCARIO" : "CODIGO_HISTORICO_BANCARIO_DEB")
        ->SetValue(escolhido);
    // The code was set by the program and not typed, so the check is run here to fill in the
    // description at once.
    HistoricoExit(Tipo);
}

// ---- products ----

void TF_Banco_Detalhe::B_AdicionaProdutoClick(TComponent*) {
    // Saves the bank before the search, so that the query below and the new link both use its
    // stored code.
    GravaBancoParaFilho();
    // The code is formatted without decimals because it becomes part of the SQL text: 12.0 turns
    // into "12". It comes from a numeric field, so it needs no quotes.
    const std::string banco = platform::FormatFloat("0", CodigoBanco());
    // NOT EXISTS leaves out products already linked to this bank, so the user can't pick the same
    // one twice from the list.
    const Value escolhido = framework::F_PesquisaGlobal5->Open(
        "SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\" FROM TORVO_FIN.PRODUTO_FINANCEIRO P "
        "WHERE NOT EXISTS (SELECT 1 FROM TORVO_FIN.BANCO_PRODUTO_FINANCEIRO B WHERE B.ID_PRODUTO_FINANCEIRO = "
        "P.ID_PRODUTO_FINANCEIRO AND B.CODIGO_BANCO = " +
            banco + ")",
        1, "", framework::pgWordSearch, 3, 2);
    if (escolhido.isNull()) return;
    Q_Produto.Append();
    Q_Produto.FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")
        ->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
    Q_Produto.FieldByName("CODIGO_BANCO")->SetValue(F_Banco->Q_Banco.FieldByName("CODIGO_BANCO")->Value());
    Q_Produto.FieldByName("ID_PRODUTO_FINANCEIRO")->SetValue(escolhido);
    // The join ran when the query was opened, so the new row has no description yet. It is looked
    // up here for the grid and isn't written to the link table.
    Q_Produto.FieldByName("DESCRICAO")
        ->SetValue(core::BuscaValor("TORVO_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", escolhido));
    Q_Produto.Post();
    // The row is stored immediately, so closing the editor without saving the bank doesn't undo
    // it.
    gravaJa(Q_Produto);
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TComponent*) {
    if (MainTable->State() == db::dsBrowse) Altera();
    if (!Q_Produto.Active() || Q_Produto.IsEmpty()) return;
    if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, mbYesNo) != mrYes) return;
    // Removes the row from the cached query only; the call below runs the DELETE and commits. If
    // that fails, the exception goes on to the caller and the deletion stays pending in the cache.
    Q_Produto.Delete();
    gravaJa(Q_Produto);
}

}  // namespace banks
