#pragma once
// One simulated database for a day of accounts payable: the settlement
// screen's fixture with the real dialog, detail and paid pages installed,
// a national account "80100" (key 801) and a dollar account "80200" (802),
// the dollar at 4,80, a cheque history (801), a transfer history (803) and
// a reversal history (10), the fine into addition 1 with its ledger
// account, the write-off of the library, and the settlement types
// 1 "BANCO" paying from 80100, 5 "BANCO DOLAR" paying from 80200 and
// 2 "CANCELAMENTO" (the write-off), 6 "ADIANTAMENTO" (advances, paid by
// the statement history 802), 3 (received cheques), 4 (compensation) and
// 7 paying from 80100 with its cheques printed on a port that fails. A
// fresh one is made for every replay.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Workstation.h"
#include "settlement/InstalaTelas.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/U_Pagamento_Titulo_Novo_BaixaSemMovimento.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"
#include "settlement/tests/sim/Livros.h"

namespace settlement::sim {

using platform::Value;
namespace db = platform::db;

class Mundo : public settlement::testing::PagosFixture {
public:
    Mundo() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, NOME) VALUES (1, 'BANCO UM', 'BANCO UM')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
            "VALUES (10, 1, '10', 'AGENCIA CENTRO')");
        conta(801, "80100", kReal);
        conta(802, "80200", kDolar);
        especieMovimento(4, "TRF", "D");
        historico(801, "PAGAMENTO FORNECEDOR", 1, 1);
        historico(803, "TRANSFERENCIA", 4, 0);
        historico(10, "ESTORNO", 2, 0);
        historico(802, "COMPENSACAO", 3, 1);
        taxa(kDolar, payables::testing::Dia(-30), kCotacaoDolar);
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
        taxa(kEuro, payables::testing::Dia(-30), kCotacaoEuro);
        tipoBaixa(5, "BANCO DOLAR", "B");
        tipoBaixa(6, "ADIANTAMENTO", "A");
        contaDoTipo(1, 801);
        contaDoTipo(5, 802);
        for (int f = 1; f <= 4; ++f)
            run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                "VALUES (:C, :N, :D, 1, 1)",
                {{"C", {}, Value(f)},
                 {"N", {}, Value("9" + std::to_string(f))},
                 {"D", {}, Value("CONTA " + std::to_string(f))}});
        // The fine into addition 1, each bucket with its ledger account.
        // clang-format off
        const std::pair<const char*, int> contas[] = {
            {"PAG_ACRESCIMO1", 1}, {"PAG_ACRESCIMO2", 2}, {"PAG_DESCONTO1", 3}, {"PAG_DESCONTO2", 4},
            {"PAG_ACRESCIMO1_MULTA", 1}, {"PERMITE_PAGAMENTO_ANTECIPADO", 1}, {"PAG_ACRESCIMO1_PERMITE_CONTA", 1},
            {"PAG_ACRESCIMO1_PERMITE_VALOR", 1}, {"LIQUIDA_VARIOS_CHEQUES", 1}};
        // clang-format on
        for (const auto& [coluna, valor] : contas) parametros(1, coluna, Value(valor));
        InstalaDialogoBaixa();
        InstalaTelasDaLiquidacao();
        LigaBaixaSemMovimento();
        for (const char* nome : {"LIQUIDACAO_TITULOS", "LIQUIDACAO_TITULOS_CHEQUES"})
            falhaPossivel(std::string("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.") + nome);
        // Received cheques of customer 500 passed on (type 3), and the
        // supplier's receivables compensated (type 4).
        parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
        run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (500, 'CLIENTE QUINHENTOS')");
        // Type 7 pays from 80100 and prints its cheques on a TSP printer
        // whose port maps to a device that is not there.
        tipoBaixa(7, "BANCO COM CHEQUE", "B");
        run("UPDATE TORVO_FIN.TIPO_BAIXA SET IMPRIME_CHEQUE_AVULSO = 1 WHERE CODIGO_TIPO_BAIXA = 7");
        contaDoTipo(7, 801);
        run("INSERT INTO TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE (ESTACAO_TRABALHO, MARCA_IMPRESSORA, PORTA_IMPRESSAO) "
            "VALUES (:E, 'TSP', 'LPT7')",
            {{"E", {}, Value(core::NomeEstacao())}});
        ::setenv("TORVO_LPT7", "/nonexistent-torvo-sim/lpt7", 1);
    }
    ~Mundo() override {
        DefinePaineisBaixa({});
        DefineTelasDaBaixa({});
    }
    void TestBody() override {}

    // The company's buckets for each component.
    void baldes(const Baldes& b) {
        // clang-format off
        const std::pair<const char*, bool> flags[] = {
            {"PAG_ACRESCIMO1_MULTA", b.a1Multa},       {"PAG_ACRESCIMO1_MORA", b.a1Mora},
            {"PAG_ACRESCIMO1_OUTROS", b.a1Outros},     {"PAG_ACRESCIMO2_MULTA", b.a2Multa},
            {"PAG_ACRESCIMO2_MORA", b.a2Mora},         {"PAG_ACRESCIMO2_OUTROS", b.a2Outros},
            {"PAG_DESCONTO1_DESCONTO_ATE", b.d1Ate},   {"PAG_DESCONTO1_ABATIMENTO", b.d1Abatimento},
            {"PAG_DESCONTO1_DESCONTO_DIARIO", b.d1Diario}, {"PAG_DESCONTO2_DESCONTO_ATE", b.d2Ate},
            {"PAG_DESCONTO2_ABATIMENTO", b.d2Abatimento},  {"PAG_DESCONTO2_DESCONTO_DIARIO", b.d2Diario}};
        // clang-format on
        for (const auto& [coluna, valor] : flags) parametros(1, coluna, Value(valor ? 1 : 0));
    }
    void conta(int chave, const std::string& numero, int indice) {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, NOME, NOME_CONTA_CORRENTE, DESCRICAO, "
            "CODIGO_INDICE, ATIVA) VALUES (:K, 1, 1, '10', 10, :N, '7', :D, :D, :D, :I, 'S')",
            {{"K", {}, Value(chave)},
             {"N", {}, Value(numero)},
             {"D", {}, Value("CONTA " + numero)},
             {"I", {}, Value(indice)}});
    }
    void historico(int codigo, const std::string& descricao, int especie, int alteraEspecie) {
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
            "PERMITE_ALTERAR_ESPECIE, GERA_CREDITO_INDEFINIDO) VALUES (:C, :D, :E, :P, 0)",
            {{"C", {}, Value(codigo)},
             {"D", {}, Value(descricao)},
             {"E", {}, Value(especie)},
             {"P", {}, Value(alteraEspecie)}});
    }
    void contaDoTipo(int tipo, int conta) {
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, "
            "PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO) VALUES (:T, NULL, :C, 1, 1)",
            {{"T", {}, Value(tipo)}, {"C", {}, Value(conta)}});
    }
    void chequeRecebido(std::int64_t chave, Centavos valor) {
        run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "CODIGO_CLIENTE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE, DATA_VENCIMENTO, VALOR) "
            "VALUES (:K, 1, 1, 500, 1, '10', '555', :N, :V, :VA)",
            {{"K", {}, Value(chave)},
             {"N", {}, Value(std::to_string(700000 + chave))},
             {"V", platform::DataType::DateTime, Value(platform::DateTime(payables::testing::Dia(10)))},
             {"VA", {}, Value(Reais(valor))}});
    }
    // A receivable of customer 100, the supplier of every title.
    void receber(std::int64_t chave, Centavos valor) {
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) "
            "VALUES (:K, 100, 1, 1, 1, :N, :D, :D, :V)",
            {{"K", {}, Value(chave)},
             {"N", {}, Value("R-" + std::to_string(chave))},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(payables::testing::Dia(-5)))},
             {"V", {}, Value(Reais(valor))}});
    }
    // A credit of the company against supplier 100, born today from a return
    // whose outbound invoice is of its currency; settled as type 2.
    void credito(std::int64_t chave, Centavos valor, int indice) {
        run("INSERT INTO TORVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NUMERO_NOTA_SAIDA, CODIGO_INDICE, CODIGO_EMPRESA) "
            "VALUES (:S, :N, :I, 1)",
            {{"S", {}, Value(chave)}, {"N", {}, Value(800000 + chave)}, {"I", {}, Value(indice)}});
        run("INSERT INTO TORVO_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (:S, :S)",
            {{"S", {}, Value(chave)}});
        run("INSERT INTO TORVO_FIN.CREDITO_PAGAR (ID_CREDITO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
            "CODIGO_TIPO_BAIXA, SEQUENCIAL_NOTA_DEVOLUCAO, DATA, VALOR) VALUES (:C, 1, 100, :I, 2, :C, :D, :V)",
            {{"C", {}, Value(chave)},
             {"I", {}, Value(indice)},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(payables::testing::Dia(0)))},
             {"V", {}, Value(Reais(valor))}});
    }
    // The server procedure raises when its name is in falhas.
    void falhaPossivel(const std::string& nome) {
        const platform::oracle::ServerProcedure* original = server().findProcedure(nome);
        if (!original) return;
        platform::oracle::ServerProcedure real = *original;
        const std::string curto = nome.substr(nome.rfind('.') + 1);
        server().registerProcedure(nome, [this, real, curto](platform::oracle::CallContext& c, std::vector<Value>& a) {
            if (falhas.count(curto)) throw db::DatabaseError(20001, "ORA-20001: Falha simulada em " + curto + ".");
            if (morreAntes == curto) ::kill(::getpid(), SIGKILL);
            real(c, a);
            if (morreDepois == curto) ::kill(::getpid(), SIGKILL);
        });
    }

    // The rows of a table as text, one a line, the named columns left out.
    std::string foto(const std::string& tabela, const std::string& onde = "1 = 1",
                     const std::set<std::string>& fora = {}) {
        db::ResultSet rs = run("SELECT * FROM " + tabela + " WHERE " + onde);
        std::vector<std::string> linhas;
        for (const auto& r : rs.rows) {
            std::string s;
            for (std::size_t i = 0; i < r.size(); ++i) {
                if (fora.count(rs.columns[i].name)) continue;
                s += rs.columns[i].name + "=" + (r[i].isNull() ? "NULL" : r[i].toString()) + ";";
            }
            linhas.push_back(s);
        }
        std::sort(linhas.begin(), linhas.end());
        std::string out;
        for (const auto& l : linhas) out += l + "\n";
        return out;
    }
    // The books as the database holds them, but for audit rows, cancelled
    // cheques and the work rows of the session.
    // Columns in Fora are left out of the settlement rows.
    std::string livros(const std::set<std::string>& fora = {}) {
        std::string s;
        for (const char* t :
             {"TORVO_FIN.TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_TITULO", "TORVO_FIN.PAGAMENTO_FATURA",
              "TORVO_FIN.MOVIMENTO_BANCARIO", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA", "TORVO_FIN.TRANSACAO_TITULO_PAGAR",
              "TORVO_FIN.ESTORNO_PAGAMENTO", "TORVO_FIN.ESTORNO_PAGAMENTO_TITULO", "TORVO_FIN.CHEQUE_PRE",
              "TORVO_FIN.TITULO_RECEBER", "TORVO_FIN.RECEBIMENTO_FATURA"}) {
            const std::string tabela(t);
            const bool pagamento = tabela == "TORVO_FIN.PAGAMENTO_TITULO" || tabela == "TORVO_FIN.PAGAMENTO_FATURA";
            s += tabela + ":\n" + foto(tabela, "1 = 1", pagamento ? fora : std::set<std::string>{});
        }
        return s;
    }

    using PagosFixture::abre;
    using PagosFixture::baixa;
    using PagosFixture::chave;
    using PagosFixture::criterio;
    using PagosFixture::estornadas;
    using PagosFixture::linha;
    using PagosFixture::pagos;
    using PagosFixture::valorMovimento;
    using PagosFixture::connection;
    using PagosFixture::contagem;
    using PagosFixture::errors;
    using PagosFixture::outraSessao;
    using PagosFixture::relogioNoDia;
    using PagosFixture::run;
    using PagosFixture::scalar;
    using PagosFixture::tela;
    using PagosFixture::titulo;

    std::set<std::string> falhas;
    // The process kills itself right before, or right after, the server
    // procedure of that name runs.
    std::string morreAntes, morreDepois;
};

}  // namespace settlement::sim
