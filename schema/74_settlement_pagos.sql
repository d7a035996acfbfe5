-- The paid and reversed settlements: what the cancellation reads of a
-- movement's reconciliation and of a compensation's receivable settlement.

-- The day the statement reconciliation took the movement.
ALTER TABLE TORVO_FIN.MOVIMENTO_BANCARIO ADD DATA_CONCILIACAO DATE;

-- The receivable settlement a compensation wrote for the payment transaction.
ALTER TABLE TORVO_FIN.TRANSACAO_RECEBER_PAGAR ADD SEQUENCIAL_RECEBIMENTO_FATURA NUMBER;
