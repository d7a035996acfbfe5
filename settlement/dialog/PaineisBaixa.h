#pragma once
// The parts of the settlement dialog that live in units of their own: the
// cheque printer, the received cheques passed on, the compensation against
// receivables, the cheque-line reader, the advances, the credits, the IVA
// withholding receipts, the cheques of a split payment, the per-title
// detail and the receipt. The dialog owns the boxes they show in (their
// visibility and place follow the settlement type) and reaches their
// behaviour only through these interfaces, so each part can be replaced by
// a thin adapter over its own class.
//
// Every maker is given the dialog that owns the part; the part may read the
// dialog's public fields and controls and the main screen through it
// (TF_Pagamento_Titulo_Novo_Baixa::Tela()). A part is made when the dialog
// is created and lives as long as the dialog. An unset maker means the part
// is not in this build: the dialog then hides what depends on it, and
// refuses, before anything is written, a settlement that needs it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo_Baixa;

// The cheque printer of the screen's configuration.
class IImpressaoCheque {
public:
    virtual ~IImpressaoCheque() = default;
    // Prints the cheque of that bank movement, or shows why it could not
    // and answers false; only an input/output failure of the port leaves
    // by an exception.
    virtual bool Impressao_Cheque(double seqMovimentoBancario) = 0;
};

// The panel of received cheques passed on to the supplier (type "T") and
// the liquidation of those cheques on the server.
class IPainelChequesTerceiros {
public:
    virtual ~IPainelChequesTerceiros() = default;
    // Reopens the list of the cheques chosen for this settlement.
    virtual void Reabre() = 0;
    // SEQUENCIAL_CHEQUE_PRE of each chosen cheque, in list order.
    virtual std::vector<double> ChequesSelecionados() = 0;
    // TOTAL_VALOR of the list.
    virtual double TotalValor() = 0;
    // Each runs its block, which ends with its own COMMIT.
    virtual void gera_transacao_liquidacao_chq(double P_id_transacao_liquidacao) = 0;
    virtual void gera_transacao_tipo_baixa_chq(double P_id_transacao_liquidacao) = 0;
    virtual void liquidacao_Cheques(double P_id_transacao_liquidacao) = 0;
    // Cancels the liquidation the dialog holds in v_id_transacao_liquidacao
    // (0 when its creation failed), commits, and empties key 2.
    virtual void cancel_transacaoliquidacao_chq(double v_id_transacao_liquidacao) = 0;
};

// The dialog's list of receivables to compensate (key 7). Its own
// "Adicionar" and "Exclui" end with the dialog's AtualizaTotais().
class IPainelCompensacao {
public:
    virtual ~IPainelCompensacao() = default;
    // Reopens the list of the receivables staged under key 7.
    virtual void Reabre() = 0;
    // SEQUENCIAL_TITULO_RECEBER of each receivable in the list.
    virtual std::vector<double> TitulosReceber() = 0;
};

// The receivables picker the compensation offer opens; made for one
// showing and released after it. (The viewer of a settled compensation is
// opened by the paid page, not by this dialog.)
class ISeletorCompensacao {
public:
    virtual ~ISeletorCompensacao() = default;
    // Opens its query for the customer, company and currency given; true
    // when it has rows.
    virtual bool Abre(double CodigoCliente, double CodigoEmpresa, double Moeda) = 0;
    virtual platform::ui::TModalResult ShowModal() = 0;
    // True when the user added receivables to key 7.
    virtual bool AdicionouTitulos() = 0;
};

// The cheque-line and barcode reader on its serial port.
class ILeitorCheque {
public:
    virtual ~ILeitorCheque() = default;
    // Reads the settings and opens the port; the dialog ignores failures.
    virtual void ConfiguraLeitor() = 0;
    virtual void FechaPorta() = 0;
    // "&Leitor": the port's own set-up.
    virtual void B_PortaClick() = 0;
    // "CodBar &Manual": a code typed in place of a reading.
    virtual void b_CodBarManualClick() = 0;
};

// One line of the suppliers' advance balances.
struct SaldoAdiantamento {
    std::string RazaoSocial;
    double ValorAberto = 0;
    std::string Cifra = "R$";  // the symbol of the balance's currency
};

// The advances: the alert picker and the balances that inform, and the box
// "Adiantamentos" of type "A" (the dialog's idPagamentoAdiantamento keys
// its rows).
class IAdiantamentosBaixa {
public:
    virtual ~IAdiantamentosBaixa() = default;
    // Reopens the alert picker's titles (not compensating); true when any.
    virtual bool AbreAlerta() = 0;
    // "Existem Adiantamentos...": the picker, modally.
    virtual void MostraSeletor() = 0;
    // Q_SaldoFornecedorAdiantamento: one line per supplier staged under key 9.
    virtual std::vector<SaldoAdiantamento> SaldosFornecedores() = 0;
    // Lays the dialog out for type "A" (runs the history and species exits
    // without a sender).
    virtual void AjustaTelaAdiantamento() = 0;
    // Writes the list's edits (applied and committed) and reopens it.
    virtual void GravaAdiantamentos() = 0;
    // TOTAL_ADIANTAMENTO of the list; 0 when empty.
    virtual double TotalAdiantamento() = 0;
};

// The supplier credits offered during the settlement.
class ICreditosBaixa {
public:
    virtual ~ICreditosBaixa() = default;
    // Reopens Q_Credito; true when it has rows.
    virtual bool Abre() = 0;
    // "Existem Créditos...": the list, modally.
    virtual void MostraLista() = 0;
};

// The IVA withholding receipt of the settlement (company country 5860).
class IPainelRetencaoIVA {
public:
    virtual ~IPainelRetencaoIVA() = default;
    // Shows the transaction's retention total.
    virtual void AtualizaTotalRetencao() = 0;
    // Opens the receipt dataset with a new row.
    virtual void AbreComprovante() = 0;
    // True when the receipt number is empty; FocaNumero focuses it when it
    // can take focus.
    virtual bool NumeroVazio() = 0;
    virtual void FocaNumero() = 0;
    // VALOR_TRANSACAO and CODIGO_FORNECEDOR of the receipt row.
    virtual void DefineValores(double ValorTransacao, double CodigoFornecedor) = 0;
    // Posts the receipt row and writes it when it is being edited.
    virtual void GravaComprovante() = 0;
    // ID_RELACIONAMENTO_RETENCAO_IVA of the receipt.
    virtual double IdRelacionamento() = 0;
    // Links and generates the receipts inside the settlement's transaction;
    // the link row only when ComLinha (the cheque list hidden).
    virtual void VinculaComprovante(bool ComLinha) = 0;
    // Drops the receipt row's pending edit or insert.
    virtual void CancelaComprovante() = 0;
    // Deletes the receipts of the payment transaction.
    virtual void ExcluiComprovantes(double IdTransacaoPagamento) = 0;
    // Prints the transaction's receipts and marks them printed.
    virtual void ImprimeComprovanteRetencao() = 0;
};

// The payment split into several cheques ("Qtd Cheques", "Valor Cheque").
class IChequesRateio {
public:
    virtual ~IChequesRateio() = default;
    // The panel shown: the per-cheque value takes ValorCheque (the text of
    // "Total") and the count shows "1".
    virtual void MostraPainel(const std::string& ValorCheque) = 0;
    // The panel and the cheque list hidden.
    virtual void OcultaPainel() = 0;
    virtual bool PainelVisivel() = 0;
    // The list "Cheques" (more than one cheque) is shown.
    virtual bool ListaVisivel() = 0;
    // Re-run by the pre-dated cheque controls while the list is visible.
    virtual void ValidaValorCheques() = 0;
    // The confirmation's check; false after its own message.
    virtual bool ConfereCheques() = 0;
};

// The per-title detail over the main screen's work rows, kept while the
// dialog lives.
class IDetalheBaixa {
public:
    virtual ~IDetalheBaixa() = default;
    // What "Adiciona" hands over before a title is added.
    struct Inclusao {
        int v_Indice_titulo = 0;
        double v_codigo_indice = 0;
        std::string v_cgc_fornecedor;
        double v_codigoFornecedorAnterior = 0;
        // The keys already in the settlement, each followed by ",".
        std::string v_filtro_titulo_pagar;
    };
    // Change mode on the current work row, criteria panel 6 high.
    virtual void Altera() = 0;
    // Insert mode: Tag 9, criteria panel 31 high, "&Novo" enabled.
    virtual void Inclui(const Inclusao& Dados) = 0;
    // Deletes the current work row after "Deseja excluir registro?".
    virtual void Exclui() = 0;
    // The outcome of the last showing (1 saved, 0 left, 8, 9).
    virtual int Tag() const = 0;
};

// The settlement receipt of the transaction just settled.
class IReciboPagamento {
public:
    virtual ~IReciboPagamento() = default;
    virtual void ImprimeReciboPagamento() = 0;
};

template <class T>
using FabricaPainel = std::function<std::unique_ptr<T>(TF_Pagamento_Titulo_Novo_Baixa&)>;

struct PaineisBaixa {
    FabricaPainel<IImpressaoCheque> ImpressaoCheque;
    FabricaPainel<IPainelChequesTerceiros> ChequesTerceiros;
    FabricaPainel<IPainelCompensacao> Compensacao;
    // The picker is made with the open total of the selected titles.
    std::function<std::unique_ptr<ISeletorCompensacao>(TF_Pagamento_Titulo_Novo_Baixa&, double TotalAberto)>
        SeletorCompensacao;
    FabricaPainel<ILeitorCheque> Leitor;
    FabricaPainel<IAdiantamentosBaixa> Adiantamentos;
    FabricaPainel<ICreditosBaixa> Creditos;
    FabricaPainel<IPainelRetencaoIVA> RetencaoIVA;
    FabricaPainel<IChequesRateio> ChequesRateio;
    FabricaPainel<IDetalheBaixa> Detalhe;
    FabricaPainel<IReciboPagamento> Recibo;
};
// Replaces every maker: a unit that brings its part adds it to those set,
//   PaineisBaixa p = PaineisDefinidos(); p.Recibo = ...; DefinePaineisBaixa(p);
// where the library sets its screens up (InicializaBiblioteca).
void DefinePaineisBaixa(PaineisBaixa Paineis);
const PaineisBaixa& PaineisDefinidos();

}  // namespace settlement
