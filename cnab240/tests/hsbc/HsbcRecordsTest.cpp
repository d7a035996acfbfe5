// HSBC records against their position tables, with a fixed clock and one row
// of each query; the amounts from their decimal text and the item amounts.
#include <gtest/gtest.h>

#include "cnab240/GeraPagamentoEletronicoHSBC.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
namespace hs = cnab240::hsbc;

// Takes day, month and year, the order in which the expectations show dates, and passes them on in
// the order of fromDate.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// Joins position tables so that an expectation can be put together from shared pieces. The left
// table is taken by value and extended, so a shared table such as kEmpresa stays unchanged.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// SetUp hands the rows to the context c, and the records read them at render time: a test that
// changes lote, item or valores afterwards sees the change in the next render without building c
// again. GoogleTest makes a new object for each test, so no change reaches another test.
class HsbcRecords : public ::testing::Test {
protected:
    // NUMERO_PAGAMENTO ends up as 000042 in the file header and DATA_PAGAMENTO as 10032025 in
    // segment J. The date differs from the clock's 09/03/2025, so a record that took the wrong one
    // would fail.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 6.0},
        {"NUMERO_PAGAMENTO", 42.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
    }};
    // These values reach the record in another form: the CNPJ loses its punctuation, the digit k
    // becomes K, the CEP 1310 becomes 01310 and its complement 10 becomes 010. The city has 26
    // characters for a field of 20.
    Linhas parametro{{
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"IDENTIFICACAO_EMPRESA", "4455"},
        {"CODIGO_AGENCIA", "1234"},
        {"NUMERO_CONTA_HSBC", "98765"},
        {"DIGITO_CONTA_HSBC", "k"},
        {"RAZAO_SOCIAL_EMPRESA", "Comércio de Peças Ação Ltda"},
        {"BANCO", "Hsbc Bank Brasil"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São José dos Campos do Sul"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
    }};
    // This MODALIDADE_PAGAMENTO is separate from the item's: the batch header, the batch trailer
    // and the amount formula follow this one, while the account fields of segment A follow the
    // item's.
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "5"},
    }};
    // VALOR_BRUTO is the base of the amounts checked below: 1241.56 − 7.00 = 1234.56. The account
    // digit has blanks around it and DIGITO_CODIGO_BARRA has two characters, while each of their
    // fields in the records takes one.
    Linhas item{{
        {"TIPO", "D"},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"CODIGO_COMPENSACAO", "18"},
        {"CODIGO_BANCO_FORNECEDOR", "341"},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"CONTA_CORRENTE_HSBC", "1234567"},
        {"DIGITO_CONTA_CORRENTE_HSBC", " 8 "},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
        {"DATA_VENCIMENTO", "15032025"},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"ENDERECO_FORNECEDOR", "Avenida Paulista, 1578 - Conjunto 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"UF_FORNECEDOR", "sp"},
        {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
        {"DIGITO_CODIGO_BARRA", "72"},
        {"FATOR_VENCIMENTO", "9876"},
        {"VALOR_DOCUMENTO", 1500.0},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmno"},
        {"VALOR_BRUTO", 1241.56},
    }};
    // In order: the sequence of a detail (00005), the record count of the batch trailer (000004),
    // the batch total and the record count of the file trailer (000008). The numbers differ so
    // that a mixed-up counter shows; they do not describe one real file.
    Contadores frame{5, 4, 1234.56, 8};
    // Additions 7,00 and deductions 158,05: an amount of 1.234,56 in
    // segment A and of 1.392,61 in segment J.
    ValoresItemCnab valores{7.0, 158.05, "1234"};
    Contexto c;

    // 399 is the bank code expected in positions 1-3 of the records. c is declared after the
    // members it refers to, so it is destroyed before them.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "399"); }
};

// Positions 1-14 of every detail record, batch 2, sequence 5.
std::vector<Trecho> detalhe(const std::string& segmento) {
    // Positions count from one and include both ends, so {4, 7} covers four characters. 0002 is
    // NUMERO_LOTE of the batch row and 00005 the first counter of frame; changing either there
    // breaks the tests of all four segments.
    return {{1, 3, "399"}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}

// Positions 18-102, the same in the file header and the batch header. Accented letters of the name
// lose the accent but stay in lower case, so Comércio is expected as COMeRCIO.
const std::vector<Trecho> kEmpresa = {
    {18, 18, "2"},
    {19, 32, "12345678000190"},
    {33, 38, "004455"},
    {39, 52, brancos(14)},
    {53, 57, "01234"},
    {58, 58, " "},
    {59, 70, "000000098765"},
    {71, 71, "K"},
    {72, 72, " "},
    {73, 102, texto("COMeRCIO DE PEcAS AcaO LTDA", 30)},
};

// TextoDecimal keeps at least one digit before the two decimals, while EmCentavos drops leading
// zeros: 0.5 gives 050 and 50, and 0 gives 000 and 0. From 1.00 upwards the two agree.
TEST_F(HsbcRecords, AmountsFromTheirDecimalText) {
    struct Case {
        double valor;
        const char* texto;
        const char* centavos;
    };
    // 2.675 tells decimal text from binary arithmetic: the nearest double lies just below 2.675,
    // so rounding its exact value would give 267, while rounding the decimal text gives 268. For
    // −3.5 the sign stays in front of the digits.
    for (const Case& k : std::vector<Case>{{1234.56, "123456", "123456"},
                                           {0.5, "050", "50"},
                                           {0, "000", "0"},
                                           {1000000, "100000000", "100000000"},
                                           {2.675, "268", "268"},
                                           {-3.5, "-350", "-350"}}) {
        EXPECT_EQ(hs::TextoDecimal(k.valor), k.texto) << k.valor;
        EXPECT_EQ(hs::EmCentavos(k.valor), k.centavos) << k.valor;
    }
}

// Positions 144-157 come from the clock, 09/03/2025 14:05:09, and not from the payment date of
// 10/03/2025. operator+ puts the company block between the two outer tables.
TEST_F(HsbcRecords, FileHeader) {
    ConfereRegistro(hs::HeaderArquivo().render(c),
                    std::vector<Trecho>{{1, 3, "399"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 17, brancos(9)}} + kEmpresa +
                        std::vector<Trecho>{
                            {103, 132, texto("HSBC BANK BRASIL", 30)},
                            {133, 142, brancos(10)},
                            {143, 143, "1"},
                            {144, 151, "09032025"},
                            {152, 157, "140509"},
                            {158, 163, "000042"},
                            {164, 166, "020"},
                            {167, 171, "01600"},
                            {172, 174, "CPG"},
                            {175, 177, "Y2K"},
                            {178, 240, brancos(63)},
                        });
}

// Modalities 01 and 41 expect service 05, and 30 and 31 expect 01. The city "São José dos Campos
// do Sul" is cut after 20 characters, which leaves the blank before "do" as the last one.
TEST_F(HsbcRecords, BatchHeaderOfBoletosIsOfServiceType01AndTheCityIsCut) {
    for (const auto& [modalidade, servico] :
         std::vector<std::pair<std::string, std::string>>{{"01", "05"}, {"41", "05"}, {"30", "01"}, {"31", "01"}}) {
        SCOPED_TRACE(modalidade);
        // The item row stays at 01, so positions 10-13 can match 30, 31 and 41 only if they are
        // read from the batch row.
        lote.Set("MODALIDADE_PAGAMENTO", modalidade);
        // clang-format off
        ConfereRegistro(hs::HeaderLote().render(c),
                        std::vector<Trecho>{{1, 3, "399"},
                                            {4, 7, "0002"},
                                            {8, 8, "1"},
                                            {9, 9, "C"},
                                            {10, 11, servico},
                                            {12, 13, modalidade},
                                            {14, 16, "020"},
                                            {17, 17, " "}} +
                            kEmpresa +
                            std::vector<Trecho>{
                                {103, 142, brancos(40)},
                                {143, 172, texto("RUA DAS FLORES, 100", 30)},
                                {173, 192, brancos(20)},
                                {193, 212, "SaO JOSe DOS CAMPOS "},
                                {213, 217, "01310"},
                                {218, 220, "010"},
                                {221, 222, "SP"},
                                {223, 223, "N"},
                                {224, 240, brancos(17)},
                            });
        // clang-format on
    }
}

// The item's modality decides which account fields are filled. The batch row stays at 01, so the
// amount in 122-134 is 1241.56 − 7.00 = 1234.56 in each case.
TEST_F(HsbcRecords, SegmentAByTheItemsModality) {
    struct Case {
        const char* modalidade;
        const char* agencia;
        const char* conta;
        const char* digito;
    };
    // 01 and 03 write agency and account, 05 zeroes the agency, 02 zeroes account and digit, 34
    // zeroes all three, and 07 zeroes the agency and fills account and digit with ones. The item
    // row holds the same 567, 1234567 and 8 throughout, so the differences come from the modality
    // alone.
    const std::vector<Case> cases = {
        {"01", "00567", "000001234567", "8"}, {"03", "00567", "000001234567", "8"},
        {"05", "00000", "000001234567", "8"}, {"02", "00567", "000000000000", "0"},
        {"34", "00000", "000000000000", "0"}, {"07", "00000", "111111111111", "1"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.modalidade);
        item.Set("MODALIDADE_PAGAMENTO", k.modalidade);
        ConfereRegistro(hs::SegmentoA().render(c),
                        detalhe("A") + std::vector<Trecho>{
                                           {15, 15, "0"},
                                           {16, 17, "00"},
                                           {18, 20, "18 "},
                                           {21, 23, "341"},
                                           {24, 28, k.agencia},
                                           {29, 29, " "},
                                           {30, 41, k.conta},
                                           {42, 42, k.digito},
                                           {43, 43, " "},
                                           {44, 73, texto("DISTRIBUIDORA SaO JOaO DE ALIM", 30)},
                                           {74, 89, texto("1234", 16)},
                                           {90, 93, brancos(4)},
                                           {94, 101, "15032025"},
                                           {102, 104, "R$ "},
                                           {105, 121, brancos(17)},
                                           {122, 134, "0000000123456"},
                                           {135, 135, "N"},
                                           {136, 229, brancos(94)},
                                           {230, 230, "0"},
                                           {231, 240, brancos(10)},
                                       });
    }
}

// The CEP is brought to eight digits before it is split into five and three: 01310-100 loses its
// hyphen and 1310100, with seven digits, gets a zero in front. Splitting first would give 13101
// and 00 for the last one.
TEST_F(HsbcRecords, SegmentBWritesTheCepMadeEightDigits) {
    for (const char* cep : {"01310-100", "01310100", "1310100"}) {
        SCOPED_TRACE(cep);
        item.Set("CEP_FORNECEDOR", cep);
        // The city is expected as SAO PAULO, all in capitals, unlike the name fields of segments A
        // and J, where the accented letters stay in lower case. The two kinds of expectation
        // cannot be swapped.
        ConfereRegistro(hs::SegmentoB().render(c),
                        detalhe("B") + std::vector<Trecho>{
                                           {15, 17, brancos(3)},
                                           {18, 18, "2"},
                                           {19, 32, "98765432000110"},
                                           {33, 62, texto("AVENIDA PAULISTA, 1578 - CONJU", 30)},
                                           {63, 82, brancos(20)},
                                           {83, 97, texto("BELA VISTA", 15)},
                                           {98, 117, texto("SAO PAULO", 20)},
                                           {118, 122, "01310"},
                                           {123, 125, "100"},
                                           {126, 127, "SP"},
                                           {128, 240, brancos(113)},
                                       });
    }
}

// Positions 58-63 take month and year of the due date, so 15/03/2025 gives 032025. The amount in
// 64-78 is already net of the additions, which stand on their own in 94-108 as 700; the deductions
// of 158.05 have no column here.
TEST_F(HsbcRecords, SegmentD) {
    ConfereRegistro(hs::SegmentoD().render(c), detalhe("D") + std::vector<Trecho>{
                                                                  {15, 39, brancos(25)},
                                                                  {40, 53, "98765432000110"},
                                                                  {54, 57, "2100"},
                                                                  {58, 63, "032025"},
                                                                  {64, 78, "000000000123456"},
                                                                  {79, 93, zeros(15)},
                                                                  {94, 108, "000000000000700"},
                                                                  {109, 240, brancos(132)},
                                                              });
}

TEST_F(HsbcRecords, SegmentJShowsDeductionsOrElseAdditions) {
    struct Case {
        const char* nome;
        ValoresItemCnab valores;
        const char* valorTitulo;
        const char* deducoes;
        const char* acrescimos;
    };
    // The gross amount is 1241.56. With both values the title is 1241.56 − 7.00 + 158.05 =
    // 1392.61, yet the additions column stays zero. With additions only it is 1241.56 − 7.00 =
    // 1234.56, and 700 is shown. With neither it is the gross itself.
    const std::vector<Case> cases = {
        {"both: the deductions alone", {7.0, 158.05, "1234"}, "0000000139261", "0000000015805", "0000000000000"},
        {"additions only", {7.0, 0, "1234"}, "0000000123456", "0000000000000", "0000000000700"},
        {"neither", {0, 0, "1234"}, "0000000124156", "0000000000000", "0000000000000"},
    };
    // Modality 31 in the batch row makes the amount add the deductions; under the fixture's 01 the
    // first case would give 1234.56 instead of 1392.61.
    lote.Set("MODALIDADE_PAGAMENTO", "31");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        // Assigned in place because c refers to this very object; a new local one would not be
        // seen by the render.
        valores = k.valores;
        // The 1500.00 of VALOR_DOCUMENTO is written twice, with ten digits in 27-36 and thirteen
        // in 155-167. Position 22 takes just the first character of 72.
        ConfereRegistro(hs::SegmentoJ().render(c),
                        detalhe("J") + std::vector<Trecho>{
                                           {15, 15, "0"},
                                           {16, 17, "00"},
                                           {18, 20, "341"},
                                           {21, 21, "9"},
                                           {22, 22, "7"},
                                           {23, 26, "9876"},
                                           {27, 36, "0000150000"},
                                           {37, 61, "1234567890ABCDEFGHIJCLMNO"},
                                           {62, 91, texto("DISTRIBUIDORA SaO JOaO DE ALIM", 30)},
                                           {92, 99, "15032025"},
                                           {100, 101, brancos(2)},
                                           {102, 114, k.valorTitulo},
                                           {115, 116, brancos(2)},
                                           {117, 129, k.deducoes},
                                           {130, 131, brancos(2)},
                                           {132, 144, k.acrescimos},
                                           {145, 152, "10032025"},
                                           {153, 154, brancos(2)},
                                           {155, 167, "0000000150000"},
                                           {168, 169, brancos(2)},
                                           {170, 182, zeros(13)},
                                           {183, 202, texto("1234", 20)},
                                           {203, 224, brancos(22)},
                                           {225, 225, "N"},
                                           {226, 240, brancos(15)},
                                       });
    }
    // Without the barcode's digit the record is one character short.
    item.Set("DIGITO_CODIGO_BARRA", "");
    // The length is checked by itself because the columns after the missing digit move one place
    // to the left and no longer fit the table above.
    EXPECT_EQ(hs::SegmentoJ().render(c).size(), 239u);
}

// The trailers are asked of the layout object instead of being built directly, so the test also
// covers which trailer the batch's modality selects.
TEST_F(HsbcRecords, BatchTrailersAndTheFileTrailer) {
    // Positions 1-41 are shared by both kinds of batch trailer; the count and the total come from
    // frame.
    const std::vector<Trecho> inicio = {{1, 3, "399"},
                                        {4, 7, "0002"},
                                        {8, 8, "5"},
                                        {9, 17, brancos(9)},
                                        {18, 23, "000004"},
                                        {24, 26, brancos(3)},
                                        {27, 41, "000000000123456"}};
    const hs::LeiauteHSBC leiaute;
    ConfereRegistro(leiaute.TrailerLote(c).render(c), inicio + std::vector<Trecho>{{42, 240, brancos(199)}});
    // With 31 a second amount, here zeros, follows in 43-57; with 01 everything from position 42
    // on is blank.
    lote.Set("MODALIDADE_PAGAMENTO", "31");
    ConfereRegistro(leiaute.TrailerLote(c).render(c),
                    inicio + std::vector<Trecho>{{42, 42, " "}, {43, 57, zeros(15)}, {58, 240, brancos(183)}});
    // 000003 is QTDE_LOTES of the batch row and 000008 the last counter of frame.
    ConfereRegistro(leiaute.TrailerArquivo(c).render(c), {{1, 3, "399"},
                                                          {4, 7, "9999"},
                                                          {8, 8, "9"},
                                                          {9, 17, brancos(9)},
                                                          {18, 23, "000003"},
                                                          {24, 29, "000008"},
                                                          {30, 240, brancos(211)}});
}

// ValoresItem derives the discount and the own number from the row, then ValorItem combines gross,
// additions and deductions. linha and valores are passed by address, so they must live as long as
// c is used.
TEST_F(HsbcRecords, ItemAmountsTakeTheDailyDiscountWithoutTheTestOnToday) {
    // Payment on 10/03/2025, due on 20/03/2025, today 25/03/2025: five days
    // after the due date, a daily discount of 0,50 gives −2,50.
    // clang-format off
    Linhas linha{{{"TIPO", "D"}, {"SEQUENCIAL_ITEM_PAGAMENTO", 77.0}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 0.0},
                  {"DIAS_ATRASO", 0.0}, {"MULTA", 0.0}, {"MORA_DIARIA", 0.0}, {"VALOR_MORA", 0.0},
                  {"ABATIMENTO", 0.0}, {"DESCONTO", 0.0}, {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", dia(1, 3, 2025)},
                  {"DESCONTO_DIARIO", 0.5}, {"DATA_VENCIMENTO_ORIGINAL", dia(20, 3, 2025)}}};
    // clang-format on
    c.Arquivo = &linha;
    // Replaces the fixed clock: today has to lie past the due date for the day count to turn
    // negative.
    c.Agora = dia(25, 3, 2025);
    const hs::LeiauteHSBC leiaute;
    const ValoresItemCnab v = leiaute.ValoresItem(c);
    // The days keep their sign, due date minus today: 20 − 25 = −5, and −5 × 0.50 = −2.50. The
    // result is not cut off at zero.
    EXPECT_DOUBLE_EQ(v.Descontos, -2.5);
    // The numeric key 77.0 becomes text without decimals or padding; filling up to the field's
    // width is left to the records.
    EXPECT_EQ(v.NossoNumero, "77");
    // Gross − additions for A; + deductions for J.
    valores = {3.0, 2.0, "77"};
    c.Item = &valores;
    // 100.00 − 3.00 = 97.00: the deductions of 2.00 do not count while the batch row is at 01.
    EXPECT_DOUBLE_EQ(hs::ValorItem(c), 97.0);
    lote.Set("MODALIDADE_PAGAMENTO", "30");
    // 100.00 − 3.00 + 2.00 = 99.00: the modality is read from the batch row at the call, so
    // changing the row is enough.
    EXPECT_DOUBLE_EQ(hs::ValorItem(c), 99.0);
}

}  // namespace
}  // namespace cnab240::testing
