// The types page of the bank detail: the one default per bank and its blue
// row, the type editor's grouped layout, the layout-row editor's order and
// column-name rules, deleting a type with its layout, and copying a type.
#include "banks/tests/register/RegisterFixture.h"

namespace banks::testing {
namespace {

const char* kOutroPadrao = "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.";

// Shared steps for the types page. The tests build on the same rows: bank 341 has type 1, its
// default with three layout rows, and type 2 without layout rows, while bank 237 has no default.
class BarcodeTypes : public RegisterFixture {
protected:
    // The types page of bank Banco, inside its detail screen.
    void naPaginaDeTipos(double codigo, const std::function<void(TF_Banco_Detalhe&)>& acoes) {
        // Each call opens the bank list again, so a test that calls this in a loop frees F_Banco
        // between the rounds.
        abreLista();
        altera(codigo, [&](TF_Banco_Detalhe& d) {
            d.PageControl1->SetActivePage(d.TS_TiposCodBar);
            acoes(d);
        });
        // Checked after altera has saved the bank, so an error during that save is caught as well.
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    static void vaiParaTipo(TF_Banco_Detalhe& d, double id) {
        // A failed ASSERT leaves this helper but not its caller, which then carries on with
        // whatever row is current; the test still counts as failed.
        ASSERT_TRUE(d.Q_TipoCodBar.Locate("ID_TIPO_CODBAR", Value(id)));
    }
    std::string linhasDoTipo(double id) {
        // Gives the layout as order:column:kind, sorted by kind and then order. Type 1 gives
        // 1:VALOR_DOCUMENTO:0,4:NOSSO_NUMERO:0,9:NOSSO_NUMERO:1. Without rows LISTAGG yields null,
        // which reads as an empty text.
        return committed(
                   "SELECT LISTAGG(ORDEM || ':' || NOME_CAMPO || ':' || TIPO, ',') WITHIN GROUP (ORDER BY TIPO, "
                   "ORDEM) FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = " +
                   std::to_string(static_cast<int>(id)))
            .toString();
    }
};

TEST_F(BarcodeTypes, OneDefaultPerBankWhileTheDefaultsOwnSavePasses) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 2);
        script.OnModal("F_TipoCodBar", [&](TForm& f) {
            EXPECT_EQ(f.Caption(), "Tipo de CodBar");
            EXPECT_EQ(f.ActiveControl()->Name(), "DBEdit_Descricao");
            // Type 1 is already the default of this bank, so ticking type 2 must be refused on
            // saving, with the form kept open.
            f.UserClick("DBCheckBox_Padrao");
            script.ExpectMessageBox(kOutroPadrao).WithCaption(".:: Informação ::.");
            f.UserClick("B_Grava");
            EXPECT_TRUE(f.Visible());
            // With the tick taken back, the same open form can be saved, so the refusal left the
            // record editable.
            f.UserClick("DBCheckBox_Padrao");
            f.UserType("DBEdit_Descricao", "ITAU CARNE");
            f.UserClick("B_Grava");
        });
        d.UserClick("B_ModificaTipo");
        vaiParaTipo(d, 1);
        // Type 1 is the default and is saved as it stands. The search for another default must
        // leave out the type being saved, or a default type could no longer be edited.
        script.OnModal("F_TipoCodBar", [&](TForm& f) { f.UserClick("B_Grava"); });
        d.UserClick("B_ModificaTipo");
    });
    EXPECT_EQ(
        committed("SELECT DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 2")
            .toString(),
        "ITAU CARNE|0");
    EXPECT_EQ(committed("SELECT CODIGO_BARRA_PADRAO FROM TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1").asDouble(),
              1);
}

TEST_F(BarcodeTypes, ANewTypeIsNoDefaultAndBelongsToTheBank) {
    naPaginaDeTipos(237, [&](TF_Banco_Detalhe& d) {
        script.OnModal("F_TipoCodBar", [&](TForm& f) {
            // Read before anything is typed, so the 0 comes from the insert itself.
            EXPECT_EQ(d.Q_TipoCodBar.FieldByName("CODIGO_BARRA_PADRAO")->AsFloat(), 0);
            f.UserType("DBEdit_Descricao", "BRADESCO NOVO");
            // A bank without a default takes one.
            f.UserClick("DBCheckBox_Padrao");
            f.UserClick("B_Grava");
        });
        d.UserClick("B_AdicionaTipo");
    });
    // The bank was not entered in the form: 237 comes from the bank whose page is open.
    EXPECT_EQ(committed("SELECT CODIGO_BANCO || '|' || DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM "
                        "TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 50")
                  .toString(),
              "237|BRADESCO NOVO|1");
}

TEST_F(BarcodeTypes, TheDefaultTypesRowIsDrawnInBlue) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        TDBGrid& g = *d.DBGrid_TipoCodBar;
        // With the cursor on type 2 the default row is not the selected one, so its blue can be
        // seen in both columns. The selected row keeps the highlight text colour.
        vaiParaTipo(d, 2);
        EXPECT_EQ(g.DrawCell(1, 0).FontColor, clBlue);
        EXPECT_EQ(g.DrawCell(1, 1).FontColor, clBlue);
        EXPECT_EQ(g.DrawCell(2, 0).FontColor, clHighlightText);
        // Once the default row is the selected one, white replaces the blue, and the other row
        // falls back to plain black.
        vaiParaTipo(d, 1);
        EXPECT_EQ(g.DrawCell(1, 0).FontColor, clWhite);
        EXPECT_EQ(g.DrawCell(2, 0).FontColor, clBlack);
        // Drawing a cell of another row must not move the dataset, so the cursor is still on the
        // first record.
        EXPECT_EQ(d.Q_TipoCodBar.RecNo(), 1);
    });
}

TEST_F(BarcodeTypes, TheTypeEditorShowsItsLayoutGroupedAndExpanded) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 1);
        script.OnModal("F_TipoCodBar", [&](TForm& f) {
            auto& t = static_cast<TF_TipoCodBar&>(f);
            std::vector<std::string> linhas;
            // Walks the rows as shown. A negative RecordIndex marks a group heading, which has
            // just a group value; other rows point to a record, whose column name is read.
            for (const auto& r : t.cxGrid1DBTableView1->ViewRows())
                linhas.push_back(
                    r.RecordIndex < 0
                        ? r.GroupValue.toString()
                        : t.cxGrid1DBTableView1->DataController().RecordValue(r.RecordIndex, "NOME_CAMPO").toString());
            // The column names below each heading prove that the groups are open. NOSSO_NUMERO
            // appears under both, since one column can serve both kinds.
            EXPECT_EQ(linhas, (std::vector<std::string>{"Código Barra", "VALOR_DOCUMENTO", "NOSSO_NUMERO",
                                                        "Linha Digitável", "NOSSO_NUMERO"}));
            // The headings already show the kind, so its column is hidden.
            EXPECT_FALSE(t.cxGrid1DBTableView1->GroupingColumn()->Visible);
            f.Close();
        });
        d.UserClick("B_ModificaTipo");
    });
}

TEST_F(BarcodeTypes, ANewLayoutRowFollowsTheHighestBarcodeRow) {
    struct Caso {
        double tipo;
        double ordem;
    };
    // Type 1's barcode rows reach 4 (its typed-line row of 9 does not count); type 2 has none.
    for (const Caso& c : {Caso{1, 5}, Caso{2, 1}}) {
        SCOPED_TRACE(c.tipo);
        naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
            vaiParaTipo(d, c.tipo);
            script.OnModal("F_TipoCodBar", [&](TForm& t) {
                script.OnModal("F_Config_Boleto", [&](TForm& f) {
                    auto& r = static_cast<TF_Config_Boleto&>(f);
                    EXPECT_EQ(f.Caption(), "Detalhes Pagamento Eletrônico");
                    EXPECT_EQ(f.ActiveControl(), r.DBEdit_Campo);
                    // The number is given as the row opens, for kind 0: 4 + 1 = 5 for type 1, and
                    // 1 for type 2, where no row exists.
                    EXPECT_EQ(r.MainTable->FieldByName("ORDEM")->AsFloat(), c.ordem);
                    EXPECT_EQ(r.MainTable->FieldByName("TIPO")->AsFloat(), 0);
                    f.UserType("DBEdit_Campo", "CARTEIRA");
                    // Leaving the column name proposes it as the description, which is checked
                    // before anything else is typed.
                    f.UserFocus("DBEdit_Posicao");
                    EXPECT_EQ(r.MainTable->FieldByName("DESCRICAO")->AsString(), "CARTEIRA");
                    f.UserType("DBEdit_Posicao", "30");
                    f.UserType("DBEdit_Tamanho", "3");
                    // Switching to kind 1 does not renumber the row. For type 1 it is stored as
                    // 5:1:30:3, although the rows of kind 1 already reach 9.
                    f.UserSelect("DBRadioGroup_Tipo", 1);
                    f.UserClick("B_Grava");
                });
                t.UserClick("B_Adiciona");
                // The type editor is closed without B_Grava: the layout row was stored by its own
                // editor.
                t.Close();
            });
            d.UserClick("B_ModificaTipo");
        });
        EXPECT_EQ(
            committed("SELECT ORDEM || ':' || TIPO || ':' || POSICAO || ':' || TAMANHO FROM TORVO_FIN.CONFIG_BOLETO "
                      "WHERE NOME_CAMPO = 'CARTEIRA' AND ID_TIPO_CODBAR = " +
                      std::to_string(static_cast<int>(c.tipo)))
                .toString(),
            std::to_string(static_cast<int>(c.ordem)) + ":1:30:3");
        // The next round opens the list anew, so this one is released and the pointer cleared to
        // keep it from pointing at a freed form.
        F_Banco->Free();
        F_Banco = nullptr;
    }
}

TEST_F(BarcodeTypes, AColumnNameMustBeANonKeyColumnOfTheModalityRow) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 2);
        script.OnModal("F_TipoCodBar", [&](TForm& t) {
            script.OnModal("F_Config_Boleto", [&](TForm& f) {
                auto& r = static_cast<TF_Config_Boleto&>(f);
                // Four ways to fail: a column that does not exist, a wrong case and two keys.
                // NOSSO_NUMERO is a name used in type 1's layout, so nosso_numero shows that the
                // case counts.
                for (const char* nome :
                     {"NOME_INEXISTENTE", "nosso_numero", "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR"}) {
                    SCOPED_TRACE(nome);
                    // Each name is refused twice, first on leaving the edit and then on saving, so
                    // the message is expected again before B_Grava.
                    script.Expect(DialogKind::Error, "Nome de Campo Inválido!");
                    f.UserType("DBEdit_Campo", nome);
                    f.UserFocus("DBEdit_Posicao");
                    // The focus moves on, no description is proposed.
                    EXPECT_EQ(f.ActiveControl()->Name(), "DBEdit_Posicao");
                    EXPECT_TRUE(r.MainTable->FieldByName("DESCRICAO")->IsNull());
                    // And the row cannot be saved with it.
                    script.Expect(DialogKind::Error, "Nome de Campo Inválido!");
                    f.UserClick("B_Grava");
                    EXPECT_TRUE(f.Visible());
                }
                // The refused row is still an open insert and is dropped before the form closes.
                r.MainTable->Cancel();
                f.Close();
            });
            t.UserClick("B_Adiciona");
            t.Close();
        });
        d.UserClick("B_ModificaTipo");
    });
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 2").asInt(), 0);
}

TEST_F(BarcodeTypes, DeletingATypeAsksBothQuestionsBeforeAnythingGoes) {
    const char* campos =
        "Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?";
    struct Caso {
        TModalResult primeira, segunda;  // mrNone: not asked
        bool excluido;
    };
    // The refusing cases come first because the rows carry over between the rounds: once type 1 is
    // deleted, no later case could use it.
    for (const Caso& c : {Caso{mrNo, mrNone, false}, Caso{mrYes, mrNo, false}, Caso{mrYes, mrYes, true}}) {
        SCOPED_TRACE(std::to_string(c.primeira) + " " + std::to_string(c.segunda));
        naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
            vaiParaTipo(d, 1);
            script.ExpectMessageBox(campos).WithCaption(".:: Confirmação ::.").Answer(c.primeira);
            // After No to the first question the second must not appear, so it is not expected.
            if (c.segunda != mrNone)
                script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(c.segunda);
            d.UserClick("B_ExcluiTipo");
            // Locate tells whether the row was found, so it must be true exactly when the type was
            // kept.
            EXPECT_EQ(d.Q_TipoCodBar.Locate("ID_TIPO_CODBAR", Value(1.0)), !c.excluido);
            // Deleting a type leaves the bank's own edit open and pending.
            EXPECT_EQ(banco().State(), db::dsEdit);
        });
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1").asInt(),
                  c.excluido ? 0 : 1);
        // The case Yes then No decides here: agreeing to remove the layout rows must not delete
        // them until the second question is also answered with Yes.
        EXPECT_EQ(linhasDoTipo(1), c.excluido ? "" : "1:VALOR_DOCUMENTO:0,4:NOSSO_NUMERO:0,9:NOSSO_NUMERO:1");
        F_Banco->Free();
        F_Banco = nullptr;
    }
    // A type without layout rows has only the record question; an empty list has none.
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 2);
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(mrYes);
        // Type 1 went in the last round, so this removes the bank's last type. The second click
        // then finds an empty list and gets a warning instead of a question.
        d.UserClick("B_ExcluiTipo");
        script.ExpectMessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!")
            .WithCaption(".:: Advertência ::.");
        d.UserClick("B_ExcluiTipo");
    });
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341").asInt(), 0);
}

TEST_F(BarcodeTypes, ATypeIsCopiedWithItsWholeLayoutUnderNewKeys) {
    struct Caso {
        const char* destino;
        const char* nome;
    };
    // The copy goes once to another bank and once back to the source bank, where the original and
    // its copy then stand side by side.
    for (const Caso& c : {Caso{"237", "BRADESCO"}, Caso{"341", "ITAU"}}) {
        SCOPED_TRACE(c.destino);
        // Read again in each round, since the first copy has already raised the highest key.
        const double novo = committed("SELECT NVL(MAX(ID_TIPO_CODBAR), 0) FROM TORVO_FIN.TIPO_CODBAR").asDouble();
        naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
            vaiParaTipo(d, 1);
            script.OnModal("F_Copia_Config_Boleto", [&](TForm& f) {
                auto& k = static_cast<TF_Copia_Config_Boleto&>(f);
                EXPECT_EQ(k.Label_BancoOrigem->Caption(), "341 - ITAU");
                EXPECT_EQ(k.Label_TipoCodBar->Caption(), "1 - ITAU PADRAO");
                EXPECT_EQ(k.idTipoCodBarOrigem, 1);
                f.UserType("Edit_BancoDestino", c.destino);
                f.UserClick("B_OK");
                // The flag is read while the handler still runs, before the dialog that holds it
                // is gone.
                EXPECT_TRUE(k.Copiou);
            });
            d.UserClick("B_CopiaTipo");
            // Back on the type it copied.
            EXPECT_EQ(d.Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR")->AsFloat(), 1);
        });
        // The copy has the highest key. It is kept as text because it is joined into the queries
        // below.
        const std::string id = committed("SELECT MAX(ID_TIPO_CODBAR) FROM TORVO_FIN.TIPO_CODBAR").toString();
        EXPECT_GT(std::stod(id), novo);
        // Type 1 is a default but its copy is stored with 0. Otherwise copying within 341 would
        // give that bank two defaults.
        EXPECT_EQ(committed("SELECT CODIGO_BANCO || '|' || DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM "
                            "TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = " +
                            id)
                      .toString(),
                  std::string(c.destino) + "|ITAU PADRAO|0");
        EXPECT_EQ(linhasDoTipo(std::stod(id)), "1:VALOR_DOCUMENTO:0,4:NOSSO_NUMERO:0,9:NOSSO_NUMERO:1");
        // The count reaches 3 only if each copied layout row carries the destination bank and a
        // key from 50 up.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = " + id +
                            " AND CODIGO_BANCO = " + c.destino + " AND SEQUENCIAL_CONFIG_BOLETO >= 50")
                      .asInt(),
                  3);
        // The source layout must read exactly as before: the rows are copied and not moved.
        EXPECT_EQ(linhasDoTipo(1), "1:VALOR_DOCUMENTO:0,4:NOSSO_NUMERO:0,9:NOSSO_NUMERO:1");
        F_Banco->Free();
        F_Banco = nullptr;
    }
}

TEST_F(BarcodeTypes, AnUnknownDestinationKeepsTheDialogOpenAndCopiesNothing) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 1);
        script.OnModal("F_Copia_Config_Boleto", [&](TForm& f) {
            auto& k = static_cast<TF_Copia_Config_Boleto&>(f);
            // The look-up writes the code and runs the exit, which shows the name.
            script.OnModal("F_PesquisaGlobal", [&](TForm& p) {
                auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
                ASSERT_TRUE(q.Locate("Código", Value(237.0)));
                p.UserClick("B_OK");
            });
            // The edit has to be entered first, because key 114 opens the look-up of the control
            // with the focus.
            f.UserFocus("Edit_BancoDestino");
            f.PressKey(114);
            EXPECT_EQ(k.Edit_BancoDestino->Text(), "237");
            EXPECT_EQ(k.Label_NomeDestino->Caption(), "BRADESCO");
            // The letter is dropped while typing, so 9x99 becomes 999, a code without a bank.
            f.UserType("Edit_BancoDestino", "9x99");
            EXPECT_EQ(k.Edit_BancoDestino->Text(), "999");
            script.ExpectMessageBox("Banco Destino informado (999) não encontrado !\rInforme um Banco válido!")
                .WithCaption(".:: Advertência ::.");
            f.UserClick("B_OK");
            EXPECT_TRUE(f.Visible());
            // The focus returns to the code, so the user can correct it in the same dialog.
            EXPECT_EQ(f.ActiveControl(), k.Edit_BancoDestino);
            EXPECT_FALSE(k.Copiou);
            f.UserClick("B_Cancela");
        });
        d.UserClick("B_CopiaTipo");
    });
    // 3 is the number of types before the test, so neither the refused OK nor the cancel added
    // one.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TIPO_CODBAR").asInt(), 3);
}

TEST_F(BarcodeTypes, AFailingCopyIsRolledBackAndReported) {
    // Without this sequence the layout rows get no keys, so the copy fails part way. The counts at
    // the end show that no type row was left behind either.
    run("DROP SEQUENCE TORVO_FIN.SQ_CONFIG_BOLETO");
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 1);
        script.OnModal("F_Copia_Config_Boleto", [&](TForm& f) {
            f.UserType("Edit_BancoDestino", "237");
            script.ExpectMessageBox("Problemas ao Copiar Tipo. Processo Cancelado!\r\r")
                .WithCaption(".:: Advertência ::.");
            f.UserClick("B_OK");
        });
        d.UserClick("B_CopiaTipo");
        script.ExpectMessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!");
        // A closed list counts as empty: B_CopiaTipo gives the warning and opens no dialog.
        d.Q_TipoCodBar.Close();
        d.UserClick("B_CopiaTipo");
    });
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TIPO_CODBAR").asInt(), 3);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CONFIG_BOLETO").asInt(), 3);
}

TEST_F(BarcodeTypes, TheColumnLookUpListsTheModalityRowsColumns) {
    naPaginaDeTipos(341, [&](TF_Banco_Detalhe& d) {
        vaiParaTipo(d, 2);
        script.OnModal("F_TipoCodBar", [&](TForm& t) {
            script.OnModal("F_Config_Boleto", [&](TForm& f) {
                auto& r = static_cast<TF_Config_Boleto&>(f);
                script.OnModal("F_PesquisaGlobal", [&](TForm& p) {
                    auto& l = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
                    // The heading is checked because the search below finds its row by that same
                    // name.
                    EXPECT_EQ(l.Fields()[0]->FieldName(), "Nome do Campo");
                    ASSERT_TRUE(l.Locate("Nome do Campo", Value("VALOR_DOCUMENTO")));
                    p.UserClick("B_OK");
                });
                // No UserFocus is needed here, since the row editor opens with the focus in the
                // column name.
                f.PressKey(114);
                EXPECT_EQ(r.MainTable->FieldByName("NOME_CAMPO")->AsString(), "VALOR_DOCUMENTO");
                // The chosen name is just pending on the new row, so cancelling leaves the layout
                // as it was.
                r.MainTable->Cancel();
                f.Close();
            });
            t.UserClick("B_Adiciona");
            t.Close();
        });
        d.UserClick("B_ModificaTipo");
    });
}

}  // namespace
}  // namespace banks::testing
