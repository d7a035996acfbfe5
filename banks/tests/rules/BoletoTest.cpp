/*
 * Checks the rules for bank-slip codes without any screen or database: turning a typed line into a
 * barcode, refusing wrong codes, and choosing which modalities are validated. Most tests walk a
 * table of cases and print the case's name or values on a mismatch. The two constants are the same
 * slip in its two forms, and several cases are made by changing one digit of them or adding one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "banks/Boleto.h"
#include "core/TextRoutines.h"

using banks::TipoLayout;

namespace {

// Reads as 0019, general digit 9, then 1234, 0000012345 and 25 free digits. Weighted 2 to 9 from
// the right, the other 43 digits sum to 662, which leaves 2 over 11, and 11 - 2 gives the 9.
const std::string CodBar = "00199123400000123450000001234567890123456789";
// The free digits are split 5, 10 and 10 over three fields, each closed by its own digit (9, 7,
// 7). The general digit 9 and the last 14 digits follow.
const std::string Linha = "00190000090123456789701234567897912340000012345";

TEST(LinhaDigitavelParaCodBarra, RebuildsTheBarcodeOfATypedLine) {
    EXPECT_TRUE(core::ValidaCodigoBarras(CodBar));
    EXPECT_TRUE(core::ValidaLinhaDigitavel(Linha));
    // The rebuilt code takes 0019 from the first field, then the general digit and the last 14
    // digits, then the free digits of the three fields without their check digits.
    EXPECT_EQ(banks::LinhaDigitavelParaCodBarra(Linha), CodBar);
    // The general digit is copied as typed, right or wrong.
    EXPECT_EQ(banks::LinhaDigitavelParaCodBarra("00190000090123456789701234567897112340000012345"),
              "00191123400000123450000001234567890123456789");
}

struct Caso {
    const char* nome;
    std::string codigo;
    TipoLayout layout;
    // False switches the checks off, so even "123" is accepted.
    bool validada;
    // An empty text means the code is accepted.
    std::string recusa;
};

TEST(RecusaCodigoBoleto, ChecksLengthThenCheckDigits) {
    // The texts are compared in full, including the lone \r between the two sentences.
    const std::string RecusaDV =
        "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
    const std::string RecusaDacs = "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
    // The remainder cases share the prefix 2379 1 9999 0000010000, whose weighted sum is 353,
    // remainder 1. A final 5 adds 10 and gives 363, remainder 0; a final 13 adds 9 and gives 362,
    // remainder 10. As 11 less the remainder would be 10, 11 and 1, the first two are replaced by
    // 1.
    const Caso casos[] = {
        {"valid barcode", CodBar, TipoLayout::CodigoBarra, true, ""},
        {"valid typed line", Linha, TipoLayout::LinhaDigitavel, true, ""},
        {"wrong general digit of a barcode", "00191123400000123450000001234567890123456789", TipoLayout::CodigoBarra,
         true, RecusaDV},
        {"wrong field digit", "00190000000123456789701234567897912340000012345", TipoLayout::LinhaDigitavel, true,
         RecusaDacs},
        {"wrong general digit of a typed line is accepted", "00190000090123456789701234567897112340000012345",
         TipoLayout::LinhaDigitavel, true, ""},
        {"barcode of 45", CodBar + "0", TipoLayout::CodigoBarra, true,
         "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {"typed line of 48", Linha + "0", TipoLayout::LinhaDigitavel, true,
         "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"},
        {"modality not validated", "123", TipoLayout::CodigoBarra, false, ""},
        {"empty code", "", TipoLayout::LinhaDigitavel, true, ""},
        // Remainders 0, 1 and 10 of the general digit all give 1.
        {"remainder 1", "23791999900000100000000000000000000000000000", TipoLayout::CodigoBarra, true, ""},
        {"remainder 0", "23791999900000100000000000000000000000000005", TipoLayout::CodigoBarra, true, ""},
        {"remainder 10", "23791999900000100000000000000000000000000013", TipoLayout::CodigoBarra, true, ""},
        {"remainder 10 with digit 0", "23790999900000100000000000000000000000000013", TipoLayout::CodigoBarra, true,
         RecusaDV},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banks::RecusaCodigoBoleto(c.codigo, c.layout, c.validada), c.recusa) << c.nome;
}

TEST(RecusaCodigoBoleto, ANonDigitRaisesTheConversionError) {
    // Too short to be read, the mark fails the check like a wrong code.
    EXPECT_EQ(banks::RecusaCodigoBoleto("!", TipoLayout::CodigoBarra, true),
              "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    // With 44 characters the code passes the length check, and the X is met only when the digits
    // are converted.
    EXPECT_THROW(
        banks::RecusaCodigoBoleto("0019912340000012345000000123456789012345678X", TipoLayout::CodigoBarra, true),
        std::invalid_argument);
    // The X stands after the three fields and their digits, yet it still raises the error.
    EXPECT_THROW(
        banks::RecusaCodigoBoleto("0019000009012345678970123456789791234000001234X", TipoLayout::LinhaDigitavel, true),
        std::invalid_argument);
}

// Only the code that is exactly "!" or empty is turned down. "!!" passes, so a true result says
// nothing about the code being valid.
TEST(CodigoPodeSerDividido, NeverTheMarkOrAnEmptyCode) {
    EXPECT_FALSE(banks::CodigoPodeSerDividido("!"));
    EXPECT_FALSE(banks::CodigoPodeSerDividido(""));
    EXPECT_TRUE(banks::CodigoPodeSerDividido("!!"));
    EXPECT_TRUE(banks::CodigoPodeSerDividido(CodBar));
}

TEST(ModalidadeValidadaNaPagina, FollowsEachPagesList) {
    struct {
        int banco;
        const char* leiaute;
        const char* modalidade;
        bool validada;
    } casos[] = {
        {1, "", "30", true},           {1, "", "11", false},
        {33, "", "11", true},          {41, "", "30", true},
        {41, "", "3", true},           {41, "", "", false},
        {237, "CNAB 240", "19", true}, {237, "CNAB 500", "19", false},
        {237, "CNAB 500", "31", true}, {341, "", "28", true},
        {399, "", "30", false},        {422, "", "COB", true},
        {422, "", "CA", true},         {745, "", "081", true},
        {745, "", "31", false},        {756, "", "31", true},
        {104, "", "31", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banks::ModalidadeValidadaNaPagina(c.banco, c.leiaute, c.modalidade), c.validada)
            << c.banco << " " << c.leiaute << " " << c.modalidade;
}

}  // namespace
