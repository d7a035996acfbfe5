/*
 * Works out which dataset rows the repeated panels show and turns scrolling into dataset moves.
 * ShownRows slides the remembered top row just far enough to hold the current record, then reads a
 * text for each bound control in each row. Scroll moves only the dataset, so the top row catches
 * up at the next ShownRows.
 */
#include "platform/ui/CtrlGrid.h"

#include <algorithm>

#include "platform/db/TDataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

TDBCtrlGrid::TDBCtrlGrid(std::string className) : TWinControl(std::move(className)) { SetColor(clBtnFace); }

std::vector<std::pair<std::string, const TControl*>> TDBCtrlGrid::panelFields() const {
    std::vector<std::pair<std::string, const TControl*>> fields;
    for (int i = 0; i < ControlCount(); ++i) {
        const auto* bound = dynamic_cast<const TDataBound*>(Controls(i));
        if (bound && bound->DataSource() == DataSource() && !bound->DataField().empty())
            fields.emplace_back(bound->DataField(), Controls(i));
    }
    return fields;
}

std::vector<TDBCtrlGrid::TShownRow> TDBCtrlGrid::ShownRows() const {
    std::vector<TShownRow> rows;
    const db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return rows;
    const int count = ds->RecordCount();
    const int current = ds->RecNo();
    if (current < top_) top_ = current;
    // With 3 panels, top 1 and current row 5, the top becomes 3 and rows 3 to 5 show.
    if (current >= top_ + rowCount_) top_ = current - rowCount_ + 1;
    // Keeps the last page full: 10 rows in 3 panels stop the top at 8. With fewer rows than panels
    // the upper bound stays 1, as std::clamp needs.
    top_ = std::clamp(top_, 1, std::max(1, count - rowCount_ + 1));
    const auto fields = panelFields();
    for (int recNo = top_; recNo <= count && recNo < top_ + rowCount_; ++recNo) {
        TShownRow row;
        row.RecNo = recNo;
        row.Current = recNo == current;
        // The current row is the panel's own controls, with what is typed in them.
        for (const auto& [f, control] : fields)
            row.Texts.emplace_back(f, row.Current ? control->Text() : ds->RowValue(recNo, f).toString());
        rows.push_back(std::move(row));
    }
    return rows;
}

void TDBCtrlGrid::Scroll(int rows) {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || rows == 0) return;
    // An empty dataset counts as being on its last row.
    if (rows > 0 && AllowInsert && ds->CanModify() && (ds->IsEmpty() || ds->RecNo() == ds->RecordCount())) {
        ds->CheckBrowseMode();
        ds->Append();
        return;
    }
    ds->MoveBy(rows);
}

void TDBCtrlGrid::UserScroll(int rows) {
    TForm* form = ParentForm();
    if (!form) return Scroll(rows);
    form->UserAction(*this, "scroll " + Name(), [this, rows] { Scroll(rows); });
}

}  // namespace platform::ui
