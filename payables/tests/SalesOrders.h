#pragma once
// Titles with the entry invoices, sales invoices, sales orders and due-date
// rows the readings of a title's sales orders tell apart, over a fixture of
// the payables database; the title list and the settlement list each state
// what they show of them.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "payables/tests/PayablesFixture.h"

namespace payables::testing {

template <class Base>
class ComOrdensVenda : public Base {
protected:
    // Invoice 10: the first title's own, three orders through four sales
    // invoices (two of them the same order). Invoice 11 split by its due
    // dates between two titles, one of them carrying the invoice itself.
    // Invoice 12, another title's own, has a due-date row of the second
    // part only. The last title has no invoice.
    void criaOrdens() {
        proprio = comNota(10);
        pedido(1, 101, "OV-9", "F2", "C3");
        pedido(2, 102, "OV-1", "F1", "C9");
        pedido(3, 103, "OV-5", "F3", "C1");
        pedido(4, 103, "OV-5", "F3", "C1");
        for (int invoice : {1, 2, 3, 4}) liga(10, invoice);
        parteA = comNota(11);
        parteB = comNota(Value());
        pedido(5, 104, "OV-7", "G1", "D1");
        liga(11, 5);
        vencimento(11, parteA);
        vencimento(11, parteB);
        semParte = comNota(12);
        pedido(6, 105, "OV-3", "H1", "E1");
        liga(12, 6);
        vencimento(12, parteB);
        semNota = comNota(Value());
    }
    // A title numbered NF-n and due on day n, n counting the titles
    // written, with entry invoice Nota.
    std::int64_t comNota(const Value& nota) {
        Titulo t;
        t.numero = "NF-" + std::to_string(++numero);
        t.vencimento = Dia(numero);
        const std::int64_t k = novo(t);
        this->run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                  {{"N", {}, nota}, {"K", {}, Value(k)}});
        return k;
    }
    // How a title is written; the settlement lists approved ones only.
    virtual std::int64_t novo(const Titulo& t) { return this->titulo(t); }
    void pedido(int invoice, int ordem, const char* numeroOrdem, const char* frigorifico, const char* cliente) {
        this->run("INSERT INTO TORVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (:I, :O)",
                  {{"I", {}, Value(invoice)}, {"O", {}, Value(ordem)}});
        if (!this->scalar("SELECT COUNT(*) FROM TORVO_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O",
                          {{"O", {}, Value(ordem)}})
                 .asInt())
            this->run(
                "INSERT INTO TORVO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_ORDEM_VENDA, "
                "NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE) VALUES (:O, :N, :F, :C)",
                {{"O", {}, Value(ordem)},
                 {"N", {}, Value(numeroOrdem)},
                 {"F", {}, Value(frigorifico)},
                 {"C", {}, Value(cliente)}});
    }
    void liga(int nota, int invoice) {
        this->run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (:N, :I)",
                  {{"N", {}, Value(nota)}, {"I", {}, Value(invoice)}});
    }
    void vencimento(int nota, std::int64_t titulo) {
        this->run(
            "INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (:N, :K)",
            {{"N", {}, Value(nota)}, {"K", {}, Value(titulo)}});
    }
    // The three order columns of title Chave listed by Q, joined by " | ".
    static std::string ordens(platform::db::TQuery& q, std::int64_t chave) {
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger() == chave)
                return q.FieldByName("NUMERO_ORDEM_VENDA")->AsString() + " | " +
                       q.FieldByName("NUMERO_REFERENCIA_FRIGORIFICO")->AsString() + " | " +
                       q.FieldByName("NUMERO_REFERENCIA_CLIENTE")->AsString();
        return "(não listado)";
    }
    struct Ordens {
        const char* nome;
        std::int64_t chave;
        const char* esperado;  // as ordens() joins them
    };
    // Each case's title listed by Q with its expected order columns.
    static void confereOrdens(platform::db::TQuery& q, std::initializer_list<Ordens> casos) {
        for (const Ordens& c : casos) {
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(ordens(q, c.chave), c.esperado);
        }
    }

    int numero = 0;
    std::int64_t proprio = 0, parteA = 0, parteB = 0, semParte = 0, semNota = 0;
};

}  // namespace payables::testing
