// The payment split into several cheques: the arithmetic in cents, the
// document numbering, and the panel over the session's scratch table.
#include <gtest/gtest.h>

#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Rateio.h"
#include "settlement/dialog/tests/adiantamentos/LiquidacaoFixture.h"

namespace settlement::testing {
namespace {

// The split works on whole centavos: the count is the total divided by the cheque value, rounded
// up, and Ultimo is what the full cheques leave over. 100000 by 30000 gives 4 cheques, three of
// 30000 and a last one of 10000. An exact division keeps Ultimo at a full cheque, so 90000 by
// 30000 ends with 30000 and not 0, and a value above the total, 3 against 1, gives one cheque of
// the total.
TEST(Rateio, SplitsInWholeCents) {
    struct Caso {
        std::int64_t total, valor, quantidade, ultimo;
    } casos[] = {
        {100000, 30000, 4, 10000},  // 1000.00 by 300.00
        {90000, 30000, 3, 30000},   // 900.00 by 300.00
        {30, 10, 3, 10},            // 0.30 by 0.10: no binary remainder
        {10000, 10000, 1, 10000},  {1, 3, 1, 1},
    };
    for (const Caso& c : casos) {
        // Names the total in a failure message, since every case fails at the same source line.
        SCOPED_TRACE(c.total);
        const Rateio r = CalculaRateio(c.total, c.valor);
        EXPECT_EQ(r.Quantidade, c.quantidade);
        EXPECT_EQ(r.Ultimo, c.ultimo);
    }
}

// Numbers count down so that the document typed by the user ends up on the last cheque: "500" for
// 4 cheques starts at 503. A text that cannot be counted from is repeated unchanged on each
// cheque.
TEST(Rateio, NumbersOnlyUnsignedDigitStrings) {
    using V = std::vector<std::string>;
    EXPECT_EQ(DocumentosRateio("500", 4), (V{"503", "502", "501", "500"}));
    // Counting from a number drops its leading zeros.
    EXPECT_EQ(DocumentosRateio("00500", 3), (V{"502", "501", "500"}));
    // 2147483647 is the largest 32-bit signed integer, so the next number exists only if the count
    // is kept in a wider type.
    EXPECT_EQ(DocumentosRateio("2147483647", 2), (V{"2147483648", "2147483647"}));
    EXPECT_EQ(DocumentosRateio("A-12", 2), (V{"A-12", "A-12"}));
    EXPECT_EQ(DocumentosRateio("-3", 3), (V{"-3", "-3", "-3"}));
    // Zero is not a number to count from, so the text comes back with its zeros, unlike "00500"
    // above.
    EXPECT_EQ(DocumentosRateio("000", 2), (V{"000", "000"}));
    EXPECT_EQ(DocumentosRateio("", 2), (V{"", ""}));
    // This is the largest 64-bit signed integer. Adding 1 would overflow, so the text is repeated
    // instead.
    EXPECT_EQ(DocumentosRateio("9223372036854775807", 2), (V{"9223372036854775807", "9223372036854775807"}));
}

TEST(Rateio, ReadsShownAmounts) {
    EXPECT_EQ(CentavosDoTexto("1.000,00"), 100000);
    EXPECT_EQ(CentavosDoTexto("100,005"), 10001);  // the decimal value rounds away from zero
    EXPECT_EQ(CentavosDoTexto(" 0,3 "), 30);
    // The C function strtod accepts "nan", "inf" and "0x10", so a parser that relied on it alone
    // would take them for amounts. "1,2,3" has more than one decimal comma.
    for (const char* t : {"", "abc", "nan", "inf", "0x10", "1,2,3"}) EXPECT_FALSE(CentavosDoTexto(t)) << t;
}

// Runs the real panel on a bare form that carries the dialog's name. The panel asks for its data
// through callbacks that read the members below, so a test changes total, documento or preDatado
// and the next recalculation sees the new value.
class RateioPainelTest : public LiquidacaoFixture {
protected:
    RateioPainelTest() {
        dialogo = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        painel = std::make_unique<TPainelChequesRateio>(
            *dialogo,
            DadosDoRateio{[this] { return total; }, [this] { return documento; }, [] { return "ACME LTDA"; },
                          [this] { return preDatado; }, [this] { return vencimento; }, [this] { return transacaoId; }});
    }
    ~RateioPainelTest() override {
        // The panel was built on the form, so it goes first. Left to the member's own destruction,
        // it would outlive the Free below.
        painel.reset();
        dialogo->Free();
    }
    // Runs the exit handler by hand, because the recalculation belongs to leaving the field and
    // not to setting its text.
    void valor(const std::string& texto) {
        painel->EdtValor->SetText(texto);
        painel->EdtValorExit(painel->EdtValor);
    }
    // The due date is reduced to whether the row has one; the defaulted comparison lets a test
    // compare whole lists at once.
    struct Cheque {
        std::int64_t id;
        double valor;
        std::string documento;
        bool vencimento;
        bool operator==(const Cheque&) const = default;
    };
    // Reads the scratch table by SQL and not through the panel's own query, so it returns what was
    // really written, in key order. Payee and transaction are checked here for each row, so a test
    // that lists the cheques checks them too.
    std::vector<Cheque> cheques() {
        std::vector<Cheque> out;
        for (const auto& r : run("SELECT ID_TEMP_PAG_CHEQUES, VALOR, DOCUMENTO, DATA_VENCIMENTO, NOMINAL, "
                                 "ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.TEMP_PAG_CHEQUES ORDER BY 1")
                                 .rows) {
            EXPECT_EQ(r[4].text(), "ACME LTDA");
            EXPECT_EQ(r[5].asDouble(), transacaoId);
            out.push_back({r[0].asInt(), r[1].asDouble(), r[2].text(), !r[3].isNull()});
        }
        return out;
    }

    ui::TForm* dialogo = nullptr;
    std::unique_ptr<TPainelChequesRateio> painel;
    std::string total = "1.000,00", documento = "500";
    bool preDatado = false;
    // Null until a test chooses a due date.
    Value vencimento;
    double transacaoId = 77;
};

// The odd amount goes on row 1 together with the highest number: 1000.00 by 300.00 lists 100 as
// 503, then 300 as 502, 501 and 500.
TEST_F(RateioPainelTest, ListsTheSplitWithTheLastAmountFirst) {
    valor("300");
    EXPECT_EQ(painel->EdtValor->Text(), "300,00");
    EXPECT_TRUE(painel->ListaVisivel());
    EXPECT_EQ(painel->lblQtdCheques->Caption(), "4");
    EXPECT_EQ(cheques(),
              (std::vector<Cheque>{
                  {1, 100, "503", false}, {2, 300, "502", false}, {3, 300, "501", false}, {4, 300, "500", false}}));
    EXPECT_EQ(painel->Q_Cheques.RecordCount(), 4);
    EXPECT_TRUE(painel->ConfereCheques());

    // 900.00 by 300.00: three equal cheques; the earlier rows are gone.
    total = "900,00";
    // Only the total changed, so the recalculation is called directly and uses the 300,00 still in
    // the field. The keys start at 1 again.
    painel->ValidaValorCheques();
    EXPECT_EQ(cheques(), (std::vector<Cheque>{{1, 300, "502", false}, {2, 300, "501", false}, {3, 300, "500", false}}));

    // Ten cents three times make thirty, and the sum check agrees.
    total = "0,30";
    documento = "7";
    valor("0,10");
    EXPECT_EQ(cheques(), (std::vector<Cheque>{{1, 0.10, "9", false}, {2, 0.10, "8", false}, {3, 0.10, "7", false}}));
    // In binary floating point 0.1 + 0.1 + 0.1 is 0.30000000000000004, so a plain comparison of
    // doubles with 0.3 would refuse this split.
    EXPECT_TRUE(painel->ConfereCheques());

    // The same value as the total: one cheque, the ordinary settlement.
    total = "100,00";
    valor("100");
    EXPECT_FALSE(painel->ListaVisivel());

    // Shown again for a cheque species: one cheque of the total.
    painel->MostraPainel("1.000,00");
    EXPECT_TRUE(painel->PainelVisivel());
    EXPECT_EQ(painel->EdtValor->Text(), "1.000,00");
    EXPECT_EQ(painel->lblQtdCheques->Caption(), "1");
    painel->OcultaPainel();
    EXPECT_FALSE(painel->PainelVisivel());
    EXPECT_FALSE(painel->ListaVisivel());
}

// Dialogs are scripted before the value is entered, because they open while the exit handler runs.
TEST_F(RateioPainelTest, RefusesValuesThatCannotSplit) {
    for (const char* texto : {"0", "-10", "", "abc"}) {
        SCOPED_TRACE(texto);
        script.Expect(ui::DialogKind::Warning, "Atenção! Informe o valor do cheque!");
        valor(texto);
        EXPECT_FALSE(painel->ListaVisivel());
    }
    script.Expect(ui::DialogKind::Warning,
                  "O valor do(s) cheque(s) é maior que o total do(s) título(s), favor verificar!");
    valor("1.500,00");
    EXPECT_FALSE(painel->ListaVisivel());
    EXPECT_TRUE(cheques().empty());
    // More cheques than a settlement holds: refused before any row, and an
    // earlier split is gone, so that nothing stale is confirmed.
    valor("300,00");
    ASSERT_EQ(cheques().size(), 4u);
    struct Caso {
        const char *total, *valor;
        std::int64_t quantidade;  // 0: refused
    } casos[] = {
        {"999,00", "1,00", 999},
        {"1.000.000,00", "0,01", 0},  // 100 million
        {"999,01", "1,00", 0},        // 1000
    };
    // The limit lies at 999 cheques. 99900 centavos by 100 gives exactly 999 and is listed; one
    // centavo more, 99901 by 100, rounds up to 1000 and is refused, leaving no rows and a count of
    // 0.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        total = c.total;
        if (c.quantidade == 0) script.Expect(ui::DialogKind::Warning, "O valor do cheque divide o pagamento em ");
        valor(c.valor);
        EXPECT_EQ(static_cast<std::int64_t>(cheques().size()), c.quantidade);
        EXPECT_EQ(painel->lblQtdCheques->Caption(), std::to_string(c.quantidade));
    }
    // The last refusal left the list empty, so the sum compared with 999,01 is zero.
    script.Expect(ui::DialogKind::Error,
                  "A somatória dos Cheques 0,00 deve ser igual ao valor total do Pagamento 999,01");
    EXPECT_FALSE(painel->ConfereCheques()) << "an empty list never confirms";
}

TEST_F(RateioPainelTest, PreDatedChequesCarryTheDueDateOnlyWhileChecked) {
    preDatado = true;
    script.Expect(ui::DialogKind::Warning, "Atenção! Informe a Data de vencimento do Cheque pré!");
    valor("300");
    EXPECT_FALSE(painel->ListaVisivel());

    vencimento = Value(platform::DateTime(Dia(30)));
    valor("300");
    EXPECT_TRUE(painel->ColunaVencimento->Visible);
    for (const Cheque& c : cheques()) EXPECT_TRUE(c.vencimento);
    // A due date cleared in the list is refused before the row is saved.
    painel->Q_Cheques.First();
    painel->Q_Cheques.Edit();
    painel->Q_Cheques.FieldByName("DATA_VENCIMENTO")->Clear();
    script.Expect(ui::DialogKind::Warning, "Atenção! Data de vencimento do Cheque Pré não informada!");
    EXPECT_ANY_THROW(painel->Q_Cheques.Post());
    // The refused row is still being edited; cancelling drops the change before the list is
    // rebuilt below.
    painel->Q_Cheques.Cancel();

    // Cleared again: the cheques carry no due date, whatever was chosen.
    preDatado = false;
    painel->ValidaValorCheques();
    EXPECT_FALSE(painel->ColunaVencimento->Visible);
    for (const Cheque& c : cheques()) EXPECT_FALSE(c.vencimento);
}

TEST_F(RateioPainelTest, AnEditedChequeThatBreaksTheSumIsRefused) {
    valor("300");
    painel->Q_Cheques.First();
    painel->Q_Cheques.Edit();
    // Row 1 held the odd 100, so the sum becomes 150 + 3 x 300 = 1050.
    painel->Q_Cheques.FieldByName("VALOR")->SetAsFloat(150);
    // The edit still open is saved first, and written at once.
    script.Expect(
        ui::DialogKind::Error,
        "A somatória dos Cheques 1.050,00 deve ser igual ao valor total do Pagamento 1.000,00 . Por Favor verifique!");
    EXPECT_FALSE(painel->ConfereCheques());
    // The refusal does not undo the edit: the row keeps 150 in the database.
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR FROM TORVO_FIN.TEMP_PAG_CHEQUES WHERE ID_TEMP_PAG_CHEQUES = 1").asDouble(),
                     150);
}

// The split on the server: one bank movement per listed cheque, with its
// amount and number; then the cheque settlement's closing cancel block.
TEST_F(RateioPainelTest, ASplitChequeSettlementEndToEnd) {
    Titulo t;
    t.valor = 1000;
    const std::int64_t k = aberto(t);
    // The transaction must be known before the value is entered, since each cheque row is stamped
    // with it through the callback.
    transacaoId = static_cast<double>(transacao(1, {{k, 1000}}));
    const auto id = static_cast<std::int64_t>(transacaoId);
    valor("300");
    ASSERT_TRUE(painel->ConfereCheques());
    confirma(id, "LIQUIDACAO_TITULOS_CHEQUES");
    bloco("CANCELA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento)", id);
    // The movements come in the order of the cheque list, so the first carries the odd 100 and the
    // number 503.
    db::ResultSet m =
        run("SELECT DOCUMENTO, VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ID_TRANSACAO_PAGAMENTO = :I "
            "ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO",
            {{"I", {}, Value(id)}});
    ASSERT_EQ(m.rows.size(), 4u);
    EXPECT_EQ(m.rows[0][0].text(), "503");
    EXPECT_DOUBLE_EQ(m.rows[0][1].asDouble(), 100);
    EXPECT_EQ(m.rows[3][0].text(), "500");
    EXPECT_DOUBLE_EQ(m.rows[3][1].asDouble(), 300);
    EXPECT_FALSE(baixaDe(k).isNull());
    // The settled transaction stays; its scratch cheques are gone.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO", "SITUACAO = 'L'"), 1);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_CHEQUES"), 0);
}

}  // namespace
}  // namespace settlement::testing
