/*
 * Prints the demo settlement's cheque into a file that takes the place of the printer port and
 * shows the bytes that arrived. The printer settings and the port mapping are changed before the
 * caller's print function runs and put back afterwards.
 */
#include "demo_cheques.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "torvo_source_dir.h"

namespace demo_steps {

namespace {

// Must stay equal to the number written out in the query below; it is a double because the print
// function takes one.
constexpr double kMovimento = 8901;

// The bytes in hexadecimal, and as text with ESC shown as "<ESC>".
void mostra(const std::string& bytes) {
    std::string hex, texto;
    // Room for two hex digits, the space and the closing null, as in "1B ".
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X ", c);
        hex += b;
        texto += c == 0x1B ? std::string("<ESC>") : std::string(1, static_cast<char>(c));
    }
    std::cout << "  " << bytes.size() << " bytes: " << hex
              << "\n  como texto (Windows-1252): " << platform::io::Cp1252ToUtf8(texto) << "\n";
}

}  // namespace

void runSettlementCheques(platform::db::IConnection& conn, const std::filesystem::path& dir, int (*Imprime)(double)) {
    std::cout << "Cheque da liquidação de demonstração na impressora TSP:\n";
    // The script runs only while the movement is absent, so repeated runs on one database do not
    // load it again.
    if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 8901")
            .rows.at(0)
            .at(0)
            .asInt() == 0)
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/settlement_cheques.sql");
    // The workstation's printer (the product-wide one): "TSP" on LPT1, and
    // LPT1 mapped to an empty file of the demo folder, made here: the
    // printer's port is never created by the library.
    const std::filesystem::path porta = dir / "cheque_tsp_lpt1.prn";
    // Truncating drops the bytes of an earlier run, so the dump shows this print alone.
    std::ofstream(porta, std::ios::trunc).flush();
    ::setenv("TORVO_LPT1", porta.c_str(), 1);
    const auto antes = conn.run("SELECT MARCA_IMPRESSORA_CHEQUE, PORTA_IMPRESSAO_CHEQUE FROM TORVO.CONFIG_TORVO");
    conn.run("UPDATE TORVO.CONFIG_TORVO SET MARCA_IMPRESSORA_CHEQUE = 'TSP', PORTA_IMPRESSAO_CHEQUE = 'LPT1'");
    // Errors are printed here and go no further, so the settings are still restored below.
    try {
        if (Imprime(kMovimento) == 0) std::cout << "  nenhuma tela de liquidação para imprimir.\n";
        std::ifstream in(porta, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::cout << "  porta LPT1 -> " << porta.string() << "\n";
        mostra(bytes.str());
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    if (!antes.rows.empty())
        conn.run("UPDATE TORVO.CONFIG_TORVO SET MARCA_IMPRESSORA_CHEQUE = :M, PORTA_IMPRESSAO_CHEQUE = :P",
                 {{"M", {}, antes.rows[0][0]}, {"P", {}, antes.rows[0][1]}});
    ::unsetenv("TORVO_LPT1");
}

}  // namespace demo_steps
