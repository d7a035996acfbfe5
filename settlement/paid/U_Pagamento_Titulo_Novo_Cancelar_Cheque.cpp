/*
 * Keeps the asking and the writing of a cancellation's reason apart: the dialog touches no
 * database and only holds the text, and GravaChequeCancelado later inserts it as part of a row.
 * The two share nothing but the string, which the caller reads from the dialog and passes on. The
 * memo's limit of 200 matches the cut made before the insert.
 */
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

void GravaChequeCancelado(double SequencialContaCorrente, const std::string& NumeroCheque, double Valor,
                          const std::string& Justificativa) {
    // The block has no COMMIT, so the row stays inside the caller's transaction.
    interno::Executa(
        "BEGIN\n"
        "  INSERT INTO TORVO_FIN.CHEQUE_CANCELADO (ID_CHEQUE_CANCELADO, SEQUENCIAL_CONTA_CORRENTE, NUMERO_CHEQUE, VALOR,\n"
        "                                          JUSTIFICATIVA)\n"
        "  VALUES (TORVO_FIN.SQ_CHEQUE_CANCELADO.NEXTVAL, :sequencial_conta_corrente, :numero_cheque, :valor,\n"
        "          :justificativa);\n"
        "END;",
        {{"sequencial_conta_corrente", Value(SequencialContaCorrente)},
         {"numero_cheque", Value(NumeroCheque)},
         {"valor", Value(Valor)},
         {"justificativa", Value(platform::utf8::substr(core::Trim(Justificativa), 0, 200))}});
}

TF_Pagamento_Titulo_Novo_Cancelar_Cheque::TF_Pagamento_Titulo_Novo_Cancelar_Cheque(TF_Pagamento_Titulo_Novo& Tela)
    : framework::TFilter5("TF_Pagamento_Titulo_Novo_Cancelar_Cheque"), tela_(Tela) {
    RegisterClass("TF_Pagamento_Titulo_Novo_Cancelar_Cheque", "TFilter5");
    SetCaption("Justificativa");
    Label1 = Create<TLabel>(this, "Label1");
    Label1->SetParent(this);
    Label1->SetCaption("Digite a justificativa por cancelar o Cheque");
    Memo1 = Create<TMemo>(this, "Memo1");
    Memo1->SetParent(this);
    Memo1->SetMaxLength(200);
}

void TF_Pagamento_Titulo_Novo_Cancelar_Cheque::SpeedButton2Click(TComponent*) {
    if (Memo1->Text().empty()) {
        MessageDlg("ATENÇÃO: É necessário informar a justificativa !", mtError, mbOK);
        if (Memo1->CanFocus()) Memo1->SetFocus();
        // Without a modal result the dialog stays open for another try.
        return;
    }
    // Kept before the dialog ends, since the caller reads it after the dialog has closed.
    justificativa_ = Memo1->Text();
    SetModalResult(mrOk);
}

}  // namespace settlement
