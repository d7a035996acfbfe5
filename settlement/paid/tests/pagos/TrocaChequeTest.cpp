// The replacement of a settlement cheque's number: the refusals of the
// justification and of the number, the cancelled cheque and the new number
// written together, the list gone meanwhile, and the new cheque printed.
#include "settlement/paid/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// One title of 100 is settled by cheque 000123 before the paid screen opens, so each test starts
// from that single settlement. The tests call the button's handler and judge the result by the
// committed movement, the cancelled cheques and the recorded prints.
class TrocaChequeTest : public PagosFixture {
protected:
    TrocaChequeTest() {
        titulo_ = novo(100);
        movimento_ = liquida({{titulo_, 100}});
        TelasDosPagos t;
        // The hook gets the movement's key and looks the number up at that moment, so an entry of
        // "456" also shows that the new number was already written when printing was asked for.
        t.ImprimeCheque = [this](TF_Pagamento_Titulo_Novo&, double movimento) {
            impressos.push_back(scalar("SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE "
                                       "SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                                       {{"M", {}, Value(movimento)}})
                                    .toString());
        };
        DefineTelasDosPagos(t);
        pagos();
    }
    // The dialog with the lines and the number typed, OK pressed, and then
    // Fim run on it while it is still open.
    void troca(std::vector<std::string> linhas, const std::string& numero,
               std::function<void(TF_Pagamento_Titulo_Novo_Trocar_Cheque&)> fim = {}) {
        // The handler has to be registered before b_trocarClick, which opens the dialog and
        // returns only once it is closed.
        script.OnModal("F_Pagamento_Titulo_Novo_Trocar_Cheque", [=](ui::TForm& f) {
            auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque&>(f);
            for (const auto& l : linhas) d.mMotivo->Lines().Add(l);
            d.eNumeroCheque->SetText(numero);
            d.UserClick("B_OK");
            if (fim) fim(d);
            // A refused OK leaves no modal result, so the dialog is cancelled here, after Fim has
            // looked at it; otherwise the modal call would not end.
            if (d.ModalResult() == ui::mrNone && d.Visible()) d.UserClick("B_Cancela");
        });
        tela->b_trocarClick(nullptr);
    }
    // Reads the committed number, so a change still pending in the screen's transaction does not
    // count as a replacement.
    std::string documento() {
        return committed("SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                         std::to_string(movimento_))
            .toString();
    }
    std::int64_t titulo_ = 0, movimento_ = 0;
    std::vector<std::string> impressos;
};

TEST_F(TrocaChequeTest, TheRefusalsLeaveTheDialogOpenAndTheChequeAsItWas) {
    ASSERT_TRUE(tela->b_trocar->Enabled());
    // The justification's length includes the line end: "TREZE LETRAS." is 13 + 2 = 15, not more
    // than 15, and is refused; "QUINZE LETRAS.." is 15 + 2 = 17 and lets the check go on to the
    // number. That number is compared by value, so both "123" and "123,0" equal the stored
    // "000123".
    const struct {
        std::vector<std::string> linhas;
        std::string numero, erro;
    } casos[] = {
        {{"   ", "  "}, "500", "Atenção! Prencher a Justificativa para Trocar o Cheque."},
        {{"TREZE LETRAS."}, "500", "Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!"},
        {{"QUINZE LETRAS.."}, "", "Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque."},
        {{"QUINZE LETRAS.."}, "12a", "Atenção! O Número Novo do Cheque não é um numero válido. Verifique!"},
        {{"QUINZE LETRAS.."}, "123,5", "Atenção! O Número Novo do Cheque não é um numero válido. Verifique!"},
        {{"QUINZE LETRAS.."}, "0", "Atenção! O Número Novo do Cheque não é um numero válido. Verifique!"},
        {{"QUINZE LETRAS.."}, "123", "Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual."},
        {{"QUINZE LETRAS.."},
         "123,0",
         "Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual."},
    };
    // The rows share one cheque, which works only because each refusal leaves it unchanged; the
    // checks after the loop cover all of them together.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero + " " + c.erro);
        script.Expect(ui::DialogKind::Error, c.erro);
        // The visibility check runs between OK and the cancel in troca, the only moment that tells
        // a refusal from a closed dialog.
        troca(c.linhas, c.numero, [](TF_Pagamento_Titulo_Novo_Trocar_Cheque& d) { EXPECT_TRUE(d.Visible()); });
    }
    EXPECT_EQ(documento(), "000123");
    EXPECT_EQ(contagem("TORVO_FIN.CHEQUE_CANCELADO"), 0);
    EXPECT_TRUE(impressos.empty());
}

TEST_F(TrocaChequeTest, TheOldNumberIsCancelledAndTheNewOnePrinted) {
    // Two lines of thirteen characters count seventeen with their line ends.
    script.Expect(ui::DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrYes);
    troca({"CHEQUE", "RASGADO"}, "456");
    EXPECT_EQ(documento(), "456");
    // The cancelled cheque keeps the old number with its zeros, and the justification keeps the
    // break between its lines but not the one after the last.
    EXPECT_EQ(committed("SELECT NUMERO_CHEQUE || '/' || JUSTIFICATIVA || '/' || VALOR || '/' || "
                        "SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.CHEQUE_CANCELADO")
                  .text(),
              "000123/CHEQUE\r\nRASGADO/100/40");
    EXPECT_EQ(impressos, std::vector<std::string>{"456"});
    // The list was read again and shows the new number.
    EXPECT_EQ(tela->Q_Cheque.FieldByName("DOCUMENTO")->AsString(), "456");
    // No to the question keeps the replacement and prints nothing.
    script.Expect(ui::DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrNo);
    // "789,00" is accepted as a whole number and stored as "789", without the decimals that were
    // typed.
    troca({"SEGUNDA VIA PERDIDA"}, "789,00");
    EXPECT_EQ(documento(), "789");
    EXPECT_EQ(impressos.size(), 1u);
    // One row for each replacement, the one that was not printed included.
    EXPECT_EQ(contagem("TORVO_FIN.CHEQUE_CANCELADO"), 2);
}

TEST_F(TrocaChequeTest, WithoutTheMovementListNothingIsWrittenNorPrinted) {
    // The handler is written out instead of using troca because the list must close after the
    // dialog opens and before OK, while Fim runs only after OK. The 17 letters and the number 321
    // pass the earlier checks, leaving the missing movement as the sole reason to refuse.
    script.OnModal("F_Pagamento_Titulo_Novo_Trocar_Cheque", [this](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque&>(f);
        d.mMotivo->Lines().Add("CHEQUE COM RASURA");
        d.eNumeroCheque->SetText("321");
        tela->Q_Cheque.Close();
        script.Expect(ui::DialogKind::Error, "Atenção! Movimento não localizado; o Cheque não foi trocado. Verifique!");
        d.UserClick("B_OK");
        EXPECT_TRUE(d.Visible());
        d.UserClick("B_Cancela");
    });
    tela->b_trocarClick(nullptr);
    EXPECT_EQ(documento(), "000123");
    EXPECT_EQ(contagem("TORVO_FIN.CHEQUE_CANCELADO"), 0);
    EXPECT_TRUE(impressos.empty());
}

TEST_F(TrocaChequeTest, OnlyAnUnreconciledChequeOfAPermittedTypeIsReplaced) {
    // The list still holds the row as it was read, so it is run again after each update for the
    // screen to see the new state.
    run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET SITUACAO = 'C'");
    tela->b_ExecutaTitClick(nullptr);
    script.Expect(ui::DialogKind::Error,
                  "Atenção! Não é possível fazer a troca do Cheque pois o movimento já está conciliado! Verifique!");
    // The refusal shows its message and then aborts, so the replacement dialog never opens.
    EXPECT_THROW(tela->b_trocarClick(nullptr), ui::EAbort);
    // Another species: the button is off and its handler does nothing.
    run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET SITUACAO = NULL, CODIGO_ESPECIE_MOVIMENTO = 'DEP'");
    tela->b_ExecutaTitClick(nullptr);
    EXPECT_FALSE(tela->b_trocar->Enabled());
    EXPECT_THROW(tela->b_trocarClick(nullptr), ui::EAbort);
}

// Spaces around the number, leading zeros and a zero decimal part are accepted; a sign, a point,
// an exponent or a comma with nothing after it is not. The sixteen nines are refused although they
// would fit in std::int64_t, so the limit is lower than the type's.
TEST(NumeroChequeValido, WholePositiveNumbersOnly) {
    const struct {
        const char* texto;
        bool valido;
        std::int64_t numero;
        // clang-format off
    } casos[] = {{"123", true, 123},     {" 123 ", true, 123}, {"123,0", true, 123}, {"000045", true, 45},
                 {"123,5", false, 0},    {"12a", false, 0},    {"-5", false, 0},     {"0", false, 0},
                 {"1.234", false, 0},    {"1e3", false, 0},    {"", false, 0},       {"123,", false, 0},
                 // clang-format on
                 {"9999999999999999", false, 0}};
    for (const auto& c : casos) {
        std::int64_t n = 0;
        EXPECT_EQ(NumeroChequeValido(c.texto, n), c.valido) << c.texto;
        // The number is compared only for accepted texts; the test sets no rule for what a refusal
        // leaves in n, and the zeros in those rows are filler.
        if (c.valido) {
            EXPECT_EQ(n, c.numero) << c.texto;
        }
    }
}

}  // namespace
}  // namespace settlement::testing
