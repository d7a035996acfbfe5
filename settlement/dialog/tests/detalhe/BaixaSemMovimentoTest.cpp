// The write-off without bank movement through the settlement start: recorded
// at once in one transaction, filed for approval with the liquidation report
// as a PDF, and given up (its transaction cancelled, its work row deleted)
// when the detail is left without "&Grava" or the title has no bank.
#include <cstdio>
#include <fstream>

#include "settlement/dialog/tests/detalhe/DetalheFixture.h"

namespace settlement::testing {
namespace {

// Runs the write-off from the start button to the rows it leaves in the database. listaTitulo()
// puts a title on the screen and returns its key, and SpeedButton3Click opens the detail modally.
// The handler that plays the user must therefore be registered before the click, and the tables
// are read after it. Unless a test changes it, the title has 100,00 open and a fine of 5,00, which
// is where the recurring net of 105 comes from. Refusals and failures are checked both by the
// exception that leaves the click and by what the tables do not hold.
class BaixaSemMovimentoTest : public DetalheFixture {
protected:
    // Works only for tables that carry the title's key in SEQUENCIAL_TITULO_PAGAR; the others are
    // counted with contagem() directly.
    std::int64_t linhas(const std::string& tabela, std::int64_t k) {
        return contagem(tabela, "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(k));
    }
    // The text pdftotext reads from PDF bytes.
    static std::string textoPdf(const std::string& bytes) {
        const std::string pdf = (std::filesystem::temp_directory_path() / "detalhe-teste-liquidacao.pdf").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // pdftotext reads it.
        std::ofstream(pdf, std::ios::binary) << bytes;
        std::string out;
        // The final "-" sends the text to standard output, which the pipe reads. If the tool
        // cannot run, the result is empty and the caller's text checks fail instead of being
        // skipped.
        if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            ::pclose(p);
        }
        std::filesystem::remove(pdf);
        return out;
    }
};

TEST_F(BaixaSemMovimentoTest, RecordedAtOnceThreeRowsInOneTransaction) {
    const auto k = listaTitulo("2");
    // Runs inside the click below, while the detail is open, so it can look at the screen in the
    // state it has only during that time.
    script.OnModal(detalhe(), [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        // No title can be added to a write-off; its date is fixed here.
        EXPECT_FALSE(d.Pn_Criterio->Visible());
        EXPECT_EQ(d.Pn_Criterio->Height(), 6);
        EXPECT_FALSE(d.DBDateEdit_Data->Enabled());
        // While the detail is open the screen's query holds just the title being written off; its
        // former SQL must be back after the click.
        EXPECT_EQ(tela->Q_Pagamento_Titulo.RecordCount(), 1);
        // This number is expected further down as the receipt number of both the transaction row
        // and the payment.
        f.UserType("DBEdit_Documento", "77");
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
    // The detail lived for the one showing.
    EXPECT_EQ(F_Pagamento_Titulo_Novo_Baixa_Detalhe, nullptr);
    // The screen keeps the transaction's key as a floating number, hence the cast before it is
    // bound as an integer.
    const std::int64_t id = static_cast<std::int64_t>(tela->seqTransacaoPag);
    // Joins the three rows the write-off makes: the transaction's title, the payment and the link
    // between them. The subtraction gives 0 only if the link points at that very title row.
    auto rs =
        run("SELECT TTP.VALOR_BRUTO, TTP.ACRESCIMO1, TTP.VALOR_LIQUIDO, TTP.CONTA_ACRESCIMO1, TTP.CONTA_DESCONTO1, "
            "TTP.MOEDA_PAGAMENTO, TTP.VALOR_COTACAO, TTP.NUMERO_RECIBO, PF.VALOR_LIQUIDO, PF.NUMERO_RECIBO, "
            "E.ID_TRANSACAO_TITULO_PAGAR - TTP.ID_TRANSACAO_TITULO_PAGAR, E.SEQUENCIAL_MOVIMENTO_BANCARIO "
            "FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR TTP "
            "JOIN TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E ON E.ID_TRANSACAO_PAGAMENTO = TTP.ID_TRANSACAO_PAGAMENTO "
            "JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = E.ID_PAGAMENTO_FATURA "
            "WHERE TTP.ID_TRANSACAO_PAGAMENTO = :I AND E.SEQUENCIAL_TITULO_PAGAR = :K",
            {{"I", {}, Value(id)}, {"K", {}, Value(k)}});
    // Exactly one joined row: a missing link would give none and a doubled one two. It also guards
    // rs.rows[0].
    ASSERT_EQ(rs.rows.size(), 1u);
    const auto& r = rs.rows[0];
    EXPECT_DOUBLE_EQ(r[0].asDouble(), 100);
    EXPECT_DOUBLE_EQ(r[1].asDouble(), 5);
    // Gross 100 plus the fine of 5; the payment row below must carry the same net.
    EXPECT_DOUBLE_EQ(r[2].asDouble(), 105);
    EXPECT_EQ(r[3].asInt(), 1);
    // No discount: no discount account.
    EXPECT_TRUE(r[4].isNull());
    // Not set for a write-off: stored as 1.
    EXPECT_EQ(r[5].asInt(), 1);
    EXPECT_DOUBLE_EQ(r[6].asDouble(), 1);
    EXPECT_EQ(r[7].asInt(), 77);
    EXPECT_DOUBLE_EQ(r[8].asDouble(), 105);
    EXPECT_EQ(r[9].asInt(), 77);
    EXPECT_EQ(r[10].asInt(), 0);
    // The link names no bank movement, which is what sets this kind of write-off apart.
    EXPECT_TRUE(r[11].isNull());
    // A settled title has its DATA_BAIXA filled; the other tests use a null there to show that it
    // is still open.
    EXPECT_FALSE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", {}, Value(k)}})
                     .isNull());
    // Asked through committed(), so that a row left in an open transaction would not pass for a
    // finished write-off.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA").asInt(), 1);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BaixaSemMovimentoTest, AFailingLinkLeavesNoneOfTheThreeRows) {
    const auto k = listaTitulo("2");
    // Without its sequence the link row cannot be stored, while the tables of the other two rows
    // still work. That is the situation in which a partial write-off could be left behind.
    run("DROP SEQUENCE TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA");
    script.OnModal(detalhe(), [](ui::TForm& f) { f.UserClick("B_Grava"); });
    // The database error must come out of the click and not be swallowed on the way.
    EXPECT_ANY_THROW(tela->SpeedButton3Click(nullptr));
    for (const char* t :
         {"TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_FATURA", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"})
        EXPECT_EQ(linhas(t, k), 0) << t;
    EXPECT_TRUE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                       {{"K", {}, Value(k)}})
                    .isNull());
    // The screen's query gets its SQL back on the failing path too, not only after a success.
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
}

TEST_F(BaixaSemMovimentoTest, ApprovalFilesTheReportAsPdfAndBarsASecondClick) {
    // With this parameter on for company 1, "&Grava" files a request for approval instead of
    // settling the title.
    parametros(1, "APROVACAO_LIQ_CANCEL_PAGAR", Value(1));
    const auto k = listaTitulo("2");
    // Taken before the click and compared after it, so a temporary file left over from making the
    // PDF would show up.
    const auto antes = temporarios();
    script.OnModal(detalhe(), [](ui::TForm& f) {
        f.UserType("DBMemo_Observacao", "baixa por acordo");
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    EXPECT_EQ(temporarios(), antes);
    auto rs =
        run("SELECT SITUACAO, USUARIO_CRIACAO, VALOR_LIQUIDO, OBSERVACAO, RELATORIO_LIQUIDACAO, DATA_BASE "
            "FROM TORVO_GER.PAGAMENTO_FATURA_WF WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
    ASSERT_EQ(rs.rows.size(), 1u);
    // "P" marks the request as pending, the state in which the second start is refused below.
    EXPECT_EQ(rs.rows[0][0].text(), "P");
    EXPECT_EQ(rs.rows[0][1].text(), "ANA");
    EXPECT_DOUBLE_EQ(rs.rows[0][2].asDouble(), 105);
    EXPECT_EQ(rs.rows[0][3].text(), "baixa por acordo");
    // Checked before the bytes are taken out, so a null or text column ends the test here.
    ASSERT_TRUE(rs.rows[0][4].isBytes());
    const std::string pdf = rs.rows[0][4].bytes().data;
    // rfind with position 0 can match only at the beginning, so this asks whether the data starts
    // with the PDF mark.
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    const std::string texto = textoPdf(pdf);
    for (const char* parte :
         {"Liquidação por Cancelamento - Pagar", "Fornecedor:", "Chave::", "Dados da Baixa", "Valor Bruto:", "100,00",
          "Valor Líquido:", "105,00", "baixa por acordo", "Corvanta Software"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    // Nothing is settled: the title stays open and the start refuses it.
    for (const char* t :
         {"TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_FATURA", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"})
        EXPECT_EQ(linhas(t, k), 0) << t;
    // The title is listed again by its key, as a user would do it, to show that it can still be
    // found but not written off twice.
    tela->Reativa_Sql();
    chave(k);
    ASSERT_EQ(listadas(), std::vector<std::int64_t>{k});
    // The refusal comes before the detail opens: no modal handler is registered for this second
    // click.
    script.Expect(
        ui::DialogKind::Warning,
        "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação.");
    // EAbort ends the operation silently; the warning has already told the user why.
    EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
}

TEST_F(BaixaSemMovimentoTest, LeftWithoutGravaTheTransactionGoes) {
    // Two ways to leave the detail without "&Grava". Each action gets the test itself, so that it
    // can script a question before closing.
    struct Caso {
        const char* nome;
        std::function<void(BaixaSemMovimentoTest&, ui::TForm&)> sai;
    } casos[] = {
        {"&Sair", [](BaixaSemMovimentoTest&, ui::TForm& f) { f.UserClick("B_Sair"); }},
        {"closing question answered Yes",
         [](BaixaSemMovimentoTest& t, ui::TForm& f) {
             // Typing alone is not enough: the focus moves on afterwards so that the value leaves
             // the box and the form counts as changed when it is closed.
             f.UserType("DBEdit_Documento", "12");
             f.UserFocus("DBMemo_Observacao");
             t.script.Expect(ui::DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?")
                 .Answer(ui::mrYes)
                 .Do([&t] {
                     // The row is stored by the question ...
                     t.guardado = true;
                 });
             f.UserClose();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second case starts with a new screen, so nothing left in the first one can influence
        // it.
        if (tela) tela->Free();
        tela = nullptr;
        guardado = false;
        const auto k = listaTitulo("2");
        std::int64_t transacoesNoDetalhe = 0;
        script.OnModal(detalhe(), [&](ui::TForm& f) {
            // Counted while the detail is open. Finding 1 here is what gives the later 0 its
            // meaning: the transaction had begun and was removed.
            transacoesNoDetalhe = contagem("TORVO_FIN.TRANSACAO_PAGAMENTO");
            c.sai(*this, f);
        });
        tela->SpeedButton3Click(nullptr);
        EXPECT_EQ(transacoesNoDetalhe, 1);
        // ... but the write-off never goes on, and what it began is undone.
        EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
        for (const char* t :
             {"TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_FATURA", "TORVO_GER.PAGAMENTO_FATURA_WF"})
            EXPECT_EQ(linhas(t, k), 0) << t;
        EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
    }
    // The flag is reset on every pass, so it speaks for the last case only: the closing question
    // really was asked.
    EXPECT_TRUE(guardado);
}

TEST_F(BaixaSemMovimentoTest, NoBankWhenOneIsRequired) {
    configura("OBRIGATORIO_BANCO_PAGAR", Value(1));
    listaTitulo("2");
    // The title made by listaTitulo() has no bank, so with the setting on it is stopped before any
    // detail is shown.
    script.Expect(ui::DialogKind::Information, "Título NF-1, não possui banco portador, processamento cancelado !");
    EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
    // Refused this early, the start leaves neither a transaction nor a work row behind.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
}

TEST_F(BaixaSemMovimentoTest, AForeignTitleIsWrittenOffInReaisAndTheDateFollowsTheSetting) {
    // With this setting the date box is enabled; in the first test, without it, the same box is
    // locked.
    configura("PERMITE_ALTERAR_DATA_BAIXA", Value(1));
    // The rate of 5.0 dates from 30 days ago, so it is already in force on the day of the
    // write-off.
    taxa(2, Dia(-30), 5.0);
    Titulo t;
    t.indice = 2;
    t.valor = 100;
    t.multa = 1;
    // Due in five days, so the fine does not apply although one is set.
    t.vencimento = Dia(5);
    const auto k = listaTitulo("2", t);
    script.OnModal(detalhe(), [](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        EXPECT_TRUE(d.DBDateEdit_Data->Enabled());
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    // 100 in the foreign currency at 5.0 is 500 in reais, and the payment stores that amount.
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR_BRUTO FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                            {{"K", {}, Value(k)}})
                         .asDouble(),
                     500);
}

TEST_F(BaixaSemMovimentoTest, Country5860TakesTheIvaWithholdingAsTheFixedFirstDiscount) {
    configura("CODIGO_PAIS_EMPRESA", Value(5860));
    // Ten percent for supplier 100; on a gross of 100 that makes a discount of 10.
    run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
    const auto k = listaTitulo("2");
    script.OnModal(detalhe(), [](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        // The first discount is taken by the withholding and cannot be typed over, while the
        // second stays free for the user.
        EXPECT_FALSE(d.DBEdit_Valores[bDesconto1]->Enabled());
        EXPECT_TRUE(d.DBEdit_Valores[bDesconto2]->Enabled());
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    auto rs =
        run("SELECT DESCONTO1, CONTA_DESCONTO1, VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
            "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rs.rows[0][0].asDouble(), 10);
    EXPECT_EQ(rs.rows[0][1].asInt(), 3);
    // 100 gross plus 5 fine minus 10 withheld leaves 95.
    EXPECT_DOUBLE_EQ(rs.rows[0][2].asDouble(), 95);
}

TEST_F(BaixaSemMovimentoTest, TheReceiptIsOfferedAfterTheWriteOff) {
    configura("IMPRIME_RECIBO_LIQ_PAGAR", Value(1));
    const auto k = listaTitulo("2");
    script.OnModal(detalhe(), [](ui::TForm& f) { f.UserClick("B_Grava"); });
    // The question comes after the detail has closed; answering Yes is what opens the preview.
    script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir recibo?").Answer(ui::mrYes);
    std::string relatorio;
    // The preview is modal too, so the handler has to close it or the click would not return.
    script.OnModal("TF_Preview", [&](ui::TForm& f) {
        EXPECT_EQ(f.Owner(), tela);
        relatorio = "visto";
        f.Close();
    });
    tela->SpeedButton3Click(nullptr);
    // The marker is set only inside the handler, so this proves the preview was shown.
    EXPECT_EQ(relatorio, "visto");
    // The title's key is found in this table under CHAVE 0, exactly once, after the receipt was
    // asked for.
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 0 AND NUMERO = " + std::to_string(k)), 1);
}

// While the detail is open another user pays part of the title, or all of
// it, and commits: the write-off reads the open value again inside its
// transaction and is refused with what the other left, in the currency the
// open value is read in; nothing of it is written, the other's payment
// stays.
struct OutraPaga {
    const char* caso;
    std::int64_t indice;  // of the title of 100,00: 1 late with a fine of 5,00, 2 at 5,00 not yet due
    double pago;          // by the other user, in the title's currency
    // Compared as a whole, so the remaining amount and its currency sign are both part of the
    // check.
    const char* mensagem;
};

// Joins the fixture with the parameter, so each case runs as a test of its own with a fresh
// set-up.
class BaixaSemMovimentoAposOutraSessao : public BaixaSemMovimentoTest,
                                         public ::testing::WithParamInterface<OutraPaga> {};

TEST_P(BaixaSemMovimentoAposOutraSessao, RefusedWithWhatTheOtherLeftOpenAndNothingOfItIsWritten) {
    const OutraPaga& c = GetParam();
    Titulo t;
    // Index 1 keeps the default title, late and with its fine. Index 2 needs a rate before the
    // title can be listed and written off.
    if (c.indice == 2) {
        taxa(2, Dia(-30), 5.0);
        t.indice = 2;
        t.vencimento = Dia(5);
    }
    const auto k = listaTitulo("2", t);
    auto outra = outraSessao();
    script.OnModal(detalhe(), [&](ui::TForm& f) {
        // Paid from inside the handler, after the detail has read the title with 100 open. A
        // payment made before the click would already be in the figures shown and would not test
        // the second reading.
        outra->run(
            "INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (:K, SYSDATE, 1, :V, :V)",
            {{"K", {}, Value(k)}, {"V", {}, Value(c.pago)}});
        f.UserClick("B_Grava");
    });
    // The balance named is 100 less what the other user paid: 40,00 after 60, and US$ 70,00 after
    // 30 on the dollar title, not its value in reais.
    script.Expect(ui::DialogKind::Error, c.mensagem);
    EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
    // Counted over the whole tables and not just for this title, so the transaction and the work
    // row must be gone as well.
    for (const char* tabela :
         {"TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_FATURA", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
          "TORVO_FIN.TRANSACAO_PAGAMENTO", "TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"})
        EXPECT_EQ(contagem(tabela), 0) << tabela;
    // The paid total equals the other user's payment alone: it survived, and nothing of the
    // refused write-off was added to it.
    EXPECT_DOUBLE_EQ(
        scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:K) FROM DUAL", {{"K", {}, Value(k)}}).asDouble(), c.pago);
    // The title stays open while less than 100 was paid. In the case "all" the other payment
    // settled it, so the date is set even though this write-off was refused.
    EXPECT_EQ(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", {}, Value(k)}})
                  .isNull(),
              c.pago < 100);
}

// The write-off of 100,00 and its fine would have paid 160,00 where 40,00
// was left; a cent beyond is beyond; nothing left is nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, BaixaSemMovimentoAposOutraSessao,
    ::testing::Values(
        OutraPaga{"part", 1, 60,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 40,00"},
        OutraPaga{"cent", 1, 0.01,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 99,99"},
        OutraPaga{"all", 1, 100,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 0,00"},
        OutraPaga{"dollar", 2, 30,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é US$ 70,00"}),
    [](const ::testing::TestParamInfo<OutraPaga>& i) { return std::string(i.param.caso); });

TEST_F(BaixaSemMovimentoTest, AGrossBeyondWhatTheTitleOwesOrBeyondTheColumnIsRefusedInTheDetail) {
    const auto k = listaTitulo("2");
    // 100,00 open: the fine of 5,00 is on top of the gross, and gives it
    // no room.
    script.Expect(ui::DialogKind::Error,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 100,00");
    // The same text a second time, for the gross of 105. That is exactly the net with the fine,
    // and it is still refused because the gross alone is held against the open 100.
    script.Expect(ui::DialogKind::Error,
                  "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 100,00");
    // 99999999999999,99 has 14 digits before the decimals, one too many. It is also far above the
    // open value, but the message about the column is the one that comes.
    script.Expect(
        ui::DialogKind::Error,
        "O valor informado em \"Bruto\" do título NF-1 ultrapassa o limite de 13 dígitos inteiros e 2 decimais!");
    script.OnModal(detalhe(), [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        f.UserType("DBEdit_Bruto", "100,01");
        // Moving on triggers the check, and a refused value brings the focus back to the box, so
        // the user cannot leave it behind.
        f.UserFocus("DBEdit_Documento");
        EXPECT_EQ(f.ActiveControl(), d.DBEdit_Bruto);
        f.UserType("DBEdit_Bruto", "105");
        f.UserFocus("DBEdit_Documento");
        f.UserType("DBEdit_Bruto", "99999999999999,99");
        f.UserFocus("DBEdit_Documento");
        // The open face may be typed; the fine comes on top.
        f.UserType("DBEdit_Bruto", "100");
        f.UserFocus("DBEdit_Documento");
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    // The three refused entries leave no trace: the gross of 100 typed last plus the fine of 5 is
    // what is stored.
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                            {{"K", {}, Value(k)}})
                         .asDouble(),
                     105);
}

}  // namespace
}  // namespace settlement::testing
