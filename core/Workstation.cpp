/*
 * Works out the name of this workstation and reads the cheque printer set for a given one. The
 * name comes from the terminal client's environment variable or, failing that, from the host name.
 * The printer lookup uses the station name its caller passes and does not ask for the name itself.
 */
#include "core/Workstation.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

namespace core {

namespace {

// Terminal clients that report no real name of their own.
bool usableClientName(const std::string& value) {
    // Only the tests use the trimmed text; NomeEstacao keeps the value as it came, blanks
    // included.
    const std::string trimmed = Trim(value);
    if (trimmed.empty() || trimmed == "Console" || trimmed == "MS Sans Serif") return false;
    if (platform::utf8::length(trimmed) < 4) return false;
    return value.find('?') == std::string::npos && value.find("ÿ") == std::string::npos;
}

// Kept to 15 characters, as the stored workstation names are.
std::string computerName() {
    // The zeroed buffer has one byte more than gethostname may fill, so the name stays terminated
    // even if it was cut.
    char buf[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
    return platform::utf8::substr(buf, 0, 15);
}

}  // namespace

std::string NomeEstacao() {
    const char* client = std::getenv("ClientName");
    std::string name = client && usableClientName(client) ? std::string(client) : computerName();
    return platform::utf8::upperAscii(name);
}

TParametrizacaoImpressoraCheque LeParametrizacaoImpressoraCheque(const std::string& EstacaoTrabalho) {
    TParametrizacaoImpressoraCheque result;
    platform::db::TQuery q;
    q.SetDatabaseName(kDatabaseName);
    // PRIORIDADE sorts the station's own rows before the general default, and only the first row
    // is read, so the default counts just when the station has none.
    for (const char* line :
         {"SELECT TMP.MARCA_IMPRESSORA, ", "       TMP.PORTA_IMPRESSAO ", "  FROM (SELECT 1 PRIORIDADE, ",
          "               MARCA_IMPRESSORA, ", "               PORTA_IMPRESSAO ",
          "          FROM TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE ",
          "         WHERE ESTACAO_TRABALHO = :ESTACAO_TRABALHO ", "        UNION ALL ", "        SELECT 2 PRIORIDADE, ",
          "               MARCA_IMPRESSORA_CHEQUE MARCA_IMPRESSORA, ",
          "               PORTA_IMPRESSAO_CHEQUE  PORTA_IMPRESSAO ", "          FROM TORVO.CONFIG_TORVO) TMP ",
          " ORDER BY TMP.PRIORIDADE ASC, TMP.MARCA_IMPRESSORA ASC, TMP.PORTA_IMPRESSAO "})
        q.SQL().Add(line);
    q.ParamByName("ESTACAO_TRABALHO").SetAsString(Trim(EstacaoTrabalho));
    q.Open();
    if (!q.IsEmpty()) {
        result.MarcaImpressora = q.FieldByName("MARCA_IMPRESSORA")->AsString();
        result.PortaImpressao = q.FieldByName("PORTA_IMPRESSAO")->AsString();
    }
    return result;
}

}  // namespace core
