// A data-aware edit over a numeric field takes what the platform's number
// conversion takes, and nothing else: the user gets its message and keeps
// the focus.
#include <string>
#include <vector>

#include "MemoryDataSet.h"
#include "UiFixture.h"
#include "platform/ui/DBCtrls.h"

namespace platform::ui::testing {
namespace {

// Types ten texts, one by one, into an edit bound to a Float field and checks what leaving the
// edit with Tab does. The field starts at 10.0, a value no case stores, so a refused text can be
// told from an accepted one. Each case builds its own dataset, source and form.
db::ResultSet valores() {
    db::ResultSet rs;
    rs.columns = {{"VALOR", DataType::Float, 0}};
    rs.rows = {{Value(10.0)}};
    return rs;
}

class NumberEditTest : public UiTest {};

TEST_F(NumberEditTest, TypedTextIsReadAsAStrictNumber) {
    struct Caso {
        std::string texto;
        bool valido;
        double valor;
    };
    // A decimal comma is read, so -1,5 gives -1.5, while 1e400 has the form of a number but is too
    // large for a double.
    const std::vector<Caso> casos = {
        {"1", true, 1},    {"-1,5", true, -1.5},    {"1E5", true, 1e5}, {"nan", false, 0},   {"NaN", false, 0},
        {"inf", false, 0}, {"-Infinity", false, 0}, {"0x1A", false, 0}, {"1e400", false, 0}, {"12a", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        MemoryDataSet data{valores()};
        db::TDataSource source;
        source.SetDataSet(&data);
        data.Open();
        TForm* form = NewForm();
        auto* edit = Place<TDBEdit>(form, "E_Valor");
        edit->SetDataSource(&source);
        edit->SetDataField("VALOR");
        // Gives Tab another control to go to, so that focus staying on the first edit means
        // something.
        Place<TEdit>(form, "Edit2");
        form->Show();
        form->UserType(*edit, c.texto);
        if (!c.valido) script.ExpectMessageBox("'" + c.texto + "' não é um valor numérico válido");
        form->PressKey(VK_TAB);
        if (c.valido) {
            EXPECT_DOUBLE_EQ(data.FieldByName("VALOR")->AsFloat(), c.valor);
        } else {
            EXPECT_EQ(form->ActiveControl(), edit) << "the focus stays on the text refused";
            EXPECT_DOUBLE_EQ(data.FieldByName("VALOR")->AsFloat(), 10.0);
        }
        EXPECT_EQ(script.Verify(), "");
        // Frees the form before data and source leave scope, as its edit is linked to them.
        Application().Reset();
    }
}

}  // namespace
}  // namespace platform::ui::testing
