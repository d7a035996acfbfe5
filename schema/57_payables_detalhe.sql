-- Payables titles: what the title detail's cost lines, instalments,
-- occurrences and attachments read besides the tables of 50_payables.sql.
-- Names the product does not give are ours (payables/NomesEsquema.h).

-- The files attached to a title and to an entry invoice.
CREATE TABLE TORVO_FIN.TITULO_PAGAR_ANEXOS (
    ID_TITULO_PAGAR_ANEXOS  NUMBER NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR NUMBER,
    DESCRICAO               VARCHAR2(250),
    NOME_ARQUIVO            VARCHAR2(255),
    ARQUIVO                 BLOB
);
CREATE TABLE TORVO_MAT.NOTA_ENTRADA_ANEXOS (
    ID_NOTA_ENTRADA_ANEXOS  NUMBER NOT NULL PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA NUMBER,
    DESCRICAO               VARCHAR2(250),
    NOME_ARQUIVO            VARCHAR2(255),
    ARQUIVO                 BLOB
);

-- Occurrences raised by the logistics screens.
CREATE TABLE TORVO_FIN.OCORRENCIA_LOGISTICA (
    ID_OCORRENCIA_LOGISTICA NUMBER NOT NULL PRIMARY KEY,
    ID_HISTORICO_OCORRENCIA NUMBER
);
