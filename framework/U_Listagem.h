#pragma once
// The automatic listing of a data grid: one heading and one data field per
// visible column, in the grid's order and widths. Its caller creates it,
// calls CriaRelatorio, sets QRLabel1's caption, previews or prints it and
// frees it.
#include "framework/U_Relatorio_Default.h"
#include "platform/ui/Grids.h"

namespace framework {

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    report::TReportBand* ColumnHeaderBand1 = nullptr;
    report::TReportBand* DetailBand1 = nullptr;

    // The report's dataset becomes the grid's; a grid without one gives an
    // empty listing. Headings take the title's alignment, data the column's.
    void CriaRelatorio(platform::ui::TDBGrid& Grid);

private:
    ListingLayout layout_;
};

// Where the browse lists keep the listing they show.
extern TF_Listagem* F_Listagem;

}  // namespace framework
