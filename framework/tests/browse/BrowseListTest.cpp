// A list of banks derived from the browse list, driven headlessly: the
// session's flags on its buttons, title sorts, the filter builder (shown
// and hidden), the listing handed to the printer, and one row read again in
// place.
#include <algorithm>
#include <string>
#include <vector>

#include "core/SharedDatabase.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/tests/editors/EditorFixture.h"
#include "framework/tests/editors/ScreenTexts.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Grids.h"

namespace framework::testing {
namespace {

using namespace platform::ui;
using platform::Value;

// Keeps a named parameter in the list's own text, so wrapping that text in a filter or a sort must
// carry the value along. Bound to 1, the condition lets codes 1, 2 and 3 through, and the row
// counts in the tests follow from their filters alone.
const std::string kInicial = "SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE WHERE CODIGO >= :MINIMO";

// The smallest useful descendant: one grid, one edit, and the two members the base class works
// through, MainTable and Grid. The query is handed over closed; showing the list opens it and
// freeing the list closes it.
class TF_ListaBancos : public TF_EntryGrid2 {
public:
    TF_ListaBancos(db::TQuery* tabela, db::TDataSource* source) : TF_EntryGrid2("TF_ListaBancos") {
        RegisterClass("TF_ListaBancos", "TF_EntryGrid2");
        SetCaption("Bancos");
        G_Bancos = Create<TDBGrid>(this, "G_Bancos");
        G_Bancos->SetParent(this);
        G_Bancos->SetDataSource(source);
        E_Busca = Create<TEdit>(this, "E_Busca");
        E_Busca->SetParent(this);
        // Being a tab stop makes this edit the place where Enter lands when it walks out of the
        // grid.
        E_Busca->SetTabStop(true);
        // The base class reaches the data and the grid through these two members. Grid may be null
        // later: the printing test clears it to see the listing turn to the view.
        MainTable = tabela;
        Grid = G_Bancos;
    }
    TDBGrid* G_Bancos;
    TEdit* E_Busca;
};

class BrowseListTest : public EditorFixture {
protected:
    void SetUp() override {
        // Third row besides the fixture's two. Its name begins like row 2's, so a LIKE 'Safra%'
        // finds both while an equality finds one.
        connection().run("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (3, 'Safra Leasing')");
        bancos.SQL().SetText(kInicial);
        // Set as an integer on purpose: the builder test checks that both the value and the type
        // survive a change of the query's text.
        bancos.ParamByName("MINIMO").SetAsInteger(1);
        // Cleared just before the list is created, so a test that finds it true knows that
        // creating the list turned it on.
        core::AuditoriaAtiva = false;
        lista = Create<TF_ListaBancos>(&Application(), "F_ListaBancos", &bancos, &source);
    }
    // Reads the names in the query's current order and leaves the cursor at the end. A test that
    // needs a certain row afterwards has to locate it again.
    std::vector<std::string> nomes() {
        std::vector<std::string> out;
        for (bancos.First(); !bancos.Eof(); bancos.Next()) out.push_back(bancos.FieldByName("NOME")->AsString());
        return out;
    }
    // The constructor gives the grid no columns, so a test adds those it needs. The returned
    // column is what the title click handlers take.
    TColumn* coluna(const std::string& campo) {
        TColumn* c = lista->G_Bancos->AddColumn();
        c->FieldName = campo;
        return c;
    }
    // The builder as the user drives it: the criterion typed, then OK.
    void filtroDigitado(const std::string& criterio) {
        // This merely queues the script, so it has to be called before the click that opens the
        // builder. The criterion is captured by value because the script runs after this function
        // has returned.
        script.OnModal("TF_FiltroGlobal", [criterio](TForm& f) {
            f.UserType("MemoWhere", criterio);
            f.UserClick("B_OK");
        });
    }
    TF_ListaBancos* lista = nullptr;
};

TEST_F(BrowseListTest, CaptionsHintsAndShortCuts) {
    // The third text is a hint for the buttons and a shortcut for the menu entries.
    ExpectScreenTexts(*lista, {{"B_Novo", "&Novo", "Cria um novo registro"},
                               {"B_Altera", "&Altera", "Altera o registro corrente"},
                               {"B_Exclui", "&Exclui", "Exclui o registro corrente"},
                               {"B_Filtro", "&Filtro", "Filtra os dados"},
                               {"B_Print", "&Imprime", "Imprime relatório de conferência"},
                               {"B_Sair", "&Sair", "Fechar a tela"},
                               {"Novo1", "&Novo", "Ins"},
                               {"Altera1", "&Altera", "Alt+Enter"},
                               {"Exclui1", "&Exclui", "Ctrl+Del"},
                               {"Filtro1", "&Filtro", "Ctrl+F"},
                               {"Imprime1", "&Imprime", "Ctrl+P"},
                               {"Sair1", "&Sair", "Alt+F4"},
                               {"Permisses1", "Permissões", ""}});
    // A descendant that offers the listing enables it.
    EXPECT_FALSE(lista->B_Print->Enabled());
    EXPECT_EQ(lista->PopupMenu(), lista->PopupMenu1);
    // With the preview on, the form sees a key before the focused control does, which the Enter
    // walk relies on.
    EXPECT_TRUE(lista->KeyPreview());
}

TEST_F(BrowseListTest, TheSessionFlagsActOnTheButtonsAndTheirMenuEntries) {
    EXPECT_TRUE(core::AuditoriaAtiva);
    struct Case {
        int noInsert, noUpdate, noDelete;
        bool novo;
        // Forbidding updates renames the button and leaves it enabled: noUpdate = 1 gives
        // "&Visualiza", so the record can still be opened to look at it.
        const char* altera;
        bool exclui;
    };
    // Each flag alone, then the three together, then none again. The last case proves that a
    // lifted flag gives the buttons back at the next showing.
    const Case cases[] = {
        {0, 0, 0, true, "&Altera", true},  {1, 0, 0, false, "&Altera", true},     {0, 1, 0, true, "&Visualiza", true},
        {0, 0, 1, true, "&Altera", false}, {1, 1, 1, false, "&Visualiza", false}, {0, 0, 0, true, "&Altera", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.noInsert) + std::to_string(c.noUpdate) + std::to_string(c.noDelete));
        // Set while the list is hidden, since the states checked below are those left by the Show
        // that follows.
        flags(c.noInsert, c.noUpdate, c.noDelete);
        lista->Show();
        EXPECT_EQ(lista->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(lista->Novo1->Enabled(), c.novo);
        EXPECT_EQ(lista->B_Altera->Caption(), c.altera);
        EXPECT_TRUE(lista->B_Altera->Enabled());
        EXPECT_TRUE(lista->Altera1->Enabled());
        EXPECT_EQ(lista->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista->Exclui1->Enabled(), c.exclui);
        lista->Hide();
    }
    lista->Show();
    EXPECT_TRUE(bancos.Active());
    // The text of a string list ends its last line with a line break too, hence the "\r\n" after
    // the one-line query.
    EXPECT_EQ(lista->GetSQLPrincipal(), kInicial + "\r\n");
    EXPECT_EQ(core::FormularioAtual, "F_ListaBancos");
    // Enter walks on, out of the grid too.
    lista->UserFocus(*lista->G_Bancos);
    lista->PressKey(VK_RETURN);
    EXPECT_EQ(lista->FocusedControl(), lista->E_Busca);
    // The query belongs to the fixture and outlives the list, so it can still be asked whether
    // freeing the list closed it.
    lista->Free();
    EXPECT_FALSE(bancos.Active());
    EXPECT_EQ(core::FormularioAtual, "");
}

TEST_F(BrowseListTest, TitleClicksAlternateTheSortAndTheFilterKeepsIt) {
    // Replaces the parameterised text before the list is shown, which leaves a single plain line
    // to be wrapped.
    bancos.SQL().SetText("SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE");
    lista->Show();
    TColumn* nome = coluna("NOME");
    TColumn* codigo = coluna("CODIGO");
    // These three lines stay the same however often a title is clicked: the query is wrapped once,
    // and later clicks change just the line after the ORDER BY marker.
    const std::vector<std::string> wrap = {"SELECT * FROM (SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE", ") X",
                                           "/* Clausula ORDER BY */"};
    auto linhas = [&](const std::string& ultima) {
        std::vector<std::string> l = wrap;
        l.push_back(ultima);
        return l;
    };
    lista->OnCliqueTitulo(nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\" ASC /* ORDER ASC */"));
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Brasil", "Safra", "Safra Leasing"}));
    // The second click on the same column turns the direction round, and the third turns it back.
    // The direction also stands in the trailing comment of the line, "ORDER ASC" or "ORDER DESC".
    lista->OnCliqueTitulo(nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\" DESC /* ORDER DESC */"));
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Safra Leasing", "Safra", "Brasil"}));
    lista->OnCliqueTitulo(nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\" ASC /* ORDER ASC */"));
    // The quoted column is kept without its direction. The filter builder fills its sort list from
    // this, as the end of the test shows.
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
    // Another column starts ascending, although the last click on NOME had already left the sort
    // ascending: a new column does not continue the alternation.
    lista->OnCliqueTitulo(codigo);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"CODIGO\" ASC /* ORDER ASC */"));
    TDBGrid* grade = lista->G_Bancos;
    // The free function sorts as well but writes neither a direction nor the comment that marks
    // one.
    OrdenaPorColuna(grade, nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\""));
    EXPECT_EQ(Application().Cursor(), crDefault);

    // The builder opens with the sorted column in its sort list.
    script.OnModal("TF_FiltroGlobal", [](TForm& f) {
        auto& escolhidas = static_cast<TF_FiltroGlobal&>(f).ListFieldOrderSelect->Items();
        // The quotes of the kept sort are gone here: "\"NOME\"" appears as the bare field name.
        EXPECT_EQ(escolhidas.Lines(), (std::vector<std::string>{"NOME"}));
        f.UserClick("B_Cancela");
    });
    lista->UserClick("B_Filtro");
}

TEST_F(BrowseListTest, ATitleSortOnAFilteredListReplacesTheFiltersSort) {
    lista->Show();
    TColumn* nome = coluna("NOME");
    TColumn* codigo = coluna("CODIGO");
    // The builder opens with NOME in its sort list and adds a criterion.
    lista->ULTIMO_ORDER_BY_Filtro = "NOME";
    filtroDigitado("\"CODIGO\" > 1");
    lista->UserClick("B_Filtro");
    // The builder's result is one entry of the string list with a line break inside it. After a
    // title click the same text comes back split at that break, so linhas below starts with two
    // lines for it.
    const std::string filtrado = "SELECT * FROM ( " + kInicial + "\r\n) X where (\"CODIGO\" > 1)";
    ASSERT_EQ(bancos.SQL().Lines(), (std::vector<std::string>{filtrado + "/* Clausula ORDER BY */ order by \"NOME\""}));

    // Cut before the sort marker, not wrapped again: the filter stays.
    auto linhas = [&](const std::string& ultima) {
        return std::vector<std::string>{"SELECT * FROM ( " + kInicial, ") X where (\"CODIGO\" > 1)",
                                        "/* Clausula ORDER BY */", ultima};
    };
    lista->OnCliqueTitulo(nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\" ASC /* ORDER ASC */"));
    lista->OnCliqueTitulo(nome);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"NOME\" DESC /* ORDER DESC */"));
    // The filter leaves codes 2 and 3, and descending by name puts "Safra Leasing" before "Safra".
    // Row 1 missing here proves that the sort kept the filter.
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Safra Leasing", "Safra"}));
    TDBGrid* grade = lista->G_Bancos;
    OrdenaPorColuna(grade, codigo);
    EXPECT_EQ(bancos.SQL().Lines(), linhas("ORDER BY \"CODIGO\""));
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"CODIGO\"");
    // The inner query still names :MINIMO, so the value has to outlast three replacements of the
    // text.
    EXPECT_EQ(bancos.ParamByName("MINIMO").AsInteger(), 1);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Safra", "Safra Leasing"}));
}

TEST_F(BrowseListTest, AFilterFromTheBuilderRunsWithTheListsParameters) {
    // A name with an apostrophe, to see that the builder doubles it in the literal. Taken over as
    // typed, it would end the literal too early.
    connection().run("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (4, 'Banco D''Oeste')");
    struct Case {
        const char* valor;
        const char* literal;  // as the criterion carries it
    };
    const Case cases[] = {{"Safra", "'Safra'"}, {"Banco D'Oeste", "'Banco D''Oeste'"}};
    lista->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        // The input box opens while the builder is already on screen, at the click on
        // SpeedButton3, so its answer is queued ahead together with the builder's script.
        script.ExpectInput("").WithCaption("Valor igual a").Answer(c.valor);
        script.OnModal("TF_FiltroGlobal", [](TForm& f) {
            auto& filtro = static_cast<TF_FiltroGlobal&>(f);
            f.UserSelect(*filtro.ListFieldWhere, filtro.ListFieldWhere->Items().IndexOf("NOME"));
            // Asks for a value and adds an equality on the selected field. For Banco D'Oeste the
            // criterion becomes "NOME" = 'Banco D''Oeste', with a blank in front.
            f.UserClick("SpeedButton3");
            f.UserClick("B_OK");
        });
        // A new criterion rather than one more term of the last.
        lista->ULTIMO_CRITERIO_Filtro.clear();
        lista->UserClick("B_Filtro");
        const std::string criterio = std::string(" \"NOME\" = ") + c.literal;
        EXPECT_EQ(bancos.SQL().Lines(),
                  (std::vector<std::string>{"SELECT * FROM ( " + kInicial + "\r\n) X where (" + criterio + ")"}));
        EXPECT_EQ(bancos.ParamByName("MINIMO").AsInteger(), 1);
        EXPECT_EQ(bancos.ParamByName("MINIMO").DataType(), platform::DataType::Integer);
        EXPECT_EQ(nomes(), (std::vector<std::string>{c.valor}));
        EXPECT_EQ(lista->GetCriterioFiltro(), criterio);
        // Every filter wraps the list's first text, not the filtered one.
        EXPECT_EQ(lista->GetSQLPrincipal(), kInicial + "\r\n");
    }
}

// The two criteria differ in nothing but the case of the literal. A comparison that ignores case
// would take the second for the filter already applied and leave the list empty.
TEST_F(BrowseListTest, AFilterThatChangesOnlyTheCaseOfALiteralIsApplied) {
    lista->Show();
    filtroDigitado("\"NOME\" = 'SAFRA'");
    lista->UserClick("B_Filtro");
    EXPECT_TRUE(nomes().empty());
    filtroDigitado("\"NOME\" = 'Safra'");
    lista->UserClick("B_Filtro");
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Safra"}));
}

TEST_F(BrowseListTest, CancellingTheBuilderLeavesTheListAlone) {
    lista->Show();
    // Written straight into the member and not applied, so the query still shows three rows. After
    // the cancel both have to be as they were: this criterion, and the unfiltered text.
    lista->ULTIMO_CRITERIO_Filtro = "\"CODIGO\" = 1";
    script.OnModal("TF_FiltroGlobal", [](TForm& f) {
        f.UserType("MemoWhere", "\"CODIGO\" = 2");
        f.UserClick("B_Cancela");
    });
    lista->UserClick("B_Filtro");
    EXPECT_EQ(bancos.SQL().Lines(), (std::vector<std::string>{kInicial}));
    EXPECT_EQ(lista->GetCriterioFiltro(), "\"CODIGO\" = 1");
    EXPECT_EQ(nomes().size(), 3u);
}

TEST_F(BrowseListTest, AnExtraConditionStaysPartOfEveryLaterFilter) {
    lista->Show();
    // The condition is kept apart from the builder's criterion, in ULTIMA_CONDICAO_EXTRA, and is
    // joined to whatever the builder returns later.
    lista->AplicaFiltro("CODIGO > 1");
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "CODIGO > 1");
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Safra", "Safra Leasing"}));
    filtroDigitado("\"NOME\" LIKE 'Safra%'");
    lista->UserClick("B_Filtro");
    // Both parts stand in their own parentheses, so an OR inside one cannot change the meaning of
    // the other.
    EXPECT_EQ(bancos.SQL()[0],
              "SELECT * FROM ( " + kInicial + "\r\n) X where (\"NOME\" LIKE 'Safra%') AND (CODIGO > 1)");
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "CODIGO > 1");

    // A condition the database refuses is reported and the list keeps its text.
    const std::string antes = bancos.SQL().Text();
    // "CODIGO >" has no right-hand side, so the database refuses it. The user sees one error
    // dialog, then EAbort unwinds the caller, and both the text and the kept condition remain
    // those of the last filter that worked.
    script.Expect(DialogKind::Error, "Erro no filtro!").Answer(mrOk);
    EXPECT_THROW(lista->AplicaFiltro("CODIGO >"), EAbort);
    EXPECT_EQ(bancos.SQL().Text(), antes);
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "CODIGO > 1");
}

TEST_F(BrowseListTest, PrintingHandsTheGridOrViewToTheListing) {
    std::vector<PedidoListagem> pedidos;
    // The handler that shows listings is swapped for one that records the requests. The former one
    // is put back before the first assertion, because an ASSERT that fails leaves the test early
    // and the lambda refers to a local vector.
    TMostraListagem anterior = DefineMostraListagem([&](const PedidoListagem& p) { pedidos.push_back(p); });
    auto* view = Create<TcxGridDBTableView>(lista, "cxGridTV1");
    lista->Show();
    lista->B_Print->SetEnabled(true);

    // Four attempts give three requests: with a grid alone the grid is printed, with grid and view
    // the grid still wins, with the view alone the view is printed, and with neither nothing is
    // asked for.
    lista->UserClick("B_Print");
    lista->cxGridTV = view;
    lista->PressKey('P', ssCtrl);
    lista->Grid = nullptr;
    lista->UserClick("B_Print");
    lista->cxGridTV = nullptr;
    lista->UserClick("B_Print");
    DefineMostraListagem(anterior);

    ASSERT_EQ(pedidos.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(pedidos[static_cast<std::size_t>(i)].Grid, lista->G_Bancos);
        EXPECT_EQ(pedidos[static_cast<std::size_t>(i)].TableView, nullptr);
    }
    EXPECT_EQ(pedidos[2].Grid, nullptr);
    EXPECT_EQ(pedidos[2].TableView, view);
    // The title is "Listagem " followed by the caption of the list.
    EXPECT_EQ(pedidos[0].Titulo, "Listagem Bancos");
}

TEST_F(BrowseListTest, TheLibrarysListingShowsTheGridsRows) {
    // Has to exist before the click: the report made by the listing is recorded here and can be
    // read back page by page.
    platform::report::TRecordingReportService relatorios;
    lista->Show();
    // The order in which the columns are added is the order of the texts in a printed row, so row
    // 3 reads "3", "Safra Leasing".
    coluna("CODIGO");
    coluna("NOME");
    lista->B_Print->SetEnabled(true);
    lista->UserClick("B_Print");
    ASSERT_EQ(relatorios.Reports.size(), 1u);
    const auto& mostrado = relatorios.Last();
    EXPECT_EQ(mostrado.Action, platform::report::TReportAction::Preview);
    const std::vector<std::string> textos = mostrado.Report.Pages.at(0).Texts();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Listagem Bancos"), textos.end());
    ASSERT_EQ(mostrado.Report.Rows().size(), 3u);
    EXPECT_EQ(mostrado.Report.Rows()[2], (std::vector<std::string>{"3", "Safra Leasing"}));
    // The listing's global form pointer is empty again once the click has returned.
    EXPECT_EQ(F_Listagem, nullptr);
}

TEST_F(BrowseListTest, ARowIsReadAgainWithoutLosingTheOtherRowsPendingChanges) {
    lista->Show();
    // A change of row 1 waits in the cache.
    bancos.First();
    // With cached updates on, Post puts the change into the query's cache and the server still has
    // "Brasil".
    bancos.Edit();
    bancos.FieldByName("NOME")->SetAsString("Banco do Brasil");
    bancos.Post();
    // Row 2 was saved by an editor and changed since on the server.
    connection().run("UPDATE TORVO_FIN.BANCO_TESTE SET NOME = 'Safra S.A.' WHERE CODIGO = 2");
    bancos.Locate("CODIGO", Value(2));
    // Kept for comparison: reading a row again must leave the statement that saves rows as it was.
    const std::string modifica = bancos.UpdateObject()->ModifySQL().Text();
    // Empties the log, so the one statement counted below is the one that reads the row again and
    // not the UPDATE just run.
    connection().clearStatementLog();
    // Takes the key from the current row: standing on code 2, it binds "2" to pChaveUnica after
    // the list's own MINIMO.
    lista->AtualizaValueFields("CODIGO");
    // The list's first text wrapped, its parameters by position, the key last.
    const auto lidos = connection().statementLog();
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0].sql, "SELECT * FROM ( " + kInicial + "\r\n )\r\n WHERE CODIGO = :pChaveUnica\r\n");
    EXPECT_EQ(lidos[0].binds,
              (std::vector<std::pair<std::string, std::string>>{{"MINIMO", "1"}, {"pChaveUnica", "2"}}));
    EXPECT_EQ(bancos.FieldByName("NOME")->AsString(), "Safra S.A.");
    // The fresh name counts as the stored value, not as a change by the user, so applying the
    // cache later sends nothing for row 2.
    EXPECT_EQ(bancos.UpdateStatus(), db::usUnmodified);
    EXPECT_EQ(bancos.UpdateObject()->ModifySQL().Text(), modifica);

    // A key that finds nothing any more changes nothing.
    connection().run("DELETE FROM TORVO_FIN.BANCO_TESTE WHERE CODIGO = 3");
    // Deleted on the server, row 3 is still among the rows the query has fetched, so it can be
    // located and keeps its old name.
    bancos.Locate("CODIGO", Value(3));
    lista->AtualizaValueFields("CODIGO");
    EXPECT_EQ(bancos.FieldByName("NOME")->AsString(), "Safra Leasing");

    // The change of row 1 is still there to apply.
    ASSERT_TRUE(bancos.UpdatesPending());
    // Sends the waiting change of row 1 to the database; CommitUpdates then empties the cache so
    // that it is not sent twice.
    bancos.ApplyUpdates();
    bancos.CommitUpdates();
    EXPECT_EQ(committed(), (std::vector<std::string>{"1:Banco do Brasil", "2:Safra S.A."}));
}

}  // namespace
}  // namespace framework::testing
