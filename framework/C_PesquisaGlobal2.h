#pragma once
// The lookup dialog over a caller's SQL wrapped as a sub-select, searched by
// column, operator and letter case; a title click orders by that column.
#include <string>

#include "framework/C_PesquisaGlobalBase.h"

namespace framework {

// What the two generations of the by-column lookup over a data grid share.
class TPesquisaEmGrade : public TPesquisaPorColuna {
public:
    platform::ui::TDBGrid* DBGrid1;

protected:
    TPesquisaEmGrade(std::string className, const std::vector<std::string>& operadores);
    // Wraps Sql, opens it, prepares the search panel, shows the dialog and
    // answers column ResultField of the chosen row, Null on Cancel. The
    // query is closed afterwards.
    platform::Value Abre(const std::string& sql, int resultField, pgStyle style, int defaultOperator, int defaultField,
                         const std::string& orderField);
    virtual void PreparaBusca(pgStyle style, int defaultOperator, int defaultField);
    platform::ui::TWinControl* Grade() const override { return DBGrid1; }
};

class TF_PesquisaGlobal2 : public TPesquisaEmGrade {
public:
    TF_PesquisaGlobal2();

    platform::ui::TSpeedButton* B_Pesquisa;

    // DefaultOperator and DefaultField are 1-based positions in the operator
    // and column lists.
    platform::Value Open(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator, int DefaultField);
};

}  // namespace framework
