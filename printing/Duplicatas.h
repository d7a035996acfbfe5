#pragma once
// Duplicatas of sale invoices on two customers' pre-printed forms, from the
// host's duplicata screen.
#include <string>

#include "platform/ui/Forms.h"

namespace printing {

// Writes the duplicatas of the invoices staged under key 0 to "Dup.txt" in
// the current folder, marks their titles printed (no commit) and sends the
// file to the printer device.
void ImpressaoDuplicataQuernholde(platform::ui::TForm** Tela);

// Asks once per host screen for the special conditions, then prints one job
// per title staged under key 2 on the host screen's dot-matrix component,
// marking the title printed (no commit) only when its set-up is confirmed.
void ImpressaoDuplicataBelmontia(platform::ui::TForm** Tela);

// The CNPJ of the digits of Texto, 14 with leading zeros, as
// "99.999.999/9999-99", also written back. A text with no digit or more than
// 14 digits comes back as it is.
std::string FormataCNPJ(std::string& Texto);
// The same for a CPF: 11 digits, "999.999.999-99".
std::string FormataCPF(std::string& Texto);

}  // namespace printing
