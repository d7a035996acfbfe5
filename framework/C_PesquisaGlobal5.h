#pragma once
// The by-column lookup with a start order and a hidden ROWID column, which
// takes the row at once when a search finds exactly one.
#include <string>

#include "framework/C_PesquisaGlobal2.h"

namespace framework {

class TF_PesquisaGlobal5 : public TPesquisaEmGrade {
public:
    TF_PesquisaGlobal5();

    platform::ui::TToolButton* ToolButton2;
    platform::ui::TSpeedButton* B_Localiza;

    // OrderField, when given, is the start order. ResultField counts every
    // column, the hidden ROWID included.
    platform::Value Open(const std::string& SQL, int ResultField, const std::string& OrderField, pgStyle Style,
                         int DefaultOperator, int DefaultField);

protected:
    void DepoisDeAbrir() override;
    void PreparaBusca(pgStyle style, int defaultOperator, int defaultField) override;
};

}  // namespace framework
