// The origin choice, the invoice unlink, contract, billing location and the
// linked-document pages.
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Changes a title's origin as a user would and compares three things: what the screen shows, what
// the session reads and what has been committed.
class OriginTest : public DetailFixture {
protected:
    // An entry-invoice title of invoice 50, whose due date row names it.
    std::int64_t tituloDeNota() {
        Titulo t;
        t.origem = "M";
        t.indice = 2;
        const auto k = titulo(t);
        run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ESPECIE, SERIE, VALOR_TOTAL) "
            "VALUES (50, 1234, 'NF', '1', 100)");
        run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) "
            "VALUES (50, :K, 100)",
            {{"K", {}, Value(k)}});
        // Without a WHERE this links whatever titles exist, so the helper expects an otherwise
        // empty table.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 50");
        // Committed so that declining the save later cannot undo the link itself, and because
        // vinculo() reads committed data.
        run("COMMIT");
        return k;
    }
    // Tells whether both halves of the link stand: the due-date row of this title and a title that
    // names invoice 50. It gives 1 when both are there and 0 as soon as either is gone.
    Value vinculo(std::int64_t k) {
        return committed(
            "SELECT COUNT(*) FROM TORVO_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k) +
            " AND EXISTS (SELECT 1 FROM TORVO_FIN.TITULO_PAGAR WHERE "
            "SEQUENCIAL_NOTA_ENTRADA = 50)");
    }
    // The user moves the choice to "Outras Despesas" and leaves it.
    void paraOutrasDespesas(TF_Titulo_Pagar_Detalhe& d) {
        // Focus goes to the group first, so that the selection and the later move to another
        // control act as they would for a user.
        d.UserFocus(*d.RG_Origem);
        d.RG_Origem->UserSelectItem(3);
    }
};

TEST_F(OriginTest, SevenOrEightOptionsByTheAcademicSetting) {
    for (int academico : {0, 1}) {
        SCOPED_TRACE(academico);
        configura("UTILIZA_ACADEMICO", Value(academico));
        cria();
        auto* rg = detalhe().RG_Origem;
        ASSERT_EQ(rg->Items().Count(), academico ? 8 : 7);
        // The academic option is inserted at position 5 and pushes the conversion from 5 to 6.
        // Code that addresses an option by its index has to allow for this shift.
        const int conversao = academico ? 6 : 5;
        EXPECT_EQ(rg->Items()[conversao], "Conversão");
        EXPECT_EQ(rg->Values()[conversao], "O");
        EXPECT_EQ(rg->Items()[conversao + 1], "Folha Pagamento");
        if (academico) {
            EXPECT_EQ(rg->Values()[5], "C");
        }
        // The options follow the setting when the screen is created, so the next round needs a new
        // screen. The pointer rg is no longer valid after this line.
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(OriginTest, AnOtherExpenseOrForecastFromTheListMayOnlyBecomeOtherExpenses) {
    for (const char* origem : {"D", "P", "M"}) {
        SCOPED_TRACE(origem);
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        Titulo t;
        t.origem = origem;
        t.indice = 2;
        const auto k = titulo(t);
        alteraDaLista(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            // D and P are the origins restricted to item 3. M serves as the contrast, for which
            // item 0 must remain open.
            const bool avulso = std::string(origem) != "M";
            for (int i = 0; i <= 5; ++i) {
                if (avulso) {
                    EXPECT_EQ(d.RG_Origem->ItemEnabled(i), i == 3) << i;
                }
            }
            if (!avulso) {
                EXPECT_TRUE(d.RG_Origem->ItemEnabled(0));
            }
            d.UserClick("B_Sair");
        });
        lista->Free();
        lista = nullptr;
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST_F(OriginTest, TheInvoiceUnlinkGoesWithTheSaveOrNotAtAll) {
    configura("APROVACAO_PAGAMENTO", Value(1));
    const auto k = tituloDeNota();
    // No: the option goes back.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.Q_NotaEntrada.IsEmpty());
        EXPECT_TRUE(d.btnAnexosNota->Enabled());
        script.Expect(ui::DialogKind::Warning, "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?")
            .WithButtons(ui::mbYesNo)
            .Answer(ui::mrNo);
        paraOutrasDespesas(d);
        // Item 0 is the entry invoice, the origin the title was stored with. Declining restores
        // the choice and leaves the invoice on the page.
        EXPECT_EQ(d.RG_Origem->ItemIndex(), 0);
        EXPECT_FALSE(d.Q_NotaEntrada.IsEmpty());
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(vinculo(k).asInt(), 1);
    // Yes, then No to the save question: nothing is lost.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        script.Expect(ui::DialogKind::Warning, "As notas relacionadas").Answer(ui::mrYes);
        paraOutrasDespesas(d);
        // The page is emptied and its attachments button disabled at once, but the rows stay in
        // the database until the title is saved.
        EXPECT_TRUE(d.Q_NotaEntrada.IsEmpty());
        EXPECT_FALSE(d.btnAnexosNota->Enabled());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_MAT.VENCIMENTOS_NOTA").asInt(), 1) << "nothing sent yet";
        // Leaves the choice before closing, so that B_Sair meets a finished change and not one
        // still being made.
        d.UserFocus(*d.DBEdit13);
        // Answering No here must drop the pending unlink along with the title's other changes. The
        // two counts after the showing confirm it, one on the committed data and one on the
        // session.
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(vinculo(k).asInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_MAT.VENCIMENTOS_NOTA").asInt(), 1);
    // Yes, then Yes: the link and the due-date rows go with the title's save.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.Q_NotaEntrada.IsEmpty()) << "a new showing shows the link again";
        script.Expect(ui::DialogKind::Warning, "As notas relacionadas").Answer(ui::mrYes);
        paraOutrasDespesas(d);
        d.UserFocus(*d.DBEdit13);
        // Yes at the save question is what carries the unlink out.
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrYes);
        d.UserClick("B_Sair");
    });
    // All three effects are checked because they must happen together: no due-date rows, no
    // invoice number on the title, and origin D.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_MAT.VENCIMENTOS_NOTA").asInt(), 0);
    EXPECT_TRUE(committed("SELECT SEQUENCIAL_NOTA_ENTRADA FROM TORVO_FIN.TITULO_PAGAR").isNull());
    EXPECT_EQ(committed("SELECT ORIGEM FROM TORVO_FIN.TITULO_PAGAR").toString(), "D");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(OriginTest, AContractOfAnotherSupplierIsRefused) {
    run("INSERT INTO TORVO_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO')");
    // Contract 77 belongs to supplier 200, which is not the title's supplier. Contract 78 names no
    // supplier at all and must be accepted.
    run("INSERT INTO TORVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, ID_TIPO_CONTRATO) VALUES (77, 200, 1)");
    run("INSERT INTO TORVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, ID_TIPO_CONTRATO) VALUES (78, NULL, 1)");
    Titulo t;
    t.origem = "T";
    t.indice = 2;
    const auto k = titulo(t);
    // Named from the start: the opening saves the title's portfolio value,
    // and the save asks for the contract.
    run("INSERT INTO TORVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, ID_TIPO_CONTRATO) VALUES (79, NULL, 1)");
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET ID_CONTRATO = 79 WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", {}, Value(k)}});
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.DBEdit18->Visible());
        q().Edit();
        q().FieldByName("ID_CONTRATO")->SetAsInteger(77);
        script.Expect(ui::DialogKind::Warning, "Este contrato não pertence a este fornecedor !");
        // The refusal aborts the exit, so the user stays on the field until another contract is
        // entered.
        EXPECT_THROW(d.DBEdit18Exit(d.DBEdit18), ui::EAbort);
        q().FieldByName("ID_CONTRATO")->SetAsInteger(78);
        EXPECT_NO_THROW(d.DBEdit18Exit(d.DBEdit18));
        // The edit is not cancelled in this test, so leaving asks about the changed contract, and
        // No discards it.
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(OriginTest, TheUsersBillingLocationIsTakenAndLocked) {
    // A stored location stays; the user's row locks it.
    for (bool linha : {true, false}) {
        SCOPED_TRACE(linha);
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        run("DELETE FROM TORVO_FIN.PARAMETRO_LOCAL_COBRANCA");
        if (linha)
            run("INSERT INTO TORVO_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) "
                "VALUES (1, 2, 'ana')");
        Titulo t;
        t.origem = "M";
        t.indice = 2;
        const auto k = titulo(t);
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            // The user's row points to location 2, but the stored 1 must remain: for an existing
            // title the row locks the field without changing its value.
            EXPECT_EQ(q().FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);
            EXPECT_EQ(d.DBEdit13->Enabled(), !linha);
            EXPECT_EQ(d.B_Local->Enabled(), !linha);
            // The colour follows the lock, so the user can see that the field takes no input.
            EXPECT_EQ(d.DBEdit13->Color(), linha ? ui::clMenu : ui::clWindow);
            d.UserClick("B_Sair");
        });
        lista->Free();
        lista = nullptr;
    }
    // A new entry-invoice title takes the user's location.
    run("INSERT INTO TORVO_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, USUARIO) "
        "VALUES (1, 2, 'ana')");
    novo([&](TF_Titulo_Pagar_Detalhe& d) {
        d.UserFocus(*d.RG_Origem);
        // Choosing the entry invoice is what brings in the user's location. The code 2, its
        // company name and the lock all come from that choice.
        d.RG_Origem->UserSelectItem(0);
        EXPECT_EQ(q().FieldByName("ORIGEM")->AsString(), "M");
        EXPECT_EQ(q().FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
        EXPECT_EQ(q().FieldByName("RAZAO_SOCIAL_LOCAL")->AsString(), "EMPRESA DOIS LTDA");
        EXPECT_FALSE(d.DBEdit13->Enabled());
        script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(OriginTest, ConversionAndAdvancePagesAndTheAdvanceTotals) {
    // Three titles play the parts: an advance of 1000, a title partly paid with it, and a third
    // that is only the origin of a conversion.
    Titulo a;
    a.origem = "A";
    a.indice = 2;
    a.valor = 1000;
    const auto adiantamento = titulo(a);
    Titulo p;
    p.indice = 2;
    // Both titles are stored from the same description, so they differ by the key that titulo()
    // returns.
    const auto pago = titulo(p);
    const auto fora = titulo(p);
    run("INSERT INTO TORVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5, 'DESPESA')");
    run("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO) "
        "VALUES (1, :K, 1000, 5)",
        {{"K", {}, Value(adiantamento)}});
    // First part of the compensated amount: 200 used through an invoice due date. The payment of
    // 300 below adds to it, which gives 500.
    run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) "
        "VALUES (60, :K, 200)",
        {{"K", {}, Value(adiantamento)}});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, "
        "VALOR_PAGO) VALUES (:P, :A, 300)",
        {{"P", {}, Value(pago)}, {"A", {}, Value(adiantamento)}});
    run("INSERT INTO TORVO_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, VALOR) VALUES (3, 1, 80)");
    // Converts 40 from the third title into the paid one. The advance takes no part in it, so its
    // conversion page must stay hidden.
    run("INSERT INTO TORVO_FIN.ITEM_CONVERSAO_PAGAR VALUES (3, :O, :D, 40)",
        {{"O", {}, Value(fora)}, {"D", {}, Value(pago)}});
    mostraComoABaixa(adiantamento, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_EQ(d.Q_Total.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("VALOR_ADIANTAMENTO")->AsFloat(), 1000);
        // 200 from the invoice and 300 from the paid title make 500. With nothing refunded, the
        // balance is 1000 - 500 = 500.
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("T_COMPENSADO")->AsFloat(), 500);
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("T_RESARCIDO")->AsFloat(), 0);
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("SALDO")->AsFloat(), 500);
        EXPECT_EQ(d.Q_TipoBaixa.RecordCount(), 1);
        EXPECT_FALSE(d.tbs_Conversao->TabVisible()) << "neither origin nor destination of a conversion";
        EXPECT_FALSE(d.tabTitulosAdiantamento->TabVisible());
        d.UserClick("B_Sair");
    });
    mostraComoABaixa(pago, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.tbs_Conversao->TabVisible());
        // Seen from the destination, the origin grid lists the third title with the converted 40.
        EXPECT_EQ(d.Q_ConversaoOrigem.FieldByName("CHAVE")->AsInteger(), fora);
        EXPECT_DOUBLE_EQ(d.Q_ConversaoOrigem.FieldByName("VALOR")->AsFloat(), 40);
        EXPECT_TRUE(d.tabTitulosAdiantamento->TabVisible());
        // Seen from the paid title, the advance appears with the 300 it contributed, not with its
        // full 1000.
        EXPECT_DOUBLE_EQ(d.Q_TitulosAdiantamento.FieldByName("TOTAL_PAGO")->AsFloat(), 300);
        // The title shown stands out in the conversion grids.
        ui::TGridCellCanvas cv;
        // The drawing handler is called directly on a canvas of the test's own. The destination
        // row is the title being shown, so it is drawn bold and navy.
        d.dbg_Destino->OnDrawColumnCell(d.dbg_Destino, cv, 0, nullptr, ui::TGridDrawState{});
        EXPECT_EQ(cv.FontColor, ui::clNavy);
        EXPECT_TRUE(cv.FontBold);
        // A second canvas is used so that the font set by the first call cannot carry over. The
        // origin row is another title and keeps the plain black font.
        ui::TGridCellCanvas outro;
        d.dbg_Origem->OnDrawColumnCell(d.dbg_Origem, outro, 0, nullptr, ui::TGridDrawState{});
        EXPECT_EQ(outro.FontColor, ui::clBlack);
        EXPECT_FALSE(outro.FontBold);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
