#pragma once
// Segment N, taxes paid without a barcode, as the Banco do Brasil and Real
// writers write it: one table whose rows carry Banco do Brasil's content and,
// where Real differs, Real's. Banco do Brasil: DARF, GPS, DARF Simples, DARJ
// and GARE-SP; Real: the same less DARJ, plus IPVA, vehicle licensing and
// DPVAT.
#include <string>

#include "cnab240/Cnab240Record.h"

namespace cnab240::brasil {

enum class Banco { Brasil, Real };

// The record of a tax modality ("16" DARF, "17" GPS, "18" DARF Simples,
// "21" DARJ, "22" to "24" GARE-SP, "25" IPVA, "26" licensing, "27" DPVAT);
// nullptr for a modality without a tax layout in that bank.
const Registro* SegmentoN(Banco banco, const std::string& modalidade);

// The value of the item on segment N: VALOR_BRUTO in Banco do Brasil, the
// nominal value in Real.
double ValorDoTributo(Banco banco, const Contexto& c);

inline constexpr const char* kReceitaBrutaNaoInformada = "Receita bruta acumulada não informada para DARF Simples!";

}  // namespace cnab240::brasil
