#pragma once
// The library's load and unload, and the showing of an export's screen.
#include <cstdint>

#include "platform/ui/Forms.h"

namespace library {

// The main block, run once per load: the global dialogs and the data
// module, owned by the application object, and the short date format.
void InicializaBiblioteca();
// The unload: what the application object still owns goes, and every
// setting the host made through the set-up entries is forgotten.
void FinalizaBiblioteca();

// Shows a screen an export has just created. Modal (lowest byte of the flag
// set): refused with a warning when the server's clock and the workstation's
// differ by more than three hours, else shown modally; freed in both cases.
// Modeless: shown, and left alive when closed.
void MostraFormulario(platform::ui::TForm* screen, std::uint32_t modal);

// One call at a time, on the host's thread: held by every entry for the
// length of its call. A call from another thread while one runs is refused
// (EChamadaSimultanea); a call from inside a running call, on its thread,
// goes on as before.
class UmaChamadaPorVez {
public:
    explicit UmaChamadaPorVez(const char* exportName);
    ~UmaChamadaPorVez();
    UmaChamadaPorVez(const UmaChamadaPorVez&) = delete;
    UmaChamadaPorVez& operator=(const UmaChamadaPorVez&) = delete;
};

extern platform::ui::TForm* F_Pagamento_Titulo_Novo;
extern platform::ui::TForm* F_Impressao_Cheque_Duravil;

}  // namespace library
