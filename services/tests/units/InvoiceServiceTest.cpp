// The invoice service: its operations and which of their parameters
// register, its types in their sequence, the XML names it registers twice,
// and a first registration by another service winning a shared name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/common/Registration.h"
#include "services/nfe/WSNFe.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;
namespace soap = platform::soap;

const std::string dc = "http://schemas.datacontract.org/2004/07/";
const std::string carga = dc + "Dominio.ObjetosDeValor.WebService.Carga";
// The constant has the same name as the namespace of the service. nfe::RegistraWSNFe() still
// compiles, because a name before :: is looked up among namespaces, types and templates only.
const std::string nfe = dc + "Dominio.ObjetosDeValor.Embarcador.NFe";

// Both members exist before SetUp registers the service, and the registries, declared first,
// outlive the watch when the test ends. Keep them in this order.
class InvoiceService : public ::testing::Test {
protected:
    void SetUp() override { nfe::RegistraWSNFe(); }
    // Hands out the declaration by reference, not a copy, so tests can compare addresses to tell
    // one declaration from another that looks alike.
    const ClassDecl& Cls(const std::string& name) const { return RegistryWatch::DeclOf<ClassDecl>(watch.Entry(name)); }
    Strings Registered(const std::string& op) const {
        Strings names;
        for (const auto& p : watch.Method("INFe", op).params) names.push_back(p.name);
        return names;
    }
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    RegistryWatch watch;
};

TEST_F(InvoiceService, RegistersItsOperationsAndTheParametersItsTypesCallFor) {
    const auto& iface = watch.Interface("INFe");
    EXPECT_EQ(iface.ref.iid, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}");
    EXPECT_TRUE(iface.documentStyle);
    EXPECT_EQ(soap::InvRegistry().SoapAction("INFe", "VincularNotaFiscal"),
              "http://tempuri.org/INFe/VincularNotaFiscal");
    EXPECT_EQ(iface.methods.size(), 34u);
    std::size_t params = 0;
    std::set<std::string> unflagged;
    for (const auto& m : iface.methods) {
        EXPECT_EQ(m.flags, 5) << m.name;
        EXPECT_EQ(m.returnName, m.name + "Result");
        // Must stop the test when it fails: the lines after it read params.back(), which an empty
        // list does not have.
        ASSERT_FALSE(m.params.empty()) << m.name;
        EXPECT_EQ(m.params.back().name, m.name + "Result");
        EXPECT_EQ(m.params.back().nameSpace, dc + "VUZ.WebService");
        EXPECT_EQ(m.params.back().flags, 4);
        params += m.params.size();
        // The result is walked over too, but its flags were just checked to be 4, so it does not
        // end up in the set. Entries carry the operation's name because different operations use
        // the same parameter name, such as imagem and arquivo.
        for (const auto& p : m.params)
            if (p.flags == 0) unflagged.insert(m.name + "." + p.name);
    }
    EXPECT_EQ(params, 82u);
    // 119 calls in all: 34 for the methods, 82 for the parameters with the results among them, and
    // three that do not depend on the number of operations.
    EXPECT_EQ(watch.InvocationCalls().size(), 3u + 34u + 82u);
    EXPECT_EQ(unflagged,
              (std::set<std::string>{"EnviarStreamImagemCanhoto.imagem", "EnviarStreamImagemOcorrencia.imagem",
                                     "EnviarArquivoXMLNFe.arquivo", "EnviarXMLNotaFiscal.arquivo"}));

    struct Case {
        const char* op;
        Strings registered;
    };
    // The lists hold what registers and in which order. SolicitarNotasFiscais and the two
    // BuscarCanhoto operations have the result alone, so none of their own parameters, if they
    // take some, may appear.
    const std::vector<Case> cases = {
        {"EnviarImagemCanhoto",
         {"latitude", "longitude", "tokenImagem", "dataEntregaNotaCliente", "chaveNFe", "cnpjCpfEmissor",
          "EnviarImagemCanhotoResult"}},
        {"EnvioNFeColeta", {"numeroOS", "numeroContainer", "listaLacres", "listaChaves", "EnvioNFeColetaResult"}},
        {"SolicitarNotasFiscais", {"SolicitarNotasFiscaisResult"}},
        {"BuscarCanhoto", {"BuscarCanhotoResult"}},
        {"BuscarCanhotosAvulsos", {"BuscarCanhotosAvulsosResult"}},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {"protocolo", "TokensXMLNotasFiscais", "Averbacao", "ValePedagio",
          "IntegrarNotasFiscaisComAverbacaoeValePedagioResult"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Registered(c.op), c.registered) << c.op;

    // The index counts registered parameters, not the operation's declared ones: for
    // EnvioNFeColeta, 2 is listaLacres, as the list above shows. A parameter that starts or stops
    // registering shifts the indexes after it.
    struct Attr {
        const char* op;
        std::size_t index;
        std::string nameSpace;
        const char* item;
    };
    for (const Attr& a :
         {Attr{"EnvioNFeColeta", 2, "http://schemas.microsoft.com/2003/10/Serialization/Arrays", "string"},
          Attr{"EnviarImagemCanhoto", 3, "", ""}, Attr{"IntegrarNotasFiscais", 0, carga, ""},
          Attr{"IntegrarNotasFiscais", 1, nfe, "TokenNF"}, Attr{"IntegrarDadosNotasFiscais", 1, nfe, "NotaFiscal"},
          Attr{"VincularNotaFiscal", 1, nfe, "NotaFiscalChave"},
          Attr{"IntegrarNotasFiscaisComAverbacaoeValePedagio", 2, dc + "Dominio.ObjetosDeValor.Embarcador.Carga", ""},
          Attr{"IntegrarNotasFiscaisComAverbacaoeValePedagio", 3, dc + "Dominio.ObjetosDeValor.MDFe", ""},
          Attr{"EnviarXMLNotaFiscal", 0, "http://schemas.microsoft.com/Message", ""},
          Attr{"RemoverNotaFiscal", 0, carga, ""}, Attr{"EnviarDigitalizacaoCanhoto", 0, nfe, ""}}) {
        // at() throws when the index is past the end, so an operation with too few parameters
        // fails the test instead of reading beyond the list.
        const auto& p = watch.Method("INFe", a.op).params.at(a.index);
        EXPECT_EQ(p.nameSpace, a.nameSpace) << a.op << "." << p.name;
        EXPECT_EQ(p.arrayItemName, a.item) << a.op << "." << p.name;
    }
}

TEST_F(InvoiceService, RegistersEachOfItsTypesOnceItemNamesRightAfterTheirClass) {
    const Strings calls = watch.TypeCalls();
    // 174 classes, 80 infos and 32 item names give the 286; the 254 distinct names further down
    // are the classes and infos without the item names.
    EXPECT_EQ(calls.size(), 286u);
    std::map<std::string, int> seen;
    std::size_t items = 0, classes = 0, infos = 0, late = 0;
    std::string previous;  // the last type registered
    std::set<std::string> registered;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& call = calls[i];
        const std::string name = call.substr(call.find(' ') + 1);
        if (call.rfind("RegisterExternalPropName", 0) == 0) {
            ++items;
            EXPECT_EQ(name.substr(0, name.find('.')), previous) << call;
            continue;
        }
        ++seen[name];
        // Whatever is neither an item name nor a class counts as an info, so a new sort of call
        // would show up in that number.
        call.rfind("RegisterXSClass", 0) == 0 ? ++classes : ++infos;
        const auto& e = watch.Entry(name);
        if (e.kind == soap::TTypeEntryKind::XSClass) {
            const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(e);
            if (c.isElementClass) {
                EXPECT_TRUE(registered.count(c.base->name)) << name << " before its class";
                // Adds one when an element class does not come directly after its base class. Item
                // names between the two do not count as a gap, because they leave previous
                // untouched.
                late += previous != c.base->name;
            }
        }
        registered.insert(name);
        previous = name;
    }
    EXPECT_EQ(classes, 174u);
    EXPECT_EQ(infos, 80u);
    EXPECT_EQ(items, 32u);
    EXPECT_EQ(late, 13u);  // the element classes of steps 48 and 52
    // Counting in a map lets the test finish the whole sequence and then report each type that was
    // registered more than once by its name.
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
    EXPECT_EQ(registered.size(), 254u);

    // A sample of the sequence: where it starts, turns and ends.
    const auto at = [&](const std::string& name) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].substr(calls[i].find(' ') + 1) == name) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_EQ(calls.front(), "RegisterXSInfo ArrayOfNotaFiscal");
    EXPECT_EQ(calls.back(), "RegisterXSClass Viagem");
    // The item name of Viagem2 stands between that class and its element class Viagem, the last
    // call: item names come straight after the class with the fields.
    EXPECT_EQ(calls[calls.size() - 2], "RegisterExternalPropName Viagem2.Schedules");
    EXPECT_LT(at("ArrayOfDadosNotaFiscal"), at("TipoTomador"));
    EXPECT_EQ(at("Certificado2") + 1, at("Certificado"));
    EXPECT_EQ(at("Certificado") + 1, at("StreamBody"));
    EXPECT_EQ(at("Empresa4") + 1, at("Empresa2"));
    EXPECT_EQ(at("DivisaoCapacidadeModeloVeicular2") + 1, at("TipoCargaEmbarcador"));
    // A distance of 2 means exactly one other call lies between these two, whereas the
    // neighbouring checks ask for direct succession.
    EXPECT_EQ(at("MotoristaContato") + 2, at("Transbordo2"));
    EXPECT_EQ(at("TerminalPorto") + 1, at("Container"));
}

// One XML name can belong to several registered types. Under a single namespace there are two, the
// class with the fields and then its element class; the same name in another namespace is a
// separate pair, which makes four.
TEST_F(InvoiceService, NotaFiscalAndEmpresaStandFourTimesTheClassWithFieldsFirst) {
    struct Under {
        std::string nameSpace;
        const char* xml;
        Strings names;
    };
    // The names are compared in order, and the order counts: a lookup by namespace and XML name
    // finds the earliest entry, so the class with the fields has to come first. The two arrays
    // share an XML name but not a namespace, so each stands alone.
    for (const Under& u : {Under{carga, "NotaFiscal", {"NotaFiscal3", "NotaFiscal"}},
                           Under{nfe, "NotaFiscal", {"NotaFiscal4", "NotaFiscal2"}},
                           Under{dc + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", {"Empresa3", "Empresa"}},
                           Under{dc + "Dominio.ObjetosDeValor", "Empresa", {"Empresa4", "Empresa2"}},
                           Under{nfe, "ArrayOfNotaFiscal", {"ArrayOfNotaFiscal"}},
                           Under{carga, "ArrayOfNotaFiscal", {"ArrayOfNotaFiscal2"}}}) {
        Strings names;
        for (const auto* e : watch.Under(u.nameSpace, u.xml)) names.push_back(e->name);
        EXPECT_EQ(names, u.names) << u.nameSpace << " " << u.xml;
    }
    EXPECT_EQ(watch.Entry("NotaFiscal2").externalName, "NotaFiscal");
    EXPECT_EQ(watch.Entry("Empresa2").externalName, "Empresa");
    // The external name stays empty when the type's own name already is the XML name, as here;
    // NotaFiscal2 above needs one because its number is not part of the XML name.
    EXPECT_EQ(watch.Entry("NotaFiscal").externalName, "");
    EXPECT_EQ(watch.Entry("ArrayOfNotaFiscal2").externalName, "ArrayOfNotaFiscal");
    EXPECT_EQ(watch.Entry("NotaFiscal3").externalName, "NotaFiscal");
    // Each array holds its own invoice, never the other.
    EXPECT_EQ(RegistryWatch::DeclOf<ArrayDecl>(watch.Entry("ArrayOfNotaFiscal")).elementClass, &Cls("NotaFiscal4"));
    EXPECT_EQ(RegistryWatch::DeclOf<ArrayDecl>(watch.Entry("ArrayOfNotaFiscal2")).elementClass, &Cls("NotaFiscal3"));
    EXPECT_EQ(Cls("Pedido2").AllFields().size(), Cls("Pedido").AllFields().size());
}

TEST_F(InvoiceService, AnInvoiceFreesItsProductsFirstAndAVehicleIsNeverItsOwnTrailer) {
    // Stands outside the block so that it outlives the invoice: the invoice is freed at the
    // closing brace, and the counter's list is read after that.
    testing::ReleaseCounter counter;
    {
        MessagePtr invoice = NewMessage(Cls("NotaFiscal3"));
        for (const char* f : {"Valor", "Peso", "ValorFrete"})
            invoice->SetObject(f, std::make_unique<soap::TXSDecimal>("1.5"));
        invoice->SetObject("DataEmissao", std::make_unique<soap::TXSDateTime>());
        invoice->SetObject("Emitente", NewMessage(Cls("Pessoa2")));
        invoice->SetObject("Destinatario", NewMessage(Cls("Pessoa")));  // the element class will do
        MessageArray products;
        products.push_back(NewMessage(Cls("Produto2")));
        // The move hands the products over to the invoice, which from then on frees them along
        // with its other fields.
        invoice->SetObjects("Produtos", std::move(products));
    }
    // The order is not that in which the fields were set: Valor was set first and Produtos last,
    // yet the product goes first and Valor almost at the end.
    EXPECT_EQ(counter.freed,
              (Strings{"NotaFiscal3.Produtos[0]", "NotaFiscal3.DataEmissao", "NotaFiscal3.Destinatario",
                       "NotaFiscal3.Emitente", "NotaFiscal3.Peso", "NotaFiscal3.Valor", "NotaFiscal3.ValorFrete"}));

    MessagePtr vehicle = NewMessage(Cls("Veiculo2"));
    MessageArray trailers;
    trailers.push_back(NewMessage(Cls("Veiculo")));
    vehicle->SetObjects("Reboques", std::move(trailers));
    // A plain pointer to a trailer that the vehicle owns. It stays good when the vehicle is moved
    // into loop below, since moving the owner's pointer does not move the object.
    TMessage* trailer = vehicle->GetObjects("Reboques")[0].get();
    MessageArray loop;
    loop.push_back(std::move(vehicle));
    // Accepting this would make the vehicle an element of its own trailer. Each would then own the
    // other, and neither would ever be freed.
    EXPECT_THROW(trailer->SetObjects("Reboques", std::move(loop)), std::logic_error);
    // A refused call must leave the array with its caller: loop still holds the vehicle, and the
    // vehicle still holds its trailer. SetObjects therefore has to check before it takes anything.
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_EQ(loop[0]->GetObjects("Reboques").size(), 1u);
    // The wrong invoice in an invoice array is refused as well.
    MessagePtr order = NewMessage(Cls("Pedido2"));
    MessageArray wrong;
    wrong.push_back(NewMessage(Cls("NotaFiscal4")));
    // NotaFiscal4 has the XML name NotaFiscal like the invoice that belongs here, so the refusal
    // must go by the declaration and not by the XML name.
    EXPECT_THROW(order->SetObjects("NotasFiscais", std::move(wrong)), std::logic_error);
}

// Another service registering a type under a namespace and XML name the
// invoice service uses too: a lookup finds the earlier one, and both stay.
TEST(InvoiceServiceBesideAnEarlierService, TheEarlierRegistrationOfASharedNameIsFoundAndBothAreKept) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    // The names Protocolos3 and Protocolos2 differ from the invoice service's Protocolos4 and
    // Protocolos, while namespace and XML name are the same. Only so can the four entries be told
    // apart below.
    const Schema& earlier =
        LoadKept("class Protocolos3 xml Protocolos ns " + carga +
                 " elem Protocolos2 elemxml Protocolos\n  field protocoloIntegracaoCarga Integer\n");
    // Has to run before RegistraWSNFe, as the order of registration alone decides which entry a
    // lookup finds.
    RegisterTypes(earlier, {"Protocolos3", "Protocolos2"});
    RegistryWatch watch;
    nfe::RegistraWSNFe();
    const auto all = soap::RemClassRegistry().FindAll(carga, "Protocolos");
    // Two entries from each service. The assertion guards the four indexes that follow, which also
    // fix the order: the earlier service's pair, then the invoice service's.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->type.handle, earlier.FindClass("Protocolos3"));
    EXPECT_EQ(all[1]->type.handle, earlier.FindClass("Protocolos2"));
    EXPECT_EQ(all[2]->name, "Protocolos4");
    EXPECT_EQ(all[3]->name, "Protocolos");
    // Find returns just the first of the four, so this name leads to the earlier service's class
    // even after the invoice service has registered its own.
    EXPECT_EQ(soap::RemClassRegistry().Find(carga, "Protocolos")->type.handle, earlier.FindClass("Protocolos3"));
    // The invoice service's own class keeps its own registration all the same.
    EXPECT_EQ(soap::RemClassRegistry().Entry(watch.Entry("Protocolos4").type)->name, "Protocolos4");
}

}  // namespace
}  // namespace services
