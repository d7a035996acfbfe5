/*
 * Holds the SQL of the host's printing datasets and loads it into their queries. The SQL functions
 * return constant text, and the values of a run go in as bound parameters. The duplicata screen
 * prepares five queries and opens just the shipment list; the receivable-title dataset binds its
 * three parameters and leaves the opening to its user.
 */
#include "platform/host/HostPrinting.h"

namespace platform::host {

// The first boleto number is repeated on each row, so it travels with the dataset. BETWEEN
// includes both DE and ATE. A VALOR of 1500 gives a MORA_DIARIA of 3.00.
std::string HostPrintingSql::Boletos() {
    return "SELECT :PRIMEIRO_BOLETO numero_primeiro_boleto, t.SEQUENCIAL_TITULO_RECEBER,\n"
           "       t.DATA_VENCIMENTO, t.DATA_EMISSAO, t.NUMERO_TITULO, t.VALOR,\n"
           "       c.CIDADE, c.ENDERECO || ', ' || c.NUMERO ENDERECO, c.BAIRRO, c.CEP, c.UF,\n"
           "       c.RAZAO_SOCIAL || ' - ' || c.CGC NOME_CGC_CLIENTE, c.RAZAO_SOCIAL, c.CGC CNPJ_CLIENTE,\n"
           "       '12.345.678/0001-90' CNPJ, ROUND(t.VALOR * 0.002, 2) MORA_DIARIA, 0.05 MORA,\n"
           "       NVL(t.DESCONTO, 0) VALOR_DESCONTO, t.DATA_DESCONTO,\n"
           "       100 VALOR_MINIMO_BOLETO, 2.5 TAXA_ADICIONAL, 'DUPLICATA MERCANTIL' observacao_especie,\n"
           "       c.CODIGO_CLIENTE || '/' || t.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
           "       c.CODIGO_CLIENTE, t.CODIGO_REPRESENTANTE\n"
           "  FROM TORVO_FIN.TITULO_RECEBER t\n"
           "  JOIN TORVO_FIN.CLIENTE c ON c.CODIGO_CLIENTE = t.CODIGO_CLIENTE\n"
           " WHERE t.SEQUENCIAL_TITULO_RECEBER BETWEEN :DE AND :ATE\n"
           " ORDER BY t.SEQUENCIAL_TITULO_RECEBER";
}

namespace {
// Needs the aliases nf, t and c in the FROM clause put after it. Both duplicata queries begin with
// this list, so a reader finds the same columns whichever text is loaded.
const char* kDuplicataColumns =
    "SELECT t.sequencial_titulo_receber, nf.nota_saida, nf.data_emissao, t.valor, t.numero_titulo,\n"
    "       t.data_vencimento, c.razao_social, c.endereco || ', ' || c.numero endereco, c.cidade descricao,\n"
    "       c.uf, c.cep, c.cgc, c.inscricao_estadual\n";

void prepare(platform::db::TQuery& q, const char* name, const std::string& sql) {
    q.SetName(name);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}
}  // namespace

// The text ends inside its WHERE clause with no ORDER BY, so a further AND condition can be put
// straight after it. The joins are inner: an invoice with no related title gives no row.
std::string HostPrintingSql::Duplicata() {
    return std::string(kDuplicataColumns) +
           "  FROM TORVO_MAT.NOTA_SAIDA nf\n"
           "  JOIN TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
           "  JOIN TORVO_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
           "  JOIN TORVO_FIN.CLIENTE c ON c.codigo_cliente = nf.codigo_cliente\n"
           " WHERE t.data_baixa IS NULL";
}

// The slash belongs to the pattern: invoice 1234 finds titles "1234/1" and "1234/2" but not
// "12345/1".
std::string HostPrintingSql::DuplicataAlternativa() {
    return std::string(kDuplicataColumns) +
           "  FROM TORVO_MAT.NOTA_SAIDA nf\n"
           "  JOIN TORVO_FIN.TITULO_RECEBER t ON t.numero_titulo LIKE nf.nota_saida || '/%'\n"
           "  JOIN TORVO_FIN.CLIENTE c ON c.codigo_cliente = nf.codigo_cliente\n"
           " WHERE nf.sequencial_romaneio IS NOT NULL";
}

std::string HostPrintingSql::Romaneio() {
    return "SELECT SEQUENCIAL_ROMANEIO FROM TORVO_MAT.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO DESC";
}

// A COUNT without GROUP BY gives one row even when no invoice matches, with QUANTIDADE 0.
std::string HostPrintingSql::VerificaRomaneio() {
    return "SELECT COUNT(*) QUANTIDADE FROM TORVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
}

THostDuplicata::THostDuplicata() {
    prepare(romaneio_, "Q_Romaneio", HostPrintingSql::Romaneio());
    prepare(duplicata_, "Q_Duplicata", HostPrintingSql::Duplicata());
    prepare(verifica_, "Q_Verifica_Romaneio", HostPrintingSql::VerificaRomaneio());
    prepare(alternativa_, "Q_Duplicata_Alternativa", HostPrintingSql::DuplicataAlternativa());
    prepare(observacao_, "Q_Observacao", "");
    // This copy of the base text stays as it is when the SQL of Q_Duplicata is changed.
    SQLDuplicata = HostPrintingSql::Duplicata();
    // The shipment list has no parameter to wait for, so it can open here, once its text is set.
    romaneio_.Open();
}

THostTitulosReceber::THostTitulosReceber(double de, double ate, double primeiroBoleto) {
    SetName("Q_Titulos_Receber");
    SetDatabaseName("Data_Base");
    // The text goes in before the parameters, whose names come from it.
    SQL().SetText(HostPrintingSql::Boletos());
    ParamByName("PRIMEIRO_BOLETO").SetValue(platform::Value(primeiroBoleto));
    ParamByName("DE").SetValue(platform::Value(de));
    ParamByName("ATE").SetValue(platform::Value(ate));
}

}  // namespace platform::host
