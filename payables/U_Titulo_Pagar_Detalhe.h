#pragma once
// The payable title detail screen: one title, the current row of the title
// list's query, shown and edited through the list's data source (the screen
// holds no copy of it). The list creates it once and shows it again for
// every title: to insert, to change, to view, and read-only for the
// settlement. What may be edited is decided at each showing by the opening
// sequence from the record's state, the switch AtivaOuDesativa, the
// approval settings and the title's origin; the closing asks whether to
// save, guards the minimum term and re-enables what the opening locked.
//
// The screen is built in units by subject: this one is the frame (layout,
// queries, openers, opening, commands, closing); the origin and linked
// documents, the header and value fields and the currency each have their
// own source file; the pages still to come (payment history, apportionment,
// modality rules, occurrences, attachments) are the virtual members marked
// as such below, each replaced by its own unit.
#include "framework/GlobaisDaTela.h"
#include <string>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "payables/TituloPagarValores.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Titulo_Pagar_Detalhe : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe(std::string className = "TF_Titulo_Pagar_Detalhe");
    ~TF_Titulo_Pagar_Detalhe() override;

    // ---- state that survives between showings ----
    // True: the title may be changed in this showing.
    bool AtivaOuDesativa = false;
    // True: the advance option of the origin choice is offered.
    bool AdiantamentoFornecedorDetalhe = false;
    // The title belongs to a closed entry invoice.
    bool v_nota_entrada_fechado = false;
    // The user may change the apportionment of an approved or seen title.
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    // 1 once instalments were generated in this showing.
    int gerou_parcela = 0;
    // The text the list searches for after instalments were generated.
    std::string numero;
    // The user answered No to the save question on closing.
    bool nao_gravou = false;

    // ---- layout ----
    ui::TPanel* Panel1 = nullptr;
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr;  // "Documento"
    ui::TTabSheet* TabSheet2 = nullptr;  // "Distribuição Financeira"
    ui::TTabSheet* tbFavorecido = nullptr;
    ui::TTabSheet* TabSheet4 = nullptr;  // "Modalidade Pagamento"
    ui::TTabSheet* TabSheet3 = nullptr;  // "Histórico Pagamento"
    ui::TTabSheet* TabSheet5 = nullptr;  // "Ocorrências"
    ui::TTabSheet* tabAnexos = nullptr;
    ui::TTabSheet* TabSheet6 = nullptr;  // "Nota Entrada" or "Compensação"
    ui::TTabSheet* TabSheet7 = nullptr;  // "Histórico Cancelamento PagFor"
    ui::TTabSheet* tbs_Conversao = nullptr;
    ui::TTabSheet* tabTitulosAdiantamento = nullptr;
    ui::TTabSheet* tbHistoricoCancelamentoBaixa = nullptr;
    ui::TTabSheet* tbsHistoricoAprovacao = nullptr;
    ui::TPageControl* pgcObservacao = nullptr;
    ui::TTabSheet* tbsObservacao = nullptr;
    ui::TTabSheet* tbsObservacaoPagEletronico = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;
    ui::TSpeedButton* b_parcela = nullptr;  // "G&erar Parcelas"

    // ---- header (Panel1) ----
    ui::TDBEdit* DBEdit20 = nullptr;  // CODIGO_EMPRESA
    ui::TSpeedButton* b_Empresa = nullptr;
    ui::TDBEdit* DBEdit13 = nullptr;  // CODIGO_EMPRESA_LOCAL
    ui::TSpeedButton* B_Local = nullptr;
    ui::TDBEdit* DBEdit15 = nullptr;  // CODIGO_ESPECIE
    ui::TSpeedButton* B_Especie = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;  // NUMERO_TITULO
    ui::TDBEdit* DBEdit2 = nullptr;  // CODIGO_FORNECEDOR
    ui::TSpeedButton* b_Fornecedor = nullptr;
    ui::TLabel* Label40 = nullptr;    // "Contrato"
    ui::TDBEdit* DBEdit18 = nullptr;  // ID_CONTRATO
    ui::TSpeedButton* B_Contrato = nullptr;
    ui::TLabel* lblDocumento = nullptr;
    ui::TDBEdit* dbdtDocumento = nullptr;  // DOCUMENTO
    ui::TSpeedButton* b_Matricula = nullptr;
    // Origin choice: seven options, or eight when the academic module is in use.
    ui::TDBRadioGroup* RG_Origem = nullptr;
    ui::TLabel* Label32 = nullptr;   // "Emissão", follows the entry-invoice page
    ui::TDBText* DBText1 = nullptr;  // company name
    ui::TDBText* DBText2 = nullptr;  // species description
    ui::TDBText* DBText3 = nullptr;  // supplier name
    ui::TDBText* DBText4 = nullptr;  // supplier CNPJ
    ui::TDBText* DBText6 = nullptr;  // billing location name
    ui::TLabel* Label46 = nullptr;
    ui::TDBText* DBText32 = nullptr;

    // ---- page "Documento" ----
    ui::TLabel* Label6 = nullptr;            // "Emissão", or "Movimento"
    ui::TDBDateEdit* DBDateEdit1 = nullptr;  // DATA_EMISSAO
    ui::TDBDateEdit* DBDateEdit2 = nullptr;  // DATA_VENCIMENTO_ORIGINAL
    ui::TDBDateEdit* DBDateEdit3 = nullptr;  // DATA_VENCIMENTO
    ui::TDBEdit* DBEdit7 = nullptr;          // VALOR
    ui::TDBEdit* DBEdit4 = nullptr;          // CODIGO_INDICE
    ui::TSpeedButton* b_indice = nullptr;
    ui::TDBText* DBText5 = nullptr;   // currency description
    ui::TDBEdit* DBEdit11 = nullptr;  // NUMERO_TITULO_BANCO
    ui::TDBEdit* DBEdit10 = nullptr;  // CODIGO_BANCO
    ui::TSpeedButton* b_Banco = nullptr;
    ui::TDBText* DBText7 = nullptr;            // bank name
    ui::TDBEdit* DBEdit8 = nullptr;            // MULTA
    ui::TDBEdit* dbMultaPerc = nullptr;        // JUROS_MULTA
    ui::TDBEdit* DBEdit9 = nullptr;            // MORA_DIARIA
    ui::TDBEdit* dbMoraPerc = nullptr;         // JUROS_MORA
    ui::TDBEdit* DBEdit12 = nullptr;           // VALOR_JUROS
    ui::TDBEdit* DBEdit14 = nullptr;           // DESPESAS
    ui::TDBEdit* AdrockDBCalcEdit4 = nullptr;  // DESCONTO
    ui::TDBComboBox* DBComboBox1 = nullptr;    // DESC_TIPO_DESCONTO
    ui::TDBDateEdit* DBDateEdit4 = nullptr;    // DATA_DESCONTO
    ui::TDBEdit* DBEdit16 = nullptr;           // DESCONTO_DIARIO
    ui::TDBEdit* dbEdtTaxaBoleto = nullptr;    // TAXA_BOLETO
    ui::TDBText* DBText8 = nullptr;            // VALOR_ATUALIZADO
    ui::TDBText* DBText9 = nullptr;            // ABATIMENTO
    ui::TDBText* DBText10 = nullptr;           // VALOR_LIQUIDO
    ui::TDBMemo* edmObservacao = nullptr;
    ui::TDBMemo* edmObservacaoPagEletronico = nullptr;
    ui::TLabel* Label45 = nullptr;  // "Cotação Dia"
    ui::TDBText* DBText28 = nullptr;
    ui::TPanel* pnlFechamentoCambio = nullptr;   // "Fechamento Câmbio"
    ui::TcxDBDateEdit* cxDBDateEdit1 = nullptr;  // DATA_FECHAMENTO_CAMBIO
    ui::TDBEdit* DBEdit3 = nullptr;              // VALOR_FECHAMENTO_CAMBIO

    // ---- page "Distribuição Financeira" ----
    ui::TPanel* Panel12 = nullptr;  // apportionment-table bar
    ui::TDBGrid* DBGrid2 = nullptr;
    ui::TSpeedButton* b_adiciona = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;
    ui::TSpeedButton* b_exclui = nullptr;

    // ---- page "Favorecido" ----
    ui::TDBEdit* edtFavorecido = nullptr;  // CODIGO_FAVORECIDO
    ui::TSpeedButton* btnFavorecido = nullptr;
    ui::TLabel* lblCNPJ = nullptr;
    ui::TDBEdit* DBEditCGCFavorecido = nullptr;  // CGC_FAVORECIDO, read-only
    ui::TDBText* DBTextRazaoFavorecido = nullptr;
    ui::TDBText* DBTextBancoFavorecido = nullptr;
    ui::TDBText* DBTextAgenciaFavorecido = nullptr;
    ui::TDBText* DBTextContaFavorecido = nullptr;

    // ---- page "Modalidade Pagamento" ----
    ui::TDBGrid* DBGrid3 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;  // "Ad&iciona"
    ui::TSpeedButton* SpeedButton2 = nullptr;  // "&Modifica"
    ui::TSpeedButton* SpeedButton3 = nullptr;  // "Excl&ui"
    ui::TDBText* DBTextValorCarteira = nullptr;
    // The update of the modality rows and the events of their query.
    db::TUpdateSQL Upd_Titulo_Modalidade;
    void Q_Titulo_ModalidadeAfterOpen(db::TDataSet* DataSet);
    void Q_Titulo_ModalidadeAfterInsert(db::TDataSet* DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::TDataSet* DataSet);

    // ---- page "Histórico Pagamento" ----
    ui::TDBGrid* DBGrid1 = nullptr;         // the settlements
    ui::TSpeedButton* B_Imprime = nullptr;  // "Im&prime"
    ui::TPopupMenu* PopupMenuHistorico = nullptr;
    ui::TMenuItem* MenuItem6 = nullptr;  // "Imprime", Ctrl+P
    // The summary panel: legend, national currency, rates, foreign currency.
    ui::TPanel* Panel3 = nullptr;
    ui::TPanel* pLegenda = nullptr;
    ui::TPanel* pMoedaNacional = nullptr;
    ui::TPanel* pCotacao = nullptr;
    ui::TPanel* pMoedaEstrangeira = nullptr;
    ui::TLabel* lbMoedaNacional = nullptr;
    ui::TLabel* lbMoedaEstrangeira = nullptr;
    ui::TLabel* LbNacional = nullptr;
    ui::TLabel* LbEstrangeira1 = nullptr;
    ui::TLabel* LbEstrangeira2 = nullptr;
    ui::TLabel* Label42 = nullptr;          // "Em Aberto"
    ui::TDBText* DBTextNacional = nullptr;  // VALOR_LIQUIDADO_N
    ui::TDBText* DBText27 = nullptr;        // VALOR_LIQUIDADO1_E
    ui::TDBText* DBText15 = nullptr;        // VALOR_LIQUIDADO2_E
    ui::TDBText* DBText11 = nullptr;        // "Em Aberto", national
    ui::TDBText* DBText41 = nullptr;        // first foreign line, foreign panel
    ui::TDBText* DBText43 = nullptr;        // second foreign line, foreign panel
    ui::TDBText* DBText35 = nullptr;        // "Em Aberto", rates panel
    ui::TDBText* DBText42 = nullptr;        // "Em Aberto", foreign panel
    // The printed history.
    platform::report::TReport RB_Relatorio;
    void Q_BaixaAfterOpen(db::TDataSet* DataSet);
    void Q_ResumoAfterOpen(db::TDataSet* DataSet);
    // A reversal in red, any other row in black, a selected cell of the
    // focused grid in white.
    void DBGrid1DrawColumnCell(ui::TCustomDBGrid* Sender, ui::TGridCellCanvas& Canvas, int DataCol, ui::TColumn* Column,
                               ui::TGridDrawState State);
    void b_imprimirClick(ui::TComponent* Sender);
    void MenuItem6Click(ui::TComponent* Sender);
    void RB_RelatorioBeforePrint(platform::report::TReport& Sender, bool& PrintReport);
    // The settlements of the title from the design text, for the title and
    // today's server date.
    void AbreBaixas();

    // ---- pages "Ocorrências", "Anexos" (occurrences and attachments) ----
    // Occurrences: the read-only grid, its buttons and pop-up; the rows are
    // written by the occurrence dialog's save and by the delete, each
    // committed at once, the title saved before.
    ui::TDBGrid* DBGrid4 = nullptr;
    ui::TSpeedButton* b_add_ocorrencia = nullptr;  // "Adiciona"
    ui::TSpeedButton* b_del_ocorrencia = nullptr;  // "Exclui"
    ui::TPopupMenu* PopupMenuOcorrencia = nullptr;
    ui::TMenuItem* Adiciona2 = nullptr;  // Ins
    ui::TMenuItem* Exclui2 = nullptr;    // Ctrl+Del
    db::TUpdateSQL Upd_HistoricoOcorrencia;
    db::TDataSource DS_HistoricoOcorrencia;
    void b_add_ocorrenciaClick(ui::TComponent* Sender);
    void b_del_ocorrenciaClick(ui::TComponent* Sender);
    void Adiciona2Click(ui::TComponent* Sender);
    void Exclui2Click(ui::TComponent* Sender);
    // A click in the description column opens the remark in the viewer.
    void DBGrid4CellClick(ui::TColumn* Column);
    void Q_HistoricoOcorrenciaAfterInsert(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaAfterPost(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::TDataSet* DataSet);
    // Attachments: the grid with the file name as a link, its buttons and
    // pop-up; the invoice's attachments and the invoice's due dates.
    ui::TcxGrid* cxGridAnexos = nullptr;
    ui::TcxGridDBTableView* cxGridAnexosDBTV = nullptr;
    ui::TcxGridColumn* cxGridAnexosDBTVDESCRICAO = nullptr;
    ui::TcxGridColumn* cxGridAnexosDBTVNOME_ARQUIVO = nullptr;
    ui::TSpeedButton* B_AdicionaAnexos = nullptr;  // "&Adiciona"
    ui::TSpeedButton* B_ModificaAnexos = nullptr;  // "&Modifica"
    ui::TSpeedButton* B_ExcluiAnexos = nullptr;    // "E&xclui   "
    ui::TPopupMenu* PopupMenuAnexos = nullptr;
    ui::TMenuItem* AdicionaAnexos1 = nullptr;  // Ins
    ui::TMenuItem* ModificaAnexos1 = nullptr;  // Alt+Enter
    ui::TMenuItem* ExcluiAnexos1 = nullptr;    // Ctrl+Del
    ui::TPopupMenu* PopupMenuNotaEntrada = nullptr;
    ui::TMenuItem* Vencimentos1 = nullptr;  // Alt+V
    db::TUpdateSQL UPD_TituloPagarAnexos;
    void B_AdicionaAnexosClick(ui::TComponent* Sender);
    void B_ModificaAnexosClick(ui::TComponent* Sender);
    void B_ExcluiAnexosClick(ui::TComponent* Sender);
    void cxGridAnexosDBTVDblClick(ui::TComponent* Sender);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TComponent* Sender);
    void tabAnexosShow(ui::TComponent* Sender);
    void B_AnexosNotaEntradaClick(ui::TComponent* Sender);
    void btnVencimentosClick(ui::TComponent* Sender);
    void Q_TituloPagarAnexosAfterOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosAfterInsert(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosBeforePost(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosAfterPost(db::TDataSet* DataSet);

    // ---- page "Nota Entrada" / "Compensação" ----
    ui::TPanel* p_Total = nullptr;
    ui::TGroupBox* gbNotaEntrada = nullptr;  // "Nota Entrada"
    ui::TGroupBox* gbTipoBaixa = nullptr;    // "Tipo Baixa"
    ui::TDBGrid* DBGridNotaEntrada = nullptr;
    ui::TDBGrid* DBGridTipoBaixa = nullptr;
    ui::TSpeedButton* btnAnexosNota = nullptr;   // " &Anexos"
    ui::TSpeedButton* btnVencimentos = nullptr;  // "&Vencimentos"

    // ---- pages "Conversão", "Títulos de Adiantamento" ----
    ui::TDBGrid* dbg_Origem = nullptr;
    ui::TDBGrid* dbg_Destino = nullptr;
    ui::TDBGrid* DBGridTitulosAdiantamento = nullptr;

    // ---- queries ----
    db::TQuery Q_Baixa, Q_ConfigTorvo, Q_Resumo, Q_HistoricoCancelamentoPagFor, Q_HistoricoCancelamento,
        Q_HistoricoAprovacao, Q_Parametros;
    db::TQuery Q_Cotacao;
    db::TQuery Q_ValorAtualizado, Q_Aux;
    db::TQuery Q_NotaEntrada, Q_Total, Q_TipoBaixa, Q_Conversao, Q_ConversaoOrigem, Q_ConversaoDestino,
        Q_TitulosAdiantamento;
    db::TQuery Q_Custo_Titulo_Pagar, Q_Total_Custo;
    db::TQuery Q_Titulo_Modalidade, Q_Total_Modalidade;
    db::TQuery Q_HistoricoOcorrencia;
    db::TQuery Q_TituloPagarAnexos;
    db::TDataSource DS_NotaEntrada, DS_TipoBaixa, DS_ConversaoOrigem, DS_ConversaoDestino, DS_TitulosAdiantamento,
        DS_Custo_Titulo_Pagar, DS_Titulo_Modalidade, DS_TituloPagarAnexos;
    db::TDataSource DS_Baixa, DS_Resumo, DS_HistoricoCancelamentoPagFor, DS_HistoricoCancelamento,
        DS_HistoricoAprovacao;

    // ---- the frame ----
    // Binds every data control of the screen to the list's data source.
    void LigaAoTitulo(db::TDataSource& Fonte);
    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action) override;
    void FormDestroy(ui::TComponent* Sender);
    void AtivaDesativaControle();
    // The record editor's save, with an invoice unlink confirmed by the user
    // run in the same transaction, before the title is applied.
    void Grava() override;
    void B_NovoClick(ui::TComponent* Sender) override;
    void B_GravaClick(ui::TComponent* Sender) override;
    void b_parcelaClick(ui::TComponent* Sender);
    void SpeedButton1Click(ui::TComponent* Sender);
    void SpeedButton2Click(ui::TComponent* Sender);
    void SpeedButton3Click(ui::TComponent* Sender);
    void DBGrid3DblClick(ui::TComponent* Sender);
    void PageControl1Change(ui::TComponent* Sender);
    // Post, apply and settle the cache of Query, then edit state again; no
    // database transaction of its own.
    void Gravar(db::TQuery& Query);
    // Re-reads the stored title into the list's row without writing it.
    void RecarregaTitulo();

    // ---- origin and linked documents ----
    // Builds the origin choice's options for the academic setting (0 or 1).
    void MontaOrigens(int utilizaAcademico);
    virtual void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void AplicaLocalCobranca();
    void RG_OrigemEnter(ui::TComponent* Sender);
    void RG_OrigemClick(ui::TComponent* Sender);
    void RG_OrigemChange(ui::TComponent* Sender);
    void RG_OrigemExit(ui::TComponent* Sender);
    void B_ContratoClick(ui::TComponent* Sender);
    void DBEdit18Exit(ui::TComponent* Sender);
    void b_MatriculaClick(ui::TComponent* Sender);
    // An invoice unlink confirmed in this showing and not yet saved.
    bool DesvinculoNotaPendente() const { return desvinculoNota_; }

    // ---- header and value fields ----
    double ValorLiquidoCalculado();
    void Calcula_Valor_Liquido();
    void VerificaEmpresaPermitida(const platform::Value& CodigoEmpresa, ui::TWinControl* Controle);
    void AjustaDataEmissao();
    void b_EmpresaClick(ui::TComponent* Sender);
    void DBEdit20Exit(ui::TComponent* Sender);
    void B_LocalClick(ui::TComponent* Sender);
    void DBEdit13Exit(ui::TComponent* Sender);
    void B_EspecieClick(ui::TComponent* Sender);
    void DBEdit15Exit(ui::TComponent* Sender);
    void DBEdit1Exit(ui::TComponent* Sender);
    void b_FornecedorClick(ui::TComponent* Sender);
    void DBEdit2Exit(ui::TComponent* Sender);
    void b_BancoClick(ui::TComponent* Sender);
    void DBEdit10Exit(ui::TComponent* Sender);
    void DBDateEdit2Exit(ui::TComponent* Sender);
    void DBDateEdit3Exit(ui::TComponent* Sender);
    void DBEdit8Exit(ui::TComponent* Sender);
    void DBDateEdit4Exit(ui::TComponent* Sender);
    void dbMultaPercExit(ui::TComponent* Sender);
    void dbMoraPercExit(ui::TComponent* Sender);
    void DBEdit12Exit(ui::TComponent* Sender);
    void DBEdit9Exit(ui::TComponent* Sender);
    void DBEdit16Exit(ui::TComponent* Sender);
    void AdrockDBCalcEdit4Exit(ui::TComponent* Sender);
    void DBComboBox1Exit(ui::TComponent* Sender);
    void dbEdtTaxaBoletoExit(ui::TComponent* Sender);
    void btnFavorecidoClick(ui::TComponent* Sender);
    void edtFavorecidoExit(ui::TComponent* Sender);
    // The CNPJ or CPF caption and mask of the payee.
    void MascaraFavorecido();

    // ---- currency ----
    void b_indiceClick(ui::TComponent* Sender);
    void DBEdit4Exit(ui::TComponent* Sender);
    void DBEdit7Exit(ui::TComponent* Sender);
    void VerificaFechamentoCambio();
    std::string BuscaCifraMoeda(const platform::Value& CodigoMoeda);
    double CotacaoIndiceHoje(const platform::Value& Indice);

    // ---- payment history ----
    void MostraPaineisMoeda(bool Estrangeira);
    // The currency captions of the opening, and the page's own refresh when
    // it becomes active.
    void LegendasMoeda();
    void PaginaHistorico();
    // What was paid on the title through settlements tied to no modality
    // row, reversals netted.
    double TotalPagoSemModalidade();

    // ---- apportionment ----
    // The check that the lines add up to the
    // title, the lines rebuilt from the entry invoice, and the user's right
    // to add (0), change (1) or delete (2) lines.
    virtual void Verifica_Rateio();
    virtual void GeraCustoTituloPagar();
    bool VerificaPermissaoRateio(int Acao);
    // The lines of a title from an entry invoice entered since the cut-off
    // follow the invoice: a new line, a line whose expense item or cost
    // object changes, and a deletion are refused.
    bool RateioSegueNotaEntrada();
    void VerificaBloqueioNotaEntrada(bool NovaOuExclusao, bool DestinoMudou);

    // ---- cost apportionment: the tab "Distribuição Financeira" ----
    // Footer of the lines: the title's value, what the lines hold and what
    // is left; "A Distribuir" shows the title's value while there is no line.
    ui::TDBText* DBTextValorTitulo = nullptr;
    ui::TDBText* DBTextDistribuido = nullptr;
    ui::TDBText* DBTextADistribuir = nullptr;
    // The apportionment-table bar: table code (F3 looks it up), its
    // description and the inclusion of its lines.
    ui::TEdit* Edit2 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TLabel* Label44 = nullptr;
    ui::TSpeedButton* SpeedButton5 = nullptr;
    // The modality grid's own pop-up (the record editor's one belongs to the
    // lines).
    ui::TPopupMenu* PopupMenuModalidade = nullptr;
    db::TUpdateSQL Upd_Custo_Titulo_Pagar;
    db::TDataSource DS_Total_Custo;
    void b_adicionaClick(ui::TComponent* Sender);
    void b_modificaClick(ui::TComponent* Sender);
    void b_excluiClick(ui::TComponent* Sender);
    void DBGrid2DblClick(ui::TComponent* Sender);
    void Q_Custo_Titulo_PagarAfterOpen(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterPost(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(db::TDataSet* DataSet);
    void SpeedButton4Click(ui::TComponent* Sender);
    void SpeedButton5Click(ui::TComponent* Sender);
    void Edit2Exit(ui::TComponent* Sender);
    // The totals of the lines for the title.
    void ReabreTotalCusto();
    // After the cost-line dialog: the lines again when a rebuild from the
    // invoice had to wait for the dialog's save, then the totals.
    void DepoisDoDialogoCusto();

protected:
    // The title row (the list's query).
    db::TQuery& titulo() const { return *MainTable; }
    db::TField* campo(const char* nome) const;
    bool emEdicao() const;
    // The settlement's read-only showing: the opening's own rules bring
    // nothing of the title up to date, so it is shown, and left, as stored.
    bool somenteLeitura() const;

private:
    // The screens this one makes, reached through their globals.
    framework::GlobaisDaTela globais_;
    void montaTela();
    void montaCabecalho();
    void montaDocumento();
    void montaPaginas();
    void montaHistorico();
    void montaConsultasHistorico();
    void montaRelatorioHistorico();
    void montaConsultasModalidade();
    // Occurrences and attachments: their pages, queries and dialogs' links.
    void montaPaginaOcorrencias();
    void montaPaginaAnexos();
    void montaConsultasOcorrenciasAnexos();
    void ligaDialogosOcorrenciasAnexos();
    void montaConsultas();
    void montaConsultasDocumentos();
    void abreCotacao();
    void reabreNotaEntrada();
    void reabreModalidades();
    // Forgets an unlink of invoices the user confirmed but did not keep.
    void descartaDesvinculo();
    void ligaEventos();
    void regraEmpresa();
    void habilitaPorEstado();
    void regrasMetodoC();
    void travaFolha();
    void opcoesNaAbertura();
    void paginasConversaoEAdiantamento();
    void layoutNotaEntrada();
    bool minimoPrazoRecusa();
    void reabreChave(db::TQuery& q, const char* parametro);
    void desvinculaNotasPendentes();
    void corPorEstado(ui::TControl* c);
    // Cost apportionment: its controls, queries and events; the checks of a
    // line before it is posted.
    void montaRateio();
    void verificaLinhaCusto(db::TDataSet& Linha);
    void prazoMinimoLinha(db::TDataSet& Linha);
    void contaContabilLinha(db::TDataSet& Linha);
    // A rebuild from the invoice ran while the dialog's save held a posted
    // line: the lines are read again once that save is over.
    bool reabreLinhasDepois_ = false;

    int oldOrigem = -1;
    std::string sql_baixa;
    // The report's texts of the title row, bound to it at printing.
    std::vector<platform::report::TReportDBText*> camposDoTitulo_;
    // The unlink of invoices the user confirmed, run in the next save.
    bool desvinculoNota_ = false;
    // A save made by the user's own action in this showing.
    bool usuarioGravou_ = false;
    // The user typed into a field of the title in this showing.
    bool usuarioAlterou_ = false;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

}  // namespace payables
