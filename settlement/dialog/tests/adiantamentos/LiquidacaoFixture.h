#pragma once
// The settlement dialog's confirmation as far as the server sees it: a
// prepared transaction of type Tipo with one work row per title, and the
// steps the confirmation takes (transaction fields, settlement rows, the
// settlement procedure in one database transaction; the cancel block). The
// dialog itself is another unit; these tests drive the same procedures and
// rows it writes.
#include <string>

#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

class LiquidacaoFixture : public ScreenFixture {
protected:
    LiquidacaoFixture() {
        tipoBaixa(3, "ADIANTAMENTO", "A");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, NUMERO_CONTA, "
            "CODIGO_INDICE, ATIVA) VALUES (40, 1, '1234-5', 1, 'S')");
    }
    std::int64_t transacao(int tipo, const std::vector<std::pair<std::int64_t, double>>& titulos) {
        const std::int64_t id = scalar("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").asInt();
        run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id, 1, 1, :d, :t); COMMIT; END;",
            {{"id", {}, Value(id)},
             {"d", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))},
             {"t", {}, Value(tipo)}});
        for (const auto& [chave, liquido] : titulos)
            run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, "
                "VALOR_COTACAO) VALUES (TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, :T, :V, :V, :D, 1, 1)",
                {{"I", {}, Value(id)},
                 {"K", {}, Value(chave)},
                 {"T", {}, Value(tipo)},
                 {"V", {}, Value(liquido)},
                 {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))}});
        return id;
    }
    // The confirmation's Yes: the transaction's account and species, its
    // settlement rows, the procedure, one commit; a failure rolls back.
    void confirma(std::int64_t id, const std::string& procedimento) {
        connection().startTransaction();
        try {
            run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 40, CODIGO_ESPECIE_MOVIMENTO = "
                "'CHE', DOCUMENTO = '500', NOMINAL = 'ACME LTDA' WHERE ID_TRANSACAO_PAGAMENTO = :I",
                {{"I", {}, Value(id)}});
            run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, "
                "VALOR_COTACAO) SELECT ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, 1, 1 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
                "WHERE ID_TRANSACAO_PAGAMENTO = :I",
                {{"I", {}, Value(id)}});
            bloco(procedimento + "(:id_transacao_pagamento)", id);
            connection().commit();
        } catch (...) {
            connection().rollback();
            throw;
        }
    }
    void bloco(const std::string& chamada, std::int64_t id, const db::Binds& mais = {}) {
        db::Binds b{{"id_transacao_pagamento", {}, Value(id)}};
        b.insert(b.end(), mais.begin(), mais.end());
        run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO." + chamada + "; END;", b);
    }
    Value baixaDe(std::int64_t chave) {
        return scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", {}, Value(chave)}});
    }
};

}  // namespace settlement::testing
