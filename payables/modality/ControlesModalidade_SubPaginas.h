#pragma once
// The tax panels of the bank pages, by letter, as the sub-page rules name
// them: one table for the controls that build them and the rules that show
// and hide them.
#include <string>
#include <vector>

namespace payables {

// G FGTS, X exercise, P instalment, R gross revenue, O other entities,
// I state registration, V active debt, T service type, H fee, C payment
// code, N tax reference, Y Unibanco document kind.
struct PainelTributo {
    char Letra;
    const char* Painel;
};

// The tax panels of one bank page, by the suffix of its controls ("BB",
// "Real", "Unb", "Itau", "Santander", "Bradesco"); none for other suffixes.
const std::vector<PainelTributo>& PaineisTributo(const std::string& sufixo);

// The panel of a letter on a bank page; nullptr when the page has none.
const char* PainelTributoDe(const std::string& sufixo, char letra);

}  // namespace payables
