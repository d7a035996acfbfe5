// PIX keys on the Itaú, Bradesco, Sofisa and Banrisul pages: what typing
// takes, the checks on leaving, the length limits per kind, and the
// Banrisul account fields a key locks.
#include "payables/modality/tests/fornecedor/PartesFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Checks PIX keys on four bank pages that share the columns TIPO_CHAVE and CHAVE_PIX but have
// controls of their own. Choosing a kind sets the length limit, typing filters the characters, and
// leaving the key validates it and may turn it into upper case, so the tests follow that order:
// kind, text, exit. Modality "45" gives the PIX row used throughout, and the last test changes it
// to "47" for a QR code.
class PixKeyTest : public PartesFixture {
protected:
    // The page's tab brought to the front, so that the user reaches it.
    static void mostraPagina(Tela& t, const char* paginas, const char* pagina) {
        if (paginas) t.C<ui::TPageControl>(paginas).SetActivePage(&t.C<ui::TTabSheet>(pagina));
        t.C<ui::TTabSheet>(pagina).SetTabVisible(true);
        t.C<ui::TTabSheet>(pagina).SetVisible(true);
    }
};

// The cases are spread over the four pages instead of repeating each one on every page. The text
// is compared twice, because digits are filtered and cut while typing, whereas upper case and the
// refusals come on leaving.
TEST_F(PixKeyTest, TypingAndLeavingTheKey) {
    struct Caso {
        const char* nome;
        int banco;
        int tipo;  // entry of the kind group
        const char* digitado;
        const char* aoDigitar;  // the key after typing
        const char* recusa;     // on leaving; nullptr: accepted
        const char* guardado;   // the key after leaving
    };
    const char* const kCpf = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    const char* const kEmail = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    // The limit of 14 counts the prefix: +55 takes three characters, so 11 digits of the telephone
    // fit and the final 999 is lost. For CPF/CNPJ the punctuation goes first, which leaves
    // 123.456.789-01 with 11 digits. Twelve digits fit the limit and are therefore caught only on
    // leaving.
    const std::vector<Caso> casos = {
        {"telephone gets the country prefix", 341, 0, "119", "+55119", nullptr, "+55119"},
        {"a letter is dropped", 341, 0, "1a9", "+5519", nullptr, "+5519"},
        {"a single digit keeps no prefix", 237, 0, "7", "7", nullptr, "7"},
        {"telephone up to 14", 637, 0, "11987654321999", "+5511987654321", nullptr, "+5511987654321"},
        {"CPF of 11", 341, 2, "123.456.789-01", "12345678901", nullptr, "12345678901"},
        {"CNPJ of 14", 237, 2, "12345678000199", "12345678000199", nullptr, "12345678000199"},
        {"CPF/CNPJ of 12 is refused", 637, 2, "123456789012", "123456789012", kCpf, "123456789012"},
        {"CPF/CNPJ stops at 14", 41, 2, "1234567800019988", "12345678000199", nullptr, "12345678000199"},
        {"e-mail without at sign", 341, 1, "ana.acme.com", "ana.acme.com", kEmail, "ana.acme.com"},
        {"e-mail in upper case", 237, 1, "ana@acme.com", "ana@acme.com", nullptr, "ANA@ACME.COM"},
        {"random key in upper case", 637, 3, "a1b2-c3d4", "a1b2-c3d4", nullptr, "A1B2-C3D4"},
        {"random key up to 40", 341, 3, "0123456789012345678901234567890123456789xyz",
         "0123456789012345678901234567890123456789", nullptr, "0123456789012345678901234567890123456789"},
        {"accented letters of an e-mail", 41, 1, "joão@acme.com", "joão@acme.com", nullptr, "JOÃO@ACME.COM"},
    };
    struct Pagina {
        int banco;
        const char *paginas, *pagina, *grupo, *chave;
    };
    // Every bank used in casos needs a row here, because the search result below is dereferenced
    // without testing for the end.
    const std::vector<Pagina> paginas = {
        {341, "pgFormaLancItau", "tbPIX", "cxTipoChave", "memoChave"},
        {237, "pgFormaLancBradesco", "TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
        {637, nullptr, "tabSofisa", "ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"},
        {41, nullptr, "tabBanrisul", "ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Pagina& p =
            *std::find_if(paginas.begin(), paginas.end(), [&](const Pagina& x) { return x.banco == c.banco; });
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)},
               {"MODALIDADE_PAGAMENTO", Value("45")},
               {"CODIGO_COMPENSACAO", Value("009")}});
        abre();
        mostra(false, [&](Tela& t) {
            mostraPagina(t, p.paginas, p.pagina);
            // These three belong to the Banrisul page, where the key cannot be typed while they
            // are disabled or read-only. They are opened for the other pages too, where they have
            // no bearing on the result.
            t.C<ui::TControl>("pnlBanrisulPix").SetEnabled(true);
            t.C<ui::TControl>("ckb_Banrisul_tipo_chave_pix").SetEnabled(true);
            t.C<ui::TDBEdit>("edt_Banrisul_chave_pix").SetReadOnly(false);
            // The kind has to be chosen before typing: it decides the filter and the limit, and on
            // the Itaú page a later change would empty the key.
            t.UserSelect(p.grupo, c.tipo);
            t.UserFocus(p.chave);
            t.TypeText(c.digitado);
            EXPECT_EQ(t.C<ui::TDBEdit>(p.chave).Text(), c.aoDigitar);
            if (c.recusa) script.Expect(DialogKind::Error, c.recusa);
            // Leaving the key for its kind group.
            t.UserFocus(p.grupo);
            EXPECT_EQ(script.Verify(), "");
            // A refusal holds the focus in the key, while an accepted key lets it go on to the
            // kind group. The refused text still stands in the column, as the next check shows.
            EXPECT_EQ(t.ActiveControl()->Name(), c.recusa ? p.chave : p.grupo);
            EXPECT_EQ(campo("CHAVE_PIX"), c.guardado);
            // The refused key is taken out so that it is no longer in the row when the screen
            // closes.
            if (c.recusa) poe("CHAVE_PIX", Value());
        });
        q_.Close();
    }
}

// The row is an Itaú one, yet the groups of the other pages exist on the same screen and can be
// exercised without changing the bank.
TEST_F(PixKeyTest, TheKindSetsTheLengthLimitAndOnlyItauEmptiesTheKeyOnAChange) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}, {"MODALIDADE_PAGAMENTO", Value("45")}});
    mostra(false, [&](Tela& t) {
        for (const auto& [grupo, chave, esvazia] :
             {std::tuple{"cxTipoChave", "memoChave", true}, std::tuple{"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
              std::tuple{"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
              std::tuple{"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false}}) {
            SCOPED_TRACE(grupo);
            ui::TDBRadioGroup& g = t.C<ui::TDBRadioGroup>(grupo);
            g.SetEnabled(true);
            // Indexed by the entry of the kind group: telephone 14, e-mail 77, CPF/CNPJ 14, random
            // key 40, and 40 again for a fifth entry. The loop runs to the group's own count, so a
            // group may have fewer entries, but a sixth would need a limit here.
            const std::vector<int> limites = {14, 77, 14, 40, 40};
            for (int i = 0; i < g.Items().Count(); ++i) {
                // Stored again for each entry, because on the Itaú page the previous choice has
                // just emptied it.
                poe("CHAVE_PIX", Value("+5511987654321"));
                g.UserSelectItem(i);
                EXPECT_EQ(t.C<ui::TDBEdit>(chave).MaxLength(), limites[static_cast<std::size_t>(i)]) << i;
                EXPECT_EQ(campo("CHAVE_PIX"), esvazia ? "<null>" : "+5511987654321") << i;
            }
        }
        // The limit follows the kind the row shows, too.
        poe("TIPO_CHAVE", Value("02"));
        EXPECT_EQ(t.C<ui::TDBEdit>("memoChave").MaxLength(), 77);
        // The stored key is not emptied by showing another row's kind.
        EXPECT_EQ(campo("CHAVE_PIX"), "+5511987654321");
    });
}

// A key replaces the bank account, so the account fields are closed to typing, skipped by Tab and
// greyed together, and the bank lookup button is disabled with them.
TEST_F(PixKeyTest, BanrisulLocksTheAccountFieldsWhileAKeyIsUsedAndTheQrCodeKeepsItsCase) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(41)},
           {"MODALIDADE_PAGAMENTO", Value("45")},
           {"CODIGO_COMPENSACAO", Value("009")}});
    const std::vector<const char*> conta = {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                                            "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                                            "edtBanrisulDigitoContaCorrenteFornecedor"};
    mostra(false, [&](Tela& t) {
        ui::TDBRadioGroup& g = t.C<ui::TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
        g.SetEnabled(true);
        // Locked, open, locked again: the middle entry uses no key, and returning to a key
        // afterwards proves that the lock works in both directions.
        for (const auto& [item, editavel] : {std::pair{0, false}, std::pair{4, true}, std::pair{3, false}}) {
            SCOPED_TRACE(item);
            g.UserSelectItem(item);
            for (const char* c : conta) {
                const ui::TDBEdit& e = t.C<ui::TDBEdit>(c);
                EXPECT_EQ(e.ReadOnly(), !editavel) << c;
                EXPECT_EQ(e.TabStop(), editavel) << c;
                EXPECT_EQ(e.Color(), editavel ? ui::clWhite : ui::clMenu) << c;
            }
            EXPECT_EQ(t.C<ui::TSpeedButton>("btnBanrisulBancoFornecedor").Enabled(), editavel);
        }
        // A disabled group leaves the account open.
        g.SetEnabled(false);
        // The handler is called directly, since a disabled group takes no clicks. The last entry
        // chosen had locked the fields, so finding them open shows that the handler released them.
        t.ckb_Banrisul_tipo_chave_pixClick(&g);
        EXPECT_FALSE(t.C<ui::TDBEdit>("edtBanrisulAgenciaFornecedor").ReadOnly());
        // The QR-code text has no rule.
        for (const char* qr : {"memoQRCode", "DBM_pix_qrcode", "edt_sofisa_pix_qrcode"}) {
            poe("PIX_QRCODE", Value("00020126pix.bcb.gov.br/qr/abc"));
            EXPECT_FALSE(t.C<ui::TDBEdit>(qr).OnExit) << qr;
            EXPECT_EQ(campo("PIX_QRCODE"), "00020126pix.bcb.gov.br/qr/abc");
        }
    });
}

// Saving repeats the check made on leaving the key, because a key that reached the row without
// passing through the edit, as here, has not been checked yet.
TEST_F(PixKeyTest, SavingABradescoPixRowChecksTheKeyFirstAndKeepsTheRowInEdit) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"MODALIDADE_PAGAMENTO", Value("45")}});
    mostra(false, [&](Tela& t) {
        poe("TIPO_CHAVE", Value("02"));
        poe("CHAVE_PIX", Value("ana.acme.com"));
        script.Expect(DialogKind::Error, "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
        // The abort stops the save after the message has been shown. The row stays in edit, so the
        // user can correct the key and save again.
        EXPECT_THROW(t.B_GravaClick(nullptr), ui::EAbort);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(q_.State(), db::dsEdit);
        // A passing key is stored in upper case before the record's checks.
        poe("CHAVE_PIX", Value("ana@acme.com"));
        t.ChavePixBradescoExit();
        EXPECT_EQ(campo("CHAVE_PIX"), "ANA@ACME.COM");
        // The QR-code text of a QR-code row is stored as typed.
        poe("MODALIDADE_PAGAMENTO", Value("47"));
        // The layout is set before the page is shown again, and the tab is brought forward last,
        // because showing the page may choose another one.
        t.leiaute_pagfor = "CNAB 240";
        t.MostraPaginaModalidade();
        mostraPagina(t, "pgFormaLancBradesco", "TabPix");
        // Mixed case in the text makes a conversion in either direction visible once the focus has
        // left the field.
        t.UserType("DBM_pix_qrcode", "00020126Pix.bcb/Qr");
        t.UserFocus("DBEdit2");
        EXPECT_EQ(campo("PIX_QRCODE"), "00020126Pix.bcb/Qr");
    });
}

}  // namespace
}  // namespace payables::testing
