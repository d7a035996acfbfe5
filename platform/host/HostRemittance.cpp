/*
 * Supplies the SQL of an electronic payment and runs a remittance export over it. The item query
 * is generated from one table of columns that holds an expression for title items and one for
 * transfers, which keeps both halves of its UNION ALL in step. The screen object opens the
 * payment, uses its account to open the bank parameters and leaves the item, file-number and batch
 * queries prepared but closed. An export run empties the log, builds that screen and a
 * confirmation object and hands both to the writer. The script runner stands apart and shares just
 * the small statement helper.
 */
#include "platform/host/HostRemittance.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/ui/Component.h"

namespace platform::host {

namespace {

// One column of the item query: its expression on a title item and on a
// transfer item.
struct ItemColumn {
    // The alias of the column in both halves of the union; the writers' queries see the column
    // under this name.
    const char* name;
    // Needed in each entry, since selectList also falls back on it for transfers. It may use the
    // aliases I, P, T, M, F and Q.
    const char* titulo;
    // A null pointer means that the title expression serves here too, which works just for aliases
    // that both halves join, such as Q. The text "NULL" is something else: it selects an SQL null.
    const char* transferencia;
};

// All but the last character of an account digit of two or more characters;
// the last character.
#define HSBC_RESTO_DIGITO(d) "CASE WHEN LENGTH(" d ") > 1 THEN SUBSTR(" d ", 1, LENGTH(" d ") - 1) END"
// The argument of both macros has to be a string literal, because the pieces are joined at compile
// time. For account 04567 with digit "12" the first macro gives "1" and this one "2", so the
// columns hold "045671" and "2". With digit "7" the CASE has no ELSE and gives null, which the
// concatenation takes as empty: "04567" and "7".
#define HSBC_ULTIMO_DIGITO(d) "SUBSTR(" d ", LENGTH(" d "), 1)"

// Title items: I item, P payment, T title, M its modality row, F supplier.
// Transfers: X item, P payment, C destination account, BC its bank, E its company.
const std::vector<ItemColumn>& itemColumns() {
    // The order of the entries matters: Arquivo sorts by columns 2 and 3, so ORDEM and
    // SEQUENCIAL_ITEM_PAGAMENTO must stay second and third. ORDEM is 1 for titles and 2 for
    // transfers, which puts the titles first. Keep the names different without regard to case, or
    // wrappedSelect no longer recognises the query. A new entry needs expressions of the same kind
    // on both sides, as the halves share one column. In CPF_FORNECEDOR, a company's
    // 12.345.678/0001-90 becomes "123456780001900".
    static const std::vector<ItemColumn> cols = {
        {"TIPO", "'D'", "'T'"},
        {"ORDEM", "1", "2"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", "I.SEQUENCIAL_ITEM_PAGAMENTO", "X.ID_ITEM_PAGAMENTO_TRANSF"},
        {"SEQUENCIAL_PAGAMENTO", "I.SEQUENCIAL_PAGAMENTO", "X.SEQUENCIAL_PAGAMENTO"},
        {"SEQUENCIAL_TITULO_PAGAR", "T.SEQUENCIAL_TITULO_PAGAR", "0"},
        {"ID_TITULO_PAGAR_MODALIDADE", "I.ID_TITULO_PAGAR_MODALIDADE", "NULL"},
        {"CODIGO_FORNECEDOR", "T.CODIGO_FORNECEDOR", "C.CODIGO_EMPRESA"},
        {"CGC_FORNECEDOR", "F.CGC", "NULL"},
        // The host's 15-character inscription: a person's 11 digits between a
        // "0" and "000", a company's 14 digits and a "0"; none for a blank
        // one, which the padding would turn into zeros.
        {"CPF_FORNECEDOR",
         "CASE WHEN NVL(LENGTH(TRIM(F.CGC)), 0) = 0 THEN NULL WHEN F.TIPO_PESSOA = 'F' "
         "THEN '0' || LPAD(REPLACE(REPLACE(REPLACE(F.CGC, '.', ''), '-', ''), '/', ''), 11, '0') || '000' "
         "ELSE LPAD(REPLACE(REPLACE(REPLACE(F.CGC, '.', ''), '-', ''), '/', ''), 14, '0') || '0' END",
         "NULL"},
        {"TIPO_PESSOA", "F.TIPO_PESSOA", "'J'"},
        {"RAZAO_SOCIAL_FORNECEDOR", "F.RAZAO_SOCIAL", "E.RAZAO_SOCIAL"},
        {"ENDERECO_FORNECEDOR", "F.ENDERECO", "NULL"},
        {"BAIRRO_FORNECEDOR", "F.BAIRRO", "NULL"},
        {"CIDADE_FORNECEDOR", "F.CIDADE", "NULL"},
        {"UF_FORNECEDOR", "F.UF", "NULL"},
        {"CEP_FORNECEDOR", "F.CEP", "NULL"},
        {"MODALIDADE_PAGAMENTO", "M.MODALIDADE_PAGAMENTO", "X.MODALIDADE_PAGAMENTO"},
        {"DESCRICAO_MODALIDADE", "M.DESCRICAO_MODALIDADE", "NULL"},
        {"FINALIDADE_DOC", "M.FINALIDADE_DOC", "X.FINALIDADE_DOC"},
        {"COMP_TIPO_SERVICO", "M.COMP_TIPO_SERVICO", "NULL"},
        {"CODIGO_COMPENSACAO", "M.CODIGO_COMPENSACAO", "NULL"},
        {"INDICATIVO_FORMA_PAGAMENTO", "M.INDICATIVO_FORMA_PAGAMENTO", "NULL"},
        {"CODIGO_BANCO_FORNECEDOR", "M.CODIGO_BANCO_FORNECEDOR", "TO_CHAR(C.CODIGO_BANCO)"},
        {"NOME_BANCO_FORNECEDOR", "M.NOME_BANCO_FORNECEDOR", "BC.NOME_BANCO"},
        {"CODIGO_AGENCIA_FORNECEDOR", "M.CODIGO_AGENCIA_FORNECEDOR", "C.CODIGO_AGENCIA"},
        {"DIGITO_AGENCIA_FORNECEDOR", "M.DIGITO_AGENCIA_FORNECEDOR", "C.DIGITO_AGENCIA"},
        {"CONTA_CORRENTE", "M.CONTA_CORRENTE", "C.NUMERO_CONTA"},
        {"DIGITO_CONTA_CORRENTE", "M.DIGITO_CONTA_CORRENTE", "C.DIGITO_CONTA"},
        {"TIPO_CONTA", "M.TIPO_CONTA", "'1'"},
        {"TIPO_CONTA_TITULO_PAGAR", "M.TIPO_CONTA", "'1'"},
        {"CODIGO_ISPB", "M.CODIGO_ISPB", "NULL"},
        {"CODIGO_FILIAL", "M.CODIGO_FILIAL", "NULL"},
        {"RAZAO_SOCIAL_FAVORECIDO", "M.RAZAO_SOCIAL_FAVORECIDO", "E.RAZAO_SOCIAL"},
        {"TIPO_PESSOA_FAVORECIDO", "M.TIPO_PESSOA_FAVORECIDO", "NULL"},
        {"CNPJ_FAVORECIDO", "M.CNPJ_FAVORECIDO", "NULL"},
        {"CPF_FAVORECIDO", "M.CPF_FAVORECIDO", "NULL"},
        {"VALOR_BRUTO", "I.VALOR_BRUTO", "X.VALOR"},
        {"VALOR_DOCUMENTO", "M.VALOR_DOCUMENTO", "0"},
        {"TAXA_BOLETO", "M.TAXA_BOLETO", "0"},
        {"DESPESAS", "T.DESPESAS", "0"},
        {"MULTA", "T.MULTA", "0"},
        {"MORA_DIARIA", "T.MORA_DIARIA", "0"},
        {"DIAS_ATRASO",
         "CASE WHEN P.DATA_PAGAMENTO > T.DATA_VENCIMENTO THEN TRUNC(P.DATA_PAGAMENTO - T.DATA_VENCIMENTO) ELSE 0 END",
         "0"},
        {"VALOR_MORA",
         "CASE WHEN P.DATA_PAGAMENTO > T.DATA_VENCIMENTO "
         "THEN NVL(T.MORA_DIARIA, 0) * TRUNC(P.DATA_PAGAMENTO - T.DATA_VENCIMENTO) ELSE 0 END",
         "0"},
        {"ABATIMENTO", "T.ABATIMENTO", "0"},
        {"DESCONTO", "T.DESCONTO", "0"},
        {"TIPO_DESCONTO", "T.TIPO_DESCONTO", "NULL"},
        {"DATA_DESCONTO1", "T.DATA_DESCONTO1", "NULL"},
        {"DESCONTO_DIARIO", "T.DESCONTO_DIARIO", "0"},
        {"DATA_VENCIMENTO_ORIGINAL", "T.DATA_VENCIMENTO_ORIGINAL", "NULL"},
        // Day first for the modality rows of HSBC (bank 399), year first otherwise.
        {"DATA_VENCIMENTO",
         "CASE WHEN M.CODIGO_BANCO = 399 THEN TO_CHAR(T.DATA_VENCIMENTO, 'DDMMYYYY') "
         "ELSE TO_CHAR(T.DATA_VENCIMENTO, 'YYYYMMDD') END",
         "TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD')"},
        {"DATA_EMISSAO", "TO_CHAR(T.DATA_EMISSAO, 'YYYYMMDD')", "TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD')"},
        {"DATA_DESCONTO", "TO_CHAR(T.DATA_DESCONTO1, 'YYYYMMDD')", "NULL"},
        {"DATA_VENCIMENTO_SEM_FORMATO", "T.DATA_VENCIMENTO", "P.DATA_PAGAMENTO"},
        {"DATA_PAGAMENTO_SEM_FORMATO", "P.DATA_PAGAMENTO", "P.DATA_PAGAMENTO"},
        {"TIPO_DOCUMENTO", "T.TIPO_DOCUMENTO", "NULL"},
        {"NUMERO_TITULO", "T.NUMERO_TITULO", "TO_CHAR(X.ID_ITEM_PAGAMENTO_TRANSF)"},
        {"INSTRUCAO", "T.INSTRUCAO", "NULL"},
        {"OBSERVACAO_PAGFOR", "T.OBSERVACAO_PAGFOR", "NULL"},
        {"ORIGEM", "T.ORIGEM", "NULL"},
        {"HORA_CONSULTA_SALDO", "NULL", "NULL"},
        {"CARTEIRA", "M.CARTEIRA", "NULL"},
        {"NOSSO_NUMERO", "M.NOSSO_NUMERO", "NULL"},
        {"CAMPO_LIVRE", "M.CAMPO_LIVRE", "NULL"},
        {"DIGITO_CODIGO_BARRA", "M.DIGITO_CODIGO_BARRA", "NULL"},
        {"CODIGO_INDICE", "M.CODIGO_INDICE", "NULL"},
        {"FATOR_VENCIMENTO", "M.FATOR_VENCIMENTO", "NULL"},
        {"MOEDA", "M.MOEDA", "NULL"},
        {"CODIGO_BARRA_BOLETO", "M.CODIGO_BARRA_BOLETO", "NULL"},
        {"LINHA_DIGITAVEL_BOLETO", "M.LINHA_DIGITAVEL_BOLETO", "NULL"},
        {"DATA_VENCIMENTO_BOLETO", "M.DATA_VENCIMENTO_BOLETO", "NULL"},
        {"DATA_PAGAMENTO_BOLETO", "P.DATA_PAGAMENTO", "NULL"},
        {"CODIGO_RASTREAMENTO", "M.CODIGO_RASTREAMENTO", "NULL"},
        {"RECONHECIMENTO_DIVIDA", "M.RECONHECIMENTO_DIVIDA", "NULL"},
        {"CODIGO_MOTIVO_ALEGACAO", "M.CODIGO_MOTIVO_ALEGACAO", "NULL"},
        {"NUMERO_TITULO_BANCO", "M.NUMERO_TITULO_BANCO", "NULL"},
        {"TIPO_PESSOA_PAGADOR", "M.TIPO_PESSOA_PAGADOR", "NULL"},
        {"CNPJ_CPF_PAGADOR", "M.CNPJ_CPF_PAGADOR", "NULL"},
        {"RAZAO_SOCIAL_PAGADOR", "M.RAZAO_SOCIAL_PAGADOR", "NULL"},
        {"TIPO_PESSOA_SACADOR", "M.TIPO_PESSOA_SACADOR", "NULL"},
        {"CNPJ_CPF_SACADOR", "M.CNPJ_CPF_SACADOR", "NULL"},
        {"RAZAO_SOCIAL_SACADOR", "M.RAZAO_SOCIAL_SACADOR", "NULL"},
        {"PAGAMENTO_FGTS", "M.PAGAMENTO_FGTS", "NULL"},
        {"ID_FGTS", "M.ID_FGTS", "NULL"},
        {"NUMERO_LACRE_CONECT_SOCIAL", "M.NUMERO_LACRE_CONECT_SOCIAL", "NULL"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "M.DIGITO_LACRE_CONECT_SOCIAL", "NULL"},
        {"NOME_CONTRIBUINTE", "M.NOME_CONTRIBUINTE", "NULL"},
        {"CODIGO_RECEITA_TRIBUTO", "M.CODIGO_RECEITA_TRIBUTO", "NULL"},
        {"TIPO_CONTRIBUINTE", "M.TIPO_CONTRIBUINTE", "NULL"},
        {"ID_CONTRIBUINTE", "M.ID_CONTRIBUINTE", "NULL"},
        {"EXERCICIO", "M.EXERCICIO", "NULL"},
        {"NUMERO_REFERENCIA_TRIBUTO", "M.NUMERO_REFERENCIA_TRIBUTO", "NULL"},
        {"VALOR_OUTRAS_ENTIDADES", "M.VALOR_OUTRAS_ENTIDADES", "NULL"},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", "M.VALOR_RECEITA_BRUTA_ACUMULADA", "NULL"},
        {"TIPO_CHAVE_PIX", "M.TIPO_CHAVE_PIX", "NULL"},
        {"CHAVE_PIX", "M.CHAVE_PIX", "NULL"},
        {"TIPO_CHAVE", "M.TIPO_CHAVE_PIX", "NULL"},
        {"PIX_QRCODE", "M.PIX_QRCODE", "NULL"},
        // The favoured party's registration digits (14), its bank's ISPB and
        // the modality's account type; none for a transfer between own
        // accounts, and none when a part is missing: the concatenation would
        // drop it and shift the others.
        {"INFORMACAO_PIX",
         "CASE WHEN M.CNPJ_FAVORECIDO IS NULL OR M.CODIGO_ISPB IS NULL OR M.TIPO_CONTA IS NULL THEN NULL "
         "ELSE LPAD(REPLACE(REPLACE(REPLACE(M.CNPJ_FAVORECIDO, '.', ''), '/', ''), '-', ''), 14, '0') || M.CODIGO_ISPB || "
         "M.TIPO_CONTA END",
         "NULL"},
        {"EMAIL_FORNECEDOR", "F.EMAIL", "NULL"},
        {"FONE_FORNECEDOR", "F.FONE", "NULL"},
        {"CODIGO_PARAMETRO_PAG_INSS", "M.CODIGO_PARAMETRO_PAG_INSS", "NULL"},
        {"INSCRICAO_ESTADUAL_TRIBUTO", "M.INSCRICAO_ESTADUAL_TRIBUTO", "NULL"},
        {"CODIGO_DIVIDA_ATIVA", "M.CODIGO_DIVIDA_ATIVA", "NULL"},
        {"NUMERO_PARCELA_NOTIFICACAO", "M.NUMERO_PARCELA_NOTIFICACAO", "NULL"},
        {"RENAVAM", "M.RENAVAM", "NULL"},
        {"NOVO_RENAVAM", "M.NOVO_RENAVAM", "NULL"},
        {"UNIDADE_FEDERATIVA", "M.UNIDADE_FEDERATIVA", "NULL"},
        {"CODIGO_MUNICIPIO", "M.CODIGO_MUNICIPIO", "NULL"},
        {"PLACA", "M.PLACA", "NULL"},
        {"VALOR_HONORARIO", "M.VALOR_HONORARIO", "0"},
        // HSBC's account: the number followed by all but the last character of
        // a digit of two or more characters, and that last character.
        {"CONTA_CORRENTE_HSBC", "M.CONTA_CORRENTE || " HSBC_RESTO_DIGITO("M.DIGITO_CONTA_CORRENTE"),
         "C.NUMERO_CONTA || " HSBC_RESTO_DIGITO("C.DIGITO_CONTA")},
        {"DIGITO_CONTA_CORRENTE_HSBC", HSBC_ULTIMO_DIGITO("M.DIGITO_CONTA_CORRENTE"),
         HSBC_ULTIMO_DIGITO("C.DIGITO_CONTA")},
        // From the payment's totals, joined once (Q): a sub-select per row
        // would make the query quadratic in the items.
        {"QTD_PAGAMENTOS", "Q.QTD_PAGAMENTOS", nullptr},
        {"VALOR_TOTAL", "Q.VALOR_TOTAL", nullptr},
    };
    // The table is built at the first call and lives as long as the program, so the reference
    // stays valid and the second half reuses it.
    return cols;
}

// Gives the text from SELECT to the last alias, with no comma or line break at the end; the caller
// goes on with a line break and FROM.
std::string selectList(bool titulo) {
    std::string s;
    for (const ItemColumn& c : itemColumns()) {
        // QTD_PAGAMENTOS, for instance, has no transfer expression, so both halves read
        // Q.QTD_PAGAMENTOS.
        const char* expr = titulo || !c.transferencia ? c.titulo : c.transferencia;
        // An empty text marks the first column: the title list starts "SELECT 'D' TIPO" and goes
        // on with a comma, a new line and "1 ORDEM".
        s += std::string(s.empty() ? "SELECT " : ",\n       ") + expr + " " + c.name;
    }
    return s;
}

// The payment's item count and total, from its key bound once, joined to
// every item row as Q.
const char* const kTotaisPagamento =
    "  JOIN (SELECT (SELECT COUNT(*) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO\n"
    "                 WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO)\n"
    "             + (SELECT COUNT(*) FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA\n"
    "                 WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) QTD_PAGAMENTOS,\n"
    "               NVL((SELECT SUM(VALOR_BRUTO) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO\n"
    "                     WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO), 0)\n"
    "             + NVL((SELECT SUM(VALOR) FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA\n"
    "                     WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO), 0) VALOR_TOTAL\n"
    "          FROM DUAL) Q ON 1 = 1\n";

// Leaves the query closed, so that its parameters can be bound before it opens.
void prepare(platform::db::TQuery& q, const char* name, const std::string& sql) {
    q.SetName(name);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

// For statements that return no rows. The query lives for this one call, and an exception from it
// goes on to the caller.
void exec(const std::string& sql) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ExecSQL();
}

}  // namespace

// The constructor of THostEnviarPagamento reads SEQUENCIAL_CONTA_CORRENTE from this row, so the
// view has to keep that column. The added column gives the date as text, 17/12/2026 as "20261217",
// beside the plain date.
std::string HostRemittanceSql::Pagamento() {
    return "SELECT V.*, TO_CHAR(V.DATA_PAGAMENTO, 'YYYYMMDD') DATA_PAGAMENTO_ARQUIVO\n"
           "  FROM TORVO_FIN.V_PAGAMENTO_ELETRONICO V\n"
           " WHERE V.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO";
}

// A layout set for the account wins over the one of its bank. The bank and the company are outer
// joins, so a missing one leaves its columns null and keeps the row, while the account itself must
// exist. For bank 33, agency 1234 and identification 98765 the Santander agreement is "033",
// "01234" and "000000098765" joined, 20 characters.
std::string HostRemittanceSql::Parametro() {
    return "SELECT P.SEQUENCIAL_CONTA_CORRENTE, P.DIRETORIO_ARQUIVO_REMESSA, P.DIRETORIO_ARQUIVO_RETORNO,\n"
           "       P.SEQUENCIAL_PAGA_ELETRONICO, P.IDENTIFICACAO_EMPRESA, P.CODIGO_CONVENIO_PAGAMENTO,\n"
           "       P.CONTA_COMPLEMENTAR, P.TIPO_INSCRICAO_EMPRESA, P.CNPJ_EMPRESA, P.ENDERECO, P.CIDADE, P.CEP,\n"
           "       P.COMPLEMENTO_CEP, P.UF, NVL(P.LEIAUTE_PAGFOR, B.LEIAUTE_PAGFOR) LEIAUTE_PAGFOR,\n"
           "       C.CODIGO_EMPRESA, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.DIGITO_AGENCIA, C.NUMERO_CONTA,\n"
           "       C.DIGITO_CONTA, B.NOME_BANCO BANCO, B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR,\n"
           "       B.DENSIDADE_GRAVACAO_PAGFOR, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
           // Santander's agreement: bank (3), agency (5), company identification (12).
           "       LPAD(TO_CHAR(C.CODIGO_BANCO), 3, '0') || LPAD(C.CODIGO_AGENCIA, 5, '0')\n"
           "       || LPAD(P.IDENTIFICACAO_EMPRESA, 12, '0') CODIGO_CONVENIO_SANTANDER,\n"
           "       C.NUMERO_CONTA || " HSBC_RESTO_DIGITO("C.DIGITO_CONTA") " NUMERO_CONTA_HSBC,\n"
           "       " HSBC_ULTIMO_DIGITO("C.DIGITO_CONTA") " DIGITO_CONTA_HSBC\n"
           "  FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P\n"
           "  JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE\n"
           "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
           "  LEFT JOIN TORVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
           " WHERE P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE";
}

// Gives the items of one payment, provided its date equals DATA_PAGAMENTO; with another date no
// row comes back. Titles of 100 and 50 and a transfer of 30 give QTD_PAGAMENTOS 3 and VALOR_TOTAL
// 180 on each row. Q has exactly one row, so joining it on 1 = 1 multiplies nothing, and its NVL
// covers a SUM over no items, which is null and would make the whole total null. A title three
// days late with a MORA_DIARIA of 2 has DIAS_ATRASO 3 and VALOR_MORA 6; one paid by its due date
// has 0 in both.
std::string HostRemittanceSql::Arquivo() {
    // The title list has to come first, since a union takes its column names from its first half.
    // The text keeps the exact form SELECT V.* FROM ( ... ) V that wrappedSelect looks for.
    return "SELECT V.* FROM (\n" + selectList(true) +
           "\n  FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
           "  JOIN TORVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO\n" +
           kTotaisPagamento +
           "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
           "  LEFT JOIN TORVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
           "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
           " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
           "   AND P.DATA_PAGAMENTO = :DATA_PAGAMENTO\n"
           "UNION ALL\n" +
           selectList(false) +
           "\n  FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X\n"
           "  JOIN TORVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO\n" +
           kTotaisPagamento +
           "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO\n"
           "  LEFT JOIN TORVO_FIN.BANCO BC ON BC.CODIGO_BANCO = C.CODIGO_BANCO\n"
           "  LEFT JOIN TORVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
           " WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
           "   AND P.DATA_PAGAMENTO = :DATA_PAGAMENTO\n"
           " ORDER BY 2, 3) V";
}

// Gives the next file number for a payment date, read from the last two characters of the names
// already used. If the highest name that day ends in "05" the result is 6. On a day with no
// numbered name MAX is null, and so is MAX plus one, so NVL makes the first number 0. A null name
// fails the LENGTH test and is left out. The two digit tests keep TO_NUMBER away from letters.
std::string HostRemittanceSql::Remessa() {
    return "SELECT NVL(MAX(TO_NUMBER(SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO) - 1, 2))) + 1, 0) REMESSA\n"
           "  FROM TORVO_FIN.PAGAMENTO_ELETRONICO\n"
           " WHERE DATA_PAGAMENTO = :DATA\n"
           "   AND LENGTH(NOME_ARQUIVO) >= 2\n"
           // A name picked in the file dialog may not end in digits; it has no number.
           "   AND SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO) - 1, 1) BETWEEN '0' AND '9'\n"
           "   AND SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO), 1) BETWEEN '0' AND '9'";
}

// Makes one batch for each distinct pair of modality and purpose. UNION, unlike UNION ALL, drops
// repeats, so a pair used by both a title and a transfer counts once. Pairs (1, 10), (1, 20) and
// (3, 10) get numbers 1, 2 and 3, each row with QTDE_LOTES 3. Items without a purpose make no
// batch.
std::string HostRemittanceSql::Lote() {
    return "SELECT ROW_NUMBER() OVER (ORDER BY L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC) NUMERO_LOTE,\n"
           "       COUNT(*) OVER () QTDE_LOTES, L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC\n"
           "  FROM (SELECT DISTINCT M.MODALIDADE_PAGAMENTO, M.FINALIDADE_DOC\n"
           "          FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
           "          JOIN TORVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
           "         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND M.FINALIDADE_DOC IS NOT NULL\n"
           "        UNION\n"
           "        SELECT X.MODALIDADE_PAGAMENTO, X.FINALIDADE_DOC\n"
           "          FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X\n"
           "         WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND X.FINALIDADE_DOC IS NOT NULL) L\n"
           " ORDER BY 1";
}

// The order is fixed: the payment is opened first because the bank parameters are looked up by its
// account. When the payment does not exist the constructor throws, so no half-filled screen is
// left behind.
THostEnviarPagamento::THostEnviarPagamento(double sequencialPagamento) {
    prepare(pagamento_, "Q_Pagamento", HostRemittanceSql::Pagamento());
    pagamento_.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(sequencialPagamento);
    pagamento_.Open();
    // Tested before the account is read below, which needs a current row.
    if (pagamento_.IsEmpty())
        throw std::runtime_error("Pagamento eletrônico " + platform::Value(sequencialPagamento).toString() +
                                 " não encontrado!");
    prepare(parametro_, "Q_Parametro", HostRemittanceSql::Parametro());
    parametro_.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetAsFloat(pagamento_.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat());
    parametro_.Open();
    // The unchanged item SQL is kept apart from the query, whose own text may be altered later.
    sqlOriginalArquivo_ = HostRemittanceSql::Arquivo();
    // This query and the next two stay closed, as their parameters are not known here: the payment
    // key and date for the items, DATA for the file number and the key for the batches.
    prepare(arquivo_, "Q_Arquivo", sqlOriginalArquivo_);
    prepare(remessa_, "Q_Remessa", HostRemittanceSql::Remessa());
    prepare(lote_, "Q_Lote", HostRemittanceSql::Lote());
}

// Runs a script one statement at a time. A statement ends at a line whose last character, blanks
// aside, is ";". A ";" in the middle of a line ends nothing, so two statements on one line are
// sent as one, and whatever follows the last ending line is not run.
void RunSqlScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Não foi possível ler o arquivo " + path);
    std::string line, statement;
    while (std::getline(in, line)) {
        // Where text mode keeps the CR of a Windows file, it would be the last character of the
        // line and hide the ";" before it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Just lines with "--" in the first column are dropped; an indented comment is sent along
        // with its statement.
        if (line.rfind("--", 0) == 0) continue;
        // The line break is put back so that words of neighbouring lines stay apart and a "--"
        // comment inside a statement ends with its line.
        statement += line + "\n";
        std::size_t end = line.find_last_not_of(" \t");
        // A blank line gives npos and must not be used as an index.
        if (end != std::string::npos && line[end] == ';') {
            // Cuts the final ";" and all that follows it, blanks and line break, so "DELETE FROM
            // X; " is run as "DELETE FROM X".
            statement.erase(statement.find_last_of(';'));
            // An exception leaves the loop here, and the statements after this one are not run.
            exec(statement);
            statement.clear();
        }
    }
}

// Deletes the rows of all payments, not just those of the payment about to be exported.
void ClearRemittanceLog() { exec("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR"); }

// Runs one export from start to end. It throws for a writer that is not there or a payment that
// does not exist, and gives Aborted or Finished once the writer has been started.
RemittanceOutcome RunRemittanceExport(const std::string& exportName, const RemittanceWriter& writer,
                                      const RemittanceRunRequest& request) {
    // Comes before the log is emptied, so asking for an unavailable export leaves the previous log
    // in place.
    if (!writer) throw std::invalid_argument("Exportação " + exportName + " não disponível");
    ClearRemittanceLog();
    // Built outside the try block: a payment that is not found reaches the caller as an exception,
    // not as Aborted. The log is already empty by then.
    auto envio = std::make_unique<THostEnviarPagamento>(request.sequencialPagamento);
    auto senha = std::make_unique<THostConfirmacao>(request.interactive);
    // The writer takes the address of a pointer and may change that pointer. This separate
    // variable lets it do so while envio stays the owner, so the writer must not delete the object
    // itself.
    TF_Enviar_Pagamento_Banco* variavel = envio.get();
    try {
        writer(&variavel, senha.get());
    } catch (const platform::ui::EAbort&) {
        // EAbort is the VCL's quiet way to give up an operation, so it becomes a result. Other
        // exceptions pass through to the caller, and the two owners free their objects either way.
        return RemittanceOutcome::Aborted;
    }
    return RemittanceOutcome::Finished;
}

}  // namespace platform::host
