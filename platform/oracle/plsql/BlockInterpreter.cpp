/*
 * Runs a parsed anonymous PL/SQL block by walking its statement tree and leaving SQL and
 * expressions to the database. Before a statement goes out, the names of block variables, record
 * fields and cursor attributes in its tokens are replaced by binds or literal text, so the
 * database never sees PL/SQL state. That state lives in a stack of scopes searched from the
 * innermost outwards. PL/SQL exceptions travel as C++ DatabaseError until a block with a matching
 * handler catches them, and EXIT travels as ExitLoop until the nearest loop does. Results come
 * back through one conversion step that applies the declared type and size.
 */
#include "platform/oracle/plsql/BlockInterpreter.h"

#include <cmath>
#include <map>

#include "platform/base/Utf8.h"
#include "platform/oracle/dialect/TokenTools.h"

namespace platform::oracle::plsql {

using namespace platform::oracle::sql;
using Kind = db::SqlToken::Kind;

namespace {

// A declared variable. The type and size stay fixed, and assign() converts each new value to them;
// with Unknown the value keeps the type it arrives with.
struct Variable {
    Value value;
    DataType type = DataType::Unknown;
    int size = 0;
};

using Record = std::map<std::string, Value>;

// An explicit cursor: its rows are read whole when it opens (the rows as
// they were then, as Oracle's read consistency gives it) and fetched one by one.
struct CursorState {
    bool open = false;
    bool fetched = false;  // a FETCH since OPEN: %FOUND is no longer NULL
    bool found = false;
    // Rows fetched so far, which is also the index of the next row: %ROWCOUNT and fetch() share
    // this number.
    std::int64_t rowCount = 0;
    db::ResultSet rows;
};

// The names of one running block, or the record of one FOR loop row. Keys are upper-cased, so
// callers must look names up in upper case.
struct Scope {
    std::map<std::string, Variable> variables;
    std::map<std::string, Tokens> cursors;
    std::map<std::string, CursorState> cursorStates;
    std::map<std::string, Record> records;
};

// EXIT leaving the innermost loop.
struct ExitLoop {};

[[noreturn]] void invalidCursor() { throw db::DatabaseError(1001, "ORA-01001: invalid cursor"); }

[[noreturn]] void undeclared(const std::string& name) {
    throw db::DatabaseError(6550, "ORA-06550: PLS-00201: identifier '" + name + "' must be declared");
}

// The positive Oracle error number for a predefined exception, comparable with
// DatabaseError::code(): the 1403 that selectInto() throws is caught by WHEN NO_DATA_FOUND.
int exceptionCode(const std::string& name) {
    if (name == "NO_DATA_FOUND") return 1403;
    if (name == "TOO_MANY_ROWS") return 1422;
    if (name == "DUP_VAL_ON_INDEX") return 1;
    if (name == "ZERO_DIVIDE") return 1476;
    if (name == "VALUE_ERROR") return 6502;
    if (name == "INVALID_NUMBER") return 1722;
    return -1;  // OTHERS
}

// Cuts insignificant tokens off both ends, so that callProcedure() can tell a lone variable or
// parameter from an expression by the token count alone. With nothing significant the result is
// empty.
Tokens trimmed(const Tokens& ts) {
    std::size_t first = firstSignificant(ts);
    if (first == npos) return {};
    std::size_t last = prevSignificant(ts, ts.size());
    return slice(ts, first, last + 1);
}

// Oracle treats an empty string as NULL; applying this to results and assigned values keeps the
// two from being told apart later.
Value emptyAsNull(Value v) {
    if (v.isText() && v.text().empty()) return Value();
    return v;
}

class Interpreter {
public:
    Interpreter(BlockSession& session, const db::Binds& binds) : session_(session), binds_(binds) {}

    // Opens a scope, fills it from the declarations in their written order, then runs the body.
    // The scope is removed by a destructor, so it also goes when an error or an EXIT leaves the
    // block. A handler still sees the block's variables, because it runs before that destructor.
    void runBlock(const Block& b) {
        scopes_.emplace_back();
        struct Pop {
            std::vector<Scope>& s;
            ~Pop() { s.pop_back(); }
        } pop{scopes_};
        // Errors of the declarations go to the enclosing block, as in PL/SQL.
        for (const auto& d : b.declarations) {
            if (d.cursor) {
                // Only the query text is kept here; it runs at OPEN or in a FOR loop, with the
                // variable values of that moment.
                scopes_.back().cursors[d.name] = d.query;
                scopes_.back().cursorStates[d.name] = CursorState();
                continue;
            }
            if (d.record) {
                scopes_.back().records[d.name] = Record();
                continue;
            }
            Variable v{Value(), d.type, d.size};
            // Evaluated before the variable enters the scope: an initial value can use earlier
            // declarations, while its own name still means an outer variable, if there is one.
            if (!d.init.empty()) v.value = convert(evaluate(d.init, d.type), d.type, d.size);
            scopes_.back().variables[d.name] = v;
        }
        // Only database errors are caught. An ExitLoop passes through, so an EXIT inside a nested
        // block still leaves the loop around that block.
        try {
            run(b.body);
        } catch (const db::DatabaseError& e) {
            const Handler* h = handlerFor(b, e.code());
            if (!h) throw;
            // The top of this stack is what SQLERRM, SQLCODE and a bare RAISE refer to. Being a
            // stack, it brings the outer error back once a nested handler ends.
            handling_.push_back(e);
            struct PopError {
                std::vector<db::DatabaseError>& s;
                ~PopError() { s.pop_back(); }
            } popError{handling_};
            // Runs outside the try above, so an error raised in the handler goes to the enclosing
            // block and not to this block's handlers again.
            run(h->body);
        }
    }

private:
    BlockSession& session_;
    // Held by reference, like the session: both must outlive the interpreter.
    const db::Binds& binds_;
    std::vector<Scope> scopes_;
    std::vector<db::DatabaseError> handling_;
    // State of the SQL% attributes, shared by all blocks of the run. Until anySql_ is set the
    // attributes read as NULL.
    bool anySql_ = false, found_ = false;
    std::int64_t rowCount_ = 0;

    // Handlers are tried in written order and the first match wins; OTHERS (-1) matches whatever
    // the code is. Null means the error belongs to the enclosing block.
    static const Handler* handlerFor(const Block& b, int code) {
        for (const auto& h : b.handlers)
            for (const auto& n : h.names) {
                int c = exceptionCode(n);
                if (c == -1 || c == code) return &h;
            }
        return nullptr;
    }

    // Searches from the innermost scope outwards, so an inner declaration hides an outer one of
    // the same name. Null when the name is not a variable, which prepare() relies on to leave
    // ordinary SQL words alone.
    Variable* findVariable(const std::string& name) {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            auto it = s->variables.find(name);
            if (it != s->variables.end()) return &it->second;
        }
        return nullptr;
    }
    Record* findRecord(const std::string& name) {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            auto it = s->records.find(name);
            if (it != s->records.end()) return &it->second;
        }
        return nullptr;
    }
    // runBlock() files the state and the query of a cursor under the same name in the same scope,
    // so this and findCursor() resolve to the same declaration.
    CursorState* findCursorState(const std::string& name) {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            auto it = s->cursorStates.find(name);
            if (it != s->cursorStates.end()) return &it->second;
        }
        return nullptr;
    }
    const Tokens* findCursor(const std::string& name) const {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            auto it = s->cursors.find(name);
            if (it != s->cursors.end()) return &it->second;
        }
        return nullptr;
    }
    // Bind names are compared without regard to ASCII case, as Oracle does; the caller strips the
    // colon first.
    const db::Bind* findBind(const std::string& nameWithoutColon) const {
        for (const auto& b : binds_)
            if (utf8::upperAscii(b.name) == utf8::upperAscii(nameWithoutColon)) return &b;
        return nullptr;
    }

    struct Prepared {
        std::string sql;
        db::Binds binds;
    };

    // The statement with the block's variables, loop-record fields and
    // SQL% attributes turned into binds, and the block's own binds it uses.
    Prepared prepare(const Tokens& ts) {
        // One pass from left to right: a token is either copied or replaced, and after a construct
        // of several tokens the index jumps to its last one. With a variable V_QTY holding 5,
        // "V_QTY * 2" becomes a parameter PLSQL_1 times 2, with 5 bound to it. The tests run from
        // the most specific form to the plain name, so their order matters.
        Prepared out;
        Tokens result;
        auto bindValue = [&](Value v) {
            // Numbered from the binds collected so far, the block's own included: after one own
            // bind the first generated name is PLSQL_2. The list only grows, so generated names
            // never repeat, and a variable used twice gets two binds.
            std::string name = "PLSQL_" + std::to_string(out.binds.size() + 1);
            out.binds.push_back(db::Bind{name, DataType::Unknown, std::move(v)});
            result.push_back(param(name));
        };
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const Token& t = ts[i];
            if (t.kind == Kind::Param) {
                std::string n = t.text.substr(1);
                if (const db::Bind* b = findBind(n)) {
                    bool have = false;
                    // A parameter used several times in the statement is bound once.
                    for (const auto& ob : out.binds) have = have || utf8::upperAscii(ob.name) == utf8::upperAscii(n);
                    if (!have) out.binds.push_back(*b);
                }
                result.push_back(t);
                continue;
            }
            std::size_t prev = prevSignificant(ts, i);
            // A word after a dot is a member of what stands before it, so T.TOTAL stays a column
            // even when a variable TOTAL exists.
            if (t.kind != Kind::Word || (prev != npos && isPunct(ts[prev], "."))) {
                result.push_back(t);
                continue;
            }
            std::string name = upper(t.text);
            // The next two significant tokens, enough to recognise NAME%ATTRIBUTE and RECORD.FIELD
            // even with blanks between the parts.
            std::size_t next = nextSignificant(ts, i);
            std::size_t after = next == npos ? npos : nextSignificant(ts, next);
            if (name == "SQL" && next != npos && isPunct(ts[next], "%") && after != npos) {
                std::string attr = upper(ts[after].text);
                if (attr == "ROWCOUNT")
                    bindValue(anySql_ ? Value(rowCount_) : Value());
                else if (attr == "FOUND" || attr == "NOTFOUND") {
                    // A truth value is written as a comparison, since it cannot be bound as a
                    // boolean: after a statement that touched 3 rows, SQL%NOTFOUND becomes (1=0).
                    bool truth = attr == "FOUND" ? found_ : !found_;
                    if (!anySql_)
                        result.push_back(word("NULL"));
                    else
                        result.insert(result.end(), {punct("("), Token{Kind::Number, "1"}, punct("="),
                                                     Token{Kind::Number, truth ? "1" : "0"}, punct(")")});
                } else {  // ISOPEN: the implicit cursor is always closed
                    result.insert(result.end(), {punct("("), Token{Kind::Number, "1"}, punct("="),
                                                 Token{Kind::Number, "0"}, punct(")")});
                }
                i = after;
                continue;
            }
            // %ISOPEN must be tested first, as it is the one attribute a closed cursor answers;
            // the others raise ORA-01001. On an open cursor %ROWCOUNT starts at 0, while %FOUND
            // and %NOTFOUND are NULL until the first FETCH.
            if (CursorState* c = findCursorState(name); c && next != npos && isPunct(ts[next], "%") && after != npos) {
                std::string attr = upper(ts[after].text);
                auto truth = [&](bool b) {
                    result.insert(result.end(), {punct("("), Token{Kind::Number, "1"}, punct("="),
                                                 Token{Kind::Number, b ? "1" : "0"}, punct(")")});
                };
                if (attr == "ISOPEN")
                    truth(c->open);
                else if (!c->open)
                    invalidCursor();
                else if (attr == "ROWCOUNT")
                    bindValue(Value(c->rowCount));
                else if (!c->fetched)
                    result.push_back(word("NULL"));
                else
                    truth(attr == "FOUND" ? c->found : !c->found);
                i = after;
                continue;
            }
            if (const Record* r = findRecord(name); r && next != npos && isPunct(ts[next], ".") && after != npos) {
                auto f = r->find(identifierName(ts[after]));
                // A record has fields only once a row has been stored in it, so reading one
                // earlier ends here, as does a column the query did not return.
                if (f == r->end()) undeclared(name + "." + identifierName(ts[after]));
                bindValue(f->second);
                i = after;
                continue;
            }
            // A name followed by a parenthesis is left for the database as a function call, even
            // when a variable shares the name.
            bool calledAsFunction = next != npos && isPunct(ts[next], "(");
            if (Variable* v = findVariable(name); v && !calledAsFunction) {
                bindValue(v->value);
                continue;
            }
            // Outside a handler these report success. Inside one, SQLCODE is the negated error
            // number, such as -1422 for 1422, except that no data found (1403) gives 100, as in
            // Oracle.
            if ((name == "SQLERRM" || name == "SQLCODE") && !calledAsFunction) {
                if (handling_.empty())
                    bindValue(name == "SQLCODE" ? Value(0) : Value("ORA-0000: normal, successful completion"));
                else if (name == "SQLERRM")
                    bindValue(Value(std::string(handling_.back().what())));
                else
                    bindValue(Value(std::int64_t(handling_.back().code() == 1403 ? 100 : -handling_.back().code())));
                continue;
            }
            result.push_back(t);
        }
        out.sql = db::joinSql(result);
        return out;
    }

    // Values are bound at the moment of the call; later assignments do not reach a statement that
    // has already run.
    db::ResultSet execute(const Tokens& ts) {
        Prepared p = prepare(ts);
        return session_.execute(p.sql, p.binds);
    }

    // First column of the first row; no row gives Null.
    Value selectOne(Tokens query) {
        db::ResultSet rs = execute(query);
        if (rs.rows.empty() || rs.rows[0].empty()) return Value();
        return emptyAsNull(rs.rows[0][0]);
    }

    // The outer text is tokenized too, so that the whole goes through prepare() as one statement
    // and the names inside the expression are replaced.
    static Tokens wrap(const char* before, const Tokens& expr, const char* after) {
        Tokens out = db::tokenizeSql(before);
        out.insert(out.end(), expr.begin(), expr.end());
        Tokens tail = db::tokenizeSql(after);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }

    // The opening half of a query whose parenthesis evaluate() closes. The database converts to
    // the target type; types without a conversion get a bare parenthesis.
    static const char* conversionFor(DataType type) {
        switch (type) {
        case DataType::String: return "SELECT ORA_TEXT(";
        case DataType::Integer:
        case DataType::Float: return "SELECT ORA_NUM(";
        case DataType::DateTime: return "SELECT ORA_DATE(";
        default: return "SELECT (";
        }
    }

    // Computes an expression by selecting it from DUAL: "V_QTY * 2" for a Float target is sent as
    // SELECT ORA_NUM(... * 2) FROM DUAL. Operators, functions and NULL rules are thus the
    // database's own, at the cost of one query per expression.
    Value evaluate(const Tokens& expr, DataType type) {
        return selectOne(wrap(conversionFor(type), expr, ") FROM DUAL"));
    }

    // A condition that is NULL falls to the ELSE and counts as false, as PL/SQL treats it in IF
    // and EXIT WHEN.
    bool condition(const Tokens& cond) {
        Value v = selectOne(wrap("SELECT CASE WHEN (", cond, ") THEN 1 ELSE 0 END FROM DUAL"));
        return v.asInt() == 1;
    }

    // A value put into a typed variable: conversions Oracle does implicitly.
    Value convert(Value v, DataType type, int size) {
        v = emptyAsNull(std::move(v));
        if (v.isNull() || type == DataType::Unknown) return v;
        switch (type) {
        case DataType::String:
            if (!v.isText()) v = selectOne(wrap("SELECT ORA_TEXT(", {param("V")}, ") FROM DUAL"), v);
            // The limit counts characters, not bytes: "ção" is 5 bytes in UTF-8 but fits
            // VARCHAR2(3). A size of 0 means no limit.
            if (v.isText() && size > 0 && utf8::length(v.text()) > static_cast<std::size_t>(size))
                throw db::DatabaseError(6502,
                                        "ORA-06502: PL/SQL: numeric or value error: character string buffer too small");
            return v;
        case DataType::Integer:
        case DataType::Float:
            if (v.isText() || v.isDate()) v = selectOne(wrap("SELECT ORA_NUM(", {param("V")}, ") FROM DUAL"), v);
            // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            if (type == DataType::Integer && v.isDouble())
                return Value(static_cast<std::int64_t>(std::llround(v.asDouble())));
            return v;
        case DataType::DateTime:
            if (v.isText()) v = selectOne(wrap("SELECT ORA_DATE(", {param("V")}, ") FROM DUAL"), v);
            if (v.isNumber()) return Value(DateTime(v.asDouble()));
            return v;
        default: return v;
        }
    }

    // Goes straight to the session instead of through prepare(), so the parameter V cannot be
    // mistaken for a bind of that name belonging to the block.
    Value selectOne(const Tokens& query, const Value& v) {
        db::ResultSet rs = session_.execute(db::joinSql(query), {db::Bind{"V", DataType::Unknown, v}});
        if (rs.rows.empty() || rs.rows[0].empty()) return Value();
        return emptyAsNull(rs.rows[0][0]);
    }

    void assign(const std::string& name, Value value) {
        Variable* v = findVariable(name);
        if (!v) undeclared(name);
        // A conversion that throws leaves the old value in place.
        v->value = convert(std::move(value), v->type, v->size);
    }

    // Records a finished statement for the SQL% attributes. A statement that fails in the database
    // never gets here, so the attributes keep what the one before it left.
    void sqlDone(std::int64_t rows) {
        anySql_ = true;
        rowCount_ = rows;
        found_ = rows > 0;
    }

    void run(const StatementList& list) {
        for (const auto& s : list) run(s);
    }

    // Carries out one statement. Errors and EXIT leave it as exceptions, which is why no caller
    // checks a result before going on to the next statement.
    void run(const Statement& s) {
        switch (s.kind) {
        case Statement::Kind::Null: return;
        case Statement::Kind::Block: runBlock(*s.block); return;
        case Statement::Kind::Commit: session_.commit(); return;
        case Statement::Kind::Rollback: session_.rollback(); return;
        case Statement::Kind::Assign: {
            // Looked up before evaluating because its type selects the conversion in the query;
            // assign() then applies the size.
            Variable* v = findVariable(s.name);
            if (!v) undeclared(s.name);
            assign(s.name, evaluate(s.sql, v->type));
            return;
        }
        case Statement::Kind::Sql:
            // INTO on a data-changing statement is its RETURNING clause, whose rows come back as a
            // result set.
            if (!s.into.empty()) {
                returningInto(s);
                return;
            }
            sqlDone(execute(s.sql).rowsAffected);
            return;
        case Statement::Kind::SelectInto: selectInto(s); return;
        case Statement::Kind::If:
            // Conditions are evaluated in order and only up to the first true one; s.body is the
            // ELSE part, empty when there is none.
            for (const auto& [cond, body] : s.branches)
                if (condition(cond)) {
                    run(body);
                    return;
                }
            run(s.body);
            return;
        case Statement::Kind::ForLoop: forLoop(s); return;
        case Statement::Kind::Open: openCursor(s.cursor); return;
        case Statement::Kind::Fetch: fetch(s); return;
        case Statement::Kind::Close: {
            CursorState* c = findCursorState(s.cursor);
            // Closing resets the whole state, so the rows are released and the cursor can be
            // opened again from the start.
            if (!c || !c->open) invalidCursor();
            *c = CursorState();
            return;
        }
        case Statement::Kind::Loop:
            // The loop has no end of its own: an EXIT stops it here, while a database error passes
            // on to the handlers of the enclosing block.
            try {
                for (;;) run(s.body);
            } catch (const ExitLoop&) {}
            return;
        case Statement::Kind::Exit:
            if (s.sql.empty() || condition(s.sql)) throw ExitLoop();
            return;
        case Statement::Kind::Call: callProcedure(s); return;
        case Statement::Kind::RaiseError: raiseError(s); return;
        case Statement::Kind::Reraise:
            if (handling_.empty())
                throw db::DatabaseError(6550,
                                        "ORA-06550: PLS-00367: a RAISE statement with no exception name "
                                        "must be inside an exception handler");
            // Throws the error being handled with its code and text unchanged, so an enclosing
            // block can match it by name.
            throw handling_.back();
        }
    }

    // Needs exactly one row. The SQL% attributes are set before the errors are thrown, so a
    // NO_DATA_FOUND handler already reads SQL%NOTFOUND as true.
    void selectInto(const Statement& s) {
        db::ResultSet rs = execute(s.sql);
        if (rs.rows.empty()) {
            sqlDone(0);
            throw db::DatabaseError(1403, "ORA-01403: no data found");
        }
        if (rs.rows.size() > 1) {
            sqlDone(static_cast<std::int64_t>(rs.rows.size()));
            throw db::DatabaseError(1422, "ORA-01422: exact fetch returns more than requested number of rows");
        }
        if (rs.columns.size() != s.into.size())
            throw rs.columns.size() > s.into.size() ? db::DatabaseError(913, "ORA-00913: too many values")
                                                    : db::DatabaseError(947, "ORA-00947: not enough values");
        // Targets are filled in order, so a conversion error on the second leaves the first
        // already changed.
        for (std::size_t c = 0; c < s.into.size(); ++c) assign(s.into[c], rs.rows[0][c]);
        sqlDone(1);
    }

    // One row returned into the variables; none leaves them null.
    void returningInto(const Statement& s) {
        db::ResultSet rs = execute(s.sql);
        sqlDone(static_cast<std::int64_t>(rs.rows.size()));
        if (rs.rows.size() > 1)
            throw db::DatabaseError(1422, "ORA-01422: exact fetch returns more than requested number of rows");
        // The column count is checked only when a row came back; without one, the loop below sets
        // the targets to Null.
        if (!rs.rows.empty() && rs.columns.size() != s.into.size())
            throw rs.columns.size() > s.into.size() ? db::DatabaseError(913, "ORA-00913: too many values")
                                                    : db::DatabaseError(947, "ORA-00947: not enough values");
        for (std::size_t c = 0; c < s.into.size(); ++c) assign(s.into[c], rs.rows.empty() ? Value() : rs.rows[0][c]);
    }

    void openCursor(const std::string& name) {
        CursorState* c = findCursorState(name);
        const Tokens* query = findCursor(name);
        if (!c || !query) undeclared(name);
        if (c->open) throw db::DatabaseError(6511, "ORA-06511: PL/SQL: cursor already open");
        // Run before the state is touched: if the query fails, the cursor stays closed. The
        // variables in it are read now, so changing them after OPEN has no effect on the rows.
        db::ResultSet rows = execute(*query);
        *c = CursorState();
        c->rows = std::move(rows);
        c->open = true;
    }

    // A fetch after the last row leaves the targets as they were.
    void fetch(const Statement& s) {
        CursorState* c = findCursorState(s.cursor);
        if (!c || !c->open) invalidCursor();
        c->fetched = true;
        // With two rows, the first two fetches take rows 0 and 1 and bring rowCount to 2; the
        // third finds 2 < 2 false, so %FOUND turns false and %ROWCOUNT stays 2.
        c->found = static_cast<std::size_t>(c->rowCount) < c->rows.rows.size();
        if (!c->found) return;
        const auto& row = c->rows.rows[static_cast<std::size_t>(c->rowCount)];
        const auto& columns = c->rows.columns;
        ++c->rowCount;
        // A single target naming a record takes the whole row, one field per column; a variable
        // found under the same name takes precedence.
        if (s.into.size() == 1 && findRecord(s.into[0]) && !findVariable(s.into[0])) {
            Record& rec = *findRecord(s.into[0]);
            // Drops the fields of the previous row, which may have come from a query with other
            // columns.
            rec.clear();
            for (std::size_t k = 0; k < columns.size() && k < row.size(); ++k)
                rec[utf8::upperAscii(columns[k].name)] = emptyAsNull(row[k]);
            return;
        }
        if (columns.size() != s.into.size())
            throw db::DatabaseError(
                6550, "ORA-06550: PLS-00394: wrong number of values in the INTO list of a FETCH statement");
        for (std::size_t k = 0; k < s.into.size(); ++k) assign(s.into[k], row[k]);
    }

    // Serves both forms of the loop, with the query written in place or with a declared cursor.
    // The SQL% attributes are left alone, so in the body they still describe the last SQL
    // statement.
    void forLoop(const Statement& s) {
        const Tokens* query = &s.sql;
        if (!s.cursor.empty()) {
            query = findCursor(s.cursor);
            if (!query) undeclared(s.cursor);
        }
        // Fetched whole first: the loop sees the rows as they were when it
        // opened, as Oracle's read consistency gives it.
        db::ResultSet rs = execute(*query);
        for (const auto& row : rs.rows) {
            // A fresh scope per row holds the loop record, so it hides an outer name only inside
            // the body and is gone after the loop.
            Scope scope;
            Record& rec = scope.records[s.name];
            for (std::size_t c = 0; c < rs.columns.size() && c < row.size(); ++c)
                rec[utf8::upperAscii(rs.columns[c].name)] = emptyAsNull(row[c]);
            scopes_.push_back(std::move(scope));
            struct Pop {
                std::vector<Scope>& s;
                ~Pop() { s.pop_back(); }
            } pop{scopes_};
            // An EXIT ends the whole loop, not just this row; the return lets the destructor above
            // remove the row's scope.
            try {
                run(s.body);
            } catch (const ExitLoop&) {
                return;
            }
        }
    }

    // Passes the arguments as a list of values the procedure may change, then copies them back,
    // which is how OUT parameters reach the block.
    void callProcedure(const Statement& s) {
        std::vector<Value> args;
        std::vector<std::string> variables;  // the variable behind each argument, "" when none
        for (const auto& a : s.args) {
            Tokens t = trimmed(a);
            std::string var;
            if (t.size() == 1 && t[0].kind == Kind::Param) {
                // The value of a bind is passed in, but its entry in variables stays empty, so
                // nothing is written back to it.
                const db::Bind* b = findBind(t[0].text.substr(1));
                if (!b) throw db::DatabaseError(1008, "ORA-01008: not all variables bound");
                args.push_back(emptyAsNull(b->value));
            } else if (t.size() == 1 && t[0].kind == Kind::Word && findVariable(upper(t[0].text))) {
                var = upper(t[0].text);
                args.push_back(findVariable(var)->value);
            } else {
                // Unknown asks for no conversion, as the parameter types are not known here.
                args.push_back(evaluate(a, DataType::Unknown));
            }
            variables.push_back(var);
        }
        try {
            session_.callProcedure(s.name, args);
        } catch (const db::DatabaseError&) {
            throw;
        } catch (const std::exception& e) {
            // Other C++ exceptions become a database error so that the block's handlers can see
            // them. Code 0 matches no named exception, which leaves them to OTHERS.
            throw db::DatabaseError(0, e.what());
        }
        // Reached only when the call succeeded, so after an error the variables keep their values.
        // Each plain variable is assigned, whatever the parameter's direction, and converted to
        // its own type again.
        for (std::size_t i = 0; i < variables.size() && i < args.size(); ++i)
            if (!variables[i].empty()) assign(variables[i], args[i]);
    }

    void raiseError(const Statement& s) {
        Value code = evaluate(s.args[0], DataType::Float);
        Value message = evaluate(s.args[1], DataType::String);
        std::int64_t n = code.asInt();
        // Oracle reserves -20999 to -20000 for these errors. The code is thrown as a positive
        // number: -20001 with the text "Saldo" gives code 20001 and "ORA-20001: Saldo", a prefix
        // userErrorMessage() removes again.
        if (n < -20999 || n > -20000)
            throw db::DatabaseError(21000, "ORA-21000: error number argument to raise_application_error of " +
                                               std::to_string(n) + " is out of range");
        throw db::DatabaseError(static_cast<int>(-n), "ORA-" + std::to_string(-n) + ": " +
                                                          (message.isNull() ? std::string() : message.text()));
    }
};

}  // namespace

// Each call gets a new interpreter, so variables, open cursors and SQL% attributes do not carry
// over from one block to the next. An error that no handler takes reaches the caller as a
// DatabaseError.
void runBlock(const Block& block, BlockSession& session, const db::Binds& binds) {
    Interpreter(session, binds).runBlock(block);
}

}  // namespace platform::oracle::plsql
