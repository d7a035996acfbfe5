#pragma once
// The small sources every record table is written with, whatever rows its
// records read: the CNAB 240 frame's (cnab240/Cnab240Record.h), the banks'
// own layouts' (RegistrosProprios.h) and Pagfor 500 and Safra 400's
// (RegistrosBradescoSafra.h). Each of those names its context and takes
// these in; a step made from a source that may refuse the item (see
// PodeRecusar) may refuse it too, so the item checks still find it.
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/TextRoutines.h"
#include "platform/base/DateTime.h"
#include "platform/base/Rounding.h"
#include "platform/base/Utf8.h"
#include "remittance/RecordLayout.h"
#include "remittance/RemittanceServices.h"

namespace remittance::fontes {

// The context a source reads, from its call: a table hands the steps
// sources and lambdas alike.
template <class S>
struct ContextoDaFonte : ContextoDaFonte<decltype(&S::operator())> {};
template <class C, class R, class A>
struct ContextoDaFonte<R (C::*)(const A&) const> {
    using type = A;
};
template <class C, class R, class A>
struct ContextoDaFonte<R (C::*)(const A&)> {
    using type = A;
};
template <class S>
using FonteDe = FieldSource<typename ContextoDaFonte<std::decay_t<S>>::type>;

// Marks a source that may refuse the item for a value it lacks
// (EValorNaoInformado).
template <class Ctx>
struct Recusante {
    FieldSource<Ctx> fonte;
    std::string operator()(const Ctx& c) const { return fonte(c); }
};

// Whether the source may refuse the item: the item checks read only these
// ahead of the file.
template <class Ctx>
bool PodeRecusar(const FieldSource<Ctx>& f) {
    return f.template target<Recusante<Ctx>>() != nullptr;
}

// `feita`, marked as a source that may refuse when `podeRecusar`: a source a
// table builds around others passes on whether one of them may.
template <class Ctx>
FieldSource<Ctx> Derivada(bool podeRecusar, FieldSource<Ctx> feita) {
    if (!podeRecusar || PodeRecusar(feita)) return feita;
    return Recusante<Ctx>{std::move(feita)};
}

// A constant text where a table wants a source.
template <class Ctx>
FieldSource<Ctx> Fixo(std::string texto) {
    return [texto = std::move(texto)](const Ctx&) { return texto; };
}

// A step applied to another source's text.
template <class S>
FonteDe<S> Passo(S fonte, std::function<std::string(const std::string&)> passo) {
    using Ctx = typename ContextoDaFonte<std::decay_t<S>>::type;
    FieldSource<Ctx> f(std::move(fonte));
    const bool recusa = PodeRecusar(f);
    return Derivada<Ctx>(recusa, [f = std::move(f), passo = std::move(passo)](const Ctx& c) { return passo(f(c)); });
}

template <class S>
FonteDe<S> Maiusculas(S f) {  // letters a-z only
    return Passo(std::move(f), [](const std::string& s) { return platform::utf8::upperAscii(s); });
}
template <class S>
FonteDe<S> SemAcentos(S f) {  // core::RemoveAcentos, which keeps the length
    return Passo(std::move(f), core::RemoveAcentos);
}
template <class S>
FonteDe<S> Digitos(S f) {  // core::SomenteNumeros
    return Passo(std::move(f), core::SomenteNumeros);
}
// Blanks (character 32) trimmed at both ends.
template <class S>
FonteDe<S> Aparado(S f) {
    return Passo(std::move(f), core::RetiraEspacos);
}
template <class S>
FonteDe<S> Primeiros(std::size_t n, S f) {
    return Passo(std::move(f), [n](const std::string& s) { return platform::utf8::substr(s, 0, n); });
}
// Characters `inicio` (from 1) onwards, at most n; "" when the text is shorter.
template <class S>
FonteDe<S> Trecho(std::size_t inicio, std::size_t n, S f) {
    return Passo(std::move(f), [inicio, n](const std::string& s) { return platform::utf8::substr(s, inicio - 1, n); });
}
// The n-th character (from 1).
template <class S>
FonteDe<S> Caractere(std::size_t n, S f) {
    return Trecho(n, 1, std::move(f));
}
template <class S>
FonteDe<S> ZerosAte(int tamanho, S f) {  // CompletaZeros
    return Passo(std::move(f), [tamanho](const std::string& s) { return CompletaZeros(s, tamanho); });
}

// Appends the lines of the following tables.
template <class Line>
requires requires(Line l) { l.content.kind; }
std::vector<Line> operator+(std::vector<Line> a, const std::vector<Line>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Whole cents of an amount as the files write them: the minus sign of a
// negative amount, then the cents zero-filled to `digitos` (never cut). The
// banks' layouts give no rule of their own: halves away from zero on the
// amount's decimal image.
inline std::string FormataCentavos(double valor, int digitos) {
    return platform::centsText(valor, digitos, platform::Rounding::HalfAway);
}

// A date or a time as the layouts write it: "DDMMYY", "YYMMDD", "YYYYMMDD",
// "DDMMYYYY" or "HHMMSS" (from the clock, whatever the workstation's time
// format).
inline std::string FormataData(platform::DateTime d, const std::string& formato) {
    const auto p = d.parts();
    char buf[16];
    if (formato == "DDMMYY")
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", p.day, p.month, p.year % 100);
    else if (formato == "YYMMDD")
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", p.year % 100, p.month, p.day);
    else if (formato == "YYYYMMDD")
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.year, p.month, p.day);
    else if (formato == "DDMMYYYY")
        std::snprintf(buf, sizeof buf, "%02d%02d%04d", p.day, p.month, p.year);
    else if (formato == "HHMMSS")
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", p.hour, p.minute, p.second);
    else
        throw std::logic_error("formato de data desconhecido: " + formato);
    return buf;
}

}  // namespace remittance::fontes
