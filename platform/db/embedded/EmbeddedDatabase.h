#pragma once
// The embedded engine: one SQLite file holding every schema of the product.
// A new file is built from the schema/*.sql files, or copied from one built
// from them before; tables private to a session and the views of the schema
// files are kept in the file's catalog and created as temporary objects on
// every connection.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/db/embedded/Dialect.h"

namespace platform::db::embedded {

class EmbeddedConnection;

struct SessionObject {
    std::string name;  // Oracle name, SCHEMA.NAME
    std::string ddl;   // SQLite text creating the temporary object
};

struct EmbeddedOptions {
    std::string schemaDir = {};             // empty: the repository's schema/ folder
    std::shared_ptr<Dialect> dialect = {};  // empty: Dialect::makeDefault()
    // A new file is a copy of one made once from the same schema files by
    // the same engine and dialect, kept in this folder (empty: the build's
    // defaultTemplateDir()). Loading the files is most of the cost of a new
    // file; the copy is the file's own, shared with no one.
    std::string templateDir = {};
    // False: the schema files run on the new file itself.
    bool fromTemplate = true;
};

class EmbeddedDatabase : public std::enable_shared_from_this<EmbeddedDatabase> {
public:
    using Options = EmbeddedOptions;

    // Opens the file, or creates it and loads the schema files in name order.
    static std::shared_ptr<EmbeddedDatabase> open(const std::string& path, Options options = {});

    const std::string& path() const { return path_; }
    Dialect& dialect() { return *dialect_; }
    const Dialect& dialect() const { return *dialect_; }

    bool isSchema(const std::string& name) const;  // any case
    std::vector<std::string> schemas() const;      // sorted
    // Tables of one schema (private ones included), Oracle names without the
    // schema, sorted.
    std::vector<std::string> tables(const std::string& schema) const;
    const std::vector<SessionObject>& sessionObjects() const { return sessionObjects_; }

    // A new session. Parameters are the platform's "NAME=VALUE" lines:
    // "USER NAME" gives the session's user, "USER ID" its numeric id.
    std::shared_ptr<EmbeddedConnection> connect(const TStrings& params = {});

    // The planner's statistics of every table, gathered anew (SQLite's
    // ANALYZE). A new file has them of its empty tables; whoever fills one
    // with a volume of rows (the demo, a benchmark) gathers them again.
    void gatherStatistics();

    static std::string defaultSchemaDir();
    static std::string defaultTemplateDir();

private:
    EmbeddedDatabase(std::string path, std::shared_ptr<Dialect> dialect);
    void create(const std::string& schemaDir);
    bool copyTemplate(const std::string& schemaDir, const std::string& templateDir);
    void loadCatalog();
    void loadSchemaFile(EmbeddedConnection& loader, const std::string& file);

    std::string path_;
    std::shared_ptr<Dialect> dialect_;
    std::set<std::string> schemas_;
    std::vector<SessionObject> sessionObjects_;
};

}  // namespace platform::db::embedded
