// The cargo service's messages through the message model: starting values,
// always-written classes, release orders, wide integers, spellings and the
// refusal of cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/cargas/WSCargas.h"
#include "services/common/Message.h"

namespace services::cargas {
namespace {

namespace soap = platform::soap;

// Base of the message tests: objects are labelled by address when made, and the release hook turns
// each release back into its label, so a test can compare the order of freeing as plain text.
class CargasMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // A slot of 0 or more is the index of a list element. Objects without a label fall back to
        // class and field, such as "Fronteira2.FronteiraOutroLado", with "[]" added for a list
        // element.
        SetReleaseHook([this](const TMessage& holder, const FieldDecl& field, int slot, const soap::TRemotable& o) {
            auto label = labels.find(&o);
            released.push_back(label != labels.end()
                                   ? label->second
                                   : holder.Class().name + "." + field.name + (slot >= 0 ? "[]" : ""));
        });
    }
    // The hook holds this fixture's address; left in place, a message released later would write
    // into a destroyed object.
    void TearDown() override { SetReleaseHook(nullptr); }

    static const ClassDecl& cls(const std::string& name) {
        const ClassDecl* c = EsquemaCargas().FindClass(name);
        if (!c) throw std::invalid_argument("no class " + name);
        return *c;
    }
    MessagePtr make(const std::string& name, const std::string& label = {}) {
        MessagePtr m = NewMessage(cls(name));
        if (!label.empty()) labels[m.get()] = label;
        return m;
    }
    // Fills every owned field of a message with a new object labelled by its
    // path: one element per list, or as many as counted for that field; the
    // objects of the deep fields are filled in turn, one level down.
    void fill(TMessage& m, const std::string& path, const std::map<std::string, int>& counts = {},
              const std::set<std::string>& deep = {}) {
        for (const FieldDecl* f : m.Fields()) {
            const std::string at = path.empty() ? f->name : path + "." + f->name;
            // The set names fields, not paths. The objects below are filled by a call without
            // counts or deep fields, so filling ends one level down; without that bound a class
            // that contains itself, such as Veiculo4 through Reboques, would be filled without
            // end.
            const bool down = deep.count(f->name) != 0;
            if (f->kind == FieldKind::ObjectArray) {
                MessageArray elements;
                // Fields not named in counts get one element, and a count of 0 would give an empty
                // list. Reboques with 2 yields the labels "Reboques[0]" and "Reboques[1]".
                const auto n = counts.count(f->name) ? counts.at(f->name) : 1;
                for (int k = 0; k < n; ++k) {
                    const std::string slot = at + "[" + std::to_string(k) + "]";
                    elements.push_back(make(f->classType->name, slot));
                    if (down) fill(*elements.back(), slot);
                }
                m.SetObjects(f->name, std::move(elements));
            } else if (f->kind == FieldKind::Object) {
                MessagePtr o = make(f->classType->name, at);
                if (down) fill(*o, at);
                m.SetObject(f->name, std::move(o));
            } else if (f->kind == FieldKind::Decimal || f->kind == FieldKind::DateTime) {
                // The contents do not matter to the release tests; what counts is that the field
                // owns an object with an address of its own.
                ObjectPtr v = f->kind == FieldKind::Decimal ? ObjectPtr(new soap::TXSDecimal("1"))
                                                            : ObjectPtr(new soap::TXSDateTime("2026-01-01T00:00:00"));
                labels[v.get()] = at;
                m.SetObject(f->name, std::move(v));
            }
        }
    }
    // Takes the message over and destroys it, returning what the hook recorded meanwhile. Earlier
    // records are cleared first, and the root itself is not in the result because no field holds
    // it.
    std::vector<std::string> releaseOf(MessagePtr m) {
        released.clear();
        m.reset();
        return released;
    }

    std::map<const void*, std::string> labels;
    std::vector<std::string> released;
};

// Names of the fields marked for writing, parted by one space in the order of Fields(); an empty
// string means that nothing is marked.
std::string stored(const TMessage& m) {
    std::string out;
    for (const FieldDecl* f : m.Fields())
        if (m.Stored(f->name)) out += (out.empty() ? "" : " ") + f->name;
    return out;
}

TEST_F(CargasMessages, ANewMessageHoldsTheFirstValueOfEachEnumerationUnmarked) {
    struct Case {
        const char* cls;
        const char* field;
        const char* value;
    };
    const Case cases[] = {
        {"CTe3", "TipoTomador", "NaoInformado"},
        {"CargaSituacao2", "SituacaoCarga", "NaLogistica"},
        {"EnvioCancelamentoCarga2", "Situacao", "AgConfirmacao"},
        {"EnvioCancelamentoCarga2", "SituacaoCargaNoCancelamento", "NaLogistica"},
        {"Veiculo4", "TipoTagValePedagio", "CartaoTarget"},
        {"CargaCancelamento4", "SituacaoCancelamento", "Cancelada"},
        {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "Objeto", "Cancelada"},
        {"Componente2", "TipoComponenteFrete", "TODOS"},
        {"DadosBancarios2", "TipoContaBanco", "Nenhum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.field);
        auto m = make(c.cls);
        EXPECT_EQ(m->GetEnumName(c.field), c.value);
        EXPECT_EQ(m->GetOrdinal(c.field), 0);
        // Checked after the two reads: neither starting with a value nor being read marks the
        // field as set.
        EXPECT_FALSE(m->Stored(c.field));
    }
    // A list of enumeration values does not start with the first value: the enumeration begins
    // with Domingo, yet the list field of a new message is empty.
    EXPECT_EQ(EsquemaCargas().FindEnum("DiaSemana")->values.front(), "Domingo");
    auto carga = make("CargaIntegracao2");
    EXPECT_TRUE(carga->GetValues("DiasRestricaoEntrega").empty());
    EXPECT_FALSE(make("Veiculo4")->GetBool("PossuiTagValePedagio"));
    EXPECT_EQ(stored(*make("Veiculo4")), "");
}

TEST_F(CargasMessages, AlwaysWrittenClassesStoreEveryFieldOthersOnlyWhatWasSet) {
    // Nothing is set on this message or on the booking below, so their marks come from the class
    // and not from a setter.
    auto freight = make("BookingPortageFreight2");
    EXPECT_EQ(freight->Fields().size(), 18u);
    for (const FieldDecl* f : freight->Fields()) EXPECT_TRUE(freight->Stored(f->name)) << f->name;
    EXPECT_EQ(freight->GetObject("BookingDate"), nullptr);  // written although it holds nothing

    auto booking = make("Booking2");
    EXPECT_EQ(booking->Fields().size(), 8u);
    for (const FieldDecl* f : booking->Fields()) EXPECT_TRUE(booking->Stored(f->name)) << f->name;

    EXPECT_EQ(stored(*make("RetornoBooking2")), "");
    auto carga = make("CargaIntegracao2");
    ASSERT_EQ(carga->Fields().size(), 269u);
    // An empty string and a zero count as set: the mark follows the call, not the value, and the
    // other 267 fields stay out.
    carga->SetString("NumeroCarga", "");
    carga->SetInt("ProtocoloCotacao", 0);
    EXPECT_EQ(stored(*carga), "NumeroCarga ProtocoloCotacao");
}

TEST_F(CargasMessages, TheQuotationProtocolKeepsValuesBeyondThirtyTwoBits) {
    // 2147483648 is one past the signed 32-bit maximum, 3000000000 still fits 32 bits unsigned,
    // and 2 to the 40th fits neither; its low 32 bits are zero, so a cut to them would show as 0.
    for (const std::int64_t v : {std::int64_t{2147483648}, std::int64_t{3000000000}, std::int64_t{1} << 40}) {
        auto carga = make("CargaIntegracao2");
        carga->SetInt("ProtocoloCotacao", v);
        EXPECT_EQ(carga->GetInt("ProtocoloCotacao"), v);
    }
    // a 32-bit protocol beside it does not
    auto protocolos = make("Protocolos4");
    protocolos->SetInt("protocoloIntegracaoCarga", std::int64_t{3000000000});
    // The exact outcome is left open; wrapped to signed 32 bits the value would read 3000000000 -
    // 4294967296 = -1294967296.
    EXPECT_NE(protocolos->GetInt("protocoloIntegracaoCarga"), std::int64_t{3000000000});
}

TEST_F(CargasMessages, ReleaseFreesListsFirstThenObjectsEachInDeclaredOrder) {
    struct Case {
        const char* cls;
        std::map<std::string, int> counts;
        std::set<std::string> deep;
        std::vector<std::string> first;  // the release begins so
        std::string last;
    };
    // Expected labels are paths from the root. A holder is reported before what it owns, so
    // Reboques[0] stands ahead of Reboques[0].Anexos[0]. Where a release is long, its beginning
    // and its last label stand for the whole.
    const Case cases[] = {
        {"EnvioCancelamentoCarga2",
         {},
         {},
         {"AverbacaoCTes[0]", "CTes[0]", "DataCancelamento", "Justificativa", "JustificativaCancelamento"},
         "JustificativaCancelamento"},
        {"NotaFiscal4",
         {},
         {},
         {"Produtos[0]", "DataEmissao", "Destinatario", "Emitente", "Peso", "Valor", "ValorFrete"},
         "ValorFrete"},
        {"Pedido7",
         {},
         {},
         {"NotasFiscais[0]", "Produtos[0]", "ProdutosPedido[0]", "Transbordo[0]", "CentroCusto"},
         "ViagemLongoCurso"},
        // two trailers, the first with what it owns
        {"Veiculo4",
         {{"Reboques", 2}},
         {"Reboques"},
         {"Anexos[0]", "Equipamentos[0]", "Motoristas[0]", "Reboques[0]", "Reboques[0].Anexos[0]"},
         "ValorContainerAverbacao"},
        {"Booking2", {}, {}, {"Status", "Portage", "Container"}, "Container"},
        {"Viagem2",
         {},
         {"Schedules"},
         {"Schedules[0]", "Schedules[0].PortoAtracacao", "Schedules[0].TerminalAtracacao", "Navio", "PortoAtracacao",
          "TerminalAtracacao"},
         "TerminalAtracacao"},
        {"BookingPortage2", {}, {"Freight", "RoutingInformation"}, {"Freight", "Freight.BookingDate"}, "CargoDetails"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        auto m = make(c.cls);
        fill(*m, "", c.counts, c.deep);
        // Counted from the declarations while the message still exists: a list adds its number of
        // elements, an object field 1 and a plain field 0. Veiculo4 with two trailers gets 2 for
        // Reboques.
        int owned = 0;
        for (const FieldDecl* f : m->Fields())
            owned += f->kind == FieldKind::ObjectArray ? (c.counts.count(f->name) ? c.counts.at(f->name) : 1)
                                                       : IsObjectKind(f->kind);
        const auto got = releaseOf(std::move(m));
        // Ends the test before the iterator range below could run past the end of the recorded
        // labels.
        ASSERT_GE(got.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(got.back(), c.last);
        // A dot marks a label from a deeper level, so what is left are the root's own objects;
        // their number differs from owned if one is released twice or forgotten.
        std::vector<std::string> top;
        for (const auto& g : got)
            if (g.find('.') == std::string::npos) top.push_back(g);
        EXPECT_EQ(static_cast<int>(top.size()), owned);  // each owned object of the root once
    }
    // the second trailer goes after the first with all it holds, and before
    // the vehicle's first object
    auto v = make("Veiculo4");
    fill(*v, "", {{"Reboques", 2}}, {"Reboques"});
    const auto got = releaseOf(std::move(v));
    // Position of a label in the release, or got.size() when it is absent, so a missing object
    // fails on the left of a comparison.
    auto at = [&](const std::string& label) { return std::find(got.begin(), got.end(), label) - got.begin(); };
    EXPECT_LT(at("Reboques[0].ValorContainerAverbacao"), at("Reboques[1]"));
    EXPECT_LT(at("Reboques[1].ValorContainerAverbacao"), at("CapacidadeMaximaTanque"));
    EXPECT_LT(at("Motoristas[0]"), at("Reboques[0]"));
}

TEST_F(CargasMessages, ListsOfValuesFreeNothing) {
    auto pedido = make("Pedido7");
    pedido->SetValues("CNPJsDestinatariosNaoAutorizados",
                      {platform::Value(std::string("1")), platform::Value(std::string("2"))});
    auto retorno = make("RetornoOfArrayOfstringuHEDJ7Dj2");
    retorno->SetValues("Objeto", {platform::Value(std::string("a")), platform::Value(std::string("b")),
                                  platform::Value(std::string("c"))});
    // Strings are held as plain values, which the hook does not see. Both messages were filled, so
    // the empty results are not due to empty lists.
    EXPECT_TRUE(releaseOf(std::move(pedido)).empty());
    EXPECT_TRUE(releaseOf(std::move(retorno)).empty());
}

TEST_F(CargasMessages, SpellingsAndAccentsAreTheServicesOwn) {
    struct Case {
        const char* enumeration;
        const char* value;
        std::size_t position;
    };
    const Case cases[] = {
        {"TipoTipoSubareaCliente", "Portaria", 0},
        {"SituacaoCarga", "PendeciaDocumentos", 5},
        {"SituacaoFilial", "SemSitaucao", 0},
        {"SituacaoFilial", "RecibidoDeMRDR", 1},
        {"SituacaoDigitalizacaoCanhoto", "AgAprovocao", 2},
        {"TipoCalculoCargaFracionada", "MetroCubito", 2},
        {"TipoPropostaMultimodal", "TAkePayCabotagem", 6},
        {"TipoContaBanco", "Poupança", 2},
        {"TipoEmbarcacao", "LançamentoDeLinhas", 50},
        {"TipoComponenteFrete", "TODOS", 0},
        {"ParametroRateioFormula", "todos", 0},
        {"TipoIntegracao", "Deca", 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enumeration) + " " + c.value);
        const EnumDecl* e = EsquemaCargas().FindEnum(c.enumeration);
        ASSERT_NE(e, nullptr);
        // Positions start at 0 and the text is compared exactly, so moving a value or respelling
        // it breaks its case. Deca at 116 needs an enumeration of at least 117 values.
        ASSERT_GT(e->values.size(), c.position);
        EXPECT_EQ(e->values[c.position], c.value);
    }
    auto conta = make("DadosBancarios2");
    conta->SetEnumName("TipoContaBanco", "Poupança");
    EXPECT_EQ(conta->GetOrdinal("TipoContaBanco"), 2);
    EXPECT_EQ(conta->GetEnumName("TipoContaBanco"), "Poupança");
    auto componente = make("Componente2");
    EXPECT_THROW(componente->SetEnumName("TipoComponenteFrete", "Todos"), std::invalid_argument);
    EXPECT_FALSE(componente->Stored("TipoComponenteFrete"));
    // field names kept as declared, lower-case initials included
    for (const auto& [c, f] : std::vector<std::pair<std::string, std::string>>{
             {"Protocolos4", "protocoloIntegracaoCarga"},
             {"Motorista6", "tipoMotorista"},
             {"FreteRota2", "rotaSemFrete"},
             {"GrupoPessoa2", "TiposOperacaoes"},
             {"Empresa4", "Inscricao_ST"},
             {"BookingPortageRoutingInformation2", "PortOfoadingLocation"}})
        EXPECT_NO_THROW(make(c)->Field(f)) << c << "." << f;
}

TEST_F(CargasMessages, AMessageNeverComesToHoldItself) {
    // a border crossing and the one on the other side
    auto a = make("Fronteira2", "a");
    auto b = make("Fronteira2", "b");
    TMessage* bp = b.get();
    a->SetObject("FronteiraOutroLado", std::move(b));
    // Ownership of the first object moves to the pointer type SetObject takes. A refused call must
    // leave it there: had it been consumed, that object would have been freed together with the
    // second one it owns, and bp left dangling.
    ObjectPtr back(a.release());
    EXPECT_THROW(bp->SetObject("FronteiraOutroLado", std::move(back)), std::logic_error);
    ASSERT_NE(back, nullptr);  // left with the caller
    a.reset(static_cast<TMessage*>(back.release()));
    EXPECT_EQ(bp->GetObject("FronteiraOutroLado"), nullptr);

    // a person and the bank details whose holder is that person
    auto pessoa = make("Pessoa2");
    auto dados = make("DadosBancarios2");
    TMessage* dp = dados.get();
    pessoa->SetObject("DadosBancarios", std::move(dados));
    ObjectPtr p(pessoa.release());
    EXPECT_THROW(dp->SetObject("PortadorConta", std::move(p)), std::logic_error);
    pessoa.reset(static_cast<TMessage*>(p.release()));

    // a vehicle among its own trailers, directly or through a trailer
    auto veiculo = make("Veiculo4");
    auto reboque = make("Veiculo4");
    TMessage* rp = reboque.get();
    MessageArray reboques;
    reboques.push_back(std::move(reboque));
    veiculo->SetObjects("Reboques", std::move(reboques));
    MessageArray ciclo;
    ciclo.push_back(std::move(veiculo));
    // Here the ring closes through a list: the vehicle already holds the trailer that is asked to
    // take it. The refused array keeps its element, from which the vehicle is recovered.
    EXPECT_THROW(rp->SetObjects("Reboques", std::move(ciclo)), std::logic_error);
    ASSERT_EQ(ciclo.size(), 1u);
    veiculo = std::move(ciclo.front());
    EXPECT_EQ(veiculo->GetObjects("Reboques").size(), 1u);
    EXPECT_TRUE(rp->GetObjects("Reboques").empty());
    // The objects of the two earlier cases are still alive, so the count below covers the
    // vehicle's release alone.
    released.clear();
    veiculo.reset();
    EXPECT_EQ(released.size(), 1u);  // the trailer, once
}

}  // namespace
}  // namespace services::cargas
