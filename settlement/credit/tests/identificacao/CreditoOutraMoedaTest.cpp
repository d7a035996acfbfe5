// A supplier credit in a currency other than the national one, identified
// against a title of that currency: the credit pays the title at face in
// their currency, its settlement row is in that currency, and its balance
// falls by exactly the row's net. The dollar is at 5,00 and the euro at
// 6,00 in reais. Amounts by hand.
#include <gtest/gtest.h>

#include "settlement/credit/tests/identificacao/CreditoFixture.h"

namespace settlement::testing {
namespace {

class CreditoOutraMoedaTest : public CreditoFixture {
protected:
    CreditoOutraMoedaTest() {
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
        taxa(2, Dia(-30), 5);
        taxa(3, Dia(-30), 6);
    }
    // The title's invoice settlement row: gross, addition 1, net.
    std::vector<double> linha(std::int64_t k) {
        auto rs =
            run("SELECT VALOR_BRUTO, NVL(ACRESCIMO1, 0), VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        if (rs.rows.size() != 1) return {};
        return {rs.rows[0][0].asDouble(), rs.rows[0][1].asDouble(), rs.rows[0][2].asDouble()};
    }
};

TEST_F(CreditoOutraMoedaTest, TheCreditPaysATitleOfItsCurrencyAtFaceAndFallsByTheRowsNet) {
    struct Caso {
        const char* nome;
        bool semMoedaEstrangeira;  // no first foreign currency configured
        int indice;
        double credito, valor, multa;
        // By hand: the row in the credit's currency and what is left of it.
        double bruto, acrescimo, liquido, pendente;
        bool identificado;
    } casos[] = {
        // A euro title of 100 paid late with a fine of 5: the fine is 5
        // euros, not 5 times the euro's 6,00 in reais.
        {"euro com multa", false, 3, 105, 100, 5, 100, 5, 105, 0, true},
        // Without a first foreign currency a dollar title of 100 is US$ 100
        // of the dollar credit, not the R$ 500 it is worth.
        {"dolar sem moeda estrangeira", true, 2, 100, 100, 0, 100, 0, 100, 0, true},
        {"dolar sem moeda estrangeira, parte do credito", true, 2, 250, 100, 0, 100, 0, 100, 150, false},
    };
    int documento = 9100;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        configura("MOEDA_ESTRANGEIRA1", k.semMoedaEstrangeira ? Value() : Value(2));
        const std::int64_t c = credito(k.credito, 100, k.indice, ++documento);
        Titulo t;
        t.numero = std::string("NF-") + std::to_string(documento);
        t.indice = k.indice;
        t.valor = k.valor;
        t.multa = k.multa;
        t.vencimento = k.multa > 0 ? Dia(-5) : Dia(5);
        const std::int64_t kt = aberto(t);
        double pendente = -1;
        detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
            baixa(d, 1, t.numero);
            pendente = d.CreditoDaLista->FieldByName("VALOR_PENDENTE")->AsFloat();
            d.UserClick("B_Sair");
        });
        EXPECT_EQ(linha(kt), (std::vector<double>{k.bruto, k.acrescimo, k.liquido}));
        EXPECT_DOUBLE_EQ(pendente, k.pendente);
        EXPECT_EQ(!identificacaoDe(c).isNull(), k.identificado);
        // The title is settled by its face, in its own currency.
        EXPECT_FALSE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                            {{"K", {}, Value(kt)}})
                         .isNull());
        EXPECT_DOUBLE_EQ(
            scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K) FROM DUAL", {{"K", {}, Value(kt)}}).asDouble(),
            0);
    }
}

}  // namespace
}  // namespace settlement::testing
