/*
 * Builds a detail form, on top of the inherited grid form, that edits a payable's amount and
 * payment method through two controls bound by field name.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

using platform::ui::Create;
using platform::ui::RegisterClass;

TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Modalidade", "TF_DetailGrid2");
    SetCaption("Modalidade de Pagamento");
    DBEditValor = Create<platform::ui::TDBEdit>(this, "DBEditValor");
    DBEditValor->SetParent(this);
    // The binding is by name, so the dataset behind the form must expose VALOR, and
    // MODALIDADE_PAGAMENTO for the combo.
    DBEditValor->SetDataField("VALOR");
    DBComboBox1 = Create<platform::ui::TDBComboBox>(this, "DBComboBox1");
    DBComboBox1->SetParent(this);
    DBComboBox1->SetDataField("MODALIDADE_PAGAMENTO");
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    // Destroying a second instance leaves the global pointing at the first; only the registered
    // one resets it, preventing a dangling pointer.
    if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

}  // namespace payables
