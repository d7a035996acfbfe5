#pragma once
// Rules of the bank register's record that need no screen.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

namespace banks {

// The columns a new bank starts with, in the order they are written.
const std::vector<std::pair<std::string, platform::Value>>& ValoresNovoBanco();

// NUMERO_INICIAL_REMESSA_PAGFOR as saved: empty, or below 1, becomes 1.
double NumeroInicialRemessaGravado(const platform::Value& Numero);

// The ISPB edit's text after a key press at its end: only digits and
// backspace are taken, and once the edit holds text it keeps at most 8.
std::string DigitaISPB(const std::string& Texto, char Tecla);

// The fixed list of remittance layouts a bank may have.
const std::vector<std::string>& LeiautesPagfor();

}  // namespace banks
