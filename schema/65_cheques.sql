-- What the cheque printing screen reads beyond the payables and the bank
-- register: the commitments a cheque without titles pays, and the
-- columns of the bank movements, accounts and registers the cheques are
-- printed from. Later registers extend these tables; they are defined here
-- once.

-- Commitments (expense items) a payment may be booked to.
CREATE TABLE TORVO_GER.EMPENHO (
    CODIGO_EMPENHO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO      VARCHAR2(60)
);

-- A cheque is a movement of species 'CHE'; its DOCUMENTO is '-' until the
-- cheque is numbered.
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD CODIGO_ESPECIE_MOVIMENTO VARCHAR2(3);
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD NOMINAL VARCHAR2(40);
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD IMPRIME_RECIBO NUMBER(1);
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD CODIGO_EMPRESA NUMBER;
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD CODIGO_EMPENHO NUMBER;

-- 1: the value in figures opens the first line of the amount in words.
ALTER TABLE TORVO_FIN.PARAMETROS ADD IMPRIMIR_VALOR_EXTENSO NUMBER(1);
ALTER TABLE TORVO_MAT.FORNECEDOR ADD CODIGO_CONTA_CONTABIL NUMBER;
ALTER TABLE TORVO_FIN.CLIENTE ADD CODIGO_CONTA_CONTABIL NUMBER;
-- 1: the receipts take only titles with a bank.
ALTER TABLE TORVO.CONFIG_TORVO ADD OBRIGATORIO_BANCO_PAGAR NUMBER(1);
