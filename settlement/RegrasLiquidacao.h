#pragma once
// Small rules of the settlement that need no screen and no database.
#include <optional>
#include <string>

namespace settlement {

// VR rounded to Casas decimal places, halves to the even neighbour, on the
// binary double: 2.675 gives 2.68 (267.5 exactly after scaling), 1.015 gives
// 1.01 (101.4999... after scaling).
double Redonda(double VR, int Casas);

// An amount to the cent as the database keeps money: halves away from zero,
// decided on the amount's decimal image (11.005 gives 11.01).
double EmCentavos(double Valor);

// A settlement row's amounts to the cent. Its net is the sum of its parts as
// rounded (gross plus additions less discounts) whenever it was that sum
// before rounding, so the row adds up as stored; rounding each amount on its
// own could leave the net a cent away from its parts. A net that was not
// that sum (a compensation's) is rounded on its own.
struct ValoresLinha {
    double Bruto = 0, Acrescimo1 = 0, Acrescimo2 = 0, Desconto1 = 0, Desconto2 = 0, Liquido = 0;
};
ValoresLinha LinhaEmCentavos(const ValoresLinha& Linha);

// The gross Bruto of a settlement goes beyond what the title still owes of
// its face: its open value Aberto (in the gross's currency), in cents. The
// gross is the part of the face a row settles; its additions are on top in
// their buckets and never raise this bound.
bool UltrapassaAberto(double Bruto, double Aberto);
// The refusal of a gross beyond the open value of the title Numero, with the
// open value Saldo as read, in the currency of the symbol Cifra.
std::string MensagemUltrapassaAberto(const std::string& Numero, double Saldo, const std::string& Cifra = "R$");

// The database's week-day number of a day number, Sunday 1 to Saturday 7.
int DiaSemana(double Dia);

// Days late of a title on the database's day Hoje: from the truncated
// original due date to the truncated Hoje, negative when not yet due, 0
// without a due date. On a Monday a due date on Saturday counts from two
// days later and one on Sunday from one day later, so a weekend due date
// paid on Monday is on time.
double DiasAtraso(const std::optional<double>& VencimentoOriginal, double Hoje);

}  // namespace settlement
