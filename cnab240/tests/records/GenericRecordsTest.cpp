// Every record of the generic writer against its position table, with a
// fixed clock and one row of each query.
#include <gtest/gtest.h>

#include <algorithm>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "cnab240/SegmentoW.h"
#include "cnab240/tests/Cnab240TestRows.h"
#include "remittance/GenerationFlow.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;

// Day first, unlike fromDate, so the fixture dates read in the same order as the DDMMYYYY text
// expected in the records.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// GoogleTest builds a new fixture for each TEST_F, so a test may overwrite columns, counters or
// amounts freely without affecting the next one. Values differ from field to field wherever a
// mix-up should show: the payment is on 10 March, the due date on the 15th, the slip's own due
// date on the 20th, and the clock stands on 9 March.
class GenericRecords : public ::testing::Test {
protected:
    // The sequence 9 and the number 42 differ on purpose: the file header must carry 42 at
    // 158-163.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 9.0},
        {"NUMERO_PAGAMENTO", 42.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
        {"REMESSA_PIX", 1.0},
        {"CODIGO_BANCO", 756.0},
    }};
    // Several values need work before they fit: the tax number loses its punctuation, the postal
    // code 1310 and its complement 10 gain leading zeros, and the account digit "1x" is split into
    // "1" and "X" over two positions.
    Linhas parametro{{
        {"CODIGO_BANCO", 756.0},
        {"BANCO", "Banco Cooperativo São Paulo"},
        {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "89"},
        {"DENSIDADE_GRAVACAO_PAGFOR", "1600"},
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"CODIGO_CONVENIO_PAGAMENTO", "CONV1234567"},
        {"CODIGO_AGENCIA", "1234"},
        {"DIGITO_AGENCIA", "5"},
        {"NUMERO_CONTA", "98765"},
        {"DIGITO_CONTA", "1x"},
        {"RAZAO_SOCIAL_EMPRESA", "Comércio de Peças Ação Ltda"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São Paulo"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
    }};
    // The batch number 2 and the batch count 3 differ, so the file trailer cannot pass by printing
    // the number where the count belongs.
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "41"},
        {"FINALIDADE_DOC", "1"},
    }};
    // Many values are too long, padded or accented for their fields. The gross value 1500.50 and
    // the document value 1500.00 differ by fifty cents, which tells apart the payment amount and
    // the amount inside the barcode of segment J.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"MODALIDADE_PAGAMENTO", "41"},
        {"FINALIDADE_DOC", "10"},
        {"COMP_TIPO_SERVICO", "7"},
        {"CODIGO_COMPENSACAO", "18"},
        {"CODIGO_BANCO_FORNECEDOR", "341"},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"DIGITO_AGENCIA_FORNECEDOR", "89"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", " 1X "},
        {"TIPO_CONTA_TITULO_PAGAR", "12"},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
        {"ENDERECO_FORNECEDOR", "Avenida Paulista, 1578 - Conjunto 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"UF_FORNECEDOR", "sp"},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"DATA_VENCIMENTO_ORIGINAL", dia(15, 3, 2025)},
        {"VALOR_BRUTO", 1500.5},
        {"ABATIMENTO", 5.0},
        {"VALOR_MORA", 1.25},
        {"MULTA", 3.0},
        {"VALOR_DOCUMENTO", 1500.0},
        {"DIGITO_CODIGO_BARRA", "72"},
        {"FATOR_VENCIMENTO", "9876"},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmno"},
        {"CODIGO_INDICE", "9"},
        {"TIPO_PESSOA_PAGADOR", "J"},
        {"CNPJ_CPF_PAGADOR", "12.345.678/0001-90"},
        {"RAZAO_SOCIAL_PAGADOR", "Comércio de Peças Ação Ltda"},
        {"TIPO_PESSOA_SACADOR", "F"},
        {"CNPJ_CPF_SACADOR", "123.456.789-09"},
        {"RAZAO_SOCIAL_SACADOR", "José Ávila"},
        {"CODIGO_BARRA_BOLETO", "8467000000143590024020024050002438422101081a"},
        {"DATA_VENCIMENTO_BOLETO", dia(20, 3, 2025)},
        {"DATA_PAGAMENTO_BOLETO", dia(10, 3, 2025)},
        {"NOSSO_NUMERO", "NN-2025-000123456789012"},
        {"NUMERO_LACRE_CONECT_SOCIAL", "12345"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "7"},
        {"NOME_CONTRIBUINTE", "Comércio de Peças"},
        {"CODIGO_RECEITA_TRIBUTO", "0220"},
        {"TIPO_CONTRIBUINTE", "1"},
        {"ID_CONTRIBUINTE", "12.345.678/0001-90"},
        {"EXERCICIO", "2024"},
        {"NUMERO_REFERENCIA_TRIBUTO", "REF123"},
        {"VALOR_OUTRAS_ENTIDADES", 0.5},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0},
        {"ID_FGTS", "FGTS-1"},
    }};
    // The leading 5 is the record number that detalhe expects as "00005" at 9-13.
    Contadores frame{5, 4, 0, 0};
    // Amounts ready-made for the item, not computed from its row: 158.05 and 7.00 come out in
    // segment J at 115-129 and 130-144, and "D1234" is the item's own number in the segments.
    ValoresItemCnab valores{7.0, 158.05, "D1234"};
    Contexto c;

    // Runs before each test body. Tests change rows and counters after this point and expect the
    // next render to show it, so the context has to refer to these members and not to copies. The
    // bank code is handed over separately, as "756", and does not follow later changes to a row.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "756"); }
    const generico::Registros& t() { return generico::Tabelas(); }
};

// Joins a shared opening to the fields of one segment. The left side is taken by value, so a
// joined list is a new one and the operands stay as they were.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Positions 1-14 of every detail record.
std::vector<Trecho> detalhe(const std::string& segmento, const std::string& banco = "756") {
    // The batch number comes from the lote row and the record number from the frame, so a test
    // that changes either cannot use this opening as it stands. The bank is a parameter because
    // the shared segment W is also rendered for bank 001.
    return {{1, 3, banco}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}

// Positions 1-17 of segments A, J, N and O.
std::vector<Trecho> inicio(const std::string& segmento) {
    // Segment J52 is a J record too, but it starts from detalhe, because it has a blank at 15
    // where this opening has a zero.
    return detalhe(segmento) + std::vector<Trecho>{{15, 15, "0"}, {16, 17, "00"}};
}

// Expected ranges count from 1, include both ends and run without a gap up to 240. In the names
// the plain letters are capitals while accented ones lose only the accent, so "Comércio" becomes
// "COMeRCIO" with a small e. The date and time at 144-157 are the fixed clock, not the payment
// date.
TEST_F(GenericRecords, FileHeader) {
    // clang-format off
    ConfereRegistro(t().HeaderArquivo.render(c),
                    {{1, 3, "756"},
                     {4, 7, "0000"},
                     {8, 8, "0"},
                     {9, 17, brancos(9)},
                     {18, 18, "2"},
                     {19, 32, "12345678000190"},
                     {33, 52, texto("CONV1234567", 20)},
                     {53, 57, "01234"},
                     {58, 58, "5"},
                     {59, 70, "000000098765"},
                     {71, 71, "1"},
                     {72, 72, "X"},
                     {73, 102, texto("COMeRCIO DE PEcAS AcaO LTDA", 30)},
                     {103, 132, texto("BANCO COOPERATIVO SaO PAULO", 30)},
                     {133, 142, brancos(10)},
                     {143, 143, "1"},
                     {144, 151, "09032025"},
                     {152, 157, "140509"},
                     {158, 163, "000042"},
                     {164, 166, "089"},
                     {167, 171, "01600"},
                     {172, 191, texto("PIX", 20)},
                     {192, 240, brancos(49)}});
    // clang-format on
}

// Only the value 1 puts PIX in the header. Zero, null and another number such as 2 must all leave
// the field blank, so the test is for equality with 1 and not for being nonzero.
TEST_F(GenericRecords, FileHeaderWithoutPixMarkIsBlankFrom172To191) {
    for (Value pix : {Value(0.0), Value(), Value(2.0)}) {
        pagamento.Set("REMESSA_PIX", pix);
        const std::string r = t().HeaderArquivo.render(c);
        // substr counts from 0, so position 172 is offset 171; the other substr checks here shift
        // by one in the same way.
        EXPECT_EQ(r.substr(171, 20), brancos(20)) << pix.toString();
    }
}

// The agreement code is cut to nine characters here, "CONV12345" and then blanks, while the file
// header prints the whole "CONV1234567" in a field of the same width.
TEST_F(GenericRecords, BatchHeader) {
    // clang-format off
    ConfereRegistro(t().HeaderLote.render(c),
                    {{1, 3, "756"},
                     {4, 7, "0002"},
                     {8, 8, "1"},
                     {9, 9, "C"},
                     {10, 11, "01"},
                     {12, 13, "41"},
                     {14, 16, "045"},
                     {17, 17, " "},
                     {18, 18, "2"},
                     {19, 32, "12345678000190"},
                     {33, 52, texto("CONV12345", 20)},
                     {53, 57, "01234"},
                     {58, 58, "5"},
                     {59, 70, "000000098765"},
                     {71, 71, "1"},
                     {72, 72, "X"},
                     {73, 102, texto("COMeRCIO DE PEcAS AcaO LTDA", 30)},
                     {103, 142, brancos(40)},
                     {143, 172, texto("RUA DAS FLORES, 100", 30)},
                     {173, 192, brancos(20)},
                     {193, 212, texto("SaO PAULO", 20)},
                     {213, 217, "01310"},
                     {218, 220, "010"},
                     {221, 222, "SP"},
                     {223, 224, "01"},
                     {225, 240, brancos(16)}});
    // clang-format on
}

// The layout version depends on the modality and, for credits, also on the bank: modality 41 gives
// 045 for bank 756 but 089 for bank 41. Modality 31 stays at 040 even for bank 41. The payment
// form is "01" for the credits and two blanks for the others listed.
TEST_F(GenericRecords, BatchHeaderVersionAndPaymentFormByModality) {
    struct Case {
        const char* modalidade;
        double banco;
        const char* versao;
        const char* forma;
    };
    const std::vector<Case> cases = {
        // clang-format off
        {"41", 756, "045", "01"}, {"41", 41, "089", "01"}, {"03", 41, "089", "01"}, {"31", 41, "040", "  "},
        {"30", 756, "040", "  "}, {"11", 756, "012", "  "}, {"18", 756, "012", "  "},
        // Every credit modality pays in form "01".
        {"01", 756, "045", "01"}, {"02", 756, "045", "01"}, {"03", 756, "045", "01"}, {"05", 756, "045", "01"},
        {"43", 756, "045", "01"}, {"44", 756, "045", "01"}, {"45", 756, "045", "01"}, {"47", 756, "045", "01"},
        // clang-format on
    };
    for (const auto& k : cases) {
        lote.Set("MODALIDADE_PAGAMENTO", k.modalidade);
        // The bank is held both in the parameter row and in the context, and both are set so that
        // they agree whichever one a field reads.
        parametro.Set("CODIGO_BANCO", k.banco);
        c.CodigoBanco = Value(k.banco).toString();
        const std::string r = t().HeaderLote.render(c);
        EXPECT_EQ(r.substr(13, 3), k.versao) << k.modalidade << " bank " << k.banco;
        EXPECT_EQ(r.substr(222, 2), k.forma) << k.modalidade;
    }
}

// Shows the cutting and padding rules: the agency digit "89" keeps only its 8, " 1X " is trimmed
// and split over 42 and 43, the name stops at 30 characters, and 1500.50 becomes 150050 with two
// implied decimals in 15 digits. The purpose code at 220-224 is the item's 10, not the batch's 1.
TEST_F(GenericRecords, SegmentA) {
    ConfereRegistro(t().A.render(c), inicio("A") + std::vector<Trecho>{
                                                       {18, 20, "018"},
                                                       {21, 23, "341"},
                                                       {24, 28, "00567"},
                                                       {29, 29, "8"},
                                                       {30, 41, "000000123456"},
                                                       {42, 42, "1"},
                                                       {43, 43, "X"},
                                                       {44, 73, "DISTRIBUIDORA SaO JOaO DE ALIM"},
                                                       {74, 93, texto("D1234", 20)},
                                                       {94, 101, "10032025"},
                                                       {102, 104, "BRL"},
                                                       {105, 119, zeros(15)},
                                                       {120, 134, "000000000150050"},
                                                       {135, 154, brancos(20)},
                                                       {155, 162, zeros(8)},
                                                       {163, 177, zeros(15)},
                                                       {178, 217, brancos(40)},
                                                       {218, 219, "07"},
                                                       {220, 224, "00010"},
                                                       {225, 226, "PP"},
                                                       {227, 229, brancos(3)},
                                                       {230, 230, "0"},
                                                       {231, 240, brancos(10)},
                                                   });
}

// The account type matters only for some modalities. With 41 and 43, types 02 and 12 give PP, and
// 01 or an empty type falls back to CC. With 01 and 03 the field stays blank even for those same
// types 02 and 12.
TEST_F(GenericRecords, SegmentAAccountKind) {
    struct Case {
        const char* modalidade;
        const char* tipoConta;
        const char* esperado;
    };
    for (const Case& k : std::vector<Case>{{"41", "02", "PP"},
                                           {"43", "12", "PP"},
                                           {"43", "01", "CC"},
                                           {"41", "", "CC"},
                                           {"01", "02", "  "},
                                           {"03", "12", "  "}}) {
        lote.Set("MODALIDADE_PAGAMENTO", k.modalidade);
        item.Set("TIPO_CONTA_TITULO_PAGAR", k.tipoConta);
        EXPECT_EQ(t().A.render(c).substr(224, 2), k.esperado) << k.modalidade << "/" << k.tipoConta;
    }
}

// City and district come out wholly in capitals here, "SAO PAULO", unlike the names in segment A,
// where an accented letter stays small. The postal code "01310-100" is split at the hyphen into
// 118-122 and 123-125. The fine of 3.00 in the item row does not appear: 196-210 is zeros, and
// 181-195 holds just the interest of 1.25.
TEST_F(GenericRecords, SegmentB) {
    ConfereRegistro(t().B.render(c), detalhe("B") + std::vector<Trecho>{
                                                        // clang-format off
                                         {15, 17, brancos(3)},
                                         {18, 18, "2"},
                                         {19, 32, "98765432000110"},
                                         {33, 62, "AVENIDA PAULISTA, 1578 - CONJU"},
                                         {63, 82, brancos(20)},
                                         {83, 97, texto("BELA VISTA", 15)},
                                         {98, 117, texto("SAO PAULO", 20)},
                                         {118, 122, "01310"},
                                         {123, 125, "100"},
                                         {126, 127, "SP"},
                                         {128, 135, "15032025"},
                                         {136, 150, "000000000150050"},
                                         {151, 165, "000000000000500"},
                                         {166, 180, "000000000015805"},
                                         {181, 195, "000000000000125"},
                                         {196, 210, zeros(15)},
                                         {211, 225, brancos(15)},
                                         {226, 226, "0"},
                                         {227, 232, "000000"},
                                         {233, 240, brancos(8)},
                                     });
    // clang-format on
}

// The 44-character barcode is put together from parts: 341, a 9, the first digit of "72", the
// factor 9876, 1500.00 as ten digits and the 25 characters of the free field in capitals, with ç
// turned into C. That is 3 + 1 + 1 + 4 + 10 + 25 = 44. The amount at 100-114 undoes the
// adjustments: 1500.50 + 158.05 - 7.00 = 1651.55.
TEST_F(GenericRecords, SegmentJWithTypedBarcode) {
    ConfereRegistro(t().J.render(c), inicio("J") + std::vector<Trecho>{
                                                       {18, 61,
                                                        "3419798760000150000"
                                                        "1234567890ABCDEFGHIJCLMNO"},
                                                       {62, 91, "DISTRIBUIDORA SaO JOaO DE ALIM"},
                                                       {92, 99, "15032025"},
                                                       {100, 114, "000000000165155"},
                                                       {115, 129, "000000000015805"},
                                                       {130, 144, "000000000000700"},
                                                       {145, 152, "10032025"},
                                                       {153, 167, "000000000150050"},
                                                       {168, 182, zeros(15)},
                                                       {183, 202, texto("D1234", 20)},
                                                       {203, 222, brancos(20)},
                                                       {223, 224, "09"},
                                                       {225, 240, brancos(16)},
                                                   });
}

// Person type J is written as 2 and F as 1. Tax numbers are stripped to digits and filled with
// zeros to 15, so an 11-digit one gets four zeros in front. Names have 40 positions here, and the
// supplier's name fills them exactly, so it is neither cut nor padded.
TEST_F(GenericRecords, SegmentJ52) {
    ConfereRegistro(t().J52.render(c), detalhe("J") + std::vector<Trecho>{
                                                          // clang-format off
                                           {15, 15, " "},
                                           {16, 17, "00"},
                                           {18, 19, "52"},
                                           {20, 20, "2"},
                                           {21, 35, "012345678000190"},
                                           {36, 75, texto("COMERCIO DE PECAS ACAO LTDA", 40)},
                                           {76, 76, "2"},
                                           {77, 91, "098765432000110"},
                                           {92, 131, "DISTRIBUIDORA SAO JOAO DE ALIMENTOS LTDA"},
                                           {132, 132, "1"},
                                           {133, 147, "000012345678909"},
                                           {148, 187, texto("JOSE AVILA", 40)},
                                           {188, 240, brancos(53)},
                                       });
    // clang-format on
}

// The barcode is taken whole from CODIGO_BARRA_BOLETO, only raised to capitals, not assembled as
// in segment J. The due date is the slip's, 20 March, not the item's 15 March, and the
// 23-character bank number is cut to 20.
TEST_F(GenericRecords, SegmentO) {
    ConfereRegistro(t().O.render(c), inicio("O") + std::vector<Trecho>{
                                                       {18, 61, "8467000000143590024020024050002438422101081A"},
                                                       {62, 91, "DISTRIBUIDORA SaO JOaO DE ALIM"},
                                                       {92, 99, "20032025"},
                                                       {100, 107, "10032025"},
                                                       {108, 122, "000000000150050"},
                                                       {123, 142, texto("D1234", 20)},
                                                       {143, 162, "NN-2025-000123456789"},
                                                       {163, 240, brancos(78)},
                                                   });
}

// This layout has no FGTS fields, so the seal number stands at 179-187; in the shared segment W it
// comes later, at 217-225.
TEST_F(GenericRecords, OwnSegmentW) {
    // Four characters on purpose: positions 1-3 must still read 756, and the fields after them
    // must not move.
    pagamento.Set("CODIGO_BANCO", "7561");
    ConfereRegistro(t().W.render(c), detalhe("W") + std::vector<Trecho>{
                                                        // clang-format off
                                         {15, 15, "1"},
                                         {16, 16, "1"},
                                         {17, 176, brancos(160)},
                                         {177, 178, "01"},
                                         {179, 187, "000012345"},
                                         {188, 189, "07"},
                                         {190, 240, brancos(51)},
                                     });
    // clang-format on
}

// Positions 1-134 are common to the three N layouts, which part ways from 135 on. The modality at
// 133-134 is a parameter because each test sets its own in the batch row before rendering.
std::vector<Trecho> inicioN(const std::string& modalidade) {
    return inicio("N") + std::vector<Trecho>{
                             {18, 37, texto("D1234", 20)},
                             {38, 57, brancos(20)},
                             {58, 87, texto("COMeRCIO DE PEcAS", 30)},
                             {88, 95, "10032025"},
                             {96, 110, "000000000150050"},
                             {111, 116, texto("0220", 6)},
                             {117, 118, "01"},
                             {119, 132, "12345678000190"},
                             {133, 134, modalidade},
                         };
}

// The amount at 190-204 is a sum: interest 1.25 plus other entities 0.50 gives 1.75. The fine of
// 3.00 keeps a field of its own at 175-189.
TEST_F(GenericRecords, SegmentNDarf) {
    lote.Set("MODALIDADE_PAGAMENTO", "16");
    ConfereRegistro(t().N16.render(c), inicioN("16") + std::vector<Trecho>{
                                                           {135, 142, "00002024"},
                                                           {143, 159, texto("REF123", 17)},
                                                           {160, 174, "000000000150050"},
                                                           {175, 189, "000000000000300"},
                                                           {190, 204, "000000000000175"},
                                                           {205, 212, "15032025"},
                                                           {213, 230, brancos(18)},
                                                           {231, 240, brancos(10)},
                                                       });
}

// Here the year fills six digits, not eight, and the 0.50 of other entities has its own field at
// 156-170 instead of being added to the interest. Neither the fine nor the interest of the row is
// printed.
TEST_F(GenericRecords, SegmentNGps) {
    lote.Set("MODALIDADE_PAGAMENTO", "17");
    ConfereRegistro(t().N17.render(c), inicioN("17") + std::vector<Trecho>{
                                                           {135, 140, "002024"},
                                                           {141, 155, "000000000150050"},
                                                           {156, 170, "000000000000050"},
                                                           {171, 185, zeros(15)},
                                                           {186, 230, brancos(45)},
                                                           {231, 240, brancos(10)},
                                                       });
}

// The percentage at 158-164 is gross value over accumulated revenue with two implied decimals:
// 1500.50 / 100000.00 is 1.5005%, which is kept as 150.
TEST_F(GenericRecords, SegmentNDarfSimples) {
    lote.Set("MODALIDADE_PAGAMENTO", "18");
    ConfereRegistro(t().N18.render(c), inicioN("18") + std::vector<Trecho>{
                                                           {135, 142, "00002024"},
                                                           {143, 157, "000000010000000"},
                                                           {158, 164, "0000150"},
                                                           {165, 179, "000000000150050"},
                                                           {180, 194, "000000000000300"},
                                                           {195, 209, "000000000000175"},
                                                           {210, 230, brancos(21)},
                                                           {231, 240, brancos(10)},
                                                       });
}

// The percentage is rounded to hundredths, and an exact half goes to the even neighbour: 15, 25
// and 35 over 100000 are 1.5, 2.5 and 3.5 hundredths and give 2, 2 and 4. Rounding halves up would
// give 3 for the second one. For 1 over 3 the result is 33.33%, written 0003333.
TEST_F(GenericRecords, DarfSimplesPercentageRoundsHalvesToEven) {
    struct Case {
        double bruto;
        double receita;
        const char* esperado;
    };
    lote.Set("MODALIDADE_PAGAMENTO", "18");
    for (const Case& k : std::vector<Case>{{412, 10000, "0000412"},
                                           {15, 100000, "0000002"},
                                           {25, 100000, "0000002"},
                                           {35, 100000, "0000004"},
                                           {1, 3, "0003333"}}) {
        item.Set("VALOR_BRUTO", k.bruto);
        item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", k.receita);
        EXPECT_EQ(t().N18.render(c).substr(157, 7), k.esperado) << k.bruto << "/" << k.receita;
    }
    // Without a revenue there is nothing to divide by, and the record must refuse with an
    // exception instead of printing a zero percentage.
    item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", Value());
    EXPECT_THROW(t().N18.render(c), std::runtime_error);
}

// The counters are printed as they stand in the frame, with nothing added by the trailers: 6 stays
// 000006 and 11 stays 000011. Whoever fills the frame must therefore have counted the records
// already. The batch total has 18 digits with two decimals, and the file trailer takes its batch
// count from QTDE_LOTES.
TEST_F(GenericRecords, Trailers) {
    frame.RegistrosLote = 6;
    frame.TotalLote = 3001.0;
    frame.RegistrosArquivo = 11;
    ConfereRegistro(TrailerLotePadrao().render(c), {
                                                       {1, 3, "756"},
                                                       {4, 7, "0002"},
                                                       {8, 8, "5"},
                                                       {9, 17, brancos(9)},
                                                       {18, 23, "000006"},
                                                       {24, 41, "000000000000300100"},
                                                       {42, 59, zeros(18)},
                                                       {60, 65, "000000"},
                                                       {66, 240, brancos(175)},
                                                   });
    ConfereRegistro(TrailerArquivoPadrao().render(c), {
                                                          {1, 3, "756"},
                                                          {4, 7, "9999"},
                                                          {8, 8, "9"},
                                                          {9, 17, brancos(9)},
                                                          {18, 23, "000003"},
                                                          {24, 29, "000011"},
                                                          {30, 35, "000000"},
                                                          {36, 240, brancos(205)},
                                                      });
}

TEST_F(GenericRecords, SharedSegmentW) {
    item.Set("CODIGO_RECEITA_TRIBUTO", "0181");
    item.Set("TIPO_CONTRIBUINTE", "1");
    // Punctuation, blanks and the accented letter must all go, leaving "AB12345x"; the small x is
    // not raised to a capital.
    item.Set("ID_CONTRIBUINTE", "AB.123/4-5 é x");
    // A copy of the context with another bank code, while the rows still say 756. Getting 001 at
    // 1-3 shows that this segment takes the bank from the context.
    Contexto bb = c;
    bb.CodigoBanco = "001";
    ConfereRegistro(SegmentoW().render(bb), detalhe("W", "001") + std::vector<Trecho>{
                                                                      // clang-format off
                                                {15, 15, "1"},
                                                {16, 16, "1"},
                                                {17, 176, brancos(160)},
                                                {177, 178, "01"},
                                                {179, 184, "0181  "},
                                                {185, 186, "1 "},
                                                {187, 200, texto("AB12345x", 14)},
                                                {201, 216, texto("FGTS-1", 16)},
                                                {217, 225, "000012345"},
                                                {226, 227, "07"},
                                                {228, 240, brancos(13)},
                                            });
    // clang-format on
}

// Missing FGTS data must neither refuse the record nor shift it. The four text fields, 6 + 2 + 14
// + 16 = 38 positions, become blanks, and the seal and its digit, 9 + 2 = 11 positions, become
// zeros.
TEST_F(GenericRecords, SharedSegmentWWithoutFgtsData) {
    for (const char* col : {"CODIGO_RECEITA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "ID_FGTS",
                            "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"})
        item.Set(col, Value());
    const std::string r = SegmentoW().render(c);
    EXPECT_EQ(r.substr(178, 38), brancos(38));
    EXPECT_EQ(r.substr(216, 11), zeros(11));
    EXPECT_EQ(r.size(), 240u);
}

// Each value is longer than its field, and the first characters are the ones kept, for the numeric
// seal fields as well: "1234567890" becomes "123456789". The record stays at 240, unlike those in
// UncutFieldsWidenTheirRecord.
TEST_F(GenericRecords, SharedSegmentWCutsLongFgtsData) {
    item.Set("CODIGO_RECEITA_TRIBUTO", "1234567");
    item.Set("ID_CONTRIBUINTE", "123456789012345678");
    item.Set("ID_FGTS", "12345678901234567");
    item.Set("NUMERO_LACRE_CONECT_SOCIAL", "1234567890");
    item.Set("DIGITO_LACRE_CONECT_SOCIAL", "123");
    const std::string r = SegmentoW().render(c);
    EXPECT_EQ(r.size(), 240u);
    EXPECT_EQ(r.substr(178, 6), "123456");
    EXPECT_EQ(r.substr(186, 14), "12345678901234");
    EXPECT_EQ(r.substr(200, 16), "1234567890123456");
    EXPECT_EQ(r.substr(216, 9), "123456789");
    EXPECT_EQ(r.substr(225, 2), "12");
}

TEST(SomenteAlfanumericos, KeepsPlainLettersAndDigitsOnly) {
    EXPECT_EQ(SomenteAlfanumericos("12.345.678/0001-90"), "12345678000190");
    // Accented letters are dropped, not turned into plain ones, so "Ação" shrinks to "Ao". Text
    // that has to keep those letters must have its accents replaced before this call.
    EXPECT_EQ(SomenteAlfanumericos("Ação 7 b"), "Ao7b");
    EXPECT_EQ(SomenteAlfanumericos(""), "");
}

// Pins the fields that do not cut their value. Each one gets a single character too many, such as
// 1234 in the three positions of the compensation code, so the record grows to 241 and everything
// after the field moves by one. Code that fills these columns has to keep them within their width.
TEST_F(GenericRecords, UncutFieldsWidenTheirRecord) {
    struct Case {
        const Registro* registro;
        const char* coluna;
        // Says which row owns the column; the loop knows only the item row and, for anything else,
        // the parameter row.
        Q onde;
        const char* valor;
    };
    const std::vector<Case> cases = {
        {&t().A, "CODIGO_COMPENSACAO", Q::Arquivo, "1234"},
        {&t().A, "CONTA_CORRENTE", Q::Arquivo, "1234567890123"},
        {&t().HeaderArquivo, "CODIGO_CONVENIO_PAGAMENTO", Q::Parametro, "123456789012345678901"},
        {&t().B, "UF_FORNECEDOR", Q::Arquivo, "SPX"},
    };
    for (const auto& k : cases) {
        Linhas& linhas = k.onde == Q::Arquivo ? item : parametro;
        // Kept so the column can be put back after the check. The cases share the same rows, and a
        // column left too long could widen a later record a second time and hide which field did
        // it.
        const Value antes = linhas.FieldByName(k.coluna)->Value();
        linhas.Set(k.coluna, k.valor);
        EXPECT_EQ(k.registro->render(c).size(), 241u) << k.coluna;
        linhas.Set(k.coluna, antes);
    }
    // The item number comes from the computed amounts, not from a row, so it is tested outside the
    // loop: 21 characters in the 20 positions of segment J.
    valores.NossoNumero = std::string(21, '9');
    EXPECT_EQ(t().J.render(c).size(), 241u);
}

// The item checks read only the fields that can refuse an item for a value it
// lacks. With every value of the item and the payment missing, they find the
// same messages as reading every field of every table would: no table hides
// a date or a required value behind a source that is not marked.
TEST_F(GenericRecords, TheChecksFindEveryMissingValueTheRecordsWouldRefuse) {
    // Only the item and the payment are emptied. Parameter, batch, counters and amounts keep their
    // values, so a message can come only from these two rows.
    for (Linhas* linhas : {&item, &pagamento}) {
        std::vector<std::string> nomes;
        // The names are gathered before the first Set, so the walk by index does not depend on
        // what Set does to the field list.
        for (int i = 0; i < linhas->FieldCount(); ++i) nomes.push_back(linhas->Fields()[i]->FieldName());
        for (const std::string& nome : nomes) linhas->Set(nome, Value());
    }
    // Set after the clearing, or it would be emptied too. It gives the messages a title to name,
    // which is the "Título NF-7" looked for below.
    item.Set("NUMERO_TITULO", Value(std::string("NF-7")));
    std::vector<const Registro*> todos;
    auto junta = [&todos](std::initializer_list<const Registro*> rs) { todos.insert(todos.end(), rs); };
    const auto& g = generico::Tabelas();
    junta({&g.HeaderArquivo, &g.HeaderLote, &g.A, &g.B, &g.J, &g.J52, &g.O, &g.W, &g.N16, &g.N17, &g.N18,
           &TrailerLotePadrao(), &TrailerArquivoPadrao()});
    const auto& bb = brasil::Tabelas();
    junta({&bb.HeaderArquivo, &bb.HeaderLote, &bb.A, &bb.A03, &bb.A10, &bb.B, &bb.J, &bb.J52, &bb.O, &bb.TrailerLote});
    const auto& real = real::Tabelas();
    junta({&real.HeaderArquivo, &real.HeaderLote, &real.A, &real.B, &real.J, &real.O});
    const auto& bradesco = bradesco::Tabelas();
    junta({&bradesco.A, &bradesco.APix, &bradesco.B, &bradesco.BPixChave, &bradesco.BPixQrCode, &bradesco.J,
           &bradesco.JPix, &bradesco.J52, &bradesco.J52PixChave, &bradesco.J52PixQrCode, &bradesco.O, &bradesco.N16});
    for (const Registro* r : todos) {
        // Without a filter every field of the record is read, which gives the full list to compare
        // with. Records are checked one at a time so that a failure can name the one that differs.
        const auto lidos = remittance::ValoresAusentes<Contexto>({r}, c);
        // A difference here means that a field which can refuse an item is not recognised by
        // PodeRecusar. When adding a date or required field to a table, its source has to be one
        // this filter accepts.
        EXPECT_EQ(remittance::ValoresAusentes<Contexto>({r}, c, PodeRecusar), lidos) << r->name();
    }
    // Two empty lists would also be equal in the loop above, so the whole set is read once more
    // and two known messages, the due date and the payment date, must be there.
    const auto mensagens = remittance::ValoresAusentes<Contexto>(todos, c, PodeRecusar);
    EXPECT_NE(std::find(mensagens.begin(), mensagens.end(), "Título NF-7: data de vencimento não informado(a)."),
              mensagens.end());
    EXPECT_NE(std::find(mensagens.begin(), mensagens.end(), "Título NF-7: data de pagamento não informado(a)."),
              mensagens.end());
}

}  // namespace
}  // namespace cnab240::testing
