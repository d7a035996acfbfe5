// Whole Santander generations on the embedded database: batches and their
// numbering, the batch header written with the first item, the item checks,
// a file with every kind of segment, and a failure in the second batch.
#include <filesystem>

#include "cnab240/GeraPagamentoEletronicoSantander.h"
#include "cnab240/tests/BancoFixture.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

using V = std::vector<std::string>;

class SantanderGeneration : public BancoGeneration {
protected:
    // The base class sets itself up first, and only then is it given bank 33, which the records
    // show as 033, and the generator to run. The prepara inside each Case below is that case's own
    // data setup, not this call.
    void SetUp() override {
        BancoGeneration::SetUp();
        prepara(33, GeraPagamentoEletronicoSantander, ".TXT", " gerado!");
    }
};

TEST_F(SantanderGeneration, BatchesTheirVersionsAndTheirSegments) {
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        // One label per record, in file order: the record type, or for a detail record its segment
        // and its five-digit number within the batch. J5200002 is thus segment J52 as the second
        // detail.
        V formas;
        // Reads records by fixed index, so it may run only after the number of records has been
        // found right.
        std::function<void(const V&)> confere;
    };
    const std::vector<Case> cases = {
        {"a credit batch of two items",
         [this] {
             credito(1, "01", "100.00");
             credito(2, "01", "50.25");
         },
         {"0", "1", "A00001", "B00002", "A00003", "B00004", "5", "9"},
         [](const V& r) {
             EXPECT_EQ(r[1].substr(13, 3), "031");
             // The agreement the host builds: bank, agency, company identification.
             EXPECT_EQ(r[0].substr(32, 20), "03303344000000004455");
             EXPECT_EQ(r[2].substr(73, 20), "1001                ") << "the item key alone";
             // The batch trailer counts the header, the four details and itself, which makes 6.
             // The amount beside it is 100.00 + 50.25 in cents, and the file trailer counts 1
             // batch and all 8 records.
             EXPECT_EQ(r[6].substr(17, 6), "000006");
             EXPECT_EQ(r[6].substr(23, 18), "000000000000015025");
             EXPECT_EQ(r[7].substr(17, 12), "000001000008");
         }},
        {"an order of credit batch: form 35, version 030, one I per item",
         [this] {
             titulo(1, "35", "01", "70.00");
             titulo(2, "35", "01", "30.00");
         },
         {"0", "1", "I00001", "I00002", "5", "9"},
         [](const V& r) {
             // Modality and layout version stand side by side: 35 in columns 11 and 12, then 030.
             EXPECT_EQ(r[1].substr(11, 5), "35030");
             EXPECT_EQ(r[4].substr(17, 6), "000004");
         }},
        {"a licensing tax",
         [this] {
             // Extra columns are given as SQL literals, so text needs its own single quotes inside
             // the C++ string, while a number, as in the DARF Simples title further down, goes
             // without them.
             titulo(1, "26", "01", "80.00", {{"NOVO_RENAVAM", "'123'"}});
         },
         {"0", "1", "N00001", "B00002", "5", "9"},
         [](const V& r) {
             EXPECT_EQ(r[1].substr(13, 3), "010");
             EXPECT_EQ(r[2].substr(161, 14), "51000000000123");
         }},
        {"an IPVA",
         [this] {
             // The installment lands in column 161, the same place where the licensing tax starts
             // its vehicle data, so what that stretch of segment N holds depends on the modality.
             titulo(1, "25", "01", "80.00", {{"NUMERO_PARCELA_NOTIFICACAO", "'7'"}});
         },
         {"0", "1", "N00001", "B00002", "5", "9"},
         [](const V& r) { EXPECT_EQ(r[2].substr(161, 1), "7"); }},
        {"a boleto",
         [this] {
             // The barcode starts with 237, a bank other than 033, so the check on the J52 record
             // can tell the two sources apart.
             titulo(1, "31", "01", "80.00", {{"CODIGO_BARRA_BOLETO", "'2379'"}});
         },
         {"0", "1", "J00001", "J5200002", "5", "9"},
         [](const V& r) { EXPECT_EQ(r[3].substr(0, 3), "033") << "the paying account's bank"; }},
        {"a batch without items gets no header",
         [this] {
             credito(1, "01", "100.00");
             // Replaces the batch query by one that also returns a batch 2 of modality 03, for
             // which the case has entered no item.
             sqlLote_ =
                 "SELECT * FROM (SELECT 1 NUMERO_LOTE, 2 QTDE_LOTES, '01' MODALIDADE_PAGAMENTO, "
                 "'01' FINALIDADE_DOC FROM DUAL UNION ALL SELECT 2, 2, '03', '01' FROM DUAL) "
                 "WHERE :SEQUENCIAL_PAGAMENTO = 200 ORDER BY 1";
         },
         {"0", "1", "A00001", "B00002", "5", "5", "9"},
         [](const V& r) {
             // The empty batch still gets its trailer, numbered 0002 and counting just itself, and
             // the file trailer counts it as a second batch.
             EXPECT_EQ(r[5].substr(0, 23), "03300025         000001");
             EXPECT_EQ(r[6].substr(17, 12), "000002000007");
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        limpa();
        k.prepara();
        // The expected dialog has to be announced before the generation runs, because it is shown
        // during the run.
        esperaSucesso();
        gera();
        const V recs = registros();
        EXPECT_EQ(formas(recs), k.formas);
        for (const auto& r : recs) EXPECT_EQ(r.size(), 240u) << r;
        // A wrong record count has already failed above without stopping the test. Without this
        // guard the checks would then index past the end of the records.
        if (recs.size() == k.formas.size()) k.confere(recs);
        EXPECT_EQ(situacao(), "E");
        // Fatal, unlike the checks before it, so that a dialog left over from one case does not
        // confuse the next one.
        ASSERT_TRUE(dialogs_->Verify().empty()) << dialogs_->Verify();
    }
}

TEST_F(SantanderGeneration, ItemChecksLogEachInconsistency) {
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        V mensagens;
    };
    // The checks do not stop at the first problem: a title without service type goes on to report
    // the missing branch and account as well. The messages are compared as a whole list, so their
    // order counts too. A blank modality logs two lines for a title but one for a transfer.
    const std::vector<Case> cases = {
        {"settled title",
         [this] {
             credito(1, "01", "10.00");
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
         },
         {"Título já está liquidado!"}},
        {"supplier's CNPJ",
         [this] {
             credito(1, "01", "10.00");
             // The number is well formed apart from its last check digit, which would have to be
             // 1, so only the digit calculation can refuse it.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CNPJ 11.222.333/0001-80 está inválido!"}},
        {"supplier's CPF",
         [this] {
             credito(1, "01", "10.00");
             // The person type has to change with the number, since it decides whether a CPF or a
             // CNPJ is checked. Here the last digit would have to be 5.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'F', CGC = '529.982.247-24' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CPF 529.982.247-24 está inválido!"}},
        {"title without modality",
         [this] { titulo(1, " ", "01", "10.00"); },
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!",
          "Modalidade de pagamento inválida ou não preenchida!"}},
        {"transfer without modality",
         [this] { transferencia(77, " ", "01", "10.00"); },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"title without service type",
         [this] { titulo(1, "01", "", "10.00"); },
         {"\"Tipo de Serviço\" inválido ou não preenchido!", "Título NF-1: agência do favorecido não informado(a).",
          "Título NF-1: conta do favorecido não informado(a)."}},
        {"transfer without service type",
         [this] { transferencia(77, "01", "", "10.00"); },
         {"Tipo de Serviço \"\" inválido ou não preenchido!"}},
        {"bill without its typed line",
         [this] { titulo(1, "19", "01", "10.00"); },
         {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
          "Modalidade de pagamento 19 não é atendida por este leiaute de remessa!"}},
        {"modality Santander does not serve",
         [this] { titulo(1, "02", "01", "10.00"); },
         {"Modalidade de pagamento 02 não é atendida por este leiaute de remessa!"}},
        {"DARF Simples without revenue",
         [this] { titulo(1, "18", "01", "10.00"); },
         {"Receita bruta acumulada não informada para DARF Simples!"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        limpa();
        k.prepara();
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        // One inconsistency is enough to cancel the whole generation: it ends in EAbort after the
        // dialog, with no file written and the payment still in situation A.
        EXPECT_THROW(gera(), platform::ui::EAbort);
        EXPECT_EQ(log(), k.mensagens);
        EXPECT_TRUE(arquivos().empty());
        EXPECT_EQ(situacao(), "A");
        ASSERT_TRUE(dialogs_->Verify().empty()) << dialogs_->Verify();
    }
}

TEST_F(SantanderGeneration, AFileWithEverySegmentPassesAndItsTrailersMatchTheData) {
    // Item value by batch modality, in the host's batch order (modality, then service type).
    credito(1, "01", "100.00");
    credito(2, "01", "20.00");
    titulo(3, "11", "01", "30.00", {{"CODIGO_BARRA_BOLETO", "'8369000000150038004810080091653300012000'"}});
    titulo(4, "16", "01", "40.00");
    titulo(5, "17", "01", "50.00");
    // Without the accumulated revenue the item checks would refuse this DARF Simples and no file
    // would be made.
    titulo(6, "18", "01", "60.00", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "100000"}});
    titulo(7, "22", "01", "70.00");
    titulo(8, "25", "01", "80.00");
    titulo(9, "26", "01", "90.00");
    titulo(10, "27", "01", "11.00");
    // The barcode carries 250.00 while the title is for 12.00. The batch total expected below is
    // 12.00, so it comes from the item and not from the barcode.
    titulo(11, "31", "01", "12.00", {{"CODIGO_BARRA_BOLETO", "'34191999900000250001090001234567890123456789'"}});
    titulo(12, "35", "01", "13.00");
    // Same modality as the two credits but another service type, so it forms a batch of its own,
    // 0105 beside 0101.
    transferencia(77, "01", "05", "14.00");
    esperaSucesso();
    gera();

    const V recs = registros();
    // The totals are in cents and add up to the 590.00 checked at the end. Any change to an item
    // above must be carried over to its batch here.
    const std::map<std::string, std::pair<int, std::string>> porLote = {
        // modality+service: detail records, total in 18 digits
        {"0101", {4, "000000000000012000"}}, {"0105", {2, "000000000000001400"}}, {"1101", {1, "000000000000003000"}},
        {"1601", {2, "000000000000004000"}}, {"1701", {2, "000000000000005000"}}, {"1801", {2, "000000000000006000"}},
        {"2201", {2, "000000000000007000"}}, {"2501", {2, "000000000000008000"}}, {"2601", {2, "000000000000009000"}},
        {"2701", {2, "000000000000001100"}}, {"3101", {2, "000000000000001200"}}, {"3501", {1, "000000000000001300"}},
    };
    // Starts at 1 to pass over the file header, then jumps from one batch header to the next by
    // the expected number of details.
    std::size_t lotes = 0, i = 1;
    while (i < recs.size() && recs[i][7] == '1') {
        const std::string chave = recs[i].substr(11, 2) + recs[i].substr(9, 2);
        SCOPED_TRACE(chave);
        ASSERT_TRUE(porLote.count(chave));
        const auto& [detalhes, total] = porLote.at(chave);
        // The trailer is looked up where the expected details end. For batch 0101 the header is
        // record 1, four details follow and the trailer is record 6, so a missing or extra detail
        // shows up as a wrong record type.
        const std::string& trailer = recs[i + static_cast<std::size_t>(detalhes) + 1];
        ASSERT_EQ(trailer[7], '5');
        EXPECT_EQ(trailer.substr(17, 6), remittance::CompletaZeros(std::to_string(detalhes + 2), 6));
        EXPECT_EQ(trailer.substr(23, 18), total);
        EXPECT_EQ(trailer.substr(3, 4), recs[i].substr(3, 4));
        i += static_cast<std::size_t>(detalhes) + 2;
        ++lotes;
    }
    EXPECT_EQ(lotes, porLote.size());
    // The walk must end exactly on the last record, which proves that nothing stands between the
    // last batch and the file trailer. With 24 details, 12 headers, 12 trailers and the two file
    // records, the trailer has to count 12 batches and 50 records.
    ASSERT_EQ(i, recs.size() - 1);
    EXPECT_EQ(recs.back().substr(17, 12), remittance::CompletaZeros(std::to_string(lotes), 6) +
                                              remittance::CompletaZeros(std::to_string(recs.size()), 6));
    for (const auto& r : recs) EXPECT_EQ(r.size(), 240u) << r;
    EXPECT_EQ(situacao(), "E");
    // A successful run moves the file sequence on from 3 to 4, whereas the failed run in the next
    // test leaves it at 3.
    EXPECT_EQ(sequencia(), "4");
    EXPECT_DOUBLE_EQ(soma_, 590.0);
    EXPECT_DOUBLE_EQ(total_, 590.0);
}

TEST_F(SantanderGeneration, AFailureInTheSecondBatchLeavesNoFileAndReachesTheCaller) {
    credito(1, "01", "100.00");
    // Modality 31 sorts after 01, so the credit batch has already gone through when this one
    // fails.
    titulo(2, "31", "01", "80.00");
    // The boleto's due date is no date once its batch is written.
    try {
        gera("31");
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("sem data"), std::string::npos) << e.what();
    }
    // An empty log shows that the item checks had passed, so the error came up while writing and
    // reached the caller as an exception rather than as a logged inconsistency.
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(arquivos().empty());
    // Situation and sequence stay as they were before the run, so the half-made generation leaves
    // no trace and uses up no file number.
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(sequencia(), "3");
}

}  // namespace
}  // namespace cnab240::testing
