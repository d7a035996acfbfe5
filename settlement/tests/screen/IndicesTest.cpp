// The indexes of the schema and the statistics change how the engine finds
// the rows, never which rows: the settlement's searches and the title list
// read the same rows, column by column, with the indexes and without them.
#include "payables/U_Titulo_Pagar.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

class IndicesTest : public ScreenFixture {
protected:
    // Titles of two suppliers, open and settled, due in and out of the
    // period, in reais and in dollars, with electronic-payment items pending,
    // rejected and returned, partly paid, and one of a species ANA may not use.
    IndicesTest() {
        taxa(2, Dia(-40), 5.0);
        taxa(2, Dia(-2), 5.25);
        int n = 0;
        for (int fornecedor : {100, 200})
            for (int vence : {-45, -10, -1, 0, 3, 20, 60}) {
                Titulo t;
                t.fornecedor = fornecedor;
                t.vencimento = Dia(vence);
                t.indice = ++n % 4 == 0 ? 2 : 1;
                t.valor = 100 + 17.35 * n;
                t.mora = n % 3 == 0 ? 0.5 : 0;
                t.multa = n % 5 == 0 ? 2 : 0;
                t.numero = "NF-" + std::to_string(n);
                t.especie = n == 9 ? 2 : (n % 2 ? 1 : 3);
                if (n % 6 == 0) t.baixa = Value(Dia(vence));
                const std::int64_t k = aberto(t);
                chaves.push_back(k);
                if (n % 7 == 1) item(900 + n, "E", k, Value("R"));
                if (n % 7 == 2) item(900 + n, "E", k, Value());
                if (n % 7 == 3) item(900 + n, "E", k, Value("L"));
                if (n % 5 == 1) pagamento(k, Dia(-5), 30);
                // Settled through a bank movement, and written off.
                if (n % 5 == 2)
                    run("BEGIN INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                        "SEQUENCIAL_CONTA_CORRENTE, DATA, DOCUMENTO, VALOR, CODIGO_ESPECIE_MOVIMENTO) "
                        "VALUES (:K, 1, :D, 'CH' || :K, 40, 'CHE'); "
                        "INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                        "DATA, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:K, :K, :D, 1, 40, 40); END;",
                        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-3)))}});
                if (n % 5 == 3)
                    run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
                        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:K, :K, :D, 2, 25, 25)",
                        {{"K", {}, Value(k)},
                         {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-20)))}});
            }
    }
    ~IndicesTest() override {
        if (payables::F_Titulo_Pagar) payables::F_Titulo_Pagar->Free();
        payables::F_Titulo_Pagar = nullptr;
    }

    // Every column of every row of a dataset, in the dataset's order.
    static std::vector<std::string> linhas(db::TDataSet& q) {
        std::vector<std::string> out;
        if (!q.Active()) return out;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha;
            for (int i = 0; i < q.FieldCount(); ++i) linha += q.Fields()[i]->AsString() + "|";
            out.push_back(linha);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // What the screens read: the settlement's period, supplier and key
    // searches and the title list's status and field searches.
    std::vector<std::vector<std::string>> leituras() {
        std::vector<std::vector<std::string>> out;
        if (tela) tela->Free();
        tela = nullptr;
        abre();
        criterio(crPeriodo);
        tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
        tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
        tela->b_executaClick(nullptr);
        out.push_back(linhas(tela->Q_Titulo_Aberto));
        criterio(crFornecedor);
        tela->Edit3->SetText("200");
        tela->Edit3Exit(tela->Edit3);
        out.push_back(linhas(tela->Q_Titulo_Aberto));
        criterio(crChave);
        for (std::size_t i = 0; i < chaves.size(); i += 2) chave(chaves[i]);
        out.push_back(linhas(tela->Q_Titulo_Aberto));
        out.push_back(linhas(*interno::Abre("SELECT CHAVE, MOEDA FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO")));
        tela->PageControl1->SetActivePage(tela->TabSheet2);
        tela->dDataInicial->SetDate(platform::DateTime(Dia(-50)));
        tela->dDataFinal->SetDate(platform::DateTime(Dia(0)));
        tela->b_ExecutaTitClick(nullptr);
        out.push_back(linhas(tela->Q_Cheque));

        // A new list each time: a search keeps the parameters of the one before.
        if (payables::F_Titulo_Pagar) payables::F_Titulo_Pagar->Free();
        payables::F_Titulo_Pagar = ui::Create<payables::TF_Titulo_Pagar>(&ui::Application(), "F_Titulo_Pagar");
        payables::F_Titulo_Pagar->Show();
        auto& l = *payables::F_Titulo_Pagar;
        struct Pesquisa {
            bool abertos, liquidados, vencidos;
            int campo;
            const char* operador;
            std::string texto;
        } pesquisas[] = {{true, false, false, 0, "", ""},
                         {true, false, true, 0, "", ""},
                         {false, true, false, 0, "", ""},
                         {true, true, true, 10, "=", "100"},
                         {true, false, false, 7, "=", platform::DateTime(Dia(20)).toDateString()},
                         {true, true, true, 1, "=", std::to_string(chaves[3])}};
        for (const Pesquisa& p : pesquisas) {
            l.CheckBox1->SetChecked(p.abertos);
            l.CheckBox2->SetChecked(p.liquidados);
            l.CheckBox3->SetChecked(p.vencidos);
            l.ComboBox1->SetItemIndex(p.campo);
            l.ComboBox1Change(l.ComboBox1);
            if (*p.operador) l.ComboBox2->SetText(p.operador);
            l.Word_Search->SetText(p.texto);
            l.UserClick("B_Pesquisa");
            out.push_back(linhas(l.Q_TituloPagar));
        }
        return out;
    }

    std::vector<std::int64_t> chaves;
};

TEST_F(IndicesTest, TheScreensReadTheSameRowsWithAndWithoutTheIndexes) {
    const auto com = leituras();
    // Every reading found something, so that the comparison says something.
    for (std::size_t i = 0; i < com.size(); ++i) EXPECT_FALSE(com[i].empty()) << "reading " << i;

    std::vector<std::string> indices;
    for (const char* catalogo : {"SQLITE_MASTER", "SQLITE_TEMP_MASTER"}) {
        db::ResultSet rs =
            run(std::string("SELECT NAME FROM ") + catalogo + " WHERE TYPE = 'index' AND SQL IS NOT NULL");
        for (const auto& r : rs.rows) indices.push_back(r[0].toString());
    }
    ASSERT_GT(indices.size(), 20u);
    for (const std::string& i : indices) run("DROP INDEX " + i);
    run("DELETE FROM TORVO_FIN.TEMP_MOEDA_LIQUIDACAO");
    run("DELETE FROM TORVO.CLAUSULA_IN");

    const auto sem = leituras();
    ASSERT_EQ(sem.size(), com.size());
    for (std::size_t i = 0; i < com.size(); ++i) EXPECT_EQ(sem[i], com[i]) << "reading " << i;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace settlement::testing
