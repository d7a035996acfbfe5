// "&Detalhes": the title of the current row shown read-only on the title
// detail, the currency rows emptied, the list screen released whatever
// happens while the detail is open.
#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

class DetalhesTest : public ScreenFixture {
protected:
    // A foreign-currency title, whose opening on the detail writes nothing.
    std::int64_t estrangeiro(const std::string& criador = "ANA") {
        Titulo t;
        t.indice = 2;
        t.usuarioCriacao = criador;
        t.numero = "EXT-9";
        return aberto(t);
    }
    std::size_t escritasTitulo() {
        std::size_t n = 0;
        for (const auto& s : connection().statementLog()) {
            std::string up;
            for (char c : s.sql) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (up.find("TITULO_PAGAR") != std::string::npos &&
                (up.rfind("UPDATE", 0) == 0 || up.rfind("INSERT", 0) == 0 || up.rfind("DELETE", 0) == 0))
                ++n;
        }
        return n;
    }
    bool listaViva() {
        for (int i = 0; i < ui::Application().ComponentCount(); ++i)
            if (dynamic_cast<payables::TF_Titulo_Pagar*>(ui::Application().Components(i))) return true;
        return false;
    }
};

TEST_F(DetalhesTest, ShowsTheTitleReadOnlyAndLeavesNothingBehind) {
    struct Caso {
        int aprovacoes, vistos;
        bool ativa;
    } casos[] = {{0, 0, true}, {1, 0, true}, {0, 1, true}, {1, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.aprovacoes) + "/" + std::to_string(c.vistos));
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR_APROVACAO");
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        const std::int64_t k = estrangeiro();
        if (c.aprovacoes) aprovacao(k, "A");
        if (c.vistos) aprovacao(k, "V");
        if (!tela) abre();
        criterio(crChave);
        chave(k);
        ASSERT_EQ(moedas(), 1);
        bool visto = false;
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
            auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            visto = true;
            EXPECT_EQ(moedas(), 0);
            EXPECT_EQ(d.AtivaOuDesativa, c.ativa);
            EXPECT_EQ(payables::F_Titulo_Pagar->Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), k);
            EXPECT_FALSE(d.Novo1->Visible());
            EXPECT_FALSE(d.Grava1->Visible());
            EXPECT_FALSE(d.Grava1->Enabled());
            EXPECT_TRUE(d.AdrockDBCalcEdit4->ReadOnly());
            EXPECT_TRUE(d.B_Sair->Enabled());
            // Where the detail may be changed its own rules open the memos again.
            if (!c.ativa) {
                EXPECT_TRUE(d.edmObservacao->Enabled());
                EXPECT_TRUE(d.edmObservacao->ReadOnly());
                EXPECT_EQ(d.edmObservacaoPagEletronico->Color(), ui::clBtnFace);
            }
            connection().clearStatementLog();
            d.UserClick("B_Sair");
        });
        tela->UserClick("b_detalhes");
        EXPECT_TRUE(visto);
        EXPECT_EQ(errors, std::vector<std::string>{});
        errors.clear();
        EXPECT_EQ(escritasTitulo(), 0u);
        EXPECT_FALSE(listaViva());
        EXPECT_EQ(payables::F_Titulo_Pagar, nullptr);
    }
}

// A title in the national currency, open, whose portfolio value the
// detail's own opening would bring up to date and save: the settlement's
// look at it leaves every column of the title and of its modality rows as
// stored, nulls included, whether it has no modality rows or rows that
// cover part of it.
TEST_F(DetalhesTest, LookingAtATitleLeavesItAndItsModalitiesAsStored) {
    auto linhas = [this](const std::string& tabela, std::int64_t k) {
        std::vector<std::string> out;
        db::ResultSet rs =
            run("SELECT * FROM " + tabela + " WHERE SEQUENCIAL_TITULO_PAGAR = :K ORDER BY 1", {{"K", {}, Value(k)}});
        for (const auto& r : rs.rows)
            for (std::size_t i = 0; i < r.size(); ++i)
                out.push_back(rs.columns[i].name + "=" + (r[i].isNull() ? std::string("<nulo>") : r[i].toString()));
        return out;
    };
    struct Caso {
        const char* nome;
        std::vector<double> modalidades;  // amounts of the title's modality rows
    } casos[] = {{"sem modalidade", {}}, {"modalidade de parte", {40}}, {"duas modalidades", {30, 25}}};
    int id = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Titulo t;
        t.numero = std::string("NAC-") + c.nome;
        const std::int64_t k = aberto(t);
        // Amounts never typed stay empty; the save rules would write 0.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = NULL, MORA_DIARIA = NULL, ABATIMENTO = NULL, "
            "VALOR_CARTEIRA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        for (double v : c.modalidades)
            run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                "VALOR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO) VALUES (:I, :K, :V, 237, '01')",
                {{"I", {}, Value(++id)}, {"K", {}, Value(k)}, {"V", {}, Value(v)}});
        const auto titulo = linhas("TORVO_FIN.TITULO_PAGAR", k);
        const auto modalidades = linhas("TORVO_FIN.TITULO_PAGAR_MODALIDADE", k);
        ASSERT_EQ(modalidades.empty(), c.modalidades.empty());
        if (!tela) abre();
        criterio(crChave);
        chave(k);
        bool visto = false;
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
            visto = true;
            auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            EXPECT_TRUE(payables::F_Titulo_Pagar->Q_TituloPagar.FieldByName("VALOR_CARTEIRA")->IsNull());
            EXPECT_EQ(payables::F_Titulo_Pagar->Q_TituloPagar.State(), db::dsBrowse);
            d.UserClick("B_Sair");
        });
        tela->UserClick("b_detalhes");
        EXPECT_TRUE(visto);
        EXPECT_EQ(errors, std::vector<std::string>{});
        errors.clear();
        EXPECT_EQ(linhas("TORVO_FIN.TITULO_PAGAR", k), titulo);
        EXPECT_EQ(linhas("TORVO_FIN.TITULO_PAGAR_MODALIDADE", k), modalidades);
    }
}

// The detail's own list would not return another user's title to a user
// who sees only their own: the settlement's showing reads it all the same,
// and closing asks nothing.
TEST_F(DetalhesTest, AnotherUsersTitleIsShownNotABlankNewOne) {
    run("UPDATE TORVO_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0");
    const std::int64_t k = estrangeiro("OUTRO");
    abre();
    chave(k);
    script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
        db::TQuery& q = payables::F_Titulo_Pagar->Q_TituloPagar;
        EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "EXT-9");
        connection().clearStatementLog();
        d.UserClick("B_Sair");
    });
    tela->UserClick("b_detalhes");
    EXPECT_EQ(escritasTitulo(), 0u);
    EXPECT_FALSE(listaViva());
}

TEST_F(DetalhesTest, TheListScreenIsReleasedAlsoAfterAnError) {
    const std::int64_t k = estrangeiro();
    abre();
    chave(k);
    // The title query fails as it opens.
    run("DROP TABLE TORVO_FIN.TITULO_PAGAR_APROVACAO");
    EXPECT_THROW(tela->b_detalhesClick(nullptr), db::DatabaseError);
    EXPECT_FALSE(listaViva());
    EXPECT_EQ(payables::F_Titulo_Pagar, nullptr);
}

// A title list the host has open is the one its own detail and modality
// screens reach again after the settlement showed a title, whether the
// showing ended normally or by an error.
TEST_F(DetalhesTest, TheHostsOpenTitleListIsTheGlobalOneAgain) {
    const std::int64_t k = estrangeiro();
    auto* daHost = ui::Create<payables::TF_Titulo_Pagar>(&ui::Application(), "F_Titulo_Pagar");
    payables::F_Titulo_Pagar = daHost;
    // The screens the host's list reaches through their globals.
    auto globais = [] {
        return std::vector<const void*>{payables::F_Titulo_Pagar, payables::F_Titulo_Pagar_Detalhe,
                                        payables::F_Titulo_Pagar_Detalhe_Custo};
    };
    const auto daHostAntes = globais();
    ASSERT_NE(payables::F_Titulo_Pagar_Detalhe_Custo, nullptr);
    abre();
    chave(k);
    script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
        EXPECT_NE(payables::F_Titulo_Pagar, daHost);
        EXPECT_NE(payables::F_Titulo_Pagar_Detalhe, daHostAntes[1]);
        f.UserClick("B_Sair");
    });
    tela->UserClick("b_detalhes");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(globais(), daHostAntes);
    run("DROP TABLE TORVO_FIN.TITULO_PAGAR_APROVACAO");
    EXPECT_THROW(tela->b_detalhesClick(nullptr), db::DatabaseError);
    EXPECT_EQ(globais(), daHostAntes);
    payables::F_Titulo_Pagar = nullptr;
    daHost->Free();
    EXPECT_EQ(payables::F_Titulo_Pagar_Detalhe, nullptr);
    EXPECT_EQ(payables::F_Titulo_Pagar_Detalhe_Custo, nullptr);
}

}  // namespace
}  // namespace settlement::testing
