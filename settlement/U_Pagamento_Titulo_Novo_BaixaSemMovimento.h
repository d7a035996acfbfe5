#pragma once
// The write-off without bank movement (a settlement type of the kind N):
// the focused title's work row is prepared in the national currency, the
// user completes it in the per-title detail, and the write-off is recorded
// at once (the title's settlement row, its invoice settlement and the link
// between them, in one transaction) or, when the company requires approval
// of such write-offs, filed as a request awaiting approval that carries the
// liquidation report as a PDF. A receipt may follow.
//
// A write-off that stops before it is recorded or filed (no bank when one is
// required, the detail closed without "&Grava", a refused work row) cancels
// its payment transaction on the server and deletes its work row.
#include <string>

namespace settlement {

class TF_Pagamento_Titulo_Novo;

// The settlement start's hand-over for the kind N; the screen stands on the
// focused title and holds the settlement type, date and transaction.
void BaixaSemMovimento(TF_Pagamento_Titulo_Novo& Tela);

// Makes BaixaSemMovimento the screen's write-off, keeping the other screens
// the start hands over to as they are. The library does it when it loads.
void LigaBaixaSemMovimento();

// The liquidation report over the work rows printed to a PDF, without any
// dialog, and its bytes. The file takes the name "RELATORIO_LIQUIDACAO" +
// the title's key + ".PDF" in a folder of this process's own, and is gone
// when this returns, whether printing or reading failed or not.
std::string RelatorioLiquidacaoPdf(TF_Pagamento_Titulo_Novo& Tela, const std::string& Chave);

}  // namespace settlement
