#pragma once
// The serial reader of cheque magnetic lines (CMC7) and barcodes, as the
// settlement dialog and the received-cheque picker use it: the port with its
// packet framing and lamp (PortaLeitorCheque), and the dialog's side
// (TLeitorChequeBaixa), whose reading of one of the company's own cheques
// picks the paying account from its bank and agency.
#include <functional>
#include <memory>
#include <string>

#include "platform/serial/SerialPort.h"
#include "platform/ui/ComLed.h"
#include "platform/ui/Forms.h"

namespace settlement {

namespace ui = platform::ui;

class TF_Pagamento_Titulo_Novo;

// Delphi's Copy over a packet: the characters from From (from 1) on, at most
// Count; empty past the end, so a short packet gives empty fields.
std::string CopiaPacote(const std::string& Texto, std::size_t From, std::size_t Count);

// One screen's reader port. It starts as the screens are designed (COM2,
// 2400 baud, 7 data bits, no parity, one stop bit, DTR and RTS off); each
// set-up applies the workstation's stored settings over that, frames
// packets between STX "<" and ":" ETX, and opens it. The lamp lights while
// the port is open, its hint saying so.
class PortaLeitorCheque {
public:
    explicit PortaLeitorCheque(ui::TComLed* Lampada);
    ~PortaLeitorCheque();
    PortaLeitorCheque(const PortaLeitorCheque&) = delete;
    PortaLeitorCheque& operator=(const PortaLeitorCheque&) = delete;

    // Reads the settings row of the company and the workstation; false, the
    // port left as it was, when there is none or its Tipo_Leitor is not "S".
    // Applies it and opens the port otherwise; raises when the port fails.
    // FechaAntes: an open port is closed once a row was found.
    bool Configura(double CodigoEmpresa, bool FechaAntes);
    void Fecha();
    // "&Leitor": closes, shows the port's own set-up, opens again; every
    // failure is ignored.
    void Ajusta();

    platform::serial::SerialPort& Porta() { return *porta_; }
    std::function<void(const std::string& Pacote)> OnPacote;
    // A reading longer than any cheque line, dropped by the port's framer.
    std::function<void()> OnLeituraPerdida;

private:
    std::unique_ptr<platform::serial::SerialPort> porta_;
    ui::TComLed* lampada_;
};

// The reader of the settlement dialog. The dialog gives it its form (a
// packet counts only while that form is the active window), the main
// screen, and the account field's exit handler, which validates the account
// and fills its data.
class TLeitorChequeBaixa {
public:
    TLeitorChequeBaixa(ui::TForm& Dialogo, TF_Pagamento_Titulo_Novo& Tela, ui::TComLed* Lampada,
                       std::function<void()> NumeroContaExit);

    // Reads the settings of the session's company and opens the port; a
    // failure is shown and the dialog goes on without the reader.
    void ConfiguraLeitor();
    void FechaPorta();
    void B_PortaClick();
    // "CodBar &Manual": a code typed in place of a reading.
    void b_CodBarManualClick();
    void ComDataPacket1Packet(const std::string& Packet);

    PortaLeitorCheque& Porta() { return porta_; }

private:
    ui::TForm& dialogo_;
    TF_Pagamento_Titulo_Novo& tela_;
    std::function<void()> numeroContaExit_;
    PortaLeitorCheque porta_;
};

}  // namespace settlement
