/*
 * Tests the boleto routines of several banks by comparing the complete log of a recording printer
 * with an expected one. The fixture inserts titles, points a query at them and scripts the print
 * dialog; print() runs one routine and marks() reads back what it wrote to the titles. The helpers
 * at(), from() and golden() build the expected log from kTitles, whose texts have to agree with
 * the rows of addTitles(). The later tests cover optional lines, replaced characters and failures
 * of the database and of the device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/tests/routines/RoutinesFixture.h"
#include "platform/db/TQuery.h"
#include "platform/host/Printing.h"
#include "platform/printing/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"
#include "printing/Boletos.h"

namespace {

using Routine = void (*)(platform::db::TDataSet**, platform::host::TRDprint**);
using Log = std::vector<std::string>;

// Three titles due 10/01/2025 .. 12/01/2025, issued 05/12/2024, keys 11 to
// 13, the payer's data fixed, the first boleto number 500.
class BoletosTest : public core::testing::RoutinesFixture {
protected:
    // The base fixture goes first, since run() needs its database. The configuration row inserted
    // here is also the one the cooperative test updates.
    void SetUp() override {
        RoutinesFixture::SetUp();
        platform::ui::Application().SetDialogs(&dialogs_);
        run("INSERT INTO TORVO.CONFIG_TORVO (ATIVA_LOG_AUDITORIA) VALUES (1)");
        titles_.SetDatabaseName("Data_Base");
    }
    // The query is closed while the database is still there, and the application lets go of
    // dialogs_ before that member is destroyed.
    void TearDown() override {
        titles_.Close();
        platform::ui::Application().SetDialogs(nullptr);
        RoutinesFixture::TearDown();
    }

    // Title i gets key 11 + i, number NF100-(i + 1) and due day 10 + i, so i = 2 is key 13, due
    // 12/01/2025, worth 15000. Only three values exist, so n must not exceed 3.
    void addTitles(int n = 3) {
        const char* values[] = {"1234.56", "80", "15000"};
        for (int i = 0; i < n; ++i) {
            std::string k = std::to_string(11 + i);
            run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, DATA_EMISSAO, "
                "DATA_VENCIMENTO, DATA_DESCONTO, SITUACAO) VALUES (" +
                k + ", 'NF100-" + std::to_string(i + 1) + "', " + values[i] +
                ", TO_DATE('05/12/2024','DD/MM/YYYY'), TO_DATE('" + std::to_string(10 + i) +
                "/01/2025','DD/MM/YYYY'), TO_DATE('01/01/2025','DD/MM/YYYY'), 'A')");
        }
    }

    // The host's dataset: the titles with the payer's fields; `minimum` is
    // each title's VALOR_MINIMO_BOLETO.
    void prepareDataset(const std::string& minimum = "0",
                        const std::string& payer = "'ACME LTDA - 12.345.678/0001-90'") {
        // Only the text is set; the query is not opened here. Both arguments are pasted in as SQL
        // expressions, which is why the payer carries its own quotes and may also be a parameter
        // such as :NOME.
        titles_.SQL().Clear();
        titles_.SQL().Add(
            "SELECT 500 numero_primeiro_boleto, t.SEQUENCIAL_TITULO_RECEBER, t.DATA_VENCIMENTO, t.DATA_EMISSAO, "
            "t.NUMERO_TITULO, t.VALOR, 'Curitiba' CIDADE, 'Rua das Flores, 10' ENDERECO, 'Centro' BAIRRO, "
            "'80010-000' CEP, 'PR' UF, " +
            payer +
            " NOME_CGC_CLIENTE, 'ACME LTDA' RAZAO_SOCIAL, "
            "'12.345.678/0001-90' CNPJ_CLIENTE, '98.765.432/0001-10' CNPJ, 1.5 MORA_DIARIA, 0.05 MORA, "
            "12.5 VALOR_DESCONTO, t.DATA_DESCONTO, " +
            minimum +
            " VALOR_MINIMO_BOLETO, 3.2 TAXA_ADICIONAL, "
            "'Especie DM' observacao_especie, '77/5' CODIGO_CLIENTE_REPRESENTANTE, 77 CODIGO_CLIENTE, "
            "5 CODIGO_REPRESENTANTE FROM TORVO_FIN.TITULO_RECEBER t ORDER BY t.SEQUENCIAL_TITULO_RECEBER");
    }

    // Scripts one accepted print dialog for the routine, so it suits only runs that get as far as
    // the dialog. The log is returned whole: a test that prints more than once clears it between
    // runs.
    Log print(Routine routine) {
        dialogs_.ExpectPrint().Accept();
        // The routines take pointers to pointers, so local variables of the base type are needed
        // to take the address of.
        platform::db::TDataSet* ds = &titles_;
        platform::host::TRDprint* p = &printer_;
        routine(&ds, &p);
        return printer_.Log();
    }

    // One text per title: key, colon, bank number, situation. A printed title reads "11:500I"; an
    // untouched one has no number yet and reads "11:A".
    std::vector<std::string> marks() {
        std::vector<std::string> out;
        for (const auto& row : run("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SITUACAO FROM "
                                   "TORVO_FIN.TITULO_RECEBER ORDER BY 1")
                                   .rows)
            out.push_back(row[0].toString() + ":" + row[1].toString() + row[2].toString());
        return out;
    }

    platform::ui::ScriptedDialogs dialogs_;
    platform::db::TQuery titles_;
    platform::host::TRDprint printer_;
};

// The texts expected on paper for one title, with the value already in Brazilian format and the
// number counted up from 500.
struct Title {
    std::string due, key, value, number;
};
const Title kTitles[] = {{"10/01/2025", "NF100-1", "1.234,56", "500"},
                         {"11/01/2025", "NF100-2", "80,00", "501"},
                         {"12/01/2025", "NF100-3", "15.000,00", "502"}};

// Builds a log entry in the printer's own notation, for instance Print 2,67 [bold 12cpi]
// "10/01/2025"; without styles the brackets are left out.
std::string at(int line, int column, const std::string& text, const std::string& styles = "") {
    return "Print " + std::to_string(line) + "," + std::to_string(column) +
           (styles.empty() ? "" : " [" + styles + "]") + " \"" + text + "\"";
}
// Where a right-aligned text that ends at `end` starts.
int from(int end, const std::string& text) { return end - static_cast<int>(text.size()) + 1; }

// Frames the pages the way a whole job is logged: the set-up, Open, the titles with NewPage
// between them but not before the first, then the dialog and Close. The dialog comes after the
// pages, so the titles are already printed when it is confirmed.
Log golden(const Log& setUp, const std::function<Log(const Title&)>& page, int titles = 3) {
    Log log = setUp;
    log.push_back("Open");
    for (int i = 0; i < titles; ++i) {
        if (i) log.push_back("NewPage");
        for (const std::string& l : page(kTitles[i])) log.push_back(l);
    }
    log.push_back("SetupDialog confirmed");
    log.push_back("Close");
    return log;
}

// The set-up shared by the routines that print on a 24-line page.
const Log k24 = {"PageLines 24", "PageColumns 82", "StandardCpi 12"};

// Besides the log, this test checks the marks, the commits and the finished page grid.
TEST_F(BoletosTest, BancoDoBrasilThreeTitlesFrom500) {
    addTitles();
    prepareDataset();
    Log expected = golden(k24, [](const Title& t) {
        return Log{at(2, 67, t.due, "bold 12cpi"),
                   at(5, 2, "05/12/2024"),
                   at(5, 14, t.key),
                   at(5, 38, "DM"),
                   at(5, 47, "N"),
                   at(5, 51, "05/12/2024"),
                   at(6, from(80, t.value), t.value),
                   at(8, 2, t.number),
                   at(9, 2, "Permanencia por dia: R$ 1,50"),
                   at(10, 2, "Apos o vencimento pagar somente no Banco do Brasil."),
                   at(11, 2, "CNPJ cedente : 98.765.432/0001-10"),
                   at(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"),
                   at(15, 6, "ACME LTDA - 12.345.678/0001-90"),
                   at(16, 6, "Rua das Flores, 10 - Centro"),
                   at(17, 6, "80010-000 - Curitiba"),
                   at(17, 77, "77/5")};
    });
    // The comparison covers order as well as content, so moving a print call inside the routine
    // fails the test even if the paper looks the same.
    EXPECT_EQ(print(printing::ImprimeBoletosNotaSaidaBancoDoBrasil), expected);
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I", "12:501I", "13:502I"}));
    // Each title is committed before the next one prints.
    std::vector<std::string> statements = sent();
    int updates = 0;
    for (std::size_t i = 0; i < statements.size(); ++i)
        if (statements[i].rfind("UPDATE TORVO_FIN.TITULO_RECEBER", 0) == 0) {
            // An update that ended the list would have no next statement to read, so the bound is
            // asserted before the index is used.
            ++updates;
            ASSERT_LT(i + 1, statements.size());
            EXPECT_EQ(statements[i + 1].substr(0, 6), "commit");
        }
    // Without this count the loop would pass even if no update had been sent.
    EXPECT_EQ(updates, 3);
    // The page as a person reads it: the value ends at column 80.
    std::vector<std::string> grid = printer_.Grid(0);
    ASSERT_EQ(grid.size(), 24u);
    EXPECT_EQ(grid[5], std::string(72, ' ') + "1.234,56");
    EXPECT_EQ(grid[1], std::string(66, ' ') + "10/01/2025");
    EXPECT_EQ(printer_.Grid(2)[7], " 502");
}

TEST_F(BoletosTest, BradescoThreeTitles) {
    addTitles();
    prepareDataset();
    Log expected = golden(k24, [](const Title& t) {
        return Log{at(2, 1, "Curitiba"),
                   at(1, 68, t.due, "bold 12cpi"),
                   at(5, 1, "05/12/2024"),
                   at(5, 13, t.key),
                   at(5, 43, "05/12/2024"),
                   at(6, from(77, t.value), t.value),
                   at(10, 1, t.number),
                   at(8, 1, "R$ 12,50"),
                   at(8, 23, "01/01/2025"),
                   at(8, 35, "R$ 1,50"),
                   at(11, 1, "CNPJ cedente: 98.765.432/0001-10"),
                   at(12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"),
                   at(14, 1, "Especie DM"),
                   at(15, 5, "ACME LTDA - 12.345.678/0001-90"),
                   at(16, 5, "Rua das Flores, 10 - Centro"),
                   at(17, 5, "80010-000 - Curitiba - PR"),
                   at(17, 74, "77/5")};
    });
    EXPECT_EQ(print(printing::ImprimeBoletosNotaSaidaBradesco), expected);
}

TEST_F(BoletosTest, CredinospThreeTitles) {
    addTitles();
    prepareDataset();
    // This form has its own set-up, 32 lines at 8 per inch, and its value ends at column 69, so
    // "1.234,56" starts at 62.
    Log expected = golden({"PageLines 32", "PageColumns 82", "StandardCpi 12", "LinesPerInch 8"}, [](const Title& t) {
        return Log{at(3, 62, t.due, "bold 12cpi"),
                   at(7, 1, "05/12/2024"),
                   at(7, 13, t.key),
                   at(7, 44, "05/12/2024", "17cpi"),
                   at(9, from(69, t.value), t.value),
                   at(12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", "12cpi"),
                   at(13, 1, "DE 5% AO MES", "12cpi"),
                   at(21, 3, "ACME LTDA - 12.345.678/0001-90", "20cpi"),
                   at(22, 3, "Rua das Flores, 10 - Centro", "20cpi"),
                   at(23, 3, "80010-000 - Curitiba - PR", "20cpi")};
    });
    EXPECT_EQ(print(printing::ImprimeBoletosNotaSaidaCredinosp), expected);
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I", "12:501I", "13:502I"}));
}

TEST_F(BoletosTest, RealThreeTitles) {
    addTitles();
    prepareDataset();
    // The value ends at column 77 here, so "80,00" starts at 73.
    Log expected = golden(k24, [](const Title& t) {
        return Log{at(2, 1, "Curitiba"),
                   at(2, 68, t.due, "bold 12cpi"),
                   at(6, 1, "05/12/2024"),
                   at(6, 13, t.key),
                   at(6, 47, "05/12/2024"),
                   at(7, from(77, t.value), t.value),
                   at(9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"),
                   at(10, 1, "AO MES"),
                   at(15, 5, "ACME LTDA - 12.345.678/0001-90", "20cpi"),
                   at(16, 5, "Rua das Flores, 10 - Centro", "20cpi"),
                   at(17, 5, "80010-000 - Curitiba - PR", "20cpi")};
    });
    EXPECT_EQ(print(printing::ImprimeBoletosNotaSaidaReal), expected);
}

TEST_F(BoletosTest, MorvelaSetsNothingAndPrintsTheInterest) {
    addTitles();
    prepareDataset();
    // The empty set-up means that Open has to be the very first entry of the log.
    Log expected = golden({}, [](const Title& t) {
        // The interest is the value times the dataset's MORA of 0.05: 1234.56 gives 61.728,
        // rounded to 61,73, while 80 gives 4,00 and 15000 gives 750,00.
        std::string interest = t.key == "NF100-1" ? "R$ 61,73" : t.key == "NF100-2" ? "R$ 4,00" : "R$ 750,00";
        return Log{at(2, 2, "Curitiba"),
                   at(2, 62, t.due),
                   at(6, 2, "05/12/2024"),
                   at(6, 14, t.key),
                   at(6, 30, "DUPL."),
                   at(6, 39, "N"),
                   at(7, from(71, t.value), t.value),
                   at(9, 36, interest),
                   at(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"),
                   at(12, 2, "NAO EFETUAR DEPOSITOS"),
                   at(16, 9, "ACME LTDA - 12.345.678/0001-90"),
                   at(17, 9, "Rua das Flores, 10 - Centro"),
                   at(18, 9, "80010-000 - Curitiba")};
    });
    EXPECT_EQ(print(printing::ImpressaoBoletoMorvela), expected);
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I", "12:501I", "13:502I"}));
}

TEST_F(BoletosTest, AnEmptyDatasetMarksNothingButShowsTheSetUpAndCloses) {
    // No titles are inserted, so the query runs but returns no rows. The job is still opened,
    // confirmed and closed, with no print entry between.
    prepareDataset();
    EXPECT_EQ(print(printing::ImprimeBoletosNotaSaidaReal),
              (Log{"PageLines 24", "PageColumns 82", "StandardCpi 12", "Open", "SetupDialog confirmed", "Close"}));
}

TEST_F(BoletosTest, BradescoAdditionalFeeOnlyWhenTheMinimumIsAboveTheValue) {
    addTitles(1);  // VALOR 1234.56
    struct Case {
        std::string minimum;
        bool fee;
    };
    // The cases sit around the title's 1234.56: one cent above it brings the fee, the same amount
    // does not, and neither does a lower one.
    for (const Case& c : {Case{"1234.57", true}, Case{"1234.56", false}, Case{"100", false}}) {
        // Without this an entry left by the first case would still be found in the later ones.
        printer_.ClearLog();
        prepareDataset(c.minimum);
        Log log = print(printing::ImprimeBoletosNotaSaidaBradesco);
        bool fee = std::find(log.begin(), log.end(), at(13, 1, "Taxa Adicional: 3,20")) != log.end();
        EXPECT_EQ(fee, c.fee) << c.minimum;
        // Closed so that the next case reads its own minimum. The title can be printed again
        // because the query does not filter on the situation.
        titles_.Close();
    }
}

// Runs two routines through the same four cases, and picks out of each log only the two note
// lines.
TEST_F(BoletosTest, InvoiceNotesOnlyForACooperative) {
    addTitles(1);
    prepareDataset();
    const std::string longNote(60, 'x');
    struct Case {
        std::string cooperative;
        int notes;
        Log expected;
    };
    // The notes are joined by slashes after one heading. The 83 characters are cut at 55, in the
    // middle of the long note, which leaves 28 for the second line.
    const std::string all = "Nota Fiscal: 1001/" + longNote + "/1003";  // 13 + 5 + 60 + 5 = 83 characters
    // An empty expected list means that neither line is printed, as for a null or zero
    // cooperative. With one short note both lines are printed, the second one empty.
    const Case cases[] = {
        {"NULL", 1, {}},
        {"0", 1, {}},
        {"1", 1, {"Nota Fiscal: 1001", ""}},
        {"1", 3, {all.substr(0, 55), all.substr(55)}},
    };
    for (Routine r : {printing::ImprimeBoletosNotaSaidaCredinosp, printing::ImprimeBoletosNotaSaidaReal}) {
        // The first of the two note lines on each form: 12 for Real, 15 for Credinosp.
        const int line = r == printing::ImprimeBoletosNotaSaidaReal ? 12 : 15;
        for (const Case& c : cases) {
            run("UPDATE TORVO.CONFIG_TORVO SET CODIGO_COOPERATIVA = " + c.cooperative);
            // Clears the notes of the case before, whose ids would otherwise be inserted again.
            run("DELETE FROM TORVO_FIN.TITULO_RECEBER_OBSERVACAO");
            const std::string obs[] = {"1001", longNote, "1003"};
            for (int i = 0; i < c.notes; ++i)
                run("INSERT INTO TORVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
                    "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (" +
                    std::to_string(i + 1) + ", 11, '" + obs[i] + "')");
            printer_.ClearLog();
            Log log = print(r);
            // Selected by line, column and style rather than by text, so an empty second line is
            // caught as well.
            Log notes;
            for (const std::string& l : log)
                if (l.rfind("Print " + std::to_string(line) + ",1 [20cpi]", 0) == 0 ||
                    l.rfind("Print " + std::to_string(line + 1) + ",1 [20cpi]", 0) == 0)
                    notes.push_back(l);
            Log expected;
            if (!c.expected.empty())
                expected = {at(line, 1, c.expected[0], "20cpi"), at(line + 1, 1, c.expected[1], "20cpi")};
            EXPECT_EQ(notes, expected) << c.cooperative << " " << c.notes;
            titles_.Close();
        }
    }
    // A title without notes prints neither line.
    run("DELETE FROM TORVO_FIN.TITULO_RECEBER_OBSERVACAO");
    // The cooperative is still 1 from the last case, so it is the lack of notes, and not the
    // setting, that keeps the lines away.
    printer_.ClearLog();
    Log log = print(printing::ImprimeBoletosNotaSaidaReal);
    for (const std::string& l : log) EXPECT_EQ(l.find("Nota Fiscal"), std::string::npos);
}

TEST_F(BoletosTest, ADatabaseErrorOnTheThirdTitleKeepsTheFirstTwoAndTheJobOpen) {
    addTitles();
    prepareDataset();
    // The trigger lets keys 11 and 12 be updated and aborts the update of key 13 alone.
    run("CREATE TRIGGER FALHA BEFORE UPDATE ON TORVO_FIN.TITULO_RECEBER WHEN OLD.SEQUENCIAL_TITULO_RECEBER = 13 "
        "BEGIN SELECT RAISE(ABORT, 'falha no titulo 13'); END");
    platform::db::TDataSet* ds = &titles_;
    platform::host::TRDprint* p = &printer_;
    // Called directly and not through print(): the error comes before the closing dialog, so an
    // accepted dialog would be left unused in the script.
    EXPECT_ANY_THROW(printing::ImprimeBoletosNotaSaidaBancoDoBrasil(&ds, &p));
    EXPECT_TRUE(printer_.IsOpen());
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I", "12:501I", "13:A"}));
    // The third page exists although its title was not marked: the page is started before the
    // update that fails.
    EXPECT_EQ(printer_.Pages().size(), 3u);
}

TEST_F(BoletosTest, ControlBytesInThePayersNamePrintAsBlanksAndAreListed) {
    addTitles(1);
    prepareDataset("0", ":NOME");
    // The literal is split after \x1b because D and A are hexadecimal digits and would be read as
    // part of the escape.
    titles_.ParamByName("NOME").SetAsString(
        "AC\rME\nLT\x1b"
        "DA\x0c");
    dialogs_.ExpectPrint().Accept();
    // The name starts at column 6, so its third character is at column 8 and the other replaced
    // ones at 11, 14 and 17. The routine has to report them all in a single warning.
    dialogs_.Expect(platform::ui::DialogKind::Warning,
                    "Caracteres substituídos na impressão:\r"
                    "Página 1, linha 15, coluna 8: U+000D gravado como espaço\r"
                    "Página 1, linha 15, coluna 11: U+000A gravado como espaço\r"
                    "Página 1, linha 15, coluna 14: U+001B gravado como espaço\r"
                    "Página 1, linha 15, coluna 17: U+000C gravado como espaço");
    platform::db::TDataSet* ds = &titles_;
    platform::host::TRDprint* p = &printer_;
    printing::ImprimeBoletosNotaSaidaBancoDoBrasil(&ds, &p);
    // An empty text means that each scripted dialog did appear.
    EXPECT_EQ(dialogs_.Verify(), "");
    // Every control byte takes up one blank, so the letters after it keep their columns; the blank
    // from the last one does not show at the end of the row.
    EXPECT_EQ(printer_.Grid(0)[14], "     AC ME LT DA");
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I"}));
}

// Contrasts two failures: a device that is not there stops the routine before it touches a title,
// while one that fails on writing is noticed only after all titles are marked.
TEST_F(BoletosTest, AMissingDeviceIsRefusedBeforeAnyMarkAndAFailedSendIsReported) {
    addTitles(2);
    prepareDataset();
    const std::string missing = (dir_ / "lp0").string();
    const std::string full = (dir_ / "cheia.prn").string();
    // On Linux /dev/full can be opened but refuses each write for lack of space, which gives a
    // real write error without filling a disk.
    std::filesystem::create_symlink("/dev/full", full);
    platform::db::TDataSet* ds = &titles_;
    platform::host::TRDprint* p = &printer_;
    // No dialog is scripted for this run, because the routine fails before reaching it.
    printer_.SetDevice(missing);
    try {
        printing::ImprimeBoletosNotaSaidaBancoDoBrasil(&ds, &p);
        // Reached only if the routine returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const platform::printing::EPrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao enviar para a impressora " + missing + ": o dispositivo não existe");
    }
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:A", "12:A"}));
    // The refusal must not create a file under the missing name either.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A device that opens and takes no byte fails at the close: the titles,
    // marked and committed one by one before it, keep their numbers.
    printer_.SetDevice(full);
    dialogs_.ExpectPrint().Accept();
    try {
        printing::ImprimeBoletosNotaSaidaBancoDoBrasil(&ds, &p);
        ADD_FAILURE() << "no error";
    } catch (const platform::printing::EPrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao enviar para a impressora " + full + ": não há espaço livre no disco");
    }
    // Numbering starts at 500 again, since the refused run used up no number.
    EXPECT_EQ(marks(), (std::vector<std::string>{"11:500I", "12:501I"}));
    // The failed close still ends the job, and nothing is recorded as sent. After a database
    // error, in contrast, the printer stays open.
    EXPECT_FALSE(printer_.IsOpen());
    EXPECT_TRUE(printer_.Jobs().empty());
}

}  // namespace
