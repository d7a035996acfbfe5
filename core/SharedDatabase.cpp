/*
 * Gathers the short database routines that the rest of the library shares, along with text tools
 * for SQL and the audit log. Most routines build a LibraryQuery, bind its parameters, run it and
 * copy the result out before the query is destroyed on return. AbreConsulta differs by handing an
 * open query to the caller. The text tools build on SubstituiTexto, and GravaLogAuditoria combines
 * the configuration and user lookups with the audit switch.
 */
#include "core/SharedDatabase.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TField.h"

namespace core {

namespace db = platform::db;
using platform::DataType;
using platform::Value;

// ReiniciaEstado puts these three back to the values given here.
bool AuditoriaAtiva = false;
std::string FormularioAtual;
bool FormularioCriado = false;

namespace {

// A query of the library's database with these lines, parameters unbound.
class LibraryQuery : public db::TQuery {
public:
    // The lines become separate entries of the SQL text, so a statement can be passed in pieces.
    // Nothing is opened or run here.
    explicit LibraryQuery(std::initializer_list<std::string> lines = {}) {
        SetDatabaseName(kDatabaseName);
        platform::TStrings text;
        for (const std::string& line : lines) text.Add(line);
        SetSQL(text);
    }
};

// The first column of the first row; Null when there is no row.
Value firstValue(db::TQuery& q) {
    q.Open();
    return q.IsEmpty() ? Value() : q.Fields()[0]->Value();
}

std::string lookupLine(const std::string& tabela, const std::string& campos, const std::string& chave) {
    return "SELECT " + campos + " FROM " + tabela + " WHERE " + chave + " = :1";
}

// Adds to the SQL already present, so the query must come in with none.
void setLookupSql(db::TQuery& q, const std::string& tabela, const std::string& campos, const std::string& chave,
                  const std::string& filtro) {
    q.SQL().Add(lookupLine(tabela, campos, chave));
    // The parentheses keep an OR inside the filter: with "A = 1 OR B = 2" and no parentheses, rows
    // with B = 2 would match whatever their key, since AND binds tighter.
    if (!filtro.empty()) q.SQL().Add("AND (" + filtro + ")");
}

}  // namespace

Value LeConfiguracao(const std::string& Coluna) {
    LibraryQuery q{"SELECT " + Coluna + " FROM TORVO.CONFIG_TORVO"};
    return firstValue(q);
}

Value BuscaValor(const std::string& Tabela, const std::string& Campos, const std::string& Chave, const Value& Valor,
                 const std::string& Filtro) {
    LibraryQuery q;
    setLookupSql(q, Tabela, Campos, Chave, Filtro);
    // The parameter's name is the text "1", taken from ":1" in the lookup line. Binding text
    // leaves the conversion to the column's type to the server; BuscaValores binds the value's own
    // type instead.
    q.ParamByName("1").SetAsString(Valor.toString());
    return firstValue(q);
}

std::unique_ptr<db::TParams> BuscaValores(const std::string& Tabela, const std::string& Campos,
                                          const std::string& Chave, const Value& Valor, const std::string& Filtro) {
    LibraryQuery q;
    setLookupSql(q, Tabela, Campos, Chave, Filtro);
    q.ParamByName("1").SetValue(Valor);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    // The row is copied into parameters because the query and its fields are gone once this
    // returns.
    auto result = std::make_unique<db::TParams>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        db::TField* f = q.Fields()[i];
        result->CreateParam(f->DataType(), f->FieldName(), db::ptInputOutput).SetValue(Value(f->AsString()));
    }
    return result;
}

Value EmpresaAtual() {
    LibraryQuery q{"select TORVO.PKG_TORVO.Get_Empresa EMPRESA from dual"};
    q.Open();
    return Value(q.IsEmpty() ? std::int64_t(0) : q.FieldByName("EMPRESA")->AsInteger());
}

std::string NomeEmpresaCodigo(double CodigoEmpresa) {
    // Codes of 0 or less stand for all companies and are answered without touching the database.
    if (CodigoEmpresa <= 0) return "<Todas>";
    LibraryQuery q{"select RAZAO_SOCIAL NOME from TORVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"};
    q.ParamByName("empresa").SetAsFloat(CodigoEmpresa);
    q.Open();
    return q.IsEmpty() ? std::string() : platform::utf8::upperAscii(q.FieldByName("NOME")->AsString());
}

std::unique_ptr<platform::report::TRgbImage> LogotipoEmpresa() {
    // The try covers the query and the decoding alike, so a damaged picture ends as nullptr just
    // as a database error does.
    try {
        LibraryQuery q{"SELECT LOGOTIPO FROM TORVO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = TORVO.PKG_TORVO.GET_EMPRESA"};
        q.Open();
        if (q.IsEmpty()) return nullptr;
        Value logo = q.FieldByName("LOGOTIPO")->Value();
        if (logo.isNull()) return nullptr;
        const std::string bytes = logo.isBytes() ? logo.bytes().data : logo.toString();
        return std::make_unique<platform::report::TRgbImage>(platform::report::DecodeBitmap(bytes));
    } catch (...) {
        // The logo is decoration: a report without it is still a report.
        return nullptr;
    }
}

std::string UsuarioBancoDados() {
    LibraryQuery q{"SELECT USER \"USER\" FROM DUAL"};
    return firstValue(q).toString();
}

std::int64_t CodigoUsuarioBancoDados() {
    LibraryQuery q{"SELECT UID \"CODIGO_USER\" FROM DUAL"};
    // DUAL holds one row, so the field is read without testing for an empty result; the same goes
    // for DataServidor.
    q.Open();
    return q.FieldByName("CODIGO_USER")->AsInteger();
}

platform::DateTime DataServidor() {
    LibraryQuery q{"SELECT SYSDATE \"Data\" FROM DUAL"};
    q.Open();
    return q.FieldByName("Data")->AsDateTime();
}

bool VerificaPermissao(const std::string&, const std::string&) { return true; }

std::int64_t EntidadeAtiva(double IdEntidade) {
    LibraryQuery q{" select ativa ", "   from torvo_ven.entidade ", "  where id_entidade = :id_entidade "};
    q.ParamByName("id_entidade").SetAsFloat(IdEntidade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName("ativa")->AsInteger();
}

std::int64_t VerificaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& UsuarioLiberado,
                                         double CodigoEmpresa, double CodigoFornecedor,
                                         platform::DateTime DataVencimento) {
    // The pieces form one function call. Parameters are bound by name, so the order of the calls
    // below is free, but the order inside the SQL must follow the server function's arguments.
    LibraryQuery q{"select torvo_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,  ",
                   ":codigo_fornecedor, ",
                   ":numero_titulo,  ",
                   ":usuario_liberado,",
                   ":data_vencimento )liberacao  ",
                   "from torvo.dual "};
    q.ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresa);
    q.ParamByName("codigo_fornecedor").SetAsFloat(CodigoFornecedor);
    q.ParamByName("numero_titulo").SetAsString(NumeroTitulo);
    q.ParamByName("usuario_liberado").SetAsString(UsuarioLiberado);
    q.ParamByName("data_vencimento").SetAsDateTime(DataVencimento);
    q.Open();
    return q.FieldByName("liberacao")->AsInteger();
}

// Each successful call uses up a number, even if the caller drops it or rolls back, so gaps in the
// sequence are normal.
double ProximoSequencial(const std::string& Sequencia) {
    const std::string nome = Trim(Sequencia);
    try {
        LibraryQuery q{"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"};
        q.Open();
        return q.FieldByName("SEQUENCIAL")->AsFloat();
    } catch (...) {
        // The system's own message for every failure; the cause rides along
        // for the error dialog's technical text.
        std::throw_with_nested(std::runtime_error("Sequence " + nome + " não existe!"));
    }
}

// InsereClausulaIn only adds rows, so a key used before has to be cleared here first, or the old
// values mix with the new list.
void LimpaClausulaIn(std::int64_t Chave) {
    LibraryQuery q{"DELETE TORVO.CLAUSULA_IN WHERE CHAVE = :Chave"};
    q.ParamByName("Chave").SetAsInteger(Chave);
    q.ExecSQL();
}

void InsereClausulaIn(std::int64_t Chave, const Value& Valor) {
    const char* column = nullptr;
    // 2147483647 is accepted; 2147483648 fails this test, matches no other kind and raises the
    // error below.
    bool integer32 = Valor.isInt() && Valor.asInt() >= std::numeric_limits<std::int32_t>::min() &&
                     Valor.asInt() <= std::numeric_limits<std::int32_t>::max();
    if (integer32 || Valor.isDouble())
        column = "NUMERO ) ";
    else if (Valor.isDate())
        column = "DATA )";
    else if (Valor.isText())
        column = "CARACTER ) ";
    else
        throw std::runtime_error("Tipo de dado inválido!");

    // The chosen column text also closes the parenthesis: for a date the statement reads "( CHAVE
    // , DATA ) VALUES ( :CHAVE , :DADOS )".
    LibraryQuery q{"INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , ", column, "VALUES ( :CHAVE , :DADOS )"};
    q.ParamByName("CHAVE").SetAsInteger(Chave);
    db::TParam& dados = q.ParamByName("DADOS");
    // Bound with their own types, so the server's national settings cannot
    // read a decimal comma or a day for a month.
    if (Valor.isInt())
        dados.SetAsInteger(Valor.asInt());
    else if (Valor.isDouble())
        dados.SetAsFloat(std::strtod(platform::decimalImage(Valor.asDouble()).c_str(), nullptr));
    else if (Valor.isDate())
        dados.SetAsDateTime(Valor.asDate());
    else
        dados.SetAsString(Valor.text());
    q.ExecSQL();
}

std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo) {
    if (Antigo.empty()) return Texto;
    std::string out;
    std::size_t from = 0;
    // The search resumes after the match in the source text, so "aaa" with "aa" replaced by "b"
    // gives "ba", and replacing ":" by "::" still ends.
    for (std::size_t at; (at = Texto.find(Antigo, from)) != std::string::npos; from = at + Antigo.size())
        out.append(Texto, from, at - from).append(Novo);
    return out.append(Texto, from, std::string::npos);
}

void SubstituiTextoSQL(db::TQuery& Query, const std::string& Antigo, const std::string& Novo) {
    // Works on a copy and assigns it back once. A text that spans a line break is not found,
    // because each line is searched alone.
    platform::TStrings lines(Query.SQL());
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) lines[i] = SubstituiTexto(lines[i], Antigo, Novo);
    Query.SQL().Assign(lines);
}

void AlternaBlocosSQL(db::TQuery& Query, const std::vector<std::string>& Nomes, bool Ativa) {
    std::string text = Query.SQL().Text();
    for (const std::string& n : Nomes) {
        const std::string opening = Ativa ? "/*" + n + "(R)" : "/*" + n + "(I)*/";
        const std::string closing = Ativa ? n + "(R)*/" : "/*" + n + "(F)*/";
        const std::string newOpening = Ativa ? "/*" + n + "(I)*/" : "/*" + n + "(R)";
        const std::string newClosing = Ativa ? "/*" + n + "(F)*/" : n + "(R)*/";
        std::size_t from = 0;
        for (;;) {
            std::size_t start = text.find(opening, from);
            if (start == std::string::npos) break;
            // The closing is looked for after its own opening only: a name
            // that ends another name ("A" in "XA(R)*/") must not pair with
            // the other block's closing.
            std::size_t close = text.find(closing, start + opening.size());
            // A block without its closing is left as it stands, and the search goes on with the
            // next name.
            if (close == std::string::npos) break;
            std::size_t end = close + closing.size();
            std::string block = text.substr(start, end - start);
            block = SubstituiTexto(block, opening, newOpening);
            block = SubstituiTexto(block, closing, newClosing);
            // This applies to each colon in the block, also one inside a literal: 'HH24:MI'
            // becomes 'HH24::MI' while off and is restored when switched on.
            block = Ativa ? SubstituiTexto(block, "::", ":") : SubstituiTexto(block, ":", "::");
            text = text.substr(0, start) + block + text.substr(end);
            // Continues behind the rewritten block, whose length may differ from that of the old
            // one.
            from = start + block.size();
        }
    }
    Query.SQL().SetText(text);
}

// The query previously held by the variable is destroyed, so pointers to it or its fields become
// invalid. The returned pointer is still owned by the variable and must not be deleted. If Open
// raises, the variable keeps the new, unopened query.
db::TQuery* AbreConsulta(std::unique_ptr<db::TQuery>& Query, const std::string& SQL) {
    Query = std::make_unique<db::TQuery>();
    Query->SetDatabaseName(kDatabaseName);
    Query->SQL().SetText(SQL);
    Query->Open();
    return Query.get();
}

bool RegistroAlterado(db::TDataSet* Query) {
    if (!Query || !Query->Active() || Query->RecNo() < 0) return false;
    const db::TDataSetState state = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        db::TField* f = Query->Fields()[i];
        // Large objects are judged by their own flag in whatever state the dataset is, so their
        // content is not compared.
        if (auto* blob = dynamic_cast<db::TBlobField*>(f)) {
            if (blob->Modified()) return true;
        } else if (state == db::dsEdit) {
            // Compared as text, so a field set back to its old value does not count as changed.
            if (f->Value().toString() != f->OldValue().toString()) return true;
        } else if (state == db::dsInsert) {
            // A value filled in by code counts too: a new record with a preset field is reported
            // as changed before the user types.
            if (!f->IsNull()) return true;
        }
    }
    return false;
}

void GravaLogAuditoria(const std::string& Log, const std::string& Action, const std::string& Form) {
    Value ativa = LeConfiguracao("ativa_log_auditoria");
    // Logging goes on only for a number equal to 0; Null, as when the configuration has no row,
    // ends here.
    if (!ativa.isNumber() || ativa.asDouble() != 0.0) return;
    if (UsuarioBancoDados() == "TORVO") return;
    // Tested after two server reads, so an error in either of them reaches the caller even with
    // the switch off.
    if (!AuditoriaAtiva) return;
    // The handler inside the block catches errors of the insert and commit. A failure to run the
    // block at all, such as a lost connection, still comes out of ExecSQL.
    LibraryQuery q{"begin",
                   " begin",
                   "  insert into TORVO.LOG_TORVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                   "    values (USER, sysdate, :form, :action, :log ); ",
                   "  commit;",
                   " EXCEPTION WHEN others THEN",
                   "   null;",
                   " end;",
                   "end;"};
    q.ParamByName("form").SetAsString(Form);
    q.ParamByName("action").SetAsString(Action);
    q.ParamByName("log").SetAsString(Log);
    q.ExecSQL();
}

}  // namespace core
