#include "platform/db/TUpdateSQL.h"

#include "platform/base/Utf8.h"
#include "platform/db/SqlTokenizer.h"

namespace platform::db {

namespace {

using K = SqlToken::Kind;

bool filler(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

bool word(const SqlToken& t, const char* w) { return t.kind == K::Word && utf8::upperAscii(t.text) == w; }

}  // namespace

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
    readForms_[utf8::upperAscii(column)] = expression;
}

TUpdateSQL::ModifyCheck TUpdateSQL::CheckOfModify(const std::function<bool(const std::string&)>& hasField) const {
    std::vector<SqlToken> tokens = tokenizeSql(modifySQL_.Text());
    while (!tokens.empty() && (filler(tokens.back()) || (tokens.back().kind == K::Punct && tokens.back().text == ";")))
        tokens.pop_back();
    // The top-level SET and WHERE of one UPDATE statement.
    std::size_t first = 0;
    while (first < tokens.size() && filler(tokens[first])) ++first;
    if (first >= tokens.size() || !word(tokens[first], "UPDATE")) return {};
    std::size_t set = 0, where = 0;
    int depth = 0;
    for (std::size_t i = first + 1; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        if (t.kind == K::Punct && t.text == "(") ++depth;
        else if (t.kind == K::Punct && t.text == ")") --depth;
        else if (t.kind == K::Punct && t.text == ";") return {};
        else if (depth == 0 && !set && word(t, "SET")) set = i;
        else if (depth == 0 && set && !where && word(t, "WHERE")) where = i;
        else if (depth == 0 && where && (word(t, "RETURNING") || word(t, "RETURN"))) return {};
    }
    if (!set || !where) return {};
    // The items set: a column, "=", the expression written.
    struct Item {
        std::string column;
        std::vector<SqlToken> expression;
    };
    std::vector<Item> items(1);
    depth = 0;
    bool inExpression = false;
    for (std::size_t i = set + 1; i < where; ++i) {
        const SqlToken& t = tokens[i];
        if (t.kind == K::Punct && t.text == "(") ++depth;
        else if (t.kind == K::Punct && t.text == ")") --depth;
        if (depth == 0 && t.kind == K::Punct && t.text == ",") {
            items.emplace_back();
            inExpression = false;
        } else if (inExpression) {
            items.back().expression.push_back(t);
        } else if (depth == 0 && t.kind == K::Punct && t.text == "=") {
            inExpression = true;
        } else if (!filler(t) && items.back().column.empty() && t.kind == K::Word) {
            items.back().column = utf8::upperAscii(t.text);
        }
    }
    // Each column checked as stored (in its read form), and the expression
    // written over the old values and over the new ones: a stored value equal
    // to any of them is this session's own, or what it writes anyway.
    ModifyCheck check;
    std::string forms;
    for (const Item& it : items) {
        if (it.column.empty() || it.expression.empty() || !hasField(it.column)) continue;
        auto form = readForms_.find(it.column);
        std::vector<SqlToken> overOld = it.expression;
        for (SqlToken& t : overOld)
            if (t.kind == K::Param && utf8::upperAscii(t.text).rfind(":OLD_", 0) != 0)
                t.text = ":OLD_" + t.text.substr(1);
        forms += (forms.empty() ? "" : ", ") + (form != readForms_.end() ? form->second : it.column) + ", (" +
                 joinSql(overOld) + "), (" + joinSql(it.expression) + ")";
        check.columns.push_back(it.column);
    }
    if (check.columns.empty()) return {};
    const std::vector<SqlToken> table(tokens.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                      tokens.begin() + static_cast<std::ptrdiff_t>(set));
    const std::vector<SqlToken> condition(tokens.begin() + static_cast<std::ptrdiff_t>(where) + 1, tokens.end());
    check.sql = "SELECT " + forms + " FROM" + joinSql(table) + "WHERE" + joinSql(condition);
    return check;
}

}  // namespace platform::db
