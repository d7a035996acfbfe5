#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeListas() {
    return {};
}

}  // namespace payables
