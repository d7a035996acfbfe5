#pragma once
// The settlement dialog: where the user completes a settlement the start
// has prepared (a payment transaction and one work row per title in the
// main screen's datasets). It edits the transaction row (account, history,
// species, document, payee, dates, exchange rate, receipt number, the limit
// of a fractional settlement), lists the titles with their totals, lets the
// user add, change and remove titles, offers a compensation against the
// supplier's receivables, and confirms (OK) or undoes (Cancel) the
// settlement on the server.
//
// The unit is split by subject: U_Pagamento_Titulo_Novo_Baixa.cpp (layout,
// showing, title list, totals, compensation offer),
// U_Pagamento_Titulo_Novo_Baixa_Campos.cpp (the account, exchange-rate and
// movement fields) and U_Pagamento_Titulo_Novo_Baixa_Confirma.cpp (OK and
// Cancel). The panels of the other settlement units are reached through
// PaineisBaixa.h.
#include <memory>
#include <optional>
#include <string>

#include "framework/C_Filter.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComLed.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "settlement/Cambio.h"
#include "settlement/dialog/PaineisBaixa.h"
#include "settlement/dialog/RegrasMoedaBaixa.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

// An amount shown on a label, kept beside it as the number it shows (the
// amount rounded to cents as the shared formatter rounds it), so that code
// reading it back never parses the text.
class ValorMostrado {
public:
    explicit ValorMostrado(ui::TLabel*& Rotulo) : rotulo_(Rotulo) {}
    void Define(double Valor);
    // Takes another label's amount.
    void Copia(const ValorMostrado& Outro) { Define(Outro.valor_); }
    double Valor() const { return valor_; }
    std::int64_t Centavos() const;

private:
    ui::TLabel*& rotulo_;
    double valor_ = 0;
};

class TF_Pagamento_Titulo_Novo_Baixa : public framework::TFilter {
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa(TF_Pagamento_Titulo_Novo& Tela);
    ~TF_Pagamento_Titulo_Novo_Baixa() override;

    // The main screen whose datasets and state the dialog works on.
    TF_Pagamento_Titulo_Novo& Tela() const { return tela_; }

    // ---- state (public as the other settlement units read it) ----
    std::string operacao;
    std::string new_value;
    double codigo_fornecedor = 0;
    double existe_retencao = 0;
    double valor_retencao = 0;
    double liquida_varios_cheques = 0;
    double v_id_transacao_liquidacao = 0;
    int utiliza_leitor_cheque = 0;
    bool liquidacao_cheque_fracionada = false;
    double valor_limite_cobranca = 0;
    double v_codigo_indice = 0;
    platform::Value v_sequencialConta;
    int idPagamentoAdiantamento = 0;
    double TotalCompensacao = 0, ValorBrutoBaixa = 0, ValorLiquidoBaixa = 0;
    bool CompensouTitulosReceber = false;
    // Filled after a failed settlement; nothing in the system reads them.
    double NumeroConta = 0, Historico = 0;
    bool VerificaExcecao = true;

    // ---- the transaction row's fields ----
    ui::TLabel* lbConta = nullptr;  // "Co&nta"
    ui::TDBEdit* dbNumeroConta = nullptr;
    ui::TSpeedButton* b_conta = nullptr;
    ui::TLabel* lbCodigoBanco = nullptr;
    ui::TLabel* lbNomeBanco = nullptr;
    ui::TLabel* lbCodigoAgencia = nullptr;
    ui::TLabel* lbNomeAgencia = nullptr;
    ui::TDBText* dbNomeConta = nullptr;
    ui::TDBEdit* dbHistBanc = nullptr;  // "Histórico"
    ui::TSpeedButton* b_historico = nullptr;
    ui::TDBText* dbDescricaoHistorico = nullptr;
    ui::TDBEdit* dbEspMov = nullptr;  // "Espécie"
    ui::TSpeedButton* b_especie = nullptr;
    ui::TDBEdit* dbDocumento = nullptr;      // "Documento"
    ui::TDBDateEdit* dbDataBaixa = nullptr;  // "Data"
    ui::TDBEdit* dbNominal = nullptr;        // "Nominal"
    ui::TLabel* lbTcValor = nullptr;         // "Valor Câmbio"
    ui::TDBEdit* dbTcValor = nullptr;
    ui::TPanel* pnlDtVencimento = nullptr;
    ui::TCheckBox* CbDtVencimento = nullptr;  // "Cheque Pré-Datado Para"
    ui::TDBDateEdit* dbDataVencimento = nullptr;
    ui::TPanel* pnlNumeroRecibo = nullptr;
    ui::TCheckBox* CheckNumRecibo = nullptr;  // "Número Recibo"
    ui::TDBEdit* dbNumeroRecibo = nullptr;
    ui::TCheckBox* cbLiqChequeFracionada = nullptr;  // "Liquidação Fracionada"
    ui::TLabel* lbValorLimite = nullptr;             // "Valor limite"
    ui::TDBEdit* dbValorLimite = nullptr;
    ui::TSpeedButton* B_Porta = nullptr;         // "&Leitor"
    ui::TSpeedButton* b_CodBarManual = nullptr;  // "CodBar &Manual"
    ui::TComLed* ComLed1 = nullptr;

    // ---- titles and totals ----
    ui::TGroupBox* gbTitulos = nullptr;  // "&Títulos Selecionados"
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* b_adiciona = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;
    ui::TSpeedButton* b_exclui = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Modifica1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TLabel* Label9 = nullptr;             // beside "Total"
    ui::TLabel* lblTotalCompValor = nullptr;  // beside "Total a Compensar"
    ui::TLabel* lblLiquidoValor = nullptr;    // beside "Líquido"
    ui::TLabel* lblDescIndice = nullptr;
    ValorMostrado Total{Label9};
    ValorMostrado TotalACompensarMostrado{lblTotalCompValor};
    ValorMostrado Liquido{lblLiquidoValor};

    // ---- the boxes of the other settlement units ----
    ui::TPanel* pnlExisteAdiantamento = nullptr;
    ui::TLabel* lbExistemAdiantamento = nullptr;  // "Existem Adiantamentos..."
    ui::TLabel* lbExistemCredito = nullptr;       // "Existem Créditos..."
    ui::TPanel* pnlSaldoAdiantamento = nullptr;   // "Existem Adiantamentos para o(s) Fornecedor(es) "
    ui::TMemo* mmSaldoAdiantamento = nullptr;
    ui::TGroupBox* gbAdiantamentos = nullptr;  // "Adiantamentos"
    ui::TPanel* pnlChequesTerceiros = nullptr;
    ui::TPanel* pnlCompensacao = nullptr;
    ui::TPanel* pnlCompensacaoBanda = nullptr;
    ui::TPanel* pnlRetencao = nullptr;

    db::TQuery Q_DescIndice;
    db::TDataSource DS_TransacaoPag;

    // ---- services ----
    double TotalACompensar();
    double TotalLiquidoTitulos();
    // The factor from De into the paying currency Para (or back) on the
    // base date: the rate typed in the dialog for its pair, the day's
    // factor for any other.
    double FatorDaBaixa(int De, int Para, const FechamentoCambio& Fechamento = {});
    // The rate typed in the dialog for its pair, if one stands.
    const std::optional<TaxaDigitada>& TaxaDaBaixa() const { return taxaDigitada_; }
    // "Total" from the titles, "Líquido" by the compensation rule, and OK
    // for type "CD"; the panels call it after changing their lists.
    void AtualizaTotais();
    void ArmazenaPropriedades();
    void AbreDescIndice(int CodigoIndice);
    // The settlement type's kind: "B", "A", "T" or "CD".
    std::string TipoBaixa() const;
    bool AdiantamentosVisivel() const { return gbAdiantamentos->Visible(); }
    bool ListaChequesVisivel() const;
    bool RetencaoVisivel() const { return pnlRetencao->Visible(); }
    // The parts of the other units in this build; nullptr when absent.
    IPainelChequesTerceiros* ChequesTerceiros() const { return chequesTerceiros_.get(); }
    IPainelCompensacao* Compensacao() const { return compensacao_.get(); }
    IAdiantamentosBaixa* Adiantamentos() const { return adiantamentos_.get(); }
    IChequesRateio* ChequesRateio() const { return rateio_.get(); }
    IPainelRetencaoIVA* RetencaoIVA() const { return retencao_.get(); }
    IDetalheBaixa* Detalhe() const { return detalhe_.get(); }

    // ---- events ----
    void FormCreate(ui::TComponent* Sender);
    void FormShow(ui::TComponent* Sender);
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
    void B_OKClick(ui::TComponent* Sender) override;
    void B_CancelaClick(ui::TComponent* Sender) override;
    void GravaCompensacao();
    void b_adicionaClick(ui::TComponent* Sender);
    void b_modificaClick(ui::TComponent* Sender);
    void b_excluiClick(ui::TComponent* Sender);
    void b_contaClick(ui::TComponent* Sender);
    void dbNumeroContaExit(ui::TComponent* Sender);
    void b_historicoClick(ui::TComponent* Sender);
    void dbHistBancExit(ui::TComponent* Sender);
    bool ValidaHistorico();
    void b_especieClick(ui::TComponent* Sender);
    void dbEspMovExit(ui::TComponent* Sender);
    bool ValidaEspecie();
    void dbDocumentoExit(ui::TComponent* Sender);
    void dbTcValorExit(ui::TComponent* Sender);
    void CbDtVencimentoClick(ui::TComponent* Sender);
    void dbDataVencimentoChange(ui::TComponent* Sender);
    void CheckNumReciboClick(ui::TComponent* Sender);
    void cbLiqChequeFracionadaClick(ui::TComponent* Sender);
    void AtualizaLiquidacaoFracionada();

private:
    void montaTela();
    db::TQuery& transacao() const { return tela_.Q_TransacaoPag; }
    db::TQuery& titulos() const { return tela_.Q_Pagamento_Titulo; }
    void editaTransacao();
    // The compensation offer of the types other than "CD"; false when it
    // cancelled the settlement.
    bool ofereceCompensacao();
    // The cheque-split panel after the species or the total changed.
    void atualizaRateio();
    // After an account refusal: the message, the focus, OK disabled.
    [[noreturn]] void recusaConta(const std::string& Mensagem);
    // A refusal: the message, the focus on the field when it can take it
    // (none for a refusal of no field), the silent abort.
    [[noreturn]] void recusa(ui::TWinControl* Campo, const std::string& Mensagem, ui::TMsgDlgType Tipo = ui::mtError);
    MoedasConfiguradas moedas() const;
    // The work rows converted (factor per title) and written, the payment
    // currencies recorded again, the titles reopened and the totals shown.
    void converteTitulos(bool PelaConta, int Conta);
    // The exchange rate is the factor of one pair, the currency of the
    // titles that need it into the account's: the field shows it and a
    // rate typed over it replaces it for that pair alone. MoedaDoCambio is
    // the titles' currency of the pair for an account in Conta.
    int moedaDoCambio(int Conta) const;
    void mostraCambio(double Valor, int Moeda);
    int moedaCambio_ = 0;
    double cambioMostrado_ = 0;
    // The rate typed over the field's, until the field shows another pair.
    std::optional<TaxaDigitada> taxaDigitada_;
    void reabreTitulos();
    void registraMoedas(double Moeda, bool DoTitulo);
    // OK for type "CD": only with nothing left to pay.
    void habilitaOKCompensacao();
    // The three branches of the confirmation and the steps after them.
    void confirmaCompensacao();
    bool confirmaPrincipal();
    // The refusal of the current title's gross beyond what it still owes
    // on DataBase (check 5), in the account's currency; empty when none.
    std::string ultrapassaAberto(platform::DateTime DataBase);
    // The factor that turns the current title's amounts as the queries read
    // them (its open value) into the account's currency on DataBase.
    double fatorDaLeitura(platform::DateTime DataBase);
    // The currency the current title row's open value was read in.
    int moedaLida();
    void confirmaChequesTerceiros();
    void imprimeCheques();
    void passosFinais(bool Efetuada);
    // The server's cancel of the transaction, by the visible boxes.
    void cancelaNoServidor(bool NaConfirmacao);
    void blocoTransacao(const std::string& Procedimento);
    [[noreturn]] void mostraFalha(const std::exception& Erro);

    TF_Pagamento_Titulo_Novo& tela_;
    std::unique_ptr<IImpressaoCheque> impressao_;
    std::unique_ptr<IPainelChequesTerceiros> chequesTerceiros_;
    std::unique_ptr<IPainelCompensacao> compensacao_;
    std::unique_ptr<ILeitorCheque> leitor_;
    std::unique_ptr<IAdiantamentosBaixa> adiantamentos_;
    std::unique_ptr<ICreditosBaixa> creditos_;
    std::unique_ptr<IPainelRetencaoIVA> retencao_;
    std::unique_ptr<IChequesRateio> rateio_;
    std::unique_ptr<IDetalheBaixa> detalhe_;
    std::unique_ptr<IReciboPagamento> recibo_;
};

// The dialog as the settlement start opens it: made for one showing and
// released when that ends.
std::unique_ptr<IDialogoBaixa> CriaDialogoBaixa(TF_Pagamento_Titulo_Novo& Tela);
// Makes this dialog the settlement start's, keeping the other screens set.
void InstalaDialogoBaixa();

}  // namespace settlement
