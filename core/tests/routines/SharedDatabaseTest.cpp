/*
 * Runs the shared database routines against the embedded Oracle-speaking database and checks both
 * the SQL they send and what comes back. Tests prepare rows with run(), set the session or clock
 * directly, call a routine, then read its result, the statement log or the tables. The routines
 * reach the database through the attached database_ object, so swapping its handle simulates a
 * missing or broken connection. AuditoriaAtiva is a global outside the database, so the fixture
 * resets it around each test. Later tests cover helpers that edit SQL text or inspect a query,
 * most of which need no server data.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "core/tests/routines/RoutinesFixture.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

using namespace core;
using platform::DataType;
using platform::DateTime;
using platform::Value;
namespace db = platform::db;

namespace {

class SharedDatabase : public core::testing::RoutinesFixture {
protected:
    // The base must come first because it creates the connection. The switch starts off, so a test
    // that expects audit rows has to turn it on itself.
    void SetUp() override {
        RoutinesFixture::SetUp();
        AuditoriaAtiva = false;
    }
    void TearDown() override {
        AuditoriaAtiva = false;
        RoutinesFixture::TearDown();
    }
    // Leaves at most one configuration row. The argument is pasted in as SQL text, so "NULL"
    // stores a Null, while "no row" is a marker that leaves the table empty.
    void configure(const std::string& ativaLog) {
        run("DELETE FROM TORVO.CONFIG_TORVO");
        if (ativaLog != "no row") run("INSERT INTO TORVO.CONFIG_TORVO (ATIVA_LOG_AUDITORIA) VALUES (" + ativaLog + ")");
    }
};

// The message of an exception and of the one nested inside it.
struct Messages {
    std::string outer, cause;
};
// Both texts stay empty when the call throws nothing, so a comparison with an expected message
// then fails. The cause alone stays empty when the exception carries no nested one.
Messages messagesOf(const std::function<void()>& call) {
    Messages m;
    try {
        call();
    } catch (const std::exception& e) {
        m.outer = e.what();
        try {
            // Does nothing when e has no nested exception; otherwise it throws that one, which
            // needs the inner try to catch it.
            std::rethrow_if_nested(e);
        } catch (const std::exception& inner) {
            m.cause = inner.what();
        }
    }
    return m;
}

// A session whose line to the server went down.
class LostConnection : public db::IConnection {
public:
    explicit LostConnection(db::IConnection& session) : session_(session) {}
    std::string sessionName() const override { return session_.sessionName(); }
    // Every statement fails with the same error whatever its text. The other members answer like
    // an idle session, so the failure appears only when SQL is actually sent.
    db::ResultSet run(const std::string&, const db::Binds&) override {
        throw db::DatabaseError(3113, "ORA-03113: end-of-file on communication channel");
    }
    bool inTransaction() const override { return false; }
    void startTransaction() override {}
    void commit() override {}
    void rollback() override {}
    bool autoCommit() const override { return true; }
    void setAutoCommit(bool) override {}
    std::vector<db::LoggedStatement> statementLog() const override { return {}; }
    void clearStatementLog() override {}

private:
    // Held by reference, so the wrapped session must outlive this object.
    db::IConnection& session_;
};

// Ends every line, the last one included, with CR LF, which is the form in which the statements
// appear in the log.
std::string joined(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

}  // namespace

// Pins the exact text of each statement, including odd spacing and letter case, so a
// harmless-looking reformatting of the SQL in a routine makes this test fail. Bind values are
// compared in their logged text form, where the number 7.0 reads "7" and a date reads
// "10/05/2024".
TEST_F(SharedDatabase, StatementTextsAreTheSystemsOwn) {
    run("CREATE SEQUENCE TORVO.SEQ_TESTE");
    // This configuration value and the switch below are what lets GravaLogAuditoria reach its
    // insert; the sequence is needed so that ProximoSequencial can succeed.
    configure("0");
    AuditoriaAtiva = true;
    struct Case {
        const char* routine;
        std::function<void()> call;
        std::string text;
        std::vector<std::pair<std::string, std::string>> binds;
    };
    const Case cases[] = {
        {"LeConfiguracao",
         [] { LeConfiguracao("MARCA_IMPRESSORA_CHEQUE"); },
         joined({"SELECT MARCA_IMPRESSORA_CHEQUE FROM TORVO.CONFIG_TORVO"}),
         {}},
        {"BuscaValor",
         [] { BuscaValor("TORVO_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", Value(7.0)); },
         joined({"SELECT ATIVA FROM TORVO_VEN.ENTIDADE WHERE ID_ENTIDADE = :1"}),
         {{"1", "7"}}},
        {"BuscaValor with a filter",
         [] { BuscaValor("TORVO_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", Value(7), "ATIVA = 1"); },
         joined({"SELECT ATIVA FROM TORVO_VEN.ENTIDADE WHERE ID_ENTIDADE = :1", "AND (ATIVA = 1)"}),
         {{"1", "7"}}},
        {"EmpresaAtual", [] { EmpresaAtual(); }, joined({"select TORVO.PKG_TORVO.Get_Empresa EMPRESA from dual"}), {}},
        {"NomeEmpresaCodigo",
         [] { NomeEmpresaCodigo(3); },
         joined({"select RAZAO_SOCIAL NOME from TORVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"}),
         {{"empresa", "3"}}},
        {"LogotipoEmpresa",
         [] { LogotipoEmpresa(); },
         joined({"SELECT LOGOTIPO FROM TORVO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = TORVO.PKG_TORVO.GET_EMPRESA"}),
         {}},
        {"EntidadeAtiva",
         [] { EntidadeAtiva(9); },
         joined({" select ativa ", "   from torvo_ven.entidade ", "  where id_entidade = :id_entidade "}),
         {{"id_entidade", "9"}}},
        {"VerificaLiberacaoVencimento",
         [] { VerificaLiberacaoVencimento("T-1", "ANA", 1, 2, DateTime::fromDate(2024, 5, 10)); },
         joined({"select torvo_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,  ",
                 ":codigo_fornecedor, ", ":numero_titulo,  ", ":usuario_liberado,", ":data_vencimento )liberacao  ",
                 "from torvo.dual "}),
         {{"codigo_empresa", "1"},
          {"codigo_fornecedor", "2"},
          {"numero_titulo", "T-1"},
          {"usuario_liberado", "ANA"},
          {"data_vencimento", "10/05/2024"}}},
        {"ProximoSequencial",
         [] { ProximoSequencial("  TORVO.SEQ_TESTE \t"); },
         joined({"SELECT TORVO.SEQ_TESTE.NEXTVAL SEQUENCIAL FROM DUAL"}),
         {}},
        {"LimpaClausulaIn",
         [] { LimpaClausulaIn(5); },
         joined({"DELETE TORVO.CLAUSULA_IN WHERE CHAVE = :Chave"}),
         {{"Chave", "5"}}},
        {"InsereClausulaIn number",
         [] { InsereClausulaIn(5, Value(12)); },
         joined({"INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , ", "NUMERO ) ", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", "5"}, {"DADOS", "12"}}},
        {"InsereClausulaIn date",
         [] { InsereClausulaIn(5, Value(DateTime::fromDate(2024, 1, 31))); },
         joined({"INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , ", "DATA )", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", "5"}, {"DADOS", "31/01/2024"}}},
        {"InsereClausulaIn text",
         [] { InsereClausulaIn(5, Value("ABC")); },
         joined({"INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , ", "CARACTER ) ", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", "5"}, {"DADOS", "ABC"}}},
        {"GravaLogAuditoria",
         [] { GravaLogAuditoria("texto", "update", "F_Teste"); },
         joined({"begin", " begin", "  insert into TORVO.LOG_TORVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                 "    values (USER, sysdate, :form, :action, :log ); ", "  commit;", " EXCEPTION WHEN others THEN",
                 "   null;", " end;", "end;"}),
         {{"form", "F_Teste"}, {"action", "update"}, {"log", "texto"}}},
    };
    for (const auto& c : cases) {
        conn_->clearStatementLog();
        c.call();
        auto log = conn_->statementLog();
        ASSERT_FALSE(log.empty()) << c.routine;
        // Only the last statement is compared, so a routine may send others first, such as a look
        // at the configuration before the audit block.
        EXPECT_EQ(log.back().sql, c.text) << c.routine;
        // Binds are looked up by name, so their order in the log does not matter. The found flag
        // turns a missing name into a failure, which the loop alone would pass over in silence.
        for (const auto& [name, image] : c.binds) {
            bool found = false;
            for (const auto& [n, v] : log.back().binds)
                if (n == name) {
                    found = true;
                    EXPECT_EQ(v, image) << c.routine << " :" << name;
                }
            EXPECT_TRUE(found) << c.routine << " binds no :" << name;
        }
    }
}

TEST_F(SharedDatabase, ConfigurationAndLookups) {
    EXPECT_TRUE(LeConfiguracao("MARCA_IMPRESSORA_CHEQUE").isNull());  // no configuration row
    run("INSERT INTO TORVO.CONFIG_TORVO (ATIVA_LOG_AUDITORIA, MARCA_IMPRESSORA_CHEQUE) VALUES (0, 'TSP')");
    // The column name is accepted in lower case as well; a column that does not exist raises the
    // database error instead of giving Null.
    EXPECT_EQ(LeConfiguracao("marca_impressora_cheque"), Value("TSP"));
    EXPECT_EQ(LeConfiguracao("ATIVA_LOG_AUDITORIA").asDouble(), 0.0);
    EXPECT_THROW(LeConfiguracao("NAO_EXISTE"), db::DatabaseError);

    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (7, 1)");
    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (8, NULL)");
    run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Cia. São Jorge')");
    // A missing row, a row excluded by the filter and a Null column all come back as the same
    // Null, so callers of BuscaValor cannot tell them apart.
    struct Case {
        const char* table;
        const char* key;
        Value valor;
        const char* filtro;
        Value expected;
    };
    const Case cases[] = {
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value(7), "", Value(1.0)},
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value(7.0), "", Value(1.0)},  // bound as "7", not "7,0"
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value("7"), "", Value(1.0)},
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value(6), "", Value()},  // no row
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value(7), "ATIVA = 0", Value()},
        {"TORVO_VEN.ENTIDADE", "ID_ENTIDADE", Value(8), "", Value()},  // a Null column
        {"TORVO_FIS.EMPRESA", "RAZAO_SOCIAL", Value("Cia. São Jorge"), "CODIGO_EMPRESA > 0", Value("Cia. São Jorge")},
    };
    for (const auto& c : cases) {
        const char* column = std::string(c.table) == "TORVO_FIS.EMPRESA" ? "RAZAO_SOCIAL" : "ATIVA";
        EXPECT_EQ(BuscaValor(c.table, column, c.key, c.valor, c.filtro), c.expected)
            << c.table << " " << c.valor.toString() << " " << c.filtro;
    }

    // The comma-separated list becomes one parameter per column, in the order written. Unlike
    // BuscaValor, this routine tells a missing row apart: it returns no object at all for key 99,
    // but a filled one for key 8 whose ATIVA is Null.
    std::unique_ptr<db::TParams> p = BuscaValores("TORVO_VEN.ENTIDADE", "ID_ENTIDADE, ATIVA", "ID_ENTIDADE", Value(8));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Count(), 2);
    EXPECT_EQ(p->Items(0).Name(), "ID_ENTIDADE");
    EXPECT_EQ(p->Items(0).ParamType(), db::ptInputOutput);
    EXPECT_EQ(p->Items(0).DataType(), DataType::Float);
    EXPECT_EQ(p->Items(0).AsString(), "8");
    EXPECT_EQ(p->Items(1).Name(), "ATIVA");
    EXPECT_EQ(p->Items(1).Value(), Value(""));  // Null as empty text
    EXPECT_FALSE(BuscaValores("TORVO_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", Value(99)));
    EXPECT_THROW(BuscaValores("TORVO_VEN.NAO_EXISTE", "X", "Y", Value(1)), db::DatabaseError);
}

// The user name and the id 42 come from the connect parameters in the base fixture. The remaining
// answers are steered through the clock, the session state, table rows and a registered function.
TEST_F(SharedDatabase, SessionIdentityAndServerAnswers) {
    EXPECT_EQ(UsuarioBancoDados(), "APP");
    EXPECT_EQ(CodigoUsuarioBancoDados(), 42);

    const DateTime moment = DateTime::fromDateTime(2024, 3, 15, 10, 30, 0);
    // The engine holds the same clock object, so fixing it here takes effect although the database
    // is already open.
    options_.clock->setFixed(moment);
    EXPECT_EQ(DataServidor(), moment);

    EXPECT_EQ(EmpresaAtual(), Value(std::int64_t(0)));  // the server answers Null
    // Writes the server-side company directly, so EmpresaAtual is tested without depending on the
    // routine that normally sets it.
    session().company = Value(3.0);
    EXPECT_EQ(EmpresaAtual(), Value(std::int64_t(3)));

    run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Indústria São Luís ltda')");
    EXPECT_EQ(NomeEmpresaCodigo(3), "INDúSTRIA SãO LUíS LTDA");  // a to z only
    EXPECT_EQ(NomeEmpresaCodigo(4), "");
    // Zero and negative codes stand for all companies and give a fixed label, whereas a positive
    // code without a row, such as 4, gives empty text.
    EXPECT_EQ(NomeEmpresaCodigo(0), "<Todas>");
    EXPECT_EQ(NomeEmpresaCodigo(-1), "<Todas>");

    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (5, 1)");
    EXPECT_EQ(EntidadeAtiva(5), 1);
    EXPECT_EQ(EntidadeAtiva(6), 0);

    std::vector<Value> received;
    // Stands in for the server's function and records what arrives. It is registered in upper case
    // while the statement spells the name in mixed case. The lambda refers to the local vector, so
    // it must be called only while this test runs.
    options_.registry->registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                                        [&](platform::oracle::CallContext&, const std::vector<Value>& args) {
                                            received = args;
                                            return Value(std::int64_t(0));
                                        });
    // The C++ call passes title, user, company, supplier and date, but the server function takes
    // company, supplier, title, user and date. The checks on received prove that each value lands
    // in its proper place.
    EXPECT_EQ(VerificaLiberacaoVencimento("NF-10", "MARIA", 1, 77, DateTime::fromDate(2024, 6, 1)), 0);
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].asDouble(), 1.0);
    EXPECT_EQ(received[1].asDouble(), 77.0);
    EXPECT_EQ(received[2], Value("NF-10"));
    EXPECT_EQ(received[3], Value("MARIA"));
    EXPECT_EQ(received[4].asDate(), DateTime::fromDate(2024, 6, 1));

    EXPECT_TRUE(VerificaPermissao("Imprimir", "F_Qualquer"));
}

TEST_F(SharedDatabase, CompanyLogo) {
    // A 1x1 24-bit bitmap holding one red pixel.
    std::string bmp = std::string("BM") + std::string("\x3a\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                      std::string("\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0", 24) +
                      std::string(16, '\0') + std::string("\0\0\xff\0", 4);
    session().company = Value(1.0);
    EXPECT_EQ(LogotipoEmpresa(), nullptr);  // no company row
    run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, LOGOTIPO) VALUES (1, NULL)");
    EXPECT_EQ(LogotipoEmpresa(), nullptr);  // no logo
    // No WHERE is needed since the table holds a single row. The bytes are not a picture, and the
    // routine must answer with a null pointer instead of an error.
    run("UPDATE TORVO_FIS.EMPRESA SET LOGOTIPO = :l", {{"l", DataType::Blob, Value(platform::Bytes{"not a bitmap"})}});
    EXPECT_EQ(LogotipoEmpresa(), nullptr);
    run("UPDATE TORVO_FIS.EMPRESA SET LOGOTIPO = :l", {{"l", DataType::Blob, Value(platform::Bytes{bmp})}});
    auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->Width, 1);
    EXPECT_EQ(logo->Pixel(0, 0), 0xFF0000u);
    session().company = Value(2.0);
    EXPECT_EQ(LogotipoEmpresa(), nullptr);  // another company's logo is not ours

    // With the handle gone no query can run at all, so this covers the path on which the lookup
    // itself fails.
    database_.SetHandle(nullptr);  // no database at all: still nothing, no error
    EXPECT_NO_THROW(EXPECT_EQ(LogotipoEmpresa(), nullptr));
}

// Names are trimmed before use, so both spellings draw from one sequence and give 10 and then 11.
// The error message shows the trimmed name too.
TEST_F(SharedDatabase, NextSequenceValue) {
    run("CREATE SEQUENCE TORVO.SEQ_TESTE START WITH 10");
    EXPECT_EQ(ProximoSequencial(" TORVO.SEQ_TESTE "), 10.0);
    EXPECT_EQ(ProximoSequencial("TORVO.SEQ_TESTE"), 11.0);

    // The outer message is meant for the user and the nested one keeps the server's own error, so
    // both levels are checked.
    Messages missing = messagesOf([] { ProximoSequencial("  TORVO.SEQ_NENHUMA  "); });
    EXPECT_EQ(missing.outer, "Sequence TORVO.SEQ_NENHUMA não existe!");
    EXPECT_NE(missing.cause.find("ORA-02289"), std::string::npos) << missing.cause;

    // A lost connection reads the same to the user; the cause says what happened.
    LostConnection lostLine(*conn_);
    database_.SetHandle(&lostLine);
    Messages lost = messagesOf([] { ProximoSequencial("TORVO.SEQ_TESTE"); });
    EXPECT_EQ(lost.outer, "Sequence TORVO.SEQ_TESTE não existe!");
    EXPECT_EQ(lost.cause, "ORA-03113: end-of-file on communication channel");
    // lostLine is a local and ends with this test body, before TearDown closes database_;
    // detaching it keeps a dangling pointer out of that call.
    database_.SetHandle(nullptr);
}

// The type of the value picks the column: numbers go to NUMERO, dates to DATA and text to
// CARACTER. Text that looks like a date, such as "12/01/2024", still counts as text.
TEST_F(SharedDatabase, ScratchKeyListsByType) {
    struct Case {
        const char* what;
        Value valor;
        const char* column;
        Value stored;
    };
    const Case cases[] = {
        {"integer", Value(12), "NUMERO", Value(12.0)},
        {"float", Value(0.1 + 0.2), "NUMERO", Value(0.3)},  // its 15-digit image
        {"negative float", Value(-1234.5), "NUMERO", Value(-1234.5)},
        {"date", Value(DateTime::fromDate(2024, 1, 2)), "DATA", Value(DateTime::fromDate(2024, 1, 2))},
        {"date and time", Value(DateTime::fromDateTime(2024, 1, 2, 13, 5, 0)), "DATA",
         Value(DateTime::fromDateTime(2024, 1, 2, 13, 5, 0))},
        {"text", Value("12/01/2024"), "CARACTER", Value("12/01/2024")},
    };
    for (const auto& c : cases) {
        LimpaClausulaIn(1);
        InsereClausulaIn(1, c.valor);
        // The column under test is selected first and the three typed columns after it, so indexes
        // 1 to 3 can be counted to prove that the other two stayed Null.
        auto rs =
            run(std::string("SELECT ") + c.column + ", NUMERO, DATA, CARACTER FROM TORVO.CLAUSULA_IN WHERE CHAVE = 1");
        ASSERT_EQ(rs.rows.size(), 1u) << c.what;
        EXPECT_EQ(rs.rows[0][0], c.stored) << c.what;
        int filled = 0;
        for (std::size_t i = 1; i < 4; ++i) filled += rs.rows[0][i].isNull() ? 0 : 1;
        EXPECT_EQ(filled, 1) << c.what << ": one column only";
    }
    // An IN list finds what was staged.
    LimpaClausulaIn(2);
    InsereClausulaIn(2, Value(0.1 + 0.2));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO IN (0.3)").asInt(), 1);

    // A boolean, a Null, raw bytes and an integer of 2 to the power of 40, too large for 32 bits,
    // have no column to go to.
    const Value refused[] = {Value(true), Value(), Value(platform::Bytes{"x"}), Value(std::int64_t(1) << 40)};
    for (const Value& v : refused) {
        conn_->clearStatementLog();
        Messages m = messagesOf([&] { InsereClausulaIn(3, v); });
        EXPECT_EQ(m.outer, "Tipo de dado inválido!") << v.toString();
        // An empty log shows that the type is checked before any SQL goes out, so a refused value
        // leaves nothing half done.
        EXPECT_TRUE(sent().empty()) << v.toString();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 3").asInt(), 0);

    // The key alone decides what goes.
    LimpaClausulaIn(1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 1").asInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2").asInt(), 1);
}

// A row is written only when the configuration column holds 0, the user is not exactly TORVO and
// the switch is on. Note the sense of the column: 1, Null and a missing row all suppress the
// audit.
TEST_F(SharedDatabase, AuditRowOnlyPastAllFourGates) {
    struct Case {
        const char* ativaLog;
        const char* user;
        bool sw;
        int rows;
    };
    // Each refusing case breaks a single condition while the others hold, so a zero points at the
    // condition that stopped it.
    const Case cases[] = {
        {"no row", "APP", true, 0}, {"NULL", "APP", true, 0}, {"1", "APP", true, 0},
        {"0", "TORVO", true, 0},    {"0", "APP", false, 0},   {"0", "torvo", true, 1},  // compared with case
        {"0", "APP", true, 1},
    };
    const DateTime moment = DateTime::fromDateTime(2024, 7, 1, 8, 15, 0);
    options_.clock->setFixed(moment);
    for (const auto& c : cases) {
        run("DELETE FROM TORVO.LOG_TORVO");
        configure(c.ativaLog);
        // The inserted USUARIO comes from the server's USER, so changing the session name affects
        // both the check against TORVO and the stored row.
        session().userName = c.user;
        AuditoriaAtiva = c.sw;
        GravaLogAuditoria("Usuário efetuou cancelamento da baixa do título de chave: 10", "update",
                          "F_Pagamento_Titulo_Novo");
        std::string label = std::string(c.ativaLog) + "/" + c.user + "/" + (c.sw ? "on" : "off");
        ASSERT_EQ(count("TORVO.LOG_TORVO"), c.rows) << label;
        if (c.rows == 1) {
            auto rs = run("SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM TORVO.LOG_TORVO");
            EXPECT_EQ(rs.rows[0][0], Value(c.user)) << label;
            EXPECT_EQ(rs.rows[0][1].asDate(), moment) << label;
            EXPECT_EQ(rs.rows[0][2], Value("F_Pagamento_Titulo_Novo")) << label;
            EXPECT_EQ(rs.rows[0][3], Value("update")) << label;
            EXPECT_EQ(rs.rows[0][4], Value("Usuário efetuou cancelamento da baixa do título de chave: 10")) << label;
        }
    }
}

// The audit block ends in its own COMMIT on the caller's connection. Calling GravaLogAuditoria in
// the middle of a transaction therefore makes the work done so far permanent, and a later rollback
// cannot undo it.
TEST_F(SharedDatabase, AuditBlockCommitsAndSwallowsItsOwnFailure) {
    configure("0");
    AuditoriaAtiva = true;
    database_.StartTransaction();
    run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    GravaLogAuditoria("x", "update", "F");
    database_.Rollback();
    // The block's commit took the pending insert along.
    EXPECT_EQ(count("TORVO_VEN.ENTIDADE"), 1);
    EXPECT_EQ(count("TORVO.LOG_TORVO"), 1);

    // An insert that fails inside the block is swallowed there: no row, no error.
    run("DROP TABLE TORVO.LOG_TORVO");
    // Rebuilt with FORM as NOT NULL so that the insert can be made to fail on the server, inside
    // the block whose handler discards the error.
    run("CREATE TABLE TORVO.LOG_TORVO (USUARIO VARCHAR2(30), DATA DATE, FORM VARCHAR2(100) NOT NULL, "
        "ACTION VARCHAR2(30), OBSERVACAO VARCHAR2(4000))");
    EXPECT_NO_THROW(GravaLogAuditoria("x", "update", ""));
    EXPECT_EQ(count("TORVO.LOG_TORVO"), 0);
    // A valid call straight afterwards writes its row, so the swallowed failure did not leave the
    // session unusable.
    GravaLogAuditoria("x", "update", "F");
    EXPECT_EQ(count("TORVO.LOG_TORVO"), 1);
}

TEST_F(SharedDatabase, TextReplacement) {
    struct Case {
        const char* texto;
        const char* antigo;
        const char* novo;
        const char* result;
    };
    // The search runs from left to right and continues behind each replacement. In "aaa" the first
    // "aa" becomes "b" and the single "a" left over stays, giving "ba". In "aXa" the inserted "aa"
    // is not searched again, or the call would never end. Letter case must match, so "b" is not
    // found in "ABC".
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"}, {"aXa", "a", "aa", "aaXaa"}, {"ABC", "b", "x", "ABC"},
        {"abc", "", "x", "abc"},  {"", "a", "b", ""},          {"ação ação", "ção", "cao", "acao acao"},
    };
    for (const auto& c : cases) EXPECT_EQ(SubstituiTexto(c.texto, c.antigo, c.novo), c.result) << c.texto;

    db::TQuery q;
    q.SQL().Add("FOO");
    q.SQL().Add("BAR");
    SubstituiTextoSQL(q, "OB", "X");
    EXPECT_EQ(q.SQL().Text(), "FOO\r\nBAR\r\n");  // split across lines: not replaced
    q.SQL().Clear();
    q.SQL().Add("A = :A");
    q.SQL().Add("B = 2");
    SubstituiTextoSQL(q, "=", "LIKE");
    EXPECT_EQ(q.SQL().Text(), "A LIKE :A\r\nB LIKE 2\r\n");
    // The replacement contains a line break, yet the list keeps its two entries: each line is
    // changed in place, and the text is not joined and parsed anew.
    SubstituiTextoSQL(q, "LIKE", "\r\n");  // lines are not split again
    EXPECT_EQ(q.SQL().Count(), 2);
}

TEST_F(SharedDatabase, OptionalBlocksSwitchBothWays) {
    const std::string active =
        "SELECT T.CHAVE, T.VALOR\r\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\r\n"
        " WHERE T.CODIGO_EMPRESA = :EMPRESA\r\n"
        "   /*FORNECEDOR(I)*/ AND T.CODIGO_FORNECEDOR = :FORNECEDOR /*FORNECEDOR(F)*/\r\n"
        "   /*CHAVE(I)*/ AND T.CHAVE = :CHAVE\r\n"
        "   /*CHAVE(F)*/\r\n"
        "   /*FORNECEDOR(I)*/ AND T.DATA > TO_DATE(:DATA,'DD/MM/YYYY HH24:MI') /*FORNECEDOR(F)*/\r\n";
    // All colons in a block are doubled, even the one in the date format, where HH24:MI becomes
    // HH24::MI. Text outside the blocks, such as :EMPRESA, is left alone.
    const std::string inactive =
        "SELECT T.CHAVE, T.VALOR\r\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\r\n"
        " WHERE T.CODIGO_EMPRESA = :EMPRESA\r\n"
        "   /*FORNECEDOR(R) AND T.CODIGO_FORNECEDOR = ::FORNECEDOR FORNECEDOR(R)*/\r\n"
        "   /*CHAVE(R) AND T.CHAVE = ::CHAVE\r\n"
        "   CHAVE(R)*/\r\n"
        "   /*FORNECEDOR(R) AND T.DATA > TO_DATE(::DATA,'DD/MM/YYYY HH24::MI') FORNECEDOR(R)*/\r\n";
    db::TQuery q;
    q.SQL().SetText(active);
    AlternaBlocosSQL(q, {"FORNECEDOR", "CHAVE"}, false);
    EXPECT_EQ(q.SQL().Text(), inactive);
    // The doubled colons keep the disabled blocks from yielding parameters, so only EMPRESA
    // remains to be bound.
    ASSERT_EQ(q.ParamCount(), 1);
    EXPECT_EQ(q.Params()[0].Name(), "EMPRESA");

    AlternaBlocosSQL(q, {"FORNECEDOR", "CHAVE"}, true);
    EXPECT_EQ(q.SQL().Text(), active);
    // The parameter list follows the text again: EMPRESA, FORNECEDOR, CHAVE and DATA. The colon
    // inside the quoted date format adds none.
    EXPECT_EQ(q.ParamCount(), 4);

    q.SQL().SetText(inactive);
    // Only the named block comes back; the FORNECEDOR blocks must stay disabled with their doubled
    // colons.
    AlternaBlocosSQL(q, {"CHAVE"}, true);
    EXPECT_NE(q.SQL().Text().find("/*CHAVE(I)*/ AND T.CHAVE = :CHAVE\r\n   /*CHAVE(F)*/"), std::string::npos);
    EXPECT_NE(q.SQL().Text().find("::FORNECEDOR FORNECEDOR(R)*/"), std::string::npos);

    q.SQL().SetText(active);
    // A name without a block in the text changes nothing in either direction.
    AlternaBlocosSQL(q, {"NENHUM"}, false);
    AlternaBlocosSQL(q, {"NENHUM"}, true);
    EXPECT_EQ(q.SQL().Text(), active);
}

// Guards the matching of markers when one block name is the tail of another. The opening has to be
// found first, and the closing searched only behind it.
TEST_F(SharedDatabase, OptionalBlockWhoseNameEndsAnother) {
    db::TQuery q;
    q.SQL().SetText("/*XA(I)*/ :P /*XA(F)*/ /*A(I)*/ :Q /*A(F)*/");
    AlternaBlocosSQL(q, {"XA", "A"}, false);
    EXPECT_EQ(q.SQL().Text(), "/*XA(R) ::P XA(R)*/ /*A(R) ::Q A(R)*/\r\n");
    // The first "A(R)*/" stands inside "XA(R)*/", before A's opening.
    AlternaBlocosSQL(q, {"A"}, true);
    EXPECT_EQ(q.SQL().Text(), "/*XA(R) ::P XA(R)*/ /*A(I)*/ :Q /*A(F)*/\r\n");
    // An opening with no closing after it stays as it is.
    q.SQL().SetText("/*B(F)*/ x /*B(I)*/ :Y");
    AlternaBlocosSQL(q, {"B"}, false);
    EXPECT_EQ(q.SQL().Text(), "/*B(F)*/ x /*B(I)*/ :Y\r\n");
}

TEST_F(SharedDatabase, OpenedQueryBelongsToTheCaller) {
    std::unique_ptr<db::TQuery> q;
    // The routine fills the caller's unique_ptr and returns the same object as a bare pointer for
    // convenience; opened must not be deleted. The CR LF in the text becomes two SQL lines.
    db::TQuery* opened = AbreConsulta(q, "SELECT 1 UM FROM DUAL\r\nUNION ALL SELECT 2 FROM DUAL");
    ASSERT_EQ(opened, q.get());
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->SQL().Count(), 2);
    // q is filled even though opening fails, so after an error the caller holds a closed query,
    // not the open one from before.
    EXPECT_THROW(AbreConsulta(q, "SELECT * FROM TORVO.NAO_EXISTE"), db::DatabaseError);
    ASSERT_TRUE(q);  // the new query stays with the caller
    EXPECT_FALSE(q->Active());
}

// The steps work on one query and build on each other, so their order is part of the test:
// inserting a case changes the state that all later ones start from.
TEST_F(SharedDatabase, RecordChangedTellsPendingEdits) {
    run("CREATE TABLE TORVO_VEN.TESTE_REG (ID NUMBER, NOME VARCHAR2(20), FOTO BLOB)");
    run("INSERT INTO TORVO_VEN.TESTE_REG (ID, NOME) VALUES (1, 'A')");
    // The query is given the address of this object; declared first, it is destroyed after the
    // query.
    db::TUpdateSQL upd;
    upd.InsertSQL().Add("INSERT INTO TORVO_VEN.TESTE_REG (ID, NOME) VALUES (:ID, :NOME)");
    upd.ModifySQL().Add("UPDATE TORVO_VEN.TESTE_REG SET NOME = :NOME WHERE ID = :OLD_ID");
    db::TQuery q;
    // Spelled differently from the fixture's "Data_Base", so the lookup of the database by name
    // must ignore case.
    q.SetDatabaseName("data_base");
    q.SetUpdateObject(&upd);
    q.SQL().Add("SELECT ID, NOME, FOTO FROM TORVO_VEN.TESTE_REG WHERE ID = :ID");
    q.ParamByName("ID").SetAsFloat(1);

    struct Case {
        const char* what;
        std::function<void()> step;
        bool changed;
    };
    const Case cases[] = {
        {"closed", [] {}, false},
        {"browse", [&] { q.Open(); }, false},
        {"edit, nothing changed", [&] { q.Edit(); }, false},
        {"edit, same text again", [&] { q.FieldByName("NOME")->SetAsString("A"); }, false},
        {"edit, one field changed", [&] { q.FieldByName("NOME")->SetAsString("B"); }, true},
        {"cancelled", [&] { q.Cancel(); }, false},
        {"insert, every field Null", [&] { q.Insert(); }, false},
        {"insert, one field set", [&] { q.FieldByName("ID")->SetAsFloat(2); }, true},
        {"insert cancelled", [&] { q.Cancel(); }, false},
        {"blob written",
         [&] {
             q.Edit();
             q.FieldByName("FOTO")->SetValue(Value(platform::Bytes{"img"}));
         },
         true},
        {"posted", [&] { q.Post(); }, false},
        {"empty",
         [&] {
             q.Close();
             q.ParamByName("ID").SetAsFloat(99);
             q.Open();
         },
         false},
    };
    for (const auto& c : cases) {
        // The step must run before the check, since it brings the query into the state that the
        // row describes.
        c.step();
        EXPECT_EQ(RegistroAlterado(&q), c.changed) << c.what;
    }
    // A null dataset is accepted and counts as unchanged.
    EXPECT_FALSE(RegistroAlterado(nullptr));
}
