// A title's money in every currency and through every path that prepares
// its row: the settlement start with the dialog, the dialog's account
// change, a title added in the per-title detail, and the write-off without
// bank movement. Each case settles a late title (fine and daily interest)
// and an early one (abatement and daily discount); the amounts of the
// rows, the bank movement and what each title records as paid are stated
// by hand. Also: a rate the server does not have stops the start and the
// dialog with nothing prepared at 0.
#include <cstdlib>

#include "platform/base/Rounding.h"
#include "settlement/InstalaTelas.h"
#include "settlement/U_Pagamento_Titulo_Novo_BaixaSemMovimento.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"
#include "settlement/tests/moeda/Moedas.h"

namespace settlement::testing {
namespace {

// Type 1 has no default account: the start leaves the titles in their own
// currency and the account typed in the dialog converts them. Type 7 pays
// by default from the national account 801, type 6 from the dollar account
// 802. Index 3 is the euro at 6,00; the dollar is at 5,00.
class MoedaTest : public ComMoedas<BaixaFixture> {
protected:
    MoedaTest() {
        baldesComContas();
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
        taxa(3, Dia(-30), 6.0);
        tipoBaixa(6, "BANCO DOLAR", "B");
        tipoBaixa(7, "BANCO REAL", "B");
        contaPadrao(6, 802);
        contaPadrao(7, 801);
        LigaBaixaSemMovimento();
        // The real per-title detail behind the dialog's "Adiciona"; the
        // other parts stay the recording doubles.
        InstalaTelasDaLiquidacao();
        PaineisBaixa p = dobles();
        p.Detalhe = PaineisDefinidos().Detalhe;
        DefinePaineisBaixa(p);
    }
    void contaPadrao(int tipo, int conta) {
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE) VALUES (:T, :C)",
            {{"T", {}, Value(tipo)}, {"C", {}, Value(conta)}});
    }

    struct Caso {
        const char* nome;
        int indice;         // the titles' currency
        double fechamento;  // their closing rate, 0 for none
        const char* conta;  // the paying account typed in the dialog
        int tipoPadrao;     // the type whose default account is that account
        double mora;        // the late title's daily interest
        double pagoAntes;   // paid of the late title before, in reais at 5,00
        // Late title: gross, addition 1, net. Early title: gross, discount 1
        // (abatement), discount 2 (daily discount), net.
        double atrasado[3];
        double adiantado[4];
        // The late title written off, into reais: gross, addition 1, net.
        double baixado[3];
    };
    static const std::vector<Caso>& casos() {
        // Late: 100 with a fine of 10 and 3 days of interest; early: 200
        // with an abatement of 10 (open 190, the abatement already out of
        // it, so no bucket takes it again) and 0,50 a day for 4 days.
        static const std::vector<Caso> c = {
            {"real from reais", 1, 0, "80100", 7, 1, 0, {100, 13, 113}, {190, 0, 2, 188}, {100, 13, 113}},
            {"dollar from reais", 2, 0, "80100", 7, 1, 0, {500, 65, 565}, {950, 0, 10, 940}, {500, 65, 565}},
            {"dollar from dollars", 2, 0, "80200", 6, 1, 0, {100, 13, 113}, {190, 0, 2, 188}, {500, 65, 565}},
            // The list gives a third currency's interest in reais already:
            // EUR 3 of interest is R$ 18, not R$ 108.
            {"euro from reais", 3, 0, "80100", 7, 1, 0, {600, 78, 678}, {1140, 0, 12, 1128}, {600, 78, 678}},
            // clang-format off
            {"closing rate, from reais", 2, 5.2, "80100", 7, 1, 0, {520, 67.6, 587.6}, {988, 0, 10.4, 977.6},
             {520, 67.6, 587.6}},
            {"closing rate, from dollars", 2, 5.2, "80200", 6, 1, 0, {100, 13, 113}, {190, 0, 2, 188}, {520, 67.6, 587.6}},
            // clang-format on
            // R$ 300 at 5,00 paid US$ 60 before: US$ 40 left, which takes
            // 40 % of the fine and the interest (US$ 5,20, R$ 26,00).
            // clang-format off
            {"dollar partly paid, from reais", 2, 0, "80100", 7, 1, 300, {200, 26, 226}, {950, 0, 10, 940},
             {200, 26, 226}},
            // clang-format on
        };
        return c;
    }

    std::int64_t atrasado(const Caso& c) {
        Titulo t = de(100, "NF-A");
        t.indice = c.indice;
        t.vencimento = Dia(-3);
        t.multa = 10;
        t.mora = c.mora;
        const std::int64_t k = aberto(t);
        fecha(k, c.fechamento);
        if (c.pagoAntes > 0)
            run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
                "VALOR_LIQUIDO, MOEDA_PAGAMENTO, VALOR_COTACAO) VALUES (:K, :D, 1, :V, :V, 1, 5)",
                {{"K", {}, Value(k)},
                 {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-2)))},
                 {"V", {}, Value(c.pagoAntes)}});
        return k;
    }
    std::int64_t adiantado(const Caso& c) {
        Titulo t = de(200, "NF-B");
        t.indice = c.indice;
        t.vencimento = Dia(4);
        t.abatimento = 10;
        const std::int64_t k = aberto(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO_DIARIO = 0.5 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        fecha(k, c.fechamento);
        return k;
    }
    void novaTela() {
        if (tela) tela->Free();
        tela = nullptr;
    }

    double movimento() {
        return scalar(
                   "SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'LTP' AND ID_TRANSACAO_PAGAMENTO = :I",
                   {{"I", {}, Value(transacao())}})
            .asDouble();
    }
};

enum class Caminho { Inicio, ContaNoDialogo, Detalhe };

TEST_F(MoedaTest, EachCurrencyThroughTheStartTheAccountChangeAndTheDetail) {
    for (Caminho caminho : {Caminho::Inicio, Caminho::ContaNoDialogo, Caminho::Detalhe}) {
        for (const Caso& c : casos()) {
            SCOPED_TRACE(std::string(c.nome) + " / path " + std::to_string(static_cast<int>(caminho)));
            novaTela();
            const std::int64_t a = atrasado(c), b = adiantado(c);
            const int tipo = caminho == Caminho::ContaNoDialogo ? 1 : c.tipoPadrao;
            if (caminho == Caminho::Detalhe)
                listaChaves({a}, tipo);
            else
                listaChaves({a, b}, tipo);
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
                if (caminho == Caminho::Detalhe) {
                    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
                        f.UserSelect("CBox_Criterio", 0);
                        f.UserType("Edt_Criterio", std::to_string(b));
                        f.UserFocus("DBEdit_Documento");
                        f.UserClick("B_Grava");
                    });
                    d.UserClick("b_adiciona");
                }
                pagaPeloBanco(d, c.conta);
                EXPECT_NEAR(d.Total.Valor(), c.atrasado[2] + c.adiantado[3], 0.0000001);
                d.UserClick("B_OK");
            });
            confere(pago(a), {c.atrasado[0], c.atrasado[1], 0, 0, c.atrasado[2]});
            confere(pago(b), {c.adiantado[0], 0, c.adiantado[1], c.adiantado[2], c.adiantado[3]});
            EXPECT_NEAR(movimento(), c.atrasado[2] + c.adiantado[3], 0.0000001);
            EXPECT_NEAR(valorPago(a), c.pagoAntes + c.atrasado[2], 0.0000001);
            EXPECT_NEAR(valorPago(b), c.adiantado[3], 0.0000001);
            EXPECT_TRUE(liquidado(a));
            EXPECT_TRUE(liquidado(b));
        }
    }
}

// A title settled in parts: each part but the last written off (into
// reais) with the gross the user types in the detail, the last by the
// path of the case. Each row takes the part of every component that its
// gross takes of the face (face less abatement); the rows, each taken back
// into the title's currency by its own factor, add up to what settling the
// title at once costs, within a cent a row. Amounts in cents, by hand.
struct Linha {
    std::int64_t bruto, acrescimo1, desconto1, desconto2, liquido;
};
enum class Resto { Inicio, ContaNoDialogo, AdicionadoNoDetalhe, TaxaDigitada, BaixaSemMovimento };
struct Partes {
    const char* nome;
    int indice;
    double fechamento;
    bool semPrimeiraEstrangeira;        // the configuration has no first foreign currency
    bool tardio;                        // the late title, else the early one
    std::vector<const char*> parciais;  // the grosses typed in the write-offs
    Resto ultimo;                       // how the rest is paid
    const char* conta;                  // its account
    int tipo;                           // its type
    const char* taxa;                   // the rate typed, for a typed rate
    std::int64_t aVista;                // settled at once, in cents of the title's currency
    std::vector<Linha> linhas;          // every row, in order
};

TEST_F(MoedaTest, ATitlePaidInPartsTakesEachComponentOnceWhateverThePathAndTheCurrency) {
    // The early title also has a discount of 6 in its own currency until
    // today, into discount 2 with the daily discount.
    parametros(1, "PAG_DESCONTO2_DESCONTO_ATE", Value(1));
    using R = Resto;
    const std::vector<Partes> partes = {
        // Late 100 + fine 10 + 3 days of 1: 113 at once.
        // clang-format off
        {"real, two parts, rest by the start", 1, 0, false, true, {"40,00"}, R::Inicio, "80100", 7, "", 11300,
         {{4000, 520, 0, 0, 4520}, {6000, 780, 0, 0, 6780}}},
        {"real, three parts, rest by the account change", 1, 0, false, true, {"30,00", "30,00"}, R::ContaNoDialogo,
         "80100", 1, "", 11300, {{3000, 390, 0, 0, 3390}, {3000, 390, 0, 0, 3390}, {4000, 520, 0, 0, 4520}}},
        {"real, rest added in the detail", 1, 0, false, true, {"40,00"}, R::AdicionadoNoDetalhe, "80100", 7, "", 11300,
         {{4000, 520, 0, 0, 4520}, {6000, 780, 0, 0, 6780}}},
        {"real, rest written off", 1, 0, false, true, {"40,00"}, R::BaixaSemMovimento, "", 2, "", 11300,
         {{4000, 520, 0, 0, 4520}, {6000, 780, 0, 0, 6780}}},
        // US$ 113 at 5,00: R$ 565 at once.
        {"dollar from reais, rest by the start", 2, 0, false, true, {"200,00"}, R::Inicio, "80100", 7, "", 11300,
         {{20000, 2600, 0, 0, 22600}, {30000, 3900, 0, 0, 33900}}},
        {"dollar from reais, three parts, rest added in the detail", 2, 0, false, true, {"100,00", "150,00"},
         R::AdicionadoNoDetalhe, "80100", 7, "", 11300,
         {{10000, 1300, 0, 0, 11300}, {15000, 1950, 0, 0, 16950}, {25000, 3250, 0, 0, 28250}}},
        {"dollar, rest from dollars", 2, 0, false, true, {"200,00"}, R::Inicio, "80200", 6, "", 11300,
         {{20000, 2600, 0, 0, 22600}, {6000, 780, 0, 0, 6780}}},
        {"dollar, rest from dollars by the account change", 2, 0, false, true, {"200,00"}, R::ContaNoDialogo, "80200",
         1, "", 11300, {{20000, 2600, 0, 0, 22600}, {6000, 780, 0, 0, 6780}}},
        // Without a first foreign currency the open value comes in reais.
        {"dollar, no first foreign currency", 2, 0, true, true, {"200,00"}, R::Inicio, "80100", 7, "", 11300,
         {{20000, 2600, 0, 0, 22600}, {30000, 3900, 0, 0, 33900}}},
        // EUR 113 at 6,00: R$ 678 at once; EUR 1 is US$ 1,20.
        {"euro from reais", 3, 0, false, true, {"240,00"}, R::Inicio, "80100", 7, "", 11300,
         {{24000, 3120, 0, 0, 27120}, {36000, 4680, 0, 0, 40680}}},
        {"euro, rest from dollars", 3, 0, false, true, {"240,00"}, R::Inicio, "80200", 6, "", 11300,
         {{24000, 3120, 0, 0, 27120}, {7200, 936, 0, 0, 8136}}},
        // A rate of 1,10 typed for euros into dollars converts the rest.
        {"euro, rest from dollars at a typed rate", 3, 0, false, true, {"240,00"}, R::TaxaDigitada, "80200", 1, "1,1",
         11300, {{24000, 3120, 0, 0, 27120}, {6600, 858, 0, 0, 7458}}},
        // Closed at 5,20: R$ 587,60 at once.
        {"closing rate, from reais", 2, 5.2, false, true, {"208,00"}, R::ContaNoDialogo, "80100", 1, "", 11300,
         {{20800, 2704, 0, 0, 23504}, {31200, 4056, 0, 0, 35256}}},
        // clang-format on
        // Early US$ 200, abatement 10 (open 190), discount 6 and 4 days of
        // 0,50: US$ 182, R$ 910 at once; 76 is 40 % of 190.
        // clang-format off
        {"early dollar from reais", 2, 0, false, false, {"380,00"}, R::Inicio, "80100", 7, "", 18200,
         {{38000, 0, 0, 1600, 36400}, {57000, 0, 0, 2400, 54600}}},
        {"early dollar, the rest written off", 2, 0, false, false, {"380,00"}, R::BaixaSemMovimento, "", 2, "", 18200,
         {{38000, 0, 0, 1600, 36400}, {57000, 0, 0, 2400, 54600}}},
        {"early dollar, rest from dollars", 2, 0, false, false, {"380,00"}, R::ContaNoDialogo, "80200", 1, "", 18200,
         {{38000, 0, 0, 1600, 36400}, {11400, 0, 0, 480, 10920}}},
        {"early real, three parts", 1, 0, false, false, {"38,00", "95,00"}, R::Inicio, "80100", 7, "", 18200,
         {{3800, 0, 0, 160, 3640}, {9500, 0, 0, 400, 9100}, {5700, 0, 0, 240, 5460}}},
        // clang-format on
    };
    for (const Partes& c : partes) {
        SCOPED_TRACE(c.nome);
        novaTela();
        run(std::string("UPDATE TORVO.CONFIG_TORVO SET MOEDA_ESTRANGEIRA1 = ") +
            (c.semPrimeiraEstrangeira ? "NULL" : "2"));
        Caso base = casos()[0];
        base.indice = c.indice;
        base.fechamento = c.fechamento;
        const std::int64_t k = c.tardio ? atrasado(base) : adiantado(base);
        if (!c.tardio)
            run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = 6, TIPO_DESCONTO = 'V', DATA_DESCONTO = :D "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))}, {"K", {}, Value(k)}});
        for (const char* bruto : c.parciais) {
            novaTela();
            listaChaves({k}, 2);
            digitaBrutoNoDetalhe(bruto);
            tela->SpeedButton3Click(nullptr);
        }
        novaTela();
        if (c.ultimo == R::BaixaSemMovimento) {
            listaChaves({k}, 2);
            script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [](ui::TForm& f) { f.UserClick("B_Grava"); });
            tela->SpeedButton3Click(nullptr);
        } else {
            // Added in the detail: the dialog opens on a plain title of
            // 10,00 and the rest of this one is added to it.
            std::int64_t outro = 0;
            if (c.ultimo == R::AdicionadoNoDetalhe) {
                outro = aberto(de(10, "NF-Z"));
                listaChaves({outro}, c.tipo);
            } else {
                listaChaves({k}, c.tipo);
            }
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            std::int64_t total = outro ? 1000 : 0;
            total += c.linhas.back().liquido;
            baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
                if (c.ultimo == R::AdicionadoNoDetalhe) {
                    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
                        f.UserSelect("CBox_Criterio", 0);
                        f.UserType("Edt_Criterio", std::to_string(k));
                        f.UserFocus("DBEdit_Documento");
                        f.UserClick("B_Grava");
                    });
                    d.UserClick("b_adiciona");
                }
                pagaPeloBanco(d, c.conta);
                if (c.ultimo == R::TaxaDigitada) {
                    d.UserType("dbTcValor", c.taxa);
                    d.UserFocus("dbDocumento");
                }
                // What the dialog shows is what is booked.
                EXPECT_EQ(platform::toCents(d.Total.Valor(), platform::Rounding::HalfAway), total);
                d.UserClick("B_OK");
            });
            EXPECT_EQ(platform::toCents(movimento(), platform::Rounding::HalfAway), total);
        }
        auto rs =
            run("SELECT VALOR_BRUTO, NVL(ACRESCIMO1, 0), NVL(DESCONTO1, 0), NVL(DESCONTO2, 0), VALOR_LIQUIDO, "
                "VALOR_COTACAO FROM "
                "(SELECT ID_PAGAMENTO_TITULO ID, VALOR_BRUTO, ACRESCIMO1, DESCONTO1, DESCONTO2, VALOR_LIQUIDO, "
                "VALOR_COTACAO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K UNION ALL "
                "SELECT ID_PAGAMENTO_FATURA, VALOR_BRUTO, ACRESCIMO1, DESCONTO1, DESCONTO2, VALOR_LIQUIDO, "
                "VALOR_COTACAO FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K) ORDER BY ID",
                {{"K", {}, Value(k)}});
        ASSERT_EQ(rs.rows.size(), c.linhas.size());
        double naMoedaDoTitulo = 0;
        for (std::size_t i = 0; i < rs.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const Linha& e = c.linhas[i];
            const std::int64_t esperado[] = {e.bruto, e.acrescimo1, e.desconto1, e.desconto2, e.liquido};
            for (std::size_t col = 0; col < 5; ++col)
                EXPECT_EQ(platform::toCents(rs.rows[i][col].asDouble(), platform::Rounding::HalfAway), esperado[col])
                    << "column " << col;
            naMoedaDoTitulo += rs.rows[i][4].asDouble() / rs.rows[i][5].asDouble();
        }
        // Paying in parts costs what paying at once costs.
        EXPECT_LE(std::abs(platform::toCents(naMoedaDoTitulo, platform::Rounding::HalfAway) - c.aVista),
                  static_cast<std::int64_t>(c.linhas.size()));
        EXPECT_TRUE(liquidado(k));
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Without a first foreign currency configured the server gives the open
// value of a dollar title in reais already: it is not converted again.
TEST_F(MoedaTest, WithoutAFirstForeignCurrencyTheOpenValueInReaisIsConvertedOnce) {
    run("UPDATE TORVO.CONFIG_TORVO SET MOEDA_ESTRANGEIRA1 = NULL");
    Caso dolar = casos()[1];
    const std::int64_t a = atrasado(dolar);
    listaChaves({a}, 7);
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "80100");
        EXPECT_NEAR(d.Total.Valor(), 565, 0.0000001);
        d.UserClick("B_OK");
    });
    confere(pago(a), {500, 65, 0, 0, 565});
    EXPECT_TRUE(liquidado(a));
}

// US$ 306,84 with a fine of US$ 30,68, closed at 4,80, left in dollars by
// the start and paid from reais by the account typed in the dialog: the
// rows go to the cent there (gross R$ 1472,832 is 1472,83, the fine
// 147,264 is 147,26), so the total shown, the split cheques, the movements
// and the rows are all R$ 1.620,09.
TEST_F(MoedaTest, AfterTheAccountChangeTheSplitChequesTheMovementAndTheRowsAgreeToTheCent) {
    // The library's own split panel, with the doubles of the rest.
    DefinePaineisBaixa({});
    InstalaTelasDaLiquidacao();
    PaineisBaixa p = PaineisDefinidos();
    PaineisBaixa d = dobles();
    d.Detalhe = p.Detalhe;
    d.ChequesRateio = p.ChequesRateio;
    DefinePaineisBaixa(d);
    parametros(1, "LIQUIDA_VARIOS_CHEQUES", Value(1));
    Titulo t = de(306.84, "NF-A");
    t.indice = 2;
    t.vencimento = Dia(-3);
    t.multa = 30.68;
    const std::int64_t k = aberto(t);
    fecha(k, 4.8);
    listaChaves({k}, 1);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& dlg) {
        pagaPeloBanco(dlg, "80100");
        db::TQuery& w = tela->Q_Pagamento_Titulo;
        w.First();
        EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_BRUTO")->AsFloat(), 1472.83);
        EXPECT_DOUBLE_EQ(w.FieldByName("ACRESCIMO1")->AsFloat(), 147.26);
        EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 1620.09);
        EXPECT_NEAR(dlg.Total.Valor(), 1620.09, 0.0000001);
        EXPECT_EQ(dynamic_cast<ui::TEdit&>(*dlg.FindComponent("EdtValor")).Text(), "1.620,09");
        dlg.UserType("dbDocumento", "500");
        dlg.UserType("EdtValor", "1000");
        dlg.UserFocus("dbNominal");
        ASSERT_TRUE(dlg.ListaChequesVisivel());
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        dlg.UserClick("B_OK");
    });
    auto m = run(
        "SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'LTP' ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO");
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(m.rows[0][0].asDouble(), 620.09);
    EXPECT_DOUBLE_EQ(m.rows[1][0].asDouble(), 1000);
    EXPECT_NEAR(scalar("SELECT SUM(VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                       {{"K", {}, Value(k)}})
                    .asDouble(),
                1620.09, 0.0000001);
    EXPECT_NEAR(scalar("SELECT SUM(VALOR_BRUTO) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                       {{"K", {}, Value(k)}})
                    .asDouble(),
                1472.83, 0.0000001);
    EXPECT_TRUE(liquidado(k));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A euro title (EUR 100 at 6,00, EUR 5 of interest charged) paid from
// reais is prepared again by the dialog when its account is typed, by the
// dialog's variant, which puts the interest with the other charges. The
// work rows keep a bucket's account only with an amount: a bucket the start
// or the dialog left at 0 comes back without one. The amount a later
// preparation puts there is booked to the parameters' account, instead of
// the confirmation or the detail refusing the row for the want of one:
// - the other charges in the second addition: the start puts the interest
//   in the first and leaves the second at 0; the dialog moves it (EUR 5 x
//   6,00) into the second;
// - the other charges in no bucket: the dialog leaves the first at 0; a
//   gross of R$ 300 typed in the per-title detail proposes there the share
//   of the interest the first variant gives it (EUR 5 x 300 / 600 x 6,00).
TEST_F(MoedaTest, ABucketAPreparationFillsAgainTakesTheParametersAccount) {
    struct Caso {
        const char* nome;
        bool outrosNaSegunda;
        const char* brutoNoDetalhe;  // empty: the row as the dialog leaves it
        double bruto, acrescimo1, acrescimo2, liquido;
        int conta1, conta2;  // the accounts written, 0 for none
    };
    // clang-format off
    const Caso casos[] = {
        {"the account change fills the second addition", true, "", 600, 0, 30, 630, 0, 2},
        {"the detail fills the first addition again", false, "300,00", 300, 15, 0, 315, 1, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaTela();
        parametros(1, "PAG_ACRESCIMO2_OUTROS", Value(c.outrosNaSegunda ? 1 : 0));
        Titulo t = de(100, std::string("NF-") + (c.outrosNaSegunda ? "K" : "J"));
        t.indice = 3;
        const std::int64_t k = aberto(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_JUROS = 5 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        listaChaves({k}, 7);
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d);
            if (*c.brutoNoDetalhe) {
                ASSERT_TRUE(tela->Q_Pagamento_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(k)));
                EXPECT_EQ(tela->Q_Pagamento_Titulo.FieldByName("ACRESCIMO1")->AsFloat(), 0);
                digitaBrutoNoDetalhe(c.brutoNoDetalhe);
                d.UserClick("b_modifica");
            }
            d.UserClick("B_OK");
        });
        const db::ResultSet rs =
            run("SELECT VALOR_BRUTO, NVL(ACRESCIMO1, 0), NVL(ACRESCIMO2, 0), VALOR_LIQUIDO, NVL(CONTA_ACRESCIMO1, 0), "
                "NVL(CONTA_ACRESCIMO2, 0) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        ASSERT_EQ(rs.rows.size(), 1u);
        std::vector<double> linha;
        for (const Value& v : rs.rows[0]) linha.push_back(v.asDouble());
        confere(linha, {c.bruto, c.acrescimo1, c.acrescimo2, c.liquido, static_cast<double>(c.conta1),
                        static_cast<double>(c.conta2)});
        EXPECT_EQ(errors, std::vector<std::string>{});
        errors.clear();
    }
}

TEST_F(MoedaTest, EachCurrencyWrittenOffIntoReais) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nome);
        novaTela();
        const std::int64_t a = atrasado(c);
        listaChaves({a}, 2);
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [](ui::TForm& f) { f.UserClick("B_Grava"); });
        tela->SpeedButton3Click(nullptr);
        confere(pago(a, "PAGAMENTO_FATURA"), {c.baixado[0], c.baixado[1], 0, 0, c.baixado[2]});
        EXPECT_NEAR(valorPago(a), c.pagoAntes + c.baixado[2], 0.0000001);
        EXPECT_TRUE(liquidado(a));
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(MoedaTest, AMissingRateStopsTheStartAndTheDialogWithNothingPreparedAtZero) {
    run("DELETE FROM TORVO_FIN.INDICE_VALOR WHERE CODIGO_INDICE = 3");
    Caso euro = casos()[3];
    // The start into reais: no row at all, the transaction given up.
    const std::int64_t a = atrasado(euro);
    listaChaves({a}, 7);
    script.Expect(ui::DialogKind::Error, "Não há cotação da moeda EURO para REAL em 15/03/2024.");
    tela->UserClick("SpeedButton3");
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    // The dialog's account in reais for titles left in euros: the rows keep
    // their amounts.
    novaTela();
    listaChaves({a}, 1);
    script.Expect(ui::DialogKind::Error, "Não há cotação da moeda EURO para REAL em 15/03/2024.");
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        d.UserType("dbNumeroConta", "80100");
        d.UserFocus("dbDocumento");
        db::TQuery& w = tela->Q_Pagamento_Titulo;
        w.First();
        EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_BRUTO")->AsFloat(), 100);
        EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 110);
        d.UserClick("B_Cancela");
    });
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 0);
}

}  // namespace
}  // namespace settlement::testing
