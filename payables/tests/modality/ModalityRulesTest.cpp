// The title modality record: the columns that fall back to the supplier and
// its account, the checks before a row is posted (by bank and payment kind),
// the amount cap and the boleto value with their two roundings.
#include <functional>

#include "core/SharedDatabase.h"
#include "payables/RegrasTituloModalidade.h"
#include "payables/tests/PayablesFixture.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Exercises the rules for a title's payment rows against a real query with cached updates. Rows
// are inserted by SQL, opened through the shared query, put in edit or insert, and handed to the
// checks together with an ambiente holding the title's amounts. The checks either return or show a
// dialog and abort, which the fixture turns into true or false; the row is then cancelled instead
// of posted. Further tests cover the fallback columns, the totals, the defaults of a new row and
// the two rounding functions. Because one query object serves the whole fixture, opening it again
// moves every reference to it.
class ModalityRulesTest : public PayablesFixture {
protected:
    void SetUp() override {
        Titulo t;
        t.valor = 120;
        titulo_ = titulo(t);
    }
    // A stored row of the title with the given columns (the rest NULL).
    std::int64_t linha(const std::vector<std::pair<std::string, Value>>& colunas) {
        // Keys count up from 1 within one test, so later rows have higher keys and the ids can be
        // used in child tables.
        const std::int64_t id = ++ids_;
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR) "
            "VALUES (:I, :T)",
            {{"I", {}, Value(id)}, {"T", {}, Value(titulo_)}});
        // Each column is written by its own UPDATE, with the name placed in the statement text and
        // the value bound as a parameter. A column not listed stays NULL, which the fallback tests
        // depend on.
        for (const auto& [coluna, valor] : colunas)
            run("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET " + coluna +
                    " = :V WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                {{"V", {}, valor}, {"I", {}, Value(id)}});
        return id;
    }
    // The detail's query over the title's rows, on its last row.
    db::TQuery& abre() {
        // The query is reused within a test, so it is closed and its text emptied first; otherwise
        // the statement would be added to the previous one.
        q_.Close();
        q_.SQL().Clear();
        q_.SetDatabaseName("Data_Base");
        for (const auto& l : SqlTituloModalidade()) q_.SQL().Add(l);
        // With cached updates, edits are held in the dataset instead of going straight to the
        // table, and the update object makes the joined result editable.
        q_.SetCachedUpdates(true);
        q_.SetUpdateObject(&upd_);
        // Set after the text is loaded, since the parameter comes from the statement itself.
        q_.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(titulo_);
        q_.Open();
        q_.Last();
        return q_;
    }
    // One row in edit with the given values; the checks run on it.
    db::TQuery& editada(const std::vector<std::pair<std::string, Value>>& valores) {
        // Every call stores one more row of 10.00 and edits the last one. A test that calls this
        // in a loop and does not want rows to pile up has to delete them itself.
        linha({{"VALOR", Value(10.0)}});
        db::TQuery& q = abre();
        q.Edit();
        for (const auto& [campo, valor] : valores) q.FieldByName(campo)->SetValue(valor);
        return q;
    }
    // The open, updated and face amounts differ (110, 115 and 120), so a test can tell which one a
    // boleto value matched. The layout, the amount control and the totals callback are not set
    // here; tests that need them add them to their copy.
    AmbienteModalidade ambiente() {
        AmbienteModalidade a;
        a.ValorLiquido = 120;
        a.Valor = 120;
        a.ValorAberto = 110;
        a.ValorAtualizado = 115;
        return a;
    }
    // Runs the checks; true when the row passed.
    bool grava(db::TDataSet& q, const AmbienteModalidade& a) {
        try {
            // Runs the checks only. The row is not posted, so it stays in edit or insert and the
            // caller has to cancel it.
            AntesDeGravarModalidade(q, a);
            return true;
        } catch (const ui::EAbort&) {
            // Only EAbort counts as a refusal; another kind of exception passes through and fails
            // the test.
            return false;
        }
    }
    std::string campo(const std::string& nome) {
        const db::TField* f = q_.FieldByName(nome);
        // NULL gets a text of its own, so an expectation can tell a cleared column from one
        // holding an empty string.
        return f->IsNull() ? "<null>" : f->AsString();
    }

    std::int64_t titulo_ = 0;
    std::int64_t ids_ = 0;
    db::TQuery q_;
    db::TUpdateSQL upd_;
};

TEST_F(ModalityRulesTest, EightColumnsFallBackFromTheRowToTheSupplierAndToItsFirstActiveAccount) {
    // The supplier has a bank, an agency and a PIX key but no digits and no account number. The
    // fallback works column by column: the second row takes 341 and 0500 from here, yet X, 777 and
    // Y from account 7, whose own bank 1 and agency 9999 are passed over.
    run("UPDATE TORVO_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '0500', DIGITO_AGENCIA = NULL, "
        "CONTA_CORRENTE_FORNECEDOR = NULL, DIGITO_CONTA_CORRENTE = NULL, TIPO_CHAVE = '02', "
        "CHAVE_PIX = 'acme@acme.com' WHERE CODIGO_FORNECEDOR = 100");
    // Account 5 has the lowest key but is inactive, and 9 is active but comes after 7, so only 7
    // satisfies both conditions.
    for (const auto& [id, ativa, conta] : {std::tuple{5, 0, "111"}, std::tuple{7, 1, "777"}, std::tuple{9, 1, "999"}})
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, CODIGO_BANCO, "
            "AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, ATIVA) VALUES (:I, 10, 1, '9999', 'X', :C, 'Y', :A)",
            {{"I", {}, Value(id)}, {"C", {}, Value(std::string(conta))}, {"A", {}, Value(ativa)}});
    // The two rows use these banks in opposite roles. The first pays from 341 to 237 and the
    // second from 237 to 341, so swapped joins for BANCO_CREDITO and BANCO_MODALIDADE would show.
    run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (341, 'ITAU', 'CNAB 240')");
    run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (237, 'BRADESCO', 'CNAB 240')");
    // clang-format off
    linha({{"CODIGO_BANCO_FORNECEDOR", Value("237")}, {"CODIGO_AGENCIA_FORNECEDOR", Value("1")},
           {"DIGITO_AGENCIA_FORNECEDOR", Value("2")}, {"CONTA_CORRENTE_FORNECEDOR", Value("3")},
           {"DIGITO_CONTA_FORNECEDOR", Value("4")}, {"TIPO_PESSOA_FAVORECIDO", Value("F")},
           {"TIPO_CHAVE", Value("01")}, {"CHAVE_PIX", Value("41999")}, {"CODIGO_BANCO_MODALIDADE", Value(341)},
           {"LINHA_DIGITAVEL_BOLETO", Value("111111111111222222222222333333333333444444444444")}});
    // clang-format on
    linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}});
    db::TQuery& q = abre();
    ASSERT_EQ(q.RecordCount(), 2);
    // clang-format off
    const std::vector<const char*> colunas = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                              "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO",
                                              "TIPO_CHAVE", "CHAVE_PIX", "BANCO_CREDITO", "BANCO_MODALIDADE",
                                              "LEIAUTE_PAGFOR"};
    // clang-format on
    // They come first, in this order.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(q.Fields()[static_cast<int>(i)]->FieldName(), colunas[i]);
    auto valores = [&] {
        std::vector<std::string> out;
        for (const char* c : colunas) out.push_back(campo(c));
        return out;
    };
    // Opening leaves the cursor on the last row, so it has to go back before the row with its own
    // values is read.
    q.First();
    EXPECT_EQ(valores(), (std::vector<std::string>{"237", "1", "2", "3", "4", "F", "01", "41999", "BRADESCO", "ITAU",
                                                   "CNAB 240"}));
    // The digitable line has 48 digits in groups of twelve; the third block is characters 25 to
    // 36.
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO3"), "333333333333");
    q.Next();
    // The supplier's where it has a value, else the first active account (7, not the inactive 5).
    EXPECT_EQ(valores(), (std::vector<std::string>{"341", "0500", "X", "777", "Y", "J", "02", "acme@acme.com", "ITAU",
                                                   "BRADESCO", "CNAB 240"}));
    // The agency has to remain text, or 0500 would lose its leading zero.
    EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA_FORNECEDOR")->DataType(), platform::DataType::String);
}

TEST_F(ModalityRulesTest, TotalsLeaveOutRejectedRowsAndCountSettledOnes) {
    const auto vivo = linha({{"VALOR", Value(30.0)}});
    const auto rejeitado = linha({{"VALOR", Value(40.0)}});
    const auto pago = linha({{"VALOR", Value(25.0)}});
    run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, ID_TITULO_PAGAR_MODALIDADE, "
        "RETORNO) VALUES (1, :M, 'R')",
        {{"M", {}, Value(rejeitado)}});
    run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, ID_TITULO_PAGAR_MODALIDADE, "
        "RETORNO) VALUES (2, :M, 'O')",
        {{"M", {}, Value(vivo)}});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_LIQUIDO) "
        "VALUES (:T, :M, 25)",
        {{"T", {}, Value(titulo_)}, {"M", {}, Value(pago)}});
    const TotaisModalidade t = LeTotaisModalidade(Value(titulo_));
    // 30 + 25: the rejected 40 is left out, while the settled 25 still counts in the total and is
    // also reported separately.
    EXPECT_DOUBLE_EQ(t.ValorTotal, 55);
    EXPECT_DOUBLE_EQ(t.ValorModalidadeBaixada, 25);
    db::TQuery& q = abre();
    // The query's own totals follow other rules. The launched total keeps the rejected row (30 +
    // 40 + 25 = 95), and the settled total is the 30 whose return is O, not the 25 that has a
    // payment.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_LANCADO")->AsFloat(), 95);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat(), 40);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_LIQUIDADO")->AsFloat(), 30);
    // A title without rows gives zeros, not an error or a NULL the caller must handle.
    const TotaisModalidade nenhum = LeTotaisModalidade(Value(std::int64_t(999)));
    EXPECT_DOUBLE_EQ(nenhum.ValorTotal, 0);
    EXPECT_DOUBLE_EQ(nenhum.ValorModalidadeBaixada, 0);
}

// One case of the checks: the row's values, the refusal expected ("" none)
// and the values the row holds afterwards.
struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, Value>> valores;
    // Read only when a message is expected; cases that pass carry Warning as a filler.
    DialogKind tipo;
    // An empty text means the row must pass without a dialog.
    std::string mensagem;
    // Checked after refusals too, which fixes how far the rules had already changed the row when
    // they stopped. Columns not listed are not checked.
    std::vector<std::pair<std::string, std::string>> depois;
};

const std::string ObrigatorioBradesco45 =
    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
    "45.\r\nFavor Verificar!";
const std::string EmailIncorreto = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
const std::string CpfCnpjTamanho = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
const std::string CnpjInvalido = "CNPJ do Favorecido inválido !";
const std::string CpfInvalido = "CPF do Favorecido inválido !";

// The base is taken by value, so shared constants such as CnpjRuim are never altered. Pairs are
// applied in order, so a column repeated in the second list would win.
std::vector<std::pair<std::string, Value>> com(std::vector<std::pair<std::string, Value>> base,
                                               const std::vector<std::pair<std::string, Value>>& mais) {
    base.insert(base.end(), mais.begin(), mais.end());
    return base;
}
// The payment kind is text because its form matters: the cases use both "01" and "5".
std::vector<std::pair<std::string, Value>> banco(int b, const char* m) {
    return {{"CODIGO_BANCO_MODALIDADE", Value(b)}, {"MODALIDADE_PAGAMENTO", Value(m)}};
}
// The last check digit is wrong: 11222333 0001 calls for 81. A name is included because the
// document is not checked when no favoured party is named.
const std::vector<std::pair<std::string, Value>> CnpjRuim = {{"RAZAO_SOCIAL_FAVORECIDO", Value("FAVORECIDO")},
                                                             {"TIPO_PESSOA_FAVORECIDO", Value("J")},
                                                             {"CNPJ_CPF_FAVORECIDO", Value("11222333000182")}};
// The digits 529982247 call for 25, and that correct number is used as a PIX key in a case that
// passes.
const std::vector<std::pair<std::string, Value>> CpfRuim = {{"RAZAO_SOCIAL_FAVORECIDO", Value("FAVORECIDO")},
                                                            {"TIPO_PESSOA_FAVORECIDO", Value("F")},
                                                            {"CNPJ_CPF_FAVORECIDO", Value("52998224720")}};

void rodaCasos(const std::vector<Caso>& casos, const std::function<bool(db::TQuery&)>& roda,
               const std::function<db::TQuery&(const Caso&)>& prepara, ui::ScriptedDialogs& script,
               const std::function<std::string(const std::string&)>& campo) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::TQuery& q = prepara(c);
        // The dialog is announced before the checks run, because it opens and is answered inside
        // them.
        if (!c.mensagem.empty()) script.Expect(c.tipo, c.mensagem);
        const bool passou = roda(q);
        EXPECT_EQ(passou, c.mensagem.empty());
        // Passed or refused, the checks must leave the row in edit: posting or cancelling is up to
        // the caller.
        EXPECT_EQ(q.State(), db::dsEdit);
        for (const auto& [f, v] : c.depois) EXPECT_EQ(campo(f), v) << f;
        // Verified after every case, so a dialog that was expected and never came is reported
        // under the case it belongs to.
        EXPECT_EQ(script.Verify(), "");
        // Drops the values of this case. Where the cases share one stored row, the next one would
        // otherwise inherit them.
        q.Cancel();
    }
}

TEST_F(ModalityRulesTest, BeforePostRulesByBankAndPaymentKind) {
    // The setting must be 1 for the CNPJ and CPF refusals among the cases below to occur.
    configura("VALIDAR_CNPJ_CPF", Value(1));
    // Empty texts become NULL for the key, the account kind and the service, so a case can leave
    // them out; the key kind is always set.
    const auto pix = [](const char* tipo, const char* chave, const char* conta, const char* servico) {
        return std::vector<std::pair<std::string, Value>>{{"TIPO_CHAVE", Value(tipo)},
                                                          {"CHAVE_PIX", *chave ? Value(chave) : Value()},
                                                          {"TIPO_CONTA", *conta ? Value(conta) : Value()},
                                                          {"FINALIDADE_DOC", *servico ? Value(servico) : Value()}};
    };
    // Several cases fix the order of the rules, not just their result. With an e-mail key lacking
    // its @ and account kind 2, bank 237 refuses while the kind is still "2", whereas bank 341 has
    // already padded it to "02". A bad CNPJ is reported after the PIX rules for 237, which leaves
    // "01", but before them for 341, which leaves "1". A refused boleto of 237 or 756 without
    // barcode has already received its bank in CODIGO_BANCO, so the refusal does not undo earlier
    // assignments.
    const std::vector<Caso> casos = {
        // Bradesco 45: a, b, c, d, e.
        {"237/45 key kind without key",
         com(banco(237, "45"), pix("01", "", "1", "20")),
         DialogKind::Warning,
         "O tipo de chave está marcado, necessário informar a chave pix.",
         {{"TIPO_CONTA", "1"}}},
        {"237/45 e-mail before the required fields",
         com(banco(237, "45"), pix("02", "semarroba", "2", "")),
         DialogKind::Error,
         EmailIncorreto,
         {{"TIPO_CONTA", "2"}}},
        {"237/45 CPF/CNPJ key of 12",
         com(banco(237, "45"), pix("03", " 123456789012 ", "1", "20")),
         DialogKind::Error,
         CpfCnpjTamanho,
         {}},
        {"237/45 CPF key of 11 passes, account kind 01",
         com(banco(237, "45"), pix("03", " 52998224725 ", "1", "20")),
         DialogKind::Warning,
         "",
         {{"TIPO_CONTA", "01"}}},
        {"237/45 CNPJ key of 14 passes",
         com(banco(237, "45"), pix("03", "11222333000181", "02", "20")),
         DialogKind::Warning,
         "",
         {{"TIPO_CONTA", "02"}}},
        {"237/45 without account kind",
         com(banco(237, "45"), pix("04", "abc", "", "20")),
         DialogKind::Warning,
         ObrigatorioBradesco45,
         {}},
        {"237/45 favoured party checked after",
         com(com(banco(237, "45"), pix("04", "abc", "1", "20")), CnpjRuim),
         DialogKind::Error,
         CnpjInvalido,
         {{"TIPO_CONTA", "01"}}},
        // Itaú 45: a, d, b, c and its own list without the account kind.
        {"341/45 account kind set before the e-mail refusal",
         com(banco(341, "45"), pix("02", "semarroba", "2", "20")),
         DialogKind::Error,
         EmailIncorreto,
         {{"TIPO_CONTA", "02"}}},
        {"341/45 without account kind passes",
         com(banco(341, "45"), pix("04", "abc", "", "20")),
         DialogKind::Warning,
         "",
         {}},
        {"341/45 without service",
         com(banco(341, "45"), pix("04", "abc", "", "")),
         DialogKind::Warning,
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
         "Verificar!",
         {}},
        {"341/45 favoured party before the PIX rules",
         com(com(banco(341, "45"), pix("02", "x", "1", "")), CnpjRuim),
         DialogKind::Error,
         CnpjInvalido,
         {{"TIPO_CONTA", "1"}}},
        // Both 47.
        {"237/47",
         com(banco(237, "47"), {{"TIPO_CONTA", Value("1")}, {"FINALIDADE_DOC", Value("20")}}),
         DialogKind::Warning,
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
         "Verificar!",
         {{"TIPO_CONTA", "01"}}},
        {"341/47",
         com(banco(341, "47"), {{"PIX_QRCODE", Value("000201")}, {"TIPO_CONTA", Value("2")}}),
         DialogKind::Warning,
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!",
         {{"TIPO_CONTA", "02"}}},
        {"237/47 complete",
         com(banco(237, "47"),
             {{"PIX_QRCODE", Value("000201")}, {"TIPO_CONTA", Value("01")}, {"FINALIDADE_DOC", Value("20")}}),
         DialogKind::Warning,
         "",
         {}},
        // The favoured-party check by bank and kind.
        {"399 service 20",
         com(com(banco(399, "01"), CnpjRuim), {{"FINALIDADE_DOC", Value("20")}}),
         DialogKind::Error,
         CnpjInvalido,
         {}},
        {"399 service 22 skips",
         com(com(banco(399, "03"), CnpjRuim),
             {{"FINALIDADE_DOC", Value("22")}, {"CODIGO_BANCO_FORNECEDOR", Value("341")}}),
         DialogKind::Warning,
         "",
         {}},
        {"1/16 skips", com(banco(1, "16"), CnpjRuim), DialogKind::Warning, "", {}},
        {"1/03", com(banco(1, "03"), CnpjRuim), DialogKind::Error, CnpjInvalido, {}},
        {"275/27 skips", com(banco(275, "27"), CnpjRuim), DialogKind::Warning, "", {}},
        {"275/01", com(banco(275, "01"), CpfRuim), DialogKind::Error, CpfInvalido, {}},
        {"409/5 skips", com(banco(409, "5"), CpfRuim), DialogKind::Warning, "", {}},
        {"409/01", com(banco(409, "01"), CpfRuim), DialogKind::Error, CpfInvalido, {}},
        {"341/22 skips", com(banco(341, "22"), CpfRuim), DialogKind::Warning, "", {}},
        {"756/01", com(banco(756, "01"), CpfRuim), DialogKind::Error, CpfInvalido, {}},
        {"33 never", com(banco(33, "01"), CpfRuim), DialogKind::Warning, "", {}},
        {"no favoured party named",
         com(banco(1, "03"), {{"TIPO_PESSOA_FAVORECIDO", Value("J")}}),
         DialogKind::Warning,
         "",
         {}},
        {"a CNPJ named without a number",
         com(banco(1, "03"), {{"RAZAO_SOCIAL_FAVORECIDO", Value("X")}, {"TIPO_PESSOA_FAVORECIDO", Value("J")}}),
         DialogKind::Error,
         CnpjInvalido,
         {}},
        {"valid CNPJ",
         com(banco(1, "03"), {{"RAZAO_SOCIAL_FAVORECIDO", Value("X")},
                              {"TIPO_PESSOA_FAVORECIDO", Value("J")},
                              {"CNPJ_CPF_FAVORECIDO", Value("11.222.333/0001-81")}}),
         DialogKind::Warning,
         "",
         {}},
        // The paying bank.
        {"no bank", {{"MODALIDADE_PAGAMENTO", Value("01")}}, DialogKind::Error, "É necessário informar o Banco! ", {}},
        // Same bank and other bank.
        {"399/03 to 399",
         com(banco(399, "03"), {{"FINALIDADE_DOC", Value("22")}, {"CODIGO_BANCO_FORNECEDOR", Value("399")}}),
         DialogKind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes",
         {}},
        {"399/01 to 341",
         com(banco(399, "01"), {{"FINALIDADE_DOC", Value("22")}, {"CODIGO_BANCO_FORNECEDOR", Value("341")}}),
         DialogKind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco",
         {}},
        {"399/01 to 399",
         com(banco(399, "01"), {{"FINALIDADE_DOC", Value("22")}, {"CODIGO_BANCO_FORNECEDOR", Value("399")}}),
         DialogKind::Warning,
         "",
         {}},
        {"409/02 to 341",
         com(banco(409, "02"), {{"CODIGO_BANCO_FORNECEDOR", Value("341")}}),
         DialogKind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.",
         {}},
        // Santander's barcode.
        {"33/16 loses its barcode",
         com(banco(33, "16"), {{"CODIGO_BARRA_BOLETO", Value("123")}}),
         DialogKind::Warning,
         "",
         {{"CODIGO_BARRA_BOLETO", "<null>"}}},
        {"33/11 keeps it",
         com(banco(33, "11"), {{"CODIGO_BARRA_BOLETO", Value("123")}}),
         DialogKind::Warning,
         "",
         {{"CODIGO_BARRA_BOLETO", "123"}}},
        // Bradesco CNAB 240 boletos and Sicoob.
        {"237/11 without barcode",
         banco(237, "11"),
         DialogKind::Error,
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
         {{"CODIGO_BANCO", "237"}}},
        {"237/11 without due date",
         com(banco(237, "11"), {{"CODIGO_BARRA_BOLETO", Value("1")}}),
         DialogKind::Error,
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.",
         {}},
        {"237/11 without payment date",
         com(banco(237, "11"),
             {{"CODIGO_BARRA_BOLETO", Value("1")}, {"DATA_VENCIMENTO_BOLETO", Value(platform::DateTime(Dia(3)))}}),
         DialogKind::Error,
         "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.",
         {}},
        {"237/11 complete keeps its own boleto bank",
         com(banco(237, "11"), {{"CODIGO_BARRA_BOLETO", Value("1")},
                                {"CODIGO_BANCO", Value(341)},
                                {"DATA_VENCIMENTO_BOLETO", Value(platform::DateTime(Dia(3)))},
                                {"DATA_PAGAMENTO_BOLETO", Value(platform::DateTime(Dia(3)))}}),
         DialogKind::Warning,
         "",
         {{"CODIGO_BANCO", "341"}}},
        {"756/11 without barcode",
         banco(756, "11"),
         DialogKind::Error,
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
         {{"CODIGO_BANCO", "756"}}},
        {"756/01 loses the tax reference",
         com(banco(756, "01"), {{"NUMERO_REFERENCIA_TRIBUTO", Value("77")}, {"ID_PARAMETRO_PAGAMENTO_INSS", Value(3)}}),
         DialogKind::Warning,
         "",
         {{"NUMERO_REFERENCIA_TRIBUTO", "<null>"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "<null>"}}},
        {"756/16 keeps it",
         com(banco(756, "16"), {{"NUMERO_REFERENCIA_TRIBUTO", Value("77")}}),
         DialogKind::Warning,
         "",
         {{"NUMERO_REFERENCIA_TRIBUTO", "77"}}},
    };
    AmbienteModalidade a = ambiente();
    // The boleto requirements of 237/11 in the cases depend on this layout, as the last part of
    // the test shows by changing it.
    a.LeiautePagfor = "CNAB 240";
    // One stored row serves every case, so only the cancel at the end of each case keeps them
    // apart.
    linha({{"VALOR", Value(10.0)}});
    abre();
    // The ambiente is captured by reference and stays the same throughout the table.
    rodaCasos(
        casos, [&](db::TQuery& q) { return grava(q, a); },
        [&](const Caso& c) -> db::TQuery& {
            q_.Edit();
            for (const auto& [f, v] : c.valores) q_.FieldByName(f)->SetValue(v);
            return q_;
        },
        script, [&](const std::string& f) { return campo(f); });
    // A Bradesco Pagfor 500 boleto "11" needs none of the CNAB 240 fields.
    a.LeiautePagfor = "PAGFOR";
    q_.Edit();
    for (const auto& [f, v] : banco(237, "11")) q_.FieldByName(f)->SetValue(v);
    EXPECT_TRUE(grava(q_, a));
    // Under CNAB 240 the same values are refused and CODIGO_BANCO becomes 237; with this layout
    // the row passes and the column is not touched.
    EXPECT_EQ(campo("CODIGO_BANCO"), "<null>");
    q_.Cancel();
}

TEST_F(ModalityRulesTest, WithTheSettingOffNoCnpjOrCpfIsChecked) {
    // Values other than 1 leave the check off, including 2 and a NULL setting.
    for (const Value& ajuste : {Value(0), Value(2), Value()}) {
        configura("VALIDAR_CNPJ_CPF", ajuste);
        // Bank 1 with kind 03 and this CNPJ is refused when the setting is 1, so passing here can
        // only come from the setting.
        db::TQuery& q = editada(com(banco(1, "03"), CnpjRuim));
        EXPECT_NO_THROW(ValidaDocumentoFavorecido(q));
        EXPECT_TRUE(grava(q, ambiente()));
        q.Cancel();
    }
    // Covers the direct call and the full checks over the three rounds: not even a warning was
    // shown.
    EXPECT_EQ(script.Shown().size(), 0u);
}

TEST_F(ModalityRulesTest, TheAmountCapAgainstTheTitlesNetValue) {
    // One live row of 100.00 on a title whose net value is 120.00.
    linha({{"VALOR", Value(100.0)}, {"CODIGO_BANCO_MODALIDADE", Value(341)}, {"MODALIDADE_PAGAMENTO", Value("01")}});
    db::TQuery& q = abre();
    // A refusal moves the focus to the amount control, which needs a parent on a shown form to
    // become the active one.
    ui::TForm tela("TF_Titulo_Pagar_Detalhe_Modalidade");
    auto* valor = ui::Create<ui::TEdit>(&tela, "DBEdit_Valor");
    valor->SetParent(&tela);
    tela.Show();
    AmbienteModalidade a = ambiente();
    a.CampoValor = valor;
    // Reads the database at each call, so the check sees the title's stored rows and not the
    // amount being typed.
    a.Totais = [&] { return LeTotaisModalidade(Value(titulo_)); };
    struct Caso {
        double novo;
        bool passa;
    } casos[] = {{150, false}, {120, true}, {120.004, true}, {120.006, false}, {0, true}};
    // The amount being edited replaces the row's stored 100 and is not added to it, so 120 passes.
    // The comparison is in whole cents: 120.004 becomes 120.00 and passes, while 120.006 becomes
    // 120.01 and is refused. Zero passes as well.
    for (const Caso& c : casos) {
        q.Edit();
        q.FieldByName("VALOR")->SetAsFloat(c.novo);
        if (!c.passa) script.Expect(DialogKind::Warning, "O valor a pagar não pode ser maior que o valor do título!");
        EXPECT_EQ(grava(q, a), c.passa) << c.novo;
        if (!c.passa) {
            EXPECT_EQ(tela.ActiveControl(), valor);
        }
        q.Cancel();
    }
    // A new row counts whatever the title's rows already cover.
    for (const auto& [novo, passa] : {std::pair{20.0, true}, std::pair{20.01, false}}) {
        // In an insert there is no stored amount to replace, so the 100 already on the title
        // counts in full: 100 + 20 reaches 120 exactly, and 100 + 20.01 exceeds it by a cent.
        q.Append();
        q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsInteger(titulo_);
        q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsInteger(341);
        q.FieldByName("VALOR")->SetAsFloat(novo);
        if (!passa) script.Expect(DialogKind::Warning, "O valor a pagar não pode ser maior que o valor do título!");
        EXPECT_EQ(grava(q, a), passa) << novo;
        EXPECT_EQ(q.State(), db::dsInsert);
        q.Cancel();
    }
}

TEST_F(ModalityRulesTest, TheAmountShownForALateTitleNeverExceedsItsOwnCap) {
    // A title of 100.00 with a daily interest of 0.005 for 1 to 1995 days:
    // every other day the net value ends in half a cent (101.005 after 201
    // days), which the amount field shows, and hands back, rounded up.
    db::TQuery& q = abre();
    AmbienteModalidade a = ambiente();
    // Nothing is covered yet, so the whole net value is available and rounding alone can cause a
    // refusal.
    a.Totais = [] { return TotaisModalidade{}; };
    int recusados = 0;
    for (int dias = 1; dias <= 1995; ++dias) {
        a.ValorLiquido = 100 + 0.005 * dias;
        q.Append();
        q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsInteger(titulo_);
        q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsInteger(341);
        // For 201 days the net value is 101.005 and the field holds 101.01. That passes only if
        // the cap is rounded the same way; a cap of 101.00 would refuse the amount the screen
        // itself proposed.
        q.FieldByName("VALOR")->SetAsFloat(ValorEmCentavos(a.ValorLiquido));
        if (!grava(q, a)) {
            ++recusados;
            ADD_FAILURE() << "refused after " << dias << " days";
        }
        // The row is never posted, so each day starts without rows from the day before.
        q.Cancel();
        // Stops after the fourth refusal, since a wrong rounding would otherwise report hundreds
        // of days.
        if (recusados > 3) break;
    }
    // A cent above the amount shown is still refused.
    a.ValorLiquido = 101.005;
    q.Append();
    q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsInteger(titulo_);
    // The cap shows as 101.01, so 101.02 is the smallest amount that must be refused.
    q.FieldByName("VALOR")->SetAsFloat(101.02);
    script.Expect(DialogKind::Warning, "O valor a pagar não pode ser maior que o valor do título!");
    EXPECT_FALSE(grava(q, a));
    q.Cancel();
}

TEST_F(ModalityRulesTest, TheBoletoValueMustBeOneOfTheTitlesValues) {
    const std::string aviso =
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!";
    struct Caso {
        double documento;
        const char* bancoFavorecido;
        double valorTitulo;
        bool passa;
    } casos[] = {
        {115, "341", 120, true},     // the updated value, not the face value
        {110, "341", 120, true},     // the open amount
        {120, "341", 120, true},     // the face value
        {116, "341", 120, false},    // none of them
        {0, "341", 120, true},       // no face value: not checked
        {116, "33", 120, true},      // a Santander boleto: not checked
        {116, "", 120, false},       // no favoured bank is not 33
        {1.005, "341", 1.01, true},  // 1.005 shows as 1.01
    };
    // A boleto value passes if it equals the face, open or updated amount, 120, 110 or 115 here,
    // and 116 equals none of them. The check is skipped for a document value of zero and for
    // favoured bank 33, but a NULL bank does not skip it.
    for (const Caso& c : casos) {
        // VALOR is zero so that the amount to pay cannot itself cause a refusal.
        db::TQuery& q = editada(com(
            banco(341, "30"), {{"VALOR_DOCUMENTO", Value(c.documento)},
                               {"VALOR", Value(0.0)},
                               {"CODIGO_BANCO_FORNECEDOR", *c.bancoFavorecido ? Value(c.bancoFavorecido) : Value()}}));
        if (!*c.bancoFavorecido) {
            q.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        }
        AmbienteModalidade a = ambiente();
        a.Valor = c.valorTitulo;
        // In the 1.005 case the other two amounts are zeroed, so only the title's 1.01 can match.
        // Rounding to 1.00 would refuse the row.
        if (c.valorTitulo != 120) a.ValorAberto = a.ValorAtualizado = 0;
        if (!c.passa) script.Expect(DialogKind::Warning, aviso);
        EXPECT_EQ(grava(q, a), c.passa) << c.documento << " " << c.bancoFavorecido;
        q.Cancel();
        // Removes the row stored by editada, so the next case opens on a single row again.
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE");
    }
}

TEST_F(ModalityRulesTest, BradescoTrackedBoletoDigitsAndAnAccountWithPunctuation) {
    db::TQuery& q = editada(com(banco(237, "31"), {{"CODIGO_BANCO_FORNECEDOR", Value("237")},
                                                   {"CODIGO_AGENCIA_FORNECEDOR", Value("1234")},
                                                   {"CONTA_CORRENTE_FORNECEDOR", Value("1234567")}}));
    // The agency is padded to seven digits, 0001234, before weighting: 1x5 + 2x4 + 3x3 + 4x2 = 30,
    // remainder 8 when divided by 11, and 11 - 8 gives the digit 3.
    ASSERT_TRUE(grava(q, ambiente()));
    // 0001234 and 1234567 weighted 2, 7, 6, 5, 4, 3, 2: remainders 8 and 7.
    EXPECT_EQ(campo("DIGITO_AGENCIA_FORNECEDOR"), "3");
    // 1x2 + 2x7 + 3x6 + 4x5 + 5x4 + 6x3 + 7x2 = 106, remainder 7 when divided by 11, and 11 - 7 =
    // 4.
    EXPECT_EQ(campo("DIGITO_CONTA_FORNECEDOR"), "4");
    // The row is still in edit after the accepted run, so only the account changes. Both a dot and
    // a hyphen are refused, and the message quotes the account as typed.
    for (const char* conta : {"1234.5", "1234-5"}) {
        q.FieldByName("CONTA_CORRENTE_FORNECEDOR")->SetAsString(conta);
        script.Expect(DialogKind::Warning, std::string("Atenção! A Conta Corrente informada(") + conta +
                                               ") possui caracteres especiais. Verifique o cadastro de Entidades!");
        EXPECT_FALSE(grava(q, ambiente()));
    }
}

TEST_F(ModalityRulesTest, ANewRowTakesTheUncoveredPartOfTheTitleAndTheSuppliersAccountKind) {
    // Live rows 30 and 25 (settled), a rejected 40 that no longer counts.
    linha({{"VALOR", Value(30.0)}});
    const auto rejeitado = linha({{"VALOR", Value(40.0)}});
    const auto pago = linha({{"VALOR", Value(25.0)}});
    run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, ID_TITULO_PAGAR_MODALIDADE, "
        "RETORNO) VALUES (1, :M, 'R')",
        {{"M", {}, Value(rejeitado)}});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_LIQUIDO) "
        "VALUES (:T, :M, 25)",
        {{"T", {}, Value(titulo_)}, {"M", {}, Value(pago)}});
    // Only a supplier kind of exactly "2" is carried over. NULL and the padded "02" both end as
    // "1", so the comparison is with the text and not with its number.
    for (const auto& [tipoFornecedor, tipo] : {std::pair{Value("2"), "2"}, std::pair{Value("1"), "1"},
                                               std::pair{Value(), "1"}, std::pair{Value("02"), "1"}}) {
        run("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_CONTA = :T WHERE CODIGO_FORNECEDOR = 100",
            {{"T", {}, tipoFornecedor}});
        db::TQuery& q = abre();
        q.Append();
        // Fills the appended row from the title's key, the amount to distribute and the supplier's
        // code. The settled 25 is not deducted from the 115, and neither is the rejected 40.
        ValoresNovaModalidade(q, Value(titulo_), 115, Value(std::int64_t(100)));
        EXPECT_EQ(campo("TIPO_CONTA"), tipo);
        // 115 less the 30 not yet settled.
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 85);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "Crédito Conta Corrente");
        EXPECT_EQ(campo("CODIGO_INDICE"), "1");
        for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
            EXPECT_EQ(campo(c), "0") << c;
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), titulo_);
        // The key is assigned with the defaults, before any post, so it can be used while the row
        // is still being inserted.
        EXPECT_GT(q.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger(), 0);
        q.Cancel();
    }
    // Two new rows draw two keys.
    db::TQuery& q = abre();
    q.Append();
    ValoresNovaModalidade(q, Value(titulo_), 115, Value(std::int64_t(100)));
    const auto primeira = q.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger();
    // Cancelling does not give the key back: the next row gets the following number, so gaps are
    // normal.
    q.Cancel();
    q.Append();
    ValoresNovaModalidade(q, Value(titulo_), 115, Value(std::int64_t(100)));
    EXPECT_EQ(q.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger(), primeira + 1);
    q.Cancel();
}

TEST_F(ModalityRulesTest, TheTwoRoundingsEachWithItsCaller) {
    struct Caso {
        double valor, arredonda, formatado;
    } casos[] = {
        {0.125, 0.12, 0.13}, {0.375, 0.38, 0.38}, {1.005, 1.00, 1.01}, {0.625, 0.62, 0.63}, {-0.125, -0.12, -0.13}};
    // ArredondaValor sends an exact half to the even digit, 0.125 to 0.12 and 0.375 to 0.38, while
    // ValorEmCentavos sends it away from zero, also for negatives. 1.005 is stored slightly below
    // its decimal value, yet ValorEmCentavos gives 1.01 where ArredondaValor gives 1.00.
    // Exchanging the two in a caller would therefore move some amounts by a cent.
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(ArredondaValor(2, c.valor), c.arredonda) << c.valor;
        EXPECT_DOUBLE_EQ(ValorEmCentavos(c.valor), c.formatado) << c.valor;
    }
    // The first argument is the number of decimals; with none, 2.5 goes to the even 2 and not to
    // 3.
    EXPECT_DOUBLE_EQ(ArredondaValor(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(ArredondaValor(3, 1.0005), 1.0);
}

}  // namespace
}  // namespace payables::testing
