// The grid pack's translation file and the translation dispatcher, in the
// data module as the main block creates it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/DataModule_Library.h"
#include "core/Lifecycle.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridTexts.h"
#include "platform/ui/ScriptedDialogs.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using platform::ui::Application;
using platform::ui::cxGetResourceString;

// Gives each test an empty host folder of its own, named after the process and the test so that
// parallel runs do not meet. The teardown repeats the check of the built-in grid text after every
// test, so a translation left behind fails the test that caused it.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application().Reset();
        dir_ = fs::temp_directory_path() / ("torvo_localizer_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process number would bring in a stale
        // translation file.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        DefinePastaDoHospedeiro(dir_.string());
    }
    void TearDown() override {
        Application().Reset();
        ReiniciaEstado();
        DefinePastaDoHospedeiro("");
        fs::remove_all(dir_);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(cxGetResourceString("scxGridNoDataInfoText"), "<No data to display>")
            << "the data module's end puts the built-in texts back";
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // CriaNucleo looks for it. Opening truncates, so each case replaces the file of the one
    // before.
    void WriteIni(const std::string& text) { std::ofstream(dir_ / kTranslationFileName) << text; }

    fs::path dir_;
    platform::ui::ScriptedDialogs script;
};

TEST_F(LocalizationTest, TranslationFileSelectsTheSecondLanguageOrTheLast) {
    struct Case {
        const char* ini;
        bool active;
        int index;
        const char* noData;  // the text the grid then shows for an empty view
    };
    // The index counts sections from 0, with -1 for none. Three sections select index 1, the
    // second; a single one selects index 0. The second case also has CRLF line ends and a value
    // containing "=", which must come through whole. A section without the key leaves the built-in
    // text, and a key outside any section does not activate the localizer.
    const Case cases[] = {
        {"; tradução\n[1033]\nscxGridNoDataInfoText=<Nothing>\n[1046]\nscxGridNoDataInfoText=<Sem dados>\n"
         "[3082]\nscxGridNoDataInfoText=<Sin datos>\n",
         true, 1, "<Sem dados>"},
        {"[1046]\r\nscxGridNoDataInfoText=<Nenhum=registro>\r\n", true, 0, "<Nenhum=registro>"},
        {"[1046]\nscxGridGroupByBoxCaption=Agrupe aqui\n", true, 0, "<No data to display>"},
        {"scxGridNoDataInfoText=<fora de seção>\n", false, -1, "<No data to display>"},
        {"", false, -1, "<No data to display>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIni(c.ini);
        CriaNucleo();
        EXPECT_EQ(DataModule_Library->cxLocalizer.Active(), c.active);
        EXPECT_EQ(DataModule_Library->cxLocalizer.LanguageIndex(), c.index);
        EXPECT_EQ(cxGetResourceString("scxGridNoDataInfoText"), c.noData);
        // Releasing inside the loop lets every case start from the built-in texts, which the next
        // line confirms.
        LiberaNucleo();
        EXPECT_EQ(cxGetResourceString("scxGridNoDataInfoText"), "<No data to display>");
    }
}

TEST_F(LocalizationTest, WithoutTheFileTheBuiltInTextsStay) {
    // SetUp left the folder empty, so there is no translation file to find.
    CriaNucleo();
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
    EXPECT_EQ(cxGetResourceString("cxSNavigatorFirst"), "First");
    EXPECT_EQ(ShortDateFormat(), "dd/mm/yyyy");
    EXPECT_FALSE(DataModule_Library->Database1.Connected()) << "the main block leaves the database closed";
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 1);
    LiberaNucleo();
}

TEST_F(LocalizationTest, UnreadableFileGoesToTheApplicationsHandlerAndTheModuleIsCreated) {
    // A directory under the file's name exists but cannot be read as a file, and unlike a
    // permission bit this also holds when the tests run as root.
    fs::create_directory(dir_ / kTranslationFileName);
    // Registered before CriaNucleo because the message comes up while the module is being created.
    script.ExpectMessageBox("traducaodevexpress.ini");
    CriaNucleo();
    // An assertion that stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
    LiberaNucleo();
}

TEST(TranslationDispatcher, TranslatorsFollowTheLanguageAndKeepTheirTexts) {
    TsiLangDispatcher dispatcher;
    TsiLang early(&dispatcher);
    early.AddText("msgExcluir", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?");
    early.AddText("soPortugues", "Só em português", "", "");
    std::vector<int> changes;
    // Set after binding, so the list starts with the change to 2 below.
    early.OnChangeLanguage = [&](int language) { changes.push_back(language); };

    dispatcher.SetActiveLanguage(2);
    EXPECT_EQ(early.Text("msgExcluir"), "Desea borrar el registro?");
    EXPECT_EQ(early.Text("soPortugues"), "Só em português") << "a missing text falls back to Portuguese";
    EXPECT_EQ(early.Text("desconhecida"), "");

    // A translator bound later takes the dispatcher's language at once.
    TsiLang late;
    // The texts go in while the translator has no dispatcher, showing that the table does not
    // depend on being bound.
    late.AddText("msgGravar", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
                 "Do you save record?");
    late.SetLangDispatcher(&dispatcher);
    EXPECT_EQ(late.Text("msgGravar"), "Desea gravar el registro?");

    // From language 2 the five calls lead to 3, 1, 1, 1 and 2. The handler of early runs for 3,
    // for the first 1 and for the last 2, as the two repeated 1s change nothing; with the first
    // change to 2 that makes the list checked below.
    for (auto [set, expected] : {std::pair{3, 3}, {0, 1}, {4, 1}, {-1, 1}, {2, 2}}) {
        dispatcher.SetActiveLanguage(set);
        EXPECT_EQ(dispatcher.ActiveLanguage(), expected) << set;
        EXPECT_EQ(early.ActiveLanguage(), expected) << set;
        EXPECT_EQ(late.ActiveLanguage(), expected) << set;
    }
    EXPECT_EQ(changes, (std::vector<int>{2, 3, 1, 2})) << "only real changes are told";
}

TEST(TranslationDispatcher, EitherSideMayGoFirst) {
    auto dispatcher = std::make_unique<TsiLangDispatcher>();
    auto screen = std::make_unique<TsiLang>(dispatcher.get());
    { TsiLang closed(dispatcher.get()); }
    // Two translators were bound; the one in the inner block has already been destroyed, leaving
    // only screen.
    EXPECT_EQ(dispatcher->Translators().size(), 1u) << "a freed translator leaves the dispatcher";
    dispatcher->SetActiveLanguage(3);
    // The dispatcher's destructor clears the pointer held by screen. Without that, the destructor
    // of screen would call unbind on a freed object at the end of the test.
    dispatcher.reset();  // the release goes before the screens still open
    EXPECT_EQ(screen->LangDispatcher(), nullptr);
    EXPECT_EQ(screen->ActiveLanguage(), 3);
}

// Blanks around the number and a leading zero are accepted. Text that is only partly a number
// ("2a", "2,0"), an empty text, a number outside 1 to 3 and one too long for an integer all give 1
// instead of raising an error.
TEST(LanguageParameter, ReadAsAnIntegerFrom1To3) {
    // clang-format off
    for (auto [text, language] : {std::pair{"1", 1}, {"2", 2}, {"3", 3}, {" 3 ", 3}, {"03", 3}, {"4", 1}, {"0", 1},
                                  {"-3", 1}, {"2a", 1}, {"2,0", 1}, {"", 1}, {"99999999999999999999", 1}})
        // clang-format on
        EXPECT_EQ(IdiomaDoParametro(text), language) << "\"" << text << "\"";
}

}  // namespace
}  // namespace core
