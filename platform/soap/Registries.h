#pragma once
// The SOAP client runtime's two process-wide registries: the invocation
// registry of interfaces, operations and parameters, and the remotable-type
// registry of message classes, arrays, enumerations and named text types.
// They live inside the library that fills them, so that they go when it is
// unloaded. Nothing is ever unregistered. One thread fills them at load.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::soap {

// How a parameter travels: into the call, into it and back, or back only.
enum class TParamDirection : std::uint8_t { In, InOut, Out };

struct TParamDecl {
    std::string name;
    std::string type;  // a scalar of the runtime (string, Integer...) or a type of the service
    TParamDirection direction = TParamDirection::In;
};

// An operation as its interface declares it, whether or not it is registered.
struct TOperationDecl {
    std::string name;
    std::vector<TParamDecl> params;  // in declared order
    std::string resultType;          // empty for an operation that returns nothing
};

// An interface, known by its name and its IID, with the operations it
// declares in their order (the runtime's view of the interface's type).
struct TInterfaceRef {
    std::string name;
    std::string iid;
    const std::vector<TOperationDecl>* operations = nullptr;
};

// A registered type: its declared name and, where two types share a name,
// the handle of its declaration.
struct TTypeRef {
    std::string name;
    const void* handle = nullptr;
    bool operator==(const TTypeRef& o) const { return handle || o.handle ? handle == o.handle : name == o.name; }
};

enum TInvokeOption { ioDefault = 0, ioDocument = 1 };

// One registry call as logged: the operation, the names it was given and
// its flags. Namespaces and attribute values are not logged.
struct TRegistryCall {
    std::string operation;
    std::vector<std::string> names;
    int flags = 0;
};

struct TParamEntry {
    std::string name;
    std::string externalName;
    std::string nameSpace;
    std::string arrayItemName;
    int flags = 0;
};

struct TMethodEntry {
    std::string name;
    std::string externalName;
    std::string returnName;
    int flags = 0;
    std::vector<TParamEntry> params;  // in registration order, the result last
};

struct TInterfaceEntry {
    TInterfaceRef ref;
    std::string nameSpace;
    std::string encoding;
    std::string documentation;
    std::string externalName;
    bool hasDefaultAction = false;
    std::string actionTemplate;
    bool documentStyle = false;
    std::vector<TOperationDecl> operations;  // every declared one, in declared order
    std::vector<TMethodEntry> methods;       // those registered, in registration order
};

class TInvokableClassRegistry {
public:
    void RegisterInterface(const TInterfaceRef& iface, const std::string& nameSpace, const std::string& encoding,
                           const std::string& documentation = {}, const std::string& externalName = {});
    void RegisterDefaultSOAPAction(const TInterfaceRef& iface, const std::string& actionTemplate);
    void RegisterInvokeOptions(const TInterfaceRef& iface, TInvokeOption option);
    void RegisterMethodInfo(const TInterfaceRef& iface, const std::string& operation, const std::string& externalName,
                            const std::string& resultAttributes, int flags);
    void RegisterParamInfo(const TInterfaceRef& iface, const std::string& operation, const std::string& param,
                           const std::string& externalName, const std::string& attributes, int flags = 0);

    const TInterfaceEntry* FindInterface(const std::string& name) const;
    const TInterfaceEntry* FindInterfaceByIID(const std::string& iid) const;
    const TMethodEntry* FindMethod(const std::string& iface, const std::string& operation) const;
    // The operation as the interface declares it, registered or not.
    const TOperationDecl* FindOperation(const std::string& iface, const std::string& operation) const;
    // The action template with every "%operationName%" replaced by the
    // operation's external name (its own name when it has none); empty for
    // an interface without a template.
    std::string SoapAction(const std::string& iface, const std::string& operation) const;
    // Document style only after RegisterInvokeOptions with ioDocument; rpc otherwise.
    bool IsDocumentStyle(const std::string& iface) const;
    std::string ReturnName(const std::string& iface, const std::string& operation) const;

    const std::vector<TInterfaceEntry>& Interfaces() const { return interfaces_; }
    const std::vector<TRegistryCall>& Calls() const { return calls_; }

private:
    TInterfaceEntry* find(const TInterfaceRef& iface);
    TMethodEntry& method(TInterfaceEntry& entry, const std::string& operation);
    std::vector<TInterfaceEntry> interfaces_;
    std::vector<TRegistryCall> calls_;
};

enum class TTypeEntryKind { XSClass, XSInfo };

struct TTypeEntry {
    TTypeEntryKind kind = TTypeEntryKind::XSClass;
    TTypeRef type;
    std::string nameSpace;
    std::string name;
    std::string externalName;
    bool scalar = false;
    int multiRefOption = 0;
    std::vector<std::pair<std::string, std::string>> itemNames;  // field, item element name

    // The name the type travels under: its external name when it has one.
    const std::string& XmlName() const { return externalName.empty() ? name : externalName; }
};

class TRemotableTypeRegistry {
public:
    void RegisterXSClass(const TTypeRef& type, const std::string& nameSpace, const std::string& name,
                         const std::string& externalName = {}, bool scalar = false, int multiRefOption = 0);
    void RegisterXSInfo(const TTypeRef& type, const std::string& nameSpace, const std::string& name,
                        const std::string& externalName = {});
    // The item element name of an array field, given as an ArrayItemName
    // attribute text; ignored for a type not yet registered.
    void RegisterExternalPropName(const TTypeRef& type, const std::string& field, const std::string& attributes);

    // The first registration of that namespace and XML name, or none.
    const TTypeEntry* Find(const std::string& nameSpace, const std::string& xmlName) const;
    std::vector<const TTypeEntry*> FindAll(const std::string& nameSpace, const std::string& xmlName) const;
    // The first registration of a type, or none.
    const TTypeEntry* Entry(const TTypeRef& type) const;
    std::string XmlName(const TTypeRef& type) const;
    std::string ItemName(const TTypeRef& type, const std::string& field) const;

    const std::vector<TTypeEntry>& Entries() const { return entries_; }
    const std::vector<TRegistryCall>& Calls() const { return calls_; }

private:
    std::vector<TTypeEntry> entries_;
    std::vector<TRegistryCall> calls_;
};

// The registries of this library, or the pair a TScopedRegistries put in
// their place.
TInvokableClassRegistry& InvRegistry();
TRemotableTypeRegistry& RemClassRegistry();

// An empty pair of registries standing in for the library's while it lives,
// so that what is registered meanwhile (a test's units) starts from nothing
// and goes with it. Scopes nest; each is ended on the thread that began it,
// innermost first.
class TScopedRegistries {
public:
    TScopedRegistries();
    ~TScopedRegistries();
    TScopedRegistries(const TScopedRegistries&) = delete;
    TScopedRegistries& operator=(const TScopedRegistries&) = delete;

private:
    TInvokableClassRegistry invocation_;
    TRemotableTypeRegistry types_;
    TInvokableClassRegistry* previousInvocation_;
    TRemotableTypeRegistry* previousTypes_;
};

}  // namespace platform::soap
