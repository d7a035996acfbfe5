#pragma once
// A bank writer's generation on the embedded database: payment 200 of
// account 20 in the test's bank (see Cnab240Fixture), the writer chosen by
// the test, and an item query whose rows of one modality may be made to fail
// while the records are written (a due date that is no date), after their
// checks passed.
#include <functional>
#include <string>
#include <vector>

#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/host/HostRemittance.h"

namespace cnab240::testing {

using Escritor = std::function<void(platform::host::TF_Enviar_Pagamento_Banco&,
                                    platform::host::TF_Enviar_Pagamento_Banco_Senha&)>;

class EnvioQueFalha : public EnvioDeTeste {
public:
    EnvioQueFalha(const std::optional<std::string>& sqlLote, std::string modalidadeQueFalha)
        : EnvioDeTeste(200, sqlLote), falha_(std::move(modalidadeQueFalha)) {}
    std::string SQLOriginalArquivo() const override {
        std::string sql = EnvioDeTeste::SQLOriginalArquivo();
        if (falha_.empty()) return sql;
        const std::string coluna = "T.DATA_VENCIMENTO DATA_VENCIMENTO_SEM_FORMATO";
        const auto at = sql.find(coluna);
        if (at == std::string::npos) throw std::logic_error("item query without the due date");
        return sql.replace(at, coluna.size(),
                           "CASE WHEN M.MODALIDADE_PAGAMENTO = '" + falha_ +
                               "' THEN 'sem data' ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO_SEM_FORMATO");
    }

private:
    std::string falha_;
};

class BancoGeneration : public Cnab240Fixture {
protected:
    // The generation as the export runs it, with both screens made anew.
    void gera(const Escritor& escritor, const std::string& modalidadeQueFalha = "") {
        EnvioQueFalha envio(sqlLote_, modalidadeQueFalha);
        platform::host::THostConfirmacao senha(true);
        escritor(envio, senha);
        gravados_ = senha.QtdeRegistrosGravados();
        controle_ = senha.QtdeRegistrosControle();
        soma_ = senha.SomaValoresRemessa();
        total_ = senha.ValorTotalRemessa();
    }
    std::vector<std::string> log() {
        std::vector<std::string> out;
        for (auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row[0].toString());
        return out;
    }
    std::string sequencia() {
        return scalar("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_CONTA_CORRENTE = 20")
            .toString();
    }
    // Empties the payment's items and the log, for the next case of a table.
    void limpa() {
        for (const char* t : {"ITEM_PAGAMENTO_ELETRONICO", "ITEM_PAGAMENTO_TRANSFERENCIA", "TITULO_PAGAR_MODALIDADE",
                              "TITULO_PAGAR", "LOG_REMESSA_PAGFOR"})
            sql(std::string("DELETE FROM TORVO_FIN.") + t);
        sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'J', CGC = '11.222.333/0001-81' WHERE CODIGO_FORNECEDOR = 1");
        for (const auto& f : arquivos()) std::filesystem::remove(f);
    }

    double soma_ = 0, total_ = 0;
};

}  // namespace cnab240::testing
