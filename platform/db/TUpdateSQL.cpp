/*
 * Keeps the write-back statements of a dataset and derives from the modify statement a SELECT that
 * reads the stored row. StoredRowQuery works on tokens: it finds the top-level SET and WHERE,
 * collects the columns assigned between them, and reuses the table and condition tokens, so the
 * condition's parameters carry over into the query. Read forms are looked up at that moment, so
 * they must be set before it is called.
 */
#include "platform/db/TUpdateSQL.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/db/SqlTokenizer.h"

namespace platform::db {

namespace {

using K = SqlToken::Kind;

bool filler(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

bool word(const SqlToken& t, const char* w) { return t.kind == K::Word && utf8::upperAscii(t.text) == w; }

}  // namespace

// Detaches from the dataset first, so that it is not left pointing at a destroyed object.
TUpdateSQL::~TUpdateSQL() {
    if (dataSet_) dataSet_->SetUpdateObject(nullptr);
}

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case ukInsert: return insertSQL_;
    case ukDelete: return deleteSQL_;
    case ukModify: break;
    }
    return modifySQL_;
}

void TUpdateSQL::SetReadForm(const std::string& column, const std::string& expression) {
    // The key is upper-cased because StoredRowQuery looks columns up in upper case; a second form
    // for the same column replaces the first.
    readForms_[utf8::upperAscii(column)] = expression;
}

TUpdateSQL::StoredRow TUpdateSQL::StoredRowQuery(const std::function<bool(const std::string&)>& hasField) const {
    std::vector<SqlToken> tokens = tokenizeSql(modifySQL_.Text());
    // Trailing semicolons are dropped here because the scan below takes a remaining one outside
    // the last position as a sign of more than one statement and gives up.
    while (!tokens.empty() && (filler(tokens.back()) || (tokens.back().kind == K::Punct && tokens.back().text == ";")))
        tokens.pop_back();
    // The top-level SET and WHERE of one UPDATE statement.
    std::size_t first = 0;
    while (first < tokens.size() && filler(tokens[first])) ++first;
    if (first >= tokens.size() || !word(tokens[first], "UPDATE")) return {};
    // Zero means not found; the scan starts after the UPDATE token, so no real position is zero.
    std::size_t set = 0, where = 0;
    int depth = 0;
    for (std::size_t i = first + 1; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        if (t.kind == K::Punct && t.text == "(")
            ++depth;
        else if (t.kind == K::Punct && t.text == ")")
            --depth;
        else if (t.kind == K::Punct && t.text == ";")
            return {};
        else if (depth == 0 && !set && word(t, "SET"))
            set = i;
        else if (depth == 0 && set && !where && word(t, "WHERE"))
            where = i;
        else if (depth == 0 && where && (word(t, "RETURNING") || word(t, "RETURN")))
            return {};
    }
    if (!set || !where) return {};
    // The columns set: the word before each top-level "=" of the SET list.
    StoredRow row;
    std::string forms;
    depth = 0;
    bool inExpression = false;
    std::string column;
    auto take = [&] {
        // A column is taken once, and its form and name are added together, so the values of the
        // query and row.columns stay in the same order.
        if (!column.empty() && hasField(column) &&
            std::find(row.columns.begin(), row.columns.end(), column) == row.columns.end()) {
            auto form = readForms_.find(column);
            forms += (forms.empty() ? "" : ", ") + (form != readForms_.end() ? form->second : column);
            row.columns.push_back(column);
        }
        column.clear();
        inExpression = false;
    };
    // For "A = :A, T.B = NVL(:B, 0)" the comma inside NVL is at depth one and ends nothing, so the
    // columns are A and B.
    for (std::size_t i = set + 1; i < where; ++i) {
        const SqlToken& t = tokens[i];
        if (t.kind == K::Punct && t.text == "(")
            ++depth;
        else if (t.kind == K::Punct && t.text == ")")
            --depth;
        if (depth == 0 && t.kind == K::Punct && t.text == ",")
            take();
        else if (!inExpression && depth == 0 && t.kind == K::Punct && t.text == "=")
            inExpression = true;
        // "T.COLUNA" names COLUNA; a list set from a subquery is not read back.
        else if (!inExpression && depth == 0 && t.kind == K::Word)
            column = utf8::upperAscii(t.text);
    }
    // The last assignment has no comma after it to trigger take.
    if (inExpression) take();
    if (row.columns.empty()) return {};
    const std::vector<SqlToken> table(tokens.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                      tokens.begin() + static_cast<std::ptrdiff_t>(set));
    const std::vector<SqlToken> condition(tokens.begin() + static_cast<std::ptrdiff_t>(where) + 1, tokens.end());
    // The token ranges still hold the spaces that stood beside UPDATE, SET and WHERE, so none are
    // added: "UPDATE T SET A = :A WHERE K = :OLD_K" gives "SELECT A FROM T WHERE K = :OLD_K".
    row.sql = "SELECT " + forms + " FROM" + joinSql(table) + "WHERE" + joinSql(condition);
    return row;
}

}  // namespace platform::db
