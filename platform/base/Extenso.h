#pragma once
// An amount of money in Portuguese words, as receipts, cheques and
// duplicatas print it: "mil duzentos e trinta e quatro reais e setenta e
// oito centavos".
#include <cstdint>
#include <string>

namespace platform {

inline constexpr const char* kValorNegativoPorExtenso = "Valor negativo não pode ser escrito por extenso.";

// Lower case. The amount is taken to the cent (half away from zero on its
// decimal image); zero gives "zero reais". The words reach the trillions: an
// amount of 10^15 or more (and NaN or infinity) is refused with
// EValorForaDoLimite, "Valor 1.000.000.000.000.000,00 acima do limite do
// valor por extenso.", and a negative one (below zero in cents) with
// kValorNegativoPorExtenso; neither gives words.
std::string ValorPorExtenso(double valor);
// The same for an amount already in cents (a double keeps no cents near
// 10^15: 999.999.999.999.999,99 is 10^15 as a double).
std::string ValorPorExtensoCentavos(std::int64_t centavos);

}  // namespace platform
