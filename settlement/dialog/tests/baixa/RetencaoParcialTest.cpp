// A title of a supplier withheld at 10 % (country 5860) paid in two parts,
// through the dialog with the library's own parts and written off without
// a movement: each receipt and each settlement row withhold that part's
// share of the title's withholding.
#include "platform/base/NumberFormat.h"
#include "settlement/InstalaTelas.h"
#include "settlement/U_Pagamento_Titulo_Novo_BaixaSemMovimento.h"
#include "settlement/dialog/tests/baixa/BaixaFixture.h"

namespace settlement::testing {
namespace {

class RetencaoParcialTest : public BaixaFixture {
protected:
    RetencaoParcialTest() {
        DefinePaineisBaixa({});
        InstalaTelasDaLiquidacao();
        LigaBaixaSemMovimento();
        configura("CODIGO_PAIS_EMPRESA", Value(5860));
        run("INSERT INTO TORVO_FIS.RETENCAO_IVA_FORNECEDOR (CODIGO_FORNECEDOR, PERCENTUAL) VALUES (100, 10)");
        // The withholding is booked to the first discount's account.
        run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
            "VALUES (3, '93', 'IVA', 1, 1)");
        parametros(1, "PAG_DESCONTO1", Value(3));
    }
    void novaTela() {
        if (tela) tela->Free();
        tela = nullptr;
    }
    // One settlement of the title: the part's gross typed in the detail
    // ("Modifica"), the receipt number typed.
    void paga(std::int64_t k, const std::string& bruto, const std::string& comprovante, double retencaoMostrada) {
        novaTela();
        listaChaves({k});
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            digitaBrutoNoDetalhe(bruto);
            d.UserClick("b_modifica");
            EXPECT_EQ(dynamic_cast<ui::TLabel&>(*d.FindComponent("lblRetencion")).Caption(),
                      platform::FormatFloat("#,###,###,##0.00", retencaoMostrada));
            pagaPeloBanco(d);
            d.UserType("numero_comprovante_retencao", comprovante);
            d.UserFocus("dbNominal");
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(ui::mrYes);
            script.Expect(ui::DialogKind::Confirmation, "Deseja Imprimir o Comprovante de Retenção?").Answer(ui::mrNo);
            d.UserClick("B_OK");
        });
    }
};

TEST_F(RetencaoParcialTest, TwoPartsWithholdTheirShareOnTheReceiptAndTheRow) {
    Titulo t = de(100);
    t.vencimento = Dia(0);
    const std::int64_t k = aberto(t);
    paga(k, "40", "001-001-0000001", 4);
    paga(k, "60", "001-001-0000002", 6);
    // Receipt, its settlement's row: gross, withheld (discount 1), net.
    auto rs =
        run("SELECT C.NUMERO_COMPROVANTE_RETENCAO, C.VALOR_TRANSACAO, P.VALOR_BRUTO, P.DESCONTO1, P.VALOR_LIQUIDO "
            "FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA C JOIN TORVO_FIN.PAGAMENTO_TITULO P "
            "ON P.ID_TRANSACAO_PAGAMENTO = C.ID_TRANSACAO_PAGAMENTO ORDER BY 1");
    struct Esperado {
        const char* comprovante;
        double retido, bruto, desconto1, liquido;
    };
    const Esperado esperado[] = {{"001-001-0000001", 4, 40, 4, 36}, {"001-001-0000002", 6, 60, 6, 54}};
    ASSERT_EQ(rs.rows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(esperado[i].comprovante);
        EXPECT_EQ(rs.rows[i][0].text(), esperado[i].comprovante);
        EXPECT_DOUBLE_EQ(rs.rows[i][1].asDouble(), esperado[i].retido);
        EXPECT_DOUBLE_EQ(rs.rows[i][2].asDouble(), esperado[i].bruto);
        EXPECT_DOUBLE_EQ(rs.rows[i][3].asDouble(), esperado[i].desconto1);
        EXPECT_DOUBLE_EQ(rs.rows[i][4].asDouble(), esperado[i].liquido);
    }
    EXPECT_FALSE(scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", {}, Value(k)}})
                     .isNull());
}

TEST_F(RetencaoParcialTest, TwoPartsWrittenOffWithholdTheirShare) {
    Titulo t = de(100);
    t.vencimento = Dia(0);
    const std::int64_t k = aberto(t);
    for (const char* bruto : {"40", "60"}) {
        SCOPED_TRACE(bruto);
        novaTela();
        listaChaves({k}, 2);
        digitaBrutoNoDetalhe(bruto);
        tela->SpeedButton3Click(nullptr);
    }
    // Gross, withheld (discount 1), net of each part.
    auto rs =
        run("SELECT VALOR_BRUTO, DESCONTO1, VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
            "WHERE SEQUENCIAL_TITULO_PAGAR = :K ORDER BY ID_PAGAMENTO_FATURA",
            {{"K", {}, Value(k)}});
    const double esperado[2][3] = {{40, 4, 36}, {60, 6, 54}};
    ASSERT_EQ(rs.rows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(rs.rows[i][j].asDouble(), esperado[i][j]) << i << "," << j;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace settlement::testing
