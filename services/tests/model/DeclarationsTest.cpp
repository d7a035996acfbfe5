/*
 * Checks how a text table of declarations becomes a Schema. Two tests read the schema that the
 * fixture loads from its own table: one compares class order, names and the links between
 * declarations, the other compares the kind and flag word of chosen fields. The last test needs no
 * fixture: it feeds Schema::Load short broken tables and expects a std::invalid_argument whose
 * text names the culprit.
 */
#include <stdexcept>

#include "ModelFixture.h"
#include "platform/soap/Remotable.h"

namespace services::testing {
namespace {

namespace soap = platform::soap;

TEST_F(ModelTest, TheTableKeepsItsDeclaredOrderAndNames) {
    std::vector<std::string> classes;
    for (const auto& c : schema->Classes()) classes.push_back(c->name);
    // Each class with fields followed at once by its element class; never sorted.
    // clang-format off
    const std::vector<std::string> expected = {
        "Anexo2", "Anexo", "Equipamento2", "Equipamento", "Veiculo4", "Veiculo2", "RetornoOfboolean2",
        "RetornoOfboolean", "BookingPortageFreight2", "BookingPortageFreight", "CepStruct", "Fronteira2",
        "Fronteira", "Pessoa2", "Pessoa", "DadosBancarios2", "DadosBancarios", "Mensagem2", "RetornoMensagem2",
        "RetornoMensagem", "RetornoMensagemModelo2", "RetornoMensagemModelo", "Tudo2"};
    // clang-format on
    EXPECT_EQ(classes, expected);
    // The table gives Veiculo4 the words "elem Veiculo2 elemxml Veiculo", so the element class has
    // one name in the schema and another in XML. The link runs one way: Veiculo2 is a Veiculo4,
    // not the reverse. That is what lets a Veiculo2 stand where Veiculo4 is declared.
    const ClassDecl& elem = Cls("Veiculo2");
    EXPECT_TRUE(elem.isElementClass);
    EXPECT_EQ(elem.xmlName, "Veiculo");
    EXPECT_EQ(elem.nameSpace, "urn:t");
    EXPECT_TRUE(elem.IsA(Cls("Veiculo4")));
    EXPECT_FALSE(Cls("Veiculo4").IsA(elem));
    EXPECT_EQ(Cls("Veiculo4").fields[0].itemName, "Anexo");
    EXPECT_EQ(schema->FindEnum("TipoConta")->values,
              (std::vector<std::string>{"Corrente", "Poupança", "LançamentoDeLinhas"}));
    // ArrayOfVeiculo comes before Veiculo4 in the table, so this also shows that a reference to a
    // later line gets resolved. StreamBody is written as an array of Byte, yet its kind is a
    // stream.
    EXPECT_EQ(schema->FindArray("ArrayOfVeiculo")->elementClass, &Cls("Veiculo4"));
    EXPECT_EQ(schema->FindArray("StreamBody")->elementKind, FieldKind::Stream);
    EXPECT_FALSE(Cls("Anexo2").OwnsObjects());
    EXPECT_TRUE(Cls("Veiculo4").OwnsObjects());
}

TEST_F(ModelTest, FlagsFollowTheDefaultsUnlessTheTableSaysOtherwise) {
    struct Case {
        const char* cls;
        const char* field;
        FieldKind kind;
        int flags;
    };
    // In these rows strings, variants, arrays and message objects get both bits by default, while
    // numbers, dates, decimals and enumerations get the optional bit alone. Words such as nillable
    // or unbounded adjust that, and "flags n" replaces it. A class marked required drops the
    // optional bit: Currency keeps nil, Amount ends at 0.
    const int opt = soap::ffOptional, nil = soap::ffNillable;
    const Case cases[] = {
        {"Tudo2", "Apelido", FieldKind::Text, opt | nil},
        {"Tudo2", "Corpo", FieldKind::Stream, opt},  // not nillable
        {"Tudo2", "Dados", FieldKind::Variant, opt | nil},
        {"Tudo2", "Documento", FieldKind::XmlDocument, 0},
        {"Tudo2", "Esquema", FieldKind::XmlDocument, soap::ffReference},
        {"Tudo2", "Grande", FieldKind::Int64, opt},
        {"Tudo2", "Lacres", FieldKind::ValueArray, opt | nil},
        {"Tudo2", "Pronto", FieldKind::Boolean, opt | nil},  // nillable
        {"Tudo2", "Quando", FieldKind::DateTime, opt},
        {"Tudo2", "Valor", FieldKind::Decimal, opt},
        {"Tudo2", "Wide", FieldKind::WideString, opt | nil},
        {"Tudo2", "Lista", FieldKind::ValueArray, opt | nil | soap::ffUnbounded | soap::ffUnqualified},
        {"Veiculo4", "Reboques", FieldKind::ObjectArray, opt | nil},
        {"Veiculo4", "Proprietario", FieldKind::Object, opt | nil},
        {"Veiculo4", "Situacao", FieldKind::Enumeration, opt},
        {"BookingPortageFreight2", "Currency", FieldKind::String, nil},  // an always-written class
        {"BookingPortageFreight2", "Amount", FieldKind::Double, 0},
        {"CepStruct", "codigo", FieldKind::Integer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.field);
        // The temporary message dies at the end of this statement while f is read below, so Field
        // must refer to a declaration that outlives the message.
        const FieldDecl& f = NewMessage(Cls(c.cls))->Field(c.field);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.flags, c.flags);
        EXPECT_EQ(f.optional(), (c.flags & opt) != 0);
    }
}

TEST(DeclarationTable, RefusesWhatItCannotStandBy) {
    struct Case {
        const char* what;
        const char* table;
        const char* message;
    };
    // Lines count from 1, and a duplicate is reported where the name comes up the second time.
    // Classes, arrays and scalar types share one set of names, hence the refusal of "class
    // string".
    const Case cases[] = {
        {"an unknown field type", "class A\n  field X Coisa\n", "line 2: unknown type Coisa of field X"},
        {"an unknown element type", "array ArrayOfCoisa of Coisa\n", "line 1: unknown element type Coisa"},
        {"an array without element", "array ArrayOfNada\n", "line 1: array ArrayOfNada without element type"},
        {"two classes of one name", "class A\nclass A\n", "line 2: duplicate name A"},
        {"a class named as an array", "array A of string\nclass A\n", "line 2: duplicate name A"},
        {"a class named as a scalar", "class string\n", "line 1: duplicate name string"},
        {"an element class named as another class", "class B\nclass A2 elem B\n", "duplicate name B"},
        {"two fields of one name", "class A\n  field X string\n  field X Integer\n", "line 3: duplicate field X"},
        {"a repeated enumeration value", "enum E : a b a\n", "line 1: duplicate value a"},
        {"an unknown base", "class A base B\n", "line 1: unknown base B"},
        {"a field outside a class", "field X string\n", "line 1: field outside a class"},
        {"an unreadable flag word", "class A\n  field X string flags x\n", "line 2: flags x unreadable"},
        {"an unknown line", "struct A\n", "line 1: unknown line \"struct\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Schema::Load(c.table);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Just a part of the text is compared, so a message may say more than the row asks
            // for. An exception of another type would leave the loop and the later rows would not
            // run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace services::testing
