#pragma once
// The registries as text, one line per thing in the order they hold it: the
// invocation registry's calls and interfaces (with the operations each
// declares and those it registers), then the type registry's calls and
// entries, each entry with the whole declaration its handle designates
// (fields with their kind, type, flags and item name; enumeration values;
// an array's element). Two dumps are equal exactly when a caller could tell
// no difference between the two registries.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/soap/Registries.h"
#include "services/common/Declarations.h"

namespace services::testing {

inline std::string DumpRegistries(const platform::soap::TInvokableClassRegistry& inv,
                                  const platform::soap::TRemotableTypeRegistry& types) {
    namespace soap = platform::soap;
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\n"; };
    auto calls = [&](const std::vector<soap::TRegistryCall>& log) {
        for (const auto& c : log) {
            std::string l = "call " + c.operation;
            for (const auto& n : c.names) l += " " + n;
            line(l + " flags=" + std::to_string(c.flags));
        }
    };
    calls(inv.Calls());
    for (const auto& e : inv.Interfaces()) {
        line("interface " + e.ref.name + " " + e.ref.iid + " ns=" + e.nameSpace + " encoding=" + e.encoding +
             " doc=" + e.documentation + " ext=" + e.externalName + " action=" + (e.hasDefaultAction ? "1:" : "0:") +
             e.actionTemplate + " document=" + std::to_string(e.documentStyle));
        for (const auto& op : e.operations) {
            std::string l = "  declares " + op.name;
            for (const auto& p : op.params)
                l += " " + p.name + ":" + p.type + ":" + std::to_string(static_cast<int>(p.direction));
            line(l + " -> " + op.resultType);
        }
        for (const auto& m : e.methods) {
            line("  method " + m.name + " ext=" + m.externalName + " return=" + m.returnName +
                 " flags=" + std::to_string(m.flags));
            for (const auto& p : m.params)
                line("    param " + p.name + " ext=" + p.externalName + " ns=" + p.nameSpace +
                     " items=" + p.arrayItemName + " flags=" + std::to_string(p.flags));
        }
    }
    calls(types.Calls());
    for (const auto& e : types.Entries()) {
        std::string l = std::string(e.kind == soap::TTypeEntryKind::XSClass ? "class " : "info ") + e.type.name +
                        " ns=" + e.nameSpace + " name=" + e.name + " ext=" + e.externalName +
                        " scalar=" + std::to_string(e.scalar) + " multiref=" + std::to_string(e.multiRefOption);
        for (const auto& [field, item] : e.itemNames) l += " item:" + field + "=" + item;
        line(l);
        if (!e.type.handle) continue;
        const TypeDecl& decl = DeclOfHandle(e.type.handle);
        switch (decl.declKind) {
        case DeclKind::Class: {
            const auto& c = static_cast<const ClassDecl&>(decl);
            line("  decl class " + c.name + " base=" + c.baseName + " xml=" + c.xmlName + " ns=" + c.nameSpace +
                 " elem=" + c.elementName + " elemxml=" + c.elementExternalName +
                 " element=" + std::to_string(c.isElementClass));
            for (const FieldDecl& f : c.fields)
                line("    field " + f.name + " kind=" + std::to_string(static_cast<int>(f.kind)) +
                     " type=" + f.typeName + " flags=" + std::to_string(f.flags) + " items=" + f.itemName + " class=" +
                     (f.classType ? f.classType->name : "") + " enum=" + (f.enumType ? f.enumType->name : "") +
                     " array=" + (f.arrayType ? f.arrayType->name : ""));
            break;
        }
        case DeclKind::Enumeration: {
            const auto& en = static_cast<const EnumDecl&>(decl);
            std::string v = "  decl enum " + en.name + " xml=" + en.xmlName + " ns=" + en.nameSpace + " :";
            for (const auto& value : en.values) v += " " + value;
            line(v);
            break;
        }
        case DeclKind::Array: {
            const auto& a = static_cast<const ArrayDecl&>(decl);
            line("  decl array " + a.name + " xml=" + a.xmlName + " ns=" + a.nameSpace + " of=" + a.elementName +
                 " kind=" + std::to_string(static_cast<int>(a.elementKind)));
            break;
        }
        case DeclKind::Text: {
            const auto& t = static_cast<const TextTypeDecl&>(decl);
            line("  decl text " + t.name + " xml=" + t.xmlName + " ns=" + t.nameSpace);
            break;
        }
        }
    }
    return out;
}

// A short fingerprint of a dump (64-bit FNV-1a, in hexadecimal).
inline std::string Fingerprint(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

inline std::size_t LineCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// Writes a dump where a maintainer can compare it with the one before a
// change, and says where.
inline std::string KeepForComparison(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("torvo_registries_" + name + ".txt");
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace services::testing
