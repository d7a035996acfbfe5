/*
 * Applies the rules of a PIX key while it is typed and when the user leaves it. DigitaChave runs
 * once per key press and returns the whole new text; SaiDaChave then judges the finished key by
 * its kind.
 */
#include "banks/ChavePix.h"

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

namespace banks {

int ComprimentoMaximoChave(const std::string& TipoChave) {
    if (TipoChave == ChaveTelefone) return 14;
    if (TipoChave == ChaveEmail) return 77;
    if (TipoChave == ChaveCpfCnpj) return 14;
    return 40;
}

bool EsvaziaChaveAoTrocarTipo(PaginaPix Pagina) { return Pagina == PaginaPix::Itau; }

std::string DigitaChave(const std::string& TipoChave, const std::string& Texto, char Tecla) {
    const bool Digito = Tecla >= '0' && Tecla <= '9';
    const bool SoNumeros = TipoChave == ChaveTelefone || TipoChave == ChaveCpfCnpj;
    if (SoNumeros && !Digito && Tecla != TeclaBackspace) return Texto;
    std::string Novo = Texto;
    // The prefix goes in before the key is handled: "1" followed by 2 becomes "+551" and then
    // "+5512". With it, the limit of 14 leaves room for 11 digits.
    if (TipoChave == ChaveTelefone && Novo.size() == 1 && Novo[0] >= '0' && Novo[0] <= '9') Novo = "+55" + Novo;
    if (Tecla == TeclaBackspace) {
        // Decoding first makes backspace remove a whole character, not one byte of an accented
        // letter.
        auto Caracteres = platform::utf8::decode(Novo);
        if (!Caracteres.empty()) Caracteres.pop_back();
        return platform::utf8::encode(Caracteres);
    }
    if (static_cast<int>(platform::utf8::length(Novo)) >= ComprimentoMaximoChave(TipoChave)) return Novo;
    Novo += Tecla;
    return Novo;
}

SaidaChavePix SaiDaChave(const std::string& TipoChave, const std::string& Chave) {
    // The trimmed copy serves the checks only; the key returned keeps its outer blanks, and a
    // blank key passes for every kind.
    const std::string Aparada = core::Trim(Chave);
    if (TipoChave == ChaveEmail && !Aparada.empty() && Aparada.find('@') == std::string::npos)
        return {"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", Chave};
    if (TipoChave == ChaveCpfCnpj && !Aparada.empty()) {
        const auto Tamanho = platform::utf8::length(Aparada);
        if (Tamanho != 11 && Tamanho != 14)
            return {"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", Chave};
    }
    return {{}, platform::utf8::upperLatin(Chave)};
}

bool ContaBanrisulEditavel(bool GrupoHabilitado, int IndiceTipoChave) {
    return !GrupoHabilitado || IndiceTipoChave < 0 || IndiceTipoChave == 4;
}

}  // namespace banks
