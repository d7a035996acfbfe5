-- Payables titles: what the checks of a title's cost lines and the cost-line
-- dialog read besides the tables of 50_payables.sql and 52_payables_detail.sql.
-- Names the product does not give are ours (payables/NomesEsquema.h).

-- Expense items: active, financial, and of a group of expenses ("D") or
-- non-operating items ("I").
ALTER TABLE TORVO_GER.EMPENHO ADD ATIVO NUMBER;
ALTER TABLE TORVO_GER.EMPENHO ADD TIPO_EMPENHO_FINANCEIRO NUMBER;
ALTER TABLE TORVO_GER.EMPENHO ADD ID_GRUPO_EMPENHO NUMBER;
CREATE TABLE TORVO_GER.GRUPO_EMPENHO (
    ID_GRUPO_EMPENHO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO        VARCHAR2(60),
    TIPO             VARCHAR2(1)
);

-- Cost objects and the employees that may use them.
CREATE TABLE TORVO_GER.OBJETO_CUSTO (
    CODIGO_OBJETO_CUSTO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO           VARCHAR2(60),
    ATIVO               NUMBER
);
ALTER TABLE TORVO_RH.FUNCIONARIO ADD ID_FUNCIONARIO NUMBER;
CREATE TABLE TORVO_GER.OBJETO_CUSTO_FUNCIONARIO (
    CODIGO_OBJETO_CUSTO NUMBER,
    ID_FUNCIONARIO      NUMBER
);

-- Apportionment tables (their items are TORVO_GER.TABELA_RATEIO_ITEM).
CREATE TABLE TORVO_GER.TABELA_RATEIO (
    ID_TABELA_RATEIO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO        VARCHAR2(100)
);

-- Accounting histories, the cost objects of an account and the branches of
-- a company.
CREATE TABLE TORVO_FIS.HISTORICO (
    ID_HISTORICO     NUMBER NOT NULL PRIMARY KEY,
    CODIGO_HISTORICO NUMBER,
    DESCRICAO        VARCHAR2(100)
);
CREATE TABLE TORVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (
    CODIGO_CONTA_CONTABIL NUMBER,
    CODIGO_OBJETO_CUSTO   NUMBER
);
CREATE TABLE TORVO_FIS.FILIAL (
    CODIGO_EMPRESA        NUMBER,
    CODIGO_EMPRESA_FILIAL NUMBER
);

-- The minimum term of a title by expense item, per finance parameter row.
CREATE TABLE TORVO_FIN.PARAMETROS_EMPENHO (
    ID_PARAMETRO           NUMBER,
    CODIGO_EMPENHO         NUMBER,
    DIAS_MINIMO_VENCIMENTO NUMBER
);
