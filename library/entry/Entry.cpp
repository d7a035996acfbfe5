// The loader's entry: the main block at load, the shut-down at unload. It
// sits in an archive of its own, linked last, so that every static object of
// the library is built before the main block runs and still whole when the
// shut-down runs.
#include <exception>
#include <iostream>

#include "library/Library.h"

namespace {

__attribute__((constructor)) void EntradaDLL() {
    try {
        library::InicializaBiblioteca();
    } catch (const std::exception& e) {
        std::cerr << "libtorvo: " << e.what() << "\n";
    }
}

__attribute__((destructor)) void SaidaDLL() { library::FinalizaBiblioteca(); }

}  // namespace
