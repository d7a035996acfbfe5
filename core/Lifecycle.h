#pragma once
// The core's part of the library's life: what the main block, the session
// hand-over and the release do with the data module, and the state that
// tells an export whether the library may still be used.
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"
#include "platform/db/Connection.h"

namespace core {

enum class EstadoBiblioteca { NaoCarregada, Carregada, Conectada, Liberada };

EstadoBiblioteca Estado();

// Raised by every entry of the library once it has been released.
class TORVO_VISIBLE EBibliotecaLiberada : public std::runtime_error {
public:
    EBibliotecaLiberada();
};
// Raised by every entry of a library whose load was refused: the reason of
// the refusal, not a release that never happened.
class TORVO_VISIBLE EBibliotecaNaoCarregada : public std::runtime_error {
public:
    explicit EBibliotecaNaoCarregada(const std::string& motivo);
};
// Raises EBibliotecaNaoCarregada after a refused load, EBibliotecaLiberada
// once released.
void ExigeBibliotecaAtiva();
// The load refused for that reason (a setting it cannot take): every entry
// says so until a new load.
void RecusaCarga(const std::string& Motivo);

// The main block's core steps: the data module, owned by the application
// object, then the short date format.
void CriaNucleo();
// The session hand-over on the host's open handle: attach, read and delete
// the hand-over rows, take them as the parameter list, and follow their
// LANGUAGE. A failing step leaves the later ones undone.
void SincronizaSessao(platform::db::IConnection* handle);
// The release: the data module goes; the host's connection stays open.
void LiberaNucleo();
// The unload has begun: nothing may reach the database any more, and no
// screen is the one shown last.
void MarcaDescarga();
// Back to "not loaded" (a new load, or a test that runs the life again).
void ReiniciaEstado();

// "dd/mm/yyyy" once the main block ran.
const std::string& ShortDateFormat();

// The integer value of a LANGUAGE parameter, 1 when it is not one of 1 to 3.
int IdiomaDoParametro(const std::string& value);

}  // namespace core
