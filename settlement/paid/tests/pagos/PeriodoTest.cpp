// The paid page's period takes whole days: a settlement stored with a time
// of day on the period's first or last day is listed, and one of the day
// before or after is not.
#include <string>

#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

class PeriodoTest : public PagosFixture {};

TEST_F(PeriodoTest, ThePeriodTakesEveryHourOfItsFirstAndLastDay) {
    struct Caso {
        const char* nome;
        double quando;
        bool listado;
    } casos[] = {
        // clang-format off
        {"véspera, 23:59", Dia(-3) + 1439.0 / 1440, false}, {"primeiro dia, 00:00", Dia(-2), true},
        {"primeiro dia, 12:00", Dia(-2) + 0.5, true},       {"primeiro dia, 23:59", Dia(-2) + 1439.0 / 1440, true},
        {"último dia, 00:00", Dia(0), true},                {"último dia, 12:00", Dia(0) + 0.5, true},
        {"último dia, 23:59", Dia(0) + 1439.0 / 1440, true}, {"dia seguinte, 00:00", Dia(1), false},
        // clang-format on
    };
    struct Lancado {
        std::int64_t movimento, fatura;
    };
    std::vector<Lancado> lancados;
    for (const Caso& c : casos) {
        // One settled by a bank movement and one written off, each at the hour.
        const std::int64_t movimento = liquida({{novo(100), 100}}, "CHE", "000123", Dia(-2));
        run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DATA = :D WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
            {{"D", DataType::DateTime, Value(DateTime(c.quando))}, {"M", {}, Value(movimento)}});
        lancados.push_back({movimento, fatura(novo(200), 200, 1, {}, 0, c.quando)});
    }
    pagos();
    periodo(Dia(-2), Dia(0));
    for (std::size_t i = 0; i < lancados.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(lancados[i].movimento)), casos[i].listado)
            << "movimento";
        EXPECT_EQ(linha("ID_PAGAMENTO_FATURA", static_cast<double>(lancados[i].fatura)), casos[i].listado)
            << "baixa sem movimento";
    }
}

}  // namespace
}  // namespace settlement::testing
