// The helpers the service units register through: a table's keys filled in,
// the operation lines of the platform's services, a type's attribute text and
// the refusal of a name the table does not declare.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/common/Registration.h"
#include "services/common/TiposCompartilhados.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using Strings = std::vector<std::string>;

// A small table with one case of each sort: an enumeration, an array of a class, an array of a
// simple type, a class with its element class, and a text type. ArrayOfItem refers to Item2 before
// the line that declares it, and ArrayOfint has a fixed namespace without a key.
const char* const table = R"(
enum Situacao ns {ns}/e : Aberta Fechada
array ArrayOfItem of Item2 xml ArrayOfItemX ns {ns}/a
array ArrayOfint of Integer ns urn:arrays
class Item2 xml Item ns {ns}/c elem Item
  field Lista ArrayOfint items int
  field Nome string
text Texto ns {ns}/t
)";

TEST(RegistrationHelpers, KeysAreFilledEverywhereAndEachLoadKeepsItsOwnDeclarations) {
    const Schema& first = LoadKept(table, {{"ns", "urn:um"}});
    const Schema& second = LoadKept(table, {{"ns", "urn:dois"}});
    EXPECT_NE(&first, &second);
    // Read after the second load, so it also shows that loading the same table again with another
    // key value leaves the first schema as it was.
    EXPECT_EQ(first.FindClass("Item2")->nameSpace, "urn:um/c");
    EXPECT_EQ(first.FindEnum("Situacao")->nameSpace, "urn:um/e");
    EXPECT_EQ(second.FindArray("ArrayOfItem")->nameSpace, "urn:dois/a");
    // Not quite the table's order: Texto is written last but comes before the classes. Classes
    // close the list, each followed by its element class.
    EXPECT_EQ(DeclaredTypes(first), (Strings{"Situacao", "ArrayOfItem", "ArrayOfint", "Texto", "Item2", "Item"}));
}

TEST(RegistrationHelpers, TypesRegisterUnderTheirNamesWithTheXmlNameAsExternalWhereItDiffers) {
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    const Schema& schema = LoadKept(table, {{"ns", "urn:x"}});
    testing::RegistryWatch watch;
    RegisterTypes(schema, DeclaredTypes(schema));
    // Item2's item name is registered right after it and before Item. The element class has no
    // item-name call of its own, and the field Nome, being no array, has none either.
    EXPECT_EQ(watch.TypeCalls(), (Strings{"RegisterXSInfo Situacao", "RegisterXSInfo ArrayOfItem",
                                          "RegisterXSInfo ArrayOfint", "RegisterXSInfo Texto", "RegisterXSClass Item2",
                                          "RegisterExternalPropName Item2.Lista", "RegisterXSClass Item"}));
    // An external name is recorded only where the two names differ: ArrayOfItem is ArrayOfItemX in
    // XML, while Situacao and Item go by their own names and leave it empty.
    EXPECT_EQ(watch.Entry("ArrayOfItem").externalName, "ArrayOfItemX");
    EXPECT_EQ(watch.Entry("Item2").externalName, "Item");
    EXPECT_EQ(watch.Entry("Item").externalName, "");
    EXPECT_EQ(watch.Entry("Situacao").externalName, "");
    EXPECT_THROW(RegisterTypes(schema, {"Nenhum"}), std::logic_error);
    EXPECT_THROW(TypeOf(schema, "Nenhum"), std::logic_error);
}

TEST(RegistrationHelpers, AttributeTextsNameTheTypesNamespaceAndAnArraysItems) {
    const Schema& schema = LoadKept(table, {{"ns", "urn:x"}});
    struct Case {
        const char* type;
        bool items;
        const char* text;
    };
    // The item name is the element's XML name: ArrayOfItem holds Item2 but says "Item", and
    // ArrayOfint holds Integer but says "int". With items false the array gives its namespace
    // alone; for types that are no arrays the text has no item part even when items is true.
    for (const Case& c :
         {Case{"Item2", true, R"([Namespace="urn:x/c"])"},
          Case{"ArrayOfItem", true, R"([Namespace="urn:x/a", ArrayItemName="Item"])"},
          Case{"ArrayOfItem", false, R"([Namespace="urn:x/a"])"},
          Case{"ArrayOfint", true, R"([Namespace="urn:arrays", ArrayItemName="int"])"},
          Case{"Situacao", true, R"([Namespace="urn:x/e"])"}, Case{"Texto", true, R"([Namespace="urn:x/t"])"}})
        EXPECT_EQ(TypeAttributes(schema, c.type, c.items), c.text) << c.type;
    EXPECT_THROW(TypeAttributes(schema, "Nenhum"), std::logic_error);
}

TEST(RegistrationHelpers, OperationLinesRegisterWhatTheRuleSaysAndTheResultLast) {
    // The rule sees only the type's name and answers with three things: whether the parameter
    // registers, its attribute text and its flags. Here Integer does not register, string gets
    // flag 4 and other types get 0.
    auto rule = [](const std::string& type) -> ParamRule {
        if (type == "Integer") return {false, {}, 0};
        return {true, "[" + type + "]", type == "string" ? 4 : 0};
    };
    const auto ops = PlatformOperations(R"(
    Buscar id:Integer chave:string tipo:Situacao -> RetornoOfint2
    Contar -> RetornoOfint2
)",
                                        rule, "urn:r");
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].name, "Buscar");
    EXPECT_EQ(ops[0].resultAttributes, R"([ReturnName="BuscarResult"])");
    EXPECT_EQ(ops[0].flags, 5);
    // id is an Integer and drops out, so three entries remain: chave, tipo and the result. The
    // indexes below count these and not the parameters as written.
    ASSERT_EQ(ops[0].params.size(), 3u);
    EXPECT_EQ(ops[0].params[0].name, "chave");
    EXPECT_EQ(ops[0].params[0].flags, 4);
    EXPECT_EQ(ops[0].params[1].attributes, "[Situacao]");
    EXPECT_EQ(ops[0].params[1].flags, 0);
    EXPECT_EQ(ops[0].params[2].name, "BuscarResult");
    // The result does not go through the rule: its namespace is the last argument of
    // PlatformOperations, and its flags are 4.
    EXPECT_EQ(ops[0].params[2].attributes, R"([Namespace="urn:r"])");
    EXPECT_EQ(ops[0].params[2].flags, 4);
    ASSERT_EQ(ops[1].params.size(), 1u);
    // A line with no result, a parameter with no type and a line with no operation name are each
    // refused.
    for (const char* bad : {"Buscar id:Integer", "Buscar id -> R", "-> R"})
        EXPECT_THROW(PlatformOperations(bad, rule, "urn:r"), std::logic_error) << bad;
}

TEST(RegistrationHelpers, DeclaredOperationsKeepEveryParameterInOrderWithItsWayAndTheResult) {
    const auto ops = DeclaredOperations(R"(
    # a data provider's
    AS_ApplyUpdates ProviderName:WideString Delta:Variant MaxErrors:Integer OwnerData:Variant:var ErrorCount:Integer:out -> Variant
    AS_GetProviderNames -> Variant
    GravarLog Login:string Senha:string
)");
    using D = platform::soap::TParamDirection;
    // Three operations from four written lines: the one that starts with # is a comment and yields
    // nothing.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].name, "AS_ApplyUpdates");
    EXPECT_EQ(ops[0].resultType, "Variant");
    ASSERT_EQ(ops[0].params.size(), 5u);
    Strings got;
    // Writes each parameter back as name, type and way. The way is optional in the line: without a
    // third part it is "in", as for ProviderName, while var and out have to be spelled out.
    for (const auto& p : ops[0].params)
        got.push_back(p.name + ":" + p.type + ":" +
                      (p.direction == D::In      ? "in"
                       : p.direction == D::InOut ? "var"
                                                 : "out"));
    EXPECT_EQ(got, (Strings{"ProviderName:WideString:in", "Delta:Variant:in", "MaxErrors:Integer:in",
                            "OwnerData:Variant:var", "ErrorCount:Integer:out"}));
    EXPECT_TRUE(ops[1].params.empty());
    EXPECT_EQ(ops[2].resultType, "");  // returns nothing
    EXPECT_EQ(ops[2].params.size(), 2u);
    // Refused are a missing operation name, a way other than var or out, an empty type, an empty
    // name and a fourth part. A line without an arrow is accepted here, as GravarLog shows, unlike
    // in PlatformOperations.
    for (const char* bad : {"-> R", "a:b -> R", "Op x:Integer:ref", "Op x::out", "Op :Integer", "Op x:a:b:c"})
        EXPECT_THROW(DeclaredOperations(bad), std::logic_error) << bad;
}

TEST(RegistrationHelpers, AUseLineBringsTheSharedDeclarationInPlaceAndAnUnknownOneIsRefused) {
    const std::string table =
        "enum Mine ns urn:m : A B\nuse TipoDocumentoRetorno\nclass X2 xml X ns urn:x\n  use campos:Protocolos\n";
    // The two use lines work differently: the one at the start of a line becomes the whole shared
    // declaration, while the indented one inside class X2 becomes field lines of that class.
    const std::string expanded = ComTiposCompartilhados(table);
    // Finding the text at position 0 proves the place as well as the content: the shared
    // enumeration comes directly after Mine, where its use line stood.
    EXPECT_EQ(expanded.rfind("enum Mine ns urn:m : A B\nenum TipoDocumentoRetorno ", 0), 0u) << expanded;
    EXPECT_NE(expanded.find("class X2 xml X ns urn:x\n  field "), std::string::npos) << expanded;
    EXPECT_EQ(expanded.find("use "), std::string::npos);
    EXPECT_EQ(expanded.back(), '\n');
    // This input has no line break at its end and must expand all the same; the result loads as a
    // schema by itself, without any keys.
    const auto schema = Schema::Load(ComTiposCompartilhados("use TipoDocumentoRetorno"));
    EXPECT_EQ(schema->FindEnum("TipoDocumentoRetorno")->values, (Strings{"Nenhum", "PDF", "XML", "Todos"}));
    EXPECT_THROW(ComTiposCompartilhados("use NenhumTipo\n"), std::logic_error);
}

}  // namespace
}  // namespace services
