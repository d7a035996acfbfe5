/*
 * Runs the receipts of the cheques selected on the calling screen: both buttons share one handler,
 * which asks for confirmation, reads the selection and hands it to a report that lives only for
 * that call.
 */
#include "printing/U_Relatorio_Recibo.h"

#include "core/SharedDatabase.h"
#include "printing/U_Impressao_Cheque_Duravil.h"
#include "printing/U_Recibo_Cheque.h"

namespace printing {

using namespace platform::ui;

TF_Relatorio_Recibo::TF_Relatorio_Recibo(TF_Impressao_Cheque_Duravil& Tela)
    : framework::TF_Print_Form("TF_Relatorio_Recibo"), tela_(Tela) {
    RegisterClass("TF_Relatorio_Recibo", "TF_Print_Form");
    SetCaption("Impressão de Recibos");
}

void TF_Relatorio_Recibo::B_VisualizaClick(TComponent* Sender) { B_ImprimeClick(Sender); }

void TF_Relatorio_Recibo::B_ImprimeClick(TComponent* Sender) {
    // Any sender other than B_Visualiza counts as a request to print.
    const bool imprime = Sender != B_Visualiza;
    if (!PrintDialog1->Execute()) return;
    const std::vector<std::int64_t> chaves = tela_.ChavesSelecionadas();
    // The screen keeps this list even if the second dialog is cancelled.
    tela_.clausula_in_movimento = ListaChaves(chaves);
    if (imprime && !PrintDialog1->Execute()) return;
    TF_Recibo_Cheque recibo;
    // The account is the one of the screen's list: every row of it belongs to the chosen account.
    if (!recibo.Consulta(chaves, platform::Value(tela_.seq_conta), core::EmpresaAtual())) return;
    if (imprime)
        recibo.Print();
    else
        recibo.Preview();
}

}  // namespace printing
