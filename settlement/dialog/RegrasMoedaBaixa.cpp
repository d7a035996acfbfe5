/*
 * Answers the currency questions by comparing currency codes only, with no state and no database
 * access. Whether foreign currencies are configured at all picks the rule in use, and the same two
 * helper tests serve the public decisions.
 */
#include "settlement/dialog/RegrasMoedaBaixa.h"

namespace settlement {

namespace {

bool semEstrangeiras(const MoedasConfiguradas& M) { return M.Estrangeira1 == 0 && M.Estrangeira2 == 0; }

// The nonzero tests keep a title currency of 0 from matching a foreign currency that is not
// configured.
bool configurada(int T, const MoedasConfiguradas& M) {
    return T == M.Nacional || (M.Estrangeira1 != 0 && T == M.Estrangeira1) ||
           (M.Estrangeira2 != 0 && T == M.Estrangeira2);
}

}  // namespace

bool AceitaMoedaConta(int A, int T, const MoedasConfiguradas& M) {
    // A first foreign currency that is not configured is no currency an
    // account can carry.
    if (A == M.Nacional || (M.Estrangeira1 != 0 && A == M.Estrangeira1)) return true;
    if (M.ContaMoedaInternacional == 1 && T != M.Nacional) return true;
    if (semEstrangeiras(M)) return T != M.Nacional;
    // With Nacional 1, Estrangeira1 2 and ContaMoedaInternacional 0, an account in 5 is refused
    // for a title in 2 and accepted for one in 7.
    return !configurada(T, M);
}

bool TituloUsaCambio(int T, const MoedasConfiguradas& M) {
    return semEstrangeiras(M) ? T != M.Nacional : !configurada(T, M);
}

bool PrecisaConversao(int A, int IndiceContaDefault, int T, const MoedasConfiguradas& M) {
    if (A != IndiceContaDefault) return true;
    return A == M.Nacional && TituloUsaCambio(T, M);
}

ExibicaoCambio DecideExibicaoCambio(int A, int T, const MoedasConfiguradas& M, double ValorFechamentoCambio) {
    const ExibicaoCambio fechamento = ValorFechamentoCambio > 0 ? ExibicaoCambio::Fechamento : ExibicaoCambio::Indice;
    // The national account shows a rate of 1 here, while without foreign currencies the other
    // accounts do.
    if (!semEstrangeiras(M)) return A == M.Nacional ? ExibicaoCambio::Unitario : fechamento;
    if (A != M.Nacional) return ExibicaoCambio::Unitario;
    return T != M.Nacional ? fechamento : ExibicaoCambio::Inalterado;
}

}  // namespace settlement
