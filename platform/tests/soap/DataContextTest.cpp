// Data contexts used out of their nesting order: each misuse is refused and
// the thread's current context stays one that lives. Run under the
// sanitizers, a context left pointing at a freed one shows as a report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/soap/Remotable.h"

namespace platform::soap {
namespace {

// A bare remotable object. Constructing one is enough to tie it to the thread's current context,
// which the tests then read through DataContext() and Contains().
struct Probe : TRemotable {};

TEST(DataContext, NestedContextsEndInnermostFirstAndEachKnowsWhatWasCreatedUnderIt) {
    TDataContext outer;
    outer.Activate();
    auto a = std::make_unique<Probe>();
    {
        TDataContext inner;
        inner.Activate();
        auto b = std::make_unique<Probe>();
        EXPECT_TRUE(inner.Contains(b.get()));
        // An object belongs only to the context that was current when it was made; the enclosing
        // context does not list what is created under an inner one.
        EXPECT_FALSE(outer.Contains(b.get()));
        inner.Deactivate();
        EXPECT_EQ(TDataContext::Active(), &outer);
        // Ending a context does not cut its links to the objects made under it. Only its
        // destruction does, as the case that destroys the current context shows.
        EXPECT_EQ(b->DataContext(), &inner);  // the context of its creation, while it lives
    }
    EXPECT_TRUE(outer.Contains(a.get()));
    outer.Deactivate();
    EXPECT_EQ(TDataContext::Active(), nullptr);
}

TEST(DataContext, MisusesAreRefusedAndTheCurrentContextStaysOneThatLives) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"the outer one ended while the inner one is current",
         [] {
             // Held by pointer so that it can be destroyed before the inner one; two locals would
             // always die in the reverse order of their declaration.
             auto outer = std::make_unique<TDataContext>();
             outer->Activate();
             TDataContext inner;
             inner.Activate();
             EXPECT_THROW(outer->Deactivate(), EDataContext);
             EXPECT_EQ(TDataContext::Active(), &inner);
             outer.reset();  // destroyed while begun: the inner one no longer leads back to it
             inner.Deactivate();
             EXPECT_EQ(TDataContext::Active(), nullptr);
             // With no context current, a new object gets none. Had ending the inner context led
             // back to the destroyed outer one, this construction would reach into freed memory.
             Probe after;
             EXPECT_EQ(after.DataContext(), nullptr);
         }},
        {"one context ended twice",
         [] {
             TDataContext c;
             c.Activate();
             c.Deactivate();
             EXPECT_THROW(c.Deactivate(), EDataContext);
             EXPECT_EQ(TDataContext::Active(), nullptr);
         }},
        {"one never begun",
         [] {
             TDataContext outer;
             outer.Activate();
             TDataContext never;
             EXPECT_THROW(never.Deactivate(), EDataContext);
             EXPECT_EQ(TDataContext::Active(), &outer);
             outer.Deactivate();
         }},
        {"the current one destroyed without being ended",
         [] {
             TDataContext outer;
             outer.Activate();
             auto inner = std::make_unique<TDataContext>();
             inner->Activate();
             auto made = std::make_unique<Probe>();
             // Destroying the current context does two jobs: the enclosing one becomes current
             // again, and objects that outlive the context lose their link to it. The object in
             // made survives here and must read nullptr.
             inner.reset();
             EXPECT_EQ(TDataContext::Active(), &outer);
             EXPECT_EQ(made->DataContext(), nullptr);
             Probe next;
             EXPECT_TRUE(outer.Contains(&next));
             outer.Deactivate();
         }},
        {"a middle one of three destroyed",
         [] {
             TDataContext first;
             first.Activate();
             auto second = std::make_unique<TDataContext>();
             second->Activate();
             TDataContext third;
             third.Activate();
             // The second context lies between the other two, so its destruction has to join the
             // third to the first. Ending the third then leads to the first and not to the freed
             // one.
             second.reset();
             third.Deactivate();
             EXPECT_EQ(TDataContext::Active(), &first);
             first.Deactivate();
         }},
        {"another thread's context ended here",
         [] {
             TDataContext mine;
             mine.Activate();
             bool refused = false;
             // Starts as a non-null address, so the nullptr expected later can only come from the
             // other thread's own reading.
             TDataContext* seenThere = &mine;
             std::thread other([&] {
                 // The refusal is caught inside the thread, because an exception that leaves a
                 // thread's function ends the whole process.
                 try {
                     mine.Deactivate();
                 } catch (const EDataContext&) {
                     refused = true;
                 }
                 seenThere = TDataContext::Active();
             });
             // Joining before the results are read orders the other thread's writes ahead of these
             // reads, which is why a plain bool and pointer suffice.
             other.join();
             EXPECT_TRUE(refused);
             EXPECT_EQ(seenThere, nullptr);
             EXPECT_EQ(TDataContext::Active(), &mine);
             mine.Deactivate();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        // Each case has to hand the thread back with no current context; one left over would
        // become the outer context of the next case.
        EXPECT_EQ(TDataContext::Active(), nullptr);
    }
}

TEST(DataContext, TheRefusalSaysWhatToDoInPortuguese) {
    TDataContext outer;
    outer.Activate();
    TDataContext inner;
    inner.Activate();
    try {
        outer.Deactivate();
        FAIL() << "not refused";
    } catch (const EDataContext& e) {
        // Only the part of the message that tells the user what to do is compared, so the words
        // around it may change without breaking the test.
        EXPECT_NE(std::string(e.what()).find("encerre antes os contextos iniciados depois dele"), std::string::npos);
    }
    inner.Deactivate();
    outer.Deactivate();
    // The same call on the same object now fails for another reason: nothing is nested any more,
    // but outer has already ended, so the message differs.
    try {
        outer.Deactivate();
        FAIL() << "not refused";
    } catch (const EDataContext& e) {
        EXPECT_EQ(std::string(e.what()), "O contexto de dados já foi encerrado ou não foi iniciado.");
    }
}

}  // namespace
}  // namespace platform::soap
