// Every Itaú record against its position table, with a fixed clock and one
// row of each query; the forms a record takes by batch modality and bank.
#include <gtest/gtest.h>

#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/U_SegmentosPagamentoItau.h"
#include "cnab240/U_SegmentosTributosItau.h"
#include "cnab240/tests/Cnab240TestRows.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;
namespace it = cnab240::itau;

// Takes day, month, year, the order in which the records print a date, and swaps them for
// fromDate, which wants the year first. dia(10, 3, 2025) is the date the tables expect as
// 10032025.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// Joins position tables, so that a fixed part of a record and the part a case varies can be
// written apart. The left operand is taken by value and grown, which leaves shared tables such as
// kEmpresa unchanged. A bare braced list cannot be an operand of +, hence the spelled-out
// std::vector<Trecho>{...} at the places that join one.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Holds the rows as members, so each test gets a fresh set and may change them freely. Loops
// inside one test share the same rows: a value set by one case stays for the next unless that case
// sets it again.
class ItauRecords : public ::testing::Test {
protected:
    // The payment date, 10 March, differs from the 9 March of the fixed clock, so the file header
    // test can tell which of the two was printed.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 9.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
    }};
    // Stored in the shapes the records must normalise: a punctuated CNPJ, lower-case digit and
    // state, accented names, and CEP parts without their leading zeros. The headers expect 1310 as
    // 01310 and 10 as 010.
    Linhas parametro{{
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"CODIGO_AGENCIA", "1234"},
        {"NUMERO_CONTA", "98765"},
        {"DIGITO_CONTA", "x"},
        {"RAZAO_SOCIAL_EMPRESA", "Comércio de Peças Ação Ltda"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São Paulo"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
    }};
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "41"},
        {"FINALIDADE_DOC", "1"},
    }};
    // Many values are deliberately longer than their field or in another form, to show where a
    // record cuts, pads, trims or strips. The amounts also differ from one another: document
    // 1500,00, gross 1500,50, interest 1,25, fine 3,00 and fees 12,50. A field that reads the
    // wrong column therefore prints a different number.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"CODIGO_BANCO_FORNECEDOR", "237"},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", " 1X "},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
        {"DATA_PAGAMENTO_SEM_FORMATO", dia(10, 3, 2025)},
        {"CODIGO_ISPB", "60746948"},
        {"ENDERECO_FORNECEDOR", "Avenida Paulista, 1578 - Conjunto 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"UF_FORNECEDOR", "sp"},
        {"EMAIL_FORNECEDOR", "contato@são-joão.com.br"},
        {"FONE_FORNECEDOR", "(11) 3333-4444"},
        {"TIPO_CHAVE", "02"},
        {"CHAVE_PIX", "pix@fornecedor.com.br"},
        {"PIX_QRCODE", "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-42665544000052"},
        {"DIGITO_CODIGO_BARRA", "72"},
        {"FATOR_VENCIMENTO", "9876"},
        {"VALOR_DOCUMENTO", 1500.0},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmno"},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"VALOR_MORA", 1.25},
        {"MULTA", 3.0},
        {"VALOR_BRUTO", 1500.5},
        {"TIPO_PESSOA_PAGADOR", "J"},
        {"CNPJ_CPF_PAGADOR", "12.345.678/0001-90"},
        {"RAZAO_SOCIAL_PAGADOR", "Comércio de Peças Ação Ltda"},
        {"TIPO_PESSOA_SACADOR", "F"},
        {"CNPJ_CPF_SACADOR", "123.456.789-09"},
        {"RAZAO_SOCIAL_SACADOR", "José Ávila"},
        {"LINHA_DIGITAVEL_BOLETO", "12345678901234567890123456789012345678901234567890"},
        {"NOME_CONTRIBUINTE", "Comércio de Peças"},
        {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
        {"CODIGO_RECEITA_TRIBUTO", "0220"},
        {"TIPO_CONTRIBUINTE", "1"},
        {"ID_CONTRIBUINTE", "12.345.678/0001-90"},
        {"EXERCICIO", "202503"},
        {"NUMERO_REFERENCIA_TRIBUTO", "REF123"},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 50000.0},
        {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
        {"CODIGO_DIVIDA_ATIVA", ""},
        {"NUMERO_PARCELA_NOTIFICACAO", "3"},
        {"RENAVAM", "00123456789"},
        {"UNIDADE_FEDERATIVA", "SP"},
        {"CODIGO_MUNICIPIO", "3550308"},
        {"PLACA", "ABC1234"},
        {"VALOR_HONORARIO", 12.5},
    }};
    // The expected records show where each number lands: 5 is the sequence in positions 9-13 of a
    // detail record, 4 the count in the batch trailer, 1234,56 the batch total, and 8 the second
    // count of the file trailer.
    Contadores frame{5, 4, 1234.56, 8};
    // Additions 7,00 and deductions 158,05: a payment value of 1.651,55
    // where the modality pays gross − additions + deductions.
    ValoresItemCnab valores{7.0, 158.05, "1234"};
    Contexto c;

    // The context is built once per test, yet tests change lote, item and valores afterwards and
    // render with the same c. Their expectations hold only if c sees those later changes, so it
    // has to refer to the fixture's members and not to a snapshot of them.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "341"); }
    // Changes the batch modality, which decides the form of several records. Call it before a
    // selector such as SegmentoA(c), because the selector looks at the context at that moment, and
    // not just before render.
    void modalidade(const char* m) { lote.Set("MODALIDADE_PAGAMENTO", m); }
};

// Positions 1-14 of every detail record, batch 2, sequence 5.
std::vector<Trecho> detalhe(const std::string& segmento) {
    // Each entry is first position, last position and expected text, counted from 1 with both ends
    // included. Position p is therefore index p - 1 wherever a test uses substr on the rendered
    // string.
    return {{1, 3, "341"}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}
// Adds the zeros in 15-17 that segments A, J, J-52, O and N share. Both segments B start from
// detalhe instead, because they put something else there.
std::vector<Trecho> inicio(const std::string& segmento) {
    return detalhe(segmento) + std::vector<Trecho>{{15, 17, "000"}};
}

// The company and its account, positions 18-102 of both headers.
const std::vector<Trecho> kEmpresa = {
    {18, 18, "2"},
    {19, 32, "12345678000190"},
    {33, 52, brancos(20)},
    {53, 57, "01234"},
    {58, 58, " "},
    {59, 70, "000000098765"},
    {71, 71, " "},
    {72, 72, "X"},
    {73, 102, texto("COMeRCIO DE PEcAS AcaO LTDA", 30)},
};

// The date and time in 144-157 come from the test clock, not from the payment row. In kEmpresa the
// accented letters of the company name are expected unaccented but in lower case, as in COMeRCIO,
// while plain letters become capitals. The mixed case is part of the exact text compared.
TEST_F(ItauRecords, FileHeader) {
    // clang-format off
    ConfereRegistro(it::HeaderArquivo().render(c),
                    std::vector<Trecho>{{1, 3, "341"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 14, brancos(6)}, {15, 17, "080"}} +
                        kEmpresa +
                        std::vector<Trecho>{
                            {103, 132, texto("BANCO ITAU SA", 30)},
                            {133, 142, brancos(10)},
                            {143, 143, "1"},
                            {144, 151, "09032025"},
                            {152, 157, "140509"},
                            {158, 166, zeros(9)},
                            {167, 171, zeros(5)},
                            {172, 240, brancos(69)},
                        });
    // clang-format on
}

TEST_F(ItauRecords, BatchHeaderIsVersion040ForEveryModality) {
    // The modality is the sole varying part and goes to 12-13 as it stands. The house number stays
    // inside the street text, so 143-172 reads RUA DAS FLORES, 100 and the separate number in
    // 173-177 is zeros.
    const auto esperado = [](const std::string& modalidade) {
        return std::vector<Trecho>{{1, 3, "341"},  {4, 7, "0002"},       {8, 8, "1"},     {9, 9, "C"},
                                   {10, 11, "01"}, {12, 13, modalidade}, {14, 16, "040"}, {17, 17, " "}} +
               kEmpresa +
               std::vector<Trecho>{
                   {103, 142, brancos(40)},
                   {143, 172, texto("RUA DAS FLORES, 100", 30)},
                   {173, 177, "00000"},
                   {178, 192, brancos(15)},
                   {193, 212, texto("SaO PAULO", 20)},
                   {213, 217, "01310"},
                   {218, 220, "010"},
                   {221, 222, "SP"},
                   {223, 240, brancos(18)},
               };
    };
    for (const char* m : {"41", "47", "13", "17", "31"}) {
        SCOPED_TRACE(m);
        modalidade(m);
        ConfereRegistro(it::HeaderLote().render(c), esperado(m));
    }
}

// Segment A with positions 18-43 and 105-114 as the case gives them.
std::vector<Trecho> segmentoA(const std::string& camara, const std::vector<Trecho>& conta, const std::string& ispb,
                              const std::string& forma) {
    // The amount in 120-134 is the gross value, 1500,50 as 150050 in cents, without the additions
    // and deductions that segment J of a boleto applies. The name is cut at 30 characters, which
    // ends it at ALIM.
    return inicio("A") + std::vector<Trecho>{{18, 20, camara}} + conta +
           std::vector<Trecho>{
               {44, 73, "DISTRIBUIDORA SaO JOaO DE ALIM"},
               {74, 93, texto("1234", 20)},
               {94, 101, "10032025"},
               {102, 104, "009"},
               {105, 112, ispb},
               {113, 114, forma},
               {115, 119, "00000"},
               {120, 134, "000000000150050"},
               {135, 154, brancos(20)},
               {155, 162, zeros(8)},
               {163, 177, zeros(15)},
               {178, 197, brancos(20)},
               {198, 203, zeros(6)},
               {204, 217, "98765432000110"},
               {218, 229, brancos(12)},
               {230, 230, "0"},
               {231, 240, brancos(10)},
           };
}

TEST_F(ItauRecords, SegmentAByModalityAndFavouredBank) {
    // One row of input and the parts of segment A that depend on it. The first four text fields
    // after the name of the case go into the rows; camara, esperado, ispb and forma are what must
    // come out.
    struct Case {
        const char* nome;
        const char* modalidade;
        const char* banco;
        const char* conta;
        const char* digito;
        const char* camara;
        std::vector<Trecho> esperado;  // 21-43
        const char* ispb;
        const char* forma;
    };
    // For another bank the account fills 30-41 and the trimmed digit is right-aligned in 42-43: "
    // 1X " gives "1X" and "7" gives " 7". An Itaú account uses 37-41 with its digit at 43, and
    // modalities 02 and 10 put zeros there but keep the agency. PIX by key blanks 21-43, whereas
    // PIX by QR code keeps the numeric layout; its agency still reads 00567 because the case
    // clears the bank and account but not the agency.
    const std::vector<Case> cases = {
        // clang-format off
        {"TED to another bank", "41", "237", "123456", " 1X ", "000",
         {{21, 23, "237"}, {24, 28, "00567"}, {29, 29, " "}, {30, 41, "000000123456"}, {42, 43, "1X"}}, "00000000", "00"},
        {"one-character digit", "41", "237", "123456", "7", "000",
         {{21, 23, "237"}, {24, 28, "00567"}, {29, 29, " "}, {30, 41, "000000123456"}, {42, 43, " 7"}}, "00000000", "00"},
        {"no digit", "03", "237", "123456", "", "000",
         {{21, 23, "237"}, {24, 28, "00567"}, {29, 29, " "}, {30, 41, "000000123456"}, {42, 43, "  "}}, "00000000", "00"},
        {"Itaú account", "41", "341", "4567", "8 ", "000",
         {{21, 23, "341"}, {24, 24, "0"}, {25, 28, "0567"}, {29, 29, " "}, {30, 36, "0000000"}, {37, 41, "04567"},
          {42, 42, " "}, {43, 43, "8"}},
         "00000000", "00"},
        {"cheque to an Itaú account", "02", "341", "4567", "8", "000",
         {{21, 23, "341"}, {24, 24, "0"}, {25, 28, "0567"}, {29, 29, " "}, {30, 36, "0000000"}, {37, 41, "00000"},
          {42, 42, " "}, {43, 43, "0"}},
         "00000000", "00"},
        {"payment order at an Itaú account", "10", "341", "4567", "8", "000",
         {{21, 23, "341"}, {24, 24, "0"}, {25, 28, "0567"}, {29, 29, " "}, {30, 36, "0000000"}, {37, 41, "00000"},
          {42, 42, " "}, {43, 43, "0"}},
         "00000000", "00"},
        // clang-format on
        {"PIX by key", "45", "", "", "", "009", {{21, 43, brancos(23)}}, "60746948", "04"},
        {"PIX by QR code, account cleared",
         "47",
         "",
         "",
         "",
         "000",
         {{21, 23, "000"}, {24, 28, "00567"}, {29, 29, " "}, {30, 41, zeros(12)}, {42, 43, "  "}},
         "60746948",
         "04"},
    };
    // Each pass sets the modality, bank, account and digit again, empty ones included, so nothing
    // is left over from the case before. SegmentoA(c) picks the form from these values and must
    // run after they are set.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        modalidade(k.modalidade);
        item.Set("CODIGO_BANCO_FORNECEDOR", k.banco);
        item.Set("CONTA_CORRENTE", k.conta);
        item.Set("DIGITO_CONTA_CORRENTE", k.digito);
        ConfereRegistro(it::SegmentoA(c).render(c), segmentoA(k.camara, k.esperado, k.ispb, k.forma));
    }
}

// The five positions 37-41 are a minimum width, not a limit. The six digits 123456 are kept whole,
// so the record has 241 characters and what follows the account moves one place to the right.
TEST_F(ItauRecords, ItauAccountOfMoreThanFiveDigitsWidensSegmentA) {
    item.Set("CODIGO_BANCO_FORNECEDOR", "341");
    const std::string r = it::SegmentoA(c).render(c);
    EXPECT_EQ(r.size(), 241u);
    EXPECT_EQ(r.substr(36, 6), "123456");
}

// The supplier's address, positions 33-127 of both segments B.
const std::vector<Trecho> kEndereco = {
    {33, 62, "AVENIDA PAULISTA, 1578 - CONJU"}, {63, 82, brancos(20)},  {83, 97, texto("BELA VISTA", 15)},
    {98, 117, texto("SAO PAULO", 20)},          {118, 125, "01310100"}, {126, 127, "SP"},
};

// The two arguments are the parts that vary: the key type in 15-17 and the contact text in
// 128-227, which holds either the e-mail or the PIX key. Unlike the names in the headers and
// segment A, the address here is expected fully in capitals, accented letters included.
std::vector<Trecho> segmentoB(const std::string& chave, const std::string& fim) {
    return detalhe("B") +
           std::vector<Trecho>{
               {15, 17, chave},
               {18, 18, "2"},
               {19, 32, "98765432000110"},
           } +
           kEndereco +
           std::vector<Trecho>{
               {128, 227, texto(fim, 100)},
               {228, 240, brancos(13)},
           };
}

// Modality 47 is also PIX but counts with the ordinary payments here: 15-17 stay blank and the
// e-mail is printed. Only 45 switches to the key type, left-aligned as "02 ", and the key, which
// is put in capitals like the e-mail.
TEST_F(ItauRecords, SegmentBCarriesTheKeyOnlyForPixByKey) {
    for (const char* m : {"41", "47", "31"}) {
        SCOPED_TRACE(m);
        modalidade(m);
        ConfereRegistro(it::SegmentoB().render(c), segmentoB(brancos(3), "CONTATO@SAO-JOAO.COM.BR"));
    }
    modalidade("45");
    ConfereRegistro(it::SegmentoB().render(c), segmentoB("02 ", "PIX@FORNECEDOR.COM.BR"));

    // The same 100 positions treat overflow in two ways. A key of 101 characters is kept and makes
    // the record 241 long, while an e-mail of 101 is cut so that the record keeps its width. Index
    // 17 is position 18, where person type F prints 1 and J prints 2.
    item.Set("TIPO_PESSOA_FAVORECIDO", "F");
    item.Set("CHAVE_PIX", std::string(101, 'k'));
    const std::string longa = it::SegmentoB().render(c);
    EXPECT_EQ(longa.substr(17, 1), "1");
    EXPECT_EQ(longa.size(), 241u) << "a key is never cut";
    modalidade("41");
    item.Set("EMAIL_FORNECEDOR", std::string(101, 'e'));
    EXPECT_EQ(it::SegmentoB().render(c).substr(127, 100), std::string(100, 'E')) << "an e-mail is cut to 100";
}

// valor fills both 100-114 and 153-167, so the two amounts must agree. Between them come the
// deductions, 158,05, and then 4,25, which is interest 1,25 plus fine 3,00 from the item and not
// the additions of 7,00 held in valores.
std::vector<Trecho> segmentoJ(const std::vector<Trecho>& barras, const std::string& valor) {
    return inicio("J") + barras +
           std::vector<Trecho>{
               {62, 91, "DISTRIBUIDORA SaO JOaO DE ALIM"},
               {92, 99, "15032025"},
               {100, 114, valor},
               {115, 129, "000000000015805"},
               {130, 144, "000000000000425"},
               {145, 152, "10032025"},
               {153, 167, valor},
               {168, 182, zeros(15)},
               {183, 202, texto("1234", 20)},
               {203, 240, brancos(38)},
           };
}

// The barcode is put together from separate columns: only the first character of the stored digit
// 72 is used, and the value in 27-36 is the document value 1500,00, not the gross 1500,50. The
// free field fills 25 positions in capitals, with ç as C. The amount paid is 1500,50 - 7,00 +
// 158,05 = 1651,55.
TEST_F(ItauRecords, SegmentJOfABoletoBuildsTheBarcodeAndPaysTheNetValue) {
    for (const char* m : {"30", "31"}) {
        SCOPED_TRACE(m);
        modalidade(m);
        ConfereRegistro(it::SegmentoJ(c).render(c), segmentoJ({{18, 20, "237"},
                                                               {21, 21, "9"},
                                                               {22, 22, "7"},
                                                               {23, 26, "9876"},
                                                               {27, 36, "0000150000"},
                                                               {37, 61, "1234567890ABCDEFGHIJCLMNO"}},
                                                              "000000000165155"));
    }
}

TEST_F(ItauRecords, SegmentJOfAPixPaymentHasNoBarcodeAndPaysTheGrossValue) {
    modalidade("47");
    ConfereRegistro(it::SegmentoJ(c).render(c), segmentoJ({{18, 61, zeros(44)}}, "000000000150050"));
}

// Payer and favoured party take the same shape: person type, document zero-filled to 15 digits,
// name in 40 positions. The favoured name is exactly 40 characters long here, so it is neither cut
// nor padded. Position 132 onwards depends on the modality and comes from the caller.
std::vector<Trecho> segmentoJ52(const std::vector<Trecho>& fim) {
    // clang-format off
    return inicio("J") + std::vector<Trecho>{
                             {18, 19, "52"},
                             {20, 20, "2"},
                             {21, 35, "012345678000190"},
                             {36, 75, texto("COMERCIO DE PECAS ACAO LTDA", 40)},
                             {76, 76, "2"},
                             {77, 91, "098765432000110"},
                             {92, 131, "DISTRIBUIDORA SAO JOAO DE ALIMENTOS LTDA"},
                         } +
           // clang-format on
           fim;
}

TEST_F(ItauRecords, SegmentJ52CarriesTheGuarantorOfABoletoOrTheQrCodeOfAPixPayment) {
    modalidade("31");
    ConfereRegistro(it::SegmentoJ52(c).render(c), segmentoJ52({{132, 132, "1"},
                                                               {133, 147, "000012345678909"},
                                                               {148, 187, texto("JOSE AVILA", 40)},
                                                               {188, 240, brancos(53)}}));
    // For modality 47 the guarantor gives way to the QR code in 132-208 and the key in 209-240.
    // Both keep the case in which they are stored, unlike the key in segment B, because changing
    // the letters of a QR code would change its content.
    modalidade("47");
    const std::string qr = item.FieldByName("PIX_QRCODE")->AsString();
    ConfereRegistro(it::SegmentoJ52(c).render(c),
                    segmentoJ52({{132, 208, texto(qr, 77)}, {209, 240, texto("pix@fornecedor.com.br", 32)}}));

    // One character more than the 77 of the field. The record grows to 241 instead of losing the
    // end of the code.
    item.Set("PIX_QRCODE", std::string(78, 'q'));
    EXPECT_EQ(it::SegmentoJ52(c).render(c).size(), 241u) << "the QR code is never cut";
}

// The stored line has 50 characters and the record keeps the first 48. The taxpayer's name stays
// as typed, accents and small letters included, so this record has more bytes than characters.
// Both amounts carry the net 1651,55.
TEST_F(ItauRecords, SegmentO) {
    modalidade("13");
    // clang-format off
    ConfereRegistro(it::SegmentoO().render(c), inicio("O") + std::vector<Trecho>{
                                                                 {18, 65, "123456789012345678901234567890123456789012345678"},
                                                                 {66, 95, texto("Comércio de Peças", 30)},
                                                                 {96, 103, "15032025"},
                                                                 {104, 106, "REA"},
                                                                 {107, 121, "000000000165155"},
                                                                 {122, 136, "000000000165155"},
                                                                 {137, 144, "10032025"},
                                                                 {145, 159, zeros(15)},
                                                                 {160, 174, brancos(15)},
                                                                 {175, 194, texto("1234", 20)},
                                                                 {195, 240, brancos(46)},
                                                             });
    // clang-format on
}

// Width is counted in characters here. The ã takes two bytes in UTF-8, so size() would give 241
// for a correct record, and a cut at 30 bytes would end the name one letter too early. Hence the
// utf8 helpers in place of size() and substr.
TEST_F(ItauRecords, SegmentOKeepsThirtyCharactersOfTheTaxpayersName) {
    modalidade("13");
    item.Set("NOME_CONTRIBUINTE", "Prefeitura Municipal de São José dos Campos");
    const std::string r = it::SegmentoO().render(c);
    EXPECT_EQ(platform::utf8::length(r), 240u);
    EXPECT_EQ(platform::utf8::substr(r, 65, 30), "Prefeitura Municipal de São Jo");
}

// Covers lengths that the table of cases leaves out. The agency field is a fixed 0 at position 24
// plus four digits: 56789 is cut to 5678 and gives 05678, whereas the shorter 567 of the fixture
// is zero-filled to 00567.
TEST_F(ItauRecords, SegmentAFillsAShortNameAndReadsTheItauAccountAsStored) {
    modalidade("41");
    item.Set("RAZAO_SOCIAL_FAVORECIDO", "Ana");
    item.Set("CODIGO_BANCO_FORNECEDOR", "341");
    item.Set("CODIGO_AGENCIA_FORNECEDOR", "56789");
    item.Set("CONTA_CORRENTE", "4567");
    item.Set("DIGITO_CONTA_CORRENTE", " 8");
    const std::string r = it::SegmentoA(c).render(c);
    EXPECT_EQ(r.size(), 240u);
    EXPECT_EQ(r.substr(43, 30), texto("ANA", 30)) << "the name is filled with spaces";
    EXPECT_EQ(r.substr(23, 5), "05678") << "the agency keeps its first four characters";
    EXPECT_EQ(r.substr(41, 2), " 8") << "the digit is trimmed before its one position";
}

// The bank code is compared as a number after trimming, so spaces and a leading zero make no
// difference, while text that is not a number, such as 341X or an empty value, counts as another
// bank without raising an error. Comparing addresses works because each form is one lasting object
// that SegmentoA returns by reference.
TEST_F(ItauRecords, OnlyTheNumber341IsAnItauAccount) {
    modalidade("41");
    struct Case {
        const char* banco;
        bool itau;
    };
    for (const Case& k : {Case{"341", true}, Case{" 341 ", true}, Case{"0341", true}, Case{"341X", false},
                          Case{"3410", false}, Case{"", false}}) {
        item.Set("CODIGO_BANCO_FORNECEDOR", k.banco);
        EXPECT_EQ(&it::SegmentoA(c), k.itau ? &it::SegmentoAItau() : &it::SegmentoAOutroBanco()) << k.banco;
    }
}

// Amounts in segment N have 14 digits, one fewer than in segments A and J, so these strings cannot
// be shared with those tests. pago is the net value, 1651,55.
TEST_F(ItauRecords, SegmentNPerTax) {
    const std::string taxpayer = "12345678000190";
    const std::string bruto = "00000000150050", pago = "00000000165155", acrescimos = "00000000000700";
    struct Case {
        const char* modalidade;
        std::vector<Trecho> imposto;  // 18-165
    };
    // The order of fine and interest depends on the tax: 18 prints 3,00 before 1,25, and 22 the
    // reverse. For 18 the percentage is 1651,55 / 50000,00 = 3,3031 %, printed as 0330. For 25 and
    // 27, which differ just in 18-19, the year, RENAVAM and town code keep their first 4, 9 and 5
    // characters, and the plate ABC1234 loses its letters and becomes 0001234.
    const std::vector<Case> cases = {
        {"17",
         // clang-format off
         {{18, 19, "01"}, {20, 23, "2100"}, {24, 29, "202503"}, {30, 43, taxpayer}, {44, 57, bruto},
          {58, 71, acrescimos}, {72, 85, zeros(14)}, {86, 99, pago}, {100, 107, "10032025"}, {108, 165, brancos(58)}}},
        {"16",
         {{18, 19, "02"}, {20, 23, "0220"}, {24, 24, "1"}, {25, 38, taxpayer}, {39, 46, "00202503"},
          {47, 63, "00000000000REF123"}, {64, 77, bruto}, {78, 91, zeros(14)}, {92, 105, acrescimos}, {106, 119, pago},
          {120, 127, "15032025"}, {128, 135, "10032025"}, {136, 165, brancos(30)}}},
        {"18",
         {{18, 19, "03"}, {20, 23, "0220"}, {24, 24, "1"}, {25, 38, taxpayer}, {39, 46, "00202503"},
          {47, 55, "005000000"}, {56, 59, "0330"}, {60, 63, brancos(4)}, {64, 77, bruto}, {78, 91, "00000000000300"},
          {92, 105, "00000000000125"}, {106, 119, pago}, {120, 127, "15032025"}, {128, 135, "10032025"},
          {136, 165, brancos(30)}}},
        {"22",
         {{18, 19, "05"}, {20, 23, "0220"}, {24, 24, "1"}, {25, 38, taxpayer}, {39, 50, "110042490114"},
          {51, 63, zeros(13)}, {64, 69, "202503"}, {70, 82, "0000000000003"}, {83, 96, bruto},
          {97, 110, "00000000000125"}, {111, 124, "00000000000300"}, {125, 138, pago}, {139, 146, "15032025"},
          {147, 154, "10032025"}, {155, 165, brancos(11)}}},
        {"25",
         {{18, 19, "07"}, {20, 23, brancos(4)}, {24, 24, "1"}, {25, 38, taxpayer}, {39, 42, "2025"},
          {43, 51, "001234567"}, {52, 53, "SP"}, {54, 58, "35503"}, {59, 65, "0001234"}, {66, 66, "3"},
          {67, 80, pago}, {81, 94, "00000000015805"}, {95, 108, pago}, {109, 116, "15032025"},
          {117, 124, "10032025"}, {125, 165, brancos(41)}}},
        {"27",
         {{18, 19, "08"}, {20, 23, brancos(4)}, {24, 24, "1"}, {25, 38, taxpayer}, {39, 42, "2025"},
          {43, 51, "001234567"}, {52, 53, "SP"}, {54, 58, "35503"}, {59, 65, "0001234"}, {66, 66, "3"},
          {67, 80, pago}, {81, 94, "00000000015805"}, {95, 108, pago}, {109, 116, "15032025"},
          {117, 124, "10032025"}, {125, 165, brancos(41)}}},
        // clang-format on
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.modalidade);
        modalidade(k.modalidade);
        // SegmentoN is chosen by the modality text and gives a null pointer when that modality has
        // no segment N, as for 13 below. A caller has to test the pointer before rendering;
        // ASSERT_NE ends the test here instead of dereferencing null.
        const Registro* n = it::SegmentoN(k.modalidade);
        ASSERT_NE(n, nullptr);
        ConfereRegistro(n->render(c), inicio("N") + k.imposto +
                                          std::vector<Trecho>{{166, 195, texto("COMeRCIO DE PEcAS", 30)},
                                                              {196, 215, texto("1234", 20)},
                                                              {216, 240, brancos(25)}});
    }
    EXPECT_EQ(it::SegmentoN("13"), nullptr);
}

TEST_F(ItauRecords, DarfSimplesPercentageRoundsHalvesToEven) {
    modalidade("18");
    // With additions and deductions at zero the amount paid equals VALOR_BRUTO, so each case
    // states its quotient directly.
    valores = {0, 0, "1234"};
    struct Case {
        double pago;
        double receita;
        const char* percentual;
    };
    // The result is in hundredths of a percent, zero-filled to four digits. 1,25 / 1000 is 0,125
    // %, or 12,5 hundredths, and goes down to 12; 1,35 / 1000 gives 13,5 and goes up to 14. Both
    // are needed: rounding halves up would give 13 for the first, and cutting would give 13 for
    // the second.
    const std::vector<Case> cases = {
        {1000.0, 50000.0, "0200"},                          // 2,00 %
        {0.25, 100.0, "0025"},     {1.25, 1000.0, "0012"},  // 12,5 to even
        {1.35, 1000.0, "0014"},                             // 13,5 to even
        {100.0, 100.0, "10000"},                            // 100 % widens the record
    };
    for (const auto& k : cases) {
        item.Set("VALOR_BRUTO", k.pago);
        item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", k.receita);
        EXPECT_EQ(it::PercentualDarfSimples(c), k.percentual) << k.pago << " / " << k.receita;
    }
    // A null accumulated revenue leaves nothing to divide by, and the function throws rather than
    // print a made-up percentage.
    item.Set("VALOR_RECEITA_BRUTA_ACUMULADA", Value());
    EXPECT_THROW(it::PercentualDarfSimples(c), std::runtime_error);
}

// The form follows the argument of SegmentoBTributo, not the batch row, which stays at 41
// throughout this test. For 22 the telephone is reduced to its digits and left-aligned in 11
// positions, followed by the additions, 7,00, and the fees, 12,50. Positions 15-32, where the
// other segment B has key type and document, are blank.
TEST_F(ItauRecords, TributeSegmentBCarriesTheGareFieldsOnlyForGare) {
    const auto esperado = [](const std::vector<Trecho>& gare) {
        return detalhe("B") +
               std::vector<Trecho>{
                   {15, 32, brancos(18)},
               } +
               kEndereco + gare + std::vector<Trecho>{{167, 240, brancos(74)}};
    };
    for (const char* m : {"16", "17", "18", "25", "27"}) {
        SCOPED_TRACE(m);
        ConfereRegistro(it::SegmentoBTributo(m).render(c), esperado({{128, 166, brancos(39)}}));
    }
    ConfereRegistro(it::SegmentoBTributo("22").render(c),
                    esperado({{128, 138, "1133334444 "}, {139, 152, "00000000000700"}, {153, 166, "00000000001250"}}));
}

TEST_F(ItauRecords, BatchTrailerOfEachBatchKind) {
    const std::string total14 = "00000000123456", total18 = "000000000000123456";
    struct Case {
        const char* tipo;
        std::vector<Trecho> resto;  // 24-240
    };
    // The kinds differ mainly in 38-51: N1 repeats the total, N_IPVA_DPVAT prints the deductions,
    // and the other N kinds print zeros. O and the payment kinds use an 18-digit total instead of
    // 14. The empty kind expects the same trailer as AB and J52, which makes that form the
    // fallback.
    const std::vector<Case> cases = {
        {"N1",
         {{24, 37, total14},
          {38, 51, total14},
          {52, 65, "00000000000700"},
          {66, 79, total14},
          {80, 240, brancos(161)}}},
        {"N2",
         {{24, 37, total14},
          {38, 51, zeros(14)},
          {52, 65, "00000000000700"},
          {66, 79, total14},
          {80, 240, brancos(161)}}},
        {"N3",
         {{24, 37, total14},
          {38, 51, zeros(14)},
          {52, 65, "00000000000700"},
          {66, 79, total14},
          {80, 240, brancos(161)}}},
        {"N5",
         {{24, 37, total14},
          {38, 51, zeros(14)},
          {52, 65, "00000000000700"},
          {66, 79, total14},
          {80, 240, brancos(161)}}},
        {"N_IPVA_DPVAT",
         {{24, 37, total14},
          {38, 51, "00000000015805"},
          {52, 65, "00000000000700"},
          {66, 79, total14},
          {80, 240, brancos(161)}}},
        {"O", {{24, 41, total18}, {42, 56, "000000000123456"}, {57, 240, brancos(184)}}},
        {"AB", {{24, 41, total18}, {42, 59, zeros(18)}, {60, 240, brancos(181)}}},
        {"J52", {{24, 41, total18}, {42, 59, zeros(18)}, {60, 240, brancos(181)}}},
        {"", {{24, 41, total18}, {42, 59, zeros(18)}, {60, 240, brancos(181)}}},
    };
    const it::LeiauteItau leiaute;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tipo);
        // Somas() must be filled before TrailerLote, since the kind stored there selects the
        // trailer. It is assigned through a const layout, so the sums have to stay writable in a
        // const object. The whole value is replaced on each pass, leaving nothing from the
        // previous kind.
        leiaute.Somas() = {k.tipo, 7.0, 158.05};
        ConfereRegistro(
            leiaute.TrailerLote(c).render(c),
            std::vector<Trecho>{{1, 3, "341"}, {4, 7, "0002"}, {8, 8, "5"}, {9, 17, brancos(9)}, {18, 23, "000004"}} +
                k.resto);
    }
}

// Positions 18-23 take the number of batches from the batch row, 3, and 24-29 the record count
// from the frame, 8. The batch number is the fixed 9999, not the 0002 of the current batch.
TEST_F(ItauRecords, FileTrailer) {
    ConfereRegistro(it::TrailerArquivo().render(c), {{1, 3, "341"},
                                                     {4, 7, "9999"},
                                                     {8, 8, "9"},
                                                     {9, 17, brancos(9)},
                                                     {18, 23, "000003"},
                                                     {24, 29, "000008"},
                                                     {30, 240, brancos(211)}});
}

}  // namespace
}  // namespace cnab240::testing
