// The cheque of a bank movement on the three printer brands: the "TSP"
// stream written through the workstation's port map, the Bematech and
// Schalter driver calls with their answers and messages.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/NumberFormat.h"
#include "platform/printing/RawPrinter.h"
#include "platform/tests/io/EnvVar.h"
#include "platform/tests/io/FileSizeLimit.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Impressao_Cheque.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {
namespace {

namespace fs = std::filesystem;
using Call = platform::printing::RecordingChequeDrivers::Call;
using ui::DialogKind;

// Follows a cheque from its bank movement row to what a printer of each brand would receive. Each
// test that prints stores a movement under a key and passes that key with a brand and a port to
// Impressao_Cheque. TSP output is read back from the file or fifo that TORVO_LPT1 names, while
// Bematech and Schalter leave their calls in the recording drivers. Driver answers and expected
// messages must be scripted before the print that meets them, because the print consumes them as
// it runs.
const std::string ESC = "\x1b";

using platform::testing::EnvVar;

// Gives each test its own scratch directory and, on request, a mapped port. The mapping sits in a
// member so that it lasts until the test ends, not just until the helper returns.
class ImpressaoChequeTest : public ChequesFixture {
protected:
    ImpressaoChequeTest() {
        // The process id keeps test runs going on side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("torvo_impressao_cheque_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // Removing the directory after each test also gives the next one in this process an empty
    // start, which the test of unmapped ports relies on.
    ~ImpressaoChequeTest() override { fs::remove_all(dir_); }
    // Reads in binary so that control bytes come back unchanged. A file that cannot be opened also
    // yields an empty string, so an empty result alone does not prove that the file exists.
    std::string conteudo(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The port LPT1 mapped to an empty file of the test.
    fs::path arquivoPorta(const std::string& nome = "lpt1.prn") {
        const fs::path p = dir_ / nome;
        // Opening for output creates or truncates the file, so the port target already exists,
        // empty, before anything is printed.
        std::ofstream(p).flush();
        lpt1_ = std::make_unique<EnvVar>("TORVO_LPT1", p.string());
        return p;
    }
    core::TParametrizacaoImpressoraCheque marca(const std::string& m, const std::string& porta) { return {m, porta}; }

    fs::path dir_;
    std::unique_ptr<EnvVar> lpt1_;
};

TEST_F(ImpressaoChequeTest, TheTspStreamOfTheNotesVectorIsSevenCommandsWithoutALineEnd) {
    DadosCheque c;
    c.digito_impressora_cheque = "237";
    c.Nominal = "FORNECEDOR X";
    c.data = "050324";
    // Amounts travel as cents without a separator: 1234.50 is "123450".
    c.valor = "123450";
    std::string bytes;
    // The commands are joined with nothing between them, so a stray line end in any of the seven
    // would break the comparison.
    for (const std::string& cmd : ComandosTSP(c, "SAO PAULO")) bytes += cmd;
    EXPECT_EQ(bytes, ESC + "@" + ESC + "mREAL$REAIS$" + ESC + "B237" + ESC + "NFORNECEDOR X$" + ESC + "CSAO PAULO$" +
                         ESC + "D050324" + ESC + "v123450$");
    // A control byte in a name cannot become a printer command; accents go
    // out in Windows-1252.
    c.Nominal = "JOÃO\x1b@";
    // Index 3 is the payee. The two UTF-8 bytes of Ã become the single byte C3, and the escape
    // byte inside the name becomes a blank.
    EXPECT_EQ(ComandosTSP(c, "")[3], ESC + "NJO\xC3O @$");
    // An empty city still sends its command with the closing "$", so the stream keeps its seven
    // commands.
    EXPECT_EQ(ComandosTSP(c, "")[4], ESC + "C$");
    // "$" ends a field: one in the payee or the city goes as a blank, never
    // ending the field early.
    c.Nominal = "A$B";
    EXPECT_EQ(ComandosTSP(c, "S$O PAULO$")[3], ESC + "NA B$");
    // Both "$" of the city turn into blanks, and the last one in the result is the terminator the
    // command adds itself.
    EXPECT_EQ(ComandosTSP(c, "S$O PAULO$")[4], ESC + "CS O PAULO $");
}

TEST_F(ImpressaoChequeTest, TheTspStreamGoesThroughThePortMapToAFifoByteForByte) {
    movimento(900, 1234.50);
    const fs::path fifo = dir_ / "tsp.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EnvVar mapped("TORVO_LPT1", fifo.string());
    // The read end is opened first and without blocking: opening a fifo for writing waits for a
    // reader, and both ends live in this one thread.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // TSP prints the third argument as the city; "outra", the fourth, must not appear in the
    // stream. The two driver brands do the reverse and take the fourth.
    Impressao_Cheque(900, marca("TSP", "LPT1"), "SAO PAULO", "outra");
    char buf[256];
    // The bytes wait in the pipe after the writer is done, because the reader is still open. The
    // whole stream is 63 bytes, so one read into 256 takes it all.
    const ssize_t n = ::read(reader, buf, sizeof buf);
    ::close(reader);
    // Stops here on an error or an empty read, since a negative count cast to size_t below would
    // become a huge length.
    ASSERT_GT(n, 0);
    // The default movement gives "37" as the TSP bank field, while the same movement reaches
    // Bematech as "237": the two brands read different fields of DadosCheque.
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), ESC + "@" + ESC + "mREAL$REAIS$" + ESC + "B37" + ESC +
                                                                 "NFORNECEDOR X$" + ESC + "CSAO PAULO$" + ESC +
                                                                 "D050324" + ESC + "v123450$");
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(ImpressaoChequeTest, TheQueryGivesTheAmountsAsTheServerWritesThem) {
    struct Case {
        double valor;
        std::string tsp, schalter, bematech;
    };
    // Incremented before use, so the four movements get the keys 911 to 914.
    std::int64_t chave = 910;
    // 0.29 is the rounding case: 0.29 * 100 is slightly under 29 in binary, and cutting it off
    // would give 28. The Schalter amount is the same cents padded with zeros to 14 digits. An
    // empty bematech text means that format is not checked.
    for (const Case& c : std::vector<Case>{{0.29, "29", "00000000000029", ""},
                                           {1234.56, "123456", "00000000123456", "1.234,56"},
                                           {1234.50, "123450", "00000000123450", "1.234,50"},
                                           {1000000, "100000000", "00000100000000", "1.000.000,00"}}) {
        // Date and due date differ on purpose, so the checks below can tell which of them each
        // field was taken from.
        movimento(++chave, c.valor, "X", platform::DateTime::fromDate(2024, 3, 5).days(),
                  Value(platform::DateTime::fromDate(2024, 4, 10).days()));
        const std::optional<DadosCheque> d = LeDadosCheque(static_cast<double>(chave));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->valor, c.tsp) << c.valor;
        EXPECT_EQ(d->valor_schalter, c.schalter) << c.valor;
        if (!c.bematech.empty()) {
            // The mask is written with comma and point in the English places, but the result
            // carries the Brazilian separators.
            EXPECT_EQ(platform::FormatFloat("0,0.00", d->valor_decimal), c.bematech) << c.valor;
        }
        EXPECT_EQ(d->codigo_banco, "237");
        EXPECT_EQ(d->data, "050324");
        // The Schalter date comes from the due date, 10 April, with a four-digit year; the other
        // date is the movement's, 5 March, with two.
        EXPECT_EQ(d->data_schalter, "10042024");
    }
    // A key without a movement gives an empty optional, not an exception.
    EXPECT_FALSE(LeDadosCheque(1));
}

TEST_F(ImpressaoChequeTest, NoRowOrAnUnknownBrandPrintsAndShowsNothing) {
    const fs::path porta = arquivoPorta();
    movimento(900, 10);
    // Brands are compared exactly, case included: "tsp" and "Bematech" count as unknown, and
    // nothing is printed or shown.
    for (std::string m : {"tsp", "Bematech", "schalter", "", "EPSON"})
        Impressao_Cheque(900, marca(m, "LPT1"), "A", "B");
    // Key 901 has no movement, so even the three known brands end without a byte, a driver call or
    // a message.
    for (std::string m : {"TSP", "BEMATECH", "SCHALTER"}) Impressao_Cheque(901, marca(m, "COM1"), "A", "B");
    EXPECT_EQ(conteudo(porta), "");
    EXPECT_TRUE(drivers.Calls().empty());
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(ImpressaoChequeTest, AnUnmappedPortIsRefusedBeforeAnyByte) {
    movimento(900, 10);
    const fs::path here = fs::current_path();
    // A port name wrongly used as a file name would create a file in the current directory. Moving
    // into the empty scratch directory makes that visible in the last check.
    fs::current_path(dir_);
    for (std::string porta : {"LPT2", "\\\\caixa\\cheques", "COM1:"}) {
        // Caught by hand instead of with EXPECT_THROW, because the message has to name the port
        // exactly as it was given.
        try {
            Impressao_Cheque(900, marca("TSP", porta), "A", "B");
            ADD_FAILURE() << porta;
        } catch (const platform::printing::EPrinterError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Porta de impressão " + porta + " não configurada nesta estação. Verifique!");
        }
    }
    // The working directory belongs to the whole process, so it is put back before the fixture
    // deletes the scratch directory.
    fs::current_path(here);
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ImpressaoChequeTest, AFailingWriteRaisesAndTheLaterCommandsAreNotSent) {
    const fs::path porta = arquivoPorta();
    movimento(900, 10);
    {
        // Room for the first two commands and one byte of the third.
        platform::testing::FileSizeLimit limite(16);
        // The first command takes 2 bytes and the second 13, so the limit of 16 is reached right
        // after the escape byte of the third.
        EXPECT_THROW(Impressao_Cheque(900, marca("TSP", "LPT1"), "A", "B"), platform::printing::EPrinterError);
    }
    // What was written before the failure stays in the port, and no later command follows it.
    EXPECT_EQ(conteudo(porta), ESC + "@" + ESC + "mREAL$REAIS$" + ESC);
}

TEST_F(ImpressaoChequeTest, TheScreenPrintsWithItsCompanysCityOrNoneForAllCompanies) {
    const fs::path porta = arquivoPorta();
    impressora("TSP", "LPT1");
    movimento(900, 0.29);
    abre();
    tela->DBLookupComboBox2->SetKeyValue(Value(1));
    tela->Impressao_Cheque(900);
    // Including the start of the date command in the search proves that the city field ends where
    // it should.
    EXPECT_NE(conteudo(porta).find(ESC + "CSAO PAULO$" + ESC + "D"), std::string::npos);
    EXPECT_NE(conteudo(porta).find(ESC + "v29$"), std::string::npos);
    tela->DBLookupComboBox2->SetKeyValue(Value(0));
    tela->Impressao_Cheque(900);
    // An escape followed directly by "C$" matches an empty city only, so the text of the first
    // cheque could not satisfy this search.
    EXPECT_NE(conteudo(porta).find(ESC + "C$" + ESC + "D"), std::string::npos) << "the port holds the last cheque";
}

TEST_F(ImpressaoChequeTest, BematechCallsAndTheirMessages) {
    movimento(900, 1234.5);
    struct Case {
        std::int32_t abre, imprime;
        std::vector<std::string> mensagens;
        bool impresso;  // what the caller is told
    };
    const std::string cidade = "SAO JOSE DOS CAMPOS DO NORTE";
    // Any positive print answer counts as success, as 7 shows; 0, -2 and -3 each have their own
    // message. A port that fails to open is reported, but the cheque is still sent, and the result
    // follows the print answer alone.
    for (const Case& c : std::vector<Case>{
             {1, 1, {}, true},
             {1, 7, {}, true},
             {1, 0, {"Erro de comunicação com a Impressora. Verifique!"}, false},
             {1, -2, {"Parâmetro Inválido. Verifique!"}, false},
             {1, -3, {"Banco não encontrado no arquivo de bancos. Verifique!"}, false},
             {0, 1, {"ERRO ao abrir a Porta COM3. Verifique!"}, true},
             {0,
              -3,
              {"ERRO ao abrir a Porta COM3. Verifique!", "Banco não encontrado no arquivo de bancos. Verifique!"},
              false},
         }) {
        drivers.Clear();
        drivers.Answer("Bematech_DP_IniciaPorta", {c.abre});
        drivers.Answer("Bematech_DP_ImprimeCheque", {c.imprime});
        for (const std::string& m : c.mensagens) script.Expect(DialogKind::Error, m).Answer(ui::mrOk);
        EXPECT_EQ(Impressao_Cheque(900, marca("BEMATECH", "COM3"), "EMPRESA", cidade), c.impresso);
        // The calls are the same in every case, also after a failed port opening. The 28
        // characters of the city go out uncut, unlike with Schalter.
        EXPECT_EQ(drivers.Calls(), (std::vector<Call>{{"Bematech_DP_IniciaPorta", {"COM3"}},
                                                      {"Bematech_DP_ImprimeCheque",
                                                       {"237", "1.234,50", "FORNECEDOR X", cidade, "050324", ""}}}))
            << c.abre << " " << c.imprime;
        EXPECT_EQ(script.Verify(), "");
    }
}

TEST_F(ImpressaoChequeTest, SchalterCallsWithItsPortsDatesAndCutCity) {
    movimento(900, 1234.5, "FORNECEDOR X", platform::DateTime::fromDate(2024, 3, 5).days(),
              Value(platform::DateTime::fromDate(2024, 4, 10).days()));
    movimento(901, 7, "OUTRO");
    const std::string cidade = "SAO JOSE DOS CAMPOS DO NORTE";
    // COM1 to COM4 are the accepted ports, and the driver numbers them from zero: COM3 is sent as
    // "2".
    for (int n = 1; n <= 4; ++n) {
        drivers.Clear();
        EXPECT_TRUE(Impressao_Cheque(900, marca("SCHALTER", "COM" + std::to_string(n)), "EMPRESA", cidade));
        // The city is cut to 20 characters, which here leaves a trailing blank. The date is the
        // due date, split into day, month and two-digit year.
        EXPECT_EQ(drivers.Calls(), (std::vector<Call>{{"NSCheq_ChangePort", {std::to_string(n - 1)}},
                                                      {"cmdsSendBank", {"237"}},
                                                      {"cmdsSendCity", {"SAO JOSE DOS CAMPOS "}},
                                                      {"cmdsSendDate", {"0", "10", "04", "24"}},
                                                      {"cmdsSendName", {"FORNECEDOR X"}},
                                                      {"cmdsSendValor", {"00000000123450"}}}));
    }
    // Without a due date the movement's date; the answers before the amount
    // are not examined, a failing amount is.
    drivers.Clear();
    drivers.Answer("NSCheq_ChangePort", {0});
    drivers.Answer("cmdsSendBank", {0});
    drivers.Answer("cmdsSendValor", {0});
    script.Expect(DialogKind::Error, "Erro de comunicação com a Impressora. Verifique!").Answer(ui::mrOk);
    EXPECT_FALSE(Impressao_Cheque(901, marca("SCHALTER", "COM2"), "EMPRESA", "SP"));
    // Six calls mean the sequence ran to its end although the port and the bank answered 0. The
    // assertion also guards the indexes used next.
    ASSERT_EQ(drivers.Calls().size(), 6u);
    EXPECT_EQ(drivers.Calls()[3], (Call{"cmdsSendDate", {"0", "05", "03", "24"}}));
    // 7.00 is 700 cents, padded to 14 digits.
    EXPECT_EQ(drivers.Calls()[5], (Call{"cmdsSendValor", {"00000000000700"}}));
    // Another port: refused with no driver call.
    drivers.Clear();
    // The port name is matched exactly: "com1" is refused just like COM5 or an empty name.
    for (std::string porta : {"COM5", "LPT1", "com1", ""}) {
        script.Expect(DialogKind::Error, "Porta " + porta + " inválida para a impressora SCHALTER. Verifique!")
            .Answer(ui::mrOk);
        EXPECT_FALSE(Impressao_Cheque(900, marca("SCHALTER", porta), "EMPRESA", cidade));
    }
    EXPECT_TRUE(drivers.Calls().empty());
}

}  // namespace
}  // namespace settlement::testing
