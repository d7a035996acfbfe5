#pragma once
// The Bradesco Pagfor writer (bank 237, layout "CNAB 500"): a header, one
// 500-column detail per item of the payment (payable titles and transfers
// between own accounts) and a trailer, on the shared generation flow.
#include <string>

#include "platform/host/RemittanceScreens.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RegistrosBradescoSafra.h"

namespace remittance {

// The export's entry: the whole generation of a Pagfor file.
void GeraPagamentoEletronicoBradesco(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                     platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace bradesco {

// The eight modalities the detail is written for; any other writes neither
// the bank code (96-98) nor the modality information (374-413), so its
// detail comes out short and the validation refuses the file.
bool ModalidadeConhecida(const std::string& modalidade);

const registros::Registro& Header();
const registros::Registro& Detalhe();
const registros::Registro& Trailer();
// Positions 374-413 of the detail for the item's modality; nullptr for a
// modality that has no information.
const registros::Registro* InformacaoModalidade(const registros::Contexto& c);

// The writer's place in the generation flow.
WriterProfile Perfil();

}  // namespace bradesco
}  // namespace remittance
