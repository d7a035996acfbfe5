// The edges of taking a settlement back: a confirmation the user declines
// or cancels, and the only title of a movement cancelled alone from the
// details list. Each leaves every table, every column, as before the
// settlement, read through a session of its own and through the screen's.
#include "settlement/paid/tests/pagos/DesfazimentoFixture.h"

namespace settlement::testing {
namespace {

class BordasDoDesfazimentoTest : public DesfazimentoFixture {
protected:
    BordasDoDesfazimentoTest() { instalaDialogo(); }
    void confereComo(const Retrato& fora, const Retrato& dentro, const std::string& caso) {
        comparaTabelas(fora, retratoDeFora(), caso + " (outra sessão)");
        comparaTabelas(dentro, retrato(), caso);
    }
};

TEST_F(BordasDoDesfazimentoTest, AConfirmationDeclinedOrCancelledLeavesEveryTableAsBefore) {
    const struct {
        const char* nome;
        ui::TModalResult resposta;  // mrNone: the dialog's Cancel instead of OK
    } casos[] = {{"Não à confirmação", ui::mrNo}, {"Cancelar no diálogo", ui::mrNone}};
    const std::int64_t a = novo(100, 1, 100, "NF-21"), b = novo(250, 1, 100, "NF-22");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (tela) tela->Free();
        tela = nullptr;
        lista({a, b});
        // The screen's own key lists are refilled by every start: scratch,
        // not the settlement's.
        Retrato fora = retratoDeFora(), dentro = retrato();
        fora.erase("TORVO.CLAUSULA_IN");
        dentro.erase("TORVO.CLAUSULA_IN");
        tela->Edit2->SetText("1");
        tela->Edit2Exit(tela->Edit2);
        usuarioDoDialogo("000777", c.resposta);
        tela->UserClick("SpeedButton3");
        EXPECT_EQ(script.Verify(), "");
        confereComo(fora, dentro, c.nome);
        EXPECT_TRUE(baixa(a).isNull());
        EXPECT_TRUE(baixa(b).isNull());
    }
}

TEST_F(BordasDoDesfazimentoTest, TheOnlyTitleOfAMovementCancelledAloneLeavesEveryTableAsBefore) {
    const std::int64_t t = novo(100, 1, 100, "NF-23");
    const Retrato fora = retratoDeFora(), dentro = retrato();
    const std::int64_t movimento = liquida({{t, 100}}, "DEP", "D-23");
    ASSERT_FALSE(baixa(t).isNull());
    cancelaTitulo("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento, t);
    EXPECT_EQ(script.Verify(), "");
    confereComo(fora, dentro, "o único título do movimento");
}

}  // namespace
}  // namespace settlement::testing
