-- Schema files of the embedded engine.
--
-- Every *.sql file of this folder is loaded, in name order, when a new
-- embedded database file is created; an existing file is opened as it is.
-- The files are written in the product's Oracle DDL (NUMBER, VARCHAR2(n),
-- DATE, BLOB, CLOB) and pass through the engine's own translation, so
-- SCHEMA.NAME is written as in the product. The declared types drive the
-- field types of query results; DATE columns hold day numbers.
--
-- Conventions:
-- * "CREATE USER name IDENTIFIED EXTERNALLY" declares a schema, so that
--   SCHEMA.NAME is recognised even before the schema has a table. A schema
--   named in a CREATE TABLE or CREATE VIEW is declared by it as well.
-- * "CREATE GLOBAL TEMPORARY TABLE ... ON COMMIT PRESERVE ROWS" marks a
--   table whose rows are private to each session (each connection). Every
--   TORVO_FIN.TEMP_... table is private too, however it is written.
-- * Views are made on each connection, so they may join private tables and
--   tables of any schema.
-- * "CREATE SEQUENCE" declares a sequence through the Oracle dialect, and
--   "CREATE SYNONYM a FOR b" a second name of sequence b; the engine
--   without the dialect has no sequences and leaves both out.
-- * Statements end with ";". No PL/SQL here.

CREATE USER TORVO IDENTIFIED EXTERNALLY;
CREATE USER TORVO_FIN IDENTIFIED EXTERNALLY;
CREATE USER TORVO_FIS IDENTIFIED EXTERNALLY;
CREATE USER TORVO_MAT IDENTIFIED EXTERNALLY;
CREATE USER TORVO_VEN IDENTIFIED EXTERNALLY;
CREATE USER TORVO_GER IDENTIFIED EXTERNALLY;
CREATE USER TORVO_PCP IDENTIFIED EXTERNALLY;
CREATE USER TORVO_RH IDENTIFIED EXTERNALLY;
CREATE USER TORVO_PEC IDENTIFIED EXTERNALLY;
CREATE USER TORVO_ACAD IDENTIFIED EXTERNALLY;
CREATE USER TORVO_COOP IDENTIFIED EXTERNALLY;

-- Oracle's one-row table, also reached as TORVO.DUAL.
CREATE TABLE DUAL (DUMMY VARCHAR2(1));
INSERT INTO DUAL (DUMMY) VALUES ('X');
