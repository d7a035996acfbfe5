#pragma once
// Grids: the platform's data grid with its columns, and the editor pack's
// grid with its table and banded views, their columns, data controller and
// footer summary. Nothing is drawn: what code and listings read is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/CxEditors.h"

namespace platform::db {
class TDataSet;
class TField;
}  // namespace platform::db

namespace platform::ui {

// ---- the platform's data grid ----

class TCustomDBGrid;

struct TColumnTitle {
    std::string Caption;
    TAlignment Alignment = taLeftJustify;
};

class TColumn {
public:
    explicit TColumn(TCustomDBGrid& grid) : grid_(grid) {}
    TCustomDBGrid& Grid() const { return grid_; }
    int Index() const;
    std::string FieldName;
    TColumnTitle Title;
    TAlignment Alignment = taLeftJustify;
    int Width = 64;
    bool Visible = true;
    bool ReadOnly = false;
    // The field of that name in the grid's open dataset; nullptr otherwise.
    db::TField* Field() const;

private:
    TCustomDBGrid& grid_;
};

using TDBGridColumnEvent = std::function<void(TColumn* Column)>;

// How a cell is about to be drawn: selected (the current cell, the current
// row under row selection, or a picked row) and whether the grid has the focus.
struct TGridDrawState {
    bool Selected = false;
    bool Focused = false;
};

// What a cell's drawing leaves: its colours and the pictures put on it, at
// offsets from the cell's top left corner.
struct TGridCellCanvas {
    struct Picture {
        int Left = 0, Top = 0, ImageIndex = -1;
    };
    TColor BrushColor = clWindow;
    TColor FontColor = clWindowText;
    bool FontBold = false;
    std::vector<Picture> Pictures;
    void Draw(int left, int top, int imageIndex) { Pictures.push_back({left, top, imageIndex}); }
};

class TCustomDBGrid;
using TDrawColumnCellEvent = std::function<void(TCustomDBGrid* Sender, TGridCellCanvas& Canvas, int DataCol,
                                                TColumn* Column, TGridDrawState State)>;

// The rows picked in a grid that allows several: bookmarks of its dataset,
// in the order they were picked. Emptied when the dataset opens or closes.
class TBookmarkList {
public:
    explicit TBookmarkList(TCustomDBGrid& grid) : grid_(grid) {}
    int Count() const { return static_cast<int>(items_.size()); }
    db::TDataSet::TBookmark Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // Whether the dataset's current row is one of them; setting picks it or lets it go.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool on);
    void Clear() { items_.clear(); }

private:
    TCustomDBGrid& grid_;
    std::vector<db::TDataSet::TBookmark> items_;
};

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(std::string className = "TCustomGrid") : TCustomControl(std::move(className)) {
        SetTabStop(true);
        SetColor(clWindow);
    }
};

class TCustomDBGrid : public TCustomGrid {
public:
    explicit TCustomDBGrid(std::string className = "TCustomDBGrid");

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }
    db::TDataSet* DataSet() const { return link_.DataSet(); }

    // Columns added by code; without any, one per field of the open dataset.
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn* Columns(int index) const { return columns_.at(static_cast<std::size_t>(index)).get(); }
    TColumn* AddColumn();
    void ClearColumns();
    // The columns follow the dataset's fields (none were added by code).
    bool DefaultColumns() const { return defaultColumns_; }

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    db::TField* SelectedField() const;

    TDBGridColumnEvent OnTitleClick;
    TDBGridColumnEvent OnCellClick;
    TDrawColumnCellEvent OnDrawColumnCell;
    TNotifyEvent OnMouseUp;

    // Options: several rows may be picked (dgMultiSelect); the whole current
    // row shows as selected (dgRowSelect); the cells take no typing.
    bool MultiSelect = false;
    bool RowSelect = false;
    bool ReadOnlyGrid = false;
    TBookmarkList& SelectedRows() { return selectedRows_; }
    // The user moves to row RecNo (from 1) with Ctrl held: the row becomes
    // current and is picked, or let go when it was picked.
    void UserCtrlClickRow(int recNo);
    // The cell of column Index in row RecNo as the grid draws it: the
    // dataset is on that row while the drawing handler runs, and back on its
    // own row afterwards.
    TGridCellCanvas DrawCell(int recNo, int index);
    // The user lets the mouse button go over the grid.
    void UserMouseUp();
    // The user clicks the title of column Index: an event of the message
    // loop, as a click is.
    void UserClickTitle(int index);
    // The user clicks a cell of column Index in the current row.
    void UserSelectItem(int index) override;

private:
    class GridLink : public db::TDataLink {
    public:
        explicit GridLink(TCustomDBGrid& grid) : grid_(grid) {}

    protected:
        void ActiveChanged() override {
            grid_.selectedRows_.Clear();
            grid_.fieldsChanged();
        }
        void DataSetChanged() override { grid_.fieldsChanged(); }

    private:
        TCustomDBGrid& grid_;
    };
    void fieldsChanged();
    TColumn& column(int index);

    GridLink link_{*this};
    TBookmarkList selectedRows_{*this};
    std::vector<std::unique_ptr<TColumn>> columns_;
    bool defaultColumns_ = true;
    int selectedIndex_ = 0;
};

class TDBGrid : public TCustomDBGrid {
public:
    explicit TDBGrid(std::string className = "TDBGrid") : TCustomDBGrid(std::move(className)) {}
};

// ---- the pack's grid ----

class TcxCustomGridTableView;

enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

class TcxGridColumnProperties {
public:
    enum Kind { Text, CheckBox, Hyperlink };
    Kind kind = Text;
    // For a check box column.
    platform::Value ValueChecked = platform::Value(true);
    platform::Value ValueUnchecked = platform::Value(false);
    // For a hyperlink column: a click on the cell's text, the column the sender.
    TNotifyEvent OnStartClick;
};

// A column is a component of the view's owner, as on the platform.
class TcxGridColumn : public TComponent {
public:
    explicit TcxGridColumn(std::string className = "TcxGridColumn") : TComponent(std::move(className)) {}
    ~TcxGridColumn() override;
    TcxCustomGridTableView* GridView() const { return view_; }
    int Index() const;
    std::string Caption;
    int Width = 64;
    bool Visible = true;
    bool Editing = true;  // options: the user may edit the cells
    TcxGridColumnProperties Properties;
    // The field it shows (data-aware views).
    std::string FieldName;
    db::TField* Field() const;
    // From 0: the view groups its rows by this column; -1: not grouped.
    int GroupIndex = -1;
    // The user clicks the text of the current row's cell: a hyperlink
    // column runs its start-click event; other kinds do nothing.
    void UserStartClick();

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
};

class TcxGridDBColumn : public TcxGridColumn {
public:
    explicit TcxGridDBColumn(std::string className = "TcxGridDBColumn") : TcxGridColumn(std::move(className)) {}
};

class TcxGridBandedColumn : public TcxGridColumn {
public:
    explicit TcxGridBandedColumn(std::string className = "TcxGridBandedColumn") : TcxGridColumn(std::move(className)) {}
    int BandIndex = 0, ColIndex = 0, RowIndex = 0;
};

class TcxGridDBBandedColumn : public TcxGridBandedColumn {
public:
    explicit TcxGridDBBandedColumn(std::string className = "TcxGridDBBandedColumn")
        : TcxGridBandedColumn(std::move(className)) {}
};

struct TcxGridSummaryItem {
    TcxGridColumn* Column = nullptr;
    TcxSummaryKind Kind = skCount;
    std::string Format;  // as "Total:,0"
};

class TcxGridDataController {
public:
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }
    db::TDataSet* DataSet() const { return link_.DataSet(); }
    int RecordCount() const;
    std::vector<TcxGridSummaryItem> FooterSummaryItems;
    // The summary over the dataset's rows (Null when there is nothing to sum).
    platform::Value FooterSummaryValue(int index) const;
    // The value of a field in record RecordIndex (from 0), read with the
    // dataset back on its own row afterwards; Null without such a record.
    platform::Value RecordValue(int recordIndex, const std::string& fieldName) const;
    // The grid's row filter, as the user sets it in the filter box: the
    // rows shown are the records it accepts, judged on the dataset's row
    // as current; without one every record is shown.
    using RowFilter = std::function<bool(db::TDataSet& row)>;
    void SetFilter(RowFilter filter) { filter_ = std::move(filter); }
    bool Filtered() const { return static_cast<bool>(filter_); }
    // The records the grid shows, as record indexes (from 0) in the
    // dataset's order; read with the dataset back on its own row afterwards.
    std::vector<int> FilteredRecords() const;
    int FilteredRecordCount() const { return static_cast<int>(FilteredRecords().size()); }
    // Group rows open or closed: every group closes when the dataset opens
    // or closes, as the pack's grid draws a grouped view afresh.
    void FullExpand() { expanded_ = true; }
    void FullCollapse() { expanded_ = false; }
    bool Expanded() const { return expanded_; }

private:
    class Link : public db::TDataLink {
    public:
        explicit Link(TcxGridDataController& owner) : owner_(owner) {}

    protected:
        void ActiveChanged() override { owner_.expanded_ = false; }

    private:
        TcxGridDataController& owner_;
    };
    Link link_{*this};
    bool expanded_ = false;
    RowFilter filter_;
};

struct TcxCustomDrawCell {
    int RecordIndex = 0;
    TcxGridColumn* Column = nullptr;
    bool Selected = false;
    TColor Color = clWindow;
    TColor FontColor = clWindowText;
};

class TcxGrid;

class TcxCustomGridView : public TComponent {
public:
    explicit TcxCustomGridView(std::string className = "TcxCustomGridView") : TComponent(std::move(className)) {}
    TcxGrid* Control() const { return grid_; }

private:
    friend class TcxGrid;
    TcxGrid* grid_ = nullptr;
};

class TcxCustomGridTableView : public TcxCustomGridView {
public:
    explicit TcxCustomGridTableView(std::string className = "TcxCustomGridTableView")
        : TcxCustomGridView(std::move(className)) {}
    ~TcxCustomGridTableView() override;

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn* Columns(int index) const { return columns_.at(static_cast<std::size_t>(index)); }
    // A new column of the view's kind, owned by the view's owner.
    TcxGridColumn* CreateColumn();
    TcxGridDataController& DataController() { return dataController_; }

    bool ColumnAutoWidth = false;  // view options
    bool Footer = false;
    bool Editing = true;  // data options
    // Columns fitted to their content.
    void ApplyBestFit() { bestFitApplied_ = true; }
    bool BestFitApplied() const { return bestFitApplied_; }

    std::function<void(TcxCustomGridTableView* Sender, TcxCustomDrawCell& Cell)> OnCustomDrawCell;
    TNotifyEvent OnDblClick;
    // The colours of one cell after the custom draw handler.
    TcxCustomDrawCell CellStyle(int recordIndex, TcxGridColumn* column, bool selected = false);
    // The column the rows are grouped by (GroupIndex 0); nullptr when none.
    TcxGridColumn* GroupingColumn() const;
    // The rows the view shows, top to bottom: a grouped view shows one
    // heading per distinct value of its grouping column, in the order the
    // values first come, each followed by its records while the groups are
    // expanded. A heading is (-1, value), a record (its index, Null).
    struct ViewRow {
        int RecordIndex = -1;
        platform::Value GroupValue;
    };
    std::vector<ViewRow> ViewRows() const;

protected:
    virtual TcxGridColumn* NewColumn(TComponent* owner) = 0;

private:
    friend class TcxGridColumn;
    std::vector<TcxGridColumn*> columns_;
    TcxGridDataController dataController_;
    bool bestFitApplied_ = false;
};

class TcxGridTableView : public TcxCustomGridTableView {
public:
    explicit TcxGridTableView(std::string className = "TcxGridTableView")
        : TcxCustomGridTableView(std::move(className)) {}

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override;
};

class TcxGridDBTableView : public TcxGridTableView {
public:
    explicit TcxGridDBTableView(std::string className = "TcxGridDBTableView")
        : TcxGridTableView(std::move(className)) {}

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override;
};

struct TcxGridBand {
    std::string Caption;
    int Width = 0;
    bool Visible = true;
};

class TcxGridBandedTableView : public TcxGridTableView {
public:
    explicit TcxGridBandedTableView(std::string className = "TcxGridBandedTableView")
        : TcxGridTableView(std::move(className)) {}
    std::vector<TcxGridBand> Bands;

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override;
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
public:
    explicit TcxGridDBBandedTableView(std::string className = "TcxGridDBBandedTableView")
        : TcxGridBandedTableView(std::move(className)) {}

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override;
};

// The grid control; its levels show views. It has no child controls.
class TcxGrid : public TcxControl {
public:
    explicit TcxGrid(std::string className = "TcxGrid") : TcxControl(std::move(className)) {}
    ~TcxGrid() override;
    int LevelCount() const { return static_cast<int>(views_.size()); }
    TcxCustomGridView* Levels(int index) const { return views_.at(static_cast<std::size_t>(index)); }
    // A level showing View; the first one is the focused view.
    void AddLevel(TcxCustomGridView* view);
    TcxCustomGridView* FocusedView() const { return views_.empty() ? nullptr : views_.front(); }
    void Notification(TComponent* component, TOperation operation) override;
    // A double click lands on the focused view's site: the control's event,
    // then the table view's.
    void DblClick() override;

private:
    std::vector<TcxCustomGridView*> views_;
};

}  // namespace platform::ui
