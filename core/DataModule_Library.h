#pragma once
// The library's shared data module: the database object every query of the
// library names ("Data_Base"), the translation dispatcher the screens'
// translators follow, and the grid pack's localizer.
#include <string>

#include "core/GridLocalizer.h"
#include "core/Translation.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/Forms.h"

namespace core {

// Environment variables that hold what the library needs when it connects
// by itself; none has a built-in value.
constexpr const char* kEnvDatabaseFile = "TORVO_DB";         // embedded database file
constexpr const char* kEnvUserName = "TORVO_DB_USER";        // session user
constexpr const char* kEnvPassword = "TORVO_DB_PASSWORD";    // that user's secret
constexpr const char* kEnvRoleSecret = "TORVO_ROLE_SECRET";  // secret of the role TORVO_USER

// The name of the translation file of the grid pack, next to the host's executable.
constexpr const char* kTranslationFileName = "traducaodevexpress.ini";

class TDataModule_Library : public platform::ui::TDataModule {
public:
    TDataModule_Library();
    ~TDataModule_Library() override;

    platform::db::TDatabase Database1;
    TsiLangDispatcher siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // Creation: the grid pack's translations from the host's folder, when the file is there.
    void DataModuleCreate(platform::ui::TComponent* Sender);
    // After the database object connected by itself: the application role,
    // the session's formats and the default company.
    void Database1AfterConnect(platform::db::TDatabase* Sender);
    // The current company of the connection.
    void SetEmpresa(double codigo_empresa);
    // The hand-over rows of the session as parameter lines ("name=value",
    // each followed by a line break); the rows are deleted.
    void LeParametrosSessao(std::string& parametros);
};

// From load to the library's release; nullptr outside.
extern TDataModule_Library* DataModule_Library;

// The folder of the running executable (the host's), with its trailing separator.
std::string PastaDoExecutavel();
// A different folder for the translation file; empty: the executable's.
void DefinePastaDoHospedeiro(std::string folder);

// How the embedded database behaves when the library connects by itself
// (its server stand-ins, server clock and role secrets). Unset: a server of
// its own with the core stand-ins and no role granted.
void DefineServidorProprio(const platform::oracle::OracleDialectOptions& options);

// The connection of its own: opens the embedded database named by the
// parameter "SERVER NAME" as the user of "USER NAME"; the user's secret must
// be set in the environment.
platform::db::ConnectionPtr ConectaBancoProprio(const platform::TStrings& params);

}  // namespace core
