// The outside-service units through the real library: each load runs them in
// their order before the main block, and each unload takes their
// registrations and the field map with it, so that the next load starts afresh.
#include <string>
#include <vector>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "services/common/Inspection.h"

namespace library::testing {
namespace {

const std::vector<std::string> startOrder = {
    "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "WSCargas",   "WSNFe",
    "WSCTe",        "WSMDFe",                 "InvoiceCareServices1",  "WS_MDE",     "U_RoterizacaoVisilogWS",
    "ApisulLog",    "WS_PamCard",             "UDeDadosParaJSON",      "U_AverbacaoSeguroATM"};

class ServicesLoadTest : public LibraryTest {
protected:
    const services::ServicesView& View() { return *entry<decltype(torvo_services)>("torvo_services")(); }
};

TEST_F(ServicesLoadTest, EveryLoadRunsTheFourteenUnitsOnceAndRebuildsTheMap) {
    std::size_t invocationCalls = 0, typeCalls = 0;
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        Load();
        const services::ServicesView& view = View();
        EXPECT_EQ(*view.startedUnits, startOrder);
        const std::size_t sizes[5] = {58, 1, 11, 10, 15};
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(view.fieldLists[i], nullptr) << i;
            EXPECT_EQ(view.fieldLists[i]->Count(), sizes[i]) << i;
        }
        EXPECT_EQ(view.fieldLists[0]->entries[22].first, "VALOR");
        // The cargo service is in the library's own registries.
        const auto* cargas = view.invocation->FindInterface("ICargas");
        ASSERT_NE(cargas, nullptr);
        EXPECT_EQ(cargas->methods.size(), 101u);
        // The registries went with the last unload: this load's registrations stand alone.
        if (load == 1) {
            invocationCalls = view.invocation->Calls().size();
            typeCalls = view.types->Calls().size();
        } else {
            EXPECT_EQ(view.invocation->Calls().size(), invocationCalls);
            EXPECT_EQ(view.types->Calls().size(), typeCalls);
        }
        // The main block ran after the units.
        EXPECT_NE(DataModule(), nullptr);
        Unload();
        EXPECT_FALSE(StillLoaded());
    }
}

TEST_F(ServicesLoadTest, VendorHostsAreReadAtLoad) {
    ::setenv("TORVO_HOST_CARTAO_FRETE", "cartao.example.com", 1);
    ::unsetenv("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    Load();
    ::unsetenv("TORVO_HOST_CARTAO_FRETE");
    EXPECT_EQ(View().vendorHosts->cartaoFrete, "cartao.example.com");
    EXPECT_EQ(View().vendorHosts->monitoramentoEntregas, "fornecedor.invalid");
}

}  // namespace
}  // namespace library::testing
