#include "platform/db/embedded/EmbeddedDatabase.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Utf8.h"
#include "platform/db/embedded/ColumnSizes.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EngineInternal.h"
#include "platform/io/Cp1252File.h"
#include "torvo_source_dir.h"

namespace platform::db::embedded {

namespace fs = std::filesystem;

namespace {

using K = SqlToken::Kind;

// The file's own catalog: the schema names and the session objects, so that
// an existing file needs no schema folder.
constexpr const char* kCatalogDdl =
    "CREATE TABLE TORVO_ENGINE_SCHEMA (NAME TEXT PRIMARY KEY);"
    "CREATE TABLE TORVO_ENGINE_SESSION_OBJECT (SEQ INTEGER PRIMARY KEY, NAME TEXT NOT NULL, DDL TEXT NOT NULL);";

std::string sqlQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

bool isFiller(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

std::vector<std::vector<SqlToken>> splitStatements(const std::vector<SqlToken>& tokens) {
    std::vector<std::vector<SqlToken>> out(1);
    for (const SqlToken& t : tokens) {
        if (t.kind == K::Punct && t.text == ";")
            out.emplace_back();
        else
            out.back().push_back(t);
    }
    std::erase_if(out, [](const auto& st) { return std::all_of(st.begin(), st.end(), isFiller); });
    return out;
}

// Indexes of the tokens that are not blanks or comments.
std::vector<std::size_t> solidIndexes(const std::vector<SqlToken>& tokens) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!isFiller(tokens[i])) out.push_back(i);
    return out;
}

std::string upperText(const SqlToken& t) {
    std::string s = t.kind == K::QuotedIdent ? t.text.substr(1, t.text.size() - 2) : t.text;
    return utf8::upperAscii(s);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The system's cause of the engine's last failure, as the user reads it;
// empty when the engine gave none.
std::string systemCause(sqlite3* db) {
    const int err = db ? sqlite3_system_errno(db) : 0;
    return err != 0 ? " (" + platform::io::ErrorText(err) + ")" : std::string();
}

struct RawHandle {
    sqlite3* db = nullptr;
    std::string path;
    explicit RawHandle(const std::string& file) : path(file) {
        configureEngine();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            const std::string cause = db ? systemCause(db) : " (memória insuficiente)";
            sqlite3_close_v2(db);
            throw DatabaseError(20000, "ORA-20000: o banco de dados " + path + " não pode ser aberto" + cause);
        }
    }
    ~RawHandle() { sqlite3_close_v2(db); }
    RawHandle(const RawHandle&) = delete;
    RawHandle& operator=(const RawHandle&) = delete;

    std::vector<std::vector<std::string>> rows(const std::string& sql, int columns) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            const int code = sqlite3_errcode(db);
            const std::string msg = sqlite3_errmsg(db), cause = systemCause(db);
            sqlite3_finalize(st);
            // A file of the system in a folder that takes no new file (a
            // read-only disk): its log and shared-memory files, which every
            // reading needs, cannot be made. That is no other system's file.
            if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_PERM)
                throw DatabaseError(
                    16000, "ORA-16000: database open for read-only access: o banco de dados " + path +
                               " não pode ser aberto para gravação: não foi possível criar os arquivos " + path +
                               "-wal e " + path + "-shm na pasta dele" + cause);
            throw DatabaseError(
                20000, "ORA-20000: o arquivo " + path + " não é um banco de dados deste sistema (" + msg + ")");
        }
        std::vector<std::vector<std::string>> out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < columns; ++i) {
                const unsigned char* p = sqlite3_column_text(st, i);
                row.emplace_back(p ? reinterpret_cast<const char*>(p) : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }
};

void removeDatabaseFiles(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

// The folder's schema files in the order they load.
std::vector<fs::path> schemaFiles(const std::string& schemaDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(schemaDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
    if (ec) throw std::runtime_error("schema folder " + schemaDir + ": " + ec.message());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

// FNV-1a: a name for a content, the same on every run.
std::string hashText(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The program or library this engine was linked into, named with its size
// and time: a rebuilt engine or dialect may make another file from the same
// schema files, so a template serves only the build that made it.
struct EngineBuild {
    std::string name;      // file name of the program or library
    std::string identity;  // hash of its path, size and time
};

void engineAnchor() {}

EngineBuild engineBuild() {
    fs::path object = "/proc/self/exe";
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&engineAnchor), &info) && info.dli_fname && *info.dli_fname) {
        std::error_code ec;
        if (fs::path found = info.dli_fname; found.is_absolute() && fs::exists(found, ec)) object = found;
    }
    std::error_code ec;
    fs::path real = fs::canonical(object, ec);
    if (ec) real = object;
    const auto size = fs::file_size(real, ec);
    const auto time = fs::last_write_time(real, ec).time_since_epoch().count();
    return {real.filename().string(),
            hashText(real.string() + '\n' + std::to_string(size) + '\n' + std::to_string(time))};
}

// Held while a template is made, so that processes opening new files at
// once make it once; the others wait and copy it.
class TemplateLock {
public:
    explicit TemplateLock(const std::string& file) : fd_(::open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TemplateLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    TemplateLock(const TemplateLock&) = delete;
    TemplateLock& operator=(const TemplateLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// Templates of an earlier build of the same program: no build reads them again.
void removeOlderTemplates(const fs::path& dir, const EngineBuild& build) {
    const std::string prefix = build.name + "-";
    const std::string current = prefix + build.identity + "-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string n = entry.path().filename().string();
        if (n.rfind(prefix, 0) == 0 && n.rfind(current, 0) != 0 && n.size() > prefix.size() + 16 &&
            n[prefix.size() + 16] == '-')
            fs::remove(entry.path(), ec);
    }
}

}  // namespace

EmbeddedDatabase::EmbeddedDatabase(std::string path, std::shared_ptr<Dialect> dialect)
    : path_(std::move(path)), dialect_(std::move(dialect)) {}

std::string EmbeddedDatabase::defaultSchemaDir() { return std::string(TORVO_SOURCE_DIR) + "/schema"; }

std::string EmbeddedDatabase::defaultTemplateDir() { return TORVO_TEMPLATE_DIR; }

std::shared_ptr<EmbeddedDatabase> EmbeddedDatabase::open(const std::string& path, Options options) {
    std::shared_ptr<EmbeddedDatabase> db(
        new EmbeddedDatabase(path, options.dialect ? options.dialect : Dialect::makeDefault()));
    std::error_code ec;
    bool fresh = !fs::exists(path, ec) || fs::file_size(path, ec) == 0;
    if (!fresh) {
        db->loadCatalog();
        return db;
    }
    const std::string schemaDir = options.schemaDir.empty() ? defaultSchemaDir() : options.schemaDir;
    // An empty file with a log beside it may have its rows in that log, which
    // a copy laid over the file would not match: it is made as before.
    const bool copyable = options.fromTemplate && !fs::exists(path + "-wal", ec);
    if (!copyable ||
        !db->copyTemplate(schemaDir, options.templateDir.empty() ? defaultTemplateDir() : options.templateDir))
        db->create(schemaDir);
    return db;
}

// The template of a schema folder is named by the engine's build and by the
// content of the files and the dialect's key; it is made under a lock, as a
// file of another name renamed into place, so that no one copies half of it.
// False when the dialect makes none or the folder cannot be written: the
// caller loads the files itself.
bool EmbeddedDatabase::copyTemplate(const std::string& schemaDir, const std::string& templateDir) {
    const std::string dialectKey = dialect_->schemaKey ? dialect_->schemaKey(*dialect_) : std::string();
    if (dialectKey.empty()) return false;
    std::string content = dialectKey;
    for (const fs::path& f : schemaFiles(schemaDir)) {
        const std::string text = readFile(f);
        content += '\0' + f.filename().string() + '\0' + std::to_string(text.size()) + '\0' + text;
    }
    const EngineBuild build = engineBuild();
    const fs::path dir = templateDir;
    const fs::path made = dir / (build.name + "-" + build.identity + "-" + hashText(content) + ".db");
    std::error_code ec;
    if (!fs::exists(made, ec)) {
        fs::create_directories(dir, ec);
        TemplateLock lock(made.string() + ".lock");
        if (!lock.held()) return false;
        if (!fs::exists(made, ec)) {
            const std::string scratch = made.string() + "." + std::to_string(::getpid()) + ".tmp";
            removeDatabaseFiles(scratch);
            {
                std::shared_ptr<EmbeddedDatabase> maker(new EmbeddedDatabase(scratch, dialect_));
                maker->create(schemaDir);
            }
            // The maker's last handle is closed: its log is in the file.
            if (fs::exists(scratch + "-wal", ec)) {
                removeDatabaseFiles(scratch);
                return false;
            }
            fs::rename(scratch, made, ec);
            if (ec) {
                removeDatabaseFiles(scratch);
                return false;
            }
            removeOlderTemplates(dir, build);
        }
    }
    fs::copy_file(made, path_, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        removeDatabaseFiles(path_);
        return false;
    }
    loadCatalog();
    return true;
}

bool EmbeddedDatabase::isSchema(const std::string& name) const { return schemas_.count(utf8::upperAscii(name)) > 0; }

std::vector<std::string> EmbeddedDatabase::schemas() const { return {schemas_.begin(), schemas_.end()}; }

std::vector<std::string> EmbeddedDatabase::tables(const std::string& schema) const {
    const std::string prefix = mappedName(utf8::upperAscii(schema), "");
    std::vector<std::string> out;
    RawHandle h(path_);
    for (const auto& row : h.rows("SELECT NAME FROM SQLITE_MASTER WHERE TYPE = 'table'", 1)) {
        std::string up = utf8::upperAscii(row[0]);
        if (up.rfind(prefix, 0) == 0) out.push_back(up.substr(prefix.size()));
    }
    for (const SessionObject& o : sessionObjects_) {
        if (o.ddl.rfind("CREATE TEMP TABLE", 0) != 0) continue;
        std::string up = utf8::upperAscii(o.name);
        std::string dotted = utf8::upperAscii(schema) + ".";
        if (up.rfind(dotted, 0) == 0) out.push_back(up.substr(dotted.size()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<EmbeddedConnection> EmbeddedDatabase::connect(const TStrings& params) {
    std::string id = params.Values("USER ID");
    char* end = nullptr;
    long long userId = std::strtoll(id.c_str(), &end, 10);
    if (id.empty() || *end != '\0') userId = 0;
    return std::make_shared<EmbeddedConnection>(shared_from_this(), utf8::upperAscii(params.Values("USER NAME")),
                                                static_cast<std::int64_t>(userId));
}

void EmbeddedDatabase::gatherStatistics() {
    EmbeddedConnection analyst(shared_from_this(), "TORVO", 0);
    analyst.execRaw("ANALYZE");
}

void EmbeddedDatabase::loadCatalog() {
    RawHandle h(path_);
    for (const auto& row : h.rows("SELECT NAME FROM TORVO_ENGINE_SCHEMA", 1)) schemas_.insert(row[0]);
    for (const auto& row : h.rows("SELECT NAME, DDL FROM TORVO_ENGINE_SESSION_OBJECT ORDER BY SEQ", 2))
        sessionObjects_.push_back({row[0], row[1]});
}

void EmbeddedDatabase::create(const std::string& schemaDir) {
    const std::vector<fs::path> files = schemaFiles(schemaDir);
    try {
        EmbeddedConnection loader(shared_from_this(), "TORVO", 0);
        loader.execRaw("PRAGMA journal_mode = WAL");
        loader.execRaw("BEGIN");
        loader.execRaw(kCatalogDdl);
        for (const fs::path& f : files) loadSchemaFile(loader, f.string());
        enforceDeclaredSizes(loader.handle());
        for (const std::string& s : schemas_)
            loader.execRaw("INSERT INTO TORVO_ENGINE_SCHEMA (NAME) VALUES (" + sqlQuote(s) + ")");
        for (const SessionObject& o : sessionObjects_)
            loader.execRaw("INSERT INTO TORVO_ENGINE_SESSION_OBJECT (NAME, DDL) VALUES (" + sqlQuote(o.name) + ", " +
                           sqlQuote(o.ddl) + ")");
        loader.execRaw("ANALYZE");
        loader.execRaw("COMMIT");
    } catch (...) {
        removeDatabaseFiles(path_);
        throw;
    }
}

// A schema file holds Oracle DDL: CREATE USER ... IDENTIFIED EXTERNALLY names
// a schema; CREATE GLOBAL TEMPORARY TABLE (and any TORVO_FIN.TEMP_ table)
// is private to each session; views are made on each session too, so that
// they may read private tables.
void EmbeddedDatabase::loadSchemaFile(EmbeddedConnection& loader, const std::string& file) {
    for (std::vector<SqlToken> st : splitStatements(tokenizeSql(readFile(file)))) {
        std::vector<std::size_t> at = solidIndexes(st);
        auto word = [&](std::size_t k) { return k < at.size() ? upperText(st[at[k]]) : std::string(); };
        const bool sequence = word(0) == "CREATE" && (word(1) == "SEQUENCE" || word(1) == "SYNONYM");
        try {
            if (word(0) == "CREATE" && word(1) == "USER") {
                schemas_.insert(word(2));
                continue;
            }
            std::size_t k = 1;
            bool temporary = false;
            if (word(0) == "CREATE" && word(1) == "OR" && word(2) == "REPLACE") k = 3;
            if (word(k) == "GLOBAL" && word(k + 1) == "TEMPORARY") temporary = true, k += 2;
            std::string kind = word(0) == "CREATE" ? word(k) : std::string();
            std::string schema, name = word(k + 1);
            if ((kind == "TABLE" || kind == "VIEW") && word(k + 2) == ".") {
                schema = name;
                name = word(k + 3);
                schemas_.insert(schema);
            }
            bool privateTable =
                kind == "TABLE" && (temporary || (schema == "TORVO_FIN" && name.rfind("TEMP_", 0) == 0));
            // An index of a private table is made with the table on every
            // session; SQLite puts it beside its table.
            bool privateIndex = false;
            if (word(0) == "CREATE" && (word(1) == "INDEX" || (word(1) == "UNIQUE" && word(2) == "INDEX"))) {
                std::size_t on = 0;
                while (on < at.size() && word(on) != "ON") ++on;
                if (word(on + 2) == ".") {
                    const std::string table = word(on + 1) + "." + word(on + 3);
                    privateIndex = std::any_of(sessionObjects_.begin(), sessionObjects_.end(),
                                               [&](const SessionObject& o) { return o.name == table; });
                }
            }
            bool sessionObject = privateTable || kind == "VIEW" || privateIndex;
            if (sessionObject && !privateIndex) {
                // CREATE TEMP TABLE|VIEW followed by the rest of the statement;
                // Oracle's ON COMMIT PRESERVE ROWS is what a TEMP table does.
                std::vector<SqlToken> ddl{{K::Word, "CREATE"}, {K::Space, " "}, {K::Word, "TEMP"}, {K::Space, " "}};
                std::size_t end = st.size();
                if (temporary && at.size() >= 4 && word(at.size() - 4) == "ON" && word(at.size() - 3) == "COMMIT") {
                    if (word(at.size() - 2) != "PRESERVE")
                        throw std::runtime_error("only ON COMMIT PRESERVE ROWS is supported");
                    end = at[at.size() - 4];
                }
                ddl.insert(ddl.end(), st.begin() + static_cast<std::ptrdiff_t>(at[k]),
                           st.begin() + static_cast<std::ptrdiff_t>(end));
                st = std::move(ddl);
            }
            StatementContext ctx{*this, nullptr, {}};
            for (const SqlPass& pass : dialect_->passes) pass(st, ctx);
            // A dialect with sequences has made the declaration a statement
            // of its own; without one the file's sequences do not exist.
            if (sequence && firstWord(st) == "CREATE") continue;
            std::string text = joinSql(st);
            loader.execRaw(text);
            if (privateIndex) {
                const std::size_t n = word(1) == "UNIQUE" ? 3 : 2;
                sessionObjects_.push_back({word(n) + (word(n + 1) == "." ? "." + word(n + 2) : ""), text});
            } else if (sessionObject)
                sessionObjects_.push_back({schema.empty() ? name : schema + "." + name, text});
        } catch (const std::exception& e) {
            throw std::runtime_error(fs::path(file).filename().string() + ": " + e.what() + "\n" + joinSql(st));
        }
    }
}

}  // namespace platform::db::embedded
