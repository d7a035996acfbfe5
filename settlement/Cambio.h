#pragma once
// The one conversion of the settlement's money between currencies: the
// factor from one currency into another on a day, with the title's closing
// exchange rate where it applies. Every path that prepares or checks a
// title's amounts (the start, the per-title detail, the write-off, the
// dialog's account change and the confirmation's open-value check) takes
// its factor here, so the same title gives the same amounts whichever path
// prepared its row, and an amount is multiplied once.
#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/db/TDataSet.h"

namespace settlement {

// A title's closing exchange rate: the rate of its own currency into the
// national one, fixed when the exchange was closed. Valor 0: none.
struct FechamentoCambio {
    int Moeda = 0;
    double Valor = 0;
};

// The closing rate of the title of a row that carries CODIGO_INDICE and
// VALOR_FECHAMENTO_CAMBIO (an open-title row or a work row).
FechamentoCambio FechamentoDoTitulo(const platform::db::TDataSet& Titulo);

// The factor between De and Para that needs no server: 1 between equal
// currencies; the closing rate from the title's currency into the national
// one, its inverse back. Nothing for any other pair.
std::optional<double> FatorSemServidor(int De, int Para, int Nacional, const FechamentoCambio& Fechamento);

// The factor that turns an amount in De into Para on Data: the one above,
// else the server's TORVO_FIN.CONVERSAO_MOEDAS. A rate the server does not
// have (Null) or one that is not positive stops the operation with the
// error "Não há cotação da moeda " + De + " para " + Para + " em " + the
// day + "." (the currencies by their description) and the silent abort:
// nothing is prepared at 0.
double FatorCambio(int De, int Para, platform::DateTime Data, int Nacional, const FechamentoCambio& Fechamento = {});

// A rate typed in the settlement dialog: the factor of the titles'
// currency De into the paying account's Para.
struct TaxaDigitada {
    int De = 0;
    int Para = 0;
    double Taxa = 0;
};

// The factor from De into Para on Data where a rate may have been typed:
// the typed rate for its own pair, its inverse the other way round, and
// FatorCambio for every other pair (and when none was typed).
double FatorComTaxaDigitada(int De, int Para, platform::DateTime Data, int Nacional,
                            const std::optional<TaxaDigitada>& Digitada, const FechamentoCambio& Fechamento = {});

// The factor that turns an amount of a title read in Lida (the currency a
// query gave it in) into the paying currency, the title's own factor into
// that currency being Cotacao (the day's, or a rate typed for the pair):
// an amount in the title's currency takes Cotacao alone; one a query gave
// already in another currency (the open value read in the national one
// without a first foreign currency) is taken back into the title's
// currency first, so Cotacao is applied once and no factor twice.
double FatorDaLeitura(int Lida, int Titulo, double Cotacao, platform::DateTime Data, int Nacional,
                      const FechamentoCambio& Fechamento = {});

// The symbol of a currency (its CIFRA), to say which currency an amount a
// message states is in; the national "R$" when the index has none.
std::string CifraMoeda(int Indice);

// The exchange rate typed in the settlement dialog is a positive number of
// at most 8 integer and 4 decimal digits, as its field shows it; otherwise
// the text of the refusal.
std::optional<std::string> RecusaTaxaCambio(double Taxa);

}  // namespace settlement
