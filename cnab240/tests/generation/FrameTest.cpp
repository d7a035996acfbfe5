// The frame's numbering, counting and batching, on whole generated files of
// a bank the validation does not check beyond widths and totals.
#include <functional>

#include "cnab240/tests/generation/GenerationFixture.h"

namespace cnab240::testing {
namespace {

// Bill columns for a title's payment kind row. The values are SQL text, hence the inner quotes.
// VALOR_DOCUMENTO is 100 while the case using it pays 150, and the batch trailer must total the
// 150.
const std::map<std::string, std::string> kBoleto = {
    {"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CAMPO_LIVRE", "'1234567890123456789012345'"},
    {"DIGITO_CODIGO_BARRA", "'8'"},       {"CODIGO_INDICE", "'9'"},
    {"FATOR_VENCIMENTO", "'1000'"},       {"VALOR_DOCUMENTO", "100"}};

// Bank 756 supplies the first three digits of each expected line.
class Frame : public Cnab240Fixture {
protected:
    // The base SetUp comes first, because banco inserts rows into the database it opens.
    void SetUp() override {
        Cnab240Fixture::SetUp();
        banco(756);
    }
};

// Each case adds items, generates, and compares the file with lines shortened by resumo. In
// "75699999:000001:000008", 756 is the bank, 9999 the batch, 9 the record type, then come 1 batch
// and 8 records.
TEST_F(Frame, NumbersAndCountsEveryRecord) {
    struct Case {
        const char* what;
        std::function<void(Frame&)> items;
        std::optional<std::string> sqlLote;
        std::vector<std::string> lines;
    };
    // Worked totals for the two credits: 100.10 + 200.20 = 300.30, written in cents as 30030. The
    // batch counts header, four details and trailer, so 6; the file adds its own header and
    // trailer, so 8.
    const std::vector<Case> cases = {
        {"a payment without batches is its file trailer alone",
         [](Frame&) {},
         std::nullopt,
         {"75699999:000000:000001"}},
        {"a batch without items counts its header and trailer",
         [](Frame&) {},
         "SELECT 1 NUMERO_LOTE, 1 QTDE_LOTES, '41' MODALIDADE_PAGAMENTO, '01' FINALIDADE_DOC FROM DUAL "
         "WHERE :SEQUENCIAL_PAGAMENTO = 200",
         {"75600000", "75600011", "75600015:000002:000000000000000000", "75699999:000001:000004"}},
        {"A and B of each credit in sequence",
         [](Frame& f) {
             f.credito(1, "01", "100.10");
             f.credito(2, "01", "200.20");
         },
         std::nullopt,
         {"75600000", "75600011", "7560001300001A", "7560001300002B", "7560001300003A", "7560001300004B",
          "75600015:000006:000000000000030030", "75699999:000001:000008"}},
        {"J then J-52 for a boleto",
         [](Frame& f) { f.titulo(3, "31", "98", "150", kBoleto); },
         std::nullopt,
         {"75600000", "75600011", "7560001300001J", "7560001300002J52", "75600015:000004:000000000000015000",
          "75699999:000001:000006"}},
        {"W only after an FGTS bill",
         [](Frame& f) {
             // Both bills share this barcode and differ in PAGAMENTO_FGTS alone, so the W record
             // after the first can only come from that flag.
             const std::string barras = "'83640000001800001380001012345678901234567890'";
             f.titulo(4, "11", "01", "80", {{"PAGAMENTO_FGTS", "1"}, {"CODIGO_BARRA_BOLETO", barras}});
             f.titulo(5, "11", "01", "20", {{"PAGAMENTO_FGTS", "0"}, {"CODIGO_BARRA_BOLETO", barras}});
         },
         std::nullopt,
         {"75600000", "75600011", "7560001300001O", "7560001300002W", "7560001300003O",
          "75600015:000005:000000000000010000", "75699999:000001:000007"}},
        {"the second batch numbers all its records and restarts the sequence",
         [](Frame& f) {
             // One credit gives batch 1 four records, and the two titles of kind 16 give batch 2
             // four more; with the file's own two that makes 10. The sequence starts again at
             // 00001 in batch 2.
             f.credito(1, "01", "10");
             f.titulo(6, "16", "01", "30");
             f.titulo(7, "16", "01", "40");
         },
         std::nullopt,
         {"75600000", "75600011", "7560001300001A", "7560001300002B", "75600015:000004:000000000000001000", "75600021",
          "7560002300001N", "7560002300002N", "75600025:000004:000000000000007000", "75699999:000002:000010"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TearDown();
        SetUp();
        k.items(*this);
        // Assigned in each pass, even when empty, since TearDown does not clear it and the
        // previous case's query would otherwise carry over.
        sqlLote_ = k.sqlLote;
        // A payment with no item is refused by the flow; its frame is still
        // what the counts below describe.
        const bool vazio = scalar(
                               "SELECT COUNT(*) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = 200")
                               .asDouble() == 0;
        // The frame-only path skips the flow, so it expects no success dialog and the payment
        // keeps status "A".
        if (vazio) {
            geraSoOQuadro();
        } else {
            esperaSucesso();
            gera();
        }
        const auto lines = registros();
        std::vector<std::string> got;
        for (const auto& l : lines) {
            EXPECT_EQ(l.size(), 240u) << l;
            got.push_back(resumo(l));
        }
        EXPECT_EQ(got, k.lines);
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(lines.empty());
        // Offset 23, six digits, is the file trailer's record count, which includes the trailer
        // itself.
        EXPECT_EQ(std::stoi(lines.back().substr(23, 6)), static_cast<int>(lines.size()));
        // The counter shown on the confirmation screen must agree with the records really written.
        EXPECT_EQ(gravados_, static_cast<double>(lines.size()));
        EXPECT_EQ(situacao(), vazio ? "A" : "E");
    }
}

// The first two batches have items and a known kind, so the failure comes after records have been
// written, which is when a partial file could be left behind.
TEST_F(Frame, AnExceptionInTheThirdBatchDeletesTheFileAndReachesTheCaller) {
    credito(1, "01", "10");
    titulo(6, "16", "01", "30");
    // A third batch the layout has no version for: its header raises.
    sqlLote_ =
        "SELECT * FROM (SELECT 1 NUMERO_LOTE, 3 QTDE_LOTES, '01' MODALIDADE_PAGAMENTO, '01' FINALIDADE_DOC "
        "FROM DUAL UNION ALL SELECT 2, 3, '16', '01' FROM DUAL UNION ALL SELECT 3, 3, '99', '01' FROM DUAL) "
        "WHERE :SEQUENCIAL_PAGAMENTO = 200 ORDER BY 1";
    // A try block instead of EXPECT_THROW, so the message can be checked as well as the type.
    try {
        gera();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Modalidade de pagamento 99 não é atendida por este leiaute de remessa!");
    }
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
    // Still the 3 that banco inserted: a failed generation must not use up a file number.
    EXPECT_EQ(scalar("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 20")
                  .toString(),
              "3");
}

TEST_F(Frame, AFailedOpenOfTheBatchQueryIsAFailure) {
    // With an item present, the payment is not refused for being empty and the batch query is the
    // only thing wrong.
    credito(1, "01", "10");
    sqlLote_ = "SELECT NUMERO_LOTE FROM TORVO_FIN.TABELA_QUE_NAO_EXISTE";
    // Only the fact of an exception matters here; its type is left to the database layer.
    EXPECT_ANY_THROW(gera());
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
}

}  // namespace
}  // namespace cnab240::testing
