-- The host program's return screen: the columns of its return dataset, typed
-- as the host declares them. The table holds no rows; the screen's template
-- query joins it to DUAL for its one empty row.
CREATE TABLE TORVO.HOST_RETORNO (
    ID                          NUMBER,
    SITUACAO                    VARCHAR2(26),
    CGC                         VARCHAR2(26),
    FORNECEDOR                  VARCHAR2(26),
    BANCO                       NUMBER,
    AGENCIA                     VARCHAR2(26),
    DIGITO_AGENCIA              VARCHAR2(26),
    CONTA_CORRENTE              NUMBER,
    DIGITO_CONTA_CORRENTE       VARCHAR2(26),
    CAMPO_TOTAL                 VARCHAR2(51),
    NUMERO_PAGAMENTO            VARCHAR2(26),
    VALOR_DOCUMENTO             NUMBER,
    VALOR_PAGAMENTO             NUMBER,
    TIPO_DOCUMENTO              NUMBER,
    FORMA_PAGAMENTO             NUMBER,
    DATA_VENCIMENTO             DATE,
    DATA_PAGAMENTO              DATE,
    IR1                         VARCHAR2(26),
    IR2                         VARCHAR2(26),
    IR3                         VARCHAR2(26),
    IR4                         VARCHAR2(26),
    IR5                         VARCHAR2(26),
    NUMERO_TITULO               VARCHAR2(26),
    TIPO                        VARCHAR2(1),
    CODIGO_BANCO                NUMBER,
    ID_TITULO_PAGAR_MODALIDADE  NUMBER,
    PROCESSAR                   NUMBER,
    AGENDAMENTO                 NUMBER
);
