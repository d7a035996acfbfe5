/*
 * Checks the 44-digit collection barcode in both directions: decoded into four typed blocks, value
 * and due date, and put together again from the blocks. Separate tests cover the refusals, the due
 * date alone and the check of a single typed block. A block is 11 digits of the barcode and a
 * check digit, and the third digit of the code, the value identifier, decides how that digit is
 * worked out. The refusal texts are compared in full.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "banks/CodBarFEBRABAN.h"

using platform::DateTime;

namespace {

// A zero date, which sets no lower limit on the due date.
const DateTime SemEmissao;

struct Decodificado {
    const char* nome;
    std::string codigo;
    // The 44 digits cut into four runs of 11, each with its check digit added as the twelfth.
    std::string blocos[4];
    double valor;
    DateTime vencimento;
};

TEST(DecodificaCodBarFEBRABAN, GivesBlocksValueAndDueDate) {
    // The first code reads 8266, 00000015075, 0123, 20250315 and 17 more digits: 15075 cents are
    // 150.75, and the date starts at position 20. In the segment 6 code eight digits follow the
    // value, so the date starts at 24. Identifiers 6 and 7 use modulus 10 here, and 8 uses modulus
    // 11.
    const Decodificado casos[] = {
        {"modulus 10",
         "82660000001507501232025031512345678901234567",
         {"826600000010", "507501232023", "503151234567", "789012345672"},
         150.75,
         DateTime::fromDate(2025, 3, 15)},
        {"modulus 11",
         "81870000000999004562025123198765432109876543",
         {"818700000007", "999004562026", "512319876549", "321098765436"},
         99.90,
         DateTime::fromDate(2025, 12, 31)},
        {"segment 6 reads its date from 24",
         "86750000002000012345678202504011234567890123",
         {"867500000023", "000012345674", "820250401123", "345678901231"},
         200.00,
         DateTime::fromDate(2025, 4, 1)},
    };
    for (const auto& c : casos) {
        const auto r = banks::DecodificaCodBarFEBRABAN(c.codigo, SemEmissao);
        // Codigo is dereferenced below, so an empty one must end the test here; the refusal is
        // printed to show why.
        ASSERT_TRUE(r.Codigo) << c.nome << ": " << r.Recusa;
        EXPECT_EQ(r.Codigo->codigoBarra, c.codigo) << c.nome;
        EXPECT_EQ(r.Codigo->linhaDigitavelBloco1, c.blocos[0]) << c.nome;
        EXPECT_EQ(r.Codigo->linhaDigitavelBloco2, c.blocos[1]) << c.nome;
        EXPECT_EQ(r.Codigo->linhaDigitavelBloco3, c.blocos[2]) << c.nome;
        EXPECT_EQ(r.Codigo->linhaDigitavelBloco4, c.blocos[3]) << c.nome;
        EXPECT_DOUBLE_EQ(r.Codigo->Valor, c.valor) << c.nome;
        EXPECT_EQ(r.Codigo->DataVencimento, c.vencimento) << c.nome;
        // The typed line's blocks give the barcode back.
        EXPECT_EQ(banks::CodBarDosBlocos(c.blocos[0], c.blocos[1], c.blocos[2], c.blocos[3]), c.codigo) << c.nome;
    }
}

TEST(DecodificaCodBarFEBRABAN, RefusesAnythingButFortyFourDigitsAndAWrongDigit) {
    const std::string Comprimento = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    const std::string Valido = "82660000001507501232025031512345678901234567";
    struct {
        const char* nome;
        std::string codigo;
        std::string recusa;
    } casos[] = {
        {"long", Valido + "1", Comprimento},
        {"short", Valido.substr(0, 43), Comprimento},
        {"empty", "", Comprimento},
        {"lettered", "8266000000150750123202503151234567890123456A", Comprimento},
        {"separator inside", "82660000001507501232025031512345678901234-67", Comprimento},
        {"wrong general digit", "82670000001507501232025031512345678901234567",
         "Atenção! Dígito Verificador não confere!"},
    };
    for (const auto& c : casos) {
        const auto r = banks::DecodificaCodBarFEBRABAN(c.codigo, SemEmissao);
        EXPECT_FALSE(r.Codigo) << c.nome;
        EXPECT_EQ(r.Recusa, c.recusa) << c.nome;
    }
}

TEST(DataVencimentoCodBar, NoDateForAnInvalidFieldOrOneBeforeTheEmission) {
    const std::string Marco = "82660000001507501232025031512345678901234567";
    // A due date on the day of emission is kept; one day earlier gives the zero date.
    EXPECT_EQ(banks::DataVencimentoCodBar(Marco, DateTime::fromDate(2025, 3, 15)), DateTime::fromDate(2025, 3, 15));
    EXPECT_TRUE(banks::DataVencimentoCodBar(Marco, DateTime::fromDate(2025, 3, 16)).isZero());
    // Month 13.
    const std::string Mes13 = "82660000001507501232025131512345678901234567";
    // The field holds 20251315, which is no date, and the result is zero instead of an error.
    EXPECT_TRUE(banks::DataVencimentoCodBar(Mes13, SemEmissao).isZero());
    EXPECT_FALSE(banks::CodBarTemVencimento(Mes13, SemEmissao));
    // A segment-6 code read from 20 would give 56782025; from 24 it is 01/04/2025.
    EXPECT_TRUE(banks::CodBarTemVencimento("86750000002000012345678202504011234567890123", SemEmissao));
    EXPECT_TRUE(banks::CodBarTemVencimento(Marco, SemEmissao));
    // One digit short gives no due date, even though the date's own digits are all present.
    EXPECT_FALSE(banks::CodBarTemVencimento(Marco.substr(0, 43), SemEmissao));
}

// The checks run in order: an empty block is accepted, then the length, then the first block, then
// the digit. A later block needs block 1 because the value identifier that picks the modulus is
// there.
TEST(RecusaBlocoLinhaDigitavel, ChecksLengthTheFirstBlockAndTheDigit) {
    const std::string B1 = "826600000010";
    struct {
        const char* nome;
        std::string bloco, bloco1, recusa;
    } casos[] = {
        {"right block", "507501232023", B1, ""},
        {"empty block", "", "", ""},
        {"eleven characters", "50750123202", B1,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
        {"first block incomplete", "507501232023", "8266",
         "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."},
        {"wrong digit", "507501232024", B1, "Atenção! Dígito Verificardo não confere!"},
        // Modulus 11 (value identifier 8): remainders 0 and 1 give 0, 10 gives 1.
        {"remainder 0", "818000000020", "818000000020", ""},
        {"remainder 1", "818000000080", "818000000020", ""},
        {"remainder 10", "818000000071", "818000000020", ""},
        {"remainder 10 read as 0", "818000000070", "818000000020", "Atenção! Dígito Verificardo não confere!"},
        // Twelve characters, not twelve digits: the modality's own refusal,
        // never the platform's conversion error nor half a character.
        {"a letter typed last", "50750123202X", B1,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
        {"an accented letter typed last", "50750123202É", B1,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
        {"a letter the digit's sum would skip", "5075012320A3", B1,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
    };
    for (const auto& c : casos) EXPECT_EQ(banks::RecusaBlocoLinhaDigitavel(c.bloco, c.bloco1), c.recusa) << c.nome;
}

TEST(CodBarDosBlocos, OnlyFromFourCompleteBlocks) {
    // The fourth block lacks its check digit, and the result is empty, not a barcode built from
    // what is there.
    EXPECT_EQ(banks::CodBarDosBlocos("826600000010", "507501232023", "503151234567", "78901234567"), "");
    EXPECT_EQ(banks::CodBarDosBlocos("", "", "", ""), "");
}

}  // namespace
