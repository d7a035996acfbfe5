/*
 * Runs complete remittance generations against database rows and reads the written file back as
 * records. A test inserts a payment and then its items, announces the dialogs it expects and calls
 * gera, which runs the export; afterwards it compares the file's records, the payment's columns,
 * the account's sequence and the log. A batch query set beforehand is handed to each run, and the
 * item query's final text is kept after a run that ends normally. Where the normal flow would
 * stop, the frame can be run alone, without its checks.
 */
#pragma once
// Itaú payments on the embedded database: account 30 of bank 341, paid on
// 17/12/2026 and generated on 15/12/2026 10:30:00; each test adds its
// payments and items. The batch query may be replaced to shape batches the
// host's own query never gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/report/ReportService.h"

namespace cnab240::testing {

// A line as the frame shapes it: record type, the sequence and segment of a
// detail ("A00001", "J5200004").
inline std::string forma(const std::string& r) {
    // Index 7 is position 8, the record type. Headers and trailers return just that digit, such as
    // "5".
    if (r.at(7) != '3') return r.substr(7, 1);
    // J-52 shares the segment letter J, so it is told apart by "52" in positions 18-19.
    const std::string seg = r.substr(13, 1) == "J" && r.substr(17, 2) == "52" ? "J52" : r.substr(13, 1);
    return seg + r.substr(8, 5);
}

class ItauGeneration : public Cnab240Fixture {
protected:
    // An SQL expression for the payment date, put into the statements without quotes.
    static constexpr const char* kData = kPagamento;

    void SetUp() override {
        // The base class goes first, since the inserts below need the database it prepares.
        Cnab240Fixture::SetUp();
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (341, 'ITAU', 'CNAB 240')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, 341, '0555', '12345', '6')");
        // The sequence starts at 3: after one file it must read 4, and after a refused payment
        // still 3.
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, DIRETORIO_ARQUIVO_REMESSA, "
            "SEQUENCIAL_PAGA_ELETRONICO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, ENDERECO, CIDADE, CEP, COMPLEMENTO_CEP, UF) "
            "VALUES (30, '" +
            remessaDirWindows() +
            "', 3, '2', '11.222.333/0001-81', 'Rua Direita, 10', 'Campinas', '13010', "
            "'100', 'SP')");
    }
    // Status A is the starting point: a successful run changes it to E, a refused one leaves it.
    void pagamento(int id) {
        sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (" +
            std::to_string(id) + ", 1, 1, 30, " + kData + ", 'A')");
    }
    // A title of supplier 1 (item key = title key + 1000) in that payment,
    // with its payment kind; `colunas` adds columns of the kind's row.
    void titulo(int pag, int seq, const std::string& modalidade, const std::string& valor,
                const std::map<std::string, std::string>& colunas = {}, const std::string& finalidade = "'20'") {
        // The key seq serves for the title and for its modality row, so it must be unique across
        // payments. valor, finalidade and the values of colunas go in as raw SQL: texts bring
        // their own quotes, and NULL can be passed. modalidade is quoted here.
        const std::string s = std::to_string(seq);
        sql(std::string(
                "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (") +
            s + ", 1, 1, 'NF-" + s + "', " + kData + ", " + kData + ", " + valor + ")");
        // The two lists grow in step, as the nth name belongs to the nth value. A column already
        // named here must not come again in colunas, since an INSERT may not name a column twice.
        std::string nomes =
            "ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC";
        std::string valores = s + ", " + s + ", 341, '" + modalidade + "', " + finalidade;
        ComFavorecido(s, colunas, nomes, valores);
        for (const auto& [nome, v] : colunas) {
            nomes += ", " + nome;
            valores += ", " + v;
        }
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (" + nomes + ") VALUES (" + valores + ")");
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            std::to_string(seq + 1000) + ", " + std::to_string(pag) + ", " + s + ", " + s + ", " + valor + ")");
    }
    // Unlike titulo, it creates no title or modality row and uses id unchanged as the item key.
    void transferencia(int pag, int id, const std::string& modalidade, const std::string& valor,
                       const std::string& finalidade = "'20'") {
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (" +
            std::to_string(id) + ", " + std::to_string(pag) + ", 11, '" + modalidade + "', " + finalidade + ", " +
            valor + ")");
    }

    // The generation as the export runs it, with both screens made anew.
    void gera(int pag) {
        // An empty sqlLote_ leaves the host's own batch query in place.
        EnvioDeTeste envio(pag, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        GeraPagamentoEletronicoItau(envio, senha);
        // Copied because envio ends with this method. If the generation throws, the value of the
        // previous run remains.
        sqlArquivo_ = envio.Q_Arquivo().SQL().Lines();
    }
    // The frame alone over the payment's items, into `nome`: the records of
    // a payment the flow would refuse (one with no item at all).
    void geraSoOQuadro(int pag, const std::string& nome) {
        EnvioDeTeste envio(pag, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        const remittance::WriterProfile perfil = itau::Perfil();
        remittance::Generation g(envio, senha, perfil);
        itau::LeiauteItau leiaute(&senha);
        remittance::ReabreItens(envio);
        // The output file is global to the remittance code, so it is opened and closed by hand
        // here. It must be closed before registros reads it.
        remittance::ArquivoTextoRemessa.Assign(remessaDir() + nome);
        remittance::ArquivoTextoRemessa.Rewrite();
        GravaRegistrosCnab240(leiaute, g);
        remittance::ArquivoTextoRemessa.Close();
    }
    // To be called before gera; nome includes the extension.
    void esperaSucesso(const std::string& nome) {
        dialogs_->Expect(DialogKind::Information, "Arquivo " + remessaDir() + nome + " gerado !");
    }
    std::vector<std::string> registros(const std::string& nome) const {
        // The strings count from zero, so position n of the layout is index n − 1.
        return platform::io::ReadCp1252Records(remessaDir() + nome);
    }
    std::vector<std::string> formas(const std::vector<std::string>& recs) const {
        std::vector<std::string> out;
        for (const auto& r : recs) out.push_back(forma(r));
        return out;
    }
    std::string coluna(int pag, const char* nome) {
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
    // Returns the whole table, so a test with several runs has to empty it in between.
    std::vector<std::string> log() {
        std::vector<std::string> out;
        for (auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row[0].toString());
        return out;
    }

    // Stays set for later runs of the same test until it is assigned again.
    std::optional<std::string> sqlLote_;
    std::vector<std::string> sqlArquivo_;
    // Gathers reports over all runs of a test, so compare the count before and after a run.
    platform::report::TRecordingReportService reports_;
};

}  // namespace cnab240::testing
