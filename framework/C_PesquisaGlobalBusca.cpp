/*
 * Builds the search condition as text and swaps it in and out of a list of SQL lines.
 * CondicaoBusca quotes the column, converts the word's case and leaves the comparison to
 * Predicado. The two clause functions find their place by the marker comments and write the marker
 * back with each new clause, so the next search or sort can find it again.
 */
#include "framework/C_PesquisaGlobalBusca.h"

#include "platform/base/Utf8.h"

namespace framework {

namespace {

// The cast keeps UTF-8 bytes above 127 from turning negative where char is signed, which would
// trim accented letters as blanks.
bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

int ultimaLinhaCom(const platform::TStrings& sql, std::string_view marca) {
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].find(marca) != std::string::npos) return i;
    return -1;
}

}  // namespace

std::string Apara(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// Doubling the quote inside keeps it from ending the text early: O'Neil becomes 'O''Neil'.
static std::string entre(std::string_view s, char aspa) {
    std::string out(1, aspa);
    for (char c : s) {
        out += c;
        if (c == aspa) out += c;
    }
    out += aspa;
    return out;
}

std::string NomeCampoSQL(std::string_view name) { return entre(name, '"'); }

std::string LiteralSQL(std::string_view value) { return entre(value, '\''); }

std::string Predicado(const std::string& operador, const std::string& valor) {
    const std::string v = Apara(valor);
    if (operador == "Contendo") return "LIKE " + LiteralSQL("%" + v + "%") + " ";
    if (operador == "Iniciado") return "LIKE " + LiteralSQL(v + "%") + " ";
    if (operador == "Finalizado") return "LIKE " + LiteralSQL("%" + v) + " ";
    return operador + " " + LiteralSQL(v) + " ";
}

std::string CondicaoBusca(std::string_view coluna, TCaixaBusca caixa, const std::string& operador,
                          const std::string& palavra) {
    const std::string nome = NomeCampoSQL(coluna);
    // The word takes the case the database gives the column, accented letters
    // included, or "joão" would never find "JOÃO".
    switch (caixa) {
    case TCaixaBusca::Maiusculas:
        return "WHERE Upper(" + nome + ") " + Predicado(operador, platform::utf8::upperLatin(palavra));
    case TCaixaBusca::Minusculas:
        return "WHERE Lower(" + nome + ") " + Predicado(operador, platform::utf8::lowerLatin(palavra));
    case TCaixaBusca::Identico: break;
    }
    return "WHERE " + nome + " " + Predicado(operador, palavra);
}

void InsereClausulaWhere(platform::TStrings& sql, const std::string& condicao) {
    int where = ultimaLinhaCom(sql, kMarcaWhere);
    const int order = ultimaLinhaCom(sql, kMarcaOrderBy);
    if (where < 0) where = order < 0 ? sql.Count() : order;
    // Deleting from the bottom up keeps the lower indexes valid.
    if (order > where)
        for (int i = order - 1; i >= where; --i) sql.Delete(i);
    sql.Insert(where, kMarcaWhere);
    sql.Insert(where + 1, condicao);
}

void TrocaClausulaOrderBy(platform::TStrings& sql, std::string_view campo) {
    const int order = ultimaLinhaCom(sql, kMarcaOrderBy);
    if (order >= 0)
        while (sql.Count() > order) sql.Delete(sql.Count() - 1);
    sql.Add(kMarcaOrderBy);
    sql.Add("ORDER BY " + NomeCampoSQL(campo));
}

}  // namespace framework
