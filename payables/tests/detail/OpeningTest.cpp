// What the detail's opening leaves editable: by opener, approval settings,
// the title's approval rows, origin, invoice links and the company setting.
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Runs tables of cases against one database: a case stores a title with the wanted state, shows
// it, and compares what the opening left enabled, visible or read-only.
class OpeningTest : public DetailFixture {
protected:
    // Gives a case a database without titles or approval rows. The list goes first, so that no
    // screen still shows the rows being deleted, and the null test covers a call made before any
    // list exists. Settings and other tables are kept, so a case has to set whatever it depends
    // on.
    void recria() {
        if (lista) lista->Free();
        lista = nullptr;
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR_APROVACAO");
    }
};

TEST_F(OpeningTest, TheSettlementsShowingByApprovalSettingAndSituation) {
    // The inputs come first and the expected results last. The results are compared in this order
    // with AtivaOuDesativa and with the buttons for species, supplier, currency, apportionment and
    // billing location.
    struct Caso {
        int aprovacaoPagamento;
        const char* situacao;
        const char* linhas;  // approval rows of the title
        int alterarDistribuicao;
        // expected
        bool ativa, especie, fornecedor, moeda, rateio, local;
    };
    // The last two rows differ only in the user's right to change the distribution, and only the
    // apportionment result changes with it.
    const Caso casos[] = {
        // No approval control: the view re-enables what AtivaDesativaControle allows.
        {0, "N", "", 0, true, false, false, true, true, true},
        {0, "A", "AV", 0, false, false, false, false, false, false},
        // With approval control, a pending title gets its species and supplier back.
        {1, "N", "", 0, true, true, true, true, true, true},
        {1, "V", "V", 0, true, false, false, true, true, true},
        // Approved and seen: a view; the apportionment follows the user's right.
        {1, "A", "AV", 0, false, false, false, false, false, false},
        {1, "A", "AV", 1, false, false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        // Names the failing case by its inputs: the last row gives "1AAV1".
        SCOPED_TRACE(std::to_string(c.aprovacaoPagamento) + c.situacao + c.linhas +
                     std::to_string(c.alterarDistribuicao));
        recria();
        configura("APROVACAO_PAGAMENTO", Value(c.aprovacaoPagamento));
        // Updates every employee, so the right holds whichever of them the session's user is.
        run("UPDATE TORVO_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = :A", {{"A", {}, Value(c.alterarDistribuicao)}});
        Titulo t;
        t.situacao = c.situacao;
        // A title in national currency would have its exchange closing cleared and be put in edit
        // by the opening. Index 2 avoids that, which the check for browse state at the end relies
        // on.
        t.indice = 2;
        const auto k = titulo(t);
        // One approval row is stored for each letter: "AV" gives two rows and the empty string
        // gives none.
        for (const char* l = c.linhas; *l; ++l) aprovacao(k, std::string(1, *l));
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_EQ(d.AtivaOuDesativa, c.ativa);
            EXPECT_EQ(d.B_Especie->Enabled(), c.especie);
            EXPECT_EQ(d.b_Fornecedor->Enabled(), c.fornecedor);
            EXPECT_EQ(d.b_indice->Enabled(), c.moeda);
            EXPECT_EQ(d.b_adiciona->Enabled(), c.rateio);
            EXPECT_EQ(d.B_Local->Enabled(), c.local);
            // The settlement's lock made the edits read-only; enabling gives
            // no writes back to them.
            EXPECT_TRUE(d.DBEdit15->ReadOnly());
            EXPECT_TRUE(d.DBEdit4->ReadOnly());
            EXPECT_EQ(d.DBEdit4->Enabled(), c.moeda);
            EXPECT_EQ(d.DBEdit4->Color(), c.moeda ? ui::clWindow : ui::clBtnFace);
            EXPECT_EQ(d.edmObservacao->ReadOnly(), !c.ativa);
            EXPECT_FALSE(d.Grava1->Visible());
            // Shown read-only, the title is shown as stored: the modality
            // rows' opening neither brings its portfolio value up to date
            // nor puts it in edit.
            EXPECT_EQ(q().State(), db::dsBrowse);
            d.UserClick("B_Sair");
        });
        // Checked inside the loop, so that the trace still names the case that caused an error.
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST_F(OpeningTest, LocksByOrigin) {
    // The origins lock different controls, so a case carries its own checks as a function instead
    // of a row of flags.
    struct Caso {
        const char* origem;
        std::function<void(TF_Titulo_Pagar_Detalhe&)> confere;
    };
    const Caso casos[] = {
        {"L",
         [](TF_Titulo_Pagar_Detalhe& d) {
             // The list type is spelled out because the controls are of different classes, from
             // which a braced list could not deduce a common pointer type. The name is printed to
             // tell which control failed.
             for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBEdit1, d.DBEdit4, d.b_indice, d.DBEdit7,
                                                                         d.edmObservacao, d.RG_Origem, d.B_Local})
                 EXPECT_FALSE(c->Enabled()) << c->Name();
             // The note for electronic payment stays writable although the general note is locked.
             EXPECT_FALSE(d.edmObservacaoPagEletronico->ReadOnly());
         }},
        {"A",
         [](TF_Titulo_Pagar_Detalhe& d) {
             for (ui::TControl* c :
                  std::initializer_list<ui::TControl*>{d.RG_Origem, d.DBEdit2, d.b_Fornecedor, d.b_parcela})
                 EXPECT_FALSE(c->Enabled()) << c->Name();
             // The same page serves several origins under different captions: "Compensação" with
             // the totals panel for A, "Nota Entrada" without it for M.
             EXPECT_EQ(d.TabSheet6->Caption(), "Compensação");
             EXPECT_TRUE(d.p_Total->Visible());
         }},
        {"T",
         [](TF_Titulo_Pagar_Detalhe& d) {
             EXPECT_FALSE(d.B_Novo->Visible());
             EXPECT_FALSE(d.B_Novo->Enabled());
             // With the New button hidden, the others close the gap from the left edge: positions
             // 0, 76, 152 and 160, that is, steps of 76, 76 and 8.
             EXPECT_EQ(d.B_Grava->Left(), 0);
             EXPECT_EQ(d.B_Sair->Left(), 76);
             EXPECT_EQ(d.ToolButton1->Left(), 152);
             EXPECT_EQ(d.b_parcela->Left(), 160);
             EXPECT_FALSE(d.Novo1->Enabled());
             // The menu item loses its shortcut too, so the keyboard offers no way round the
             // hidden button.
             EXPECT_EQ(d.Novo1->ShortCut(), 0);
         }},
        {"M",
         [](TF_Titulo_Pagar_Detalhe& d) {
             for (ui::TControl* c :
                  std::initializer_list<ui::TControl*>{d.DBEdit20, d.b_Empresa, d.DBEdit2, d.b_Fornecedor})
                 EXPECT_FALSE(c->Enabled()) << c->Name();
             EXPECT_EQ(d.DBEdit20->Color(), ui::clBtnFace);
             EXPECT_EQ(d.TabSheet6->Caption(), "Nota Entrada");
             EXPECT_FALSE(d.p_Total->Visible());
         }},
        {"D",
         [](TF_Titulo_Pagar_Detalhe& d) {
             EXPECT_TRUE(d.DBEdit20->Enabled());
             EXPECT_TRUE(d.B_Novo->Visible());
             // Item 5 is the conversion only while the academic setting is off. With it on,
             // another option takes that place and the conversion moves to 6.
             EXPECT_FALSE(d.RG_Origem->ItemEnabled(5)) << "Conversão only for a converted title";
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        recria();
        Titulo t;
        t.origem = c.origem;
        t.indice = 2;
        const auto k = titulo(t);
        // A contract title names its contract: the opening saves the title's
        // portfolio value, and the save asks for it.
        if (std::string(c.origem) == "T") {
            run("INSERT INTO TORVO_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO')");
            run("INSERT INTO TORVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
                "ID_TIPO_CONTRATO) VALUES (1, 1, 100, 100, 1)");
            run("UPDATE TORVO_FIN.TITULO_PAGAR SET ID_CONTRATO = 1 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        }
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            c.confere(d);
            d.UserClick("B_Sair");
        });
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST_F(OpeningTest, AForecastBeingChangedGetsItsFieldsAndOnlyOtherExpensesBack) {
    // Approval control is on and the title below is stored as seen, with a matching approval row.
    configura("APROVACAO_PAGAMENTO", Value(1));
    Titulo t;
    t.origem = "P";
    t.situacao = "V";
    // National currency: the opening clears the exchange closing and puts
    // the viewed title in edit state, where the forecast rule applies.
    const auto k = titulo(t);
    aprovacao(k, "V");
    // Opened from the list and not from the settlement, because the forecast rule is about a title
    // being changed.
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(q().State(), db::dsEdit);
        for (ui::TControl* c :
             std::initializer_list<ui::TControl*>{d.DBDateEdit2, d.DBDateEdit3, d.DBEdit7, d.DBEdit1, d.DBEdit15}) {
            EXPECT_TRUE(c->Enabled()) << c->Name();
            EXPECT_EQ(c->Color(), ui::clWindow) << c->Name();
        }
        EXPECT_TRUE(d.RG_Origem->Enabled());
        // Items 0 to 6 are the whole choice without the academic option, and item 3, "Outras
        // Despesas", is the only one left open.
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(d.RG_Origem->ItemEnabled(i), i == 3) << i;
        EXPECT_FALSE(d.TabSheet6->TabVisible());
        // The opening saved the wallet value, and the cleared exchange
        // closing with it: the title as shown is the title as stored.
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(OpeningTest, AClosedInvoiceOrATaxationLocksAllButTheChangeButtons) {
    // Two separate causes are tried: in the first round the closed-invoice flag, in the second a
    // taxation number on the title with the flag off.
    for (bool fechada : {true, false}) {
        SCOPED_TRACE(fechada);
        recria();
        Titulo t;
        t.indice = 2;
        const auto k = titulo(t);
        if (!fechada)
            run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 9 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        // The screen is created before it is shown because the flag is a member of the detail and
        // has to be set before the opening reads it.
        cria();
        detalhe().v_nota_entrada_fechado = fechada;
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_TRUE(d.b_modifica->Enabled());
            EXPECT_TRUE(d.SpeedButton2->Enabled());
            for (ui::TControl* c :
                 std::initializer_list<ui::TControl*>{d.b_adiciona, d.b_parcela, d.b_exclui, d.b_indice})
                EXPECT_FALSE(c->Enabled()) << c->Name();
            EXPECT_TRUE(d.DBEdit4->ReadOnly());
            // Here the two causes part: a closed invoice also locks these three controls, while a
            // taxation leaves them enabled.
            EXPECT_EQ(d.SpeedButton3->Enabled(), !fechada);
            EXPECT_EQ(d.b_add_ocorrencia->Enabled(), !fechada);
            EXPECT_EQ(d.AdrockDBCalcEdit4->Enabled(), !fechada);
            d.UserClick("B_Sair");
        });
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST_F(OpeningTest, TheCompanyFollowsTheReplicationSettingButIsFreeInANewTitle) {
    for (int replica : {0, 1}) {
        SCOPED_TRACE(replica);
        recria();
        configura("UTILIZA_REPLICACAO_DADOS", Value(replica));
        Titulo t;
        t.indice = 2;
        const auto k = titulo(t);
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            // With replication on, the company of a stored title is disabled, read-only and
            // without its search button. All three are checked because they are separate
            // properties.
            EXPECT_EQ(d.DBEdit20->Enabled(), replica == 0);
            EXPECT_EQ(d.DBEdit20->ReadOnly(), replica == 1);
            EXPECT_EQ(d.b_Empresa->Enabled(), replica == 0);
            d.UserClick("B_Sair");
        });
        // The screen that locked the company is freed, so the new title is opened on a fresh one.
        lista->Free();
        lista = nullptr;
        novo([&](TF_Titulo_Pagar_Detalhe& d) {
            // The insert state is what frees the company here: with replication on, the same
            // controls were locked a moment ago for a stored title.
            EXPECT_EQ(q().State(), db::dsInsert);
            EXPECT_TRUE(d.DBEdit20->Enabled());
            EXPECT_FALSE(d.DBEdit20->ReadOnly());
            EXPECT_TRUE(d.b_Empresa->Enabled());
            EXPECT_EQ(q().FieldByName("ORIGEM")->AsString().empty(), false);
            // Nothing was typed, yet leaving a new title asks about changed data, since the
            // opening itself fills fields such as the origin.
            script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
            d.UserClick("B_Sair");
        });
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST_F(OpeningTest, AChequeAlreadyRequestedIsTold) {
    Titulo t;
    t.indice = 2;
    const auto k = titulo(t);
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1");
    // The message appears while the screen opens, so it has to be expected before the showing. The
    // callback has nothing to do but leave.
    script.Expect(ui::DialogKind::Information, "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !");
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) { d.UserClick("B_Sair"); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
