#pragma once
// A CNAB 240 payment on the embedded database: payment 200 of account 20,
// whose bank the test chooses, paid on 17/12/2026 and generated on
// 15/12/2026 10:30:00; items are added by the test. The batch query may be
// replaced to shape batches the host's own query never gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/tests/host/HostFixture.h"
#include "remittance/GenerationFlow.h"

namespace cnab240::testing {

using platform::ui::DialogKind;

// The host's sending screen with, when the test asks, a batch query of its own.
class EnvioDeTeste : public platform::host::THostEnviarPagamento {
public:
    EnvioDeTeste(double pagamento, const std::optional<std::string>& sqlLote) : THostEnviarPagamento(pagamento) {
        if (sqlLote) {
            lote_.SetName("Q_Lote");
            lote_.SetDatabaseName("Data_Base");
            lote_.SQL().SetText(*sqlLote);
        }
        proprio_ = sqlLote.has_value();
    }
    platform::db::TQuery& Q_Lote() override { return proprio_ ? lote_ : THostEnviarPagamento::Q_Lote(); }

private:
    platform::db::TQuery lote_;
    bool proprio_ = false;
};

// A line as the frame shapes it: bank, batch and record type; the sequence
// and segment of a detail; the count and total of a batch trailer; the batch
// and record counts of the file trailer.
inline std::string resumo(const std::string& r) {
    switch (r.at(7)) {
    case '3': return r.substr(0, 14) + (r.substr(13, 1) == "J" && r.substr(17, 2) == "52" ? "52" : "");
    case '5': return r.substr(0, 8) + ":" + r.substr(17, 6) + ":" + r.substr(23, 18);
    case '9': return r.substr(0, 8) + ":" + r.substr(17, 6) + ":" + r.substr(23, 6);
    default: return r.substr(0, 8);
    }
}

// The payee every title needs (the favoured party's name, person type and
// CNPJ) added to the modality row's column names and values, where the case
// gives none of its own.
inline void ComFavorecido(const std::string& seq, const std::map<std::string, std::string>& colunas, std::string& nomes,
                          std::string& valores) {
    const std::pair<const char*, std::string> padroes[] = {
        {"RAZAO_SOCIAL_FAVORECIDO", "'Favorecido " + seq + "'"},
        {"TIPO_PESSOA_FAVORECIDO", "'J'"},
        {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"},
    };
    for (const auto& [nome, v] : padroes)
        if (!colunas.count(nome)) {
            nomes += std::string(", ") + nome;
            valores += ", " + v;
        }
}

class Cnab240Fixture : public platform::host::testing::HostFixture {
protected:
    static constexpr const char* kPagamento = "TO_DATE('17/12/2026','DD/MM/YYYY')";

    void SetUp() override {
        HostFixture::SetUp();
        remittance::DefineRelogio([] { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0); });
    }
    void TearDown() override {
        remittance::DefineRelogio({});
        HostFixture::TearDown();
    }

public:
    // The paying account 20 in that bank, the destination account 21 of
    // transfers, and payment 200.
    void banco(int codigo, const std::string& leiaute = "CNAB 240") {
        const std::string b = std::to_string(codigo);
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
            "DENSIDADE_GRAVACAO_PAGFOR) VALUES (" +
            b + ", 'Banco Número " + b + "', '" + leiaute + "', '089', '1600')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (20, 1, " +
            b + ", '3344', '5', '778899', '0')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (21, 1, 341, '0555', '1', '123450', '7')");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, DIRETORIO_ARQUIVO_REMESSA, "
            "SEQUENCIAL_PAGA_ELETRONICO, CODIGO_CONVENIO_PAGAMENTO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, ENDERECO, "
            "CIDADE, CEP, COMPLEMENTO_CEP, UF) VALUES (20, '" +
            remessaDirWindows() +
            "', 3, '998877', '02', "
            "'12.345.678/0001-90', 'Rua Direita, 10', 'Campinas', '13010', '100', 'SP')");
        sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                        "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, REMESSA_PIX) "
                        "VALUES (200, 8, 1, 20, ") +
            kPagamento + ", 'A', 0)");
    }

    // A payable title of supplier 1 in payment 200 (item key = title key +
    // 1000) with its payment kind; `colunas` adds columns of the kind's row.
    void titulo(int seq, const std::string& modalidade, const std::string& finalidade, const std::string& valor,
                const std::map<std::string, std::string>& colunas = {}) {
        const std::string s = std::to_string(seq);
        sql(std::string(
                "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, TIPO_DOCUMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (") +
            s + ", 1, 1, 'NF-" + s + "', '99', " + kPagamento + ", " + kPagamento + ", " + valor + ")");
        std::string nomes = "ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC";
        std::string valores =
            s + ", " + s + ", '" + modalidade + "', " + (finalidade.empty() ? "NULL" : "'" + finalidade + "'");
        // A bill's due date, which segment O writes, unless the case says otherwise.
        if (!colunas.count("DATA_VENCIMENTO_BOLETO")) {
            nomes += ", DATA_VENCIMENTO_BOLETO";
            valores += std::string(", ") + kPagamento;
        }
        ComFavorecido(s, colunas, nomes, valores);
        for (const auto& [nome, v] : colunas) {
            nomes += ", " + nome;
            valores += ", " + v;
        }
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (" + nomes + ") VALUES (" + valores + ")");
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            std::to_string(seq + 1000) + ", 200, " + s + ", " + s + ", " + valor + ")");
    }
    // A credit to another supplier's account, the kind of item segments A and B carry.
    void credito(int seq, const std::string& modalidade, const std::string& valor) {
        titulo(seq, modalidade, "01", valor,
               // clang-format off
               {{"CODIGO_BANCO_FORNECEDOR", "'237'"}, {"CODIGO_AGENCIA_FORNECEDOR", "'1234'"},
                {"DIGITO_AGENCIA_FORNECEDOR", "'5'"}, {"CONTA_CORRENTE", "'99887'"}, {"DIGITO_CONTA_CORRENTE", "'6'"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor " + std::to_string(seq) + "'"}, {"TIPO_PESSOA_FAVORECIDO", "'J'"},
                {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"}});
        // clang-format on
    }
    void transferencia(int id, const std::string& modalidade, const std::string& finalidade, const std::string& valor) {
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (" +
            std::to_string(id) + ", 200, 21, '" + modalidade + "', '" + finalidade + "', " + valor + ")");
    }

protected:
    // The generation as the export runs it, with both screens made anew.
    void gera() {
        EnvioDeTeste envio(200, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        GeraPagamentoEletronicoCNAB240(envio, senha);
        gravados_ = senha.QtdeRegistrosGravados();
        controle_ = senha.QtdeRegistrosControle();
    }
    void esperaSucesso() { dialogs_->Expect(DialogKind::Information, " gerado !"); }
    // The frame alone over the payment's items, into "QUADRO.REM": the
    // records of a payment the flow would refuse (one with no item at all).
    void geraSoOQuadro() {
        EnvioDeTeste envio(200, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        const remittance::WriterProfile perfil = generico::Perfil();
        remittance::Generation g(envio, senha, perfil);
        remittance::ReabreItens(envio);
        remittance::ArquivoTextoRemessa.Assign((dir_ / "remessa" / "QUADRO.REM").string());
        remittance::ArquivoTextoRemessa.Rewrite();
        GravaRegistrosCnab240(generico::Leiaute(), g);
        remittance::ArquivoTextoRemessa.Close();
        gravados_ = senha.QtdeRegistrosGravados();
        controle_ = senha.QtdeRegistrosControle();
    }

    // The files the generation left in the remittance directory.
    std::vector<std::string> arquivos() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "remessa")) out.push_back(e.path().string());
        return out;
    }
    std::vector<std::string> registros() const {
        const auto a = arquivos();
        if (a.size() != 1) {
            ADD_FAILURE() << a.size() << " files in the remittance directory";
            return {};
        }
        return platform::io::ReadCp1252Records(a.front());
    }
    std::string situacao() {
        return scalar("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 200")
            .toString();
    }
    // What the item checks logged, in order.
    std::vector<std::string> log() {
        std::vector<std::string> out;
        for (const auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row.at(0).toString());
        return out;
    }

    std::optional<std::string> sqlLote_;
    double gravados_ = 0, controle_ = 0;
};

}  // namespace cnab240::testing
