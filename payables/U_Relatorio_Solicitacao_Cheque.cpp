/*
 * Prints the titles a caller has staged beforehand: the constructor fixes the query and ties the
 * report to it, and Imprime runs both.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

namespace payables {

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() {
    Q_Relatorio.SetName("Q_Relatorio");
    Q_Relatorio.SetDatabaseName("Data_Base");
    Q_Relatorio.SQL().Add("SELECT V.*, V.MORA_DIARIA * (TRUNC(SYSDATE) - TRUNC(V.DATA_VENCIMENTO)) VALOR_MORA,");
    Q_Relatorio.SQL().Add("       V.VALOR * V.DESCONTO / 100 VALOR_DESCONTO");
    Q_Relatorio.SQL().Add("  FROM TORVO_FIN.V_TITULO_PAGAR V");
    Q_Relatorio.SQL().Add(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0)");
    Q_Relatorio.SQL().Add(" ORDER BY V.SEQUENCIAL_TITULO_PAGAR");
    ppReport1.Name = "ppReport1";
    ppReport1.ReportTitle = "Solicitação de Cheque";
    ppReport1.DataSet = &Q_Relatorio;
}

void TF_Relatorio_Solicitacao_Cheque::Imprime() {
    // Closing first makes Open read the keys staged now, not the rows left by an earlier call of
    // the same object.
    Q_Relatorio.Close();
    Q_Relatorio.Open();
    ppReport1.Print();
}

}  // namespace payables
