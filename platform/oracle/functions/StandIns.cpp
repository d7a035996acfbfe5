#include "platform/oracle/functions/StandIns.h"

#include <cctype>
#include <sstream>

#include "platform/oracle/functions/OracleFunctions.h"
#include "platform/oracle/functions/PayablesStandIns.h"
#include "platform/oracle/functions/SettlementStandIns.h"

namespace platform::oracle {

namespace {

bool startsWithOraCode(const std::string& s, std::size_t at) {
    if (s.compare(at, 4, "ORA-") != 0 || s.size() < at + 11) return false;
    for (std::size_t i = at + 4; i < at + 9; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return s[at + 9] == ':' && s[at + 10] == ' ';
}

Value firstArg(const std::vector<Value>& args) { return args.empty() ? Value() : nullIfEmpty(args[0]); }

}  // namespace

std::string userErrorMessage(const std::string& message) {
    std::istringstream lines(message);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, 10, "ORA-06512:") == 0) continue;
        std::size_t at = 0;
        while (startsWithOraCode(line, at)) at += 11;
        if (at < line.size()) return line.substr(at);
    }
    return std::string();
}

void registerCoreStandIns(ServerRegistry& r) {
    // The company the session works for: filters the logo and every per-company query.
    r.registerFunction("TORVO.PKG_TORVO.GET_EMPRESA",
                       [](CallContext& c, const std::vector<Value>&) { return c.session.company; });
    // Set once per connection at hand-over; later GET_EMPRESA calls on that connection return it.
    r.registerProcedure("TORVO.PKG_TORVO.SET_EMPRESA",
                        [](CallContext& c, std::vector<Value>& args) { c.session.company = firstArg(args); });
    // The base screens' insert/update/delete locks: non-zero forbids; NULL (unset) reads as 0 through NVL.
    r.registerFunction("TORVO.PKG_TORVO.GET_NO_INSERT",
                       [](CallContext& c, const std::vector<Value>&) { return c.session.noInsert; });
    r.registerFunction("TORVO.PKG_TORVO.GET_NO_UPDATE",
                       [](CallContext& c, const std::vector<Value>&) { return c.session.noUpdate; });
    r.registerFunction("TORVO.PKG_TORVO.GET_NO_DELETE",
                       [](CallContext& c, const std::vector<Value>&) { return c.session.noDelete; });
    // Only that it succeeds: the session's national settings are fixed here (decimal ',', dates DD/MM/YYYY).
    r.registerProcedure("TORVO.SET_NLS_PARAMETERS",
                        [](CallContext& c, std::vector<Value>&) { c.session.nlsSet = true; });
    // The error dialog's user text for a technical message: NULL in gives NULL out.
    r.registerFunction("TORVO.PKG_ERRO.MENSAGEM_ERRO", [](CallContext&, const std::vector<Value>& args) {
        Value message = firstArg(args);
        if (message.isNull()) return Value();
        return nullIfEmpty(userErrorMessage(toTextValue(message).text()));
    });
    // The accounting error branch calls these around its inconsistency list; tests replace them to fill it.
    r.registerProcedure("TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                        [](CallContext&, std::vector<Value>&) {});
    r.registerProcedure("TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                        [](CallContext&, std::vector<Value>&) {});
    // Whether a payable's due date may be set as asked: 0 refuses; 1 (granted) unless a test replaces it.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                       [](CallContext&, const std::vector<Value>&) { return Value(std::int64_t(1)); });
    registerPayablesStandIns(r);
    registerSettlementStandIns(r);
}

}  // namespace platform::oracle
