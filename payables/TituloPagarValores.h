#pragma once
// The title detail's own figures that need no screen and no database: the
// net value its "Valor Líquido" field shows while the title is edited, and
// the cleaning of a typed title number. The open value, the net value the
// lists and receipts read and the settled state are the server's
// (platform/oracle/functions/PayablesStandIns.cpp; docs/payables.md).
#include <optional>
#include <string>

namespace payables {

// What the net value of a title is computed from; dates are day numbers.
struct DadosValorLiquido {
    bool Liquidado = false;  // DATA_BAIXA set
    double Valor = 0, Abatimento = 0, Multa = 0, MoraDiaria = 0, ValorJuros = 0;
    double Desconto = 0, DescontoDiario = 0, TaxaBoleto = 0;
    bool DescontoPercentual = false;  // DESC_TIPO_DESCONTO "%"
    std::optional<double> VencimentoOriginal, DataDesconto;
};

// The amount a title would be paid with on Hoje (a day number): fine and
// late fee once overdue, a weekend due date seen on a Monday counting as due
// that Monday; fixed interest always; a discount up to its date, or else a
// daily discount until the due date (with a rebate, the discount wins);
// plus the boleto fee. A settled title is 0. A title without original due
// date is never overdue. Nothing is rounded.
double ValorLiquido(const DadosValorLiquido& Dados, double Hoje);

// The typed title number with the signs "$", "@", "^", "`", "~", "ª", "´",
// "º" made "." and the accented vowels made plain; every other character
// (Ç, ç and Ñ included) stays.
std::string LimpaNumeroTitulo(const std::string& Texto);

}  // namespace payables
