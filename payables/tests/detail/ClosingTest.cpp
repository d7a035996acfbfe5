// The detail's closing (save question, minimum term, what it puts back for
// the next showing), the reload after occurrences and the instalments.
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Shows the detail, changes something, leaves by B_Sair with a scripted answer and then looks at
// what the closing left behind. The same detail object is read after the showing has ended, so its
// flags, captions and enabled states can be checked between two showings. digitaObservacao makes
// the change that calls for the save question, and observacaoGravada tells whether it reached the
// table. Each test ends by expecting the list of errors to be empty.
class ClosingTest : public DetailFixture {
protected:
    void digitaObservacao(TF_Titulo_Pagar_Detalhe& d, const std::string& texto) {
        d.PageControl1->SetActivePage(d.TabSheet1);
        d.UserType(*d.edmObservacao, texto);
        // Moving the focus away makes the memo hand its text over to the field; until then the
        // title would not count as changed.
        d.UserFocus(*d.DBEdit20);
    }
    Value observacaoGravada(std::int64_t k) {
        return committed("SELECT OBSERVACAO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                         std::to_string(k));
    }
};

// One title goes through the three answers. Cancel keeps the screen and the typed text, No closes
// it and leaves the column null, Yes stores the text. The flag nao_gravou is true after No and
// false after Yes.
TEST_F(ClosingTest, TheSaveQuestionCancelKeepsTheScreenNoDiscardsYesSaves) {
    const auto k = estrangeiro();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.nao_gravou);
        digitaObservacao(d, "PRIMEIRA");
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?")
            .WithButtons(ui::mbYesNoCancel)
            .Answer(ui::mrCancel);
        d.UserClick("B_Sair");
        EXPECT_TRUE(d.Modal()) << "Cancel keeps the screen open";
        EXPECT_EQ(q().FieldByName("OBSERVACAO")->AsString(), "PRIMEIRA");
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        d.UserClick("B_Sair");
    });
    EXPECT_TRUE(detalhe().nao_gravou);
    EXPECT_EQ(q().State(), db::dsBrowse);
    EXPECT_TRUE(observacaoGravada(k).isNull());

    // The No above left the flag true. It is cleared here so that the check after the second
    // showing speaks of that showing alone.
    detalhe().nao_gravou = false;
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        digitaObservacao(d, "SEGUNDA");
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrYes);
        d.UserClick("B_Sair");
    });
    EXPECT_FALSE(detalhe().nao_gravou);
    EXPECT_EQ(observacaoGravada(k).toString(), "SEGUNDA");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The title with origin L changes captions and disables controls. All of it is checked between the
// two showings, so it must be the closing that restores it and not the next opening.
TEST_F(ClosingTest, ASecondShowingStartsWithTheCaptionsAndControlsTheFirstChanged) {
    const auto folha = estrangeiro("L");
    const auto outro = estrangeiro();
    mostraComoABaixa(folha, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
        EXPECT_EQ(d.LbNacional->Caption(), "Liquidado");
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_FALSE(d.RG_Origem->Enabled());
        d.UserClick("B_Sair");
    });
    TF_Titulo_Pagar_Detalhe& d = detalhe();
    EXPECT_EQ(d.lbMoedaNacional->Caption(), "Moeda Nacional");
    for (ui::TLabel* l : {d.LbNacional, d.LbEstrangeira1, d.LbEstrangeira2}) EXPECT_EQ(l->Caption(), "Liquidado");
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBEdit1, d.DBEdit7, d.b_indice, d.DBDateEdit2,
                                                                d.edmObservacao, d.RG_Origem, d.AdrockDBCalcEdit4})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    // The caption must carry the currency sign once. Had the closing left it changed, a second
    // addition would show here.
    mostraComoABaixa(outro, [&](TF_Titulo_Pagar_Detalhe& d2) {
        EXPECT_EQ(d2.lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
        d2.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ClosingTest, TheMinimumTermHoldsOnlyAChangeTheUserKept) {
    // Emitted 10 days ago, due in 5: a term of 15 days against a minimum of 30.
    parametros(1, "DIAS_MINIMO_VENCIMENTO", Value(30));
    const auto k = estrangeiro();
    // Shown and left unchanged: it closes.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) { d.UserClick("B_Sair"); });
    EXPECT_FALSE(detalhe().Visible());
    // Changed, and the change answered No: it closes.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        digitaObservacao(d, "DESCARTADA");
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        d.UserClick("B_Sair");
    });
    EXPECT_TRUE(detalhe().nao_gravou);
    // Changed and saved: refused on the page "Documento" until the due date
    // is moved.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet4);
        digitaObservacao(d, "GRAVADA");
        // Typing the remark switched to the first page, so another page is chosen again. Otherwise
        // the check that the refusal leads back to TabSheet1 would prove nothing.
        d.PageControl1->SetActivePage(d.TabSheet4);
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrYes);
        // Comes after the save question: the term is examined once the user has answered Yes, and
        // the screen then stays open.
        script.Expect(ui::DialogKind::Information, "O prazo de vencimento deve ser maior que 30 dias!");
        d.UserClick("B_Sair");
        EXPECT_TRUE(d.Modal());
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
        q().Edit();
        // Issued ten days ago and now due in forty, the title has a term of fifty days, above the
        // minimum of thirty. The new date is a change of its own, so the save question comes
        // again.
        q().FieldByName("DATA_VENCIMENTO")->SetAsDateTime(DateTime(Dia(40)));
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrYes);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(observacaoGravada(k).toString(), "GRAVADA");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ClosingTest, AShortTermClosesWhenOnlyTheOpeningItselfChangedTheTitle) {
    parametros(1, "DIAS_MINIMO_VENCIMENTO", Value(30));
    // National currency: opened to change, the opening clears the exchange
    // closing by itself and its own save of the wallet value stores it as
    // 0, so nothing is left to ask about; shown read-only by the settlement,
    // the title is left as stored, and nothing is asked either.
    for (const Abertura& c : Aberturas) {
        SCOPED_TRACE(c.nome);
        // Leaves the title created next as the only row, since the query for the exchange closing
        // below names no key.
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        const auto k = titulo(Titulo{});
        abre(c, k, [&](TF_Titulo_Pagar_Detalhe& d) { d.UserClick("B_Sair"); });
        EXPECT_FALSE(detalhe().Visible());
        const Value fechamento = committed("SELECT VALOR_FECHAMENTO_CAMBIO FROM TORVO_FIN.TITULO_PAGAR");
        // Null shows that the read-only opening wrote nothing; 0 shows that the other one saved
        // its own change.
        if (c.somenteLeitura)
            EXPECT_TRUE(fechamento.isNull());
        else
            EXPECT_EQ(fechamento.asDouble(), 0);
        EXPECT_EQ(errors, std::vector<std::string>{});
        errors.clear();
    }
}

TEST_F(ClosingTest, TheReloadWritesNothingToTheTitleAndPutsTheLocksBackEvenOnFailure) {
    const auto k = estrangeiro("M");
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Kept for comparison: the update statement of the list must be the same after a reload,
        // whether it succeeds or fails.
        const std::string modifica = lista->UpdateTituloPagar.ModifySQL().Text();
        // Changes the row behind the screen's back, so the values read later can only come from a
        // new read.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR = 999, OBSERVACAO = 'DO SERVIDOR' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        // Control and page are put into the wrong state on purpose. Without this, a reload that
        // restores nothing would pass as well.
        d.DBEdit7->SetEnabled(true);
        d.TabSheet6->SetTabVisible(false);
        connection().clearStatementLog();
        d.RecarregaTitulo();
        EXPECT_EQ(escritas("TITULO_PAGAR"), std::vector<std::string>{});
        EXPECT_DOUBLE_EQ(q().FieldByName("VALOR")->AsFloat(), 999);
        EXPECT_EQ(q().FieldByName("OBSERVACAO")->AsString(), "DO SERVIDOR");
        EXPECT_FALSE(q().UpdatesPending());
        EXPECT_EQ(lista->UpdateTituloPagar.ModifySQL().Text(), modifica);
        EXPECT_FALSE(d.DBEdit7->Enabled());
        EXPECT_TRUE(d.TabSheet6->TabVisible());

        // A read that fails restores the same.
        server().registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO",
                                  [](auto&, const auto&) -> Value { throw std::runtime_error("falha do servidor"); });
        // The first reload locked the field again, so it is unlocked once more to see the failing
        // one lock it.
        d.DBEdit7->SetEnabled(true);
        EXPECT_ANY_THROW(d.RecarregaTitulo());
        EXPECT_EQ(lista->UpdateTituloPagar.ModifySQL().Text(), modifica);
        EXPECT_FALSE(d.DBEdit7->Enabled());
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Without a value the button reports an error and opens nothing. With one, the detail moves to the
// instalment created, or stays on its own title if there was none.
TEST_F(ClosingTest, InstalmentsNeedAValueAndReopenTheListOnTheLastOneCreated) {
    const auto k = estrangeiro();
    const auto outro = estrangeiro();
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", {}, Value(k)}});
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        script.Expect(ui::DialogKind::Error, "Valor deve ser digitado !");
        d.b_parcela->Click();
        EXPECT_EQ(d.gerou_parcela, 0);
        d.UserClick("B_Sair");
    });
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR = 1500 WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", {}, Value(k)}});
    // First a key that exists, standing for the last instalment created, then 0 for none, where
    // the detail must still show k.
    for (std::int64_t criado : {outro, std::int64_t{0}}) {
        SCOPED_TRACE(criado);
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            script.OnModal("F_GerarParcelasContasPagar", [&](ui::TForm& f) {
                auto& p = static_cast<TF_GerarParcelasContasPagar&>(f);
                EXPECT_EQ(p.Edit1->Text(), "1");
                EXPECT_EQ(p.Label7->Caption(), "1.500,00");
                EXPECT_EQ(p.AdrockRadioGroup1->ItemIndex(), 2);
                EXPECT_FALSE(p.Label5->Visible());
                // The test creates no instalments; it sets the key the form would report and
                // closes it.
                p.v_new_sequencial = static_cast<double>(criado);
                f.Close();
            });
            d.b_parcela->Click();
            EXPECT_EQ(q().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), criado ? criado : k);
            EXPECT_EQ(q().State(), db::dsEdit);
            EXPECT_EQ(d.gerou_parcela, 1);
            EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
            // This text must turn up as the search word of the list once the screen has closed.
            d.numero = "NF";
            d.UserClick("B_Sair");
        });
        // The list runs its own search again when the screen closes.
        EXPECT_TRUE(lista->CheckBox1->Checked());
        EXPECT_FALSE(lista->CheckBox2->Checked());
        EXPECT_EQ(lista->Word_Search->Text(), "NF");
        EXPECT_EQ(lista->Q_TituloPagar.ParamByName("CHAVE").Value().asInt(), 0);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
