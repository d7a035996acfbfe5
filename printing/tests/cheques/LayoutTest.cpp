// The texts of a cheque apart from the screen: the two word lines of the
// front, the payee, the back and the pages of a plain-text copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/ChequeLayout.h"

namespace printing {
namespace {

// Characters from..to (1-based) of a text that does not repeat within 10.
std::string E(int from, int to) {
    // Built once, 300 characters long. Positions count from 1, so E(56, 58) is "FGH", and a range
    // that ends before it starts gives an empty text. As neighbouring characters differ, a cut
    // that is off by one shows up.
    static const std::string base = [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "ABCDEFGHIJ";
        return s;
    }();
    return to < from ? std::string()
                     : base.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}
// n must not be negative: the cast would turn it into a huge length.
std::string s(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

struct CasoExtenso {
    int tamanho;
    std::string linha1, linha2;
};

TEST(ChequeWords, WithoutTheValueTheWordsFillLinesOf55And110) {
    const CasoExtenso casos[] = {
        {10, "(" + E(1, 10) + s(43) + ")", "(" + s(54) + ")"},
        {52, "(" + E(1, 52) + s(1) + ")", "(" + s(54) + ")"},
        {53, "(" + E(1, 53) + ")", "(" + s(55) + ")"},
        // One past the end at the line's end: the fill goes to line 2.
        {54, "(" + E(1, 54), s(54) + ")"},
        {55, "(" + E(1, 55), s(53) + ")"},
        {100, "(" + E(1, 55), E(56, 100) + s(8) + ")"},
        {108, "(" + E(1, 55), E(56, 108) + ")"},
        {109, "(" + E(1, 55), E(56, 109)},
        // Too long: cut at 110, no bracket.
        {140, "(" + E(1, 55), E(56, 110)},
    };
    for (const CasoExtenso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const auto [l1, l2] = LinhasExtensoCheque(E(1, c.tamanho), false, "1.234,56");
        EXPECT_EQ(l1, c.linha1);
        EXPECT_EQ(l2, c.linha2);
    }
}

TEST(ChequeWords, WithTheValueTheFirstLineIsShorterByTheValue) {
    const std::string v = "(1.234,56)(";  // L = 8: line 1 up to 44, line 2 from 45, filled up to 99
    const CasoExtenso casos[] = {
        {10, v + E(1, 10) + s(32) + ")", "(" + s(57) + ")"},
        {42, v + E(1, 42) + ")", "(" + s(58) + ")"},
        {43, v + E(1, 43), s(54) + ")"},
        {44, v + E(1, 44), s(53) + ")"},
        {90, v + E(1, 44), E(45, 90) + s(7) + ")"},
        {100, v + E(1, 44), E(45, 100) + ")"},
        {120, v + E(1, 44), E(45, 110)},
    };
    for (const CasoExtenso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const auto [l1, l2] = LinhasExtensoCheque(E(1, c.tamanho), true, "1.234,56");
        EXPECT_EQ(l1, c.linha1);
        EXPECT_EQ(l2, c.linha2);
    }
    // Accented capitals count as one position each.
    const auto [l1, l2] = LinhasExtensoCheque("MILHÃO", false, "1,00");
    // 6 + 47 = 53 positions; counting UTF-8 bytes, where Ã takes two, would leave one star less.
    EXPECT_EQ(l1, "(MILHÃO" + s(47) + ")");
}

TEST(ChequeTexts, PayeeAndBack) {
    // The payee is filled with stars to 55: 13 + 42, 40 + 15, 4 + 51. A name of 56 is past that
    // width and comes back uncut.
    EXPECT_EQ(NominalCheque("JOSE DA SILVA"), "JOSE DA SILVA" + s(42));
    EXPECT_EQ(NominalCheque(std::string(40, 'N')), std::string(40, 'N') + s(15));
    EXPECT_EQ(NominalCheque(std::string(56, 'N')), std::string(56, 'N'));
    EXPECT_EQ(NominalCheque("JOÃO"), "JOÃO" + s(51));

    // A bank number replaces the title's own, so 0001234 appears and not 55; "." and "-" count as
    // no bank number and let the title's own through.
    EXPECT_EQ(TextoVersoCheque({{"NF", "123/1", "."}, {"DM", "55", "0001234"}, {"DM", "56", "-"}}),
              "NF-123/1, DM-0001234, DM-56");
    EXPECT_EQ(TextoVersoCheque({}), "");
    EXPECT_TRUE(ContinuacaoVersoCheque(std::string(20, 'x')).empty());
    const std::string t = E(1, 300) + E(1, 40);  // 340 characters
    const auto resto = ContinuacaoVersoCheque(t);
    // The first 20 characters belong to the opening line, which leaves 320. Five pieces of 60
    // cover 300 of them.
    ASSERT_EQ(resto.size(), 5u);
    EXPECT_EQ(resto[0], t.substr(20, 60));
    EXPECT_EQ(resto[4], t.substr(260, 60));  // up to 320; the rest is not printed
    EXPECT_EQ(ContinuacaoVersoCheque(E(1, 85)), (std::vector<std::string>{E(21, 80), E(81, 85)}));
}

CopiaCheque copia(int linhas) {
    CopiaCheque c;
    c.Numero = 7;
    c.NomeBanco = "BANCO ITAU SA";
    c.Agencia = "1234";
    c.Data = "05/03/2024";
    c.Documento = "101";
    c.Valor = 1234.5;
    c.Extenso = "MIL";
    c.Nominal = "ACME LTDA";
    // Pads the number to 10 characters and the description to 40 (9 + 31), the widths the expected
    // detail line relies on.
    for (int i = 1; i <= linhas; ++i)
        c.Linhas.push_back({"NF", "T" + std::to_string(i) + std::string(10 - 1 - std::to_string(i).size(), ' '),
                            "DESCRICAO" + std::string(31, ' '), 10.0 * i});
    return c;
}

// Rows 15 and 29 are the ones that open pages 2 and 3. With 14 or 28 the last page is exactly
// full, and no empty continuation may follow.
TEST(ChequeCopy, PagesOf34LinesBreakAfter14RowsWhenRowsRemain) {
    struct Caso {
        int linhas;
        std::vector<std::string> paginas;  // the first line of each page
    } casos[] = {
        {14, {"Copia: 7/1"}},
        {15, {"Copia: 7/1", "CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2"}},
        {28, {"Copia: 7/1", "CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2"}},
        {29,
         {"Copia: 7/1", "CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2",
          "CONTINUACAO DA COPIA ANTERIOR         Copia: 7/3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        const auto l = LinhasCopiaCheque(copia(c.linhas));
        ASSERT_EQ(l.size(), 34 * c.paginas.size());
        for (std::size_t p = 0; p < c.paginas.size(); ++p) {
            const std::string& primeira = l[34 * p];
            // The indentation is stripped because a first page and a continuation are indented
            // differently.
            EXPECT_EQ(primeira.substr(primeira.find_first_not_of(' ')), c.paginas[p]);
            if (p + 1 < c.paginas.size()) {
                // The notice closes every page that breaks, three blank lines under it.
                EXPECT_EQ(l[34 * p + 30], "       CONTINUA NA PROXIMA COPIA");
                EXPECT_EQ(l[34 * p + 29], "");
                EXPECT_EQ(l[34 * p + 33], "");
            }
        }
        // Counting the rows over all pages shows that none is lost or repeated at a break.
        int detalhes = 0;
        for (const auto& x : l)
            if (x.rfind("      NF T", 0) == 0) ++detalhes;
        EXPECT_EQ(detalhes, c.linhas);
    }
    const auto l = LinhasCopiaCheque(copia(1));
    const std::vector<std::string> cabecalho = {
        std::string(46, ' ') + "Copia: 7/1",
        std::string(12, ' ') + "BANCO ITAU SA",
        std::string(12, ' ') + "1234" + std::string(44, ' ') + "05/03/2024",
        "",
        "",
        std::string(8, ' ') + "       101" + std::string(30, ' ') + "1.234,50",
        "",
        std::string(7, ' ') + "MIL",
        std::string(7, ' '),
        "",
        std::string(29, ' ') + "ACME LTDA",
        std::string(5, ' ') + std::string(69, '='),
        "      NF T1         DESCRICAO" + std::string(31, ' ') + " " + "       10,00",
    };
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 13), cabecalho);
    // The continuation page repeats the bank, agency and payee lines.
    const auto c = LinhasCopiaCheque(copia(15));
    // Page 2 starts at 34. Bank and agency keep their places 1 and 2, but the payee moves from 10
    // to 45 - 34 = 11, so the first row stands at 13 and not at 12.
    EXPECT_EQ(c[35], cabecalho[1]);
    EXPECT_EQ(c[36], cabecalho[2]);
    EXPECT_EQ(c[45], cabecalho[10]);
    EXPECT_EQ(c[46], cabecalho[11]);
    EXPECT_EQ(c[47].substr(0, 13), "      NF T15 ");
}

}  // namespace
}  // namespace printing
