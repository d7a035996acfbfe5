/*
 * Builds the texts of a cheque and its copy as plain strings, with no printing and no state kept
 * between calls. Lengths and cuts are counted in characters rather than bytes, so accented letters
 * keep the columns in place. The hardest part is the amount in words, where one scan runs over
 * both lines and carries its position from the first to the second; the copy is a list of lines
 * whose page breaks come from counting alone.
 */
#include "printing/ChequeLayout.h"

#include <cstdio>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"

namespace printing {

namespace {

namespace u8 = platform::utf8;

// Zero or a negative count gives an empty string, so callers can pass a difference such as width
// minus length untested.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }
std::string stars(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '*'); }
// `from` is zero-based and counts characters.
std::string cut(const std::string& s, int from, int count) {
    return u8::substr(s, static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}
// Right-aligned in Width, as "%Ns" writes it (a longer text is kept whole).
std::string right(const std::string& s, int width) {
    const int n = static_cast<int>(u8::length(s));
    return blanks(width - n) + s;
}

// The scan over the words: P the 1-based position, E the positions past the
// end seen in a row (carried from line to line), Completa once the fill
// and ")" were written.
struct Varredura {
    // One entry per character, so a position is an index even where a letter takes several bytes.
    std::vector<std::string> letras;
    int p = 1;
    int e = 0;
    bool completa = false;

    // Adds positions up to `ultima`. Two positions past the words are needed to close the line, so
    // words "AB" with both limits at 55 give "AB", nothing at 3, then at 4 a fill of 55 - 4 = 51
    // stars and ")". If the first line ends after one such position, `e` is still 1 and the second
    // line closes at once.
    void linha(std::string& out, int ultima, int limite) {
        const int n = static_cast<int>(letras.size());
        while (p <= ultima && e <= 1) {
            if (p <= n) {
                out += letras[static_cast<std::size_t>(p - 1)];
                e = 0;
            } else {
                if (e == 1) {
                    const int fill = limite - p;
                    if (fill > 0) {
                        out += stars(fill);
                        // Jumps past the limit so that the loop ends; the caller sizes the second
                        // line from this position.
                        p = limite + 1;
                    }
                    completa = true;
                    out += ")";
                }
                ++e;
            }
            ++p;
        }
    }
};

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    const std::size_t n = u8::length(s);
    for (std::size_t i = 0; i < n; ++i) out.push_back(u8::substr(s, i, 1));
    return out;
}

}  // namespace

std::pair<std::string, std::string> LinhasExtensoCheque(const std::string& Palavras, bool ValorNoExtenso,
                                                        const std::string& Valor) {
    Varredura v{characters(Palavras)};
    const int L = ValorNoExtenso ? static_cast<int>(u8::length(Valor)) : 0;
    // The value and its brackets take L + 3 characters, so a first line full of words stays at 55:
    // for "1.234,56" that is 11 + 44.
    const int fim1 = ValorNoExtenso ? 52 - L : 55;
    const int fim2 = ValorNoExtenso ? 110 - L : 110;
    const int limite2 = ValorNoExtenso ? 107 - L : 110;
    std::string l1 = ValorNoExtenso ? "(" + Valor + ")(" : "(";
    v.linha(l1, fim1, fim1);
    std::string l2;
    if (v.completa) {
        // In the "AB" case p is left at 57, which gives 110 - 57 + 1 = 54 stars.
        l2 = "(" + stars(fim2 - v.p + 1) + ")";
    } else {
        v.p = fim1 + 1;
        v.linha(l2, 110, limite2);
    }
    return {l1, l2};
}

// A name of 55 characters or more comes back whole, without stars.
std::string NominalCheque(const std::string& Nominal) {
    return Nominal + stars(55 - static_cast<int>(u8::length(Nominal)));
}

std::string TextoVersoCheque(const std::vector<TituloCheque>& Titulos) {
    std::string t;
    for (const TituloCheque& x : Titulos) {
        // Only these two exact marks count as no number; an empty one is used as it is.
        const bool semBanco = x.NumeroBanco == "." || x.NumeroBanco == "-";
        t += (t.empty() ? "" : ", ") + x.Especie + "-" + (semBanco ? x.Numero : x.NumeroBanco);
    }
    return t;
}

std::vector<std::string> ContinuacaoVersoCheque(const std::string& Texto) {
    std::vector<std::string> out;
    // A text of 100 characters gives two pieces, of 60 and 20; one of 20 or fewer gives none.
    for (int from = 20; from < 320 && from < static_cast<int>(u8::length(Texto)); from += 60)
        out.push_back(cut(Texto, from, 60));
    return out;
}

std::vector<std::string> LinhasCopiaCheque(const CopiaCheque& c) {
    std::vector<std::string> out;
    const std::string n = std::to_string(c.Numero);
    const std::string bancoLinha = blanks(12) + cut(c.NomeBanco, 0, 40);
    const std::string agenciaLinha = blanks(12) + c.Agencia + blanks(44) + c.Data;
    const std::string nominalLinha = blanks(29) + cut(c.Nominal, 0, 45);
    const std::string igual = blanks(5) + std::string(69, '=');
    out.push_back(blanks(46) + "Copia: " + n + "/1");
    out.push_back(bancoLinha);
    out.push_back(agenciaLinha);
    out.push_back("");
    out.push_back("");
    out.push_back(blanks(8) + right(c.Documento, 10) + blanks(30) + platform::FormatFloat("#,###,##0.00", c.Valor));
    out.push_back("");
    out.push_back(blanks(7) + cut(c.Extenso, 0, 65));
    // Takes up to 100 characters, so words past the 165th are left out.
    out.push_back(blanks(7) + cut(c.Extenso, 65, 100));
    out.push_back("");
    out.push_back(nominalLinha);
    out.push_back(igual);
    int pagina = 1;
    int naPagina = 0;
    const std::size_t total = c.Linhas.size();
    for (std::size_t i = 0; i < total; ++i) {
        // Tested before a row is added, so 14 rows stay on one page and the 15th opens the second.
        if (naPagina == 14) {
            // The first page has 12 heading lines, a continuation 13: the
            // blank lines before the notice keep every page at 34 lines.
            for (int k = 0; k < (pagina == 1 ? 4 : 3); ++k) out.push_back("");
            out.push_back("       CONTINUA NA PROXIMA COPIA");
            for (int k = 0; k < 3; ++k) out.push_back("");
            ++pagina;
            naPagina = 0;
            out.push_back("       CONTINUACAO DA COPIA ANTERIOR         Copia: " + n + "/" + std::to_string(pagina));
            out.push_back(bancoLinha);
            out.push_back(agenciaLinha);
            for (int k = 0; k < 8; ++k) out.push_back("");
            out.push_back(nominalLinha);
            out.push_back(igual);
        }
        const CopiaCheque::Linha& l = c.Linhas[i];
        // Short texts are padded but long ones are not cut, so a long value pushes the rest of its
        // row to the right.
        out.push_back(blanks(3) + right(l.Especie, 5) + " " + right(l.NumeroTitulo, 8) + " " + l.Descricao + " " +
                      right(platform::FormatFloat("#,###,##0.00", l.Liquido), 12));
        ++naPagina;
    }
    // Fills the last page to 34 lines: 12 + 22 on the first, 13 + 21 on a continuation. Without
    // rows the whole detail area is blank.
    for (int k = naPagina; k < (pagina == 1 ? 22 : 21); ++k) out.push_back("");
    return out;
}

std::string NomeMesCheque(int Mes) { return Mes >= 1 && Mes <= 12 ? core::NomeMes(Mes) : std::string(); }

}  // namespace printing
