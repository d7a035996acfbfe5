#pragma once
// The server routines of the payables settlement (TORVO_FIN.PKG_TRANSACAO_*,
// the settlement types' rights, the received cheques, the IVA withholding
// receipts, the amount in Spanish words) as C++ stand-ins over the tables of
// schema/70_settlement.sql. docs/settlement-server-model.md says which rows
// each writes and deletes. The title values stay those of PKG_TITULO_PAGAR
// (PayablesStandIns): a title is settled there, by its settlement rows.
#include "platform/oracle/ServerRegistry.h"

struct sqlite3;

namespace platform::oracle {

void registerSettlementStandIns(ServerRegistry& registry);

// On each session: after a settlement row (PAGAMENTO_TITULO or
// PAGAMENTO_FATURA) is inserted or deleted, its title is settled or opened
// again, as the product's database does by itself. Nothing when the tables
// are missing (a database made from other schema files).
void installSettlementTriggers(sqlite3* handle);

// The amount in Spanish words with the currency's name: "UN MIL DOSCIENTOS
// TREINTA Y CUATRO PESOS CON 50/100".
std::string extensoEspanhol(double valor, const std::string& moeda);

}  // namespace platform::oracle
