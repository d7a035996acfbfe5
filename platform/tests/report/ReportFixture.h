/*
 * Builds a report that is ready to prepare: the constructor takes the rows into its own data set,
 * binds the report to it and lays out the bands. Tests then adjust it through the band pointers or
 * by looking a label up by name, before they prepare, preview or save it.
 */
#pragma once
// Rows in memory and a listing laid out the way the library's reports are:
// page header with a title, column headers, one detail line per row and a
// footer with the print date and the page number.
#include <string>

#include "platform/report/Report.h"
#include "platform/tests/ui/MemoryDataSet.h"

namespace platform::report::testing {

// Keys and names count from 1, and the note is the same in each row. A count of 0 leaves the
// columns with no rows.
inline db::ResultSet numberedRows(int count, const std::string& note = "obs") {
    db::ResultSet rs;
    rs.columns = {{"CHAVE", DataType::Integer, 0}, {"NOME", DataType::String, 60}, {"OBS", DataType::String, 400}};
    for (int i = 1; i <= count; ++i)
        rs.rows.push_back({Value(i), Value("Fornecedor " + std::to_string(i)), Value(note)});
    return rs;
}

struct Listing {
    explicit Listing(db::ResultSet rows) : data(std::move(rows)) {
        report.ReportTitle = "Listagem";
        // The report keeps the address of this object's own member, so a Listing should stay where
        // it was built.
        report.DataSet = &data;
        // A fixed moment, so the footer reads "Emissão: 05/03/2024 14:07:09" on each run.
        report.PrintDate = DateTime::fromDateTime(2024, 3, 5, 14, 7, 9);

        header = &report.AddBand(rbPageHeader, "QRBand2");
        header->Height = 40;
        auto& title = header->Add<TReportLabel>("QRLabel1");
        title.Caption = "Título do Relatório";
        // Ends at 718, the same right edge as the page number in the footer (600 + 118).
        title.Left = 300, title.Width = 418, title.Height = 24, title.Alignment = taRightJustify;
        title.Font.Size = 14, title.Font.Bold = true;

        columns = &report.AddBand(rbColumnHeader, "ColumnHeaderBand1");
        columns->Height = 20;
        auto& h1 = columns->Add<TReportLabel>("H_CHAVE");
        h1.Caption = "Chave", h1.Left = 1, h1.Width = 60, h1.Font.Bold = true;
        auto& h2 = columns->Add<TReportLabel>("H_NOME");
        h2.Caption = "Nome", h2.Left = 71, h2.Width = 200, h2.Font.Bold = true;

        detail = &report.AddBand(rbDetail, "DetailBand1");
        detail->Height = 20;
        auto& f1 = detail->Add<TReportDBText>("D_CHAVE");
        f1.DataField = "CHAVE", f1.Left = 1, f1.Width = 60, f1.Alignment = taRightJustify;
        auto& f2 = detail->Add<TReportDBText>("D_NOME");
        f2.DataField = "NOME", f2.Left = 71, f2.Width = 200;

        footer = &report.AddBand(rbPageFooter, "QRBand4");
        footer->Height = 30;
        auto& date = footer->Add<TReportSysData>("QRSysData1");
        date.Data = TSysData::DateTime, date.Text = "Emissão: ", date.Left = 1, date.Width = 250;
        auto& page = footer->Add<TReportSysData>("QRSysData2");
        page.Data = TSysData::PageNumber, page.Text = "Página: ", page.Left = 600, page.Width = 118;
        page.Alignment = taRightJustify;
    }

    // Declared before report, and so destroyed after it: the report never outlives the rows it
    // points to.
    ui::testing::MemoryDataSet data;
    TReport report;
    // The four pointers refer to bands made by report.AddBand; nothing here frees them.
    TReportBand* header;
    TReportBand* columns;
    TReportBand* detail;
    TReportBand* footer;
};

}  // namespace platform::report::testing
