#pragma once
// A query on a database object named by DatabaseName: SQL as lines, parameters
// by name, Open for rows and ExecSQL for statements.
#include <string>
#include <string_view>

#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TParams.h"

namespace platform::db {

class TDatabase;
class TQuery;

// A query's SQL: a change closes the query and derives its parameter list.
class TQuerySQL : public TStrings {
public:
    explicit TQuerySQL(TQuery& owner) : owner_(owner) {}

protected:
    void changed() override;

private:
    TQuery& owner_;
};

class TQuery : public TDataSet {
public:
    TQuery() = default;
    ~TQuery() override;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);
    // The database object of that name; nullptr when there is none.
    TDatabase* Database() const;

    TStrings& SQL() { return sql_; }
    const TStrings& SQL() const { return sql_; }
    void SetSQL(const TStrings& sql) { sql_.Assign(sql); }

    // Derived from the SQL; a parameter keeps its type and value across SQL
    // changes while the new text still names it.
    TParams& Params() {
        syncParams();
        return params_;
    }
    int ParamCount() { return Params().Count(); }
    TParam& ParamByName(std::string_view name) { return Params().ParamByName(name); }

    void Prepare() {
        syncParams();
        prepared_ = true;
    }
    void UnPrepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }

    // Runs the SQL as a statement; rows are not kept.
    void ExecSQL();
    std::int64_t RowsAffected() const { return rowsAffected_; }

protected:
    ResultSet readRows() override;
    ResultSet readPackedRows(const IConnection::PackedRowSink& sink) override;
    IConnection& updateConnection() override;
    void afterCloseCursor() override;

private:
    friend class TQuerySQL;
    void sqlChanged();
    void syncParams();
    TDatabase& database() const;
    // RanOn, when given, gets the database object the statement ran on.
    ResultSet run(const IConnection::PackedRowSink* sink = nullptr, TDatabase** ranOn = nullptr);
    void opened(const ResultSet& rs, TDatabase& db);

    std::string databaseName_;
    TQuerySQL sql_{*this};
    TParams params_;
    TParams known_;          // every parameter the SQL has named, with its last type and value
    std::string paramsFor_;  // the SQL text the parameters were derived from
    TDatabase* openedOn_ = nullptr;
    // The database last found by name, and the names' version it was found
    // in: a query opened once per item looks it up once.
    mutable TDatabase* found_ = nullptr;
    mutable std::uint64_t foundIn_ = 0;
    bool prepared_ = false;
    std::int64_t rowsAffected_ = -1;
};

}  // namespace platform::db
