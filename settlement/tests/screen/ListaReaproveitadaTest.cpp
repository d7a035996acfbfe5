// The settlement's searches read their open titles with the list's own
// statement to write the currency rows and then open the list: the list takes
// those rows when its text and values are the ones just read, and sends the
// statement itself when they differ.
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

class ListaReaproveitadaTest : public ScreenFixture {
protected:
    // How many times the list's statement was sent since the log was emptied.
    int listasEnviadas() {
        int n = 0;
        for (const auto& s : connection().statementLog())
            if (s.sql.find("WITH L AS (") != std::string::npos) ++n;
        return n;
    }
    // Currency rows written (an update or an insert each) since the log was emptied.
    int moedasGravadas() {
        int n = 0;
        for (const auto& s : connection().statementLog())
            if (s.sql.find("UPDATE TORVO_FIN.TEMP_MOEDA_LIQUIDACAO SET MOEDA") != std::string::npos) ++n;
        return n;
    }
    void periodo() {
        criterio(crPeriodo);
        tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
        tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
        connection().clearStatementLog();
        tela->b_executaClick(nullptr);
    }
    std::int64_t moeda(std::int64_t chave) {
        return scalar("SELECT MOEDA FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO WHERE CHAVE = :K", {{"K", {}, Value(chave)}})
            .asInt();
    }
};

TEST_F(ListaReaproveitadaTest, APeriodSearchAndTheKeyEntriesAfterItSendTheListOnce) {
    Titulo real, dolar, fora;
    dolar.indice = 2;
    fora.vencimento = Dia(60);
    const std::int64_t a = aberto(real), b = aberto(dolar), c = aberto(fora);
    abre();
    periodo();
    EXPECT_EQ(listasEnviadas(), 1);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{a, b}));
    EXPECT_TRUE(tela->Q_Titulo_Aberto.Reaproveitou());
    EXPECT_EQ(moedas(), 2);
    EXPECT_EQ(moeda(a), 1);
    EXPECT_EQ(moeda(b), 2);
    // The columns the list computes are there as its own reading gives them.
    ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_PAGAR", Value(b)));
    EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_ABERTO")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_TOTAL_ABERTO_EST1")->AsFloat(), 100);
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("SELECIONADO")->AsInteger(), 0);
    EXPECT_EQ(tela->moeda_estrangeira1, 2);

    // Keys entered after it: each reads the list once and writes only the
    // new title's currency row.
    criterio(crChave);
    chave(a);
    connection().clearStatementLog();
    chave(c);
    EXPECT_EQ(listasEnviadas(), 1);
    EXPECT_EQ(moedasGravadas(), 1);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{a, c}));
    EXPECT_EQ(moedas(), 3);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ListaReaproveitadaTest, TheListReadsItselfWhenItsValuesDifferFromTheCurrencyReading) {
    Titulo real, dolar;
    dolar.indice = 2;
    const std::int64_t a = aberto(real), b = aberto(dolar);
    abre();
    periodo();
    ASSERT_EQ(listadas().size(), 2u);
    // The currency field feeds the list on every search, the currency
    // reading only on the period search.
    tela->edtIndice->SetValue(2);
    criterio(crChave);
    chave(a);
    connection().clearStatementLog();
    chave(b);
    EXPECT_EQ(listasEnviadas(), 2);
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Reaproveitou());
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{b}));
    EXPECT_EQ(moeda(a), 1);
    EXPECT_EQ(moeda(b), 2);
    // A search that sets both alike reads once again.
    periodo();
    EXPECT_EQ(listasEnviadas(), 1);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{b}));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A refresh after another session settled a title lists it no more, whether
// the list takes the currency reading's rows or not.
TEST_F(ListaReaproveitadaTest, ARefreshReadsTheTitlesAgain) {
    const std::int64_t a = aberto(), b = aberto();
    abre();
    periodo();
    ASSERT_EQ(listadas(), (std::vector<std::int64_t>{a, b}));
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(a)}});
    connection().clearStatementLog();
    tela->Reativa_Sql();
    EXPECT_EQ(listasEnviadas(), 1);
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{b}));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace settlement::testing
