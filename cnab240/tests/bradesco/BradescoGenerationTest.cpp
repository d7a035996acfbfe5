// The Bradesco CNAB 240 generation on the embedded database, through the
// host's own queries: a whole file of every segment kind, a failure in the
// second batch, and the item checks.
#include <algorithm>
#include <functional>
#include <map>

#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "cnab240/tests/Cnab240TestRows.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/base/NumberFormat.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

using V = std::vector<std::string>;

// A detail as its segment and sequence ("A00001", "J5200004").
std::string forma(const std::string& r) {
    // Offsets count from 0, so 13 is position 14, the segment letter, and 8 starts the five-digit
    // sequence at positions 9-13. J-52 shares the letter J and is recognised by the "52" at
    // positions 18-19.
    const std::string seg = r.substr(13, 1) == "J" && r.substr(17, 2) == "52" ? "J52" : r.substr(13, 1);
    return seg + r.substr(8, 5);
}

// The values in these maps are SQL expressions, quotes included, so a case can also pass NULL or a
// bare number such as 0.
const std::map<std::string, std::string> kConta = {{"CODIGO_AGENCIA_FORNECEDOR", "'0001'"},
                                                   {"DIGITO_AGENCIA_FORNECEDOR", "'1'"},
                                                   {"CONTA_CORRENTE", "'123456'"},
                                                   {"DIGITO_CONTA_CORRENTE", "'7'"}};

std::map<std::string, std::string> com(std::map<std::string, std::string> a,
                                       const std::map<std::string, std::string>& b) {
    // The second map wins on a shared column. The first is taken by value, so the constant a case
    // starts from is not changed for the next one.
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// Gives the item either a key or a QR code, not both; a case that needs the two adds CHAVE_PIX
// through com.
std::map<std::string, std::string> pix(const std::string& qr = "") {
    std::map<std::string, std::string> m = {{"TIPO_CHAVE_PIX", "'01'"},
                                            {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"},
                                            {"TIPO_PESSOA_FAVORECIDO", "'J'"},
                                            {"CODIGO_ISPB", "'60746948'"},
                                            {"TIPO_CONTA", "'1'"},
                                            {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Pix'"}};
    if (qr.empty())
        m["CHAVE_PIX"] = "'+5511999990000'";
    else
        m["PIX_QRCODE"] = "'" + qr + "'";
    return m;
}

// A boleto of a bank other than 237, with a free field of 25 digits. kBoleto237 adds the carteira,
// own number, agency and account, which the checks examine for the paying bank's own boletos.
const std::map<std::string, std::string> kBoleto = {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                                                    {"CAMPO_LIVRE", "'1234567890123456789012345'"},
                                                    {"DIGITO_CODIGO_BARRA", "'8'"},
                                                    {"CODIGO_INDICE", "'9'"},
                                                    {"FATOR_VENCIMENTO", "'1000'"},
                                                    {"VALOR_DOCUMENTO", "0"},
                                                    {"RAZAO_SOCIAL_FAVORECIDO", "'Cedente Ltda'"}};

// clang-format off
const std::map<std::string, std::string> kBoleto237 = {
    {"CODIGO_BANCO_FORNECEDOR", "'237'"}, {"CARTEIRA", "'09'"},     {"NOSSO_NUMERO", "'12345'"},
    {"DIGITO_CODIGO_BARRA", "'1'"},       {"CODIGO_INDICE", "'9'"}, {"FATOR_VENCIMENTO", "'1000'"},
    {"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}, {"DIGITO_AGENCIA_FORNECEDOR", "'5'"},
    {"CONTA_CORRENTE", "'99887'"},        {"DIGITO_CONTA_CORRENTE", "'6'"},
    {"CAMPO_LIVRE", "'1234567890123456789012345'"}};
// clang-format on

class BradescoGeneration : public Cnab240Fixture {
protected:
    // The base set-up has to run first, because the update needs payment 200 to exist already.
    void SetUp() override {
        Cnab240Fixture::SetUp();
        banco(237);
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1 WHERE SEQUENCIAL_PAGAMENTO = 200");
    }

    // Both screens are local to the call, so their counters are copied to the fixture before they
    // go. When the generation throws, the copies are skipped and the members keep their earlier
    // values.
    void geraBradesco() {
        EnvioDeTeste envio(200, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        GeraPagamentoEletronicoBradescoCNAB240(envio, senha);
        gravados_ = senha.QtdeRegistrosGravados();
        controle_ = senha.QtdeRegistrosControle();
        soma_ = senha.SomaValoresRemessa();
        total_ = senha.ValorTotalRemessa();
    }
    // The item checks compare the whole list, so an extra message fails a case just as a missing
    // one does.
    V log() {
        V out;
        for (const auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row.at(0).toString());
        return out;
    }
    // The file sequence of account 20: "3" before a generation, "4" after one that succeeds, and
    // still "3" after a failure.
    std::string sequencia() {
        return scalar(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = 20")
            .toString();
    }
    // Items and gross total of a modality, from the data.
    std::pair<long long, double> doLote(const std::string& modalidade) {
        // Works out the expected batch from the tables, independently of the writer. Titles and
        // transfers of one modality share a batch, hence the union; UNION ALL keeps two items of
        // equal amount, which UNION would merge into one. For "01" the test data gives 2 items and
        // 100 + 49.5 = 149.5. NVL turns the sum of no rows into 0.
        const auto rs = conn_->run(
            "SELECT COUNT(*), NVL(SUM(V), 0) FROM (SELECT I.VALOR_BRUTO V FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I "
            "JOIN TORVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE "
            "WHERE I.SEQUENCIAL_PAGAMENTO = 200 AND M.MODALIDADE_PAGAMENTO = '" +
                modalidade +
                "' "
                "UNION ALL SELECT X.VALOR FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X "
                "WHERE X.SEQUENCIAL_PAGAMENTO = 200 AND X.MODALIDADE_PAGAMENTO = '" +
                modalidade + "')",
            {});
        return {rs.rows.at(0).at(0).asInt(), rs.rows.at(0).at(1).asDouble()};
    }

    double soma_ = 0, total_ = 0;
    // Collects the reports opened during a generation. It keeps them from case to case, so a test
    // compares its size before and after.
    platform::report::TRecordingReportService reports_;
};

// The six-digit form of the trailer counts: 10 becomes "000010".
std::string seis(long long n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06lld", n);
    return buf;
}

// Nine items in seven modalities, chosen so that each kind of segment appears. The accented names
// matter too, because the width check counts bytes.
TEST_F(BradescoGeneration, WholeFileOfEverySegmentKindPassesAndIsMarkedSent) {
    credito(1, "01", "100");
    // Comes from the transfer table but has modality "01", so it has to join the title above in
    // one batch.
    transferencia(951, "01", "01", "49.5");
    titulo(2, "41", "01", "200",
           com(kConta, {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                        {"TIPO_CONTA", "'12'"},
                        {"RAZAO_SOCIAL_FAVORECIDO", "'José da Silva'"},
                        {"TIPO_PESSOA_FAVORECIDO", "'F'"},
                        {"CNPJ_FAVORECIDO", "'529.982.247-25'"}}));
    titulo(3, "31", "01", "150", kBoleto);
    // The FGTS seal data make this bill write a W record after its O.
    titulo(4, "11", "01", "80",
           {{"CODIGO_BARRA_BOLETO", "'85800000000800003281234567890123456789012345'"},
            {"PAGAMENTO_FGTS", "1"},
            {"NUMERO_LACRE_CONECT_SOCIAL", "'12345'"},
            {"DIGITO_LACRE_CONECT_SOCIAL", "'6'"}});
    titulo(5, "16", "01", "30", {{"CODIGO_RECEITA_TRIBUTO", "'0220'"}, {"NOME_CONTRIBUINTE", "'Indústria'"}});
    titulo(6, "45", "01", "75", pix());
    titulo(7, "45", "01", "25", pix());
    titulo(8, "47", "01", "60", pix("00020126BR.GOV.BCB.PIX"));
    // Sets the expected success dialog, so it has to come before the generation that shows it.
    esperaSucesso();
    geraBradesco();

    const auto r = registros();
    // 23 details (4 + 2 + 2 + 2 + 1 + 8 + 4), a header and a trailer for each of 7 batches, and
    // the file's own header and trailer.
    ASSERT_EQ(r.size(), 39u);
    for (const auto& l : r) EXPECT_EQ(l.size(), 240u) << l;
    EXPECT_EQ(r.front().substr(0, 8), "23700000");
    EXPECT_EQ(r.front().substr(171, 20), texto("PIX", 20));
    EXPECT_EQ(r.back().substr(0, 8), "23799999");

    // Each batch: its records by modality, its trailer's count and total
    // against the data; the records per item of each modality.
    const std::map<std::string, V> formas = {
        {"01", {"A00001", "B00002", "A00003", "B00004"}},
        {"41", {"A00001", "B00002"}},
        {"31", {"J00001", "J5200002"}},
        {"11", {"O00001", "W00002"}},
        {"16", {"N00001"}},
        {"45", {"A00001", "B00002", "J00003", "J5200004", "A00005", "B00006", "J00007", "J5200008"}},
        {"47", {"A00001", "B00002", "J00003", "J5200004"}},
    };
    // Records written per item: a PIX payment takes four (A, B, J and J-52), a DARF one.
    const std::map<std::string, int> porItem = {{"01", 2}, {"41", 2}, {"31", 2}, {"11", 2},
                                                {"16", 1}, {"45", 4}, {"47", 4}};
    std::size_t lotes = 0;
    // At the top of the loop i stands on a batch header. The body moves it to that batch's
    // trailer, and the increment then reaches the next header; the bound leaves out the file
    // trailer.
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        // An ASSERT, since after a misplaced header the remaining comparisons would read the wrong
        // records.
        ASSERT_EQ(r[i].substr(7, 1), "1") << i;
        ++lotes;
        const std::string numero = r[i].substr(3, 4);
        const std::string m = r[i].substr(11, 2);
        SCOPED_TRACE(m);
        V got;
        std::size_t j = i + 1;
        // Position 8 is the record type and 3 marks a detail, so j stops on the first record that
        // is not one, which should be the batch trailer.
        for (; r[j].substr(7, 1) == "3"; ++j) {
            EXPECT_EQ(r[j].substr(0, 7), "237" + numero);
            got.push_back(forma(r[j]));
        }
        // The sequence restarts at 00001 in each batch. A modality missing from the table makes
        // at() throw, which fails the test too.
        EXPECT_EQ(got, formas.at(m));
        ASSERT_EQ(r[j].substr(0, 8), "237" + numero + "5");
        const auto [itens, total] = doLote(m);
        // The count includes the batch's header and trailer. For "45" that is 2 items of 4 records
        // plus 2, so "000010".
        EXPECT_EQ(r[j].substr(17, 6), seis(itens * porItem.at(m) + 2));
        // The same count taken from the file itself, so an error in the expected records per item
        // cannot hide one in the trailer.
        EXPECT_EQ(r[j].substr(17, 6), seis(static_cast<long long>(j - i + 1)));
        char buf[32];
        // The total as 18 digits of cents: 149.5 becomes 14950 and is written
        // "000000000000014950".
        std::snprintf(buf, sizeof buf, "%018lld", static_cast<long long>(platform::toCents(total)));
        EXPECT_EQ(r[j].substr(23, 18), buf);
        i = j;
    }
    EXPECT_EQ(lotes, 7u);
    EXPECT_EQ(r.back().substr(17, 6), seis(static_cast<long long>(lotes)));
    EXPECT_EQ(r.back().substr(23, 6), seis(static_cast<long long>(r.size())));
    EXPECT_EQ(gravados_, 39);
    // The file header, 7 batch headers, 7 batch trailers and the file trailer: 16 control records,
    // with the details left out.
    EXPECT_EQ(controle_, 1 + 7 + 7 + 1);

    // A PIX item's segments A and J carry the same own number.
    // The host gives the PIX information: registration digits, ISPB, account type.
    std::size_t pixes = 0;
    // Writing i + 2 < size avoids an unsigned subtraction. An A followed two records later by a J
    // marks a PIX item, as B stands between them; a credit or TED has no J.
    for (std::size_t i = 0; i + 2 < r.size(); ++i) {
        if (r[i].substr(7, 1) == "3" && r[i].substr(13, 1) == "A" && r[i + 2].substr(13, 1) == "J") {
            ++pixes;
            EXPECT_EQ(r[i].substr(73, 20), r[i + 2].substr(182, 20));
            EXPECT_EQ(r[i].substr(17, 3), "009");
            EXPECT_EQ(r[i].substr(177, 40), texto("11222333000181"
                                                  "60746948"
                                                  "1",
                                                  40));
        }
    }
    // Two items of modality "45" and one of "47".
    EXPECT_EQ(pixes, 3u);
    EXPECT_NE(
        std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.substr(73, 20) == texto("D1006", 20); }),
        r.end());

    // The totals the validation compares: each item's gross value once.
    EXPECT_DOUBLE_EQ(soma_, 769.5);
    // 100 + 49.5 + 200 + 150 + 80 + 30 + 75 + 25 + 60. A PIX payment has both an A and a J record,
    // but its amount must enter the sum once.
    EXPECT_DOUBLE_EQ(total_, 769.5);
    EXPECT_EQ(situacao(), "E");
    EXPECT_EQ(sequencia(), "4");
    EXPECT_FALSE(
        scalar("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 200").isNull());
}

// The first batch is valid and written before the second one raises, so the test shows that a
// half-finished generation leaves nothing behind. The batch query is replaced because the item
// checks would refuse modality "05" before the writer reached it.
TEST_F(BradescoGeneration, AnExceptionInTheSecondBatchLeavesNoFileAndThePaymentUntouched) {
    credito(1, "01", "10");
    // A second batch with no version in this layout: its header raises.
    sqlLote_ =
        "SELECT * FROM (SELECT 1 NUMERO_LOTE, 2 QTDE_LOTES, '01' MODALIDADE_PAGAMENTO, '01' FINALIDADE_DOC "
        "FROM DUAL UNION ALL SELECT 2, 2, '05', '01' FROM DUAL) WHERE :SEQUENCIAL_PAGAMENTO = 200 ORDER BY 1";
    // A try block instead of EXPECT_THROW, so that the message can be compared as well;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        geraBradesco();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Modalidade de pagamento 05 não é atendida por este leiaute de remessa!");
    }
    // No "gerado !" was shown: the fixture's dialog script expects none.
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(sequencia(), "3");
    EXPECT_TRUE(
        scalar("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 200").isNull());
}

// An error on opening the query must not pass for a payment with no batches. The type of the
// exception is left open, and what counts is that no file appears and the payment keeps its
// status.
TEST_F(BradescoGeneration, AFailedOpenOfTheBatchQueryIsAFailure) {
    credito(1, "01", "10");
    sqlLote_ = "SELECT NUMERO_LOTE FROM TORVO_FIN.TABELA_QUE_NAO_EXISTE";
    EXPECT_ANY_THROW(geraBradesco());
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
}

// Each case prepares faulty items or a leftover log row and lists the complete log expected.
// Whatever the cause, the outcome has to be the same: one report, a cancel dialog, EAbort, no
// file, and an unchanged payment.
TEST_F(BradescoGeneration, ItemChecksLogEachInconsistencyAndCancel) {
    const std::string agenciaConta =
        "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    const std::string barras = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
    // Takes the column out of the map instead of setting it to NULL, working on its own copy.
    auto semConta = [](std::map<std::string, std::string> m) {
        m.erase("DIGITO_CONTA_CORRENTE");
        return m;
    };
    // The preparation is a function because the rows may go in only after the loop has emptied the
    // tables.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        V mensagens;
    };
    const std::vector<Caso> casos = {
        {"1 settled title",
         [&] {
             credito(1, "01", "10");
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
         },
         {"Título já está liquidado!"}},
        {"2 no modality", [&] { titulo(1, "", "01", "10"); }, {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"3 TED without the supplier's bank",
         [&] { titulo(1, "41", "01", "10", kConta); },
         {"Código banco fornecedor incorreto!"}},
        {"4 boleto of 237 without the account digit",
         [&] { titulo(1, "31", "01", "10", semConta(kBoleto237)); },
         {agenciaConta}},
        {"5 modality 02 without the agency digit",
         [&] {
             // No account data are given either, yet one message about the agency is expected, so
             // modality "02" is not held to the account check.
             titulo(1, "02", "01", "10", {{"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}});
         },
         {"Verifique a Agencia e dígito da Agência!"}},
        {"6 credit without the account digit",
         [&] {
             titulo(1, "01", "01", "10", semConta(com(kConta, {{"CODIGO_BANCO_FORNECEDOR", "'237'"}})));
         },
         {agenciaConta}},
        {"7 TED without the account digit",
         [&] {
             titulo(1, "44", "01", "10", semConta(com(kConta, {{"CODIGO_BANCO_FORNECEDOR", "'341'"}})));
         },
         {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {"8 boleto of 237 without its carteira",
         [&] {
             titulo(1, "31", "01", "10", com(kBoleto237, {{"CARTEIRA", "NULL"}}));
         },
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"9 boleto of 237 without its own number",
         [&] {
             // A missing own number breaks two rules, the required field and the barcode, and both
             // messages are logged.
             titulo(1, "31", "01", "10", com(kBoleto237, {{"NOSSO_NUMERO", "NULL"}}));
         },
         {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", barras}},
        {"10 title number that reads as no number",
         [&] {
             credito(1, "01", "10");
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET TIPO_DOCUMENTO = '01', NUMERO_TITULO = 'AB123'");
         },
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {"11 own number of four characters",
         [&] {
             // One character short of what is accepted; ItemsThatPassTheChecks has the
             // five-character counterpart.
             titulo(1, "31", "01", "10", com(kBoleto237, {{"NOSSO_NUMERO", "'1234'"}}));
         },
         {barras}},
        {"11 free field too short at another bank",
         [&] {
             // For another bank's boleto the fault lies in the free field, cut here from 25 digits
             // to 4.
             titulo(1, "31", "01", "10", com(kBoleto, {{"CAMPO_LIVRE", "'1234'"}}));
         },
         {barras}},
        {"11 without the due factor",
         [&] {
             titulo(1, "31", "01", "10", com(kBoleto, {{"FATOR_VENCIMENTO", "NULL"}}));
         },
         {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"modality without records here, 05 included",
         [&] {
             // Two faulty titles in one payment: the checks go on after the first and log a
             // message for each.
             titulo(1, "05", "01", "10", com(kConta, {{"CODIGO_BANCO_FORNECEDOR", "'237'"}}));
             titulo(2, "13", "01", "10");
         },
         {"Modalidade de pagamento 05 não é atendida por este leiaute de remessa!",
          "Modalidade de pagamento 13 não é atendida por este leiaute de remessa!"}},
        {"no service type", [&] { titulo(1, "16", "", "10"); }, {"Tipo de Serviço \"\" inválido ou não preenchido!"}},
        {"DARF Simples without gross revenue",
         [&] { titulo(1, "18", "01", "10"); },
         {"Receita bruta acumulada não informada para DARF Simples!"}},
        {"QR code over 30 characters",
         [&] { titulo(1, "47", "01", "10", pix(std::string(31, 'Q'))); },
         {"O QR Code PIX tem 31 caracteres; o leiaute Bradesco aceita 30!"}},
        {"QR payment to a random PIX key of 36 characters",
         [&] {
             // The QR text is short enough, so the refusal comes from the key alone, which is held
             // to the same 30 characters.
             titulo(1, "47", "01", "10",
                    com(pix("QRTEXTO"), {{"CHAVE_PIX", "'123e4567-e89b-12d3-a456-426614174000'"}}));
         },
         {"A chave PIX do pagamento por QR Code tem 36 caracteres; o leiaute Bradesco aceita 30!"}},
        {"negative amount a segment writes",
         [&] {
             // The boleto is otherwise valid. The fine is set afterwards on the title itself, so
             // the negative amount is the one thing wrong.
             titulo(1, "31", "01", "10", kBoleto);
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = -2");
         },
         {remittance::kValorNegativo}},
        {"a row left in the log by an earlier generation",
         [&] {
             // The item itself is fine. The old row is enough to cancel and is still there
             // afterwards, so the generation does not empty the log before reading it.
             credito(1, "01", "10");
             sql("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
                 "VALUES (9, 9, 'de antes')");
         },
         {"de antes"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // Items go before the modalities they refer to, and modalities before titles, so no row is
        // left pointing to a deleted one.
        sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        sql("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
        k.prepara();
        // Taken before the generation, as reports from the earlier cases are still in the list.
        const std::size_t relatorios = reports_.Reports.size();
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(geraBradesco(), platform::ui::EAbort);
        EXPECT_EQ(log(), k.mensagens);
        EXPECT_EQ(reports_.Reports.size(), relatorios + 1);
        EXPECT_EQ(remittance::ErroRemessa, 1);
        EXPECT_TRUE(arquivos().empty());
        EXPECT_EQ(situacao(), "A");
        // A cancelled generation uses up no number, which also lets the next case start from the
        // same state.
        EXPECT_EQ(sequencia(), "3");
    }
}

// Items the checks let through: each is written and the payment marked sent.
TEST_F(BradescoGeneration, ItemsThatPassTheChecks) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    // Values right at the limits that the refused cases overstep: five characters against four, 30
    // against 31.
    const std::vector<Caso> casos = {
        {"own number of five characters at 237", [&] { titulo(1, "31", "01", "10", kBoleto237); }},
        {"title number 12-34/5 reads as 12345",
         [&] {
             credito(1, "01", "10");
             // The hyphen and the slash are dropped when the number is read. Type "03" is the
             // other document type under this rule; the refused case uses "01".
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET TIPO_DOCUMENTO = '03', NUMERO_TITULO = '12-34/5'");
         }},
        {"QR code of 30 characters", [&] { titulo(1, "47", "01", "10", pix(std::string(30, 'Q'))); }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // A success marks the payment sent and moves the sequence on, so emptying the item tables
        // would not be enough and the fixture is rebuilt. Calling TearDown first keeps the calls
        // paired, as the framework has run SetUp before the test and runs TearDown after it.
        TearDown();
        SetUp();
        k.prepara();
        esperaSucesso();
        geraBradesco();
        EXPECT_TRUE(log().empty());
        for (const auto& l : registros()) EXPECT_EQ(l.size(), 240u);
        EXPECT_EQ(situacao(), "E");
    }
}

}  // namespace
}  // namespace cnab240::testing
