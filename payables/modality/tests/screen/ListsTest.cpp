// The payment-kind lists of the bank pages: the code each position stores,
// the presets of new and changed rows, the messages some kinds give, and
// the lookup lists of the banks whose kinds come from the database.
#include <map>

#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Tries the lists through the screen itself: a case puts a bank and start values in the current
// row, selects a position as a user would, and reads the unsaved columns while the screen is open.
// campo gives "<null>" for a null column, so null and an empty text stay distinct in the expected
// values.
class ListsTest : public ModalityScreenFixture {
protected:
    // The row of bank Banco shown (new or stored), item Item picked in List.
    void escolhe(int banco, bool novo, const std::string& lista, int item, const std::function<void(Tela&)>& depois,
                 const std::vector<std::pair<std::string, Value>>& antes = {}) {
        if (!novo) linha({{"CODIGO_BANCO_MODALIDADE", Value(banco)}});
        abre();
        // The order inside the callback matters: bank, start values, then the selection, so that
        // the list finds the row as the case describes it. depois must run in here too, because
        // mostra cancels unsaved changes once the callback returns.
        mostra(novo, [&](Tela& t) {
            q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(Value(banco));
            for (const auto& [c, v] : antes) {
                // A null Value empties the column, which lets a case undo what showing the row may
                // already have put there.
                if (v.isNull())
                    q_.FieldByName(c)->Clear();
                else
                    q_.FieldByName(c)->SetValue(v);
            }
            t.C<ui::TWinControl>(lista).UserSelectItem(item);
            depois(t);
        });
        q_.Close();
    }
};

// Walks nine lists position by position on new rows. The expected code and caption come from
// ItensModalidade at the same index, so this shows that list and table agree; the next test
// compares literal codes instead.
TEST_F(ListsTest, EveryFixedListStoresTheCodeOfThePositionAndItsCaption) {
    // clang-format off
    const std::vector<std::pair<const char*, int>> listas = {
        {"dbFormaLancamentoReal", 356},  {"dbFormaLancamentoUnb", 409},       {"dbFormaLancamentoCtb", 745},
        {"dbFormaLancamentoItau", 341},  {"dbFormaLancamentoSantander", 33}, {"DBCBFormaLancamentoBradesco", 237},
        {"dbFormaLancamento", 1},        {"DBComboBox1", 237},               {"DBComboBox2", 399}};
    // clang-format on
    for (const auto& [lista, banco] : listas) {
        const auto& itens = ItensModalidade(lista);
        for (std::size_t i = 0; i < itens.size(); ++i) {
            // An entry without a code has nothing to compare, but i still counts it, so later
            // entries keep matching the item indexes of the list.
            if (!itens[i].Codigo) continue;
            SCOPED_TRACE(std::string(lista) + " item " + std::to_string(i));
            // Position 0 of the Santander list raises a message about the account, and the script
            // must know of it before the selection.
            if (std::string(lista) == "dbFormaLancamentoSantander" && i == 0)
                script.ExpectMessageBox("possua uma conta no Banco Santander");
            escolhe(banco, true, lista, static_cast<int>(i), [&](Tela&) {
                EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), itens[i].Codigo);
                EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), itens[i].Caption);
            });
        }
    }
    EXPECT_EQ(script.Verify(), "");
}

// Holds codes as literals and uses stored rows. A position is not a code: in the Bradesco list
// position 31 stores "25", 12 stores "30" and 0 stores "99".
TEST_F(ListsTest, SomeCodesByPositionAsTheBanksDefineThem) {
    struct Caso {
        const char* lista;
        int item;
        const char* codigo;
        const char* descricao;
    };
    // Descriptions are compared whole, so the tab or blank that ends some captions belongs to the
    // expected text and must not be trimmed.
    const std::vector<Caso> casos = {
        {"DBCBFormaLancamentoBradesco", 31, "25", "Tributo - IPVA\t"},
        {"DBCBFormaLancamentoBradesco", 12, "30", "Liquidação de Títulos do Próprio Banco"},
        {"DBCBFormaLancamentoBradesco", 0, "99", "Cadastro de favorecidos \t"},
        {"dbFormaLancamentoCtb", 2, "073", "Cheque administrativo"},
        {"dbFormaLancamentoItau", 21, "45", "PIX TRANSFERÊNCIA"},
        {"dbFormaLancamentoUnb", 6, "05", "Tributo - DARF Simples"},
        {"DBComboBox2", 5, "34", "Arrecadação de Tributos Federais"},
    };
    // A list added to casos needs its bank here too, since at() throws for a missing name.
    const std::map<std::string, int> bancos = {{"DBCBFormaLancamentoBradesco", 237},
                                               {"dbFormaLancamentoCtb", 745},
                                               {"dbFormaLancamentoItau", 341},
                                               {"dbFormaLancamentoUnb", 409},
                                               {"DBComboBox2", 399}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lista) + " " + c.codigo);
        escolhe(bancos.at(c.lista), false, c.lista, c.item, [&](Tela&) {
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), c.codigo);
            EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), c.descricao);
        });
    }
}

// Runs each case on a new and on a stored row. Where novo and alterado differ, only the new row
// gets the preset: position 3 of the Bradesco list gives FINALIDADE_DOC "01" to a new row and
// leaves null on a stored one. Where they agree, as with "30" from position 3 of
// dbFormaLancamento, both rows get the value.
TEST_F(ListsTest, PresetsOfANewRowAreNotAppliedToAChangedOne) {
    struct Caso {
        const char* lista;
        int banco, item;
        const char* coluna;
        const char* novo;
        const char* alterado;
    };
    const std::vector<Caso> casos = {
        {"DBCBFormaLancamentoBradesco", 237, 3, "FINALIDADE_DOC", "01", "<null>"},
        {"DBCBFormaLancamentoBradesco", 237, 3, "TIPO_CONTRIBUINTE", "2", "<null>"},
        {"dbFormaLancamentoItau", 341, 0, "FINALIDADE_DOC", "20", "<null>"},
        {"dbFormaLancamentoSantander", 33, 2, "TIPO_PESSOA_FAVORECIDO", "F", "J"},
        {"dbFormaLancamentoUnb", 409, 0, "CODIGO_COMPENSACAO", "5", "<null>"},
        {"dbFormaLancamentoReal", 356, 7, "CODIGO_RECEITA_TRIBUTO", "6106", "<null>"},
        // Always, new or changed.
        {"dbFormaLancamentoReal", 356, 14, "NUMERO_PARCELA_NOTIFICACAO", "5", "5"},
        {"dbFormaLancamentoUnb", 409, 7, "FINALIDADE_DOC", "6", "6"},
        {"DBComboBox2", 399, 3, "TIPO_CONTA", "2", "2"},
        {"DBComboBox2", 399, 0, "TIPO_CONTA", "1", "<null>"},
        {"DBComboBox1", 237, 0, "TIPO_DOCUMENTO", "05", "<null>"},
        {"DBComboBox1", 237, 4, "CAMPO_LIVRE", "C", "<null>"},
        {"dbFormaLancamento", 1, 11, "CODIGO_RECEITA_TRIBUTO", "6106", "<null>"},
        {"dbFormaLancamento", 1, 3, "FINALIDADE_DOC", "30", "30"},
    };
    for (const Caso& c : casos)
        for (const bool novo : {true, false}) {
            SCOPED_TRACE(std::string(c.lista) + " " + std::to_string(c.item) + " " + c.coluna +
                         (novo ? " new" : " changed"));
            // With FINALIDADE_DOC and TIPO_CONTA emptied first, a value found there comes from the
            // selection. TIPO_PESSOA_FAVORECIDO starts at "J" so that the Santander case can tell
            // a row left alone ("J") from one given the preset ("F").
            escolhe(c.banco, novo, c.lista, c.item,
                    [&](Tela&) { EXPECT_EQ(campo(c.coluna), novo ? c.novo : c.alterado); },
                    {{"TIPO_PESSOA_FAVORECIDO", Value("J")}, {"FINALIDADE_DOC", Value()}, {"TIPO_CONTA", Value()}});
        }
}

// Three positions start from the same values. 21 copies the key from the supplier and empties
// account and QR code; 22 empties the account, keeps the QR code and leaves the key null; 0 keeps
// the account. The first two hide the account tab, and the third must show it again on the same
// screen object.
TEST_F(ListsTest, ItauPixItemsTakeTheSuppliersKeyClearTheAccountAndShowOnlyThePixPage) {
    run("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'acme@acme.com' WHERE CODIGO_FORNECEDOR = 100");
    const std::vector<std::pair<std::string, Value>> conta = {{"CODIGO_BANCO_FORNECEDOR", Value("1")},
                                                              {"CODIGO_AGENCIA_FORNECEDOR", Value("1")},
                                                              {"CONTA_CORRENTE_FORNECEDOR", Value("3")},
                                                              {"PIX_QRCODE", Value("QR")},
                                                              {"TIPO_CHAVE", Value()},
                                                              {"CHAVE_PIX", Value()}};
    escolhe(
        341, false, "dbFormaLancamentoItau", 21,
        [&](Tela& t) {
            EXPECT_EQ(campo("CHAVE_PIX"), "acme@acme.com");
            EXPECT_EQ(campo("TIPO_CHAVE"), "02");
            for (const char* c :
                 {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "PIX_QRCODE"})
                EXPECT_EQ(campo(c), "<null>") << c;
            EXPECT_EQ(t.C<ui::TPageControl>("pgFormaLancItau").ActivePage()->Name(), "tbPIX");
            EXPECT_FALSE(t.C<ui::TTabSheet>("TabCreditoCCItau").TabVisible());
            // Position 21 sets the purpose on a stored row too, unlike position 0, which leaves it
            // null there in the presets test.
            EXPECT_EQ(campo("FINALIDADE_DOC"), "20");
        },
        conta);
    escolhe(
        341, false, "dbFormaLancamentoItau", 22,
        [&](Tela& t) {
            for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
                EXPECT_EQ(campo(c), "<null>") << c;
            EXPECT_EQ(campo("PIX_QRCODE"), "QR");
            EXPECT_FALSE(t.C<ui::TTabSheet>("TabCreditoCCItau").TabVisible());
        },
        conta);
    escolhe(
        341, false, "dbFormaLancamentoItau", 0,
        [&](Tela& t) {
            EXPECT_TRUE(t.C<ui::TTabSheet>("TabCreditoCCItau").TabVisible());
            EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "3");
        },
        conta);
}

// Position 0 looks at the favoured bank: 341 brings the message, becomes 33 and gets compensation
// code "000", while 33 passes without a message. Later the title gets an observation, and position
// 5 warns of it while the other kinds tried stay silent.
TEST_F(ListsTest, SantanderAskesForASantanderAccountAndWarnsOfAnObservationItCannotSend) {
    // Item 0 with a favoured bank of another bank.
    script.ExpectMessageBox("É necessário que o fornecedor, possua uma conta no Banco Santander")
        .WithCaption(".:: Somente Transferência Bancária ::.");
    escolhe(33, false, "dbFormaLancamentoSantander", 0,
            [&](Tela&) {
                EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "33");
                EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "000");
            },
            {{"CODIGO_BANCO_FORNECEDOR", Value("341")}});
    EXPECT_EQ(script.Verify(), "");
    // The number of dialogs shown so far is the baseline, so the check below asks whether this one
    // selection added another.
    std::size_t vistos = script.Shown().size();
    escolhe(33, false, "dbFormaLancamentoSantander", 0, [&](Tela&) {}, {{"CODIGO_BANCO_FORNECEDOR", Value("33")}});
    EXPECT_EQ(script.Shown().size(), vistos);

    tituloCom("OBSERVACAO_PAGFOR", Value("PAGAR ANTES DAS 10H"));
    script.Expect(DialogKind::Warning, "O Título possui observação Pagamento Eletrônico");
    escolhe(33, false, "dbFormaLancamentoSantander", 5, [&](Tela&) { EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "16"); });
    EXPECT_EQ(script.Verify(), "");
    vistos = script.Shown().size();
    for (const int item : {1, 2, 3, 8}) escolhe(33, false, "dbFormaLancamentoSantander", item, [&](Tela&) {});
    escolhe(356, false, "dbFormaLancamentoReal", 2, [&](Tela&) { EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "03"); });
    EXPECT_EQ(script.Shown().size(), vistos);
}

// Position 4 takes its purpose from PAGAMENTO_FGTS: "98" for 0, "22" for 1. Positions 5 to 14
// empty the name and person type of the favoured party; 0 to 4 and 15 to 18 must leave both
// filled.
TEST_F(ListsTest, RealBillsByBarcodeFollowTheFgtsMarkAndItsTaxesEmptyTheFavouredParty) {
    for (const auto& caso : {std::pair{0, "98"}, {1, "22"}}) {
        // Plain variables, because a C++17 lambda cannot capture structured bindings; other tests
        // copy them in the capture list, as in f = fica.
        const int fgts = caso.first;
        const char* const finalidade = caso.second;
        SCOPED_TRACE(fgts);
        escolhe(356, true, "dbFormaLancamentoReal", 4, [&](Tela&) { EXPECT_EQ(campo("FINALIDADE_DOC"), finalidade); },
                {{"PAGAMENTO_FGTS", Value(fgts)}});
    }
    for (int item = 0; item < 19; ++item) {
        SCOPED_TRACE(item);
        const bool tributo = item >= 5 && item <= 14;
        escolhe(356, false, "dbFormaLancamentoReal", item,
                [&](Tela&) {
                    EXPECT_EQ(campo("RAZAO_SOCIAL_FAVORECIDO") == "<null>", tributo);
                    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO") == "<null>", tributo);
                },
                {{"RAZAO_SOCIAL_FAVORECIDO", Value("FULANO")}, {"TIPO_PESSOA_FAVORECIDO", Value("F")}});
    }
}

// Of the five Citibank positions only 2, stored as "073", keeps branch "004", and all five empty
// the purpose. For position 7 of the HSBC list the start value decides: bank 399 is removed, bank
// 341 stays.
TEST_F(ListsTest, CitibankKeepsTheBranchOnlyForTheAdministrativeChequeAndHsbcOtherBanksBoletoDropsBank399) {
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        escolhe(745, false, "dbFormaLancamentoCtb", item,
                [&](Tela&) {
                    EXPECT_EQ(campo("CODIGO_FILIAL"), item == 2 ? "004" : "<null>");
                    EXPECT_EQ(campo("FINALIDADE_DOC"), "<null>");
                },
                {{"CODIGO_FILIAL", Value("004")}, {"FINALIDADE_DOC", Value("1")}});
    }
    for (const auto& [banco, fica] : {std::pair{"399", "<null>"}, {"341", "341"}})
        escolhe(399, false, "DBComboBox2", 7,
                [&, f = fica](Tela& t) {
                    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), f);
                    EXPECT_EQ(t.C<ui::TPageControl>("PageControl3").ActivePage()->Name(), "TabSheet2");
                },
                {{"CODIGO_BANCO_FORNECEDOR", Value(banco)}});
}

// All positions start from the shared values in antes, so a case can name columns that change and
// columns that stay: position 0 turns bank 341 into 1, position 1 leaves agency 77 alone, position
// 5 makes both null.
TEST_F(ListsTest, DefineModalidadeBBItemByItemAndNothingOnAnotherBank) {
    struct Caso {
        int item;
        const char* codigo;
        std::vector<std::pair<const char*, const char*>> campos;
    };
    // Position 1 leaves an empty text in the account, not null; campo would give "<null>" for a
    // null, so the two cannot be mixed up.
    const std::vector<Caso> casos = {
        {0, "01", {{"CODIGO_BANCO_FORNECEDOR", "1"}, {"TIPO_CONTRIBUINTE", "<null>"}}},
        {1, "02", {{"CONTA_CORRENTE_FORNECEDOR", ""}, {"CODIGO_AGENCIA_FORNECEDOR", "77"}}},
        {3, "04", {{"FINALIDADE_DOC", "30"}, {"ID_CONTRIBUINTE", "<null>"}}},
        {5, "10", {{"CODIGO_BANCO_FORNECEDOR", "<null>"}, {"CODIGO_AGENCIA_FORNECEDOR", "<null>"}}},
        {8, "11", {{"FINALIDADE_DOC", "98"}, {"TIPO_CONTRIBUINTE", "2"}}},
        {11, "18", {{"CODIGO_RECEITA_TRIBUTO", "6106"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}}},
    };
    const std::vector<std::pair<std::string, Value>> antes = {{"CODIGO_BANCO_FORNECEDOR", Value("341")},
                                                              {"CODIGO_AGENCIA_FORNECEDOR", Value("77")},
                                                              {"CONTA_CORRENTE_FORNECEDOR", Value("9")},
                                                              {"TIPO_CONTRIBUINTE", Value(2)},
                                                              {"ID_CONTRIBUINTE", Value("X")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        escolhe(
            1, true, "dbFormaLancamento", c.item,
            [&](Tela&) {
                EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), c.codigo);
                // "11" and "18" show no document panel: the showing after the
                // list empties the person type of a new row.
                EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), c.item == 8 || c.item == 11 ? "<null>" : "F");
                for (const auto& [col, v] : c.campos) EXPECT_EQ(campo(col), v) << col;
            },
            antes);
    }
    // On another bank the list's choice changes nothing.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}, {"MODALIDADE_PAGAMENTO", Value("01")}});
    abre();
    mostra(false, [&](Tela& t) {
        // The method is called directly instead of through a user's selection. On bank 1 position
        // 5 stores "10"; on this row of bank 341 the kind must stay "01".
        t.C<ui::TDBComboBox>("dbFormaLancamento").SetItemIndex(5);
        t.DefineModalidadeBB();
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "<null>");
    });
}

// Each key goes through KeyDown and KeyPress, and reaches the default character handling only if
// KeyPress leaves it nonzero. A key is swallowed by being set to 0, so the zero, index -1 and the
// unchanged "01" together show that typing had no effect.
TEST_F(ListsTest, KeysTypedIntoTheBradescoPagforAndHsbcListsChangeNothing) {
    banco(237, "BRADESCO", "PAGFOR");
    for (const auto& caso : {std::pair{237, "DBComboBox1"}, {399, "DBComboBox2"}}) {
        const int codigo = caso.first;
        const char* const lista = caso.second;
        SCOPED_TRACE(lista);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(codigo)}, {"MODALIDADE_PAGAMENTO", Value("01")}});
        abre();
        mostra(false, [&](Tela& t) {
            ui::TDBComboBox& l = t.C<ui::TDBComboBox>(lista);
            l.SetStyle(ui::csDropDown);  // even a list that took typing
            l.SetFocus();
            for (char32_t k : {U'C', U'r', U'\r'}) {
                std::uint16_t tecla = static_cast<std::uint16_t>(k);
                l.KeyDown(tecla, {});
                char32_t c = k;
                l.KeyPress(c);
                if (c) l.DefaultKeyChar(c);
                EXPECT_EQ(c, 0u);
            }
            std::uint16_t baixo = 40;
            l.KeyDown(baixo, {});
            EXPECT_EQ(baixo, 0);
            EXPECT_EQ(l.ItemIndex(), -1);
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        });
        q_.Close();
    }
}

// These lists read their items from the database, so each round first inserts two kinds for its
// bank. Rows of earlier rounds remain, eight in the end, so a count of 2 also shows that the query
// keeps to the row's bank.
TEST_F(ListsTest, ALookupListStoresTheCodeAndTheTextShown) {
    for (const auto& [banco, lista] : std::vector<std::pair<int, const char*>>{{41, "cmbBanrisulModalidade"},
                                                                               {422, "cmbSafraModalidade"},
                                                                               {637, "cmbSofisaModalidade"},
                                                                               {756, "DBLkC_ModalidadeSicoob"}}) {
        SCOPED_TRACE(lista);
        for (const auto& [codigo, descricao] : {std::pair{"01", "CREDITO EM CONTA"}, {"45", "PIX TRANSFERENCIA"}})
            run("INSERT INTO TORVO_FIN.V_DESCRICAO_MODALIDADE_PAGTO (CODIGO_BANCO, MODALIDADE_PAGAMENTO, "
                "DESCRICAO_MODALIDADE) VALUES (:B, :M, :D)",
                {{"B", {}, Value(banco)}, {"M", {}, Value(codigo)}, {"D", {}, Value(std::string(descricao))}});
        linha({{"CODIGO_BANCO_MODALIDADE", Value(banco)}});
        abre();
        mostra(false, [&, l = lista](Tela& t) {
            // The list holds this bank's rows, by description.
            EXPECT_EQ(t.Q_ModalidadePagFor.RecordCount(), 2);
            // By description "CREDITO EM CONTA" comes before "PIX TRANSFERENCIA", so index 1 is
            // the kind "45".
            t.C<ui::TWinControl>(l).UserSelectItem(1);
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "45");
            EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "PIX TRANSFERENCIA");
        });
        q_.Close();
    }
}

}  // namespace
}  // namespace payables::testing
