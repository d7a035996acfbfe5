/*
 * Supplies the SQL behind a supplier's payment receipts: company headings, the receipt itself in
 * two forms, the history of a day's payments, the list and sum of movements, and the latest
 * payment date. The functions return fixed lines that the caller joins, binds and runs. The
 * queries over a set of titles do not take it as a parameter: its ids must already be in
 * TORVO.CLAUSULA_IN under key 0, with keys 12 and 99 holding the transaction ids used when only a
 * settlement is to be shown. Shared macros and movimentos() keep the filters of related queries
 * the same.
 */
#include "payables/SqlRecibo.h"

namespace payables {

namespace {

// The settlement kinds a receipt lists.
#define TIPOS_RECIBO "TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')"
// A complete subquery, to be placed after IN. With nothing stored under key 0 it matches no title,
// so the queries built on it find no titles instead of all of them. Keys 12 and 99 hold ids of
// other kinds and must not be mixed with this one.
#define TITULOS_DO_RECIBO "(SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0)"
// The titles of the receipt that are the supplier's.
#define DO_FORNECEDOR(param)                                 \
    " WHERE T.SEQUENCIAL_TITULO_PAGAR IN " TITULOS_DO_RECIBO \
    "   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = " param
// With the flag "S", only what the settlement's payment transactions made.
#define DA_LIQUIDACAO(ligacao)                                                                                     \
    "   AND (NVL(:lista_valor_liquidado, 'N') = 'N' OR EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E" \
    "        WHERE E.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND " ligacao                             \
    "          AND E.ID_TRANSACAO_PAGAMENTO IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 12)))"
// The company's heading columns.
#define COLUNAS_EMPRESA                                \
    "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,"   \
    "       E.ENDERECO || ' ' || E.NUMERO \"Filial\"," \
    "       E.CIDADE || '-' || E.CEP \"Endereço\","   \
    "       E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF, E.FONE FAX, E.CGC, E.INSCRICAO_ESTADUAL"
// Each title's latest payment (PG): its day, the factor its row took the
// title's currency into the payment's with (VALOR_COTACAO) and the payment's
// currency (the title's when the row names none). A receipt states the
// amounts in the currency the title was paid in, converted by that factor
// once; a title not paid keeps its own currency.
#define ULTIMO_PAGAMENTO                                                                                     \
    "  LEFT JOIN (SELECT U.SEQUENCIAL_TITULO_PAGAR, U.DATA, U.FATOR, U.MOEDA FROM ("                         \
    "             SELECT D.SEQUENCIAL_TITULO_PAGAR, D.DATA, NVL(NULLIF(D.VALOR_COTACAO, 0), 1) FATOR,"       \
    "                    D.MOEDA_PAGAMENTO MOEDA, ROW_NUMBER() OVER (PARTITION BY D.SEQUENCIAL_TITULO_PAGAR" \
    "                    ORDER BY D.DATA DESC, D.ORDEM DESC) N FROM ("                                       \
    "             SELECT SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_COTACAO, MOEDA_PAGAMENTO,"                     \
    "                    NVL(ID_PAGAMENTO_TITULO, 0) ORDEM FROM TORVO_FIN.PAGAMENTO_TITULO"                  \
    "              WHERE SEQUENCIAL_TITULO_PAGAR IN " TITULOS_DO_RECIBO                                      \
    "             UNION ALL"                                                                                 \
    "             SELECT SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_COTACAO, MOEDA_PAGAMENTO, ID_PAGAMENTO_FATURA" \
    "               FROM TORVO_FIN.PAGAMENTO_FATURA"                                                         \
    "              WHERE SEQUENCIAL_TITULO_PAGAR IN " TITULOS_DO_RECIBO                                      \
    "             ) D) U WHERE U.N = 1) PG ON PG.SEQUENCIAL_TITULO_PAGAR = "
// An amount of the title's in the currency it was paid in, to the cent.
#define PAGO_EM(x) "ROUND((" x ") * NVL(PG.FATOR, 1), 2)"

// The day written out: "15 de Março de 2024".
#define DIA_POR_EXTENSO(d) \
    "TO_CHAR(" d ", 'DD') || ' de ' || TRIM(TO_CHAR(" d ", 'Month')) || ' de ' || TO_CHAR(" d ", 'YYYY')"

// The movements a receipt lists for one supplier: payments with their bank
// movement, invoice payments, reversed payments through the movement reversed
// and through the one the reversal made, and (flag "N" only) the occurrences
// that add to the title. A payment that was reversed is listed with its
// reversal, so that the two net to nothing.
const std::vector<std::string>& movimentos() {
    // The five branches must keep the same five columns in the same order; the names come from the
    // first. UNION ALL keeps equal rows, since two equal payments are both real. The first branch
    // leaves out reversed payments because the third lists them: a reversed 100 gives +100 and
    // -100, net 0, but would leave 100 if the first branch listed it too. A payment with no bank
    // movement matches no reversal, so it stays. In the last branch, a selected complement that
    // TO_NUMBER cannot read fails the whole query.
    static const std::vector<std::string> sql = {
        "SELECT P.DATA, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO,",
        "       '(' || NVL(M.ESPECIE, '0') || ') ' || NVL(M.DOCUMENTO, '0') DOCUMENTO, P.VALOR_LIQUIDO",
        "  FROM TORVO_FIN.PAGAMENTO_TITULO P",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA",
        "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO",
        DO_FORNECEDOR(":codigo_fornecedor"),
        "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.ESTORNO_PAGAMENTO EP",
        "                    WHERE EP.ID_MOVIMENTO_ESTORNADO = P.SEQUENCIAL_MOVIMENTO_BANCARIO)",
        DA_LIQUIDACAO("E.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        "UNION ALL",
        "SELECT F.DATA, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO,",
        "       '(' || ES.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, F.VALOR_LIQUIDO",
        "  FROM TORVO_FIN.PAGAMENTO_FATURA F",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA",
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        DO_FORNECEDOR(":codigo_fornecedor"),
        DA_LIQUIDACAO("E.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA"),
        "UNION ALL",
        "SELECT M.DATA, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO,",
        "       '(' || NVL(M.ESPECIE, '0') || ') ' || NVL(M.DOCUMENTO, '0'), EPT.VALOR",
        "  FROM TORVO_FIN.ESTORNO_PAGAMENTO EP",
        "  JOIN TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR",
        "  JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO",
        "  LEFT JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO",
        "       AND P.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA",
        DO_FORNECEDOR(":codigo_fornecedor"),
        DA_LIQUIDACAO("E.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"),
        "UNION ALL",
        "SELECT EP.DATA, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO,",
        "       '(' || NVL(M.ESPECIE, '0') || ') ' || NVL(M.DOCUMENTO, '0'), 0 - EPT.VALOR",
        "  FROM TORVO_FIN.ESTORNO_PAGAMENTO EP",
        "  JOIN TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO",
        "  LEFT JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO",
        "       AND P.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA",
        DO_FORNECEDOR(":codigo_fornecedor"),
        DA_LIQUIDACAO("E.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"),
        "UNION ALL",
        "SELECT H.DATA, NULL, O.DESCRICAO, '(OCOR.)', TO_NUMBER(H.COMPLEMENTO)",
        "  FROM TORVO_FIN.HISTORICO_OCORRENCIA H",
        "  JOIN TORVO_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR",
        DO_FORNECEDOR(":codigo_fornecedor"),
        "   AND NVL(:lista_valor_liquidado, 'N') = 'N'",
        "   AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1",
        "   AND O.CAMPO_MODIFICACAO = 'A'",
    };
    return sql;
}

// Wraps the movements in an outer query: the opening lines must end with an open "FROM (" and the
// closing lines must start by closing it and naming it MV. No separator is added between lines, so
// the caller has to join them with a line break or a blank. The opening lines are taken by value
// and extended, which leaves the caller's vector alone.
std::vector<std::string> sobreMovimentos(std::vector<std::string> antes, const std::vector<std::string>& depois) {
    antes.insert(antes.end(), movimentos().begin(), movimentos().end());
    antes.insert(antes.end(), depois.begin(), depois.end());
    return antes;
}

}  // namespace

// The shared columns end without a comma, so the one written after the macro is what lets the two
// formatted columns follow. Person type 'J' formats the company's number as a CNPJ and any other
// type as a CPF. The quoted aliases "Filial" and "Endereço" are case-sensitive in Oracle and must
// be read exactly so.
const std::vector<std::string>& SqlEmpresaReport() {
    static const std::vector<std::string> sql = {
        COLUNAS_EMPRESA ",",
        "       DECODE(E.TIPO_PESSOA, 'J', TORVO.FORMATA_CNPJ(E.CGC), TORVO.FORMATA_CPF(E.CGC)) CGC_FORMATADO,",
        "       TORVO.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, E.TIPO_PESSOA, E.UF) INSCRICAO_ESTADUAL_FORMATADO",
        "  FROM TORVO_FIS.EMPRESA E",
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    return sql;
}

// The same heading without the formatted columns. FROM follows the macro directly, so a comma
// added at the macro's end would break this query.
const std::vector<std::string>& SqlFirma() {
    static const std::vector<std::string> sql = {
        COLUNAS_EMPRESA,
        "  FROM TORVO_FIS.EMPRESA E",
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    return sql;
}

// The flag decides the grain through CHAVE. With 'N' or null it is 0 for all titles, so those of
// one supplier, company and settled state merge into one row, whose SEQUENCIAL_TITULO_PAGAR is
// then 0; with 'S' it is the title's id and each title keeps its row. Take two titles of 100 and
// 50 of one supplier and company, with no exchange factor. Both open under 'N', they give one row
// of 150; if one is settled they give two rows, each with a VALOR_TITULO of 150, because that sum
// runs over the supplier.
const std::vector<std::string>& SqlRecibo() {
    // Amounts are rounded per title before they are summed, so the total agrees with the titles'
    // own cents. Under 'S' the net is looked up in the work rows first: SUM over no rows is null,
    // which sends NVL on to the settlement's rows, so a zero default inside would stop that. For a
    // title with a client, the person's data come from the client and the bank columns stay null.
    // :data must carry no time of day, as it is compared with TRUNC(P.DATA). An unset layout
    // becomes '-', because null NOT IN (...) would drop every title that has no payment that day.
    static const std::vector<std::string> sql = {
        "SELECT G.*,",
        "       DECODE(NVL(:LISTA_VALOR_LIQUIDADO, 'N'), 'N', SUM(G.VALOR_TOTAL) OVER (PARTITION BY G.CODIGO_FORNECEDOR),",
        "              G.VALOR_LIQUIDO) VALOR_TITULO,",
        "       ROW_NUMBER() OVER (ORDER BY G.CODIGO_FORNECEDOR, G.CODIGO_EMPRESA, G.BAIXA_LIQUIDADA,",
        "                          G.SEQUENCIAL_TITULO_PAGAR) GRUPO",
        "  FROM (",
        "SELECT X.CODIGO_EMPRESA, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR,",
        "       X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,",
        "       X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.ATUAL_EMISSAO,",
        "       X.BAIXA_LIQUIDADA, X.CHAVE SEQUENCIAL_TITULO_PAGAR,",
        "       SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO,",
        "       DECODE(X.TIPO_PESSOA, 'J', TORVO.FORMATA_CNPJ(X.CNPJ), TORVO.FORMATA_CPF(X.CNPJ)) CGC,",
        // The titles' charges and discounts as their net values take them.
        "       SUM(X.ACRESCIMOS) ACRESCIMOS,",
        "       SUM(X.DESCONTOS) DESCONTOS,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(X.CODIGO_FORNECEDOR, :data) NUMERO_TITULO,",
        "       TRIM(TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(X.CODIGO_FORNECEDOR, :data)) EMISSAO,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(X.CODIGO_FORNECEDOR, :data) VENCIMENTO,",
        "       TRIM(TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(X.CODIGO_FORNECEDOR, :data)) OBSERVACAO,",
        "       SUM(X.VALOR) VALOR_TOTAL",
        "  FROM (",
        "SELECT T.CODIGO_EMPRESA, " PAGO_EM("T.VALOR") " VALOR,",
        "       DECODE(NVL(:LISTA_VALOR_LIQUIDADO, 'N'), 'N', 0, T.SEQUENCIAL_TITULO_PAGAR) CHAVE,",
        "       " DIA_POR_EXTENSO("NVL(:data, SYSDATE)") " ATUAL_EMISSAO,",
        "       " PAGO_EM("TORVO_FIN.ACRESCIMOS_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)") " ACRESCIMOS,",
        "       " PAGO_EM("TORVO_FIN.DESCONTOS_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)") " DESCONTOS,",
        // Once settled, the work rows are gone: the settlement's own rows,
        // under the same ids, hold the amounts.
        "       DECODE(NVL(:LISTA_VALOR_LIQUIDADO, 'N'), 'N', " PAGO_EM(
            "TORVO_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)") ",",
        "              NVL((SELECT SUM(TT.VALOR_LIQUIDO) FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR TT",
        "                    WHERE TT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "                      AND TT.ID_TRANSACAO_TITULO_PAGAR IN",
        "                          (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 99)),",
        "                  (SELECT SUM(TR.VALOR_LIQUIDO) FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR TR",
        "                    WHERE TR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "                      AND TR.ID_TRANSACAO_TITULO_PAGAR IN",
        "                          (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 99)))) VALOR_LIQUIDO,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.TIPO_PESSOA ELSE C.TIPO_PESSOA END TIPO_PESSOA,",
        "       NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.RAZAO_SOCIAL ELSE C.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.ENDERECO || ' ' || F.NUMERO",
        "            ELSE C.ENDERECO || ' ' || C.NUMERO END ENDERECO_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.UF ELSE C.UF END UF,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CIDADE ELSE C.CIDADE END CIDADE_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CGC ELSE C.CGC END CNPJ,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.FONE ELSE C.FONE END FONE,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END CODIGO_BANCO,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA END CODIGO_AGENCIA,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CONTA_CORRENTE_FORNECEDOR || '-' || F.DIGITO_CONTA_CORRENTE",
        "       END CONTA_CORRENTE_FORNECEDOR,",
        "       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EM.CIDADE CIDADE_EMPRESA,",
        "       CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA",
        "  FROM TORVO_FIN.TITULO_PAGAR T",
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN TORVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
        "  LEFT JOIN TORVO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        ULTIMO_PAGAMENTO "T.SEQUENCIAL_TITULO_PAGAR",
        " WHERE T.SEQUENCIAL_TITULO_PAGAR IN " TITULOS_DO_RECIBO,
        "   AND T.CODIGO_EMPRESA IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS)",
        "   AND (NVL((SELECT MAX(IMPRIME_RECIBO_PAGAR) FROM TORVO.CONFIG_TORVO), '-') NOT IN ('LAYOUT_C', 'LAYOUT_D')",
        "        OR EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P",
        "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) = :data))",
        "       ) X",
        " GROUP BY X.CODIGO_EMPRESA, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR,",
        "          X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,",
        "          X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.ATUAL_EMISSAO,",
        "          X.BAIXA_LIQUIDADA, X.CHAVE",
        "       ) G",
        " ORDER BY G.CODIGO_FORNECEDOR, G.CODIGO_EMPRESA, G.BAIXA_LIQUIDADA, G.SEQUENCIAL_TITULO_PAGAR",
    };
    return sql;
}

// Gives one row per title. The inner query converts and rounds the three parts and the outer one
// adds them, so the printed parts always make the printed net. With a factor of 0.5, a value of
// 10.01 becomes 5.01 and charges of 1.01 become 0.51, net 5.52; converting 11.02 as a whole would
// print 5.51. The payment join keeps just the row numbered 1 for a title, so several payments do
// not repeat the title, and a title not paid finds no factor and is multiplied by 1.
const std::vector<std::string>& SqlReciboLayoutA() {
    // DIAS is positive when late and negative when early: due on the 10th and written off on the
    // 15th gives 5. EM_REAIS is 1 when there is no currency or it is the configured national one,
    // taken as 1 if not configured. For other currencies the symbol comes from INDICE, then its
    // description, then 'R$' if the currency is not found; MAX holds that lookup to one value. The
    // month in the written-out date is in the database session's language, and TRIM removes the
    // blanks that 'Month' pads it with.
    static const std::vector<std::string> sql = {
        // What the title was paid with, apart as its net value takes it (on
        // its write-off's day, else today), so that the receipt adds up and a
        // copy printed later states the same; the net, the sum of the parts
        // in the currency paid.
        "SELECT R.*, ROUND(R.VALOR + R.ACRESCIMOS - R.DESCONTOS, 2) VALOR_LIQUIDO,",
        "       DECODE(R.EM_REAIS, 1, 'R$', R.CIFRA_MOEDA) CIFRA",
        "  FROM (",
        "SELECT V.SEQUENCIAL_TITULO_PAGAR, " PAGO_EM("V.VALOR") " VALOR, V.NUMERO_TITULO,",
        "       " PAGO_EM("TORVO_FIN.ACRESCIMOS_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR)") " ACRESCIMOS,",
        "       " PAGO_EM("TORVO_FIN.DESCONTOS_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR)") " DESCONTOS,",
        "       TRUNC(NVL(V.DATA_BAIXA, SYSDATE)) - TRUNC(V.DATA_VENCIMENTO) DIAS,",
        "       V.DATA_VENCIMENTO,",
        "       V.RAZAO_SOCIAL, V.ENDERECO || ' ' || V.NUMERO ENDERECO, V.CIDADE,",
        "       V.UF, V.CNPJ, V.FONE,",
        "       CASE WHEN V.CODIGO_CLIENTE IS NULL THEN V.CODIGO_BANCO END CODIGO_BANCO,",
        "       CASE WHEN V.CODIGO_CLIENTE IS NULL THEN V.CODIGO_AGENCIA || '-' || V.DIGITO_AGENCIA END CODIGO_AGENCIA,",
        "       CASE WHEN V.CODIGO_CLIENTE IS NULL THEN V.CONTA_CORRENTE_FORNECEDOR || '-' || V.DIGITO_CONTA_CORRENTE",
        "       END CONTA_CORRENTE_FORNECEDOR,",
        "       V.RAZAO_SOCIAL_EMPRESA, EM.CIDADE CIDADE_EMPRESA,",
        // A receipt of a title paid is dated by its latest payment; a title
        // not yet paid by its due date.
        "       UPPER(EM.CIDADE) || ', ' || " DIA_POR_EXTENSO(
            "NVL(PG.DATA, V.DATA_VENCIMENTO)") " DATA_VENCIMENTO_DESC,",
        "       'Recebemos de ' || UPPER(V.RAZAO_SOCIAL_EMPRESA) RECEBEMOS_DE,",
        "       DECODE(V.TIPO_PESSOA, 'J', TORVO.FORMATA_CNPJ(V.CNPJ), TORVO.FORMATA_CPF(V.CNPJ)) CGC,",
        // The currency the amounts are in, and its symbol beside them.
        "       CASE WHEN NVL(PG.MOEDA, V.CODIGO_INDICE) IS NULL",
        "              OR NVL(PG.MOEDA, V.CODIGO_INDICE) = (SELECT NVL(MAX(MOEDA_NACIONAL), 1) FROM TORVO.CONFIG_TORVO)",
        "            THEN 1 ELSE 0 END EM_REAIS,",
        "       NVL((SELECT MAX(NVL(I.CIFRA, I.DESCRICAO)) FROM TORVO_FIN.INDICE I",
        "             WHERE I.CODIGO_INDICE = NVL(PG.MOEDA, V.CODIGO_INDICE)), 'R$') CIFRA_MOEDA",
        "  FROM TORVO_FIN.V_TITULO_PAGAR V",
        "  LEFT JOIN TORVO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = V.CODIGO_EMPRESA",
        ULTIMO_PAGAMENTO "V.SEQUENCIAL_TITULO_PAGAR",
        " WHERE V.SEQUENCIAL_TITULO_PAGAR IN " TITULOS_DO_RECIBO,
        "       ) R",
        " ORDER BY R.SEQUENCIAL_TITULO_PAGAR",
    };
    return sql;
}

// Lists the supplier's payments of one day, in kinds a receipt shows, as ready-made sentences.
// TOTAL_VALOR_LIQUIDO is the sum over all the lines returned and repeats in each of them.
// QTD_BAIXAS has no day filter: a title paid once on :Data and twice before shows 3, so it can
// exceed the lines listed for it. :Data must be a date without time, because the payment days are
// truncated before the comparison.
const std::vector<std::string>& SqlHistoricoPagamento() {
    // The amount is added to the sentence when it is needed to tell lines apart: for an invoice
    // payment, and for a title with more than one line that day. A title paid 100 and 50 on the
    // same day gets the amount in both sentences; paid once by PAGAMENTO_TITULO, in none. Invoice
    // payments have no bank movement here, so they carry bank 0, no bank name and the title's
    // number as document. Their symbol is that of the first foreign currency if the title uses it,
    // else the national one. CFG aggregates without GROUP BY, so the cross join cannot multiply or
    // lose payments.
    static const std::vector<std::string> sql = {
        "SELECT H.DATA_PAGAMENTO, H.DATA_BAIXA, H.SEQUENCIAL_TITULO_PAGAR, H.NUMERO_TITULO, H.OBSERVACAO,",
        "       SUM(H.VALOR_LIQUIDO) OVER () TOTAL_VALOR_LIQUIDO,",
        "       (SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO P2",
        "          JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P2.CODIGO_TIPO_BAIXA",
        "         WHERE P2.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR AND " TIPOS_RECIBO ")",
        "     + (SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_FATURA F2",
        "          JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F2.CODIGO_TIPO_BAIXA",
        "         WHERE F2.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR AND " TIPOS_RECIBO ") QTD_BAIXAS,",
        "       H.DESCRICAO_TIPO ||",
        "       CASE WHEN H.CODIGO_TIPO_BAIXA = 29 THEN ' do Banco ' || H.CODIGO_BANCO || ' - ' || H.NOME_BANCO",
        "            ELSE ' Nº ' || H.DOCUMENTO || ' do Banco ' || H.CODIGO_BANCO || ' - ' || H.NOME_BANCO END ||",
        "       CASE WHEN H.FATURA = 1 OR COUNT(*) OVER (PARTITION BY H.SEQUENCIAL_TITULO_PAGAR) > 1",
        "            THEN ' no valor de ' || H.CIFRA || TO_CHAR(H.VALOR_LIQUIDO, 'FM99G999G990D00') END DESCRICAO",
        "  FROM (",
        "SELECT P.DATA DATA_PAGAMENTO, T.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR,",
        "       'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO, P.OBSERVACAO, P.VALOR_LIQUIDO,",
        "       TB.DESCRICAO DESCRICAO_TIPO, P.CODIGO_TIPO_BAIXA, C.CODIGO_BANCO, B.NOME NOME_BANCO,",
        "       M.DOCUMENTO, I.CIFRA, 0 FATURA",
        "  FROM TORVO_FIN.PAGAMENTO_TITULO P",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR",
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA",
        "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO",
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
        "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO",
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO",
        DO_FORNECEDOR(":CODIGO_FORNECEDOR"),
        "   AND TRUNC(P.DATA) = :Data AND " TIPOS_RECIBO,
        "UNION ALL",
        "SELECT F.DATA, T.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR,",
        "       'Título No. ' || T.NUMERO_TITULO || ': ', F.OBSERVACAO, F.VALOR_LIQUIDO,",
        "       TB.DESCRICAO, F.CODIGO_TIPO_BAIXA, 0, NULL, T.NUMERO_TITULO, I.CIFRA, 1",
        "  FROM TORVO_FIN.PAGAMENTO_FATURA F",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR",
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA",
        "  CROSS JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1",
        "                FROM TORVO.CONFIG_TORVO) CFG",
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1",
        "       THEN CFG.MOEDA_ESTRANGEIRA1 ELSE CFG.MOEDA_NACIONAL END",
        DO_FORNECEDOR(":CODIGO_FORNECEDOR"),
        "   AND TRUNC(F.DATA) = :Data AND " TIPOS_RECIBO,
        "       ) H",
        " ORDER BY H.DATA_PAGAMENTO, H.SEQUENCIAL_TITULO_PAGAR",
    };
    return sql;
}

// Prints the movements one per line, as labelled texts. It needs the parameters of movimentos():
// the supplier and the flag, where null counts as 'N'.
const std::vector<std::string>& SqlFormaPagamento() {
    // A missing description becomes a blank before the padding, because RPAD of null is null and
    // the column would lose its width of 30. The order uses MV.DATA, the real date. The output
    // column DATA is text that starts with the day, so sorting by it would put 02/01/2025 before
    // 15/12/2024.
    static const std::vector<std::string> sql =
        sobreMovimentos({"SELECT 'Tipo: ' || RPAD(NVL(MV.DESCRICAO, ' '), 30) TIPO,",
                         "       'Documento: ' || RPAD(MV.DOCUMENTO, 35) DOCUMENTO,",
                         "       'Data: ' || TO_CHAR(MV.DATA, 'DD/MM/RRRR') DATA,",
                         "       'Valor : ' || TO_CHAR(MV.VALOR_LIQUIDO, 'FM99G999G990D00') VALOR", "  FROM ("},
                        {"       ) MV", " ORDER BY MV.DATA"});
    return sql;
}

// Sums the same movements that SqlFormaPagamento lists, so with equal parameters the total agrees
// with the list. A payment of 300 and a reversed one of 100 give 300 + 100 - 100 = 300. It returns
// one row even without movements, and VALOR_PAGO is then null, not 0.
const std::vector<std::string>& SqlPagamento() {
    static const std::vector<std::string> sql =
        sobreMovimentos({"SELECT SUM(MV.VALOR_LIQUIDO) VALOR_PAGO", "  FROM ("}, {"       ) MV"});
    return sql;
}

// Looks at both payment tables, since a title may be paid directly or through an invoice, and
// takes the later day. The inner join to TIPO_BAIXA drops payments without a settlement kind.
// There is always one row; its DATA is null when no payment qualifies.
const std::vector<std::string>& SqlUltimaDataPagamento() {
    static const std::vector<std::string> sql = {
        "SELECT MAX(D.DATA) DATA FROM (",
        "SELECT P.DATA FROM TORVO_FIN.PAGAMENTO_TITULO P",
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA",
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND " TIPOS_RECIBO,
        "UNION ALL",
        "SELECT F.DATA FROM TORVO_FIN.PAGAMENTO_FATURA F",
        "  JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA",
        " WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND " TIPOS_RECIBO,
        "       ) D",
    };
    return sql;
}

// For a title paid on 5 March with a listed kind and on 9 March with another, this gives 9 March,
// where SqlUltimaDataPagamento gives 5 March. The EXISTS does not refer to the title: it lets all
// its payments through or none. When it fails, MAX still returns one row, with a null date.
const std::vector<std::string>& SqlUltimaDataPagamentoBaixa() {
    // Any payment of the title counts, once the installation has a kind of
    // settlement that a receipt lists.
    static const std::vector<std::string> sql = {
        "SELECT MAX(D.DATA) DATA FROM (",
        "SELECT P.DATA FROM TORVO_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
        "UNION ALL",
        "SELECT F.DATA FROM TORVO_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
        "       ) D",
        " WHERE EXISTS (SELECT 1 FROM TORVO_FIN.TIPO_BAIXA TB WHERE " TIPOS_RECIBO ")",
    };
    return sql;
}

}  // namespace payables
