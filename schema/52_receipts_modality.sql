-- Payment receipts and the title modality record: what the receipt screen
-- and the modality rules read beyond the tables of the other files.

-- The company as a receipt prints it: address, city, phone, tax numbers.
ALTER TABLE TORVO_FIS.EMPRESA ADD ENDERECO VARCHAR2(60);
ALTER TABLE TORVO_FIS.EMPRESA ADD NUMERO VARCHAR2(10);
ALTER TABLE TORVO_FIS.EMPRESA ADD CIDADE VARCHAR2(40);
ALTER TABLE TORVO_FIS.EMPRESA ADD CEP VARCHAR2(10);
ALTER TABLE TORVO_FIS.EMPRESA ADD UF VARCHAR2(2);
ALTER TABLE TORVO_FIS.EMPRESA ADD FONE VARCHAR2(20);
ALTER TABLE TORVO_FIS.EMPRESA ADD CGC VARCHAR2(20);
ALTER TABLE TORVO_FIS.EMPRESA ADD TIPO_PESSOA VARCHAR2(1);
ALTER TABLE TORVO_FIS.EMPRESA ADD INSCRICAO_ESTADUAL VARCHAR2(20);

-- The favoured party's CNPJ or CPF as the modality screen keeps it, one
-- column for both.
ALTER TABLE TORVO_FIN.TITULO_PAGAR_MODALIDADE ADD CNPJ_CPF_FAVORECIDO VARCHAR2(20);

-- The titles of the settlement being made, one row each, with the net value
-- the settlement pays (private to the session).
CREATE TABLE TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (
    ID_TRANSACAO_TITULO_PAGAR NUMBER,
    ID_TRANSACAO_PAGAMENTO    NUMBER,
    SEQUENCIAL_TITULO_PAGAR   NUMBER,
    VALOR_LIQUIDO             NUMBER
);

-- The movements a payment transaction made for each title: a bank movement
-- or an invoice payment.
CREATE TABLE TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (
    ID_TRANSACAO_PAGAMENTO        NUMBER,
    SEQUENCIAL_TITULO_PAGAR       NUMBER,
    SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER,
    ID_PAGAMENTO_FATURA           NUMBER
);

-- The GPS payment parameters a modality row may name.
CREATE TABLE TORVO_RH.PARAMETRO_PAGAMENTO_INSS (
    ID_PARAMETRO_PAGAMENTO_INSS NUMBER NOT NULL PRIMARY KEY,
    CODIGO                      VARCHAR2(6),
    DESCRICAO                   VARCHAR2(4000)
);
