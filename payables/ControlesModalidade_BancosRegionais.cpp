#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeBancosRegionais() {
    return {};
}

}  // namespace payables
