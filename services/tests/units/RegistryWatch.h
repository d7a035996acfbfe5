#pragma once
// What the registries received since a point: a test may register an
// earlier service first, so it looks only at the calls and entries that came
// after it started watching. Each test begins with a fresh pair of registries
// (platform::soap::TScopedRegistries) and relies on nothing an earlier test
// registered, so the first registration of an interface is the test's.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/common/Message.h"

namespace services::testing {

namespace soap = platform::soap;

class RegistryWatch {
public:
    RegistryWatch()
        : invCalls_(soap::InvRegistry().Calls().size()),
          typeCalls_(soap::RemClassRegistry().Calls().size()),
          entries_(soap::RemClassRegistry().Entries().size()) {}

    // The calls as "Operation name[.name...] flags", one a line.
    std::vector<std::string> InvocationCalls() const { return render(soap::InvRegistry().Calls(), invCalls_); }
    std::vector<std::string> TypeCalls() const { return render(soap::RemClassRegistry().Calls(), typeCalls_); }

    // The interface as the runtime knows it: its first registration.
    const soap::TInterfaceEntry& Interface(const std::string& name) const {
        if (const auto* e = soap::InvRegistry().FindInterface(name)) return *e;
        throw std::invalid_argument("interface not registered: " + name);
    }
    const soap::TMethodEntry& Method(const std::string& iface, const std::string& op) const {
        for (const auto& m : Interface(iface).methods)
            if (m.name == op) return m;
        throw std::invalid_argument("operation not registered: " + op);
    }
    // Valid until the next registration: the registry's entries may move.
    std::vector<const soap::TTypeEntry*> Entries() const {
        std::vector<const soap::TTypeEntry*> out;
        const auto& all = soap::RemClassRegistry().Entries();
        for (std::size_t i = entries_; i < all.size(); ++i) out.push_back(&all[i]);
        return out;
    }
    // The entries standing under one namespace and XML name, in registration order.
    std::vector<const soap::TTypeEntry*> Under(const std::string& ns, const std::string& xmlName) const {
        std::vector<const soap::TTypeEntry*> out;
        for (const auto* e : Entries())
            if (e->nameSpace == ns && e->XmlName() == xmlName) out.push_back(e);
        return out;
    }
    const soap::TTypeEntry& Entry(const std::string& name) const {
        for (const auto* e : Entries())
            if (e->name == name) return *e;
        throw std::invalid_argument("type not registered: " + name);
    }
    // The declaration a registration was made with.
    template <class Decl>
    static const Decl& DeclOf(const soap::TTypeEntry& e) {
        return static_cast<const Decl&>(DeclOfHandle(e.type.handle));
    }

private:
    static std::vector<std::string> render(const std::vector<soap::TRegistryCall>& calls, std::size_t from) {
        std::vector<std::string> out;
        for (std::size_t i = from; i < calls.size(); ++i) {
            std::string line = calls[i].operation;
            for (std::size_t n = 0; n < calls[i].names.size(); ++n) line += (n ? "." : " ") + calls[i].names[n];
            if (calls[i].flags) line += " " + std::to_string(calls[i].flags);
            out.push_back(line);
        }
        return out;
    }
    std::size_t invCalls_, typeCalls_, entries_;
};

// A class's fields as they travel: name, kind, flags, item name and the
// namespace and XML name of a field's class, enumeration or array. Two
// services' copies of one type have the same shape.
inline std::string Shape(const ClassDecl& c) {
    std::string s;
    for (const FieldDecl& f : c.fields) {
        s += f.name + ":" + std::to_string(static_cast<int>(f.kind)) + ":" + std::to_string(f.flags) + ":" + f.itemName;
        if (f.classType) s += ":" + f.classType->nameSpace + "#" + f.classType->xmlName;
        if (f.enumType) s += ":" + f.enumType->nameSpace + "#" + f.enumType->xmlName;
        if (f.arrayType) s += ":" + f.arrayType->nameSpace + "#" + f.arrayType->xmlName;
        s += ";";
    }
    return s;
}

// A service's classes with fields by namespace and XML name, taken at once:
// the registry's entries move when more are registered, the declarations stay.
inline std::map<std::string, const ClassDecl*> ClassesByXmlName(const RegistryWatch& watch) {
    std::map<std::string, const ClassDecl*> byXml;
    for (const auto* e : watch.Entries()) {
        if (e->kind != soap::TTypeEntryKind::XSClass) continue;
        const ClassDecl& c = RegistryWatch::DeclOf<ClassDecl>(*e);
        if (!c.isElementClass) byXml[c.nameSpace + "#" + c.xmlName] = &c;
    }
    return byXml;
}

// Counts the objects a release frees while it lives.
class ReleaseCounter {
public:
    ReleaseCounter() {
        SetReleaseHook([this](const TMessage& holder, const FieldDecl& field, int slot, const soap::TRemotable&) {
            std::string entry = holder.Class().name + "." + field.name;
            if (slot >= 0) entry += "[" + std::to_string(slot) + "]";
            freed.push_back(entry);
        });
    }
    ~ReleaseCounter() { SetReleaseHook(nullptr); }
    std::vector<std::string> freed;
};

}  // namespace services::testing
