#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeFornecedor() {
    return {};
}

}  // namespace payables
