// Payment receipts read back from the report double: the list's command in
// each layout, the date dialog, the settlement's receipts, and one receipt
// written to PDF and read back with the poppler tools.
#include <filesystem>

#include "framework/U_Preview.h"
#include "payables/tests/ListFixture.h"
#include "platform/report/Pdf.h"
#include "platform/tests/report/PdfTools.h"

namespace payables::testing {
namespace {

namespace rpt = platform::report;
using ui::DialogKind;

// Gives each test a company, a supplier bank account, settlement kinds and a bank, then the steps
// of a receipt: record payments with paga, select rows with seleciona, run the command with
// recibo, and read the prepared pages with texto and tem. Preparing the report yields its text
// without printing, so the expectations are about elements and their words.
class ReceiptsTest : public ListFixture {
protected:
    void SetUp() override {
        run("UPDATE TORVO_FIS.EMPRESA SET ENDERECO = 'RUA XV', NUMERO = '100', CIDADE = 'CURITIBA', CEP = '80020-000', "
            "UF = 'PR', FONE = '(41) 3333-4444', CGC = '11222333000181', TIPO_PESSOA = 'J', "
            "INSCRICAO_ESTADUAL = '9012345678' WHERE CODIGO_EMPRESA = 1");
        // Without a condition this reaches every supplier, so ACME and BETA share address and bank
        // account and differ on a receipt by name and titles. Agency 1234 with digit 5 and account
        // 98765 with digit 0 are later expected as "1234-5" and "98765-0".
        run("UPDATE TORVO_MAT.FORNECEDOR SET ENDERECO = 'AV BRASIL', NUMERO = '7', CIDADE = 'LONDRINA', UF = 'PR', "
            "FONE = '4399', CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234', DIGITO_AGENCIA = '5', "
            "CONTA_CORRENTE_FORNECEDOR = '98765', DIGITO_CONTA_CORRENTE = '0'");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (1, 'CHEQUE', 1, 'B')");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (29, 'DEBITO', 1, 'C')");
        // The one kind here with PAGAR 0; payments made with it have to stay off the receipts.
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (5, 'RECEBER', 0, 'B')");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')");
        // Account 1 links company 1 to bank 341; paga books each movement on it, which is how a
        // receipt comes to name the bank.
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO) "
            "VALUES (1, 1, 341)");
        configura("RECIBO_TITULO_PAGAR", Value(1));
    }
    // A payment of the title on a day through a new bank movement, in reais
    // (Cotacao: the factor from the title's currency; none: 1), of the face
    // value Bruto (none: the amount paid); returns the movement.
    std::int64_t paga(std::int64_t titulo, double dia, double valor, int tipo = 1, const std::string& obs = "",
                      double cotacao = 0, double bruto = 0) {
        // Movements are numbered from 1 within a test and the document follows the number, so the
        // first payment is DOC1, the second DOC2. Expected texts depend on the order of the calls
        // to paga.
        const std::int64_t mov = ++movimentos_;
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "ESPECIE, DOCUMENTO, DATA, VALOR) VALUES (:M, 1, 'CH', :D, :DT, :V)",
            {{"M", {}, Value(mov)},
             {"D", {}, Value("DOC" + std::to_string(mov))},
             {"DT", platform::DataType::DateTime, Value(DateTime(dia))},
             {"V", {}, Value(valor)}});
        // Zero stands for "not given" here: a zero face value becomes the amount paid, and a zero
        // rate or an empty remark is stored as null.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, OBSERVACAO, MOEDA_PAGAMENTO, VALOR_COTACAO) "
            "VALUES (:K, :M, :DT, :T, :B, :V, :O, 1, :C)",
            {{"K", {}, Value(titulo)},
             {"M", {}, Value(mov)},
             {"DT", platform::DataType::DateTime, Value(DateTime(dia))},
             {"T", {}, Value(tipo)},
             {"V", {}, Value(valor)},
             {"B", {}, Value(bruto == 0 ? valor : bruto)},
             {"O", {}, obs.empty() ? Value() : Value(obs)},
             {"C", {}, cotacao == 0 ? Value() : Value(cotacao)}});
        return mov;
    }
    // Two titles, one of ACME and one of BETA (due a day later), numbered as given.
    std::pair<std::int64_t, std::int64_t> doisFornecedores(const std::string& acme, const std::string& beta) {
        // BETA is supplier 200. Its later due date puts it after ACME in the list, so row 1 is
        // ACME's title and row 2 BETA's. The same Titulo is reused, and fields not reassigned
        // carry over to the second title.
        Titulo t;
        t.numero = acme;
        const auto a = titulo(t);
        t.numero = beta;
        t.fornecedor = 200;
        t.vencimento = Dia(6);
        return {a, titulo(t)};
    }
    // An occurrence of a kind that adds its complement to the title.
    void ocorrencia(std::int64_t titulo, double dia, const std::string& complemento) {
        // Both ids are fixed at 1, so this helper is meant for one call per test.
        run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, "
            "CAMPO_MODIFICACAO, COMPLEMENTO, ATUALIZA_TITULO) VALUES (1, 'ACRESCIMO', 'N', 'A', 1, 1)");
        run("INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, DATA, COMPLEMENTO) VALUES (1, 1, :K, :D, :C)",
            {{"K", {}, Value(titulo)},
             {"D", platform::DataType::DateTime, Value(DateTime(dia))},
             {"C", {}, Value(complemento)}});
    }
    // Stamps only the settlement date; it records no payment, so a settled title still needs a
    // call to paga.
    void baixa(std::int64_t titulo, double dia) {
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = :D WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"D", platform::DataType::DateTime, Value(DateTime(dia))}, {"K", {}, Value(titulo)}});
    }
    // The list shown with every title, the rows (in the list's order) selected.
    void seleciona(const std::vector<int>& linhas) {
        // The list is created and shown on the first call and kept for later ones. The search is
        // repeated every time, so titles and payments written since the last call are loaded
        // before rows are clicked; rows count from 1.
        if (!lista) {
            cria();
            lista->Show();
        }
        pesquisa(true, true, true);
        for (int n : linhas) lista->DBGrid1->UserCtrlClickRow(n);
    }
    // The receipt command, the preview's pages prepared.
    rpt::TPreparedReport recibo(std::function<void()> noPreview = {}) {
        // The handler is registered before the click because the command shows the preview modally
        // and returns only once it is closed. Pages are prepared inside the handler, while the
        // viewer and its report are alive, and moved out by assignment. If no preview opens, the
        // result is a report without pages.
        rpt::TPreparedReport pronto;
        script.OnModal("TF_Preview", [&](ui::TForm& f) {
            auto& p = dynamic_cast<framework::TF_Preview&>(f);
            if (noPreview) noPreview();
            pronto = p.ppViewer1->Report()->Prepare();
            nomeRelatorio = p.ppViewer1->Report()->Name;
            f.Close();
        });
        lista->B_ReciboClick(lista->B_Recibo);
        return pronto;
    }
    // Takes the first band that contains the element. The marker for a missing element keeps "not
    // in this layout" apart from "present but blank", and tests rely on both.
    static std::string texto(const rpt::TPreparedPage& p, const std::string& elemento) {
        for (const auto& b : p.Bands)
            if (const auto* e = b.Find(elemento)) return e->Text;
        return "<ausente>";
    }
    // Compares whole texts, not parts, so leading and trailing blanks in an expected caption
    // matter.
    static bool tem(const rpt::TPreparedPage& p, const std::string& t) {
        const auto textos = p.Texts();
        return std::find(textos.begin(), textos.end(), t) != textos.end();
    }
    // Returns the numbers stored under one key of the IN-clause table, sorted by number; expected
    // lists are written in ascending order and say nothing about the order of selection.
    std::vector<std::int64_t> chave(int k) {
        std::vector<std::int64_t> out;
        for (const auto& row :
             run("SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = :C ORDER BY NUMERO", {{"C", {}, Value(k)}}).rows)
            out.push_back(row[0].asInt());
        return out;
    }
    // Valid only while the date screen exists, that is after the list has created it; the global
    // is dereferenced without a check.
    TF_Titulo_Pagar_DataPagamento& tela() { return *F_Titulo_Pagar_DataPagamento; }
    // One line of the payment forms: kind padded to 30, document to 35.
    static std::string forma(std::string tipo, std::string documento, const std::string& data, const std::string& v) {
        // Resizing pads short texts with blanks and would also cut longer ones, giving fixed
        // columns: "CHEQUE" takes 30 places and "(CH) DOC1" takes 35.
        tipo.resize(30, ' ');
        documento.resize(35, ' ');
        return "Tipo: " + tipo + " Documento: " + documento + " Data: " + data + " Valor : " + v;
    }

    // Name of the report seen by the latest recibo call, which is how a test tells which layout
    // was chosen.
    std::string nomeRelatorio;
    // Highest movement number used so far in this test.
    std::int64_t movimentos_ = 0;
};

// Figures and words come from different sums. BETA's amount is what was paid, 150,00, while the
// words cover the face value of both its selected titles, 200 + 50 = 250. For ACME that is 60,00
// against one hundred.
TEST_F(ReceiptsTest, LayoutBPrintsOnePagePerSupplierWithItsOwnAmountAndWords) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_B"));
    Titulo t;
    t.numero = "A-1";
    t.valor = 100;
    const auto a = titulo(t);
    t.numero = "B-1";
    t.fornecedor = 200;
    t.valor = 200;
    t.vencimento = Dia(6);
    const auto b1 = titulo(t);
    t.numero = "B-2";
    t.valor = 50;
    t.vencimento = Dia(7);
    const auto b2 = titulo(t);
    paga(a, Dia(-1), 60);
    // Only B-1 is paid; B-2 stays open, yet it is listed on BETA's receipt and counted in the
    // words.
    paga(b1, Dia(-2), 150);
    seleciona({1, 2, 3});
    const auto pronto = recibo();
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(nomeRelatorio, "ppReport1");
    // The selected titles reach the report's query through key 0 of the IN-clause table.
    EXPECT_EQ(chave(0), (std::vector<std::int64_t>{a, b1, b2}));
    // Three titles but two suppliers, hence two pages.
    ASSERT_EQ(pronto.PageCount(), 2);
    const auto& acme = pronto.Pages[0];
    const auto& beta = pronto.Pages[1];
    // Each supplier's own payments; the words of all its titles' face value.
    for (const char* via : {"_1", "_2"}) {
        EXPECT_EQ(texto(acme, std::string("ppValor1") + via), "60,00");
        EXPECT_EQ(texto(acme, std::string("ppValor2") + via), "60,00");
        EXPECT_EQ(texto(acme, std::string("ppExtenso") + via), "(cem reais)");
        EXPECT_EQ(texto(beta, std::string("ppValor1") + via), "150,00");
        EXPECT_EQ(texto(beta, std::string("ppExtenso") + via), "(duzentos e cinquenta reais)");
    }
    EXPECT_EQ(texto(acme, "ppNome_1"), "ACME LTDA");
    EXPECT_EQ(texto(beta, "ppNome_2"), "BETA SA");
    EXPECT_EQ(texto(beta, "ppTitulos_1"), "B-1, B-2");
    EXPECT_EQ(texto(acme, "ppCgc_1"), "12.345.678/0001-99");
    EXPECT_EQ(texto(acme, "ppAtualEmissao_1"), "15 de Março de 2024");
    EXPECT_EQ(texto(acme, "ppCidade_1"), "CURITIBA");
    // clang-format off
    for (const char* t : {"  Recibo", "Fone/Fax", "(41) 3333-4444", "Empresa", "EMPRESA UM LTDA", "Filial",
                          "RUA XV 100", "CURITIBA-80020-000", "Inscr. Est.", "9012345678", "CNPJ", "11222333000181",
                          "Valor Recebido", "R$", "DECLARO, para os devidos fins de direito, ter recebido da firma",
                          "a importância líquida de R$", "referente ao pagamento do(s):", "Título(s):",
                          "Emissão(ões):", "Assinatura", "Nome", "Endereço", "AV BRASIL 7", "Cidade", "LONDRINA",
                          "CPF/CNPJ:", "1ª Via", "2ª Via",
                          "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada "
                          "mais tendo a receber. "})
        // clang-format on
        EXPECT_TRUE(tem(acme, t)) << t;
    // The due-date caption belongs to layout E, and its absence helps to tell the two layouts
    // apart.
    EXPECT_FALSE(tem(acme, "Vencimento(s):"));
}

// Only the first supplier in the list's order decides whether the command goes on. The warning,
// however, names the title of the current row, which need not be the one without payment.
TEST_F(ReceiptsTest, ThePaymentCheckLooksOnlyAtTheFirstSupplier) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_E"));
    const auto [a, b] = doisFornecedores("A-1", "B-1");
    // Pays only BETA, the second supplier.
    paga(b, Dia(-1), 80);
    seleciona({1, 2});
    // ACME comes first and has no payment: nothing printed, named by the current row.
    lista->Q_TituloPagar.Last();
    // The cursor was moved to the last row, so the text says B-1 although it is ACME's A-1 that
    // stopped the command.
    script.Expect(DialogKind::Warning, "Não existe pagamento para o título B-1!");
    lista->B_ReciboClick(lista->B_Recibo);
    EXPECT_TRUE(reports.Reports.empty());
    // Paid the other way round: BETA's missing payment does not stop the receipts.
    run("DELETE FROM TORVO_FIN.PAGAMENTO_TITULO");
    // Now only ACME is paid, so the command proceeds and BETA gets a page as well.
    paga(a, Dia(-1), 40);
    const auto pronto = recibo();
    EXPECT_EQ(nomeRelatorio, "ppReport5");
    ASSERT_EQ(pronto.PageCount(), 2);
    // Without payments the amount is blank, not 0,00.
    EXPECT_EQ(texto(pronto.Pages[1], "ppValor1_1"), "");
    EXPECT_EQ(texto(pronto.Pages[0], "ppVencimento_2"), "20/03/2024");
    EXPECT_TRUE(tem(pronto.Pages[0], "Vencimento(s):"));
}

// Having some row selected is not enough: the row under the cursor must belong to the selection.
TEST_F(ReceiptsTest, TheCommandNeedsTheCurrentRowSelected) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_B"));
    titulo(Titulo{});
    Titulo t;
    t.numero = "NF-2";
    titulo(t);
    seleciona({});
    script.Expect(DialogKind::Information, "ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    lista->B_ReciboClick(lista->B_Recibo);
    lista->DBGrid1->UserCtrlClickRow(2);
    // Row 2 stays selected while the cursor goes to row 1, and the command refuses as if nothing
    // were selected.
    lista->Q_TituloPagar.First();
    script.Expect(DialogKind::Information, "ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    lista->B_ReciboClick(lista->B_Recibo);
    // After the refusal the focus is back on the grid, where the selection is made.
    EXPECT_EQ(lista->ActiveControl(), lista->DBGrid1);
    EXPECT_TRUE(reports.Reports.empty());
}

// The wording compares days: payment and settlement on the same day close the title, "total" for a
// single payment and "final" for several. A settlement date of 0, or one on any other day before
// or after, makes the payment partial, and no payment gives a blank line.
TEST_F(ReceiptsTest, PurposeLineByPaymentsAndSettlementDay) {
    struct Caso {
        int n;
        // Day numbers whose fraction is the time of day; the case with 0.4 added shows that the
        // time does not stop two moments of one day from matching.
        double pagamento, baixa;
        const char* texto;
    } casos[] = {
        {1, Dia(0), Dia(0), "referente ao pagamento total do(s):"},
        {1, Dia(0), 0, "referente ao pagamento parcial do(s):"},
        {1, Dia(0), Dia(2), "referente ao pagamento parcial do(s):"},
        {2, Dia(0), Dia(0), "referente ao pagamento final do(s):"},
        {3, Dia(0), Dia(-1), "referente ao pagamento parcial do(s):"},
        {2, Dia(0) + 0.4, Dia(0), "referente ao pagamento final do(s):"},
        {0, Dia(0), Dia(0), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FinalidadeRecibo(c.n, c.pagamento, c.baixa), c.texto) << c.n << " " << c.baixa;
}

// These layouts cover one payment day, picked in the dialog. On 14/03 the payments 10 + 20 + 30 +
// 40 + 50 make the 150,00 printed; the 50,00 of 10/03 belongs to another day, and the 299 of kind
// 5 is left out.
TEST_F(ReceiptsTest, LayoutsCAndDTakeTheDaysPaymentsAfterTheDialog) {
    Titulo t;
    t.numero = "C-1";
    t.valor = 500;
    const auto c = titulo(t);
    // An earlier partial payment, then five on the settlement day.
    paga(c, Dia(-5), 50, 1, "primeira");
    // The fifth payment uses kind 29 and the second carries a remark, so each can be recognised in
    // the printed text.
    for (int i = 1; i <= 5; ++i) paga(c, Dia(-1), 10.0 * i, i == 5 ? 29 : 1, i == 2 ? "parcela dois" : "");
    paga(c, Dia(-1), 299, 5);  // a kind the receipts do not list
    // Settling on the day of the five payments is what makes the wording "final" for that day and
    // "partial" for the earlier one.
    baixa(c, Dia(-1));
    seleciona({1});
    for (const char* leiaute : {"LAYOUT_C", "LAYOUT_D"}) {
        configura("IMPRIME_RECIBO_PAGAR", Value(leiaute));
        // The dialog proposes the day of the latest payment. Its handler is registered before
        // recibo registers the preview's, in the order in which the two screens open.
        script.OnModal("TF_Titulo_Pagar_DataPagamento", [&](ui::TForm& f) {
            EXPECT_EQ(tela().data_pagamento->Text(), "14/03/2024");
            f.UserClick("B_OK");
        });
        const auto pronto = recibo();
        ASSERT_EQ(errors, std::vector<std::string>{});
        ASSERT_EQ(pronto.PageCount(), 1) << leiaute;
        const auto& p = pronto.Pages[0];
        EXPECT_EQ(texto(p, "ppFinalidade_1"), "referente ao pagamento final do(s):");
        EXPECT_EQ(texto(p, "ppValor1_1"), "150,00");
        EXPECT_EQ(texto(p, "ppValor2_1"), "150,00");
        EXPECT_EQ(texto(p, "ppExtenso_1"), "(cento e cinquenta reais)");
        const std::string formas = texto(p, "ppFormasMemo_1");
        // The payment of 10,00 is DOC2 because the earlier partial payment took DOC1.
        EXPECT_NE(formas.find("CHEQUE Nº DOC2 do Banco 341 - ITAU no valor de R$10,00"), std::string::npos) << formas;
        // The fifth payment is where the layouts part: C does not list it and D does, though both
        // print the full 150,00.
        const bool quinto = formas.find("DEBITO do Banco 341 - ITAU no valor de R$50,00") != std::string::npos;
        if (std::string(leiaute) == "LAYOUT_C") {
            EXPECT_FALSE(quinto) << formas;
            EXPECT_EQ(texto(p, "ppObsTitulos_1"), "Título No. C-1: ");
            EXPECT_EQ(texto(p, "ppObsMemo_1"), "parcela dois");
            EXPECT_EQ(texto(p, "ppExtenso_2"), "(cento e cinquenta reais)");
        } else {
            EXPECT_TRUE(quinto) << formas;
            // Layout D has a single copy, so its second-copy elements are absent, not blank.
            EXPECT_EQ(texto(p, "ppVia_2"), "<ausente>");
        }
    }
    // The earlier day: a partial payment.
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_C"));
    // The user goes back to 10/03, when only the first 50,00 was paid.
    script.OnModal("TF_Titulo_Pagar_DataPagamento", [&](ui::TForm& f) {
        tela().data_pagamento->SetText("10/03/2024");
        f.UserClick("B_OK");
    });
    const auto antes = recibo();
    ASSERT_EQ(antes.PageCount(), 1);
    EXPECT_EQ(texto(antes.Pages[0], "ppFinalidade_2"), "referente ao pagamento parcial do(s):");
    EXPECT_EQ(texto(antes.Pages[0], "ppValor1_2"), "50,00");
}

// With no payment at all the command warns and the date dialog is not reached. Once a payment
// exists, an empty date is refused inside the dialog, which stays open with the focus on the
// field.
TEST_F(ReceiptsTest, TheDateDialogRefusesAnEmptyDateAndCancelPrintsNothing) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_C"));
    const auto c = titulo(Titulo{});
    seleciona({1});
    script.Expect(DialogKind::Warning, "Não existe Pagamento nesta data!");
    lista->B_ReciboClick(lista->B_Recibo);
    paga(c, Dia(-1), 10);
    script.Expect(DialogKind::Error, "Informe uma data válida !");
    script.OnModal("TF_Titulo_Pagar_DataPagamento", [&](ui::TForm& f) {
        tela().data_pagamento->SetText("");
        f.UserClick("B_OK");
        // mrNone means that the click on OK did not end the modal dialog, so the Cancel that
        // follows acts on the same showing.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), tela().data_pagamento);
        f.UserClick("B_Cancela");
    });
    lista->B_ReciboClick(lista->B_Recibo);
    EXPECT_TRUE(reports.Reports.empty());
    // The selection is written to key 0 before the dialog opens, and cancelling leaves it there.
    EXPECT_EQ(chave(0), std::vector<std::int64_t>{c});
}

// The closing sentence depends on the title: F-1 is settled and gets full quittance, F-2 is only
// partly paid and gets the short form. The list of payment forms mixes bank movements with
// occurrences that add to the title.
TEST_F(ReceiptsTest, LayoutFClosesBySettledStateAndListsTheMovements) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_F"));
    const auto [f1, f2] = doisFornecedores("F-1", "F-2");
    paga(f1, Dia(-1), 100);
    baixa(f1, Dia(-1));
    paga(f2, Dia(-2), 30);
    // An occurrence that adds to the title is listed with the flag "N".
    ocorrencia(f2, Dia(-1), "5");
    seleciona({1, 2});
    const auto pronto = recibo();
    ASSERT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(nomeRelatorio, "ppRLayout_F");
    ASSERT_EQ(pronto.PageCount(), 2);
    const std::string longa =
        "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
        "receber. ";
    EXPECT_EQ(texto(pronto.Pages[0], "ppFecho_1"), longa);
    EXPECT_EQ(texto(pronto.Pages[0], "ppFecho_2"), longa);
    EXPECT_EQ(texto(pronto.Pages[1], "ppFecho_1"), "Por ser verdade, firmo o presente recibo. ");
    EXPECT_EQ(texto(pronto.Pages[1], "ppFecho_2"), "Por ser verdade, firmo o presente recibo. ");
    // One movement gives one line, its document preceded by the movement's species in brackets.
    EXPECT_EQ(texto(pronto.Pages[0], "ppFormasMemo_1"), forma("CHEQUE", "(CH) DOC1", "14/03/2024", "100,00"));
    const std::string beta = texto(pronto.Pages[1], "ppFormasMemo_2");
    EXPECT_NE(beta.find("Documento: (OCOR.)"), std::string::npos) << beta;
    // The payment of 30 and the occurrence of 5 are added: 35,00.
    EXPECT_EQ(texto(pronto.Pages[1], "ppValor1_1"), "35,00");
    EXPECT_TRUE(tem(pronto.Pages[0], "Através das formas de Pagamento:"));
    EXPECT_TRUE(tem(pronto.Pages[0], "DECLARO, para os devidos fins de direito, ter recebido da empresa "));
    EXPECT_TRUE(tem(pronto.Pages[0], "Inscrição Estadual"));
    // Layout F prints the company's registration number with its punctuation, where layout B
    // prints the stored digits.
    EXPECT_EQ(texto(pronto.Pages[0], "ppCnpj_1"), "11.222.333/0001-81");
    EXPECT_EQ(texto(pronto.Pages[0], "ppCidade_1"), "CURITIBA - PR");
    // The second copy follows the first, below its grown regions.
    const auto* via1 = pronto.Pages[0].BandsOf(rpt::rbGroupHeader).front();
    // Each of the two copies is built from four group headers, so index 4 is the first band of the
    // second copy and has to lie lower on the page than index 0.
    EXPECT_EQ(pronto.Pages[0].BandsOf(rpt::rbGroupHeader).size(), 8u);
    EXPECT_LT(via1->Top, pronto.Pages[0].BandsOf(rpt::rbGroupHeader)[4]->Top);
}

// With no layout configured the command falls to layout A, which makes one detail band per title
// even though both titles belong to the same supplier.
TEST_F(ReceiptsTest, LayoutAPrintsOneReceiptPerTitleWithTheWordsOfItsValue) {
    Titulo t;
    t.numero = "X-1";
    t.valor = 1234.78;
    titulo(t);
    t.numero = "X-2";
    t.valor = 2;
    t.vencimento = Dia(6);
    titulo(t);
    seleciona({1, 2});
    const auto pronto = recibo();
    EXPECT_EQ(nomeRelatorio, "ppReport4");
    const auto linhas = pronto.Rows();
    ASSERT_EQ(linhas.size(), 2u);
    const auto& p = pronto.Pages[0];
    const auto detalhes = p.BandsOf(rpt::rbDetail);
    // Hundreds, tens and units are joined by "e", while no "e" follows "mil" here; cents are
    // spelled after the reais.
    EXPECT_EQ(detalhes[0]->Find("ppExtensoA")->Text,
              "(mil duzentos e trinta e quatro reais e setenta e oito centavos)");
    EXPECT_EQ(detalhes[1]->Find("ppExtensoA")->Text, "(dois reais)");
    EXPECT_EQ(detalhes[0]->Find("ppVALOR")->Text, "1.234,78");
    EXPECT_EQ(detalhes[0]->Find("ppRecebemosDe")->Text, "Recebemos de EMPRESA UM LTDA");
    // Neither title is paid, so the date line shows the due date, 20 March, and not today's 15
    // March.
    EXPECT_EQ(detalhes[0]->Find("ppVencimentoDesc")->Text, "CURITIBA, 20 de Março de 2024");
    EXPECT_EQ(detalhes[0]->Find("ppAgencia")->Text, "1234-5");
    EXPECT_EQ(detalhes[0]->Find("ppConta")->Text, "98765-0");
    for (const char* texto : {"R E C I B O", "VALOR .....................", "ACRÉSCIMOS..........",
                              "DESCONTOS...........", "LÍQUIDO...................", "A Importância de :",
                              "Referente a:", "BANCO", "AGENCIA", "C/ CORRENTE", "CNPJ/CPF:", "FONE:"})
        EXPECT_TRUE(tem(p, texto)) << texto;
}

// The date typed limits the receipt query only within bounds: 31/12/1969 lies below them, 3650
// days from today is the last day accepted, and 3651 is already too far.
TEST_F(ReceiptsTest, ADateOutOfBoundsIsNoDate) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_C"));
    const auto c = titulo(Titulo{});
    // A payment exists on each date tried, including the refused ones, so an empty result can come
    // only from the bound.
    paga(c, DateTime::fromDate(1969, 12, 31).days(), 10);
    cria();
    // The list is not shown in this test, so the title is put under key 0 by hand, after clearing
    // what the key held.
    core::LimpaClausulaIn(0);
    core::InsereClausulaIn(0, Value(c));
    auto& r = tela();
    struct Caso {
        std::string data;
        bool linhas;
    } casos[] = {{"31/12/1969", false},
                 {"15/03/2024", true},
                 {DateTime(Dia(3650)).toDateString(), true},
                 {DateTime(Dia(3651)).toDateString(), false}};
    for (int d : {0, 3650, 3651}) paga(c, Dia(d), 10);
    for (const Caso& k : casos) {
        r.data_pagamento->SetText(k.data);
        // The query picks up the new date when it is opened, hence the close before each open.
        r.Q_Recibo.Close();
        r.Q_Recibo.Open();
        EXPECT_EQ(!r.Q_Recibo.IsEmpty(), k.linhas) << k.data;
    }
    // Without a date the receipt is dated by the server.
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_B"));
    // A date below the bound counts as none, and the printed date falls back to the server's day,
    // 15 March.
    r.data_pagamento->SetText("01/01/1900");
    r.Q_Recibo.Close();
    r.Q_Recibo.Open();
    EXPECT_EQ(r.Q_Recibo.FieldByName("ATUAL_EMISSAO")->AsString(), "15 de Março de 2024");
}

// One title has two payments from two settlements, transaction 8 with 100 and transaction 9 with
// 120. Asking for transaction 9 must give 120,00 alone, without the older payment and without the
// occurrence of 5 that the list's receipt would add.
TEST_F(ReceiptsTest, TheSettlementsReceiptTakesOnlyItsOwnMovements) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_F"));
    Titulo t;
    t.numero = "S-1";
    t.valor = 300;
    const auto s1 = titulo(t);
    const auto antigo = paga(s1, Dia(-3), 100);
    const auto novo = paga(s1, Dia(0), 120);
    ocorrencia(s1, Dia(-1), "5");
    run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR_LIQUIDO) VALUES (71, 9, :K, 120)",
        {{"K", {}, Value(s1)}});
    // Ties the older movement to another settlement; this row is what the filter by transaction
    // has to leave out.
    run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (8, :K, :M)",
        {{"K", {}, Value(s1)}, {"M", {}, Value(antigo)}});
    run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (9, :K, :M)",
        {{"K", {}, Value(s1)}, {"M", {}, Value(novo)}});
    // Stands in for the settlement screen as the owner that the preview must receive.
    ui::TForm dona("TF_Pagamento_Titulo_Novo");
    rpt::TPreparedReport pronto;
    script.OnModal("TF_Preview", [&](ui::TForm& f) {
        auto& p = dynamic_cast<framework::TF_Preview&>(f);
        EXPECT_EQ(f.Owner(), &dona);
        auto* r = p.ppViewer1->Report();
        EXPECT_EQ(r->Name, "ppRLayout_F");
        EXPECT_TRUE(r->AllowPrintToFile);
        EXPECT_EQ(r->DeviceType, "Screen");
        // The flag is "S" while the preview is open, and the amount in the query is this
        // settlement's 120.
        EXPECT_EQ(F_Titulo_Pagar_DataPagamento->v_lista_valor_liquidado, "S");
        EXPECT_EQ(F_Titulo_Pagar_DataPagamento->Q_Recibo.FieldByName("VALOR_LIQUIDO")->AsFloat(), 120);
        pronto = r->Prepare();
        f.Close();
    });
    // Each inner list is one title: its key, the key of its temporary row, a third value of 1, and
    // the settlement day, null here. The last argument holds the transactions to print.
    ImprimeReciboPagamento(&dona, {{Value(s1), Value(71), Value(1), Value()}}, {Value(9)});
    EXPECT_EQ(errors, std::vector<std::string>{});
    // No list is open, so the date screen created for this call is gone when it returns and the
    // global is null again.
    EXPECT_EQ(F_Titulo_Pagar_DataPagamento, nullptr);
    // Three keys of the IN-clause table feed the query: 0 the titles, 99 the temporary rows, 12
    // the transactions.
    EXPECT_EQ(chave(0), std::vector<std::int64_t>{s1});
    EXPECT_EQ(chave(99), std::vector<std::int64_t>{71});
    EXPECT_EQ(chave(12), std::vector<std::int64_t>{9});
    ASSERT_EQ(pronto.PageCount(), 1);
    const auto& p = pronto.Pages[0];
    // The new payment was the second call to paga, hence DOC2.
    EXPECT_EQ(texto(p, "ppFormasMemo_1"), forma("CHEQUE", "(CH) DOC2", "15/03/2024", "120,00"));
    EXPECT_EQ(texto(p, "ppValor1_1"), "120,00");
    EXPECT_EQ(texto(p, "ppExtenso_1"), "(cento e vinte reais)");
}

// The settlement prints its receipt while the title list is open: the
// list's own receipt screen is the global one again afterwards, and the
// list's receipt command still prints.
TEST_F(ReceiptsTest, TheSettlementsReceiptLeavesTheOpenListsOwnScreen) {
    Titulo t;
    t.numero = "X-1";
    t.valor = 1234.78;
    const auto k = titulo(t);
    seleciona({1});
    // Remembers the screen that belongs to the list, to compare with the global during and after
    // the settlement's receipt.
    TF_Titulo_Pagar_DataPagamento* const daLista = F_Titulo_Pagar_DataPagamento;
    ASSERT_NE(daLista, nullptr);
    ui::TForm dona("TF_Pagamento_Titulo_Novo");
    bool mostrado = false;
    script.OnModal("TF_Preview", [&](ui::TForm& f) {
        // While the settlement's preview is open the global points to another screen, so code that
        // reads the global then does not touch the list's.
        EXPECT_NE(F_Titulo_Pagar_DataPagamento, daLista);
        mostrado = true;
        f.Close();
    });
    ImprimeReciboPagamento(&dona, {{Value(k), Value(71), Value(1), Value()}}, {Value(9)});
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(F_Titulo_Pagar_DataPagamento, daLista);
    // Running the list's own command afterwards proves that the restored pointer still leads to a
    // usable screen.
    EXPECT_EQ(recibo().Rows().size(), 1u);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The day handed over by the settlement outranks both the title's due date and the server's clock.
// Only when it is null does the receipt show 15 March.
TEST_F(ReceiptsTest, TheSettlementsReceiptIsDatedByTheSettlement) {
    // A settlement made on 12/03 for a title due 20/03, its receipt printed on 15/03.
    Titulo t;
    t.numero = "S-2";
    const auto s2 = titulo(t);
    const auto mov = paga(s2, Dia(-3), 100);
    baixa(s2, Dia(-3));
    run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (9, :K, :M)",
        {{"K", {}, Value(s2)}, {"M", {}, Value(mov)}});
    ui::TForm dona("TF_Pagamento_Titulo_Novo");
    // Carries a time of day, as a real settlement would; only the date is printed.
    const Value dia(DateTime(Dia(-3) + 0.4));
    struct Caso {
        const char* leiaute;
        Value baixa;
        // The element that holds the date differs by layout, and in layout E it includes the city.
        const char* elemento;
        const char* data;
    } casos[] = {{"LAYOUT_B", dia, "ppAtualEmissao_1", "12 de Março de 2024"},
                 {"LAYOUT_F", dia, "ppAtualEmissao_2", "12 de Março de 2024"},
                 {"LAYOUT_E", dia, "ppVencimentoDesc", "CURITIBA, 12 de Março de 2024"},
                 {"LAYOUT_C", dia, "ppAtualEmissao_1", "12 de Março de 2024"},
                 // A caller without the settlement's day: the server's.
                 {"LAYOUT_B", Value(), "ppAtualEmissao_1", "15 de Março de 2024"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leiaute);
        configura("IMPRIME_RECIBO_PAGAR", Value(c.leiaute));
        rpt::TPreparedReport pronto;
        // Only the preview is scripted, for layout C as well: called from a settlement, it takes
        // its day without asking through the date dialog.
        script.OnModal("TF_Preview", [&](ui::TForm& f) {
            pronto = dynamic_cast<framework::TF_Preview&>(f).ppViewer1->Report()->Prepare();
            f.Close();
        });
        ImprimeReciboPagamento(&dona, {{Value(s2), Value(71), Value(1), c.baixa}}, {Value(9)});
        ASSERT_EQ(pronto.PageCount(), 1);
        EXPECT_EQ(texto(pronto.Pages[0], c.elemento), c.data);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Called from a settlement, layout E prints the same report as no layout at all, ppReport4,
// whereas the list's command uses ppReport5 for it.
TEST_F(ReceiptsTest, TheSettlementsReceiptInTheOtherLayouts) {
    Titulo t;
    const auto s1 = titulo(t);
    ui::TForm dona("TF_Pagamento_Titulo_Novo");
    struct Caso {
        const char* leiaute;
        const char* relatorio;
    } casos[] = {{"LAYOUT_B", "ppReport1"},
                 {"LAYOUT_E", "ppReport4"},
                 {"", "ppReport4"},
                 {"LAYOUT_C", "ppReport2"},
                 {"LAYOUT_D", "ppReport3"}};
    // Layouts C and D need a payment date: without one, a warning and no preview.
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_C"));
    script.Expect(DialogKind::Warning, "Não existe Pagamento nesta data!");
    // Layout C without a payment ends in EAbort, so the caller has to be ready for an exception
    // after the warning.
    EXPECT_THROW(ImprimeReciboPagamento(&dona, {{Value(s1), Value(1), Value(1), Value()}}, {}), platform::ui::EAbort);
    // From here on the title has a payment, which the loop needs to get through layouts C and D.
    paga(s1, Dia(-2), 10);
    for (const Caso& c : casos) {
        // An empty name in the table of cases is stored as null, the state of an unconfigured
        // layout.
        configura("IMPRIME_RECIBO_PAGAR", *c.leiaute ? Value(c.leiaute) : Value());
        script.OnModal("TF_Preview", [&](ui::TForm& f) {
            auto& p = dynamic_cast<framework::TF_Preview&>(f);
            EXPECT_EQ(p.ppViewer1->Report()->Name, c.relatorio) << c.leiaute;
            // In these layouts the flag is "N", against the "S" seen with layout F and a
            // transaction.
            EXPECT_EQ(F_Titulo_Pagar_DataPagamento->v_lista_valor_liquidado, "N");
            // Only the band events of layouts B, E and F read the amount paid.
            if (std::string(c.relatorio) != "ppReport1") {
                EXPECT_FALSE(F_Titulo_Pagar_DataPagamento->Q_Pagamento.Active()) << c.leiaute;
            }
            if (std::string(c.relatorio) == "ppReport2") {
                // The payment was made two days before 15/03, and its day is filled in with no
                // dialog shown.
                EXPECT_EQ(F_Titulo_Pagar_DataPagamento->data_pagamento->Text(), "13/03/2024");
            }
            f.Close();
        });
        ImprimeReciboPagamento(&dona, {{Value(s1), Value(1), Value(1), Value()}}, {});
    }
}

TEST_F(ReceiptsTest, AForeignTitlesReceiptFromTheListStatesTheReaisPaid) {
    // Two dollar titles of ACME paid in reais on 14/03 at 5,00: US$ 100,00
    // as R$ 500,00 and US$ 40,10 as R$ 200,50 (700,50 in all); a third of
    // US$ 30,00 not paid, in layout A only, stays in dollars and is not
    // spelled as reais.
    using rpt::testing::Esperado;
    using Linhas = std::vector<std::string>;
    const std::string dia = "14 de Março de 2024";
    // Each case names a layout, the list rows to select, and the lines expected in the text read
    // back from the PDF.
    struct Caso {
        Value leiaute;
        std::vector<int> linhas;
        std::vector<Esperado> esperado;
    } casos[] = {
        {Value(),
         {1, 2, 3},
         {{"VALOR ...",
           true,
           {"VALOR ..................... R$ 500,00", "VALOR ..................... R$ 200,50",
            "VALOR ..................... US$ 30,00"}},
          {"LÍQUIDO",
           true,
           {"LÍQUIDO................... R$ 500,00", "LÍQUIDO................... R$ 200,50",
            "LÍQUIDO................... US$ 30,00"}},
          {"A Importância de :",
           true,
           {"A Importância de : (quinhentos reais)", "A Importância de : (duzentos reais e cinquenta centavos)",
            "A Importância de :"}},
          {"Referente a:", false, {"US-1", "US-2", "US-3"}},
          {"de Março de", true, {"CURITIBA, " + dia, "CURITIBA, " + dia, "CURITIBA, 22 de Março de 2024"}}}},
        // Layouts B and E: the amount paid, in words the face values in reais.
        {Value("LAYOUT_B"),
         {1, 2},
         {{"R$ 700,50", false, Linhas(4, "700,50")},
          {" reais", true, Linhas(2, "(setecentos reais e cinquenta centavos)")},
          {"Título(s):", true, Linhas(2, "Título(s): US-1, US-2")},
          {"US$", false, {}}}},
        {Value("LAYOUT_E"),
         {1, 2},
         {{"R$ 700,50", false, Linhas(4, "700,50")},
          {" reais", true, Linhas(2, "(setecentos reais e cinquenta centavos)")},
          {"Vencimento(s):", true, Linhas(2, "Vencimento(s): 20/03/2024, 21/03/2024")},
          {"US$", false, {}}}},
    };
    Titulo t;
    // Index 2 makes the title a dollar title; the titles after it reuse the same object and stay
    // in dollars.
    t.indice = 2;
    t.numero = "US-1";
    // The rate of 5 turns the face value of US$ 100,00 into R$ 500,00, and 40,10 x 5 gives the
    // 200,50 of the next payment.
    paga(titulo(t), Dia(-1), 500, 1, "", 5);
    t.numero = "US-2";
    t.valor = 40.10;
    t.vencimento = Dia(6);
    paga(titulo(t), Dia(-1), 200.50, 1, "", 5);
    t.numero = "US-3";
    t.valor = 30;
    t.vencimento = Dia(7);
    // US-3 gets no payment, so there is no rate to convert it with; layout A shows it in dollars
    // with its due date, 22 March.
    titulo(t);
    for (const Caso& c : casos) {
        // The name also goes into the PDF's file name, so the cases do not overwrite one another.
        const std::string nome = c.leiaute.isNull() ? "A" : c.leiaute.text();
        SCOPED_TRACE(nome);
        configura("IMPRIME_RECIBO_PAGAR", c.leiaute);
        seleciona(c.linhas);
        const auto pronto = recibo();
        ASSERT_EQ(errors, std::vector<std::string>{});
        rpt::testing::confere(rpt::testing::TextoDoPdf(pronto, "recibo_lista_" + nome), c.esperado);
    }
}

// A dollar title of US$ 100,00 paid in two halves on two days at two rates:
// R$ 250,00 on 12/03 at 5,00, then R$ 275,00 on 14/03 at 5,50. The receipt
// printed after each payment is dated by that payment and states the title
// at its rate: R$ 500,00 after the first, R$ 550,00 after the second.
TEST_F(ReceiptsTest, EachReceiptOfATitlePaidInPartsTakesItsLatestPayment) {
    using rpt::testing::Esperado;
    Titulo t;
    t.indice = 2;
    t.numero = "US-9";
    const std::int64_t k = titulo(t);
    struct Caso {
        const char* nome;
        int dia;
        // Amount paid in reais and the rate of that day; each pays a face value of 50 dollars,
        // since 50 x 5 = 250 and 50 x 5,5 = 275.
        double reais, cotacao;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"primeira metade",
         -3,
         250,
         5,
         {{"VALOR ...", true, {"VALOR ..................... R$ 500,00"}},
          {"de Março de", true, {"CURITIBA, 12 de Março de 2024"}}}},
        {"segunda metade",
         -1,
         275,
         5.5,
         {{"VALOR ...", true, {"VALOR ..................... R$ 550,00"}},
          {"de Março de", true, {"CURITIBA, 14 de Março de 2024"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Payments pile up over the rounds: in the second one the title has both, and the receipt
        // has to follow the later. The stated value is the whole face value at that rate, 100 x
        // 5,5 = 550, not the sum paid, 525.
        paga(k, Dia(c.dia), c.reais, 1, "", c.cotacao, 50);
        seleciona({1});
        const auto pronto = recibo();
        ASSERT_EQ(errors, std::vector<std::string>{});
        rpt::testing::confere(rpt::testing::TextoDoPdf(pronto, std::string("recibo_partes_") + c.nome), c.esperado);
    }
}

TEST_F(ReceiptsTest, ALayoutAReceiptStatesWhatThePaymentHadAndStaysSoLater) {
    // Two titles of 1.000,00 due Tuesday 05/03, with a fine of 20,00, a late
    // fee of 1,50 a day and a discount of 15,00 up to 15/03. PAGO-1 paid and
    // written off on 15/03, ten days late: 20,00 + 15,00 added, 15,00 off,
    // 1.020,00 paid, on that day's receipt and on one printed thirty days
    // later. ABERTO-1, not paid, is valued on the day it is printed: on 15/03
    // as the one paid; on 14/04 forty days late, 20,00 + 60,00 added, the
    // discount's day gone, 1.080,00.
    using rpt::testing::Esperado;
    // The first text of each pair belongs to PAGO-1 and the second to ABERTO-1, so between day 0
    // and day 30 only the second may change.
    struct Caso {
        int dia;
        std::vector<Esperado> esperado;
    } casos[] = {
        {0,
         {{"VALOR ...", true, {"VALOR ..................... R$ 1.000,00", "VALOR ..................... R$ 1.000,00"}},
          {"ACRÉSCIMOS", true, {"ACRÉSCIMOS.......... R$ 35,00", "ACRÉSCIMOS.......... R$ 35,00"}},
          {"DESCONTOS", true, {"DESCONTOS........... R$ 15,00", "DESCONTOS........... R$ 15,00"}},
          {"LÍQUIDO", true, {"LÍQUIDO................... R$ 1.020,00", "LÍQUIDO................... R$ 1.020,00"}},
          {"de Março de", true, {"CURITIBA, 15 de Março de 2024", "CURITIBA, 05 de Março de 2024"}}}},
        {30,
         {{"VALOR ...", true, {"VALOR ..................... R$ 1.000,00", "VALOR ..................... R$ 1.000,00"}},
          {"ACRÉSCIMOS", true, {"ACRÉSCIMOS.......... R$ 35,00", "ACRÉSCIMOS.......... R$ 80,00"}},
          {"DESCONTOS", true, {"DESCONTOS........... R$ 15,00", "DESCONTOS........... R$ 0,00"}},
          {"LÍQUIDO", true, {"LÍQUIDO................... R$ 1.020,00", "LÍQUIDO................... R$ 1.080,00"}},
          {"de Março de", true, {"CURITIBA, 15 de Março de 2024", "CURITIBA, 05 de Março de 2024"}}}},
    };
    Titulo t;
    t.valor = 1000;
    t.multa = 20;
    t.mora = 1.5;
    // Ten days before 15/03, so the late fee on the first receipt is 10 x 1,50 = 15,00.
    t.vencimento = Dia(-10);
    t.numero = "PAGO-1";
    const auto pago = titulo(t);
    t.numero = "ABERTO-1";
    titulo(t);
    // Reaches both titles, giving them the same discount, valid up to 15/03.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = 15, TIPO_DESCONTO = 'V', DATA_DESCONTO = :D",
        {{"D", platform::DataType::DateTime, Value(DateTime(Dia(0)))}});
    // The face value of 1000 is passed apart from the 1020 paid; the difference is the 35,00 added
    // less the 15,00 discounted.
    paga(pago, Dia(0), 1020, 1, "", 0, 1000);
    baixa(pago, Dia(0));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        // The clock is moved before the search, so the rows are loaded and the open title valued
        // on the new day; 30 days on is 14/04.
        relogioNoDia(Dia(c.dia));
        seleciona({1, 2});
        const auto pronto = recibo();
        ASSERT_EQ(errors, std::vector<std::string>{});
        rpt::testing::confere(rpt::testing::TextoDoPdf(pronto, "recibo_a_dia_" + std::to_string(c.dia)), c.esperado);
    }
}

// Follows one receipt through the real file format: the prepared pages are written as PDF, and an
// outside tool must find figures, words and accented text in it.
TEST_F(ReceiptsTest, ALayoutBReceiptWrittenAsPdfReadsBack) {
    configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_B"));
    Titulo t;
    t.numero = "PDF-1";
    t.valor = 1234.78;
    const auto k = titulo(t);
    paga(k, Dia(-1), 1234.78);
    seleciona({1});
    const auto pronto = recibo();
    ASSERT_EQ(pronto.PageCount(), 1);
    const auto dir = rpt::testing::OutputDir("receipts");
    const std::string pdf = (dir / "recibo_layout_b.pdf").string();
    rpt::SavePdf(pronto, pdf);
    // The closing dash sends the text to standard output, where it is captured; -layout keeps
    // words of one printed line together.
    const std::string lido = rpt::testing::CommandOutput("pdftotext -layout '" + pdf + "' -");
    for (const char* t : {"Recibo", "Valor Recebido", "1.234,78", "EMPRESA UM LTDA", "ACME LTDA", "PDF-1",
                          "(mil duzentos e trinta e quatro reais e setenta e oito centavos)", "1ª Via", "2ª Via",
                          "irrevogável quitação", "15 de Março de 2024"})
        EXPECT_NE(lido.find(t), std::string::npos) << t << "\n" << lido;
    // The page as a picture for a person to look at.
    const std::string png = (dir / "recibo_layout_b").string();
    // A picture left by an earlier run would satisfy the check below, so it is removed first.
    std::filesystem::remove(png + ".png");
    // With -singlefile the tool writes exactly the given name plus .png, without a page number,
    // which is the name checked next.
    rpt::testing::CommandOutput("pdftoppm -png -r 60 -singlefile '" + pdf + "' '" + png + "'");
    EXPECT_TRUE(std::filesystem::exists(png + ".png"));
}

}  // namespace
}  // namespace payables::testing
