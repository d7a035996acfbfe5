#include "payables/ControlesModalidadePartes.h"

namespace payables {

std::vector<ControleModalidade> ControlesModalidadeTributos() {
    return {};
}

}  // namespace payables
