/*
 * Keeps what services and types declare about their SOAP form, and answers lookups by interface,
 * operation or XML name. Each Register call is logged first, even when it then changes nothing;
 * details for an interface not yet registered are logged and otherwise dropped, so
 * RegisterInterface must come first. InvRegistry and RemClassRegistry give the program-wide
 * registries, or those of the innermost living TScopedRegistries.
 */
#include "platform/soap/Registries.h"

#include "platform/soap/Attributes.h"

namespace platform::soap {

namespace {
const std::string operationPlaceholder = "%operationName%";

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

// Registration matches name and IID together, so two interfaces may share a name; the public
// lookups by name then see just the first.
TInterfaceEntry* TInvokableClassRegistry::find(const TInterfaceRef& iface) {
    for (auto& e : interfaces_)
        if (e.ref.name == iface.name && e.ref.iid == iface.iid) return &e;
    return nullptr;
}

// Finds the operation's entry or adds a blank one, so parameters may be registered before their
// method: RegisterMethodInfo later fills in the names and flags and keeps the parameters.
// Operations of the same name share one entry.
TMethodEntry& TInvokableClassRegistry::method(TInterfaceEntry& entry, const std::string& operation) {
    for (auto& m : entry.methods)
        if (m.name == operation) return m;
    entry.methods.push_back(TMethodEntry{operation, {}, {}, 0, {}});
    return entry.methods.back();
}

void TInvokableClassRegistry::RegisterInterface(const TInterfaceRef& iface, const std::string& nameSpace,
                                                const std::string& encoding, const std::string& documentation,
                                                const std::string& externalName) {
    calls_.push_back({"RegisterInterface", {iface.name}, 0});
    // A second registration of one interface would only blur the first.
    if (find(iface)) return;
    TInterfaceEntry entry;
    entry.ref = iface;
    entry.nameSpace = nameSpace;
    entry.encoding = encoding;
    entry.documentation = documentation;
    entry.externalName = externalName;
    // Without a list of operations the interface is still registered, but FindOperation finds
    // nothing in it.
    if (iface.operations) entry.operations = *iface.operations;
    interfaces_.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TInterfaceRef& iface, const std::string& actionTemplate) {
    calls_.push_back({"RegisterDefaultSOAPAction", {iface.name}, 0});
    if (auto* e = find(iface)) {
        e->hasDefaultAction = true;
        e->actionTemplate = actionTemplate;
    }
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TInterfaceRef& iface, TInvokeOption option) {
    calls_.push_back({"RegisterInvokeOptions", {iface.name}, static_cast<int>(option)});
    // Set anew at each call: a later option without the document bit turns document style off
    // again.
    if (auto* e = find(iface)) e->documentStyle = (option & ioDocument) != 0;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TInterfaceRef& iface, const std::string& operation,
                                                 const std::string& externalName, const std::string& resultAttributes,
                                                 int flags) {
    calls_.push_back({"RegisterMethodInfo", {iface.name, operation}, flags});
    auto* e = find(iface);
    if (!e) return;
    TMethodEntry& m = method(*e, operation);
    m.externalName = externalName;
    // Malformed attribute text throws here, after the call is logged and the external name stored.
    m.returnName = AttributeValue(resultAttributes, atReturnName);
    m.flags = flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const TInterfaceRef& iface, const std::string& operation,
                                                const std::string& param, const std::string& externalName,
                                                const std::string& attributes, int flags) {
    calls_.push_back({"RegisterParamInfo", {iface.name, operation, param}, flags});
    auto* e = find(iface);
    if (!e) return;
    TParamEntry p;
    p.name = param;
    p.externalName = externalName;
    // Both attributes are read before the method entry is looked up or added, so malformed text
    // adds no entry and no parameter.
    p.nameSpace = AttributeValue(attributes, atNamespace);
    p.arrayItemName = AttributeValue(attributes, atArrayItemName);
    p.flags = flags;
    // Parameters keep the order of registration; registering one twice lists it twice.
    method(*e, operation).params.push_back(std::move(p));
}

const TInterfaceEntry* TInvokableClassRegistry::FindInterface(const std::string& name) const {
    for (const auto& e : interfaces_)
        if (e.ref.name == name) return &e;
    return nullptr;
}

const TInterfaceEntry* TInvokableClassRegistry::FindInterfaceByIID(const std::string& iid) const {
    for (const auto& e : interfaces_)
        if (e.ref.iid == iid) return &e;
    return nullptr;
}

// Searches what was registered about methods, whereas FindOperation searches the operations
// declared with the interface. A declared operation with no method or parameter registered gives
// null here.
const TMethodEntry* TInvokableClassRegistry::FindMethod(const std::string& iface, const std::string& operation) const {
    if (const auto* e = FindInterface(iface))
        for (const auto& m : e->methods)
            if (m.name == operation) return &m;
    return nullptr;
}

const TOperationDecl* TInvokableClassRegistry::FindOperation(const std::string& iface,
                                                             const std::string& operation) const {
    if (const auto* e = FindInterface(iface))
        for (const auto& o : e->operations)
            if (o.name == operation) return &o;
    return nullptr;
}

std::string TInvokableClassRegistry::SoapAction(const std::string& iface, const std::string& operation) const {
    const auto* e = FindInterface(iface);
    if (!e || e->actionTemplate.empty()) return {};
    const auto* m = FindMethod(iface, operation);
    // The external name replaces the operation's own when there is one. With the template
    // "urn:x#%operationName%", an operation Get_ whose external name is Get gives "urn:x#Get"; an
    // operation never registered goes in as passed.
    const std::string& wireName = m && !m->externalName.empty() ? m->externalName : operation;
    return replaceAll(e->actionTemplate, operationPlaceholder, wireName);
}

bool TInvokableClassRegistry::IsDocumentStyle(const std::string& iface) const {
    const auto* e = FindInterface(iface);
    return e && e->documentStyle;
}

// Empty both for an unknown method and for one registered without a return name.
std::string TInvokableClassRegistry::ReturnName(const std::string& iface, const std::string& operation) const {
    const auto* m = FindMethod(iface, operation);
    return m ? m->returnName : std::string();
}

void TRemotableTypeRegistry::RegisterXSClass(const TTypeRef& type, const std::string& nameSpace,
                                             const std::string& name, const std::string& externalName, bool scalar,
                                             int multiRefOption) {
    calls_.push_back({"RegisterXSClass", {type.name}, 0});
    // No check for duplicates, unlike interfaces: a type registered again gets a further entry,
    // and Entry, XmlName and ItemName answer from its first.
    entries_.push_back({TTypeEntryKind::XSClass, type, nameSpace, name, externalName, scalar, multiRefOption, {}});
}

void TRemotableTypeRegistry::RegisterXSInfo(const TTypeRef& type, const std::string& nameSpace, const std::string& name,
                                            const std::string& externalName) {
    calls_.push_back({"RegisterXSInfo", {type.name}, 0});
    entries_.push_back({TTypeEntryKind::XSInfo, type, nameSpace, name, externalName, false, 0, {}});
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TTypeRef& type, const std::string& field,
                                                      const std::string& attributes) {
    calls_.push_back({"RegisterExternalPropName", {type.name, field}, 0});
    // The item name goes with every registration the type has so far.
    const std::string item = AttributeValue(attributes, atArrayItemName);
    // Entries the type gets later do not receive the name, so the type must be registered before
    // its fields. Attribute text without an item name stores an empty one.
    for (auto& e : entries_)
        if (e.type == type) e.itemNames.emplace_back(field, item);
}

const TTypeEntry* TRemotableTypeRegistry::Find(const std::string& nameSpace, const std::string& xmlName) const {
    for (const auto& e : entries_)
        if (e.nameSpace == nameSpace && e.XmlName() == xmlName) return &e;
    return nullptr;
}

// Several types may share one XML name; this gives them in order of registration, where Find stops
// at the first.
std::vector<const TTypeEntry*> TRemotableTypeRegistry::FindAll(const std::string& nameSpace,
                                                               const std::string& xmlName) const {
    std::vector<const TTypeEntry*> found;
    for (const auto& e : entries_)
        if (e.nameSpace == nameSpace && e.XmlName() == xmlName) found.push_back(&e);
    return found;
}

const TTypeEntry* TRemotableTypeRegistry::Entry(const TTypeRef& type) const {
    for (const auto& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

std::string TRemotableTypeRegistry::XmlName(const TTypeRef& type) const {
    const auto* e = Entry(type);
    return e ? e->XmlName() : std::string();
}

std::string TRemotableTypeRegistry::ItemName(const TTypeRef& type, const std::string& field) const {
    // For a field named twice, the item name given first is returned.
    if (const auto* e = Entry(type))
        for (const auto& [f, item] : e->itemNames)
            if (f == field) return item;
    return {};
}

namespace {
TInvokableClassRegistry* scopedInvocation = nullptr;
TRemotableTypeRegistry* scopedTypes = nullptr;
}  // namespace

TInvokableClassRegistry& InvRegistry() {
    // Built at the first call, so static initialisers in other sources can register before main.
    // While a scope lives, registrations go to its registry and are gone when it ends.
    static TInvokableClassRegistry registry;
    return scopedInvocation ? *scopedInvocation : registry;
}

TRemotableTypeRegistry& RemClassRegistry() {
    static TRemotableTypeRegistry registry;
    return scopedTypes ? *scopedTypes : registry;
}

// The former pointers are saved before the body replaces them, so scopes can nest. They must end
// in reverse order, or a pointer to a destroyed registry would be put back.
TScopedRegistries::TScopedRegistries() : previousInvocation_(scopedInvocation), previousTypes_(scopedTypes) {
    scopedInvocation = &invocation_;
    scopedTypes = &types_;
}

TScopedRegistries::~TScopedRegistries() {
    scopedInvocation = previousInvocation_;
    scopedTypes = previousTypes_;
}

}  // namespace platform::soap
