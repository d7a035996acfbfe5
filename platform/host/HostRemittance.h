#pragma once
// The host program's side of a remittance export: its payment-sending and
// confirmation screens over the embedded database, and the routine it runs
// around each writer call.
#include <memory>
#include <string>

#include "platform/host/RemittanceScreens.h"

namespace platform::host {

// The host's SQL for its queries, kept together.
struct HostRemittanceSql {
    static std::string Pagamento();  // parameter SEQUENCIAL_PAGAMENTO
    static std::string Parametro();  // parameter SEQUENCIAL_CONTA_CORRENTE
    // Items of the payment: titles ("D") then transfers ("T"), in a
    // sub-select aliased V ordered inside it; parameters SEQUENCIAL_PAGAMENTO
    // and DATA_PAGAMENTO.
    static std::string Arquivo();
    static std::string Remessa();  // parameter DATA
    static std::string Lote();     // parameter SEQUENCIAL_PAGAMENTO
};

// The payment-sending screen on one payment: Q_Pagamento and Q_Parametro
// open, Q_Arquivo built from SQLOriginalArquivo but closed.
class THostEnviarPagamento : public TF_Enviar_Pagamento_Banco {
public:
    explicit THostEnviarPagamento(double sequencialPagamento);
    platform::db::TQuery& Q_Pagamento() override { return pagamento_; }
    platform::db::TQuery& Q_Parametro() override { return parametro_; }
    platform::db::TQuery& Q_Arquivo() override { return arquivo_; }
    platform::db::TQuery& Q_Remessa() override { return remessa_; }
    platform::db::TQuery& Q_Lote() override { return lote_; }
    std::string SQLOriginalArquivo() const override { return sqlOriginalArquivo_; }

private:
    platform::db::TQuery pagamento_, parametro_, arquivo_, remessa_, lote_;
    std::string sqlOriginalArquivo_;
};

// The host's file dialog: asks through the dialog service when the host runs
// interactively; otherwise it answers Cancel at once.
class THostOpenDialog : public platform::ui::TOpenDialog {
public:
    explicit THostOpenDialog(bool interactive) : interactive_(interactive) { DefaultExt = "REM"; }
    bool Execute() override { return interactive_ && TOpenDialog::Execute(); }

private:
    bool interactive_;
};

class THostConfirmacao : public TF_Enviar_Pagamento_Banco_Senha {
public:
    explicit THostConfirmacao(bool interactive) : dialog_(interactive) {}
    platform::ui::TOpenDialog& OpenDialog1() override { return dialog_; }

private:
    THostOpenDialog dialog_;
};

struct RemittanceRunRequest {
    double sequencialPagamento = 0;
    // Whether the file dialog asks (a terminal) or answers Cancel.
    bool interactive = false;
};

enum class RemittanceOutcome {
    Finished,  // the writer returned (file written or an empty payment)
    Aborted,   // the silent abort: the writer showed why, if anything
};

// Runs a file of SQL statements, each ended by ";" at the end of a line;
// lines starting with "--" are comments. For the demo data.
void RunSqlScript(const std::string& path);

// Deletes this session's rows of the inconsistency log.
void ClearRemittanceLog();

// One writer call as the host makes it: the session's log emptied, both
// screens created anew with their totals at 0, the writer called with them.
// Errors other than the silent abort reach the caller; exportName names the
// export in them.
RemittanceOutcome RunRemittanceExport(const std::string& exportName, const RemittanceWriter& writer,
                                      const RemittanceRunRequest& request);

}  // namespace platform::host
