// The screen exports through the loaded library: the clock check of a modal
// showing, modeless showings, and the connection the library opens by itself
// when a query runs before the hand-over.
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "library/tests/lifecycle/LibraryFixture.h"

namespace library::testing {
namespace {

using platform::ui::DialogKind;
using platform::ui::TForm;

// A date is a count of days with the time of day as its fraction, so 0.375 of a day is nine hours.
constexpr double kLocal = 45000.375;  // 09:00
// A day has 1440 minutes. 180 of these make 0.125, which moves the 09:00 of kLocal to 45000.5,
// noon.
constexpr double kMinute = 1.0 / 1440.0;

// Handed to the library in place of the computer's clock, so the difference a test sees depends
// only on what it sets in options_.clock.
double localClock() { return kLocal; }

// One list for the whole process, because the handlers set in watchScreen capture nothing and need
// a place they can reach without the fixture. It outlives each test, hence the clear() calls
// before anything is compared.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// The library calls this with a new screen before showing it. The name is read when the event
// fires, so an entry carries the name the screen has at that moment, such as "show
// F_Pagamento_Titulo_Novo".
void watchScreen(TForm* screen, void*) {
    screen->OnShow = [](platform::ui::TComponent* c) { events().push_back("show " + c->Name()); };
    screen->OnDestroy = [](platform::ui::TComponent* c) { events().push_back("free " + c->Name()); };
}

class ScreenExportTest : public LibraryTest {
protected:
    // The library has to be loaded before its entries can be looked up, and the hand-over runs
    // before the screens are watched. Clearing the list last gives each test an empty start.
    void SetUp() override {
        LibraryTest::SetUp();
        Load();
        DBSync();
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&localClock);
        for (const char* name : {"ex_pagamento_titulo", "ex_impressao_cheque_duravil"})
            entry<decltype(torvo_setup_screen)>("torvo_setup_screen")(name, &watchScreen, nullptr);
        events().clear();
    }
    // The name is looked up at run time but called with the type of ex_pagamento_titulo, so it
    // must name an export with that same signature.
    void Call(const char* exportName, std::uint32_t modal) {
        entry<decltype(ex_pagamento_titulo)>(exportName)(0, modal);
    }
};

// The limit is 180 minutes in either direction and still passes itself. Whether the screen is
// shown or the warning stops it, it must be freed and its global cleared before the export
// returns.
TEST_F(ScreenExportTest, ModalShowingChecksTheServerClockStrictlyAndFreesTheScreen) {
    struct Case {
        double serverMinutes;  // server clock minus local clock
        bool shown;
    };
    // Both sides of the limit are tried with both signs: 180 gives a server time of 45000.5 and
    // shows the screen, 181 is one minute more and brings the warning.
    const Case cases[] = {{179, true}, {180, true}, {181, false}, {-179, true}, {-180, true}, {-181, false}, {0, true}};
    const std::pair<const char*, const char*> screens[] = {
        {"ex_pagamento_titulo", "F_Pagamento_Titulo_Novo"},
        {"ex_impressao_cheque_duravil", "F_Impressao_Cheque_Duravil"}};
    for (auto [exportName, global] : screens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(exportName) + " server " + std::to_string(c.serverMinutes) + " min");
            options_.clock->setFixed(platform::DateTime(kLocal + c.serverMinutes * kMinute));
            events().clear();
            // The answer is scripted before the call, because a modal showing does not return
            // until something sets its result. In the refused case the script waits for the
            // warning instead, and a screen shown by mistake would leave a "show" entry.
            if (c.shown)
                script.OnModal(global, [](TForm& form) { form.SetModalResult(platform::ui::mrOk); });
            else
                script.Expect(DialogKind::Warning, "Data/hora do servidor é muito diferente do computador local.")
                    .WithButtons(platform::ui::mbOK);
            Call(exportName, 1);
            std::vector<std::string> expected;
            // The screen is created before the clocks are compared, so a refused showing still
            // leaves "free", without a "show" ahead of it.
            if (c.shown) expected.push_back(std::string("show ") + global);
            expected.push_back(std::string("free ") + global);
            EXPECT_EQ(events(), expected);
            EXPECT_EQ(ScreenGlobal(exportName), nullptr) << "the global still designates the freed screen";
            // Checked inside the loop so that a dialog which never came is reported under the
            // trace of its own case.
            EXPECT_EQ(script.Verify(), "");
        }
    }
}

// 256 is 0x100: not zero as a whole, but its lowest byte is, so the screen opens modeless. Reading
// the full value as the flag would make the call modal.
TEST_F(ScreenExportTest, OnlyTheLowestByteOfTheFlagMakesAShowingModal) {
    // Ten hours is far beyond the 180 minutes, so a modal showing would have warned here. The
    // missing warning shows that the difference is not enforced for a modeless one.
    options_.clock->setFixed(platform::DateTime(kLocal + 10.0 / 24.0));
    // Drops the statements of the hand-over, so that the SYSDATE query found below must come from
    // this call.
    conn_->clearStatementLog();
    Call("ex_pagamento_titulo", 256);
    TForm* screen = ScreenGlobal("ex_pagamento_titulo");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Visible());
    EXPECT_FALSE(screen->Modal());
    EXPECT_EQ(events(), (std::vector<std::string>{"show F_Pagamento_Titulo_Novo"})) << "no warning, nothing freed";
    const std::vector<std::string> sent = SqlSent(*conn_);
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& s) {
        return s.find("SELECT SYSDATE") != std::string::npos;
    })) << "the server clock is read all the same";
}

// The global follows the newest screen, while the application object keeps both. The second gets
// the suffix _1 because the first still holds the plain name.
TEST_F(ScreenExportTest, EachModelessCallMakesANewScreenThatOutlivesItsClosing) {
    options_.clock->setFixed(platform::DateTime(kLocal));
    Call("ex_pagamento_titulo", 0);
    // Read between the two calls, since the second one overwrites the global.
    TForm* first = ScreenGlobal("ex_pagamento_titulo");
    Call("ex_pagamento_titulo", 0);
    TForm* second = ScreenGlobal("ex_pagamento_titulo");
    ASSERT_NE(first, second);
    EXPECT_EQ(App()->FindComponent("F_Pagamento_Titulo_Novo"), first);
    EXPECT_EQ(App()->FindComponent("F_Pagamento_Titulo_Novo_1"), second);
    first->Close();
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(App()->FindComponent("F_Pagamento_Titulo_Novo"), first) << "closing hides a modeless screen";
}

// The clock is read in both modes, so a failure of that query has to reach the caller in both. The
// list is not cleared between the passes, so an entry left by either one fails the test.
TEST_F(ScreenExportTest, FailingServerClockFailsBothModes) {
    host_->failOn = "SYSDATE";
    for (std::uint32_t modal : {1u, 0u}) {
        EXPECT_THROW(Call("ex_pagamento_titulo", modal), platform::db::DatabaseError) << modal;
        EXPECT_EQ(events(), std::vector<std::string>{}) << "nothing shown";
    }
}

TEST_F(ScreenExportTest, SilentAbortDuringTheScreensStartReachesTheHostUnchanged) {
    // Takes the place of watchScreen for this export. The hook throws while the call is still
    // preparing the screen, and the EAbort must come out of Call itself.
    entry<decltype(torvo_setup_screen)>("torvo_setup_screen")(
        "ex_pagamento_titulo", [](TForm*, void*) { platform::ui::Abort(); }, nullptr);
    EXPECT_THROW(Call("ex_pagamento_titulo", 1), platform::ui::EAbort);
    EXPECT_EQ(App()->SilentAborts(), 0) << "the library's handler did not swallow it";
}

// The library's state exists once: while a call runs on the host's thread,
// a call from a second thread is refused in Portuguese, and a call from
// inside the running one, on its thread, goes on as before.
struct DuasLinhas {
    // Guards dentro and recusada, on which the two threads wait for each other.
    std::mutex m;
    std::condition_variable cv;
    // dentro is set once the first call is running inside the library. recusada is set when the
    // second thread's call has ended, even if it was accepted, so that the first is not left
    // waiting.
    bool dentro = false, recusada = false;
    // Written by the second thread outside the lock. The test reads it after join(), which orders
    // the two accesses.
    std::string mensagem;
    library::testing::LibraryTest* teste = nullptr;
    // The other export, called from inside the running one.
    void (*outra)(std::intptr_t, std::uint32_t) = nullptr;
    // Raised after the nested call returns, so it stays 0 if that call throws.
    int aninhadas = 0;
};

// Screen hook that keeps the first call open on the host's thread until the second thread has had
// its answer, then calls the library again from within.
void segura(TForm*, void* contexto) {
    auto& d = *static_cast<DuasLinhas*>(contexto);
    {
        std::unique_lock<std::mutex> lock(d.m);
        d.dentro = true;
        d.cv.notify_all();
        // Waiting releases the mutex, which lets the second thread see dentro and go on. The
        // predicate covers spurious wake-ups and a notification that came earlier.
        d.cv.wait(lock, [&] { return d.recusada; });
    }
    // From inside the running call, on its own thread: as today.
    d.outra(0, 256);
    ++d.aninhadas;
}

TEST_F(ScreenExportTest, ACallFromASecondThreadWhileOneRunsIsRefused) {
    DuasLinhas d;
    d.outra = entry<decltype(ex_impressao_cheque_duravil)>("ex_impressao_cheque_duravil");
    entry<decltype(torvo_setup_screen)>("torvo_setup_screen")("ex_pagamento_titulo", &segura, &d);
    auto pagamento = entry<decltype(ex_pagamento_titulo)>("ex_pagamento_titulo");
    std::thread segunda([&] {
        {
            // Held in a scope of its own: the same thread locks this mutex again further down, and
            // std::mutex may not be locked twice by one thread.
            std::unique_lock<std::mutex> lock(d.m);
            // Without this wait the second call could come before the first and be accepted.
            d.cv.wait(lock, [&] { return d.dentro; });
        }
        // An exception leaving a thread's function would end the process, so the refusal is caught
        // here and its text kept for the test.
        try {
            pagamento(0, 256);
            // Makes a call that was wrongly accepted visible in the comparison of the message.
            d.mensagem = "(aceita)";
        } catch (const std::runtime_error& e) {
            d.mensagem = e.what();
        }
        std::lock_guard<std::mutex> lock(d.m);
        d.recusada = true;
        d.cv.notify_all();
    });
    // Returns only after segura has seen recusada, so both threads' calls overlap for certain.
    pagamento(0, 256);
    segunda.join();
    EXPECT_EQ(d.mensagem,
              "A biblioteca Torvo já está atendendo outra chamada em outra linha de execução: "
              "ex_pagamento_titulo foi recusada. Chame a biblioteca somente pela linha de execução do "
              "hospedeiro, uma chamada por vez.");
    EXPECT_EQ(d.aninhadas, 1);
    // The payment screen leaves no entry because segura replaced watchScreen on its export. The
    // nested showing is modeless, so nothing is freed either.
    EXPECT_EQ(events(), (std::vector<std::string>{"show F_Impressao_Cheque_Duravil"}));
    // Once the call is over, another thread may call again.
    std::thread depois([&] { pagamento(0, 256); });
    // There is nothing to compare: a refusal would escape the thread's function and end the
    // process.
    depois.join();
}

// The connection of its own: the role, the session's formats and the
// default company, each as its own statement, when a query runs before the
// hand-over.
class SelfConnectTest : public LibraryTest {
protected:
    // DBSync is not called here. The library gets the server options but no connection of the
    // host's, so its first query has to open one from these variables.
    void SetUp() override {
        LibraryTest::SetUp();
        setenv("TORVO_DB", dbPath().c_str(), 1);
        setenv("TORVO_DB_USER", "TORVO_APP", 1);
        setenv("TORVO_DB_PASSWORD", "senha-de-teste", 1);
        setenv("TORVO_ROLE_SECRET", roleSecret().c_str(), 1);
        Load();
        entry<decltype(torvo_setup_server)>("torvo_setup_server")(&options_);
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&localClock);
        options_.clock->setFixed(platform::DateTime(kLocal));
    }
    // The variables belong to the whole process and would reach later tests. They go after the
    // base class has finished with the library.
    void TearDown() override {
        LibraryTest::TearDown();
        for (const char* v : {"TORVO_DB", "TORVO_DB_USER", "TORVO_DB_PASSWORD", "TORVO_ROLE_SECRET"}) unsetenv(v);
    }
    platform::db::TDatabase& Database() { return DataModule()->Database1; }
};

TEST_F(SelfConnectTest, QueryBeforeTheHandOverConnectsWithRoleFormatsAndDefaultCompany) {
    struct Case {
        const char* defaultCompany;  // nullptr: no such parameter
        double company;
    };
    // "7" is taken as it is. A missing parameter and a text that is no number both fall back to
    // company 1.
    for (const Case& c : {Case{"7", 7}, Case{nullptr, 1}, Case{"abc", 1}, Case{"1", 1}}) {
        SCOPED_TRACE(c.defaultCompany ? c.defaultCompany : "(none)");
        // Closing makes the next query connect anew, so each case gets a log that begins with its
        // own connection steps.
        Database().Close();
        Database().Params().SetValues("DEFAULT COMPANY", c.defaultCompany ? c.defaultCompany : "");
        // 256 opens the screen modeless, so no modal dialog needs an answer.
        PagamentoTitulo(256);
        ASSERT_TRUE(Database().Connected());
        platform::db::IConnection& own = *Database().Handle();
        EXPECT_NE(&own, static_cast<platform::db::IConnection*>(conn_.get()));
        // A copy, so the GET_EMPRESA query run below does not appear in it.
        std::vector<platform::db::LoggedStatement> log = own.statementLog();
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(log[0].sql, "SET ROLE TORVO_USER IDENTIFIED BY ***");
        EXPECT_EQ(log[1].sql, "BEGIN TORVO.SET_NLS_PARAMETERS; END;");
        EXPECT_EQ(log[2].sql, "BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;");
        ASSERT_EQ(log[2].binds.size(), 1u);
        EXPECT_EQ(log[2].binds[0].first, "empresa");
        // Then the query that made it connect: the settlement screen's first.
        EXPECT_EQ(log[3].sql.find("SET ROLE"), std::string::npos);
        for (const auto& s : log) EXPECT_EQ(s.sql.find(roleSecret()), std::string::npos) << "secret in the log";
        // Asks the session itself which company is set, since the log only shows that the
        // statement was sent.
        EXPECT_EQ(own.run("SELECT TORVO.PKG_TORVO.GET_EMPRESA FROM DUAL").rows.at(0).at(0).asDouble(), c.company);
    }
}

// A step after connecting that fails closes the connection: the next call
// connects again and runs every step again, instead of running without the
// role, the formats or the company.
TEST_F(SelfConnectTest, FailuresOfTheOwnConnectionFailTheQueryAndLeaveNoConnection) {
    struct Case {
        const char* variable;
        const char* value;  // nullptr: unset
        const char* message;
    };
    const Case cases[] = {
        {"TORVO_ROLE_SECRET", "errada", "ORA-01979"},
        {"TORVO_ROLE_SECRET", nullptr, "a senha do papel TORVO_USER não está configurada"},
        {"TORVO_DB_PASSWORD", nullptr, "a senha do usuário da conexão não está configurada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + (c.value ? c.value : "(unset)"));
        Database().Close();
        // SetUp sets every variable named in the cases and each pass restores its own, so getenv
        // does not return null, from which a std::string may not be built.
        std::string saved = std::getenv(c.variable);
        c.value ? setenv(c.variable, c.value, 1) : unsetenv(c.variable);
        // The second attempt shows that the first left no half-prepared connection that a later
        // call would take as ready.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            // The settlement screen's creation meets the failure first and
            // shows it; the clock check then fails the export.
            script.ExpectMessageBox(c.message);
            try {
                PagamentoTitulo(1);
                ADD_FAILURE() << "the export went through";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
            EXPECT_FALSE(Database().Connected());
        }
        // Restored within the pass, because the next case expects every other setting to be right.
        setenv(c.variable, saved.c_str(), 1);
        // With the setting right again the next call connects with every step.
        PagamentoTitulo(256);
        ASSERT_TRUE(Database().Connected());
        EXPECT_EQ(Database().Handle()->statementLog().at(0).sql, "SET ROLE TORVO_USER IDENTIFIED BY ***");
    }
}

}  // namespace
}  // namespace library::testing
