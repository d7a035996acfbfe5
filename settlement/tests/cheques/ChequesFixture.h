/*
 * Prepares the rows that cheque tests need on top of the settlement screen's database. The
 * constructor writes two banks, each with one agency and one account of company 1, and gives
 * companies 1 and 2 their cities. A test then adds cheque movements with movimento and, where it
 * needs one, the workstation's printer with impressora. Both accounts belong to company 1, so a
 * test changes bank by passing account 61 instead of the default 60.
 */
#pragma once
// The settlement screen's fixture with what the cheque parts read: bank 237
// with its agency and the company's account, companies with their cities,
// bank movements, received cheques of customers, and receivables.
#include <string>

#include "platform/printing/ChequeDrivers.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

class ChequesFixture : public ScreenFixture {
protected:
    ChequesFixture() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, DIGITO_IMPRESSORA_CHEQUE) VALUES (237, 'BRADESCO', '37')");
        // Unlike bank 237, this one leaves DIGITO_IMPRESSORA_CHEQUE null.
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO) VALUES (1, 'BRASIL')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (50, 237, '0123')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (51, 1, '4567')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (60, 1, 237, '0123', '98765', 50)");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (61, 1, 1, '4567', '11111', 51)");
        run("UPDATE TORVO_FIS.EMPRESA SET CIDADE = 'SAO PAULO' WHERE CODIGO_EMPRESA = 1");
        // A city of 28 characters, against 9 for company 1, gives tests a long name to place.
        run("UPDATE TORVO_FIS.EMPRESA SET CIDADE = 'SAO JOSE DOS CAMPOS DO NORTE' WHERE CODIGO_EMPRESA = 2");
    }

    // A cheque movement on an account; the key is returned.
    std::int64_t movimento(std::int64_t chave, double valor, const std::string& nominal = "FORNECEDOR X",
                           double data = platform::DateTime::fromDate(2024, 3, 5).days(), const Value& vencimento = {},
                           std::int64_t conta = 60) {
        // The key also serves as the document number, so movimento(7, 100) writes cheque 7. A null
        // due date is stored as null rather than replaced by the movement's date.
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "DATA, VALOR, NOMINAL, DATA_VENCIMENTO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO) "
            "VALUES (:K, :C, :D, :V, :N, :VE, 'CHE', :K)",
            {{"K", {}, Value(chave)},
             {"C", {}, Value(conta)},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(data))},
             {"V", {}, Value(valor)},
             {"N", {}, Value(nominal)},
             {"VE", platform::DataType::DateTime,
              vencimento.isNull() ? Value() : Value(platform::DateTime(vencimento.asDouble()))}});
        return chave;
    }
    void impressora(const std::string& marca, const std::string& porta) {
        // The row is tied to the name of the station running the test. A second call adds another
        // row for it instead of changing the first.
        run("INSERT INTO TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE (ESTACAO_TRABALHO, MARCA_IMPRESSORA, PORTA_IMPRESSAO) "
            "VALUES (:E, :M, :P)",
            {{"E", {}, Value(core::NomeEstacao())}, {"M", {}, Value(marca)}, {"P", {}, Value(porta)}});
    }

    platform::printing::RecordingChequeDrivers drivers;
};

}  // namespace settlement::testing
