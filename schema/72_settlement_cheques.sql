-- ---- Cheques of the settlement: printing, received cheques, compensation ----

-- Received cheques: the local they belong to, the barcode they were read
-- by, and what was received of them.
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD CODIGO_EMPRESA_LOCAL NUMBER;
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD CODIGO_BARRA VARCHAR2(60);
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD VALOR_BAIXADO NUMBER;

-- A customer's trade name, shown by the customer look-up.
ALTER TABLE TORVO_FIN.CLIENTE ADD NOME_FANTASIA VARCHAR2(60);
-- The entity of a supplier: its code is the supplier's, its ID_ENTIDADE the
-- customer's code of the same party.
ALTER TABLE TORVO_VEN.ENTIDADE ADD CODIGO_ENTIDADE NUMBER;

-- Receivables compensated against payables: their species, local,
-- currency and commitment.
ALTER TABLE TORVO_FIN.TITULO_RECEBER ADD SEQUENCIAL_ESPECIE_TITULO NUMBER;
ALTER TABLE TORVO_FIN.TITULO_RECEBER ADD CODIGO_EMPRESA_LOCAL NUMBER;
ALTER TABLE TORVO_FIN.TITULO_RECEBER ADD CODIGO_INDICE NUMBER;
ALTER TABLE TORVO_FIN.TITULO_RECEBER ADD CODIGO_EMPENHO NUMBER;

-- The receivable side of a compensation: its liquidation and receipts.
CREATE SEQUENCE TORVO_FIN.SQ_TRANSACAO_LIQUIDACAO START WITH 1;
CREATE SEQUENCE TORVO_FIN.SQ_RECEBIMENTO_FATURA START WITH 1;
