// The Itaú item amounts: other charges and interest, rebate and discount,
// with the payment date and today apart; and the payment value by modality.
#include <gtest/gtest.h>

#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;

// Takes the day first, the way the case dates read, and reorders for fromDate, which wants the
// year first: dia(10, 3, 2025) is 10 March.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

struct Caso {
    const char* nome;
    std::vector<Coluna> colunas;  // over a "D" row of 200,00 with nothing else
    // Handed to CalculaValores as an argument, so a case can move today past a due date while the
    // payment stays on 10 March.
    DateTime hoje;
    double acrescimos;
    // Can be negative: a fixed discount of -3 with no rebate is expected back as -3.
    double deducoes;
};

// Other charges change how lateness adds up. Without them the fine and VALOR_MORA are summed, 2 +
// 1.5 = 3.5. Beside charges of 4 a fine counts alone, 4 + 2 = 6, and VALOR_MORA stands in for it
// only when the fine is zero and MORA_DIARIA is not, 4 + 1 = 5.
TEST(ItauValues, AdditionsAndDeductionsOfATitle) {
    // Two days apart, so counting from the wrong date shows: a daily discount of 1.5 until 13
    // March is 5 days and 7.5 from today, but would be 3 days and 4.5 from the payment.
    const DateTime pagamento = dia(10, 3, 2025), hoje = dia(8, 3, 2025);
    // A rebate changes the discount rules. Alone, the daily discount stops at zero once today is
    // past the due date; beside a rebate of 5 the days go negative, 13 - 15 = -2, leaving 5 - 2 x
    // 1.5 = 2. A fixed -3 counts alone but is dropped beside a rebate, leaving 5 + 4 x 1 = 9.
    const std::vector<Caso> casos = {
        {"nothing to add or deduct", {}, hoje, 0, 0},
        {"other charges", {{"DESPESAS", 4.0}}, hoje, 4, 0},
        {"late: the fine and the computed interest",
         {{"DIAS_ATRASO", 3.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}},
         hoje,
         3.5,
         0},
        {"late with other charges: the fine as interest",
         {{"DESPESAS", 4.0}, {"DIAS_ATRASO", 2.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.0}, {"MORA_DIARIA", 0.5}},
         hoje,
         6,
         0},
        {"late with other charges, no fine: the computed interest",
         {{"DESPESAS", 4.0}, {"DIAS_ATRASO", 2.0}, {"VALOR_MORA", 1.0}, {"MORA_DIARIA", 0.5}},
         hoje,
         5,
         0},
        {"late with other charges, no fine nor daily interest",
         {{"DESPESAS", 4.0}, {"DIAS_ATRASO", 2.0}, {"VALOR_MORA", 1.0}},
         hoje,
         4,
         0},
        {"not late: fine and interest ignored", {{"MULTA", 2.0}, {"VALOR_MORA", 1.5}}, hoje, 0, 0},
        {"percent discount on time",
         {{"TIPO_DESCONTO", "P"}, {"DESCONTO", 10.0}, {"DATA_DESCONTO1", pagamento}},
         hoje,
         0,
         20},
        {"percent discount on time with a rebate",
         {{"ABATIMENTO", 5.0}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", 10.0}, {"DATA_DESCONTO1", pagamento}},
         hoje,
         0,
         25},
        {"discount too late", {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", dia(9, 3, 2025)}}, hoje, 0, 0},
        {"fixed discount whatever its sign", {{"DESCONTO", -3.0}, {"DATA_DESCONTO1", pagamento}}, hoje, 0, -3},
        {"daily discount until the due date",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", dia(13, 3, 2025)}},
         hoje,
         0,
         7.5},
        {"daily discount with the fixed one",
         {{"DESCONTO", 2.0},
          {"DATA_DESCONTO1", pagamento},
          {"DESCONTO_DIARIO", 1.5},
          {"DATA_VENCIMENTO_ORIGINAL", dia(13, 3, 2025)}},
         hoje,
         0,
         9.5},
        {"no daily discount once today has reached the due date",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", dia(13, 3, 2025)}},
         dia(14, 3, 2025),
         0,
         0},
        {"daily discount after a rebate, today past the due date",
         {{"ABATIMENTO", 5.0}, {"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", dia(13, 3, 2025)}},
         dia(15, 3, 2025),
         0,
         2},
        {"rebate: the fixed discount only when positive",
         {{"ABATIMENTO", 5.0},
          {"DESCONTO", -3.0},
          {"DATA_DESCONTO1", pagamento},
          {"DESCONTO_DIARIO", 1.0},
          {"DATA_VENCIMENTO_ORIGINAL", dia(12, 3, 2025)}},
         hoje,
         0,
         9},
        {"negative rebate ignored", {{"ABATIMENTO", -5.0}}, hoje, 0, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // Built anew for each case, so a column set by one case cannot reach the next. The blanks
        // around 1234 check that the number comes back trimmed.
        Linhas item{{{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", " 1234 "},
                     {"VALOR_BRUTO", 200.0},
                     {"DESPESAS", 0.0},
                     {"DIAS_ATRASO", 0.0},
                     {"MULTA", 0.0},
                     {"MORA_DIARIA", 0.0},
                     {"VALOR_MORA", 0.0},
                     {"ABATIMENTO", 0.0},
                     {"DESCONTO", 0.0},
                     {"TIPO_DESCONTO", "V"},
                     {"DATA_DESCONTO1", Value()},
                     {"DESCONTO_DIARIO", 0.0},
                     {"DATA_VENCIMENTO_ORIGINAL", pagamento}}};
        for (const auto& [nome, v] : k.colunas) item.Set(nome, v);
        const auto v = itau::CalculaValores(item, pagamento, k.hoje);
        EXPECT_DOUBLE_EQ(v.Acrescimos, k.acrescimos);
        EXPECT_DOUBLE_EQ(v.Descontos, k.deducoes);
        EXPECT_EQ(v.NossoNumero, "1234");
    }
}

TEST(ItauValues, ATransferHasNoAdditionsOrDeductions) {
    // Charges and rebate are filled in so that the zeros below can come only from the "T" type.
    // The numeric 77.0 must turn into "77", with no decimals.
    Linhas item{{{"TIPO", "T"},
                 {"SEQUENCIAL_ITEM_PAGAMENTO", 77.0},
                 {"VALOR_BRUTO", 50.0},
                 {"DESPESAS", 4.0},
                 {"ABATIMENTO", 5.0}}};
    const auto v = itau::CalculaValores(item, dia(10, 3, 2025), dia(8, 3, 2025));
    EXPECT_EQ(v.Acrescimos, 0);
    EXPECT_EQ(v.Descontos, 0);
    EXPECT_EQ(v.NossoNumero, "77");
}

TEST(ItauValues, PaymentValueIsGrossForCreditsAndPixAndNetOtherwise) {
    Linhas lote{{{"MODALIDADE_PAGAMENTO", "01"}}};
    Linhas item{{{"VALOR_BRUTO", 100.0}}};
    // The two amounts differ so that their signs show in the net result: 100 - 3 + 5 = 102.
    ValoresItemCnab valores{3.0, 5.0, "1"};
    Contexto c;
    c.Lote = &lote;
    c.Arquivo = &item;
    c.Item = &valores;
    // The context points at lote, so changing the row between calls is enough to switch the
    // modality.
    for (const char* m : {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45", "47"}) {
        lote.Set("MODALIDADE_PAGAMENTO", m);
        EXPECT_DOUBLE_EQ(itau::ValorPagamento(c), 100) << m;
    }
    for (const char* m : {"13", "19", "28", "16", "17", "18", "22", "25", "27", "30", "31"}) {
        lote.Set("MODALIDADE_PAGAMENTO", m);
        EXPECT_DOUBLE_EQ(itau::ValorPagamento(c), 102) << m;
    }
}

}  // namespace
}  // namespace cnab240::testing
