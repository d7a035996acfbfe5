// The statements of the settlement screen. The two title queries share one
// selection of open titles; their optional blocks follow the fixed
// conditions, and every parameter a block holds also stands in the select
// list as an echo column, so that it exists whichever blocks are off.
// The totals over the whole result are scalar sub-queries over the listed
// rows (named L), which both engines run.
#include "settlement/U_Pagamento_Titulo_Novo.h"

#include "payables/SqlTituloPagar.h"

namespace settlement {

namespace {

// The conditions of an open title that both title queries apply, with the
// optional blocks; the list adds its currency and species conditions.
std::vector<std::string> condicoes() {
    // The text counts on the aliases T, CFG and PF, so a statement that uses it must join all
    // three. Zero in :EMPRESA, :SEQUENCIAL_PAGAMENTO switches that filter off, and
    // :UTILIZA_EMPRESA_LOCAL_CC = 1 drops the test on the local. A remittance item with a null
    // RETORNO counts as pending, since NVL turns it into a blank: a title with item 10 null and
    // item 11 'R' passes through the second branch, while item 10 'R' and item 11 null passes only
    // with a VALOR_CARTEIRA above zero. Each optional block carries its own AND, so the text stays
    // valid when one is taken out.
    return {
        " WHERE T.DATA_BAIXA IS NULL",
        "   AND T.SITUACAO_APROVACAO = 'A'",
        "   AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TORVO.EMPRESAS_PERMITIDAS)",
        "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)",
        "   AND (:UTILIZA_EMPRESA_LOCAL_CC = 1 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)",
        // Payment release: only items of an approved payment of the day.
        "   AND (NVL(PF.UTILIZA_LIBERACAO_PAGAMENTO, 0) <> 1 OR EXISTS (SELECT 1",
        "          FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IL",
        "          JOIN TORVO_FIN.PAGAMENTO_ELETRONICO PL ON PL.SEQUENCIAL_PAGAMENTO = IL.SEQUENCIAL_PAGAMENTO",
        "         WHERE IL.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PL.TIPO = 'C' AND PL.SITUACAO = 'A'",
        "           AND TRUNC(PL.DATA_PAGAMENTO) = TRUNC(:DATA_BASE)",
        "           AND (:SEQUENCIAL_PAGAMENTO = 0 OR PL.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO)))",
        // Electronic remittance: none pending, the latest item rejected, or
        // a title in the bank's portfolio.
        "   AND (NOT EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IE",
        "          JOIN TORVO_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = IE.SEQUENCIAL_PAGAMENTO",
        "         WHERE IE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PE.TIPO = 'E'",
        "           AND NVL(IE.RETORNO, ' ') <> 'R')",
        "     OR EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IE",
        "          JOIN TORVO_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = IE.SEQUENCIAL_PAGAMENTO",
        "         WHERE IE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PE.TIPO = 'E' AND IE.RETORNO = 'R'",
        "           AND IE.SEQUENCIAL_PAGAMENTO = (SELECT MAX(IM.SEQUENCIAL_PAGAMENTO)",
        "                 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IM",
        "                WHERE IM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))",
        "     OR NVL(T.VALOR_CARTEIRA, 0) > 0)",
        // Acceptance.
        "   AND ((CFG.OBRIGATORIO_ACEITE_PAGAMENTO = 1 AND (T.ORIGEM IN ('T', 'A', 'D', 'C', 'P')",
        "         OR T.DATA_APROVACAO_PAGTO IS NOT NULL)) OR CFG.OBRIGATORIO_ACEITE_PAGAMENTO = 0)",
        "/*FORNECEDOR(I)*/ AND T.CODIGO_FORNECEDOR = :FORNECEDOR /*FORNECEDOR(F)*/",
        "/*VENCIMENTO(I)*/ AND T.DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL /*VENCIMENTO(F)*/",
        "/*CHAVE(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT CI.NUMERO FROM TORVO.CLAUSULA_IN CI WHERE CI.CHAVE = 1) "
        "/*CHAVE(F)*/",
        "/*RETENCAO(I)*/ AND EXISTS (SELECT 1 FROM TORVO_MAT.TRIBUTACAO_ENTRADA TE"
        " JOIN TORVO_FIS.TIPO_RETENCAO_IRRF TR ON TR.ID_TIPO_RETENCAO_IRRF = TE.ID_TIPO_RETENCAO_IRRF"
        " WHERE TE.SEQUENCIAL_TRIBUTACAO_ENTRADA = T.SEQUENCIAL_TRIBUTACAO_ENTRADA"
        " AND (EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA VR WHERE VR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
        " OR EXISTS (SELECT 1 FROM TORVO_MAT.NOTA_ENTRADA NR WHERE NR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"
        " AND TR.CODIGO_RETENCAO = NVL(:codigoRetencao, '0')) /*RETENCAO(F)*/",
        "/*GRUPOEMPENHO(I)*/ AND EXISTS (SELECT 1 FROM TORVO_FIN.CUSTO_TITULO_PAGAR CG"
        " JOIN TORVO_GER.EMPENHO EG ON EG.CODIGO_EMPENHO = CG.CODIGO_EMPENHO"
        " WHERE CG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
        " AND EG.CODIGO_GRUPO_EMPENHO = NVL(:CODIGO_GRUPO_EMPENHO, 0)) /*GRUPOEMPENHO(F)*/",
    };
}

// Takes the first list by value, so the caller's list is never altered and a temporary is moved in
// instead of copied. The order of the arguments is the order of the SQL text, which is why the
// select part must come first and the conditions second.
std::vector<std::string> junta(std::vector<std::string> a, const std::vector<std::string>& b) {
    // Appends at the end and keeps the order of both lists; an empty second list leaves the first
    // as it was. Nothing is put between the two, so the first line of the second list must itself
    // start with what the SQL needs there, such as the leading blank and WHERE or AND.
    a.insert(a.end(), b.begin(), b.end());
    // A parameter taken by value is moved out on return, so nested calls pass the growing list
    // along without copying its strings again.
    return a;
}

// One order column of the list: the orders of the title's own invoice
// count unless a due-date row of that invoice names the title, so that the
// title carrying an invoice split between others keeps its orders.
std::string ordensDoTitulo(const std::string& coluna) {
    // The column name is used twice, as the argument of the shared expression and as the alias of
    // the result, so the dataset field has the name of the column. It is spliced into the text and
    // not bound, so it must be a fixed column name and never something typed by a user. The text
    // ends in a comma, so another select column has to follow it. The cut at 100 characters can
    // shorten a long run of orders.
    return "       SUBSTR(" + payables::OrdensDoTitulo(coluna, true) + ", 1, 100) " + coluna + ",";
}

// The echo columns of the parameters of the optional blocks.
const char* const kEcos =
    "       :FORNECEDOR P_FORNECEDOR, :VENCIMENTO P_VENCIMENTO, :CHAVE P_CHAVE, :INICIAL P_INICIAL, :FINAL P_FINAL,"
    " :codigoRetencao P_RETENCAO, :CODIGO_GRUPO_EMPENHO CODIGO_GRUPO_EMPENHO";

}  // namespace

// The names by which the optional blocks are known. Each must be spelled exactly as in the (I) and
// (F) markers of the shared conditions. A new block needs three edits that belong together: its
// marked text there, its name here, and its parameters among the echo columns.
const std::vector<std::string>& BlocosTitulo() {
    // CHAVE takes its titles from the rows of TORVO.CLAUSULA_IN with CHAVE = 1 and not from a
    // parameter, so those rows must be in place before a query with that block is opened.
    // VENCIMENTO takes in both its end dates. RETENCAO and GRUPOEMPENHO turn a null parameter into
    // '0' and 0, so a null there looks for that code and does not lift the filter.
    static const std::vector<std::string> b{"FORNECEDOR", "VENCIMENTO", "CHAVE", "RETENCAO", "GRUPOEMPENHO"};
    // The list lives until the program ends, so callers may keep the reference.
    return b;
}

// The list of open titles, built in three levels because a select cannot use its own aliases. The
// innermost, X, reads the title with its joins and works out the raw figures; L derives the open
// value, the interest and the quotation from them; the outer select adds the totals, which are
// therefore repeated on each row. The parameter row PF is joined with LEFT JOIN, so a title whose
// local has none is still listed and counts as not using payment release.
const std::vector<std::string>& SqlTituloAberto() {
    // TIPO_VALOR_ABERTO is 2 while a remittance item of the title has no return, and
    // VALOR_ABERTO_2 is a constant 0, so such a title shows an open value of 0. VALOR_INDICE is 1
    // for the two main currencies: 3 days late at 1.50 a day gives 4.50, and with another index at
    // 5.20 gives 23.40. On a Monday a Saturday due date two days back is moved on by 2 and counts
    // 0 days, one nine days back counts 7. This relies on a session territory in which TO_CHAR 'D'
    // numbers Sunday as 1.
    static const std::vector<std::string> sql = junta(
        junta(
            {
                "WITH L AS (",
                "SELECT X.*,",
                "       CASE WHEN X.TIPO_VALOR_ABERTO = 1 THEN X.VALOR_ABERTO_1 ELSE X.VALOR_ABERTO_2 * X.VALOR_INDICE END VALOR_ABERTO,",
                "       X.DIAS_ATRASO * X.MORA_DIARIA_TITULO * X.VALOR_INDICE VALOR_MORA,",
                "       X.MORA_DIARIA_TITULO * X.VALOR_INDICE MORA_DIARIA,",
                "       CASE WHEN X.CODIGO_INDICE = X.MOEDA_NACIONAL OR X.CODIGO_INDICE = X.MOEDA_ESTRANGEIRA1 THEN NULL",
                "            ELSE X.CIFRA_NACIONAL || ' ' || TO_CHAR(X.VALOR_INDICE, 'FM9990D000') END COTACAO_DIA",
                "  FROM (",
                "SELECT /*PRG #7101*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, E.CODIGO_ESPECIE, T.CODIGO_FORNECEDOR,",
                "       T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.CODIGO_TIPO_BAIXA, T.ORIGEM,",
                "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO,",
                "       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_BAIXA, T.DATA_APROVACAO_PAGTO, T.DATA_DESCONTO,",
                "       T.DATA_FECHAMENTO_CAMBIO, T.VALOR, T.VALOR_PAGO, T.DESCONTO, T.TIPO_DESCONTO, T.MULTA, T.DESPESAS,",
                "       T.TAXA_BOLETO, T.VALOR_FECHAMENTO_CAMBIO, NVL(T.ABATIMENTO, 0) ABATIMENTO,",
                "       NVL(T.DESCONTO_DIARIO, 0) DESCONTO_DIARIO, NVL(T.VALOR_JUROS, 0) VALOR_JUROS,",
                "       NVL(T.MORA_DIARIA, 0) MORA_DIARIA_TITULO, T.CODIGO_INDICE, I.MASCARA, I.CIFRA,",
                "       CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_NACIONAL OR T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN 1",
                "            ELSE TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :DATA_BASE) END VALOR_INDICE,",
                "       CASE WHEN EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IR",
                "                          WHERE IR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO IS NULL)",
                "            THEN 2 ELSE 1 END TIPO_VALOR_ABERTO,",
                "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE,",
                "            CASE WHEN NVL(CFG.MOEDA_ESTRANGEIRA1, 0) = 0 THEN 1 ELSE 0 END) VALOR_ABERTO_1,",
                "       0 VALOR_ABERTO_2,",
                // Days late from the database's clock; on a Monday a due date
                // on the weekend counts from the Monday.
                "       CASE WHEN T.DATA_VENCIMENTO_ORIGINAL IS NULL THEN 0",
                "            ELSE TRUNC(SYSDATE) - (TRUNC(T.DATA_VENCIMENTO_ORIGINAL)",
                "                 + CASE WHEN TO_CHAR(SYSDATE, 'D') = '2' THEN",
                "                        DECODE(TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'D'), '7', 2, '1', 1, 0) ELSE 0 END) END DIAS_ATRASO,",
                "       B.NOME DESCRICAO_BANCO,",
                "       EMP.CODIGO_MULTA_EMPRESA, EMP.CODIGO_MORA_DIARIA_EMPRESA, EMP.CODIGO_DESPESA_EMPRESA,",
                "       EMP.CODIGO_DESCONTO_EMPRESA, EMP.CODIGO_ABATIMENTO_EMPRESA,",
                "       CFG.MOEDA_NACIONAL, CFG.MOEDA_ESTRANGEIRA1, CFG.MOEDA_ESTRANGEIRA2, CFG.CONTA_MOEDA_INTERNACIONAL,",
                "       INA.CIFRA CIFRA_NACIONAL, IE1.CIFRA CIFRA_ESTRANG1,",
                "       NVL(T.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE_VLR_ABERTO,",
                "       NVL(T.PAGAMENTO_ANTECIPADO_LIBERADO, 0) PAGAMENTO_ANTECIPADO_LIBERADO,",
                ordensDoTitulo("NUMERO_ORDEM_VENDA"),
                ordensDoTitulo("NUMERO_REFERENCIA_FRIGORIFICO"),
                ordensDoTitulo("NUMERO_REFERENCIA_CLIENTE"),
                "       F.CGC CGC_FORNECEDOR,",
                "       DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Outras Despesas',",
                "              'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversões', 'L', 'Folha Pagamento', '') DESCRICAO_ORIGEM,",
                kEcos + std::string(","),
                "       0 SELECIONADO",
                "  FROM TORVO_FIN.TITULO_PAGAR T",
                "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1",
                "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
                "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
                "  LEFT JOIN TORVO_FIN.INDICE INA ON INA.CODIGO_INDICE = CFG.MOEDA_NACIONAL",
                "  LEFT JOIN TORVO_FIN.INDICE IE1 ON IE1.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1",
                "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
                "  LEFT JOIN TORVO_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
                "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
                "  LEFT JOIN TORVO_FIN.PARAMETROS PF ON PF.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
            },
            condicoes()),
        {
            "   AND (:CODIGO_INDICE = 0 OR T.CODIGO_INDICE = :CODIGO_INDICE)",
            "   AND EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO EU",
            "                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(EU.USUARIO) = :USUARIO)",
            ") X)",
            "SELECT L.*,",
            "       (SELECT NVL(SUM(N.VALOR_ABERTO), 0) FROM L N",
            "         WHERE NVL(N.CODIGO_INDICE, 0) <> NVL(N.MOEDA_ESTRANGEIRA1, 0)) VALOR_TOTAL_ABERTO_NAC,",
            "       (SELECT NVL(SUM(S.VALOR_ABERTO), 0) FROM L S",
            "         WHERE S.CODIGO_INDICE = S.MOEDA_ESTRANGEIRA1) VALOR_TOTAL_ABERTO_EST1,",
            "       (SELECT COUNT(DISTINCT D.CODIGO_INDICE) FROM L D) INDICES_SELECIONADOS",
            "  FROM L",
        });
    // :CODIGO_INDICE = 0 lists all currencies. :USUARIO must be given in upper case, as only the
    // table's side goes through UPPER, and a title without a species never matches the species
    // check, so it is not listed. The line ") X)" closes both the inner select and the WITH
    // clause; new conditions have to go before it, and new totals after it, where L can be read.
    return sql;
}

// The same selection of open titles as the list, but giving only the key and the currency of each
// title. It has neither the currency nor the species condition, so it can return titles that the
// list hides from the user. Here PF is an inner join: a title whose local has no parameter row is
// left out, while the list keeps it.
const std::vector<std::string>& SqlAuxiliar() {
    // The echo columns close the select list here, so they stand without the comma that the list
    // query adds to them. The livestock condition comes after the shared ones and covers a title
    // on either side of a conversion: if title 50 belongs to an open settlement and was converted
    // into title 80, both are excluded, the first by its own number and the second through its
    // origin. Once ENCERRADO is no longer 0, the condition holds back neither.
    static const std::vector<std::string> sql = junta(
        {
            "SELECT /*PRG #7101*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_INDICE,",
            kEcos,
            "  FROM TORVO_FIN.TITULO_PAGAR T",
            "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1",
            "  JOIN TORVO_FIN.PARAMETROS PF ON PF.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
        },
        junta(condicoes(),
              {
                  // Titles of an open livestock settlement, or converted from
                  // one, are settled there.
                  "   AND NOT EXISTS (SELECT 1 FROM TORVO_PEC.ACERTO_FORMA_PAGAMENTO AF",
                  "          JOIN TORVO_PEC.ACERTO AC ON AC.ID_ACERTO = AF.ID_ACERTO",
                  "         WHERE AC.ENCERRADO = 0 AND (AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
                  "            OR AF.SEQUENCIAL_TITULO_PAGAR IN (SELECT IC.SEQUENCIAL_TITULO_ORIGEM",
                  "                 FROM TORVO_FIN.ITEM_CONVERSAO_PAGAR IC",
                  "                WHERE IC.SEQUENCIAL_TITULO_DESTINO = T.SEQUENCIAL_TITULO_PAGAR)))",
              }));
    // A change to the shared conditions reaches this query and the list together; a rule meant for
    // one of them belongs in that function's own lines.
    return sql;
}

// The titles placed in one payment transaction, read from the temporary transaction table and
// completed with title, supplier, accounts and current balances. The joins to the title, to the
// parameters and to the supplier are inner ones, so a title without a supplier does not appear.
// The parameters are those of the title's company, not of its local as in the open title queries.
// Rows also need a title number above zero and a species granted to :USUARIO, again in upper case.
const std::vector<std::string>& SqlPagamentoTitulo() {
    // DESCONTOS has two sources: for country code 5860 it is the withholding computed at
    // :DATA_BASE and rounded to two places, otherwise the sum of the two discounts. NVL on each
    // part keeps a single null from emptying a sum: 10 and null give 10. The F_ balances are taken
    // at the database's current day and not at :DATA_BASE. VALOR_LIQUIDO_OLD repeats the net value
    // under a second name, so the value as read is still at hand if the other field is edited. The
    // accounts are outer joins, so an unused one just leaves its columns null.
    static const std::vector<std::string> sql = {
        "SELECT /*PRG #7106*/ TTP.ID_TRANSACAO_TITULO_PAGAR, TTP.ID_TRANSACAO_PAGAMENTO, TTP.CODIGO_TIPO_BAIXA,",
        "       TTP.VALOR_BRUTO, TTP.VALOR_BRUTO2, TTP.VALOR_ABERTO, TTP.ACRESCIMO1, TTP.ACRESCIMO2, TTP.DESCONTO1, TTP.DESCONTO2,",
        "       TTP.CONTA_ACRESCIMO1, TTP.CONTA_ACRESCIMO2, TTP.CONTA_DESCONTO1, TTP.CONTA_DESCONTO2,",
        "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,",
        "       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO DESCRICAO_CONTA_CA2,",
        "       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO DESCRICAO_CONTA_CD2,",
        "       TTP.VALOR_LIQUIDO, TTP.VALOR_LIQUIDO VALOR_LIQUIDO_OLD, TTP.DATA,",
        "       TO_CHAR(TTP.DATA, 'DD/MM/YYYY HH:MI:SS') DATA_BAIXA, TTP.MOEDA_PAGAMENTO, TTP.VALOR_COTACAO,",
        "       TTP.NUMERO_RECIBO, TTP.OBSERVACAO,",
        "       NVL(TTP.ACRESCIMO1, 0) + NVL(TTP.ACRESCIMO2, 0) ACRESCIMOS,",
        "       CASE WHEN NVL(CFG.CODIGO_PAIS_EMPRESA, 0) = 5860 THEN",
        "            NVL(ROUND(TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.VALOR_RETENCAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR,",
        "                 TTP.ID_TRANSACAO_PAGAMENTO, :DATA_BASE, 1), 2), 0)",
        "            ELSE NVL(TTP.DESCONTO1, 0) + NVL(TTP.DESCONTO2, 0) END DESCONTOS,",
        "       TTP.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, E.CODIGO_ESPECIE, T.CODIGO_EMPRESA,",
        "       T.CODIGO_EMPRESA_LOCAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.CODIGO_INDICE, T.VALOR,",
        "       T.VALOR_FECHAMENTO_CAMBIO, T.DATA_FECHAMENTO_CAMBIO,",
        "       NVL(T.CODIGO_FORNECEDOR, T.CODIGO_EMPENHO) CODIGO,",
        "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO,",
        "       F.CGC CGC_FORNECEDOR,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE),",
        "            CASE WHEN NVL(CFG.MOEDA_ESTRANGEIRA1, 0) = 0 THEN 1 ELSE 0 END) F_VALOR_ABERTO,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE),",
        "            CASE WHEN NVL(CFG.MOEDA_ESTRANGEIRA1, 0) = 0 THEN 1 ELSE 0 END) F_VALOR_LIQUIDADO,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) F_VALOR_ATUALIZADO,",
        "       NVL(T.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE_VLR_ABERTO, I.MASCARA,",
        "       CFG.MOEDA_NACIONAL, CFG.MOEDA_ESTRANGEIRA1, CFG.MOEDA_ESTRANGEIRA2, CFG.CONTA_MOEDA_INTERNACIONAL,",
        "       (SELECT COUNT(DISTINCT IC.CIFRA) FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR TC",
        "          JOIN TORVO_FIN.TITULO_PAGAR TX ON TX.SEQUENCIAL_TITULO_PAGAR = TC.SEQUENCIAL_TITULO_PAGAR",
        "          JOIN TORVO_FIN.INDICE IC ON IC.CODIGO_INDICE = TX.CODIGO_INDICE",
        "         WHERE TC.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO) CIFRAS_SELECIONADAS,",
        "       '(' || LPAD(TO_CHAR(T.CODIGO_EMPRESA_LOCAL), 2, '0') || ') ' || EL.RAZAO_SOCIAL DESCRICAO_EMPRESA_LOCAL,",
        "       '(' || LPAD(TO_CHAR(T.CODIGO_EMPRESA), 2, '0') || ') ' || EM.RAZAO_SOCIAL DESCRICAO_EMPRESA,",
        "       T.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL DESCRICAO_FORNECEDOR,",
        "       T.CODIGO_INDICE || ' - ' || I.DESCRICAO DESCRICAO_INDICE,",
        "       TTP.CODIGO_TIPO_BAIXA || ' - ' || TB.DESCRICAO DESCRICAO_TIPO_BAIXA,",
        "       :USUARIO USUARIO,",
        "       NVL(PF.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA",
        "  FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR TTP",
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TTP.SEQUENCIAL_TITULO_PAGAR",
        "  JOIN TORVO_FIN.PARAMETROS PF ON PF.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        "  JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
        "  LEFT JOIN TORVO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        "  LEFT JOIN TORVO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
        "  LEFT JOIN TORVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = TTP.CODIGO_TIPO_BAIXA",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = TTP.CONTA_ACRESCIMO1",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = TTP.CONTA_ACRESCIMO2",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = TTP.CONTA_DESCONTO1",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = TTP.CONTA_DESCONTO2",
        " WHERE TTP.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO",
        "   AND TTP.SEQUENCIAL_TITULO_PAGAR > 0",
        "   AND EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO EU",
        "                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(EU.USUARIO) = :USUARIO)",
    };
    // CIFRAS_SELECIONADAS is counted over the whole transaction, with neither the species check
    // nor the supplier join of the outer query, so it can take in titles that are not among the
    // rows returned. Two titles in the same currency symbol count as 1, and a title without a
    // currency adds nothing. None of the queries here has an ORDER BY, so a caller that depends on
    // the order of the rows has to set it.
    return sql;
}

// A lighter reading of the same temporary rows for one transaction. It does not check the user's
// species, does not require a positive title number and does not join supplier or parameters, so
// it also returns rows that the payment query drops. The title itself is still an inner join, so a
// row whose title does not exist is missing from both.
const std::vector<std::string>& SqlTransacao() {
    // :USUARIO is only echoed as P_USUARIO and filters nothing. DESCONTOS is the plain sum of the
    // two discounts whatever the country, so for country code 5860 it can differ from the column
    // of the same name in the payment query. CODIGO falls back to CODIGO_EMPENHO when the title
    // has no supplier, a case that can occur here because the supplier is not joined.
    static const std::vector<std::string> sql = {
        "SELECT /*PRG #7106*/ TTP.ID_TRANSACAO_TITULO_PAGAR, TTP.ID_TRANSACAO_PAGAMENTO, TTP.CODIGO_TIPO_BAIXA,",
        "       TTP.VALOR_BRUTO, TTP.VALOR_BRUTO2, TTP.VALOR_ABERTO, TTP.ACRESCIMO1, TTP.ACRESCIMO2, TTP.DESCONTO1, TTP.DESCONTO2,",
        "       TTP.CONTA_ACRESCIMO1, TTP.CONTA_ACRESCIMO2, TTP.CONTA_DESCONTO1, TTP.CONTA_DESCONTO2,",
        "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,",
        "       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO DESCRICAO_CONTA_CA2,",
        "       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO DESCRICAO_CONTA_CD2,",
        "       TTP.VALOR_LIQUIDO, TTP.DATA, TTP.MOEDA_PAGAMENTO, TTP.VALOR_COTACAO, TTP.NUMERO_RECIBO, TTP.OBSERVACAO,",
        "       NVL(TTP.ACRESCIMO1, 0) + NVL(TTP.ACRESCIMO2, 0) ACRESCIMOS,",
        "       NVL(TTP.DESCONTO1, 0) + NVL(TTP.DESCONTO2, 0) DESCONTOS,",
        "       TTP.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, E.CODIGO_ESPECIE, T.CODIGO_EMPRESA,",
        "       T.CODIGO_EMPRESA_LOCAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.CODIGO_INDICE, T.VALOR,",
        "       NVL(T.CODIGO_FORNECEDOR, T.CODIGO_EMPENHO) CODIGO,",
        "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO,",
        "       NVL(T.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE_VLR_ABERTO, I.MASCARA,",
        "       CFG.MOEDA_NACIONAL, CFG.MOEDA_ESTRANGEIRA1, CFG.MOEDA_ESTRANGEIRA2, CFG.CONTA_MOEDA_INTERNACIONAL,",
        "       :USUARIO P_USUARIO",
        "  FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR TTP",
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TTP.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = TTP.CONTA_ACRESCIMO1",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = TTP.CONTA_ACRESCIMO2",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = TTP.CONTA_DESCONTO1",
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = TTP.CONTA_DESCONTO2",
        " WHERE TTP.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO",
    };
    // Many columns are written out again in the payment query, under the same names; one added or
    // renamed here does not follow there by itself.
    return sql;
}

// Turns the code of a settlement type into its Portuguese caption. The table is built on the first
// call and the caption is returned as a copy, so the caller owns its text.
std::string DescricaoTipoBaixa(const std::string& Tipo) {
    static const std::vector<std::pair<std::string, std::string>> nomes{
        {"C", "Cheque Pré-Datado"},
        {"B", "Banco"},
        {"N", "Cancelamento"},
        {"F", "Desconto Folha"},
        {"D", "A Vista"},
        {"A", "Compensação de Adiantamentos"},
        {"T", "Compensação de Cheque de Terceiro"},
        {"CD", "Compensação Financeira (Encontro de Contas)"}};
    // The whole code is compared, case included, so the order of the table does not matter
    // although two codes begin with the same letter: "CD" fails against "C" and goes on to its own
    // entry, and "c" matches none.
    for (const auto& [letra, nome] : nomes)
        if (letra == Tipo) return nome;
    // An unknown or empty code gives an empty text and no error, so a caller that must tell it
    // apart has to test for empty.
    return {};
}

// The captions of the search criteria, in a fixed order. They do not pair off with the block
// names: there are ten captions and five blocks, so a position in one list must not be used in the
// other.
const std::vector<std::string>& Criterios() {
    // The captions hold accented letters, so the encoding in which this source is saved and
    // compiled decides the bytes a caller gets and must stay the one the screen expects.
    static const std::vector<std::string> c{"Chave",
                                            "Número Título",
                                            "Fornecedor",
                                            "Período",
                                            "Código Barras",
                                            "Remessa Pagamento",
                                            "Código Retenção",
                                            "No. Ordem Venda",
                                            "No. Referência Frigorifico",
                                            "No. Referência Cliente"};
    // The same constant list is handed out on each call; a caller that wants to change or reorder
    // the captions needs its own copy.
    return c;
}

}  // namespace settlement
