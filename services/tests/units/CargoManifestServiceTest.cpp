// The cargo-manifest service: its operations and registered parameters, its
// types in their 31 steps, and its own copies of the types it shares with the
// invoice service, alike field for field but naming its own classes, the two
// company types swapped by class name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/mdfe/WSMDFe.h"
#include "services/nfe/WSNFe.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;
namespace soap = platform::soap;

// Common beginning of the data-contract namespaces; the checks append the rest.
const std::string dc = "http://schemas.datacontract.org/2004/07/";

// The members are built before SetUp runs, so the registration falls inside the test's own
// registries and under the watch.
class CargoManifestService : public ::testing::Test {
protected:
    void SetUp() override { mdfe::RegistraWSMDFe(); }
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    // Declared after the registries because members are built in order: the watch has to begin in
    // the new registries, and it is destroyed before they are.
    RegistryWatch watch;
};

// Compares the registered operations by position, so the rows of the table must stand in
// registration order.
TEST_F(CargoManifestService, RegistersItsOperationsWithTheParametersOfItsTable) {
    const auto& iface = watch.Interface("IMDFe");
    EXPECT_EQ(iface.ref.iid, "{5C66A51F-2581-396D-29FE-2EF0CA825275}");
    EXPECT_EQ(iface.nameSpace, "http://tempuri.org/");
    EXPECT_EQ(iface.encoding, "utf-8");
    EXPECT_EQ(iface.actionTemplate, "http://tempuri.org/IMDFe/%operationName%");
    EXPECT_TRUE(iface.documentStyle);

    const std::string enums = dc + "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
    const std::string webMdfe = dc + "Dominio.ObjetosDeValor.WebService.MDFe";
    // Expected name, namespace and flags of one registered parameter.
    struct P {
        const char* name;
        std::string nameSpace;
        int flags;
    };
    struct Op {
        const char* name;
        std::vector<P> params;  // before the result
    };
    // Holds just the parameters that are registered, which can be fewer than an operation
    // declares: these rows list 17, while the interface declares 30 in all.
    const std::vector<Op> ops = {
        {"BuscarMDFes", {{"tipoDocumentoRetorno", enums, 0}}},
        {"BuscarMDFesPorCarga", {{"tipoDocumentoRetorno", enums, 0}}},
        {"BuscarMDFesPorPeriodo", {{"dataInicial", "", 4}, {"dataFinal", "", 4}, {"tipoDocumentoRetorno", enums, 0}}},
        {"BuscarMDFePorProtocolo", {{"tipoDocumentoRetorno", enums, 0}}},
        {"SolicitarEncerramentoMDFePorChaveCTe", {{"chaveCTe", "", 4}}},
        {"EnviarArquivoXMLMDFe", {{"arquivo", "http://schemas.microsoft.com/Message", 0}}},
        {"ConsultaStatusMDFePorChaveCTe", {{"chaveCTe", "", 4}}},
        {"SolicitarEmissaoMDFe", {{"mdfeManual", webMdfe, 4}}},
        {"BuscarMDFesPorMDFeManual", {{"tipoDocumentoRetorno", enums, 0}}},
        {"EnviarMDFeAquaviario", {{"mdfeAquaviario", webMdfe, 4}}},
        {"AtualizarSituacaoMDFeAquaviario",
         {{"chaveMDFe", "", 4},
          {"statusMDFe", dc + "Dominio.Enumeradores", 0},
          {"protocolo", "", 4},
          {"mensagemRetornoSefaz", "", 4},
          {"motivo", "", 4}}},
    };
    ASSERT_EQ(iface.methods.size(), ops.size());
    std::size_t params = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto& m = iface.methods[i];
        SCOPED_TRACE(ops[i].name);
        EXPECT_EQ(m.name, ops[i].name);
        EXPECT_EQ(m.flags, 5);
        EXPECT_EQ(m.returnName, m.name + "Result");
        // One more than the row lists, for the result, which is registered as the last parameter.
        // It is an ASSERT because the loop below indexes by the row's length.
        ASSERT_EQ(m.params.size(), ops[i].params.size() + 1);
        for (std::size_t p = 0; p < ops[i].params.size(); ++p) {
            EXPECT_EQ(m.params[p].name, ops[i].params[p].name);
            EXPECT_EQ(m.params[p].nameSpace, ops[i].params[p].nameSpace) << m.params[p].name;
            EXPECT_EQ(m.params[p].arrayItemName, "");
            EXPECT_EQ(m.params[p].flags, ops[i].params[p].flags) << m.params[p].name;
        }
        // The result is named after its operation, for example BuscarMDFesResult, and all of them
        // share one namespace.
        EXPECT_EQ(m.params.back().name, m.name + "Result");
        EXPECT_EQ(m.params.back().nameSpace, dc + "VUZ.WebService");
        EXPECT_EQ(m.params.back().flags, 4);
        params += m.params.size();
    }
    // 17 listed parameters and 11 results.
    EXPECT_EQ(params, 28u);
    // Three calls for the interface itself, 11 for the operations and 28 for the parameters, 42 in
    // all; an extra registration of any sort would show here.
    EXPECT_EQ(watch.InvocationCalls().size(), 3u + 11u + 28u);
}

// Walks the calls in order with the last registered type in hand, which lets it check both that
// item names follow their class and that a base class comes before the class derived from it.
TEST_F(CargoManifestService, TypesFollowTheirThirtyOneStepsEachOnce) {
    const Strings calls = watch.TypeCalls();
    EXPECT_EQ(calls.size(), 164u);
    Strings names;
    std::size_t items = 0, late = 0;
    std::string previous;
    for (const std::string& call : calls) {
        // A call reads as a verb, a blank and a name. For an item name that last part is
        // Class.Field, so the text before the dot is the class.
        const std::string name = call.substr(call.find(' ') + 1);
        if (call.rfind("RegisterExternalPropName", 0) == 0) {
            ++items;
            // An item name must belong to the type registered just before it. The previous name is
            // left unchanged here, so several item names may follow one class.
            EXPECT_EQ(name.substr(0, name.find('.')), previous) << call;
            continue;
        }
        const auto& e = watch.Entry(name);
        if (e.kind == soap::TTypeEntryKind::XSClass) {
            const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(e);
            if (c.isElementClass) {
                // The base must already be among the names. The class itself is added further
                // down, so it cannot be found in place of its base.
                EXPECT_NE(std::find(names.begin(), names.end(), c.base->name), names.end()) << name;
                // Adds one when the base is not the type directly before, that is, when the
                // element class is registered apart from it.
                late += previous != c.base->name;
            }
        }
        names.push_back(name);
        previous = name;
    }
    EXPECT_EQ(items, 21u);
    EXPECT_EQ(names.size(), 143u);
    // A set drops repeats, so an equal size means that no type was registered twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 143u);
    EXPECT_EQ(late, 8u);  // Regiao, Pais, Empresa, and the five of step 21
    EXPECT_EQ(Strings(names.begin(), names.begin() + 6),
              (Strings{"ArrayOfValePedagio", "ArrayOfVeiculo", "ArrayOfEquipamento", "ArrayOfCIOT", "ArrayOfMDFe",
                       "TipoInclusaoPedagioBaseCalculoICMS"}));
    EXPECT_EQ(Strings(names.end() - 4, names.end()),
              (Strings{"TipoOperacao", "ArrayOfTipoOperacao", "GrupoPessoa2", "GrupoPessoa"}));
    // The digit belongs to the class name alone; the XML name goes without it, which is how two
    // classes come to stand under one name.
    EXPECT_EQ(watch.Entry("Empresa2").externalName, "Empresa");
    EXPECT_EQ(watch.Entry("Empresa").externalName, "");
    // For the XML name of every pair the class with fields stands first.
    for (const auto* e : watch.Entries()) {
        if (e->kind != soap::TTypeEntryKind::XSClass) continue;
        // Order matters within a pair: the class with fields has to come first and the element
        // class second.
        const auto under = watch.Under(e->nameSpace, e->XmlName());
        ASSERT_EQ(under.size(), 2u) << e->name;
        EXPECT_FALSE(RegistryWatch::DeclOf<ClassDecl>(*under[0]).isElementClass) << e->name;
    }
}

// A service's classes by name, taken at once: the registry's entries move
// when more are registered, the declarations stay.
std::map<std::string, const ClassDecl*> ClassesOf(const RegistryWatch& watch) {
    // Keyed by class name, so one map must hold one service: both services have an Empresa3, and
    // they are different classes.
    std::map<std::string, const ClassDecl*> classes;
    for (const auto* e : watch.Entries())
        if (e->kind == soap::TTypeEntryKind::XSClass) classes[e->name] = &RegistryWatch::DeclOf<ClassDecl>(*e);
    return classes;
}

// Registers both services in the same registries, the invoice first, with one watch for each. The
// classes are then matched by namespace and XML name, because the class names do not agree between
// the two services.
TEST(CargoManifestBesideInvoice, SharedTypesAreAlikeButEachNamesItsOwnClassesAndTheCompaniesSwap) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    RegistryWatch invoiceWatch;
    nfe::RegistraWSNFe();
    // Taken before the second service registers, so that manifest classes with the same names
    // cannot get into the invoice's map.
    const auto invoice = ClassesOf(invoiceWatch);
    RegistryWatch manifestWatch;
    mdfe::RegistraWSMDFe();
    const auto manifest = ClassesOf(manifestWatch);

    std::map<std::string, const ClassDecl*> invoiceByXml;  // namespace#xml of a class with fields
    // Holds the element classes too, so that a field pointing at any invoice class is caught
    // below.
    std::set<const ClassDecl*> invoiceDecls;
    for (const auto& [name, c] : invoice) {
        invoiceDecls.insert(c);
        if (!c->isElementClass) invoiceByXml[c->nameSpace + "#" + c->xmlName] = c;
    }
    std::size_t shared = 0;
    for (const auto& [name, c] : manifest) {
        // An element class shares its XML name with the class that has the fields, so it is left
        // out on both sides of the match.
        if (c->isElementClass) continue;
        for (const FieldDecl& f : c->fields) {
            if (f.classType) {
                // Compared by address and not by name: a field tied to the other service's class
                // could carry a perfectly plausible name.
                EXPECT_FALSE(invoiceDecls.count(f.classType)) << name << "." << f.name;
            }
        }
        auto other = invoiceByXml.find(c->nameSpace + "#" + c->xmlName);
        // A type that the invoice service does not have; there is nothing to compare it with.
        if (other == invoiceByXml.end()) continue;
        ++shared;
        EXPECT_EQ(testing::Shape(*c), testing::Shape(*other->second)) << name << " and " << other->second->name;
    }
    // Keeps the loop from passing without comparisons, as it would if the keys stopped matching.
    EXPECT_EQ(shared, 37u);

    const std::string pessoas = dc + "Dominio.ObjetosDeValor.Embarcador.Pessoas";
    const std::string valor = dc + "Dominio.ObjetosDeValor";
    EXPECT_EQ(invoice.at("Empresa3")->nameSpace, pessoas);
    EXPECT_EQ(invoice.at("Empresa4")->nameSpace, valor);
    // The same two companies with their numbers exchanged: Empresa3 here has the namespace of the
    // invoice's Empresa4, and the other way round.
    EXPECT_EQ(manifest.at("Empresa3")->nameSpace, valor);
    EXPECT_EQ(manifest.at("Empresa4")->nameSpace, pessoas);
    EXPECT_EQ(testing::Shape(*manifest.at("Empresa3")), testing::Shape(*invoice.at("Empresa4")));
    // The owner's company is the one from the Pessoas namespace in both services, so the field
    // points at Empresa4 here and at Empresa3 there.
    EXPECT_EQ(manifest.at("Proprietario2")->fields[5].classType, manifest.at("Empresa4"));
    EXPECT_EQ(invoice.at("Proprietario2")->fields[5].classType, invoice.at("Empresa3"));
}

}  // namespace
}  // namespace services
