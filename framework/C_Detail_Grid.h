#pragma once
// The small modal record dialog: it edits the current record of a dataset
// ("A"), inserts records one after the other ("N"), or shows the record with
// every entry field disabled ("C"). The descendant places the data controls
// and sets FirstTabField in its creation.
#include <string>
#include <vector>

#include "framework/C_Global_Form.h"
#include "platform/db/TDataSet.h"

namespace framework {

class TF_Detail_Grid : public ui::TForm, public ToolBarFrame {
public:
    explicit TF_Detail_Grid(std::string className = "TF_Detail_Grid");

    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;

    platform::db::TDataSet* MainTable = nullptr;
    // The control the consult walk handles, and its class name.
    ui::TWinControl* ObjectField = nullptr;
    std::string ObjectFieldClass;
    // OK was pressed during this showing.
    bool press_ok = false;
    // 'N' new, 'A' alter, 'C' consult.
    char operation = 0;
    ui::TWinControl* FirstTabField = nullptr;

    void NovoRegistro(platform::db::TDataSet* CurrentTable);
    void AlteraRegistro(platform::db::TDataSet* CurrentTable);
    void ConsultaRegistro(platform::db::TDataSet* CurrentTable);

    virtual void FormActivate(ui::TComponent* Sender);
    virtual void B_OKClick(ui::TComponent* Sender);
    virtual void B_CancelaClick(ui::TComponent* Sender);
    virtual void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
    // Enter moves on; a memo keeps it.
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);

private:
    void showFor(char op, platform::db::TDataSet* table);
    void focusFirstField();

    // The fields the consult walk disabled, enabled again when the dialog closes.
    std::vector<ui::TWinControl*> consultDisabled_;
    bool closing_ = false;
};

}  // namespace framework
