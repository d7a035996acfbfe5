#include "settlement/ParteDoTitulo.h"

#include <algorithm>
#include <cmath>

#include "settlement/RegrasLiquidacao.h"

namespace settlement {

double ParteDaFace(const ComponentesTitulo& Titulo, double Bruto, const FatorDaLinha& Fator) {
    const Quantia<MoedaDoTitulo> face = Quantia<MoedaDoTitulo>::DoValor(Titulo.Valor, Fator.De) -
                                        Quantia<MoedaDoTitulo>::DoValor(Titulo.Abatimento, Fator.De);
    if (face.Centavos() <= 0 || !(Fator.Valor > 0)) return 1;
    const double parte = Bruto / Fator.Valor;
    if (std::fabs(parte - face.Valor()) < 0.005) return 1;
    return std::clamp(parte / face.Valor(), 0.0, 1.0);
}

LinhaDoTitulo PreparaLinha(VarianteAcrescimos Variante, const ComponentesTitulo& Titulo, double Bruto,
                           const FatorDaLinha& Fator, double Referencia, double Contagem,
                           const DistribuicaoAcrescimos& Flags) {
    const double p = ParteDaFace(Titulo, Bruto, Fator);
    // Each component is an amount of the title; its share is converted once
    // and goes to the cent on its own, so a bucket that takes two shares is
    // the sum of two amounts in cents, as each will be booked and shown.
    auto exata = [&](double x) { return Converte(Quantia<MoedaDoTitulo>::DoValor(x, Fator.De), p, Fator); };
    auto parte = [&](double x) { return exata(x).EmCentavos().Valor(); };
    ComponentesTitulo s = Titulo;
    s.Despesas = parte(Titulo.Despesas);
    s.ValorJuros = parte(Titulo.ValorJuros);
    s.Multa = parte(Titulo.Multa);
    s.ValorMora = parte(Titulo.ValorMora);
    s.TaxaBoleto = parte(Titulo.TaxaBoleto);
    // A share of a day's discount: it goes to the cent once multiplied by
    // the days, not a cent a day.
    s.DescontoDiario = exata(Titulo.DescontoDiario).Valor();
    s.Abatimento = 0;
    // A percentage is of the row's own gross; an amount is the title's.
    if (Titulo.TipoDesconto != "P") s.Desconto = parte(Titulo.Desconto);
    s.ValorBruto = Bruto;
    const AcrescimosDescontos r = CalculaAcrescimosDescontos(Variante, s, 1, Referencia, Contagem, Flags);
    const ValoresLinha l =
        LinhaEmCentavos({Bruto, r.Acrescimo1, r.Acrescimo2, r.Desconto1, r.Desconto2, r.ValorLiquido});
    auto q = [&Fator](double v) { return Quantia<MoedaDoPagamento>::DoValor(v, Fator.Para); };
    return {q(l.Bruto), q(l.Acrescimo1), q(l.Acrescimo2), q(l.Desconto1), q(l.Desconto2), q(l.Liquido)};
}

int MoedaDoValorAberto(int IndiceTitulo, int PrimeiraEstrangeira, int Nacional) {
    return PrimeiraEstrangeira == 0 ? Nacional : IndiceTitulo;
}

}  // namespace settlement
