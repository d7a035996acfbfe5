// What the cargo unit leaves in the SOAP runtime's registries: the interface
// with its operations and parameters, and its types with their XML names,
// in the order the lookups depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/soap/Attributes.h"
#include "platform/soap/Registries.h"
#include "services/cargas/WSCargas.h"
#include "services/common/Units.h"

namespace services::cargas {
namespace {

namespace soap = platform::soap;

// Common start of the type namespaces; the tests append the part that differs, such as
// "VUZ.WebService".
const std::string dc = "http://schemas.datacontract.org/2004/07/";
const std::string arraysNs = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// The registries of one registration, apart from the library's own.
class CargasRegistration : public ::testing::Test {
protected:
    // Runs once for the whole suite and fills registries of its own, so the counts below are not
    // mixed with registrations made elsewhere. The tests share the two registries and must leave
    // them unchanged.
    static void SetUpTestSuite() {
        invocation = new soap::TInvokableClassRegistry;
        types = new soap::TRemotableTypeRegistry;
        RegistraCargas(*invocation, *types);
    }
    static void TearDownTestSuite() {
        delete invocation;
        delete types;
    }
    // Looks the operation up under the unit's interface name; an unknown one throws with its name
    // in the text, so a test does not go on with a null entry.
    static const soap::TMethodEntry& method(const std::string& op) {
        const soap::TMethodEntry* m = invocation->FindMethod(NomeInterface, op);
        if (!m) throw std::invalid_argument("no operation " + op);
        return *m;
    }
    // Static because the suite-wide set-up runs before a test object exists; the definitions after
    // the class give the two pointers their storage.
    static soap::TInvokableClassRegistry* invocation;
    static soap::TRemotableTypeRegistry* types;
};
soap::TInvokableClassRegistry* CargasRegistration::invocation = nullptr;
soap::TRemotableTypeRegistry* CargasRegistration::types = nullptr;

TEST_F(CargasRegistration, OneInterfaceWithItsOperationsParametersAndTypes) {
    // Calls are tallied by operation name and the maps compared whole, so an unforeseen kind of
    // call fails as well as a wrong count.
    std::map<std::string, int> invocationCalls, typeCalls;
    for (const auto& c : invocation->Calls()) ++invocationCalls[c.operation];
    for (const auto& c : types->Calls()) ++typeCalls[c.operation];
    const std::map<std::string, int> expectedInvocation = {{"RegisterInterface", 1},
                                                           {"RegisterDefaultSOAPAction", 1},
                                                           {"RegisterInvokeOptions", 1},
                                                           {"RegisterMethodInfo", 101},
                                                           {"RegisterParamInfo", 187}};
    const std::map<std::string, int> expectedTypes = {
        {"RegisterXSInfo", 180}, {"RegisterXSClass", 468}, {"RegisterExternalPropName", 117}};
    EXPECT_EQ(invocationCalls, expectedInvocation);
    EXPECT_EQ(typeCalls, expectedTypes);
    // The sum of the three kinds above: 180 + 468 + 117.
    EXPECT_EQ(types->Calls().size(), 765u);

    // Looked up by its identifier here, while the checks further down address it by name, so both
    // keys are exercised.
    const soap::TInterfaceEntry* iface = invocation->FindInterfaceByIID("{84AE44A1-D31A-3469-0250-07F89224BC94}");
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->ref.name, "ICargas");
    EXPECT_EQ(iface->nameSpace, "http://tempuri.org/");
    EXPECT_EQ(iface->encoding, "utf-8");
    EXPECT_TRUE(iface->documentation.empty());
    EXPECT_TRUE(iface->externalName.empty());
    EXPECT_TRUE(invocation->IsDocumentStyle("ICargas"));
    ASSERT_EQ(iface->methods.size(), 101u);
    // slot order, spellings kept
    EXPECT_EQ(iface->methods[0].name, "GerarEncaixeRetira");
    EXPECT_EQ(iface->methods[1].name, "AtualizarPLPeObejtoPostalCorreios");
    EXPECT_EQ(iface->methods[50].name, "InformarSinitroAvariaCarga");
    EXPECT_EQ(iface->methods[100].name, "AtualizarPrevisaoEntrega");
    // The action is the namespace, the interface and the operation joined by slashes, with the
    // operation's spelling carried over unchanged.
    EXPECT_EQ(invocation->SoapAction("ICargas", "GerarEncaixeRetira"), "http://tempuri.org/ICargas/GerarEncaixeRetira");
    EXPECT_EQ(invocation->SoapAction("ICargas", "AtualizarPLPeObejtoPostalCorreios"),
              "http://tempuri.org/ICargas/AtualizarPLPeObejtoPostalCorreios");
    // Adds up inputs and results together: of the 187 entries 101 are results, one to an
    // operation, which leaves 86 registered inputs.
    std::size_t params = 0;
    for (const auto& m : iface->methods) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.returnName, m.name + "Result");
        EXPECT_TRUE(m.externalName.empty());
        EXPECT_EQ(m.flags, 5);
        // Ends the test before back() is called on an empty list; an operation without registered
        // inputs must still have its result entry.
        ASSERT_FALSE(m.params.empty());
        // the result element last, in the service's namespace
        const soap::TParamEntry& result = m.params.back();
        EXPECT_EQ(result.name, m.name + "Result");
        EXPECT_EQ(result.nameSpace, dc + "VUZ.WebService");
        EXPECT_EQ(result.flags, 4);
        params += m.params.size();
    }
    EXPECT_EQ(params, 187u);
    EXPECT_EQ(method("GerarEncaixeRetira").returnName, "GerarEncaixeRetiraResult");
}

// Names of the registered inputs, leaving out the last entry, which is the result. The condition i
// + 1 < size avoids the unsigned wrap that size() - 1 would give for an empty list.
std::vector<std::string> registeredParams(const soap::TMethodEntry& m) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i + 1 < m.params.size(); ++i) names.push_back(m.params[i].name);
    return names;
}

TEST_F(CargasRegistration, ParametersAreRegisteredAsTheServiceDoesIt) {
    struct Case {
        const char* operation;
        std::vector<std::string> registered;  // before the result element
    };
    // An empty list means that no input was registered, which is not the same as an operation
    // without inputs: InformarSeparacaoMercadoria has some, but their kinds are left out. The
    // names are compared in order as well.
    const Case cases[] = {
        {"BuscarCargasPorTransportador", {}},
        {"BuscarCargasAgrupadasAguardandoIntegracao", {}},
        {"BuscarCargasCanceladasPorTransportador", {}},
        {"BuscarCargaPedidoDestinado", {}},
        {"FecharCarga", {}},
        {"BuscaTiposDeOperacao", {}},
        {"InformarSeparacaoMercadoria", {}},  // Integers and a Boolean left out
        {"BuscarCargasPorTransportadorV2", {"naoRetornarCargasComplementares"}},
        {"CriarFaixaTemperatura", {"codigoIntegracao", "descricao"}},
        {"AtualizarFaixaTemperatura", {"codigoIntegracao", "descricao", "faixaInicial", "faixaFinal"}},
        {"AverbarCarga", {"numeroBooking", "numeroOrgemServico", "forma"}},  // not novoValorMercadoria
        {"AtualizarPedido", {"dadosIntegracao"}},
        {"BuscarCargasPendentesIntegracao", {"codigoIntegracaoTipoOperacao", "codigoIntegracaoFilial"}},
        {"TransferirPedidoEntreCargas", {"protocoloOriginal", "protocoloFinal"}},
        {"AgruparCargas", {"ProtocoloCargas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(registeredParams(method(c.operation)), c.registered);
    }

    // What a registered parameter carries besides its name: namespace, item element of an array,
    // and flags. An empty string means that nothing was given.
    struct Attr {
        const char* operation;
        const char* param;
        std::string nameSpace, item;
        int flags;
    };
    // Array parameters name their item element, such as int for AgruparCargas. GerarEncaixeRetira
    // has a namespace but no item, and numeroBooking has neither, so both of its strings are
    // expected empty.
    const Attr attrs[] = {
        {"AgruparCargas", "ProtocoloCargas", arraysNs, "int", 4},
        {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", dc + "Dominio.ObjetosDeValor.WebService.Carga",
         "PostagemCorreios", 4},
        {"VincularCargas", "protocolos", dc + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", 4},
        {"GerarEncaixeRetira", "carregamentoIntegracao",
         dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "", 4},
        {"AverbarCarga", "forma", dc + "Dominio.Enumeradores", "", 0},
        {"AverbarCarga", "numeroBooking", "", "", 4},
        {"AtualizarFaixaTemperatura", "faixaInicial", "", "", 4},
        {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", "", "", 4},
    };
    for (const Attr& a : attrs) {
        SCOPED_TRACE(std::string(a.operation) + "." + a.param);
        const auto& ps = method(a.operation).params;
        auto p = std::find_if(ps.begin(), ps.end(), [&](const soap::TParamEntry& e) { return e.name == a.param; });
        // An unknown name gives end(), which must not be dereferenced below.
        ASSERT_NE(p, ps.end());
        EXPECT_EQ(p->nameSpace, a.nameSpace);
        EXPECT_EQ(p->arrayItemName, a.item);
        EXPECT_EQ(p->flags, a.flags);
        EXPECT_TRUE(p->externalName.empty());
    }
    // forma alone has flags 0
    int zero = 0;
    // The comparison yields 0 or 1 and is added up over the inputs and results of the whole
    // interface, so a second entry with flags 0 would show.
    for (const auto& m : invocation->FindInterface("ICargas")->methods)
        for (const auto& p : m.params) zero += p.flags == 0;
    EXPECT_EQ(zero, 1);
}

// The entries of the registry in registration order, by type name.
std::vector<std::string> order(const soap::TRemotableTypeRegistry& r, const std::string& nameSpace) {
    // Keeps registration order while filtering by namespace, so the tests can compare sequences
    // and not just membership.
    std::vector<std::string> names;
    for (const auto& e : r.Entries())
        if (e.nameSpace == nameSpace) names.push_back(e.type.name);
    return names;
}

TEST_F(CargasRegistration, TypesGoNamespaceByNamespaceEachClassBeforeItsElementWithItsItemNamesBetween) {
    // clang-format off
    const std::vector<std::string> namespaces = {
        "Dominio.Enumeradores", "Dominio.ObjetosDeValor", "Dominio.ObjetosDeValor.CTe",
        "Dominio.ObjetosDeValor.Embarcador.CTe", "Dominio.ObjetosDeValor.Embarcador.Carga",
        "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
        "Dominio.ObjetosDeValor.Embarcador.Documentos", "Dominio.ObjetosDeValor.Embarcador.Enumeradores",
        "Dominio.ObjetosDeValor.Embarcador.Filial", "Dominio.ObjetosDeValor.Embarcador.Financeiro",
        "Dominio.ObjetosDeValor.Embarcador.Frete", "Dominio.ObjetosDeValor.Embarcador.Frota",
        "Dominio.ObjetosDeValor.Embarcador.ICMS", "Dominio.ObjetosDeValor.Embarcador.ISS",
        "Dominio.ObjetosDeValor.Embarcador.Localidade", "Dominio.ObjetosDeValor.Embarcador.Logistica",
        "Dominio.ObjetosDeValor.Embarcador.NFe", "Dominio.ObjetosDeValor.Embarcador.Pedido",
        "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Dominio.ObjetosDeValor.Embarcador.Produtos",
        "Dominio.ObjetosDeValor.Embarcador.Usuarios", "Dominio.ObjetosDeValor.Enumerador",
        "Dominio.ObjetosDeValor.WebService", "Dominio.ObjetosDeValor.WebService.CTe",
        "Dominio.ObjetosDeValor.WebService.Carga", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento",
        "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
        "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Dominio.ObjetosDeValor.WebService.GestaoPatio",
        "Dominio.ObjetosDeValor.WebService.Pedido", "Dominio.ObjetosDeValor.WebService.Rest",
        "Dominio.ObjetosDeValor.WebService.Rest.Varnelo", "VUZ.WebService"};
    // clang-format on
    std::vector<std::string> expected;
    for (const auto& n : namespaces) expected.push_back(dc + n);
    expected.push_back(arraysNs);
    // Collapses runs of the same namespace: A A B gives A B, while A B A stays A B A and fails, so
    // a namespace split into two blocks is noticed.
    std::vector<std::string> seen;
    for (const auto& e : types->Entries())
        if (seen.empty() || seen.back() != e.nameSpace) seen.push_back(e.nameSpace);
    EXPECT_EQ(seen, expected);  // each namespace once, as one block

    // Rules of the call sequence: a class with fields, then its item names in
    // field order, before its element class.
    const Schema& schema = EsquemaCargas();
    // The log of calls is walked here because the finished entries do not tell at which moment an
    // item name was given.
    const auto& calls = types->Calls();
    // Grows as the log is walked, so finding a name in it means that the type was registered
    // before the call at hand.
    std::set<std::string> registeredTypes;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& call = calls[i];
        if (call.operation == "RegisterExternalPropName") {
            EXPECT_TRUE(registeredTypes.count(call.names[0])) << "item name before its class " << call.names[0];
            continue;
        }
        registeredTypes.insert(call.names[0]);
        // Null for a type that is no class of the schema, such as an enumeration; the rules below
        // concern classes alone.
        const ClassDecl* c = schema.FindClass(call.names[0]);
        if (!c) continue;
        // The base of an element class is the class with fields, and it must already be
        // registered. Find returns the earliest match, so the reverse order would make it return
        // the element class.
        if (c->isElementClass) {
            EXPECT_TRUE(registeredTypes.count(c->base->name)) << c->name;
            continue;
        }
        // Expects the calls right after the class to be its item names in field order, with
        // nothing between: a class at call i with two array fields needs calls i + 1 and i + 2.
        // The outer loop still visits those calls itself.
        std::size_t j = i + 1;
        for (const FieldDecl& f : c->fields) {
            if (!f.arrayType) continue;
            // Ends the test before the log is read past its last call.
            ASSERT_LT(j, calls.size());
            EXPECT_EQ(calls[j].operation, "RegisterExternalPropName") << c->name << "." << f.name;
            EXPECT_EQ(calls[j].names, (std::vector<std::string>{c->name, f.name}));
            ++j;
        }
    }
    // Collects class and field with their item name. The 117 distinct pairs equal the number of
    // RegisterExternalPropName calls, so no call repeated another or failed to reach its class.
    std::set<std::pair<std::string, std::string>> itemNames;
    for (const auto& e : types->Entries())
        for (const auto& [field, item] : e.itemNames) itemNames.insert({e.type.name + "." + field, item});
    EXPECT_EQ(itemNames.size(), 117u);  // on the classes with fields, none lost to an early call

    // Within a namespace, the service's own order.
    EXPECT_EQ(order(*types, dc + "Dominio.ObjetosDeValor.Embarcador.Frota"),
              (std::vector<std::string>{"ArrayOfEquipamento", "ArrayOfVeiculo2", "Proprietario2", "Proprietario",
                                        "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "Marca2", "Marca",
                                        "SegmentoVeiculo2", "SegmentoVeiculo", "TecnologiaRastreador2",
                                        "TecnologiaRastreador", "Equipamento2", "Equipamento", "Modelo2", "Modelo",
                                        "Veiculo4", "Veiculo2"}));
    // Arrays lead the block, and the classes follow in pairs, the one with fields ahead of its
    // element class, as Empresa4 before Empresa2.
    EXPECT_EQ(order(*types, dc + "Dominio.ObjetosDeValor"),
              (std::vector<std::string>{"ArrayOfMotorista3", "Empresa4", "Empresa2", "Filial3", "Filial", "Motorista5",
                                        "Motorista2", "Localidade2", "Localidade", "Cliente2", "Cliente"}));
    EXPECT_EQ(order(*types, arraysNs), (std::vector<std::string>{"ArrayOfstring", "ArrayOfanyType", "ArrayOfint"}));
    const auto carga = order(*types, dc + "Dominio.ObjetosDeValor.WebService.Carga");
    // The range of fourteen names below needs at least that many entries.
    ASSERT_GE(carga.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(carga.begin(), carga.begin() + 14),
              (std::vector<std::string>{"ArrayOfPedido", "ArrayOfNotaFiscal", "ArrayOfCarga", "ArrayOfPracaValePedagio",
                                        "ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaIntegracao",
                                        "ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfValePedagio",
                                        "ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaSituacao",
                                        "ArrayOfPostagemCorreios", "ArrayOfProtocolos2", "BookingPortage2",
                                        "BookingPortage"}));
    EXPECT_EQ(carga.back(), "CargaIntegracao");
}

TEST_F(CargasRegistration, LookupsFindTheClassWithFieldsAndKeepNamespacesApart) {
    // The list holds the types that share one namespace and XML name. Its first is what Find must
    // return; an empty list means the name is unknown there, as with Veiculo4, which is a type
    // name and not an XML name.
    struct Case {
        std::string nameSpace, xmlName;
        std::vector<std::string> found;  // in registration order
    };
    const std::string carga = dc + "Dominio.ObjetosDeValor.WebService.Carga";
    const Case cases[] = {
        {dc + "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", {"Veiculo4", "Veiculo2"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", {"Veiculo3", "Veiculo"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo", {"ArrayOfVeiculo2"}},
        {carga, "NotaFiscal", {"NotaFiscal4", "NotaFiscal"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", {"NotaFiscal5", "NotaFiscal2"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", {"NotaFiscal6", "NotaFiscal3"}},
        {carga, "Pedido", {"Pedido7", "Pedido3"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Rest.Varnelo", "Pedido", {"Pedido5", "Pedido"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", {"Pedido6", "Pedido2"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido", {"Pedido8", "Pedido4"}},
        {carga, "ArrayOfPedido", {"ArrayOfPedido"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Rest.Varnelo", "ArrayOfPedido", {"ArrayOfPedido2"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido", {"ArrayOfPedido3"}},
        {dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfPedido", {"ArrayOfPedido4"}},
        {dc + "Dominio.Enumeradores", "UnidadeMedida", {"UnidadeMedida2"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", {"UnidadeMedida3", "UnidadeMedida"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", {"CTe3", "CTe2"}},
        {dc + "Dominio.ObjetosDeValor.WebService.CTe", "CTe", {"CTe4", "CTe"}},
        {dc + "VUZ.WebService",
         "RetornoOfArrayOfRateioFreteProdutoknUzgH84",
         {"RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84"}},
        {dc + "VUZ.WebService",
         "PaginacaoOfProtocolosoGuvdyq5",
         {"PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5"}},
        {dc + "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo4", {}},
        {carga, "RetornoOfboolean", {}},  // the envelopes are the service's own namespace's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameSpace + " " + c.xmlName);
        // Both lookups are held against one expectation: FindAll must give the whole sequence and
        // Find its first type, with a null result compared as an empty string.
        std::vector<std::string> found;
        for (const auto* e : types->FindAll(c.nameSpace, c.xmlName)) found.push_back(e->type.name);
        EXPECT_EQ(found, c.found);
        const auto* first = types->Find(c.nameSpace, c.xmlName);
        EXPECT_EQ(first ? first->type.name : "", c.found.empty() ? "" : c.found.front());
    }
    // one XML name in several namespaces
    auto namespacesOf = [&](const std::string& xml) {
        // A set, since a class and its element class share namespace and XML name and must count
        // once: Pedido belongs to eight types but to four namespaces.
        std::set<std::string> ns;
        for (const auto& e : types->Entries())
            if (e.XmlName() == xml) ns.insert(e.nameSpace);
        return ns.size();
    };
    EXPECT_EQ(namespacesOf("NotaFiscal"), 3u);
    EXPECT_EQ(namespacesOf("Pedido"), 4u);
    EXPECT_EQ(namespacesOf("ArrayOfPedido"), 4u);
    // "UnidadeMedida" is an enumeration in one namespace and a class pair in another
    EXPECT_EQ(types->Find(dc + "Dominio.Enumeradores", "UnidadeMedida")->kind, soap::TTypeEntryKind::XSInfo);
    EXPECT_EQ(types->Find(dc + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida")->kind,
              soap::TTypeEntryKind::XSClass);

    // no other pair of registrations shares a namespace and an XML name
    std::map<std::pair<std::string, std::string>, std::vector<const soap::TTypeEntry*>> byName;
    for (const auto& e : types->Entries()) byName[{e.nameSpace, e.XmlName()}].push_back(&e);
    const Schema& schema = EsquemaCargas();
    for (const auto& [key, entries] : byName) {
        // A name used once needs no check, like ArrayOfPedido, which has no partner within its
        // namespace. Where two types share a name, three or more being refused, the pair must pass
        // the test below.
        if (entries.size() == 1) continue;
        ASSERT_EQ(entries.size(), 2u) << key.first << " " << key.second;
        // The second entry must be the element class. Its base is compared with the first entry's
        // class by pointer, which works because both are taken from the same schema.
        const ClassDecl* elem = schema.FindClass(entries[1]->type.name);
        ASSERT_NE(elem, nullptr);
        EXPECT_EQ(elem->base, schema.FindClass(entries[0]->type.name)) << key.second;
    }
}

TEST_F(CargasRegistration, ExternalNamesAreGivenOnlyWhereTheXmlNameIsNotTheTypesOwn) {
    struct Case {
        const char* type;
        const char* externalName;
    };
    const Case cases[] = {
        {"Veiculo4", "Veiculo"},  // a class with fields always carries it
        {"Veiculo2", "Veiculo"},  // an element class named otherwise
        {"Veiculo", ""},          // an element class of that very name
        {"RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84"},
        {"RetornoOfArrayOfRateioFreteProdutoknUzgH84", ""},
        {"ArrayOfMotorista3", "ArrayOfMotorista"},
        {"ArrayOfMotorista", ""},
        {"UnidadeMedida2", "UnidadeMedida"},
        {"TipoTomador", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Searched by type name, since the XML name is what is under test and does not tell
        // Veiculo4 from Veiculo2.
        const soap::TTypeEntry* e = nullptr;
        for (const auto& x : types->Entries())
            if (x.type.name == c.type) e = &x;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, c.type);
        // Empty where the type's own name already is the XML name: Veiculo needs no external name,
        // while Veiculo2 carries "Veiculo".
        EXPECT_EQ(e->externalName, c.externalName);
        EXPECT_FALSE(e->scalar);
        EXPECT_EQ(e->multiRefOption, 0);
    }
    const Schema& schema = EsquemaCargas();
    // Item names are XML names as well: Reboques takes Veiculo4 objects, yet its items are named
    // Veiculo. The type is passed as a pair of name and declaration.
    EXPECT_EQ(types->ItemName({"Cliente2", schema.FindClass("Cliente2")}, "Cidades"), "anyType");
    EXPECT_EQ(types->ItemName({"CargaIntegracao2", schema.FindClass("CargaIntegracao2")}, "DiasRestricaoEntrega"),
              "DiaSemana");
    EXPECT_EQ(types->ItemName({"Veiculo4", schema.FindClass("Veiculo4")}, "Reboques"), "Veiculo");
}

TEST(CargasUnit, TheLoadRegistersTheServiceOnceAndASecondInitialisationNothing) {
    // Counts the calls on the process-wide registry that concern this interface, since other units
    // can register there too. Calls without names are passed over before names[0] is read.
    auto cargoCalls = [] {
        std::size_t n = 0;
        for (const auto& c : soap::InvRegistry().Calls()) n += !c.names.empty() && c.names[0] == "ICargas";
        return n;
    };
    IniciaServicos();
    const soap::TInterfaceEntry* iface = soap::InvRegistry().FindInterface("ICargas");
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->methods.size(), 101u);
    // Three calls for the interface, 101 for operations and 187 for parameters make 291, the same
    // figures as in the suite's own registry; registering the unit twice would raise the sum.
    EXPECT_EQ(cargoCalls(), 3u + 101u + 187u);
    const auto* veiculo = soap::RemClassRegistry().Find(dc + "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo");
    ASSERT_NE(veiculo, nullptr);
    EXPECT_EQ(veiculo->type.name, "Veiculo4");
    // Sizes of the full logs, so the second start is checked for whatever it might register and
    // not for the cargo service alone.
    const std::size_t invocationCalls = soap::InvRegistry().Calls().size();
    const std::size_t typeCalls = soap::RemClassRegistry().Calls().size();

    IniciaServicos();
    EXPECT_EQ(soap::InvRegistry().Calls().size(), invocationCalls);
    EXPECT_EQ(soap::RemClassRegistry().Calls().size(), typeCalls);
    // The finish is called twice to show that it tolerates a repeat; the registrations must
    // outlast both calls.
    FinalizaServicos();
    FinalizaServicos();
    // nothing is unregistered
    EXPECT_EQ(soap::InvRegistry().FindInterface("ICargas")->methods.size(), 101u);
}

}  // namespace
}  // namespace services::cargas
