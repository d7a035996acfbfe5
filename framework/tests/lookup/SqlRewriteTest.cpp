// The SQL the lookup dialogs write: comparisons, the WHERE and ORDER BY lines
// between the markers, and the alternating title sort.
//
// Rows that differ from the faithful behaviour, on purpose:
// - a quote inside the search word is doubled ('%O''Brien%'), where it used
//   to be pasted as typed and broke or changed the statement;
// - an accented word takes the database's case ("joão" under upper case is
//   "JOÃO", under lower case "ação" stays "ação" and "AÇÃO" becomes "ação"),
//   where only the letters a to z used to change, so such words never matched.
#include <gtest/gtest.h>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobalBusca.h"

namespace framework {
namespace {

using platform::TStrings;

TEST(PredicadoTest, EachOperatorGivesItsComparison) {
    struct Case {
        const char *operador, *valor, *texto;
    };
    const Case cases[] = {
        {"Contendo", "x", "LIKE '%x%' "},
        {"Iniciado", "x", "LIKE 'x%' "},
        {"Finalizado", "x", "LIKE '%x' "},
        {"<=", "10", "<= '10' "},
        {"=", "  b ", "= 'b' "},
        {"<>", "", "<> '' "},
        // Changed: the quote is doubled.
        {"Contendo", "O'Brien", "LIKE '%O''Brien%' "},
        {"=", "x' OR 'a'='a", "= 'x'' OR ''a''=''a' "},
    };
    for (const auto& c : cases) EXPECT_EQ(Predicado(c.operador, c.valor), c.texto) << c.operador << " " << c.valor;
}

TEST(NomeCampoSQLTest, QuotesTheNameAndDoublesInnerQuotes) {
    EXPECT_EQ(NomeCampoSQL("Razão Social"), "\"Razão Social\"");
    EXPECT_EQ(NomeCampoSQL("A\"B"), "\"A\"\"B\"");
}

TEST(CondicaoBuscaTest, TheWordTakesTheCaseTheColumnIsComparedIn) {
    struct Case {
        TCaixaBusca caixa;
        const char *operador, *palavra, *linha;
    };
    const Case cases[] = {
        {TCaixaBusca::Maiusculas, "Contendo", "  acme ", "WHERE Upper(\"Razão Social\") LIKE '%ACME%' "},
        {TCaixaBusca::Minusculas, "Iniciado", "ABC", "WHERE Lower(\"Razão Social\") LIKE 'abc%' "},
        {TCaixaBusca::Identico, "=", "b", "WHERE \"Razão Social\" = 'b' "},
        // Changed: accented letters change case too.
        {TCaixaBusca::Maiusculas, "Contendo", "joão", "WHERE Upper(\"Razão Social\") LIKE '%JOÃO%' "},
        {TCaixaBusca::Minusculas, "Finalizado", "AÇÃO", "WHERE Lower(\"Razão Social\") LIKE '%ação' "},
        {TCaixaBusca::Identico, "Contendo", "Ação", "WHERE \"Razão Social\" LIKE '%Ação%' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CondicaoBusca("Razão Social", c.caixa, c.operador, c.palavra), c.linha) << c.palavra;
}

TStrings wrapped() {
    return {"SELECT * FROM (", "SELECT CODIGO \"Código Empresa\" FROM T", ")", kMarcaWhere, kMarcaOrderBy};
}

TEST(ClausulasTest, SearchesAndTitleClicksRewriteTheLinesBetweenTheMarkers) {
    TStrings sql = wrapped();
    InsereClausulaWhere(sql, "WHERE Upper(\"Razão Social\") LIKE '%ACME%' ");
    EXPECT_EQ(sql.Lines(),
              (std::vector<std::string>{"SELECT * FROM (", "SELECT CODIGO \"Código Empresa\" FROM T", ")", kMarcaWhere,
                                        "WHERE Upper(\"Razão Social\") LIKE '%ACME%' ", kMarcaOrderBy}));
    // A second search replaces the condition: one WHERE, not two.
    InsereClausulaWhere(sql, "WHERE \"Razão Social\" = 'b' ");
    EXPECT_EQ(sql.Lines(), (std::vector<std::string>{"SELECT * FROM (", "SELECT CODIGO \"Código Empresa\" FROM T", ")",
                                                     kMarcaWhere, "WHERE \"Razão Social\" = 'b' ", kMarcaOrderBy}));
    // The title click replaces the order, and a later search keeps it after the new WHERE.
    TrocaClausulaOrderBy(sql, "Código Empresa");
    TrocaClausulaOrderBy(sql, "Código Empresa");
    InsereClausulaWhere(sql, "WHERE Lower(\"Razão Social\") LIKE 'abc%' ");
    EXPECT_EQ(sql.Lines(), (std::vector<std::string>{"SELECT * FROM (", "SELECT CODIGO \"Código Empresa\" FROM T", ")",
                                                     kMarcaWhere, "WHERE Lower(\"Razão Social\") LIKE 'abc%' ",
                                                     kMarcaOrderBy, "ORDER BY \"Código Empresa\""}));
}

TEST(ClausulasTest, ASearchKeepsTheStartOrderLine) {
    TStrings sql = wrapped();
    sql.Add("ORDER BY \"CODIGO\"");
    InsereClausulaWhere(sql, "WHERE \"X\" = '1' ");
    EXPECT_EQ(sql.Lines(),
              (std::vector<std::string>{"SELECT * FROM (", "SELECT CODIGO \"Código Empresa\" FROM T", ")", kMarcaWhere,
                                        "WHERE \"X\" = '1' ", kMarcaOrderBy, "ORDER BY \"CODIGO\""}));
}

TEST(TextoOrdenadoPorTituloTest, AlternatesTheDirectionAndKeepsTheCondition) {
    const std::string banco = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TORVO_FIN.BANCO";
    const std::string primeiro = banco + "  where NOME LIKE :WORDSEARCH order by \"Nome\" ASC /* ORDER ASC */";
    struct Case {
        std::string texto, campo, resultado;
    };
    const Case cases[] = {
        {banco + " WHERE NOME LIKE :WORDSEARCH\r\n", "Nome", primeiro},
        {primeiro + "\r\n", "Nome", banco + "   where NOME LIKE :WORDSEARCH order by \"Nome\" DESC /* ORDER DESC */"},
        // Ordered by exactly that quoted name: the click takes the order away.
        {"SELECT NOME, CODIGO FROM T ORDER BY \"NOME\"\r\n", "NOME", "SELECT NOME, CODIGO FROM T "},
        {"SELECT NOME, CODIGO FROM T\r\n", "NOME",
         "SELECT NOME, CODIGO FROM T\r\n order by \"NOME\" ASC /* ORDER ASC */"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextoOrdenadoPorTitulo(c.texto, c.campo), c.resultado) << c.texto;
}

}  // namespace
}  // namespace framework
