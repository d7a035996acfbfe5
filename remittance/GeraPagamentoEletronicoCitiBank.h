#pragma once
// The Citibank payment writer (bank 745): no header, one "PAY" record of 600
// columns per item of the payment, then one "TRL" record of 100 columns.
#include <string>

#include "remittance/GenerationFlow.h"
#include "remittance/RegistrosProprios.h"

namespace remittance {

// The export's entry: the whole generation of a Citibank file.
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace citibank {

// The supplier's bank is Citibank only when its code reads "745" exactly
// ("0745" is another bank).
bool BancoCitibank(const std::string& codigoBanco);

// Read with the current item, its amounts and the record sequence.
const proprio::Registro& Pay();
// Read with the last item row (qtd_pagamentos) and the sum of values.
const proprio::Registro& Trl();

inline constexpr const char* kFilialNaoInformada =
    "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!";

// The writer's place in the generation flow.
WriterProfile Perfil();

}  // namespace citibank
}  // namespace remittance
