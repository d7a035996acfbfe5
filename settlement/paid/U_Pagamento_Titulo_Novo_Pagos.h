#pragma once
// What the paid and reversed pages of the settlement screen reach outside
// themselves: the cheque printing of a movement and the compensation detail
// viewer. Both are screens of their own; the pages call them through these
// makers, set once by whoever assembles the settlement (and by tests). An
// unset maker means that screen is not part of this build: the action then
// says so and changes nothing.
#include <functional>

namespace settlement {

class TF_Pagamento_Titulo_Novo;

struct TelasDosPagos {
    // Prints the cheque of the movement on the workstation's cheque printer,
    // as the settlement screen's Impressao_Cheque does.
    std::function<void(TF_Pagamento_Titulo_Novo&, double movimento)> ImprimeCheque;
    // Shows the compensation detail of the payment transaction modally and
    // releases it.
    std::function<void(TF_Pagamento_Titulo_Novo&, double idTransacaoPagamento)> DetalheCompensacao;
};
void DefineTelasDosPagos(TelasDosPagos Telas);
const TelasDosPagos& TelasDosPagosDefinidas();

}  // namespace settlement
