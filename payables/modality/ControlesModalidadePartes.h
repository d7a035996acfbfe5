#pragma once
// The controls each part of the modality screen adds to the one table, kept
// beside the part that gives them behaviour. They are appended after the
// frame's own controls, in this order, so their parents may be any control
// of the frame or of the same part.
#include <vector>

#include "payables/modality/ControlesModalidade.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeListas();           // payment-kind lists' pages
std::vector<ControleModalidade> ControlesModalidadeBoleto();           // boleto code entry
std::vector<ControleModalidade> ControlesModalidadeFornecedor();       // supplier bank fields
std::vector<ControleModalidade> ControlesModalidadeTributos();         // tax bills
std::vector<ControleModalidade> ControlesModalidadePix();              // PIX keys
std::vector<ControleModalidade> ControlesModalidadeSubPaginas();       // sub-pages per kind
std::vector<ControleModalidade> ControlesModalidadeBancosRegionais();  // Banrisul, Safra, Sofisa, Sicoob
std::vector<ControleModalidade> ControlesModalidadeLeitor();           // serial reader lights

}  // namespace payables
