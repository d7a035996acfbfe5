#pragma once
// Segment W, the FGTS complement that follows segment O when the bill paid is
// an FGTS collection guide, as the Banco do Brasil, Real and Bradesco writers
// write it; they differ only in the bank code.
#include <string>

#include "cnab240/Cnab240Record.h"

namespace cnab240 {

// The characters 0-9, A-Z and a-z of Texto, in their order.
std::string SomenteAlfanumericos(const std::string& Texto);

// The table, reading the bank code from the context.
const Registro& SegmentoW();

// Writes the current item's segment W with that bank code ("001", "356",
// "237"). It neither numbers nor counts: the frame has advanced the record
// sequence and the counters for this second record already.
void GravaSegmentoW(const std::string& codigoBanco, const Contexto& c);

}  // namespace cnab240
