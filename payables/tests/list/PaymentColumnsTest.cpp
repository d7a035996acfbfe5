// The list's columns of a title's own payments and modalities: the bank,
// branch, account and document of the movements that paid it, and the
// description of its modalities; one value when all agree, "DIVERSOS" or
// "DIVERSAS" when they differ, nothing for a title without such rows. And
// its payee's account, read through the payee's entity.
#include <tuple>

#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

// Stores titles with different sets of payments, modalities and payee accounts, then checks what
// the list shows for them in one row per title. SetUp stores two bank accounts and six titles and
// shows the list; novo, paga and modalidade add the rows, and colunas turns the columns of one
// title into a single text to compare. A test that adds titles of its own has to search again
// before it reads them.
class PaymentColumnsTest : public ListFixture {
protected:
    void SetUp() override {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) "
            "VALUES (1, 341, '0123', '4567-8')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) "
            "VALUES (2, 237, '0999', '1111-1')");
        // No payment and no modality follow for this title, so its columns have to stay null even
        // though other titles have such rows.
        semNada = novo();
        umPagamento = novo();
        paga(umPagamento, 1, "CH", "000123");
        doisBancos = novo();
        // Two payments through accounts 1 and 2, which differ in bank, branch, account and
        // document, so the four columns have no common value.
        paga(doisBancos, 1, "CH", "000124");
        paga(doisBancos, 2, "TED", "88");
        semMovimento = novo();
        // Names no movement, so the payment leads to no bank account and no document.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:K, 1, 1)",
            {{"K", {}, Value(semMovimento)}});
        umaModalidade = novo();
        // The same description twice on purpose: equal rows must give one Boleto and not DIVERSAS.
        modalidade(umaModalidade, "Boleto");
        modalidade(umaModalidade, "Boleto");
        duasModalidades = novo();
        modalidade(duasModalidades, "Boleto");
        modalidade(duasModalidades, "TED");
        cria();
        lista->Show();
    }

    // The counter gives each title its own number and due date: the first is PG-1, due tomorrow,
    // the second PG-2, due a day later.
    std::int64_t novo() {
        Titulo t;
        t.numero = "PG-" + std::to_string(++numero);
        t.vencimento = Dia(numero);
        return titulo(t);
    }
    void paga(std::int64_t titulo, int conta, const char* especie, const char* documento) {
        // One key for both inserts: the payment finds its bank account and document through the
        // movement stored just before it.
        const Value movimento(++movimentos);
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, ESPECIE, "
            "DOCUMENTO, VALOR) VALUES (:M, :C, :E, :D, 1)",
            {{"M", {}, movimento}, {"C", {}, Value(conta)}, {"E", {}, Value(especie)}, {"D", {}, Value(documento)}});
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (:K, :M, 1, 1)",
            {{"K", {}, Value(titulo)}, {"M", {}, movimento}});
    }
    void modalidade(std::int64_t titulo, const char* descricao) {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "DESCRICAO_MODALIDADE) VALUES (:I, :K, :D)",
            {{"I", {}, Value(++modalidades)}, {"K", {}, Value(titulo)}, {"D", {}, Value(descricao)}});
    }
    // The columns of the listed title Key, joined by " | ", a null as "-".
    std::string colunas(std::int64_t chave,
                        std::initializer_list<const char*> nomes = {
                            "CODIGO_BANCO_PAGAMENTO", "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO",
                            "DOCUMENTO_PAGAMENTO", "DESCRICAO_MODALIDADE_PAGAMENTO"}) {
        auto& q = lista->Q_TituloPagar;
        // Moves the list to the title, so the fields read below are those of its row. A title that
        // is not listed gives a text that matches no expected one.
        if (!q.Locate("SEQUENCIAL_TITULO_PAGAR", Value(chave))) return "(não listado)";
        std::string out;
        for (const char* c : nomes) {
            if (!out.empty()) out += " | ";
            // The dash keeps a null apart from an empty text, which would show as nothing between
            // the bars.
            out += q.FieldByName(c)->IsNull() ? "-" : q.FieldByName(c)->AsString();
        }
        return out;
    }

    // Raised before use, so the keys and numbers made from them start at 1.
    int numero = 0, movimentos = 0, modalidades = 0;
    std::int64_t semNada = 0, umPagamento = 0, doisBancos = 0, semMovimento = 0, umaModalidade = 0, duasModalidades = 0;
};

TEST_F(PaymentColumnsTest, EachTitleShowsItsOwnPaymentsAndModalities) {
    pesquisa(true, true, true);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The expected text has bank, branch, account, document and modality, in that order. DIVERSOS
    // stands for bank and document, DIVERSAS for branch, account and modality.
    const struct {
        const char* nome;
        std::int64_t chave;
        const char* esperado;
    } casos[] = {
        {"sem pagamentos nem modalidades", semNada, "- | - | - | - | -"},
        {"um pagamento", umPagamento, "341 | 0123 | 4567-8 | (CH) 000123 | -"},
        {"pagamentos por dois bancos", doisBancos, "DIVERSOS | DIVERSAS | DIVERSAS | DIVERSOS | -"},
        // A payment without a bank movement counts as bank 0, branch and
        // account "0", document "(0) 0".
        {"pagamento sem movimento", semMovimento, "0 | 0 | 0 | (0) 0 | -"},
        {"a mesma modalidade duas vezes", umaModalidade, "- | - | - | - | Boleto"},
        {"duas modalidades", duasModalidades, "- | - | - | - | DIVERSAS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(colunas(c.chave), c.esperado);
    }
}

// The payee's account of a title: its own data where it has them, else
// those of the first supplier (by code) of the payee's entity.
TEST_F(PaymentColumnsTest, ThePayeeAccountFallsBackOnTheFirstSupplierOfItsEntity) {
    // Two suppliers of entity 30; the one of the lower code is its payee.
    for (const auto& [codigo, cgc, tipo, banco, conta] :
         {std::tuple{300, "C300", "F", 1, "333"}, std::tuple{250, "C250", "J", 237, "222"}})
        run("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, CGC, TIPO_PESSOA, CODIGO_BANCO, "
            "CONTA_CORRENTE_FORNECEDOR, ID_ENTIDADE) VALUES (:F, :C, :T, :B, :N, 30)",
            {{"F", {}, Value(codigo)},
             {"C", {}, Value(cgc)},
             {"T", {}, Value(tipo)},
             {"B", {}, Value(banco)},
             {"N", {}, Value(conta)}});
    // Account 1 names entity 30 and nothing else, so its data have to come from a supplier.
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE_FAVORECIDO) "
        "VALUES (1, 30)");
    // Entity 99 has no supplier among those stored here, so the fields this account lacks stay
    // null.
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE_FAVORECIDO, "
        "CNPJ_CPF_FAVORECIDO) VALUES (2, 99, 'SO-CNPJ')");
    // Account 3 has its own data and belongs to entity 30 as well, which shows that the account's
    // data win over the supplier's.
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE_FAVORECIDO, "
        "CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CODIGO_BANCO, CONTA) VALUES (3, 30, 'PROPRIO', 'F', 341, '777')");
    // Stores a new title and then links it to the account. A null conta leaves the title without
    // one.
    auto comConta = [&](const Value& conta) {
        const std::int64_t k = novo();
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET ID_CONTA_CORRENTE_ENTIDADE = :C WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"C", {}, conta}, {"K", {}, Value(k)}});
        return k;
    };
    // Supplier 300 is stored before 250, so taking the first one stored would give C300 | F | 1 |
    // 333 and not the expected row. The titles are made while this table is built, which puts them
    // before the search below.
    const struct {
        const char* nome;
        std::int64_t chave;
        const char* esperado;  // CGC, kind of person, bank, account
    } casos[] = {
        {"conta sem dados próprios", comConta(Value(1)), "C250 | J | 237 | 222"},
        {"entidade sem fornecedor", comConta(Value(2)), "SO-CNPJ | - | - | -"},
        {"conta com dados próprios", comConta(Value(3)), "PROPRIO | F | 341 | 777"},
        {"sem conta", comConta(Value()), "- | - | - | -"},
    };
    // The list was opened in SetUp, before these titles existed; the search reads them in.
    pesquisa(true, true, true);
    EXPECT_EQ(errors, std::vector<std::string>{});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(colunas(c.chave, {"CGC_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE", "CODIGO_BANCO_FAVORECIDO_CCE",
                                    "CONTA_FAVORECIDO_CCE"}),
                  c.esperado);
    }
}

}  // namespace
}  // namespace payables::testing
