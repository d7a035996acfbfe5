// The paid and reversed pages: what each kind of settlement row lets the
// user do, the cheques of a received-cheques settlement, the compensation
// rows, and which reversals are listed.
#include <map>
#include <string>

#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// Settles titles with liquida, which yields a bank movement, or with fatura, which writes an
// invoice payment without one, and then reads the screen over them. Rows have to exist before
// pagos or periodo runs, since those execute the search that fills Q_Cheque. Its current row
// drives the buttons, the cheque panel and the dataset behind the details grid, so cases either
// locate a row or use a period holding a single one. The reversal case goes through estornadas to
// the other page and its own query.
class PaginasTest : public PagosFixture {};

// The order of the flags is part of the contract: both the expected tables and the state read from
// the screen fill this struct by position.
struct Estado {
    bool cancelaMovimento, cancelaTitulo, estorna, modifica, detalhe, troca, cheques;
};

// Gives one digit per flag in declaration order, so a failed comparison prints both states in
// full. The cheque row with the right, {1, 1, 1, 1, 0, 1, 0}, becomes "1111010".
std::string texto(const Estado& e) {
    std::string s;
    for (bool b : {e.cancelaMovimento, e.cancelaTitulo, e.estorna, e.modifica, e.detalhe, e.troca, e.cheques})
        s += b ? '1' : '0';
    return s;
}

TEST_F(PaginasTest, TheButtonsFollowTheRightTheRowKindAndItsOrigin) {
    // One settlement a day, so that each is the first row of its own period.
    const std::int64_t a = novo(100), b = novo(200), c = novo(300), d = novo(400), e = novo(500), f = novo(600);
    liquida({{a, 100}}, "CHE", "000123", Dia(-6));
    liquida({{b, 200}}, "DEP", "DOC-1", Dia(-5));
    fatura(c, 300, 1, {}, 0, Dia(-4));
    fatura(d, 400, 1, Value("LTP"), 0, Dia(-3));
    fatura(e, 500, 1, Value("XYZ"), 0, Dia(-2));
    // Type 3 is the received-cheques settlement, and the 77 links the payment to a transaction,
    // unlike the three invoice rows above.
    fatura(f, 600, 3, {}, 77, Dia(-1));
    // Losing the right clears only the first three flags, cancel movement, cancel title and
    // reverse; the other four stay the same in every pair.
    struct Caso {
        const char* nome;
        double dia;
        Estado comDireito, semDireito;
    } casos[] = {
        // cancel movement, cancel title, reverse, modify, detail, replace, cheques
        {"cheque", Dia(-6), {1, 1, 1, 1, 0, 1, 0}, {0, 0, 0, 1, 0, 1, 0}},
        {"depósito", Dia(-5), {1, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}},
        {"sem movimento", Dia(-4), {1, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}},
        {"origem LTP", Dia(-3), {1, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0}},
        {"outra origem", Dia(-2), {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"cheques de terceiros", Dia(-1), {1, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 1}},
    };
    for (int direito : {1, 0}) {
        permite(direito);
        // The screen is opened anew for each value of the right. The pointer must be nulled after
        // Free, because pagos calls abre only when tela is null and would otherwise use the freed
        // form.
        if (tela) tela->Free();
        tela = nullptr;
        pagos();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (direito ? " com direito" : " sem direito"));
            periodo(c.dia, c.dia);
            // With exactly one row in the period, the current row is the case's own and no Locate
            // is needed.
            ASSERT_EQ(tela->Q_Cheque.RecordCount(), 1);
            // The controls are read in the order of Estado's fields; swapping two would compare
            // the wrong flags.
            const Estado visto{tela->SpeedButton2->Enabled(),        tela->SpeedButton4->Enabled(),
                               tela->b_estornar->Enabled(),          tela->b_modifica->Enabled(),
                               tela->b_DetalheLiquidacao->Visible(), tela->b_trocar->Enabled(),
                               tela->Pn_Cheques->Visible()};
            EXPECT_EQ(texto(visto), texto(direito ? c.comDireito : c.semDireito));
        }
    }
    // An empty period leaves nothing to act on and no titles listed.
    periodo(Dia(5), Dia(5));
    EXPECT_FALSE(tela->SpeedButton2->Enabled() || tela->SpeedButton4->Enabled() || tela->b_estornar->Enabled() ||
                 tela->b_modifica->Enabled());
    // Both possible sources of the details must be closed, the one for movements and the one for
    // invoice payments.
    EXPECT_FALSE(tela->Q_Titulo.Active() || tela->Q_Pagamento_Fatura.Active());
}

// The period takes what the user types: a text that is no date is told and
// stays to be corrected, and the list keeps what it showed.
TEST_F(PaginasTest, AnInvalidDateTypedInThePeriodIsToldAndTheListStays) {
    liquida({{novo(100), 100}});
    pagos();
    ASSERT_EQ(tela->Q_Cheque.RecordCount(), 1);
    // The helper receives both date boxes, the two ways of leaving the typed text, Tab and the
    // search button, and the check that the list still holds its row.
    recusaDatasInvalidas({tela->dDataInicial, tela->dDataFinal},
                         {{"Tab", [this] { tela->PressKey(ui::VK_TAB); }},
                          {"b_ExecutaTit", [this] { tela->UserClick("b_ExecutaTit"); }}},
                         [this] {
                             ASSERT_TRUE(tela->Q_Cheque.Active());
                             EXPECT_EQ(tela->Q_Cheque.RecordCount(), 1);
                         });
}

// A date typed, or a box left blank (no date: the zero date), searches as
// the dates the page sets do.
TEST_F(PaginasTest, ADateOrABlankTypedInThePeriodSearchesWithIt) {
    // Settled yesterday while pagos searches today, so the list starts empty and a row can appear
    // only through the typed dates.
    const std::int64_t ontem = liquida({{novo(100), 100}}, "CHE", "000123", Dia(-1));
    pagos();
    ASSERT_EQ(tela->Q_Cheque.RecordCount(), 0);
    auto data = [](double dia) { return DateTime(dia).toDateString(); };
    struct Caso {
        const char* nome;
        std::string inicial, final;
        int linhas;
    };
    // A blank initial date starts the period at the zero date, so yesterday's row is found. A
    // blank final date ends it there, before the start a week ago, and nothing matches.
    const Caso casos[] = {
        {"the day before", data(Dia(-1)), data(Dia(-1)), 1}, {"a week up to today", data(Dia(-7)), data(Dia(0)), 1},
        {"today only", data(Dia(0)), data(Dia(0)), 0},       {"blank initial date", "", data(Dia(0)), 1},
        {"blank final date", data(Dia(-7)), "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Errors are emptied for each case so that one left by an earlier case is not counted
        // again.
        errors.clear();
        digitaDatas({{"dDataInicial", c.inicial}, {"dDataFinal", c.final}});
        tela->UserClick("b_ExecutaTit");
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(tela->Q_Cheque.RecordCount(), c.linhas);
        if (c.linhas) {
            EXPECT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", ontem));
        }
    }
}

TEST_F(PaginasTest, TheRowsOfAPeriodAndTheirTitles) {
    // The four titles differ on purpose: b has another supplier and oculto has species 2, the one
    // kept out of the details.
    const std::int64_t a = novo(100), b = novo(250, 1, 200), oculto = novo(70, 2), c = novo(40);
    const std::int64_t m = liquida({{a, 100}, {b, 250}, {oculto, 70}});
    const std::int64_t f = fatura(c, 40);
    pagos();
    db::TQuery& q = tela->Q_Cheque;
    // The movement's three titles collapse into one row, and the invoice payment makes the second.
    ASSERT_EQ(q.RecordCount(), 2);
    // The hidden title still counts in the total: 100 + 250 + 70 = 420 for the movement, plus 40
    // for the invoice payment.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 420 + 40);
    EXPECT_EQ(q.FieldByName("QUANTIDADE_TOTAL")->AsInteger(), 2);
    ASSERT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
    EXPECT_EQ(q.FieldByName("DOCUMENTO")->AsString(), "000123");
    EXPECT_EQ(q.FieldByName("CONTA_CORRENTE")->AsString(), "1234");
    EXPECT_EQ(q.FieldByName("CIFRA")->AsString(), "R$");
    EXPECT_EQ(q.FieldByName("VALOR")->DisplayFormat(), ",0.00");
    // The species the user may not use stays out of the details.
    EXPECT_EQ(detalhes(), (std::vector<std::int64_t>{a, b}));
    ASSERT_TRUE(linha("ID_PAGAMENTO_FATURA", f));
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), "TIT");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), c);
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{c});
    // The grid changes its data source with the kind of row. The detalhes helper reads through
    // that source, so it follows the change.
    EXPECT_EQ(tela->grdTitulos->DataSource(), &tela->DS_Pagamento_Fatura);
    // The key block lists a movement once per title.
    core::AlternaBlocosSQL(q, {"CHAVE"}, true);
    // The changed SQL takes effect only when the search runs again. The movement then gives three
    // rows, the hidden title included, and the invoice payment one, four in all.
    tela->b_ExecutaTitClick(nullptr);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_TRUE(q.Locate("CHAVE", Value(b)));
}

TEST_F(PaginasTest, AReceivedChequesRowShowsItsChequesAndEachDescriptionTheWholeTransaction) {
    // Different suppliers give the two titles different descriptions, hence two rows for the
    // single transaction 77.
    const std::int64_t a = novo(100), b = novo(50, 1, 200);
    fatura(a, 100, 3, {}, 77);
    fatura(b, 50, 3, {}, 77);
    run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (9, 'CLIENTE NOVE')");
    run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_BANCO, "
        "NUMERO_CHEQUE, VALOR, CODIGO_TIPO_BAIXA, SACADO) VALUES (5, 1, 9, 237, '778899', 150, 3, 'SACADO')");
    // This link ties cheque 5 to transaction 77, the one both invoice payments name, so the cheque
    // can be listed under either row.
    run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_CHEQUES (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_CHEQUE_PRE) VALUES (77, 5)");
    run("INSERT INTO TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA (ID_RECEBIMENTO_CHEQUE_FATURA, SEQUENCIAL_CHEQUE_PRE, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 5, 3, 150, 150)");
    pagos();
    db::TQuery& q = tela->Q_Cheque;
    ASSERT_EQ(q.RecordCount(), 2);
    // Each row shows the whole transaction, 100 + 50 = 150, and not its own title's share; the
    // document is the transaction's key.
    for (q.First(); !q.Eof(); q.Next()) {
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 150);
        EXPECT_EQ(q.FieldByName("DOCUMENTO")->AsString(), "77");
    }
    // The loop leaves the dataset at its end, so it goes back to a real row before the panel and
    // cheques are read.
    q.First();
    EXPECT_TRUE(tela->Pn_Cheques->Visible());
    ASSERT_EQ(tela->Q_ChequeMovimento.RecordCount(), 1);
    EXPECT_EQ(tela->Q_ChequeMovimento.FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(), "CLIENTE NOVE");
    // Both titles of the transaction are its details.
    EXPECT_EQ(detalhes().size(), 2u);
    // Reversing and cancelling a single title stay disabled although the user has the right,
    // because the row is a received-cheques one.
    EXPECT_FALSE(tela->b_estornar->Enabled());
    EXPECT_FALSE(tela->SpeedButton4->Enabled());
    // Closing the master query must also hide the panel and close the cheques, or they would show
    // data of a row no longer there.
    tela->Q_Cheque.Close();
    EXPECT_FALSE(tela->Pn_Cheques->Visible());
    EXPECT_FALSE(tela->Q_ChequeMovimento.Active());
}

TEST_F(PaginasTest, CompensationRowsAddUpEveryTitleOfADescription) {
    // Two titles of one supplier with equal numbers share a description.
    const std::int64_t a = novo(60), b = novo(60), c = novo(45, 1, 200);
    fatura(a, 60, 4, {}, 88);
    fatura(b, 60, 4, {}, 88);
    fatura(c, 45, 4, {}, 88);
    pagos();
    db::TQuery& q = tela->Q_Cheque;
    ASSERT_EQ(q.RecordCount(), 2);
    std::map<std::string, double> porDescricao;
    // Rows with the same description would overwrite each other in the map; the count of two
    // asserted above shows that none was lost.
    for (q.First(); !q.Eof(); q.Next())
        porDescricao[q.FieldByName("NOMINAL")->AsString()] = q.FieldByName("VALOR")->AsFloat();
    // The two equal titles add up to 60 + 60 = 120, while the other supplier's 45 stays apart.
    // Unlike received cheques, a row does not carry the transaction's full 165.
    EXPECT_EQ(porDescricao, (std::map<std::string, double>{{"DUP NF-1 - ACME LTDA", 120}, {"DUP NF-1 - BETA SA", 45}}));
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 165);
}

TEST_F(PaginasTest, TheCompensationDetailIsShownForTheRowsTransaction) {
    const std::int64_t a = novo(100);
    const std::int64_t f = fatura(a, 100, 1, Value("LTP"));
    pagos();
    ASSERT_TRUE(tela->b_DetalheLiquidacao->Visible());
    // No detail callback is installed at this point, so the click reports the error and aborts.
    script.Expect(ui::DialogKind::Error, "Atenção! O detalhe da compensação financeira não está disponível");
    EXPECT_THROW(tela->b_DetalheLiquidacaoClick(nullptr), ui::EAbort);
    std::vector<double> mostrados;
    TelasDosPagos t;
    t.DetalheCompensacao = [&](TF_Pagamento_Titulo_Novo& tl, double id) {
        EXPECT_EQ(&tl, tela);
        mostrados.push_back(id);
    };
    // From here the same click reaches the callback. It captures locals by reference, and the
    // fixture's destructor replaces the installed set with an empty one.
    DefineTelasDosPagos(t);
    tela->b_DetalheLiquidacaoClick(nullptr);
    // The callback gets the invoice payment's key, converted to double, and is called exactly
    // once.
    EXPECT_EQ(mostrados, std::vector<double>{static_cast<double>(f)});
}

TEST_F(PaginasTest, TheReversalsListedAreEachTitlesLatestWhileItStaysOpen) {
    const std::int64_t a = novo(100), b = novo(80);
    // Hides the fixture's method of the same name: this one calls the server routine directly,
    // without the dialog, and returns the highest reversal key, taken as the one just made.
    auto estorna = [&](std::int64_t movimento) {
        run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO(:M, NULL, :D, 1, NULL, NULL, 'DEP'); END;",
            {{"M", {}, Value(movimento)}, {"D", DataType::DateTime, Value(DateTime(Dia(0)))}});
        return scalar("SELECT MAX(ID_ESTORNO_PAGAMENTO) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt();
    };
    const std::int64_t primeiro = estorna(liquida({{a, 100}}));
    // The first title is settled and reversed a second time, so its earlier reversal is
    // superseded.
    const std::int64_t segundo = estorna(liquida({{a, 100}}));
    estorna(liquida({{b, 80}}));
    liquida({{b, 80}});  // settled again: its reversal is no longer listed
    abre();
    db::TQuery& q = estornadas();
    // Of three reversals made only one is listed: the first title's older one is superseded and
    // the second title's was followed by a new settlement.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("ID_ESTORNO_PAGAMENTO")->AsInteger(), segundo);
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(q.FieldByName("CONTA_CORRENTE")->AsString(), "1234-5");
    EXPECT_TRUE(tela->SpdB_DesfazerBaixa->Enabled());
    ASSERT_EQ(tela->Qr_TitulosEstornos.RecordCount(), 1);
    EXPECT_EQ(tela->Qr_TitulosEstornos.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), a);
    // A reversed period: the error, then no rows.
    tela->Edt_DataInicial->SetDate(DateTime(Dia(1)));
    tela->Edt_DataFinal->SetDate(DateTime(Dia(0)));
    script.Expect(ui::DialogKind::Error, "Data Inicial não pode ser maior que Data Final !");
    tela->SpB_BaixasEstornadasClick(nullptr);
    // The query stays open but empty after the error, so the previous reversal is not left on show
    // and the undo button has no row to act on.
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_FALSE(tela->SpdB_DesfazerBaixa->Enabled());
}

}  // namespace
}  // namespace settlement::testing
