#pragma once
// Helpers the source files of the settlement screen share.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TQuery.h"

namespace settlement::interno {

using Parametros = std::vector<std::pair<std::string, platform::Value>>;

// A query on the library's database, opened with its parameters bound.
std::unique_ptr<platform::db::TQuery> Abre(const std::string& sql, const Parametros& parametros = {});
// A statement or block run with its parameters bound.
void Executa(const std::string& sql, const Parametros& parametros = {});
// Statement lines as one text.
std::string Texto(const std::vector<std::string>& linhas);
// A value as a number; 0 for null or text that is none.
double Numero(const platform::Value& v);
// A whole number typed in a field (digits only); false for anything else.
bool NumeroInteiro(const std::string& texto, std::int64_t& valor);

}  // namespace settlement::interno
