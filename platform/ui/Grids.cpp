/*
 * Models two families of data grids without drawing them: a column-based database grid, and the
 * pack's grid with its views, columns and data controller. Both read through the attached dataset,
 * whose current row is shared with everything else bound to it, so code that visits other rows
 * must return to the row it started from. Columns find their fields by name at each call, and a
 * closed dataset yields no field. Pack grids, views and columns point at one another without
 * owning, and their destructors cut those links from either side.
 */
#include "platform/ui/Grids.h"

#include <algorithm>

#include "platform/db/TDataSet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

// ---- TDBGrid ----

int TColumn::Index() const {
    for (int i = 0; i < grid_.ColumnCount(); ++i)
        if (grid_.Columns(i) == this) return i;
    return -1;
}

db::TField* TColumn::Field() const {
    db::TDataSet* ds = grid_.DataSet();
    // Looked up on each call, not stored, so reopening the dataset leaves no stale field pointer
    // behind.
    return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

TCustomDBGrid::TCustomDBGrid(std::string className) : TCustomGrid(std::move(className)) {}

bool TBookmarkList::CurrentRowSelected() const {
    db::TDataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active()) return false;
    // Rows are remembered by bookmark, and the question is always about the row the dataset stands
    // on. A caller interested in another row must move there first.
    auto b = ds->GetBookmark();
    return b && std::find(items_.begin(), items_.end(), b) != items_.end();
}

void TBookmarkList::SetCurrentRowSelected(bool on) {
    db::TDataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active()) return;
    auto b = ds->GetBookmark();
    if (!b) return;
    auto at = std::find(items_.begin(), items_.end(), b);
    // Adding only when absent keeps each bookmark in the list once, so a single erase is enough to
    // deselect.
    if (on && at == items_.end()) items_.push_back(b);
    if (!on && at != items_.end()) items_.erase(at);
}

void TCustomDBGrid::UserCtrlClickRow(int recNo) {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount())
        FailScript(Name() + " has no row " + std::to_string(recNo));
    // The move comes first because the selection list toggles the dataset's current row. Record
    // numbers run from 1 to RecordCount.
    ds->SetRecNo(recNo);
    if (MultiSelect) selectedRows_.SetCurrentRowSelected(!selectedRows_.CurrentRowSelected());
}

TGridCellCanvas TCustomDBGrid::DrawCell(int recNo, int index) {
    TGridCellCanvas canvas;
    canvas.BrushColor = Color();
    db::TDataSet* ds = DataSet();
    // A row outside the data gets a plain cell, and the draw handler is not called.
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount()) return canvas;
    const int own = ds->RecNo();
    const bool current = recNo == own;
    ds->DisableControls();
    // Restores the row when the function is left, also by an exception from the handler. The row
    // is put back before the controls are enabled, so they never see the temporary position.
    struct Back {
        db::TDataSet* ds;
        int own;
        ~Back() {
            if (ds->RecNo() != own) ds->SetRecNo(own);
            ds->EnableControls();
        }
    } back{ds, own};
    if (!current) ds->SetRecNo(recNo);
    TGridDrawState state;
    // The dataset stands on the drawn row by now, as CurrentRowSelected needs. Without RowSelect,
    // if row 3 is current and column 1 selected, only that cell counts as selected, unless the row
    // is in the multi-selection.
    state.Selected = (current && (RowSelect || index == SelectedIndex())) || selectedRows_.CurrentRowSelected();
    state.Focused = Focused();
    if (state.Selected) {
        canvas.BrushColor = clHighlight;
        canvas.FontColor = clHighlightText;
    }
    // Called after the default colours are set, so the handler has the last word on them.
    if (OnDrawColumnCell) OnDrawColumnCell(this, canvas, index, Columns(index), state);
    return canvas;
}

void TCustomDBGrid::UserMouseUp() {
    if (OnMouseUp) OnMouseUp(this);
}

TColumn* TCustomDBGrid::AddColumn() {
    // The first column added by code throws away those made from the fields; from then on
    // fieldsChanged leaves the columns alone until ClearColumns.
    if (defaultColumns_) columns_.clear();
    defaultColumns_ = false;
    columns_.push_back(std::make_unique<TColumn>(*this));
    // The pointer survives later additions, since the vector moves its unique_ptrs and not the
    // columns.
    return columns_.back().get();
}

void TCustomDBGrid::ClearColumns() {
    columns_.clear();
    defaultColumns_ = true;
    fieldsChanged();
}

void TCustomDBGrid::fieldsChanged() {
    if (!defaultColumns_) return;
    columns_.clear();
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        db::TField* f = ds->Fields()[i];
        if (!f->Visible()) continue;
        auto c = std::make_unique<TColumn>(*this);
        c->FieldName = f->FieldName();
        c->Title.Caption = f->DisplayLabel();
        columns_.push_back(std::move(c));
    }
    // Keeps the selection within the new columns: index 5 with three columns left becomes 2, and
    // with none it becomes 0.
    selectedIndex_ = std::clamp(selectedIndex_, 0, std::max(0, ColumnCount() - 1));
}

void TCustomDBGrid::SetSelectedIndex(int index) {
    if (index >= 0 && index < ColumnCount()) selectedIndex_ = index;
}

db::TField* TCustomDBGrid::SelectedField() const {
    // The test matters for a grid without columns, where selectedIndex_ is still 0.
    return selectedIndex_ < ColumnCount() ? Columns(selectedIndex_)->Field() : nullptr;
}

TColumn& TCustomDBGrid::column(int index) {
    if (index < 0 || index >= ColumnCount() || !Columns(index)->Visible)
        FailScript(Name() + " shows no column " + std::to_string(index));
    return *Columns(index);
}

void TCustomDBGrid::UserClickTitle(int index) {
    TForm* form = ParentForm();
    if (!form) FailScript("the user cannot click a title of " + Name() + ": it is on no form");
    // Resolved before the event starts, so a missing or hidden column fails the script without
    // moving the focus.
    TColumn& c = column(index);
    form->UserAction(*this, "click the title of column " + std::to_string(index) + " of " + Name(), [&] {
        if (OnTitleClick) OnTitleClick(&c);
    });
}

void TCustomDBGrid::UserSelectItem(int index) {
    TColumn& c = column(index);
    SetSelectedIndex(index);
    if (OnCellClick) OnCellClick(&c);
}

// ---- the pack's grid ----

void TcxGridColumn::UserStartClick() {
    if (Properties.kind == TcxGridColumnProperties::Hyperlink && Properties.OnStartClick) Properties.OnStartClick(this);
}

TcxGridColumn::~TcxGridColumn() {
    // view_ is null when the view went first, so either one can be destroyed before the other.
    if (view_) std::erase(view_->columns_, this);
}

int TcxGridColumn::Index() const {
    if (!view_) return -1;
    const auto& cols = view_->columns_;
    return static_cast<int>(std::find(cols.begin(), cols.end(), this) - cols.begin());
}

db::TField* TcxGridColumn::Field() const {
    db::TDataSet* ds = view_ ? view_->DataController().DataSet() : nullptr;
    return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

int TcxGridDataController::RecordCount() const {
    db::TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

platform::Value TcxGridDataController::FooterSummaryValue(int index) const {
    // at() throws for an index out of range, including a negative one, which turns into a huge
    // unsigned number.
    const TcxGridSummaryItem& item = FooterSummaryItems.at(static_cast<std::size_t>(index));
    // Counting needs neither a column nor a field, so it is answered first, and gives 0 for a
    // closed dataset.
    if (item.Kind == skCount) return platform::Value(RecordCount());
    db::TDataSet* ds = DataSet();
    db::TField* f = item.Column ? item.Column->Field() : nullptr;
    if (item.Kind == skNone || !f || RecordCount() == 0) return platform::Value();
    // Walks the rows and comes back to the current one.
    const int saved = ds->RecNo();
    double sum = 0, low = 0, high = 0;
    int n = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // Null values are left out of the average as well: 4, null and 10 give n = 2, a sum of 14
        // and an average of 7.
        if (f->IsNull()) continue;
        const double v = f->AsFloat();
        // The first value seeds both bounds; starting from 0 would give a wrong minimum for
        // all-positive data.
        low = n ? std::min(low, v) : v;
        high = n ? std::max(high, v) : v;
        sum += v;
        ++n;
    }
    ds->SetRecNo(saved);
    // Rows exist but all are null: the result is an empty value, which also avoids dividing by
    // zero.
    if (n == 0) return platform::Value();
    switch (item.Kind) {
    case skSum: return platform::Value(sum);
    case skMin: return platform::Value(low);
    case skMax: return platform::Value(high);
    case skAverage: return platform::Value(sum / n);
    default: return platform::Value();
    }
}

TcxCustomGridTableView::~TcxCustomGridTableView() {
    // Columns belong to the view's owner and may outlive the view, so they are detached here, not
    // deleted.
    for (TcxGridColumn* c : columns_) c->view_ = nullptr;
    if (TcxGrid* grid = Control()) grid->Notification(this, TOperation::opRemove);
}

TcxGridColumn* TcxCustomGridTableView::CreateColumn() {
    if (!Owner()) throw std::logic_error("a grid view needs an owner for its columns");
    // NewColumn lets each view class supply its own column type. The owner frees the column; the
    // view only lists it.
    TcxGridColumn* c = NewColumn(Owner());
    c->view_ = this;
    columns_.push_back(c);
    return c;
}

namespace {
// While it lives the dataset's controls are not told of moves; it puts the
// dataset back on its row when it goes.
class RowKept {
public:
    explicit RowKept(db::TDataSet& ds) : ds_(ds), own_(ds.RecNo()) { ds_.DisableControls(); }
    ~RowKept() {
        // The row is restored while the controls are still disabled, so the return move goes
        // unnoticed as well.
        if (ds_.RecNo() != own_) ds_.SetRecNo(own_);
        ds_.EnableControls();
    }
    RowKept(const RowKept&) = delete;
    RowKept& operator=(const RowKept&) = delete;

private:
    db::TDataSet& ds_;
    int own_;
};
}  // namespace

platform::Value TcxGridDataController::RecordValue(int recordIndex, const std::string& fieldName) const {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || recordIndex < 0 || recordIndex >= ds->RecordCount()) return platform::Value();
    const RowKept kept(*ds);
    // Record indexes start at 0 and RecNo at 1, so index 0 is row 1. The move is skipped when the
    // dataset is already there.
    if (ds->RecNo() != recordIndex + 1) ds->SetRecNo(recordIndex + 1);
    return ds->FieldByName(fieldName)->Value();
}

std::vector<int> TcxGridDataController::FilteredRecords() const {
    std::vector<int> shown;
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return shown;
    const int n = ds->RecordCount();
    if (!filter_) {
        for (int i = 0; i < n; ++i) shown.push_back(i);
        return shown;
    }
    const RowKept kept(*ds);
    int i = 0;
    // The index advances for rejected rows too, so the results suit RecordValue: if the first and
    // third of three rows pass, the list is 0, 2.
    for (ds->First(); !ds->Eof(); ds->Next(), ++i)
        if (filter_(*ds)) shown.push_back(i);
    return shown;
}

TcxGridColumn* TcxCustomGridTableView::GroupingColumn() const {
    // Only level 0 groups; a column with a deeper GroupIndex has no effect here.
    for (TcxGridColumn* c : columns_)
        if (c->GroupIndex == 0) return c;
    return nullptr;
}

std::vector<TcxCustomGridTableView::ViewRow> TcxCustomGridTableView::ViewRows() const {
    std::vector<ViewRow> rows;
    auto& data = const_cast<TcxGridDataController&>(dataController_);
    const int n = data.RecordCount();
    TcxGridColumn* group = GroupingColumn();
    if (!group) {
        for (int i = 0; i < n; ++i) rows.push_back({i, {}});
        return rows;
    }
    // A list and not a map, so groups keep the order in which their values first appear. Values A,
    // B, A give a row for A, records 0 and 2, a row for B, then record 1.
    std::vector<std::pair<platform::Value, std::vector<int>>> groups;
    for (int i = 0; i < n; ++i) {
        const platform::Value v = data.RecordValue(i, group->FieldName);
        auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == v; });
        if (at == groups.end()) {
            groups.push_back({v, {}});
            at = groups.end() - 1;
        }
        at->second.push_back(i);
    }
    for (const auto& g : groups) {
        // A group row carries -1 as its record index and the shared value; when collapsed, these
        // are the only rows.
        rows.push_back({-1, g.first});
        if (data.Expanded())
            for (int i : g.second) rows.push_back({i, {}});
    }
    return rows;
}

TcxCustomDrawCell TcxCustomGridTableView::CellStyle(int recordIndex, TcxGridColumn* column, bool selected) {
    TcxCustomDrawCell cell;
    cell.RecordIndex = recordIndex;
    cell.Column = column;
    cell.Selected = selected;
    if (selected) {
        cell.Color = clHighlight;
        cell.FontColor = clWhite;
    }
    // Runs last, so the handler can replace the selection colours.
    if (OnCustomDrawCell) OnCustomDrawCell(this, cell);
    return cell;
}

TcxGridColumn* TcxGridTableView::NewColumn(TComponent* owner) { return Create<TcxGridColumn>(owner, ""); }
TcxGridColumn* TcxGridDBTableView::NewColumn(TComponent* owner) { return Create<TcxGridDBColumn>(owner, ""); }
TcxGridColumn* TcxGridBandedTableView::NewColumn(TComponent* owner) { return Create<TcxGridBandedColumn>(owner, ""); }
TcxGridColumn* TcxGridDBBandedTableView::NewColumn(TComponent* owner) {
    return Create<TcxGridDBBandedColumn>(owner, "");
}

TcxGrid::~TcxGrid() {
    // Views may outlive the grid, and a view's destructor would otherwise notify a grid that is
    // gone.
    for (TcxCustomGridView* v : views_) v->grid_ = nullptr;
}

void TcxGrid::AddLevel(TcxCustomGridView* view) {
    // A null view is ignored, and so is one already listed, which keeps each view in the grid
    // once.
    if (!view || std::find(views_.begin(), views_.end(), view) != views_.end()) return;
    view->grid_ = this;
    views_.push_back(view);
}

void TcxGrid::DblClick() {
    TcxControl::DblClick();
    if (auto* view = dynamic_cast<TcxCustomGridTableView*>(FocusedView()); view && view->OnDblClick)
        view->OnDblClick(view);
}

void TcxGrid::Notification(TComponent* component, TOperation operation) {
    // The component may be of any class, so its address is only compared with those of the views.
    if (operation == TOperation::opRemove)
        std::erase_if(views_, [component](TcxCustomGridView* v) { return static_cast<TComponent*>(v) == component; });
    TcxControl::Notification(component, operation);
}

}  // namespace platform::ui
