#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeLeitor() {
    return {};
}

}  // namespace payables
