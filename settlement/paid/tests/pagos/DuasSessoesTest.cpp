// Two users on one settlement: while the first answers a take-back's
// question or fills its dialog, the second cancels, reverses, replaces the
// cheque of or undoes the same settlement. The first take-back is then
// refused with a message naming the title and writes nothing (every table
// read through a session of its own, the cancelled cheques and the audit
// rows counted); the caller's cancellation answers False; and nothing of
// the database is held while a justification is typed.
#include "platform/db/TUpdateSQL.h"
#include "settlement/paid/tests/pagos/DesfazimentoFixture.h"

namespace settlement::testing {
namespace {

// Each test settles titles, opens the payments screen and scripts the dialogs before the click
// that raises them. Inside a dialog's handler age() changes the settlement through a second
// session and marca() records the result, so control returns to the screen with its data already
// stale. nadaEscrito() then compares the database with that record, which holds the other user's
// change but nothing the screen did later. The last two tests turn this round: the second session
// writes to an unrelated title, and both users' work must succeed.
class DuasSessoesTest : public DesfazimentoFixture {
protected:
    DuasSessoesTest() {
        // outra_ does the other user's writing, while leitor_, a member inherited from the
        // fixture, gets a session requested separately, so reading back does not go through the
        // one that writes.
        outra_ = outraSessao();
        leitor_ = outraSessao();
    }

    enum class Acao { Estorna, Cancela, Troca };
    static const char* nome(Acao a) {
        // Any value other than the first two falls through to the cheque's text, so a new Acao
        // needs its own branch here as well as a case in age().
        return a == Acao::Estorna ? "estorna" : a == Acao::Cancela ? "cancela" : "troca o cheque";
    }
    // What the other user does to the settlement of the movement and title.
    void age(Acao a, std::int64_t m, std::int64_t t) {
        // All three binds are built for the package call; the plain statements below name only :M
        // and so are given b[0] alone.
        const db::Binds b{{"M", {}, Value(m)}, {"T", {}, Value(t)}, {"D", DataType::DateTime, Value(DateTime(Dia(0)))}};
        switch (a) {
        case Acao::Estorna:
            // The title is passed with its movement, so the reversal is asked for this title
            // rather than for the movement as a whole.
            outra_->run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO(:M, :T, :D, 10, NULL, NULL, 'DEP'); END;",
                        b);
            break;
        case Acao::Cancela:
            // The rows that carry the movement's key go first and the movement last, so no step
            // leaves them pointing at a deleted movement. The title's own row is not touched.
            for (const char* sql :
                 {"DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                  "DELETE FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                  "DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M"})
                outra_->run(sql, {b[0]});
            break;
        case Acao::Troca:
            // The movement and its payments keep their keys here and only the document number
            // differs, so a check that the settlement still exists would not notice this change;
            // its values have to be compared.
            outra_->run(
                "UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '000999' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                {b[0]});
            break;
        }
    }

    // The database as the other user left it.
    struct Marca {
        // The same tables are read twice, through another session and through retrato(), because a
        // write the screen left uncommitted could show in one reading and be absent from the
        // other.
        Retrato fora, dentro;
        std::int64_t cheques = 0, auditoria = 0;
    };
    Marca marca_;
    void marca() {
        // Call it right after age() and before the dialog's handler returns. Taken earlier, it
        // would blame the screen for the other user's change; taken later, it could absorb a write
        // the screen should not have made.
        marca_ = {retratoDeFora(), retrato(), contagem("TORVO_FIN.CHEQUE_CANCELADO"), contagem("TORVO.LOG_TORVO")};
    }
    // EXPECT is used throughout, so one difference does not hide the others, and caso tells which
    // pass of the loop failed.
    void nadaEscrito(const std::string& caso) {
        comparaTabelas(marca_.fora, retratoDeFora(), caso + " (outra sessão)");
        comparaTabelas(marca_.dentro, retrato(), caso);
        EXPECT_EQ(contagem("TORVO_FIN.CHEQUE_CANCELADO"), marca_.cheques) << caso;
        EXPECT_EQ(contagem("TORVO.LOG_TORVO"), marca_.auditoria) << caso;
    }
    // Takes the title's number, such as NF-1, not its key. It must be queued before the click,
    // because the dialog opens while the click is still running.
    void esperaRecusa(const std::string& titulo) {
        script.Expect(ui::DialogKind::Error,
                      "ATENÇÃO: A baixa do título " + titulo +
                          " foi alterada por outro usuário. Atualize a consulta e tente novamente.");
    }
    // The take-back's failure, with the text it came out with.
    static std::string falha(const std::function<void()>& f) {
        // An empty result means that f finished without throwing, so callers can compare with ""
        // to prove success. Only std::exception is caught; anything else passes on to the test.
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    std::shared_ptr<db::IConnection> outra_;
    // The cases of a loop share one database, so each takes a fresh number. The count starts again
    // with every test, as googletest builds a new fixture object for each: the nine cases below
    // use NF-1 to NF-9.
    int numero_ = 0;
    std::string proximoNumero() { return "NF-" + std::to_string(++numero_); }
};

// The cancellation of the whole row at its question and at the cheque's
// justification, and of one title at its justification.
TEST_F(DuasSessoesTest, ACancellationOfASettlementChangedMeanwhileIsRefused) {
    enum class Ponto { Pergunta, Justificativa };
    struct Caso {
        bool umTitulo;
        Ponto ponto;
        Acao acao;
    };
    std::vector<Caso> casos;
    // Three actions by three points give nine cases. One title is paired only with the
    // justification, because no question is scripted for that path.
    for (Acao a : {Acao::Estorna, Acao::Cancela, Acao::Troca}) {
        casos.push_back({false, Ponto::Pergunta, a});
        casos.push_back({false, Ponto::Justificativa, a});
        casos.push_back({true, Ponto::Justificativa, a});
    }
    for (const Caso& c : casos) {
        const std::string caso = std::string(c.umTitulo ? "um título" : "linha inteira") +
                                 (c.ponto == Ponto::Pergunta ? ", na pergunta, " : ", na justificativa, ") +
                                 nome(c.acao);
        SCOPED_TRACE(caso);
        const std::string numero = proximoNumero();
        const std::int64_t t = novo(100, 1, 100, numero);
        const std::int64_t outro = novo(50, 1, 200, numero + "-B");
        // For one title the movement pays both, 100 and 50, so the cancellation concerns only part
        // of it. For the whole row it pays t alone, and outro stays unsettled.
        const std::int64_t m = c.umTitulo ? liquida({{t, 100}, {outro, 50}}) : liquida({{t, 100}});
        pagos();
        ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
        // The captures are by reference, which holds because the dialogs run within this
        // iteration, while c, m and t are alive.
        auto acao = [&] {
            age(c.acao, m, t);
            marca();
        };
        if (!c.umTitulo)
            script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?")
                .Do([&] {
                    // The callback runs while the question is open and before Yes is given, so the
                    // screen has already read the settlement when it changes.
                    if (c.ponto == Ponto::Pergunta) acao();
                })
                .Answer(ui::mrYes);
        // The justification is prepared in every case; an empty function means that the other user
        // does nothing at that point.
        justificaSeCheque(c.ponto == Ponto::Justificativa ? std::function<void()>(acao) : std::function<void()>());
        if (c.umTitulo) {
            // The movement has two titles here, so the list is placed on t, the one whose number
            // the refusal must name.
            ASSERT_TRUE(tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(t)));
        }
        esperaRecusa(numero);
        // The refusal is met twice: as the error dialog queued above, and as an exception leaving
        // the click, whose text must carry both the reason and the notice of cancellation.
        const std::string texto = falha([&] {
            if (c.umTitulo)
                tela->SpeedButton4Click(nullptr);
            else
                tela->SpeedButton2Click(nullptr);
        });
        EXPECT_NE(texto.find("foi alterada por outro usuário"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Operação cancelada!"), std::string::npos) << texto;
        nadaEscrito(caso);
        // The form is freed and its pointer cleared, so the next case does not carry a pointer to
        // a destroyed screen.
        if (tela) tela->Free();
        tela = nullptr;
    }
}

// The reversal in its dialog and at its question; the undo at its question.
TEST_F(DuasSessoesTest, AReversalAndAnUndoOfASettlementChangedMeanwhileAreRefused) {
    for (bool naPergunta : {false, true})
        for (Acao a : {Acao::Estorna, Acao::Cancela}) {
            const std::string caso = std::string(naPergunta ? "na pergunta, " : "no diálogo, ") + nome(a);
            SCOPED_TRACE(caso);
            const std::string numero = proximoNumero();
            const std::int64_t t = novo(100, 1, 100, numero);
            const std::int64_t m = liquida({{t, 100}}, "DEP", "D-" + numero);
            pagos();
            ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
            script.OnModal("F_Pagamento_Titulo_Novo_Estornar", [&](ui::TForm& f) {
                auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Estornar&>(f);
                // Here the change comes before the date and history are entered, so the whole
                // dialog is filled in over a settlement that is already stale.
                if (!naPergunta) {
                    age(a, m, t);
                    marca();
                }
                d.dData->SetDate(DateTime(Dia(0)));
                d.NumEdit1->SetValue(10);
                // Setting the value in code is not leaving the field, so the exit handler is
                // called by hand; it is what fills in the species from the history.
                d.NumEdit1Exit(d.NumEdit1);
                d.UserClick("B_OK");
                // A refused OK leaves the result at mrNone with the dialog open. It has to be
                // cancelled, or the click that opened it would not return.
                if (d.ModalResult() == ui::mrNone) d.UserClick("B_Cancela");
            });
            script.Expect(ui::DialogKind::Confirmation, "Deseja estornar o pagamento do título ?")
                .Do([&] {
                    if (naPergunta) {
                        age(a, m, t);
                        marca();
                    }
                })
                .Answer(ui::mrYes);
            esperaRecusa(numero);
            tela->b_estornarClick(nullptr);
            // Unlike the cancellation, this click does not throw to the test: the failure is
            // collected in errors. Clearing it afterwards lets the next case again expect exactly
            // one.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("foi alterada por outro usuário"), std::string::npos) << errors[0];
            errors.clear();
            nadaEscrito(caso);
        }

    // The undo: the other user undid the same reversal, or paid the title again.
    for (bool desfeito : {true, false}) {
        const std::string caso = desfeito ? "desfazer já desfeito" : "desfazer de título pago de novo";
        SCOPED_TRACE(caso);
        const std::string numero = proximoNumero();
        const std::int64_t t = novo(100, 1, 100, numero);
        const std::int64_t m = liquida({{t, 100}}, "DEP", "D-" + numero);
        estornaTitulo(m, t);
        // Reversals made by the loop above can still be in the table, so the highest key is taken
        // as the one just created.
        const Value estorno = scalar("SELECT MAX(ID_ESTORNO_PAGAMENTO) FROM TORVO_FIN.ESTORNO_PAGAMENTO");
        ASSERT_TRUE(estornadas().Locate("ID_ESTORNO_PAGAMENTO", estorno));
        script.Expect(ui::DialogKind::Confirmation, "Deseja desfazer o estorno da baixa para a chave ")
            .Do([&] {
                if (desfeito)
                    outra_->run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.DESFAZER_ESTORNO_PAGAMENTO(:X); END;",
                                {{"X", {}, estorno}});
                else
                    outra_->run(
                        "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
                        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES "
                        "(TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, :T, 1, 100, 100, SYSDATE)",
                        {{"T", {}, Value(t)}});
                marca();
            })
            .Answer(ui::mrYes);
        // Only the reversal already undone raises the error dialog. For the title paid again the
        // reason comes in the exception's text alone, so queuing a dialog would expect one too
        // many.
        if (desfeito) esperaRecusa(numero);
        const std::string texto = falha([&] { tela->SpdB_DesfazerBaixaClick(nullptr); });
        // The carriage return is part of the check: it ends the fixed heading, and the reason
        // follows it.
        EXPECT_NE(texto.find("Ocorreu o erro no processo de desfazer o estorno\r"), std::string::npos) << texto;
        EXPECT_NE(texto.find(desfeito ? "foi alterada por outro usuário" : "foi baixado novamente após o estorno"),
                  std::string::npos)
            << texto;
        nadaEscrito(caso);
    }
}

// The cheque replaced in its dialog after the other user cancelled, replaced
// or reversed it: no cancelled cheque, no new number, no printing.
TEST_F(DuasSessoesTest, AChequeReplacementOfASettlementChangedMeanwhileIsRefused) {
    for (Acao a : {Acao::Cancela, Acao::Troca, Acao::Estorna}) {
        SCOPED_TRACE(nome(a));
        const std::string numero = proximoNumero();
        const std::int64_t t = novo(100, 1, 100, numero);
        // With no species given the settlement is made by cheque, which this dialog needs; the
        // other tests pass DEP to avoid one.
        const std::int64_t m = liquida({{t, 100}});
        pagos();
        ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
        script.OnModal("F_Pagamento_Titulo_Novo_Trocar_Cheque", [&](ui::TForm& f) {
            age(a, m, t);
            marca();
            auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque&>(f);
            d.mMotivo->Lines().Add("CHEQUE RASGADO NA GAVETA");
            d.eNumeroCheque->SetText("456");
            d.UserClick("B_OK");
            // Cancel is pressed only if OK left the dialog open, since a closed form has nothing
            // left to click.
            if (d.Visible()) d.UserClick("B_Cancela");
        });
        esperaRecusa(numero);
        tela->b_trocarClick(nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Operação cancelada!"), std::string::npos) << errors[0];
        errors.clear();
        nadaEscrito(nome(a));
    }
}

// A settled title corrected in its detail after the other user cancelled or
// reversed its settlement: the save is refused and writes nothing.
TEST_F(DuasSessoesTest, AModificationOfASettlementChangedMeanwhileIsRefused) {
    for (Acao a : {Acao::Cancela, Acao::Estorna}) {
        SCOPED_TRACE(nome(a));
        const std::string numero = proximoNumero();
        const std::int64_t t = novo(100, 1, 100, numero);
        const std::int64_t m = liquida({{t, 100}}, "DEP", "D-" + numero);
        pagos();
        ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
            age(a, m, t);
            marca();
            f.UserType("DBMemo_Observacao", "corrigido");
            f.UserClick("B_Grava");
            // The detail stays open with the correction typed; it is given up.
            if (!f.Visible()) return;
            script.Expect(ui::DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
            f.UserClick("B_Sair");
        });
        tela->b_modifica->OnClick(tela->b_modifica);
        ASSERT_EQ(errors.size(), 1u);
        // The refusal is recognised by the data layer's own changed-record message, not by the
        // text esperaRecusa() waits for, so no error dialog is queued in this test.
        EXPECT_NE(errors[0].find(db::kRegistroAlterado), std::string::npos) << errors[0];
        errors.clear();
        nadaEscrito(nome(a));
    }
}

// The caller's cancellation of a settlement the other user reversed while
// the question was open answers False, though the title is open.
TEST_F(DuasSessoesTest, TheCallersCancellationOfASettlementReversedMeanwhileAnswersFalse) {
    const std::int64_t t = novo(100, 1, 100, "NF-50");
    const std::int64_t m = liquida({{t, 100}}, "DEP", "D-50");
    abre();
    // The global form pointer is set to this screen for the length of the call and cleared at the
    // end of the test.
    F_Pagamento_Titulo_Novo = tela;
    ASSERT_TRUE(tela->InicializaDados(1, 1, t, 0, 0, DateTime(Dia(0)), "C"));
    script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?")
        .Do([&] {
            age(Acao::Estorna, m, t);
            marca();
        })
        .Answer(ui::mrYes);
    esperaRecusa("NF-50");
    EXPECT_FALSE(tela->executarCancelamento(t));
    // The title is open because the other user reversed it, not because this call cancelled
    // anything. An answer worked out from the title's state would therefore be a wrong True.
    EXPECT_TRUE(baixa(t).isNull());
    nadaEscrito("automação");
    F_Pagamento_Titulo_Novo = nullptr;
}

// While the justification is typed, another workstation writes to another
// title at once; the cancellation then goes through.
TEST_F(DuasSessoesTest, AnotherUsersWriteGoesThroughWhileAJustificationIsTyped) {
    const std::int64_t t = novo(100, 1, 100, "NF-60"), outro = novo(70, 1, 200, "NF-61");
    const std::int64_t m = liquida({{t, 100}});
    pagos();
    ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
    script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrYes);
    // The starting text stays if the handler never runs, so the empty string expected below proves
    // both that the write was tried and that it did not fail.
    std::string falhaDaOutra = "não escreveu";
    justificaSeCheque([&] {
        falhaDaOutra = falha([&] {
            outra_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", {}, Value(outro)}});
        });
    });
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(falhaDaOutra, "");
    // Read as committed after the cancellation has finished, so the other user's value must also
    // have survived it.
    EXPECT_EQ(committed("SELECT VALOR_CARTEIRA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                        std::to_string(outro))
                  .asDouble(),
              1);
    // This test makes a single movement, so a count of zero means that the cancellation removed
    // it.
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    EXPECT_EQ(committed("SELECT JUSTIFICATIVA FROM TORVO_FIN.CHEQUE_CANCELADO").text(), "CHEQUE CANCELADO");
}

// Nor while a settled title is corrected in its detail.
TEST_F(DuasSessoesTest, AnotherUsersWriteGoesThroughWhileASettledTitleIsCorrected) {
    const std::int64_t t = novo(100, 1, 100, "NF-70"), outro = novo(70, 1, 200, "NF-71");
    const std::int64_t m = liquida({{t, 100}});
    pagos();
    ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", m));
    std::string falhaDaOutra = "não escreveu";
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
        // The correction is typed before the other user writes and saved after, so the write
        // arrives while the edit is pending.
        f.UserType("DBMemo_Observacao", "corrigido");
        falhaDaOutra = falha([&] {
            outra_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", {}, Value(outro)}});
        });
        f.UserClick("B_Grava");
    });
    tela->b_modifica->OnClick(tela->b_modifica);
    EXPECT_EQ(falhaDaOutra, "");
    // The other user's write must not make the save fail either: it touched outro, and the
    // settlement being corrected is unchanged.
    EXPECT_EQ(committed("SELECT OBSERVACAO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = " +
                        std::to_string(t))
                  .toString(),
              "corrigido");
}

}  // namespace
}  // namespace settlement::testing
