/*
 * Checks how a masked edit separates what it shows from what it returns as Text, and when a grid
 * column fires its start-click event. The controls are built directly in each test, with no form
 * around them. Text is set whole in the first test and key by key in the second, and both ways
 * must give the same result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

using namespace platform::ui;

TEST(MaskEdit, TextLeavesOutTheLiteralsOnlyWhenTheMaskSaysSo) {
    struct Caso {
        const char* mascara;
        const char* digitado;
        const char* texto;
    } casos[] = {
        {"!99/99/0000;0;", "15/03/2024", "15032024"},     {"!99/99/0000;1;", "15/03/2024", "15/03/2024"},
        {"!99/99/0000", "15/03/2024", "15/03/2024"},      {"", "15/03/2024", "15/03/2024"},
        {"000\\.000-00;0;_", "123.456-78", "12345678"},   {"99:99;0;", "1", "1"},
        {"!99/99/0000;0;", "15/03/2024XY", "15032024XY"}, {"L-0;0;", "Ç-5", "Ç5"},
    };
    // The part after the first semicolon decides: 0 turns 15/03/2024 into 15032024, while 1 or no
    // such part keeps the slashes. Characters past the end of the mask, such as XY, are kept.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        TMaskEdit e;
        e.SetEditMask(c.mascara);
        e.SetText(c.digitado);
        EXPECT_EQ(e.Text(), c.texto);
        EXPECT_EQ(e.EditText(), c.digitado);
    }
}

TEST(MaskEdit, TypingWorksOnTheTextTheUserSees) {
    // Key by key, as a user types a date: each key goes after what the
    // edit shows, literals included, and the text still leaves them out.
    TMaskEdit e;
    e.SetEditMask("!99/99/0000;0;");
    std::vector<std::string> textos;
    e.OnChange = [&](TComponent*) { textos.push_back(e.Text()); };
    for (char32_t k : std::u32string(U"15/03/20245")) e.DefaultKeyChar(k);
    // The eleventh key, 5, went in past the ten places of the mask, so the backspace removes just
    // that one and leaves the full date.
    e.DefaultKeyChar(8);
    EXPECT_EQ(e.EditText(), "15/03/2024");
    EXPECT_EQ(e.Text(), "15032024");
    EXPECT_EQ(textos.back(), "15032024");
    e.SelectAll();
    EXPECT_EQ(e.SelText(), "15/03/2024");
}

TEST(GridColumn, AHyperlinkColumnRunsItsStartClickOthersDoNot) {
    TcxGridColumn coluna;
    int cliques = 0;
    TComponent* remetente = nullptr;
    coluna.Properties.OnStartClick = [&](TComponent* s) {
        ++cliques;
        remetente = s;
    };
    coluna.UserStartClick();
    EXPECT_EQ(cliques, 0) << "a text column is no link";
    coluna.Properties.kind = TcxGridColumnProperties::Hyperlink;
    coluna.UserStartClick();
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(remetente, &coluna);
}
