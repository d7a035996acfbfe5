/*
 * Runs the editing screen of one payable title: it builds the controls in code, opens the queries
 * behind the pages, decides what the title's state lets the user change, and saves the title. The
 * constructor builds the controls before it wires the events, FormCreate then makes the dialogs
 * the pages call, and FormShow applies its numbered rules again for the title being shown. The
 * title is read through MainTable, which FormShow points at the list's own query when there is a
 * list, so a change here is made in the list's record. The flags usuarioAlterou_ and
 * usuarioGravou_, cleared at each showing, tell FormClose whether the closing checks apply.
 * Dialogs that need a stored title are opened after Grava has run.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <cmath>

#include "core/ScreenControl.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/ControlesTela.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// The columns of a read-only grid: field and title, in order.
void colunas(TDBGrid* grid, std::initializer_list<std::pair<const char*, const char*>> lista) {
    // The pairs become columns in the order given, and that order matters: FormShow retitles
    // column 2 of the apportionment grid, which is the third pair passed for it. The columns are
    // added to what the grid has, so this is meant to run once per grid.
    for (const auto& [campo, titulo] : lista) {
        TColumn* c = grid->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
    }
}

// A setting or column counts as on only when it is exactly 1; 0, 2 and null are off. The null test
// comes first, so a null is never converted to a number.
bool valor1(const Value& v) { return !v.isNull() && v.asDouble() == 1; }

// The columns the reload copies from the stored title.
// clang-format off
const char* const kColunasRecarga[] = {
    "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
    "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO",
    "DATA_DESCONTO", "DATA_BAIXA", "VALOR_PAGO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "JUSTIFICATIVA",
    "USUARIO_BAIXA", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE", "NUMERO_TITULO_BANCO",
    "CODIGO_TIPO_BAIXA", "NUMERO_RECNO_DATAFLEX", "CODIGO_USUARIO", "CODIGO_BANCO", "DESCONTO_DIARIO",
    "SEQUENCIAL_NOTA_ENTRADA", "JUROS_MULTA", "JUROS_MORA", "FINALIDADE_CHEQUE", "OBSERVACAO", "FINALIDADE_TITULO",
    "CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "PEDIDO_CHEQUE", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "NOSSO_NUMERO",
    "ANO_NOSSO_NUMERO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "CARTEIRA", "VALOR_DOCUMENTO", "FATOR_VENCIMENTO",
    "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "FINALIDADE_DOC", "DIGITO_CODIGO_BARRA", "TIPO_DOCUMENTO",
    "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "INSTRUCAO", "ID_CONTRATO", "VALOR_JUROS",
    "SITUACAO_APROVACAO", "DOCUMENTO", "USUARIO_CRIACAO", "CODIGO_EMPRESA_LOCAL", "TIPO_CONTA",
    "USUARIO_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO", "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "VALOR_CARTEIRA", "EXCLUIR_FLUXO_CAIXA", "DATA_REDIRECIONAMENTO",
    "TAXA_BOLETO", "TIPO_DESCONTO", "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "COMPRA_GADO_APROVADA",
    "ID_INTEGRACAO_CONTABIL", "ID_BOLETIM_OCORRENCIA_DEV", "ID_BOLETIM_OCORRENCIA_GNRE",
    "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM", "TITULO_ICMS_FRETE",
    "ID_ADIANTAMENTO_FORNECEDOR", "PAGAMENTO_ANTECIPADO_LIBERADO", "SEQUENCIAL_ROMANEIO", "OBSERVACAO_PAGFOR"};
// clang-format on

}  // namespace

// ---- construction ----

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe", "TF_DetailGrid2");
    SetCaption("Título Pagar Detalhe");
    // The order of these calls is needed: ligaEventos dereferences the controls made by montaTela,
    // and wraps the change events of the components that exist by then.
    montaTela();
    montaConsultas();
    ligaEventos();
    montaRateio();
    // The list of origins built with 0 is provisional. FormCreate builds it again with the setting
    // utiliza_academico.
    MontaOrigens(0);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    // The destructor itself runs FormDestroy, so the dialog pointers set through globais_ in
    // FormCreate are given back before the components owned by this screen go, the modality dialog
    // among them.
    FormDestroy(this);
    // The global is cleared only if it still points here. When another instance has taken it over,
    // destroying this one must leave that pointer alone.
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

// MainTable is dereferenced without a test, unlike in emEdicao, so this is for use once a title's
// query has been assigned.
db::TField* TF_Titulo_Pagar_Detalhe::campo(const char* nome) const { return MainTable->FieldByName(nome); }

// Gives false without a MainTable, so it can be asked at any time. A record already posted but
// waiting in the cache is not in edition by this test; FormClose therefore asks UpdatesPending as
// well.
bool TF_Titulo_Pagar_Detalhe::emEdicao() const {
    return MainTable && (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit);
}

// Follows the flag ConsultaDaBaixa of the title list. Without a list the screen is not read-only
// by this rule.
bool TF_Titulo_Pagar_Detalhe::somenteLeitura() const { return F_Titulo_Pagar && F_Titulo_Pagar->ConsultaDaBaixa; }

// The colour is taken from Enabled at the moment of the call and does not follow later changes, so
// it has to run after the rules that enable or lock the control, as step 34 of FormShow does.
// ReadOnly plays no part in it.
void TF_Titulo_Pagar_Detalhe::corPorEstado(TControl* c) { c->SetColor(c->Enabled() ? clWindow : clBtnFace); }

void TF_Titulo_Pagar_Detalhe::montaTela() {
    ToolButton1 = Create<TToolButton>(this, "ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(tbsSeparator);
    b_parcela = framework::AddToolButton(*this, *ToolBar1, "b_parcela", "G&erar Parcelas", "");
    // The panel and the page control come before the three calls below, which use them as parents.
    Panel1 = poe<TPanel>(this, this, "Panel1");
    PageControl1 = poe<TPageControl>(this, this, "PageControl1");
    montaCabecalho();
    montaPaginas();
    montaDocumento();
}

void TF_Titulo_Pagar_Detalhe::montaCabecalho() {
    TWinControl* p = Panel1;
    // The helper receives the member pointer by reference and fills it. It binds the field name
    // only; the data source comes from LigaAoTitulo, so until that is called these edits have no
    // record behind them.
    auto edita = [&](TDBEdit*& e, const char* nome, const char* campo) {
        e = poe<TDBEdit>(this, p, nome);
        e->SetDataField(campo);
        e->SetTabStop(true);
        e->SetColor(clWindow);
    };
    auto botao = [&](TSpeedButton*& b, const char* nome) { b = poe<TSpeedButton>(this, p, nome); };
    auto texto = [&](TDBText*& t, const char* nome, const char* campo) {
        t = poe<TDBText>(this, p, nome);
        t->SetDataField(campo);
    };
    // This text is kept in no member. LigaAoTitulo still reaches it, because it walks the screen's
    // components and not a list of members.
    poe<TDBText>(this, p, "DBTextChave")->SetDataField("SEQUENCIAL_TITULO_PAGAR");
    edita(DBEdit20, "DBEdit20", "CODIGO_EMPRESA");
    botao(b_Empresa, "b_Empresa");
    texto(DBText1, "DBText1", "RAZAO_SOCIAL_EMPRESA");
    edita(DBEdit15, "DBEdit15", "CODIGO_ESPECIE");
    botao(B_Especie, "B_Especie");
    texto(DBText2, "DBText2", "DESCRICAO_ESPECIE_TITULO");
    edita(DBEdit1, "DBEdit1", "NUMERO_TITULO");
    edita(DBEdit2, "DBEdit2", "CODIGO_FORNECEDOR");
    botao(b_Fornecedor, "b_Fornecedor");
    texto(DBText3, "DBText3", "RAZAO_SOCIAL_FORNECEDOR");
    texto(DBText4, "DBText4", "CGC_FORNECEDOR");
    edita(DBEdit13, "DBEdit13", "CODIGO_EMPRESA_LOCAL");
    botao(B_Local, "B_Local");
    texto(DBText6, "DBText6", "RAZAO_SOCIAL_LOCAL");
    Label40 = poe<TLabel>(this, p, "Label40", "Contrato");
    edita(DBEdit18, "DBEdit18", "ID_CONTRATO");
    botao(B_Contrato, "B_Contrato");
    // The element type is spelled out because the three members have different classes, and a bare
    // braced list would give the loop no common type to deduce. The same form is used wherever
    // controls of mixed classes are handled together.
    for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(false);
    lblDocumento = poe<TLabel>(this, p, "lblDocumento", "Documento");
    edita(dbdtDocumento, "dbdtDocumento", "DOCUMENTO");
    botao(b_Matricula, "b_Matricula");
    for (TControl* c : std::initializer_list<TControl*>{lblDocumento, dbdtDocumento, b_Matricula}) c->SetVisible(false);
    RG_Origem = poe<TDBRadioGroup>(this, p, "RG_Origem", "Origem");
    RG_Origem->SetDataField("ORIGEM");
    Label32 = poe<TLabel>(this, p, "Label32", "Emissão");
    // These two sit on the screen itself and not on the header panel, so disabling or hiding
    // Panel1 does not reach them. They show the same field, COTACAO_DIA, as DBText28 on the
    // document page.
    Label46 = poe<TLabel>(this, this, "Label46", "Cotação Dia");
    DBText32 = poe<TDBText>(this, this, "DBText32");
    DBText32->SetDataField("COTACAO_DIA");
}

void TF_Titulo_Pagar_Detalhe::montaPaginas() {
    auto pagina = [&](TTabSheet*& t, const char* nome, const char* caption) {
        t = poe<TTabSheet>(this, PageControl1, nome, caption);
    };
    // The pages are created whatever the title is. FormShow later hides some by content: TabSheet7
    // when the PagFor cancellation query has no rows, and tbsHistoricoAprovacao unless the
    // company's qtde_aprovacao_financeira is above 1. TabSheet6 depends on the title's state and
    // origin.
    pagina(TabSheet1, "TabSheet1", "Documento");
    pagina(TabSheet2, "TabSheet2", "Distribuição Financeira");
    pagina(tbFavorecido, "tbFavorecido", "Favorecido");
    pagina(TabSheet4, "TabSheet4", "Modalidade Pagamento");
    pagina(TabSheet3, "TabSheet3", "Histórico Pagamento");
    pagina(TabSheet5, "TabSheet5", "Ocorrências");
    pagina(tabAnexos, "tabAnexos", "Anexos");
    pagina(TabSheet6, "TabSheet6", "Nota Entrada");
    pagina(TabSheet7, "TabSheet7", "Histórico Cancelamento PagFor");
    pagina(tbs_Conversao, "tbs_Conversao", "Conversão");
    pagina(tabTitulosAdiantamento, "tabTitulosAdiantamento", "Títulos de Adiantamento");
    pagina(tbHistoricoCancelamentoBaixa, "tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
    pagina(tbsHistoricoAprovacao, "tbsHistoricoAprovacao", "Histórico Aprovação");

    // Apportionment.
    Panel12 = poe<TPanel>(this, TabSheet2, "Panel12");
    DBGrid2 = poe<TDBGrid>(this, TabSheet2, "DBGrid2");
    DBGrid2->SetDataSource(&DS_Custo_Titulo_Pagar);
    // Keep the third pair in third place: FormShow addresses it as column 2 and titles it "Conta
    // Contábil" or "Empenho" by the setting plano_contas_unificado.
    colunas(DBGrid2,
            {{"VALOR", "Valor"}, {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"}, {"DESCRICAO_EMPENHO", "Empenho"}});
    b_adiciona = poe<TSpeedButton>(this, TabSheet2, "b_adiciona", "A&diciona");
    b_modifica = poe<TSpeedButton>(this, TabSheet2, "b_modifica", "M&odifica");
    b_exclui = poe<TSpeedButton>(this, TabSheet2, "b_exclui", "E&xclui");

    // Payee.
    edtFavorecido = poe<TDBEdit>(this, tbFavorecido, "edtFavorecido");
    edtFavorecido->SetDataField("CODIGO_FAVORECIDO");
    edtFavorecido->SetTabStop(true);
    edtFavorecido->SetColor(clWindow);
    btnFavorecido = poe<TSpeedButton>(this, tbFavorecido, "btnFavorecido");
    lblCNPJ = poe<TLabel>(this, tbFavorecido, "lblCNPJ", "CNPJ");
    DBEditCGCFavorecido = poe<TDBEdit>(this, tbFavorecido, "DBEditCGCFavorecido");
    DBEditCGCFavorecido->SetDataField("CGC_FAVORECIDO");
    // Shown but not typed: the payee is changed through CODIGO_FAVORECIDO. PageControl1Change
    // calls MascaraFavorecido when this page comes to the front.
    DBEditCGCFavorecido->SetReadOnly(true);
    auto textoFav = [&](TDBText*& t, const char* nome, const char* campo) {
        t = poe<TDBText>(this, tbFavorecido, nome);
        t->SetDataField(campo);
    };
    textoFav(DBTextRazaoFavorecido, "DBTextRazaoFavorecido", "RAZAO_FAVORECIDO");
    textoFav(DBTextBancoFavorecido, "DBTextBancoFavorecido", "BANCO_FAV");
    textoFav(DBTextAgenciaFavorecido, "DBTextAgenciaFavorecido", "CODIGO_AGENCIA_FAV");
    textoFav(DBTextContaFavorecido, "DBTextContaFavorecido", "CONTA_CORRENTE_FAV");

    // Modality rows.
    DBGrid3 = poe<TDBGrid>(this, TabSheet4, "DBGrid3");
    DBGrid3->SetDataSource(&DS_Titulo_Modalidade);
    // These columns get a field name and no title text, unlike those added through colunas.
    for (const char* f : {"MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "VALOR"}) DBGrid3->AddColumn()->FieldName = f;
    SpeedButton1 = poe<TSpeedButton>(this, TabSheet4, "SpeedButton1", "Ad&iciona");
    SpeedButton2 = poe<TSpeedButton>(this, TabSheet4, "SpeedButton2", "&Modifica");
    SpeedButton3 = poe<TSpeedButton>(this, TabSheet4, "SpeedButton3", "Excl&ui");
    DBTextValorCarteira = poe<TDBText>(this, TabSheet4, "DBTextValorCarteira");
    DBTextValorCarteira->SetDataField("VALOR_CARTEIRA");

    montaHistorico();

    // Entry invoice or advance compensation.
    p_Total = poe<TPanel>(this, TabSheet6, "p_Total");
    gbNotaEntrada = poe<TGroupBox>(this, TabSheet6, "gbNotaEntrada", "Nota Entrada");
    gbTipoBaixa = poe<TGroupBox>(this, TabSheet6, "gbTipoBaixa", "Tipo Baixa");
    DBGridNotaEntrada = poe<TDBGrid>(this, gbNotaEntrada, "DBGridNotaEntrada");
    DBGridNotaEntrada->SetDataSource(&DS_NotaEntrada);
    // clang-format off
    colunas(DBGridNotaEntrada, {
        {"NOTA_ENTRADA", "Nota Entrada"},   {"ESPECIE", "Espécie"},         {"SERIE", "Série"},
        {"DATA_ENTRADA", "Data Entrada"},   {"DATA_EMISSAO", "Data Emissão"}, {"DESC_CATEGORIA", "Categoria"},
        {"VALOR_TOTAL", "Valor Total"},     {"VALOR_PAGO", "Valor Pago"},   {"ADIANTAMENTO", "Valor Adiantamento"},
        {"ORDEM_COMPRA", "Ordem Compra"}});
    // clang-format on
    btnAnexosNota = poe<TSpeedButton>(this, gbNotaEntrada, "btnAnexosNota", " &Anexos");
    btnVencimentos = poe<TSpeedButton>(this, gbNotaEntrada, "btnVencimentos", "&Vencimentos");
    DBGridTipoBaixa = poe<TDBGrid>(this, gbTipoBaixa, "DBGridTipoBaixa");
    DBGridTipoBaixa->SetDataSource(&DS_TipoBaixa);
    colunas(DBGridTipoBaixa, {{"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                              {"NUMERO_TITULO", "Número"},
                              {"RAZAO_SOCIAL", "Fornecedor"},
                              {"DATA_BAIXA", "Data Baixa"},
                              {"VALOR_PAGO", "Valor Pago"}});

    // Conversion and advance titles.
    dbg_Origem = poe<TDBGrid>(this, tbs_Conversao, "dbg_Origem");
    dbg_Origem->SetDataSource(&DS_ConversaoOrigem);
    dbg_Destino = poe<TDBGrid>(this, tbs_Conversao, "dbg_Destino");
    dbg_Destino->SetDataSource(&DS_ConversaoDestino);
    // Both grids take the same columns, so the queries behind the origin and the destination must
    // return the same field names. Renaming one in a single query would leave that grid's column
    // without its field.
    for (TDBGrid* g : {dbg_Origem, dbg_Destino})
        // clang-format off
        colunas(g, {{"LOCAL", "Local"}, {"EMPRESA", "Empresa"}, {"CHAVE", "Chave"}, {"ESP", "Esp"},
                    {"NUMERO_TITULO", "Número Título"}, {"EMISSAO", "Emissão"}, {"VENCIMENTO", "Vencimento"},
                    {"VALOR", "Valor"}});
    // clang-format on
    DBGridTitulosAdiantamento = poe<TDBGrid>(this, tabTitulosAdiantamento, "DBGridTitulosAdiantamento");
    DBGridTitulosAdiantamento->SetDataSource(&DS_TitulosAdiantamento);
    colunas(DBGridTitulosAdiantamento, {{"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                                        {"NUMERO_TITULO", "Número Título"},
                                        {"VALOR", "Valor Título"},
                                        {"DATA_BAIXA", "Data Baixa"},
                                        {"RAZAO_SOCIAL", "Fornecedor"},
                                        {"VALOR_PAGO", "Valor Pago"}});

    // Occurrences and attachments (the attachments also serve the
    // entry-invoice group above).
    montaPaginaOcorrencias();
    montaPaginaAnexos();
}

void TF_Titulo_Pagar_Detalhe::montaDocumento() {
    TWinControl* p = TabSheet1;
    // The last argument replaces the page as parent. It is used for DBEdit3, which has to sit
    // inside the exchange-closing panel.
    auto edita = [&](TDBEdit*& e, const char* nome, const char* campo, TWinControl* pai = nullptr) {
        e = poe<TDBEdit>(this, pai ? pai : p, nome);
        e->SetDataField(campo);
        e->SetTabStop(true);
        e->SetColor(clWindow);
    };
    auto data = [&](TDBDateEdit*& e, const char* nome, const char* campo) {
        e = poe<TDBDateEdit>(this, p, nome);
        e->SetDataField(campo);
        e->SetTabStop(true);
        e->SetColor(clWindow);
    };
    auto texto = [&](TDBText*& t, const char* nome, const char* campo) {
        t = poe<TDBText>(this, p, nome);
        t->SetDataField(campo);
    };
    Label6 = poe<TLabel>(this, p, "Label6", "Emissão");
    data(DBDateEdit1, "DBDateEdit1", "DATA_EMISSAO");
    // DBDateEdit2 holds the original due date and DBDateEdit3 holds DATA_VENCIMENTO. The rules do
    // not use the same one: minimoPrazoRecusa measures DATA_VENCIMENTO from the emission date,
    // while regrasMetodoC counts the days from today to the original date.
    data(DBDateEdit2, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
    data(DBDateEdit3, "DBDateEdit3", "DATA_VENCIMENTO");
    edita(DBEdit7, "DBEdit7", "VALOR");
    edita(DBEdit4, "DBEdit4", "CODIGO_INDICE");
    b_indice = poe<TSpeedButton>(this, p, "b_indice");
    texto(DBText5, "DBText5", "DESCRICAO_INDICE");
    edita(DBEdit11, "DBEdit11", "NUMERO_TITULO_BANCO");
    edita(DBEdit10, "DBEdit10", "CODIGO_BANCO");
    b_Banco = poe<TSpeedButton>(this, p, "b_Banco");
    texto(DBText7, "DBText7", "NOME_BANCO");
    edita(DBEdit8, "DBEdit8", "MULTA");
    edita(dbMultaPerc, "dbMultaPerc", "JUROS_MULTA");
    edita(DBEdit9, "DBEdit9", "MORA_DIARIA");
    edita(dbMoraPerc, "dbMoraPerc", "JUROS_MORA");
    edita(DBEdit12, "DBEdit12", "VALOR_JUROS");
    edita(DBEdit14, "DBEdit14", "DESPESAS");
    edita(AdrockDBCalcEdit4, "AdrockDBCalcEdit4", "DESCONTO");
    DBComboBox1 = poe<TDBComboBox>(this, p, "DBComboBox1");
    // The box is bound to the descriptive field DESC_TIPO_DESCONTO, whose text should be one of
    // the two items added below. The stored column copied by RecarregaTitulo is TIPO_DESCONTO.
    DBComboBox1->SetDataField("DESC_TIPO_DESCONTO");
    DBComboBox1->Items().Add("%");
    DBComboBox1->Items().Add("$");
    DBComboBox1->SetTabStop(true);
    DBComboBox1->SetColor(clWindow);
    data(DBDateEdit4, "DBDateEdit4", "DATA_DESCONTO");
    edita(DBEdit16, "DBEdit16", "DESCONTO_DIARIO");
    edita(dbEdtTaxaBoleto, "dbEdtTaxaBoleto", "TAXA_BOLETO");
    texto(DBText8, "DBText8", "VALOR_ATUALIZADO");
    texto(DBText9, "DBText9", "ABATIMENTO");
    texto(DBText10, "DBText10", "VALOR_LIQUIDO");
    pgcObservacao = poe<TPageControl>(this, p, "pgcObservacao");
    tbsObservacao = poe<TTabSheet>(this, pgcObservacao, "tbsObservacao", "Observação");
    tbsObservacaoPagEletronico =
        poe<TTabSheet>(this, pgcObservacao, "tbsObservacaoPagEletronico", "Observação Pagamento Eletrônico");
    edmObservacao = poe<TDBMemo>(this, tbsObservacao, "edmObservacao");
    edmObservacao->SetDataField("OBSERVACAO");
    edmObservacaoPagEletronico = poe<TDBMemo>(this, tbsObservacaoPagEletronico, "edmObservacaoPagEletronico");
    edmObservacaoPagEletronico->SetDataField("OBSERVACAO_PAGFOR");
    for (TDBMemo* m : {edmObservacao, edmObservacaoPagEletronico}) {
        m->SetTabStop(true);
        m->SetColor(clWindow);
    }
    Label45 = poe<TLabel>(this, p, "Label45", "Cotação Dia");
    texto(DBText28, "DBText28", "COTACAO_DIA");
    pnlFechamentoCambio = poe<TPanel>(this, p, "pnlFechamentoCambio", "Fechamento Câmbio");
    cxDBDateEdit1 = poe<TcxDBDateEdit>(this, pnlFechamentoCambio, "cxDBDateEdit1");
    cxDBDateEdit1->SetDataField("DATA_FECHAMENTO_CAMBIO");
    edita(DBEdit3, "DBEdit3", "VALOR_FECHAMENTO_CAMBIO", pnlFechamentoCambio);
}

void TF_Titulo_Pagar_Detalhe::LigaAoTitulo(db::TDataSource& fonte) {
    // Each component found to be a TDataBound is pointed at the given source, whatever source it
    // had before. A data-bound control meant to show another query must therefore be given its
    // source after this call.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* d = dynamic_cast<TDataBound*>(Components(i))) d->SetDataSource(&fonte);
}

void TF_Titulo_Pagar_Detalhe::ligaEventos() {
    // The handler is passed as a member pointer and called on this screen, so the stored closures
    // are valid only while the screen lives. The controls holding them belong to it.
    auto sai = [this](TWinControl* c, void (TF_Titulo_Pagar_Detalhe::*h)(TComponent*)) {
        c->OnExit = [this, h](TComponent* s) { (this->*h)(s); };
    };
    auto clica = [this](TControl* c, void (TF_Titulo_Pagar_Detalhe::*h)(TComponent*)) {
        c->OnClick = [this, h](TComponent* s) { (this->*h)(s); };
    };
    const auto f3 = &F3Pressiona;
    clica(b_parcela, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
    clica(SpeedButton1, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click);
    clica(SpeedButton2, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click);
    clica(SpeedButton3, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click);
    PopupMenuModalidade = Create<TPopupMenu>(this, "PopupMenuModalidade");
    // The menu entries call the same handlers as the buttons, so both ways do the same work. The
    // menu can be used while a button is disabled, which is why SpeedButton1Click and
    // SpeedButton3Click test the button's Enabled themselves.
    DBGrid3->SetPopupMenu(PopupMenuModalidade);
    framework::AddMenuEntry(*this, *PopupMenuModalidade, "AdicionaModalidade", "Ad&iciona")->OnClick =
        [this](TComponent* s) { SpeedButton1Click(s); };
    framework::AddMenuEntry(*this, *PopupMenuModalidade, "ModificaModalidade", "&Modifica")->OnClick =
        [this](TComponent* s) { SpeedButton2Click(s); };
    framework::AddMenuEntry(*this, *PopupMenuModalidade, "ExcluiModalidade", "Excl&ui")->OnClick =
        [this](TComponent* s) { SpeedButton3Click(s); };
    DBGrid3->OnDblClick = [this](TComponent* s) { DBGrid3DblClick(s); };
    PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };

    RG_Origem->OnEnter = [this](TComponent* s) { RG_OrigemEnter(s); };
    clica(RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemClick);
    RG_Origem->OnChange = [this](TComponent* s) { RG_OrigemChange(s); };
    sai(RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemExit);
    clica(B_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick);
    sai(DBEdit18, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit);
    clica(b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick);

    clica(b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick);
    sai(DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
    clica(B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick);
    sai(DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
    clica(B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick);
    sai(DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
    sai(DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit);
    clica(b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick);
    sai(DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
    clica(b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick);
    sai(DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
    sai(DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit);
    sai(DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit);
    sai(DBEdit8, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit);
    sai(DBDateEdit4, &TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit);
    sai(dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit);
    sai(dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit);
    sai(DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit);
    sai(DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit);
    sai(DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit);
    sai(AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit);
    sai(DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit);
    sai(dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit);
    clica(btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick);
    sai(edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
    clica(b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick);
    sai(DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
    sai(DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    // Leaving the exchange-closing amount runs the same handler as leaving the face value, so
    // DBEdit7Exit has to work whichever of the two edits was left.
    sai(DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);

    // Each pair is a code edit and the button of its own search, the same button that was given a
    // click handler above. A new code field needs both its click and its F3 line.
    f3(DBEdit20, b_Empresa, false);
    f3(DBEdit13, B_Local, false);
    f3(DBEdit15, B_Especie, false);
    f3(DBEdit2, b_Fornecedor, false);
    f3(DBEdit4, b_indice, false);
    f3(DBEdit10, b_Banco, false);
    f3(DBEdit18, B_Contrato, false);
    f3(dbdtDocumento, b_Matricula, true);
    f3(edtFavorecido, btnFavorecido, true);

    // A field the user typed into marks the title as changed in this showing.
    // Showing a record changes the texts too; only the user's own change
    // marks the link.
    auto marca = [this](TDataBound* ligado, TNotifyEvent& evento) {
        // The handler already on the event is copied and called after the mark is set, so wrapping
        // adds to what the control did before and does not replace it. An event without a handler
        // is allowed: the copy is tested before the call.
        TNotifyEvent antes = evento;
        evento = [this, ligado, antes](TComponent* s) {
            if (ligado->DataLink().Modified()) usuarioAlterou_ = true;
            if (antes) antes(s);
        };
    };
    // This loop must stay the last wiring step. An OnChange assigned after it would overwrite the
    // wrapper, and typing in that field would no longer set usuarioAlterou_. FormClose would then
    // not hold the title to its checks after answering Yes to the save question.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        auto* ligado = dynamic_cast<TDataBound*>(c);
        if (!ligado) continue;
        if (auto* e = dynamic_cast<TCustomEdit*>(c))
            marca(ligado, e->OnChange);
        else if (auto* b = dynamic_cast<TCustomComboBox*>(c))
            marca(ligado, b->OnChange);
    }
}

// ---- queries ----

void TF_Titulo_Pagar_Detalhe::montaConsultas() {
    // Each string in the list becomes one line of the statement, and lines are joined with a line
    // break, so a word or name must not be split between two list items. Literals with no comma
    // between them are one item: the compiler joins them with nothing in between, so the space
    // must be written.
    auto prepara = [](db::TQuery& q, const char* nome, std::initializer_list<const char*> linhas) {
        q.SetName(nome);
        q.SetDatabaseName(core::kDatabaseName);
        for (const char* l : linhas) q.SQL().Add(l);
    };
    montaConsultasHistorico();
    // Currency.
    prepara(Q_Cotacao, "Q_Cotacao",
            {"SELECT DECODE(:ORIGEM, 'T', :VALOR, TORVO_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,",
             "       TORVO_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE", "  FROM DUAL"});
    // In this query VALOR_CAMBIO is the :VALOR passed in when :ORIGEM is 'T', and otherwise the
    // index of the currency on the day :HOJE; COTACAO_HOJE is that index in both cases. With 'T'
    // and a value of 5.25, VALOR_CAMBIO is 5.25 whatever the day's index is. The display format is
    // set again at each opening.
    Q_Cotacao.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR_CAMBIO", "COTACAO_HOJE"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
    };
    // Header fields.
    prepara(Q_ValorAtualizado, "Q_ValorAtualizado",
            {"select /* PRG #4044 */ TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
             "TRUNC(SYSDATE) )  valor_atualizado",
             "  from torvo_fin.titulo_pagar t", " where t.sequencial_titulo_pagar = :sequencial_titulo_pagar"});
    // The entity type picks the mask: 'J' gives the CNPJ one and 'F' the CPF one. DECODE has no
    // default here, so any other type, or none, gives a null mask.
    prepara(Q_Aux, "Q_Aux",
            {"SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA",
             "  FROM TORVO.CONFIG_TORVO C"});
    montaConsultasDocumentos();
    montaConsultasModalidade();
    montaConsultasOcorrenciasAnexos();
    DS_Titulo_Modalidade.SetDataSet(&Q_Titulo_Modalidade);
    DS_TituloPagarAnexos.SetDataSet(&Q_TituloPagarAnexos);
}

// Reopens a page's query for the title now in MainTable. The parameter name is passed because the
// queries do not agree on it: Chave, sequencial and sequencial_titulo_pagar are all in use. The
// query is closed first so that it runs again with the new key. MainTable must be open, since the
// key is read from it.
void TF_Titulo_Pagar_Detalhe::reabreChave(db::TQuery& q, const char* parametro) {
    q.Close();
    q.ParamByName(parametro).SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    q.Open();
}

// ---- creation and destruction ----

void TF_Titulo_Pagar_Detalhe::FormCreate(TComponent* Sender) {
    framework::TF_DetailGrid2::FormCreate(Sender);
    nao_gravou = false;
    // The dialog pointers are set through globais_ and not assigned directly, so that FormDestroy
    // can undo them together with one call.
    globais_.Aponta(F_Titulo_Pagar_Detalhe_Custo,
                    Create<TF_Titulo_Pagar_Detalhe_Custo>(&Application(), "F_Titulo_Pagar_Detalhe_Custo"));
    // This dialog is owned by the screen and is destroyed with it, unlike the others created here,
    // which belong to the application.
    globais_.Aponta(F_Titulo_Pagar_Detalhe_Modalidade,
                    Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this, "F_Titulo_Pagar_Detalhe_Modalidade"));
    globais_.Aponta(F_GerarParcelasContasPagar,
                    Create<TF_GerarParcelasContasPagar>(&Application(), "F_GerarParcelasContasPagar"));
    globais_.Aponta(F_Titulo_Pagar_Detalhe_Ocorrencia,
                    Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(&Application(), "F_Titulo_Pagar_Detalhe_Ocorrencia"));
    globais_.Aponta(F_Titulo_Pagar_Detalhe_Anexos,
                    Create<TF_Titulo_Pagar_Detalhe_Anexos>(&Application(), "F_Titulo_Pagar_Detalhe_Anexos"));
    // Has to follow the creation of the occurrence and attachment dialogs, which it connects to
    // this screen.
    ligaDialogosOcorrenciasAnexos();
    MontaOrigens(static_cast<int>(core::LeConfiguracao("utiliza_academico").asInt()));
    // Item 2 is the advance origin. It is set after MontaOrigens, which rebuilds the options, and
    // FormShow sets it again after opcoesNaAbertura.
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::FormDestroy(TComponent*) { globais_.Restaura(); }

// ---- opening ----

void TF_Titulo_Pagar_Detalhe::regraEmpresa() {
    // With replication in use the company is locked; without it the company is enabled, even if
    // something locked it before. A narrower lock must therefore come after this call, as steps 28
    // and 33 of FormShow do.
    const bool replica = valor1(core::LeConfiguracao("utiliza_replicacao_dados"));
    DBEdit20->SetEnabled(!replica);
    b_Empresa->SetEnabled(!replica);
    DBEdit20->SetReadOnly(replica);
}

// The steps below depend on their order: a later one deliberately overrides an earlier one, so
// moving a step changes which controls end up enabled. Roughly, the state and approval rules come
// first, then the view or edit mode, then the locks for particular origins and invoices, and the
// colours after them. The flags cleared first belong to one showing, so nothing done to the
// previous title counts for this one.
void TF_Titulo_Pagar_Detalhe::FormShow(TComponent* Sender) {
    usuarioGravou_ = false;
    usuarioAlterou_ = false;
    desvinculoNota_ = false;
    // The edits the opening enables, locks and colours, by what they hold.
    auto* const empresa = DBEdit20;
    auto* const localCobranca = DBEdit13;
    auto* const especie = DBEdit15;
    auto* const numero = DBEdit1;
    auto* const fornecedor = DBEdit2;
    auto* const moeda = DBEdit4;
    auto* const valor = DBEdit7;
    auto* const vencimentoOriginal = DBDateEdit2;
    auto* const vencimento = DBDateEdit3;
    // 1. The observation page in front; the title's totals.
    pgcObservacao->SetActivePage(tbsObservacao);
    reabreChave(Q_Total, "Chave");
    // 2. The entry-invoice page, or the compensation page of an advance title.
    layoutNotaEntrada();
    // 3. The settlement query's design text, reopened from it for each title.
    sql_baixa = Q_Baixa.SQL().Text();
    // 4. Billing method C dates the title by its movement.
    if (core::LeConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_C") Label6->SetCaption("Movimento");
    // 5. The first field: the origin, else the billing location, else the
    // company, else the species; the record editor's opening focuses it.
    if (RG_Origem->Enabled())
        FirstTabField = RG_Origem;
    else if (localCobranca->Enabled())
        FirstTabField = localCobranca;
    else if (empresa->Enabled())
        FirstTabField = empresa;
    else
        FirstTabField = especie;
    // FirstTabField has to be set before this call. The Enabled tests above see what the previous
    // showing or the construction left, not this title's rules, which run further down. FormClose
    // enables the origin, location, company and species again, so a lock from the last title does
    // not move the first field.
    framework::TF_DetailGrid2::FormShow(Sender);
    // 6. Chart-of-accounts setting, the list's query as the edited one, the document page in front.
    plano_contas_unificado = static_cast<int>(core::LeConfiguracao("plano_contas_unificado").asInt());
    // The steps above read the MainTable that the opener had set. From here on it is the query of
    // the list itself, when there is a list.
    if (F_Titulo_Pagar) MainTable = &F_Titulo_Pagar->Q_TituloPagar;
    PageControl1->SetActivePage(TabSheet1);
    // 7. The components shown in the face value's format.
    const std::string formato = campo("VALOR")->DisplayFormat();
    for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        campo(f)->SetDisplayFormat(formato);
    // 8. Currency captions of the payment history; the day rate is shown for a
    // currency that is neither the national nor the first foreign one.
    LegendasMoeda();
    // A title without a currency shows no day rate: null and empty are tested before the
    // conversion to a number. For example, with the national currency 1 and the first foreign one
    // 2, a title in currency 3 shows the rate, and one in 1 or 2 does not.
    const Value indice = campo("CODIGO_INDICE")->Value();
    const bool cotacaoDia = !indice.isNull() && !campo("CODIGO_INDICE")->AsString().empty() &&
                            indice.asDouble() != core::LeConfiguracao("MOEDA_NACIONAL").asDouble() &&
                            indice.asDouble() != core::LeConfiguracao("MOEDA_ESTRANGEIRA1").asDouble();
    Label45->SetVisible(cotacaoDia);
    DBText28->SetVisible(cotacaoDia);
    // 9. The title's settlements; printing only when it has any.
    AbreBaixas();
    B_Imprime->SetEnabled(!Q_Baixa.IsEmpty());
    // 10. Every page's query reopened for the title.
    reabreChave(Q_ConfigTorvo, "sequencial_titulo_pagar");
    reabreChave(Q_Resumo, "sequencial");
    abreCotacao();
    for (db::TQuery* q : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_Total_Modalidade, &Q_HistoricoOcorrencia,
                          &Q_TituloPagarAnexos})
        reabreChave(*q, "sequencial_titulo_pagar");
    reabreChave(Q_HistoricoCancelamentoPagFor, "sequencial_titulo_pagar");
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    // The parameters belong to the title's company and not to the title, so this query is reopened
    // by hand and not through reabreChave.
    Q_Parametros.Close();
    Q_Parametros.ParamByName("codigo_empresa").SetValue(campo("CODIGO_EMPRESA")->Value());
    Q_Parametros.Open();
    reabreChave(Q_HistoricoAprovacao, "sequencial_titulo_pagar");
    // With one approval or none there is no history page; it appears from two on.
    tbsHistoricoAprovacao->SetTabVisible(Q_Parametros.FieldByName("qtde_aprovacao_financeira")->AsFloat() > 1);
    reabreNotaEntrada();
    reabreChave(Q_TipoBaixa, "CHAVE");
    // 11. A new or changed title without an origin is an entry-invoice one.
    if (emEdicao() && campo("ORIGEM")->AsString().empty()) campo("ORIGEM")->SetAsString("M");
    // 12. Warn when a cheque was already requested for the title.
    {
        // The request is read from the table and not from the open record, so the stored value
        // counts. A new title that is not yet stored gives no row and no warning.
        db::TQuery q;
        q.SetDatabaseName(core::kDatabaseName);
        q.SQL().Add("SELECT /*PRG #4044*/ pedido_cheque FROM TORVO_FIN.TITULO_PAGAR ");
        q.SQL().Add(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ");
        q.ParamByName("sequencial_titulo").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
        q.Open();
        if (!q.IsEmpty() && q.FieldByName("pedido_cheque")->AsFloat() == 1)
            MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation, mbOK);
    }
    // 13. Controls enabled by the title's state and approval.
    habilitaPorEstado();
    // 14. An integrated title may change its origin.
    if (!campo("DATA_INTEGRACAO")->IsNull() && campo("NUMERO_RECNO_DATAFLEX")->AsFloat() != 0)
        RG_Origem->SetEnabled(true);
    // 15. No instalments generated yet in this showing.
    gerou_parcela = 0;
    // 16. Editable or view, as the opener asked.
    AtivaDesativaControle();
    // 17. Billing method C's own enabling of location and supplier.
    if (core::LeConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_C") regrasMetodoC();
    // 18. A title with settlements keeps its currency.
    if (moeda->Enabled()) {
        // One settlement row is enough to lock the currency. The rule runs only when the currency
        // is still enabled, so it can lock it but never reopens one that an earlier step locked.
        const bool travada = !Q_Baixa.IsEmpty();
        moeda->SetEnabled(!travada);
        b_indice->SetEnabled(!travada);
        moeda->SetColor(travada ? clBtnFace : clWindow);
    }
    // 19. A new title chooses its company.
    if (MainTable->State() == db::dsInsert) {
        // Needed after AtivaDesativaControle, which runs regraEmpresa and so locks the company
        // where replication is in use, even for a new title. Step 33 still locks the company when
        // the origin is "M".
        empresa->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
    // 20. The billing location's rule.
    AplicaLocalCobranca();
    // 21. The apportionment bar and column title by the chart of accounts.
    Panel12->SetVisible(plano_contas_unificado == 1);
    if (DBGrid2->ColumnCount() > 2)
        DBGrid2->Columns(2)->Title.Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
    // 22, 25, 26. The origin options by the title's origin.
    opcoesNaAbertura();
    // 23. A payroll title is locked.
    if (campo("ORIGEM")->AsString() == "L") travaFolha();
    // 24. The closing exchange rate's fields.
    VerificaFechamentoCambio();
    // 25. The advance origin only where the opener allows it.
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
    // 26. An advance title keeps its origin, supplier and instalments.
    if (campo("ORIGEM")->AsString() == "A")
        for (TControl* c : std::initializer_list<TControl*>{RG_Origem, DBEdit2, b_Fornecedor, b_parcela})
            c->SetEnabled(false);
    // 27. The stand-alone origin's rule.
    desabilita_origem_avulso();
    // 28. A title changed from the list keeps what identifies it and its amounts.
    if (MainTable->State() == db::dsEdit && F_Titulo_Pagar && F_Titulo_Pagar->Visible())
        for (TControl* c : std::initializer_list<TControl*>{
                 empresa, b_Empresa, especie, B_Especie, numero, fornecedor, b_Fornecedor, vencimentoOriginal,
                 vencimento, moeda, b_indice, valor, DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4})
            c->SetEnabled(false);
    // 29. A title of a closed or taxed entry invoice is locked but for its remarks.
    if (v_nota_entrada_fechado || !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull()) {
        // Both containers are locked first and the exceptions opened afterwards; in the other
        // order the lock would take the exceptions with it.
        core::HabilitaControles(Panel1, false);
        core::HabilitaControles(PageControl1, false);
        b_modifica->SetEnabled(true);
        SpeedButton2->SetEnabled(true);
        for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_parcela, SpeedButton3, b_exclui})
            c->SetEnabled(false);
        if (v_nota_entrada_fechado) {
            AdrockDBCalcEdit4->SetEnabled(false);
            DBComboBox1->SetEnabled(false);
        } else {
            // Reached for a taxed invoice that is not closed. SpeedButton3, disabled by the loop
            // just above, is opened again here. When both conditions hold the closed case wins,
            // and these controls stay as the lock left them.
            for (TControl* c : std::initializer_list<TControl*>{edmObservacao, edmObservacaoPagEletronico, SpeedButton3,
                                                                TabSheet5, b_add_ocorrencia, b_del_ocorrencia})
                c->SetEnabled(true);
        }
    }
    // 30. The forecast origin's rule.
    habilita_origem_previsao();
    // 31. The conversion and advance-title pages.
    paginasConversaoEAdiantamento();
    // 32. A contract title cannot be made anew from here: "&Novo" goes.
    if (campo("ORIGEM")->AsString() == "T") {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        // The remaining buttons close the gap left by the hidden one. The positions follow from
        // buttons 76 wide and a separator of 8: 0, then 76, then 152 for the separator, then 152 +
        // 8 = 160.
        B_Grava->SetLeft(0);
        B_Sair->SetLeft(76);
        ToolButton1->SetLeft(152);
        b_parcela->SetLeft(160);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        // The shortcut is cleared as well, so the command is not left reachable by its key.
        Novo1->SetShortCut(0);
    }
    // 33. An entry-invoice title keeps the invoice's company and supplier.
    if (campo("ORIGEM")->AsString() == "M")
        for (TControl* c : std::initializer_list<TControl*>{empresa, b_Empresa, fornecedor, b_Fornecedor})
            c->SetEnabled(false);
    // 34. Enabled edits in the window colour, locked ones in the button face.
    for (TControl* c : std::initializer_list<TControl*>{empresa, especie, numero, DBDateEdit1, vencimentoOriginal,
                                                        vencimento, valor, fornecedor, moeda})
        corPorEstado(c);
    // 35. The emission date's rule.
    AjustaDataEmissao();
    // 36. The settlement cancellation history.
    Q_HistoricoCancelamento.Close();
    Q_HistoricoCancelamento.ParamByName("sequencial_titulo").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_HistoricoCancelamento.Open();
}

// Sorts the title into one of four cases. A new title has its identifying fields opened. Without
// payment approval in use nothing is changed. With approval in use, a title whose situation is
// neither "A" nor "V" is opened for change, and one in "A" or "V" is locked, unless its origin is
// "P". FormShow calls this before AtivaDesativaControle, whose view or edit mode can still
// override what is set here.
void TF_Titulo_Pagar_Detalhe::habilitaPorEstado() {
    const std::string origem = campo("ORIGEM")->AsString();
    const bool paginaNota = origem == "M" || origem == "T" || origem == "A";
    auto liga = [](std::initializer_list<TControl*> cs, bool on) {
        for (TControl* c : cs) c->SetEnabled(on);
    };
    if (MainTable->State() == db::dsInsert) {
        liga({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
              DBEdit7, DBEdit2, b_Fornecedor},
             true);
        Label32->SetVisible(paginaNota);
        TabSheet6->SetTabVisible(paginaNota);
        return;
    }
    if (!valor1(core::LeConfiguracao("APROVACAO_PAGAMENTO"))) return;
    const std::string situacao = campo("SITUACAO_APROVACAO")->AsString();
    // An empty situation falls in this case too, so such a title is treated as not yet approved.
    if (situacao != "A" && situacao != "V") {
        liga({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
              b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
             true);
        DBComboBox1->SetColor(clWindow);
        Label32->SetVisible(paginaNota);
        TabSheet6->SetTabVisible(paginaNota);
        regraEmpresa();
        return;
    }
    // The title number and the two remarks stay open on a title in "A" or "V"; the dates, amounts,
    // currency, supplier and discount are locked. Origin "P" goes to the other branch, where the
    // identifying fields, dates and value stay open and the invoice page is hidden.
    if (origem != "P") {
        liga({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie}, false);
        DBEdit1->SetEnabled(true);
        liga({DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor}, false);
        TabSheet6->SetTabVisible(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        liga({AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4}, false);
        DBComboBox1->SetColor(clMenu);
        regraEmpresa();
    } else {
        liga({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
        TabSheet6->SetTabVisible(false);
        regraEmpresa();
    }
    // The separate lines of the statement are joined with line breaks.
    db::TQuery q;
    // The right to change the apportionment is looked up for the database user of the session,
    // since USER in Oracle is the connected user. This point is reached only for titles in "A" or
    // "V", because the other cases have returned.
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM TORVO_RH.FUNCIONARIO");
    q.SQL().Add("WHERE USERNAME = USER");
    q.Open();
    // A user without an employee row keeps the buttons as they were, and altera_distribuicao is
    // not touched. When set, that flag makes AtivaDesativaControle leave the three buttons alone
    // in view mode.
    if (!q.IsEmpty()) {
        const bool pode = q.FieldByName("ALTERAR_DISTRIBUICAO")->AsFloat() != 0;
        liga({b_adiciona, b_modifica, b_exclui}, pode);
        altera_distribuicao = pode;
    }
}

// Two rules for billing method C. A stored title with a numero_recno_dataflex has its location and
// supplier opened, whether or not it is being edited. A title in edition then has the location
// decided by its due date and approval.
void TF_Titulo_Pagar_Detalhe::regrasMetodoC() {
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao FROM torvo_fin.titulo_pagar ");
    q.SQL().Add(" Where sequencial_titulo_pagar = :sequencial_titulo_pagar ");
    q.ParamByName("sequencial_titulo_pagar").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    q.Open();
    if (!q.IsEmpty() && !q.FieldByName("numero_recno_dataflex")->IsNull()) {
        for (TControl* c : std::initializer_list<TControl*>{DBEdit13, B_Local, DBEdit2, b_Fornecedor})
            c->SetEnabled(true);
        DBEdit2->SetColor(clWindow);
    }
    if (!emEdicao()) return;
    db::TQuery d;
    d.SetDatabaseName(core::kDatabaseName);
    // The due date is taken from the open record, so a date changed but not yet saved already
    // counts; the other columns are the stored ones. The parts of the day are cut off on both
    // sides, which makes dias a whole number.
    d.SQL().Add(
        " Select /*PRG #4044*/ sequencial_titulo_pagar, (trunc(:data_vencimento_original) - trunc(sysdate)) "
        "dias, numero_recno_dataflex, data_integracao, situacao_aprovacao ");
    d.SQL().Add(" from torvo_fin.titulo_pagar ");
    d.SQL().Add(" Where sequencial_titulo_pagar = :sequencial_titulo_pagar ");
    d.ParamByName("data_vencimento_original").SetValue(campo("DATA_VENCIMENTO_ORIGINAL")->Value());
    d.ParamByName("sequencial_titulo_pagar").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    d.Open();
    // A new title that is not stored yet gives no row, and its location stays as the earlier steps
    // left it.
    if (d.IsEmpty()) return;
    auto local = [this](bool on) {
        DBEdit13->SetEnabled(on);
        B_Local->SetEnabled(on);
    };
    // A title with a numero_recno_dataflex has the location open whatever the date. Otherwise, in
    // edit state, it needs more than one day: due tomorrow gives 1 and locks it, due in two days
    // gives 2 and opens it, and an overdue title gives a negative number and locks it.
    if (!d.FieldByName("numero_recno_dataflex")->IsNull())
        local(true);
    else if (MainTable->State() == db::dsEdit)
        local(d.FieldByName("dias")->AsFloat() > 1);
    // Comes after the date rule so that it prevails: a title whose situation is "N" has the
    // location open even when it is due today.
    if (MainTable->State() == db::dsEdit && d.FieldByName("situacao_aprovacao")->AsString() == "N") local(true);
}

// Called after AtivaDesativaControle, whose edit mode would otherwise enable part of these
// controls again.
void TF_Titulo_Pagar_Detalhe::travaFolha() {
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit1,     DBEdit2,      DBEdit13,    DBEdit15,        DBEdit18,      DBEdit20,          DBEdit4,
             DBEdit7,     dbMultaPerc,  dbMoraPerc,  DBEdit12,        DBEdit8,       DBEdit9,           DBEdit14,
             DBEdit11,    DBEdit16,     DBEdit10,    dbEdtTaxaBoleto, dbdtDocumento, B_Local,           b_Empresa,
             B_Especie,   b_Fornecedor, B_Contrato,  b_Matricula,     b_indice,      b_Banco,           DBDateEdit1,
             DBDateEdit2, DBDateEdit3,  DBDateEdit4, edmObservacao,   DBComboBox1,   AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(false);
    // The electronic-payment remark is left out of the lock above and made writable, while the
    // ordinary remark is disabled with the rest.
    edmObservacaoPagEletronico->SetReadOnly(false);
}

// Applies the mode the opener asked for in AtivaOuDesativa. The edit mode opens the controls and
// returns; what follows that return is the view mode, in which a user with the right to alter
// titles still gets part of the fields.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    auto liga = [](std::initializer_list<TControl*> cs, bool on) {
        for (TControl* c : cs) c->SetEnabled(on);
    };
    if (AtivaOuDesativa) {
        regraEmpresa();
        liga({DBEdit13, B_Local}, true);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        liga({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
        for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
        liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14,
              b_indice, b_Banco, b_add_ocorrencia, b_del_ocorrencia},
             true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        liga({DBEdit1, b_Matricula, dbEdtTaxaBoleto, cxGridAnexos}, true);
        return;
    }
    liga({DBEdit13, B_Local}, false);
    RG_Origem->SetReadOnly(true);
    // Stays enabled in view mode too: b_parcelaClick stores the title only in edit mode, so using
    // it here does not save what is shown.
    b_parcela->SetEnabled(true);
    // A user allowed to change the apportionment keeps these buttons in view mode.
    if (!altera_distribuicao) liga({b_adiciona, b_modifica, b_exclui}, false);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    B_Novo->SetEnabled(false);
    liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14,
          b_indice, b_Banco, dbEdtTaxaBoleto},
         false);
    // The right counts only when the list exists and its query is open with a row whose value is
    // not 0. If one of these fails the fields stay locked. The order of the tests keeps the field
    // from being read in a closed or empty query.
    const bool altera = F_Titulo_Pagar && F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.Active() &&
                        !F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.IsEmpty() &&
                        F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR")->AsFloat() != 0;
    regraEmpresa();
    if (altera) {
        liga({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4,
              DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula},
             true);
        // The emission date is not among the fields opened here, though it is among those locked
        // below, and the electronic-payment remark is read-only in both branches.
        DBComboBox1->SetColor(clWindow);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(true);
    } else {
        liga({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
              AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula},
             false);
        DBComboBox1->SetColor(clMenu);
        edmObservacao->SetReadOnly(true);
        edmObservacaoPagEletronico->SetReadOnly(true);
    }
}

// ---- closing ----

bool TF_Titulo_Pagar_Detalhe::minimoPrazoRecusa() {
    // Returns true when closing must be refused because the due date is too near the emission
    // date. The term required comes from the parameters of the billing location's company and can
    // be replaced by the smallest term among the title's apportionment rows. Both minimo and dias
    // stay 0 when the company has no parameters, and a minimum of 0 means there is no check.
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("select /*PRG #4044*/ dias_vencimento_futuro_pagar, ");
    q.SQL().Add("       dias_minimo_vencimento, ");
    q.SQL().Add("       (trunc(:data_vencimento) - trunc(:data_emissao)) dias ");
    q.SQL().Add(" from torvo_fin.parametros ");
    q.SQL().Add(" where codigo_empresa = :empresa ");
    q.ParamByName("data_vencimento").SetValue(campo("DATA_VENCIMENTO")->Value());
    q.ParamByName("data_emissao").SetValue(campo("DATA_EMISSAO")->Value());
    q.ParamByName("empresa").SetValue(campo("CODIGO_EMPRESA_LOCAL")->Value());
    q.Open();
    double minimo = 0, dias = 0;
    if (!q.IsEmpty()) {
        minimo = q.FieldByName("dias_minimo_vencimento")->AsFloat();
        dias = q.FieldByName("dias")->AsFloat();
    }
    if (MainTable->UpdatesPending() || core::RegistroAlterado(MainTable)) {
        db::TQuery e;
        e.SetDatabaseName(core::kDatabaseName);
        // The minimum over no rows is null, which nvl turns into -1, so the query gives a row even
        // when no apportionment has a term of its own.
        e.SQL().Add(
            "select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from "
            "torvo_fin.custo_titulo_pagar c, torvo_fin.parametros_empenho e, torvo_fin.parametros p, "
            "torvo_fin.titulo_pagar t ");
        for (const char* l : {" where t.sequencial_titulo_pagar = :sequencial ",
                              "   and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar ",
                              "   and p.codigo_empresa = t.codigo_empresa ", "   and p.id_parametro = e.id_parametro ",
                              "   and c.codigo_empenho = e.codigo_empenho "})
            e.SQL().Add(l);
        e.ParamByName("sequencial").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
        e.Open();
        const double porEmpenho = e.FieldByName("dias_minimo_vencimento")->AsFloat();
        // The value -1 keeps the company's term, while 0 replaces it and so switches the check
        // off. For example, with 10 days for the company, 5 for the apportionment and a title due
        // 7 days after emission, the term becomes 5 and the title passes.
        if (porEmpenho >= 0) minimo = porEmpenho;
    }
    // A term equal to the minimum is accepted: with a minimum of 10, a title of 10 days passes and
    // one of 9 goes on to the test below.
    if (!(minimo > 0 && dias < minimo)) return false;
    Q_Conversao.Close();
    Q_Conversao.ParamByName("sequencial_titulo_pagar").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Conversao.Open();
    // A title with conversion rows is not held to the term, and neither is one whose record still
    // counts as changed at this point.
    if (!Q_Conversao.IsEmpty() || core::RegistroAlterado(MainTable)) return false;
    MessageDlg("O prazo de vencimento deve ser maior que " + platform::FormatFloat("0", minimo) + " dias!",
               mtInformation, mbOK);
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    return true;
}

// Settles the unsaved changes first, because the checks after them need to know whether the change
// was kept. Setting the action to caNone and calling Abort keeps the screen open and skips the
// steps that follow. The last steps put captions and controls back for the next title, since the
// screen can be shown again.
void TF_Titulo_Pagar_Detalhe::FormClose(TComponent*, TCloseAction& Action) {
    // 1.
    bool mantida = false;
    if (MainTable && !NO_Update && MainTable->CachedUpdates() &&
        (MainTable->UpdatesPending() || core::RegistroAlterado(MainTable))) {
        switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel)) {
        case mrYes:
            Grava();
            mantida = true;
            break;
        case mrNo:
            Cancela();
            // A confirmed invoice unlink is written only together with the title, so discarding
            // the title's change discards the unlink too.
            descartaDesvinculo();
            nao_gravou = true;
            break;
        // Cancel, or closing the question itself, leaves the record in its present state and the
        // screen open.
        default: Action = caNone; Abort();
        }
    }
    // Both conditions are needed: a record that the opening itself had changed, saved with no
    // typing by the user, does not bring on the checks below.
    if (mantida && usuarioAlterou_) usuarioGravou_ = true;
    // 2. Only a change the user made and kept in this showing is held to
    // the apportionment and the minimum term: a title viewed, or whose
    // change was discarded, always closes.
    if (AtivaOuDesativa) {
        if (usuarioGravou_) Verifica_Rateio();
        // After b_parcelaClick the list's query is narrowed to a single title. Here the list's
        // filters are reset and its search is run with numero as the word, so that it shows a
        // normal result again.
        if (gerou_parcela == 1 && F_Titulo_Pagar) {
            TF_Titulo_Pagar& l = *F_Titulo_Pagar;
            l.Q_TituloPagar.Close();
            l.Q_TituloPagar.ParamByName("chave").SetAsInteger(0);
            l.Combo_Empresa->SetKeyValue(Value(0));
            l.CheckBox1->SetChecked(true);
            l.CheckBox2->SetChecked(false);
            l.CheckBox3->SetChecked(false);
            l.ComboBox1->SetItemIndex(0);
            l.ComboBox1Change(l.ComboBox1);
            l.ComboBox2->SetItemIndex(0);
            l.Word_Search->SetText(numero);
            l.B_Pesquisa->Click();
        }
        // The record is tested anew because the search above reopens the very query that MainTable
        // points at, and may leave it with no title to check.
        if (usuarioGravou_ && MainTable && MainTable->Active() && !MainTable->IsEmpty() && minimoPrazoRecusa()) {
            Action = caNone;
            Abort();
        }
    }
    // 3.
    lbMoedaNacional->SetCaption("Moeda Nacional");
    for (TLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2}) l->SetCaption("Liquidado");
    // 4.
    for (TControl* c :
         std::initializer_list<TControl*>{DBEdit1,     DBEdit2,           DBEdit13,      DBEdit15,
                                          DBEdit18,    DBEdit20,          DBEdit4,       DBEdit7,
                                          dbMultaPerc, dbMoraPerc,        DBEdit12,      DBEdit8,
                                          DBEdit9,     DBEdit14,          DBEdit11,      DBEdit16,
                                          DBEdit10,    dbEdtTaxaBoleto,   dbdtDocumento, B_Local,
                                          b_Empresa,   B_Especie,         b_Fornecedor,  B_Contrato,
                                          b_Matricula, b_indice,          b_Banco,       DBDateEdit2,
                                          DBDateEdit3, DBDateEdit4,       edmObservacao, edmObservacaoPagEletronico,
                                          DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(true);
    // 5.
    if (emEdicao()) {
        // Still reached for a record put in edit state but not changed, which the question at the
        // start does not cover. Leaving it in edition would carry that state into the list.
        MainTable->Cancel();
        descartaDesvinculo();
    }
}

// ---- commands ----

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TComponent* Sender) {
    // The apportionment of the present title is generated and then checked before the next title
    // is begun. If the check stops the command, the user stays on the present title.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!emEdicao()) MainTable->Edit();
    // Set here because the save is the user's own command: FormClose will hold the title to its
    // apportionment and minimum term.
    usuarioGravou_ = true;
    framework::TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    // FormShow's rules are not run from here, so the locks left by the previous title are undone
    // by hand.
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(clWindow);
    for (TControl* c : std::initializer_list<TControl*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                        edmObservacaoPagEletronico})
        c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TComponent* Sender) {
    // The number is trimmed first, so one made of blanks counts as empty. Abort ends the command
    // before anything is saved, and the values typed stay in the record.
    if (core::Trim(campo("NUMERO_TITULO")->AsString()).empty()) {
        MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, mbOK);
        Abort();
    }
    if (core::Trim(campo("CODIGO_ESPECIE")->AsString()).empty()) {
        MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError, mbOK);
        Abort();
    }
    // The inherited save is entered with the record in edition, even when it had only been viewed.
    if (!emEdicao()) MainTable->Edit();
    usuarioGravou_ = true;
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::Grava() {
    // Comes first so that whatever the exit handlers change in the record is still part of this
    // save.
    ExecutaOnExit();
    // An invoice unlink the user confirmed goes in the same transaction as
    // the title, just before it is applied.
    platform::db::TDatabase* base = MainTable->Database();
    // A transaction already open is joined and not nested.
    if (base && !base->InTransaction()) base->StartTransaction();
    try {
        desvinculaNotasPendentes();
    } catch (...) {
        // A failed unlink rolls back the transaction, including one that was open before this
        // call, and the error goes on to the caller. The title itself is then not written.
        if (base && base->InTransaction()) base->Rollback();
        throw;
    }
    gravaEmTransacao();
    // Cleared only after the save has succeeded. If gravaEmTransacao raises an error the flag
    // stays set, so the unlink is still pending at the next attempt.
    desvinculoNota_ = false;
}

// Stores the title when it is being edited, lets the dialog generate the instalments, and then
// reopens the list's query on one title, with the document page in front.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TComponent*) {
    // 1.
    if (DBEdit7->Text().empty()) {
        MessageDlg("Valor deve ser digitado !", mtError, mbOK);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        return;
    }
    // 2.
    GeraCustoTituloPagar();
    // 3.
    if (AtivaOuDesativa && campo("DATA_BAIXA")->IsNull() && emEdicao()) {
        // A title being viewed or already settled skips this save and goes straight to the dialog.
        usuarioGravou_ = true;
        Grava();
    }
    // 4.
    TF_GerarParcelasContasPagar& d = *F_GerarParcelasContasPagar;
    d.Edit1->SetText("1");
    d.Label7->SetCaption(platform::FormatFloat("##,###,##0.00", campo("VALOR")->AsFloat()));
    // An empty date edit is passed on as an empty date and is not converted.
    d.cxDateEdit1->SetDate(DBDateEdit2->Text().empty() ? DateTime() : DBDateEdit2->Date());
    for (TControl* c : std::initializer_list<TControl*>{d.Label5, d.Label8, d.Label6, d.DBText1}) c->SetVisible(false);
    d.AdrockRadioGroup1->SetItemIndex(2);
    // Zero marks that no title was generated. It must be reset before each showing, because the
    // dialog is kept between uses and would otherwise return the key of the last run.
    d.v_new_sequencial = 0;
    d.ShowModal();
    // 5.
    const Value chave = d.v_new_sequencial != 0 ? Value(static_cast<std::int64_t>(d.v_new_sequencial))
                                                : campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The key above is read before this close, since afterwards there is no record to read it
    // from. If the dialog left 5012 in v_new_sequencial, title 5012 is opened; if it left 0, the
    // same title is opened again.
    db::TQuery& q = *MainTable;
    q.Close();
    // The text is replaced before the parameters are set, because they belong to the text in use.
    // The parameters that follow are then wide open, with company 0 and open, settled and overdue
    // titles all admitted, so that the key alone decides which title comes.
    if (F_Titulo_Pagar && !F_Titulo_Pagar->GetSQLPrincipal().empty())
        q.SQL().SetText(F_Titulo_Pagar->GetSQLPrincipal());
    q.ParamByName("empresa").SetAsInteger(0);
    q.ParamByName("Usuario").SetAsString(core::UsuarioBancoDados());
    q.ParamByName("chave").SetValue(chave);
    for (const char* p : {"aberto", "liquidado", "vencido"}) q.ParamByName(p).SetAsString("S");
    q.Open();
    q.Edit();
    reabreChave(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    // Read by FormClose, which rebuilds the list that this method has just narrowed to a single
    // title.
    gerou_parcela = 1;
}

// ---- modality page ----

void TF_Titulo_Pagar_Detalhe::reabreModalidades() {
    reabreChave(Q_Titulo_Modalidade, "sequencial_titulo_pagar");
    reabreChave(Q_Total_Modalidade, "sequencial_titulo_pagar");
}

// A modality row refers to its title, so the title is stored before the dialog opens. Grava leaves
// edition, hence the Edit after it. Outside edition, or with the button disabled, no row is added
// and the page is merely refreshed.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TComponent*) {
    if (SpeedButton1->Enabled() && emEdicao()) {
        usuarioGravou_ = true;
        Grava();
        MainTable->Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    // Puts the record back in edition after the dialog, except for a title of a closed entry
    // invoice.
    if (!v_nota_entrada_fechado && !emEdicao()) MainTable->Edit();
    reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TComponent*) {
    // Only a new title has to be stored first; one that is already in the table has a row for the
    // modality to refer to.
    if (MainTable->State() == db::dsInsert) {
        usuarioGravou_ = true;
        Grava();
        MainTable->Edit();
    }
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TComponent*) {
    if (SpeedButton3->Enabled()) {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
        reabreChave(Q_Titulo_Modalidade, "sequencial_titulo_pagar");
    }
    reabreChave(Q_Total_Modalidade, "sequencial_titulo_pagar");
}

void TF_Titulo_Pagar_Detalhe::DBGrid3DblClick(TComponent* Sender) {
    // A double click does not pass through the button, so the button's state is tested here.
    if (SpeedButton2->Enabled()) SpeedButton2Click(Sender);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TComponent*) {
    TTabSheet* p = PageControl1->ActivePage();
    if (p == TabSheet4) reabreChave(Q_Titulo_Modalidade, "sequencial_titulo_pagar");
    // Opening the distribution page creates the apportionment of the title when it is needed, so
    // the page comes after GeraCustoTituloPagar and not the reverse.
    if (p == TabSheet2) GeraCustoTituloPagar();
    if (p == tabAnexos) tabAnexosShow(tabAnexos);
    // Applied at every change of page, whichever page was chosen, because it belongs to the title
    // and not to a page.
    desabilita_origem_avulso();
    if (p == TabSheet3) PaginaHistorico();
    if (p == tbFavorecido) MascaraFavorecido();
}

// ---- saves used by the pages ----

void TF_Titulo_Pagar_Detalhe::Gravar(db::TQuery& Query) {
    try {
        // Post is called only in insert or edit state, so a query whose changes already wait in
        // the cache can be saved as well. ApplyUpdates sends them, CommitUpdates then empties the
        // cache, and the record goes back into edition for the user to continue. No transaction is
        // opened here.
        if (Query.State() == db::dsInsert || Query.State() == db::dsEdit) Query.Post();
        Query.ApplyUpdates();
        Query.CommitUpdates();
        Query.Edit();
    } catch (...) {
        // On failure the cache has not been committed, so the changes are still pending. The
        // record is put back in edition for the user to correct, and the error is passed on.
        if (Query.State() != db::dsInsert && Query.State() != db::dsEdit) Query.Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::TQuery& t = titulo();
    db::TUpdateSQL* atualizacao = t.UpdateObject();
    platform::TStrings guardada;
    if (atualizacao) {
        // Copying the stored values into the open record marks it as changed, and applying that
        // change would run the title's update statement. For the time of the reload the statement
        // is replaced by an insert of a null row in torvo.clausula_in, so the change can be
        // applied without writing to the title.
        guardada.Assign(atualizacao->ModifySQL());
        atualizacao->ModifySQL().Clear();
        atualizacao->ModifySQL().Add("INSERT INTO torvo.clausula_in(numero)VALUES(NULL)");
    }
    // The destructor does the restoring, so it also happens on the early return for an empty
    // result and when an error is raised. Without it the title's own saves would go on running the
    // replacement statement. It holds a reference to guardada, which must therefore stay declared
    // before it.
    struct Restaura {
        TF_Titulo_Pagar_Detalhe& tela;
        db::TUpdateSQL* atualizacao;
        platform::TStrings& guardada;
        ~Restaura() {
            if (atualizacao) atualizacao->ModifySQL().Assign(guardada);
            // An exception leaving a destructor would end the program, so a failure to reopen the
            // apportionment is dropped here.
            try {
                tela.reabreChave(tela.Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
            } catch (...) {}
            for (TControl* c : std::initializer_list<TControl*>{
                     tela.RG_Origem, tela.DBEdit20, tela.b_Empresa, tela.DBEdit15, tela.B_Especie, tela.DBEdit1,
                     tela.DBDateEdit2, tela.DBDateEdit3, tela.DBEdit4, tela.b_indice, tela.DBEdit7, tela.DBEdit2,
                     tela.b_Fornecedor})
                c->SetEnabled(false);
            // The field is read only while the query is open; with a closed one the origin counts
            // as empty and the invoice page is hidden.
            const std::string origem = tela.MainTable->Active() ? tela.campo("ORIGEM")->AsString() : std::string();
            const bool nota = origem == "M" || origem == "T" || origem == "A";
            tela.Label32->SetVisible(nota);
            tela.TabSheet6->SetTabVisible(nota);
        }
    } restaura{*this, atualizacao, guardada};
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add(" SELECT /*PRG #4043*/");
    // Each column after the first brings its own comma and line break, and the last comma is added
    // below, before E.CODIGO_ESPECIE. The list can thus grow or shrink without a change here, as
    // long as it is not empty.
    std::string colunas;
    for (const char* c : kColunasRecarga) colunas += std::string(colunas.empty() ? "        T." : ",\n        T.") + c;
    q.SQL().Add(colunas + ",");
    q.SQL().Add("        E.CODIGO_ESPECIE,");
    q.SQL().Add(
        "        TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) "
        "VALOR_LIQUIDO,");
    // VALOR_LIQUIDO and VALOR_ATUALIZADO come from the same function call, so both fields of the
    // open record receive the value updated to today.
    q.SQL().Add(
        "        TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) "
        "VALOR_ATUALIZADO");
    q.SQL().Add("   FROM TORVO_FIN.ESPECIE_TITULO E, TORVO_FIN.TITULO_PAGAR T");
    q.SQL().Add("  WHERE T.sequencial_titulo_pagar = :sequencial_titulo_pagar");
    // This is an inner join: a title without a matching species gives no row, and the method then
    // returns with the open record as it was.
    q.SQL().Add("    AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO");
    q.ParamByName("sequencial_titulo_pagar").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    q.Open();
    if (q.IsEmpty()) return;
    if (t.State() != db::dsEdit && t.State() != db::dsInsert) t.Edit();
    for (int i = 0; i < q.FieldCount(); ++i) {
        db::TField* origem = q.Fields()[i];
        // Fields are matched by name, and a column the open record does not have is passed over.
        // The two queries therefore need not have the same columns.
        if (db::TField* destino = t.FindField(origem->FieldName())) destino->SetValue(origem->Value());
    }
    // Applied with the replacement statement in place and then committed, so the copied values
    // stop counting as a pending change of the title.
    t.ApplyUpdates();
    t.CommitUpdates();
}

}  // namespace payables
