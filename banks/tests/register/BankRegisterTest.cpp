// The bank list and its record editor: the new bank, the save rule of the
// first remittance number, the name and home page from the code, the
// identity lock, the ISPB edit, the cheque dialogs, the histories and the
// products written at once.
#include "banks/tests/register/RegisterFixture.h"

namespace banks::testing {
namespace {

using BankRegister = RegisterFixture;

TEST_F(BankRegister, ANewBankStartsWithItsDefaultsAndIsSavedWithThem) {
    abreLista();
    // The handler is queued before the click on B_Novo further down, because that click opens the
    // form modally and the handler has to be waiting for it.
    script.OnModal("F_Banco_Detalhe", [&](TForm& f) {
        auto& d = static_cast<TF_Banco_Detalhe&>(f);
        EXPECT_EQ(f.ActiveControl(), d.DBEdit_Codigo);
        // A Value() entry expects a column left unset: LINHA_VENCIMENTO, COLUNA_VENCIMENTO and
        // DIGITO_IMPRESSORA_CHEQUE start empty, while the other positions listed start at 0.
        struct Valor {
            const char* coluna;
            Value esperado;
        };
        // clang-format off
        const Valor valores[] = {{"BANCO_CORRESPONDENTE", Value(0.0)}, {"TIPO_NUMERACAO_BOLETO", Value("B")},
                                 {"NUMERO_DOCUMENTO_BOLETO", Value("T")}, {"QUANTIDADE_LINHAS", Value(0.0)},
                                 {"LINHA_VALOR", Value(0.0)}, {"LINHA_ANO", Value(0.0)},
                                 {"COLUNA_NOMINAL_CHEQUE2", Value(0.0)}, {"COLUNA_ANO_CHEQUE3", Value(0.0)},
                                 {"IMPRESSAO_OITAVOS", Value(0.0)}, {"ANO_QUANTIDADE_CASAS", Value(4.0)},
                                 {"DESCRICAO_VENCIMENTO", Value("BOM PARA ")}, {"LEIAUTE_PAGFOR", Value("CNAB 240")},
                                 {"NUMERO_INICIAL_REMESSA_PAGFOR", Value(1.0)}, {"LINHA_VENCIMENTO", Value()},
                                 {"COLUNA_VENCIMENTO", Value()}, {"DIGITO_IMPRESSORA_CHEQUE", Value()}};
        // clang-format on
        for (const Valor& v : valores)
            EXPECT_EQ(banco().FieldByName(v.coluna)->Value().toString(), v.esperado.toString()) << v.coluna;
        // A new bank keeps its identity editable.
        EXPECT_FALSE(d.DBEdit_Codigo->ReadOnly());
        EXPECT_TRUE(d.DBCheckBox_Correspondente->Enabled());
        // Just the code and the name are typed, so the remaining columns read back after the save
        // must come from the defaults.
        f.UserType("DBEdit_Codigo", "77");
        f.UserType("DBEdit_Nome", "BANCO NOVO");
        f.UserClick("B_Grava");
    });
    F_Banco->UserClick("B_Novo");
    // Comparing with an empty list instead of testing the size makes a failure print the messages
    // that were collected.
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The columns are joined in SQL so that one comparison covers all six. DESCRICAO_VENCIMENTO
    // keeps its trailing blank, which is why a space stands between PARA and the bar.
    EXPECT_EQ(committed("SELECT NOME || '|' || LEIAUTE_PAGFOR || '|' || DESCRICAO_VENCIMENTO || '|' || "
                        "ANO_QUANTIDADE_CASAS || '|' || NUMERO_INICIAL_REMESSA_PAGFOR || '|' || TIPO_NUMERACAO_BOLETO "
                        "FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 77")
                  .toString(),
              "BANCO NOVO|CNAB 240|BOM PARA |4|1|B");
}

TEST_F(BankRegister, TheFirstRemittanceNumberIsNeverStoredBelowOne) {
    abreLista();
    struct Caso {
        const char* digitado;
        double gravado;
    };
    // Empty, zero and negative entries end as 1 while 7 is kept, so a number that is too low is
    // replaced and the save goes through instead of being refused.
    for (const Caso& c : {Caso{"", 1}, Caso{"0", 1}, Caso{"-3", 1}, Caso{"7", 7}}) {
        SCOPED_TRACE(c.digitado);
        // The actions do not click B_Grava, yet the committed row is read right afterwards: altera
        // opens the bank, runs the actions and then saves.
        altera(33, [&](TF_Banco_Detalhe& d) {
            d.PageControl1->SetActivePage(d.TS_PagamentoEletronico);
            d.UserType("DBEdit_NumeroInicial", c.digitado);
            // An empty text has no characters to type, so a backspace follows to empty the field
            // by a key.
            if (!*c.digitado) d.TypeText("\b");
        });
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(
            committed("SELECT NUMERO_INICIAL_REMESSA_PAGFOR FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 33").asDouble(),
            c.gravado);
    }
    // The columns the register only keeps come back unchanged.
    altera(341, [](TF_Banco_Detalhe&) {});
    // No field was touched in that pass, so this isolates what the save itself writes. The
    // fraction in 1.5 would be lost if the rate were rounded on its way through.
    EXPECT_EQ(committed("SELECT TAXA FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 341").asDouble(), 1.5);
    EXPECT_EQ(committed("SELECT CIDADE FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 341").toString(), "SAO PAULO");
}

TEST_F(BankRegister, LeavingTheCodeCopiesNameAndHomePageOrEmptiesThem) {
    abreLista();
    script.OnModal("F_Banco_Detalhe", [&](TForm& f) {
        // Typing the code is not enough: the copy runs when the focus leaves the edit, hence the
        // move to DBEdit_Nome before the fields are read.
        f.UserType("DBEdit_Codigo", "341");
        f.UserFocus("DBEdit_Nome");
        EXPECT_EQ(banco().FieldByName("NOME")->AsString(), "ITAU");
        EXPECT_EQ(banco().FieldByName("HOME_PAGE")->AsString(), "www.itau.com.br");
        // The second code is typed into the same record, where the values of 341 are still
        // present. That proves an unknown code clears them; in a fresh record they would be empty
        // anyway.
        f.UserType("DBEdit_Codigo", "999");
        f.UserFocus("DBEdit_Nome");
        EXPECT_TRUE(banco().FieldByName("NOME")->IsNull());
        EXPECT_TRUE(banco().FieldByName("HOME_PAGE")->IsNull());
        // The insert is dropped before the form closes, so no half-filled bank is left pending.
        banco().Cancel();
        f.Close();
    });
    F_Banco->UserClick("B_Novo");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BankRegister, AHomologatedAccountLocksTheBanksIdentity) {
    abreLista();
    struct Caso {
        double banco;
        bool travado;
    };
    // 341 through its own agency's account, 237 through the correspondent
    // account of an account elsewhere, 33 has none.
    for (const Caso& c : {Caso{341, true}, Caso{237, true}, Caso{33, false}}) {
        SCOPED_TRACE(c.banco);
        altera(c.banco, [&](TF_Banco_Detalhe& d) {
            // The lock has two signs that must agree: the edit refuses typing and takes the menu
            // colour. For 33 both edits must stay writable in the window colour.
            for (TDBEdit* e : {d.DBEdit_Codigo, d.DBEdit_Nome}) {
                EXPECT_EQ(e->ReadOnly(), c.travado);
                EXPECT_EQ(e->Color(), c.travado ? clMenu : clWindow);
            }
            // The home page stays editable even for a locked bank, so the lock must not be widened
            // to the whole form.
            EXPECT_FALSE(d.DBEdit_HomePage->ReadOnly());
            EXPECT_EQ(d.DBCheckBox_Correspondente->Enabled(), !c.travado);
        });
    }
    // Asks the rule directly, without a form. Bank 104 is not among the four banks of the list (1,
    // 33, 237, 341), and a code like that answers false.
    EXPECT_TRUE(BancoPossuiHomologacao(1));
    EXPECT_FALSE(BancoPossuiHomologacao(104));
    // A new bank after a locked one is editable again.
    vaiPara(341);
    // The list stands on 341 when B_Novo is clicked, so a lock carried over from that row would
    // show up in these checks.
    script.OnModal("F_Banco_Detalhe", [&](TForm& f) {
        auto& d = static_cast<TF_Banco_Detalhe&>(f);
        EXPECT_FALSE(d.DBEdit_Codigo->ReadOnly());
        EXPECT_TRUE(d.DBCheckBox_Correspondente->Enabled());
        banco().Cancel();
        f.Close();
    });
    F_Banco->UserClick("B_Novo");
}

TEST_F(BankRegister, TheIspbEditTakesDigitsOnlyAndKeepsEight) {
    abreLista();
    altera(33, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TS_PagamentoEletronico);
        // Letters are dropped without using up a place: 12, 3456 and 78 make the eight digits and
        // 9012 no longer fits. If the text were cut to eight characters first, 12ab3456 would
        // leave just 123456.
        d.UserType("DBEdit_ISPB", "12ab3456x789012");
        EXPECT_EQ(d.DBEdit_ISPB->Text(), "12345678");
    });
    EXPECT_EQ(committed("SELECT CODIGO_ISPB FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 33").toString(), "12345678");
}

TEST_F(BankRegister, ChequeDialogsEditTheBankRowThatIsSavedWithTheBank) {
    abreLista();
    altera(33, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TS_Cheque);
        // Each dialog's handler is queued right before the button that opens it, from inside the
        // handler of the detail form, since the dialogs open on top of that form.
        script.OnModal("F_Detalhe_Banco_Cheque_Valores", [&](TForm& f) {
            EXPECT_EQ(f.Caption(), "Detalhes do Valor...");
            EXPECT_EQ(f.ActiveControl()->Name(), "SpinEdit_Linha");
            // Typed without naming a control, so the 5 reaches LINHA_VALOR only if the dialog
            // really opens with the line edit ready for input.
            f.TypeText("5");
            f.UserType("SpinEdit_Coluna", "40");
            // Sair while the column is still being typed.
            f.UserClick("B_Sair");
        });
        d.UserClick("B_ChequeValor");
        // The dialog works on the bank's own pending record, so both numbers can be read here as
        // soon as it has closed, including the 40 whose edit was still active.
        EXPECT_EQ(banco().FieldByName("LINHA_VALOR")->AsFloat(), 5);
        EXPECT_EQ(banco().FieldByName("COLUNA_VALOR")->AsFloat(), 40);
        script.OnModal("F_Detalhe_Banco_Cheque_Ano", [&](TForm& f) {
            auto& ano = static_cast<TF_Detalhe_Banco_Cheque_Ano&>(f);
            EXPECT_EQ(ano.Q_Casas.RecordCount(), 2);
            // This choice ends up as 2 in ANO_QUANTIDADE_CASAS.
            f.UserSelect("DBLookupComboBox_Casas", 1);
            f.UserClick("B_Sair");
        });
        d.UserClick("B_ChequeAno");
        script.OnModal("F_Detalhe_Banco_Cheque_Vencimento", [&](TForm& f) {
            f.UserType("DBEdit_Descricao", "PARA ");
            f.UserClick("B_Sair");
        });
        d.UserClick("B_ChequeVencimento");
        // Nothing is saved by the dialogs.
        EXPECT_TRUE(committed("SELECT LINHA_VALOR FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 33").isNull());
        // A lookup by name in the detail form must find nothing once a dialog has closed;
        // otherwise each opening would leave another form behind.
        for (const char* nome : {"F_Detalhe_Banco_Cheque_Valores", "F_Detalhe_Banco_Cheque_Ano"})
            EXPECT_EQ(d.FindComponent(nome), nullptr) << nome << " is released";
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The values of the three dialogs reach the table together with the bank: 5 and 40 from the
    // first, 2 from the second and the text with its trailing blank from the third.
    EXPECT_EQ(committed("SELECT LINHA_VALOR || '|' || COLUNA_VALOR || '|' || ANO_QUANTIDADE_CASAS || '|' || "
                        "DESCRICAO_VENCIMENTO FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 33")
                  .toString(),
              "5|40|2|PARA ");
}

TEST_F(BankRegister, HistoryCodesAreCheckedByMovementKind) {
    abreLista();
    altera(341, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TS_Extrato);
        script.OnModal("F_Banco_Detalhe_Extrato_Bancario", [&](TForm& f) {
            auto& h = static_cast<TF_Banco_Detalhe_Extrato_Bancario&>(f);
            // The dialog edits the history dataset of the detail form, so the checks below read
            // the pending record directly from there.
            db::TDataSet& q = d.Q_Historico;
            EXPECT_EQ(f.ActiveControl(), h.DBEdit_Descricao);
            EXPECT_EQ(q.FieldByName("ATUALIZA_EXTRATO")->AsFloat(), 1);
            EXPECT_EQ(q.FieldByName("FORMA_BUSCA_HIST_BANCARIO")->AsFloat(), 0);
            EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsFloat(), 341);
            // The key is already present on the open insert and does not wait for the post.
            EXPECT_EQ(q.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")->AsFloat(), 50);
            struct Caso {
                const char* campo;
                const char* codigo;
                const char* mensagem;  // "" accepted
                const char* descricao;
            };
            // 10 and 11 are credit codes and 20 is a debit code, so each side is tried with a code
            // of the other kind and one of its own. The order matters: the credit side ends on the
            // accepted 10, which is cleared after the loop, and the debit side on 20, which is
            // saved.
            const Caso casos[] = {
                {"DBEdit_Credito", "20", "Histórico Bancário não é do tipo 'Crédito'.", ""},
                {"DBEdit_Credito", "99", "Histórico Bancário Inexistente.", ""},
                {"DBEdit_Credito", "10", "", "DEPOSITO"},
                {"DBEdit_Debito", "11", "Histórico Bancário não é do tipo 'Débito'.", ""},
                {"DBEdit_Debito", "20", "", "TARIFA"},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(std::string(c.campo) + " " + c.codigo);
                const bool credito = std::string(c.campo) == "DBEdit_Credito";
                // The check runs when the focus leaves the edit, so the message has to be expected
                // before UserFocus below.
                if (*c.mensagem) script.Expect(DialogKind::Information, c.mensagem).Answer(mrOk);
                f.UserType(c.campo, c.codigo);
                f.UserFocus("DBEdit_Descricao");
                // A refused code holds the focus in its own edit, while an accepted one lets it
                // move on to the description.
                EXPECT_EQ(f.ActiveControl()->Name(), *c.mensagem ? c.campo : "DBEdit_Descricao");
                if (!*c.mensagem) {
                    // Each side has its own description field, so a credit code must not fill the
                    // debit one.
                    EXPECT_EQ(q.FieldByName(credito ? "DESC_HIST_CRE" : "DESC_HIST_DEB")->AsString(), c.descricao);
                } else {
                    // A refused code stays in the edit and would bring its message again on the
                    // next exit, when none is expected. The codes refused here have two digits,
                    // hence the two backspaces.
                    f.UserType(c.campo, "");
                    f.TypeText("\b\b");
                    f.UserFocus("DBEdit_Descricao");
                }
            }
            // A cleared code empties its description.
            f.UserFocus("DBEdit_Credito");
            // The edit still holds the accepted 10, so two backspaces empty it.
            f.TypeText("\b\b");
            f.UserFocus("DBEdit_Descricao");
            EXPECT_TRUE(q.FieldByName("DESC_HIST_CRE")->IsNull());
            // The statement text is required.
            script.Expect(DialogKind::Information, "Campo descrição precisa ser preenchido.").Answer(mrOk);
            // The history is refused while its text is empty, and the form stays open so that the
            // user can go on typing.
            f.UserClick("B_Grava");
            EXPECT_TRUE(f.Visible());
            f.UserType("DBEdit_Descricao", "tarifa banc");
            // While the focus is still in the edit, the typed text has not reached the field. It
            // arrives on leaving, and then in capitals.
            EXPECT_EQ(q.FieldByName("HISTORICO_CORRESPONDENTE")->AsString(), "");
            f.UserFocus("DBEdit_Debito");
            EXPECT_EQ(q.FieldByName("HISTORICO_CORRESPONDENTE")->AsString(), "TARIFA BANC");
            f.UserClick("B_Grava");
        });
        d.UserClick("B_AdicionaHistorico");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
    // NVL shows the cleared credit code as a dash. In Oracle a null joined with || simply
    // vanishes, which would be harder to read in a failed comparison.
    EXPECT_EQ(committed("SELECT HISTORICO_CORRESPONDENTE || '|' || NVL(TO_CHAR(CODIGO_HISTORICO_BANCARIO), '-') || '|' "
                        "|| CODIGO_HISTORICO_BANCARIO_DEB || '|' || ATUALIZA_EXTRATO FROM "
                        "TORVO_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 341")
                  .toString(),
              "TARIFA BANC|-|20|1");
}

TEST_F(BankRegister, ProductsAreWrittenAtOnceAndNeverOfferedTwice) {
    abreLista();
    altera(341, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TS_Produtos);
        // The bank starts with one product, the one with id 1 that is removed at the end.
        EXPECT_EQ(d.Q_Produto.RecordCount(), 1);
        script.OnModal("F_PesquisaGlobal5", [&](TForm& f) {
            auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
            std::vector<std::string> oferecidos;
            // The offer is read in display order, so the comparison checks the sorting as well.
            // The product the bank already has must be missing from it.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos.push_back(p.Query.FieldByName("Descrição")->AsString());
            EXPECT_EQ(oferecidos, (std::vector<std::string>{"FUNDO DI", "POUPANCA"}));
            EXPECT_EQ(p.ComboBox1->Text(), "Descrição");
            EXPECT_EQ(p.ComboBox2->Text(), "Contendo");
            // B_OK takes the row the search stands on, so the cursor has to be on product 3 before
            // the click.
            ASSERT_TRUE(p.Query.Locate("Código", Value(3.0)));
            f.UserClick("B_OK");
        });
        d.UserClick("B_AdicionaProduto");
        // Committed while the bank is still open.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 341 AND "
                            "ID_PRODUTO_FINANCEIRO = 3")
                      .asInt(),
                  1);
        // After the insert the product list stands on the new row, so the user sees what was
        // added.
        EXPECT_EQ(d.Q_Produto.FieldByName("DESCRICAO")->AsString(), "POUPANCA");
        // Writing the product must neither post nor cancel the bank, whose own edits are still
        // pending.
        EXPECT_EQ(banco().State(), db::dsEdit);
        // Cancel inserts nothing.
        script.OnModal("F_PesquisaGlobal5", [&](TForm& f) { f.UserClick("B_Cancela"); });
        d.UserClick("B_AdicionaProduto");
        // Still 2, the original product and the one just added: the cancelled search changed
        // nothing.
        EXPECT_EQ(d.Q_Produto.RecordCount(), 2);
        // Removal asks first.
        ASSERT_TRUE(d.Q_Produto.Locate("ID_PRODUTO_FINANCEIRO", Value(1.0)));
        // The same removal is tried with both answers. After No the count has to remain 2, so the
        // question comes before the delete.
        script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(mrNo);
        d.UserClick("B_ExcluiProduto");
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 341").asInt(),
                  2);
        script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(mrYes);
        d.UserClick("B_ExcluiProduto");
        // Counting product 1 alone proves that the chosen row went, and not merely that one row
        // fewer is left.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 341 AND "
                            "ID_PRODUTO_FINANCEIRO = 1")
                      .asInt(),
                  0);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BankRegister, ListHeadingsSortAndDeleteAsks) {
    abreLista();
    auto codigos = [&] {
        // Reads the codes in the dataset's current order. It walks to the end and leaves the
        // cursor there, so a row must be chosen again before anything acts on the current one.
        std::vector<double> out;
        for (banco().First(); !banco().Eof(); banco().Next())
            out.push_back(banco().FieldByName("CODIGO_BANCO")->AsFloat());
        return out;
    };
    EXPECT_EQ(codigos(), (std::vector<double>{1, 33, 237, 341}));
    // The click sorts by name instead of code: 237 (BRADESCO) comes before 341 (ITAU), and 33
    // moves from second place to last.
    F_Banco->DBGrid1->UserClickTitle(1);
    EXPECT_EQ(codigos(), (std::vector<double>{1, 237, 341, 33}));
    // codigos left the cursor past the last row, and B_Exclui deletes the current bank, so the
    // list is put on bank 1 first.
    vaiPara(1);
    script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(mrYes);
    F_Banco->UserClick("B_Exclui");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 1").asInt(), 0);
}

TEST_F(BankRegister, TheHistoryLookUpOffersItsKindAndTheNewButtonStartsAnother) {
    abreLista();
    altera(341, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TS_Extrato);
        script.OnModal("F_Banco_Detalhe_Extrato_Bancario", [&](TForm& f) {
            db::TDataSet& q = d.Q_Historico;
            // A history without a description is refused on saving, so this text is needed for
            // B_Novo to get through below.
            f.UserType("DBEdit_Descricao", "DEP");
            script.OnModal("F_PesquisaGlobal", [&](TForm& p) {
                auto& l = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
                std::vector<double> codigos;
                for (l.First(); !l.Eof(); l.Next()) codigos.push_back(l.FieldByName("Código")->AsFloat());
                // Opened from the credit edit, the look-up lists the credit codes and leaves out
                // the debit code 20.
                EXPECT_EQ(codigos, (std::vector<double>{10, 11}));
                ASSERT_TRUE(l.Locate("Código", Value(11.0)));
                p.UserClick("B_OK");
            });
            f.UserFocus("DBEdit_Credito");
            // Key 114 opens the look-up belonging to the edit that has the focus, so
            // DBEdit_Credito is entered first.
            f.PressKey(114);
            // The choice fills both the code and its description while the focus is still in the
            // edit.
            EXPECT_EQ(q.FieldByName("CODIGO_HISTORICO_BANCARIO")->AsFloat(), 11);
            EXPECT_EQ(q.FieldByName("DESC_HIST_CRE")->AsString(), "TED RECEBIDA");
            // "Novo" saves this one, starts the next, the description focused.
            f.UserClick("B_Novo");
            EXPECT_EQ(q.State(), db::dsInsert);
            EXPECT_EQ(f.ActiveControl()->Name(), "DBEdit_Descricao");
            // The first history is committed at this point, while the next one exists just as an
            // open insert and is not counted.
            EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.HISTORICO_CONCILIACAO_EXTRATO").asInt(), 1);
            // The empty second history is dropped; otherwise closing would leave an insert without
            // its required text.
            q.Cancel();
            f.Close();
        });
        d.UserClick("B_AdicionaHistorico");
        EXPECT_EQ(d.Q_Historico.RecordCount(), 1);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BankRegister, AChangedCodeRewritesTheSameRowAndTheListPrintsItsGrid) {
    abreLista();
    altera(33, [&](TF_Banco_Detalhe& d) {
        d.UserType("DBEdit_Codigo", "34");
        // Leaving the code copies or empties the name, so the code is settled first. A name typed
        // before this move would be overwritten.
        d.UserFocus("DBEdit_HomePage");
        d.UserType("DBEdit_Nome", "SANTANDER NOVO");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 33").asInt(), 0);
    // The 9 shows that the row of bank 33 itself was rewritten under code 34: a newly inserted
    // bank would carry the default 1.
    EXPECT_EQ(
        committed("SELECT NOME || '|' || NUMERO_INICIAL_REMESSA_PAGFOR FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 34")
            .toString(),
        "SANTANDER NOVO|9");
    std::vector<framework::PedidoListagem> pedidos;
    // The listing hook is replaced by one that just collects the requests. The previous hook is
    // kept and put back right after the click, so that later tests are not affected.
    framework::TMostraListagem anterior =
        framework::DefineMostraListagem([&](const framework::PedidoListagem& p) { pedidos.push_back(p); });
    F_Banco->UserClick("B_Print");
    framework::DefineMostraListagem(anterior);
    // Stops the test here when nothing was collected, because the next lines read the first
    // element.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Grid, F_Banco->DBGrid1);
    EXPECT_EQ(pedidos[0].Titulo, "Listagem Banco");
}

}  // namespace
}  // namespace banks::testing
