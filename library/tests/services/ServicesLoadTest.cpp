// The outside-service units through the real library: each load runs them in
// their order before the main block, and each unload takes their
// registrations and the field map with it, so that the next load starts afresh.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "services/common/Inspection.h"

namespace library::testing {
namespace {

const std::vector<std::string> startOrder = {"WS_CEP",
                                             "WSIntegracaoRavex",
                                             "WSIntegracaoSafeTrace",
                                             "WSCargas",
                                             "WSNFe",
                                             "WSCTe",
                                             "WSMDFe",
                                             "InvoiceCareServices1",
                                             "WS_MDE",
                                             "U_RoterizacaoVisilogWS",
                                             "ApisulLog",
                                             "WS_PamCard",
                                             "UDeDadosParaJSON",
                                             "U_AverbacaoSeguroATM"};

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

// The interfaces each load registers, once each, with the operations each
// registers: the cargo service's is its own unit's to check.
struct Registered {
    const char* iface;
    std::size_t methods;
    std::size_t params;
};
const std::vector<Registered> interfaces = {
    {"ISDMCep", 0, 0},
    {"SiviraFullWebServiceSoap", 0, 0},
    {"SiviraFullWebServiceHttpGet", 0, 0},
    {"SiviraFullWebServiceHttpPost", 0, 0},
    {"LeitorCarnesWS", 0, 0},
    {"INFe", 34, 82},
    {"ICTe", 42, 110},
    {"IMDFe", 11, 28},
    {"InvoiceCareServicesSoap", 0, 0},
    {"ISDM", 0, 0},
    {"VisiLog_Rotas_PRO_WSSoap", 0, 0},
    {"ISMP", 12, 23},
    {"WSTransacional", 1, 2},
    {"ATMWebSvrPortType", 0, 0},
};

TEST_F(ServicesLoadTest, EachLoadRegistersEveryInterfaceOnceAndKeepsEveryTypeOfASharedName) {
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        Load();
        const services::ServicesView& view = View();
        std::map<std::string, int> calls;
        for (const auto& c : view.invocation->Calls())
            if (c.operation == "RegisterInterface") ++calls[c.names[0]];
        std::vector<std::string> order;
        for (const auto& e : view.invocation->Interfaces()) order.push_back(e.ref.name);
        std::vector<std::string> ours;
        for (const std::string& name : order)
            for (const Registered& r : interfaces)
                if (name == r.iface) ours.push_back(name);
        std::vector<std::string> expected;
        for (const Registered& r : interfaces) expected.push_back(r.iface);
        EXPECT_EQ(ours, expected);  // in the units' order
        for (const Registered& r : interfaces) {
            EXPECT_EQ(calls[r.iface], 1) << r.iface;
            const auto* entry = view.invocation->FindInterface(r.iface);
            ASSERT_NE(entry, nullptr) << r.iface;
            std::size_t params = 0;
            for (const auto& m : entry->methods) params += m.params.size();
            EXPECT_EQ(entry->methods.size(), r.methods) << r.iface;
            EXPECT_EQ(params, r.params) << r.iface;
        }
        // The invoice and freight-bill services both register this name: both
        // stand, the earlier unit's first.
        const std::string carga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
        const auto all = view.types->FindAll(carga, "Protocolos");
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(view.types->Find(carga, "Protocolos"), all[0]);
        std::vector<std::string> names;
        for (const auto* e : all) names.push_back(e->name);
        const std::vector<std::string> tail = {"Protocolos4", "Protocolos", "Protocolos2", "Protocolos"};
        EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()), tail);
        // The cargo service starts before both and registers the name first
        // (a class and its element class): a look-up finds the cargo class.
        const std::vector<std::string> cargo = {"Protocolos4", "Protocolos2"};
        ASSERT_EQ(all.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2), cargo);
        // 765 type calls of the cargo service, 1,055 of the other units.
        EXPECT_EQ(view.types->Calls().size(), 1820u);
        Unload();
    }
}

TEST_F(ServicesLoadTest, TheThreeVendorHostsGoIntoTheirServicesNamespaces) {
    struct Hosts {
        const char* entregas;
        const char* cartao;
        const char* rastreio;
    };
    for (const Hosts& h : {Hosts{nullptr, nullptr, nullptr},
                           Hosts{"entregas.example.com", "cartao.example.com", "rastreio.example.com"}}) {
        const auto set = [](const char* variable, const char* value) {
            value ? ::setenv(variable, value, 1) : ::unsetenv(variable);
        };
        set("TORVO_HOST_MONITORAMENTO_ENTREGAS", h.entregas);
        set("TORVO_HOST_CARTAO_FRETE", h.cartao);
        set("TORVO_HOST_RASTREABILIDADE", h.rastreio);
        Load();
        const std::string entregas = h.entregas ? h.entregas : "fornecedor.invalid";
        const std::string cartao = h.cartao ? h.cartao : "fornecedor.invalid";
        const std::string rastreio = h.rastreio ? h.rastreio : "fornecedor.invalid";
        const auto& inv = *View().invocation;
        const std::string ravex = "http://" + entregas + "/sivirafull/Service.asmx";
        EXPECT_EQ(inv.FindInterface("SiviraFullWebServiceSoap")->nameSpace, ravex);
        EXPECT_EQ(inv.FindInterface("SiviraFullWebServiceHttpPost")->nameSpace, ravex);
        EXPECT_EQ(inv.SoapAction("SiviraFullWebServiceSoap", "Autenticar"), ravex + "/Autenticar");
        EXPECT_NE(View().types->Find(ravex, "Viagem"), nullptr);
        EXPECT_EQ(inv.FindInterface("WSTransacional")->nameSpace, "http://" + cartao);
        EXPECT_NE(View().types->Find("http://" + cartao, "requestTO"), nullptr);
        EXPECT_EQ(inv.FindInterface("LeitorCarnesWS")->nameSpace, "http://" + rastreio + "/");
        Unload();
    }
    ::unsetenv("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    ::unsetenv("TORVO_HOST_CARTAO_FRETE");
    ::unsetenv("TORVO_HOST_RASTREABILIDADE");
}

// A host setting that would carry part of a namespace elsewhere refuses the
// load: the message says which setting and why, no unit ran and the main
// block did not run, so LibExit answers as after any refused load; the next
// load, with the setting mended, is whole.
TEST_F(ServicesLoadTest, ABadHostSettingRefusesTheLoadAndTheNextLoadIsWhole) {
    struct Case {
        const char* value;
        const char* message;
    };
    for (const Case& c : {Case{"entregas.example.com\r",
                               "Configuração TORVO_HOST_MONITORAMENTO_ENTREGAS inválida: "
                               "o valor contém um caractere de controle."},
                          Case{"entregas.example.com\n/x",
                               "Configuração TORVO_HOST_MONITORAMENTO_ENTREGAS inválida: "
                               "o valor contém um caractere de controle."},
                          Case{"ftp://entregas.example.com",
                               "Configuração TORVO_HOST_MONITORAMENTO_ENTREGAS inválida: "
                               "\"http://ftp://entregas.example.com\" não é um endereço http ou https absoluto de um "
                               "servidor."}}) {
        SCOPED_TRACE(c.value);
        ::setenv("TORVO_HOST_MONITORAMENTO_ENTREGAS", c.value, 1);
        ::testing::internal::CaptureStderr();
        Load();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        EXPECT_TRUE(View().startedUnits->empty());
        EXPECT_TRUE(View().invocation->Interfaces().empty());
        EXPECT_TRUE(View().types->Entries().empty());
        EXPECT_EQ(View().fieldLists[0], nullptr);
        EXPECT_EQ(DataModule(), nullptr);
        // Every entry tells why the load was refused, not that it was released.
        try {
            LibExit();
            ADD_FAILURE() << "LibExit ran";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("A biblioteca não foi carregada: c") + (c.message + 1));
        }
        Unload();
    }
    ::setenv("TORVO_HOST_MONITORAMENTO_ENTREGAS", "  entregas.example.com ", 1);
    Load();
    ::unsetenv("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    EXPECT_EQ(View().startedUnits->size(), startOrder.size());
    EXPECT_EQ(View().invocation->FindInterface("SiviraFullWebServiceSoap")->nameSpace,
              "http://entregas.example.com/sivirafull/Service.asmx");
    EXPECT_EQ(View().types->Calls().size(), 1820u);
    EXPECT_NE(DataModule(), nullptr);
    LibExit();
}

}  // namespace
}  // namespace library::testing
