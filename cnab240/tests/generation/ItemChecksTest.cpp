// The generic writer's item checks: each inconsistency logged with its
// message, the report shown and the generation cancelled before any file.
#include <functional>

#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

// Runs the writer over a table of inconsistent items and compares the resulting log with the
// expected messages. For each case the loop rebuilds the fixture, registers the bank, lets the
// case's lambda insert its rows and then generates, which has to end in EAbort. The lambdas work
// through an ItemChecks reference, so the helpers they call are public: a derived test class may
// not reach protected base members through such a reference. The recording report service is a
// plain member, built once and kept across the cases, while the database rows are renewed by each
// SetUp.
class ItemChecks : public Cnab240Fixture {
public:
    void executa(const std::string& text) { sql(text); }
    // Pastes the SET list into the statement as it is, so text values must bring their own SQL
    // quotes. It changes a row that titulo has already inserted; called earlier, it would update
    // nothing.
    void altera(const std::string& sets, int titulo) {
        sql("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET " + sets +
            " WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(titulo));
    }

protected:
    platform::report::TRecordingReportService reports_;
};

// Values are SQL literals, hence the inner quotes. The free field repeats the wallet 09 and the
// own number 12345678901 at its start, so the boleto is consistent until a case alters it.
const std::map<std::string, std::string> kBoleto237 = {{"CODIGO_BANCO_FORNECEDOR", "'237'"},
                                                       {"CARTEIRA", "'09'"},
                                                       {"NOSSO_NUMERO", "'12345678901'"},
                                                       {"DIGITO_CODIGO_BARRA", "'1'"},
                                                       {"CODIGO_INDICE", "'9'"},
                                                       {"FATOR_VENCIMENTO", "'1000'"},
                                                       {"CAMPO_LIVRE", "'0912345678901000123400000'"}};

// Messages are compared as whole vectors, so order, number and repetitions matter: a surplus
// message fails a case just as a missing one does.
TEST_F(ItemChecks, LogEveryInconsistencyAndCancel) {
    const std::string versao =
        "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente no "
        "Cadastro do Banco 756";
    struct Case {
        const char* what;
        // Stored and run later, after the loop has reset the database; rows inserted while the
        // table is being built would be lost at that reset.
        std::function<void(ItemChecks&)> items;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"modalities without segments here",
         [](ItemChecks& f) {
             // The counter gives the four credits the titles 1 to 4, and the log follows that
             // order.
             for (int i = 1; const char* m : {"44", "45", "47", "99"}) f.credito(i++, m, "10");
         },
         {"Modalidade de pagamento 44 não é atendida por este leiaute de remessa!",
          "Modalidade de pagamento 45 não é atendida por este leiaute de remessa!",
          "Modalidade de pagamento 47 não é atendida por este leiaute de remessa!",
          "Modalidade de pagamento 99 não é atendida por este leiaute de remessa!"}},
        {"modality 02 without agency",
         [](ItemChecks& f) {
             // One item can log more than one message: the unsupported modality does not stop the
             // agency check that follows it.
             f.titulo(1, "02", "01", "10", {{"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}});
         },
         {"Modalidade de pagamento 02 não é atendida por este leiaute de remessa!",
          "Verifique a Agencia e dígito da Agência!"}},
        {"no modality",
         [](ItemChecks& f) { f.titulo(1, "", "01", "10"); },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"no service type, title or transfer",
         [](ItemChecks& f) {
             // The modality is filled in, so only the empty service type is at fault. The message
             // quotes the value found, here nothing between the quotes, and comes once for the
             // title and once for the transfer.
             f.titulo(1, "16", "", "10");
             f.transferencia(951, "01", "", "10");
         },
         {"Tipo de Serviço \"\" inválido ou não preenchido!", "Tipo de Serviço \"\" inválido ou não preenchido!"}},
        {"credit without the supplier's bank and account",
         [](ItemChecks& f) {
             f.titulo(1, "41", "01", "10", {{"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}});
         },
         {"Código banco fornecedor incorreto!",
          "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}},
        {"Bradesco boleto without wallet and with a short own number",
         [](ItemChecks& f) {
             f.titulo(1, "31", "98", "10", kBoleto237);
             // Breaks two things in an otherwise complete boleto: the wallet is removed and the
             // own number is cut to four characters, one short of the length the next case
             // accepts.
             f.altera("CARTEIRA = NULL, NOSSO_NUMERO = '1234'", 1);
         },
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
          "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"}},
        {"Bradesco boleto whose own number has exactly five characters",
         [](ItemChecks& f) {
             f.titulo(1, "31", "98", "10", kBoleto237);
             f.altera("NOSSO_NUMERO = '12345'", 1);
             // Title 1 should log nothing with its five characters. The loop expects a cancelled
             // generation in each case, so title 2, without modality, supplies the one message
             // that cancels it.
             f.titulo(2, "", "01", "10");
         },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"boleto of another bank without free field, digit, currency or factor",
         [](ItemChecks& f) {
             // Free field, digit and currency share a single barcode message, whereas the missing
             // due factor gets its own.
             f.titulo(1, "31", "98", "10", {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CAMPO_LIVRE", "'12345'"}});
         },
         {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
          "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"document number that is no number",
         [](ItemChecks& f) {
             f.credito(1, "01", "10");
             // Two titles but one expected message, so one of the numbers has to pass. Both
             // contain letters, a hyphen and a slash; their mere presence is therefore not what
             // gets a number refused.
             f.executa(
                 "UPDATE TORVO_FIN.TITULO_PAGAR SET TIPO_DOCUMENTO = '01', NUMERO_TITULO = 'NF-12/3' "
                 "WHERE SEQUENCIAL_TITULO_PAGAR = 1");
             f.credito(2, "01", "10");
             f.executa(
                 "UPDATE TORVO_FIN.TITULO_PAGAR SET TIPO_DOCUMENTO = '03', NUMERO_TITULO = '12-34/5678XYZ' "
                 "WHERE SEQUENCIAL_TITULO_PAGAR = 2");
         },
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {"DARF Simples without gross revenue",
         [](ItemChecks& f) {
             f.titulo(1, "18", "01", "10");
             // An explicit zero counts as not informed, like the column left out for title 1. Only
             // the 1000 of title 3 passes, which makes two messages for three titles.
             f.titulo(2, "18", "01", "10", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}});
             f.titulo(3, "18", "01", "10", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "1000"}});
         },
         {"Receita bruta acumulada não informada para DARF Simples!",
          "Receita bruta acumulada não informada para DARF Simples!"}},
        {"bank register without version, once per item",
         [](ItemChecks& f) {
             // The fault lies in the bank's register, not in an item, yet it is logged for the
             // title and again for the transfer.
             f.executa("UPDATE TORVO_FIN.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = NULL WHERE CODIGO_BANCO = 756");
             f.titulo(1, "16", "01", "10");
             f.transferencia(951, "01", "01", "10");
         },
         {versao, versao}},
        // Amounts a segment writes as they are: a negative one would carry its minus sign to the bank.
        {"negative rebate on a credit, offset by a discount",
         [](ItemChecks& f) {
             f.credito(1, "01", "10");
             f.executa(std::string("UPDATE TORVO_FIN.TITULO_PAGAR SET ABATIMENTO = -5, DESCONTO = 20, "
                                   "TIPO_DESCONTO = 'V', DATA_DESCONTO1 = ") +
                       kPagamento + " WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {remittance::kValorNegativo}},
        // The values one item's checks computed are never taken for the next row.
        {"negative discount on a credit, then a transfer of the same batch",
         [](ItemChecks& f) {
             f.credito(1, "01", "10");
             f.executa(std::string("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = -20, TIPO_DESCONTO = 'V', "
                                   "DATA_DESCONTO1 = ") +
                       kPagamento + " WHERE SEQUENCIAL_TITULO_PAGAR = 1");
             // The transfer is there to add no message: a second one would mean that the credit's
             // negative discount was still in use.
             f.transferencia(951, "01", "01", "10");
         },
         {remittance::kValorNegativo}},
        {"negative fine on a DARF, offset by expenses",
         [](ItemChecks& f) {
             f.titulo(1, "16", "01", "10");
             // The fine and the expenses together come to +3, so a check of their sum alone would
             // miss the -2.
             f.executa("UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = -2, DESPESAS = 5 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {remittance::kValorNegativo}},
        {"negative other entities on a GPS",
         [](ItemChecks& f) {
             f.titulo(1, "17", "01", "10", {{"VALOR_OUTRAS_ENTIDADES", "-1"}});
         },
         {remittance::kValorNegativo}},
        {"negative document value in a boleto's barcode",
         [](ItemChecks& f) {
             // The same short free field is refused under modality 31 above; under 30 only the
             // negative value is logged.
             f.titulo(1, "30", "98", "10",
                      {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"VALOR_DOCUMENTO", "-10"}, {"CAMPO_LIVRE", "'12345'"}});
         },
         {remittance::kValorNegativo}},
        {"negative gross revenue of a DARF Simples",
         [](ItemChecks& f) {
             // A negative revenue gets the negative-amount message, not the "não informada" one
             // that zero gets.
             f.titulo(1, "18", "01", "10", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "-1000"}});
         },
         {remittance::kValorNegativo}},
        {"settled title",
         [](ItemChecks& f) {
             f.titulo(1, "16", "01", "10");
             f.executa("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {"Título já está liquidado!"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // GoogleTest calls SetUp and TearDown once per test, so the loop repeats them to keep one
        // case's rows and log out of the next. TearDown comes first because the framework has
        // already run SetUp; the last SetUp is paired with the framework's own TearDown.
        TearDown();
        SetUp();
        banco(756);
        k.items(*this);
        // Has to be registered before gera, which shows the dialog while it runs.
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(gera(), platform::ui::EAbort);
        EXPECT_EQ(log(), k.messages);
        EXPECT_TRUE(arquivos().empty());
        // "A" is the payment's state before sending; a cancelled generation must leave it there.
        EXPECT_EQ(situacao(), "A");
    }
}

}  // namespace
}  // namespace cnab240::testing
