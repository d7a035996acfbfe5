#pragma once
// "Impressão de Recibos": previews or prints the receipts of the cheques
// selected on the screen that opened it.
#include "framework/C_Print_Form.h"

namespace printing {

class TF_Impressao_Cheque_Duravil;

class TF_Relatorio_Recibo : public framework::TF_Print_Form {
public:
    explicit TF_Relatorio_Recibo(TF_Impressao_Cheque_Duravil& Tela);

    void B_VisualizaClick(platform::ui::TComponent* Sender) override;
    // Both buttons: the print dialog (twice to print), then the receipts.
    void B_ImprimeClick(platform::ui::TComponent* Sender) override;

private:
    TF_Impressao_Cheque_Duravil& tela_;
};

}  // namespace printing
