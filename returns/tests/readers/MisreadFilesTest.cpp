// Files a reader must not take for a return as it stands: a remittance, a
// record cut short, lines ended by CR alone, and fields that are no numbers.
// Whatever ends the reading says where, in Portuguese.
#include <fstream>
#include <tuple>

#include "returns/ProcessarRetornoBradesco.h"
#include "returns/ProcessarRetornoSafra.h"
#include "returns/ProcessarRetornoUnibanco.h"
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

using platform::ui::DialogKind;
using Leitor = void (*)(TelaRetorno&);

// Santander's, Pagfor's and Safra's readers use this text; the others use a common one that names
// the file.
const char* const kAvisoDaPropria = "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!";

// A CNAB 240 segment A of item 1501 with this value in both value fields
// (120-134 and 163-177: the readers differ in which is which).
std::string segA(const std::string& banco, const std::string& valor = "000000000012345") {
    // clang-format off
    return detalhe(banco, 'A', {{21, "237"}, {24, "01234"}, {30, "000000099887"}, {44, "FORNECEDOR"},
                                {74, "1501"}, {94, "15122026"}, {120, valor}, {155, "16122026"}, {163, valor},
                                {231, "00"}});
    // clang-format on
}
// Position 143 is the one character that differs from a return's header, so a refusal can only
// come from it.
std::string cabecalhoRemessa240(const std::string& banco) {
    std::string h = cabecalhoArquivo(banco);
    h.replace(142, 1, "1");
    return h;
}

// The other three layouts, each with one record of item 1501.
std::string pagfor(const std::string& remessa) { return linha({{1, "0"}, {68, "0"}, {106, remessa}}, 500); }
// Pagfor has its own number at 120 with a D in front, dates written year first and records of 500
// positions.
std::string pagforRegistro() {
    // clang-format off
    return linha({{1, "1"}, {96, "237"}, {120, "D1501"}, {166, "20261215"}, {195, "00000123"}, {203, "45"},
                  {205, "0000000000678"}, {218, "90"}, {250, "01"}, {264, "01"}, {266, "20261216"}, {279, "BW"}},
                 500);
    // clang-format on
}
// Position 2 of the header tells the two kinds of Safra file apart, 2 for a return and 1 for a
// remittance. Unibanco's header uses the same two values in the same place.
std::string safra(const std::string& pos2) { return linha({{1, "0"}, {2, pos2}}, 400); }
// The D stands in a position of its own, before an own number of 24 digits padded with zeros.
// Dates here have a two-digit year.
std::string safraRegistro() {
    // clang-format off
    return linha({{1, "1"}, {38, "D"}, {39, std::string(20, '0') + "1501"}, {108, "L"}, {109, "00"},
                  {147, "151226"}, {153, "0000000010000"}, {218, "0000000009950"}, {247, "341"}, {385, "161226"}},
                 400);
    // clang-format on
}
std::string unibanco(const std::string& pos2) { return linha({{1, "0"}, {2, pos2}, {10, "08"}}, 500); }
// The value must be given with all its 13 positions, as the last test does with 00000000nan00.
std::string unibancoRegistro(const std::string& valor = "0000000012345") {
    // clang-format off
    return linha({{1, "1"}, {215, "409"}, {273, "1501"}, {376, "17"}, {378, "161226"}, {399, "151226"},
                  {405, valor}, {488, "0000000012000"}},
                 500);
    // clang-format on
}

// The record and the trailer are shared by the return and the remittance, so the two files of a
// layout differ in their header alone. The width serves both to build the expected messages and to
// tell the CNAB 240 readers from the rest.
struct Leiaute {
    const char* nome;
    Leitor leitor;
    std::string retorno, remessa, registro, trailer;
    std::size_t largura;
    // The readers that had a warning of their own for a remittance keep it.
    const char* aviso;
};

// The tests that go through all layouts take them from here, so a reader added to this list is
// covered by each of them. The six CNAB 240 readers differ only in bank code and function; the
// other three bring records of their own.
std::vector<Leiaute> leiautes() {
    std::vector<Leiaute> l;
    for (auto [nome, leitor, banco] : std::vector<std::tuple<const char*, Leitor, const char*>>{
             {"Banco do Brasil", ProcessarRetornoBrasil, "001"},
             {"generic", ProcessarRetornoCNAB240, "001"},
             {"Bradesco CNAB 240", ProcessarRetornoBradescoCNAB240, "237"},
             {"Real", ProcessarRetornoREAL, "356"},
             {"Itaú", ProcessarRetornoItau, "341"},
             {"Santander", ProcessarRetornoSantander, "033"},
         })
        l.push_back({nome, leitor, cabecalhoArquivo(banco), cabecalhoRemessa240(banco), segA(banco),
                     trailerArquivo(banco), 240, std::string(nome) == "Santander" ? kAvisoDaPropria : nullptr});
    // In Pagfor's header the mark is at 106, with 2 for a return and 0 for a remittance.
    l.push_back({"Pagfor 500", ProcessarRetornoBradesco, pagfor("2"), pagfor("0"), pagforRegistro(),
                 linha({{1, "9"}}, 500), 500, kAvisoDaPropria});
    l.push_back({"Safra 400", ProcessarRetornoSafra, safra("2"), safra("1"), safraRegistro(), linha({{1, "9"}}, 400),
                 400, kAvisoDaPropria});
    l.push_back({"Unibanco", ProcessarRetornoUnibanco, unibanco("2"), unibanco("1"), unibancoRegistro(),
                 linha({{1, "9"}}, 500), 500, nullptr});
    return l;
}

class MisreadFiles : public ReturnFixture {
protected:
    // An empty text means that the reading ended normally. Only database errors are caught: a
    // refusal, which is an EAbort, passes through and fails the test that did not expect it.
    std::string mensagem(Leitor leitor, const std::string& caminho) {
        try {
            le(leitor, caminho);
        } catch (const platform::db::EDatabaseError& e) {
            return e.what();
        }
        return "";
    }
};

// The good return is read first, which proves that the same record gives a row when the header is
// right.
TEST_F(MisreadFiles, ARemittanceFileIsRefusedBeforeAnyRowInEveryLayout) {
    for (const auto& l : leiautes()) {
        SCOPED_TRACE(l.nome);
        le(l.leitor, arquivo({l.retorno, l.registro, l.trailer}));
        ASSERT_EQ(tela_->Q_Retorno().RecordCount(), 1) << "the return itself is read";
        // The button is switched on by hand, so that finding it off afterwards is the work of the
        // refusal.
        tela_->b_processa().SetEnabled(true);
        // The common warning names the file without its folder, so the name given to the file
        // below has to match this text.
        dialogs_->Expect(DialogKind::Warning,
                         l.aviso ? l.aviso : "O arquivo b.ret é um arquivo de remessa, não de retorno.");
        EXPECT_THROW(le(l.leitor, arquivo({l.remessa, l.registro, l.trailer}, "b.ret")), platform::ui::EAbort);
        EXPECT_EQ(dialogs_->Verify(), "");
        EXPECT_EQ(tela_->Q_Retorno().RecordCount(), 0);
        // With its own warning or the common one, nothing of a remittance
        // is offered for processing.
        EXPECT_FALSE(botao());
    }
}

// Another layout's file, a remittance or a return, given to a reader: its
// header has another width or another code, and nothing of it is listed.
// Every reader against every file of every other layout the project writes
// or reads; the six CNAB 240 readers share one layout.
TEST_F(MisreadFiles, AFileOfAnotherLayoutIsRefusedBeforeAnyRow) {
    // Layouts are compared by this name and not by width, because Pagfor and Unibanco are both 500
    // wide. For those two only the contents of the header can tell one from the other.
    const auto daFamilia = [](const Leiaute& l) {
        return l.largura == 240 ? std::string("CNAB 240") : std::string(l.nome);
    };
    struct Arquivo {
        std::string nome, familia;
        std::vector<std::string> linhas;
    };
    // Citibank has no reader in the list, so its file goes to all nine of them. Its two lines even
    // differ in width, 600 and 100.
    std::vector<Arquivo> outros = {
        {"Citibank remittance", "Citibank", {linha({{1, "PAY"}, {4, "076"}}, 600), linha({{1, "TRL"}}, 100)}}};
    // The generic reader's files stand for CNAB 240. With Pagfor, Safra and Unibanco that makes
    // four layouts of two files each, and Citibank's file brings the total to nine.
    for (const auto& l : leiautes()) {
        // One CNAB 240 bank stands for the layout.
        if (l.largura == 240 && std::string(l.nome) != "generic") continue;
        outros.push_back({daFamilia(l) + " return", daFamilia(l), {l.retorno, l.registro, l.trailer}});
        outros.push_back({daFamilia(l) + " remittance", daFamilia(l), {l.remessa, l.registro, l.trailer}});
    }
    struct Caso {
        std::string nome;
        Leitor leitor;
        std::vector<std::string> linhas;
        std::string leiaute;
    };
    // Each of the nine readers gets the seven files that are not of its own layout, which makes 63
    // cases, and the file without a header is number 64.
    std::vector<Caso> casos;
    for (const auto& l : leiautes())
        for (const Arquivo& a : outros)
            if (a.familia != daFamilia(l))
                casos.push_back({a.nome + " to " + l.nome, l.leitor, a.linhas, daFamilia(l)});
    // The first line is the header, never a record.
    casos.push_back({"Unibanco without its header",
                     ProcessarRetornoUnibanco,
                     {unibancoRegistro(), linha({{1, "9"}}, 500)},
                     "Unibanco"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The button is set again in each case, since the refusal before has turned it off.
        tela_->b_processa().SetEnabled(true);
        dialogs_->Expect(DialogKind::Warning,
                         std::string("O arquivo outro.ret não é um arquivo de retorno do layout ") + c.leiaute + ".");
        // The name must stay outro.ret, because the expected warning quotes it.
        EXPECT_THROW(le(c.leitor, arquivo(c.linhas, "outro.ret")), platform::ui::EAbort);
        EXPECT_EQ(dialogs_->Verify(), "");
        EXPECT_EQ(tela_->Q_Retorno().RecordCount(), 0);
        EXPECT_FALSE(botao());
    }
}

// A header of its own layout but one position longer or shorter is no
// header of that layout: refused before any row, the button off.
TEST_F(MisreadFiles, AHeaderOneCharacterLongerOrShorterIsRefused) {
    // For a width of 240 the headers tried have 241 and 239 positions. Their marks are intact,
    // apart from the last position of the shorter one, so it is the width that has to be checked.
    for (const auto& l : leiautes()) {
        for (const auto& [como, cabecalho] : {std::pair<std::string, std::string>{"longer", l.retorno + "X"},
                                              {"shorter", l.retorno.substr(0, l.retorno.size() - 1)}}) {
            SCOPED_TRACE(std::string(l.nome) + ", a header one character " + como);
            // The good file is read again before each try, so there is always a row that the
            // refusal must clear.
            le(l.leitor, arquivo({l.retorno, l.registro, l.trailer}));
            ASSERT_EQ(tela_->Q_Retorno().RecordCount(), 1) << "its own header is read";
            tela_->b_processa().SetEnabled(true);
            dialogs_->Expect(DialogKind::Warning,
                             std::string("O arquivo outro.ret não é um arquivo de retorno do layout ") +
                                 (l.largura == 240 ? "CNAB 240" : l.nome) + ".");
            EXPECT_THROW(le(l.leitor, arquivo({cabecalho, l.registro, l.trailer}, "outro.ret")), platform::ui::EAbort);
            EXPECT_EQ(dialogs_->Verify(), "");
            EXPECT_EQ(tela_->Q_Retorno().RecordCount(), 0);
            EXPECT_FALSE(botao());
        }
    }
}

// Unlike a wrong header, a short record is found in the middle of the reading: it ends with an
// error, and the row already listed is kept.
TEST_F(MisreadFiles, ARecordCutShortEndsTheReadingNamingItsLine) {
    for (const auto& l : leiautes()) {
        SCOPED_TRACE(l.nome);
        const std::string cortada = l.registro.substr(0, 200);
        const std::string m = mensagem(l.leitor, arquivo({l.retorno, l.registro, cortada, l.trailer}));
        EXPECT_EQ(
            m, "Linha 3 do arquivo de retorno: o registro tem 200 posições, e não " + std::to_string(l.largura) + ".");
        EXPECT_EQ(tela_->Q_Retorno().RecordCount(), 1) << "the rows before stay";
        EXPECT_FALSE(botao());
    }
}

// The same three lines are read twice, first as the helper writes them and then with CR alone. All
// that is compared of the rows must be equal, not just their number.
TEST_F(MisreadFiles, LinesEndedByCarriageReturnAloneReadAsTheirCrLfTwin) {
    for (const auto& l : leiautes()) {
        SCOPED_TRACE(l.nome);
        le(l.leitor, arquivo({l.retorno, l.registro, l.trailer}));
        const std::vector<Linha2> crlf = linhas2();
        // Without this check two empty lists would also count as equal.
        ASSERT_EQ(crlf.size(), 1u);
        const std::string caminho = (dir_ / "cr.ret").string();
        {
            // The stream is binary so that each CR reaches the file untouched, and the block
            // closes it before the reading.
            std::ofstream out(caminho, std::ios::binary);
            out << l.retorno << '\r' << l.registro << '\r' << l.trailer << '\r';
        }
        le(l.leitor, caminho);
        EXPECT_EQ(linhas2(), crlf);
    }
}

// The number table of the platform's conversion, through a reader's value
// field: what is no number ends the reading with the line and the column.
TEST_F(MisreadFiles, AValueFieldIsReadAsAStrictNumber) {
    struct Caso {
        std::string campo;
        std::string erro;  // empty: read, with this value
        double valor;
    };
    // The number read is in hundredths: 1 gives 0.01 and 1E5 gives 100000 / 100 = 1000. The comma
    // is the decimal sign, so -1,5 gives -0.015. 1e400 looks like a number but is beyond the range
    // of a double, and a blank field is an error, not zero.
    const std::vector<Caso> casos = {
        {"1", "", 0.01},
        {"-1,5", "", -0.015},
        {"1E5", "", 1000},
        {"nan", "'nan' não é um valor numérico válido", 0},
        {"NaN", "'NaN' não é um valor numérico válido", 0},
        {"inf", "'inf' não é um valor numérico válido", 0},
        {"-Infinity", "'-Infinity' não é um valor numérico válido", 0},
        {"0x1A", "'0x1A' não é um valor numérico válido", 0},
        {"1e400", "'1e400' não é um valor numérico válido", 0},
        {"", "'' não é um valor numérico válido", 0},
        {"12a", "'12a' não é um valor numérico válido", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("'" + c.campo + "'");
        // The field is filled up with blanks to its 15 positions. A text longer than that would
        // make the subtraction wrap round, since sizes are unsigned. The messages quote the text
        // without these blanks.
        const std::string valor = c.campo + std::string(15 - c.campo.size(), ' ');
        const std::string m = mensagem(ProcessarRetornoCNAB240,
                                       arquivo({cabecalhoArquivo("001"), segA("001", valor), trailerArquivo("001")}));
        if (c.erro.empty()) {
            EXPECT_EQ(m, "");
            // The helper writes the same text to both value fields, so the payment value can be
            // checked here while the error below names the document value.
            EXPECT_DOUBLE_EQ(tela_->Q_Retorno().FieldByName("VALOR_PAGAMENTO")->AsFloat(), c.valor);
        } else {
            EXPECT_EQ(m, "Linha 2 do arquivo de retorno, campo VALOR_DOCUMENTO: " + c.erro);
            // The bad record is the only one in the file, so no row may be left of it.
            EXPECT_EQ(tela_->Q_Retorno().RecordCount(), 0);
            EXPECT_FALSE(botao());
        }
    }
}

TEST_F(MisreadFiles, ErrorsThatEndAReadingNameTheLineAndTheField) {
    struct Caso {
        const char* nome;
        Leitor leitor;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    std::string hsbc = cabecalhoArquivo("399");
    // The same position 181 that cabecalhoHsbc fills in the tests of the banks.
    hsbc.replace(180, 1, "X");
    const std::vector<Caso> casos = {
        {"a bank code with a letter",
         ProcessarRetornoCNAB240,
         {cabecalhoArquivo("001"),
          detalhe("001", 'A', {{21, "2X7"}, {74, "1501"}, {155, "16122026"}, {163, "000000000000100"}, {231, "00"}}),
          trailerArquivo("001")},
         "Linha 2 do arquivo de retorno, campo BANCO: '2X7' não é um valor numérico válido"},
        {"a payment date that is no date",
         ProcessarRetornoCNAB240,
         {cabecalhoArquivo("001"),
          detalhe("001", 'A', {{74, "1501"}, {155, "16132026"}, {163, "000000000000100"}, {231, "00"}}),
          trailerArquivo("001")},
         "Linha 2 do arquivo de retorno, campo DATA_PAGAMENTO: '16/13/2026' não é uma data válida"},
        {"the scheduling flag of HSBC's header",
         ProcessarRetornoHSBC,
         {hsbc, trailerArquivo("399")},
         "Linha 1 do arquivo de retorno, campo de agendamento (posição 181): 'X' não é um valor numérico válido"},
        {"Unibanco's value",
         ProcessarRetornoUnibanco,
         {unibanco("2"), unibancoRegistro("00000000nan00"), linha({{1, "9"}}, 500)},
         "Linha 2 do arquivo de retorno, campo VALOR_DOCUMENTO: '00000000nan00' não é um valor numérico válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A reading that ends without an error gives an empty text, so it fails this comparison
        // too.
        EXPECT_EQ(mensagem(c.leitor, arquivo(c.linhas)), c.mensagem);
    }
}

}  // namespace
}  // namespace returns::testing
