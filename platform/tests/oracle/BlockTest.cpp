// Anonymous blocks the library sends, run by the block interpreter.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/db/SqlTokenizer.h"
#include "platform/oracle/plsql/BlockAst.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

// Lines as the library's query keeps them: each followed by CR LF.
std::string lines(std::initializer_list<const char*> ls) {
    // The last line gets its CR LF too, so the interpreter must accept carriage returns as white
    // space anywhere between tokens, even after the final END.
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\r\n";
    return out;
}

// The handler belongs to the inner block. When the insert fails, control skips the commit, the
// handler does nothing and the outer block ends normally, so the caller learns nothing of the
// failure.
const std::string kAuditBlock =
    lines({"begin", " begin", "  insert into TORVO.LOG_TORVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
           "    values (USER, sysdate, :form, :action, :log ); ", "  commit;", " EXCEPTION WHEN others THEN",
           "   null;", " end;", "end;"});

// Unlike the audit block this one has no handler, so a failing insert would reach the caller.
const std::string kLogBlock = lines(
    {"Begin ", "INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ",
     " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "});

// The user and the time are not bound: the block takes them from USER and sysdate, so they depend
// on the session and its clock.
db::Binds auditBinds(const std::string& log) {
    return {{"form", DataType::String, Value("F_Pagamento_Titulo_Novo")},
            {"action", DataType::String, Value("update")},
            {"log", DataType::String, Value(log)}};
}

// Fixture for running blocks against a small table of its own, created afresh for each test next
// to the tables the tests expect from the base fixture.
class Blocks : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("CREATE TABLE TORVO.TESTE_BLOCO (ID NUMBER, NOME VARCHAR2(30), DATA DATE)");
    }
    // Turns the outcome of a block into text: the database error's message, or "no error" when it
    // ran through. Any other exception passes on and fails the test.
    std::string errorOf(const std::string& block, const db::Binds& binds = {}) {
        try {
            run(block, binds);
        } catch (const db::DatabaseError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Blocks, AuditBlockWritesOneCommittedRow) {
    // Fixing the clock makes sysdate exact, so the DATA column can be compared for equality below.
    options_.clock->setFixed(DateTime::fromDateTime(2024, 5, 2, 14, 0, 0));
    // The caller's transaction is opened first so that the block's own commit is what ends it; the
    // later rollback then finds nothing to undo.
    conn_->startTransaction();
    run(kAuditBlock, auditBinds("Usuário efetuou cancelamento da baixa do título de chave: 7"));
    // Committed by the block itself: another session sees it, a rollback keeps it.
    conn_->rollback();
    auto other = connect("OUTRO", 7);
    db::ResultSet rs = other->run("SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM TORVO.LOG_TORVO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].text(), "APP");
    EXPECT_EQ(rs.rows[0][1].asDate(), DateTime::fromDateTime(2024, 5, 2, 14, 0, 0));
    EXPECT_EQ(rs.rows[0][2].text(), "F_Pagamento_Titulo_Novo");
    EXPECT_EQ(rs.rows[0][3].text(), "update");
    EXPECT_EQ(rs.rows[0][4].text(), "Usuário efetuou cancelamento da baixa do título de chave: 7");
}

TEST_F(Blocks, AuditBlockSwallowsAFailingInsert) {
    // With the table gone the insert raises while the block runs, and the inner handler has to
    // absorb it.
    run("DROP TABLE TORVO.LOG_TORVO");
    EXPECT_NO_THROW(run(kAuditBlock, auditBinds("x")));
}

TEST_F(Blocks, LogBlockCommitsEachRow) {
    conn_->startTransaction();
    for (const char* msg : {"Fornecedor sem CNPJ", "Conta inválida", "Valor zerado"})
        run(kLogBlock, {{"sequencial", DataType::Float, Value(15.0)},
                        {"codigo", DataType::Float, Value(300.0)},
                        {"mensagem", DataType::String, Value(msg)}});
    // Comes after all three runs: only the commit inside each block can have kept the rows.
    conn_->rollback();
    db::ResultSet rs =
        run("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_EQ(rs.rows[1][0].asInt(), 15);
    EXPECT_EQ(rs.rows[1][1].asInt(), 300);
    EXPECT_EQ(rs.rows[1][2].text(), "Conta inválida");
}

TEST_F(Blocks, AFailingBlockLeavesNothingButWhatItCommitted) {
    // The first insert works and the second names a missing table. The error takes the first row
    // back as well, since the block succeeds or fails as a whole.
    EXPECT_NE(errorOf("BEGIN INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (1); "
                      "INSERT INTO TORVO.NAO_EXISTE (ID) VALUES (2); END;"),
              "no error");
    EXPECT_EQ(count("TORVO.TESTE_BLOCO"), 0);

    // Undoing reaches back only to the last commit inside the block: row 1 stays, row 2 goes with
    // the raised error.
    EXPECT_EQ(errorOf("BEGIN INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (1); COMMIT; "
                      "INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (2); "
                      "RAISE_APPLICATION_ERROR(-20001, 'Falhou depois do commit'); END;"),
              "ORA-20001: Falhou depois do commit");
    db::ResultSet rs = run("SELECT ID FROM TORVO.TESTE_BLOCO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 1);

    // A failing plain statement takes nothing of the session's pending work with it.
    conn_->startTransaction();
    run("INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (3)");
    EXPECT_THROW(run("INSERT INTO TORVO.NAO_EXISTE (ID) VALUES (4)"), db::DatabaseError);
    conn_->commit();
    // Row 1 from the block above and row 3 from this transaction. The failed statement undid only
    // itself and left the transaction open for the commit.
    EXPECT_EQ(count("TORVO.TESTE_BLOCO"), 2);
}

// Each case is a block the interpreter does not run, paired with the name its refusal must give.
// The refusal belongs to reading the block, not to running it, so a handler in the text cannot
// catch it.
TEST_F(Blocks, ConstructsOutsideTheSubsetAreRefusedByName) {
    struct Refusal {
        const char* block;
        const char* construct;
    } cases[] = {
        {"BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;", "WHILE"},
        {"BEGIN LOOP EXIT; END LOOP; END;", "LOOP"},
        {"BEGIN FOR i IN 1..3 LOOP NULL; END LOOP; END;", "FOR numérico"},
        {"BEGIN EXECUTE IMMEDIATE 'DROP TABLE X'; END;", "EXECUTE"},
        {"DECLARE r TORVO.TESTE_BLOCO%ROWTYPE; BEGIN NULL; END;", "%ROWTYPE"},
        {"DECLARE CURSOR c(p NUMBER) IS SELECT 1 FROM DUAL; BEGIN NULL; END;", "CURSOR com parâmetros"},
        {"DECLARE b BOOLEAN; BEGIN NULL; END;", "tipo BOOLEAN"},
        {"BEGIN NULL; EXCEPTION WHEN MEU_ERRO THEN NULL; END;", "WHEN MEU_ERRO"},
        {"BEGIN DELETE FROM TORVO.TESTE_BLOCO RETURNING ID BULK COLLECT INTO v; END;", "RETURNING BULK COLLECT INTO"},
        {"BEGIN TORVO.PKG.PROC(p => 1); END;", "argumento nomeado =>"},
        {"BEGIN ROLLBACK TO SAVEPOINT s; END;", "ROLLBACK TO SAVEPOINT"},
        // even where a handler would swallow any error at run time
        {"BEGIN IF SQL%BULK_ROWCOUNT(1) = 0 THEN NULL; END IF; EXCEPTION WHEN OTHERS THEN NULL; END;",
         "SQL%BULK_ROWCOUNT"},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN FOR r IN c LOOP NULL; END LOOP; "
         "IF c%ROWCOUNT > 0 THEN NULL; END IF; END;",
         "C%ROWCOUNT"},
    };
    for (const auto& c : cases) {
        // The construct is nested behind an insert that would succeed. The count of zero after the
        // loop shows that the whole text is checked before its first statement runs.
        std::string block = std::string("BEGIN INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (9); ") + c.block + " END;";
        EXPECT_EQ(errorOf(block), std::string("Construção PL/SQL não suportada: ") + c.construct) << c.block;
    }
    EXPECT_EQ(count("TORVO.TESTE_BLOCO"), 0);
}

// The nesting comes from the text: 100,000 nested blocks (or branches) end
// in a clear refusal, quickly and without exhausting the stack; a deep but
// sane nesting still runs.
TEST_F(Blocks, NestingBeyondTheLimitIsRefusedQuickly) {
    // Builds n openings, one NULL statement and n closings; the statement is there because a
    // PL/SQL block or branch may not be empty.
    auto nested = [](int n, const std::string& open, const std::string& close) {
        std::string b;
        for (int i = 0; i < n; ++i) b += open;
        b += "NULL; ";
        for (int i = 0; i < n; ++i) b += close;
        return b;
    };
    // The branches get a BEGIN and END around them, since an IF cannot stand alone as a block.
    for (const std::string& block :
         {nested(100000, "BEGIN ", "END; "), "BEGIN " + nested(100000, "IF 1 = 1 THEN ", "END IF; ") + "END;"}) {
        const std::string refusal =
            "Construção PL/SQL não suportada: mais de 255 níveis de blocos, laços ou condições aninhados";
        // The parser alone: the time is its own, not the engine's passes over a text of a megabyte.
        const plsql::Tokens tokens = db::tokenizeSql(block);
        // A steady clock is not moved by changes to the system time, so the limit of one second
        // measures elapsed time alone. The tokens are made before it starts.
        const auto start = std::chrono::steady_clock::now();
        try {
            plsql::parseBlock(tokens);
            ADD_FAILURE() << "parsed";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.what(), refusal);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // The same text again by the ordinary route: the refusal has to reach the caller with the
        // same wording.
        EXPECT_EQ(errorOf(block), refusal) << "and through the connection, before anything runs";
    }
    // Fifty levels are well under the limit of 255 and must run without an error.
    run(nested(50, "BEGIN ", "END; "));
}

TEST_F(Blocks, VariablesCursorsAndControlFlow) {
    // No start value is given, so the sequence begins at 1 and the copies get the keys 101 and
    // 102. Adding 100 also keeps them outside the cursor's ID < 100.
    run("CREATE SEQUENCE TORVO.SQ_TESTE_BLOCO");
    run("INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (1, 'um')");
    run("INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (2, 'dois')");
    // Copies every row under a new key from the sequence, marks the copies by
    // an IF on the loop record, and counts them into a variable.
    run(R"(DECLARE
             v_novo    NUMBER;
             v_total   INTEGER := 0;
             v_sufixo  VARCHAR2(10) DEFAULT :sufixo;
             CURSOR c_origem IS SELECT ID, NOME FROM TORVO.TESTE_BLOCO WHERE ID < 100 ORDER BY ID;
           BEGIN
             FOR r IN c_origem LOOP
               SELECT TORVO.SQ_TESTE_BLOCO.NEXTVAL + 100 INTO v_novo FROM DUAL;
               IF r.ID = 1 THEN
                 INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (v_novo, r.NOME || v_sufixo);
               ELSIF r.NOME = 'dois' THEN
                 INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (v_novo, UPPER(r.NOME) || v_sufixo);
               ELSE
                 NULL;
               END IF;
               v_total := v_total + SQL%ROWCOUNT;
             END LOOP;
             UPDATE TORVO.TESTE_BLOCO SET DATA = SYSDATE WHERE ID > 100;
             IF SQL%ROWCOUNT <> v_total THEN
               RAISE_APPLICATION_ERROR(-20002, 'contagem ' || v_total);
             END IF;
           END;)",
        {{"sufixo", DataType::String, Value("-c")}});
    // Row 1 takes the IF branch and becomes um-c under 101; row 2 takes the ELSIF and becomes
    // DOIS-c under 102. Each insert leaves SQL%ROWCOUNT at 1, so v_total ends at 2. The update of
    // the copies also touches 2 rows, so the block does not raise its own error.
    db::ResultSet rs = run("SELECT ID, NOME FROM TORVO.TESTE_BLOCO WHERE ID > 100 ORDER BY ID");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 101);
    EXPECT_EQ(rs.rows[0][1].text(), "um-c");
    EXPECT_EQ(rs.rows[1][1].text(), "DOIS-c");
}

TEST_F(Blocks, UpdateElseInsertBySqlRowcount) {
    // SQL%NOTFOUND speaks of the UPDATE just before it. The first run finds no row 5 and inserts
    // it; the second updates that row and skips the insert, leaving one row. Binds are matched by
    // name: each occurs twice in the text, and in another order than they are passed.
    const std::string block =
        "BEGIN UPDATE TORVO.TESTE_BLOCO SET NOME = :nome WHERE ID = :id; "
        "IF SQL%NOTFOUND THEN INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (:id, :nome); END IF; COMMIT; END;";
    run(block, {{"id", DataType::Float, Value(5.0)}, {"nome", DataType::String, Value("primeiro")}});
    run(block, {{"id", DataType::Float, Value(5.0)}, {"nome", DataType::String, Value("segundo")}});
    db::ResultSet rs = run("SELECT NOME FROM TORVO.TESTE_BLOCO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].text(), "segundo");
}

TEST_F(Blocks, SelectIntoAndExceptionHandlers) {
    // Two rows share ID 1 on purpose: selecting ID 1 into a variable finds too many rows, and
    // selecting ID 2 finds none.
    run("INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (1, 'a')");
    run("INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (1, 'b')");
    EXPECT_EQ(errorOf("DECLARE v VARCHAR2(10); BEGIN SELECT NOME INTO v FROM TORVO.TESTE_BLOCO WHERE ID = 2; END;"),
              "ORA-01403: no data found");
    EXPECT_EQ(errorOf("DECLARE v VARCHAR2(10); BEGIN SELECT NOME INTO v FROM TORVO.TESTE_BLOCO WHERE ID = 1; END;"),
              "ORA-01422: exact fetch returns more than requested number of rows");
    // Five characters into a VARCHAR2(1): an assignment that does not fit raises instead of
    // cutting the text.
    EXPECT_EQ(errorOf("DECLARE v VARCHAR2(1); BEGIN v := 'longo'; END;"),
              "ORA-06502: PL/SQL: numeric or value error: character string buffer too small");
    // Handled in an inner block: the outer block goes on, with the message at hand.
    run(R"(DECLARE v VARCHAR2(200);
           BEGIN
             BEGIN
               SELECT NOME INTO v FROM TORVO.TESTE_BLOCO WHERE ID = 2;
             EXCEPTION
               WHEN TOO_MANY_ROWS THEN v := 'muitas';
               WHEN NO_DATA_FOUND THEN v := SQLERRM;
             END;
             INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (3, SUBSTR(v, 1, 30));
           END;)");
    // The handlers are tried by name: TOO_MANY_ROWS does not match and NO_DATA_FOUND does, so v
    // holds the message from SQLERRM. It has 24 characters, so SUBSTR to the column's width of 30
    // cuts nothing.
    EXPECT_EQ(scalar("SELECT NOME FROM TORVO.TESTE_BLOCO WHERE ID = 3").text(), "ORA-01403: no data found");
    // RAISE; hands the error on after the handler's own work, which the
    // block's failure then takes back.
    EXPECT_EQ(errorOf("BEGIN INSERT INTO TORVO.NAO_EXISTE VALUES (1); EXCEPTION WHEN OTHERS THEN "
                      "INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (4); RAISE; END;")
                  .substr(0, 10),
              "ORA-00942:");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.TESTE_BLOCO WHERE ID = 4").asInt(), 0);
}

// The key a statement made, read back into the block's variables.
TEST_F(Blocks, ReturningIntoVariables) {
    // Starts at 41 so that the generated key is known: the first insert returns 41 into v_id, and
    // the second uses 41 + 100.
    run("CREATE SEQUENCE TORVO.SQ_TESTE_RETORNO START WITH 41");
    run("DECLARE v_id NUMBER; v_nome VARCHAR2(30); BEGIN "
        "INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (TORVO.SQ_TESTE_RETORNO.NEXTVAL, :nome) "
        "RETURNING ID, UPPER(NOME) INTO v_id, v_nome; "
        "INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (v_id + 100, v_nome); "
        "UPDATE TORVO.TESTE_BLOCO SET NOME = 'x' WHERE ID = 999 RETURNING ID INTO v_id; "
        "INSERT INTO TORVO.TESTE_BLOCO (ID, NOME) VALUES (NVL(v_id, -1), 'nada'); END;",
        {{"nome", {}, Value("ana")}});
    // Ordered by ID the rows are -1, 41 and 141. The update of ID 999 matches nothing and sets
    // v_id to null, losing the 41 it held, so NVL supplies the -1.
    db::ResultSet rs = run("SELECT ID, NOME FROM TORVO.TESTE_BLOCO ORDER BY ID");
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_EQ(rs.rows[0][0].asInt(), -1);  // no row updated: the variable is null
    EXPECT_EQ(rs.rows[1][1].text(), "ana");
    EXPECT_EQ(rs.rows[2][0].asInt(), 141);
    EXPECT_EQ(rs.rows[2][1].text(), "ANA");
    // More rows than the variables take: refused, and the block undone.
    EXPECT_EQ(
        errorOf(
            "DECLARE v NUMBER; BEGIN UPDATE TORVO.TESTE_BLOCO SET NOME = 'y' WHERE ID > 0 RETURNING ID INTO v; END;"),
        "ORA-01422: exact fetch returns more than requested number of rows");
    // Keys 41 and 141 both match ID > 0. The update had changed them before the INTO failed, so
    // finding no 'y' shows that it was undone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.TESTE_BLOCO WHERE NOME = 'y'").asInt(), 0);
}

TEST_F(Blocks, ServerProceduresWithBindsAndVariables) {
    // The package keeps the value for the session: a separate query afterwards reads back the 3
    // set by this block.
    run("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;", {{"empresa", DataType::Float, Value(3.0)}});
    EXPECT_EQ(scalar("select TORVO.PKG_TORVO.Get_Empresa EMPRESA from dual").asInt(), 3);
    run("BEGIN TORVO.SET_NLS_PARAMETERS; END;");
    EXPECT_TRUE(oracleSession(*conn_).nlsSet);

    // A test's stand-in with an OUT argument: doubles its first argument into the second.
    options_.registry->registerProcedure("TORVO_FIN.PKG_TESTE.DOBRA", [](CallContext&, std::vector<Value>& args) {
        // Arguments arrive by reference, and what is written to the second one is copied back into
        // the block's variable. Using at makes a call with too few arguments throw instead of
        // writing out of bounds.
        args.at(1) = Value(args.at(0).asDouble() * 2);
    });
    run("DECLARE v_saida NUMBER; BEGIN TORVO_FIN.PKG_TESTE.DOBRA(:entrada + 1, v_saida); "
        "INSERT INTO TORVO.TESTE_BLOCO (ID) VALUES (v_saida); END;",
        {{"entrada", DataType::Float, Value(20.0)}});
    // The first argument is an expression, 20 + 1, evaluated before the call; the procedure
    // doubles it to 42.
    EXPECT_EQ(scalar("SELECT ID FROM TORVO.TESTE_BLOCO").asInt(), 42);

    run("INSERT INTO TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO (CHAVE) VALUES (1)");
    // Covers two short forms that Oracle accepts: a procedure without arguments called without
    // parentheses, and DELETE without FROM.
    run("BEGIN  TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
        "DELETE TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(count("TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);

    // A procedure that is not registered raises Oracle's error for an undeclared identifier,
    // carrying the full name as called.
    EXPECT_EQ(errorOf("BEGIN TORVO.PKG_NADA.PROC(1); END;"),
              "ORA-06550: PLS-00201: identifier 'TORVO.PKG_NADA.PROC' must be declared");
}

}  // namespace
}  // namespace platform::oracle::testing
