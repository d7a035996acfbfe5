// The per-title detail: adding a title to a settlement under way (refusals,
// the prepared row, Tag after each way out) and the rules of the amounts
// and their accounts when a work row is saved.
#include <functional>

#include "settlement/dialog/tests/detalhe/DetalheFixture.h"

namespace settlement::testing {
namespace {

// The settlement dialog as far as the detail needs it: it opens the detail
// in add mode over the prepared rows, as "Adiciona" does.
class DialogoAdiciona : public IDialogoBaixa {
public:
    // The screen is held by reference and the step to run is moved in, so the screen must outlive
    // the dialog. The step runs once for each ShowModal.
    DialogoAdiciona(TF_Pagamento_Titulo_Novo& t, std::function<void(TF_Pagamento_Titulo_Novo_Baixa_Detalhe&)> a)
        : t_(t), adiciona_(std::move(a)) {}
    void DefineTotalLiquido(const std::string&) override {}
    void AbreDescIndice(int) override {}
    void DefineOperacao(const std::string&) override {}
    // Creates the detail over the screen's rows, gathers what an inclusion needs into dados_, and
    // hands the detail to the test's step. The detail is freed before returning, so a step must
    // copy out what it wants to check, such as Tag. Returning mrCancel ends the dialog without
    // confirming a settlement.
    ui::TModalResult ShowModal() override {
        auto* d = ui::Create<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(&ui::Application(),
                                                                     "F_Pagamento_Titulo_Novo_Baixa_Detalhe", t_);
        db::TQuery& w = t_.Q_Pagamento_Titulo;
        // The keys are joined with a comma after each one, the last included, so a single row with
        // key 7 gives "7,". The detail can then append the added key directly, which the
        // preparation test sees as "7,8".
        InclusaoDetalhe dados;
        for (w.First(); !w.Eof(); w.Next())
            dados.v_filtro_titulo_pagar += w.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() + ",";
        // The loop leaves the query at its end. Without going back to the first row, the supplier
        // and currency read below would not be those of the title that started the settlement.
        w.First();
        dados.v_cgc_fornecedor = w.FieldByName("CGC_FORNECEDOR")->AsString();
        dados.v_codigo_indice = w.FieldByName("CODIGO_INDICE")->AsFloat();
        dados.v_Indice_titulo = static_cast<int>(w.FieldByName("CODIGO_INDICE")->AsFloat());
        dados.v_codigoFornecedorAnterior = w.FieldByName("CODIGO")->AsFloat();
        // Stored before the step runs, because the steps pass DialogoAdiciona::dados_ to
        // IncluiTitulo and receive nothing but the detail as argument.
        dados_ = dados;
        adiciona_(*d);
        d->Free();
        return ui::mrCancel;
    }

private:
    TF_Pagamento_Titulo_Novo& t_;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa_Detalhe&)> adiciona_;

public:
    // Static, since the screen's factory creates the dialog and the tests hold no pointer to it.
    // Each ShowModal overwrites it.
    static inline InclusaoDetalhe dados_;
};

class DetalheTest : public DetalheFixture {
public:
    // Key of the title that started the settlement. Public because the case functions reach it
    // through a DetalheTest reference, which protected access would refuse from a class derived
    // from it.
    std::int64_t primeiro = 0;

protected:
    // A settlement by bank of one title under way; Adiciona runs in its dialog.
    void settlementWith(std::function<void(TF_Pagamento_Titulo_Novo_Baixa_Detalhe&)> adiciona) {
        // The factory must be defined before the click that asks for the dialog. The step is
        // captured by value because the factory stays registered after this method returns.
        TelasDaBaixa t = TelasDefinidas();
        t.Dialogo = [adiciona](TF_Pagamento_Titulo_Novo& tela_) {
            return std::make_unique<DialogoAdiciona>(tela_, adiciona);
        };
        DefineTelasDaBaixa(t);
        // The key is set before the click, so the step can already read it. The step runs inside
        // the click, and its results are there to check once settlementWith returns.
        primeiro = listaTitulo("1");
        tela->SpeedButton3Click(nullptr);
    }
    // Types the criterion and leaves the box, in the detail shown modally.
    static void procura(ui::TForm& f, int criterio, const std::string& texto) {
        // The lookup starts when the focus leaves the criterion box, so a message it should raise
        // has to be expected before this call. Criterion 0 searches by key.
        f.UserSelect("CBox_Criterio", criterio);
        f.UserType("Edt_Criterio", texto);
        f.UserFocus("DBEdit_Documento");
    }
};

// Each case rebuilds the screen and its settings, starts a settlement of one title and types a
// second one that must be refused. The outcome is common to the cases: Tag 8 with empty amounts
// after the lookup, Tag 0 after leaving, and the first title's work row still alone in the table.
TEST_F(DetalheTest, AddingATitleRefusals) {
    struct Caso {
        const char* nome;
        // Runs inside the open detail, when the first title is already in the settlement. It can
        // therefore use primeiro, change settings just before the lookup, or open a title the
        // screen has not listed.
        std::function<std::string(DetalheTest&)> prepara;  // the text typed under "Chave"
        ui::DialogKind tipo;
        std::string texto;
    };
    const std::string inexistente =
        "Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!";
    const Caso casos[] = {
        {"not found", [](DetalheTest&) { return std::string("999"); }, ui::DialogKind::Error, inexistente},
        {"key 0 is no title",
         [](DetalheTest& f) {
             f.aberto();
             return std::string("0");
         },
         ui::DialogKind::Error, inexistente},
        {"acceptance",
         [](DetalheTest& f) {
             // Acceptance is required from here on in this case. The start of the loop puts the
             // setting back to 0, otherwise the later cases would meet this refusal too.
             f.configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(1));
             Titulo t;
             t.origem = "M";
             return std::to_string(f.aberto(t));
         },
         ui::DialogKind::Error, "Este título deve passar pelo processo de aceite !"},
        {"already in the settlement", [](DetalheTest& f) { return std::to_string(f.primeiro); }, ui::DialogKind::Error,
         "O Título Nº NF-1 para o Favorecido "},
        {"another supplier, country 5860",
         [](DetalheTest& f) {
             f.configura("CODIGO_PAIS_EMPRESA", Value(5860));
             // The loop gives the suppliers one common CGC, so supplier 200 needs its own here to
             // count as another supplier than the first row's.
             f.run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '1' WHERE CODIGO_FORNECEDOR = 200");
             Titulo t;
             t.fornecedor = 200;
             return std::to_string(f.aberto(t));
         },
         ui::DialogKind::Warning, "ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor."},
        {"another currency, country 5860",
         [](DetalheTest& f) {
             f.configura("CODIGO_PAIS_EMPRESA", Value(5860));
             // Index 2 gets a rate dated before the title is looked up, so the refusal comes from
             // the differing currency and not from a missing rate.
             f.taxa(2, Dia(-30), 5.0);
             Titulo t;
             t.indice = 2;
             return std::to_string(f.aberto(t));
         },
         ui::DialogKind::Warning, "ATENÇÃO: Exístem títulos selecionados que contém índices diferentes."},
        {"kind A and an advance title",
         [](DetalheTest& f) {
             f.run("UPDATE TORVO_FIN.TIPO_BAIXA SET TIPO = 'A' WHERE CODIGO_TIPO_BAIXA = 1");
             // The screen opened this query before the update, so it has to be closed and opened
             // again to show kind A.
             f.tela->Q_Tipo_Baixa.Close();
             f.tela->Q_Tipo_Baixa.Open();
             Titulo t;
             t.origem = "A";
             return std::to_string(f.aberto(t));
         },
         ui::DialogKind::Warning, "ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento"},
        {"bank required",
         [](DetalheTest& f) {
             f.configura("OBRIGATORIO_BANCO_PAGAR", Value(1));
             return std::to_string(f.aberto());
         },
         ui::DialogKind::Information, "Título NF-1, não possui banco portador, processamento cancelado !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // listaTitulo opens a screen just when tela is null. Freeing the old one and clearing the
        // pointer gives each case a fresh screen instead of the rows of the previous case.
        if (tela) tela->Free();
        tela = nullptr;
        // Titles, payments and work rows are emptied, so the final count of 1 speaks of this case
        // alone.
        for (const char* t :
             {"TORVO_FIN.TITULO_PAGAR", "TORVO_FIN.TRANSACAO_PAGAMENTO", "TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"})
            run(std::string("DELETE FROM ") + t);
        // Undoes what the earlier cases changed: both requirements, the country, the kind of
        // settlement type 1 and the CGC of supplier 200.
        configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(0));
        configura("CODIGO_PAIS_EMPRESA", Value());
        configura("OBRIGATORIO_BANCO_PAGAR", Value());
        run("UPDATE TORVO_FIN.TIPO_BAIXA SET TIPO = 'B' WHERE CODIGO_TIPO_BAIXA = 1");
        run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '12345678000199'");
        // Starting values that fail the checks below, so a detail that was not shown cannot pass
        // for a refusal.
        int tag = -1;
        bool limpa = false;
        settlementWith([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
            script.OnModal(detalhe(), [&](ui::TForm& f) {
                // The case is prepared first because it yields the text to type and may open the
                // very title the lookup has to find.
                const std::string texto = c.prepara(*this);
                script.Expect(c.tipo, c.texto);
                procura(f, 0, texto);
                tag = d.Tag();
                // Read before leaving, while the refused row is still the current one in the
                // query.
                limpa = tela->Q_Pagamento_Titulo.FieldByName("VALOR_BRUTO")->IsNull() &&
                        tela->Q_Pagamento_Titulo.FieldByName("VALOR")->IsNull();
                // The new row's keys are set: leaving asks, and No drops it.
                script.Expect(ui::DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?")
                    .Answer(ui::mrNo);
                f.UserClick("B_Sair");
            });
            d.IncluiTitulo(DialogoAdiciona::dados_);
            // Leaving with No takes Tag from 8 back to 0, so the caller can tell that nothing was
            // added.
            EXPECT_EQ(d.Tag(), 0);
        });
        EXPECT_EQ(tag, 8);
        EXPECT_TRUE(limpa);
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 1);
    }
}

// Follows an accepted title from the lookup to the saved row. The value of 200 less the abatement
// of 10 gives 190 as gross and as net. Tag is 9 while the row is prepared and 1 once it is saved.
TEST_F(DetalheTest, ATitleAddedIsPreparedAndSavedWithGrava) {
    Titulo b;
    b.numero = "NF-2";
    b.valor = 200;
    b.abatimento = 10;
    std::int64_t segundo = 0;
    std::vector<int> tags;
    settlementWith([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
        // Opened with the settlement already under way, so it can enter through the detail alone.
        segundo = aberto(b);
        script.OnModal(detalhe(), [&](ui::TForm& f) {
            // Letters are no key.
            procura(f, 0, "x" + std::to_string(segundo) + "y");
            tags.push_back(d.Tag());
            EXPECT_EQ(d.Edt_Criterio->Text(), std::to_string(segundo));
            db::TQuery& w = tela->Q_Pagamento_Titulo;
            EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_BRUTO")->AsFloat(), 190);
            // The open value is already without the abatement: no bucket
            // takes it again.
            EXPECT_DOUBLE_EQ(w.FieldByName("DESCONTO1")->AsFloat(), 0);
            EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 190);
            // Discount 1 already shows its parameter account, number 93, although its amount is 0.
            // The save drops it: the stored account is checked to be null below.
            EXPECT_EQ(w.FieldByName("CONTA_CD1")->AsString(), "93");
            EXPECT_EQ(d.v_titulo_pagar, " AND TTP.SEQUENCIAL_TITULO_PAGAR IN ( " + std::to_string(primeiro) + "," +
                                            std::to_string(segundo) + " )");
            // Pending until the save.
            EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 1);
            f.UserClick("B_Grava");
        });
        d.IncluiTitulo(DialogoAdiciona::dados_);
        tags.push_back(d.Tag());
        EXPECT_EQ(tela->Q_Pagamento_Titulo.RecordCount(), 2);
    });
    EXPECT_EQ(tags, (std::vector<int>{9, 1}));
    EXPECT_DOUBLE_EQ(trabalho("VALOR_LIQUIDO", segundo).asDouble(), 190);
    EXPECT_TRUE(trabalho("CONTA_DESCONTO1", segundo).isNull());
}

// Pressing save after a failed lookup still leaves Tag at 1, so Tag alone does not prove that a
// title was added. The table keeps just the first title's row.
TEST_F(DetalheTest, ALookupThatDidNotFinishIsNotSaved) {
    int tag = -1;
    settlementWith([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
        script.OnModal(detalhe(), [&](ui::TForm& f) {
            script.Expect(ui::DialogKind::Error, "Título pagar inexistente nesta empresa !");
            procura(f, 1, "NAO-EXISTE");
            f.UserClick("B_Grava");
        });
        d.IncluiTitulo(DialogoAdiciona::dados_);
        tag = d.Tag();
    });
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 1);
}

// Settlement type 2 brings up the detail straight from the start button, without the settlement
// dialog. The fine of 5 begins in addition 1 with account 91, and the steps then change amounts
// and accounts within one showing of the detail.
TEST_F(DetalheTest, AmountsAndTheirAccounts) {
    const auto k = listaTitulo("2");
    std::vector<std::string> contas;
    script.OnModal(detalhe(), [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        db::TQuery& w = tela->Q_Pagamento_Titulo;
        EXPECT_EQ(w.FieldByName("DESCRICAO_CONTA_CA1")->AsString(), "CONTA 1");
        // An amount set to 0 empties its account and description.
        f.UserType("DBEdit_Acrescimo1", "0");
        f.UserFocus("DBEdit_Documento");
        contas.push_back(w.FieldByName("CONTA_CA1")->AsString() + "|" +
                         w.FieldByName("DESCRICAO_CONTA_CA1")->AsString());
        // An amount typed where no account is set takes the parameter account.
        f.UserType("DBEdit_Acrescimo2", "3");
        f.UserFocus("DBEdit_Documento");
        contas.push_back(w.FieldByName("CONTA_CA2")->AsString() + "|" +
                         w.FieldByName("DESCRICAO_CONTA_CA2")->AsString());
        // 100 + 0 + 3 = 103: the fine set to 0 no longer counts.
        EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 103);
        // A positive amount whose account the user emptied cannot be saved ...
        f.UserType("DBEdit_Acrescimo1", "4");
        f.UserFocus("DBEdit_Documento");
        // Leaving the amount box has just filled the account in again, so it is emptied in the
        // query. No focus moves, so the exit handler that clears the description is called by
        // hand.
        w.FieldByName("CONTA_CA1")->Clear();
        d.DBEdit_Contas[bAcrescimo1]->OnExit(d.DBEdit_Contas[bAcrescimo1]);
        EXPECT_EQ(w.FieldByName("DESCRICAO_CONTA_CA1")->AsString(), "");
        script.Expect(ui::DialogKind::Error, "Falta Conta Acréscimo 1 !");
        f.UserClick("B_Grava");
        // The refused save leaves the detail open, which lets the second save below run in the
        // same showing.
        EXPECT_EQ(d.Tag(), 0);
        // ... a negative one can.
        w.FieldByName("ACRESCIMO1")->SetAsFloat(-4);
        f.UserClick("B_Grava");
    });
    tela->SpeedButton3Click(nullptr);
    EXPECT_EQ(contas, (std::vector<std::string>{"|", "92|CONTA 2"}));
    auto rs =
        run("SELECT ACRESCIMO1, CONTA_ACRESCIMO1, ACRESCIMO2, CONTA_ACRESCIMO2, VALOR_LIQUIDO "
            "FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rs.rows[0][0].asDouble(), -4);
    // The negative addition was saved without an account. The other one is stored by its code 2,
    // not by the number 92 shown on the screen.
    EXPECT_TRUE(rs.rows[0][1].isNull());
    EXPECT_DOUBLE_EQ(rs.rows[0][2].asDouble(), 3);
    EXPECT_EQ(rs.rows[0][3].asInt(), 2);
    // 100 - 4 + 3 = 99, so the negative addition lowers the net value.
    EXPECT_DOUBLE_EQ(rs.rows[0][4].asDouble(), 99);
}

// Two of the permissions the fixture grants are withdrawn before the detail opens: the account of
// addition 2 and the value of discount 2. The value of discount 1 stays permitted and serves as
// the contrast.
TEST_F(DetalheTest, ShowingByParametersAndTheExchangeCaption) {
    // An account in reais pays a dollar title: the rate of the day shows.
    taxa(2, Dia(-30), 5.0);
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, "
        "NUMERO_CONTA, DESCRICAO, CODIGO_INDICE) VALUES (5, 1, 1, '10', '555', 'CONTA REAIS', 1)");
    run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE) "
        "VALUES (1, 1, 5)");
    parametros(1, "PAG_ACRESCIMO2_PERMITE_CONTA", Value(0));
    parametros(1, "PAG_DESCONTO2_PERMITE_VALOR", Value(0));
    Titulo t;
    t.indice = 2;
    t.valor = 100;
    TelasDaBaixa telas = TelasDefinidas();
    std::string caption, valor;
    bool contaA2, botaoA2, valorD2, valorD1;
    ui::TColor corA2 = 0;
    // The factory is set here because settlementWith lists a default title and has no way to pass
    // one in index 2.
    telas.Dialogo = [&](TF_Pagamento_Titulo_Novo& tela_) {
        return std::make_unique<DialogoAdiciona>(tela_, [&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
            script.OnModal(detalhe(), [&](ui::TForm&) {
                // A hidden label gives an empty text, so the comparisons below check visibility
                // along with the caption.
                caption = d.Label_Cotacao->Visible() ? d.Label_Cotacao->Caption() : "";
                valor = d.Label_ValorCotacao->Visible() ? d.Label_ValorCotacao->Caption() : "";
                contaA2 = d.DBEdit_Contas[bAcrescimo2]->Enabled();
                corA2 = d.DBEdit_Contas[bAcrescimo2]->Color();
                botaoA2 = d.b_Contas[bAcrescimo2]->Enabled();
                valorD2 = d.DBEdit_Valores[bDesconto2]->Enabled();
                valorD1 = d.DBEdit_Valores[bDesconto1]->Enabled();
                d.B_Sair->Click();
            });
            // Opens the detail over the row already listed instead of adding one. Nothing is
            // changed in it, so no question is expected on leaving.
            d.AlteraTrabalho();
        });
    };
    DefineTelasDaBaixa(telas);
    listaTitulo("1", t);
    tela->SpeedButton3Click(nullptr);
    EXPECT_EQ(caption, "Cotação Dia(15/03/2024)");
    // The rate of 5 was entered 30 days earlier and is still the one shown for 15/03/2024, the
    // fixture's day.
    EXPECT_EQ(valor, "15/03/2024 - R$ 5");
    EXPECT_FALSE(contaA2);
    EXPECT_EQ(corA2, ui::clBtnFace);
    EXPECT_FALSE(botaoA2);
    EXPECT_FALSE(valorD2);
    EXPECT_TRUE(valorD1);
}

}  // namespace
}  // namespace settlement::testing
