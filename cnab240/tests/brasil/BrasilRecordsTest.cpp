// Every Banco do Brasil and Real record against its position table, with a
// fixed clock and one row of each query: the forms a record takes by batch
// modality, the clearing code, the text steps in their order, the computed
// barcode, and segment N of both banks from one table of cases.
#include <gtest/gtest.h>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/SegmentoNBrasilReal.h"
#include "cnab240/SegmentoW.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;
namespace bb = cnab240::brasil;

// Day first, so dates in the tables read as they are written on a Brazilian form; fromDate takes
// year, month, day, so the order is turned round here and nowhere else.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// Joins the pieces of an expected record, so a block shared by two banks is written once and
// placed between the fields that differ. The left operand is taken by value and extended, which
// leaves both callers' vectors unchanged and keeps the pieces in the order they are written.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// GoogleTest builds a new fixture for each test, so a row changed in one test does not reach the
// next. Inside a test the changes stay, and a loop that changes rows must set again whatever its
// next pass depends on.
class BrasilRecords : public ::testing::Test {
protected:
    // The payment date, 10/03/2025, is a day after the clock's 09/03/2025 and five days before the
    // due date. The three differ on purpose of comparison: a record that took the wrong one would
    // show another day.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 9.0},
        {"NUMERO_PAGAMENTO", 42.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
    }};
    // Columns hold raw text: a punctuated CNPJ, a postal code without its leading zero, a
    // lower-case state and a two-character account digit. The expected fields show what the
    // records make of them, such as "1310" becoming "01310" and "1x" becoming "1" and "X" in two
    // positions.
    Linhas parametro{{
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"CODIGO_CONVENIO_PAGAMENTO", "1234567890"},
        {"CODIGO_AGENCIA", "1234"},
        {"DIGITO_AGENCIA", "5"},
        {"NUMERO_CONTA", "98765"},
        {"DIGITO_CONTA", "1x"},
        {"RAZAO_SOCIAL_EMPRESA", "Comércio ação Ltda"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São Paulo"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
        {"CODIGO_BANCO", 77.0},
    }};
    // NUMERO_LOTE gives the 0002 at positions 4-7 of the batch's records and QTDE_LOTES the 000003
    // of the file trailer. The modality here is what the batch header prints, and item holds its
    // own copy of it.
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "20"},
    }};
    // One item with the columns of all the segments, so the same row serves transfers, boletos and
    // taxes. VALOR_DOCUMENTO starts at zero and VALOR_BRUTO at 1.500,50; tests that need other
    // amounts set them before rendering. The empty drawer and FGTS columns are there to show the
    // fill of a field without data.
    Linhas item{{
        {"TIPO", "D"},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"CODIGO_BANCO_FORNECEDOR", "237"},
        {"CODIGO_COMPENSACAO", "018"},
        {"VALOR_DOCUMENTO", 0.0},
        {"VALOR_BRUTO", 1500.5},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"DIGITO_AGENCIA_FORNECEDOR", "8"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", " 1X "},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
        {"ENDERECO_FORNECEDOR", "Avenida da ação, 1578 - Conjunto 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"UF_FORNECEDOR", "sp"},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"ABATIMENTO", 4.0},
        {"VALOR_MORA", 1.25},
        {"MULTA", 3.0},
        {"DIGITO_CODIGO_BARRA", "72"},
        {"FATOR_VENCIMENTO", "9876"},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmno"},
        {"NOSSO_NUMERO", "NN-77"},
        {"CODIGO_INDICE", "9"},
        {"TIPO_PESSOA_PAGADOR", "J"},
        {"CNPJ_CPF_PAGADOR", "12.345.678/0001-90"},
        {"RAZAO_SOCIAL_PAGADOR", "Comércio ação Ltda"},
        {"TIPO_PESSOA_SACADOR", ""},
        {"CNPJ_CPF_SACADOR", ""},
        {"RAZAO_SOCIAL_SACADOR", ""},
        {"CODIGO_BARRA_BOLETO", "83690000001500380048100800916533000120000000"},
        {"PAGAMENTO_FGTS", 1.0},
        {"CODIGO_RECEITA_TRIBUTO", "0220"},
        {"TIPO_CONTRIBUINTE", "1"},
        {"ID_CONTRIBUINTE", "123.456.789-09"},
        {"ID_FGTS", ""},
        {"NUMERO_LACRE_CONECT_SOCIAL", ""},
        {"DIGITO_LACRE_CONECT_SOCIAL", ""},
        {"NOME_CONTRIBUINTE", "Comércio de Peças"},
        {"EXERCICIO", "202503"},
        {"NUMERO_REFERENCIA_TRIBUTO", "123"},
        {"VALOR_OUTRAS_ENTIDADES", 2.0},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0},
        {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
        {"CODIGO_DIVIDA_ATIVA", ""},
        {"NUMERO_PARCELA_NOTIFICACAO", "3"},
        {"NUMERO_TITULO", "NF-2025/77"},
        {"RENAVAM", "00123456789"},
        {"UNIDADE_FEDERATIVA", "SP"},
        {"CODIGO_MUNICIPIO", "3550308"},
        {"PLACA", "ABC1234"},
    }};
    // The four counters appear in the records as 00005 at 9-13 of a detail record, 000004 and
    // 123456 cents in the batch trailer, and 000008 in the file trailer. They do not advance here,
    // so two segments of one item both carry 00005.
    Contadores frame{5, 4, 1234.56, 8};
    // Additions 7,00 and reductions 158,05: a nominal value of 1.651,55.
    ValoresItemCnab valores{7.0, 158.05, ""};
    // The context that render and Segmentos read. It is built once in SetUp, and later calls to
    // Set on the rows are expected to show through it, which is what lets a test change a column
    // and render again.
    Contexto c;

    // Starts as Banco do Brasil, code 001. It has to run after the rows exist, because the context
    // is made from them.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "001"); }
    // Changes the bank code the records print, and nothing else. The layout is a separate choice,
    // so a Real test calls this and also takes its records from the real namespace.
    void real() { c.CodigoBanco = "356"; }
    // Sets the modality in both rows, since batch and item each carry one. Setting a single row
    // would leave the two in disagreement, which the GARE fill test does deliberately.
    void modalidade(const char* m) {
        lote.Set("MODALIDADE_PAGAMENTO", m);
        item.Set("MODALIDADE_PAGAMENTO", m);
    }
    // Renders record i of a modality: 0 is the first, 1 the segment B that follows an A. The
    // modality is set before Segmentos runs, so the choice of records and their content agree. A
    // missing record is reported through ADD_FAILURE because the fatal ASSERT macros need a
    // function that returns void; the empty string then goes back to the caller.
    std::string primeiro(const LeiauteCnab240& l, const char* m, std::size_t i = 0) {
        modalidade(m);
        const auto segs = l.Segmentos(m, c);
        if (segs.size() <= i) {
            ADD_FAILURE() << "modality " << m << " has " << segs.size() << " records";
            return {};
        }
        return segs[i]->render(c);
    }
};

// The lower-case letters are expected. Upper-casing leaves é, ç and ã as they are, and the accents
// come off afterwards, so "Comércio ação" ends as "COMeRCIO AcaO". Swapping the two steps would
// give capitals throughout and fail here.
const std::string kNomeEmpresa = texto("COMeRCIO AcaO LTDA", 30);  // cut, upper, then accents
// Same order of steps on a longer name: 40 characters cut to the field's 30, which ends inside
// "Alimentos".
const std::string kFavorecido = "DISTRIBUIDORA SaO JOaO DE ALIM";

// Positions 18-102, the company block shared by file and batch headers of both banks. Only the
// agreement at 33-52 varies, so it is the parameter: Banco do Brasil's text begins with
// CODIGO_CONVENIO_PAGAMENTO, while Real's shows the agency 1234, the account as 0098765 and PG.
// The CNPJ loses its punctuation and the agency and account are zero-filled to 5 and 12 digits.
std::vector<Trecho> empresa(const std::string& convenio) {
    return {
        {18, 18, "2"},
        {19, 32, "12345678000190"},
        {33, 52, texto(convenio, 20)},
        {53, 57, "01234"},
        {58, 58, "5"},
        {59, 70, "000000098765"},
        {71, 71, "1"},
        {72, 72, "X"},
        {73, 102, kNomeEmpresa},
    };
}

// Date and time at 144-157 come from the fixed clock, 09/03/2025 at 14:05:09, not from the payment
// date. NUMERO_PAGAMENTO 42 gives 158-163. Beyond the bank's name and agreement the two headers
// differ in the version, 030 against 040, and in the tail, where Banco do Brasil has 000 at
// 226-228 and Real has blanks.
TEST_F(BrasilRecords, FileHeaders) {
    const auto bbTab = bb::Tabelas();
    ConfereRegistro(bbTab.HeaderArquivo.render(c),
                    std::vector<Trecho>{{1, 3, "001"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 17, brancos(9)}} +
                        empresa("1234567890126") +
                        std::vector<Trecho>{{103, 132, texto("BANCO DO BRASIL", 30)},
                                            {133, 142, brancos(10)},
                                            {143, 143, "1"},
                                            {144, 151, "09032025"},
                                            {152, 157, "140509"},
                                            {158, 163, "000042"},
                                            {164, 166, "030"},
                                            {167, 171, "00000"},
                                            {172, 225, brancos(54)},
                                            {226, 228, "000"},
                                            {229, 240, brancos(12)}});
    // The code changes before the second render, since positions 1-3 are read from the context at
    // that moment.
    real();
    ConfereRegistro(real::Tabelas().HeaderArquivo.render(c),
                    std::vector<Trecho>{{1, 3, "356"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 17, brancos(9)}} +
                        empresa("12340098765PG") +
                        std::vector<Trecho>{{103, 132, texto("ABN AMRO REAL S.A.", 30)},
                                            {133, 142, brancos(10)},
                                            {143, 143, "1"},
                                            {144, 151, "09032025"},
                                            {152, 157, "140509"},
                                            {158, 163, "000042"},
                                            {164, 166, "040"},
                                            {167, 171, "00000"},
                                            {172, 240, brancos(69)}});
}

// Positions 103-240, the address end of the batch header, equal in both banks. The city keeps the
// lower-case "a" of "SaO", so it follows the same order of steps as the company name. The postal
// code and its complement are zero-filled separately: "1310" and "10" become 01310 and 010.
std::vector<Trecho> fimHeaderLote() {
    return {
        {103, 142, brancos(40)}, {143, 172, texto("RUA DAS FLORES, 100", 30)},
        {173, 192, brancos(20)}, {193, 212, texto("SaO PAULO", 20)},
        {213, 217, "01310"},     {218, 220, "010"},
        {221, 222, "SP"},        {223, 240, brancos(18)},
    };
}

// Banco do Brasil is checked for one modality with version 020. In Real the version at 14-16
// depends on the modality, so a table walks through both values.
TEST_F(BrasilRecords, BatchHeadersAndRealVersionByModality) {
    // clang-format off
    ConfereRegistro(bb::Tabelas().HeaderLote.render(c),
                    std::vector<Trecho>{{1, 3, "001"},
                                        {4, 7, "0002"},
                                        {8, 8, "1"},
                                        {9, 9, "C"},
                                        {10, 11, "20"},
                                        {12, 13, "01"},
                                        {14, 16, "020"},
                                        {17, 17, " "}} +
                        empresa("1234567890126") + fimHeaderLote());
    // clang-format on
    real();
    struct Case {
        const char* modalidade;
        const char* versao;
    };
    // Of these modalities 01, 10, 21, 28 and 31 give 030 and the other six give 010. The
    // neighbours 20 and 21 fall on different sides, so the choice is not a range. 19 has a header
    // version although Real writes no detail records for it.
    for (const Case k : {Case{"01", "030"}, Case{"10", "030"}, Case{"11", "010"}, Case{"16", "010"}, Case{"19", "010"},
                         Case{"20", "010"}, Case{"21", "030"}, Case{"22", "010"}, Case{"27", "010"}, Case{"28", "030"},
                         Case{"31", "030"}}) {
        SCOPED_TRACE(k.modalidade);
        // The modality must be set before the header is rendered, because it is printed at 12-13
        // and also selects the version two positions later.
        modalidade(k.modalidade);
        // clang-format off
        ConfereRegistro(real::Tabelas().HeaderLote.render(c),
                        std::vector<Trecho>{{1, 3, "356"},
                                            {4, 7, "0002"},
                                            {8, 8, "1"},
                                            {9, 9, "C"},
                                            {10, 11, "20"},
                                            {12, 13, k.modalidade},
                                            {14, 16, k.versao},
                                            {17, 17, " "}} +
                            empresa("12340098765PG") + fimHeaderLote());
        // clang-format on
    }
}

// Positions 1-14 of a detail record: bank, batch 2, record type 3, record number 5 and the segment
// letter. J-52 and W are written out separately, the first because its bank code has another
// source.
std::vector<Trecho> inicio(const char* banco, const char* segmento) {
    return {{1, 3, banco}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}

// Segment A as both banks write it; the parameters are the four fields that change by bank or
// modality. The account text fills 21-43, 23 characters, and the 1234 at 74-93 is
// SEQUENCIAL_ITEM_PAGAMENTO, left-aligned.
std::vector<Trecho> segmentoA(const char* banco, const char* camara, const std::string& conta, const char* data,
                              const char* valor) {
    return inicio(banco, "A") +
           std::vector<Trecho>{{15, 15, "0"},          {16, 17, "00"},          {18, 20, camara},
                               {21, 43, conta},        {44, 73, kFavorecido},   {74, 93, texto("1234", 20)},
                               {94, 101, data},        {102, 104, "BRL"},       {105, 119, zeros(15)},
                               {120, 134, valor},      {135, 154, brancos(20)}, {155, 162, zeros(8)},
                               {163, 177, zeros(15)},  {178, 229, brancos(52)}, {230, 230, "0"},
                               {231, 240, brancos(10)}};
}

// Bank, agency, agency digit, account and the two characters of the account digit: 3 + 5 + 1 + 12
// + 1 + 1 = 23. The digit column holds " 1X ", so it must be trimmed before it is split; otherwise
// a blank would take the first of the two positions.
const std::string kConta =
    "237"
    "00567"
    "8"
    "000000123456"
    "1"
    "X";

// Banco do Brasil varies the account and the clearing code by modality and writes the payment date
// and VALOR_BRUTO, 1.500,50. The code is 700 for 01, 03 and 10 because the item has code 018 and
// amounts below 5.000,00, and 000 for 02, 04 and 05.
TEST_F(BrasilRecords, SegmentAByModality) {
    struct Case {
        const char* modalidade;
        std::string conta;
        const char* camara;
    };
    const std::vector<Case> cases = {
        {"01", kConta, "700"},
        {"03",
         "237"
         "00567"
         " "
         "000000123456"
         "1"
         "X",
         "700"},                     // DOC: no agency digit
        {"10", brancos(23), "700"},  // payment order: no account
        {"02", kConta, "000"},
        {"04", kConta, "000"},
        {"05", kConta, "000"},
    };
    // primeiro sets the modality in both rows on each pass, so one case does not carry over into
    // the next.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.modalidade);
        ConfereRegistro(primeiro(bb::Leiaute(), k.modalidade),
                        segmentoA("001", k.camara, k.conta, "10032025", "000000000150050"));
    }
    // From here Real is expected to print CODIGO_COMPENSACAO as it stands, 018, where Banco do
    // Brasil would give 700, and to keep the whole account even for modality 10. The amount is
    // VALOR_BRUTO less additions plus reductions: 1.500,50 - 7,00 + 158,05 = 1.651,55.
    real();
    const real::LeiauteReal leiaute;
    // Any other modality goes as A and B; the due date and the nominal value.
    for (const char* m : {"01", "10", "20", "21", "41"}) {
        SCOPED_TRACE(m);
        ConfereRegistro(primeiro(leiaute, m), segmentoA("356", "018", kConta, "15032025", "000000000165155"));
    }
}

// The rules apply in sequence, and an earlier one hides the later ones: first the favoured bank,
// then the modality, then the amount test for code 018, and last the plain code. Changing the
// order would, for example, turn the 000 of bank 001 with code 018 and 100,00 into 700.
TEST_F(BrasilRecords, ClearingCodeInItsOrder) {
    struct Case {
        const char* banco;
        const char* modalidade;
        const char* codigo;
        double documento;
        double bruto;
        const char* esperado;
    };
    // Code 018 becomes 700 only if both amounts are below 5.000,00: with 4.999,99 in both it
    // changes, and with exactly 5.000,00 in either one it stays 018. Other codes are upper-cased
    // and fitted to three characters, zero-filled on the left ("7" to 007, "ab" to 0AB) or cut on
    // the right ("1234" to 123). An empty code gives 000.
    const std::vector<Case> cases = {
        {"001", "01", "018", 0, 100, "000"},  // favoured bank 1, whatever the code
        {"1", "01", "7", 0, 100, "000"},
        {"237", "02", "018", 0, 100, "000"},
        {"237", "04", "7", 0, 100, "000"},
        {"237", "05", "018", 0, 9000, "000"},
        {"237", "01", "018", 4999.99, 4999.99, "700"},  // DOC below 5.000,00
        {"237", "01", "018", 5000, 4999.99, "018"},
        {"237", "01", "018", 4999.99, 5000, "018"},
        {"237", "01", "7", 0, 100, "007"},
        {"237", "01", "ab", 0, 100, "0AB"},
        {"237", "01", "1234", 0, 100, "123"},
        {"237", "01", "", 0, 100, "000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.banco) + "/" + k.modalidade + "/" + k.codigo);
        item.Set("CODIGO_BANCO_FORNECEDOR", k.banco);
        item.Set("CODIGO_COMPENSACAO", k.codigo);
        item.Set("VALOR_DOCUMENTO", k.documento);
        item.Set("VALOR_BRUTO", k.bruto);
        // substr counts from zero, so 17 is position 18 of the layout and the three characters are
        // 18-20.
        EXPECT_EQ(primeiro(bb::Leiaute(), k.modalidade).substr(17, 3), k.esperado);
    }
}

// Segment B with two gaps the banks fill differently: meio covers 128-150 and fim 196-240. The
// shared amounts are ABATIMENTO 4,00, the reductions 158,05 and VALOR_MORA 1,25. Here the accents
// come off before the upper-casing, so the street is "ACAO" in full capitals, unlike the names in
// segment A, and "01310-100" is split at 118-125.
std::vector<Trecho> segmentoB(const char* banco, const std::vector<Trecho>& meio, const std::vector<Trecho>& fim) {
    return inicio(banco, "B") +
           std::vector<Trecho>{{15, 17, brancos(3)},
                               {18, 18, "2"},
                               {19, 32, "98765432000110"},
                               {33, 62, "AVENIDA DA ACAO, 1578 - CONJUN"},  // accents, then upper
                               {63, 82, brancos(20)},
                               {83, 97, texto("BELA VISTA", 15)},
                               {98, 117, texto("SAO PAULO", 20)},
                               {118, 122, "01310"},
                               {123, 125, "100"},
                               {126, 127, "SP"}} +
           meio +
           std::vector<Trecho>{
               {151, 165, "000000000000400"}, {166, 180, "000000000015805"}, {181, 195, "000000000000125"}} +
           fim;
}

// Banco do Brasil gives the due date and VALOR_BRUTO at 128-150 and leaves 196-210 at zero
// although MULTA is 3,00. Real does the reverse: zeros at 128-150 and the 3,00 at 196-210, then a
// 0 at 226 among blanks.
TEST_F(BrasilRecords, SegmentB) {
    ConfereRegistro(primeiro(bb::Leiaute(), "01", 1),
                    segmentoB("001", {{128, 135, "15032025"}, {136, 150, "000000000150050"}},
                              {{196, 210, zeros(15)}, {211, 240, brancos(30)}}));
    real();
    ConfereRegistro(
        primeiro(real::LeiauteReal(), "01", 1),
        segmentoB("356", {{128, 135, zeros(8)}, {136, 150, zeros(15)}},
                  {{196, 210, "000000000000300"}, {211, 225, brancos(15)}, {226, 226, "0"}, {227, 240, brancos(14)}}));
}

// Segment J for both banks. The nominal value 1.651,55, the reductions 158,05 and the additions
// 7,00 are the same; the amount paid at 153-167 and the two characters at 223-224 depend on the
// bank. The due date stands at 92-99 and the payment date at 145-152, so an exchange of the two
// would be seen.
std::vector<Trecho> segmentoJ(const char* banco, const std::string& barras, const char* pagamento,
                              const std::string& moeda) {
    return inicio(banco, "J") + std::vector<Trecho>{{15, 15, "0"},
                                                    {16, 17, "00"},
                                                    {18, 61, barras},
                                                    {62, 91, kFavorecido},
                                                    {92, 99, "15032025"},
                                                    {100, 114, "000000000165155"},
                                                    {115, 129, "000000000015805"},
                                                    {130, 144, "000000000000700"},
                                                    {145, 152, "10032025"},
                                                    {153, 167, pagamento},
                                                    {168, 182, zeros(15)},
                                                    {183, 202, texto("1234", 20)},
                                                    {203, 222, texto("NN-77", 20)},
                                                    {223, 224, moeda},
                                                    {225, 240, brancos(16)}};
}

// The 44 characters built from the item's own digit and factor. Of DIGITO_CODIGO_BARRA "72" the
// first character is used, the value is 1.500,00 in ten digits, and the free field is upper-cased
// with ç turned into C in its place, which keeps its 25 characters.
const std::string kBarrasDigitadas =
    "237"
    "9"
    "7"
    "9876"
    "0000150000"
    "1234567890ABCDEFGHIJCLMNO";

// VALOR_DOCUMENTO becomes 1.500,00 while VALOR_BRUTO stays 1.500,50, so the two sources can be
// told apart. The barcode shows 0000150000, the amount paid is 1.500,50 in Banco do Brasil and
// 1.500,00 in Real.
TEST_F(BrasilRecords, SegmentJAndItsJ52) {
    item.Set("VALOR_DOCUMENTO", 1500.0);
    for (const char* m : {"30", "31"}) {
        SCOPED_TRACE(m);
        modalidade(m);
        const auto segs = bb::Leiaute().Segmentos(m, c);
        // The fatal form is needed, since the lines below index both records and must not run on a
        // shorter list.
        ASSERT_EQ(segs.size(), 2u);
        ConfereRegistro(segs[0]->render(c), segmentoJ("001", kBarrasDigitadas, "000000000150050", "09"));
        // J-52: the paying account's bank from its register; no drawer data.
        // clang-format off
        ConfereRegistro(segs[1]->render(c),
                        std::vector<Trecho>{{1, 3, "077"},
                                            {4, 7, "0002"},
                                            {8, 8, "3"},
                                            {9, 13, "00005"},
                                            {14, 14, "J"},
                                            {15, 15, " "},
                                            {16, 17, "00"},
                                            {18, 19, "52"},
                                            {20, 20, "2"},
                                            {21, 35, "012345678000190"},
                                            {36, 75, texto("COMERCIO ACAO LTDA", 40)},
                                            {76, 76, "2"},
                                            {77, 91, "098765432000110"},
                                            {92, 131, "DISTRIBUIDORA SAO JOAO DE ALIMENTOS LTDA"},
                                            {132, 132, "2"},
                                            {133, 147, zeros(15)},
                                            {148, 187, brancos(40)},
                                            {188, 240, brancos(53)}});
        // clang-format on
    }
    // Real is rendered from the same item, so the differences from the record above come from the
    // layout: one record instead of two, and blanks at 223-224 where Banco do Brasil has 09.
    real();
    const real::LeiauteReal leiaute;
    modalidade("31");
    const auto segs = leiaute.Segmentos("31", c);
    ASSERT_EQ(segs.size(), 1u) << "Real writes no J-52";
    ConfereRegistro(segs[0]->render(c), segmentoJ("356", kBarrasDigitadas, "000000000150000", "  "));
}

// The check digit can be followed by hand. The 43 digits, weighted 2 to 9 from the right and
// starting again at 2, add up to 691; 691 leaves 9 when divided by 11, and 11 - 9 = 2.
// VALOR_DOCUMENTO is still zero here, and neither the stored digit "72" nor the stored factor 9876
// appears in the result.
TEST_F(BrasilRecords, ComputedBarcodeFactorAndDigit) {
    item.Set("CAMPO_LIVRE", "1234567890123456789012345");
    // "2379" + check digit + factor + VALOR_BRUTO + free field; the digit (2)
    // is the modulo 11 of the other 43 digits.
    const std::string barras =
        "2379"
        "2"
        "1000"
        "0000150050"
        "1234567890123456789012345";
    struct Case {
        DateTime vencimento;
        const char* quando;
    };
    // The factor counts days from 07/10/1997, so 03/07/2000 is day 1000. After 9999 it returns to
    // 1000 on 22/02/2025, which is why two dates almost 25 years apart give the same barcode. The
    // third case has a time of day, which must not move the count.
    for (const Case k : {Case{dia(3, 7, 2000), "03/07/2000"}, Case{dia(22, 2, 2025), "22/02/2025, restarting at 1000"},
                         Case{DateTime::fromDateTime(2000, 7, 3, 15, 30, 0), "03/07/2000 15:30"}}) {
        SCOPED_TRACE(k.quando);
        item.Set("DATA_VENCIMENTO_SEM_FORMATO", k.vencimento);
        EXPECT_EQ(bb::CodigoBarras(c), barras);
    }
    // The day before the restart is still 9999.
    item.Set("DATA_VENCIMENTO_SEM_FORMATO", dia(21, 2, 2025));
    // Offset 5 skips the bank (3), the 9 (1) and the check digit (1); the next four characters are
    // the factor.
    EXPECT_EQ(bb::CodigoBarras(c).substr(5, 4), "9999");
}

// Segment O takes the 44 digits of CODIGO_BARRA_BOLETO as they are. Only the bank and the amount
// at 108-122 vary: VALOR_BRUTO in one bank, the nominal value in the other.
std::vector<Trecho> segmentoO(const char* banco, const char* valor) {
    return inicio(banco, "O") + std::vector<Trecho>{{15, 15, "0"},
                                                    {16, 17, "00"},
                                                    {18, 61, "83690000001500380048100800916533000120000000"},
                                                    {62, 91, kFavorecido},
                                                    {92, 99, "15032025"},
                                                    {100, 107, "10032025"},
                                                    {108, 122, valor},
                                                    {123, 142, texto("1234", 20)},
                                                    {143, 162, texto("NN-77", 20)},
                                                    {163, 240, brancos(78)}};
}

// Segment W around its FGTS part, which the caller supplies for 179-227. The 160 positions at
// 17-176 stay blank in both banks.
std::vector<Trecho> segmentoW(const char* banco, const std::vector<Trecho>& fgts) {
    return std::vector<Trecho>{{1, 3, banco},    {4, 7, "0002"},          {8, 8, "3"},
                               {9, 13, "00005"}, {14, 14, "W"},           {15, 15, "1"},
                               {16, 16, "1"},    {17, 176, brancos(160)}, {177, 178, "01"}} +
           fgts + std::vector<Trecho>{{228, 240, brancos(13)}};
}

// Both banks go through the same steps, with the FGTS columns first empty and then filled. The
// amount differs as in segment A: 1.500,50 against 1.651,55.
TEST_F(BrasilRecords, SegmentOAndWOnlyForFgts) {
    const real::LeiauteReal leiauteReal;
    // Holds a reference to the layout and not a copy, so leiauteReal is a named object declared
    // before the loop and outlives the cases that point to it.
    struct Banco {
        const LeiauteCnab240& leiaute;
        const char* codigo;
        const char* valor;
    };
    for (const Banco b :
         {Banco{bb::Leiaute(), "001", "000000000150050"}, Banco{leiauteReal, "356", "000000000165155"}}) {
        SCOPED_TRACE(b.codigo);
        c.CodigoBanco = b.codigo;
        modalidade("11");
        // Set again on each pass because the end of the previous one leaves it null, and the
        // second bank would then have no segment W.
        item.Set("PAGAMENTO_FGTS", 1.0);
        auto segs = b.leiaute.Segmentos("11", c);
        ASSERT_EQ(segs.size(), 2u);
        // The records are chosen when Segmentos is called, but their columns are read at render.
        // That is why segs[1] can be rendered again below with new FGTS data without asking for
        // the list a second time.
        ConfereRegistro(segs[0]->render(c), segmentoO(b.codigo, b.valor));
        // Empty FGTS columns; the punctuated contributor left-aligned.
        ConfereRegistro(segs[1]->render(c), segmentoW(b.codigo, {{179, 184, texto("0220", 6)},
                                                                 {185, 186, "1 "},
                                                                 {187, 200, texto("12345678909", 14)},
                                                                 {201, 216, brancos(16)},
                                                                 {217, 225, zeros(9)},
                                                                 {226, 227, "00"}}));
        item.Set("ID_FGTS", "1234567890123456");
        item.Set("NUMERO_LACRE_CONECT_SOCIAL", "123");
        item.Set("DIGITO_LACRE_CONECT_SOCIAL", "4");
        // The contributor keeps ASCII letters and digits in their own case: from "Ab.ç 12/3-4" the
        // dot, the ç, the blank, the slash and the hyphen go, leaving "Ab1234". The ç is dropped
        // here, not turned into c as in the names. The seal and its digit are numbers, zero-filled
        // to 000000123 and 04.
        item.Set("ID_CONTRIBUINTE", "Ab.ç 12/3-4");
        ConfereRegistro(segs[1]->render(c), segmentoW(b.codigo, {{179, 184, texto("0220", 6)},
                                                                 {185, 186, "1 "},
                                                                 {187, 200, texto("Ab1234", 14)},
                                                                 {201, 216, "1234567890123456"},
                                                                 {217, 225, "000000123"},
                                                                 {226, 227, "04"}}));
        // The flag must equal 1. Zero, another number and a null each leave segment O alone, so a
        // test for "not zero" would fail on 2. Segmentos is called again because this column
        // affects the choice of records.
        for (const Value& v : {Value(0.0), Value(2.0), Value()}) {
            item.Set("PAGAMENTO_FGTS", v);
            EXPECT_EQ(b.leiaute.Segmentos("11", c).size(), 1u) << v.toString();
        }
        // Puts back the fixture's values, so the second bank's first W is again compared with
        // empty FGTS columns.
        item.Set("ID_CONTRIBUINTE", "123.456.789-09");
        item.Set("ID_FGTS", "");
        item.Set("NUMERO_LACRE_CONECT_SOCIAL", "");
        item.Set("DIGITO_LACRE_CONECT_SOCIAL", "");
    }
}

// The batch trailer carries the record count 4 and the total 1.234,56 as 18 digits of cents. The
// field at 60-65 is the difference between banks: Real has zeros for all five modalities tested,
// Banco do Brasil has zeros for the boletos 30 and 31 and blanks for the others.
TEST_F(BrasilRecords, BatchTrailers) {
    // The expected trailer with its two variable fields, the bank code and the notice at 60-65.
    const auto trailer = [](const char* banco, const std::string& aviso) {
        return std::vector<Trecho>{{1, 3, banco},       {4, 7, "0002"},     {8, 8, "5"},
                                   {9, 17, brancos(9)}, {18, 23, "000004"}, {24, 41, "000000000000123456"},
                                   {42, 59, zeros(18)}, {60, 65, aviso},    {66, 240, brancos(175)}};
    };
    const real::LeiauteReal leiauteReal;
    for (const char* m : {"01", "11", "16", "30", "31"}) {
        SCOPED_TRACE(m);
        modalidade(m);
        const bool boleto = std::string(m) == "30" || std::string(m) == "31";
        c.CodigoBanco = "001";
        ConfereRegistro(bb::Leiaute().TrailerLote(c).render(c), trailer("001", boleto ? zeros(6) : brancos(6)));
        c.CodigoBanco = "356";
        ConfereRegistro(leiauteReal.TrailerLote(c).render(c), trailer("356", zeros(6)));
    }
    // The expected bank is 356 although the layout is Banco do Brasil's: the loop ended with the
    // context on that code, and the trailer prints what the context holds. Batch 9999 marks the
    // file trailer; 000003 is QTDE_LOTES and 000008 the last counter of frame.
    ConfereRegistro(bb::Leiaute().TrailerArquivo(c).render(c), {{1, 3, "356"},
                                                                // clang-format off
                                                                  {4, 7, "9999"},
                                                                  {8, 8, "9"},
                                                                  {9, 17, brancos(9)},
                                                                  {18, 23, "000003"},
                                                                  {24, 29, "000008"},
                                                                  {30, 35, "000000"},
                                                                  {36, 240, brancos(205)}});
    // clang-format on
}

// Segment N: positions 1-110 of each bank, then the tax layout.
std::vector<Trecho> inicioN(const char* banco, const char* valor) {
    // The contributor's name goes through the same steps as the company's, cut, upper and then
    // accents, hence "COMeRCIO DE PEcAS". The amount at 96-110 is repeated inside the tax layouts
    // that have a principal value, so the caller passes the same text to both.
    return inicio(banco, "N") + std::vector<Trecho>{{15, 15, "0"},
                                                    {16, 17, "00"},
                                                    {18, 37, texto("1234", 20)},
                                                    {38, 57, brancos(20)},
                                                    {58, 87, texto("COMeRCIO DE PEcAS", 30)},
                                                    {88, 95, "10032025"},
                                                    {96, 110, valor}};
}

// One table covers both banks because they share the layouts and differ in sources and fill. The
// revenue code is zero-filled in Banco do Brasil (000220) and left-aligned in Real ("0220  "); the
// charges also differ, as 3,25 against 1,25 in DARF, where the first is VALOR_MORA 1,25 plus
// VALOR_OUTRAS_ENTIDADES 2,00.
TEST_F(BrasilRecords, TributeSegmentNOfBothBanks) {
    item.Set("VALOR_BRUTO", 1500.0);
    const char* const bbValor = "000000000150000";    // VALOR_BRUTO
    const char* const realValor = "000000000165105";  // 1500 - 7 + 158,05
    // Type and number together fill 117-132: "1" becomes 01, and the eleven digits of the CPF are
    // zero-filled to fourteen.
    const std::string contribuinte =
        "01"
        "00012345678909";
    // Each case holds positions 111-230 alone. What comes before is inicioN and what comes after
    // is ten blanks, both added in the loop.
    struct Case {
        bb::Banco banco;
        const char* modalidade;
        std::vector<Trecho> tributo;  // 111-230
    };
    using B = bb::Banco;
    // Numbers are reduced to digits and fitted to the field: "NF-2025/77" gives 202577 in sixteen
    // positions, and the state registration gives twelve digits in 23 and 24 but its first eight
    // in 21. In GPS, 156-170 is 2,00 from VALOR_OUTRAS_ENTIDADES in Banco do Brasil and the
    // additions, 7,00, in Real. Real's Simples rate uses its own amount: 1.651,05 on 100.000,00
    // gives 0000165. Among 25, 26 and 27 only 26 has a 1 at 163.
    const std::vector<Case> cases = {
        // clang-format off
        {B::Brasil, "16", {{111, 116, "000220"}, {117, 132, contribuinte}, {133, 134, "16"}, {135, 142, "00202503"},
                           {143, 159, "00000000000000123"}, {160, 174, bbValor}, {175, 189, "000000000000300"},
                           {190, 204, "000000000000325"}, {205, 212, "15032025"}, {213, 230, brancos(18)}}},
        {B::Real, "16", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "16"}, {135, 142, "00202503"},
                         {143, 159, "00000000000000123"}, {160, 174, realValor}, {175, 189, "000000000000300"},
                         {190, 204, "000000000000125"}, {205, 212, "15032025"}, {213, 230, brancos(18)}}},
        // GPS: fifteen zeros at 171-185 whatever the item holds.
        {B::Brasil, "17", {{111, 116, "000220"}, {117, 132, contribuinte}, {133, 134, "17"}, {135, 140, "202503"},
                           {141, 155, bbValor}, {156, 170, "000000000000200"}, {171, 185, zeros(15)},
                           {186, 230, brancos(45)}}},
        {B::Real, "17", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "17"}, {135, 140, "202503"},
                         {141, 155, realValor}, {156, 170, "000000000000700"}, {171, 185, zeros(15)},
                         {186, 230, brancos(45)}}},
        // DARF Simples: 1.500,00 on 100.000,00 is 1,5 %.
        {B::Brasil, "18", {{111, 116, "000220"}, {117, 132, contribuinte}, {133, 134, "18"}, {135, 142, "00202503"},
                           {143, 157, "000000010000000"}, {158, 164, "0000150"}, {165, 179, bbValor},
                           {180, 194, "000000000000300"}, {195, 209, "000000000000325"}, {210, 230, brancos(21)}}},
        {B::Real, "18", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "18"}, {135, 142, "00202503"},
                         {143, 157, "000000010000000"}, {158, 164, "0000165"}, {165, 179, realValor},
                         {180, 194, "000000000000300"}, {195, 209, "000000000000125"}, {210, 230, brancos(21)}}},
        {B::Brasil, "21", {{111, 116, "000220"}, {117, 132, contribuinte}, {133, 140, "11004249"},
                           {141, 156, "0000000000202577"}, {157, 171, bbValor}, {172, 186, zeros(15)},
                           {187, 201, "000000000000125"}, {202, 216, "000000000000300"}, {217, 224, "15032025"},
                           {225, 230, "202503"}}},
        {B::Brasil, "23", {{111, 116, "000220"}, {117, 132, contribuinte}, {133, 134, "23"}, {135, 142, "15032025"},
                           {143, 154, "110042490114"}, {155, 167, zeros(13)}, {168, 173, "202503"},
                           {174, 186, "0000000000003"}, {187, 201, bbValor}, {202, 215, "00000000000325"},
                           {216, 229, "00000000000300"}, {230, 230, " "}}},
        {B::Real, "24", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "24"}, {135, 142, "15032025"},
                         {143, 154, "110042490114"}, {155, 167, zeros(13)}, {168, 173, "202503"},
                         {174, 186, "0000000000003"}, {187, 201, realValor}, {202, 215, "00000000000125"},
                         {216, 229, "00000000000300"}, {230, 230, " "}}},
        // Vehicle taxes keep the plate's digits only.
        {B::Real, "25", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "25"}, {135, 138, "2025"},
                         {139, 147, "001234567"}, {148, 149, "SP"}, {150, 154, "35503"}, {155, 161, "0001234"},
                         {162, 162, "3"}, {163, 163, " "}, {164, 230, brancos(67)}}},
        {B::Real, "26", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "26"}, {135, 138, "2025"},
                         {139, 147, "001234567"}, {148, 149, "SP"}, {150, 154, "35503"}, {155, 161, "0001234"},
                         {162, 162, "3"}, {163, 163, "1"}, {164, 230, brancos(67)}}},
        {B::Real, "27", {{111, 116, "0220  "}, {117, 132, contribuinte}, {133, 134, "27"}, {135, 138, "2025"},
                         {139, 147, "001234567"}, {148, 149, "SP"}, {150, 154, "35503"}, {155, 161, "0001234"},
                         {162, 162, "3"}, {163, 163, " "}, {164, 230, brancos(67)}}},
        // clang-format on
    };
    const real::LeiauteReal leiauteReal;
    for (const auto& k : cases) {
        const bool brasil = k.banco == B::Brasil;
        SCOPED_TRACE(std::string(brasil ? "Banco do Brasil " : "Real ") + k.modalidade);
        // Bank code and layout are changed together on each pass, since the table mixes both
        // banks.
        c.CodigoBanco = brasil ? "001" : "356";
        const std::string r =
            primeiro(brasil ? bb::Leiaute() : static_cast<const LeiauteCnab240&>(leiauteReal), k.modalidade);
        ConfereRegistro(r, inicioN(c.CodigoBanco.c_str(), brasil ? bbValor : realValor) + k.tributo +
                               std::vector<Trecho>{{231, 240, brancos(10)}});
    }
}

// The layout comes from SegmentoN's second argument, while 133-134 is printed from the batch row,
// so the two can be set apart. With the usual two-character modality both fills give the same
// text. The last check shows that the zero fill belongs to the 22 layout and not to the bank: for
// 16, Banco do Brasil fills with a blank.
TEST_F(BrasilRecords, GareModalityZeroFilledInBrasilSpaceFilledInReal) {
    // A one-character batch modality shows the fill each bank gives 133-134.
    lote.Set("MODALIDADE_PAGAMENTO", "2");
    EXPECT_EQ(bb::SegmentoN(bb::Banco::Brasil, "22")->render(c).substr(132, 2), "02");
    EXPECT_EQ(bb::SegmentoN(bb::Banco::Real, "22")->render(c).substr(132, 2), "2 ");
    EXPECT_EQ(bb::SegmentoN(bb::Banco::Brasil, "16")->render(c).substr(132, 2), "2 ");
}

// The list of records and ModalidadeAtendida are two answers to one question and must change
// together: a modality without records has to be reported as not served. The banks do not agree on
// the set: 41 gives nothing in Banco do Brasil but an A and a B in Real.
TEST_F(BrasilRecords, ModalitiesWithoutRecords) {
    for (const char* m : {"19", "25", "26", "27", "06", "41", "99"}) {
        EXPECT_TRUE(bb::Leiaute().Segmentos(m, c).empty()) << m;
        EXPECT_FALSE(bb::ModalidadeAtendida(m)) << m;
    }
    const real::LeiauteReal leiauteReal;
    EXPECT_TRUE(leiauteReal.Segmentos("19", c).empty());
    EXPECT_FALSE(real::ModalidadeAtendida("19"));
    EXPECT_EQ(leiauteReal.Segmentos("21", c).size(), 2u) << "DARJ goes as A and B in Real";
    // A null pointer means that this bank has no segment N for the modality, so a caller has to
    // test the result before rendering. It fits the line above, where Real's 21 goes out as A and
    // B.
    EXPECT_EQ(bb::SegmentoN(bb::Banco::Real, "21"), nullptr);
}

// The rate at 158-164 is in hundredths of a percent. 12,50 on 10.000,00 is 12,5 of them and gives
// 12, while 13,50 is 13,5 and gives 14: a half goes to the even neighbour. Rounding halves up
// would give 13 in the first case and truncation 13 in the second.
TEST_F(BrasilRecords, DarfSimplesPercentageHalvesToEvenAndRefusesNoRevenue) {
    struct Case {
        double valor;
        double receita;
        const char* esperado;
    };
    // 0,25 % and 0,35 % of a revenue whose hundredths of a percent fall on a half.
    for (const Case k : {Case{1500, 100000, "0000150"}, Case{12.5, 10000, "0000012"}, Case{13.5, 10000, "0000014"},
                         Case{412, 10000, "0000412"}}) {
        item.Set("VALOR_BRUTO", k.valor);
        item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", k.receita);
        EXPECT_EQ(primeiro(bb::Leiaute(), "18").substr(157, 7), k.esperado) << k.valor << "/" << k.receita;
    }
    // Without revenue there is no rate, so the record is refused with an exception instead of
    // going out with a zero or an undefined percentage.
    item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", 0.0);
    EXPECT_THROW(primeiro(bb::Leiaute(), "18"), std::runtime_error);
}

// Late interest shows the split best. With expenses 10, fine 5 and interest 2, Banco do Brasil
// adds 17 and Real 15; without expenses both add 7, so Real drops the interest only when DESPESAS
// is present. The boleto fee counts in Banco do Brasil alone.
TEST_F(BrasilRecords, ItemAmountsOfBothWriters) {
    // The same titles through both writers: Banco do Brasil sums every
    // charge and discount; Real takes the flow's four parts.
    struct Case {
        // Names the case in a failure message through SCOPED_TRACE.
        const char* titulo;
        // The columns that differ from the neutral row built in the loop; those not listed stay at
        // zero, empty or null, apart from TIPO D, VALOR_BRUTO 100 and the sequence number.
        std::vector<Coluna> colunas;
        double bbAcrescimos, bbDescontos, realAcrescimos, realDescontos;
    };
    // Today is one day before the payment, which settles where the daily discount starts: from
    // 09/03 to the original due date 15/03 is 6 days, worth 3,00 at 0,50, whereas counting from
    // the payment date would give 5 days and 2,50. The discount limit equals the payment date, so
    // the last day still counts as valid.
    const DateTime pagamentoDia = dia(10, 3, 2025), hoje = dia(9, 3, 2025);
    // A rebate changes Real's sum: with rebate 4 and discount 6 it gives 10, and Banco do Brasil
    // adds the daily 3 for 13. Without a rebate both reach 6 + 3 = 9. A percentage is taken on
    // VALOR_BRUTO, 10 % of 200 plus the rebate of 5 being 25. A transfer, TIPO T, has no amounts
    // in either writer, even with expenses and a rebate filled in.
    const std::vector<Case> cases = {
        // Late: DESPESAS 10, MULTA 5, VALOR_MORA 2: Real leaves the interest out.
        {"late with expenses",
         {{"DESPESAS", 10.0}, {"MULTA", 5.0}, {"VALOR_MORA", 2.0}, {"DIAS_ATRASO", 3.0}},
         17,
         0,
         15,
         0},
        {"late without expenses", {{"MULTA", 5.0}, {"VALOR_MORA", 2.0}, {"DIAS_ATRASO", 3.0}}, 7, 0, 7, 0},
        {"boleto fee", {{"TAXA_BOLETO", 1.5}}, 1.5, 0, 0, 0},
        // ABATIMENTO 4 and a valid fixed discount of 6: reductions 10, no daily discount.
        {"rebate and discount",
         {{"ABATIMENTO", 4.0},
          {"DESCONTO", 6.0},
          {"TIPO_DESCONTO", "V"},
          {"DATA_DESCONTO1", dia(10, 3, 2025)},
          {"DESCONTO_DIARIO", 0.5},
          {"DATA_VENCIMENTO_ORIGINAL", dia(15, 3, 2025)}},
         0,
         13,
         0,
         10},
        // No rebate: the discount and the daily discount (0,50 for 6 days).
        {"discount and daily",
         {{"DESCONTO", 6.0},
          {"TIPO_DESCONTO", "V"},
          {"DATA_DESCONTO1", dia(10, 3, 2025)},
          {"DESCONTO_DIARIO", 0.5},
          {"DATA_VENCIMENTO_ORIGINAL", dia(15, 3, 2025)}},
         0,
         9,
         0,
         9},
        // 10 % of 200 on the payment date: ABATIMENTO + 20.
        {"percentage",
         {{"ABATIMENTO", 5.0},
          {"DESCONTO", 10.0},
          {"TIPO_DESCONTO", "P"},
          {"DATA_DESCONTO1", dia(10, 3, 2025)},
          {"VALOR_BRUTO", 200.0}},
         0,
         25,
         0,
         25},
        {"transfer", {{"TIPO", "T"}, {"DESPESAS", 10.0}, {"ABATIMENTO", 4.0}}, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.titulo);
        // clang-format off
        Linhas t{{{"TIPO", "D"}, {"VALOR_BRUTO", 100.0}, {"DESPESAS", 0.0}, {"TAXA_BOLETO", 0.0}, {"VALOR_MORA", 0.0},
                  {"MULTA", 0.0}, {"MORA_DIARIA", 0.0}, {"DIAS_ATRASO", 0.0}, {"ABATIMENTO", 0.0}, {"DESCONTO", 0.0},
                  {"TIPO_DESCONTO", ""}, {"DATA_DESCONTO1", Value()}, {"DESCONTO_DIARIO", 0.0},
                  {"DATA_VENCIMENTO_ORIGINAL", Value()}, {"SEQUENCIAL_ITEM_PAGAMENTO", 1.0}}};
        // clang-format on
        for (const auto& [nome, v] : k.colunas) t.Set(nome, v);
        // Both writers get the same row and the same two dates, so a difference between b and r
        // comes from their rules alone.
        const auto b = bb::CalculaValores(t, pagamentoDia, hoje);
        const auto r = real::CalculaValores(t, pagamentoDia, hoje);
        EXPECT_DOUBLE_EQ(b.Acrescimos, k.bbAcrescimos);
        EXPECT_DOUBLE_EQ(b.Descontos, k.bbDescontos);
        EXPECT_DOUBLE_EQ(r.Acrescimos, k.realAcrescimos);
        EXPECT_DOUBLE_EQ(r.Descontos, k.realDescontos);
    }
}

}  // namespace
}  // namespace cnab240::testing
