// Generating and validating a generic CNAB 240 file on the embedded engine:
// a payment of credits, boletos, utility bills and taxes in four batches,
// read through the host's own queries.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/host/HostRemittance.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "remittance/GenerationFlow.h"

namespace {

// Answers every message with OK and counts the success messages.
class QuietDialogs : public platform::ui::IDialogService {
public:
    int generated = 0, others = 0;
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons) override {
        (text.find(" gerado !") != std::string::npos ? generated : others) += 1;
        return platform::ui::mrOk;
    }
    int MessageBox(const std::string&, const std::string&, int) override { return platform::ui::mrOk; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool FileDialog(platform::ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override { return false; }
    void RunModal(platform::ui::TForm&) override {}
    void RecordFailure(const std::string&) override {}
};

struct Payment {
    std::filesystem::path dir;
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> db;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn;
    std::unique_ptr<platform::db::TDatabase> database;

    void sql(const std::string& text, const platform::db::Binds& binds = {}) { conn->run(text, binds); }

    explicit Payment(int items) {
        dir = std::filesystem::temp_directory_path() /
              ("torvo-cnab240-bench-" + std::to_string(getpid()) + "-" + std::to_string(items));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "remessa");
        db = platform::oracle::openOracleDatabase((dir / "torvo.db").string());
        conn = db->connect();
        database = std::make_unique<platform::db::TDatabase>("Data_Base");
        database->SetHandle(conn.get());

        sql("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')");
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, CIDADE, "
            "UF, CEP) VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81', 'Rua A, 1', 'São Paulo', 'SP', "
            "'01310-100')");
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
            "DENSIDADE_GRAVACAO_PAGFOR) VALUES (1, 'BANCO DO BRASIL', 'CNAB 240', '089', '1600')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (20, 1, 1, '3344', '5', '778899', '0')");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
            "DIRETORIO_ARQUIVO_REMESSA, CODIGO_CONVENIO_PAGAMENTO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, ENDERECO, "
            "CIDADE, CEP, COMPLEMENTO_CEP, UF) VALUES (20, '" + (dir / "remessa").string() + "/', '998877', '02', "
            "'12.345.678/0001-90', 'Rua Direita, 10', 'Campinas', '13010', '100', 'SP')");
        sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, REMESSA_PIX) "
            "VALUES (200, 8, 1, 20, TO_DATE('17/12/2026','DD/MM/YYYY'), 'A', 0)");
        // One payment kind per batch: credit, utility bill, DARF, boleto.
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
            "CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) "
            "VALUES (1, '01', '01', '237', '1234', '5', '99887', '6', 'Fornecedor Ação', 'J', '11.222.333/0001-81')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BARRA_BOLETO, PAGAMENTO_FGTS, ID_FGTS, NUMERO_LACRE_CONECT_SOCIAL) "
            "VALUES (2, '11', '01', '83640000001800001380001012345678901234567890', 1, '0123456789012345', '12345')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_RECEITA_TRIBUTO, NOME_CONTRIBUINTE, ID_CONTRIBUINTE, EXERCICIO) "
            "VALUES (3, '16', '01', '0220', 'Indústria Ação', '12.345.678/0001-90', '2026')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CAMPO_LIVRE, DIGITO_CODIGO_BARRA, CODIGO_INDICE, "
            "FATOR_VENCIMENTO, VALOR_DOCUMENTO, RAZAO_SOCIAL_FAVORECIDO) "
            "VALUES (4, '31', '98', '341', '1234567890123456789012345', '8', '9', '1000', 0, 'Cedente Ltda')");
        database->StartTransaction();
        for (int i = 1; i <= items; ++i) {
            const double valor = 10 + i % 1000 + 0.25;
            sql("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, TIPO_DOCUMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, DESPESAS) "
                "VALUES (:s, 1, 1, :n, '99', TO_DATE('17/12/2026','DD/MM/YYYY'), TO_DATE('17/12/2026','DD/MM/YYYY'), "
                ":v, 1)",
                {{"s", {}, i}, {"n", {}, "NF-" + std::to_string(i)}, {"v", {}, valor}});
            sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (:i, 200, :s, :m, :v)",
                {{"i", {}, i + 100000}, {"s", {}, i}, {"m", {}, 1 + i % 4}, {"v", {}, valor}});
        }
        database->Commit();
    }
    ~Payment() {
        database.reset();
        conn.reset();
        db.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_GenericCnab240File(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    Payment payment(items);
    QuietDialogs dialogs;
    platform::ui::Application().SetDialogs(&dialogs);
    remittance::DefineRelogio([] { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0); });
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        platform::host::THostEnviarPagamento envio(200);
        platform::host::THostConfirmacao senha(false);
        cnab240::GeraPagamentoEletronicoCNAB240(envio, senha);
        state.PauseTiming();
        for (const auto& f : std::filesystem::directory_iterator(payment.dir / "remessa")) {
            bytes = std::filesystem::file_size(f.path());
            std::filesystem::remove(f.path());
        }
        state.ResumeTiming();
    }
    if (dialogs.others != 0 || dialogs.generated != static_cast<int>(state.iterations()))
        state.SkipWithError("the file did not pass its validation");
    remittance::DefineRelogio({});
    platform::ui::Application().SetDialogs(nullptr);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_GenericCnab240File)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
