-- ---- Cheques of the settlement: printing, received cheques, compensation ----

-- Received cheques: the local they belong to, the barcode they were read
-- by, and what was received of them.
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD CODIGO_EMPRESA_LOCAL NUMBER;
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD CODIGO_BARRA VARCHAR2(60);
ALTER TABLE TORVO_FIN.CHEQUE_PRE ADD VALOR_BAIXADO NUMBER;
