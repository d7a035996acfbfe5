// Supplier credits identified against open titles: the settlement rows,
// their links, the identification mark, the refusals and the print.
#include <gtest/gtest.h>

#include "settlement/credit/tests/identificacao/CreditoFixture.h"

namespace settlement::testing {
namespace {

class IdentificacaoCreditoTest : public CreditoFixture {
protected:
    // The title settled against the credit through its detail: its invoice
    // settlement row's gross (100), the bucket's amount and the net.
    void confereLinha(std::int64_t c, std::int64_t kt, const char* balde, double valor, double liquido) {
        detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
            baixa(d, 0, std::to_string(kt));
            d.UserClick("B_Sair");
        });
        auto rs = run(std::string("SELECT VALOR_BRUTO, NVL(") + balde +
                          ", 0), VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", {}, Value(kt)}});
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_DOUBLE_EQ(rs.rows[0][0].asDouble(), 100);
        EXPECT_DOUBLE_EQ(rs.rows[0][1].asDouble(), valor);
        EXPECT_DOUBLE_EQ(rs.rows[0][2].asDouble(), liquido);
    }
};

TEST_F(IdentificacaoCreditoTest, ACreditMatchedToTheCentIsIdentifiedAndAFurtherTitleClearsIt) {
    const std::int64_t c = credito(150);
    Titulo a;
    a.valor = 100;
    a.numero = "NF-A";
    const std::int64_t ka = aberto(a);
    Titulo b;
    b.valor = 50;
    b.numero = "NF-B";
    aberto(b);
    Titulo x;
    x.valor = 10;
    x.numero = "NF-X";
    aberto(x);
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        baixa(d, 0, std::to_string(ka));
        EXPECT_TRUE(identificacaoDe(c).isNull());
        EXPECT_DOUBLE_EQ(d.CreditoDaLista->FieldByName("VALOR_PENDENTE")->AsFloat(), 50);
        baixa(d, 1, " NF-B ");
        EXPECT_EQ(identificacaoDe(c).asDouble(), Hoje().days());
        EXPECT_EQ(identificacaoDe(c, "USUARIO_IDENTIFICACAO").text(), "ANA");
        EXPECT_EQ(d.edPesquisa->Text(), "");
        EXPECT_FALSE(d.b_baixar->Enabled());
        // A further title would make the credit pay more than it is worth:
        // refused with the closing's message, nothing written, the mark stays.
        d.ComboBox1->SetItemIndex(1);
        d.edPesquisa->SetText("NF-X");
        script.Expect(ui::DialogKind::Error, "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
        EXPECT_THROW(d.b_baixarClick(&d), ui::EAbort);
        EXPECT_FALSE(identificacaoDe(c).isNull());
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 2);
        // The credit lowered elsewhere below what it paid: closing is refused.
        run("UPDATE TORVO_FIN.CREDITO_PAGAR SET VALOR = 140 WHERE ID_CREDITO_PAGAR = :C", {{"C", {}, Value(c)}});
        d.CreditoDaLista->Edit();
        d.CreditoDaLista->FieldByName("VALOR")->SetAsFloat(140);
        d.CreditoDaLista->Post();
        d.CreditoDaLista->CommitUpdates();
        script.Expect(ui::DialogKind::Error, "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
        ui::TCloseAction acao = ui::caHide;
        EXPECT_THROW(d.FormClose(&d, acao), ui::EAbort);
        EXPECT_EQ(acao, ui::caNone);
        // Its removal takes the link first, then the row; the total no
        // longer matches, the mark goes.
        ASSERT_TRUE(d.Q_Titulo.Locate("NUMERO_TITULO", Value("NF-B")));
        script.Expect(ui::DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        d.UserClick("b_exclui");
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 1);
        EXPECT_TRUE(identificacaoDe(c).isNull());
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(contagem("TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO"), 1);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 1);
    // The settled title is closed by its settlement row.
    EXPECT_FALSE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", {}, Value(ka)}})
                     .isNull());
}

// Another session settles another title against the same credit while the
// detail is open: what the credit still has left is read again when the
// title is settled, and a title it no longer covers is refused. Amounts by
// hand.
TEST_F(IdentificacaoCreditoTest, ACreditUsedMeanwhileByAnotherSessionPaysOnlyWhatIsLeft) {
    struct Caso {
        const char* nome;
        double credito, daOutra, titulo;
        bool gravado, identificado;
    } casos[] = {
        {"o que resta cobre o titulo", 150, 60, 90, true, true},
        {"o que resta cobre parte", 150, 60.01, 90, false, false},
        {"a outra usou tudo", 100, 100, 0.01, false, false},
    };
    int documento = 9200;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const std::int64_t c = credito(k.credito, 100, 1, ++documento);
        Titulo o;
        o.numero = "OUTRA-" + std::to_string(documento);
        o.valor = k.daOutra;
        const std::int64_t ko = aberto(o);
        Titulo t;
        t.numero = "NF-" + std::to_string(documento);
        t.valor = k.titulo;
        const std::int64_t kt = aberto(t);
        detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
            auto outra = outraSessao();
            outra->startTransaction();
            const Value fatura = outra->run("SELECT TORVO_FIN.SQ_PAGAMENTO_FATURA.NEXTVAL FROM DUAL").rows[0][0];
            outra->run(
                "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:F, :K, 1, :D, :V, :V)",
                {{"F", {}, fatura},
                 {"K", {}, Value(ko)},
                 {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-1)))},
                 {"V", {}, Value(k.daOutra)}});
            outra->run(
                "INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, "
                "ID_PAGAMENTO_FATURA) VALUES (TORVO_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :C, :F)",
                {{"C", {}, Value(c)}, {"F", {}, fatura}});
            outra->commit();
            d.ComboBox1->SetItemIndex(0);
            d.edPesquisa->SetText(std::to_string(kt));
            if (k.gravado) {
                d.b_baixarClick(&d);
            } else {
                script.Expect(ui::DialogKind::Error,
                              "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
                EXPECT_THROW(d.b_baixarClick(&d), ui::EAbort);
            }
            d.UserClick("B_Sair");
        });
        EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(kt)),
                  k.gravado ? 1 : 0);
        EXPECT_EQ(!identificacaoDe(c).isNull(), k.identificado);
    }
}

// The credit settles on the server's day, as every settlement does, not at
// its hour: the days early are whole days and a discount until today is
// still given. The server's clock is at 10:30. Amounts by hand.
TEST_F(IdentificacaoCreditoTest, TheDiscountsCountWholeDaysOfTheServersDay) {
    parametros(1, "PAG_DESCONTO1_DESCONTO_DIARIO", Value(1));
    parametros(1, "PAG_DESCONTO1_DESCONTO_ATE", Value(1));
    struct Caso {
        const char* nome;
        double vencimento, diario, desconto;
        const char* tipo;
        double ate;
        double desconto1, liquido;  // by hand
    } casos[] = {
        // 4 days early at 1,00 a day: 4,00, not the 3,5625 days left of
        // the hour.
        {"desconto diario, 4 dias antes", Dia(4), 1, 0, "V", Dia(2), 4, 96},
        {"desconto ate hoje", Dia(4), 0, 5, "V", Dia(0), 5, 95},
        {"desconto percentual ate hoje", Dia(4), 0, 2.5, "P", Dia(0), 2.5, 97.5},
        {"vence hoje", Dia(0), 1, 0, "V", Dia(0), 0, 100},
    };
    int documento = 9300;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const std::int64_t c = credito(100, 100, 1, ++documento);
        Titulo t;
        t.numero = "NF-" + std::to_string(documento);
        t.vencimento = k.vencimento;
        const std::int64_t kt = aberto(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = :V, DESCONTO_DIARIO = :DD, DESCONTO = :DE, "
            "TIPO_DESCONTO = :TD, DATA_DESCONTO = :DT WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"V", platform::DataType::DateTime, Value(platform::DateTime(k.vencimento))},
             {"DD", {}, Value(k.diario)},
             {"DE", {}, Value(k.desconto)},
             {"TD", {}, Value(k.tipo)},
             {"DT", platform::DataType::DateTime, Value(platform::DateTime(k.ate))},
             {"K", {}, Value(kt)}});
        confereLinha(c, kt, "DESCONTO1", k.desconto1, k.liquido);
    }
}

// A title settled against a credit owes every charge of its own, as by any
// other settlement: the boleto fee goes with the other charges and the
// interest charged (the second variant of the buckets). Amounts by hand.
TEST_F(IdentificacaoCreditoTest, TheBoletoFeeIsChargedWithTheOtherCharges) {
    parametros(1, "PAG_ACRESCIMO1_OUTROS", Value(1));
    struct Caso {
        const char* nome;
        double despesas, juros, boleto;
        double acrescimo1, liquido;  // by hand
    } casos[] = {
        {"so a taxa do boleto", 0, 0, 3.27, 3.27, 103.27},
        {"despesas, juros e taxa do boleto", 1.12, 2, 4.38, 7.5, 107.5},
        {"sem taxa", 1.12, 0, 0, 1.12, 101.12},
    };
    int documento = 9400;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const std::int64_t c = credito(200, 100, 1, ++documento);
        Titulo t;
        t.numero = "NF-" + std::to_string(documento);
        const std::int64_t kt = aberto(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = :D, VALOR_JUROS = :J, TAXA_BOLETO = :B "
            "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"D", {}, Value(k.despesas)},
             {"J", {}, Value(k.juros)},
             {"B", {}, Value(k.boleto)},
             {"K", {}, Value(kt)}});
        confereLinha(c, kt, "ACRESCIMO1", k.acrescimo1, k.liquido);
    }
}

TEST_F(IdentificacaoCreditoTest, TitlesThatCannotSettleTheCreditAreRefusedAndLeaveNoRow) {
    const std::int64_t c = credito(500);
    Titulo outro;
    outro.numero = "NF-F";
    outro.fornecedor = 200;
    aberto(outro);
    Titulo dolar;
    dolar.numero = "NF-D";
    dolar.indice = 2;
    aberto(dolar);
    Titulo empresa2;
    empresa2.numero = "NF-E";
    empresa2.local = 2;
    aberto(empresa2);
    struct Caso {
        const char* numero;
        const char* mensagem;
    } casos[] = {
        {"NF-NADA", "Título pagar inexistente nesta empresa!"},
        {"NF-E", "Título pagar inexistente nesta empresa!"},
        {"NF-D", "Título pagar de moeda diferente do crédito !"},
        {"NF-F", "Este título não pertence ao fornecedor do crédito !"},
    };
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.numero);
            script.Expect(ui::DialogKind::Error, k.mensagem);
            baixa(d, 1, k.numero);
            EXPECT_EQ(d.edPesquisa->Text(), "");
            EXPECT_EQ(d.Q_Titulo.State(), db::dsBrowse);
            EXPECT_EQ(d.Q_Titulo.RecordCount(), 0);
        }
        // A key that is not a number: the platform's conversion message.
        d.ComboBox1->SetItemIndex(0);
        d.edPesquisa->SetText("12a");
        EXPECT_ANY_THROW(d.b_baixarClick(&d));
        EXPECT_EQ(d.Q_Titulo.State(), db::dsBrowse);
        // No financial parameters for the credit's company.
        run("DELETE FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        Titulo bom;
        bom.numero = "NF-OK";
        aberto(bom);
        script.Expect(ui::DialogKind::Error, "Parâmetros Financeiros inexistente nesta empresa!");
        baixa(d, 1, "NF-OK");
        EXPECT_EQ(d.Q_Titulo.State(), db::dsBrowse);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO"), 0);
}

// "Baixar(&Detalhes)": the editor opens on the new row with the charges the
// parameters distribute; an account that is not of the last level is
// refused on saving; the saved row is linked in the same save.
TEST_F(IdentificacaoCreditoTest, SettlingThroughTheEditorWithItsBucketsAndAccounts) {
    run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA) "
        "VALUES (10, '3.1', 'MULTAS', 1)");
    run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, "
        "CODIGO_CONTA_PAI) VALUES (11, '3.1.1', 'MULTAS PAGAS', 1, 10)");
    parametros(1, "PAG_ACRESCIMO1", Value(10));
    parametros(1, "PAG_ACRESCIMO1_PERMITE_CONTA", Value(1));
    parametros(1, "PAG_ACRESCIMO1_PERMITE_VALOR", Value(1));
    const std::int64_t c = credito(150);
    Titulo t;
    t.vencimento = Dia(-5);
    t.multa = 5;
    const std::int64_t k = aberto(t);
    bool editado = false;
    script.OnModal("F_IdentificacaoCreditoPagarDetalheTitulo", [&](ui::TForm& f) {
        auto& e = static_cast<TF_IdentificacaoCreditoPagarDetalheTitulo&>(f);
        editado = true;
        db::TQuery& q = *e.MainTable;
        EXPECT_EQ(q.State(), db::dsInsert);
        EXPECT_TRUE(e.DBEdit_Bruto->Enabled());
        EXPECT_TRUE(e.Baldes[0].Valor->Enabled());
        EXPECT_TRUE(e.Baldes[0].Botao->Enabled());
        EXPECT_FALSE(e.Baldes[2].Valor->Enabled());  // no permission for discount 1
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_BRUTO")->AsFloat(), 100);
        EXPECT_DOUBLE_EQ(q.FieldByName("ACRESCIMO1")->AsFloat(), 5);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), 105);
        EXPECT_EQ(q.FieldByName("CONTA_CA1")->AsString(), "3.1");
        // A second addition: the net follows and the account stays.
        q.FieldByName("ACRESCIMO1")->SetAsFloat(8);
        e.Atualiza_Valor();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), 108);
        script.Expect(ui::DialogKind::Error, "A conta acréscimo 1 não é do último nível !");
        e.UserClick("B_Grava");
        EXPECT_EQ(q.State(), db::dsInsert);
        q.FieldByName("CONTA_CA1")->SetAsString("3.1.1");
        e.ContaExit(0);
        EXPECT_EQ(q.FieldByName("DESCRICAO_CONTA_CA1")->AsString(), "MULTAS PAGAS");
        e.UserClick("B_Grava");
    });
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.ComboBox1->SetItemIndex(0);
        d.edPesquisa->SetText(std::to_string(k));
        d.edPesquisaChange(d.edPesquisa);
        d.UserClick("b_baixar_detalhes");
        EXPECT_DOUBLE_EQ(d.CreditoDaLista->FieldByName("VALOR_PENDENTE")->AsFloat(), 42);
        d.UserClick("B_Sair");
    });
    EXPECT_TRUE(editado);
    db::ResultSet r =
        run("SELECT PF.VALOR_BRUTO, PF.ACRESCIMO1, PF.VALOR_LIQUIDO, PF.CONTA_ACRESCIMO1, PF.CODIGO_TIPO_BAIXA "
            "FROM TORVO_FIN.PAGAMENTO_FATURA PF JOIN TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI ON "
            "CI.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA WHERE CI.ID_CREDITO_PAGAR = :C",
            {{"C", {}, Value(c)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(r.rows[0][1].asDouble(), 8);
    EXPECT_DOUBLE_EQ(r.rows[0][2].asDouble(), 108);
    EXPECT_EQ(r.rows[0][3].asInt(), 11);
    EXPECT_EQ(r.rows[0][4].asInt(), 1);
}

// The settlement row and its link are one save: a link that cannot be
// written leaves neither, and the title stays open.
TEST_F(IdentificacaoCreditoTest, ADirectSettlementFailingAtTheLinkLeavesNeitherRow) {
    const std::int64_t c = credito(100);
    Titulo a;
    const std::int64_t ka = aberto(a);
    // The next link key is taken already.
    run("INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, "
        "ID_PAGAMENTO_FATURA) VALUES (1, 999, 999)");
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.ComboBox1->SetItemIndex(0);
        d.edPesquisa->SetText(std::to_string(ka));
        EXPECT_ANY_THROW(d.b_baixarClick(&d));
        EXPECT_EQ(d.Q_Titulo.State(), db::dsBrowse);
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 0);
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO"), 1);
    EXPECT_TRUE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                       {{"K", {}, Value(ka)}})
                    .isNull());
}

TEST_F(IdentificacaoCreditoTest, TheListFiltersBySituationAndPrintsPerSupplierAndCurrency) {
    const std::int64_t pendente = credito(100, 100, 1, 7001, Dia(0));
    const std::int64_t identificado = credito(40, 100, 2, 7002, Dia(0));
    credito(60, 200, 1, 7003, Dia(0));
    run("UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = :D, USUARIO_IDENTIFICACAO = 'ANA' "
        "WHERE ID_CREDITO_PAGAR = :C",
        {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))}, {"C", {}, Value(identificado)}});
    TF_IdentificacaoCreditoPagar& l = identificacao();
    l.Show();
    auto ids = [&l] {
        std::vector<std::int64_t> out;
        for (l.Q_Credito.First(); !l.Q_Credito.Eof(); l.Q_Credito.Next())
            out.push_back(l.Q_Credito.FieldByName("ID_CREDITO_PAGAR")->AsInteger());
        return out;
    };
    ASSERT_NO_THROW(l.b_executaClick(&l));
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{pendente, 3}));  // pending only, by supplier name
    l.cbIdentificados->SetChecked(true);
    l.SituacaoClick(l.cbIdentificados);
    EXPECT_EQ(ids().size(), 3u);
    // Unticking the last one ticks the other.
    l.cbPendentes->SetChecked(false);
    l.SituacaoClick(l.cbPendentes);
    l.cbIdentificados->SetChecked(false);
    l.SituacaoClick(l.cbIdentificados);
    EXPECT_TRUE(l.cbPendentes->Checked());
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{pendente, 3}));
    l.cbIdentificados->SetChecked(true);
    l.SituacaoClick(l.cbIdentificados);
    l.Q_Credito.First();
    EXPECT_EQ(l.Q_Credito.FieldByName("SITUACAO")->AsString(), "Pendente");
    EXPECT_EQ(l.DBGrid1->DrawCell(2, 0).FontColor, ui::clBlue);

    auto resumo = l.ResumoPorMoeda();
    auto r = l.MontaRelatorio(*resumo);
    const platform::report::TPreparedReport p = r->Prepare();
    ASSERT_EQ(p.PageCount(), 1);
    const auto& pagina = p.Pages[0];
    std::vector<std::vector<std::string>> grupos, somas;
    for (const auto* b : pagina.BandsOf(platform::report::rbGroupHeader))
        if (b->Name == "ppGrupoFornecedor") grupos.push_back(b->Texts());
    for (const auto* b : pagina.BandsOf(platform::report::rbGroupFooter))
        if (b->Name == "ppRodapeMoeda") somas.push_back(b->Texts());
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0][1], "100");
    EXPECT_EQ(grupos[0][2], "ACME LTDA");
    EXPECT_EQ(somas, (std::vector<std::vector<std::string>>{
                         {"R$", "100,00", "100,00"}, {"US$", "40,00", "40,00"}, {"R$", "60,00", "60,00"}}));
    const auto* total = pagina.BandsOf(platform::report::rbSummary).at(0);
    EXPECT_EQ(total->Texts(), (std::vector<std::string>{"Total", "R$", "160,00", "160,00", "US$", "40,00", "40,00"}));
    EXPECT_NE(std::find(pagina.Texts().begin(), pagina.Texts().end(), "Situação: Pendente, Identificado"),
              pagina.Texts().end());
}

}  // namespace
}  // namespace settlement::testing
