/*
 * Reads the tokens of an anonymous PL/SQL block into a Block tree, by recursive descent in a
 * single pass. parseTop reads the outer block, parseStatements loops over parseStatement, and that
 * one calls back into both for nested blocks, loops and branches. Expressions, conditions and
 * queries are not parsed: they are cut out as raw token runs and stored in the tree. The position
 * p_, the cursor names seen so far and the loop and nesting counters are shared by all of these
 * methods. The first construct that cannot be taken throws db::DatabaseError, so a caller gets a
 * whole tree or none.
 */
#include <set>

#include "platform/db/Connection.h"
#include "platform/oracle/dialect/TokenTools.h"
#include "platform/oracle/plsql/BlockAst.h"

namespace platform::oracle::plsql {

using namespace platform::oracle::sql;
using Kind = db::SqlToken::Kind;

namespace {

// Code 0 sets a refused construct apart from a syntax error, which carries Oracle's own number.
[[noreturn]] void unsupported(const std::string& what) {
    throw db::DatabaseError(0, "Construção PL/SQL não suportada: " + what);
}

// ORA-06550 is the number Oracle gives a block that does not compile, so callers can treat this as
// they would the server's answer.
[[noreturn]] void syntaxError(const std::string& what) {
    throw db::DatabaseError(6550, "ORA-06550: PLS-00103: " + what);
}

// The comparison is exact and in upper case. A name accepted here ends up in the handlers of the
// Block, so whatever runs the Block has to know it as well.
bool isKnownException(const std::string& name) {
    return name == "OTHERS" || name == "NO_DATA_FOUND" || name == "TOO_MANY_ROWS" || name == "DUP_VAL_ON_INDEX" ||
           name == "ZERO_DIVIDE" || name == "VALUE_ERROR" || name == "INVALID_NUMBER";
}

// Holds the state of one parse and is used once. Between calls p_ rests on a significant token or
// is npos, and each parse method starts on the first token of its construct and leaves p_ just
// after it. An error leaves the counters as they are, because the exception ends the parse.
class Parser {
public:
    explicit Parser(const Tokens& ts) : ts_(ts), p_(firstSignificant(ts)) {}

    // The block needs its closing ";". After it only a single "/" may follow, as scripts use to
    // run a block, and it leaves nothing in the tree.
    Block parseTop() {
        if (atEnd()) syntaxError("bloco vazio");
        Block b = parseBlockStart();
        expectPunct(";");
        // This waits until the whole text is read, because an OPEN may stand further down than the
        // attribute that depends on it.
        checkCursorAttributes();
        if (!atEnd()) {
            if (isPunct(cur(), "/") && nextSignificant(ts_, p_) == npos) return b;
            syntaxError("texto após o fim do bloco: " + cur().text);
        }
        return b;
    }

private:
    // The outermost block body counts as level 1, so the 256th nested statement list is the first
    // one refused.
    static constexpr int kMaxNesting = 255;
    // Borrowed, not copied: the tokens must outlive the parser. parseBlock builds and uses the
    // parser within one expression.
    const Tokens& ts_;
    std::size_t p_;
    std::set<std::string> cursors_;  // declared so far, in any block
    std::set<std::string> opened_;   // cursors some OPEN names
    // Pairs of cursor name and attribute, collected while expressions are captured and judged at
    // the end by checkCursorAttributes. It is mutable because checkAttributes, which fills it, is
    // const.
    mutable std::vector<std::pair<std::string, std::string>> cursorAttributes_;
    int loops_ = 0;  // loops around the statement being read
    int depth_ = 0;

    bool atEnd() const { return p_ == npos || p_ >= ts_.size(); }
    // Past the end this gives an empty Space token instead of reading out of range, so callers can
    // test the current token without asking atEnd first. Loops that skip tokens still have to test
    // atEnd, or they would never stop.
    const Token& cur() const {
        static const Token none{Kind::Space, ""};
        return atEnd() ? none : ts_[p_];
    }
    const Token& peek() const {
        static const Token none{Kind::Space, ""};
        std::size_t n = atEnd() ? npos : nextSignificant(ts_, p_);
        return n == npos ? none : ts_[n];
    }
    // Goes to the next significant token, passing over spacing. At the end it stays at npos, so
    // extra calls do no harm.
    void advance() { p_ = atEnd() ? npos : nextSignificant(ts_, p_); }
    // Consumes the word only when it matches. Callers drop the result where the word is optional,
    // as with WORK after COMMIT.
    bool acceptWord(std::string_view w) {
        if (!isWord(cur(), w)) return false;
        advance();
        return true;
    }
    void expectWord(std::string_view w) {
        if (!acceptWord(w)) syntaxError("esperado " + std::string(w) + ", encontrado " + describe());
    }
    void expectPunct(std::string_view s) {
        if (!isPunct(cur(), s)) syntaxError("esperado " + std::string(s) + ", encontrado " + describe());
        advance();
    }
    void expectEnd(std::string_view what) {
        expectWord("END");
        expectWord(what);
        expectPunct(";");
    }
    std::string describe() const { return atEnd() ? "fim do texto" : cur().text; }
    // Names of declarations and of uses both go through identifierName, so they can be compared as
    // plain strings.
    std::string takeName() {
        if (cur().kind != Kind::Word && cur().kind != Kind::QuotedIdent)
            syntaxError("esperado um nome, encontrado " + describe());
        std::string n = identifierName(cur());
        advance();
        return n;
    }

    // Raw tokens from the current position up to (not including) the first
    // stop word or ";" at parenthesis depth 0 outside CASE ... END.
    Tokens captureUntil(std::initializer_list<std::string_view> stopWords, bool stopAtSemicolon = true) {
        if (atEnd()) syntaxError("fim inesperado do bloco");
        std::size_t start = p_;
        // Inside parentheses neither CASE nor a stop word counts. In "CASE WHEN a THEN 1 END = 1
        // THEN" the first THEN is passed over because cases is 1, END brings it back to 0, and the
        // second THEN ends the capture.
        int depth = 0, cases = 0;
        for (; !atEnd(); advance()) {
            const Token& t = cur();
            if (isPunct(t, "("))
                ++depth;
            else if (isPunct(t, ")"))
                --depth;
            else if (depth == 0 && isWord(t, "CASE"))
                ++cases;
            else if (depth == 0 && cases > 0 && isWord(t, "END"))
                --cases;
            else if (depth == 0 && cases == 0) {
                if (stopAtSemicolon && isPunct(t, ";")) break;
                bool stop = false;
                for (auto w : stopWords) stop = stop || isWord(t, w);
                if (stop) break;
            }
        }
        // A capture has to end at a stop token. Running out of text means that the ";" or the
        // keyword is absent.
        if (atEnd()) syntaxError("fim inesperado do bloco");
        Tokens captured = slice(ts_, start, p_);
        checkAttributes(captured);
        return captured;
    }

    // %ROWCOUNT, %FOUND, %NOTFOUND and %ISOPEN of the implicit cursor SQL
    // and of the declared cursors are the only attributes the interpreter knows.
    void checkAttributes(const Tokens& ts) const {
        for (std::size_t i = 0; i < ts.size(); ++i) {
            if (!isPunct(ts[i], "%")) continue;
            // The neighbours are the nearest significant tokens, so spacing around "%" makes no
            // difference.
            std::size_t prev = prevSignificant(ts, i), next = nextSignificant(ts, i);
            std::string owner = prev == npos ? "" : upper(ts[prev].text);
            std::string attr = next == npos ? "" : upper(ts[next].text);
            bool known = attr == "ROWCOUNT" || attr == "FOUND" || attr == "NOTFOUND" || attr == "ISOPEN";
            // The owner must already be declared at this point of the text, since cursors_ fills
            // up as declarations are read.
            if ((owner != "SQL" && !cursors_.count(owner)) || !known) unsupported(owner + "%" + attr);
            if (owner != "SQL") cursorAttributes_.push_back({owner, attr});
        }
    }

    // Attributes are those of explicit cursors, which the block opens; the
    // cursor of a FOR loop has none the interpreter keeps.
    void checkCursorAttributes() const {
        for (const auto& [owner, attr] : cursorAttributes_)
            if (!opened_.count(owner)) unsupported(owner + "%" + attr);
    }

    // Reads from DECLARE or BEGIN up to END and its label, for the outer block and for nested
    // ones. The ";" is left to the caller.
    Block parseBlockStart() {
        Block b;
        if (acceptWord("DECLARE")) {
            while (!isWord(cur(), "BEGIN")) {
                // At the end of the text cur() never matches BEGIN, so without this test the loop
                // would go on into parseDeclaration.
                if (atEnd()) syntaxError("esperado BEGIN");
                b.declarations.push_back(parseDeclaration());
            }
        }
        expectWord("BEGIN");
        // The terminator is left unread, which lets the next lines tell a block with handlers from
        // one without.
        b.body = parseStatements({"EXCEPTION", "END"});
        if (b.body.empty()) syntaxError("bloco sem comandos");
        if (acceptWord("EXCEPTION")) {
            while (acceptWord("WHEN")) {
                Handler h;
                // One handler may name several exceptions: "WHEN NO_DATA_FOUND OR TOO_MANY_ROWS
                // THEN" gives a single Handler with two names and one body.
                do {
                    std::string n = takeName();
                    if (!isKnownException(n)) unsupported("WHEN " + n);
                    h.names.push_back(n);
                } while (acceptWord("OR"));
                expectWord("THEN");
                h.body = parseStatements({"WHEN", "END"});
                b.handlers.push_back(std::move(h));
            }
            if (b.handlers.empty()) syntaxError("EXCEPTION sem WHEN");
        }
        expectWord("END");
        // Whatever word follows is taken as the label and dropped, without comparing it to
        // anything.
        if (cur().kind == Kind::Word) advance();  // END label
        return b;
    }

    // Reads one cursor or variable with its ";". The words refused first would otherwise be taken
    // for variable names.
    Declaration parseDeclaration() {
        if (isAnyWord(cur(), {"TYPE", "SUBTYPE", "PRAGMA", "PROCEDURE", "FUNCTION"})) unsupported(upper(cur().text));
        Declaration d;
        if (acceptWord("CURSOR")) {
            d.cursor = true;
            d.name = takeName();
            if (isPunct(cur(), "(")) unsupported("CURSOR com parâmetros");
            // Registered before the query is captured, so that later declarations can use
            // cursor%ROWTYPE and statements can open, fetch and close it.
            cursors_.insert(d.name);
            expectWord("IS");
            d.query = captureUntil({});
            expectPunct(";");
            return d;
        }
        d.name = takeName();
        acceptWord("CONSTANT");
        parseType(d);
        if (acceptWord("NOT")) expectWord("NULL");
        if (isPunct(cur(), ":=") || acceptWord("DEFAULT")) {
            // The two forms reach this line in different states: DEFAULT was already consumed by
            // the condition above, while ":=" is still the current token.
            if (isPunct(cur(), ":=")) advance();
            d.init = captureUntil({});
        }
        expectPunct(";");
        return d;
    }

    void parseType(Declaration& d) {
        if (cur().kind != Kind::Word) syntaxError("esperado um tipo, encontrado " + describe());
        // Only the first word is kept. For "c%ROWTYPE" it is the cursor name, for "emp.name%TYPE"
        // it is EMP and serves no further purpose.
        std::string t = upper(cur().text);
        // column%TYPE: the value keeps the type it gets; cursor%ROWTYPE: a
        // record whose fields are the columns fetched into it.
        if (isPunct(peek(), ".") || isPunct(peek(), "%")) {
            while (!atEnd() && !isPunct(cur(), "%")) advance();
            advance();
            // The row type of a table does not pass this test, because its name is not among the
            // cursors, and is refused a few lines below as "%ROWTYPE".
            if (isWord(cur(), "ROWTYPE") && cursors_.count(t)) {
                advance();
                d.record = true;
                return;
            }
            // With %TYPE the method returns without setting d.type, which keeps the default of
            // Declaration.
            if (!acceptWord("TYPE")) unsupported("%" + describe());
            return;
        }
        advance();
        if (t == "NUMBER" || t == "NUMERIC" || t == "DECIMAL" || t == "FLOAT")
            d.type = DataType::Float;
        else if (t == "INTEGER" || t == "INT" || t == "PLS_INTEGER" || t == "BINARY_INTEGER" || t == "SMALLINT")
            d.type = DataType::Integer;
        else if (t == "VARCHAR2" || t == "VARCHAR" || t == "CHAR" || t == "NVARCHAR2" || t == "NCHAR" || t == "CLOB")
            d.type = DataType::String;
        else if (t == "DATE")
            d.type = DataType::DateTime;
        else
            unsupported("tipo " + t);
        if (isPunct(cur(), "(")) {
            advance();
            // Only text types keep a size: VARCHAR2(30 CHAR) gives 30 and the loop below skips
            // CHAR, while the figures of NUMBER(10,2) are skipped altogether.
            if (cur().kind == Kind::Number && d.type == DataType::String) d.size = std::stoi(cur().text);
            while (!atEnd() && !isPunct(cur(), ")")) advance();
            expectPunct(")");
        }
    }

    // Reads statements until one of the terminators stands where a statement would begin, and
    // leaves it for the caller to consume. The list is empty when the terminator comes at once,
    // and the caller decides whether that is allowed.
    StatementList parseStatements(std::initializer_list<std::string_view> terminators) {
        // The nesting comes from the text: a limit, not the stack, ends a
        // text of thousands of nested blocks, loops or branches.
        struct Level {
            int& depth;
            explicit Level(int& d) : depth(d) {
                if (++depth > kMaxNesting)
                    unsupported("mais de " + std::to_string(kMaxNesting) +
                                " níveis de blocos, laços ou condições aninhados");
            }
            // Runs on the normal return, so lists that follow one another, such as the branches of
            // an IF, share a level instead of adding up.
            ~Level() { --depth; }
        } level(depth_);
        StatementList list;
        for (;;) {
            if (atEnd()) syntaxError("fim inesperado do bloco");
            for (auto w : terminators)
                if (isWord(cur(), w)) return list;
            list.push_back(parseStatement());
        }
    }

    // Chooses the statement by its first word and consumes it through the closing ";". What
    // matches no keyword is read as an assignment or a procedure call.
    Statement parseStatement() {
        Statement s;
        const Token& t = cur();
        if (isPunct(t, "<") && isPunct(peek(), "<")) unsupported("rótulo <<...>>");
        if (t.kind != Kind::Word) syntaxError("comando inesperado: " + t.text);
        std::string w = upper(t.text);
        if (w == "BEGIN" || w == "DECLARE") {
            s.kind = Statement::Kind::Block;
            // BEGIN or DECLARE is still the current token here, since parseBlockStart reads it
            // itself.
            s.block = std::make_shared<Block>(parseBlockStart());
            expectPunct(";");
            return s;
        }
        // The Statement is returned as constructed, so its default kind is what stands for NULL.
        if (w == "NULL") {
            advance();
            expectPunct(";");
            return s;
        }
        if (w == "COMMIT" || w == "ROLLBACK") {
            advance();
            acceptWord("WORK");
            if (isWord(cur(), "TO")) unsupported("ROLLBACK TO SAVEPOINT");
            s.kind = w == "COMMIT" ? Statement::Kind::Commit : Statement::Kind::Rollback;
            expectPunct(";");
            return s;
        }
        if (w == "IF") return parseIf();
        if (w == "FOR") return parseFor();
        if (w == "SELECT") return parseSelectInto();
        if (w == "INSERT" || w == "UPDATE" || w == "DELETE") {
            s.kind = Statement::Kind::Sql;
            // The verb has not been consumed, so the captured text starts with INSERT, UPDATE or
            // DELETE and is a complete statement.
            s.sql = captureUntil({});
            returningInto(s);
            expectPunct(";");
            return s;
        }
        if (w == "RAISE_APPLICATION_ERROR") {
            advance();
            s.kind = Statement::Kind::RaiseError;
            s.args = parseArguments();
            // The code and the message are required. Further arguments are kept in args.
            if (s.args.size() < 2) syntaxError("RAISE_APPLICATION_ERROR pede código e mensagem");
            expectPunct(";");
            return s;
        }
        if (w == "RAISE") {
            advance();
            if (!isPunct(cur(), ";")) unsupported("RAISE " + upper(cur().text));
            advance();
            s.kind = Statement::Kind::Reraise;
            return s;
        }
        if (w == "OPEN" || w == "CLOSE") {
            advance();
            s.kind = w == "OPEN" ? Statement::Kind::Open : Statement::Kind::Close;
            s.cursor = declaredCursor();
            // Recorded for checkCursorAttributes, which accepts an attribute only for a cursor
            // named in some OPEN, wherever that OPEN stands.
            if (w == "OPEN") opened_.insert(s.cursor);
            if (isPunct(cur(), "(")) unsupported("OPEN com parâmetros");
            if (isWord(cur(), "FOR")) unsupported("OPEN ... FOR");
            expectPunct(";");
            return s;
        }
        if (w == "FETCH") {
            advance();
            s.kind = Statement::Kind::Fetch;
            s.cursor = declaredCursor();
            if (isWord(cur(), "BULK")) unsupported("FETCH BULK COLLECT");
            expectWord("INTO");
            do {
                // The comma operator in the condition below consumes the "," and goes on to the
                // next name, so a name must follow each comma.
                s.into.push_back(takeName());
            } while (isPunct(cur(), ",") && (advance(), true));
            expectPunct(";");
            return s;
        }
        if (w == "LOOP") {
            advance();
            s.kind = Statement::Kind::Loop;
            // The counter covers everything inside the body, nested blocks and branches too, so an
            // EXIT within an IF of this loop is accepted.
            ++loops_;
            s.body = parseStatements({"END"});
            --loops_;
            expectEnd("LOOP");
            // Tested after END LOOP, since the FETCH and the EXIT have to be in s.body before they
            // can be looked for.
            if (!isFetchLoop(s.body)) unsupported("LOOP");
            return s;
        }
        if (w == "EXIT") {
            advance();
            if (loops_ == 0) syntaxError("EXIT fora de um LOOP");
            s.kind = Statement::Kind::Exit;
            if (acceptWord("WHEN"))
                s.sql = captureUntil({});
            else if (!isPunct(cur(), ";"))
                unsupported("EXIT " + upper(cur().text));
            expectPunct(";");
            return s;
        }
        // These words have to be refused before the name is read. Otherwise "RETURN;" would pass
        // as a call of a procedure named RETURN.
        if (w == "WHILE" || w == "GOTO" || w == "CASE" || w == "EXECUTE" || w == "RETURN" || w == "PRAGMA" ||
            w == "SAVEPOINT" || w == "SET" || w == "LOCK" || w == "MERGE" || w == "CONTINUE" || w == "FORALL" ||
            w == "PIPE")
            unsupported(w);

        // A name: an assignment or a procedure call.
        std::string name = takeName();
        while (isPunct(cur(), ".")) {
            advance();
            name += "." + takeName();
        }
        if (isPunct(cur(), ":=")) {
            // Only simple variables can be assigned. A dotted target, such as a field of a record,
            // is refused.
            if (name.find('.') != std::string::npos) unsupported("atribuição a " + name);
            advance();
            s.kind = Statement::Kind::Assign;
            s.name = name;
            s.sql = captureUntil({});
            expectPunct(";");
            return s;
        }
        s.kind = Statement::Kind::Call;
        s.name = name;
        if (isPunct(cur(), "(")) s.args = parseArguments();
        // Also catches an assignment to an element: in "v(1) := 2;" the "(1)" is read as
        // arguments, and the ":=" that follows is refused here.
        if (!isPunct(cur(), ";")) unsupported(name + " " + describe());
        advance();
        return s;
    }

    // A plain LOOP runs only as a fetch loop, which ends: it fetches from a
    // cursor and exits when that cursor has no more rows.
    static bool isFetchLoop(const StatementList& body) {
        // Only statements directly in the body count, not those within an IF or a nested block.
        // The EXIT condition must be exactly the three tokens cursor, "%" and NOTFOUND, for the
        // same cursor as the FETCH. "EXIT WHEN c%NOTFOUND OR n > 9" has more and does not qualify,
        // though such an exit may stand beside one that does.
        for (const Statement& f : body) {
            if (f.kind != Statement::Kind::Fetch) continue;
            for (const Statement& e : body) {
                if (e.kind != Statement::Kind::Exit) continue;
                Tokens t;
                for (const Token& tok : e.sql)
                    if (isSignificant(tok)) t.push_back(tok);
                if (t.size() == 3 && upper(t[0].text) == f.cursor && isPunct(t[1], "%") && isWord(t[2], "NOTFOUND"))
                    return true;
            }
        }
        return false;
    }

    std::string declaredCursor() {
        std::string name = takeName();
        if (!cursors_.count(name)) unsupported("cursor " + name + " não declarado");
        return name;
    }

    // ... RETURNING expr[, expr] INTO var[, var]: the statement keeps its
    // RETURNING list, the variables receive the row it returns.
    void returningInto(Statement& s) {
        int depth = 0;
        // INTO counts only after RETURNING was found, so the one of INSERT INTO is passed over, as
        // is anything within parentheses.
        std::size_t returning = npos, into = npos;
        for (std::size_t i = 0; i < s.sql.size(); ++i) {
            const Token& tok = s.sql[i];
            if (isPunct(tok, "("))
                ++depth;
            else if (isPunct(tok, ")"))
                --depth;
            else if (depth == 0 && returning == npos && (isWord(tok, "RETURNING") || isWord(tok, "RETURN")))
                returning = i;
            else if (depth == 0 && returning != npos && isWord(tok, "INTO"))
                into = i;
            else if (depth == 0 && returning != npos && into == npos && isWord(tok, "BULK"))
                unsupported("RETURNING BULK COLLECT INTO");
        }
        if (returning == npos) return;
        if (into == npos) syntaxError("RETURNING sem INTO");
        // Both spellings are brought to RETURNING, so later code has one word to look for.
        s.sql[returning] = Token{Kind::Word, "RETURNING"};
        for (std::size_t i = into + 1; i < s.sql.size(); ++i) {
            const Token& tok = s.sql[i];
            if (tok.kind == Kind::Word)
                s.into.push_back(upper(tok.text));
            else if (tok.kind != Kind::Space && !isPunct(tok, ","))
                unsupported("RETURNING INTO " + tok.text);
        }
        if (s.into.empty()) syntaxError("RETURNING INTO sem variáveis");
        // Cuts INTO and the variables off the statement. It comes last because the loop above
        // reads the names from that part.
        s.sql.resize(into);
    }

    // Splits at the commas outside inner parentheses: "(f(a, b), 2)" gives "f(a, b)" and "2". The
    // pair "()" gives an empty list.
    std::vector<Tokens> parseArguments() {
        expectPunct("(");
        std::vector<Tokens> args;
        if (isPunct(cur(), ")")) {
            advance();
            return args;
        }
        for (;;) {
            std::size_t start = p_;
            int depth = 0;
            for (; !atEnd(); advance()) {
                if (isPunct(cur(), "("))
                    ++depth;
                else if (isPunct(cur(), ")") && depth-- == 0)
                    break;
                else if (depth == 0 && isPunct(cur(), ","))
                    break;
                else if (isPunct(cur(), "=>"))
                    unsupported("argumento nomeado =>");
                else if (isPunct(cur(), "=") && isPunct(peek(), ">"))
                    unsupported("argumento nomeado =>");
            }
            if (atEnd()) syntaxError("lista de argumentos sem )");
            args.push_back(slice(ts_, start, p_));
            // Noted before advance, which moves off the token that tells "," from ")".
            bool last = isPunct(cur(), ")");
            advance();
            if (last) return args;
        }
    }

    // IF and each ELSIF become a pair of condition and body in s.branches, in text order, and ELSE
    // goes to s.body. "IF a THEN x; ELSIF b THEN y; ELSE z; END IF;" gives two branches and z in
    // s.body.
    Statement parseIf() {
        Statement s;
        s.kind = Statement::Kind::If;
        expectWord("IF");
        for (;;) {
            // Only THEN ends a condition, so a ";" does not stop this capture.
            Tokens cond = captureUntil({"THEN"}, false);
            expectWord("THEN");
            StatementList body = parseStatements({"ELSIF", "ELSE", "END"});
            s.branches.emplace_back(std::move(cond), std::move(body));
            if (!acceptWord("ELSIF")) break;
        }
        if (acceptWord("ELSE")) s.body = parseStatements({"END"});
        expectEnd("IF");
        return s;
    }

    // Takes a query in parentheses, kept in s.sql without them, or the name of a cursor, kept in
    // s.cursor. Ranges of numbers are refused.
    Statement parseFor() {
        Statement s;
        s.kind = Statement::Kind::ForLoop;
        expectWord("FOR");
        s.name = takeName();
        expectWord("IN");
        if (isPunct(cur(), "(")) {
            std::size_t close = matchingClose(ts_, p_);
            if (close == npos) syntaxError("consulta do FOR sem )");
            s.sql = slice(ts_, p_ + 1, close);
            // A parenthesis may also open the lower bound of a range, as in "(n + 1)..10", so the
            // first word inside decides.
            std::size_t first = firstSignificant(s.sql);
            if (first == npos || !isWord(s.sql[first], "SELECT")) unsupported("FOR numérico");
            // Jumps over the query to its ")", and advance then moves to the word LOOP.
            p_ = close;
            // A name followed by "." or by a number is read as the start of a range such as
            // lo..hi, not as a cursor.
            advance();
        } else if (cur().kind == Kind::Word && !isWord(cur(), "REVERSE") && !isPunct(peek(), ".") &&
                   peek().kind != Kind::Number) {
            s.cursor = takeName();
        } else {
            unsupported("FOR numérico");
        }
        expectWord("LOOP");
        ++loops_;
        s.body = parseStatements({"END"});
        --loops_;
        expectEnd("LOOP");
        return s;
    }

    // Takes the INTO list out of the query: "SELECT name INTO v FROM emp" is stored as "SELECT
    // name FROM emp" with the name v in s.into.
    Statement parseSelectInto() {
        Statement s;
        s.kind = Statement::Kind::SelectInto;
        Tokens head = captureUntil({"INTO"});
        // The capture also stops at ";", so a SELECT without INTO arrives here and gets Oracle's
        // message for it.
        if (!isWord(cur(), "INTO")) syntaxError("PLS-00428: an INTO clause is expected in this SELECT statement");
        advance();
        do {
            s.into.push_back(takeName());
        } while (isPunct(cur(), ",") && (advance(), true));
        if (!isWord(cur(), "FROM")) syntaxError("esperado FROM após INTO");
        Tokens tail = captureUntil({});
        s.sql = head;
        // Keeps the two halves apart when nothing separated them from INTO, as in "COUNT(*)INTO
        // v".
        s.sql.push_back(space());
        s.sql.insert(s.sql.end(), tail.begin(), tail.end());
        expectPunct(";");
        return s;
    }
};

}  // namespace

Block parseBlock(const Tokens& tokens) { return Parser(tokens).parseTop(); }

}  // namespace platform::oracle::plsql
