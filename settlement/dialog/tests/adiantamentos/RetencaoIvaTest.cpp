// IVA withholding receipts (country 5860): the panel, the receipt row and
// its link through the confirmation and the cancel, and the printed receipt.
#include <gtest/gtest.h>

#include "platform/printing/ChequeDrivers.h"
#include "platform/report/Pdf.h"
#include "platform/tests/report/PdfTools.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Retencao.h"
#include "settlement/dialog/tests/adiantamentos/LiquidacaoFixture.h"

namespace settlement::testing {
namespace {

// Each test starts from one title of 12345.60 in one transaction, with the panel over it and the
// default printer replaced by a recorder. Saving, settling and linking the receipt are gathered in
// confirmaComRetencao, so a test shows the panel, sets the number and confirms.
class RetencaoIvaTest : public LiquidacaoFixture {
protected:
    RetencaoIvaTest() {
        configura("CODIGO_PAIS_EMPRESA", Value(5860));
        // At 10 percent, the title of 12345.60 below retains 1234.56, the amount the tests look
        // for.
        run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
        Titulo t;
        t.valor = 12345.6;
        titulo1 = aberto(t);
        id = transacao(1, {{titulo1, 12345.6}});
        dialogo = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        // Only the last callback varies: existe is read at each call, so a test turns the
        // retention off by setting it to 0.
        painel = std::make_unique<TPainelRetencao>(
            *dialogo, DadosRetencao{[this] { return double(id); }, [] { return platform::DateTime(Dia(0)); },
                                    [] { return 1.0; }, [this] { return existe; }});
        // The previous forms are kept for the destructor. The recorder is a member of this
        // fixture, and leaving it registered would keep a pointer to a destroyed object.
        impressoraAnterior = platform::printing::SetDefaultPrinterForms(&impressora);
        // The generator's calls, recorded before it runs.
        const auto* gerador =
            server().findProcedure("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.GERAR_COMPROVANTE_RETENCAO_IVA");
        // Copied by value, because registering under the same name can replace the entry that the
        // pointer leads to.
        auto original = *gerador;
        server().registerProcedure("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.GERAR_COMPROVANTE_RETENCAO_IVA",
                                   [this, original](platform::oracle::CallContext& c, std::vector<Value>& a) {
                                       // The first argument is the transaction's key. It is noted
                                       // before the generator runs, so a call that fails is
                                       // counted as well.
                                       geradoPara.push_back(a.at(0).asInt());
                                       original(c, a);
                                   });
    }
    // The printer forms are put back while the recorder still exists, and the panel goes before
    // the form it was built on.
    ~RetencaoIvaTest() override {
        platform::printing::SetDefaultPrinterForms(impressoraAnterior);
        painel.reset();
        dialogo->Free();
    }
    // Sets the field in the panel's query only; storing the row is left to GravaComprovante.
    void numero(const std::string& n) {
        painel->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO")->SetAsString(n);
    }
    // The confirmation's steps that concern the receipt, around the
    // server settlement; a settlement that fails rolls back.
    void confirmaComRetencao(bool cheques) {
        // The receipt is prepared and stored before the transaction starts, so a rollback does not
        // remove it. The test of the failed settlement depends on this order.
        painel->PreparaComprovante(1234.56, 100);
        painel->GravaComprovante();
        connection().startTransaction();
        try {
            run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 40 WHERE ID_TRANSACAO_PAGAMENTO = :I",
                {{"I", {}, Value(id)}});
            // Copies the transaction's titles from the work table to the permanent one. This
            // happens inside the transaction, so a settlement that fails takes the copies back.
            run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) SELECT "
                "ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
                "VALOR_BRUTO, VALOR_LIQUIDO, DATA FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE "
                "ID_TRANSACAO_PAGAMENTO = :I",
                {{"I", {}, Value(id)}});
            // With cheques the procedure receives the receipt's key as an argument. Without them
            // it gets only the transaction, and the link row comes from VinculaComprovante below.
            if (cheques)
                bloco(
                    "LIQUIDACAO_TITULOS_CHEQUES(:id_transacao_pagamento, :p_comprovante_retencao, :p_manter_valor_cheques)",
                    id,
                    {{"p_comprovante_retencao", {}, painel->ChaveComprovante()},
                     {"p_manter_valor_cheques", {}, Value(1)}});
            else
                bloco("LIQUIDACAO_TITULOS(:id_transacao_pagamento)", id);
            // Called on both paths and before the commit, so that a link is stored together with
            // the settlement or not at all. The flag tells it whether the cheque procedure has
            // already taken the receipt.
            painel->VinculaComprovante(cheques, 100);
            connection().commit();
        } catch (...) {
            connection().rollback();
            // Passed on so that the test can see the failure.
            throw;
        }
    }
    // Finds the receipt by the panel's key and not by its number, which another payment's receipt
    // may share. The column name is joined into the text because a bind variable cannot stand for
    // a column.
    Value doComprovante(const char* coluna) {
        return scalar(std::string("SELECT ") + coluna +
                          " FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :K",
                      {{"K", {}, painel->ChaveComprovante()}});
    }

    ui::TForm* dialogo = nullptr;
    std::unique_ptr<TPainelRetencao> painel;
    std::int64_t titulo1 = 0, id = 0;
    double existe = 1;
    // The default printer, recording the paper forms registered on it.
    platform::printing::MemoryPrinterForms impressora;
    platform::printing::PrinterForms* impressoraAnterior = nullptr;
    std::vector<std::int64_t> geradoPara;
};

TEST_F(RetencaoIvaTest, NoPanelWithoutARetentionAndNoNumberNoConfirmation) {
    existe = 0;
    // Without a retention the panel must stay out of the way: it is hidden, the number check
    // passes although no number was given, and no print question is asked.
    painel->Mostra();
    EXPECT_FALSE(painel->Visivel());
    EXPECT_TRUE(painel->ConfereNumero());
    painel->OfereceImpressao();  // no question
    existe = 1;
    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO) VALUES (1, '000-000-0000000')");
    // Showing the panel again reads the mask inserted just above and puts it on the number field.
    painel->Mostra();
    ASSERT_TRUE(painel->Visivel());
    EXPECT_EQ(painel->lblRetencion->Caption(), "1.234,56");
    EXPECT_EQ(painel->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO")->EditMask(), "000-000-0000000");
    // A new receipt starts as "D" and becomes "I" once it has been printed.
    EXPECT_EQ(painel->Q_ComprovanteRetencao.FieldByName("SITUACAO")->AsString(), "D");
    script.Expect(ui::DialogKind::Warning, "ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado");
    // The refusal comes before anything is stored, so the table is still empty afterwards.
    EXPECT_FALSE(painel->ConfereNumero());
    EXPECT_EQ(contagem("TORVO_FIS.COMPROVANTE_RETENCAO_IVA"), 0);
}

// Only rows marked 1 count: 100.5 + 20 = 120.5, and the 7 is left out. The second call gets the
// same query after the first has walked it, so the sum must start again from the first row and not
// from where the cursor stopped.
TEST_F(RetencaoIvaTest, TheRetentionOfTheSelectedTitlesIsCountedOnceOnEveryPass) {
    auto q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(
        "SELECT 1 SELECIONADO, 100.5 DESCONTOS FROM DUAL UNION ALL SELECT 0, 7 FROM DUAL "
        "UNION ALL SELECT 1, 20 FROM DUAL");
    q->Open();
    EXPECT_DOUBLE_EQ(TPainelRetencao::ValorRetencao(*q, "SELECIONADO"), 120.5);
    EXPECT_DOUBLE_EQ(TPainelRetencao::ValorRetencao(*q, "SELECIONADO"), 120.5);
}

TEST_F(RetencaoIvaTest, AReceiptIsLinkedToItsOwnTransactionEvenWhenItsNumberIsReused) {
    // Another payment's receipt with the same number, linked to it.
    run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, "
        "NUMERO_COMPROVANTE_RETENCAO, ID_TRANSACAO_PAGAMENTO, CODIGO_FORNECEDOR, SITUACAO) "
        "VALUES (900, 900, '001-001-0000001', 999, 100, 'I')");
    // The other receipt's link points to transaction 999, so a lookup by number alone could reach
    // the wrong payment.
    run("INSERT INTO TORVO_FIS.RELACIONAMENTO_COMPROVANTE (ID_RELACIONAMENTO, ID_COMPROVANTE_RETENCAO, "
        "ID_TRANSACAO_PAGAMENTO) VALUES (900, 900, 999)");
    painel->Mostra();
    numero("001-001-0000001");
    ASSERT_TRUE(painel->ConfereNumero());
    confirmaComRetencao(false);
    // The generator ran exactly once, and for this transaction.
    EXPECT_EQ(geradoPara, (std::vector<std::int64_t>{id}));
    EXPECT_EQ(contagem("TORVO_FIS.RELACIONAMENTO_COMPROVANTE", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id)), 1);
    EXPECT_EQ(doComprovante("ID_TRANSACAO_PAGAMENTO").asInt(), id);
    EXPECT_DOUBLE_EQ(doComprovante("VALOR_TRANSACAO").asDouble(), 1234.56);
    EXPECT_EQ(doComprovante("CODIGO_FORNECEDOR").asInt(), 100);
    EXPECT_EQ(doComprovante("USUARIO_CRIACAO").text(), "ANA");
    EXPECT_EQ(doComprovante("SITUACAO").text(), "D");
}

TEST_F(RetencaoIvaTest, WithTheChequeListTheSettlementTakesTheReceiptAndNoLinkRowIsWritten) {
    painel->Mostra();
    numero("001-001-0000002");
    confirmaComRetencao(true);
    // No link row is needed here, yet the receipt still carries the transaction and is generated
    // once.
    EXPECT_EQ(contagem("TORVO_FIS.RELACIONAMENTO_COMPROVANTE"), 0);
    EXPECT_EQ(geradoPara, (std::vector<std::int64_t>{id}));
    EXPECT_EQ(doComprovante("ID_TRANSACAO_PAGAMENTO").asInt(), id);
}

TEST_F(RetencaoIvaTest, AFailedSettlementThenCancelLeavesNoReceipt) {
    painel->Mostra();
    numero("001-001-0000003");
    // The title was settled meanwhile: the server refuses.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(titulo1)}});
    // The settlement fails before the link step, which is why geradoPara is still empty at the
    // end.
    EXPECT_ANY_THROW(confirmaComRetencao(false));
    // Written before the transaction, so still there after the rollback.
    EXPECT_EQ(contagem("TORVO_FIS.COMPROVANTE_RETENCAO_IVA"), 1);
    // The dialog's cancel: the pending row dropped, then the receipts deleted.
    painel->CancelaComprovante();
    // Mirrors the dialog's condition: stored receipts are deleted only where the country setting
    // calls for the withholding.
    if (PaisRetencaoIva()) painel->ExcluiComprovantes(double(id));
    EXPECT_EQ(contagem("TORVO_FIS.COMPROVANTE_RETENCAO_IVA"), 0);
    EXPECT_TRUE(geradoPara.empty());
}

TEST_F(RetencaoIvaTest, ThePrintedReceiptFromTheSeededTemplate) {
    // Layout 1 is what makes printing possible; the next test sets 0 and gets a refusal.
    run("INSERT INTO TORVO_FIS.PARAMETRO_RETENCAO_IVA (CODIGO_EMPRESA, ID_LAYOUT_COMPROVANTE_RETENCAO, "
        "RETENCAO_ALIQUOTA_5, RETENCAO_ALIQUOTA_10) VALUES (1, 1, 5, 10)");
    painel->Mostra();
    numero("001-001-0000004");
    confirmaComRetencao(false);
    script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir o Comprovante de Retenção?").Answer(ui::mrYes);
    painel->OfereceImpressao();
    // The order matters: an older form of the same name is removed, the new one is added, and only
    // then is it selected.
    EXPECT_EQ(impressora.Log(),
              (std::vector<std::string>{"DeleteForm Custom", "AddForm Custom 180000x180000", "SelectForm Custom 1"}));
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_EQ(reports.Last().Action, platform::report::TReportAction::Print);
    // Printing is what turns the status to "I" and fills the print date.
    EXPECT_EQ(doComprovante("SITUACAO").text(), "I");
    EXPECT_FALSE(doComprovante("DATA_IMPRESSO").isNull());

    const auto dir = platform::report::testing::OutputDir("retencao");
    const std::string pdf = (dir / "comprobante_retencion.pdf").string();
    platform::report::SavePdf(reports.Last().Report, pdf);
    // The saved PDF is turned back into text by the external pdftotext tool, which must be
    // installed. This checks what a reader would see and not only the report's data.
    const std::string lido = platform::report::testing::CommandOutput("pdftotext -layout '" + pdf + "' -");
    // Both amounts must appear, the 1.234,56 withheld and the 12.345,60 of the title, along with
    // the whole part of the withheld amount in Spanish words.
    for (const char* t : {"COMPROBANTE DE RETENCIÓN DEL IVA", "001-001-0000004", "ACME LTDA", "NF-1", "1.234,56",
                          "12.345,60", "MIL DOSCIENTOS TREINTA Y CUATRO"})
        EXPECT_NE(lido.find(t), std::string::npos) << t << "\n" << lido;
}

TEST_F(RetencaoIvaTest, AReceiptWithoutLayoutIsNotPrintedAndStaysD) {
    run("INSERT INTO TORVO_FIS.PARAMETRO_RETENCAO_IVA (CODIGO_EMPRESA, ID_LAYOUT_COMPROVANTE_RETENCAO) VALUES (1, 0)");
    painel->Mostra();
    numero("001-001-0000005");
    confirmaComRetencao(false);
    script.Expect(ui::DialogKind::Error,
                  "Layout não informado no cadastro de parametros de retenção IVA! Por favor, verifique!");
    // Called directly, without the question. The message is shown first and EAbort then stops the
    // printing, so the status and the print date stay as they were.
    EXPECT_THROW(painel->ImprimeComprovanteRetencao(painel->Q_Imprime_Comprovante_Retencao), ui::EAbort);
    EXPECT_TRUE(reports.Reports.empty());
    EXPECT_EQ(doComprovante("SITUACAO").text(), "D");
    EXPECT_TRUE(doComprovante("DATA_IMPRESSO").isNull());
}

}  // namespace
}  // namespace settlement::testing
