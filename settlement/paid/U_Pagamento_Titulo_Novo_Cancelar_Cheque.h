#pragma once
// The justification asked before a cheque's settlement is cancelled. It is
// answered before the cancellation's transaction starts, so that nothing is
// held while the user types: its OK keeps the text, and the cancellation
// records the cheque as cancelled with it inside its transaction, where a
// later failure takes the row back with everything else. Created for one
// question and released.
#include "framework/C_Filter5.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

namespace ui = platform::ui;

class TF_Pagamento_Titulo_Novo;

class TF_Pagamento_Titulo_Novo_Cancelar_Cheque : public framework::TFilter5 {
public:
    explicit TF_Pagamento_Titulo_Novo_Cancelar_Cheque(TF_Pagamento_Titulo_Novo& Tela);

    ui::TLabel* Label1 = nullptr;
    ui::TMemo* Memo1 = nullptr;

    void SpeedButton2Click(ui::TComponent* Sender) override;
    // The text typed, once the dialog ended with OK.
    const std::string& Justificativa() const { return justificativa_; }

private:
    std::string justificativa_;
    TF_Pagamento_Titulo_Novo& tela_;
};

// The cancelled-cheque row: the movement's account, number and value with
// the justification, trimmed and cut to 200 characters. Shared by the
// cancellation and the cheque replacement.
void GravaChequeCancelado(double SequencialContaCorrente, const std::string& NumeroCheque, double Valor,
                          const std::string& Justificativa);

}  // namespace settlement
