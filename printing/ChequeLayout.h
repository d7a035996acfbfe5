#pragma once
// The texts of a Duravil cheque, apart from any screen: the two lines of the
// amount in words on the front, the payee line, the text of the back and the
// pages of a plain-text copy.
#include <string>
#include <utility>
#include <vector>

namespace printing {

// The two lines of words on the front. Words: the amount in words in
// capitals. With ValorNoExtenso the first line opens with the value in
// figures (Valor, already formatted) between brackets. A position counter
// runs over the words; after the words end, the line is closed with "*"
// fill up to its limit and ")", and a second line that the words did not
// reach is filled with "*" whole; words too long for both lines are cut.
std::pair<std::string, std::string> LinhasExtensoCheque(const std::string& Palavras, bool ValorNoExtenso,
                                                        const std::string& Valor);

// The payee followed by "*" up to 55 characters.
std::string NominalCheque(const std::string& Nominal);

// One title a movement paid, as the back and the copies show it.
struct TituloCheque {
    std::string Especie;
    std::string Numero;
    std::string NumeroBanco;
};
// The back's text: per title the species, "-" and the bank's number, or the
// title's number when the bank gave none ("." or "-"); joined by ", ".
std::string TextoVersoCheque(const std::vector<TituloCheque>& Titulos);
// The back's lines under the heading: characters 21-80, 81-140, ... 261-320
// of the text, the ones that hold any.
std::vector<std::string> ContinuacaoVersoCheque(const std::string& Texto);

// A plain-text copy of one cheque.
struct CopiaCheque {
    int Numero = 0;  // the copy's number
    std::string NomeBanco;
    std::string Agencia;  // as typed on the screen
    std::string Data;     // dd/mm/yyyy
    std::string Documento;
    double Valor = 0;
    std::string Extenso;  // in capitals
    std::string Nominal;
    struct Linha {
        std::string Especie;
        std::string NumeroTitulo;
        std::string Descricao;
        double Liquido = 0;
    };
    std::vector<Linha> Linhas;
};
// Its lines, 34 to a page: 14 detail rows a page, a page breaking only when
// rows remain.
std::vector<std::string> LinhasCopiaCheque(const CopiaCheque& Copia);

// "Janeiro" ... "Dezembro"; empty for another number.
std::string NomeMesCheque(int Mes);

}  // namespace printing
