#pragma once
// The workstation: its name, and the cheque printer configured for it.
#include <string>

namespace core {

struct TParametrizacaoImpressoraCheque {
    std::string MarcaImpressora;  // "TSP", "BEMATECH", "SCHALTER", ...; empty when none
    std::string PortaImpressao;
};

// The remote client's name (environment variable "ClientName") when the
// library runs in a terminal session and that name is usable; otherwise the
// computer's name (at most 15 characters). Letters a to z raised.
std::string NomeEstacao();

// The workstation's row of TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE, even with
// Null columns, or else the product-wide default of TORVO.CONFIG_TORVO;
// both fields empty when neither exists. Database errors reach the caller.
TParametrizacaoImpressoraCheque LeParametrizacaoImpressoraCheque(const std::string& EstacaoTrabalho);

}  // namespace core
