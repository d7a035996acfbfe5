// The cost-line dialog: the account of the expense item fixing, freeing or
// clearing the cost object, the lookups and exits of both charts, the
// history panel, and its save, also when the title's lines are rebuilt from
// the entry invoice in the middle of it.
#include "payables/tests/custo/CustoFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Tests drive the cost-line dialog as a user would: the list opens the title detail, the detail
// its tab, and a button there the modal dialog. Each form's steps sit in a callback handed over
// before the click that opens it, so most checks run while the dialog is still up. They read the
// tab's own line dataset, which the dialog edits, and use committed() for what reached the
// database. A callback has to end by closing its form, through a save, a discard or the exit
// button, before control returns to the form beneath.
class DialogoCustoTest : public CustoFixture {
protected:
    // The dialog for a new line of the title, through the tab's button.
    void novaLinha(std::int64_t k, const std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)>& script_) {
        // The modal handler is registered before the button is clicked, because the dialog opens
        // and closes inside that click; sai(d) then runs with the tab back in front. A failed
        // ASSERT in abreDistribuicao leaves only that helper, so the steps after it still run.
        alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            abreDistribuicao(d);
            script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm&) { script_(dialogo()); });
            d.UserClick(*d.b_adiciona);
            sai(d);
        });
    }
    // Leaves the dialog without keeping the line.
    void descarta(TF_Titulo_Pagar_Detalhe_Custo& f) {
        // The answer is queued before the click that raises the question. A new line counts as
        // altered even when nothing was typed, so this also fits tests that open the dialog and
        // leave at once; answering No drops the line and lets the same title serve the next case.
        script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        f.UserClick("B_Sair");
    }
    // Gives the field of the current line in the dataset, not the text of a control, so a check
    // sees what an exit or a lookup stored in the record.
    db::TField* campoLinha(const char* nome) { return linhas().FieldByName(nome); }
};

// Every case types object 2 first, so the three outcomes can be told apart: item 10 replaces it
// with 1, item 20 leaves it at 2, and items 40 and 99 empty it.
TEST_F(DialogoCustoTest, TheAccountOfTheExpenseItemFixesFreesOrClearsTheObject) {
    configura("PLANO_CONTAS_UNIFICADO", Value(1));
    struct Caso {
        const char* empenho;
        const char* objetoDigitado;
        Value objeto;  // after leaving the expense item
        bool livre;    // the object may be typed and looked up
        // nullptr where leaving the expense item must pass without a message.
        const char* aviso;
    } casos[] = {
        // One object and a cost centre: filled in and locked.
        {"10", "2", Value(1), false, nullptr},
        // A cost centre and several objects: free, the typed one kept.
        {"20", "2", Value(2), true, nullptr},
        // No cost centre: cleared and locked.
        {"40", "2", Value(), false, nullptr},
        // No account in the title's company: cleared and locked, and refused.
        {"99", "2", Value(), false,
         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
         "módulo financeiro! Verifique o cadastro de Conta Contábil!"},
    };
    const auto k = tituloDe(100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empenho);
        novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
            EXPECT_EQ(f.Label3->Caption(), "Conta Contábil");
            EXPECT_FALSE(f.L_Conta_Contabil->Visible());
            // The object first (still free), then the expense item left.
            campoLinha("CODIGO_OBJETO_CUSTO")->SetAsString(c.objetoDigitado);
            f.UserType("DBEdit3", c.empenho);
            if (c.aviso) script.Expect(DialogKind::Warning, c.aviso);
            // Moving the focus to the remark is what makes the expense item's exit run; typing
            // alone would not settle the object. An expected warning therefore has to be
            // registered before this line.
            f.UserFocus("DBMemo1");
            EXPECT_EQ(campoLinha("CODIGO_OBJETO_CUSTO")->IsNull(), c.objeto.isNull());
            // The number is compared only when the case expects one, since an expected Null has no
            // integer to compare with.
            if (!c.objeto.isNull()) {
                EXPECT_EQ(campoLinha("CODIGO_OBJETO_CUSTO")->AsInteger(), c.objeto.asInt());
            }
            // The lookup button and the edit are locked by different means, Enabled and ReadOnly,
            // and both have to follow the same rule, or a locked object could still be changed
            // through the other.
            EXPECT_EQ(f.b_objeto->Enabled(), c.livre);
            EXPECT_EQ(f.DBEdit2->ReadOnly(), !c.livre);
            if (c.objeto == Value(1)) {
                EXPECT_EQ(campoLinha("DESCRICAO_OBJETO_CUSTO")->AsString(), "(1) ADMINISTRATIVO");
            }
            if (c.objeto.isNull()) {
                EXPECT_TRUE(campoLinha("DESCRICAO_OBJETO_CUSTO")->IsNull());
            }
            // Checked before descarta adds its own expectation, so a warning that never came is
            // reported here and not mixed up with the discard question.
            EXPECT_EQ(script.Verify(), "");
            descarta(f);
        });
    }
}

// The stored line uses item 20 with object 2, a pair whose account would normally leave the object
// free. That way a locked control can only come from the line's origin.
TEST_F(DialogoCustoTest, ALineOfOriginAKeepsItsItemAndObject) {
    configura("PLANO_CONTAS_UNIFICADO", Value(1));
    const auto k = tituloDe(100);
    linhaGravada(k, 100, 20, Value(2), "A");
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& form) {
            auto& f = dialogo();
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{f.DBEdit2, f.DBEdit3, f.b_objeto, f.b_empenho})
                EXPECT_FALSE(c->Enabled()) << c->Name();
            // The account (a cost centre, several objects) would free the
            // object of any other line.
            EXPECT_DOUBLE_EQ(f.PossuiObjetoCusto(), 2);
            // Read again after the call above, because working out the account's objects must
            // neither unlock the button nor touch object 2.
            EXPECT_FALSE(f.b_objeto->Enabled());
            EXPECT_EQ(campoLinha("CODIGO_OBJETO_CUSTO")->AsInteger(), 2);
            // Value, remark and history stay open.
            EXPECT_TRUE(f.DBEdit1->Enabled());
            EXPECT_TRUE(f.DBMemo1->Enabled());
            form.UserType("DBEdit1", "90");
            form.UserType("DBMemo1", "ajuste");
            form.UserClick("B_Grava");
        });
        d.UserClick(*d.b_modifica);
        sai(d);
    });
    // No WHERE is needed, as the title's single line is the only row. The value goes from 100 to
    // 90, which proves the save went through, while the object stays 2.
    EXPECT_EQ(committed("SELECT VALOR FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asDouble(), 90);
    EXPECT_EQ(committed("SELECT CODIGO_OBJETO_CUSTO FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 2);
}

TEST_F(DialogoCustoTest, TheLookupsOfEachChart) {
    struct Caso {
        int unificado;
        const char* empenho;  // for the object lookup
        // In the sorted order that listados returns. Items 30 (group R), 50 (an object that is not
        // ANA's), 60 (no object) and 70 (inactive) stay out of the plain list. The unified list
        // gains 40, which needs no object, and leaves out 80, whose account has a child.
        std::vector<std::string> empenhos;
        const char* colunaEmpenho;
        std::vector<std::string> objetos;
    } casos[] = {
        {0, "10", {"MATERIAL", "SERVICOS"}, "Código Empenho", {"ADMINISTRATIVO", "COMERCIAL"}},
        // The objects of the account, which has more than one.
        {1, "20", {"MATERIAL", "SERVICOS", "VIAGENS"}, "Conta Contábil", {"ADMINISTRATIVO", "COMERCIAL"}},
    };
    const auto k = tituloDe(100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unificado);
        configura("PLANO_CONTAS_UNIFICADO", Value(c.unificado));
        novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
            script.OnModal("F_PesquisaGlobal2", [&](ui::TForm& p) {
                auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
                // listados walks the query to its end, so the Locate below must come after it to
                // put the cursor on the row that B_OK takes.
                EXPECT_EQ(listados(l, "Descrição"), c.empenhos);
                EXPECT_NE(l.FindField(c.colunaEmpenho), nullptr);
                ASSERT_TRUE(l.Locate(c.colunaEmpenho, Value(std::stod(c.empenho))));
                p.UserClick("B_OK");
            });
            // The key press goes to the control that has the focus, so the expense item is focused
            // first. The object lookup further down is opened through its button instead.
            f.UserFocus("DBEdit3");
            f.PressKey(114);
            EXPECT_EQ(campoLinha("CODIGO_EMPENHO")->AsString(), c.empenho);
            EXPECT_EQ(campoLinha("DESCRICAO_EMPENHO")->AsString(),
                      std::string("(") + c.empenho + ") " + (c.unificado ? "SERVICOS" : "MATERIAL"));
            script.OnModal("F_PesquisaGlobal2", [&](ui::TForm& p) {
                auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
                EXPECT_EQ(listados(l, "Descrição"), c.objetos);
                ASSERT_TRUE(l.Locate("Código", Value(1.0)));
                p.UserClick("B_OK");
            });
            f.UserClick("b_objeto");
            EXPECT_EQ(campoLinha("CODIGO_OBJETO_CUSTO")->AsInteger(), 1);
            EXPECT_EQ(campoLinha("DESCRICAO_OBJETO_CUSTO")->AsString(), "(1) ADMINISTRATIVO");
            // Only the plain chart names an account from item, company and object together: item
            // 10 with object 1 in company 1 gives 3.1.01, whose description comes from account 31.
            if (!c.unificado) {
                EXPECT_EQ(f.L_Conta_Contabil->Caption(), "3.1.01 - DESPESAS ADMINISTRATIVAS");
            }
            descarta(f);
        });
    }
    // Under the unified chart an account with no more than one object
    // leaves every object of the user's on the list.
    configura("PLANO_CONTAS_UNIFICADO", Value(1));
    // Account 400 has no cost centre in the fixture, which would lock the object and its button.
    // Setting the flag, with no objects linked, gives an account that needs an object but names
    // none.
    run("UPDATE TORVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CODIGO_CONTA_CONTABIL = 400");
    novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
        f.UserType("DBEdit3", "40");
        f.UserFocus("DBMemo1");
        script.OnModal("F_PesquisaGlobal2", [&](ui::TForm& p) {
            auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
            EXPECT_EQ(listados(l, "Descrição"),
                      (std::vector<std::string>{"ADMINISTRATIVO", "COMERCIAL", "FILIAL TRES"}));
            // The list is only compared here, so the lookup is cancelled and the line keeps no
            // object.
            p.UserClick("B_Cancela");
        });
        f.UserClick("b_objeto");
        descarta(f);
    });
}

// Each refusal has its own cause: item 50 has only object 4, which is not ANA's; object 4 is not
// among those of item 10; account 80 has a child; and object 5 belongs to the item 20 account of
// company 3, not to the one that serves company 1.
TEST_F(DialogoCustoTest, TheExitsRefuseWhatTheUserMayNotName) {
    struct Caso {
        int unificado;
        const char* empenho;
        const char* objeto;  // nullptr: the expense item is refused
        const char* aviso;
    } casos[] = {
        {0, "50", nullptr,
         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser "
         "um empenho financeiro! Verifique no cadastro de empenho!"},
        {0, "10", "4",
         "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
         "não pertencer a este empenho! Verifique no cadastro de empenho!"},
        {1, "80", nullptr,
         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
         "módulo financeiro! Verifique o cadastro de Conta Contábil!"},
        {1, "20", "5",
         "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
         "não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!"},
    };
    const auto k = tituloDe(100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        configura("PLANO_CONTAS_UNIFICADO", Value(c.unificado));
        novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
            f.UserType("DBEdit3", c.empenho);
            if (c.objeto) {
                f.UserType("DBEdit2", c.objeto);
                // Registered only after the object has been typed, so the warning is tied to
                // leaving the object and not to the expense item before it, which is valid in
                // these cases.
                script.Expect(DialogKind::Warning, c.aviso);
                f.UserFocus("DBMemo1");
                EXPECT_EQ(f.ActiveControl(), f.DBEdit2) << "the focus goes back";
            } else {
                script.Expect(DialogKind::Warning, c.aviso);
                f.UserFocus("DBMemo1");
                EXPECT_EQ(f.ActiveControl(), f.DBEdit3) << "the focus goes back";
            }
            EXPECT_EQ(script.Verify(), "");
            descarta(f);
        });
    }
}

TEST_F(DialogoCustoTest, AnExpenseItemIsNeededToSave) {
    const auto k = tituloDe(100);
    novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
        script.Expect(DialogKind::Information, "Cadastre um empenho válido!");
        f.UserClick("B_Grava");
        EXPECT_TRUE(f.Modal());
        EXPECT_EQ(f.ActiveControl(), f.DBEdit3);
        // Still in insert: the refusal comes before the line is posted, so the user can go on
        // typing in the same record.
        EXPECT_EQ(linhas().State(), db::dsInsert);
        descarta(f);
    });
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 0);
}

TEST_F(DialogoCustoTest, TheHistoryPanelFollowsItsSwitchAndItsLookupFillsTheLine) {
    const auto k = tituloDe(100);
    struct Caso {
        Value chave;  // Null: no row
        bool visivel;
    } casos[] = {{Value(), false}, {Value(0), false}, {Value(1), true}};
    for (const Caso& c : casos) {
        // The row is removed on each pass, so the Null case really runs without one and no value
        // carries over. A missing row and a 0 both hide the panel.
        run("DELETE FROM TORVO_FIS.PARAMETRO_CONTABIL");
        if (!c.chave.isNull())
            run("INSERT INTO TORVO_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$_visualiza_historico_titulo_pagar', "
                ":V)",
                {{"V", {}, c.chave}});
        novaLinha(k, [&](TF_Titulo_Pagar_Detalhe_Custo& f) {
            EXPECT_EQ(f.Panelhistorico->Visible(), c.visivel);
            if (c.visivel) {
                script.OnModal("F_PesquisaGlobal2", [&](ui::TForm& p) {
                    auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
                    EXPECT_EQ(listados(l, "Descrição"), (std::vector<std::string>{"ADIANTAMENTO", "PAGAMENTO"}));
                    ASSERT_TRUE(l.Locate("Código", Value(6.0)));
                    p.UserClick("B_OK");
                });
                f.UserFocus("DBEdit4");
                f.PressKey(114);
                // Code and key differ in the fixture (6 and 66), so swapping the two fields would
                // show. Typing code 5 afterwards checks the other path, where leaving the edit
                // finds the description.
                EXPECT_EQ(campoLinha("CODIGO_HISTORICO")->AsInteger(), 6);
                EXPECT_EQ(campoLinha("ID_HISTORICO")->AsInteger(), 66);
                EXPECT_EQ(campoLinha("DESCRICAO_HISTORICO")->AsString(), "ADIANTAMENTO");
                f.UserType("DBEdit4", "5");
                f.UserFocus("DBMemo1");
                EXPECT_EQ(campoLinha("DESCRICAO_HISTORICO")->AsString(), "PAGAMENTO");
            }
            descarta(f);
        });
    }
}

// An entry-invoice title whose invoice had no apportionment when the tab
// came up (its lines rebuilt to none) and has one by the time the user saves
// a line: the posted line's AfterPost rebuilds the lines from the invoice in
// a block that commits, in the middle of the dialog's save.
class DialogoCustoNotaTest : public DialogoCustoTest {
protected:
    // The title is created first and then linked to invoice 7 by an UPDATE without a WHERE, which
    // reaches every title in the table. The invoice gets no apportionment rows yet, so opening the
    // tab finds nothing to rebuild from.
    DialogoCustoNotaTest() {
        configura("DATA_SISTEMA_CUSTO_NE", Value(DateTime(Dia(-30))));
        run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, VALOR_TOTAL) VALUES (7, 'A', 100)");
        k = tituloDe(100);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 7");
    }
    // Has to run inside the open dialog: the apportionment must appear after the tab has loaded
    // its lines and before the save. On the invoice's 100, the 60 and 40 percent rows give lines
    // of 60 and 40 beside the 25 typed here.
    void digitaLinha(ui::TForm& f) {
        f.UserType("DBEdit1", "25");
        f.UserType("DBEdit3", "10");
        f.UserType("DBEdit2", "1");
        for (auto [objeto_, percentual] : {std::pair{1, 60}, {2, 40}})
            run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, "
                "CODIGO_EMPENHO, PERCENTUAL) VALUES (7, :O, 10, :P)",
                {{"O", {}, Value(objeto_)}, {"P", {}, Value(percentual)}});
    }
    std::int64_t k = 0;
};

TEST_F(DialogoCustoNotaTest, ASaveWhoseApplyFailsAfterTheBlocksCommitKeepsTheRebuiltLinesAndStaysInEdit) {
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
            digitaLinha(f);
            // The line's own insert fails once the server has rebuilt the lines.
            d.Upd_Custo_Titulo_Pagar.InsertSQL().Clear();
            // The table does not exist, so the server rejects the insert; :VALOR stays as a
            // parameter that the line can fill.
            d.Upd_Custo_Titulo_Pagar.InsertSQL().Add("INSERT INTO TORVO_FIN.TABELA_QUE_NAO_EXISTE (X) VALUES (:VALOR)");
            // Emptied just before the save, so a rebuild block found in the log below was sent by
            // this save and not by the opening of the tab.
            connection().clearStatementLog();
            f.UserClick("B_Grava");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("ORA-00942"), std::string::npos) << errors[0];
            bool bloco = false;
            for (const auto& s : connection().statementLog())
                if (s.sql.find("GERA_CUSTO_TITULO_PAGAR") != std::string::npos) bloco = true;
            EXPECT_TRUE(bloco);
            EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 2)
                << "the rebuilt lines stay";
            // 60 + 40 = 100: the rebuilt lines alone, without the 25 whose insert failed.
            EXPECT_EQ(committed("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asDouble(), 100);
            EXPECT_TRUE(f.Modal());
            EXPECT_EQ(linhas().State(), db::dsEdit) << "the line is back in edit";
            EXPECT_DOUBLE_EQ(campoLinha("VALOR")->AsFloat(), 25);
            // The handler receives the plain form type, so the typed dialog is fetched again for
            // descarta.
            descarta(dialogo());
        });
        d.UserClick(*d.b_adiciona);
        // Once the dialog is gone the tab shows the rebuilt lines.
        EXPECT_EQ(linhas().RecordCount(), 2);
        sai(d);
    });
}

TEST_F(DialogoCustoNotaTest, ASaveThatGoesThroughKeepsTheUsersLineNextToTheRebuiltOnes) {
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
            digitaLinha(f);
            f.UserClick("B_Grava");
        });
        d.UserClick(*d.b_adiciona);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 3);
        EXPECT_EQ(linhas().RecordCount(), 3);
        EXPECT_FALSE(d.Q_Total_Custo.IsEmpty());
        // 60 + 40 + 25 = 125, more than the title's 100: the save adds the user's line to the
        // rebuilt ones and does not scale any of them to fit.
        EXPECT_DOUBLE_EQ(d.Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO")->AsFloat(), 125);
        sai(d);
    });
}

}  // namespace
}  // namespace payables::testing
