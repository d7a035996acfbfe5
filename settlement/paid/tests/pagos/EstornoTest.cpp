// The reversal of a title's payment and its undo: the bank history's
// checks, the fields of the dialog, the server call and its commit, and the
// round trip through the "Baixas Estornadas" page.
#include "framework/C_PesquisaGlobal2.h"
#include "framework/GlobalDialogs.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// The tests work the reversal dialog in two ways: some create it and call its handlers directly,
// others open it from the payments screen's button with its answers scripted beforehand. Histories
// 10 and 11, made in the constructor, are the valid ones they share. Where the arguments or a
// failure of the server matter, the package procedure is registered anew with a lambda; elsewhere
// the reversal takes effect and is read back through committed data, the title's settlement and
// the page of reversals.
class EstornoTest : public PagosFixture {
protected:
    EstornoTest() {
        // The lookups tested below open F_PesquisaGlobal2, so the global dialogs are created
        // before any test body runs.
        framework::CriaDialogosGlobais();
        historico(10, "ESTORNO", 2);        // species DEP, a credit
        historico(11, "DEMONSTRATIVO", 3);  // EXT, a statement
    }
    // A column name cannot be bound, so it is joined into the statement and must be a literal
    // column of the table; only the code is a bind. The history must already exist, or the update
    // matches no row and sets nothing.
    void marca(int codigo, const std::string& coluna) {
        run("UPDATE TORVO_FIN.HISTORICO_BANCARIO SET " + coluna + " = 1 WHERE CODIGO_HISTORICO_BANCARIO = :C",
            {{"C", {}, Value(codigo)}});
    }
    std::int64_t estornos() { return contagem("TORVO_FIN.ESTORNO_PAGAMENTO"); }
};

TEST_F(EstornoTest, TheHistoryIsCheckedInOrder) {
    // Kind 1 is neither credit nor statement, and all five flags are set as well. Getting the
    // message about the kind therefore proves that it is checked before the flags.
    historico(20, "DEBITO", 1);
    for (const char* c : {"GERAR_MOVIMENTO_BANCARIO", "TRANSFERENCIA", "TRANSFERENCIA_AUTOMATICA",
                          "GERA_MOVIMENTO_CONTRAPARTIDA", "GERA_CREDITO_INDEFINIDO"})
        marca(20, c);
    // Each history fails its own check and the ones after it, none before.
    const struct {
        // Code 99 is never created, 20 is prepared above, and 21 to 25 are created in the loop as
        // credits. The first flag of each row decides the message: 23 has both the automatic
        // transfer and the counterpart set, and must complain of the automatic transfer.
        int codigo;
        std::vector<const char*> marcas;
        const char* erro;
    } casos[] = {
        {99, {}, "Histórico não cadastrado! Por favor Verifique."},
        {20, {}, "O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique."},
        {21,
         {"GERAR_MOVIMENTO_BANCARIO", "TRANSFERENCIA", "GERA_CREDITO_INDEFINIDO"},
         "O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique."},
        {22,
         {"TRANSFERENCIA"},
         "O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique."},
        {23,
         {"TRANSFERENCIA_AUTOMATICA", "GERA_MOVIMENTO_CONTRAPARTIDA"},
         "O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique."},
        {24,
         {"GERA_MOVIMENTO_CONTRAPARTIDA", "GERA_CREDITO_INDEFINIDO"},
         "O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique."},
        {25,
         {"GERA_CREDITO_INDEFINIDO"},
         "O Histórico não pode estar marcado que \"Gera Crédito Indefinido\"! Por favor Verifique."},
    };
    abre();
    // The dialog is created but not shown modally, so its check can be called repeatedly on one
    // instance, which the test frees itself.
    auto* d = ui::Create<TF_Pagamento_Titulo_Novo_Estornar>(&ui::Application(), "F_Estornar", *tela);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        if (c.codigo > 20 && c.codigo < 99) {
            historico(c.codigo, "H", 2);
            for (const char* m : c.marcas) marca(c.codigo, m);
        }
        script.Expect(ui::DialogKind::Error, c.erro);
        // The check both shows its message and answers False, so the dialog is queued before each
        // call.
        EXPECT_FALSE(d->VerificaHistoricoEstorno(c.codigo));
    }
    // Credit and statement histories pass without a word.
    EXPECT_TRUE(d->VerificaHistoricoEstorno(10));
    EXPECT_TRUE(d->VerificaHistoricoEstorno(11));
    d->Free();
}

TEST_F(EstornoTest, TheHistoryAndSpeciesFields) {
    // The fourth argument leaves the species free to edit; history 10 is made without it and gets
    // a fixed species.
    historico(12, "LIVRE", 2, 1);
    const std::int64_t a = novo(100);
    liquida({{a, 100}}, "DEP", "D-1");
    pagos();
    // The dialog takes its key and net value from the title current on the screen, so the page
    // must be loaded before it is created.
    auto* d = ui::Create<TF_Pagamento_Titulo_Novo_Estornar>(&ui::Application(), "F_Estornar", *tela);
    EXPECT_EQ(d->lbChave->Caption(), std::to_string(a));
    EXPECT_EQ(d->lbValorLiquido->Caption(), "100,00");
    EXPECT_EQ(d->lbhistorico->Caption(), "-");
    d->NumEdit1->SetValue(77);
    script.Expect(ui::DialogKind::Error, "Histórico não cadastrado !");
    // The message has already been shown when the abort is thrown; the exception serves to stop
    // what would follow the exit.
    EXPECT_THROW(d->NumEdit1Exit(nullptr), ui::EAbort);
    // A fixed species: the edit greyed, its lookup off.
    d->NumEdit1->SetValue(10);
    d->NumEdit1Exit(nullptr);
    EXPECT_EQ(d->lbhistorico->Caption(), "ESTORNO");
    EXPECT_EQ(d->EdtEspecie->Text(), "DEP");
    EXPECT_FALSE(d->EdtEspecie->Enabled());
    EXPECT_EQ(d->EdtEspecie->Color(), ui::clMenu);
    EXPECT_FALSE(d->B_Especie->Enabled());
    // The lookup picks a history and runs the exit at once.
    script.OnModal("F_PesquisaGlobal2", [](ui::TForm& p) {
        auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
        ASSERT_TRUE(l.Locate("Código", Value(12.0)));
        p.UserClick("B_OK");
    });
    // 114 is the virtual key code of F3.
    std::uint16_t f3 = 114;
    d->NumEdit1KeyDown(nullptr, f3, 0);
    EXPECT_DOUBLE_EQ(d->NumEdit1->Value(), 12);
    EXPECT_EQ(d->lbhistorico->Caption(), "LIVRE");
    // Choosing 12 must enable again what history 10 had greyed, so the exit has to set both states
    // and not just disable.
    EXPECT_TRUE(d->EdtEspecie->Enabled());
    EXPECT_TRUE(d->B_Especie->Enabled());
    // The two failures differ: XYZ is not registered at all, while CHE exists but is of the wrong
    // kind. Both show a warning and then abort.
    for (const auto& [especie, aviso] : {std::pair<std::string, std::string>{"XYZ", "Espécie XYZ não cadastrada!"},
                                         {"CHE", "Espécie CHE não é do tipo \"Crédito\" ou \"Demonstrativo\"!"}}) {
        d->EdtEspecie->SetText(especie);
        script.Expect(ui::DialogKind::Warning, aviso);
        EXPECT_THROW(d->EdtEspecieExit(nullptr), ui::EAbort);
    }
    // Lower case is accepted: no warning is queued, so one would be unexpected here.
    d->EdtEspecie->SetText("ext");
    d->EdtEspecieExit(nullptr);
    // The species lookup offers the credit and statement species only.
    script.OnModal("F_PesquisaGlobal2", [](ui::TForm& p) {
        auto& l = static_cast<framework::TF_PesquisaGlobal2&>(p).Query;
        EXPECT_EQ(l.RecordCount(), 2);
        ASSERT_TRUE(l.Locate("Espécie", Value("DEP")));
        p.UserClick("B_OK");
    });
    d->B_EspecieClick(nullptr);
    EXPECT_EQ(d->EdtEspecie->Text(), "DEP");
    d->Free();
}

TEST_F(EstornoTest, TheServerIsCalledWithTheSevenArgumentsInOrder) {
    // Two titles of different value share the movement, so arguments taken from the first title or
    // from the total of 140 would show.
    const std::int64_t a = novo(100), b = novo(40, 1, 200);
    const std::int64_t m = liquida({{a, 100}, {b, 40}}, "DEP", "D-1");
    std::vector<std::string> argumentos;
    // The replacement only records what it receives, so nothing is reversed and the title keeps
    // its payment.
    server().registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO",
                               [&](platform::oracle::CallContext&, std::vector<Value>& args) {
                                   for (const Value& v : args) argumentos.push_back(v.toString());
                               });
    pagos();
    ASSERT_TRUE(tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(b)));
    // The payment's key is read before the click, which reads the page again and may move the
    // current row.
    const std::string idPagamento = tela->Q_Titulo.FieldByName("ID_PAGAMENTO_TITULO")->Value().toString();
    estorna(11, "ext");
    script.Expect(ui::DialogKind::Confirmation, "Deseja estornar o pagamento do título ?").Answer(ui::mrYes);
    tela->b_estornarClick(nullptr);
    // In order: movement, title, date, history, value, payment key and species. The value is 40,
    // that of b alone, and the species typed as ext arrives in upper case.
    EXPECT_EQ(argumentos, (std::vector<std::string>{std::to_string(m), std::to_string(b), "15/03/2024", "11", "40",
                                                    idPagamento, "EXT"}));
    EXPECT_FALSE(connection().inTransaction());
}

TEST_F(EstornoTest, NoStillClosesTheDialogAndRefreshesThePage) {
    const std::int64_t a = novo(100), b = novo(30);
    liquida({{a, 100}});
    pagos();
    fatura(b, 30);  // seen only once the page is read again
    // The second settlement is in the database but not yet on the page, so the count going from 1
    // to 2 can only come from a new read.
    EXPECT_EQ(tela->Q_Cheque.RecordCount(), 1);
    estorna(10);
    // A cheque movement reverses every title of the cheque.
    script.Expect(ui::DialogKind::Confirmation, "Este pagamento esta vinculado a um cheque e assim todos Títulos")
        .Answer(ui::mrNo);
    tela->b_estornarClick(nullptr);
    EXPECT_EQ(tela->Q_Cheque.RecordCount(), 2);
    EXPECT_EQ(estornos(), 0);
}

TEST_F(EstornoTest, AFailingCallIsShownCommittedAndLeavesNothingOfItself) {
    const std::int64_t a = novo(100);
    liquida({{a, 100}}, "DEP", "D-1");
    // The procedure writes a row before it fails, so the test can tell whether partial work is
    // thrown away or committed along with the error.
    server().registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO",
                               [](platform::oracle::CallContext& c, std::vector<Value>&) {
                                   c.connection.run(
                                       "INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO) "
                                       "VALUES (1)");
                                   throw db::DatabaseError(20001, "ORA-20001: Período contábil fechado.");
                               });
    pagos();
    bool aberto = false;
    script.OnModal("F_Pagamento_Titulo_Novo_Estornar", [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Estornar&>(f);
        d.NumEdit1->SetValue(10);
        script.Expect(ui::DialogKind::Confirmation, "Deseja estornar o pagamento do título ?").Answer(ui::mrYes);
        d.UserClick("B_OK");
        // The flag starts false and is checked after the click, so it proves that the handler ran
        // and that the failed call left the dialog open for another try.
        aberto = d.ModalResult() == ui::mrNone;
        // Checked while the dialog is still open: the failed call must not leave a transaction
        // waiting on the user.
        EXPECT_FALSE(connection().inTransaction());
        d.UserClick("B_Cancela");
    });
    tela->b_estornarClick(nullptr);
    EXPECT_TRUE(aberto);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Período contábil fechado."), std::string::npos);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt(), 0);
    EXPECT_FALSE(baixa(a).isNull());
}

TEST_F(EstornoTest, AReversalIsListedAndItsUndoPaysTheTitleAgain) {
    const std::int64_t a = novo(100);
    const std::int64_t m = liquida({{a, 100}});
    pagos();
    estorna(10);
    script.Expect(ui::DialogKind::Confirmation, "Este pagamento esta vinculado a um cheque").Answer(ui::mrYes);
    tela->b_estornarClick(nullptr);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt(), 1);
    // The settlement's movement stays, without titles to list.
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 100);

    // This is a reference to the screen's own query, not a copy, so the count of zero after the
    // undo shows that the list was read again.
    db::TQuery& r = estornadas();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.FieldByName("CODIGO_ESPECIE")->AsString(), "DEP");
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR")->AsFloat(), 100);
    EXPECT_EQ(tela->Qr_TitulosEstornos.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), a);
    // The undo asks no right of its own.
    permite(0);
    desfazEstorno();
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt(), 0);
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_FALSE(tela->SpdB_DesfazerBaixa->Enabled());
}

TEST_F(EstornoTest, AFailingUndoSaysSo) {
    const std::int64_t a = novo(100);
    liquida({{a, 100}});
    // The title is passed as NULL, so the reversal is asked for the whole movement. It is made
    // before the undo is replaced, which gives the page a real row to undo.
    run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO(:M, NULL, :D, 10, NULL, NULL, 'DEP'); END;",
        {{"M", {}, Value(scalar("SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.MOVIMENTO_BANCARIO"))},
         {"D", DataType::DateTime, Value(DateTime(Dia(0)))}});
    server().registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.DESFAZER_ESTORNO_PAGAMENTO",
                               [](platform::oracle::CallContext&, std::vector<Value>&) {
                                   throw db::DatabaseError(20001, "ORA-20001: Movimento conciliado");
                               });
    abre();
    estornadas();
    script.Expect(ui::DialogKind::Confirmation, "Deseja desfazer o estorno da baixa para a chave").Answer(ui::mrYes);
    // The whole text matters here, so the exception is caught and compared. ADD_FAILURE records a
    // failure without throwing, so the handler below does not catch it.
    try {
        tela->SpdB_DesfazerBaixaClick(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The server's message has no full stop of its own; the one at the end is added by the
        // screen.
        EXPECT_EQ(std::string(e.what()),
                  "Ocorreu o erro no processo de desfazer o estorno\rORA-20001: Movimento conciliado.");
    }
    EXPECT_TRUE(baixa(a).isNull());
}

}  // namespace
}  // namespace settlement::testing
