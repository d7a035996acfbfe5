#pragma once
// Small decisions of the bank's barcode types shared by the modality pages.
#include <functional>
#include <optional>
#include <string>

namespace banks {

// Whether a payment-kind code is one of a fixed text list such as
// "CC, DOC, TED, CHQ": a non-empty piece of the list's text. An empty code
// belongs to no list.
bool CodigoNaLista(const std::string& Codigo, const std::string& Lista);

// What leaving a boleto page's supplier-bank field does to the row's
// barcode type. The default type of a bank is looked up only when the bank
// differs from the one last looked up (NovoCodBanco) or no type is chosen.
struct PropostaTipoCodBar {
    bool Consultou = false;            // the bank's default type was looked up
    long NovoCodBanco = 0;             // the screen's NovoCodBanco afterwards
    std::optional<long> IdTipoCodBar;  // the row's type afterwards (empty: none)
};

// TextoCampo is the field's text, CodigoBanco the row's supplier bank (0
// when empty), TipoAtual the row's ID_TIPO_CODBAR. TipoPadrao gives a
// bank's default type, 0 when it has none.
PropostaTipoCodBar PropoeTipoCodBar(const std::string& TextoCampo, long CodigoBanco, long NovoCodBanco,
                                    std::optional<long> TipoAtual, const std::function<long(long)>& TipoPadrao);

}  // namespace banks
