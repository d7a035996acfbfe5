/*
 * Turns a line-based text table into a Schema of classes, enumerations, arrays and text types
 * linked by pointers. Schema::Load first reads every line and sets aside bases, array elements and
 * fields; it then adds element classes, links bases, resolves arrays and finally fields. That lets
 * a line name a type declared further down. Arrays come before fields because a field takes its
 * kind from its array's element kind. Bad input throws std::invalid_argument, and the Find methods
 * return null for an unknown name.
 */
#include "services/common/Declarations.h"

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/soap/Remotable.h"

namespace services {

namespace soap = platform::soap;

// Decimals and date-times count as objects here, although the table names them like scalars.
bool IsObjectKind(FieldKind kind) {
    return kind == FieldKind::Object || kind == FieldKind::Decimal || kind == FieldKind::DateTime;
}

// A class counts as its own descendant. Declarations are compared by address, so equal names in
// two schemas do not match.
bool ClassDecl::IsA(const ClassDecl& other) const {
    for (const ClassDecl* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

// Inherited fields come first: a base with a and b and a class with c give a, b, c. The pointers
// lead into the fields vectors and are void once one of those grows.
std::vector<const FieldDecl*> ClassDecl::AllFields() const {
    std::vector<const FieldDecl*> all = base ? base->AllFields() : std::vector<const FieldDecl*>{};
    for (const auto& f : fields) all.push_back(&f);
    return all;
}

// Looks at the class's own fields only; the base has to be asked separately. Value arrays and
// streams do not count.
bool ClassDecl::OwnsObjects() const {
    for (const auto& f : fields)
        if (IsObjectKind(f.kind) || f.kind == FieldKind::ObjectArray) return true;
    return false;
}

namespace {

const std::map<std::string, FieldKind>& scalarKinds() {
    static const std::map<std::string, FieldKind> kinds = {
        {"string", FieldKind::String},        {"WideString", FieldKind::WideString},
        {"Integer", FieldKind::Integer},      {"Int64", FieldKind::Int64},
        {"SmallInt", FieldKind::SmallInt},    {"Byte", FieldKind::Byte},
        {"Double", FieldKind::Double},        {"Boolean", FieldKind::Boolean},
        {"Variant", FieldKind::Variant},      {"TXSDecimal", FieldKind::Decimal},
        {"TXSDateTime", FieldKind::DateTime}, {"IXMLDocument", FieldKind::XmlDocument},
    };
    return kinds;
}

// Numbers, booleans, enumerations, decimals and date-times are left out, so they are nillable only
// when the table says so.
bool nillableByDefault(FieldKind k) {
    return k == FieldKind::String || k == FieldKind::WideString || k == FieldKind::Text || k == FieldKind::Variant ||
           k == FieldKind::Object || k == FieldKind::ObjectArray || k == FieldKind::ValueArray ||
           k == FieldKind::Stream || k == FieldKind::XmlDocument;
}

// Holds the field's index, not its address, because the fields vector may move its elements as
// later lines add to it. The owner pointer stays good since each class lives in its own
// allocation.
struct PendingField {
    ClassDecl* owner;
    std::size_t index;
    int line;
    std::vector<std::string> words;  // after the type
    bool classRequired;
};

[[noreturn]] void refuse(int line, const std::string& why) {
    throw std::invalid_argument("declaration line " + std::to_string(line) + ": " + why);
}

// Reads "key value" options; a key without value is a word of its own.
std::string option(const std::vector<std::string>& w, std::size_t from, const std::string& key, int line,
                   bool* present = nullptr) {
    // Goes word by word, not in pairs, since bare words such as required may stand between the
    // pairs. The first match wins, and an absent key gives an empty string.
    for (std::size_t i = from; i < w.size(); ++i)
        if (w[i] == key) {
            if (i + 1 >= w.size()) refuse(line, "\"" + key + "\" without a value");
            if (present) *present = true;
            return w[i + 1];
        }
    if (present) *present = false;
    return {};
}

bool hasWord(const std::vector<std::string>& w, std::size_t from, const std::string& word) {
    for (std::size_t i = from; i < w.size(); ++i)
        if (w[i] == word) return true;
    return false;
}

}  // namespace

std::unique_ptr<Schema> Schema::Load(const std::string& table) {
    auto schema = std::make_unique<Schema>();
    std::set<std::string> typeNames;
    std::vector<PendingField> pending;
    std::vector<std::pair<ArrayDecl*, int>> pendingArrays;
    std::vector<std::pair<ClassDecl*, int>> pendingBases;
    ClassDecl* current = nullptr;
    bool currentRequired = false;
    // One name set serves classes, enumerations, arrays and text types, and scalar names are
    // reserved. No name can therefore mean two things, whatever order the later lookups take.
    auto claim = [&](const std::string& name, int line) {
        if (scalarKinds().count(name) || !typeNames.insert(name).second) refuse(line, "duplicate name " + name);
    };

    std::istringstream in(table);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Only a # at the start of the first word makes a comment; further along it is an ordinary
        // word.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& what = w[0];
        if (what == "class") {
            if (w.size() < 2) refuse(line, "class without a name");
            auto c = std::make_unique<ClassDecl>();
            c->name = w[1];
            claim(c->name, line);
            c->baseName = option(w, 2, "base", line);
            c->xmlName = option(w, 2, "xml", line);
            if (c->xmlName.empty()) c->xmlName = c->name;
            c->nameSpace = option(w, 2, "ns", line);
            c->elementName = option(w, 2, "elem", line);
            c->elementExternalName = option(w, 2, "elemxml", line);
            if (c->elementExternalName.empty()) c->elementExternalName = c->xmlName;
            // Holds for the fields that follow, until the next class line.
            currentRequired = hasWord(w, 2, "required");
            current = c.get();
            if (!c->baseName.empty()) pendingBases.emplace_back(c.get(), line);
            schema->classes_.push_back(std::move(c));
        } else if (what == "field") {
            if (!current) refuse(line, "field outside a class");
            if (w.size() < 3) refuse(line, "field without name or type");
            // Compares with this class's own fields only; bases are not linked yet.
            for (const auto& f : current->fields)
                if (f.name == w[1]) refuse(line, "duplicate field " + w[1]);
            FieldDecl f;
            f.name = w[1];
            f.typeName = w[2];
            current->fields.push_back(std::move(f));
            pending.push_back({current, current->fields.size() - 1, line, w, currentRequired});
        } else if (what == "enum") {
            if (w.size() < 2) refuse(line, "enumeration without a name");
            auto e = std::make_unique<EnumDecl>();
            e->name = w[1];
            claim(e->name, line);
            std::size_t colon = 2;
            while (colon < w.size() && w[colon] != ":") ++colon;
            std::vector<std::string> head(w.begin(), w.begin() + static_cast<long>(colon));
            e->xmlName = option(head, 2, "xml", line);
            if (e->xmlName.empty()) e->xmlName = e->name;
            e->nameSpace = option(head, 2, "ns", line);
            std::set<std::string> seen;
            for (std::size_t i = colon + 1; i < w.size(); ++i) {
                if (!seen.insert(w[i]).second) refuse(line, "duplicate value " + w[i]);
                e->values.push_back(w[i]);
            }
            if (e->values.empty()) refuse(line, "enumeration without values");
            // Ends the open class, so a field line after this is refused until another class
            // begins.
            current = nullptr;
            schema->enums_.push_back(std::move(e));
        } else if (what == "array") {
            if (w.size() < 2) refuse(line, "array without a name");
            auto a = std::make_unique<ArrayDecl>();
            a->name = w[1];
            claim(a->name, line);
            a->elementName = option(w, 2, "of", line);
            if (a->elementName.empty()) refuse(line, "array " + a->name + " without element type");
            a->xmlName = option(w, 2, "xml", line);
            if (a->xmlName.empty()) a->xmlName = a->name;
            a->nameSpace = option(w, 2, "ns", line);
            pendingArrays.emplace_back(a.get(), line);
            current = nullptr;
            schema->arrays_.push_back(std::move(a));
        } else if (what == "text") {
            if (w.size() < 2) refuse(line, "text type without a name");
            auto t = std::make_unique<TextTypeDecl>();
            t->name = w[1];
            claim(t->name, line);
            t->xmlName = option(w, 2, "xml", line);
            if (t->xmlName.empty()) t->xmlName = t->name;
            t->nameSpace = option(w, 2, "ns", line);
            current = nullptr;
            schema->texts_.push_back(std::move(t));
        } else {
            refuse(line, "unknown line \"" + what + "\"");
        }
    }

    // Element classes: derived from their class, no field, same XML name.
    std::vector<std::unique_ptr<ClassDecl>> ordered;
    for (auto& c : schema->classes_) {
        // The name and the raw pointer are taken before the move, which leaves c null.
        std::string elem = c->elementName;
        ClassDecl* withFields = c.get();
        ordered.push_back(std::move(c));
        if (elem.empty()) continue;
        // Runs after all lines are read, so an element class name clashes with any declared type,
        // wherever it stands.
        if (!typeNames.insert(elem).second || scalarKinds().count(elem))
            throw std::invalid_argument("duplicate name " + elem);
        auto e = std::make_unique<ClassDecl>();
        e->name = elem;
        e->baseName = withFields->name;
        e->base = withFields;
        e->xmlName = withFields->elementExternalName;
        e->nameSpace = withFields->nameSpace;
        e->isElementClass = true;
        ordered.push_back(std::move(e));
    }
    // Must come before the first FindClass: the moved-from list holds null pointers, which the
    // search would dereference. From here on element classes can be found by name too.
    schema->classes_ = std::move(ordered);

    for (auto& [c, l] : pendingBases) {
        c->base = schema->FindClass(c->baseName);
        if (!c->base) refuse(l, "unknown base " + c->baseName);
        // Checked after each link, so the link that closes a circle is the one refused. With A
        // based on B and B on A, the first link passes; the second walks from A to B and meets
        // itself. Earlier links are free of circles, so the walk ends.
        for (const ClassDecl* b = c->base; b; b = b->base)
            if (b == c) refuse(l, "class " + c->name + " derives from itself");
    }

    for (auto& [a, l] : pendingArrays) {
        auto scalar = scalarKinds().find(a->elementName);
        if (scalar != scalarKinds().end()) {
            // Among the scalar names this catches TXSDecimal and TXSDateTime.
            if (IsObjectKind(scalar->second)) refuse(l, "array of " + a->elementName);
            // An array of Byte is treated as a stream, and a field of that type becomes one as
            // well.
            a->elementKind = scalar->second == FieldKind::Byte ? FieldKind::Stream : scalar->second;
        } else if ((a->elementClass = schema->FindClass(a->elementName))) {
            a->elementKind = FieldKind::Object;
        } else if ((a->elementEnum = schema->FindEnum(a->elementName))) {
            a->elementKind = FieldKind::Enumeration;
        } else if (schema->FindText(a->elementName)) {
            a->elementKind = FieldKind::Text;
        } else {
            // Arrays are not searched for, so an array of arrays ends here.
            refuse(l, "unknown element type " + a->elementName);
        }
    }

    for (auto& p : pending) {
        // Taking a reference is fine now, as no fields are added any more.
        FieldDecl& f = p.owner->fields[p.index];
        auto scalar = scalarKinds().find(f.typeName);
        if (scalar != scalarKinds().end()) {
            f.kind = scalar->second;
        } else if ((f.classType = schema->FindClass(f.typeName))) {
            f.kind = FieldKind::Object;
        } else if ((f.enumType = schema->FindEnum(f.typeName))) {
            f.kind = FieldKind::Enumeration;
        } else if (schema->FindText(f.typeName)) {
            f.kind = FieldKind::Text;
        } else if ((f.arrayType = schema->FindArray(f.typeName))) {
            switch (f.arrayType->elementKind) {
            case FieldKind::Object:
                f.kind = FieldKind::ObjectArray;
                // For a list of objects, classType names the class of the items.
                f.classType = f.arrayType->elementClass;
                break;
            case FieldKind::Stream: f.kind = FieldKind::Stream; break;
            // Covers arrays of plain scalars, enumerations and text types.
            default: f.kind = FieldKind::ValueArray;
            }
        } else {
            refuse(p.line, "unknown type " + f.typeName + " of field " + f.name);
        }
        bool hasFlags = false;
        // The stored words are the whole line, so options start at index 3, past the keyword, name
        // and type.
        std::string flags = option(p.words, 3, "flags", p.line, &hasFlags);
        if (hasFlags) {
            try {
                std::size_t used = 0;
                int n = std::stoi(flags, &used);
                // The used count catches trailing characters: "12x" stops after 2 of 3. This throw
                // and those of stoi land in the catch below, so every bad value gives the same
                // message with its line.
                if (used != flags.size() || n < 0 || n > 255) throw std::out_of_range(flags);
                f.flags = static_cast<std::uint8_t>(n);
            } catch (const std::exception&) {
                refuse(p.line, "flags " + flags + " unreadable");
            }
        } else {
            // Without a flags option, a WideString field is optional and nillable, or just
            // nillable in a required class. An Integer in a required class gets 0.
            f.flags = p.classRequired ? 0 : soap::ffOptional;
            if (nillableByDefault(f.kind)) f.flags |= soap::ffNillable;
        }
        // The words below adjust explicit flags as well as defaults: "flags 0 nillable" leaves
        // only the nillable bit. They apply in this order, so notnillable wins over nillable
        // wherever each stands on the line.
        if (hasWord(p.words, 3, "required")) f.flags &= static_cast<std::uint8_t>(~soap::ffOptional);
        if (hasWord(p.words, 3, "nillable")) f.flags |= soap::ffNillable;
        if (hasWord(p.words, 3, "notnillable")) f.flags &= static_cast<std::uint8_t>(~soap::ffNillable);
        if (hasWord(p.words, 3, "unbounded")) f.flags |= soap::ffUnbounded;
        if (hasWord(p.words, 3, "unqualified")) f.flags |= soap::ffUnqualified;
        if (hasWord(p.words, 3, "ref")) f.flags |= soap::ffReference;
        f.itemName = option(p.words, 3, "items", p.line);
    }
    return schema;
}

// The pointer belongs to the schema and is good only while the schema lives.
const ClassDecl* Schema::FindClass(const std::string& name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}
const EnumDecl* Schema::FindEnum(const std::string& name) const {
    for (const auto& e : enums_)
        if (e->name == name) return e.get();
    return nullptr;
}
const ArrayDecl* Schema::FindArray(const std::string& name) const {
    for (const auto& a : arrays_)
        if (a->name == name) return a.get();
    return nullptr;
}
// Load uses this only to test that the name exists; fields and arrays keep the kind Text and no
// pointer to the declaration.
const TextTypeDecl* Schema::FindText(const std::string& name) const {
    for (const auto& t : texts_)
        if (t->name == name) return t.get();
    return nullptr;
}

}  // namespace services
