/*
 * Builds the credit query and runs the screen that lists, filters, colours and prints its rows.
 * The same Q_Credito feeds the grid, the detail form and the report, so its SQL text and parameter
 * values are state shared by all three. A search closes the query, puts its text together again,
 * switches the situation blocks and then gives the parameters before opening. Printing reuses that
 * text and those values for the currency totals, so it follows the last search that was run.
 */
#include "settlement/credit/U_IdentificacaoCreditoPagar.h"

#include <cmath>

#include "core/SharedDatabase.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/GlobaisDaTela.h"
#include "framework/U_Preview.h"
#include "framework/GlobalDialogs.h"
#include "payables/ControlesTela.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
namespace rpt = platform::report;
using payables::poe;
using platform::DateTime;
using platform::Value;

namespace {

const std::vector<std::string>& blocosSituacao() {
    static const std::vector<std::string> b{"PENDENTE", "IDENTIFICADO"};
    return b;
}

// Drops the time of day before converting to text: a day count of 45000.75 becomes 45000, so the
// report's period line carries dates without hours.
std::string data(const DateTime& d) { return Value(DateTime(std::floor(d.days()))).toString(); }

}  // namespace

// Condicoes is placed right after "WHERE 1 = 1", which is why its lines start with AND and why an
// empty text also gives a valid query. Ordem goes straight after ORDER BY and so may not be empty.
// Both are SQL text; the list's own conditions bring their values in as bind parameters.
std::string SqlCredito(const std::string& Condicoes, const std::string& Ordem) {
    // The pending value is the credit less the net of its linked settlements: 1000.00 with links
    // of 300.00 and 200.00 gives 500.00. With no link the SUM is null, and NVL makes it 0 so that
    // the whole value stays pending. Currency and company come from the return's outgoing note
    // when there is one, else from the credit itself. The left joins keep credits that have no
    // note, supplier or type.
    return "SELECT C.ID_CREDITO_PAGAR, C.DATA, C.CODIGO_FORNECEDOR, C.CODIGO_TIPO_BAIXA, C.VALOR,\n"
           "       C.DATA_IDENTIFICACAO, C.USUARIO_IDENTIFICACAO, C.SEQUENCIAL_NOTA_DEVOLUCAO ID_NOTA_DEVOLUCAO,\n"
           "       C.OBSERVACAO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, TB.DESCRICAO DESCRICAO_TIPO_BAIXA,\n"
           "       NS.NUMERO_NOTA_SAIDA DOCUMENTO, NVL(NS.CODIGO_INDICE, C.CODIGO_INDICE) CODIGO_INDICE,\n"
           "       I.CIFRA CIFRA_INDICE,\n"
           "       C.VALOR - NVL((SELECT SUM(PF.VALOR_LIQUIDO)\n"
           "                        FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI\n"
           "                        JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = CI.ID_PAGAMENTO_FATURA\n"
           "                       WHERE CI.ID_CREDITO_PAGAR = C.ID_CREDITO_PAGAR), 0) VALOR_PENDENTE,\n"
           "       NVL(NS.CODIGO_EMPRESA, C.CODIGO_EMPRESA) CODIGO_EMPRESA,\n"
           "       CASE WHEN C.DATA_IDENTIFICACAO IS NULL THEN 'Pendente' ELSE 'Identificado' END SITUACAO,\n"
           "       CASE WHEN C.DATA_IDENTIFICACAO IS NULL THEN NULL\n"
           "            ELSE TO_CHAR(C.DATA_IDENTIFICACAO, 'DD/MM/YYYY') || ' - ' || C.USUARIO_IDENTIFICACAO END\n"
           "            DATA_USUARIO_IDENTIFICACAO\n"
           "  FROM TORVO_FIN.CREDITO_PAGAR C\n"
           "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR\n"
           "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA\n"
           "  LEFT JOIN TORVO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = C.SEQUENCIAL_NOTA_DEVOLUCAO\n"
           "  LEFT JOIN TORVO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
           "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = NVL(NS.CODIGO_INDICE, C.CODIGO_INDICE)\n"
           " WHERE 1 = 1\n" +
           Condicoes + " ORDER BY " + Ordem;
}

// Creates the controls, then the query, then the event handlers, and last the detail form, which
// receives a pointer to this form's query.
TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(std::string className)
    : framework::TF_EntryGrid2(std::move(className)) {
    RegisterClass("TF_IdentificacaoCreditoPagar", "TF_EntryGrid2");
    SetCaption("Identificação Crédito Fornecedor");
    poe<TLabel>(this, this, "Label_Fornecedor", "Fornecedor");
    EdFornecedor = poe<TEdit>(this, this, "EdFornecedor");
    b_fornecedor = poe<TSpeedButton>(this, this, "b_fornecedor");
    lblFornecedor = poe<TLabel>(this, this, "lblFornecedor", "< Todos >");
    poe<TLabel>(this, this, "Label_Periodo", "Período");
    DateEdit1 = poe<TDBDateEdit>(this, this, "DateEdit1");
    DateEdit2 = poe<TDBDateEdit>(this, this, "DateEdit2");
    cbPendentes = poe<TCheckBox>(this, this, "cbPendentes", "Pendentes");
    cbIdentificados = poe<TCheckBox>(this, this, "cbIdentificados", "Identificados");
    // Ticked while OnClick has no handler yet, so setting the initial state starts no query.
    cbPendentes->SetChecked(true);
    b_executa = poe<TSpeedButton>(this, this, "b_executa");
    b_executa->SetHint("Executa a consulta");
    b_detalhes = poe<TSpeedButton>(this, this, "b_detalhes", "&Detalhes");
    Executar1 = framework::AddMenuEntry(*this, *PopupMenu1, "Executar1", "Executar", "");
    DBGrid1 = poe<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetDataSource(&DS_Credito);
    DS_Credito.SetDataSet(&Q_Credito);
    // FieldName must be a column or alias of SqlCredito; renaming an alias there means changing it
    // here, in the report and in the detail form.
    for (auto [campo, titulo] :
         {std::pair{"DATA", "Data"}, std::pair{"CODIGO_FORNECEDOR", "Fornecedor"},
          std::pair{"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}, std::pair{"DOCUMENTO", "Documento"},
          std::pair{"CIFRA_INDICE", "Moeda"}, std::pair{"VALOR", "Valor"},
          std::pair{"DATA_USUARIO_IDENTIFICACAO", "Data Identificação"}}) {
        TColumn* c = DBGrid1->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
    }
    // Credits are neither created nor deleted from this list, so the inherited buttons for that
    // are hidden.
    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);

    Q_Credito.SetName("Q_Credito");
    Q_Credito.SetDatabaseName("Data_Base");
    // Zero in codigo_fornecedor or chave switches that condition off, which lets one text serve
    // both the search and the opening of a single credit. TRUNC on both ends makes the period
    // count whole days, the last one included. The two situation blocks contradict each other, so
    // at most one may be active: with both on, no row could match.
    Q_Credito.SQL().SetText(
        SqlCredito("   AND TRUNC(C.DATA) BETWEEN TRUNC(:data_inicial) AND TRUNC(:data_final)\n"
                   "   AND (:codigo_fornecedor = 0 OR C.CODIGO_FORNECEDOR = :codigo_fornecedor)\n"
                   "   AND (:chave = 0 OR C.ID_CREDITO_PAGAR = :chave)\n"
                   "   /*PENDENTE(I)*/ AND C.DATA_IDENTIFICACAO IS NULL /*PENDENTE(F)*/\n"
                   "   /*IDENTIFICADO(I)*/ AND C.DATA_IDENTIFICACAO IS NOT NULL /*IDENTIFICADO(F)*/\n",
                   "F.RAZAO_SOCIAL, NVL(NS.CODIGO_INDICE, C.CODIGO_INDICE), C.DATA, NS.NUMERO_NOTA_SAIDA"));
    // Cached updates with an update object let the detail form edit VALOR_PENDENTE on the rows of
    // this joined query. UpdateCredito is given no statements here, so such an edit stays in
    // memory.
    Q_Credito.SetCachedUpdates(true);
    Q_Credito.SetUpdateObject(&UpdateCredito);
    // The fields are looked up after opening, so the format is applied again each time the query
    // is opened.
    Q_Credito.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR", "VALOR_PENDENTE"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
    };
    MainTable = &Q_Credito;
    SetMaintableFiltro(&Q_Credito);

    b_executa->OnClick = [this](TComponent* s) { b_executaClick(s); };
    // The menu entry has an enabled state of its own, so it checks the button's before running the
    // same search. The grid's double click does likewise with b_detalhes.
    Executar1->OnClick = [this](TComponent* s) {
        if (b_executa->Enabled()) b_executaClick(s);
    };
    cbPendentes->OnClick = [this](TComponent*) { SituacaoClick(cbPendentes); };
    cbIdentificados->OnClick = [this](TComponent*) { SituacaoClick(cbIdentificados); };
    EdFornecedor->OnExit = [this](TComponent* s) { EdFornecedorExit(s); };
    b_fornecedor->OnClick = [this](TComponent* s) { b_fornecedorClick(s); };
    payables::F3Pressiona(EdFornecedor, b_fornecedor, false);
    b_detalhes->OnClick = [this](TComponent* s) { b_detalhesClick(s); };
    DBGrid1->OnDblClick = [this](TComponent* s) {
        if (b_detalhes->Enabled()) b_detalhesClick(s);
    };
    DBGrid1->OnDrawColumnCell = [this](TCustomDBGrid* g, TGridCellCanvas& c, int col, TColumn* coluna,
                                       TGridDrawState st) { DBGrid1DrawColumnCell(g, c, col, coluna, st); };

    // The detail form works on the list's current row, not on a copy: the pending value it sets
    // shows in this grid, and moving or closing Q_Credito while it is open would change the credit
    // under it.
    F_IdentificacaoCreditoPagarDetalhe =
        Create<TF_IdentificacaoCreditoPagarDetalhe>(this, "F_IdentificacaoCreditoPagarDetalhe");
    F_IdentificacaoCreditoPagarDetalhe->CreditoDaLista = &Q_Credito;
}

TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar() = default;

// Both ends of the period get the same day, so Data must be the credit's own date or the key will
// find nothing. Both situation blocks are switched off, which lets an identified credit be found
// as well as a pending one. Chave 0 lifts the key condition and would list that day's credits;
// Fornecedor 0 lifts the supplier condition.
void TF_IdentificacaoCreditoPagar::AbreCredito(double Fornecedor, DateTime Data, double Chave) {
    Q_Credito.Close();
    core::AlternaBlocosSQL(Q_Credito, blocosSituacao(), false);
    Q_Credito.ParamByName("codigo_fornecedor").SetValue(Value(Fornecedor));
    Q_Credito.ParamByName("data_inicial").SetValue(Value(Data));
    Q_Credito.ParamByName("data_final").SetValue(Value(Data));
    Q_Credito.ParamByName("chave").SetValue(Value(Chave));
    Q_Credito.Open();
}

// The parameters must have values before the inherited FormShow, which opens the query. The date
// edits are filled afterwards with the same day, so the screen shows the period that was used.
void TF_IdentificacaoCreditoPagar::FormShow(TComponent* Sender) {
    core::AlternaBlocosSQL(Q_Credito, blocosSituacao(), false);
    // The base showing opens the list: on today's credits of every supplier.
    const DateTime hoje(std::floor(core::DataServidor().days()));
    for (const char* p : {"data_inicial", "data_final"}) Q_Credito.ParamByName(p).SetValue(Value(hoje));
    for (const char* p : {"codigo_fornecedor", "chave"}) Q_Credito.ParamByName(p).SetValue(Value(0));
    framework::TF_EntryGrid2::FormShow(Sender);
    DateEdit1->SetDate(hoje);
    DateEdit2->SetDate(hoje);
}

// Empty text, or text that is not a number, counts as 0, and the query reads 0 as every supplier.
double TF_IdentificacaoCreditoPagar::fornecedor() const {
    const std::optional<double> v = platform::parseFloat(EdFornecedor->Text());
    return v ? *v : 0;
}

// The order matters: the text is replaced first, because the block switches work on the text in
// place, and the parameters are set on the finished text just before opening.
void TF_IdentificacaoCreditoPagar::b_executaClick(TComponent*) {
    Q_Credito.Close();
    const std::string condicao = GetCriterioFiltro();
    // A filter criterion goes around the whole query as an outer WHERE, so it can name result
    // aliases such as SITUACAO or VALOR_PENDENTE, which the inner WHERE could not. The block marks
    // stay inside the inner text and can still be switched.
    Q_Credito.SQL().SetText(condicao.empty()
                                ? GetSQLPrincipal()
                                : "select * from ( " + GetSQLPrincipal() + ") " + " WHERE (" + condicao + ")");
    const bool pendentes = cbPendentes->Checked(), identificados = cbIdentificados->Checked();
    // A block is switched on when its box alone is ticked. With both ticked, both blocks are off
    // and no condition on the identification date remains, which lists the two situations
    // together.
    core::AlternaBlocosSQL(Q_Credito, {"PENDENTE"}, pendentes && !identificados);
    core::AlternaBlocosSQL(Q_Credito, {"IDENTIFICADO"}, identificados && !pendentes);
    Q_Credito.ParamByName("codigo_fornecedor").SetValue(Value(fornecedor()));
    Q_Credito.ParamByName("data_inicial").SetValue(Value(DateEdit1->Date()));
    Q_Credito.ParamByName("data_final").SetValue(Value(DateEdit2->Date()));
    Q_Credito.ParamByName("chave").SetValue(Value(0));
    Q_Credito.Open();
}

// Clearing the last ticked box ticks the other one: unticking Pendentes while Identificados is
// clear moves the list to the identified credits. The list is then searched again.
void TF_IdentificacaoCreditoPagar::SituacaoClick(TCheckBox* Caixa) {
    // One situation at least is always asked for.
    if (!cbPendentes->Checked() && !cbIdentificados->Checked())
        (Caixa == cbPendentes ? cbIdentificados : cbPendentes)->SetChecked(true);
    b_executaClick(Caixa);
}

// Keeps the name beside the code in step with it. Code 0 shows the "all" caption; a code with no
// supplier leaves the name blank, yet a search still filters by that code.
void TF_IdentificacaoCreditoPagar::EdFornecedorExit(TComponent*) {
    const double codigo = fornecedor();
    if (codigo == 0) {
        lblFornecedor->SetCaption("< Todos >");
        return;
    }
    const Value nome = core::BuscaValor("TORVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", Value(codigo));
    lblFornecedor->SetCaption(nome.isNull() ? std::string() : nome.toString());
}

// The second argument picks the column handed back, here the supplier code. A null result leaves
// the field and its name as they were; otherwise the name is looked up as if the code had been
// typed.
void TF_IdentificacaoCreditoPagar::b_fornecedorClick(TComponent* Sender) {
    const Value v = framework::F_PesquisaGlobal2->Open(
        "SELECT F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\",\n"
        "       F.NOME_FANTASIA \"Fantasia\"\n"
        "  FROM TORVO_MAT.FORNECEDOR F",
        2, framework::pgWordSearch, 1, 1);
    if (v.isNull()) return;
    EdFornecedor->SetText(v.toString());
    EdFornecedorExit(Sender);
}

// The detail form takes the current row of Q_Credito, so it is not opened over a closed or empty
// list. It writes the identification date with statements of its own, which this row does not see
// by itself; hence the call with the credit's key after it closes.
void TF_IdentificacaoCreditoPagar::b_detalhesClick(TComponent*) {
    if (!Q_Credito.Active() || Q_Credito.IsEmpty()) return;
    F_IdentificacaoCreditoPagarDetalhe->ShowModal();
    AtualizaValueFields("ID_CREDITO_PAGAR");
}

// The focused selected cell gets white text and returns early, so the situation colour cannot
// replace it. Elsewhere a row without an identification date is red and one with it is blue.
void TF_IdentificacaoCreditoPagar::DBGrid1DrawColumnCell(TCustomDBGrid* Sender, TGridCellCanvas& Canvas, int, TColumn*,
                                                         TGridDrawState State) {
    if (State.Selected && State.Focused) {
        Canvas.FontColor = clWhite;
        return;
    }
    db::TDataSet* d = Sender->DataSet();
    if (!d || d->IsEmpty()) return;
    Canvas.FontColor = d->FieldByName("DATA_IDENTIFICACAO")->IsNull() ? clRed : clBlue;
}

// Wraps the list's present SQL, with its filter and active blocks, as an inner query, so the
// totals cover the same conditions as the rows. The wrapped text has the same parameter names,
// which is why the values can be copied by name. Amounts in different currencies are not added
// together: there is one result row for each currency symbol.
std::unique_ptr<db::TQuery> TF_IdentificacaoCreditoPagar::ResumoPorMoeda() {
    auto resumo = std::make_unique<db::TQuery>();
    resumo->SetDatabaseName("Data_Base");
    resumo->SQL().SetText("select v.cifra_indice, sum(v.valor) valor, sum(v.valor_pendente) valor_pendente FROM (" +
                          Q_Credito.SQL().Text() + " ) v GROUP BY v.cifra_indice");
    for (int i = 0; i < Q_Credito.Params().Count(); ++i) {
        db::TParam& p = Q_Credito.Params()[i];
        resumo->ParamByName(p.Name()).SetValue(p.Value());
    }
    resumo->Open();
    return resumo;
}

// The summary is opened before the report is built, because MontaRelatorio reads it to its end and
// turns its rows into fixed captions. The detail rows are different: the report reads them from
// Q_Credito as it prints.
void TF_IdentificacaoCreditoPagar::B_PrintClick(TComponent* Sender) {
    framework::TF_EntryGrid2::B_PrintClick(Sender);
    std::unique_ptr<db::TQuery> resumo = ResumoPorMoeda();
    std::unique_ptr<rpt::TReport> r = MontaRelatorio(*resumo);
    framework::GlobaisDaTela globais;
    globais.Aponta(framework::F_Preview, Create<framework::TF_Preview>(this, ""))->Execute(*r);
}

// Builds the bands from the page header to the page footer. The returned report holds pointers to
// Q_Credito and handlers that use this form, so the form must outlive it. Resumo is needed during
// this call only.
std::unique_ptr<rpt::TReport> TF_IdentificacaoCreditoPagar::MontaRelatorio(db::TQuery& Resumo) {
    auto r = std::make_unique<rpt::TReport>();
    r->Name = "ppRelatorio";
    r->ReportTitle = "Identificação Crédito Fornecedor";
    r->DataSet = &Q_Credito;
    auto rotulo = [](rpt::TReportBand& b, const std::string& nome, const std::string& texto, double left, double top,
                     double width, bool negrito = false) -> rpt::TReportLabel& {
        auto& l = b.Add<rpt::TReportLabel>(nome);
        l.Caption = texto;
        l.Left = left;
        l.Top = top;
        l.Width = width;
        l.Font.Bold = negrito;
        return l;
    };
    // A field given a format here is an amount and is right-aligned. The date column sets its
    // format after the call instead, and so keeps the default alignment.
    auto campo = [this](rpt::TReportBand& b, const std::string& nome, const std::string& f, double left, double width,
                        const std::string& formato = {}) -> rpt::TReportDBText& {
        auto& t = b.Add<rpt::TReportDBText>(nome);
        t.DataSet = &Q_Credito;
        t.DataField = f;
        t.DisplayFormat = formato;
        t.Left = left;
        t.Width = width;
        if (!formato.empty()) t.Alignment = rpt::taRightJustify;
        return t;
    };

    rpt::TReportBand& cabecalho = r->AddBand(rpt::rbPageHeader, "ppHeaderBand");
    cabecalho.Height = 90;
    // The logo is read once for the life of the form. The flag, not the pointer, records that, so
    // a company without a logo is not asked for again at the next print.
    if (!logotipoLido_) {
        logotipo_ = core::LogotipoEmpresa();
        logotipoLido_ = true;
    }
    auto& logo = cabecalho.Add<rpt::TReportImage>("ppLogotipo");
    logo.Width = 120;
    logo.Height = 40;
    logo.Stretch = true;
    // The report gets its own copy of the picture, and the cached one stays with the form.
    if (logotipo_) logo.Picture = std::make_shared<rpt::TRgbImage>(*logotipo_);
    rotulo(cabecalho, "ppTitulo", "Identificação Crédito Fornecedor", 140, 0, 450, true);
    rotulo(cabecalho, "ppPeriodo", "Período: " + data(DateEdit1->Date()) + " a " + data(DateEdit2->Date()), 140, 22,
           450);
    const bool p = cbPendentes->Checked(), i = cbIdentificados->Checked();
    rotulo(cabecalho, "ppSituacao",
           std::string("Situação: ") + (p && i ? "Pendente, Identificado"
                                        : p    ? "Pendente"
                                               : "Identificado"),
           140, 44, 450);

    // The groups nest currency inside supplier and break as the field changes from row to row, so
    // they rely on the query ordering by supplier name and then by currency.
    rpt::TReportBand& fornecedor = r->AddBand(rpt::rbGroupHeader, "ppGrupoFornecedor");
    fornecedor.GroupField = "CODIGO_FORNECEDOR";
    fornecedor.Height = 40;
    rotulo(fornecedor, "ppLFornecedor", "Fornecedor:", 0, 0, 80, true);
    campo(fornecedor, "ppCodigoFornecedor", "CODIGO_FORNECEDOR", 80, 60);
    campo(fornecedor, "ppRazaoSocial", "RAZAO_SOCIAL_FORNECEDOR", 145, 400);
    const std::pair<const char*, double> colunas[] = {{"Data", 0},    {"Documento", 80}, {"Identificação", 180},
                                                      {"Valor", 330}, {"Pendente", 430}, {"Situação", 540}};
    for (const auto& [texto, left] : colunas) rotulo(fornecedor, std::string("ppL") + texto, texto, left, 20, 95, true);

    rpt::TReportBand& moeda = r->AddBand(rpt::rbGroupHeader, "ppGrupoMoeda");
    moeda.GroupField = "CIFRA_INDICE";
    // This header has no height and prints nothing; it is there to start the currency group and to
    // reset its sums.
    moeda.Height = 0;

    rpt::TReportBand& detalhe = r->AddBand(rpt::rbDetail, "ppDetalhe");
    detalhe.Height = 18;
    campo(detalhe, "ppData", "DATA", 0, 75).DisplayFormat = "dd/mm/yyyy";
    campo(detalhe, "ppDocumento", "DOCUMENTO", 80, 95);
    campo(detalhe, "ppIdentificacao", "DATA_USUARIO_IDENTIFICACAO", 180, 145);
    campo(detalhe, "ppValor", "VALOR", 330, 95, ",0.00");
    campo(detalhe, "ppPendente", "VALOR_PENDENTE", 430, 95, ",0.00");
    campo(detalhe, "ppSituacaoCredito", "SITUACAO", 540, 100);

    // The sums of a supplier's credits in one currency, counted as they print.
    struct Somas {
        double valor = 0, pendente = 0;
    };
    // Shared ownership, because the handlers below run while the report prints, after this
    // function has returned.
    auto somas = std::make_shared<Somas>();
    // Without this reset, one currency's footer would also carry the amounts of the groups before
    // it.
    moeda.BeforePrint = [somas](rpt::TReportBand&, bool&) { *somas = Somas(); };
    // Adds each row as its band prints: credits of 100.00 and 250.00 leave 350.00 for the footer
    // that follows them.
    detalhe.BeforePrint = [this, somas](rpt::TReportBand&, bool&) {
        somas->valor += Q_Credito.FieldByName("VALOR")->AsFloat();
        somas->pendente += Q_Credito.FieldByName("VALOR_PENDENTE")->AsFloat();
    };
    rpt::TReportBand& rodapeMoeda = r->AddBand(rpt::rbGroupFooter, "ppRodapeMoeda");
    rodapeMoeda.GroupHeader = &moeda;
    rodapeMoeda.Height = 20;
    campo(rodapeMoeda, "ppCifra", "CIFRA_INDICE", 250, 70).Font.Bold = true;
    // The bound field would give the value of a single row; OnGetText replaces it with the running
    // sum.
    auto& sv = campo(rodapeMoeda, "ppSomaValor", "VALOR", 330, 95, ",0.00");
    sv.OnGetText = [somas] { return platform::FormatFloat(",0.00", somas->valor); };
    auto& sp = campo(rodapeMoeda, "ppSomaPendente", "VALOR_PENDENTE", 430, 95, ",0.00");
    sp.OnGetText = [somas] { return platform::FormatFloat(",0.00", somas->pendente); };
    r->AddBand(rpt::rbGroupFooter, "ppRodapeFornecedor").GroupHeader = &fornecedor;

    rpt::TReportBand& resumo = r->AddBand(rpt::rbSummary, "ppResumo");
    rotulo(resumo, "ppLTotal", "Total", 0, 0, 80, true);
    double top = 0;
    int linha = 0;
    // One line per currency, 18 units apart. The counter goes into the component names, so they
    // stay distinct: ppTotalValor0, ppTotalValor1.
    for (Resumo.First(); !Resumo.Eof(); Resumo.Next(), ++linha, top += 18) {
        const std::string n = std::to_string(linha);
        rotulo(resumo, "ppTotalCifra" + n, Resumo.FieldByName("CIFRA_INDICE")->AsString(), 250, top, 70, true);
        rotulo(resumo, "ppTotalValor" + n, platform::FormatFloat(",0.00", Resumo.FieldByName("VALOR")->AsFloat()), 330,
               top, 95)
            .Alignment = rpt::taRightJustify;
        rotulo(resumo, "ppTotalPendente" + n,
               platform::FormatFloat(",0.00", Resumo.FieldByName("VALOR_PENDENTE")->AsFloat()), 430, top, 95)
            .Alignment = rpt::taRightJustify;
    }
    // No currency or one keeps the minimum of 20; three lines need 54.
    resumo.Height = std::max(20.0, top);

    rpt::TReportBand& rodape = r->AddBand(rpt::rbPageFooter, "ppFooterBand");
    rodape.Height = 20;
    auto& emissao = rodape.Add<rpt::TReportSysData>("ppEmissao");
    emissao.Data = rpt::TSysData::Date;
    emissao.Text = "Emissão: ";
    emissao.Width = 200;
    auto& pagina = rodape.Add<rpt::TReportSysData>("ppPagina");
    pagina.Data = rpt::TSysData::PageNumber;
    pagina.Text = "Pag.: ";
    pagina.Left = 600;
    pagina.Width = 100;
    return r;
}

}  // namespace settlement
