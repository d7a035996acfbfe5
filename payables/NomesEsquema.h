#pragma once
// Names of tables and columns the product's schemas have but that the
// payables' documents do not name. They are ours, chosen to read like the
// product's; a database of the product may call them otherwise, and this is
// the one list to correct them in (schema/50_payables.sql creates them under
// these names).
//
// TORVO.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA)
//     the companies each database user may use; behind the view
//     TORVO.EMPRESAS_PERMITIDAS and the function TORVO.PERMISSAO_EMPRESA.
// TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)
//     the values of a currency index by date (TORVO_FIN.VALOR_INDICE).
// TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,
//     SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, VALOR, SITUACAO)
//     the bank movement of a settlement; its current account is
//     TORVO_FIN.CONTA_CORRENTE, whose CODIGO_AGENCIA stands for the agency.
// TORVO_FIN.CONTA_CORRENTE_ENTIDADE.CNPJ_CPF_FAVORECIDO
//     the payee account's tax number.
// TORVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, VALOR, ...) and
//     TORVO_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO,
//     SEQUENCIAL_TITULO_PAGAR, VALOR): the columns of the reversals.
// TORVO_FIN.OCORRENCIA_PAGAR_NEGADA (ID_OCORRENCIA_PAGAR, USUARIO)
//     occurrence types denied to a user (PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO).
// TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR, ...) and
//     TORVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_TITULO_RECEBER, DATA, VALOR)
//     receivable titles and what was received (PKG_TITULO_RECEBER.VALOR_ABERTO).
// TORVO_FIN.CLIENTE: ENDERECO, NUMERO, CIDADE, UF, FONE.
// TORVO_FIS.CONTA_CONTABIL.CODIGO_CONTA_PAI
//     the parent account (PKG_CONTA_CONTABIL.POSSUI_FILHOS).
// TORVO_GER.EMPENHO_CONTA.CONTA, TORVO_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO,
//     CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL),
//     TORVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA,
//     CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL),
//     TORVO_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA,
//     NUMERO_ORDEM_COMPRA): what the cost and purchase-order stand-ins read.
// TORVO_MAT.NOTA_ENTRADA_INVOICE.ID_INVOICE, TORVO_VEN.INVOICE (ID_INVOICE,
//     ID_ORDEM_VENDA), TORVO_VEN.ORDEM_VENDA.ID_ORDEM_VENDA
//     the chain from an entry invoice to its sale orders.
// TORVO_MAT.FORNECEDOR.NUMERO
//     the number of the supplier's address.
// TORVO_GER.EMPENHO (ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_GRUPO_EMPENHO),
//     TORVO_GER.GRUPO_EMPENHO (ID_GRUPO_EMPENHO, TIPO),
//     TORVO_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, ID_FUNCIONARIO)
//     with TORVO_RH.FUNCIONARIO.ID_FUNCIONARIO, TORVO_FIS.FILIAL
//     (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL: a company and one of its
//     branches), TORVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,
//     CODIGO_OBJETO_CUSTO), TORVO_FIN.PARAMETROS_EMPENHO (ID_PARAMETRO,
//     CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO): what the checks of a cost line
//     and the cost-line dialog join (schema/58_payables_custo.sql).
