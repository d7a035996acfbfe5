#pragma once
// What the lookup dialogs share: the SQL lines they rewrite between the
// marker comments, the comparison of a typed word with a column, and the
// letter case of the word, which follows the database's own UPPER and LOWER.
#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace framework {

// The search panel is offered (pgWordSearch) or not (pgSingle).
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

inline constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";

// Blanks and control characters cut from both ends.
std::string Apara(std::string_view s);

// A column name as SQL writes it: in double quotes, inner ones doubled.
std::string NomeCampoSQL(std::string_view name);

// A text literal: in single quotes, inner ones doubled, so that a typed word
// stays a word.
std::string LiteralSQL(std::string_view value);

// The comparison of a column with a typed word, value trimmed:
// "Contendo" LIKE '%v%', "Iniciado" LIKE 'v%', "Finalizado" LIKE '%v',
// any other operator op 'v'; each followed by a blank.
std::string Predicado(const std::string& operador, const std::string& valor);

enum class TCaixaBusca { Maiusculas, Minusculas, Identico };

// "WHERE " + the column (inside Upper( ) or Lower( ) as the case asks) + " "
// + the comparison with the word in that same case.
std::string CondicaoBusca(std::string_view coluna, TCaixaBusca caixa, const std::string& operador,
                          const std::string& palavra);

// Puts Condicao after the WHERE marker, in place of the former condition:
// the lines from the last WHERE marker up to the last ORDER BY marker go.
void InsereClausulaWhere(platform::TStrings& sql, const std::string& condicao);

// Replaces the last ORDER BY marker and everything after it by the marker
// and an ascending order on Campo.
void TrocaClausulaOrderBy(platform::TStrings& sql, std::string_view campo);

}  // namespace framework
