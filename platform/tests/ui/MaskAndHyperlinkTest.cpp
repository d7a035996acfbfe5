#include <gtest/gtest.h>

#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

using namespace platform::ui;

TEST(MaskEdit, TextLeavesOutTheLiteralsOnlyWhenTheMaskSaysSo) {
    struct Caso {
        const char* mascara;
        const char* digitado;
        const char* texto;
    } casos[] = {
        {"!99/99/0000;0;", "15/03/2024", "15032024"},
        {"!99/99/0000;1;", "15/03/2024", "15/03/2024"},
        {"!99/99/0000", "15/03/2024", "15/03/2024"},
        {"", "15/03/2024", "15/03/2024"},
        {"000\\.000-00;0;_", "123.456-78", "12345678"},
        {"99:99;0;", "1", "1"},
        {"!99/99/0000;0;", "15/03/2024XY", "15032024XY"},
        {"L-0;0;", "Ç-5", "Ç5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        TMaskEdit e;
        e.SetEditMask(c.mascara);
        e.SetText(c.digitado);
        EXPECT_EQ(e.Text(), c.texto);
        EXPECT_EQ(e.EditText(), c.digitado);
    }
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
