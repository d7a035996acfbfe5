#pragma once
// One simulated database for a day of accounts payable: the settlement
// screen's fixture with the real dialog, detail and paid pages installed,
// a national account "80100" (key 801) and a dollar account "80200" (802),
// the dollar at 4,80, a cheque history (801), a transfer history (803) and
// a reversal history (10), the fine into addition 1 with its ledger
// account, the write-off of the library, and the settlement types
// 1 "BANCO" paying from 80100, 5 "BANCO DOLAR" paying from 80200 and
// 2 "CANCELAMENTO" (the write-off), 6 "ADIANTAMENTO" (advances, paid by
// the statement history 802). A fresh one is made for every replay.
#include <map>
#include <set>
#include <string>
#include <vector>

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
        tipoBaixa(5, "BANCO DOLAR", "B");
        tipoBaixa(6, "ADIANTAMENTO", "A");
        contaDoTipo(1, 801);
        contaDoTipo(5, 802);
        for (int f = 1; f <= 4; ++f)
            run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                "VALUES (:C, :N, :D, 1, 1)",
                {{"C", {}, Value(f)}, {"N", {}, Value("9" + std::to_string(f))},
                 {"D", {}, Value("CONTA " + std::to_string(f))}});
        // The fine into addition 1, each bucket with its ledger account.
        const std::pair<const char*, int> contas[] = {
            {"PAG_ACRESCIMO1", 1}, {"PAG_ACRESCIMO2", 2}, {"PAG_DESCONTO1", 3}, {"PAG_DESCONTO2", 4},
            {"PAG_ACRESCIMO1_MULTA", 1}, {"PERMITE_PAGAMENTO_ANTECIPADO", 1}, {"PAG_ACRESCIMO1_PERMITE_CONTA", 1},
            {"PAG_ACRESCIMO1_PERMITE_VALOR", 1}, {"LIQUIDA_VARIOS_CHEQUES", 1}};
        for (const auto& [coluna, valor] : contas) parametros(1, coluna, Value(valor));
        InstalaDialogoBaixa();
        InstalaTelasDaLiquidacao();
        LigaBaixaSemMovimento();
        for (const char* nome : {"LIQUIDACAO_TITULOS", "LIQUIDACAO_TITULOS_CHEQUES"})
            falhaPossivel(std::string("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.") + nome);
    }
    ~Mundo() override {
        DefinePaineisBaixa({});
        DefineTelasDaBaixa({});
    }
    void TestBody() override {}

    void conta(int chave, const std::string& numero, int indice) {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, NOME, NOME_CONTA_CORRENTE, DESCRICAO, "
            "CODIGO_INDICE, ATIVA) VALUES (:K, 1, 1, '10', 10, :N, '7', :D, :D, :D, :I, 'S')",
            {{"K", {}, Value(chave)}, {"N", {}, Value(numero)}, {"D", {}, Value("CONTA " + numero)},
             {"I", {}, Value(indice)}});
    }
    void historico(int codigo, const std::string& descricao, int especie, int alteraEspecie) {
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
            "PERMITE_ALTERAR_ESPECIE, GERA_CREDITO_INDEFINIDO) VALUES (:C, :D, :E, :P, 0)",
            {{"C", {}, Value(codigo)}, {"D", {}, Value(descricao)}, {"E", {}, Value(especie)},
             {"P", {}, Value(alteraEspecie)}});
    }
    void contaDoTipo(int tipo, int conta) {
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, "
            "PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO) VALUES (:T, NULL, :C, 1, 1)",
            {{"T", {}, Value(tipo)}, {"C", {}, Value(conta)}});
    }
    // The server procedure raises when its name is in falhas.
    void falhaPossivel(const std::string& nome) {
        const platform::oracle::ServerProcedure* original = server().findProcedure(nome);
        if (!original) return;
        platform::oracle::ServerProcedure real = *original;
        const std::string curto = nome.substr(nome.rfind('.') + 1);
        server().registerProcedure(nome, [this, real, curto](platform::oracle::CallContext& c, std::vector<Value>& a) {
            if (falhas.count(curto)) throw db::DatabaseError(20001, "ORA-20001: Falha simulada em " + curto + ".");
            real(c, a);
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
    std::string livros() {
        std::string s;
        for (const char* t : {"TORVO_FIN.TITULO_PAGAR", "TORVO_FIN.PAGAMENTO_TITULO", "TORVO_FIN.PAGAMENTO_FATURA",
                              "TORVO_FIN.MOVIMENTO_BANCARIO", "TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                              "TORVO_FIN.TRANSACAO_TITULO_PAGAR", "TORVO_FIN.ESTORNO_PAGAMENTO",
                              "TORVO_FIN.ESTORNO_PAGAMENTO_TITULO"})
            s += std::string(t) + ":\n" + foto(t);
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
    using PagosFixture::outraSessao;
    using PagosFixture::run;
    using PagosFixture::scalar;
    using PagosFixture::tela;
    using PagosFixture::titulo;

    std::set<std::string> falhas;
};

}  // namespace settlement::sim
