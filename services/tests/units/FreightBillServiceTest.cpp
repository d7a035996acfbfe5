// The freight-bill service: which parameters of its 42 operations register
// and how, its 402 type registrations under their two rules, and its copies of
// the invoice service's types.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/cte/WSCTe.h"
#include "services/nfe/WSNFe.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;
namespace soap = platform::soap;

const std::string dc = "http://schemas.datacontract.org/2004/07/";

// The fixture's members are built before SetUp runs, registries first and watch second, so the
// watch is already there when RegistraWSCTe makes the calls it records. Swapping the two members
// would set the watch up on registries that the scope then replaces.
class FreightBillService : public ::testing::Test {
protected:
    void SetUp() override { cte::RegistraWSCTe(); }
    // Gives the registered names in their order, the result's own entry included, which is why
    // each expected list below ends in the operation's name plus "Result".
    Strings Registered(const std::string& op) const {
        Strings names;
        for (const auto& p : watch.Method("ICTe", op).params) names.push_back(p.name);
        return names;
    }
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    RegistryWatch watch;
};

TEST_F(FreightBillService, ParametersRegisterByTheirTypeAlone) {
    const auto& iface = watch.Interface("ICTe");
    EXPECT_EQ(iface.ref.iid, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}");
    EXPECT_TRUE(iface.documentStyle);
    EXPECT_EQ(soap::InvRegistry().SoapAction("ICTe", "BuscarCTes"), "http://tempuri.org/ICTe/BuscarCTes");
    // Asserted rather than expected, because front() and back() on the next lines need a list that
    // is not empty.
    ASSERT_EQ(iface.methods.size(), 42u);
    EXPECT_EQ(iface.methods.front().name, "BuscarAverbacaoCTes");
    EXPECT_EQ(iface.methods.back().name, "EnviarCTe");
    std::size_t params = 0;
    std::map<std::string, int> byNamespace;  // parameters, results left out
    std::set<std::string> unflagged;
    Strings resultAlone;
    for (const auto& m : iface.methods) {
        EXPECT_EQ(m.flags, 5) << m.name;
        EXPECT_EQ(m.returnName, m.name + "Result");
        EXPECT_EQ(m.params.back().name, m.name + "Result");
        EXPECT_EQ(m.params.back().nameSpace, dc + "VUZ.WebService");
        EXPECT_EQ(m.params.back().flags, 4);
        params += m.params.size();
        if (m.params.size() == 1) resultAlone.push_back(m.name);
        // The bound i + 1 < size leaves out the last entry, the result, and cannot wrap below zero
        // as size - 1 would for an unsigned zero.
        for (std::size_t i = 0; i + 1 < m.params.size(); ++i) {
            // The key joins namespace, item name and flags, so a parameter with neither namespace
            // nor item name and with flag 4 counts under "||4".
            ++byNamespace[m.params[i].nameSpace + "|" + m.params[i].arrayItemName + "|" +
                          std::to_string(m.params[i].flags)];
            if (m.params[i].flags == 0) unflagged.insert(m.params[i].name);
        }
    }
    // The 110 are 42 results and the 68 other parameters that the map below adds up to: 37 + 12 +
    // 1 + 6 + 5 + 3 + 1 + 1 + 1 + 1. A change to one number calls for a change to the other.
    EXPECT_EQ(params, 110u);
    // One call for each method and one for each parameter make 152; the other three do not grow
    // with the operations, and the invoice service's total has the same three.
    EXPECT_EQ(watch.InvocationCalls().size(), 3u + 42u + 110u);
    // A set of names, not of uses: the map below has 12 + 1 = 13 parameters with flag 0, and they
    // share these two names.
    EXPECT_EQ(unflagged, (std::set<std::string>{"tipoDocumentoRetorno", "arquivo"}));
    // Kept as a list, so the comparison also holds these operations to the order in which the
    // interface registers them.
    EXPECT_EQ(resultAlone,
              (Strings{"ConfirmarIntegracaoCTeComplementar", "ConfirmarRecebimentoCancelamentoCTeComplementar",
                       "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "ConfirmarConsultaCTeCancelado",
                       "BuscarFaturasCTePorProtocolo", "BuscarCTesFaturadosPendenteDeIntegracao",
                       "ConfirmarIntegracaoCTeFaturado", "ReemitirCTesRejeitados"}));
    const std::string cteNs = dc + "Dominio.ObjetosDeValor.Embarcador.CTe";
    const std::map<std::string, int> expected = {
        {"||4", 37},
        {dc + "Dominio.ObjetosDeValor.Embarcador.Enumeradores||0", 12},
        {"http://schemas.microsoft.com/Message||0", 1},
        {dc + "Dominio.ObjetosDeValor.WebService.Carga||4", 6},
        {dc + "Dominio.ObjetosDeValor.WebService.CTe||4", 5},
        {cteNs + "||4", 3},
        {dc + "Dominio.ObjetosDeValor.Embarcador.Escrituracao||4", 1},
        {cteNs + "|CTe|4", 1},
        {cteNs + "|TokenCte|4", 1},
        {"http://schemas.microsoft.com/2003/10/Serialization/Arrays|string|4", 1},
    };
    // Comparing the whole map catches a wrong count and also a combination of namespace, item name
    // and flags that is not expected at all.
    EXPECT_EQ(byNamespace, expected);

    struct Case {
        const char* op;
        Strings registered;
    };
    for (const Case& c :
         {Case{"BuscarCTesPorCarga", {"tipoDocumentoRetorno", "BuscarCTesPorCargaResult"}},
          Case{"QuitarTituloCTe", {"dataPagamento", "observacao", "QuitarTituloCTeResult"}},
          Case{"AnularCTe",
               {"dataEventoDesacordo", "cnpjTomador", "observacaoCTeAnulacao", "observacaoCTeSustituicao",
                "AnularCTeResult"}},
          Case{"BuscarCTesTk", {"protocolo", "tipoDocumentoRetorno", "token", "BuscarCTesTkResult"}},
          Case{"BuscarCTesPorPeriodoTk",
               {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "codigoTipoOperacao", "situacao", "token",
                "BuscarCTesPorPeriodoTkResult"}},
          Case{"IntegrarDadosCTesAnteriores", {"protocolo", "Ctes", "IntegrarDadosCTesAnterioresResult"}}})
        EXPECT_EQ(Registered(c.op), c.registered) << c.op;
    EXPECT_EQ(watch.Method("ICTe", "EnviarCTe").params[0].nameSpace, cteNs);
}

TEST_F(FreightBillService, EveryTypeRegistersOnceItemNamesAfterTheirClassAndClassesBeforeTheirElements) {
    const Strings calls = watch.TypeCalls();
    // The total is the sum of the three counts checked after the loop: 238 classes, 111 infos and
    // 53 item names.
    EXPECT_EQ(calls.size(), 402u);
    std::set<std::string> registered;
    std::map<soap::TTypeEntryKind, int> kinds;
    std::size_t items = 0;
    // Holds the last type registered. An item-name call leaves it as it is, so several item names
    // in a row are all compared with the same class.
    std::string previous;
    std::set<std::string> fieldsWithItems;
    for (const std::string& call : calls) {
        // A call reads as the function, a space and the name. For an item name the rest is class
        // and field, as in "Item2.Lista", and the part before the dot is the class.
        const std::string name = call.substr(call.find(' ') + 1);
        if (call.rfind("RegisterExternalPropName", 0) == 0) {
            ++items;
            EXPECT_EQ(name.substr(0, name.find('.')), previous) << call;
            // insert reports false for a name already in the set, so a field given its item name
            // twice fails here.
            EXPECT_TRUE(fieldsWithItems.insert(name).second) << call;
            continue;
        }
        EXPECT_TRUE(registered.insert(name).second) << name << " twice";
        const auto& e = watch.Entry(name);
        ++kinds[e.kind];
        if (e.kind == soap::TTypeEntryKind::XSClass) {
            const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(e);
            // An element class needs its base registered at some earlier point, not directly
            // before it.
            if (c.isElementClass) {
                EXPECT_TRUE(registered.count(c.base->name)) << name;
            }
        }
        previous = name;
    }
    // The map's [] yields zero for a kind that never came up, so a missing kind shows as a wrong
    // count.
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSClass], 238);
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSInfo], 62 + 49);
    EXPECT_EQ(items, 53u);
    // Every array field of every class has its item name.
    std::size_t arrayFields = 0;
    // The loop above starts from the calls and this one from the declarations, so an array field
    // for which no item name was registered is found too.
    for (const auto* e : watch.Entries()) {
        if (e->kind != soap::TTypeEntryKind::XSClass) continue;
        const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(*e);
        // Item names are registered under the class that declares the field; an element class adds
        // none of its own.
        if (c.isElementClass) continue;
        for (const FieldDecl& f : c.fields) {
            if (!f.arrayType) continue;
            ++arrayFields;
            EXPECT_FALSE(f.itemName.empty()) << c.name << "." << f.name;
            EXPECT_EQ(soap::RemClassRegistry().ItemName(e->type, f.name), f.itemName) << c.name << "." << f.name;
        }
    }
    // The same 53 as the item-name calls. As no field was named twice, calls and array fields
    // match one to one.
    EXPECT_EQ(arrayFields, 53u);
    // Both the enumeration copy and the class of the same XML name stand apart.
    EXPECT_EQ(watch.Entry("UnidadeMedida2").externalName, "UnidadeMedida");
    EXPECT_EQ(watch.Entry("ArrayOfMotorista2").externalName, "ArrayOfMotorista");
}

TEST(FreightBillBesideInvoice, CopiesOfTheInvoiceTypesAreAlikeFieldForField) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    RegistryWatch invoiceWatch;
    nfe::RegistraWSNFe();
    const auto invoice = testing::ClassesByXmlName(invoiceWatch);
    // Order matters here: the invoice classes are collected before the freight-bill service
    // registers, and the second watch opens only after the invoice service is done, which keeps
    // the two collections apart.
    RegistryWatch billWatch;
    cte::RegistraWSCTe();
    const auto bill = testing::ClassesByXmlName(billWatch);
    std::size_t shared = 0;
    for (const auto& [key, c] : bill) {
        auto other = invoice.find(key);
        if (other == invoice.end()) continue;
        ++shared;
        // Compares the shapes and leaves the program names out, since copies of one XML type may
        // be called differently in the two services; the message prints both names.
        EXPECT_EQ(testing::Shape(*c), testing::Shape(*other->second)) << c->name << " and " << other->second->name;
    }
    // Types found in one service alone are skipped without a word, so this count is what notices a
    // copy that has dropped out of the comparison through a changed namespace or XML name.
    EXPECT_EQ(shared, 43u);
}

}  // namespace
}  // namespace services
