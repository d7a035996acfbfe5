// The settlement dialog with the parts the library installs (advances,
// credits offered, IVA receipt, cheque split), driven by a user through the
// screen's "&Baixar" on the embedded database: what the server is asked to
// do and what stays written afterwards.
#include "platform/base/NumberFormat.h"
#include "platform/printing/ChequeDrivers.h"
#include "settlement/InstalaTelas.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"

namespace settlement::testing {
namespace {

class DialogoInstaladoTest : public BaixaFixture {
protected:
    DialogoInstaladoTest() {
        // Only what the library itself installs: no recording double left.
        DefinePaineisBaixa({});
        InstalaTelasDaLiquidacao();
        run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = 'A' WHERE CODIGO_FORNECEDOR = 100");
        // The generator's transaction, and the receipt the cheque settlement
        // is given (none with one argument).
        grava("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.GERAR_COMPROVANTE_RETENCAO_IVA",
              [this](const std::vector<Value>& a) { geradoPara.push_back(a.at(0).asInt()); });
        grava("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS_CHEQUES",
              [this](const std::vector<Value>& a) { comprovanteDosCheques = a.size() > 1 ? a[1] : Value(); });
    }
    void grava(const std::string& nome, std::function<void(const std::vector<Value>&)> registro) {
        const platform::oracle::ServerProcedure real = *server().findProcedure(nome);
        server().registerProcedure(nome, [real, registro](platform::oracle::CallContext& c, std::vector<Value>& a) {
            registro(a);
            real(c, a);
        });
    }
    ~DialogoInstaladoTest() override { DefineTelasDosPagos({}); }

    std::int64_t adiantamento(double valor, const std::string& numero) {
        Titulo t = de(valor, numero);
        t.origem = "A";
        return aberto(t);
    }
    // The picker of "Adicionar", the advance of that number chosen.
    void adiciona(TF_Pagamento_Titulo_Novo_Baixa& d, const std::string& numero) {
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Adiantamento", [numero](ui::TForm& f) {
            auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(f);
            ASSERT_TRUE(p.Q_TitulosAdiantamento.Locate("NUMERO_TITULO", Value(numero)));
            p.UserClick("b_adicionar");
        });
        d.UserClick("b_add_receber");
    }
    // Advances are settled with a statement history, typed before the
    // account (an account on its own brings the cheque species).
    static void pagaPorExtrato(TF_Pagamento_Titulo_Novo_Baixa& d) {
        d.UserType("dbHistBanc", "802");
        d.UserType("dbNumeroConta", "80100");
        d.UserFocus("dbHistBanc");
    }
    // The cheques of the split as listed: position, value, document.
    std::vector<std::string> cheques() {
        std::vector<std::string> out;
        for (const auto& r :
             run("SELECT ID_TEMP_PAG_CHEQUES, VALOR, DOCUMENTO FROM TORVO_FIN.TEMP_PAG_CHEQUES ORDER BY 1").rows)
            out.push_back(r[0].toString() + ":" + platform::FormatFloat("0.00", r[1].asDouble()) + ":" + r[2].text());
        return out;
    }
    static db::TDataSet& listaCheques(TF_Pagamento_Titulo_Novo_Baixa& d) {
        return *dynamic_cast<ui::TDBGrid&>(*d.FindComponent("GridCheques")).DataSet();
    }
    std::int64_t comprovantes() { return contagem("TORVO_FIS.COMPROVANTE_RETENCAO_IVA"); }

    std::vector<std::int64_t> geradoPara;
    Value comprovanteDosCheques;
};

// Type "A": the box of advances instead of the movement's fields, two
// advances covering 1,000.00 as 600.00 and 400.00, the third "Adicionar"
// refused, and the server's advance settlement consuming the rows.
TEST_F(DialogoInstaladoTest, AnAdvanceSettlementThroughTheDialog) {
    const std::int64_t a600 = adiantamento(600, "AD-600");
    const std::int64_t a700 = adiantamento(700, "AD-700");
    const auto k = lista({de(1000)}, 3);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        EXPECT_TRUE(d.gbAdiantamentos->Visible());
        EXPECT_EQ(d.gbAdiantamentos->Top(), 112);
        EXPECT_EQ(d.gbAdiantamentos->Width(), 892);
        for (ui::TControl* c : {static_cast<ui::TControl*>(d.dbDocumento), static_cast<ui::TControl*>(d.dbDataBaixa),
                                static_cast<ui::TControl*>(d.dbNominal), static_cast<ui::TControl*>(d.pnlDtVencimento)})
            EXPECT_FALSE(c->Visible()) << c->Name();
        EXPECT_FALSE(dynamic_cast<ui::TControl&>(*d.FindComponent("PanelRateio")).Visible());
        // The suppliers' open advances inform.
        ASSERT_TRUE(d.pnlSaldoAdiantamento->Visible());
        ASSERT_EQ(d.mmSaldoAdiantamento->Lines().Count(), 1);
        EXPECT_NE(d.mmSaldoAdiantamento->Lines()[0].find("ACME LTDA"), std::string::npos);
        EXPECT_NE(d.mmSaldoAdiantamento->Lines()[0].find("Saldo: R$ 1.300,00"), std::string::npos);

        pagaPorExtrato(d);
        adiciona(d, "AD-600");
        adiciona(d, "AD-700");
        script.Expect(ui::DialogKind::Warning, "ATENÇÃO! Os adiantamentos lançados já cobrem o total dos títulos.");
        d.UserClick("b_add_receber");
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(servidor, std::vector<std::string>{"LIQUIDACAO_TITULO_ADIANTAMENTO"});
    EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").toString(), "L");
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_PAGAR",
                       "DATA_BAIXA IS NOT NULL AND SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k[0])),
              1);
    auto usados =
        run("SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO FROM "
            "TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO ORDER BY VALOR_PAGO DESC");
    ASSERT_EQ(usados.rows.size(), 2u);
    EXPECT_EQ(usados.rows[0][0].asInt(), k[0]);
    EXPECT_EQ(usados.rows[0][1].asInt(), a600);
    EXPECT_DOUBLE_EQ(usados.rows[0][2].asDouble(), 600);
    EXPECT_EQ(usados.rows[1][1].asInt(), a700);
    EXPECT_DOUBLE_EQ(usados.rows[1][2].asDouble(), 400);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_ADIANTAMENTOS"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
}

// Totals that differ keep the dialog open; Cancel gives the prepared
// settlement up with the advances' cancel, and its rows go.
TEST_F(DialogoInstaladoTest, AnAdvanceSettlementRefusedThenCancelled) {
    adiantamento(600, "AD-600");
    const auto k = lista({de(1000)}, 3);
    script.Expect(
        ui::DialogKind::Warning,
        "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.");
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPorExtrato(d);
        adiciona(d, "AD-600");
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_ADIANTAMENTOS"), 1);
        d.UserClick("B_OK");
        EXPECT_TRUE(d.Visible());
        d.UserClick("B_Cancela");
    });
    EXPECT_EQ(servidor, std::vector<std::string>{"CANCELA_TRANSACAO_PAGTO_ADTO"});
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_ADIANTAMENTOS"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    EXPECT_TRUE(
        scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k[0]))
            .isNull());
}

// A cheque species with the split allowed: the panel shows, 300.00 per
// cheque splits 1,000.00 into four listed cheques; a cheque edited so the
// sum breaks is refused at OK; mended, the server writes one movement per
// cheque, each carrying the titles' part it pays, and the closing cancel.
TEST_F(DialogoInstaladoTest, ASplitChequeSettlementThroughTheDialog) {
    parametros(1, "LIQUIDA_VARIOS_CHEQUES", Value(1));
    const auto k = lista({de(400, "NF-A"), de(600, "NF-B")});
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        auto& painel = dynamic_cast<ui::TControl&>(*d.FindComponent("PanelRateio"));
        ASSERT_TRUE(painel.Visible());
        EXPECT_EQ(dynamic_cast<ui::TEdit&>(*d.FindComponent("EdtValor")).Text(), "1.000,00");
        d.UserType("dbDocumento", "500");
        d.UserType("EdtValor", "300");
        d.UserFocus("dbNominal");
        EXPECT_EQ(dynamic_cast<ui::TEdit&>(*d.FindComponent("EdtValor")).Text(), "300,00");
        EXPECT_EQ(dynamic_cast<ui::TLabel&>(*d.FindComponent("lblQtdCheques")).Caption(), "4");
        ASSERT_TRUE(d.ListaChequesVisivel());
        EXPECT_EQ(cheques(),
                  (std::vector<std::string>{"1:100,00:503", "2:300,00:502", "3:300,00:501", "4:300,00:500"}));

        db::TDataSet& lista = listaCheques(d);
        lista.First();
        lista.Edit();
        lista.FieldByName("VALOR")->SetAsFloat(150);
        script.Expect(ui::DialogKind::Error,
                      "A somatória dos Cheques 1.050,00 deve ser igual ao valor total do "
                      "Pagamento 1.000,00 . Por Favor verifique!");
        d.UserClick("B_OK");
        EXPECT_TRUE(servidor.empty());
        lista.First();
        lista.Edit();
        lista.FieldByName("VALOR")->SetAsFloat(100);
        lista.Post();
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(servidor, (std::vector<std::string>{"LIQUIDACAO_TITULOS_CHEQUES", "CANCELA_TRANSACAO_PAGAMENTO"}));
    EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").toString(), "L");
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_PAGAR", "DATA_BAIXA IS NULL"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_CHEQUES"), 0);
    // Each cheque pays its share of the titles, in list order: NF-A takes
    // the 100.00 and the first 300.00, NF-B the other two.
    auto pagos =
        run("SELECT M.DOCUMENTO, M.VALOR, P.SEQUENCIAL_TITULO_PAGAR, P.VALOR_LIQUIDO, P.VALOR_BRUTO "
            "FROM TORVO_FIN.MOVIMENTO_BANCARIO M "
            "JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO "
            "ORDER BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, P.ID_PAGAMENTO_TITULO");
    std::vector<std::string> linhas;
    for (const auto& r : pagos.rows)
        linhas.push_back(r[0].text() + " " + platform::FormatFloat("0.00", r[1].asDouble()) + " " +
                         (r[2].asInt() == k[0] ? "NF-A " : "NF-B ") + platform::FormatFloat("0.00", r[3].asDouble()) +
                         "/" + platform::FormatFloat("0.00", r[4].asDouble()));
    EXPECT_EQ(linhas, (std::vector<std::string>{"503 100,00 NF-A 100,00/100,00", "502 300,00 NF-A 300,00/300,00",
                                                "501 300,00 NF-B 300,00/300,00", "500 300,00 NF-B 300,00/300,00"}));
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"), 4);

    // The paid page lists each cheque with the titles it pays.
    tela->PageControl1->SetActivePage(tela->TabSheet2);
    tela->PageControl1Change(tela->PageControl1);
    tela->dDataInicial->SetDate(platform::DateTime(Dia(0)));
    tela->dDataFinal->SetDate(platform::DateTime(Dia(0)));
    tela->b_ExecutaTitClick(nullptr);
    db::TQuery& pagina = tela->Q_Cheque;
    EXPECT_EQ(pagina.RecordCount(), 4);
    for (auto [documento, titulo] :
         {std::pair{"503", k[0]}, std::pair{"502", k[0]}, std::pair{"501", k[1]}, std::pair{"500", k[1]}}) {
        SCOPED_TRACE(documento);
        ASSERT_TRUE(pagina.Locate("DOCUMENTO", Value(std::string(documento))));
        db::TDataSet& titulos = *tela->grdTitulos->DataSource()->DataSet();
        ASSERT_EQ(titulos.RecordCount(), 1);
        EXPECT_EQ(titulos.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), titulo);
    }
}

// A pre-dated split: checking "Cheque Pré-Datado Para" with no date asks
// for it; the date given rebuilds the list with it on every cheque, and
// each cheque's movement falls due on it.
TEST_F(DialogoInstaladoTest, APreDatedSplitCarriesTheDueDateToEveryCheque) {
    parametros(1, "LIQUIDA_VARIOS_CHEQUES", Value(1));
    run("UPDATE TORVO_FIN.ESPECIE_MOVIMENTO SET SOLICITA_VENCIMENTO = 1 WHERE CODIGO_ESPECIE = 'CHE'");
    lista({de(900)});
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d);
        ASSERT_TRUE(d.pnlDtVencimento->Visible());
        d.UserType("dbDocumento", "7");
        d.UserType("EdtValor", "300");
        d.UserFocus("dbNominal");
        ASSERT_TRUE(d.ListaChequesVisivel());
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_CHEQUES", "DATA_VENCIMENTO IS NULL"), 3);
        // Asked on the click, and again as the focus leaves the box.
        script.Expect(ui::DialogKind::Warning, "Atenção! Informe a Data de vencimento do Cheque pré!");
        script.Expect(ui::DialogKind::Warning, "Atenção! Informe a Data de vencimento do Cheque pré!");
        d.UserClick("CbDtVencimento");
        d.UserType("dbDataVencimento", "31/12/2030");
        d.UserFocus("dbNominal");
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_CHEQUES"), 3);
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_CHEQUES", "DATA_VENCIMENTO IS NULL"), 0);
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 3);
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO", "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') = '31/12/2030'"), 3);
}

// Country 5860 with a retention: the panel shows; OK without a number is
// refused with nothing written; with it the receipt row, the link row (no
// cheque list), the generator for this transaction although another
// payment's receipt carries the same number, and the printed receipt on
// the "Custom" paper.
TEST_F(DialogoInstaladoTest, TheIvaReceiptStepsInTheConfirmationsOrder) {
    configura("CODIGO_PAIS_EMPRESA", Value(5860));
    run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
    run("INSERT INTO TORVO_FIS.PARAMETRO_RETENCAO_IVA (CODIGO_EMPRESA, ID_LAYOUT_COMPROVANTE_RETENCAO, "
        "RETENCAO_ALIQUOTA_5, RETENCAO_ALIQUOTA_10) VALUES (1, 1, 5, 10)");
    run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA, "
        "NUMERO_COMPROVANTE_RETENCAO, ID_TRANSACAO_PAGAMENTO, CODIGO_FORNECEDOR, SITUACAO) "
        "VALUES (900, 900, '001-001-0000001', 999, 100, 'I')");
    run("INSERT INTO TORVO_FIS.RELACIONAMENTO_COMPROVANTE (ID_RELACIONAMENTO, ID_COMPROVANTE_RETENCAO, "
        "ID_TRANSACAO_PAGAMENTO) VALUES (900, 900, 999)");
    platform::printing::MemoryPrinterForms impressora;
    platform::printing::PrinterForms* anterior = platform::printing::SetDefaultPrinterForms(&impressora);
    lista({de(1000)});
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        ASSERT_TRUE(d.RetencaoVisivel());
        EXPECT_EQ(dynamic_cast<ui::TLabel&>(*d.FindComponent("lblRetencion")).Caption(), "100,00");
        pagaPeloBanco(d);
        script.Expect(ui::DialogKind::Warning,
                      "ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado");
        d.UserClick("B_OK");
        EXPECT_EQ(comprovantes(), 1) << "the other payment's only";
        EXPECT_TRUE(servidor.empty());
        d.UserType("numero_comprovante_retencao", "001-001-0000001");
        d.UserFocus("dbNominal");
        // Pressed twice: the retention is counted once.
        script.Expect(ui::DialogKind::Error, "É necessário informar o Documento !");
        tela->Q_TransacaoPag.FieldByName("DOCUMENTO")->SetAsString(" ");
        d.UserClick("B_OK");
        d.UserType("dbDocumento", "77");
        d.UserFocus("dbNominal");
        script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir o Comprovante de Retenção?").Answer(ui::mrYes);
        d.UserClick("B_OK");
    });
    platform::printing::SetDefaultPrinterForms(anterior);
    const std::int64_t id = transacao();
    EXPECT_EQ(servidor, std::vector<std::string>{"LIQUIDACAO_TITULOS"});
    EXPECT_EQ(geradoPara, std::vector<std::int64_t>{id});
    auto r = run(
        "SELECT ID_RELACIONAMENTO_RETENCAO_IVA, VALOR_TRANSACAO, CODIGO_FORNECEDOR, SITUACAO, DATA_IMPRESSO, "
        "ID_TRANSACAO_PAGAMENTO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_RELACIONAMENTO_RETENCAO_IVA <> 900");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(r.rows[0][1].asDouble(), 100);
    EXPECT_EQ(r.rows[0][2].asInt(), 100);
    EXPECT_EQ(r.rows[0][3].text(), "I");
    EXPECT_FALSE(r.rows[0][4].isNull());
    EXPECT_EQ(r.rows[0][5].asInt(), id);
    EXPECT_EQ(contagem("TORVO_FIS.RELACIONAMENTO_COMPROVANTE",
                       "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id) +
                           " AND ID_COMPROVANTE_RETENCAO = " + r.rows[0][0].toString()),
              1);
    EXPECT_EQ(impressora.SelectedName(), "Custom");
    EXPECT_EQ(impressora.Log()[1], "AddForm Custom 180000x180000");
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_EQ(reports.Last().Action, platform::report::TReportAction::Print);
}

// With the cheque list shown the receipt goes to the three-argument cheque
// settlement and no link row is written; a failed settlement then Cancel
// leaves no receipt row.
TEST_F(DialogoInstaladoTest, TheIvaReceiptWithTheChequeListAndAfterAFailure) {
    configura("CODIGO_PAIS_EMPRESA", Value(5860));
    parametros(1, "LIQUIDA_VARIOS_CHEQUES", Value(1));
    run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
    struct Caso {
        const char* nome;
        bool falha;
    } casos[] = {{"settled", false}, {"failed, then Cancel", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.clear();
        geradoPara.clear();
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        if (c.falha) falhasServidor["LIQUIDACAO_TITULOS_CHEQUES"] = "O título já está liquidado.";
        lista({de(1000, c.falha ? "NF-F" : "NF-S")});
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d);
            d.UserType("dbDocumento", "500");
            d.UserType("EdtValor", "500");
            d.UserType("numero_comprovante_retencao", "001-001-0000002");
            d.UserFocus("dbNominal");
            ASSERT_TRUE(d.ListaChequesVisivel());
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            if (!c.falha) {
                script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir o Comprovante de Retenção?")
                    .Answer(ui::mrNo);
                d.UserClick("B_OK");
                return;
            }
            script.ExpectMessageBox("O título já está liquidado.").WithCaption(".:: Advertência ::.");
            d.UserClick("B_OK");
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(comprovantes(), 1) << "written before the settlement";
            d.UserClick("B_Cancela");
        });
        if (!c.falha) {
            const std::int64_t id = transacao();
            EXPECT_EQ(servidor,
                      (std::vector<std::string>{"LIQUIDACAO_TITULOS_CHEQUES", "CANCELA_TRANSACAO_PAGAMENTO"}));
            EXPECT_EQ(contagem("TORVO_FIS.RELACIONAMENTO_COMPROVANTE"), 0);
            EXPECT_EQ(comprovanteDosCheques.asInt(),
                      scalar("SELECT ID_RELACIONAMENTO_RETENCAO_IVA FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA").asInt());
            EXPECT_EQ(scalar("SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA").asInt(), id);
            EXPECT_EQ(geradoPara, std::vector<std::int64_t>{id});
            run("DELETE FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA");
        } else {
            EXPECT_EQ(servidor.back(), "CANCELA_TRANSACAO_PAGAMENTO");
            EXPECT_EQ(comprovantes(), 0);
            EXPECT_TRUE(geradoPara.empty());
        }
    }
}

// The credits offered: the label only with pending credits of the
// suppliers being paid; its click shows the list.
TEST_F(DialogoInstaladoTest, TheCreditLabelShowsOnlyWithPendingCredits) {
    for (bool comCredito : {false, true}) {
        SCOPED_TRACE(comCredito);
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        if (comCredito) {
            run("INSERT INTO TORVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NUMERO_NOTA_SAIDA, CODIGO_INDICE, "
                "CODIGO_EMPRESA) VALUES (1, 9001, 1, 1)");
            run("INSERT INTO TORVO_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1)");
            run("INSERT INTO TORVO_FIN.CREDITO_PAGAR (ID_CREDITO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
                "CODIGO_TIPO_BAIXA, SEQUENCIAL_NOTA_DEVOLUCAO, DATA, VALOR) VALUES (1, 1, 100, 1, 1, 1, :D, 150)",
                {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-2)))}});
        }
        lista({de(100, comCredito ? "NF-2" : "NF-1")});
        bool listaVista = false;
        if (comCredito)
            script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Credito", [&](ui::TForm& f) {
                listaVista = true;
                EXPECT_EQ(static_cast<TF_Pagamento_Titulo_Novo_Baixa_Credito&>(f).Q_Credito.RecordCount(), 1);
                f.UserClick("B_Sair");
            });
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            EXPECT_EQ(d.lbExistemCredito->Visible(), comCredito);
            if (comCredito) d.UserClick("lbExistemCredito");
            d.UserClick("B_Cancela");
        });
        EXPECT_EQ(listaVista, comCredito);
    }
}

// "Existem Adiantamentos...": shown for a type that asks for the alert when
// a supplier being paid has a settled advance not yet marked; its click
// opens the picker on those advances.
TEST_F(DialogoInstaladoTest, TheAdvanceAlertOpensThePickerOnTheSettledAdvances) {
    run("UPDATE TORVO_FIN.TIPO_BAIXA SET EXIBIR_ALERTA_ADIANTAMENTO = 1 WHERE CODIGO_TIPO_BAIXA = 1");
    parametros(1, "OCORRENCIA_ADIANTAMENTO", Value(33));
    Titulo liquidado = de(500, "AD-LIQ");
    liquidado.origem = "A";
    liquidado.baixa = Value(Dia(-2));
    const std::int64_t k = aberto(liquidado);
    lista({de(100)});
    bool visto = false;
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Adiantamento", [&](ui::TForm& f) {
        auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(f);
        visto = true;
        EXPECT_TRUE(p.GridAlerta->Visible());
        EXPECT_FALSE(p.b_adicionar->Visible());
        EXPECT_EQ(p.Q_Titulo.RecordCount(), 1);
        EXPECT_EQ(p.Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), k);
        p.UserClick("B_Sair");
    });
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        ASSERT_TRUE(d.pnlExisteAdiantamento->Visible());
        d.UserClick("lbExistemAdiantamento");
        d.UserClick("B_Cancela");
    });
    EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace settlement::testing
