/*
 * Turns a line from the cheque reader into the paying account of the settlement. The serial port
 * cuts the incoming characters into packets and hands each to PortaLeitorCheque, which passes it
 * through OnPacote to TLeitorChequeBaixa. There ComDataPacket1Packet takes bank and agency from
 * fixed positions, looks up an account, writes its number into the screen's Q_TransacaoPag and
 * runs the account field's exit handler. A code typed by hand joins the same path. The port must
 * be set up by Configura before packets arrive framed.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Leitor.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "core/Workstation.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "platform/serial/SerialSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

namespace serial = platform::serial;
namespace db = platform::db;
using platform::Value;

namespace {

serial::SerialSettings portaProjetada() {
    serial::SerialSettings s;
    s.port = "COM2";
    s.baudRate = 2400;
    s.dataBits = 7;
    s.parity = serial::Parity::None;
    s.stopBits = serial::StopBits::One;
    s.dtr = serial::DtrControl::Disable;
    s.rts = serial::RtsControl::Disable;
    return s;
}

// The whole number a text holds, digits only; nothing otherwise.
std::optional<long> numero(const std::string& texto) {
    // Nine digits at most keep the sum below within a 32-bit long.
    if (texto.empty() || texto.size() > 9) return std::nullopt;
    long n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string CopiaPacote(const std::string& Texto, std::size_t From, std::size_t Count) {
    // The check comes first because substr raises when its start lies past the end, and From 0
    // would wrap round to a huge position.
    if (From < 1 || From > Texto.size()) return {};
    return Texto.substr(From - 1, Count);
}

PortaLeitorCheque::PortaLeitorCheque(ui::TComLed* Lampada)
    : porta_(serial::NewSerialPort(portaProjetada())), lampada_(Lampada) {
    // The callback is looked up when a packet arrives, not now, so the owner may assign OnPacote
    // after construction; until then packets are dropped.
    porta_->Packets().OnPacket = [this](const std::string& p) {
        if (OnPacote) OnPacote(p);
    };
    porta_->Packets().OnOverflow = [this] {
        if (OnLeituraPerdida) OnLeituraPerdida();
    };
    porta_->AddConnectionListener([this](bool ligado) {
        if (!lampada_) return;
        lampada_->SetState(ligado ? ui::lsOn : ui::lsOff);
        lampada_->SetHint(ligado ? "Leitor Ativado" : "Leitor Desativado");
    });
}

PortaLeitorCheque::~PortaLeitorCheque() {
    // The lamp goes with its screen; the port is let go without telling it.
    lampada_ = nullptr;
}

// The station name is upper-cased before the lookup, so a row matches only if ESTACAO is stored in
// upper case. The early return comes before the port is touched. The stored settings go over the
// port's current ones, and the framing is set before Open so that the first reading is already cut
// correctly.
bool PortaLeitorCheque::Configura(double CodigoEmpresa, bool FechaAntes) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT /*PRG# 6018*/ * FROM TORVO_PCP.PARAMETRO_BALANCA\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND ESTACAO = :ESTACAO");
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    q.ParamByName("ESTACAO").SetAsString(platform::utf8::upperLatin(core::NomeEstacao()));
    q.Open();
    if (q.Eof() || q.FieldByName("TIPO_LEITOR")->AsString() != "S") return false;
    if (FechaAntes && porta_->Connected()) porta_->Close();
    serial::SerialSettings s = porta_->Settings();
    serial::ApplyReaderSettings(s, serial::ReadReaderSettings(q));
    porta_->SetSettings(s);
    porta_->Packets().SetStartString("\x02<");
    porta_->Packets().SetStopString(":\x03");
    porta_->Open();
    return true;
}

void PortaLeitorCheque::Fecha() {
    try {
        porta_->Close();
    } catch (const std::exception&) {}
}

// One try covers the whole sequence, so a failure at one step skips those after it. The second
// Connected check avoids opening a port that the set-up has already left open.
void PortaLeitorCheque::Ajusta() {
    try {
        if (porta_->Connected()) porta_->Close();
        porta_->ShowSetupDialog();
        if (!porta_->Connected()) porta_->Open();
    } catch (const std::exception&) {}
}

// ---- the settlement dialog's reader ----

TLeitorChequeBaixa::TLeitorChequeBaixa(ui::TForm& Dialogo, TF_Pagamento_Titulo_Novo& Tela, ui::TComLed* Lampada,
                                       std::function<void()> NumeroContaExit)
    : dialogo_(Dialogo), tela_(Tela), numeroContaExit_(std::move(NumeroContaExit)), porta_(Lampada) {
    porta_.OnPacote = [this](const std::string& p) { ComDataPacket1Packet(p); };
    porta_.OnLeituraPerdida = [this] {
        if (dialogo_.Active()) ui::MessageDlg("Erro na leitura do cheque!", ui::mtError, ui::mbOK);
    };
}

// The result of Configura is ignored on purpose of flow: a workstation with no reader row gets no
// message, and only a raised failure is shown.
void TLeitorChequeBaixa::ConfiguraLeitor() {
    try {
        porta_.Configura(core::EmpresaAtual().asDouble(), true);
    } catch (const std::exception&) {
        ui::MessageDlg(
            "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
            "de parâmetros ou no botão \"Leitor\" desta Tela!",
            ui::mtError, ui::mbOK);
    }
}

void TLeitorChequeBaixa::FechaPorta() { porta_.Fecha(); }

void TLeitorChequeBaixa::B_PortaClick() { porta_.Ajusta(); }

void TLeitorChequeBaixa::b_CodBarManualClick() {
    const std::string codigo = ui::InputBox("Código de Barras - Manual", "Código de Barras", "");
    // The code is passed on untrimmed, so its bank and agency are counted from the first character
    // typed.
    if (!core::Trim(codigo).empty()) ComDataPacket1Packet(codigo);
}

void TLeitorChequeBaixa::ComDataPacket1Packet(const std::string& Packet) {
    if (!dialogo_.Active()) return;
    try {
        // Characters 1 to 3 are the bank and 4 to 7 the agency: "0011234" gives bank 1 and agency
        // "1234". The bank is compared as a number, the agency as text with its zeros kept. A bank
        // that is not all digits is thrown to the catch below, which shows the same message as a
        // failed query.
        const std::optional<long> banco = numero(CopiaPacote(Packet, 1, 3));
        if (!banco) throw std::invalid_argument("banco");
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        // Accounts of every company: the account field's exit checks the
        // one taken; the lowest key first, so the same reading picks the
        // same account.
        q.SQL().SetText(
            "SELECT /*PRG# 3740*/ C.NUMERO_CONTA\n"
            "  FROM TORVO_FIN.CONTA_CORRENTE C\n"
            "  JOIN TORVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
            " WHERE A.CODIGO_BANCO = :CODIGO_BANCO\n"
            "   AND A.CODIGO_AGENCIA = :CODIGO_AGENCIA\n"
            " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE");
        q.ParamByName("CODIGO_BANCO").SetAsInteger(*banco);
        q.ParamByName("CODIGO_AGENCIA").SetAsString(CopiaPacote(Packet, 4, 4));
        q.Open();
        if (q.Eof()) {
            ui::Application().MessageBox("Conta Corrente não encontrada.", ".:: Advertência ::.", ui::MB_ICONWARNING);
            return;
        }
        db::TQuery& transacao = tela_.Q_TransacaoPag;
        // Edit is called only from a browsing state, so a record already being inserted or edited
        // keeps its pending values.
        if (transacao.State() != db::dsEdit && transacao.State() != db::dsInsert) transacao.Edit();
        transacao.FieldByName("NUMERO_CONTA")->SetAsString(q.FieldByName("NUMERO_CONTA")->AsString());
        // Assigning the field from code does not make the user leave the box, so the exit handler
        // is called here to check the account and fill in its data.
        if (numeroContaExit_) numeroContaExit_();
    } catch (const std::exception&) {
        ui::MessageDlg("Erro na leitura do cheque!", ui::mtError, ui::mbOK);
    }
}

}  // namespace settlement
