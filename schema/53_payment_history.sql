-- What the payment history of a payable title reads besides the settlements
-- themselves: the second foreign currency and the switch of the payment
-- currencies, invoice settlements awaiting approval, the return invoices an
-- invoice settlement abates, and the cancellations of electronic payments
-- and of settlements.

ALTER TABLE TORVO.CONFIG_TORVO ADD MOEDA_ESTRANGEIRA2 NUMBER;
ALTER TABLE TORVO.CONFIG_TORVO ADD CONTA_MOEDA_INTERNACIONAL NUMBER;

-- Invoice settlements waiting for their approval (SITUACAO 'P').
CREATE TABLE TORVO_GER.PAGAMENTO_FATURA_WF (
    ID_PAGAMENTO_FATURA_WF  NUMBER NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR NUMBER,
    DATA                    DATE,
    CODIGO_TIPO_BAIXA       NUMBER,
    VALOR_BRUTO             NUMBER,
    VALOR_LIQUIDO           NUMBER,
    ACRESCIMO1              NUMBER,
    ACRESCIMO2              NUMBER,
    DESCONTO1               NUMBER,
    DESCONTO2               NUMBER,
    USUARIO                 VARCHAR2(30),
    DATA_CRIACAO            DATE,
    OBSERVACAO              VARCHAR2(500),
    SITUACAO                VARCHAR2(1)
);

-- An invoice settlement that abates a return invoice (the number's name is ours).
CREATE TABLE TORVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO (
    ID_PAGAMENTO_FATURA    NUMBER,
    NUMERO_NOTA_DEVOLUCAO  VARCHAR2(20)
);

-- Electronic payments of a title that were cancelled; RETORNO as the item had it.
CREATE TABLE TORVO_FIN.HISTORICO_CANCELAMENTO_PAGFOR (
    SEQUENCIAL_TITULO_PAGAR    NUMBER,
    SEQUENCIAL_PAGAMENTO       NUMBER,
    ID_TITULO_PAGAR_MODALIDADE NUMBER,
    RETORNO                    VARCHAR2(1),
    DATA_BAIXA                 DATE,
    USUARIO_CANCELAMENTO       VARCHAR2(30),
    DATA_CANCELAMENTO          DATE
);

-- Cancelled settlements: TIPO 'P' payables, ID_DOCUMENTO the title.
CREATE TABLE TORVO_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (
    TIPO         VARCHAR2(1),
    ID_DOCUMENTO NUMBER,
    DATA         DATE,
    DATA_CRIACAO DATE,
    USUARIO      VARCHAR2(30),
    VALOR        NUMBER
);
