// The settlement dialog as it shows for each settlement type and for the
// country that withholds IVA; the default account's rights; the
// compensation offer with its answers and its refusal; the compensation-only
// settlement; "Modifica" on one title of three.
#include <algorithm>

#include "core/SharedDatabase.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"

namespace settlement::testing {
namespace {

// What the user sees of the dialog after it showed.
struct Quadro {
    // The defaults describe a dialog with no box showing, OK enabled and both bank fields open to
    // typing, so a test sets just the fields in which its case differs.
    bool adiantamentos = false, terceiros = false, compensacao = false, retencao = false, leitor = false, ok = true;
    // Compared even for a hidden panel: an expected frame that leaves them at 0 also requires the
    // hidden panel to have collapsed to height 0.
    int alturaTerceiros = 0, alturaCompensacao = 0;
    bool contaEditavel = true, historicoEditavel = true;

    // Reads the live controls, so it has to run while the dialog is still open; the result is a
    // plain copy that can be compared after the dialog has gone.
    static Quadro de(const TF_Pagamento_Titulo_Novo_Baixa& d) {
        Quadro q;
        q.adiantamentos = d.gbAdiantamentos->Visible();
        q.terceiros = d.pnlChequesTerceiros->Visible();
        q.compensacao = d.pnlCompensacao->Visible();
        q.retencao = d.pnlRetencao->Visible();
        // The reader counts as shown only when the port button, the manual barcode button and the
        // light are all visible; one of them hidden gives false.
        q.leitor = d.B_Porta->Visible() && d.b_CodBarManual->Visible() && d.ComLed1->Visible();
        q.ok = d.B_OK->Enabled();
        q.alturaTerceiros = d.pnlChequesTerceiros->Height();
        q.alturaCompensacao = d.pnlCompensacao->Height();
        // Three signs of an open account must agree: the box accepts typing, has the normal window
        // colour and its search button works. A box that is writable but greyed counts as locked.
        q.contaEditavel =
            !d.dbNumeroConta->ReadOnly() && d.dbNumeroConta->Color() == ui::clWindow && d.b_conta->Enabled();
        q.historicoEditavel = !d.dbHistBanc->ReadOnly() && d.b_historico->Enabled();
        return q;
    }
    // Compares every field, heights and edit rights included, so an expected frame also fails on a
    // box that shows when it should not.
    bool operator==(const Quadro&) const = default;
};

// Lets the test framework print both frames in words when a comparison fails. The number after
// each slash is the panel's height.
std::ostream& operator<<(std::ostream& o, const Quadro& q) {
    return o << "adiantamentos " << q.adiantamentos << " terceiros " << q.terceiros << "/" << q.alturaTerceiros
             << " compensacao " << q.compensacao << "/" << q.alturaCompensacao << " retencao " << q.retencao
             << " leitor " << q.leitor << " ok " << q.ok << " conta " << q.contaEditavel << " historico "
             << q.historicoEditavel;
}

// The tests read two records: g keeps the calls made to the dialog's parts, servidor the server
// procedures run. Both grow through a test, so a test with several rounds has to count across them
// or clear them.
class MostraTest : public BaixaFixture {
protected:
    // Turns the cheque reader on for every test here, which is why the expected frames of types 1,
    // 3 and 5 set leitor.
    MostraTest() { configura("UTILIZA_LEITOR_CHEQUE", Value(1)); }
    // An advance of supplier 100 open for the advance settlements.
    void adiantamento() {
        Titulo a = de(1000, "AD-1");
        a.origem = "A";
        aberto(a);
    }
    // A receivable of the customer whose entity is the supplier's code.
    void receber(double valor, int chave = 1) {
        // The customer is inserted on the first call only, so further receivables can be added
        // under other keys. Its ID_ENTIDADE of 100 equals the supplier's code, which ties the
        // receivable to the supplier being paid.
        if (scalar("SELECT COUNT(*) FROM TORVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 50").asInt() == 0)
            run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (50, 'ACME CLIENTE', 100)");
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR) "
            "VALUES (:K, 1, 50, :V)",
            {{"K", {}, Value(chave)}, {"V", {}, Value(valor)}});
    }
    // Lists two titles, 300.00 in all, opens the dialog for the settlement type, takes the frame
    // and cancels. The screen stays open afterwards, so a caller frees it and clears tela before
    // the next round.
    Quadro mostra(int tipo) {
        Quadro q;
        lista({de(100), de(200)}, tipo);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            q = Quadro::de(d);
            d.UserClick("B_Cancela");
        });
        return q;
    }
};

// Goes through types 1, 3, 4 and 5 in one test. The call record runs on from round to round, so
// the place of each check among the rounds matters.
TEST_F(MostraTest, EachTypeShowsItsBoxes) {
    Quadro b;
    b.leitor = true;
    Quadro a = b;
    a.adiantamentos = true;
    Quadro t;
    t.terceiros = true;
    t.alturaTerceiros = 278;
    Quadro cd = b;
    cd.compensacao = true;
    cd.alturaCompensacao = 278;
    cd.ok = false;  // 300,00 left to pay
    EXPECT_EQ(mostra(1), b);
    tela->Free();
    tela = nullptr;
    adiantamento();
    EXPECT_EQ(mostra(3), a);
    // The suppliers' balances must be the last thing asked of the advances part, while the layout
    // call below may come at any point.
    EXPECT_EQ(g.de("Adiantamentos").back(), "Adiantamentos.SaldosFornecedores()");
    EXPECT_NE(std::find(g.chamadas.begin(), g.chamadas.end(), "Adiantamentos.AjustaTelaAdiantamento()"),
              g.chamadas.end());
    tela->Free();
    tela = nullptr;
    EXPECT_EQ(mostra(4), t);
    // Compares the whole list, so a second reopening of the third-party cheques would fail as
    // well.
    EXPECT_EQ(g.de("Terceiros"), std::vector<std::string>{"Terceiros.Reabre()"});
    // Set up for "B" and "A", never for "T".
    EXPECT_EQ(std::count(g.chamadas.begin(), g.chamadas.end(), "Leitor.ConfiguraLeitor()"), 2);
    tela->Free();
    tela = nullptr;
    // Switched on only now, so the three earlier rounds ran without this parameter being set by
    // the test.
    parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
    EXPECT_EQ(mostra(5), cd);
    EXPECT_EQ(g.de("Compensacao"), std::vector<std::string>{"Compensacao.Reabre()"});
}

TEST_F(MostraTest, CountryWithIVAShowsTheReceiptOnlyWithARetention) {
    configura("CODIGO_PAIS_EMPRESA", Value(5860));
    Quadro sem;
    sem.leitor = true;
    EXPECT_EQ(mostra(1), sem);
    // The retention total is worked out first even when it comes to nothing; it is the result that
    // decides whether the receipt opens.
    EXPECT_EQ(g.de("IVA").at(0), "IVA.AtualizaTotalRetencao()");
    // Has to be checked before the second round, which does open the receipt and adds that call to
    // the same record.
    EXPECT_EQ(std::find(g.chamadas.begin(), g.chamadas.end(), "IVA.AbreComprovante()"), g.chamadas.end());
    tela->Free();
    tela = nullptr;
    run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
    Quadro com = sem;
    com.retencao = true;
    EXPECT_EQ(mostra(1), com);
    EXPECT_NE(std::find(g.chamadas.begin(), g.chamadas.end(), "IVA.AbreComprovante()"), g.chamadas.end());
    // Cancel deletes the receipts of the transaction.
    EXPECT_EQ(g.de("IVA").back().rfind("IVA.ExcluiComprovantes(", 0), 0u);
}

TEST_F(MostraTest, DefaultAccountRights) {
    // conta and historico are pasted into the INSERT as SQL text: nullptr means no row at all,
    // while the text "NULL" means a row whose rights are null. Both cases must leave the fields
    // editable.
    struct Caso {
        const char* nome;
        const char* conta;
        const char* historico;
        bool contaEditavel, historicoEditavel;
    } casos[] = {
        {"no row", nullptr, nullptr, true, true},
        {"both locked", "0", "0", false, false},
        {"history free", "0", "1", false, true},
        {"row without rights", "NULL", "NULL", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the row of the previous case has to go or "history
        // free" would find the locked one too.
        run("DELETE FROM TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT");
        if (c.conta)
            run(std::string(
                    "INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, "
                    "SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO) VALUES (1, NULL, "
                    "801, ") +
                c.conta + ", " + c.historico + ")");
        // There is no screen yet in the first case, hence the test on tela.
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        const Quadro q = mostra(1);
        EXPECT_EQ(q.contaEditavel, c.contaEditavel);
        EXPECT_EQ(q.historicoEditavel, c.historicoEditavel);
    }
}

TEST_F(MostraTest, AHistoryTheTransactionCarriesIsReadByTheRulesOfTheType) {
    // The server's transaction comes with the cheque history.
    gravaProcedimento("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO");
    // Runs once the procedure has created the transaction, since an UPDATE needs the row to exist.
    // Without a WHERE it touches every transaction in the table.
    depoisServidor["GERA_TRANSACAO_PAGAMENTO"] = [this] {
        run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET CODIGO_HISTORICO_BANCARIO = 801");
    };
    lista({de(100)});
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        // A bank settlement takes a debit history: its description and
        // species are there, and the species may be changed.
        db::TQuery& t = tela->Q_TransacaoPag;
        EXPECT_EQ(t.FieldByName("DESCRICAO_HISTORICO")->AsString(), "PAGAMENTO FORNECEDOR");
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(), "CHE");
        EXPECT_FALSE(d.dbEspMov->ReadOnly());
        EXPECT_TRUE(d.b_especie->Enabled());
        d.UserClick("B_Cancela");
    });
}

TEST_F(MostraTest, CompensationOfferedForTheSuppliersReceivables) {
    parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
    receber(150);
    const std::string pergunta =
        "Identificamos que o Fornecedor 100 - DUP NF-1 - ACME LTDA possui Títulos a Receber abertos. Deseja compensá-los?";
    // No: the dialog shows without the compensation.
    lista({de(100), de(200)});
    // Queued before the dialog is opened, because the question comes up on the way in and not from
    // a click inside it.
    script.Expect(ui::DialogKind::Confirmation, pergunta).Answer(ui::mrNo);
    baixa([](TF_Pagamento_Titulo_Novo_Baixa& d) {
        EXPECT_FALSE(d.pnlCompensacao->Visible());
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "300,00");
        d.UserClick("B_Cancela");
    });
    // Answering No must not open the picker at all, and the cancel on the next line comes from
    // B_Cancela.
    EXPECT_TRUE(g.de("Seletor").empty());
    EXPECT_EQ(servidor, std::vector<std::string>{"CANCELA_TRANSACAO_PAGAMENTO"});
    // Cleared so that the comparison after the second round sees that round's calls alone.
    servidor.clear();
    // Yes: the picker, given the open total, stages a receivable of 150.
    tela->Free();
    tela = nullptr;
    lista({de(100), de(200)});
    // adicionou reports that something was picked, and aoMostrar stages receivable 1 under key 7,
    // the same key the compensation-only test uses for the panel's list.
    preparaSeletor = [](SeletorCompensacaoGravado& s) {
        s.adicionou = true;
        s.aoMostrar = [] { core::InsereClausulaIn(7, Value(1)); };
    };
    script.Expect(ui::DialogKind::Confirmation, pergunta).Answer(ui::mrYes);
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        compensacao->receber = {1};
        EXPECT_TRUE(d.pnlCompensacao->Visible());
        EXPECT_EQ(d.pnlCompensacao->Width(), 600);
        // 150.00 of the 300.00 is compensated, so 300 - 150 = 150.00 is left for the bank.
        EXPECT_EQ(d.lblTotalCompValor->Caption(), "150,00");
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "150,00");
        pagaPeloBanco(d);
        d.UserClick("B_OK");
    });
    EXPECT_EQ(g.de("Seletor")[0], "Seletor.Abre(300,100,1,1)");
    // The compensation first, then the bank for what is left.
    EXPECT_EQ(servidor, (std::vector<std::string>{"TITULOPAGARENCONTROCONTAS", "LIQUIDACAO_TITULOS"}));
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA", "ORIGEM_LANCAMENTO = 'LTP'"), 2);
    // The bank settlement carries only the remainder: the nets of the two titles add up to 150,
    // not to the 300 listed.
    EXPECT_DOUBLE_EQ(scalar("SELECT SUM(VALOR_LIQUIDO) FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR").asDouble(), 150);
}

TEST_F(MostraTest, CompensationRefusedForTwoSuppliersCancelsTheTransaction) {
    parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
    receber(150);
    Titulo outro = de(200, "NF-B");
    // A second supplier in the list is what makes the compensation impossible. The offer is still
    // made, and the refusal comes only after the Yes.
    outro.fornecedor = 200;
    lista({de(100), outro});
    script.Expect(ui::DialogKind::Confirmation, "Deseja compensá-los?").Answer(ui::mrYes);
    script.Expect(ui::DialogKind::Warning,
                  "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!");
    // The dialog never shows: the scripted user has nothing for it.
    tela->UserClick("SpeedButton3");
    // The transaction had already been generated when the refusal came, so it must be cancelled on
    // the server and leave no row behind.
    EXPECT_EQ(servidor, std::vector<std::string>{"CANCELA_TRANSACAO_PAGAMENTO"});
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
}

TEST_F(MostraTest, CompensationOnlyWhenTheReceivablesCoverEverything) {
    parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
    // 500.00 against titles of 300.00: the remainder stops at 0,00 instead of going negative, and
    // with nothing left to pay OK is enabled.
    receber(500);
    lista({de(100), de(200)}, 5);
    // The panel's list holds the receivable staged under key 7.
    g.efeitos["Compensacao.Reabre"] = [] { core::InsereClausulaIn(7, Value(1)); };
    script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "0,00");
        EXPECT_TRUE(d.B_OK->Enabled());
        compensacao->receber = {1};
        d.UserClick("B_OK");
    });
    // With no remainder the bank settlement must not run, so the list holds the compensation alone
    // and no title row stays in the transaction.
    EXPECT_EQ(servidor, std::vector<std::string>{"TITULOPAGARENCONTROCONTAS"});
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_PAGAR", "DATA_BAIXA IS NULL AND ORIGEM <> 'A'"), 0);
}

TEST_F(MostraTest, ModifyOnTheThirdTitleRestoresOnlyItsCalculatedNet) {
    lista({de(100, "NF-A"), de(200, "NF-B"), de(300, "NF-C")});
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& q = tela->Q_Pagamento_Titulo;
        // The detail lowers the third title's net and writes it.
        detalhe->aoAlterar = [&q] {
            q.Edit();
            // Only the gross is set, yet the net is expected to read 250 below, so the net has to
            // follow the gross.
            q.FieldByName("VALOR_BRUTO")->SetAsFloat(250);
            q.Post();
            // Post leaves the change in the query's cache; ApplyUpdates writes it to the database
            // and CommitUpdates then empties the cache.
            q.ApplyUpdates();
            q.CommitUpdates();
        };
        // The current row decides which title is modified, and the hook edits that same row, so
        // the cursor must be on NF-C before the click.
        q.Last();
        d.UserClick("b_modifica");
        std::vector<double> antigos;
        // Walks the whole list to show that the first two rows kept their own values: 300 belongs
        // to the third title although its net is now 250.
        for (q.First(); !q.Eof(); q.Next()) antigos.push_back(q.FieldByName("VALOR_LIQUIDO_OLD")->AsFloat());
        // Read again, the first two have their net as written; the third
        // keeps the calculated one it had.
        EXPECT_EQ(antigos, (std::vector<double>{100, 200, 300}));
        q.Last();
        // The total follows the lowered net: 100 + 200 + 250 = 550,00.
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), 250);
        EXPECT_EQ(d.Label9->Caption(), "550,00");
        d.UserClick("B_Cancela");
    });
    EXPECT_EQ(g.de("Detalhe"), std::vector<std::string>{"Detalhe.Altera()"});
}

}  // namespace
}  // namespace settlement::testing

namespace settlement::testing {
namespace {

TEST_F(MostraTest, AddHandsTheDetailTheSettlementsTitles) {
    const auto k = lista({de(100, "NF-A"), de(200, "NF-B")});
    baixa([this, &k](TF_Pagamento_Titulo_Novo_Baixa& d) {
        // The detail adds a third title's work row.
        detalhe->aoIncluir = [this] {
            // Changes NF-B's net from 200 to 150 behind the query's back, which makes the expected
            // total 100 + 150 = 250,00.
            run("UPDATE TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR SET VALOR_LIQUIDO = 150 WHERE VALOR_LIQUIDO = 200");
            // An open query keeps the rows it has read, so it is closed and opened again to pick
            // up the direct UPDATE.
            tela->Q_Pagamento_Titulo.Close();
            tela->Q_Pagamento_Titulo.Open();
        };
        d.UserClick("b_adiciona");
        const IDetalheBaixa::Inclusao& i = detalhe->inclusao;
        // Each key is followed by a comma, the last one too: keys 11 and 12 would give "11,12,".
        EXPECT_EQ(i.v_filtro_titulo_pagar, std::to_string(k[0]) + "," + std::to_string(k[1]) + ",");
        EXPECT_EQ(i.v_cgc_fornecedor, "12345678000199");
        EXPECT_EQ(i.v_codigoFornecedorAnterior, 100);
        EXPECT_EQ(i.v_Indice_titulo, 1);
        // The totals follow the list.
        EXPECT_EQ(d.Label9->Caption(), "250,00");
        // Nothing is compensated here, so the net to pay equals the total of the titles.
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "250,00");
        d.UserClick("B_Cancela");
    });
}

}  // namespace
}  // namespace settlement::testing
