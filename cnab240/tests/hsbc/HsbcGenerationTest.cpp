// Whole HSBC generations on the embedded database: one sequence number per
// item, the file header before any batch, the item checks, a file with every
// kind of segment, and a failure in the second batch.
#include "cnab240/GeraPagamentoEletronicoHSBC.h"
#include "cnab240/tests/BancoFixture.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

using V = std::vector<std::string>;
using Colunas = std::map<std::string, std::string>;

// Generates whole files for bank 399 and checks them by record order, fixed character positions
// and batch totals, along with the state left in the database. SetUp hands the writer to the base
// fixture, and item inserts a complete title that a test spoils or extends through its column map.
// A test then calls gera and reads back the records, or the log when the item checks cancel. Tests
// that loop over cases call limpa before each one, so that rows and files do not carry over.
class HsbcGeneration : public BancoGeneration {
protected:
    void SetUp() override {
        BancoGeneration::SetUp();
        prepara(399, GeraPagamentoEletronicoHSBC, ".REM", " gerado !");
    }
    // A title whose payment kind belongs to the HSBC account (bank 399), paid
    // to an account of bank 237.
    void item(int seq, const std::string& modalidade, const std::string& finalidade, const std::string& valor,
              Colunas colunas = {}) {
        // emplace inserts only where the key is absent, so a column passed by the caller wins over
        // these defaults: a supplier bank of '341' stays, and so does a digit of NULL. The map is
        // taken by value, which leaves the caller's copy untouched.
        colunas.emplace("CODIGO_BANCO", "399");
        colunas.emplace("CODIGO_BANCO_FORNECEDOR", "'237'");
        colunas.emplace("CODIGO_AGENCIA_FORNECEDOR", "'1234'");
        colunas.emplace("CONTA_CORRENTE", "'99887'");
        colunas.emplace("DIGITO_CONTA_CORRENTE", "'6'");
        colunas.emplace("TIPO_PESSOA_FAVORECIDO", "'J'");
        colunas.emplace("CNPJ_FAVORECIDO", "'11.222.333/0001-81'");
        titulo(seq, modalidade, finalidade, valor, colunas);
    }
};

// Each case names the expected record sequence and then checks positions inside the records. A
// segment is written as its letter plus its five-digit sequence number, so A00001 followed by
// B00001 means that both segments belong to the same item.
TEST_F(HsbcGeneration, OneSequencePerItemAndTheFileHeaderFirst) {
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        V formas;
        std::function<void(const V&)> confere;
        // Says whether the finished file passes validation, which decides the expected dialog and
        // the payment's final state.
        bool valido;
    };
    const std::vector<Case> cases = {
        {"two credits",
         [this] {
             item(1, "01", "20", "100.00");
             item(2, "01", "20", "1234.56");
         },
         {"0", "1", "A00001", "B00001", "A00002", "B00002", "5", "9"},
         [](const V& r) {
             // The batch count includes its own header and trailer: 1 + 4 segments + 1 = 6. The
             // total on the next line is in cents without a separator, 100.00 + 1234.56 = 1334.56.
             EXPECT_EQ(r[6].substr(17, 6), "000006");
             EXPECT_EQ(r[6].substr(26, 15), "000000000133456");
             EXPECT_EQ(r[4].substr(121, 13), "0000000123456");
             EXPECT_EQ(r[2].substr(73, 20), "1001                ") << "the item key alone";
             // Six digits of batches, then six of records in the whole file: one batch, eight
             // records.
             EXPECT_EQ(r[7].substr(17, 12), "000001000008");
         },
         true},
        {"a social-security payment: A, B and D under one number",
         [this] {
             item(1, "34", "20", "80.00", {{"CODIGO_PARAMETRO_PAG_INSS", "'2100'"}});
         },
         {"0", "1", "A00001", "B00001", "D00001", "5", "9"},
         [](const V& r) {
             // Segment D counts as a record of its own although it shares the item's number:
             // header, A, B, D and trailer make 5.
             EXPECT_EQ(r[5].substr(17, 6), "000005");
             EXPECT_EQ(r[4].substr(57, 6), "122026") << "the due date, day first";
         },
         true},
        {"a transfer to an account of the same holder",
         [this] { item(1, "07", "20", "80.00"); },
         {"0", "1", "A00001", "B00001", "5", "9"},
         [](const V& r) { EXPECT_EQ(r[2].substr(23, 19), "00000 1111111111111"); },
         true},
        {"a boleto batch: service type 01 and the boleto trailer",
         [this] {
             item(1, "31", "20", "80.00",
                  {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                   {"DIGITO_CODIGO_BARRA", "'4'"},
                   {"FATOR_VENCIMENTO", "'9999'"},
                   {"VALOR_DOCUMENTO", "80"},
                   {"CAMPO_LIVRE", "'1090001234567890123456789'"}});
         },
         {"0", "1", "J00001", "5", "9"},
         [](const V& r) {
             // Service type first, then modality. The item was inserted with service type 20, but
             // a boleto batch goes out as 01.
             EXPECT_EQ(r[1].substr(9, 4), "0131");
             EXPECT_EQ(r[3].substr(41, 16), " " + std::string(15, '0'));
             EXPECT_EQ(r[2].substr(91, 8), "17122026");
         },
         true},
        // The validation then finds no batch header where it looks for one.
        {"a payment without batches: file header and trailer",
         [this] {
             item(1, "01", "20", "10.00");
             // Replaces the batch query by one that keeps the column names and the bind but
             // returns no row, since the payment's key is not 0. The item therefore exists and no
             // batch is opened for it. This is the last case, so no later one sees the changed
             // query.
             sqlLote_ =
                 "SELECT 1 NUMERO_LOTE, 1 QTDE_LOTES, '01' MODALIDADE_PAGAMENTO, '20' FINALIDADE_DOC "
                 "FROM DUAL WHERE :SEQUENCIAL_PAGAMENTO = 0";
         },
         {"0", "9"},
         [](const V& r) { EXPECT_EQ(r[1].substr(17, 12), "000000000002"); },
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        // The reset comes before the case's own preparation, which would otherwise be wiped out
        // with the old rows.
        limpa();
        k.prepara();
        if (k.valido)
            esperaSucesso();
        else
            dialogs_->Expect(DialogKind::Information, "Problemas com o Header do Lote");
        gera();
        const V recs = registros();
        EXPECT_EQ(formas(recs), k.formas);
        for (const auto& r : recs) EXPECT_EQ(r.size(), 240u) << r;
        // The position checks index the records directly, so they run only if the expected number
        // is there; a wrong count has already been reported by the comparison of the forms.
        if (recs.size() == k.formas.size()) k.confere(recs);
        // A file that fails validation raises no exception here, but the payment must not be
        // marked as sent.
        EXPECT_EQ(situacao(), k.valido ? "E" : "A");
        // Checked inside the loop so that an unmet dialog is reported under its own case, and
        // asserted so that it cannot disturb the next.
        ASSERT_TRUE(dialogs_->Verify().empty()) << dialogs_->Verify();
    }
}

// The host shapes HSBC's accounts: a digit of two characters lends its first
// to the account number.
TEST_F(HsbcGeneration, AccountsOfTwoCharacterDigitsAsTheHostShapesThem) {
    // With the digit 0X, the 0 moves to the end of the account 778899, giving 7788990, and X
    // remains as the digit. The file header and the batch header must both show this.
    sql("UPDATE TORVO_FIN.CONTA_CORRENTE SET DIGITO_CONTA = '0X' WHERE SEQUENCIAL_CONTA_CORRENTE = 20");
    item(1, "01", "20", "10.00", {{"DIGITO_CONTA_CORRENTE", "'12'"}});
    esperaSucesso();
    gera();
    const V recs = registros();
    // Guards the indexing below: two file records, two batch records and the segments A and B of
    // one item.
    ASSERT_EQ(recs.size(), 6u);
    EXPECT_EQ(recs[0].substr(58, 13), "000007788990X");
    EXPECT_EQ(recs[1].substr(58, 13), "000007788990X");
    // The supplier's account 99887 with digit 12 becomes 998871 and 2: twelve digits padded with
    // zeros, then the single digit.
    EXPECT_EQ(recs[2].substr(29, 13), "0000009988712");
}

// Every case has to cancel the generation, so each one holds at least one fault. The log is
// compared whole and in order, which also shows which checks stay silent.
TEST_F(HsbcGeneration, ItemChecksLogEachInconsistency) {
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        V mensagens;
    };
    const std::string conta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    const std::vector<Case> cases = {
        {"settled title",
         [this] {
             item(1, "01", "20", "10.00");
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
         },
         {"Título já está liquidado!"}},
        {"supplier's CNPJ",
         [this] {
             item(1, "01", "20", "10.00");
             // The valid check digits are 81, so 80 is wrong by one. The item's own
             // CNPJ_FAVORECIDO stays valid, which shows that the number checked is the one in the
             // supplier's register.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CNPJ 11.222.333/0001-80 está inválido!"}},
        {"supplier's CPF",
         [this] {
             item(1, "01", "20", "10.00");
             // The person type F makes the number be checked as a CPF, whose right check digits
             // would be 25.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'F', CGC = '529.982.247-24' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CPF 529.982.247-24 está inválido!"}},
        {"without modality",
         [this] { item(1, " ", "20", "10.00"); },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"without the supplier's bank",
         [this] {
             // A blank counts as missing, as it does for the agency and the account in the cases
             // below.
             item(1, "05", "20", "10.00", {{"CODIGO_BANCO_FORNECEDOR", "' '"}});
         },
         {"Código banco fornecedor incorreto!"}},
        {"an HSBC account without its digit",
         [this] {
             item(1, "01", "20", "10.00", {{"CODIGO_BANCO_FORNECEDOR", "'399'"}, {"DIGITO_CONTA_CORRENTE", "NULL"}});
         },
         {conta}},
        {"a cheque without agency",
         [this] {
             // Two checks report the same gap, the one for this modality first and then the one
             // for values that must not be missing, which names the title.
             item(1, "02", "20", "10.00", {{"CODIGO_AGENCIA_FORNECEDOR", "' '"}});
         },
         {"Verifique a Agencia e dígito da Agência!", "Título NF-1: agência do favorecido não informado(a)."}},
        {"a DOC without account",
         [this] {
             item(1, "03", "20", "10.00", {{"CONTA_CORRENTE", "' '"}});
         },
         {conta, "Título NF-1: conta do favorecido não informado(a)."}},
        {"an HSBC boleto without wallet",
         [this] {
             item(1, "30", "20", "10.00", {{"CODIGO_BANCO_FORNECEDOR", "'399'"}});
         },
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!",
          "Título NF-1: campo livre do código de barras não informado(a)."}},
        {"a DOC to HSBC without own number",
         [this] {
             item(1, "03", "20", "10.00", {{"CODIGO_BANCO_FORNECEDOR", "'399'"}});
         },
         {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"a DOC to HSBC of service type 50 needs none",
         [this] {
             // Service type 50 waives the own number that the previous case demands. The account
             // digit is removed so that there is still a fault to cancel on, and its message must
             // be the only one.
             item(1, "03", "50", "10.00", {{"CODIGO_BANCO_FORNECEDOR", "'399'"}, {"DIGITO_CONTA_CORRENTE", "NULL"}});
         },
         {conta}},
        {"without service type",
         [this] { transferencia(77, "01", "", "10.00"); },
         {"Tipo de Serviço \"\" inválido ou não preenchido!"}},
        {"a negative amount",
         [this] {
             item(1, "01", "20", "10.00");
             // Expenses are taken off the amount: 10.00 - 13.50 = -3.50.
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = 13.50");
         },
         {remittance::kValorNegativo}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        limpa();
        k.prepara();
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(gera(), platform::ui::EAbort);
        EXPECT_EQ(log(), k.mensagens);
        EXPECT_TRUE(arquivos().empty());
        EXPECT_EQ(situacao(), "A");
        ASSERT_TRUE(dialogs_->Verify().empty()) << dialogs_->Verify();
    }
}

// Nine items fall into seven batches by modality and service type. The test walks the file batch
// by batch and compares each trailer with totals worked out by hand from the inserted rows.
TEST_F(HsbcGeneration, AFileWithEverySegmentPassesAndItsTrailersMatchTheData) {
    item(1, "01", "20", "100.00");
    item(2, "01", "20", "20.00");
    item(3, "03", "50", "30.00");
    item(4, "05", "20", "40.00");
    item(5, "07", "20", "50.00");
    item(6, "34", "20", "60.00", {{"CODIGO_PARAMETRO_PAG_INSS", "'2100'"}});
    item(7, "31", "20", "70.00",
         {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
          {"DIGITO_CODIGO_BARRA", "'4'"},
          {"FATOR_VENCIMENTO", "'9999'"},
          {"VALOR_DOCUMENTO", "70"},
          {"CAMPO_LIVRE", "'1090001234567890123456789'"}});
    // A boleto paid two days late: the fine is taken from its amount.
    item(8, "31", "20", "80.00",
         {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
          {"DIGITO_CODIGO_BARRA", "'4'"},
          {"FATOR_VENCIMENTO", "'9999'"},
          {"VALOR_DOCUMENTO", "80"},
          {"CAMPO_LIVRE", "'1090001234567890123456789'"}});
    // The fine is deducted once, not per day late: 80.00 - 1.60 = 78.40, and with the 70.00 of the
    // other boleto the batch comes to 148.40.
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE('15/12/2026','DD/MM/YYYY'), MULTA = 1.60 "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 8");
    transferencia(77, "01", "50", "14.00");
    esperaSucesso();
    gera();

    const V recs = registros();
    // A credit has two detail records, A and B, the social-security payment three and a boleto
    // one. Both boletos are keyed under service type 01, not the 20 they were inserted with.
    const std::map<std::string, std::pair<int, std::string>> porLote = {
        // modality+service: detail records, total in 15 digits
        {"0120", {4, "000000000012000"}}, {"0150", {2, "000000000001400"}}, {"0350", {2, "000000000003000"}},
        {"0520", {2, "000000000004000"}}, {"0720", {2, "000000000005000"}}, {"3420", {3, "000000000006000"}},
        {"3101", {2, "000000000014840"}},
    };
    ASSERT_GE(recs.size(), 2u);
    EXPECT_EQ(recs[0][7], '0');
    // Starts behind the file header; on each turn i stands on a batch header.
    std::size_t lotes = 0, i = 1;
    while (i < recs.size() && recs[i][7] == '1') {
        const std::string chave = recs[i].substr(11, 2) + recs[i].substr(9, 2);
        SCOPED_TRACE(chave);
        // Asserted because at() on an unknown key would throw instead of reporting the batch.
        ASSERT_TRUE(porLote.count(chave));
        const auto& [detalhes, total] = porLote.at(chave);
        // The trailer follows the details directly: a header at 1 with 4 details has it at 6, and
        // the next batch starts at 7.
        const std::string& trailer = recs[i + static_cast<std::size_t>(detalhes) + 1];
        ASSERT_EQ(trailer[7], '5');
        EXPECT_EQ(trailer.substr(17, 6), remittance::CompletaZeros(std::to_string(detalhes + 2), 6));
        EXPECT_EQ(trailer.substr(26, 15), total);
        i += static_cast<std::size_t>(detalhes) + 2;
        ++lotes;
    }
    EXPECT_EQ(lotes, porLote.size());
    // After the last batch only the file trailer may remain.
    ASSERT_EQ(i, recs.size() - 1);
    // Seven batches with 17 details and 14 headers and trailers, plus the two file records, make
    // 33 records: 000007000033.
    EXPECT_EQ(recs.back().substr(17, 12), remittance::CompletaZeros(std::to_string(lotes), 6) +
                                              remittance::CompletaZeros(std::to_string(recs.size()), 6));
    EXPECT_EQ(situacao(), "E");
    // A successful generation moves the file sequence on to 4; the failing test below finds it
    // still at 3.
    EXPECT_EQ(sequencia(), "4");
    // The sum of the nine inserted amounts, with the late boleto at its full 80.00 and not the
    // reduced 78.40.
    EXPECT_DOUBLE_EQ(soma_, 464.0);
    EXPECT_DOUBLE_EQ(total_, 464.0);
    // Control records and details must add up to the records written, so none is counted twice or
    // left out.
    EXPECT_EQ(controle_ + remittance::QtdeDetalhesRemessa, gravados_);
}

TEST_F(HsbcGeneration, AFailureInTheSecondBatchLeavesNoFileAndReachesTheCaller) {
    item(1, "01", "20", "100.00");
    item(2, "03", "20", "80.00", {{"NOSSO_NUMERO", "'1'"}});
    // Caught by hand instead of with EXPECT_THROW because the message matters too.
    try {
        gera("03");
        // Reached only if gera returns normally; it records the failure without throwing, so the
        // catch block is not entered.
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("sem data"), std::string::npos) << e.what();
    }
    // An empty log shows that the item checks let both items through and the failure came later,
    // while writing.
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
    // The sequence number is not used up by a failed generation, so the next attempt can take it.
    EXPECT_EQ(sequencia(), "3");
}

}  // namespace
}  // namespace cnab240::testing
