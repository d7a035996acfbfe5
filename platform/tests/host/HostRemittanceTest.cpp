/*
 * Runs the host's remittance side against the fixture's database: the check-digit checkers, the
 * screen queries and RunRemittanceExport with lambdas as writers. A THostEnviarPagamento is built
 * for one payment key; its payment and parameter rows are read without an Open here, while
 * Q_Arquivo, Q_Lote and Q_Remessa first need their parameters set and then an Open. Most expected
 * values derive from payment 100 of the seed: 100.00 + 250.50 + 49.50 = 400.00 over three items.
 * The last fixture leaves the seed out and compares the demo script's payments with a table.
 */
#include <gtest/gtest.h>

#include "platform/host/HostRemittance.h"
#include "platform/tests/host/HostFixture.h"
#include "platform/ui/Component.h"
#include "torvo_source_dir.h"

namespace platform::host {
namespace {

using testing::HostFixture;

// Each number is accepted with or without punctuation. For 529.982.247 the weighted sum is 295,
// remainder 9 by 11, so the first check digit is 11 - 9 = 2; the second sum is 347, remainder 6,
// giving 5. Hence -25 passes and -24 fails. 111.111.111-11 satisfies the same arithmetic, so a
// checker has to refuse repeated digits separately.
TEST(HostCheckers, TellValidNumbersFromInvalidOnes) {
    struct Case {
        const char* number;
        // Chooses the checker, so the empty number can be listed once for each.
        bool cnpj;
        bool valid;
    } cases[] = {
        {"11.222.333/0001-81", true, true},  {"11222333000181", true, true},
        {"11.222.333/0001-80", true, false}, {"12.345.678/0001-90", true, false},
        {"11.111.111/1111-11", true, false}, {"1122233300018", true, false},
        {"11.222.333/0001-8X", true, false}, {"", true, false},
        {"529.982.247-25", false, true},     {"52998224725", false, true},
        {"529.982.247-24", false, false},    {"111.111.111-11", false, false},
        {"5299822472", false, false},        {"", false, false},
    };
    for (const Case& c : cases) {
        bool valid;
        if (c.cnpj) {
            TCheckCGC check;
            check.SetCGC(c.number);
            valid = check.Valid();
        } else {
            TCheckCPF check;
            check.SetCPF(c.number);
            valid = check.Valid();
        }
        EXPECT_EQ(valid, c.valid) << c.number;
    }
}

// Keeps seeded_ true, so each test works on its own copy of the seeded database and may change
// rows freely.
class HostScreens : public HostFixture {};

TEST_F(HostScreens, ItemsComeTitlesFirstThenTransfersWithTheirTotals) {
    // Items of another payment count in neither total.
    sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                    "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (101, 8, 1, 10, ") +
        kDataPagamento + ", 'A')");
    // Pays title 501 a second time through the same modality row: totals gathered by title instead
    // of by payment would come out 70 too high.
    sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (1601, 101, 501, 501, 70)");
    sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (902, 101, 11, '01', '01', 5)");
    sql("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET PAGAMENTO_FGTS = 1, ID_FGTS = '0123456789012345' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 502");
    // Built after the rows above are in place, so whatever it reads on construction already
    // includes them.
    THostEnviarPagamento envio(100);
    // The query itself delivers the date as year, month, day text: 16/12/2026 becomes 20261216.
    EXPECT_EQ(envio.Q_Pagamento().FieldByName("DATA_PAGAMENTO_ARQUIVO")->AsString(), "20261216");
    EXPECT_EQ(envio.Q_Pagamento().FieldByName("CODIGO_BANCO")->AsInteger(), 409);
    // The directory comes as stored, in its Windows form; it is not yet mapped to the test's
    // folder.
    EXPECT_EQ(envio.Q_Parametro().FieldByName("DIRETORIO_ARQUIVO_REMESSA")->AsString(), remessaDirWindows());

    db::TQuery& q = envio.Q_Arquivo();
    q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(100);
    q.ParamByName("DATA_PAGAMENTO").SetAsDateTime(DateTime::fromDate(2026, 12, 16));
    q.Open();
    std::vector<std::string> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        // One text per row, such as "D" + "1501" + "/501" + "/1", lets a single comparison below
        // check order, keys and suppliers together.
        rows.push_back(q.FieldByName("TIPO")->AsString() + q.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsString() +
                       "/" + q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() + "/" +
                       q.FieldByName("CODIGO_FORNECEDOR")->AsString());
        // The totals are repeated on each row, so they are checked inside the loop.
        EXPECT_EQ(q.FieldByName("QTD_PAGAMENTOS")->AsInteger(), 3);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 400.0);
        // The FGTS segment's identification, where the payment kind has one.
        EXPECT_EQ(q.FieldByName("ID_FGTS")->AsString(),
                  q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger() == 502 ? "0123456789012345" : "");
    }
    // A transfer has key 0 and the destination account's company as supplier.
    EXPECT_EQ(rows, (std::vector<std::string>{"D1501/501/1", "D1502/502/2", "T901/0/1"}));

    // Another payment date finds nothing.
    q.Close();
    q.ParamByName("DATA_PAGAMENTO").SetAsDateTime(DateTime::fromDate(2026, 12, 17));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

// The query text has to end where a WHERE can follow, with V as the alias in reach. An ORDER BY at
// its end would make the appended line invalid SQL, so the order must survive from further inside.
TEST_F(HostScreens, ANarrowingWhereAppendedToTheItemsKeepsTheirOrder) {
    title(499, 2, "NF-499", 10, "01");  // a lower key, inserted last
    THostEnviarPagamento envio(100);
    db::TQuery& q = envio.Q_Arquivo();
    q.SQL().Add("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(100);
    q.ParamByName("DATA_PAGAMENTO").SetAsDateTime(DateTime::fromDate(2026, 12, 16));
    q.ParamByName("MODALIDADE_PAGAMENTO").SetAsString("01");
    q.Open();
    std::vector<std::string> keys;
    for (q.First(); !q.Eof(); q.Next()) {
        keys.push_back(q.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsString());
        // The totals stay the whole payment's.
        EXPECT_EQ(q.FieldByName("QTD_PAGAMENTOS")->AsInteger(), 4);
        // 400.00 of the seed plus 10 for title 499. Title 502 still counts here although its
        // modality 03 is filtered out of the rows.
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 410.0);
    }
    // Titles go by key, not by insertion, so 1499 leads; transfer 901 stays last although its
    // number is the lowest.
    EXPECT_EQ(keys, (std::vector<std::string>{"1499", "1501", "901"}));
}

// Three seeded items make two batches: title 501 and the transfer share 01/01, title 502 has
// 03/01. Each row carries its own number and the count of batches, as in "1:2:01/01". Unlike the
// item query, this one is given no date.
TEST_F(HostScreens, BatchesAreTheDistinctModalityAndFinalityPairs) {
    THostEnviarPagamento envio(100);
    db::TQuery& q = envio.Q_Lote();
    q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(100);
    q.Open();
    std::vector<std::string> batches;
    for (q.First(); !q.Eof(); q.Next())
        batches.push_back(q.FieldByName("NUMERO_LOTE")->AsString() + ":" + q.FieldByName("QTDE_LOTES")->AsString() +
                          ":" + q.FieldByName("MODALIDADE_PAGAMENTO")->AsString() + "/" +
                          q.FieldByName("FINALIDADE_DOC")->AsString());
    EXPECT_EQ(batches, (std::vector<std::string>{"1:2:01/01", "2:2:03/01"}));
}

// The number is read from the end of the stored name, after "PG" and day and month: PG151211 gives
// 11, so the next is 12, and PG151299 leads to 100. Names of another form, such as "outro" or
// PG15120a, are passed over without an error. With no file stored the answer is 0, even though
// payment 100 falls on that date, because it has no file name.
TEST_F(HostScreens, TheNextFileNumberFollowsTheHighestStoredOfThatDate) {
    struct Case {
        std::vector<const char*> stored;
        int expected;
    } cases[] = {{{}, 0},
                 {{"PG151205", "PG151211"}, 12},
                 {{"PG151299"}, 100},
                 {{"PG151203", "PG1512100"}, 4},
                 {{"PG151205", "outro", "x", "PG15120a"}, 6}};
    int key = 200;
    for (const Case& c : cases) {
        // Clears the previous case's rows but spares payment 100, which the screen below is built
        // for. This is why the keys start at 200.
        sql("DELETE FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO >= 200");
        for (const char* name : c.stored)
            sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO, "
                            "NOME_ARQUIVO) VALUES (") +
                std::to_string(key++) + ", " + kDataPagamento + ", '" + name + "')");
        // A file of another date does not count.
        sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO, NOME_ARQUIVO) VALUES (" +
            std::to_string(key++) + ", TO_DATE('15/12/2026','DD/MM/YYYY'), 'PG151250')");
        THostEnviarPagamento envio(100);
        db::TQuery& q = envio.Q_Remessa();
        q.ParamByName("data").SetAsDateTime(DateTime::fromDate(2026, 12, 16));
        q.Open();
        // Compared as text, so the number must come without padding or decimals.
        EXPECT_EQ(q.FieldByName("REMESSA")->AsString(), std::to_string(c.expected)) << c.stored.size();
    }
}

TEST_F(HostScreens, EachCallGetsAnEmptyLogAndFreshScreens) {
    sql("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
        "VALUES (1, 1, 'left by an earlier run')");
    // Address of the screen the previous call handed over; it is only compared, never
    // dereferenced. Being null at first, it makes the first run check just that a screen was
    // passed.
    TF_Enviar_Pagamento_Banco_Senha* first = nullptr;
    // Passed to both successful runs; it captures by reference so that the second run sees the
    // address the first one left in `first`.
    auto writer = [&](TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha) {
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.LOG_REMESSA_PAGFOR").asInt(), 0);
        EXPECT_EQ((*envio)->Q_Pagamento().FieldByName("SEQUENCIAL_PAGAMENTO")->AsInteger(), 100);
        EXPECT_EQ(senha->SomaValoresRemessa() + senha->ValorTotalRemessa() + senha->QtdeRegistrosControle() +
                      senha->QtdeRegistrosGravados(),
                  0.0);
        EXPECT_NE(senha, first);
        first = senha;
        // Dirties the counters on purpose: a screen carried over to the second run would fail the
        // check for zeros above.
        senha->SetSomaValoresRemessa(10);
        senha->SetQtdeRegistrosControle(3);
        // Without a terminal the file dialog answers Cancel and asks nobody.
        senha->OpenDialog1().FileName = "/tmp/x.REM";
        EXPECT_FALSE(senha->OpenDialog1().Execute());
    };
    EXPECT_EQ(RunRemittanceExport("ex_teste", writer, {100, false}), RemittanceOutcome::Finished);
    sql("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
        "VALUES (2, 2, 'again')");
    EXPECT_EQ(RunRemittanceExport("ex_teste", writer, {100, false}), RemittanceOutcome::Finished);

    // The abort must come back as an outcome, not escape as an exception.
    auto aborting = [](TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*) { platform::ui::Abort(); };
    EXPECT_EQ(RunRemittanceExport("ex_teste", aborting, {100, false}), RemittanceOutcome::Aborted);
    // Payment 999 does not exist. Had the aborting writer been reached, the result would be
    // Aborted, so the exception shows that the run fails before calling it.
    EXPECT_THROW(RunRemittanceExport("ex_teste", aborting, {999, false}), std::runtime_error);
}

}  // namespace
}  // namespace platform::host

namespace platform::host {
namespace {

class DemoData : public testing::HostFixture {
protected:
    // Must be set in the constructor: SetUp reads it to choose the model database and to decide on
    // seeding, and GoogleTest calls SetUp right after construction.
    DemoData() { seeded_ = false; }
};

TEST_F(DemoData, EachWriterHasAPaymentOnAnAccountOfItsBank) {
    // The database holds only the schema until this script has run, so it comes before the first
    // screen.
    RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
    struct Case {
        int pagamento, banco;
        const char* leiaute;
        int itens;
        // Whether at least three batches are required; in the table this holds for exactly the
        // CNAB 240 layouts. Bank 237 appears with two layouts, so the bank alone does not tell the
        // cases apart.
        bool lotes;
    } cases[] = {{1, 237, "CNAB 500", 5, false}, {2, 422, "CNAB 400", 4, false}, {3, 745, "CNAB 600", 5, false},
                 {4, 409, "CNAB 320", 4, false}, {5, 1, "CNAB 240", 6, true},    {6, 399, "CNAB 240", 4, true},
                 {7, 356, "CNAB 240", 6, true},  {8, 33, "CNAB 240", 4, true},   {9, 341, "CNAB 240", 6, true},
                 {10, 237, "CNAB 240", 8, true}, {11, 756, "CNAB 240", 5, true}};
    for (const Case& c : cases) {
        THostEnviarPagamento envio(c.pagamento);
        EXPECT_EQ(envio.Q_Pagamento().FieldByName("CODIGO_BANCO")->AsInteger(), c.banco) << c.pagamento;
        EXPECT_EQ(envio.Q_Pagamento().FieldByName("LEIAUTE_PAGFOR")->AsString(), c.leiaute) << c.pagamento;
        EXPECT_EQ(envio.Q_Parametro().FieldByName("DIRETORIO_ARQUIVO_REMESSA")->AsString(), "C:\\PAGFOR\\");
        db::TQuery& q = envio.Q_Arquivo();
        q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(c.pagamento);
        // All demo payments must carry this date, or the item query returns no rows and the count
        // fails.
        q.ParamByName("DATA_PAGAMENTO").SetAsDateTime(DateTime::fromDate(2026, 12, 16));
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.itens) << c.pagamento;
        for (q.First(); !q.Eof(); q.Next()) {
            EXPECT_FALSE(q.FieldByName("MODALIDADE_PAGAMENTO")->AsString().empty()) << c.pagamento;
            if (q.FieldByName("TIPO")->AsString() == "D") {
                // The own number leads back to the item row.
                EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsInteger() / 1000, c.pagamento);
                TCheckCGC cnpj;
                TCheckCPF cpf;
                cnpj.SetCGC(q.FieldByName("CGC_FORNECEDOR")->AsString());
                cpf.SetCPF(q.FieldByName("CGC_FORNECEDOR")->AsString());
                // Both checkers receive the same number, and only the one matching the kind of
                // person has to accept it.
                EXPECT_TRUE(q.FieldByName("TIPO_PESSOA")->AsString() == "F" ? cpf.Valid() : cnpj.Valid());
            }
            const std::string barcode = q.FieldByName("CODIGO_BARRA_BOLETO")->AsString();
            // A bank slip's barcode has 44 digits; items paid without a slip leave it empty.
            EXPECT_TRUE(barcode.empty() || barcode.size() == 44) << barcode;
        }
        db::TQuery& lotes = envio.Q_Lote();
        lotes.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(c.pagamento);
        lotes.Open();
        if (c.lotes) {
            // For the other layouts the batch query must still open, but its row count is not
            // checked.
            EXPECT_GE(lotes.RecordCount(), 3) << c.pagamento;
        }
    }
}

}  // namespace
}  // namespace platform::host
