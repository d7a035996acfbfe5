/*
 * Loads the cargo tables as one schema and describes the service to two SOAP registries.
 * RegistraCargas turns the operation list into declarations, registers the interface with its
 * method and parameter details, then passes the schema to registraTipos for the types.
 * IniciaWSCargas does the same on the library's own registries.
 */
#include "services/cargas/WSCargas.h"

#include <memory>
#include <stdexcept>

#include "platform/soap/Attributes.h"
#include "platform/soap/Remotable.h"

namespace services::cargas {

namespace soap = platform::soap;

const Schema& EsquemaCargas() {
    // Built on the first call and kept until the program ends. If Load throws, nothing is stored
    // and the next call tries again.
    static const std::unique_ptr<Schema> schema = [] {
        std::string all;
        // The added newline keeps the last line of one table from running into the first of the
        // next. Load sees a single text, so types may refer across tables, and line numbers in its
        // errors count through the joined text.
        for (const TabelaCargas& t : TabelasCargas()) all += t.texto + "\n";
        return Schema::Load(all);
    }();
    return *schema;
}

namespace {

constexpr int flagsMetodo = soap::ffOptional | soap::ffNillable;
constexpr int flagsResultado = soap::ffNillable;

// An external name is given only where the XML name is not the type's own.
std::string externalName(const std::string& name, const std::string& xmlName) {
    return xmlName == name ? std::string() : xmlName;
}

// Registers types in the order of the name list. Text types are not looked up here, so listing one
// ends in the exception below.
void registraTipos(const Schema& schema, soap::TRemotableTypeRegistry& tipos) {
    for (const std::string& name : OrdemDeRegistro()) {
        if (const EnumDecl* e = schema.FindEnum(name)) {
            tipos.RegisterXSInfo({e->name, HandleOf(*e)}, e->nameSpace, e->name, externalName(e->name, e->xmlName));
        } else if (const ArrayDecl* a = schema.FindArray(name)) {
            tipos.RegisterXSInfo({a->name, HandleOf(*a)}, a->nameSpace, a->name, externalName(a->name, a->xmlName));
        } else if (const ClassDecl* c = schema.FindClass(name)) {
            // The class with the fields always carries the XML name, so that a
            // lookup of the pair finds it before its element class.
            tipos.RegisterXSClass({c->name, HandleOf(*c)}, c->nameSpace, c->name, c->xmlName);
            // Only fields whose type is a declared array have arrayType set, so only they get an
            // item name.
            for (const FieldDecl& f : c->fields)
                if (f.arrayType)
                    tipos.RegisterExternalPropName({c->name, HandleOf(*c)}, f.name,
                                                   soap::ComposeAttributes({{soap::atArrayItemName, f.itemName}}));
            // A class without an element class has an empty elementName, which matches no
            // declaration, so nothing more is registered.
            if (const ClassDecl* elem = schema.FindClass(c->elementName))
                tipos.RegisterXSClass({elem->name, HandleOf(*elem)}, elem->nameSpace, elem->name,
                                      externalName(elem->name, elem->xmlName));
        } else {
            // Names before the bad one are already registered by then.
            throw std::logic_error("cargo registration names an undeclared type " + name);
        }
    }
}

}  // namespace

void RegistraCargas(soap::TInvokableClassRegistry& invocacao, soap::TRemotableTypeRegistry& tipos) {
    const Schema& schema = EsquemaCargas();
    std::vector<soap::TOperationDecl> declared;
    for (const OperacaoCargas& op : OperacoesCargas()) {
        soap::TOperationDecl d{op.nome, {}, op.resultado};
        // The declaration lists every parameter, including those not marked registrado, which are
        // only skipped for parameter details below.
        for (const ParametroCargas& p : op.parametros) d.params.push_back({p.nome, p.tipo});
        declared.push_back(std::move(d));
    }
    const soap::TInterfaceRef iface{NomeInterface, IIDInterface, &declared};
    invocacao.RegisterInterface(iface, NamespaceInterface, CodificacaoInterface);
    invocacao.RegisterDefaultSOAPAction(iface, AcaoSOAP);
    invocacao.RegisterInvokeOptions(iface, soap::ioDocument);
    const std::string resultNamespace = soap::ComposeAttributes({{soap::atNamespace, NamespaceResultados}});
    for (const OperacaoCargas& op : OperacoesCargas()) {
        // An operation named Abc gets the result name AbcResult. The return name and the parameter
        // details must use this same string to refer to one element.
        const std::string result = std::string(op.nome) + "Result";
        invocacao.RegisterMethodInfo(iface, op.nome, {}, soap::ComposeAttributes({{soap::atReturnName, result}}),
                                     flagsMetodo);
        for (const ParametroCargas& p : op.parametros)
            if (p.registrado) invocacao.RegisterParamInfo(iface, op.nome, p.nome, {}, p.atributos, p.flags);
        invocacao.RegisterParamInfo(iface, op.nome, result, {}, resultNamespace, flagsResultado);
    }
    registraTipos(schema, tipos);
}

void IniciaWSCargas() { RegistraCargas(soap::InvRegistry(), soap::RemClassRegistry()); }

}  // namespace services::cargas
