#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadePix() {
    return {};
}

}  // namespace payables
