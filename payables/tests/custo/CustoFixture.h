#pragma once
// The title detail's cost lines over a small chart: expense items of groups
// "D", "I" and "R", cost objects of user ANA (employee 1), their rows for
// company 1 under the plain chart and their accounts under the unified one.
//
//   item  group  plain chart (company 1)       unified chart
//   10    D      objects 1, 2 (3.1.01/3.1.02)  account 100 of company 1, object 1 only
//   20    I      object 1                       account 200 of company 2 (which has 1 as
//                                               branch), objects 1 and 2; account 250 of
//                                               company 3 with object 5
//   30    R      object 1                       account 300, object 1
//   40    I      -                              account 400, no cost centre
//   50    D      object 4 (not ANA's)           -
//   60    D      object 0 (a row with no object)-
//   70    D, inactive   object 1               -
//   80    D      -                              account 800 with a child account
//
// Objects 1, 2 and 5 are active and ANA's, 3 is ANA's but inactive, 4 is
// active and nobody's.
#include <string>
#include <vector>

#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {

class CustoFixture : public DetailFixture {
protected:
    CustoFixture() {
        framework::CriaDialogosGlobais();
        run("UPDATE TORVO_RH.FUNCIONARIO SET ID_FUNCIONARIO = 1, PERMITE_EXCLUIR_DISTRIB_FIN = 1, "
            "ALTERAR_DISTRIBUICAO = 1 WHERE USERNAME = 'ANA'");
        run("INSERT INTO TORVO_GER.GRUPO_EMPENHO (ID_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'DESPESAS', 'D')");
        run("INSERT INTO TORVO_GER.GRUPO_EMPENHO (ID_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'NAO OPERACIONAIS', 'I')");
        run("INSERT INTO TORVO_GER.GRUPO_EMPENHO (ID_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (3, 'RECEITAS', 'R')");
        empenho(10, "MATERIAL", 1);
        empenho(20, "SERVICOS", 2);
        empenho(30, "RECEITA", 3);
        empenho(40, "VIAGENS", 2);
        empenho(50, "ALHEIO", 1);
        empenho(60, "SEM OBJETO", 1);
        empenho(70, "INATIVO", 1, 0);
        empenho(80, "SINTETICA", 1);
        objeto(1, "ADMINISTRATIVO", 1, true);
        objeto(2, "COMERCIAL", 1, true);
        objeto(3, "ENCERRADO", 0, true);
        objeto(4, "DE OUTRO", 1, false);
        objeto(5, "FILIAL TRES", 1, true);
        empenhoConta(10, 1, 1, "3.1.01");
        empenhoConta(10, 1, 2, "3.1.02");
        empenhoConta(20, 1, 1, "3.2.01");
        empenhoConta(30, 1, 1, "4.1.01");
        empenhoConta(50, 1, 4, "3.1.09");
        empenhoConta(60, 1, 0, "3.1.08");
        empenhoConta(70, 1, 1, "3.1.07");
        contaContabil(31, "3.1.01", "DESPESAS ADMINISTRATIVAS", 1, 1);
        contaContabil(100, "10", "MATERIAL", 1, 1, {1});
        contaContabil(200, "20", "SERVICOS", 2, 1, {1, 2});
        contaContabil(250, "20", "SERVICOS FILIAL TRES", 3, 1, {5});
        contaContabil(300, "30", "RECEITA", 1, 1, {1});
        contaContabil(400, "40", "VIAGENS", 1, 0);
        contaContabil(800, "80", "SINTETICA", 1, 1, {1});
        contaContabil(801, "81", "ANALITICA", 1, 1, {}, 800);
        run("INSERT INTO TORVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
        run("INSERT INTO TORVO_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (55, 5, 'PAGAMENTO')");
        run("INSERT INTO TORVO_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (66, 6, 'ADIANTAMENTO')");
    }
    ~CustoFixture() override { framework::LiberaDialogosGlobais(); }

    // A title in a foreign currency, so that its opening writes nothing.
    std::int64_t tituloDe(double valor, std::string origem = "D", const char* situacao = "N") {
        Titulo t;
        t.indice = 2;
        t.valor = valor;
        t.origem = std::move(origem);
        t.situacao = situacao;
        return titulo(t);
    }

    // The user's rights to the lines: PERMITE_EXCLUIR_DISTRIB_FIN, the
    // employee row, APROVACAO_PAGAMENTO, the title's approval situation and
    // origin, ALTERAR_DISTRIBUICAO.
    struct CasoDireitos {
        Value permite;
        bool semFuncionario;
        int aprovacao;
        const char* situacao;
        const char* origem;
        Value alterar;
        int recusa;  // 0 allowed, 1 refused, 2 refused for approved titles
    };
    static const std::vector<CasoDireitos>& casosDireitos() {
        static const std::vector<CasoDireitos> casos{
            {Value(1), false, 0, "A", "D", Value(0), 0}, {Value(0), false, 0, "N", "D", Value(1), 1},
            {Value(), false, 0, "N", "D", Value(1), 1},  {Value(), true, 0, "N", "D", Value(), 1},
            {Value(1), false, 1, "N", "D", Value(0), 0}, {Value(1), false, 1, "A", "D", Value(0), 2},
            {Value(1), false, 1, "V", "D", Value(0), 2}, {Value(1), false, 1, "A", "P", Value(0), 0},
            {Value(1), false, 1, "A", "D", Value(1), 0}, {Value(1), false, 1, "V", "D", Value(), 0},
        };
        return casos;
    }
    // The setting and the employee row of the case; the title of its
    // situation and origin.
    std::int64_t preparaDireitos(const CasoDireitos& c, double valor = 100) {
        configura("APROVACAO_PAGAMENTO", Value(c.aprovacao));
        run("DELETE FROM TORVO_RH.FUNCIONARIO");
        if (!c.semFuncionario)
            run("INSERT INTO TORVO_RH.FUNCIONARIO (USERNAME, ID_FUNCIONARIO, VISUALIZAR_TITULO_PAGAR, "
                "PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO) VALUES ('ANA', 1, 1, :P, :A)",
                {{"P", {}, c.permite}, {"A", {}, c.alterar}});
        return tituloDe(valor, c.origem, c.situacao);
    }
    // The refusal of action 0 (add), 1 (change) or 2 (delete).
    static std::string recusaDireitos(int acao, int recusa) {
        static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
        return std::string("Usuário não possui permissão para ") + palavras[acao] +
               (recusa == 2 ? " a Distribuição Financeira de Títulos Aprovados ou Vistados !"
                            : " a Distribuição Financeira !");
    }

    void empenho(int codigo, const std::string& descricao, int grupo, int ativo = 1) {
        run("INSERT INTO TORVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_GRUPO_EMPENHO) "
            "VALUES (:C, :D, :A, 1, :G)",
            {{"C", {}, Value(codigo)}, {"D", {}, Value(descricao)}, {"A", {}, Value(ativo)}, {"G", {}, Value(grupo)}});
    }
    void objeto(int codigo, const std::string& descricao, int ativo, bool daAna) {
        run("INSERT INTO TORVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (:C, :D, :A)",
            {{"C", {}, Value(codigo)}, {"D", {}, Value(descricao)}, {"A", {}, Value(ativo)}});
        if (daAna)
            run("INSERT INTO TORVO_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, ID_FUNCIONARIO) VALUES (:C, 1)",
                {{"C", {}, Value(codigo)}});
    }
    void empenhoConta(int empenho_, int empresa_, int objeto_, const std::string& conta) {
        run("INSERT INTO TORVO_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CONTA) "
            "VALUES (:E, :C, :O, :K)",
            {{"E", {}, Value(empenho_)},
             {"C", {}, Value(empresa_)},
             {"O", {}, Value(objeto_)},
             {"K", {}, Value(conta)}});
    }
    void contaContabil(int chave, const std::string& conta, const std::string& descricao, int empresa_, int centro,
                       const std::vector<int>& objetos = {}, int pai = 0) {
        run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, "
            "POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (:K, :C, :D, :E, :P, :PAI)",
            {{"K", {}, Value(chave)},
             {"C", {}, Value(conta)},
             {"D", {}, Value(descricao)},
             {"E", {}, Value(empresa_)},
             {"P", {}, Value(centro)},
             {"PAI", {}, pai ? Value(pai) : Value()}});
        for (int o : objetos)
            run("INSERT INTO TORVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
                "VALUES (:K, :O)",
                {{"K", {}, Value(chave)}, {"O", {}, Value(o)}});
    }
    // A stored line of the title.
    void linhaGravada(std::int64_t titulo_, double valor, int empenho_, Value objeto_ = Value(),
                      std::string origem = "") {
        run("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, "
            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM) VALUES (TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, :V, :E, "
            ":O, :OR)",
            {{"K", {}, Value(titulo_)},
             {"V", {}, Value(valor)},
             {"E", {}, Value(empenho_)},
             {"O", {}, objeto_},
             {"OR", {}, origem.empty() ? Value() : Value(origem)}});
    }
    TF_Titulo_Pagar_Detalhe_Custo& dialogo() { return *F_Titulo_Pagar_Detalhe_Custo; }
    // The list's "&Altera"; a list shown before searches again first, so
    // that it lists the titles written since.
    void alteraDaLista(std::int64_t chave, const Script& script_) {
        if (lista && lista->Visible()) pesquisa(true, true, true);
        DetailFixture::alteraDaLista(chave, script_);
    }
    // The user brings the tab "Distribuição Financeira" up.
    void abreDistribuicao(TF_Titulo_Pagar_Detalhe& d) {
        d.UserSelect(*d.PageControl1, 1);
        ASSERT_EQ(d.PageControl1->ActivePage(), d.TabSheet2);
    }
    db::TQuery& linhas() { return detalhe().Q_Custo_Titulo_Pagar; }
    // The rows a lookup dialog lists, one column.
    static std::vector<std::string> listados(db::TDataSet& q, const std::string& coluna) {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName(coluna)->AsString());
        std::sort(out.begin(), out.end());
        return out;
    }
    void sai(ui::TForm& f) {
        if (f.Modal()) f.UserClick("B_Sair");
    }
};

}  // namespace payables::testing
