/*
 * Works out what a title costs to pay on a given day and cleans a typed title number. ValorLiquido
 * first adds the charges to the value, then takes off the discounts, comparing dates as whole day
 * numbers. Neither function keeps state between calls, apart from a character table built once.
 */
#include "payables/TituloPagarValores.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/base/Utf8.h"

namespace payables {

namespace {

// Day numbers start on a Saturday (30/12/1899).
bool sabado(double d) { return static_cast<long long>(std::floor(d)) % 7 == 0; }
bool domingo(double d) { return static_cast<long long>(std::floor(d)) % 7 == 1; }
bool segunda(double d) { return static_cast<long long>(std::floor(d)) % 7 == 2; }

}  // namespace

double ValorLiquido(const DadosValorLiquido& t, double hoje) {
    if (t.Liquidado) return 0;
    hoje = std::floor(hoje);
    const double base = t.Abatimento > 0 ? t.Valor - t.Abatimento : t.Valor;
    double multa = 0, mora = 0;
    if (t.VencimentoOriginal) {
        double referencia = std::floor(*t.VencimentoOriginal);
        // Only a Monday moves the due date. Due on Saturday 7 and paid on Monday 9, the reference
        // becomes 9 and no fine applies; on Tuesday 10 it stays 7 and three days of late fee are
        // charged.
        if (segunda(hoje)) {
            if (sabado(referencia))
                referencia += 2;
            else if (domingo(referencia))
                referencia += 1;
        }
        if (hoje > referencia) {
            if (t.Multa > 0) multa = t.Multa;
            if (t.MoraDiaria > 0) mora = (hoje - referencia) * t.MoraDiaria;
        }
    }
    const double juros = t.ValorJuros > 0 ? t.ValorJuros : 0;
    const double bruto = base + multa + mora + juros;
    double desconto = 0;
    // The percentage is taken of the full Valor, not of the value less the rebate. The last
    // discount day still counts.
    if (t.DataDesconto && std::floor(*t.DataDesconto) >= hoje && t.Desconto > 0)
        desconto = t.DescontoPercentual ? t.Desconto / 100 * t.Valor : t.Desconto;
    double diario = 0;
    if (t.VencimentoOriginal && std::floor(*t.VencimentoOriginal) > hoje && t.DescontoDiario > 0)
        diario = t.DescontoDiario * (std::floor(*t.VencimentoOriginal) - hoje);
    double resultado;
    // Without a rebate both discounts are taken off together.
    if (t.Abatimento <= 0)
        resultado = bruto - desconto - diario;
    else
        resultado = desconto > 0 ? bruto - desconto : bruto - diario;
    return resultado + t.TaxaBoleto;
}

std::string LimpaNumeroTitulo(const std::string& texto) {
    static const std::map<char32_t, char32_t> troca = [] {
        std::map<char32_t, char32_t> m;
        for (char32_t c : std::u32string(U"$@^`~ª´º")) m[c] = U'.';
        const std::pair<const char32_t*, char32_t> vogais[] = {
            {U"ÀÁÂÃÄ", U'A'}, {U"ÈÉÊË", U'E'}, {U"ÌÍÎÏ", U'I'}, {U"ÒÓÔÕÖ", U'O'}, {U"ÙÚÛÜ", U'U'},
            {U"àáâãä", U'a'}, {U"èéêë", U'e'}, {U"ìíîï", U'i'}, {U"òóôõö", U'o'}, {U"ùúûü", U'u'}};
        for (const auto& [de, para] : vogais)
            for (const char32_t* c = de; *c; ++c) m[*c] = para;
        return m;
    }();
    // Works on code points, because an accented letter takes several bytes in UTF-8.
    std::vector<char32_t> u = platform::utf8::decode(texto);
    for (char32_t& c : u)
        if (auto it = troca.find(c); it != troca.end()) c = it->second;
    return platform::utf8::encode(u);
}

}  // namespace payables
