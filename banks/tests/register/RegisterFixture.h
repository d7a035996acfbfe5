/*
 * Gives each test a database of its own in a temporary directory and takes it down again
 * afterwards. The constructor opens engine, connection and dialogs and then seeds the rows; a test
 * calls abreLista first, moves with vaiPara or edits with altera, and reads the outcome with
 * scalar, committed or banco. The screens are reached through the global Application and F_Banco,
 * so two fixtures cannot be alive at once in one process.
 */
#pragma once
// The bank register over an Oracle-speaking embedded database with the
// repository's schemas: the library's database "Data_Base", the global
// look-up dialogs, a scripted user, and a small register of banks,
// agencies, accounts, homologations, histories and products. F_Banco is
// created and shown as the payment-modality screen does it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banks/U_Banco.h"
#include "banks/U_TipoCodBar.h"
#include "framework/GlobalDialogs.h"
#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace banks::testing {

using platform::Value;
using namespace platform::ui;

class RegisterFixture : public ::testing::Test {
protected:
    RegisterFixture() {
        Application().Reset();
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // tests of one program apart: process 812 uses torvo_banks_812_0, then torvo_banks_812_1.
        dir_ = std::filesystem::temp_directory_path() /
               ("torvo_banks_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids come round again, so a directory of this name may be left from a run that
        // ended before its destructor.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::oracle::registerCoreStandIns(*options_.registry);
        engine_ = platform::oracle::openOracleDatabase((dir_ / "torvo.db").string(), options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=APP", "USER ID=42"});
        // database_ gets a bare pointer while conn_ keeps the ownership, which is why the
        // destructor closes database_ before it resets conn_.
        database_.SetHandle(conn_.get());
        // The handler keeps this fixture's address, so it must not be called once the fixture is
        // gone.
        Application().OnException = [this](TComponent*, const std::exception& e) { errors.push_back(e.what()); };
        framework::CriaDialogosGlobais();
        semeia();
    }
    // Takes things down from the user inwards: the form while Application and the connection still
    // exist, then the handle, the connection and the engine, and the directory last, when the
    // engine no longer holds its file.
    ~RegisterFixture() override {
        // Any text from Verify fails the test here, even when its body has passed.
        EXPECT_EQ(script.Verify(), "");
        if (F_Banco) F_Banco->Free();
        Application().Reset();
        database_.Close();
        conn_.reset();
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    void run(const std::string& sql) { conn_->run(sql, {}); }
    // Gives the first column of the first row; a query without rows gives a default Value instead
    // of failing.
    Value scalar(const std::string& sql) {
        platform::db::ResultSet rs = conn_->run(sql, {});
        return rs.rows.empty() ? Value() : rs.rows[0][0];
    }
    // What another session sees: committed work only.
    Value committed(const std::string& sql) {
        // The second connection has a transaction of its own, so comparing this result with scalar
        // tells a pending change from a stored one.
        auto other = engine_->connect(platform::TStrings{"USER NAME=OUTRO"});
        platform::db::ResultSet rs = other->run(sql, {});
        return rs.rows.empty() ? Value() : rs.rows[0][0];
    }

    // Banks 341 (a homologated account of its own agency), 237 (a
    // homologated account elsewhere whose correspondent account is at its
    // agency), 33 (none). Histories 10 and 11 credit, 20 debit. Products 1 to
    // 3, bank 341 having 1. Types of 341: 1 (default, two barcode rows and a
    // typed-line row) and 2; of 237: 3.
    void semeia() {
        for (const char* s :
             {"SQ_TIPO_CODBAR", "SQ_CONFIG_BOLETO", "SQ_HISTOR_CONCILIACAO_EXTRATO", "SQ_BANCO_PRODUTO_FINANCEIRO"}) {
            // Past the keys seeded here.
            run(std::string("DROP SEQUENCE TORVO_FIN.") + s);
            // The highest key seeded below is 13, in CONFIG_BOLETO, so keys drawn from 50 up
            // cannot collide with it.
            run(std::string("CREATE SEQUENCE TORVO_FIN.") + s + " START WITH 50");
        }
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, BANCO_CORRESPONDENTE, LEIAUTE_PAGFOR, "
            "NUMERO_INICIAL_REMESSA_PAGFOR, TAXA, CIDADE) VALUES (341, 'ITAU', 'www.itau.com.br', 0, 'CNAB 240', 5, "
            "1.5, 'SAO PAULO')");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, BANCO_CORRESPONDENTE) VALUES (237, "
            "'BRADESCO', 'www.bradesco.com.br', 0)");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, BANCO_CORRESPONDENTE, "
            "NUMERO_INICIAL_REMESSA_PAGFOR) VALUES (33, 'SANTANDER', 'www.santander.com.br', 0, 9)");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
        // Rows go in parents first: bank, agency, account, homologation. Bank 33 gets no agency,
        // so nothing further down can lead to it.
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (10, 341, '0001')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (30, 237, '0003')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (20, 1, '0002')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA) VALUES (100, 10)");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA) VALUES (300, 30)");
        // Account 400 is at agency 20 of bank 1, but its correspondent 300 is at agency 30 of bank
        // 237. Homologation 2 therefore reaches 237 only through the correspondent, while
        // homologation 1 reaches 341 directly by account 100 and agency 10. Account 300 must be
        // inserted before this row names it.
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
            "SEQ_CONTA_CORRESPONDENTE) VALUES (400, 20, 300)");
        run("INSERT INTO TORVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 100)");
        run("INSERT INTO TORVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 400)");
        // A history has no credit or debit mark itself; it takes the TIPO of its kind, so 10 and
        // 11 are 'C' through kind 1 and 20 is 'D' through kind 2.
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES (1, 'ENTRADA', 'C')");
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES (2, 'SAIDA', 'D')");
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (10, 'DEPOSITO', 1)");
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (11, 'TED RECEBIDA', 1)");
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (20, 'TARIFA', 2)");
        // From here on most inserts name no columns, so their values must follow the column order
        // of the schema's tables.
        run("INSERT INTO TORVO_FIN.PRODUTO_FINANCEIRO VALUES (1, 'CDB')");
        run("INSERT INTO TORVO_FIN.PRODUTO_FINANCEIRO VALUES (2, 'FUNDO DI')");
        run("INSERT INTO TORVO_FIN.PRODUTO_FINANCEIRO VALUES (3, 'POUPANCA')");
        run("INSERT INTO TORVO_FIN.BANCO_PRODUTO_FINANCEIRO VALUES (7, 1, 341)");
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR VALUES (1, 341, 'ITAU PADRAO', 1)");
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR VALUES (2, 341, 'ITAU OUTRO', 0)");
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR VALUES (3, 237, 'BRADESCO', 0)");
        // The last value separates the rows of type 1: 0 for the barcode rows 11 and 12, 1 for the
        // typed-line row 13.
        run("INSERT INTO TORVO_FIN.CONFIG_BOLETO VALUES (11, NULL, 1, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)");
        run("INSERT INTO TORVO_FIN.CONFIG_BOLETO VALUES (12, NULL, 1, 4, 'Nosso número', 'NOSSO_NUMERO', 20, 5, 0)");
        run("INSERT INTO TORVO_FIN.CONFIG_BOLETO VALUES (13, NULL, 1, 9, 'Nosso número', 'NOSSO_NUMERO', 22, 5, 1)");
        // Without the commit, committed would see none of these rows, and a rollback in a test
        // would take them away.
        run("COMMIT");
    }

    // The list created and shown as the "Cadastrar Bancos" buttons do it.
    void abreLista() {
        // vaiPara, altera and banco dereference F_Banco, so this has to run before them. The
        // destructor frees the form.
        F_Banco = Create<TF_Banco>(&Application(), "F_Banco");
        F_Banco->Show();
    }
    // A failed ASSERT_TRUE returns from this function only; the caller goes on unless it checks
    // for the failure.
    void vaiPara(double codigo) { ASSERT_TRUE(F_Banco->Q_Banco.Locate("CODIGO_BANCO", Value(codigo))); }
    // Changes the bank through its detail screen; Acoes acts on the shown screen.
    void altera(double codigo, const std::function<void(TF_Banco_Detalhe&)>& acoes) {
        vaiPara(codigo);
        // The handler is set before the click because the modal screen runs inside that click. It
        // holds acoes by reference, which is good only while altera is running.
        script.OnModal("F_Banco_Detalhe", [&](TForm& f) {
            acoes(static_cast<TF_Banco_Detalhe&>(f));
            // The actions may have closed the screen themselves, by saving or cancelling; B_Grava
            // is pressed only if it is still open.
            if (f.Visible()) f.UserClick("B_Grava");
        });
        F_Banco->UserClick("B_Altera");
    }
    db::TDataSet& banco() { return F_Banco->Q_Banco; }

    ScriptedDialogs script;
    // Messages of the exceptions that reach Application. The destructor does not look at them, so
    // a test that expects none must check the list.
    std::vector<std::string> errors;

private:
    std::filesystem::path dir_;
    // The constructor dereferences the registry, so it must be created here and not left null.
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    platform::db::TDatabase database_{"Data_Base"};
};

}  // namespace banks::testing
