#pragma once
// The generic CNAB 240 payment writer: any bank whose register entry carries
// a layout version and a recording density, with segments A and B (credits),
// J and J-52 (boletos), O and its own W (utility bills, FGTS) and N (taxes).
// It writes no PIX detail records: a PIX remittance is marked "PIX" in the
// file header only, and its PIX items are refused by the item checks.
#include <string>
#include <vector>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation for the paying account's bank.
void GeraPagamentoEletronicoCNAB240(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                    platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace generico {

// The records, each a table of 240 positions.
struct Registros {
    const Registro& HeaderArquivo;
    const Registro& HeaderLote;
    const Registro& A;
    const Registro& B;
    const Registro& J;
    const Registro& J52;
    const Registro& O;
    const Registro& W;
    const Registro& N16;
    const Registro& N17;
    const Registro& N18;
};
const Registros& Tabelas();
const LeiauteCnab240& Leiaute();
remittance::WriterProfile Perfil();

// Additions, discounts and own number of the current item row.
ValoresItemCnab CalculaValores(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje);

// Positions 14-16 of a batch header; std::runtime_error for a modality with
// no version (the item checks refuse its items before any file exists).
std::string VersaoLeiauteLote(const std::string& modalidade, const std::string& codigoBanco,
                              const std::string& versaoArquivo);

// Characters inicio.. (from 0) of CEP_FORNECEDOR made eight digits.
Fonte CepFornecedor(std::size_t inicio, std::size_t quantos);

// Positions 15-240 of segment J-52 (payer, favoured party and drawer),
// which other banks' J-52 share after their own positions 1-14.
Linhas CorpoSegmentoJ52();

// The 44 positions of segment J's barcode for the current item; a barcode
// built from the title takes its due factor from that column.
std::string CodigoBarras(const Contexto& c, const char* colunaVencimento = "DATA_VENCIMENTO_ORIGINAL");

// Item checks this writer shares with the Bradesco one, messages included.
// FINALIDADE_DOC empty (such an item is in no batch).
void ChecaFinalidade(remittance::Generation& g);
// "31" to bank 237 without CARTEIRA.
void ChecaCarteira31(remittance::Generation& g);
// "31": the barcode parts the barcode is built from, and the due factor.
void ChecaBoleto31(remittance::Generation& g);
// "D" item of "01" with document type "01" or "03": the title number.
void ChecaNumeroTitulo01(remittance::Generation& g);
// "18" (DARF Simples) without gross revenue.
void ChecaReceitaBruta18(remittance::Generation& g);

// The first ten characters of the title number, less its first "-" and then
// its first "/", read as a number.
bool NumeroTituloValido(const std::string& numeroTitulo);
// The trimmed text read as a number equals `esperado`; false when it is none.
bool CodigoIgual(const std::string& texto, double esperado);

}  // namespace generico

// FEBRABAN's due-date factor: whole days since 07/10/1997, restarting at 1000
// after 9999 (21/02/2025 is 9999, 22/02/2025 is 1000).
int FatorVencimento(platform::DateTime vencimento);

}  // namespace cnab240
