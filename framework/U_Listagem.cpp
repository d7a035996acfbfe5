/*
 * Builds a printable listing from a data grid: the constructor lays the bands, then CriaRelatorio
 * adds the visible columns to them.
 */
#include "framework/U_Listagem.h"

namespace framework {

TF_Listagem* F_Listagem = nullptr;

TF_Listagem::TF_Listagem() : layout_(AddListingBands(*this)) {
    Name = "F_Listagem";
    ColumnHeaderBand1 = layout_.ColumnHeader;
    DetailBand1 = layout_.Detail;
    QRShape1->Enabled = false;
    QRShape2->Enabled = false;
}

void TF_Listagem::CriaRelatorio(platform::ui::TDBGrid& Grid) {
    DataSet = Grid.DataSet();
    // DataSet is assigned before this test, so a grid without one also clears any earlier dataset.
    if (!DataSet) return;
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        const platform::ui::TColumn& c = *Grid.Columns(i);
        if (!c.Visible) continue;
        AddListingColumn(layout_, DataSet, {c.Title.Caption, c.Width, c.Title.Alignment, c.FieldName, c.Alignment});
    }
}

}  // namespace framework
