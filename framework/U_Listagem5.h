#pragma once
// The automatic listing of the second generation: built from a data grid or
// from a table view or banded table view of the editor pack's grid. Numbers
// (and, from a view, texts and dates too) stand right-justified.
#include "framework/U_Relatorio_Default5.h"
#include "platform/ui/Grids.h"

namespace framework {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    report::TReportBand* ColumnHeaderBand1 = nullptr;
    report::TReportBand* DetailBand1 = nullptr;

    // Every column of the grid, hidden ones too.
    void CriaRelatorio(platform::ui::TDBGrid& Grid);
    // Every column of the view, hidden ones too.
    void CriaRelatorio(platform::ui::TcxGridDBTableView& cxGridTV);
    // The visible columns of the view.
    void CriaRelatorio(platform::ui::TcxGridDBBandedTableView& cxGridBDTV);

private:
    void fromView(platform::ui::TcxCustomGridTableView& view, bool visibleOnly);

    ListingLayout layout_;
};

extern TF_Listagem5* F_Listagem5;

}  // namespace framework
