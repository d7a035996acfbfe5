// Money the settlement spends in another currency than the titles it pays,
// through the dialog with the library's own parts: supplier advances,
// received cheques passed on and receivables compensated. Each is used in
// its own currency: the part used of it is what it pays of the titles
// converted once, its balance falls by exactly that, and the titles take
// exactly what it pays. The dollar is at 5,00. Amounts by hand.
#include "platform/base/NumberFormat.h"
#include "settlement/InstalaTelas.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"
#include "settlement/tests/moeda/Moedas.h"

namespace settlement::testing {
namespace {

// Type 7 pays by default from the national account 801; types 3 (A), 4 (T)
// and 5 (CD) have no default account and leave the titles in their own
// currency.
class RecursosOutraMoedaTest : public ComMoedas<BaixaFixture> {
protected:
    RecursosOutraMoedaTest() {
        DefinePaineisBaixa({});
        InstalaTelasDaLiquidacao();
        run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = 'A' WHERE CODIGO_FORNECEDOR = 100");
        tipoBaixa(7, "BANCO REAL", "B");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE) VALUES (7, 801)");
    }
    void novaTela() {
        if (tela) tela->Free();
        tela = nullptr;
    }
    std::int64_t titulo(int indice, double valor, const std::string& numero, const std::string& origem = "D") {
        Titulo t = de(valor, numero);
        t.indice = indice;
        t.origem = origem;
        t.vencimento = Dia(0);
        return aberto(t);
    }
    double abertoDe(std::int64_t k) {
        return scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K) FROM DUAL", {{"K", {}, Value(k)}}).asDouble();
    }
    // The title's invoice settlement rows: gross and net, summed.
    std::vector<double> fatura(std::int64_t k) {
        auto rs =
            run("SELECT NVL(SUM(VALOR_BRUTO), 0), NVL(SUM(VALOR_LIQUIDO), 0) FROM TORVO_FIN.PAGAMENTO_FATURA "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        return {rs.rows[0][0].asDouble(), rs.rows[0][1].asDouble()};
    }
    void receber(std::int64_t chave, int indice, double valor) {
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
            "SEQUENCIAL_ESPECIE_TITULO) VALUES (:K, 100, 1, 1, :I, :N, :EM, :V, :VA, 1)",
            {{"K", {}, Value(chave)},
             {"I", {}, Value(indice)},
             {"N", {}, Value("R-" + std::to_string(chave))},
             {"EM", platform::DataType::DateTime, Value(platform::DateTime(Dia(-20)))},
             {"V", platform::DataType::DateTime, Value(platform::DateTime(Dia(5)))},
             {"VA", {}, Value(valor)}});
    }
    double receberAberto(std::int64_t chave) {
        return scalar("SELECT TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:K) FROM DUAL", {{"K", {}, Value(chave)}})
            .asDouble();
    }
    // Paid by statement from the account, the advance added with the picker.
    // A rate typed over the field's first when given.
    void adiciona(TF_Pagamento_Titulo_Novo_Baixa& d, const std::string& conta, std::int64_t adiantamento,
                  const char* taxa = nullptr) {
        d.UserType("dbHistBanc", "802");
        d.UserType("dbNumeroConta", conta);
        d.UserFocus("dbHistBanc");
        if (taxa) {
            d.UserFocus("dbTcValor");
            d.UserType("dbTcValor", taxa);
            d.UserFocus("dbHistBanc");
        }
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Adiantamento", [adiantamento](ui::TForm& f) {
            auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(f);
            ASSERT_TRUE(p.Q_TitulosAdiantamento.Locate("SEQUENCIAL_TITULO_PAGAR", Value(adiantamento)));
            p.UserClick("b_adicionar");
        });
        d.UserClick("b_add_receber");
    }
    // The picker's receivables, all marked and added.
    void escolheRecebiveis() {
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao", [](ui::TForm& f) {
            auto& s = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao&>(f);
            s.b_MarcarTodos->Click();
            s.btnAdiciona->Click();
        });
    }
};

// The euro is at 6,00 in reais: 1,20 dollars a euro. A euro title paid from
// the dollar account takes its advance's euros by the factor its row was
// converted with, the day's or a rate typed for the pair.
TEST_F(RecursosOutraMoedaTest, AnAdvanceIsUsedInItsOwnCurrency) {
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
    taxa(3, Dia(-30), 6.0);
    struct Caso {
        const char* nome;
        int indiceTitulo;
        double valorTitulo;
        const char* conta;  // the paying account
        const char* taxa;   // typed over the field's; none when null
        int indiceAdiantamento;
        double valorAdiantamento;
        double pago;   // the advance row's amount: what it pays, in the paying currency
        double usado;  // what it uses of the advance, in the advance's currency
        double saldo;  // the advance's open value afterwards
    };
    const Caso casos[] = {
        {"reais from reais", 1, 100, "80100", nullptr, 1, 300, 100, 100, 200},
        {"reais from a dollar advance", 1, 150, "80100", nullptr, 2, 200, 150, 30, 170},
        {"dollars from a real advance", 2, 100, "80200", nullptr, 1, 600, 100, 500, 100},
        {"euros in dollars from a euro advance", 3, 100, "80200", nullptr, 3, 300, 120, 100, 200},
        {"euros in dollars at a typed rate from a euro advance", 3, 100, "80200", "1,25", 3, 300, 125, 100, 200},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        novaTela();
        const std::int64_t a = titulo(c.indiceAdiantamento, c.valorAdiantamento, "AD-" + std::to_string(n), "A");
        const std::int64_t k = titulo(c.indiceTitulo, c.valorTitulo, "NF-" + std::to_string(n));
        listaChaves({k}, 3);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            adiciona(d, c.conta, a, c.taxa);
            EXPECT_NEAR(d.Total.Valor(), c.pago, 0.0000001);
            EXPECT_NEAR(scalar("SELECT VALOR FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS").asDouble(), c.pago, 0.0000001);
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            d.UserClick("B_OK");
        });
        EXPECT_NEAR(scalar("SELECT VALOR_PAGO FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO "
                           "WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :A",
                           {{"A", {}, Value(a)}})
                        .asDouble(),
                    c.usado, 0.0000001);
        EXPECT_NEAR(c.valorAdiantamento - scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(:A) "
                                                 "FROM DUAL",
                                                 {{"A", {}, Value(a)}})
                                              .asDouble(),
                    c.saldo, 0.0000001);
        confere(fatura(k), {c.pago, c.pago});
        EXPECT_TRUE(liquidado(k));
    }
}

// The suppliers' advance balances are told per currency, never added up
// across two.
TEST_F(RecursosOutraMoedaTest, TheAdvanceBalancesAreToldInEachCurrency) {
    titulo(1, 300, "AD-R", "A");
    titulo(2, 200, "AD-U", "A");
    titulo(2, 50, "AD-U2", "A");
    const std::int64_t k = titulo(1, 100, "NF-1");
    listaChaves({k}, 3);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        ASSERT_EQ(d.mmSaldoAdiantamento->Lines().Count(), 2);
        const std::string nome = "     " + std::string("ACME LTDA") + std::string(51, ' ');
        EXPECT_EQ(d.mmSaldoAdiantamento->Lines()[0], nome + "Saldo: R$ 300,00");
        EXPECT_EQ(d.mmSaldoAdiantamento->Lines()[1], nome + "Saldo: US$ 250,00");
        d.UserClick("B_Cancela");
    });
}

// An advance's amount typed above what is open of it in its own currency
// is refused with that currency named, and goes back.
TEST_F(RecursosOutraMoedaTest, AnAdvanceAmountIsBoundByItsOpenValueInItsOwnCurrency) {
    const std::int64_t a = titulo(2, 20, "AD-1", "A");
    const std::int64_t k = titulo(1, 150, "NF-1");
    listaChaves({k}, 3);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        adiciona(d, "80100", a);
        // US$ 20 pays R$ 100 of the title.
        db::TDataSet& lista = *dynamic_cast<ui::TDBGrid&>(*d.FindComponent("GridAdiantamentos")).DataSet();
        EXPECT_DOUBLE_EQ(lista.FieldByName("VALOR")->AsFloat(), 100);
        // R$ 100,05 would use US$ 20,01 of it.
        lista.Edit();
        lista.FieldByName("VALOR")->SetAsFloat(100.05);
        script.Expect(ui::DialogKind::Warning, "ATENÇÃO! O Valor em aberto do Título de Adiantamento é de US$ 20,00");
        lista.Post();
        EXPECT_DOUBLE_EQ(scalar("SELECT VALOR FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS").asDouble(), 100);
        d.UserClick("B_Cancela");
    });
}

TEST_F(RecursosOutraMoedaTest, AReceivedChequePaysWhatItIsWorthOfADollarTitle) {
    run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (500, 'CLIENTE')");
    struct Caso {
        const char* nome;
        int indice;          // the title's, of 100
        const char* recusa;  // the first OK's refusal, nullptr: none
        const char* bruto;   // then typed in the detail, nullptr: none
        double pago[2];      // the title's row: gross, net
        double aberto;       // left open of the title, in its currency
    };
    const Caso casos[] = {
        {"reais", 1, nullptr, nullptr, {100, 100}, 0},
        {"dollars",
         2,
         "Operação não permitida! O valor líquido total do(s) título(s) US$100,00 não confere com o valor total R$ "
         "100,00 do(s) cheque(s).",
         "20",
         {20, 20},
         80},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        novaTela();
        const std::int64_t cheque = 10 + n;
        run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "CODIGO_CLIENTE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE, DATA_VENCIMENTO, VALOR) "
            "VALUES (:K, 1, 1, 500, 1, '4567', '11111', :N, :V, 100)",
            {{"K", {}, Value(cheque)},
             {"N", {}, Value("00010" + std::to_string(n))},
             {"V", platform::DataType::DateTime, Value(platform::DateTime(Dia(10)))}});
        const std::int64_t k = titulo(c.indice, 100, "NF-" + std::to_string(n));
        listaChaves({k}, 4);
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            script.OnModal("F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro", [&](ui::TForm& f) {
                auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro&>(f);
                p.Edit1->SetText(std::to_string(cheque));
                p.Edit1Exit(p.Edit1);
                p.B_OK->Click();
            });
            d.UserClick("btn_AdicionaCheque");
            if (c.recusa) {
                script.Expect(ui::DialogKind::Error, c.recusa);
                d.UserClick("B_OK");
            }
            if (c.bruto) {
                digitaBrutoNoDetalhe(c.bruto);
                d.UserClick("b_modifica");
            }
            d.UserClick("B_OK");
        });
        confere(fatura(k), {c.pago[0], c.pago[1]});
        EXPECT_NEAR(abertoDe(k), c.aberto, 0.0000001);
        EXPECT_EQ(liquidado(k), c.aberto == 0);
        // The cheque is received whole: R$ 100.
        EXPECT_DOUBLE_EQ(scalar("SELECT VALOR_BAIXADO FROM TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA "
                                "WHERE SEQUENCIAL_CHEQUE_PRE = :C",
                                {{"C", {}, Value(cheque)}})
                             .asDouble(),
                         100);
    }
}

// A dollar receivable against a dollar title paid in reais: it compensates
// what it is worth in reais. Whole (type "CD": nothing left to pay, OK
// enabled), and in part with the rest paid by the bank (type "B" with the
// compensation offered).
TEST_F(RecursosOutraMoedaTest, AReceivableCompensatesWhatItIsWorthInThePayingCurrency) {
    run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (100, 'ACME LTDA', 100)");
    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CODIGO_ENTIDADE) VALUES (100, 1, 100)");
    struct Caso {
        const char* nome;
        int tipo;
        double receber;       // the receivable, in dollars
        double aCompensar;    // "Total a Compensar", in reais
        const char* liquido;  // "Líquido"
        double fatura;        // what the compensation settled of the title, in dollars
        double banco;         // what the bank movement paid, in reais
    };
    const Caso casos[] = {
        {"whole, type CD", 5, 100, 500, "0,00", 100, 0},
        {"in part, type B", 7, 40, 200, "300,00", 40, 300},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        novaTela();
        parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(c.tipo == 7 ? 1 : 0));
        const std::int64_t r = 30 + n;
        receber(r, 2, c.receber);
        const std::int64_t k = titulo(2, 100, "NF-" + std::to_string(n));
        listaChaves({k}, c.tipo);
        if (c.tipo == 7) {
            script.Expect(ui::DialogKind::Confirmation, "possui Títulos a Receber abertos. Deseja compensá-los?")
                .Answer(ui::mrYes);
            escolheRecebiveis();
        }
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            pagaPeloBanco(d, "80100");
            EXPECT_NEAR(d.Total.Valor(), 500, 0.0000001);
            if (c.tipo == 5) {
                escolheRecebiveis();
                d.UserClick("btn_AdicionaCompensacao");
            }
            EXPECT_EQ(d.lblTotalCompValor->Caption(), platform::FormatFloat("#,###,###,##0.00", c.aCompensar));
            EXPECT_EQ(d.lblLiquidoValor->Caption(), c.liquido);
            EXPECT_TRUE(d.B_OK->Enabled());
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            d.UserClick("B_OK");
        });
        EXPECT_NEAR(fatura(k)[1], c.fatura, 0.0000001);
        EXPECT_NEAR(receberAberto(r), 0, 0.0000001);
        if (c.banco > 0) {
            confere(pago(k), {c.banco, 0, 0, 0, c.banco});
            EXPECT_NEAR(scalar("SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO").asDouble(), c.banco, 0.0000001);
        }
        EXPECT_TRUE(liquidado(k));
    }
}

// A receivable of another currency than the titles' is never used at face:
// a euro receivable is not offered for a dollar title, nothing is to be
// compensated, and the title is left to the bank in full.
TEST_F(RecursosOutraMoedaTest, AReceivableOfAnotherCurrencyThanTheTitlesIsNotOffered) {
    run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (100, 'ACME LTDA', 100)");
    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CODIGO_ENTIDADE) VALUES (100, 1, 100)");
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
    receber(41, 3, 100);
    const std::int64_t k = titulo(2, 100, "NF-1");
    listaChaves({k}, 5);
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        pagaPeloBanco(d, "80100");
        script.Expect(ui::DialogKind::Information,
                      "Não há títulos a receber desse fornecedor para realizar a compensação financeira!");
        d.UserClick("btn_AdicionaCompensacao");
        EXPECT_EQ(d.lblTotalCompValor->Caption(), "0,00");
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "500,00");
        d.UserClick("B_Cancela");
    });
    EXPECT_NEAR(receberAberto(41), 100, 0.0000001);
    EXPECT_FALSE(liquidado(k));
}

}  // namespace
}  // namespace settlement::testing
