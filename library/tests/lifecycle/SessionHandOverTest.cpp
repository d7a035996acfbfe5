// The session hand-over and the release, through the loaded library.
#include <stdexcept>

#include "core/Lifecycle.h"
#include "platform/ui/StdCtrls.h"
#include "library/tests/lifecycle/LibraryFixture.h"

namespace library::testing {
namespace {

// Gives the parameters as a plain vector, which gtest compares and prints line by line.
std::vector<std::string> lines(const platform::TStrings& s) { return s.Lines(); }

// The rows are added out of order on purpose. Sorted by n_value the parameters come out as USER
// NAME, LANGUAGE, SERVER NAME and AB, and the language and the host's handle are taken over in the
// same call.
TEST_F(LibraryTest, HandOverReadsRowsInOrderDeletesThemAndFollowsLanguage) {
    AddSessionRow("*BDE*SERVER NAME", "srv", 3);
    AddSessionRow("*BDE*USER NAME", "u", 1);
    AddSessionRow("*BDE*LANGUAGE", "2", 2);
    // The marker is removed wherever it stands in the name, giving AB. The value has an equals
    // sign of its own, so the line AB=v=w has to be split at the first one.
    AddSessionRow("*BDE*A*BDE*B", "v=w", 4);
    // Has the lowest n_value and would come first if it were read, but it lacks the marker and so
    // stays in the table.
    AddSessionRow("OTHER", "x", 0);
    // The marker is matched with its case, so this row is neither read nor deleted.
    AddSessionRow("*bde*LOW", "y", 5);
    Load();
    core::TDataModule_Library* dm = DataModule();
    ASSERT_NE(dm, nullptr);
    EXPECT_FALSE(dm->Database1.Connected()) << "the main block leaves the database object closed";

    // Drops what filling the table and loading left in the log, so that the comparison sees the
    // hand-over's own statements.
    conn_->clearStatementLog();
    DBSync();
    // The log keeps the texts with the literals of the hand-over table masked.
    EXPECT_EQ(SqlSent(*conn_),
              (std::vector<std::string>{"select * from torvo.torvo_session where name like '***' order by n_value",
                                        "delete torvo.torvo_session where name like '***'"}))
        << "attaching runs nothing of the connection of its own";

    EXPECT_EQ(lines(dm->Database1.Params()),
              (std::vector<std::string>{"USER NAME=u", "LANGUAGE=2", "SERVER NAME=srv", "AB=v=w"}));
    // The name is found without regard to case, although the line is stored as LANGUAGE.
    EXPECT_EQ(dm->Database1.Params().Values("language"), "2");
    EXPECT_EQ(dm->Database1.Params().Values("AB"), "v=w");
    // The rows without the exact marker are still there, so the delete covers the same rows as the
    // select.
    EXPECT_EQ(SessionRowNames(), (std::vector<std::string>{"*bde*LOW", "OTHER"}));
    EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 2);
    EXPECT_EQ(dm->Database1.Handle(), host_.get());
    EXPECT_TRUE(App()->MainWindowCreated());

    // An error escaping a screen's event now goes to the error dialog, which
    // shows the raw text when the server has no wording for it.
    std::string shown;
    // Scripted before the error is raised, because HandleException shows the dialog modally. The
    // text is copied out while the form exists.
    script.OnModal("F_Erro", [&shown](platform::ui::TForm& f) {
        platform::ui::TComponent* memo = f.FindComponent("Memo1");
        ASSERT_NE(memo, nullptr);
        // Must come before the static_cast, which does not check the type itself.
        ASSERT_EQ(memo->ClassName(), "TMemo");
        shown = static_cast<platform::ui::TMemo*>(memo)->Text();
        f.UserClick("SpeedButton1");
    });
    App()->HandleException(nullptr, std::runtime_error("falhou no evento"));
    EXPECT_NE(shown.find("falhou no evento"), std::string::npos) << shown;
}

// 1, 2 and 3 are the languages taken over. Anything else gives 1, and "2.5" is not cut down to 2.
TEST_F(LibraryTest, LanguageParameterOfEachHandOver) {
    struct Case {
        const char* value;  // nullptr: no LANGUAGE row
        int language;
    };
    const Case cases[] = {{"3", 3}, {"1", 1},  {"2", 2},   {"abc", 1}, {"4", 1},
                          {"0", 1}, {"-2", 1}, {"2.5", 1}, {"", 1},    {nullptr, 1}};
    // One load serves all the cases. Each hand-over deletes the rows it read, so no case sees the
    // value of the one before.
    Load();
    core::TDataModule_Library* dm = DataModule();
    for (const Case& c : cases) {
        // Each hand-over starts from Spanish, so that falling back to 1 shows.
        dm->siLangDispatcher_Main.SetActiveLanguage(2);
        if (c.value) AddSessionRow("*BDE*LANGUAGE", c.value, 1);
        DBSync();
        EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), c.language) << (c.value ? c.value : "(no row)");
    }
}

// The first hand-over deletes its rows, so the second finds none. The parameters are replaced and
// not merged: their count goes from 2 to 0 and the language from 3 back to 1, while the handle
// stays attached.
TEST_F(LibraryTest, RepeatedHandOverWithoutNewRowsEmptiesTheParameters) {
    AddSessionRow("*BDE*USER NAME", "u", 1);
    AddSessionRow("*BDE*LANGUAGE", "3", 2);
    Load();
    DBSync();
    core::TDataModule_Library* dm = DataModule();
    EXPECT_EQ(dm->Database1.Params().Count(), 2);
    DBSync();
    EXPECT_EQ(dm->Database1.Params().Count(), 0);
    EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 1);
    EXPECT_EQ(dm->Database1.Handle(), host_.get());
}

// The new values may take effect only once both statements have succeeded. When the delete fails
// the rows have already been read, and the old parameters must stand all the same.
TEST_F(LibraryTest, FailingHandOverStatementKeepsPreviousParametersAndLanguage) {
    for (const char* failing : {"select * from torvo.torvo_session", "delete torvo.torvo_session"}) {
        SCOPED_TRACE(failing);
        AddSessionRow("*BDE*USER NAME", "u", 1);
        AddSessionRow("*BDE*LANGUAGE", "3", 2);
        Load();
        DBSync();
        core::TDataModule_Library* dm = DataModule();
        // Differs from the 3 already in force, so a hand-over applied in part would show as
        // language 2.
        AddSessionRow("*BDE*LANGUAGE", "2", 1);
        host_->failOn = failing;
        EXPECT_THROW(DBSync(), platform::db::DatabaseError);
        // Cleared at once, since the cleanup at the end of the pass sends a delete of its own.
        host_->failOn.clear();
        EXPECT_EQ(lines(dm->Database1.Params()), (std::vector<std::string>{"USER NAME=u", "LANGUAGE=3"}));
        EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 3);
        EXPECT_EQ(dm->Database1.Handle(), host_.get()) << "still attached to the host's handle";
        Unload();
        // The failed hand-over leaves its row behind in both passes. Without this the next pass
        // would start with it.
        conn_->run("DELETE TORVO.TORVO_SESSION");
    }
}

// The session is checked before the table is touched: the language stays at 1 although a row asks
// for 3, and that row is still there afterwards.
TEST_F(LibraryTest, HandleOfAnotherSessionIsRefusedAndLeavesTheLibraryUnattached) {
    AddSessionRow("*BDE*LANGUAGE", "3", 1);
    Load();
    // Changed after loading, so it is the hand-over that meets the foreign session.
    host_->session = "Outra";
    EXPECT_THROW(DBSync(), platform::db::EDatabaseError);
    core::TDataModule_Library* dm = DataModule();
    EXPECT_FALSE(dm->Database1.Connected());
    EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 1);
    EXPECT_EQ(SessionRowNames(), (std::vector<std::string>{"*BDE*LANGUAGE"})) << "nothing was read or deleted";

    // The leading colons are needed because the fixture has a DBSync of its own that hides the
    // exported function.
    EXPECT_THROW(entry<decltype(::DBSync)>("DBSync")(nullptr, nullptr, nullptr), platform::db::EDatabaseError);
    EXPECT_FALSE(dm->Database1.Connected()) << "no handle: no connection of its own either";
}

// Lives as long as the process, so a test that compares it clears it first. Names can still be
// added while the library unloads.
std::vector<std::string>& destroyed() {
    static std::vector<std::string> names;
    return names;
}

// OnDestroy is set on the form or on the data module, so the component's real type is found first.
// A component of another type is left unwatched, without an error.
void recordDestruction(platform::ui::TComponent* component) {
    auto record = [](platform::ui::TComponent* c) { destroyed().push_back(c->Name()); };
    if (auto* form = dynamic_cast<platform::ui::TForm*>(component))
        form->OnDestroy = record;
    else if (auto* dm = dynamic_cast<platform::ui::TDataModule*>(component))
        dm->OnDestroy = record;
}

// LibExit frees five of the six watched objects, in a fixed order. The report form stays with the
// application object and goes when the library is unloaded.
TEST_F(LibraryTest, ReleaseFreesTheGlobalsInOrderAndLeavesTheHostConnectionOpen) {
    Load();
    DBSync();
    destroyed().clear();
    // Kept because the application object outlives LibExit and is asked again after it.
    platform::ui::TApplication* app = App();
    // The handlers have to be in place before the release, as a freed object can no longer be
    // found.
    for (const char* name : {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
                             "F_Erro", "DataModule_Library"}) {
        platform::ui::TComponent* c = app->FindComponent(name);
        ASSERT_NE(c, nullptr) << name;
        recordDestruction(c);
    }

    LibExit();
    EXPECT_EQ(destroyed(), (std::vector<std::string>{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                                     "F_Erro", "DataModule_Library"}));
    EXPECT_NE(app->FindComponent("F_PesquisaGlobal5Report"), nullptr) << "left to the application object";
    EXPECT_EQ(DataModule(), nullptr);
    // A query that still answers shows that the release did not close the connection it was only
    // lent.
    EXPECT_EQ(conn_->run("SELECT 1 FROM DUAL").rows.at(0).at(0).asInt(), 1);

    // The library is released: its entries refuse instead of reaching freed objects.
    EXPECT_THROW(DBSync(), core::EBibliotecaLiberada);
    EXPECT_THROW(PagamentoTitulo(1), core::EBibliotecaLiberada);
    // A second release is refused like any other entry and does not free the objects twice.
    EXPECT_THROW(LibExit(), core::EBibliotecaLiberada);

    Unload();
    EXPECT_EQ(destroyed().back(), "F_PesquisaGlobal5Report") << "it goes with the application object at unload";
}

TEST_F(LibraryTest, UnloadingAndLoadingAgainRunsTheMainBlockAgain) {
    Load();
    AddSessionRow("*BDE*LANGUAGE", "3", 1);
    DBSync();
    LibExit();
    Unload();
    // Has to hold before the second load. If the library were still in memory, dlopen would hand
    // back the same image and the main block would not run again.
    EXPECT_FALSE(StillLoaded()) << "the library stayed in memory after dlclose";

    Load();
    // Fetched anew, as the data module of the first load was freed with it.
    core::TDataModule_Library* dm = DataModule();
    ASSERT_NE(dm, nullptr) << "the main block did not run on the second load";
    EXPECT_FALSE(dm->Database1.Connected());
    // The first load had ended with language 3, so 1 shows that none of its state was carried
    // over.
    EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 1);
    EXPECT_NE(App()->FindComponent("F_Erro"), nullptr);
    // The main window is made by the hand-over, not by loading.
    EXPECT_FALSE(App()->MainWindowCreated());
    AddSessionRow("*BDE*LANGUAGE", "2", 1);
    DBSync();
    EXPECT_EQ(dm->siLangDispatcher_Main.ActiveLanguage(), 2);
}

// The host may unload without calling LibExit while a modeless screen is open. That screen must
// still be destroyed, once, and without using a connection the host has already given up.
TEST_F(LibraryTest, UnloadWithoutReleaseFreesScreensStillOpenWithoutReachingTheDatabase) {
    Load();
    DBSync();
    options_.clock->setFixed(platform::DateTime(45000.5));
    // 0 opens the screen modeless, so the call returns and leaves it open.
    PagamentoTitulo(0);
    ASSERT_NE(ScreenGlobal("ex_pagamento_titulo"), nullptr);
    destroyed().clear();
    // Set after clear(), so the one name expected below can only come from the unload.
    recordDestruction(ScreenGlobal("ex_pagamento_titulo"));
    host_.reset();  // the host closed its side before unloading
    Unload();
    EXPECT_EQ(destroyed(), (std::vector<std::string>{"F_Pagamento_Titulo_Novo"}));
}

// The screen throws from its OnDestroy while the library is going away. Neither with nor without a
// release before it may that error open a dialog or send a statement.
TEST_F(LibraryTest, ErrorsOfScreensFreedAtUnloadAreShownNowhere) {
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "after LibExit" : "without LibExit");
        Load();
        DBSync();
        // The hook puts the throwing handler on the screen as it starts. The handler itself runs
        // later, when the screen is freed.
        entry<decltype(torvo_setup_screen)>("torvo_setup_screen")(
            "ex_pagamento_titulo",
            [](platform::ui::TForm* screen, void*) {
                screen->OnDestroy = [](platform::ui::TComponent*) {
                    throw std::runtime_error("ORA-03114: not connected to ORACLE");
                };
            },
            nullptr);
        PagamentoTitulo(0);
        if (released) LibExit();
        // Leaves in the log only what the unload sends, which must be nothing.
        conn_->clearStatementLog();
        Unload();
        EXPECT_EQ(script.Shown().size(), 0u) << "a dialog while the host unloads the library";
        EXPECT_EQ(SqlSent(*conn_), std::vector<std::string>{}) << "the unload reached the host's connection";
    }
}

TEST_F(LibraryTest, UnreadableTranslationFileIsReportedAndTheDataModuleCreatedAllTheSame) {
    // readlink does not end the text with a zero. The zeroed buffer and the length one short of
    // its size see to that.
    char exe[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    std::filesystem::path ini = std::filesystem::path(exe).parent_path() / "traducaodevexpress.ini";
    // Keeps the test from running over a real translation file, which the remove() below would
    // otherwise delete.
    ASSERT_FALSE(std::filesystem::exists(ini)) << "a translation file is in the way: " << ini;
    std::filesystem::create_directory(ini);  // there, but not a file that can be read
    ::testing::internal::CaptureStderr();
    // Opened directly and not through Load, so that the capture of stderr surrounds the main
    // block, which runs inside dlopen.
    lib_ = ::dlopen(TORVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Removed before the next ASSERT, which would leave the test early and the directory behind
    // for other tests.
    std::filesystem::remove(ini);
    ASSERT_NE(lib_, nullptr) << ::dlerror();
    core::TDataModule_Library* dm = DataModule();
    ASSERT_NE(dm, nullptr);
    EXPECT_FALSE(dm->cxLocalizer.Active());
    EXPECT_NE(err.find("traducaodevexpress.ini"), std::string::npos) << err;
}

// The ordinals run on from 4 without a gap: the first entry has 4 and LibExit, at index 31, has
// 35. A host that binds by ordinal depends on this order.
TEST_F(LibraryTest, ExportTableNamesEveryEntryWithItsOrdinal) {
    Load();
    const ExportEntry* table = entry<decltype(torvo_export_table)>("torvo_export_table")();
    const int count = entry<decltype(torvo_export_count)>("torvo_export_count")();
    // An ASSERT, because the loops below index the list of 32 names with this count.
    ASSERT_EQ(count, 32);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(table[i].ordinal, i + 4);
        // Compares the address with the one the loader finds for the name, so an entry that pairs
        // a name with another function is noticed.
        EXPECT_EQ(reinterpret_cast<void*>(table[i].address), ::dlsym(lib_, table[i].name)) << table[i].name;
    }
    const char* const names[] = {"ex_pagamento_titulo",
                                 "ex_processar_retorno_santander",
                                 "ex_processar_retorno_unibanco",
                                 "ex_processar_retorno_real",
                                 "ex_processar_retorno_itau",
                                 "ex_processar_retorno_hsbc",
                                 "ex_processar_retorno_brasil",
                                 "ex_processar_retorno_cnab240",
                                 "ex_processar_retorno_bradescocnab240",
                                 "ex_processar_retorno_bradesco",
                                 "ex_imprime_boletos_nota_saida_real",
                                 "ex_imprime_boletos_nota_saida_credinosp",
                                 "ex_imprime_boletos_nota_saida_bradesco",
                                 "ex_imprime_boletos_nota_saida_banco_do_brasil",
                                 "ex_impressao_duplicata_belmontia",
                                 "ex_impressao_duplicata_quernholde",
                                 "ex_impressao_cheque_duravil",
                                 "ex_impressao_boleto_morvela",
                                 "ex_processar_retorno_safra",
                                 "ex_gera_pagamento_eletronico_safra",
                                 "ex_gera_pagamento_eletronico_santander",
                                 "ex_gera_pagamento_eletronico_unibanco",
                                 "ex_gera_pagamento_eletronico_real",
                                 "ex_gera_pagamento_eletronico_itau",
                                 "ex_gera_pagamento_eletronico_hsbc",
                                 "ex_gera_pagamento_eletronico_citibank",
                                 "ex_gera_pagamento_eletronico_brasil",
                                 "ex_gera_pagamento_eletronico_cnab240",
                                 "ex_gera_pagamento_eletronico_bradescocnab240",
                                 "ex_gera_pagamento_eletronico_bradesco",
                                 "DBSync",
                                 "LibExit"};
    for (int i = 0; i < count; ++i) EXPECT_STREQ(table[i].name, names[i]) << "ordinal " << i + 4;
}

}  // namespace
}  // namespace library::testing
