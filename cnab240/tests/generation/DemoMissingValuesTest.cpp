// Who a payment pays and which bill it pays, on the host's demo payments of
// all eleven writers: the payee's name, its CPF/CNPJ (whatever
// validar_cnpj_cpf says) and a bill's barcode, each NULL or blank on every
// item of the writer's payment. Each run is refused by the item checks with
// a message naming a title and the column, leaves no file and the payment
// unsent; the clean payment is still written and sent.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoHSBC.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/GeraPagamentoEletronicoSantander.h"
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Component.h"
#include "remittance/GeraPagamentoEletronicoBradesco.h"
#include "remittance/GeraPagamentoEletronicoCitiBank.h"
#include "remittance/GeraPagamentoEletronicoSafra.h"
#include "remittance/GeraPagamentoEletronicoUnibanco.h"
#include "torvo_source_dir.h"

namespace cnab240::testing {
namespace {

namespace fs = std::filesystem;
using Escritor = void (*)(platform::host::TF_Enviar_Pagamento_Banco&, platform::host::TF_Enviar_Pagamento_Banco_Senha&);

// What each run of a writer must log, stated by hand: the first title of
// its demo payment whose records write the column.
struct Demo {
    // Label of the writer in the failure traces; it plays no part in the generation.
    const char* nome;
    // Called through a plain function pointer, so one test body can drive writers that live in
    // different headers and namespaces.
    Escritor escritor;
    // SEQUENCIAL_PAGAMENTO of the writer's demo payment. It picks the rows that are blanked and
    // the row whose SITUACAO is read back.
    int pagamento;
    // The three messages are compared whole with a log line, so a change to a writer's wording or
    // to the title numbers of the demo script must be repeated here.
    const char* semNome;
    const char* semInscricao;
    // The title can differ from the one in the other two messages, because only a bill needs a
    // barcode: for payment 1 the name fails at 101-1/1 but the barcode first fails at 103-3/1.
    const char* semBarras;
    // Where the clean file carries the payee's name (first position, text).
    int posicaoNome;
    // Kept to unaccented letters, so strlen gives the number of columns to compare.
    const char* nomeEscrito;
};

// One row per writer, in payment order 1 to 11. A new writer needs a payment in the demo script as
// well as a row here.
const Demo kDemos[] = {
    {"Pagfor 500", remittance::GeraPagamentoEletronicoBradesco, 1,
     "Título 101-1/1: nome do favorecido não informado(a).", "Título 101-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 103-3/1: campo livre do código de barras não informado(a).", 18, "FORNECEDOR ACAO LTDA"},
    {"Safra 400", remittance::GeraPagamentoEletronicoSafra, 2, "Título 201-1/1: nome do favorecido não informado(a).",
     "Título 201-1/1: CPF/CNPJ do favorecido não informado(a).", "Título 203-3/1: código de barras não informado(a).",
     264, "JOSE DA SILVA"},
    // A Citibank item without its typed line is an account credit: it is
    // refused for the account it then lacks.
    {"Citibank", remittance::GeraPagamentoEletronicoCitiBank, 3, "Título 301-1/1: nome do favorecido não informado(a).",
     "Título 301-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 304-4/1: agência do favorecido não informado(a).", 167, "FORNECEDOR ACAO LTDA"},
    {"Unibanco 320", remittance::GeraPagamentoEletronicoUnibanco, 4,
     "Título 401-1/1: nome do favorecido não informado(a).", "Título 401-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 404-4/1: campo livre do código de barras não informado(a).", 95, "FORNECEDOR ACAO LTDA"},
    {"Banco do Brasil", GeraPagamentoEletronicoBrasil, 5, "Título 501-1/1: nome do favorecido não informado(a).",
     "Título 501-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 503-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
    {"HSBC", GeraPagamentoEletronicoHSBC, 6, "Título 601-1/1: nome do favorecido não informado(a).",
     "Título 601-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 603-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
    {"Real", GeraPagamentoEletronicoReal, 7, "Título 701-1/1: nome do favorecido não informado(a).",
     "Título 701-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 703-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
    {"Santander", GeraPagamentoEletronicoSantander, 8, "Título 801-1/1: nome do favorecido não informado(a).",
     "Título 801-1/1: CPF/CNPJ do favorecido não informado(a).", "Título 803-3/1: código de barras não informado(a).",
     44, "FORNECEDOR ACAO LTDA"},
    {"Itaú", GeraPagamentoEletronicoItau, 9, "Título 901-1/1: nome do favorecido não informado(a).",
     "Título 901-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 903-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
    {"Bradesco CNAB 240", GeraPagamentoEletronicoBradescoCNAB240, 10,
     "Título 1001-1/1: nome do favorecido não informado(a).",
     "Título 1001-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 1003-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
    {"CNAB 240 genérico", GeraPagamentoEletronicoCNAB240, 11, "Título 1101-1/1: nome do favorecido não informado(a).",
     "Título 1101-1/1: CPF/CNPJ do favorecido não informado(a).",
     "Título 1103-3/1: campo livre do código de barras não informado(a).", 44, "FORNECEDOR ACAO LTDA"},
};

// Gives each run a private database with the demo payments and an output directory, and offers
// helpers to blank columns and read back the outcome. The first SetUp of the process pays for the
// script and keeps the result as a model file; later ones put that model in place of the fresh
// database.
class DemoMissingValues : public Cnab240Fixture {
protected:
    // Set in the constructor because the base SetUp runs after it and so already finds the flag
    // cleared.
    DemoMissingValues() { seeded_ = false; }
    // The demo script runs once a process; every case starts from a copy of
    // the database it made.
    void SetUp() override {
        Cnab240Fixture::SetUp();
        fs::create_directories(dir_ / "PAGFOR");
        // A function-local static: built by the first SetUp, shared by the later ones and
        // destroyed at process exit, which removes the model file.
        static const Copia modelo;
        const fs::path banco = dir_ / "torvo.db";
        // Read before anything is copied: false on the first SetUp, when the script must run and
        // its result be saved, true afterwards.
        const bool feito = fs::exists(modelo.arquivo);
        if (!feito) platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
        // The handles on the database are dropped before its file is copied or replaced, so
        // neither happens under an open connection; abre opens the file again at the end on both
        // paths.
        database_.reset();
        conn_.reset();
        db_.reset();
        if (feito) {
            // The -wal file goes too, since a log left by the database being replaced does not
            // belong to the copy.
            for (const char* sufixo : {"", "-wal"}) fs::remove(banco.string() + sufixo);
            copia(modelo.arquivo, banco);
        } else {
            copia(banco, modelo.arquivo);
        }
        abre(banco);
    }
    struct Copia {
        // Process that created the object. A forked child inherits a copy of it and must not
        // delete the file its parent still uses.
        const pid_t dono = ::getpid();
        // The process id in the name keeps test processes running at the same time from sharing
        // one model.
        const fs::path arquivo =
            fs::temp_directory_path() / ("torvo_demo_remessa_" + std::to_string(::getpid()) + ".db");
        // Process ids are reused, so a file of the same name may remain from an earlier run. Left
        // there, it would make the first SetUp skip the script and start from old data.
        Copia() {
            for (const char* sufixo : {"", "-wal"}) fs::remove(arquivo.string() + sufixo);
        }
        ~Copia() {
            // The error_code overload keeps a failed removal from throwing out of the destructor.
            std::error_code ec;
            if (::getpid() == dono)
                for (const char* sufixo : {"", "-wal"}) fs::remove(arquivo.string() + sufixo, ec);
        }
    };
    // Both screens are built anew for each call, so nothing held in them passes from one run to
    // the next. An exception from the writer goes through to the caller.
    void gera(const Demo& d) {
        platform::host::THostEnviarPagamento envio(d.pagamento);
        platform::host::THostConfirmacao senha(true);
        d.escritor(envio, senha);
    }
    // Directory order is unspecified, so callers rely only on the count, or on the front entry
    // once the count is known to be one.
    std::vector<std::string> arquivosDemo() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_ / "PAGFOR")) out.push_back(e.path().string());
        return out;
    }
    // The test expects "A" while the payment is unsent and "E" once its file has been generated.
    std::string situacao(const Demo& d) {
        return scalar("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                      std::to_string(d.pagamento))
            .toString();
    }
    // The column set to `valor` on every title item of the demo payment.
    void naModalidade(const Demo& d, const char* coluna, const std::string& valor) {
        // `valor` is spliced in as SQL text, so the caller passes NULL bare and a blank with its
        // own quotes.
        sql(std::string("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET ") + coluna + " = " + valor +
            " WHERE ID_TITULO_PAGAR_MODALIDADE IN (SELECT ID_TITULO_PAGAR_MODALIDADE "
            "FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
            std::to_string(d.pagamento) + ")");
    }
};

// Makes nine runs for each writer: one clean, then four cases with two values each. The clean run
// shows that the demo payment is good as it stands, so a later refusal comes from the blanked
// columns.
TEST_F(DemoMissingValues, EachWriterRefusesAPaymentWithoutThePayeeOrTheBarcode) {
    struct Caso {
        const char* coluna;
        const char* validar;  // validar_cnpj_cpf
        // Columns blanked together, so that none of them can supply the value in place of another.
        std::vector<const char*> daModalidade;
        // Null when there is no such column, as for the barcode, and then the supplier table is
        // left alone.
        const char* doFornecedor;  // the supplier's column a writer falls back on
        // Pointer to a member of Demo: the case chooses which message applies and the writer's row
        // supplies its text.
        const char* Demo::*mensagem;
    };
    // The tax number appears twice, with validation on and off, and expects the same message both
    // times: a missing number is refused even when its digits are not checked.
    const Caso casos[] = {
        {"name", "1", {"RAZAO_SOCIAL_FAVORECIDO"}, "RAZAO_SOCIAL", &Demo::semNome},
        {"tax number", "1", {"CNPJ_FAVORECIDO", "CPF_FAVORECIDO"}, "CGC", &Demo::semInscricao},
        {"tax number", "0", {"CNPJ_FAVORECIDO", "CPF_FAVORECIDO"}, "CGC", &Demo::semInscricao},
        {"barcode", "1", {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "CAMPO_LIVRE"}, nullptr, &Demo::semBarras},
    };
    for (const Demo& d : kDemos) {
        {
            SCOPED_TRACE(std::string(d.nome) + ": clean");
            // The framework calls SetUp once per test, so the loop renews the fixture by hand. The
            // pairs stay balanced, as the framework's closing TearDown matches the last SetUp
            // here.
            TearDown();
            SetUp();
            dialogs_->Expect(DialogKind::Information, " gerado");
            gera(d);
            const auto a = arquivosDemo();
            // ASSERT rather than EXPECT, because front() below needs an entry.
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(situacao(d), "E");
            EXPECT_TRUE(log().empty());
            const auto registros = platform::io::ReadCp1252Records(a.front());
            ASSERT_GE(registros.size(), 2u);
            bool nome = false;
            // The position counts from 1 and compare from 0: for Safra, 264 becomes offset 263 and
            // 13 characters are compared. One matching record is enough. A record shorter than the
            // offset would make compare throw std::out_of_range.
            for (const auto& r : registros)
                nome = nome || r.compare(static_cast<std::size_t>(d.posicaoNome - 1), std::strlen(d.nomeEscrito),
                                         d.nomeEscrito) == 0;
            EXPECT_TRUE(nome) << "the payee's name at " << d.posicaoNome;
        }
        for (const Caso& k : casos) {
            for (const std::string valor : {"NULL", "' '"}) {
                SCOPED_TRACE(std::string(d.nome) + ": " + k.coluna + " " + valor + ", validar_cnpj_cpf " + k.validar);
                TearDown();
                SetUp();
                // Has to follow SetUp, which puts the model database back and would undo the
                // change.
                sql(std::string("UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = ") + k.validar);
                for (const char* c : k.daModalidade) naModalidade(d, c, valor);
                // Without a WHERE clause this changes the whole supplier table, so the fallback is
                // missing whichever supplier a title has.
                if (k.doFornecedor)
                    sql(std::string("UPDATE TORVO_MAT.FORNECEDOR SET ") + k.doFornecedor + " = " + valor);
                dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
                // The refusal reaches the caller as EAbort, after the cancellation dialog
                // announced above.
                EXPECT_THROW(gera(d), platform::ui::EAbort);
                const auto l = log();
                // Looks for the message anywhere in the log, since other titles of the payment may
                // be refused in the same run.
                EXPECT_NE(std::find(l.begin(), l.end(), std::string(d.*k.mensagem)), l.end())
                    << ::testing::PrintToString(l);
                // The refusal must leave neither a file nor a changed status.
                EXPECT_TRUE(arquivosDemo().empty());
                EXPECT_EQ(situacao(d), "A");
            }
        }
    }
}

}  // namespace
}  // namespace cnab240::testing
