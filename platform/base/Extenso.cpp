#include "platform/base/Extenso.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/NumberFormat.h"

namespace platform {
namespace {

constexpr std::array<const char*, 20> kUnidades = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<const char*, 10> kDezenas = {"",          "",         "vinte",   "trinta",  "quarenta",
                                                  "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<const char*, 10> kCentenas = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
std::string Centena(int n) {
    if (n == 100) return "cem";
    std::vector<std::string> partes;
    if (n >= 100) partes.emplace_back(kCentenas[n / 100]);
    int resto = n % 100;
    if (resto >= 20) {
        partes.emplace_back(kDezenas[resto / 10]);
        if (resto % 10) partes.emplace_back(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes.emplace_back(kUnidades[resto]);
    }
    std::string s;
    for (const auto& p : partes) s += (s.empty() ? "" : " e ") + p;
    return s;
}

struct Escala {
    const char* singular;
    const char* plural;
};
// Index 0 is the units group; "mil" has no "um" before it.
constexpr std::array<Escala, 5> kEscalas = {
    {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}}};

std::string Inteiro(std::int64_t n) {
    std::vector<int> grupos;  // least significant first
    for (; n > 0; n /= 1000) grupos.push_back(static_cast<int>(n % 1000));
    std::string s;
    for (int i = static_cast<int>(grupos.size()) - 1; i >= 0; --i) {
        int g = grupos[i];
        if (g == 0) continue;
        std::string parte;
        if (i == 0)
            parte = Centena(g);
        else if (i == 1)
            parte = g == 1 ? "mil" : Centena(g) + " mil";
        else
            parte = Centena(g) + " " + (g == 1 ? kEscalas[i].singular : kEscalas[i].plural);
        if (!s.empty()) {
            // "e" before the last group when it is below a hundred or a round
            // hundred ("mil e cem", "dois mil e vinte"); a plain blank before
            // one that has its own "e" ("mil duzentos e trinta").
            bool ultimo = true;
            for (int j = i - 1; j >= 0; --j)
                if (grupos[j]) ultimo = false;
            s += (ultimo && (g < 100 || g % 100 == 0)) ? " e " : " ";
        }
        s += parte;
    }
    return s;
}

constexpr std::int64_t kLimiteReais = 1000000000000000;  // 10^15: past the trillions

[[noreturn]] void acimaDoLimite(const std::string& valor) {
    throw EValorForaDoLimite("Valor " + valor + " acima do limite do valor por extenso.");
}

// Words have no sign: spelled as positive, a negative amount would go on a
// cheque or a duplicata as a debt it is not.
[[noreturn]] void negativo() { throw EValorForaDoLimite(kValorNegativoPorExtenso); }

}  // namespace

std::string ValorPorExtenso(double valor) {
    // An amount that is below zero only before its cents (-0,001) is zero.
    if (valor < 0 && !(valor > -static_cast<double>(kLimiteReais) && toCents(valor, Rounding::HalfAway) == 0))
        negativo();
    if (!(std::fabs(valor) < static_cast<double>(kLimiteReais))) {
        acimaDoLimite(std::isnan(valor)   ? std::string("NaN")
                      : std::isinf(valor) ? std::string("infinito")
                                          : FormatFloat("#,##0.00", valor));
    }
    return ValorPorExtensoCentavos(toCents(std::fabs(valor), Rounding::HalfAway));
}

std::string ValorPorExtensoCentavos(std::int64_t centavos) {
    if (centavos < 0) negativo();
    if (centavos >= kLimiteReais * 100)
        acimaDoLimite(FormatFloat("#,##0", static_cast<double>(centavos / 100)) + "," +
                      (centavos % 100 < 10 ? "0" : "") + std::to_string(centavos % 100));
    std::int64_t reais = centavos / 100;
    int cents = static_cast<int>(centavos % 100);
    if (reais == 0 && cents == 0) return "zero reais";

    std::string s;
    if (reais > 0) {
        s = Inteiro(reais);
        if (reais == 1)
            s += " real";
        else if (reais % 1000000 == 0)
            s += " de reais";
        else
            s += " reais";
    }
    if (cents > 0) {
        if (!s.empty()) s += " e ";
        s += Centena(cents) + (cents == 1 ? " centavo" : " centavos");
    }
    return s;
}

}  // namespace platform
