// The pages of Banrisul, Safra, Sofisa and Sicoob: the sub-page each payment
// kind shows, the clearing chamber it sets, the presets and clearings of a
// new row, and a supplier bank the register does not know ending the display.
#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {
namespace {

// The screen with the supplier-bank exits watched: each exit run is noted,
// and bank 998 is refused as the register's check refuses an unknown bank.
class TelaRegional : public Tela {
public:
    TelaRegional() : Tela("TF_Titulo_Pagar_Detalhe_Modalidade") {}
    // The field names in the order their exits ran, kept until a test clears them. A showing may
    // add names too, so tests clear the list before the step they want to observe.
    std::vector<std::string> saidas;

protected:
    // The name is noted before the bank is looked at, so a refused exit is recorded as well. An
    // empty list therefore proves that no exit was called, not just that none succeeded.
    void SaiBancoFornecedor(const std::string& campo) override {
        saidas.push_back(campo);
        // Abort() throws ui::EAbort, so the base class never handles bank 998. A page that ran
        // this exit during its display would be cut short at that point, which the last test
        // relies on.
        if (C<ui::TCustomEdit>(campo).Text() == "998") ui::Abort();
        Tela::SaiBancoFornecedor(campo);
    }
};

// The tests look at a page in two stages: the MostraPagina methods choose the sub-page and set its
// controls, and the AjustaCampos methods then preset and clear columns of a new row. exibe() runs
// both in that order, while mostraPagina() and ajusta() run one of them so that the row can be
// checked in between.
class RegionalPagesTest : public ModalityScreenFixture {
protected:
    void SetUp() override {
        // The base set-up has already made a plain screen. It is freed and replaced, and both
        // pointers then name the same object: the fixture's helpers work through tela, and
        // regional gives access to the noted exits.
        ModalityScreenFixture::SetUp();
        tela->Free();
        regional = ui::Create<TelaRegional>(&ui::Application(), "F_Titulo_Pagar_Detalhe_Modalidade");
        tela = regional;
    }

    // The set-up and then the adjustment of the bank's page, as the
    // display of the sub-page runs them.
    static void exibe(Tela& t, int banco) {
        switch (banco) {
        case 41:
            t.MostraPaginaBanrisul();
            t.AjustaCamposBanrisul();
            break;
        case 422:
            t.MostraPaginaSafra();
            t.AjustaCamposSafra();
            break;
        case 637:
            t.MostraPaginaSofisa();
            t.AjustaCamposSofisa();
            break;
        default:
            t.MostraPaginaSicoob();
            t.AjustaCamposSicoob();
            break;
        }
    }
    // Only the set-up, for tests that check what it leaves behind before the adjustment changes
    // it. As in exibe(), every other bank number means Sicoob.
    static void mostraPagina(Tela& t, int banco) {
        switch (banco) {
        case 41: t.MostraPaginaBanrisul(); break;
        case 422: t.MostraPaginaSafra(); break;
        case 637: t.MostraPaginaSofisa(); break;
        default: t.MostraPaginaSicoob(); break;
        }
    }
    // Only the adjustment, which can thus run after a test has altered the row by hand.
    static void ajusta(Tela& t, int banco) {
        switch (banco) {
        case 41: t.AjustaCamposBanrisul(); break;
        case 422: t.AjustaCamposSafra(); break;
        case 637: t.AjustaCamposSofisa(); break;
        default: t.AjustaCamposSicoob(); break;
        }
    }
    // Writes to the current record, so it belongs inside a showing, while the row is being edited.
    // A null value goes through Clear() so that the column ends up null, which campo() reports as
    // "<null>".
    void poe(const std::string& coluna, const Value& v) {
        if (v.isNull())
            q_.FieldByName(coluna)->Clear();
        else
            q_.FieldByName(coluna)->SetValue(v);
    }
    // A row of the bank shown, new or stored with the given columns.
    void mostraLinha(int banco, bool novo, const std::vector<std::pair<std::string, Value>>& colunas,
                     const std::function<void(Tela&)>& passos) {
        // A stored row must be in the table before the query opens. The columns are copied first
        // because the bank is added to them and the argument is constant.
        if (!novo) {
            auto c = colunas;
            c.emplace_back("CODIGO_BANCO_MODALIDADE", Value(banco));
            linha(c);
        }
        abre();
        mostra(novo, [&](Tela& t) {
            // A new row gets its columns only after the showing has begun, the bank first. The
            // first display of the screen therefore ran without them, and the steps have to call
            // the page methods themselves.
            if (novo) {
                poe("CODIGO_BANCO_MODALIDADE", Value(banco));
                for (const auto& [c, v] : colunas) poe(c, v);
            }
            passos(t);
        });
        // Closed so that the next case can insert and open a row of its own within the same test.
        q_.Close();
    }
    const char* ativa(Tela& t, const char* paginas) {
        ui::TPageControl& pc = t.C<ui::TPageControl>(paginas);
        return pc.Visible() && pc.ActivePage() ? pc.ActivePage()->Name().c_str() : "<none>";
    }
    // Looks at the tabs alone and not at the page control holding them, so an empty list means
    // that each sheet was hidden individually.
    std::vector<std::string> abasVisiveis(Tela& t, const char* paginas) {
        std::vector<std::string> out;
        ui::TPageControl& pc = t.C<ui::TPageControl>(paginas);
        for (int i = 0; i < pc.PageCount(); ++i)
            if (pc.Pages(i)->TabVisible()) out.push_back(pc.Pages(i)->Name());
        return out;
    }
    // Changes the supplier with code 100, so it must run before the rows whose adjustment is to
    // pick up the key.
    void fornecedorComPix(const char* tipo, const char* chave) {
        run("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_CHAVE = :T, CHAVE_PIX = :C WHERE CODIGO_FORNECEDOR = 100",
            {{"T", {}, Value(tipo)}, {"C", {}, Value(chave)}});
    }

    // The same screen as tela, under its own type. It is not a second object and must not be freed
    // separately.
    TelaRegional* regional = nullptr;
};

// Every row starts with chamber "009" and person type "J", values that none of the expected
// results contain. Whatever is found after each stage was therefore written or cleared by the page
// methods.
TEST_F(RegionalPagesTest, BanrisulNewCreditRowsTakeTheirChamberAndTransferCodes) {
    struct Caso {
        const char* modalidade;
        bool camaraAposPagina;          // chamber enabled after the set-up
        const char* compensacaoPagina;  // CODIGO_COMPENSACAO after the set-up
        bool camaraFinal;
        const char *compensacao, *finalidadeTed, *finalidadeDoc, *servico, *forma;
    };
    // "05" is a credit sub-page of the set-up but not of the adjustment:
    // only the common start runs for it.
    const std::vector<Caso> casos = {
        {"03", false, "700", false, "700", "5", "20", "01", "01"},
        {"10", true, "<null>", false, "018", "5", "20", "01", "01"},
        {"05", false, "700", false, "700", "<null>", "<null>", "<null>", "<null>"},
        {"41", false, "018", false, "018", "5", "20", "01", "01"},
        {"01", true, "<null>", true, "<null>", "5", "20", "01", "01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade);
        mostraLinha(41, true,
                    {{"MODALIDADE_PAGAMENTO", Value(c.modalidade)},
                     {"CODIGO_COMPENSACAO", Value("009")},
                     {"TIPO_PESSOA_FAVORECIDO", Value("J")}},
                    [&](Tela& t) {
                        t.MostraPaginaBanrisul();
                        EXPECT_STREQ(ativa(t, "pgcBanrisulTipoDocumentos"), "tabBanrisulContaCorrente");
                        // The list must hold exactly one name, so the sheets of the other
                        // sub-pages have to be hidden and not just inactive.
                        EXPECT_EQ(abasVisiveis(t, "pgcBanrisulTipoDocumentos"),
                                  std::vector<std::string>{"tabBanrisulContaCorrente"});
                        EXPECT_EQ(t.C<ui::TControl>("rgpBanrisulCamaraCompensacao").Enabled(), c.camaraAposPagina);
                        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.compensacaoPagina);
                        // None of these kinds is a PIX kind, so the PIX panel stays locked; the
                        // next test finds it open for "45".
                        EXPECT_FALSE(t.C<ui::TControl>("pnlBanrisulPix").Enabled());
                        t.AjustaCamposBanrisul();
                        EXPECT_EQ(t.C<ui::TControl>("rgpBanrisulCamaraCompensacao").Enabled(), c.camaraFinal);
                        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.compensacao);
                        // For "05" the four codes below stay null, because the adjustment has no
                        // presets for it.
                        EXPECT_EQ(campo("FINALIDADE_TED"), c.finalidadeTed);
                        EXPECT_EQ(campo("FINALIDADE_DOC"), c.finalidadeDoc);
                        EXPECT_EQ(campo("COMP_TIPO_SERVICO"), c.servico);
                        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), c.forma);
                        // The person type of the common start, which the
                        // favoured-party defaults may replace afterwards.
                        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), "F");
                        // The common start's taxpayer kind goes with the tax
                        // columns a credit kind clears.
                        EXPECT_EQ(campo("TIPO_CONTRIBUINTE"), std::string(c.modalidade) == "05" ? "2" : "<null>");
                    });
    }
}

TEST_F(RegionalPagesTest, BanrisulPixToBankDetailsKeepsTheAccountAndTakesTheSuppliersKey) {
    // The supplier's key kind is "02", unlike the "05" chosen below, so the test can tell which of
    // the two ends up in the row.
    fornecedorComPix("02", "pagamentos@acme.com.br");
    // The bank, branch and account should survive when bank details are chosen. The QR code and
    // due date do not belong to such a transfer and are there to be cleared.
    const std::vector<std::pair<std::string, Value>> conta = {{"MODALIDADE_PAGAMENTO", Value("45")},
                                                              {"CODIGO_BANCO_FORNECEDOR", Value(341)},
                                                              {"CODIGO_AGENCIA_FORNECEDOR", Value("1234")},
                                                              {"CONTA_CORRENTE_FORNECEDOR", Value("56789")},
                                                              {"PIX_QRCODE", Value("qr")},
                                                              {"DATA_VENCIMENTO_BOLETO", Value(46000)}};
    // The user picks "Dados Bancários" and the adjustment runs again.
    mostraLinha(41, true, conta, [&](Tela& t) {
        t.MostraPaginaBanrisul();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "009");
        EXPECT_TRUE(t.C<ui::TControl>("pnlBanrisulPix").Enabled());
        EXPECT_TRUE(t.C<ui::TControl>("ckb_Banrisul_tipo_chave_pix").Enabled());
        EXPECT_FALSE(t.C<ui::TControl>("rgpBanrisulCamaraCompensacao").Enabled());
        // The choice is made after the set-up, which would otherwise clear it on a new row, and
        // before the adjustment, which decides by it whether the account stays.
        poe("TIPO_CHAVE", Value("05"));
        t.AjustaCamposBanrisul();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "009");
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "56789");
        // The chosen kind "05" is kept while the key itself still comes from the supplier, whose
        // own kind is "02".
        EXPECT_EQ(campo("TIPO_CHAVE"), "05");
        EXPECT_EQ(campo("CHAVE_PIX"), "pagamentos@acme.com.br");
        EXPECT_EQ(campo("PIX_QRCODE"), "<null>");
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO"), "<null>");
        EXPECT_EQ(t.V_ModalidadePagamento, "45");
    });
    // With no key kind chosen (the set-up clears it on a new row) the
    // account goes and both key columns come from the supplier.
    mostraLinha(41, true, conta, [&](Tela& t) {
        // Both stages run without a choice between them, so the same columns as before now lose
        // the account.
        exibe(t, 41);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "<null>");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "<null>");
        EXPECT_EQ(campo("TIPO_CHAVE"), "02");
        EXPECT_EQ(campo("CHAVE_PIX"), "pagamentos@acme.com.br");
        // The index counts from zero, so the supplier's kind "02" selects the second choice.
        EXPECT_EQ(t.C<ui::TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix").ItemIndex(), 1);
    });
}

// For a changed row the set-up must write the chamber, since the adjustment leaves such rows
// alone. For a new row the set-up writes nothing and the value appears only after the adjustment.
TEST_F(RegionalPagesTest, SofisaAndSicoobWriteTheChamberOfAChangedRowThemselvesAndLeaveANewOneToTheAdjustment) {
    struct Caso {
        int banco;
        bool novo;
        const char* modalidade;
        const char* compensacaoPagina;
        const char* compensacaoFinal;
        bool camara;
    };
    // With bank 637 and kind "41", a changed row goes from "999" to "018" in the set-up, while a
    // new one is still null there and gets "018" from the adjustment. Kinds "05" and "01" clear
    // the "999" and leave the choice to the user.
    const std::vector<Caso> casos = {
        {637, false, "41", "018", "018", false},      {637, true, "41", "<null>", "018", false},
        {637, false, "03", "700", "700", false},      {637, false, "05", "<null>", "<null>", true},
        {756, false, "01", "<null>", "<null>", true}, {756, false, "43", "018", "018", false},
        {756, true, "03", "<null>", "700", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + (c.novo ? " new " : " changed ") + c.modalidade);
        mostraLinha(c.banco, c.novo, {{"MODALIDADE_PAGAMENTO", Value(c.modalidade)}}, [&](Tela& t) {
            // "999" is a value no kind sets, so a changed row that still held it would show that
            // the set-up did not write. A new row starts null, so null after the set-up means it
            // was left alone.
            poe("CODIGO_COMPENSACAO", c.novo ? Value() : Value("999"));
            mostraPagina(t, c.banco);
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.compensacaoPagina);
            ajusta(t, c.banco);
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.compensacaoFinal);
            const char* camara = c.banco == 637 ? "rgpSofisaCamaraCompensacao" : "cxDBRadioGroup28";
            // Locked whenever the kind fixes the chamber, and open for the kinds that leave it
            // null.
            EXPECT_EQ(t.C<ui::TControl>(camara).Enabled(), c.camara);
            const char* aba = c.banco == 637 ? "tabSofisaContaCorrente" : "TbSCreditoCCSicoob";
            EXPECT_STREQ(ativa(t, c.banco == 637 ? "pgcSofisaTipoDocumentos" : "PgCSicoob"), aba);
        });
    }
}

// Only the set-up runs here, so the chamber of new and stored rows alike must come from it and not
// from the adjustment.
TEST_F(RegionalPagesTest, SafraShowsTheChamberOfItsTransferKindAndHidesItForACheque) {
    struct Caso {
        const char* modalidade;
        bool painel;
        const char* caption;
        const char* camara;  // value the chamber choice shows
    };
    // Three kinds share one caption and differ in the chamber: "02" for TED, "01" for DOC and "03"
    // for CC. The cheque uses the same sheet under another caption, without a chamber.
    const std::vector<Caso> casos = {
        {"TED", true, "DOC / TED / Crédito em Conta", "02"},
        {"DOC", true, "DOC / TED / Crédito em Conta", "01"},
        {"CC", true, "DOC / TED / Crédito em Conta", "03"},
        {"CHQ", false, "Cheque Administrativo", ""},
    };
    // Each kind is tried on a new and on a stored row with the same expectations.
    for (const bool novo : {true, false})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.modalidade) + (novo ? " new" : " changed"));
            mostraLinha(422, novo, {{"MODALIDADE_PAGAMENTO", Value(c.modalidade)}}, [&](Tela& t) {
                t.MostraPaginaSafra();
                EXPECT_STREQ(ativa(t, "pgcSafraTipoDocumentos"), "tabSafraContaCorrente");
                EXPECT_EQ(t.C<ui::TPanel>("pnlSafraCamaraCompensacao").Visible(), c.painel);
                EXPECT_EQ(t.C<ui::TTabSheet>("tabSafraContaCorrente").Caption(), c.caption);
                ui::TDBRadioGroup& camara = t.C<ui::TDBRadioGroup>("rgpSafraCamaraCompensacao");
                // The control's own value is compared, not just the column, because it is what the
                // user sees. It is empty for a cheque.
                EXPECT_EQ(camara.Value(), c.camara);
                // The lock and the column are checked only where the panel is visible; for a
                // cheque the panel is hidden and the choice cannot be reached.
                if (c.painel) {
                    EXPECT_FALSE(camara.Enabled());
                    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.camara);
                }
                // The button for the supplier's bank stays usable for every kind in the table, the
                // cheque included.
                EXPECT_TRUE(t.C<ui::TControl>("btnSafraBancoFornecedor").Enabled());
            });
        }
}

TEST_F(RegionalPagesTest, ASafraRowHoldingAnExclusionKeepsItsCodesHoweverOftenItIsShown) {
    // Stored codes survive every showing; a new row or an empty choice
    // takes "Outros" and "Inclusão".
    mostraLinha(422, false,
                {{"MODALIDADE_PAGAMENTO", Value("TED")},
                 {"INDICATIVO_FORMA_PAGAMENTO", Value("03")},
                 {"TIPO_DOCUMENTO", Value("DUP")}},
                [&](Tela& t) {
                    // The second pass starts from what the first one left behind, so a code that
                    // is overwritten only on a repeated display would be caught as well.
                    for (int vez = 0; vez < 2; ++vez) {
                        exibe(t, 422);
                        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "03");
                        EXPECT_EQ(campo("TIPO_DOCUMENTO"), "DUP");
                        // The choice on the screen must agree with the column, otherwise it would
                        // show an inclusion while the row holds "03".
                        EXPECT_EQ(t.C<ui::TDBRadioGroup>("rgSafraCodigoOcorrencia").Value(), "03");
                    }
                });
    // Neither code is stored here, so both defaults are filled in although the row is not new.
    mostraLinha(422, false, {{"MODALIDADE_PAGAMENTO", Value("CC")}}, [&](Tela& t) {
        exibe(t, 422);
        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "01");
        EXPECT_EQ(campo("TIPO_DOCUMENTO"), "OUT");
    });
    // A new row does not keep the "03" it was given: the set-up alone puts it back to "01". The
    // rule that protects stored codes depends on the row being stored, not on the column being
    // filled.
    mostraLinha(422, true, {{"MODALIDADE_PAGAMENTO", Value("DOC")}, {"INDICATIVO_FORMA_PAGAMENTO", Value("03")}},
                [&](Tela& t) {
                    t.MostraPaginaSafra();
                    EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "01");
                    EXPECT_EQ(campo("TIPO_DOCUMENTO"), "OUT");
                });
    // The boleto sub-page fills only empty choices, and captions its tab.
    mostraLinha(422, false, {{"MODALIDADE_PAGAMENTO", Value("COB")}, {"INDICATIVO_FORMA_PAGAMENTO", Value("05")}},
                [&](Tela& t) {
                    exibe(t, 422);
                    EXPECT_STREQ(ativa(t, "pgcSafraTipoDocumentos"), "tabSafraTitulo");
                    EXPECT_EQ(t.C<ui::TTabSheet>("tabSafraTitulo").Caption(), "Liquidação de cobrança");
                    // The stored "05" stays and only the empty document type is filled, so each of
                    // the two columns is judged by itself.
                    EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "05");
                    EXPECT_EQ(campo("TIPO_DOCUMENTO"), "OUT");
                });
}

// These rows are stored ones and only the set-up runs, so captions, lengths and visibility do not
// depend on the adjustment.
TEST_F(RegionalPagesTest, TaxSubPagesCaptionTheExerciseAndShowTheReferenceOnlyForDarfNormal) {
    struct Caso {
        int banco;
        const char* modalidade;
        const char* aba;
        const char* rotulo;
        int tamanho;
        bool referencia;
    };
    // The allowed length equals the number of letters in the caption's pattern: 6 for MMAAAA and 8
    // for DDMMAAAA. Kinds "16" and "18" share the long form, yet only "16" shows the reference.
    const std::vector<Caso> casos = {
        {637, "25", "tabSofisaTributo", "Exercício (MMAAAA)", 6, false},
        {637, "16", "tabSofisaTributo", "Exercício (DDMMAAAA)", 8, true},
        {637, "18", "tabSofisaTributo", "Exercício (DDMMAAAA)", 8, false},
        {41, "17", "tabBanrisulTributo", "Exercício (MMAAAA)", 6, false},
        {41, "16", "tabBanrisulTributo", "Exercício (DDMMAAAA)", 8, true},
        {756, "17", "TbSTributoSicoob", "Exercício (MMAAAA)", 6, false},
        {756, "16", "TbSTributoSicoob", "Exercício (DDMMAAAA)", 8, true},
    };
    struct Nomes {
        const char *paginas, *painel, *rotulo, *exercicio, *referencia, *codigo;
    };
    // Translates the bank into the control names of its page, so that one loop can check all
    // three. Numbers other than 637 and 41 get the Sicoob names, in line with the helpers of the
    // fixture.
    auto nomes = [](int banco) -> Nomes {
        if (banco == 637)
            return {"pgcSofisaTipoDocumentos",
                    "pnlSofisaFavorecido",
                    "LblExercicioSofisa",
                    "edtExercicioSofisa",
                    "edtSofisaTributoNumeroReferencia",
                    "ettSofisaTributoCodPagamento"};
        if (banco == 41)
            return {"pgcBanrisulTipoDocumentos",
                    "PnlBanrisulFavorecido",
                    "LblExercicioBanrisul",
                    "edtExercicioBanrisul",
                    "edtBanrisulTributoNumeroReferencia",
                    "ettBanrisulTributoCodPagamento"};
        return {"PgCSicoob", "PnlFavorecidoCPF_CNPJSicoob", "LblExercicioSicoob", "DBEditExercicioSicoob", "DBEdit189",
                "DBText25"};
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.modalidade);
        const Nomes n = nomes(c.banco);
        mostraLinha(c.banco, false, {{"MODALIDADE_PAGAMENTO", Value(c.modalidade)}}, [&](Tela& t) {
            mostraPagina(t, c.banco);
            EXPECT_STREQ(ativa(t, n.paginas), c.aba);
            EXPECT_EQ(t.C<ui::TLabel>(n.rotulo).Caption(), c.rotulo);
            EXPECT_EQ(t.C<ui::TDBEdit>(n.exercicio).MaxLength(), c.tamanho);
            // The reference and the payment code appear and disappear together, so both are
            // compared with the same flag.
            EXPECT_EQ(t.C<ui::TControl>(n.referencia).Visible(), c.referencia);
            EXPECT_EQ(t.C<ui::TControl>(n.codigo).Visible(), c.referencia);
            // A tax sub-page hides the panel of the favoured party; the next test finds it visible
            // once no sub-page is shown.
            EXPECT_FALSE(t.C<ui::TPanel>(n.painel).Visible());
        });
    }
}

TEST_F(RegionalPagesTest, AKindOutsideEveryListHidesTheSubPagesAndShowsTheFavouredParty) {
    struct Pagina {
        int banco;
        const char* antes;  // a kind shown first, so there is something to hide
        const char* paginas;
        const char* painel;
    };
    for (const Pagina& p : std::vector<Pagina>{{41, "01", "pgcBanrisulTipoDocumentos", "PnlBanrisulFavorecido"},
                                               {422, "TED", "pgcSafraTipoDocumentos", "PnlSafraFavorecido"},
                                               {637, "16", "pgcSofisaTipoDocumentos", "pnlSofisaFavorecido"},
                                               {756, "17", "PgCSicoob", "PnlFavorecidoCPF_CNPJSicoob"}}) {
        SCOPED_TRACE(p.banco);
        // Both displays happen in one showing of a new row, so the second has to undo what the
        // first made visible. Without the check that the first one really showed a page, the test
        // could pass on a page that never appeared.
        mostraLinha(p.banco, true, {{"MODALIDADE_PAGAMENTO", Value(p.antes)}}, [&](Tela& t) {
            exibe(t, p.banco);
            ASSERT_TRUE(t.C<ui::TPageControl>(p.paginas).Visible());
            poe("MODALIDADE_PAGAMENTO", Value("99"));
            // A value of the test's own in a column that adjustments of other kinds do write. If
            // it is still "7" afterwards, none of them ran.
            poe("FINALIDADE_DOC", Value("7"));
            exibe(t, p.banco);
            EXPECT_FALSE(t.C<ui::TPageControl>(p.paginas).Visible());
            // Hiding the page control is not enough: each sheet must be hidden too, or one would
            // reappear with the control at the next known kind.
            EXPECT_TRUE(abasVisiveis(t, p.paginas).empty());
            EXPECT_TRUE(t.C<ui::TPanel>(p.painel).Visible());
            // Only the common start touched the row.
            EXPECT_EQ(campo("FINALIDADE_DOC"), "7");
            // The unknown "99" is not recorded, so the field still names the last kind the page
            // knew, "01" in the Banrisul case.
            EXPECT_EQ(t.V_ModalidadePagamento, p.antes);
        });
    }
}

// What counts is the kind the row comes from. Every case ends in a credit kind, and the barcode
// type is lost only when the earlier kind was a boleto or tax one.
TEST_F(RegionalPagesTest, ANewRowLeavingABoletoKindForCreditLosesItsBarcodeType) {
    struct Caso {
        int banco;
        const char* de;
        const char* para;
        bool perde;
    };
    // At Sofisa, going from "30" to "01" drops the type, while "03" to "01" keeps it because both
    // are credit kinds. At Sicoob the tax kind "17" counts like a boleto kind.
    const std::vector<Caso> casos = {
        {637, "30", "01", true}, {637, "03", "01", false}, {41, "31", "03", true},
        {41, "10", "01", false}, {756, "17", "41", true},  {756, "05", "01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.de + " -> " + c.para);
        mostraLinha(c.banco, true, {{"MODALIDADE_PAGAMENTO", Value(c.de)}}, [&](Tela& t) {
            exibe(t, c.banco);
            // The first display has recorded the old kind; the second must replace it with the new
            // one, which the last check of the case confirms.
            EXPECT_EQ(t.V_ModalidadePagamento, c.de);
            // The supplier's bank set a barcode type meanwhile.
            poe("ID_TIPO_CODBAR", Value(5));
            const char* banco = c.banco == 637  ? "LblBancoFornSofisa"
                                : c.banco == 41 ? "LblBancoFornBanrisul"
                                                : "LblBancoFornSicoob";
            const char* tipo = c.banco == 637  ? "LblTipoCodigoBarraSofisa"
                               : c.banco == 41 ? "LblTipoCodigoBarraBanrisul"
                                               : "LblTipoCodigoBarraSicoob";
            // The captions are written by hand so that there is text to lose. They have to follow
            // the column: both are emptied when the type is cleared and both stay when it is kept.
            t.C<ui::TLabel>(banco).SetCaption("ITAU");
            t.C<ui::TLabel>(tipo).SetCaption("BOLETO");
            poe("MODALIDADE_PAGAMENTO", Value(c.para));
            // The full display runs again as after a change of kind by the user, and the supplier
            // column is never filled in this test.
            exibe(t, c.banco);
            EXPECT_EQ(campo("ID_TIPO_CODBAR"), c.perde ? "<null>" : "5");
            EXPECT_EQ(t.C<ui::TLabel>(banco).Caption(), c.perde ? "" : "ITAU");
            EXPECT_EQ(t.C<ui::TLabel>(tipo).Caption(), c.perde ? "" : "BOLETO");
            EXPECT_EQ(t.V_ModalidadePagamento, c.para);
        });
    }
}

TEST_F(RegionalPagesTest, NewBoletoTaxAndPixRowsClearWhatTheirKindDoesNotSend) {
    // clang-format off
    const std::vector<std::pair<std::string, Value>> cheia = {
        {"CODIGO_COMPENSACAO", Value("700")},       {"FINALIDADE_TED", Value("5")},
        {"COMP_TIPO_SERVICO", Value("01")},         {"INDICATIVO_FORMA_PAGAMENTO", Value("02")},
        {"CODIGO_BARRA_BOLETO", Value("2379")},     {"ID_FGTS", Value("9")},
        {"NUMERO_REFERENCIA_TRIBUTO", Value("77")}, {"ID_PARAMETRO_PAGAMENTO_INSS", Value(3)},
        {"ID_TIPO_CODBAR", Value(5)},               {"VALOR_DOCUMENTO", Value(10)},
        {"CODIGO_BANCO_FORNECEDOR", Value(341)},    {"CHAVE_PIX", Value("x@y.com")},
        {"FINALIDADE_DOC", Value("7")}};
    // clang-format on
    struct Caso {
        int banco;
        const char* modalidade;
        // Lists only the columns that tell the kinds apart. The others are not compared, so a
        // column absent here may have either outcome.
        std::vector<std::pair<std::string, std::string>> esperado;
    };
    // Starting from the same full row, Banrisul's "31" turns purpose "7" into "3" and keeps
    // barcode type 5, while Sicoob's "17" also sets "3" but drops the type. Sicoob leaves ID_FGTS
    // at "9", which Banrisul clears, so the lists of the banks are not interchangeable.
    const std::vector<Caso> casos = {
        // clang-format off
        {41, "31",
         {{"CODIGO_COMPENSACAO", "<null>"}, {"INDICATIVO_FORMA_PAGAMENTO", "<null>"}, {"CODIGO_BARRA_BOLETO", "<null>"},
          {"ID_FGTS", "<null>"}, {"NUMERO_REFERENCIA_TRIBUTO", "<null>"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "<null>"},
          {"ID_TIPO_CODBAR", "5"}, {"FINALIDADE_DOC", "3"}, {"CODIGO_BANCO_FORNECEDOR", "341"}}},
        // clang-format on
        // Safra's boleto keeps its occurrence (the common start's "01") and
        // loses the barcode type and the purpose.
        // clang-format off
        {422, "CAB",
         {{"CODIGO_COMPENSACAO", "<null>"}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "OUT"},
          {"ID_TIPO_CODBAR", "<null>"}, {"FINALIDADE_DOC", "<null>"}}},
        {756, "17",
         {{"CODIGO_COMPENSACAO", "<null>"}, {"CODIGO_BARRA_BOLETO", "<null>"}, {"ID_TIPO_CODBAR", "<null>"},
          {"VALOR_DOCUMENTO", "<null>"}, {"NUMERO_REFERENCIA_TRIBUTO", "<null>"},
          {"ID_PARAMETRO_PAGAMENTO_INSS", "<null>"}, {"FINALIDADE_DOC", "3"}, {"ID_FGTS", "9"}}},
        // clang-format on
        // DARF Normal keeps its reference and payment code.
        {637,
         "16",
         {{"NUMERO_REFERENCIA_TRIBUTO", "77"},
          {"ID_PARAMETRO_PAGAMENTO_INSS", "3"},
          {"ID_TIPO_CODBAR", "<null>"},
          {"FINALIDADE_DOC", "3"}}},
        {637,
         "47",
         {{"CODIGO_BANCO_FORNECEDOR", "<null>"},
          {"CHAVE_PIX", "<null>"},
          {"CODIGO_COMPENSACAO", "700"},
          {"ID_FGTS", "9"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.modalidade);
        // No columns are passed, because the row must be filled after the showing has begun and
        // right before the adjustment under test.
        mostraLinha(c.banco, true, {}, [&](Tela& t) {
            // "x" is no real kind, so it shows afterwards whether the adjustment recorded the
            // current one.
            t.V_ModalidadePagamento = "x";
            for (const auto& [coluna, v] : cheia) poe(coluna, v);
            // The kind is set last, on top of the full row, and only the adjustment follows. Any
            // difference from the filled values is therefore its work, such as Safra's occurrence
            // going from "02" to "01".
            poe("MODALIDADE_PAGAMENTO", Value(c.modalidade));
            ajusta(t, c.banco);
            // The column name is added to the message, since the trace names only the bank and the
            // kind.
            for (const auto& [coluna, esperado] : c.esperado) EXPECT_EQ(campo(coluna), esperado) << coluna;
            // The PIX kinds of Sofisa do not count as a previous kind.
            EXPECT_EQ(t.V_ModalidadePagamento, std::string(c.modalidade) == "47" ? "x" : c.modalidade);
        });
    }
    // A changed row is never adjusted.
    mostraLinha(41, false, {{"MODALIDADE_PAGAMENTO", Value("31")}, {"CODIGO_COMPENSACAO", Value("700")}}, [&](Tela& t) {
        t.AjustaCamposBanrisul();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "700");
        EXPECT_EQ(campo("FINALIDADE_DOC"), "<null>");
    });
}

// Each case runs with bank 341, which is known, and 998, which is not. The display must get
// through with either, while leaving the field treats the unknown bank by page: credit pages
// refuse it and boleto pages just show no name.
TEST_F(RegionalPagesTest, ASupplierBankTheRegisterDoesNotKnowIsShownUnknownAndRefusedOnLeavingItsField) {
    struct Caso {
        int banco;
        const char* modalidade;
        const char* campoBanco;  // the column the bank is stored in
        const char* saida;       // the field whose exit runs
        const char* rotulo;      // the bank-name label of a boleto page
    };
    // A null label marks a credit page, and the test reads the kind of page from that further
    // down. The exit differs from page to page although the column is the same, because each
    // sub-page has its own edit for the bank.
    const std::vector<Caso> casos = {
        {41, "03", "CODIGO_BANCO_FORNECEDOR", "edtBanrisulBancoFornecedor", nullptr},
        {41, "30", "CODIGO_BANCO_FORNECEDOR", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul"},
        {422, "TED", "CODIGO_BANCO_FORNECEDOR", "edtSafraBancoFornecedor", nullptr},
        {422, "COB", "CODIGO_BANCO_FORNECEDOR", "edtSafraBancoFornecedorTT", "LblBancoFornSafra"},
        {637, "41", "CODIGO_BANCO_FORNECEDOR", "edtSofisaBancoFornecedor", nullptr},
        {637, "31", "CODIGO_BANCO_FORNECEDOR", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa"},
        {756, "03", "CODIGO_BANCO_FORNECEDOR", "DBEdit156", nullptr},
        {756, "30", "CODIGO_BANCO_FORNECEDOR", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob"},
    };
    for (const Caso& c : casos) {
        for (const char* fornecedor : {"341", "998"}) {
            SCOPED_TRACE(std::to_string(c.banco) + " " + c.modalidade + " bank " + fornecedor);
            const bool desconhecido = std::string(fornecedor) == "998";
            // Stored with the bank: the showing itself meets it.
            bool aberta = false;
            // Chamber "555" and an empty document type are starting values that the set-up is
            // expected to change, which shows later how far it got.
            mostraLinha(c.banco, false,
                        {{"MODALIDADE_PAGAMENTO", Value(c.modalidade)},
                         {c.campoBanco, Value(fornecedor)},
                         {"CODIGO_COMPENSACAO", Value("555")},
                         {"TIPO_DOCUMENTO", Value()}},
                        [&](Tela& t) {
                            // Reached only if the first display did not break off. The check after
                            // the showing reads this flag, because otherwise none of the
                            // expectations in here would run and the case would pass unnoticed.
                            aberta = true;
                            EXPECT_EQ(campo(c.campoBanco), fornecedor);
                            // The boleto page has a label for the bank's name, which must be blank
                            // for a bank that cannot be looked up.
                            if (c.rotulo && desconhecido) {
                                EXPECT_EQ(t.C<ui::TLabel>(c.rotulo).Caption(), "");
                            }
                            // Shown again: an unknown bank never runs its exit
                            // there, and the rest of the display goes on.
                            poe("CODIGO_COMPENSACAO", Value("555"));
                            poe("TIPO_DOCUMENTO", Value());
                            // The first display may have noted exits of its own. From here on the
                            // list reflects only the set-up on the next line.
                            regional->saidas.clear();
                            EXPECT_NO_THROW(mostraPagina(t, c.banco));
                            // A known bank runs the exit of its own sub-page exactly once, so the
                            // list holds that single field name. An unknown one leaves it empty.
                            EXPECT_EQ(regional->saidas,
                                      desconhecido ? std::vector<std::string>{} : std::vector<std::string>{c.saida});
                            const bool credito = c.rotulo == nullptr;
                            // Proof that the set-up went on after meeting the bank: Safra fills
                            // the empty document type, and the other credit pages replace or clear
                            // the "555". Their boleto pages are checked by the exits and the bank
                            // column alone.
                            if (c.banco == 422) {
                                EXPECT_EQ(campo("TIPO_DOCUMENTO"), "OUT");
                            } else if (credito) {
                                EXPECT_NE(campo("CODIGO_COMPENSACAO"), "555");
                            }
                            EXPECT_EQ(campo(c.campoBanco), fornecedor);
                            // Leaving the field: the credit pages refuse the
                            // unknown bank, the boleto pages show no name.
                            if (!desconhecido) return;
                            auto& f = t.C<ui::TDBEdit>(c.saida);
                            // Announced for credit pages only, so a message on a boleto page would
                            // be an unexpected one.
                            if (credito)
                                script.Expect(ui::DialogKind::Error,
                                              "Banco do Fornecedor não Localizado! Por favor, verifique!");
                            bool recusou = false;
                            try {
                                // The handler is called directly with the field as its sender, as
                                // leaving the field would do. It has to be assigned first, because
                                // calling an empty one would be an error of another sort.
                                ASSERT_TRUE(f.OnExit);
                                f.OnExit(&f);
                            } catch (const ui::EAbort&) {
                                recusou = true;
                            }
                            // EAbort is what keeps the user in the field, so it must be thrown on
                            // credit pages and must not be thrown on boleto pages.
                            EXPECT_EQ(recusou, credito);
                            if (c.rotulo) {
                                EXPECT_EQ(t.C<ui::TLabel>(c.rotulo).Caption(), "");
                            }
                        });
            // Checked outside the steps, where it is reached even if they never ran.
            EXPECT_TRUE(aberta);
        }
    }
    // No supplier bank: no exit.
    mostraLinha(637, false, {{"MODALIDADE_PAGAMENTO", Value("41")}, {"CODIGO_BANCO_FORNECEDOR", Value(0)}},
                [&](Tela& t) {
                    regional->saidas.clear();
                    // The same bank and kind ran its exit with 341 in the table above, so the zero
                    // alone makes the difference.
                    t.MostraPaginaSofisa();
                    EXPECT_TRUE(regional->saidas.empty());
                });
}

}  // namespace
}  // namespace payables::testing
