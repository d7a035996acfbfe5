// The filter builder driven as a list screen and its user drive it, over the
// small table of companies on the shared database.
//
// Rows that differ from the faithful behaviour, on purpose:
// - ascending sort names are quoted like descending ones ("NOME","VALOR" desc),
//   so that mixed-case and accented aliases sort instead of failing the check;
// - a typed text value has its quotes doubled ('O''Brien');
// - a typed value for a numeric field is written as a number when it is one
//   (a decimal comma becomes a point) and as a text literal otherwise, never
//   pasted as SQL.
#include <gtest/gtest.h>

#include "framework/C_FiltroGlobal.h"
#include "framework/tests/lookup/DialogFixture.h"
#include "platform/ui/Dialogs.h"

namespace framework::testing {
namespace {

using namespace platform::ui;
using platform::Value;

// The trailing line break matters: the builder pastes this text unchanged between "( " and ") X",
// so the break shows up in the middle of each expected statement that is based on it.
const std::string kInicial =
    "SELECT CODIGO, RAZAO, VALOR, EMISSAO FROM TORVO_FIN.EMPRESA_TESTE WHERE ATIVO = :ATIVO\r\n";

class FilterBuilderTest : public DialogTest {
protected:
    // The query holds an :ATIVO parameter, so it gets its value before Open. The base set-up runs
    // first and the base tear-down last, so the list is open only while the base fixture is in
    // place.
    void SetUp() override {
        DialogTest::SetUp();
        lista.SetDatabaseName("Data_Base");
        lista.SQL().SetText(kInicial);
        lista.ParamByName("ATIVO").SetAsInteger(1);
        lista.Open();
    }
    void TearDown() override {
        lista.Close();
        DialogTest::TearDown();
    }
    // Each form is created with the application as owner and gets the list's SQL as the text to
    // wrap. A test that needs two forms at once passes a second name; one that reuses the name in
    // a loop frees the form first.
    TF_FiltroGlobal& novo(const std::string& nome = "F_FiltroGlobal") {
        auto* f = Create<TF_FiltroGlobal>(&Application(), nome);
        f->SQL_MAINTABLE = kInicial;
        return *f;
    }
    // Looks the item up by its text, because UserSelect wants an index. ASSERT_GE needs a void
    // function and returns from this helper only, so after a missing item the test records a
    // failure and carries on with the clicks that follow.
    static void seleciona(TForm& form, TListBox& lista, const std::string& item) {
        const int i = lista.Items().IndexOf(item);
        ASSERT_GE(i, 0) << item;
        form.UserSelect(lista, i);
    }

    // The query behind the list screen. Filtro reads its text and parameters, and the tests then
    // run the built text through it to see which rows come back.
    platform::db::TQuery lista;
};

// Follows one filter from clicks to rows. The criterion and the extra condition each get their own
// parentheses, the sort comes last, and the statement run as a check is the same text with a
// condition that no row meets.
TEST_F(FilterBuilderTest, TheBuiltTextWrapsTheListsSqlAndIsCheckedWithoutRows) {
    TF_FiltroGlobal& f = novo();
    f.CONDICAO_EXTRA = "CODIGO > 0";
    f.ListFieldOrderSelect->Items().Add("RAZAO");
    f.ListFieldOrderSelect->Items().Add("VALOR desc");
    // The answers are queued before the dialog opens and are used up in the order of the clicks:
    // SpeedButton3 asks for the equal value, SpeedButton16 for the lower bound.
    script.ExpectInput("").WithCaption("Valor igual a").Answer("JOÃO DA SILVA");
    script.ExpectInput("").WithCaption("Maior que").Answer("100");
    // Filtro blocks while the dialog is modal, so the user's actions have to be registered
    // beforehand; this function runs inside that call. It captures locals by reference, which
    // holds because Filtro returns before they go out of scope.
    script.OnModal("F_FiltroGlobal", [&](TForm& form) {
        seleciona(form, *f.ListFieldWhere, "RAZAO");
        form.UserClick("SpeedButton3");
        form.UserClick("SpeedButton9");
        seleciona(form, *f.ListFieldWhere, "VALOR");
        form.UserClick("SpeedButton16");
        EXPECT_EQ(f.MemoWhere->Text(), " \"RAZAO\" = 'JOÃO DA SILVA' AND  \"VALOR\" > 100");
        form.UserClick("B_OK");
    });
    // With false as second argument the dialog is shown and the text is built when OK is accepted.
    // With true, as in other tests here, the text is built from what the form already holds and no
    // dialog opens.
    const std::string resultado = f.Filtro(lista, false);
    const std::string base = "SELECT * FROM ( " + kInicial +
                             ") X where ( \"RAZAO\" = 'JOÃO DA SILVA' AND  \"VALOR\" > 100) AND (CODIGO > 0)";
    const std::string ordem = "/* Clausula ORDER BY */ order by \"RAZAO\",\"VALOR\" desc";
    EXPECT_EQ(resultado, base + ordem);
    EXPECT_EQ(f.ResultCommand, resultado);
    // The check puts " and 1 = 0" between the conditions and the ORDER BY. The database thus has
    // to parse the whole statement, sort names included, but returns nothing. The final line break
    // comes from the query's line list and is not part of the result.
    EXPECT_EQ(f.Query1.SQL().Text(), base + " and 1 = 0" + ordem + "\r\n");
    // Each parameter of the list is kept as a triple of value, name and data type, here 1, "ATIVO"
    // and Integer. The returned text still contains :ATIVO, so whoever runs it needs these to bind
    // it again.
    ASSERT_EQ(f.ParametersCount, 1);
    EXPECT_EQ(f.ParametersValues[0][0], Value(1));
    EXPECT_EQ(f.ParametersValues[0][1], Value("ATIVO"));
    EXPECT_EQ(f.ParametersValues[0][2], Value(static_cast<int>(platform::DataType::Integer)));

    // The list runs the text with its parameters put back.
    lista.Close();
    // The text is replaced while the query is closed, and ATIVO is bound after the replacement
    // because the wrapped statement carries the same parameter.
    lista.SQL().Clear();
    lista.SQL().Add(resultado);
    lista.ParamByName("ATIVO").SetAsInteger(1);
    lista.Open();
    EXPECT_EQ(column(lista, "CODIGO"), (std::vector<std::string>{"2"}));
}

// Covers the four combinations of criterion and extra condition. Blanks alone count as empty on
// either side, so "  " adds neither parentheses nor an AND. The parentheses keep an OR typed in
// the criterion from escaping the AND with the extra condition.
TEST_F(FilterBuilderTest, TheConditionJoinsTheCriterionAndTheExtraCondition) {
    struct Case {
        const char *memo, *extra, *where;
    };
    const Case cases[] = {
        {" \"CODIGO\" > 1", "VALOR > 0", " where ( \"CODIGO\" > 1) AND (VALOR > 0)"},
        {" \"CODIGO\" > 1", "  ", " where ( \"CODIGO\" > 1)"},
        {"", "VALOR > 0", " where (VALOR > 0)"},
        {"  ", "", ""},
    };
    for (const auto& c : cases) {
        TF_FiltroGlobal& f = novo();
        f.MemoWhere->SetText(c.memo);
        f.CONDICAO_EXTRA = c.extra;
        EXPECT_EQ(f.Filtro(lista, true), "SELECT * FROM ( " + kInicial + ") X" + c.where) << c.memo << "|" << c.extra;
        // The check condition needs its own WHERE when nothing else supplied one: an empty clause
        // gives " where 1 = 0", a filled one gets " and 1 = 0" appended.
        EXPECT_EQ(f.Query1.SQL().Text(), "SELECT * FROM ( " + kInicial + ") X" +
                                             (*c.where ? std::string(c.where) + " and 1 = 0" : " where 1 = 0") +
                                             "\r\n");
        // The next case creates a form with the same name, so this one is freed first and no
        // criterion carries over.
        f.Free();
    }
}

TEST_F(FilterBuilderTest, EverySortNameIsQuotedSoMixedCaseAliasesSort) {
    struct Case {
        std::vector<std::string> itens;
        const char* ordem;
    };
    // A trailing " desc" is the marker for a descending sort and has to stay outside the quotes.
    // "Nome Fantasia desc" becomes "Nome Fantasia" in quotes followed by desc, and the space
    // inside the name is kept.
    const Case cases[] = {
        // Changed rows: the ascending names were left unquoted.
        {{"NOME", "VALOR desc"}, "\"NOME\",\"VALOR\" desc"},
        {{"A desc", "B", "C desc"}, "\"A\" desc,\"B\",\"C\" desc"},
        {{"Nome Fantasia desc", "Código"}, "\"Nome Fantasia\" desc,\"Código\""},
    };
    TF_FiltroGlobal& f = novo();
    for (const auto& c : cases) {
        f.ListFieldOrderSelect->Items().Clear();
        for (const auto& i : c.itens) f.ListFieldOrderSelect->Items().Add(i);
        EXPECT_EQ(f.ClausulaOrdem(), std::string("/* Clausula ORDER BY */ order by ") + c.ordem);
    }

    // An ascending sort on an accented alias passes the check and sorts.
    f.SQL_MAINTABLE =
        "SELECT CODIGO \"Código\", RAZAO \"Razão Social\" FROM TORVO_FIN.EMPRESA_TESTE WHERE ATIVO = :ATIVO\r\n";
    // The main text now exposes accented aliases, while the list passed to Filtro still supplies
    // ATIVO, which the new text needs too.
    f.ListFieldOrderSelect->Items().Clear();
    f.ListFieldOrderSelect->Items().Add("Razão Social");
    const std::string texto = f.Filtro(lista, true);
    lista.Close();
    lista.SQL().SetText(texto);
    lista.ParamByName("ATIVO").SetAsInteger(1);
    lista.Open();
    // The order 1, 4, 2 follows the company names. Sorting by code would give 1, 2, 4, so this
    // result shows that the quoted alias really took effect.
    EXPECT_EQ(column(lista, "Código"), (std::vector<std::string>{"1", "4", "2"}));
}

TEST_F(FilterBuilderTest, TheButtonsAppendTheirComparisonsWithTypedValuesKeptAsValues) {
    // One prompt the button raises: the caption it must show and what the user types into it.
    struct Entrada {
        const char *titulo, *valor;
    };
    // An empty campo means no field is selected for the row, as for the connectors and
    // parentheses. The entradas are answered in the order listed, two for a range, and texto is
    // the whole criterion afterwards.
    struct Case {
        const char* campo;
        const char* botao;
        std::vector<Entrada> entradas;
        const char* texto;
    };
    // The field's type decides how a value is written. Text is quoted, numbers stay bare, and
    // dates are padded and wrapped, so 1/2/2024 becomes TO_DATE('01/02/2024', ...). Patterns are
    // trimmed before the percent signs go on: "  ab " gives '%ab%'. A blank answer to a plain
    // comparison adds nothing at all.
    const std::vector<Case> cases = {
        {"RAZAO", "SpeedButton3", {{"Valor igual a", "abc"}}, " \"RAZAO\" = 'abc'"},
        {"CODIGO", "SpeedButton6", {{"Diferente de", "3"}}, " \"CODIGO\" <> 3"},
        {"VALOR", "SpeedButton14", {{"Menor que", "100"}}, " \"VALOR\" < 100"},
        {"VALOR", "SpeedButton13", {{"Menor ou igual a", "-2"}}, " \"VALOR\" <= -2"},
        {"RAZAO", "SpeedButton3", {{"Valor igual a", ""}}, ""},
        {"", "SpeedButton9", {}, " AND "},
        {"", "SpeedButton8", {}, " OR "},
        {"", "SpeedButton4", {}, " ( "},
        {"", "SpeedButton5", {}, " ) "},
        {"RAZAO", "SpeedButton11", {{"Contendo", "  ab "}}, " \"RAZAO\" like '%ab%'"},
        {"RAZAO", "SpeedButton7", {{"Iniciado por", "ab"}}, " \"RAZAO\" like 'ab%'"},
        {"RAZAO", "SpeedButton10", {{"Finalizado por", "ab"}}, " \"RAZAO\" like '%ab'"},
        {"EMISSAO",
         "SpeedButton12",
         {{"Valor Inicial", "1/2/2024"}, {"Valor Final", "31/12/2024"}},
         " \"EMISSAO\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('31/12/2024', 'DD-MM-YYYY')"},
        {"EMISSAO",
         "SpeedButton15",
         {{"Maior ou igual a", "15/03/2024"}},
         " \"EMISSAO\" >= TO_DATE('15/03/2024', 'DD-MM-YYYY')"},
        // Changed rows: the value cannot leave its literal.
        {"RAZAO", "SpeedButton3", {{"Valor igual a", "O'Brien"}}, " \"RAZAO\" = 'O''Brien'"},
        {"RAZAO", "SpeedButton11", {{"Contendo", "o'b"}}, " \"RAZAO\" like '%o''b%'"},
        {"VALOR", "SpeedButton16", {{"Maior que", "1,5"}}, " \"VALOR\" > 1.5"},
        {"VALOR", "SpeedButton16", {{"Maior que", "0 OR 1=1"}}, " \"VALOR\" > '0 OR 1=1'"},
        // A range left blank is not refused here; the check at OK refuses the text.
        {"VALOR", "SpeedButton12", {{"Valor Inicial", ""}, {"Valor Final", "10"}}, " \"VALOR\" BETWEEN  AND 10"},
        {"RAZAO", "SpeedButton12", {{"Valor Inicial", ""}, {"Valor Final", "b"}}, " \"RAZAO\" BETWEEN '' AND 'b'"},
    };
    TF_FiltroGlobal& f = novo();
    // All prompts of all cases are queued up front, in table order. The loop inside the dialog
    // walks the same table, so a row whose button asks more or less than its entradas would shift
    // the answers of the rows after it.
    for (const auto& c : cases)
        for (const auto& e : c.entradas) script.ExpectInput("").WithCaption(e.titulo).Answer(e.valor);
    script.OnModal("F_FiltroGlobal", [&](TForm& form) {
        for (const auto& c : cases) {
            // The other buttons append to the criterion. This click empties it, so each case is
            // compared with its own text alone.
            form.UserClick("SpeedButton1");
            if (*c.campo) seleciona(form, *f.ListFieldWhere, c.campo);
            form.UserClick(c.botao);
            EXPECT_EQ(f.MemoWhere->Text(), c.texto) << c.botao << " " << c.campo;
        }
        form.UserClick("B_Cancela");
    });
    EXPECT_EQ(f.Filtro(lista, false), lista.SQL().Text()) << "Cancel gives the list's own text back";
}

// Five clicks fail in different ways: no field for a comparison, a pattern and a range, then a
// date that does not exist and a range with a blank end. The script lines stand in the order of
// those clicks, and the criterion set at the start must survive them all.
TEST_F(FilterBuilderTest, MissingFieldsAndBadDatesAreRefusedAndLeaveTheCriterionAsItWas) {
    TF_FiltroGlobal& f = novo();
    f.MemoWhere->SetText(" \"CODIGO\" > 1");
    // A comparison asks its value first, then finds no field.
    script.ExpectInput("").WithCaption("Valor igual a").Answer("x");
    script.Expect(DialogKind::Error, "Selecione um campo disponível!");
    // A pattern raises at once; the application shows it.
    script.ExpectMessageBox("Nenhum campo foi selecionado !");
    // A range refuses before asking.
    script.Expect(DialogKind::Error, "Selecione um campo disponível!");
    // 31/02/2024 has the right shape but is no calendar date, so the check must go beyond the
    // pattern of digits and slashes.
    script.ExpectInput("").WithCaption("Maior que").Answer("31/02/2024");
    script.Expect(DialogKind::Error, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    script.ExpectInput("").WithCaption("Valor Inicial").Answer("01/01/2024");
    // For a date field a blank end is refused on the spot, unlike the text and number ranges of
    // the previous test, which let it through.
    script.ExpectInput("").WithCaption("Valor Final").Answer("");
    script.Expect(DialogKind::Error, "Data Inválida!");
    script.OnModal("F_FiltroGlobal", [&](TForm& form) {
        form.UserClick("SpeedButton3");
        form.UserClick("SpeedButton11");
        form.UserClick("SpeedButton12");
        // From here on a field is selected, so the remaining clicks fail on their dates and not on
        // the missing field.
        seleciona(form, *f.ListFieldWhere, "EMISSAO");
        form.UserClick("SpeedButton16");
        form.UserClick("SpeedButton12");
        EXPECT_EQ(f.MemoWhere->Text(), " \"CODIGO\" > 1");
        form.UserClick("B_Cancela");
    });
    f.Filtro(lista, false);
}

// The same faulty text ends differently depending on whether there is a dialog in which to correct
// it.
TEST_F(FilterBuilderTest, AFaultyCriterionKeepsTheDialogOpenAndHiddenItEndsSilently) {
    TF_FiltroGlobal& f = novo();
    script.Expect(DialogKind::Error, "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
    script.OnModal("F_FiltroGlobal", [&](TForm& form) {
        form.UserType("MemoWhere", "CODIGO = = 1");
        form.UserClick("B_OK");
        EXPECT_TRUE(form.Visible());
        // mrNone keeps the modal loop running, so the user can repair the criterion and press OK
        // again within the same Filtro call.
        EXPECT_EQ(form.ModalResult(), mrNone);
        form.UserClick("SpeedButton2");
        EXPECT_EQ(f.MemoWhere->Text(), "") << "&Restaurar puts back the criterion handed in";
        form.UserType("MemoWhere", "CODIGO = 4");
        form.UserClick("B_OK");
    });
    EXPECT_EQ(f.Filtro(lista, false), "SELECT * FROM ( " + kInicial + ") X where (CODIGO = 4)");

    // The first form still exists, so this one gets another name.
    TF_FiltroGlobal& oculto = novo("F_FiltroOculto");
    oculto.MemoWhere->SetText("CODIGO = = 1");
    script.Expect(DialogKind::Error, "Erro no filtro!");
    // With no dialog to go back to, the error is shown and Filtro leaves by EAbort, the exception
    // that the application does not report. The caller gets no text back.
    EXPECT_THROW(oculto.Filtro(lista, true), EAbort);
}

// A field is in just one of the two sort lists at a time. Moving it over adds " desc" when the box
// is ticked, and moving it back strips that mark.
TEST_F(FilterBuilderTest, TheSortPageMovesFieldsBetweenTheLists) {
    TF_FiltroGlobal& f = novo();
    f.ListFieldOrderSelect->Items().Add("RAZAO");
    f.ListFieldOrderSelect->Items().Add("VALOR desc");
    script.OnModal("F_FiltroGlobal", [&](TForm& form) {
        // The criterion list offers all the fields, in alphabetical order and not in the order of
        // the SELECT.
        EXPECT_EQ(f.ListFieldWhere->Items().Lines(), (std::vector<std::string>{"CODIGO", "EMISSAO", "RAZAO", "VALOR"}));
        EXPECT_EQ(f.ListFieldOrder->Items().Lines(), (std::vector<std::string>{"CODIGO", "EMISSAO"}))
            << "a chosen field, ascending or descending, is not offered again";
        form.UserSelect("PageControl1", 1);
        form.UserClick("ckDesc");
        seleciona(form, *f.ListFieldOrder, "EMISSAO");
        form.UserDblClick("ListFieldOrder");
        seleciona(form, *f.ListFieldOrderSelect, "VALOR desc");
        form.UserClick("B_Remove");
        // The first click sent VALOR back without its " desc"; this one changes nothing further,
        // so RAZAO and EMISSAO desc stay chosen.
        form.UserClick("B_Remove");
        EXPECT_EQ(f.ListFieldOrderSelect->Items().Lines(), (std::vector<std::string>{"RAZAO", "EMISSAO desc"}));
        EXPECT_EQ(f.ListFieldOrder->Items().Lines(), (std::vector<std::string>{"CODIGO", "VALOR"}));
        form.UserClick("B_OK");
    });
    EXPECT_EQ(f.Filtro(lista, false),
              "SELECT * FROM ( " + kInicial + ") X/* Clausula ORDER BY */ order by \"RAZAO\",\"EMISSAO\" desc");
}

}  // namespace
}  // namespace framework::testing
