#pragma once
// The Banco do Brasil CNAB 240 payment writer (bank 001): credits and
// transfers (A, B), boletos (J and J-52), utility bills (O, with W for an
// FGTS guide) and taxes without a barcode (N). Its records are the generic
// writer's tables with Banco do Brasil's positions changed; the Real writer
// changes these in turn.
#include <string>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of a Banco do Brasil file.
void GeraPagamentoEletronicoBrasil(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                   platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace brasil {

// The records, each a table of 240 positions. Segment A has a form for
// modality "03" (no agency digit) and one for "10" (no favoured account).
struct Registros {
    const Registro& HeaderArquivo;
    const Registro& HeaderLote;
    const Registro& A;
    const Registro& A03;
    const Registro& A10;
    const Registro& B;
    const Registro& J;
    const Registro& J52;
    const Registro& O;
    const Registro& TrailerLote;
};
const Registros& Tabelas();

// Whether the batch modality has segments here.
bool ModalidadeAtendida(const std::string& modalidade);

// VALOR_BRUTO of the current item, and its nominal value: VALOR_BRUTO less
// the additions plus the reductions of the writer's own item values.
double ValorBruto(const Contexto& c);
double ValorNominal(const Contexto& c);

// Additions (expenses, boleto fee, interest, fine) and reductions (rebate,
// discount while valid, daily discount until the due date) of an item row;
// both 0 for a transfer.
ValoresItemCnab CalculaValores(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje);

// Positions 18-20 of segment A.
std::string CamaraCompensacao(const Contexto& c);

// The 44 positions of segment J's barcode: the typed parts when the item has
// a document value, else built from the title with the due factor of
// DATA_VENCIMENTO_SEM_FORMATO and its computed check digit.
std::string CodigoBarras(const Contexto& c);

// Agreement of both headers: the payment agreement, 9 digits, and "0126".
Fonte Convenio();

const LeiauteCnab240& Leiaute();
remittance::WriterProfile Perfil();

inline constexpr const char* kCartaoSalario =
    "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!";
inline constexpr const char* kPoupanca =
    "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!";
inline constexpr const char* kTituloServico =
    "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!";
inline constexpr const char* kTituloCampoLivre =
    "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!";

}  // namespace brasil

// The item checks the Banco do Brasil and Real writers add to their own: a
// modality the layout does not serve (`atendida` false), an empty service
// type (the batch query would leave the item out of every batch) and a DARF
// Simples without accumulated gross revenue.
std::vector<remittance::GenerationHook> ChecagensDoLeiaute(std::function<bool(const std::string&)> atendida);

}  // namespace cnab240
