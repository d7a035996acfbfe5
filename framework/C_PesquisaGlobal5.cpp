/*
 * Adds a start order, a hidden ROWID and a quick choice to the by-column lookup over a grid.
 * Opening goes through the shared Abre, which calls back into PreparaBusca here, where ROWID is
 * also taken out of the list of searchable columns. ROWID stays among the query's fields, so
 * result positions do not shift.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "platform/base/Strings.h"

namespace framework {

using namespace platform::ui;

namespace {
bool ehRowid(const std::string& name) { return platform::sameText(name, "ROWID"); }
}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5()
    : TPesquisaEmGrade("TF_PesquisaGlobal5", {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
    B_Localiza = CriaBotaoLocaliza();
    ToolButton2 = &Find<TToolButton>("ToolButton2");
    B_Localiza->OnClick = [this](TComponent*) {
        Localiza();
        // No row leaves the dialog open for another search, one row is accepted through B_OK, and
        // several leave the first one current and end the click with Abort.
        if (Query.IsEmpty()) return;
        Query.First();
        if (Query.RecordCount() == 1) {
            B_OK->Click();
            return;
        }
        Abort();
    };
    OnShow = [this](TComponent*) { FocoInicial(); };
}

void TF_PesquisaGlobal5::DepoisDeAbrir() {
    // The field hidden too, so that the grid keeps it out when it rebuilds its columns.
    for (int i = 0; i < Query.FieldCount(); ++i)
        if (ehRowid(Query.Fields()[i]->FieldName())) Query.Fields()[i]->SetVisible(false);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (ehRowid(DBGrid1->Columns(i)->FieldName)) DBGrid1->Columns(i)->Visible = false;
}

void TF_PesquisaGlobal5::PreparaBusca(pgStyle style, int defaultOperator, int defaultField) {
    TPesquisaEmGrade::PreparaBusca(style, defaultOperator, defaultField);
    SetTag(style == pgWordSearch ? 1 : 0);
    if (style != pgWordSearch) return;
    // The default counts every column; the choice follows its name once
    // ROWID has left the list.
    const std::string escolhida = ComboBox1->Text();
    // Deleting from the end keeps the positions still to be visited valid.
    for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
        if (ehRowid(ComboBox1->Items()[i])) ComboBox1->Items().Delete(i);
    // With NOME, ROWID, CIDADE and a default of 3, CIDADE is chosen and then found again at index
    // 1. A default that falls on ROWID leaves nothing selected.
    ComboBox1->SetItemIndex(ehRowid(escolhida) ? -1 : ComboBox1->Items().IndexOf(escolhida));
}

platform::Value TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, const std::string& OrderField,
                                         pgStyle Style, int DefaultOperator, int DefaultField) {
    return Abre(SQL, ResultField, Style, DefaultOperator, DefaultField, OrderField);
}

}  // namespace framework
