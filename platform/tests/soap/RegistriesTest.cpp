/*
 * Checks the registry of remotable types, the registry of invocable interfaces, and the bracketed
 * attribute texts that carry namespaces, return names and item names into them. Registrations go
 * in through the Register calls, lookups by name, identity or IID read them back, and each
 * registry logs the calls it receives in order. The registry tests work on local objects, so
 * nothing carries over between them, except the scoped test, which goes through the accessors
 * InvRegistry() and RemClassRegistry(). Order matters: the first registration of a name wins, and
 * an item name counts only after its class is registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/soap/Attributes.h"
#include "platform/soap/Registries.h"

namespace platform::soap {
namespace {

// Shared by the interface tests. Its name serves the lookups by name and its IID the one by
// FindInterfaceByIID.
const TInterfaceRef iface{"ICargas", "{A1B2C3D4-0000-0000-0000-000000000001}"};

TEST(TypeRegistry, TwoRegistrationsOfOneNameAreBothKeptAndTheFirstIsFound) {
    TRemotableTypeRegistry r;
    // Only the addresses of these variables matter: each stands for the identity of one type, next
    // to its class name. Their values are never read.
    int withFields = 0, element = 0, other = 0;
    // The third argument is the type's own name and the fourth the external one. When an external
    // name is given, Find and FindAll go by it, so this entry and the next share the key "Veiculo"
    // in "urn:frota".
    r.RegisterXSClass({"Veiculo4", &withFields}, "urn:frota", "Veiculo4", "Veiculo");
    r.RegisterXSClass({"Veiculo", &element}, "urn:frota", "Veiculo");
    r.RegisterXSClass({"Veiculo3", &other}, "urn:rest", "Veiculo3", "Veiculo");
    auto all = r.FindAll("urn:frota", "Veiculo");
    ASSERT_EQ(all.size(), 2u);
    // With two entries under one key, Find gives the one registered first and FindAll gives both
    // in registration order.
    EXPECT_EQ(r.Find("urn:frota", "Veiculo")->type.name, "Veiculo4");
    EXPECT_EQ(all[1]->type.name, "Veiculo");
    EXPECT_EQ(r.Find("urn:rest", "Veiculo")->type.name, "Veiculo3");
    EXPECT_EQ(r.Find("urn:frota", "Veiculo4"), nullptr);  // it travels under its external name
    EXPECT_EQ(r.XmlName({"Veiculo4", &withFields}), "Veiculo");
    EXPECT_EQ(r.XmlName({"Veiculo", &element}), "Veiculo");  // no external name: its own
    EXPECT_EQ(r.Entries().size(), 3u);
}

TEST(TypeRegistry, OneClassNameInTwoServicesIsTwoTypes) {
    TRemotableTypeRegistry r;
    int cargo = 0, invoice = 0;
    r.RegisterXSClass({"Empresa3", &cargo}, "urn:cargas", "Empresa3", "Empresa");
    // Same class name but another identity, and that type was never registered. The call must
    // neither attach the item name to the other service's Empresa3 nor create an entry, which the
    // two checks below confirm.
    r.RegisterExternalPropName({"Empresa3", &invoice}, "Filiais", "[ArrayItemName=\"Filial\"]");
    EXPECT_EQ(r.ItemName({"Empresa3", &cargo}, "Filiais"), "");
    EXPECT_EQ(r.Entry({"Empresa3", &invoice}), nullptr);
}

TEST(TypeRegistry, AnItemNameGivenBeforeItsClassIsIgnored) {
    TRemotableTypeRegistry r;
    // Nothing is held back for later: with no class entry yet the item name is dropped, and
    // registering the class afterwards does not bring it back.
    r.RegisterExternalPropName({"GrupoPessoa2"}, "ModelosVeiculares", "[ArrayItemName=\"ModeloVeicular\"]");
    r.RegisterXSClass({"GrupoPessoa2"}, "urn:t", "GrupoPessoa2", "GrupoPessoa");
    EXPECT_EQ(r.ItemName({"GrupoPessoa2"}, "ModelosVeiculares"), "");
    // The same kind of call takes effect once the class is there, so order alone makes the
    // difference.
    r.RegisterExternalPropName({"GrupoPessoa2"}, "TiposOperacaoes", "[ArrayItemName=\"TipoOperacao\"]");
    EXPECT_EQ(r.ItemName({"GrupoPessoa2"}, "TiposOperacaoes"), "TipoOperacao");
    r.RegisterXSInfo({"ArrayOfint"}, "http://schemas.microsoft.com/2003/10/Serialization/Arrays", "ArrayOfint");
    EXPECT_EQ(r.Find("http://schemas.microsoft.com/2003/10/Serialization/Arrays", "ArrayOfint")->kind,
              TTypeEntryKind::XSInfo);
    // Every call is in the log, the ignored one too, with names only.
    ASSERT_EQ(r.Calls().size(), 4u);
    EXPECT_EQ(r.Calls()[0].operation, "RegisterExternalPropName");
    EXPECT_EQ(r.Calls()[0].names, (std::vector<std::string>{"GrupoPessoa2", "ModelosVeiculares"}));
    EXPECT_EQ(r.Calls()[3].operation, "RegisterXSInfo");
}

TEST(InvocationRegistry, TheSoapActionOfEachTemplateForm) {
    struct Case {
        const char* iface;
        const char* nameSpace;
        const char* actionTemplate;
        const char* expected;
    };
    // The placeholder is replaced where it stands and the rest of the template stays as written,
    // whether a slash or a # comes before it. For example "urn:U_SDM-ISDMCep#%operationName%" with
    // BuscarNFe gives "urn:U_SDM-ISDMCep#BuscarNFe". An empty template gives an empty action.
    const Case cases[] = {
        {"INFe", "http://tempuri.org/", "http://tempuri.org/INFe/%operationName%", "http://tempuri.org/INFe/BuscarNFe"},
        {"SiviraFullWebServiceSoap", "http://vendor.example/ws", "http://vendor.example/ws/%operationName%",
         "http://vendor.example/ws/BuscarNFe"},
        {"ISDMCep", "urn:U_SDM-ISDMCep", "urn:U_SDM-ISDMCep#%operationName%", "urn:U_SDM-ISDMCep#BuscarNFe"},
        {"InvoiceCareServicesSoap", "http://tempuri.org/", "http://tempuri.org/%operationName%",
         "http://tempuri.org/BuscarNFe"},
        {"LeitorCarnesWS", "http://vendor.example/leitor", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iface);
        TInvokableClassRegistry r;
        TInterfaceRef ref{c.iface, "{0}"};
        r.RegisterInterface(ref, c.nameSpace, "utf-8");
        r.RegisterDefaultSOAPAction(ref, c.actionTemplate);
        r.RegisterMethodInfo(ref, "BuscarNFe", "", "", 5);
        EXPECT_EQ(r.SoapAction(c.iface, "BuscarNFe"), c.expected);
        // OutraOperacao is never registered, yet it gets an action whenever the template is not
        // empty. Only emptiness is compared, so the text of that action is left open.
        EXPECT_EQ(r.SoapAction(c.iface, "OutraOperacao").empty(), std::string(c.expected).empty());
        // An empty template is a call all the same.
        EXPECT_TRUE(r.FindInterface(c.iface)->hasDefaultAction);
        ASSERT_EQ(r.Calls().size(), 3u);
        EXPECT_EQ(r.Calls()[1].operation, "RegisterDefaultSOAPAction");
    }
}

TEST(InvocationRegistry, AnOperationWithAnExternalNameTakesItIntoItsAction) {
    TInvokableClassRegistry r;
    r.RegisterInterface(iface, "http://tempuri.org/", "utf-8");
    r.RegisterDefaultSOAPAction(iface, "http://tempuri.org/ICargas/%operationName%");
    // The operation is looked up by its registered name "Buscar_", while the external name
    // "Buscar" is what fills the placeholder.
    r.RegisterMethodInfo(iface, "Buscar_", "Buscar", "", 9);
    EXPECT_EQ(r.SoapAction("ICargas", "Buscar_"), "http://tempuri.org/ICargas/Buscar");
}

TEST(InvocationRegistry, RpcUntilDocumentStyleIsAskedFor) {
    TInvokableClassRegistry r;
    TInterfaceRef http{"SiviraFullWebServiceHttpGet", "{1}"};
    r.RegisterInterface(iface, "http://tempuri.org/", "utf-8");
    r.RegisterInterface(http, "http://vendor.example/ws", "utf-8");
    EXPECT_FALSE(r.IsDocumentStyle("ICargas"));
    // Registering options is not enough to leave RPC style; the document option itself has to be
    // given. The style is kept per interface, so the second one stays RPC throughout.
    r.RegisterInvokeOptions(iface, ioDefault);
    EXPECT_FALSE(r.IsDocumentStyle("ICargas"));
    r.RegisterInvokeOptions(iface, ioDocument);
    EXPECT_TRUE(r.IsDocumentStyle("ICargas"));
    EXPECT_FALSE(r.IsDocumentStyle("SiviraFullWebServiceHttpGet"));
    // Index 3 is the ioDocument call: two interface registrations and the ioDefault call come
    // before it. The log keeps the option's value as the call's flags.
    EXPECT_EQ(r.Calls()[3].flags, 1);
}

TEST(InvocationRegistry, ReturnNamesAndParametersInRegistrationOrderTheResultLast) {
    TInvokableClassRegistry r;
    r.RegisterInterface(iface, "http://tempuri.org/", "utf-8", "", "");
    // The return name is taken out of the attribute text, not passed as an argument of its own.
    r.RegisterMethodInfo(iface, "AdicionarCarga", "", "[ReturnName=\"AdicionarCargaResult\"]", 5);
    r.RegisterParamInfo(iface, "AdicionarCarga", "cargaIntegracao", "", "[Namespace=\"http://schemas.example/Carga\"]",
                        4);
    r.RegisterParamInfo(iface, "AdicionarCarga", "pedidos", "",
                        "[Namespace=\"http://schemas.example/Pedido\", ArrayItemName=\"Pedido\"]", 4);
    r.RegisterParamInfo(iface, "AdicionarCarga", "forma", "", "", 0);
    // The result is registered like any parameter, after the others. Since registration order is
    // kept, it is the one params.back() returns.
    r.RegisterParamInfo(iface, "AdicionarCarga", "AdicionarCargaResult", "", "[Namespace=\"http://tempuri.org/\"]", 4);
    EXPECT_EQ(r.ReturnName("ICargas", "AdicionarCarga"), "AdicionarCargaResult");
    const TMethodEntry* m = r.FindMethod("ICargas", "AdicionarCarga");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->flags, 5);
    ASSERT_EQ(m->params.size(), 4u);
    EXPECT_EQ(m->params[0].name, "cargaIntegracao");
    EXPECT_EQ(m->params[0].nameSpace, "http://schemas.example/Carga");
    EXPECT_EQ(m->params[1].arrayItemName, "Pedido");
    EXPECT_EQ(m->params[1].nameSpace, "http://schemas.example/Pedido");
    EXPECT_EQ(m->params[2].flags, 0);
    EXPECT_EQ(m->params.back().name, "AdicionarCargaResult");
    // Pointers are compared, so both lookups must reach the same stored entry and not two equal
    // copies.
    EXPECT_EQ(r.FindInterfaceByIID(iface.iid), r.FindInterface("ICargas"));
    EXPECT_EQ(r.FindInterface("ICargas")->encoding, "utf-8");
    // The log holds names and flags, never a namespace.
    for (const auto& call : r.Calls())
        for (const auto& name : call.names) EXPECT_EQ(name.find("http"), std::string::npos) << name;
    // One interface, one method and four parameters make six calls, so index 5 is the result
    // parameter.
    EXPECT_EQ(r.Calls().size(), 6u);
    EXPECT_EQ(r.Calls()[5].names, (std::vector<std::string>{"ICargas", "AdicionarCarga", "AdicionarCargaResult"}));
}

TEST(InvocationRegistry, ASecondRegistrationOfAnInterfaceKeepsTheFirst) {
    TInvokableClassRegistry r;
    r.RegisterInterface(iface, "http://tempuri.org/", "utf-8");
    // Same name and IID with another namespace and encoding. The call neither adds a second entry
    // nor overwrites the first.
    r.RegisterInterface(iface, "urn:other", "ISO-8859-1");
    ASSERT_EQ(r.Interfaces().size(), 1u);
    EXPECT_EQ(r.Interfaces()[0].nameSpace, "http://tempuri.org/");
}

TEST(InvocationRegistry, AnInterfaceListsTheOperationsItDeclaresRegisteredOrNot) {
    // Declared before the registry, which is handed this vector's address, so the declarations
    // outlive the registry.
    const std::vector<TOperationDecl> declared = {
        {"AS_Execute",
         {{"ProviderName", "WideString"},
          {"CommandText", "WideString"},
          {"Params", "Variant", TParamDirection::InOut},
          {"OwnerData", "Variant", TParamDirection::InOut}},
         ""},
        {"ConsultaCep", {{"pHashAut", "WideString"}, {"cep", "WideString"}, {"pInfo", "WideString"}}, "CepStructArray"},
    };
    TInvokableClassRegistry r;
    r.RegisterInterface({"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", &declared}, "urn:U_SDM-ISDMCep", "utf-8");
    const TInterfaceEntry& e = r.Interfaces().at(0);
    EXPECT_TRUE(e.methods.empty());  // declared only: nothing registered, nothing in the call log but the interface
    EXPECT_EQ(r.Calls().size(), 1u);
    ASSERT_EQ(e.operations.size(), 2u);
    const TOperationDecl* execute = r.FindOperation("ISDMCep", "AS_Execute");
    ASSERT_NE(execute, nullptr);
    EXPECT_EQ(execute->resultType, "");
    EXPECT_EQ(execute->params.at(2).direction, TParamDirection::InOut);
    EXPECT_EQ(r.FindOperation("ISDMCep", "ConsultaCep")->resultType, "CepStructArray");
    // An unknown operation and an unknown interface both give nullptr. The interface name has to
    // match whole: "ISDM" does not find "ISDMCep".
    EXPECT_EQ(r.FindOperation("ISDMCep", "Nenhuma"), nullptr);
    EXPECT_EQ(r.FindOperation("ISDM", "ConsultaCep"), nullptr);
}

TEST(ScopedRegistries, StandInForTheLibrarysWhileTheyLiveInnermostFirst) {
    TInvokableClassRegistry& library = InvRegistry();
    TRemotableTypeRegistry& libraryTypes = RemClassRegistry();
    // The library's registry may already hold calls made by the program itself, so the count is
    // compared before and after instead of being expected to be zero.
    const std::size_t libraryCalls = library.Calls().size();
    {
        TScopedRegistries outer;
        EXPECT_NE(&InvRegistry(), &library);
        EXPECT_NE(&RemClassRegistry(), &libraryTypes);
        InvRegistry().RegisterInterface(iface, "urn:x", "utf-8");
        // Kept so that the end of the inner scope can be shown to bring back this very object with
        // its contents, not a fresh empty one.
        TInvokableClassRegistry* outerRegistry = &InvRegistry();
        {
            TScopedRegistries inner;
            EXPECT_EQ(InvRegistry().FindInterface("ICargas"), nullptr);  // starts empty
            RemClassRegistry().RegisterXSInfo({"ArrayOfint"}, "urn:a", "ArrayOfint");
        }
        EXPECT_EQ(&InvRegistry(), outerRegistry);
        EXPECT_NE(InvRegistry().FindInterface("ICargas"), nullptr);
        EXPECT_TRUE(RemClassRegistry().Entries().empty());  // the inner one's went with it
    }
    EXPECT_EQ(&InvRegistry(), &library);
    EXPECT_EQ(&RemClassRegistry(), &libraryTypes);
    EXPECT_EQ(library.Calls().size(), libraryCalls);
}

TEST(AttributeTexts, ComposedAndParsedBack) {
    struct Case {
        TAttributes pairs;
        const char* text;
    };
    // Each pair of values is checked both ways. A quote inside a value is doubled in the text, so
    // a"b travels as "a""b" and is read back as a"b. No attributes at all give an empty text,
    // without brackets.
    const Case cases[] = {
        {{{atReturnName, "BuscarResult"}}, "[ReturnName=\"BuscarResult\"]"},
        {{{atNamespace, "http://x/"}, {atArrayItemName, "int"}}, "[Namespace=\"http://x/\", ArrayItemName=\"int\"]"},
        {{{atArrayItemName, "a\"b"}}, "[ArrayItemName=\"a\"\"b\"]"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComposeAttributes(c.pairs), c.text);
        EXPECT_EQ(ParseAttributes(c.text), c.pairs);
    }
    // A pair with an empty value is left out when composing, so such a list does not come back
    // whole from its text. That is why it stands outside the table.
    EXPECT_EQ(ComposeAttributes({{atNamespace, ""}, {atArrayItemName, "x"}}), "[ArrayItemName=\"x\"]");
    EXPECT_EQ(AttributeValue("[Namespace=\"u\", ArrayItemName=\"i\"]", atArrayItemName), "i");
    EXPECT_EQ(AttributeValue("[Namespace=\"u\"]", atReturnName), "");
    // The grammar is strict. In turn these lack the brackets, the quotes around the value, the
    // blank after the comma, an attribute after the separator, the name, and the closing quote.
    for (const char* bad : {"Namespace=\"u\"", "[Namespace=u]", "[Namespace=\"u\",ArrayItemName=\"i\"]",
                            "[Namespace=\"u\", ]", "[=\"u\"]", "[Namespace=\"u]"})
        EXPECT_THROW(ParseAttributes(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace platform::soap
