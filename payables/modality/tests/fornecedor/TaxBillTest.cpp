// Tax and utility bills on the modality pages: the collection barcode or its
// four typed-line blocks, the edits each mode locks, the INSS payment code
// and Unibanco's GPS list.
#include "payables/modality/tests/fornecedor/PartesFixture.h"

namespace payables::testing {
namespace {

using platform::DateTime;
using ui::DialogKind;

// The control names of one bank's tax page. They are kept in full because they follow no common
// pattern: the prefix changes between edt and Edt, and Bradesco's due date and amount edits do not
// carry the bank's name.
struct PaginaTributo {
    int banco;
    const char* radio;
    const char* codBarra;
    // Blocks 1 to 4 at indices 0 to 3, the same order as kColunasBlocos, so one index serves for
    // both the edit and its column.
    std::vector<std::string> blocos;
    const char* vencimento;
    const char* valor;
};

// Builds the names of blocks 2 to 4, for instance "EdtLinDig2SofisaCtaTriComCodigoBarra" for i =
// 2. It suits only pages whose names have the capital E throughout; the others list their names by
// hand.
std::vector<std::string> blocos(const std::string& pagina, const std::string& primeiro) {
    std::vector<std::string> b = {primeiro};
    for (int i = 2; i <= 4; ++i) b.push_back("EdtLinDig" + std::to_string(i) + pagina + "CtaTriComCodigoBarra");
    return b;
}

// The table is built on the first call and lives until the program ends, so the references that
// pagina hands out stay valid.
const std::vector<PaginaTributo>& paginas() {
    static const std::vector<PaginaTributo> p = {
        {33,
         "rgTipoLayoutSantanderCtaTriComCodigoBarra",
         "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
          "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra",
         "edtValorSantanderCtaTriComCodigoBarra"},
        {41,
         "RdGTipoLayoutTributosBanrisul",
         "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
          "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
         "edtValorBanrisulCtaTriComCodigoBarra"},
        {237,
         "rgTipoLayoutBradescoCtaTriComCodigoBarra",
         "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
          "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra",
         "edtValorCtaTriComCodigoBarra"},
        {637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         blocos("Sofisa", "EdtLinDig1SofisaCtaTriComCodigoBarra"), "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
         "edtValorSofisaCtaTriComCodigoBarra"},
        {756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         blocos("Sicoob", "EdtLinDig1SicoobCtaTriComCodigoBarra"), "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
         "edtValorSicoobCtaTriComCodigoBarra"},
    };
    return p;
}

// A bank without an entry throws instead of returning a default, which makes a mistyped bank code
// stop the test at once.
const PaginaTributo& pagina(int banco) {
    for (const PaginaTributo& p : paginas())
        if (p.banco == banco) return p;
    throw std::out_of_range("no tax page");
}

// Index i belongs to block i + 1, the numbering that blocoTributo expects.
const char* const kColunasBlocos[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                      "LINHA_DIGITAVEL_BLOCO4"};
// Has to stay above kComData, whose initialiser reads it: objects at namespace scope are
// initialised in the order of their definition. The 17 zeros complete the tail: 4 digits + 8 of
// the date + 17 = 29, which with the 15 digits before it makes 44.
const std::string kZeros17(17, '0');
// Due 31/12/2030, 123.45.
const std::string kComData = codBarTributo('1', '6', "00000012345", "0001" + std::string("20301231") + kZeros17);

class TaxBillTest : public PartesFixture {
protected:
    DateTime data(const char* coluna) { return q_.FieldByName(coluna)->Value().asDate(); }
    // Each block is 11 digits of the barcode followed by a check digit of its own, so the 44
    // digits become 4 x 12 = 48 characters.
    std::string linhaDigitavel(const std::string& c) {
        return blocoTributo(c, 1) + blocoTributo(c, 2) + blocoTributo(c, 3) + blocoTributo(c, 4);
    }
};

// Follows the data from the typed blocks to the barcode: each exit checks its block, and once the
// fourth is in, the check digits are dropped, the code is put together and the amount and due date
// are read out of it.
TEST_F(TaxBillTest, FourCorrectBlocksGiveTheBarcodeTheTypedLineTheAmountAndTheDueDateWhichIsThenLocked) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
    const PaginaTributo& p = pagina(33);
    mostra(false, [&](Tela& t) {
        // Index 1 is the typed-line mode, in which the blocks are open for typing. The due date is
        // still unlocked because there is no barcode yet to take it from.
        t.C<ui::TRadioGroup>(p.radio).SetItemIndex(1);
        EXPECT_FALSE(t.C<ui::TDBEdit>(p.vencimento).ReadOnly());
        // The first three exits happen with the code incomplete and must be accepted without
        // complaint.
        for (int i = 0; i < 4; ++i) {
            poe(kColunasBlocos[i], Value(blocoTributo(kComData, i + 1)));
            EXPECT_FALSE(sai(t, p.blocos[static_cast<std::size_t>(i)]));
        }
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), kComData);
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), linhaDigitavel(kComData));
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").size(), 48u);
        // The amount is held in cents: 00000012345 is 123.45.
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR")->AsFloat(), 123.45);
        // Santander keeps the face value too.
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
        EXPECT_EQ(data("DATA_VENCIMENTO_BOLETO"), DateTime::fromDate(2030, 12, 31));
        EXPECT_TRUE(t.C<ui::TDBEdit>(p.vencimento).ReadOnly());
    });
}

// Digits 16 on of a modulo-11 code whose block 2 leaves a remainder of 0 or
// 1 and block 3 one of 10.
std::string restoModulo11(const std::string& centavos) {
    // Searches for the digits instead of fixing them. Block 2 is the last 4 digits of the amount
    // plus the 7 of b2, and block 3 is the 11 of b3; with 11 zeros for block 4 the result has 29
    // digits. The limit of 10000000 keeps x within 7 digits, so b2 has room for them and the
    // terminator.
    for (int x = 0; x < 10000000; ++x) {
        char b2[8];
        std::snprintf(b2, sizeof b2, "%07d", x);
        if (const int r = resto11(centavos.substr(7) + b2); r != 0 && r != 1) continue;
        // This search starts only once block 2 fits, and the first match ends both loops, so the
        // upper limits matter only if nothing fits.
        for (long y = 0; y < 100000000L; ++y) {
            char b3[12];
            std::snprintf(b3, sizeof b3, "%011ld", y);
            if (resto11(b3) == 10) return std::string(b2) + b3 + std::string(11, '0');
        }
    }
    // An empty result makes the barcode shorter than 44 digits, which the length check in the test
    // using it catches.
    return {};
}

// Goes the other way: leaving the barcode edit splits the code into the four columns and the typed
// line, then reads the amount and, where there is one, the due date. The cases differ in the
// digits that decide the modulus and the place of the date.
TEST_F(TaxBillTest, TheBarcodeExitDecodesEachKindOfCode) {
    const std::string centavos = "00000054321";
    // The third digit of the code chooses the modulus: '8' here for 11, while the '6' in the other
    // cases means 10.
    const std::string mod11 = codBarTributo('1', '8', centavos, restoModulo11(centavos));
    struct Caso {
        const char* nome;
        std::string codigo;
        DateTime vencimento;  // the column afterwards; it starts on 01/02/2031
        bool travado;
    };
    // The free part begins at position 16. On segment 1, "0001" fills 16 to 19 and the date is
    // read from 20 to 27; on segment 6, eight digits come first and the date is read from 24 to
    // 31. An impossible date, or one before the title's emission, counts as no date: the column
    // keeps its value and the edit stays open.
    const std::vector<Caso> casos = {
        {"modulo 10 with a date", codBarTributo('1', '6', centavos, "0001" + std::string("20301231") + kZeros17),
         DateTime::fromDate(2030, 12, 31), true},
        {"modulo 11", mod11, DateTime::fromDate(2031, 2, 1), false},
        // Position 20 on reads 5678 2030...: no date there.
        {"segment 6 takes the date from position 24",
         codBarTributo('6', '6', centavos, "12345678" + std::string("20301130") + std::string(13, '0')),
         DateTime::fromDate(2030, 11, 30), true},
        {"the same digits on segment 1 carry none",
         codBarTributo('1', '6', centavos, "12345678" + std::string("20301130") + std::string(13, '0')),
         DateTime::fromDate(2031, 2, 1), false},
        {"month 13", codBarTributo('1', '6', centavos, "0001" + std::string("20301331") + kZeros17),
         DateTime::fromDate(2031, 2, 1), false},
        {"a date before the title's emission",
         codBarTributo('1', '6', centavos, "0001" + std::string("20240101") + kZeros17), DateTime::fromDate(2031, 2, 1),
         false},
    };
    // Stops the test here if restoModulo11 found no digits, before the blocks of a code that is
    // too short are examined.
    ASSERT_EQ(mod11.size(), 44u);
    // Modulo 11: remainder 0 or 1 gives 0, remainder 10 gives 1.
    EXPECT_EQ(blocoTributo(mod11, 2).back(), '0');
    EXPECT_EQ(blocoTributo(mod11, 3).back(), '1');
    linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
    const PaginaTributo& p = pagina(237);
    mostra(false, [&](Tela& t) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The starting values match none of the decoded ones, so a column that was not written
            // is recognised as such.
            poe("DATA_VENCIMENTO_BOLETO", Value(DateTime::fromDate(2031, 2, 1)));
            poe("VALOR_DOCUMENTO", Value(1.0));
            poe("CODIGO_BARRA_BOLETO", Value(c.codigo));
            EXPECT_FALSE(sai(t, p.codBarra));
            // The expected blocks come from the fixture's helper, so the page's check digits are
            // compared with a separate calculation.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(campo(kColunasBlocos[i]), blocoTributo(c.codigo, i + 1));
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), linhaDigitavel(c.codigo));
            EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR")->AsFloat(), 543.21);
            // Only Santander writes the face value.
            EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 1.0);
            EXPECT_EQ(data("DATA_VENCIMENTO_BOLETO"), c.vencimento);
            // The cases share the form, so this also covers unlocking: the first case locks the
            // due date and the modulo 11 code after it must open it again.
            EXPECT_EQ(t.C<ui::TDBEdit>(p.vencimento).ReadOnly(), c.travado);
        }
    });
}

TEST_F(TaxBillTest, ACodeOfAnotherLengthOrWithLettersOrAWrongCheckDigitIsRefusedAndClearedAndChangesNothingElse) {
    std::string letra = kComData;
    // Position 31 lies among the filling zeros, so the code keeps its 44 characters and is refused
    // for the letter alone. The message is still the one about the number of digits.
    letra[30] = 'A';
    std::string digito = kComData;
    // The fourth digit is the check digit of the whole code. It is moved on by one, with 9 going
    // round to 0, so it is still a digit but no longer the right one.
    digito[3] = digito[3] == '9' ? '0' : static_cast<char>(digito[3] + 1);
    const std::vector<std::pair<std::string, const char*>> casos = {
        {kComData.substr(0, 43), "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {kComData + "1", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {letra, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {digito, "Atenção! Dígito Verificador não confere!"},
    };
    linha({{"CODIGO_BANCO_MODALIDADE", Value(637)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
    mostra(false, [&](Tela& t) {
        for (const auto& [codigo, mensagem] : casos) {
            SCOPED_TRACE(codigo);
            // A typed line and an amount that no barcode here would give, to show that a refused
            // code gets no further than the check.
            poe("LINHA_DIGITAVEL_BOLETO", Value("ANTES"));
            poe("VALOR", Value(7.0));
            poe("CODIGO_BARRA_BOLETO", Value(codigo));
            script.Expect(DialogKind::Error, mensagem);
            EXPECT_TRUE(sai(t, pagina(637).codBarra));
            EXPECT_EQ(script.Verify(), "");
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), "ANTES");
            EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR")->AsFloat(), 7.0);
            // The refused code itself is cleared, so the row cannot be saved with it.
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), "<null>");
        }
        // An empty code is left alone.
        poe("CODIGO_BARRA_BOLETO", Value());
        // The refusals above leave the column null as well, so an empty code must be accepted or
        // the user could not leave the field after one.
        EXPECT_FALSE(sai(t, pagina(637).codBarra));
    });
}

// Each page is tested with a row of its own bank. The radio group and the barcode exit may change
// the locks of that page, while the edits of the other banks' pages, which are on the same form,
// must stay as they were.
TEST_F(TaxBillTest, EachModeLocksTheOtherFormOnTheRowsOwnPageOnly) {
    for (const PaginaTributo& p : paginas()) {
        SCOPED_TRACE(p.banco);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(p.banco)},
               {"MODALIDADE_PAGAMENTO", Value("11")},
               {"CODIGO_BARRA_BOLETO", Value(kComData)}});
        abre();
        mostra(false, [&](Tela& t) {
            for (const PaginaTributo& o : paginas()) {
                // Everything is unlocked first on all the pages, so that a lock found later can
                // only come from the radio group used below.
                t.C<ui::TDBEdit>(o.codBarra).SetReadOnly(false);
                for (const std::string& b : o.blocos) t.C<ui::TDBEdit>(b).SetReadOnly(false);
            }
            // Mode 1 is the typed line and 0 the barcode. The order matters, as the loop ends in
            // barcode mode and the steps after it rely on that.
            for (const int modo : {1, 0}) {
                t.C<ui::TRadioGroup>(p.radio).SetItemIndex(modo);
                const bool linhaDig = modo == 1;
                EXPECT_EQ(t.C<ui::TDBEdit>(p.codBarra).ReadOnly(), linhaDig);
                for (const std::string& b : p.blocos) EXPECT_EQ(t.C<ui::TDBEdit>(b).ReadOnly(), !linhaDig) << b;
                // The amount is read from the code in both modes, so it is open for typing in
                // neither.
                EXPECT_TRUE(t.C<ui::TDBEdit>(p.valor).ReadOnly());
                // The stored barcode carries a date.
                EXPECT_TRUE(t.C<ui::TDBEdit>(p.vencimento).ReadOnly());
            }
            for (const PaginaTributo& o : paginas()) {
                if (o.banco == p.banco) continue;
                EXPECT_FALSE(t.C<ui::TDBEdit>(o.codBarra).ReadOnly()) << o.codBarra;
                EXPECT_FALSE(t.C<ui::TDBEdit>(o.blocos[0]).ReadOnly()) << o.blocos[0];
            }
            // The barcode exit locks the due date of the row's page only.
            for (const PaginaTributo& o : paginas()) t.C<ui::TDBEdit>(o.vencimento).SetReadOnly(false);
            // All the due dates have just been unlocked, so the one found locked after this exit
            // was locked by the exit itself.
            EXPECT_FALSE(sai(t, p.codBarra));
            for (const PaginaTributo& o : paginas())
                EXPECT_EQ(t.C<ui::TDBEdit>(o.vencimento).ReadOnly(), o.banco == p.banco) << o.vencimento;
            // In barcode mode the blocks' exits do nothing.
            poe("LINHA_DIGITAVEL_BLOCO3", Value("123"));
            // In typed-line mode "123" would be refused for its length. Here the exit is accepted,
            // and no dialog has been announced.
            EXPECT_FALSE(sai(t, p.blocos[2]));
            // A barcode without a date unlocks the due date.
            poe("CODIGO_BARRA_BOLETO", Value(codBarTributo('1', '6', "00000000100", std::string(29, '0'))));
            // The eight zeros where the date would be are not a date. Changing the mode looks at
            // the stored barcode again, so the lock goes although no barcode exit has run.
            t.C<ui::TRadioGroup>(p.radio).SetItemIndex(1);
            EXPECT_FALSE(t.C<ui::TDBEdit>(p.vencimento).ReadOnly());
        });
        // The next bank stores and opens a row of its own, so the query is closed first.
        q_.Close();
    }
}

// Only blocks 1 and 3 are filled, so whatever happens comes from checking block 3 and not from
// putting the code together. The checks are the same on every page tried, but the place the focus
// goes to after a refusal depends on the bank.
TEST_F(TaxBillTest, ABlockIsCheckedOnLeavingAndTheFocusGoesWhereThePageWantsIt) {
    const std::string b1 = blocoTributo(kComData, 1), b3 = blocoTributo(kComData, 3);
    std::string b3Errado = b3;
    // Index 11 is the twelfth character, the block's check digit. Going from 9 to 0 keeps it a
    // digit, so the length check passes and the check digit is what fails.
    b3Errado[11] = b3[11] == '9' ? '0' : static_cast<char>(b3[11] + 1);
    struct Caso {
        const char* nome;
        int banco;
        std::string bloco1, bloco3;
        DialogKind tipo;
        const char* mensagem;  // nullptr: accepted
        int foco;              // -1 barcode edit, else the block's index
    };
    // With block 1 missing, Santander stays in block 3 and Banrisul goes to the barcode edit; with
    // a wrong check digit, Sicoob stays in the block and Sofisa goes back to block 1. A block
    // ending in "É" has to be refused by its characters, as such a letter may take more than one
    // byte. An empty block passes even when block 1 is empty; for accepted cases the dialog kind
    // and the focus are not used.
    const std::vector<Caso> casos = {
        {"short block", 33, b1, "123", DialogKind::Warning,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", 2},
        {"a letter typed last", 33, b1, b3.substr(0, 11) + "X", DialogKind::Warning,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", 2},
        {"an accented letter typed last", 756, b1, b3.substr(0, 11) + "É", DialogKind::Warning,
         "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", 2},
        {"block 3 before block 1, Santander", 33, "", b3, DialogKind::Warning,
         "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.", 2},
        {"block 3 before block 1, Banrisul", 41, "", b3, DialogKind::Warning,
         "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.", -1},
        {"wrong check digit, Sicoob", 756, b1, b3Errado, DialogKind::Error, "Atenção! Dígito Verificardo não confere!",
         2},
        {"wrong check digit, Sofisa", 637, b1, b3Errado, DialogKind::Error, "Atenção! Dígito Verificardo não confere!",
         0},
        {"an empty block", 41, "", "", DialogKind::Error, nullptr, 0},
        {"a correct block", 33, b1, b3, DialogKind::Error, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const PaginaTributo& p = pagina(c.banco);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
        abre();
        mostra(false, [&](Tela& t) {
            t.C<ui::TRadioGroup>(p.radio).SetItemIndex(1);
            // Starting from an edit outside the blocks makes the focus found afterwards the work
            // of the refusal.
            t.C<ui::TDBEdit>("DBEdit2").SetFocus();
            poe("LINHA_DIGITAVEL_BLOCO1", Value(c.bloco1));
            poe("LINHA_DIGITAVEL_BLOCO3", Value(c.bloco3));
            if (c.mensagem) script.Expect(c.tipo, c.mensagem);
            // Every message goes with a refused exit, so the presence of a text gives the expected
            // result as well.
            EXPECT_EQ(sai(t, p.blocos[2]), c.mensagem != nullptr);
            EXPECT_EQ(script.Verify(), "");
            if (c.mensagem) {
                const std::string foco = c.foco < 0 ? p.codBarra : p.blocos[static_cast<std::size_t>(c.foco)];
                // Checked with ASSERT because the next line dereferences the pointer.
                ASSERT_NE(t.ActiveControl(), nullptr);
                EXPECT_EQ(t.ActiveControl()->Name(), foco);
            }
            // Nothing is assembled from three blocks.
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), "<null>");
            // An empty block is accepted, so clearing them all first lets the focus move away
            // without another message about the block that was refused.
            for (const char* col : kColunasBlocos) poe(col, Value());
            t.C<ui::TDBEdit>("DBEdit2").SetFocus();
        });
        q_.Close();
    }
}

// Clearing works on the typed line alone. The barcode and the amount read from it stay, so the row
// still holds a complete bill.
TEST_F(TaxBillTest, TheBanrisulAndSofisaClearButtonsEmptyTheTypedLineAndKeepBarcodeAndAmount) {
    for (const auto& caso : {std::pair{41, "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
                             std::pair{637, "btnSofisaCodBrrasLimpaLinhaDigitavel"}}) {
        // Plain copies, since the lambda below uses them and a structured binding cannot be
        // captured by a lambda before C++20.
        const int banco = caso.first;
        const char* const botao = caso.second;
        SCOPED_TRACE(banco);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(banco)}, {"MODALIDADE_PAGAMENTO", Value("11")}});
        abre();
        mostra(false, [&](Tela& t) {
            poe("CODIGO_BARRA_BOLETO", Value(kComData));
            // The barcode exit fills the typed line and the amount; the ASSERT after it makes sure
            // there is something to clear.
            sai(t, pagina(banco).codBarra);
            ASSERT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), linhaDigitavel(kComData));
            t.C<ui::TSpeedButton>(botao).Click();
            for (const char* col : kColunasBlocos) EXPECT_EQ(campo(col), "<null>");
            // The edits are read as well as the columns, so the screen has to follow the data.
            for (const std::string& b : pagina(banco).blocos) EXPECT_EQ(t.C<ui::TDBEdit>(b).Text(), "");
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), "<null>");
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), kComData);
            EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR")->AsFloat(), 123.45);
        });
        q_.Close();
    }
}

// Five edits on different banks' pages must behave alike, so every case runs on each of them. An
// unknown code is reported and loses its parameter, but the user may still leave the field.
TEST_F(TaxBillTest, APaymentCodeIsLookedUpUnlessZeroAndAnUnknownOneClearsTheParameter) {
    run("INSERT INTO TORVO_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) "
        "VALUES (71, '2100', 'EMPRESAS EM GERAL')");
    struct Caso {
        const char* nome;
        Value codigo;
        const char* id;
        const char* descricao;
        bool mensagem;
        // Whether the exit should have queried the parameter table. The values alone cannot tell a
        // skipped query from one whose result was ignored.
        bool consulta;
    };
    // Zero and an empty field keep the 5 and "ANTES" set beforehand and send no query. Code 9999
    // is queried, and as it has no row both the id and the description become null, so no
    // parameter of an earlier code stays in the row.
    const std::vector<Caso> casos = {
        {"known", Value(2100), "71", "EMPRESAS EM GERAL", false, true},
        {"zero", Value(0), "5", "ANTES", false, false},
        {"empty", Value(), "5", "ANTES", false, false},
        {"unknown", Value(9999), "<null>", "<null>", true, true},
    };
    // The row belongs to bank 341 throughout, so the exits of the other pages' edits work without
    // regard to the row's bank.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}, {"MODALIDADE_PAGAMENTO", Value("17")}});
    mostra(false, [&](Tela& t) {
        for (const char* edit :
             {"dbtCodigoPagamentoItau", "dbtCodigoPagamentoBradesco", "edtBanrisulTributoCodPagamento",
              "edtSofisaTributoCodPagamento", "Edt_CodigoPagamentoSicoob"})
            for (const Caso& c : casos) {
                SCOPED_TRACE(std::string(edit) + " " + c.nome);
                poe("ID_PARAMETRO_PAGAMENTO_INSS", Value(5));
                poe("DESCRICAO_PARAMETRO_PAG_INSS", Value("ANTES"));
                poe("CODIGO_PARAMETRO_PAG_INSS", c.codigo);
                if (c.mensagem) script.Expect(DialogKind::Error, "Atenção! \rCódigo de Pagamento não localizado!");
                // Cleared just before the exit, so that a query sent by an earlier case is not
                // taken for one of this case.
                connection().clearStatementLog();
                EXPECT_FALSE(sai(t, edit));
                EXPECT_EQ(script.Verify(), "");
                EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), c.id);
                EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS"), c.descricao);
                bool consultou = false;
                // The text searched for includes the WHERE on the code, so only the query by
                // payment code counts and not other statements on the same table.
                for (const auto& s : connection().statementLog())
                    consultou = consultou || s.sql.find("PARAMETRO_PAGAMENTO_INSS WHERE CODIGO") != std::string::npos;
                EXPECT_EQ(consultou, c.consulta);
            }
        // The look-up writes the code chosen and names it.
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
            auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
            // Here the code is searched for as text, unlike the bank look-up, which takes a
            // number.
            ASSERT_TRUE(q.Locate("Código", Value("2100")));
            p.UserClick("B_OK");
        });
        // The last case left the description null and this empties the code, so both values
        // checked below must come from the look-up, with the name filled in without leaving the
        // edit.
        poe("CODIGO_PARAMETRO_PAG_INSS", Value());
        t.C<ui::TSpeedButton>("SpBCodigoPagamentoSicoob").Click();
        EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "2100");
        EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL");
    });
}

// Both buttons open a list in which the same line, 2208, is chosen, but each writes something
// different: the code itself goes to the revenue column, while the document type column receives
// "6".
TEST_F(TaxBillTest, UnibancosGpsListGivesTheCodeOrTheDocumentType) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(409)}, {"MODALIDADE_PAGAMENTO", Value("07")}});
    mostra(false, [&](Tela& t) {
        for (const auto& [botao, coluna, esperado] : {std::tuple{"psqCodPagGPSUnb", "CODIGO_RECEITA_TRIBUTO", "2208"},
                                                      std::tuple{"psqTipoDocUnb", "TIPO_DOCUMENTO", "6"}}) {
            // Registered again for each button, as each click opens the search form anew.
            script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
                auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
                ASSERT_TRUE(q.Locate("Código", Value(2208.0)));
                p.UserClick("B_OK");
            });
            t.C<ui::TSpeedButton>(botao).Click();
            EXPECT_EQ(campo(coluna), esperado) << botao;
            EXPECT_EQ(t.C<ui::TSpeedButton>(botao).Hint(), "Pesquisa Banco");
        }
    });
}

}  // namespace
}  // namespace payables::testing
