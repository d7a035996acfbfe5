#pragma once
// Itaú's tribute segments for taxes paid without a barcode: segment N, laid
// out per tax between positions 18 and 195, and the tribute segment B that
// follows it with the taxpayer's address (and, for GARE-SP ICMS, telephone,
// additions and fee).
#include <string>

#include "cnab240/Cnab240Record.h"

namespace cnab240::itau {

// The segment N of a tax modality: "17" GPS, "16" DARF, "18" DARF Simples,
// "22" GARE-SP ICMS, "25" IPVA, "27" DPVAT; nullptr for any other.
const Registro* SegmentoN(const std::string& modalidade);
// The tribute B: the GARE form for "22", the plain form otherwise.
const Registro& SegmentoBTributo(const std::string& modalidade);

// The DARF Simples percentage of the current item (payment value over the
// accumulated gross revenue, in hundredths of a percent, halves to even),
// "0000" wide; five digits from 100 % on. A zero revenue raises
// std::runtime_error (the item checks refuse such an item first).
std::string PercentualDarfSimples(const Contexto& c);

inline constexpr const char* kReceitaBrutaNaoInformada = "Receita bruta acumulada não informada para DARF Simples!";

}  // namespace cnab240::itau
