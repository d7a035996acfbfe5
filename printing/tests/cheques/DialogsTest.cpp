// The screen's dialogs and reports: adding, modifying and deleting cheques,
// the receipts and the list of issued cheques, and two screens at once.
#include <sstream>

#include "ChequeFixture.h"
#include "platform/tests/report/PdfTools.h"
#include "platform/ui/CxEditors.h"

namespace printing::testing {
namespace {

using ui::DialogKind;

// Adds no members: the derived name gives these tests a suite of their own, while the seeding
// helpers, the scripted dialog answers and the captured reports and errors are inherited from
// ChequeFixture.
class ChequeDialogs : public ChequeFixture {};

// Opens the add dialog three times on one screen, and each pass builds on the list that the pass
// before it left. The movements are one unnumbered, one numbered in March and one numbered in
// April, so the option and the period decide which of them a query can offer.
TEST_F(ChequeDialogs, AddingChequesChecksThePeriodAndListsHandledChequesAgain) {
    movimento(1, "-", "A", 10);
    movimento(2, "501", "IMPRESSO MARCO", 20, Dia(10));
    movimento(3, "502", "IMPRESSO ABRIL", 30, Dia(10, 4));
    auto& t = tela();
    escolheConta(t);
    // A handled cheque of this screen: it stays in the list, out of view.
    t.WORK_CHEQUE.InsertRow({{"DOCUMENTO", "501"},
                             {"NOMINAL", "IMPRESSO MARCO"},
                             {"VALOR", 20.0},
                             {"IMPRIME", 0},
                             {"SEQUENCIAL_MOVIMENTO_BANCARIO", 2},
                             {"SEQUENCIAL_CONTA_CORRENTE", 5}});
    // The handler is registered before the click that opens the dialog, because the modal form
    // runs inside that click. The lambda plays the user, and the lines after UserClick see the
    // finished result.
    script.OnModal("F_Impressao_Cheque_Adiciona_Duravil", [&](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Adicionar Cheques");
        auto& d = f.Find<ui::TcxDateEdit>("E_DataInicial");
        EXPECT_FALSE(d.Enabled());
        f.UserClick("B_Consulta");
        // The unnumbered cheque is listed already: nothing is offered.
        EXPECT_FALSE(f.Find<ui::TSpeedButton>("B_OK").Enabled());
        f.UserClick("RB_Impressos");
        EXPECT_TRUE(d.Enabled());
        // The expected message is queued before the click that raises it. Both dates are still
        // empty here, and the refusal puts the focus on the initial one.
        script.Expect(DialogKind::Error, "Período inicial e/ou final não pode ficar em branco !");
        f.UserClick("B_Consulta");
        EXPECT_EQ(f.FocusedControl(), &d);
        // With both fields filled, the reversed period 31/03 to 01/03 gets past the blank check
        // and meets the order check. Focus moves to the grid before the query, so the last date
        // typed has been left as a user would leave it.
        f.UserType("E_DataInicial", "31/03/2024");
        f.UserType("E_DataFinal", "01/03/2024");
        f.UserFocus("DBGrid1");
        script.Expect(DialogKind::Error, "Período inicial não pode ser maior que o final !");
        f.UserClick("B_Consulta");
        f.UserType("E_DataFinal", "31/03/2024");
        f.UserType("E_DataInicial", "01/03/2024");
        f.UserFocus("DBGrid1");
        f.UserClick("B_Consulta");
        // March takes in movement 2, dated 10/03, and leaves out movement 3 of 10/04. The enabled
        // button shows that the handled row 501 may be offered although WORK_CHEQUE still holds it
        // with IMPRIME 0.
        ASSERT_TRUE(f.Find<ui::TSpeedButton>("B_OK").Enabled());
        f.UserClick("B_OK");
        // Offered no more once listed.
        EXPECT_FALSE(f.Find<ui::TSpeedButton>("B_OK").Enabled());
        f.UserClick("RB_NaoImpressos");
        // Going back to the unnumbered cheques clears the date typed for the numbered ones.
        EXPECT_TRUE(f.Find<ui::TcxDateEdit>("E_DataInicial").Date().isZero());
        f.UserClick("B_Cancela");
    });
    t.UserClick(*t.B_Adiciona);
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:A", "501:IMPRESSO MARCO"}));
    EXPECT_EQ(t.WORK_CHEQUE.Size(), 2u) << "the handled row was listed again, not added twice";
    // 10 for A plus 20 for the row listed again; movement 3 is not in the list yet.
    EXPECT_EQ(t.L_ValorTotal->Caption(), "30,00");

    // A new row from the movement, and a refusal for one listed meanwhile.
    script.OnModal("F_Impressao_Cheque_Adiciona_Duravil", [&](ui::TForm& f) {
        f.UserClick("RB_Impressos");
        f.UserType("E_DataInicial", "01/04/2024");
        f.UserType("E_DataFinal", "30/04/2024");
        f.UserFocus("DBGrid1");
        f.UserClick("B_Consulta");
        // The row goes in behind the open dialog, after its query has offered movement 3, so the
        // offer is out of date when it is double-clicked. The row carries the same movement key,
        // and the dialog must refuse the duplicate.
        t.WORK_CHEQUE.InsertRow({{"DOCUMENTO", "502"},
                                 {"VALOR", 30.0},
                                 {"IMPRIME", 1},
                                 {"SEQUENCIAL_MOVIMENTO_BANCARIO", 3},
                                 {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        script.Expect(DialogKind::Error, "Este registro já existe !");
        f.UserDblClick("DBGrid1");
        f.UserClick("B_Cancela");
    });
    t.UserClick(*t.B_Adiciona);
    // Two rows from the first pass plus the one inserted by hand; a size of 4 would mean that the
    // double click had added the movement again.
    EXPECT_EQ(t.WORK_CHEQUE.Size(), 3u);
    script.OnModal("F_Impressao_Cheque_Adiciona_Duravil", [&](ui::TForm& f) {
        // The row made by hand has no NOMINAL. Removing it before the query means that the payee
        // checked below must have been filled in by the dialog from the movement.
        t.WORK_CHEQUE.DeleteRows([&](const db::TMemTable::Row& r) {
            return t.WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt() == 3;
        });
        f.UserClick("RB_Impressos");
        f.UserType("E_DataInicial", "01/04/2024");
        f.UserType("E_DataFinal", "30/04/2024");
        f.UserFocus("DBGrid1");
        f.UserClick("B_Consulta");
        f.UserClick("B_OK");
        f.UserClick("B_Cancela");
    });
    t.UserClick(*t.B_Adiciona);
    const auto novo = t.WORK_CHEQUE.Select(
        [&](const db::TMemTable::Row& r) { return t.WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt() == 3; });
    // An ASSERT, since novo[0] is read next and must exist. A size of 2 would mean a duplicate.
    ASSERT_EQ(novo.size(), 1u);
    EXPECT_EQ(t.WORK_CHEQUE.At(novo[0], "NOMINAL").toString(), "IMPRESSO ABRIL");
    EXPECT_EQ(t.WORK_CHEQUE.At(novo[0], "RECIBO").asInt(), 1);
    EXPECT_EQ(t.WORK_CHEQUE.At(novo[0], "IMPRIME").asInt(), 1);
    EXPECT_TRUE(errors.empty());
}

// Follows one list through a cancelled edit, an accepted edit and the deletion of its rows, with
// the table checked beside it: the movements keep their payee and their count of two. First() sets
// the row that the next dialog or deletion acts on.
TEST_F(ChequeDialogs, ModifyingThePayeeAndDeletingARowLeaveTheMovementAlone) {
    movimento(1, "-", "ANTIGO", 10);
    movimento(2, "-", "OUTRO", 20);
    auto& t = tela();
    escolheConta(t);
    script.OnModal("F_Impressao_Cheque_Modifica_Duravil", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Modificar Cheque");
        EXPECT_EQ(f.FocusedControl()->Name(), "E_Nominal");
        f.UserType("E_Nominal", "DESCARTADO");
        f.UserClick("B_Cancela");
    });
    t.WORK_CHEQUE.First();
    // A double click on the grid opens the same dialog as B_Modifica. Cancelling must drop the
    // typed text, so the list still shows ANTIGO.
    t.UserDblClick(*t.DBGrid1);
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:ANTIGO", "-:OUTRO"}));
    t.WORK_CHEQUE.First();
    script.OnModal("F_Impressao_Cheque_Modifica_Duravil", [](ui::TForm& f) {
        f.UserType("E_Nominal", "NOVO NOMINAL");
        f.UserClick("B_OK");
    });
    t.UserClick(*t.B_Modifica);
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:NOVO NOMINAL", "-:OUTRO"}));
    // Read from the table and not from the list: accepting the dialog changes WORK_CHEQUE alone.
    // The new name reaches the movement when a front is printed, as the next test shows.
    EXPECT_EQ(
        scalar("SELECT NOMINAL FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1").toString(),
        "ANTIGO");
    t.WORK_CHEQUE.First();
    // No keeps the row, so the second question is about the same one and Yes removes it. Had No
    // deleted it as well, the second click would have taken OUTRO and the list would be empty.
    script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(ui::mrNo);
    t.UserClick(*t.B_Exclui);
    script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(ui::mrYes);
    t.UserClick(*t.B_Exclui);
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:OUTRO"}));
    EXPECT_EQ(t.L_ValorTotal->Caption(), "20,00");
    EXPECT_EQ(count("TORVO_FIN.MOVIMENTO_BANCARIO"), 2);
    script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(ui::mrYes);
    t.UserClick(*t.B_Exclui);
    // Deleting the last row empties the list, and the buttons that need a cheque go back to
    // disabled.
    EXPECT_FALSE(t.B_Modifica->Enabled());
    EXPECT_FALSE(t.B_Print->Enabled());
    // The payee typed on the screen is the one the front writes back.
    EXPECT_TRUE(errors.empty());
}

// Joins the edit in the list with a print run over a single number, 300 to 300. The first of the
// four answers accepts the fronts, and that step stores both the number and the payee of the list
// in the movement.
TEST_F(ChequeDialogs, TheFrontWritesThePayeeOfTheList) {
    movimento(1, "-", "ANTIGO", 10);
    auto& t = tela();
    escolheConta(t);
    script.OnModal("F_Impressao_Cheque_Modifica_Duravil", [](ui::TForm& f) {
        f.UserType("E_Nominal", "NOVO");
        f.UserClick("B_OK");
    });
    t.UserClick(*t.B_Modifica);
    faixa(t, "300", "300");
    respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
    t.UserClick(*t.B_Print);
    // The table holds one movement, so no WHERE is needed, and joining the columns lets one
    // comparison show that both were written.
    EXPECT_EQ(scalar("SELECT DOCUMENTO || '/' || NOMINAL FROM TORVO_FIN.MOVIMENTO_BANCARIO").toString(), "300/NOVO");
}

TEST_F(ChequeDialogs, ReceiptsNeedASelectedCheque) {
    movimento(1, "-", "A", 10);
    auto& t = tela();
    escolheConta(t);
    script.Expect(DialogKind::Information, "ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
    // The handler is called directly and not through a click, so the EAbort it raises after its
    // message reaches EXPECT_THROW. The cheque is listed but not selected, as B_SelecionaTodos has
    // not been pressed.
    EXPECT_THROW(t.SpeedButton2Click(t.SpeedButton2), ui::EAbort);
    EXPECT_TRUE(reports.Reports.empty());
}

// The receipts of the selected cheques, previewed.
platform::report::TPreparedReport recibos(ChequeDialogs& f, TF_Impressao_Cheque_Duravil& t,
                                          ui::ScriptedDialogs& script) {
    // Selecting has to come first: without a selection the receipt button stops with its message
    // and EAbort.
    t.UserClick(*t.B_SelecionaTodos);
    script.OnModal("F_Relatorio_Recibo", [](ui::TForm& r) {
        EXPECT_EQ(r.Caption(), "Impressão de Recibos");
        r.UserClick("B_Visualiza");
        r.UserClick("B_Sair");
    });
    // A preview asks the print dialog once. The answer is queued now because B_Visualiza is
    // pressed inside the click below.
    script.ExpectPrint().Accept();
    t.UserClick(*t.SpeedButton2);
    (void)f;
    return {};
}

// Expects 1 + 2 + 1 = 4 bands: the three titles of cheque 1 share a description and merge, the two
// of cheque 2 differ, and cheque 3 still gets a receipt without any title. AVULSO comes after BETA
// SA, so receipts do not follow the payee order of the list.
TEST_F(ChequeDialogs, OneReceiptPerChequeAndTitleDescription) {
    // Three titles of one number: one description; two of different numbers.
    movimento(1, "-", "ACME LTDA", 300, Dia(5));
    pago(11, 1, "NF-7", 100);
    pago(12, 1, "NF-7", 100);
    pago(13, 1, "NF-7", 100);
    movimento(2, "-", "BETA SA", 50, Dia(6));
    pago(21, 2, "NF-8", 20, 200);
    pago(22, 2, "NF-9", 30, 200);
    movimento(3, "-", "AVULSO", 12.5, Dia(7));
    auto& t = tela("TREZENTOS REAIS");
    escolheConta(t);
    recibos(*this, t, script);
    ASSERT_EQ(reports.Reports.size(), 1u);
    const auto& r = reports.Last();
    EXPECT_EQ(r.Action, platform::report::TReportAction::Preview);
    std::vector<const platform::report::TPreparedBand*> bandas;
    // Gathers the detail bands over all pages, as the receipts may spread over several. The
    // pointers refer into the captured report, which must stay unchanged while they are in use.
    for (const auto& p : r.Report.Pages)
        for (const auto* b : p.BandsOf(platform::report::rbDetail)) bandas.push_back(b);
    ASSERT_EQ(bandas.size(), 4u);
    auto texto = [](const platform::report::TPreparedBand* b, const char* nome) {
        const auto* e = b->Find(nome);
        return e ? e->Text : std::string("<none>");
    };
    EXPECT_EQ(texto(bandas[0], "QR_VALOR_BRUTO"), "300,00");
    EXPECT_EQ(texto(bandas[0], "QR_ACRESCIMO1"), "3,00");
    EXPECT_EQ(texto(bandas[0], "QR_DESCONTO1"), "6,00");
    EXPECT_EQ(texto(bandas[0], "QR_VALOR_LIQUIDO"), "300,00");
    EXPECT_EQ(texto(bandas[0], "QR_RAZAO_SOCIAL"), "NF NF-7 - ACME LTDA");
    EXPECT_EQ(texto(bandas[0], "QR_ENDERECO"), "RUA A, 10");
    EXPECT_EQ(texto(bandas[0], "QR_CIDADE"), "CURITIBA - PR");
    EXPECT_EQ(texto(bandas[0], "QR_NOME_BANCO"), "341 - BANCO ITAU SA");
    EXPECT_EQ(texto(bandas[0], "QR_RAZAO_SOCIAL_EMPRESA"), "DURAVIL LTDA");
    EXPECT_EQ(texto(bandas[0], "QR_EXTENSO"), "TREZENTOS REAIS");
    // Merging affects the band and not this list: one description stands for three titles, and
    // each is still named. The doubled NF is the kind followed by the number NF-7.
    EXPECT_EQ(texto(bandas[0], "QR_RELACAO_TITULOS"), "NF-NF-7, NF-NF-7, NF-NF-7");
    // The date is the cheque's own and not that of the run: 05 here and 07 for the third cheque,
    // from Dia(5) and Dia(7).
    EXPECT_EQ(texto(bandas[0], "QR_CIDADE_EMPRESA"), "CURITIBA, 05 de MARÇO de 2024");
    // The cheque of 50 is split by title description into receipts of 20 and 30.
    EXPECT_EQ(texto(bandas[1], "QR_VALOR_LIQUIDO"), "20,00");
    EXPECT_EQ(texto(bandas[2], "QR_VALOR_LIQUIDO"), "30,00");
    EXPECT_EQ(texto(bandas[2], "QR_RAZAO_SOCIAL"), "NF NF-9 - BETA SA");
    // Without titles: its value as value and net value, the payee, no address.
    EXPECT_EQ(texto(bandas[3], "QR_VALOR_BRUTO"), "12,50");
    EXPECT_EQ(texto(bandas[3], "QR_VALOR_LIQUIDO"), "12,50");
    EXPECT_EQ(texto(bandas[3], "QR_ACRESCIMO1"), "0,00");
    EXPECT_EQ(texto(bandas[3], "QR_RAZAO_SOCIAL"), "AVULSO");
    EXPECT_EQ(texto(bandas[3], "QR_ENDERECO"), "");
    EXPECT_EQ(texto(bandas[3], "QR_CIDADE_EMPRESA"), "CURITIBA, 07 de MARÇO de 2024");
}

// B_Imprime needs two accepted print dialogs, B_Visualiza one. The first attempt is cancelled at
// its second dialog, the next goes through and the preview is cancelled, so a single report with
// the action Print remains.
TEST_F(ChequeDialogs, PrintingAsksThePrintDialogTwiceAndACancelEndsIt) {
    movimento(1, "-", "AVULSO", 12.5);
    auto& t = tela();
    escolheConta(t);
    t.UserClick(*t.B_SelecionaTodos);
    script.OnModal("F_Relatorio_Recibo", [&](ui::TForm& r) {
        script.ExpectPrint().Accept();
        script.ExpectPrint().Cancel();
        r.UserClick("B_Imprime");
        EXPECT_TRUE(reports.Reports.empty());
        script.ExpectPrint().Accept();
        script.ExpectPrint().Accept();
        r.UserClick("B_Imprime");
        script.ExpectPrint().Cancel();
        r.UserClick("B_Visualiza");
        r.UserClick("B_Sair");
    });
    t.UserClick(*t.SpeedButton2);
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_EQ(reports.Last().Action, platform::report::TReportAction::Print);
}

// Numbers are given in payee order: ACME LTDA gets 1, AVULSO 2 and BETA SA 3. The range ends
// there, so FORA DA FAIXA stays unnumbered and must not appear. The fourth answer is the one that
// asks for this report.
TEST_F(ChequeDialogs, TheListOfIssuedChequesGroupsBySupplier) {
    movimento(1, "-", "ACME LTDA", 300, Dia(5));
    pago(11, 1, "NF-1", 100);
    pago(12, 1, "NF-2", 200, 100, "BCO-9");
    movimento(2, "-", "BETA SA", 50, Dia(5));
    pago(21, 2, "NF-3", 50, 200);
    movimento(3, "-", "AVULSO", 12.5, Dia(5));
    movimento(4, "-", "FORA DA FAIXA", 99, Dia(5));
    auto& t = tela();
    escolheConta(t);
    faixa(t, "1", "3");
    respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrYes);
    t.UserClick(*t.B_Print);
    ASSERT_EQ(reports.Reports.size(), 1u);
    const auto& r = reports.Last().Report;
    EXPECT_EQ(r.Title, "Relação Cheques Emitidos");
    const auto& pagina = r.Pages.at(0);
    const auto textos = pagina.Texts();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Banco: BANCO ITAU SA"), textos.end());
    EXPECT_TRUE(pagina.BandsOf(platform::report::rbPageFooter).empty());
    // Without the page and column headers, what remains is the supplier headings, the rows, the
    // supplier totals and the closing total, in printed order.
    std::vector<std::vector<std::string>> linhas;
    for (const auto& b : pagina.Bands)
        if (b.BandType != platform::report::rbPageHeader && b.BandType != platform::report::rbColumnHeader)
            linhas.push_back(b.Texts());
    // The cheques this run numbered (in the order of their payees), the cheque without titles first (supplier 0).
    const std::vector<std::vector<std::string>> esperado = {
        {"Fornecedor", "AVULSO"},
        {"0", "", "", "05/03/2024", "2", "AVULSO", "12,50"},
        {"12,50"},
        {"Fornecedor", "ACME LTDA"},
        {"2101", "NF-1", ".", "05/03/2024", "1", "ACME LTDA", "100,00"},
        {"2101", "NF-2", "BCO-9", "05/03/2024", "1", "ACME LTDA", "200,00"},
        {"300,00"},
        {"Fornecedor", "BETA SA"},
        {"2102", "NF-3", ".", "05/03/2024", "3", "BETA SA", "50,00"},
        {"50,00"},
        {"362,50"},
    };
    // The supplier totals 12,50, 300,00 (100 + 200) and 50,00 add up to 362,50. A title seeded
    // without a bank number shows a full stop, while a cheque without titles leaves both title
    // columns empty.
    EXPECT_EQ(linhas, esperado);
    // The same read back from its PDF: every row a line of the page, in order.
    std::vector<std::string> lidas;
    std::istringstream pdf(platform::report::testing::TextoDoPdf(r, "relacao_cheques_emitidos"));
    for (std::string l; std::getline(pdf, l);) {
        // Splitting into words and joining them with single blanks makes a line independent of the
        // spacing between its columns; blank lines drop out.
        std::istringstream palavras(l);
        std::string junta;
        for (std::string w; palavras >> w;) junta += (junta.empty() ? "" : " ") + w;
        if (!junta.empty()) lidas.push_back(junta);
    }
    // Each search starts at the last match, so finding the lines also proves their order. After a
    // miss the iterator stands at the end and later searches fail too; the ASSERT in the row loop
    // stops at the first.
    auto lida = lidas.begin();
    for (std::string linha : {std::string("Relação Cheques Emitidos"), std::string("Banco: BANCO ITAU SA"),
                              std::string("Cta. Contabil No. Título No. Tit. Banco Data Cheque Favorecido Valor")}) {
        lida = std::find(lida, lidas.end(), linha);
        EXPECT_NE(lida, lidas.end()) << linha;
    }
    for (const auto& campos : esperado) {
        std::string linha;
        // Empty cells leave no word in the PDF text. The AVULSO row is therefore looked up as "0
        // 05/03/2024 2 AVULSO 12,50".
        for (const auto& c : campos)
            if (!c.empty()) linha += (linha.empty() ? "" : " ") + c;
        lida = std::find(lida, lidas.end(), linha);
        ASSERT_NE(lida, lidas.end()) << linha;
    }
    for (const auto& b : pagina.Bands)
        for (const auto& e : b.Elements)
            if (e.Kind == platform::report::TPreparedKind::Text) {
                EXPECT_EQ(e.Font.Size, 8) << e.Name;
            }
}

// The cheque was numbered before the screen opened and no print run follows, so there are no keys
// to list. The report must still come out, without rows, and no statement on PAGAMENTO_TITULO may
// be sent for the empty key list.
TEST_F(ChequeDialogs, AnEmptyKeyListGivesAnEmptyList) {
    movimento(1, "100", "NUMERADO", 10);
    auto& t = tela();
    escolheConta(t);
    // Drops the statements of the set-up and of opening the screen, so the loop below sees those
    // of the report alone.
    conn_->clearStatementLog();
    t.b_relacaoClick(t.b_relacao);
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_TRUE(reports.Last().Report.Rows().empty());
    for (const auto& s : sent()) EXPECT_EQ(s.find("PAGAMENTO_TITULO"), std::string::npos) << s;
}

// Both screens are open on the same account and start from the same two rows. A deletion in the
// second and an edit in the first must each stay in the list of the screen where it was made.
TEST_F(ChequeDialogs, TwoScreensKeepTheirOwnListsAndDialogsActOnTheirOwnScreen) {
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);
    auto& primeira = tela();
    escolheConta(primeira);
    auto& segunda = tela();
    escolheConta(segunda);
    script.Expect(DialogKind::Confirmation, "Deseja excluir o registro ?").Answer(ui::mrYes);
    segunda.UserClick(*segunda.B_Exclui);
    EXPECT_EQ(listados(segunda), (std::vector<std::string>{"-:B"}));
    EXPECT_EQ(listados(primeira), (std::vector<std::string>{"-:A", "-:B"}));
    // The first screen's modify dialog edits the first screen's list.
    script.OnModal("F_Impressao_Cheque_Modifica_Duravil", [](ui::TForm& f) {
        f.UserType("E_Nominal", "PRIMEIRA");
        f.UserClick("B_OK");
    });
    primeira.WORK_CHEQUE.First();
    primeira.UserClick(*primeira.B_Modifica);
    EXPECT_EQ(listados(primeira), (std::vector<std::string>{"-:PRIMEIRA", "-:B"}));
    EXPECT_EQ(listados(segunda), (std::vector<std::string>{"-:B"}));
    // Release puts off the destruction until messages are processed, so ProcessMessages is needed
    // for the second screen to be gone before the first list is read again.
    segunda.Release();
    ui::Application().ProcessMessages();
    EXPECT_EQ(listados(primeira).size(), 2u);
}

}  // namespace
}  // namespace printing::testing
