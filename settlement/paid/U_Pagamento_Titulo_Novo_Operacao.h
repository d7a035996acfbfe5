#pragma once
// The way the settlement's later actions (cancellation, cheque
// replacement) change the database: in one transaction, started when none
// is active and committed at the end; any failure rolls it back and comes
// out as a new error with the failure's own text, two carriage returns and
// "Operação cancelada!".
#include <functional>
#include <string>

#include "platform/db/TDatabase.h"

namespace settlement::interno {

// The library's database, as the screens' queries reach it.
platform::db::TDatabase& BancoDaTela();
// Passos in the transaction; NaFalha runs after the rollback, before the
// wrapped error is raised.
void EmTransacaoCancelavel(const std::function<void()>& Passos, const std::function<void()>& NaFalha = {});
// A refusal inside such a transaction: the message shown as an error, then
// raised with the same text, so the wrapped error repeats it.
[[noreturn]] void Recusa(const std::string& Mensagem);

}  // namespace settlement::interno
