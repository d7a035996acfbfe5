// The list as the payables settlement uses it: created, never shown, its
// query opened on one key within the user's restrictions.
#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

// Opens the list's query on a single title key without showing the form, and checks which titles
// come back and with which approval data. Titles are stored first, then the list is created, then
// the query is opened by key, as often as a test needs. An empty result is how a restriction shows
// itself, whether by species, creating user or company.
class SettlementContractTest : public ListFixture {};

TEST_F(SettlementContractTest, OneKeyIsListedWithItsApprovalCountsWithinTheUsersRestrictions) {
    Titulo t;
    t.numero = "NF-10";
    const auto k = titulo(t);
    // A second title that must stay out of the result when k is asked for.
    const auto outro = titulo(Titulo{});
    aprovacao(k, "A", "CHEFE", Dia(-2));
    aprovacao(k, "V", "GERENTE", Dia(-3));
    aprovacao(k, "V", "DIRETOR", Dia(-1));
    cria();
    EXPECT_EQ(lista->v_origem, "O");
    EXPECT_EQ(F_Titulo_Pagar_Detalhe->MainTable, &lista->Q_TituloPagar);
    abreComoABaixa(1, k);
    EXPECT_EQ(chaves(), std::vector<std::int64_t>{k});
    auto& q = lista->Q_TituloPagar;
    EXPECT_EQ(q.FieldByName("EXISTE_APROVACAO")->AsInteger(), 1);
    // Both V entries count, while the user and date shown are those of the later one, DIRETOR on
    // 14/03 rather than GERENTE on 12/03.
    EXPECT_EQ(q.FieldByName("EXISTE_VISTO")->AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("USUARIO_VISTO")->AsString(), "DIRETOR");
    EXPECT_EQ(q.FieldByName("DATA_VISTO")->AsString(), "14/03/2024 00:00:00");
    EXPECT_EQ(q.FieldByName("USUARIO_APROVACAO")->AsString(), "CHEFE");
    EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "ACME LTDA");
    EXPECT_EQ(q.FieldByName("P_CHAVE")->AsInteger(), k);
    // Whatever the status parameters: the key alone.
    EXPECT_EQ(blocosLigados(), (std::vector<std::string>{"U2", "E", "01"}));
    abreComoABaixa(0, outro);
    EXPECT_EQ(chaves(), std::vector<std::int64_t>{outro});
}

TEST_F(SettlementContractTest, ASpeciesTheUserMayNotUseGivesAnEmptyList) {
    Titulo t;
    t.especie = 2;  // TIT, not allowed to ANA
    const auto k = titulo(t);
    cria();
    abreComoABaixa(1, k);
    EXPECT_TRUE(chaves().empty());
}

TEST_F(SettlementContractTest, WithoutTheRightToSeeAllTitlesOnlyTheUsersOwnAreListed) {
    Titulo meu;
    const auto k1 = titulo(meu);
    Titulo alheio;
    alheio.usuarioCriacao = "BRUNO";
    const auto k2 = titulo(alheio);
    cria();
    struct Caso {
        const char* sql;
        std::vector<std::int64_t> meu, alheio;
    };
    // Only the value 1 opens other users' titles; 0, NULL and a missing employee row leave just
    // the user's own. The DELETE goes last because an UPDATE after it would find no row to change.
    const Caso casos[] = {
        {"UPDATE TORVO_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 1", {k1}, {k2}},
        {"UPDATE TORVO_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0", {k1}, {}},
        {"UPDATE TORVO_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = NULL", {k1}, {}},
        {"DELETE FROM TORVO_RH.FUNCIONARIO", {k1}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        run(c.sql);
        abreComoABaixa(1, k1);
        EXPECT_EQ(chaves(), c.meu);
        abreComoABaixa(1, k2);
        EXPECT_EQ(chaves(), c.alheio);
    }
}

TEST_F(SettlementContractTest, OnlyTitlesOfCompaniesTheSessionMayUseAreListed) {
    Titulo t;
    t.empresa = 3;
    const auto deOutra = titulo(t);
    Titulo l;
    // Here only the title's local is 3, and that alone is enough to hide it.
    l.local = 3;
    const auto cobradaEmOutra = titulo(l);
    cria();
    abreComoABaixa(0, deOutra);
    EXPECT_TRUE(chaves().empty());
    abreComoABaixa(0, cobradaEmOutra);
    EXPECT_TRUE(chaves().empty());
}

}  // namespace
}  // namespace payables::testing
