#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeSubPaginas() {
    return {};
}

}  // namespace payables
