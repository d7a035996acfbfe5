/*
 * Carries a stored settings row onto a port's settings in two steps: ReadReaderSettings copies the
 * columns without judging them, and ApplyReaderSettings decides what each value means. Numbers
 * stay optional in between, so a null column is not mistaken for zero. Flow control goes through
 * ApplyFlowControl, which sets several dependent fields together.
 */
#include "platform/serial/SerialSettings.h"

#include <array>

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"

namespace platform::serial {

void ApplyFlowControl(SerialSettings& s, FlowControl flow) {
    // Going from hardware to software turns RTS from Handshake to Disable; an RTS at Enable stays
    // there.
    const auto leaveHandshake = [&s] {
        if (s.rts == RtsControl::Handshake) s.rts = RtsControl::Disable;
        if (s.dtr == DtrControl::Handshake) s.dtr = DtrControl::Disable;
    };
    switch (flow) {
    case FlowControl::None:
        s.outCtsFlow = s.outDsrFlow = s.xonXoffIn = s.xonXoffOut = false;
        leaveHandshake();
        break;
    // This preset works through RTS and CTS alone; DTR keeps its mode.
    case FlowControl::Hardware:
        s.outCtsFlow = true;
        s.outDsrFlow = s.xonXoffIn = s.xonXoffOut = false;
        s.rts = RtsControl::Handshake;
        break;
    case FlowControl::Software:
        s.outCtsFlow = s.outDsrFlow = false;
        s.xonXoffIn = s.xonXoffOut = true;
        leaveHandshake();
        break;
    }
}

namespace {

std::optional<double> number(const platform::db::TDataSet& row, const char* column) {
    const platform::db::TField& f = *row.FieldByName(column);
    if (f.IsNull()) return std::nullopt;
    return f.AsFloat();
}

std::string text(const platform::db::TDataSet& row, const char* column) { return row.FieldByName(column)->AsString(); }

// A stored number that is exactly one of the listed whole values.
template <std::size_t N>
std::optional<int> listed(const std::optional<double>& value, const std::array<int, N>& values) {
    // Whole numbers of this size are exact as doubles, so 9600.0 matches 9600, while 9600.5 or a
    // null gives nothing.
    if (!value) return std::nullopt;
    for (int v : values)
        if (*value == static_cast<double>(v)) return v;
    return std::nullopt;
}

}  // namespace

ReaderSettingsRow ReadReaderSettings(const platform::db::TDataSet& row) {
    ReaderSettingsRow r;
    r.portaLeitor = text(row, "porta_leitor");
    r.bitsSegundosLeitor = number(row, "bits_segundos_leitor");
    r.bitsDadosLeitor = number(row, "bits_dados_leitor");
    r.bitsParadaLeitor = number(row, "Bits_Parada_leitor");
    r.paridadeLeitor = text(row, "Paridade_leitor");
    r.controleFluxoLeitor = text(row, "Controle_Fluxo_leitor");
    return r;
}

void ApplyReaderSettings(SerialSettings& s, const ReaderSettingsRow& row) {
    s.port = row.portaLeitor;
    // With 57600 stored, a port at 9600 stays at 9600.
    if (auto baud = listed(row.bitsSegundosLeitor, std::array{2400, 4800, 9600, 14400, 19200, 38400}))
        s.baudRate = *baud;
    if (auto bits = listed(row.bitsDadosLeitor, std::array{5, 6, 7, 8})) s.dataBits = *bits;

    // A null column equals neither number, so it ends as two stop bits, unlike a null speed, which
    // changes nothing.
    if (row.bitsParadaLeitor == 1.0)
        s.stopBits = StopBits::One;
    else if (row.bitsParadaLeitor == 1.5)
        s.stopBits = StopBits::OnePointFive;
    else
        s.stopBits = StopBits::Two;

    // The comparison is by bytes, so "Ímpar" matches only when the column's text has the same
    // encoding as this source. An empty word gives space parity.
    const std::string& p = row.paridadeLeitor;
    s.parity = p == "Nenhum"  ? Parity::None
               : p == "Par"   ? Parity::Even
               : p == "Ímpar" ? Parity::Odd
               : p == "Marca" ? Parity::Mark
                              : Parity::Space;

    const std::string& f = row.controleFluxoLeitor;
    if (f == "Nenhum")
        ApplyFlowControl(s, FlowControl::None);
    else if (f == "Hardware")
        ApplyFlowControl(s, FlowControl::Hardware);
    else if (f == "Software")
        ApplyFlowControl(s, FlowControl::Software);
}

}  // namespace platform::serial
