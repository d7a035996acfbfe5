/*
 * Supplies the settlement dialog with its panels for cheques passed on, compensation and cheque
 * reading, and with the receivables picker. Each adapter builds its panel or form from the
 * dialog's own controls and then forwards the interface calls to it. The installing function only
 * stores makers. The dialog runs three of them once, when it is created, and runs the picker's
 * maker again for each compensation offer. The panels are given references and callbacks into the
 * dialog, so an adapter must not outlive the dialog it was made for.
 */
#include "settlement/dialog/InstalaPaineisCheques.h"

#include <memory>
#include <vector>

#include "settlement/dialog/PaineisBaixa.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequesSelecionados.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Compensacao.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Leitor.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

namespace settlement {

namespace {

// The panel's controls go into the dialog's box of received cheques.
class ChequesTerceirosDoDialogo : public IPainelChequesTerceiros {
public:
    // The panel takes d.pnlChequesTerceiros at construction, so that box must already exist. It
    // does, because the dialog builds its controls in its constructor and runs the makers later,
    // in FormCreate.
    explicit ChequesTerceirosDoDialogo(TF_Pagamento_Titulo_Novo_Baixa& d)
        : painel_(d, d.pnlChequesTerceiros, d.Tela()) {}
    void Reabre() override { painel_.Reabre(); }
    std::vector<double> ChequesSelecionados() override { return painel_.ChequesSelecionados(); }
    double TotalValor() override { return painel_.TotalValor(); }
    void gera_transacao_liquidacao_chq(double id) override { painel_.gera_transacao_liquidacao_chq(id); }
    void gera_transacao_tipo_baixa_chq(double id) override { painel_.gera_transacao_tipo_baixa_chq(id); }
    void liquidacao_Cheques(double id) override { painel_.liquidacao_Cheques(id); }
    void cancel_transacaoliquidacao_chq(double id) override { painel_.cancel_transacaoliquidacao_chq(id); }

private:
    TPainelChequesSelecionados painel_;
};

// The panel sets the dialog's "Líquido" and OK as its list changes; the
// dialog's own totals follow, so the amount kept beside "Líquido" is the
// one shown.
class CompensacaoDoDialogo : public IPainelCompensacao {
public:
    // The callbacks capture the dialog object itself, so they stay usable after this constructor
    // returns, and they are evaluated at each call rather than once. The type and the amount
    // therefore follow the dialog's current state. Asking for the amount also rewrites the
    // dialog's "Total a Compensar" label.
    explicit CompensacaoDoDialogo(TF_Pagamento_Titulo_Novo_Baixa& d)
        : painel_({&d, d.pnlCompensacao, [&d] { return d.TipoBaixa(); }, [&d] { return d.TotalACompensar(); },
                   d.lblLiquidoValor, d.B_OK, [&d] { d.AtualizaTotais(); }},
                  d.Tela()) {}
    void Reabre() override { painel_.Reabre(); }
    std::vector<double> TitulosReceber() override { return painel_.TitulosReceber(); }

private:
    TPainelCompensacao painel_;
};

// Made for one offer and released after it, with the form it shows.
class SeletorCompensacaoDoDialogo : public ISeletorCompensacao {
public:
    SeletorCompensacaoDoDialogo(TF_Pagamento_Titulo_Novo_Baixa& d, double totalAberto)
        : form_(platform::ui::Create<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(
              &d, "F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao")) {
        // The total is set before the caller can run Abre or ShowModal, so the form has it from
        // the first query on.
        form_->vValorTotalTituloSelecionados = totalAberto;
    }
    ~SeletorCompensacaoDoDialogo() override { form_->Free(); }
    // A copy would hold the same form_ pointer, and both destructors would free it.
    SeletorCompensacaoDoDialogo(const SeletorCompensacaoDoDialogo&) = delete;
    SeletorCompensacaoDoDialogo& operator=(const SeletorCompensacaoDoDialogo&) = delete;
    bool Abre(double cliente, double empresa, double moeda) override { return form_->Abre(cliente, empresa, moeda); }
    platform::ui::TModalResult ShowModal() override { return form_->ShowModal(); }
    // The answer is a field of the form, so it has to be asked after ShowModal and before this
    // object is destroyed.
    bool AdicionouTitulos() override { return form_->InseriuCompensacao; }

private:
    TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao* form_;
};

// A reading puts the account into the transaction row; the account field's
// exit then validates it and fills its data, as when the user types it.
class LeitorDoDialogo : public ILeitorCheque {
public:
    explicit LeitorDoDialogo(TF_Pagamento_Titulo_Novo_Baixa& d)
        : leitor_(d, d.Tela(), d.ComLed1, [&d] { d.dbNumeroContaExit(d.dbNumeroConta); }) {}
    void ConfiguraLeitor() override { leitor_.ConfiguraLeitor(); }
    void FechaPorta() override { leitor_.FechaPorta(); }
    void B_PortaClick() override { leitor_.B_PortaClick(); }
    void b_CodBarManualClick() override { leitor_.b_CodBarManualClick(); }

private:
    TLeitorChequeBaixa leitor_;
};

}  // namespace

// Other makers in p keep their values. Changing p alone reaches no dialog: the caller still has to
// hand the set to DefinePaineisBaixa, and a dialog that was already created keeps the panels it
// has.
void InstalaPaineisChequesECompensacao(PaineisBaixa& p) {
    p.ChequesTerceiros = [](TF_Pagamento_Titulo_Novo_Baixa& d) -> std::unique_ptr<IPainelChequesTerceiros> {
        return std::make_unique<ChequesTerceirosDoDialogo>(d);
    };
    p.Compensacao = [](TF_Pagamento_Titulo_Novo_Baixa& d) -> std::unique_ptr<IPainelCompensacao> {
        return std::make_unique<CompensacaoDoDialogo>(d);
    };
    p.SeletorCompensacao = [](TF_Pagamento_Titulo_Novo_Baixa& d,
                              double totalAberto) -> std::unique_ptr<ISeletorCompensacao> {
        return std::make_unique<SeletorCompensacaoDoDialogo>(d, totalAberto);
    };
    p.Leitor = [](TF_Pagamento_Titulo_Novo_Baixa& d) -> std::unique_ptr<ILeitorCheque> {
        return std::make_unique<LeitorDoDialogo>(d);
    };
}

}  // namespace settlement
