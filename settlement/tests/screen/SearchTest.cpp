// The open-title searches: which titles a search lists, the key entries
// that add titles, the criterion change that forgets them, the totals and
// the currency rows written and emptied at their moments.
#include <functional>
#include <string>
#include <vector>

#include "settlement/RegrasLiquidacao.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

// Drives the settlement screen as a user would and checks what its open-title list holds
// afterwards. The tests store titles and settings, open the screen with abre(), choose a criterion
// and search by button, key entry or field exit, then read the list query, the dialogs and the
// work tables. Keys entered stay in TORVO.CLAUSULA_IN and the currencies of titles found in
// TEMP_MOEDA_LIQUIDACAO, so both carry state from one step to the next. A dialog must be announced
// to the script before the action that raises it.
class SearchTest : public ScreenFixture {
public:
    // The cases' preparations act through the fixture.
    using ScreenFixture::configura;
    using ScreenFixture::item;
    using ScreenFixture::parametros;
    using ScreenFixture::run;
};

// Runs one period search per case over a single fresh title. The period is the same each time, so
// only what the case's preparation changes can decide whether the title is listed.
TEST_F(SearchTest, SelectionRulesDecideWhichTitlesAreListed) {
    struct Caso {
        const char* nome;
        std::function<void(SearchTest&, std::int64_t)> prepara;
        bool listado;
        // The open value of a plain title; a case gives its own only when the title is listed with
        // another value.
        double valorAberto = 100;
    };
    const Caso casos[] = {
        {"plain approved title", [](SearchTest&, std::int64_t) {}, true},
        {"latest remittance item rejected",
         [](SearchTest& f, std::int64_t k) {
             // Item 11 comes after item 10 in number and in order of insertion, so its rejection
             // decides and the title can be settled again.
             f.item(10, "E", k, Value("P"));
             f.item(11, "E", k, Value("R"));
         },
         true},
        {"earlier item rejected, latest pending",
         [](SearchTest& f, std::int64_t k) {
             // The same two returns the other way round: the rejection in item 10 no longer
             // counts, because item 11 is still pending.
             f.item(10, "E", k, Value("R"));
             f.item(11, "E", k, Value("P"));
         },
         false},
        {"earlier item rejected, latest pending, in the bank's portfolio",
         [](SearchTest& f, std::int64_t k) {
             // The items are those of the case before, which hides the title, so the portfolio
             // value alone brings it back.
             f.item(10, "E", k, Value("R"));
             f.item(11, "E", k, Value("P"));
             f.run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 5 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", {}, Value(k)}});
         },
         true},
        {"item without return yet shows no open value",
         [](SearchTest& f, std::int64_t k) {
             // The null return of item 11 does not hide the title as a pending one does, but its
             // open value falls from 100 to 0.
             f.item(10, "E", k, Value("R"));
             f.item(11, "C", k, Value());
         },
         true, 0},
        {"acceptance required, expenses title is exempt",
         [](SearchTest& f, std::int64_t) { f.configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(1)); }, true},
        {"acceptance required, entry-invoice title without acceptance",
         [](SearchTest& f, std::int64_t k) {
             // The case before has the same setting and keeps its title listed; the origin 'M' is
             // what makes the missing acceptance matter here.
             f.configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(1));
             f.run("UPDATE TORVO_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", {}, Value(k)}});
         },
         false},
        {"acceptance setting null lists nothing",
         [](SearchTest& f, std::int64_t) { f.configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value()); }, false},
        {"payment release without an approved payment of the day",
         [](SearchTest& f, std::int64_t) { f.parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(1)); }, false},
        {"payment release with an approved payment of the day",
         [](SearchTest& f, std::int64_t k) {
             // With this parameter alone the title is hidden, as the case before shows. Item 20
             // makes the difference, and its pending return does not stand in the way.
             f.parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(1));
             f.item(20, "C", k, Value("P"));
         },
         true},
        {"species the user may not use",
         [](SearchTest& f, std::int64_t k) {
             f.run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 2 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", {}, Value(k)}});
         },
         false},
        {"not approved",
         [](SearchTest& f, std::int64_t k) {
             f.run("UPDATE TORVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", {}, Value(k)}});
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this clean-up the titles of earlier cases would add to the count of 0 or 1
        // expected below. The items name a title by its key, so they are deleted before the
        // titles.
        run("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        run("DELETE FROM TORVO_FIN.PAGAMENTO_ELETRONICO");
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        // Some preparations switch these two settings on or make them null, so both go back to 0
        // before the next preparation runs.
        configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(0));
        parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(0));
        const std::int64_t k = aberto();
        c.prepara(*this, k);
        // The screen of the previous case is released, and the new one opens only after the
        // preparation, so it starts with the case's data and settings in place.
        if (tela) tela->Free();
        abre();
        criterio(crPeriodo);
        tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
        tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
        tela->b_executaClick(nullptr);
        const auto l = listadas();
        EXPECT_EQ(l.size(), c.listado ? 1u : 0u);
        // A wrong count does not stop the test, so the value is read only when there is a row to
        // read it from.
        if (c.listado && !l.empty()) {
            EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_ABERTO")->AsFloat(), c.valorAberto);
        }
    }
}

// The list counts the days late in its SQL from the database's day, as the
// settlement's own rule does, and the interest due from them.
TEST_F(SearchTest, DaysLateAndInterestDueFollowTheDatabaseDay) {
    // Each key is kept with its offset from today, so that the expected days can be worked out
    // again for the same title further down.
    std::vector<std::pair<std::int64_t, int>> titulos;
    for (int deslocamento : {-8, -7, -6, -1, 0, 3}) {
        Titulo t;
        t.vencimento = Dia(deslocamento);
        t.mora = 2;
        titulos.push_back({aberto(t), deslocamento});
    }
    abre();
    for (const auto& [k, d] : titulos) chave(k);
    ASSERT_EQ(listadas().size(), titulos.size());
    db::TQuery& q = tela->Q_Titulo_Aberto;
    for (const auto& [k, d] : titulos) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Value(k)));
        // The expected number comes from the settlement's own function for the same two days, so
        // the test fails when the SQL and that function part ways. With a daily interest of 2, the
        // interest must be twice that number.
        const double esperado = DiasAtraso(Dia(d), Hoje().days());
        EXPECT_DOUBLE_EQ(q.FieldByName("DIAS_ATRASO")->AsFloat(), esperado);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MORA")->AsFloat(), esperado * 2);
    }
}

// A due date on the weekend seen on the Monday counts from the Monday: no
// day late for Saturday or Sunday, three for the Friday before; from the
// Tuesday on every day counts. 15/03/2024 is a Friday.
TEST_F(SearchTest, AWeekendDueDateSeenOnTheMondayCountsFromTheMonday) {
    // dia is the day the list is seen, counted from Friday 15/03, so 3 is Monday 18/03. The four
    // numbers are the days late for titles due on Thursday, Friday, Saturday and Sunday. Seen on
    // Monday 25/03, the Saturday and Sunday titles would be 9 and 8 days late by plain count, but
    // both give 7, counted from Monday 18/03.
    struct Caso {
        const char* pago;
        int dia;
        int atrasoQuinta, atrasoSexta, atrasoSabado, atrasoDomingo;
    } casos[] = {
        {"segunda 18/03", 3, 4, 3, 0, 0},
        {"terça 19/03", 4, 5, 4, 3, 2},
        {"segunda 25/03: também o fim de semana da semana anterior", 10, 11, 10, 7, 7},
    };
    std::vector<std::int64_t> titulos;
    // Due from Thursday 14/03 to Sunday 17/03, in the order of the expected numbers. The titles
    // are stored once and serve all the cases; only the clock moves.
    for (int vencimento : {-1, 0, 1, 2}) {
        Titulo t;
        t.vencimento = Dia(vencimento);
        t.mora = 2;
        // The fine must stay out of VALOR_MORA, which is expected to be just 2 for each day late.
        t.multa = 5;
        titulos.push_back(aberto(t));
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago);
        // The clock is set before the screen is opened again, so that the list is read on the
        // case's day.
        relogioNoDia(Dia(c.dia));
        if (tela) tela->Free();
        abre();
        for (std::int64_t k : titulos) chave(k);
        ASSERT_EQ(listadas().size(), titulos.size());
        db::TQuery& q = tela->Q_Titulo_Aberto;
        // Must keep the order in which the titles were stored, since the loop uses one index for
        // both.
        const int atrasos[] = {c.atrasoQuinta, c.atrasoSexta, c.atrasoSabado, c.atrasoDomingo};
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Value(titulos[i])));
            EXPECT_DOUBLE_EQ(q.FieldByName("DIAS_ATRASO")->AsFloat(), atrasos[i]) << "vencimento " << i;
            EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MORA")->AsFloat(), 2.0 * atrasos[i]) << "vencimento " << i;
        }
    }
}

// Each key entered is added to those in TORVO.CLAUSULA_IN under CHAVE = 1, and the list shows all
// of them. Choosing a criterion empties that set, so the next key starts a new list.
TEST_F(SearchTest, KeyEntriesAddTitlesUntilTheCriterionChanges) {
    const std::int64_t a = aberto(), b = aberto(), c = aberto();
    abre();
    EXPECT_EQ(moedas(), 0);
    chave(a);
    chave(b);
    chave(c);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{a, b, c}));
    EXPECT_TRUE(tela->SpeedButton3->Enabled());
    EXPECT_TRUE(tela->b_detalhes->Enabled());
    EXPECT_EQ(tela->Edit1->Text(), "");
    // One currency row per title found, in the title's own currency.
    EXPECT_EQ(moedas(), 3);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_MOEDA_LIQUIDACAO", "MOEDA = 1"), 3);
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 1"), 3);

    // Choosing the same kind of criterion again forgets the keys.
    criterio(crChave);
    // The list is closed, not just emptied, and the details button goes off with it.
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 1"), 0);
    EXPECT_FALSE(tela->b_detalhes->Enabled());
    // Only b may appear now; a or c in the list would mean that old keys had survived the change.
    chave(b);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{b}));
}

TEST_F(SearchTest, KeyEntryRefusals) {
    Titulo pago;
    pago.baixa = Value(Dia(-1));
    const std::int64_t liquidado = aberto(pago);
    Titulo nota;
    nota.origem = "M";
    const std::int64_t semAceite = aberto(nota);
    abre();
    script.Expect(ui::DialogKind::Error,
                  "Título pagar inexistente nesta empresa !\n Já liquidado, ou já enviado para pagamento eletrônico!");
    EXPECT_THROW(chave(liquidado), ui::EAbort);
    // The acceptance setting changes while the screen is open and already holds for the next key
    // entered.
    configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(1));
    script.Expect(ui::DialogKind::Error, "Este título deve passar pelo processo de aceite !");
    EXPECT_THROW(chave(semAceite), ui::EAbort);
    // A refused key must leave nothing behind, or the next accepted key would bring the refused
    // title into the list.
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 1"), 0);

    // Under payment release the second line names the release, and the
    // number entry writes it with two blanks.
    parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(1));
    // The release parameter also changed with the screen open, so the criteria are filled again
    // before the next entry. The messages expected from here on give only their second line.
    tela->preencheFiltroCriterio();
    script.Expect(ui::DialogKind::Error, " Já liquidado, ou não autorizado para pagamento!");
    EXPECT_THROW(chave(liquidado), ui::EAbort);
    // The refused key stays in its field until the user clears it.
    EXPECT_EQ(tela->Edit1->Text(), std::to_string(liquidado));
    tela->Edit1->SetText("");
    criterio(crNumeroTitulo);
    tela->Edit4->SetText("NADA");
    script.Expect(ui::DialogKind::Error, " Já liquidado, ou não autorizado para  pagamento!");
    EXPECT_THROW(tela->Edit4Exit(tela->Edit4), ui::EAbort);
}

// One title of 100 in the national currency and one of 40 in currency 2. Their totals stay apart
// as 100 and 40, with nothing converted or added across currencies.
TEST_F(SearchTest, ForeignTotalHiddenOrSummed) {
    Titulo dolar;
    dolar.indice = 2;
    dolar.valor = 40;
    aberto();
    aberto(dolar);
    abre();
    EXPECT_TRUE(tela->Label_TotalEstrangeiro->Visible());
    EXPECT_EQ(tela->Panel_Totais->Height(), 41);
    EXPECT_EQ(tela->Label_TotalNacional->Caption(), "Valor Total (R$) ");
    criterio(crPeriodo);
    tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
    tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
    tela->b_executaClick(nullptr);
    ASSERT_EQ(listadas().size(), 2u);
    EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_TOTAL_ABERTO_NAC")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_TOTAL_ABERTO_EST1")->AsFloat(), 40);
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("INDICES_SELECIONADOS")->AsInteger(), 2);
    tela->Close();

    // With no foreign currency configured, showing the screen again hides the foreign total, and
    // the totals panel shrinks from 41 to 25.
    configura("MOEDA_ESTRANGEIRA1", Value());
    tela->Show();
    EXPECT_FALSE(tela->Label_TotalEstrangeiro->Visible());
    EXPECT_EQ(tela->Panel_Totais->Height(), 25);
}

TEST_F(SearchTest, PeriodSearchRefusesReversedDatesAndSearchesEqualOnes) {
    aberto();
    abre();
    criterio(crPeriodo);
    tela->DateEdit1->SetDate(platform::DateTime(Dia(5)));
    tela->DateEdit2->SetDate(platform::DateTime(Dia(4)));
    script.Expect(ui::DialogKind::Error, "Data Inicial não pode ser maior que Data Final !");
    // The refusal empties the initial date and leaves the list closed, which is why both dates are
    // set again before the second search.
    tela->b_executaClick(nullptr);
    EXPECT_EQ(tela->DateEdit1->Text(), "");
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());
    tela->DateEdit1->SetDate(platform::DateTime(Dia(5)));
    tela->DateEdit2->SetDate(platform::DateTime(Dia(5)));
    tela->b_executaClick(nullptr);
    // The title is due on day 5, so a period from day 5 to day 5 finds it only because both ends
    // are included.
    EXPECT_EQ(listadas().size(), 1u);
    EXPECT_EQ(moedas(), 1);
}

// A key typed that is no whole number is told, never dropped.
TEST_F(SearchTest, AnInvalidKeyTypedIsTold) {
    aberto();
    abre();
    // A letter, a fraction and a number of twenty digits, which is beyond what a 64-bit integer
    // can hold.
    for (const char* texto : {"12a", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(texto);
        script.Expect(ui::DialogKind::Error, std::string("'") + texto + "' não é um valor inteiro válido");
        tela->Edit1->SetText(texto);
        tela->Edit1Exit(tela->Edit1);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(tela->Edit1->Text(), texto) << "left to be corrected";
    }
}

// A text typed in a date box of the header that is no date is told as every
// field tells it, stays there to be corrected, and nothing is searched:
// whether the user leaves the box, clicks the search or presses F9.
TEST_F(SearchTest, AnInvalidDateTypedIsToldAndNothingIsSearched) {
    aberto();
    abre();
    tela->UserSelect("ComboBox1", crPeriodo);
    // Hands the fixture the three date boxes, the three ways to go on after typing, and the check
    // that no search took place. VK_F1 + 8 is F9, since the function keys have consecutive codes.
    recusaDatasInvalidas({tela->DateEdit1, tela->DateEdit2, tela->DateEdit3},
                         {{"Tab", [this] { tela->PressKey(ui::VK_TAB); }},
                          {"b_executa", [this] { tela->UserClick("b_executa"); }},
                          {"F9", [this] { tela->PressKey(ui::VK_F1 + 8); }}},
                         [this] {
                             EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());
                             EXPECT_EQ(moedas(), 0);
                         });
}

// A date typed, or a box left blank, searches as dates set by the screen do.
TEST_F(SearchTest, ADateOrABlankTypedInThePeriodSearchesWithIt) {
    const std::int64_t k = aberto();  // due in 5 days
    abre();
    tela->UserSelect("ComboBox1", crPeriodo);
    // Writes a date as the platform itself does, so the typed text has the format the date boxes
    // read.
    auto data = [](double dia) { return platform::DateTime(dia).toDateString(); };
    struct Caso {
        const char* nome;
        std::string inicial, final;
        std::vector<std::int64_t> listadas;
        const char* mensagem = nullptr;
    };
    // With the title due on day 5, a period ending on day 5 still holds it, while one starting on
    // day 6 misses it by a day.
    const Caso casos[] = {
        {"holding the due date", data(Dia(-1)), data(Dia(30)), {k}},
        {"ending on the due date", data(Dia(0)), data(Dia(5)), {k}},
        {"after the due date", data(Dia(6)), data(Dia(30)), {}},
        // No initial date is bound as null: the period holds nothing.
        {"blank initial date", "", data(Dia(30)), {}},
        // No final date comes before any initial one.
        {"blank final date", data(Dia(-1)), "", {}, "Data Inicial não pode ser maior que Data Final !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        errors.clear();
        // Closed before each case so that rows from an earlier search cannot pass as this one's
        // result. The refused search opens nothing, and its empty list is only proved this way.
        tela->Q_Titulo_Aberto.Close();
        digitaDatas({{"DateEdit1", c.inicial}, {"DateEdit2", c.final}});
        if (c.mensagem) script.Expect(ui::DialogKind::Error, c.mensagem);
        tela->UserClick("b_executa");
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(listadas(), c.listadas);
    }
}

// Goes through the refusals in turn: payment release switched off, a remittance number that does
// not exist, and one that exists but is not approved. Only then does the search succeed.
TEST_F(SearchTest, RemittanceSearchNeedsPaymentReleaseAndAnApprovedRemittance) {
    const std::int64_t k = aberto();
    abre();
    criterio(crRemessaPagamento);
    script.Expect(ui::DialogKind::Error, "Não Está Parametrizado que Utiliza Processo de Liberação de Pagamento.");
    tela->b_executaClick(nullptr);
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());

    parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(1));
    item(30, "C", k, Value("P"), "G");
    tela->preencheFiltroCriterio();
    // No remittance 99 was stored, while 30 is the one created above; the two numbers lead to
    // different warnings.
    tela->edtRemessaPagto->SetValue(99);
    script.Expect(ui::DialogKind::Warning, "Atenção! Remessa Pagamento não localizada. Por favor verifique.");
    EXPECT_THROW(tela->edtRemessaPagtoExit(nullptr), ui::EAbort);
    tela->edtRemessaPagto->SetValue(30);
    script.Expect(ui::DialogKind::Warning, "Atenção! Esta Remessa Pagamento precisa ser Aprovada.");
    EXPECT_THROW(tela->edtRemessaPagtoExit(nullptr), ui::EAbort);
    run("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A'");
    // Leaving the field runs the search by itself, with no click on the search button.
    tela->edtRemessaPagtoExit(nullptr);
    EXPECT_EQ(listadas(), std::vector<std::int64_t>{k});
    // Every block off; the parameters still stand as echo columns.
    const std::string sql = tela->Q_Titulo_Aberto.SQL().Text();
    for (const std::string& b : BlocosTitulo()) EXPECT_NE(sql.find("/*" + b + "(R)"), std::string::npos) << b;
    EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.ParamByName("SEQUENCIAL_PAGAMENTO").Value().asDouble(), 30);
    EXPECT_TRUE(tela->Q_Titulo_Aberto.FieldByName("P_FORNECEDOR")->IsNull());
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("P_RETENCAO")->AsString(), "0");
}

TEST_F(SearchTest, CurrencyRowsAreEmptiedOnShowingAndClosing) {
    Titulo livestock;
    const std::int64_t a = aberto(), b = aberto(livestock);
    // Title b belongs to an open livestock settlement: listed, no currency row.
    run("INSERT INTO TORVO_PEC.ACERTO (ID_ACERTO, ENCERRADO) VALUES (1, 0)");
    run("INSERT INTO TORVO_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, :K)",
        {{"K", {}, Value(b)}});
    abre();
    chave(a);
    chave(b);
    EXPECT_EQ(listadas().size(), 2u);
    EXPECT_EQ(moedas(), 1);
    tela->Close();
    EXPECT_EQ(moedas(), 0);
    // The second call for the same title replaces its currency instead of adding a row, so one row
    // remains, with currency 1.
    tela->AtualizaMoeda(static_cast<double>(a), 2);
    tela->AtualizaMoeda(static_cast<double>(a), 1);
    EXPECT_EQ(moedas(), 1);
    EXPECT_EQ(scalar("SELECT MOEDA FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO").asInt(), 1);
    // The row written while the screen was closed must be gone once it is shown, so leftovers
    // never reach a new search.
    tela->Show();
    EXPECT_EQ(moedas(), 0);
}

TEST_F(SearchTest, RefreshUnderChaveAndUnderPeriodo) {
    const std::int64_t a = aberto();
    abre();
    chave(a);
    // Switched off by hand so that a refresh touching the buttons would be noticed: with the keys
    // deleted the list comes back empty, yet one button must stay off and the other on.
    tela->SpeedButton3->SetEnabled(false);
    run("DELETE FROM TORVO.CLAUSULA_IN");
    tela->Reativa_Sql();
    // Under "Chave" the buttons stay as they were.
    EXPECT_TRUE(listadas().empty());
    EXPECT_FALSE(tela->SpeedButton3->Enabled());
    EXPECT_TRUE(tela->b_detalhes->Enabled());

    criterio(crPeriodo);
    tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
    tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
    tela->b_executaClick(nullptr);
    EXPECT_EQ(listadas().size(), 1u);
    // From the period search on, the auxiliary query runs the list's text.
    EXPECT_EQ(tela->Q_Auxiliar.SQL().Text().rfind("WITH L AS", 0), 0u);
    criterio(crFornecedor);
    tela->Edit3->SetText("100");
    tela->Edit3Exit(tela->Edit3);
    EXPECT_EQ(tela->Q_Auxiliar.SQL().Text().rfind("WITH L AS", 0), 0u);
    EXPECT_EQ(listadas().size(), 1u);
    EXPECT_EQ(tela->Label2->Caption(), "ACME LTDA");
    // Settles every title, so the refresh under the supplier criterion finds nothing. Here, unlike
    // under "Chave", an empty list switches both buttons off.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE");
    tela->Reativa_Sql();
    EXPECT_TRUE(listadas().empty());
    EXPECT_FALSE(tela->SpeedButton3->Enabled());
    EXPECT_FALSE(tela->b_detalhes->Enabled());
}

TEST_F(SearchTest, CompanyChangesRefillTheCriteria) {
    run("INSERT INTO TORVO_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_EMPRESA_LOCAL_CC) VALUES (9, 0)");
    // Set before the screen opens, which then hides the Local box and reduces its panel to a
    // height of 15.
    parametros(1, "UTILIZA_EMPRESA_LOCAL_CC", Value(1));
    abre();
    EXPECT_EQ(tela->V_UtilizaEmpresaLocalConformeContaCorrente, 1);
    EXPECT_FALSE(tela->DBLookupComboBox1->Visible());
    EXPECT_EQ(tela->Panel1->Height(), 15);
    criterio(crFornecedor);
    // "<Todas>" puts the session company into Local; the criterion stays.
    tela->DBLookupComboBox2->SetKeyValue(Value(2));
    tela->DBLookupComboBox2CloseUp(nullptr);
    EXPECT_EQ(tela->DBLookupComboBox1->KeyValue().asInt(), 2);
    EXPECT_EQ(tela->ComboBox1->ItemIndex(), crFornecedor);
    // The criteria are filled again on a company change, so the count also shows that the old
    // entries were replaced and not added to.
    EXPECT_EQ(tela->ComboBox1->Items().Count(), 10);
    // The value 0 is the entry for all companies. It has no company to pass on, so Local receives
    // the session's company, 1.
    tela->DBLookupComboBox2->SetKeyValue(Value(0));
    tela->DBLookupComboBox2CloseUp(nullptr);
    EXPECT_EQ(tela->DBLookupComboBox1->KeyValue().asInt(), 1);
    // Local's change carries the Empresa along.
    tela->DBLookupComboBox1->SetKeyValue(Value(2));
    tela->DBLookupComboBox1CloseUp(nullptr);
    EXPECT_EQ(tela->DBLookupComboBox2->KeyValue().asInt(), 2);
    // The financial parameters must follow the company as well, or the screen would go on with the
    // settings of the previous one.
    EXPECT_DOUBLE_EQ(tela->Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").Value().asDouble(), 2);
}

}  // namespace
}  // namespace settlement::testing
