/*
 * Pins the text routines by tables of inputs and expected results: trimming and filling, month
 * names, accent removal, number formatting, date parts and the check digits of barcodes, typed
 * lines and accounts. The barcode tests start from three constants, chosen by their modulo 11
 * remainder, and derive broken variants from them by changing single positions. Several cases mark
 * the line between input that is refused with false, input that is counted as zero and input that
 * throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

using namespace core;

namespace {

// A barcode with its general check digit (position 5) replaced by d.
std::string withDigit5(std::string barcode, char d) {
    // The text arrives by value, so the shared constants stay untouched. It must hold at least
    // five characters.
    barcode[4] = d;
    return barcode;
}

// The digit is 11 minus the remainder: 11 - 8 = 3 and 11 - 3 = 8. Remainder 1 would give 10, which
// is no single digit, and becomes 1.
const std::string kBarcodeR8 = "00193900000000100000000001234567890123456717";  // remainder 8: digit 3
const std::string kBarcodeR3 = "00198900000000123460000001234567890123456717";  // remainder 3: digit 8
const std::string kBarcodeR1 = "23791100000000123453381286000782713695000063";  // remainder 1: digit 1
// Three fields of 9, 10 and 10 digits, each followed by its own modulo 10 digit, fill the first 32
// positions. For 001900000 the doubled 1 and the plain 9 add up to 11, so the digit is 9. The
// general digit 3 follows at index 32.
const std::string kTypedLine = "00190000090123456789701234567178390000000010000";

}  // namespace

TEST(TextRoutines, DigitsBlanksAndFills) {
    EXPECT_EQ(SomenteNumeros("12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(SomenteNumeros("sem dígitos"), "");
    EXPECT_EQ(SomenteNumeros("①2٣4"), "24");  // only '0' to '9' are digits

    EXPECT_EQ(RetiraEspacosEsquerda("   x "), "x ");
    EXPECT_EQ(RetiraEspacosDireita("  x   "), "  x");
    EXPECT_EQ(RetiraEspacos("   "), "");
    EXPECT_EQ(RetiraEspacos("\t a \t"), "\t a \t");  // only character 32 is a blank

    struct Fill {
        const char* texto;
        int tamanho;
        const char* zeros;
        const char* espacos;
    };
    // The fill is computed from the untrimmed length: " 12" has three characters, so a width of 5
    // adds two zeros, and dropping the blank leaves "0012", one short of the width.
    const Fill fills[] = {
        {"123", 6, "000123", "   123"}, {"1234567", 5, "1234567", "1234567"},  // never cuts
        {" 12", 5, "0012", "  12"},                                            // the blank counts, then goes
        {"ção", 5, "00ção", "  ção"},                                          // characters, not bytes
        {"", 3, "000", "   "},          {"7", 0, "7", "7"},
    };
    for (const auto& f : fills) {
        EXPECT_EQ(PreencheZerosEsquerda(f.texto, f.tamanho), f.zeros) << f.texto;
        EXPECT_EQ(PreencheEspacosEsquerda(f.texto, f.tamanho), f.espacos) << f.texto;
    }

    EXPECT_EQ(ReplicaCaractere(U'ç', 3), "ççç");
    // A negative count gives an empty text, as zero does for Espacos.
    EXPECT_EQ(ReplicaCaractere(U'x', -1), "");
    EXPECT_EQ(Espacos(4), "    ");
    EXPECT_EQ(Espacos(0), "");
    EXPECT_EQ(SubstituiCaractere("a.b.ç", U'.', U'ã'), "aãbãç");
}

TEST(TextRoutines, MonthNames) {
    EXPECT_EQ(NomeMes(1), "Janeiro");
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_EQ(NomeMes(12), "Dezembro");
    // Numbers outside 1 to 12 give an empty name instead of an error.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

TEST(TextRoutines, RemoveAcentosFollowsTheBankTable) {
    struct Case {
        const char* in;
        const char* out;
    };
    // One character gives one character, so the length in characters is kept. That is why the row
    // of 14 symbols with 13 blanks between them becomes 27 blanks.
    const Case cases[] = {
        {"AÇÃO é", "ACAO e"},
        {"Ü ü ð × « » ®", "Ü ü ð × « » ®"},  // not in the table: kept
        {"Œœ", "RS"},
        {"ß§¦", "boa"},
        {"“x”", "“x "},  // only the right quote becomes a blank
        {"£'\"", "   "},
        {"ÀÁÂÃÄÅÆ àáâãäåæ", "AAAAAAA aaaaaaa"},
        {"ÈÉÊË ÌÍÎÏ ÒÓÔÕÖØ ÙÚÛ Ñ Ý Ÿ", "EEEE IIII OOOOOO UUU N Y Y"},
        {"ñ ý ÿ ¥ µ ¢ ª º ° ¡", "n y y y u c a o o I"},
        {"Š Ž ž ƒ ² ³ Ð", "S Z z f 2 3 D"},
        {"† ‡ ÷ ± ¼ ½ ¾ ¿ Þ þ © ¬ ¶ ¤", "                           "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveAcentos(c.in), c.out) << c.in;
}

TEST(TextRoutines, RemoveAcentosTakesEveryRowOfTheTableAndKeepsTheRest) {
    // The bank's table, row by row: what a character becomes, and the code
    // points that become it. Lower-case letters stay lower case.
    struct Row {
        char32_t becomes;
        std::vector<char32_t> from;
    };
    const std::vector<Row> table = {
        {U' ', {34, 39, 163, 164, 169, 172, 177, 182, 188, 189, 190, 191, 222, 247, 254, 8221, 8224, 8225}},
        {U'A', {192, 193, 194, 195, 196, 197, 198}},
        {U'a', {224, 225, 226, 227, 228, 229, 230, 166, 170}},
        {U'C', {199}},
        {U'c', {231, 162}},
        {U'D', {208}},
        {U'E', {200, 201, 202, 203}},
        {U'e', {232, 233, 234, 235}},
        {U'I', {204, 205, 206, 207, 161}},
        {U'i', {236, 237, 238, 239}},
        {U'N', {209}},
        {U'n', {241}},
        {U'O', {210, 211, 212, 213, 214, 216}},
        {U'o', {242, 243, 244, 245, 246, 248, 167, 176, 186}},
        {U'U', {217, 218, 219}},
        {U'u', {249, 250, 251, 181}},
        {U'Y', {221, 376}},
        {U'y', {253, 255, 165}},
        {U'b', {223}},
        {U'R', {338}},
        {U'S', {339, 352}},
        {U'Z', {381}},
        {U'z', {382}},
        {U'f', {402}},
        {U'2', {178}},
        {U'3', {179}},
    };
    // Indexed by code point; 8226 entries are needed for the highest listed one, 8225.
    std::vector<bool> listed(8226, false);
    for (const Row& row : table)
        for (char32_t c : row.from) {
            listed[c] = true;
            // The x on each side shows that the neighbours survive and that exactly one character
            // takes the place of the listed one.
            EXPECT_EQ(RemoveAcentos(platform::utf8::encode({U'x', c, U'x'})),
                      platform::utf8::encode({U'x', row.becomes, U'x'}))
                << "code point " << static_cast<unsigned>(c);
        }
    // Every other character up to the last listed one is kept as it is.
    for (char32_t c = 1; c < listed.size(); ++c) {
        if (listed[c] || (c >= 0xD800 && c <= 0xDFFF)) continue;
        const std::string text = platform::utf8::encode({c});
        EXPECT_EQ(RemoveAcentos(text), text) << "code point " << static_cast<unsigned>(c);
    }
}

TEST(TextRoutines, FormattedNumbersKeepEveryDigit) {
    struct Case {
        const char* in;
        const char* n15;
        const char* n8;
    };
    // The widths 15 and 8 are minimums. Leading zeros go before the fill, so "0000000042" shrinks
    // to "00000042", while "1234567890" keeps its ten digits in both. 9007199254740993 is 2 to the
    // power of 53 plus 1, which a double would round.
    const Case cases[] = {
        {"", "000000000000000", "00000000"},
        {"abc", "000000000000000", "00000000"},
        {"R$ 1.234,56", "000000000123456", "00123456"},
        {"0000000042", "000000000000042", "00000042"},
        {"1234567890", "000001234567890", "1234567890"},
        // Beyond the range of a floating-point value: still exact.
        {"12345678901234567890", "12345678901234567890", "12345678901234567890"},
        {"9007199254740993", "9007199254740993", "9007199254740993"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormataNumero15(c.in), c.n15) << c.in;
        EXPECT_EQ(FormataNumero8(c.in), c.n8) << c.in;
    }
}

TEST(TextRoutines, DateTimeParts) {
    // A leap day with a different number in each part, so two parts swapped by mistake cannot
    // pass.
    TDataHoraDecodificada d = DecodificaDataHora(platform::DateTime::fromDateTime(2024, 2, 29, 23, 59, 58, 123));
    EXPECT_EQ(d.Ano, 2024);
    EXPECT_EQ(d.Mes, 2);
    EXPECT_EQ(d.Dia, 29);
    EXPECT_EQ(d.Hora, 23);
    EXPECT_EQ(d.Minuto, 59);
    EXPECT_EQ(d.Segundo, 58);
    EXPECT_EQ(d.MiliSegundo, 123);
}

TEST(TextRoutines, BarcodeGeneralDigit) {
    struct Case {
        std::string barcode;
        int digit;
    };
    const Case cases[] = {{kBarcodeR8, 3}, {kBarcodeR3, 8}, {kBarcodeR1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DigitoCodigoBarras(c.barcode), c.digit) << c.barcode;
        // Position 5 takes no part in the sum.
        EXPECT_EQ(DigitoCodigoBarras(withDigit5(c.barcode, '0')), c.digit) << c.barcode;
        EXPECT_TRUE(ValidaCodigoBarras(c.barcode)) << c.barcode;
        // Yields a digit from 1 to 9 that differs from the right one: 3 gives 4, 8 gives 9 and 1
        // gives 2.
        char wrong = static_cast<char>('0' + (c.digit % 9) + 1);
        EXPECT_FALSE(ValidaCodigoBarras(withDigit5(c.barcode, wrong))) << c.barcode;
    }
    // The barcode's rule is not the general modulo 11 at remainder 1.
    std::string r1WithoutDigit = kBarcodeR1.substr(0, 4) + kBarcodeR1.substr(5);
    // Over the same 43 digits the general routine turns remainder 1 into 0, where the barcode rule
    // gives 1. The two must not be merged.
    EXPECT_EQ(DigitoVerificador(r1WithoutDigit, 11), 0);

    // One wrong digit anywhere else is caught too.
    std::string changed = kBarcodeR8;
    // Here 6 becomes 7 at weight 7, so the remainder moves from 8 to 15 - 11 = 4 and the digit
    // would have to be 7 instead of 3.
    changed[30] = changed[30] == '9' ? '0' : static_cast<char>(changed[30] + 1);
    EXPECT_FALSE(ValidaCodigoBarras(changed));

    // Trimmed, cut to 44, filled with zeros; letters count as 0.
    EXPECT_EQ(DigitoCodigoBarras("  " + kBarcodeR8 + "999  "), 3);
    EXPECT_EQ(DigitoCodigoBarras("0019"), DigitoCodigoBarras("0019" + std::string(40, '0')));
    EXPECT_EQ(DigitoCodigoBarras("001939000000001000000000012345678901234567x7"),
              DigitoCodigoBarras("00193900000000100000000001234567890123456707"));
}

TEST(TextRoutines, BarcodeValidationOfShortAndBadTexts) {
    EXPECT_FALSE(ValidaCodigoBarras(""));
    EXPECT_FALSE(ValidaCodigoBarras("0019"));
    // A short text is refused before any position is read as a digit.
    for (const char* shortText : {"ABCD", "00 9", "x"}) EXPECT_FALSE(ValidaCodigoBarras(shortText)) << shortText;
    // Missing positions count as 0: 0*4 + 0*3 + 1*2 + 9*9 = 83, remainder 6, digit 5.
    EXPECT_EQ(DigitoCodigoBarras("0019"), 5);
    // Five characters are enough, since the fifth is the digit to compare; the positions after it
    // count as 0.
    EXPECT_TRUE(ValidaCodigoBarras("00195"));
    EXPECT_FALSE(ValidaCodigoBarras("00194"));
    // A letter counts as 0 inside the sum, but at position 5 it is read as the digit itself, so a
    // letter or a blank there throws.
    EXPECT_THROW(ValidaCodigoBarras(withDigit5(kBarcodeR8, 'x')), std::invalid_argument);
    EXPECT_THROW(ValidaCodigoBarras("0019 " + kBarcodeR8.substr(5)), std::invalid_argument);
}

TEST(TextRoutines, TypedLineFieldDigits) {
    EXPECT_TRUE(ValidaLinhaDigitavel(kTypedLine));
    // Every position of the three fields and their digits is checked.
    for (std::size_t pos = 0; pos < 32; ++pos) {
        std::string wrong = kTypedLine;
        // Moves the digit up by one, with 9 going round to 0, so the text stays numeric and the
        // refusal comes from the check digit.
        wrong[pos] = wrong[pos] == '9' ? '0' : static_cast<char>(wrong[pos] + 1);
        EXPECT_FALSE(ValidaLinhaDigitavel(wrong)) << "position " << pos + 1;
    }
    // The general digit, the due-date factor and the value go unchecked.
    std::string tail = kTypedLine;
    tail[32] = '0';
    tail[40] = '7';
    EXPECT_TRUE(ValidaLinhaDigitavel(tail));
    // The first 32 positions hold all that is tested, so a text of that length passes and one of
    // 31 is refused.
    EXPECT_TRUE(ValidaLinhaDigitavel(kTypedLine.substr(0, 32)));

    EXPECT_FALSE(ValidaLinhaDigitavel(kTypedLine.substr(0, 31)));
    EXPECT_FALSE(ValidaLinhaDigitavel(""));
    std::string letter = kTypedLine;
    letter[3] = 'A';
    EXPECT_THROW(ValidaLinhaDigitavel(letter), std::invalid_argument);
    letter = kTypedLine;
    letter[45] = '.';  // read, though not tested
    EXPECT_THROW(ValidaLinhaDigitavel(letter), std::invalid_argument);
}

TEST(TextRoutines, ModuloTenAndEleven) {
    struct Case {
        const char* texto;
        int mod10;
        int mod11;
    };
    // Modulo 10 doubles each second digit from the right and adds the digits of the products:
    // "12345" gives 1 + 4 + 6 + 2 + 2 = 15, digit 5. Modulo 11 weights from the right with 2, 3, 4
    // and on: 10 + 12 + 12 + 10 + 6 = 50, remainder 6, digit 5.
    const Case cases[] = {
        {"0000000001", 8, 9}, {"1", 8, 9},      {"12345", 5, 5},     {"7", 5, 8},
        {"19", 0, 1},         {"261533", 4, 9}, {"0", 0, 0},         {"6", 7, 0},  // mod 11: R = 1 gives 0
        {"5", 9, 1},          {"", 0, 0},       {"1.2-3/4 5", 5, 5},               // other characters skipped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitoVerificador(c.texto, 10), c.mod10) << c.texto;
        EXPECT_EQ(DigitoVerificador(c.texto, 11), c.mod11) << c.texto;
    }
    // A modulus other than 10 and 11 gives 0 and no error, so a caller cannot tell it from a real
    // digit 0.
    EXPECT_EQ(DigitoVerificador("12345", 12), 0);
    EXPECT_EQ(DigitoVerificador("12345", 0), 0);
}

TEST(TextRoutines, BradescoAccountDigit) {
    struct Case {
        const char* numero;
        const char* digito;
    };
    // The weights run 2 to 7 from the right and start again: "1234567" sums to 106, remainder 7,
    // digit 4. For "  123" the digits land on positions 3 to 5 with weights 6, 5 and 4, so 6 + 10
    // + 12 = 28, remainder 6, digit 5. Remainder 1 gives "0".
    const Case cases[] = {{"1234567", "4"},
                          {"0", "0"},
                          {"1", "9"},
                          {"123", "6"},
                          {"6", "0"},
                          // The blanks count in the fill ("00123"), the missing positions as 0.
                          {"  123", "5"}};
    for (const auto& c : cases) EXPECT_EQ(DigitoContaBradesco(c.numero), c.digito) << c.numero;
    EXPECT_THROW(DigitoContaBradesco("12a"), std::invalid_argument);
}
