// The tab "Distribuição Financeira" of the title detail: the rights behind
// its buttons, the checks a line must pass before it is posted under both
// charts of accounts, the entry-invoice lock, the minimum term, the totals,
// the delete warning and the lines taken from an apportionment table.
#include <algorithm>

#include "payables/tests/custo/CustoFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Opens the title detail, works on its cost lines and compares the outcome with the rows stored. A
// title comes from tituloDe, titulo or preparaDireitos and is shown through alteraDaLista or
// mostraComoABaixa, whose callback does the work and ends with sai. Lines enter either through the
// query, by novaLinha and Post, or through the buttons and the dialog. The messages a step should
// raise are queued in script before that step runs, and several tests then compare the script's
// Verify with an empty text.
class DistribuicaoTest : public CustoFixture {
protected:
    // A new line in the detail's line query, as the dialog leaves it before
    // its save: the expense item left (which, under the unified chart, reads
    // its account), the object typed.
    void novaLinha(const Value& empenho_, const Value& objeto_, bool unificado) {
        // The account check comes last, when object and expense item are both in the line. The
        // line is left in insert state, so the caller has to Post or Cancel it before the next
        // one.
        linhas().Insert();
        linhas().FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto_);
        linhas().FieldByName("CODIGO_EMPENHO")->SetValue(empenho_);
        if (unificado) dialogo().verifica_conta_contabil(empenho_);
    }
};

// Each row of the table posts one new line on the same title. A row with a text must be refused
// with that message; a row without one must post and end with the object in objetoDepois. Posted
// lines are dropped again, so no row depends on the one before it.
TEST_F(DistribuicaoTest, TheChecksBeforeALineIsPostedForBothChartsAndMethodC) {
    struct Caso {
        int unificado;
        bool metodoC;
        int empenho;
        Value objeto;
        bool semVinculos;  // ANA linked to no cost object
        DialogKind tipo;
        const char* texto;  // nullptr: posted
        // Compared for posted rows alone, which is why the refused ones leave it empty. It may
        // differ from what was typed: under the unified chart, item 10 with object 2 ends with
        // object 1, and item 40 with object 1 ends with none.
        Value objetoDepois;
    };
    // The value ok is a filler for the posted rows: tipo is read when texto is set, and there it
    // is W or E.
    const DialogKind W = DialogKind::Warning, E = DialogKind::Error, ok = DialogKind::Information;
    const Caso casos[] = {
        // Plain chart.
        {0, false, 10, Value(1), false, ok, nullptr, Value(1)},
        {0, false, 50, Value(4), false, W, "Empenho Inexistente ou não permitido para o usuário!", {}},
        {0, false, 10, Value(4), false, W, "Objeto Custo Inexistente ou não permitido para o usuário!", {}},
        {0, false, 10, Value(), false, W, "Empenho não cadastrado ou não permitido para o objeto de custo!", {}},
        {0, false, 70, Value(1), false, W, "Empenho não cadastrado ou não permitido para o objeto de custo!", {}},
        {0, false, 60, Value(), false, W, "Empenho Inexistente ou não permitido para o usuário!", {}},
        // Method C asks nothing of the user's links, the other checks stay.
        {0, true, 60, Value(), false, ok, nullptr, Value()},
        {0, true, 50, Value(4), false, W, "Objeto Custo não cadastrado ou não permitido para o usuário!", {}},
        {0,
         false,
         30,
         Value(1),
         false,
         E,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
         {}},
        // Unified chart: one object (possui_objeto_custo 1) fixes it.
        {1, false, 10, Value(2), false, ok, nullptr, Value(1)},
        {1, false, 10, Value(1), true, ok, nullptr, Value(1)},
        // Two objects (2): the user's links are asked.
        {1, false, 20, Value(2), false, ok, nullptr, Value(2)},
        {1, false, 20, Value(2), true, W, "Conta Contábil Inexistente ou não permitida para o usuário!", {}},
        {1,
         false,
         20,
         Value(3),
         false,
         W,
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no "
         "Plano de Contas Unificado, aba Objeto Custo!",
         {}},
        {1, true, 20, Value(3), false, W, "Conta Contábil não cadastrada ou não permitida para o objeto de custo!", {}},
        {1,
         false,
         20,
         Value(5),
         false,
         E,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
         {}},
        // No cost centre (0): the object goes.
        {1, false, 40, Value(1), false, ok, nullptr, Value()},
        {1,
         false,
         80,
         Value(1),
         false,
         E,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
         "de Contas! ",
         {}},
    };
    // One title serves all the rows, since none of them leaves a line stored.
    const auto k = tituloDe(100);
    int n = 0;
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(++n);
            // Written for each row, with an empty value when method C is off, so the setting of
            // one row does not reach the next.
            configura("CALCULO_FATURAMENTO", c.metodoC ? Value("METODO_C") : Value());
            // Moves the employee row to another id, 2 when the case wants ANA without links and 1
            // otherwise. Being set on each pass, it also brings the links back for the row that
            // follows.
            run("UPDATE TORVO_RH.FUNCIONARIO SET ID_FUNCIONARIO = :I", {{"I", {}, Value(c.semVinculos ? 2 : 1)}});
            // Detail and dialog each hold their own copy of the chart flag. Both must be set
            // before novaLinha, which runs the dialog's account check.
            d.plano_contas_unificado = c.unificado;
            dialogo().plano_contas_unificado = c.unificado;
            novaLinha(Value(c.empenho), c.objeto, c.unificado == 1);
            linhas().FieldByName("CODIGO_HISTORICO")->SetAsInteger(5);
            if (c.texto) {
                script.Expect(c.tipo, c.texto);
                // The refusal reaches the caller as EAbort, after the message queued above has
                // been shown. The query then remains in insert state, and the Cancel below is what
                // frees it for the next row.
                EXPECT_THROW(linhas().Post(), ui::EAbort);
                EXPECT_EQ(linhas().State(), db::dsInsert) << "the line stays in edit";
                linhas().Cancel();
            } else {
                linhas().Post();
                db::TField* objeto_ = linhas().FieldByName("CODIGO_OBJETO_CUSTO");
                // Emptiness is compared first, because an object that was removed and an object
                // that reads as 0 would look alike through AsInteger.
                EXPECT_EQ(objeto_->IsNull(), c.objetoDepois.isNull());
                if (!c.objetoDepois.isNull()) {
                    EXPECT_EQ(objeto_->AsInteger(), c.objetoDepois.asInt());
                }
                // The test sets the history code 5 and never the id; 55 must have been filled in
                // by the time the line is posted.
                EXPECT_EQ(linhas().FieldByName("ID_HISTORICO")->AsInteger(), 55);
                // Post leaves the line among the pending updates of the query. Dropping them keeps
                // it out of the table and out of the next row's way.
                linhas().CancelUpdates();
            }
            EXPECT_EQ(script.Verify(), "");
        }
        sai(d);
    });
}

// On a title tied to an entry invoice, a new line, another object, another expense item and a
// deletion are all refused with the same text, while a new value or remark is accepted. The first
// four would make the title's apportionment differ from the invoice's in its accounts or objects.
TEST_F(DistribuicaoTest, TheLinesOfAnInvoiceTitleFollowTheInvoice) {
    // The date lies thirty days back and the invoice below was entered five days back, so the
    // invoice falls after it.
    configura("DATA_SISTEMA_CUSTO_NE", Value(DateTime(Dia(-30))));
    const auto k = tituloDe(100, "M");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_ENTRADA, VALOR_TOTAL) "
        "VALUES (7, 'M', :D, 100)",
        {{"D", platform::DataType::DateTime, Value(DateTime(Dia(-5)))}});
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 7");
    // Stored directly, without the dialog, because the lock under test would refuse this line if
    // it were posted on the screen.
    linhaGravada(k, 100, 10, Value(1));
    const std::string trava =
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
        "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        ASSERT_EQ(linhas().RecordCount(), 1);
        // A new line.
        novaLinha(Value(10), Value(1), false);
        script.Expect(DialogKind::Error, trava);
        EXPECT_THROW(linhas().Post(), ui::EAbort);
        linhas().Cancel();
        // A changed object, a changed expense item.
        for (auto [empenho_, objeto_] : {std::pair{10, 2}, {20, 1}}) {
            // The stored line has item 10 and object 1. The pair 10 and 2 therefore changes the
            // object alone, and 20 and 1 the item alone, so each field is shown to trigger the
            // lock by itself.
            linhas().Edit();
            linhas().FieldByName("CODIGO_EMPENHO")->SetAsInteger(empenho_);
            linhas().FieldByName("CODIGO_OBJETO_CUSTO")->SetAsInteger(objeto_);
            script.Expect(DialogKind::Error, trava);
            EXPECT_THROW(linhas().Post(), ui::EAbort);
            // Brings back item 10 and object 1; otherwise the second pair would start from the
            // values of the first.
            linhas().Cancel();
        }
        // A changed value or remark passes.
        linhas().Edit();
        linhas().FieldByName("VALOR")->SetAsFloat(90);
        linhas().FieldByName("OBSERVACAO")->SetAsString("ajuste");
        linhas().Post();
        // The accepted change is dropped, so the deletion that follows meets the line as it was
        // stored.
        linhas().CancelUpdates();
        // A deletion, asked for and refused.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        // Queued second because the user is asked first: the lock answers after the Yes, not in
        // place of the question.
        script.Expect(DialogKind::Error, trava);
        d.UserClick(*d.b_exclui);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 1);
        EXPECT_EQ(script.Verify(), "");
        sai(d);
    });
}

// The term is 15 days in every row. A company minimum of 30 refuses it, unless the release
// function returns 1. A minimum for the expense item takes the place of the company's, in both
// directions: 10 lets the line pass against 30, and 20 refuses it against 10. An item minimum of 0
// asks for no term. On a settled title the company's 30 no longer counts, but the item's 20 still
// does.
TEST_F(DistribuicaoTest, TheMinimumTermWithAndWithoutARelease) {
    // Issued ten days ago, due in five: fifteen days.
    struct Caso {
        double empresa;
        // Null means no row for the item, so the company's minimum applies; 0 is a stored row and
        // switches the minimum off.
        Value porEmpenho;
        bool baixado;
        int liberado;
        int limiteRecusado;  // 0: posted
    } casos[] = {
        {30, Value(), false, 0, 30},   {30, Value(), false, 1, 0},  {30, Value(10), false, 0, 0},
        {10, Value(20), false, 0, 20}, {30, Value(0), false, 0, 0}, {30, Value(), true, 0, 0},
        {30, Value(20), true, 0, 20},
    };
    // Holds the arguments of each call to the release function. It is emptied for every case, so
    // its size counts the calls of that case alone.
    std::vector<std::vector<Value>> pedidos;
    int liberado = 0;
    // The function is registered once and reads liberado by reference, so each case changes the
    // answer by assigning the variable.
    server().registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                              [&](platform::oracle::CallContext&, const std::vector<Value>& a) {
                                  pedidos.push_back(a);
                                  return Value(std::int64_t(liberado));
                              });
    // The 9 links the company's parameters to the item rows inserted below, which carry the same
    // ID_PARAMETRO.
    parametros(1, "ID_PARAMETRO", Value(9));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(++n);
        parametros(1, "DIAS_MINIMO_VENCIMENTO", Value(c.empresa));
        // Removes the item minimum of the previous case; left in place, it would still override
        // the company's value.
        run("DELETE FROM TORVO_FIN.PARAMETROS_EMPENHO");
        if (!c.porEmpenho.isNull())
            run("INSERT INTO TORVO_FIN.PARAMETROS_EMPENHO (ID_PARAMETRO, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) "
                "VALUES (9, 10, :D)",
                {{"D", {}, c.porEmpenho}});
        liberado = c.liberado;
        pedidos.clear();
        // The number is different for each case, which lets the check of the recorded arguments
        // tell this title from the earlier ones.
        Titulo t;
        t.indice = 2;
        t.numero = "NF-" + std::to_string(n);
        if (c.baixado) t.baixa = Value(Dia(-1));
        const auto k = titulo(t);
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            novaLinha(Value(10), Value(1), false);
            if (c.limiteRecusado) {
                script.Expect(DialogKind::Information, "O prazo de vencimento deve ser maior que " +
                                                           std::to_string(c.limiteRecusado) + " dias!");
                EXPECT_THROW(linhas().Post(), ui::EAbort);
                linhas().Cancel();
            } else {
                linhas().Post();
                linhas().CancelUpdates();
            }
            sai(d);
        });
        EXPECT_EQ(script.Verify(), "");
        // The release is asked for when the term falls short, whether the answer lets the line
        // pass or not. The check covers those cases, the refused ones and the released one, and
        // expects a single call. For the others, the number of calls is not looked at.
        if (c.limiteRecusado || c.liberado) {
            // Company, supplier, number, releasing user, due date.
            ASSERT_EQ(pedidos.size(), 1u);
            EXPECT_EQ(pedidos[0][0].asInt(), 1);
            EXPECT_EQ(pedidos[0][1].asInt(), 100);
            EXPECT_EQ(pedidos[0][2].toString(), t.numero);
            EXPECT_EQ(pedidos[0][3].toString(), "ANA");
        }
    }
}

// Goes through the cases of rights with one stored line of 40, trying add, change and delete on
// each. A missing right shows as a message after the click, and the dialog must then stay closed.
TEST_F(DistribuicaoTest, RightsOfTheThreeButtons) {
    int n = 0;
    for (const CasoDireitos& c : casosDireitos()) {
        SCOPED_TRACE(++n);
        const auto k = preparaDireitos(c);
        linhaGravada(k, 40, 10, Value(1));
        alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            abreDistribuicao(d);
            // The actions are 0 for add, 1 for change and 2 for delete. Add and delete are both
            // answered with No, so the stored line is still there for each action and for the
            // amounts in the messages.
            for (int acao = 0; acao < 3; ++acao) {
                SCOPED_TRACE(acao);
                ui::TSpeedButton* botao = acao == 0 ? d.b_adiciona : acao == 1 ? d.b_modifica : d.b_exclui;
                // The button is enabled even in the cases that are refused: the right is tested by
                // the click, not by the state of the button.
                ASSERT_TRUE(botao->Enabled());
                bool abriu = false;
                if (c.recusa) {
                    script.Expect(DialogKind::Information, recusaDireitos(acao, c.recusa));
                } else if (acao == 2) {
                    // Two messages are due although the deletion is declined, since the warning
                    // about the rest follows either answer. With 40 apportioned out of 100, it
                    // names 60.
                    script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
                    script.Expect(DialogKind::Warning,
                                  "Atenção! Faltam 60 a serem distribuídos na apuração dos custos!!!");
                } else {
                    script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
                        abriu = true;
                        // A new line already counts as a change, so leaving it asks about saving.
                        // The line opened for changing was not touched and closes without a
                        // question.
                        if (acao == 0) script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
                        f.UserClick("B_Sair");
                    });
                }
                d.UserClick(*botao);
                EXPECT_EQ(abriu, !c.recusa && acao < 2);
                EXPECT_EQ(script.Verify(), "");
            }
            sai(d);
        });
        // Empties the lines, so the next case again starts with nothing but its own line of 40.
        run("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR");
    }
}

TEST_F(DistribuicaoTest, OnAClosedInvoiceTitleThePopUpAddAndDeleteDoNothing) {
    const auto k = tituloDe(100);
    linhaGravada(k, 40, 10, Value(1));
    // The flag below lives in the detail, which has to exist before the title is opened.
    if (!lista) cria();
    // Set ahead of the opening, so that it already holds when the buttons get their states.
    detalhe().v_nota_entrada_fechado = true;
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        EXPECT_FALSE(d.b_adiciona->Enabled());
        EXPECT_FALSE(d.b_exclui->Enabled());
        EXPECT_TRUE(d.b_modifica->Enabled());
        // The menu entries keep the states the enabling gave them.
        ASSERT_TRUE(d.Adiciona1->Enabled());
        // Both entries must be enabled here, or the clicks below would prove nothing: with a
        // disabled entry, it would not be the handler that held back.
        ASSERT_TRUE(d.Exclui1->Enabled());
        // Drops the statements of the opening, so that any write found afterwards comes from the
        // two clicks.
        connection().clearStatementLog();
        d.UserClick(*d.Adiciona1);
        d.UserClick(*d.Exclui1);
        EXPECT_TRUE(escritas("TITULO_PAGAR").empty()) << "nothing saved, nothing deleted";
        EXPECT_EQ(linhas().RecordCount(), 1);
        EXPECT_EQ(script.Verify(), "");
        // Changing stays possible.
        bool abriu = false;
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
            abriu = true;
            f.UserClick("B_Sair");
        });
        d.UserClick(*d.Modifica1);
        EXPECT_TRUE(abriu);
        // Set by hand above, so taken back by hand before the screen closes.
        d.v_nota_entrada_fechado = false;
        sai(d);
    });
}

// Follows the rest of a title of 100 as lines come and go: 100 at first, 70 after a line of 30,
// 100 again once that line is deleted. The same figure appears in the label, in the value proposed
// for a new line and in the delete warning.
TEST_F(DistribuicaoTest, TotalsNewLineDefaultsAndTheDeleteWarning) {
    const auto k = tituloDe(100);
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        // No line: the totals are empty, "A Distribuir" shows the title's value.
        EXPECT_TRUE(d.Q_Total_Custo.IsEmpty());
        EXPECT_EQ(d.DBTextADistribuir->Caption(), "100,00");
        EXPECT_EQ(d.DBGrid2->Columns(2)->Title.Caption, "Empenho");
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
            // With nothing apportioned yet, the new line proposes the whole value of the title and
            // already carries its key.
            EXPECT_DOUBLE_EQ(linhas().FieldByName("VALOR")->AsFloat(), 100);
            EXPECT_EQ(linhas().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), k);
            EXPECT_EQ(dialogo().DBText12->Caption(), "100,00");
            f.UserType("DBEdit1", "30");
            f.UserType("DBEdit3", "10");
            f.UserType("DBEdit2", "1");
            f.UserClick("B_Grava");
        });
        d.UserClick(*d.b_adiciona);
        EXPECT_EQ(committed("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asDouble(), 30);
        // The line of 30 is counted as soon as the dialog has saved it: 100 less 30 leaves 70.
        EXPECT_EQ(d.DBTextDistribuido->Caption(), "30,00");
        EXPECT_EQ(d.DBTextADistribuir->Caption(), "70,00");
        ASSERT_EQ(linhas().RecordCount(), 1);
        EXPECT_EQ(linhas().FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "(1) ADMINISTRATIVO");
        EXPECT_EQ(linhas().FieldByName("DESCRICAO_EMPENHO")->AsString(), "(10) MATERIAL");
        // The next line proposes what is left.
        script.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::TForm& f) {
            EXPECT_DOUBLE_EQ(linhas().FieldByName("VALOR")->AsFloat(), 70);
            EXPECT_EQ(dialogo().DBText12->Caption(), "70,00");
            script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
            f.UserClick("B_Sair");
        });
        d.UserClick(*d.b_adiciona);
        // Declined: the warning still comes, with what is left as plain text.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
        script.Expect(DialogKind::Warning, "Atenção! Faltam 70 a serem distribuídos na apuração dos custos!!!");
        d.UserClick(*d.b_exclui);
        // The last line deleted: the title's value.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        script.Expect(DialogKind::Warning, "Atenção! Faltam 100 a serem distribuídos na apuração dos custos!!!");
        d.UserClick(*d.b_exclui);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 0);
        EXPECT_EQ(d.DBTextADistribuir->Caption(), "100,00");
        sai(d);
    });
    // A rest with cents; none once all is apportioned.
    linhaGravada(k, 39.5, 10, Value(1));
    // With 39.5 and 60.5, the lines add up to exactly 100 and the rest is 0.
    linhaGravada(k, 60.5, 10, Value(2));
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        // Puts the cursor on the smaller line, because the deletion works on the current one and
        // the warning below expects 39.5 to be free afterwards.
        ASSERT_TRUE(linhas().Locate("VALOR", Value(39.5)));
        // No warning is queued after this No: the line stays, nothing is left to apportion, and
        // the warning is left out.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
        d.UserClick(*d.b_exclui);
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        // The rest is written with a decimal comma and without padding, as 39,5, whereas the
        // labels show two decimals, as in 100,00.
        script.Expect(DialogKind::Warning, "Atenção! Faltam 39,5 a serem distribuídos na apuração dos custos!!!");
        d.UserClick(*d.b_exclui);
        sai(d);
    });
}

TEST_F(DistribuicaoTest, LinesFromAnApportionmentTableAfterTheUserConfirms) {
    // Has to be stored before the title is opened: the apportionment panel and the heading of the
    // third grid column are checked right after the opening.
    configura("PLANO_CONTAS_UNIFICADO", Value(1));
    run("INSERT INTO TORVO_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, 'RATEIO ADM')");
    run("INSERT INTO TORVO_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (2, 'RATEIO COMERCIAL')");
    // The two shares, 60 and 40, make 100 per cent, so the lines taken from table 1 must add up to
    // the full 200 of the title.
    run("INSERT INTO TORVO_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL) "
        "VALUES (1, 1, 10, 60)");
    run("INSERT INTO TORVO_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL) "
        "VALUES (1, 2, 20, 40)");
    const auto k = tituloDe(200);
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        abreDistribuicao(d);
        ASSERT_TRUE(d.Panel12->Visible());
        EXPECT_EQ(d.DBGrid2->Columns(2)->Title.Caption, "Conta Contábil");
        // F3 in the code looks the tables up.
        script.OnModal("F_PesquisaGlobal5", [&](ui::TForm& f) {
            auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(listados(p.Query, "Descrição"), (std::vector<std::string>{"RATEIO ADM", "RATEIO COMERCIAL"}));
            ASSERT_TRUE(p.Query.Locate("Tabela", Value(1.0)));
            f.UserClick("B_OK");
        });
        // The key goes to the control that has the focus, so the code field must have it before F3
        // is pressed.
        d.UserFocus(*d.Edit2);
        d.PressKey(114);
        EXPECT_EQ(d.Edit2->Text(), "1");
        EXPECT_EQ(d.Label44->Caption(), "RATEIO ADM");
        // Declined: nothing is included, but the title was saved first.
        q().FieldByName("OBSERVACAO")->SetAsString("com rateio");
        script
            .Expect(DialogKind::Confirmation, "Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADM?")
            .Answer(ui::mrNo);
        d.UserClick(*d.SpeedButton5);
        EXPECT_EQ(committed("SELECT OBSERVACAO FROM TORVO_FIN.TITULO_PAGAR").toString(), "com rateio");
        // After the save that precedes the question, the title is back in edit state and the user
        // can go on typing.
        EXPECT_EQ(q().State(), db::dsEdit);
        EXPECT_EQ(linhas().RecordCount(), 0);
        // Confirmed: the server's block adds the table's lines and commits.
        connection().clearStatementLog();
        script
            .Expect(DialogKind::Confirmation, "Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADM?")
            .Answer(ui::mrYes);
        d.UserClick(*d.SpeedButton5);
        bool bloco = false;
        // The call and the COMMIT must be found in the same statement. Finding them in two
        // separate ones would not show that the block itself commits.
        for (const auto& s : connection().statementLog())
            if (s.sql.find("incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar)") !=
                    std::string::npos &&
                s.sql.find("COMMIT") != std::string::npos)
                bloco = true;
        EXPECT_TRUE(bloco);
        EXPECT_EQ(committed("SELECT SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asDouble(), 200);
        EXPECT_EQ(linhas().RecordCount(), 2) << "the lines are read again";
        // No code, or one that is no number: nothing asked, nothing added.
        for (const char* codigo : {"", "abc", "1;2"}) {
            d.Edit2->SetText(codigo);
            // Setting the text by code does not leave the field, so the exit handler is called by
            // hand. It is what clears the description of the table chosen before.
            d.Edit2Exit(d.Edit2);
            d.UserClick(*d.SpeedButton5);
        }
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR").asInt(), 2);
        EXPECT_EQ(d.Label44->Caption(), "");
        sai(d);
    });
}

// Changing the value of an invoice title from 100 to 250 and going to the lines' page must write
// the new value before the lines are built from it, and read them afterwards. The order is proved
// from the statement log.
TEST_F(DistribuicaoTest, AnInvoiceTitleRebuildsItsLinesInOrder) {
    configura("DATA_SISTEMA_CUSTO_NE", Value(DateTime(Dia(-30))));
    const auto k = tituloDe(100, "M");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, VALOR_TOTAL) VALUES (7, 'M', 100)");
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 7");
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
        "PERCENTUAL) VALUES (7, 1, 10, 100)");
    alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        connection().clearStatementLog();
        q().FieldByName("VALOR")->SetAsFloat(250);
        d.UserSelect(*d.PageControl1, 1);
        // The value written, the title saved (its own update), the block
        // with its COMMIT, the lines read again: in this order.
        const auto log = connection().statementLog();
        // Returns the index of the first statement from desde on that contains the text, or the
        // size of the log if there is none. A start beyond the end also gives the size, so one
        // missing step makes every later search fail too.
        auto posicao = [&](const std::string& parte, std::size_t desde) {
            for (std::size_t i = desde; i < log.size(); ++i)
                if (log[i].sql.find(parte) != std::string::npos) return i;
            return log.size();
        };
        const std::size_t valor = posicao("UPDATE /*PRG #4044*/ TORVO_FIN.TITULO_PAGAR SET VALOR = :VALOR", 0);
        // Starts after the first update. The two texts cannot be confused, as the first statement
        // has a comment between UPDATE and the table name.
        const std::size_t gravar = posicao("UPDATE TORVO_FIN.TITULO_PAGAR", valor + 1);
        const std::size_t bloco = posicao("GERA_CUSTO_TITULO_PAGAR", gravar + 1);
        const std::size_t linhasLidas = posicao("FROM TORVO_FIN.CUSTO_TITULO_PAGAR C", bloco + 1);
        // This one comparison covers all four steps and their order, because a step not found
        // passes the log's size on to the last index. It must also stop the test here, before the
        // log is indexed with bloco.
        ASSERT_LT(linhasLidas, log.size());
        EXPECT_NE(log[bloco].sql.find("COMMIT"), std::string::npos);
        EXPECT_EQ(linhas().RecordCount(), 1);
        // The invoice gives 100 per cent to a single pair of object and item, so the one line
        // carries the new 250, not the earlier 100.
        EXPECT_DOUBLE_EQ(linhas().FieldByName("VALOR")->AsFloat(), 250);
        EXPECT_EQ(committed("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR").asDouble(), 250);
        sai(d);
    });
}

}  // namespace
}  // namespace payables::testing
