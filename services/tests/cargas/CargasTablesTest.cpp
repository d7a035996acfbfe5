// What the cargo service's declaration tables declare, held against the
// service's own published counts, lists and naming rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/cargas/WSCargas.h"

namespace services::cargas {
namespace {

namespace soap = platform::soap;

// Checks the schema from EsquemaCargas, the texts from TabelasCargas and the operations from
// OperacoesCargas against expected values written out here. The tests walk the same declarations
// along different axes: totals per table and for the whole schema, ownership, optional and
// nillable flags, XML names, list item names, and operation signatures. Where a rule has
// exceptions, a test collects what it finds in a set or map and compares the whole of it, so a
// missing entry fails as well as an extra one. No test changes the schema or relies on another
// having run, so they can run in any order.
const Schema& schema() { return EsquemaCargas(); }

// Turns a failed lookup into an exception that carries the name, so callers can use the result
// without a null check. GoogleTest by default reports an exception leaving a test body as a
// failure of that test. The reference points at the schema's own declaration, not at a copy.
const ClassDecl& cls(const std::string& name) {
    const ClassDecl* c = schema().FindClass(name);
    if (!c) throw std::invalid_argument("no class " + name);
    return *c;
}

// The class names a table declares, in its order.
std::vector<std::string> classesOf(const std::string& table) {
    std::vector<std::string> names;
    std::istringstream in(table);
    // Works line by line, so a declaration is recognised only when its keyword and name open the
    // same line. Leading blanks don't matter, because the extraction below skips white space.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name;
        // Blank lines and lines of a single word fail the extraction and are passed over; other
        // lines count only when the first word is exactly "class". A line "class Pedido7 ..."
        // yields "Pedido7", and whatever follows the name is ignored.
        if (words >> kind >> name && kind == "class") names.push_back(name);
    }
    return names;
}

// Ownership is decided from the field kind alone. Lists of objects are named separately from
// IsObjectKind, while a ValueArray is not added here. A later test compares this answer with one
// worked out from the type name.
bool ownedField(const FieldDecl& f) { return IsObjectKind(f.kind) || f.kind == FieldKind::ObjectArray; }

// Takes the class names from each table's text but their fields from the parsed schema, so the
// text and the result of parsing it must agree. The sixteen rows add up to 234 classes and 2203
// properties, the totals the next test expects; a class moved between tables changes two rows here
// and no total there.
TEST(CargasTables, EachSubjectDeclaresTheClassesAndPropertiesItsListingStates) {
    struct Case {
        const char* subject;
        // The last two numbers count different things: owned counts fields, withOwnRelease counts
        // classes. In the first row 12 owned fields go with 6 releasing classes out of 27.
        int classes, properties, owned, withOwnRelease;
    };
    // Classes and properties as each listing states them; owned properties
    // and classes with a release of their own as its Owned column and its
    // list of destructors give them.
    const Case cases[] = {
        {"vehicle, driver, company and place records", 27, 142, 12, 6},
        {"load and order records, cancellations and tolls", 30, 143, 27, 15},
        {"bookings and simple reply envelopes", 29, 127, 30, 16},
        {"addresses, clients, branches and channels", 9, 102, 8, 7},
        {"CT-e parts and transport modals", 19, 104, 24, 13},
        {"CT-e documents, quantities, insurance, accounting and freight components", 17, 116, 34, 10},
        {"maritime data, booking receipt, postage, cancellation replies and containers", 13, 110, 17, 7},
        {"products, freight values, taxes and apportionment", 10, 119, 60, 8},
        {"employees, vehicle models, operation types, groupings and stages", 22, 113, 26, 16},
        {"people, companies, owners and transport documents", 6, 100, 24, 6},
        {"order changes, invoices, protocols, ports and voyages", 14, 128, 36, 14},
        {"documentation, transhipment, drivers and vehicles", 5, 108, 28, 5},
        {"transport data, invoices and groupings of orders", 4, 114, 54, 4},
        {"road modal and CT-e records", 3, 200, 81, 3},
        {"cargo documents, loadings, cargo record details and orders", 20, 174, 73, 11},
        {"cargo and cargo integration record", 6, 303, 102, 6},
    };
    // Indexed by subject so that the rows above needn't follow the order of TabelasCargas. The
    // subject strings are therefore keys and must match the tables' own letter for letter.
    std::map<std::string, std::string> tables;
    for (const TabelaCargas& t : TabelasCargas()) tables[t.assunto] = t.texto;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        // Must come before the lookup below, since operator[] on a map would insert an empty text
        // for an unknown subject and the failure would show up as zero classes. ASSERT leaves the
        // whole test, so the rows after a missing subject are not checked.
        ASSERT_TRUE(tables.count(c.subject));
        const auto names = classesOf(tables[c.subject]);
        int properties = 0, owned = 0, withOwnRelease = 0;
        for (const auto& n : names) {
            // A class named in the text but absent from the schema makes cls throw, which ends the
            // test here.
            const ClassDecl& k = cls(n);
            properties += static_cast<int>(k.fields.size());
            owned += static_cast<int>(std::count_if(k.fields.begin(), k.fields.end(), ownedField));
            // OwnsObjects adds one for a class that owns something, however many owned fields it
            // has.
            withOwnRelease += k.OwnsObjects();
        }
        EXPECT_EQ(static_cast<int>(names.size()), c.classes);
        EXPECT_EQ(properties, c.properties);
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(withOwnRelease, c.withOwnRelease);
    }
}

// Guards the totals of the whole schema, which catch a table left out or a declaration added
// without its counterpart. Each class with fields must have an element class, giving two equal
// groups of 234.
TEST(CargasTables, TheServiceHasItsEnumerationsListTypesAndClassPairs) {
    std::size_t values = 0;
    // Sums the values over all enumerations, so a value lost from any one of them changes the 676
    // even though the number of enumerations stays at 91.
    for (const auto& e : schema().Enums()) values += e->values.size();
    int objectArrays = 0, withFields = 0, elements = 0, fields = 0;
    // An array with an element class holds objects; the others hold plain values. With 89 arrays
    // and 85 of objects, four remain, and they are the ones named at the end of this test.
    for (const auto& a : schema().Arrays()) objectArrays += a->elementClass != nullptr;
    for (const auto& c : schema().Classes()) {
        (c->isElementClass ? elements : withFields) += 1;
        fields += static_cast<int>(c->fields.size());
        // Element classes carry no fields of their own, so the 2203 fields counted here all belong
        // to the other half of the classes.
        if (c->isElementClass) {
            EXPECT_TRUE(c->fields.empty()) << c->name;
        } else {
            // each class with fields is followed by its own element class
            const ClassDecl* e = schema().FindClass(c->elementName);
            // Stops the test before e is dereferenced when the element class can't be found.
            ASSERT_NE(e, nullptr) << c->name;
            // Compares addresses, not names: the base must be this very declaration, so a second
            // class with equal contents would not pass.
            EXPECT_EQ(e->base, c.get());
        }
    }
    EXPECT_EQ(schema().Enums().size(), 91u);
    EXPECT_EQ(values, 676u);
    EXPECT_EQ(schema().Arrays().size(), 89u);
    EXPECT_EQ(objectArrays, 85);
    EXPECT_EQ(withFields, 234);
    EXPECT_EQ(elements, 234);
    EXPECT_EQ(fields, 2203);
    EXPECT_EQ(schema().FindEnum("TipoIntegracao")->values.size(), 117u);
    // the four arrays of values
    const std::map<std::string, FieldKind> valueArrays = {{"ArrayOfanyType", FieldKind::Variant},
                                                          {"ArrayOfDiaSemana", FieldKind::Enumeration},
                                                          {"ArrayOfint", FieldKind::Integer},
                                                          {"ArrayOfstring", FieldKind::String}};
    // The element kind is what tells these arrays apart, as they have no element class to look at.
    for (const auto& [name, kind] : valueArrays) EXPECT_EQ(schema().FindArray(name)->elementKind, kind) << name;
}

// Reaches ownership by two independent routes, the field's kind and its type name, and requires
// the same answer. It runs in both directions: an object field not marked as owned fails, and so
// does a plain value marked as owned.
TEST(CargasTables, AFieldIsOwnedExactlyWhenItsTypeIsAnObject) {
    for (const auto& c : schema().Classes())
        for (const FieldDecl& f : c->fields) {
            const ArrayDecl* a = schema().FindArray(f.typeName);
            // TXSDecimal and TXSDateTime are compared by name because they count as objects
            // besides the classes found in the schema. A list counts only through its element
            // class: ArrayOfint is found as an array but has none, so a field of that type must
            // not be owned.
            const bool objectType = schema().FindClass(f.typeName) || f.typeName == "TXSDecimal" ||
                                    f.typeName == "TXSDateTime" || (a && a->elementClass);
            EXPECT_EQ(ownedField(f), objectType) << c->name << "." << f.name;
        }
}

// Finds the classes whose fields all lack the optional flag and compares them with the booking
// family, so making a class outside it always written fails just as dropping one of the ten does.
TEST(CargasTables, OnlyTheTenBookingClassesAreAlwaysWritten) {
    // clang-format off
    const std::set<std::string> booking = {
        "Booking2", "BookingStatus2", "BookingStatusMaritme2", "BookingStatusAir2", "BookingPortage2",
        "BookingPortageCargoDetails2", "BookingPortageRoutingInformation2", "BookingPortageFreight2",
        "BookingContainer2", "BookingContainerDetails2"};
    // clang-format on
    std::set<std::string> alwaysWritten;
    for (const auto& c : schema().Classes()) {
        // Classes without fields must be skipped, because their optional count is zero too and
        // they would all land in the always-written set.
        if (c->fields.empty()) continue;
        // Only two results are accepted, none or all. For the 18 fields of BookingPortageFreight2
        // that means 0 or 18; a count of 17 would be a mixed class and fail. The later cast to
        // long keeps the comparison between signed values.
        const auto optional =
            std::count_if(c->fields.begin(), c->fields.end(), [](const FieldDecl& f) { return f.optional(); });
        // a class is all optional or all always-written
        EXPECT_TRUE(optional == 0 || optional == static_cast<long>(c->fields.size())) << c->name;
        if (optional == 0) alwaysWritten.insert(c->name);
    }
    EXPECT_EQ(alwaysWritten, booking);
    EXPECT_EQ(cls("BookingPortageFreight2").fields.size(), 18u);
    // the family keeps its own, unsorted, field order
    std::vector<std::string> portage;
    // Collects the names in declaration order, so sorting this class's fields in the table makes
    // the check below fail.
    for (const FieldDecl& f : cls("BookingPortage2").fields) portage.push_back(f.name);
    EXPECT_FALSE(std::is_sorted(portage.begin(), portage.end())) << "BookingPortage2 sorted";
}

// Splits the fields by kind. Five kinds must be nillable without exception; for the remaining
// kinds nillable is unusual, and each such field has to be listed by class and name.
TEST(CargasTables, NillableAreTheTextsVariantsObjectsAndListsAndTheListedExceptions) {
    // clang-format off
    const std::set<std::string> exceptions = {
        "Empresa4.OptanteSimplesNacional", "EnvioCancelamentoCTe2.DataAnulacao",
        "EnvioCancelamentoCTe2.DataCancelamento", "EnvioCancelamentoCTe2.DataRetornoSefaz",
        "EnvioCancelamentoAverbacaoCTe2.DataRetorno", "EnvioCancelamentoCarga2.DataCancelamento",
        "CargaCancelamento3.DataCancelamento", "CargaRotaFrete2.TipoUltimoPontoRoteirizacao",
        "ModalAquaviario2.ValorAdicionalAfrmm", "ModalAquaviario2.ValorPrestacaoAfrmm",
        "ModalFerroviario2.FerroviaEmitente", "ModalFerroviario2.ResponsavelFaturamento", "ModalAereo2.NumeroMinuta",
        "ModalAereo2.NumeroOperacionalConhecimentoAereo", "ModalAereo2.ValorTarifa",
        "ModalDutoviario2.DataFimPrestacaoServico", "ModalDutoviario2.DataInicioPrestacaoServico",
        "ModalDutoviario2.ValorTarifa", "ModalMultimodal2.IndicadorNegociavel", "ProdutoPerigoso2.QuantidadeTotal",
        "ProdutoPerigoso2.UnidadeDeMedida", "ProdutoDivisaoCapacidade2.Coluna", "ProdutoDivisaoCapacidade2.Piso",
        "Produto3.Imuno", "DivisaoCapacidadeModeloVeicular2.Coluna", "DivisaoCapacidadeModeloVeicular2.Piso",
        "Pessoa2.ExigeAgendamento", "Pessoa2.GerarCIOT", "Pessoa2.IndicadorIE",
        "Pessoa2.NaoEObrigatorioInformarNfeNaColeta", "Pessoa2.NaoExigePreenchimentoDeChecklistEntrega",
        "Pessoa2.TipoFavorecidoCIOT", "Pessoa2.TipoPagamentoCIOT", "Empresa3.Ativo",
        "Porto2.DiasAntesDoPodParaEnvioDaDocumentacao", "Motorista6.Ativo", "Motorista6.Escolaridade",
        "Motorista6.EstadoCivil", "Motorista6.OrgaoEmissorRG", "Veiculo4.PossuiTagValePedagio",
        "Veiculo4.TipoTagValePedagio", "NotaFiscal5.ClassificacaoNFe", "CTe3.DataCancelamento",
        "CTe3.IndicadorIETomador", "Pedido7.ExecaoCap", "Pedido7.TipoServicoCarga",
        "CargaIntegracaoCompleta2.FecharCargaAutomaticamente", "CargaIntegracao2.AcondicionamentoCarga",
        "CargaIntegracao2.ExecaoCab", "CargaIntegracao2.FormaAverbacaoCTE", "CargaIntegracao2.PagamentoMaritimo",
        "CargaIntegracao2.StatusEXP", "CargaIntegracao2.StatusPedidoEmbarcador",
        "CargaIntegracao2.TipoCalculoCargaFracionada", "CargaIntegracao2.TipoDocumentoAverbacao",
        "CargaIntegracao2.TipoPedido", "CargaIntegracao2.TipoProbe", "CargaIntegracao2.TipoPropostaFeeder",
        "CargaIntegracao2.TipoServicoCarga"};
    // clang-format on
    std::set<std::string> found;
    for (const auto& c : schema().Classes())
        for (const FieldDecl& f : c->fields) {
            // Numbers, flags, dates and enumerations fall outside these kinds. A field of that
            // sort that becomes nillable therefore needs an entry in the exceptions, while a new
            // text or list field needs none.
            const bool byKind = f.kind == FieldKind::String || f.kind == FieldKind::Variant ||
                                f.kind == FieldKind::Object || f.kind == FieldKind::ObjectArray ||
                                f.kind == FieldKind::ValueArray;
            const bool nillable = (f.flags & soap::ffNillable) != 0;
            // A text or list that isn't nillable fails at once under its own name. The exceptions
            // are only gathered here and compared as a set after the loop, which also reveals a
            // listed field that has stopped being nillable.
            if (byKind)
                EXPECT_TRUE(nillable) << c->name << "." << f.name;
            else if (nillable)
                found.insert(c->name + "." + f.name);
            // nothing but the optional and nillable bits in this service
            EXPECT_EQ(f.flags & ~(soap::ffOptional | soap::ffNillable), 0) << c->name << "." << f.name;
        }
    // Entries are "Class.Field" with the full class name including its digit, so renaming Pedido7
    // would mean changing its entries too.
    EXPECT_EQ(found, exceptions);
}

// Class names end in a digit that the XML name leaves out, so different classes can share an XML
// name: Pedido5, Pedido6, Pedido7 and Pedido8 all give "Pedido". The XML name alone therefore
// doesn't identify a class.
TEST(CargasTables, XmlNamesDropTheLastDigitOfEveryClassAndOfFourteenListsAndEnumerations) {
    for (const auto& c : schema().Classes()) {
        // An element class is measured by the class it is based on, since it takes over that
        // class's XML name and namespace and not one derived from its own name.
        const ClassDecl& owner = c->isElementClass ? *c->base : *c;
        // Exactly one character is cut, whatever comes before it: PaginacaoOfint2 gives
        // "PaginacaoOfint", and digits further inside a name stay.
        EXPECT_EQ(c->xmlName, owner.name.substr(0, owner.name.size() - 1)) << c->name;
        EXPECT_EQ(c->nameSpace, owner.nameSpace) << c->name;
    }
    // clang-format off
    const std::set<std::string> dropped = {
        "ArrayOfBlocoCarregamento2", "ArrayOfCTe2", "ArrayOfMotorista2", "ArrayOfMotorista3", "ArrayOfNotaFiscal2",
        "ArrayOfNotaFiscal3", "ArrayOfObservacao2", "ArrayOfPedido2", "ArrayOfPedido3", "ArrayOfPedido4",
        "ArrayOfProduto2", "ArrayOfProtocolos2", "ArrayOfVeiculo2", "UnidadeMedida2"};
    // clang-format on
    std::set<std::string> found;
    // Equal names pass silently, as that is the normal case for lists and enumerations. A
    // differing name is recorded and must still be its own name less one character, such as
    // UnidadeMedida2 and "UnidadeMedida", so an unrelated XML name fails even when the type is in
    // the list.
    auto check = [&](const std::string& name, const std::string& xml) {
        if (xml != name) {
            found.insert(name);
            EXPECT_EQ(xml, name.substr(0, name.size() - 1)) << name;
        }
    };
    for (const auto& e : schema().Enums()) check(e->name, e->xmlName);
    for (const auto& a : schema().Arrays()) check(a->name, a->xmlName);
    EXPECT_EQ(found, dropped);
}

// Array fields with their item names, as the service's registration summary
// lists them.
const std::vector<std::string> listedItemNames = {
    // clang-format off
    "GrupoPessoa2.ModelosVeiculares ModeloVeicular", "GrupoPessoa2.TiposOperacaoes TipoOperacao",
    "Veiculo3.Reboques Veiculo", "Pedido5.Stage Stage", "Agrupador2.Pedidos PedidoAgrupamento",
    "Agrupador2.Roteirizacao Roteirizacao", "CargaIntegracaoCompleta2.Pedidos Pedido",
    "TipoCargaEmbarcador2.CNPJsDoTipoCargaNoEmbarcador string", "DocumentoTransporte2.Lacres string",
    "DocumentoTransporte2.Motoristas Motorista", "DocumentoTransporte2.Pedido Pedido", "Veiculo4.Anexos Anexo",
    "Veiculo4.Equipamentos Equipamento", "Veiculo4.Motoristas Motorista", "Veiculo4.Reboques Veiculo",
    // clang-format on
    "BlocosPedidosCarregamento2.BlocosCarregamento BlocoCarregamento",
    "PaginacaoOfProtocolosoGuvdyq52.Itens Protocolos", "PaginacaoOfint2.Itens int",
    "RetornoOfArrayOfDocumentacaooGuvdyq52.Objeto Documentacao",
    "PaginacaoOfModeloVeicularYCIsJlsP2.Itens ModeloVeicular",
    "RetornoOfArrayOfCargaSituacaoVQbIXuKl2.Objeto CargaSituacao",
    "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2.Objeto CargaAgrupadaAguardandoIntegracao",
    "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2.Objeto CargaIntegracao",
    "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2.Itens RetornoAlteracaoPedido",
    "PaginacaoOfValePedagioVQbIXuKl2.Itens ValePedagio", "RetornoOfArrayOfstringuHEDJ7Dj2.Objeto string",
    "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2.Objeto CargaCancelamento",
    "EnvioCancelamentoCarga2.AverbacaoCTes EnvioCancelamentoAverbacaoCTe",
    // clang-format off
    "EnvioCancelamentoCarga2.CTes EnvioCancelamentoCTe", "Carga3.Pedidos Pedido", "Pedido6.CTe Documento",
    "Pedido6.NFSe Documento", "RetornoOfArrayOfCargaVQbIXuKl2.Objeto Carga",
    "PaginacaoOfTipoOperacaoYCIsJlsP2.Itens TipoOperacao", "PedidoAgrupamento2.NotasFiscal NotaFiscal",
    // clang-format on
    "CargaAgrupadaAguardandoIntegracao2.CargasFilhas CargaFilhaAguardandoIntegracao",
    "CargaPreCalculoFrete2.DadosPedidos CargaPreCalculoFreteDadosPedido",
    // clang-format off
    "ValePedagio2.PracasValePedagio PracaValePedagio", "DadosTransporte2.Motoristas Motorista",
    "Carga4.Motoristas Motorista", "Carga4.Pedidos Pedido", "NotaFiscal4.Produtos Produto",
    "Cliente2.Cidades anyType", "Cliente2.Subareas SubareaCliente", "NotaFiscal5.Containeres Container",
    "NotaFiscal5.Produtos Produto", "NotaFiscal5.Volumes Volume",
    "ModalAquaviarioContainer2.Documentos ModalAquaviarioContainerDocumento",
    "ModalRodoviario2.Motoristas Motorista", "ModalRodoviario2.Veiculos Veiculo",
    "CTe3.Containers ModalAquaviarioContainer", "CTe3.DocumentosAnteriores DocumentoAnterior",
    "CTe3.DocumentosAnterioresDePapel DocumentoAnteriorPapel", "CTe3.NFEs NFe", "CTe3.NotasFiscais NotaFiscal",
    "CTe3.ObservacoesContribuinte Observacao", "CTe3.ObservacoesFisco Observacao",
    "CTe3.OutrosDocumentos OutroDocumento", "CTe3.ProdutosPerigosos ProdutoPerigoso",
    "CTe3.QuantidadesCarga QuantidadeCarga", "CTe3.Seguros Seguro", "CTeAnterior2.Notas CTeAnteriorNota",
    "CargaDocumentos2.Conhecimentos CTe", "CTe4.Containeres Container", "CTe4.ContasContabeis ContaContabil",
    "CTe4.Documentos DocumentosCTe", "CTe4.DocumentosAnterior CTeAnterior", "CTe4.Motoristas Motorista",
    "CTe4.ObservacoesContribuinte Observacao", "CTe4.ProtocolosDePedidos int",
    "PaginacaoOfProtocolosVQbIXuKl2.Itens Protocolos", "RetornoOfArrayOfProtocolosVQbIXuKl2.Objeto Protocolos",
    // clang-format on
    "ModalMultimodal2.Containers ModalMultimodalContainer",
    "ModalMultimodalContainer2.Documentos ModalMultimodalContainerDocumento",
    // clang-format off
    "ModalFerroviario2.Ferrovias ModalFerroviarioFerrovia", "ModalAereo2.Manuseios ModalAereoManuseio",
    "ModalAquaviario2.Balsas ModalAquaviarioBalsa", "CargaAtualizacaoRolagem2.Transbordo Transbordo",
    "Pedido7.CNPJsDestinatariosNaoAutorizados string", "Pedido7.NotasFiscais NotaFiscal",
    "Pedido7.Produtos CargaPedidoProduto", "Pedido7.ProdutosPedido Produto", "Pedido7.Transbordo Transbordo",
    "Carregamento3.BlocosPedidosCarregamento BlocosPedidosCarregamento", "Carregamento3.ProtocolosPedidos int",
    "Viagem2.Schedules Schedule", "CargaIntegracao2.BlocosCarregamento BlocoCarregamento",
    "CargaIntegracao2.CNPJsDestinatariosNaoAutorizados string", "CargaIntegracao2.CTes CTe",
    "CargaIntegracao2.ChavesCTes string", "CargaIntegracao2.DiasRestricaoEntrega DiaSemana",
    "CargaIntegracao2.Distribuicoes Distribuicao", "CargaIntegracao2.Lacres string",
    "CargaIntegracao2.Motoristas Motorista", "CargaIntegracao2.NotasFiscais NotaFiscal",
    "CargaIntegracao2.Produtos Produto", "CargaIntegracao2.Transbordo Transbordo",
    "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2.Itens TipoCargaEmbarcador", "TipoOperacao2.CNPJsDaOperacao string",
    "TipoOperacao2.CNPJsDestinatariosNaoAutorizados string",
    "RateioFreteProduto2.ListaRateioComponentes RateioFreteProdutoComponentes", "Produto3.Filiais Filiais",
    "Produto3.Organizacao Organizacao", "Produto3.ProdutoDivisoesCapacidade ProdutoDivisaoCapacidade",
    "Produto3.ProdutoLotes Lote", "RetornoOfArrayOfRateioFreteProdutoknUzgH842.Objeto RateioFreteProduto",
    "ModeloVeicular2.DivisaoCapacidade DivisaoCapacidadeModeloVeicular",
    "Motorista6.ListaContatos MotoristaContato", "Motorista6.ListaDadosBancarios DadosBancarios",
    "FreteValor2.ComponentesAdicionais ComponenteAdicional", "Carregamento4.Pedidos Pedido",
    "Pedido8.Produtos Produto", "AgrupamentoCarga2.ProtocoloCargasAgrupadas int",
    "RetornoOfArrayOfEDINotfisYCIsJlsP2.Objeto EDINotfis", "FreteNegociado2.Aprovadores FreteNegociadoAprovador",
    "CarregamentoPreCarga2.Motoristas Motorista", "PaginacaoOfCarregamentoYCIsJlsP2.Itens Carregamento",
    // clang-format on
};

// Works out the item name a list should use from what it holds. Classes and enumerations are tried
// first because they bring their own XML name; only plain values need the fixed names in the
// switch.
std::string xmlNameOfElement(const ArrayDecl& a) {
    if (a.elementClass) return a.elementClass->xmlName;
    if (a.elementEnum) return a.elementEnum->xmlName;
    switch (a.elementKind) {
    case FieldKind::Integer: return "int";
    case FieldKind::String: return "string";
    case FieldKind::Variant: return "anyType";
    // A kind with no name here gives "?", which makes the comparison in the caller fail visibly
    // rather than pass unnoticed.
    default: return "?";
    }
}

// Checks each item name twice: against the name derived from the list's element, and against the
// written list. The first catches a name that doesn't fit its type, the second a field that was
// added, removed or moved.
TEST(CargasTables, EveryListFieldHasTheItemNameOfItsElementInTheListedOrder) {
    // the listed order per class; each class's names in its field order
    std::map<std::string, std::vector<std::string>> listed;
    // Splits at the dot, so "CTe3.NFEs NFe" becomes the text "NFEs NFe" under the key CTe3. The
    // order of classes in the list has no effect, but the entries of one class must follow its
    // field order, because vectors compare in sequence.
    for (const std::string& entry : listedItemNames) {
        const auto dot = entry.find('.');
        listed[entry.substr(0, dot)].push_back(entry.substr(dot + 1));
    }
    std::map<std::string, std::vector<std::string>> declared;
    std::size_t count = 0;
    for (const auto& c : schema().Classes())
        for (const FieldDecl& f : c->fields)
            if (f.arrayType) {
                // Rebuilds the text in the form used by the list, field name, blank, item name, so
                // that both maps can be compared directly.
                declared[c->name].push_back(f.name + " " + f.itemName);
                EXPECT_EQ(f.itemName, xmlNameOfElement(*f.arrayType)) << c->name << "." << f.name;
                ++count;
            } else {
                // A field that isn't a list must leave the item name empty.
                EXPECT_TRUE(f.itemName.empty()) << c->name << "." << f.name;
            }
    EXPECT_EQ(count, 117u);
    EXPECT_EQ(declared, listed);
    // One field for each of the four arrays of values. Whatever the elements are, even an
    // enumeration, the field itself must be of kind ValueArray.
    const std::map<std::string, std::string> valueItems = {{"Cliente2.Cidades", "anyType"},
                                                           {"CargaIntegracao2.DiasRestricaoEntrega", "DiaSemana"},
                                                           {"CTe4.ProtocolosDePedidos", "int"},
                                                           {"CargaIntegracao2.Lacres", "string"}};
    for (const auto& entrada : valueItems) {
        const std::string& path = entrada.first;
        const std::string& item = entrada.second;
        const auto dot = path.find('.');
        const ClassDecl& c = cls(path.substr(0, dot));
        auto f = std::find_if(c.fields.begin(), c.fields.end(),
                              [&](const FieldDecl& x) { return x.name == path.substr(dot + 1); });
        // Guards the two checks below, which dereference the iterator.
        ASSERT_NE(f, c.fields.end()) << path;
        EXPECT_EQ(f->itemName, item) << path;
        EXPECT_EQ(f->kind, FieldKind::ValueArray) << path;
    }
}

// Parameter types accepted without a declaration in the schema. The comparison is exact and case
// matters: "Integer" and "string" pass, "integer" and "String" don't.
bool isScalar(const std::string& t) { return t == "Integer" || t == "string" || t == "Boolean" || t == "TXSDecimal"; }

// Ties the operations to the schema by type name, so renaming a class, list or enumeration there
// without changing the operations that use it fails here. Totals and a few fixed positions then
// guard the operation list itself.
TEST(CargasTables, TheOperationsNameTypesTheServiceDeclares) {
    std::size_t params = 0, registered = 0;
    std::set<std::string> names;
    for (const OperacaoCargas& op : OperacoesCargas()) {
        SCOPED_TRACE(op.nome);
        // The insertion reports false for a name already seen, so two operations can't share one.
        EXPECT_TRUE(names.insert(op.nome).second);
        const ClassDecl* result = schema().FindClass(op.resultado);
        // An unknown result type ends the test before the pointer is used, so the operations after
        // it are not examined.
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->isElementClass);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: "RetornoOfArrayOfstringuHEDJ7Dj2" gives 0, a name with "RetornoOf" further
        // in gives npos.
        EXPECT_EQ(std::string(op.resultado).rfind("RetornoOf", 0), 0u);
        for (const ParametroCargas& p : op.parametros) {
            ++params;
            // Adds one for each registered parameter. With 86 of 157 registered, 71 are left, and
            // for those the attribute text must be empty.
            registered += p.registrado;
            const bool declared = schema().FindClass(p.tipo) || schema().FindArray(p.tipo) || schema().FindEnum(p.tipo);
            EXPECT_TRUE(declared || isScalar(p.tipo)) << p.nome << " " << p.tipo;
            if (!p.registrado) {
                // Compares text, not addresses; a null pointer would not count as equal to the
                // empty string.
                EXPECT_STREQ(p.atributos, "") << p.nome;
            }
        }
    }
    EXPECT_EQ(OperacoesCargas().size(), 101u);
    EXPECT_EQ(params, 157u);
    EXPECT_EQ(registered, 86u);
    // Counts don't notice two operations changing places, so the ends and some positions between
    // them are fixed by name. Names are compared letter by letter in the spelling the operation
    // list uses.
    EXPECT_STREQ(OperacoesCargas().front().nome, "GerarEncaixeRetira");
    EXPECT_STREQ(OperacoesCargas().back().nome, "AtualizarPrevisaoEntrega");
    EXPECT_STREQ(OperacoesCargas()[1].nome, "AtualizarPLPeObejtoPostalCorreios");
    // Indexes start at zero: this is the 49th operation, and the parameters checked below are its
    // fifth and sixth. Inserting an operation anywhere before it shifts the index.
    const OperacaoCargas& averbar = OperacoesCargas()[48];
    EXPECT_STREQ(averbar.nome, "AverbarCarga");
    EXPECT_STREQ(averbar.parametros[4].nome, "numeroOrgemServico");
    EXPECT_STREQ(averbar.parametros[5].tipo, "FormaAverbacaoCTE");
}

}  // namespace
}  // namespace services::cargas
