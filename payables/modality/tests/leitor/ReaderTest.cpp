// The serial barcode reader on the modality screen, through the scripted
// port: the stored settings applied at each showing, each code written into
// the barcode field of the row's bank page, the "&Leitor" button and the
// lights that follow the port.
#include <stdlib.h>

#include "payables/modality/LuzesLeitor.h"
#include "payables/modality/tests/screen/ModalityScreenFixture.h"
#include "platform/serial/ScriptedSerialPort.h"

namespace payables::testing {
namespace {

namespace serial = platform::serial;
using ui::DialogKind;

// Every edit a code may land in, each named by at least one case of the first test. preenchidos()
// walks this list, so a code written into a second listed field shows up as an extra pair, while a
// field left out of the list would go unnoticed.
const char* const kDestinos[] = {"edtCodBarBB",
                                 "edtCodBarraSantanderCtaTriComCodigoBarra",
                                 "edtCodBarSantander",
                                 "EdtCodBarraBanrisulCtaTriComCodigoBarra",
                                 "edtBanrisulCodBarraTT",
                                 "edtCodBarraBradescoCtaTriComCodigoBarra",
                                 "edtCodBarBradesco",
                                 "ed_Codigo_Barra",
                                 "edtCodBarItau",
                                 "edtCodBarReal",
                                 "edtCodBarHSBC",
                                 "edtCodBarUnb",
                                 "edtSafraCodBarraTT",
                                 "EdtCodBarraSofisaCtaTriComCodigoBarra",
                                 "edtSofisaCodBarraTT",
                                 "edtCodBarCtb",
                                 "EdtCodBarraSicoobCtaTriComCodigoBarra",
                                 "EdtCodBarraSicoob"};

// Forty-four digits, the length of a boleto barcode. The same code serves every bank in the tests,
// because the row shown, not the digits, decides which field receives it.
const char* const kCodigo = "23790123456789012345678901234567890123456789";

// Each test stores the settings of a workstation, shows a row with mostra() and then plays the
// reader by calling Receive() on the scripted port. Settings inserted between two showings take
// effect at the second, because they are read at each showing.
class ReaderTest : public ModalityScreenFixture {
protected:
    // The environment variable names the workstation, and parametros() stores its row under the
    // same name unless told otherwise. The variable belongs to the whole process, so the
    // destructor removes it before another test can see it.
    ReaderTest() { ::setenv("ClientName", "CAIXA-02", 1); }
    ~ReaderTest() override { ::unsetenv("ClientName"); }

    // Stores one settings row for company 1. A row under another station name, such as "OUTRA",
    // leaves this workstation without settings, and a test may add its own row later.
    void parametros(const Value& porta, const Value& velocidade, const Value& dados, const Value& parada,
                    const Value& paridade, const Value& fluxo, const std::string& estacao = "CAIXA-02") {
        run("INSERT INTO TORVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, "
            "BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
            "VALUES (1, :E, :P, :V, :D, :S, :A, :F)",
            {{"E", {}, Value(estacao)},
             {"P", {}, porta},
             {"V", {}, velocidade},
             {"D", {}, dados},
             {"S", {}, parada},
             {"A", {}, paridade},
             {"F", {}, fluxo}});
    }
    // Port, speed and data bits all differ from the designed COM2, 9600 and 8, so a port opened
    // with these values can only have taken them from the table.
    void parametrosComuns() {
        parametros(Value("COM3"), Value(4800), Value(7), Value(1.5), Value("Par"), Value("Software"));
    }
    // The fields the reader can write, with their text, where not empty.
    std::vector<std::pair<std::string, std::string>> preenchidos(Tela& t) {
        std::vector<std::pair<std::string, std::string>> out;
        // The pairs come out in the order of kDestinos, and an empty result means that no listed
        // field holds text.
        for (const char* d : kDestinos)
            if (!t.C<ui::TCustomEdit>(d).Text().empty()) out.emplace_back(d, t.C<ui::TCustomEdit>(d).Text());
        return out;
    }
    // The port made last, so at least one must exist before the call. The screen keeps a single
    // port over its showings, which makes this the same object inside a showing and after it.
    serial::ScriptedSerialPort& porta() { return ports.Last(); }

    serial::ScriptedSerialPorts ports;
};

// The kind alone does not settle the field: "11" leads to a different one at each bank, and at
// bank 237 the layout matters too. Comparing the complete list of filled fields proves both that
// the code arrived and that no other listed field took it.
TEST_F(ReaderTest, ACodeGoesIntoTheBarcodeFieldOfTheRowsBankAndKind) {
    parametrosComuns();
    struct Caso {
        int banco;
        const char* leiaute;  // of bank 237
        const char* modalidade;
        const char* campo;
    };
    const std::vector<Caso> casos = {
        {1, "", "11", "edtCodBarBB"},
        {33, "", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "", "31", "edtCodBarSantander"},
        {41, "", "11", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "", "30", "edtBanrisulCodBarraTT"},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "CNAB 240", "31", "edtCodBarBradesco"},
        // The Pagfor page takes every code, whatever the kind.
        {237, "PAGFOR", "11", "ed_Codigo_Barra"},
        {237, "PAGFOR", "31", "ed_Codigo_Barra"},
        {341, "", "31", "edtCodBarItau"},
        {356, "", "11", "edtCodBarReal"},
        {399, "", "30", "edtCodBarHSBC"},
        {409, "", "31", "edtCodBarUnb"},
        {422, "", "11", "edtSafraCodBarraTT"},
        {637, "", "11", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "", "30", "edtSofisaCodBarraTT"},
        {745, "", "081", "edtCodBarCtb"},
        {756, "", "11", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "", "31", "EdtCodBarraSicoob"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.leiaute + " " + c.modalidade);
        // Only bank 237 depends on the layout, so its record is set before the row is shown. With
        // kind "31", "CNAB 240" leads to edtCodBarBradesco and "PAGFOR" to ed_Codigo_Barra.
        if (c.banco == 237) banco(237, "BRADESCO", Value(c.leiaute));
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)}, {"MODALIDADE_PAGAMENTO", Value(c.modalidade)}});
        abre();
        mostra(false, [&](Tela& t) {
            // The same screen showed the earlier rows.
            for (const char* d : kDestinos) t.C<ui::TCustomEdit>(d).SetText("");
            ASSERT_TRUE(porta().Connected());
            // The carriage return and line feed end the code and are not part of it: the field is
            // expected to hold the 44 digits alone.
            porta().Receive(std::string(kCodigo) + "\r\n");
            EXPECT_EQ(preenchidos(t), (std::vector<std::pair<std::string, std::string>>{{c.campo, kCodigo}}));
        });
        // The query is closed after each case, as the next one inserts its own row and opens it
        // again.
        q_.Close();
    }
}

TEST_F(ReaderTest, ACodeForABankWithoutABarcodeFieldIsRefusedAndWritesNothing) {
    parametrosComuns();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(104)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
    abre();
    // The dialog is announced before the showing because it comes up while Receive() is still
    // running.
    script.Expect(DialogKind::Error, "Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
    mostra(false, [&](Tela& t) {
        porta().Receive(std::string(kCodigo) + "\r\n");
        EXPECT_TRUE(preenchidos(t).empty());
        // Besides the edits, the barcode column of the row itself must stay null after the
        // refusal.
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), "<null>");
    });
    // Between showings no row is edited: a code is dropped without a word.
    ASSERT_TRUE(porta().Connected());
    porta().Receive(std::string(kCodigo) + "\r\n");
    // The one dialog counted here is the refusal from inside the showing, so the second code added
    // none.
    EXPECT_EQ(script.Shown().size(), 1u);
}

TEST_F(ReaderTest, TheCodeArrivesWithoutTheBlanksAndControlsAroundItAndWholeWhenSplitAcrossChunks) {
    parametrosComuns();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}, {"MODALIDADE_PAGAMENTO", Value("31")}});
    abre();
    mostra(false, [&](Tela& t) {
        ui::TEdit& campo = t.C<ui::TEdit>("edtCodBarSantander");
        // Blanks, a tab and the control character 2 stand before the code, and control character 3
        // and a blank after it. The literals are joined at run time: written as one literal, the
        // digits of the code would be read as part of the \x02 escape.
        porta().Receive(std::string("  \t\x02") + kCodigo + "\x03 \r\n");
        EXPECT_EQ(campo.Text(), kCodigo);
        // The next code replaces the field's whole text, once complete.
        const std::string outro = "34191090080123456789012345678901234567890123";
        // The 44 digits come as 10 and then 34 with only the carriage return. Half a terminator
        // completes nothing, so the field keeps the earlier code until the line feed arrives.
        porta().Receive(outro.substr(0, 10));
        porta().Receive(outro.substr(10) + "\r");
        EXPECT_EQ(campo.Text(), kCodigo);
        porta().Receive("\n");
        EXPECT_EQ(campo.Text(), outro);
    });
}

TEST_F(ReaderTest, EachShowingOpensThePortWithTheStoredSettingsOverTheDesignedOnes) {
    // No row for this workstation: no reader and no message.
    parametros(Value("COM3"), Value(4800), Value(7), Value(2), Value("Par"), Value("Hardware"), "OUTRA");
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}});
    abre();
    // The port object exists even without settings, but it was never opened: the list of openings
    // is empty, not merely closed again.
    mostra(false, [&](Tela& t) {
        EXPECT_FALSE(porta().Connected());
        EXPECT_TRUE(porta().Opened().empty());
        // The port as designed.
        const serial::SerialSettings& s = porta().Settings();
        EXPECT_EQ(s.port, "COM2");
        EXPECT_EQ(s.baudRate, 9600);
        EXPECT_EQ(s.dataBits, 8);
        EXPECT_TRUE(s.outCtsFlow);
        EXPECT_EQ(s.rts, serial::RtsControl::Handshake);
        EXPECT_EQ(s.dtr, serial::DtrControl::Disable);
        (void)t;
    });
    EXPECT_TRUE(script.Shown().empty());
    // A speed and a data-bit count the table does not list keep the
    // designed 9600 and 8; an unknown parity word is space.
    parametros(Value("COM4"), Value(115200), Value(9), Value(1.5), Value("impar"), Value("Hardware"));
    // The row inserted after the first showing is found by this one, on the same screen. COM4 and
    // 1.5 stop bits are taken over, while 115200 and 9 fall back to the designed values.
    mostra(false, [&](Tela&) {
        ASSERT_EQ(porta().Opened().size(), 1u);
        const serial::SerialSettings& s = porta().Opened().back();
        EXPECT_EQ(s.port, "COM4");
        EXPECT_EQ(s.baudRate, 9600);
        EXPECT_EQ(s.dataBits, 8);
        EXPECT_EQ(s.stopBits, serial::StopBits::OnePointFive);
        EXPECT_EQ(s.parity, serial::Parity::Space);
        // With no start string, anything received belongs to a code until the carriage return and
        // line feed close it.
        EXPECT_EQ(porta().Packets().StartString(), "");
        EXPECT_EQ(porta().Packets().StopString(), "\r\n");
    });
    // The port stays open between showings; the next showing closes it and
    // opens it again.
    EXPECT_TRUE(porta().Connected());
    mostra(false, [&](Tela&) {
        // The second showing closes the port once and opens it once more, which makes two openings
        // in all. The first showing, without settings, added to neither count.
        EXPECT_EQ(porta().Closes(), 1);
        EXPECT_EQ(porta().Opened().size(), 2u);
    });
    EXPECT_EQ(ports.Made().size(), 1u);
}

TEST_F(ReaderTest, APortThatCannotOpenIsReportedAndTheScreenGoesOnWithoutIt) {
    parametrosComuns();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}, {"MODALIDADE_PAGAMENTO", Value("31")}});
    abre();
    script.Expect(DialogKind::Error,
                  "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
                  "de parâmetros ou no botão \"Leitor\" desta Tela!");
    mostra(false, [&](Tela& t) {
        // The showing itself opened the port without trouble. Failure is switched on only now, and
        // the opening is repeated by hand to bring up the announced message.
        porta().FailOpens("Porta em uso");
        t.AbreLeitorCodBar();
        EXPECT_FALSE(porta().Connected());
        // A closed port delivers nothing, so the field must stay empty although the row has a
        // barcode field.
        porta().Receive(std::string(kCodigo) + "\r\n");
        EXPECT_EQ(t.C<ui::TEdit>("edtCodBarSantander").Text(), "");
    });
}

TEST_F(ReaderTest, AReaderUnpluggedWhileOpenClosesThePortPutsTheLightsOutAndSaysSo) {
    parametrosComuns();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}, {"MODALIDADE_PAGAMENTO", Value("31")}});
    abre();
    mostra(false, [&](Tela& t) {
        ASSERT_TRUE(porta().Connected());
        script.Expect(DialogKind::Warning,
                      "Leitor de CodBar desconectado!\rVerifique o cabo do leitor e use o botão \"Leitor\" desta "
                      "Tela para reconectá-lo.");
        porta().Unplug("Input/output error");
        EXPECT_FALSE(porta().Connected());
        // The lights and labels of all bank pages are checked, not only those of bank 33, which is
        // the one shown.
        for (const LuzLeitor& l : LuzesLeitor()) {
            SCOPED_TRACE(l.Luz);
            EXPECT_EQ(t.C<ui::TComLed>(l.Luz).State(), ui::lsOff);
            EXPECT_EQ(t.C<ui::TLabel>(l.Rotulo).Caption(), "Leitor CodBar desativado");
        }
        // Nothing more arrives from it; the button opens it again.
        porta().Receive(std::string(kCodigo) + "\r\n");
        EXPECT_EQ(t.C<ui::TEdit>("edtCodBarSantander").Text(), "");
        // Checked inside the showing, so the warning must have come from the unplugging and not
        // from something later.
        EXPECT_EQ(script.Verify(), "");
    });
}

TEST_F(ReaderTest, SettingsChosenWithTheLeitorButtonHoldUntilTheNextShowing) {
    parametrosComuns();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}});
    abre();
    // The three answers are used up in order by the three clicks below: one accepted change, then
    // two cancels.
    serial::ScriptedSetupDialog dialogo;
    dialogo.Accept([](serial::SerialSettings& s) {
        s.port = "COM5";
        s.baudRate = 19200;
        s.parity = serial::Parity::None;
    });
    dialogo.Cancel();
    dialogo.Cancel();
    mostra(false, [&](Tela& t) {
        ui::TSpeedButton& botao = t.C<ui::TSpeedButton>("B_Leitor");
        EXPECT_EQ(botao.Hint(), "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)");
        botao.Click();
        ASSERT_EQ(dialogo.Shown().size(), 1u);
        // The dialog starts from the settings in force, here the stored COM3.
        EXPECT_EQ(dialogo.Shown()[0].port, "COM3");
        EXPECT_TRUE(porta().Connected());
        EXPECT_EQ(porta().Opened().back().port, "COM5");
        EXPECT_EQ(porta().Opened().back().baudRate, 19200);
        // Cancelled: the port opens again as it was.
        botao.Click();
        // The showing opened the port once, the accepted change a second time and the cancel a
        // third. COM5 remains because the accepted settings live on in the port.
        EXPECT_EQ(porta().Opened().size(), 3u);
        EXPECT_EQ(porta().Opened().back().port, "COM5");
        // A port that cannot open is dropped without a word.
        porta().FailOpens("Porta em uso");
        botao.Click();
        EXPECT_FALSE(porta().Connected());
        // Failure stays switched on until it is lifted, and the next showing has to be able to
        // open the port.
        porta().AllowOpens();
    });
    EXPECT_TRUE(dialogo.Exhausted());
    EXPECT_EQ(dialogo.Unexpected(), 0);
    // The stored values replace the chosen ones at this showing: COM5, 19200 and no parity give
    // way to COM3, 4800 and even, which is what "Par" stands for.
    mostra(false, [&](Tela&) {
        const serial::SerialSettings& s = porta().Opened().back();
        EXPECT_EQ(s.port, "COM3");
        EXPECT_EQ(s.baudRate, 4800);
        EXPECT_EQ(s.parity, serial::Parity::Even);
    });
    // The button changes the open port only; the settings row still holds its old port.
    EXPECT_EQ(scalar("SELECT PORTA_LEITOR FROM TORVO_PCP.PARAMETRO_BALANCA").toString(), "COM3");
}

TEST_F(ReaderTest, TheSixteenLightsFollowThePortAndSetTheirLabels) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}});
    abre();
    ASSERT_EQ(LuzesLeitor().size(), 16u);
    // No settings row: every light off, every label as designed.
    mostra(false, [&](Tela& t) {
        for (const LuzLeitor& l : LuzesLeitor()) {
            SCOPED_TRACE(l.Luz);
            EXPECT_EQ(t.C<ui::TComLed>(l.Luz).State(), ui::lsOff);
            EXPECT_EQ(t.C<ui::TComLed>(l.Luz).LitColor(), ui::clGreen);
            // One label is designed with the longer caption. As no opening was attempted, the
            // labels keep what the design gave them.
            EXPECT_EQ(t.C<ui::TLabel>(l.Rotulo).Caption(),
                      std::string(l.Rotulo) == "lblCodBarBrd" ? "Leitor CodBar desativado" : "Leitor CodBar");
        }
    });
    parametrosComuns();
    serial::ScriptedSetupDialog dialogo;
    // The click further down needs an answer from the dialog. Even a cancel opens the port again,
    // and that is the opening made to fail.
    dialogo.Cancel();
    mostra(false, [&](Tela& t) {
        for (const LuzLeitor& l : LuzesLeitor()) {
            SCOPED_TRACE(l.Luz);
            EXPECT_EQ(t.C<ui::TComLed>(l.Luz).State(), ui::lsOn);
            EXPECT_EQ(t.C<ui::TLabel>(l.Rotulo).Caption(), "Leitor CodBar ativado");
        }
        // The lights must go from on to off within the same showing, so they follow the outcome of
        // each opening and not just the settings read at its start.
        porta().FailOpens("Porta em uso");
        t.C<ui::TSpeedButton>("B_Leitor").Click();
        for (const LuzLeitor& l : LuzesLeitor()) {
            SCOPED_TRACE(l.Luz);
            EXPECT_EQ(t.C<ui::TComLed>(l.Luz).State(), ui::lsOff);
            EXPECT_EQ(t.C<ui::TLabel>(l.Rotulo).Caption(), "Leitor CodBar desativado");
        }
    });
}

}  // namespace
}  // namespace payables::testing
