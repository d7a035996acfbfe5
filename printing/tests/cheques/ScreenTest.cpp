// The cheque screen: its list, the account choice, the print run with its
// fronts, backs and copies, and what it writes back to the movements.
#include <algorithm>

#include "ChequeFixture.h"
#include "platform/io/Cp1252File.h"
#include "printing/ChequeLayout.h"
#include "printing/U_Impressao_Cheque_Duravil_Numero.h"

namespace printing::testing {
namespace {

using ui::DialogKind;

// The empty class gives this suite its name; data, screen and printer set-up are inherited from
// ChequeFixture.
class ChequeScreen : public ChequeFixture {};

// Reduces the printer log to printed texts and page changes, so a comparison does not depend on
// the entries for page settings, opening and closing. rfind with position 0 tests for a prefix.
std::vector<std::string> impressos(const platform::printing::TDotMatrix& p) {
    std::vector<std::string> out;
    for (const auto& l : p.Log())
        if (l.rfind("Print ", 0) == 0 || l == "NewPage") out.push_back(l);
    return out;
}

// Opening the screen loads the unnumbered cheques of both accounts, and choosing an account
// narrows what is shown: 3 rows loaded, 2 listed. Until then the buttons that act on cheques are
// off, while adding is possible from the start.
TEST_F(ChequeScreen, TheListHoldsEveryUnnumberedChequeAndShowsTheChosenAccountsOwn) {
    movimento(1, "-", "BETA", 10);
    movimento(2, "-", "ALFA", 20.5);
    movimento(3, "-", "OUTRA CONTA", 30, Dia(5), 6);
    movimento(4, "100", "JA NUMERADO", 40);
    auto& t = tela();
    EXPECT_EQ(t.WORK_CHEQUE.Size(), 3u);
    for (auto* b : {t.B_Print, t.SpeedButton1, t.B_Modifica, t.B_Exclui, t.SpeedButton2, t.B_Verso, t.b_relacao,
                    t.B_SelecionaTodos})
        EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(t.B_Adiciona->Enabled());
    escolheConta(t);
    EXPECT_EQ(t.E_NomeBanco->Text(), "BANCO ITAU SA");
    EXPECT_EQ(t.E_Agencia->Text(), "1234");
    EXPECT_EQ(t.E_Conta->Text(), "5678");
    EXPECT_EQ(t.E_NomeConta->Text(), "CONTA MOVIMENTO");
    EXPECT_EQ(t.seq_conta, 5);
    // The two rows were seeded the other way round, so this order comes from the payee. The total
    // is 10 + 20,50, and the cheque already numbered 100 makes the proposal 101.
    EXPECT_EQ(listados(t), (std::vector<std::string>{"-:ALFA", "-:BETA"}));
    EXPECT_EQ(t.L_ValorTotal->Caption(), "30,50");
    EXPECT_EQ(t.E_Inicial->Text(), "101");
    for (auto* b : {t.B_Print, t.SpeedButton1, t.B_Modifica, t.B_Exclui, t.SpeedButton2, t.B_Verso, t.b_relacao,
                    t.B_SelecionaTodos})
        EXPECT_TRUE(b->Enabled()) << b->Name();
}

// Compared as text, "999" would beat "1000" and lead to 1000. Documents that are not plain numbers
// are passed over: of A-12, 7 and 12X the 7 counts and gives 8. With no number at all the proposal
// is 0.
TEST_F(ChequeScreen, TheProposedInitialNumberFollowsTheGreatestNumberAsANumber) {
    struct Caso {
        std::vector<std::string> documentos;
        const char* inicial;
    } casos[] = {
        {{"999", "1000"}, "1001"},
        {{"A-12"}, "0"},
        {{"A-12", "7", "12X"}, "8"},
        {{}, "0"},
    };
    // The key runs on through the cases, so every movement inserted gets a new one although the
    // table is emptied in between.
    int chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicial);
        run("DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO");
        for (const auto& d : c.documentos) movimento(chave++, d, "X", 1);
        auto& t = tela();
        escolheConta(t);
        EXPECT_EQ(t.E_Inicial->Text(), c.inicial);
        // Closes the screen of this case before the next one opens; the destruction takes place
        // while messages are processed.
        t.Release();
        ui::Application().ProcessMessages();
    }
}

// Takes the checks in the order bank, agency, account and range. Each wrong value is put right
// before the next field is tried, so that a message can be traced to one field.
TEST_F(ChequeScreen, EveryValidationMessageReturnsTheFocusToItsField) {
    movimento(1, "-", "A", 1);
    auto& t = tela();
    script.Expect(DialogKind::Error, "Banco Inexistente !");
    // The check belongs to leaving the field: UserFocus on another control sets it off, and the
    // focus then comes back to the field in error.
    t.UserType(*t.E_Banco, "999");
    t.UserFocus(*t.E_Inicial);
    EXPECT_EQ(t.FocusedControl(), t.E_Banco);
    escolheConta(t);
    script.Expect(DialogKind::Error, "Agência Inexistente !");
    t.UserType(*t.E_Agencia, "0000");
    t.UserFocus(*t.E_Conta);
    EXPECT_EQ(t.FocusedControl(), t.E_Agencia);
    t.UserType(*t.E_Agencia, "1234");
    t.UserFocus(*t.E_Conta);
    script.Expect(DialogKind::Error, "Conta Inexistente !");
    t.UserType(*t.E_Conta, "1");
    t.UserFocus(*t.E_Inicial);
    EXPECT_EQ(t.FocusedControl(), t.E_Conta);
    // A refused account also leaves the key at 0, so the 5 of the earlier choice is no longer in
    // force.
    EXPECT_EQ(t.seq_conta, 0);
    t.UserType(*t.E_Conta, "5678");
    t.UserFocus(*t.E_Inicial);
    struct Caso {
        const char* inicial;
        const char* final;
        const char* mensagem;
    } casos[] = {{"0", "10", "Número inicial e/ou final não pode ser ZERO !"},
                 {"5", "0", "Número inicial e/ou final não pode ser ZERO !"},
                 {"11", "10", "Número inicial não pode ser maior que o final !"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // No answers are queued for the questions of a print run, because the range is refused
        // before they are asked. The focus goes to the initial number even when the final one is
        // the zero.
        faixa(t, c.inicial, c.final);
        script.Expect(DialogKind::Error, c.mensagem);
        t.UserClick(*t.B_Print);
        EXPECT_EQ(t.FocusedControl(), t.E_Inicial);
    }
    EXPECT_EQ(documento(1), "-");
    EXPECT_TRUE(errors.empty());
}

// One print run with its settings and outcome. The table and the list are expected separately
// because they can part: when the fronts are refused, the rows count as handled while the
// movements stay unnumbered.
struct Execucao {
    const char* caso;
    int cheques;  // side by side
    const char* final;
    ui::TModalResult frentes;
    std::vector<std::string> documentos;  // of movements 1..4 afterwards
    std::vector<std::string> listadosDepois;
    std::vector<int> colunasValor;  // of the fronts' values, page breaks as 0
};

// A range shorter than the list serves its first cheques: 101 to 103 covers A, B and C, and D
// keeps its dash. Side by side, the value moves 80 columns per cheque (60, 140, 220), and the
// fourth starts again at 60 on a second page.
TEST_F(ChequeScreen, APrintRunNumbersAndPrintsTheFirstChequesOfTheRange) {
    const Execucao casos[] = {
        {"a range of 3 for 4 cheques", 1, "103", ui::mrYes, {"101", "102", "103", "-"}, {"-:D"}, {60, 0, 60, 0, 60}},
        {"three side by side, the fourth on a new page",
         3,
         "104",
         ui::mrYes,
         {"101", "102", "103", "104"},
         {},
         {60, 140, 220, 0, 60}},
        {"no to the fronts: rows numbered and handled, movements untouched",
         1,
         "104",
         ui::mrNo,
         {"-", "-", "-", "-"},
         {},
         {}},
    };
    for (const Execucao& c : casos) {
        SCOPED_TRACE(c.caso);
        run("DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO");
        run("UPDATE TORVO_FIN.BANCO SET QUANTIDADE_CHEQUES = :Q", {{"Q", {}, Value(c.cheques)}});
        // Listed in the order of their payees, not of their keys.
        movimento(1, "-", "A", 10);
        // Movement 4 goes in before movement 3, so numbering in order of insertion would give 103
        // to D. The expected result puts it on C, which is movement 3.
        movimento(2, "-", "B", 20);
        movimento(4, "-", "D", 40);
        movimento(3, "-", "C", 30);
        auto& t = tela();
        escolheConta(t);
        faixa(t, "101", c.final);
        respostas(c.frentes, ui::mrNo, ui::mrNo, ui::mrNo);
        t.UserClick(*t.B_Print);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        EXPECT_EQ((std::vector<std::string>{documento(1), documento(2), documento(3), documento(4)}), c.documentos);
        EXPECT_EQ(listados(t), c.listadosDepois);
        std::vector<int> colunas;
        for (const auto& l : impressos(*t.RDprint1)) {
            if (l == "NewPage") colunas.push_back(0);
            // "Print 2," has 8 characters, so substr(8) starts at the column and stoi stops at the
            // blank after it. A 0 is put between two values where none stands yet.
            if (l.rfind("Print 2,", 0) == 0) {
                if (!colunas.empty() && colunas.back() != 0) colunas.push_back(0);
                colunas.push_back(std::stoi(l.substr(8)));
            }
        }
        // Print 2 is the value line; consecutive cheques of one page row are not separated.
        std::vector<int> esperado = c.colunasValor;
        // The zeros are taken out of both sides, which leaves the columns in printed order. For
        // three side by side, the count of two pages shows the break.
        if (c.cheques == 1) {
            esperado.erase(std::remove(esperado.begin(), esperado.end(), 0), esperado.end());
            colunas.erase(std::remove(colunas.begin(), colunas.end(), 0), colunas.end());
        } else {
            colunas.erase(std::remove(colunas.begin(), colunas.end(), 0), colunas.end());
            esperado = {60, 140, 220, 60};
            EXPECT_EQ(t.RDprint1->Pages().size(), 2u);
        }
        EXPECT_EQ(colunas, esperado);
        // Handled rows stay in the list with their numbers.
        const auto tratados = t.WORK_CHEQUE.Select(
            [&](const db::TMemTable::Row& r) { return t.WORK_CHEQUE.At(r, "IMPRIME").asInt() == 0; },
            "SEQUENCIAL_MOVIMENTO_BANCARIO");
        // The list shows unhandled rows, so the handled ones are searched in WORK_CHEQUE itself.
        // Sorted by key, the first is movement 1, and it carries 101 even in the run that left the
        // table alone.
        ASSERT_EQ(tratados.size(), c.listadosDepois.empty() ? 4u : 3u);
        EXPECT_EQ(t.WORK_CHEQUE.At(tratados[0], "DOCUMENTO").toString(), "101");
        // The run leaves behind the keys of the cheques it handled, also when the fronts were
        // refused. After the short range the 4 of D is missing.
        EXPECT_EQ(t.clausula_in_movimento, c.listadosDepois.empty() ? "1,2,3,4" : "1,2,3");
        t.Release();
        ui::Application().ProcessMessages();
    }
}

// Compares the whole log, which pins the settings, their place before Open and the position of
// each text. CEM REAIS has 9 characters and is filled with 44 stars to 53, or with 33 to 42 when
// the 8 characters of the value stand in front.
TEST_F(ChequeScreen, TheFrontsCallLog) {
    movimento(1, "-", std::string(40, 'N'), 1234.56, Dia(5, 3));
    struct Caso {
        int oitavos, valorNoExtenso;
        std::string lpi, extenso1, extenso2;
    } casos[] = {
        {1, 0, "LinesPerInch 8", "(CEM REAIS" + std::string(44, '*') + ")", "(" + std::string(54, '*') + ")"},
        {0, 1, "LinesPerInch 6", "(1.234,56)(CEM REAIS" + std::string(33, '*') + ")", "(" + std::string(57, '*') + ")"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lpi);
        // The case before wrote number 7 to the movement. Without the dash it would no longer be
        // listed as an unnumbered cheque, and the second run would have nothing to print.
        run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-'");
        run("UPDATE TORVO_FIN.BANCO SET IMPRESSAO_OITAVOS = :O", {{"O", {}, Value(c.oitavos)}});
        run("UPDATE TORVO_FIN.PARAMETROS SET IMPRIMIR_VALOR_EXTENSO = :V", {{"V", {}, Value(c.valorNoExtenso)}});
        auto& t = tela("CEM REAIS");
        escolheConta(t);
        faixa(t, "7", "7");
        // Entries logged before the run are dropped, so the comparison starts with the page
        // settings of the run itself.
        t.RDprint1->ClearLog();
        respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
        t.UserClick(*t.B_Print);
        const std::vector<std::string> esperado = {
            "PageColumns 80",
            "PageLines 24",
            c.lpi,
            "Open",
            "SetupDialog confirmed",
            "Print 2,60 \"(1.234,56)\"",
            "Print 5,10 \"" + c.extenso1 + "\"",
            "Print 7,2 \"" + c.extenso2 + "\"",
            "Print 9,5 \"" + std::string(40, 'N') + std::string(15, '*') + "\"",
            // Accents are transliterated on the printer: "Março".
            "Print 11,30 \"Curitiba, 05    Marco\"",
            "Print 11,60 \"2024\"",
            "Close",
        };
        EXPECT_EQ(t.RDprint1->Log(), esperado);
        EXPECT_EQ(documento(1), "7");
        EXPECT_EQ(t.RDprint1->StandardCpi(), 10);
        t.Release();
        ui::Application().ProcessMessages();
    }
}

// With two cheques side by side, the second place lies 80 columns to the right: the label moves
// from 5 to 85 and the first titles from 46 to 126. The backs need no number range and leave out
// cheque 2, which pays nothing.
TEST_F(ChequeScreen, BacksNameThePaidTitlesAndSkipChequesWithoutTitles) {
    run("UPDATE TORVO_FIN.BANCO SET QUANTIDADE_CHEQUES = 2");
    movimento(1, "-", "A", 10);
    movimento(2, "-", "B", 20);  // pays nothing
    movimento(3, "-", "C", 30);
    pago(11, 1, "123/1", 5, 100, ".");
    // The last argument makes these two titles print as DM. The first appears under its bank
    // number 0001234, the second under its own number 56 because its bank number is a dash.
    pago(12, 1, "55", 5, 100, "0001234", 2);
    pago(13, 1, "56", 5, 100, "-", 2);
    std::string longo;
    for (int i = 0; i < 9; ++i) {
        pago(20 + i, 3, "NUMERO" + std::to_string(i), 1);
        longo += (longo.empty() ? "" : ", ") + std::string("NF-NUMERO") + std::to_string(i);
    }
    auto& t = tela();
    escolheConta(t);
    t.RDprint1->ClearLog();
    script.ExpectPrint().Accept();
    t.UserClick(*t.B_Verso);
    // The cut at 20 characters falls right after DM-0001234, so the second line is ", DM-56" with
    // the comma in front.
    const std::string um = "NF-123/1, DM-0001234, DM-56";
    // Nine entries of 10 characters and eight separators of 2 make 106, cut into 20, 60 and 26.
    // The guard ensures a third line and keeps substr(80) within the text if the seeded numbers
    // change.
    ASSERT_GT(longo.size(), 80u);
    const std::vector<std::string> esperado = {
        "Print 5,5 \"Este cheque destina-se ao pagamento de: \"",
        "Print 5,46 \"" + um.substr(0, 20) + "\"",
        "Print 6,5 \"" + um.substr(20) + "\"",
        // The cheque without titles takes no place: the third is beside the first.
        "Print 5,85 \"Este cheque destina-se ao pagamento de: \"",
        "Print 5,126 \"" + longo.substr(0, 20) + "\"",
        "Print 6,85 \"" + longo.substr(20, 60) + "\"",
        "Print 7,85 \"" + longo.substr(80, 60) + "\"",
    };
    EXPECT_EQ(impressos(*t.RDprint1), esperado);
    // Two cheques of 80 columns each give a page of 160.
    EXPECT_EQ(t.RDprint1->Log().front(), "PageColumns 160");
}

// A copy line of detail as the file has it, assembled from its columns.
std::string detalhe(const std::string& especie, const std::string& numero10, const std::string& descricao,
                    const std::string& valor) {
    // Pads on the left up to the width and leaves a longer text whole. The number is handed over
    // with 10 characters, already more than the 8 asked for, so it goes in unchanged.
    auto esq = [](const std::string& s, std::size_t n) {
        return std::string(n > s.size() ? n - s.size() : 0, ' ') + s;
    };
    return "   " + esq(especie, 5) + " " + esq(numero10, 8) + " " + descricao + " " + esq(valor, 12);
}

// Cheque 1 needs two pages for its 15 titles, cheque 2 one page for its commitment, and cheque 3
// gets none: 3 x 34 = 102 lines. Copies do not number the cheques, so the document on the copy is
// still the dash.
TEST_F(ChequeScreen, CopiesGoToChequeTxtAndTheDeviceByteForByte) {
    run("INSERT INTO TORVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (9, 'MATERIAL DE ESCRITORIO')");
    movimento(1, "-", "ACME LTDA", 150, Dia(5));
    for (int i = 1; i <= 15; ++i) pago(100 + i, 1, "NF" + std::to_string(i), 10, 100);
    movimento(2, "-", "PAPELARIA", 80, Dia(6), 5, Value(9));
    movimento(3, "-", "SEM NADA", 5, Dia(7));  // no title, no commitment: no copy
    auto& t = tela("CENTO E CINQUENTA REAIS");
    escolheConta(t);
    // 41 is the number of the first copy, and the next cheque goes on with 42. Further pages of
    // one cheque keep its number and count after the slash, as in 41/2.
    script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) {
        f.UserType("E_Copia", "41");
        f.UserClick("B_OK");
    });
    t.UserClick(*t.SpeedButton1);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::string bytes = arquivo("Cheque.txt");
    EXPECT_EQ(arquivo(device), bytes);
    std::vector<std::string> linhas;
    // Splits the raw bytes at CR LF. At the end de stands just past the last pair, so equality
    // with the size proves that no unfinished line follows.
    std::size_t de = 0;
    for (std::size_t at; (at = bytes.find("\r\n", de)) != std::string::npos; de = at + 2)
        linhas.push_back(bytes.substr(de, at - de));
    EXPECT_EQ(de, bytes.size()) << "every line ends with CR LF";
    ASSERT_EQ(linhas.size(), 34u * 3);
    EXPECT_EQ(linhas[0], std::string(46, ' ') + "Copia: 41/1");
    EXPECT_EQ(linhas[1], std::string(12, ' ') + "BANCO ITAU SA");
    EXPECT_EQ(linhas[2], std::string(12, ' ') + "1234" + std::string(44, ' ') + "05/03/2024");
    EXPECT_EQ(linhas[5], std::string(8, ' ') + "         -" + std::string(30, ' ') + "150,00");
    EXPECT_EQ(linhas[7], std::string(7, ' ') + "CENTO E CINQUENTA REAIS");
    EXPECT_EQ(linhas[10], std::string(29, ' ') + "ACME LTDA");
    // A title's description is filled to 40 characters, here 18 + 22.
    const std::string descricao1 = "NF NF1 - ACME LTDA" + std::string(22, ' ');
    EXPECT_EQ(linhas[12], detalhe("NF", "NF1       ", descricao1, "10,00"));
    EXPECT_EQ(linhas[30], "       CONTINUA NA PROXIMA COPIA");
    EXPECT_EQ(linhas[34], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 41/2");
    // The commitment of the cheque without titles, on the next copy number.
    EXPECT_EQ(linhas[68], std::string(46, ' ') + "Copia: 42/1");
    // The third page starts at 68, so its first detail line is 68 + 12 = 80. The description of a
    // commitment is filled to 38 characters (22 + 16) and not to the 40 of a title.
    EXPECT_EQ(linhas[80], detalhe("-", " -        ", "MATERIAL DE ESCRITORIO" + std::string(16, ' '), "80,00"));
    EXPECT_EQ(linhas[81], "");
}

TEST_F(ChequeScreen, ACancelledCopyNumberWritesNothingAndADeviceErrorReachesTheErrorDialog) {
    movimento(1, "-", "ACME", 10);
    pago(11, 1, "NF1", 10);
    auto& t = tela();
    escolheConta(t);
    script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) { f.UserClick("B_Cancela"); });
    t.UserClick(*t.SpeedButton1);
    EXPECT_FALSE(std::filesystem::exists("Cheque.txt"));
    // The folder does not exist, so the device file cannot be opened. Cheque.txt is written before
    // the device, which is why the copy is found there although the run ends with an error. Its
    // number is 0 because none was typed.
    platform::printing::SetPrinterDevice((dir_ / "sem-pasta" / "lp0").string());
    script.OnModal("F_Impressao_Cheque_Duravil_Numero", [](ui::TForm& f) { f.UserClick("B_OK"); });
    t.UserClick(*t.SpeedButton1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Erro ao enviar para a impressora"), std::string::npos) << errors[0];
    // What was written before stays.
    EXPECT_NE(arquivo("Cheque.txt").find("Copia: 0/1"), std::string::npos);
}

// Records the statements of a full session, from opening the screen through a run with fronts to
// its release, so those sent on closing count too. The log is cleared after seeding to leave out
// the fixture's own.
TEST_F(ChequeScreen, TheScreenSendsNoDdlAndNoCommit) {
    movimento(1, "-", "A", 10);
    conn_->clearStatementLog();
    auto& t = tela();
    escolheConta(t);
    faixa(t, "1", "1");
    respostas(ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo);
    t.UserClick(*t.B_Print);
    t.Release();
    ui::Application().ProcessMessages();
    bool atualizou = false;
    for (const std::string& s : sent()) {
        std::string u = s;
        // Statements are searched in capitals, so a keyword written in lower case is found as
        // well.
        std::transform(u.begin(), u.end(), u.begin(), ::toupper);
        for (const char* proibido : {"CREATE ", "DROP ", "COMMIT", "ALTER ", "TRUNCATE "})
            EXPECT_EQ(u.find(proibido), std::string::npos) << s;
        atualizou |= u.find("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO") != std::string::npos;
    }
    // Shows that the run did write to the movements; without it the test would also pass on a
    // session that sent nothing.
    EXPECT_TRUE(atualizou);
}

}  // namespace
}  // namespace printing::testing

namespace printing::testing {
namespace {

// Uses the three lookups one after the other on one screen. Each checks more than the text put in
// the field: the proposed account or the keys show that the exit of the field ran as if the user
// had typed the value.
TEST_F(ChequeScreen, TheLookupsFillTheirFieldAndRunItsExit) {
    movimento(1, "-", "A", 10);
    auto& t = tela();
    auto escolhe = [&](const char* palavra) {
        // Sets up the next lookup. The word is captured by value because the handler runs later,
        // inside the click that opens the search, when escolhe has already returned.
        script.OnModal("F_PesquisaGlobal", [palavra](ui::TForm& f) {
            f.UserType("Word_Search", palavra);
            f.UserClick("B_Pesquisa");
            f.UserDblClick("DBGrid1");
        });
    };
    escolhe("itau");
    t.UserClick(*t.B_PesquisaBanco);
    EXPECT_EQ(t.E_Banco->Text(), "341");
    EXPECT_EQ(t.E_Conta->Text(), "5678") << "the bank's exit proposed its default account";
    escolhe("bairro");
    t.UserClick(*t.B_PesquisaAgencia);
    EXPECT_EQ(t.E_Agencia->Text(), "9999");
    EXPECT_EQ(t.seq_agencia, 11);
    escolhe("conta");
    t.UserClick(*t.B_PesquisaConta);
    EXPECT_EQ(t.E_Conta->Text(), "7777");
    // 6 is the key of account 7777, in place of account 5678 that the bank had proposed.
    EXPECT_EQ(t.seq_conta, 6);
    // A cancelled lookup leaves the field as it was.
    script.OnModal("F_PesquisaGlobal", [](ui::TForm& f) { f.UserClick("B_Cancela"); });
    t.UserClick(*t.B_PesquisaConta);
    EXPECT_EQ(t.E_Conta->Text(), "7777");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
}  // namespace printing::testing
