/*
 * Defines the exits of the supplier-bank fields of the payment-modality screen with empty bodies:
 * each ignores its argument, so any field name or a null sender gives the same result, and no bank
 * name is read, no barcode type proposed and CampoTipoCodBarExit not run.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

// Not wired yet: these leave the row and the page as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::CampoBancoFornecedorExit(const std::string&) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorTTExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSafraBancoFornecedorExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSafraBancoFornecedorTTExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSofisaBancoFornecedorExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSofisaBancoFornecedorTTExit(ui::TComponent*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdtCodBancoFornSicoobExit(ui::TComponent*) {}

}  // namespace payables
