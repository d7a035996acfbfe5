#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

// Not wired yet: these leave the row and the page as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixBradescoExit() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(ui::TComponent*) {}

}  // namespace payables
