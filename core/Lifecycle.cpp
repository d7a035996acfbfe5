/*
 * Keeps the library's life as one state value plus a refusal reason, both checked by
 * ExigeBibliotecaAtiva before the library is used. The usual path is CriaNucleo, SincronizaSessao,
 * then LiberaNucleo or MarcaDescarga. RecusaCarga records a failed load, and ReiniciaEstado clears
 * the state and the reason but leaves the data module pointer alone.
 */
#include "core/Lifecycle.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/DataModule_Library.h"
#include "core/SharedDatabase.h"
#include "platform/db/DbCommon.h"
#include "platform/ui/Application.h"

namespace core {

namespace {

EstadoBiblioteca& state() {
    static EstadoBiblioteca s = EstadoBiblioteca::NaoCarregada;
    return s;
}

// An empty string means that no load was refused.
std::string& recusa() {
    static std::string motivo;
    return motivo;
}

std::string& shortDateFormat() {
    static std::string format;
    return format;
}

}  // namespace

EBibliotecaLiberada::EBibliotecaLiberada()
    : std::runtime_error("A biblioteca já foi liberada (LibExit): carregue-a de novo antes de usá-la.") {}

EBibliotecaNaoCarregada::EBibliotecaNaoCarregada(const std::string& motivo)
    : std::runtime_error("A biblioteca não foi carregada: " + motivo) {}

EstadoBiblioteca Estado() { return state(); }

void ExigeBibliotecaAtiva() {
    // The refusal is tested first: a refused load may also have no data module, and would
    // otherwise be reported as a release.
    if (!recusa().empty()) throw EBibliotecaNaoCarregada(recusa());
    if (state() == EstadoBiblioteca::Liberada || !DataModule_Library) throw EBibliotecaLiberada();
}

void RecusaCarga(const std::string& Motivo) {
    // An empty reason would read as "not refused" in ExigeBibliotecaAtiva, so it gets a text of
    // its own.
    std::string m = Motivo.empty() ? std::string("erro desconhecido") : Motivo;
    // It goes on after "carregada: ", as the sentence's middle.
    if (m[0] >= 'A' && m[0] <= 'Z') m[0] = static_cast<char>(m[0] - 'A' + 'a');
    recusa() = m;
    state() = EstadoBiblioteca::NaoCarregada;
}

void CriaNucleo() {
    DataModule_Library = platform::ui::Create<TDataModule_Library>(&platform::ui::Application(), "DataModule_Library");
    shortDateFormat() = "dd/mm/yyyy";
    state() = EstadoBiblioteca::Carregada;
}

int IdiomaDoParametro(const std::string& value) {
    std::size_t b = value.find_first_not_of(' ');
    if (b == std::string::npos) return 1;
    const char* start = value.c_str() + b;
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(start, &end, 10);
    while (end && *end == ' ') ++end;
    // " 2 " gives 2, while "2x" and an empty text give 1. The range is checked before the cast
    // because a wider long could wrap: 4294967298 would turn into 2.
    if (end == start || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return 1;
    return NormalizeLanguage(static_cast<int>(n));
}

void SincronizaSessao(platform::db::IConnection* handle) {
    ExigeBibliotecaAtiva();
    // Without a handle the hand-over query would make the object connect by itself.
    if (!handle) throw platform::db::EDatabaseError("DBSync: a conexão do hospedeiro não foi informada.");
    platform::db::TDatabase& db = DataModule_Library->Database1;
    db.CloseDataSets();
    db.Close();
    db.SetHandle(handle);
    std::string parametros;
    DataModule_Library->LeParametrosSessao(parametros);
    // The handle is detached while the parameter list is replaced, then attached again.
    db.SetHandle(nullptr);
    db.Params().SetText(parametros);
    db.SetHandle(handle);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(IdiomaDoParametro(db.Params().Values("LANGUAGE")));
    // Set last, so an exception in an earlier step leaves the previous state standing.
    state() = EstadoBiblioteca::Conectada;
}

void LiberaNucleo() {
    if (DataModule_Library) {
        TDataModule_Library* dm = DataModule_Library;
        // Cleared before Free, so code that runs during the destruction already finds no module
        // and ExigeBibliotecaAtiva raises.
        DataModule_Library = nullptr;
        dm->Free();
    }
    state() = EstadoBiblioteca::Liberada;
}

void MarcaDescarga() {
    // The data module is not freed here; the state alone makes ExigeBibliotecaAtiva refuse.
    state() = EstadoBiblioteca::Liberada;
    FormularioAtual.clear();
}

void ReiniciaEstado() {
    state() = EstadoBiblioteca::NaoCarregada;
    recusa().clear();
    shortDateFormat().clear();
    // A new load starts with the module state of a first one.
    AuditoriaAtiva = false;
    FormularioAtual.clear();
    FormularioCriado = false;
}

const std::string& ShortDateFormat() { return shortDateFormat(); }

}  // namespace core
