// The lookup dialogs driven as a user drives them, over a small table of
// companies on the shared database.
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogFixture.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"

namespace framework::testing {
namespace {

using namespace platform::ui;
using platform::Value;

// Takes a copy and orders it, for searches whose SQL has no ORDER BY and so promises no order of
// rows.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Column 1 is the code and column 2 the name; the field numbers passed to Open count from 1 in
// this order.
const std::string kEmpresas = "SELECT CODIGO \"Código\", RAZAO \"Razão Social\" FROM TORVO_FIN.EMPRESA_TESTE";

// ---- the dialog over the caller's own SQL ----

class PesquisaGlobalTest : public DialogTest {
protected:
    // Sets the dialog up with a statement that has the :wordsearch parameter. The name is selected
    // before the code here, so ResultField 2 means the code. The form is created with the
    // application as its owner, and the tests just hold a reference.
    TF_PesquisaGlobal& novo() {
        auto* f = Create<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
        f->Query.SQL().Clear();
        f->Query.SQL().Add("SELECT RAZAO \"Razão\", CODIGO \"Código\" FROM TORVO_FIN.EMPRESA_TESTE");
        f->Query.SQL().Add("WHERE RAZAO like :wordsearch");
        f->ResultField = 2;
        f->WordSearch = true;
        return *f;
    }
};

TEST_F(PesquisaGlobalTest, TheTypedWordIsBoundInTheChosenModeAndTheChosenRowIsKept) {
    TF_PesquisaGlobal& f = novo();
    struct Case {
        const char* modo;
        const char* palavra;
        const char* parametro;
        std::vector<std::string> codigos;
    };
    // LIKE respects case and the word is upper-cased, so ACME% finds ACME LTDA but not Acme
    // Filial. The three buttons place the percent signs: both sides, after the word, before the
    // word. The first word also shows that blanks around it are dropped.
    const std::vector<Case> cases = {
        {"RadioButton1", "  silva ", "%SILVA%", {"2"}},
        {"RadioButton2", "acme", "ACME%", {"1"}},
        {"RadioButton3", "sa", "%SA", {"3"}},
        // Changed: accented letters are upper-cased too, so the word finds the name.
        {"RadioButton1", "joão", "%JOÃO%", {"2"}},
        // A quote stays part of the word: it is bound, never pasted.
        {"RadioButton1", "o'brien", "%O'BRIEN%", {"3"}},
    };
    // The callback is stored here and runs inside Open below, while the dialog is showing; what it
    // checks is the state the user would see.
    script.OnModal("F_PesquisaGlobal", [&](TForm& form) {
        EXPECT_EQ(f.Query.ParamByName("WordSearch").AsString(), "%%") << "the first list holds every row";
        EXPECT_EQ(column(f.Query, "Código").size(), 4u);
        EXPECT_TRUE(f.Pesquisar1->Enabled());
        form.UserType("Word_Search", "acme");
        form.PressKey(VK_RETURN);
        EXPECT_EQ(f.Query.ParamByName("WordSearch").AsString(), "%ACME%") << "Enter in the panel searches";
        EXPECT_EQ(form.FocusedControl(), f.DBGrid1) << "and hands the list to the user";
        for (const auto& c : cases) {
            form.UserClick(c.modo);
            form.UserType("Word_Search", c.palavra);
            form.UserClick("B_Pesquisa");
            EXPECT_EQ(f.Query.ParamByName("WordSearch").AsString(), c.parametro) << c.palavra;
            EXPECT_EQ(column(f.Query, "Código"), c.codigos) << c.palavra;
        }
        // The last case left the O'BRIEN row alone in the list, so this double click takes code 3.
        form.UserDblClick("DBGrid1");
    });
    EXPECT_EQ(f.Open().toString(), "3");
    EXPECT_FALSE(f.Query.Active());
    // The query is already closed, so these values come from the row kept at OK. GetResults counts
    // columns from 1: the name is 1 and the code is 2.
    EXPECT_EQ(f.GetResults(1).toString(), "O'BRIEN SA");
    EXPECT_EQ(f.GetResults(2).toString(), "3");

    script.OnModal("F_PesquisaGlobal", [](TForm& form) { form.PressKey(VK_ESCAPE); });
    EXPECT_TRUE(f.Open().isNull());
    EXPECT_EQ(f.GetResults(1).toString(), "O'BRIEN SA") << "Cancel keeps the row of the last OK";
    // The statement has two columns, so 3 is the first number past the end.
    EXPECT_THROW(f.GetResults(3), std::out_of_range);
}

TEST_F(PesquisaGlobalTest, WithoutWordSearchThePanelIsHiddenAndEveryRowListed) {
    TF_PesquisaGlobal& f = novo();
    // This text has no :wordsearch parameter and selects the code first, which is why ResultField
    // moves from 2 to 1.
    f.Query.SQL().SetText(kEmpresas);
    f.WordSearch = false;
    f.ResultField = 1;
    script.OnModal("F_PesquisaGlobal", [&](TForm& form) {
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.Pesquisar1->Enabled());
        // Moves off the first row, so that the answer 4 proves Enter takes the current row.
        f.Query.Locate("Código", Value(4));
        form.PressKey(VK_RETURN);
    });
    EXPECT_EQ(f.Open().toString(), "4");
}

TEST_F(PesquisaGlobalTest, ATitleClickAlternatesTheOrderAndKeepsTheSearch) {
    TF_PesquisaGlobal& f = novo();
    script.OnModal("F_PesquisaGlobal", [&](TForm& form) {
        // All four names contain a capital A, so the search keeps every row and the checks below
        // see the order alone.
        form.UserType("Word_Search", "a");
        form.UserClick("B_Pesquisa");
        // Titles count from 0, unlike ResultField: title 1 is the code, the second column of the
        // statement.
        f.DBGrid1->UserClickTitle(1);
        EXPECT_EQ(column(f.Query, "Código"), (std::vector<std::string>{"1", "2", "3", "4"}));
        f.DBGrid1->UserClickTitle(1);
        EXPECT_EQ(column(f.Query, "Código"), (std::vector<std::string>{"4", "3", "2", "1"}));
        // The direction is also written as a trailing comment in the statement, and it has turned
        // to DESC after the second click.
        EXPECT_NE(f.Query.SQL().Text().find("order by \"Código\" DESC /* ORDER DESC */"), std::string::npos);
        EXPECT_EQ(f.Query.ParamByName("WordSearch").AsString(), "%A%") << "the parameter survives the new text";
        form.UserClick("B_Cancela");
    });
    EXPECT_TRUE(f.Open().isNull());
}

TEST_F(PesquisaGlobalTest, ASortThatBreaksTheTextPutsTheFormerTextBack) {
    TF_PesquisaGlobal& f = novo();
    // "where" inside a name is where the sort cuts: the text it makes fails.
    const std::string sql = "SELECT CODIGO NOWHERE_CODIGO, RAZAO FROM TORVO_FIN.EMPRESA_TESTE\r\n";
    f.Query.SQL().SetText(sql);
    f.WordSearch = false;
    // The error box is expected before the dialog is opened, since it appears while the callback
    // is running.
    script.Expect(DialogKind::Error, "Erro no filtro!");
    script.OnModal("F_PesquisaGlobal", [&](TForm& form) {
        f.DBGrid1->UserClickTitle(1);
        EXPECT_EQ(f.Query.SQL().Text(), sql);
        // Putting the text back is not enough: the query must be open again with its four rows, so
        // the user can carry on.
        EXPECT_TRUE(f.Query.Active());
        EXPECT_EQ(column(f.Query, "RAZAO").size(), 4u);
        form.UserClick("B_Cancela");
    });
    EXPECT_TRUE(f.Open().isNull());
    // The failed sort ends in one silent abort after its message, instead of an exception that
    // reaches the test.
    EXPECT_EQ(Application().SilentAborts(), 1);
}

// ---- the dialogs that search by column ----

class PesquisaPorColunaTest : public DialogTest {};

TEST_F(PesquisaPorColunaTest, SearchesRewriteTheWhereLineWithTheWordInTheColumnsCase) {
    auto* f = Create<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
    struct Case {
        const char* caixa;
        int operador;  // position in the list, from 0
        const char* palavra;
        std::vector<std::string> codigos;
    };
    // Positions 0 to 3 are Contendo, Iniciado, Finalizado and the equals sign. With RadioMaiuscula
    // both sides are upper-cased, so acme finds 1 and 4; with RadioIdentico, Acme finds just 4.
    const std::vector<Case> cases = {
        {"RadioMaiuscula", 0, "acme", {"1", "4"}},
        {"RadioIdentico", 0, "Acme", {"4"}},
        {"RadioMaiuscula", 2, " sa ", {"3"}},
        // Changed: the accented word takes the column's case, and is found.
        {"RadioMaiuscula", 0, "joão", {"2"}},
        {"RadioMinuscula", 1, "JOÃO", {"2"}},
        // Changed: quotes are doubled, so the word is searched as typed...
        {"RadioMaiuscula", 0, "o'brien", {"3"}},
        // ...and cannot change the statement.
        {"RadioIdentico", 3, "x' OR 'a'='a", {}},
    };
    script.OnModal("F_PesquisaGlobal2", [&](TForm& form) {
        EXPECT_EQ(f->Query.SQL().Lines(),
                  (std::vector<std::string>{"SELECT * FROM (", kEmpresas, ")", "/* Clausula WHERE */",
                                            "/* Clausula ORDER BY */"}));
        EXPECT_EQ(f->ComboBox1->Text(), "Razão Social");
        EXPECT_EQ(f->ComboBox2->Text(), "Contendo");
        EXPECT_EQ(form.FocusedControl(), f->Word_Search);
        for (const auto& c : cases) {
            form.UserClick(c.caixa);
            form.UserSelect("ComboBox2", c.operador);
            form.UserType("Word_Search", c.palavra);
            form.PressKey(VK_RETURN);
            EXPECT_EQ(sorted(column(f->Query, "Código")), c.codigos) << c.palavra;
            // Six lines are the three of the wrapped SELECT, the WHERE marker, the condition and
            // the ORDER BY marker. A search that added its condition without removing the former
            // one would make seven.
            EXPECT_EQ(f->Query.SQL().Count(), 6) << "one WHERE line, whatever came before";
        }
        EXPECT_EQ(f->Query.SQL()[4], "WHERE \"Razão Social\" = 'x'' OR ''a''=''a' ");
        form.UserClick("RadioMaiuscula");
        form.UserSelect("ComboBox2", 0);
        form.UserType("Word_Search", "a");
        form.UserClick("B_Pesquisa");
        f->DBGrid1->UserClickTitle(0);
        EXPECT_EQ(column(f->Query, "Código"), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(f->Query.SQL()[6], "ORDER BY \"Código\"");
        f->Query.Locate("Código", Value(2));
        // Enter in the word box would search again; from the grid it takes the current row.
        form.UserFocus("DBGrid1");
        form.PressKey(VK_RETURN);
    });
    // After the SQL come the result column, the kind of dialog, the starting operator and the
    // starting search column. Operator 1 is Contendo and column 2 the name, as the callback
    // checks; the answer is column 1, the code.
    EXPECT_EQ(f->Open(kEmpresas, 1, pgWordSearch, 1, 2).toString(), "2");
    EXPECT_FALSE(f->Query.Active());
}

TEST_F(PesquisaPorColunaTest, TheNewerDialogHidesRowidAndTakesASingleFoundRowAtOnce) {
    auto* f = Create<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    const std::string sql = "SELECT ROWID, CODIGO \"Código\", RAZAO \"Razão Social\" FROM TORVO_FIN.EMPRESA_TESTE";
    script.OnModal("F_PesquisaGlobal5", [&](TForm& form) {
        EXPECT_EQ(f->Query.SQL()[5], "ORDER BY \"Razão Social\"");
        EXPECT_EQ(f->ComboBox1->Items().Lines(), (std::vector<std::string>{"Código", "Razão Social"}));
        EXPECT_EQ(f->ComboBox1->Text(), "Razão Social") << "the default counts ROWID";
        EXPECT_EQ(f->ComboBox2->Text(), "Iniciado");
        // Holds for each column: either it is not ROWID or it is hidden.
        for (int i = 0; i < f->DBGrid1->ColumnCount(); ++i)
            EXPECT_TRUE(f->DBGrid1->Columns(i)->FieldName != "ROWID" || !f->DBGrid1->Columns(i)->Visible);
        EXPECT_EQ(form.FocusedControl(), f->Word_Search);
        EXPECT_FALSE(f->B_Localiza->Enabled());
        form.UserType("Word_Search", "acme");
        EXPECT_TRUE(f->B_Localiza->Enabled());
        form.UserClick("B_Localiza");
        EXPECT_TRUE(form.Visible()) << "two rows: the dialog stays";
        EXPECT_EQ(f->Query.RecNo(), 1);
        EXPECT_EQ(f->Query.RecordCount(), 2);
        EXPECT_EQ(f->Query.SQL()[6], "ORDER BY \"Razão Social\"") << "the search keeps the start order";
        form.UserType("Word_Search", "joão");
        // Two names start with acme, but one with joão. That single row closes the dialog by
        // itself: the script clicks no OK, and Open still answers 2.
        form.UserClick("B_Localiza");
    });
    // All column numbers count ROWID although the user does not see it: the result is column 2,
    // the code, and the search starts on column 3, the name. The blanks around the order column
    // are dropped before it is quoted.
    EXPECT_EQ(f->Open(sql, 2, " Razão Social ", pgWordSearch, 1, 3).toString(), "2");
}

// The same position names a different operator in the two generations.
TEST_F(PesquisaPorColunaTest, TheDefaultOperatorIsAPositionInEachDialogsOwnList) {
    auto* f2 = Create<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
    auto* f5 = Create<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    struct Case {
        int operador;
        const char *em2, *em5;
    };
    // Positions 1 to 3 hold the same three operators in a different order; at 4 and 9 both lists
    // agree. Calls moved from one dialog to the other need their number looked up again.
    const Case cases[] = {{1, "Contendo", "Iniciado"},
                          {2, "Iniciado", "Finalizado"},
                          {3, "Finalizado", "Contendo"},
                          {4, "=", "="},
                          {9, "<>", "<>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operador);
        // The callbacks run inside Open, so the texts they see are stored here and compared after
        // both dialogs have closed. The same two forms are opened in each round, so the default
        // must be applied at every opening.
        std::string visto2, visto5;
        script.OnModal("F_PesquisaGlobal2", [&](TForm& form) {
            visto2 = f2->ComboBox2->Text();
            form.UserClick("B_Cancela");
        });
        f2->Open(kEmpresas, 1, pgWordSearch, c.operador, 1);
        script.OnModal("F_PesquisaGlobal5", [&](TForm& form) {
            visto5 = f5->ComboBox2->Text();
            form.UserClick("B_Cancela");
        });
        f5->Open(kEmpresas, 1, "", pgWordSearch, c.operador, 1);
        EXPECT_EQ(visto2, c.em2);
        EXPECT_EQ(visto5, c.em5);
    }
}

TEST_F(PesquisaPorColunaTest, AListWithoutSearchShowsNoPanelAndCancelGivesNull) {
    auto* f = Create<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    script.OnModal("F_PesquisaGlobal5", [&](TForm& form) {
        EXPECT_FALSE(f->Panel1->Visible());
        EXPECT_FALSE(f->B_Localiza->Visible());
        EXPECT_FALSE(f->Pesquisar1->Enabled());
        EXPECT_EQ(f->Tag(), 0);
        // With the search panel hidden there is no word box to start in, so the grid takes the
        // focus.
        EXPECT_EQ(form.FocusedControl(), f->DBGrid1);
        form.UserClick("B_Cancela");
    });
    EXPECT_TRUE(f->Open(kEmpresas, 1, "", pgSingle, 1, 1).isNull());
    EXPECT_FALSE(f->Query.Active());
}

TEST_F(PesquisaPorColunaTest, AFailingSqlRaisesBeforeTheDialogShows) {
    auto* f2 = Create<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
    auto* f5 = Create<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    // No modal callback is scripted here: the statement must fail while the query is being opened,
    // before the form is shown.
    EXPECT_THROW(f2->Open("SELECT X FROM TORVO_FIN.NAO_EXISTE", 1, pgWordSearch, 1, 1), std::exception);
    EXPECT_THROW(f5->Open("SELECT X FROM TORVO_FIN.NAO_EXISTE", 1, "", pgWordSearch, 1, 1), std::exception);
    EXPECT_FALSE(f2->Visible());
    EXPECT_FALSE(f5->Query.Active());
}

}  // namespace
}  // namespace framework::testing
