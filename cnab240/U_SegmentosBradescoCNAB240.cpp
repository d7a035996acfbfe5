/*
 * Builds Bradesco's 240-position detail records by laying a few fields over the generic tables,
 * and over one another for the PIX versions. Each record function keeps its table in a
 * function-local static, built on the first call and returned by reference afterwards, so a table
 * must hold no item data. Item values are read through the Contexto when a field's source runs.
 * Asking for a derived table builds its base first, so a field changed in a base also changes in
 * the tables derived from it, unless they replace it. That chain must stay free of cycles, because
 * re-entering the initialisation of a static is undefined.
 */
#include "cnab240/U_SegmentosBradescoCNAB240.h"

#include <set>
#include <string>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "core/TextRoutines.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RemittanceServices.h"

namespace cnab240::bradesco {

namespace {

// Reads the item row that is current at the moment of the call, so it belongs inside a source's
// lambda and not in the code that builds a table.
std::string coluna(const Contexto& c, const char* nome) {
    return Consulta(c, Q::Arquivo).FieldByName(nome)->AsString();
}
double valor(const Contexto& c, const char* nome) { return Consulta(c, Q::Arquivo).FieldByName(nome)->AsFloat(); }
// Inside the records the item's modality is always its batch's.
std::string modalidade(const Contexto& c) { return coluna(c, "MODALIDADE_PAGAMENTO"); }

// These modalities take the five-digit finality and share the account type field with "03". The
// codes are compared as exact text, so "041" would match nothing.
bool ted(const std::string& m) { return m == "41" || m == "43" || m == "44"; }

// A PIX text written whole: a longer one widens its record.
Fonte Pix(const char* nome) { return Texto(Q::Arquivo, nome); }
// What a PIX payment is paid to, its key or its QR text: without it the
// bank would get blanks.
Fonte PixExigido(const char* nome) { return Exigido(Q::Arquivo, nome); }
// Who the PIX pays, as the bank reads it: the favoured party's CPF or CNPJ
// digits zero-filled to 14, its bank's ISPB and the account type. Built here
// from its parts, each of which the item cannot go without: a concatenation
// that drops a missing part would shift the others into the inscription.
Fonte InformacaoPix() {
    // The true tells Derivada that this source may refuse an item, which the three required
    // columns can cause.
    return Derivada(true, [](const Contexto& c) {
        const auto& item = Consulta(c, Q::Arquivo);
        // The inscription is filled before joining so that the ISPB starts at the fifteenth
        // character for people and companies alike: an 11-digit CPF gets three leading zeros, a
        // 14-digit CNPJ none.
        return remittance::CompletaZeros(core::SomenteNumeros(remittance::TextoExigido(item, "CNPJ_FAVORECIDO")), 14) +
               remittance::TextoExigido(item, "CODIGO_ISPB") + remittance::TextoExigido(item, "TIPO_CONTA");
    });
}

// The item's finality zero-filled to `largura` for the modalities that carry
// it there; blank for the others.
Fonte Finalidade(int largura, bool (*leva)(const std::string&)) {
    // Width and predicate are fixed when the table is built, while the modality is tested for the
    // item being written. With finality "1", modality "03" gives "01" at 218-219 and blanks at
    // 220-224; modality "41" gives blanks at 218-219 and "00001" at 220-224.
    return [largura, leva](const Contexto& c) -> std::string {
        return leva(modalidade(c)) ? remittance::CompletaZeros(coluna(c, "FINALIDADE_DOC"), largura) : "";
    };
}

// "digits only, cleaned, first N", zero-filled.
Registro::Line Numerico(const char* nome, int primeira, int ultima, const char* col) {
    // The width follows from the positions, both ends included: 133 to 140 gives 140 - 133 + 1 = 8
    // digits. Moving a field therefore resizes it without a second number to keep in step.
    return {nome, primeira, ultima,
            F::zeros(SemAcentos(Digitos(Texto(Q::Arquivo, col))), static_cast<std::size_t>(ultima - primeira + 1))};
}

Fonte ValorBruto() { return Centavos(Q::Arquivo, "VALOR_BRUTO"); }

}  // namespace

// The clearing channel depends on the supplier's bank as well as the modality; the finality and
// account type fields depend on the modality. The two finality fields are never both filled,
// because "03" is not among the ted codes.
const Registro& SegmentoA() {
    static const Registro r(
        "segmento A", 240,
        Substitui(
            LinhasDe(generico::Tabelas().A),
            {
                {"camara de compensacao", 18, 20, F::spaces([](const Contexto& c) {
                     return CanalCompensacao(coluna(c, "CODIGO_BANCO_FORNECEDOR"), modalidade(c));
                 })},
                {"finalidade doc", 218, 219, F::spaces(Finalidade(2, [](const std::string& m) { return m == "03"; }))},
                {"finalidade ted", 220, 224, F::spaces(Finalidade(5, ted))},
                {"tipo de conta", 225, 226, F::spaces([](const Contexto& c) -> std::string {
                     const std::string m = modalidade(c);
                     // Modalities other than "03" and the ted ones leave the field blank. For
                     // those, "02" and "12" give "PP" and any other content, an empty column
                     // included, gives "CC".
                     if (m != "03" && !ted(m)) return "";
                     const std::string tipo = coluna(c, "TIPO_CONTA_TITULO_PAGAR");
                     return tipo == "02" || tipo == "12" ? "PP" : "CC";
                 })},
            }));
    return r;
}

// The account at 21-43 gives way to blanks, and the payee is identified at 178-217 instead. Of
// those 40 positions the inscription takes 14, which leaves 26 for the ISPB and the account type.
const Registro& SegmentoAPix() {
    static const Registro r(
        "segmento A PIX", 240,
        Substitui(LinhasDe(SegmentoA()), {
                                             {"conta favorecido", 21, 43, F::blank()},
                                             {"informacao pix", 178, 217, F::spaces(InformacaoPix())},
                                         }));
    return r;
}

const Registro& SegmentoB() {
    static const Registro r("segmento B", 240,
                            Substitui(LinhasDe(generico::Tabelas().B), {{"brancos finais", 227, 240, F::blank()}}));
    return r;
}

// The PIX key ends at 226, right before the blanks that segment B sets at 227-240. The same payee
// text as in segment A PIX is written here at 63-127, so a change to InformacaoPix reaches both
// records.
const Registro& SegmentoBPixChave() {
    static const Registro r(
        "segmento B PIX por chave", 240,
        Substitui(LinhasDe(SegmentoB()), {
                                             {"tipo de chave", 15, 17, F::spaces(Pix("TIPO_CHAVE"))},
                                             {"informacao pix", 63, 127, F::spaces(InformacaoPix())},
                                             {"chave pix", 128, 226, F::spaces(PixExigido("CHAVE_PIX"))},
                                         }));
    return r;
}

// Starts from the key version, so the key type and the payee text stay as they are there. What
// changes is which text is mandatory: the QR code becomes required and the key optional.
const Registro& SegmentoBPixQrCode() {
    static const Registro r(
        "segmento B PIX por QR Code", 240,
        Substitui(LinhasDe(SegmentoBPixChave()), {
                                                     {"qr code", 33, 62, F::spaces(PixExigido("PIX_QRCODE"))},
                                                     // The QR text says where the money goes; the key may be left out.
                                                     {"chave pix", 128, 226, F::spaces(Pix("CHAVE_PIX"))},
                                                 }));
    return r;
}

// A PIX payment has no barcode, so its 44 positions, 18 to 61, are filled with zeros and the
// fields after them keep their places.
const Registro& SegmentoJPix() {
    static const Registro r(
        "segmento J PIX", 240,
        Substitui(LinhasDe(generico::Tabelas().J), {{"codigo de barras", 18, 61, F::literal(std::string(44, '0'))}}));
    return r;
}

// The tail from 132 is blank here; the QR code version puts its two fields there.
const Registro& SegmentoJ52PixChave() {
    static const Registro r(
        "segmento J-52 PIX por chave", 240,
        Substitui(LinhasDe(generico::Tabelas().J52), {
                                                         {"instrucao de movimento", 16, 17, F::literal("01")},
                                                         {"brancos finais", 132, 240, F::blank()},
                                                     }));
    return r;
}

// The QR code (79 positions) and the key (30) together cover exactly the 109 positions, 132-240,
// that the key version leaves blank. Resizing one means moving the other.
const Registro& SegmentoJ52PixQrCode() {
    static const Registro r(
        "segmento J-52 PIX por QR Code", 240,
        Substitui(LinhasDe(SegmentoJ52PixChave()), {
                                                       {"qr code", 132, 210, F::spaces(PixExigido("PIX_QRCODE"))},
                                                       {"chave pix", 211, 240, F::spaces(Pix("CHAVE_PIX"))},
                                                   }));
    return r;
}

// DARJ: no tax code at 133-134, the state registration starts there.
const Registro& SegmentoN21() {
    // The replaced fields run without a gap from 133 to 230, so a changed width has to be made up
    // by a neighbour. Interest and penalty have a field each here, unlike in the GARE record.
    static const Registro r(
        "segmento N DARJ", 240,
        Substitui(LinhasDe(generico::Tabelas().N16),
                  {
                      Numerico("inscricao estadual", 133, 140, "INSCRICAO_ESTADUAL_TRIBUTO"),
                      Numerico("documento de origem", 141, 156, "NUMERO_TITULO"),
                      {"valor principal", 157, 171, F::zeros(ValorBruto())},
                      {"atualizacao monetaria", 172, 186, F::literal(std::string(15, '0'))},
                      {"valor da mora", 187, 201, F::zeros(Centavos(Q::Arquivo, "VALOR_MORA"))},
                      {"valor da multa", 202, 216, F::zeros(Centavos(Q::Arquivo, "MULTA"))},
                      {"data de vencimento", 217, 224, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                      {"periodo de referencia", 225, 230, F::zeros(Texto(Q::Arquivo, "EXERCICIO"), 6)},
                  }));
    return r;
}

// GARE-SP, one layout for "22", "23" and "24"; the tax code zero-filled.
const Registro& SegmentoN22() {
    // The tax code is the batch's modality itself, which is how one table serves all three codes.
    // The fields cover 133-230 without a gap.
    static const Registro r(
        "segmento N GARE", 240,
        Substitui(
            LinhasDe(generico::Tabelas().N16),
            {
                {"codigo do tributo", 133, 134, F::zeros(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"), 2)},
                {"data de vencimento", 135, 142, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                Numerico("inscricao estadual", 143, 154, "INSCRICAO_ESTADUAL_TRIBUTO"),
                Numerico("divida ativa", 155, 167, "CODIGO_DIVIDA_ATIVA"),
                {"periodo de referencia", 168, 173, F::zeros(Texto(Q::Arquivo, "EXERCICIO"), 6)},
                Numerico("parcela ou notificacao", 174, 186, "NUMERO_PARCELA_NOTIFICACAO"),
                {"valor da receita", 187, 201, F::zeros(ValorBruto())},
                {"juros", 202, 215, F::zeros([](const Contexto& c) {
                     // The layout has one interest field, so both columns are added before
                     // formatting: 10.50 and 2.25 go in as 12.75. Interest and penalty are 14
                     // digits wide here, against 15 in the DARJ record.
                     return FormataCentavos(valor(c, "VALOR_MORA") + valor(c, "VALOR_OUTRAS_ENTIDADES"), 14);
                 })},
                {"multa", 216, 229, F::zeros([](const Contexto& c) { return FormataCentavos(valor(c, "MULTA"), 14); })},
                {"brancos", 230, 230, F::blank()},
            }));
    return r;
}

}  // namespace cnab240::bradesco
