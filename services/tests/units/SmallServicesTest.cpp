// The freight payment card and the six services that are only registered:
// what each unit's start-up hands to the registries, in its order, and how
// their messages behave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/averbacao/U_AverbacaoSeguroATM.h"
#include "services/cep/WS_CEP.h"
#include "services/common/Units.h"
#include "services/invoicecare/InvoiceCareServices1.h"
#include "services/mde/WS_MDE.h"
#include "services/pamcard/WS_PamCard.h"
#include "services/roteirizacao/U_RoterizacaoVisilogWS.h"
#include "services/safetrace/WSIntegracaoSafeTrace.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;

// The hosts as the start-up reads them; one value per host in this file.
void SetHosts() {
    ::setenv("TORVO_HOST_CARTAO_FRETE", "pamcard.example.com", 1);
    ::setenv("TORVO_HOST_RASTREABILIDADE", "rastreio.example.com", 1);
    // The variables exist only around this call, so the hosts have to be kept from here on: the
    // tests expect them in namespaces after the variables are gone. A test that expects a host
    // calls SetHosts before it registers the service.
    LeHostsDosFornecedores();
    ::unsetenv("TORVO_HOST_CARTAO_FRETE");
    ::unsetenv("TORVO_HOST_RASTREABILIDADE");
}

// The ten steps are six calls to the invocation registry and four to the type registry. Each
// registry keeps its own log, so the order is checked within each one, not between the two.
TEST(PaymentCard, RegistersItsTenStepsInOrder) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    SetHosts();
    // Taken before the registration, because it shows only what comes after its construction.
    RegistryWatch watch;
    pamcard::RegistraWS_PamCard();
    EXPECT_EQ(watch.InvocationCalls(),
              (Strings{"RegisterInterface WSTransacional", "RegisterDefaultSOAPAction WSTransacional",
                       "RegisterInvokeOptions WSTransacional 1", "RegisterMethodInfo WSTransacional.execute 9",
                       "RegisterParamInfo WSTransacional.execute.arg0 8",
                       "RegisterParamInfo WSTransacional.execute.return 8"}));
    // These lines end without a number because their flags are zero. The item name has to follow
    // requestTO directly, ahead of fieldTO.
    EXPECT_EQ(watch.TypeCalls(), (Strings{"RegisterXSInfo responseTO", "RegisterXSClass requestTO",
                                          "RegisterExternalPropName requestTO.fields", "RegisterXSClass fieldTO"}));

    const std::string ns = "http://pamcard.example.com";
    const auto& iface = watch.Interface("WSTransacional");
    EXPECT_EQ(iface.ref.iid, "{A6A849BF-5D18-B19D-674A-39B261FB9539}");
    EXPECT_EQ(iface.nameSpace, ns);
    EXPECT_EQ(iface.encoding, "");
    EXPECT_TRUE(iface.documentStyle);
    // A default action was registered although its text is empty. The flag is what tells this from
    // an interface with no default action, so both are checked.
    EXPECT_TRUE(iface.hasDefaultAction);
    EXPECT_EQ(iface.actionTemplate, "");
    const auto& execute = watch.Method("WSTransacional", "execute");
    EXPECT_EQ(execute.returnName, "return");
    // Fatal because both parameters are read by index; the second is the result.
    ASSERT_EQ(execute.params.size(), 2u);
    EXPECT_EQ(execute.params[0].arrayItemName, "");
    EXPECT_EQ(execute.params[1].name, "return");
    // Only the result carries an item name at this level. The request's list gets its own through
    // the item names of requestTO, checked at the end.
    EXPECT_EQ(execute.params[1].arrayItemName, "fields");

    for (const char* name : {"responseTO", "requestTO", "fieldTO"}) {
        const auto& e = watch.Entry(name);
        EXPECT_EQ(e.nameSpace, ns) << name;
        // With no external name, XmlName has to fall back on the registered name, which the next
        // check confirms.
        EXPECT_EQ(e.externalName, "") << name;
        EXPECT_EQ(e.XmlName(), name);
    }
    // The pair is the field and then the name of one item, here the same word.
    EXPECT_EQ(watch.Entry("requestTO").itemNames,
              (std::vector<std::pair<std::string, std::string>>{{"fields", "fields"}}));
}

TEST(PaymentCard, FieldsCarryTheirFlagsAndARequestFreesItsFields) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    SetHosts();
    RegistryWatch watch;
    pamcard::RegistraWS_PamCard();
    const auto& request = RegistryWatch::DeclOf<ClassDecl>(watch.Entry("requestTO"));
    const auto& field = RegistryWatch::DeclOf<ClassDecl>(watch.Entry("fieldTO"));
    namespace soap = platform::soap;
    // Compared for equality, so a flag too many fails as well as one missing. The second field
    // differs from the first by ffUnbounded and ffNillable.
    EXPECT_EQ(request.fields[0].flags, soap::ffOptional | soap::ffUnqualified);
    EXPECT_EQ(request.fields[1].flags, soap::ffOptional | soap::ffUnbounded | soap::ffNillable | soap::ffUnqualified);
    for (const auto& f : field.fields) EXPECT_EQ(f.flags, soap::ffOptional | soap::ffUnqualified) << f.name;
    // fieldTO has no element class, in line with the type calls above, where it is registered
    // once.
    EXPECT_TRUE(field.elementName.empty());

    // Stored tells whether a field was assigned, not whether it has content: key is set to an
    // empty text and counts, value is never touched and does not.
    MessagePtr pair = NewMessage(field);
    pair->SetString("key", "");
    EXPECT_TRUE(pair->Stored("key"));  // an empty text is assigned all the same
    EXPECT_FALSE(pair->Stored("value"));

    // One counter serves both blocks, so the first has to leave it empty for the final list to
    // hold the second request's objects alone.
    testing::ReleaseCounter counter;
    { MessagePtr empty = NewMessage(request); }
    EXPECT_TRUE(counter.freed.empty());
    {
        // Released at the end of this block, before the list is compared. The array's three
        // messages belong to it from SetObjects on.
        MessagePtr req = NewMessage(request);
        MessageArray fields;
        for (int i = 0; i < 3; ++i) fields.push_back(NewMessage(field));
        req->SetObjects("fields", std::move(fields));
    }
    // The items are released in ascending slot order, under the name of the class that holds them.
    EXPECT_EQ(counter.freed, (Strings{"requestTO.fields[0]", "requestTO.fields[1]", "requestTO.fields[2]"}));
}

// One row per service: the function that registers it and what the registries must hold
// afterwards.
struct PortCase {
    void (*body)();
    const char* iface;
    const char* iid;
    const char* nameSpace;
    const char* encoding;
    const char* action;  // of the operation below
    // Used only to ask for the SOAP action; these interfaces register no operation.
    const char* operation;
    bool document;
    Strings types;  // in registration order
};

// The six services share one pair of registries, so they also have to register side by side
// without disturbing each other.
TEST(RegistrationOnlyServices, EachRegistersItsInterfaceAndTypesAsItsTableSays) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    SetHosts();
    // Interface names must differ between rows: the lookup searches the whole registry, not just
    // what the current watch has seen, and yields the first registration.
    const std::vector<PortCase> cases = {
        {&cep::RegistraWS_CEP,
         "ISDMCep",
         "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
         "urn:U_SDM-ISDMCep",
         "utf-8",
         "urn:U_SDM-ISDMCep#ConsultaCep",
         "ConsultaCep",
         false,
         {"CepStruct", "CepStructArray"}},
        {&mde::RegistraWS_MDE,
         "ISDM",
         "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
         "urn:U_SDM-ISDM",
         "utf-8",
         "urn:U_SDM-ISDM#AS_GetRecords",
         "AS_GetRecords",
         false,
         {"NFeStruct", "NFeStructArray"}},
        {&safetrace::RegistraWSIntegracaoSafeTrace,
         "LeitorCarnesWS",
         "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
         "http://rastreio.example.com/",
         "UTF-8",
         "",
         "xml",
         true,
         {}},
        {&invoicecare::RegistraInvoiceCareServices1,
         "InvoiceCareServicesSoap",
         "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
         "http://tempuri.org/",
         "utf-8",
         "http://tempuri.org/ObterDadosNFe",
         "ObterDadosNFe",
         true,
         {"ObterDadosNFeResult", "ObterListagemNFeResult"}},
        {&roteirizacao::RegistraU_RoterizacaoVisilogWS,
         "VisiLog_Rotas_PRO_WSSoap",
         "{9077118E-58D1-808B-0617-66BCB229FBDB}",
         "http://tempuri.org/",
         "utf-8",
         "http://tempuri.org/getRotas",
         "getRotas",
         true,
         {}},
        {&averbacao::RegistraU_AverbacaoSeguroATM,
         "ATMWebSvrPortType",
         "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
         "urn:ATMWebSvr",
         "ISO-8859-1",
         "urn:ATMWebSvr#averbaATM",
         "averbaATM",
         false,
         {}},
    };
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.iface);
        // A new watch for each row moves the mark past the earlier services. Built outside the
        // loop, it would still list the first service's calls in the second round.
        RegistryWatch watch;
        c.body();
        const std::string name = c.iface;
        Strings calls = {"RegisterInterface " + name, "RegisterDefaultSOAPAction " + name};
        // Only a document-style interface logs this call, so the three rows with false expect two
        // lines.
        if (c.document) calls.push_back("RegisterInvokeOptions " + name + " 1");
        EXPECT_EQ(watch.InvocationCalls(), calls);  // no operation, no parameter
        const auto& iface = watch.Interface(c.iface);
        EXPECT_EQ(iface.ref.iid, c.iid);
        EXPECT_EQ(iface.nameSpace, c.nameSpace);
        EXPECT_EQ(iface.encoding, c.encoding);
        EXPECT_TRUE(iface.documentation.empty() && iface.externalName.empty());
        EXPECT_EQ(iface.documentStyle, c.document);
        EXPECT_TRUE(iface.methods.empty());
        // The action is answered although no operation is registered, so it has to come from the
        // interface's default action: for averbaATM it is "urn:ATMWebSvr#averbaATM", for
        // LeitorCarnesWS it stays empty.
        EXPECT_EQ(platform::soap::InvRegistry().SoapAction(c.iface, c.operation), c.action);

        Strings types;
        for (const auto* e : watch.Entries()) {
            types.push_back(e->name);
            EXPECT_EQ(e->externalName, "") << e->name;
            EXPECT_FALSE(e->scalar);
            EXPECT_EQ(e->multiRefOption, 0);
            EXPECT_TRUE(e->itemNames.empty());
        }
        // For the three rows without types the loop above has nothing to visit, and this
        // comparison is what shows that nothing was registered.
        EXPECT_EQ(types, c.types);
    }
}

TEST(RegistrationOnlyServices, RecordsLiveInTheirOwnNamespacesAndWriteEveryField) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    // One watch covers the three services, so Entry finds the types of each. No host appears in
    // what is expected here, so SetHosts is not called.
    RegistryWatch watch;
    cep::RegistraWS_CEP();
    mde::RegistraWS_MDE();
    invoicecare::RegistraInvoiceCareServices1();
    EXPECT_EQ(watch.Entry("CepStruct").nameSpace, "urn:ActionWebService");
    EXPECT_EQ(watch.Entry("CepStructArray").nameSpace, "urn:ActionWebService");
    EXPECT_EQ(watch.Entry("NFeStruct").nameSpace, "urn:U_SDM");
    EXPECT_EQ(watch.Entry("ObterListagemNFeResult").nameSpace, "http://tempuri.org/");
    // An XSInfo entry, so it must not be read as a ClassDecl in the way the two records below are.
    EXPECT_EQ(watch.Entry("ObterDadosNFeResult").kind, platform::soap::TTypeEntryKind::XSInfo);

    struct Record {
        const char* name;
        Strings fields;
    };
    // The field names stand in declaration order, since they are compared as a list with what
    // Fields() returns.
    const std::vector<Record> records = {
        {"CepStruct", {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"}},
        {"NFeStruct",
         {"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento", "docdestinatario",
          "nomedestinatario", "cnpj", "nnf", "codnf", "xmldestinatario", "eventos", "email"}},
    };
    for (const Record& r : records) {
        const auto& cls = RegistryWatch::DeclOf<ClassDecl>(watch.Entry(r.name));
        MessagePtr m = NewMessage(cls);
        Strings names;
        for (const FieldDecl* f : m->Fields()) {
            names.push_back(f->name);
            EXPECT_EQ(f->flags, 0) << r.name << "." << f->name;  // required, not nillable
            // Nothing was assigned, yet the field counts as stored. An optional field left
            // untouched, such as value in the payment card, does not.
            EXPECT_TRUE(m->Stored(f->name)) << r.name << "." << f->name;
        }
        EXPECT_EQ(names, r.fields);
        // Neither record holds objects, so releasing one has nothing further to free.
        EXPECT_FALSE(cls.OwnsObjects());
    }
    const auto& nfe = RegistryWatch::DeclOf<ClassDecl>(watch.Entry("NFeStruct"));
    // A fresh message again: its required fields read as zero and as empty text before any
    // assignment.
    MessagePtr m = NewMessage(nfe);
    EXPECT_EQ(m->GetInt("nnf"), 0);
    EXPECT_EQ(m->GetString("email"), "");
    // The name is a plural, but the field is a plain integer and not a list.
    EXPECT_EQ(m->Field("eventos").kind, FieldKind::Integer);
    EXPECT_EQ(m->Field("email").kind, FieldKind::WideString);
}

}  // namespace
}  // namespace services
