// The delivery-monitoring service: its three ports, its types in their order
// of registration, the flags its fields take by type, and how its messages
// hold and free what they own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/common/Units.h"
#include "services/ravex/WSIntegracaoRavex.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;
namespace soap = platform::soap;

const std::string host = "entregas.example.com";
// Contains the host above written out, so the two must change together.
const std::string ns = "http://entregas.example.com/sivirafull/Service.asmx";

// Registers the service under a known host. The variable is set, read and removed again before the
// registration, so the host stays in the settings but not in the environment of later tests.
class DeliveryMonitoring : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TORVO_HOST_MONITORAMENTO_ENTREGAS", host.c_str(), 1);
        // Must run before the registration, which puts the host into the namespace of the ports
        // and types.
        LeHostsDosFornecedores();
        ::unsetenv("TORVO_HOST_MONITORAMENTO_ENTREGAS");
        ravex::RegistraWSIntegracaoRavex();
    }
    // Returns the declaration itself and not a copy; the tests compare its address with the class
    // a field points at. The name must be that of a registered class, not of an array type.
    const ClassDecl& Cls(const std::string& name) const { return RegistryWatch::DeclOf<ClassDecl>(watch.Entry(name)); }
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    // Built after the registries and before SetUp, so it sees the registration from its first
    // call.
    RegistryWatch watch;
};

// Compares the full list of calls first, then reads back what they left for each port.
TEST_F(DeliveryMonitoring, TheSoapPortIsDocumentStyleWithItsActionAndTheHttpPortsRpcWithNone) {
    EXPECT_EQ(
        watch.InvocationCalls(),
        (Strings{"RegisterInterface SiviraFullWebServiceSoap", "RegisterDefaultSOAPAction SiviraFullWebServiceSoap",
                 "RegisterInvokeOptions SiviraFullWebServiceSoap 1", "RegisterInterface SiviraFullWebServiceHttpGet",
                 "RegisterDefaultSOAPAction SiviraFullWebServiceHttpGet",
                 "RegisterInterface SiviraFullWebServiceHttpPost",
                 "RegisterDefaultSOAPAction SiviraFullWebServiceHttpPost"}));
    // The document flag also decides which SOAP action is expected.
    struct Port {
        const char* name;
        const char* iid;
        bool document;
    };
    for (const Port& p : {Port{"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", true},
                          Port{"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", false},
                          Port{"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", false}}) {
        SCOPED_TRACE(p.name);
        const auto& iface = watch.Interface(p.name);
        EXPECT_EQ(iface.ref.iid, p.iid);
        EXPECT_EQ(iface.nameSpace, ns);
        EXPECT_EQ(iface.encoding, "utf-8");
        EXPECT_EQ(soap::InvRegistry().IsDocumentStyle(p.name), p.document);
        EXPECT_TRUE(iface.methods.empty());  // no operation or parameter registered
        // The action is the port's namespace, a slash and the operation's name.
        EXPECT_EQ(soap::InvRegistry().SoapAction(p.name, "Autenticar"), p.document ? ns + "/Autenticar" : "");
    }
    // The action is formed for an operation that was never registered, as the port has no methods:
    // the name asked for is simply put into the template.
    EXPECT_EQ(soap::InvRegistry().SoapAction("SiviraFullWebServiceSoap", "sgrImportarProgramacao"),
              ns + "/sgrImportarProgramacao");
}

// Order is part of what is pinned: where two types share an XML name, the one registered first is
// the one a lookup finds.
TEST_F(DeliveryMonitoring, TypesAreRegisteredInTheirThirtyOneSteps) {
    const Strings expected = {
        "RegisterXSClass sgrRetornaReservasClienteResult2",
        "RegisterXSClass ReturnDataset",
        "RegisterXSClass ReturnDataset2",
        "RegisterXSInfo ArrayOfEntrega",
        "RegisterXSInfo ArrayOfTable1",
        "RegisterXSClass sgrRetornaReservasCliente",
        "RegisterExternalPropName sgrRetornaReservasCliente.Table",
        "RegisterXSClass sgrRetornaReservasClienteResult",
        "RegisterXSInfo ArrayOfDestinatarioProgramacao",
        "RegisterXSClass sgrAdicionarProgramacaoResult",
        "RegisterXSClass Retorno2",
        "RegisterXSClass Retorno",
        "RegisterXSClass Table1",
        "RegisterXSClass sgrCancelaProgramacaoResult2",
        "RegisterXSClass sgrCancelaProgramacaoResult",
        "RegisterXSClass sgrEditarProgramacaoResult",
        "RegisterXSClass programacao",
        "RegisterExternalPropName programacao.destinatarios",
        "RegisterXSClass DestinatarioProgramacao",
        "RegisterXSClass Viagem",
        "RegisterXSInfo ArrayOfAnomalia2",
        "RegisterXSInfo ArrayOfAnomalia",
        "RegisterXSInfo ArrayOfItemAnomalia",
        "RegisterXSClass Anomalia",
        "RegisterExternalPropName Anomalia.ItensDevolvidos",
        "RegisterXSClass CoordenadaRoteiro",
        "RegisterXSClass Indicadores",
        "RegisterXSInfo ArrayOfCoordenadaRoteiro",
        "RegisterXSClass RoteiroViagem",
        "RegisterExternalPropName RoteiroViagem.Coordenadas",
        "RegisterXSInfo ArrayOfEntregaPlanejada",
        "RegisterXSClass ViagemPlanejada",
        "RegisterExternalPropName ViagemPlanejada.Entregas",
        "RegisterXSClass EntregaPlanejada",
        "RegisterXSClass StatusVeiculo2",
        "RegisterXSClass StatusVeiculo",
        "RegisterXSClass ItemAnomalia",
        "RegisterXSInfo ArrayOfNotaEntregue2",
        "RegisterXSInfo ArrayOfNotaEntregue",
        "RegisterXSClass NotaEntregue",
        "RegisterXSInfo ArrayOfIndicadores",
        "RegisterXSClass Pessoa",
        "RegisterXSClass Motorista",
        "RegisterXSClass Item",
        "RegisterXSInfo ArrayOfNotaFiscal",
        "RegisterXSClass Entrega",
        "RegisterXSInfo ArrayOfItem",
        "RegisterXSClass NotaFiscal",
        "RegisterXSInfo ArrayOfItemDevolucao",
        "RegisterXSClass RetornoDevolucao",
        "RegisterExternalPropName RetornoDevolucao.ItensDevolvidos",
        "RegisterXSClass ItemDevolucao",
        "RegisterXSInfo ArrayOfRetornoDevolucao2",
        "RegisterXSInfo ArrayOfRetornoDevolucao",
        "RegisterXSClass Cliente",
        "RegisterXSClass Transportadora",
        "RegisterXSClass Produto",
    };
    // 57 calls: 35 classes, 16 array types and 6 item names.
    EXPECT_EQ(watch.TypeCalls(), expected);

    std::map<soap::TTypeEntryKind, int> kinds;
    std::size_t items = 0;
    for (const auto* e : watch.Entries()) {
        // A kind not seen before starts at 0 in the map.
        ++kinds[e->kind];
        items += e->itemNames.size();
        EXPECT_EQ(e->nameSpace, ns) << e->name;
        EXPECT_FALSE(e->scalar) << e->name;
    }
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSClass], 35);
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSInfo], 16);
    EXPECT_EQ(items, 6u);
    // The elements of the Table array are called Table1 in the XML, which differs from the name of
    // the field.
    EXPECT_EQ(soap::RemClassRegistry().ItemName(watch.Entry("sgrRetornaReservasCliente").type, "Table"), "Table1");
    // These classes hold arrays too, such as Entregas and Itens, but no item name is registered
    // for them.
    for (const char* cls : {"Viagem", "Entrega", "NotaFiscal"}) EXPECT_TRUE(watch.Entry(cls).itemNames.empty()) << cls;
}

// Two types under one XML name are told apart by order alone, so each pair is pinned first and
// second.
TEST_F(DeliveryMonitoring, EightXmlNamesStandTwiceTheSecondReturnDatasetLast) {
    struct Pair {
        const char* xml;
        const char* first;
        const char* second;
    };
    // In seven pairs the class with the digit 2 comes first. ReturnDataset is the exception, with
    // the plain name in front.
    const std::vector<Pair> pairs = {
        {"ReturnDataset", "ReturnDataset", "ReturnDataset2"},
        {"Retorno", "Retorno2", "Retorno"},
        {"StatusVeiculo", "StatusVeiculo2", "StatusVeiculo"},
        {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult"},
        {"ArrayOfAnomalia", "ArrayOfAnomalia2", "ArrayOfAnomalia"},
        {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"},
        {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao"},
    };
    for (const Pair& p : pairs) {
        const auto under = watch.Under(ns, p.xml);
        ASSERT_EQ(under.size(), 2u) << p.xml;
        EXPECT_EQ(under[0]->name, p.first);
        EXPECT_EQ(under[1]->name, p.second);
        // A lookup by XML name yields the first of the pair, so swapping two registrations would
        // change the type a caller gets.
        EXPECT_EQ(soap::RemClassRegistry().Find(ns, p.xml)->name, p.first);
    }
    // The element classes derive from their reply classes; the two datasets stand apart.
    EXPECT_TRUE(Cls("Retorno").IsA(Cls("Retorno2")));
    // The element class adds no field of its own; what it carries comes from its base.
    EXPECT_TRUE(Cls("Retorno").fields.empty());
    EXPECT_FALSE(Cls("ReturnDataset2").IsA(Cls("ReturnDataset")));
    EXPECT_FALSE(Cls("ReturnDataset").IsA(Cls("ReturnDataset2")));
    // The two datasets are separate classes under one XML name, and each result points at its own.
    // The comparison is by address, so a mix-up would show although the XML names agree.
    EXPECT_EQ(Cls("sgrAdicionarProgramacaoResult").fields[2].classType, &Cls("ReturnDataset"));
    EXPECT_EQ(Cls("sgrEditarProgramacaoResult").fields[2].classType, &Cls("ReturnDataset2"));
}

// Checks the rule for each kind of field over all classes, then the totals, then a few fields by
// name.
TEST_F(DeliveryMonitoring, FieldsTakeTheirFlagsByType) {
    std::size_t nillable = 0, fields = 0;
    std::set<std::string> references;
    for (const auto* e : watch.Entries()) {
        if (e->kind != soap::TTypeEntryKind::XSClass) continue;
        const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(*e);
        for (const FieldDecl& f : c.fields) {
            ++fields;
            // Class.Field, used in the failure texts and as the key of the reference set.
            const std::string where = c.name + "." + f.name;
            switch (f.kind) {
            case FieldKind::String:
            case FieldKind::Object:
            case FieldKind::ObjectArray:
                EXPECT_EQ(f.flags, soap::ffOptional) << where;  // optional and not nillable
                break;
            case FieldKind::XmlDocument:
                // The document fields are collected as well, so that the check after the loop can
                // name exactly which ones there are.
                EXPECT_EQ(f.flags, soap::ffReference) << where;
                references.insert(where);
                break;
            case FieldKind::Integer:
            case FieldKind::SmallInt:
            case FieldKind::Byte:
            case FieldKind::Boolean:
            case FieldKind::DateTime:
            case FieldKind::Decimal:
                // The kind does not settle the flag for these: a value may be nillable or plain.
                // The total below and the named samples pin which is which.
                EXPECT_TRUE(f.flags == 0 || f.flags == soap::ffNillable) << where;
                // Adds one for a nillable field and nothing for a plain one.
                nillable += f.flags == soap::ffNillable;
                break;
            // A field of a kind not listed above fails, so a new kind needs a rule of its own
            // here.
            default: ADD_FAILURE() << where << " has a type the service does not use";
            }
        }
    }
    EXPECT_EQ(fields, 346u);
    // If one field lost the flag while another gained it, this total would stay the same; the
    // samples below guard some of them by name.
    EXPECT_EQ(nillable, 51u);
    EXPECT_EQ(references, (std::set<std::string>{"ReturnDataset.schema", "ReturnDataset2.schema"}));
    struct Flag {
        const char* cls;
        const char* field;
        int flags;
    };
    // Samples of all three outcomes: nillable values, an optional text and a value without flags.
    for (const Flag& f :
         {Flag{"programacao", "vlPeso", soap::ffNillable}, Flag{"Viagem", "IdCliente", soap::ffNillable},
          Flag{"Viagem", "Identificador", soap::ffOptional}, Flag{"Table1", "DTINCL", 0},
          Flag{"NotaFiscal", "NumeroPedido", soap::ffNillable},
          Flag{"ItemDevolucao", "CubagemDevolida", soap::ffNillable}}) {
        const ClassDecl& c = Cls(f.cls);
        const FieldDecl* found = nullptr;
        for (const auto& d : c.fields)
            if (d.name == f.field) found = &d;
        // Stops the test before a null pointer is read when a field has been renamed.
        ASSERT_NE(found, nullptr) << f.cls << "." << f.field;
        EXPECT_EQ(found->flags, f.flags) << f.cls << "." << f.field;
    }
}

// Values count as stored from the moment the message is made, while texts, objects and arrays do
// so once they are set.
TEST_F(DeliveryMonitoring, ANewTripHasItsValuesToWriteAndNoneOfItsTexts) {
    MessagePtr trip = NewMessage(Cls("Viagem"));
    std::size_t values = 0;
    for (const FieldDecl* f : trip->Fields()) {
        const bool optional =
            f->kind == FieldKind::String || f->kind == FieldKind::ObjectArray || f->kind == FieldKind::Object;
        EXPECT_EQ(trip->Stored(f->name), !optional) << f->name;
        // Counts the fields that are not optional, so that the check after the loop can show there
        // were some.
        values += !optional;
    }
    EXPECT_GT(values, 0u);
    EXPECT_FALSE(trip->Stored("Entregas"));
    trip->SetString("Identificador", "");
    // The loop above found this text not stored; setting it is what makes the difference.
    EXPECT_TRUE(trip->Stored("Identificador"));
}

// The least that can stand in a document field. The test follows its lifetime and does not look at
// its content.
struct Document : IXMLDocument {
    std::string XML() const override { return "<xs:schema/>"; }
};

TEST_F(DeliveryMonitoring, ADatasetReleasesItsDocumentOnceAndATripFreesWhatItHolds) {
    // Made before the messages so that it is there when they are freed. It notes fields as
    // Class.Field, with an index for the elements of an array.
    testing::ReleaseCounter counter;
    auto document = std::make_shared<Document>();
    // Watches the document without owning it, so it can tell when the last owner has gone.
    std::weak_ptr<IXMLDocument> watched = document;
    {
        MessagePtr result = NewMessage(Cls("sgrAdicionarProgramacaoResult"));
        MessagePtr dataset = NewMessage(Cls("ReturnDataset"));
        dataset->SetDocument("schema", document);
        // Two owners: the local variable and the dataset.
        EXPECT_EQ(document.use_count(), 2);
        // The result now owns the dataset and, through it, the document.
        result->SetObject("ReturnDataset", std::move(dataset));
        // Gives up the local share, so that the dataset's is the one that keeps the document
        // alive.
        document.reset();
        EXPECT_FALSE(watched.expired());
    }
    // The end of the block freed the result, the result freed the dataset, and the dataset let go
    // of the document.
    EXPECT_TRUE(watched.expired());
    // One entry, for the object the result held; releasing the document is not noted as a freed
    // message.
    EXPECT_EQ(counter.freed, (Strings{"sgrAdicionarProgramacaoResult.ReturnDataset"}));

    // Drops the entry from the first half, as the list below is compared whole.
    counter.freed.clear();
    {
        MessagePtr trip = NewMessage(Cls("Viagem"));
        MessageArray deliveries;
        // Builds two equal deliveries from the inside out: items go into an invoice, the invoice
        // into a delivery, the delivery into the trip. Each move hands ownership one level up, so
        // the trip ends up owning everything.
        for (int d = 0; d < 2; ++d) {
            MessagePtr delivery = NewMessage(Cls("Entrega"));
            MessagePtr invoice = NewMessage(Cls("NotaFiscal"));
            MessageArray items;
            items.push_back(NewMessage(Cls("Item")));
            items.push_back(NewMessage(Cls("Item")));
            invoice->SetObjects("Itens", std::move(items));
            MessageArray invoices;
            invoices.push_back(std::move(invoice));
            delivery->SetObjects("NotasFiscais", std::move(invoices));
            deliveries.push_back(std::move(delivery));
        }
        // From here the trip is the single owner; leaving the block frees the whole tree, which
        // gives the eight entries expected below, four for each delivery.
        trip->SetObjects("Entregas", std::move(deliveries));
    }
    // Each delivery is reported as it goes, then what it held.
    EXPECT_EQ(counter.freed,
              (Strings{"Viagem.Entregas[0]", "Entrega.NotasFiscais[0]", "NotaFiscal.Itens[0]", "NotaFiscal.Itens[1]",
                       "Viagem.Entregas[1]", "Entrega.NotasFiscais[0]", "NotaFiscal.Itens[0]", "NotaFiscal.Itens[1]"}));
}

// Tests the function by itself, without registries or environment: the host is placed between the
// scheme and a fixed path.
TEST(DeliveryMonitoringNamespace, IsTheServicePathOnTheVendorsHost) {
    EXPECT_EQ(ravex::NamespaceDoServico("x.example.com"), "http://x.example.com/sivirafull/Service.asmx");
}

}  // namespace
}  // namespace services
