#pragma once
// The update statements of the title record, and the sales orders of a
// title as the title list and the settlement list read them.
#include <string>

#include "platform/db/TUpdateSQL.h"

namespace payables {

// Fills the insert, update and delete statements of the list query.
void MontaAtualizacaoTituloPagar(platform::db::TUpdateSQL& update);

// The expression of one column of the sales orders of title T's entry
// invoices (NUMERO_ORDEM_VENDA, NUMERO_REFERENCIA_FRIGORIFICO or
// NUMERO_REFERENCIA_CLIENTE), each value once and joined by commas, Null
// where there is none. The title's own invoice counts unless due-date rows
// of it set it aside: any of them, or with SoOsDoTitulo only those naming
// the title; the invoices whose due-date rows name the title always count.
std::string OrdensDoTitulo(const std::string& coluna, bool soOsDoTitulo);

}  // namespace payables
