// Every interface holds, after its unit ran, every operation it declares with
// its parameters (name, type, way) and result, whether or not the unit
// registers the operation, and every type it names is one the runtime knows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/common/Units.h"

namespace services {
namespace {

namespace soap = platform::soap;

// Puts a declaration on one line in the form used by the table of cases, for example "execute
// arg0:requestTO -> responseTO". Changing this format means rewriting those rows.
std::string rendered(const soap::TOperationDecl& op) {
    std::string s = op.name;
    for (const auto& p : op.params) {
        s += " " + p.name + ":" + p.type;
        // InOut and Out get a mark; a parameter passed in the plain way has none.
        if (p.direction == soap::TParamDirection::InOut) s += ":var";
        if (p.direction == soap::TParamDirection::Out) s += ":out";
    }
    // An operation without a result ends after its last parameter, as GravarLog does.
    if (!op.resultType.empty()) s += " -> " + op.resultType;
    return s;
}

// Each unit alone in registries of its own: what it registered, by interface.
struct UnitRun {
    std::string unit;
    // Held by value, because the registries they come from are gone once the unit has been run.
    std::vector<soap::TInterfaceEntry> interfaces;
    std::set<std::string> types;
};
// Runs the units one after the other and copies out what each registered. Both tests below work
// from these copies and never from live registries.
std::vector<UnitRun> runEachUnit() {
    // Has to come before the bodies run, since units build their namespaces from the vendor hosts.
    LeHostsDosFornecedores();
    std::vector<UnitRun> runs;
    for (const ServiceUnit& u : Units()) {
        if (!u.body || u.release) continue;  // the field map registers nothing
        // Lives for one turn of the loop, so a unit sees nothing of the one before and its types
        // are its own.
        soap::TScopedRegistries registries;
        u.body();
        UnitRun run{u.name, soap::InvRegistry().Interfaces(), {}};
        for (const auto& e : soap::RemClassRegistry().Entries()) run.types.insert(e.name);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Looks each interface up by name and checks its counts, one operation in full where the row gives
// one, and the agreement between declared and registered operations.
TEST(DeclaredOperations, EachInterfaceHoldsEveryOperationAndParameterItDeclares) {
    struct Case {
        const char* iface;
        std::size_t operations;
        // Sum over the operations of the interface, results not included.
        std::size_t params;
        const char* spot;  // one operation in full
    };
    // Row order has no meaning, but the number of rows does: an interface added to a unit needs a
    // row here or the size check fails.
    const std::vector<Case> cases = {
        // those that register no operation
        {"ISDMCep", 9, 34,
         "AS_GetRecords ProviderName:WideString Count:Integer Options:Integer CommandText:WideString "
         "Params:Variant:var OwnerData:Variant:var RecsOut:Integer:out -> Variant"},
        {"SiviraFullWebServiceSoap", 27, 112,
         "sgrRetornaReservasCliente Login:string Senha:string CNPJUnidade:string IdUnidade:Integer "
         "dtInicial:TXSDateTime dtFinal:TXSDateTime -> sgrRetornaReservasClienteResult2"},
        {"SiviraFullWebServiceHttpGet", 11, 54,
         "RetornarNFsEntregues Login:string Senha:string CNPJEmissor:string viagemFechadas:string "
         "periodoHoras:string -> ArrayOfNotaEntregue"},
        {"SiviraFullWebServiceHttpPost", 11, 54, "GravarLog Login:string Senha:string Texto:string Arquivo:string"},
        {"LeitorCarnesWS", 1, 3, "xml xml:WideString codigoEmpresa:WideString senha:WideString -> WideString"},
        {"InvoiceCareServicesSoap", 2, 7,
         "ObterListagemNFe userName:WideString Password:WideString tipoNfe:Integer PeriodoMesAno:WideString -> "
         "ObterListagemNFeResult"},
        {"ISDM", 9, 32, "XmlArmazenado grupo:WideString chave:WideString -> Byte"},
        {"VisiLog_Rotas_PRO_WSSoap", 3, 14,
         "getRotasPer SeacAut:string Lote:string status:string codRota:string dateI:string dateF:string -> string"},
        {"ATMWebSvrPortType", 7, 78,
         "AddBackMail usuario:WideString senha:WideString codatm:WideString aplicacao:WideString "
         "assunto:WideString remetentes:WideString destinatarios:WideString corpo:WideString chave:WideString "
         "chaveresp:WideString -> WideString"},
        // those that register theirs
        {"ICargas", 101, 157,
         "AtualizarPedido dadosIntegracao:CargaIntegracao2 protocoloCarga:Integer "
         "protocoloPedido:Integer -> RetornoOfboolean2"},
        {"INFe", 34, 76,
         "EnvioNFeColeta numeroOS:string numeroContainer:string taraContainer:TXSDecimal "
         "listaLacres:ArrayOfstring listaChaves:ArrayOfstring -> RetornoOfboolean2"},
        {"ICTe", 42, 115, nullptr},
        {"IMDFe", 11, 30, nullptr},
        {"ISMP", 12, 24,
         "InserePontoSMP token:Integer listPontoSMP:ArrayOfSMPPontoModeloIntegracao idSMP:Int64 -> "
         "RetornoInserePontoSMP2"},
        {"WSTransacional", 1, 1, "execute arg0:requestTO -> responseTO"},
    };
    // If two units registered interfaces of the same name, the later one would replace the earlier
    // and the map would come out short.
    std::map<std::string, soap::TInterfaceEntry> byName;
    for (const UnitRun& run : runEachUnit())
        for (const auto& e : run.interfaces) byName[e.ref.name] = e;
    ASSERT_EQ(byName.size(), cases.size());
    // Totals over the interfaces that register no operation, filled in the loop and compared at
    // the end.
    std::size_t registrationOnlyOps = 0, registrationOnlyParams = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iface);
        // Must come before the lookup with brackets, which would insert an empty entry for an
        // unknown name.
        ASSERT_EQ(byName.count(c.iface), 1u);
        const soap::TInterfaceEntry& e = byName[c.iface];
        std::size_t params = 0;
        std::set<std::string> names;
        for (const auto& op : e.operations) {
            params += op.params.size();
            // A repeated name fails here; the search for the spot operation below relies on names
            // being unique.
            EXPECT_TRUE(names.insert(op.name).second) << op.name;
        }
        EXPECT_EQ(e.operations.size(), c.operations);
        EXPECT_EQ(params, c.params);
        if (c.spot) {
            std::string spot = c.spot;
            // The row's text begins with the operation's name, so everything up to the first blank
            // is the key to search for.
            const std::string name = spot.substr(0, spot.find(' '));
            const soap::TOperationDecl* op = nullptr;
            for (const auto& o : e.operations)
                if (o.name == name) op = &o;
            ASSERT_NE(op, nullptr) << name;
            EXPECT_EQ(rendered(*op), spot);
        }
        // Registered operations are among the declared, in the same order.
        std::vector<std::string> declared, registered;
        for (const auto& op : e.operations) declared.push_back(op.name);
        for (const auto& m : e.methods) registered.push_back(m.name);
        // All or nothing: an interface that registers any operation must register the full
        // declared list in the same order, because the two lists are compared whole.
        if (!registered.empty()) {
            EXPECT_EQ(registered, declared);
        }
        if (registered.empty()) {
            registrationOnlyOps += e.operations.size();
            registrationOnlyParams += params;
        }
    }
    // The nine interfaces of the first group: 9 + 27 + 11 + 11 + 1 + 2 + 9 + 3 + 7 operations.
    EXPECT_EQ(registrationOnlyOps, 80u);
    EXPECT_EQ(registrationOnlyParams, 388u);
    // The two data-provider interfaces begin with the same seven, and the
    // two plain HTTP ports declare the same operations.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(rendered(byName["ISDMCep"].operations[i]), rendered(byName["ISDM"].operations[i]));
    // Index 6 is the last of the seven shared operations. Writing it out pins their content, where
    // the loop above shows just that the two sides agree.
    EXPECT_EQ(rendered(byName["ISDMCep"].operations[6]),
              "AS_Execute ProviderName:WideString CommandText:WideString Params:Variant:var OwnerData:Variant:var");
    // The sizes have to match first, since the loop indexes both lists with the length of one.
    ASSERT_EQ(byName["SiviraFullWebServiceHttpGet"].operations.size(),
              byName["SiviraFullWebServiceHttpPost"].operations.size());
    for (std::size_t i = 0; i < byName["SiviraFullWebServiceHttpGet"].operations.size(); ++i)
        EXPECT_EQ(rendered(byName["SiviraFullWebServiceHttpGet"].operations[i]),
                  rendered(byName["SiviraFullWebServiceHttpPost"].operations[i]));
}

// A type named by an operation is a scalar of the runtime or one its unit
// registers: a misspelt name would leave a caller without the type.
TEST(DeclaredOperations, EveryTypeAnOperationNamesIsOneTheRuntimeKnows) {
    // Types that no unit has to register. A new scalar used in a declaration must be added here,
    // or it is reported as unknown.
    const std::set<std::string> scalars = {"string",  "WideString", "Integer", "Int64",      "Boolean",
                                           "Variant", "Byte",       "Double",  "TXSDecimal", "TXSDateTime"};
    std::size_t checked = 0;
    for (const UnitRun& run : runEachUnit()) {
        for (const auto& e : run.interfaces) {
            for (const auto& op : e.operations) {
                std::vector<std::string> types;
                for (const auto& p : op.params) types.push_back(p.type);
                // The result type is checked like a parameter's; an operation without one adds
                // nothing.
                if (!op.resultType.empty()) types.push_back(op.resultType);
                for (const std::string& t : types) {
                    ++checked;
                    // Looks in the types of the unit itself, so a type that just another unit
                    // registers does not count.
                    EXPECT_TRUE(scalars.count(t) || run.types.count(t))
                        << run.unit << ": " << e.ref.name << "." << op.name << " names " << t;
                }
            }
        }
    }
    // Without this the test would pass if no unit yielded an operation.
    EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace services
