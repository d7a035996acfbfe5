// The exchange rate of the settlement dialog is the factor of one pair, the
// titles' currency into the paying account's: the field shows that pair's
// factor, passing through it changes nothing, a rate typed over it converts
// the titles of that pair alone, and the confirmation's check of the open
// value takes the typed rate and states the amount in its own currency, as
// the detail's bound states it in the paying one.
// The dollar is at 5,00 and the euro at 6,00: a euro is 1,20 dollars.
#include "settlement/InstalaTelas.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"
#include "settlement/tests/moeda/Moedas.h"

namespace settlement::testing {
namespace {

// Type 6 pays by default from the dollar account 802.
class TaxaDigitadaTest : public ComMoedas<BaixaFixture> {
protected:
    TaxaDigitadaTest() {
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
        taxa(3, Dia(-30), 6.0);
        tipoBaixa(6, "BANCO DOLAR", "B");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE) VALUES (6, 802)");
    }
    std::int64_t titulo(int indice, const std::string& numero) {
        Titulo t = de(100, numero);
        t.indice = indice;
        t.vencimento = Dia(0);
        return aberto(t);
    }
    double taxaMostrada() { return tela->Q_TransacaoPag.FieldByName("TC_VALOR")->AsFloat(); }
    // The dialog's settlement row of the title: gross, net and factor.
    std::vector<double> linha(std::int64_t k) {
        auto rs =
            run("SELECT VALOR_BRUTO, VALOR_LIQUIDO, VALOR_COTACAO FROM TORVO_FIN.PAGAMENTO_TITULO "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        if (rs.rows.size() != 1) return {};
        return {rs.rows[0][0].asDouble(), rs.rows[0][1].asDouble(), rs.rows[0][2].asDouble()};
    }
};

TEST_F(TaxaDigitadaTest, TheRateIsThatOfTheTitlesPairAndConvertsThatPairAlone) {
    struct Caso {
        const char* nome;
        bool comDolar;         // a dollar title of 100 settled with the euro one
        const char* digitada;  // nullptr: the field only passed through
        double total;          // "Total" after the field was left
        double euro[3];        // the euro title's row: gross, net, factor
    };
    const Caso casos[] = {
        {"passed through", false, nullptr, 120, {120, 120, 1.2}},
        {"the rate shown typed again", false, "1,2", 120, {120, 120, 1.2}},
        {"typed above the day's", false, "1,25", 125, {125, 125, 1.25}},
        // The dollar title is paid in its own currency: the rate is none of its.
        {"typed, with a dollar title", true, "1,25", 225, {125, 125, 1.25}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        if (tela) tela->Free();
        tela = nullptr;
        const std::int64_t e = titulo(3, "NF-E" + std::to_string(n));
        std::vector<std::int64_t> chaves{e};
        std::int64_t u = 0;
        if (c.comDolar) chaves.push_back(u = titulo(2, "NF-U" + std::to_string(n)));
        listaChaves(chaves, 6);
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d, "80200");
            EXPECT_TRUE(d.dbTcValor->Visible());
            EXPECT_DOUBLE_EQ(taxaMostrada(), 1.2);
            EXPECT_NEAR(d.Total.Valor(), c.comDolar ? 220 : 120, 0.0000001);
            d.UserFocus("dbTcValor");
            if (c.digitada) d.UserType("dbTcValor", c.digitada);
            d.UserFocus("dbDocumento");
            EXPECT_NEAR(d.Total.Valor(), c.total, 0.0000001);
            d.UserClick("B_OK");
        });
        confere(linha(e), {c.euro[0], c.euro[1], c.euro[2]});
        EXPECT_TRUE(liquidado(e));
        if (c.comDolar) {
            confere(linha(u), {100, 100, 1});
            EXPECT_TRUE(liquidado(u));
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Another session pays EUR 30 of the title while the question is open: the
// check inside the transaction compares the gross with what is left at the
// typed rate, and names the euros it states.
TEST_F(TaxaDigitadaTest, TheOpenValueCheckTakesTheTypedRateAndNamesItsCurrency) {
    const std::int64_t e = titulo(3, "NF-E");
    listaChaves({e}, 6);
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes).Do([&] {
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO, VALOR_COTACAO) "
            "VALUES (9001, :K, :D, 2, 30, 30, 3, 1)",
            {{"K", {}, Value(e)}, {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))}});
    });
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "80200");
        d.UserType("dbTcValor", "1,25");
        d.UserFocus("dbDocumento");
        EXPECT_NEAR(d.Total.Valor(), 125, 0.0000001);
        script
            .ExpectMessageBox(
                "O Valor da Baixa do Título NF-E ultrapassa o Valor Aberto! O Saldo disponível é EUR 70,00")
            .WithCaption(".:: Advertência ::.");
        d.UserClick("B_OK");
        d.UserClick("B_Cancela");
    });
    EXPECT_TRUE(linha(e).empty());
    EXPECT_FALSE(liquidado(e));
}

// The detail's bound on the gross states the open value in the paying
// currency, dollars from the dollar account.
TEST_F(TaxaDigitadaTest, TheDetailsBoundNamesThePayingCurrency) {
    // The real per-title detail behind "Modifica".
    InstalaTelasDaLiquidacao();
    PaineisBaixa p = dobles();
    p.Detalhe = PaineisDefinidos().Detalhe;
    DefinePaineisBaixa(p);
    const std::int64_t u = titulo(2, "NF-U");
    listaChaves({u}, 6);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
            script.Expect(ui::DialogKind::Error,
                          "O Valor da Baixa do Título NF-U ultrapassa o Valor Aberto! O Saldo disponível é US$ 100,00");
            f.UserType("DBEdit_Bruto", "100,01");
            f.UserFocus("DBEdit_Documento");
            f.UserType("DBEdit_Bruto", "100");
            f.UserFocus("DBEdit_Documento");
            f.UserClick("B_Grava");
        });
        d.UserClick("b_modifica");
        d.UserClick("B_Cancela");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A title added through the per-title detail after a rate was typed is
// converted by that rate, as the dialog's rows of its pair were: two euro
// titles of 100 at 1,25 are 125 each, 250 in all.
TEST_F(TaxaDigitadaTest, ATitleAddedAfterARateWasTypedTakesThatRate) {
    InstalaTelasDaLiquidacao();
    PaineisBaixa p = dobles();
    p.Detalhe = PaineisDefinidos().Detalhe;
    DefinePaineisBaixa(p);
    const std::int64_t e = titulo(3, "NF-E1"), f = titulo(3, "NF-E2");
    listaChaves({e}, 6);
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "80200");
        d.UserType("dbTcValor", "1,25");
        d.UserFocus("dbDocumento");
        EXPECT_NEAR(d.Total.Valor(), 125, 0.0000001);
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& t) {
            t.UserSelect("CBox_Criterio", 0);
            t.UserType("Edt_Criterio", std::to_string(f));
            t.UserFocus("DBEdit_Documento");
            t.UserClick("B_Grava");
        });
        d.UserClick("b_adiciona");
        EXPECT_NEAR(d.Total.Valor(), 250, 0.0000001);
        d.UserClick("B_OK");
    });
    confere(linha(e), {125, 125, 1.25});
    confere(linha(f), {125, 125, 1.25});
    EXPECT_TRUE(liquidado(e));
    EXPECT_TRUE(liquidado(f));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace settlement::testing
