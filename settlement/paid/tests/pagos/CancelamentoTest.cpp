// The cancellation of a settlement from the paid page: a movement of two
// titles taken apart title by title, a movement kept by a reversal, the
// cheque's justification, the refusals inside and outside the transaction,
// the compensation and received-cheques branches, the audit row and the
// clean-up after, and the right asked again by the handlers.
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// Ending that the handler adds to a failure raised inside the transaction. The tests compare the
// whole exception text, so the dialog shows the bare message while what() returns message plus
// ending.
const char* const kOperacaoCancelada = "\r\rOperação cancelada!";
const char* const kEletronico =
    "ATENÇÃO: Este pagamento está vinculado à um pagamento eletrônico e não poderá ser cancelado !";

// Settlements are made here by the fixture's liquida and fatura rather than through the settlement
// dialog; the tests then call the screen's click handlers directly. Dialog answers must be queued
// in script before the click, because the handler runs its questions to the end before it returns.
class CancelamentoTest : public PagosFixture {
protected:
    // The justification typed and confirmed, Vezes times.
    void justifica(const std::string& texto, int vezes = 1) {
        // vezes is how many openings of the dialog the same answer serves. Cancelling a numbered
        // cheque of two titles one by one opens it twice, so that test passes 2.
        script.OnModal(
            "F_Pagamento_Titulo_Novo_Cancelar_Cheque",
            [texto](ui::TForm& f) {
                auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Cancelar_Cheque&>(f);
                // The text has to be in place before the OK click: with an empty memo the dialog
                // reports an error and stays open.
                d.Memo1->SetText(texto);
                d.SpeedButton2->Click();
            },
            vezes);
    }
    // Queues one Yes, so it is called again before each whole-row cancellation that gets as far as
    // the question. The single-title handler, SpeedButton4Click, is called in this class without
    // it.
    void confirma() {
        script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrYes);
    }
    // The failure of a handler: its text.
    template <typename F>
    std::string falha(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        // An empty result means that nothing was thrown, so comparing it with an expected message
        // fails when the handler wrongly succeeds.
        return "";
    }
    // Counts justified cancellations, not cheques: one cheque cancelled in two steps gives 2.
    std::int64_t cancelados() { return contagem("TORVO_FIN.CHEQUE_CANCELADO"); }
};

TEST_F(CancelamentoTest, AMovementOfTwoTitlesGoesTitleByTitle) {
    const std::int64_t a = novo(100), b = novo(250, 1, 200);
    const std::int64_t m = liquida({{a, 100}, {b, 250}});
    pagos();
    confirma();
    script.Expect(ui::DialogKind::Error, "ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos");
    // The refusal comes after the user's Yes. Two titles are still paid by the movement, so the
    // whole row is turned down and both payment rows stay.
    EXPECT_THROW(tela->SpeedButton2Click(nullptr), ui::EAbort);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 2);

    justifica("CHEQUE EXTRAVIADO", 2);
    // The single-title handler works on the current row of the details, so the title has to be
    // located first. The second click further down needs no Locate, as b is then the one row left.
    ASSERT_TRUE(tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(a)));
    tela->SpeedButton4Click(nullptr);
    // The movement loses what the cancelled title had paid: 350 - 100 = 250.
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 250);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_FALSE(baixa(b).isNull());
    EXPECT_EQ(ligacoes(m), 1);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(a)), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(b)), 1);
    // The cancelled-cheque record keeps the cheque's full 350, its value before this step, and not
    // the 100 of the title taken out. Reading it as one text works because there is a single row
    // so far.
    EXPECT_EQ(committed("SELECT JUSTIFICATIVA || '/' || NUMERO_CHEQUE || '/' || VALOR || '/' || "
                        "SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.CHEQUE_CANCELADO")
                  .text(),
              "CHEQUE EXTRAVIADO/000123/350/40");
    // The list stays on the movement, now with its other title.
    EXPECT_EQ(tela->Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger(), m);
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{b});

    tela->SpeedButton4Click(nullptr);
    // Once the last title goes, the movement yields null rather than a value of zero: it is
    // removed, not left behind at 250 - 250 = 0.
    EXPECT_TRUE(valorMovimento(m).isNull());
    EXPECT_EQ(ligacoes(m), 0);
    EXPECT_TRUE(baixa(b).isNull());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO").asInt(), 0);
    EXPECT_EQ(tela->Q_Cheque.RecordCount(), 0);
    EXPECT_EQ(cancelados(), 2);
}

TEST_F(CancelamentoTest, ATitleTheUserDoesNotSeeStillCountsForTheWholeRow) {
    // The second argument 2 puts the title out of the user's sight: the details below list a
    // alone, although the movement pays both.
    const std::int64_t a = novo(100), oculto = novo(70, 2);
    liquida({{a, 100}, {oculto, 70}}, "DEP", "D-1");
    pagos();
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{a});
    confirma();
    script.Expect(ui::DialogKind::Error, "ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos");
    // The check counts the titles the movement really pays, not those listed. With the list as its
    // measure, one visible title would pass and the hidden 70 would be cancelled unseen.
    EXPECT_THROW(tela->SpeedButton2Click(nullptr), ui::EAbort);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 2);
    // A movement of hidden titles only leaves the user nothing to cancel.
    const std::int64_t m = liquida({{novo(30, 2), 30}}, "DEP", "D-2", Dia(-1));
    // The second movement is dated a day earlier, so the period is moved to that day to make it
    // the row under test.
    periodo(Dia(-1), Dia(-1));
    EXPECT_TRUE(detalhes().empty());
    confirma();
    // No error dialog is queued for this case: with no visible title the handler just aborts, and
    // the link and the 30 stay.
    EXPECT_THROW(tela->SpeedButton2Click(nullptr), ui::EAbort);
    EXPECT_EQ(ligacoes(m), 1);
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 30);
}

TEST_F(CancelamentoTest, APartlyReversedMovementStaysWithTheReversedNet) {
    const std::int64_t a = novo(100), b = novo(250, 1, 200);
    const std::int64_t m = liquida({{a, 100}, {b, 250}}, "DEP", "D-1");
    // The reversal is made straight through the server package. It leaves b as the one title still
    // paid, so the whole-row request that two paid titles would have blocked goes through.
    run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO(:M, :T, :D, 1, 100, NULL, 'DEP'); END;",
        {{"M", {}, Value(m)}, {"T", {}, Value(a)}, {"D", DataType::DateTime, Value(DateTime(Dia(0)))}});
    pagos();
    ASSERT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
    confirma();
    tela->SpeedButton2Click(nullptr);
    // Cancelling b takes 250 off the 350. The remaining 100 is the part that was paid for a and
    // then reversed, so the movement must not be deleted.
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 100);
    // The cancelled title's link goes; the reversed one keeps its own for
    // its undo.
    EXPECT_EQ(ligacoes(m), 1);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(a)), 1);
    EXPECT_TRUE(baixa(b).isNull());
    EXPECT_EQ(cancelados(), 0);
}

TEST_F(CancelamentoTest, ACheckWithoutNumberNeedsNoJustification) {
    const std::int64_t a = novo(100);
    // An empty document number is listed as "-". The species is still CHE, so it is the missing
    // number that spares the user the justification; no dialog answer is queued here.
    const std::int64_t m = liquida({{a, 100}}, "CHE", "");
    pagos();
    EXPECT_EQ(tela->Q_Cheque.FieldByName("DOCUMENTO")->AsString(), "-");
    confirma();
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(cancelados(), 0);
    EXPECT_TRUE(valorMovimento(m).isNull());
    EXPECT_EQ(ligacoes(m), 0);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
}

TEST_F(CancelamentoTest, TheJustificationIsRequiredAndItsRefusalUndoesEverything) {
    const std::int64_t a = novo(100);
    // The receipt starts as 'A' and a completed cancellation turns it to 'C', so its state shows
    // whether a refused cancellation left work behind in another table.
    run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, SEQUENCIAL_TITULO_PAGAR, "
        "SITUACAO) VALUES (1, :K, 'A')",
        {{"K", {}, Value(a)}});
    const std::int64_t m = liquida({{a, 100}});
    pagos();
    // Closed without OK: nothing of it stays, the withholding receipt neither.
    confirma();
    script.OnModal("F_Pagamento_Titulo_Novo_Cancelar_Cheque", [](ui::TForm& f) {
        dynamic_cast<TF_Pagamento_Titulo_Novo_Cancelar_Cheque&>(f).SpeedButton1->Click();
    });
    EXPECT_EQ(falha([&] { tela->SpeedButton2Click(nullptr); }),
              std::string("Cancelamento do cheque não justificado.") + kOperacaoCancelada);
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 100);
    EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA").text(), "A");
    // The handler must also end its transaction when it fails; one left open would carry over into
    // the second attempt below.
    EXPECT_FALSE(connection().inTransaction());
    // An empty text keeps the dialog open; the text then typed is recorded.
    confirma();
    // The error is queued from inside the modal callback, just before the click that causes it.
    // ModalResult still at mrNone shows that the dialog did not close, so the same opening can go
    // on to accept a text.
    script.OnModal("F_Pagamento_Titulo_Novo_Cancelar_Cheque", [this](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Cancelar_Cheque&>(f);
        script.Expect(ui::DialogKind::Error, "ATENÇÃO: É necessário informar a justificativa !");
        d.SpeedButton2->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        // The surrounding blanks are there to show trimming: the recorded text is "FOLHA RASGADA".
        d.Memo1->SetText("  FOLHA RASGADA  ");
        d.SpeedButton2->Click();
    });
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(committed("SELECT JUSTIFICATIVA FROM TORVO_FIN.CHEQUE_CANCELADO").text(), "FOLHA RASGADA");
    EXPECT_EQ(committed("SELECT SITUACAO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA").text(), "C");
    EXPECT_TRUE(baixa(a).isNull());
}

TEST_F(CancelamentoTest, AnElectronicPaymentNotReturnedIsRefusedInsideTheTransaction) {
    const std::int64_t a = novo(100);
    item(1, "C", a, Value("E"));
    liquida({{a, 100}}, "DEP", "D-1");
    pagos();
    confirma();
    script.Expect(ui::DialogKind::Error, kEletronico);
    // The dialog shows the message alone, while the exception carries it with the ending for a
    // cancelled operation.
    EXPECT_EQ(falha([&] { tela->SpeedButton2Click(nullptr); }), std::string(kEletronico) + kOperacaoCancelada);
    EXPECT_FALSE(baixa(a).isNull());
    // The title's own checks let a positive portfolio value or a returned or
    // unanswered item pass.
    struct Caso {
        Value retorno;
        double carteira;
        // The refusal needs both conditions: a return of "E" and a portfolio value of 0. "E" with
        // 10 passes, and so do a null return and "R" with 0.
        bool recusa;
    } casos[] = {{Value("E"), 0, true}, {Value("E"), 10, false}, {Value(), 0, false}, {Value("R"), 0, false}};
    // Items in the loop are numbered 11 to 14, clear of item 1 created above.
    int n = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retorno.isNull() ? "nulo" : c.retorno.text() + " " + std::to_string(c.carteira));
        const std::int64_t t = novo(50);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = :V WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"V", {}, Value(c.carteira)}, {"K", {}, Value(t)}});
        item(++n, "C", t, c.retorno);
        const std::int64_t f = fatura(t, 50);
        // The settlement was added after the page was opened, so the list is run again before its
        // row can be found.
        tela->b_ExecutaTitClick(nullptr);
        ASSERT_TRUE(linha("ID_PAGAMENTO_FATURA", f));
        if (c.recusa) {
            script.Expect(ui::DialogKind::Error, kEletronico);
            EXPECT_THROW(tela->SpeedButton4Click(nullptr), std::runtime_error);
            EXPECT_FALSE(baixa(t).isNull());
        } else {
            tela->SpeedButton4Click(nullptr);
            EXPECT_TRUE(baixa(t).isNull());
        }
    }
}

// A compensation row carries its payment transaction: each of its
// settlement rows is a group of the liquidation, undone in order, and the
// transaction is given back once none is left.
TEST_F(CancelamentoTest, ACompensationIsUndoneGroupByGroupInOrder) {
    // Both settlement rows carry payment transaction 77. The list shows them as one row whose key
    // is 77, not fa or fb, with both titles in its details.
    const std::int64_t a = novo(100), b = novo(30);
    const std::int64_t fa = fatura(a, 100, 4, Value("LTP"), 77);
    const std::int64_t fb = fatura(b, 30, 4, Value("LTP"), 77);
    run("INSERT INTO TORVO_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_PAGAMENTO, ID_TRANSACAO_LIQUIDACAO, "
        "SEQUENCIAL_RECEBIMENTO_FATURA) VALUES (77, 500, 900)");
    run("INSERT INTO TORVO_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, VALOR_LIQUIDO) VALUES (900, 30)");
    std::vector<std::string> chamadas;
    auto grava = [&](const std::string& nome) {
        return [&, nome](platform::oracle::CallContext& c, std::vector<Value>& args) {
            std::string s = nome;
            for (const Value& v : args) s += " " + v.toString();
            s += " trp=" +
                 c.connection.run("SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR").rows[0][0].toString();
            s += " pf=" + c.connection.run("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_FATURA").rows[0][0].toString();
            chamadas.push_back(s);
        };
    };
    server().registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO.CANCELA_TRANSACAO_LIQUIDACAO", grava("liquidacao"));
    server().registerProcedure("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO", grava("pagamento"));
    pagos();
    ASSERT_TRUE(linha("ID_PAGAMENTO_FATURA", 77));
    EXPECT_TRUE(tela->b_DetalheLiquidacao->Visible());
    EXPECT_EQ(detalhes(), (std::vector<std::int64_t>{a, b}));
    confirma();
    tela->SpeedButton2Click(nullptr);
    // Read the counts as the order of work. The link row is gone before the first call (trp=0).
    // Each group cancels liquidation 500 and then payment 77, and its settlement row is deleted
    // after both, so pf goes 2, 1, 0. The last call, at pf=0, gives back the transaction itself.
    EXPECT_EQ(chamadas, (std::vector<std::string>{"liquidacao 500 LTP trp=0 pf=2", "pagamento 77 trp=0 pf=2",
                                                  "liquidacao 500 LTP trp=0 pf=1", "pagamento 77 trp=0 pf=1",
                                                  "pagamento 77 trp=0 pf=0"}));
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.RECEBIMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"), 0);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_TRUE(baixa(b).isNull());
    EXPECT_NE(fa, fb);
}

TEST_F(CancelamentoTest, AReceivedChequesSettlementCancelsItsChequeLiquidation) {
    const std::int64_t a = novo(100), b = novo(50, 1, 200);
    fatura(a, 100, 3, {}, 77);
    fatura(b, 50, 3, {}, 77);
    // One received cheque of 150 covers both titles, 100 + 50. The rows that follow tie it to
    // payment transaction 77 and to cheque liquidation 61, the key the cancellation has to find.
    run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, VALOR, CODIGO_TIPO_BAIXA) "
        "VALUES (5, 1, 150, 3)");
    run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_CHEQUES (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_CHEQUE_PRE, "
        "ID_TRANSACAO_LIQUIDACAO_CHEQUE) VALUES (77, 5, 61)");
    run("INSERT INTO TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE (ID_TRANSACAO_LIQUIDACAO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) "
        "VALUES (61, 5)");
    run("INSERT INTO TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE (ID_TRANSACAO_TIPO_BAIXA, ID_TRANSACAO_LIQUIDACAO_CHEQUE, "
        "CODIGO_TIPO_BAIXA, VALOR) VALUES (1, 61, 3, 150)");
    std::vector<std::string> liquidacoes;
    server().registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.CANCEL_TRANSACAOLIQUIDACAO_CHQ",
                               [&](platform::oracle::CallContext&, std::vector<Value>& args) {
                                   liquidacoes.push_back(args.at(0).toString());
                               });
    pagos();
    ASSERT_EQ(tela->Q_Cheque.FieldByName("TIPO")->AsString(), "T");
    confirma();
    tela->SpeedButton2Click(nullptr);
    // Two titles but one cheque liquidation: the routine must run once, with 61, and not once per
    // title.
    EXPECT_EQ(liquidacoes, std::vector<std::string>{"61"});
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"), 0);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_TRUE(baixa(b).isNull());
}

TEST_F(CancelamentoTest, TheWholeRowIsAuditedWhenTheAuditIsOn) {
    const std::int64_t a = novo(100), b = novo(40);
    fatura(a, 100);
    const std::int64_t fb = fatura(b, 40);
    pagos();
    // The configuration's switch 1 keeps the audit off.
    confirma();
    // No row is chosen first, so this cancels the one the list opens on. It is a's, since fb is
    // still found afterwards.
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(contagem("TORVO.LOG_TORVO"), 0);
    configura("ATIVA_LOG_AUDITORIA", Value(0));
    ASSERT_TRUE(linha("ID_PAGAMENTO_FATURA", fb));
    confirma();
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(
        committed("SELECT OBSERVACAO || '|' || ACTION || '|' || FORM || '|' || USUARIO FROM TORVO.LOG_TORVO").text(),
        "Usuário efetuou cancelamento da baixa do título de chave: " + std::to_string(b) +
            "|update|F_Pagamento_Titulo_Novo|ANA");
    // One title alone is not audited.
    const std::int64_t c = novo(10);
    fatura(c, 10);
    tela->b_ExecutaTitClick(nullptr);
    // The audit is still on here, so the count staying at 1 comes from the single-title handler
    // and not from the switch.
    tela->SpeedButton4Click(nullptr);
    EXPECT_EQ(contagem("TORVO.LOG_TORVO"), 1);
    EXPECT_TRUE(baixa(c).isNull());
}

TEST_F(CancelamentoTest, NoAnswerChangesNothing) {
    const std::int64_t a = novo(100);
    fatura(a, 100);
    pagos();
    // A No ends the handler quietly: no exception is expected, unlike the refusals, which abort.
    script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrNo);
    tela->SpeedButton2Click(nullptr);
    EXPECT_FALSE(baixa(a).isNull());
}

TEST_F(CancelamentoTest, AConversionSettlementIsRefusedBeforeAnyQuestion) {
    const std::int64_t a = novo(100);
    liquida({{a, 100}});
    // Being the origin of a conversion item is what marks the title; the settlement itself is an
    // ordinary cheque.
    run("INSERT INTO TORVO_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, :K)",
        {{"K", {}, Value(a)}});
    pagos();
    // A movement row: the guard looks at the titles of its details.
    for (int botao = 2; botao <= 4; botao += 2) {
        script.ExpectMessageBox("Atenção! Baixas realizadas atraves do processo de conversão não podem ser canceladas.")
            .WithCaption("Pagamento Título");
        // Both handlers are tried, 2 for the whole row and 4 for one title. confirma is not
        // called, because the refusal has to come before the question.
        EXPECT_THROW(botao == 2 ? tela->SpeedButton2Click(nullptr) : tela->SpeedButton4Click(nullptr), ui::EAbort);
    }
    EXPECT_FALSE(baixa(a).isNull());
}

TEST_F(CancelamentoTest, AReconciledMovementIsRefused) {
    const std::int64_t a = novo(100);
    const std::int64_t m = liquida({{a, 100}}, "DEP", "D-1");
    run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DATA_CONCILIACAO = :D WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
        {{"D", DataType::DateTime, Value(DateTime(Dia(0)))}, {"M", {}, Value(m)}});
    pagos();
    confirma();
    script.Expect(ui::DialogKind::Error,
                  "ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado!");
    // For the whole row the reconciliation is checked after the confirmation. The single-title
    // handler gives the same refusal without that question, hence one confirma for two clicks.
    EXPECT_THROW(tela->SpeedButton2Click(nullptr), ui::EAbort);
    script.Expect(ui::DialogKind::Error,
                  "ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado!");
    EXPECT_THROW(tela->SpeedButton4Click(nullptr), ui::EAbort);
    EXPECT_FALSE(baixa(a).isNull());
}

TEST_F(CancelamentoTest, AUserWithoutTheRightGetsNothingFromTheHandlers) {
    // The right is taken away before the page opens, yet the handlers are called directly, so they
    // have to check it themselves and not rely on the state of the buttons.
    permite(0);
    const std::int64_t a = novo(100);
    liquida({{a, 100}});
    pagos();
    EXPECT_THROW(tela->SpeedButton2Click(nullptr), ui::EAbort);
    EXPECT_THROW(tela->SpeedButton4Click(nullptr), ui::EAbort);
    EXPECT_THROW(tela->b_estornarClick(nullptr), ui::EAbort);
    EXPECT_FALSE(baixa(a).isNull());
    // The aborts are silent: neither a question nor an error was shown for the three clicks.
    EXPECT_TRUE(script.Shown().empty());
}

}  // namespace
}  // namespace settlement::testing
