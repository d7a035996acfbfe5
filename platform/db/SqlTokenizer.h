#pragma once
// One tokenizer for every pass that reads SQL text: parameter scanning, the
// schema-name mapping of the embedded engine and the Oracle dialect. String
// literals, quoted identifiers and comments come out whole, so no pass ever
// rewrites text inside them.
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

struct SqlToken {
    enum class Kind {
        Word,          // identifier or keyword, letters/digits/_/$/#
        QuotedIdent,   // "Name", quotes included, "" kept as written
        String,        // 'text', quotes included, '' kept as written
        Number,        // 12, 1.5, .5, 1e3
        LineComment,   // -- up to (not including) the line break
        BlockComment,  // /* ... */ (an unclosed one runs to the end)
        Param,         // :NAME or :1 (text includes the colon)
        Punct,         // any other character or pair (||, :=, ::, <=, >=, <>, !=)
        Space,         // blanks and line breaks
    };
    Kind kind;
    std::string text;
};

std::vector<SqlToken> tokenizeSql(std::string_view sql);
std::string joinSql(const std::vector<SqlToken>& tokens);

// Names of the parameters in order of first appearance, as written (case
// kept), each once; matched without regard to case. "::" is a literal colon,
// ":=" an assignment; text in literals is not scanned, comments are.
std::vector<std::string> sqlParameterNames(std::string_view sql);

}  // namespace platform::db
