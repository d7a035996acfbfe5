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

const std::vector<std::string> startOrder = {
    "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "WSCargas",   "WSNFe",
    "WSCTe",        "WSMDFe",                 "InvoiceCareServices1",  "WS_MDE",     "U_RoterizacaoVisilogWS",
    "ApisulLog",    "WS_PamCard",             "UDeDadosParaJSON",      "U_AverbacaoSeguroATM"};

std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const ServiceUnit& u : Units()) n.push_back(u.name);
    return n;
}

TEST(ServiceUnits, TheFourteenUnitsStartInTheirOrderOnceAndTheSecondInitialisationDoesNothing) {
    EXPECT_EQ(names(), startOrder);
    const std::size_t before = UnidadesIniciadas().size();
    IniciaServicos();
    ASSERT_EQ(UnidadesIniciadas().size(), before + 14);
    EXPECT_EQ(std::vector<std::string>(UnidadesIniciadas().begin() + static_cast<long>(before),
                                       UnidadesIniciadas().end()),
              startOrder);
    ASSERT_NE(b::ListaCamposBoleto, nullptr);
    const b::TListaCampos* built = b::ListaCamposBoleto;
    const std::size_t invocationCalls = platform::soap::InvRegistry().Calls().size();
    const std::size_t typeCalls = platform::soap::RemClassRegistry().Calls().size();

    IniciaServicos();  // a second initialisation: every guard already used
    EXPECT_EQ(UnidadesIniciadas().size(), before + 14);
    EXPECT_EQ(platform::soap::InvRegistry().Calls().size(), invocationCalls);
    EXPECT_EQ(platform::soap::RemClassRegistry().Calls().size(), typeCalls);
    EXPECT_EQ(b::ListaCamposBoleto, built);
    for (const ServiceUnit& u : Units()) EXPECT_EQ(u.guard, -2) << u.name;

    FinalizaServicos();  // counts back once: the map stays while a guard is still held
    EXPECT_EQ(b::ListaCamposBoleto, built);
    FinalizaServicos();
    for (const ServiceUnit& u : Units()) EXPECT_EQ(u.guard, 0) << u.name;
    EXPECT_EQ(b::ListaCamposBoleto, nullptr);
    EXPECT_EQ(b::ListaCamposConvenio, nullptr);

    IniciaServicos();  // guards back at zero: the units run again and the map is rebuilt
    EXPECT_EQ(UnidadesIniciadas().size(), before + 28);
    ASSERT_NE(b::ListaCamposConvenio, nullptr);
    EXPECT_EQ(b::ListaCamposConvenio->Count(), 15u);
    FinalizaServicos();
}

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

}  // namespace
}  // namespace services
