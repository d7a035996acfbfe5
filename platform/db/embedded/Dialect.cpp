/*
 * Turns schema-qualified names into single names and cuts an anonymous block into statements that
 * run one after another. A Dialect carries both parts, the first in its list of token passes and
 * the second as its block runner. standard() puts them together, while makeDefault() prefers a
 * factory given to setDefaultFactory, so that factory must be set before the dialects meant to
 * come from it are made.
 */
#include "platform/db/embedded/Dialect.h"

#include "platform/base/Utf8.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

namespace platform::db::embedded {

namespace {

using K = SqlToken::Kind;

bool isName(const SqlToken& t) { return t.kind == K::Word || t.kind == K::QuotedIdent; }
bool isDot(const SqlToken& t) { return t.kind == K::Punct && t.text == "."; }
bool isFiller(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

std::string unquoted(const SqlToken& t) {
    return t.kind == K::QuotedIdent ? t.text.substr(1, t.text.size() - 2) : t.text;
}

std::size_t firstSolid(const std::vector<SqlToken>& tokens, std::size_t i = 0) {
    while (i < tokens.size() && isFiller(tokens[i])) ++i;
    return i;
}

std::string upperWord(const SqlToken& t) { return t.kind == K::Word ? utf8::upperAscii(t.text) : std::string(); }

}  // namespace

std::string mappedName(const std::string& schema, const std::string& name) { return schema + "__" + name; }

void mapSchemaNames(std::vector<SqlToken>& tokens, StatementContext& ctx) {
    std::vector<SqlToken> out;
    out.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        // Only a name of exactly two parts with nothing between them qualifies: S.T is mapped when
        // S is a schema, while S.T.C is left alone, as is A.C where A is just an alias.
        bool qualifies = isName(t) && i + 2 < tokens.size() && isDot(tokens[i + 1]) && isName(tokens[i + 2]) &&
                         !(i > 0 && isDot(tokens[i - 1])) && !(i + 3 < tokens.size() && isDot(tokens[i + 3])) &&
                         ctx.database.isSchema(unquoted(t));
        if (!qualifies) {
            out.push_back(t);
            continue;
        }
        // The schema is upper-cased even when quoted, but a quoted name keeps its case: s.tab
        // becomes S__TAB, and s."Tab" becomes "S__Tab".
        std::string schema = utf8::upperAscii(unquoted(t));
        const SqlToken& n = tokens[i + 2];
        if (n.kind == K::QuotedIdent) {
            std::string quoted(1, '"');
            quoted += mappedName(schema, unquoted(n));
            quoted += '"';
            out.push_back({K::QuotedIdent, std::move(quoted)});
        } else
            out.push_back({K::Word, mappedName(schema, utf8::upperAscii(n.text))});
        // Skips the dot and the name already written out; the loop's own step passes the schema.
        i += 2;
    }
    tokens = std::move(out);
}

bool isAnonymousBlock(const std::vector<SqlToken>& tokens) {
    std::string w = firstWord(tokens);
    return w == "BEGIN" || w == "DECLARE";
}

// Gives an empty text when there is no solid token or when the first one is not a word, such as an
// opening parenthesis.
std::string firstWord(const std::vector<SqlToken>& tokens) {
    std::size_t i = firstSolid(tokens);
    return i < tokens.size() ? upperWord(tokens[i]) : std::string();
}

std::shared_ptr<Dialect> Dialect::standard() {
    auto d = std::make_shared<Dialect>();
    d->passes.push_back(mapSchemaNames);
    d->blockRunner = std::make_shared<SimpleBlockRunner>();
    // A pass or a hook added later may change what the files make.
    d->schemaKey = [](const Dialect& self) {
        // The dialect comes in as an argument, so its passes and hooks are counted at the time of
        // the call. Capturing d instead would make the object hold a reference to itself and never
        // be freed.
        return self.passes.size() == 1 && self.connectionHooks.empty() ? std::string("standard") : std::string();
    };
    return d;
}

namespace {
std::function<std::shared_ptr<Dialect>()>& defaultFactory() {
    // Created on first use, so a factory can be set even while other static objects are still
    // being initialized.
    static std::function<std::shared_ptr<Dialect>()> factory;
    return factory;
}
}  // namespace

// Setting an empty function brings the standard dialect back.
std::shared_ptr<Dialect> Dialect::makeDefault() { return defaultFactory() ? defaultFactory()() : standard(); }

void Dialect::setDefaultFactory(std::function<std::shared_ptr<Dialect>()> factory) {
    defaultFactory() = std::move(factory);
}

void SimpleBlockRunner::run(EmbeddedConnection& connection, const std::vector<SqlToken>& block, const Binds& binds) {
    // BEGIN and END only frame statements here; CASE ... END inside a
    // statement belongs to that statement.
    std::vector<SqlToken> current;
    int caseDepth = 0;
    auto flush = [&] {
        std::size_t start = firstSolid(current);
        if (start < current.size()) {
            std::string word = upperWord(current[start]);
            // A lone NULL is the block language's empty statement, so it is dropped, like a piece
            // made only of spaces and comments.
            bool onlyNull = word == "NULL" && firstSolid(current, start + 1) == current.size();
            if (!onlyNull) connection.runInBlock(joinSql(current), binds);
        }
        current.clear();
    };
    for (std::size_t i = 0; i < block.size(); ++i) {
        const SqlToken& t = block[i];
        std::string w = upperWord(t);
        if (w == "CASE") ++caseDepth;
        // At depth zero these words end the piece before them and are not passed on, so nested
        // blocks are flattened into one sequence.
        if (caseDepth == 0 && (w == "BEGIN" || w == "END")) {
            flush();
            continue;
        }
        // Reached only inside a CASE, since an END at depth zero was handled above, so the depth
        // cannot fall below zero.
        if (w == "END") --caseDepth;
        if (caseDepth == 0 && t.kind == K::Punct && t.text == ";") {
            flush();
            continue;
        }
        current.push_back(t);
    }
    // Runs what follows the last semicolon when no END closed it.
    flush();
}

}  // namespace platform::db::embedded
