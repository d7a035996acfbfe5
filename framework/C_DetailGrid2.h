#pragma once
// The modal record editor of the second generation of screens. A caller
// hands over its cached-updates query positioned on a row; the editor puts
// it into insert or edit state, shows itself modally, and saves the row
// inside a database transaction. Novo and Grava are virtual: a descendant's
// checks take part in every save, from the buttons and from the close
// question alike. Its confirmation texts stay in Portuguese whatever the
// language; only the menu captions follow the translator.
#include "framework/C_DetailGridBase.h"

namespace framework {

class TF_DetailGrid2 : public TDetailGridBase {
public:
    explicit TF_DetailGrid2(std::string className = "TF_DetailGrid2");
    ~TF_DetailGrid2() override;

    core::TsiLang siLang_F_DetailGrid2;
    // Declared for descendants; the base never uses it.
    ui::TControl* CurrentComponent = nullptr;

    void NovoRegistro(platform::db::TQuery& MTable);
    void ConsultaRegistro(platform::db::TQuery& MTable);
    void ExcluiRegistro(platform::db::TQuery& MTable);

    // MainTable to insert state.
    virtual void Novo();
    // The exit check, then the save in a transaction.
    virtual void Grava();

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TComponent* Sender) override;
    void B_GravaClick(ui::TComponent* Sender) override;
};

}  // namespace framework
