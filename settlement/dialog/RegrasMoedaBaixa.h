#pragma once
// The currency decisions of the settlement dialog's paying account, as pure
// functions: whether an account's currency may pay a title, whether choosing
// it converts the titles, how the exchange rate is shown, and which titles a
// typed rate converts.
namespace settlement {

// The configured currencies; a currency that is not configured is 0.
struct MoedasConfiguradas {
    int Nacional = 0;                 // N
    int Estrangeira1 = 0;             // F1
    int Estrangeira2 = 0;             // F2
    int ContaMoedaInternacional = 0;  // C
};

// An account in currency A may pay a title in currency T.
bool AceitaMoedaConta(int A, int T, const MoedasConfiguradas& M);

// A typed exchange rate applies to a title in currency T: without foreign
// currencies every title not in the national one; with them, a title in
// none of the configured currencies.
bool TituloUsaCambio(int T, const MoedasConfiguradas& M);

// Choosing an account in A, the titles being in IndiceContaDefault, converts
// them: another currency, or the national one for titles that need a rate.
bool PrecisaConversao(int A, int IndiceContaDefault, int T, const MoedasConfiguradas& M);

// How the exchange rate shows after an account is accepted.
enum class ExibicaoCambio {
    Unitario,    // TC_VALOR 1, field and label hidden
    Fechamento,  // the open title's closing rate, field shown disabled
    Indice,      // the account currency's index value, field enabled
    Inalterado   // nothing changes
};
ExibicaoCambio DecideExibicaoCambio(int A, int T, const MoedasConfiguradas& M, double ValorFechamentoCambio);

}  // namespace settlement
