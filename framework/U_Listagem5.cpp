/*
 * Builds a printable listing from a data grid or a grid view. The constructor lays the bands; each
 * CriaRelatorio then takes over the source's dataset and adds its columns, the two view overloads
 * by way of fromView. Alignment comes from the field's data type through alignFor.
 */
#include "framework/U_Listagem5.h"

#include "platform/db/TField.h"

namespace framework {

using platform::DataType;
using platform::report::TAlignment;

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

// A column without a field stands at the left. A DateTime field stands at the left with the flag
// false (data grid) and at the right with it true (views).
TAlignment alignFor(const platform::db::TField* field, bool textsAndDatesToo) {
    if (!field) return platform::report::taLeftJustify;
    switch (field->DataType()) {
    case DataType::Integer:
    case DataType::Float: return platform::report::taRightJustify;
    case DataType::String:
    case DataType::DateTime:
        return textsAndDatesToo ? platform::report::taRightJustify : platform::report::taLeftJustify;
    default: return platform::report::taLeftJustify;
    }
}

}  // namespace

TF_Listagem5::TF_Listagem5() : layout_(AddListingBands(*this)) {
    Name = "F_Listagem5";
    ColumnHeaderBand1 = layout_.ColumnHeader;
    DetailBand1 = layout_.Detail;
    QRShape2->Enabled = false;
    ShapeRodape->Enabled = false;
}

void TF_Listagem5::CriaRelatorio(platform::ui::TDBGrid& Grid) {
    DataSet = Grid.DataSet();
    if (!DataSet) return;
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        const platform::ui::TColumn& c = *Grid.Columns(i);
        // One alignment serves heading and data alike, so the title's own alignment is not used.
        const TAlignment a = alignFor(c.Field(), false);
        AddListingColumn(layout_, DataSet, {c.Title.Caption, c.Width, a, c.FieldName, a});
    }
}

void TF_Listagem5::CriaRelatorio(platform::ui::TcxGridDBTableView& cxGridTV) { fromView(cxGridTV, false); }

void TF_Listagem5::CriaRelatorio(platform::ui::TcxGridDBBandedTableView& cxGridBDTV) { fromView(cxGridBDTV, true); }

void TF_Listagem5::fromView(platform::ui::TcxCustomGridTableView& view, bool visibleOnly) {
    DataSet = view.DataController().DataSet();
    if (!DataSet) return;
    for (int i = 0; i < view.ColumnCount(); ++i) {
        const platform::ui::TcxGridColumn& c = *view.Columns(i);
        if (visibleOnly && !c.Visible) continue;
        const TAlignment a = alignFor(c.Field(), true);
        AddListingColumn(layout_, DataSet, {c.Caption, c.Width, a, c.FieldName, a});
    }
}

}  // namespace framework
