/*
 * Cuts a boleto code into the columns of a modality row as a configurable layout directs, and
 * lists those columns for a grid. RecusaPosicaoLayout guards a layout row when it is saved, while
 * DivideCodigoBoleto checks the code against the whole layout again before it touches the row. The
 * row is reached through CamposModalidade alone, so the split needs no dataset of its own. After a
 * split, MontaLinhasGridBoleto reads the values back from the same row.
 */
#include "banks/LayoutBoleto.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/base/Value.h"

namespace banks {

namespace {

std::string TextoDoCampo(const CamposModalidade& Linha, const std::string& Nome) {
    // Null is tested before the number is read, so an empty float column goes to ComoTexto and is
    // not formatted as 0.
    if (Linha.Flutuante(Nome) && !Linha.Nulo(Nome)) return platform::FormatFloat("0.##", Linha.ComoFlutuante(Nome));
    return Linha.ComoTexto(Nome);
}

// The piece of the code a layout row reads: TAMANHO characters from POSICAO.
std::string Pedaco(const std::string& Codigo, const CampoLayoutBoleto& c) {
    // The clamps keep a zero or negative stored position or size from wrapping to a huge unsigned
    // number.
    return platform::utf8::substr(Codigo,
                                  static_cast<std::size_t>(std::max(static_cast<long long>(c.Posicao) - 1, 0LL)),
                                  static_cast<std::size_t>(std::max(c.Tamanho, 0)));
}

bool SoDigitos(const std::string& s) {
    // The empty test is needed because all_of is true for an empty range; a piece of no characters
    // must not pass as digits.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

bool CampoChaveModalidade(const std::string& NomeCampo) {
    return NomeCampo == "ID_TITULO_PAGAR_MODALIDADE" || NomeCampo == "SEQUENCIAL_TITULO_PAGAR";
}

long long PosicaoMaxima(const std::vector<CampoLayoutBoleto>& Layout) {
    long long Maxima = 0;
    // A row with position 34 and size 14 reaches 34 + 14 - 1 = 47. Starting from 0 means the
    // result is never negative, whatever the rows hold.
    for (const auto& c : Layout)
        Maxima = std::max(Maxima, static_cast<long long>(c.Posicao) + static_cast<long long>(c.Tamanho) - 1);
    return Maxima;
}

int LarguraCodigo(int Tipo) { return Tipo == 1 ? 48 : 44; }

std::string RecusaPosicaoLayout(const platform::Value& Posicao, const platform::Value& Tamanho, int Tipo) {
    const int Largura = LarguraCodigo(Tipo);
    const std::string Recusa = "A posição e o tamanho do campo devem caber nas " + std::to_string(Largura) +
                               " posições " + (Tipo == 1 ? "da linha digitável" : "do código de barras") +
                               ": a posição começa em 1 e a posição mais o tamanho, menos 1, vai até " +
                               std::to_string(Largura) + "!";
    // Fills d only when v is a number, and accepts it only when finite and whole, so 3.5 is
    // refused.
    auto inteiro = [](const platform::Value& v, double& d) {
        if (v.isNull() || !v.isNumber()) return false;
        d = v.asDouble();
        return std::isfinite(d) && d == std::floor(d);
    };
    double p = 0, t = 0;
    // The order matters: p and t are compared only after both have been read. Position 34 with
    // size 14 ends at 47, which is refused for the barcode (44) and accepted for the typed line
    // (48).
    if (!inteiro(Posicao, p) || !inteiro(Tamanho, t) || p < 1 || t < 1 || p + t - 1 > Largura) return Recusa;
    return {};
}

std::string DivideCodigoBoleto(const std::string& Codigo, std::vector<CampoLayoutBoleto> Layout,
                               CamposModalidade& Linha) {
    if (Layout.empty()) return {};
    const long long Maxima = PosicaoMaxima(Layout);
    const int Tamanho = static_cast<int>(platform::utf8::length(Codigo));
    if (Tamanho < Maxima)
        return "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
               "Existem campos parametrizados que vão até a posição " +
               std::to_string(Maxima) + " e o código de barras informado possui apenas " + std::to_string(Tamanho) +
               " posições.";
    // The order decides how pieces are joined when several rows name the same column. The stable
    // sort keeps rows with equal Ordem in the sequence the caller gave.
    std::stable_sort(Layout.begin(), Layout.end(),
                     [](const CampoLayoutBoleto& a, const CampoLayoutBoleto& b) { return a.Ordem < b.Ordem; });
    // The due-date factor and the amount are digits in every boleto: a code
    // with anything else there is refused before the row changes, so no
    // piece of a wrong code is left in the row.
    for (const auto& c : Layout) {
        if (c.NomeCampo != "FATOR_VENCIMENTO" && c.NomeCampo != "VALOR_DOCUMENTO") continue;
        if (!SoDigitos(Pedaco(Codigo, c)))
            return "Atenção! Código de Barra Incorreto!\r"
                   "O fator de vencimento e o valor do código devem conter somente dígitos.";
    }
    // A split that wrote a key column would move the cached row to another
    // title's key.
    std::erase_if(Layout, [](const CampoLayoutBoleto& c) { return CampoChaveModalidade(c.NomeCampo); });
    // Clearing first lets a null column mean "nothing written yet" in the loop below, and stops
    // text from an earlier split being extended.
    for (const auto& c : Layout) Linha.Limpa(c.NomeCampo);
    for (const auto& c : Layout) {
        const std::string Parte = Pedaco(Codigo, c);
        std::string Texto;
        if (Linha.Nulo(c.NomeCampo)) {
            // The amount comes as cents without a separator: "0000012345" becomes 123.45.
            if (c.NomeCampo == "VALOR_DOCUMENTO")
                Texto = platform::formatFloat(platform::Value(Parte).asDouble() / 100);
            else
                Texto = Parte;
        } else {
            // A later row for the same column adds its piece to what is there: "123" and then "45"
            // give "12345" in a text column.
            Texto = TextoDoCampo(Linha, c.NomeCampo) + Parte;
        }
        Linha.AtribuiTexto(c.NomeCampo, Texto);
    }
    return {};
}

std::vector<LinhaGridBoleto> MontaLinhasGridBoleto(const std::vector<CampoLayoutBoleto>& Layout,
                                                   const CamposModalidade& Linha) {
    std::vector<LinhaGridBoleto> Linhas;
    for (const auto& c : Layout) {
        // Rows split over several pieces would show the same column value again, so a repeated
        // pair is skipped. The same column under another description still gets its own line.
        const bool Repetido = std::any_of(Linhas.begin(), Linhas.end(), [&](const LinhaGridBoleto& l) {
            return l.DESCRICAO_CAMPO == c.Descricao && l.NOME_CAMPO == c.NomeCampo;
        });
        if (Repetido) continue;
        std::string Valor = TextoDoCampo(Linha, c.NomeCampo);
        if (Valor.empty()) Valor = " ";
        Linhas.push_back({c.Descricao, Valor, c.NomeCampo});
    }
    return Linhas;
}

}  // namespace banks
