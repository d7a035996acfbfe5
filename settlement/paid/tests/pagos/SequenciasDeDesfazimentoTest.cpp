// Take-backs among other settlements of the same title or movement: the
// settlement taken back goes, every other settlement stays whole with its
// receipt, its links and its title rows, through any order of paying,
// reversing, cancelling and undoing. The database is read through a session
// of its own (what was committed) and through the screen's, every table,
// every column.
#include <algorithm>

#include "settlement/paid/tests/pagos/DesfazimentoFixture.h"

namespace settlement::testing {
namespace {

class SequenciasDeDesfazimentoTest : public DesfazimentoFixture {
protected:
    SequenciasDeDesfazimentoTest() { leitor_ = outraSessao(); }

    struct Retratos {
        Retrato fora, dentro;
    };
    Retratos retratos() { return {retratoDeFora(), retrato()}; }
    void compara(const Retratos& antes, const std::string& caso) {
        comparaTabelas(antes.fora, retratoDeFora(), caso + " (outra sessão)");
        comparaTabelas(antes.dentro, retrato(), caso);
    }
    // The committed rows of a table under a condition, as the pictures hold them.
    std::vector<std::string> linhas(const std::string& tabela, const std::string& condicao) {
        return LinhasDoRetrato(*leitor_, "SELECT * FROM " + tabela + " WHERE " + condicao);
    }
    static void tira(Retrato& r, const std::string& tabela, const std::vector<std::string>& fora) {
        auto& v = r[tabela];
        for (const std::string& l : fora) v.erase(std::remove(v.begin(), v.end(), l), v.end());
    }
    static void poe(Retrato& r, const std::string& tabela, const std::vector<std::string>& dentro) {
        auto& v = r[tabela];
        v.insert(v.end(), dentro.begin(), dentro.end());
        std::sort(v.begin(), v.end());
    }
    static std::string chave(const char* coluna, std::int64_t k) {
        return std::string(coluna) + " = " + std::to_string(k);
    }
};

// Each sequence starts from the picture taken after Antes and, once the
// settlement it takes back is gone, leaves every table as in that picture;
// Meio checks what must still stand halfway.
TEST_F(SequenciasDeDesfazimentoTest, AnotherSettlementOfTheTitleOrMovementStaysWhole) {
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        std::function<void()> sequencia;
        std::function<void()> depois;
    };
    std::int64_t t = 0, a = 0, b = 0, mA = 0, mB = 0;
    const std::vector<Caso> casos = {
        {"pague A, pague B, cancele B",
         [&] {
             t = novo(100, 1, 100, "NF-10");
             mA = liquida({{t, 40}}, "DEP", "D-1");
             comprovante(31, transacaoDoMovimento(mA));
         },
         [&] {
             mB = liquida({{t, 60}}, "DEP", "D-2");
             comprovante(32, transacaoDoMovimento(mB));
             ASSERT_FALSE(baixa(t).isNull());
             cancelaMovimento(mB);
         },
         [&] {
             EXPECT_EQ(situacaoDoComprovante(31), "I");
             EXPECT_EQ(situacaoDoComprovante(32), "C");
         }},
        {"dois cheques, um cancelado e depois o outro", [&] { t = novo(100, 1, 100, "NF-11"); },
         [&] {
             const std::int64_t id = baixaPorCheques(t, 100, {60, 40});
             comprovante(33, id);
             const std::vector<std::int64_t> ms = movimentosDa(id);
             ASSERT_EQ(ms.size(), 2u);
             const auto outro = linhas("TORVO_FIN.PAGAMENTO_TITULO", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", ms[1]));
             const auto ligacao =
                 linhas("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", ms[1]));
             const auto titulos = linhas("TORVO_FIN.TRANSACAO_TITULO_PAGAR", chave("ID_TRANSACAO_PAGAMENTO", id));
             cancelaMovimento(ms[0]);
             // The other cheque still pays its part, with its receipt.
             EXPECT_EQ(linhas("TORVO_FIN.PAGAMENTO_TITULO", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", ms[1])), outro);
             EXPECT_EQ(linhas("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", ms[1])),
                       ligacao);
             EXPECT_EQ(linhas("TORVO_FIN.TRANSACAO_TITULO_PAGAR", chave("ID_TRANSACAO_PAGAMENTO", id)), titulos);
             EXPECT_DOUBLE_EQ(valorMovimento(ms[1]).asDouble(), 40);
             EXPECT_EQ(situacaoDoComprovante(33), "I");
             cancelaMovimento(ms[1]);
         },
         [&] { EXPECT_EQ(situacaoDoComprovante(33), "C"); }},
        {"cada título de um cheque cancelado sozinho",
         [&] {
             a = novo(100, 1, 100, "NF-12");
             b = novo(250, 1, 200, "NF-13");
         },
         [&] {
             const std::int64_t m = liquida({{a, 100}, {b, 250}});
             const std::int64_t id = transacaoDoMovimento(m);
             comprovante(34, id);
             const auto deB = linhas("TORVO_FIN.PAGAMENTO_TITULO", chave("SEQUENCIAL_TITULO_PAGAR", b));
             cancelaTitulo("SEQUENCIAL_MOVIMENTO_BANCARIO", m, a);
             EXPECT_EQ(linhas("TORVO_FIN.PAGAMENTO_TITULO", chave("SEQUENCIAL_TITULO_PAGAR", b)), deB);
             EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", chave("SEQUENCIAL_TITULO_PAGAR", a)), 0);
             EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR", chave("SEQUENCIAL_TITULO_PAGAR", b)), 1);
             EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 250);
             EXPECT_EQ(situacaoDoComprovante(34), "I");
             cancelaTitulo("SEQUENCIAL_MOVIMENTO_BANCARIO", m, b);
         },
         [&] { EXPECT_EQ(situacaoDoComprovante(34), "C"); }},
        {"pague B, estorne B, pague C, cancele C, desfaça B",
         [&] {
             t = novo(100, 1, 100, "NF-14");
             mB = liquida({{t, 100}}, "DEP", "D-3");
         },
         [&] {
             estornaTitulo(mB, t);
             ASSERT_TRUE(baixa(t).isNull());
             const std::int64_t mC = liquida({{t, 100}}, "DEP", "D-4");
             cancelaMovimento(mC);
             ASSERT_EQ(estornadas().RecordCount(), 1);
             desfazEstorno();
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.antes();
        const Retratos antes = retratos();
        c.sequencia();
        EXPECT_EQ(errors, std::vector<std::string>{});
        compara(antes, c.nome);
        if (c.depois) c.depois();
    }
}

// Of two titles of one movement, one reversed and the other cancelled: the
// undo puts the reversed one back with its link and title row; the
// movement keeps the reversed title's net.
TEST_F(SequenciasDeDesfazimentoTest, AReversedTitleOfAMovementComesBackWholeAfterTheOtherWasCancelled) {
    const std::int64_t a = novo(100, 1, 100, "NF-20"), b = novo(250, 1, 200, "NF-21");
    const auto bAntes = linhas("TORVO_FIN.TITULO_PAGAR", chave("SEQUENCIAL_TITULO_PAGAR", b));
    const std::int64_t m = liquida({{a, 100}, {b, 250}}, "DEP", "D-1");
    Retratos esperado = retratos();
    // What goes is b's settlement; the movement's value is checked apart.
    for (Retrato* r : {&esperado.fora, &esperado.dentro}) {
        for (const char* tabela : {"TORVO_FIN.PAGAMENTO_TITULO", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                                   "TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.TITULO_PAGAR"})
            tira(*r, tabela, linhas(tabela, chave("SEQUENCIAL_TITULO_PAGAR", b)));
        tira(*r, "TORVO_FIN.MOVIMENTO_BANCARIO",
             linhas("TORVO_FIN.MOVIMENTO_BANCARIO", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", m)));
        poe(*r, "TORVO_FIN.TITULO_PAGAR", bAntes);
    }
    estornaTitulo(m, a);
    cancelaMovimento(m);
    ASSERT_EQ(contagem("TORVO_FIN.PAGAMENTO_TITULO"), 0);
    ASSERT_EQ(estornadas().RecordCount(), 1);
    desfazEstorno();
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(valorMovimento(m).asDouble(), 100);
    EXPECT_FALSE(baixa(a).isNull());
    for (Retrato* r : {&esperado.fora, &esperado.dentro})
        poe(*r, "TORVO_FIN.MOVIMENTO_BANCARIO",
            linhas("TORVO_FIN.MOVIMENTO_BANCARIO", chave("SEQUENCIAL_MOVIMENTO_BANCARIO", m)));
    compara(esperado, "estorne a, cancele b, desfaça a");
}

// "&Modifica" on a row of received cheques and on a compensation edits
// that row's own invoice settlement: another title's write-off whose key is
// the same number as the row's payment transaction is neither opened nor
// written.
class ModificaPelaChaveTest : public SequenciasDeDesfazimentoTest {
protected:
    void modifica(const std::string& tipo, const std::function<std::int64_t(std::int64_t)>& liquidaTitulo) {
        const std::int64_t outro = novo(40, 1, 200, "NF-OUTRO"), t = novo(150, 1, 100, "NF-PROPRIO");
        // The next transaction's number made the key of the other title's write-off.
        const std::int64_t proxima = scalar("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").asInt() + 1;
        while (scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt() < proxima) {}
        const std::int64_t f = fatura(outro, 40);
        run("UPDATE TORVO_FIN.PAGAMENTO_FATURA SET ID_PAGAMENTO_FATURA = :K WHERE ID_PAGAMENTO_FATURA = :F",
            {{"K", {}, Value(proxima)}, {"F", {}, Value(f)}});
        const std::int64_t id = liquidaTitulo(t);
        ASSERT_EQ(id, proxima);
        const auto doOutro = linhas("TORVO_FIN.PAGAMENTO_FATURA", chave("SEQUENCIAL_TITULO_PAGAR", outro));
        pagos();
        ASSERT_TRUE(vaiPara("ID_PAGAMENTO_FATURA", id, tipo));
        std::int64_t aberto = 0;
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& form) {
            aberto = tela->Q_Pagamento_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
            form.UserType("DBMemo_Observacao", "corrigido");
            form.UserClick("B_Grava");
        });
        // The button itself is off for a compensation's entry origin; the
        // handler reached by another way acts on the same row.
        tela->b_modifica->OnClick(tela->b_modifica);
        EXPECT_EQ(aberto, t);
        EXPECT_EQ(committed("SELECT OBSERVACAO FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = " +
                            std::to_string(t))
                      .toString(),
                  "corrigido");
        EXPECT_EQ(linhas("TORVO_FIN.PAGAMENTO_FATURA", chave("SEQUENCIAL_TITULO_PAGAR", outro)), doOutro);
    }
};

TEST_F(ModificaPelaChaveTest, OnAReceivedChequesRow) {
    modifica("T", [&](std::int64_t t) {
        run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR) "
            "VALUES (5, 1, '777', 150)");
        return baixaComChequeRecebido(t, 150, 5);
    });
}

TEST_F(ModificaPelaChaveTest, OnACompensationRow) {
    modifica("CD", [&](std::int64_t t) {
        receber(900, 150);
        return compensa(t, 150, 900);
    });
}

}  // namespace
}  // namespace settlement::testing
