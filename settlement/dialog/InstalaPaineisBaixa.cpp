#include "settlement/dialog/InstalaPaineisBaixa.h"

#include <memory>

#include "platform/ui/Application.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamentos.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Rateio.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Retencao.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

namespace settlement {

namespace {

using namespace platform::ui;
using platform::Value;

db::TQuery& transacaoDe(TF_Pagamento_Titulo_Novo_Baixa& d) { return d.Tela().Q_TransacaoPag; }

double idTransacao(TF_Pagamento_Titulo_Novo_Baixa& d) {
    return interno::Numero(transacaoDe(d).FieldByName("ID_TRANSACAO_PAGAMENTO")->Value());
}

// ---- the cheque split ----

// The due date as the user sees it: the edit writes its field only on exit,
// and its change event checks the cheques while the date is being typed.
Value vencimentoDigitado(TF_Pagamento_Titulo_Novo_Baixa& d) {
    const std::string texto = d.dbDataVencimento->Text();
    if (texto.find_first_not_of(' ') == std::string::npos) return Value();
    if (const auto data = platform::DateTime::parse(texto)) return Value(*data);
    return transacaoDe(d).FieldByName("DATA_VENCIMENTO")->Value();
}

class ChequesRateioDaBaixa : public IChequesRateio {
public:
    explicit ChequesRateioDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& d)
        : painel_(d, DadosDoRateio{
                         [&d] { return d.Label9->Caption(); },
                         [&d] { return transacaoDe(d).FieldByName("DOCUMENTO")->AsString(); },
                         [&d] { return transacaoDe(d).FieldByName("NOMINAL")->AsString(); },
                         [&d] { return d.CbDtVencimento->Checked(); },
                         [&d] { return vencimentoDigitado(d); },
                         [&d] { return idTransacao(d); },
                     }) {}
    void MostraPainel(const std::string& ValorCheque) override { painel_.MostraPainel(ValorCheque); }
    void OcultaPainel() override { painel_.OcultaPainel(); }
    bool PainelVisivel() override { return painel_.PainelVisivel(); }
    bool ListaVisivel() override { return painel_.ListaVisivel(); }
    void ValidaValorCheques() override { painel_.ValidaValorCheques(); }
    bool ConfereCheques() override { return painel_.ConfereCheques(); }

private:
    TPainelChequesRateio painel_;
};

// ---- the advances ----

class AdiantamentosDaBaixa : public IAdiantamentosBaixa {
public:
    explicit AdiantamentosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& d)
        : dialogo_(d),
          caixa_(d, DadosAdiantamentos{
                        [&d] { return d.TotalLiquidoTitulos(); },
                        [&d] {
                            db::TQuery& q = d.Tela().Q_Pagamento_Titulo;
                            if (!q.Active() || q.IsEmpty()) return TituloSelecionado{};
                            return TituloSelecionado{q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                                                     q.FieldByName("CODIGO_EMPRESA")->Value(),
                                                     q.FieldByName("CGC_FORNECEDOR")->AsString()};
                        },
                        [&d] { return d.TipoBaixa(); },
                        [&d] { return idTransacao(d); },
                        [&d] { return d.Tela().indice_conta_default; },
                        [&d](int De, int Para) { return d.FatorDaBaixa(De, Para); },
                    }) {
        // The list and its buttons live in the dialog's own box, whose
        // visibility says the settlement is against advances.
        for (TControl* c :
             {static_cast<TControl*>(caixa_.GridAdiantamentos), static_cast<TControl*>(caixa_.b_add_receber),
              static_cast<TControl*>(caixa_.b_exclui_receber)})
            c->SetParent(d.gbAdiantamentos);
    }
    bool AbreAlerta() override { return caixa_.AbreAlerta(); }
    void MostraSeletor() override { caixa_.MostraSeletor(); }
    std::vector<SaldoAdiantamento> SaldosFornecedores() override {
        std::vector<SaldoAdiantamento> out;
        for (const SaldoFornecedorAdiantamento& s : SaldosFornecedoresAdiantamento())
            out.push_back({s.RazaoSocial, s.ValorAberto, s.Cifra});
        return out;
    }
    void AjustaTelaAdiantamento() override {
        TF_Pagamento_Titulo_Novo_Baixa& d = dialogo_;
        // A new showing numbers its advances from 1 again.
        caixa_.Reinicia();
        caixa_.Reabre();
        TelaAdiantamento tela;
        tela.Ocultos = {d.dbDocumento,     d.dbDataBaixa,     d.dbNominal,
                        d.pnlDtVencimento, d.pnlNumeroRecibo, dynamic_cast<TControl*>(d.FindComponent("PanelRateio"))};
        tela.CaixaAdiantamentos = d.gbAdiantamentos;
        // As at the dialog's own history exit: a history the type refuses is
        // told, and the settlement still shows for the user to change it.
        tela.SaidaHistorico = [&d] {
            try {
                d.dbHistBancExit(nullptr);
            } catch (const EAbort&) {}
        };
        tela.SaidaEspecie = [&d] { d.dbEspMovExit(nullptr); };
        settlement::AjustaTelaAdiantamento(d.TipoBaixa(), tela);
    }
    void GravaAdiantamentos() override { caixa_.GravaAdiantamentos(); }
    double TotalAdiantamento() override { return caixa_.TotalAdiantamento(); }

private:
    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
    TCaixaAdiantamentos caixa_;
};

// ---- the credits offered ----

// The list is owned by the dialog, which frees it.
class CreditosDaBaixa : public ICreditosBaixa {
public:
    explicit CreditosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& d)
        : lista_(Create<TF_Pagamento_Titulo_Novo_Baixa_Credito>(&d, "F_Pagamento_Titulo_Novo_Baixa_Credito")) {}
    bool Abre() override { return lista_->AbreCreditos(); }
    void MostraLista() override { lista_->ShowModal(); }

private:
    TF_Pagamento_Titulo_Novo_Baixa_Credito* lista_;
};

// ---- the IVA withholding receipt ----

class RetencaoDaBaixa : public IPainelRetencaoIVA {
public:
    explicit RetencaoDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& d)
        : dialogo_(d),
          painel_(d, DadosRetencao{
                         [&d] { return idTransacao(d); },
                         [&d] { return d.Tela().DateEdit3->Date(); },
                         [&d] { return interno::Numero(d.Tela().DBLookupComboBox1->KeyValue()); },
                         [&d] { return d.existe_retencao; },
                     }) {
        // Shown and hidden with the dialog's own panel.
        painel_.PanelRetencao->SetParent(d.pnlRetencao);
        painel_.PanelRetencao->SetVisible(true);
    }
    void AtualizaTotalRetencao() override { painel_.AtualizaTotalRetencao(); }
    void AbreComprovante() override { painel_.AbreComprovante(); }
    bool NumeroVazio() override { return painel_.NumeroVazio(); }
    void FocaNumero() override { painel_.FocaNumero(); }
    void DefineValores(double ValorTransacao, double CodigoFornecedor) override {
        painel_.PreparaComprovante(ValorTransacao, CodigoFornecedor);
    }
    void GravaComprovante() override { painel_.GravaComprovante(); }
    double IdRelacionamento() override { return interno::Numero(painel_.ChaveComprovante()); }
    // The generator is called for the dialog's supplier.
    void VinculaComprovante(bool ComLinha) override {
        painel_.VinculaComprovante(!ComLinha, dialogo_.codigo_fornecedor);
    }
    void CancelaComprovante() override { painel_.CancelaComprovante(); }
    void ExcluiComprovantes(double IdTransacaoPagamento) override { painel_.ExcluiComprovantes(IdTransacaoPagamento); }
    void ImprimeComprovanteRetencao() override {
        painel_.ImprimeComprovanteRetencao(painel_.Q_Imprime_Comprovante_Retencao);
    }

private:
    TF_Pagamento_Titulo_Novo_Baixa& dialogo_;
    TPainelRetencao painel_;
};

template <class Adaptador, class Interface>
FabricaPainel<Interface> fabrica() {
    return
        [](TF_Pagamento_Titulo_Novo_Baixa& d) -> std::unique_ptr<Interface> { return std::make_unique<Adaptador>(d); };
}

}  // namespace

void InstalaPaineisAdiantamentoCreditoRetencaoRateio(PaineisBaixa& Paineis) {
    Paineis.Adiantamentos = fabrica<AdiantamentosDaBaixa, IAdiantamentosBaixa>();
    Paineis.Creditos = fabrica<CreditosDaBaixa, ICreditosBaixa>();
    Paineis.RetencaoIVA = fabrica<RetencaoDaBaixa, IPainelRetencaoIVA>();
    Paineis.ChequesRateio = fabrica<ChequesRateioDaBaixa, IChequesRateio>();
}

}  // namespace settlement
