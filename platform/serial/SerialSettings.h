#pragma once
// What a serial port is set to, and the mapping of the reader settings a
// company keeps per workstation (TORVO_PCP.PARAMETRO_BALANCA) onto it. Which
// screens read the row, and what a port holds before it is applied, belong to
// each caller.
#include <optional>
#include <string>

namespace platform::db {
class TDataSet;
}

namespace platform::serial {

enum class StopBits { One, OnePointFive, Two };
enum class Parity { None, Even, Odd, Mark, Space };
enum class DtrControl { Disable, Enable, Handshake };
enum class RtsControl { Disable, Enable, Handshake, Toggle };
// The three presets the settings' flow-control words name.
enum class FlowControl { None, Hardware, Software };

struct SerialSettings {
    std::string port = "COM1";  // as stored: "COMn" or a device path
    int baudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    bool outCtsFlow = false;  // output held while CTS is low
    bool outDsrFlow = false;  // output held while DSR is low
    bool xonXoffIn = false;   // XON/XOFF sent when the input fills
    bool xonXoffOut = false;  // output obeys XON/XOFF received
    DtrControl dtr = DtrControl::Disable;
    RtsControl rts = RtsControl::Disable;

    bool operator==(const SerialSettings&) const = default;
};

// Sets the flow-control fields a preset decides; DTR and RTS leave handshake
// mode for "none" and "software", and keep a fixed level they already had.
void ApplyFlowControl(SerialSettings& settings, FlowControl flow);

// One settings row as stored; an absent value is a null column.
struct ReaderSettingsRow {
    std::string portaLeitor;                   // porta_leitor
    std::optional<double> bitsSegundosLeitor;  // bits_segundos_leitor
    std::optional<double> bitsDadosLeitor;     // bits_dados_leitor
    std::optional<double> bitsParadaLeitor;    // Bits_Parada_leitor
    std::string paridadeLeitor;                // Paridade_leitor
    std::string controleFluxoLeitor;           // Controle_Fluxo_leitor
};

// The six columns of the current row of a query over the settings table.
ReaderSettingsRow ReadReaderSettings(const platform::db::TDataSet& row);

// Applies a row over the port's current settings, in the order name, speed,
// data bits, stop bits, parity, flow control. A speed, data-bit count or flow
// word the settings do not list leaves that setting as it was; stop bits other
// than 1 and 1.5 are two, and a parity word other than the four known ones is
// space. Words compare exactly, case and accents included.
void ApplyReaderSettings(SerialSettings& settings, const ReaderSettingsRow& row);

}  // namespace platform::serial
