#pragma once
// The additions and discounts of a payable title at settlement: the gross
// value adjusted by two additions and two discounts, each component going
// into the buckets its company's parameters name. Pure: the callers read the
// title and the parameters and store the result with their row.
#include <optional>
#include <string>

namespace settlement {

// A: settlement start, write-off and per-title detail (boleto fee used,
// interest counted as late interest, a fixed discount replacing the bucket).
// B: settlement dialog and supplier-credit identification (no boleto fee,
// interest counted with the other charges, a fixed discount added).
enum class VarianteAcrescimos { A, B };

// The title's components as the title query gives them, before the factor.
struct ComponentesTitulo {
    double Despesas = 0, ValorJuros = 0, Multa = 0, ValorMora = 0, TaxaBoleto = 0;
    double Abatimento = 0, DescontoDiario = 0;
    double Desconto = 0;  // amount, or a percentage when TipoDesconto is "P"
    std::string TipoDesconto;
    std::optional<double> DataDesconto;  // day numbers; a null date counts as day 0
    std::optional<double> DataVencimentoOriginal;
    double DiasAtraso = 0;
    double ValorBruto = 0;  // the row's gross value, already converted by the caller
    double Valor = 0;       // the title's face value, whose part the gross settles
};

// The twelve distribution flags of TORVO_FIN.PARAMETROS; a bucket takes a
// component only when its flag is 1.
struct DistribuicaoAcrescimos {
    int Acrescimo1Multa = 0, Acrescimo1Mora = 0, Acrescimo1Outros = 0;
    int Acrescimo2Multa = 0, Acrescimo2Mora = 0, Acrescimo2Outros = 0;
    int Desconto1DescontoAte = 0, Desconto1Abatimento = 0, Desconto1DescontoDiario = 0;
    int Desconto2DescontoAte = 0, Desconto2Abatimento = 0, Desconto2DescontoDiario = 0;
};

struct AcrescimosDescontos {
    double Acrescimo1 = 0, Acrescimo2 = 0, Desconto1 = 0, Desconto2 = 0, ValorLiquido = 0;
};

// Fator converts the components (not DESCONTO) into the row's currency;
// Referencia decides whether the discounts still apply; Contagem is the day
// the daily discount counts from. The two amounts it computes, the
// percentage of the gross and the days' daily discount, each go to the
// cent before they join a bucket; the components are taken as given.
AcrescimosDescontos CalculaAcrescimosDescontos(VarianteAcrescimos Variante, const ComponentesTitulo& Titulo,
                                               double Fator, double Referencia, double Contagem,
                                               const DistribuicaoAcrescimos& Flags);

}  // namespace settlement
