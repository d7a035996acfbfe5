// Settlements made by a scripted user through the real settlement dialog,
// with the parts the library installs behind it, then read back on the paid
// pages and undone there: a cheque of two titles cancelled title by title,
// a reversal undone from "Baixas Estornadas", and a caller settling and
// cancelling one title through the automation operations.
#include <functional>
#include <sstream>

#include "framework/U_Preview.h"
#include "platform/tests/report/PdfTools.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

namespace rpt = platform::report;

class BaixaPeloDialogoTest : public PagosFixture {
protected:
    // The real dialog; history 10 reverses to a deposit.
    BaixaPeloDialogoTest() {
        instalaDialogo();
        historico(10, "ESTORNO", 2);
    }

    // One supplier's two titles in the currency of the index, numbered by
    // the prefix with "A" and "B": the first of Atrasado five days late at
    // Mora a day, the second of Adiantado with the rebate Abatimento, due
    // in three days.
    std::pair<std::int64_t, std::int64_t> parDeTitulos(const std::string& prefixo, int indice, double atrasado,
                                                       double mora, double adiantado, double abatimento) {
        Titulo t;
        t.indice = indice;
        t.numero = prefixo + "A";
        t.valor = atrasado;
        t.mora = mora;
        t.vencimento = Dia(-5);
        const std::int64_t a = aberto(t);
        t.numero = prefixo + "B";
        t.valor = adiantado;
        t.mora = 0;
        t.abatimento = abatimento;
        t.vencimento = Dia(3);
        return {a, aberto(t)};
    }
    // The interest of a late title goes to addition 1, booked to ledger
    // account 91.
    void jurosNoAcrescimo1() {
        run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
            "VALUES (1, '91', 'JUROS PAGOS', 1, 1)");
        parametros(1, "PAG_ACRESCIMO1", Value(1));
        parametros(1, "PAG_ACRESCIMO1_MORA", Value(1));
    }
    // The titles settled by one cheque with the receipt asked for in the
    // layout: the receipt's report as the preview shows it, written to PDF
    // and read back as text.
    std::string reciboDaBaixa(const std::vector<std::int64_t>& titulos, const std::string& documento,
                              const Value& leiaute) {
        configura("IMPRIME_RECIBO_LIQ_PAGAR", Value(1));
        configura("IMPRIME_RECIBO_PAGAR", leiaute);
        std::string texto;
        const std::string nome = leiaute.isNull() ? "recibo_baixa_A" : "recibo_baixa_" + leiaute.text();
        script.OnModal("TF_Preview", [&](ui::TForm& f) {
            auto& p = dynamic_cast<framework::TF_Preview&>(f);
            texto = rpt::testing::TextoDoPdf(p.ppViewer1->Report()->Prepare(), nome);
            f.Close();
        });
        baixaPeloDialogo(titulos, documento, [this] {
            script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir recibo?").Answer(ui::mrYes);
        });
        return texto;
    }
    void justifica(const std::string& texto, int vezes = 1) {
        script.OnModal(
            "F_Pagamento_Titulo_Novo_Cancelar_Cheque",
            [texto](ui::TForm& f) {
                f.UserType("Memo1", texto);
                f.UserClick("SpeedButton2");
            },
            vezes);
    }
    std::int64_t movimentoDe(std::int64_t titulo) {
        return scalar(
                   "SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.PAGAMENTO_TITULO "
                   "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", {}, Value(titulo)}})
            .asInt();
    }
    // Rows still pointing at the title: its settlement rows and their links.
    std::int64_t restosDe(std::int64_t titulo) {
        const std::string k = std::to_string(titulo);
        return contagem("TORVO_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_TITULO_PAGAR = " + k) +
               contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "SEQUENCIAL_TITULO_PAGAR = " + k) +
               contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + k);
    }
};

TEST_F(BaixaPeloDialogoTest, AChequeOfTwoTitlesIsListedAndCancelledTitleByTitle) {
    const std::int64_t a = novo(100, 1, 100, "NF-A"), b = novo(250, 1, 100, "NF-B");
    baixaPeloDialogo({a, b}, "000901");
    ASSERT_FALSE(baixa(a).isNull());
    ASSERT_FALSE(baixa(b).isNull());
    const std::int64_t m = movimentoDe(a);
    ASSERT_EQ(movimentoDe(b), m);
    EXPECT_EQ(committed("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").text(), "L");

    // The paid list shows the dialog's cheque with both titles.
    pagos();
    ASSERT_EQ(tela->Q_Cheque.RecordCount(), 1);
    db::TQuery& q = tela->Q_Cheque;
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger(), m);
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), "CHE");
    EXPECT_EQ(q.FieldByName("DOCUMENTO")->AsString(), "000901");
    EXPECT_EQ(q.FieldByName("DESCRICAO_BAIXA")->AsString(), "BANCO");
    EXPECT_EQ(q.FieldByName("HISTORICO_BANCARIO")->AsString(), "PAGAMENTO FORNECEDOR");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 350);
    EXPECT_EQ(detalhes(), (std::vector<std::int64_t>{a, b}));
    EXPECT_TRUE(tela->b_trocar->Enabled());

    // Title by title: the cheque shrinks to the other title, then goes.
    justifica("CHEQUE RASURADO", 2);
    ASSERT_TRUE(tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(a)));
    tela->SpeedButton4Click(nullptr);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_FALSE(baixa(b).isNull());
    EXPECT_EQ(restosDe(a), 0);
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 250);
    EXPECT_EQ(ligacoes(m), 1);
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{b});

    tela->SpeedButton4Click(nullptr);
    EXPECT_TRUE(baixa(b).isNull());
    EXPECT_EQ(restosDe(b), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO").asInt(), 0);
    EXPECT_EQ(ligacoes(m), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) || '/' || MAX(NUMERO_CHEQUE) || '/' || MAX(SEQUENCIAL_CONTA_CORRENTE) "
                        "FROM TORVO_FIN.CHEQUE_CANCELADO")
                  .text(),
              "2/000901/801");
    EXPECT_EQ(q.RecordCount(), 0);

    // Open again: the key entry takes both titles, and they settle once more.
    tela->PageControl1->SetActivePage(tela->TabSheet1);
    tela->PageControl1Change(tela->PageControl1);
    lista({a, b});
    EXPECT_EQ(listadas(), (std::vector<std::int64_t>{a, b}));
    baixaPeloDialogo({}, "000902");
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_FALSE(baixa(b).isNull());
}

TEST_F(BaixaPeloDialogoTest, AReversalIsListedAndItsUndoPaysTheTitleAgain) {
    const std::int64_t a = novo(100);
    baixaPeloDialogo({a}, "000903");
    const std::int64_t m = movimentoDe(a);
    pagos();
    ASSERT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(m)));
    ASSERT_TRUE(tela->b_estornar->Enabled());
    estorna(10);
    script.Expect(ui::DialogKind::Confirmation, "Este pagamento esta vinculado a um cheque").Answer(ui::mrYes);
    tela->b_estornarClick(nullptr);
    EXPECT_TRUE(baixa(a).isNull());
    // The cheque stays as it was; the reversal stands beside it.
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 100);

    db::TQuery& r = estornadas();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.FieldByName("CODIGO_ESPECIE")->AsString(), "DEP");
    EXPECT_EQ(r.FieldByName("CONTA_CORRENTE")->AsString(), "80100-7");
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR")->AsFloat(), 100);
    ASSERT_EQ(tela->Qr_TitulosEstornos.RecordCount(), 1);
    EXPECT_EQ(tela->Qr_TitulosEstornos.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), a);

    desfazEstorno();
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt(), 0);
    // Paid again by the dialog's cheque, which the paid list shows once more.
    EXPECT_EQ(movimentoDe(a), m);
    tela->PageControl1->SetActivePage(tela->TabSheet2);
    tela->PageControl1Change(tela->PageControl1);
    periodo(Dia(0), Dia(0));
    EXPECT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(m)));
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{a});
}

TEST_F(BaixaPeloDialogoTest, TheCallerSettlesThroughTheDialogAndCancels) {
    const std::int64_t a = novo(100);
    abre();
    F_Pagamento_Titulo_Novo = tela;
    TF_Pagamento_Titulo_Novo& t = *tela;

    // Cancelled in the dialog, or the settlement declined: False, the title
    // open and the prepared transaction gone.
    for (ui::TModalResult resposta : {ui::mrNone, ui::mrNo}) {
        SCOPED_TRACE(resposta == ui::mrNone ? "cancelled" : "declined");
        ASSERT_TRUE(t.InicializaDados(1, 1, a, 1, 0, DateTime(Dia(0)), "B"));
        usuarioDoDialogo("000904", resposta);
        bool baixou = true;
        EXPECT_NO_THROW(baixou = t.executarBaixa(a));
        EXPECT_FALSE(baixou);
        EXPECT_TRUE(baixa(a).isNull());
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
        EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 0);
    }

    ASSERT_TRUE(t.InicializaDados(1, 1, a, 1, 0, DateTime(Dia(0)), "B"));
    usuarioDoDialogo("000904");
    bool baixou = false;
    EXPECT_NO_THROW(baixou = t.executarBaixa(a));
    EXPECT_TRUE(baixou);
    EXPECT_FALSE(baixa(a).isNull());

    ASSERT_TRUE(t.InicializaDados(1, 1, a, 0, 0, DateTime(Dia(-3)), "C"));
    EXPECT_EQ(t.Q_Cheque.FieldByName("DOCUMENTO")->AsString(), "000904");
    script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrYes);
    justifica("CANCELADO PELA VIAGEM");
    bool cancelou = false;
    EXPECT_NO_THROW(cancelou = t.executarCancelamento(a));
    EXPECT_TRUE(cancelou);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_EQ(restosDe(a), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO").asInt(), 0);
}

using rpt::testing::confere;
using rpt::testing::Esperado;
using rpt::testing::naLinha;
using Linhas = std::vector<std::string>;

TEST_F(BaixaPeloDialogoTest, TheSettlementsReceiptReadsBackInEveryLayout) {
    // One supplier's two titles paid by one cheque on 15/03/2024: NF-A of
    // 300,00 five days late at 2,00 a day (310,00 paid), NF-B of 180,50 with a
    // rebate of 30,50 (150,00 paid); 460,00 in all.
    const std::string hoje = "15 de Março de 2024";
    const Linhas quitacao(2,
                          "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                          "nada mais tendo a receber.");
    struct Caso {
        Value leiaute;
        std::vector<Esperado> esperado;
    } casos[] = {
        // Layout A (and "LAYOUT_E", which the settlement prints as A): a
        // receipt per title, in words its face value, dated by its payment.
        {Value(),
         {{"VALOR ...", false, {"300,00", "180,50"}},
          {"ACRÉSCIMOS", false, {"10,00", "0,00"}},
          {"DESCONTOS", false, {"0,00", "30,50"}},
          {"LÍQUIDO", false, {"310,00", "150,00"}},
          {"A Importância de :",
           true,
           {"A Importância de : (trezentos reais)", "A Importância de : (cento e oitenta reais e cinquenta centavos)"}},
          {"Referente a:", false, {"NF-1A", "NF-1B"}},
          {"de Março de", true, {", " + hoje, ", " + hoje}},
          {"Recebemos de", true, {"Recebemos de EMPRESA UM LTDA", "Recebemos de EMPRESA UM LTDA"}},
          {"ACME LTDA", true, {"ACME LTDA", "ACME LTDA"}},
          {"CNPJ/CPF:", true, {"CNPJ/CPF:12.345.678/0001-99 FONE:", "CNPJ/CPF:12.345.678/0001-99 FONE:"}}}},
        {Value("LAYOUT_E"),
         {{"LÍQUIDO", false, {"310,00", "150,00"}},
          {"A Importância de :", false, {"reais)", "centavos)"}},
          {"Referente a:", false, {"NF-2A", "NF-2B"}},
          {"de Março de", true, {", " + hoje, ", " + hoje}}}},
        // Layout B: two copies of the supplier's receipt, the amount paid,
        // in words the titles' face value (300,00 + 180,50).
        {Value("LAYOUT_B"),
         {{"Valor Recebido", false, {"Recebido", "Recebido"}},
          {"R$ 460,00", false, {"460,00", "460,00", "460,00", "460,00"}},
          {" reais",
           true,
           {"(quatrocentos e oitenta reais e cinquenta centavos)",
            "(quatrocentos e oitenta reais e cinquenta centavos)"}},
          {"Título(s):", true, {"Título(s): NF-3A, NF-3B", "Título(s): NF-3A, NF-3B"}},
          {"de Março de", false, {"2024", "2024"}},
          {hoje, true, {", " + hoje, ", " + hoje}},
          {"Nome", true, {"Nome ACME LTDA Endereço", "Nome ACME LTDA Endereço"}},
          {"firmo o presente", true, quitacao}}},
        // Layout C: the day's payments, their total in figures and words.
        {Value("LAYOUT_C"),
         {{"a importância líquida de R$", false, {"460,00", "460,00"}},
          {" reais", true, {"(quatrocentos e sessenta reais)", "(quatrocentos e sessenta reais)"}},
          {"referente ao pagamento",
           true,
           {"referente ao pagamento total do(s):", "referente ao pagamento total do(s):"}},
          {"Nº 000914", true, Linhas(4, "BANCO Nº 000914 do Banco 1 - BANCO UM")},
          {"Título(s):", true, {"Título(s): NF-4A, NF-4B", "Título(s): NF-4A, NF-4B"}},
          {hoje, true, {", " + hoje, ", " + hoje}},
          {"firmo o presente", true, quitacao}}},
        // Layout D: the same in one copy.
        {Value("LAYOUT_D"),
         {{"a importância líquida de R$", false, {"460,00"}},
          {" reais", true, {"(quatrocentos e sessenta reais)"}},
          {"Nº 000915", true, Linhas(2, "BANCO Nº 000915 do Banco 1 - BANCO UM")},
          {"Título(s):", true, {"Título(s): NF-5A, NF-5B"}},
          {hoje, true, {", " + hoje}}}},
        // Layout F: per title of the settlement two copies, in words what
        // the settlement paid of it; the supplier's movements listed.
        {Value("LAYOUT_F"),
         {{"a importância líquida de R$", false, Linhas(4, "460,00")},
          {" reais",
           true,
           {"(trezentos e dez reais)", "(trezentos e dez reais)", "(cento e cinquenta reais)",
            "(cento e cinquenta reais)"}},
          {"Valor : 310,00", false, Linhas(4, "310,00")},
          {"Valor : 150,00", false, Linhas(4, "150,00")},
          {"Documento: (CHE) 000916", true,
           [] {
               Linhas l;
               for (int via = 0; via < 4; ++via)
                   for (const char* v : {"310,00", "150,00"})
                       l.push_back(std::string("Tipo: BANCO Documento: (CHE) 000916 Data: 15/03/2024 Valor : ") + v);
               return l;
           }()},
          {hoje, false, Linhas(4, "2024")}}},
    };
    jurosNoAcrescimo1();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leiaute.isNull() ? "A" : c.leiaute.text());
        ++n;
        const auto [a, b] = parDeTitulos("NF-" + std::to_string(n), 1, 300, 2, 180.50, 30.50);
        const std::string lido = reciboDaBaixa({a, b}, "00091" + std::to_string(n), c.leiaute);
        ASSERT_EQ(errors, std::vector<std::string>{});
        // What the rows say was paid.
        EXPECT_DOUBLE_EQ(scalar("SELECT SUM(VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE "
                                "SEQUENCIAL_TITULO_PAGAR IN (:A, :B)",
                                {{"A", {}, Value(a)}, {"B", {}, Value(b)}})
                             .asDouble(),
                         460.00);
        confere(lido, c.esperado);
    }
}

TEST_F(BaixaPeloDialogoTest, AForeignTitlesReceiptStatesTheReaisPaid) {
    // Two dollar titles of one supplier paid in reais at today's 5,00
    // (yesterday's 5,20 does not count): US$ 100,00 five days late at
    // US$ 2,00 a day, R$ 500,00 + 50,00 = 550,00; US$ 40,10 with a rebate of
    // US$ 0,10, R$ 200,50 - 0,50 = 200,00. 750,00 in all; face values
    // R$ 500,00 + 200,50 = 700,50.
    configura("MOEDA_ESTRANGEIRA1", Value(2));
    taxa(2, Dia(-1), 5.2);
    taxa(2, Dia(0), 5.0);
    const std::string hoje = "15 de Março de 2024";
    const std::vector<Esperado> leiauteA = {
        {"VALOR ...", true, {"VALOR ..................... R$ 500,00", "VALOR ..................... R$ 200,50"}},
        {"ACRÉSCIMOS", true, {"ACRÉSCIMOS.......... R$ 50,00", "ACRÉSCIMOS.......... R$ 0,00"}},
        {"DESCONTOS", true, {"DESCONTOS........... R$ 0,00", "DESCONTOS........... R$ 0,50"}},
        {"LÍQUIDO", true, {"LÍQUIDO................... R$ 550,00", "LÍQUIDO................... R$ 200,00"}},
        {"A Importância de :",
         true,
         {"A Importância de : (quinhentos reais)", "A Importância de : (duzentos reais e cinquenta centavos)"}},
        {"de Março de", true, {", " + hoje, ", " + hoje}},
        {"US$", false, {}}};
    struct Caso {
        Value leiaute;
        std::vector<Esperado> esperado;
    } casos[] = {
        // Layout A, and "LAYOUT_E", which the settlement prints as A: the
        // title's amounts in reais by the settlement's rate.
        {Value(), leiauteA},
        {Value("LAYOUT_E"), leiauteA},
        // Layout B: the amount paid; in words the face values in reais.
        {Value("LAYOUT_B"),
         {{"a importância líquida de R$", false, Linhas(2, "750,00")},
          {"Valor Recebido", false, {"Recebido", "Recebido"}},
          {"R$ 750,00", false, Linhas(4, "750,00")},
          {" reais", true, Linhas(2, "(setecentos reais e cinquenta centavos)")},
          {"Título(s):", true, Linhas(2, "Título(s): US-3A, US-3B")},
          {hoje, true, {", " + hoje, ", " + hoje}}}},
        {Value("LAYOUT_F"),
         {{"a importância líquida de R$", false, Linhas(4, "750,00")},
          {" reais",
           true,
           {"(quinhentos e cinquenta reais)", "(quinhentos e cinquenta reais)", "(duzentos reais)",
            "(duzentos reais)"}},
          {"Valor : ", false, {"550,00", "200,00", "550,00", "200,00", "550,00", "200,00", "550,00", "200,00"}}}},
        {Value("LAYOUT_C"),
         {{"a importância líquida de R$", false, Linhas(2, "750,00")},
          {" reais", true, Linhas(2, "(setecentos e cinquenta reais)")}}},
        {Value("LAYOUT_D"),
         {{"a importância líquida de R$", false, Linhas(1, "750,00")},
          {" reais", true, Linhas(1, "(setecentos e cinquenta reais)")}}},
    };
    jurosNoAcrescimo1();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leiaute.isNull() ? "A" : c.leiaute.text());
        ++n;
        const auto [a, b] = parDeTitulos("US-" + std::to_string(n), 2, 100, 2, 40.10, 0.10);
        const std::string lido = reciboDaBaixa({a, b}, "00093" + std::to_string(n), c.leiaute);
        ASSERT_EQ(errors, std::vector<std::string>{});
        auto rs =
            run("SELECT VALOR_BRUTO, VALOR_LIQUIDO, VALOR_COTACAO FROM TORVO_FIN.PAGAMENTO_TITULO "
                "WHERE SEQUENCIAL_TITULO_PAGAR IN (:A, :B) ORDER BY SEQUENCIAL_TITULO_PAGAR",
                {{"A", {}, Value(a)}, {"B", {}, Value(b)}});
        ASSERT_EQ(rs.rows.size(), 2u);
        EXPECT_DOUBLE_EQ(rs.rows[0][1].asDouble(), 550.00);
        EXPECT_DOUBLE_EQ(rs.rows[1][1].asDouble(), 200.00);
        EXPECT_DOUBLE_EQ(rs.rows[0][2].asDouble(), 5.00);
        confere(lido, c.esperado);
    }
}

}  // namespace
}  // namespace settlement::testing
