/*
 * Runs the rules on bar code types and their layout rows against the fixture's database. Before
 * each test SetUp inserts two banks, three types and four layout rows, and the tests call the
 * banks functions and read the tables back with run, scalar and count. The expected counts and
 * keys depend on those rows. The delete, the copy and the failed copy also check that no
 * transaction stays open.
 */
#include <gtest/gtest.h>

#include "banks/TiposCodBarBanco.h"
#include "core/tests/routines/RoutinesFixture.h"

namespace {

class TiposCodBar : public core::testing::RoutinesFixture {
protected:
    void SetUp() override {
        RoutinesFixture::SetUp();
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO) VALUES (341, 'ITAU')");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO) VALUES (237, 'BRADESCO')");
        tipo(1, 341, "Itaú padrão", 1);
        tipo(2, 341, "Itaú outro", 0);
        tipo(3, 237, "Bradesco", 0);
        // Rows 11 and 12 are inserted against their ORDEM, so reading by key would give the wrong
        // order; row 13 belongs to the typed line and carries the highest ORDEM of all, 7.
        campo(10, 1, 1, "Valor", "VALOR_DOCUMENTO", 10, 10, 0);
        campo(11, 1, 3, "Nosso número", "NOSSO_NUMERO", 20, 5, 0);
        campo(12, 1, 2, "Carteira", "CARTEIRA", 30, 3, 0);
        campo(13, 1, 7, "Nosso número", "NOSSO_NUMERO", 22, 5, 1);
        // Sequences past the keys above.
        for (const char* s : {"SQ_TIPO_CODBAR", "SQ_CONFIG_BOLETO"}) {
            // The sequence is dropped and created anew to begin at 20, above types 1 to 3 and rows
            // 10 to 13, so a copy cannot meet an existing key.
            run(std::string("DROP SEQUENCE TORVO_FIN.") + s);
            run(std::string("CREATE SEQUENCE TORVO_FIN.") + s + " START WITH 20");
        }
    }
    void tipo(int id, int banco, const std::string& descricao, int padrao) {
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(banco) + ", '" + descricao + "', " + std::to_string(padrao) +
            ")");
    }
    // tipoLayout is 0 for a bar code row and 1 for a typed-line row. CODIGO_BANCO is left unset
    // here, while the copy test expects it filled in the new rows.
    void campo(int seq, int tipoId, int ordem, const std::string& descricao, const std::string& nome, int posicao,
               int tamanho, int tipoLayout) {
        run("INSERT INTO TORVO_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, "
            "NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (" +
            std::to_string(seq) + ", " + std::to_string(tipoId) + ", " + std::to_string(ordem) + ", '" + descricao +
            "', '" + nome + "', " + std::to_string(posicao) + ", " + std::to_string(tamanho) + ", " +
            std::to_string(tipoLayout) + ")");
    }
};

TEST_F(TiposCodBar, DefaultTypeOfABank) {
    EXPECT_EQ(banks::BuscaTipoCodBarPadrao(341), 1);
    // Bank 237 has a type, but none marked as default; that reads as 0, as an unknown bank does.
    EXPECT_EQ(banks::BuscaTipoCodBarPadrao(237), 0);
    EXPECT_EQ(banks::BuscaTipoCodBarPadrao(0), 0);
}

TEST_F(TiposCodBar, ASecondDefaultIsRefusedWhileTheDefaultsOwnSavePasses) {
    const std::string recusa = "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.";
    EXPECT_EQ(banks::RecusaTipoCodBarPadrao(341, 2, true), recusa);
    // Type 1 is itself the default, so it must not count as its own rival.
    EXPECT_EQ(banks::RecusaTipoCodBarPadrao(341, 1, true), "");
    EXPECT_EQ(banks::RecusaTipoCodBarPadrao(341, 2, false), "");
    EXPECT_EQ(banks::RecusaTipoCodBarPadrao(237, 3, true), "");
}

TEST_F(TiposCodBar, OrdemFollowsTheHighestBarcodeRow) {
    EXPECT_EQ(banks::ProximaOrdemConfigBoleto(1), 4);  // the typed-line row of order 7 does not count
    EXPECT_EQ(banks::ProximaOrdemConfigBoleto(2), 1);
}

TEST_F(TiposCodBar, LayoutIsReadInOrdemOrderForOneTipo) {
    const auto barra = banks::LeLayoutBoleto(1, 0);
    ASSERT_EQ(barra.size(), 3u);
    EXPECT_EQ(barra[0].NomeCampo, "VALOR_DOCUMENTO");
    EXPECT_EQ(barra[1].NomeCampo, "CARTEIRA");
    EXPECT_EQ(barra[2].NomeCampo, "NOSSO_NUMERO");
    EXPECT_EQ(barra[2].Posicao, 20);
    EXPECT_EQ(barra[2].Tamanho, 5);
    EXPECT_EQ(banks::LeLayoutBoleto(1, 1).size(), 1u);
    EXPECT_TRUE(banks::LeLayoutBoleto(0, 0).empty());
    EXPECT_EQ(scalar("SELECT DESCRICAO_TIPO FROM TORVO_FIN.V_CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = 13").text(),
              "Linha Digitável");
}

TEST_F(TiposCodBar, ColumnNamesAreCheckedAgainstTheModalityRow) {
    EXPECT_TRUE(banks::NomeCampoValido("VALOR_DOCUMENTO"));
    EXPECT_TRUE(banks::NomeCampoValido("NOSSO_NUMERO"));
    EXPECT_FALSE(banks::NomeCampoValido("nosso_numero"));
    EXPECT_FALSE(banks::NomeCampoValido("CAMPO_QUE_NAO_EXISTE"));
    EXPECT_FALSE(banks::NomeCampoValido("X' OR '1'='1"));
    // The row's keys are refused so that no layout can name them.
    EXPECT_FALSE(banks::NomeCampoValido("ID_TITULO_PAGAR_MODALIDADE"));
    EXPECT_FALSE(banks::NomeCampoValido("SEQUENCIAL_TITULO_PAGAR"));
}

TEST_F(TiposCodBar, DeletingATypeTakesItsRowsInOneTransaction) {
    // Three bar code rows plus one typed-line row: both layouts count.
    EXPECT_EQ(banks::QuantidadeCamposTipoCodBar(1), 4);
    EXPECT_EQ(banks::QuantidadeCamposTipoCodBar(2), 0);
    banks::ExcluiTipoCodBar(1);
    EXPECT_EQ(count("TORVO_FIN.CONFIG_BOLETO"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1").asInt(), 0);
    EXPECT_EQ(count("TORVO_FIN.TIPO_CODBAR"), 2);
    EXPECT_FALSE(database_.InTransaction());
}

TEST_F(TiposCodBar, AnUnknownDestinationIsRefused) {
    EXPECT_EQ(banks::RecusaBancoDestino("341"), "");
    EXPECT_EQ(banks::RecusaBancoDestino("999"),
              "Banco Destino informado (999) não encontrado !\rInforme um Banco válido!");
    // The typed text is echoed as it came, even when empty.
    EXPECT_EQ(banks::RecusaBancoDestino(""), "Banco Destino informado () não encontrado !\rInforme um Banco válido!");
}

TEST_F(TiposCodBar, CopiesATypeWithBothLayoutsUnderNewKeys) {
    // The second pass copies the type inside its own bank, which must not produce a second default
    // there.
    for (double destino : {237.0, 341.0}) {
        const auto antes = count("TORVO_FIN.TIPO_CODBAR");
        EXPECT_EQ(banks::CopiaTipoCodBar(1, destino), "") << destino;
        EXPECT_EQ(count("TORVO_FIN.TIPO_CODBAR"), antes + 1);
        // The sequence begins above the inserted keys, so the highest key is the copy just made.
        const auto novo = scalar("SELECT MAX(ID_TIPO_CODBAR) FROM TORVO_FIN.TIPO_CODBAR").asInt();
        EXPECT_GT(novo, 3);
        auto tipo =
            run("SELECT CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM TORVO_FIN.TIPO_CODBAR WHERE "
                "ID_TIPO_CODBAR = " +
                std::to_string(novo));
        ASSERT_EQ(tipo.rows.size(), 1u);
        EXPECT_EQ(tipo.rows[0][0].asDouble(), destino);
        EXPECT_EQ(tipo.rows[0][1].text(), "Itaú padrão");
        // The origin is the default, but its copy is not.
        EXPECT_EQ(tipo.rows[0][2].asInt(), 0);
        auto campos =
            run("SELECT ORDEM, NOME_CAMPO, POSICAO, TAMANHO, TIPO, CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO "
                "FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = " +
                std::to_string(novo) + " ORDER BY TIPO, ORDEM");
        ASSERT_EQ(campos.rows.size(), 4u);
        EXPECT_EQ(campos.rows[0][1].text(), "VALOR_DOCUMENTO");
        // Sorted by TIPO first, the typed-line row comes last and keeps its ORDEM of 7.
        EXPECT_EQ(campos.rows[3][0].asInt(), 7);
        EXPECT_EQ(campos.rows[3][4].asInt(), 1);
        for (const auto& r : campos.rows) {
            EXPECT_EQ(r[5].asDouble(), destino);
            EXPECT_GT(r[6].asInt(), 13);
        }
    }
    EXPECT_EQ(banks::BuscaTipoCodBarPadrao(341), 1);
    EXPECT_FALSE(database_.InTransaction());
}

TEST_F(TiposCodBar, AMissingOriginCopiesNothing) {
    // An origin that does not exist is no error: the result is empty, as after a copy.
    EXPECT_EQ(banks::CopiaTipoCodBar(99, 237), "");
    EXPECT_EQ(count("TORVO_FIN.TIPO_CODBAR"), 3);
    EXPECT_EQ(count("TORVO_FIN.CONFIG_BOLETO"), 4);
}

TEST_F(TiposCodBar, AFailingCopyIsRolledBackWithItsError) {
    // The type's own sequence stays in place, so the failure lies in the layout rows; a count of
    // three types shows that no half-made copy is kept.
    run("DROP SEQUENCE TORVO_FIN.SQ_CONFIG_BOLETO");
    const std::string recusa = banks::CopiaTipoCodBar(1, 237);
    EXPECT_EQ(recusa.rfind("Problemas ao Copiar Tipo. Processo Cancelado!\r\r", 0), 0u) << recusa;
    // Something must follow the fixed heading: the error's own text.
    EXPECT_GT(recusa.size(), std::string("Problemas ao Copiar Tipo. Processo Cancelado!\r\r").size());
    EXPECT_EQ(count("TORVO_FIN.TIPO_CODBAR"), 3);
    EXPECT_EQ(count("TORVO_FIN.CONFIG_BOLETO"), 4);
    EXPECT_FALSE(database_.InTransaction());
}

}  // namespace
