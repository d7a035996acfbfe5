/*
 * Checks the rules for a Pix key at three moments: when its kind is chosen, while it is typed, and
 * when the field is left. Digita plays the typing one key at a time, and SaiDaChave gives either a
 * refusal or the key to keep. The last test covers when the Banrisul account fields can be edited.
 */
#include <gtest/gtest.h>

#include "banks/ChavePix.h"

using namespace banks;

namespace {

// Each key acts on the text the one before it left, so results depend on order; texto lets the
// typing start from an existing key.
std::string Digita(const std::string& tipo, const std::string& teclas, std::string texto = "") {
    for (char t : teclas) texto = DigitaChave(tipo, texto, t);
    return texto;
}

TEST(ChavePix, LengthLimitsByKind) {
    // The 14 is the length of "+55" and eleven digits, so the prefix counts towards the limit.
    EXPECT_EQ(ComprimentoMaximoChave(ChaveTelefone), 14);
    EXPECT_EQ(ComprimentoMaximoChave(ChaveEmail), 77);
    EXPECT_EQ(ComprimentoMaximoChave(ChaveCpfCnpj), 14);
    EXPECT_EQ(ComprimentoMaximoChave(ChaveAleatoria), 40);
    EXPECT_EQ(ComprimentoMaximoChave(ChaveDadosBancarios), 40);
    EXPECT_EQ(ComprimentoMaximoChave(""), 40);
    EXPECT_TRUE(EsvaziaChaveAoTrocarTipo(PaginaPix::Itau));
    EXPECT_FALSE(EsvaziaChaveAoTrocarTipo(PaginaPix::Bradesco));
    EXPECT_FALSE(EsvaziaChaveAoTrocarTipo(PaginaPix::Sofisa));
    EXPECT_FALSE(EsvaziaChaveAoTrocarTipo(PaginaPix::Banrisul));
}

TEST(ChavePix, TypingFiltersAndPrefixesTelephones) {
    EXPECT_EQ(Digita(ChaveTelefone, "119"), "+55119");
    EXPECT_EQ(Digita(ChaveTelefone, "1"), "1");  // a single digit left alone gets no prefix
    EXPECT_EQ(Digita(ChaveTelefone, "a"), "");
    EXPECT_EQ(Digita(ChaveTelefone, "1a"), "1");
    // The prefix comes with the second accepted key, and backspace counts as one: the 1 goes and
    // "+55" stays. The refused letter in the case above adds nothing.
    EXPECT_EQ(Digita(ChaveTelefone, std::string("1") + TeclaBackspace), "+55");
    EXPECT_EQ(Digita(ChaveTelefone, "11987654321999"), "+5511987654321");  // 14 at most
    // Separators are dropped as they are typed and do not use up the 14 places.
    EXPECT_EQ(Digita(ChaveCpfCnpj, "123.456-7"), "1234567");
    EXPECT_EQ(Digita(ChaveCpfCnpj, "123456789012345"), "12345678901234");
    EXPECT_EQ(Digita(ChaveCpfCnpj, std::string("12") + TeclaBackspace), "1");
    EXPECT_EQ(Digita(ChaveEmail, "a@b.c"), "a@b.c");
    EXPECT_EQ(Digita(ChaveAleatoria, "ab-1"), "ab-1");
}

TEST(ChavePix, LeavingTheKeyChecksAndUpperCases) {
    struct {
        const char* tipo;
        std::string chave, recusa, guardada;
    } casos[] = {
        {ChaveEmail, "fulano.exemplo.com", "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", ""},
        {ChaveEmail, "joão@exemplo.com", "", "JOÃO@EXEMPLO.COM"},
        {ChaveEmail, "   ", "", "   "},
        {ChaveCpfCnpj, "12345678901", "", "12345678901"},
        {ChaveCpfCnpj, "12345678901234", "", "12345678901234"},
        {ChaveCpfCnpj, "123456789012", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.",
         ""},
        {ChaveAleatoria, "a1b2-c3d4", "", "A1B2-C3D4"},
        {ChaveTelefone, "+5511", "", "+5511"},
        {ChaveDadosBancarios, "", "", ""},
    };
    for (const auto& c : casos) {
        const auto r = SaiDaChave(c.tipo, c.chave);
        EXPECT_EQ(r.Recusa, c.recusa) << c.tipo << " " << c.chave;
        // A refused key has no kept value to compare, so guardada is left empty in those rows and
        // not read.
        if (c.recusa.empty()) {
            EXPECT_EQ(r.Chave, c.guardada) << c.tipo << " " << c.chave;
        }
    }
}

TEST(ChavePix, BanrisulAccountFieldsFollowTheKindGroup) {
    EXPECT_FALSE(ContaBanrisulEditavel(true, 0));  // Telefone
    EXPECT_FALSE(ContaBanrisulEditavel(true, 3));
    EXPECT_TRUE(ContaBanrisulEditavel(true, 4));  // Dados Bancários
    EXPECT_TRUE(ContaBanrisulEditavel(true, -1));
    // Index 0 locks the fields only while the first argument is true.
    EXPECT_TRUE(ContaBanrisulEditavel(false, 0));
}

}  // namespace
