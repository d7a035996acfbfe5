#pragma once
// For the Bradesco Pagfor 500 and Safra 400 tests: an expected record built
// position by position from the layout's table (untouched positions are
// blanks, every stretch checked against its width, no overlap), and a
// generation on the embedded database: account 30 of the bank under test,
// payment 300 paid on 16/12/2026, the workstation clock at 15/12/2026
// 14:07:09, and a destination account 31 of Bradesco for transfers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cnab240/tests/Cnab240TestRows.h"
#include "platform/base/Utf8.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/report/ReportService.h"
#include "platform/tests/host/HostFixture.h"
#include "remittance/GenerationFlow.h"
#include "remittance/tests/Preenchimento.h"
#include "remittance/RemittanceServices.h"

namespace remittance::testing {

using cnab240::testing::Linhas;
using platform::ui::DialogKind;

inline std::string texto(const std::string& s, std::size_t n) { return platform::utf8::padRight(s, n); }

// An expected record: stretches placed at their positions. Placing a stretch
// again at exactly the same positions replaces it (a case's variation on a
// base record); any other overlap, or a text not as wide as its positions,
// fails the test.
class Esperado {
public:
    explicit Esperado(int largura) : largura_(largura) {}
    Esperado& em(int primeira, int ultima, const std::string& t) {
        EXPECT_EQ(platform::utf8::length(t), static_cast<std::size_t>(ultima - primeira + 1))
            << "expected stretch " << primeira << "-" << ultima << " is " << platform::utf8::length(t) << " wide";
        EXPECT_TRUE(primeira >= 1 && ultima <= largura_) << "stretch " << primeira << "-" << ultima;
        for (const auto& [p, s] : trechos_) {
            if (p == primeira && s.first == ultima) continue;
            EXPECT_TRUE(ultima < p || primeira > s.first)
                << "stretch " << primeira << "-" << ultima << " overlaps " << p << "-" << s.first;
        }
        trechos_[primeira] = {ultima, t};
        return *this;
    }
    std::string texto() const {
        std::string out;
        int pos = 1;
        for (const auto& [p, s] : trechos_) {
            out += brancos(static_cast<std::size_t>(p - pos)) + s.second;
            pos = s.first + 1;
        }
        return out + brancos(static_cast<std::size_t>(largura_ + 1 - pos));
    }
    // The record against this table: its width, then stretch by stretch.
    void confere(const std::string& registro) const {
        EXPECT_EQ(platform::utf8::length(registro), static_cast<std::size_t>(largura_)) << registro;
        const std::string e = texto();
        if (registro == e) return;
        int pos = 1;
        auto compara = [&](int a, int b) {
            const auto inicio = static_cast<std::size_t>(a - 1), n = static_cast<std::size_t>(b - a + 1);
            EXPECT_EQ(platform::utf8::substr(registro, inicio, n), platform::utf8::substr(e, inicio, n))
                << "positions " << a << "-" << b;
        };
        for (const auto& [p, s] : trechos_) {
            if (p > pos) compara(pos, p - 1);
            compara(p, s.first);
            pos = s.first + 1;
        }
        if (pos <= largura_) compara(pos, largura_);
    }

private:
    int largura_;
    std::map<int, std::pair<int, std::string>> trechos_;
};

// Columns and their SQL values ("'237'", "NULL", "250").
using Colunas = std::map<std::string, std::string>;
inline Colunas com(Colunas base, const Colunas& mais) {
    for (const auto& [n, v] : mais) base[n] = v;
    return base;
}

// The records of one file.
inline std::vector<std::string> Registros(const std::string& path) { return platform::io::ReadCp1252Records(path); }

// The host's sending screen whose item query fails to convert a value on
// the second detail the writer reads.
class EnvioComErro : public platform::host::THostEnviarPagamento {
public:
    explicit EnvioComErro(double pagamento) : THostEnviarPagamento(pagamento) {
        Q_Arquivo().AfterScroll = [](platform::db::TDataSet* d) {
            if (ArquivoTextoRemessa.IsOpen() && d->RecNo() == 2)
                throw std::invalid_argument("'1.5X' is not a valid floating point value");
        };
    }
};

class PagforFixture : public platform::host::testing::HostFixture {
protected:
    static constexpr const char* kPagamento = "TO_DATE('16/12/2026','DD/MM/YYYY')";

    void SetUp() override {
        HostFixture::SetUp();
        DefineRelogio([] { return platform::DateTime::fromDateTime(2026, 12, 15, 14, 7, 9); });
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (237, 'BRADESCO', 'CNAB 500')");
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (422, 'Banco Safra S.A.', "
            "'CNAB 400')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (31, 1, 237, '4321', '0', '0098765', '4')");
    }
    void TearDown() override {
        DefineRelogio({});
        HostFixture::TearDown();
    }

    // The paying account 30 of that bank and payment `pagamento` on it.
    void conta(int banco, const std::string& leiaute) {
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, " +
            std::to_string(banco) + ", '1234', '5', '456789', '5')");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, DIRETORIO_ARQUIVO_REMESSA, "
            "LEIAUTE_PAGFOR, SEQUENCIAL_PAGA_ELETRONICO, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR, "
            "TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA) VALUES (30, '" +
            remessaDirWindows() + "', '" + leiaute + "', 3, '12345', '1234567', '02', '12345678000195')");
    }
    void pagamento(int id = 300) {
        sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                        "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (") +
            std::to_string(id) + ", 77, 1, 30, " + kPagamento + ", 'A')");
    }

    // A payable title of `fornecedor` in the payment (item key = title key +
    // 1000); `titulo` adds columns of the title, `modalidade` of its payment kind.
    void titulo(int seq, int fornecedor, const std::string& modalidade, const std::string& valor,
                const Colunas& modalidadeCols = {}, const Colunas& tituloCols = {}, int pag = 300) {
        const std::string s = std::to_string(seq);
        Colunas t{{"SEQUENCIAL_TITULO_PAGAR", s},
                  {"CODIGO_EMPRESA", "1"},
                  {"CODIGO_FORNECEDOR", std::to_string(fornecedor)},
                  {"NUMERO_TITULO", "'" + s + "-1/1'"},
                  {"TIPO_DOCUMENTO", "'01'"},
                  {"DATA_EMISSAO", "TO_DATE('01/12/2026','DD/MM/YYYY')"},
                  {"DATA_VENCIMENTO", kPagamento},
                  {"DATA_VENCIMENTO_ORIGINAL", kPagamento},
                  {"VALOR_TITULO", valor}};
        for (const auto& [n, v] : tituloCols) t[n] = v;
        insere("TORVO_FIN.TITULO_PAGAR", t);
        Colunas m{{"ID_TITULO_PAGAR_MODALIDADE", s},
                  {"SEQUENCIAL_TITULO_PAGAR", s},
                  {"MODALIDADE_PAGAMENTO", modalidade == "NULL" ? modalidade : "'" + modalidade + "'"}};
        for (const auto& [n, v] : modalidadeCols) m[n] = v;
        insere("TORVO_FIN.TITULO_PAGAR_MODALIDADE", m);
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            std::to_string(seq + 1000) + ", " + std::to_string(pag) + ", " + s + ", " + s + ", " + valor + ")");
    }
    void insere(const std::string& tabela, const Colunas& colunas) {
        std::string nomes, valores;
        for (const auto& [n, v] : colunas) {
            nomes += (nomes.empty() ? "" : ", ") + n;
            valores += (valores.empty() ? "" : ", ") + v;
        }
        sql("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")");
    }
    // A transfer to account 31 (Bradesco 4321-0, 0098765-4).
    void transferencia(int id, const std::string& modalidade, const std::string& valor, int pag = 300) {
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (" +
            std::to_string(id) + ", " + std::to_string(pag) + ", 31, " +
            (modalidade == "NULL" ? modalidade : "'" + modalidade + "'") + ", '01', " + valor + ")");
    }

    // The files the generation left in the remittance directory.
    std::vector<std::string> arquivos() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "remessa")) out.push_back(e.path().string());
        return out;
    }
    // "PG", today's day and month, the file number, ".REM".
    std::string caminho(const std::string& numero = "00") const { return remessaDir() + "PG1512" + numero + ".REM"; }
    void esperaSucesso(const std::string& numero = "00") {
        dialogs_->Expect(DialogKind::Information, "Arquivo " + caminho(numero) + " gerado !");
    }
    void esperaCancelamento() { dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !"); }

    std::string coluna(const char* nome, int pag = 300) {
        return scalar(std::string("SELECT ") + nome +
                      " FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(pag))
            .toString();
    }
    std::string sequencia() {
        return scalar(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = 30")
            .toString();
    }
    bool intocado(int pag = 300) {
        return coluna("SITUACAO", pag) == "A" && coluna("NOME_ARQUIVO", pag).empty() && sequencia() == "3";
    }
    bool enviado(const std::string& nome, const std::string& seq, int pag = 300) {
        return coluna("SITUACAO", pag) == "E" && coluna("NOME_ARQUIVO", pag) == nome && sequencia() == seq;
    }
    // The log: OBSERVACAO with its title key and supplier, in the order written.
    std::vector<std::string> log() {
        std::vector<std::string> out;
        for (auto& row :
             conn_
                 ->run(
                     "SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR",
                     {})
                 .rows)
            out.push_back(row[0].toString() + "/" + row[1].toString() + ": " + row[2].toString());
        return out;
    }

    // One call of the writer as the host makes it (the log emptied, both
    // screens anew); `envio` may be a double of the host's screen.
    template <class Writer>
    platform::host::RemittanceOutcome gera(Writer writer, int pag = 300) {
        return platform::host::RunRemittanceExport(
            "ex_teste",
            [writer](platform::host::TF_Enviar_Pagamento_Banco** envio,
                     platform::host::TF_Enviar_Pagamento_Banco_Senha* senha) { writer(**envio, *senha); },
            {static_cast<double>(pag), true});
    }

    platform::report::TRecordingReportService reports_;
};

}  // namespace remittance::testing
