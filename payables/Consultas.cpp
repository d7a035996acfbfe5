#include "payables/Consultas.h"

#include "platform/db/TQuery.h"

namespace payables {

namespace db = platform::db;

namespace {

void prepara(db::TQuery& q, const std::string& sql, std::initializer_list<ParametroConsulta> parametros) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const ParametroConsulta& p : parametros) {
        db::TParam& par = q.ParamByName(p.nome);
        if (p.valor.isNull()) {
            par.SetDataType(platform::DataType::String);
            par.Clear();
        } else {
            par.SetValue(p.valor);
        }
    }
}

}  // namespace

db::ResultSet Consulta(const std::string& sql, std::initializer_list<ParametroConsulta> parametros) {
    db::TQuery q;
    prepara(q, sql, parametros);
    q.Open();
    db::ResultSet rs;
    for (int i = 0; i < q.FieldCount(); ++i)
        rs.columns.push_back({q.Fields()[i]->FieldName(), q.Fields()[i]->DataType(), 0});
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<platform::Value> row;
        for (int i = 0; i < q.FieldCount(); ++i) row.push_back(q.Fields()[i]->Value());
        rs.rows.push_back(std::move(row));
    }
    return rs;
}

platform::Value PrimeiroValor(const std::string& sql, std::initializer_list<ParametroConsulta> parametros) {
    db::ResultSet rs = Consulta(sql, parametros);
    return rs.rows.empty() ? platform::Value() : rs.rows[0][0];
}

void Executa(const std::string& sql, std::initializer_list<ParametroConsulta> parametros) {
    db::TQuery q;
    prepara(q, sql, parametros);
    q.ExecSQL();
}

}  // namespace payables
