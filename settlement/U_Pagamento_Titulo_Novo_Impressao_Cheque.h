#pragma once
// The cheque of one bank movement printed on the workstation's cheque
// printer: "TSP" by a command stream written straight to its port,
// "BEMATECH" and "SCHALTER" through their driver libraries. The settlement
// screen and its dialogs call it with the printer of the screen's
// configuration and the cities of the company and local chosen there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Workstation.h"

namespace settlement {

// The movement's row of the cheque query, as the printers take it.
struct DadosCheque {
    std::string codigo_banco;              // three digits
    std::string digito_impressora_cheque;  // the bank's code for "TSP"
    std::string Nominal;
    std::string data;           // DDMMYY
    std::string data_schalter;  // DDMMYYYY, the due date else the date
    std::string valor;          // cents, plain digits
    std::string valor_schalter; // cents, 14 characters
    double valor_decimal = 0;
};

// The cheque query's row for the movement; nothing when there is none.
std::optional<DadosCheque> LeDadosCheque(double seqMovimentoBancario);

// The seven commands of the "TSP" stream, in Windows-1252, in order.
std::vector<std::string> ComandosTSP(const DadosCheque& Cheque, const std::string& CidadeEmpresa);

// Prints the cheque of the movement, or shows an error dialog saying why
// it could not, and returns normally; an unknown brand (the comparison is
// exact) prints and shows nothing. Only a failure of the "TSP" port leaves
// by an exception (platform::printing::EPrinterError), raised before any
// byte when the port is not mapped on this workstation and at the first
// failing command otherwise, the later ones not sent. Database errors reach
// the caller.
void Impressao_Cheque(double seqMovimentoBancario, const core::TParametrizacaoImpressoraCheque& Impressora,
                      const std::string& CidadeEmpresa, const std::string& CidadeLocal);

// The cheques of a settled payment transaction, printed one after the other
// after the settlement's commit: the distinct movements of its effected
// payments whose settlement row was not replaced, and of those whose row
// replaces one of its rows, in the order of their document numbers; after
// each cheque but the last the user confirms the next one ("OK") or stops
// ("Cancelar"). Imprime prints one movement (the screen's Impressao_Cheque);
// the number of cheques printed is returned.
int ImprimeChequesTransacao(double IdTransacaoPagamento, const std::function<void(double)>& Imprime);

}  // namespace settlement
