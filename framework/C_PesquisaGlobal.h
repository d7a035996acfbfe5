#pragma once
// The lookup dialog over a caller's own SQL, which compares a column with the
// parameter WordSearch; it keeps every column of the row chosen at the last
// OK. And the title sort that alternates the order of a grid's query.
#include <string>
#include <vector>

#include "framework/C_PesquisaGlobalBase.h"

namespace framework {

// Orders the grid's query by the clicked column, ascending, then descending
// at the next click. A query that fails to open again gets its former SQL
// back, with "Erro no filtro!" and the silent abort.
void OrdenaGridPorTitulo(platform::ui::TDBGrid& grid, platform::ui::TColumn& column);

// The SQL text the title sort makes of Texto for a click on Campo.
std::string TextoOrdenadoPorTitulo(const std::string& texto, const std::string& campo);

// The shared lookup dialog over SQL, which compares a column with
// :wordsearch when WordSearch; the column ResultField of the row chosen, or
// null when none was.
platform::Value PesquisaSimples(const std::string& SQL, int ResultField, bool WordSearch);

class TF_PesquisaGlobal : public TPesquisaBase {
public:
    TF_PesquisaGlobal();

    platform::ui::TDBGrid* DBGrid1;
    platform::ui::TSpeedButton* B_Pesquisa;
    platform::ui::TLabel* Label1;
    platform::ui::TEdit* Word_Search;
    platform::ui::TRadioButton* RadioButton1;
    platform::ui::TRadioButton* RadioButton2;
    platform::ui::TRadioButton* RadioButton3;
    platform::ui::TPopupMenu* PopupMenu2;
    platform::ui::TMenuItem* Pesquisar2;

    // The caller has filled Query's SQL, ResultField and WordSearch.
    platform::Value Open();
    // Column Index (1-based) of the row chosen at the last OK; raises for a
    // position outside that row.
    platform::Value GetResults(int index) const;

    // The value the parameter WordSearch takes for the text typed.
    std::string PalavraDeBusca() const;

private:
    void Pesquisa();
    std::vector<platform::Value> Results;
};

}  // namespace framework
