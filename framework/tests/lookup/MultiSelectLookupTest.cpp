// The lookup dialog that answers a list of keys, on the grid pack's table
// view: single and multiple selection, the active-flag filter, and the
// parameters that go back to their defaults after every use.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/Dialogs.h"

namespace framework::testing {
namespace {

using namespace platform::ui;

// Common helpers for the tests of this dialog, which takes its input from parametrosPesquisa and
// answers with a list of keys owned by the caller.
class MultiSelectLookupTest : public DialogTest {
protected:
    TF_PesquisaGlobal5Report& novo() {
        return *Create<TF_PesquisaGlobal5Report>(&Application(), "F_PesquisaGlobal5Report");
    }
    // Checks that Open has put the parameters back, so that a form used again does not inherit the
    // last caller's settings. Fields and operators count from 1: field 2 is the search column and
    // operator 3 is Contendo.
    static void esperaPadrao(const TParametrosPesquisa& p) {
        EXPECT_EQ(p.Sql, "");
        EXPECT_EQ(p.ResultField, 1);
        EXPECT_EQ(p.DefaultField, 2);
        EXPECT_EQ(p.DefaultOperator, 3);
        EXPECT_EQ(p.nomeCampoAtivo, "");
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }
    // A null list is turned into a marker text, so a missing answer shows up as a plain difference
    // and is not confused with an empty list.
    static std::vector<std::string> linhas(const platform::TStrings* l) {
        return l ? l->Lines() : std::vector<std::string>{"<nenhuma>"};
    }
};

TEST_F(MultiSelectLookupTest, ASearchThatFindsOneRowAnswersItsKey) {
    TF_PesquisaGlobal5Report& f = novo();
    f.parametrosPesquisa.Sql = "SELECT CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE";
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        // The first search has no word, and LIKE '%%' matches any name that is not null, so all
        // four rows are listed.
        EXPECT_EQ(f.Query.SQL().Lines(),
                  (std::vector<std::string>{"SELECT T.*  FROM (", "SELECT CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE",
                                            ") T ", "/* Clausula WHERE */", "WHERE Upper(\"RAZAO\") LIKE '%%' ",
                                            "/* Clausula ORDER BY */"}))
            << "the showing runs the first search";
        EXPECT_EQ(f.Query.RecordCount(), 4);
        EXPECT_EQ(f.ComboBox1->Text(), "RAZAO");
        EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
        EXPECT_FALSE(f.pnlAtivo->Visible());
        EXPECT_FALSE(f.pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(f.grdColunSelecionado->Visible);
        // Column 0 is the tick column, present though hidden in single selection, so the caller's
        // fields start at 1.
        EXPECT_EQ(f.cxGrid1DBTableView1->Columns(1)->FieldName, "CODIGO");
        EXPECT_TRUE(f.cxGrid1DBTableView1->Columns(2)->Visible);
        EXPECT_FALSE(f.cxGrid1DBTableView1->Columns(3)->Visible);
        EXPECT_TRUE(f.cxGrid1DBTableView1->ColumnAutoWidth);
        EXPECT_EQ(form.FocusedControl(), f.Word_Search);
        form.UserType("Word_Search", "filial");
        // One name contains filial, so the search itself closes the dialog and no click on OK is
        // scripted.
        form.UserClick("B_Localiza");
    });
    std::unique_ptr<platform::TStrings> chaves = f.Open();
    EXPECT_EQ(linhas(chaves.get()), (std::vector<std::string>{"4"}));
    esperaPadrao(f.parametrosPesquisa);
    EXPECT_FALSE(f.Query.Active());
}

TEST_F(MultiSelectLookupTest, MultipleSelectionAnswersTheTickedRowsOrTheOnlyRowFound) {
    TF_PesquisaGlobal5Report& f = novo();
    // Open returns the parameters to their defaults, so they have to be set again before each use.
    // The constant 0 named SEL gives every row a tick field that starts out unticked.
    auto prepara = [&] {
        f.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE";
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    };
    auto sel = [&] { return column(f.Query, "SEL"); };
    prepara();
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        EXPECT_TRUE(f.pnlMultiplasSelecao->Visible());
        EXPECT_TRUE(f.grdColunSelecionado->Visible);
        EXPECT_EQ(f.grdColunSelecionado->Caption, "");
        EXPECT_EQ(f.cxGrid1DBTableView1->Columns(0)->FieldName, "SEL");
        // SEL is in the statement but is not offered as a column to search.
        EXPECT_EQ(f.ComboBox1->Items().Lines(), (std::vector<std::string>{"CODIGO", "RAZAO"}));
        // Starts away from the first row, so a button that walks the rows without returning would
        // be noticed below.
        f.Query.SetRecNo(3);
        form.UserClick("b_SelecionarTodos");
        EXPECT_EQ(sel(), (std::vector<std::string>{"1", "1", "1", "1"}));
        EXPECT_EQ(f.Query.RecNo(), 3) << "the row stays where it was";
        form.UserClick("b_DesmarcarTodos");
        EXPECT_EQ(sel(), (std::vector<std::string>{"0", "0", "0", "0"}));
        f.Query.SetRecNo(2);
        // Ticks row 2 alone, as a user would in the grid. Inverting then clears it and ticks the
        // other three, which are the keys 1, 3 and 4 answered at OK.
        f.Query.Edit();
        f.Query.FieldByName("SEL")->SetAsInteger(1);
        f.Query.Post();
        form.UserClick("b_InverterSelecao");
        EXPECT_EQ(sel(), (std::vector<std::string>{"1", "0", "1", "1"}));
        form.UserClick("B_OK");
    });
    // The temporary list lives until the end of this whole statement, so the raw pointer is valid
    // while linhas copies the lines.
    EXPECT_EQ(linhas(f.Open().get()), (std::vector<std::string>{"1", "3", "4"}));

    prepara();
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        form.UserType("Word_Search", "silva");
        form.PressKey(VK_RETURN);
    });
    EXPECT_EQ(linhas(f.Open().get()), (std::vector<std::string>{"2"})) << "taken although never ticked";
}

TEST_F(MultiSelectLookupTest, ADoubleClickTicksTheRowAndTakesIt) {
    TF_PesquisaGlobal5Report& f = novo();
    auto duploClique = [&](TForm& form) {
        // Calls the view's double-click handler directly, wrapped as a user action on the grid.
        form.UserAction(*f.cxGrid1, "double click", [&] { f.cxGrid1DBTableView1->OnDblClick(f.cxGrid1DBTableView1); });
    };
    f.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE";
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        f.Query.SetRecNo(3);
        duploClique(form);
    });
    // No row was ticked beforehand and OK is not clicked: the double click both ticks row 3 and
    // closes the dialog.
    EXPECT_EQ(linhas(f.Open().get()), (std::vector<std::string>{"3"}));

    // Without the column SEL the caller hears of its error; nothing breaks.
    f.parametrosPesquisa.Sql = "SELECT CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE";
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    script.ExpectMessageBox("SEL");
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        duploClique(form);
        EXPECT_TRUE(form.Visible());
        // The tick failed for lack of the field, and the query must not be left in the middle of
        // an edit.
        EXPECT_EQ(f.Query.State(), platform::db::dsBrowse);
        form.UserClick("B_Cancela");
    });
    // Cancel answers a null pointer, not an empty list.
    EXPECT_EQ(f.Open(), nullptr);
}

TEST_F(MultiSelectLookupTest, TheActiveFlagKeepsToTheTickedSituations) {
    TF_PesquisaGlobal5Report& f = novo();
    // ATIVO anywhere in the text switches the filter on.
    f.parametrosPesquisa.Sql = "SELECT CODIGO, RAZAO, ATIVO FROM TORVO_FIN.EMPRESA_TESTE";
    // Belongs to the step further down where both boxes end up unticked; it must be scripted
    // before the dialog opens.
    script.Expect(DialogKind::Information, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        EXPECT_TRUE(f.pnlAtivo->Visible());
        EXPECT_EQ(f.grdAtivo->FieldName, "ATIVO");
        EXPECT_EQ(f.ComboBox1->Items().Lines(), (std::vector<std::string>{"CODIGO", "RAZAO"}));
        // At the start just the active rows are wanted, so the last line narrows the search to
        // codes 1, 2 and 4.
        EXPECT_EQ(f.Query.SQL()[f.Query.SQL().Count() - 1], " AND ATIVO = 1 ");
        EXPECT_EQ(column(f.Query, "CODIGO"), (std::vector<std::string>{"1", "2", "4"}));

        // With both situations ticked there is nothing to filter: the last line is emptied and row
        // 3 joins the list.
        form.UserClick("chkInativos");
        EXPECT_EQ(f.Query.SQL()[f.Query.SQL().Count() - 1], "");
        EXPECT_EQ(column(f.Query, "CODIGO").size(), 4u);
        auto* coluna = f.cxGrid1DBTableView1->Columns(2);
        // Records count from 0 here, so 2 is the third row, code 3, whose ATIVO is 0.
        EXPECT_EQ(f.cxGrid1DBTableView1->CellStyle(2, coluna).FontColor, clRed) << "an inactive row";
        EXPECT_EQ(f.cxGrid1DBTableView1->CellStyle(0, coluna).FontColor, clBlack);
        // The third argument asks for the style of a selected row, whose white on blue takes the
        // place of the red.
        const TcxCustomDrawCell escolhida = f.cxGrid1DBTableView1->CellStyle(2, coluna, true);
        EXPECT_EQ(escolhida.Color, RGB(10, 36, 106));
        EXPECT_EQ(escolhida.FontColor, clWhite);
        EXPECT_EQ(f.Query.RecNo(), 1) << "drawing does not move the row";

        form.UserClick("chkInativos");
        // After the first click the active rows alone are listed; this one would leave neither
        // situation ticked, so the message appears and the three rows stay.
        form.UserClick("chkAtivos");
        EXPECT_EQ(f.Query.RecordCount(), 3) << "refused: the list is as it was";
        // The refused box stays unticked, so this click leaves the inactive rows alone. There is
        // one, code 3, and a single row is answered at once.
        form.UserClick("chkInativos");
    });
    EXPECT_EQ(linhas(f.Open().get()), (std::vector<std::string>{"3"}));
}

TEST_F(MultiSelectLookupTest, CancelAndFailuresGiveNoListAndRestoreTheDefaults) {
    TF_PesquisaGlobal5Report& f = novo();
    f.parametrosPesquisa.Sql = "SELECT CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE";
    f.parametrosPesquisa.ResultField = 2;
    // Operator 1 is Iniciado in this dialog. Both values differ from the defaults, so the check
    // after Cancel shows that they were really put back.
    f.parametrosPesquisa.DefaultOperator = 1;
    script.OnModal("F_PesquisaGlobal5Report", [&](TForm& form) {
        EXPECT_EQ(f.ComboBox2->Text(), "Iniciado");
        form.UserClick("B_Cancela");
    });
    EXPECT_EQ(f.Open(), nullptr);
    esperaPadrao(f.parametrosPesquisa);

    // A failure is not taken for a cancel: it reaches the caller.
    f.parametrosPesquisa.Sql = "SELECT X FROM TORVO_FIN.NAO_EXISTE";
    f.parametrosPesquisa.ResultField = 2;
    // Nothing is scripted for a dialog here: the exception has to come before the form is shown,
    // and the defaults must be restored on this way out too.
    EXPECT_THROW(f.Open(), std::exception);
    esperaPadrao(f.parametrosPesquisa);
    EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace framework::testing
