#pragma once
// A record told as another bank's record with some positions changed, the
// way the banks' manuals describe a variant: the lines given replace the
// lines of the base table they cover; a blank line of the base that they
// cover in part keeps its other positions blank. Covering part of a field
// that is not blank is a fault of the table (std::logic_error).
#include <string>

#include "cnab240/Cnab240Record.h"

namespace cnab240 {

// The base record with those lines in place of the positions they cover.
Registro ComTrocas(const Registro& base, std::string nome, const Linhas& trocas);

}  // namespace cnab240
