/*
 * Gives a test a dataset in memory and grids bound to it, ready to be handed to a listing. Rows go
 * in through open, which puts them behind the one data source that dbGrid and view connect their
 * grids to. The grids live on a form held by the fixture, so tests receive references and delete
 * nothing. Opening other rows in the same test changes what every grid bound to that source shows.
 */
#pragma once
// Rows in memory shown in the three kinds of grid a listing is built from:
// the data grid and the editor pack's table and banded table views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/tests/ui/MemoryDataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"

namespace framework::testing {

namespace db = platform::db;
namespace ui = platform::ui;
using platform::DataType;
using platform::Value;

// Filled by position in the tests, so the order of the members matters. A column is visible unless
// a fourth value says otherwise.
struct GridColumn {
    std::string field;
    std::string caption;
    int width;
    bool visible = true;
};

class ListingFixture : public ::testing::Test {
protected:
    // Reset before and after each test, so that state of the global application object does not
    // pass from one test to the next.
    ListingFixture() { ui::Application().Reset(); }
    ~ListingFixture() override { ui::Application().Reset(); }

    // Rows of five columns, one of each kind a listing aligns differently.
    static db::ResultSet suppliers(int count) {
        db::ResultSet rs;
        rs.columns = {{"CODIGO", DataType::Integer, 0},
                      {"RAZAO_SOCIAL", DataType::String, 60},
                      {"VALOR", DataType::Float, 0},
                      {"EMISSAO", DataType::DateTime, 0},
                      {"ATIVO", DataType::Boolean, 0}};
        // For i = 1 the row is 1, "Fornecedor 1", 10.5, 2 March 2024, false. The day i % 28 + 1
        // stays between 1 and 28, so any count gives valid dates; i = 28 falls on the 1st.
        for (int i = 1; i <= count; ++i)
            rs.rows.push_back({Value(i), Value("Fornecedor " + std::to_string(i)), Value(i * 10.5),
                               Value(platform::DateTime::fromDate(2024, 3, i % 28 + 1)), Value(i % 2 == 0)});
        return rs;
    }

    void open(db::ResultSet rows) {
        data_ = std::make_unique<ui::testing::MemoryDataSet>(std::move(rows));
        data_->Open();
        source_.SetDataSet(data_.get());
    }
    db::TDataSet* data() const { return data_.get(); }

    // Without data, the grid shows no dataset.
    ui::TDBGrid& dbGrid(const std::vector<GridColumn>& columns, bool withData = true) {
        // count_ also serves view, so no two components on the form share a name. grid_ keeps the
        // latest grid only; earlier ones stay alive on the form.
        grid_ = ui::Create<ui::TDBGrid>(owner_.get(), "DBGrid" + std::to_string(++count_));
        if (withData) grid_->SetDataSource(&source_);
        for (const GridColumn& c : columns) {
            ui::TColumn* col = grid_->AddColumn();
            col->FieldName = c.field;
            col->Title.Caption = c.caption;
            col->Width = c.width;
            col->Visible = c.visible;
        }
        return *grid_;
    }

    // View can be any type with DataController and CreateColumn, such as the table and banded
    // table views. The caption sits on the column itself here, where a data grid keeps it in the
    // column's Title.
    template <class View>
    View& view(const std::vector<GridColumn>& columns, bool withData = true) {
        View* v = ui::Create<View>(owner_.get(), "cxGridView" + std::to_string(++count_));
        if (withData) v->DataController().SetDataSource(&source_);
        for (const GridColumn& c : columns) {
            ui::TcxGridColumn* col = v->CreateColumn();
            col->FieldName = c.field;
            col->Caption = c.caption;
            col->Width = c.width;
            col->Visible = c.visible;
        }
        return *v;
    }

private:
    ui::Owned<ui::TForm> owner_ = ui::Make<ui::TForm>("F_Grids");
    std::unique_ptr<ui::testing::MemoryDataSet> data_;
    db::TDataSource source_;
    ui::TDBGrid* grid_ = nullptr;
    int count_ = 0;
};

}  // namespace framework::testing
