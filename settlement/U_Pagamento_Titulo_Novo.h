#pragma once
// The payables settlement screen: it searches the open titles of the
// companies the user may see, lets the user choose a settlement type and
// mark titles, and starts their settlement ("&Baixar"). It owns the datasets
// of the settlement under preparation (the work rows of the titles, the
// payment transaction, the final title rows and the bank movement) and the
// currency services that the settlement dialogs call on it.
//
// The unit is split by subject: this header and U_Pagamento_Titulo_Novo.cpp
// (layout, lifecycle, criteria, searches, lookups, company changes, the
// currency services); U_Pagamento_Titulo_Novo_Sql.cpp (the statements);
// U_Pagamento_Titulo_Novo_Trabalho.cpp (the work rows and their posting
// rules, the liquidation report); U_Pagamento_Titulo_Novo_Baixar.cpp (the
// settlement start).
//
// The dialogs the start hands over to reach the screen that opened them,
// never a global: the screens that later come with them are given it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Workstation.h"
#include "framework/C_Single_Form.h"
#include "framework/NumEdit.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "settlement/LeituraReaproveitada.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "settlement/AcrescimosDescontos.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Pagamento_Titulo_Novo;

// ---- the screens the settlement start hands over to ----

// The settlement dialog of the kinds B, A, T and CD.
class IDialogoBaixa {
public:
    virtual ~IDialogoBaixa() = default;
    // The net total of the prepared rows, as its label shows it.
    virtual void DefineTotalLiquido(const std::string& Texto) = 0;
    // Its currency description query opened for that index.
    virtual void AbreDescIndice(int CodigoIndice) = 0;
    virtual void DefineOperacao(const std::string& Operacao) = 0;
    // Settles the prepared rows or cancels the transaction itself.
    virtual ui::TModalResult ShowModal() = 0;
};

// The warning of the supplier's advance balance.
class IAvisoAdiantamento {
public:
    virtual ~IAvisoAdiantamento() = default;
    // Opens its balance query; true when it has rows.
    virtual bool AbreSaldo() = 0;
    virtual ui::TModalResult ShowModal() = 0;
};

// The makers of those screens, each given the screen that opens it. An
// unset maker means its screen is not part of this build: the start then
// refuses with a message and leaves nothing behind.
struct TelasDaBaixa {
    std::function<std::unique_ptr<IDialogoBaixa>(TF_Pagamento_Titulo_Novo&)> Dialogo;
    std::function<std::unique_ptr<IAvisoAdiantamento>(TF_Pagamento_Titulo_Novo&)> AvisoAdiantamento;
    // The write-off without bank movement (kind N) of the focused title.
    std::function<void(TF_Pagamento_Titulo_Novo&)> BaixaSemMovimento;
};
void DefineTelasDaBaixa(TelasDaBaixa Telas);
const TelasDaBaixa& TelasDefinidas();

// The ten search criteria, in the order of the criterion box.
const std::vector<std::string>& Criterios();
enum Criterio {
    crChave = 0,
    crNumeroTitulo,
    crFornecedor,
    crPeriodo,
    crCodigoBarras,
    crRemessaPagamento,
    crCodigoRetencao,
    crOrdemVenda,
    crReferenciaFrigorifico,
    crReferenciaCliente
};
// The optional blocks of the two title queries.
const std::vector<std::string>& BlocosTitulo();
// The statements, one line per entry.
const std::vector<std::string>& SqlTituloAberto();
const std::vector<std::string>& SqlAuxiliar();
const std::vector<std::string>& SqlPagamentoTitulo();
const std::vector<std::string>& SqlTransacao();
// The text a settlement type's letter is shown as; empty for another.
std::string DescricaoTipoBaixa(const std::string& Tipo);

// True when the query has a parameter of that name, case aside.
bool ExisteParametro(db::TQuery& Query, const std::string& Nome);

class TF_Pagamento_Titulo_Novo : public framework::TF_Single_Form {
public:
    TF_Pagamento_Titulo_Novo();
    ~TF_Pagamento_Titulo_Novo() override;

    // ---- state read and written by the settlement dialogs ----
    double V_UtilizaEmpresaLocalConformeContaCorrente = 0;
    double empresa = 0;
    int permite_cancelar = 0;
    int imprime_cheque_avulso = 0;
    int moeda_nacional = 0, moeda_estrangeira1 = 0;
    std::string cifra_nacional, cifra_estrangeira1;
    double existe_retencao = 0;
    double seqTransacaoPag = 0;
    int indice_conta_default = 0;
    int indice_titulo = 0;
    double codigo_fornecedor = 0;
    int multa1 = 0, mora1 = 0, outros1 = 0, desconto_ate1 = 0, desconto_diario1 = 0, abatimento1 = 0;
    int multa2 = 0, mora2 = 0, outros2 = 0, desconto_ate2 = 0, desconto_diario2 = 0, abatimento2 = 0;
    std::string sql_anterior, v_sql_anterior_titulo;
    int BaixarPeloFechamentoViagem() const { return FBaixarPeloFechamentoViagem; }
    void SetBaixarPeloFechamentoViagem(int v) { FBaixarPeloFechamentoViagem = v; }

    // ---- header ----
    ui::TPanel* Panel1 = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox2 = nullptr;  // "Empresa"
    ui::TLabel* Label_Local = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;  // "Local"
    ui::TComboBox* ComboBox1 = nullptr;                  // "&Critério"
    ui::TEdit* Edit1 = nullptr;                          // key
    ui::TEdit* Edit4 = nullptr;                          // number, barcode, sale order
    ui::TEdit* Edit3 = nullptr;                          // supplier or retention
    ui::TSpeedButton* b_fornecedor = nullptr;
    ui::TLabel* Label2 = nullptr;
    framework::TNumEdit* edtRemessaPagto = nullptr;
    ui::TSpeedButton* B_RemessaPagto = nullptr;
    ui::TDBDateEdit* DateEdit1 = nullptr;
    ui::TDBDateEdit* DateEdit2 = nullptr;
    ui::TDBDateEdit* DateEdit3 = nullptr;  // "&Data Base"
    ui::TSpeedButton* b_executa = nullptr;
    ui::TSpeedButton* b_pesquisa = nullptr;    // the second search button of the header
    framework::TNumEdit* edtIndice = nullptr;  // "Moeda"
    ui::TSpeedButton* btnInidce = nullptr;
    ui::TLabel* lblIndice = nullptr;
    framework::TNumEdit* EdtGrupoEmpenho = nullptr;
    ui::TSpeedButton* SpdB_GrupoEmpenho = nullptr;
    ui::TLabel* lblGrupoEmpenho = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* InsereTitulos1 = nullptr;  // "Insere Títulos"

    // ---- pages ----
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr;  // "Títulos Vencidos"
    ui::TTabSheet* TabSheet2 = nullptr;  // "Títulos Pagos"
    ui::TTabSheet* TabSheet3 = nullptr;  // "Baixas Estornadas"
    ui::TEdit* Edit2 = nullptr;          // settlement type
    ui::TSpeedButton* b_banco = nullptr;
    ui::TLabel* Label_TipoBaixa = nullptr;
    ui::TSpeedButton* SpeedButton3 = nullptr;  // "&Baixar"
    ui::TSpeedButton* b_detalhes = nullptr;    // "&Detalhes"
    ui::TDBGrid* cxGridTitulosAbertosDBTV = nullptr;
    ui::TColumn* cxGridTitulosAbertosDBTVSELECIONADO = nullptr;
    ui::TPanel* Panel_Totais = nullptr;
    ui::TLabel* Label_TotalNacional = nullptr;
    ui::TDBText* DBText_TotalNacional = nullptr;
    ui::TLabel* Label_TotalEstrangeiro = nullptr;
    ui::TDBText* DBText_TotalEstrangeiro = nullptr;
    ui::TSpeedButton* SpB_MarcarTodos = nullptr;
    ui::TSpeedButton* SpB_DesmarcarTodos = nullptr;
    ui::TSpeedButton* SpB_InverteSelecao = nullptr;

    // ---- datasets ----
    db::TQuery Q_Empresa, Q_Local, Q_ParametrosFinanceiro, Q_Tipo_Baixa;
    db::TDataSource DS_Empresa, DS_Local;
    TQueryReaproveitavel Q_Titulo_Aberto;
    db::TUpdateSQL UpdateTituloAberto;
    db::TDataSource DS_Titulo_Aberto;
    TQueryReaproveitavel Q_Auxiliar;
    // The settlement under preparation.
    db::TQuery Q_Pagamento_Titulo;
    db::TUpdateSQL UpdatePagamentoTitulo;
    db::TDataSource DS_Pagamento_Titulo;
    db::TQuery Q_TransacaoPag;
    db::TUpdateSQL UpdateTransacaoPag;
    db::TQuery Q_Transacao;
    db::TUpdateSQL UpdateTransacao;
    db::TQuery Q_MovimentoBancario;
    db::TUpdateSQL UpdateMovimentoBancario;
    // The account lookup of the posting rules.
    db::TQuery Q_ContaContabil;

    // ---- the paid and reversed pages (U_Pagamento_Titulo_Novo_Pagos.cpp) ----
    ui::TDBDateEdit* dDataInicial = nullptr;
    ui::TDBDateEdit* dDataFinal = nullptr;
    ui::TSpeedButton* b_ExecutaTit = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;         // the movement's "C&ancelar"
    ui::TSpeedButton* b_trocar = nullptr;             // "&Trocar"
    ui::TSpeedButton* b_DetalheLiquidacao = nullptr;  // "&Detalhe"
    ui::TDBGrid* grdMovimento = nullptr;
    ui::TDBText* DBText_Quantidade = nullptr;
    ui::TDBText* DBText_ValorTotal = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;    // "&Modifica"
    ui::TSpeedButton* SpeedButton4 = nullptr;  // the title's "C&ancelar"
    ui::TSpeedButton* b_estornar = nullptr;    // "Estorna&r"
    ui::TDBGrid* grdTitulos = nullptr;
    ui::TPanel* Pn_Cheques = nullptr;
    ui::TDBGrid* grdCheques = nullptr;
    ui::TDBDateEdit* Edt_DataInicial = nullptr;
    ui::TDBDateEdit* Edt_DataFinal = nullptr;
    ui::TSpeedButton* SpB_BaixasEstornadas = nullptr;
    ui::TSpeedButton* SpdB_DesfazerBaixa = nullptr;  // "&Desfazer"
    ui::TDBGrid* grdEstorno = nullptr;
    ui::TDBGrid* grdTitulosEstornos = nullptr;
    db::TQuery Q_Cheque, Q_Titulo, Q_Pagamento_Fatura, Q_ChequeMovimento, Qr_Estorno, Qr_TitulosEstornos,
        Q_Soma_Liquido;
    db::TDataSource DS_Cheque, DS_Titulo, DS_Pagamento_Fatura, DS_ChequeMovimento, DS_Estorno, DS_TitulosEstornos;

    void b_ExecutaTitClick(ui::TComponent* Sender);
    void SpB_BaixasEstornadasClick(ui::TComponent* Sender);
    bool MovimentoConciliado(double movimento);
    void VerificaBaixaConversao(double sequencial_titulo_pagar);
    void validaCancelamentoPagamentoRetencao(double Sequencial_Titulo_Pagar);
    void HabilitaTrocaCheque(const std::string& especie, double tipo_baixa);
    bool PermissaoTipoBaixa(double tipo_baixa);
    void b_DetalheLiquidacaoClick(ui::TComponent* Sender);
    // Cancellation (U_Pagamento_Titulo_Novo_Cancelamento.cpp), reversal and
    // cheque replacement.
    void SpeedButton2Click(ui::TComponent* Sender);
    void SpeedButton4Click(ui::TComponent* Sender);
    void b_estornarClick(ui::TComponent* Sender);
    void SpdB_DesfazerBaixaClick(ui::TComponent* Sender);
    void b_trocarClick(ui::TComponent* Sender);
    void b_modificaClick(ui::TComponent* Sender);
    // The automation interface (U_Pagamento_Titulo_Novo_Automacao.cpp).
    bool InicializaDados(double empresaLocal, double empresa, double sequencialTitulo, double codigoTipoBaixa,
                         double Desconto, platform::DateTime dataBase, const std::string& Tipo);
    bool executarBaixa(double sequencialTitulo);
    bool executarCancelamento(double sequencialTitulo);
    void validaSelecaoTitulosExterior();
    void SelectAll(ui::TDBGrid* Grid);
    void VerificaEspecieUsuario(const std::string& usuario, double sequencial_titulo_pagar);

    // ---- services of the settlement dialogs ----
    double ValorIndice(int codigo_indice, platform::DateTime data_base);
    // The factor of Cambio, with the closing rate of the current work row's title.
    double ConversaoMoedas(int indice_titulo, int indice_conta, platform::DateTime data_base);
    void AtualizaMoeda(double sequencial_titulo_pagar, double moeda);
    double Redonda(double VR, std::uint8_t casas) const;
    void Reativa_Sql();
    void preencheFiltroCriterio();
    void MarcaTitulos(int Operacao);
    bool ContaContabilAtiva(const std::string& Conta);
    // The cheque of the bank movement on the workstation's cheque printer,
    // with the cities of the company and local chosen
    // (U_Pagamento_Titulo_Novo_Impressao_Cheque.h).
    bool Impressao_Cheque(double seqMovimentoBancario);
    // The distribution flags of the additions and discounts, as the start read them.
    DistribuicaoAcrescimos Distribuicao() const;
    // The components of the open-title row the list stands on, in the
    // title's currency; the gross value is the caller's.
    ComponentesTitulo ComponentesAbertos() const;
    // The liquidation report over the work rows; built on demand.
    platform::report::TReport& ppRelatorio();

    // ---- events ----
    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
    void FormKeyDown(ui::TComponent* Sender, std::uint16_t& Key, ui::TShiftState Shift);
    void ComboBox1Change(ui::TComponent* Sender);
    void Edit1Exit(ui::TComponent* Sender);
    void Edit4Exit(ui::TComponent* Sender);
    void Edit3Exit(ui::TComponent* Sender);
    void b_fornecedorClick(ui::TComponent* Sender);
    void b_executaClick(ui::TComponent* Sender);
    void edtRemessaPagtoExit(ui::TComponent* Sender);
    void B_RemessaPagtoClick(ui::TComponent* Sender);
    void edtIndiceExit(ui::TComponent* Sender);
    void btnInidceClick(ui::TComponent* Sender);
    void EdtGrupoEmpenhoExit(ui::TComponent* Sender);
    void SpdB_GrupoEmpenhoClick(ui::TComponent* Sender);
    void DBLookupComboBox1CloseUp(ui::TComponent* Sender);
    void DBLookupComboBox2CloseUp(ui::TComponent* Sender);
    void Edit2Exit(ui::TComponent* Sender);
    void b_bancoClick(ui::TComponent* Sender);
    void SpeedButton3Click(ui::TComponent* Sender);
    void b_detalhesClick(ui::TComponent* Sender);
    void InsereTitulos1Click(ui::TComponent* Sender);
    void PageControl1Change(ui::TComponent* Sender);
    void Q_TituloBeforeOpen(db::TDataSet* DataSet);
    void Q_Titulo_AbertoAfterOpen(db::TDataSet* DataSet);
    void Q_Pagamento_TituloBeforeOpen(db::TDataSet* DataSet);
    void Q_Pagamento_TituloAfterOpen(db::TDataSet* DataSet);
    void Q_Pagamento_TituloNewRecord(db::TDataSet* DataSet);
    void Q_Pagamento_TituloBeforePost(db::TDataSet* DataSet);
    void Q_TransacaoBeforeOpen(db::TDataSet* DataSet);
    void Q_TransacaoAfterOpen(db::TDataSet* DataSet);
    void Q_MovimentoBancarioNewRecord(db::TDataSet* DataSet);
    // Shows the VALOR of the current work row in that row's currency mask.
    std::string FormataValorMascara(const db::TField& Sender);

private:
    void montaTela();
    void montaConsultas();
    void montaTrabalho();
    // Shows the inputs of the chosen criterion.
    void mostraCriterio();
    // The search parameters common to both title queries.
    void parametrosPesquisa(db::TQuery& q, bool chave, bool vencimento);
    void parametrosLista();
    // Runs the auxiliary query and writes one currency row per title.
    void gravaMoedas(bool entradaChave = false);
    void abreLista();
    void esvaziaMoedas();
    void abreParametrosFinanceiros(double codigoEmpresa);
    // Key and number entries: the keys found go into key 1; false when none.
    void insereChave(std::int64_t chave);
    void insereNumero(const std::string& texto);
    void aposEntrada(ui::TEdit* campo);
    void ajustaBotoes(bool detalhesPelaPagina);
    bool listaTemLinhas();
    double codigoCombo(db::TQuery& q, ui::TDBLookupComboBox* combo);
    double local();
    double empresaCombo();
    void tipoBaixaDigitado();
    bool usaLiberacaoPagamento();
    // The settlement start's clean-up of a transaction it gives up.
    void abandonaTransacao();
    std::string parametroUsuario() const;
    // The paid and reversed pages.
    void montaPagos();
    void entraPaginaPagos();
    void entraPaginaEstornos();
    void Q_ChequeAfterScroll();
    void estadoFinalBotoes();
    // The cancellation's steps.
    void verificaDireitoCancelar(ui::TSpeedButton* botao);
    void verificaConversaoDetalhes(bool soAtual);
    bool chequeAJustificar();
    bool justificaCheque(std::string& justificativa);
    void gravaChequeCancelado(const std::string& justificativa);
    void valorDoMovimento(double movimento, bool apagaSemTitulos, bool situacaoConciliada);

    std::string sql_anterior_titulo;
    int FBaixarPeloFechamentoViagem = 0;
    core::TParametrizacaoImpressoraCheque vParametrizacaoImpressoraCheque;
    bool periodoPesquisado_ = false;
    bool transacaoCriada_ = false;
    std::unique_ptr<platform::report::TReport> relatorio_;
    std::string Clausula_IN;
};

// The screen created last, for the automation interface.
extern TF_Pagamento_Titulo_Novo* F_Pagamento_Titulo_Novo;

}  // namespace settlement
