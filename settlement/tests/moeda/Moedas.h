#pragma once
// A title's money in another currency, over any of the settlement's
// fixtures: the buckets given their ledger accounts and the parts of a
// title they take, and what a settlement left on the title read back (its
// settlement row of the day, what it records as paid, whether it is
// settled). The rates and the paying accounts are each fixture's own.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "payables/tests/PayablesFixture.h"

namespace settlement::testing {

template <class Base>
class ComMoedas : public Base {
protected:
    // Ledger accounts 91 to 94 of company 1 as the parameter accounts of the
    // four buckets; the fine and the interest go to addition 1, the
    // abatement to discount 1, the daily discount to discount 2, and the
    // user may type the amount and the account of addition 1 and of both
    // discounts.
    void baldesComContas() {
        using platform::Value;
        for (int f = 1; f <= 4; ++f)
            this->run(
                "INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, "
                "ATIVA) VALUES (:C, :N, 'CONTA', 1, 1)",
                {{"C", {}, Value(f)}, {"N", {}, Value("9" + std::to_string(f))}});
        const char* contas[] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2", "PAG_DESCONTO1", "PAG_DESCONTO2"};
        for (int f = 0; f < 4; ++f) this->parametros(1, contas[f], Value(f + 1));
        for (const char* f :
             {"PAG_ACRESCIMO1_MULTA", "PAG_ACRESCIMO1_MORA", "PAG_DESCONTO1_ABATIMENTO",
              "PAG_DESCONTO2_DESCONTO_DIARIO", "PAG_ACRESCIMO1_PERMITE_CONTA", "PAG_ACRESCIMO1_PERMITE_VALOR",
              "PAG_DESCONTO1_PERMITE_CONTA", "PAG_DESCONTO1_PERMITE_VALOR", "PAG_DESCONTO2_PERMITE_CONTA",
              "PAG_DESCONTO2_PERMITE_VALOR"})
            this->parametros(1, f, Value(1));
    }

    // The title's exchange closed the day before at the rate, none when 0.
    void fecha(std::int64_t k, double fechamento) {
        if (fechamento > 0)
            this->run(
                "UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_FECHAMENTO_CAMBIO = :F, DATA_FECHAMENTO_CAMBIO = :D "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"F", {}, platform::Value(fechamento)},
                 {"D", platform::DataType::DateTime, platform::Value(platform::DateTime(payables::testing::Dia(-1)))},
                 {"K", {}, platform::Value(k)}});
    }

    // The settlement row of the title dated today: gross, addition 1,
    // discounts 1 and 2, net; nothing unless there is exactly one.
    std::vector<double> pago(std::int64_t k, const char* tabela = "PAGAMENTO_TITULO") {
        using platform::Value;
        auto rs =
            this->run(std::string("SELECT VALOR_BRUTO, NVL(ACRESCIMO1, 0), NVL(DESCONTO1, 0), NVL(DESCONTO2, 0), "
                                  "VALOR_LIQUIDO FROM TORVO_FIN.") +
                          tabela + " WHERE SEQUENCIAL_TITULO_PAGAR = :K AND DATA >= :D",
                      {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(payables::testing::Hoje())}});
        if (rs.rows.size() != 1) return {};
        std::vector<double> v;
        for (const Value& x : rs.rows[0]) v.push_back(x.asDouble());
        return v;
    }
    double valorPago(std::int64_t k) {
        return this
            ->scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:K) FROM DUAL", {{"K", {}, platform::Value(k)}})
            .asDouble();
    }
    bool liquidado(std::int64_t k) {
        return !this->scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                             {{"K", {}, platform::Value(k)}})
                    .isNull();
    }
    // Column by column, to a ten-millionth: a fraction of a cent shows.
    static void confere(const std::vector<double>& linha, std::initializer_list<double> esperado) {
        ASSERT_EQ(linha.size(), esperado.size());
        std::size_t i = 0;
        for (double e : esperado) {
            EXPECT_NEAR(linha[i], e, 0.0000001) << "column " << i;
            ++i;
        }
    }
};

}  // namespace settlement::testing
