#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

// Not wired yet: these leave the row and the page as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaBanrisul() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposBanrisul() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSafra() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSafra() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSofisa() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSofisa() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSicoob() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSicoob() {}

}  // namespace payables
