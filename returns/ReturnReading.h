#pragma once
// The steps every return reader takes alike, whatever its layout: emptying
// the host's return dataset and counting the lines, taking fields from a
// fixed-width line, the remittance refusal, a look-up query made and freed
// per record, and a row that is posted whole or not at all.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/host/ReturnScreen.h"
#include "platform/ui/Component.h"

namespace returns {

// Positions first..last of a record, both counted from 1; {0, 0} is absent.
struct Campo {
    int de = 0;
    int ate = 0;
    bool ausente() const { return de == 0; }
};

// The host's variable that holds its return screen, as the readers take it.
using TelaRetorno = platform::host::TF_Processar_Retorno*;
// The screen it holds; a call without one is refused.
platform::host::TF_Processar_Retorno& TelaDe(TelaRetorno& tela);

// The bytes at the positions, blanks and control characters removed at both
// ends; a short line gives what it has.
std::string Bruto(const std::string& linha, Campo c);
// The same, as UTF-8 text.
std::string Texto(const std::string& linha, Campo c);
// The bytes at the positions as they are.
std::string Posicoes(const std::string& linha, int de, int ate);

// A text read as a number; the platform's conversion error when it is not one.
double Numero(const std::string& texto);
// A trimmed own number or key read as a number; nothing when it is not one.
std::optional<double> NumeroOuNada(const std::string& texto);
// Integer part, comma and cents, as the fixed pt-BR settings read them: each
// part digits only; the conversion error otherwise.
double NumeroVirgula(const std::string& inteiro, const std::string& centavos);
// A date text the short date format reads ("dd/mm/yyyy"); the conversion
// error names it when it is not a date.
[[noreturn]] void DataInvalida(const std::string& texto);

// Whether one of the codes is this one.
bool TemCodigo(const std::vector<std::string>& codigos, const char* codigo);
// Day, month and year as the text the short date format reads.
std::string DiaMesAno(const std::string& dia, const std::string& mes, const std::string& ano);
// Characters of a text from a position counted from 0; what it has.
std::string Trecho(const std::string& s, std::size_t de, std::size_t n);

// The warning about a remittance file, then the silent abort.
[[noreturn]] void RecusaRemessa();

// Steps that open every reading: the dataset emptied of its template row,
// the file's lines counted, the screen repainted. Gives the lines.
std::vector<std::string> IniciaLeitura(platform::host::TF_Processar_Retorno& tela);

// CAMPO_TOTAL from the row's own columns read back as text: the bank form
// (bank/agency-digit/account-digit) and the name form (bank/name).
std::string FormaBanco(platform::db::TQuery& q);
std::string FormaNome(platform::db::TQuery& q);

// The first row of a look-up, when there is one.
struct Achado {
    platform::Value titulo;      // sequencial_titulo_pagar, when the query has it
    platform::Value modalidade;  // id_titulo_pagar_modalidade, when the query has it
};
// One look-up on "Data_Base", the query made, bound, opened and freed for
// this record. Database errors reach the caller.
std::optional<Achado> Localiza(const std::vector<std::string>& sql, const std::string& parametro,
                               const platform::Value& valor);

// One row appended to Q_Retorno, filled and posted; a failure while it is
// filled cancels it and goes on to the caller.
template <typename Preenche>
void NovaLinha(platform::db::TQuery& q, Preenche&& preenche) {
    q.Append();
    try {
        preenche();
        q.Post();
    } catch (...) {
        q.Cancel();
        throw;
    }
}

// A reading that an error ends leaves the button disabled, so that a partial
// return is not processed; the remittance refusal keeps the screen's state.
template <typename Leitura>
void Protegida(platform::host::TF_Processar_Retorno& tela, Leitura&& leitura) {
    try {
        leitura();
    } catch (const platform::ui::EAbort&) {
        throw;
    } catch (...) {
        tela.b_processa().SetEnabled(false);
        throw;
    }
}

// Keys already given a row in this reading: an item answered twice in one
// file is offered once.
class Vistos {
public:
    // The key names its kind ("D:1001", "T:56").
    bool primeiraVez(const std::string& chave) { return vistos_.insert(chave).second; }

private:
    std::set<std::string> vistos_;
};

}  // namespace returns
