/*
 * Turns a service unit's declarations into calls on the two runtime registries, one for ports and
 * one for types. A unit's table becomes a kept Schema through LoadKept, and RegisterTypes then
 * registers the named types from it, taking each handle from TypeOf. Operation tables take a
 * second path: DeclaredOperations parses them, PlatformOperations adds attributes and flags, and
 * RegisterPort hands the result over. The registries refer to the declarations rather than owning
 * them, so a schema or port has to be in its final place before it is registered. Malformed tables
 * and undeclared names end in std::logic_error.
 */
#include "services/common/Registration.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/soap/Attributes.h"
#include "platform/soap/Remotable.h"
#include "services/common/TiposCompartilhados.h"

namespace services {

namespace soap = platform::soap;

namespace {

// The XML Schema name of an array's elements.
std::string elementXmlName(const ArrayDecl& a) {
    // A class or enumeration element goes out under its XML name, so an array of Volume2 gives
    // "Volume", not the declared name with its digit.
    if (a.elementClass) return a.elementClass->xmlName;
    if (a.elementEnum) return a.elementEnum->xmlName;
    static const std::map<std::string, std::string> scalars = {
        {"string", "string"},  {"WideString", "string"}, {"Integer", "int"},   {"Int64", "long"},
        {"SmallInt", "short"}, {"Byte", "unsignedByte"}, {"Double", "double"}, {"Boolean", "boolean"},
    };
    auto s = scalars.find(a.elementName);
    // Integer gives "int" and Byte "unsignedByte"; a type outside the map, TXSDateTime for
    // instance, keeps its declared name.
    return s != scalars.end() ? s->second : a.elementName;
}

// Empty means that no external name is needed: "Marca2" with XML name "Marca" gives "Marca", while
// a type whose two names agree gives "".
std::string externalName(const std::string& name, const std::string& xmlName) {
    return xmlName == name ? std::string() : xmlName;
}

}  // namespace

void RegisterPort(const PortDecl& port, const std::vector<OperationReg>& operations) {
    soap::TInvokableClassRegistry& inv = soap::InvRegistry();
    // The reference carries the address of port.operations, so the port must stay alive and
    // unmoved for as long as the registry uses it. The same reference identifies the port in each
    // call below.
    const soap::TInterfaceRef ref{port.name, port.iid, &port.operations};
    inv.RegisterInterface(ref, port.nameSpace, port.encoding);
    inv.RegisterDefaultSOAPAction(ref, port.action);
    if (port.document) inv.RegisterInvokeOptions(ref, soap::ioDocument);
    for (const OperationReg& op : operations) {
        inv.RegisterMethodInfo(ref, op.name, {}, op.resultAttributes, op.flags);
        for (const ParamReg& p : op.params) inv.RegisterParamInfo(ref, op.name, p.name, {}, p.attributes, p.flags);
    }
}

std::vector<soap::TOperationDecl> DeclaredOperations(const std::string& table) {
    std::vector<soap::TOperationDecl> operations;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        // Words never yields an empty word, so reading the first character is valid once the list
        // itself is known not to be empty.
        if (words.empty() || words[0][0] == '#') continue;
        // Catches a line that starts straight with its result or with a parameter; otherwise
        // "a:string" would be taken for an operation's name.
        if (words[0] == "->" || words[0].find(':') != std::string::npos)
            throw std::logic_error("operation without name: " + line);
        soap::TOperationDecl op{words[0], {}, {}};
        std::size_t end = words.size();
        // The arrow counts only as the last word but one. "Op a:string -> int" has four words, so
        // the result is "int" and end drops to 2, leaving one parameter. An arrow anywhere else
        // falls into the parameter loop and is refused there, having no type.
        if (end >= 2 && words[end - 2] == "->") {
            op.resultType = words[end - 1];
            end -= 2;
        }
        for (std::size_t i = 1; i < end; ++i) {
            const std::vector<std::string> parts = [&] {
                std::vector<std::string> p;
                std::istringstream in(words[i]);
                for (std::string part; std::getline(in, part, ':');) p.push_back(part);
                return p;
            }();
            // "a:" splits into one part, ":string" has an empty name and "a:b:c:d" has four parts,
            // so all three are refused.
            if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty())
                throw std::logic_error("parameter without name or type: " + words[i] + " in " + line);
            soap::TParamDecl p{parts[0], parts[1], soap::TParamDirection::In};
            if (parts.size() == 3) {
                if (parts[2] == "var")
                    p.direction = soap::TParamDirection::InOut;
                else if (parts[2] == "out")
                    p.direction = soap::TParamDirection::Out;
                else
                    throw std::logic_error("parameter direction unknown: " + words[i] + " in " + line);
            }
            op.params.push_back(std::move(p));
        }
        operations.push_back(std::move(op));
    }
    return operations;
}

std::vector<OperationReg> PlatformOperations(const std::string& table,
                                             const std::function<ParamRule(const std::string& type)>& rule,
                                             const std::string& resultNamespace) {
    std::vector<OperationReg> operations;
    for (const soap::TOperationDecl& decl : DeclaredOperations(table)) {
        // Only the presence of a result is checked here; its type is not looked up in any schema.
        if (decl.resultType.empty()) throw std::logic_error("operation without result: " + decl.name);
        const std::string result = decl.name + "Result";
        OperationReg op{decl.name,
                        soap::ComposeAttributes({{soap::atReturnName, result}}),
                        soap::ffOptional | soap::ffNillable,
                        {}};
        for (const soap::TParamDecl& p : decl.params) {
            const ParamRule r = rule(p.type);
            // A parameter that the rule leaves out is still part of the interface's own
            // declaration; it just gets no registration of its own. The rule sees the type alone,
            // not the name or direction.
            if (r.registered) op.params.push_back({p.name, r.attributes, r.flags});
        }
        // Added after the loop so that the result element stays last, even for an operation with
        // no registered parameter, where it is the only entry.
        op.params.push_back(
            {result, soap::ComposeAttributes({{soap::atNamespace, resultNamespace}}), soap::ffNillable});
        operations.push_back(std::move(op));
    }
    return operations;
}

std::string TypeAttributes(const Schema& schema, const std::string& type, bool withItemName) {
    std::string item;
    std::string nameSpace;
    // Only an array fills the item name: ArrayOfint gives "int". For the other kinds, or when it
    // is not asked for, the item name goes to ComposeAttributes empty.
    if (const ArrayDecl* a = schema.FindArray(type)) {
        nameSpace = a->nameSpace;
        if (withItemName) item = elementXmlName(*a);
    } else if (const ClassDecl* c = schema.FindClass(type)) {
        nameSpace = c->nameSpace;
    } else if (const EnumDecl* e = schema.FindEnum(type)) {
        nameSpace = e->nameSpace;
    } else if (const TextTypeDecl* t = schema.FindText(type)) {
        nameSpace = t->nameSpace;
    } else {
        throw std::logic_error("type not declared: " + type);
    }
    return soap::ComposeAttributes({{soap::atNamespace, nameSpace}, {soap::atArrayItemName, item}});
}

soap::TTypeRef TypeOf(const Schema& schema, const std::string& name) {
    if (const ClassDecl* c = schema.FindClass(name)) return {name, HandleOf(*c)};
    if (const ArrayDecl* a = schema.FindArray(name)) return {name, HandleOf(*a)};
    if (const EnumDecl* e = schema.FindEnum(name)) return {name, HandleOf(*e)};
    if (const TextTypeDecl* t = schema.FindText(name)) return {name, HandleOf(*t)};
    throw std::logic_error("type not declared: " + name);
}

void RegisterTypes(const Schema& schema, const std::vector<std::string>& order) {
    soap::TRemotableTypeRegistry& types = soap::RemClassRegistry();
    for (const std::string& name : order) {
        // Looked up before anything is registered for this name, so an unknown name throws here.
        // Names earlier in the order stay registered; nothing is rolled back.
        const soap::TTypeRef ref = TypeOf(schema, name);
        if (const ClassDecl* c = schema.FindClass(name)) {
            types.RegisterXSClass(ref, c->nameSpace, name, externalName(name, c->xmlName));
            // Element classes stop here: no item names are registered for them.
            if (c->isElementClass) continue;
            for (const FieldDecl& f : c->fields)
                if (!f.itemName.empty())
                    types.RegisterExternalPropName(ref, f.name,
                                                   soap::ComposeAttributes({{soap::atArrayItemName, f.itemName}}));
        } else if (const ArrayDecl* a = schema.FindArray(name)) {
            types.RegisterXSInfo(ref, a->nameSpace, name, externalName(name, a->xmlName));
        } else if (const EnumDecl* e = schema.FindEnum(name)) {
            types.RegisterXSInfo(ref, e->nameSpace, name, externalName(name, e->xmlName));
        } else {
            // Not null: TypeOf has already accepted the name, and the class, array and enumeration
            // lookups above have failed, which leaves a text type.
            const TextTypeDecl* t = schema.FindText(name);
            types.RegisterXSInfo(ref, t->nameSpace, name, externalName(name, t->xmlName));
        }
    }
}

const Schema& LoadKept(std::string table, const std::vector<std::pair<std::string, std::string>>& values) {
    // Every load keeps its own: a registration of an earlier start-up in the
    // same process still points at the declarations it was given.
    static std::vector<std::unique_ptr<Schema>> kept;
    table = ComTiposCompartilhados(table);
    for (const auto& [key, value] : values) {
        const std::string marker = "{" + key + "}";
        // The search resumes behind the inserted value, so a value that contains its own marker
        // cannot loop for ever. Pairs apply in the given order: a later key's marker inside an
        // earlier value is still replaced, but not the reverse.
        for (std::size_t at = table.find(marker); at != std::string::npos; at = table.find(marker, at + value.size()))
            table.replace(at, marker.size(), value);
    }
    // Kept by pointer, so growth of the vector moves the pointers and not the schemas, and
    // references returned earlier stay valid.
    kept.push_back(Schema::Load(table));
    return *kept.back();
}

// The result can go straight to RegisterTypes as its order, since each name comes from the schema
// itself.
std::vector<std::string> DeclaredTypes(const Schema& schema) {
    std::vector<std::string> names;
    for (const auto& e : schema.Enums()) names.push_back(e->name);
    for (const auto& a : schema.Arrays()) names.push_back(a->name);
    for (const auto& t : schema.Texts()) names.push_back(t->name);
    for (const auto& c : schema.Classes()) names.push_back(c->name);
    return names;
}

// Splits at any run of spaces, tabs or line breaks, so blank text gives an empty list.
std::vector<std::string> Words(const std::string& list) {
    std::vector<std::string> words;
    std::istringstream in(list);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace services
