#pragma once
// Small statements of the payables' dialogs on "Data_Base", parameters bound
// by name with their own types (a Null binds as a text Null).
#include <initializer_list>
#include <string>

#include "platform/base/Value.h"
#include "platform/db/Connection.h"

namespace payables {

struct ParametroConsulta {
    const char* nome;
    platform::Value valor;
};

platform::db::ResultSet Consulta(const std::string& sql, std::initializer_list<ParametroConsulta> parametros = {});
// The first column of the first row; Null without a row.
platform::Value PrimeiroValor(const std::string& sql, std::initializer_list<ParametroConsulta> parametros = {});
void Executa(const std::string& sql, std::initializer_list<ParametroConsulta> parametros = {});

}  // namespace payables
