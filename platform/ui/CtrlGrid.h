#pragma once
// The data control grid: a panel of controls repeated for the rows of a
// dataset. The controls placed in the grid show and edit the current row;
// the copies of the panel above and below it show the rows around it, a
// fixed number of them in sight. Nothing is drawn: ShownRows tells what the
// panels show.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/ui/Controls.h"

namespace platform::ui {

class TDBCtrlGrid : public TWinControl {
public:
    explicit TDBCtrlGrid(std::string className = "TDBCtrlGrid");

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }
    db::TDataSet* DataSet() const { return link_.DataSet(); }

    // Panels in sight.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n) { rowCount_ = n < 1 ? 1 : n; }
    // Moving down from the last row appends one.
    bool AllowInsert = true;

    // One panel in sight: its row and, for each control of the panel bound
    // to a field, the field's name and text in that row.
    struct TShownRow {
        int RecNo = 0;
        bool Current = false;
        std::vector<std::pair<std::string, std::string>> Texts;
    };
    // The panels from the top one down, at most RowCount, the current row
    // always among them; none while the dataset is closed.
    std::vector<TShownRow> ShownRows() const;

    // The grid scrolls by Rows (down when positive): the dataset moves, with
    // its scroll events, and a pending edit of the row is posted first. Down
    // from the last row appends a row when AllowInsert holds.
    void Scroll(int rows);
    // A user scrolls the grid (scroll bar, mouse wheel): an event of the
    // message loop; the focus stays where it is.
    void UserScroll(int rows);

    // Clicking the grid between its panels leaves the focus where it is.
    bool TakesFocusOnClick() const override { return false; }

private:
    class GridLink : public db::TDataLink {
    public:
        explicit GridLink(TDBCtrlGrid& grid) : grid_(grid) {}

    protected:
        void ActiveChanged() override { grid_.top_ = 1; }

    private:
        TDBCtrlGrid& grid_;
    };
    // The fields the panel's controls show, with the controls, in container order.
    std::vector<std::pair<std::string, const TControl*>> panelFields() const;

    GridLink link_{*this};
    int rowCount_ = 3;
    // The top panel's row, kept so that the current row stays in sight.
    mutable int top_ = 1;
};

}  // namespace platform::ui
