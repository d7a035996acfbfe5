#pragma once
// The steps every return reader takes alike, whatever its layout: emptying
// the host's return dataset and counting the lines, taking fields from a
// fixed-width line, the remittance refusal, a look-up query made and freed
// per record, and a row that is posted whole or not at all.
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/DbCommon.h"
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
// The date of such a text; the same error when it is none.
platform::DateTime DataDoTexto(const std::string& texto);

// Whether one of the codes is this one.
bool TemCodigo(const std::vector<std::string>& codigos, const char* codigo);
// Day, month and year as the text the short date format reads.
std::string DiaMesAno(const std::string& dia, const std::string& mes, const std::string& ano);
// Characters of a text from a position counted from 0; what it has.
std::string Trecho(const std::string& s, std::size_t de, std::size_t n);

// The warning about a remittance file, then the silent abort; nothing of
// the file is offered for processing (the button is disabled first).
[[noreturn]] void RecusaRemessa(platform::host::TF_Processar_Retorno& tela);
// A file whose header says it is a remittance, met by a reader that has no
// warning of its own for it: nothing of it is offered for processing (the
// button is disabled), the warning names the file, then the silent abort.
[[noreturn]] void RecusaArquivoDeRemessa(platform::host::TF_Processar_Retorno& tela);

// The return file's lines: CR LF, LF and a CR alone each end one.
std::vector<std::string> LinhasDoRetorno(const std::string& caminho);

// What tells a reader's files from another layout's: the width of its
// records and the code its file header holds at its place.
struct LeiauteRetorno {
    const char* nome;  // as the refusal names it
    std::size_t largura;
    Campo codigo;
    const char* valor;
    // A layout of the same width whose header bears this layout's mark
    // too: a header that also bears its own mark is its file.
    const LeiauteRetorno* alheio = nullptr;
};
inline constexpr LeiauteRetorno kLeiauteCnab240{"CNAB 240", 240, {8, 8}, "0"};
// Every record of the bank's return has this width; its header carries the
// service code the remittance gave ("08", accounts payable).
inline constexpr LeiauteRetorno kLeiauteUnibanco{"Unibanco", 500, {10, 11}, "08"};
// A Unibanco return is 500 columns with a "0" first too; at 10-11 a Pagfor
// header has the company's inscription type and first digit, never "08".
inline constexpr LeiauteRetorno kLeiautePagfor500{"Pagfor 500", 500, {1, 1}, "0", &kLeiauteUnibanco};
inline constexpr LeiauteRetorno kLeiauteSafra400{"Safra 400", 400, {1, 1}, "0"};

// Steps that open every reading: the dataset emptied of its template row,
// the file's lines counted, the screen repainted. Gives the lines.
//
// A file whose header (its first line) is not of the layout, by its width
// or its code, would read as a return with nothing in it, or with another
// layout's fields taken for this one's: it is refused before any row
// ("O arquivo ... não é um arquivo de retorno do layout ...", the button
// disabled, then the silent abort). So is a header that also bears the mark
// of the layout's `alheio` (a Unibanco return given to the Pagfor 500
// reader). An empty file is left to the reader.
std::vector<std::string> IniciaLeitura(platform::host::TF_Processar_Retorno& tela, const LeiauteRetorno& leiaute);

// A record of another width than its layout's is not read by positions
// (a cut line would read as blanks): the reading ends naming the line.
void ConfereLargura(const std::string& linha, std::size_t numeroLinha, std::size_t largura);

// Where a reading stands, for the error that ends it: the line (from 1) and
// the field being read.
struct Posicao {
    std::size_t linha = 0;
    std::string campo;
};
// A conversion error met at that place, raised again naming the line and
// the field before its own text.
[[noreturn]] void ErroNaPosicao(const Posicao& p, const std::exception& e);
template <typename Leitura>
void NaPosicao(const Posicao& p, Leitura&& leitura) {
    try {
        leitura();
    } catch (const platform::db::EDatabaseError& e) {
        ErroNaPosicao(p, e);
    } catch (const std::invalid_argument& e) {
        ErroNaPosicao(p, e);
    }
}

// The records of a layout in which every line after the header is one:
// L - 2 of them, so the trailer is never read. Each is checked for its width
// and read at its place; Registro takes the line and the record counter n.
template <typename Registro>
void LeRegistros(const std::vector<std::string>& linhas, std::size_t largura, Posicao& posicao, Registro&& registro) {
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total - 2; ++n) {
        const std::string& l = linhas[static_cast<std::size_t>(n + 1)];
        const std::size_t numeroLinha = static_cast<std::size_t>(n) + 2;
        ConfereLargura(l, numeroLinha, largura);
        posicao = {numeroLinha, ""};
        NaPosicao(posicao, [&] { registro(l, n); });
    }
}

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
