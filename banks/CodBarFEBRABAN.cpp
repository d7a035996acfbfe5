/*
 * Decodes a 44-digit collection barcode into value, due date and typed blocks, and rebuilds the
 * barcode from the blocks. Both directions take the check-digit modulus from position 3, which is
 * also position 3 of the first block, so block 1 has to be known before another block can be
 * checked. A due date that cannot be used comes back as a zero DateTime and does not cause a
 * refusal.
 */
#include "banks/CodBarFEBRABAN.h"

#include <algorithm>

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "platform/base/Value.h"

namespace banks {

namespace {

std::string Trecho(const std::string& Texto, std::size_t Posicao, std::size_t Tamanho) {
    return platform::utf8::substr(Texto, Posicao - 1, Tamanho);
}

bool SoDigitos(const std::string& Texto) {
    return std::all_of(Texto.begin(), Texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int ModuloCodBarFEBRABAN(const std::string& CodigoBarra) {
    const std::string Identificador = Trecho(CodigoBarra, 3, 1);
    return (Identificador == "6" || Identificador == "7") ? 10 : 11;
}

platform::DateTime DataVencimentoCodBar(const std::string& CodigoBarra, platform::DateTime DataEmissao) {
    const std::size_t Inicio = Trecho(CodigoBarra, 2, 1) == "6" ? 24 : 20;
    const std::string Data = Trecho(CodigoBarra, Inicio, 8);
    // The length test catches a code that ends inside the date, as substr may return fewer than 8
    // characters.
    if (Data.size() != 8 || !SoDigitos(Data)) return {};
    // The text is turned round for the parser: "20250310" becomes "10/03/2025".
    const auto Vencimento =
        platform::DateTime::parse(Data.substr(6, 2) + "/" + Data.substr(4, 2) + "/" + Data.substr(0, 4));
    // A due date equal to the emission date is accepted; only an earlier one is dropped.
    if (!Vencimento || DataEmissao > *Vencimento) return {};
    return *Vencimento;
}

ResultadoCodBarFEBRABAN DecodificaCodBarFEBRABAN(const std::string& CodigoBarra, platform::DateTime DataEmissao) {
    ResultadoCodBarFEBRABAN r;
    // A short or lettered code must not reach the blocks: the check digit
    // skips non-digits, so such a code could pass it and be stored.
    if (CodigoBarra.size() != 44 || !SoDigitos(CodigoBarra)) {
        r.Recusa = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
        return r;
    }
    TCodBarFEBRABAN c;
    c.codigoBarra = CodigoBarra;
    const int Modulo = ModuloCodBarFEBRABAN(CodigoBarra);
    // The digit at position 4 covers the other 43, so it is cut out before the sum. The digit test
    // above makes the subtraction of '0' yield 0 to 9.
    if (core::DigitoVerificador(CodigoBarra.substr(0, 3) + CodigoBarra.substr(4), Modulo) != CodigoBarra[3] - '0') {
        r.Recusa = "Atenção! Dígito Verificador não confere!";
        return r;
    }
    std::string* Blocos[] = {&c.linhaDigitavelBloco1, &c.linhaDigitavelBloco2, &c.linhaDigitavelBloco3,
                             &c.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) {
        // Block i starts at index i * 11 (0, 11, 22, 33), so the general check digit at index 3
        // stays inside block 1 as an ordinary digit.
        const std::string Bloco = CodigoBarra.substr(static_cast<std::size_t>(i) * 11, 11);
        *Blocos[i] = Bloco + std::to_string(core::DigitoVerificador(Bloco, Modulo));
    }
    // Positions 5 to 15 hold the amount in cents: "00000012345" gives 123.45.
    c.Valor = platform::Value(CodigoBarra.substr(4, 11)).asDouble() / 100;
    c.DataVencimento = DataVencimentoCodBar(CodigoBarra, DataEmissao);
    r.Codigo = c;
    return r;
}

bool CodBarTemVencimento(const std::string& CodigoBarra, platform::DateTime DataEmissao) {
    return platform::utf8::length(CodigoBarra) == 44 &&
           DataVencimentoCodBar(CodigoBarra, DataEmissao) > platform::DateTime();
}

std::string RecusaBlocoLinhaDigitavel(const std::string& Bloco, const std::string& Bloco1) {
    if (Bloco.empty()) return {};
    // Twelve characters that are not all digits are no block either: a
    // letter typed last would otherwise be read as a check digit, and one
    // typed before it skipped by the digit's sum.
    if (platform::utf8::length(Bloco) != 12 || !SoDigitos(Bloco))
        return "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
    // Without a full first block its position 3 may be missing, and the modulus would fall to 11
    // by default. When Bloco is block 1 itself, the length test above has already settled this.
    if (platform::utf8::length(Bloco1) < 12)
        return "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.";
    const int Modulo = ModuloCodBarFEBRABAN(Bloco1);
    if (core::DigitoVerificador(Bloco.substr(0, 11), Modulo) != Bloco.back() - '0')
        return "Atenção! Dígito Verificardo não confere!";
    return {};
}

std::string CodBarDosBlocos(const std::string& Bloco1, const std::string& Bloco2, const std::string& Bloco3,
                            const std::string& Bloco4) {
    using platform::utf8::length;
    // Only the total is tested, so the blocks are expected to have passed
    // RecusaBlocoLinhaDigitavel first. The twelfth character of each is its check digit and is
    // dropped, leaving 4 * 11 = 44.
    if (length(Bloco1) + length(Bloco2) + length(Bloco3) + length(Bloco4) != 48) return {};
    return Trecho(Bloco1, 1, 11) + Trecho(Bloco2, 1, 11) + Trecho(Bloco3, 1, 11) + Trecho(Bloco4, 1, 11);
}

}  // namespace banks
