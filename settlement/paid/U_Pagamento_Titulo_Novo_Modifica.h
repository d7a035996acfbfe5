#pragma once
// The correction of a settled title's booking ("&Modifica" of the paid
// page's details): in the per-title detail, with its amounts and date fixed,
// the user changes the ledger accounts of the two additions and the two
// discounts and the remark, and for a settlement without bank movement the
// receipt number. The screen's work-row query is pointed at the settled row
// for the showing and given back its own text and update object afterwards.
#include <functional>
#include <string>

#include "platform/base/Value.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo;

// The row of the details grid the correction is for.
struct TituloPago {
    // The grid's chave: the bank movement, or the ID_PAGAMENTO_FATURA of a
    // settlement without one.
    platform::Value Chave;
    platform::Value SequencialTituloPagar;
    // The movement list's row has a bank movement (not 0).
    bool ComMovimento = false;
};

// The checks of the paid page the correction runs first, for the title.
struct VerificacoesModificacao {
    // A refusal's text; empty lets the title be corrected.
    std::function<std::string(const platform::Value& Titulo)> VerificaBaixaConversao;
    // Raises (its warning, then the silent abort) for a title with an IVA
    // withholding receipt.
    std::function<void(const platform::Value& Titulo)> validaCancelamentoPagamentoRetencao;
};

// The body of b_modificaClick.
void ModificaTituloPago(TF_Pagamento_Titulo_Novo& Tela, const TituloPago& Titulo,
                        const VerificacoesModificacao& Verificacoes);

// The two reads, for tests and the paid page.
std::string SqlModificaComMovimento();
std::string SqlModificaSemMovimento();

}  // namespace settlement
