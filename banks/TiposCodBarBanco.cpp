/*
 * Reads and maintains the barcode types of a bank and the layout rows that belong to them. Queries
 * go through Consulta, which ties them to the shared database, and the two operations that write
 * run inside EmTransacao. LeLayoutBoleto supplies the rows that DivideCodigoBoleto and
 * MontaLinhasGridBoleto work on. The Recusa functions and CopiaTipoCodBar report by text, where
 * empty means success, but a database error can still be raised by most of the other functions.
 */
#include "banks/TiposCodBarBanco.h"

#include <exception>
#include <initializer_list>
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

namespace banks {

namespace {

// A query with its database and SQL set on construction. Callers then bind the parameters before
// Open or ExecSQL.
class Consulta : public platform::db::TQuery {
public:
    explicit Consulta(std::initializer_list<std::string> Linhas) {
        SetDatabaseName(core::kDatabaseName);
        platform::TStrings Texto;
        for (const auto& l : Linhas) Texto.Add(l);
        SetSQL(Texto);
    }
};

platform::db::TDatabase& BancoDeDados() {
    platform::db::TDatabase* db = platform::db::FindDatabase(core::kDatabaseName);
    // Failing here gives a clear message and lets the function return a reference that is never
    // null.
    if (!db) throw std::runtime_error(std::string("Database ") + core::kDatabaseName + " not found");
    return *db;
}

// Runs Trabalho in the database's transaction, started when none is active;
// commits on success, rolls back and raises on failure.
template <typename F>
void EmTransacao(F&& Trabalho) {
    auto& db = BancoDeDados();
    // A transaction the caller already had open is joined, and it is also committed or rolled back
    // here. Earlier work in it therefore shares the outcome of Trabalho.
    if (!db.InTransaction()) db.StartTransaction();
    try {
        Trabalho();
    } catch (...) {
        db.Rollback();
        // The same exception is raised again after the rollback, so the caller sees the original
        // cause.
        throw;
    }
    // The test covers work that has ended the transaction itself.
    if (db.InTransaction()) db.Commit();
}

}  // namespace

long BuscaTipoCodBarPadrao(double CodigoBanco) {
    Consulta q{
        "SELECT ID_TIPO_CODBAR FROM TORVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO AND "
        "CODIGO_BARRA_PADRAO = 1"};
    q.ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
    q.Open();
    // The 0 for "no default" fits what PropoeTipoCodBar expects from TipoPadrao, which takes only
    // values above 0 as a type.
    return q.IsEmpty() ? 0 : static_cast<long>(q.FieldByName("ID_TIPO_CODBAR")->AsFloat());
}

bool ExisteTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar) {
    // The type being saved is excluded by its id; otherwise saving the existing default again
    // would find itself and be refused.
    Consulta q{
        "SELECT CODIGO_BARRA_PADRAO FROM TORVO_FIN.TIPO_CODBAR WHERE CODIGO_BARRA_PADRAO = 1 AND "
        "CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"};
    q.ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
    q.ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
    q.Open();
    return !q.IsEmpty();
}

std::string RecusaTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar, bool PadraoMarcado) {
    // The query runs only when the type is marked as default, as an unmarked one cannot conflict.
    if (PadraoMarcado && ExisteTipoCodBarPadrao(CodigoBanco, IdTipoCodBar))
        return "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.";
    return {};
}

double ProximaOrdemConfigBoleto(double IdTipoCodBar) {
    // With orders 1, 2 and 7 the result is 8, and nvl makes it 1 when there are no rows. An
    // aggregate without GROUP BY returns exactly one row, so no empty test is needed. The number
    // is not reserved: two sessions asking at once can get the same one.
    Consulta q{"Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem", "  from Torvo_Fin.Config_Boleto",
               " where id_tipo_codbar = :id_tipo_codbar", "   and tipo = :tipo"};
    q.ParamByName("id_tipo_codbar").SetAsFloat(IdTipoCodBar);
    q.ParamByName("tipo").SetAsFloat(0);
    q.Open();
    return q.FieldByName("ordem")->AsFloat();
}

bool NomeCampoValido(const std::string& NomeCampo) {
    // Key columns do exist in the table, so they have to be refused before the dictionary is
    // asked.
    if (CampoChaveModalidade(NomeCampo)) return false;
    try {
        // Oracle keeps unquoted names in upper case and this comparison is exact, so a name in
        // lower case is not found. ALL_TAB_COLUMNS lists only what the connected user may access.
        Consulta q{"SELECT /*PRG# 3496*/ 1 FROM ALL_TAB_COLUMNS", " WHERE OWNER = 'TORVO_FIN'",
                   "   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'", "   AND COLUMN_NAME = :COLUMN_NAME"};
        q.ParamByName("COLUMN_NAME").SetAsString(NomeCampo);
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception&) {
        // A failed query counts as an invalid name, so the caller gets false both for an unknown
        // column and for a database error.
        return false;
    }
}

std::vector<CampoLayoutBoleto> LeLayoutBoleto(double IdTipoCodBar, int Tipo) {
    // The grid shows rows in the order they arrive, so it depends on this ORDER BY; the split
    // sorts for itself.
    Consulta q{"SELECT /*PRG #6018 */ ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO",
               "  FROM TORVO_FIN.V_CONFIG_BOLETO", " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR", "   AND TIPO = :TIPO",
               " ORDER BY ORDEM"};
    q.ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
    q.ParamByName("TIPO").SetAsInteger(Tipo);
    q.Open();
    std::vector<CampoLayoutBoleto> Layout;
    for (; !q.Eof(); q.Next())
        Layout.push_back({static_cast<int>(q.FieldByName("ORDEM")->AsInteger()), q.FieldByName("DESCRICAO")->AsString(),
                          q.FieldByName("NOME_CAMPO")->AsString(),
                          static_cast<int>(q.FieldByName("POSICAO")->AsInteger()),
                          static_cast<int>(q.FieldByName("TAMANHO")->AsInteger())});
    return Layout;
}

long QuantidadeCamposTipoCodBar(double IdTipoCodBar) {
    // TIPO is not filtered, so barcode and typed-line rows are counted together.
    Consulta q{"SELECT COUNT(1) FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"};
    q.ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
    q.Open();
    return q.IsEmpty() ? 0 : static_cast<long>(q.Fields()[0]->AsInteger());
}

void ExcluiTipoCodBar(double IdTipoCodBar) {
    // The layout rows go before the type they refer to, and one transaction covers both deletes:
    // if the second fails, the first is undone as well.
    EmTransacao([&] {
        Consulta campos{" DELETE TORVO_FIN.CONFIG_BOLETO", "  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"};
        campos.ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
        campos.ExecSQL();
        Consulta tipo{"DELETE TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"};
        tipo.ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
        tipo.ExecSQL();
    });
}

std::string RecusaBancoDestino(const std::string& Texto) {
    const std::string Digitos = core::Trim(Texto);
    bool Encontrado = false;
    try {
        Consulta q{"SELECT CODIGO_BANCO FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO"};
        q.ParamByName("CODIGO_BANCO").SetAsFloat(platform::Value(Digitos).asDouble());
        q.Open();
        Encontrado = !q.IsEmpty();
    } catch (const std::invalid_argument&) {
        Encontrado = false;
    }
    if (Encontrado) return {};
    // The message quotes the text as the user typed it, before trimming.
    return "Banco Destino informado (" + Texto + ") não encontrado !\rInforme um Banco válido!";
}

std::string CopiaTipoCodBar(double IdTipoCodBarOrigem, double CodigoBancoDestino) {
    try {
        // The block reads the source type and inserts it under a new id from the sequence, then
        // copies its layout rows with that id. The copy gets CODIGO_BARRA_PADRAO 0, so it cannot
        // become a second default in the target bank. If the source id does not exist, the outer
        // loop has no turns and nothing is inserted, yet the result is still empty.
        EmTransacao([&] {
            Consulta bloco{
                "DECLARE /*PRG #3564*/",
                "  CURSOR c_tipo IS",
                "    SELECT DESCRICAO FROM TORVO_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;",
                "  CURSOR c_campos IS",
                "    SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO",
                "      FROM TORVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;",
                "  v_id_tipo NUMBER;",
                "  v_sequencial NUMBER;",
                "BEGIN",
                "  FOR r_tipo IN c_tipo LOOP",
                "    SELECT torvo_fin.sq_tipo_codbar.NEXTVAL INTO v_id_tipo FROM DUAL;",
                "    INSERT INTO TORVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)",
                "      VALUES (v_id_tipo, :Codigo_Banco_Destino, r_tipo.DESCRICAO, 0);",
                "    FOR r_campo IN c_campos LOOP",
                "      SELECT torvo_fin.sq_config_boleto.NEXTVAL INTO v_sequencial FROM DUAL;",
                "      INSERT INTO TORVO_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM,",
                "                                           DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)",
                "        VALUES (v_sequencial, :Codigo_Banco_Destino, v_id_tipo, r_campo.ORDEM, r_campo.DESCRICAO,",
                "                r_campo.NOME_CAMPO, r_campo.POSICAO, r_campo.TAMANHO, r_campo.TIPO);",
                "    END LOOP;",
                "  END LOOP;",
                "END;"};
            bloco.ParamByName("id_tipo_codbar_origem").SetAsFloat(IdTipoCodBarOrigem);
            bloco.ParamByName("Codigo_Banco_Destino").SetAsFloat(CodigoBancoDestino);
            bloco.ExecSQL();
        });
    } catch (const std::exception& e) {
        // EmTransacao has already rolled back when this is reached, so the text reports a copy of
        // which nothing remains.
        return std::string("Problemas ao Copiar Tipo. Processo Cancelado!\r\r") + e.what();
    }
    return {};
}

}  // namespace banks
