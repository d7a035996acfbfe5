// The sales orders of a title's entry invoice: the list's three order
// columns, each value once and joined by commas, through the invoice's
// due-date rows that name the title where the invoice has such rows, else
// through the title's own invoice; and the searches on them with every
// kind of operator, whose sub-select has comparisons of its own.
#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

class SalesOrdersTest : public ListFixture {
protected:
    void SetUp() override {
        // Invoice 10: the first title's own, three orders through four
        // sales invoices (two of them the same order).
        proprio = comNota(10);
        pedido(1, 101, "OV-9", "F2", "C3");
        pedido(2, 102, "OV-1", "F1", "C9");
        pedido(3, 103, "OV-5", "F3", "C1");
        pedido(4, 103, "OV-5", "F3", "C1");
        for (int invoice : {1, 2, 3, 4}) liga(10, invoice);
        // Invoice 11 split by its due dates between two titles, one of
        // them carrying the invoice itself.
        parteA = comNota(11);
        parteB = comNota(Value());
        pedido(5, 104, "OV-7", "G1", "D1");
        liga(11, 5);
        vencimento(11, parteA);
        vencimento(11, parteB);
        // Invoice 12 has due-date rows, none of them this title's: no orders.
        semParte = comNota(12);
        pedido(6, 105, "OV-3", "H1", "E1");
        liga(12, 6);
        vencimento(12, parteB);
        semNota = comNota(Value());
        cria();
        lista->Show();
    }

    std::int64_t comNota(const Value& nota) {
        Titulo t;
        t.numero = "NF-" + std::to_string(++numero);
        t.vencimento = Dia(numero);
        const std::int64_t k = titulo(t);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"N", {}, nota}, {"K", {}, Value(k)}});
        return k;
    }
    void pedido(int invoice, int ordem, const char* numeroOrdem, const char* frigorifico, const char* cliente) {
        run("INSERT INTO TORVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (:I, :O)",
            {{"I", {}, Value(invoice)}, {"O", {}, Value(ordem)}});
        if (!scalar("SELECT COUNT(*) FROM TORVO_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O", {{"O", {}, Value(ordem)}})
                 .asInt())
            run("INSERT INTO TORVO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_ORDEM_VENDA, NUMERO_REFERENCIA_FRIGORIFICO, "
                "NUMERO_REFERENCIA_CLIENTE) VALUES (:O, :N, :F, :C)",
                {{"O", {}, Value(ordem)}, {"N", {}, Value(numeroOrdem)}, {"F", {}, Value(frigorifico)},
                 {"C", {}, Value(cliente)}});
    }
    void liga(int nota, int invoice) {
        run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (:N, :I)",
            {{"N", {}, Value(nota)}, {"I", {}, Value(invoice)}});
    }
    void vencimento(int nota, std::int64_t titulo) {
        run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (:N, :K)",
            {{"N", {}, Value(nota)}, {"K", {}, Value(titulo)}});
    }
    // The three order columns of the listed title Key, joined by " | ".
    std::string ordens(std::int64_t chave) {
        auto& q = lista->Q_TituloPagar;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger() == chave)
                return q.FieldByName("NUMERO_ORDEM_VENDA")->AsString() + " | " +
                       q.FieldByName("NUMERO_REFERENCIA_FRIGORIFICO")->AsString() + " | " +
                       q.FieldByName("NUMERO_REFERENCIA_CLIENTE")->AsString();
        return "(não listado)";
    }

    int numero = 0;
    std::int64_t proprio = 0, parteA = 0, parteB = 0, semParte = 0, semNota = 0;
};

TEST_F(SalesOrdersTest, EachTitleListsTheOrdersOfItsInvoiceOrOfItsDueDateRows) {
    pesquisa(true, true, true);
    EXPECT_EQ(errors, std::vector<std::string>{});
    const struct {
        const char* nome;
        std::int64_t chave;
        const char* esperado;
    } casos[] = {
        // The rows in the order of number, slaughterhouse and client
        // reference; the repeated order once.
        {"própria", proprio, "OV-1,OV-5,OV-9 | F1,F3,F2 | C9,C1,C3"},
        {"parte com a nota", parteA, "OV-7 | G1 | D1"},
        // Named by two invoices' due dates: the orders of both.
        {"parte de duas notas", parteB, "OV-3,OV-7 | H1,G1 | E1,D1"},
        {"nota de outros", semParte, " |  | "},
        {"sem nota", semNota, " |  | "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ordens(c.chave), c.esperado);
    }
}

TEST_F(SalesOrdersTest, TheSearchesOnTheOrdersTakeEveryOperator) {
    const struct {
        int campo;
        const char* operador;
        const char* texto;
        std::vector<std::int64_t> titulos;  // in due-date order
    } casos[] = {
        {11, "=", "OV-1,OV-5,OV-9", {proprio}},
        {11, "Contendo", "ov-7", {parteA, parteB}},
        {11, "Finalizado", "-9", {proprio}},
        {12, "Iniciado", "h1", {parteB}},
        {12, "<>", "G1", {proprio, parteB}},
        {13, ">", "D1", {parteB}},
        {13, "<=", "D1", {proprio, parteA}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + " " + c.operador + " " + c.texto);
        pesquisa(true, true, true, c.campo, c.operador, c.texto);
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(chaves(), c.titulos);
    }
}

}  // namespace
}  // namespace payables::testing
