// The generic writer's own item values: additions, discounts, own number,
// the due-date factor and the barcode of segment J.
#include <gtest/gtest.h>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;

// Takes the day first, as the cases and messages below write dates, and reverses the order for
// fromDate, so `dia(3, 7, 2000)` is 3 July.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

TEST(FatorVencimento, CountsDaysSince07101997AndRestartsAfter9999) {
    struct Case {
        DateTime vencimento;
        int fator;
    };
    // 21/02/2025 is day 9999 of the count. The next day would be 10000, which no longer fits four
    // digits, so it comes back 9000 lower, as 1000. In the same way 15/03/2025 is day 10021 and
    // gives 1021. One factor can therefore stand for two dates, as 1000 does here.
    const std::vector<Case> cases = {
        {dia(7, 10, 1997), 0},
        {dia(3, 7, 2000), 1000},
        {DateTime::fromDateTime(2000, 7, 3, 18, 30, 0), 1000},  // the time of day plays no part
        {dia(21, 2, 2025), 9999},
        {dia(22, 2, 2025), 1000},
        {dia(23, 2, 2025), 1001},
        {dia(15, 3, 2025), 1021},
    };
    for (const auto& k : cases) EXPECT_EQ(FatorVencimento(k.vencimento), k.fator) << k.vencimento.toString();
}

// One row with the value columns at zero and the dates null, so that a case sets just what it is
// about. The gross value of 200 makes a discount of 10 percent come to 20, the same amount as the
// fixed discount in the cases.
Linhas itemPadrao() {
    return Linhas{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"VALOR_BRUTO", 200.0},
        {"DESPESAS", 0.0},
        {"TAXA_BOLETO", 0.0},
        {"VALOR_MORA", 0.0},
        {"MULTA", 0.0},
        {"ABATIMENTO", 0.0},
        {"DESCONTO", 0.0},
        {"TIPO_DESCONTO", Value()},
        {"DATA_DESCONTO1", Value()},
        {"DESCONTO_DIARIO", 0.0},
        {"DATA_VENCIMENTO_ORIGINAL", Value()},
    }};
}

TEST(ValoresGenerico, AdditionsDiscountsAndOwnNumber) {
    // The two dates differ on purpose. With a due date of 15/03, counting from today gives 7 days
    // and 0.5 * 7 = 3.5, while counting from the payment date would give 5 days and 2.5.
    const DateTime pagamento = dia(10, 3, 2025), hoje = dia(8, 3, 2025);
    struct Case {
        const char* what;
        std::vector<Coluna> colunas;
        double acrescimos;
        double descontos;
        const char* nossoNumero;
    };
    // A discount date equal to the payment date still earns the discount, and one a day earlier
    // loses it. The due date of 09/03 is later than today but earlier than the payment, and it
    // gives no daily discount: the payment date decides whether there is one, today decides how
    // many days. The own number is TIPO followed by the item's sequence number without decimals.
    const std::vector<Case> cases = {
        {"plain title", {}, 0, 0, "D1234"},
        {"all four additions",
         {{"DESPESAS", 1.0}, {"TAXA_BOLETO", 2.5}, {"VALOR_MORA", 0.75}, {"MULTA", 4.0}},
         8.25,
         0,
         "D1234"},
        {"abatement alone", {{"ABATIMENTO", 5.0}}, 0, 5, "D1234"},
        {"fixed discount on the payment date", {{"DESCONTO", 20.0}, {"DATA_DESCONTO1", pagamento}}, 0, 20, "D1234"},
        {"percentage discount",
         {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", dia(11, 3, 2025)}},
         0,
         20,
         "D1234"},
        {"discount date before the payment", {{"DESCONTO", 20.0}, {"DATA_DESCONTO1", dia(9, 3, 2025)}}, 0, 0, "D1234"},
        {"abatement and discount add up",
         {{"ABATIMENTO", 5.0}, {"DESCONTO", 20.0}, {"DATA_DESCONTO1", pagamento}},
         0,
         25,
         "D1234"},
        {"daily discount counts whole days from today",
         {{"DESCONTO_DIARIO", 0.5}, {"DATA_VENCIMENTO_ORIGINAL", DateTime::fromDateTime(2025, 3, 15, 9, 0, 0)}},
         0,
         3.5,
         "D1234"},
        {"due date before the payment date",
         {{"DESCONTO_DIARIO", 0.5}, {"DATA_VENCIMENTO_ORIGINAL", dia(9, 3, 2025)}},
         0,
         0,
         "D1234"},
        {"transfer: no additions, no discounts",
         {{"TIPO", "T"}, {"SEQUENCIAL_ITEM_PAGAMENTO", 56.0}, {"MULTA", 4.0}, {"ABATIMENTO", 5.0}},
         0,
         0,
         "T56"},
    };
    for (const auto& k : cases) {
        // A fresh row for each case, because a column set by one case would otherwise still be
        // there in the next.
        Linhas item = itemPadrao();
        for (const auto& [nome, valor] : k.colunas) item.Set(nome, valor);
        const auto v = generico::CalculaValores(item, pagamento, hoje);
        EXPECT_DOUBLE_EQ(v.Acrescimos, k.acrescimos) << k.what;
        EXPECT_DOUBLE_EQ(v.Descontos, k.descontos) << k.what;
        EXPECT_EQ(v.NossoNumero, k.nossoNumero) << k.what;
    }
}

TEST(ValoresGenerico, DailyDiscountOnlyWhenTheDueDateIsLaterThanToday) {
    // Paid on the due date, generated that same day: no day is left to discount.
    Linhas item = itemPadrao();
    item.Set("DESCONTO_DIARIO", 0.5);
    item.Set("DATA_VENCIMENTO_ORIGINAL", dia(10, 3, 2025));
    // The due date equals the payment date, which is not too late for the discount, so the zero
    // comes from the day count alone: 10/03 less 10/03. One day earlier on the clock gives 1 *
    // 0.5.
    EXPECT_DOUBLE_EQ(generico::CalculaValores(item, dia(10, 3, 2025), dia(10, 3, 2025)).Descontos, 0);
    EXPECT_DOUBLE_EQ(generico::CalculaValores(item, dia(10, 3, 2025), dia(9, 3, 2025)).Descontos, 0.5);
    // A payment dated before today whose due date has passed too: the days
    // would count backwards into a negative discount.
    item.Set("DATA_VENCIMENTO_ORIGINAL", dia(7, 3, 2025));
    // The payment of 05/03 is in time for the due date of 07/03, but from 08/03 the count is -1,
    // which would make the discount -0.5.
    EXPECT_DOUBLE_EQ(generico::CalculaValores(item, dia(5, 3, 2025), dia(8, 3, 2025)).Descontos, 0);
}

// A file writes the same few dates item after item; a date that comes back
// after several others, and a date with its time, are still written as
// their own day, and a date out of range raises every time it comes.
TEST(FormataData, EachDateAsItselfWhateverCameBefore) {
    // Built from a bare number because the cases need a value that FormataData cannot write as a
    // calendar day.
    const DateTime foraDoLimite(-700000.0);
    struct Case {
        DateTime data;
        const char* texto;  // nullptr: raises
    };
    // The order of the rows is the test, so keep it. 01/02 comes back after one other day, then
    // with a time, then again after 03/02 to 06/02 have gone by. Each out-of-range value sits
    // between good dates, so a call that raises must neither spoil the next result nor make the
    // second bad value pass.
    const std::vector<Case> cases = {
        {dia(1, 2, 2025), "01022025"}, {dia(2, 2, 2025), "02022025"},
        {dia(1, 2, 2025), "01022025"}, {DateTime::fromDateTime(2025, 2, 1, 23, 59, 59), "01022025"},
        {dia(3, 2, 2025), "03022025"}, {foraDoLimite, nullptr},
        {dia(4, 2, 2025), "04022025"}, {dia(5, 2, 2025), "05022025"},
        {dia(6, 2, 2025), "06022025"}, {foraDoLimite, nullptr},
        {dia(1, 2, 2025), "01022025"}, {dia(31, 12, 9999), "31129999"},
        {dia(2, 2, 2025), "02022025"},
    };
    // The index goes into the failure message because the same date stands in several rows and
    // would not tell them apart.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].texto)
            EXPECT_EQ(FormataData(cases[i].data), cases[i].texto) << i;
        else
            EXPECT_THROW(FormataData(cases[i].data), platform::EDataForaDoLimite) << i;
    }
}

// The daily discount counts the days from today's date to the due date's,
// item after item with due dates and moments of the clock that come and go.
TEST(ValoresGenerico, DailyDiscountOfEachItemCountsItsOwnDays) {
    Linhas item = itemPadrao();
    // At a rate of 1.0 the expected discount is the number of days itself.
    item.Set("DESCONTO_DIARIO", 1.0);
    struct Case {
        DateTime vencimento, hoje;
        double descontos;
    };
    // No due date below is earlier than this payment date, so every case reaches the day count.
    const DateTime pagamento = dia(1, 3, 2025);
    // The time of day is dropped from both ends before subtracting. From 01/03 at 23:00 to 11/03
    // is little more than 9 days of clock time but counts 10, and from 02/03 to 14/03 at 18:00
    // counts 12. The due date of 11/03 returns with another today and must then give 9, not the
    // earlier 10.
    const std::vector<Case> cases = {
        {dia(11, 3, 2025), dia(1, 3, 2025), 10},
        {dia(12, 3, 2025), dia(1, 3, 2025), 11},
        {dia(13, 3, 2025), DateTime::fromDateTime(2025, 3, 2, 8, 0, 0), 11},
        // clang-format off
        {DateTime::fromDateTime(2025, 3, 14, 18, 0, 0), dia(2, 3, 2025), 12}, {dia(15, 3, 2025), dia(3, 3, 2025), 12},
        {dia(11, 3, 2025), DateTime::fromDateTime(2025, 3, 1, 23, 0, 0), 10}, {dia(12, 3, 2025), dia(4, 3, 2025), 8},
        {dia(16, 3, 2025), dia(1, 3, 2025), 15}, {dia(11, 3, 2025), dia(2, 3, 2025), 9},
        // clang-format on
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        item.Set("DATA_VENCIMENTO_ORIGINAL", cases[i].vencimento);
        EXPECT_DOUBLE_EQ(generico::CalculaValores(item, pagamento, cases[i].hoje).Descontos, cases[i].descontos) << i;
    }
}

class Barcode : public ::testing::Test {
protected:
    // The typed digit 4 and factor 9876 differ from the computed 8 and 1000, and the gross value
    // differs from the document value set later, so the resulting code shows which source each
    // part came from.
    Linhas item{{
        {"CODIGO_BANCO_FORNECEDOR", "341"},
        {"DIGITO_CODIGO_BARRA", "4"},
        {"FATOR_VENCIMENTO", "9876"},
        {"VALOR_DOCUMENTO", 0.0},
        {"VALOR_BRUTO", 100.0},
        {"CAMPO_LIVRE", "1234567890123456789012345"},
        {"DATA_VENCIMENTO_ORIGINAL", dia(3, 7, 2000)},
    }};
    // The context only points at the row, so a call sees whatever the test has set in it up to
    // then.
    std::string codigo() {
        Contexto c;
        c.Arquivo = &item;
        return generico::CodigoBarras(c);
    }
};

TEST_F(Barcode, ComputedWhenThereIsNoDocumentValue) {
    // Factor 1000 both in 2000 and after the restart of 22/02/2025.
    for (DateTime vencimento : {dia(3, 7, 2000), dia(22, 2, 2025)}) {
        item.Set("DATA_VENCIMENTO_ORIGINAL", vencimento);
        // The parts are bank 341, currency 9, check digit 8, factor 1000, 100.00 as ten digits of
        // cents, and the 25 digits of the free field. The digit is modulo 11 over the other 43
        // digits with weights 2 to 9 from the right: the sum is 630, which leaves 3, and 11 - 3 =
        // 8.
        EXPECT_EQ(codigo(), "34198100000000100001234567890123456789012345") << vencimento.toString();
    }
    item.Set("DATA_VENCIMENTO_ORIGINAL", dia(21, 2, 2025));
    // Only the factor is compared here, since the check digit changes along with it.
    EXPECT_EQ(codigo().substr(5, 4), "9999");
}

TEST_F(Barcode, TypedPartsWhenTheDocumentValueIsSet) {
    item.Set("VALOR_DOCUMENTO", 1500.0);
    item.Set("CAMPO_LIVRE", "abç");
    // Digit 4, factor 9876 and the document value of 1500.00 are taken as they stand, and the
    // gross value of 100 plays no part. The free field is put in capitals, loses its cedilla and
    // is filled with blanks to 25 columns.
    EXPECT_EQ(codigo(),
              "3419498760000150000"
              "ABC                      ");
}

}  // namespace
}  // namespace cnab240::testing

namespace cnab240::testing {
namespace {

// A value a record writes from a column, refused rather than written wrong:
// letters where a number goes, a missing date.
TEST(FontesDoRegistro, LettersAndMissingDatesStopTheRecordNamingTitleAndColumn) {
    // NUMERO_TITULO is what the messages open with when the refused column belongs to this row.
    Linhas item{{{"TIPO", "D"},
                 {"NUMERO_TITULO", "NF-7"},
                 {"SEQUENCIAL_TITULO_PAGAR", 7.0},
                 {"CODIGO_COMPENSACAO", "7A"},
                 {"DATA_VENCIMENTO_BOLETO", Value()},
                 {"DATA_PAGAMENTO_BOLETO", Value(dia(16, 12, 2026))}}};
    // This row carries no title, so the message about its column starts with the column itself.
    Linhas parametro{{{"TIPO_INSCRICAO_EMPRESA", "J"}}};
    Contexto c;
    c.Arquivo = &item;
    c.Parametro = &parametro;
    struct Caso {
        Fonte fonte;
        std::string mensagem;  // empty: written
        std::string escrito;
    };
    const std::vector<Caso> casos = {
        {Inteiro(Q::Arquivo, "CODIGO_COMPENSACAO"), "Título NF-7: a coluna CODIGO_COMPENSACAO não é numérica: '7A'.",
         ""},
        {Inteiro(Q::Parametro, "TIPO_INSCRICAO_EMPRESA"), "A coluna TIPO_INSCRICAO_EMPRESA não é numérica: 'J'.", ""},
        {Data(Q::Arquivo, "DATA_VENCIMENTO_BOLETO"), "Título NF-7: data de vencimento do boleto não informado(a).", ""},
        {Data(Q::Arquivo, "DATA_PAGAMENTO_BOLETO"), "", "16122026"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mensagem);
        // A source expected to write is called outside the try block, so an exception from it
        // fails the test instead of being compared with an empty message.
        if (k.mensagem.empty()) {
            EXPECT_EQ(k.fonte(c), k.escrito);
            continue;
        }
        try {
            (void)k.fonte(c);
            ADD_FAILURE() << "written";
        } catch (const std::invalid_argument& e) {
            // The whole text is compared, because the title and the column it names are what the
            // user needs to find the bad entry.
            EXPECT_EQ(std::string(e.what()), k.mensagem);
        }
    }
}

}  // namespace
}  // namespace cnab240::testing
