/*
 * Builds and previews the report of logged inconsistencies. The constructor sets the query's text
 * and lays out the bands, leaving three header labels empty. MostraRelatorioLogRemessa then fills
 * those labels from the payment, opens the query and shows the preview. The query has no filter,
 * so the lines are whatever the log table holds when it opens.
 */
#include "remittance/RelatorioLogRemessa.h"

namespace remittance {

using namespace platform::report;

namespace {

TReportLabel& label(TReportBand& band, const char* name, const std::string& caption, double left, double top,
                    double width) {
    TReportLabel& l = band.Add<TReportLabel>(name);
    l.Caption = caption;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Font.Bold = true;
    return l;
}

TReportShape& rule(TReportBand& band, const char* name, double top) {
    TReportShape& s = band.Add<TReportShape>(name);
    s.Top = top;
    s.Width = band.Width();
    s.Height = 4;
    return s;
}

// WordWrap and Stretch together let a long text, such as OBSERVACAO, go on to further lines within
// its width.
TReportDBText& column(TReportBand& band, const char* name, const char* field, double left, double width) {
    TReportDBText& t = band.Add<TReportDBText>(name);
    t.DataField = field;
    t.Left = left;
    t.Width = width;
    t.WordWrap = true;
    t.Stretch = true;
    return t;
}

}  // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor() {
    Name = "F_Relatorio_Log_Remessa_Pagfor";
    ReportTitle = kTituloRelatorioLog;
    QRLabel1->Caption = kTituloRelatorioLog;

    Q_Relatorio.SetName("Q_Relatorio");
    Q_Relatorio.SetDatabaseName("Data_Base");
    Q_Relatorio.SQL().Add("SELECT L.*,");
    Q_Relatorio.SQL().Add("       P.NUMERO_TITULO,");
    Q_Relatorio.SQL().Add("       F.RAZAO_SOCIAL");
    Q_Relatorio.SQL().Add("  FROM TORVO_FIN.LOG_REMESSA_PAGFOR L");
    // Left joins keep a log row whose title is not found; its title number and supplier name are
    // then null. The name is reached through the title's supplier, while CODIGO_FORNECEDOR comes
    // from the log row itself, so a code can appear without a name.
    Q_Relatorio.SQL().Add(
        "  LEFT JOIN TORVO_FIN.TITULO_PAGAR P ON L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR");
    Q_Relatorio.SQL().Add("  LEFT JOIN TORVO_MAT.FORNECEDOR F ON P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR");
    DataSet = &Q_Relatorio;

    // Below the frame's logo, title and rule.
    const double w = Page.BandWidth();
    // Room for what is added below: the last rule starts at 104 and is 4 high, so it ends at 108.
    QRBand2->Height = 122;
    QRLabel2 = &label(*QRBand2, "QRLabel2", "", 0, 64, w);
    QRLabel3 = &label(*QRBand2, "QRLabel3", "", 0, 82, w / 2);
    QRLabel11 = &label(*QRBand2, "QRLabel11", "", w / 2, 82, w / 2);
    rule(*QRBand2, "QRShape3", 104);

    TReportBand& columns = AddBand(rbColumnHeader, "QRBand1");
    columns.Height = 24;
    // Headings and detail columns share their left edges, 4 apart: 0 to 60, 64 to 164, 168 to 418,
    // then 422 to the band's end. "Fornecedor" spans two detail columns, the code (168 to 218) and
    // the name (222 to 418), so a change of width has to be made in both bands.
    label(columns, "QRLabel7", "Chave", 0, 0, 60);
    label(columns, "QRLabel8", "Título", 64, 0, 100);
    label(columns, "QRLabel9", "Fornecedor", 168, 0, 250);
    label(columns, "QRLabel10", "Observação", 422, 0, w - 422);
    rule(columns, "QRShape4", 18);

    TReportBand& detail = AddBand(rbDetail, "QRBand3");
    detail.Height = 20;
    column(detail, "QRDBText1", "SEQUENCIAL_TITULO_PAGAR", 0, 60).WordWrap = false;
    column(detail, "QRDBText2", "NUMERO_TITULO", 64, 100);
    column(detail, "QRDBText3", "CODIGO_FORNECEDOR", 168, 50);
    column(detail, "QRDBText4", "RAZAO_SOCIAL", 222, 196);
    column(detail, "QRDBText5", "OBSERVACAO", 422, w - 422);
}

TF_Relatorio_Log_Remessa_Pagfor* F_Relatorio_Log_Remessa_Pagfor = nullptr;

void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& envio) {
    auto report = std::make_unique<TF_Relatorio_Log_Remessa_Pagfor>();
    F_Relatorio_Log_Remessa_Pagfor = report.get();
    // Declared after report, so it is destroyed first: the global pointer is cleared before the
    // report is freed, also when Preview raises.
    struct Release {
        ~Release() { F_Relatorio_Log_Remessa_Pagfor = nullptr; }
    } release;
    platform::db::TQuery& pag = envio.Q_Pagamento();
    report->QRLabel2->Caption = "Empresa: " + pag.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString();
    report->QRLabel3->Caption = "Data Pagamento: " + pag.FieldByName("DATA_PAGAMENTO")->AsString();
    report->QRLabel11->Caption = "Número Pagamento: " + pag.FieldByName("SEQUENCIAL_PAGAMENTO")->AsString();
    report->Q_Relatorio.Close();
    // Opened here and not in the constructor, so the rows are those logged up to the moment of
    // showing.
    report->Q_Relatorio.Open();
    report->Preview();
}

}  // namespace remittance
