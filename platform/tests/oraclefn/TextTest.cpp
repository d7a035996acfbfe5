/*
 * Runs the Oracle text functions over tables of inputs and expected results: substring, search,
 * padding, case, trimming, replacing and joining, with nvl, nvl2 and decode for choosing among
 * values. Each test builds its own table and compares the Values row by row, sharing no state with
 * the others. Two rules run through the tables: empty text counts as null, and positions and
 * lengths count characters, not UTF-8 bytes. Calls meant to fail go through oraCodeOf, whose
 * answer is compared with an Oracle error number.
 */
#include "OracleTestSupport.h"
#include "platform/oracle/functions/OracleFunctions.h"

using namespace platform;
using namespace platform::oracle;

TEST(OracleText, SubstrPositionsInCharacters) {
    struct Case {
        Value s, pos;
        // An absent length takes the text to its end, while a null length makes the result null,
        // so the two need separate states.
        std::optional<Value> len;
        Value expected;
    };
    // A negative position counts back from the end: in the four characters of "ação", -2 starts at
    // the third and gives "ão". One before the beginning, such as -5, gives null instead of being
    // clipped. Position 0 acts as 1, and fractions are dropped, so 1.9 is 1 both as position and
    // as length.
    const Case cases[] = {
        {"ação", 1, 2, "aç"},
        {"ação", 0, 2, "aç"},
        {"ação", 3, std::nullopt, "ão"},
        {"ação", -2, std::nullopt, "ão"},
        {"ação", -4, 1, "a"},
        {"ação", -5, std::nullopt, Value()},
        {"ação", 5, std::nullopt, Value()},
        {"ação", 2, 0, Value()},
        {"ação", 2, -1, Value()},
        {"abc", 2, 10, "bc"},
        {"abc", 1.9, 1.9, "a"},
        {"abc", Value(), 1, Value()},
        {"abc", 1, Value(), Value()},
        {"", 1, 1, Value()},
        {std::int64_t(123456), 2, 3, "234"},
        {1.5, 1, std::nullopt, "1,5"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(substrText(c.s, c.pos, c.len), c.expected) << "case " << i;
    }
}

TEST(OracleText, InstrForwardBackwardAndOccurrence) {
    struct Case {
        Value s, sub, pos, occ, expected;
    };
    // A negative position counts from the end and searches towards the start, yet the answer is
    // still counted from the start. In "banana", -3 is position 4, where "an" begins, so 4 is
    // found; -4 is position 3, so the nearest match is at 2. Position 0 finds nothing, and a null
    // text or null search gives null, not 0.
    const Case cases[] = {
        {"banana", "an", 1, 1, std::int64_t(2)},
        {"banana", "an", 3, 1, std::int64_t(4)},
        {"banana", "an", 1, 2, std::int64_t(4)},
        {"banana", "an", 1, 3, std::int64_t(0)},
        {"banana", "an", -1, 1, std::int64_t(4)},
        {"banana", "an", -1, 2, std::int64_t(2)},
        {"banana", "an", -3, 1, std::int64_t(4)},
        {"banana", "an", -4, 1, std::int64_t(2)},
        {"banana", "an", 0, 1, std::int64_t(0)},
        {"banana", "x", 1, 1, std::int64_t(0)},
        {"ação", "ã", 1, 1, std::int64_t(3)},
        {"banana", Value(""), 1, 1, Value()},
        {Value(), "a", 1, 1, Value()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(instrText(c.s, c.sub, c.pos, c.occ), c.expected) << "case " << i;
    }
    // Occurrence 0 raises an error instead of answering 0, which is kept for a search that found
    // nothing.
    EXPECT_EQ(oraCodeOf([] { instrText("banana", "a", 1, 0); }), 1428);
}

TEST(OracleText, PaddingCaseTrimAndReplace) {
    struct Case {
        Value got, expected;
    };
    // The calls run while the table is built, so one that throws ends the test before any row is
    // compared. Padding "ab" to 5 with "xy" needs three characters, hence "xyx" in front; text
    // that is too long keeps its first characters even when padded on the left. The product
    // 1234.56 * 100 must become the digits 123456 with no fractional tail, or the 14-character
    // field would be wrong.
    const Case cases[] = {
        {padText("5", 3, "0", true), "005"},
        {padText("12345", 3, " ", true), "123"},
        {padText("ab", 5, "xy", true), "xyxab"},
        {padText("ação", 6, "*", true), "**ação"},
        {padText("ab", 5, " ", false), "ab   "},
        {padText("ação", 2, " ", false), "aç"},
        {padText("ab", 0, " ", false), Value()},
        {padText("ab", 4, Value(), true), Value()},
        {padText(std::int64_t(123456), 14, std::int64_t(0), true), "00000000123456"},
        {padText(1234.56 * 100, 14, std::int64_t(0), true), "00000000123456"},
        {upperText("ação"), "AÇÃO"},
        {upperText("élan vital"), "ÉLAN VITAL"},
        {lowerText("ÁRVORE"), "árvore"},
        {upperText(""), Value()},
        {lengthText("ação"), std::int64_t(4)},
        {lengthText(""), Value()},
        {lengthText(std::int64_t(-12)), std::int64_t(3)},
        {trimText("  a b  ", " ", true, true), "a b"},
        {trimText("   ", " ", true, true), Value()},
        {trimText("xxaxx", "x", true, false), "axx"},
        {trimText("xxaxx", "x", false, true), "xxa"},
        {trimText("çaç", "ç", true, true), "a"},
        {trimText("abc", Value(), true, true), Value()},
        {replaceText("a-b-c", "-", Value()), "abc"},
        {replaceText("a-b", "-", "+"), "a+b"},
        {replaceText("--", "-", Value()), Value()},
        {replaceText("abc", Value(), "x"), "abc"},
        {replaceText("ação", "ç", "c"), "acão"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(OracleText, ConcatCountsNullAsEmpty) {
    struct Case {
        std::vector<Value> parts;
        Value expected;
    };
    // Numbers take a decimal comma and dates lose their time of day when joined. The result is
    // null only if no part contributes text.
    const Case cases[] = {
        {{"a", Value(), "b"}, "ab"},
        {{Value(), ""}, Value()},
        {{"Valor: ", 1.5}, "Valor: 1,5"},
        {{"(", std::int64_t(7), ") "}, "(7) "},
        {{DateTime::fromDate(2024, 3, 15), " - x"}, "15/03/2024 - x"},
        {{DateTime::fromDateTime(2024, 3, 15, 10, 0, 0)}, "15/03/2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(concatValues(c.parts), c.expected);
}

TEST(OracleText, NvlAndDecodeTreatEmptyTextAsNull) {
    struct Case {
        Value got, expected;
    };
    // decode takes a value, then search and result pairs, then an optional default; with no match
    // and no default it gives null. Unlike ordinary SQL equality, a null here matches a null
    // search. The first match wins, and a number as first search makes the comparison numeric, so
    // "2,0" equals 2.
    const Case cases[] = {
        {nvl("", "x"), "x"},
        {nvl(Value(), std::int64_t(0)), std::int64_t(0)},
        {nvl("a", "x"), "a"},
        {nvl(std::int64_t(0), std::int64_t(1)), std::int64_t(0)},
        {nvl2("", std::int64_t(1), std::int64_t(2)), std::int64_t(2)},
        {nvl2("a", std::int64_t(1), std::int64_t(2)), std::int64_t(1)},
        {decode({Value(), Value(), std::int64_t(0), std::int64_t(5)}), std::int64_t(0)},
        {decode({"", Value(), std::int64_t(0), std::int64_t(5)}), std::int64_t(0)},
        {decode({std::int64_t(3), Value(), std::int64_t(0), std::int64_t(3)}), std::int64_t(3)},
        {decode({"J", "J", "cnpj", "F", "cpf"}), "cnpj"},
        {decode({"F", "J", "cnpj", "F", "cpf"}), "cpf"},
        {decode({"X", "J", "cnpj", "F", "cpf"}), Value()},
        {decode({"X", "J", "cnpj", "outro"}), "outro"},
        {decode({std::int64_t(1), "1", "texto"}), "texto"},
        {decode({std::int64_t(2), 2.0, "número"}), "número"},
        {decode({"2,0", std::int64_t(2), "número"}), "número"},
        {decode({std::int64_t(0), std::int64_t(0), "p", "q"}), "p"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    // The numeric search forces "abc" to be converted, so the call fails instead of passing over
    // the pair and giving null.
    EXPECT_EQ(oraCodeOf([] { decode({"abc", std::int64_t(1), "x"}); }), 1722);
}
