#pragma once
// Routines every subsystem calls to talk to the database in a few fixed
// ways. Each creates its own query on the database "Data_Base", runs one
// statement and frees it; nothing is cached, and none of them commits except
// the audit block. Database errors reach the caller with the database's own
// message unless a routine says otherwise.
//
// Table, column, filter and sequence names are pasted into the SQL text:
// callers pass constants of their own, never text a user typed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/report/Bitmap.h"

namespace core {

// The audit switch tested by GravaLogAuditoria: set by the creation of a
// browse list and by the settlement before it audits a cancellation;
// nothing sets it back.
extern bool AuditoriaAtiva;
// The name of the base screen shown last; emptied by its destruction and by
// the unload of the library.
extern std::string FormularioAtual;
// Set by the creation of the base screens.
extern bool FormularioCriado;

// The database every query of the library runs on.
inline constexpr const char* kDatabaseName = "Data_Base";

// ---- configuration, lookups and identity ----

// The column of the configuration row; Null when the table has no row.
platform::Value LeConfiguracao(const std::string& Coluna);

// The first column of the first row of
//   SELECT <Campos> FROM <Tabela> WHERE <Chave> = :1 [AND (<Filtro>)]
// with :1 bound as the text of Valor (integers without decimals, dates as
// "dd/mm/yyyy"); Null when there is no row.
platform::Value BuscaValor(const std::string& Tabela, const std::string& Campos, const std::string& Chave,
                           const platform::Value& Valor, const std::string& Filtro = {});

// The same statement with :1 bound with Valor's own type. One input-output
// parameter per column of the first row, named and typed as the column and
// holding its value as text ("" for Null); nullptr when there is no row.
std::unique_ptr<platform::db::TParams> BuscaValores(const std::string& Tabela, const std::string& Campos,
                                                    const std::string& Chave, const platform::Value& Valor,
                                                    const std::string& Filtro = {});

// The session's current company (an integer); 0 when the server has none.
platform::Value EmpresaAtual();
// The company's legal name, a to z raised; "<Todas>" for a code of 0 or
// less; empty when no company has the code.
std::string NomeEmpresaCodigo(double CodigoEmpresa);
// The logo of the session's company; nullptr for no row, no logo or any
// failure at all (this routine never raises).
std::unique_ptr<platform::report::TRgbImage> LogotipoEmpresa();
std::string UsuarioBancoDados();
std::int64_t CodigoUsuarioBancoDados();
// The server's SYSDATE.
platform::DateTime DataServidor();
// The permission hook of the print dialogs: every action is granted.
bool VerificaPermissao(const std::string& Acao, const std::string& Formulario);
// The entity's ativa column; 0 when there is no such entity.
std::int64_t EntidadeAtiva(double IdEntidade);
// The server's answer on whether a payable's due date may be set; 0 refuses.
std::int64_t VerificaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& UsuarioLiberado,
                                         double CodigoEmpresa, double CodigoFornecedor,
                                         platform::DateTime DataVencimento);

// ---- sequences ----

// The next value of the sequence. Every failure becomes the error
// "Sequence <name> não existe!", raised with std::throw_with_nested so the
// real cause stays reachable (std::rethrow_if_nested) as the technical text.
double ProximoSequencial(const std::string& Sequencia);

// ---- scratch key lists (TORVO.CLAUSULA_IN) ----

void LimpaClausulaIn(std::int64_t Chave);
// One row under the key: integers (in the 32-bit range) and other numbers in
// NUMERO, dates in DATA, texts in CARACTER, each bound with its own type;
// anything else raises "Tipo de dado inválido!" before the database is touched.
void InsereClausulaIn(std::int64_t Chave, const platform::Value& Valor);

// ---- SQL text tools (no database access) ----

// Every occurrence of Antigo replaced, left to right, without scanning the
// replacement again; case-sensitive; an empty Antigo changes nothing.
std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo);
// SubstituiTexto on every line of the query's SQL, line by line.
void SubstituiTextoSQL(platform::db::TQuery& Query, const std::string& Antigo, const std::string& Novo);
// Switches the query's optional blocks of each name on or off. An active
// block runs from "/*N(I)*/" to "/*N(F)*/"; inactive, from "/*N(R)" to
// "N(R)*/", one comment, its colons doubled so its parameters are not the
// query's. Blocks must not nest.
void AlternaBlocosSQL(platform::db::TQuery& Query, const std::vector<std::string>& Nomes, bool Ativa);
// A new query on the library's database, put into the caller's variable,
// with the SQL given and open.
platform::db::TQuery* AbreConsulta(std::unique_ptr<platform::db::TQuery>& Query, const std::string& SQL);

// ---- record state ----

// Whether the current record holds an edit not yet posted: a modified large
// object, in edit mode a field whose text changed, in insert mode a field
// that is not Null. False without a dataset, closed, or without a record.
bool RegistroAlterado(platform::db::TDataSet* Query);

// ---- audit ----

// One row of TORVO.LOG_TORVO, committed by the block itself (with whatever
// else the session has pending), when the configuration's
// ativa_log_auditoria is 0, the user is not "TORVO" and the audit switch is
// on. Failures of the insert or the commit are swallowed by the block.
void GravaLogAuditoria(const std::string& Log, const std::string& Action, const std::string& Form);

}  // namespace core
