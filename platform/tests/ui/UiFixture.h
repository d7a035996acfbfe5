#pragma once
// Every test starts with a fresh application object and a scripted user, and
// ends by checking that the script was followed.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace platform::ui::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() { Application().Reset(); }
    ~UiTest() override {
        if (checkScript_) {
            EXPECT_EQ(script.Verify(), "");
        }
        Application().Reset();
    }

    // For a test that provokes script faults and reads them itself.
    void ScriptFaultsExpected() { checkScript_ = false; }

    // A form owned by the application, shown and focused like a screen.
    TForm* NewForm(const std::string& name = "F_Teste") { return Create<TForm>(&Application(), name); }

    template <class T>
    T* Place(TForm* form, const std::string& name, TWinControl* parent = nullptr) {
        T* c = Create<T>(form, name);
        c->SetParent(parent ? parent : form);
        return c;
    }

    ScriptedDialogs script;

private:
    bool checkScript_ = true;
};

}  // namespace platform::ui::testing
