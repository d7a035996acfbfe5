-- ---- Serial reader settings, one row per company and workstation ----

-- Read by the payment-modality screen's barcode reader and by the
-- settlement's cheque-line reader; ESTACAO holds the workstation name in
-- upper case. TIPO_LEITOR "S" is the settlement's switch for its reader.
CREATE TABLE TORVO_PCP.PARAMETRO_BALANCA (
    CODIGO_EMPRESA        NUMBER NOT NULL,
    ESTACAO               VARCHAR2(100) NOT NULL,
    TIPO_LEITOR           VARCHAR2(1),
    PORTA_LEITOR          VARCHAR2(100),
    BITS_SEGUNDOS_LEITOR  NUMBER,
    BITS_DADOS_LEITOR     NUMBER,
    BITS_PARADA_LEITOR    NUMBER,
    PARIDADE_LEITOR       VARCHAR2(20),
    CONTROLE_FLUXO_LEITOR VARCHAR2(20),
    PRIMARY KEY (CODIGO_EMPRESA, ESTACAO)
);
