#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "remittance/RemittanceServices.h"

namespace remittance {

namespace {

using namespace platform::report;

TReportLabel& label(TReportBand& band, const char* name, std::string caption, double left, double top, double width,
                    bool bold = false) {
    TReportLabel& l = band.Add<TReportLabel>(name);
    l.Caption = std::move(caption);
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Font.Bold = bold;
    return l;
}

void rule(TReportBand& band, const char* name, double top) {
    TReportShape& s = band.Add<TReportShape>(name);
    s.Left = 0;
    s.Top = top;
    s.Width = band.Width();
    s.Height = 4;
}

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

void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& envio) {
    platform::db::TQuery Q_Relatorio;
    Q_Relatorio.SetName("Q_Relatorio");
    Q_Relatorio.SetDatabaseName("Data_Base");
    Q_Relatorio.SQL().Add("SELECT L.*,");
    Q_Relatorio.SQL().Add("       P.NUMERO_TITULO,");
    Q_Relatorio.SQL().Add("       F.RAZAO_SOCIAL");
    Q_Relatorio.SQL().Add("FROM TORVO_FIN.LOG_REMESSA_PAGFOR L");
    Q_Relatorio.SQL().Add("     LEFT JOIN TORVO_FIN.TITULO_PAGAR P ON L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR");
    Q_Relatorio.SQL().Add("     LEFT JOIN TORVO_MAT.FORNECEDOR F ON P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR");

    TReport report;
    report.Name = "F_Relatorio_Log_Remessa_Pagfor";
    report.ReportTitle = kTituloRelatorioLog;
    report.DataSet = &Q_Relatorio;
    const double w = report.Page.BandWidth();

    platform::db::TQuery& pag = envio.Q_Pagamento();
    TReportBand& header = report.AddBand(rbPageHeader, "QRBand2");
    header.Height = 120;
    TReportLabel& title = label(header, "QRLabel1", kTituloRelatorioLog, 0, 0, w, true);
    title.Font.Size = 14;
    title.Alignment = taCenter;
    rule(header, "QRShape1", 24);
    label(header, "QRLabel2", "Empresa: " + pag.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), 0, 34, w, true);
    label(header, "QRLabel3", "Data Pagamento: " + pag.FieldByName("DATA_PAGAMENTO")->AsString(), 0, 54, w / 2, true);
    label(header, "QRLabel11", "Número Pagamento: " + pag.FieldByName("SEQUENCIAL_PAGAMENTO")->AsString(), w / 2, 54,
          w / 2, true);
    rule(header, "QRShape3", 78);

    TReportBand& columns = report.AddBand(rbColumnHeader, "QRBand1");
    columns.Height = 24;
    label(columns, "QRLabel7", "Chave", 0, 0, 60, true);
    label(columns, "QRLabel8", "Título", 64, 0, 100, true);
    label(columns, "QRLabel9", "Fornecedor", 168, 0, 250, true);
    label(columns, "QRLabel10", "Observação", 422, 0, w - 422, true);
    rule(columns, "QRShape4", 18);

    TReportBand& detail = report.AddBand(rbDetail, "QRBand3");
    detail.Height = 20;
    column(detail, "QRDBText1", "SEQUENCIAL_TITULO_PAGAR", 0, 60).WordWrap = false;
    column(detail, "QRDBText2", "NUMERO_TITULO", 64, 100);
    column(detail, "QRDBText3", "CODIGO_FORNECEDOR", 168, 50);
    column(detail, "QRDBText4", "RAZAO_SOCIAL", 222, 196);
    column(detail, "QRDBText5", "OBSERVACAO", 422, w - 422);

    TReportBand& footer = report.AddBand(rbPageFooter, "QRBand4");
    footer.Height = 24;
    rule(footer, "QRShape2", 0);
    label(footer, "QRLabel4", "Torvo - Contas a Pagar", 0, 6, 250);
    TReportSysData& when = footer.Add<TReportSysData>("QRSysData1");
    when.Data = TSysData::DateTime;
    when.Text = "Emissão: ";
    when.Left = 260;
    when.Top = 6;
    when.Width = 220;
    TReportSysData& page = footer.Add<TReportSysData>("QRSysData2");
    page.Data = TSysData::PageNumber;
    page.Text = "Página: ";
    page.Left = w - 120;
    page.Top = 6;
    page.Width = 120;
    page.Alignment = taRightJustify;

    Q_Relatorio.Close();
    Q_Relatorio.Open();
    report.Preview();
}

}  // namespace remittance
