#include "settlement/RegrasLiquidacao.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "platform/base/NumberFormat.h"

namespace settlement {

double Redonda(double VR, int Casas) {
    const double potencia = std::pow(10.0, Casas);
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double inteiro = std::nearbyint(VR * potencia);
    std::fesetround(modo);
    return inteiro / potencia;
}

double EmCentavos(double Valor) { return static_cast<double>(platform::toCents(Valor)) / 100.0; }

ValoresLinha LinhaEmCentavos(const ValoresLinha& l) {
    using platform::toCents;
    const std::int64_t b = toCents(l.Bruto), a1 = toCents(l.Acrescimo1), a2 = toCents(l.Acrescimo2);
    const std::int64_t d1 = toCents(l.Desconto1), d2 = toCents(l.Desconto2);
    const bool soma = std::fabs(l.Liquido - (l.Bruto + l.Acrescimo1 + l.Acrescimo2 - l.Desconto1 - l.Desconto2)) < 0.005;
    const std::int64_t liquido = soma ? b + a1 + a2 - d1 - d2 : toCents(l.Liquido);
    auto reais = [](std::int64_t c) { return static_cast<double>(c) / 100.0; };
    return {reais(b), reais(a1), reais(a2), reais(d1), reais(d2), reais(liquido)};
}

bool UltrapassaAberto(double Bruto, double Aberto, double Acrescimos) {
    // A negative addition takes nothing off what may be settled.
    return platform::toCents(Bruto) > platform::toCents(Redonda(Aberto, 2)) + std::max<std::int64_t>(0, platform::toCents(Acrescimos));
}

std::string MensagemUltrapassaAberto(const std::string& Numero, double Saldo) {
    return "O Valor da Baixa do Título " + Numero + " ultrapassa o Valor Aberto! O Saldo disponível é R$ " +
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
