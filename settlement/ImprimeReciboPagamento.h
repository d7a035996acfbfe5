#pragma once
// The receipt of a settlement just made, one routine for the settlement
// screen and the settlement dialog: the titles and settlement rows of the
// screen's work rows and the payment transactions of its transaction query
// are handed to the payment-receipt screen, whose layout setting picks the
// report, shown in a preview owned by Owner (the calling screen). The
// receipt screen lives only for the preview, also when it ends in an error.
// Layouts "LAYOUT_C" and "LAYOUT_D" need a payment of the last title;
// without one: the warning "Não existe Pagamento nesta data!" and the silent
// abort. The scratch keys 0, 99 and 12 stay filled afterwards.
namespace platform::ui {
class TComponent;
}

namespace settlement {

class TF_Pagamento_Titulo_Novo;

void ImprimeReciboPagamento(TF_Pagamento_Titulo_Novo& Tela, platform::ui::TComponent* Owner);

}  // namespace settlement
