#pragma once
// An Oracle-speaking embedded database with the repository's schema, the
// shared database object "Data_Base" attached to one session, a scripted
// user and a small payment: account 10 (bank 409) pays two titles and one
// transfer; account 11 is another account of the same company.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/ScriptedDialogs.h"

namespace platform::host::testing {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("torvo_remit_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "remessa");
        // The database keeps Windows directories: drive C is the test's folder.
        if (const char* antes = std::getenv("TORVO_DRIVE_ROOTS")) raizesAntes_ = antes;
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        // Loading the schema takes far longer than copying its file: the
        // first set-up of a process builds the database (seeded or not) and
        // keeps a copy, which every later one (a table's next row) opens.
        dialogs_ = std::make_unique<platform::ui::ScriptedDialogs>();
        const std::filesystem::path banco = dir_ / "torvo.db";
        const std::filesystem::path& modelo = Modelo::de(seeded_);
        if (std::filesystem::exists(modelo)) {
            copia(modelo, banco);
            abre(banco);
        } else {
            abre(banco);
            if (seeded_) seed();
            // Copied closed, so that no session of this test goes with it.
            database_.reset();
            conn_.reset();
            db_.reset();
            std::filesystem::create_directories(modelo.parent_path());
            copia(banco, modelo);
            abre(banco);
        }
    }
    void TearDown() override {
        EXPECT_EQ(dialogs_->Verify(), "");
        if (raizesAntes_)
            ::setenv("TORVO_DRIVE_ROOTS", raizesAntes_->c_str(), 1);
        else
            ::unsetenv("TORVO_DRIVE_ROOTS");
        raizesAntes_.reset();
        dialogs_.reset();
        database_.reset();
        conn_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    // The database's file and its write-ahead log, if one was left.
    static void copia(const std::filesystem::path& de, const std::filesystem::path& para) {
        for (const char* sufixo : {"", "-wal"}) {
            const std::filesystem::path origem = de.string() + sufixo;
            if (std::filesystem::exists(origem)) std::filesystem::copy_file(origem, para.string() + sufixo);
        }
    }
    void abre(const std::filesystem::path& banco) {
        db_ = platform::oracle::openOracleDatabase(banco.string());
        conn_ = db_->connect();
        database_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        database_->SetHandle(conn_.get());
    }

    // The process's built databases, seeded and not, removed when it ends
    // (by the process that made them, not by a child forked from it).
    class Modelo {
    public:
        static const std::filesystem::path& de(bool seeded) {
            static Modelo m;
            return seeded ? m.semeado_ : m.vazio_;
        }
        ~Modelo() {
            std::error_code ec;
            if (::getpid() == dono_) std::filesystem::remove_all(pasta_, ec);
        }

    private:
        Modelo()
            : dono_(::getpid()),
              pasta_(std::filesystem::temp_directory_path() / ("torvo_remit_modelo_" + std::to_string(dono_))),
              semeado_(pasta_ / "semeado.db"),
              vazio_(pasta_ / "vazio.db") {
            std::error_code ec;
            std::filesystem::remove_all(pasta_, ec);
        }
        pid_t dono_;
        std::filesystem::path pasta_, semeado_, vazio_;
    };

    void sql(const std::string& text) { conn_->run(text, {}); }
    platform::Value scalar(const std::string& text) {
        platform::db::ResultSet rs = conn_->run(text, {});
        return rs.rows.empty() || rs.rows[0].empty() ? platform::Value() : rs.rows[0][0];
    }
    std::string remessaDir() const { return (dir_ / "remessa").string() + "/"; }
    // The same folder as the database keeps it, through drive C.
    static std::string remessaDirWindows() { return "C:\\remessa\\"; }

    // 16/12/2026, the payment date of payment 100.
    static constexpr const char* kDataPagamento = "TO_DATE('16/12/2026','DD/MM/YYYY')";

    void seed() {
        sql("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)");
        sql("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')");
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (409, 'UNIBANCO', 'CNAB 320')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (10, 1, 409, '0123', '456789', '5')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (11, 1, 409, '0123', '999999', '1')");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
            "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES (10, '" +
            remessaDirWindows() + "', NULL)");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
            "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES (11, '" +
            remessaDirWindows() + "', 5)");
        sql(std::string(
                "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (100, 7, 1, 10, ") +
            kDataPagamento + ", 'A')");
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
            "VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81')");
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
            "VALUES (2, 'JOSÉ DA SILVA', 'F', '529.982.247-25')");
        title(501, 1, "NF-501", 100.00, "01");
        title(502, 2, "NF-502", 250.50, "03");
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (901, 100, 11, '01', '01', 49.50)");
    }

    // A title of supplier `fornecedor` in payment 100, item key = title key + 1000.
    void title(int seq, int fornecedor, const std::string& numero, double valor, const std::string& modalidade) {
        std::string v = platform::Value(valor).toString();
        for (char& c : v)
            if (c == ',') c = '.';
        std::string s = std::to_string(seq);
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (" +
            s + ", 1, " + std::to_string(fornecedor) + ", '" + numero + "', " + kDataPagamento + ", " + kDataPagamento +
            ", " + v + ")");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR) VALUES (" +
            s + ", " + s + ", 409, '" + modalidade + "', '01', '409')");
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            std::to_string(seq + 1000) + ", 100, " + s + ", " + s + ", " + v + ")");
    }

    bool seeded_ = true;  // a fixture that loads other data clears it
    std::filesystem::path dir_;
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> db_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    std::unique_ptr<platform::db::TDatabase> database_;
    std::unique_ptr<platform::ui::ScriptedDialogs> dialogs_;
    std::optional<std::string> raizesAntes_;
};

}  // namespace platform::host::testing
