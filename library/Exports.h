#pragma once
// The entries of the shared library libtorvo.so: the session hand-over and
// release, the thirty exports the host calls, the export table with its
// ordinals, and the set-up entries through which a host or a test reaches
// the library's own dialog service, clocks and server stand-ins.
//
// Every entry runs on the host's thread. Errors leave the entries as C++
// exceptions (the silent abort platform::ui::EAbort included), for a C++
// host to catch.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform::db {
class IConnection;
class TDataSet;
}  // namespace platform::db
namespace platform::ui {
class IDialogService;
class TApplication;
class TForm;
}  // namespace platform::ui
namespace platform::oracle {
struct OracleDialectOptions;
}
namespace platform::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
class TF_Processar_Retorno;
class TRDprint;
}  // namespace platform::host
namespace core {
class TDataModule_Library;
}

namespace library {

// An export whose routine is not part of this build.
// A call from a second thread while another call of the library runs.
class TORVO_VISIBLE EChamadaSimultanea : public std::runtime_error {
public:
    explicit EChamadaSimultanea(const std::string& exportName);
};

class TORVO_VISIBLE EExportacaoIndisponivel : public std::runtime_error {
public:
    explicit EExportacaoIndisponivel(const std::string& exportName);
};

// One row of the export table.
struct ExportEntry {
    int ordinal;
    const char* name;
    void (*address)();  // cast to the entry's own type before calling
};

// Arguments of the host's objects, each passed as the address of the host's
// variable that holds the object ("by reference").
using PaymentScreenRef = platform::host::TF_Enviar_Pagamento_Banco**;
using ConfirmationScreen = platform::host::TF_Enviar_Pagamento_Banco_Senha*;
using ReturnScreenRef = platform::host::TF_Processar_Retorno**;
using TitlesRef = platform::db::TDataSet**;
using PrinterRef = platform::host::TRDprint**;
using InvoiceScreenRef = platform::ui::TForm**;
// The modal flag: only its lowest byte counts, non-zero meaning modal.
using ModalFlag = std::uint32_t;

}  // namespace library

extern "C" {

// ---- session hand-over and release ----
TORVO_VISIBLE void DBSync(void* ignored, platform::db::IConnection* handle, void* ignored2);
TORVO_VISIBLE void LibExit();

// ---- screens ----
TORVO_VISIBLE void ex_pagamento_titulo(std::intptr_t ignored, library::ModalFlag modal);
TORVO_VISIBLE void ex_impressao_cheque_duravil(std::intptr_t ignored, library::ModalFlag modal);

// ---- return processing ----
TORVO_VISIBLE void ex_processar_retorno_santander(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_unibanco(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_real(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_itau(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_hsbc(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_brasil(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_cnab240(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_bradescocnab240(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_bradesco(library::ReturnScreenRef screen);
TORVO_VISIBLE void ex_processar_retorno_safra(library::ReturnScreenRef screen);

// ---- document printing ----
TORVO_VISIBLE void ex_imprime_boletos_nota_saida_real(library::TitlesRef titles, library::PrinterRef printer);
TORVO_VISIBLE void ex_imprime_boletos_nota_saida_credinosp(library::TitlesRef titles, library::PrinterRef printer);
TORVO_VISIBLE void ex_imprime_boletos_nota_saida_bradesco(library::TitlesRef titles, library::PrinterRef printer);
TORVO_VISIBLE void ex_imprime_boletos_nota_saida_banco_do_brasil(library::TitlesRef titles,
                                                                 library::PrinterRef printer);
TORVO_VISIBLE void ex_impressao_boleto_morvela(library::TitlesRef titles, library::PrinterRef printer);
TORVO_VISIBLE void ex_impressao_duplicata_belmontia(library::InvoiceScreenRef screen);
TORVO_VISIBLE void ex_impressao_duplicata_quernholde(library::InvoiceScreenRef screen);

// ---- remittance generation ----
TORVO_VISIBLE void ex_gera_pagamento_eletronico_safra(library::PaymentScreenRef screen,
                                                      library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_santander(library::PaymentScreenRef screen,
                                                          library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_unibanco(library::PaymentScreenRef screen,
                                                         library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_real(library::PaymentScreenRef screen,
                                                     library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_itau(library::PaymentScreenRef screen,
                                                     library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_hsbc(library::PaymentScreenRef screen,
                                                     library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_citibank(library::PaymentScreenRef screen,
                                                         library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_brasil(library::PaymentScreenRef screen,
                                                       library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_cnab240(library::PaymentScreenRef screen,
                                                        library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_bradescocnab240(library::PaymentScreenRef screen,
                                                                library::ConfirmationScreen confirmation);
TORVO_VISIBLE void ex_gera_pagamento_eletronico_bradesco(library::PaymentScreenRef screen,
                                                         library::ConfirmationScreen confirmation);

// ---- the export table, by ordinal (4 to 35) ----
TORVO_VISIBLE const library::ExportEntry* torvo_export_table();
TORVO_VISIBLE int torvo_export_count();

// ---- set-up entries for the host and tests ----
// The dialog service the library's messages and modal screens go to;
// nullptr: the terminal.
TORVO_VISIBLE void torvo_setup_dialogs(platform::ui::IDialogService* service);
// The workstation clock the library reads (day numbers); nullptr: the system clock.
TORVO_VISIBLE void torvo_setup_local_clock(double (*now)());
// The server the library's embedded driver opens when the library connects
// by itself (stand-ins, server clock, role secrets); nullptr: the default one.
TORVO_VISIBLE void torvo_setup_server(const platform::oracle::OracleDialectOptions* options);
// The screen a screen export creates: a plain screen of the library, handed
// to Prepare (with Context) before it is shown; Prepare nullptr: the
// library's own screen again.
TORVO_VISIBLE void torvo_setup_screen(const char* exportName,
                                      void (*prepare)(platform::ui::TForm* screen, void* context), void* context);
// What the host may inspect: the library's application object, its data
// module (nullptr after LibExit) and the screen a screen export's global
// designates.
TORVO_VISIBLE platform::ui::TApplication* torvo_application();
TORVO_VISIBLE core::TDataModule_Library* torvo_data_module();
TORVO_VISIBLE platform::ui::TForm* torvo_screen_global(const char* exportName);
// The cheque of a bank movement printed by the settlement screen the global
// designates, shown again so that it reads the workstation's printer as a
// showing does, and closed afterwards; 0 when there is no such screen. A
// failure of the printer's port raises platform::printing::EPrinterError.
TORVO_VISIBLE int torvo_imprime_cheque(double seqMovimentoBancario);

}  // extern "C"
