/*
 * Checks how SQL text is cut into tokens and how parameter names are read from it. Joining the
 * tokens must give back the input byte for byte, so that is tried first, on broken text too. The
 * next tests fix the kind given to each piece, and the last ones the names found, also inside
 * comments, and the limit on nesting. The tests share no state and need no database.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/db/DbCommon.h"

#include "platform/db/SqlTokenizer.h"

using namespace platform::db;
using K = SqlToken::Kind;

namespace {

// Kind and text of every token, for compact expectations.
std::vector<std::pair<K, std::string>> kinds(const std::string& sql) {
    std::vector<std::pair<K, std::string>> out;
    for (const SqlToken& t : tokenizeSql(sql)) out.emplace_back(t.kind, t.text);
    return out;
}

}  // namespace

// Any text must be accepted, even with a quote, identifier or comment left open, a lone colon, a
// CRLF or multi-byte letters: the tokenizer keeps such pieces instead of refusing or repairing
// them.
TEST(SqlTokenizer, JoinGivesBackTheTextExactly) {
    const char* cases[] = {
        "",
        "select * from dual",
        "SELECT 'it''s' X, \"Quoted \"\" name\" FROM T -- tail\r\nWHERE A = :a",
        "/*PRG #123*/ select 1 from dual /* unclosed",
        "select 'unclosed",
        "x := :y || ::z; a<>b != c <= d >= e",
        "1.5 .5 1e3 1.e5 12. 3E-2 T1.5",
        "n\xC3\xA3o_acentuado = 'ç'",
        "\"open ident",
        "-- only a comment",
        ":",
        "a:b",
    };
    for (const char* c : cases) EXPECT_EQ(joinSql(tokenizeSql(c)), c) << c;
}

// Delimiters stay in the token's text, and the colon inside 'a:b' starts no parameter. The line
// comment begins right after x without a space and ends before the newline, which is a Space token
// of its own.
TEST(SqlTokenizer, KeepsLiteralsIdentifiersAndCommentsWhole) {
    auto t = kinds("/*PRG #7326*/select 'a:b' \"Data\" from x--c\n");
    // clang-format off
    std::vector<std::pair<K, std::string>> expected = {
        {K::BlockComment, "/*PRG #7326*/"}, {K::Word, "select"}, {K::Space, " "}, {K::String, "'a:b'"},
        {K::Space, " "}, {K::QuotedIdent, "\"Data\""}, {K::Space, " "}, {K::Word, "from"},
        {K::Space, " "}, {K::Word, "x"}, {K::LineComment, "--c"}, {K::Space, "\n"}};
    // clang-format on
    EXPECT_EQ(t, expected);
}

// A colon starts a parameter only when it is not part of a pair: := and :: are single Punct
// tokens, which leaves y and b as plain words. The point in 1.5e3 belongs to the number, while the
// one in TORVO.X splits two words.
TEST(SqlTokenizer, ParametersPairsAndNumbers) {
    auto t = kinds(":1 :Name x:=y a::b TORVO.X 1.5e3 'q'");
    std::vector<std::pair<K, std::string>> expected = {
        {K::Param, ":1"}, {K::Space, " "},      {K::Param, ":Name"}, {K::Space, " "},   {K::Word, "x"},
        {K::Punct, ":="}, {K::Word, "y"},       {K::Space, " "},     {K::Word, "a"},    {K::Punct, "::"},
        {K::Word, "b"},   {K::Space, " "},      {K::Word, "TORVO"},  {K::Punct, "."},   {K::Word, "X"},
        {K::Space, " "},  {K::Number, "1.5e3"}, {K::Space, " "},     {K::String, "'q'"}};
    EXPECT_EQ(t, expected);
}

// Names come without the colon, once each, in the order and spelling of their first use: :A, :b,
// :a gives A and b. Those inside comments count, those inside strings and quoted identifiers do
// not.
TEST(SqlTokenizer, ParameterNames) {
    struct Case {
        const char* sql;
        std::vector<std::string> names;
    } cases[] = {
        {"select * from t where a = :A and b = :b and c = :a", {"A", "b"}},
        {"where x = :1 and y = :2 and z = :1", {"1", "2"}},
        {"select ':not' from t where k = :key", {"key"}},
        {"select a::b from t", {}},
        {"begin x := :val; end;", {"val"}},
        {"/*FORNECEDOR(I)*/ and f = :forn /*FORNECEDOR(F)*/", {"forn"}},
        {"/*FORNECEDOR(R) and f = ::forn FORNECEDOR(R)*/", {}},
        {"select 1 /* :inside */ from t -- :line\n", {"inside", "line"}},
        {"\"ident:x\" = :y", {"y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(sqlParameterNames(c.sql), c.names) << c.sql;
}

// Comments are scanned for parameters level by level with a limit: 100,000
// nested "/*" (a filter criterion typed by a user) end in a clear error, in
// well under a second and without exhausting the stack.
TEST(SqlTokenizer, DeeplyNestedCommentsEndInAClearError) {
    std::string criterio = "select * from t where a = :a and ";
    for (int i = 0; i < 100000; ++i) criterio += "/* ";
    const auto start = std::chrono::steady_clock::now();
    try {
        sqlParameterNames(criterio);
        // Reached only if the scan returns normally, which would mean that the limit was not
        // applied.
        ADD_FAILURE() << "scanned";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "O texto do comando tem mais de 20 níveis de comentários aninhados.");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Nesting within the limit keeps the text order of the names.
    EXPECT_EQ(sqlParameterNames(":a /* :b /* :c */ :d */ :e -- :f"),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}
