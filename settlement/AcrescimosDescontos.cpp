#include "settlement/AcrescimosDescontos.h"

#include "settlement/RegrasLiquidacao.h"

namespace settlement {

AcrescimosDescontos CalculaAcrescimosDescontos(VarianteAcrescimos Variante, const ComponentesTitulo& Titulo,
                                               double Fator, double Referencia, double Contagem,
                                               const DistribuicaoAcrescimos& Flags) {
    const bool a = Variante == VarianteAcrescimos::A;
    const double D = Titulo.Despesas * Fator, J = Titulo.ValorJuros * Fator, M = Titulo.Multa * Fator;
    const double V = Titulo.ValorMora * Fator, T = Titulo.TaxaBoleto * Fator;
    const double A = Titulo.Abatimento * Fator, DD = Titulo.DescontoDiario * Fator;
    AcrescimosDescontos r;

    // Other charges: with the boleto fee in A; in B with the interest and
    // the boleto fee too, which B would otherwise never charge: a title
    // costs the same whichever path prepares its row.
    const double outros = a ? D + T : D + J + T;
    if (a ? (D != 0 || T != 0) : (D != 0 || J != 0 || T != 0)) {
        if (Flags.Acrescimo1Outros == 1) r.Acrescimo1 += outros;
        if (Flags.Acrescimo2Outros == 1) r.Acrescimo2 += outros;
    }
    if (Titulo.DiasAtraso > 0) {
        if (Flags.Acrescimo1Multa == 1) r.Acrescimo1 += M;
        if (Flags.Acrescimo1Mora == 1) r.Acrescimo1 += V;
        if (Flags.Acrescimo2Multa == 1) r.Acrescimo2 += M;
        if (Flags.Acrescimo2Mora == 1) r.Acrescimo2 += V;
    }
    // In A the interest already charged is due whatever the days late.
    if (a && J != 0) {
        if (Flags.Acrescimo1Mora == 1) r.Acrescimo1 += J;
        if (Flags.Acrescimo2Mora == 1) r.Acrescimo2 += J;
    }

    if (A > 0) {
        if (Flags.Desconto1Abatimento == 1) r.Desconto1 += A;
        if (Flags.Desconto2Abatimento == 1) r.Desconto2 += A;
    }
    if (Referencia <= Titulo.DataDesconto.value_or(0)) {
        auto aplica = [&](double& balde) {
            // A share of its own, to the cent before it joins a bucket.
            if (Titulo.TipoDesconto == "P")
                balde += EmCentavos(Titulo.Desconto / 100 * Titulo.ValorBruto);
            else if (a)
                balde = Titulo.Desconto;
            else
                balde += Titulo.Desconto;
        };
        if (Flags.Desconto1DescontoAte == 1) aplica(r.Desconto1);
        if (Flags.Desconto2DescontoAte == 1) aplica(r.Desconto2);
    }
    const double vencimento = Titulo.DataVencimentoOriginal.value_or(0);
    if (Referencia <= vencimento && Titulo.DescontoDiario > 0) {
        const double diario = EmCentavos((vencimento - Contagem) * DD);
        if (Flags.Desconto1DescontoDiario == 1) r.Desconto1 += diario;
        if (Flags.Desconto2DescontoDiario == 1) r.Desconto2 += diario;
    }

    r.ValorLiquido = Titulo.ValorBruto + r.Acrescimo1 + r.Acrescimo2 - r.Desconto1 - r.Desconto2;
    return r;
}

}  // namespace settlement
