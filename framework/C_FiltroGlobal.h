#pragma once
// The filter builder of the list screens: the user composes a criterion and
// a sort over the columns of the list's query; the dialog wraps the list's
// initial SQL with them, checks the text against the database without
// fetching rows, and gives it back with the list's parameters.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

class TF_FiltroGlobal : public platform::ui::TForm {
public:
    TF_FiltroGlobal();
    ~TF_FiltroGlobal() override;

    // Declared for the screens that set them; nothing reads them.
    std::string SQLCommand;
    std::string Valor;
    // The SQL text built by the last OK.
    std::string ResultCommand;
    // The caller query's parameters, one row each: value, name, data type
    // (as an integer).
    std::vector<std::array<platform::Value, 3>> ParametersValues;
    int ParametersCount = 0;
    // The list's initial SQL, and a condition always added to the user's.
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;

    platform::ui::TToolBar* ToolBar1;
    platform::ui::TSpeedButton* B_OK;
    platform::ui::TSpeedButton* B_Cancela;
    platform::ui::TPageControl* PageControl1;
    platform::ui::TTabSheet* TabSheet1;
    platform::ui::TTabSheet* TabSheet2;
    platform::ui::TListBox* ListFieldWhere;
    platform::ui::TGroupBox* GroupBox1;
    platform::ui::TSpeedButton* SpeedButton1;
    platform::ui::TSpeedButton* SpeedButton2;
    platform::ui::TSpeedButton* SpeedButton3;
    platform::ui::TSpeedButton* SpeedButton4;
    platform::ui::TSpeedButton* SpeedButton5;
    platform::ui::TSpeedButton* SpeedButton6;
    platform::ui::TSpeedButton* SpeedButton7;
    platform::ui::TSpeedButton* SpeedButton8;
    platform::ui::TSpeedButton* SpeedButton9;
    platform::ui::TSpeedButton* SpeedButton10;
    platform::ui::TSpeedButton* SpeedButton11;
    platform::ui::TSpeedButton* SpeedButton12;
    platform::ui::TSpeedButton* SpeedButton13;
    platform::ui::TSpeedButton* SpeedButton14;
    platform::ui::TSpeedButton* SpeedButton15;
    platform::ui::TSpeedButton* SpeedButton16;
    platform::ui::TMemo* MemoWhere;
    platform::ui::TListBox* ListFieldOrder;
    platform::ui::TSpeedButton* B_adiciona;
    platform::ui::TSpeedButton* B_Remove;
    platform::ui::TCheckBox* ckDesc;
    platform::ui::TListBox* ListFieldOrderSelect;
    // Checks the built SQL.
    platform::db::TQuery Query1;

    // The SQL text the caller is to use: the built one after OK (or at once
    // when Oculto), the query's own on Cancel.
    std::string Filtro(platform::db::TQuery& MainTable, bool Oculto);
    // One comparison of the selected field with a value asked under Titulo.
    std::string Expressao(const std::string& titulo, const std::string& operador);
    // One pattern comparison: 1 starts with, 2 contains, 3 ends with.
    std::string ExpressaoLike(int opcao);
    // The OK step: builds, checks, and closes with OK.
    void B_OKClick();

    // The sort part of the SQL for the chosen sort columns.
    std::string ClausulaOrdem() const;

private:
    void acrescenta(const std::string& texto);
    std::string campoSelecionado() const;
    std::string formataValorFiltro(const std::string& valor) const;
    void periodo();
    void adiciona();
    void remove();

    platform::db::TQuery* MTable = nullptr;
    std::string StrWhere;
};

}  // namespace framework
