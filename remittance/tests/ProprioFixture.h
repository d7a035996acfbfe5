/*
 * Seeds one payment on the embedded database, runs a layout's writer on it and compares the file
 * with tables of expected positions. conta() comes first, because titulo() and transferencia() add
 * rows that refer to the accounts, the payment and the suppliers it inserts. gera() then runs the
 * writer and keeps the sums it left in soma_ and total_, and registros() reads back the single
 * file written. registro() builds one record with no file at all, taking soma_ from an earlier
 * gera(). ConfereRegistro() compares either kind of record stretch by stretch, and
 * marcadoEnviado() and intocado() tell what the run did to the tables.
 */
#pragma once
// A payment of the banks' own layouts on the embedded database: payment 300
// of account 30 (agency 0123, digit 5), paid on 06/03/2024 and generated on
// 05/03/2024 14:07:09 by "Indústria Ação Ltda"; supplier 1 a company with a
// valid CNPJ, supplier 2 a person with a valid CPF. Items are added by the
// test. Expected records are stretches of positions checked one by one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/report/ReportService.h"
#include "platform/tests/host/HostFixture.h"
#include "remittance/GenerationFlow.h"
#include "remittance/tests/Preenchimento.h"
#include "remittance/RegistrosProprios.h"

namespace remittance::testing {

using platform::ui::DialogKind;
using Colunas = std::map<std::string, std::string>;

// One stretch of an expected record: positions first..last and their text.
struct Trecho {
    // Positions count from 1 and both ends belong to the stretch, so 195 to 204 is ten characters
    // wide.
    int first;
    int last;
    std::string text;
};

// Both helpers count characters, not bytes, so an accented letter takes one position. esq() fills
// text with blanks on the right and dir() fills numbers with zeros on the left: dir("350", 5)
// gives "00350".
inline std::string esq(const std::string& s, std::size_t n) { return platform::utf8::padRight(s, n); }
inline std::string dir(const std::string& s, std::size_t n) { return platform::utf8::padLeft(s, n, U'0'); }

// The record against stretches that cover 1..largura, each checked by its
// positions; the stretches themselves are checked first.
inline void ConfereRegistro(const std::string& registro, int largura, const std::vector<Trecho>& esperado) {
    // Holds the first position not yet covered. With stretches 1-3 and 5-8 the second one meets
    // next = 4 and is reported as a gap. The ASSERTs leave only this function, so the calling test
    // goes on after a failure here.
    int next = 1;
    for (const auto& t : esperado) {
        ASSERT_EQ(t.first, next) << "expected table: gap or overlap at " << t.first;
        ASSERT_EQ(platform::utf8::length(t.text), static_cast<std::size_t>(t.last - t.first + 1))
            << "expected table: width of " << t.first << "-" << t.last;
        next = t.last + 1;
    }
    // A table for 400 positions has to leave next at 401; a shorter or longer one is an error of
    // the test itself and stops before the record is looked at.
    ASSERT_EQ(next, largura + 1) << "expected table does not end at " << largura;
    ASSERT_EQ(platform::utf8::length(registro), static_cast<std::size_t>(largura)) << registro;
    // EXPECT rather than ASSERT, so that one run reports every stretch that differs. Position 195
    // becomes index 194 for substr.
    for (const auto& t : esperado)
        EXPECT_EQ(platform::utf8::substr(registro, static_cast<std::size_t>(t.first - 1),
                                         static_cast<std::size_t>(t.last - t.first + 1)),
                  t.text)
            << "positions " << t.first << "-" << t.last;
}

// The stretches with some replaced (same positions) or split.
inline std::vector<Trecho> Com(std::vector<Trecho> base, const std::vector<Trecho>& trocas) {
    // The base table is a copy, so the caller's own stays as it was. A replacement needs a stretch
    // with the same first and the same last position.
    for (const auto& t : trocas) {
        bool feito = false;
        for (auto& b : base)
            if (b.first == t.first && b.last == t.last) {
                b.text = t.text;
                feito = true;
            }
        // Without this failure a mistyped position would leave the base text in place and the case
        // would test nothing new.
        if (!feito) ADD_FAILURE() << "no stretch " << t.first << "-" << t.last;
    }
    return base;
}

// One case of a table-driven test of a writer fixture, and its test name.
template <class Fixture>
struct Caso {
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, unique within the suite.
    const char* nome;
    std::function<void(Fixture&)> roda;
};
// Name generator for the instantiation of a parameterized suite; it gives each case its nome
// instead of an index.
template <class Fixture>
struct NomeDoCaso {
    std::string operator()(const ::testing::TestParamInfo<Caso<Fixture>>& i) const { return i.param.nome; }
};

// Holds the state of one test. The inherited members are made public below because a Caso's
// function receives the fixture from outside and could not reach protected ones.
class ProprioFixture : public platform::host::testing::HostFixture {
public:
    // Reached by the cases of table-driven tests too.
    using HostFixture::dialogs_;
    using HostFixture::scalar;
    using HostFixture::sql;
    using HostFixture::remessaDir;

    // An SQL expression, not a quoted text: it is put into statements as it stands, and marking it
    // as a string would change its type.
    static constexpr const char* kPagamento = "TO_DATE('06/03/2024','DD/MM/YYYY')";

    void SetUp() override {
        // Set before the base SetUp, which would otherwise run with the earlier value. The
        // company, bank, accounts and suppliers of this payment are inserted by conta().
        seeded_ = false;
        HostFixture::SetUp();
        // The file name and the dates in the records come from this clock, so the expected texts
        // can be constants.
        DefineRelogio([] { return platform::DateTime::fromDateTime(2024, 3, 5, 14, 7, 9); });
    }
    void TearDown() override {
        // The empty function takes the fixed clock away, so that it does not outlast the test.
        DefineRelogio({});
        HostFixture::TearDown();
    }

    // The paying account 30 in that bank and layout, the destination account
    // 31 of transfers, and payment 300.
    void conta(int banco, const std::string& numeroConta, const std::string& leiaute) {
        // Every key below is fixed, so a test calls this once. The arguments go into the SQL text
        // unescaped and must not hold a single quote.
        const std::string b = std::to_string(banco);
        // Turns the CNPJ/CPF check on, which is why both suppliers below have documents with
        // correct check digits.
        sql("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)");
        sql("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Indústria Ação Ltda')");
        // An empty leiaute is stored as NULL, for a bank with no layout set.
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (" + b + ", 'BANCO " + b +
            "', " + (leiaute.empty() ? "NULL" : "'" + leiaute + "'") + ")");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, " +
            b + ", '0123', '4', '" + numeroConta + "', '5')");
        // The destination is of bank 341 whatever bank pays, so with banco 341 a transfer stays
        // within one bank and otherwise goes to another.
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (31, 1, 341, '0555', '1', '123450', '7')");
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, DIRETORIO_ARQUIVO_REMESSA, "
            "SEQUENCIAL_PAGA_ELETRONICO) VALUES (30, '" +
            remessaDirWindows() + "', 3)");
        // Account 31 starts at 8 and account 30 at 3, so an update that touched the wrong account,
        // or both, shows in marcadoEnviado().
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, DIRETORIO_ARQUIVO_REMESSA, "
            "SEQUENCIAL_PAGA_ELETRONICO) VALUES (31, '" +
            remessaDirWindows() + "', 8)");
        sql(std::string(
                "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
                "CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (300, 30, 1, 30, ") +
            kPagamento + ", 'A')");
        // Documents with punctuation and names with accents, so that the records show how the
        // writer converts them.
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, CIDADE, UF, "
            "CEP) VALUES (1, 'Fornecedor Ação Ltda', 'J', '11.222.333/0001-81', 'Rua das Flores, 100', 'São Paulo', "
            "'SP', '01310-100')");
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, CIDADE, UF, "
            "CEP) VALUES (2, 'José da Silva', 'F', '529.982.247-25', 'Av. Brasil, 2000', 'Campinas', 'SP', '13010-000')");
    }

    // A payable title of `fornecedor` in payment 300, due on the payment date
    // unless `titulo` says otherwise, with item key `item` (0: seq + 1000) and
    // its payment kind's row; values are SQL literals.
    void titulo(int seq, const std::string& modalidade, const std::string& valor, const Colunas& modalidadeCols = {},
                const Colunas& tituloCols = {}, int fornecedor = 1, int item = 0) {
        // One number serves as key of the title and of its payment kind's row, and the item
        // follows from it: seq 101 gives item 1101 unless `item` names another.
        const std::string s = std::to_string(seq);
        // clang-format off
        Colunas t{{"SEQUENCIAL_TITULO_PAGAR", s}, {"CODIGO_EMPRESA", "1"},
                  {"CODIGO_FORNECEDOR", std::to_string(fornecedor)}, {"NUMERO_TITULO", "'NF-" + s + "'"},
                  {"TIPO_DOCUMENTO", "'01'"}, {"DATA_VENCIMENTO", kPagamento},
                  {"DATA_VENCIMENTO_ORIGINAL", kPagamento}, {"VALOR_TITULO", valor}};
        // clang-format on
        for (const auto& [k, v] : tituloCols) t[k] = v;
        // Title, payment kind, item: each row refers to the ones before it.
        insert("TORVO_FIN.TITULO_PAGAR", t);
        Colunas m{{"ID_TITULO_PAGAR_MODALIDADE", s},
                  {"SEQUENCIAL_TITULO_PAGAR", s},
                  {"MODALIDADE_PAGAMENTO", modalidade.empty() ? "NULL" : "'" + modalidade + "'"}};
        // Applied after the defaults, so a case can replace any of them, the payment kind
        // included.
        for (const auto& [k, v] : modalidadeCols) m[k] = v;
        insert("TORVO_FIN.TITULO_PAGAR_MODALIDADE", m);
        // VALOR_BRUTO takes `valor` even when tituloCols gives the title another VALOR_TITULO,
        // which lets a test make the two differ.
        insert("TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO",
               {{"SEQUENCIAL_ITEM_PAGAMENTO", std::to_string(item ? item : seq + 1000)},
                {"SEQUENCIAL_PAGAMENTO", "300"},
                {"SEQUENCIAL_TITULO_PAGAR", s},
                {"ID_TITULO_PAGAR_MODALIDADE", s},
                {"VALOR_BRUTO", valor}});
    }
    // A transfer to account 31.
    void transferencia(int id, const std::string& modalidade, const std::string& valor) {
        insert("TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA",
               {{"ID_ITEM_PAGAMENTO_TRANSF", std::to_string(id)},
                {"SEQUENCIAL_PAGAMENTO", "300"},
                {"SEQUENCIAL_CONTA_DESTINO", "31"},
                {"MODALIDADE_PAGAMENTO", modalidade.empty() ? "NULL" : "'" + modalidade + "'"},
                {"FINALIDADE_DOC", "'01'"},
                {"VALOR", valor}});
    }
    // Values are SQL literals, so a text brings its own quotes. Names and values are collected in
    // the same pass over the map and therefore stay paired: A = 1 and B = 'x' give (A, B) VALUES
    // (1, 'x').
    void insert(const std::string& tabela, const Colunas& c) {
        std::string nomes, valores;
        for (const auto& [k, v] : c) {
            nomes += (nomes.empty() ? "" : ", ") + k;
            valores += (valores.empty() ? "" : ", ") + v;
        }
        sql("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")");
    }

    // The writer called straight, as a host that leaves the log as it is:
    // false when it ended with the silent abort.
    bool geraSemLimparLog(const platform::host::RemittanceWriter& writer) {
        // The writer is called without RunRemittanceExport, so log rows from before the call are
        // still there for the test to look at.
        platform::host::THostEnviarPagamento envio(300);
        platform::host::THostConfirmacao senha(true);
        TF_Enviar_Pagamento_Banco* variavel = &envio;
        try {
            writer(&variavel, &senha);
        } catch (const platform::ui::EAbort&) {
            // Only the silent abort becomes false; any other exception reaches the test.
            return false;
        }
        // True says that the writer returned, not that the payment was sent: a file refused by the
        // validation also ends this way.
        return true;
    }

    // The generation as the export runs it, both screens made anew.
    platform::host::RemittanceOutcome gera(const platform::host::RemittanceWriter& writer) {
        return platform::host::RunRemittanceExport(
            "ex_teste",
            [&](TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha) {
                writer(envio, senha);
                // Read here because the confirmation screen exists only during the export. When
                // the writer throws, these lines are skipped and both fields keep their earlier
                // values.
                soma_ = senha->SomaValoresRemessa();
                total_ = senha->ValorTotalRemessa();
            },
            {300, true});
    }

    // One record of the item `item` (its key), read as the writer reads it.
    std::string registro(const proprio::Registro& r, double item, double sequencia = 2) {
        // Works on its own screen object, apart from the one gera() used. The default sequence 2
        // is that of a first detail behind a header numbered 1.
        platform::host::THostEnviarPagamento envio(300);
        ReabreItens(envio);
        platform::db::TQuery& q = envio.Q_Arquivo();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsFloat() == item) break;
        // A key that is not in the payment ends the loop at Eof; this check then fails the test,
        // so that a record of another row cannot pass for the item's.
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsFloat(), item);
        // The context points into `envio`, so it may not outlive this function; the record leaves
        // as a string of its own.
        proprio::Contexto c;
        c.Pagamento = &envio.Q_Pagamento();
        c.Parametro = &envio.Q_Parametro();
        c.Arquivo = &q;
        c.Hoje = Agora();
        c.Valores = CalculaValoresItem(q, c.Pagamento->FieldByName("DATA_PAGAMENTO")->AsDateTime(), Agora().dateOnly());
        c.Sequencia = sequencia;
        // Still 0 until gera() has run to its end, so a record that carries the sum needs that
        // call first.
        c.SomaValores = soma_;
        return proprio::Monta(r, c);
    }

    // Lists whatever is in the directory, refused files included, in no particular order.
    std::vector<std::string> arquivos() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "remessa")) out.push_back(e.path().string());
        return out;
    }
    std::vector<std::string> registros() const {
        const auto a = arquivos();
        // With no file or several there is no telling which one is meant: the test fails and gets
        // an empty list, so check the size before indexing.
        if (a.size() != 1) {
            ADD_FAILURE() << a.size() << " files in the remittance directory";
            return {};
        }
        return platform::io::ReadCp1252Records(a.front());
    }
    std::string situacao() {
        return scalar("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300")
            .toString();
    }
    std::string nomeArquivo() {
        return scalar("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300")
            .toString();
    }
    std::string sequencia(int conta) {
        return scalar(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = " +
                   std::to_string(conta))
            .toString();
    }
    // "PG", day 05, month 03 and file number 00; the table holds the name without the ".REM" that
    // caminho() adds. Account 30 has moved from 3 to 4 and account 31 still has its 8.
    bool marcadoEnviado() {
        return situacao() == "E" && nomeArquivo() == "PG050300" && sequencia(30) == "4" && sequencia(31) == "8";
    }
    // Relies on a NULL file name being read as empty text.
    bool intocado() { return situacao() == "A" && nomeArquivo().empty() && sequencia(30) == "3"; }
    // The query has no ORDER BY, so the texts come in whatever order the database returns them.
    std::vector<std::string> registrados() {
        std::vector<std::string> out;
        for (const auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row.at(0).toString());
        return out;
    }
    std::string caminho() const { return remessaDir() + "PG050300.REM"; }

    // Filled by gera() alone, after a writer that returned normally.
    double soma_ = 0, total_ = 0;
    platform::report::TRecordingReportService reports_;
};

}  // namespace remittance::testing
