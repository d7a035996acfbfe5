#include "settlement/InstalaTelas.h"

#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"

#include "settlement/ImprimeReciboPagamento.h"
#include "settlement/dialog/InstalaPaineisBaixa.h"
#include "settlement/dialog/InstalaPaineisCheques.h"
#include "settlement/dialog/PaineisBaixa.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"

namespace settlement {

namespace {

// The dialog prints through the screen, which holds the workstation's
// cheque-printer setting and the chosen cities.
class ImpressaoChequeDaTela : public IImpressaoCheque {
public:
    explicit ImpressaoChequeDaTela(TF_Pagamento_Titulo_Novo& tela) : tela_(tela) {}
    bool Impressao_Cheque(double seqMovimentoBancario) override { return tela_.Impressao_Cheque(seqMovimentoBancario); }

private:
    TF_Pagamento_Titulo_Novo& tela_;
};

// One detail form for the dialog's life, as the dialog creates its own
// sub-dialogs once; the form is owned by the dialog, which frees it.
class DetalheDaBaixa : public IDetalheBaixa {
public:
    explicit DetalheDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo)
        : form_(platform::ui::Create<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(
              &dialogo, "F_Pagamento_Titulo_Novo_Baixa_Detalhe", dialogo.Tela())) {
        form_->TaxaDaBaixa = [&dialogo] { return dialogo.TaxaDaBaixa(); };
    }
    void Altera() override { form_->AlteraTrabalho(); }
    void Inclui(const Inclusao& d) override {
        form_->IncluiTitulo(InclusaoDetalhe{d.v_Indice_titulo, d.v_codigo_indice, d.v_cgc_fornecedor,
                                            d.v_codigoFornecedorAnterior, d.v_filtro_titulo_pagar});
    }
    void Exclui() override { form_->ExcluiTrabalho(); }
    int Tag() const override { return form_->Tag(); }

private:
    TF_Pagamento_Titulo_Novo_Baixa_Detalhe* form_;
};

class ReciboDaBaixa : public IReciboPagamento {
public:
    explicit ReciboDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo) : dialogo_(dialogo) {}
    void ImprimeReciboPagamento() override { settlement::ImprimeReciboPagamento(dialogo_.Tela(), &dialogo_); }

private:
    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
};

// The compensation viewer lives only while it is shown, also when opening
// its lists fails, so no viewer is left behind.
void MostraDetalheCompensacao(TF_Pagamento_Titulo_Novo&, double idTransacaoPagamento) {
    auto* v = platform::ui::Create<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(
        &platform::ui::Application(), "F_Pagamento_Titulo_Novo_Delathe_Liquidacao");
    platform::ui::FreeOnExit libera(v);
    v->Abre(idTransacaoPagamento);
    v->ShowModal();
}

}  // namespace

void InstalaTelasDaLiquidacao() {
    TelasDosPagos pagos;
    pagos.ImprimeCheque = [](TF_Pagamento_Titulo_Novo& tela, double movimento) { tela.Impressao_Cheque(movimento); };
    pagos.DetalheCompensacao = MostraDetalheCompensacao;
    DefineTelasDosPagos(std::move(pagos));

    TelasDaBaixa baixa = TelasDefinidas();
    baixa.AvisoAdiantamento = CriaAvisoAdiantamento;
    DefineTelasDaBaixa(std::move(baixa));

    PaineisBaixa paineis = PaineisDefinidos();
    paineis.ImpressaoCheque = [](TF_Pagamento_Titulo_Novo_Baixa& dialogo) -> std::unique_ptr<IImpressaoCheque> {
        return std::make_unique<ImpressaoChequeDaTela>(dialogo.Tela());
    };
    paineis.Detalhe = [](TF_Pagamento_Titulo_Novo_Baixa& dialogo) -> std::unique_ptr<IDetalheBaixa> {
        return std::make_unique<DetalheDaBaixa>(dialogo);
    };
    paineis.Recibo = [](TF_Pagamento_Titulo_Novo_Baixa& dialogo) -> std::unique_ptr<IReciboPagamento> {
        return std::make_unique<ReciboDaBaixa>(dialogo);
    };
    // The received cheques, the compensation and its picker, the reader.
    InstalaPaineisChequesECompensacao(paineis);
    // The advances, the credits offered, the IVA receipt and the cheque split.
    InstalaPaineisAdiantamentoCreditoRetencaoRateio(paineis);
    DefinePaineisBaixa(std::move(paineis));
}

}  // namespace settlement
