// A record editor of each generation, derived as a bank screen would be,
// driven headlessly on a cached-updates query: new records, changes,
// deletes, failing saves, a transaction the host started, the close
// question, the read-only showing under the session's no-update flag, and
// the translated texts.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "EditorFixture.h"
#include "ScreenTexts.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"

namespace framework::testing {
namespace {

using namespace platform::ui;

// A grid class of a descendant's own: the read-only showing leaves it alone.
class TGradeItens : public TDBGrid {
public:
    TGradeItens() : TDBGrid("TGradeItens") { RegisterClass("TGradeItens", "TDBGrid"); }
};

// The bank screen: code and name, a sub-grid, a descendant grid, a button of
// its own and one that is off already.
template <class Base>
class TF_Banco : public Base {
public:
    TF_Banco(const char* className, db::TDataSource* source) : Base(className) {
        // A base other than TF_DetailGrid2 is registered under TF_DetailGrid5, so a further
        // generation needs a case of its own here.
        RegisterClass(className, std::is_same_v<Base, TF_DetailGrid2> ? "TF_DetailGrid2" : "TF_DetailGrid5");
        E_Codigo = edit("E_Codigo", "CODIGO", source);
        E_Nome = edit("E_Nome", "NOME", source);
        G_Itens = Create<TDBGrid>(this, "G_Itens");
        G_Itens->SetParent(this);
        G_Filho = Create<TGradeItens>(this, "G_Filho");
        G_Filho->SetParent(this);
        // Members of the base are reached through this-> because Base is a template parameter and
        // its names are not looked up otherwise.
        B_Extra = AddToolButton(*this, *this->ToolBar1, "B_Extra", "&Extra");
        B_Desligado = AddToolButton(*this, *this->ToolBar1, "B_Desligado", "&Desligado");
        // Off before the screen is first shown. This tells giving back the former states from
        // simply enabling every button.
        B_Desligado->SetEnabled(false);
        this->FirstTabField = E_Nome;
        this->SetActiveControl(E_Nome);
    }
    void FormCreate(TComponent* Sender) override {
        // The base runs first, then the hook is set. The tests see the hook called with 0 for a
        // save and with 1 for a delete, and an exception from it makes the operation roll back.
        Base::FormCreate(Sender);
        this->OnCommit = [this](std::uint8_t op) {
            // Thrown before the operation is recorded, so commits lists just those the hook let
            // through.
            if (failCommit) throw std::runtime_error("gancho recusou");
            commits.push_back(op);
        };
    }
    void FormShow(TComponent* Sender) override {
        Base::FormShow(Sender);
        // Counts how often the showing handler runs, which can be more than once while the screen
        // stays open: saving with B_Novo runs it again.
        ++shows;
    }

    TDBEdit* E_Codigo;
    TDBEdit* E_Nome;
    TDBGrid* G_Itens;
    TGradeItens* G_Filho;
    TSpeedButton* B_Extra;
    TSpeedButton* B_Desligado;
    std::vector<int> commits;
    bool failCommit = false;
    int shows = 0;

private:
    TDBEdit* edit(const std::string& name, const std::string& field, db::TDataSource* source) {
        auto* e = Create<TDBEdit>(this, name);
        e->SetParent(this);
        e->SetDataSource(source);
        e->SetDataField(field);
        // Without this, Enter in E_Codigo would not find E_Nome as the next stop.
        e->SetTabStop(true);
        return e;
    }
};

// How each generation is reached where their interfaces differ.
struct Geracao2 {
    using Editor = TF_Banco<TF_DetailGrid2>;
    static constexpr const char* kClass = "TF_Banco2";
    static void exclui(Editor& e, db::TQuery& q) { e.ExcluiRegistro(q); }
    // Tells whether the buttons and the questions follow the language. The menu entries tested for
    // translation follow it in both generations.
    static bool traduzTextos() { return false; }
    // Closing runs no exit check: a text still in the focused edit never
    // reaches the field.
    static bool checaAoFechar() { return false; }
    static std::vector<ScreenText> textos() {
        return {{"B_Novo", "&Novo", "Grava e insere um novo registro"},
                {"B_Grava", "&Grava", "Grava e fecha a tela"},
                {"B_Sair", "&Sair", "Fechar a tela"},
                {"Modifica1", "&Modifica", "Alt+Enter"}};
    }
};
struct Geracao5 {
    using Editor = TF_Banco<TF_DetailGrid5>;
    static constexpr const char* kClass = "TF_Banco5";
    // The second argument asks the user first. The third is the answer taken when the question is
    // left out, so its value plays no part here.
    static void exclui(Editor& e, db::TQuery& q) { e.ExcluiRegistro(q, true, 0); }
    static bool traduzTextos() { return true; }
    // Closing runs the exit check of the focused edit, so a text still being typed reaches the
    // field and counts as a change.
    static bool checaAoFechar() { return true; }
    static std::vector<ScreenText> textos() {
        return {{"B_Novo", "&Novo", "Gravar e inserir um registro"},
                {"B_Grava", "&Grava", "Gravar e fechar a tela"},
                {"B_Sair", "&Sair", "Fechar a janela"},
                {"Modifica1", "&Modifica", "Enter"}};
    }
};

template <class G>
class RecordEditorTest : public EditorFixture {
protected:
    using Editor = typename G::Editor;
    void SetUp() override {
        // Opened before the editor exists, so the editor finds a query in browse state standing on
        // row 1.
        bancos.Open();
        editor = Create<Editor>(&Application(), "F_Banco", G::kClass, &source);
    }
    // The name has to be the one given to the editor in SetUp. A script serves one showing, so a
    // test that opens the screen twice queues two, each before its opening.
    void onModal(ScriptedDialogs::ModalScript s) { script.OnModal("F_Banco", std::move(s)); }
    Editor* editor = nullptr;
};

using Geracoes = ::testing::Types<Geracao2, Geracao5>;
// The tests below run once per generation. Inside them the fixture is a dependent base, which is
// why its members are written with this->.
TYPED_TEST_SUITE(RecordEditorTest, Geracoes);

TYPED_TEST(RecordEditorTest, ANewRecordIsSavedInItsOwnTransactionAndTheScreenCloses) {
    this->onModal([](TForm& f) {
        // The focus starts on the name although the code was created first, because the screen
        // makes E_Nome its active control.
        EXPECT_EQ(f.FocusedControl()->Name(), "E_Nome");
        f.UserType("E_Codigo", "3");
        f.UserType("E_Nome", "Itaú");
        f.UserClick("B_Grava");
    });
    this->editor->NovoRegistro(this->bancos);
    EXPECT_EQ(this->committed(), (std::vector<std::string>{"1:Brasil", "2:Safra", "3:Itaú"}));
    // One save, one call of the hook, with 0 as the operation.
    EXPECT_EQ(this->editor->commits, (std::vector<int>{0}));
    // Three things have to be settled when the screen is gone: the cache is empty, the query is
    // back in browse state, and the transaction the save opened has ended.
    EXPECT_FALSE(this->bancos.UpdatesPending());
    EXPECT_EQ(this->bancos.State(), db::dsBrowse);
    EXPECT_FALSE(this->database().InTransaction());
    EXPECT_TRUE(this->errors.empty());
}

// B_Novo saves the record and starts the next one without closing the screen. The handler of the
// showing therefore runs twice in one modal showing, and code in FormShow has to bear being
// repeated.
TYPED_TEST(RecordEditorTest, NewSavesInsertsAgainAndRunsTheShowingHandlerAgain) {
    this->onModal([this](TForm& f) {
        f.UserType("E_Codigo", "3");
        f.UserType("E_Nome", "Itaú");
        f.UserClick("B_Novo");
        EXPECT_EQ(this->bancos.State(), db::dsInsert);
        EXPECT_EQ(this->editor->shows, 2);
        // The empty record left inserted is not a change: nothing is asked.
        f.UserClick("B_Sair");
    });
    this->editor->NovoRegistro(this->bancos);
    EXPECT_EQ(this->committed().size(), 3u);
    EXPECT_EQ(this->bancos.State(), db::dsBrowse);
    // The two first rows and the saved one. The empty record that was left inserted is dropped on
    // leaving and does not count as a fourth.
    EXPECT_EQ(this->bancos.RecordCount(), 3);
}

TYPED_TEST(RecordEditorTest, AChangeIsSaved) {
    // The editor works on the row the query stands on, so the row to change is chosen before the
    // screen is opened.
    this->bancos.Locate("CODIGO", platform::Value(2));
    this->onModal([](TForm& f) {
        f.UserType("E_Nome", "Safra S.A.");
        f.UserClick("B_Grava");
    });
    this->editor->AlteraRegistro(this->bancos);
    EXPECT_EQ(this->committed(), (std::vector<std::string>{"1:Brasil", "2:Safra S.A."}));
}

TYPED_TEST(RecordEditorTest, AFailingSaveRollsBackAndReturnsToEditing) {
    struct Case {
        const char* what;
        const char* codigo;  // 1 already exists: the insert fails
        bool failCommit;
    };
    // The two failures come at different points: a duplicate key stops the insert itself, while
    // the hook fails with the insert already sent. The outcome has to be the same, so both go
    // through the same checks.
    const Case cases[] = {{"the insert fails", "1", false}, {"the caller's hook fails", "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of errors grows over the whole test, and the check inside the script expects
        // exactly one per case.
        this->errors.clear();
        this->editor->failCommit = c.failCommit;
        this->onModal([&](TForm& f) {
            f.UserType("E_Codigo", c.codigo);
            f.UserType("E_Nome", "Itaú");
            f.UserClick("B_Grava");
            // Still open, the row back in editing, nothing kept by the server.
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(this->errors.size(), 1u);
            // Editing, not inserting: the new row is in the query's cache by now, and the user
            // goes on with that same row instead of starting a second one.
            EXPECT_EQ(this->bancos.State(), db::dsEdit);
            EXPECT_FALSE(this->database().InTransaction());
            EXPECT_EQ(this->committed().size(), 2u);
            // The user puts it right and saves again.
            this->editor->failCommit = false;
            f.UserType("E_Codigo", "3");
            f.UserClick("B_Grava");
        });
        this->editor->NovoRegistro(this->bancos);
        // Two attempts leave one row with code 3, so the failed attempt neither stays on the
        // server nor is sent again beside the good one.
        EXPECT_EQ(this->committed(), (std::vector<std::string>{"1:Brasil", "2:Safra", "3:Itaú"}));
        EXPECT_FALSE(this->bancos.UpdatesPending());
        // Back to the two rows for the next case.
        this->connection().run("DELETE FROM TORVO_FIN.BANCO_TESTE WHERE CODIGO = 3");
        // The DELETE went past the query, which would still show row 3. Closing and opening it
        // fetches the two remaining rows.
        this->bancos.Close();
        this->bancos.Open();
    }
}

TYPED_TEST(RecordEditorTest, ASaveCommitsTheTransactionTheHostStarted) {
    // The host opens the transaction and adds a row of its own before the editor is called. The
    // save joins that transaction and ends it, so the host's pending work is committed along with
    // the record: row 9 is visible to the other session afterwards.
    this->connection().startTransaction();
    this->connection().run("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (9, 'Do hospedeiro')");
    this->onModal([](TForm& f) {
        f.UserType("E_Codigo", "3");
        f.UserType("E_Nome", "Itaú");
        f.UserClick("B_Grava");
    });
    this->editor->NovoRegistro(this->bancos);
    EXPECT_FALSE(this->connection().inTransaction());
    EXPECT_EQ(this->committed(), (std::vector<std::string>{"1:Brasil", "2:Safra", "3:Itaú", "9:Do hospedeiro"}));
}

TYPED_TEST(RecordEditorTest, DeletingAsksFirst) {
    const std::string pergunta = "Deseja excluir registro?";
    // The refusal comes first, while row 1 still exists; the same row is then deleted at the
    // second question.
    this->script.Expect(DialogKind::Confirmation, pergunta).WithButtons(mbYesNo).Answer(mrNo);
    TypeParam::exclui(*this->editor, this->bancos);
    EXPECT_EQ(this->committed().size(), 2u);

    this->script.Expect(DialogKind::Confirmation, pergunta).Answer(mrYes);
    TypeParam::exclui(*this->editor, this->bancos);
    EXPECT_EQ(this->committed(), (std::vector<std::string>{"2:Safra"}));
    // A single entry for two calls: a delete the user refuses never reaches the hook.
    EXPECT_EQ(this->editor->commits, (std::vector<int>{1}));
    EXPECT_FALSE(this->bancos.UpdatesPending());
}

TYPED_TEST(RecordEditorTest, AFailingDeleteRollsBackAndDropsTheCachedChanges) {
    // A change of another row waits in the cache; the failed delete drops it too.
    this->bancos.Locate("CODIGO", platform::Value(2));
    this->bancos.Edit();
    this->bancos.FieldByName("NOME")->SetAsString("Safra S.A.");
    this->bancos.Post();
    // Back to row 1, the one to be deleted, while the change of row 2 is still waiting in the
    // cache.
    this->bancos.First();
    this->editor->failCommit = true;
    this->script.Expect(DialogKind::Confirmation, "").Answer(mrYes);
    // The delete is called by the test and not from an event of the screen, so the exception
    // arrives here and not in errors.
    EXPECT_THROW(TypeParam::exclui(*this->editor, this->bancos), std::runtime_error);
    EXPECT_FALSE(this->connection().inTransaction());
    EXPECT_EQ(this->committed(), (std::vector<std::string>{"1:Brasil", "2:Safra"}));
    EXPECT_FALSE(this->bancos.UpdatesPending());
    // The row marked as deleted is back in the query too, not just on the server.
    EXPECT_EQ(this->bancos.RecordCount(), 2);
}

TYPED_TEST(RecordEditorTest, ClosingWithChangesAsksWhetherToSave) {
    struct Case {
        TModalResult answer;  // mrNone: the record is left unchanged and nothing is asked
        const char* nome;     // the payee of row 1 at the end
        bool openAfter;
    };
    // Yes last: the others expect the row as it was.
    const Case cases[] = {{mrNone, "Brasil", false},
                          {mrNo, "Brasil", false},
                          {mrCancel, "Brasil", true},
                          {mrYes, "Banco do Brasil", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The cases share row 1, and the expected names below are those of that row.
        this->bancos.First();
        if (c.answer != mrNone)
            this->script.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?")
                .WithButtons(mbYesNoCancel)
                .Answer(c.answer);
        this->onModal([&](TForm& f) {
            if (c.answer != mrNone) f.UserType("E_Nome", "Banco do Brasil");
            // Leaving the edit puts its text into the field. Without this the second generation
            // would not see the change on closing and would not ask.
            f.PressKey(VK_TAB);
            f.UserClose();
            const bool open = f.ModalResult() == mrNone;
            EXPECT_EQ(open, c.openAfter);
            if (open) {
                // Kept open in editing; the user leaves it without saving.
                EXPECT_EQ(this->bancos.State(), db::dsEdit);
                // Cancel is the one answer that brings a second question, so the second
                // expectation is queued in this branch alone.
                this->script.Expect(DialogKind::Confirmation, "").Answer(mrNo);
                f.UserClick("B_Sair");
            }
        });
        this->editor->AlteraRegistro(this->bancos);
        EXPECT_EQ(this->committed().front(), std::string("1:") + c.nome);
        EXPECT_FALSE(this->bancos.UpdatesPending());
        EXPECT_EQ(this->bancos.State(), db::dsBrowse);
        // Checked on the query as well as on the server: after "No" the typed name has to be gone
        // from the fetched row too.
        EXPECT_EQ(this->bancos.FieldByName("NOME")->AsString(), c.nome);
    }
}

TYPED_TEST(RecordEditorTest, ASaveThatFailsOnClosingKeepsTheScreenOpenInEditing) {
    this->editor->failCommit = true;
    // One question is expected in the whole test. The second try goes through B_Grava, which saves
    // without asking.
    this->script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(mrYes);
    this->onModal([this](TForm& f) {
        f.UserType("E_Nome", "Banco do Brasil");
        f.PressKey(VK_TAB);
        f.UserClose();
        EXPECT_EQ(f.ModalResult(), mrNone);
        // The save runs inside an event of the screen, so the exception ends in errors and the
        // closing is called off.
        EXPECT_EQ(this->errors, (std::vector<std::string>{"gancho recusou"}));
        EXPECT_EQ(this->bancos.State(), db::dsEdit);
        // What the user typed outlives the rollback, so nothing has to be entered again before the
        // next try.
        EXPECT_EQ(this->bancos.FieldByName("NOME")->AsString(), "Banco do Brasil");
        EXPECT_FALSE(this->database().InTransaction());
        // Saved at the second try.
        this->editor->failCommit = false;
        f.UserClick("B_Grava");
    });
    this->editor->AlteraRegistro(this->bancos);
    EXPECT_EQ(this->committed().front(), "1:Banco do Brasil");
}

TYPED_TEST(RecordEditorTest, UnderNoUpdateTheRecordIsShownReadOnlyUntilTheNextNewRecord) {
    // Set before the opening, since the flag is read then and decides how the record is shown.
    this->flags(0, 1, 0);
    auto* e = this->editor;
    this->onModal([&](TForm& f) {
        for (TSpeedButton* b : {e->B_Novo, e->B_Grava, e->B_Extra, e->B_Desligado})
            EXPECT_FALSE(b->Enabled()) << b->Name();
        EXPECT_TRUE(e->B_Sair->Enabled());
        for (TMenuItem* m : {e->Novo1, e->Grava1, e->Adiciona1, e->Modifica1, e->Exclui1})
            EXPECT_FALSE(m->Enabled()) << m->Name();
        EXPECT_TRUE(e->Sair1->Enabled());
        EXPECT_TRUE(e->G_Itens->ReadOnly());
        // Only the exact classes: the descendant grid and the edits stay.
        EXPECT_FALSE(e->G_Filho->ReadOnly());
        // The edit still takes text in this state. What is typed is thrown away when the screen is
        // left, without a question.
        EXPECT_TRUE(e->E_Nome->Enabled());
        f.UserType("E_Nome", "Mudado");
        f.PressKey(VK_TAB);
        // Nothing is asked, and nothing is kept.
        f.UserClick("B_Sair");
    });
    e->AlteraRegistro(this->bancos);
    EXPECT_EQ(this->bancos.State(), db::dsBrowse);
    EXPECT_EQ(this->bancos.FieldByName("NOME")->AsString(), "Brasil");
    // Nothing stays behind in the event: a handler left there would run at the next ordinary
    // showing.
    EXPECT_FALSE(e->OnShow);
    // A second record looked at the same way: the states to restore stay
    // those from before the first.
    this->onModal([&](TForm& f) {
        EXPECT_FALSE(e->B_Grava->Enabled());
        f.UserClick("B_Sair");
    });
    e->AlteraRegistro(this->bancos);

    // Changes only what the server answers. The screen gets its former states back when
    // NovoRegistro opens it below.
    this->flags(0, 0, 0);
    this->onModal([&](TForm& f) {
        for (TSpeedButton* b : {e->B_Novo, e->B_Grava, e->B_Extra}) EXPECT_TRUE(b->Enabled()) << b->Name();
        // It was off before the first read-only showing and has to be off again: the saved state
        // is restored, the controls are not just switched on.
        EXPECT_FALSE(e->B_Desligado->Enabled());
        for (TMenuItem* m : {e->Novo1, e->Grava1, e->Adiciona1, e->Modifica1, e->Exclui1})
            EXPECT_TRUE(m->Enabled()) << m->Name();
        EXPECT_FALSE(e->G_Itens->ReadOnly());
        f.UserClick("B_Sair");
    });
    // Remembered to check that the ordinary showing runs FormShow exactly once more after two
    // read-only ones.
    const int shows = e->shows;
    e->NovoRegistro(this->bancos);
    EXPECT_EQ(e->shows, shows + 1);
    // Restoring empties the saved states, so the next read-only showing records them afresh.
    EXPECT_EQ(e->SavedObjectsCount, 0);
}

TYPED_TEST(RecordEditorTest, TheReadOnlyShowingCoversAScreenOfAnySize) {
    auto* e = this->editor;
    // Far more buttons than a real screen has, so a limit on the number of saved states would show
    // up.
    for (int i = 0; i < 600; ++i) AddToolButton(*e, *e->ToolBar1, "B_Mais" + std::to_string(i), "+");
    this->flags(0, 1, 0);
    this->onModal([&](TForm& f) {
        // The last button added stands for the rest: if the states were cut off at some number,
        // this one would still be enabled. The word template is needed because the type of e
        // depends on the parameter.
        EXPECT_FALSE(e->template Find<TSpeedButton>("B_Mais599").Enabled());
        f.UserClick("B_Sair");
    });
    // The count checked after this is 612. The four buttons are B_Novo, B_Grava, B_Extra and
    // B_Desligado; B_Sair and Sair1 stay usable and are not saved, and G_Filho is left out for
    // having a class of its own.
    e->AlteraRegistro(this->bancos);
    // The screen, 4 buttons, 600 more, 6 menu entries (the separator too) and one grid.
    EXPECT_EQ(e->SavedObjectsCount, 1 + 4 + 600 + 6 + 1);
    this->flags(0, 0, 0);
    this->onModal([&](TForm& f) {
        EXPECT_TRUE(e->template Find<TSpeedButton>("B_Mais599").Enabled());
        f.UserClick("B_Sair");
    });
    e->NovoRegistro(this->bancos);
}

TYPED_TEST(RecordEditorTest, AFailureReadingTheSessionFlagsComesBeforeTheShowing) {
    // Replaces the function behind the no-update flag with one that fails the way the server does
    // when the state of a package is lost.
    this->server().registerFunction("TORVO.PKG_TORVO.GET_NO_UPDATE", [](auto&, const auto&) -> platform::Value {
        throw std::runtime_error("ORA-04068: existing state of packages has been discarded");
    });
    // No modal script: a screen shown would fail the test.
    auto* e = this->editor;
    // Both ways of opening a record read the flags, so both have to let the failure through.
    const std::function<void()> aberturas[] = {[&] { e->NovoRegistro(this->bancos); },
                                               [&] { e->AlteraRegistro(this->bancos); }};
    for (const auto& abre : aberturas) {
        try {
            abre();
            ADD_FAILURE() << "the flags' failure was swallowed";
        } catch (const std::exception& e) {
            // The opening is called directly from the test, so the server's message reaches the
            // caller instead of going through a screen event.
            EXPECT_NE(std::string(e.what()).find("ORA-04068"), std::string::npos) << e.what();
        }
    }
    // The flags are read before the query is touched. Had the insert or the edit begun first, the
    // failure would leave the query in that state, with an unfinished record in it.
    EXPECT_EQ(this->bancos.State(), db::dsBrowse);
    EXPECT_EQ(this->bancos.RecordCount(), 2);
}

TYPED_TEST(RecordEditorTest, TheExitCheckOfTheFocusedEditRunsOnceBeforeTheSave) {
    int checks = 0;
    this->onModal([&](TForm& f) {
        f.UserType("E_Codigo", "3");
        f.UserFocus("E_Nome");
        // Set when the edit already has the focus, so the first exit counted is the one caused by
        // the save.
        this->editor->E_Nome->OnExit = [&](TComponent*) {
            ++checks;
            // The edit's text is in the field by now.
            if (this->bancos.FieldByName("NOME")->AsString().empty()) throw std::runtime_error("Informe o nome!");
        };
        // A speed button does not take the focus, so clicking it does not leave the edit by
        // itself. The save has to run the exit check, and here the check refuses: the name is
        // still empty, the save stops and the focus stays.
        f.UserClick("B_Grava");
        EXPECT_EQ(checks, 1);
        ASSERT_EQ(this->errors, (std::vector<std::string>{"Informe o nome!"}));
        EXPECT_EQ(f.FocusedControl()->Name(), "E_Nome");
        f.UserType("E_Nome", "Itaú");
        f.UserClick("B_Grava");
    });
    this->editor->NovoRegistro(this->bancos);
    // One check for each of the two clicks, the refused one and the one that saved.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(this->committed().back(), "3:Itaú");
}

TYPED_TEST(RecordEditorTest, ClosingWithTheChangeStillInTheFocusedEdit) {
    // The name is typed and the screen closed without leaving the edit.
    const bool pergunta = TypeParam::checaAoFechar();
    // The question is queued just for the generation that asks it; the count of dialogs shown is
    // then 1 for the fifth and 0 for the second.
    if (pergunta) this->script.Expect(DialogKind::Confirmation, "").WithButtons(mbYesNoCancel).Answer(mrYes);
    this->onModal([](TForm& f) {
        f.UserType("E_Nome", "Banco do Brasil");
        ASSERT_EQ(f.FocusedControl()->Name(), "E_Nome");
        f.UserClose();
        // The screen closes in both generations. What differs is the row: the fifth saves the new
        // name, the second still has "Brasil".
        EXPECT_NE(f.ModalResult(), mrNone);
    });
    this->editor->AlteraRegistro(this->bancos);
    EXPECT_EQ(this->script.Shown().size(), pergunta ? 1u : 0u);
    EXPECT_EQ(this->committed().front(), pergunta ? "1:Banco do Brasil" : "1:Brasil");
    EXPECT_EQ(this->bancos.State(), db::dsBrowse);
}

TYPED_TEST(RecordEditorTest, EnterWalksOnExceptInAGridOrAMemo) {
    auto* e = this->editor;
    auto* memo = Create<TMemo>(e, "M_Obs");
    memo->SetParent(e);
    // A braced list needs one type for its entries, hence the cast of the descendant grid. Two
    // columns are enough to see both the step forward and the return to the first.
    for (TDBGrid* g : {e->G_Itens, static_cast<TDBGrid*>(e->G_Filho)})
        for (const char* campo : {"CODIGO", "NOME"}) g->AddColumn()->FieldName = campo;
    struct Case {
        const char* focused;
        int column;  // selected column of a grid before Enter
        const char* focusAfter;
        int columnAfter;
        const char* memoText;  // M_Obs afterwards
    };
    // In G_Itens, Enter goes from column 0 to 1 and from 1 back to 0, with the focus staying in
    // the grid. In the memo it has to remain a line break, so the text becomes "\r\n".
    const Case cases[] = {
        {"E_Codigo", 0, "E_Nome", 0, ""},
        // A grid keeps the focus; its column moves on, back to the first
        // after the last. A grid class of the descendant's own as well.
        {"G_Itens", 0, "G_Itens", 1, ""},
        {"G_Itens", 1, "G_Itens", 0, ""},
        {"G_Filho", 1, "G_Filho", 0, ""},
        {"M_Obs", 0, "M_Obs", 0, "\r\n"},
    };
    this->onModal([&](TForm& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.focused);
            // Emptied for each case, so a line break found afterwards comes from this Enter.
            memo->SetText("");
            f.UserFocus(c.focused);
            // Null for the edit and the memo, whose column numbers in the table are fillers and
            // are not looked at.
            auto* grade = dynamic_cast<TDBGrid*>(f.FocusedControl());
            if (grade) grade->SetSelectedIndex(c.column);
            f.PressKey(VK_RETURN);
            EXPECT_EQ(f.FocusedControl()->Name(), c.focusAfter);
            if (grade) {
                EXPECT_EQ(grade->SelectedIndex(), c.columnAfter);
            }
            EXPECT_EQ(memo->Text(), c.memoText);
        }
        f.UserClick("B_Sair");
    });
    this->editor->AlteraRegistro(this->bancos);
}

TYPED_TEST(RecordEditorTest, ConsultingDisablesSavingAndNewAndLeavesTheRowAlone) {
    auto* e = this->editor;
    this->onModal([&](TForm& f) {
        for (TSpeedButton* b : {e->B_Novo, e->B_Grava}) EXPECT_FALSE(b->Enabled());
        for (TMenuItem* m : {e->Novo1, e->Grava1}) EXPECT_FALSE(m->Enabled());
        // Consulting does not put the row into editing, so there is nothing to cancel or to ask
        // about on leaving.
        EXPECT_EQ(this->bancos.State(), db::dsBrowse);
        f.UserClick("B_Sair");
    });
    e->ConsultaRegistro(this->bancos);
    // The states hold for the showing only: once ConsultaRegistro returns, saving and new are
    // available again.
    for (TSpeedButton* b : {e->B_Novo, e->B_Grava}) EXPECT_TRUE(b->Enabled());
    for (TMenuItem* m : {e->Novo1, e->Grava1}) EXPECT_TRUE(m->Enabled());
}

TYPED_TEST(RecordEditorTest, CaptionsHintsAndShortCuts) {
    // These texts differ between the generations, for instance Modifica1 on Alt+Enter in the
    // second and on Enter in the fifth. The list after it is common to both.
    ExpectScreenTexts(*this->editor, TypeParam::textos());
    ExpectScreenTexts(*this->editor, {{"Novo1", "&Novo", "Ins"},
                                      {"Grava1", "&Grava", "Ctrl+S"},
                                      {"N1", "-", ""},
                                      {"Sair1", "&Sair", "Esc"},
                                      {"Adiciona1", "&Adiciona", "Ins"},
                                      {"Exclui1", "&Exclui", "Ctrl+Del"}});
    EXPECT_EQ(this->editor->PopupMenu(), this->editor->PopupMenu1);
    EXPECT_TRUE(this->editor->KeyPreview());
    // Only the fifth generation has the tool bar's separators.
    const bool separadores = std::is_same_v<TypeParam, Geracao5>;
    EXPECT_EQ(this->editor->FindComponent("Template_Separator1") != nullptr, separadores);
    EXPECT_EQ(this->editor->FindComponent("Template_Separator2") != nullptr, separadores);
}

TYPED_TEST(RecordEditorTest, TheTranslatorFollowsTheLibrarysLanguage) {
    struct Case {
        int language;
        const char *novo1, *sair1, *exclui1, *adiciona1, *exclusao, *gravacao;
    };
    const Case cases[] = {
        {2, "&Nuevo", "&Salir", "&Borra", "&Añade", "Desea borrar el registro?", "Desea gravar el registro?"},
        {3, "&New", "E&xit", "&Delete", "&Adds", "Do you delete record?", "Do you save record?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The editor exists already and changes its texts at this call, without being created or
        // shown again.
        this->language(c.language);
        auto* e = this->editor;
        EXPECT_EQ(e->Novo1->Caption(), c.novo1);
        EXPECT_EQ(e->Sair1->Caption(), c.sair1);
        EXPECT_EQ(e->Exclui1->Caption(), c.exclui1);
        EXPECT_EQ(e->Adiciona1->Caption(), c.adiciona1);
        // Never translated.
        EXPECT_EQ(e->Grava1->Caption(), "&Grava");
        EXPECT_EQ(e->B_Grava->Caption(), "&Grava");
        const bool traduz = TypeParam::traduzTextos();
        EXPECT_EQ(e->B_Novo->Caption(), traduz ? c.novo1 : "&Novo");
        EXPECT_EQ(e->B_Sair->Caption(), traduz ? c.sair1 : "&Sair");

        // The second generation keeps the Portuguese questions even while its menu entries are
        // translated.
        const std::string exclusao = traduz ? c.exclusao : "Deseja excluir registro?";
        const std::string gravacao = traduz ? c.gravacao : "Dados alterados. Deseja gravar o registro?";
        // Answered with No, here and below, so that row 1 is still there and unchanged when the
        // next language is tried.
        this->script.Expect(DialogKind::Confirmation, exclusao).Answer(mrNo);
        TypeParam::exclui(*e, this->bancos);
        this->script.Expect(DialogKind::Confirmation, gravacao).Answer(mrNo);
        this->onModal([](TForm& f) {
            f.UserType("E_Nome", "Outro");
            f.PressKey(VK_TAB);
            f.UserClose();
        });
        e->AlteraRegistro(this->bancos);
        // The record of dialogs grows through the loop; the last entry is the question asked on
        // closing.
        EXPECT_EQ(this->script.Shown().back().text, gravacao);
    }
    // A screen created while the language is already set takes it at once.
    auto* outro = Create<typename TypeParam::Editor>(&Application(), "F_Outro", TypeParam::kClass, &this->source);
    // The loop ended with language 3, which the new screen shows from the start.
    EXPECT_EQ(outro->Novo1->Caption(), "&New");
}

// ---- where the generations differ ----

class Gen2Test : public EditorFixture {};

TEST_F(Gen2Test, ADescendantsSaveTakesPartInEverySave) {
    // Overrides the save itself, as a screen with a check of its own does. The button and the
    // "Yes" of the closing question both have to go through it.
    struct TF_Checado : TF_Banco<TF_DetailGrid2> {
        using TF_Banco::TF_Banco;
        void Grava() override {
            // Counted before the check, so a refused save counts as well.
            ++checks;
            if (E_Nome->Text().empty()) {
                MessageDlg("Informe o nome!", mtWarning, mbOK);
                // Raises the silent exception: the warning has already told the user why, and the
                // save ends without a second message.
                Abort();
            }
            TF_DetailGrid2::Grava();
        }
        int checks = 0;
    };
    bancos.Open();
    auto* e = Create<TF_Checado>(&Application(), "F_Checado", "TF_Checado", &source);
    // Queued in the order they come up: the warning at the click on B_Grava with no name, then the
    // question at the closing.
    script.Expect(DialogKind::Warning, "Informe o nome!").Answer(mrOk);
    script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(mrYes);
    script.OnModal("F_Checado", [&](TForm& f) {
        f.UserType("E_Codigo", "3");
        f.UserClick("B_Grava");
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.UserType("E_Nome", "Itaú");
        // Moves the name into the field, so the closing finds a change in this generation too.
        f.PressKey(VK_TAB);
        f.UserClose();
    });
    e->NovoRegistro(bancos);
    // One check from the button, refused, and one from the closing question, which saved the
    // record.
    EXPECT_EQ(e->checks, 2);
    EXPECT_EQ(committed().back(), "3:Itaú");
}

class Gen5Test : public EditorFixture {};

TEST_F(Gen5Test, DeletingWithoutTheQuestionTakesTheGivenAnswer) {
    bancos.Open();
    auto* e = Create<TF_Banco<TF_DetailGrid5>>(&Application(), "F_Banco", "TF_Banco5", &source);
    // With the question switched off the third argument decides: mrNo leaves the row alone, mrYes
    // deletes it.
    e->ExcluiRegistro(bancos, false, mrNo);
    EXPECT_EQ(committed().size(), 2u);
    e->ExcluiRegistro(bancos, false, mrYes);
    EXPECT_EQ(committed(), (std::vector<std::string>{"2:Safra"}));
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(Gen5Test, ConsultingGivesTheButtonsTheirFormerStatesBack) {
    bancos.Open();
    auto* e = Create<TF_Banco<TF_DetailGrid5>>(&Application(), "F_Banco", "TF_Banco5", &source);
    // One button and one menu entry are off beforehand, each with its partner left on. Enabling
    // all of them after the consultation would pass for the partners and fail for these two.
    e->B_Novo->SetEnabled(false);
    e->Grava1->SetEnabled(false);
    script.OnModal("F_Banco", [](TForm& f) { f.UserClick("B_Sair"); });
    e->ConsultaRegistro(bancos);
    EXPECT_FALSE(e->B_Novo->Enabled());
    EXPECT_FALSE(e->Grava1->Enabled());
    EXPECT_TRUE(e->B_Grava->Enabled());
    EXPECT_TRUE(e->Novo1->Enabled());
}

TEST_F(Gen5Test, ATitleClickReplacesTheFormerSort) {
    bancos.SQL().SetText("SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE");
    bancos.Open();
    auto* e = Create<TF_Banco<TF_DetailGrid5>>(&Application(), "F_Banco", "TF_Banco5", &source);
    // The screen's constructor leaves this grid without data; the title click needs it to reach
    // the query behind the column.
    e->G_Itens->SetDataSource(&source);
    TColumn* nome = e->G_Itens->AddColumn();
    nome->FieldName = "NOME";
    e->CliqueTitulo(nome);
    // The second click has to replace the sort line and not add another one after it.
    e->CliqueTitulo(nome);
    // Unlike the title click of the list, this one does not wrap the query and does not alternate:
    // after two clicks the line still has no direction. The text gains one marker for a condition
    // and one for the sort.
    EXPECT_EQ(bancos.SQL().Lines(),
              (std::vector<std::string>{"SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE", "/* Clausula WHERE */",
                                        "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    // The text was changed under an open query, so the click has to leave it open again with the
    // new order.
    EXPECT_TRUE(bancos.Active());
    EXPECT_EQ(Application().Cursor(), crDefault);
}

}  // namespace
}  // namespace framework::testing
