// A title's money in every currency and through every path that prepares
// its row: the settlement start with the dialog, the dialog's account
// change, a title added in the per-title detail, and the write-off without
// bank movement. Each case settles a late title (fine and daily interest)
// and an early one (abatement and daily discount); the amounts of the
// rows, the bank movement and what each title records as paid are stated
// by hand. Also: a rate the server does not have stops the start and the
// dialog with nothing prepared at 0.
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
        int indice;          // the titles' currency
        double fechamento;   // their closing rate, 0 for none
        const char* conta;   // the paying account typed in the dialog
        int tipoPadrao;      // the type whose default account is that account
        double mora;         // the late title's daily interest
        double pagoAntes;    // paid of the late title before, in reais at 5,00
        // Late title: gross, addition 1, net. Early title: gross, discount 1
        // (abatement), discount 2 (daily discount), net.
        double atrasado[3];
        double adiantado[4];
        // The late title written off, into reais: gross, addition 1, net.
        double baixado[3];
    };
    static const std::vector<Caso>& casos() {
        // Late: 100 with a fine of 10 and 3 days of interest; early: 200
        // with an abatement of 10 (open 190) and 0,50 a day for 4 days.
        static const std::vector<Caso> c = {
            {"real from reais", 1, 0, "80100", 7, 1, 0, {100, 13, 113}, {190, 10, 2, 178}, {100, 13, 113}},
            {"dollar from reais", 2, 0, "80100", 7, 1, 0, {500, 65, 565}, {950, 50, 10, 890}, {500, 65, 565}},
            {"dollar from dollars", 2, 0, "80200", 6, 1, 0, {100, 13, 113}, {190, 10, 2, 178}, {500, 65, 565}},
            // No daily interest: the list gives a third currency's interest
            // in reais already.
            {"euro from reais", 3, 0, "80100", 7, 0, 0, {600, 60, 660}, {1140, 60, 12, 1068}, {600, 60, 660}},
            {"closing rate, from reais", 2, 5.2, "80100", 7, 1, 0, {520, 67.6, 587.6}, {988, 52, 10.4, 925.6},
             {520, 67.6, 587.6}},
            {"closing rate, from dollars", 2, 5.2, "80200", 6, 1, 0, {100, 13, 113}, {190, 10, 2, 178}, {520, 67.6, 587.6}},
            // R$ 300 at 5,00 paid US$ 60 before: US$ 40 left.
            {"dollar partly paid, from reais", 2, 0, "80100", 7, 1, 300, {200, 65, 265}, {950, 50, 10, 890},
             {200, 65, 265}},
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
                {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-2)))},
                 {"V", {}, Value(c.pagoAntes)}});
        return k;
    }
    std::int64_t adiantado(const Caso& c) {
        Titulo t = de(200, "NF-B");
        t.indice = c.indice;
        t.vencimento = Dia(4);
        t.abatimento = 10;
        const std::int64_t k = aberto(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO_DIARIO = 0.5 WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", {}, Value(k)}});
        fecha(k, c.fechamento);
        return k;
    }
    void novaTela() {
        if (tela) tela->Free();
        tela = nullptr;
    }

    double movimento() {
        return scalar("SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'LTP' AND ID_TRANSACAO_PAGAMENTO = :I",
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
