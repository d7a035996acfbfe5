// Settlements of types "T", "CD" and "B" by cheque through the settlement
// dialog and the parts the library installs behind it, a scripted user
// pressing their buttons, on the embedded database's server model.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/SharedDatabase.h"
#include "core/Workstation.h"
#include "platform/base/Utf8.h"
#include "platform/serial/ScriptedSerialPort.h"
#include "platform/tests/io/EnvVar.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "settlement/dialog/tests/cheques/DialogoFixture.h"

namespace settlement::testing {
namespace {

using ui::DialogKind;

// Each test opens the settlement dialog on freshly made titles and does its checks partly inside
// the callback, while the dialog is open, and partly after it has closed. Scripted answers and
// modal handlers have to be in place before the click that needs them.
class BaixaDialogoTest : public DialogoFixture {
protected:
    BaixaDialogoTest() {
        // Keys and cheque numbers run in different orders: by number the sequence is 11, 13, 12.
        // Cheques 11 and 13 add up to 170.25, the sum of the titles of 100 and 70.25 used with
        // them, and 12 is the one too many.
        cliente(500, "CLIENTE QUINHENTOS");
        cheque({.chave = 11, .numero = "000101", .valor = 100});
        cheque({.chave = 12, .numero = "000303", .valor = 50});
        cheque({.chave = 13, .numero = "000202", .valor = 70.25});
    }
    // "Adicionar" of the received cheques (or a double click on their
    // list), the keys searched one by one in the picker, its OK.
    static void adicionaCheques(TF_Pagamento_Titulo_Novo_Baixa& d, std::vector<std::string> chaves,
                                ui::ScriptedDialogs& script, bool duploClique = false) {
        // The handler is registered before the click because the picker opens within it. The keys
        // are captured by value, so the handler does not depend on this function's argument.
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro", [chaves](ui::TForm& f) {
            for (const std::string& k : chaves) {
                f.UserType("Edit1", k);
                // Moving the focus to the grid ends the entry in Edit1, so each key is searched
                // before the next one is typed.
                f.UserFocus("Grid_Cheques");
            }
            f.UserClick("B_OK");
        });
        if (duploClique)
            d.UserDblClick("Grid_ChequesSelecionados");
        else
            d.UserClick("btn_AdicionaCheque");
    }
    // Counts the keys whose row has a write-off date. A key that is open or does not exist adds 0,
    // so comparing with the number of keys proves that all are settled, and comparing with 0 that
    // none is.
    std::int64_t baixados(const std::string& tabela, const std::string& chave, const std::vector<std::int64_t>& ks) {
        std::int64_t n = 0;
        for (std::int64_t k : ks)
            n += contagem(tabela, chave + " = " + std::to_string(k) + " AND DATA_BAIXA IS NOT NULL");
        return n;
    }
};

TEST_F(BaixaDialogoTest, ReceivedChequesChosenInThePanelSettleEachTitleAndShowOnThePaidPage) {
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 100}), b = aberto({.numero = "NF-B", .valor = 70.25});
    // Declared outside because the rows are looked up by this transaction after the dialog has
    // closed, while the number is read inside the callback.
    std::int64_t id = 0;
    baixaPeloDialogo({a, b}, 3, [&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        id = transacao();
        EXPECT_TRUE(d.pnlChequesTerceiros->Visible());
        adicionaCheques(d, {"11", "13"}, script);
        // The second round goes through the double click and must add to the first choice instead
        // of replacing it, hence three records below.
        adicionaCheques(d, {"12"}, script, true);
        db::TDataSet& cheques = lista(d, "View_ChequesSelecionados");
        EXPECT_EQ(cheques.RecordCount(), 3);
        // Cheque 12 taken out again through the list's pop-up entry.
        ASSERT_TRUE(cheques.Locate("SEQUENCIAL_CHEQUE_PRE", Value(12)));
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        d.UserClick("Exclui2");
        // Key 9 holds the cheques chosen in the panel, so the removal has to reach it as well as
        // the visible list. If 12 stayed there it would be settled with the others.
        EXPECT_EQ(emChave(9), (std::vector<std::int64_t>{11, 13}));
        d.UserClick("B_OK");
        EXPECT_NE(d.ModalResult(), ui::mrNone) << "the dialog closes";
    });
    // One invoice settlement per title, committed title by title.
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id)), 2);
    // Each title has its own row, tied to an invoice settlement and without a bank movement, since
    // received cheques pay and no account is touched.
    EXPECT_EQ(
        committed("SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IS "
                  "NULL AND ID_PAGAMENTO_FATURA IS NOT NULL AND ID_TRANSACAO_PAGAMENTO = " +
                  std::to_string(id))
            .asInt(),
        2);
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    // After the OK, key 10 holds the settled transaction and key 2 the cheques that were
    // liquidated with it.
    EXPECT_EQ(emChave(10), (std::vector<std::int64_t>{id}));
    EXPECT_EQ(emChave(2), (std::vector<std::int64_t>{11, 13}));
    // The liquidation of the two cheques, for their total and the type.
    const auto tipo = run("SELECT CODIGO_TIPO_BAIXA, VALOR FROM TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE");
    // One row covers both cheques: 100 + 70.25 = 170.25, under type 3, the type the dialog was
    // opened with.
    ASSERT_EQ(tipo.rows.size(), 1u);
    EXPECT_EQ(tipo.rows[0][0].asInt(), 3);
    EXPECT_DOUBLE_EQ(tipo.rows[0][1].asDouble(), 170.25);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id)), 1);
    EXPECT_EQ(baixados("TORVO_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE", {11, 13}), 2);
    // Cheque 12 was chosen and taken out again, so it has to stay open for another payment.
    EXPECT_EQ(baixados("TORVO_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE", {12}), 0);
    // The paid page lists the transaction, its titles and its cheques.
    paginaDosPagos();
    // The paid page's list carries the transaction number in ID_PAGAMENTO_FATURA, which is why the
    // lookup uses id and not the key of an invoice settlement.
    ASSERT_TRUE(tela->Q_Cheque.Locate("ID_PAGAMENTO_FATURA", Value(static_cast<double>(id))));
    EXPECT_DOUBLE_EQ(tela->Q_Cheque.FieldByName("VALOR")->AsFloat(), 170.25);
    std::vector<std::int64_t> titulos, recebidos;
    // The detail sets follow the row located above, so the Locate has to come first. Comparing
    // whole vectors also catches extra rows and a changed order.
    db::TDataSet* t = tela->grdTitulos->DataSource()->DataSet();
    for (t->First(); !t->Eof(); t->Next()) titulos.push_back(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
    for (tela->Q_ChequeMovimento.First(); !tela->Q_ChequeMovimento.Eof(); tela->Q_ChequeMovimento.Next())
        recebidos.push_back(tela->Q_ChequeMovimento.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsInteger());
    EXPECT_EQ(titulos, (std::vector<std::int64_t>{a, b}));
    EXPECT_EQ(recebidos, (std::vector<std::int64_t>{11, 13}));
}

// The cheques are liquidated after the titles, so a failure there finds titles already settled.
// The test checks that this work is taken back and that the user keeps an open dialog.
TEST_F(BaixaDialogoTest, AFailingChequeLiquidationIsUndoneAndTheDialogStaysOpen) {
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 100}), b = aberto({.numero = "NF-B", .valor = 70.25});
    baixaPeloDialogo({a, b}, 3, [&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        const std::int64_t id = transacao();
        adicionaCheques(d, {"11", "13"}, script);
        // Another settlement takes cheque 13 meanwhile.
        run("UPDATE TORVO_FIN.CHEQUE_PRE SET DATA_BAIXA = :D WHERE SEQUENCIAL_CHEQUE_PRE = 13",
            {{"D", platform::DataType::DateTime, Value(Hoje())}});
        // 000202 is the number of cheque 13, the one just written off behind the dialog's back.
        // The message must name the cheque by the number the user knows and not by its key.
        script.ExpectMessageBox("Cheque 000202 já liquidado.").WithCaption(".:: Advertência ::.");
        d.UserClick("B_OK");
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 0) << "the titles open again";
        // Cheque 13 is left out because the update above gave it a date. Cheque 11 shows that the
        // dialog's own liquidation did not leave half of the pair settled.
        EXPECT_EQ(baixados("TORVO_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE", {11}), 0);
        // Read with committed, so the check covers what was really stored: none of these tables
        // may keep a row of the attempt.
        for (const char* tabela : {"TORVO_FIN.PAGAMENTO_FATURA", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                                   "TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE",
                                   "TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE", "TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA"})
            EXPECT_EQ(committed(std::string("SELECT COUNT(*) FROM ") + tabela).asInt(), 0) << tabela;
        EXPECT_TRUE(emChave(2).empty());
        EXPECT_TRUE(emChave(10).empty());
        EXPECT_GT(d.v_id_transacao_liquidacao, 0) << "the liquidation made is the one cancelled";
        // The user gives up: the prepared transaction goes.
        d.UserClick("B_Cancela");
        EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id)), 0);
    });
}

// Payables of 60 and 40 are set against receivables of 70 and 50, so 120 is on offer for 100. The
// surplus makes the last receivable partly used, which the later checks on balances rely on.
TEST_F(BaixaDialogoTest, ACompensationCoveringThePaymentRunsAloneAndTheViewerShowsBothSides) {
    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CODIGO_ENTIDADE) VALUES (100, 1, 100)");
    // Receivable 31 is dated Dia(-5) and 32 Dia(-4), so 31 comes first both by date and by key.
    // The expected split, 70 from 31 and 30 from 32, depends on that order.
    for (const auto& [k, valor] : std::vector<std::pair<int, double>>{{31, 70}, {32, 50}})
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) "
            "VALUES (:K, 100, 1, 1, 1, :N, :D, :D, :V)",
            {{"K", {}, Value(k)},
             {"N", {}, Value("R-" + std::to_string(k))},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-5 + k - 31)))},
             {"V", {}, Value(valor)}});
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 60}), b = aberto({.numero = "NF-B", .valor = 40});
    std::int64_t id = 0;
    baixaPeloDialogo({a, b}, 4, [&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        id = transacao();
        EXPECT_TRUE(d.pnlCompensacao->Visible());
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "100,00");
        // The OK is tied to the compensation: disabled while nothing is chosen, enabled once the
        // receivables are staged.
        EXPECT_FALSE(d.B_OK->Enabled()) << "nothing compensates yet";
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao", [](ui::TForm& f) {
            f.UserClick("b_MarcarTodos");
            f.UserClick("btnAdiciona");
        });
        d.UserClick("btn_AdicionaCompensacao");
        // Both receivables are staged whole under key 7, although just 30 of the second will be
        // needed.
        EXPECT_EQ(emChave(7), (std::vector<std::int64_t>{31, 32}));
        // The total is capped at the payment: 120 was chosen, but 100,00 is shown as compensated,
        // and so the amount left to pay is 0,00 and not negative.
        EXPECT_EQ(d.lblTotalCompValor->Caption(), "100,00");
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "0,00");
        EXPECT_DOUBLE_EQ(d.Liquido.Valor(), 0);
        ASSERT_TRUE(d.B_OK->Enabled());
        script.Expect(DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
        d.UserClick("B_OK");
        EXPECT_NE(d.ModalResult(), ui::mrNone) << "the dialog closes";
    });
    // Only the compensation ran: no settlement rows, no bank, the
    // transaction not settled by the settlement procedure.
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2);
    // One invoice settlement per payable. The tables checked next stay empty because nothing is
    // left to pay by another means.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ORIGEM_LANCAMENTO = 'LTP'").asInt(), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE ID_TRANSACAO_PAGAMENTO = " +
                     std::to_string(id))
                  .toString(),
              "P");
    // Receivable 31 is used up and gets its date. Receivable 32 keeps 20 of its 50 open and
    // therefore has none.
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL"), 1) << "70 in full, 30 of 50";
    // The paid page's "&Detalhe" of that compensation: the payables and
    // the receivables it settled.
    paginaDosPagos();
    ASSERT_TRUE(tela->Q_Cheque.Locate("ID_PAGAMENTO_FATURA", Value(static_cast<double>(id))));
    // The comparisons below sit in the modal handler and would simply not run if the viewer never
    // opened. This flag turns that case into a failure.
    bool visto = false;
    script.OnModal("F_Pagamento_Titulo_Novo_Delathe_Liquidacao", [&](ui::TForm& f) {
        visto = true;
        // A cast to a reference throws std::bad_cast if another form answers to that name, so the
        // test cannot go on with a wrong viewer.
        auto& v = dynamic_cast<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao&>(f);
        db::TQuery& pagar = v.Q_Detalhe;
        std::vector<std::pair<std::int64_t, double>> pagos;
        for (pagar.First(); !pagar.Eof(); pagar.Next())
            pagos.emplace_back(pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(),
                               pagar.FieldByName("VALOR_LIQUIDO")->AsFloat());
        EXPECT_EQ(pagos, (std::vector<std::pair<std::int64_t, double>>{{a, 60}, {b, 40}}));
        // The footer adds up the settled amounts, 60 + 40.
        EXPECT_EQ(v.View_Detalhe->DataController().FooterSummaryValue(1), Value(100.0));
        db::TQuery& receber = v.Q_Titulo_Compensacao;
        // Key, full value and compensated part. The last two differ for receivable 32, which shows
        // 50 and 30, so the viewer must not present its full value as settled.
        std::vector<std::tuple<std::int64_t, double, double>> recebidos;
        for (receber.First(); !receber.Eof(); receber.Next())
            recebidos.emplace_back(receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(),
                                   receber.FieldByName("VALOR")->AsFloat(),
                                   receber.FieldByName("VALOR_LIQUIDO")->AsFloat());
        EXPECT_EQ(recebidos, (std::vector<std::tuple<std::int64_t, double, double>>{{31, 70, 70}, {32, 50, 30}}));
        // The footer follows the compensated part, 70 + 30 = 100, and not the full values, which
        // would give 120. It therefore equals the footer of the payables.
        EXPECT_EQ(v.View_Compensacao->DataController().FooterSummaryValue(1), Value(100.0));
        f.UserClick("B_Sair");
    });
    tela->UserClick("b_DetalheLiquidacao");
    EXPECT_TRUE(visto);
    // The liquidation cancelled, the receivables are open again in full.
    run("BEGIN TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO.CANCELA_TRANSACAO_LIQUIDACAO(:L, 'LTP'); END;",
        {{"L",
          {},
          scalar("SELECT MAX(ID_TRANSACAO_LIQUIDACAO) FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR WHERE "
                 "ID_TRANSACAO_PAGAMENTO = " +
                 std::to_string(id))}});
    // The cancelling call takes the latest liquidation of this transaction. Afterwards the date of
    // 31 is gone and the open amounts are 70 + 50 = 120 again, so the partial use of 32 is undone
    // too.
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL"), 0);
    EXPECT_DOUBLE_EQ(scalar("SELECT SUM(TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER, SYSDATE)) "
                            "FROM TORVO_FIN.TITULO_RECEBER")
                         .asDouble(),
                     120);
}

// Three cheques are made ready for printing, and the answer to the first message ends the run. The
// test fixes three things: the settlement is committed before the print question, the first
// document goes first, and Cancel stops the printing without touching the settlement.
TEST_F(BaixaDialogoTest, ABankChequeSettlementPrintsAfterTheCommitAndCancelStopsAfterTheFirst) {
    impressora("BEMATECH", "COM1");
    run("UPDATE TORVO_FIN.TIPO_BAIXA SET IMPRIME_CHEQUE_AVULSO = 1 WHERE CODIGO_TIPO_BAIXA = 1");
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 100}), b = aberto({.numero = "NF-B", .valor = 50});
    // The server pays with three cheques of the account: the settlement's
    // own movement and two more, as a payment split in cheques leaves them.
    const std::string nome = "TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS";
    // Copied by value before the name is registered again, since the wrapper below replaces the
    // procedure under the same name and still has to call the real one.
    const platform::oracle::ServerProcedure real = *server().findProcedure(nome);
    server().registerProcedure(nome, [this, real](platform::oracle::CallContext& c, std::vector<Value>& args) {
        // The real settlement must run first: the inserts copy account, date, kind and payee from
        // the movement with document 000101, and without that row they would add nothing.
        real(c, args);
        // The keys run against the document numbers, 902 with 000103 and 903 with 000102, so the
        // order by key differs from the order by document.
        for (const auto& [m, documento] : std::vector<std::pair<int, std::string>>{{902, "000103"}, {903, "000102"}}) {
            run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
                "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, ORIGEM) SELECT :M, SEQUENCIAL_CONTA_CORRENTE, DATA, "
                "CODIGO_ESPECIE_MOVIMENTO, :D, NOMINAL, 10, 'LTP' FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = '000101'",
                {{"M", {}, Value(m)}, {"D", {}, Value(documento)}});
            // Ties the extra movement to the transaction, whose number is the procedure's first
            // argument; this row makes it one of the payment's cheques.
            run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (:M, :I, :M)",
                {{"M", {}, Value(m)}, {"I", {}, args.at(0)}});
        }
    });
    script.Expect(DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    // The Do step runs when the question is shown, the one moment at which "committed, but not
    // printed" can be observed. Two rows are expected, one per title.
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrYes).Do([this] {
        // Asked once the settlement is there for everyone, nothing printed yet.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO").asInt(), 2);
        EXPECT_TRUE(drivers.Calls().empty());
    });
    script
        .ExpectMessageBox(
            "Cheque n°000101 impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" para "
            "interromper a impressão.")
        .WithButtons(ui::mbOKCancel)
        .Answer(ui::mrCancel);
    baixaPeloDialogo({a, b}, 1, [](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "000101");
        d.UserType("dbNominal", "ACME LTDA");
        // Leaving the payee field completes its entry before the OK is pressed.
        d.UserFocus("dbDocumento");
        d.UserClick("B_OK");
    });
    // The driver log may hold other calls as well, so it is filtered by function. The amount is
    // that of both titles, 100 + 50 = 150,00, and a second element would mean that Cancel did not
    // stop the run.
    std::vector<std::string> impressos;
    for (const auto& c : drivers.Calls())
        if (c.function == "Bematech_DP_ImprimeCheque") impressos.push_back(c.arguments[1] + " " + c.arguments[2]);
    EXPECT_EQ(impressos, std::vector<std::string>{"150,00 ACME LTDA"}) << "the first in document order, then Cancel";
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2) << "the settlement stays";
}

// A FIFO standing for the "TSP" port whose reader goes away while the
// cheque is written: the FIFO is kept full, so the first command waits in
// its write until the reader, seeing the port opened, closes its end.
class LeitorQueSai {
public:
    // The order of the steps matters. The reading end is opened first, without waiting for a
    // writer, because a non-blocking open for writing fails while a FIFO has no reader. It also
    // keeps the filling bytes in the pipe once the filling end is closed.
    explicit LeitorQueSai(const std::filesystem::path& fifo) : fifo_(fifo) {
        if (::mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
        leitor_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int cheio = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ::fcntl(cheio, F_SETPIPE_SZ, 4096);
        const std::string bloco(512, 'x');
        // The end is non-blocking, so a write into the full pipe returns -1 and stops the loop
        // instead of hanging the test. With a capacity of 4096 bytes, eight blocks of 512 fit.
        while (::write(cheio, bloco.data(), bloco.size()) > 0) {}
        ::close(cheio);
        // The thread's own reading end counts as 1, so a count of 2 means that the printing code
        // has opened the port. Closing the last reader then makes the pending write fail. The wait
        // ends after 2000 rounds of 5 ms, about 10 seconds, so a port that is never opened cannot
        // hang the test.
        vigia_ = std::thread([this] {
            for (int i = 0; i < 2000 && abertos() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ::close(leitor_);
        });
    }
    // The thread uses fifo_ and leitor_, so it must finish before the members go. Destroying a
    // std::thread that is still joinable would also end the program.
    ~LeitorQueSai() { vigia_.join(); }

private:
    // This process's descriptors open on the FIFO.
    int abertos() const {
        // Linux shows each open descriptor as a link in /proc/self/fd. The comparison is by text,
        // so fifo_ must be the full path as the kernel reports it. A descriptor closed during the
        // walk gives an empty path and is not counted.
        int n = 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec))
            if (std::filesystem::read_symlink(e.path(), ec) == fifo_) ++n;
        return n;
    }
    std::filesystem::path fifo_;
    int leitor_ = -1;
    std::thread vigia_;
};

// The printer fails in the middle of a cheque, after the settlement is committed. Three messages
// must follow in this order: the connection error, the choice to repeat, ignore or stop, and,
// after Ignore, the list of cheques not printed.
TEST_F(BaixaDialogoTest, APrinterPipeClosedMidChequeIsShownAndTheSettlementStays) {
    namespace fs = std::filesystem;
    // The process number keeps test processes running at the same time from sharing a directory
    // and a FIFO.
    const fs::path dir = fs::temp_directory_path() / ("torvo_tsp_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path fifo = dir / "tsp.fifo";
    platform::testing::EnvVar porta("TORVO_LPT1", fifo.string());
    impressora("TSP", "LPT1");
    run("UPDATE TORVO_FIN.TIPO_BAIXA SET IMPRIME_CHEQUE_AVULSO = 1 WHERE CODIGO_TIPO_BAIXA = 1");
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 100});
    // Owned by the test and not by the callback that creates it, because the FIFO's reader has to
    // live on while the cheque is being written.
    std::unique_ptr<LeitorQueSai> leitor;
    script.Expect(DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
    script.Expect(DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrYes).Do([&] {
        // Created when the print question is shown and not earlier, so the thread's limited wait
        // is not spent on the settlement before it.
        leitor = std::make_unique<LeitorQueSai>(fifo);
    });
    script
        .Expect(DialogKind::Error, "Erro ao enviar para a impressora " + fifo.string() +
                                       ": a conexão com a impressora foi encerrada durante a impressão")
        .Answer(ui::mrOk);
    script
        .ExpectMessageBox(
            "O cheque n°000101 não foi impresso.\rPressione \"Repetir\" para tentar de novo, "
            "\"Ignorar\" para seguir sem ele ou \"Anular\" para interromper a impressão.")
        .Answer(ui::mrIgnore);
    script.Expect(DialogKind::Warning, "Cheques não impressos: n°000101.").Answer(ui::mrOk);
    baixaPeloDialogo({a}, 1, [](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "000101");
        d.UserType("dbNominal", "ACME LTDA");
        d.UserFocus("dbDocumento");
        d.UserClick("B_OK");
    });
    // Joins the thread before the directory is removed, so it no longer looks for the FIFO's path.
    leitor.reset();
    // An empty text means that nothing scripted is left open; here it proves that the final
    // warning really appeared.
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a}), 1) << "the settlement stays";
    fs::remove_all(dir);
}

TEST_F(BaixaDialogoTest, TheReaderOfTheDialogPicksTheAccountOfTheChequeRead) {
    configura("UTILIZA_LEITOR_CHEQUE", Value(1));
    // The reader's settings belong to a workstation, and the name is stored in upper case; the
    // dialog opened below connects the port of this row.
    run("INSERT INTO TORVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, "
        "BITS_SEGUNDOS_LEITOR) VALUES (1, :S, 'S', 'COM5', 9600)",
        {{"S", {}, Value(platform::utf8::upperLatin(core::NomeEstacao()))}});
    // Has to exist before the dialog opens, since the port is connected while opening. Being
    // declared outside the callback, it also outlives the dialog, so the port can still be
    // examined after Cancel.
    platform::serial::ScriptedSerialPorts portas;
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 100});
    baixaPeloDialogo({a}, 1, [&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        EXPECT_TRUE(d.B_Porta->Visible());
        EXPECT_TRUE(d.b_CodBarManual->Visible());
        platform::serial::ScriptedSerialPort& porta = portas.Last();
        ASSERT_TRUE(porta.Connected());
        EXPECT_EQ(d.ComLed1->Hint(), "Leitor Ativado");
        // A cheque of bank 237, agency 0123: the account's exit fills its data.
        porta.Receive("\x02<2370123456789012345678901234:\x03");
        // Received data is handled within the call to Receive, so the result can be checked at
        // once without waiting.
        EXPECT_EQ(tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA")->AsString(), "98765");
        EXPECT_EQ(tela->Q_TransacaoPag.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 60);
        // A reading that never ends is dropped with the read error; the
        // next one is read.
        script.Expect(DialogKind::Error, "Erro na leitura do cheque!").Answer(ui::mrOk);
        // The frame starts as usual but the closing character never comes. The reader must give up
        // and clear what it has gathered, or the digits would spoil the next reading.
        porta.Receive("\x02<" + std::string(2048, '1'));
        // Cleared so that the next check proves a new reading and does not pass on the value left
        // by the first.
        tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA")->SetAsString("");
        porta.Receive("\x02<2370123456789012345678901234:\x03");
        EXPECT_EQ(tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA")->AsString(), "98765");
        // Typed by hand: blanks do nothing; an unknown agency is told.
        script.ExpectInput("Código de Barras").WithCaption("Código de Barras - Manual").Answer("   ");
        d.UserClick("b_CodBarManual");
        // Bank 237 as before, but agency 9999, which no account has. The check after the message
        // shows that a failed search leaves the account already chosen in place.
        script.ExpectInput("Código de Barras").Answer("2379999");
        script.ExpectMessageBox("Conta Corrente não encontrada.").WithCaption(".:: Advertência ::.");
        d.UserClick("b_CodBarManual");
        EXPECT_EQ(tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA")->AsString(), "98765");
        d.UserClick("B_Cancela");
        EXPECT_FALSE(porta.Connected()) << "closed with the dialog";
    });
}

}  // namespace
}  // namespace settlement::testing
