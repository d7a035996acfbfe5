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

-- The work rows of the settlement being made, one per title, with what the
-- settlement pays it (private to the session).
CREATE TABLE TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (
    ID_TRANSACAO_TITULO_PAGAR NUMBER NOT NULL PRIMARY KEY,
    ID_TRANSACAO_PAGAMENTO    NUMBER,
    SEQUENCIAL_TITULO_PAGAR   NUMBER,
    VALOR_LIQUIDO             NUMBER,
    CODIGO_TIPO_BAIXA         NUMBER,
    VALOR_BRUTO               NUMBER,
    VALOR_BRUTO2              NUMBER,
    VALOR_ABERTO              NUMBER,
    ACRESCIMO1                NUMBER,
    ACRESCIMO2                NUMBER,
    DESCONTO1                 NUMBER,
    DESCONTO2                 NUMBER,
    CONTA_ACRESCIMO1          NUMBER,
    CONTA_ACRESCIMO2          NUMBER,
    CONTA_DESCONTO1           NUMBER,
    CONTA_DESCONTO2           NUMBER,
    DATA                      DATE,
    MOEDA_PAGAMENTO           NUMBER,
    VALOR_COTACAO             NUMBER,
    NUMERO_RECIBO             NUMBER,
    OBSERVACAO                VARCHAR2(500)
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

-- The supplier's PIX key, the modality rows' default.
ALTER TABLE TORVO_MAT.FORNECEDOR ADD TIPO_CHAVE VARCHAR2(2);
ALTER TABLE TORVO_MAT.FORNECEDOR ADD CHAVE_PIX VARCHAR2(100);
