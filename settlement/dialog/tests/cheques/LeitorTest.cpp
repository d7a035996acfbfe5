// The cheque-line and barcode reader: the stored settings over the screens'
// starting port, the packets the framer hands to the dialog and to the
// received-cheque picker, and the set-up failures.
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"
#include "platform/serial/ScriptedSerialPort.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Leitor.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {
namespace {

namespace serial = platform::serial;
using ui::DialogKind;

// Takes the reader from its stored settings to the effect of a scanned code, over scripted serial
// ports. For the dialog, dialogo() builds the form, lamp and reader, parametro() stores the
// workstation's row, ConfiguraLeitor() opens the port from it, and Receive() then feeds in raw
// bytes. The framer passes on what lies between STX "<" and ":" ETX. The dialog turns that into an
// account on the transaction row, the received-cheque picker into a search.
const std::string STX = "\x02", ETX = "\x03";

// Holds one dialog reader and the ports it is given. Members are destroyed in reverse order, so
// leitor goes before portas and the reader never outlives the scripted ports; portas must stay
// declared first.
class LeitorTest : public ChequesFixture {
protected:
    // Stores the reader settings of one company for this workstation. Null values are allowed and
    // stand for settings left blank.
    void parametro(int empresa, const Value& tipo, const Value& velocidade, const Value& dados, const Value& parada,
                   const Value& paridade, const Value& fluxo, const std::string& porta = "COM5") {
        // The table is emptied first, so at most one row exists and a test can call this
        // repeatedly to swap the settings.
        run("DELETE FROM TORVO_PCP.PARAMETRO_BALANCA");
        run("INSERT INTO TORVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, "
            "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
            "VALUES (:E, :S, :T, :P, :V, :D, :B, :PA, :F)",
            {{"E", {}, Value(empresa)},
             {"S", {}, Value(platform::utf8::upperLatin(core::NomeEstacao()))},
             {"T", {}, tipo},
             {"P", {}, Value(porta)},
             {"V", {}, velocidade},
             {"D", {}, dados},
             {"B", {}, parada},
             {"PA", {}, paridade},
             {"F", {}, fluxo}});
    }
    // The dialog's reader over the screen's transaction row.
    void dialogo() {
        abre();
        // The reader writes the account it finds into this row through Q_TransacaoPag, so the
        // query must be open on it before a packet arrives.
        run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAMENTO (ID_TRANSACAO_PAGAMENTO, CODIGO_EMPRESA, SITUACAO) VALUES (700, 1, 'P')");
        tela->Q_TransacaoPag.ParamByName("ID_TRANSACAO_PAGAMENTO").SetAsFloat(700);
        tela->Q_TransacaoPag.Open();
        // A plain form under the dialog's name is enough: the reader is handed the form, the
        // screen, the lamp and a callback, nothing more of the dialog.
        form = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        lampada = ui::Create<ui::TComLed>(form, "ComLed1");
        lampada->SetParent(form);
        // The callback stands in for the exit of the account field; counting its runs shows when
        // an account was really taken.
        leitor = std::make_unique<TLeitorChequeBaixa>(*form, *tela, lampada, [this] { ++saidasConta; });
        // The form has to be showing, since packets are ignored while it is not the active window.
        form->Show();
    }
    // Reads the field from the open dataset rather than from the table, so the value the reader
    // put there is seen at once.
    std::string conta() { return tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA")->AsString(); }

    serial::ScriptedSerialPorts portas;
    ui::TForm* form = nullptr;
    ui::TComLed* lampada = nullptr;
    std::unique_ptr<TLeitorChequeBaixa> leitor;
    int saidasConta = 0;
};

TEST_F(LeitorTest, TheStoredSettingsApplyOverTheScreensStartingPort) {
    dialogo();
    serial::ScriptedSerialPort& porta = portas.Last();
    EXPECT_EQ(porta.Settings().port, "COM2");
    EXPECT_EQ(porta.Settings().baudRate, 2400);
    EXPECT_EQ(porta.Settings().dataBits, 7);
    EXPECT_EQ(porta.Settings().dtr, serial::DtrControl::Disable);
    EXPECT_EQ(porta.Settings().rts, serial::RtsControl::Disable);
    // No row, or a reader type other than "S": the port stays closed.
    leitor->ConfiguraLeitor();
    parametro(1, Value("N"), Value(9600), Value(8), Value(1), Value("Par"), Value("Nenhum"));
    leitor->ConfiguraLeitor();
    // The row now belongs to company 2, while the row that later opens the port belongs to company
    // 1, so this one is not applied.
    parametro(2, Value("S"), Value(9600), Value(8), Value(1), Value("Par"), Value("Nenhum"));
    leitor->ConfiguraLeitor();
    // Covers all three attempts above at once: not one of them opened the port.
    EXPECT_TRUE(porta.Opened().empty());
    EXPECT_EQ(lampada->State(), ui::lsOff);

    struct Case {
        Value velocidade, dados, parada;
        std::string paridade, fluxo;
        int baud, bits;
        serial::StopBits stop;
        serial::Parity parity;
        bool cts, xon;
    };
    // A speed of 115200, 9 data bits or a null leaves the starting 2400 and 7 in place. Stop bits
    // of 3 or null end as Two. Parity text is matched exactly: "Ímpar" is odd, but "impar",
    // without accent and capital, ends as Space. An unknown flow text sets neither CTS nor XON.
    for (const Case& c : std::vector<Case>{
             {Value(115200), Value(9), Value(1), "Nenhum", "Nenhum", 2400, 7, serial::StopBits::One,
              serial::Parity::None, false, false},
             {Value(19200), Value(8), Value(1.5), "Par", "Hardware", 19200, 8, serial::StopBits::OnePointFive,
              serial::Parity::Even, true, false},
             {Value(4800), Value(5), Value(2), "Ímpar", "Software", 4800, 5, serial::StopBits::Two, serial::Parity::Odd,
              false, true},
             {Value(), Value(), Value(3), "Marca", "outro", 2400, 7, serial::StopBits::Two, serial::Parity::Mark, false,
              false},
             {Value(38400), Value(6), Value(), "impar", "Nenhum", 38400, 6, serial::StopBits::Two,
              serial::Parity::Space, false, false},
         }) {
        // Each set-up starts from the screen's port as the last one left it;
        // a fresh reader shows what a new screen gets.
        leitor = std::make_unique<TLeitorChequeBaixa>(*form, *tela, lampada, [] {});
        parametro(1, Value("S"), c.velocidade, c.dados, c.parada, Value(c.paridade), Value(c.fluxo));
        leitor->ConfiguraLeitor();
        // at(0) is the first opening of the fresh reader's port, and it throws if the port was
        // never opened.
        const serial::SerialSettings& s = portas.Last().Opened().at(0);
        EXPECT_EQ(s.port, "COM5");
        EXPECT_EQ(s.baudRate, c.baud) << c.paridade;
        EXPECT_EQ(s.dataBits, c.bits) << c.paridade;
        EXPECT_EQ(s.stopBits, c.stop) << c.paridade;
        EXPECT_EQ(s.parity, c.parity) << c.paridade;
        EXPECT_EQ(s.outCtsFlow, c.cts) << c.fluxo;
        EXPECT_EQ(s.xonXoffIn, c.xon) << c.fluxo;
        EXPECT_EQ(portas.Last().Packets().StartString(), STX + "<");
        EXPECT_EQ(portas.Last().Packets().StopString(), ":" + ETX);
        EXPECT_EQ(lampada->Hint(), "Leitor Ativado");
    }
    leitor->FechaPorta();
    EXPECT_EQ(lampada->Hint(), "Leitor Desativado");
    EXPECT_EQ(lampada->State(), ui::lsOff);
}

TEST_F(LeitorTest, ASetUpFailureIsShownAndTheDialogGoesOn) {
    dialogo();
    parametro(1, Value("S"), Value(9600), Value(8), Value(1), Value("Nenhum"), Value("Nenhum"));
    // Set after dialogo(), because the reader must already have created its port for Last() to
    // reach it.
    portas.Last().FailOpens("porta em uso");
    script
        .Expect(DialogKind::Error,
                "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!")
        .Answer(ui::mrOk);
    leitor->ConfiguraLeitor();
    EXPECT_FALSE(portas.Last().Connected());
    // "&Leitor" ignores every failure, and opens once the port can.
    serial::ScriptedSetupDialog setup;
    // Cancelled while the port still refuses to open: no message is expected, unlike with
    // ConfiguraLeitor just before.
    setup.Cancel();
    leitor->B_PortaClick();
    portas.Last().AllowOpens();
    // The function edits the settings as the user would in the set-up dialog before accepting it.
    setup.Accept([](serial::SerialSettings& s) { s.baudRate = 9600; });
    leitor->B_PortaClick();
    EXPECT_TRUE(portas.Last().Connected());
    EXPECT_EQ(portas.Last().Opened().back().baudRate, 9600);
}

TEST_F(LeitorTest, TheDialogsPacketPicksTheAccountOfItsBankAndAgency) {
    dialogo();
    parametro(1, Value("S"), Value(9600), Value(8), Value(1), Value("Nenhum"), Value("Nenhum"));
    leitor->ConfiguraLeitor();
    serial::ScriptedSerialPort& porta = portas.Last();
    // Cut across two chunks, with noise before the start.
    porta.Receive("xx" + STX + "<23701");
    porta.Receive("23456789:" + ETX);
    EXPECT_EQ(conta(), "98765");
    EXPECT_EQ(saidasConta, 1);
    // No account: the warning box, the account as it was.
    script.ExpectMessageBox("Conta Corrente não encontrada.").WithCaption(".:: Advertência ::.").Answer(ui::mrOk);
    // Well formed, but no account exists for bank 001 and agency 9999, so this is a warning and
    // not a read error.
    porta.Receive(STX + "<0019999:" + ETX);
    EXPECT_EQ(conta(), "98765");
    // Bank digits that are not a number, or no digits at all.
    for (std::string p : {"2X70123", " 230123", ""}) {
        script.Expect(DialogKind::Error, "Erro na leitura do cheque!").Answer(ui::mrOk);
        porta.Receive(STX + "<" + p + ":" + ETX);
    }
    // A short packet gives a short bank and an empty agency, which no
    // account has.
    for (std::string p : {"237", "23"}) {
        script.ExpectMessageBox("Conta Corrente não encontrada.").Answer(ui::mrOk);
        porta.Receive(STX + "<" + p + ":" + ETX);
    }
    // Still the one run from the first packet: neither a missing account nor a read error runs the
    // account's exit.
    EXPECT_EQ(saidasConta, 1);
    // While the dialog is not the active window the packet is ignored.
    form->Hide();
    ASSERT_FALSE(form->Active());
    // Bank 001 with agency 4567 has an account, 11111, as the next test shows, so the unchanged
    // value proves that the packet was ignored.
    porta.Receive(STX + "<0014567:" + ETX);
    EXPECT_EQ(conta(), "98765");
}

TEST_F(LeitorTest, TheManualCodeIsHandedUntrimmedAndBlanksDoNothing) {
    dialogo();
    form->Show();
    // A blank answer ends without a message or an account; the counter checked below stays at one
    // for both clicks.
    script.ExpectInput("Código de Barras").WithCaption("Código de Barras - Manual").Answer("   ");
    leitor->b_CodBarManualClick();
    // The trailing blank does no harm, because bank and agency are taken by position from the
    // front. The port was never opened here: typing the code does not need it.
    script.ExpectInput("Código de Barras").Answer("0014567 ");
    leitor->b_CodBarManualClick();
    EXPECT_EQ(conta(), "11111");
    EXPECT_EQ(saidasConta, 1);
}

TEST_F(LeitorTest, ThePickersPacketFillsTheModesFieldsAndSearches) {
    cliente(500, "CLIENTE");
    cheque({.chave = 21, .banco = 1, .agencia = Value("4567"), .conta = Value("778899"), .numero = "123456"});
    cheque({.chave = 22, .numero = "9", .barra = Value("34191790010")});
    // This setting turns the reader on for the picker. It is stored before Show(), which opens the
    // port by itself.
    configura("UTILIZA_LEITOR_CHEQUE", Value(1));
    parametro(1, Value("S"), Value(9600), Value(8), Value(1), Value("Nenhum"), Value("Nenhum"));
    auto* picker = ui::Create<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>(&ui::Application(), "F_Picker");
    picker->codigo_empresa = 1;
    picker->codigo_empresa_local = 1;
    picker->Show();
    EXPECT_TRUE(picker->SB_Leitor->Visible());
    // From here Last() is the port made for the picker.
    serial::ScriptedSerialPort& porta = portas.Last();
    ASSERT_TRUE(porta.Connected());
    EXPECT_EQ(picker->ComLed1->Hint(), "Leitor Ativado");
    // Lists the keys the picker's query holds; a query that was never opened counts as an empty
    // list.
    const auto lista = [picker] {
        std::vector<std::int64_t> out;
        db::TQuery& q = picker->Q_ChequesTerceiro;
        if (q.Active())
            for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsInteger());
        return out;
    };
    // Mode "Chave": ignored.
    porta.Receive(STX + "<00145670000123456000000077889900:" + ETX);
    EXPECT_TRUE(lista().empty());
    picker->rbNumeroCheque->UserClickAction();
    //               bank agency       cheque        account
    porta.Receive(STX +
                  "<0014567"
                  "00000"
                  "123456"
                  "0000000"
                  "778899"
                  ">:" +
                  ETX);
    // The fields sit at fixed places: bank 3, agency 4, then 5 skipped, cheque 6, 7 skipped and
    // account 6 digits. Together they match cheque 21 in all four values.
    EXPECT_EQ(lista(), (std::vector<std::int64_t>{21}));
    // The number box is empty again after the search, ready for the next cheque.
    EXPECT_EQ(picker->Edt_Cheque->Text(), "");
    // A packet shorter than the fields: they are empty, nothing is thrown.
    porta.Receive(STX + "<0014567000:" + ETX);
    EXPECT_EQ(lista(), (std::vector<std::int64_t>{21}));
    picker->rbCliente->UserClickAction();
    // These digits name cheque 21 again, so an empty list shows that neither this packet nor the
    // previous result counts in this mode.
    porta.Receive(STX + "<0014567000001234560000000778899:" + ETX);
    EXPECT_TRUE(lista().empty()) << "mode Cliente ignores the reader";
    picker->rbCodigoBarras->UserClickAction();
    // The ">" before the end mark is not part of the code: cheque 22 is stored without it and is
    // still found.
    porta.Receive(STX + "<34191790010>:" + ETX);
    EXPECT_EQ(lista(), (std::vector<std::int64_t>{22}));
    picker->Close();
    EXPECT_FALSE(porta.Connected()) << "closed with the picker";
    EXPECT_EQ(picker->ComLed1->Hint(), "Leitor Desativado");
    // Freed last, because the checks above still read the picker's lamp and its port after
    // closing.
    picker->Free();
}

}  // namespace
}  // namespace settlement::testing
