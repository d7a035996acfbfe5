-- The settlement dialog: what it reads of the settlement types, their
-- default accounts, the finance settings and the customers.

-- A type may alert to the supplier's advances and ask for a receipt number.
ALTER TABLE TORVO_FIN.TIPO_BAIXA ADD EXIBIR_ALERTA_ADIANTAMENTO NUMBER;
ALTER TABLE TORVO_FIN.TIPO_BAIXA ADD INFORMAR_NUMERO_RECIBO NUMBER;

-- Whether the user may change a type's default account and history
-- (no default-account row: both may be changed).
ALTER TABLE TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT ADD PERMITE_ALTERAR_CONTA NUMBER;
ALTER TABLE TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT ADD PERMITE_ALTERAR_HISTORICO NUMBER;

-- 1: a payment may be split into several cheques.
ALTER TABLE TORVO_FIN.PARAMETROS ADD LIQUIDA_VARIOS_CHEQUES NUMBER;

-- 1: the paying accounts are those of the local company and the companies
-- whose branch it is.
ALTER TABLE TORVO.CONFIG_TORVO ADD UTILIZA_EMPRESA_LOCAL NUMBER;

-- The entity of a customer: the compensation offer finds a supplier's
-- receivables through it.
ALTER TABLE TORVO_FIN.CLIENTE ADD ID_ENTIDADE NUMBER;
