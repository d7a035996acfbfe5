/*
 * Runs a by-column lookup by wrapping the caller's SQL and editing the text around it. Abre builds
 * the wrapped text with a marker for the condition and one for the sort, opens it, fills the
 * search lists from the fields found, and shows the dialog. A title click rewrites the sort and
 * reopens the same query. Derived dialogs must set BotaoBusca in their constructor, because
 * PreparaBusca uses it.
 */
#include "framework/C_PesquisaGlobal2.h"

namespace framework {

using namespace platform::ui;

TPesquisaEmGrade::TPesquisaEmGrade(std::string className, const std::vector<std::string>& operadores)
    : TPesquisaPorColuna(std::move(className), operadores) {
    DBGrid1 = CriaGrade();
    DBGrid1->OnTitleClick = [this](TColumn* column) {
        // The name is copied: the grid rebuilds its columns when the query closes.
        const std::string campo = column->FieldName;
        ComAmpulheta([&] {
            TrocaClausulaOrderBy(Query.SQL(), campo);
            AbreConsulta();
        });
    };
}

platform::Value TPesquisaEmGrade::Abre(const std::string& sql, int resultField, pgStyle style, int defaultOperator,
                                       int defaultField, const std::string& orderField) {
    struct Fecha {
        platform::db::TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    Query.Close();
    Query.SQL().Clear();
    // As a sub-select, the caller's SQL keeps its own conditions to itself, and conditions added
    // outside can name its result columns.
    Query.SQL().Add("SELECT * FROM (");
    Query.SQL().Add(sql);
    Query.SQL().Add(")");
    Query.SQL().Add(kMarcaWhere);
    Query.SQL().Add(kMarcaOrderBy);
    if (!orderField.empty()) Query.SQL().Add("ORDER BY \"" + Apara(orderField) + "\"");
    // The query opens before PreparaBusca, which reads the field names from it.
    AbreConsulta();
    ResultField = resultField;
    PreparaBusca(style, defaultOperator, defaultField);
    if (ShowModal() != mrOk) return {};
    return Query.Fields()[ResultField - 1]->Value();
}

void TPesquisaEmGrade::PreparaBusca(pgStyle style, int defaultOperator, int defaultField) {
    const bool busca = style == pgWordSearch;
    BotaoBusca->SetVisible(busca);
    Panel1->SetVisible(busca);
    Pesquisar1->SetEnabled(busca);
    if (!busca) return;
    ComboBox1->Items().Clear();
    for (int i = 0; i < Query.FieldCount(); ++i) ComboBox1->Items().Add(Query.Fields()[i]->FieldName());
    // The positions given count from 1 and the lists from 0, so 1 selects the first entry and 0
    // gives -1, no selection.
    ComboBox1->SetItemIndex(defaultField - 1);
    ComboBox2->SetItemIndex(defaultOperator - 1);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2()
    : TPesquisaEmGrade("TF_PesquisaGlobal2", {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) {
    SetKeyPreview(true);
    B_Pesquisa = Create<TSpeedButton>(this, "B_Pesquisa");
    B_Pesquisa->SetParent(Panel1);
    B_Pesquisa->SetCaption("&Pesquisar");
    B_Pesquisa->OnClick = [this](TComponent*) { Localiza(); };
    BotaoBusca = B_Pesquisa;
    Panel1->SetPopupMenu(PopupMenu2);
    OnKeyPress = [this](TComponent*, char32_t& key) {
        // Enter on the grid takes the current row as OK does; the key is cleared so that nothing
        // else handles it.
        if (key == U'\r' && ActiveControl() == DBGrid1) {
            key = 0;
            B_OK->Click();
        }
    };
    OnShow = [this](TComponent*) {
        // The box cannot take the focus while Panel1 is hidden, as it is in styles other than
        // pgWordSearch.
        if (Word_Search->CanFocus()) SetActiveControl(Word_Search);
    };
}

platform::Value TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
                                         int DefaultField) {
    return Abre(SQL, ResultField, Style, DefaultOperator, DefaultField, "");
}

}  // namespace framework
