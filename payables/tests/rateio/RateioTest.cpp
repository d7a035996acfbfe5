// The detail's apportionment: the check that the lines add up, the user's
// right to change them, and the lines an entry-invoice title takes from its
// invoice.
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/tests/custo/CustoFixture.h"

namespace payables::testing {
namespace {

// Adds to the cost fixture the expense item that the line query joins to, and short ways to write
// a line, to make apportionment compulsory and to leave the detail.
class RateioTest : public CustoFixture {
protected:
    // The lines name expense item 1; the line query lists only lines whose
    // expense item exists.
    RateioTest() { run("INSERT INTO TORVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (1, 'MATERIAL')"); }
    // Each line uses expense item 1, which the constructor inserts; a line naming an unknown item
    // would be missing from the detail's query and so from its total.
    void linha(std::int64_t k, double valor) {
        run("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, "
            "CODIGO_EMPENHO) VALUES (TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, :V, 1)",
            {{"K", {}, Value(k)}, {"V", {}, Value(valor)}});
    }
    // Switches on compulsory apportionment for one species, by default the first.
    void exigeRateio(int especie = 1) {
        run("UPDATE TORVO_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE SEQUENCIAL_ESPECIE_TITULO = :E",
            {{"E", {}, Value(especie)}});
    }
    // A test body runs while the detail is shown and has to end that showing; the test of Modal
    // avoids pressing the button on a detail that has already closed.
    void sai(TF_Titulo_Pagar_Detalhe& d) {
        if (d.Modal()) d.UserClick("B_Sair");
    }
};

// The total is compared with the title's value after rounding to cents: 600 + 400.004 passes as
// 1.000,00, while 600 + 400.01 is refused as 1.000,01. No lines at all count as 0,00 and are
// refused too. A title of value 0 is accepted whatever its lines, and so is a species that does
// not ask for apportionment.
TEST_F(RateioTest, TheLinesMustAddUpToTheCentWhenTheSpeciesAsks) {
    struct Caso {
        // Whether the species makes apportionment compulsory.
        bool exige;
        double valor;
        std::vector<double> linhas;
        const char* erro;  // nullptr: accepted
    } casos[] = {
        {true, 1000, {600, 400.004}, nullptr},
        {true,
         1000,
         {600, 400.01},
         "O total do rateio custo ( 1.000,01 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"},
        {true, 1000, {}, "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"},
        {true, 0, {5}, nullptr},
        {false, 1000, {1}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // Applies to all species and is set again in each round, so a case does not inherit the
        // flag of the one before.
        run("UPDATE TORVO_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = :O",
            {{"O", {}, Value(c.exige ? 1 : 0)}});
        const auto k = tituloDe(c.valor);
        for (double v : c.linhas) linha(k, v);
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.AtivaOuDesativa = true;
            if (c.erro) {
                script.Expect(ui::DialogKind::Error, c.erro);
                EXPECT_THROW(d.Verifica_Rateio(), ui::EAbort);
                // A refusal leaves the title row in edit state, ready for the user to correct it.
                EXPECT_EQ(q().State(), db::dsEdit);
            } else {
                d.Verifica_Rateio();
            }
            // Nothing is checked while the title may not be changed.
            d.AtivaOuDesativa = false;
            // No message box is queued for this call, although the lines of a refused case still
            // do not add up.
            d.Verifica_Rateio();
            d.AtivaOuDesativa = true;
            sai(d);
        });
        EXPECT_EQ(script.Verify(), "");
    }
}

// The check that fails also resets the key kept by the instalment dialog, reached through its
// global pointer. The 99 stands for an instalment created earlier and has to be 0 after the abort.
TEST_F(RateioTest, AFailedCheckForgetsTheInstalmentCreatedLast) {
    exigeRateio();
    const auto k = tituloDe(1000);
    linha(k, 10);
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Opening the detail from the list is expected to have created the dialog; the assertion
        // stops the test before the pointer is used.
        ASSERT_NE(F_GerarParcelasContasPagar, nullptr);
        F_GerarParcelasContasPagar->v_new_sequencial = 99;
        // Part of the message is enough for the match; the full text goes on with the title's
        // value.
        script.Expect(ui::DialogKind::Error, "O total do rateio custo ( 10,00 )");
        EXPECT_THROW(d.Verifica_Rateio(), ui::EAbort);
        EXPECT_EQ(F_GerarParcelasContasPagar->v_new_sequencial, 0);
        sai(d);
    });
}

// Crosses each rights case with the three actions, 0 to 2. A case that carries a refusal expects a
// box whose text depends on the action and on the reason, followed by EAbort; otherwise the check
// returns true with no box.
TEST_F(RateioTest, RightsToChangeTheLines) {
    int n = 0;
    for (const CasoDireitos& c : casosDireitos()) {
        SCOPED_TRACE(++n);
        // Rights and title are prepared once per case, and the detail is then opened afresh for
        // each action.
        const auto k = preparaDireitos(c);
        for (int acao = 0; acao < 3; ++acao) {
            SCOPED_TRACE(acao);
            // The rule reads the title row of the list's query.
            if (!lista) cria();
            abreComoABaixa(1, k);
            if (c.recusa) {
                script.Expect(ui::DialogKind::Information, recusaDireitos(acao, c.recusa));
                EXPECT_THROW(detalhe().VerificaPermissaoRateio(acao), ui::EAbort);
            } else {
                EXPECT_TRUE(detalhe().VerificaPermissaoRateio(acao));
            }
            EXPECT_EQ(script.Verify(), "");
        }
    }
}

// Lines are rebuilt from the invoice's percentages over the title's current value: with 200 on the
// row, 60% and 40% give 120 and 80. Title value and lines are both committed by the call.
TEST_F(RateioTest, AnInvoiceTitleTakesItsLinesFromTheInvoiceAndCommits) {
    // The cut-off lies thirty days back; without a cut-off date the invoice's distribution is not
    // applied.
    configura("DATA_SISTEMA_CUSTO_NE", Value(DateTime(Dia(-30))));
    const auto k = tituloDe(100, "M");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, VALOR_TOTAL) VALUES (7, 'M', 100)");
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 7 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(k)}});
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
        "PERCENTUAL) VALUES (7, 1, 1, 60)");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
        "PERCENTUAL) VALUES (7, 2, 1, 40)");
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Emptying the log here limits what is found below to the statements of this one call.
        connection().clearStatementLog();
        // The new value sits only on the open row; the call has to write it to the table before
        // the lines can be worked out from it.
        q().FieldByName("VALOR")->SetAsFloat(200);
        d.GeraCustoTituloPagar();
        const std::vector<std::string> titulo = escritas("TITULO_PAGAR SET VALOR");
        ASSERT_FALSE(titulo.empty());
        // The flag demands one statement that holds both the procedure call and the COMMIT, so the
        // rebuild and its commit travel to the server together.
        bool bloco = false;
        for (const auto& s : connection().statementLog())
            if (s.sql.find("GERA_CUSTO_TITULO_PAGAR") != std::string::npos && s.sql.find("COMMIT") != std::string::npos)
                bloco = true;
        EXPECT_TRUE(bloco);
        EXPECT_DOUBLE_EQ(
            committed("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      std::to_string(k))
                .asDouble(),
            200);
        EXPECT_DOUBLE_EQ(
            committed("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k))
                .asDouble(),
            200);
        // The line query is reopened on the rebuilt lines.
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        // Unchanged value and lines present: nothing more is asked of the server.
        connection().clearStatementLog();
        d.GeraCustoTituloPagar();
        EXPECT_TRUE(escritas("CUSTO_TITULO_PAGAR").empty());
        sai(d);
    });
}

// Three ways to be left alone: a title without an invoice, no cut-off date configured, and a
// cut-off that is still a day ahead.
TEST_F(RateioTest, NoInvoiceOrAnInvoiceBeforeTheCutOffLeavesTheLinesAlone) {
    const auto k = tituloDe(100, "M");
    // Invoice 7 does have a distribution of 100%, so an empty line table proves that the rule held
    // back, not that there was nothing to copy.
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
        "PERCENTUAL) VALUES (7, 1, 1, 100)");
    struct Caso {
        Value nota;
        Value desde;
    } casos[] = {{Value(), Value(DateTime(Dia(-30)))}, {Value(7), Value()}, {Value(7), Value(DateTime(Dia(1)))}};
    for (const Caso& c : casos) {
        // Changes the sole title directly in the table; the detail opened next loads the value of
        // this round.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", {}, c.nota}});
        configura("DATA_SISTEMA_CUSTO_NE", c.desde);
        alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            d.GeraCustoTituloPagar();
            sai(d);
        });
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 0);
    }
}

}  // namespace
}  // namespace payables::testing

namespace payables::testing {
namespace {

// Leaving the detail runs the same check as saving. An untouched title whose line matches its
// value closes without a box; after the value becomes 1200 against a line of 1000, the save
// succeeds but the closing is stopped.
TEST_F(RateioTest, TheDetailClosesUnchangedButNotOnceTheSavedValueNoLongerAddsUp) {
    exigeRateio();
    const auto k = tituloDe(1000);
    linha(k, 1000);
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) { d.UserClick("B_Sair"); });
    EXPECT_EQ(script.Verify(), "");

    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The value of a foreign-currency title follows its foreign amount;
        // here it is set on the row as that rule would.
        q().FieldByName("VALOR")->SetAsFloat(1200);
        // The save closes the screen, and the closing holds the saved value
        // to the lines.
        script.Expect(ui::DialogKind::Error,
                      "O total do rateio custo ( 1.000,00 ) não confere com o \r\nvalor do título ( 1.200,00 ) !");
        d.UserClick("B_Grava");
        EXPECT_TRUE(d.Modal()) << "the detail stays open";
        // The value is already committed when the closing is refused, so the refusal does not undo
        // the save.
        EXPECT_DOUBLE_EQ(committed("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR").asDouble(), 1200);
        // Bringing the line up to 1200 in the table is enough for the exit to go through, which
        // shows that the check works from current lines.
        run("UPDATE TORVO_FIN.CUSTO_TITULO_PAGAR SET VALOR = 1200");
        d.UserClick("B_Sair");
    });
    EXPECT_FALSE(detalhe().Modal());
}

}  // namespace
}  // namespace payables::testing

namespace payables::testing {
namespace {

// The lines follow the invoice when it has origin 'M' and its entry date is on or after the
// cut-off. The entry lies five days back: a cut-off on that same day locks the lines, one a day
// later does not, and a missing cut-off does not either.
TEST_F(RateioTest, TheLinesOfAnInvoiceTitleFollowTheInvoiceSinceTheCutOff) {
    const auto k = tituloDe(100, "M");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_ENTRADA, VALOR_TOTAL) "
        "VALUES (7, 'M', :D, 100)",
        {{"D", platform::DataType::DateTime, Value(DateTime(Dia(-5)))}});
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 7");
    const std::string erro =
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
        "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";
    struct Caso {
        Value desde;
        const char* origemNota;
        // True when the title's lines are governed by the invoice and so cannot be changed in the
        // detail.
        bool segue;
    } casos[] = {
        {Value(DateTime(Dia(-5))), "M", true},   {Value(DateTime(Dia(-30))), "M", true},
        {Value(DateTime(Dia(-4))), "M", false},  {Value(), "M", false},
        {Value(DateTime(Dia(-30))), "A", false},
    };
    for (const Caso& c : casos) {
        configura("DATA_SISTEMA_CUSTO_NE", c.desde);
        run("UPDATE TORVO_MAT.NOTA_ENTRADA SET ORIGEM = :O", {{"O", {}, Value(c.origemNota)}});
        if (!lista) cria();
        // The detail is reopened in each round so that it reads the cut-off and the invoice origin
        // just written.
        abreComoABaixa(1, k);
        TF_Titulo_Pagar_Detalhe& d = detalhe();
        EXPECT_EQ(d.RateioSegueNotaEntrada(), c.segue);
        // A changed value or remark alone always passes.
        d.VerificaBloqueioNotaEntrada(false, false);
        // The two flags, a new line and a changed destination, are tried one at a time: either
        // alone is enough to raise the lock.
        for (auto [nova, destino] : {std::pair{true, false}, {false, true}}) {
            if (c.segue) {
                script.Expect(ui::DialogKind::Error, erro);
                EXPECT_THROW(d.VerificaBloqueioNotaEntrada(nova, destino), ui::EAbort);
            } else {
                d.VerificaBloqueioNotaEntrada(nova, destino);
            }
        }
        EXPECT_EQ(script.Verify(), "");
    }
    // A title of another origin is never locked.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET ORIGEM = 'D'");
    configura("DATA_SISTEMA_CUSTO_NE", Value(DateTime(Dia(-30))));
    abreComoABaixa(1, k);
    EXPECT_FALSE(detalhe().RateioSegueNotaEntrada());
}

}  // namespace
}  // namespace payables::testing
