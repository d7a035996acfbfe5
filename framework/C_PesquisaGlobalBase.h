#pragma once
// The frame the lookup dialogs are built on: the tool bar with OK and
// Cancel, the dialog's own query on the shared database, the search panel and
// the pop-up menu of the grid's keys; and, for the dialogs that search by
// column, the column and operator lists, the search box and the letter case.
#include <string>
#include <vector>

#include "framework/C_PesquisaGlobalBusca.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

class TPesquisaBase : public platform::ui::TForm {
public:
    ~TPesquisaBase() override;

    // 1-based position of the column whose value Open returns.
    int ResultField = 1;
    bool WordSearch = false;
    // Kept for the screens that set it; nothing opens it.
    platform::ui::TForm* TableForm = nullptr;

    platform::db::TQuery Query;
    platform::db::TDataSource DataSource1;

    platform::ui::TToolBar* ToolBar1;
    platform::ui::TSpeedButton* B_OK;
    platform::ui::TSpeedButton* B_Cancela;
    platform::ui::TToolButton* ToolButton1;
    platform::ui::TSpeedButton* B_Tabela;
    platform::ui::TPanel* Panel1;
    platform::ui::TPopupMenu* PopupMenu1;
    platform::ui::TMenuItem* Pesquisar1;
    platform::ui::TMenuItem* N1;
    platform::ui::TMenuItem* OK1;
    platform::ui::TMenuItem* Cancela1;

protected:
    explicit TPesquisaBase(std::string className);
    // A read-only data grid over the dialog's query, whose double click is OK.
    platform::ui::TDBGrid* CriaGrade();
    // Hourglass while Fn runs, the default cursor afterwards.
    static void ComAmpulheta(const std::function<void()>& fn);
};

// The dialogs that search by column, operator and letter case, rewriting
// the WHERE clause between the markers of their SQL.
class TPesquisaPorColuna : public TPesquisaBase {
public:
    platform::ui::TComboBox* ComboBox1;
    platform::ui::TComboBox* ComboBox2;
    platform::ui::TEdit* Word_Search;
    platform::ui::TRadioButton* RadioMaiuscula;
    platform::ui::TRadioButton* RadioMinuscula;
    platform::ui::TRadioButton* RadioIdentico;
    platform::ui::TPopupMenu* PopupMenu2;
    platform::ui::TMenuItem* Localizar1;

    std::string Predicado(const std::string& operador, const std::string& valor) const {
        return framework::Predicado(operador, valor);
    }
    TCaixaBusca Caixa() const;

protected:
    TPesquisaPorColuna(std::string className, const std::vector<std::string>& operadores);
    // Puts the search box's condition on the selected column and operator
    // into the SQL and opens the query.
    void Localiza();
    // The search button of the dialog (it sits in different places).
    platform::ui::TSpeedButton* BotaoBusca = nullptr;
    // Where the focus goes after a search from the menu.
    virtual platform::ui::TWinControl* Grade() const = 0;
    // The search button of the newer dialogs: "&Localizar" on the tool bar
    // after the divider ToolButton2, enabled while the search box holds text.
    platform::ui::TSpeedButton* CriaBotaoLocaliza();
    // The focus at showing: the search box, its text selected, when the
    // search is offered (tag 1); the grid otherwise.
    void FocoInicial();
    // Runs after every opening of the query.
    virtual void DepoisDeAbrir() {}
    void AbreConsulta();
};

}  // namespace framework
