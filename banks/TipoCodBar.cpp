/*
 * Matches payment codes against fixed lists and proposes a barcode type when the supplier bank
 * changes.
 */
#include "banks/TipoCodBar.h"

#include "core/TextRoutines.h"

namespace banks {

bool CodigoNaLista(const std::string& Codigo, const std::string& Lista) {
    // Searching for an empty text succeeds at position 0, hence the separate test.
    return !Codigo.empty() && Lista.find(Codigo) != std::string::npos;
}

PropostaTipoCodBar PropoeTipoCodBar(const std::string& TextoCampo, long CodigoBanco, long NovoCodBanco,
                                    std::optional<long> TipoAtual, const std::function<long(long)>& TipoPadrao) {
    PropostaTipoCodBar r{false, NovoCodBanco, TipoAtual};
    const bool BancoMudou = !core::Trim(TextoCampo).empty() && CodigoBanco != NovoCodBanco;
    if (!BancoMudou && TipoAtual) return r;
    const long Padrao = TipoPadrao(CodigoBanco);
    r.Consultou = true;
    r.NovoCodBanco = CodigoBanco;
    // A bank without a default keeps the current type, yet is still remembered as looked up.
    if (Padrao > 0) r.IdTipoCodBar = Padrao;
    return r;
}

}  // namespace banks
