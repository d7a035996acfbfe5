/*
 * Shows the recorded accounting inconsistencies in a grid and prints them as a report, both fed by
 * the one query Q_Inconsistencia. The constructor sets up the query, builds grid and report from
 * the shared table kColunas, and opens the query last. FormCreate then reads the company and
 * period texts, which RelatorioBeforePrint copies into the report's header, so it has to run
 * before printing or those labels stay blank.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/SharedDatabase.h"
#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;
namespace report = platform::report;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// A column of the list and of the report: its title, its field, and its
// place across the report's band.
struct Coluna {
    const char* titulo;
    const char* campoGrade;
    const char* campoRelatorio;
    TAlignment alinhamento;
    // Used by the report alone, for heading and data both, which keeps them in line; the grid sets
    // no widths.
    double esquerda, largura;
};

// The order here is the column order of grid and report. Places are set by hand and must not
// overlap: "Data" starts at 58 and is 70 wide, so it ends at 128, 4 before "Chave". Each field
// named must come from the query.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA", "CODIGO_EMPRESA", taRightJustify, 0, 50},
    {"Data", "DATA", "DATA", taLeftJustify, 58, 70},
    {"Chave", "CHAVE", "CHAVE", taRightJustify, 132, 60},
    {"Espécie", "ESPECIE", "ESPECIE", taLeftJustify, 200, 90},
    {"Documento", "DOCUMENTO", "DOCUMENTO", taLeftJustify, 294, 100},
    // The list shows the first 250 characters; the report the whole text.
    {"Descrição", "DESCRICAO", "DESCRICAO_ERRO", taLeftJustify, 398, 340},
};

// Returns the label itself so that a caller can set its font or keep its address, as is done for
// pplbEmpresa and pplbPeriodo.
report::TReportLabel& Rotulo(report::TReportBand& band, const std::string& name, const std::string& caption,
                             double left, double top, double width, TAlignment alignment = taLeftJustify) {
    auto& l = band.Add<report::TReportLabel>(name);
    l.Caption = caption;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Alignment = alignment;
    return l;
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia()
    : TF_Single_Form5("TF_ProcessarContabilizacaoInconsistencia") {
    RegisterClass("TF_ProcessarContabilizacaoInconsistencia", "TF_Single_Form5");
    SetCaption("Inconsistências Contábeis");

    ToolButton1 = Create<TToolButton>(this, "ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(tbsDivider);
    B_Imprime = AddToolButton(*this, *ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
    B_Imprime->SetFlat(true);
    B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };

    Q_Inconsistencia.SetName("Q_Inconsistencia");
    Q_Inconsistencia.SetDatabaseName("Data_Base");
    // i.* brings the full descricao_erro for the report, and the alias descricao gives the grid
    // its shortened text. Renaming either one means changing kColunas too.
    for (const char* linha :
         {"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
          "  from torvo_fis.inconsistencia_contabilizacao i", "order by i.data,", "         i.especie"})
        Q_Inconsistencia.SQL().Add(linha);
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);

    MontaGrade();
    MontaRelatorio();
    // Open from the moment the screen is loaded, before its creation event.
    Q_Inconsistencia.Open();
}

// C++ destroys the members, DS_Inconsistencia among them, before the base class destructor runs,
// so the components cannot be left for the base to free.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid's links go before the data source they point at.
    DestroyComponents();
    // Cleared only when it points at this instance; destroying another one leaves the global as it
    // is.
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::MontaGrade() {
    cxGrid1 = Create<TcxGrid>(this, "cxGrid1");
    cxGrid1->SetParent(this);
    cxGrid1DBTableView1 = Create<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->DataController().SetDataSource(&DS_Inconsistencia);
    cxGrid1DBTableView1->Footer = true;
    cxGrid1DBTableView1->Editing = false;
    for (const Coluna& c : kColunas) {
        TcxGridColumn* col = cxGrid1DBTableView1->CreateColumn();
        // The name joins the view's name and the field, as in cxGrid1DBTableView1CODIGO_EMPRESA.
        col->SetName(std::string("cxGrid1DBTableView1") + c.campoGrade);
        col->Caption = c.titulo;
        col->FieldName = c.campoGrade;
        col->Editing = false;
    }
    // The row count hangs on the first column, so this must follow the loop that creates it.
    cxGrid1DBTableView1->DataController().FooterSummaryItems.push_back(
        TcxGridSummaryItem{cxGrid1DBTableView1->Columns(0), skCount, "Total:,0"});
    cxGrid1->AddLevel(cxGrid1DBTableView1);
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    Relatorio.Name = "Relatorio";
    Relatorio.ReportTitle = "Relação Inconsistências Contabilização";
    Relatorio.DataSet = &Q_Inconsistencia;
    Relatorio.Page.LeftMargin = Relatorio.Page.TopMargin = Relatorio.Page.RightMargin = 6.35;
    Relatorio.Page.BottomMargin = 19.05;
    Relatorio.BeforePrint = [this](report::TReport& r, bool& print) { RelatorioBeforePrint(r, print); };
    // Taken once the margins are set. Places at the right edge are counted back from it: the page
    // number starts at largura - 48 and is 48 wide, so it ends exactly at the edge.
    const double largura = Relatorio.Page.BandWidth();

    report::TReportBand& cabecalho = Relatorio.AddBand(report::rbPageHeader, "ppHeaderBand1");
    cabecalho.Height = 90;
    auto& titulo =
        Rotulo(cabecalho, "ppLabelTitulo", "Relação Inconsistências Contabilização", 0, 0, largura, taRightJustify);
    titulo.Font.Size = 14;
    titulo.Font.Bold = true;
    Rotulo(cabecalho, "ppLabelEmpresa", "Empresa:", 0, 30, 60);
    // Left blank here because the constructor runs before FormCreate has the texts; the pointers
    // let RelatorioBeforePrint fill them in.
    pplbEmpresa = &Rotulo(cabecalho, "pplbEmpresa", "", 62, 30, 400);
    Rotulo(cabecalho, "ppLabelPeriodo", "Período:", 0, 48, 60);
    pplbPeriodo = &Rotulo(cabecalho, "pplbPeriodo", "", 62, 48, 400);
    // Headings belong to the page header, so they repeat with it; they take the same left, width
    // and alignment as the data below.
    for (const Coluna& c : kColunas)
        Rotulo(cabecalho, std::string("ppLabel") + c.campoRelatorio, c.titulo, c.esquerda, 70, c.largura, c.alinhamento)
            .Font.Bold = true;

    // Grows with the description, which may run over many lines.
    report::TReportBand& detalhe = Relatorio.AddBand(report::rbDetail, "ppDetailBand1");
    detalhe.Height = 17;
    for (const Coluna& c : kColunas) {
        auto& t = detalhe.Add<report::TReportDBText>(std::string("ppDB") + c.campoRelatorio);
        t.DataField = c.campoRelatorio;
        t.Left = c.esquerda;
        t.Width = c.largura;
        t.Alignment = c.alinhamento;
        // string_view compares the characters; a plain == between the two C strings would compare
        // addresses. The other columns stay on one line.
        if (std::string_view(c.campoRelatorio) == "DESCRICAO_ERRO") t.WordWrap = t.Stretch = true;
    }

    report::TReportBand& rodape = Relatorio.AddBand(report::rbPageFooter, "ppFooterBand1");
    rodape.Height = 20;
    // The title is read once, while the screen is being built; a later change to it does not reach
    // the footer.
    Rotulo(rodape, "ppLabelProduto", Application().Title(), 0, 2, 300);
    Rotulo(rodape, "ppLabelEmissao", "Emissão:", 430, 2, 50);
    auto& data = rodape.Add<report::TReportSysData>("ppSystemVariableData");
    data.Data = report::TSysData::Date;
    data.Left = 482;
    data.Top = 2;
    data.Width = 80;
    Rotulo(rodape, "ppLabelPagina", "Pag.:", largura - 90, 2, 40, taRightJustify);
    auto& pagina = rodape.Add<report::TReportSysData>("ppSystemVariablePagina");
    pagina.Data = report::TSysData::PageNumber;
    pagina.Left = largura - 48;
    pagina.Top = 2;
    pagina.Width = 48;
    pagina.Alignment = taRightJustify;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TComponent* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // Company and period are read once per screen, so every print from it carries the same header
    // even if the current company changes meanwhile.
    sEmpresaContabil = core::NomeEmpresaCodigo(core::EmpresaAtual().asDouble());
    // The server's clock, once for each side of the period.
    sPeriodoContabil = core::DataServidor().toDateString() + " a " + core::DataServidor().toDateString();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TComponent* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TComponent*) { Relatorio.Print(); }

// Runs for each print and leaves the print flag alone, so it never cancels the report.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::TReport&, bool&) {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

}  // namespace framework
