// The dialect's token passes, on text alone: each case is the Oracle text and
// the text SQLite must receive.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/Connection.h"
#include "platform/oracle/dialect/ColumnNaming.h"
#include "platform/oracle/dialect/DialectPasses.h"
#include "platform/oracle/dialect/SessionStatements.h"

namespace platform::oracle::sql {
namespace {

using Pass = std::function<Tokens(Tokens)>;

// Output is compared character for character, so spacing, letter case and comments outside the
// rewritten tokens are part of what a case checks.
struct Case {
    const char* in;
    const char* out;
};

// Runs one pass between tokenizing and joining, with no other pass before it. A pass that leaves a
// statement alone must therefore give its text back exactly, whitespace and comments included.
std::string rewrite(const Pass& pass, const std::string& sql) { return db::joinSql(pass(db::tokenizeSql(sql))); }

// A mismatch does not stop the table: the remaining cases still run, and the input is printed
// because they all fail on the same source line.
void expectRewrites(const Pass& pass, std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(rewrite(pass, c.in), c.out) << "for: " << c.in;
}

// FROM goes straight after the keyword, ahead of a comment that follows it. A DELETE inside a
// literal is text, not a keyword.
TEST(TokenPasses, DeleteWithoutFromGetsFrom) {
    expectRewrites(addFromToDelete, {{"DELETE TORVO.CLAUSULA_IN WHERE CHAVE = :Chave",
                                      "DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE = :Chave"},
                                     {"delete /*PRG #1*/ torvo.torvo_session where name like '*BDE*%'",
                                      "delete FROM /*PRG #1*/ torvo.torvo_session where name like '*BDE*%'"},
                                     {"DELETE FROM T", "DELETE FROM T"},
                                     {"SELECT 'DELETE T' FROM DUAL", "SELECT 'DELETE T' FROM DUAL"}});
}

// A name counts as a pseudo column only where it is an expression by itself. After a dot it is a
// column, after AS an alias, in double quotes an identifier, and in a literal or a comment just
// text.
TEST(TokenPasses, PseudoColumnsOnlyWhereBare) {
    expectRewrites(
        rewritePseudoColumns,
        {{"values (USER, sysdate, :form)", "values (ORA_USER(), ORA_SYSDATE(), :form)"},
         {"SELECT UID \"CODIGO_USER\" FROM DUAL", "SELECT ORA_UID() \"CODIGO_USER\" FROM DUAL"},
         {"SELECT T.USER, T.SYSDATE FROM T", "SELECT T.USER, T.SYSDATE FROM T"},
         {"SELECT X AS USER FROM T", "SELECT X AS USER FROM T"},
         {"SELECT \"USER\", 'SYSDATE' FROM T", "SELECT \"USER\", 'SYSDATE' FROM T"},
         {"WHERE upper(p.usuario) = upper(USER) -- USER", "WHERE upper(p.usuario) = upper(ORA_USER()) -- USER"}});
}

// The sequence name becomes a literal in upper case, so sq_x and Sq_X reach the same sequence. The
// pass adds no schema to a bare name, and NEXTVAL with no name before it stays a column.
TEST(TokenPasses, SequenceReferences) {
    expectRewrites(rewriteSequenceReferences, {{"SELECT TORVO_FIN.SQ_TITULO.NEXTVAL SEQUENCIAL FROM DUAL",
                                                "SELECT ORA_NEXTVAL('TORVO_FIN.SQ_TITULO') SEQUENCIAL FROM DUAL"},
                                               {"select sq_x.nextval, Sq_X.CurrVal from dual",
                                                "select ORA_NEXTVAL('SQ_X'), ORA_CURRVAL('SQ_X') from dual"},
                                               {"SELECT NEXTVAL FROM T", "SELECT NEXTVAL FROM T"}});
    // The default schema fills in only where the name carries none of its own.
    EXPECT_EQ(qualifiedSequenceName("sq_x", "TORVO"), "TORVO.SQ_X");
    EXPECT_EQ(qualifiedSequenceName("torvo_fin.sq_x", "TORVO"), "TORVO_FIN.SQ_X");
}

// A three-part name is a call with or without parentheses; with none, ORA_CALL gets the name alone
// and the text after it stays outside, as the ",0" of the NVL case does.
TEST(TokenPasses, PackageCallsBecomeOraCall) {
    // Decides two-part names only, since SCHEMA.NAME( may also be a table followed by its column
    // list. The three-part names below are rewritten although this predicate does not know them.
    auto known = [](const std::string& n) { return n == "TORVO.EXTENSO_ESPANHOL"; };
    expectRewrites(
        [&](Tokens ts) { return rewritePackageCalls(std::move(ts), known); },
        {
            {"select TORVO.PKG_TORVO.Get_Empresa EMPRESA from dual",
             "select ORA_CALL('TORVO.PKG_TORVO.GET_EMPRESA') EMPRESA from dual"},
            {"SELECT NVL(torvo.pkg_torvo.get_NO_INSERT,0) NO_INSERT FROM DUAL",
             "SELECT NVL(ORA_CALL('TORVO.PKG_TORVO.GET_NO_INSERT'),0) NO_INSERT FROM DUAL"},
            {"select torvo.pkg_erro.mensagem_erro(:1) from dual",
             "select ORA_CALL('TORVO.PKG_ERRO.MENSAGEM_ERRO', :1) from dual"},
            // nested calls: the inner one is rewritten inside the outer's arguments
            {"X.P.F(X.P.G(1), 2)", "ORA_CALL('X.P.F', ORA_CALL('X.P.G', 1), 2)"},
            {"SELECT TORVO.EXTENSO_ESPANHOL(V) FROM T", "SELECT ORA_CALL('TORVO.EXTENSO_ESPANHOL', V) FROM T"},
            // a two-part name without a stand-in is a table or a column
            {"INSERT INTO TORVO.LOG_TORVO(USUARIO) VALUES (1)", "INSERT INTO TORVO.LOG_TORVO(USUARIO) VALUES (1)"},
            {"SELECT T.COL FROM TORVO.T T", "SELECT T.COL FROM TORVO.T T"},
            {"SELECT 'A.B.C' FROM DUAL", "SELECT 'A.B.C' FROM DUAL"},
        });
}

// Oracle gives || the same precedence as + and -, read left to right, while SQLite binds ||
// tighter than any arithmetic. So 2 - 1 || 'y' must join the whole difference, and in a || b * c +
// d || e the first join takes b * c, d is added to it, and that sum is the left operand of the
// second join. A plain chain becomes one call, and a comparison ends the operand.
TEST(TokenPasses, ConcatenationTakesPrimaryOperands) {
    // clang-format off
    expectRewrites(rewriteConcatenation,
                   {{"SELECT a || b || c FROM T", "SELECT ORA_CONCAT(a, b, c) FROM T"},
                    {"'('||trim(Codigo_Empenho)||') '||trim(Descricao)",
                     "ORA_CONCAT('(', trim(Codigo_Empenho), ') ', trim(Descricao))"},
                    {"x = T.A || :p", "x = ORA_CONCAT(T.A, :p)"},
                    {"SELECT -1 || 'x', 2 - 1 || 'y' FROM DUAL", "SELECT ORA_CONCAT(-1, 'x'), ORA_CONCAT(2 - 1, 'y') FROM DUAL"},
                    {"a || b * c + d || e", "ORA_CONCAT(ORA_CONCAT(a, b * c) + d, e)"},
                    {"x = a / b || 'x'", "x = ORA_CONCAT(a / b, 'x')"},
                    {"(a || b) || CASE WHEN x THEN 'y' END", "ORA_CONCAT((ORA_CONCAT(a, b)), CASE WHEN x THEN 'y' END)"},
                    {"f(a || b, c) || CAST(d AS VARCHAR2(3))", "ORA_CONCAT(f(ORA_CONCAT(a, b), c), CAST(d AS VARCHAR2(3)))"},
                    {"SELECT '||' FROM DUAL -- a || b", "SELECT '||' FROM DUAL -- a || b"}});
    // clang-format on
}

// The declared length is dropped: VARCHAR2(100) leaves no 100 in ORA_TEXT. INTEGER keeps its CAST,
// and the comma inside F(a, b) does not end the operand.
TEST(TokenPasses, CastsUseOracleConversions) {
    expectRewrites(rewriteCasts,
                   {{"CAST(:v AS NUMBER) + CAST(F(a, b) AS VARCHAR2(100))", "ORA_NUM(:v) + ORA_TEXT(F(a, b))"},
                    {"CAST(X AS DATE), CAST(Y AS INTEGER)", "ORA_DATE(X), CAST(Y AS INTEGER)"}});
}

TEST(TokenPasses, EmptyTextIsNull) {
    // Oracle holds empty text to be NULL. Four quotes are a literal of one quote character, so
    // they must not be taken for an empty one.
    expectRewrites(emptyLiteralsToNull, {{"WHERE X = '' OR Y = ''''", "WHERE X = NULL OR Y = ''''"}});
    // A bind's value is unknown while the text is rewritten, so the check is left to NULLIF when
    // the statement runs.
    expectRewrites(emptyBindsToNull, {{"VALUES (:a, 1)", "VALUES (NULLIF(:a, ''), 1)"}});
}

// In the select list a bare ROWNUM also gets an alias to keep its heading; inside an expression it
// does not. In WHERE its condition becomes 1 = 1, which keeps the surrounding ANDs valid, and the
// bound moves to a LIMIT.
TEST(TokenPasses, RownumForms) {
    // With one source the LIMIT sits in a subquery, because SQLite limits after sorting and Oracle
    // numbers rows before it; the subquery takes the source's alias, or its name. ROWNUM < 3 gives
    // 3 - 1 = 2 rows, and ROWNUM = n gives one row for 1 and none otherwise. A null bound gives 0
    // rows, and MAX(0, ...) matters because SQLite takes a negative LIMIT as no limit.
    expectRewrites(
        rewriteRownum,
        {{"Select /*PRG #8027*/ rownum, sequencial_titulo_pagar from torvo_fin.item where x = :s",
          "Select /*PRG #8027*/ row_number() OVER () AS ROWNUM, sequencial_titulo_pagar from torvo_fin.item where x = :s"},
         {"SELECT ROWNUM + 1 N FROM T", "SELECT row_number() OVER () + 1 N FROM T"},
         // single source: the limit applies to the source's rows, before the ORDER BY
         {"SELECT A FROM TORVO_FIN.W T WHERE IMPRIME = 1 AND ROWNUM <= :contador ORDER BY A",
          "SELECT A FROM (SELECT * FROM TORVO_FIN.W T WHERE IMPRIME = 1 AND 1 = 1 LIMIT MAX(0, COALESCE(CAST((:contador) AS INTEGER), 0)) OFFSET 0) T "
          "ORDER BY A"},
         {"SELECT A FROM W WHERE ROWNUM = 1",
          "SELECT A FROM (SELECT * FROM W WHERE 1 = 1 LIMIT CASE WHEN (1) = 1 THEN 1 ELSE 0 END OFFSET 0) W "},
         {"SELECT A FROM X, Y WHERE ROWNUM < 3 AND X.K = Y.K",
          "SELECT A FROM X, Y WHERE 1 = 1 AND X.K = Y.K LIMIT MAX(0, COALESCE(CAST((3) AS INTEGER) - 1, 0)) "}});
    // These raise an error instead of running with another meaning: a ROWNUM under OR is not a
    // plain limit, and with two sources the LIMIT would cut after the ORDER BY.
    for (const char* refused :
         {"SELECT A FROM T WHERE A = 1 OR ROWNUM = 1", "SELECT A FROM T ORDER BY ROWNUM",
          "SELECT A FROM X, Y WHERE ROWNUM < 3 ORDER BY A", "UPDATE T SET A = 1 WHERE ROWNUM = 1"})
        EXPECT_THROW(rewrite(rewriteRownum, refused), db::DatabaseError) << refused;
}

// Oracle puts nulls last when ascending and first when descending, the reverse of SQLite's
// default, so each key without its own NULLS clause gets one. Commas inside F(B, C) do not
// separate keys, and subqueries and OVER clauses are treated alike.
TEST(TokenPasses, NullOrdering) {
    expectRewrites(addNullOrdering,
                   {{"ORDER BY A, B DESC, C ASC", "ORDER BY A NULLS LAST, B DESC NULLS FIRST, C ASC NULLS LAST"},
                    {"ORDER BY A NULLS FIRST, F(B, C)", "ORDER BY A NULLS FIRST, F(B, C) NULLS LAST"},
                    {"SELECT * FROM (SELECT A FROM T ORDER BY A) ORDER BY \"Tipo documento\"",
                     "SELECT * FROM (SELECT A FROM T ORDER BY A NULLS LAST) ORDER BY \"Tipo documento\" NULLS LAST"},
                    {"MAX(A) OVER (ORDER BY B DESC)", "MAX(A) OVER (ORDER BY B DESC NULLS FIRST)"}});
}

TEST(TokenPasses, AssignedValuesTakeTheColumnsType) {
    // The order of this list matters: an INSERT without column names pairs its values with it by
    // position, so 4 falls on CARACTER and :f on FOTO. An empty answer, as for TORVO.OUTRA, leaves
    // the statement unchanged.
    ColumnLookup columns = [](const std::string& table) -> ColumnTypes {
        if (table != "TORVO.CLAUSULA_IN") return {};
        return {{"CHAVE", DataType::Float},
                {"NUMERO", DataType::Float},
                {"DATA", DataType::DateTime},
                {"CARACTER", DataType::String},
                {"FOTO", DataType::Blob}};
    };
    // Only assigned values are converted: the :k compared in WHERE stays bare although CHAVE is
    // numeric, as do a Blob's value and the INSERT fed by a SELECT. F(2, 3) counts as one value.
    expectRewrites(
        [&](Tokens ts) { return convertAssignedValues(std::move(ts), columns); },
        {
            {"INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , DATA )\r\nVALUES ( :CHAVE , :DADOS )",
             "INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , DATA )\r\nVALUES ( ORA_NUM(:CHAVE) , ORA_DATE(:DADOS) )"},
            {"INSERT INTO TORVO.CLAUSULA_IN VALUES (1, F(2, 3), NULL, 4, :f)",
             "INSERT INTO TORVO.CLAUSULA_IN VALUES (ORA_NUM(1), ORA_NUM(F(2, 3)), ORA_DATE(NULL), ORA_TEXT(4), :f)"},
            {"UPDATE TORVO.CLAUSULA_IN C SET C.NUMERO = NVL(NUMERO, 0) + 1, CARACTER = :c WHERE CHAVE = :k",
             "UPDATE TORVO.CLAUSULA_IN C SET C.NUMERO = ORA_NUM(NVL(NUMERO, 0) + 1), CARACTER = ORA_TEXT(:c) WHERE CHAVE = :k"},
            {"INSERT INTO TORVO.OUTRA (A) VALUES (:a)", "INSERT INTO TORVO.OUTRA (A) VALUES (:a)"},
            {"INSERT INTO TORVO.CLAUSULA_IN (CHAVE) SELECT 1 FROM DUAL",
             "INSERT INTO TORVO.CLAUSULA_IN (CHAVE) SELECT 1 FROM DUAL"},
        });
}

// The heading is the expression in upper case without its spaces, so nvl(a, 0) is named NVL(A,0).
// Plain columns, items already named and T.* are left alone, and a sequence reference is headed by
// NEXTVAL without the sequence's name.
TEST(ColumnNaming, ExpressionsGetOracleHeadings) {
    expectRewrites(
        nameExpressionColumns,
        {{"SELECT COUNT(*), nvl(a, 0), A, T.B, \"c\" FROM T",
          "SELECT COUNT(*) AS \"COUNT(*)\", nvl(a, 0) AS \"NVL(A,0)\", A, T.B, \"c\" FROM T"},
         {"SELECT SYSDATE, X.NEXTVAL, 1 + 2 N, T.* FROM T",
          "SELECT SYSDATE AS \"SYSDATE\", X.NEXTVAL AS \"NEXTVAL\", 1 + 2 N, T.* FROM T"},
         {"SELECT CASE WHEN A THEN 1 END FROM T", "SELECT CASE WHEN A THEN 1 END AS \"CASEWHENATHEN1END\" FROM T"}});
}

// Types come from the text alone, with no table to ask, so a bare column is Unknown. A date minus
// a date is a number but a date minus a number is a date, hence TRUNC(SYSDATE) - TRUNC(:d) stays
// Unknown: :d could be either. TRUNC(:d, 'MM') is a date because of its format.
TEST(ColumnNaming, ExpressionTypes) {
    struct TypeCase {
        const char* expr;
        DataType type;
    } cases[] = {
        {"SYSDATE", DataType::DateTime},
        {"TO_DATE(:d, 'DD/MM/YYYY')", DataType::DateTime},
        {"ADD_MONTHS(:d, 1)", DataType::DateTime},
        {"LAST_DAY(SYSDATE)", DataType::DateTime},
        {"TRUNC(SYSDATE)", DataType::DateTime},
        {"TRUNC(:d, 'MM')", DataType::DateTime},
        {"CAST(X AS DATE)", DataType::DateTime},
        {"SYSDATE + 3650", DataType::DateTime},
        {"TRUNC(SYSDATE) - 1", DataType::DateTime},
        {"SYSDATE - TO_DATE(:d)", DataType::Float},
        {"TRUNC(SYSDATE) - TRUNC(:d)", DataType::Unknown},
        {"NVL(TO_DATE(:d), SYSDATE)", DataType::DateTime},
        {"TO_CHAR(SYSDATE, 'DD/MM/YYYY')", DataType::String},
        {"SUBSTR(A, 1, 2)", DataType::String},
        {"A || B", DataType::String},
        {"UPPER(A)", DataType::String},
        {"CAST(X AS VARCHAR2(100))", DataType::String},
        {"TO_NUMBER(A)", DataType::Float},
        {"A * 100", DataType::Float},
        {"COUNT(*)", DataType::Float},
        {"SUM(V)", DataType::Float},
        {"CAST(X AS NUMBER)", DataType::Float},
        {"MAX(P + T - 1) OVER ()", DataType::Unknown},
        {"CASE WHEN A = 1 THEN SYSDATE ELSE NULL END", DataType::DateTime},
        {"A", DataType::Unknown},
        {"TRUNC(A)", DataType::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(expressionType(db::tokenizeSql(c.expr)), c.type) << c.expr;
}

// Role and sequence names are folded to upper case, while the secret stays as written. An empty
// result means the statement is not of the kind that parser reads.
TEST(SessionStatements, Parsing) {
    auto role = parseSetRole(db::tokenizeSql("SET ROLE torvo_user IDENTIFIED BY s3cr3t"));
    ASSERT_TRUE(role);
    EXPECT_EQ(role->role, "TORVO_USER");
    EXPECT_EQ(role->secret, "s3cr3t");
    EXPECT_FALSE(parseSetRole(db::tokenizeSql("SET ROLE TORVO_USER"))->secret);

    // The bare name takes the schema passed in, and NOCACHE is accepted without disturbing the
    // values read before it.
    auto seq =
        parseSequenceStatement(db::tokenizeSql("CREATE SEQUENCE sq_a START WITH 10 INCREMENT BY 5 NOCACHE"), "TORVO");
    ASSERT_TRUE(seq);
    EXPECT_TRUE(seq->create);
    EXPECT_EQ(seq->name, "TORVO.SQ_A");
    EXPECT_EQ(seq->start, 10);
    EXPECT_EQ(seq->increment, 5);
    // With no START WITH, a descending sequence begins at -1, as in Oracle.
    auto down = parseSequenceStatement(db::tokenizeSql("create sequence torvo_fin.sq_b increment by -1"), "TORVO");
    EXPECT_EQ(down->name, "TORVO_FIN.SQ_B");
    EXPECT_EQ(down->start, -1);
    EXPECT_FALSE(parseSequenceStatement(db::tokenizeSql("DROP SEQUENCE TORVO.SQ_A"), "TORVO")->create);
    // Here SEQUENCE is the table's name; only the word right after CREATE tells the kind of
    // object.
    EXPECT_FALSE(parseSequenceStatement(db::tokenizeSql("CREATE TABLE SEQUENCE (A NUMBER)"), "TORVO"));

    // SQLite has no TRUNCATE statement, so a DELETE without WHERE empties the table.
    EXPECT_EQ(db::joinSql(truncateAsDelete(db::tokenizeSql("TRUNCATE TABLE TORVO.X"))), "DELETE FROM TORVO.X");
}

}  // namespace
}  // namespace platform::oracle::sql
