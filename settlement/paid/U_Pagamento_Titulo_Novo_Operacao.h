#pragma once
// The way the settlement's later actions (cancellation, cheque
// replacement) change the database: in one transaction, started when none
// is active and committed at the end; any failure rolls it back and comes
// out as a new error with the failure's own text, two carriage returns and
// "Operação cancelada!".
#include <functional>
#include <string>

#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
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

// One settlement as a take-back finds it, by its own keys: its bank
// movement, its invoice settlement, the payment transaction that a row of
// received cheques or of a compensation carries, or a reversal. One key is
// set; the others stay empty.
struct BaixaLida {
    double Movimento = 0;
    platform::Value Fatura, Transacao, Estorno;
};
// Every column of the settlement's rows as they stand now, as one text;
// empty when the settlement is no longer there.
std::string LeBaixa(const BaixaLida& Baixa);
// Read again inside the take-back's transaction, after the user's last
// answer: rows another session changed since Lida (the reading before the
// first question) refuse the take-back, naming the title, before it writes
// anything.
void ConfereBaixa(const BaixaLida& Baixa, const std::string& Lida, const std::string& Titulo);
// The NUMERO_TITULO of a title list's current row, or of all its rows
// joined by ", ", as a message names them.
std::string NumerosDaLista(platform::db::TDataSet& Lista, bool SoAtual);

}  // namespace settlement::interno
