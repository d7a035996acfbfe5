#include "core/DataModule_Library.h"
#include "core/Lifecycle.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/db/TQuery.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/ui/Application.h"

namespace core {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

using platform::db::EDatabaseError;

std::string& hostFolderOverride() {
    static std::string folder;
    return folder;
}

std::optional<platform::oracle::OracleDialectOptions>& ownServer() {
    static std::optional<platform::oracle::OracleDialectOptions> options;
    return options;
}

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

enum class Genero { Masculino, Feminino };

std::string requiredSetting(const char* name, const std::string& what, Genero genero = Genero::Masculino) {
    std::string v = environment(name);
    if (v.empty())
        throw EDatabaseError("Não é possível conectar ao banco de dados: " + what + " não está " +
                             (genero == Genero::Feminino ? "configurada" : "configurado") + " (variável de ambiente " +
                             name + ").");
    return v;
}

std::optional<double> readNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return std::nullopt;
    std::string t = text.substr(b, text.find_last_not_of(' ') - b + 1);
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0') return std::nullopt;
    return d;
}

void runOnConnection(platform::db::TDatabase& db, const std::string& sql, const platform::db::Binds& binds = {}) {
    db.connectionForDataSet().run(sql, binds);
}

}  // namespace

std::string PastaDoExecutavel() {
    if (!hostFolderOverride().empty()) {
        std::string f = hostFolderOverride();
        return f.back() == '/' ? f : f + "/";
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string folder = exe.parent_path().string();
    return folder.empty() || folder.back() != '/' ? folder + "/" : folder;
}

void DefinePastaDoHospedeiro(std::string folder) { hostFolderOverride() = std::move(folder); }

void DefineServidorProprio(const platform::oracle::OracleDialectOptions& options) { ownServer() = options; }

platform::db::ConnectionPtr ConectaBancoProprio(const platform::TStrings& params) {
    // Screens freed while the library unloads find no database to work on.
    if (Estado() == EstadoBiblioteca::Liberada) throw EBibliotecaLiberada();
    std::string file = params.Values("SERVER NAME");
    if (file.empty()) file = requiredSetting(kEnvDatabaseFile, "o arquivo do banco de dados");
    std::string user = params.Values("USER NAME");
    if (user.empty()) user = requiredSetting(kEnvUserName, "o usuário da conexão");
    // The embedded engine keeps no passwords; the secret is still required so
    // that a deployment cannot connect by itself without its credentials.
    requiredSetting(kEnvPassword, "a senha do usuário da conexão", Genero::Feminino);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw EDatabaseError("Não é possível conectar ao banco de dados: o arquivo " + file + " não existe.");
    platform::oracle::OracleDialectOptions options = ownServer().value_or(platform::oracle::OracleDialectOptions{});
    auto database = platform::oracle::openOracleDatabase(file, options);
    platform::TStrings sessionParams{"USER NAME=" + user};
    return database->connect(sessionParams);
}

TDataModule_Library::TDataModule_Library() : TDataModule("TDataModule_Library"), Database1("Data_Base") {
    Database1.SetDriverName("ORACLE");
    Database1.SetSessionName("Default");
    // The design-time list: only DEFAULT COMPANY is read by the library, and
    // only when it connects by itself.
    Database1.Params().Add("SERVER NAME=" + environment(kEnvDatabaseFile));
    Database1.Params().Add("USER NAME=" + environment(kEnvUserName));
    Database1.Params().Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
    Database1.Params().Add("DEFAULT COMPANY=1");
    Database1.SetDriver(ConectaBancoProprio);
    Database1.OnAfterConnect = [this](platform::db::TDatabase* db) { Database1AfterConnect(db); };
    OnCreate = [this](platform::ui::TComponent* sender) { DataModuleCreate(sender); };
}

TDataModule_Library::~TDataModule_Library() {
    Database1.Close();
    if (DataModule_Library == this) DataModule_Library = nullptr;
}

void TDataModule_Library::DataModuleCreate(platform::ui::TComponent* Sender) {
    std::string path = PastaDoExecutavel() + kTranslationFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    try {
        cxLocalizer.SetFileName(path);
        cxLocalizer.LoadFromFile();
        const int count = static_cast<int>(cxLocalizer.Languages().size());
        cxLocalizer.SetLanguageIndex(count >= 2 ? 1 : count - 1);
        cxLocalizer.SetActive(true);
    } catch (const std::exception& e) {
        // The data module is created all the same, with the pack's own texts.
        cxLocalizer.SetActive(false);
        platform::ui::Application().HandleException(Sender, e);
    }
}

namespace {

// The role, the session's formats and the default company.
void prepareOwnConnection(platform::db::TDatabase* Sender) {
    std::string secret = requiredSetting(kEnvRoleSecret, "a senha do papel TORVO_USER", Genero::Feminino);
    // SET ROLE takes no bind: the secret goes as a quoted name, which cannot
    // carry a statement of its own.
    if (secret.find('"') != std::string::npos)
        throw EDatabaseError("A senha do papel TORVO_USER não pode conter aspas.");
    runOnConnection(*Sender, "SET ROLE TORVO_USER IDENTIFIED BY \"" + secret + "\"");
    runOnConnection(*Sender, "BEGIN TORVO.SET_NLS_PARAMETERS; END;");
    double company = readNumber(Sender->Params().Values("DEFAULT COMPANY")).value_or(1.0);
    runOnConnection(*Sender, "BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;",
                    {{"empresa", platform::DataType::Float, platform::Value(company)}});
}

}  // namespace

void TDataModule_Library::Database1AfterConnect(platform::db::TDatabase* Sender) {
    // A connection without its role, formats or company must not serve the
    // next call: when a step fails, the connection goes, and the next query
    // connects again and runs every step again.
    try {
        prepareOwnConnection(Sender);
    } catch (...) {
        Sender->Close();
        throw;
    }
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(codigo_empresa);
    q.ExecSQL();
}

void TDataModule_Library::LeParametrosSessao(std::string& parametros) {
    platform::db::TQuery q;
    q.SetDatabaseName("data_base");
    q.SQL().Add("select * from torvo.torvo_session where name like '*BDE*%' order by n_value");
    q.Open();
    platform::TStrings lines;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string name = q.FieldByName("NAME")->AsString();
        // Every occurrence in the name as stored; what the removal joins is not looked at again.
        std::string kept;
        for (std::size_t from = 0;;) {
            std::size_t at = name.find("*BDE*", from);
            kept += name.substr(from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos) break;
            from = at + 5;
        }
        lines.Add(kept + "=" + q.FieldByName("C_VALUE")->AsString());
    }
    parametros = lines.Text();
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("delete torvo.torvo_session where name like '*BDE*%'");
    q.ExecSQL();
}

}  // namespace core
