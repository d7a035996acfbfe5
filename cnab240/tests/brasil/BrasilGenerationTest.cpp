// Whole Banco do Brasil and Real generations on the embedded database: a
// file with every segment kind in two or more batches, the item checks of
// both writers, the stale log, a negative amount and an exception in the
// second batch.
#include <functional>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/SegmentoNBrasilReal.h"
#include "cnab240/tests/Cnab240TestRows.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/base/NumberFormat.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

using Escritor = void (*)(platform::host::TF_Enviar_Pagamento_Banco&, platform::host::TF_Enviar_Pagamento_Banco_Senha&);
using V = std::vector<std::string>;

// One bank under test. The code goes to the fixture's banco() and gives the three-digit prefix
// expected on the records, so 1 is read back as "001"; the name only labels the trace of a failing
// case.
struct Banco {
    int codigo;
    Escritor escritor;
    const char* nome;
};
const Banco kBrasil{1, GeraPagamentoEletronicoBrasil, "Banco do Brasil"};
const Banco kReal{356, GeraPagamentoEletronicoReal, "Real"};
// A credit item the case leaves without the agency and account its segment A
// writes.
const char* const kSemAgencia = "Título NF-1: agência do favorecido não informado(a).";
// Expected right after kSemAgencia when a case creates its item with titulo() and no account data,
// since log() is compared as an ordered list.
const char* const kSemConta = "Título NF-1: conta do favorecido não informado(a).";

// The item query as the host gives it, with a column that fails once the
// items are narrowed to a batch of that modality (the only row left of the
// payment's two): an error in mid-file, after the checks read every row.
class EnvioQueFalha : public EnvioDeTeste {
public:
    // The base class gets no query of its own (nullopt) because the override below supplies one.
    // The text is built once here, from the host's own item query, so the failing run reads the
    // same columns plus FALHA.
    EnvioQueFalha(double pagamento, const std::string& modalidade) : EnvioDeTeste(pagamento, std::nullopt) {
        sql_ = THostEnviarPagamento::SQLOriginalArquivo();
        // The replacement needs this exact opening in the host's query. If it were not found, find
        // would give npos and replace would throw std::out_of_range, so the test cannot go on with
        // an unaltered query by accident.
        const std::string de = "SELECT V.* FROM (";
        // COUNT(*) OVER () counts the rows of the result being read. With two items the full read
        // counts 2 and FALHA is null; narrowed to the one item of this modality it counts 1, and 1
        // / 0 raises the Oracle error.
        sql_.replace(sql_.find(de), de.size(),
                     "SELECT V.*, CASE WHEN V.MODALIDADE_PAGAMENTO = '" + modalidade +
                         "' AND COUNT(*) OVER () = 1 THEN 1 / 0 END FALHA FROM (");
    }
    std::string SQLOriginalArquivo() const override { return sql_; }

private:
    std::string sql_;
};

class BrasilGeneration : public Cnab240Fixture {
public:
    // Public, like despesas, because the item lambdas and itensDeTodosOsTipos work on the fixture
    // from outside the class and could not reach a protected member.
    void executa(const std::string& text) { sql(text); }
    // The value is pasted into the statement as it stands, so it must be a valid SQL number such
    // as "5".
    void despesas(int titulo, const char* valor) {
        sql(std::string("UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = ") + valor +
            " WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(titulo));
    }

protected:
    // Runs the bank's writer on payment 200, the one the queries below also read. An empty
    // modality gives the normal run; a modality such as "16" swaps in the query that fails in that
    // batch.
    void gera(const Banco& b, const std::string& modalidadeQueFalha = "") {
        std::unique_ptr<EnvioDeTeste> envio = modalidadeQueFalha.empty()
                                                  ? std::make_unique<EnvioDeTeste>(200, sqlLote_)
                                                  : std::make_unique<EnvioQueFalha>(200, modalidadeQueFalha);
        platform::host::THostConfirmacao senha(true);
        b.escritor(*envio, senha);
        // Reached only when the writer returns. After an exception the four figures keep their
        // earlier values, so the cases that expect one check the log, the files and the status
        // instead.
        gravados_ = senha.QtdeRegistrosGravados();
        controle_ = senha.QtdeRegistrosControle();
        soma_ = senha.SomaValoresRemessa();
        total_ = senha.ValorTotalRemessa();
    }
    // Reads the whole table, with no filter on payment or title, so a row left there before the
    // run shows up too. The stale log test depends on that.
    std::vector<std::string> log() {
        std::vector<std::string> out;
        for (const auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            out.push_back(row.at(0).toString());
        return out;
    }
    // The file sequence kept for account 20. The tests expect 4 after a file that passes and 3
    // when the file is refused or the writer throws, so it must move on only with success.
    std::string sequencia() {
        return scalar(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = 20")
            .toString();
    }
    std::string nomeArquivo() {
        return scalar("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 200")
            .toString();
    }
    // What the data says a batch of that modality and service type totals:
    // its gross values, less the expenses when `nominal`.
    std::string totalDoLote(const std::string& modalidade, const std::string& finalidade, bool nominal) {
        // UNION ALL keeps equal amounts as separate rows, where UNION would merge them and lower
        // the sum. Transfers have no expenses to take off, so their value counts whole in both
        // modes. For batch 01/01 the rows are 100 and 49.5.
        const auto rs = conn_->run(
            "SELECT NVL(SUM(V), 0) FROM (SELECT I.VALOR_BRUTO - " + std::string(nominal ? "NVL(T.DESPESAS, 0)" : "0") +
                " V FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I "
                "JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR "
                "JOIN TORVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE "
                "WHERE I.SEQUENCIAL_PAGAMENTO = 200 AND M.MODALIDADE_PAGAMENTO = '" +
                modalidade + "' AND M.FINALIDADE_DOC = '" + finalidade +
                "' UNION ALL SELECT X.VALOR FROM "
                "TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X WHERE X.SEQUENCIAL_PAGAMENTO = 200 AND "
                "X.MODALIDADE_PAGAMENTO = '" +
                modalidade + "' AND X.FINALIDADE_DOC = '" + finalidade + "')",
            {});
        // The trailer holds cents padded with zeros to 18 digits, so 149.5 becomes
        // "000000000000014950". A batch that matches no item totals 0 through the outer NVL.
        return FormataCentavos(rs.rows.at(0).at(0).asDouble(), 18);
    }
    // Gross titles plus transfers, with expenses left in. Only the transfer sum has an NVL, so the
    // payment needs at least one title item or the addition is null. With Real's items the result
    // is 895 + 49.5 = 944.5.
    double totalDoPagamento() {
        return scalar(
                   "SELECT (SELECT SUM(VALOR_BRUTO) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                   "SEQUENCIAL_PAGAMENTO = 200) + (SELECT NVL(SUM(VALOR), 0) FROM "
                   "TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 200) FROM DUAL")
            .asDouble();
    }

    double soma_ = 0, total_ = 0;
    // Reports pile up across the cases of one test, since the loops repeat SetUp on the same
    // fixture object. Tests that count them clear the list first.
    platform::report::TRecordingReportService reports_;
};

// Column names mapped to SQL literals, so text values carry their own quotes. This boleto gives no
// check digit and no due date factor, and its document value is 0; kBoletoDigitado gives all
// three.
const std::map<std::string, std::string> kBoletoCalculado = {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                                                             {"CAMPO_LIVRE", "'1234567890123456789012345'"},
                                                             {"CODIGO_INDICE", "'9'"},
                                                             {"VALOR_DOCUMENTO", "0"},
                                                             {"RAZAO_SOCIAL_FAVORECIDO", "'Cedente Ltda'"}};
const std::map<std::string, std::string> kBoletoDigitado = {
    {"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CAMPO_LIVRE", "'1234567890123456789012345'"},
    {"DIGITO_CODIGO_BARRA", "'8'"},       {"CODIGO_INDICE", "'9'"},
    {"FATOR_VENCIMENTO", "'1000'"},       {"VALOR_DOCUMENTO", "120"}};
// The seal number and its digit go with the barcode. An item with this data is expected to yield
// an O record followed by a W, where a barcode alone yields just the O.
const std::map<std::string, std::string> kFgts = {
    {"PAGAMENTO_FGTS", "1"},
    {"CODIGO_BARRA_BOLETO", "'85650000001500002391234567890123456789012345'"},
    {"NUMERO_LACRE_CONECT_SOCIAL", "'12345'"},
    {"DIGITO_LACRE_CONECT_SOCIAL", "'6'"}};
// Shared by modalities 16, 17 and 25, where the item is expected to become a single N record.
const std::map<std::string, std::string> kTributo = {{"CODIGO_RECEITA_TRIBUTO", "'0220'"},
                                                     {"NOME_CONTRIBUINTE", "'Indústria'"},
                                                     {"TIPO_CONTRIBUINTE", "'1'"},
                                                     {"ID_CONTRIBUINTE", "'11.222.333/0001-81'"}};

// Items of every segment kind in two or more batches each; two of them with
// expenses, so that their nominal value is not their gross value.
void itensDeTodosOsTipos(BrasilGeneration& f) {
    // Batches are formed by modality and service type. The title and the transfer below share
    // 01/01, so they land in one batch with the details A1, B2, A3, B4.
    f.credito(1, "01", "100");
    f.transferencia(951, "01", "01", "49.5");
    f.credito(2, "03", "200");
    f.titulo(3, "30", "98", "150", kBoletoCalculado);
    f.titulo(4, "31", "98", "120", kBoletoDigitado);
    f.titulo(5, "11", "01", "80", {{"CODIGO_BARRA_BOLETO", "'83640000001800001380001012345678901234567890'"}});
    f.titulo(6, "11", "01", "20", kFgts);
    // Same data as title 6 but service type 20, which is enough to open a batch of its own: 11/20
    // beside 11/01.
    f.titulo(7, "11", "20", "25", kFgts);
    f.titulo(8, "16", "01", "30", kTributo);
    f.titulo(9, "17", "01", "40", kTributo);
    // These two make gross and nominal totals differ: batch 30/98 is 150 gross and 145 nominal,
    // batch 16/01 is 30 gross and 28 nominal. Without them a writer summing the wrong value would
    // still pass.
    f.despesas(3, "5");
    f.despesas(8, "2");
}

struct Lote {
    const char* modalidade;
    const char* finalidade;
    V detalhes;          // segment and sequence of each detail record
    const char* versao;  // of Real's batch header; Banco do Brasil's is always "020"
};

TEST_F(BrasilGeneration, WholeFileOfEveryKindPassesTheValidationAndIsMarkedSent) {
    // The order matters, because the loop matches the n-th entry with the n-th batch of the file.
    // Entries added for one bank must keep the modalities ascending, which is why 20 and 25 go in
    // before 30.
    const std::vector<Lote> comuns = {
        {"01", "01", {"A1", "B2", "A3", "B4"}, "030"},
        {"03", "01", {"A1", "B2"}, "030"},
        {"11", "01", {"O1", "O2", "W3"}, "010"},
        {"11", "20", {"O1", "W2"}, "010"},
        {"16", "01", {"N1"}, "010"},
        {"17", "01", {"N1"}, "010"},
    };
    struct Case {
        Banco banco;
        std::vector<Lote> lotes;
        bool nominal;  // the batch total sums nominal values
    };
    std::vector<Lote> brasil = comuns, real = comuns;
    // "J522" reads as record J52 with sequence 2. The version stays empty because it is read only
    // when the case is nominal, and Banco do Brasil's is not.
    brasil.push_back({"30", "98", {"J1", "J522"}, ""});
    brasil.push_back({"31", "98", {"J1", "J522"}, ""});
    real.push_back({"20", "01", {"A1", "B2"}, "010"});  // any other modality: A and B
    real.push_back({"25", "01", {"N1"}, "010"});        // IPVA
    real.push_back({"30", "98", {"J1"}, "030"});        // no J-52
    real.push_back({"31", "98", {"J1"}, "030"});
    for (const Case& k : {Case{kBrasil, brasil, false}, Case{kReal, real, true}}) {
        SCOPED_TRACE(k.banco.nome);
        // Google Test has already run SetUp once. Tearing down and setting up again gives each
        // bank fresh data, and ends with a live fixture for the framework's own TearDown.
        TearDown();
        SetUp();
        banco(k.banco.codigo);
        itensDeTodosOsTipos(*this);
        // Only Real's list has the 20/01 and 25/01 batches, so only its payment gets these items.
        // Modalities 19, 25, 26, 27 and 41 are refused by Banco do Brasil's item check.
        if (k.banco.codigo == 356) {
            credito(10, "20", "60");
            titulo(11, "25", "01", "70", kTributo);
        }
        esperaSucesso();
        gera(k.banco);

        const auto r = registros();
        for (const auto& l : r) EXPECT_EQ(l.size(), 240u) << l;
        const std::string b = remittance::CompletaZeros(std::to_string(k.banco.codigo), 3);
        V esperado{
            b + "0",
        },
            obtido;
        // Index 0 is the file header, so the first batch header is at 1.
        std::size_t linha = 1;
        for (std::size_t n = 0; n < k.lotes.size(); ++n) {
            const auto& lote = k.lotes[n];
            SCOPED_TRACE(std::string(lote.modalidade) + "/" + lote.finalidade);
            esperado.push_back(b + "1");
            for (const auto& d : lote.detalhes) esperado.push_back(b + "3" + d);
            esperado.push_back(b + "5");
            // Guards the indexing below: it stops the test when the file is too short for this
            // batch's trailer. For the first batch the trailer is at 1 + 4 + 1 = 6.
            ASSERT_LT(linha + lote.detalhes.size() + 1, r.size());
            const std::string lote4 = remittance::CompletaZeros(std::to_string(n + 1), 4);
            EXPECT_EQ(r[linha].substr(3, 4), lote4);
            // Service type, modality and layout version sit side by side in the batch header, so
            // Real's first batch reads "0101030" and Banco do Brasil's "0101020".
            EXPECT_EQ(r[linha].substr(9, 7),
                      std::string(lote.finalidade) + lote.modalidade + (k.nominal ? lote.versao : "020"));
            const std::string& trailer = r[linha + lote.detalhes.size() + 1];
            EXPECT_EQ(trailer.substr(3, 4), lote4);
            // The batch counts its own header and trailer: four details give "000006".
            EXPECT_EQ(trailer.substr(17, 6), remittance::CompletaZeros(std::to_string(lote.detalhes.size() + 2), 6));
            EXPECT_EQ(trailer.substr(23, 18), totalDoLote(lote.modalidade, lote.finalidade, k.nominal));
            linha += lote.detalhes.size() + 2;
        }
        esperado.push_back(b + "9");
        for (const auto& l : r) {
            // The character at index 7 is the record type. Headers and trailers reduce to bank and
            // type, such as "0015"; details also need segment and sequence.
            if (l.at(7) != '3') {
                obtido.push_back(l.substr(0, 3) + l.substr(7, 1));
                continue;
            }
            // A J-52 record has the same segment letter as the J before it, so the "52" further on
            // tells them apart. Without this the second record would read "J2".
            const bool j52 = l.substr(13, 1) == "J" && l.substr(17, 2) == "52";
            // stoi drops the padding, turning "00002" into 2. The sequence starts again at 1 in
            // each batch, as the expected lists show.
            obtido.push_back(l.substr(0, 3) + "3" + (j52 ? "J52" : l.substr(13, 1)) +
                             std::to_string(std::stoi(l.substr(8, 5))));
        }
        EXPECT_EQ(obtido, esperado);
        const std::string lotes = remittance::CompletaZeros(std::to_string(k.lotes.size()), 6);
        // Batch count, then record count including the file's header and trailer. Banco do Brasil
        // has 8 batches with 17 details: 17 + 16 + 2 = 35, so "000008000035". Real has 10 with 18,
        // which gives 40 records.
        EXPECT_EQ(r.back().substr(17, 12), lotes + remittance::CompletaZeros(std::to_string(r.size()), 6));
        EXPECT_EQ(gravados_, static_cast<double>(r.size()));

        // Banco do Brasil compares 0 with 0; Real the gross values with the payment's total.
        if (k.nominal) {
            // Compared as text with two decimals, so a rounding difference between the writer's
            // additions in double and the database's sum does not fail the test.
            EXPECT_EQ(platform::FormatFloat("0.00", soma_), platform::FormatFloat("0.00", totalDoPagamento()));
            EXPECT_EQ(soma_, total_);
        } else {
            EXPECT_EQ(soma_, 0);
            EXPECT_EQ(total_, 0);
        }
        EXPECT_EQ(situacao(), "E");
        EXPECT_EQ(nomeArquivo(), "PG151200");
        EXPECT_EQ(sequencia(), "4");
    }
}

TEST_F(BrasilGeneration, TheSameTitlesGiveDifferentBatchTotalsAndPaymentSums) {
    // A late title with expenses: Real's batch total is its nominal value,
    // its payment sum the gross value; Banco do Brasil sums gross values.
    for (const Banco& b : {kBrasil, kReal}) {
        SCOPED_TRACE(b.nome);
        TearDown();
        SetUp();
        banco(b.codigo);
        credito(1, "01", "100");
        executa(
            "UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = 10, MULTA = 5, MORA_DIARIA = 1, DATA_VENCIMENTO = "
            "TO_DATE('15/12/2026','DD/MM/YYYY'), ABATIMENTO = 4 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        esperaSucesso();
        gera(b);
        const auto r = registros();
        // One credit makes file header, batch header, A, B, batch trailer and file trailer. The
        // fixed indexes below rely on that: r[2] is A, r[3] is B and r[4] the batch trailer.
        ASSERT_EQ(r.size(), 6u);
        if (b.codigo == 1) {
            EXPECT_EQ(r[4].substr(23, 18), "000000000000010000");
            EXPECT_EQ(r[2].substr(119, 15), "000000000010000");  // A: the payment amount
            EXPECT_EQ(r[3].substr(165, 15), "000000000000400");  // B: reductions, the rebate
        } else {
            // Additions 10 + 5 (the interest left out: the fine is above 0), reductions 4.
            EXPECT_EQ(r[4].substr(23, 18), "000000000000008900");
            // 100 - (10 + 5) + 4 = 89.00, the same amount in segment A and in the batch total,
            // while the payment sum checked next stays at the gross 100.
            EXPECT_EQ(r[2].substr(119, 15), "000000000008900");
            EXPECT_DOUBLE_EQ(soma_, 100);
        }
    }
}

TEST_F(BrasilGeneration, ItemChecksOfBothWritersOneRowPerMessage) {
    const std::string semServico = "Tipo de Serviço \"\" inválido ou não preenchido!";
    // The messages are the whole expected log, in order, so an additional message fails a case
    // just as an absent one does.
    struct Case {
        const char* what;
        Banco banco;
        std::function<void(BrasilGeneration&)> items;
        V messages;
    };
    const auto naoAtendida = [](const char* m) { return MensagemModalidadeNaoAtendida(m); };
    const std::vector<Case> cases = {
        {"settled title",
         kBrasil,
         [](BrasilGeneration& f) {
             f.credito(1, "01", "10");
             f.executa("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {"Título já está liquidado!"}},
        {"salary card outside salaries",
         kBrasil,
         [](BrasilGeneration& f) { f.credito(1, "04", "10"); },
         {brasil::kCartaoSalario}},
        {"savings account for suppliers",
         kBrasil,
         [](BrasilGeneration& f) { f.titulo(1, "05", "20", "10"); },
         {brasil::kPoupanca, kSemAgencia, kSemConta}},
        {"boleto outside miscellaneous payments",
         kBrasil,
         [](BrasilGeneration& f) { f.titulo(1, "30", "20", "10", kBoletoCalculado); },
         {brasil::kTituloServico}},
        {"boleto without free field",
         kBrasil,
         [](BrasilGeneration& f) {
             // Only the supplier's bank is given. The absent free field is reported twice, by two
             // separate checks, and both rows are expected.
             f.titulo(1, "31", "98", "10", {{"CODIGO_BANCO_FORNECEDOR", "'341'"}});
         },
         // The layout's own check, and the one rule that names the title.
         {brasil::kTituloCampoLivre, "Título NF-1: campo livre do código de barras não informado(a)."}},
        {"no modality, title and transfer",
         kBrasil,
         [](BrasilGeneration& f) {
             f.titulo(1, "", "01", "10");
             f.transferencia(951, "", "01", "10");
         },
         {"Modalidade de pagamento inválida ou não preenchida!",
          "Modalidade de pagamento inválida ou não preenchida!"}},
        // A transfer gets only the modality check: salary card to another account of the company.
        {"transfer of a salary card modality",
         kBrasil,
         [](BrasilGeneration& f) {
             // This title has no modality and so cancels the run. It lets the case show that the
             // transfer below adds no message of its own; with the transfer alone there would be
             // nothing to cancel.
             f.titulo(1, "", "01", "10");
             f.transferencia(951, "04", "01", "10");
         },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"modalities without segments",
         kBrasil,
         [](BrasilGeneration& f) {
             // The counter gives the titles ids 1 to 5 in the order of the modalities, which is
             // also the order of the expected messages.
             for (int i = 1; const char* m : {"19", "25", "26", "27", "41"}) f.credito(i++, m, "10");
         },
         {naoAtendida("19"), naoAtendida("25"), naoAtendida("26"), naoAtendida("27"), naoAtendida("41")}},
        {"no service type",
         kBrasil,
         [](BrasilGeneration& f) {
             f.titulo(1, "16", "", "10");
             // Written by hand so that the row leaves out FINALIDADE_DOC. The check must then give
             // the transfer the same message as the title above.
             f.executa(
                 "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, "
                 "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, VALOR) "
                 "VALUES (951, 200, 21, '01', 10)");
         },
         {semServico, semServico}},
        {"DARF Simples without gross revenue",
         kBrasil,
         [](BrasilGeneration& f) {
             f.titulo(1, "18", "01", "10");
             // One title does not give the gross revenue and the other gives 0; both must be
             // refused with the same message.
             f.titulo(2, "18", "01", "10", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}});
         },
         {brasil::kReceitaBrutaNaoInformada, brasil::kReceitaBrutaNaoInformada}},
        {"settled title",
         kReal,
         [](BrasilGeneration& f) {
             f.credito(1, "01", "10");
             f.executa("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {"Título já está liquidado!"}},
        {"supplier's CNPJ",
         kReal,
         [](BrasilGeneration& f) {
             f.credito(1, "01", "10");
             // The check digits are wrong: the valid number for this root ends in 81. The case
             // does not touch the validar_cnpj_cpf setting, so it relies on the fixture's data
             // having it on.
             f.executa("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-00' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CNPJ 11.222.333/0001-00 está inválido!"}},
        {"supplier's CPF",
         kReal,
         [](BrasilGeneration& f) {
             f.credito(1, "01", "10");
             // The person type decides which document is checked, so it changes together with the
             // number; the message then speaks of a CPF.
             f.executa(
                 "UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'F', CGC = '123.456.789-00' "
                 "WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CPF 123.456.789-00 está inválido!"}},
        {"no modality",
         kReal,
         [](BrasilGeneration& f) { f.titulo(1, "", "01", "10"); },
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!", kSemAgencia, kSemConta}},
        {"modality 19, no tax layout",
         kReal,
         [](BrasilGeneration& f) { f.titulo(1, "19", "01", "10"); },
         {naoAtendida("19")}},
        {"no service type", kReal, [](BrasilGeneration& f) { f.titulo(1, "16", "", "10"); }, {semServico}},
        {"DARF Simples without gross revenue",
         kReal,
         [](BrasilGeneration& f) { f.titulo(1, "18", "01", "10"); },
         {brasil::kReceitaBrutaNaoInformada}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.banco.nome) + ": " + k.what);
        TearDown();
        SetUp();
        reports_.Reports.clear();
        banco(k.banco.codigo);
        k.items(*this);
        // The dialog has to be announced before the writer runs. A refused item ends in this
        // message and then EAbort, unlike a file refused by the validation, after which the writer
        // returns normally.
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(gera(k.banco), platform::ui::EAbort);
        EXPECT_EQ(log(), k.messages);
        EXPECT_TRUE(arquivos().empty());
        // A cancelled run must leave the payment as it was, still "A" and with no file, and issue
        // exactly one report.
        EXPECT_EQ(situacao(), "A");
        EXPECT_EQ(reports_.Reports.size(), 1u);
    }
}

TEST_F(BrasilGeneration, SupplierDocumentCheckedByRealOnlyWhenTheSettingIsOne) {
    struct Case {
        Banco banco;
        const char* configuracao;  // the statement that sets validar_cnpj_cpf
        bool checa;
    };
    // Only the value 1 turns the check on; 0, null and a table with no row all leave it off. The
    // first case shows that Banco do Brasil does not check even with 1.
    const std::vector<Case> cases = {
        {kBrasil, "UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 1", false},
        {kReal, "UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 1", true},
        {kReal, "UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 0", false},
        {kReal, "UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = NULL", false},
        {kReal, "DELETE FROM TORVO.CONFIG_TORVO", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.banco.nome) + ": " + k.configuracao);
        TearDown();
        SetUp();
        banco(k.banco.codigo);
        credito(1, "01", "10");
        // The same invalid CNPJ goes into all the cases, so the outcome depends only on the bank
        // and the setting.
        executa("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-00' WHERE CODIGO_FORNECEDOR = 1");
        executa(k.configuracao);
        if (k.checa) {
            dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
            EXPECT_THROW(gera(k.banco), platform::ui::EAbort);
            EXPECT_EQ(log(), V{"CNPJ 11.222.333/0001-00 está inválido!"});
        } else {
            esperaSucesso();
            gera(k.banco);
            EXPECT_EQ(situacao(), "E");
        }
    }
}

TEST_F(BrasilGeneration, AStaleLogRowIsRemovedByRealAndCancelsBancoDoBrasil) {
    for (const Banco& b : {kReal, kBrasil}) {
        SCOPED_TRACE(b.nome);
        TearDown();
        SetUp();
        reports_.Reports.clear();
        banco(b.codigo);
        credito(1, "01", "10");
        // Title 77 is not among this payment's items, so the row cannot come from the run being
        // tested. The credit itself is in order for both banks.
        executa(
            "INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
            "VALUES (77, 1, 'Inconsistência de uma geração anterior')");
        if (b.codigo == 356) {
            esperaSucesso();
            gera(b);
            EXPECT_TRUE(log().empty());
            EXPECT_EQ(situacao(), "E");
            EXPECT_EQ(registros().size(), 6u);
        } else {
            dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
            EXPECT_THROW(gera(b), platform::ui::EAbort);
            // The old message is still the only one, which shows that the leftover row alone
            // cancelled the run: Banco do Brasil neither removes it nor adds another.
            EXPECT_EQ(log(), V{"Inconsistência de uma geração anterior"});
            EXPECT_EQ(reports_.Reports.size(), 1u);
            EXPECT_TRUE(arquivos().empty());
            EXPECT_EQ(situacao(), "A");
        }
    }
}

TEST_F(BrasilGeneration, ANegativeAmountWidensItsFieldAndTheValidationRefusesTheFile) {
    struct Case {
        Banco banco;
        const char* coluna;  // of the title, written by segment B
        std::size_t linha;   // the record the validation names
    };
    // Counted from 1: file header, batch header, segment A, then segment B as record 4. Each bank
    // gets a column whose value its segment B writes, so the same record is named for both.
    for (const Case& k : {Case{kBrasil, "ABATIMENTO", 4}, Case{kReal, "MULTA", 4}}) {
        SCOPED_TRACE(k.banco.nome);
        TearDown();
        SetUp();
        banco(k.banco.codigo);
        credito(1, "01", "10");
        executa(std::string("UPDATE TORVO_FIN.TITULO_PAGAR SET ") + k.coluna +
                " = -5 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        dialogs_->Expect(DialogKind::Information,
                         "Arquivo com erro na linha " + std::to_string(k.linha) + " (Tamanho inválido)");
        // No exception is expected here. The validation shows its message and the writer returns,
        // leaving the status, the sequence and the file name as they were before the run.
        gera(k.banco);
        EXPECT_TRUE(log().empty()) << "no item check refuses it";
        EXPECT_EQ(situacao(), "A");
        EXPECT_EQ(sequencia(), "3");
        EXPECT_EQ(nomeArquivo(), "");
    }
}

TEST_F(BrasilGeneration, AnExceptionInTheSecondBatchLeavesNoFileAndReachesTheCaller) {
    for (const Banco& b : {kBrasil, kReal}) {
        SCOPED_TRACE(b.nome);
        TearDown();
        SetUp();
        banco(b.codigo);
        credito(1, "01", "10");
        // The payment needs exactly these two items. Together they keep the first full read from
        // failing, and this one, alone in modality 16, makes the second batch fail after the first
        // has been handled.
        titulo(2, "16", "01", "30", kTributo);
        try {
            gera(b, "16");
            // Without this the test would pass silently if the writer swallowed the error and
            // returned.
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            // ORA-01476 is Oracle's division by zero, so the exception that arrived is the planted
            // one and not some other failure on the way.
            EXPECT_NE(std::string(e.what()).find("ORA-01476"), std::string::npos) << e.what();
        }
        // No file may remain even though the first batch had been processed, and the payment keeps
        // its status and sequence so that it can be generated again.
        EXPECT_TRUE(arquivos().empty());
        EXPECT_EQ(situacao(), "A");
        EXPECT_EQ(sequencia(), "3");
    }
}

}  // namespace
}  // namespace cnab240::testing
