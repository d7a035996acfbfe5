#pragma once
// PIX key entry of the Itaú, Bradesco (CNAB 240), Sofisa and Banrisul pages:
// key kinds, the characters accepted while typing, the telephone country
// prefix and the checks made on leaving the key.
#include <string>

namespace banks {

// TIPO_CHAVE values; "05" is offered by the Banrisul page only.
inline constexpr const char* ChaveTelefone = "01";
inline constexpr const char* ChaveEmail = "02";
inline constexpr const char* ChaveCpfCnpj = "03";
inline constexpr const char* ChaveAleatoria = "04";
inline constexpr const char* ChaveDadosBancarios = "05";

enum class PaginaPix { Itau, Bradesco, Sofisa, Banrisul };

// The key memo's maximum length for a kind: 14, 77, 14, else 40.
int ComprimentoMaximoChave(const std::string& TipoChave);

// Only the Itaú page empties the key when the kind changes.
bool EsvaziaChaveAoTrocarTipo(PaginaPix Pagina);

inline constexpr char TeclaBackspace = 8;

// The key memo's text after a key press at its end, with the memo's maximum
// length for the kind applied to typed characters. For "Telefone" and
// "CPF/CNPJ" only digits and backspace are taken. For "Telefone", a memo
// holding a single digit gets "+55" before it first, whatever the key; so a
// backspace then leaves "+55".
std::string DigitaChave(const std::string& TipoChave, const std::string& Texto, char Tecla);

// Result of leaving the key memo: either the refusal text, or the key as
// stored (upper case, whatever the kind).
struct SaidaChavePix {
    std::string Recusa;
    std::string Chave;
};
SaidaChavePix SaiDaChave(const std::string& TipoChave, const std::string& Chave);

// Whether the Banrisul page's account fields can be edited: with the kind
// group disabled, no kind chosen (index -1), or "Dados Bancários" (index 4).
bool ContaBanrisulEditavel(bool GrupoHabilitado, int IndiceTipoChave);

}  // namespace banks
