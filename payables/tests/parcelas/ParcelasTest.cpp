/*
 * Drives the dialog that turns one payable title into a run of instalments, and checks what it
 * leaves in the test database. A test inserts a source title with its cost lines, fills the
 * dialog, queues the message boxes it expects and only then presses OK, because the click runs the
 * whole generation before it returns. New titles are recognised by keys greater than the source's
 * key. Results are read both through the session and as committed data, which separates work
 * really committed from work still pending. The fixture class, its global dialog pointer and the
 * message script are shared by the tests of the class, while the numbering function is tested
 * without any dialog.
 */
#include <gtest/gtest.h>

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/tests/PayablesFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;
using ui::mrNo;
using ui::mrYes;

// The title number is cut into prefix, counter and rest, and the instalment's ordinal is added to
// the counter: "NF-10/2024" with 1 gives NF, 10 + 1, 2024. The result is rejoined with "-" before
// the counter and "/" before the rest whatever the source used, so "123/1" becomes "123-2" and "A-
// 7 -Z" becomes "A-8/Z", blanks around the counter dropped. With no separator the whole text is
// the counter and the prefix is empty: "1234" gives "-1235". A counter that is no number counts as
// 0 ("AB-CD" gives "AB-1"), a missing one as 1 ("X-" gives "X-2").
TEST(NumeroParcela, SplitsAtTheFirstTwoSeparatorsAndCountsOn) {
    struct Caso {
        const char* origem;
        // Ordinal of the instalment, starting at 1; it is added to the source's counter, so
        // "123-1" with 3 gives "123-4".
        int parcela;
        const char* esperado;
    } casos[] = {
        {"123-1", 1, "123-2"},  {"123-1", 3, "123-4"},     {"NF-10/2024", 1, "NF-11/2024"},
        {"123/1", 1, "123-2"},  {"1234", 1, "-1235"},      {"12A", 1, "-1"},
        {"12A", 2, "-2"},       {"A-1/B/C", 1, "A-2/B/C"}, {"X-", 1, "X-2"},
        {"-5", 1, "-6"},        {"A- 7 -Z", 1, "A-8/Z"},   {"", 1, "-2"},
        {"ÇÃO-9", 1, "ÇÃO-10"}, {"AB-CD", 1, "AB-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        EXPECT_EQ(NumeroParcela(c.origem, c.parcela), c.esperado);
    }
}

// Owns the setup shared by the dialog tests: one dialog per test, helpers that write the source's
// cost lines, and helpers that read the instalments back.
class Parcelas : public PayablesFixture {
protected:
    // The global pointer is set to the same object as dlg, so code that reaches the dialog through
    // the global works on the one under test.
    Parcelas() {
        dlg = ui::Create<TF_GerarParcelasContasPagar>(&ui::Application(), "F_GerarParcelasContasPagar");
        F_GerarParcelasContasPagar = dlg;
    }
    // The dialog as the detail prepares it for the source.
    void prepara(std::int64_t origem, const std::string& parcelas, int modo, DateTime base) {
        // The source key and the count are in place before FormShow runs; FormShow is called by
        // hand because the dialog is not shown here. Mode and base date come after it, so nothing
        // FormShow sets can replace them.
        dlg->SequencialOrigem = origem;
        dlg->Edit1->SetText(parcelas);
        dlg->FormShow(nullptr);
        dlg->AdrockRadioGroup1->SetItemIndex(modo);
        dlg->cxDateEdit1->SetDate(base);
    }
    // Writes one cost line with a key from the sequence. Origin 'X' and remark 'obs' are fixed
    // marks: a copied line keeps the first and loses the second, which lets a test tell copies
    // from the source's own lines. The cost object stays null unless given.
    void linha(std::int64_t titulo, double valor, int empenho, Value objeto = Value()) {
        run("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, OBSERVACAO) "
            "VALUES (TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, :O, :V, :E, 'X', 'obs')",
            {{"T", {}, Value(titulo)}, {"O", {}, objeto}, {"V", {}, Value(valor)}, {"E", {}, Value(empenho)}});
    }
    // Number, due date, value and origin of the instalments, newest key last.
    db::ResultSet parcelas(std::int64_t origem) {
        // Columns are read by position: 0 number, 1 due date, 2 original due date, 3 value, 4
        // origin, 5 key. Dates come back as text, so they compare without time or locale. Any
        // title inserted after the source is returned too, whoever created it.
        return run(
            "SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO,'DD/MM/YYYY'), "
            "TO_CHAR(DATA_VENCIMENTO_ORIGINAL,'DD/MM/YYYY'), VALOR, ORIGEM, SEQUENCIAL_TITULO_PAGAR "
            "FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > :K ORDER BY SEQUENCIAL_TITULO_PAGAR",
            {{"K", {}, Value(origem)}});
    }
    std::vector<std::string> vencimentos(std::int64_t origem) {
        std::vector<std::string> r;
        for (const auto& row : parcelas(origem).rows) r.push_back(row[1].toString());
        return r;
    }
    // Queues the answer Yes to the opening question; it has to be called before B_OKClick, and
    // before the expectation of any box that follows the question.
    void confirma() { script.Expect(DialogKind::Information, "Confirma a criação das parcelas?").Answer(mrYes); }
    TF_GerarParcelasContasPagar* dlg = nullptr;
};

// Mode 2 steps thirty days from the base date for each instalment. The title's value is repeated
// in full on every instalment, not divided by three.
TEST_F(Parcelas, ThreeInstalmentsThirtyDaysApartWithTheirLinesCommitted) {
    Titulo t;
    t.numero = "123-1";
    t.valor = 1000;
    t.observacao = Value("PEDIDO 9");
    const std::int64_t k = titulo(t);
    // The two lines add up to the title's 1000, so the copies need no adjustment.
    linha(k, 600, 11, Value(5));
    linha(k, 400, 12);
    prepara(k, "3", 2, DateTime::fromDate(2024, 1, 10));
    confirma();
    script.Expect(DialogKind::Information, "Parcelas geradas com sucesso !");
    dlg->B_OKClick(nullptr);

    const db::ResultSet rs = parcelas(k);
    ASSERT_EQ(rs.rows.size(), 3u);
    const char* numeros[] = {"123-2", "123-3", "123-4"};
    // From 10/01/2024 thirty days lead to 09/02, thirty more to 10/03 because February 2024 has 29
    // days, and thirty more to 09/04.
    const char* datas[] = {"09/02/2024", "10/03/2024", "09/04/2024"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rs.rows[i][0].toString(), numeros[i]);
        EXPECT_EQ(rs.rows[i][1].toString(), datas[i]);
        // A new instalment starts with its original due date equal to its due date.
        EXPECT_EQ(rs.rows[i][2].toString(), datas[i]);
        EXPECT_DOUBLE_EQ(rs.rows[i][3].asDouble(), 1000);
        EXPECT_EQ(rs.rows[i][4].toString(), "D");
    }
    // Rows come in key order, so the third row is the instalment created last; the dialog keeps
    // that one's key and number when it finishes.
    const std::int64_t ultima = rs.rows[2][5].asInt();
    EXPECT_EQ(static_cast<std::int64_t>(dlg->v_new_sequencial), ultima);
    EXPECT_EQ(dlg->v_numero_titulo, "123-4");
    // Copied from the source, the user of the session stamped.
    db::ResultSet copia =
        run("SELECT CODIGO_FORNECEDOR, OBSERVACAO, USUARIO_CRIACAO, CODIGO_USUARIO, "
            "SEQUENCIAL_ESPECIE_TITULO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(ultima)}});
    // Supplier 100 and species 1 are the fixture's defaults for a title, while ANA and 7 identify
    // the session's user.
    EXPECT_EQ(copia.rows[0][0].asInt(), 100);
    EXPECT_EQ(copia.rows[0][1].toString(), "PEDIDO 9");
    EXPECT_EQ(copia.rows[0][2].toString(), "ANA");
    EXPECT_EQ(copia.rows[0][3].asInt(), 7);
    EXPECT_EQ(copia.rows[0][4].asInt(), 1);
    // Every instalment committed with its two lines, the remark not copied.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 4);
    // Three instalments with two lines each make 6. The source's own lines carry the remark 'obs',
    // so the test for a null remark leaves them out.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE OBSERVACAO IS NULL AND ORIGEM = 'X'")
                  .asInt(),
              6);
    EXPECT_EQ(scalar("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", {}, Value(ultima)}})
                  .asDouble(),
              1000);
    // The source is left as it was.
    EXPECT_EQ(scalar("SELECT NUMERO_TITULO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", {}, Value(k)}})
                  .toString(),
              "123-1");
}

// Mode 1 moves by calendar month and holds on to the month's end: 31/01/2024 gives 29/02, 31/03
// and 30/04, and 28/02/2023, being a last day, gives 31/03 and not 28/03. Mode 0 repeats the base
// date on every instalment.
TEST_F(Parcelas, DueDatesByMode) {
    struct Caso {
        int modo;
        DateTime base;
        int n;
        std::vector<std::string> esperado;
    } casos[] = {
        {1, DateTime::fromDate(2024, 1, 31), 3, {"29/02/2024", "31/03/2024", "30/04/2024"}},
        {1, DateTime::fromDate(2023, 2, 28), 1, {"31/03/2023"}},
        {0, DateTime::fromDate(2024, 5, 20), 2, {"20/05/2024", "20/05/2024"}},
    };
    int serie = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        Titulo t;
        // Sources stay in the table between rounds, so each round numbers its own, S1-1, S2-1 and
        // S3-1; a reused number would run into the duplicate check.
        t.numero = "S" + std::to_string(++serie) + "-1";
        const std::int64_t k = titulo(t);
        prepara(k, std::to_string(c.n), c.modo, c.base);
        confirma();
        script.Expect(DialogKind::Information, "Parcelas geradas com sucesso !");
        dlg->B_OKClick(nullptr);
        EXPECT_EQ(vencimentos(k), c.esperado);
        // Removes the round's instalments and keeps the source, whose key is not greater than
        // itself.
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > :K", {{"K", {}, Value(k)}});
        // The key taken stays taken only for its own round.
        run("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = -1");
    }
}

// The count is checked after the question has been answered, so each round expects two boxes: the
// confirmation and then the error. The handler returns normally and leaves v_new_sequencial at 0.
TEST_F(Parcelas, CountsBelowOneOrEmptyAreRefusedAndCreateNothing) {
    const std::int64_t k = titulo(Titulo{});
    for (const char* n : {"0", "-1", "", "  "}) {
        SCOPED_TRACE(n);
        prepara(k, n, 2, Hoje());
        confirma();
        script.Expect(DialogKind::Error, "Digite a quantidade de parcelas !");
        dlg->B_OKClick(nullptr);
        EXPECT_EQ(dlg->v_new_sequencial, 0);
    }
    // The one title counted is the source.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 1);
    EXPECT_EQ(script.Verify(), "");
    // Declining the confirmation does nothing at all.
    prepara(k, "2", 2, Hoje());
    script.Expect(DialogKind::Information, "Confirma a criação das parcelas?").Answer(mrNo);
    dlg->B_OKClick(nullptr);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 1);
}

// Instalments are created and committed one at a time, so a clash in the middle does not undo the
// earlier ones. Here 77-2 is created, 77-3 meets an existing title, and 77-4 is not tried.
TEST_F(Parcelas, ADuplicateStopsAfterTheInstalmentsAlreadyMade) {
    Titulo t;
    t.numero = "77-1";
    const std::int64_t k = titulo(t);
    linha(k, 100, 11);
    // Takes the number of the second instalment; supplier, species and company are the same
    // fixture defaults as the source's, which completes the clash.
    Titulo outro;
    outro.numero = "77-3";
    titulo(outro);
    prepara(k, "3", 2, Hoje());
    confirma();
    script.Expect(DialogKind::Warning,
                  "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                  "empresa!");
    // The duplicate ends in a warning and a normal return, unlike a database failure, which leaves
    // the handler as an exception.
    dlg->B_OKClick(nullptr);
    db::ResultSet rs = run("SELECT SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = '77-2'");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                        rs.rows[0][0].toString())
                  .asInt(),
              1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = '77-4'").asInt(), 0);
}

// Title and cost lines of an instalment stand or fall together: when the lines cannot be copied,
// the title just inserted goes as well, while earlier instalments remain.
TEST_F(Parcelas, AnInstalmentWhoseCostLinesFailToCopyIsNotLeftBehind) {
    // The copy of instalment "falha" draws a line key that is already taken.
    struct Caso {
        const char* parcelas;
        // Ordinal of the instalment whose copy is made to fail; falha - 1 instalments must
        // survive.
        int falha;
    } casos[] = {{"1", 1}, {"3", 2}, {"3", 3}};
    int rodada = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.parcelas) + " / " + std::to_string(c.falha));
        Titulo t;
        t.numero = std::to_string(500 + ++rodada) + "-1";
        const std::int64_t k = titulo(t);
        linha(k, 100, 11);
        // Drawing a value reveals where the sequence stands. With a single source line each
        // instalment takes one key, so instalment n gets proxima + n; with falha 2 the first copy
        // uses proxima + 1 and the second hits the occupied proxima + 2.
        const std::int64_t proxima = scalar("SELECT TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL FROM DUAL").asInt();
        run("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR) "
            "VALUES (:I, -1, 0)",
            {{"I", {}, Value(proxima + c.falha)}});
        prepara(k, c.parcelas, 2, Hoje());
        confirma();
        EXPECT_THROW(dlg->B_OKClick(nullptr), db::DatabaseError);
        // No key of the instalments that did succeed is left in the dialog after the failure.
        EXPECT_EQ(dlg->v_new_sequencial, 0);
        // The instalments before the failing one stay, each with its line.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > " +
                            std::to_string(k))
                      .asInt(),
                  c.falha - 1);
        // The join counts lines that belong to an existing new title, which also keeps the
        // blocking line of title -1 out of the count.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR C JOIN TORVO_FIN.TITULO_PAGAR T "
                            "ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR "
                            "WHERE T.SEQUENCIAL_TITULO_PAGAR > " +
                            std::to_string(k))
                      .asInt(),
                  c.falha - 1);
        // Nothing of the failed one waits in the session either.
        EXPECT_EQ(
            scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > " + std::to_string(k))
                .asInt(),
            c.falha - 1);
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > :K", {{"K", {}, Value(k)}});
        // The key taken stays taken only for its own round.
        run("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = -1");
    }
}

// For a title tied to an invoice, the last instalment takes the invoice total less everything
// already in its titles, instead of repeating the source's value.
TEST_F(Parcelas, TheLastInstalmentOfAnInvoiceTitleTakesWhatTheInvoiceLacks) {
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, VALOR_TOTAL) VALUES (50, 'M', 1000)");
    Titulo t;
    t.numero = "NE-1";
    t.valor = 300;
    t.origem = "M";
    const std::int64_t k = titulo(t);
    // The source is the only title at this point, so the update needs no condition.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 50");
    linha(k, 200, 11);
    linha(k, 100, 12);
    prepara(k, "2", 2, Hoje());
    confirma();
    script.Expect(DialogKind::Information, "Parcelas geradas com sucesso !");
    dlg->B_OKClick(nullptr);
    db::ResultSet rs = parcelas(k);
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rs.rows[0][3].asDouble(), 300);
    EXPECT_DOUBLE_EQ(rs.rows[1][3].asDouble(), 400);  // 1000 - 300 - 300
    EXPECT_EQ(dlg->Label7->Caption(), "400,00");
    // The copied lines of 200 and 100 have to follow the larger title: the one with the greatest
    // new key absorbs the extra 100, making 200 + 200 = 400.
    EXPECT_DOUBLE_EQ(scalar("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                            {{"K", {}, rs.rows[1][5]}})
                         .asDouble(),
                     400);

    // An invoice already covered: the last one keeps the source's value.
    run("UPDATE TORVO_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 500");
    // NE-2 exists from the first run, so the source is renamed and its next number is NE-10. The
    // titles now hold 300 + 300 + 400 = 1000 against an invoice of 500; nothing is lacking, and
    // the new title keeps 300.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'NE-9' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(k)}});
    prepara(k, "1", 2, Hoje());
    confirma();
    script.Expect(DialogKind::Information, "Parcelas geradas com sucesso !");
    dlg->B_OKClick(nullptr);
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NE-10'").asDouble(), 300);
}

// Lines are copied with their own values, and the difference to the new title's value goes to one
// line only. For 700 the copies add up to 1000, so the second becomes 400 - 300 = 100; for 100 it
// becomes 400 - 900 = -500, as a negative line is accepted.
TEST_F(Parcelas, TheCopyAdjustsTheLineWithTheGreatestNewKey) {
    Titulo t;
    const std::int64_t k = titulo(t);
    linha(k, 600, 11);
    linha(k, 400, 12);
    struct Caso {
        double total;
        double ajustada;  // the second line copied, whose new key is the greatest
    } casos[] = {{700, 100}, {100, -500}, {1000, 400}, {1250.5, 650.5}};
    // Keys from 901 on serve as targets without a title being inserted for them here: the copy
    // works on line rows by key.
    std::int64_t novo = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        ++novo;
        dlg->CopiaRateioParcela(c.total, static_cast<double>(novo), static_cast<double>(k));
        db::ResultSet rs =
            run("SELECT CODIGO_EMPENHO, VALOR FROM TORVO_FIN.CUSTO_TITULO_PAGAR "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K ORDER BY ID_CUSTO_TITULO_PAGAR",
                {{"K", {}, Value(novo)}});
        ASSERT_EQ(rs.rows.size(), 2u);
        EXPECT_EQ(rs.rows[0][0].asInt(), 11);
        EXPECT_DOUBLE_EQ(rs.rows[0][1].asDouble(), 600);
        EXPECT_DOUBLE_EQ(rs.rows[1][1].asDouble(), c.ajustada);
        // A second copy onto a title that has lines adds none.
        dlg->CopiaRateioParcela(c.total, static_cast<double>(novo), static_cast<double>(k));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                         {{"K", {}, Value(novo)}})
                      .asInt(),
                  2);
    }
}

// The second choice of the radio group opens a panel with company and issue date, both required.
// They are checked after the confirmation, company first, and each missing one raises EAbort
// before anything is written.
TEST_F(Parcelas, PrevisaoNeedsItsCompanyAndIssueDateAndStampsThem) {
    Titulo t;
    t.numero = "PV-1";
    const std::int64_t k = titulo(t);
    prepara(k, "1", 2, Hoje());
    dlg->cxRadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(dlg->Panel2->Visible());
    EXPECT_EQ(dlg->EditEmpresaLocal->Text(), "1");
    EXPECT_EQ(dlg->Label10->Caption(), "EMPRESA UM LTDA");

    dlg->EditEmpresaLocal->SetText("");
    confirma();
    script.Expect(DialogKind::Error, "É necessário informar a Empresa Local!  ");
    EXPECT_THROW(dlg->B_OKClick(nullptr), ui::EAbort);
    // With the company filled in, the check of the issue date is reached.
    dlg->EditEmpresaLocal->SetText("2");
    dlg->cxDateEdit2->SetDate(DateTime());
    confirma();
    script.Expect(DialogKind::Error, "É necessário informar data de Emissão!  ");
    EXPECT_THROW(dlg->B_OKClick(nullptr), ui::EAbort);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 1);

    dlg->cxDateEdit2->SetDate(DateTime::fromDate(2024, 3, 1));
    confirma();
    script.Expect(DialogKind::Information, "Parcelas geradas com sucesso !");
    dlg->B_OKClick(nullptr);
    db::ResultSet rs =
        run("SELECT ORIGEM, CODIGO_EMPRESA_LOCAL, TO_CHAR(DATA_EMISSAO,'DD/MM/YYYY') "
            "FROM TORVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'PV-2'");
    ASSERT_EQ(rs.rows.size(), 1u);
    // Origin 'P' replaces the 'D' of ordinary instalments, and company and issue date come from
    // the panel, not from the source title.
    EXPECT_EQ(rs.rows[0][0].toString(), "P");
    EXPECT_EQ(rs.rows[0][1].asInt(), 2);
    EXPECT_EQ(rs.rows[0][2].toString(), "01/03/2024");
}

}  // namespace
}  // namespace payables::testing
