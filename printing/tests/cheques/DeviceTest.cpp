// The cheque screen against its printer: nothing is numbered that the
// printer did not take, the numbers of a run are checked before the first
// front, and a movement the list cannot hold never stops the screen.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "ChequeFixture.h"
#include "platform/io/Cp1252File.h"
#include "platform/tests/printing/FifoReader.h"

namespace printing::testing {
namespace {

using ui::DialogKind;

// The workstation's device setting, empty, with the environment's cleared.
class SemImpressora {
public:
    // Clears both the variable and the setting, since either could name a device. The setting is
    // not put back on destruction, so whoever needs a printer next must set one.
    SemImpressora() {
        // The value is copied before unsetenv, because the pointer from getenv may not survive a
        // change to the environment.
        if (const char* d = std::getenv(platform::printing::kPrinterDeviceVariable)) salvo_ = d;
        ::unsetenv(platform::printing::kPrinterDeviceVariable);
        platform::printing::SetPrinterDevice("");
    }
    ~SemImpressora() {
        // Restores the variable only if it held text; one that was absent stays absent.
        if (!salvo_.empty()) ::setenv(platform::printing::kPrinterDeviceVariable, salvo_.c_str(), 1);
    }

private:
    std::string salvo_;
};

class ChequeDevice : public ChequeFixture {
protected:
    // A device path of the test's own that takes no byte: a link to /dev/full.
    std::string cheia() {
        // /dev/full can be opened but answers every write with "no space left", so the failure
        // comes after the open. The link is made once, as a test calls this several times and
        // creating it twice would throw.
        const auto link = dir_ / "cheia.prn";
        if (!std::filesystem::is_symlink(link)) std::filesystem::create_symlink("/dev/full", link);
        return link.string();
    }
    // Nothing creates this path, and a test checks that printing does not create it either.
    std::string ausente() { return (dir_ / "lp0").string(); }
    std::vector<std::string> documentos(int ate) {
        // Expects keys 1 to ate without gaps and reads them from the database in key order.
        std::vector<std::string> out;
        for (int k = 1; k <= ate; ++k) out.push_back(documento(k));
        return out;
    }
    // The printed texts of a line and column, in order.
    static std::vector<std::string> em(const platform::printing::TDotMatrix& p, const std::string& lugar) {
        std::vector<std::string> out;
        // A log entry reads: Print 5,46 "NF-T1". The prefix runs through the opening quote, so
        // "5,4" cannot match "5,46". Here it is 12 characters of 18, and dropping the closing
        // quote as well leaves the 5 of NF-T1.
        const std::string prefixo = "Print " + lugar + " \"";
        for (const std::string& l : p.Log())
            if (l.rfind(prefixo, 0) == 0) out.push_back(l.substr(prefixo.size(), l.size() - prefixo.size() - 1));
        return out;
    }
};

// One state of the printer: caso labels the trace, and tipo selects how the test sets the device
// and which dialogs and error it expects.
struct Dispositivo {
    const char* caso;
    enum { Gravador, Nenhum, Ausente, Cheio } tipo;
};
const Dispositivo kDispositivos[] = {
    {"the recording device", Dispositivo::Gravador},
    {"no device configured", Dispositivo::Nenhum},
    {"a device path that does not exist", Dispositivo::Ausente},
    {"a device that refuses every write", Dispositivo::Cheio},
};

// Runs the same two cheques against each device. Success must change the movements, the list and
// the device file together; failure must leave the movements and the list as they were.
TEST_F(ChequeDevice, TheMovementsAreNumberedOnlyOnceThePrinterTookTheWholeJob) {
    for (const Dispositivo& d : kDispositivos) {
        SCOPED_TRACE(d.caso);
        // The cases share one database and reuse keys 1 and 2, so the previous case's rows have to
        // go first.
        run("DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO");
        movimento(1, "-", "A", 10);
        movimento(2, "-", "B", 20);
        // Declared inside the loop so the environment variable comes back at the end of each case;
        // emplace switches it on for the one case without a device.
        std::optional<SemImpressora> semImpressora;
        // Stays empty for the working device, and the branches below read that as the case that
        // must succeed.
        std::string erro;
        switch (d.tipo) {
        case Dispositivo::Gravador: platform::printing::SetPrinterDevice(device); break;
        case Dispositivo::Nenhum:
            semImpressora.emplace();
            erro = "Nenhuma impressora configurada para esta estação (TORVO_PRINTER_DEVICE).";
            break;
        case Dispositivo::Ausente:
            platform::printing::SetPrinterDevice(ausente());
            erro = "Erro ao enviar para a impressora " + ausente() + ": o dispositivo não existe";
            break;
        case Dispositivo::Cheio:
            platform::printing::SetPrinterDevice(cheia());
            erro = "Erro ao enviar para a impressora " + cheia() + ": não há espaço livre no disco";
            break;
        }
        errors.clear();
        auto& t = tela();
        escolheConta(t);
        faixa(t, "101", "102");
        if (erro.empty()) {
            respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
        } else {
            // A failed front ends the run, so no question about backs, copies or the report is
            // scripted. Were one asked, the script would not match.
            script.Expect(DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(ui::mrYes);
            // Only a device that opens shows the set-up before it fails.
            if (d.tipo == Dispositivo::Cheio) script.ExpectPrint().Accept();
        }
        t.UserClick(*t.B_Print);
        if (erro.empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_EQ(documentos(2), (std::vector<std::string>{"101", "102"}));
            EXPECT_TRUE(listados(t).empty());
            // The payee is padded with asterisks on paper, so this also shows that the front's
            // text really reached the device file.
            EXPECT_NE(arquivo(device).find("A*****"), std::string::npos);
        } else {
            ASSERT_EQ(errors, std::vector<std::string>{erro});
            // Neither the movements nor the list took a number; the cheques wait, listed.
            EXPECT_EQ(documentos(2), (std::vector<std::string>{"-", "-"}));
            EXPECT_EQ(listados(t), (std::vector<std::string>{"-:A", "-:B"}));
            // A failed job must also be closed, or the screen would be left with a half-finished
            // print.
            EXPECT_FALSE(t.RDprint1->IsOpen());
        }
        EXPECT_FALSE(std::filesystem::exists(ausente())) << "a missing device is never made";
        EXPECT_EQ(script.Verify(), "");
        // ProcessMessages follows Release so that the old screen can go before the next case opens
        // its own.
        t.Release();
        ui::Application().ProcessMessages();
    }
}

// The printer reached through a FIFO whose reader takes the first 100 bytes
// of the run's fronts and leaves while the rest is being written: the screen
// lives, tells it, and numbers nothing.
TEST_F(ChequeDevice, AReaderLeavingInTheMiddleOfTheFrontsNumbersNothing) {
    constexpr int kCheques = 30;
    // Each front has 24 lines, so 30 fronts hold 720 line ends alone, well over the 100 bytes the
    // reader takes. The reader therefore leaves with part of the job still unsent.
    for (int k = 1; k <= kCheques; ++k) movimento(k, "-", "FORNECEDOR " + std::to_string(k), 10.0 * k);
    const std::string fifo = (dir_ / "impressora.fifo").string();
    // An ASSERT, because without the FIFO the rest of the test would have nothing to print to.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    platform::printing::SetPrinterDevice(fifo);
    // Opening a FIFO can block until the other end opens too, so the watchdog is in place before
    // the reader and the screen.
    platform::testing::Watchdog watchdog(60);
    platform::testing::FifoReader leitor(fifo, 100, 4096);
    auto& t = tela();
    escolheConta(t);
    // 101 to 130, exactly one number for each of the 30 cheques, so a missing number cannot come
    // from a short range.
    faixa(t, "101", std::to_string(100 + kCheques));
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(ui::mrYes);
    script.ExpectPrint().Accept();
    t.UserClick(*t.B_Print);
    EXPECT_EQ(errors, std::vector<std::string>{"Erro ao enviar para a impressora " + fifo +
                                               ": a conexão com a impressora foi encerrada durante a impressão"});
    // Shows that printing had really begun, so this is a failure midway and not a refusal at the
    // start.
    EXPECT_EQ(leitor.Taken().size(), 100u);
    EXPECT_EQ(documentos(kCheques), std::vector<std::string>(kCheques, "-"));
    EXPECT_EQ(listados(t).size(), static_cast<std::size_t>(kCheques)) << "the cheques wait, listed";
    EXPECT_FALSE(t.RDprint1->IsOpen());
}

// Backs and copies are started here from their own buttons, without a run of fronts. The movement
// is added once, outside the loop, because no case may change it.
TEST_F(ChequeDevice, BacksAndCopiesAreRefusedAlikeAndMarkNothing) {
    movimento(1, "-", "A", 10);
    pago(11, 1, "NF1", 10);
    for (const Dispositivo& d : kDispositivos) {
        if (d.tipo == Dispositivo::Gravador) continue;
        SCOPED_TRACE(d.caso);
        std::optional<SemImpressora> semImpressora;
        if (d.tipo == Dispositivo::Nenhum) semImpressora.emplace();
        if (d.tipo == Dispositivo::Ausente) platform::printing::SetPrinterDevice(ausente());
        if (d.tipo == Dispositivo::Cheio) platform::printing::SetPrinterDevice(cheia());
        errors.clear();
        auto& t = tela();
        escolheConta(t);
        // A single set-up is scripted although two jobs follow: the backs show it, the copies do
        // not.
        if (d.tipo == Dispositivo::Cheio) script.ExpectPrint().Accept();
        t.UserClick(*t.B_Verso);
        // Registered before the click, since the dialog opens and closes inside it. Accepting it
        // as it stands starts the copy.
        script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) { f.UserClick("B_OK"); });
        t.UserClick(*t.SpeedButton1);
        // An ASSERT, as the next line reads both entries. Equal texts mean that the backs and the
        // copy failed for the same reason.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], errors[1]);
        EXPECT_EQ(documento(1), "-");
        EXPECT_EQ(listados(t), (std::vector<std::string>{"-:A"}));
        t.Release();
        ui::Application().ProcessMessages();
    }
}

TEST_F(ChequeDevice, ABackThatFailsAfterTheFrontsLeavesTheRunsChequesNumberedAndHandled) {
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);
    pago(11, 1, "NF1", 10);
    auto& t = tela();
    escolheConta(t);
    faixa(t, "101", "102");
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(ui::mrYes);
    script.ExpectPrint().Accept();
    // The device is swapped while the question about backs is being answered: the fronts have
    // already gone to the good file and the backs will meet the full one.
    script.Expect(DialogKind::Confirmation, "verso(s)").Answer(ui::mrYes).Do([this] {
        platform::printing::SetPrinterDevice(cheia());
    });
    // The last entry of the script: the failing back ends the run before copies or the report are
    // asked about.
    script.ExpectPrint().Accept();
    t.UserClick(*t.B_Print);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(cheia()), std::string::npos) << errors[0];
    // The fronts went: their numbers stand, and the run's rows are handled, so
    // no later run numbers and prints them again.
    EXPECT_EQ(documentos(2), (std::vector<std::string>{"101", "102"}));
    EXPECT_TRUE(listados(t).empty());
}

TEST_F(ChequeDevice, BacksAndCopiesOfARunCoverItsChequesInNumberOrder) {
    // Numbers 9 and 10: as texts "10" sorts before "9".
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);
    movimento(3, "-", "C", 30);
    pago(11, 1, "T1", 10);
    pago(12, 2, "T2", 20);
    pago(13, 3, "T3", 30);
    auto& t = tela();
    escolheConta(t);
    // Two numbers for three waiting cheques, so C gets none and must stay out of the backs and
    // copies as well.
    faixa(t, "9", "10");
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(ui::mrYes);
    script.ExpectPrint().Accept();
    script.Expect(DialogKind::Confirmation, "verso(s)").Answer(ui::mrYes);
    script.ExpectPrint().Accept();
    script.Expect(DialogKind::Confirmation, "cópia(s)").Answer(ui::mrYes);
    // The run's copies go through the same number dialog as the button's; here the test types 1 in
    // E_Copia before accepting.
    script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) {
        f.UserType("E_Copia", "1");
        f.UserClick("B_OK");
    });
    script.Expect(DialogKind::Confirmation, "relação de cheques emitidos").Answer(ui::mrNo);
    t.UserClick(*t.B_Print);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(documentos(3), (std::vector<std::string>{"9", "10", "-"}));
    // The log gives the title's kind and number joined, NF from kind 1 and T1 from pago. T3 is
    // missing because its cheque was not part of the run.
    EXPECT_EQ(em(*t.RDprint1, "5,46"), (std::vector<std::string>{"NF-T1", "NF-T2"}));
    const auto linhas = platform::io::ReadCp1252Records("Cheque.txt");
    // Each copy takes 34 records, so the second begins at index 34. Its sixth record holds the
    // number right-aligned in 10 places after 8 blanks, which makes the 18 characters compared:
    // nine blanks and "9", then eight blanks and "10".
    ASSERT_EQ(linhas.size(), 34u * 2);
    EXPECT_EQ(linhas[5].substr(0, 18), std::string(8, ' ') + "         9");
    EXPECT_EQ(linhas[34 + 5].substr(0, 18), std::string(8, ' ') + "        10");
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:C"}));
}

// Three cheques wait, so of the typed range 101 to 110 the run would use 101, 102 and 103. The
// issued 102 clashes and is named; 104 lies within the typed range but would not be reached, so
// the question leaves it out.
TEST_F(ChequeDevice, NumbersTheAccountIssuedAlreadyAreAskedAboutAndNoPrintsNothing) {
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);
    movimento(3, "-", "C", 30);
    movimento(9, "102", "JA EMITIDO", 5);
    movimento(8, "104", "FORA DA FAIXA", 5);
    auto& t = tela();
    escolheConta(t);
    faixa(t, "101", "110");
    // Clearing the log first makes an empty log after the click mean that this run sent nothing to
    // the printer.
    t.RDprint1->ClearLog();
    script.ExpectMessageBox("Os números de cheque 102 já foram emitidos para esta conta. Deseja continuar?")
        .Answer(ui::mrNo);
    t.UserClick(*t.B_Print);
    EXPECT_EQ(script.Shown().back().flags & ui::MB_DEFBUTTON2, ui::MB_DEFBUTTON2) << "No is the default";
    EXPECT_TRUE(t.RDprint1->Log().empty());
    EXPECT_EQ(documentos(3), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:A", "-:B", "-:C"}));
    // Yes goes on with the range as typed.
    script.ExpectMessageBox("já foram emitidos").Answer(ui::mrYes);
    respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
    t.UserClick(*t.B_Print);
    // Going on skips no number: movement 2 takes 102 although movement 9 of the same account
    // already has it.
    EXPECT_EQ(documentos(3), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The list holds numbers of up to 10 digits. Starting at 9999999999, the second cheque would need
// 10000000000, which has 11, so the run is refused before its first question; starting one lower,
// both fit.
TEST_F(ChequeDevice, ANumberTheListCannotHoldIsRefusedBeforeAnyFront) {
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);
    auto& t = tela();
    escolheConta(t);
    // The expected documents also choose the script: "-" in first place means a refusal. The
    // refused case has to come first, because the accepted one uses up the two waiting cheques.
    struct Caso {
        const char *inicial, *final;
        std::vector<std::string> documentos;
    } casos[] = {
        {"9999999999", "99999999999", {"-", "-"}},
        {"9999999998", "9999999999", {"9999999998", "9999999999"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicial);
        faixa(t, c.inicial, c.final);
        t.RDprint1->ClearLog();
        if (c.documentos[0] == "-")
            script.Expect(DialogKind::Error, "O número de cheque 10000000000 tem mais de 10 dígitos.");
        else
            respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
        t.UserClick(*t.B_Print);
        EXPECT_EQ(documentos(2), c.documentos);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChequeDevice, AMovementTheListCannotHoldIsLeftOutNamedAndTheScreenWorks) {
    movimento(1, "-", "A", 10);
    movimento(6, "-", "F", -80);
    movimento(7, "-", "G", 0);
    movimento(8, "-", "H", 1e10);
    movimento(9, "-", "I", 9999999999.99);
    // movimento takes a double and cannot store a null, so the value is removed afterwards.
    run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET VALOR = NULL WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7");
    // Scripted before the screen exists, so the warning is covered whenever the listing raises it.
    // All the left-out movements share one message, one per line in key order.
    script.Expect(DialogKind::Warning,
                  "Movimentos bancários deixados fora da lista de cheques:\r"
                  "Movimento 6: valor negativo (-80,00)\r"
                  "Movimento 7: sem valor\r"
                  "Movimento 8: valor 10.000.000.000,00 acima de 9.999.999.999,99");
    auto& t = tela();
    // Before the list is shown nothing answers a double click.
    t.UserDblClick(*t.DBGrid1);
    // The handlers are called directly, so they run whatever state the buttons are in. With no
    // list yet they must open no dialog and raise no error.
    t.B_ModificaClick(t.B_Modifica);
    t.B_ExcluiClick(t.B_Exclui);
    escolheConta(t);
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:A", "-:I"}));
    EXPECT_EQ(t.L_ValorTotal->Caption(), "10.000.000.009,99");
    // The payee edit takes as many characters as the list keeps.
    script.OnModal("F_Impressao_Cheque_Modifica_Duravil", [](ui::TForm& f) {
        f.UserType("E_Nominal", std::string(45, 'N'));
        f.UserClick("B_OK");
    });
    // listados left the cursor past the end; First puts it on A, the row the double click is to
    // edit.
    t.WORK_CHEQUE.First();
    t.UserDblClick(*t.DBGrid1);
    // 45 characters were typed and 40 remain, the length the list keeps.
    EXPECT_EQ(listados(t).front(), "-:" + std::string(40, 'N'));
    // Adding a movement the list cannot hold is refused by name.
    script.OnModal("F_Impressao_Cheque_Adiciona_Duravil", [&](ui::TForm& f) {
        f.UserClick("B_Consulta");
        // The error appears inside the modal dialog, so it is scripted there, just before the
        // click that causes it. The dialog stays open after the refusal and has to be cancelled.
        script.Expect(DialogKind::Error, "não pode entrar na lista de cheques: ");
        f.UserClick("B_OK");
        f.UserClick("B_Cancela");
    });
    t.UserClick(*t.B_Adiciona);
    EXPECT_EQ(t.WORK_CHEQUE.Size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChequeDevice, ControlBytesInAPayeePrintAsBlanksOnTheFrontAndTheCopy) {
    // The literal is split after \x1b because D and A are hex digits too and would otherwise be
    // read as part of the escape.
    movimento(1, "-",
              "AC\rME\nLT\x1b"
              "DA\x0c",
              10);
    pago(11, 1, "NF1", 10);
    auto& t = tela();
    escolheConta(t);
    faixa(t, "101", "101");
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(ui::mrYes);
    script.ExpectPrint().Accept();
    // The payee starts at column 5, so A and C take 5 and 6 and the CR falls on 7; ME pushes the
    // LF to 10, LT the ESC to 13 and DA the FF to 16.
    script.Expect(DialogKind::Warning,
                  "Caracteres substituídos na impressão:\r"
                  "Página 1, linha 9, coluna 7: U+000D gravado como espaço\r"
                  "Página 1, linha 9, coluna 10: U+000A gravado como espaço\r"
                  "Página 1, linha 9, coluna 13: U+001B gravado como espaço\r"
                  "Página 1, linha 9, coluna 16: U+000C gravado como espaço");
    script.Expect(DialogKind::Confirmation, "verso(s)").Answer(ui::mrNo);
    script.Expect(DialogKind::Confirmation, "cópia(s)").Answer(ui::mrYes);
    script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) { f.UserClick("B_OK"); });
    // In the copy the payee follows 29 blanks, so A and C are at 30 and 31 and the CR at 32.
    // Record 11 is the one read back below as index 10.
    script.Expect(DialogKind::Warning, "Caracteres substituídos no arquivo " + (dir_ / "Cheque.txt").string() +
                                           ":\rRegistro 11, posição 32: U+000D gravado como espaço");
    script.Expect(DialogKind::Confirmation, "relação de cheques emitidos").Answer(ui::mrNo);
    t.UserClick(*t.B_Print);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Each control byte became one blank, so the text keeps its 12 characters and 43 asterisks
    // fill the field up to 55.
    EXPECT_EQ(em(*t.RDprint1, "9,5"), (std::vector<std::string>{"AC ME LT DA " + std::string(43, '*')}));
    const std::string bytes = arquivo(device);
    // The front's 24 lines and the copy's 34 end in the only LFs; no FF at all.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0a'), 24 + 34);
    // An FF left in the payee would eject the sheet in the middle of a cheque, so not one may
    // reach the device.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0c'), 0);
    const auto linhas = platform::io::ReadCp1252Records("Cheque.txt");
    EXPECT_EQ(linhas[10], std::string(29, ' ') + "AC ME LT DA ");
    // The movement keeps its payee as it was stored.
    EXPECT_EQ(
        scalar("SELECT NOMINAL FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1").toString(),
        "AC\rME\nLT\x1b"
        "DA\x0c");
}

}  // namespace
}  // namespace printing::testing
