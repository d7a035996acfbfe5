// The loader's entry: the outside-service units and then the main block at
// load, the shut-down and then the units' finalisations at unload. It sits in
// an archive of its own, linked last, so that every static object of the
// library is built before the main block runs and still whole when the
// shut-down runs. The units run from here, in their fixed order, and not from
// static initialisers, whose order across files is not fixed.
#include <exception>
#include <iostream>

#include "core/Lifecycle.h"
#include "library/Library.h"
#include "services/common/Units.h"

namespace {

__attribute__((constructor)) void EntradaDLL() {
    try {
        services::IniciaServicos();
        library::InicializaBiblioteca();
    } catch (const std::exception& e) {
        std::cerr << "libtorvo: " << e.what() << "\n";
        core::RecusaCarga(e.what());
    }
}

__attribute__((destructor)) void SaidaDLL() {
    library::FinalizaBiblioteca();
    services::FinalizaServicos();
}

}  // namespace
