-- ---- Barcode types of the bank register and their boleto field layouts ----

-- Keys come from the sequences TORVO_FIN.SQ_TIPO_CODBAR and
-- TORVO_FIN.SQ_CONFIG_BOLETO, created at run time (the schema loader
-- takes no sequences).

-- One row per barcode type of a bank; CODIGO_BARRA_PADRAO 1 marks the
-- bank's default type (at most one per bank).
CREATE TABLE TORVO_FIN.TIPO_CODBAR (
    ID_TIPO_CODBAR      NUMBER NOT NULL PRIMARY KEY,
    CODIGO_BANCO        NUMBER,
    DESCRICAO           VARCHAR2(100),
    CODIGO_BARRA_PADRAO NUMBER DEFAULT 0
);

-- One row per slice of a code: TAMANHO characters from POSICAO go into the
-- modality row's column NOME_CAMPO; TIPO 0 slices the barcode, 1 the typed line.
CREATE TABLE TORVO_FIN.CONFIG_BOLETO (
    SEQUENCIAL_CONFIG_BOLETO NUMBER NOT NULL PRIMARY KEY,
    CODIGO_BANCO             NUMBER,
    ID_TIPO_CODBAR           NUMBER,
    ORDEM                    NUMBER,
    DESCRICAO                VARCHAR2(100),
    NOME_CAMPO               VARCHAR2(30),
    POSICAO                  NUMBER,
    TAMANHO                  NUMBER,
    TIPO                     NUMBER
);

CREATE VIEW TORVO_FIN.V_CONFIG_BOLETO AS
SELECT C.SEQUENCIAL_CONFIG_BOLETO, C.CODIGO_BANCO, C.ID_TIPO_CODBAR, C.ORDEM, C.DESCRICAO, C.NOME_CAMPO,
       C.POSICAO, C.TAMANHO, C.TIPO,
       CASE C.TIPO WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END DESCRICAO_TIPO
  FROM TORVO_FIN.CONFIG_BOLETO C;
