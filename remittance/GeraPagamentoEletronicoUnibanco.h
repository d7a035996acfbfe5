#pragma once
// The Unibanco payment writer (bank 409) in the bank's 320-column "CONTAS A
// PAGAR" layout: a header, one detail per item in the layout of its payment
// modality (DetalhesUnibanco.h), and a trailer.
#include <string>

#include "remittance/GenerationFlow.h"
#include "remittance/RegistrosProprios.h"

namespace remittance {

// The export's entry: the whole generation of a Unibanco file.
void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace unibanco {

const proprio::Registro& Header();
// Read with the last item row (qtd_pagamentos), the sum of values and the
// trailer's sequence.
const proprio::Registro& Trailer();

// The control number the details carry: the database adds dadosFavorecido
// and valor, multiplies by tipoOperacao (three digit strings bound as text)
// and writes the product with at least 18 digits; the field keeps the 18
// characters from position length - 18 (from 1: a 19-digit product loses
// its last digit), zero-filled to 18. A string the database cannot read as
// a number makes the query, and so the generation, fail.
std::string NumeroControle(const std::string& dadosFavorecido, const std::string& valor,
                           const std::string& tipoOperacao);

// The item checks' texts.
std::string MensagemBancoUnibanco(const std::string& descricaoModalidade);
std::string MensagemCamaraCompensacao(const std::string& descricaoModalidade);
inline constexpr const char* kNumeroOc =
    "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!";
inline constexpr const char* kNossoNumero = "É necessário informar o \"Nosso Número\" na modalidade de pagamento!";
inline constexpr const char* kCampoLivre25 =
    "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!";
inline constexpr const char* kCobrancaSemRegistro =
    "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!";
// The text the CNAB 240 writers log for a DARF Simples without revenue.
inline constexpr const char* kReceitaBrutaNaoInformada = "Receita bruta acumulada não informada para DARF Simples!";

// The writer's place in the generation flow.
WriterProfile Perfil();

}  // namespace unibanco
}  // namespace remittance
