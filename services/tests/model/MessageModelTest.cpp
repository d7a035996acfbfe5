/*
 * Exercises messages built from the fixture's table: which fields count as stored, who owns an
 * assigned object, and in what order a dying message lets go of its contents. Tests create objects
 * through New and Value, which label them, hand them to setters, reset the holder and compare the
 * log that the fixture's release hook has filled. A setter that replaces something returns the old
 * content to the caller, and one that refuses leaves both sides as they were. Other tests cover
 * the data context, number widths and base64.
 */
#include <functional>
#include <stdexcept>

#include "ModelFixture.h"
#include "platform/soap/Remotable.h"

namespace services::testing {
namespace {

using platform::soap::TXSDateTime;
using platform::soap::TXSDecimal;

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out;
}

// Names come in the order of Fields(), so expected strings follow the table and not the order of
// assignment. A field without the optional bit shows up here even if nobody set it.
std::string storedFields(const TMessage& m) {
    std::vector<std::string> names;
    for (const FieldDecl* f : m.Fields())
        if (m.Stored(f->name)) names.push_back(f->name);
    return join(names);
}

// The edge cases of the message model, each a small story with what it shows.
TEST_F(ModelTest, EdgeCasesOfTheMessageModel) {
    struct Case {
        const char* what;
        std::function<std::string()> run;
        const char* expected;
    };
    // Building the array runs nothing; each lambda captures the fixture by reference and does its
    // work when the loop below calls it. A row can therefore count on empty logs.
    const Case cases[] = {
        {"a new object answers false to every stored test and holds the first value of its enumeration",
         [&] {
             auto v = New("Veiculo4");
             return "[" + storedFields(*v) + "] " + v->GetEnumName("Situacao");
         },
         "[] NaLogistica"},
        {"an empty value of every kind marks its field",
         [&] {
             // Setting is what marks a field, whatever the value: zero, false, an empty list and
             // null count too. Fields left out here, such as Peso and Valor, stay out of the
             // result, whereas Esquema is in it without having been set.
             auto t = New("Tudo2");
             t->SetString("Apelido", "");
             t->SetBytes("Corpo", "");
             t->SetVariant("Dados", platform::Value());
             t->SetDocument("Documento", nullptr);
             t->SetInt("Grande", 0);
             t->SetInt("Inteiro", 0);
             t->SetValues("Lacres", {});
             t->SetBool("Pronto", false);
             t->SetObject("Quando", nullptr);
             t->SetString("Wide", "");
             return storedFields(*t);
         },
         // the two documents are always written
         "Apelido Corpo Dados Documento Esquema Grande Inteiro Lacres Pronto Quando Wide"},
        {"A then B into one field: the holder releases B only and A comes back to the caller",
         [&] {
             auto v = New("Veiculo4");
             auto back1 = v->SetObject("CapacidadeMaximaTanque", Value<TXSDecimal>("A"));
             auto back2 = v->SetObject("CapacidadeMaximaTanque", Value<TXSDecimal>("B"));
             // The label is looked up by address, which works because back2 now owns A and keeps
             // it alive. A is still alive when the holder is reset, so the log has B alone.
             std::string got = std::string(back1 ? "first gave something back" : "first gave nothing back") +
                               "; second gave back " + labels[back2.get()];
             v.reset();
             return got + "; released " + join(released);
         },
         "first gave nothing back; second gave back A; released Veiculo4.CapacidadeMaximaTanque=B"},
        {"slots A, empty, B released in that order before any object field",
         [&] {
             // The decimal is assigned first and still goes last. The null slot is passed over
             // without closing the gap, so B is logged with index 2 and not 1.
             auto v = New("Veiculo4");
             v->SetObject("CapacidadeMaximaTanque", Value<TXSDecimal>("tanque"));
             MessageArray anexos;
             anexos.push_back(New("Anexo2", "A"));
             anexos.push_back(nullptr);
             anexos.push_back(New("Anexo2", "B"));
             v->SetObjects("Anexos", std::move(anexos));
             v.reset();
             return join(released);
         },
         "Veiculo4.Anexos[0]=A Veiculo4.Anexos[2]=B Veiculo4.CapacidadeMaximaTanque=tanque"},
        {"nothing assigned releases nothing",
         [&] {
             New("Veiculo4").reset();
             New("RetornoMensagemModelo2").reset();
             return "[" + join(released) + "]";
         },
         "[]"},
        {"an element-class object behaves as its class: same fields, marks and release",
         [&] {
             // The log names the holder by its own class, hence Veiculo2 in the entry although the
             // seven fields are declared on Veiculo4.
             auto e = New("Veiculo2");
             std::string got = std::to_string(e->Fields().size()) + " fields, [" + storedFields(*e) + "]";
             e->SetString("Placa", "ABC1D23");
             e->SetObject("CapacidadeMaximaTanque", Value<TXSDecimal>("tanque"));
             got += ", [" + storedFields(*e) + "]";
             e.reset();
             return got + ", " + join(released);
         },
         "7 fields, [], [CapacidadeMaximaTanque Placa], Veiculo2.CapacidadeMaximaTanque=tanque"},
        {"an element-class object is accepted where its class is declared",
         [&] {
             auto v = New("Veiculo4");
             MessageArray reboques;
             reboques.push_back(New("Veiculo2", "reboque"));
             v->SetObjects("Reboques", std::move(reboques));
             v->SetObject("Proprietario", New("Pessoa", "dono"));
             v.reset();
             return join(released);
         },
         "Veiculo4.Reboques[0]=reboque Veiculo4.Proprietario=dono"},
        {"an Objeto set to false is written; never set it is absent",
         [&] {
             auto set = New("RetornoOfboolean2");
             set->SetBool("Objeto", false);
             auto never = New("RetornoOfboolean2");
             return std::string(set->Stored("Objeto") ? "written" : "absent") + "/" +
                    (never->Stored("Objeto") ? "written" : "absent");
         },
         "written/absent"},
        {"a plain record writes every field though none was assigned", [&] { return storedFields(*New("CepStruct")); },
         "bairro cep cidade codigo logradouro uf"},
        {"an always-written class writes every field though none was assigned",
         [&] { return storedFields(*New("BookingPortageFreight2")); }, "Amount Currency Date"},
        {"a nillable Boolean has no nil state: unset reads false, set holds its value",
         [&] {
             // Flags 5 is the optional and nillable bits together. Being nillable adds no third
             // state to the getter, so Stored is what tells an unset field from one set to false.
             auto t = New("Tudo2");
             std::string got = std::string(t->GetBool("Pronto") ? "true" : "false") + "/" +
                               (t->Stored("Pronto") ? "stored" : "unset");
             t->SetBool("Pronto", true);
             return got + " " + (t->GetBool("Pronto") ? "true" : "false") + "/" +
                    (t->Stored("Pronto") ? "stored" : "unset") + " flags " + std::to_string(t->Field("Pronto").flags);
         },
         "false/unset true/stored flags 5"},
        {"a read marks nothing and creates nothing",
         [&] {
             auto v = New("Veiculo4");
             bool empty = v->GetObject("Proprietario") == nullptr && v->GetObjects("Anexos").empty();
             return std::string(empty ? "empty" : "filled") + " [" + storedFields(*v) + "]";
         },
         "empty []"},
        {"an array handed over is owned; the one it replaces comes back with its elements alive",
         [&] {
             auto v = New("Veiculo4");
             MessageArray first;
             first.push_back(New("Anexo2", "old"));
             v->SetObjects("Anexos", std::move(first));
             MessageArray second;
             second.push_back(New("Anexo2", "new"));
             MessageArray back = v->SetObjects("Anexos", std::move(second));
             // back owns the old array until the lambda returns, so its element can still be
             // looked up here and is missing from the log of the reset that follows.
             std::string got = "back " + labels[back[0].get()];
             v.reset();
             return got + "; released " + join(released);
         },
         "back old; released Veiculo4.Anexos[0]=new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture object. Without this, a row would see the releases of the row
        // before, and a new object placed at a freed address could pick up an old label.
        released.clear();
        labels.clear();
        EXPECT_EQ(c.run(), c.expected);
    }
}

// Two passes are expected over the declaration: arrays first, then single objects, each in table
// order. The table has Anexos, CapacidadeMaximaTanque, Equipamentos, Proprietario, Reboques;
// taking the arrays out first gives Anexos, Equipamentos, Reboques, and then
// CapacidadeMaximaTanque and Proprietario.
TEST_F(ModelTest, ArraysGoBeforeObjectsWhateverTheirPlaceInTheDeclaration) {
    auto v = New("Veiculo4");
    // Assigned in another order than the declaration's, to show the release keeps the declaration's.
    v->SetObject("Proprietario", New("Pessoa2", "dono"));
    MessageArray reboques;
    reboques.push_back(New("Veiculo4", "reboque"));
    v->SetObjects("Reboques", std::move(reboques));
    v->SetObject("CapacidadeMaximaTanque", Value<TXSDecimal>("tanque"));
    MessageArray equipamentos;
    equipamentos.push_back(New("Equipamento2", "rastreador"));
    v->SetObjects("Equipamentos", std::move(equipamentos));
    MessageArray anexos;
    anexos.push_back(New("Anexo2", "foto"));
    v->SetObjects("Anexos", std::move(anexos));
    v.reset();
    EXPECT_EQ(join(released),
              "Veiculo4.Anexos[0]=foto Veiculo4.Equipamentos[0]=rastreador Veiculo4.Reboques[0]=reboque "
              "Veiculo4.CapacidadeMaximaTanque=tanque Veiculo4.Proprietario=dono");
}

// Listing and release run in opposite directions across the levels: Fields() starts with the base,
// release starts with the derived class. Arrays go before objects within one level and not across
// the whole message, so Data, an object of the derived level, is released before the base's array
// MensagensErro.
TEST_F(ModelTest, TheDerivedLevelGoesBeforeItsBase) {
    auto r = New("RetornoMensagemModelo2");
    std::vector<std::string> fields;
    for (const FieldDecl* f : r->Fields()) fields.push_back(f->name);
    EXPECT_EQ(join(fields), "Codigo MensagensErro Data MensagensAviso MensagensSucesso");  // the base's first
    auto list = [&](const char* label) {
        MessageArray a;
        a.push_back(New("Mensagem2", label));
        return a;
    };
    r->SetObjects("MensagensErro", list("erro"));
    r->SetObjects("MensagensSucesso", list("sucesso"));
    r->SetObjects("MensagensAviso", list("aviso"));
    r->SetObject("Codigo", Value<TXSDecimal>("codigo"));
    r->SetObject("Data", Value<TXSDateTime>("data"));
    r.reset();
    EXPECT_EQ(join(released),
              "RetornoMensagemModelo2.MensagensAviso[0]=aviso RetornoMensagemModelo2.MensagensSucesso[0]=sucesso "
              "RetornoMensagemModelo2.Data=data RetornoMensagemModelo2.MensagensErro[0]=erro "
              "RetornoMensagemModelo2.Codigo=codigo");
}

// Counts destructions through a reference, so the counter must outlive the document. The test
// below declares the counter first, which makes it the last of its locals to go.
struct CountedDocument : IXMLDocument {
    explicit CountedDocument(int& gone) : gone_(gone) {}
    ~CountedDocument() override { ++gone_; }
    std::string XML() const override { return "<Table/>"; }
    int& gone_;
};

// The hook reports objects held in object fields and arrays of objects. Plain values and strings
// leave no entry, and neither do documents, which are shared: dropping the test's own pointer
// leaves the two counts held by Documento and Esquema, and the document dies when the message
// gives up the second.
TEST_F(ModelTest, ValuesStringsAndDocumentsAreNeverReleasedOneByOne) {
    int documentsGone = 0;
    auto document = std::make_shared<CountedDocument>(documentsGone);
    auto t = New("Tudo2");
    t->SetValues("Lacres", {platform::Value("L1"), platform::Value("L2")});
    t->SetValues("Numeros", {platform::Value(1), platform::Value(2)});
    t->SetString("Apelido", "curto");
    t->SetVariant("Dados", platform::Value(3.5));
    t->SetDocument("Documento", document);
    t->SetDocument("Esquema", document);
    document.reset();
    EXPECT_EQ(documentsGone, 0);  // the message still counts it, twice
    t.reset();
    EXPECT_EQ(join(released), "");
    EXPECT_EQ(documentsGone, 1);
}

TEST_F(ModelTest, ATreeIsReleasedOnceWithItsRoot) {
    // The context must be active before the first New, because an object is entered when it is
    // created.
    platform::soap::TDataContext context;
    context.Activate();
    auto root = New("Veiculo4", "raiz");
    MessageArray reboques;
    for (const char* label : {"r1", "r2"}) {
        auto reboque = New("Veiculo4", label);
        MessageArray anexos;
        anexos.push_back(New("Anexo2", std::string(label) + ".anexo"));
        reboque->SetObjects("Anexos", std::move(anexos));
        reboque->SetObject("Proprietario", New("Pessoa2", std::string(label) + ".dono"));
        reboques.push_back(std::move(reboque));
    }
    root->SetObjects("Reboques", std::move(reboques));
    // One root, two trailers, and for each trailer one attachment and one owner: 1 + 2 + 2 + 2 =
    // 7. Moving them into the tree changes nothing in the count.
    EXPECT_EQ(context.Count(), 7u);
    root.reset();
    context.Deactivate();
    EXPECT_EQ(context.Count(), 0u);  // every object gone, each once (a second release would not be in the context)
    // A trailer is logged before its own contents, and r1 is finished with everything below it
    // before r2 begins. The label "raiz" does not appear, since the root has no holder to release
    // it.
    EXPECT_EQ(join(released),
              "Veiculo4.Reboques[0]=r1 Veiculo4.Anexos[0]=r1.anexo Veiculo4.Proprietario=r1.dono "
              "Veiculo4.Reboques[1]=r2 Veiculo4.Anexos[0]=r2.anexo Veiculo4.Proprietario=r2.dono");
}

TEST_F(ModelTest, AnAssignmentThatWouldMakeACycleIsRefusedAndChangesNothing) {
    {  // Fronteira2 holding itself
        auto f = New("Fronteira2");
        // For a moment two owners point at one object. This works because a refused SetObject
        // leaves the caller's pointer filled; self must then let go through release() before the
        // block ends, or f would be deleted twice.
        ObjectPtr self(f.get());
        EXPECT_THROW(f->SetObject("Fronteira", std::move(self)), std::logic_error);
        EXPECT_EQ(self.get(), f.get());  // still the caller's
        self.release();
        EXPECT_EQ(f->GetObject("Fronteira"), nullptr);
        EXPECT_FALSE(f->Stored("Fronteira"));
    }
    {  // Pessoa2 and DadosBancarios2 holding each other
        auto pessoa = New("Pessoa2");
        auto dados = New("DadosBancarios2");
        TMessage* dadosHeld = dados.get();
        pessoa->SetObject("DadosBancarios", std::move(dados));
        // The pointer is first moved into an ObjectPtr variable. Passing the MessagePtr itself
        // would need a temporary of the other type, which could take Pessoa2 with it when the call
        // throws. Here a single owner remains, so no release() is needed afterwards.
        ObjectPtr pessoaObject(pessoa.release());
        EXPECT_THROW(dadosHeld->SetObject("Pessoa", std::move(pessoaObject)), std::logic_error);
        ASSERT_TRUE(pessoaObject);
        EXPECT_EQ(dadosHeld->GetObject("Pessoa"), nullptr);
        EXPECT_FALSE(dadosHeld->Stored("Pessoa"));
        EXPECT_EQ(static_cast<TMessage&>(*pessoaObject).GetObject("DadosBancarios"), dadosHeld);
    }
    {  // a Veiculo4 among its own trailers, after a trailer of its own
        auto v = New("Veiculo4");
        MessageArray first;
        first.push_back(New("Veiculo4", "reboque"));
        v->SetObjects("Reboques", std::move(first));
        TMessage* reboque = v->GetObjects("Reboques")[0].get();
        // The first element is acceptable and the second is the vehicle itself, so this shows that
        // one bad element refuses the whole array. The trailer assigned earlier must stay in
        // place, and trailers must keep both entries.
        MessageArray trailers;
        trailers.push_back(New("Veiculo4"));
        trailers.push_back(MessagePtr(v.get()));
        EXPECT_THROW(v->SetObjects("Reboques", std::move(trailers)), std::logic_error);
        ASSERT_EQ(trailers.size(), 2u);
        // v still owns this object, so the second pointer is emptied before trailers is destroyed.
        // The other element belongs to trailers alone and is freed with it.
        trailers[1].release();
        ASSERT_EQ(v->GetObjects("Reboques").size(), 1u);
        EXPECT_EQ(v->GetObjects("Reboques")[0].get(), reboque);
        // ...and a trailer taking its own vehicle
        ObjectPtr vehicle(v.get());
        MessageArray back;
        back.push_back(MessagePtr(static_cast<TMessage*>(vehicle.release())));
        // The vehicle is not the trailer itself but already holds it, so comparing the new element
        // with its receiver would not be enough to find this cycle.
        EXPECT_THROW(reboque->SetObjects("Reboques", std::move(back)), std::logic_error);
        // Gives up the second ownership, as above. If the call had taken the element, reboque
        // would hold the vehicle that owns it.
        back[0].release();
        EXPECT_TRUE(reboque->GetObjects("Reboques").empty());
        EXPECT_FALSE(reboque->Stored("Reboques"));
    }
}

// The class of an object is checked before anything is stored, so a refused assignment leaves no
// mark. Temporaries passed here are freed with their statement, while wrong keeps its element
// until the test ends.
TEST_F(ModelTest, AnObjectOfAnotherClassIsRefused) {
    auto v = New("Veiculo4");
    EXPECT_THROW(v->SetObject("Proprietario", New("Fronteira2")), std::logic_error);
    EXPECT_THROW(v->SetObject("CapacidadeMaximaTanque", std::make_unique<TXSDateTime>()), std::logic_error);
    MessageArray wrong;
    wrong.push_back(New("Equipamento2"));
    EXPECT_THROW(v->SetObjects("Anexos", std::move(wrong)), std::logic_error);
    EXPECT_EQ(storedFields(*v), "");
    // Situacao exists but is an enumeration, so reading it as text is a wrong use of a known
    // field; Cor is not in the table. Since std::invalid_argument derives from std::logic_error,
    // this line would accept either type, and the next one is the stricter.
    EXPECT_THROW(v->GetString("Situacao"), std::logic_error);
    EXPECT_THROW(v->GetString("Cor"), std::invalid_argument);
}

// Membership is decided at creation: an object made before Activate or after Deactivate stays
// outside, and destroying a member takes it out. Values such as TXSDecimal take part in the same
// way as messages.
TEST_F(ModelTest, TheDataContextKnowsAMessageFromItsCreationToItsRelease) {
    auto before = New("Anexo2");
    EXPECT_EQ(before->DataContext(), nullptr);  // no context active
    platform::soap::TDataContext context;
    context.Activate();
    auto a = New("Anexo2");
    auto decimal = std::make_unique<TXSDecimal>("10.50");
    EXPECT_TRUE(context.Contains(a.get()));
    EXPECT_TRUE(context.Contains(decimal.get()));
    // Kept as an address to ask about after the object is gone; it is not dereferenced. The count
    // of 1 that follows is the decimal.
    const TMessage* gone = a.get();
    a.reset();
    EXPECT_FALSE(context.Contains(gone));
    EXPECT_EQ(context.Count(), 1u);
    context.Deactivate();
    auto after = New("Anexo2");
    EXPECT_FALSE(context.Contains(after.get()));
    EXPECT_EQ(decimal->NativeToXS(), "10.50");
}

TEST_F(ModelTest, NumbersAreStoredAtTheirFieldsWidthAndTextsCopied) {
    auto t = New("Tudo2");
    // Three times 2^32, so a store of 32 bits would leave 0. The narrower fields do cut their
    // values: 40000 in SmallInt reads back as 40000 - 65536 = -25536, and 300 in Byte as 300 - 256
    // = 44.
    t->SetInt("Grande", 4'294'967'296LL * 3);
    t->SetInt("Inteiro", -2);
    t->SetInt("Pequeno", 40000);
    t->SetInt("Unidade", 300);
    t->SetDouble("Peso", 1.25);
    std::string text = "Poupança";
    t->SetString("Wide", text);
    text = "changed";
    EXPECT_EQ(t->GetInt("Grande"), 12'884'901'888LL);
    EXPECT_EQ(t->GetInt("Inteiro"), -2);
    EXPECT_EQ(t->GetInt("Pequeno"), static_cast<std::int16_t>(40000));
    EXPECT_EQ(t->GetInt("Unidade"), 300 % 256);
    EXPECT_EQ(t->GetDouble("Peso"), 1.25);
    EXPECT_EQ(t->GetString("Wide"), "Poupança");
    auto d = New("DadosBancarios2");
    d->SetEnumName("Tipo", "LançamentoDeLinhas");
    // Ordinals count from 0 in table order: Corrente, Poupança, LançamentoDeLinhas.
    EXPECT_EQ(d->GetOrdinal("Tipo"), 2);
    EXPECT_THROW(d->SetEnumName("Tipo", "Poupanca"), std::invalid_argument);  // letter for letter
}

TEST_F(ModelTest, AStreamBodyHoldsBytesWhoseTextIsBase64) {
    auto t = New("Tudo2");
    // The explicit length is needed because the first byte is zero and would end a C string at
    // once. The escape \x10 stops before P, which is not a hexadecimal digit. In base64 the first
    // three bytes give AP8Q and "PDF" gives UERG.
    const std::string bytes("\x00\xff\x10PDF", 6);
    t->SetBytes("Corpo", bytes);
    EXPECT_EQ(t->GetBase64("Corpo"), "AP8QUERG");
    t->SetBase64("Corpo", "TWE=");
    EXPECT_EQ(t->GetBytes("Corpo"), "Ma");
    struct Round {
        std::string bytes, text;
    };
    // Covers the remainders of the length divided by three: one byte left over takes two padding
    // signs, two take one, and none takes none. Empty input gives empty output both ways.
    for (const Round& r : {Round{"", ""}, Round{"M", "TQ=="}, Round{"Ma", "TWE="}, Round{"Man", "TWFu"}}) {
        EXPECT_EQ(EncodeBase64(r.bytes), r.text);
        EXPECT_EQ(DecodeBase64(r.text), r.bytes);
    }
    // In turn: a length that is not a multiple of four, a single digit whose 6 bits cannot fill a
    // byte, a digit after the padding, a character outside the alphabet, and padding at the front.
    for (const char* bad : {"TQ=", "T===", "TQ=a", "T!==", "=TQ="})
        EXPECT_THROW(DecodeBase64(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace services::testing
