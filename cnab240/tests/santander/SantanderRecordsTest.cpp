// Santander records against their position tables, with a fixed clock and one
// row of each query; the item amounts and the own number.
#include <gtest/gtest.h>

#include "cnab240/GeraPagamentoEletronicoSantander.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
namespace st = cnab240::santander;

// Takes the day first, as the records print dates, and swaps the order for fromDate: dia(10, 3,
// 2025) is the date expected as "10032025".
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// Joins partial position tables into one expected record. The left list is taken by value, so
// shared tables such as kEmpresa are not changed by the append. Nothing here sorts or checks the
// ranges: the caller must join pieces that neither overlap nor leave a gap.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// GoogleTest builds a new fixture for each test, so a test may overwrite a row, the clock or the
// file pointer without disturbing the next one. Within a test such changes stay until they are
// undone.
class SantanderRecords : public ::testing::Test {
protected:
    // Numbers are stored as doubles, and the records give them their width: payment 42 is expected
    // as "000042" in the file header.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 8.0},
        {"NUMERO_PAGAMENTO", 42.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
    }};
    // The values are raw on purpose of the checks: punctuation in the CNPJ, lower-case check
    // digits and state, short postal codes. The expected records show the cleaning, for example
    // "12.345.678/0001-90" as "12345678000190", "1234" as "01234" and "1310" as "01310".
    Linhas parametro{{
        {"CODIGO_BANCO", 33.0},
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"CODIGO_CONVENIO_SANTANDER", "03301234000000098765"},
        {"IDENTIFICACAO_EMPRESA", "4455"},
        {"CODIGO_AGENCIA", "1234"},
        {"DIGITO_AGENCIA", "x"},
        {"NUMERO_CONTA", "98765"},
        {"DIGITO_CONTA", "k"},
        {"RAZAO_SOCIAL_EMPRESA", "Comércio de Peças Ação Ltda"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São José dos Campos do Sul"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
    }};
    // Batch number 2 gives the "0002" in positions 4-7 of the batch's records, and the 3 batches
    // appear in the file trailer. Modality "01" is only the starting value; two tests overwrite
    // it.
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "1"},
    }};
    // ABATIMENTO and DESCONTO add up to 7,50 here, while the discounts in valores are 158,05. The
    // two differ, so an expected amount shows which source it was taken from. Several texts are
    // longer than their fields and so exercise the cutting.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"CODIGO_COMPENSACAO", "18"},
        {"CODIGO_BANCO_FORNECEDOR", "237"},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", " 1X "},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "F"},
        {"CNPJ_FAVORECIDO", "123.456.789-09"},
        {"DATA_PAGAMENTO_SEM_FORMATO", dia(10, 3, 2025)},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"NOSSO_NUMERO", "778899"},
        {"OBSERVACAO_PAGFOR", "Pagamento da nota fiscal 1234 de março de 2025"},
        {"ENDERECO_FORNECEDOR", "Avenida Paulista, 1578 - Conjunto 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310100"},
        {"UF_FORNECEDOR", "sp"},
        {"VALOR_BRUTO", 1500.5},
        {"ABATIMENTO", 5.0},
        {"DESCONTO", 2.5},
        {"VALOR_MORA", 1.25},
        {"MULTA", 3.0},
        {"CODIGO_BARRA_BOLETO", "23793381286000782713695000063305975520000015000"},
        {"TIPO_PESSOA_PAGADOR", "J"},
        {"CNPJ_CPF_PAGADOR", "12.345.678/0001-90"},
        {"RAZAO_SOCIAL_PAGADOR", "Comércio de Peças Ação Ltda"},
        {"TIPO_PESSOA_SACADOR", "F"},
        {"CNPJ_CPF_SACADOR", "123.456.789-09"},
        {"RAZAO_SOCIAL_SACADOR", "José Ávila"},
        {"NOME_CONTRIBUINTE", "Comércio de Peças"},
        {"CODIGO_RECEITA_TRIBUTO", "2100"},
        {"TIPO_CONTRIBUINTE", "1"},
        {"ID_CONTRIBUINTE", "12.345.678/0001-90"},
        {"EXERCICIO", "202503"},
        {"RENAVAM", "00123456789"},
        {"NOVO_RENAVAM", "98.765"},
        {"UNIDADE_FEDERATIVA", "SP"},
        {"CODIGO_MUNICIPIO", "3550308"},
        {"PLACA", "ABC1234"},
        {"NUMERO_PARCELA_NOTIFICACAO", "3"},
        {"NUMERO_REFERENCIA_TRIBUTO", "REF123"},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 50000.0},
        {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
        {"CODIGO_DIVIDA_ATIVA", ""},
    }};
    // Four different figures, so that a swapped counter shows: 5 is the sequence in the detail
    // records, 4 and 1.234,56 are the count and sum in the batch trailer, and 8 is the count in
    // the file trailer.
    Contadores frame{5, 4, 1234.56, 8};
    // Additions 7,00 and discounts 158,05: a face value of 1.651,55.
    ValoresItemCnab valores{7.0, 158.05, "1234"};
    // Filled in SetUp from the rows above. Tests later change those rows or point c.Arquivo at
    // another one, and render the same context again.
    Contexto c;

    // Passes no time: the clock is the one ContextoDeTeste sets, which the file header expects as
    // 09/03/2025 14:05:09. "033" is the bank code expected in positions 1-3 of every record.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "033"); }
};

// Positions 1-14 of every detail record, batch 2, sequence 5.
std::vector<Trecho> detalhe(const std::string& segmento) {
    // Position 8 is "3" for details, against "0" and "1" in the two headers and "5" and "9" in the
    // two trailers. Only the segment letter varies here.
    return {{1, 3, "033"}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}
// Adds positions 15-17 for the segments that fill them with zeros. Segments B and J-52 have blanks
// there, in whole or in part, so they start from detalhe instead.
std::vector<Trecho> inicio(const std::string& segmento) {
    return detalhe(segmento) + std::vector<Trecho>{{15, 15, "0"}, {16, 17, "00"}};
}

// Positions 18-102, the same in the file header and the batch header. The company name shows the
// order of the conversion: capitals first, which leave accented letters alone, then the accents
// removed. "Ação" therefore ends as "AcaO" and not "ACAO"; a change to that step alters these
// expected texts.
const std::vector<Trecho> kEmpresa = {
    {18, 18, "2"},
    {19, 32, "12345678000190"},
    {33, 52, "03301234000000098765"},
    {53, 57, "01234"},
    {58, 58, "X"},
    {59, 70, "000000098765"},
    {71, 71, "K"},
    {72, 72, " "},
    {73, 102, texto("COMeRCIO DE PEcAS AcaO LTDA", 30)},
};

// The generation date and time come from the clock, 09/03/2025, and not from the payment date,
// 10/03/2025. The three joined pieces cover 1-17, 18-102 and 103-240, the whole record. The bank
// name keeps its mixed case.
TEST_F(SantanderRecords, FileHeader) {
    ConfereRegistro(st::HeaderArquivo().render(c),
                    std::vector<Trecho>{{1, 3, "033"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 17, brancos(9)}} + kEmpresa +
                        std::vector<Trecho>{
                            {103, 132, texto("Banco Santander", 30)},
                            {133, 142, brancos(10)},
                            {143, 143, "1"},
                            {144, 151, "09032025"},
                            {152, 157, "140509"},
                            {158, 163, "000042"},
                            {164, 166, "060"},
                            {167, 171, zeros(5)},
                            {172, 240, brancos(69)},
                        });
}

// Only positions 12-16 depend on the modality. The address keeps its number inside the text, "RUA
// DAS FLORES, 100", so the field at 173-177 stays zero. The city is cut at 20 characters, which
// leaves a blank after "CAMPOS".
TEST_F(SantanderRecords, BatchHeaderTakesVersionAndFormOfItsModality) {
    // The expected form equals the modality in each case below; it has its own column so that a
    // modality with a different form could be added.
    struct Case {
        const char* modalidade;
        const char* forma;
        const char* versao;
    };
    // Two modalities for each version: 01 and 20 give 031, 35 and 31 give 030, 26 and 11 give 010.
    for (const Case& k : std::vector<Case>{{"01", "01", "031"},
                                           {"20", "20", "031"},
                                           {"35", "35", "030"},
                                           {"31", "31", "030"},
                                           {"26", "26", "010"},
                                           {"11", "11", "010"}}) {
        // Names the modality in a failure message; without it, a mismatch would not tell which
        // pass of the loop produced it.
        SCOPED_TRACE(k.modalidade);
        // The context is not built again, so the check relies on c reading this row at the time of
        // rendering. The modality must be set before the render call.
        lote.Set("MODALIDADE_PAGAMENTO", k.modalidade);
        // clang-format off
        ConfereRegistro(st::HeaderLote().render(c),
                        std::vector<Trecho>{{1, 3, "033"},
                                            {4, 7, "0002"},
                                            {8, 8, "1"},
                                            {9, 9, "C"},
                                            {10, 11, "01"},
                                            {12, 13, k.forma},
                                            {14, 16, k.versao},
                                            {17, 17, " "}} +
                            kEmpresa +
                            std::vector<Trecho>{
                                {103, 142, brancos(40)},
                                {143, 172, texto("RUA DAS FLORES, 100", 30)},
                                {173, 177, "00000"},
                                {178, 192, brancos(15)},
                                {193, 212, "SaO JOSe DOS CAMPOS "},
                                {213, 217, "01310"},
                                {218, 220, "010"},
                                {221, 222, "SP"},
                                {223, 240, brancos(18)},
                            });
        // clang-format on
    }
}

// The account digit " 1X " is trimmed and split, "1" at 42 and "X" at 43. Both amounts are the
// gross 1.500,50, not the face value. The remark is cut at 40 characters but keeps its case and
// accents, while the payee's name is converted like the company's.
TEST_F(SantanderRecords, SegmentA) {
    // clang-format off
    ConfereRegistro(st::SegmentoA().render(c),
                    inicio("A") + std::vector<Trecho>{
                                      {18, 20, "018"},
                                      {21, 23, "237"},
                                      {24, 28, "00567"},
                                      {29, 29, " "},
                                      {30, 41, "000000123456"},
                                      {42, 42, "1"},
                                      {43, 43, "X"},
                                      {44, 73, texto("DISTRIBUIDORA SaO JOaO DE ALIM", 30)},
                                      {74, 93, texto("1234", 20)},
                                      {94, 101, "10032025"},
                                      {102, 104, "BRL"},
                                      {105, 119, zeros(15)},
                                      {120, 134, "000000000150050"},
                                      {135, 154, "00000000000000778899"},
                                      {155, 162, zeros(8)},
                                      {163, 177, "000000000150050"},
                                      {178, 217, "Pagamento da nota fiscal 1234 de março d"},
                                      {218, 229, brancos(12)},
                                      {230, 230, "0"},
                                      {231, 240, brancos(10)},
                                  });
    // clang-format on
}

// The face value undoes the item's adjustments: 1.500,50 - 7,00 + 158,05 = 1.651,55. The four
// amounts after it come from the item row itself: 5,00, 2,50, 1,25 and 3,00. The 11-digit CPF is
// filled with zeros to 14, person type "F" becomes "1", and 211-214 hold the clock's hour and
// minute.
TEST_F(SantanderRecords, SegmentBCarriesTheFaceValueAndTheTime) {
    // clang-format off
    ConfereRegistro(st::SegmentoB().render(c),
                    detalhe("B") + std::vector<Trecho>{
                                       {15, 17, brancos(3)},
                                       {18, 18, "1"},
                                       {19, 32, "00012345678909"},
                                       {33, 62, texto("AVENIDA PAULISTA, 1578 - CONJU", 30)},
                                       {63, 82, brancos(20)},
                                       {83, 97, texto("BELA VISTA", 15)},
                                       {98, 117, texto("SAO PAULO", 20)},
                                       {118, 125, "01310100"},
                                       {126, 127, "SP"},
                                       {128, 135, "15032025"},
                                       {136, 150, "000000000165155"},
                                       {151, 165, "000000000000500"},
                                       {166, 180, "000000000000250"},
                                       {181, 195, "000000000000125"},
                                       {196, 210, "000000000000300"},
                                       {211, 214, "1405"},
                                       {215, 225, brancos(11)},
                                       {226, 229, "0183"},
                                       {230, 230, "0"},
                                       {231, 240, brancos(10)},
                                   });
    // clang-format on
}

// The amount is the face value, 1.651,55, beside the payment date and not the due date. The
// company's identification "4455" is filled with zeros to 20 digits, as in segments J, O and N.
TEST_F(SantanderRecords, SegmentIIsAnIdentifiedOrderOfCredit) {
    // clang-format off
    ConfereRegistro(st::SegmentoI().render(c),
                    inicio("I") + std::vector<Trecho>{
                                      {18, 32, brancos(15)},
                                      {33, 72, texto("COMeRCIO DE PEcAS AcaO LTDA", 40)},
                                      {73, 112, texto("OCT identificada", 40)},
                                      {113, 127, "000000000165155"},
                                      {128, 135, "10032025"},
                                      {136, 155, texto("1234", 20)},
                                      {156, 175, "00000000000000004455"},
                                      // The agreement's last nine characters.
                                      {176, 184, "000098765"},
                                      {185, 240, brancos(56)},
                                  });
    // clang-format on
}

// J-52 names three parties: payer, payee and SACADOR. Its texts differ from the other segments:
// capitals reach the accented letters too, "COMERCIO" and not "COMeRCIO". Documents take 15
// digits, so a CPF gets four leading zeros, and the payee's name fills its 40 positions exactly.
TEST_F(SantanderRecords, SegmentsJAndJ52) {
    // The 47-character barcode is cut to its first 44 characters. The face value stands at 100-114
    // and again at 168-182, with the gross 1.500,50 between them at 153-167. The payee's name is
    // cut at 30 characters with its case and accents kept.
    ConfereRegistro(st::SegmentoJ().render(c),
                    inicio("J") + std::vector<Trecho>{
                                      {18, 61, "23793381286000782713695000063305975520000015"},
                                      {62, 91, "Distribuidora São João de Alim"},
                                      {92, 99, "15032025"},
                                      {100, 114, "000000000165155"},
                                      {115, 129, zeros(15)},
                                      {130, 144, zeros(15)},
                                      {145, 152, "10032025"},
                                      {153, 167, "000000000150050"},
                                      {168, 182, "000000000165155"},
                                      {183, 202, texto("1234", 20)},
                                      {203, 222, "00000000000000004455"},
                                      {223, 240, brancos(18)},
                                  });
    // The generic writer's J-52 behind the paying account's bank code.
    ConfereRegistro(st::SegmentoJ52().render(c),
                    detalhe("J") + std::vector<Trecho>{
                                       {15, 15, " "},
                                       {16, 17, "00"},
                                       {18, 19, "52"},
                                       {20, 20, "2"},
                                       {21, 35, "012345678000190"},
                                       {36, 75, texto("COMERCIO DE PECAS ACAO LTDA", 40)},
                                       {76, 76, "1"},
                                       {77, 91, "000012345678909"},
                                       {92, 131, texto("DISTRIBUIDORA SAO JOAO DE ALIMENTOS LTDA", 40)},
                                       {132, 132, "1"},
                                       {133, 147, "000012345678909"},
                                       {148, 187, texto("JOSE AVILA", 40)},
                                       {188, 240, brancos(53)},
                                   });
}

// The name is the contributor's, NOME_CONTRIBUINTE, with case and accents untouched. The due date
// comes before the payment date, and the amount is the gross 1.500,50, not the face value used in
// segment J.
TEST_F(SantanderRecords, SegmentO) {
    ConfereRegistro(st::SegmentoO().render(c),
                    inicio("O") + std::vector<Trecho>{
                                      {18, 61, "23793381286000782713695000063305975520000015"},
                                      {62, 91, texto("Comércio de Peças", 30)},
                                      {92, 99, "15032025"},
                                      {100, 107, "10032025"},
                                      {108, 122, "000000000150050"},
                                      {123, 142, texto("1234", 20)},
                                      {143, 162, "00000000000000004455"},
                                      {163, 240, brancos(78)},
                                  });
}

// Positions 18-132 of every segment N.
std::vector<Trecho> inicioN(const char* tipoContribuinte) {
    // Since inicio supplies positions 1-17, the returned list runs from 1 to 132, and a tax table
    // must go on at 133. The contributor type is passed already widened: "1" in the row is "01" in
    // the record.
    return inicio("N") +
           std::vector<Trecho>{
               {18, 37, texto("1234", 20)},  {38, 57, "00000000000000004455"}, {58, 87, texto("Comércio de Peças", 30)},
               {88, 95, "10032025"},         {96, 110, "000000000150050"},     {111, 116, texto("2100", 6)},
               {117, 118, tipoContribuinte}, {119, 132, "12345678000190"},
           };
}

// Each expected record is three pieces: inicioN up to 132, the tax's own table from 133 to 230,
// and the blank end. Every tax table opens with its modality at 133-134, and what follows has a
// layout of its own.
TEST_F(SantanderRecords, SegmentNByTax) {
    const std::vector<Trecho> fim = {{231, 240, brancos(10)}};
    // Shared by modalities 25, 26 and 27. Longer values keep their beginning: year "2025" of
    // "202503", "001234567" of the 11-digit RENAVAM, "35503" of the municipality. The plate keeps
    // only its digits, so "ABC1234" becomes "0001234".
    const std::vector<Trecho> veiculo = {
        {135, 138, "2025"}, {139, 147, "001234567"}, {148, 149, "SP"}, {150, 154, "35503"}, {155, 161, "0001234"}};
    // The table in tributo must cover 133-230 without a gap, because the pieces on either side are
    // fixed.
    struct Case {
        const char* modalidade;
        std::vector<Trecho> tributo;
    };
    // The additions of 7,00 from valores appear in 17 and 16, whereas 18 and 22 show the item's
    // own fine and interest, 3,00 and 1,25. Modality 26 has one position more than 25 and 27
    // before NOVO_RENAVAM, which moves that number from 163 to 164. In 18 the expected 330 would
    // result from rounding as well as from cutting 330,31.
    const std::vector<Case> cases = {
        {"17", std::vector<Trecho>{{133, 134, "17"},
                                   {135, 140, "202503"},
                                   {141, 155, "000000000150050"},
                                   {156, 170, "000000000000700"},
                                   {171, 185, zeros(15)},
                                   {186, 230, brancos(45)}}},
        {"16", std::vector<Trecho>{{133, 134, "16"},
                                   {135, 142, "10032025"},
                                   {143, 159, "00000000000REF123"},
                                   {160, 174, "000000000150050"},
                                   {175, 189, zeros(15)},
                                   {190, 204, "000000000000700"},
                                   {205, 212, "15032025"},
                                   {213, 230, brancos(18)}}},
        // 1.651,55 of face value over 50.000,00 of revenue: 330,31 ten-thousandths.
        {"18", std::vector<Trecho>{{133, 134, "18"},
                                   {135, 142, "10032025"},
                                   {143, 157, "000000005000000"},
                                   {158, 164, "0000330"},
                                   {165, 179, "000000000150050"},
                                   {180, 194, "000000000000300"},
                                   {195, 209, "000000000000125"},
                                   {210, 230, brancos(21)}}},
        {"22", std::vector<Trecho>{{133, 134, "22"},
                                   {135, 142, "15032025"},
                                   {143, 154, "110042490114"},
                                   {155, 167, zeros(13)},
                                   {168, 173, "202503"},
                                   {174, 186, "0000000000003"},
                                   {187, 201, "000000000150050"},
                                   {202, 215, "00000000000125"},
                                   {216, 229, "00000000000300"},
                                   {230, 230, " "}}},
        {"26", std::vector<Trecho>{{133, 134, "26"}} + veiculo +
                   std::vector<Trecho>{
                       {162, 162, "5"}, {163, 163, "1"}, {164, 175, "000000098765"}, {176, 230, brancos(55)}}},
        {"25", std::vector<Trecho>{{133, 134, "25"}} + veiculo +
                   std::vector<Trecho>{{162, 162, "3"}, {163, 174, "000000098765"}, {175, 230, brancos(56)}}},
        {"27", std::vector<Trecho>{{133, 134, "27"}} + veiculo +
                   std::vector<Trecho>{{162, 162, "5"}, {163, 174, "000000098765"}, {175, 230, brancos(56)}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.modalidade);
        // The modality is given twice, in the batch row and to SegmentoN, which chooses the
        // segment by it. The two must agree for the record to describe one tax.
        lote.Set("MODALIDADE_PAGAMENTO", k.modalidade);
        ConfereRegistro(st::SegmentoN(k.modalidade)->render(c), inicioN("01") + k.tributo + fim);
    }
}

// Checks ValoresItem, which works out the totals that the other tests receive ready-made in
// valores. The discount total depends on whether there is a rebate, on the early-payment discount
// and its date, and on the days from today to the original due date.
TEST_F(SantanderRecords, ItemAmountsAndOwnNumber) {
    // Payment on 10/03/2025, today 09/03/2025; gross 100,00.
    struct Case {
        // Text for the failure message; it says which rule the row of figures stands for.
        const char* nome;
        double abatimento, desconto, descontoDiario;
        DateTime dataDesconto, vencimentoOriginal, hoje;
        // Expected total of rebate, early-payment discount and daily discount.
        double descontos;
    };
    // The local pagamento is a date and hides the fixture's row of the same name; the context
    // still holds the row. antes lies before both today and the payment, so a discount dated then
    // has run out.
    const DateTime antes = dia(1, 3, 2025), pagamento = dia(10, 3, 2025), hoje = dia(9, 3, 2025);
    // Eleven days after hoje, so the daily discount is 11 x 0,50 = 5,50: with the rebate of 5,00
    // this gives the 10,50 of the second case, and without a rebate the 5,50 of the fifth.
    const DateTime vencimento = dia(20, 3, 2025);
    // In the first case the discount date equals the payment date and the discount still counts:
    // 5,00 + 2,00 = 7,00, with no daily discount on top.
    const std::vector<Case> cases = {
        {"rebate and early-payment discount", 5, 2, 0.5, pagamento, vencimento, hoje, 7},
        {"rebate, no early-payment discount: the daily one", 5, 0, 0.5, pagamento, vencimento, hoje, 10.5},
        {"rebate, late for both discounts", 5, 2, 0.5, antes, antes, hoje, 5},
        // Today after the due date: with a rebate the daily discount turns negative.
        {"rebate, due before today: the daily one all the same", 5, 0, 0.5, antes, vencimento, dia(25, 3, 2025), 2.5},
        {"no rebate: the early-payment discount even at zero, and the daily one", 0, 0, 0.5, pagamento, vencimento,
         hoje, 5.5},
        {"no rebate, due before today: no daily discount", 0, 2, 0.5, antes, vencimento, dia(25, 3, 2025), 0},
        {"no rebate, due the day after today: one day's discount", 0, 2, 0.5, antes, vencimento, dia(19, 3, 2025), 0.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        // Moves the clock for this case. It is not set back, so the late title after the loop is
        // worked out with the last case's date, 19/03/2025.
        c.Agora = k.hoje;
        // clang-format off
        Linhas linha{{{"TIPO", "D"}, {"SEQUENCIAL_ITEM_PAGAMENTO", " 77 "}, {"VALOR_BRUTO", 100.0},
                      {"DESPESAS", 0.0}, {"DIAS_ATRASO", 0.0}, {"MULTA", 0.0}, {"MORA_DIARIA", 0.0},
                      {"VALOR_MORA", 0.0}, {"ABATIMENTO", k.abatimento}, {"DESCONTO", k.desconto},
                      {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", k.dataDesconto},
                      {"DESCONTO_DIARIO", k.descontoDiario}, {"DATA_VENCIMENTO_ORIGINAL", k.vencimentoOriginal}}};
        // clang-format on
        c.Arquivo = &linha;
        const st::LeiauteSantander leiaute;
        // Charges, fine and interest are zero in the row, so only the discounts can differ from
        // case to case.
        const ValoresItemCnab v = leiaute.ValoresItem(c);
        EXPECT_DOUBLE_EQ(v.Descontos, k.descontos);
        // The key is stored as " 77 ", so this also checks that the blanks around it are removed.
        EXPECT_EQ(v.NossoNumero, "77") << "the item key alone";
        // linha is destroyed at the end of each pass; pointing back to the fixture's row keeps the
        // context from holding the address of a dead object.
        c.Arquivo = &item;
    }
    // A late title: other charges 2,00 and the fine.
    // clang-format off
    Linhas atrasado{{{"TIPO", "D"}, {"SEQUENCIAL_ITEM_PAGAMENTO", 5.0}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 2.0},
                     {"DIAS_ATRASO", 3.0}, {"MULTA", 1.5}, {"MORA_DIARIA", 0.0}, {"VALOR_MORA", 0.9},
                     {"ABATIMENTO", 0.0}, {"DESCONTO", 0.0}, {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", antes},
                     {"DESCONTO_DIARIO", 0.0}, {"DATA_VENCIMENTO_ORIGINAL", antes}}};
    // clang-format on
    c.Arquivo = &atrasado;
    // 2,00 of charges and 1,50 of fine make 3,50. The 0,90 in VALOR_MORA is not counted, or the
    // total would be 4,40; the daily interest is zero, so the three days late add nothing.
    EXPECT_DOUBLE_EQ(st::LeiauteSantander().ValoresItem(c).Acrescimos, 3.5);
}

// The batch trailer repeats batch number 2 and takes the count 4 and the sum 1.234,56 from the
// frame; the sum is written in cents over 18 digits.
TEST_F(SantanderRecords, Trailers) {
    // clang-format off
    ConfereRegistro(st::LeiauteSantander().TrailerLote(c).render(c),
                    {{1, 3, "033"},
                     {4, 7, "0002"},
                     {8, 8, "5"},
                     {9, 17, brancos(9)},
                     {18, 23, "000004"},
                     {24, 41, "000000000000123456"},
                     {42, 59, zeros(18)},
                     {60, 65, zeros(6)},
                     {66, 240, brancos(175)}});
    // The file trailer carries "9999" where the file header has "0000", then the 3 batches of
    // QTDE_LOTES and the count 8, six digits each.
    ConfereRegistro(st::LeiauteSantander().TrailerArquivo(c).render(c),
                    {{1, 3, "033"}, {4, 7, "9999"}, {8, 8, "9"}, {9, 17, brancos(9)}, {18, 23, "000003"},
                     {24, 29, "000008"}, {30, 240, brancos(211)}});
    // clang-format on
}

}  // namespace
}  // namespace cnab240::testing
