// The fields the Bradesco Pagfor and HSBC payment kinds lock, show or hide,
// and the small handlers of those pages: the DOC/TED kind and purposes, the
// balance-check time, the GPS code lookup, the FGTS boxes and the clear
// buttons of the bill sub-pages.
#include <optional>

#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Checks what a payment kind locks, shows or enables by giving the controls a known start,
// selecting a position and looking at them before the screen closes. One screen object serves all
// showings of a test, so a state left by one kind lasts until something sets it again, and several
// tests rest on that.
class StatesTest : public ModalityScreenFixture {
protected:
    void SetUp() override {
        // The base must run first: it creates the bank rows, and if it ran later it would put bank
        // 237 back to "CNAB 240".
        ModalityScreenFixture::SetUp();
        banco(237, "BRADESCO", "PAGFOR");
    }
    // Besides returning the flag, each call checks that the colour agrees with it: clMenu when
    // read-only, clWindow when not. A test that sets the flag by hand must set the colour too.
    bool somenteLeitura(Tela& t, const char* nome) {
        auto& e = t.C<ui::TDBEdit>(nome);
        EXPECT_EQ(e.Color(), e.ReadOnly() ? ui::clMenu : ui::clWindow) << nome;
        return e.ReadOnly();
    }
    // The field states the Pagfor kinds set, each from a given start.
    struct EstadoPagfor {
        bool valorSomenteLeitura, horaVisivel, tipoDocumentoVisivel, docTedHabilitado;
    };
    // Sets the amount's colour along with its flag, since somenteLeitura compares the two even
    // after kinds that leave the amount alone.
    void poeEstado(Tela& t, const EstadoPagfor& e) {
        t.C<ui::TDBEdit>("DBEditValor").SetReadOnly(e.valorSomenteLeitura);
        t.C<ui::TDBEdit>("DBEditValor").SetColor(e.valorSomenteLeitura ? ui::clMenu : ui::clWindow);
        t.C<ui::TControl>("AdrockDBDateTimeEdit4").SetVisible(e.horaVisivel);
        t.C<ui::TControl>("cxDBRadioGroup18").SetVisible(e.tipoDocumentoVisivel);
        for (const char* g : {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"})
            t.C<ui::TControl>(g).SetEnabled(e.docTedHabilitado);
    }
};

// Each kind runs once from all on and once from all off, because a state it does not name must
// come out as it went in. An empty optional marks such a state, and value_or(inicio) makes the
// start the expected value: after position 7 the amount is locked only if it was locked before,
// while position 0 unlocks it either way.
TEST_F(StatesTest, EachPagforKindSetsOnlyTheFieldStatesItNames) {
    struct Caso {
        int item;
        int pagina;
        std::optional<bool> valorSomenteLeitura, horaVisivel, tipoDocumentoVisivel, docTed;
    };
    const std::vector<Caso> casos = {
        {0, 0, false, false, true, {}}, {1, 3, true, {}, {}, {}},     {2, 1, false, false, {}, true},
        {3, 0, false, true, false, {}}, {4, 1, true, true, {}, true}, {5, 1, false, true, {}, true},
        {6, 2, true, {}, {}, {}},       {7, 4, {}, {}, {}, {}},
    };
    for (const Caso& c : casos)
        for (const bool inicio : {false, true}) {
            SCOPED_TRACE("item " + std::to_string(c.item) + (inicio ? " from all on" : " from all off"));
            linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"INSTRUCAO", Value("NOMINAL")}});
            abre();
            mostra(false, [&](Tela& t) {
                // Comes after the showing, which sets states of its own, and before the selection,
                // so that the kind really meets the given start.
                poeEstado(t, {inicio, inicio, inicio, inicio});
                t.C<ui::TWinControl>("DBComboBox1").UserSelectItem(c.item);
                auto& pc = t.C<ui::TPageControl>("PageControl2");
                EXPECT_EQ(pc.ActivePageIndex(), c.pagina);
                for (int p = 0; p < 5; ++p) EXPECT_EQ(pc.Pages(p)->TabVisible(), p == c.pagina) << p;
                EXPECT_EQ(somenteLeitura(t, "DBEditValor"), c.valorSomenteLeitura.value_or(inicio));
                EXPECT_EQ(t.C<ui::TControl>("AdrockDBDateTimeEdit4").Visible(), c.horaVisivel.value_or(inicio));
                EXPECT_EQ(t.C<ui::TControl>("cxDBRadioGroup18").Visible(), c.tipoDocumentoVisivel.value_or(inicio));
                for (const char* g : {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"})
                    EXPECT_EQ(t.C<ui::TControl>(g).Enabled(), c.docTed.value_or(inicio)) << g;
                // Only the credit empties the cheque order's instruction.
                EXPECT_EQ(campo("INSTRUCAO"), c.item == 0 ? "<null>" : "NOMINAL");
            });
            q_.Close();
        }
}

// CAMPO_LIVRE decides which of two purpose groups is seen: "C" shows AdrockRadioGroup3, "D" shows
// AdrockRadioGroup4, and null counts as "C".
TEST_F(StatesTest, ThePagforDocTedKindShowsThePurposesOfItsHolder) {
    for (const auto& [livre, outros, mesmo] : std::vector<std::tuple<Value, bool, bool>>{
             {Value("C"), true, false}, {Value("D"), false, true}, {Value(), true, false}}) {
        SCOPED_TRACE(livre.isNull() ? "none" : livre.toString());
        linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"CAMPO_LIVRE", livre}});
        abre();
        mostra(false, [&, o = outros, m = mesmo](Tela& t) {
            t.C<ui::TWinControl>("DBComboBox1").UserSelectItem(2);
            EXPECT_EQ(t.C<ui::TControl>("AdrockRadioGroup3").Visible(), o);
            EXPECT_EQ(t.C<ui::TControl>("AdrockRadioGroup4").Visible(), m);
            // A click on the kind switches them.
            t.C<ui::TWinControl>("AdrockRadioGroup2").UserSelectItem(m ? 0 : 1);
            EXPECT_EQ(t.C<ui::TControl>("AdrockRadioGroup3").Visible(), !o);
            EXPECT_EQ(t.C<ui::TControl>("AdrockRadioGroup4").Visible(), !m);
        });
        q_.Close();
    }
}

// Showing a stored row must set the controls without a selection and without filling columns. The
// same row is then moved to bank 341 in the table; as the screen object is the same, the amount
// would still be locked if the second showing did not unlock it.
TEST_F(StatesTest, ShowingAStoredPagforKindSetsItsStatesWritesNothingAndAnotherBankGetsTheAmountBack) {
    const std::int64_t id = linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}, {"MODALIDADE_PAGAMENTO", Value("07")}});
    abre();
    mostra(false, [&](Tela& t) {
        EXPECT_TRUE(somenteLeitura(t, "DBEditValor"));
        EXPECT_TRUE(t.C<ui::TControl>("AdrockDBDateTimeEdit4").Visible());
        EXPECT_EQ(t.C<ui::TPageControl>("PageControl2").ActivePageIndex(), 1);
        EXPECT_EQ(t.C<ui::TPageControl>("PageControl2").Pages(1)->Caption(), "TED CIP");
        // An edited TED CIP row is not given its new-row free field.
        EXPECT_EQ(campo("CAMPO_LIVRE"), "<null>");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "07");
    });
    q_.Close();
    run("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_MODALIDADE = 341 WHERE "
        "ID_TITULO_PAGAR_MODALIDADE = " +
        std::to_string(id));
    abre();
    mostra(false, [&](Tela& t) { EXPECT_FALSE(somenteLeitura(t, "DBEditValor")); });
}

TEST_F(StatesTest, TheTrackedBoletoShowsTheOtherBankPanelOnlyForAnotherBank) {
    for (const auto& [banco, visivel] :
         std::vector<std::pair<Value, bool>>{{Value(341), true}, {Value(237), false}, {Value(), false}}) {
        SCOPED_TRACE(banco.isNull() ? "none" : banco.toString());
        linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}});
        abre();
        mostra(false, [&, b = banco, v = visivel](Tela& t) {
            // Starts the panel in the opposite state, so that a selection which does nothing
            // fails: for 341 it begins hidden and must appear, for 237 or no bank it begins
            // visible and must go.
            t.C<ui::TPanel>("Panel14").SetVisible(!v);
            if (b.isNull())
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
            else
                q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(b);
            t.C<ui::TWinControl>("DBComboBox1").UserSelectItem(7);
            EXPECT_EQ(t.C<ui::TPanel>("Panel14").Visible(), v);
        });
        q_.Close();
    }
}

// The first six positions are selected on a row that holds GPS id 7, which only position 5 keeps;
// the others empty it. After that, stored kinds are shown without a selection, to check that the
// showing alone sets the same states.
TEST_F(StatesTest, EachHsbcKindPaintsAgencyAndAccountAndShowsTheGpsCodeOnlyForFederalTaxes) {
    struct Caso {
        int item;
        bool agenciaLeitura, contaLeitura, gps;
    };
    const std::vector<Caso> casos = {{0, false, false, false}, {1, false, true, false}, {2, false, false, false},
                                     {3, true, false, false},  {4, true, true, false},  {5, true, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        linha({{"CODIGO_BANCO_MODALIDADE", Value(399)},
               {"CODIGO_BANCO_FORNECEDOR", Value(399)},
               {"ID_PARAMETRO_PAGAMENTO_INSS", Value(7)}});
        abre();
        mostra(false, [&](Tela& t) {
            // Made visible first, because only then does its absence after position 3 prove that
            // the kind hid it.
            t.C<ui::TControl>("cxDBRadioGroup18").SetVisible(true);
            t.C<ui::TWinControl>("DBComboBox2").UserSelectItem(c.item);
            // Only the savings credit hides the document kind.
            EXPECT_EQ(t.C<ui::TControl>("cxDBRadioGroup18").Visible(), c.item != 3);
            EXPECT_EQ(somenteLeitura(t, "edtAgenciaHSBC"), c.agenciaLeitura);
            EXPECT_EQ(somenteLeitura(t, "edtContaHSBC"), c.contaLeitura);
            EXPECT_EQ(somenteLeitura(t, "edtTipoServicoHSBC"), c.gps);
            for (const char* g : {"DBEdit11", "SpeedButton9", "lblDescricaoGpsHSBC"})
                EXPECT_EQ(t.C<ui::TControl>(g).Visible(), c.gps) << g;
            EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), c.gps ? "7" : "<null>");
        });
        q_.Close();
    }
    // The boletos leave agency and account as they were; a stored federal
    // tax row is shown with its GPS code.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(399)}, {"MODALIDADE_PAGAMENTO", Value("34")}});
    abre();
    mostra(false, [&](Tela& t) {
        EXPECT_TRUE(t.C<ui::TControl>("DBEdit11").Visible());
        EXPECT_TRUE(somenteLeitura(t, "edtAgenciaHSBC"));
        // Position 6 hides the GPS field but does not touch the agency, which stays read-only from
        // the showing of kind "34".
        t.C<ui::TWinControl>("DBComboBox2").UserSelectItem(6);
        EXPECT_TRUE(somenteLeitura(t, "edtAgenciaHSBC"));
        EXPECT_FALSE(t.C<ui::TControl>("DBEdit11").Visible());
    });
    q_.Close();
    // A stored savings credit is shown without the document kind.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(399)}, {"MODALIDADE_PAGAMENTO", Value("05")}});
    abre();
    mostra(false, [&](Tela& t) {
        EXPECT_FALSE(t.C<ui::TControl>("cxDBRadioGroup18").Visible());
        EXPECT_EQ(t.C<ui::TTabSheet>("TabSheet1").Caption(), "Crédito em Conta Poupança");
    });
}

// Without a favoured party, position 0 leaves agency and account editable, as the HSBC table above
// expects; with one on the title both stay locked. A CODIGO_FAVORECIDO of 0 counts as none.
TEST_F(StatesTest, AnHsbcKindDoesNotUnlockTheFavouredPartysAccount) {
    tituloCom("CODIGO_FAVORECIDO", Value(55));
    linha({{"CODIGO_BANCO_MODALIDADE", Value(399)}});
    abre();
    mostra(false, [&](Tela& t) {
        t.C<ui::TWinControl>("DBComboBox2").UserSelectItem(0);
        EXPECT_TRUE(t.C<ui::TDBEdit>("edtAgenciaHSBC").ReadOnly());
        EXPECT_TRUE(t.C<ui::TDBEdit>("edtContaHSBC").ReadOnly());
    });
    // The next title, without a favoured party, gets them back.
    tituloCom("CODIGO_FAVORECIDO", Value(0));
    // The query is still open, so mostra returns to the same row; what differs is the title, which
    // tituloCom has updated and reopened.
    mostra(false, [&](Tela& t) {
        t.C<ui::TWinControl>("DBComboBox2").UserSelectItem(0);
        EXPECT_FALSE(t.C<ui::TDBEdit>("edtAgenciaHSBC").ReadOnly());
        EXPECT_FALSE(t.C<ui::TDBEdit>("edtContaHSBC").ReadOnly());
    });
}

// Runs the exit handlers on stored values. Null gets a default, but some other values are replaced
// as well: CAMPO_LIVRE keeps "C" and "D" and turns "X" into "C"; TIPO_CONTA keeps "12", while "1"
// and "2" both become "01".
TEST_F(StatesTest, TheExitsOfThePagforAndHsbcFieldsFillWhatIsEmpty) {
    struct Caso {
        const char* controle;
        const char* coluna;
        Value antes;
        const char* depois;
    };
    const std::vector<Caso> casos = {
        {"AdrockRadioGroup2", "FINALIDADE_DOC", Value(), "1"},
        {"AdrockRadioGroup2", "FINALIDADE_DOC", Value("7"), "7"},
        {"AdrockRadioGroup3", "TIPO_CONTA", Value(), "01"},
        {"AdrockRadioGroup3", "TIPO_CONTA", Value("1"), "01"},
        {"AdrockRadioGroup3", "TIPO_CONTA", Value("2"), "01"},
        {"AdrockRadioGroup3", "TIPO_CONTA", Value("12"), "12"},
        {"AdrockDBDateTimeEdit4", "CAMPO_LIVRE", Value(), "C"},
        {"AdrockDBDateTimeEdit4", "CAMPO_LIVRE", Value("D"), "D"},
        {"AdrockDBDateTimeEdit4", "CAMPO_LIVRE", Value("C"), "C"},
        {"AdrockDBDateTimeEdit4", "CAMPO_LIVRE", Value("X"), "C"},
        {"DBEdit5", "FINALIDADE_DOC", Value(), "20"},
        {"DBEdit5", "FINALIDADE_DOC", Value("30"), "30"},
        {"AdrockDBRadioGroup6", "FINALIDADE_DOC", Value(), "20"},
        {"AdrockDBRadioGroup6", "FINALIDADE_DOC", Value("30"), "30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + (c.antes.isNull() ? "empty" : c.antes.toString()));
        const bool hsbc = std::string(c.controle) == "DBEdit5" || std::string(c.controle) == "AdrockDBRadioGroup6";
        linha({{"CODIGO_BANCO_MODALIDADE", Value(hsbc ? 399 : 237)}, {c.coluna, c.antes}});
        abre();
        mostra(false, [&](Tela& t) {
            auto& ctl = t.C<ui::TWinControl>(c.controle);
            // Stops before calling a handler that is not set. ASSERT_TRUE returns from this lambda
            // only, so mostra still cancels the edit and closes the screen.
            ASSERT_TRUE(ctl.OnExit);
            ctl.OnExit(&ctl);
            EXPECT_EQ(campo(c.coluna), c.depois);
        });
        q_.Close();
    }
}

// Whether the document kind is visible decides the result: position 0 shows it and leaving
// cxDBRadioGroup10 writes "01"; position 3 hides it and the column stays null.
TEST_F(StatesTest, TheTrackedBoletosAccountKindFillsTheDocumentKindOnlyWhileItIsShown) {
    for (const bool visivel : {true, false}) {
        SCOPED_TRACE(visivel ? "shown" : "hidden");
        linha({{"CODIGO_BANCO_MODALIDADE", Value(237)}});
        abre();
        mostra(false, [&](Tela& t) {
            // Credit shows the document kind, real-time credit hides it.
            t.C<ui::TWinControl>("DBComboBox1").UserSelectItem(visivel ? 0 : 3);
            // Emptied after the selection, so that a value found below was written by the exit
            // handler.
            q_.FieldByName("TIPO_DOCUMENTO")->Clear();
            auto& ctl = t.C<ui::TWinControl>("cxDBRadioGroup10");
            ctl.OnExit(&ctl);
            EXPECT_EQ(campo("TIPO_DOCUMENTO"), visivel ? "01" : "<null>");
        });
        q_.Close();
    }
}

// The steps for the lookup dialog are registered before it opens and run while it is modal, inside
// the showing of the payment screen. A choice must fill id, code and description together; a
// cancelled lookup must leave the code as it was.
TEST_F(StatesTest, TheHsbcGpsLookupOffersTheCodesByDescriptionAndDescribesTheOneChosen) {
    run("INSERT INTO TORVO_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES "
        "(7, '2100', 'Empresas em Geral CNPJ'), (8, '2208', 'Empresas em Geral CEI'), "
        "(9, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP')");
    linha({{"CODIGO_BANCO_MODALIDADE", Value(399)}, {"MODALIDADE_PAGAMENTO", Value("34")}});
    abre();
    mostra(false, [&](Tela& t) {
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
            auto& g = static_cast<framework::TF_PesquisaGlobal&>(p);
            // The lower-case text must still find both descriptions with "Geral" and leave out
            // code "1007".
            g.Word_Search->SetText("geral");
            g.UserClick("B_Pesquisa");
            std::vector<std::string> codigos;
            for (g.Query.First(); !g.Query.Eof(); g.Query.Next()) codigos.push_back(g.Query.Fields()[0]->AsString());
            EXPECT_EQ(codigos, (std::vector<std::string>{"2100", "2208"}));
            // The loop has left the query past its last row, so the wanted code is located before
            // B_OK confirms it.
            ASSERT_TRUE(g.Query.Locate("Código", Value("2208")));
            p.UserClick("B_OK");
        });
        // F3 in the code field presses the lookup.
        t.UserFocus("DBEdit11");
        t.PressKey(114);
        EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "2208");
        EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), "8");
        EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS"), "Empresas em Geral CEI");
        // Cancelled: nothing changes.
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) { p.UserClick("B_Cancela"); });
        t.C<ui::TSpeedButton>("SpeedButton9").Click();
        EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "2208");
    });
    EXPECT_EQ(script.Verify(), "");
}

// The contributor kind starts at 1 on both kinds of row, and ticking the box makes it 2 on a new
// row only. Unticking stores "0" in PAGAMENTO_FGTS, not null.
TEST_F(StatesTest, AnFgtsBoxMarksTheRowAndANewRowTakesTheCpfContributorKind) {
    for (const auto& [caixa, banco] : std::vector<std::pair<const char*, int>>{{"ckPagFGTSBB", 1},
                                                                               {"ckPagFGTSReal", 356},
                                                                               {"CkBPgtoFGTSSicoob", 756},
                                                                               {"cxDBCheckBox1", 637},
                                                                               {"cxDBCheckBox2", 41}})
        for (const bool novo : {true, false}) {
            SCOPED_TRACE(std::string(caixa) + (novo ? " new" : " stored"));
            if (!novo) linha({{"CODIGO_BANCO_MODALIDADE", Value(banco)}, {"TIPO_CONTRIBUINTE", Value(1)}});
            abre();
            mostra(novo, [&, c = caixa, n = novo](Tela& t) {
                if (n) q_.FieldByName("TIPO_CONTRIBUINTE")->SetValue(Value(1));
                auto& box = t.C<ui::TDBCheckBox>(c);
                box.Toggle();
                EXPECT_EQ(campo("PAGAMENTO_FGTS"), "1");
                EXPECT_EQ(campo("TIPO_CONTRIBUINTE"), n ? "2" : "1");
                box.Toggle();
                EXPECT_EQ(campo("PAGAMENTO_FGTS"), "0");
            });
            q_.Close();
        }
}

// Each button empties one form of the bill and must leave the other. The four block columns go
// with the typed line: SpeedButton13 empties all four, SpeedButton27 none.
TEST_F(StatesTest, TheBillClearButtonsEmptyTheBarcodeOrTheTypedLineOfTheRow) {
    // Four blocks of twelve digits. The 44 digits of the barcode below are the first eleven of
    // each block, for example 43590024020 from 435900240209.
    const std::string linhaDigitavel = "846700000017435900240209024050002435842210108119";
    struct Caso {
        const char* botao;
        int banco;
        bool barra;
    };
    const std::vector<Caso> casos = {
        // clang-format off
        {"SpeedButton27", 237, true}, {"SpeedButton24", 33, true},  {"SpeedButton39", 41, true},
        {"SpeedButton30", 637, true}, {"btnCodBarraSofisaCtaTriComCodigoBarra", 637, true},
        {"SpeedButton13", 237, false}, {"SpeedButton28", 33, false}, {"SpeedButton32", 756, false},
        // clang-format on
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)},
               {"CODIGO_BARRA_BOLETO", Value("84670000001435900240200240500024384221010811")},
               {"LINHA_DIGITAVEL_BOLETO", Value(linhaDigitavel)}});
        abre();
        mostra(false, [&](Tela& t) {
            // Shows that the blocks are filled before the click, as otherwise finding them empty
            // afterwards would prove nothing. Block 2 is the twelve digits from offset 12,
            // 435900240209.
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO2"), linhaDigitavel.substr(12, 12));
            t.C<ui::TSpeedButton>(c.botao).Click();
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO") == "<null>", c.barra);
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO") == "<null>", !c.barra);
            for (int b = 1; b <= 4; ++b)
                EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO" + std::to_string(b)) == "<null>", !c.barra) << b;
        });
        q_.Close();
    }
}

}  // namespace
}  // namespace payables::testing
