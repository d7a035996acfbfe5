/*
 * Starts and stops the service units within one process and checks what each pass leaves behind:
 * the list of started units, the registries' call logs, the unit guards and the field maps.
 * UnidadesIniciadas keeps growing across stops, so counts are compared with a size read just
 * before the start. Starts and stops have to balance within a test, because a guard left in use
 * would turn the next test's start-up into one that runs nothing. The host tests set the
 * environment before the start, and the refusal test adds scoped registries so that it can expect
 * empty logs and exact totals.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/boleto_api/UDeDadosParaJSON.h"
#include "services/common/Units.h"

namespace services {
namespace {

namespace b = boleto_api;

// clang-format off
const std::vector<std::string> startOrder = {
    "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "WSCargas",   "WSNFe",
    "WSCTe",        "WSMDFe",                 "InvoiceCareServices1",  "WS_MDE",     "U_RoterizacaoVisilogWS",
    "ApisulLog",    "WS_PamCard",             "UDeDadosParaJSON",      "U_AverbacaoSeguroATM"};
// clang-format on

std::vector<std::string> names() {
    // Copied as strings, in the order of Units(), so the whole order can be compared in one step.
    std::vector<std::string> n;
    for (const ServiceUnit& u : Units()) n.push_back(u.name);
    return n;
}

// Follows the guards through a full cycle. Two starts take them from 0 to -2, two stops bring them
// back to 0, and a third start finds them at 0 and runs the bodies again.
TEST(ServiceUnits, TheFourteenUnitsStartInTheirOrderOnceAndTheSecondInitialisationDoesNothing) {
    EXPECT_EQ(names(), startOrder);
    const std::size_t before = UnidadesIniciadas().size();
    IniciaServicos();
    ASSERT_EQ(UnidadesIniciadas().size(), before + 14);
    // Compares only the tail added by this start, since units started earlier in the process stay
    // at the front of the list.
    EXPECT_EQ(
        std::vector<std::string>(UnidadesIniciadas().begin() + static_cast<long>(before), UnidadesIniciadas().end()),
        startOrder);
    ASSERT_NE(b::ListaCamposBoleto, nullptr);
    // The address is kept to show later that the same map is still there: a map rebuilt by the
    // second start would stand at another address while this one is alive.
    const b::TListaCampos* built = b::ListaCamposBoleto;
    const std::size_t invocationCalls = platform::soap::InvRegistry().Calls().size();
    const std::size_t typeCalls = platform::soap::RemClassRegistry().Calls().size();

    IniciaServicos();  // a second initialisation: every guard already used
    EXPECT_EQ(UnidadesIniciadas().size(), before + 14);
    EXPECT_EQ(platform::soap::InvRegistry().Calls().size(), invocationCalls);
    EXPECT_EQ(platform::soap::RemClassRegistry().Calls().size(), typeCalls);
    EXPECT_EQ(b::ListaCamposBoleto, built);
    // One step down for each of the two starts.
    for (const ServiceUnit& u : Units()) EXPECT_EQ(u.guard, -2) << u.name;

    FinalizaServicos();  // counts back once: the map stays while a guard is still held
    EXPECT_EQ(b::ListaCamposBoleto, built);
    FinalizaServicos();
    for (const ServiceUnit& u : Units()) EXPECT_EQ(u.guard, 0) << u.name;
    EXPECT_EQ(b::ListaCamposBoleto, nullptr);
    EXPECT_EQ(b::ListaCamposConvenio, nullptr);

    IniciaServicos();  // guards back at zero: the units run again and the map is rebuilt
    // 14 from the first start, none from the second and 14 from the third make 28.
    EXPECT_EQ(UnidadesIniciadas().size(), before + 28);
    ASSERT_NE(b::ListaCamposConvenio, nullptr);
    EXPECT_EQ(b::ListaCamposConvenio->Count(), 15u);
    FinalizaServicos();
}

// The variables are set before the start because the hosts are read during it, and they are
// removed at the end so that later tests do not inherit them.
TEST(ServiceUnits, VendorHostsComeFromTheEnvironmentOrThePlaceholder) {
    ::setenv("TORVO_HOST_MONITORAMENTO_ENTREGAS", "entregas.example.com", 1);
    ::unsetenv("TORVO_HOST_CARTAO_FRETE");
    ::setenv("TORVO_HOST_RASTREABILIDADE", "", 1);
    IniciaServicos();
    EXPECT_EQ(HostsDeFornecedores().monitoramentoEntregas, "entregas.example.com");
    EXPECT_EQ(HostsDeFornecedores().cartaoFrete, HostPadraoDoFornecedor);
    EXPECT_EQ(HostsDeFornecedores().rastreabilidade, HostPadraoDoFornecedor);
    FinalizaServicos();
    ::unsetenv("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    ::unsetenv("TORVO_HOST_RASTREABILIDADE");
}

// Blanks around a host go; a control character or a value that makes no
// http address refuses the start-up before any unit runs, and a sound
// start-up afterwards runs every unit as the first one would.
TEST(ServiceUnits, AHostSettingIsTrimmedOrRefusedBeforeAnyUnitRuns) {
    // A row is either accepted, with the host it must yield, or refused. A refused row without a
    // refusal text has just the start of its message checked.
    struct Case {
        const char* value;
        const char* refusal;  // nullptr: accepted
        const char* host;
    };
    const std::string prefix = "Configuração TORVO_HOST_CARTAO_FRETE inválida: ";
    // Blanks and tabs at the ends are trimmed, but a line feed or carriage return is refused even
    // at the end of the value. A port may follow the host, as in 8443, while 0 and 99999 fall
    // outside the port range and are refused.
    const Case cases[] = {
        {"cartao.example.com ", nullptr, "cartao.example.com"},
        {" \tcartao.example.com:8443\t", nullptr, "cartao.example.com:8443"},
        {"   ", nullptr, HostPadraoDoFornecedor},
        {"cartao.example.com\r", "o valor contém um caractere de controle.", nullptr},
        {"cartao.example.com\n", "o valor contém um caractere de controle.", nullptr},
        {"cartao\nexample.com", "o valor contém um caractere de controle.", nullptr},
        {"ftp://cartao.example.com",
         "\"http://ftp://cartao.example.com\" não é um endereço http ou https absoluto de um servidor.", nullptr},
        {"cartao.example.com/outro", nullptr, nullptr},
        {"cartao example.com", nullptr, nullptr},
        {"cartao.example.com:0", nullptr, nullptr},
        {"cartao.example.com:99999", nullptr, nullptr},
        {"cartao..example.com", nullptr, nullptr},
        {"cartao.example.com?x=1", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // New registries for each row, so that a refused row can expect no calls at all and an
        // accepted one leaves nothing for the next.
        platform::soap::TScopedRegistries registries;
        ::setenv("TORVO_HOST_CARTAO_FRETE", c.value, 1);
        const std::size_t before = UnidadesIniciadas().size();
        if (c.host) {
            IniciaServicos();
            EXPECT_EQ(HostsDeFornecedores().cartaoFrete, c.host);
            // The card interface takes its namespace from the host, which shows that the trimmed
            // value reaches the registration and not just the settings.
            const auto* card = platform::soap::InvRegistry().FindInterface("WSTransacional");
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->nameSpace, std::string("http://") + c.host);
            FinalizaServicos();
            continue;
        }
        try {
            IniciaServicos();
            // Reached when no exception came. It records a failure without leaving the test, so
            // the checks below still run.
            ADD_FAILURE() << "accepted";
        } catch (const EConfiguracaoInvalida& e) {
            if (c.refusal)
                EXPECT_EQ(e.what(), prefix + c.refusal);
            else
                EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
        }
        // Nothing half-started: no unit ran, nothing registered, no guard used.
        EXPECT_EQ(UnidadesIniciadas().size(), before);
        EXPECT_TRUE(platform::soap::InvRegistry().Calls().empty());
        EXPECT_TRUE(platform::soap::RemClassRegistry().Calls().empty());
        EXPECT_EQ(b::ListaCamposBoleto, nullptr);
        FinalizaServicos();  // the unload of a refused load
        // The refused start took no guard, so the stop must leave them at 0 and not count past it;
        // the next row relies on starting from there.
        for (const ServiceUnit& u : Units()) EXPECT_EQ(u.guard, 0) << u.name;
    }
    ::unsetenv("TORVO_HOST_CARTAO_FRETE");
    platform::soap::TScopedRegistries registries;
    const std::size_t before = UnidadesIniciadas().size();
    IniciaServicos();  // a sound start-up in the same process
    EXPECT_EQ(UnidadesIniciadas().size(), before + 14);
    // An exact total is possible because the registries were new just before this start.
    EXPECT_EQ(platform::soap::RemClassRegistry().Calls().size(), 1820u);
    EXPECT_EQ(HostsDeFornecedores().cartaoFrete, HostPadraoDoFornecedor);
    FinalizaServicos();
}

}  // namespace
}  // namespace services
