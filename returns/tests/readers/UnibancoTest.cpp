// Unibanco's return: record types 1 and 2, the kind of a type 2 record
// choosing its layout, the processing mark, six-digit dates and their
// century, and the ID that only accepted record types advance.
#include "core/LocalClock.h"
#include "returns/ProcessarRetornoUnibanco.h"
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

using Trechos = std::vector<std::pair<int, std::string>>;

// Pieces in extra overwrite those of the base at the same columns, and the line is filled to 500
// characters.
std::string com(Trechos base, const Trechos& extra) {
    base.insert(base.end(), extra.begin(), extra.end());
    return linha(base, 500);
}
// In a type 1 record the status is at 376, the payment date right after it at 378, and the
// document and paid values at 405 and 488. The last value ends exactly at column 500.
std::string tipo1(const std::string& nosso, const std::string& status, const std::string& pagamento,
                  const Trechos& extra = {}) {
    // clang-format off
    return com({{1, "1"}, {165, "FORNECEDOR UM"}, {195, "0123"}, {199, "045678"}, {205, "9"}, {215, "409"},
                {273, nosso}, {376, status}, {378, pagamento}, {399, "151226"}, {405, "0000000012345"},
                {488, "0000000012000"}},
               extra);
    // clang-format on
}
// Kinds 0 to 4, 7 and 8 (and 5, which no layout reads).
std::string tipo2(const std::string& especie, const std::string& nosso, const std::string& status,
                  const std::string& pagamento = "161226", const Trechos& extra = {}) {
    // clang-format off
    return com({{1, "2"}, {44, "0341"}, {48, "1234"}, {52, "0000098765"}, {65, especie}, {66, "0000000025050"},
                {79, nosso}, {106, "FAVORECIDO DOIS"}, {253, "151226"}, {324, "7"}, {325, "8"}, {351, pagamento},
                {376, status}},
               extra);
    // clang-format on
}
// Kind 9 has its payment date at 100 and its own number at 231. Its codes start at 378, where type
// 1 has the payment date.
std::string especie9(const std::string& nosso, const std::string& pagamento, const Trechos& extra = {}) {
    // clang-format off
    return com({{1, "2"}, {44, "0341"}, {65, "9"}, {66, "0000000001000"}, {100, pagamento}, {106, "FAVORECIDO NOVE"},
                {231, nosso}, {253, "151226"}, {376, "52"}},
               extra);
    // clang-format on
}
// Kind 6 has its own number at 357 and writes the payment date year first, so 261216 is
// 16/12/2026. Position 334 chooses the form: 1 for DARF, 2 for GPS.
std::string especie6(const std::string& nosso, const std::string& guia, const std::string& data = "261216",
                     const Trechos& extra = {}) {
    // clang-format off
    return com({{1, "2"}, {2, "0123"}, {6, "045678"}, {12, "9"}, {13, "CONTRIBUINTE SEIS"}, {65, "6"},
                {66, "0000000003300"}, {334, guia}, {351, data}, {357, nosso}, {376, "52"}},
               extra);
    // clang-format on
}
std::string cabecalho() { return linha({{1, "0"}, {2, "2"}, {3, "RETORNO"}, {10, "08"}}, 500); }

const char* const kTipo1 = "409/0123/45678-9/FORNECEDOR UM";
// Assembled from scattered fields: bank 0341 and account 0000098765 lose their zeros, and the
// digits 7 and 8 come from 324 and 325.
const char* const kBanco = "341/1234-7/98765-8";

class Unibanco : public ReturnFixture {
protected:
    // Removes the fixed clock that the test of two-digit years installs; left in place, it would
    // decide the century for the tests that run after it.
    void TearDown() override {
        core::DefineRelogioLocal({});
        ReturnFixture::TearDown();
    }
    // Adds header and trailer around the details. The trailer's type 9 is not an accepted record
    // type, so it gives no row and takes no ID.
    void unibanco(const std::vector<std::string>& detalhes) {
        std::vector<std::string> f = detalhes;
        f.insert(f.begin(), cabecalho());
        f.push_back(linha({{1, "9"}}, 500));
        le(ProcessarRetornoUnibanco, arquivo(f));
    }
};

// Compares the rows and also the PROCESSAR mark, which linhas2() does not carry, and checks that
// caption and flag pass through the reading untouched.
TEST_F(Unibanco, RowsByRecordTypeAndKind) {
    struct Caso {
        const char* nome;
        std::vector<std::string> detalhes;
        std::vector<Linha2> esperado;
        // The expected PROCESSAR value of each row, in row order. It follows the record's status
        // code and not the resulting status: type 1 with 17 but no date has an empty status and
        // still 1, and a rejected type 2 record with 52 has 1 as well.
        std::vector<int> processar;
    };
    // For type 2 a code such as AB at 384 rejects the record even with status 52, and the one at
    // 402 lands in the fifth place. In kind 9 the code at 378 is the first and the one at 383 the
    // third, and zeros at 351 do no harm. In the last case the skipped types take no ID and kind 5
    // takes 1, so 1502 is row 2.
    const std::vector<Caso> casos = {
        {"type 1: codes 17 and 22 with a date are OK, its codes emptied",
         {tipo1("1501", "17", "161226", {{384, "AB"}}), tipo1("1502", "22", "171226")},
         {{1, "D", "OK", "16/12/2026", "1501", ",,,,", kTipo1}, {2, "D", "OK", "17/12/2026", "1502", ",,,,", kTipo1}},
         {1, 1}},
        {"type 1: 17 without a date, another code with one: no status",
         {tipo1("1501", "17", "000000"), tipo1("1502", "05", "161226")},
         {{1, "D", "", "", "1501", ",,,,", kTipo1}, {2, "D", "", "", "1502", ",,,,", kTipo1}},
         {1, 0}},
        {"type 2: a rejection code whatever the status; 52 without codes OK; another status none",
         {tipo2("3", "1501", "52", "161226", {{384, "AB"}, {402, "CD"}}), tipo2("0", "1502", "52"),
          tipo2("8", "901", "52")},
         {{1, "D", "REJEITADO", "", "1501", "AB,,,,CD", kBanco}, {2, "D", "OK", "16/12/2026", "1502", ",,,,", kBanco}},
         {1, 1}},
        {"type 2 status other than 52 with a date: no status",
         {tipo2("7", "1501", "17")},
         {{1, "D", "", "", "1501", ",,,,", kBanco}},
         {0}},
        {"kind 6: DARF and GPS by 334, dates year first",
         {especie6("1501", "1"), especie6("1502", "2", "261217", {{384, "ZZ"}}), especie6("1503", "3")},
         {{1, "D", "OK", "16/12/2026", "1501", ",,,,", "409/DARF/CONTRIBUINTE SEIS"},
          {2, "D", "REJEITADO", "", "1502", "ZZ,,,,", "409/GPS/CONTRIBUINTE SEIS"}},
         {1, 1}},
        {"kind 9: codes from 378, payment date at 100",
         {especie9("1501", "181226", {{378, "XY"}, {383, "QQ"}}), especie9("1502", "181226", {{351, "000000"}})},
         {{1, "D", "REJEITADO", "", "1501", "XY,,QQ,,", "341/FAVORECIDO NOVE"},
          {2, "D", "OK", "18/12/2026", "1502", ",,,,", "341/FAVORECIDO NOVE"}},
         {1, 1}},
        {"other record types (and a blank at 1) do not count; kind 5 counts but never matches",
         {linha({{1, "3"}, {79, "1501"}}, 500), tipo2("5", "1501", "52"), linha({{1, " 2"}}, 500),
          tipo2("0", "1502", "52")},
         {{2, "D", "OK", "16/12/2026", "1502", ",,,,", kBanco}},
         {1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela_->Label8().SetCaption("antes");
        // An arbitrary value, there to show that this reader does not write the flag; the button
        // is switched off next so that finding it on proves the reader enabled it.
        tela_->ArquivoAgendamento = 7;
        tela_->b_processa().SetEnabled(false);
        unibanco(c.detalhes);
        EXPECT_EQ(linhas2(), c.esperado);
        std::vector<int> processar;
        auto& q = tela_->Q_Retorno();
        // First() is needed on each pass, since the dataset has one cursor, which coluna() reads
        // from too.
        for (q.First(); !q.Eof(); q.Next()) {
            processar.push_back(static_cast<int>(q.FieldByName("PROCESSAR")->AsFloat()));
            EXPECT_EQ(coluna("CODIGO_BANCO"), "409");
        }
        EXPECT_EQ(processar, c.processar);
        EXPECT_EQ(legenda(), "antes");
        EXPECT_EQ(flag(), 7);
        EXPECT_TRUE(botao());
    }
}

TEST_F(Unibanco, ColumnsOfATypeTwoRecord) {
    // There is no trailer here and the type 2 record is the last line, yet it gives its row:
    // unlike Pagfor's, this reader does read the last line.
    le(ProcessarRetornoUnibanco, arquivo({cabecalho(), tipo2("0", "1501", "52")}));
    ASSERT_EQ(linhas2().size(), 1u);
    EXPECT_EQ(coluna("ID"), "1");
    EXPECT_EQ(coluna("NUMERO_PAGAMENTO"), "1501");
    // The record has no title number of its own; 501 comes from the item that 1501 was matched to.
    EXPECT_EQ(coluna("NUMERO_TITULO"), "501");
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "501");
    EXPECT_EQ(coluna("FORNECEDOR"), "FAVORECIDO DOIS");
    EXPECT_EQ(coluna("BANCO"), "341");
    EXPECT_EQ(coluna("CONTA_CORRENTE"), "98765");
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "250,5");
    // The layout has a single value, at 66, which fills both columns: 0000000025050 cents are
    // 250,5.
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "250,5");
    EXPECT_EQ(coluna("DATA_VENCIMENTO"), "15/12/2026");
    EXPECT_EQ(coluna("TIPO_DOCUMENTO"), "0");
    EXPECT_TRUE(nulo("FORMA_PAGAMENTO"));
    EXPECT_TRUE(nulo("CGC"));

    // A second file replaces the rows of the first. Type 1 has two values, 123,45 and 120, so here
    // the two columns differ.
    unibanco({tipo1("1501", "17", "161226"), especie9("1502", "161226")});
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "123,45");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "120");
    EXPECT_TRUE(nulo("DIGITO_AGENCIA"));
    tela_->Q_Retorno().Next();
    // For kind 9 the agency is written as empty text while the account is left null, a difference
    // that code testing for null will notice.
    EXPECT_EQ(coluna("AGENCIA"), "");
    EXPECT_TRUE(nulo("CONTA_CORRENTE"));
}

TEST_F(Unibanco, TwoDigitYearsFallInTheHundredYearsFromFiftyBeforeToday) {
    struct Caso {
        int anoCorrente;
        std::string pagamento, esperado;
    };
    // The window runs from the current year less 50 to the current year plus 49. In 2026 that is
    // 1976 to 2075, so 76 is 1976 and 75 is 2075; in 2000 it is 1950 to 2049. Each pair of cases
    // sits on the two edges.
    const std::vector<Caso> casos = {
        {2026, "161276", "16/12/1976"}, {2026, "161275", "16/12/2075"}, {2026, "161226", "16/12/2026"},
        {2030, "161280", "16/12/1980"}, {2030, "161279", "16/12/2079"}, {2000, "010150", "01/01/1950"},
        {2000, "010149", "01/01/2049"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.anoCorrente) + " " + c.pagamento);
        const int ano = c.anoCorrente;
        // The year is captured by value because the clock keeps the function after this pass of
        // the loop has ended.
        core::DefineRelogioLocal([ano] { return platform::DateTime::fromDate(ano, 12, 31); });
        // Zeros replace the due date, so the payment date is the one date converted here and the
        // due date column must stay null.
        unibanco({tipo1("1501", "17", c.pagamento, {{399, "000000"}})});
        ASSERT_EQ(linhas2().size(), 1u);
        EXPECT_EQ(linhas2()[0].dataPagamento, c.esperado);
        EXPECT_TRUE(nulo("DATA_VENCIMENTO"));
    }
}

TEST_F(Unibanco, FailuresEndTheReading) {
    struct Caso {
        const char* nome;
        std::string registro;
    };
    // Each bad record fails at a different point: converting a value, writing the account
    // 12345X7890 to a numeric column, or converting a date with month 13 or a blank inside. A bad
    // value ends the reading here, whereas the Safra reader writes 0.
    const std::vector<Caso> casos = {
        {"a value that is not a number", tipo1("1502", "17", "161226", {{405, "00000000ABC45"}})},
        {"an account the numeric column rejects", tipo2("0", "1502", "52", "161226", {{52, "12345X7890"}})},
        {"an OK row's payment date that does not convert", tipo2("0", "1502", "52", "311326")},
        {"an OK row's payment date with a blank", tipo2("0", "1502", "52", "1612 6")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela_->Label8().SetCaption("antes");
        // A good record goes first, so that the count of one below shows both that its row
        // survives and that the failing record adds none.
        EXPECT_THROW(unibanco({tipo1("1501", "17", "161226"), c.registro}), platform::db::EDatabaseError);
        EXPECT_EQ(linhas2().size(), 1u);  // the row before stays
        EXPECT_FALSE(botao());
        EXPECT_EQ(legenda(), "antes");
    }
}

}  // namespace
}  // namespace returns::testing
