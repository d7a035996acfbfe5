// The settlement screen's pages "Títulos Pagos" and "Baixas Estornadas":
// the settlements and reversals of a period, their titles, the cheques
// passed on, the state of the action buttons as the current row changes,
// and the checks the actions share.
#include <cmath>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Modifica.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// The one set of hooks shared by every instance of the screen in the process, built on the first
// call. It is handed out by reference, so a set stored through DefineTelasDosPagos is what
// b_DetalheLiquidacaoClick finds at its next click, also on a form that is already open.
TelasDosPagos& telasPagos() {
    static TelasDosPagos t;
    return t;
}

// The titles of the four kinds share these conditions: a payables type the
// user may use, the screen's companies. The user's right is asked once per
// settlement type of an opening, not once per row.
const char* const kCondicoesTitulo =
    "   AND TB.CODIGO_TIPO_BAIXA IN (SELECT TP.CODIGO_TIPO_BAIXA FROM TORVO_FIN.TIPO_BAIXA TP WHERE TP.PAGAR = 1\n"
    "                                   AND TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TP.CODIGO_TIPO_BAIXA) = 1)\n"
    "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)\n"
    "   AND (:UTILIZA_EMPRESA_LOCAL_CC = 1 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)\n";

// The symbol of a title's currency on the settlements without movement.
const char* const kCifraTitulo = "CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN IE.CIFRA ELSE INAC.CIFRA END";
// The configuration is cross joined, so the lists count on CONFIG_TORVO holding exactly one row: a
// second row would double each settlement, and an empty table would leave the branches that use
// this join without rows. The left joins keep a settlement whose currency is not configured, with
// an empty symbol.
const char* const kJuncoesCifra =
    "  CROSS JOIN TORVO.CONFIG_TORVO CFG\n"
    "  LEFT JOIN TORVO_FIN.INDICE IE ON IE.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1\n"
    "  LEFT JOIN TORVO_FIN.INDICE INAC ON INAC.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n";

// Builds the settlement list from four branches joined by UNION ALL: bank movements, invoice
// settlements without movement, received cheques (T) and compensations (CD). The branches must
// give the same columns in the same order and with matching types, which is why the missing ones
// are filled with 0 or a cast NULL. A column added to one branch has to be added to all of them.
std::string sqlCheque() {
    const std::string titulo = kCondicoesTitulo;
    // The period's days bound as whole days; the dates compared as they are
    // stored, so that an index on them serves.
    const std::string periodoFatura =
        "   AND PF.DATA >= :DATA_INICIAL AND PF.DATA < :DATA_FINAL + 1\n"
        "   AND NVL(PF.ORIGEM_LANCAMENTO, ' ') <> 'LTR'\n";
    // The received cheques and the compensations: one row per transaction
    // and title description, the description's titles summed per title
    // first and then added up, so that two titles of equal sums both count.
    auto porTransacao = [&](const std::string& tipo, const std::string& valor, const std::string& chave,
                            bool chavePorTitulo) {
        // ID_PAGAMENTO_FATURA carries the payment transaction's number here, not an invoice
        // settlement's. Q_Pagamento_Fatura and Q_ChequeMovimento rely on that when such a row is
        // current. The movement is 0, which is how the button and detail code recognises a row
        // without bank movement.
        return "SELECT 0 SEQUENCIAL_MOVIMENTO_BANCARIO, 0 SEQUENCIAL_CONTA_CORRENTE, MIN(X.DATA) DATA,\n"
               "       'TIT' CODIGO_ESPECIE, X.CODIGO_TIPO_BAIXA, X.DESCRICAO_BAIXA, X.TIPO,\n"
               "       SUBSTR(TO_CHAR(X.ID_TRANSACAO_PAGAMENTO), 1, 10) DOCUMENTO, X.NOMINAL,\n"
               "       CAST(NULL AS VARCHAR2(1)) SITUACAO, " +
               valor + " VALOR, /*CHAVE(I)*/ " + chave +
               " CHAVE, /*CHAVE(F)*/\n"
               "       0 SEQUENCIAL_TITULO_PAGAR, X.ID_TRANSACAO_PAGAMENTO ID_PAGAMENTO_FATURA,\n"
               "       CAST(NULL AS VARCHAR2(20)) CONTA_CORRENTE, CAST(NULL AS VARCHAR2(60)) HISTORICO_BANCARIO,\n"
               "       X.CIFRA, X.ORIGEM_LANCAMENTO\n"
               "  FROM (SELECT TPE.ID_TRANSACAO_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR, MIN(PF.DATA) DATA,\n"
               "               PF.CODIGO_TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, TB.TIPO,\n"
               "               SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) NOMINAL,\n"
               "               " +
               std::string(kCifraTitulo) +
               " CIFRA, PF.ORIGEM_LANCAMENTO,\n"
               "               SUM(PF.VALOR_LIQUIDO) VALOR_TITULO\n"
               "          FROM TORVO_FIN.PAGAMENTO_FATURA PF\n"
               "          JOIN TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE ON TPE.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA\n"
               "          JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
               "          JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA\n" +
               kJuncoesCifra + "         WHERE TB.TIPO = '" + tipo + "'\n" + periodoFatura + titulo +
               "         GROUP BY TPE.ID_TRANSACAO_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR, PF.CODIGO_TIPO_BAIXA,\n"
               "                  TB.DESCRICAO, TB.TIPO, SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40),\n"
               "                  " +
               kCifraTitulo +
               ", PF.ORIGEM_LANCAMENTO) X\n"
               " GROUP BY X.ID_TRANSACAO_PAGAMENTO, X.CODIGO_TIPO_BAIXA, X.DESCRICAO_BAIXA, X.TIPO, X.NOMINAL,\n"
               "          X.CIFRA, X.ORIGEM_LANCAMENTO" +
               (chavePorTitulo ? " /*CHAVE(I)*/, " + chave + " /*CHAVE(F)*/" : std::string()) + "\n";
    };
    // One row per movement and title, since the title is part of the grouping: a movement that
    // paid titles 7 and 9 gives two rows, each with the movement's own value. NVL is needed on
    // TIPO because a NULL compared with 'CD' is not true and would drop the row. ORIGEM_LANCAMENTO
    // is NULL here, so estadoFinalBotoes takes no button away from these rows.
    const std::string movimentos =
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA,\n"
        "       M.CODIGO_ESPECIE_MOVIMENTO CODIGO_ESPECIE, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, TB.TIPO,\n"
        "       M.DOCUMENTO, M.NOMINAL, M.SITUACAO, M.VALOR, /*CHAVE(I)*/ P.SEQUENCIAL_TITULO_PAGAR CHAVE, /*CHAVE(F)*/\n"
        "       0 SEQUENCIAL_TITULO_PAGAR, 0 ID_PAGAMENTO_FATURA, CC.NUMERO_CONTA CONTA_CORRENTE,\n"
        "       HB.DESCRICAO HISTORICO_BANCARIO, I.CIFRA, CAST(NULL AS VARCHAR2(3)) ORIGEM_LANCAMENTO\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN TORVO_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE\n"
        " WHERE NVL(TB.TIPO, ' ') <> 'CD' AND M.DOCUMENTO IS NOT NULL\n"
        "   AND M.DATA >= :DATA_INICIAL AND M.DATA < :DATA_FINAL + 1\n" +
        titulo +
        " GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA, M.CODIGO_ESPECIE_MOVIMENTO,\n"
        "          P.CODIGO_TIPO_BAIXA, TB.DESCRICAO, TB.TIPO, M.DOCUMENTO, M.NOMINAL, M.SITUACAO, M.VALOR,\n"
        "          CC.NUMERO_CONTA, HB.DESCRICAO, I.CIFRA /*CHAVE(I)*/, P.SEQUENCIAL_TITULO_PAGAR /*CHAVE(F)*/\n";
    // One row per invoice settlement. The types T and CD are left out because the two transaction
    // branches below list them, and without this condition they would appear twice. The NVL keeps
    // settlement types that have no TIPO, as NULL NOT IN (...) is not true.
    const std::string semMovimento =
        "SELECT 0 SEQUENCIAL_MOVIMENTO_BANCARIO, 0 SEQUENCIAL_CONTA_CORRENTE, PF.DATA, 'TIT' CODIGO_ESPECIE,\n"
        "       PF.CODIGO_TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA, TB.TIPO, SUBSTR(T.NUMERO_TITULO, 1, 10) DOCUMENTO,\n"
        "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) NOMINAL,\n"
        "       CAST(NULL AS VARCHAR2(1)) SITUACAO, PF.VALOR_LIQUIDO VALOR,\n"
        "       /*CHAVE(I)*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, /*CHAVE(F)*/\n"
        "       T.SEQUENCIAL_TITULO_PAGAR, PF.ID_PAGAMENTO_FATURA, CAST(NULL AS VARCHAR2(20)) CONTA_CORRENTE,\n"
        "       CAST(NULL AS VARCHAR2(60)) HISTORICO_BANCARIO, " +
        std::string(kCifraTitulo) +
        " CIFRA, PF.ORIGEM_LANCAMENTO\n"
        "  FROM TORVO_FIN.PAGAMENTO_FATURA PF\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA\n" +
        kJuncoesCifra + " WHERE NVL(TB.TIPO, ' ') NOT IN ('T', 'CD')\n" + periodoFatura + titulo;
    // The window functions repeat the total and the row count of the whole list on each row, so
    // the labels under the grid can read them from whichever row is current. For T, a transaction
    // that settled titles of 100 and 50 gives two rows of 150 each. For CD, two titles of 100 with
    // the same description give one row of 200.
    return "SELECT L.*, SUM(L.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL\n"
           "  FROM (\n" +
           movimentos + "UNION ALL\n" + semMovimento + "UNION ALL\n" +
           // Each row of a received-cheques settlement shows its whole transaction.
           porTransacao(
               "T",
               "(SELECT SUM(PF2.VALOR_LIQUIDO) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE2\n"
               "          JOIN TORVO_FIN.PAGAMENTO_FATURA PF2 ON PF2.ID_PAGAMENTO_FATURA = TPE2.ID_PAGAMENTO_FATURA\n"
               "         WHERE TPE2.ID_TRANSACAO_PAGAMENTO = X.ID_TRANSACAO_PAGAMENTO)",
               "X.SEQUENCIAL_TITULO_PAGAR", true) +
           "UNION ALL\n" + porTransacao("CD", "SUM(X.VALOR_TITULO)", "0", false) +
           ") L\n"
           " ORDER BY L.DATA, L.SEQUENCIAL_MOVIMENTO_BANCARIO, L.ID_PAGAMENTO_FATURA";
}

// The title columns of both title lists.
const char* const kColunasTitulo =
    "       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA,\n"
    "       T.CODIGO_FORNECEDOR, SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO,\n";
// Limits a title list to the title kinds linked to the user. The settlement list does not have
// this condition, so a settlement can be current while its details are empty; b_modificaClick
// checks for that. Every query that takes this text must have its USUARIO parameter set before it
// is opened.
const char* const kEspecieUsuario =
    "   AND EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO EU\n"
    "                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO)\n";

// Gives the amount columns for a table alias, with the two additions and the two discounts each
// folded into one column. Each part goes through NVL because a sum with NULL is NULL: additions of
// 10 and NULL must give 10. The text ends without comma or line break, so the caller has to supply
// what follows.
std::string valores(const char* a) {
    // Held as std::string because a literal and a const char* cannot be joined with +.
    const std::string p(a);
    return "       " + p + ".VALOR_BRUTO, " + p + ".VALOR_LIQUIDO, NVL(" + p + ".ACRESCIMO1, 0) + NVL(" + p +
           ".ACRESCIMO2, 0) ACRESCIMO,\n       NVL(" + p + ".DESCONTO1, 0) + NVL(" + p + ".DESCONTO2, 0) DESCONTO";
}

// Sets the money format on the named fields and skips a name the dataset does not have. It is
// meant for AfterOpen, when the fields exist to be found.
void formata(db::TDataSet* d, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (db::TField* f = d->FindField(c)) f->SetDisplayFormat(",0.00");
}

}  // namespace

// Replaces the whole set, so a hook left empty in Telas also removes the one that was defined
// before.
void DefineTelasDosPagos(TelasDosPagos Telas) { telasPagos() = std::move(Telas); }
// Returns the live set, not a copy: a later DefineTelasDosPagos shows through a reference that is
// still held.
const TelasDosPagos& TelasDosPagosDefinidas() { return telasPagos(); }

// Sets up both pages: query texts first, then data sources and events, then the controls.
// TabSheet2 and TabSheet3 must exist already, as they are the parents used here. The events name
// controls that are created further down, so no query may be opened before this method has
// finished.
void TF_Pagamento_Titulo_Novo::montaPagos() {
    for (db::TQuery* q : {&Q_Cheque, &Q_Titulo, &Q_Pagamento_Fatura, &Q_ChequeMovimento, &Qr_Estorno,
                          &Qr_TitulosEstornos, &Q_Soma_Liquido})
        q->SetDatabaseName("Data_Base");
    // The text is fixed here, and b_ExecutaTitClick binds the period, company and location on each
    // search. The condition texts repeat the same parameter names in several branches, so one
    // value per name serves the whole union.
    Q_Cheque.SetName("Q_Cheque");
    Q_Cheque.SQL().SetText(sqlCheque());
    // The details of a bank movement. CHAVE is the movement, and therefore the same on each row of
    // the list; SEQUENCIAL_TITULO_PAGAR is what tells the titles apart. The left join with NVL
    // keeps payments whose settlement type is missing.
    Q_Titulo.SetName("Q_Titulo");
    Q_Titulo.SQL().SetText(
        std::string("SELECT P.SEQUENCIAL_MOVIMENTO_BANCARIO CHAVE, P.SEQUENCIAL_MOVIMENTO_BANCARIO,\n") +
        kColunasTitulo + valores("P") +
        ", P.ID_PAGAMENTO_TITULO\n"
        "  FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
        " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento AND NVL(TB.TIPO, ' ') <> 'CD'\n" +
        kEspecieUsuario + " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    // The details of a settlement without movement. The parameter id_pagamento_fatura has two
    // meanings, chosen by Tipo: for T and CD it is a payment transaction and all its invoice
    // settlements are listed, otherwise it is one invoice settlement. CHAVE is the row's own
    // invoice settlement in both cases. Tipo and the number must therefore come from the same list
    // row.
    Q_Pagamento_Fatura.SetName("Q_Pagamento_Fatura");
    Q_Pagamento_Fatura.SQL().SetText(
        std::string("SELECT PF.ID_PAGAMENTO_FATURA CHAVE,\n") + kColunasTitulo + valores("PF") +
        "\n"
        "  FROM TORVO_FIN.PAGAMENTO_FATURA PF\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE ((:Tipo NOT IN ('T', 'CD') AND PF.ID_PAGAMENTO_FATURA = :id_pagamento_fatura)\n"
        "     OR (:Tipo IN ('T', 'CD') AND PF.ID_PAGAMENTO_FATURA IN (SELECT TPE.ID_PAGAMENTO_FATURA\n"
        "                                                    FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE\n"
        "                                                   WHERE TPE.ID_TRANSACAO_PAGAMENTO = :id_pagamento_fatura)))\n"
        "   AND TORVO.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1\n" +
        kEspecieUsuario + " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    // The cheques passed on in a payment transaction; despite its name, the parameter
    // ID_PAGAMENTO_FATURA takes the transaction's number. Matching the receipt's settlement type
    // with the cheque's own leaves out receipts of the cheque under another type. EXISTS is used
    // instead of a join so that a transaction that settled three titles does not list each cheque
    // three times.
    Q_ChequeMovimento.SetName("Q_ChequeMovimento");
    Q_ChequeMovimento.SQL().SetText(
        "SELECT CP.SEQUENCIAL_CHEQUE_PRE, CP.CODIGO_BANCO, CP.CODIGO_AGENCIA, CP.NUMERO_CONTA, CP.NUMERO_CHEQUE,\n"
        "       CP.DATA_VENCIMENTO, CP.DATA_BAIXA, CP.CODIGO_CLIENTE, CP.CODIGO_EMPRESA, CP.VALOR, RCF.VALOR_LIQUIDO,\n"
        "       RCF.VALOR_BAIXADO, RCF.CODIGO_TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA,\n"
        "       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CP.SACADO, CP.CODIGO_EMPENHO\n"
        "  FROM TORVO_FIN.TRANSACAO_PAGAR_CHEQUES TPC\n"
        "  JOIN TORVO_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = TPC.SEQUENCIAL_CHEQUE_PRE\n"
        "  JOIN TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA RCF ON RCF.SEQUENCIAL_CHEQUE_PRE = CP.SEQUENCIAL_CHEQUE_PRE\n"
        "                                              AND RCF.CODIGO_TIPO_BAIXA = CP.CODIGO_TIPO_BAIXA\n"
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RCF.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = CP.CODIGO_CLIENTE\n"
        " WHERE TPC.ID_TRANSACAO_PAGAMENTO = :ID_PAGAMENTO_FATURA AND NVL(TB.TIPO, ' ') <> 'CD'\n"
        "   AND EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE\n"
        "                WHERE TPE.ID_TRANSACAO_PAGAMENTO = TPC.ID_TRANSACAO_PAGAMENTO)\n"
        "   AND TORVO.PERMISSAO_EMPRESA(CP.CODIGO_EMPRESA) = 1\n"
        " ORDER BY CP.SEQUENCIAL_CHEQUE_PRE, CP.CODIGO_BANCO");
    // Lists reversals whose titles are still unpaid: no payment row and no DATA_BAIXA. For each
    // title only the highest reversal number in the period counts, so a title reversed as 10 and
    // again as 14 brings up 14. The join runs over the titles, and DISTINCT folds a reversal of
    // several titles back into one row; a column of the title added here would split it again.
    Qr_Estorno.SetName("Qr_Estorno");
    Qr_Estorno.SQL().SetText(
        "SELECT DISTINCT M.SEQUENCIAL_CONTA_CORRENTE, M.DATA, M.CODIGO_ESPECIE_MOVIMENTO CODIGO_ESPECIE, M.DOCUMENTO,\n"
        "       TB.TIPO, TB.DESCRICAO DESCRICAO_BAIXA, HB.DESCRICAO HISTORICO_BANCARIO,\n"
        "       CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA CONTA_CORRENTE, CC.NUMERO_CONTA, I.CIFRA, M.VALOR,\n"
        "       M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SITUACAO, M.NOMINAL, EP.ID_ESTORNO_PAGAMENTO\n"
        "  FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT\n"
        "  JOIN TORVO_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO\n"
        "  JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = EPT.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN TORVO_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = EPT.MOEDA_PAGAMENTO\n"
        " WHERE EPT.DATA >= :DATA_INICIAL AND EPT.DATA < :DATA_FINAL + 1\n"
        "   AND EPT.ID_ESTORNO_PAGAMENTO = (SELECT MAX(E2.ID_ESTORNO_PAGAMENTO)\n"
        "                                     FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO E2\n"
        "                                    WHERE E2.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
        "                                      AND E2.DATA >= :DATA_INICIAL AND E2.DATA < :DATA_FINAL + 1)\n"
        "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR)\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        "   AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        " ORDER BY M.DATA, M.SEQUENCIAL_MOVIMENTO_BANCARIO");
    // Selects by the reversal number alone, without the period, company and unpaid conditions of
    // Qr_Estorno, so the titles shown are all those of the reversal. ID_INTEGRACAO_CONTABIL is a
    // constant NULL, cast so that the column still has a numeric type.
    Qr_TitulosEstornos.SetName("Qr_TitulosEstornos");
    Qr_TitulosEstornos.SQL().SetText(
        "SELECT EPT.ID_ESTORNO_PAGAMENTO_TITULO, T.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, T.NUMERO_TITULO,\n"
        "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) RAZAO_SOCIAL,\n" +
        valores("EPT") +
        ",\n"
        "       EPT.SEQUENCIAL_TITULO_PAGAR, EPT.ID_ESTORNO_PAGAMENTO, EPT.CODIGO_TIPO_BAIXA, EPT.MOEDA_PAGAMENTO,\n"
        "       EPT.DATA, EPT.ID_TITULO_PAGAR_MODALIDADE, CAST(NULL AS NUMBER) ID_INTEGRACAO_CONTABIL,\n"
        "       T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR\n"
        "  FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE EPT.ID_ESTORNO_PAGAMENTO = :ID_ESTORNO_PAGAMENTO\n"
        " ORDER BY EPT.SEQUENCIAL_TITULO_PAGAR");
    // Counts and adds up what a movement settled, including titles that have been reversed out of
    // it since: 70 still settled and 30 reversed give a count of 2 and a value of 100. UNION ALL
    // matters because a plain UNION would merge equal amounts. For a movement found in neither
    // table both columns are 0, not NULL.
    Q_Soma_Liquido.SetName("Q_Soma_Liquido");
    Q_Soma_Liquido.SQL().SetText(
        "SELECT COUNT(*) CONTADOR, NVL(SUM(S.VALOR_LIQUIDO), 0) VALOR\n"
        "  FROM (SELECT P.VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
        "         WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento\n"
        "        UNION ALL\n"
        "        SELECT EPT.VALOR_LIQUIDO FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT\n"
        "          JOIN TORVO_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO\n"
        "         WHERE EP.ID_MOVIMENTO_ESTORNADO = :movimento) S");
    DS_Cheque.SetDataSet(&Q_Cheque);
    DS_Titulo.SetDataSet(&Q_Titulo);
    DS_Pagamento_Fatura.SetDataSet(&Q_Pagamento_Fatura);
    DS_ChequeMovimento.SetDataSet(&Q_ChequeMovimento);
    DS_Estorno.SetDataSet(&Qr_Estorno);
    DS_TitulosEstornos.SetDataSet(&Qr_TitulosEstornos);
    Q_Cheque.AfterOpen = [](db::TDataSet* d) { formata(d, {"VALOR", "VALOR_TOTAL"}); };
    Q_Cheque.AfterScroll = [this](db::TDataSet*) { Q_ChequeAfterScroll(); };
    // The cheques belong to the current settlement, so they must not outlive the list. The panel
    // is tested because this event is wired before the panel is created.
    Q_Cheque.AfterClose = [this](db::TDataSet*) {
        Q_ChequeMovimento.Close();
        if (Pn_Cheques) Pn_Cheques->SetVisible(false);
    };
    for (db::TQuery* q : {&Q_Titulo, &Q_Pagamento_Fatura, &Qr_TitulosEstornos})
        q->AfterOpen = [](db::TDataSet* d) { formata(d, {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO", "DESCONTO"}); };
    Q_ChequeMovimento.AfterOpen = [](db::TDataSet* d) { formata(d, {"VALOR", "VALOR_LIQUIDO"}); };
    // There is something to undo only when the search found a reversal, so the button follows the
    // result of each opening.
    Qr_Estorno.AfterOpen = [this](db::TDataSet* d) {
        formata(d, {"VALOR"});
        SpdB_DesfazerBaixa->SetEnabled(!d->IsEmpty());
    };
    // Loads the titles of the reversal that has become current. While the controls are disabled
    // nothing is read, which spares a query for each row when code walks through the list. The old
    // titles are closed before the test for an empty list, so none stay on display without a
    // reversal.
    Qr_Estorno.AfterScroll = [this](db::TDataSet* d) {
        if (d->ControlsDisabled()) return;
        Qr_TitulosEstornos.Close();
        if (d->IsEmpty()) return;
        Qr_TitulosEstornos.ParamByName("ID_ESTORNO_PAGAMENTO")
            .SetAsFloat(d->FieldByName("ID_ESTORNO_PAGAMENTO")->AsFloat());
        Qr_TitulosEstornos.Open();
    };
    Qr_Estorno.AfterClose = [this](db::TDataSet*) { Qr_TitulosEstornos.Close(); };

    // ---- page "Títulos Pagos" ----
    auto no = [](TWinControl* parent, auto* control) {
        // Returns the control with its own type, so a control can be created, placed and stored in
        // a single expression.
        control->SetParent(parent);
        return control;
    };
    // The form is the owner of the button and the given control only its parent, so the place on
    // the page can change without touching ownership. The hint is optional and empty by default.
    auto botao = [&](TWinControl* parent, const char* nome, const char* texto, const char* dica = "") {
        auto* b = no(parent, Create<TSpeedButton>(this, nome));
        b->SetCaption(texto);
        b->SetHint(dica);
        return b;
    };
    // Builds a grid from pairs of field name and title. The columns are bound by name and are
    // read-only, so a correction has to go through the buttons and not through the cells. A field
    // renamed in a query must be renamed in the grid's list as well.
    auto grade = [&](TWinControl* parent, const char* nome, db::TDataSource* fonte,
                     std::initializer_list<std::pair<const char*, const char*>> colunas) {
        auto* g = no(parent, Create<TDBGrid>(this, nome));
        g->SetDataSource(fonte);
        for (const auto& [campo, titulo] : colunas) {
            TColumn* c = g->AddColumn();
            c->FieldName = campo;
            c->Title.Caption = titulo;
            c->ReadOnly = true;
        }
        return g;
    };
    dDataInicial = no(TabSheet2, Create<TDBDateEdit>(this, "dDataInicial"));
    dDataFinal = no(TabSheet2, Create<TDBDateEdit>(this, "dDataFinal"));
    b_ExecutaTit = botao(TabSheet2, "b_ExecutaTit", "", "Executa a pesquisa");
    auto* movimento = no(TabSheet2, Create<TGroupBox>(this, "GroupBox_Movimento"));
    movimento->SetCaption("Movimento");
    SpeedButton2 = botao(movimento, "SpeedButton2", "C&ancelar");
    b_trocar = botao(movimento, "b_trocar", "&Trocar",
                     "Realizar a troca do cheque emitido gerando uma nova impressão de cheque com nova numeração");
    b_DetalheLiquidacao = botao(movimento, "b_DetalheLiquidacao", "&Detalhe",
                                "Exibir Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)");
    // The column titled "Chave" shows the bank movement and reads 0 for a settlement without one;
    // it is not the query's CHAVE column.
    grdMovimento = grade(movimento, "grdMovimento", &DS_Cheque,
                         {{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"},
                          {"DATA", "Data"},
                          {"CODIGO_ESPECIE", "Esp."},
                          {"DOCUMENTO", "Documento"},
                          {"DESCRICAO_BAIXA", "Tipo Baixa"},
                          {"HISTORICO_BANCARIO", "Histórico Bancário"},
                          {"CONTA_CORRENTE", "Conta Corrente"},
                          {"CIFRA", "Moeda"},
                          {"VALOR", "Valor"}});
    no(movimento, Create<TLabel>(this, "Label_Quantidade"))->SetCaption("Quantidade");
    DBText_Quantidade = no(movimento, Create<TDBText>(this, "DBText_Quantidade"));
    DBText_Quantidade->SetDataSource(&DS_Cheque);
    // Reads the window column that each list row carries, so the figure stays the same whichever
    // row is current and needs no second query.
    DBText_Quantidade->SetDataField("QUANTIDADE_TOTAL");
    no(movimento, Create<TLabel>(this, "Label_ValorTotalPago"))->SetCaption("Valor Total");
    DBText_ValorTotal = no(movimento, Create<TDBText>(this, "DBText_ValorTotal"));
    DBText_ValorTotal->SetDataSource(&DS_Cheque);
    DBText_ValorTotal->SetDataField("VALOR_TOTAL");
    auto* detalhes = no(TabSheet2, Create<TGroupBox>(this, "GroupBox_Detalhes"));
    detalhes->SetCaption("Detalhes");
    b_modifica = botao(detalhes, "b_modifica", "&Modifica");
    SpeedButton4 = botao(detalhes, "SpeedButton4", "C&ancelar");
    b_estornar = botao(detalhes, "b_estornar", "Estorna&r", "Estornar pagamento do título");
    // The grid starts on the movement's titles, and Q_ChequeAfterScroll moves it to
    // DS_Pagamento_Fatura and back. This works without rebuilding the columns because both queries
    // deliver these field names through kColunasTitulo and valores, plus CHAVE.
    grdTitulos = grade(detalhes, "grdTitulos", &DS_Titulo,
                       {{"CHAVE", "Chave"},
                        {"CODIGO_ESPECIE", "Esp."},
                        {"NUMERO_TITULO", "Título"},
                        {"DESCRICAO", "Descrição"},
                        {"VALOR_BRUTO", "Bruto"},
                        {"ACRESCIMO", "Acréscimo"},
                        {"DESCONTO", "Desconto"},
                        {"VALOR_LIQUIDO", "Líquido"}});
    Pn_Cheques = no(TabSheet2, Create<TPanel>(this, "Pn_Cheques"));
    Pn_Cheques->SetCaption("Cheques");
    // Stays hidden until a settlement of type T becomes current.
    Pn_Cheques->SetVisible(false);
    grdCheques = grade(Pn_Cheques, "grdCheques", &DS_ChequeMovimento,
                       {{"SEQUENCIAL_CHEQUE_PRE", "Chave"},
                        {"CODIGO_BANCO", "Banco"},
                        {"CODIGO_AGENCIA", "Agência"},
                        {"NUMERO_CONTA", "Conta"},
                        {"NUMERO_CHEQUE", "Cheque"},
                        {"RAZAO_SOCIAL_CLIENTE", "Cliente"},
                        {"SACADO", "Sacado"},
                        {"DATA_BAIXA", "Data Baixa"},
                        {"DESCRICAO_BAIXA", "Tipo Baixa"},
                        {"VALOR", "Valor"},
                        {"VALOR_LIQUIDO", "Valor Liquído"}});

    // ---- page "Baixas Estornadas" ----
    Edt_DataInicial = no(TabSheet3, Create<TDBDateEdit>(this, "Edt_DataInicial"));
    Edt_DataFinal = no(TabSheet3, Create<TDBDateEdit>(this, "Edt_DataFinal"));
    SpB_BaixasEstornadas = botao(TabSheet3, "SpB_BaixasEstornadas", "", "Executa a pesquisa");
    SpdB_DesfazerBaixa = botao(TabSheet3, "SpdB_DesfazerBaixa", "&Desfazer");
    SpdB_DesfazerBaixa->SetEnabled(false);
    auto* estorno = no(TabSheet3, Create<TGroupBox>(this, "GroupBox_Estorno"));
    estorno->SetCaption("Estorno");
    grdEstorno = grade(estorno, "grdEstorno", &DS_Estorno,
                       {{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"},
                        {"DATA", "Data"},
                        {"CODIGO_ESPECIE", "Espécie"},
                        {"DOCUMENTO", "Documento"},
                        {"DESCRICAO_BAIXA", "Tipo Baixa"},
                        {"HISTORICO_BANCARIO", "Histórico Bancário"},
                        {"CONTA_CORRENTE", "Conta Corrente"},
                        {"CIFRA", "Moeda"},
                        {"VALOR", "Valor"}});
    auto* estornados = no(TabSheet3, Create<TGroupBox>(this, "GroupBox_DetalhesEstorno"));
    estornados->SetCaption("Detalhes");
    grdTitulosEstornos = grade(estornados, "grdTitulosEstornos", &DS_TitulosEstornos,
                               {{"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                                {"CODIGO_ESPECIE", "Espécie"},
                                {"NUMERO_TITULO", "Título"},
                                {"RAZAO_SOCIAL", "Razão Social Fornecedor"},
                                {"VALOR_BRUTO", "Bruto"},
                                {"ACRESCIMO", "Acréscimo"},
                                {"DESCONTO", "Desconto"},
                                {"VALOR_LIQUIDO", "Líquido"}});

    // Nothing may be acted on before a search has made a settlement current. b_ExecutaTitClick and
    // Q_ChequeAfterScroll enable the buttons from then on, according to the row and the user's
    // right.
    for (TSpeedButton* b : {SpeedButton2, SpeedButton4, b_estornar, b_modifica, b_trocar}) b->SetEnabled(false);
    b_DetalheLiquidacao->SetVisible(false);
    b_ExecutaTit->OnClick = [this](TComponent* s) { b_ExecutaTitClick(s); };
    SpB_BaixasEstornadas->OnClick = [this](TComponent* s) { SpB_BaixasEstornadasClick(s); };
    SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](TComponent* s) { SpeedButton4Click(s); };
    b_estornar->OnClick = [this](TComponent* s) { b_estornarClick(s); };
    b_trocar->OnClick = [this](TComponent* s) { b_trocarClick(s); };
    b_modifica->OnClick = [this](TComponent* s) { b_modificaClick(s); };
    b_DetalheLiquidacao->OnClick = [this](TComponent* s) { b_DetalheLiquidacaoClick(s); };
    SpdB_DesfazerBaixa->OnClick = [this](TComponent* s) { SpdB_DesfazerBaixaClick(s); };
    // The modification of a settled title is its own dialog's; a double
    // click runs the button only while it is enabled.
    grdTitulos->OnDblClick = [this](TComponent* s) {
        if (b_modifica->Enabled() && b_modifica->OnClick) b_modifica->OnClick(s);
    };
}

// The correction of a settled title runs in the per-title detail; the title
// is the details list's current row, the key the movement or, without one,
// that row's invoice settlement.
void TF_Pagamento_Titulo_Novo::b_modificaClick(TComponent*) {
    // The button's state is not relied on: without a current settlement there is nothing to
    // correct.
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty()) return;
    const double movimento = Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    // The same choice as in Q_ChequeAfterScroll, which opens one details query for a row with a
    // movement and closes the other. Both places have to decide by the same test, or the
    // correction would look at a closed list.
    db::TQuery& detalhes = movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    if (!detalhes.Active() || detalhes.IsEmpty()) return;
    // The title is gathered as values from both lists before the dialog starts, so what is
    // corrected is fixed at this point.
    TituloPago titulo;
    titulo.ComMovimento = movimento != 0;
    // The details row's own key: the movement, or its own invoice
    // settlement; a row of received cheques or of a compensation carries
    // its payment transaction, which keys no invoice settlement.
    titulo.Chave = detalhes.FieldByName("CHAVE")->Value();
    titulo.SequencialTituloPagar = detalhes.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    VerificacoesModificacao verificacoes;
    // Bridges two styles of refusal: the check throws, while the correction expects a text. A
    // std::runtime_error becomes its message, and an empty text means the title may be corrected.
    // Exceptions of other types pass through.
    verificacoes.VerificaBaixaConversao = [this](const Value& t) -> std::string {
        try {
            VerificaBaixaConversao(t.asDouble());
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    };
    // Passed on without a catch, so the abort raised after the warning ends the correction and
    // leaves b_modificaClick as well.
    verificacoes.validaCancelamentoPagamentoRetencao = [this](const Value& t) {
        validaCancelamentoPagamentoRetencao(t.asDouble());
    };
    // Both functions hold a pointer to this form and must not be kept beyond its life.
    ModificaTituloPago(*this, titulo, verificacoes);
}

// ---- the settlement list ----

void TF_Pagamento_Titulo_Novo::b_ExecutaTitClick(TComponent*) {
    // A period box that holds no date is told before the list is touched:
    // the list keeps what it showed.
    const DateTime inicial = dDataInicial->Date().dateOnly(), final = dDataFinal->Date().dateOnly();
    // Closed before the parameters change; AfterClose also closes the cheques of the previous row
    // and hides their panel.
    Q_Cheque.Close();
    Q_Cheque.ParamByName("DATA_INICIAL").SetAsDateTime(inicial);
    // Bound as the bare day, to which the query adds one and compares with "less than". With the
    // 5th as the last day, a settlement at 14:30 on the 5th is included and one at 00:00 on the
    // 6th is not.
    Q_Cheque.ParamByName("DATA_FINAL").SetAsDateTime(final);
    // The value 0 lifts the company condition in the query.
    Q_Cheque.ParamByName("EMPRESA").SetAsFloat(empresaCombo());
    Q_Cheque.ParamByName("LOCAL").SetAsFloat(local());
    // The value 1 lifts the location condition; with any other value only titles of the bound
    // location are listed.
    Q_Cheque.ParamByName("UTILIZA_EMPRESA_LOCAL_CC").SetAsFloat(V_UtilizaEmpresaLocalConformeContaCorrente);
    Q_Cheque.Open();
    // The right to cancel governs cancelling and reversing, but not the correction of a title,
    // which is enabled below without it.
    const bool pode = permite_cancelar == 1;
    if (!Q_Cheque.IsEmpty()) {
        SpeedButton2->SetEnabled(pode);
        SpeedButton4->SetEnabled(pode);
        // A reversal needs a bank movement, so a row whose movement is 0 leaves the button
        // disabled even for a user who may cancel.
        b_estornar->SetEnabled(pode && Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat() != 0);
        b_modifica->SetEnabled(true);
        // For received cheques the title's cancel button follows the reversal button: with
        // movement 0 the latter was just disabled, so this one is too.
        if (Q_Cheque.FieldByName("TIPO")->AsString() == "T") SpeedButton4->SetEnabled(b_estornar->Enabled());
    } else {
        // An empty result has no row to take a state from, so the buttons and the details of the
        // previous search are cleared here.
        for (TSpeedButton* b : {SpeedButton2, b_modifica, SpeedButton4, b_estornar}) b->SetEnabled(false);
        Q_Titulo.Close();
        Q_Pagamento_Fatura.Close();
    }
    // Has to come last, because it takes away what the lines above may have enabled.
    estadoFinalBotoes();
}

// A row with an entry origin comes from another process and is undone there.
void TF_Pagamento_Titulo_Novo::estadoFinalBotoes() {
    // A closed or empty list counts as having no origin, which hides the compensation detail and
    // leaves the other buttons as they were.
    const std::string origem =
        Q_Cheque.Active() && !Q_Cheque.IsEmpty() ? Q_Cheque.FieldByName("ORIGEM_LANCAMENTO")->AsString() : "";
    b_DetalheLiquidacao->SetVisible(origem == "LTP");
    // This step only disables and never enables, so each caller must first set the buttons for the
    // row. SpeedButton2, the cancellation of the whole movement, is left out and keeps its state.
    // A row with origin "LTP", for example, shows the detail button and loses these three.
    if (!origem.empty())
        for (TSpeedButton* b : {b_modifica, SpeedButton4, b_estornar}) b->SetEnabled(false);
}

// Brings the details, the cheques and the buttons in line with the settlement that has become
// current. The order matters: the details branch sets b_estornar, the type branch may overrule it
// and derives SpeedButton4, and the row's origin has the last word.
void TF_Pagamento_Titulo_Novo::Q_ChequeAfterScroll() {
    // While the controls are disabled or the list is empty no details are read, but the origin
    // rule below still runs.
    if (!Q_Cheque.ControlsDisabled() && !Q_Cheque.IsEmpty()) {
        const bool pode = permite_cancelar == 1;
        if (Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat() != 0) {
            Q_Titulo.Close();
            Q_Titulo.ParamByName("movimento")
                .SetAsFloat(Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat());
            Q_Titulo.ParamByName("USUARIO").SetAsString(parametroUsuario());
            Q_Titulo.Open();
            // The grid is moved to the list just opened before the other one is closed, so it is
            // not left on a closed query.
            grdTitulos->SetDataSource(&DS_Titulo);
            Q_Pagamento_Fatura.Close();
            b_estornar->SetEnabled(pode);
        } else {
            Q_Pagamento_Fatura.Close();
            // Holds an invoice settlement or a payment transaction, depending on the branch of the
            // list the row came from; the Tipo bound next tells the query which of the two it is.
            Q_Pagamento_Fatura.ParamByName("id_pagamento_fatura")
                .SetAsFloat(Q_Cheque.FieldByName("ID_PAGAMENTO_FATURA")->AsFloat());
            Q_Pagamento_Fatura.ParamByName("Tipo").SetAsString(Q_Cheque.FieldByName("TIPO")->AsString());
            Q_Pagamento_Fatura.ParamByName("USUARIO").SetAsString(parametroUsuario());
            Q_Pagamento_Fatura.Open();
            grdTitulos->SetDataSource(&DS_Pagamento_Fatura);
            Q_Titulo.Close();
            // Without a bank movement there is nothing to reverse, whatever the user's right.
            b_estornar->SetEnabled(false);
        }
        // Decided again for each row, since both the kind of movement and the user's right to the
        // settlement type can differ from one row to the next.
        HabilitaTrocaCheque(Q_Cheque.FieldByName("CODIGO_ESPECIE")->AsString(),
                            Q_Cheque.FieldByName("CODIGO_TIPO_BAIXA")->AsFloat());
        // Types other than T have no cheques to show, and the cancellation of a single title
        // depends on the user's right alone.
        if (Q_Cheque.FieldByName("TIPO")->AsString() != "T") {
            Pn_Cheques->SetVisible(false);
            SpeedButton4->SetEnabled(pode);
        } else {
            Pn_Cheques->SetVisible(true);
            // Overrules the details branch above, which enables the reversal when the row has a
            // movement. SpeedButton4 copies this state a few lines below, so both end up disabled
            // for received cheques.
            b_estornar->SetEnabled(false);
            Q_ChequeMovimento.Close();
            // For a received-cheques row of the list's transaction branch this column holds the
            // payment transaction, which is the number the cheque query looks for.
            Q_ChequeMovimento.ParamByName("ID_PAGAMENTO_FATURA")
                .SetAsFloat(Q_Cheque.FieldByName("ID_PAGAMENTO_FATURA")->AsFloat());
            Q_ChequeMovimento.Open();
            SpeedButton4->SetEnabled(b_estornar->Enabled());
        }
    }
    // Runs last and also when the block above was skipped, so that a row with an origin does not
    // keep buttons enabled by the steps before.
    estadoFinalBotoes();
}

// ---- the reversal list ----

void TF_Pagamento_Titulo_Novo::SpB_BaixasEstornadasClick(TComponent*) {
    if (Edt_DataFinal->Date().days() < Edt_DataInicial->Date().days()) {
        MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, mbOK);
        if (Edt_DataInicial->CanFocus()) Edt_DataInicial->SetFocus();
    }
    // Closing also closes the titles of the reversal shown so far, through AfterClose.
    Qr_Estorno.Close();
    // Both dates lose their time of day, as the query counts whole days and adds one to the last.
    // The title's latest reversal is looked for within these same dates, so changing the period
    // can change which reversal represents a title.
    Qr_Estorno.ParamByName("DATA_INICIAL").SetAsDateTime(Edt_DataInicial->Date().dateOnly());
    Qr_Estorno.ParamByName("DATA_FINAL").SetAsDateTime(Edt_DataFinal->Date().dateOnly());
    // Here too 0 stands for all companies; the query treats NULL the same way.
    Qr_Estorno.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresaCombo());
    Qr_Estorno.Open();
}

// ---- page entry ----

void TF_Pagamento_Titulo_Novo::entraPaginaPagos() {
    b_detalhes->SetEnabled(false);
    // The whole part of the day count is the date and the fraction the time, so 45000.75 becomes
    // 45000, midnight of the same day.
    const DateTime hoje(std::floor(core::AgoraLocal().days()));
    // The period is taken over from the screen's own filter when that filter is set to a period;
    // otherwise the page starts with today alone.
    const bool periodo = ComboBox1->ItemIndex() == crPeriodo;
    dDataInicial->SetDate(periodo ? DateEdit1->Date() : hoje);
    dDataFinal->SetDate(periodo ? DateEdit2->Date() : hoje);
    // The search runs on entry through the button's own handler, so the list and the button states
    // match the dates just set.
    b_ExecutaTitClick(b_ExecutaTit);
}

// Unlike the paid page, this one ignores the screen's period filter and starts with today, then
// searches at once.
void TF_Pagamento_Titulo_Novo::entraPaginaEstornos() {
    const DateTime hoje(std::floor(core::AgoraLocal().days()));
    Edt_DataInicial->SetDate(hoje);
    Edt_DataFinal->SetDate(hoje);
    SpB_BaixasEstornadasClick(SpB_BaixasEstornadas);
}

// ---- the checks the actions share ----

bool TF_Pagamento_Titulo_Novo::MovimentoConciliado(double movimento) {
    // A movement counts as reconciled by either sign, the status C or a reconciliation date, so
    // one of the two is enough. COUNT returns a row even when the movement does not exist, so N
    // can be read without an empty test and an unknown movement gives false.
    auto q = interno::Abre(
        "SELECT COUNT(*) N FROM TORVO_FIN.MOVIMENTO_BANCARIO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND (SITUACAO = 'C' OR DATA_CONCILIACAO IS NOT NULL)",
        {{"M", Value(movimento)}});
    return q->FieldByName("N")->AsFloat() > 0;
}

// Refuses by throwing, so a caller that simply goes on may take the title as not coming from a
// conversion. b_modificaClick catches the exception and passes its text on.
void TF_Pagamento_Titulo_Novo::VerificaBaixaConversao(double sequencial_titulo_pagar) {
    auto q = interno::Abre("SELECT COUNT(*) N FROM TORVO_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_ORIGEM = :T",
                           {{"T", Value(sequencial_titulo_pagar)}});
    if (q->FieldByName("N")->AsFloat() > 0)
        throw std::runtime_error(
            "Atenção! Baixas realizadas atraves do processo de conversão não podem ser canceladas. A conversão "
            "deverá ser desfeita e a baixa será cancelada automaticamente.");
}

// Refuses with a warning followed by an abort, not with a text as VerificaBaixaConversao does, so
// the user has already been told when the exception leaves. The receipt is looked for through
// every payment transaction of the title, and a single one is enough.
void TF_Pagamento_Titulo_Novo::validaCancelamentoPagamentoRetencao(double Sequencial_Titulo_Pagar) {
    auto q = interno::Abre(
        "SELECT COUNT(*) N FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR TTP\n"
        "  JOIN TORVO_FIS.COMPROVANTE_RETENCAO_IVA C ON C.ID_TRANSACAO_PAGAMENTO = TTP.ID_TRANSACAO_PAGAMENTO\n"
        " WHERE TTP.SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", Value(Sequencial_Titulo_Pagar)}});
    if (q->FieldByName("N")->AsFloat() > 0) {
        MessageDlg(
            "ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver "
            "retenção.",
            mtWarning, mbOK);
        // Ends the whole action, not just this check; without it the caller would carry on after
        // the warning.
        Abort();
    }
}

// Starts from disabled, so a row that fails either condition does not keep the state of the row
// before.
void TF_Pagamento_Titulo_Novo::HabilitaTrocaCheque(const std::string& especie, double tipo_baixa) {
    b_trocar->SetEnabled(false);
    // The kind is tested first, so the permission query runs for rows of kind CHE and not for the
    // others.
    if (especie == "CHE" && PermissaoTipoBaixa(tipo_baixa)) b_trocar->SetEnabled(true);
}

// Asks the database package for the user's right to one settlement type. An unknown type gives no
// row and counts as not permitted, and so does any answer other than 1.
bool TF_Pagamento_Titulo_Novo::PermissaoTipoBaixa(double tipo_baixa) {
    auto q = interno::Abre(
        "SELECT TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) P FROM TORVO_FIN.TIPO_BAIXA TB\n"
        " WHERE TB.CODIGO_TIPO_BAIXA = :C",
        {{"C", Value(tipo_baixa)}});
    return !q->IsEmpty() && q->FieldByName("P")->AsFloat() == 1;
}

void TF_Pagamento_Titulo_Novo::b_DetalheLiquidacaoClick(TComponent*) {
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty()) return;
    // Taken by reference from the shared set at click time, so it is the function defined most
    // recently.
    const auto& detalhe = telasPagos().DetalheCompensacao;
    // The detail window is supplied from outside through DefineTelasDosPagos. When none was
    // defined the user is told so and the action stops, since calling an empty std::function would
    // throw std::bad_function_call.
    if (!detalhe) {
        MessageDlg("Atenção! O detalhe da compensação financeira não está disponível nesta instalação.", mtError, mbOK);
        Abort();
    }
    // For a row of the compensation branch this column carries the payment transaction, so that is
    // the number the detail receives.
    detalhe(*this, Q_Cheque.FieldByName("ID_PAGAMENTO_FATURA")->AsFloat());
}

}  // namespace settlement
