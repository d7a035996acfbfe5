/*
 * Builds made-up bank return files out of the lines of a remittance and writes them to disk. Each
 * builder makes a header, walks the remittance in order, turns the lines whose first character
 * marks a detail into answer lines, passes over the others and ends with a trailer, so an empty
 * remittance still gives header and trailer. The helpers count positions from 1 with both ends
 * included, as the layouts do. Nothing is kept between calls.
 */
#include "platform/host/BankAnswers.h"

#include <fstream>
#include <stdexcept>

namespace platform::host {

namespace {

// A line of blanks of this width with texts put at their first position.
std::string linha(std::size_t largura, const std::vector<std::pair<int, std::string>>& trechos) {
    std::string l(largura, ' ');
    for (const auto& [de, texto] : trechos) {
        // Positions start at 1, so {3, "RETORNO"} goes to offset 2 and fills positions 3 to 9.
        const auto at = static_cast<std::size_t>(de - 1);
        // A text that runs past the width lengthens the line, so the line has its layout's width
        // only while the texts fit in it.
        if (l.size() < at + texto.size()) l.resize(at + texto.size(), ' ');
        l.replace(at, texto.size(), texto);
    }
    return l;
}

// Both ends are included: 3 to 17 reads 15 characters from offset 2. A line that stops short gives
// what it has, or an empty text, and so leaves blanks in the answer.
std::string trecho(const std::string& r, int de, int ate) {
    const auto at = static_cast<std::size_t>(de - 1);
    return at < r.size() ? r.substr(at, static_cast<std::size_t>(ate - de + 1)) : std::string();
}

std::string aparado(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    // Without this return an all-blank text would pass npos to substr, which throws.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Keeps the right-hand end: with a width of 10, "123" becomes "0000000123", while a 25-digit
// number loses its first 15 digits.
std::string zeros(const std::string& s, std::size_t largura) {
    return s.size() >= largura ? s.substr(s.size() - largura) : std::string(largura - s.size(), '0') + s;
}

}  // namespace

std::vector<std::string> PagforAnswer(const std::vector<std::string>& remessa, char agendamento) {
    std::vector<std::string> out = {linha(500, {{1, "0"}, {68, std::string(1, agendamento)}, {106, "1"}})};
    for (const std::string& r : remessa) {
        if (r.empty() || r[0] != '1') continue;
        // clang-format off
        out.push_back(linha(500, {{1, "1"}, {3, trecho(r, 3, 17)}, {18, trecho(r, 18, 47)}, {96, trecho(r, 96, 119)},
                                  {120, trecho(r, 120, 135)}, {166, trecho(r, 166, 173)}, {195, "0000010000"},
                                  {205, "000000000010000"}, {264, trecho(r, 264, 265)}, {266, "20261217"},
                                  {279, agendamento == '1' ? "BD" : "BW"}, {416, trecho(r, 416, 450)}}));
        // clang-format on
    }
    out.push_back(linha(500, {{1, "9"}}));
    return out;
}

std::vector<std::string> UnibancoAnswer(const std::vector<std::string>& remessa) {
    // The header answers the remittance's: a return ("2") of the accounts-payable service "08".
    std::vector<std::string> out = {
        linha(500, {{1, "0"}, {2, "2"}, {3, "RETORNO"}, {10, "08"}, {12, "CONTAS A PAGAR"}})};
    for (const std::string& r : remessa) {
        if (r.empty()) continue;
        if (r[0] == '1') {
            // The boleto's own number, 25 digits in the remittance, in the 10 of the return.
            // clang-format off
            out.push_back(linha(500, {{1, "1"}, {215, "409"},
                                      {273, zeros(aparado(trecho(r, 44, 68)), 10)}, {376, "17"}, {378, "171226"},
                                      {399, "161226"}, {405, "0000000010000"}, {488, "0000000010000"}}));
        } else if (r[0] == '2') {
            out.push_back(linha(500, {{1, "2"}, {44, "0409"}, {65, "0"}, {66, "0000000010000"},
                                      {79, trecho(r, 68, 82)}, {106, trecho(r, 95, 124)}, {253, "161226"},
                                      {351, "171226"}, {376, "52"}}));
            // clang-format on
        }
    }
    out.push_back(linha(500, {{1, "9"}}));
    return out;
}

std::vector<std::string> SafraAnswer(const std::vector<std::string>& remessa) {
    std::vector<std::string> out = {linha(400, {{1, "0"}, {2, "2"}})};
    for (const std::string& r : remessa) {
        if (r.empty() || r[0] != '1') continue;
        const std::string proprio = trecho(r, 38, 62);
        std::vector<std::pair<int, std::string>> t = {{1, "1"},    {38, proprio},   {108, "L"},
                                                      {109, "13"}, {147, "161226"}, {153, "0000000010000"},
                                                      {166, "00"}, {385, "171226"}};
        // On a full line the text after the "T" has 24 characters and zeros keeps the last 15,
        // which are positions 48 to 62 of the remittance.
        if (proprio.rfind("T", 0) == 0) t.push_back({121, zeros(proprio.substr(1), 15)});
        out.push_back(linha(400, t));
    }
    out.push_back(linha(400, {{1, "9"}}));
    return out;
}

void WriteReturnFile(const std::string& path, const std::vector<std::string>& linhas) {
    // Binary mode keeps the CR LF as written; text mode on Windows would add a second CR.
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : linhas) out << l << "\r\n";
    if (!out) throw std::runtime_error("Não foi possível gravar o arquivo " + path);
}

}  // namespace platform::host
