#pragma once
// What the CNAB 240 return readers share: one reading of a return file into
// the host's return screen, driven by the profile of the bank's layout. A
// reader is a profile; the bank's differences are data, not code.
#include <string>
#include <vector>

#include "platform/host/ReturnScreen.h"
#include "returns/ReturnReading.h"

namespace returns {

enum class FormaCampoTotal { Banco, Nome };

// The fields of one detail segment.
struct LeiauteSegmento {
    char segmento;
    Campo nossoNumero, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    Campo valorDocumento, valorPagamento, vencimento, dataPagamento;
    FormaCampoTotal campoTotal;
    // Segment O: when BANCO is this code the agency (38-41) and account
    // (42-48) are read and the bank form is shown; 0 for never.
    int bancoComConta = 0;
};

enum class Cabecalho {
    NoLaco,            // the first line goes through the record filter
    Pulado,            // read and skipped before the details
    RecusaRemessa143,  // read; "1" at 143 marks a remittance file
    Agendamento181,    // read; the digit at 181 is the scheduling flag
};

enum class TesteJ52 {
    Posicao15e18,   // blank 15 and "52" at 18-19: skipped
    So18,           // "52" at 18-19: skipped
    NaoDistingue,   // read as a J
    ContaSemBusca,  // "52" at 18-19: counted, never looked up
};

enum class NossoNumero {
    Digitos,       // digits of the field, leading zeros kept in NUMERO_PAGAMENTO
    ValorDigitos,  // ValorDigitos of the field; NUMERO_PAGAMENTO the number
    Aparado,       // the trimmed field read as a number
};

enum class Situacao {
    Ir1Agendamento,  // IR1 "00" OK, "BD" OK and scheduled, else rejected
    Ir1,             // IR1 "00" or "BD" OK, else rejected
    CincoCodigos,    // "00" or "BD" among the five codes OK, else rejected
    CincoCodigos00,  // "00" among the five codes OK, else rejected
    Ir1EFlag,        // flag 1: IR1 "BD" OK; otherwise IR1 "00" OK
};

enum class Legenda {
    AposContagem,   // flag 0, payments, after the line count
    AposCabecalho,  // the same, after the header
    PorDetalhe,     // flag 1 at start; per detail by its codes
    So00,           // flag 1 at start; a detail with "00" sets payments
    Cabecalho181,   // the header's digit
};

struct PerfilRetorno {
    LeiauteRetorno leiaute = kLeiauteCnab240;
    std::vector<std::string> sqlItem;  // the item look-up, lines; parameter :sequencial
    Cabecalho cabecalho;
    Legenda legenda;
    std::vector<LeiauteSegmento> segmentos;
    TesteJ52 j52;
    NossoNumero nossoNumero;
    Situacao situacao;
    bool soIr1 = false;              // IR2 to IR5 not written
    bool dataBrancaAusente = false;  // a blank payment date counts as absent
    bool escreveAgendamento = false;
    // The generic and Bradesco writers mark a transfer's own number "T" + key.
    bool ignoraPrefixoT = false;
    // Batches of service type 50 (10-11) pay transfers between own accounts,
    // matched by the own number at these positions; values as integer part,
    // comma and cents; TIPO and TIPO_DOCUMENTO from the batch.
    bool lotesTransferencia = false;
    Campo nossoNumeroTransferencia;
    std::vector<std::string> sqlTransferencia;
};

// One reading of the file named in the screen's Edit2.
void ProcessarRetorno(const PerfilRetorno& perfil, platform::host::TF_Processar_Retorno& tela);

// The number formed by the text's digits '0' to '9' in order; 0 without any.
double ValorDigitos(const std::string& Texto);

}  // namespace returns
