#pragma once
// The SQL of the receipt screen's queries, one statement line per entry.
// Every title of a receipt comes from TORVO.CLAUSULA_IN key 0; with the flag
// "S" (parameter lista_valor_liquidado) the amounts are the settlement's:
// its transaction-title rows under key 99 and its payment transactions under
// key 12. The supplier of a title is its customer when CODIGO_CLIENTE is set.
#include <string>
#include <vector>

namespace payables {

const std::vector<std::string>& SqlEmpresaReport();
const std::vector<std::string>& SqlFirma();
const std::vector<std::string>& SqlRecibo();
const std::vector<std::string>& SqlReciboLayoutA();
const std::vector<std::string>& SqlHistoricoPagamento();
const std::vector<std::string>& SqlFormaPagamento();
const std::vector<std::string>& SqlPagamento();
// The latest payment date of one title (parameter SEQUENCIAL_TITULO_PAGAR).
const std::vector<std::string>& SqlUltimaDataPagamento();
// The latest payment date of a settlement's receipt (layouts C and D).
const std::vector<std::string>& SqlUltimaDataPagamentoBaixa();

}  // namespace payables
