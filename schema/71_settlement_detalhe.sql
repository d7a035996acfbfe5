-- The write-off without bank movement: who filed a request awaiting approval.
ALTER TABLE TORVO_GER.PAGAMENTO_FATURA_WF ADD USUARIO_CRIACAO VARCHAR2(30);
