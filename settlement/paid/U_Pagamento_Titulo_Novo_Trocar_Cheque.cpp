/*
 * Replaces the number of a settlement cheque through a modal dialog. The screen's handler checks
 * the current movement and opens the dialog, whose constructor copies the movement's data and
 * takes a reading of its settlement. Confirming validates the two entries, compares that reading
 * with a fresh one inside a transaction, and there records the old number and writes the new one.
 * The movement list is reopened after that, and only then is printing offered.
 */
#include "settlement/paid/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"

#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Operacao.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

// Numero is assigned before the zero test, so "0" returns false yet leaves 0 in it; other refusals
// leave it untouched. A comma needs at least one zero after it: "123," is refused.
bool NumeroChequeValido(const std::string& Texto, std::int64_t& Numero) {
    const std::string t = core::Trim(Texto);
    const std::size_t virgula = t.find(',');
    // Without a comma, virgula is npos and substr takes the whole text.
    const std::string inteiro = t.substr(0, virgula);
    if (virgula != std::string::npos) {
        const std::string fracao = t.substr(virgula + 1);
        if (fracao.empty() || fracao.find_first_not_of('0') != std::string::npos) return false;
    }
    // Fifteen digits at most keep stoll within 64 bits, and admitting digits alone refuses signs
    // and inner spaces.
    if (inteiro.empty() || inteiro.size() > 15 || inteiro.find_first_not_of("0123456789") != std::string::npos)
        return false;
    Numero = std::stoll(inteiro);
    return Numero > 0;
}

TF_Pagamento_Titulo_Novo_Trocar_Cheque::TF_Pagamento_Titulo_Novo_Trocar_Cheque(TF_Pagamento_Titulo_Novo& Tela)
    : framework::TFilter("TF_Pagamento_Titulo_Novo_Trocar_Cheque"), tela_(Tela) {
    RegisterClass("TF_Pagamento_Titulo_Novo_Trocar_Cheque", "TFilter");
    SetCaption("Trocar o Cheque");
    B_OK->SetCaption("&Imprime");
    auto* l1 = Create<TLabel>(this, "Label1");
    l1->SetParent(this);
    l1->SetCaption("Justificativa da Troca do Cheque");
    mMotivo = Create<TMemo>(this, "mMotivo");
    mMotivo->SetParent(this);
    auto* l2 = Create<TLabel>(this, "Label2");
    l2->SetParent(this);
    l2->SetCaption("Número Novo Cheque");
    eNumeroCheque = Create<TEdit>(this, "eNumeroCheque");
    eNumeroCheque->SetParent(this);
    OnActivate = [this](TComponent* s) { FormActivate(s); };
    // The cheque replaced is the movement current when the dialog opens.
    db::TQuery& m = tela_.Q_Cheque;
    // With no current movement the fields keep their zeros, and B_OKClick then closes without
    // writing anything.
    if (m.Active() && !m.IsEmpty()) {
        movimento_ = m.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
        conta_ = m.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
        documento_ = m.FieldByName("DOCUMENTO")->AsString();
        valor_ = m.FieldByName("VALOR")->AsFloat();
        interno::BaixaLida b;
        b.Movimento = movimento_;
        // Read here, before the user types anything, so that ConfereBaixa can detect a change made
        // while the dialog was open. An empty reading is refused there too.
        lida_ = interno::LeBaixa(b);
        titulos_ = interno::NumerosDaLista(tela_.Q_Titulo, false);
    }
}

// Each activation empties both entries, so text set before the dialog is shown does not survive.
void TF_Pagamento_Titulo_Novo_Trocar_Cheque::FormActivate(TComponent*) {
    mMotivo->Lines().Clear();
    eNumeroCheque->SetText("");
}

// B_OKClick calls this inside its transaction, next to the record of the cancelled cheque, so both
// belong to one unit.
void TF_Pagamento_Titulo_Novo_Trocar_Cheque::AtualizaNumeroCheque(std::int64_t numero, double movimento) {
    interno::Executa(
        "/*PRG # 4083 */ BEGIN\n"
        "  UPDATE TORVO_FIN.Movimento_Bancario SET documento = :documento\n"
        "   WHERE sequencial_movimento_bancario = :sequencial_movimento_bancario;\n"
        "END;",
        {{"documento", Value(numero)}, {"sequencial_movimento_bancario", Value(movimento)}});
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::PerguntaImpressaoCheque(double movimento) {
    // The question comes before the test of the key: a movement of zero or less still asks, then
    // prints nothing.
    if (MessageDlg("Deseja imprimir o Cheque?", mtConfirmation, mbYes | mbNo) != mrYes || movimento <= 0) return;
    const auto& imprime = TelasDosPagosDefinidas().ImprimeCheque;
    if (!imprime) {
        MessageDlg("Atenção! A impressão de cheques não está disponível nesta instalação.", mtError, mbOK);
        return;
    }
    imprime(tela_, movimento);
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::B_OKClick(TComponent*) {
    // Abort raises, so a refusal leaves B_OKClick at once and never reaches Close.
    auto recusa = [](const std::string& texto) {
        MessageDlg(texto, mtError, mbOK);
        Abort();
    };
    if (core::Trim(mMotivo->Text()).empty()) recusa("Atenção! Prencher a Justificativa para Trocar o Cheque.");
    // Counted as the memo gives its lines back, each with its line end.
    std::size_t tamanho = 0;
    // The 2 stands for the line end: a single line of 13 characters counts 15 and is refused, one
    // of 14 counts 16 and passes.
    for (int i = 0; i < mMotivo->Lines().Count(); ++i) tamanho += platform::utf8::length(mMotivo->Lines()[i]) + 2;
    if (tamanho <= 15) recusa("Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!");
    if (core::Trim(eNumeroCheque->Text()).empty())
        recusa("Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque.");
    std::int64_t numero = 0;
    if (!NumeroChequeValido(eNumeroCheque->Text(), numero))
        recusa("Atenção! O Número Novo do Cheque não é um numero válido. Verifique!");
    std::int64_t atual = 0;
    // Compared as numbers, so a stored "000777" equals a typed "777". A stored document that is
    // not a valid number counts as different.
    if (NumeroChequeValido(documento_, atual) && atual == numero)
        recusa("Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual. Verifique!");
    if (movimento_ > 0) {
        db::TQuery& m = tela_.Q_Cheque;
        // Without the movement list the replacement is not made: nothing is
        // written and no cheque printed with the old number.
        if (!m.Active()) recusa("Atenção! Movimento não localizado; o Cheque não foi trocado. Verifique!");
        const double movimento = movimento_;
        interno::EmTransacaoCancelavel([&] {
            // A cheque another user replaced, cancelled or reversed since
            // the dialog opened is not replaced again.
            interno::BaixaLida b;
            b.Movimento = movimento;
            interno::ConfereBaixa(b, lida_, titulos_);
            // Uses the number copied at opening, so the cancelled record carries the old one
            // whatever the list shows now.
            GravaChequeCancelado(conta_, documento_, valor_, mMotivo->Text());
            AtualizaNumeroCheque(numero, movimento);
        });
        // Reopening rereads the list with the new number before the print maker receives the
        // screen.
        m.Close();
        m.Open();
        PerguntaImpressaoCheque(movimento);
    }
    Close();
}

// ---- the screen's handler ----

void TF_Pagamento_Titulo_Novo::b_trocarClick(TComponent*) {
    // The dialog's constructor reads this same current row, so it must exist before the dialog is
    // created.
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty()) Abort();
    const double movimento = Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    // Only cheques of a type the user may use, as the button says.
    if (movimento == 0 || Q_Cheque.FieldByName("CODIGO_ESPECIE")->AsString() != "CHE" ||
        !PermissaoTipoBaixa(Q_Cheque.FieldByName("CODIGO_TIPO_BAIXA")->AsFloat()))
        Abort();
    if (MovimentoConciliado(movimento)) {
        MessageDlg("Atenção! Não é possível fazer a troca do Cheque pois o movimento já está conciliado! Verifique!",
                   mtError, mbOK);
        Abort();
    }
    auto* d =
        Create<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(&Application(), "F_Pagamento_Titulo_Novo_Trocar_Cheque", *this);
    // Releases the dialog when the handler ends, even if ShowModal raises.
    FreeOnExit libera(d);
    d->ShowModal();
}

}  // namespace settlement
