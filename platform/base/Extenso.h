#pragma once
// An amount of money in Portuguese words, as receipts, cheques and
// duplicatas print it: "mil duzentos e trinta e quatro reais e setenta e
// oito centavos".
#include <string>

namespace platform {

// Lower case. The amount is taken to the cent (half away from zero on its
// decimal image) and its sign is ignored; zero gives "zero reais".
std::string ValorPorExtenso(double valor);

}  // namespace platform
