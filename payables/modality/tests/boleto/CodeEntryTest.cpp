// The boleto code edits of the bank pages: what leaving them checks, when a
// code is split into the row, and the whole barcode Santander keeps.
#include "payables/modality/tests/boleto/BoletoFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Bank 001, currency 9, factor and value, then the free field, whose digits
// 1-3 (barcode positions 20-22) and 6-15 (typed-line positions 11-20) the
// layouts below cut out.
const std::string kCorpo =
    "0019"
    "10000000012345"
    "1091234567890123456789012";
// The weighted sum of kCorpo is 769, and 769 % 11 = 10, so the check digit is 1 and the code
// starts with 00191. These constants build on one another and must keep their order of definition.
const std::string kBarra = CodigoDeBarras(kCorpo);
// Has 47 digits: position 10 holds the first field's check digit, 3, and position 33 the general
// one, 1. The cases below spoil exactly these two.
const std::string kLinha = LinhaDigitavel(kBarra);

// Positions count from 1, as in the bank layouts, so troca(kBarra, 5, '0') replaces the general
// check digit. The string is taken by value and the constant stays intact; position 0 is not
// allowed.
std::string troca(std::string s, std::size_t posicao, char c) {
    s[posicao - 1] = c;
    return s;
}

// Gives the tests one barcode type with one field per layout, written to different columns, so a
// filled column tells which split ran.
class CodeEntryTest : public BoletoFixture {
protected:
    void SetUp() override {
        BoletoFixture::SetUp();
        tipoCodBar(10, 341, "ITAU COBRANCA");
        // Layout 0 cuts the barcode: 3 characters from position 20 of kBarra give "109".
        campoLayout(10, 0, 1, "Carteira", "CARTEIRA", 20, 3);
        // Layout 1 cuts the typed line: 10 characters from position 11 of kLinha give
        // "3456789012".
        campoLayout(10, 1, 1, "Nosso Número", "NOSSO_NUMERO", 11, 10);
    }
};

struct Pagina {
    int banco;
    // Tells apart the two pages of bank 237, which share the bank number.
    const char* leiaute;
    const char* codigo;
    const char* layout;
    const char* fornecedor;  // the supplier bank named first, where the page asks for it
};
const Pagina BB{1, "CNAB 240", "edtCodBarBB", "rgTipoLayoutBB", nullptr};
const Pagina Banrisul{41, "CNAB 240", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulBancoFornecedorTT"};
const Pagina Pagfor{237, "PAGFOR", "ed_Codigo_Barra", "rg_Linha_Barra", nullptr};
const Pagina Bradesco240{237, "CNAB 240", "edtCodBarBradesco", "rgTipoLayoutBradesco", nullptr};
const Pagina HSBC{399, "CNAB 240", "edtCodBarHSBC", "rgTipoLayoutHSBC", nullptr};
const Pagina Safra{422, "CNAB 240", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "edtSafraBancoFornecedorTT"};
const Pagina Sofisa{637, "CNAB 240", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaBancoFornecedorTT"};
const Pagina Citibank{745, "CNAB 240", "edtCodBarCtb", "rgTipoLayoutCtb", nullptr};
const Pagina Sicoob{756, "CNAB 240", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdtCodBancoFornSicoob"};

// Runs a table of entries through the real screen: prepare the row, choose the layout, enter the
// code, leave for DBEdit2, then compare dialogs, focus and the two split columns. The cases show
// that checking depends on page and payment kind, and that a barcode is split by Enter while a
// typed line is split on leaving.
TEST_F(CodeEntryTest, LeavingOrEnteringACodeChecksItSplitsItAndPutsTheFocusWhereTheTableSays) {
    const char* barraQtd = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    const char* barraDv = "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
    const char* linhaQtd = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
    const char* linhaDv = "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
    const char* semBanco = "Informe o banco do fornecedor/pagamento para continuar!";
    // With the last digit taken as 0 the sum drops by 4 to 765, and 765 % 11 = 6 gives check digit
    // 5. The code is thus valid apart from its length, and positions 20-22 still read "109".
    const std::string barraCurta = CodigoDeBarras(kCorpo.substr(0, 42));  // 43 digits, the last counted as 0
    // Sai types the code and leaves, Enter presses Return before leaving, and PorCodigo sets the
    // text directly, as a reader would, past the typing limit.
    enum Acao { Sai, Enter, PorCodigo };
    struct Caso {
        const char* nome;
        Pagina pagina;
        // Text, not a number: the cases use values such as "081" and "COB".
        const char* modalidade;
        const char* fornecedor;
        int layout;
        std::string codigo;
        Acao acao;
        const char* erro;      // an error dialog; nullptr: none
        const char* aviso;     // the supplier-bank warning box; nullptr: none
        const char* foco;      // nullptr: the control the user went to
        const char* carteira;  // what the barcode split wrote
        const char* nosso;     // what the typed-line split wrote
    };
    // A barcode spoiled with '0' at position 5 is wrong for sure, since the modulo-11 rule yields
    // 1 to 9. Where such a code raises no dialog, the page does not check that payment kind.
    const std::vector<Caso> casos = {
        {"empty code", BB, "31", "341", 0, "", Sai, nullptr, nullptr, nullptr, "<null>", "<null>"},
        {"empty code, Enter", BB, "31", "341", 0, "", Enter, nullptr, nullptr, nullptr, "<null>", "<null>"},
        {"empty code, no supplier bank", Banrisul, "31", nullptr, 0, "", Sai, nullptr, nullptr, nullptr, "<null>",
         "<null>"},
        {"a valid barcode is split by Enter only", BB, "31", "341", 0, kBarra, Sai, nullptr, nullptr, nullptr, "<null>",
         "<null>"},
        {"a valid barcode, Enter", BB, "31", "341", 0, kBarra, Enter, nullptr, nullptr, nullptr, "109", "<null>"},
        {"\"!\" fails the check", BB, "31", "341", 0, "!", Sai, barraDv, nullptr, "edtCodBarBB", "<null>", "<null>"},
        {"\"!\" is never split", BB, "01", "341", 1, "!", Sai, nullptr, nullptr, nullptr, "<null>", "<null>"},
        {"\"!\" and Enter", BB, "01", "341", 0, "!", Enter, nullptr, nullptr, nullptr, "<null>", "<null>"},
        {"a 43-digit barcode passes the length test", BB, "30", "341", 0, barraCurta, Enter, nullptr, nullptr, nullptr,
         "109", "<null>"},
        {"a barcode of 45 from the reader", BB, "31", "341", 0, kBarra + "1", PorCodigo, barraQtd, nullptr,
         "edtCodBarBB", "<null>", "<null>"},
        {"a wrong barcode check digit", BB, "31", "341", 0, troca(kBarra, 5, kBarra[4] == '1' ? '2' : '1'), Sai,
         barraDv, nullptr, "edtCodBarBB", "<null>", "<null>"},
        {"a typed line is split on exit", BB, "31", "341", 1, kLinha, Sai, nullptr, nullptr, nullptr, "<null>",
         "3456789012"},
        {"a wrong general check digit is accepted", BB, "31", "341", 1,
         troca(kLinha, 33, kLinha[32] == '9' ? '8' : '9'), Sai, nullptr, nullptr, nullptr, "<null>", "3456789012"},
        {"a wrong field check digit", BB, "31", "341", 1, troca(kLinha, 10, kLinha[9] == '9' ? '8' : '9'), Sai, linhaDv,
         nullptr, "edtCodBarBB", "<null>", "<null>"},
        {"a typed line of 48 from the reader", BB, "31", "341", 1, kLinha + "0", PorCodigo, linhaQtd, nullptr,
         "edtCodBarBB", "<null>", "<null>"},
        {"outside the page's list: split unchecked", BB, "01", "341", 1,
         troca(kLinha, 10, kLinha[9] == '9' ? '8' : '9'), Sai, nullptr, nullptr, nullptr, "<null>", "3456789012"},
        {"outside the list, a wrong barcode by Enter", BB, "01", "341", 0, troca(kBarra, 5, '0'), Enter, nullptr,
         nullptr, nullptr, "109", "<null>"},
        {"Pagfor checks 31", Pagfor, "31", "341", 0, troca(kBarra, 5, '0'), Sai, barraDv, nullptr, "ed_Codigo_Barra",
         "<null>", "<null>"},
        {"Pagfor leaves 30 unchecked", Pagfor, "30", "341", 0, troca(kBarra, 5, '0'), Sai, nullptr, nullptr, nullptr,
         "<null>", "<null>"},
        {"Bradesco CNAB 240 checks 30", Bradesco240, "30", "341", 0, troca(kBarra, 5, '0'), Sai, barraDv, nullptr,
         "edtCodBarBradesco", "<null>", "<null>"},
        {"HSBC checks 31", HSBC, "31", "341", 0, troca(kBarra, 5, '0'), Sai, barraDv, nullptr, "edtCodBarHSBC",
         "<null>", "<null>"},
        {"HSBC leaves 30 unchecked", HSBC, "30", "341", 0, troca(kBarra, 5, '0'), Sai, nullptr, nullptr, nullptr,
         "<null>", "<null>"},
        {"Citibank checks 081", Citibank, "081", "341", 0, troca(kBarra, 5, '0'), Sai, barraDv, nullptr, "edtCodBarCtb",
         "<null>", "<null>"},
        {"Citibank leaves 31 unchecked", Citibank, "31", "341", 0, troca(kBarra, 5, '0'), Sai, nullptr, nullptr,
         nullptr, "<null>", "<null>"},
        {"Citibank: blanks alone are not split", Citibank, "31", "341", 0, "   ", Enter, nullptr, nullptr, nullptr,
         "<null>", "<null>"},
        {"Banrisul without supplier bank", Banrisul, "31", nullptr, 0, kBarra, Sai, nullptr, semBanco,
         "edtBanrisulBancoFornecedorTT", "<null>", "<null>"},
        {"Safra without supplier bank", Safra, "COB", nullptr, 0, kBarra, Sai, nullptr, semBanco,
         "edtSafraBancoFornecedorTT", "<null>", "<null>"},
        {"Sofisa without supplier bank", Sofisa, "30", nullptr, 0, kBarra, Sai, nullptr, semBanco,
         "edtSofisaBancoFornecedorTT", "<null>", "<null>"},
        {"Sicoob without supplier bank", Sicoob, "01", nullptr, 0, kBarra, Sai, nullptr, semBanco,
         "DBEdtCodBancoFornSicoob", "<null>", "<null>"},
        {"Safra checks CAB", Safra, "CAB", "341", 0, troca(kBarra, 5, '0'), Sai, barraDv, nullptr, "edtSafraCodBarraTT",
         "<null>", "<null>"},
        {"Sicoob with its supplier bank, a typed line", Sicoob, "31", "341", 1, kLinha, Sai, nullptr, nullptr, nullptr,
         "<null>", "3456789012"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The query is closed before the row is replaced, so that the screen opens on the data of
        // this case.
        q_.Close();
        // Bank 237 is registered with the layout of the case, which decides between its two pages;
        // cases of other banks go through the same step.
        banco(237, "BRADESCO", Value(c.pagina.leiaute));
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.pagina.banco)},
               {"MODALIDADE_PAGAMENTO", Value(c.modalidade)},
               {"CODIGO_BANCO_FORNECEDOR", c.fornecedor ? Value(c.fornecedor) : Value()},
               {"ID_TIPO_CODBAR", Value(10)}});
        // Dialogs are announced before the screen is shown, because they come up while the steps
        // inside mostra run.
        if (c.erro) script.Expect(DialogKind::Error, c.erro).WithButtons(ui::mbOK);
        if (c.aviso) script.ExpectMessageBox(c.aviso).WithCaption(".:: Advertência ::.");
        mostra(false, [&](Tela& t) {
            // The layout name has to be in place before MostraTabBanco picks the page.
            t.leiaute_pagfor = c.pagina.leiaute;
            t.MostraTabBanco();
            if (q_.State() == db::dsBrowse) q_.Edit();
            // The showing looked the supplier bank up again.
            if (c.fornecedor)
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(c.fornecedor);
            else
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
            // The layout is chosen before the code is entered, as it decides whether the text is
            // judged as barcode or typed line.
            t.C<ui::TRadioGroup>(c.pagina.layout).SetItemIndex(c.layout);
            ui::TEdit& codigo = t.C<ui::TEdit>(c.pagina.codigo);
            if (c.acao == PorCodigo) {
                // Focus comes first so that the later move to DBEdit2 counts as leaving the edit.
                // SetText is needed for the line of 48, since typing stops at 47.
                t.UserFocus(codigo);
                codigo.SetText(c.codigo);
            } else {
                t.UserType(codigo, c.codigo);
            }
            // Return is pressed while the code edit still has the focus; the Enter cases therefore
            // go through the exit step as well.
            if (c.acao == Enter) t.PressKey(ui::VK_RETURN);
            t.UserFocus("DBEdit2");
            // A null foco means the move to DBEdit2 succeeded. After a refusal the focus is back
            // on the code edit, after the warning on the supplier bank.
            EXPECT_EQ(foco(), c.foco ? c.foco : "DBEdit2");
            // Both columns are compared in each case, so a split under the wrong layout shows up
            // as a value where "<null>" is expected.
            EXPECT_EQ(campo("CARTEIRA"), c.carteira);
            EXPECT_EQ(campo("NOSSO_NUMERO"), c.nosso);
        });
        // Checked inside the loop, so a dialog that did not appear is reported under the name of
        // its own case.
        EXPECT_EQ(script.Verify(), "");
    }
}

// On the Santander page leaving the edit is enough to store the code, with no Enter. Kinds 31, 30
// and 11 keep it, kind 01 does not.
TEST_F(CodeEntryTest, SantanderKeepsTheWholeBarcodeOfAValidCodeOnlyForItsBoletoAndBillKinds) {
    struct Caso {
        const char* nome;
        const char* modalidade;
        int layout;
        std::string codigo;
        // The expected CODIGO_BARRA_BOLETO. For a typed line this is kBarra, not the text entered,
        // so the conversion is tested too.
        std::string guardado;
    };
    const std::vector<Caso> casos = {
        {"a barcode as typed", "31", 0, kBarra, kBarra},
        {"a typed line as its barcode", "30", 1, kLinha, kBarra},
        {"a bill's barcode", "11", 0, kBarra, kBarra},
        {"another kind keeps nothing", "01", 0, kBarra, "<null>"},
        {"an empty code keeps nothing", "31", 0, "", "<null>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        q_.Close();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(33)}, {"MODALIDADE_PAGAMENTO", Value(c.modalidade)}});
        mostra(false, [&](Tela& t) {
            if (q_.State() == db::dsBrowse) q_.Edit();
            t.C<ui::TRadioGroup>("rgTipoLayoutSantander").SetItemIndex(c.layout);
            t.UserType("edtCodBarSantander", c.codigo);
            t.UserFocus("DBEdit2");
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), c.guardado);
            if (c.guardado != "<null>") {
                // The 47 digits of the typed line less its three field check digits make the 44 of
                // the barcode.
                EXPECT_EQ(c.guardado.size(), 44u);
            }
        });
    }
}

// Covers the edit's length limit, then the clear buttons: they empty the edit and take the focus
// there, while a field already split into the row survives.
TEST_F(CodeEntryTest, TypingStopsAtFortySevenCharactersAndTheClearButtonsEmptyTheirEditOnly) {
    // Kind 01 is outside the list this page checks, so leaving the edit brings no dialog. CARTEIRA
    // is preset to show that clearing leaves it alone.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(1)}, {"MODALIDADE_PAGAMENTO", Value("01")}, {"CARTEIRA", Value("777")}});
    mostra(false, [&](Tela& t) {
        // Fifty characters are typed and the last three must be dropped.
        t.UserType("edtCodBarBB", kLinha + "123");
        EXPECT_EQ(t.C<ui::TEdit>("edtCodBarBB").Text(), kLinha);
        // The focus is moved away first, so finding it on the edit after the click proves that the
        // button put it there.
        t.UserFocus("DBEdit2");
        t.UserClick("btnApagaCodBarBB");
        EXPECT_EQ(t.C<ui::TEdit>("edtCodBarBB").Text(), "");
        EXPECT_EQ(foco(), "edtCodBarBB");
        EXPECT_EQ(campo("CARTEIRA"), "777");
    });
    for (const auto& [banco, botao, caixa] : std::vector<std::tuple<int, const char*, const char*>>{
             {41, "btnBanrisulCodBarraLimpa", "edtBanrisulCodBarraTT"},
             {422, "btnSafraCodBarraLimpa", "edtSafraCodBarraTT"},
             {637, "btnSofisaCodBarraLimpa", "edtSofisaCodBarraTT"}}) {
        SCOPED_TRACE(botao);
        q_.Close();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(banco)}});
        // The bindings are copied by init-capture, because C++17 does not let a lambda capture
        // structured bindings directly.
        mostra(false, [&, botao = botao, caixa = caixa](Tela& t) {
            t.C<ui::TEdit>(caixa).SetText(kBarra);
            t.UserClick(botao);
            EXPECT_EQ(t.C<ui::TEdit>(caixa).Text(), "");
            EXPECT_EQ(foco(), caixa);
        });
    }
}

// Follows the radio both ways on the Itaú page, then once on the Pagfor page, where no supplier
// bank is given. The grid must list the field of the selected layout alone.
TEST_F(CodeEntryTest, TheLayoutRadioNamesTheCodeInItsLabelAndRebuildsTheGrid) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}, {"ID_TIPO_CODBAR", Value(10)}, {"CARTEIRA", Value("109")}});
    mostra(false, [&](Tela& t) {
        EXPECT_EQ(t.C<ui::TLabel>("lblCodBarItau").Caption(), "Código de Barra");
        t.UserSelect("rgTipoLayoutItau", 1);
        EXPECT_EQ(t.C<ui::TLabel>("lblCodBarItau").Caption(), "Linha Digitável");
        // The row has no NOSSO_NUMERO, so the grid shows the caption with a blank value; CARTEIRA
        // belongs to the other layout and is gone.
        EXPECT_EQ(grade(), (std::vector<std::string>{"Nosso Número= "}));
        t.UserSelect("rgTipoLayoutItau", 0);
        EXPECT_EQ(t.C<ui::TLabel>("lblCodBarItau").Caption(), "Código de Barra");
        // Back on the barcode layout, "109" comes from the row itself, as no code was entered in
        // this test.
        EXPECT_EQ(grade(), (std::vector<std::string>{"Carteira=109"}));
    });
    // The Pagfor page without a supplier bank rebuilds the grid itself.
    q_.Close();
    // The PAGFOR layout must be registered before the screen is shown, so that bank 237 opens the
    // Pagfor page and not the CNAB 240 one.
    banco(237, "BRADESCO", Value("PAGFOR"));
    linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"ID_TIPO_CODBAR", Value(10)}});
    mostra(false, [&](Tela& t) {
        if (q_.State() == db::dsBrowse) q_.Edit();
        // Cleared once the screen is up, because showing it looks the supplier bank up again and
        // could fill the field.
        q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        t.UserSelect("rg_Linha_Barra", 1);
        EXPECT_EQ(t.C<ui::TLabel>("lb_Linha_Barra").Caption(), "Linha Digitável");
        EXPECT_EQ(grade(), (std::vector<std::string>{"Nosso Número= "}));
    });
}

}  // namespace
}  // namespace payables::testing
