#include "settlement/RegrasLiquidacao.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberFormat.h"
#include "platform/base/Rounding.h"

namespace settlement {

namespace {

// Whole cents as the screens show the amounts.
std::int64_t centavos(double v) { return platform::toCents(v, platform::Rounding::HalfAway); }

}  // namespace

double Redonda(double VR, int Casas) { return platform::roundTo(VR, Casas, platform::Rounding::ProcessorHalfEven); }

double EmCentavos(double Valor) { return static_cast<double>(centavos(Valor)) / 100.0; }

ValoresLinha LinhaEmCentavos(const ValoresLinha& l) {
    const std::int64_t b = centavos(l.Bruto), a1 = centavos(l.Acrescimo1), a2 = centavos(l.Acrescimo2);
    const std::int64_t d1 = centavos(l.Desconto1), d2 = centavos(l.Desconto2);
    const bool soma =
        std::fabs(l.Liquido - (l.Bruto + l.Acrescimo1 + l.Acrescimo2 - l.Desconto1 - l.Desconto2)) < 0.005;
    const std::int64_t liquido = soma ? b + a1 + a2 - d1 - d2 : centavos(l.Liquido);
    auto reais = [](std::int64_t c) { return static_cast<double>(c) / 100.0; };
    return {reais(b), reais(a1), reais(a2), reais(d1), reais(d2), reais(liquido)};
}

bool UltrapassaAberto(double Bruto, double Aberto) {
    // The server's refusal of the same row compares the same cents: each
    // side with its half cent away from zero, as the open value is shown.
    // A converted open value of R$ 550,385 is 550,39 there and here, so a
    // gross of 550,39 is no more than it.
    return platform::beyondOwedInCents(Bruto, Aberto, 0);
}

std::string MensagemUltrapassaAberto(const std::string& Numero, double Saldo, const std::string& Cifra) {
    return "O Valor da Baixa do Título " + Numero + " ultrapassa o Valor Aberto! O Saldo disponível é " + Cifra + " " +
           platform::FormatFloat("##,###,##0.00", Saldo);
}

int DiaSemana(double Dia) {
    // Day 0, 30/12/1899, was a Saturday.
    const long long d = static_cast<long long>(std::floor(Dia));
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;
}

double DiasAtraso(const std::optional<double>& VencimentoOriginal, double Hoje) {
    if (!VencimentoOriginal) return 0;
    const double hoje = std::floor(Hoje);
    double vencimento = std::floor(*VencimentoOriginal);
    if (DiaSemana(hoje) == 2) {
        if (DiaSemana(vencimento) == 7)
            vencimento += 2;
        else if (DiaSemana(vencimento) == 1)
            vencimento += 1;
    }
    return hoje - vencimento;
}

}  // namespace settlement
