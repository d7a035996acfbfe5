/*
 * Derives a record from another by cutting out of its lines the positions the replacements cover,
 * one replacement at a time, so a later one also acts on those before it.
 */
#include "cnab240/TrocaCampos.h"

#include <algorithm>
#include <stdexcept>

namespace cnab240 {

Registro ComTrocas(const Registro& base, std::string nome, const Linhas& trocas) {
    Linhas linhas = LinhasDe(base);
    for (const auto& t : trocas) {
        Linhas restantes;
        for (auto& l : linhas) {
            if (l.last < t.first || l.first > t.last) {
                restantes.push_back(std::move(l));
                continue;
            }
            if (l.first >= t.first && l.last <= t.last) continue;
            if (l.content.kind != remittance::FieldKind::Filler)
                throw std::logic_error("record " + nome + ": " + t.name + " covers part of " + l.name);
            // A blank line of 228 to 240 replaced at 230 to 232 keeps blanks at 228 to 229 and 233
            // to 240.
            if (l.first < t.first) restantes.push_back({l.name, l.first, t.first - 1, F::blank()});
            if (l.last > t.last) restantes.push_back({l.name, t.last + 1, l.last, F::blank()});
        }
        restantes.push_back(t);
        linhas = std::move(restantes);
    }
    // The replacements were appended at the end, so the lines are put back in position order.
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return Registro(std::move(nome), base.width(), std::move(linhas));
}

}  // namespace cnab240
