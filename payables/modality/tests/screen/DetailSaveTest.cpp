// The modality screen as the title detail opens it from its modality page:
// the row of the detail's own query, saved through the screen's save, the
// record's checks before the post, then applied and committed.
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

class DetailSaveTest : public DetailFixture {
protected:
    // A title with one Itaú row of 100 (key 1); the title's key.
    std::int64_t tituloComLinhaItau() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
            "VALUES (341, 'ITAU', 'CNAB 240', 'PAGFOR')");
        const auto k = estrangeiro();
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "MODALIDADE_PAGAMENTO, VALOR, CODIGO_BANCO_MODALIDADE) VALUES (1, :K, '01', 100, 341)",
            {{"K", {}, Value(k)}});
        return k;
    }
};

TEST_F(DetailSaveTest, TheModalityPageSavesTheRowThroughTheScreenAndTheRecordsChecks) {
    const auto k = tituloComLinhaItau();
    std::vector<std::string> recusada, gravada;
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::TDataSet& q = d.Q_Titulo_Modalidade;
        script.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::TForm& f) {
            auto& m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
            EXPECT_EQ(m.MainTable, &q);
            EXPECT_EQ(q.State(), db::dsEdit);
            EXPECT_TRUE(m.C<ui::TTabSheet>("TabItau").TabVisible());
            // The bank's name and layout come with the detail's query.
            EXPECT_EQ(q.FieldByName("BANCO_MODALIDADE")->AsString(), "ITAU");
            EXPECT_EQ(m.leiaute_pagfor, "CNAB 240");
            m.C<ui::TWinControl>("dbFormaLancamentoItau").UserSelectItem(21);
            q.FieldByName("TIPO_CHAVE")->SetAsString("01");
            q.FieldByName("CHAVE_PIX")->Clear();
            // The record's own check refuses: nothing is written, the row
            // and the screen stay.
            connection().clearStatementLog();
            script.Expect(ui::DialogKind::Warning, "O tipo de chave está marcado, necessário informar a chave pix.");
            f.UserClick("B_Grava");
            recusada = escritas("TITULO_PAGAR_MODALIDADE");
            EXPECT_EQ(q.State(), db::dsEdit);
            EXPECT_EQ(f.ModalResult(), ui::mrNone);
            q.FieldByName("CHAVE_PIX")->SetAsString("51999998888");
            f.UserClick("B_Grava");
            gravada = escritas("TITULO_PAGAR_MODALIDADE");
            // Saved, the screen closes.
            EXPECT_NE(f.ModalResult(), ui::mrNone);
        });
        d.UserSelect(*d.PageControl1, d.TabSheet4->PageIndex());
        d.UserClick("SpeedButton2");
        EXPECT_EQ(q.FieldByName("CHAVE_PIX")->AsString(), "51999998888");
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(recusada, std::vector<std::string>{});
    ASSERT_EQ(gravada.size(), 1u);
    EXPECT_NE(gravada[0].find("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE"), std::string::npos);
    EXPECT_EQ(committed("SELECT MODALIDADE_PAGAMENTO || '|' || DESCRICAO_MODALIDADE || '|' || TIPO_CHAVE || '|' || "
                        "CHAVE_PIX || '|' || FINALIDADE_DOC FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE "
                        "WHERE ID_TITULO_PAGAR_MODALIDADE = 1")
                  .toString(),
              "45|PIX TRANSFERÊNCIA|01|51999998888|20");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(DetailSaveTest, ARowAnotherUserChangedMeanwhileIsNotOverwritten) {
    const auto k = tituloComLinhaItau();
    auto outro = outraSessao();
    bool fechou = true;
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::TDataSet& q = d.Q_Titulo_Modalidade;
        script.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::TForm& f) {
            q.FieldByName("VALOR")->SetAsFloat(90);
            // The other user saves the same row first.
            outro->run("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = 80 WHERE ID_TITULO_PAGAR_MODALIDADE = 1");
            f.UserClick("B_Grava");
            fechou = f.ModalResult() != ui::mrNone;
            // The user gives up this change.
            script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
            if (!fechou) f.Close();
        });
        d.UserSelect(*d.PageControl1, d.TabSheet4->PageIndex());
        d.UserClick("SpeedButton2");
        d.UserClick("B_Sair");
    });
    EXPECT_FALSE(fechou);
    EXPECT_EQ(errors, std::vector<std::string>{"O registro foi alterado por outro usuário. Feche e abra o título "
                                               "novamente."});
    EXPECT_DOUBLE_EQ(committed("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE WHERE "
                               "ID_TITULO_PAGAR_MODALIDADE = 1")
                         .asDouble(),
                     80);
}

}  // namespace
}  // namespace payables::testing
