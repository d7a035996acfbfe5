// The serial barcode reader of the modality screen: the port set up from the
// workstation's stored settings at each showing, each code it sends written
// into the barcode field of the row's bank page, and the lights that show
// whether the port is open.
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "core/Workstation.h"
#include "payables/modality/LuzesLeitor.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/base/Utf8.h"
#include "platform/serial/SerialSettings.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;
namespace serial = platform::serial;

namespace {

// The port as the screen is designed, until the stored settings replace it.
serial::SerialSettings portaProjetada() {
    serial::SerialSettings s;
    s.port = "COM2";
    s.baudRate = 9600;
    s.dataBits = 8;
    s.parity = serial::Parity::None;
    s.stopBits = serial::StopBits::One;
    s.outCtsFlow = true;
    s.outDsrFlow = false;
    s.dtr = serial::DtrControl::Disable;
    s.rts = serial::RtsControl::Handshake;
    s.xonXoffIn = s.xonXoffOut = false;
    return s;
}

// The barcode field a code goes into, by the row's bank and modality;
// nullptr for a bank without one.
const char* destino(int banco, const std::string& leiaute, const std::string& modalidade) {
    const bool contas = modalidade == "11";
    switch (banco) {
    case 1: return "edtCodBarBB";
    case 33: return contas ? "edtCodBarraSantanderCtaTriComCodigoBarra" : "edtCodBarSantander";
    case 41: return contas ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "edtBanrisulCodBarraTT";
    case 237:
        if (leiaute != "CNAB 240") return "ed_Codigo_Barra";
        return contas ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
    case 341: return "edtCodBarItau";
    case 356: return "edtCodBarReal";
    case 399: return "edtCodBarHSBC";
    case 409: return "edtCodBarUnb";
    case 422: return "edtSafraCodBarraTT";
    case 637: return contas ? "EdtCodBarraSofisaCtaTriComCodigoBarra" : "edtSofisaCodBarraTT";
    case 745: return "edtCodBarCtb";
    case 756: return contas ? "EdtCodBarraSicoobCtaTriComCodigoBarra" : "EdtCodBarraSicoob";
    default: return nullptr;
    }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::preparaLeitor() {
    ComPortLeitor = serial::NewSerialPort(portaProjetada());
    Q_ParametroPerifericos.SetName("Q_ParametroPerifericos");
    Q_ParametroPerifericos.SetDatabaseName("Data_Base");
    Q_ParametroPerifericos.SQL().Add("SELECT /*PRG #6018 */ * FROM torvo_pcp.parametro_balanca");
    Q_ParametroPerifericos.SQL().Add("WHERE codigo_empresa = :codigo_empresa");
    Q_ParametroPerifericos.SQL().Add("AND estacao        = :estacao");
    ComPortLeitor->Packets().OnPacket = [this](const std::string& pacote) { ComDataPacketLeitorPacket(this, pacote); };
    for (const LuzLeitor& l : LuzesLeitor())
        C<TComLed>(l.Luz).OnChange = [this](TComponent* s, TLedState estado) { ComLedChange(s, estado); };
    // Every light watches the same port.
    ComPortLeitor->AddConnectionListener([this](bool ligado) {
        for (const LuzLeitor& l : LuzesLeitor()) C<TComLed>(l.Luz).SetState(ligado ? lsOn : lsOff);
    });
    // A reader unplugged or failing while open: the port is closed (the
    // lights go off with it) and the user is told how to get it back.
    ComPortLeitor->OnLost = [](const std::string&) {
        MessageDlg(
            "Leitor de CodBar desconectado!\rVerifique o cabo do leitor e use o botão \"Leitor\" desta Tela "
            "para reconectá-lo.",
            mtWarning, mbOK);
    };
    TSpeedButton& botao = C<TSpeedButton>("B_Leitor");
    botao.SetHint("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)");
    botao.OnClick = [this](TComponent* s) { B_LeitorClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    // The port, its lights and the button are wired at the first showing,
    // before anything can be read or clicked.
    if (!ComPortLeitor) preparaLeitor();
    try {
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        Q_ParametroPerifericos.Close();
        Q_ParametroPerifericos.ParamByName("codigo_empresa").SetAsInteger(core::EmpresaAtual().asInt());
        Q_ParametroPerifericos.ParamByName("estacao").SetAsString(platform::utf8::upperLatin(core::NomeEstacao()));
        Q_ParametroPerifericos.Open();
        if (Q_ParametroPerifericos.Eof()) return;
        serial::SerialSettings s = ComPortLeitor->Settings();
        serial::ApplyReaderSettings(s, serial::ReadReaderSettings(Q_ParametroPerifericos));
        ComPortLeitor->SetSettings(s);
        ComPortLeitor->Packets().SetStartString("");
        ComPortLeitor->Packets().SetStopString("\r\n");
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        MessageDlg(
            "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
            "de parâmetros ou no botão \"Leitor\" desta Tela!",
            mtError, mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TComponent*, const std::string& Packet) {
    const std::string codigo = core::Trim(Packet);
    // Between showings the port stays open over a row nobody edits.
    if (!emEdicao()) return;
    const char* campo = destino(static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble()), leiaute_pagfor,
                                texto("MODALIDADE_PAGAMENTO"));
    if (!campo) {
        MessageDlg("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!", mtError, mbOK);
        return;
    }
    // The field's exit checks and splits the code when the user leaves it.
    C<TCustomEdit>(campo).SetText(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TComponent*) {
    if (!ComPortLeitor) return;
    // What the user picks holds until the next showing reapplies the stored
    // settings; nothing is written back.
    try {
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (const std::exception&) {}
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedChange(TComponent* Sender, TLedState State) {
    for (const LuzLeitor& l : LuzesLeitor())
        if (Sender && Sender->Name() == l.Luz)
            C<TLabel>(l.Rotulo).SetCaption(State == lsOn ? "Leitor CodBar ativado" : "Leitor CodBar desativado");
}

}  // namespace payables
