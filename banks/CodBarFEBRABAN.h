#pragma once
// The collection barcode of utility bills and taxes (44 digits) and its typed
// line of four 12-digit blocks, each 11 digits of the barcode and a check
// digit of the modulus the barcode's value identifier chooses.
#include <optional>
#include <string>

#include "platform/base/DateTime.h"

namespace banks {

struct TCodBarFEBRABAN {
    std::string codigoBarra;
    std::string linhaDigitavelBloco1;
    std::string linhaDigitavelBloco2;
    std::string linhaDigitavelBloco3;
    std::string linhaDigitavelBloco4;
    platform::DateTime DataVencimento;  // zero when the free field holds none
    double Valor = 0;
};

// Either the decoded barcode or the refusal text.
struct ResultadoCodBarFEBRABAN {
    std::optional<TCodBarFEBRABAN> Codigo;
    std::string Recusa;
};

// 10 when the value identifier (position 3) is 6 or 7, else 11.
int ModuloCodBarFEBRABAN(const std::string& CodigoBarra);

// The due date in the free field (from position 24 for segment 6, else 20)
// as YYYYMMDD; zero when it is not a date or comes before the title's
// emission date.
platform::DateTime DataVencimentoCodBar(const std::string& CodigoBarra, platform::DateTime DataEmissao);

// Refuses a code that is not exactly 44 digits, or whose general check
// digit (position 4) is wrong.
ResultadoCodBarFEBRABAN DecodificaCodBarFEBRABAN(const std::string& CodigoBarra, platform::DateTime DataEmissao);

// True when the code is 44 characters long and carries a due date.
bool CodBarTemVencimento(const std::string& CodigoBarra, platform::DateTime DataEmissao);

// The refusal text for a typed-line block left by the user, empty when it
// passes; an empty block is never checked, one that is not 12 digits is
// refused as one of another length. Bloco1 is the page's first block.
std::string RecusaBlocoLinhaDigitavel(const std::string& Bloco, const std::string& Bloco1);

// The barcode of four complete blocks (their first 11 characters each);
// empty unless the four hold 48 characters together.
std::string CodBarDosBlocos(const std::string& Bloco1, const std::string& Bloco2, const std::string& Bloco3,
                            const std::string& Bloco4);

}  // namespace banks
