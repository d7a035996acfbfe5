/*
 * Rebuilds a barcode from a typed boleto line and decides which codes are checked or split.
 * ModalidadeValidadaNaPagina gives the yes or no that RecusaCodigoBoleto takes as its last
 * parameter; that function then tests the length before the check digits and returns the first
 * refusal it meets. The functions keep no state, so each answer depends on the arguments alone.
 */
#include "banks/Boleto.h"

#include <algorithm>
#include <initializer_list>

#include "banks/TipoCodBar.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

namespace banks {

namespace {

std::string Trecho(const std::string& Texto, std::size_t Posicao, std::size_t Tamanho) {
    // Positions count from 1, so Posicao must be at least 1: a 0 would wrap round in the unsigned
    // subtraction.
    return platform::utf8::substr(Texto, Posicao - 1, Tamanho);
}

bool Entre(const std::string& Codigo, std::initializer_list<const char*> Lista) {
    return std::any_of(Lista.begin(), Lista.end(), [&](const char* c) { return Codigo == c; });
}

}  // namespace

std::string LinhaDigitavelParaCodBarra(const std::string& L) {
    // The pieces add up to 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44 characters. Positions 10, 21 and 32
    // are left out: they are the check digits of the line's own fields, which the barcode does not
    // carry.
    return Trecho(L, 1, 3) + Trecho(L, 4, 1) + Trecho(L, 33, 1) + Trecho(L, 34, 14) + Trecho(L, 5, 5) +
           Trecho(L, 11, 10) + Trecho(L, 22, 10);
}

std::string RecusaCodigoBoleto(const std::string& Codigo, TipoLayout Layout, bool ModalidadeValidada) {
    if (!ModalidadeValidada || Codigo.empty()) return {};
    const std::size_t Tamanho = platform::utf8::length(Codigo);
    if (Layout == TipoLayout::CodigoBarra) {
        if (Tamanho > 44) return "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
        if (!core::ValidaCodigoBarras(Codigo))
            return "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
        return {};
    }
    if (Tamanho >= 48) return "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
    if (!core::ValidaLinhaDigitavel(Codigo))
        return "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
    return {};
}

bool CodigoPodeSerDividido(const std::string& Codigo) { return !Codigo.empty() && Codigo != "!"; }

bool ModalidadeValidadaNaPagina(int CodigoBanco, const std::string& LeiautePagfor, const std::string& Modalidade) {
    switch (CodigoBanco) {
    case 1: return Entre(Modalidade, {"30", "31"});
    case 33: return Entre(Modalidade, {"11", "30", "31"});
    case 41: return CodigoNaLista(Modalidade, "30, 31");
    case 237:
        // The layout text must match exactly; with any other, only 31 is checked for this bank.
        if (LeiautePagfor == "CNAB 240") return Entre(Modalidade, {"19", "30", "31"});
        return Modalidade == "31";
    case 341: return Entre(Modalidade, {"13", "19", "28", "30", "31"});
    case 356: return Entre(Modalidade, {"30", "31"});
    case 399: return Modalidade == "31";
    case 409: return Entre(Modalidade, {"30", "31"});
    case 422: return CodigoNaLista(Modalidade, "CAB, COB");
    case 637: return CodigoNaLista(Modalidade, "30, 31");
    case 745: return Modalidade == "081";
    case 756: return CodigoNaLista(Modalidade, "30, 31");
    default: return false;
    }
}

}  // namespace banks
