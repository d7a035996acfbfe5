// The split of a boleto code by the field layout of the row's barcode type,
// the field grid that shows and edits those fields, and the type lookups.
#include "framework/C_PesquisaGlobal.h"
#include "payables/modality/tests/boleto/BoletoFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// A barcode whose positions 10-19 are 0000012345 and 20-44 the free field.
const std::string kBarra = CodigoDeBarras(
    "0019"
    "10000000012345"
    "1091234567890123456789012");

// Drives the modality screen with boleto codes and checks three things together: the columns the
// split fills, the grid rows built from the same layout, and the dialogs raised on the way. SetUp
// stores the barcode types and their layout rows, itau puts a row and its supplier bank on the
// Itaú page, and the steps run while that row is in edit. A dialog has to be announced to script
// before the action that raises it. Positions in layout rows count from 1, while string indexes in
// the tests count from 0.
class SplitTest : public BoletoFixture {
protected:
    // The base SetUp comes first, since the types and layouts are added to what it prepares. In
    // campoLayout the second argument is the layout (0 barcode, 1 typed line), the third the
    // order, and the last two the start position and the length. Type 20 thus takes its value from
    // positions 10 to 19 and its free field from 20 to 44, which makes 44 the shortest code it
    // accepts.
    void SetUp() override {
        BoletoFixture::SetUp();
        tipoCodBar(20, 341, "ITAU COBRANCA");
        campoLayout(20, 0, 1, "Valor", "VALOR_DOCUMENTO", 10, 10);
        campoLayout(20, 0, 2, "Campo Livre", "CAMPO_LIVRE", 20, 25);
        campoLayout(20, 1, 1, "Nosso Número", "NOSSO_NUMERO", 11, 10);
        // Two pieces for one text column and two for one floating-point one.
        tipoCodBar(21, 341, "ITAU EM PEDAÇOS");
        // The first and third rows overlap on purpose: positions 20 and 21 feed both the free
        // field and the value. The pieces of the two columns also alternate, so joining has to go
        // by column and not by neighbouring rows.
        campoLayout(21, 0, 1, "Campo Livre", "CAMPO_LIVRE", 20, 5);
        campoLayout(21, 0, 2, "Valor", "VALOR_DOCUMENTO", 10, 4);
        campoLayout(21, 0, 3, "Valor", "VALOR_DOCUMENTO", 20, 2);
        campoLayout(21, 0, 4, "Campo Livre", "CAMPO_LIVRE", 30, 5);
        // Barcode rows only.
        tipoCodBar(22, 341, "ITAU SEM LINHA");
        campoLayout(22, 0, 1, "Carteira", "CARTEIRA", 20, 3);
        // Bank 237 gives the lookup test a type it must leave out for supplier bank 341. It has no
        // layout rows.
        tipoCodBar(30, 237, "BRADESCO COBRANCA");
    }
    // The Itaú page on a row of type Tipo, modality "01" (codes unchecked).
    void itau(const Value& tipo, const std::function<void(Tela&)>& passos, const char* fornecedor = "341") {
        q_.Close();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(341)},
               {"MODALIDADE_PAGAMENTO", Value("01")},
               {"ID_TIPO_CODBAR", tipo},
               {"VALOR_DOCUMENTO", Value(10.0)}});
        mostra(false, [&](Tela& t) {
            // Fields can be assigned only while the dataset is in edit or insert, and calling Edit
            // just from browse leaves a row already being edited or inserted as it is.
            if (q_.State() == db::dsBrowse) q_.Edit();
            if (fornecedor)
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(fornecedor);
            else
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
            passos(t);
        });
    }
    // The user enters a code with Enter.
    void entra(Tela& t, const std::string& edit, const std::string& codigo) {
        t.UserType(edit, codigo);
        t.PressKey(ui::VK_RETURN);
    }
};

// The length needed comes from the layout's furthest field end: start 20 plus length 25 minus 1 is
// 44. One digit fewer is refused before a column is written, even though the value field alone
// would fit in 43 digits.
TEST_F(SplitTest, ACodeAsLongAsTheLayoutIsSplitAndOneShorterIsRefusedWithBothLengths) {
    itau(Value(20), [&](Tela& t) {
        script.Expect(DialogKind::Error,
                      "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                      "banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras informado "
                      "possui apenas 43 posições.");
        entra(t, "edtCodBarItau", kBarra.substr(0, 43));
        // The row still holds the 10 that itau gave it; a partial split would show 123.45 here.
        EXPECT_EQ(campo("VALOR_DOCUMENTO"), "10");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "<null>");
        // The refusal still rebuilt the grid.
        EXPECT_EQ(grade(), (std::vector<std::string>{"Valor=10", "Campo Livre= "}));
        entra(t, "edtCodBarItau", kBarra);
        // The value digits 0000012345 are cents, so the column receives 12345 / 100 = 123.45. The
        // grid shows the same amount with a decimal comma.
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "1091234567890123456789012");
        EXPECT_EQ(grade(), (std::vector<std::string>{"Valor=123,45", "Campo Livre=1091234567890123456789012"}));
    });
}

// The row's stored boleto value is the title's own (120), so the save after
// each refusal meets only what the refused code left behind.
TEST_F(SplitTest, NoPieceOfARefusedCodeIsLeftInTheRowThatIsSaved) {
    const std::string digitos =
        "Atenção! Código de Barra Incorreto!\rO fator de vencimento e o valor do código devem conter somente dígitos.";
    const std::string dv = "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
    // Three copies, each spoilt in one place. Index 11 is position 12 and index 9 is position 10,
    // both inside the value. The sign is put on the first value digit, where "-000012345" still
    // reads as a number, so a check by number parsing alone would let it through.
    std::string letra = kBarra, sinal = kBarra, errado = kBarra;
    letra[11] = 'A';                           // in the value
    sinal[9] = '-';                            // in the value
    // Index 4 is position 5. The replacement is picked to differ from the correct digit whatever
    // that is: a 1 becomes 2, and anything else becomes 1.
    errado[4] = kBarra[4] == '1' ? '2' : '1';  // the general check digit
    struct Caso {
        const char* nome;
        int banco;  // the page: Itaú, or Santander, whose code edit keeps the whole barcode
        const char* edit;
        const char* modalidade;  // "01": codes unchecked on leaving; "31": checked
        std::string codigo;
        bool sai;  // left the edit rather than pressed Enter
        std::string erro;
        const char* valor;  // VALOR_DOCUMENTO afterwards
    };
    const std::vector<Caso> casos = {
        // A split refused on Enter leaves the row as it was.
        {"a letter in the value, split by Enter", 341, "edtCodBarItau", "01", letra, false, digitos, "120"},
        {"a sign in the value, split by Enter", 341, "edtCodBarItau", "01", sinal, false, digitos, "120"},
        // A code refused on leaving takes the earlier good code's pieces with it.
        {"a wrong check digit left, after a good code", 341, "edtCodBarItau", "31", errado, true, dv, "<null>"},
        {"a wrong Santander check digit left, after a good code", 33, "edtCodBarSantander", "31", errado, true, dv,
         "<null>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case's row is closed before linha sets up the next one.
        q_.Close();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)},
               {"MODALIDADE_PAGAMENTO", Value(c.modalidade)},
               {"ID_TIPO_CODBAR", Value(20)},
               {"VALOR_DOCUMENTO", Value(120.0)}});
        mostra(false, [&](Tela& t) {
            if (q_.State() == db::dsBrowse) q_.Edit();
            q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(std::to_string(c.banco));
            // Read before anything is typed, because the Enter cases must find this same factor
            // after the refusal.
            const std::string fator = campo("FATOR_VENCIMENTO");
            if (c.sai) {
                // A good code first: its pieces are in the row.
                entra(t, c.edit, kBarra);
                // Moving to another control runs the exit of the code edit. The good code has to
                // pass it without a dialog, which is why the error is announced only afterwards.
                t.UserFocus("DBEdit2");
                EXPECT_EQ(campo("CAMPO_LIVRE"), "1091234567890123456789012");
                // The Santander page also stores the whole barcode, so that column has something
                // to lose on the refusal; on the Itaú page it is null from the start.
                EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), c.banco == 33 ? kBarra : "<null>");
            }
            script.Expect(DialogKind::Error, c.erro);
            if (c.sai) {
                t.UserType(c.edit, c.codigo);
                t.UserFocus("DBEdit2");
            } else {
                entra(t, c.edit, c.codigo);
            }
            // The save after the refusal posts the row without the code.
            q_.Post();
            EXPECT_EQ(q_.State(), db::dsBrowse);
            EXPECT_EQ(campo("VALOR_DOCUMENTO"), c.valor);
            EXPECT_EQ(campo("CAMPO_LIVRE"), "<null>");
            EXPECT_EQ(campo("FATOR_VENCIMENTO"), c.sai ? "<null>" : fator);
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), "<null>");
            // Announced as the last step because the question comes after the steps have ended,
            // while mostra is finishing. The answer No drops the changes.
            script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
        });
        // Checked once per case and after mostra, so the closing question is included and a dialog
        // that failed to appear is reported under the case it belongs to.
        EXPECT_EQ(script.Verify(), "");
    }
}

// A floating column is not the sum of its pieces. The text so far and the next piece are put
// together and parsed again: "12,5" followed by "07" becomes "12,507".
TEST_F(SplitTest, PiecesOfOneColumnAreJoinedInOrderAndAFloatingColumnParsesTheJoinedText) {
    // Modality "01" leaves the check digits unchecked, so a made-up code will do. Index 9 is
    // position 10 (1250), index 19 is position 20 (07123) and index 29 is position 30 (55555).
    std::string codigo(44, '0');
    codigo.replace(9, 4, "1250");
    codigo.replace(19, 5, "07123");
    codigo.replace(29, 5, "55555");
    itau(Value(21), [&](Tela& t) {
        entra(t, "edtCodBarItau", codigo);
        // 1250 / 100 gives 12.5; the next piece follows its text "12,5".
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 12.507);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "0712355555");
        // One grid row per caption and column.
        EXPECT_EQ(grade(), (std::vector<std::string>{"Campo Livre=0712355555", "Valor=12,51"}));
    });
}

// Two different nothings are compared. A type without rows for the chosen layout closes the grid,
// while a row without a type leaves the grid as it was last built. In both cases the code is
// accepted in silence and the columns stay untouched.
TEST_F(SplitTest, WithoutLayoutRowsOrWithoutATypeTheSplitChangesNothing) {
    itau(Value(22), [&](Tela& t) {
        t.UserSelect("rgTipoLayoutItau", 1);
        EXPECT_EQ(grade(), (std::vector<std::string>{"closed"})) << "no typed-line rows: the grid shows nothing";
        t.UserType("edtCodBarItau", kBarra);
        t.UserFocus("DBEdit2");
        // Carteira has a barcode row at position 20, so a split that ignored the chosen layout
        // would put 109 here.
        EXPECT_EQ(campo("CARTEIRA"), "<null>");
        EXPECT_EQ(campo("VALOR_DOCUMENTO"), "10");
        EXPECT_EQ(grade(), (std::vector<std::string>{"closed"}));
        // Back on the barcode rows, then the type emptied: the grid stays.
        t.UserSelect("rgTipoLayoutItau", 0);
        EXPECT_EQ(grade(), (std::vector<std::string>{"Carteira= "}));
        q_.FieldByName("ID_TIPO_CODBAR")->Clear();
        entra(t, "edtCodBarItau", kBarra);
        EXPECT_EQ(campo("CARTEIRA"), "<null>");
        // With type 22 this choice closed the grid above; with the type empty it no longer has an
        // effect.
        t.UserSelect("rgTipoLayoutItau", 1);
        EXPECT_EQ(grade(), (std::vector<std::string>{"Carteira= "}));
    });
}

TEST_F(SplitTest, ChangingTheLayoutRebuildsTheGridWithTheRowsValuesWithoutSplittingAgain) {
    itau(Value(20), [&](Tela& t) {
        entra(t, "edtCodBarItau", kBarra);
        // A marker value. Splitting the barcode again by the typed-line row, ten digits from
        // position 11, would overwrite it with 0000123451.
        q_.FieldByName("NOSSO_NUMERO")->SetAsString("77");
        t.UserSelect("rgTipoLayoutItau", 1);
        EXPECT_EQ(grade(), (std::vector<std::string>{"Nosso Número=77"}));
        EXPECT_EQ(campo("NOSSO_NUMERO"), "77");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "1091234567890123456789012");
    });
}

// Typing in the grid's edit alone changes no column. The value is written when the grid moves to
// another row or when the focus leaves the edit, and both routes are taken here, one for each
// field.
TEST_F(SplitTest, AGridValueReachesItsColumnWhenTheGridScrollsOrItsEditIsLeftAndNoRowCanBeAdded) {
    itau(Value(20), [&](Tela& t) {
        entra(t, "edtCodBarItau", kBarra);
        auto& grid = t.C<ui::TDBCtrlGrid>("grdCampoBoletoItau");
        // Asserted rather than expected, because the next check reads the second row by index.
        ASSERT_EQ(grid.ShownRows().size(), 2u);
        EXPECT_EQ(grid.ShownRows()[1].Texts,
                  (std::vector<std::pair<std::string, std::string>>{{"DESCRICAO_CAMPO", "Campo Livre"},
                                                                    {"VALOR_CAMPO", "1091234567890123456789012"}}));
        t.UserType("dbeCampoBoletoItau", "55,5");
        // This writes the first row's 55,5 and also brings the grid to Campo Livre, which is why
        // "ABC" below goes to the other column.
        grid.UserScroll(1);
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 55.5);
        t.UserType("dbeCampoBoletoItau", "ABC");
        t.UserFocus("DBEdit2");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "ABC");
        // Down from the last field: refused without a word.
        const int silenciosos = ui::Application().SilentAborts();
        grid.UserScroll(1);
        EXPECT_EQ(ui::Application().SilentAborts(), silenciosos + 1);
        EXPECT_EQ(t.Q_Grid.State(), db::dsBrowse);
        EXPECT_EQ(grade(), (std::vector<std::string>{"Valor=55,5", "Campo Livre=ABC"}));
    });
}

// This page has two radio groups that look alike. The layout for the split and the grid comes from
// rgTipoLayoutBradesco, and rg_Linha_Barra has no say in it.
TEST_F(SplitTest, TheBradescoCnab240PageSplitsAndShowsByItsOwnRadio) {
    banco(237, "BRADESCO", Value("CNAB 240"));
    tipoCodBar(31, 237, "BRADESCO 240");
    campoLayout(31, 0, 1, "Carteira", "CARTEIRA", 20, 3);
    campoLayout(31, 1, 1, "Nosso Número", "NOSSO_NUMERO", 11, 10);
    linha({{"CODIGO_BANCO_MODALIDADE", Value(237)},
           {"MODALIDADE_PAGAMENTO", Value("01")},
           {"ID_TIPO_CODBAR", Value(31)}});
    mostra(false, [&](Tela& t) {
        // The layout name is set before MostraTabBanco, which chooses the page by it.
        t.leiaute_pagfor = "CNAB 240";
        t.MostraTabBanco();
        if (q_.State() == db::dsBrowse) q_.Edit();
        // Put on the opposite choice on purpose: if the split followed this group, it would use
        // the typed-line row and Carteira would stay null instead of receiving positions 20 to 22,
        // 109.
        t.C<ui::TRadioGroup>("rg_Linha_Barra").SetItemIndex(1);
        entra(t, "edtCodBarBradesco", kBarra);
        EXPECT_EQ(campo("CARTEIRA"), "109");
        EXPECT_EQ(grade(), (std::vector<std::string>{"Carteira=109"}));
        t.UserSelect("rgTipoLayoutBradesco", 1);
        EXPECT_EQ(grade(), (std::vector<std::string>{"Nosso Número= "}));
        EXPECT_EQ(t.C<ui::TLabel>("Label230").Caption(), "Linha Digitável");
    });
}

// Before a post the grid overrides the row, including the grid rows the user did not touch. A
// column changed elsewhere while the grid shows an older value is therefore written back to the
// grid's value.
TEST_F(SplitTest, EveryGridRowIsWrittenIntoTheRowBeforeItIsPosted) {
    itau(Value(20), [&](Tela& t) {
        q_.BeforePost = [&](db::TDataSet* d) {
            AmbienteModalidade a;
            // The amounts equal the 120 typed below, so the checks before saving find no
            // difference, provided the grid has been written into the row first.
            a.ValorLiquido = a.Valor = a.ValorAberto = a.ValorAtualizado = 120;
            a.SetaValorCampoBoleto = [&] { t.SetaValorCampoBoleto(); };
            AntesDeGravarModalidade(*d, a);
        };
        entra(t, "edtCodBarItau", kBarra);
        // The column changed elsewhere, the amount typed in the grid and not
        // left yet: neither has reached the row.
        q_.FieldByName("CAMPO_LIVRE")->SetAsString("OUTRO");
        t.UserType("dbeCampoBoletoItau", "120");
        // Still the amount from the split: the edit has not been left, so the post itself has to
        // fetch the 120.
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
        q_.Post();
        EXPECT_EQ(q_.State(), db::dsBrowse);
        EXPECT_DOUBLE_EQ(q_.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 120);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "1091234567890123456789012");
        // The posted row waits for the detail's save.
        script.Expect(DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
    });
}

// The lookup is filtered by the supplier's bank, so the row starts without a type and the choice
// in the dialog has to supply it. Accepting it fills the column, the description and the grid in
// one go.
TEST_F(SplitTest, TheTypeLookupOffersTheSupplierBanksTypesAndItsExitDescribesTheTypeAndRebuildsTheGrid) {
    itau(Value(), [&](Tela& t) {
        // The handler is registered before the click, since the click does not return until the
        // dialog is closed.
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
            auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
            std::vector<std::string> tipos;
            for (q.First(); !q.Eof(); q.Next()) tipos.push_back(q.FieldByName("Descrição")->AsString());
            EXPECT_EQ(tipos, (std::vector<std::string>{"ITAU COBRANCA", "ITAU EM PEDAÇOS", "ITAU SEM LINHA"}));
            ASSERT_TRUE(q.Locate("Código", Value(20.0)));
            p.UserClick("B_OK");
        });
        EXPECT_EQ(t.C<ui::TSpeedButton>("psqTipoCodBarItau").Hint(), "Pesquisa Banco");
        t.UserClick("psqTipoCodBarItau");
        EXPECT_EQ(campo("ID_TIPO_CODBAR"), "20");
        EXPECT_EQ(t.C<ui::TLabel>("lblTipoCodBarItau").Caption(), "ITAU COBRANCA");
        EXPECT_EQ(grade(), (std::vector<std::string>{"Valor=10", "Campo Livre= "}));
        // A type of another bank is not described, but the grid follows it.
        q_.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(30);
        // The exit is called directly because assigning the field in code moves no focus. Type 30
        // belongs to bank 237 while the supplier bank is 341, so the description is emptied.
        t.CampoTipoCodBarExit("dbtTipoCodBarItau");
        EXPECT_EQ(t.C<ui::TLabel>("lblTipoCodBarItau").Caption(), "");
    });
}

// Both pages send the user to the supplier-bank field, but the Itaú type field explains why in a
// message box and the Banco do Brasil button just aborts.
TEST_F(SplitTest, WithoutASupplierBankTheTypeFieldsRefuseAndTheBancoDoBrasilLookupSaysNothing) {
    itau(
        Value(20),
        [&](Tela& t) {
            script.ExpectMessageBox("Informe o banco do fornecedor/pagamento para continuar!")
                .WithCaption(".:: Advertência ::.");
            t.UserFocus("dbtTipoCodBarItau");
            t.UserFocus("DBEdit2");
            // The focus ends here although the user was heading for DBEdit2: the refusal overrides
            // the move.
            EXPECT_EQ(foco(), "dbtCodBancoFornItau");
        },
        nullptr);
    q_.Close();
    linha({{"CODIGO_BANCO_MODALIDADE", Value(1)}});
    mostra(false, [&](Tela& t) {
        if (q_.State() == db::dsBrowse) q_.Edit();
        q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        const int silenciosos = ui::Application().SilentAborts();
        t.UserClick("psqTipoCodBarBB");
        EXPECT_EQ(ui::Application().SilentAborts(), silenciosos + 1);
        EXPECT_EQ(foco(), "dbtCodBancoFornBB");
    });
}

// The pages test different things before opening the lookup: Itaú whether the button is enabled,
// Banco do Brasil whether the field is enabled, Banrisul whether the button is visible. The cases
// switch one of these at a time, so swapping one condition for another makes a case fail.
TEST_F(SplitTest, F3InATypeFieldPressesItsLookupOnlyWhereThePageAllowsIt) {
    struct Caso {
        const char* nome;
        int banco;
        const char* campo;
        const char* botao;
        std::function<void(Tela&)> prepara;
        bool abre;
    };
    const std::vector<Caso> casos = {
        {"Itaú, button enabled", 341, "dbtTipoCodBarItau", "psqTipoCodBarItau", [](Tela&) {}, true},
        {"Itaú, button disabled", 341, "dbtTipoCodBarItau", "psqTipoCodBarItau",
         [](Tela& t) { t.C<ui::TSpeedButton>("psqTipoCodBarItau").SetEnabled(false); }, false},
        {"Banco do Brasil, field enabled, button disabled", 1, "dbtTipoCodBarBB", "psqTipoCodBarBB",
         [](Tela& t) { t.C<ui::TSpeedButton>("psqTipoCodBarBB").SetEnabled(false); }, true},
        {"Banco do Brasil, field disabled", 1, "dbtTipoCodBarBB", "psqTipoCodBarBB",
         [](Tela& t) { t.C<ui::TDBEdit>("dbtTipoCodBarBB").SetEnabled(false); }, false},
        {"Banrisul, button visible", 41, "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", [](Tela&) {}, true},
        {"Banrisul, button hidden", 41, "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra",
         [](Tela& t) { t.C<ui::TSpeedButton>("btnBanrisulTipoCodigoBarra").SetVisible(false); }, false},
        {"Sicoob has no key handler", 756, "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", [](Tela&) {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        q_.Close();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)}, {"CODIGO_BANCO_FORNECEDOR", Value("341")}});
        int abertas = 0;
        // Registered only where the lookup should open. Escape cancels it, so the type must still
        // be null afterwards.
        if (c.abre)
            script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
                ++abertas;
                p.PressKey(ui::VK_ESCAPE);
            });
        mostra(false, [&](Tela& t) {
            c.prepara(t);
            // 114 is the virtual key code of F3. It is held in a variable because key handlers
            // take the key by reference and may change it.
            std::uint16_t f3 = 114;
            t.C<ui::TDBEdit>(c.campo).KeyDown(f3, 0);
            EXPECT_EQ(campo("ID_TIPO_CODBAR"), "<null>") << "a cancelled lookup changes nothing";
            // Undoes whatever prepara switched off or hid, without asking which case ran, so that
            // no case passes its state on.
            t.C<ui::TSpeedButton>(c.botao).SetEnabled(true);
            t.C<ui::TSpeedButton>(c.botao).SetVisible(true);
            t.C<ui::TDBEdit>(c.campo).SetEnabled(true);
        });
        EXPECT_EQ(abertas, c.abre ? 1 : 0);
        EXPECT_EQ(script.Verify(), "");
    }
}

}  // namespace
}  // namespace payables::testing
