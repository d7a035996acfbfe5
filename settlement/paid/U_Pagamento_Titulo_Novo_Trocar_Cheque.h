#pragma once
// The replacement of a settlement cheque's number: the old number recorded
// as a cancelled cheque with the justification, the movement given the new
// one, both in one transaction, and the new cheque printed on request.
#include <string>

#include "framework/C_Filter.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

namespace ui = platform::ui;

class TF_Pagamento_Titulo_Novo;

class TF_Pagamento_Titulo_Novo_Trocar_Cheque : public framework::TFilter {
public:
    explicit TF_Pagamento_Titulo_Novo_Trocar_Cheque(TF_Pagamento_Titulo_Novo& Tela);

    ui::TMemo* mMotivo = nullptr;        // "Justificativa da Troca do Cheque"
    ui::TEdit* eNumeroCheque = nullptr;  // "Número Novo Cheque"

    void FormActivate(ui::TComponent* Sender);
    void B_OKClick(ui::TComponent* Sender) override;
    void AtualizaNumeroCheque(std::int64_t numero, double movimento);
    void PerguntaImpressaoCheque(double movimento);

private:
    TF_Pagamento_Titulo_Novo& tela_;
    double movimento_ = 0, conta_ = 0, valor_ = 0;
    std::string documento_;
    // The cheque's settlement as the dialog opened over it, and its titles.
    std::string lida_, titulos_;
};

// The number typed for a new cheque: a positive whole number, written with
// digits and, in the workstation's format, optionally a decimal comma
// followed by zeros only ("123,0" is 123). False for anything else.
bool NumeroChequeValido(const std::string& Texto, std::int64_t& Numero);

}  // namespace settlement
