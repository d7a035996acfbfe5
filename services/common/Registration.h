#pragma once
// What a service unit hands to the runtime's registries at load: its ports,
// the operations and parameters it registers, and its types in the unit's own
// order. A type is registered under its declared name, with its XML name as
// external name where the two differ; a class with fields brings the item
// names of its own array fields right after it. The declarations must outlive
// the registries' use of them: they are the handles the registries keep.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/common/Declarations.h"

namespace services {

struct PortDecl {
    std::string name;
    std::string iid;
    std::string nameSpace;
    std::string encoding;
    std::string action;     // the default SOAP action template; empty is registered as such
    bool document = false;  // false: no invocation option, so the port keeps rpc style
    std::vector<platform::soap::TOperationDecl> operations;  // as the interface declares them
};

// The operations an interface declares, one a line:
// "<operation> <param>:<type>[:var|:out] ... [-> <result type>]". A
// parameter without a mark goes into the call only, "var" into it and back,
// "out" back only; a line without "->" declares an operation that returns
// nothing. Throws std::logic_error for a line it cannot read.
std::vector<platform::soap::TOperationDecl> DeclaredOperations(const std::string& table);

struct ParamReg {
    std::string name;
    std::string attributes;
    int flags = 0;
};

struct OperationReg {
    std::string name;
    std::string resultAttributes;
    int flags = 0;
    std::vector<ParamReg> params;  // the registered ones, the result element last
};

// How a parameter of a type is registered, if it is.
struct ParamRule {
    bool registered = false;
    std::string attributes;
    int flags = 0;
};

// The operations of a transport-management platform service, declared as
// above, each with a result. Each registers as
// "<operation>Result", optional and nillable; its parameters as the rule
// says; then its result element, nillable, in the results' namespace.
std::vector<OperationReg> PlatformOperations(const std::string& table,
                                             const std::function<ParamRule(const std::string& type)>& rule,
                                             const std::string& resultNamespace);

// The attribute text naming the namespace a declared type is registered
// under and, for an array and where asked, its elements' XML name as item
// name ("string" and the like for an array of values).
std::string TypeAttributes(const Schema& schema, const std::string& type, bool withItemName = true);

// The port with the operations it declares, then those it registers.
void RegisterPort(const PortDecl& port, const std::vector<OperationReg>& operations = {});

// The registry's handle of a declared type. Throws std::logic_error for a
// name the schema does not declare.
platform::soap::TTypeRef TypeOf(const Schema& schema, const std::string& name);

// Registers the named types in that order: a class (with fields or element
// class), array, enumeration or named text type each. Throws std::logic_error
// for a name the schema does not declare.
void RegisterTypes(const Schema& schema, const std::vector<std::string>& order);

// Loads a unit's table, each "use" line replaced by the shared declaration it
// names (TiposCompartilhados.h) and each "{key}" by its value, and keeps
// the declarations for as long as the registries may refer to them: the life
// of the library.
const Schema& LoadKept(std::string table, const std::vector<std::pair<std::string, std::string>>& values = {});

// Every type of a schema: enumerations, arrays and named text types, then
// each class with fields followed by its element class.
std::vector<std::string> DeclaredTypes(const Schema& schema);

// The words of a list written over several lines.
std::vector<std::string> Words(const std::string& list);

}  // namespace services
