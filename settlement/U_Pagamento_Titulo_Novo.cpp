// The settlement screen's frame: layout, lifecycle, criteria, searches,
// lookups, company changes and the currency services.
#include "settlement/U_Pagamento_Titulo_Novo.h"

#include <cmath>
#include <map>

#include "platform/base/ConversionMessages.h"
#include "core/LocalClock.h"
#include "core/ScreenControl.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "settlement/Cambio.h"
#include "settlement/RegrasLiquidacao.h"
#include "settlement/TituloSomenteLeitura.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

// The destructor clears this pointer, but only for the instance it points at. Test it before use.
TF_Pagamento_Titulo_Novo* F_Pagamento_Titulo_Novo = nullptr;

namespace {

// The one set of screens that DefineTelasDaBaixa writes and TelasDefinidas reads. As a local
// static it is built on first use, so a caller that runs during start-up still finds it
// constructed.
TelasDaBaixa& telas() {
    static TelasDaBaixa t;
    return t;
}

constexpr std::uint16_t VK_F3 = 114, VK_F9 = 120;

const char* const kTituloInexistente = "Título pagar inexistente nesta empresa !";

}  // namespace

void DefineTelasDaBaixa(TelasDaBaixa Telas) { telas() = std::move(Telas); }
const TelasDaBaixa& TelasDefinidas() { return telas(); }

// ---- small database helpers ----

std::unique_ptr<db::TQuery> interno::Abre(const std::string& sql, const Parametros& parametros) {
    // The caller gets the query open and owns it. The values are bound after the text is set,
    // because the parameters come from that text.
    auto q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

void interno::Executa(const std::string& sql, const Parametros& parametros) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// Puts a line break between the lines and none at the end: "A" and "B" become "A", a break, "B".
// The test looks at the text gathered so far, so empty lines at the start leave no blank line.
std::string interno::Texto(const std::vector<std::string>& linhas) {
    std::string out;
    for (const std::string& l : linhas) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// Null and text that is no number both give 0. Callers compare the result with 0 or 1, so an
// option that is missing reads as switched off, and a missing key as no choice.
double interno::Numero(const Value& v) {
    if (v.isNull()) return 0;
    try {
        return v.asDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

// Takes plain digits only, so a sign, a point or an empty text is refused and valor is left
// untouched; " 007 " gives 7. The limit of 15 digits keeps stoll from overflowing and lets the
// value go through a double without losing a digit.
bool interno::NumeroInteiro(const std::string& texto, std::int64_t& valor) {
    const std::string t = core::Trim(texto);
    if (t.empty() || t.size() > 15 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    valor = std::stoll(t);
    return true;
}

// Compares the names without regard to case, since the queries here mix spellings such as CHAVE
// and codigoRetencao. It looks at the parameters of the current SQL text, so the answer can change
// when the text does.
bool ExisteParametro(db::TQuery& Query, const std::string& Nome) {
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    db::TParams& p = Query.Params();
    for (int i = 0; i < p.Count(); ++i)
        if (upper(p[i].Name()) == upper(Nome)) return true;
    return false;
}

namespace {

// A parameter that no search has set yet is null, typed as the searches
// set it, so that it feeds its echo column whichever blocks are on.
void parametrosNulos(db::TQuery& q) {
    // The type is picked by the exact spelling of the name, case included, and a name not listed
    // below becomes a number. A new date or text parameter has to be added here, or it would go
    // out as a null number until a search sets it.
    db::TParams& p = q.Params();
    for (int i = 0; i < p.Count(); ++i) {
        if (p[i].Bound()) continue;
        const std::string& n = p[i].Name();
        p[i].SetDataType(n == "INICIAL" || n == "FINAL" || n == "DATA_BASE" ? platform::DataType::DateTime
                         : n == "codigoRetencao" || n == "CHAVE" || n == "VENCIMENTO" || n == "USUARIO"
                             ? platform::DataType::String
                             : platform::DataType::Float);
        p[i].SetValue(Value());
    }
}

}  // namespace

// ---- construction ----

TF_Pagamento_Titulo_Novo::TF_Pagamento_Titulo_Novo() : framework::TF_Single_Form("TF_Pagamento_Titulo_Novo") {
    RegisterClass("TF_Pagamento_Titulo_Novo", "TF_Single_Form");
    SetCaption("Pagamento Título");
    // The queries come first: the controls made in montaTela are tied to their data sources, and
    // FormCreate later keeps the list's SQL text set here.
    montaConsultas();
    montaTrabalho();
    montaTela();
    montaPagos();
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// An instance that is destroyed must not clear the pointer to another one that is still open,
// hence the comparison.
TF_Pagamento_Titulo_Novo::~TF_Pagamento_Titulo_Novo() {
    if (F_Pagamento_Titulo_Novo == this) F_Pagamento_Titulo_Novo = nullptr;
}

void TF_Pagamento_Titulo_Novo::montaConsultas() {
    for (db::TQuery* q :
         std::initializer_list<db::TQuery*>{&Q_Empresa, &Q_Local, &Q_ParametrosFinanceiro, &Q_Tipo_Baixa,
                                            &Q_Titulo_Aberto, &Q_Auxiliar, &Q_ContaContabil})
        q->SetDatabaseName("Data_Base");
    Q_Local.SetName("Q_Local");
    // The description starts with the code padded to two digits, so company 7 shows as (07) and
    // its name, and up to 99 sorting by the text sorts by code as well. This list has no entry for
    // all companies; Q_Empresa below adds one.
    Q_Local.SQL().SetText(
        "SELECT E.CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL DESCRICAO\n"
        "  FROM TORVO_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TORVO.EMPRESAS_PERMITIDAS)\n"
        " ORDER BY 2");
    Q_Empresa.SetName("Q_Empresa");
    // The added row has key 0, which the entry conditions take as no company filter: they let a
    // title of whatever company through when :EMPRESA is 0.
    Q_Empresa.SQL().SetText(
        "SELECT E.CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL DESCRICAO\n"
        "  FROM TORVO_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TORVO.EMPRESAS_PERMITIDAS)\n"
        "UNION\n"
        "SELECT 0, '(0) <Todas>' FROM DUAL\n"
        " ORDER BY 2");
    DS_Empresa.SetDataSet(&Q_Empresa);
    DS_Local.SetDataSet(&Q_Local);
    Q_ParametrosFinanceiro.SetName("Q_ParametrosFinanceiro");
    // NVL turns an unset option into 0, so a test such as the one in usaLiberacaoPagamento meets
    // no null. A company without a row here yields an empty query, which has to be tested for
    // apart.
    Q_ParametrosFinanceiro.SQL().SetText(
        "SELECT NVL(P.UTILIZA_LIBERACAO_PAGAMENTO, 0) UTILIZA_LIBERACAO_PAGAMENTO,\n"
        "       NVL(P.PERMITE_PAGAMENTO_ANTECIPADO, 0) PERMITE_PAGAMENTO_ANTECIPADO,\n"
        "       NVL(P.BLOQUEA_PAGAMENTO_VALOR_MAIOR, 0) BLOQUEA_PAGAMENTO_VALOR_MAIOR,\n"
        "       NVL(P.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA\n"
        "  FROM TORVO_FIN.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Tipo_Baixa.SetName("Q_Tipo_Baixa");
    Q_Tipo_Baixa.SQL().SetText(
        "SELECT TB.* FROM TORVO_FIN.TIPO_BAIXA TB\n"
        " WHERE TB.CODIGO_TIPO_BAIXA = :tipo_baixa AND TB.TIPO IN ('B', 'N', 'A', 'T', 'CD') AND TB.PAGAR = 1\n"
        "   AND TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1");

    Q_Titulo_Aberto.SetName("Q_Titulo_Aberto");
    Q_Titulo_Aberto.SQL().SetText(interno::Texto(SqlTituloAberto()));
    // The update object stays as the screen was designed; the screen never
    // applies it, the marks live only in the rows.
    UpdateTituloAberto.ModifySQL().SetText(
        "UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = :DATA_BAIXA, VALOR_PAGO = :VALOR_PAGO,\n"
        "       CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    // With cached updates the Edit and Post of MarcaTitulos stay in memory. Without them a mark
    // would become a write to the database.
    Q_Titulo_Aberto.SetCachedUpdates(true);
    Q_Titulo_Aberto.SetUpdateObject(&UpdateTituloAberto);
    DS_Titulo_Aberto.SetDataSet(&Q_Titulo_Aberto);
    Q_Auxiliar.SetName("Q_Auxiliar");
    Q_Auxiliar.SQL().SetText(interno::Texto(SqlAuxiliar()));
    Q_Auxiliar.SetGuardaLeitura(true);
    // Has to follow the SQL texts, since the parameters exist once a text is set. b_executaClick
    // does the same when it gives the auxiliary query a new text.
    parametrosNulos(Q_Titulo_Aberto);
    parametrosNulos(Q_Auxiliar);
    // Both queries share one handler, so the same blocks are on in both and the currency rows are
    // written for the titles the list is about to show.
    Q_Titulo_Aberto.BeforeOpen = [this](db::TDataSet* d) { Q_TituloBeforeOpen(d); };
    Q_Auxiliar.BeforeOpen = [this](db::TDataSet* d) { Q_TituloBeforeOpen(d); };
    Q_Titulo_Aberto.AfterOpen = [this](db::TDataSet* d) { Q_Titulo_AbertoAfterOpen(d); };
}

// Builds the controls in code and wires them last: the F3 helper copies button pointers into its
// handlers, so the buttons must already be made by then. A control is owned by the form but placed
// on the panel or page given as its parent.
void TF_Pagamento_Titulo_Novo::montaTela() {
    auto no = [](TWinControl* parent, auto* control) {
        control->SetParent(parent);
        return control;
    };
    auto edit = [&](TWinControl* parent, const char* nome) { return no(parent, Create<TEdit>(this, nome)); };
    auto botao = [&](TWinControl* parent, const char* nome, const char* texto = "", const char* dica = "") {
        auto* b = no(parent, Create<TSpeedButton>(this, nome));
        b->SetCaption(texto);
        b->SetHint(dica);
        return b;
    };
    auto rotulo = [&](TWinControl* parent, const char* nome, const std::string& texto = "") {
        auto* l = no(parent, Create<TLabel>(this, nome));
        l->SetCaption(texto);
        return l;
    };
    auto numero = [&](TWinControl* parent, const char* nome) {
        auto* e = no(parent, Create<framework::TNumEdit>(this, nome));
        e->SetDecimals(0);
        return e;
    };
    auto data = [&](TWinControl* parent, const char* nome) { return no(parent, Create<TDBDateEdit>(this, nome)); };

    Panel1 = no(this, Create<TPanel>(this, "Panel1"));
    b_pesquisa = botao(Panel1, "b_pesquisa", "", "Executa a pesquisa");
    rotulo(Panel1, "Label_Empresa", "Empresa");
    DBLookupComboBox2 = no(Panel1, Create<TDBLookupComboBox>(this, "DBLookupComboBox2"));
    DBLookupComboBox2->SetListSource(&DS_Empresa);
    DBLookupComboBox2->SetKeyField("CODIGO_EMPRESA");
    DBLookupComboBox2->SetListField("DESCRICAO");
    Label_Local = rotulo(Panel1, "Label_Local", "Local");
    DBLookupComboBox1 = no(Panel1, Create<TDBLookupComboBox>(this, "DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(&DS_Local);
    DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->SetListField("DESCRICAO");
    rotulo(Panel1, "Label_Criterio", "&Critério");
    ComboBox1 = no(Panel1, Create<TComboBox>(this, "ComboBox1"));
    ComboBox1->SetStyle(csDropDownList);
    Edit1 = edit(Panel1, "Edit1");
    Edit4 = edit(Panel1, "Edit4");
    Edit3 = edit(Panel1, "Edit3");
    b_fornecedor = botao(Panel1, "b_fornecedor");
    Label2 = rotulo(Panel1, "Label2");
    edtRemessaPagto = numero(Panel1, "edtRemessaPagto");
    B_RemessaPagto = botao(Panel1, "B_RemessaPagto");
    DateEdit1 = data(Panel1, "DateEdit1");
    DateEdit2 = data(Panel1, "DateEdit2");
    b_executa = botao(Panel1, "b_executa", "", "Executa a pesquisa");
    rotulo(Panel1, "Label_DataBase", "&Data Base");
    DateEdit3 = data(Panel1, "DateEdit3");
    rotulo(Panel1, "Label_Moeda", "Moeda");
    edtIndice = numero(Panel1, "edtIndice");
    btnInidce = botao(Panel1, "btnInidce");
    lblIndice = rotulo(Panel1, "lblIndice");
    rotulo(Panel1, "Label_GrupoEmpenho", "Grupo Empenho");
    EdtGrupoEmpenho = numero(Panel1, "EdtGrupoEmpenho");
    SpdB_GrupoEmpenho = botao(Panel1, "SpdB_GrupoEmpenho");
    lblGrupoEmpenho = rotulo(Panel1, "lblGrupoEmpenho", "<Todos>");
    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    InsereTitulos1 = framework::AddMenuEntry(*this, *PopupMenu1, "InsereTitulos1", "Insere Títulos", "Ins");
    for (TCustomEdit* e : {static_cast<TCustomEdit*>(Edit1), static_cast<TCustomEdit*>(Edit3),
                           static_cast<TCustomEdit*>(edtRemessaPagto)}) {
        e->SetPopupMenu(PopupMenu1);
        e->SetHint("Tecle insert para inserir um título");
    }

    PageControl1 = no(this, Create<TPageControl>(this, "PageControl1"));
    TabSheet1 = Create<TTabSheet>(this, "TabSheet1");
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("Títulos Vencidos");
    TabSheet2 = Create<TTabSheet>(this, "TabSheet2");
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("Títulos Pagos");
    TabSheet3 = Create<TTabSheet>(this, "TabSheet3");
    TabSheet3->SetPageControl(PageControl1);
    TabSheet3->SetCaption("Baixas Estornadas");
    rotulo(TabSheet1, "Label_Tipo", "Tipo Baixa");
    Edit2 = edit(TabSheet1, "Edit2");
    b_banco = botao(TabSheet1, "b_banco");
    Label_TipoBaixa = rotulo(TabSheet1, "Label_TipoBaixa", "< Nenhum >");
    SpeedButton3 = botao(TabSheet1, "SpeedButton3", "&Baixar");
    b_detalhes = botao(TabSheet1, "b_detalhes", "&Detalhes");
    // The two hidden buttons of the page do nothing.
    botao(TabSheet1, "b_seleciona", "S&eleciona Todos ")->SetVisible(false);
    botao(TabSheet1, "b_imprime_cheques", "&Imprimir Cheques")->SetVisible(false);
    cxGridTitulosAbertosDBTV = no(TabSheet1, Create<TDBGrid>(this, "cxGridTitulosAbertosDBTV"));
    cxGridTitulosAbertosDBTV->SetDataSource(&DS_Titulo_Aberto);
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    // The order counts: the mark column must stay first, because Columns(0) is taken below as
    // cxGridTitulosAbertosDBTVSELECIONADO, which tipoBaixaDigitado hides for a write-off.
    const Coluna colunas[] = {{"SELECIONADO", ""},
                              {"DESCRICAO_ORIGEM", "Origem"},
                              {"CODIGO_EMPRESA", "Empresa"},
                              {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                              {"CODIGO_ESPECIE", "Espécie"},
                              {"NUMERO_TITULO", "Título"},
                              {"DESCRICAO", "Favorecido"},
                              {"DATA_VENCIMENTO", "Vencimento"},
                              {"CIFRA", "Moeda"},
                              {"VALOR", "Valor"},
                              {"VALOR_ABERTO", "Valor Aberto"},
                              {"COTACAO_DIA", "Cotação (Data Base)"},
                              {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
                              {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
                              {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"}};
    for (const Coluna& c : colunas) {
        TColumn* col = cxGridTitulosAbertosDBTV->AddColumn();
        col->FieldName = c.campo;
        col->Title.Caption = c.titulo;
        // The mark is the one cell the user may change in the grid; the rest stays as the query
        // gave it.
        col->ReadOnly = std::string(c.campo) != "SELECIONADO";
    }
    cxGridTitulosAbertosDBTVSELECIONADO = cxGridTitulosAbertosDBTV->Columns(0);
    Panel_Totais = no(TabSheet1, Create<TPanel>(this, "Panel_Totais"));
    Label_TotalNacional = rotulo(Panel_Totais, "Label_TotalNacional", "Valor Total");
    DBText_TotalNacional = no(Panel_Totais, Create<TDBText>(this, "DBText_TotalNacional"));
    DBText_TotalNacional->SetDataSource(&DS_Titulo_Aberto);
    DBText_TotalNacional->SetDataField("VALOR_TOTAL_ABERTO_NAC");
    Label_TotalEstrangeiro = rotulo(Panel_Totais, "Label_TotalEstrangeiro", "Valor Total");
    DBText_TotalEstrangeiro = no(Panel_Totais, Create<TDBText>(this, "DBText_TotalEstrangeiro"));
    DBText_TotalEstrangeiro->SetDataSource(&DS_Titulo_Aberto);
    DBText_TotalEstrangeiro->SetDataField("VALOR_TOTAL_ABERTO_EST1");
    SpB_MarcarTodos = botao(TabSheet1, "SpB_MarcarTodos", "", "Selecionar Todos");
    SpB_DesmarcarTodos = botao(TabSheet1, "SpB_DesmarcarTodos", "", "Desmarcar Todos");
    SpB_InverteSelecao = botao(TabSheet1, "SpB_InverteSelecao", "", "Inverter Seleção");

    // ---- events ----
    ComboBox1->OnChange = [this](TComponent* s) { ComboBox1Change(s); };
    Edit1->OnExit = [this](TComponent* s) { Edit1Exit(s); };
    Edit4->OnExit = [this](TComponent* s) { Edit4Exit(s); };
    Edit3->OnExit = [this](TComponent* s) { Edit3Exit(s); };
    b_fornecedor->OnClick = [this](TComponent* s) { b_fornecedorClick(s); };
    b_executa->OnClick = [this](TComponent* s) { b_executaClick(s); };
    b_pesquisa->OnClick = [this](TComponent* s) { b_executaClick(s); };
    edtRemessaPagto->OnExit = [this](TComponent* s) { edtRemessaPagtoExit(s); };
    B_RemessaPagto->OnClick = [this](TComponent* s) { B_RemessaPagtoClick(s); };
    edtIndice->OnExit = [this](TComponent* s) { edtIndiceExit(s); };
    btnInidce->OnClick = [this](TComponent* s) { btnInidceClick(s); };
    EdtGrupoEmpenho->OnExit = [this](TComponent* s) { EdtGrupoEmpenhoExit(s); };
    SpdB_GrupoEmpenho->OnClick = [this](TComponent* s) { SpdB_GrupoEmpenhoClick(s); };
    DBLookupComboBox1->OnClick = [this](TComponent* s) { DBLookupComboBox1CloseUp(s); };
    DBLookupComboBox1->OnExit = [this](TComponent* s) { DBLookupComboBox1CloseUp(s); };
    DBLookupComboBox2->OnClick = [this](TComponent* s) { DBLookupComboBox2CloseUp(s); };
    DBLookupComboBox2->OnExit = [this](TComponent* s) { DBLookupComboBox2CloseUp(s); };
    Edit2->OnExit = [this](TComponent* s) { Edit2Exit(s); };
    b_banco->OnClick = [this](TComponent* s) { b_bancoClick(s); };
    SpeedButton3->OnClick = [this](TComponent* s) { SpeedButton3Click(s); };
    SpB_MarcarTodos->OnClick = [this](TComponent*) { MarcaTitulos(0); };
    SpB_DesmarcarTodos->OnClick = [this](TComponent*) { MarcaTitulos(1); };
    SpB_InverteSelecao->OnClick = [this](TComponent*) { MarcaTitulos(2); };
    b_detalhes->OnClick = [this](TComponent* s) { b_detalhesClick(s); };
    cxGridTitulosAbertosDBTV->OnDblClick = [this](TComponent* s) {
        if (b_detalhes->Enabled()) b_detalhesClick(s);
    };
    InsereTitulos1->OnClick = [this](TComponent* s) { InsereTitulos1Click(s); };
    PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
    // F3 opens a field's lookup while its button is enabled.
    auto f3 = [](TWinControl* campo, TSpeedButton* botaoPesquisa) {
        // The handler keeps the button's pointer, so the button has to exist before the pairing
        // below and live as long as the field. Click goes through the button's own OnClick, the
        // same way as the mouse.
        campo->OnKeyDown = [botaoPesquisa](TComponent*, std::uint16_t& key, TShiftState) {
            if (key == VK_F3 && botaoPesquisa->Enabled()) botaoPesquisa->Click();
        };
    };
    f3(Edit3, b_fornecedor);
    f3(edtRemessaPagto, B_RemessaPagto);
    f3(edtIndice, btnInidce);
    f3(EdtGrupoEmpenho, SpdB_GrupoEmpenho);
    f3(Edit2, b_banco);
}

// ---- lifecycle ----

void TF_Pagamento_Titulo_Novo::FormCreate(TComponent* Sender) {
    framework::TF_Single_Form::FormCreate(Sender);
    PageControl1->SetActivePage(TabSheet1);
    const Value sessao = core::EmpresaAtual();
    // Anything but 1, a missing row or a null included, becomes 0. The value also goes to the SQL
    // as a parameter and is compared there with 1.
    V_UtilizaEmpresaLocalConformeContaCorrente =
        interno::Numero(
            core::BuscaValor("TORVO_FIN.PARAMETROS", "UTILIZA_EMPRESA_LOCAL_CC", "CODIGO_EMPRESA", sessao)) == 1
            ? 1
            : 0;
    Q_Local.Open();
    DBLookupComboBox1->SetKeyValue(sessao);
    Q_Empresa.Open();
    // With the local company taken from the account, the screen starts on the session's company.
    // Otherwise it starts on 0, the row for all companies, and the local company is what narrows
    // the search.
    DBLookupComboBox2->SetKeyValue(V_UtilizaEmpresaLocalConformeContaCorrente == 1 ? sessao : Value(0));
    empresa = local();
    Q_MovimentoBancario.ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsInteger(0);
    Q_MovimentoBancario.Open();
    // The list's text is kept before a search opens the query, since opening it switches SQL
    // blocks on and off. b_executaClick puts this text back for each period search.
    sql_anterior_titulo = Q_Titulo_Aberto.SQL().Text();
    sql_anterior = Q_Pagamento_Titulo.SQL().Text();
    v_sql_anterior_titulo = sql_anterior;
    DateEdit3->SetDate(DateTime(std::floor(core::AgoraLocal().days())));
    // The local combo is hidden here, not emptied: local() still reads it, and
    // DBLookupComboBox2CloseUp keeps it in step with the company chosen.
    const bool localPelaConta = V_UtilizaEmpresaLocalConformeContaCorrente == 1;
    Label_Local->SetVisible(!localPelaConta);
    DBLookupComboBox1->SetVisible(!localPelaConta);
    Panel1->SetHeight(localPelaConta ? 15 : 38);
}

void TF_Pagamento_Titulo_Novo::FormShow(TComponent* Sender) {
    framework::TF_Single_Form::FormShow(Sender);
    existe_retencao = 0;
    core::AlternaBlocosSQL(Q_Cheque, {"CHAVE"}, false);
    // List 1 holds the title keys typed so far; insereChave and insereNumero add to it. Left
    // uncleared, the titles of an earlier showing would come back with the first key.
    core::LimpaClausulaIn(1);
    vParametrizacaoImpressoraCheque = core::LeParametrizacaoImpressoraCheque(core::NomeEstacao());
    esvaziaMoedas();
    b_executa->SetVisible(false);
    DateEdit1->SetVisible(false);
    DateEdit2->SetVisible(false);
    preencheFiltroCriterio();
    ComboBox1->SetItemIndex(crChave);
    // Called directly, so that the key field is shown and the list closed whether or not setting
    // the index raises the change event.
    ComboBox1Change(ComboBox1);
    b_detalhes->SetEnabled(false);
    lblGrupoEmpenho->SetCaption("<Todos>");
    permite_cancelar = static_cast<int>(interno::Numero(
        core::BuscaValor("TORVO_RH.FUNCIONARIO", "CANCELAR_LIQUIDACAO", "USERNAME", Value(core::UsuarioBancoDados()))));
    if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
    // The captions are set whole, so a screen shown again does not repeat
    // the symbol.
    auto moedas = interno::Abre(
        "SELECT NVL(C.MOEDA_ESTRANGEIRA1, 0) MOEDA_ESTRANGEIRA1, N.CIFRA CIFRA_NACIONAL, E.CIFRA CIFRA_ESTRANGEIRA\n"
        "  FROM TORVO.CONFIG_TORVO C\n"
        "  LEFT JOIN TORVO_FIN.INDICE N ON N.CODIGO_INDICE = C.MOEDA_NACIONAL\n"
        "  LEFT JOIN TORVO_FIN.INDICE E ON E.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1");
    // The LEFT JOIN keeps the configuration row when a currency has no index row, so it is the
    // code, not the symbol, that decides whether there is a foreign currency. With none, the
    // second total is hidden and the panel shrinks.
    const bool temEstrangeira = !moedas->IsEmpty() && moedas->FieldByName("MOEDA_ESTRANGEIRA1")->AsFloat() != 0;
    Label_TotalNacional->SetCaption(
        "Valor Total (" + (moedas->IsEmpty() ? "" : moedas->FieldByName("CIFRA_NACIONAL")->AsString()) + ") ");
    Label_TotalEstrangeiro->SetVisible(temEstrangeira);
    DBText_TotalEstrangeiro->SetVisible(temEstrangeira);
    if (temEstrangeira)
        Label_TotalEstrangeiro->SetCaption("Valor Total (" + moedas->FieldByName("CIFRA_ESTRANGEIRA")->AsString() +
                                           ") ");
    Panel_Totais->SetHeight(temEstrangeira ? 41 : 25);
}

void TF_Pagamento_Titulo_Novo::FormClose(TComponent*, TCloseAction&) { esvaziaMoedas(); }

void TF_Pagamento_Titulo_Novo::FormKeyDown(TComponent*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F9) b_executaClick(b_executa);
}

// The delete has no WHERE and commits in the same block. COMMIT ends the whole transaction of the
// session, so do not call this with other changes pending that might still have to be rolled back.
void TF_Pagamento_Titulo_Novo::esvaziaMoedas() {
    interno::Executa("BEGIN DELETE FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO; COMMIT; END;");
}

// ---- combos and parameters ----

double TF_Pagamento_Titulo_Novo::local() { return interno::Numero(DBLookupComboBox1->KeyValue()); }
double TF_Pagamento_Titulo_Novo::empresaCombo() { return interno::Numero(DBLookupComboBox2->KeyValue()); }

// Trimmed and in capitals, so that case and stray blanks in the login do not change which user the
// SQL sees. The cast to unsigned char is needed because toupper is undefined for negative values,
// which accented letters have where char is signed.
std::string TF_Pagamento_Titulo_Novo::parametroUsuario() const {
    std::string u = core::Trim(core::UsuarioBancoDados());
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

void TF_Pagamento_Titulo_Novo::abreParametrosFinanceiros(double codigoEmpresa) {
    Q_ParametrosFinanceiro.Close();
    Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    Q_ParametrosFinanceiro.Open();
}

// The order of the tests matters: the field is read only from an open query with a row. A closed
// query and a company without parameters both count as release not in use.
bool TF_Pagamento_Titulo_Novo::usaLiberacaoPagamento() {
    return Q_ParametrosFinanceiro.Active() && !Q_ParametrosFinanceiro.IsEmpty() &&
           Q_ParametrosFinanceiro.FieldByName("UTILIZA_LIBERACAO_PAGAMENTO")->AsFloat() == 1;
}

// Clearing the items loses the selection, so the index is held and put back. The order of
// Criterios() must match the cr constants, because the other methods compare ItemIndex with them.
void TF_Pagamento_Titulo_Novo::preencheFiltroCriterio() {
    abreParametrosFinanceiros(local());
    const int escolhido = ComboBox1->ItemIndex();
    ComboBox1->Items().Clear();
    for (const std::string& c : Criterios()) ComboBox1->Items().Add(c);
    ComboBox1->SetItemIndex(escolhido);
}

// Gives a title query the values of the criterion now chosen; both queries go through here, so
// they ask for the same titles. chave is true when the collected keys are searched and vencimento
// for a period; with both false it is a supplier, retention or remittance search.
void TF_Pagamento_Titulo_Novo::parametrosPesquisa(db::TQuery& q, bool chave, bool vencimento) {
    const int criterio = ComboBox1->ItemIndex();
    auto data = [](TDBDateEdit* e) {
        const DateTime d = e->Date();
        // An empty date goes as null, not as day 0, which would be a real date in 1899.
        return d.isZero() ? Value() : Value(d);
    };
    auto p = [&q](const char* nome) -> db::TParam& { return q.ParamByName(nome); };
    p("EMPRESA").SetAsFloat(empresaCombo());
    p("LOCAL").SetAsFloat(local());
    p("UTILIZA_EMPRESA_LOCAL_CC").SetAsFloat(V_UtilizaEmpresaLocalConformeContaCorrente);
    p("DATA_BASE").SetAsDateTime(DateEdit3->Date());
    p("INICIAL").SetDataType(platform::DataType::DateTime);
    p("INICIAL").SetValue(data(DateEdit1));
    p("FINAL").SetDataType(platform::DataType::DateTime);
    p("FINAL").SetValue(data(DateEdit2));
    p("CODIGO_GRUPO_EMPENHO").SetAsFloat(EdtGrupoEmpenho->Value());
    p("SEQUENCIAL_PAGAMENTO").SetAsFloat(criterio == crRemessaPagamento ? edtRemessaPagto->Value() : 0);
    p("CHAVE").SetAsString(chave ? "S" : "N");
    p("VENCIMENTO").SetAsString(vencimento ? "S" : "N");
    // A remittance search leaves FORNECEDOR as it was. Otherwise it gets the code typed or 0:
    // under the supplier criterion 120 gives 120, while under a period the same text left in Edit3
    // gives 0.
    if (criterio != crRemessaPagamento) {
        std::int64_t fornecedor = 0;
        if (criterio != crFornecedor || !interno::NumeroInteiro(Edit3->Text(), fornecedor)) fornecedor = 0;
        p("FORNECEDOR").SetAsFloat(static_cast<double>(fornecedor));
    }
    // The retention code goes as text, so leading zeros count: 0012 stays 0012 and does not become
    // 12. A search by keys leaves this parameter alone.
    if (!chave) p("codigoRetencao").SetAsString(criterio == crCodigoRetencao ? core::Trim(Edit3->Text()) : "0");
}

// These two belong to the list's text. b_executaClick gives them to the auxiliary query as well
// when that runs the same text. Call this before abreLista, since the values are used on opening.
void TF_Pagamento_Titulo_Novo::parametrosLista() {
    Q_Titulo_Aberto.ParamByName("CODIGO_INDICE").SetAsFloat(edtIndice->Value());
    Q_Titulo_Aberto.ParamByName("USUARIO").SetAsString(parametroUsuario());
}

// Both title queries: every block off, then the criterion's on.
void TF_Pagamento_Titulo_Novo::Q_TituloBeforeOpen(db::TDataSet* DataSet) {
    auto& q = static_cast<db::TQuery&>(*DataSet);
    // Blocks switched on stay on in the SQL text between openings, so without this reset the last
    // criterion would narrow the new one too.
    core::AlternaBlocosSQL(q, BlocosTitulo(), false);
    switch (ComboBox1->ItemIndex()) {
    case crFornecedor: core::AlternaBlocosSQL(q, {"FORNECEDOR"}, true); break;
    case crPeriodo:
    case -1: core::AlternaBlocosSQL(q, {"VENCIMENTO"}, true); break;
    case crCodigoRetencao: core::AlternaBlocosSQL(q, {"RETENCAO"}, true); break;
    case crRemessaPagamento: break;
    // The key and number criteria end up here, since insereNumero turns what was typed into title
    // keys.
    default: core::AlternaBlocosSQL(q, {"CHAVE"}, true);
    }
    // Added to the criterion's block and not in place of it, so a group narrows the search
    // whatever the criterion; 0 means all groups.
    if (EdtGrupoEmpenho->Value() > 0) core::AlternaBlocosSQL(q, {"GRUPOEMPENHO"}, true);
}

// Runs after each opening of the list and takes the two currencies and their symbols from its
// current row. ConversaoMoedas works with moeda_nacional, so it depends on the list having been
// opened before.
void TF_Pagamento_Titulo_Novo::Q_Titulo_AbertoAfterOpen(db::TDataSet* DataSet) {
    for (const char* f : {"VALOR", "VALOR_PAGO", "VALOR_TOTAL_ABERTO_NAC", "VALOR_TOTAL_ABERTO_EST1"})
        DataSet->FieldByName(f)->SetDisplayFormat(",0.00");
    DataSet->FieldByName("VALOR_ABERTO")->SetDisplayFormat("##,###,##0.00");
    moeda_nacional = static_cast<int>(DataSet->FieldByName("MOEDA_NACIONAL")->AsFloat());
    moeda_estrangeira1 = static_cast<int>(DataSet->FieldByName("MOEDA_ESTRANGEIRA1")->AsFloat());
    cifra_nacional = DataSet->FieldByName("CIFRA_NACIONAL")->AsString();
    cifra_estrangeira1 = DataSet->FieldByName("CIFRA_ESTRANG1")->AsString();
}

// Runs the auxiliary query and sees that each title it finds has its currency in the work table.
// The query's parameters must be set before the call, and abreLista comes after it, as it may take
// over the rows read here.
void TF_Pagamento_Titulo_Novo::gravaMoedas(bool entradaChave) {
    Q_Auxiliar.Close();
    Q_Auxiliar.Open();
    // A caller closing a trip settles only titles of species its user has.
    const bool especie = entradaChave && FBaixarPeloFechamentoViagem == 1;
    // A row that already holds the title's index is left as it is: each
    // key entry finds again every title entered before it.
    std::map<double, Value> gravadas;
    auto atuais = interno::Abre("SELECT CHAVE, MOEDA FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO");
    for (atuais->First(); !atuais->Eof(); atuais->Next())
        gravadas.emplace(atuais->FieldByName("CHAVE")->AsFloat(), atuais->FieldByName("MOEDA")->Value());
    for (Q_Auxiliar.First(); !Q_Auxiliar.Eof(); Q_Auxiliar.Next()) {
        const double chave = Q_Auxiliar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
        if (especie) VerificaEspecieUsuario(parametroUsuario(), chave);
        const double indice = Q_Auxiliar.FieldByName("CODIGO_INDICE")->AsFloat();
        const auto gravada = gravadas.find(chave);
        // With title 120 stored under index 2, a title index of 2 sends nothing and one of 3
        // rewrites the row. A null currency is rewritten too. Skipping matters because each
        // AtualizaMoeda is a round trip with a commit of its own.
        if (gravada != gravadas.end() && !gravada->second.isNull() && gravada->second.asDouble() == indice) continue;
        AtualizaMoeda(chave, indice);
    }
}

// Always right after the currency rows were written from the auxiliary
// query: from the first period search on, that query runs the list's own
// text, and when it ran it with the values the list opens with, the list
// takes its rows instead of sending the statement a second time (the
// currency rows it wrote are all the screen changed in between, and the
// list does not read them).
void TF_Pagamento_Titulo_Novo::abreLista() {
    Q_Titulo_Aberto.Close();
    // The offer is meant for the next opening, so it has to come right before Open.
    Q_Titulo_Aberto.ReaproveitaNaProximaAbertura(Q_Auxiliar);
    Q_Titulo_Aberto.Open();
}

bool TF_Pagamento_Titulo_Novo::listaTemLinhas() { return Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty(); }

// After a search the details button also needs the open titles' page to be in front, which is
// detalhesPelaPagina true. After a typed key or number it is false, and rows are enough.
void TF_Pagamento_Titulo_Novo::ajustaBotoes(bool detalhesPelaPagina) {
    const bool linhas = listaTemLinhas();
    SpeedButton3->SetEnabled(linhas);
    b_detalhes->SetEnabled(linhas && (!detalhesPelaPagina || PageControl1->ActivePage() == TabSheet1));
}

// ---- criteria ----

void TF_Pagamento_Titulo_Novo::ComboBox1Change(TComponent*) {
    // The keys gathered under the old criterion are dropped and the list is closed, so that titles
    // of two criteria are not mixed in one list.
    core::LimpaClausulaIn(1);
    Q_Titulo_Aberto.Close();
    mostraCriterio();
    b_detalhes->SetEnabled(false);
}

// Hides the whole set first and then shows the fields of the chosen criterion, so nothing of the
// last one remains in view. A text or number field is emptied as it is shown, or an old value
// would be searched when it is left.
void TF_Pagamento_Titulo_Novo::mostraCriterio() {
    for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit4, Edit3, b_fornecedor, Label2, edtRemessaPagto,
                                                        B_RemessaPagto, DateEdit1, DateEdit2, b_executa})
        c->SetVisible(false);
    auto mostra = [](std::initializer_list<TControl*> cs) {
        for (TControl* c : cs) c->SetVisible(true);
    };
    switch (ComboBox1->ItemIndex()) {
    case crChave:
        Edit1->SetText("");
        mostra({Edit1});
        break;
    case crFornecedor:
    case crCodigoRetencao:
        Edit3->SetText("");
        Label2->SetCaption("");
        mostra({Edit3, b_fornecedor, Label2, b_executa});
        break;
    case crRemessaPagamento:
        edtRemessaPagto->SetValue(0);
        Label2->SetCaption("");
        mostra({edtRemessaPagto, Label2, B_RemessaPagto, b_executa});
        break;
    case crPeriodo: {
        const DateTime hoje(std::floor(core::AgoraLocal().days()));
        DateEdit1->SetDate(hoje);
        DateEdit2->SetDate(hoje);
        mostra({DateEdit1, DateEdit2, b_executa});
        break;
    }
    case -1: break;
    // The title number, bar code, sales order and reference criteria share Edit4; insereNumero
    // tells them apart by the item index.
    default: Edit4->SetText(""); mostra({Edit4});
    }
}

// ---- key and number entries ----

namespace {

std::string textoNaoEncontrado(bool liberacao, bool entradaNumero) {
    return std::string(kTituloInexistente) + "\n" +
           (!liberacao      ? " Já liquidado, ou já enviado para pagamento eletrônico!"
            : entradaNumero ? " Já liquidado, ou não autorizado para  pagamento!"
                            : " Já liquidado, ou não autorizado para pagamento!");
}

// The titles an entry may add: not settled, of the screen's companies and,
// under payment release, in an approved payment of the day.
const char* const kCondicoesEntrada =
    "   AND T.DATA_BAIXA IS NULL\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)\n"
    "   AND (:UTILIZA_EMPRESA_LOCAL_CC = 1 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)\n"
    "   AND (:LIBERACAO <> 1 OR EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IL\n"
    "          JOIN TORVO_FIN.PAGAMENTO_ELETRONICO PL ON PL.SEQUENCIAL_PAGAMENTO = IL.SEQUENCIAL_PAGAMENTO\n"
    "         WHERE IL.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PL.TIPO = 'C' AND PL.SITUACAO = 'A'\n"
    "           AND TRUNC(PL.DATA_PAGAMENTO) = TRUNC(:DATA_BASE)))";

// A sales order of the title's inbound note whose field Coluna is the text
// typed, reached through the title's own note or its instalment rows; read
// by the title's key and its note, so that an entry costs the same whatever
// the number of titles.
std::string temOrdem(const std::string& coluna) {
    const std::string pedidos =
        "   JOIN TORVO_VEN.INVOICE IV ON IV.ID_INVOICE = NI.ID_INVOICE\n"
        "   JOIN TORVO_VEN.ORDEM_VENDA VO ON VO.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA\n";
    // This parenthesis closes the EXISTS that the text ends, and the last one of the return closes
    // the outer pair, so keep them balanced when editing. coluna goes into the SQL as it is and
    // has to be a fixed column name; the text typed goes through :TEXTO.
    const std::string valor = "   AND TRIM(VO." + coluna + ") = :TEXTO)";
    return "(EXISTS (SELECT 1 FROM TORVO_MAT.NOTA_ENTRADA_INVOICE NI\n" + pedidos +
           "  WHERE NI.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n" + valor +
           "\n     OR EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA VN\n"
           "   JOIN TORVO_MAT.NOTA_ENTRADA_INVOICE NI ON NI.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA\n" +
           pedidos + "  WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n" + valor + ")";
}

}  // namespace

// Adds one title key to the entry list after checking that it may be settled here. Each refusal
// shows its message and ends in Abort, which raises a silent exception, so aposEntrada in the
// caller does not run and the list on the screen stays as it was.
void TF_Pagamento_Titulo_Novo::insereChave(std::int64_t chave) {
    auto q = interno::Abre(std::string("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.DATA_APROVACAO_PAGTO\n"
                                       "  FROM TORVO_FIN.TITULO_PAGAR T\n"
                                       " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n") +
                               kCondicoesEntrada,
                           {{"CHAVE", Value(chave)},
                            {"EMPRESA", Value(empresaCombo())},
                            {"UTILIZA_EMPRESA_LOCAL_CC", Value(V_UtilizaEmpresaLocalConformeContaCorrente)},
                            {"LOCAL", Value(local())},
                            {"LIBERACAO", Value(usaLiberacaoPagamento() ? 1 : 0)},
                            {"DATA_BASE", Value(DateEdit3->Date())}});
    if (q->IsEmpty()) {
        MessageDlg(textoNaoEncontrado(usaLiberacaoPagamento(), false), mtError, mbOK);
        if (Edit1->CanFocus()) Edit1->SetFocus();
        Abort();
    }
    if (interno::Numero(core::LeConfiguracao("OBRIGATORIO_ACEITE_PAGAMENTO")) == 1) {
        const std::string origem = q->FieldByName("ORIGEM")->AsString();
        // Titles of origin T, A, D or C pass without an approval date; the others need one when
        // the configuration asks for acceptance.
        if (origem != "T" && origem != "A" && origem != "D" && origem != "C" &&
            q->FieldByName("DATA_APROVACAO_PAGTO")->IsNull()) {
            MessageDlg("Este título deve passar pelo processo de aceite !", mtError, mbOK);
            Abort();
        }
    }
    core::InsereClausulaIn(1, Value(chave));
}

// Finds titles by the text typed, in the column that the criterion stands for, and adds their
// keys. One number may match several titles, and those that meet kCondicoesEntrada are taken
// together.
void TF_Pagamento_Titulo_Novo::insereNumero(const std::string& texto) {
    std::string comparacao;
    switch (ComboBox1->ItemIndex()) {
    case crNumeroTitulo: comparacao = "TRIM(T.NUMERO_TITULO) = :TEXTO"; break;
    case crCodigoBarras: comparacao = "TRIM(T.NUMERO_TITULO_BANCO) = :TEXTO"; break;
    case crOrdemVenda: comparacao = temOrdem("NUMERO_ORDEM_VENDA"); break;
    case crReferenciaFrigorifico: comparacao = temOrdem("NUMERO_REFERENCIA_FRIGORIFICO"); break;
    default: comparacao = temOrdem("NUMERO_REFERENCIA_CLIENTE");
    }
    auto q = interno::Abre(std::string("SELECT DISTINCT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.DATA_APROVACAO_PAGTO\n"
                                       "  FROM TORVO_FIN.TITULO_PAGAR T\n"
                                       " WHERE ") +
                               comparacao + "\n" + kCondicoesEntrada,
                           {{"TEXTO", Value(core::Trim(texto))},
                            {"EMPRESA", Value(empresaCombo())},
                            {"UTILIZA_EMPRESA_LOCAL_CC", Value(V_UtilizaEmpresaLocalConformeContaCorrente)},
                            {"LOCAL", Value(local())},
                            {"LIBERACAO", Value(usaLiberacaoPagamento() ? 1 : 0)},
                            {"DATA_BASE", Value(DateEdit3->Date())}});
    if (q->IsEmpty()) {
        MessageDlg(textoNaoEncontrado(usaLiberacaoPagamento(), true), mtError, mbOK);
        if (Edit4->CanFocus()) Edit4->SetFocus();
        Abort();
    }
    const bool aceite = interno::Numero(core::LeConfiguracao("OBRIGATORIO_ACEITE_PAGAMENTO")) == 1;
    // The keys wait here until the whole result has been checked. If the third of three titles
    // lacks its approval, Abort leaves the loop and none of the three is added.
    std::vector<std::int64_t> chaves;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string origem = q->FieldByName("ORIGEM")->AsString();
        if (aceite && origem != "T" && origem != "A" && origem != "D" && origem != "C" &&
            q->FieldByName("DATA_APROVACAO_PAGTO")->IsNull()) {
            MessageDlg("Este título deve passar pelo processo de aceite !", mtError, mbOK);
            Abort();
        }
        chaves.push_back(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
    }
    for (std::int64_t k : chaves) core::InsereClausulaIn(1, Value(k));
}

// Shows the titles gathered so far after an entry. The auxiliary query and its currency rows come
// first and the list second, as in a search, but both look for the collected keys (true) and not
// for due dates (false).
void TF_Pagamento_Titulo_Novo::aposEntrada(TEdit* campo) {
    parametrosPesquisa(Q_Auxiliar, true, false);
    gravaMoedas(campo == Edit1);
    parametrosPesquisa(Q_Titulo_Aberto, true, false);
    parametrosLista();
    abreLista();
    ajustaBotoes(false);
    // The field is emptied once its title is in, so leaving it now meets the empty test of the
    // exit handler and does not enter the title again.
    campo->SetText("");
    if (campo->CanFocus()) campo->SetFocus();
}

void TF_Pagamento_Titulo_Novo::Edit1Exit(TComponent*) {
    // Leaving an empty key field searches nothing: the focus leaves it for
    // the grid in the middle of a settlement start, whose list must stay.
    if (core::Trim(Edit1->Text()).empty()) return;
    // insereChave asks usaLiberacaoPagamento, which answers no while this query is closed; opening
    // it here lets the company's own setting decide.
    if (!Q_ParametrosFinanceiro.Active()) abreParametrosFinanceiros(empresaCombo());
    std::int64_t chave = 0;
    if (!interno::NumeroInteiro(Edit1->Text(), chave)) {
        // Told as any whole-number field tells it, and left to be corrected.
        MessageDlg(platform::notAnIntegerMessage(Edit1->Text()), mtError, mbOK);
        Edit1->SelectAll();
        if (Edit1->CanFocus()) Edit1->SetFocus();
        return;
    }
    // A typed 0 adds no key but still refreshes the list with the keys already gathered.
    if (chave != 0) insereChave(chave);
    aposEntrada(Edit1);
}

void TF_Pagamento_Titulo_Novo::Edit4Exit(TComponent*) {
    if (core::Trim(Edit4->Text()).empty()) return;
    insereNumero(Edit4->Text());
    aposEntrada(Edit4);
}

void TF_Pagamento_Titulo_Novo::InsereTitulos1Click(TComponent*) {
    Edit1Exit(Edit1);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

// ---- supplier, retention, remittance, currency and group ----

void TF_Pagamento_Titulo_Novo::Edit3Exit(TComponent*) {
    const std::string texto = core::Trim(Edit3->Text());
    std::int64_t codigo = 0;
    // Supplier and retention codes both have to be whole numbers other than 0; otherwise the name
    // is cleared and no search runs.
    if (!interno::NumeroInteiro(texto, codigo) || codigo == 0) {
        Label2->SetCaption("");
        return;
    }
    // Retention looks up the text as typed, the supplier its number: 0012 is sought as 0012 in the
    // first case and as 12 in the second.
    const Value nome =
        ComboBox1->ItemIndex() == crCodigoRetencao
            ? core::BuscaValor("TORVO_FIS.tipo_retencao_irrf", "descricao", "codigo_retencao", Value(texto))
            : core::BuscaValor("TORVO_MAT.Fornecedor", "razao_social", "codigo_fornecedor", Value(codigo));
    Label2->SetCaption(nome.isNull() ? std::string() : nome.toString());
    b_executaClick(b_executa);
}

// Runs the search of the chosen criterion. Period, supplier, retention and remittance are searched
// here; under the key and number criteria it just adjusts the buttons, because those searches
// start when the entry field is left.
void TF_Pagamento_Titulo_Novo::b_executaClick(TComponent*) {
    // Moving the focus makes the field being edited run its exit handler first, so a key typed and
    // followed by F9 is entered before the rest of this method.
    if (edtIndice->CanFocus()) edtIndice->SetFocus();
    const int criterio = ComboBox1->ItemIndex();
    // The order is fixed: gravaMoedas writes the currency rows from the auxiliary query, and the
    // list is opened right after that.
    auto pesquisa = [this](bool vencimento) {
        parametrosPesquisa(Q_Auxiliar, false, vencimento);
        // In a period search the auxiliary query carries the list's text and so needs the two
        // values that parametrosLista gives the list. They must be equal in both, or the rows read
        // could not serve the list.
        if (vencimento) {
            Q_Auxiliar.ParamByName("CODIGO_INDICE").SetAsFloat(edtIndice->Value());
            Q_Auxiliar.ParamByName("USUARIO").SetAsString(parametroUsuario());
        }
        gravaMoedas();
        parametrosPesquisa(Q_Titulo_Aberto, false, vencimento);
        parametrosLista();
        abreLista();
    };
    if (criterio == crPeriodo) {
        // From the first period search on, the auxiliary query selects
        // exactly what the list selects.
        Q_Titulo_Aberto.SQL().SetText(sql_anterior_titulo);
        Q_Auxiliar.SQL().SetText(sql_anterior_titulo);
        // The new text brings parameters without values, which have to be typed and set to null
        // again.
        parametrosNulos(Q_Auxiliar);
        periodoPesquisado_ = true;
        Edit1->SetText("");
        // Equal dates pass and search a single day. A final date before the first is refused: the
        // first is cleared, and the method returns without a search.
        if (DateEdit2->Date().days() < DateEdit1->Date().days()) {
            MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, mbOK);
            DateEdit1->SetText("");
            if (DateEdit1->CanFocus()) DateEdit1->SetFocus();
            ajustaBotoes(true);
            return;
        }
        pesquisa(true);
    } else if (criterio == crFornecedor || criterio == crCodigoRetencao) {
        pesquisa(false);
    } else if (criterio == crRemessaPagamento) {
        if (!usaLiberacaoPagamento()) {
            MessageDlg("Não Está Parametrizado que Utiliza Processo de Liberação de Pagamento. Por Favor Verifique!",
                       mtError, mbOK);
            if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
            ajustaBotoes(true);
            return;
        }
        pesquisa(false);
    }
    ajustaBotoes(true);
}

// A remittance is searched if it belongs to the base date and is approved, which is situation A.
// TRUNC compares days, so the hour of the payment does not matter. A value of 0 means that no
// number was typed.
void TF_Pagamento_Titulo_Novo::edtRemessaPagtoExit(TComponent*) {
    const double remessa = edtRemessaPagto->Value();
    if (remessa == 0) return;
    auto q = interno::Abre(
        "SELECT PE.SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO PE\n"
        " WHERE PE.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND TRUNC(PE.DATA_PAGAMENTO) = TRUNC(:DATA_BASE)\n"
        "   AND PE.TIPO = 'C'",
        {{"SEQUENCIAL_PAGAMENTO", Value(remessa)}, {"DATA_BASE", Value(DateEdit3->Date())}});
    if (q->IsEmpty()) {
        MessageDlg("Atenção! Remessa Pagamento não localizada. Por favor verifique.", mtWarning, mbOK);
        Abort();
    }
    if (q->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg("Atenção! Esta Remessa Pagamento precisa ser Aprovada. Por favor verifique.", mtWarning, mbOK);
        Abort();
    }
    b_executaClick(b_executa);
}

void TF_Pagamento_Titulo_Novo::edtIndiceExit(TComponent*) {
    const double indice = edtIndice->Value();
    if (indice <= 0) {
        lblIndice->SetCaption("");
        return;
    }
    const Value d = core::BuscaValor("TORVO_FIN.indice", "descricao", "codigo_indice", Value(indice));
    lblIndice->SetCaption(d.isNull() ? std::string() : d.toString());
}

// 0 or less means no group filter, which Q_TituloBeforeOpen reads the same way. An unknown code
// puts the focus back in the field and aborts, so whatever was to follow the exit does not run.
void TF_Pagamento_Titulo_Novo::EdtGrupoEmpenhoExit(TComponent*) {
    const double grupo = EdtGrupoEmpenho->Value();
    if (grupo <= 0) {
        lblGrupoEmpenho->SetCaption("<Todos>");
        return;
    }
    auto q = interno::Abre("SELECT DESCRICAO FROM TORVO_GER.GRUPO_EMPENHO WHERE CODIGO_GRUPO_EMPENHO = :G",
                           {{"G", Value(grupo)}});
    if (q->IsEmpty()) {
        MessageDlg("ATENÇÃO! Grupo Empenho não cadastrado.", mtWarning, mbOK);
        lblGrupoEmpenho->SetCaption("");
        if (EdtGrupoEmpenho->CanFocus()) EdtGrupoEmpenho->SetFocus();
        Abort();
    }
    lblGrupoEmpenho->SetCaption(q->FieldByName("DESCRICAO")->AsString());
}

// ---- lookups ----

namespace {

// campoResultado is the position, from 1, of the column whose value comes back: in the supplier
// search 2 is CODIGO_FORNECEDOR. Reordering a select list means changing this number too. The
// callers take a null result as nothing picked.
Value pesquisa2(const std::string& sql, int campoResultado, int campoPadrao = 1) {
    return framework::F_PesquisaGlobal2->Open(sql, campoResultado, framework::pgWordSearch, 1, campoPadrao);
}

// The mask has no decimals and no thousands separator, so 1234 is written as plain digits, which
// NumeroInteiro accepts when the field is read back.
std::string textoNumero(const Value& v) { return platform::FormatFloat("0", v.asDouble()); }

}  // namespace

// The code picked goes into Edit3 and through Edit3Exit as if typed, so its name is shown and the
// search runs. A retention code is taken as text to keep its zeros; a supplier code is a number
// and is written out in digits.
void TF_Pagamento_Titulo_Novo::b_fornecedorClick(TComponent*) {
    const bool retencao = ComboBox1->ItemIndex() == crCodigoRetencao;
    const Value v = retencao ? pesquisa2(
                                   "SELECT CODIGO_RETENCAO \"Código Retenção\", DESCRICAO \"Descrição\"\n"
                                   "  FROM TORVO_FIS.TIPO_RETENCAO_IRRF ORDER BY CODIGO_RETENCAO",
                                   1)
                             : pesquisa2(
                                   "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\",\n"
                                   "       NOME_FANTASIA \"Fantasia\" FROM TORVO_MAT.FORNECEDOR",
                                   2);
    if (v.isNull()) return;
    Edit3->SetText(retencao ? v.toString() : textoNumero(v));
    Edit3Exit(Edit3);
}

// Lists the remittances of the local company on the base date in whatever situation, while
// edtRemessaPagtoExit lets just the approved ones through; a pending one picked here is refused
// there.
void TF_Pagamento_Titulo_Novo::B_RemessaPagtoClick(TComponent*) {
    const Value v = framework::F_PesquisaGlobal2->Open(
        "SELECT PE.SEQUENCIAL_PAGAMENTO \"Código\", PE.DATA_PAGAMENTO \"Data Pagamento\",\n"
        "       DECODE(PE.SITUACAO, 'P', 'Pendente', 'G', 'Aguardando Aprovação', 'A', 'Aprovado', 'E', 'Enviado',\n"
        "              'R', 'Rejeitado', 'Finalizado') \"Situação\"\n"
        "  FROM TORVO_FIN.PAGAMENTO_ELETRONICO PE\n"
        " WHERE PE.CODIGO_EMPRESA = " +
            textoNumero(Value(local())) +
            "\n"
            "   AND TRUNC(PE.DATA_PAGAMENTO) = TO_DATE('" +
            DateEdit3->Date().toDateString() +
            "', 'DD/MM/YYYY')\n"
            "   AND PE.TIPO = 'C'",
        1, framework::pgWordSearch, 1, 1);
    if (v.isNull()) return;
    edtRemessaPagto->SetValue(v.asDouble());
    edtRemessaPagtoExit(edtRemessaPagto);
}

// Picks the currency index and lets edtIndiceExit show its description. No search starts here: the
// index takes effect with the next one.
void TF_Pagamento_Titulo_Novo::btnInidceClick(TComponent*) {
    const Value v = pesquisa2(
        "SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\", CIFRA \"Cifra\"\n"
        "  FROM TORVO_FIN.INDICE",
        1, 2);
    if (v.isNull()) {
        lblIndice->SetCaption("");
        return;
    }
    edtIndice->SetValue(v.asDouble());
    edtIndiceExit(edtIndice);
}

void TF_Pagamento_Titulo_Novo::SpdB_GrupoEmpenhoClick(TComponent*) {
    const Value v = pesquisa2(
        "SELECT CODIGO_GRUPO_EMPENHO \"Código\", DESCRICAO \"Grupo Empenho\"\n"
        "  FROM TORVO_GER.GRUPO_EMPENHO",
        1, 2);
    if (v.isNull()) {
        lblGrupoEmpenho->SetCaption("");
        return;
    }
    EdtGrupoEmpenho->SetValue(v.asDouble());
    EdtGrupoEmpenhoExit(EdtGrupoEmpenho);
}

void TF_Pagamento_Titulo_Novo::b_bancoClick(TComponent*) {
    // When this option is set, the compensation types are left out of the choice and just banks
    // and cancellations, B and N, are offered.
    const bool soBancoECancelamento = interno::Numero(core::LeConfiguracao("CONTA_MOEDA_INTERNACIONAL")) != 0;
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    // The dialog is a global one with a query of its own, so the text, result column and word
    // search are set again before it opens. The result is column 2, the code.
    p.Query.Close();
    p.Query.SQL().SetText(
        std::string(
            "SELECT TB.DESCRICAO \"Descrição\", TB.CODIGO_TIPO_BAIXA \"Código\",\n"
            "       DECODE(TB.TIPO, 'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'F', 'Desconto Folha',\n"
            "              'D', 'A Vista', 'A', 'Compensação de Adiantamentos', 'T', 'Compensação de Cheque de Terceiro',\n"
            "              'CD', 'Compensação Financeira (Encontro de Contas)') \"Tipo\"\n"
            "  FROM TORVO_FIN.TIPO_BAIXA TB\n"
            " WHERE TB.PAGAR = 1 AND TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n"
            "   AND UPPER(TB.DESCRICAO) LIKE :WordSearch\n") +
        (soBancoECancelamento ? "   AND TB.TIPO IN ('B', 'N')\n" : "   AND TB.TIPO IN ('B', 'N', 'A', 'T', 'CD')\n") +
        " ORDER BY TB.DESCRICAO");
    p.ResultField = 2;
    p.WordSearch = true;
    const Value v = p.Open();
    if (v.isNull()) return;
    Edit2->SetText(textoNumero(v));
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName("tipo_baixa").SetAsFloat(v.asDouble());
    Q_Tipo_Baixa.Open();
    Edit2Exit(Edit2);
}

// ---- settlement type and marks ----

void TF_Pagamento_Titulo_Novo::Edit2Exit(TComponent*) { tipoBaixaDigitado(); }

// Reads the type in Edit2 and sets what hangs on it: the description, imprime_cheque_avulso and
// whether titles can be marked. An empty field changes the label alone and leaves the rest as it
// was.
void TF_Pagamento_Titulo_Novo::tipoBaixaDigitado() {
    const std::string texto = core::Trim(Edit2->Text());
    if (texto.empty()) {
        Label_TipoBaixa->SetCaption("< Nenhum >");
        return;
    }
    std::int64_t codigo = 0;
    const bool numero = interno::NumeroInteiro(texto, codigo);
    // Text that is not a whole number is sought as -1, so it takes the same path as an unknown
    // code: no row and an empty description.
    auto q = interno::Abre(
        "SELECT TB.DESCRICAO, TB.IMPRIME_CHEQUE_AVULSO, TB.TIPO FROM TORVO_FIN.TIPO_BAIXA TB\n"
        " WHERE TB.CODIGO_TIPO_BAIXA = :C AND TB.PAGAR = 1\n"
        "   AND TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1",
        {{"C", numero ? Value(codigo) : Value(-1)}});
    Label_TipoBaixa->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("DESCRICAO")->AsString());
    const Value avulso = q->IsEmpty() ? Value() : q->FieldByName("IMPRIME_CHEQUE_AVULSO")->Value();
    imprime_cheque_avulso = 0;
    if (!avulso.isNull()) {
        // A fraction counts as 0: 2 stays 2, but 1.5 gives 0 and is not cut to 1.
        const double a = interno::Numero(avulso);
        imprime_cheque_avulso = a == std::floor(a) ? static_cast<int>(a) : 0;
    }
    // Type N, a cancellation, is the one without marks. An unknown type keeps them.
    const bool marca = q->IsEmpty() || q->FieldByName("TIPO")->AsString() != "N";
    cxGridTitulosAbertosDBTVSELECIONADO->Visible = marca;
    SpB_MarcarTodos->SetVisible(marca);
    SpB_DesmarcarTodos->SetVisible(marca);
    SpB_InverteSelecao->SetVisible(marca);
    // Without marks, a write-off picks its title by the grid's selection.
    if (!marca) cxGridTitulosAbertosDBTV->SelectedRows().Clear();
}

void TF_Pagamento_Titulo_Novo::MarcaTitulos(int Operacao) {
    if (!Q_Titulo_Aberto.Active()) return;
    // The walk moves the current row, which the details button reads, so the place is kept and
    // restored at the end.
    const auto onde = Q_Titulo_Aberto.GetBookmark();
    for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next()) {
        db::TField* f = Q_Titulo_Aberto.FieldByName("SELECIONADO");
        const bool marcado = f->AsFloat() != 0;
        // For operation 2 a marked row gives 0 and an unmarked one 1. Operations 0, mark, and 1,
        // clear, do not look at the old mark.
        const int novo = Operacao == 0 ? 1 : Operacao == 1 ? 0 : (marcado ? 0 : 1);
        // A row that already has the wanted mark is passed over, which spares an Edit and a Post:
        // marking all with 3 of 10 marked touches 7 rows.
        if ((novo == 1) == marcado && !(Operacao == 1 && marcado)) continue;
        Q_Titulo_Aberto.Edit();
        f->SetAsString(novo == 1 ? "1" : "0");
        Q_Titulo_Aberto.Post();
    }
    if (onde && Q_Titulo_Aberto.BookmarkValid(onde)) Q_Titulo_Aberto.GotoBookmark(onde);
}

// ---- company changes ----

void TF_Pagamento_Titulo_Novo::DBLookupComboBox1CloseUp(TComponent*) {
    // The company follows the local one chosen, which replaces an earlier choice of all companies.
    // The criteria are then filled again, with the finance parameters of the new local company
    // open.
    DBLookupComboBox2->SetKeyValue(Value(local()));
    abreParametrosFinanceiros(local());
    preencheFiltroCriterio();
}

void TF_Pagamento_Titulo_Novo::DBLookupComboBox2CloseUp(TComponent*) {
    if (V_UtilizaEmpresaLocalConformeContaCorrente != 1) return;
    Q_Titulo_Aberto.Close();
    const double e = empresaCombo();
    // The choice of all companies has no counterpart in the local combo, whose list holds real
    // companies alone, so 0 falls back to the session's own.
    DBLookupComboBox1->SetKeyValue(e == 0 ? core::EmpresaAtual() : Value(e));
    preencheFiltroCriterio();
}

// ---- pages ----

void TF_Pagamento_Titulo_Novo::PageControl1Change(TComponent*) {
    // Details act on the open titles' grid, so the button is live on that page alone, and when the
    // list has rows.
    if (PageControl1->ActivePage() == TabSheet1)
        b_detalhes->SetEnabled(listaTemLinhas());
    else
        b_detalhes->SetEnabled(false);
    if (PageControl1->ActivePage() == TabSheet2) entraPaginaPagos();
    if (PageControl1->ActivePage() == TabSheet3) entraPaginaEstornos();
}

// ---- refresh and currency services ----

void TF_Pagamento_Titulo_Novo::Reativa_Sql() {
    // Refreshes the list with the parameters left from the last search, rewriting the currency
    // rows before the list opens, as a search does. Clearing Edit1 keeps a leftover key from being
    // entered the next time the field is left.
    Edit1->SetText("");
    gravaMoedas();
    abreLista();
    if (ComboBox1->ItemIndex() == crChave) return;
    ajustaBotoes(true);
}

double TF_Pagamento_Titulo_Novo::ValorIndice(int codigo_indice, DateTime data_base) {
    auto q = interno::Abre("SELECT TORVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA_BASE) VALOR FROM DUAL",
                           {{"CODIGO_INDICE", Value(codigo_indice)}, {"DATA_BASE", Value(data_base)}});
    return q->FieldByName("VALOR")->AsFloat();
}

// Adds to the caller's values two that the screen holds: the national currency, set when the list
// opens, and the closing taken from Q_Pagamento_Titulo. The result therefore depends on the state
// of both queries and not on the arguments alone.
double TF_Pagamento_Titulo_Novo::ConversaoMoedas(int indice_titulo_, int indice_conta, DateTime data_base) {
    return FatorCambio(indice_titulo_, indice_conta, data_base, moeda_nacional, FechamentoDoTitulo(Q_Pagamento_Titulo));
}

// Updates first and inserts when no row was touched, so entering a title again changes its row and
// does not add a second one. The block commits, which also ends whatever transaction is open in
// the session.
void TF_Pagamento_Titulo_Novo::AtualizaMoeda(double sequencial_titulo_pagar, double moeda) {
    interno::Executa(
        "BEGIN\n"
        "  UPDATE TORVO_FIN.TEMP_MOEDA_LIQUIDACAO SET MOEDA = :MOEDA WHERE CHAVE = :CHAVE;\n"
        "  IF SQL%ROWCOUNT = 0 THEN\n"
        "    INSERT INTO TORVO_FIN.TEMP_MOEDA_LIQUIDACAO (CHAVE, MOEDA) VALUES (:CHAVE, :MOEDA);\n"
        "  END IF;\n"
        "  COMMIT;\n"
        "END;",
        {{"CHAVE", Value(sequencial_titulo_pagar)}, {"MOEDA", Value(moeda)}});
}

// The qualified name matters: plain Redonda would find this member and call itself without end.
// Halves go to the even neighbour: 0.125 to two places is 12.5 after scaling, rounds to 12 and
// gives 0.12.
double TF_Pagamento_Titulo_Novo::Redonda(double VR, std::uint8_t casas) const { return settlement::Redonda(VR, casas); }

// ---- title detail ----

void TF_Pagamento_Titulo_Novo::b_detalhesClick(TComponent*) {
    if (!listaTemLinhas()) return;
    // The currency rows are emptied before the detail opens; gravaMoedas writes them again on the
    // next search or entry, or in Reativa_Sql.
    esvaziaMoedas();
    MostraTituloSomenteLeitura(Q_Titulo_Aberto.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                               Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
}

}  // namespace settlement
