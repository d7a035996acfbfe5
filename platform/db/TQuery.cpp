#include "platform/db/TQuery.h"

#include "platform/db/SqlTokenizer.h"
#include "platform/db/TDatabase.h"

namespace platform::db {

void TQuerySQL::changed() { owner_.sqlChanged(); }

TQuery::~TQuery() {
    if (openedOn_) openedOn_->unregisterDataSet(this);
}

void TQuery::SetDatabaseName(std::string name) {
    if (name == databaseName_) return;
    if (Active()) error("Cannot perform this operation on an open dataset");
    databaseName_ = std::move(name);
    found_ = nullptr;
}

TDatabase* TQuery::Database() const { return FindDatabase(databaseName_); }

TDatabase& TQuery::database() const {
    if (databaseName_.empty()) error("Database name missing");
    if (found_ && foundIn_ == DatabaseNamesVersion()) return *found_;
    TDatabase* db = FindDatabase(databaseName_);
    if (!db) error("Database '" + databaseName_ + "' not found");
    found_ = db;
    foundIn_ = DatabaseNamesVersion();
    return *db;
}

void TQuery::sqlChanged() {
    Close();
    prepared_ = false;
    // The parameters follow the text when they are next needed: a text built
    // line by line would otherwise be scanned again after every line.
}

namespace {

// Whether Text is the lines each followed by CR LF, as TStrings::Text
// joins them, without joining them.
bool isTextOf(const std::string& text, const std::vector<std::string>& lines) {
    std::string_view rest = text;
    for (const std::string& l : lines) {
        if (rest.size() < l.size() + 2 || rest.compare(0, l.size(), l) != 0 || rest[l.size()] != '\r' ||
            rest[l.size() + 1] != '\n')
            return false;
        rest.remove_prefix(l.size() + 2);
    }
    return rest.empty();
}

}  // namespace

void TQuery::syncParams() {
    // Lines edited in place do not announce themselves, so the text is
    // compared each time the parameters are needed (a query opened once
    // per item compares it twice an item: line by line, joining nothing).
    if (isTextOf(paramsFor_, sql_.Lines())) return;
    std::string text = sql_.Text();
    // Remembered by name, so that a text rebuilt line by line (cleared first)
    // finds its parameters again.
    for (int i = 0; i < params_.Count(); ++i) {
        const TParam& p = params_[i];
        TParam* k = known_.FindParam(p.Name());
        (k ? *k : known_.CreateParam(platform::DataType::Unknown, p.Name())) = p;
    }
    TParams fresh;
    for (const std::string& name : sqlParameterNames(text))
        fresh.CreateParam(platform::DataType::Unknown, name, ptUnknown);
    fresh.AssignValues(known_);
    params_ = fresh;
    paramsFor_ = std::move(text);
}

ResultSet TQuery::run(const IConnection::PackedRowSink* sink, TDatabase** ranOn) {
    syncParams();
    TDatabase& db = database();
    if (ranOn) *ranOn = &db;
    Binds binds = params_.ToBinds();
    IConnection& c = db.connectionForDataSet();
    return sink ? c.runPacked(paramsFor_, binds, *sink) : c.run(paramsFor_, binds);
}

ResultSet TQuery::readRows() {
    TDatabase* db = nullptr;
    ResultSet rs = run(nullptr, &db);
    opened(rs, *db);
    return rs;
}

ResultSet TQuery::readPackedRows(const IConnection::PackedRowSink& sink) {
    TDatabase* db = nullptr;
    ResultSet rs = run(&sink, &db);
    opened(rs, *db);
    return rs;
}

void TQuery::opened(const ResultSet& rs, TDatabase& db) {
    if (rs.columns.empty()) error("Error creating cursor handle");
    if (openedOn_ != &db) {
        if (openedOn_) openedOn_->unregisterDataSet(this);
        db.registerDataSet(this);
        openedOn_ = &db;
    }
}

void TQuery::ExecSQL() {
    if (Active()) error("Cannot perform this operation on an open dataset");
    rowsAffected_ = run().rowsAffected;
}

IConnection& TQuery::updateConnection() { return (openedOn_ ? *openedOn_ : database()).connectionForDataSet(); }

void TQuery::afterCloseCursor() {
    if (openedOn_) openedOn_->unregisterDataSet(this);
    openedOn_ = nullptr;
}

}  // namespace platform::db
