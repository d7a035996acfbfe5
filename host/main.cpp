// The host program: it plays the host application of the library. It opens
// (or creates) the embedded database, leaves its connection parameters in
// the session table, loads libtorvo.so, hands it its connection, runs
// exports by name with objects of its own, releases the library and
// unloads it. Everything it writes goes to one folder.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <iostream>
#include <string>
#include <vector>

#include "host/demo_pagos.h"
#include "demo_cheques.h"
#include "host/demo_recibo.h"
#include "host/demo_roteiro.h"
#include "library/Exports.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/TDatabase.h"
#include "platform/host/BankAnswers.h"
#include "platform/host/HostPrinting.h"
#include "platform/host/HostRemittance.h"
#include "platform/host/HostReturn.h"
#include "platform/io/Cp1252File.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Component.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/printing/DotMatrixComponent.h"
#include "platform/ui/StdCtrls.h"
#include "torvo_source_dir.h"

// The settlement dialog's demo step (demo_baixa.cpp).
void runSettlementDialog(const std::function<void(platform::ui::IDialogService*)>& setupDialogs,
                         const std::function<void()>& openScreen, platform::ui::IDialogService& hostDialogs,
                         platform::db::IConnection& conn);

namespace {

namespace fs = std::filesystem;
using platform::db::IConnection;

// The library's messages, printed as they come; questions get the safe
// answer, and a screen shown modally is closed at once.
class HostDialogs : public platform::ui::IDialogService {
public:
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType type,
                                          platform::ui::TMsgDlgButtons buttons) override {
        static const char* const kinds[] = {"aviso", "erro", "informação", "confirmação", "mensagem"};
        say(kinds[type], text);
        return platform::ui::ButtonResult(safeButton(buttons));
    }
    int MessageBox(const std::string& text, const std::string& caption, int flags) override {
        say("caixa " + caption, text);
        return platform::ui::ButtonResult(safeButton(platform::ui::MessageBoxButtons(flags)));
    }
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string&) override {
        say("pergunta " + caption, prompt + " (cancelada)");
        return false;
    }
    bool FileDialog(platform::ui::FileDialogRequest& request) override {
        say("arquivo", request.title + " (cancelado)");
        return false;
    }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override {
        say("impressão", "(cancelada)");
        return false;
    }
    void RunModal(platform::ui::TForm& form) override {
        say("tela", "\"" + form.Caption() + "\" aberta; o hospedeiro a fecha");
        form.SetModalResult(platform::ui::mrCancel);
    }
    void RecordFailure(const std::string& text) override { say("falha", text); }

private:
    static platform::ui::TMsgDlgButtons safeButton(platform::ui::TMsgDlgButtons buttons) {
        using namespace platform::ui;
        for (TMsgDlgButtons b : {mbCancel, mbNo, mbAbort, mbOK, mbYes})
            if (buttons & b) return b;
        return mbOK;
    }
    static void say(const std::string& what, const std::string& text) {
        std::cout << "  [biblioteca] " << what << ": " << text << std::endl;
    }
};

struct Options {
    fs::path dir;
    std::string library;
    std::vector<std::string> exports;  // empty: the demo's own list
};

// The library, loaded and released by this object.
class Library {
public:
    explicit Library(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) throw std::runtime_error(std::string("não foi possível carregar a biblioteca: ") + ::dlerror());
    }
    ~Library() {
        if (handle_) ::dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <class F>
    F* entry(const std::string& name) const {
        void* p = ::dlsym(handle_, name.c_str());
        if (!p) throw std::runtime_error("a biblioteca não tem a entrada " + name);
        return reinterpret_cast<F*>(p);
    }

private:
    void* handle_;
};

void writeDemoData(IConnection& conn) {
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIS.EMPRESA").rows.at(0).at(0).asInt() == 0) {
        conn.run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'TORVO DEMONSTRAÇÃO LTDA')");
        std::cout << "Dados de demonstração gravados (empresa 1).\n";
    }
}

// The connection parameters the host leaves for the library, in order.
void writeSessionRows(IConnection& conn, const std::string& dbFile) {
    const std::vector<std::pair<std::string, std::string>> params{
        {"SERVER NAME", dbFile}, {"USER NAME", "TORVO_APP"}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}};
    double order = 1;
    for (const auto& [name, value] : params)
        conn.run("INSERT INTO TORVO.TORVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:1, :2, :3)",
                 {{"1", platform::DataType::String, platform::Value("*BDE*" + name)},
                  {"2", platform::DataType::String, platform::Value(value)},
                  {"3", platform::DataType::Float, platform::Value(order++)}});
}

// Runs one export with the host's objects; what it raises is reported.
void runExport(const Library& lib, const std::string& name) {
    std::cout << "Exportação " << name << ":\n";
    try {
        if (name == "ex_pagamento_titulo" || name == "ex_impressao_cheque_duravil")
            lib.entry<decltype(ex_pagamento_titulo)>(name)(0, 1);
        else if (name.rfind("ex_processar_retorno_", 0) == 0)
            lib.entry<decltype(ex_processar_retorno_itau)>(name)(nullptr);
        else if (name.rfind("ex_gera_pagamento_eletronico_", 0) == 0)
            lib.entry<decltype(ex_gera_pagamento_eletronico_itau)>(name)(nullptr, nullptr);
        else if (name.rfind("ex_impressao_duplicata_", 0) == 0)
            lib.entry<decltype(ex_impressao_duplicata_belmontia)>(name)(nullptr);
        else
            lib.entry<decltype(ex_impressao_boleto_morvela)>(name)(nullptr, nullptr);
        std::cout << "  concluída.\n";
    } catch (const platform::ui::EAbort&) {
        std::cout << "  interrompida pela biblioteca.\n";
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
}

// The printer device: the setting of the environment, else a file of the
// demo folder that receives the jobs in order.
std::string printerDevice(const fs::path& dir) {
    const char* d = std::getenv("TORVO_PRINTER_DEVICE");
    return d && *d ? std::string(d) : (dir / "impressora.prn").string();
}

// The demo titles of each boleto export: the first key of its three.
int demoBoletos(const std::string& name) {
    if (name == "ex_imprime_boletos_nota_saida_banco_do_brasil") return 101;
    if (name == "ex_imprime_boletos_nota_saida_bradesco") return 201;
    if (name == "ex_imprime_boletos_nota_saida_credinosp") return 301;
    if (name == "ex_imprime_boletos_nota_saida_real") return 401;
    if (name == "ex_impressao_boleto_morvela") return 501;
    return 0;
}

void writeBoletoDemoData(IConnection& conn) {
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.TITULO_RECEBER").rows.at(0).at(0).asInt() == 0)
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/impressao_demo.sql");
}

// One boleto export on its three demo titles: the job goes to the printer
// device and its pages, as text, beside it.
void runBoletos(const Library& lib, const std::string& name, const fs::path& dir) {
    const int first = demoBoletos(name);
    std::cout << "Exportação " << name << " (títulos " << first << " a " << first + 2 << "):\n";
    platform::host::THostTitulosReceber titles(first, first + 2, 500);
    platform::host::THostRDprint printer;
    printer.SetDevice(printerDevice(dir));
    platform::db::TDataSet* titlesRef = &titles;
    platform::host::TRDprint* printerRef = &printer;
    try {
        lib.entry<decltype(ex_impressao_boleto_morvela)>(name)(&titlesRef, &printerRef);
        std::cout << "  concluída; impressora: " << printer.Device() << "\n";
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    const fs::path grid = dir / (name + ".txt");
    std::ofstream(grid, std::ios::binary) << printer.GridText();
    std::cout << "  páginas: " << grid.string() << "\n";
}

// The demo's own device file starts empty (the library writes only to a
// device that exists); the library finds the device in the environment.
void preparePrinterDevice(const fs::path& dir) {
    if (!std::getenv("TORVO_PRINTER_DEVICE")) {
        std::ofstream(printerDevice(dir), std::ios::binary | std::ios::trunc);
        ::setenv("TORVO_PRINTER_DEVICE", printerDevice(dir).c_str(), 1);
    }
}

// The Quernholde duplicatas of the two demo invoices, staged under key 0;
// the host runs it in the demo folder, where "Dup.txt" lands.
void runQuernholde(const Library& lib, const fs::path& dir, IConnection& conn) {
    std::cout << "Exportação ex_impressao_duplicata_quernholde (notas 4521 e 4522):\n";
    conn.run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0");
    conn.run(
        "INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM TORVO_MAT.NOTA_SAIDA "
        "WHERE SEQUENCIAL_NOTA_SAIDA IN (601, 602)");
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    platform::host::THostDuplicata screen;
    platform::ui::TForm* form = &screen;
    try {
        lib.entry<decltype(ex_impressao_duplicata_quernholde)>("ex_impressao_duplicata_quernholde")(&form);
        std::cout << "  concluída; arquivo: " << (dir / "Dup.txt").string() << "; impressora: " << printerDevice(dir)
                  << "\n";
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    fs::current_path(old);
}

// The Belmontia duplicatas of the two demo titles staged under key 2, one
// job each on the screen's component, which confirms its set-up itself.
void runBelmontia(const Library& lib, const fs::path& dir, IConnection& conn) {
    std::cout << "Exportação ex_impressao_duplicata_belmontia (títulos 701 e 702):\n";
    conn.run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2");
    conn.run(
        "INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) SELECT 2, SEQUENCIAL_TITULO_RECEBER FROM "
        "TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (701, 702)");
    platform::host::THostDuplicata screen;
    screen.HostRDprint().SetPageLines(36);
    screen.HostRDprint().SetDevice(printerDevice(dir));
    platform::ui::TForm* form = &screen;
    try {
        lib.entry<decltype(ex_impressao_duplicata_belmontia)>("ex_impressao_duplicata_belmontia")(&form);
        std::cout << "  concluída; impressora: " << printerDevice(dir) << "\n";
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    const fs::path grid = dir / "ex_impressao_duplicata_belmontia.txt";
    std::ofstream(grid, std::ios::binary) << screen.HostRDprint().AllJobsText();
    std::cout << "  páginas: " << grid.string() << "\n";
}

// ---- the Duravil cheque screen ----

// The bank and account once; the cheques anew on every run, since the
// screen numbers those it prints and a kept database would have none left.
void writeChequeDemoData(IConnection& conn) {
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.AGENCIA").rows.at(0).at(0).asInt() == 0)
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/cheque_demo.sql");
    platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/cheque_demo_movimentos.sql");
}

// The user of the cheque demo: chooses the account, lists its cheques,
// prints a range of 4 answering Yes to every question with copy number 1,
// then previews the receipts of every cheque still listed. The page grids
// of the fronts and of the backs are kept as each job ends.
class ChequeDemoUser : public DemoScriptUser {
public:
    explicit ChequeDemoUser(fs::path dir) : DemoScriptUser(true), dir_(std::move(dir)) {}

    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType type,
                                          platform::ui::TMsgDlgButtons buttons) override {
        say(text);
        if (text.find("verso(s)") != std::string::npos) keepGrid("cheque_frentes.txt");
        if (text.find("cópia(s)") != std::string::npos) keepGrid("cheque_versos.txt");
        if (type == platform::ui::mtConfirmation && (buttons & platform::ui::mbYes)) return platform::ui::mrYes;
        return platform::ui::mrOk;
    }
    void RunModal(platform::ui::TForm& form) override {
        const std::string name = form.Name();
        if (name == "F_Impressao_Cheque_Duravil") {
            printer_ = static_cast<platform::printing::TDotMatrixComponent*>(form.FindComponent("RDprint1"));
            form.UserType("E_Banco", "104");
            form.UserFocus("E_Inicial");
            form.UserClick("B_Consulta");
            const std::string initial = static_cast<platform::ui::TEdit*>(form.FindComponent("E_Inicial"))->Text();
            const std::string final = std::to_string(std::stol(initial) + 3);
            form.UserType("E_Final", final);
            std::cout << "  [roteiro] cheques " << initial << " a " << final << "\n";
            form.UserClick("B_Print");
            form.UserClick("B_SelecionaTodos");
            form.UserClick("SpeedButton2");
            form.UserClick("B_Sair");
            printer_ = nullptr;
        } else if (name == "F_Impressao_Cheque_Duravil_Numero") {
            form.UserType("E_Copia", "1");
            form.UserClick("B_OK");
        } else if (name == "F_Relatorio_Recibo") {
            form.UserClick("B_Visualiza");
            form.UserClick("B_Sair");
        } else {
            form.SetModalResult(platform::ui::mrCancel);
        }
    }

private:
    void keepGrid(const char* file) {
        if (!printer_) return;
        std::ofstream(dir_ / file, std::ios::binary) << printer_->GridText();
        std::cout << "  páginas: " << (dir_ / file).string() << "\n";
    }
    fs::path dir_;
    platform::printing::TDotMatrixComponent* printer_ = nullptr;
};

// The cheque screen shown modally, in the demo folder (the copies' file is
// written in the current folder), driven by its own user.
void runCheques(const Library& lib, const fs::path& dir, platform::ui::IDialogService& hostDialogs, IConnection& conn) {
    std::cout << "Exportação ex_impressao_cheque_duravil (banco 104, conta 50001):\n";
    // The host works for company 1, the owner of the account.
    conn.run("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(1); END;");
    const auto before = PdfsDaPasta(fs::temp_directory_path());
    ChequeDemoUser user(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&user);
    try {
        lib.entry<decltype(ex_impressao_cheque_duravil)>("ex_impressao_cheque_duravil")(0, 1);
        std::cout << "  concluída; frentes, versos e cópias na impressora: " << printerDevice(dir) << "\n";
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&hostDialogs);
    fs::current_path(previous);
    std::cout << "  cópias: " << (dir / "Cheque.txt").string() << "\n";
    MostraPdfsEscritos("relatório", fs::temp_directory_path(), before);
}

// ---- the settlement screen ----

// The user of the settlement demo: on the screen shown modally, types the
// keys of the open demo titles one after the other (each entry adds its
// title to the list) and reads the list back; then leaves.
class SettlementDemoUser : public DemoScriptUser {
public:
    explicit SettlementDemoUser(std::vector<std::int64_t> keys) : keys_(std::move(keys)) {}
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons) override {
        say(text);
        return platform::ui::mrOk;
    }
    void RunModal(platform::ui::TForm& form) override {
        if (form.Name() != "F_Pagamento_Titulo_Novo") {
            form.SetModalResult(platform::ui::mrCancel);
            return;
        }
        for (std::int64_t k : keys_) {
            form.UserType("Edit1", std::to_string(k));
            form.UserFocus("Edit2");
            form.UserFocus("Edit1");
        }
        auto* grid = dynamic_cast<platform::ui::TDBGrid*>(form.FindComponent("cxGridTitulosAbertosDBTV"));
        platform::db::TDataSet* list = grid ? grid->DataSet() : nullptr;
        if (list && list->Active()) {
            std::cout << "  [roteiro] títulos listados:\n";
            for (list->First(); !list->Eof(); list->Next())
                std::cout << "    chave " << list->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() << "  "
                          << list->FieldByName("NUMERO_TITULO")->AsString() << "  "
                          << list->FieldByName("DESCRICAO")->AsString() << "  "
                          << list->FieldByName("CIFRA")->AsString() << " "
                          << platform::FormatNumber(list->FieldByName("VALOR_ABERTO")->AsFloat()) << "\n";
        } else {
            std::cout << "  [roteiro] nenhum título listado\n";
        }
        form.UserClick("B_Sair");
    }

private:
    std::vector<std::int64_t> keys_;
};

void keepScreen(platform::ui::TForm* screen, void* context) { *static_cast<platform::ui::TForm**>(context) = screen; }

// ex_pagamento_titulo as the host opens it: modally with the server clock
// equal to the local one (a key entry lists the demo titles) and 4 hours
// ahead (refused), then twice modelessly: each call makes a new screen that
// closing only hides, and the library's global names the one made last.
void runSettlementScreen(const Library& lib, platform::oracle::OracleDialectOptions& server,
                         platform::ui::IDialogService& hostDialogs, IConnection& conn) {
    // The settlement's demo data (companies, species rights, indices and
    // their rates, open titles of two suppliers in two currencies), once.
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.TIPO_BAIXA").rows.at(0).at(0).asInt() == 0)
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/settlement_demo.sql");
    // The host works for company 1, the company of the demo titles.
    conn.run("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(1); END;");
    // The open titles of the demo data only: those the later steps of an
    // earlier run made on a kept database (keys above 8100) stay out.
    std::vector<std::int64_t> keys;
    for (const auto& row : conn.run("SELECT SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.TITULO_PAGAR "
                                    "WHERE DATA_BAIXA IS NULL AND SITUACAO_APROVACAO = 'A' AND CODIGO_EMPRESA = 1 "
                                    "AND SEQUENCIAL_TITULO_PAGAR < 8100 ORDER BY SEQUENCIAL_TITULO_PAGAR")
                               .rows)
        keys.push_back(row.at(0).asInt());
    SettlementDemoUser user(keys);
    lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&user);
    std::cout << "Relógio do servidor igual ao local:\n";
    runExport(lib, "ex_pagamento_titulo");
    server.clock->setOffset(4.0 / 24.0);
    std::cout << "Relógio do servidor 4 horas adiantado:\n";
    runExport(lib, "ex_pagamento_titulo");
    server.clock->useLocal();
    lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&hostDialogs);

    std::cout << "Exportação ex_pagamento_titulo sem modal, duas vezes:\n";
    platform::ui::TForm* made = nullptr;
    lib.entry<decltype(torvo_setup_screen)>("torvo_setup_screen")("ex_pagamento_titulo", &keepScreen, &made);
    try {
        lib.entry<decltype(ex_pagamento_titulo)>("ex_pagamento_titulo")(0, 0);
        platform::ui::TForm* first = made;
        lib.entry<decltype(ex_pagamento_titulo)>("ex_pagamento_titulo")(0, 0);
        platform::ui::TForm* second = made;
        first->Close();
        std::cout << "  primeira tela " << first->Name() << ": fechada, viva e "
                  << (first->Visible() ? "visível" : "oculta") << "\n";
        std::cout << "  segunda tela " << second->Name() << ": " << (second->Visible() ? "visível" : "oculta") << "\n";
        std::cout << "  a variável global designa "
                  << (lib.entry<decltype(torvo_screen_global)>("torvo_screen_global")("ex_pagamento_titulo") == second
                          ? "a tela criada por último"
                          : "outra tela")
                  << "\n";
        second->Close();
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    lib.entry<decltype(torvo_setup_screen)>("torvo_setup_screen")("ex_pagamento_titulo", nullptr, nullptr);
}

// The demo payment of each remittance export that has one (host/demo/).
int demoPayment(const std::string& name) {
    if (name == "ex_gera_pagamento_eletronico_bradesco") return 1;
    if (name == "ex_gera_pagamento_eletronico_safra") return 2;
    if (name == "ex_gera_pagamento_eletronico_citibank") return 3;
    if (name == "ex_gera_pagamento_eletronico_unibanco") return 4;
    if (name == "ex_gera_pagamento_eletronico_brasil") return 5;
    if (name == "ex_gera_pagamento_eletronico_real") return 7;
    if (name == "ex_gera_pagamento_eletronico_hsbc") return 6;
    if (name == "ex_gera_pagamento_eletronico_santander") return 8;
    if (name == "ex_gera_pagamento_eletronico_itau") return 9;
    if (name == "ex_gera_pagamento_eletronico_bradescocnab240") return 10;
    if (name == "ex_gera_pagamento_eletronico_cnab240") return 11;
    return 0;
}

// One remittance export on its demo payment, with the host's screens over the
// database; the file goes to the account's directory, C:\PAGFOR\ under the
// demo folder.
void runRemittance(const Library& lib, const std::string& name) {
    const int pagamento = demoPayment(name);
    std::cout << "Exportação " << name << " (pagamento " << pagamento << "):\n";
    auto* gera = lib.entry<decltype(ex_gera_pagamento_eletronico_itau)>(name);
    try {
        const auto outcome = platform::host::RunRemittanceExport(
            name,
            [gera](platform::host::TF_Enviar_Pagamento_Banco** envio,
                   platform::host::TF_Enviar_Pagamento_Banco_Senha* senha) { gera(envio, senha); },
            {static_cast<double>(pagamento), false});
        std::cout << (outcome == platform::host::RemittanceOutcome::Finished ? "  concluída.\n"
                                                                             : "  interrompida pela biblioteca.\n");
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
}

// ---- return files of the demo ----

// Where a reader takes a detail's own number, payment date and values.
struct ReturnSegment {
    int nossoNumero, nossoLargura, dataPagamento, valorDocumento, valorPagamento;
};
const std::map<char, ReturnSegment>& returnSegments(bool itau) {
    static const std::map<char, ReturnSegment> febraban = {{'A', {74, 20, 155, 120, 163}},
                                                           {'J', {183, 20, 145, 100, 153}},
                                                           {'O', {123, 20, 100, 108, 108}},
                                                           {'N', {18, 20, 88, 96, 96}}};
    static const std::map<char, ReturnSegment> deItau = {{'A', {74, 20, 155, 120, 163}},
                                                         {'J', {183, 20, 145, 100, 153}},
                                                         {'O', {175, 20, 137, 122, 122}},
                                                         {'N', {196, 20, 100, 44, 86}}};
    return itau ? deItau : febraban;
}

std::set<fs::path> filesUnder(const fs::path& dir) {
    std::set<fs::path> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) out.insert(it->path());
    return out;
}

void readReturn(const Library& lib, const std::string& exportName, const fs::path& caminho);

// The bank's answer to a CNAB 240 remittance as the reader's layout has it:
// a return header, the batches, each detail with the own number the writer
// wrote, code "00", the payment date and the value; the reader's export then
// fills the host's return screen, which is printed.
void runReturn(const Library& lib, const std::string& exportName, const fs::path& remessa, const fs::path& dir) {
    const bool itau = exportName == "ex_processar_retorno_itau";
    std::vector<std::string> retorno;
    for (const std::string& r : platform::io::ReadByteLines(remessa.string())) {
        if (r.size() < 240) continue;
        std::string l(240, ' ');
        l.replace(0, 3, r.substr(0, 3));
        if (r[7] == '0') {
            l.replace(3, 5, "00000");
            // HSBC's header says at 181 whether the whole file only schedules.
            if (exportName == "ex_processar_retorno_hsbc") l.replace(180, 1, "0");
        } else if (r[7] == '1') {
            l.replace(7, 1, "1");
            l.replace(9, 4, r.substr(9, 4));
        } else if (r[7] == '3' && returnSegments(itau).count(r[13]) && !(r[13] == 'J' && r.substr(17, 2) == "52")) {
            const ReturnSegment& s = returnSegments(itau).at(r[13]);
            l.replace(7, 1, "3");
            l.replace(13, 1, r.substr(13, 1));
            l.replace(17, 3, r.substr(17, 3));
            const auto at = static_cast<std::size_t>(s.nossoNumero - 1);
            l.replace(at, static_cast<std::size_t>(s.nossoLargura),
                      r.substr(at, static_cast<std::size_t>(s.nossoLargura)));
            l.replace(static_cast<std::size_t>(s.dataPagamento - 1), 8, "17122026");
            l.replace(static_cast<std::size_t>(s.valorDocumento - 1), 15, "000000000010000");
            l.replace(static_cast<std::size_t>(s.valorPagamento - 1), 15, "000000000010000");
            // The A's own date, which some banks read back as the payment's.
            if (r[13] == 'A') l.replace(93, 8, r.substr(93, 8));
            l.replace(230, 2, "00");
        } else if (r[7] == '9') {
            l.replace(3, 5, "99999");
        } else {
            continue;
        }
        retorno.push_back(l);
    }
    const fs::path caminho = dir / (remessa.stem().string() + ".RET");
    {
        std::ofstream out(caminho, std::ios::binary);
        for (const auto& l : retorno) out << l << "\r\n";
    }
    readReturn(lib, exportName, caminho);
}

// The reader's export on a return file, and the host's screen it filled.
void readReturn(const Library& lib, const std::string& exportName, const fs::path& caminho) {
    std::cout << "Exportação " << exportName << " (" << caminho.filename().string() << "):\n";
    platform::host::THostProcessarRetorno tela;
    tela.Edit2().SetText(caminho.string());
    platform::host::TF_Processar_Retorno* variavel = &tela;
    try {
        lib.entry<decltype(ex_processar_retorno_itau)>(exportName)(&variavel);
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
        return;
    }
    auto& q = tela.Q_Retorno();
    for (q.First(); !q.Eof(); q.Next())
        std::cout << "  ID " << q.FieldByName("ID")->AsString() << "  " << q.FieldByName("SITUACAO")->AsString()
                  << "  nosso número " << q.FieldByName("NUMERO_PAGAMENTO")->AsString() << "  título "
                  << q.FieldByName("NUMERO_TITULO")->AsString() << "  " << q.FieldByName("FORNECEDOR")->AsString()
                  << "  pago em " << q.FieldByName("DATA_PAGAMENTO")->AsString() << "\n";
    std::cout << "  " << q.RecordCount() << " linha(s); legenda \"" << tela.Label8().Caption() << "\", agendamento "
              << tela.ArquivoAgendamento << ", botão " << (tela.b_processa().Enabled() ? "habilitado" : "desabilitado")
              << "\n";
}

// The bank's answer in a layout of its own (platform/host/BankAnswers.h).
using OwnLayoutAnswer = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

// A remittance and then its return through the bank's reader: a CNAB 240
// answer, or the one given for a bank's own layout.
void runRemittanceAndReturn(const Library& lib, const std::string& gera, const std::string& processa,
                            const fs::path& dir, const OwnLayoutAnswer& resposta = nullptr) {
    const std::set<fs::path> antes = filesUnder(dir / "C");
    runRemittance(lib, gera);
    for (const fs::path& f : filesUnder(dir / "C")) {
        if (antes.count(f)) continue;
        if (!resposta) {
            runReturn(lib, processa, f, dir);
            continue;
        }
        const fs::path caminho = dir / (f.stem().string() + ".RET");
        platform::host::WriteReturnFile(caminho.string(), resposta(platform::io::ReadByteLines(f.string())));
        readReturn(lib, processa, caminho);
    }
}

// The demo payments, once per database.
void writeRemittanceDemoData(IConnection& conn, const fs::path& dir) {
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_ELETRONICO").rows.at(0).at(0).asInt() == 0)
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
    // Drive C of the accounts' directories lies in the demo folder.
    const fs::path c = dir / "C";
    fs::create_directories(c / "PAGFOR");
    ::setenv("TORVO_DRIVE_ROOTS", ("C=" + c.string()).c_str(), 0);
}

// A fingerprint of the schema and demo data the database was made from.
std::string schemaStamp() {
    std::vector<fs::path> files{fs::path(TORVO_SOURCE_DIR) / "host" / "demo" / "remessa_demo.sql",
                                fs::path(TORVO_SOURCE_DIR) / "host" / "demo" / "impressao_demo.sql",
                                fs::path(TORVO_SOURCE_DIR) / "host" / "demo" / "cheque_demo.sql",
                                fs::path(TORVO_SOURCE_DIR) / "host" / "demo" / "cheque_demo_movimentos.sql",
                                fs::path(TORVO_SOURCE_DIR) / "host" / "demo" / "settlement_demo.sql"};
    const auto fixed = static_cast<std::ptrdiff_t>(files.size());
    for (const auto& e : fs::directory_iterator(fs::path(TORVO_SOURCE_DIR) / "schema"))
        if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin() + fixed, files.end());
    std::string all;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        all += f.filename().string() + '\n' + std::string(std::istreambuf_iterator<char>(in), {});
    }
    return std::to_string(std::hash<std::string>{}(all));
}

// A demo database made from other schema files is made anew: its tables
// would lack the columns the library now reads.
void renewIfSchemaChanged(const fs::path& dir, const fs::path& dbFile) {
    const fs::path stampFile = dir / "torvo-demo.schema";
    const std::string stamp = schemaStamp();
    std::string old;
    if (std::ifstream in(stampFile); in) std::getline(in, old);
    if (old == stamp) return;
    if (fs::exists(dbFile)) {
        fs::remove(dbFile);
        std::cout << "Esquema alterado: banco de demonstração recriado.\n";
    }
    std::ofstream(stampFile) << stamp << '\n';
}

// The server side of the host's database as it is opened.
platform::oracle::OracleDialectOptions serverOptions() {
    platform::oracle::OracleDialectOptions server{std::make_shared<platform::oracle::ServerRegistry>(),
                                                  std::make_shared<platform::oracle::ServerClock>(),
                                                  {},
                                                  "TORVO"};
    platform::oracle::registerCoreStandIns(*server.registry);
    return server;
}

// A database made and thrown away, run by the build: the template it
// leaves makes the first database of the demo or of a workstation a copy.
int prepare() {
    const fs::path dir = fs::temp_directory_path() / ("torvo-host-prepara-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::oracle::openOracleDatabase((dir / "novo.db").string(), serverOptions()).reset();
    fs::remove_all(dir);
    return 0;
}

int demo(Options opt) {
    fs::create_directories(opt.dir);
    opt.dir = fs::absolute(opt.dir);
    const std::string dbFile = (opt.dir / "torvo-demo.db").string();
    renewIfSchemaChanged(opt.dir, dbFile);
    platform::oracle::OracleDialectOptions server = serverOptions();
    auto db = platform::oracle::openOracleDatabase(dbFile, server);
    platform::TStrings sessionParams{"USER NAME=TORVO_APP"};
    std::shared_ptr<IConnection> conn = db->connect(sessionParams);
    std::cout << "Banco de dados: " << dbFile << "\n";
    // The host's own screens run their queries on its connection.
    platform::db::TDatabase hostDatabase("Data_Base");
    hostDatabase.SetHandle(conn.get());
    writeRemittanceDemoData(*conn, opt.dir);
    writeDemoData(*conn);
    writeBoletoDemoData(*conn);
    writeChequeDemoData(*conn);
    conn->run("COMMIT");
    db->gatherStatistics();
    writeSessionRows(*conn, dbFile);
    // The library's reports are written as PDF files in its temporary folder: here, the demo's.
    fs::create_directories(opt.dir / "relatorios");
    ::setenv("TMPDIR", (opt.dir / "relatorios").c_str(), 0);

    HostDialogs dialogs;
    {
        Library lib(opt.library);
        std::cout << "Biblioteca carregada: " << opt.library << "\n";
        lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&dialogs);
        lib.entry<decltype(DBSync)>("DBSync")(nullptr, conn.get(), nullptr);
        std::cout << "DBSync: conexão entregue; linhas de sessão restantes: "
                  << conn->run("SELECT COUNT(*) FROM TORVO.TORVO_SESSION").rows.at(0).at(0).asInt() << "\n";

        preparePrinterDevice(opt.dir);
        if (opt.exports.empty()) {
            runSettlementScreen(lib, server, dialogs, *conn);
            demo_steps::runSettlementCheques(*conn, opt.dir,
                                             lib.entry<decltype(torvo_imprime_cheque)>("torvo_imprime_cheque"));
            runSettlementDialog(
                [&lib](platform::ui::IDialogService* d) {
                    lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(d);
                },
                [&lib] { runExport(lib, "ex_pagamento_titulo"); }, dialogs, *conn);
            runPaidSettlementsDemo(*conn, dialogs, lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs"),
                                   [&] { runExport(lib, "ex_pagamento_titulo"); });
            runReceiptDemo(lib.entry<decltype(ex_pagamento_titulo)>("ex_pagamento_titulo"),
                           lib.entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs"), dialogs, *conn, opt.dir);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_cnab240", "ex_processar_retorno_cnab240",
                                   opt.dir);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_itau", "ex_processar_retorno_itau", opt.dir);
            runRemittanceAndReturn(
                lib, "ex_gera_pagamento_eletronico_bradesco", "ex_processar_retorno_bradesco", opt.dir,
                [](const std::vector<std::string>& r) { return platform::host::PagforAnswer(r, '0'); });
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_safra", "ex_processar_retorno_safra", opt.dir,
                                   platform::host::SafraAnswer);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_bradescocnab240",
                                   "ex_processar_retorno_bradescocnab240", opt.dir);
            runRemittance(lib, "ex_gera_pagamento_eletronico_citibank");
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_unibanco", "ex_processar_retorno_unibanco",
                                   opt.dir, platform::host::UnibancoAnswer);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_brasil", "ex_processar_retorno_brasil", opt.dir);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_real", "ex_processar_retorno_real", opt.dir);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_santander", "ex_processar_retorno_santander",
                                   opt.dir);
            runRemittanceAndReturn(lib, "ex_gera_pagamento_eletronico_hsbc", "ex_processar_retorno_hsbc", opt.dir);
            for (const char* name :
                 {"ex_imprime_boletos_nota_saida_banco_do_brasil", "ex_imprime_boletos_nota_saida_bradesco",
                  "ex_imprime_boletos_nota_saida_credinosp", "ex_imprime_boletos_nota_saida_real",
                  "ex_impressao_boleto_morvela"})
                runBoletos(lib, name, opt.dir);
            runQuernholde(lib, opt.dir, *conn);
            runBelmontia(lib, opt.dir, *conn);
            runCheques(lib, opt.dir, dialogs, *conn);
        } else {
            for (const std::string& name : opt.exports) {
                if (demoPayment(name))
                    runRemittance(lib, name);
                else if (demoBoletos(name))
                    runBoletos(lib, name, opt.dir);
                else if (name == "ex_impressao_duplicata_quernholde")
                    runQuernholde(lib, opt.dir, *conn);
                else if (name == "ex_impressao_duplicata_belmontia")
                    runBelmontia(lib, opt.dir, *conn);
                else if (name == "ex_impressao_cheque_duravil")
                    runCheques(lib, opt.dir, dialogs, *conn);
                else if (name == "ex_pagamento_titulo")
                    runSettlementScreen(lib, server, dialogs, *conn);
                else
                    runExport(lib, name);
            }
        }

        lib.entry<decltype(LibExit)>("LibExit")();
        std::cout << "LibExit: objetos globais da biblioteca liberados.\n";
    }
    std::cout << "Biblioteca descarregada; a conexão do hospedeiro continua aberta: "
              << conn->run("SELECT COUNT(*) FROM TORVO_FIS.EMPRESA").rows.at(0).at(0).asInt() << " empresa(s).\n";
    std::cout << "Arquivos da demonstração em " << opt.dir.string() << "\n";
    return 0;
}

void usage() {
    std::cerr << "uso: torvo_host demo [--dir PASTA] [--lib CAMINHO] [EXPORTAÇÃO ...]\n"
                 "     torvo_host prepara\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "prepara") {
        try {
            return prepare();
        } catch (const std::exception& e) {
            std::cerr << "torvo_host: " << e.what() << "\n";
            return 1;
        }
    }
    if (args.empty() || args[0] != "demo") {
        usage();
        return 2;
    }
    Options opt;
    opt.dir = fs::current_path() / "torvo-demo";
    opt.library = TORVO_LIBRARY_PATH;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size()) {
            opt.dir = args[++i];
        } else if (args[i] == "--lib" && i + 1 < args.size()) {
            opt.library = args[++i];
        } else if (args[i].rfind("ex_", 0) == 0) {
            opt.exports.push_back(args[i]);
        } else {
            usage();
            return 2;
        }
    }
    try {
        return demo(opt);
    } catch (const std::exception& e) {
        std::cerr << "torvo_host: " << e.what() << "\n";
        return 1;
    }
}
