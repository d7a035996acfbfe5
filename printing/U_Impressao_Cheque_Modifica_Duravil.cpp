/*
 * An edit form bound straight to the WORK_CHEQUE dataset of the cheque screen, so it shows that
 * dataset's current row and only the payee can be typed over.
 */
#include "printing/U_Impressao_Cheque_Modifica_Duravil.h"

#include "printing/U_Impressao_Cheque_Duravil.h"

namespace printing {

using namespace platform::ui;

TF_Impressao_Cheque_Modifica_Duravil::TF_Impressao_Cheque_Modifica_Duravil(TF_Impressao_Cheque_Duravil& Tela)
    : framework::TF_Detail_Grid("TF_Impressao_Cheque_Modifica_Duravil") {
    RegisterClass("TF_Impressao_Cheque_Modifica_Duravil", "TF_Detail_Grid");
    SetCaption("Modificar Cheque");
    // The dataset stays the property of Tela, which therefore has to outlive this form.
    DS_Cheque.SetDataSet(&Tela.WORK_CHEQUE);
    auto campo = [this](const char* nome, const char* coluna, bool leitura) {
        auto* e = Create<TDBEdit>(this, nome);
        e->SetParent(this);
        e->SetDataSource(&DS_Cheque);
        e->SetDataField(coluna);
        e->SetReadOnly(leitura);
        // Read-only edits are left out of the tab order, so Tab does not stop on them.
        e->SetTabStop(!leitura);
        return e;
    };
    E_Nominal = campo("E_Nominal", "NOMINAL", false);
    // The list keeps 40 characters of a payee: the edit takes no more.
    E_Nominal->SetMaxLength(40);
    E_Documento = campo("E_Documento", "DOCUMENTO", true);
    E_Valor = campo("E_Valor", "VALOR", true);
    FirstTabField = E_Nominal;
}

}  // namespace printing
