// The title detail's payment history and its modality rows' opening: the
// settlements and reversals listed, the summary by currency and its
// captions, the printed history, and the portfolio value the opening saves.
#include "framework/U_Preview.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Seeds titles, payments, reversals and approvals, opens the detail over them and compares its
// queries, captions, layout and printed texts with what was seeded. A test creates its title with
// titulo, adds rows and hands a lambda to a showing call, which passes it the detail; the lambda
// ends by clicking B_Sair. Rows must be in place before the showing, because the lambda reads
// queries opened on them. The tests share lista, the connection with its statement log, and the
// script of expected dialogs, and recria resets list and rows between the cases of a loop.
class HistoryTest : public DetailFixture {
protected:
    void recria() {
        // The pointer is nulled after the free so that a later call does not free the same list
        // twice.
        if (lista) lista->Free();
        lista = nullptr;
        for (const char* t : {"TORVO_FIN.TITULO_PAGAR", "TORVO_FIN.TITULO_PAGAR_APROVACAO",
                              "TORVO_FIN.PAGAMENTO_TITULO", "TORVO_FIN.MOVIMENTO_BANCARIO"})
            run(std::string("DELETE FROM ") + t);
    }
    // A settlement through bank movement Mov of account 1.
    void pagamentoMovimento(std::int64_t chave, std::int64_t mov, double valor, int moeda = 1,
                            Value modalidade = Value()) {
        // The payment below refers to this movement by key. SITUACAO 'C' shows as "*" under
        // CONCILIADO; the movements made by estorno have no status and show blank.
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "ESPECIE, DOCUMENTO, DATA, SITUACAO) VALUES (:M, 1, 'CH', :D, :DT, 'C')",
            {{"M", {}, Value(mov)},
             {"D", {}, Value("DOC" + std::to_string(mov))},
             {"DT", platform::DataType::DateTime, Value(DateTime(Dia(-3)))}});
        // The payment's own time is Dia(-3) plus mov / 100 of a day, so movement 4 comes 0.03 of a
        // day after movement 1, while the movement rows all stay at Dia(-3). This gives the
        // payments a fixed order.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "ID_TITULO_PAGAR_MODALIDADE, DATA, DATA_CRIACAO, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, "
            "MOEDA_PAGAMENTO) VALUES (:K, :M, :X, :DT, :DT, 1, :V, :V, :I)",
            {{"K", {}, Value(chave)},
             {"M", {}, Value(mov)},
             {"X", {}, modalidade},
             {"V", {}, Value(valor)},
             {"I", {}, Value(moeda)},
             {"DT", platform::DataType::DateTime, Value(DateTime(Dia(-3) + mov / 100.0))}});
    }
    // movGerado is the key of both the new movement and the reversal, so it must be free in both
    // tables. The amount is written for the whole reversal and again for the title's share of it.
    void estorno(std::int64_t chave, std::int64_t movEstornado, std::int64_t movGerado, double valor) {
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "ESPECIE, DOCUMENTO, DATA) VALUES (:M, 1, 'EST', 'E1', :DT)",
            {{"M", {}, Value(movGerado)}, {"DT", platform::DataType::DateTime, Value(DateTime(Dia(-1)))}});
        run("INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, "
            "ID_MOVIMENTO_GERADO, DATA, USUARIO, DATA_CRIACAO, VALOR) VALUES (:G, :E, :G, :DT, 'ANA', :DT, :V)",
            {{"G", {}, Value(movGerado)},
             {"E", {}, Value(movEstornado)},
             {"V", {}, Value(valor)},
             {"DT", platform::DataType::DateTime, Value(DateTime(Dia(-1)))}});
        run("INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, VALOR) "
            "VALUES (:G, :K, :V)",
            {{"G", {}, Value(movGerado)}, {"K", {}, Value(chave)}, {"V", {}, Value(valor)}});
    }
    void indice(int codigo, const char* cifra) {
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (:I, :C, :C, ',0.00')",
            {{"I", {}, Value(codigo)}, {"C", {}, Value(cifra)}});
    }
    // A title whose exchange closing is already 0: the opening, which leaves
    // the title in edit after saving its portfolio value, clears a missing
    // one of a national title, and the closing would ask about it.
    std::int64_t titulo(Titulo t) {
        // Qualified because this method hides the base one; the bare name would call itself
        // without end.
        const auto k = DetailFixture::titulo(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_FECHAMENTO_CAMBIO = 0 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        return k;
    }
    // Walks the query from its first row and leaves it at the end, so a test that then wants a
    // certain row has to move there itself.
    std::vector<std::string> coluna(db::TQuery& q, const char* campo) {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName(campo)->AsString());
        return out;
    }
};

TEST_F(HistoryTest, AReversalIsListedTwiceAndNetsToNothingWithoutModality) {
    const auto k = titulo(Titulo{});
    pagamentoMovimento(k, 1, 30);
    pagamentoMovimento(k, 2, 50);
    estorno(k, 2, 3, 50);
    pagamentoMovimento(k, 4, 7, 1, Value(99));  // tied to a modality row
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Rows come by date: the reversed 50 stands at Dia(-3), ahead of the 30 at 0.01 and the 7
        // at 0.04 of a day later, and the reversal at Dia(-1) is last.
        EXPECT_EQ(coluna(d.Q_Baixa, "ESTORNO"), (std::vector<std::string>{"0", "0", "0", "1"}));
        // The reversed payment at its movement's date, the reversal at its own.
        EXPECT_EQ(coluna(d.Q_Baixa, "VALOR_BRUTO"), (std::vector<std::string>{"50", "30", "7", "50"}));
        EXPECT_EQ(coluna(d.Q_Baixa, "CONCILIADO"), (std::vector<std::string>{"*", "*", "*", ""}));
        d.Q_Baixa.First();
        EXPECT_EQ(d.Q_Baixa.FieldByName("DOCUMENTO")->AsString(), "(CH) DOC2");
        d.Q_Baixa.Last();
        EXPECT_EQ(d.Q_Baixa.FieldByName("DOCUMENTO")->AsString(), "(EST) E1");
        // Takes in the modality's payment too: 30 + 50 - 50 + 7 = 37.
        EXPECT_EQ(d.Q_Baixa.FieldByName("VALOR_LIQUIDADO")->AsFloat(), 37);
        EXPECT_TRUE(d.B_Imprime->Enabled());
        // Black for the reversed payment, red for the reversal entry.
        EXPECT_EQ(d.DBGrid1->DrawCell(1, 0).FontColor, ui::clBlack);
        EXPECT_EQ(d.DBGrid1->DrawCell(4, 0).FontColor, ui::clRed);
        // This call narrows Q_Baixa to payments without modality and leaves it so, with three
        // rows. The checks on all four rows must therefore come before it.
        EXPECT_DOUBLE_EQ(d.TotalPagoSemModalidade(), 30.0) << "50 - 50 nets; the modality's 7 is left out";
        EXPECT_EQ(d.Q_Baixa.RecNo(), 1) << "the reopened query's row is kept";
        EXPECT_EQ(coluna(d.Q_Baixa, "VALOR_BRUTO"), (std::vector<std::string>{"50", "30", "50"}));
        EXPECT_NE(d.Q_Baixa.SQL().Text().find("id_titulo_pagar_modalidade is null"), std::string::npos);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(HistoryTest, AReturnInvoiceAbatementIsItsDocumentAndAwaitingApprovalsAreListed) {
    const auto k = titulo(Titulo{});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
        "VALOR_LIQUIDO) VALUES (1, :K, :D, 10, 10)",
        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(DateTime(Dia(-2)))}});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
        "VALOR_LIQUIDO) VALUES (2, :K, :D, 5, 5)",
        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(DateTime(Dia(-1)))}});
    // Tied to invoice payment 2 alone, so that row is captioned by the return note while payment 1
    // keeps the title's number.
    run("INSERT INTO TORVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO (ID_PAGAMENTO_FATURA, NUMERO_NOTA_DEVOLUCAO) VALUES (2, '777')");
    // A row of this table with status 'P' is listed as awaiting approval, but the settled total
    // stays 10 + 5 = 15, without its 4.
    run("INSERT INTO TORVO_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, SITUACAO) VALUES (1, :K, :D, 4, 4, 'P')",
        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(DateTime(Dia(0)))}});
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(coluna(d.Q_Baixa, "DOCUMENTO"),
                  (std::vector<std::string>{"(DUP) NF-1", "(DEV-NF: 777)", "(DUP) NF-1"}));
        EXPECT_EQ(coluna(d.Q_Baixa, "SITUACAO"),
                  (std::vector<std::string>{"Aprovado", "Aprovado", "Aguardando Aprovação"}));
        EXPECT_EQ(coluna(d.Q_Baixa, "CIFRA"), (std::vector<std::string>{"R$", "R$", "R$"}));
        d.Q_Baixa.First();
        EXPECT_EQ(d.Q_Baixa.FieldByName("VALOR_LIQUIDADO")->AsFloat(), 15) << "awaiting approval is not settled";
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(HistoryTest, CaptionCasesAndTheirLayouts) {
    indice(3, "EUR");
    indice(4, "GBP");
    // The fields up to moedasPagas are the input, the rest is what the form must show: linha1 and
    // linha2 say whether the foreign lines are visible, emAberto is the top of Label42 and
    // DBText42, altura the height of Panel3.
    struct Caso {
        const char* nome;
        Value estrangeira1;
        int contaInternacional;
        std::vector<int> moedasPagas;
        std::string moedaEstrangeira, estrangeira1Caption, estrangeira2Caption;
        bool linha1, linha2;
        int emAberto, altura;
    };
    // One foreign line moves the open amount from 68 to 94 and the panel's height from 83 to 110;
    // a second line changes neither. With the switch on, the lines follow the currencies paid
    // instead of the configured one: 3 and 4 give EUR and GBP, and with no foreign payment the
    // brackets stay empty. Trailing spaces are part of the captions.
    const Caso casos[] = {
        {"1: nothing foreign", Value(), 0, {}, "R$", "Liquidado", "Liquidado", false, false, 68, 83},
        // clang-format off
        {"2: the configured foreign currency", Value(2), 0, {}, "R$", "Liquidado (US$) ", "Liquidado", true, false,
         94, 110},
        {"3: two payment currencies", Value(2), 1, {3, 4}, "R$ (EUR) ", "Liquidado (EUR) ", "Liquidado (GBP) ", true,
         true, 94, 110},
        {"3: switch on, nothing paid abroad", Value(2), 1, {}, "R$ () ", "Liquidado", "Liquidado", false, false, 68,
         83},
        // clang-format on
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        recria();
        configura("MOEDA_ESTRANGEIRA1", c.estrangeira1);
        configura("CONTA_MOEDA_INTERNACIONAL", Value(c.contaInternacional));
        const auto k = titulo(Titulo{});
        std::int64_t mov = 1;
        for (int m : c.moedasPagas) pagamentoMovimento(k, mov++, 10.0 * m, m);
        // The second showing uses the same list and rows, and its captions and positions must come
        // out the same.
        for (int vez = 0; vez < 2; ++vez)
            mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
                EXPECT_EQ(d.lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
                EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), c.moedaEstrangeira);
                EXPECT_EQ(d.LbEstrangeira1->Caption(), c.estrangeira1Caption);
                EXPECT_EQ(d.LbEstrangeira2->Caption(), c.estrangeira2Caption);
                EXPECT_EQ(d.LbEstrangeira1->Visible(), c.linha1);
                EXPECT_EQ(d.DBText41->Visible(), c.linha1);
                EXPECT_EQ(d.LbEstrangeira2->Visible(), c.linha2);
                EXPECT_EQ(d.Label42->Top(), c.emAberto);
                EXPECT_EQ(d.DBText42->Top(), c.emAberto);
                EXPECT_EQ(d.Panel3->Height(), c.altura);
                EXPECT_FALSE(d.pCotacao->Visible()) << "a national title";
                EXPECT_EQ(d.pMoedaNacional->Width(), 608);
                // The currencies paid become the two international ones, 3 then 4, and the summary
                // splits by them: 10 x 3 = 30, 10 x 4 = 40, and nothing national.
                if (c.moedasPagas.size() == 2) {
                    EXPECT_EQ(d.Q_ConfigTorvo.FieldByName("MOEDA_INTERNACIONAL1")->AsInteger(), 3);
                    EXPECT_EQ(d.Q_ConfigTorvo.FieldByName("MOEDA_INTERNACIONAL2")->AsInteger(), 4);
                    EXPECT_DOUBLE_EQ(d.Q_Resumo.FieldByName("VALOR_LIQUIDADO1_E")->AsFloat(), 30);
                    EXPECT_DOUBLE_EQ(d.Q_Resumo.FieldByName("VALOR_LIQUIDADO2_E")->AsFloat(), 40);
                    EXPECT_DOUBLE_EQ(d.Q_Resumo.FieldByName("VALOR_LIQUIDADO_N")->AsFloat(), 0);
                }
                d.UserClick("B_Sair");
            });
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(HistoryTest, AForeignTitleShowsTheRatesAndForeignPanels) {
    Titulo t;
    t.indice = 2;
    const auto k = titulo(t);
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.pCotacao->Visible());
        EXPECT_TRUE(d.pMoedaEstrangeira->Visible());
        // The national panel ends at 185 + 409 = 594, just short of the rates at 602. At the 608
        // width of a national title it would reach 793 and overlap them.
        EXPECT_EQ(d.pCotacao->Left(), 602);
        EXPECT_EQ(d.pMoedaEstrangeira->Left(), 680);
        EXPECT_EQ(d.pMoedaNacional->Left(), 185);
        EXPECT_EQ(d.pMoedaNacional->Width(), 409);
        d.UserClick("B_Sair");
    });
}

TEST_F(HistoryTest, PrintingNeedsSettlementsAndANationalReportMovesTheOpenAmountUp) {
    const auto vazio = titulo(Titulo{});
    mostraComoABaixa(vazio, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.B_Imprime->Enabled());
        EXPECT_EQ(d.DBText11->DataField(), "VALOR_ATUALIZADO");
        d.MenuItem6Click(nullptr);  // does nothing while "Im&prime" is off
        // Called directly, the print handler is not held back by the disabled button: it informs
        // the user, then throws to stop the printing.
        script.Expect(ui::DialogKind::Information, "Não há Dados para Imprimir! ");
        EXPECT_ANY_THROW(d.b_imprimirClick(nullptr));
        d.UserClick("B_Sair");
    });
    configura("MOEDA_ESTRANGEIRA1", Value());
    const auto k = titulo(Titulo{});
    pagamentoMovimento(k, 1, 40);
    rpt::TPreparedReport pronto;
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.DBText11->DataField(), "VALOR_ABERTO");
        // Registered before the click because the preview is modal and runs inside MenuItem6Click.
        // The report is prepared while the viewer exists and kept in pronto, whose texts are read
        // after the form has closed.
        script.OnModal("TF_Preview", [&](ui::TForm& f) {
            pronto = dynamic_cast<framework::TF_Preview&>(f).ppViewer1->Report()->Prepare();
            f.Close();
        });
        ASSERT_TRUE(d.MenuItem6->Enabled());
        d.MenuItem6Click(nullptr);
        EXPECT_FALSE(d.RB_Relatorio.FindElement("ppLiquidadoE")->Enabled);
        // 0.8646 x 96 is about 83, so the label must stand at about 70, thirteen higher.
        EXPECT_NEAR(d.RB_Relatorio.FindElement("ppLEmAberto")->Top + 13, 0.8646 * 96, 0.01);
        d.UserClick("B_Sair");
    });
    ASSERT_EQ(pronto.PageCount(), 1);
    const std::vector<std::string> textos = pronto.Pages[0].Texts();
    for (const char* t : {"Histórico Pagamento", "NF-1", "ACME LTDA", "40,00", "(CH) DOC1", "Em Aberto"})
        EXPECT_NE(std::find(textos.begin(), textos.end(), t), textos.end()) << t;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(HistoryTest, TheApprovalPageFollowsTheCompanysApprovalLevels) {
    for (int niveis : {1, 2}) {
        SCOPED_TRACE(niveis);
        recria();
        parametros(1, "QTDE_APROVACAO_FINANCEIRA", Value(niveis));
        // A decoy: if the form read company 2's levels, the page would also appear in the
        // one-level case.
        parametros(2, "QTDE_APROVACAO_FINANCEIRA", Value(3));
        const auto k = titulo(Titulo{});
        aprovacao(k, "V");
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_EQ(d.tbsHistoricoAprovacao->TabVisible(), niveis > 1);
            EXPECT_EQ(coluna(d.Q_HistoricoAprovacao, "DESCRICAO_TIPO"), (std::vector<std::string>{"Criação", "Visto"}));
            d.UserClick("B_Sair");
        });
    }
}

// ---- the modality rows' opening ----

// The title's own detail, opened to change, saves the portfolio value its
// modality rows leave once; the settlement's read-only showing saves
// nothing and leaves the stored value as it was.
TEST_F(HistoryTest, TheChangeSavesThePortfolioValueOnceAndTheSettlementsShowingNothing) {
    for (const Abertura& c : Aberturas) {
        SCOPED_TRACE(c.nome);
        const auto k = titulo(Titulo{});
        // Forgets the statements titulo has just run, so the log holds what the showing itself
        // writes.
        connection().clearStatementLog();
        abre(c, k, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_TRUE(d.SpeedButton1->Enabled());
            EXPECT_TRUE(d.edtFavorecido->Enabled());
            d.UserClick("B_Sair");
        });
        std::vector<std::string> titulo;
        // The searched name is also the beginning of tables such as TITULO_PAGAR_MODALIDADE, so
        // statements containing TITULO_PAGAR_ are dropped to leave those on the title itself.
        for (const std::string& e : escritas("TORVO_FIN.TITULO_PAGAR"))
            if (e.find("TITULO_PAGAR_") == std::string::npos) titulo.push_back(e);
        const Value carteira = committed(
            "SELECT VALOR_CARTEIRA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k));
        if (c.somenteLeitura) {
            EXPECT_EQ(titulo, std::vector<std::string>{});
            EXPECT_TRUE(carteira.isNull());
        } else {
            ASSERT_EQ(titulo.size(), 1u);
            EXPECT_NE(titulo[0].find("VALOR_CARTEIRA"), std::string::npos);
            // No modality row takes a part of the title, so its whole value of 100 stays in the
            // portfolio.
            EXPECT_DOUBLE_EQ(carteira.asDouble(), 100.0);
        }
        EXPECT_FALSE(lista->v_atualiza_modalidade);
        EXPECT_EQ(escritas("TITULO_PAGAR_MODALIDADE"), std::vector<std::string>{});
        EXPECT_EQ(errors, std::vector<std::string>{});
        // EXPECT lets the loop go on after a failure; clearing keeps one opening's errors from
        // being reported against the next.
        errors.clear();
    }
}

TEST_F(HistoryTest, ASettledTitleWritesNothingAndAFullyCoveredTitleHasNoAddButton) {
    Titulo t;
    t.baixa = Value(DateTime(Dia(-1)));
    const auto baixado = titulo(t);
    connection().clearStatementLog();
    mostraComoABaixa(baixado, [&](TF_Titulo_Pagar_Detalhe& d) { d.UserClick("B_Sair"); });
    // Writes to the TITULO_PAGAR_ tables are let through; a statement on the title alone, such as
    // one saving the portfolio value, fails the test.
    for (const std::string& e : escritas("TORVO_FIN.TITULO_PAGAR"))
        EXPECT_NE(e.find("TITULO_PAGAR_"), std::string::npos) << e;

    const auto k = titulo(Titulo{});
    // One row of 100 covers the whole title, so no part is left for another row and both the
    // button and the edit go off.
    run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO) VALUES (50, :K, 100, 237, '01')",
        {{"K", {}, Value(k)}});
    connection().clearStatementLog();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.SpeedButton1->Enabled()) << "D = 100 - 100";
        EXPECT_FALSE(d.edtFavorecido->Enabled());
        EXPECT_EQ(d.Q_Titulo_Modalidade.FieldByName("VALOR")->DisplayFormat(), "##,###,##0.00");
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(HistoryTest, ANewModalityRowTakesTheUncoveredPartAndIsCappedBeforePost) {
    const auto k = titulo(Titulo{});
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::TQuery& m = d.Q_Titulo_Modalidade;
        // Append alone fills the row: the title's key, modality 01 with its description, a new ID
        // and the uncovered part, here the full 100.
        m.Append();
        EXPECT_EQ(m.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), k);
        EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "01");
        EXPECT_EQ(m.FieldByName("DESCRICAO_MODALIDADE")->AsString(), "Crédito Conta Corrente");
        EXPECT_DOUBLE_EQ(m.FieldByName("VALOR")->AsFloat(), 100.0);
        EXPECT_FALSE(m.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->IsNull());
        m.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsFloat(341);
        // 150 exceeds the title's 100, so Post warns and throws. The row stays in dsInsert and can
        // be corrected in place; exactly 100 is accepted, as the limit itself is allowed.
        m.FieldByName("VALOR")->SetAsFloat(150);
        script.Expect(ui::DialogKind::Warning, "O valor a pagar não pode ser maior que o valor do título!");
        EXPECT_ANY_THROW(m.Post());
        EXPECT_EQ(m.State(), db::dsInsert);
        m.FieldByName("VALOR")->SetAsFloat(100);
        m.Post();
        EXPECT_EQ(m.State(), db::dsBrowse);
        // Discards the posted row, so that the form is left without a pending modality change.
        m.CancelUpdates();
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
