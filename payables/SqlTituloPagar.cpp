// The list query of payable titles and its update statements. The criteria
// blocks follow the fixed conditions in the order A, B, C, D, U, U2, E, F,
// 00 to 13, R; each search block is one line, so the opening rule can put
// its operator in and take it out again by the line.
#include "payables/SqlTituloPagar.h"

#include "payables/U_Titulo_Pagar.h"

namespace payables {

namespace {

// What a title's own rows of a table give, read only when it has any: an
// open title seldom has payments or modalities, and one look at the key's
// index costs less than the joins and the DISTINCT of the reading.
// Without rows the reading's aggregate is null, as the CASE gives it.
std::string seHaLinhas(const std::string& tabela, const std::string& leitura) {
    // The guard and the reading are correlated through the outer alias T, so the result fits only
    // inside a query whose title table is named T, and tabela must have a SEQUENCIAL_TITULO_PAGAR
    // column. Both arguments are spliced in as raw SQL, and leitura has to yield one value, since
    // it stands after THEN. The CASE has no ELSE: a title without rows in tabela gives Null and
    // leitura is not read for it.
    return "CASE WHEN EXISTS (SELECT 1 FROM " + tabela +
           " HL WHERE HL.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) THEN " + leitura + " END";
}

// One column over the title's payments with their bank movement and
// account, read by the title's key: no row gives Null.
std::string pagamentosDoTitulo(const std::string& expressao, const std::string& coluna) {
    // The line carries its own leading blanks, alias and closing comma, so it can stand anywhere
    // in the select list except last. The left joins keep a payment that has no bank movement or
    // account, and the NVL in the callers' expressions counts it as 0. One payment from bank 1 and
    // one without a movement are thus two distinct values, 0 and 1, and the column reads DIVERSOS.
    return "       " +
           seHaLinhas(
               "TORVO_FIN.PAGAMENTO_TITULO",
               "(SELECT " + expressao +
                   " FROM TORVO_FIN.PAGAMENTO_TITULO P"
                   " LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"
                   " LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"
                   " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)") +
           " " + coluna + ",";
}

// A search block on the title's orders: the comparison with its parameter
// is the line's last, where the search puts its operator in.
std::string criterioDasOrdens(const std::string& bloco, const std::string& coluna, const std::string& parametro) {
    // The tested value is the whole list of the title's orders joined into one text, the same text
    // the list shows, and not one order after another. A title without orders gives Null there,
    // which satisfies no comparison, so it drops out as soon as the block is in force. The (I) and
    // (F) marks enclose the leading AND as well, so the statement stays valid when the block is
    // taken out whole.
    return "/*" + bloco + "(I)*/ AND " + OrdensDoTitulo(coluna, false) + " = :" + parametro + " /*" + bloco + "(F)*/";
}

// Takes the first list by value and the second by reference: the caller's lists stay as they were,
// and the sum comes back as a new list. This lets the select be put together from constant lists
// and literal ones in a single expression.
std::vector<std::string> junta(std::vector<std::string> a, const std::vector<std::string>& b) {
    // The lines of b go after those of a in their own order, which is what keeps the SQL text in
    // sequence; an empty b leaves a unchanged.
    a.insert(a.end(), b.begin(), b.end());
    // The parameter is a local object, so returning it moves the lines out instead of copying them
    // once more.
    return a;
}

// The list's columns before and after its value columns, in the list's
// order: the outer select reads them from the inner one as they are.
const std::vector<const char*>& colunasAntesDosValores() {
    // clang-format off
    static const std::vector<const char*> c = {
        "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "NUMERO_TITULO",
        "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_FORNECEDOR", "CODIGO_FAVORECIDO", "ID_CONTA_CORRENTE_ENTIDADE",
        "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "CODIGO_USUARIO", "USUARIO_CRIACAO",
        "CODIGO_INDICE", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ID_CONTRATO", "ID_CONTRATO_CAMBIO",
        "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "SEQUENCIAL_NOTA_ENTRADA", "ID_ADIANTAMENTO_FORNECEDOR",
        "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_TRIBUTACAO_ENTRADA", "ID_CTE_VIAGEM", "ID_BOLETIM_OCORRENCIA_DEV",
        "ID_BOLETIM_OCORRENCIA_GNRE", "COMPRA_GADO_APROVADA", "DOCUMENTO", "OBSERVACAO",
        "OBSERVACAO_PAGFOR", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO", "VALOR",
        "MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS",
        "DESCONTO", "TIPO_DESCONTO", "TAXA_BOLETO", "VALOR_CARTEIRA", "VALOR_DOCUMENTO", "CODIGO_BANCO",
        "NUMERO_TITULO_BANCO", "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA",
        "NOSSO_NUMERO", "CARTEIRA", "INSTRUCAO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
        "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA",
        "TIPO_DOCUMENTO", "FINALIDADE_DOC",
        "DATA_BAIXA", "VALOR_PAGO", "CODIGO_TIPO_BAIXA", "USUARIO_BAIXA", "JUSTIFICATIVA", "SITUACAO_APROVACAO",
        "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "PEDIDO_CHEQUE", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR",
        "ANO_NOSSO_NUMERO", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "FINALIDADE_CHEQUE", "FINALIDADE_TITULO",
        "NUMERO_RECNO_DATAFLEX", "USUARIO_REDIRECIONAMENTO", "DATA_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO",
        "DATA_CRIACAO", "EXCLUIR_FLUXO_CAIXA", "ID_INTEGRACAO_CONTABIL", "TITULO_ICMS_FRETE",
        "PAGAMENTO_ANTECIPADO_LIBERADO"};
    // clang-format on
    return c;
}

// Each name must be a column or alias of the inner select in SqlTituloPagar, because the outer one
// reads it as L.name; a name found only here makes the statement fail. Columns the inner select
// returns for the calculations alone, such as VALOR_CAMBIO_CONTRATO, MOEDA_NACIONAL_LISTA and
// LINHA_LIDA, are left out on purpose of both lists and so don't reach the result. The list must
// not be empty, since selecaoExterna edits its last line.
const std::vector<const char*>& colunasDepoisDosValores() {
    // clang-format off
    static const std::vector<const char*> c = {
        "VALOR_TOTAL", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
        "MASCARA", "CIFRA", "DESCRICAO_INDICE", "FAVORECIDO", "NOME_FANTASIA_FORNECEDOR",
        "CGC_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "TIPO_PESSOA_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
        "CODIGO_BANCO_F", "CODIGO_AGENCIA_F", "DIGITO_AGENCIA_F", "CONTA_CORRENTE_F", "DIGITO_CONTA_CORRENTE_F",
        "RAZAO_FAVORECIDO", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "NOME_BANCO", "SITUACAO",
        "USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO", "DATA_APROVACAO", "EXISTE_APROVACAO", "EXISTE_VISTO",
        "RETORNO", "DATA_HORA_REDIRECIONAMENTO", "DESC_TIPO_DESCONTO", "DESCRICAO_MODALIDADE_PAGAMENTO",
        "CODIGO_BANCO_PAGAMENTO", "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO", "DOCUMENTO_PAGAMENTO",
        "CONTRATO_CAMBIO", "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
        "CGC_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE", "CODIGO_BANCO_FAVORECIDO_CCE", "AGENCIA_FAVORECIDO_CCE",
        "DIGITO_AGENCIA_CCE", "CONTA_FAVORECIDO_CCE", "DIGITO_CONTA_FAVORECIDO_CCE", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
        "CONTA_CORRENTE_FAV", "P_ABERTO", "P_VENCIDO", "P_LIQUIDADO", "P_CHAVE", "P_HOJE", "USUARIO",
        "P_EMPRESA", "P_NUMERO_TITULO", "P_CODIGO_ESPECIE", "P_NUMERO_TITULO_BANCO", "P_FAVORECIDO", "P_NOME_FANTASIA",
        "P_DATA_EMISSAO", "P_DATA_VENCIMENTO", "P_DATA_BAIXA", "P_VALOR", "P_RETORNO_PAGFOR", "P_NUMERO_ORDEM_VENDA",
        "P_NUMERO_REF_FRIGORIFICO", "P_NUMERO_REFERENCIA_CLIENTE"};
    // clang-format on
    return c;
}

// The date parameters the list returns as columns, taken from the
// parameter itself rather than through the inner select: a column read
// from a sub-select in FROM has no declared type, and the date would come
// out as its day number. The inner select returns the same parameter.
const char* parametroDeData(const std::string& coluna) {
    // The left side is the column name exactly as colunasDepoisDosValores spells it, the right
    // side the parameter with its colon. A further date parameter returned by the list needs a
    // pair here as well, or it is read through L like an ordinary column.
    static const std::pair<const char*, const char*> datas[] = {{"P_HOJE", ":HOJE"},
                                                                {"P_DATA_EMISSAO", ":DATA_EMISSAO"},
                                                                {"P_DATA_VENCIMENTO", ":DATA_VENCIMENTO"},
                                                                {"P_DATA_BAIXA", ":DATA_BAIXA"}};
    // A linear search over four pairs. The comparison is exact and case-sensitive, and the pointer
    // returned is to a string literal, so it stays valid after the call.
    for (const auto& [c, p] : datas)
        if (coluna == c) return p;
    // Null is the normal answer, not an error: it tells colunasDeL to read the column from L.
    return nullptr;
}

// Columns of the inner select, eight to a line, each followed by a comma.
std::vector<std::string> colunasDeL(const std::vector<const char*>& nomes) {
    // Whole lines are collected, not one long text, because the statement is kept as a list of
    // lines from end to end.
    std::vector<std::string> linhas;
    // Each turn starts one line and steps over the eight names it takes. Nineteen names make three
    // lines, of eight, eight and three; an empty list makes none.
    for (std::size_t i = 0; i < nomes.size(); i += 8) {
        std::string l = "      ";
        // The first test ends a short last line: with nineteen names the third line starts at 16
        // and stops after 18 instead of running on to 23.
        for (std::size_t j = i; j < nomes.size() && j < i + 8; ++j) {
            // Asked for every name, in both column lists, so a date parameter is recognised
            // wherever it stands in the order.
            const char* p = parametroDeData(nomes[j]);
            // A parameter has no name of its own as a column, so it needs the alias: P_HOJE
            // becomes " :HOJE P_HOJE,". A column read from L keeps its name without one: VALOR
            // becomes " L.VALOR,". The comma after each name is what selecaoExterna relies on when
            // it cuts the last one.
            l += p ? std::string(" ") + p + " " + nomes[j] + "," : std::string(" L.") + nomes[j] + ",";
        }
        // The line is complete here and ends in a comma, also when it is the short last one.
        linhas.push_back(l);
    }
    // The last line still has its comma, so the result can be followed by more columns; whoever
    // puts it at the end of a select list has to remove it.
    return linhas;
}

// The list's columns, read from the inner select below. SQLite folds a
// sub-select in FROM into the outer query, copying a column's expression
// into every place that names it, and Oracle merges such a view the same
// way: the value functions, which read the title's payments, would then run
// once for every column that uses them (the updated value up to three
// times a row). A view that selects ROWNUM is merged by neither engine, so
// the inner select computes each function once per title and the outer one
// only combines the results.
std::vector<std::string> selecaoExterna() {
    // The value columns choose their formula by currency. For a foreign title of 100 with 40
    // settled and an index of 5 today, VALOR_ATUALIZADO is (100 - 40) * 5 = 300 and
    // VALOR_ATUALIZADO_DOLAR is 60. VALOR_TITULO is 100 * 5 = 500, but with ORIGEM 'T' and a
    // contract rate of 5.2 it is 520. A national title of 500 takes VALOR_LIQUIDO as it is and
    // divides it by the index for the dollar column.
    std::vector<std::string> s = {"SELECT /*PRG #3101*/"};
    // The first group goes directly after SELECT and keeps its final comma, since the value
    // columns follow it.
    s = junta(s, colunasDeL(colunasAntesDosValores()));
    // clang-format off
    s = junta(s, {
        // The factor of a foreign-currency title: the exchange contract's rate
        // for a contract title that has one, else the index value of today.
        "       CASE WHEN L.CODIGO_INDICE <> L.MOEDA_NACIONAL_LISTA THEN L.VALOR * CASE WHEN L.ORIGEM = 'T'",
        "            AND L.VALOR_CAMBIO_CONTRATO IS NOT NULL THEN L.VALOR_CAMBIO_CONTRATO ELSE L.COTACAO_HOJE END",
        "            ELSE L.VALOR END VALOR_TITULO,",
        "       CASE WHEN L.ORIGEM = 'T' AND L.VALOR_CAMBIO_CONTRATO IS NOT NULL THEN L.VALOR_CAMBIO_CONTRATO",
        "            ELSE L.COTACAO_HOJE END VALOR_CAMBIO,",
        "       L.COTACAO_HOJE,",
        "       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(L.COTACAO_HOJE, 'FM9990D000') COTACAO_DIA,",
        "       L.VALOR_LIQUIDO,",
        "       CASE WHEN L.CODIGO_INDICE = L.MOEDA_NACIONAL_LISTA THEN L.VALOR_LIQUIDO",
        "            ELSE (L.VALOR - L.VALOR_LIQUIDO_DOLAR) * L.COTACAO_HOJE END VALOR_ATUALIZADO,",
        "       CASE WHEN L.CODIGO_INDICE = L.MOEDA_NACIONAL_LISTA THEN L.VALOR_LIQUIDO / L.COTACAO_HOJE",
        "            ELSE L.VALOR - L.VALOR_LIQUIDO_DOLAR END VALOR_ATUALIZADO_DOLAR,",
        "       L.VALOR_LIQUIDO_DOLAR, L.VALOR_ABERTO,",
    });
    // clang-format on
    std::vector<std::string> depois = colunasDeL(colunasDepoisDosValores());
    // Removes exactly one character, so it depends on colunasDeL ending its lines in a comma with
    // nothing after it. A comma left before FROM would be a syntax error. New trailing columns
    // belong in colunasDepoisDosValores, where this still finds the last one.
    depois.back().pop_back();  // the last column takes no comma
    // The comma has to be gone before this step, because junta copies the lines into s and a later
    // change to depois would not reach the statement.
    s = junta(s, depois);
    // The parenthesis is left open: SqlTituloPagar puts the inner select after it and closes it
    // with ") L", the alias that the columns above are read by. The lines returned are therefore
    // only the head of a statement and can't be run by themselves.
    s.push_back("  FROM (");
    return s;
}
}  // namespace

// Read by the title's key and its invoice, each row found by an index, so
// that a title's orders cost the same whatever the number of titles; the
// union orders the rows as the orders of all titles grouped by title did. A
// title with no invoice of its own and no due-date row has none, found by
// one look at the due-date rows.
std::string OrdensDoTitulo(const std::string& coluna, bool soOsDoTitulo) {
    // Used for both halves of the UNION, so that their columns agree in number and order. All
    // three are selected whichever is asked for, and coluna then picks one from X: it must be one
    // of these three names, as it goes into the text unchecked.
    const std::string ordem =
        "SELECT VO.NUMERO_ORDEM_VENDA, VO.NUMERO_REFERENCIA_FRIGORIFICO, VO.NUMERO_REFERENCIA_CLIENTE";
    // Both halves reach the sales orders by the same path, from the entry note's invoice rows, and
    // each has to name that table NI. The joins are inner: an invoice without a sales order adds
    // nothing to the list.
    const std::string pedidos =
        " JOIN TORVO_VEN.INVOICE IV ON IV.ID_INVOICE = NI.ID_INVOICE"
        " JOIN TORVO_VEN.ORDEM_VENDA VO ON VO.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA";
    // The first half goes from the title's own entry note to its orders, the second from the
    // due-date rows that name the title. The first is barred when the note has due-date rows: any
    // of them by default, only the title's own with soOsDoTitulo. If title 100 has note 7, and the
    // note's one due-date row names title 101, title 100 gets Null with false and the orders of
    // note 7 with true. WM_CONCAT joins the distinct values into one text.
    return "CASE WHEN T.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL OR EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA VT"
           " WHERE VT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
           " THEN (SELECT CAST(WM_CONCAT(DISTINCT X." +
           coluna + ") AS VARCHAR2(100)) FROM (" + ordem + " FROM TORVO_MAT.NOTA_ENTRADA_INVOICE NI" + pedidos +
           " WHERE NI.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
           " AND NOT EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA VN"
           " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA" +
           (soOsDoTitulo ? " AND VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR" : "") + ") UNION " + ordem +
           " FROM TORVO_MAT.VENCIMENTOS_NOTA VN"
           " JOIN TORVO_MAT.NOTA_ENTRADA_INVOICE NI ON NI.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA" +
           pedidos + " WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) X) END";
}

// The text is a template with all its criteria in place. Run as it stands it finds nothing, since
// block A wants DATA_BAIXA null and block D wants it set, so the blocks that don't apply must be
// taken out first. It is built once, at the first call, and shared by reference: a caller edits a
// copy. The join to CONFIG_TORVO has no key, so each title comes out once only while that table
// has no more than one row.
const std::vector<std::string>& SqlTituloPagar() {
    // clang-format off
    static const std::vector<std::string> sql = junta(selecaoExterna(), {
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.NUMERO_TITULO,",
        "       T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.CODIGO_FORNECEDOR, T.CODIGO_FAVORECIDO, T.ID_CONTA_CORRENTE_ENTIDADE,",
        "       T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO, T.CNPJ_CPF_FAVORECIDO, T.CODIGO_USUARIO, T.USUARIO_CRIACAO,",
        "       T.CODIGO_INDICE, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO, T.ID_CONTRATO, T.ID_CONTRATO_CAMBIO,",
        "       T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO, T.SEQUENCIAL_NOTA_ENTRADA, T.ID_ADIANTAMENTO_FORNECEDOR,",
        "       T.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.ID_CTE_VIAGEM, T.ID_BOLETIM_OCORRENCIA_DEV,",
        "       T.ID_BOLETIM_OCORRENCIA_GNRE, T.COMPRA_GADO_APROVADA, T.DOCUMENTO, SUBSTR(T.OBSERVACAO, 1, 255) OBSERVACAO,",
        "       T.OBSERVACAO_PAGFOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.VALOR,",
        "       T.MULTA, T.MORA_DIARIA, T.ABATIMENTO, T.DESPESAS, T.DESCONTO_DIARIO, T.JUROS_MULTA, T.JUROS_MORA, T.VALOR_JUROS,",
        "       T.DESCONTO, T.TIPO_DESCONTO, T.TAXA_BOLETO, T.VALOR_CARTEIRA, T.VALOR_DOCUMENTO, T.CODIGO_BANCO,",
        "       T.NUMERO_TITULO_BANCO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.FATOR_VENCIMENTO, T.DIGITO_CODIGO_BARRA,",
        "       T.NOSSO_NUMERO, T.CARTEIRA, T.INSTRUCAO, T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR,",
        "       T.DIGITO_AGENCIA_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR, T.TIPO_CONTA,",
        "       T.TIPO_DOCUMENTO, T.FINALIDADE_DOC,",
        "       T.DATA_BAIXA, T.VALOR_PAGO, T.CODIGO_TIPO_BAIXA, T.USUARIO_BAIXA, T.JUSTIFICATIVA, T.SITUACAO_APROVACAO,",
        "       T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO, T.PEDIDO_CHEQUE, T.STATUS_PAGFOR, T.DATA_BAIXA_PAGFOR,",
        "       T.ANO_NOSSO_NUMERO, T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE, T.FINALIDADE_CHEQUE, T.FINALIDADE_TITULO,",
        "       T.NUMERO_RECNO_DATAFLEX, T.USUARIO_REDIRECIONAMENTO, T.DATA_REDIRECIONAMENTO, T.DATA_INTEGRACAO, T.DATA_ENVIO,",
        "       T.DATA_CRIACAO, T.EXCLUIR_FLUXO_CAIXA, T.ID_INTEGRACAO_CONTABIL, T.TITULO_ICMS_FRETE,",
        "       T.PAGAMENTO_ANTECIPADO_LIBERADO,",
        // Each value function once: the outer select combines them.
        "       CCA.VALOR_CAMBIO VALOR_CAMBIO_CONTRATO, CFG.MOEDA_NACIONAL MOEDA_NACIONAL_LISTA,",
        "       TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) COTACAO_HOJE,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,",
        "       ROUND(TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) VALOR_LIQUIDO_DOLAR,",
        "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,",
        "       T.VALOR VALOR_TOTAL, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,",
        "       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE, F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CGC ELSE F.CGC END CGC_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.TIPO_PESSOA ELSE F.TIPO_PESSOA END TIPO_PESSOA_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,",
        "       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,",
        "       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,",
        "       FV.RAZAO_SOCIAL RAZAO_FAVORECIDO, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,",
        "       B.NOME NOME_BANCO,",
        "       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,",
        // The title's own rows only, each read by the title's key.
        "       (SELECT MIN(AP.USUARIO) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AP WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "           AND AP.TIPO = 'V' AND AP.DATA = (SELECT MAX(AV.DATA) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AV",
        "           WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AV.TIPO = 'V')) USUARIO_VISTO,",
        "       TO_CHAR((SELECT MAX(AV.DATA) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AV",
        "           WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AV.TIPO = 'V'), 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,",
        "       (SELECT MIN(AP.USUARIO) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AP WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "           AND AP.TIPO = 'A' AND AP.DATA = (SELECT MAX(AA.DATA) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AA",
        "           WHERE AA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AA.TIPO = 'A')) USUARIO_APROVACAO,",
        "       TO_CHAR((SELECT MAX(AA.DATA) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AA",
        "           WHERE AA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AA.TIPO = 'A'), 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,",
        "       (SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AA",
        "           WHERE AA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AA.TIPO = 'A') EXISTE_APROVACAO,",
        "       (SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO AV",
        "           WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AV.TIPO = 'V') EXISTE_VISTO,",
        "       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IPE",
        "           WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL) THEN 1 ELSE 0 END RETORNO,",
        "       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,",
        "       DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,",
        "       " + seHaLinhas("TORVO_FIN.TITULO_PAGAR_MODALIDADE",
                               "(SELECT CASE WHEN COUNT(DISTINCT MO.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' ELSE "
                               "MAX(MO.DESCRICAO_MODALIDADE) END FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE MO"
                               " WHERE MO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)") +
            " DESCRICAO_MODALIDADE_PAGAMENTO,",
        pagamentosDoTitulo("CASE WHEN COUNT(DISTINCT NVL(CC.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS' ELSE TO_CHAR(MAX(NVL(CC.CODIGO_BANCO, 0))) END",
                           "CODIGO_BANCO_PAGAMENTO"),
        pagamentosDoTitulo("CASE WHEN COUNT(DISTINCT NVL(CC.CODIGO_AGENCIA, '0')) > 1 THEN 'DIVERSAS' ELSE MAX(NVL(CC.CODIGO_AGENCIA, '0')) END",
                           "CODIGO_AGENCIA_PAGAMENTO"),
        pagamentosDoTitulo("CASE WHEN COUNT(DISTINCT NVL(CC.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS' ELSE MAX(NVL(CC.NUMERO_CONTA, '0')) END",
                           "NUMERO_CONTA_PAGAMENTO"),
        pagamentosDoTitulo("CASE WHEN COUNT(DISTINCT '(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0')) > 1 THEN 'DIVERSOS' ELSE MAX('(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0')) END",
                           "DOCUMENTO_PAGAMENTO"),
        "       (SELECT COUNT(*) FROM TORVO_FIN.CONTRATO_CAMBIO CQ",
        "         WHERE CQ.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,",
        "       " + OrdensDoTitulo("NUMERO_ORDEM_VENDA", false) + " NUMERO_ORDEM_VENDA,",
        "       " + OrdensDoTitulo("NUMERO_REFERENCIA_FRIGORIFICO", false) + " NUMERO_REFERENCIA_FRIGORIFICO,",
        "       " + OrdensDoTitulo("NUMERO_REFERENCIA_CLIENTE", false) + " NUMERO_REFERENCIA_CLIENTE,",
        "       NVL(CCE.CNPJ_CPF_FAVORECIDO, FCE.CGC) CGC_FAVORECIDO, NVL(CCE.TIPO_PESSOA_FAVORECIDO, FCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,",
        "       NVL(CCE.CODIGO_BANCO, FCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE, NVL(CCE.AGENCIA, FCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,",
        "       NVL(CCE.DIGITO_AGENCIA, FCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE, NVL(CCE.CONTA, FCE.CONTA_CORRENTE_FORNECEDOR) CONTA_FAVORECIDO_CCE,",
        "       NVL(CCE.DIGITO_CONTA, FCE.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,",
        "       CASE WHEN BCE.CODIGO_BANCO IS NOT NULL THEN BCE.CODIGO_BANCO || '-' || BCE.NOME",
        "            WHEN BFV.CODIGO_BANCO IS NOT NULL THEN BFV.CODIGO_BANCO || '-' || BFV.NOME END BANCO_FAV,",
        "       NVL(CCE.AGENCIA, FCE.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FCE.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,",
        "       NVL(CCE.CONTA, FCE.CONTA_CORRENTE_FORNECEDOR) || '-' || NVL(CCE.DIGITO_CONTA, FCE.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,",
        "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE, :USUARIO USUARIO,",
        "       :EMPRESA P_EMPRESA, :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE,",
        "       :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA,",
        "       :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,",
        "       :RETORNO_PAGFOR P_RETORNO_PAGFOR, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,",
        "       :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO, :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE,",
        "       ROWNUM LINHA_LIDA",
        "  FROM TORVO_FIN.TITULO_PAGAR T",
        "  JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
        "  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        "  JOIN TORVO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        "  JOIN TORVO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
        "  LEFT JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1",
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
        "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
        "  LEFT JOIN TORVO_MAT.FORNECEDOR FV ON FV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO",
        "  LEFT JOIN TORVO_FIN.BANCO BFV ON BFV.CODIGO_BANCO = FV.CODIGO_BANCO",
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE",
        // The payee entity's first supplier, read by the entity of the
        // title's account rather than grouping every supplier by entity.
        "  LEFT JOIN TORVO_MAT.FORNECEDOR FCE ON FCE.CODIGO_FORNECEDOR = (SELECT MIN(FEN.CODIGO_FORNECEDOR)",
        "         FROM TORVO_MAT.FORNECEDOR FEN WHERE FEN.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO)",
        "  LEFT JOIN TORVO_FIN.BANCO BCE ON BCE.CODIGO_BANCO = CCE.CODIGO_BANCO",
        "  LEFT JOIN TORVO_FIN.CONTRATO_CAMBIO CCA ON CCA.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO",
        " WHERE T.CODIGO_EMPRESA IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS)",
        "   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS)",
        "/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/",
        "/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/",
        "/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/",
        "/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/",
        "/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/",
        "/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO EU",
        "                    WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        "                      AND EU.USUARIO = :USUARIO) /*CRITERIO-U2(F)*/",
        "/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/",
        "/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')) /*CRITERIO-F(F)*/",
        "/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/",
        "/*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/",
        "/*CRITERIO-02(I)*/ AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE /*CRITERIO-02(F)*/",
        "/*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/",
        "/*CRITERIO-04(I)*/ AND F.RAZAO_SOCIAL = :FAVORECIDO /*CRITERIO-04(F)*/",
        "/*CRITERIO-05(I)*/ AND F.NOME_FANTASIA = :NOME_FANTASIA /*CRITERIO-05(F)*/",
        "/*CRITERIO-06(I)*/ AND T.DATA_EMISSAO = :DATA_EMISSAO /*CRITERIO-06(F)*/",
        "/*CRITERIO-07(I)*/ AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO /*CRITERIO-07(F)*/",
        "/*CRITERIO-08(I)*/ AND T.DATA_BAIXA = :DATA_BAIXA /*CRITERIO-08(F)*/",
        "/*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/",
        "/*CRITERIO-10(I)*/ AND T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/",
        criterioDasOrdens("CRITERIO-11", "NUMERO_ORDEM_VENDA", "NUMERO_ORDEM_VENDA"),
        criterioDasOrdens("CRITERIO-12", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_FRIGORIFICO"),
        criterioDasOrdens("CRITERIO-13", "NUMERO_REFERENCIA_CLIENTE", "NUMERO_REFERENCIA_CLIENTE"),
        "/*CRITERIO-R(I)*/ AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IPR "
        "WHERE IPR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPR.RETORNO IS NULL) /*CRITERIO-R(F)*/",
        "       ) L",
        " ORDER BY L.DATA_VENCIMENTO, L.SEQUENCIAL_TITULO_PAGAR",
    });
    // clang-format on
    return sql;
}

// The columns the insert and update statements write, with their rule.
namespace {
// How a column takes part in the two statements. SoInclusao decides whether the UPDATE mentions
// the column at all and is tested in MontaAtualizacaoTituloPagar; the other rules decide what is
// put around the parameter and are applied in valorGravado. A new rule without a case there writes
// the plain parameter in both statements.
enum class Regra { Igual, Zero, ZeroNaAlteracao, ZeroNaInclusao, Ponto, Dia, SoInclusao, Observacao };
// One entry serves the INSERT and the UPDATE, so a column added to the table is added in a single
// place.
struct Coluna {
    // Both the column's name in TITULO_PAGAR and, with a colon before it, the name of its
    // parameter: the two can't differ.
    const char* nome;
    // Has no default, so each entry of the table states its rule.
    Regra regra;
};
// Only what stands here is written. The list also reads DATA_BAIXA, VALOR_PAGO, SITUACAO_APROVACAO
// and other columns that are missing from this table, so a change to one of them in a list row is
// not saved by these statements. The key, CODIGO_USUARIO and the links to the entry note, supplier
// advance and romaneio are SoInclusao: they are set when the title is inserted and keep that value
// through later updates.
const std::vector<Coluna>& colunasGravadas() {
    static const std::vector<Coluna> c = {
        // clang-format off
        {"SEQUENCIAL_TITULO_PAGAR", Regra::SoInclusao}, {"CODIGO_EMPRESA", Regra::Igual},
        {"CODIGO_EMPRESA_LOCAL", Regra::Igual}, {"NUMERO_TITULO", Regra::Igual},
        {"SEQUENCIAL_ESPECIE_TITULO", Regra::Igual}, {"ORIGEM", Regra::Igual}, {"CODIGO_FORNECEDOR", Regra::Igual},
        {"CODIGO_FAVORECIDO", Regra::Igual}, {"ID_CONTA_CORRENTE_ENTIDADE", Regra::Igual},
        {"RAZAO_SOCIAL_FAVORECIDO", Regra::Igual}, {"TIPO_PESSOA_FAVORECIDO", Regra::Igual},
        {"CNPJ_CPF_FAVORECIDO", Regra::Igual}, {"CODIGO_USUARIO", Regra::SoInclusao},
        {"USUARIO_CRIACAO", Regra::Igual}, {"CODIGO_INDICE", Regra::Igual}, {"CODIGO_OBJETO_CUSTO", Regra::Igual},
        {"CODIGO_EMPENHO", Regra::Igual}, {"ID_CONTRATO", Regra::Igual}, {"ID_CONTRATO_CAMBIO", Regra::Igual},
        {"DATA_FECHAMENTO_CAMBIO", Regra::Igual}, {"VALOR_FECHAMENTO_CAMBIO", Regra::ZeroNaAlteracao},
        {"SEQUENCIAL_NOTA_ENTRADA", Regra::SoInclusao}, {"ID_ADIANTAMENTO_FORNECEDOR", Regra::SoInclusao},
        {"SEQUENCIAL_ROMANEIO", Regra::SoInclusao}, {"SEQUENCIAL_TRIBUTACAO_ENTRADA", Regra::Igual},
        {"ID_CTE_VIAGEM", Regra::Igual}, {"ID_BOLETIM_OCORRENCIA_DEV", Regra::Igual},
        {"ID_BOLETIM_OCORRENCIA_GNRE", Regra::Igual}, {"COMPRA_GADO_APROVADA", Regra::Igual},
        {"DOCUMENTO", Regra::Igual}, {"OBSERVACAO", Regra::Observacao}, {"OBSERVACAO_PAGFOR", Regra::Igual},
        {"DATA_EMISSAO", Regra::Dia}, {"DATA_VENCIMENTO_ORIGINAL", Regra::Dia}, {"DATA_VENCIMENTO", Regra::Dia},
        {"DATA_DESCONTO", Regra::Dia}, {"VALOR", Regra::Igual}, {"MULTA", Regra::Zero},
        {"MORA_DIARIA", Regra::Zero}, {"ABATIMENTO", Regra::Zero}, {"DESPESAS", Regra::Zero},
        {"DESCONTO_DIARIO", Regra::Zero}, {"JUROS_MULTA", Regra::Zero}, {"JUROS_MORA", Regra::Zero},
        {"VALOR_JUROS", Regra::Zero}, {"DESCONTO", Regra::Igual}, {"TIPO_DESCONTO", Regra::Igual},
        {"TAXA_BOLETO", Regra::Igual}, {"VALOR_CARTEIRA", Regra::Igual}, {"VALOR_DOCUMENTO", Regra::ZeroNaInclusao},
        {"CODIGO_BANCO", Regra::Igual}, {"NUMERO_TITULO_BANCO", Regra::Ponto},
        {"MODALIDADE_PAGAMENTO", Regra::Igual}, {"CAMPO_LIVRE", Regra::Igual}, {"FATOR_VENCIMENTO", Regra::Igual},
        {"DIGITO_CODIGO_BARRA", Regra::Igual}, {"NOSSO_NUMERO", Regra::Igual}, {"CARTEIRA", Regra::Igual},
        {"INSTRUCAO", Regra::Igual}, {"CODIGO_BANCO_FORNECEDOR", Regra::Igual},
        {"CODIGO_AGENCIA_FORNECEDOR", Regra::Igual}, {"DIGITO_AGENCIA_FORNECEDOR", Regra::Igual},
        {"CONTA_CORRENTE_FORNECEDOR", Regra::Igual}, {"DIGITO_CONTA_FORNECEDOR", Regra::Igual},
        {"TIPO_CONTA", Regra::Igual}, {"TIPO_DOCUMENTO", Regra::Igual}, {"FINALIDADE_DOC", Regra::Igual},
        // clang-format on
    };
    return c;
}

// Gives the SQL expression for one column's value, not the value itself; inclusao tells the INSERT
// from the UPDATE. The rules rest on Null being an absent value, which NVL replaces as the
// statement runs.
std::string valorGravado(const Coluna& c, bool inclusao) {
    // The parameter is named after the column, so the statement's parameters match the list's
    // columns by name.
    const std::string p = std::string(":") + c.nome;
    switch (c.regra) {
    // A missing charge or interest amount is stored as 0 in both statements, because a Null in a
    // sum would make the whole sum Null.
    case Regra::Zero: return "NVL(" + p + ", 0)";
    // An insert leaves the amount Null when none was given, while an update stores 0 for the same
    // Null. Used by VALOR_FECHAMENTO_CAMBIO, which can therefore pass from Null to 0 through a
    // save that didn't touch it.
    case Regra::ZeroNaAlteracao: return inclusao ? p : "NVL(" + p + ", 0)";
    // The reverse of the case above: an insert stores 0 for a missing amount and an update lets
    // Null through. Used by VALOR_DOCUMENTO.
    case Regra::ZeroNaInclusao: return inclusao ? "NVL(" + p + ", 0)" : p;
    // A title without a bank number is stored with a single point, so a search for such titles
    // compares with '.' and not with Null. In Oracle an empty text is Null too and gets the same
    // point.
    case Regra::Ponto: return "NVL(" + p + ", '.')";
    // Cuts the time of day, so that the equality in criteria 06 and 07 can match on the day alone:
    // an issue date entered as 14:30 is stored as midnight. A Null date stays Null.
    case Regra::Dia: return "TRUNC(" + p + ")";
    // The list reads only the first 255 characters of the remark: a save
    // writes it only when its text differs from what was read, so a
    // longer stored remark is never cut.
    case Regra::Observacao:
        // Say 300 characters are stored and 255 were read. If the text was left alone, the
        // parameter equals the old value and the column is set to itself, all 300 kept; if it was
        // edited, the new text replaces them all. Null needs its own test, since Null = Null is
        // not true in SQL. Clearing a remark fails both tests and falls to the ELSE, which writes
        // the Null.
        return inclusao ? p
                        : "CASE WHEN " + p + " = :OLD_OBSERVACAO OR (" + p +
                              " IS NULL AND :OLD_OBSERVACAO IS NULL) THEN OBSERVACAO ELSE " + p + " END";
    // Serves Igual and SoInclusao. The second gets here only for the INSERT, as the caller skips
    // it before asking for an UPDATE value.
    default: return p;
    }
}
}  // namespace

// Fills in the insert, update and delete statements of u from the one table of columns, going
// through it once, and then sets how the remark is read back for comparison. Whatever statement
// texts u had before are replaced.
void MontaAtualizacaoTituloPagar(db::TUpdateSQL& u) {
    // The three pieces grow side by side: the INSERT's names, the INSERT's values and the UPDATE's
    // assignments.
    std::string colunas, valores, sets;
    for (const Coluna& c : colunasGravadas()) {
        // Names and values are appended in the same turn of the loop, which keeps the nth name
        // facing the nth value. An INSERT pairs them by position alone, so nothing may be skipped
        // between this line and the next.
        colunas += std::string(colunas.empty() ? "" : ", ") + c.nome;
        valores += std::string(valores.empty() ? "" : ", ") + valorGravado(c, true);
        // Must come after the two INSERT pieces and before the UPDATE's: moved up, it would drop
        // the key and the other insert-only columns from new titles.
        if (c.regra == Regra::SoInclusao) continue;
        // The separator depends on sets being empty and not on the position in the table. The
        // first entry, the key, is skipped for the UPDATE, so a test for the first turn would
        // leave a comma right after SET.
        sets += std::string(sets.empty() ? "" : ",\n       ") + c.nome + " = " + valorGravado(c, false);
    }
    // The key is among the inserted columns, so its parameter must have a value by the time the
    // statement runs.
    u.InsertSQL().SetText("INSERT INTO TORVO_FIN.TITULO_PAGAR (" + colunas + ")\nVALUES (" + valores + ")");
    // The row is found by the key's OLD_ parameter, and the key itself is not in the SET part, so
    // an update can't renumber a title.
    u.ModifySQL().SetText("UPDATE TORVO_FIN.TITULO_PAGAR\n   SET " + sets +
                          "\n WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    // Finds the row by the same OLD_ key as the update, and by nothing else.
    u.DeleteSQL().SetText(
        "DELETE FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    // The list reads the remark cut: another user's change is told from
    // what was read in the same form.
    u.SetReadForm("OBSERVACAO", "SUBSTR(OBSERVACAO, 1, 255)");
}

// The position of an entry is its meaning: entry n belongs to block CRITERIO-n of the list query,
// 0 for the title number up to 13 for the customer's reference. BlocosCriterio and the indices in
// OperadoresDoCampo count the same way, so a field put in the middle moves all three, and one
// added at the end needs a block of its own.
const std::vector<CampoPesquisa>& CamposPesquisa() {
    // Each entry gives a field name or caption, the query parameter without its colon, and the
    // kind of value. The second must match the parameter in the block: Sequencial_Titulo_Pagar is
    // compared through CHAVE, for example. CODIGO_FORNECEDOR is the one parameter of these that
    // the query names only inside its block, number 10; the others are also returned as columns
    // and remain in the text when their block is taken out.
    static const std::vector<CampoPesquisa> c = {
        {"Numero_Titulo", "NUMERO_TITULO", CampoPesquisa::Texto},
        {"Sequencial_Titulo_Pagar", "CHAVE", CampoPesquisa::Numero},
        {"Codigo_Especie", "CODIGO_ESPECIE", CampoPesquisa::Texto},
        {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
        {"Favorecido", "FAVORECIDO", CampoPesquisa::Texto},
        {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", CampoPesquisa::Texto},
        {"Data_Emissao", "DATA_EMISSAO", CampoPesquisa::Data},
        {"Data_Vencimento", "DATA_VENCIMENTO", CampoPesquisa::Data},
        {"Data_Baixa", "DATA_BAIXA", CampoPesquisa::Data},
        {"Valor", "VALOR", CampoPesquisa::Numero},
        {"Código Fornecedor", "CODIGO_FORNECEDOR", CampoPesquisa::Texto},
        {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", CampoPesquisa::Texto},
        {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", CampoPesquisa::Texto},
        {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", CampoPesquisa::Texto},
    };
    return c;
}

// Chooses by position in CamposPesquisa and not by the field's kind, so the two have to be kept in
// step by hand. The references returned are to static lists, valid for the whole run.
const std::vector<std::string>& OperadoresDoCampo(int indice) {
    // For numbers and dates, where a search by part of the text has no place. These are the last
    // six entries of the full list in the same order, so a given operator has a different position
    // in each list.
    static const std::vector<std::string> comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    // The first three are words for the user and not SQL: before one of them can go into a
    // criterion line it has to be turned into a condition that SQL knows. The other six can stand
    // in the line as they are.
    static const std::vector<std::string> todos = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                                   "<=",       ">",        ">=",         "<>"};
    // Index 1 is the title's key, 6 to 8 are the issue, due and settlement dates and 9 is the
    // amount: exactly the entries that CamposPesquisa marks as Numero or Data.
    switch (indice) {
    case 1:
    case 6:
    case 7:
    case 8:
    case 9: return comparacoes;
    // Everything else gets the full list, the supplier code at 10 included, as it is searched as
    // text. An index outside the table, such as -1 when nothing is chosen, also ends here and is
    // not reported.
    default: return todos;
    }
}

// Names every block of the list query, without the (I) and (F) that mark its ends in the text. The
// first fourteen stand at the index of their field in CamposPesquisa; the ones after them have no
// search field and follow in an order that differs from the query's. A block added to the query
// has to be added here too.
const std::vector<std::string>& BlocosCriterio() {
    // CRITERIO-U is also the beginning of CRITERIO-U2, so a search for a block must include the
    // parenthesis of its mark to tell them apart. Blocks are joined by AND, which is why F exists:
    // it accepts a title that is not yet overdue or is settled, where B and D together would
    // demand both. A title due today falls under B and not under C.
    static const std::vector<std::string> b = {
        "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
        "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
        "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
        "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};
    return b;
}

}  // namespace payables
