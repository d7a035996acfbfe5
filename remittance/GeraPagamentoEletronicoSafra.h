#pragma once
// The Safra writer (bank 422, layout "CNAB 400"): a header, one 400-column
// detail per item of the payment in the form of its modality (credit to an
// account, cheque, or bill payment) and a trailer, on the shared generation
// flow.
#include <string>

#include "platform/host/RemittanceScreens.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RegistrosBradescoSafra.h"

namespace remittance {

// The export's entry: the whole generation of a Safra file.
void GeraPagamentoEletronicoSafra(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                  platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace safra {

// A modality belongs to a form when it is not empty and occurs within
// the form's text ("CC, DOC, TED" for credits, "CHQ" for cheques), so "C"
// and "DO" are credits; every other modality, an empty one included, is a
// bill. The credit form is tried first.
enum class Forma { Credito, Cheque, Boleto };
Forma FormaDaModalidade(const std::string& modalidade);

const registros::Registro& Header();
const registros::Registro& Detalhe(Forma forma);
const registros::Registro& Trailer();

// The writer's place in the generation flow.
WriterProfile Perfil();

}  // namespace safra
}  // namespace remittance
