// The settlement as the embedded database settles it: a transaction made,
// its work rows, the settlement through the server routines and what the
// later pages read back; the invoice settlements the screens insert
// themselves; a failing routine undone whole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "payables/tests/PayablesFixture.h"

namespace settlement::testing {
namespace {

namespace db = platform::db;
using payables::testing::Dia;
using payables::testing::Titulo;
using platform::DataType;
using platform::DateTime;
using platform::Value;

class ServerModelTest : public payables::testing::PayablesFixture {
protected:
    void SetUp() override {
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (5, 'BANCO', 1, 'B')");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (6, 'CANCELAMENTO', 1, 'N')");
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (7, 'RECEBER', 0, 'B')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, NUMERO_CONTA, CODIGO_INDICE, "
            "ATIVA) VALUES (40, 1, '1234-5', 1, 'S')");
        taxa(2, Dia(-30), 5.0);
    }
    Value valor(const std::string& sql, const db::Binds& binds = {}) { return scalar(sql, binds); }
    double aberto(std::int64_t chave, int moeda = 0) {
        return valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K, :D, :M) FROM DUAL",
                     {{"K", {}, Value(chave)},
                      {"D", DataType::DateTime, Value(DateTime(Dia(0)))},
                      {"M", {}, Value(moeda)}})
            .asDouble();
    }
    Value baixa(std::int64_t chave) {
        return valor("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", {}, Value(chave)}});
    }
    std::int64_t conta(const std::string& tabela, const std::string& filtro = "1 = 1") {
        return valor("SELECT COUNT(*) FROM " + tabela + " WHERE " + filtro).asInt();
    }
    // Step 6 of the start: the next transaction id and the server block, committed.
    std::int64_t geraTransacao(const std::string& tipo = "5") {
        const std::int64_t id = valor("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL").asInt();
        run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento, :codigo_empresa, "
            ":codigo_empresa_local, :data_base, :codigo_tipo_baixa); COMMIT; END;",
            {{"id_transacao_pagamento", {}, Value(id)},
             {"codigo_empresa", {}, Value(1)},
             {"codigo_empresa_local", {}, Value(1)},
             {"data_base", DataType::DateTime, Value(DateTime(Dia(0)))},
             {"codigo_tipo_baixa", {}, Value(tipo)}});
        return id;
    }
    // One work row as the start posts it: gross in the paying currency, the
    // conversion factor from the title's currency.
    void linha(std::int64_t id, std::int64_t chave, double bruto, double acrescimo = 0, double desconto = 0,
               double cotacao = 1) {
        run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO, ACRESCIMO1, ACRESCIMO2, "
            "DESCONTO1, DESCONTO2, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO) VALUES "
            "(TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, 5, :B, :B, :B, :A, 0, :D, 0, :L, :DT, 1, :C)",
            {{"I", {}, Value(id)},
             {"K", {}, Value(chave)},
             {"B", {}, Value(bruto)},
             {"A", {}, Value(acrescimo)},
             {"D", {}, Value(desconto)},
             {"L", {}, Value(bruto + acrescimo - desconto)},
             {"DT", DataType::DateTime, Value(DateTime(Dia(0)))},
             {"C", {}, Value(cotacao)}});
    }
    // The confirmation: the dialog's account, species and document on the
    // transaction, the work rows copied into the transaction's title rows,
    // then the server settlement in one transaction.
    void liquida(std::int64_t id, const std::string& procedimento = "LIQUIDACAO_TITULOS") {
        connection().startTransaction();
        run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 40, CODIGO_ESPECIE_MOVIMENTO = 'CHE', "
            "DOCUMENTO = '000123', NOMINAL = 'ACME LTDA', CODIGO_HISTORICO_BANCARIO = 3 WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(id)}});
        run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, "
            "DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) "
            "SELECT ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, "
            "VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
            "WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(id)}});
        try {
            run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO." + procedimento + "(:id_transacao_pagamento); END;",
                {{"id_transacao_pagamento", {}, Value(id)}});
            connection().commit();
        } catch (...) {
            connection().rollback();
            throw;
        }
    }
    // An invoice settlement as the write-off and the advances insert it: its
    // addition on top of the gross, the rate from the title's currency.
    void faturaComCotacao(std::int64_t chave, double bruto, double acrescimo, double cotacao) {
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DATA, VALOR_COTACAO) VALUES (TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, "
            ":T, 6, :B, :L, :A, :D, :C)",
            {{"T", {}, Value(chave)},
             {"B", {}, Value(bruto)},
             {"L", {}, Value(bruto + acrescimo)},
             {"A", {}, Value(acrescimo)},
             {"D", DataType::DateTime, Value(DateTime(Dia(0)))},
             {"C", {}, Value(cotacao)}});
    }
    std::int64_t titulo3(double valor, int indice = 1, const std::string& numero = "NF-1") {
        Titulo t;
        t.valor = valor;
        t.indice = indice;
        t.numero = numero;
        return titulo(t);
    }
};

TEST_F(ServerModelTest, ASettlementRoundTrip) {
    const std::int64_t a = titulo3(1000), b = titulo3(500, 1, "NF-2"), d = titulo3(100, 2, "INV-3");
    const std::int64_t id = geraTransacao();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE SITUACAO = 'P'").asInt(), 1);
    linha(id, a, 1000, 0, 30);   // a discount: the gross still settles the whole face value
    linha(id, b, 500, 12.5);     // interest on top
    linha(id, d, 500, 0, 0, 5);  // 100 dollars paid in reais at 5
    EXPECT_EQ(conta("TORVO_FIN.TEMP_PAGAMENTO"), 3);

    liquida(id);

    for (std::int64_t k : {a, b, d}) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(aberto(k), 0);
        EXPECT_EQ(baixa(k).asDate().days(), Dia(0));
    }
    // The paid page's rows: one movement of the net total, the titles it paid.
    db::ResultSet mov = run(
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.VALOR, M.DOCUMENTO, M.SEQUENCIAL_CONTA_CORRENTE, COUNT(P.SEQUENCIAL_TITULO_PAGAR), "
        "SUM(P.VALOR_LIQUIDO), MIN(B.TIPO) FROM TORVO_FIN.MOVIMENTO_BANCARIO M "
        "JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO "
        "JOIN TORVO_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA "
        "GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.VALOR, M.DOCUMENTO, M.SEQUENCIAL_CONTA_CORRENTE");
    ASSERT_EQ(mov.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(mov.rows[0][1].asDouble(), 970 + 512.5 + 500);
    EXPECT_EQ(mov.rows[0][2].text(), "000123");
    EXPECT_EQ(mov.rows[0][3].asInt(), 40);
    EXPECT_EQ(mov.rows[0][4].asInt(), 3);
    EXPECT_DOUBLE_EQ(mov.rows[0][5].asDouble(), 1982.5);
    EXPECT_EQ(mov.rows[0][6].text(), "B");
    EXPECT_EQ(conta("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL"), 3);
    EXPECT_EQ(conta("TORVO_FIN.PAGAMENTO_TITULO", "ID_PAGAMENTO_TITULO IS NULL"), 0);
    // The work rows are gone, the transaction is settled; another session sees it all.
    EXPECT_EQ(conta("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(conta("TORVO_FIN.TEMP_PAGAMENTO"), 0);
    EXPECT_EQ(committed("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").text(), "L");
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL").asInt(), 3);
}

TEST_F(ServerModelTest, APartialSettlementLeavesTheRestOpen) {
    const std::int64_t a = titulo3(1000);
    const std::int64_t id = geraTransacao();
    linha(id, a, 400, 10);
    liquida(id);
    EXPECT_DOUBLE_EQ(aberto(a), 600);
    EXPECT_TRUE(baixa(a).isNull());
}

// The write-off and the credit identification insert their invoice
// settlements themselves; the title settles and opens again by those rows.
TEST_F(ServerModelTest, APlainInvoiceSettlementSettlesTheTitle) {
    const std::int64_t a = titulo3(300), d = titulo3(100, 2, "INV-2");
    auto fatura = [&](std::int64_t chave, double bruto) {
        run("BEGIN INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA) VALUES "
            "(TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, :T, 6, :B, :B, 0, 0, 0, 0, :D); COMMIT; END;",
            {{"T", {}, Value(chave)}, {"B", {}, Value(bruto)}, {"D", DataType::DateTime, Value(DateTime(Dia(-2)))}});
    };
    fatura(a, 100);
    EXPECT_DOUBLE_EQ(aberto(a), 200);
    EXPECT_TRUE(baixa(a).isNull());
    fatura(a, 200);
    EXPECT_DOUBLE_EQ(aberto(a), 0);
    EXPECT_EQ(
        committed("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(a))
            .asDate()
            .days(),
        Dia(-2));
    EXPECT_EQ(valor("SELECT CODIGO_TIPO_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"K", {}, Value(a)}})
                  .asInt(),
              6);
    // A settlement that goes opens the title again with what it left.
    run("DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K AND VALOR_BRUTO = 200",
        {{"K", {}, Value(a)}});
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_DOUBLE_EQ(aberto(a), 200);
    // A row without a rate is read in the title's own currency.
    fatura(d, 99.99);
    EXPECT_TRUE(baixa(d).isNull());
    EXPECT_NEAR(aberto(d), 0.01, 1e-9);
}

// Whoever writes a settlement row, it may settle no more of the title than
// the title still owed plus the row's own additions, in the title's
// currency; the refusal leaves nothing of the statement.
TEST_F(ServerModelTest, ASettlementRowBeyondWhatTheTitleOwesIsRefused) {
    const std::int64_t a = titulo3(100), d = titulo3(100, 2, "INV-2");
    struct Caso {
        std::int64_t titulo;
        double bruto, acrescimo, cotacao;
        const char* recusa;  // nullptr: accepted
    } casos[] = {
        {a, 60, 0, 1, nullptr},
        {a, 40.01, 0, 1, "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 40,00"},
        // 40,00 owed: the row's 5,00 of additions give its gross no room.
        {a, 45, 5, 1, "O Valor da Baixa do Título NF-1 ultrapassa o Valor Aberto! O Saldo disponível é R$ 40,00"},
        {a, 40, 5, 1, nullptr},
        {d, 500.05, 0, 5, "O Valor da Baixa do Título INV-2 ultrapassa o Valor Aberto! O Saldo disponível é R$ 100,00"},
        // A foreign row's additions, converted or not, never lift its bound.
        {d, 500.05, 50, 5,
         "O Valor da Baixa do Título INV-2 ultrapassa o Valor Aberto! O Saldo disponível é R$ 100,00"},
        {d, 500, 50, 5, nullptr},  // R$ 500 at 5,00: US$ 100
        {d, 0.05, 0, 5, "O Valor da Baixa do Título INV-2 ultrapassa o Valor Aberto! O Saldo disponível é R$ 0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bruto);
        const std::int64_t antes = conta("TORVO_FIN.PAGAMENTO_FATURA");
        std::string falha;
        try {
            faturaComCotacao(c.titulo, c.bruto, c.acrescimo, c.cotacao);
        } catch (const db::DatabaseError& e) {
            falha = e.what();
        }
        if (c.recusa) {
            EXPECT_NE(falha.find(c.recusa), std::string::npos) << falha;
            EXPECT_EQ(conta("TORVO_FIN.PAGAMENTO_FATURA"), antes);
        } else {
            EXPECT_EQ(falha, "");
            EXPECT_EQ(conta("TORVO_FIN.PAGAMENTO_FATURA"), antes + 1);
        }
    }
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_FALSE(baixa(d).isNull());
}

// A row is weighed by its own part of the face value against what the title
// owed before it, each to the cent as the open value shows it: the rest a
// converted payment leaves (US$ 305,21 less R$ 1254,12 at 4,80 is US$ 43,935,
// shown as 43,94) is paid as shown, and a cent more is refused; the same by
// the bank settlement and by an invoice settlement (write-off, advances).
TEST_F(ServerModelTest, TheRestOfATitleIsPaidAsItsOpenValueShowsIt) {
    const std::int64_t porBanco = titulo3(305.21, 2, "INV-1"), porFatura = titulo3(305.21, 2, "INV-2");
    const std::int64_t metades = titulo3(100.01, 1, "NF-2"), comJuros = titulo3(100, 1, "NF-3");
    // R$ 480,12 at 4,80 is US$ 100,025: the US$ 146,715 left shows as 146,72.
    const std::int64_t meioCentavo = titulo3(246.74, 2, "INV-3");
    // R$ 32,22 and R$ 44,70 at 4,80 are US$ 16,025 of its 16,03: half a cent
    // owed, which the double's sum of the two parts puts a hair below.
    const std::int64_t somaDeMeio = titulo3(16.03, 2, "INV-4");
    enum Via { Banco, Fatura };
    struct Caso {
        std::int64_t titulo;
        Via via;
        double bruto, acrescimo, cotacao;
        const char* saldo;    // refused with this open value; nullptr: accepted
        double abertoDepois;  // in the title's currency
    } casos[] = {
        {porBanco, Banco, 1254.12, 0, 4.8, nullptr, 43.94},
        {porBanco, Banco, 43.95, 0, 1, "43,94", 43.94},
        {porBanco, Banco, 43.94, 0, 1, nullptr, 0},
        {porFatura, Fatura, 1254.12, 0, 4.8, nullptr, 43.94},
        {porFatura, Fatura, 43.95, 0, 1, "43,94", 43.94},
        {porFatura, Fatura, 43.94, 0, 1, nullptr, 0},
        {porFatura, Fatura, 0.01, 0, 1, "0,00", 0},
        {metades, Banco, 50, 0, 1, nullptr, 50.01},
        {metades, Banco, 50.02, 0, 1, "50,01", 50.01},
        {metades, Fatura, 50.01, 0, 1, nullptr, 0},
        // The gross is the part of the face: the row's own additions are
        // on top of it and give it no room beyond what was owed.
        {comJuros, Fatura, 100.01, 5, 1, "100,00", 100},
        {comJuros, Fatura, 105, 5, 1, "100,00", 100},
        {comJuros, Banco, 100, 5, 1, nullptr, 0},
        {meioCentavo, Banco, 480.12, 0, 4.8, nullptr, 146.72},
        {meioCentavo, Banco, 146.72, 0, 1, nullptr, 0},
        // Settled half a cent beyond its value, it takes nothing more, not
        // even a part too small to show a cent (R$ 0,02 is US$ 0,004). The
        // bank's settlement refuses a settled title before any row.
        {meioCentavo, Fatura, 0.02, 0, 4.8, "0,00", 0},
        {somaDeMeio, Fatura, 32.22, 0, 4.8, nullptr, 9.32},
        {somaDeMeio, Fatura, 44.70, 0, 4.8, nullptr, 0.01},
        {somaDeMeio, Fatura, 0.01, 0, 1, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.titulo << ": " << c.bruto << " at " << c.cotacao);
        const std::int64_t antes = conta("TORVO_FIN.PAGAMENTO_TITULO") + conta("TORVO_FIN.PAGAMENTO_FATURA");
        std::string falha;
        try {
            if (c.via == Banco) {
                const std::int64_t id = geraTransacao();
                linha(id, c.titulo, c.bruto, c.acrescimo, 0, c.cotacao);
                liquida(id);
            } else {
                faturaComCotacao(c.titulo, c.bruto, c.acrescimo, c.cotacao);
            }
        } catch (const db::DatabaseError& e) {
            falha = e.what();
        }
        const std::int64_t depois = conta("TORVO_FIN.PAGAMENTO_TITULO") + conta("TORVO_FIN.PAGAMENTO_FATURA");
        if (c.saldo) {
            const std::string numero =
                valor("SELECT NUMERO_TITULO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", {}, Value(c.titulo)}})
                    .text();
            EXPECT_NE(falha.find("O Valor da Baixa do Título " + numero +
                                 " ultrapassa o Valor Aberto! O Saldo disponível é R$ " + c.saldo),
                      std::string::npos)
                << falha;
            EXPECT_EQ(depois, antes);
        } else {
            EXPECT_EQ(falha, "");
            EXPECT_EQ(depois, antes + 1);
        }
        EXPECT_NEAR(aberto(c.titulo), c.abertoDepois, 1e-9);
        EXPECT_EQ(baixa(c.titulo).isNull(), c.abertoDepois > 0);
    }
}

// Three titles of 11,005 each: each is paid 11,01 and the movement is 33,03.
TEST_F(ServerModelTest, TheMovementIsTheSumOfTheTitlesToTheCent) {
    const std::int64_t id = geraTransacao();
    std::vector<std::int64_t> k;
    for (const char* n : {"NF-A", "NF-B", "NF-C"}) {
        k.push_back(titulo3(11.01, 1, n));
        linha(id, k.back(), 11.005);
    }
    liquida(id);
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO").asDouble(), 33.03);
    for (std::int64_t t : k)
        EXPECT_DOUBLE_EQ(
            valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:K) FROM DUAL", {{"K", {}, Value(t)}}).asDouble(),
            11.01);
}

// The second settlement row collides with a key already taken: the movement,
// the first title's settlement and its DATA_BAIXA go with the failed block.
TEST_F(ServerModelTest, ARoutineThatFailsHalfwayLeavesNoneOfItsRows) {
    const std::int64_t a = titulo3(100), b = titulo3(200, 1, "NF-2"), outro = titulo3(50, 1, "NF-3");
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO) "
        "VALUES (2, :K, 10, 10)",
        {{"K", {}, Value(outro)}});
    const std::int64_t id = geraTransacao();
    linha(id, a, 100);
    linha(id, b, 200);
    EXPECT_THROW(liquida(id), std::exception);
    EXPECT_EQ(conta("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    EXPECT_EQ(conta("TORVO_FIN.PAGAMENTO_TITULO"), 1);
    EXPECT_EQ(conta("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"), 0);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_DOUBLE_EQ(aberto(a), 100);
    // What the start committed stays: the transaction and its work rows.
    EXPECT_EQ(committed("SELECT SITUACAO FROM TORVO_FIN.TRANSACAO_PAGAMENTO").text(), "P");
    EXPECT_EQ(conta("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 2);
}

TEST_F(ServerModelTest, TheTransactionAndItsRefusals) {
    const std::int64_t a = titulo3(100), b = titulo3(100, 1, "NF-2");
    const std::int64_t primeira = geraTransacao();
    linha(primeira, a, 100);
    // A new transaction of the session starts without the earlier one's work rows.
    const std::int64_t segunda = geraTransacao();
    linha(segunda, b, 100);
    db::ResultSet rs = run("SELECT SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.TEMP_PAGAMENTO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].asInt(), b);
    EXPECT_EQ(rs.rows[0][1].asInt(), segunda);
    db::ResultSet t =
        run("SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_TIPO_BAIXA, DATA_BAIXA, USUARIO "
            "FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(segunda)}});
    EXPECT_EQ(t.rows[0][2].asInt(), 5);
    EXPECT_EQ(t.rows[0][3].asDate().days(), Dia(0));
    EXPECT_EQ(t.rows[0][4].text(), "ANA");

    struct {
        const char* caso;
        std::function<void()> acao;
        const char* mensagem;
    } recusas[] = {
        {"a type for receivables", [&] { geraTransacao("7"); }, "Tipo de baixa 7 inexistente para pagamentos."},
        {"an unknown type", [&] { geraTransacao("99"); }, "Tipo de baixa 99 inexistente para pagamentos."},
        {"a transaction without titles", [&] { liquida(geraTransacao()); }, "não tem títulos."},
        {"an unknown transaction",
         [&] { run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS(999); END;"); },
         "Transação de pagamento 999 inexistente."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.caso);
        try {
            r.acao();
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(r.mensagem), std::string::npos) << e.what();
        }
    }
    // A title settled meanwhile is refused, and nothing of the settlement stays.
    const std::int64_t terceira = geraTransacao();
    linha(terceira, a, 100);
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(a)}});
    try {
        liquida(terceira);
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("O título NF-1 já está liquidado."), std::string::npos) << e.what();
    }
    EXPECT_EQ(conta("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
}

TEST_F(ServerModelTest, CancellingATransaction) {
    const std::int64_t a = titulo3(100), b = titulo3(100, 1, "NF-2");
    const std::int64_t preparada = geraTransacao();
    linha(preparada, a, 100);
    run("INSERT INTO TORVO_FIN.TEMP_PAG_CHEQUES (ID_TRANSACAO_PAGAMENTO, SEQUENCIA, VALOR) VALUES (:I, 1, 100)",
        {{"I", {}, Value(preparada)}});
    run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento); END;",
        {{"id_transacao_pagamento", {}, Value(preparada)}});
    EXPECT_EQ(conta("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    EXPECT_EQ(conta("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(conta("TORVO_FIN.TEMP_PAG_CHEQUES"), 0);
    // A settled transaction keeps its header and its settlements.
    const std::int64_t liquidada = geraTransacao();
    linha(liquidada, b, 100);
    liquida(liquidada);
    run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO_CH(:id_transacao_pagamento); END;",
        {{"id_transacao_pagamento", {}, Value(liquidada)}});
    EXPECT_EQ(conta("TORVO_FIN.TRANSACAO_PAGAMENTO"), 1);
    EXPECT_EQ(conta("TORVO_FIN.PAGAMENTO_TITULO"), 1);
    EXPECT_FALSE(baixa(b).isNull());
}

// A cheque paid in several: one movement per cheque, the cheques adding up
// to the titles' net total.
TEST_F(ServerModelTest, SettlingWithSplitCheques) {
    const std::int64_t a = titulo3(300);
    const std::int64_t id = geraTransacao();
    linha(id, a, 300);
    for (int k : {1, 2})
        run("INSERT INTO TORVO_FIN.TEMP_PAG_CHEQUES (ID_TRANSACAO_PAGAMENTO, SEQUENCIA, VALOR, DOCUMENTO) "
            "VALUES (:I, :S, :V, :D)",
            {{"I", {}, Value(id)},
             {"S", {}, Value(k)},
             {"V", {}, Value(k == 1 ? 100.0 : 150.0)},
             {"D", {}, Value("CH" + std::to_string(k))}});
    EXPECT_THROW(liquida(id, "LIQUIDACAO_TITULOS_CHEQUES"), std::exception);
    EXPECT_EQ(conta("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    run("DELETE FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR");
    run("UPDATE TORVO_FIN.TEMP_PAG_CHEQUES SET VALOR = 200 WHERE SEQUENCIA = 2");
    liquida(id, "LIQUIDACAO_TITULOS_CHEQUES");
    db::ResultSet rs =
        run("SELECT DOCUMENTO, VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].text(), "CH1");
    EXPECT_DOUBLE_EQ(rs.rows[1][1].asDouble(), 200);
    EXPECT_FALSE(baixa(a).isNull());
}

// Each cheque pays what is left of the titles in their order: a title its
// cheques share gets one settlement row per cheque, its additions and
// discounts shared in the same proportion, so every movement's rows add up
// to its cheque and the title's parts to its row.
TEST_F(ServerModelTest, SplitChequesPayTheTitlesInOrderAndShareATitleByItsParts) {
    const std::int64_t a = titulo3(200, 1, "NF-A");
    const std::int64_t b = titulo3(94, 1, "NF-B");
    const std::int64_t id = geraTransacao();
    linha(id, a, 200, 10, 4);
    linha(id, b, 94);
    for (int k : {1, 2, 3})
        run("INSERT INTO TORVO_FIN.TEMP_PAG_CHEQUES (ID_TRANSACAO_PAGAMENTO, ID_TEMP_PAG_CHEQUES, VALOR, DOCUMENTO) "
            "VALUES (:I, :S, 100, :D)",
            {{"I", {}, Value(id)}, {"S", {}, Value(k)}, {"D", {}, Value("CH" + std::to_string(k))}});
    liquida(id, "LIQUIDACAO_TITULOS_CHEQUES");
    db::ResultSet rs =
        run("SELECT M.DOCUMENTO, T.NUMERO_TITULO, P.VALOR_LIQUIDO, P.VALOR_BRUTO, P.ACRESCIMO1, P.DESCONTO1 "
            "FROM TORVO_FIN.PAGAMENTO_TITULO P "
            "JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO "
            "JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR "
            "ORDER BY P.ID_PAGAMENTO_TITULO");
    std::vector<std::string> linhas;
    for (const auto& r : rs.rows) {
        std::string l = r[0].text() + " " + r[1].text();
        for (int c = 2; c < 6; ++c) l += " " + std::to_string(std::llround(r[c].asDouble() * 100));
        linhas.push_back(l);
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{"CH1 NF-A 10000 9709 485 194", "CH2 NF-A 10000 9709 485 194",
                                                "CH3 NF-A 600 582 30 12", "CH3 NF-B 9400 9400 0 0"}));
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_FALSE(baixa(b).isNull());
    EXPECT_EQ(conta("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(id)), 4);
}

TEST_F(ServerModelTest, AReversalAndItsUndo) {
    const std::int64_t a = titulo3(100), b = titulo3(200, 1, "NF-2");
    const std::int64_t id = geraTransacao();
    linha(id, a, 100);
    linha(id, b, 200);
    liquida(id);
    const Value movimento = valor("SELECT MIN(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.MOVIMENTO_BANCARIO");
    const Value pagamento =
        valor("SELECT ID_PAGAMENTO_TITULO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
              {{"K", {}, Value(a)}});
    auto estorna = [&](const std::string& especie) {
        run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET CODIGO_ESPECIE_MOVIMENTO = :E", {{"E", {}, Value(especie)}});
        run("BEGIN torvo_fin.pkg_titulo_pagar.estornar_pagamento(:m, :t, :d, :h, :v, :p, :e); END;",
            {{"m", {}, movimento},
             {"t", {}, Value(a)},
             {"d", DataType::DateTime, Value(DateTime(Dia(1)))},
             {"h", {}, Value(9)},
             {"v", {}, Value(100.0)},
             {"p", {}, pagamento},
             {"e", {}, Value("DEP")}});
        connection().commit();
    };
    // Not a cheque: only the given title goes back to open.
    estorna("DEP");
    EXPECT_DOUBLE_EQ(aberto(a), 100);
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_FALSE(baixa(b).isNull());
    EXPECT_EQ(conta("TORVO_FIN.ESTORNO_PAGAMENTO_TITULO"), 1);
    // The reversed page's rule: the title's latest reversal, no settlement row left.
    EXPECT_EQ(
        conta(
            "TORVO_FIN.ESTORNO_PAGAMENTO_TITULO E",
            "NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR)"),
        1);
    const Value estorno = valor("SELECT ID_ESTORNO_PAGAMENTO FROM TORVO_FIN.ESTORNO_PAGAMENTO");
    EXPECT_DOUBLE_EQ(valor("SELECT M.VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO M JOIN TORVO_FIN.ESTORNO_PAGAMENTO E ON "
                           "E.ID_MOVIMENTO_GERADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO")
                         .asDouble(),
                     100);
    run("BEGIN torvo_fin.pkg_titulo_pagar.desfazer_estorno_pagamento(:p_id_estorno_pagamento); COMMIT; END;",
        {{"p_id_estorno_pagamento", {}, estorno}});
    EXPECT_DOUBLE_EQ(aberto(a), 0);
    EXPECT_FALSE(baixa(a).isNull());
    EXPECT_EQ(conta("TORVO_FIN.ESTORNO_PAGAMENTO"), 0);
    EXPECT_EQ(conta("TORVO_FIN.MOVIMENTO_BANCARIO"), 1);
    // A cheque: every title it paid.
    estorna("CHE");
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_TRUE(baixa(b).isNull());
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR FROM TORVO_FIN.ESTORNO_PAGAMENTO").asDouble(), 300);
}

TEST_F(ServerModelTest, OpenValueInTheTitlesOrTheNationalCurrency) {
    const std::int64_t real = titulo3(100), dolar = titulo3(100, 2, "INV-1");
    struct {
        std::int64_t titulo;
        int moeda;
        double esperado;
    } casos[] = {{real, 0, 100}, {real, 1, 100}, {dolar, 0, 100}, {dolar, 1, 500}, {dolar, 2, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.titulo) + "/" + std::to_string(c.moeda));
        EXPECT_DOUBLE_EQ(aberto(c.titulo, c.moeda), c.esperado);
    }
    // A title closed at a rate is read in reais by it, not by the day's:
    // US$ 100 closed at 5,10 is R$ 510,00 whatever the dollar is today.
    const std::int64_t fechado = titulo3(100, 2, "INV-F");
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_FECHAMENTO_CAMBIO = 5.1 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(fechado)}});
    EXPECT_DOUBLE_EQ(aberto(fechado, 1), 510);
    EXPECT_DOUBLE_EQ(aberto(fechado, 0), 100);
    // As the payables screens call it: two arguments, or the title's index as the third.
    EXPECT_DOUBLE_EQ(
        valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K, SYSDATE) FROM DUAL", {{"K", {}, Value(dolar)}})
            .asDouble(),
        100);
    pagamento(dolar, Dia(-1), 40);
    EXPECT_DOUBLE_EQ(
        valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(:K, SYSDATE, 2) FROM DUAL", {{"K", {}, Value(dolar)}})
            .asDouble(),
        40);
    EXPECT_DOUBLE_EQ(
        valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(:K, SYSDATE, 1) FROM DUAL", {{"K", {}, Value(dolar)}})
            .asDouble(),
        200);
    // Conversions between currencies on the day.
    taxa(3, Dia(-30), 2.5);
    struct {
        int de, para;
        double esperado;
    } conversoes[] = {{1, 1, 1}, {2, 1, 5}, {1, 2, 0.2}, {2, 3, 2}, {3, 2, 0.5}};
    for (const auto& c : conversoes) {
        SCOPED_TRACE(std::to_string(c.de) + "->" + std::to_string(c.para));
        EXPECT_DOUBLE_EQ(valor("SELECT TORVO_FIN.CONVERSAO_MOEDAS(:A, :B, SYSDATE, 'P') FROM DUAL",
                               {{"A", {}, Value(c.de)}, {"B", {}, Value(c.para)}})
                             .asDouble(),
                         c.esperado);
    }
    EXPECT_TRUE(valor("SELECT TORVO_FIN.CONVERSAO_MOEDAS(4, 1, SYSDATE, 'P') FROM DUAL").isNull());
}

// Screens key invoice settlements from either name; the keys never collide.
TEST_F(ServerModelTest, InvoiceSettlementKeysComeFromOneCounter) {
    const std::int64_t a = valor("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt();
    const std::int64_t b = valor("SELECT TORVO_FIN.sq_pagamento_fatura.NEXTVAL FROM DUAL").asInt();
    const std::int64_t c = valor("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt();
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
}

TEST_F(ServerModelTest, RightsOfTheSettlementTypes) {
    run("INSERT INTO TORVO_FIN.TIPO_BAIXA_USUARIO_NEGADO (CODIGO_TIPO_BAIXA, USUARIO) VALUES (6, 'ana')");
    run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_NEGADA (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE) VALUES (5, 41)");
    EXPECT_EQ(valor("SELECT TORVO_FIN.pkg_tipo_baixa.permissao_usuario(5) FROM DUAL").asInt(), 1);
    EXPECT_EQ(valor("SELECT TORVO_FIN.pkg_tipo_baixa.permissao_usuario('6') FROM DUAL").asInt(), 0);
    EXPECT_EQ(valor("SELECT TORVO_FIN.pkg_tipo_baixa.permissao_conta_corrente(TRIM(' 5 '), 40) FROM DUAL").asInt(), 1);
    EXPECT_EQ(valor("SELECT TORVO_FIN.pkg_tipo_baixa.permissao_conta_corrente(5, 41) FROM DUAL").asInt(), 0);
}

TEST_F(ServerModelTest, AmountsInSpanishWords) {
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (7, 'GUARANIES', 'G')");
    struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {1, "UN GUARANIES"},
        {21, "VEINTIÚN GUARANIES"},
        {100, "CIEN GUARANIES"},
        {101.5, "CIENTO UN GUARANIES CON CINCUENTA CENTAVOS"},
        {1234.56, "MIL DOSCIENTOS TREINTA Y CUATRO GUARANIES CON CINCUENTA Y SEIS CENTAVOS"},
        {21000, "VEINTIÚN MIL GUARANIES"},
        {1000000, "UN MILLÓN GUARANIES"},
        {2531000.01, "DOS MILLONES QUINIENTOS TREINTA Y UN MIL GUARANIES CON UN CENTAVO"},
        {0.16, "CERO GUARANIES CON DIECISÉIS CENTAVOS"},
        {-31.21, "MENOS TREINTA Y UN GUARANIES CON VEINTIÚN CENTAVOS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(valor("SELECT TORVO.EXTENSO_ESPANHOL(:V, 7) FROM DUAL", {{"V", {}, Value(c.valor)}}).text(),
                  c.esperado);
    }
    EXPECT_TRUE(valor("SELECT TORVO.EXTENSO_ESPANHOL(NULL, 7) FROM DUAL").isNull());
}

}  // namespace
}  // namespace settlement::testing
