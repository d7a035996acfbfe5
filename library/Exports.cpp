/*
 * Carries the host's C calls into the library's screens, remittance writers, return readers and
 * printing routines. Each ex_ export, like DBSync and LibExit, first takes UmaChamadaPorVez, then
 * requires the library to be active, and only then does its work. InicializaBiblioteca prepares
 * the shared state those calls rely on and FinalizaBiblioteca tears it down, while DBSync passes
 * on the host's database connection. The screen exports share two global form pointers and a table
 * of preparations filled by torvo_setup_screen. torvo_export_table lists the exports by ordinal
 * and name.
 */
#include "library/Exports.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "cnab240/GeraPagamentoEletronicoHSBC.h"
#include "cnab240/GeraPagamentoEletronicoSantander.h"
#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "core/DataModule_Library.h"
#include "core/Lifecycle.h"
#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "framework/GlobalDialogs.h"
#include "library/Library.h"
#include "library/ScreenRegistry.h"
#include "settlement/InstalaTelas.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "printing/Boletos.h"
#include "printing/Duplicatas.h"
#include "remittance/GeraPagamentoEletronicoBradesco.h"
#include "remittance/GeraPagamentoEletronicoCitiBank.h"
#include "remittance/GeraPagamentoEletronicoSafra.h"
#include "remittance/GeraPagamentoEletronicoUnibanco.h"
#include "returns/ProcessarRetornoBradesco.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "returns/ProcessarRetornoCNAB240.h"
#include "returns/ProcessarRetornoSafra.h"
#include "returns/ProcessarRetornoUnibanco.h"

namespace library {

// The export's name goes into the message, so the host's user can tell which call was refused.
EExportacaoIndisponivel::EExportacaoIndisponivel(const std::string& exportName)
    : std::runtime_error("A função " + exportName + " ainda não está disponível nesta versão da biblioteca Torvo.") {}

// Thrown by UmaChamadaPorVez when a second thread enters while a call is running; the name is that
// of the refused export, not of the one in progress.
EChamadaSimultanea::EChamadaSimultanea(const std::string& exportName)
    : std::runtime_error(
          "A biblioteca Torvo já está atendendo outra chamada em outra linha de execução: " + exportName +
          " foi recusada. Chame a biblioteca somente pela linha de execução do hospedeiro, uma chamada "
          "por vez.") {}

namespace {

// The library's state (one remittance file, one application object, one
// database object) exists once: the host's thread owns it while a call runs.
std::mutex callMutex;
// Meaningful only while callDepth is above zero; a default id stands for no thread.
std::thread::id callOwner;
// Counts nested calls of the owning thread. Both this and callOwner are read and written only
// under callMutex.
int callDepth = 0;

}  // namespace

// Admits the call or throws without waiting. The mutex is held just for this bookkeeping, not for
// the whole call, so an export that calls back into the library on the same thread does not
// deadlock.
UmaChamadaPorVez::UmaChamadaPorVez(const char* exportName) {
    std::lock_guard<std::mutex> lock(callMutex);
    // Nesting on one thread is allowed: a modal screen whose code calls another export takes the
    // depth from 1 to 2. The throw comes before the count changes, and since a constructor that
    // throws gets no destructor call, the owner's depth stays correct.
    if (callDepth > 0 && callOwner != std::this_thread::get_id()) throw EChamadaSimultanea(exportName);
    callOwner = std::this_thread::get_id();
    ++callDepth;
}

UmaChamadaPorVez::~UmaChamadaPorVez() {
    std::lock_guard<std::mutex> lock(callMutex);
    // Ownership is given up only when the outermost call ends: with depth 2 the inner exit leaves
    // 1 and keeps the owner, and the next exit reaches 0 and lets another thread in.
    if (--callDepth == 0) callOwner = std::thread::id();
}

// Written by showScreenExport and read by torvo_screen_global and torvo_imprime_cheque; null while
// no screen has been opened.
platform::ui::TForm* F_Pagamento_Titulo_Novo = nullptr;
platform::ui::TForm* F_Impressao_Cheque_Duravil = nullptr;

namespace {

using platform::ui::Application;

// The set-up entry's preparation of an export's plain screen.
struct Preparation {
    // A plain function pointer plus an opaque context, because the registration arrives through a
    // C entry point. The context is handed back untouched and must stay valid for as long as the
    // entry is registered.
    void (*prepare)(platform::ui::TForm*, void*) = nullptr;
    void* context = nullptr;
};

// Built on first use, so it does not depend on the initialization order of globals. Keys are
// copies of the export names; the entries last until they are erased or FinalizaBiblioteca clears
// them.
std::map<std::string, Preparation>& preparations() {
    static std::map<std::string, Preparation> table;
    return table;
}

// Tells whether a screen is still alive by looking for its address among the application's
// components. It only compares pointers and never dereferences the screen, so it may be asked
// about one that has already been freed. It relies on screens being created with the application
// as owner.
bool ownedByApplication(const platform::ui::TForm* screen) {
    platform::ui::TApplication& app = Application();
    for (int i = 0; i < app.ComponentCount(); ++i)
        if (app.Components(i) == screen) return true;
    return false;
}

// Creates the export's screen into its global and shows it; once the screen
// has been freed the global no longer designates it.
void showScreenExport(const char* exportName, platform::ui::TForm*& global, ModalFlag modal) {
    core::ExigeBibliotecaAtiva();
    // The maker is looked up by export name and run before the global is touched, so a failure in
    // either leaves the previous value in place.
    ScreenMaker maker = ScreenMakerFor(exportName);
    platform::ui::TForm* screen = maker(&Application());
    // Set before the preparation and the showing, so code that runs while the screen is open can
    // already reach it through the global.
    global = screen;
    auto forgetFreed = [&] {
        // The first test protects a newer screen: if a nested call replaced A with B, the end of
        // A's call must not clear the pointer to B. The second keeps the pointer when the screen
        // outlives the call, as a modeless one does.
        if (global == screen && !ownedByApplication(screen)) global = nullptr;
    };
    try {
        auto prep = preparations().find(exportName);
        // Runs on every opening, not just the first, with the screen created but not yet shown. A
        // table entry is optional, and exports without one go straight to the showing.
        if (prep != preparations().end() && prep->second.prepare) prep->second.prepare(screen, prep->second.context);
        MostraFormulario(screen, modal);
    } catch (...) {
        // An exception does not prove the screen is gone: one freed by MostraFormulario is
        // forgotten here, while one left alive by a failing preparation or clock read stays in the
        // global.
        forgetFreed();
        throw;
    }
    forgetFreed();
}

// The remittance writers take the host's two screens; a missing one is the
// host's fault and is refused before any file or row is touched.
using WriterRoutine = void (*)(platform::host::TF_Enviar_Pagamento_Banco&,
                               platform::host::TF_Enviar_Pagamento_Banco_Senha&);

void remittanceWriter(const char* exportName, WriterRoutine writer, PaymentScreenRef envio, ConfirmationScreen senha) {
    // The payment screen comes as the address of the host's variable, so both the address and the
    // variable's content are tested; the confirmation screen is a direct pointer and needs one
    // test.
    if (!envio || !*envio || !senha)
        throw std::invalid_argument(std::string(exportName) + ": faltam as telas de envio e de confirmação");
    writer(**envio, *senha);
}

// The host's variable that holds its return screen; a call without one is refused.
returns::TelaRetorno& telaRetorno(ReturnScreenRef tela) {
    // Tests the reference and then what it holds, since the host may pass a valid variable that is
    // still empty.
    if (!tela || !*tela) throw std::invalid_argument("tela de retorno ausente");
    // Hands on the host's own variable rather than a copy, so an assignment made by the return
    // routine is seen by the host.
    return *tela;
}

}  // namespace

// Shows a screen in one of two modes with different ownership. Modeless, it returns at once and
// the screen stays alive. Modal, it frees the screen on every path once the clocks have been read,
// so the caller must not use the pointer afterwards.
void MostraFormulario(platform::ui::TForm* screen, ModalFlag modal) {
    // Both clocks first: a failing server clock fails both modes.
    const double server = core::DataServidor().days();
    const double local = core::AgoraLocal().days();
    // Only the low byte decides: 0x01 is modal, while 0x100 has a zero low byte and counts as
    // modeless.
    if ((modal & 0xFFu) == 0) {
        screen->Show();
        return;
    }
    try {
        // Times are in days, so 0.125 is three hours. With the server at 100.50 and the local
        // clock at 100.30, 100.375 is above 100.30: the warning appears and the screen is freed
        // without being shown. At 100.40 the screen opens. A difference of exactly three hours is
        // accepted.
        if (server - 0.125 > local || server + 0.125 < local)
            platform::ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.",
                                     platform::ui::mtWarning, platform::ui::mbOK);
        else
            screen->ShowModal();
    } catch (...) {
        // Frees the screen when the warning or the modal loop throws, then lets the error continue
        // to showScreenExport, which clears the global.
        screen->Free();
        throw;
    }
    screen->Free();
}

// Resets the state before anything is created, then builds the global dialogs, the core and
// finally the settlement dialogs and screens.
void InicializaBiblioteca() {
    core::ReiniciaEstado();
    // The grid pack's deferred start-up has nothing to do here.
    framework::CriaDialogosGlobais();
    core::CriaNucleo();
    settlement::InstalaDialogoBaixa();
    settlement::InstalaTelasDaLiquidacao();
}

// Order matters here: the database is detached and the error handler silenced before the
// application object is freed, because freeing it runs the clean-up of the remaining screens.
void FinalizaBiblioteca() {
    // Screens still alive go with the application object; whatever their
    // clean-up raises stays here, and with the data module gone or detached
    // they find no database to work on.
    if (core::DataModule_Library) core::DataModule_Library->Database1.SetHandle(nullptr);
    core::MarcaDescarga();
    // Nor do they find anyone to show an error to: the host is unloading.
    Application().OnException = [](platform::ui::TComponent*, const std::exception&) {};
    // Cleared before the application goes, so code running during the clean-up finds null instead
    // of a form being destroyed.
    F_Pagamento_Titulo_Novo = nullptr;
    F_Impressao_Cheque_Duravil = nullptr;
    try {
        platform::ui::FreeApplication();
    } catch (...) {}
    // From here on the shared pointers are reset, after the objects are released, so none of them
    // keeps an old address.
    core::DataModule_Library = nullptr;
    framework::F_PesquisaGlobal = nullptr;
    framework::F_PesquisaGlobal2 = nullptr;
    framework::F_PesquisaGlobal5 = nullptr;
    framework::F_PesquisaGlobal5Report = nullptr;
    framework::F_Erro = nullptr;
    // An empty function removes the clock set by torvo_setup_local_clock; the screen makers and
    // preparations are dropped next, so nothing registered by the host carries over to a later
    // initialization.
    core::DefineRelogioLocal({});
    ResetScreens();
    preparations().clear();
}

}  // namespace library

using namespace library;

extern "C" {

// Only the connection is used; the first and third arguments are ignored. The main window and the
// error handler are in place before the session is synchronized.
void DBSync(void*, platform::db::IConnection* handle, void*) {
    UmaChamadaPorVez umaPorVez("DBSync");
    core::ExigeBibliotecaAtiva();
    Application().CreateMainWindow();
    framework::InstalaTratadorDeErros();
    core::SincronizaSessao(handle);
}

// Releases the dialogs and the core but not the application object, which is left to
// FinalizaBiblioteca.
void LibExit() {
    UmaChamadaPorVez umaPorVez("LibExit");
    core::ExigeBibliotecaAtiva();
    framework::LiberaDialogosGlobais();
    core::LiberaNucleo();
    // The grid pack's deferred shut-down has nothing to do here.
}

// The first argument is ignored; the low byte of the second picks modal or modeless.
void ex_pagamento_titulo(std::intptr_t, ModalFlag modal) {
    UmaChamadaPorVez umaPorVez("ex_pagamento_titulo");
    showScreenExport("ex_pagamento_titulo", F_Pagamento_Titulo_Novo, modal);
}

void ex_impressao_cheque_duravil(std::intptr_t, ModalFlag modal) {
    UmaChamadaPorVez umaPorVez("ex_impressao_cheque_duravil");
    showScreenExport("ex_impressao_cheque_duravil", F_Impressao_Cheque_Duravil, modal);
}

// Each pass-through export hands its arguments, unchanged, to the routine
// that does the work; one line each, replaced as the subsystems land.
#define TORVO_PASS_THROUGH(exportName, params, call)      \
    void exportName params {                              \
        library::UmaChamadaPorVez umaPorVez(#exportName); \
        core::ExigeBibliotecaAtiva();                     \
        call;                                             \
    }

// The macro's checks run before the call expression is evaluated, so a call from a second thread
// is refused before telaRetorno looks at the host's variable. The return and remittance exports
// check their screens here; the printing ones pass their arguments straight on.
TORVO_PASS_THROUGH(ex_processar_retorno_santander, (ReturnScreenRef tela),
                   returns::ProcessarRetornoSantander(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_unibanco, (ReturnScreenRef tela),
                   returns::ProcessarRetornoUnibanco(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_real, (ReturnScreenRef tela), returns::ProcessarRetornoREAL(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_itau, (ReturnScreenRef tela), returns::ProcessarRetornoItau(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_hsbc, (ReturnScreenRef tela), returns::ProcessarRetornoHSBC(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_brasil, (ReturnScreenRef tela),
                   returns::ProcessarRetornoBrasil(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_cnab240, (ReturnScreenRef tela),
                   returns::ProcessarRetornoCNAB240(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_bradescocnab240, (ReturnScreenRef tela),
                   returns::ProcessarRetornoBradescoCNAB240(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_bradesco, (ReturnScreenRef tela),
                   returns::ProcessarRetornoBradesco(telaRetorno(tela)))
TORVO_PASS_THROUGH(ex_processar_retorno_safra, (ReturnScreenRef tela),
                   returns::ProcessarRetornoSafra(telaRetorno(tela)))

TORVO_PASS_THROUGH(ex_imprime_boletos_nota_saida_real, (TitlesRef titulos, PrinterRef impressora),
                   printing::ImprimeBoletosNotaSaidaReal(titulos, impressora))
TORVO_PASS_THROUGH(ex_imprime_boletos_nota_saida_credinosp, (TitlesRef titulos, PrinterRef impressora),
                   printing::ImprimeBoletosNotaSaidaCredinosp(titulos, impressora))
TORVO_PASS_THROUGH(ex_imprime_boletos_nota_saida_bradesco, (TitlesRef titulos, PrinterRef impressora),
                   printing::ImprimeBoletosNotaSaidaBradesco(titulos, impressora))
TORVO_PASS_THROUGH(ex_imprime_boletos_nota_saida_banco_do_brasil, (TitlesRef titulos, PrinterRef impressora),
                   printing::ImprimeBoletosNotaSaidaBancoDoBrasil(titulos, impressora))
TORVO_PASS_THROUGH(ex_impressao_boleto_morvela, (TitlesRef titulos, PrinterRef impressora),
                   printing::ImpressaoBoletoMorvela(titulos, impressora))
TORVO_PASS_THROUGH(ex_impressao_duplicata_belmontia, (InvoiceScreenRef tela),
                   printing::ImpressaoDuplicataBelmontia(tela))
TORVO_PASS_THROUGH(ex_impressao_duplicata_quernholde, (InvoiceScreenRef tela),
                   printing::ImpressaoDuplicataQuernholde(tela))

TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_safra, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_safra",
                                             remittance::GeraPagamentoEletronicoSafra, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_santander, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_santander",
                                             cnab240::GeraPagamentoEletronicoSantander, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_unibanco, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_unibanco",
                                             remittance::GeraPagamentoEletronicoUnibanco, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_real, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_real", cnab240::GeraPagamentoEletronicoReal,
                                             envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_itau, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_itau", cnab240::GeraPagamentoEletronicoItau,
                                             envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_hsbc, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_hsbc", cnab240::GeraPagamentoEletronicoHSBC,
                                             envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_citibank, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_citibank",
                                             remittance::GeraPagamentoEletronicoCitiBank, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_brasil, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_brasil",
                                             cnab240::GeraPagamentoEletronicoBrasil, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_cnab240, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_cnab240",
                                             cnab240::GeraPagamentoEletronicoCNAB240, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_bradescocnab240, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_bradescocnab240",
                                             cnab240::GeraPagamentoEletronicoBradescoCNAB240, envio, senha))
TORVO_PASS_THROUGH(ex_gera_pagamento_eletronico_bradesco, (PaymentScreenRef envio, ConfirmationScreen senha),
                   library::remittanceWriter("ex_gera_pagamento_eletronico_bradesco",
                                             remittance::GeraPagamentoEletronicoBradesco, envio, senha))

#undef TORVO_PASS_THROUGH

#define TORVO_ENTRY(ordinal, fn) \
    { ordinal, #fn, reinterpret_cast<void (*)()>(&fn) }

const ExportEntry* torvo_export_table() {
    // Ordinals 1 to 3 belong to the original platform's own entries.
    static const ExportEntry table[] = {
        TORVO_ENTRY(4, ex_pagamento_titulo),
        TORVO_ENTRY(5, ex_processar_retorno_santander),
        TORVO_ENTRY(6, ex_processar_retorno_unibanco),
        TORVO_ENTRY(7, ex_processar_retorno_real),
        TORVO_ENTRY(8, ex_processar_retorno_itau),
        TORVO_ENTRY(9, ex_processar_retorno_hsbc),
        TORVO_ENTRY(10, ex_processar_retorno_brasil),
        TORVO_ENTRY(11, ex_processar_retorno_cnab240),
        TORVO_ENTRY(12, ex_processar_retorno_bradescocnab240),
        TORVO_ENTRY(13, ex_processar_retorno_bradesco),
        TORVO_ENTRY(14, ex_imprime_boletos_nota_saida_real),
        TORVO_ENTRY(15, ex_imprime_boletos_nota_saida_credinosp),
        TORVO_ENTRY(16, ex_imprime_boletos_nota_saida_bradesco),
        TORVO_ENTRY(17, ex_imprime_boletos_nota_saida_banco_do_brasil),
        TORVO_ENTRY(18, ex_impressao_duplicata_belmontia),
        TORVO_ENTRY(19, ex_impressao_duplicata_quernholde),
        TORVO_ENTRY(20, ex_impressao_cheque_duravil),
        TORVO_ENTRY(21, ex_impressao_boleto_morvela),
        TORVO_ENTRY(22, ex_processar_retorno_safra),
        TORVO_ENTRY(23, ex_gera_pagamento_eletronico_safra),
        TORVO_ENTRY(24, ex_gera_pagamento_eletronico_santander),
        TORVO_ENTRY(25, ex_gera_pagamento_eletronico_unibanco),
        TORVO_ENTRY(26, ex_gera_pagamento_eletronico_real),
        TORVO_ENTRY(27, ex_gera_pagamento_eletronico_itau),
        TORVO_ENTRY(28, ex_gera_pagamento_eletronico_hsbc),
        TORVO_ENTRY(29, ex_gera_pagamento_eletronico_citibank),
        TORVO_ENTRY(30, ex_gera_pagamento_eletronico_brasil),
        TORVO_ENTRY(31, ex_gera_pagamento_eletronico_cnab240),
        TORVO_ENTRY(32, ex_gera_pagamento_eletronico_bradescocnab240),
        TORVO_ENTRY(33, ex_gera_pagamento_eletronico_bradesco),
        TORVO_ENTRY(34, DBSync),
        TORVO_ENTRY(35, LibExit),
    };
    // The table is static, so the pointer stays valid between calls. Each function is stored with
    // its signature erased, and a caller must cast it back to the export's real type before
    // calling it.
    return table;
}

// Must match the table, which has no end marker: ordinals 4 to 35 give 35 - 4 + 1 = 32 rows.
// Adding or removing an entry means changing this number too.
int torvo_export_count() { return 32; }

#undef TORVO_ENTRY

void torvo_setup_dialogs(platform::ui::IDialogService* service) { Application().SetDialogs(service); }

// The function returns a time as a double, which is wrapped in a DateTime at each reading; null
// goes back to an empty clock function.
void torvo_setup_local_clock(double (*now)()) {
    if (now)
        core::DefineRelogioLocal([now] { return platform::DateTime(now()); });
    else
        core::DefineRelogioLocal({});
}

// Null selects default-constructed options.
void torvo_setup_server(const platform::oracle::OracleDialectOptions* options) {
    core::DefineServidorProprio(options ? *options : platform::oracle::OracleDialectOptions{});
}

// Registering a name again replaces its earlier preparation, and a null function removes it. The
// name is copied into the key, but the context is kept as a bare pointer.
void torvo_setup_screen(const char* exportName, void (*prepare)(platform::ui::TForm*, void*), void* context) {
    if (prepare)
        preparations()[exportName] = {prepare, context};
    else
        preparations().erase(exportName);
}

platform::ui::TApplication* torvo_application() { return &Application(); }

core::TDataModule_Library* torvo_data_module() { return core::DataModule_Library; }

// Null and names other than the two screen exports give null, the same answer as for a screen that
// is not open.
platform::ui::TForm* torvo_screen_global(const char* exportName) {
    std::string name = exportName ? exportName : "";
    if (name == "ex_pagamento_titulo") return F_Pagamento_Titulo_Novo;
    if (name == "ex_impressao_cheque_duravil") return F_Impressao_Cheque_Duravil;
    return nullptr;
}

// Prints through the payment screen already open and does not create one. The cast also yields
// null when the global is null or holds another kind of form; the result is then 0 and nothing is
// printed.
int torvo_imprime_cheque(double seqMovimentoBancario) {
    auto* tela = dynamic_cast<settlement::TF_Pagamento_Titulo_Novo*>(F_Pagamento_Titulo_Novo);
    if (!tela) return 0;
    tela->Show();
    // Closes the screen when the function is left, whether the printing returns or throws.
    struct Fecha {
        settlement::TF_Pagamento_Titulo_Novo* tela;
        ~Fecha() { tela->Close(); }
    } fecha{tela};
    tela->Impressao_Cheque(seqMovimentoBancario);
    return 1;
}

}  // extern "C"
