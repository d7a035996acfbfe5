// The confirmation of a bank settlement end to end on the embedded database:
// the server calls and the rows, a failing server undone with the dialog
// left open, the answer No and the Cancel button per visible box, the
// accounting accounts of every title, the open-value check in cents (also
// of a title never paid, without the additions for a title settled before,
// and again inside the transaction after another session paid meanwhile), each title paid to the cent, and the cheques
// printed after the commit.
#include <algorithm>

#include "platform/base/NumberFormat.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"

namespace settlement::testing {
namespace {

// Drives the settlement dialog by its OK and Cancel buttons with scripted answers, then compares
// the recorded server calls and the rows left in the tables. A test lists its titles, queues the
// expected dialogs in script, and only then calls baixa, whose callback acts as the user while the
// dialog is open; the checks after baixa see what the closed dialog left behind. The screen tela
// and the call list servidor belong to the fixture and outlive a case, so a test with several
// cases frees the screen in between, and clears servidor where it checks the calls.
class ConfirmaTest : public BaixaFixture {
protected:
    // One gross amount tried against one title: valor is the face, pago what was paid before (0
    // for no payment row), bruto the gross typed, and aceito whether OK gets as far as the
    // question. For example {200, 100, 100.006, false} types 100.006 against an open value of
    // 100,00 and expects the refusal.
    struct CasoBruto {
        double valor, pago, bruto;
        bool aceito;
    };
    // The title of the case's value, paid before what the case says, listed
    // alone and settled by bank with the gross typed over its row: accepted
    // up to the question (answered No), or refused with its open value and
    // the dialog cancelled. The title's fine, when it has one, is the row's
    // addition 1 in the part of the face still open (half of it for a title
    // half paid), and the net typed is the gross with it.
    void confereBruto(Titulo titulo, const CasoBruto& c) {
        // The screen of the previous case still lists that case's title. It is freed here and the
        // pointer cleared, so that nothing reaches the freed object; in the first case there is
        // none yet.
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        titulo.valor = c.valor;
        titulo.numero = "NF-X";
        const std::int64_t k = aberto(titulo);
        // With pago at 0 no payment is recorded at all, which is a different state from a payment
        // of zero: the open value then has to come from a title without payment rows.
        if (c.pago > 0) pagamento(k, Dia(-2), c.pago);
        listaChaves({k});
        // The expected dialog is queued before baixa because it appears during the click on OK.
        // The balance in the refusal is the face less what was paid, 200 - 100 = 100,00, and
        // leaves the fine out.
        if (c.aceito)
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrNo);
        else
            script.Expect(ui::DialogKind::Error,
                          "O Valor da Baixa do Título NF-X ultrapassa o Valor Aberto! O Saldo "
                          "disponível é R$ " +
                              platform::FormatFloat("##,###,##0.00", c.valor - c.pago));
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d);
            db::TQuery& q = tela->Q_Pagamento_Titulo;
            // For a face of 200 with 100 paid and a fine of 5 this gives 5 * 100 / 200 = 2,50;
            // with nothing paid it is the whole 5. The factor must follow the open part of the
            // face, or the comparison with ACRESCIMO1 fails.
            const double multa = titulo.multa * (c.valor - c.pago) / c.valor;
            if (titulo.multa != 0) {
                EXPECT_DOUBLE_EQ(q.FieldByName("ACRESCIMO1")->AsFloat(), multa);
            }
            q.Edit();
            q.FieldByName("VALOR_BRUTO")->SetAsFloat(c.bruto);
            // Without a fine the net stays as listed, so those cases change the gross alone and
            // the result depends on nothing else.
            if (titulo.multa != 0) q.FieldByName("VALOR_LIQUIDO")->SetAsFloat(c.bruto + multa);
            q.Post();
            d.UserClick("B_OK");
            // A refusal leaves the dialog open, and it has to be cancelled for the case to end.
            // After the answer No there is no second click.
            if (!c.aceito) d.UserClick("B_Cancela");
        });
    }
};

TEST_F(ConfirmaTest, BankSettlementWritesItsRowsAndCallsTheServerOnce) {
    // With these two parameters and the account row below, the fine of an overdue title becomes
    // addition 1 with an account of its own. NF-A is the one title here that has a fine.
    parametros(1, "PAG_ACRESCIMO1", Value(1));
    parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
    run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
        "VALUES (1, '91', 'MULTAS', 1, 1)");
    Titulo atrasado = de(100, "NF-A");
    atrasado.vencimento = Dia(-3);
    atrasado.multa = 5;
    const auto k = lista({atrasado, de(200, "NF-B"), de(300, "NF-C")});
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes).WithButtons(ui::mbYesNo);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        // A work row without currency and rate settles with 1 for both.
        db::TQuery& q = d.Tela().Q_Pagamento_Titulo;
        // The cleared fields belong to the last row, and the cursor goes back to the first
        // afterwards. OK is therefore pressed with another row current, and the default of 1 must
        // be applied while the rows are written, not just to the row on display.
        q.Last();
        q.Edit();
        q.FieldByName("MOEDA_PAGAMENTO")->Clear();
        q.FieldByName("VALOR_COTACAO")->Clear();
        q.Post();
        q.First();
        // The total is of net values: 100 + 5 of fine, 200 and 300 make 605.
        EXPECT_EQ(d.Total.Valor(), 605);
        EXPECT_EQ(d.Label9->Caption(), "605,00");
        d.UserClick("B_OK");
    });
    // Comparing the whole list checks the number of calls as well as the name: a second
    // LIQUIDACAO_TITULOS, or a cancel call after the success, would fail here.
    EXPECT_EQ(servidor, std::vector<std::string>{"LIQUIDACAO_TITULOS"});
    const std::int64_t id = transacao();
    EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").toString(), "L");
    EXPECT_EQ(scalar("SELECT SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.TRANSACAO_PAGAMENTO").asInt(), 801);
    EXPECT_EQ(scalar("SELECT CODIGO_ESPECIE_MOVIMENTO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").toString(), "CHE");
    // One settlement row per title: the account only with an amount, the
    // currency and rate 1 when none.
    auto rs =
        run("SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, CONTA_ACRESCIMO1, "
            "CONTA_DESCONTO1, MOEDA_PAGAMENTO, VALOR_COTACAO, ID_TRANSACAO_PAGAMENTO "
            "FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR ORDER BY SEQUENCIAL_TITULO_PAGAR");
    ASSERT_EQ(rs.rows.size(), 3u);
    // The net of NF-A contains its fine, 100 + 5; the other two titles are settled at face value.
    const double liquidos[] = {105, 200, 300};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& r = rs.rows[i];
        EXPECT_EQ(r[0].asInt(), k[i]);
        EXPECT_DOUBLE_EQ(r[2].asDouble(), liquidos[i]);
        // Row 0 alone has an addition, so its account must be filled and that of rows 1 and 2
        // null. No title has a discount, which is why the discount account is null in all three.
        EXPECT_EQ(r[4].isNull(), i != 0);
        EXPECT_TRUE(r[5].isNull());
        EXPECT_EQ(r[6].asInt(), 1);
        EXPECT_DOUBLE_EQ(r[7].asDouble(), 1);
        EXPECT_EQ(r[8].asInt(), id);
    }
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 3);
    // Three payments but a single bank movement, which carries their sum.
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO", "VALOR = 605"), 1);
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_PAGAR", "DATA_BAIXA IS NULL"), 0);
    // Committed: another session sees it.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO").asInt(), 3);
    // The work rows the dialog settled from must be gone too, since they have no use once the real
    // rows exist.
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
}

TEST_F(ConfirmaTest, LocalCompanyOfTheTitlesFollowsTheAccount) {
    parametros(1, "UTILIZA_EMPRESA_LOCAL_CC", Value(1));
    Titulo t = de(100);
    // The title starts with local company 2, so the 1 read at the end shows that the settlement
    // changed it and is not the value it was created with.
    t.local = 2;
    const auto k = lista({t});
    tela->DBLookupComboBox2->SetKeyValue(Value(1));
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(scalar("SELECT CODIGO_EMPRESA_LOCAL FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                     std::to_string(k[0]))
                  .asInt(),
              1);
}

TEST_F(ConfirmaTest, ServerFailureRollsBackAndLeavesTheDialogOpen) {
    lista({de(100), de(200)});
    // The entry makes the named server call fail with this text, and the same text must reach the
    // user unchanged in the warning box.
    falhasServidor["LIQUIDACAO_TITULOS"] = "Conta sem saldo.";
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    script.ExpectMessageBox("Conta sem saldo.").WithCaption(".:: Advertência ::.");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        d.UserClick("B_OK");
        // Still open, the transaction row in edit, nothing of the settlement written.
        EXPECT_TRUE(d.Visible());
        // The row has to be in edit again, because the dialog is still open for changes and the
        // second OK works on this same row.
        EXPECT_EQ(tela->Q_TransacaoPag.State(), db::dsEdit);
        EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
        EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 0);
        EXPECT_FALSE(d.VerificaExcecao);
        // The account and the history entered before the failure must survive it: the second OK
        // further down is pressed without typing them again.
        EXPECT_EQ(d.NumeroConta, 80100);
        EXPECT_EQ(d.Historico, 801);
        // A second try, the server mended, settles.
        falhasServidor.clear();
        // The question is asked anew for each try, so it needs an expectation of its own.
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        d.UserClick("B_OK");
    });
    // The failed call is recorded as well, hence two entries. The two payments and two settlement
    // rows below belong to the two titles, one each; leftovers of the first try would double them.
    EXPECT_EQ(servidor, (std::vector<std::string>{"LIQUIDACAO_TITULOS", "LIQUIDACAO_TITULOS"}));
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 2);
}

TEST_F(ConfirmaTest, DecliningOrCancellingCallsTheCancelOfTheVisibleBoxes) {
    // The expected calls are compared as a whole, so their order counts too. With the cheque list
    // showing, No makes the one call for it, while the Cancel button goes through three: the
    // cheque call, the one ending in COMP, then the plain one. For advances (tipo 3) both ways end
    // in the same single call.
    struct Caso {
        const char* nome;
        int tipo;
        bool listaCheques;
        bool botaoCancela;
        std::vector<std::string> chamadas;
    } casos[] = {
        {"No, plain", 1, false, false, {"CANCELA_TRANSACAO_PAGAMENTO"}},
        {"No, cheque list", 1, true, false, {"CANCELA_TRANSACAO_PAGAMENTO_CH"}},
        {"Cancel, plain", 1, false, true, {"CANCELA_TRANSACAO_PAGAMENTO"}},
        {"Cancel, cheque list",
         1,
         true,
         true,
         {"CANCELA_TRANSACAO_PAGAMENTO_CH", "CANCELA_TRANSACAO_PAG_COMP", "CANCELA_TRANSACAO_PAGAMENTO"}},
        {"No, advances", 3, false, false, {"CANCELA_TRANSACAO_PAGTO_ADTO"}},
        {"Cancel, advances", 3, false, true, {"CANCELA_TRANSACAO_PAGTO_ADTO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.clear();
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        if (c.tipo == 3) {
            // The case of advances needs an open title of origin A besides the one being paid. Its
            // 1000 covers the 100 that the hook below reports as used, which equals the title
            // listed afterwards.
            Titulo a = de(1000, "AD-1");
            a.origem = "A";
            aberto(a);
            preparaAdiantamentos = [](AdiantamentosGravado& d) { d.total = 100; };
        }
        lista({de(100)}, c.tipo);
        // The Cancel button asks nothing, so no dialog is queued for it; an expectation here would
        // stay unanswered.
        if (!c.botaoCancela) script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrNo);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            if (c.tipo == 1) pagaPeloBanco(d);
            if (c.tipo == 3) {
                // Advances are settled with a statement history.
                d.UserType("dbHistBanc", "802");
                d.UserType("dbNumeroConta", "80100");
                d.UserFocus("dbDocumento");
            }
            // Assigned in each case, false included, so that a case cannot inherit the cheque list
            // from the one before.
            rateio->lista = c.listaCheques;
            if (c.botaoCancela)
                d.UserClick("B_Cancela");
            else
                d.UserClick("B_OK");
        });
        EXPECT_EQ(servidor, c.chamadas);
        // The prepared transaction is gone with its work rows.
        EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
    }
}

// The missing account is put on the second of three titles, neither the first nor the last, so a
// check of just the current row or of one end of the list would miss it.
TEST_F(ConfirmaTest, EveryTitleNeedsTheAccountsOfItsAmounts) {
    lista({de(100, "NF-A"), de(200, "NF-B"), de(300, "NF-C")});
    script.Expect(ui::DialogKind::Error,
                  "Falta digitar Conta Desconto 1 !\rVerifique os Parâmetros Financeiro da Empresa (1), na aba "
                  "\"Liquidação Título\", ou clique em Modifica e informe a Conta.");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        // The second title gets a discount without account.
        db::TQuery& q = tela->Q_Pagamento_Titulo;
        q.First();
        q.Next();
        // The discount goes straight into the work table, past the dialog's own handling of the
        // field, which leaves the row with an amount and no account. The net is lowered with it,
        // 200 - 5 = 195, to keep the row consistent.
        run("UPDATE TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR SET DESCONTO1 = 5, VALOR_LIQUIDO = 195 "
            "WHERE SEQUENCIAL_TITULO_PAGAR = " +
            q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString());
        // The open query does not see a change made by SQL; reopening it loads the new values. It
        // also puts the cursor back on the first title, so OK starts from a row that has nothing
        // wrong.
        q.Close();
        q.Open();
        d.UserClick("B_OK");
        // The check stops on the title at fault and leaves the cursor there, so the user sees
        // which row needs the account.
        EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "NF-B");
        EXPECT_TRUE(d.Visible());
        d.UserClick("B_Cancela");
    });
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
}

TEST_F(ConfirmaTest, GrossAgainstTheOpenValueInCents) {
    // The amounts are compared after rounding to cents: 100.006 becomes 100,01 and is a cent too
    // much for an open value of 100,00. The last amount is so large that neighbouring doubles lie
    // more than a cent apart, and as a count of cents it exceeds 32 bits; it must be refused like
    // any other.
    const CasoBruto casos[] = {
        {200, 100, 100.004, true},  // both round to 100,00
        {199, 100, 100.00, false},  // "100.00" against "99.00": greater as numbers
        {200, 100, 100.006, false},
        // A title never paid is checked against all it owes.
        {100, 0, 100, true},
        {100, 0, 150, false},
        {100, 0, 99999999999999.99, false},
    };
    for (const CasoBruto& c : casos) {
        SCOPED_TRACE(c.bruto);
        confereBruto(Titulo{}, c);
    }
}

// A title takes at most its open value, whatever the additions of this
// settlement (the fine of 5,00 here), whether it was settled before or not.
TEST_F(ConfirmaTest, ATitleSettledBeforeOrNotTakesItsOpenValueAndNotItsAdditions) {
    parametros(1, "PAG_ACRESCIMO1", Value(1));
    parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
    run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
        "VALUES (1, '91', 'MULTAS', 1, 1)");
    // 100.01 is the smallest excess, one cent. 105.00 would pass if the fine of 5,00 were added to
    // the open value, so its refusal shows that additions give no extra room for the gross.
    const CasoBruto casos[] = {
        {200, 100, 100.00, true}, {200, 100, 100.01, false}, {200, 100, 105.00, false},  // open value plus the fine
        {100, 0, 100.00, true},   {100, 0, 100.01, false},   {100, 0, 105.00, false},
    };
    Titulo atrasado;
    atrasado.vencimento = Dia(-3);
    atrasado.multa = 5;
    for (const CasoBruto& c : casos) {
        // The same gross amounts occur for both kinds of title, so the trace names the earlier
        // payment as well.
        SCOPED_TRACE(std::to_string(c.pago) + " " + std::to_string(c.bruto));
        // The title is passed by value: the face and number set inside stay out of atrasado, and
        // each case starts from the same overdue title.
        confereBruto(atrasado, c);
    }
}

TEST_F(ConfirmaTest, APaymentByAnotherSessionWhileTheQuestionIsOpenIsNotPaidAgain) {
    struct Caso {
        double pagoPelaOutra;
        const char* saldo;
    } casos[] = {
        {60, "40,00"}, {100, "0,00"},  // paid in full meanwhile
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagoPelaOutra);
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        // The calls are counted per case further down, and the Cancel of the previous case has
        // left its own in the list.
        servidor.clear();
        const std::int64_t k = aberto(de(100));
        listaChaves({k});
        auto outra = outraSessao();
        // By the time the question appears, the first check has passed with 100 open. The other
        // session pays while the question is being answered, so only a second reading of the open
        // value can notice: 100 - 60 leaves 40,00, and 100 - 100 leaves 0,00.
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes).Do([&] {
            outra->run(
                "INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, "
                "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:K, SYSDATE, 1, :V, :V)",
                {{"K", {}, Value(k)}, {"V", {}, Value(c.pagoPelaOutra)}});
        });
        // This refusal comes as a message box with the warning caption, whereas the check before
        // the question uses an error dialog. The two expectations tell which of the checks has
        // spoken.
        script
            .ExpectMessageBox(
                std::string("O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ ") +
                c.saldo)
            .WithCaption(".:: Advertência ::.");
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d);
            d.UserClick("B_OK");
            // Refused inside the transaction: the dialog stays, nothing of
            // the settlement is written.
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
            EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
            // The refusal is reported by the message box alone and must not be recorded as an
            // error too.
            EXPECT_EQ(errors, std::vector<std::string>{});
            d.UserClick("B_Cancela");
        });
        // Counted by name and not compared as a whole list, because the Cancel click above makes
        // server calls of its own.
        EXPECT_EQ(std::count(servidor.begin(), servidor.end(), "LIQUIDACAO_TITULOS"), 0);
        // The one payment is that of the other session, and the amount paid is exactly what it
        // entered.
        EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k)), 1);
        EXPECT_DOUBLE_EQ(
            scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:K) FROM DUAL", {{"K", {}, Value(k)}}).asDouble(),
            c.pagoPelaOutra);
    }
}

TEST_F(ConfirmaTest, EachTitleIsPaidToTheCentAndTheMovementIsTheirSum) {
    const auto k = lista({de(11.01, "NF-A"), de(11.01, "NF-B"), de(11.01, "NF-C")});
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        db::TQuery& q = d.Tela().Q_Pagamento_Titulo;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            // Half a cent shows where the rounding takes place: each title rounded to 11,01 gives
            // 3 * 11,01 = 33,03, while the raw sum of 33,015 could not reach that. The titles are
            // worth 11,01, so the rounded gross still fits the open value.
            q.FieldByName("VALOR_BRUTO")->SetAsFloat(11.005);
            q.FieldByName("VALOR_LIQUIDO")->SetAsFloat(11.005);
            q.Post();
        }
        q.First();
        // The rows were changed in code, so the total is recomputed by hand before it is read. It
        // must already be the sum of the rounded values, the same amount the bank movement gets at
        // the end.
        d.AtualizaTotais();
        EXPECT_DOUBLE_EQ(d.Total.Valor(), 33.03);
        d.UserClick("B_OK");
    });
    for (std::int64_t t : k) {
        SCOPED_TRACE(t);
        const db::Binds b{{"K", {}, Value(t)}};
        EXPECT_DOUBLE_EQ(
            scalar("SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K", b)
                .asDouble(),
            11.01);
        // What the package counts as paid must agree with the payment row, or the title would keep
        // an open cent.
        EXPECT_DOUBLE_EQ(scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:K) FROM DUAL", b).asDouble(), 11.01);
    }
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO").asDouble(), 33.03);
}

TEST_F(ConfirmaTest, ALockedDefaultAccountIsTheAccountAndTheTypeCanBeSettled) {
    // The default for settlement type 1 is account 801, locked by PERMITE_ALTERAR_CONTA = 0, with
    // the history left free. The company is null, so the row is not bound to a particular one. It
    // must exist before the dialog opens, since the account is expected there without any typing.
    run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, "
        "PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO) VALUES (1, NULL, 801, 0, 1)");
    lista({de(100)});
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        EXPECT_EQ(t.FieldByName("NUMERO_CONTA")->AsString(), "80100");
        EXPECT_EQ(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 801);
        EXPECT_EQ(d.lbNomeBanco->Caption(), "BANCO UM");
        EXPECT_TRUE(d.dbNumeroConta->ReadOnly());
        EXPECT_FALSE(d.b_conta->Enabled());
        // Just the history is typed: the account field is read-only and its button disabled, so
        // the settlement has to work with the account filled in by the default.
        d.UserType("dbHistBanc", "801");
        d.UserFocus("dbDocumento");
        d.UserClick("B_OK");
    });
    EXPECT_EQ(servidor, std::vector<std::string>{"LIQUIDACAO_TITULOS"});
    // The locked account must reach the bank movement and not merely show on the screen.
    EXPECT_EQ(scalar("SELECT SEQUENCIAL_CONTA_CORRENTE FROM TORVO_FIN.MOVIMENTO_BANCARIO").asInt(), 801);
}

TEST_F(ConfirmaTest, ChequesArePrintedAfterTheCommitAndCancelStopsThem) {
    lista({de(100, "NF-A"), de(200, "NF-B"), de(300, "NF-C")});
    run("UPDATE TORVO_FIN.TIPO_BAIXA SET IMPRIME_CHEQUE_AVULSO = 1 WHERE CODIGO_TIPO_BAIXA = 1");
    // Each title paid by a cheque of its own, as a split payment makes them.
    depoisServidor["LIQUIDACAO_TITULOS"] = [this] {
        // The movement made by the settlement becomes cheque 000101, and the loop adds movements
        // 902 and 903 as cheques 000102 and 000103.
        run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '000101'");
        for (int n = 2; n <= 3; ++n) {
            const std::string seq = std::to_string(900 + n);
            run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
                "VALOR, DOCUMENTO, ORIGEM) VALUES (" +
                seq + ", 801, 1, '00010" + std::to_string(n) + "', 'LTP')");
            // A movement counts for this settlement through its link to the transaction; the
            // highest id is the transaction just settled.
            run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_MOVIMENTO_BANCARIO) SELECT " +
                seq + ", MAX(ID_TRANSACAO_PAGAMENTO), " + seq + " FROM TORVO_FIN.TRANSACAO_PAGAMENTO");
        }
    };
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    script.Expect(ui::DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrYes).Do([this] {
        // Asked after the commit: the settlement is already there for all.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO").asInt(), 3);
        EXPECT_EQ(g.de("Cheque").size(), 0u);
    });
    // The box comes after the first cheque and names it. Answering Cancel must keep 000102 and
    // 000103 from being printed, so no second box is expected.
    script
        .ExpectMessageBox(
            "Cheque n°000101 impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" para "
            "interromper a impressão.")
        .Answer(ui::mrCancel)
        .WithButtons(ui::mbOKCancel);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        d.UserClick("B_OK");
    });
    // One cheque of three was printed, yet all three payments stand: stopping the printer does not
    // touch what was committed.
    ASSERT_EQ(g.de("Cheque").size(), 1u);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 3);
}

TEST_F(ConfirmaTest, ReceiptOfferedOnlyForASettlementCarriedOut) {
    configura("IMPRIME_RECIBO_LIQ_PAGAR", Value(1));
    lista({de(100)});
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir recibo?").Answer(ui::mrYes);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(g.de("Recibo"), std::vector<std::string>{"Recibo.ImprimeReciboPagamento()"});
    // Declined: no receipt is offered.
    tela->Free();
    // The pointer is cleared after the free, and the second half works on a fresh list with a
    // title of its own.
    tela = nullptr;
    lista({de(50, "NF-2")});
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrNo);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        d.UserClick("B_OK");
    });
    // The log g still holds the receipt of the first half, so a size of 1 means that the declined
    // settlement added none.
    EXPECT_EQ(g.de("Recibo").size(), 1u);
}

}  // namespace
}  // namespace settlement::testing

namespace settlement::testing {
namespace {

TEST_F(ConfirmaTest, ReceivedChequesSettleTitleByTitleAndAFailureIsCleanedUp) {
    lista({de(100, "NF-A"), de(200, "NF-B")}, 4);
    // The first OK is stopped by the totals: 100 + 200 = 300 of titles against 250 of cheques. The
    // next expectation belongs to the second OK, where the totals agree and the liquidation itself
    // fails.
    script.Expect(
        ui::DialogKind::Error,
        "Operação não permitida! O valor líquido total do(s) título(s) R$300,00 não confere com o valor total "
        "R$ 250,00 do(s) cheque(s).");
    script.ExpectMessageBox("Cheque já liquidado.").WithCaption(".:: Advertência ::.");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        terceiros->cheques = {11, 12};
        terceiros->total = 250;
        d.UserClick("B_OK");
        // The cheques add up; the liquidation fails after the titles were
        // settled one by one: all of it goes.
        terceiros->total = 300;
        // The failure is placed in the last of the calls, when the rows of both titles have been
        // written, so that there is something to undo.
        g.falhas["Terceiros.liquidacao_Cheques"] = "Cheque já liquidado.";
        d.UserClick("B_OK");
        EXPECT_TRUE(d.Visible());
        for (const char* t :
             {"TORVO_FIN.PAGAMENTO_FATURA", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "TORVO_FIN.TRANSACAO_TITULO_PAGAR"})
            EXPECT_EQ(contagem(t), 0) << t;
        // The successful try is expected to leave rows under these same keys, two under 2 and one
        // under 10. Rows surviving the failure would spoil those counts.
        EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE IN (2, 10)"), 0);
        // The cancel must be the last call and must name the transaction the dialog holds, or the
        // cheques would stay tied to a failed liquidation.
        EXPECT_EQ(g.de("Terceiros").back(),
                  "Terceiros.cancel_transacaoliquidacao_chq(" + Num(d.v_id_transacao_liquidacao) + ")");
        // Again, with the liquidation going through.
        g.falhas.clear();
        d.UserClick("B_OK");
    });
    const std::string id =
        Num(scalar("SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TRANSACAO_PAGAMENTO").asDouble());
    const std::vector<std::string> terceirosChamadas = g.de("Terceiros");
    // Stops the test when there are fewer than three calls, because end() - 3 below would then
    // point before the start of the list.
    ASSERT_GE(terceirosChamadas.size(), 3u);
    // The earlier tries are in the log too, so just the last three calls are looked at. Their
    // arguments vary, hence the match on the beginning of the text: rfind from position 0 gives 0
    // only for a prefix.
    const std::vector<std::string> ultimas(terceirosChamadas.end() - 3, terceirosChamadas.end());
    EXPECT_EQ(ultimas[0].rfind("Terceiros.gera_transacao_liquidacao_chq(", 0), 0u);
    EXPECT_EQ(ultimas[2].rfind("Terceiros.liquidacao_Cheques(", 0), 0u);
    // One payment for each of the two titles, all from the last try.
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "ID_PAGAMENTO_FATURA IS NOT NULL"), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_PAGAR", "DATA_BAIXA IS NULL"), 0);
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 2"), 2);
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 10 AND NUMERO = " + id), 1);
    // No bank settlement for received cheques.
    EXPECT_TRUE(servidor.empty());
}

TEST_F(ConfirmaTest, RetentionCountedOnceWhenOKIsPressedAgain) {
    configura("CODIGO_PAIS_EMPRESA", Value(5860));
    run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
    lista({de(100)});
    // One refusal for each of the two clicks on OK.
    script.Expect(ui::DialogKind::Error, "É necessário informar o Documento !");
    script.Expect(ui::DialogKind::Error, "É necessário informar o Documento !");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        // A single blank must count as no document, and it keeps both clicks from getting as far
        // as the question.
        tela->Q_TransacaoPag.FieldByName("DOCUMENTO")->SetAsString(" ");
        d.UserClick("B_OK");
        d.UserClick("B_OK");
        d.UserClick("B_Cancela");
    });
    std::vector<std::string> valores;
    for (const std::string& c : g.de("IVA"))
        if (c.rfind("IVA.DefineValores", 0) == 0) valores.push_back(c);
    // Each OK passes the values on once. With 10 percent and a title of 100, an amount carried
    // over from the first click would make the second call differ from the first.
    ASSERT_EQ(valores.size(), 2u);
    EXPECT_EQ(valores[0], valores[1]);
    EXPECT_EQ(valores[0], "IVA.DefineValores(10,100)");
}

}  // namespace
}  // namespace settlement::testing
