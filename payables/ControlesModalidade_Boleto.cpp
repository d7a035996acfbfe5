#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeBoleto() {
    return {};
}

}  // namespace payables
