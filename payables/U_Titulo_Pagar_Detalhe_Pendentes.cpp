// The parts of the title detail that belong to pages still to come: the
// apportionment's check and cost lines. Each stands as a plain default here
// and is replaced by its page's own unit.
#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace payables {

using platform::Value;

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {}

}  // namespace payables
