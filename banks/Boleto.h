#pragma once
// Boleto codes as the payment-modality pages take them: the 44-digit barcode
// or its 47-digit typed line, checked when the user leaves the code edit.
#include <string>

namespace banks {

// Index of the " Tipo Lay-Out " radio, which is also the TIPO of the field
// layout the code is split by.
enum class TipoLayout { CodigoBarra = 0, LinhaDigitavel = 1 };

// The barcode of a typed line: bank and currency (1-4), the general check
// digit (33), due-date factor and value (34-47), then the free field
// (5-9, 11-20, 22-31). The typed line is not checked here.
std::string LinhaDigitavelParaCodBarra(const std::string& LinhaDigitavel);

// The refusal text for a code left in the code edit, empty when the code
// passes. Only codes of a validated modality are checked, and an empty code
// never is. A character that is not a digit raises the check routines'
// conversion error (std::invalid_argument).
std::string RecusaCodigoBoleto(const std::string& Codigo, TipoLayout Layout, bool ModalidadeValidada);

// Whether the split runs for the code edit's text: "!" marks a code that
// must never be split.
bool CodigoPodeSerDividido(const std::string& Codigo);

// Whether the page chosen by the bank (and, for 237, by the remittance
// layout) checks codes of this payment kind on exit.
bool ModalidadeValidadaNaPagina(int CodigoBanco, const std::string& LeiautePagfor, const std::string& Modalidade);

}  // namespace banks
