#pragma once
// Every row of every table a settlement, its cancellation, its reversal and
// the server model write, as text, sorted within each table: two pictures
// taken around a settlement and what takes it back are compared table by
// table. What a cancellation adds on purpose is left out: the audit rows,
// the cancelled cheques and the withholding receipts it cancelled. So are
// the suppliers the screen's start keeps under scratch key 9 for its
// dialog: the session's, until the next start, whatever became of the
// settlement.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Connection.h"

namespace settlement::testing {

using Retrato = std::map<std::string, std::vector<std::string>>;

inline const std::vector<std::pair<std::string, std::string>>& TabelasDoRetrato() {
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"TORVO_FIN.TITULO_PAGAR", ""},
        {"TORVO_FIN.PAGAMENTO_TITULO", ""},
        {"TORVO_FIN.PAGAMENTO_FATURA", ""},
        {"TORVO_FIN.MOVIMENTO_BANCARIO", ""},
        {"TORVO_FIN.CONCILIACAO", ""},
        {"TORVO_FIN.TRANSACAO_PAGAMENTO", ""},
        {"TORVO_FIN.TRANSACAO_TITULO_PAGAR", ""},
        {"TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", ""},
        {"TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR", ""},
        {"TORVO_FIN.TEMP_PAG_CHEQUES", ""},
        {"TORVO_FIN.TEMP_PAG_ADIANTAMENTOS", ""},
        {"TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO", ""},
        {"TORVO_FIN.ESTORNO_PAGAMENTO", ""},
        {"TORVO_FIN.ESTORNO_PAGAMENTO_TITULO", ""},
        {"TORVO_FIN.TITULO_RECEBER", ""},
        {"TORVO_FIN.TRANSACAO_LIQUIDACAO", ""},
        {"TORVO_FIN.TRANSACAO_RECEBER_PAGAR", ""},
        {"TORVO_FIN.TRANSACAO_TITULO_RECEBER", ""},
        {"TORVO_FIN.RECEBIMENTO_FATURA", ""},
        {"TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS", ""},
        {"TORVO_FIN.CHEQUE_PRE", ""},
        {"TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA", ""},
        {"TORVO_FIN.TRANSACAO_PAGAR_CHEQUES", ""},
        {"TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE", ""},
        {"TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE", ""},
        {"TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE", ""},
        {"TORVO_FIN.CREDITO_PAGAR", ""},
        {"TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO", ""},
        {"TORVO_FIS.COMPROVANTE_RETENCAO_IVA", " WHERE NVL(SITUACAO, ' ') <> 'C'"},
        {"TORVO.CLAUSULA_IN", " WHERE NVL(CHAVE, 0) <> 9"},
    };
    return t;
}

// The rows of a query, each as text, sorted.
inline std::vector<std::string> LinhasDoRetrato(platform::db::IConnection& c, const std::string& sql) {
    const platform::db::ResultSet rs = c.run(sql);
    std::vector<std::string> linhas;
    for (const auto& row : rs.rows) {
        std::string s;
        for (const platform::Value& v : row) s += (v.isNull() ? std::string("<nulo>") : v.toString()) + "|";
        linhas.push_back(s);
    }
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

inline Retrato TiraRetrato(platform::db::IConnection& c) {
    Retrato r;
    for (const auto& [tabela, condicao] : TabelasDoRetrato())
        r[tabela] = LinhasDoRetrato(c, "SELECT * FROM " + tabela + condicao);
    return r;
}

}  // namespace settlement::testing
