/*
 * Sets up the return-processing screen's queries and controls, with a template query that lets
 * return lines be held as cached rows.
 */
#include "platform/host/HostReturn.h"

namespace platform::host {

// DUAL supplies exactly one row, and the condition that is never true leaves every column of R
// null in it.
std::string HostReturnSql::Retorno() { return "SELECT R.* FROM DUAL LEFT JOIN TORVO.HOST_RETORNO R ON 1 = 0"; }

std::string HostReturnSql::LocalizaPagamento() {
    return "select i.sequencial_item_pagamento \n"
           " from torvo_fin.item_pagamento_eletronico i\n"
           "where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade";
}

THostProcessarRetorno::THostProcessarRetorno() {
    edit2_.SetName("Edit2");
    label8_.SetName("Label8");
    processa_.SetName("b_processa");
    processa_.SetCaption("&Processa Retorno");
    retorno_.SetName("Q_Retorno");
    retorno_.SetDatabaseName("Data_Base");
    retorno_.SQL().SetText(HostReturnSql::Retorno());
    retorno_.SetCachedUpdates(true);
    // Declared before the query, the update object is built first and outlives it.
    retorno_.SetUpdateObject(&atualizacao_);
    // Both flags start at 0 rather than null in each inserted row.
    retorno_.OnNewRecord = [](platform::db::TDataSet* ds) {
        ds->FieldByName("PROCESSAR")->SetAsInteger(0);
        ds->FieldByName("AGENDAMENTO")->SetAsInteger(0);
    };
    localiza_.SetName("Q_LocalizaPagamento");
    localiza_.SetDatabaseName("Data_Base");
    localiza_.SQL().SetText(HostReturnSql::LocalizaPagamento());
}

}  // namespace platform::host
