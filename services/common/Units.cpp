/*
 * Starts and stops the platform's outside-service units, after reading the vendor hosts from the
 * environment. One table drives both directions: start-up walks it forwards and runs each unit's
 * body, shut-down walks it backwards and runs its release, if it has one. The guard in each table
 * row is the shared state that pairs the two, going below zero once per start and back up once per
 * stop. Hosts, table and the list of started names live in function-local statics that the
 * accessors return by reference. The hosts must be read before the first body runs, so a refused
 * setting leaves every guard untouched.
 */
#include "services/common/Units.h"

#include <cstdlib>

#include "services/apisul/ApisulLog.h"
#include "services/averbacao/U_AverbacaoSeguroATM.h"
#include "services/boleto_api/UDeDadosParaJSON.h"
#include "services/cargas/WSCargas.h"
#include "services/cep/WS_CEP.h"
#include "services/cte/WSCTe.h"
#include "services/invoicecare/InvoiceCareServices1.h"
#include "services/mde/WS_MDE.h"
#include "services/mdfe/WSMDFe.h"
#include "services/nfe/WSNFe.h"
#include "services/pamcard/WS_PamCard.h"
#include "services/ravex/WSIntegracaoRavex.h"
#include "services/roteirizacao/U_RoterizacaoVisilogWS.h"
#include "services/safetrace/WSIntegracaoSafeTrace.h"

namespace services {

namespace {

// Built on first call, so code running during another file's static initialisation can use it
// without depending on link order. The same holds for the hosts and the unit table below.
std::vector<std::string>& started() {
    static std::vector<std::string> names;
    return names;
}

// Until the first successful read all three hosts are empty strings, not the placeholder; hostFrom
// is what supplies the placeholder.
HostsDosFornecedores& hosts() {
    static HostsDosFornecedores h;
    return h;
}

// Plain ASCII ranges instead of isalnum, so the answer does not change with the locale and the
// bytes of an accented letter are refused. A slash, an at sign, a question mark or an inner blank
// fails here too, which keeps paths, user names and queries out of the host.
bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A host name, or an address in numbers, with an optional port: what makes
// "http://" followed by it an absolute address with nothing after the host.
bool isHostAndPort(const std::string& value) {
    // Without a colon find gives npos and substr(0, npos) takes the whole value as host. With
    // several, the first one splits: "h:1:2" gives host "h" and port "1:2", which the digit check
    // below refuses, so an IPv6 address in colon form does not pass.
    const std::size_t colon = value.find(':');
    const std::string host = value.substr(0, colon);
    // Refuses empty labels: "", ".a", "a." and "a..b" all fail. The emptiness test must stay
    // first, because front and back need at least one character.
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string::npos) return false;
    for (char c : host)
        if (!isHostCharacter(c)) return false;
    if (colon == std::string::npos) return true;
    const std::string port = value.substr(colon + 1);
    // At most five digits keeps the number far inside the range of long, so stol below cannot
    // throw; the digit loop rules out signs and blanks. "host:" with nothing after the colon is
    // refused.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (c < '0' || c > '9') return false;
    // The length test still lets 99999 or 0 through, so the range is checked on the number.
    // Leading zeros are accepted: "00080" counts as 80 and the text is kept as written.
    const long n = std::stol(port);
    return n >= 1 && n <= 65535;
}

// The setting's value: the placeholder when unset or blank. Its text goes
// into namespaces and action templates, where a blank or a line break would
// carry the rest of it somewhere else.
std::string hostFrom(const char* variable) {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* raw = std::getenv(variable);
    std::string value = raw ? raw : "";
    const char* blanks = " \t";
    const std::size_t b = value.find_first_not_of(blanks);
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2 and
    // "ab" remains. When only blanks are found b is npos, and the value becomes empty instead of
    // calling substr with a position past the end, which would throw.
    value = b == std::string::npos ? std::string() : value.substr(b, value.find_last_not_of(blanks) - b + 1);
    // Runs after the trimming, so tabs at the ends are forgiven while a tab inside, or a line
    // break anywhere, is refused. The unsigned type matters: as a signed char, bytes from 0x80 up
    // would be negative and count as below 0x20. This message leaves the value out, whereas the
    // one below quotes it and can do so because control characters are already excluded.
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F) throw EConfiguracaoInvalida(variable, "o valor contém um caractere de controle");
    if (value.empty()) return HostPadraoDoFornecedor;
    if (!isHostAndPort(value))
        throw EConfiguracaoInvalida(variable,
                                    "\"http://" + value + "\" não é um endereço http ou https absoluto de um servidor");
    return value;
}

}  // namespace

// Returned without const because start-up and shut-down change the guards in place. Row order is
// the order of the bodies, and its reverse is the order of the releases, so moving a row moves
// both. A new unit starts with its guard at 0; any other value would keep its body from running at
// the first start.
std::vector<ServiceUnit>& Units() {
    static std::vector<ServiceUnit> units = {
        {"WS_CEP", &cep::RegistraWS_CEP, nullptr, 0},
        {"WSIntegracaoRavex", &ravex::RegistraWSIntegracaoRavex, nullptr, 0},
        {"WSIntegracaoSafeTrace", &safetrace::RegistraWSIntegracaoSafeTrace, nullptr, 0},
        {"WSCargas", &cargas::IniciaWSCargas, nullptr, 0},
        {"WSNFe", &nfe::RegistraWSNFe, nullptr, 0},
        {"WSCTe", &cte::RegistraWSCTe, nullptr, 0},
        {"WSMDFe", &mdfe::RegistraWSMDFe, nullptr, 0},
        {"InvoiceCareServices1", &invoicecare::RegistraInvoiceCareServices1, nullptr, 0},
        {"WS_MDE", &mde::RegistraWS_MDE, nullptr, 0},
        {"U_RoterizacaoVisilogWS", &roteirizacao::RegistraU_RoterizacaoVisilogWS, nullptr, 0},
        {"ApisulLog", &apisul::RegistraApisulLog, nullptr, 0},
        {"WS_PamCard", &pamcard::RegistraWS_PamCard, nullptr, 0},
        {"UDeDadosParaJSON", &boleto_api::ConstroiListas, &boleto_api::LiberaListas, 0},
        {"U_AverbacaoSeguroATM", &averbacao::RegistraU_AverbacaoSeguroATM, nullptr, 0},
    };
    return units;
}

EConfiguracaoInvalida::EConfiguracaoInvalida(const std::string& setting, const std::string& reason)
    : std::runtime_error("Configuração " + setting + " inválida: " + reason + ".") {}

void LeHostsDosFornecedores() {
    // Filled aside and assigned only after all three settings pass. If the third one throws, the
    // first two new values are dropped with it, so the hosts never mix an old and a new reading.
    HostsDosFornecedores read;
    read.monitoramentoEntregas = hostFrom("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    read.cartaoFrete = hostFrom("TORVO_HOST_CARTAO_FRETE");
    read.rastreabilidade = hostFrom("TORVO_HOST_RASTREABILIDADE");
    hosts() = read;
}

// May be called repeatedly, as long as each successful call is matched by one FinalizaServicos.
// Every call reads the hosts again, even when all the guards then skip their bodies. An exception
// from a body is not caught here, so the units after it are not started.
void IniciaServicos() {
    LeHostsDosFornecedores();
    for (ServiceUnit& unit : Units()) {
        // The test sees the value before the decrement: the first start finds 0, leaves -1 and
        // goes on; a second finds -1, leaves -2 and skips. The guard is lowered before the body
        // runs, so a unit whose body throws already counts as started and the shut-down will still
        // call its release.
        if (unit.guard-- != 0) continue;
        started().push_back(unit.name);
        if (unit.body) unit.body();
    }
}

// Undoes one start-up. Hosts and started names are left as they are.
void FinalizaServicos() {
    // A guard at zero was never counted down: a refused start-up ran no unit.
    auto& units = Units();
    // After two starts a guard is at -2: the first shut-down brings it to -1, the second to 0, and
    // only then does the release run. The increment stands before the test for a release so that
    // units without one are counted back too; otherwise their bodies would not run at a later
    // start. A shut-down too many finds 0 and changes nothing.
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (it->guard < 0 && ++it->guard == 0 && it->release) it->release();
}

const std::vector<std::string>& UnidadesIniciadas() { return started(); }

// Refers to the live object, so a later LeHostsDosFornecedores changes what a holder of this
// reference sees. Copy the strings to keep one reading.
const HostsDosFornecedores& HostsDeFornecedores() { return hosts(); }

}  // namespace services
