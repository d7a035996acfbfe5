// The registries after load, pinned: the whole start-up, and each service
// unit alone, rendered line by line (every interface, declared operation,
// registration, type, field, enumeration value and item name, in order) and
// fingerprinted. Any change to what a caller of the runtime could see, a
// single field's name, type, flags or place, a value's spelling, an item
// name, changes a fingerprint. A deliberate change updates the row after its
// dump has been compared with the one before (the failure says where it is).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/common/Units.h"
#include "services/tests/units/RegistryDump.h"

namespace services {
namespace {

namespace soap = platform::soap;
using testing::DumpRegistries;
using testing::Fingerprint;
using testing::KeepForComparison;
using testing::LineCount;

struct Pinned {
    const char* what;
    std::size_t lines;
    const char* fingerprint;
};

void expectPinned(const Pinned& p, const std::string& dump) {
    const bool same = LineCount(dump) == p.lines && Fingerprint(dump) == p.fingerprint;
    EXPECT_TRUE(same) << p.what << ": " << LineCount(dump) << " lines, fingerprint " << Fingerprint(dump)
                      << "; the dump is in " << KeepForComparison(p.what, dump);
}

void withPlaceholderHosts() {
    for (const char* v : {"TORVO_HOST_MONITORAMENTO_ENTREGAS", "TORVO_HOST_CARTAO_FRETE", "TORVO_HOST_RASTREABILIDADE"})
        ::unsetenv(v);
}

TEST(RegistryDump, TheRegistriesAfterTheWholeStartUpAreAsPinned) {
    withPlaceholderHosts();
    soap::TScopedRegistries registries;
    IniciaServicos();
    const std::string dump = DumpRegistries(soap::InvRegistry(), soap::RemClassRegistry());
    FinalizaServicos();
    expectPinned({"start-up", 11778, "1b6360060342b649"}, dump);
}

TEST(RegistryDump, EachUnitAloneRegistersAsPinned) {
    const std::vector<Pinned> pinned = {
        {"WS_CEP", 24, "900b51738c070c25"},
        {"WSIntegracaoRavex", 564, "988773484d9c6c07"},
        {"WSIntegracaoSafeTrace", 5, "f9e230e279ce30d2"},
        {"WSCargas", 4945, "d6549fbaebd03962"},
        {"WSNFe", 1968, "412d1986cdf75d14"},
        {"WSCTe", 2508, "45c76641d3d0f9ac"},
        {"WSMDFe", 996, "966334e29ea70b1f"},
        {"InvoiceCareServices1", 12, "8b94509a89637563"},
        {"WS_MDE", 32, "9db88e6545440440"},
        {"U_RoterizacaoVisilogWS", 7, "19575b02d572b65f"},
        {"ApisulLog", 682, "2787cfe4ad81945a"},
        {"WS_PamCard", 25, "d8e3489bfe793b6d"},
        {"U_AverbacaoSeguroATM", 10, "ccef9c1bea98167f"},
    };
    withPlaceholderHosts();
    LeHostsDosFornecedores();
    std::size_t row = 0;
    for (const ServiceUnit& u : Units()) {
        if (u.release) continue;  // the field map registers nothing; its own tests pin it
        ASSERT_LT(row, pinned.size());
        ASSERT_EQ(std::string(u.name), pinned[row].what);
        soap::TScopedRegistries registries;
        u.body();
        expectPinned(pinned[row++], DumpRegistries(soap::InvRegistry(), soap::RemClassRegistry()));
    }
    EXPECT_EQ(row, pinned.size());
}

}  // namespace
}  // namespace services
