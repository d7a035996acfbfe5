/*
 * Runs a reader over a made-up file and reads back what it left on the screen. linha and the
 * functions built on it make the records, arquivo writes them to disk, and le puts the path in
 * Edit2 and calls the reader. After that linhas or linhas2 copies Q_Retorno into plain rows that
 * tests can compare and print. ConexaoEspia stands between the database object and the real
 * connection, noting the SQL and failing on request. Items a reader should find must be inserted
 * before le.
 */
#pragma once
// Return files for the reader tests: CNAB 240 lines assembled position by
// position, written as the bank sends them (Windows-1252, CR LF), and the
// host's return screen over the test's embedded database.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/HostReturn.h"
#include "platform/tests/host/HostFixture.h"
#include "returns/ProcessarRetornoCNAB240.h"

namespace returns::testing {

// A 240-byte line of blanks with texts put at their first position.
inline std::string linha(const std::vector<std::pair<int, std::string>>& trechos, std::size_t largura = 240) {
    std::string l(largura, ' ');
    // Pieces are laid down in order, so a later one overwrites an earlier one where they overlap.
    // Positions count from 1 and lengths are in bytes, so accented text must already be
    // Windows-1252.
    for (const auto& [de, texto] : trechos) {
        // A text that runs past the end lengthens the record: four bytes at 239 give 242, a width
        // that ConfereLargura refuses for CNAB 240.
        if (l.size() < de - 1 + texto.size()) l.resize(de - 1 + texto.size(), ' ');
        l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    }
    return l;
}

// Bank code, batch, record type; segment for details.
inline std::string cabecalhoArquivo(const std::string& banco) { return linha({{1, banco}, {4, "0000"}, {8, "0"}}); }
// servico fills 10-11, where a profile with lotesTransferencia looks for type 50. It must be two
// characters, since forma is written from 12 on.
inline std::string cabecalhoLote(const std::string& banco, const std::string& servico, const std::string& forma) {
    return linha({{1, banco}, {4, "0001"}, {8, "1"}, {9, "C"}, {10, servico}, {12, forma}});
}
inline std::string trailerLote(const std::string& banco) { return linha({{1, banco}, {4, "0001"}, {8, "5"}}); }
// LeRegistros leaves out the last line, so a file built without this trailer would lose its last
// detail.
inline std::string trailerArquivo(const std::string& banco) { return linha({{1, banco}, {4, "9999"}, {8, "9"}}); }
inline std::string detalhe(const std::string& banco, char segmento, std::vector<std::pair<int, std::string>> trechos) {
    // The common pieces go in front so that the caller's come later and win: passing {9, "00002"}
    // replaces the fixed record number.
    trechos.insert(trechos.begin(), {{1, banco}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, std::string(1, segmento)}});
    return linha(trechos);
}

// Fills the field of five two-character codes: "00" gets eight blanks after it. ir may have at
// most 10 characters, because the subtraction is unsigned.
inline std::string codigos(const std::string& ir) { return ir + std::string(10 - ir.size(), ' '); }

struct Linha {
    double id;
    std::string situacao, dataPagamento, numeroPagamento;
    double agendamento;
};

// The host's connection as the readers reach it: every statement noted, and
// a failure of its own once the link is "dropped".
class ConexaoEspia : public platform::db::IConnection {
public:
    // Keeps a reference, so the real connection must outlive the spy.
    explicit ConexaoEspia(platform::db::IConnection& real) : real_(real) {}
    std::string sessionName() const override { return real_.sessionName(); }
    platform::db::ResultSet run(const std::string& sql, const platform::db::Binds& binds = {}) override {
        // Noted before the failure check, so a statement that fails is in enviados too.
        enviados.push_back(sql);
        // The search is case-sensitive and other statements still run after the drop. The
        // upper-case table name in the fixture's own INSERT does not match.
        if (caiu && sql.find("item_pagamento") != std::string::npos)
            throw platform::db::DatabaseError(3113, "ORA-03113: end-of-file on communication channel");
        return real_.run(sql, binds);
    }
    bool inTransaction() const override { return real_.inTransaction(); }
    void startTransaction() override { real_.startTransaction(); }
    void commit() override { real_.commit(); }
    void rollback() override { real_.rollback(); }
    bool autoCommit() const override { return real_.autoCommit(); }
    void setAutoCommit(bool on) override { real_.setAutoCommit(on); }
    std::vector<platform::db::LoggedStatement> statementLog() const override { return real_.statementLog(); }
    void clearStatementLog() override { real_.clearStatementLog(); }

    std::vector<std::string> enviados;
    // Set by a test before the call that is to fail. Nothing here resets it, but SetUp makes a new
    // spy for each test.
    bool caiu = false;

private:
    platform::db::IConnection& real_;
};

// A row as the three non-CNAB 240 readers' tables show it: the five codes
// joined with ",".
struct Linha2 {
    double id;
    std::string tipo, situacao, dataPagamento, numeroPagamento, codigos, campoTotal;
    friend bool operator==(const Linha2&, const Linha2&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const Linha2& l) {
    return o << "{" << l.id << ", " << l.tipo << ", " << l.situacao << ", " << l.dataPagamento << ", "
             << l.numeroPagamento << ", [" << l.codigos << "], " << l.campoTotal << "}";
}

class ReturnFixture : public platform::host::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The base SetUp has to come first, because conn_ and database_ are used from here on.
        espia_ = std::make_unique<ConexaoEspia>(*conn_);
        database_->SetHandle(espia_.get());
        tela_ = std::make_unique<platform::host::THostProcessarRetorno>();
    }
    void TearDown() override {
        tela_.reset();
        HostFixture::TearDown();
        // Released last: database_ was given a plain pointer to the spy, which must stay valid
        // while the base class tears down.
        espia_.reset();
    }
    // An open title item of payment 100 with this own number (title and
    // modality key = own number - 1000).
    void item(int sequencial) {
        const int titulo = sequencial - 1000;
        // item(1056) inserts title 56, then item 1056 with 56 as both title and modality key. The
        // title goes in first because the item row refers to it.
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NUMERO_TITULO, VALOR_TITULO) VALUES (" +
            std::to_string(titulo) + ", 1, 1, 'X', 1)");
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            std::to_string(sequencial) + ", 100, " + std::to_string(titulo) + ", " + std::to_string(titulo) + ", 1)");
    }
    std::string arquivo(const std::vector<std::string>& linhas, const std::string& nome = "retorno.ret") {
        const std::string caminho = (dir_ / nome).string();
        // Binary mode keeps the CR LF written below from becoming CR CR LF on Windows. The stream
        // closes on return, so the file is complete before a reader opens it.
        std::ofstream out(caminho, std::ios::binary);
        for (const auto& l : linhas) out << l << "\r\n";
        return caminho;
    }
    void le(void (*leitor)(TelaRetorno&), const std::string& caminho) {
        tela_->Edit2().SetText(caminho);
        // Readers take the host's pointer variable by reference, so they get a local one; a reader
        // that changed it would not affect tela_.
        TelaRetorno t = tela_.get();
        leitor(t);
    }
    std::vector<Linha> linhas() {
        std::vector<Linha> out;
        auto& q = tela_->Q_Retorno();
        q.First();
        while (!q.Eof()) {
            // A null date becomes "", so expected rows can state its absence as plain text.
            const auto dp = q.FieldByName("DATA_PAGAMENTO");
            out.push_back({q.FieldByName("ID")->AsFloat(), q.FieldByName("SITUACAO")->AsString(),
                           dp->IsNull() ? "" : dp->AsDateTime().toDateString(),
                           q.FieldByName("NUMERO_PAGAMENTO")->AsString(), q.FieldByName("AGENDAMENTO")->AsFloat()});
            q.Next();
        }
        // Back to the first row, so that coluna and nulo, which read the current row, refer to it
        // after this call.
        q.First();
        return out;
    }
    std::vector<Linha2> linhas2() {
        std::vector<Linha2> out;
        auto& q = tela_->Q_Retorno();
        for (q.First(); !q.Eof(); q.Next()) {
            const auto dp = q.FieldByName("DATA_PAGAMENTO");
            std::string ir;
            // The comma depends on the column as well as on ir being empty, so an empty IR1 keeps
            // its place: IR2 "BD" alone gives ",BD,,,", and "00" with "BD" gives "00,BD,,,".
            for (const char* c : {"IR1", "IR2", "IR3", "IR4", "IR5"})
                ir += (ir.empty() && c[2] == '1' ? "" : ",") + q.FieldByName(c)->AsString();
            out.push_back({q.FieldByName("ID")->AsFloat(), q.FieldByName("TIPO")->AsString(),
                           q.FieldByName("SITUACAO")->AsString(), dp->IsNull() ? "" : dp->AsDateTime().toDateString(),
                           q.FieldByName("NUMERO_PAGAMENTO")->AsString(), ir,
                           q.FieldByName("CAMPO_TOTAL")->AsString()});
        }
        q.First();
        return out;
    }
    std::string coluna(const char* nome) { return tela_->Q_Retorno().FieldByName(nome)->AsString(); }
    bool nulo(const char* nome) { return tela_->Q_Retorno().FieldByName(nome)->IsNull(); }

    int flag() const { return tela_->ArquivoAgendamento; }
    std::string legenda() { return tela_->Label8().Caption(); }
    // False after either refusal in ReturnReading.cpp, and after an error that passes through
    // Protegida.
    bool botao() { return tela_->b_processa().Enabled(); }

    std::unique_ptr<ConexaoEspia> espia_;
    std::unique_ptr<platform::host::THostProcessarRetorno> tela_;
};

// Equality and printing sit in the namespace of Linha, where GoogleTest finds them by argument
// lookup. The numbers are compared exactly, which suits whole keys and flags.
inline bool operator==(const Linha& a, const Linha& b) {
    return a.id == b.id && a.situacao == b.situacao && a.dataPagamento == b.dataPagamento &&
           a.numeroPagamento == b.numeroPagamento && a.agendamento == b.agendamento;
}
inline std::ostream& operator<<(std::ostream& o, const Linha& l) {
    return o << "{" << l.id << ", " << l.situacao << ", " << l.dataPagamento << ", " << l.numeroPagamento << ", "
             << l.agendamento << "}";
}

}  // namespace returns::testing
