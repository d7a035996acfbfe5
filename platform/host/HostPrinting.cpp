#include "platform/host/HostPrinting.h"

namespace platform::host {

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

THostTitulosReceber::THostTitulosReceber(double de, double ate, double primeiroBoleto) {
    SetName("Q_Titulos_Receber");
    SetDatabaseName("Data_Base");
    SQL().SetText(HostPrintingSql::Boletos());
    ParamByName("PRIMEIRO_BOLETO").SetValue(platform::Value(primeiroBoleto));
    ParamByName("DE").SetValue(platform::Value(de));
    ParamByName("ATE").SetValue(platform::Value(ate));
}

}  // namespace platform::host
