// The risk-monitoring service: its operations and the parameters each
// registers, its types in their 23 steps, and its inheritance: base fields
// first, release from the derived level to its base, inherited arrays given
// no second item name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/apisul/ApisulLog.h"
#include "services/common/Registration.h"
#include "services/tests/units/RegistryWatch.h"

namespace services {
namespace {

using testing::RegistryWatch;
using Strings = std::vector<std::string>;
namespace soap = platform::soap;

// The two constants below are built from this one while the globals initialise, and within one
// source file that happens in the order written, so it has to stay above them. A change here also
// moves the namespaces expected through chamada and retorno.
const std::string modelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";
const std::string chamada = modelo + ".Chamada";
const std::string retorno = modelo + ".Retorno";

// The member order matters. The scoped registries are built first, the watch then reads its
// starting counts from them, and gtest calls SetUp only when both exist. What RegistraApisulLog
// registers therefore lies after the watch's mark and is visible to it. With the two members
// swapped, the counts would come from whatever registries were in place before.
class RiskMonitoring : public ::testing::Test {
protected:
    void SetUp() override { apisul::RegistraApisulLog(); }
    // Looks a class up by its registered name, so "SMPModeloIntegracao2" and "SMPModeloIntegracao"
    // give two different declarations. An unknown name throws std::invalid_argument and fails the
    // test. The cast behind DeclOf is unchecked, so the name has to be a class's, not an array's.
    const ClassDecl& Cls(const std::string& name) const { return RegistryWatch::DeclOf<ClassDecl>(watch.Entry(name)); }
    platform::soap::TScopedRegistries registries;  // this test's own, empty at its start
    RegistryWatch watch;
};

// The expected call log is built in step with the checks on the interface entry, so one table
// covers both the order of the calls and what they left in the registry.
TEST_F(RiskMonitoring, OperationsRegisterTheirMessageParameterAndResultOnly) {
    const auto& iface = watch.Interface("ISMP");
    EXPECT_EQ(iface.ref.iid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
    EXPECT_EQ(iface.nameSpace, "http://tempuri.org/");
    EXPECT_EQ(iface.encoding, "utf-8");
    EXPECT_TRUE(iface.documentStyle);
    EXPECT_EQ(soap::InvRegistry().SoapAction("ISMP", "InsereSMP"), "http://tempuri.org/ISMP/InsereSMP");

    struct Op {
        const char* name;
        const char* param;  // empty: the result alone
        std::string paramNamespace;
        // The array item name expected on the message parameter; among these rows only
        // InserePontoSMP has one.
        const char* item;
        std::string resultNamespace;
    };
    // Rows stand in registration order, because row i is compared with iface.methods[i]. A new
    // operation needs its row at the matching position, and the total of 23 below changes with it.
    const std::vector<Op> ops = {
        {"InsereSMP", "smp", modelo, "", retorno},
        {"BuscaSMP", "buscaSMPModeloIntegracao", chamada, "", retorno},
        {"BuscaListaSMP", "", "", "", retorno},
        {"CancelaSMP", "cancelaSMPModeloIntegracao", chamada, "", retorno},
        {"InserePontoSMP", "listPontoSMP", modelo, "SMPPontoModeloIntegracao", retorno},
        {"FinalizaSMP", "finalizaSMPModeloIntegracao", chamada, "", retorno},
        {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", chamada, "", retorno},
        {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", chamada, "", retorno},
        {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", chamada, "", retorno},
        {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", modelo, "", retorno},
        {"ReprogramaSMP", "reprogramacaoModeloIntegracao", modelo, "", retorno},
        {"InserePreSMP", "preSMP",
         "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "",
         "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.Retorno"},
    };
    // The interface's own calls come before those of its operations. The trailing 1 is that call's
    // flags value; the other two show no number because the watch leaves a zero out.
    Strings calls = {"RegisterInterface ISMP", "RegisterDefaultSOAPAction ISMP", "RegisterInvokeOptions ISMP 1"};
    std::size_t params = 0;
    // Fatal on a mismatch, since the loop indexes the methods by row number.
    ASSERT_EQ(iface.methods.size(), ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        SCOPED_TRACE(op.name);
        const std::string name = op.name;
        // In the log, 5 is ffOptional | ffNillable and 4 is ffNillable alone, the same values that
        // the checks on the flags below make by name.
        calls.push_back("RegisterMethodInfo ISMP." + name + " 5");
        const auto& m = iface.methods[i];
        EXPECT_EQ(m.name, op.name);
        EXPECT_EQ(m.returnName, name + "Result");
        EXPECT_EQ(m.flags, soap::ffOptional | soap::ffNillable);
        // The result is registered as the last parameter, so an operation with a message has two
        // and BuscaListaSMP, whose param is empty, has one. The check is fatal because params[0]
        // and params.back() are read next.
        ASSERT_EQ(m.params.size(), *op.param ? 2u : 1u);
        if (*op.param) {
            calls.push_back("RegisterParamInfo ISMP." + name + "." + op.param + " 4");
            EXPECT_EQ(m.params[0].name, op.param);
            EXPECT_EQ(m.params[0].nameSpace, op.paramNamespace);
            EXPECT_EQ(m.params[0].arrayItemName, op.item);
            EXPECT_EQ(m.params[0].flags, soap::ffNillable);
        }
        // For BuscaListaSMP the loop adds just two lines: "RegisterMethodInfo ISMP.BuscaListaSMP
        // 5" and "RegisterParamInfo ISMP.BuscaListaSMP.BuscaListaSMPResult 4".
        calls.push_back("RegisterParamInfo ISMP." + name + "." + name + "Result 4");
        EXPECT_EQ(m.params.back().name, name + "Result");
        EXPECT_EQ(m.params.back().nameSpace, op.resultNamespace);
        EXPECT_EQ(m.params.back().flags, soap::ffNillable);
        params += m.params.size();
    }
    // Eleven operations with a message and a result make 22, and BuscaListaSMP adds its result
    // alone.
    EXPECT_EQ(params, 23u);
    // Compares the full log, 3 + 12 + 23 = 38 lines, so an extra, missing or misplaced call fails
    // even when the resulting entry looks right.
    EXPECT_EQ(watch.InvocationCalls(), calls);
}

// The 23 steps; "A+B" is a class with fields and its element class at once.
const Strings steps = {
    "ArrayOfPreSMPPontoModeloIntegracao ArrayOfPreSMPVeiculoModeloIntegracao ArrayOfPreSMPRastreadorModeloIntegracao "
    "ArrayOfPreSMPMotoristaModeloIntegracao ArrayOfPreSMPPontoCargaModeloIntegracao "
    "ArrayOfSMPPlanoViagemModeloIntegracao ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao "
    "ArrayOfSMPResumidaModeloIntegracao ArrayOfTipoCargaModeloIntegracao ArrayOfSMPPontoReprogramacaoModeloIntegracao "
    "ArrayOfMotoristaModeloIntegracao ArrayOfSMPPontoModeloIntegracao ArrayOfVeiculoModeloIntegracao "
    "ArrayOfRastreadorModeloIntegracao",
    "BaseModeloIntegracao2+BaseModeloIntegracao SMPModeloIntegracao2+SMPModeloIntegracao",
    "ReprogramaSMPModeloIntegracao2 SMPResumidaModeloIntegracao2 TipoCargaModeloIntegracao2 "
    "SMPPlanoViagemPontoInteresseModeloIntegracao2 PreSMPCarregamentoModeloIntegracao2 SMPPlanoViagemModeloIntegracao2",
    "PreSMPModeloIntegracao2+PreSMPModeloIntegracao PreSMPMotoristaModeloIntegracao2+PreSMPMotoristaModeloIntegracao "
    "PreSMPPontoCargaModeloIntegracao2+PreSMPPontoCargaModeloIntegracao "
    "SMPPontoCargaModeloIntegracao2+SMPPontoCargaModeloIntegracao Coordenada2+Coordenada "
    "MotoristaModeloIntegracao2+MotoristaModeloIntegracao RastreadorModeloIntegracao2+RastreadorModeloIntegracao "
    "VeiculoModeloIntegracao2+VeiculoModeloIntegracao PreSMPVeiculoModeloIntegracao2+PreSMPVeiculoModeloIntegracao "
    "PreSMPRastreadorModeloIntegracao2+PreSMPRastreadorModeloIntegracao",
    "ArrayOfSMPPontoCargaModeloIntegracao ArrayOfSMPPontoDocumentoSMPModeloIntegracao",
    "SMPPontoDocumentoSMPModeloIntegracao2+SMPPontoDocumentoSMPModeloIntegracao",
    "ArrayOfCoordenada",
    "SMPPontoModeloIntegracao2+SMPPontoModeloIntegracao",
    "SMPPontoReprogramacaoModeloIntegracao2",
    "PreSMPPontoModeloIntegracao2+PreSMPPontoModeloIntegracao "
    "BuscaTiposCargaModeloIntegracao2+BuscaTiposCargaModeloIntegracao "
    "FinalizaSMPModeloIntegracao2+FinalizaSMPModeloIntegracao "
    "BuscaTipoCargaModeloIntegracao2+BuscaTipoCargaModeloIntegracao "
    "CancelaSMPModeloIntegracao2+CancelaSMPModeloIntegracao",
    "ArrayOfFiltroBuscaSMPPlanoViagem",
    "BuscaSMPPlanoViagemModeloIntegracao2+BuscaSMPPlanoViagemModeloIntegracao",
    "FiltroBuscaSMPPlanoViagem2",
    "BuscaSMPModeloIntegracao2+BuscaSMPModeloIntegracao",
    "FiltroBuscaSMPPlanoViagem SMPPontoReprogramacaoModeloIntegracao",
    "RetornoMensagem2",
    "ArrayOfRetornoMensagem",
    "RetornoModelo2 RetornoMensagemModelo2",
    "RetornoInserePreSMP2+RetornoInserePreSMP RetornoReprogramaSMP2+RetornoReprogramaSMP "
    "RetornoAtualizaPreSMPCarregamento2+RetornoAtualizaPreSMPCarregamento",
    "ReprogramaSMPModeloIntegracao TipoCargaModeloIntegracao SMPResumidaModeloIntegracao "
    "SMPPlanoViagemModeloIntegracao "
    "PreSMPCarregamentoModeloIntegracao SMPPlanoViagemPontoInteresseModeloIntegracao RetornoMensagemModelo",
    "RetornoFinalizaSMP2+RetornoFinalizaSMP RetornoInserePontoSMP2+RetornoInserePontoSMP "
    "RetornoBuscaTiposCarga2+RetornoBuscaTiposCarga RetornoBuscaSMPPlanoViagem2+RetornoBuscaSMPPlanoViagem "
    "RetornoBuscaTipoCarga2+RetornoBuscaTipoCarga RetornoCancelaSMP2+RetornoCancelaSMP",
    "RetornoMensagem RetornoModelo",
    "RetornoInsereSMP2+RetornoInsereSMP RetornoBuscaListaSMP2+RetornoBuscaListaSMP RetornoBuscaSMP2+RetornoBuscaSMP",
};

// Order is checked from two sides: the entries against the flattened steps, then the call log for
// the item names, which belong to a class and have no entry of their own.
TEST_F(RiskMonitoring, TypesFollowTheirTwentyThreeStepsWithItemNamesRightAfterTheirClass) {
    ASSERT_EQ(steps.size(), 23u);
    Strings order;
    for (const std::string& step : steps)
        for (const std::string& word : Words(step)) {
            // Without a plus, find gives npos and substr(0, npos) keeps the whole word.
            // "Coordenada2+Coordenada" becomes Coordenada2 and then Coordenada, the class with
            // fields before its element class.
            const auto plus = word.find('+');
            order.push_back(word.substr(0, plus));
            if (plus != std::string::npos) order.push_back(word.substr(plus + 1));
        }
    Strings registered;
    std::map<soap::TTypeEntryKind, int> kinds;
    for (const auto* e : watch.Entries()) {
        registered.push_back(e->name);
        ++kinds[e->kind];
        EXPECT_FALSE(e->scalar);
        EXPECT_EQ(e->multiRefOption, 0);
    }
    EXPECT_EQ(registered, order);
    // These are 44 classes with fields and their 44 element classes; the 19 below are the ArrayOf
    // names.
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSClass], 88);
    EXPECT_EQ(kinds[soap::TTypeEntryKind::XSInfo], 19);

    // Each class's item names follow it at once, for the array fields it declares itself.
    const Strings calls = watch.TypeCalls();
    std::size_t items = 0;
    // The class that may still receive item names: set by RegisterXSClass, kept across consecutive
    // RegisterExternalPropName calls and cleared by any other call. An item name that followed an
    // array's registration would meet an empty string here and fail.
    std::string lastClass;
    for (const std::string& call : calls) {
        if (call.rfind("RegisterXSClass ", 0) == 0) lastClass = call.substr(16);
        if (call.rfind("RegisterExternalPropName ", 0) != 0) {
            if (call.rfind("RegisterXSClass ", 0) != 0) lastClass.clear();
            continue;
        }
        ++items;
        // 25 is the length of the prefix with its space, and the class name ends at the first dot:
        // "RegisterExternalPropName RetornoMensagemModelo2.MensagensAviso" gives
        // RetornoMensagemModelo2.
        const std::string owner = call.substr(25, call.find('.') - 25);
        EXPECT_EQ(owner, lastClass) << call;
    }
    EXPECT_EQ(items, 29u);
    // MensagensErro is absent from this list because the class inherits it, and only arrays
    // declared at its own level get an item name here.
    const auto& derived = watch.Entry("RetornoMensagemModelo2");
    EXPECT_EQ(derived.itemNames, (std::vector<std::pair<std::string, std::string>>{
                                     {"MensagensAviso", "RetornoMensagem"}, {"MensagensSucesso", "RetornoMensagem"}}));
    // This class accepts the array Documentos, as the last test shows, but inherits it and so has
    // no item names.
    EXPECT_TRUE(watch.Entry("SMPPontoReprogramacaoModeloIntegracao2").itemNames.empty());
}

TEST_F(RiskMonitoring, BothClassesOfAnXmlNameStandTheClassWithFieldsFirst) {
    // Under keeps registration order. The class with fields has a name ending in 2 and needs the
    // external name to stand under SMPModeloIntegracao; the element class already bears that name
    // and leaves its external name empty.
    const auto under = watch.Under(modelo, "SMPModeloIntegracao");
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0]->name, "SMPModeloIntegracao2");
    EXPECT_EQ(under[0]->externalName, "SMPModeloIntegracao");
    EXPECT_EQ(under[1]->name, "SMPModeloIntegracao");
    EXPECT_EQ(under[1]->externalName, "");
    // Two entries share this key, and the lookup has to yield the earlier one, which declares the
    // fields.
    EXPECT_EQ(soap::RemClassRegistry().Find(modelo, "SMPModeloIntegracao")->name, "SMPModeloIntegracao2");
    // Every class with fields has its element class under the same name; arrays keep their own.
    for (const auto* e : watch.Entries()) {
        if (e->kind == soap::TTypeEntryKind::XSInfo) {
            EXPECT_EQ(e->externalName, "") << e->name;
            continue;
        }
        // Exactly two: a class left without its partner fails, and so does a third entry under the
        // same namespace and XML name.
        EXPECT_EQ(watch.Under(e->nameSpace, e->XmlName()).size(), 2u) << e->name;
    }
}

TEST_F(RiskMonitoring, InheritedFieldsComeFirstAndReleaseGoesFromTheDerivedLevelToItsBase) {
    // Nothing is assigned, so this message shows the bare field order and that a fresh reply has
    // no stored field. The first two names come from the base level, the last two from the derived
    // one.
    MessagePtr empty = NewMessage(Cls("RetornoInserePontoSMP2"));
    Strings names;
    for (const FieldDecl* f : empty->Fields()) {
        names.push_back(f->name);
        EXPECT_FALSE(empty->Stored(f->name)) << f->name;
    }
    EXPECT_EQ(names, (Strings{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso"}));
    // Asked of the element class, so it shows that the derivation reaches the base from there too.
    EXPECT_TRUE(Cls("RetornoInserePontoSMP").IsA(Cls("RetornoModelo2")));

    // Must be alive when the inner block closes, because the reply is released there and the hook
    // reports only while the counter exists.
    testing::ReleaseCounter counter;
    {
        MessagePtr reply = NewMessage(Cls("RetornoInsereSMP2"));
        // The base list is assigned first, yet the expected release starts with the two derived
        // lists and ends with MensagensErro: the order follows the class levels, not the
        // assignments.
        for (const char* list : {"MensagensErro", "MensagensAviso", "MensagensSucesso"}) {
            MessageArray messages;
            messages.push_back(NewMessage(Cls("RetornoMensagem2")));
            reply->SetObjects(list, std::move(messages));
        }
        // Above the 32-bit range: cut to 32 bits, it would read back as 705032704.
        reply->SetInt("IdSMP", 5000000000);
        EXPECT_EQ(reply->GetInt("IdSMP"), 5000000000);  // a 64-bit id
    }
    // An entry bears the class of the message itself, so the inherited MensagensErro also appears
    // under RetornoInsereSMP2. IdSMP holds no object and leaves no entry.
    EXPECT_EQ(counter.freed, (Strings{"RetornoInsereSMP2.MensagensAviso[0]", "RetornoInsereSMP2.MensagensSucesso[0]",
                                      "RetornoInsereSMP2.MensagensErro[0]"}));
}

TEST_F(RiskMonitoring, ARequestFreesItsStopsWithTheirNestedDocumentsAndRefusesACycle) {
    MessagePtr request = NewMessage(Cls("SMPModeloIntegracao2"));
    MessagePtr stop = NewMessage(Cls("SMPPontoReprogramacaoModeloIntegracao2"));  // a stop, by derivation
    MessagePtr outer = NewMessage(Cls("SMPPontoDocumentoSMPModeloIntegracao2"));
    MessageArray nested;
    nested.push_back(NewMessage(Cls("SMPPontoDocumentoSMPModeloIntegracao")));
    outer->SetObjects("ListDocumentoSMP", std::move(nested));
    // Stays valid while outer owns the nested message: moving outer into an array hands over the
    // pointer and leaves the message where it is.
    TMessage* inner = outer->GetObjects("ListDocumentoSMP")[0].get();

    MessageArray loop;
    loop.push_back(std::move(outer));
    // inner belongs to outer, so taking outer in would close a ring of owners, outer to inner to
    // outer, that nothing outside could free. std::move only permits the transfer, and since the
    // call throws before taking the array, loop keeps its element.
    EXPECT_THROW(inner->SetObjects("ListDocumentoSMP", std::move(loop)), std::logic_error);
    // Fatal because the same array is handed to the stop below.
    ASSERT_EQ(loop.size(), 1u);  // the argument as it was
    EXPECT_TRUE(inner->GetObjects("ListDocumentoSMP").empty());
    EXPECT_FALSE(inner->Stored("ListDocumentoSMP"));

    // Reuses the array from the refused call, which gives the chain request, Pontos[0],
    // Documentos[0], ListDocumentoSMP[0].
    stop->SetObjects("Documentos", std::move(loop));
    stop->SetObject("JanelaFinal", std::make_unique<soap::TXSDateTime>("2026-01-01T08:00:00"));
    MessageArray stops;
    stops.push_back(std::move(stop));
    request->SetObjects("Pontos", std::move(stops));
    request->SetObject("DataInicioViagem", std::make_unique<soap::TXSDateTime>());

    testing::ReleaseCounter counter;
    // Released by hand: counter was declared later and would be destroyed before request at the
    // end of the test, and the check below needs the entries now.
    request.reset();
    // A holder's entry comes before those of what it holds, and one branch is finished before the
    // next field starts: all that hangs under Pontos[0] is reported before DataInicioViagem. A
    // single object has a negative slot in the hook, hence no brackets.
    EXPECT_EQ(counter.freed,
              (Strings{"SMPModeloIntegracao2.Pontos[0]", "SMPPontoReprogramacaoModeloIntegracao2.Documentos[0]",
                       "SMPPontoDocumentoSMPModeloIntegracao2.ListDocumentoSMP[0]",
                       "SMPPontoReprogramacaoModeloIntegracao2.JanelaFinal", "SMPModeloIntegracao2.DataInicioViagem"}));
}

}  // namespace
}  // namespace services
