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
    std::string data;            // DDMMYY
    std::string data_schalter;   // DDMMYYYY, the due date else the date
    std::string valor;           // cents, plain digits
    std::string valor_schalter;  // cents, 14 characters
    double valor_decimal = 0;
};

// The cheque query's row for the movement; nothing when there is none.
std::optional<DadosCheque> LeDadosCheque(double seqMovimentoBancario);

// The seven commands of the "TSP" stream, in Windows-1252, in order.
std::vector<std::string> ComandosTSP(const DadosCheque& Cheque, const std::string& CidadeEmpresa);

// Prints the cheque of the movement, or shows an error dialog saying why
// it could not, and returns normally; an unknown brand (the comparison is
// exact) prints and shows nothing. The answer is false when a driver
// refused the cheque (its error was shown), so that no caller calls it
// printed. Only a failure of the "TSP" port leaves by an exception
// (platform::printing::EPrinterError), raised before any byte when the port
// is not mapped on this workstation and at the first failing command
// otherwise, the later ones not sent. Database errors reach the caller.
bool Impressao_Cheque(double seqMovimentoBancario, const core::TParametrizacaoImpressoraCheque& Impressora,
                      const std::string& CidadeEmpresa, const std::string& CidadeLocal);

// One cheque of a settlement: its movement and its document number.
struct ChequeAImprimir {
    double movimento = 0;
    std::string documento;
};

// The cheques printed one after the other after the settlement's commit.
// Imprime prints one movement and answers whether it was printed; an
// exception it raises is shown and counts as not printed (the settlement
// stays as committed). After a cheque printed, but the last, the user
// confirms the next one ("OK") or stops ("Cancelar"); after one not printed
// the user tries it again ("Repetir"), goes on without it ("Ignorar") or
// stops ("Anular"), and the cheques left unprinted are named at the end.
// The number of cheques printed is returned.
int ImprimeCheques(const std::vector<ChequeAImprimir>& Cheques, const std::function<bool(double)>& Imprime);

// The cheques of a settled payment transaction, printed one after the other
// after the settlement's commit: the distinct movements of its effected
// payments whose settlement row was not replaced, and of those whose row
// replaces one of its rows, in the order of their document numbers, as
// ImprimeCheques prints them. Imprime prints one movement (the screen's
// Impressao_Cheque); the number of cheques printed is returned.
int ImprimeChequesTransacao(double IdTransacaoPagamento, const std::function<bool(double)>& Imprime);

}  // namespace settlement
