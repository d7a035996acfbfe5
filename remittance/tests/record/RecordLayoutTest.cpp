/*
 * Checks a table of named field positions twice over: when a layout is built from it, and when a
 * row is rendered through it. Building refuses a table that does not tile the record exactly, or
 * whose constant, cut or source does not suit its field. Rendering takes each value from its
 * source, cuts it where the field has a cut, then fills it to the field's width. Widths count
 * characters, so accented text is part of the data, and a value with no cut may make the record
 * longer than declared.
 */
#include "remittance/RecordLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using remittance::FieldKind;
using remittance::FieldShape;

using Row = std::map<std::string, std::string>;
using F = remittance::Fields<Row>;
using Layout = remittance::RecordLayout<Row>;

remittance::FieldSource<Row> col(std::string name) {
    // The name is captured by value because the returned source outlives this call's parameter.
    return [name](const Row& r) {
        auto it = r.find(name);
        // An absent column gives an empty string, which the field then turns into all fill.
        return it == r.end() ? std::string() : it->second;
    };
}

Layout sample() {
    // The widths 3 + 1 + 8 + 2 + 6 add up to the declared 20, without which the constructor would
    // throw. Of the two numbers and the name, just "nome" has a cut, so a long "banco" or "valor"
    // is kept whole.
    return Layout("amostra", 20,
                  {
                      {"banco", 1, 3, F::zeros(col("banco"))},
                      {"tipo", 4, 4, F::literal("3")},
                      {"nome", 5, 12, F::spaces(col("nome"), 8)},
                      {"brancos", 13, 14, F::blank()},
                      {"valor", 15, 20, F::zeros(col("valor"))},
                  });
}

TEST(RecordLayout, RendersFieldsInTableOrderWithTheirFills) {
    struct Case {
        const char* what;
        Row row;
        std::string expected;
    };
    // In the first row "1" becomes "001", the literal adds "3", "ANA" gets five spaces plus the
    // two of "brancos", and "150" becomes "000150". In the last, 4 + 1 + 8 + 2 + 8 gives 23
    // characters instead of 20.
    const std::vector<Case> cases = {
        {"short values are filled", {{"banco", "1"}, {"nome", "ANA"}, {"valor", "150"}}, "0013ANA       000150"},
        {"missing values are all fill",
         {},
         "000"
         "3"
         "        "
         "  "
         "000000"},
        {"a cut keeps the first characters", {{"banco", "1"}, {"nome", "JOAO DA SILVA"}}, "0013JOAO DA   000000"},
        {"characters are counted, not bytes",
         {{"nome", "JOÃO"}},
         "000"
         "3"
         "JOÃO    "
         "  "
         "000000"},
        {"a cut counts characters, not bytes",
         {{"nome", "JOÃOZINHO"}},
         "000"
         "3"
         "JOÃOZINH"
         "  "
         "000000"},
        {"an uncut value widens the record",
         {{"banco", "1234"}, {"valor", "12345678"}},
         "1234"
         "3"
         "        "
         "  "
         "12345678"},
    };
    const auto layout = sample();
    for (const auto& c : cases) EXPECT_EQ(layout.render(c.row), c.expected) << c.what;
}

TEST(RecordLayout, HandsEachFieldToTheSinkAsItIsMade) {
    std::vector<std::string> pieces;
    // Each view is copied into a string that the vector owns, so the comparison does not depend on
    // the view's buffer after the callback returns.
    sample().render(Row{{"nome", "X"}}, [&](std::string_view p) { pieces.emplace_back(p); });
    EXPECT_EQ(pieces, (std::vector<std::string>{"000", "3", "X       ", "  ", "000000"}));
}

TEST(RecordLayout, FieldsAreFoundByName) {
    const auto layout = sample();
    const auto& nome = layout.field("nome");
    EXPECT_EQ(nome.first, 5);
    // Both ends are inclusive: 12 - 5 + 1 = 8.
    EXPECT_EQ(nome.width(), 8);
    EXPECT_THROW(layout.field("agencia"), std::out_of_range);
}

TEST(RecordLayout, RefusesATableThatDoesNotCoverTheRecord) {
    struct Case {
        const char* what;
        std::vector<Layout::Line> lines;
        const char* named;  // the field the message must name
    };
    // A field must start one past the end of the one before: after 1-4 the next start is 5, so
    // 6-10 leaves 5-5 open.
    const std::vector<Case> cases = {
        {"gap", {{"a", 1, 4, F::blank()}, {"b", 6, 10, F::blank()}}, "field b (6-10) leaves positions 5-5"},
        {"overlap", {{"a", 1, 5, F::blank()}, {"b", 5, 10, F::blank()}}, "field b (5-10) overlaps"},
        {"not from position 1", {{"a", 2, 10, F::blank()}}, "field a (2-10) leaves positions 1-1"},
        {"short of the width", {{"a", 1, 9, F::blank()}}, "field a (1-9) is the last field"},
        {"past the width", {{"a", 1, 11, F::blank()}}, "field a (1-11) runs past position 10"},
        {"reversed", {{"a", 1, 5, F::blank()}, {"b", 7, 6, F::blank()}}, "field b (7-6) ends before"},
        {"constant of another width",
         {{"a", 1, 8, F::blank()}, {"b", 9, 10, F::literal("BRL")}},
         "field b (9-10) holds a constant of 3"},
        {"cut wider than the field", {{"a", 1, 10, F::spaces(col("a"), 11)}}, "field a (1-10) is cut to 11"},
        {"value without a source", {{"a", 1, 10, F::zeros(nullptr)}}, "field a has no source"},
        {"text without a source", {{"a", 1, 10, F::spaces(nullptr)}}, "field a has no source"},
        {"no fields", {}, "has no fields"},
    };
    for (const auto& c : cases) {
        try {
            // The constructor itself must throw, before there is any row. If it returns, the
            // failure is recorded and the loop goes on to the next table.
            Layout("teste", 10, c.lines);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("record teste"), std::string::npos) << c.what;
        }
    }
}

TEST(RecordLayout, ALiteralIsAsWideAsItsCharacters) {
    // "AÇÃO" is six bytes in UTF-8 and four positions in the bank's file.
    const Layout layout("literal", 6, {{"nome", 1, 4, F::literal("AÇÃO")}, {"brancos", 5, 6, F::blank()}});
    EXPECT_EQ(layout.render(Row{}), "AÇÃO  ");
    // Six bytes would fill 1-6, but four characters do not, so this refusal shows which of the two
    // is counted.
    EXPECT_THROW(Layout("literal", 6, {{"nome", 1, 6, F::literal("AÇÃO")}}), std::logic_error);
}

TEST(RecordLayout, RenderFieldFillsByKind) {
    struct Case {
        FieldShape shape;
        const char* value;
        const char* expected;
    };
    // The cut comes before the fill: "123" cut to 2 is "12", then "012" in three positions.
    // Without a cut, "123" stays whole in a field of two.
    const std::vector<Case> cases = {
        {{"n", 1, 5, FieldKind::Numeric, {}, std::nullopt}, "42", "00042"},
        {{"n", 1, 2, FieldKind::Numeric, {}, std::nullopt}, "123", "123"},
        {{"n", 1, 3, FieldKind::Numeric, {}, 2}, "123", "012"},
        {{"t", 1, 4, FieldKind::Text, {}, std::nullopt}, "AB", "AB  "},
        {{"t", 1, 4, FieldKind::Text, {}, std::nullopt}, "", "    "},
        {{"c", 1, 3, FieldKind::Constant, "BRL", std::nullopt}, "ignored", "BRL"},
        {{"f", 1, 3, FieldKind::Filler, {}, std::nullopt}, "ignored", "   "},
        // Written as the source gives it: shorter, longer, or nothing at all.
        {{"a", 1, 3, FieldKind::AsIs, {}, std::nullopt}, "7", "7"},
        {{"a", 1, 3, FieldKind::AsIs, {}, std::nullopt}, "1234", "1234"},
        {{"a", 1, 3, FieldKind::AsIs, {}, std::nullopt}, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(remittance::renderField(c.shape, c.value), c.expected) << c.value;
}

}  // namespace
