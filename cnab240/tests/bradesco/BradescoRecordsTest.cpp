// Every Bradesco record against its position table, with a fixed clock and
// one row of each query; the forms a record takes by modality and bank.
#include <gtest/gtest.h>

#include "cnab240/Frame.h"
#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/SegmentoW.h"
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "cnab240/tests/Cnab240TestRows.h"
#include "core/TextRoutines.h"

namespace cnab240::testing {
namespace {

using platform::DateTime;
using platform::Value;
namespace bd = cnab240::bradesco;

// Takes the day first, as Brazilian dates are written, and swaps the order for fromDate: dia(10,
// 3, 2025) is 10 March 2025.
DateTime dia(int d, int m, int y) { return DateTime::fromDate(y, m, d); }

// Joins two lists of expected stretches so that a record can be spelled out as common start +
// specific middle + common end. The left operand is taken by value and extended, so neither source
// list changes and the order is kept. The test of segment N18 relies on that order when it
// replaces an entry by index.
std::vector<Trecho> operator+(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In the 30 positions 33-62 of segment B this text leaves one trailing blank; in the 79 positions
// of J-52 it leaves fifty.
const char* const kQr = "00020126BR.GOV.BCB.PIX0136abc";  // 29 characters
// Must stay in step with three columns of the item row: the 14 digits of CNPJ_FAVORECIDO, the 8 of
// CODIGO_ISPB and the 1 of TIPO_CONTA, 23 characters in all. The records pad it to 40 in segment A
// and to 65 in segment B.
const char* const kInformacaoPix = "98765432000110607469481";

// Rows, counters and amounts that every record is rendered from. GoogleTest builds a new fixture
// object for each test, so a column changed in one test is back to its value here in the next;
// within a test, though, changes stay until they are set again, which matters in the loops over
// cases.
class BradescoRecords : public ::testing::Test {
protected:
    // NUMERO_PAGAMENTO 42 comes out as 000042 in the file header. DATA_PAGAMENTO, 10/03/2025, is
    // one day after the fixed clock, so a record that took one date for the other would fail.
    Linhas pagamento{{
        {"SEQUENCIAL_PAGAMENTO", 10.0},
        {"DATA_PAGAMENTO", dia(10, 3, 2025)},
        {"NUMERO_PAGAMENTO", 42.0},
        {"REMESSA_PIX", 1.0},
    }};
    // The values are deliberately in raw form, and the headers show what each becomes: the CNPJ
    // loses its punctuation, the account digit x becomes X, CEP 1310 becomes 01310, its complement
    // 10 becomes 010 and sp becomes SP. The agreement has 12 characters, which lets the batch
    // header show its cut to nine.
    Linhas parametro{{
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12.345.678/0001-90"},
        {"CODIGO_CONVENIO_PAGAMENTO", "ABC123456789"},
        {"CODIGO_AGENCIA", "1234"},
        {"DIGITO_AGENCIA", "5"},
        {"NUMERO_CONTA", "98765"},
        {"DIGITO_CONTA", "x"},
        {"RAZAO_SOCIAL_EMPRESA", "São João"},
        {"ENDERECO", "Rua das Flores, 100"},
        {"CIDADE", "São Paulo"},
        {"CEP", "1310"},
        {"COMPLEMENTO_CEP", "10"},
        {"UF", "sp"},
    }};
    // The batch number 2 and the number of batches 3 differ, so the batch records (0002) and the
    // file trailer (000003) show which of the two they read.
    Linhas lote{{
        {"NUMERO_LOTE", 2.0},
        {"QTDE_LOTES", 3.0},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "1"},
    }};
    // One item with the columns of every modality filled at once: account, Pix, boleto, bill and
    // taxes. Each record has to pick its own columns out of it, and a test changes just those its
    // cases depend on. FINALIDADE_DOC is 5 here and 1 in the batch, so the 05 and 00005 expected
    // in segment A point to the item's value.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "5"},
        {"CODIGO_BANCO_FORNECEDOR", "341"},
        {"CODIGO_AGENCIA_FORNECEDOR", "567"},
        {"DIGITO_AGENCIA_FORNECEDOR", "8"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", " 1X "},
        {"TIPO_CONTA_TITULO_PAGAR", "1"},
        {"RAZAO_SOCIAL_FAVORECIDO", "Distribuidora São João de Alimentos Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
        {"ENDERECO_FORNECEDOR", "Rua São Bento, 12"},
        {"BAIRRO_FORNECEDOR", "Bela Vista"},
        {"CIDADE_FORNECEDOR", "São Paulo"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"UF_FORNECEDOR", "sp"},
        {"TIPO_CHAVE", "02"},
        {"CHAVE_PIX", "pix@fornecedor.com.br"},
        {"PIX_QRCODE", kQr},
        {"CODIGO_ISPB", "60746948"},
        {"TIPO_CONTA", "1"},
        {"DIGITO_CODIGO_BARRA", "72"},
        {"FATOR_VENCIMENTO", "9876"},
        {"VALOR_DOCUMENTO", 1500.0},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmno"},
        {"DATA_VENCIMENTO_ORIGINAL", dia(15, 3, 2025)},
        {"DATA_VENCIMENTO_SEM_FORMATO", dia(15, 3, 2025)},
        {"CODIGO_INDICE", "9"},
        {"VALOR_BRUTO", 1500.5},
        {"ABATIMENTO", 5.0},
        {"VALOR_MORA", 1.25},
        {"MULTA", 3.0},
        {"TIPO_PESSOA_PAGADOR", "J"},
        {"CNPJ_CPF_PAGADOR", "12.345.678/0001-90"},
        {"RAZAO_SOCIAL_PAGADOR", "Comércio de Peças Ação Ltda"},
        {"TIPO_PESSOA_SACADOR", "F"},
        {"CNPJ_CPF_SACADOR", "123.456.789-09"},
        {"RAZAO_SOCIAL_SACADOR", "José Ávila"},
        {"CODIGO_BARRA_BOLETO", "83690000001500380048100800916533000120000000"},
        {"DATA_VENCIMENTO_BOLETO", dia(20, 3, 2025)},
        {"DATA_PAGAMENTO_BOLETO", dia(10, 3, 2025)},
        {"NOSSO_NUMERO", "NN-778899"},
        {"PAGAMENTO_FGTS", 1.0},
        {"NOME_CONTRIBUINTE", "Comércio de Peças"},
        {"CODIGO_RECEITA_TRIBUTO", "0220"},
        {"TIPO_CONTRIBUINTE", "1"},
        {"ID_CONTRIBUINTE", "12.345.678/0001-90"},
        {"EXERCICIO", "202503"},
        {"NUMERO_REFERENCIA_TRIBUTO", "REF123"},
        {"VALOR_OUTRAS_ENTIDADES", 2.5},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0},
        {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
        {"CODIGO_DIVIDA_ATIVA", ""},
        {"NUMERO_PARCELA_NOTIFICACAO", "3"},
        {"NUMERO_TITULO", "NF-2025/77"},
        {"DESPESAS", 1.0},
        {"TAXA_BOLETO", 2.0},
        {"DESCONTO", 0.0},
        {"TIPO_DESCONTO", "V"},
        {"DATA_DESCONTO1", Value()},
        {"DESCONTO_DIARIO", 2.0},
        {"ID_FGTS", "FGTS123"},
        {"NUMERO_LACRE_CONECT_SOCIAL", "12345"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "6"},
    }};
    // In order: the record sequence 5 (00005 at 9-13 of the details), the 4 records and the total
    // 1.234,56 of the batch trailer, and the 8 records of the file trailer. Four distinct values
    // keep one counter from passing for another.
    Contadores frame{5, 4, 1234.56, 8};
    // What ValoresItem gives for this row today (see ItemValues).
    ValoresItemCnab valores{7.25, 17.0, "D1234"};
    // Sees the rows above as they are at render time: the tests change columns after SetUp and do
    // not rebuild it. Tests may also point c.Item at other amounts or move c.Agora.
    Contexto c;

    // Ties the context to this object's rows, with 237 as the paying bank and the amounts of
    // valores as the item's. The modality stays 01 in both batch and item until a test calls
    // modalidade.
    void SetUp() override { c = ContextoDeTeste(pagamento, parametro, lote, item, frame, valores, "237"); }
    // The batch's modality, which is also its items'.
    void modalidade(const char* m) {
        // Set both rows together; changing just one would leave an item whose modality disagrees
        // with its batch, and the expected texts assume they match.
        lote.Set("MODALIDADE_PAGAMENTO", m);
        item.Set("MODALIDADE_PAGAMENTO", m);
    }
};

// Positions 1-14 of every detail record, batch 2, sequence 5.
std::vector<Trecho> detalhe(const std::string& segmento) {
    return {{1, 3, "237"}, {4, 7, "0002"}, {8, 8, "3"}, {9, 13, "00005"}, {14, 14, segmento}};
}
// The start of segments A, J, O and N, with 15-17 as 0 and 00. Segments B and J-52 begin with
// detalhe instead, because they fill 15-17 in their own way: blanks or the key type in B, a blank
// and an instruction code in J-52.
std::vector<Trecho> inicio(const std::string& segmento) {
    return detalhe(segmento) + std::vector<Trecho>{{15, 15, "0"}, {16, 17, "00"}};
}

// The company and its account, positions 18-102 of both headers, with the
// agreement as each header writes it.
std::vector<Trecho> empresa(const std::string& convenio) {
    // Names in the headers come out in capitals, except that an accented small letter loses its
    // accent and stays small: São João gives SaO JOaO. These are 8 characters, so 22 blanks
    // complete the 30 of 73-102. Segment B's address and J-52's names are expected fully in
    // capitals, so the two forms must not be interchanged.
    return {
        {18, 18, "2"},
        {19, 32, "12345678000190"},
        {33, 52, texto(convenio, 20)},
        {53, 57, "01234"},
        {58, 58, "5"},
        {59, 70, "000000098765"},
        {71, 71, "X"},
        {72, 72, " "},
        {73, 102, "SaO JOaO" + brancos(22)},
    };
}

// The date and time at 144-157 are the fixed clock's, 09/03/2025 14:05:09, not the payment date of
// 10/03. The agreement goes out here with all its 12 characters, unlike in the batch header.
TEST_F(BradescoRecords, FileHeaderCarriesThePixMarkOfThePayment) {
    const auto esperado = [](const std::string& pix) {
        return std::vector<Trecho>{{1, 3, "237"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 17, brancos(9)}} +
               empresa("ABC123456789") +
               std::vector<Trecho>{
                   {103, 132, texto("BANCO BRADESCO", 30)},
                   {133, 142, brancos(10)},
                   {143, 143, "1"},
                   {144, 151, "09032025"},
                   {152, 157, "140509"},
                   {158, 163, "000042"},
                   {164, 166, "089"},
                   {167, 171, "01600"},
                   {172, 191, texto(pix, 20)},
                   {192, 240, brancos(49)},
               };
    };
    // A zero and a null in REMESSA_PIX both leave 172-191 blank. The null case matters because a
    // payment row may simply have no value there, and the header must still be written.
    const struct {
        Value remessaPix;
        std::string marca;
    } casos[] = {{Value(1.0), "PIX"}, {Value(0.0), ""}, {Value(), ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.marca);
        pagamento.Set("REMESSA_PIX", caso.remessaPix);
        // The mark follows the payment, whatever the batches hold.
        for (const char* m : {"01", "45"}) {
            modalidade(m);
            ConfereRegistro(bd::Tabelas().HeaderArquivo.render(c), esperado(caso.marca));
        }
    }
}

// The 12-character agreement ABC123456789 is cut to ABC123456 and then padded to the 20 positions
// of 33-52. The street and its number stay together in 143-172, so the separate positions 173-177
// are blank.
TEST_F(BradescoRecords, BatchHeaderVersionByModalityAndTheAgreementCutToNine) {
    const auto esperado = [](const std::string& m, const std::string& versao) {
        return std::vector<Trecho>{{1, 3, "237"},  {4, 7, "0002"}, {8, 8, "1"},      {9, 9, "C"},
                                   {10, 11, "01"}, {12, 13, m},    {14, 16, versao}, {17, 17, " "}} +
               empresa("ABC123456") +
               std::vector<Trecho>{
                   {103, 142, brancos(40)},
                   {143, 172, texto("RUA DAS FLORES, 100", 30)},
                   {173, 177, brancos(5)},
                   {178, 192, brancos(15)},
                   {193, 212, texto("SaO PAULO", 20)},
                   {213, 217, "01310"},
                   {218, 220, "010"},
                   {221, 222, "SP"},
                   {223, 224, "01"},
                   {225, 240, brancos(16)},
               };
    };
    // Three layout versions are in use: 045 for credits, transfers and Pix, 040 for boletos (30
    // and 31), 012 for bills and taxes. A new modality needs a version here as well as its
    // segments, since VersaoLeiauteLote throws for one it does not know.
    const std::pair<const char*, const char*> versoes[] = {
        {"01", "045"}, {"02", "045"}, {"03", "045"}, {"41", "045"}, {"43", "045"}, {"44", "045"},
        {"45", "045"}, {"47", "045"}, {"30", "040"}, {"31", "040"}, {"11", "012"}, {"16", "012"},
        {"17", "012"}, {"18", "012"}, {"21", "012"}, {"22", "012"}, {"23", "012"}, {"24", "012"},
    };
    for (const auto& [m, versao] : versoes) {
        SCOPED_TRACE(m);
        modalidade(m);
        ConfereRegistro(bd::Tabelas().HeaderLote.render(c), esperado(m, versao));
    }
    // "05" passes the account check but has no version: its items are
    // refused before the file exists, and a header never goes out short.
    EXPECT_THROW(bd::VersaoLeiauteLote("05"), std::runtime_error);
}

// Pix (45 and 47) gives 009 whatever the bank. Otherwise a favoured party at bank 237 gives 000,
// and only for another bank does the modality decide: 03 gives 700, 41, 43 and 44 give 018, and 01
// and 02 give 000. The case 0237 with 41 gives 000 and not 018, so a leading zero does not make it
// another bank.
TEST_F(BradescoRecords, ClearingChannelTable) {
    const struct {
        const char* banco;
        const char* modalidade;
        const char* canal;
    } casos[] = {
        {"237", "45", "009"}, {"237", "47", "009"},  {"237", "01", "000"}, {"237", "03", "000"},
        {"237", "41", "000"}, {"0237", "41", "000"}, {"1", "03", "700"},   {"341", "03", "700"},
        {"341", "45", "009"}, {"341", "47", "009"},  {"341", "41", "018"}, {"341", "43", "018"},
        {"341", "44", "018"}, {"341", "01", "000"},  {"341", "02", "000"}, {"", "01", "000"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(bd::CanalCompensacao(k.banco, k.modalidade), k.canal) << k.banco << "/" << k.modalidade;
}

// Segment A from 44 on, with positions 178-226 as the form gives them.
std::vector<Trecho> finalA(const std::vector<Trecho>& de178a226) {
    // The caller must supply the whole of 178-226, the stretch where Pix and account transfers
    // differ. The name is the first 30 characters of the favoured party's, cut in the middle of
    // Alimentos. The amount at 120-134 is in cents, 1.500,50 as 150050, and D1234 is the item's
    // TIPO followed by its sequence number.
    return std::vector<Trecho>{
               {44, 73, "DISTRIBUIDORA SaO JOaO DE ALIM"},
               {74, 93, texto("D1234", 20)},
               {94, 101, "10032025"},
               {102, 104, "BRL"},
               {105, 119, zeros(15)},
               {120, 134, "000000000150050"},
               {135, 154, brancos(20)},
               {155, 162, zeros(8)},
               {163, 177, zeros(15)},
           } +
           de178a226 + std::vector<Trecho>{{227, 229, brancos(3)}, {230, 230, "0"}, {231, 240, brancos(10)}};
}

// The purpose 5 is written in one of two places: as 05 at 218-219 for modality 03, or as 00005 at
// 220-224 for 41, 43 and 44. Credits 01 and 02 leave both blank. The account type at 225-226
// follows the same split: 12 and 02 give PP and 1 gives CC, but for 01 and 02 it is blank even
// when the column holds 12.
TEST_F(BradescoRecords, SegmentAOfCreditDocAndTed) {
    const struct {
        const char* modalidade;
        const char* banco;
        const char* tipoConta;
        const char* canal;
        std::string doc, ted, tipo;
    } casos[] = {
        {"41", "341", "12", "018", brancos(2), "00005", "PP"},
        {"43", "341", "02", "018", brancos(2), "00005", "PP"},
        {"44", "341", "1", "018", brancos(2), "00005", "CC"},
        {"03", "1", "1", "700", "05", brancos(5), "CC"},
        {"03", "237", "12", "000", "05", brancos(5), "PP"},
        {"01", "237", "12", "000", brancos(2), brancos(5), brancos(2)},
        {"01", "341", "1", "000", brancos(2), brancos(5), brancos(2)},
        {"02", "341", "1", "000", brancos(2), brancos(5), brancos(2)},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.modalidade) + " to " + k.banco);
        modalidade(k.modalidade);
        item.Set("CODIGO_BANCO_FORNECEDOR", k.banco);
        item.Set("TIPO_CONTA_TITULO_PAGAR", k.tipoConta);
        // Pads the bank to the three digits of 21-23, so 1 becomes 001. A code in the table may
        // have at most three characters: the subtraction is unsigned and would wrap to a huge
        // count for a longer one.
        const std::string banco = std::string(3 - std::string(k.banco).size(), '0') + k.banco;
        // clang-format off
        ConfereRegistro(bd::Tabelas().A.render(c),
                        inicio("A") +
                            std::vector<Trecho>{
                                {18, 20, k.canal},
                                {21, 23, banco},
                                {24, 28, "00567"},
                                {29, 29, "8"},
                                {30, 41, "000000123456"},
                                {42, 42, "1"},
                                {43, 43, "X"},
                            } +
                            finalA({{178, 217, brancos(40)}, {218, 219, k.doc}, {220, 224, k.ted}, {225, 226, k.tipo}}));
        // clang-format on
    }
}

// The column is trimmed before it is split, so " 1X " gives 1 at 42 and X at 43; without the trim,
// 42 would hold a blank. A single digit goes to 42 and leaves 43 blank. The substr offsets count
// from zero, so 41 and 42 are positions 42 and 43.
TEST_F(BradescoRecords, AccountDigitOfOneOrTwoCharacters) {
    for (const auto& [digito, d42, d43] : {std::tuple{" 1X ", "1", "X"}, std::tuple{"7", "7", " "}}) {
        item.Set("DIGITO_CONTA_CORRENTE", digito);
        const std::string r = bd::Tabelas().A.render(c);
        EXPECT_EQ(r.substr(41, 1), d42);
        EXPECT_EQ(r.substr(42, 1), d43);
    }
}

// Bank, branch and account at 21-43 are blank even though the item has them filled, since Pix
// finds the account by key or QR code. The purpose and account type codes at 218-226 are blank
// too. Running both banks shows that the paying bank's own clients get the same record and the
// same channel 009.
TEST_F(BradescoRecords, SegmentAOfPixHasNoAccountAndCarriesThePixInformation) {
    for (const char* m : {"45", "47"}) {
        for (const char* banco : {"237", "341"}) {
            SCOPED_TRACE(std::string(m) + " to " + banco);
            modalidade(m);
            item.Set("CODIGO_BANCO_FORNECEDOR", banco);
            ConfereRegistro(bd::Tabelas().APix.render(c),
                            inicio("A") + std::vector<Trecho>{{18, 20, "009"}, {21, 43, brancos(23)}} +
                                finalA({{178, 217, texto(kInformacaoPix, 40)}, {218, 226, brancos(9)}}));
        }
    }
}

// The PIX information of segments A (178-217) and B (63-127) is the favoured
// party's 14-digit inscription, its bank's ISPB and the account type, built
// from those three columns: a missing one refuses the title instead of
// shifting the others into the inscription.
TEST_F(BradescoRecords, PixInformationOfACnpjACpfAndAMissingInscription) {
    // A CPF has 11 digits and is filled with zeros on the left to the 14 of the inscription:
    // 52998224725 becomes 00052998224725, with or without punctuation in the column. That fixed
    // width keeps the ISPB at the same offset for people and companies. A column holding just
    // blanks counts as missing, like a null.
    struct Caso {
        const char* tipoPessoa;
        Value inscricao;
        const char* informacao;  // "" when the title is refused
    } casos[] = {
        {"J", Value("98.765.432/0001-10"), "98765432000110607469481"},
        {"F", Value("529.982.247-25"), "00052998224725607469481"},
        {"F", Value("52998224725"), "00052998224725607469481"},
        {"J", Value(), ""},
        {"J", Value("   "), ""},
    };
    modalidade("45");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.inscricao.isNull() ? std::string("NULL") : k.inscricao.toString());
        item.Set("TIPO_PESSOA_FAVORECIDO", k.tipoPessoa);
        item.Set("CNPJ_FAVORECIDO", k.inscricao);
        // An empty expected text marks a refusal; the other cases compare 178-217 of segment A and
        // 63-127 of segment B and go on to the next.
        if (*k.informacao) {
            const std::string a = bd::Tabelas().APix.render(c), b = bd::Tabelas().BPixChave.render(c);
            EXPECT_EQ(a.substr(177, 40), texto(k.informacao, 40));
            EXPECT_EQ(b.substr(62, 65), texto(k.informacao, 65));
            continue;
        }
        // Both segments must refuse on their own, with the message that names the title from
        // NUMERO_TITULO. ADD_FAILURE does not leave the loop, so the second record is still
        // checked if the first one goes through; an exception of another type would escape the
        // catch and fail the test.
        for (const Registro* r : {&bd::Tabelas().APix, &bd::Tabelas().BPixChave}) {
            try {
                r->render(c);
                ADD_FAILURE() << r->name() << " written without the inscription";
            } catch (const remittance::EValorNaoInformado& e) {
                EXPECT_STREQ(e.what(), "Título NF-2025/77: CPF/CNPJ do favorecido não informado(a).");
            }
        }
    }
    // The ISPB and the account type are parts the bank cannot do without either.
    item.Set("CNPJ_FAVORECIDO", "98.765.432/0001-10");
    for (const auto& [coluna, descricao] : {std::pair{"CODIGO_ISPB", "ISPB do banco do favorecido"},
                                            std::pair{"TIPO_CONTA", "tipo de conta do favorecido"}}) {
        SCOPED_TRACE(coluna);
        // Kept so that the column can be put back at the end of the round. Without it the
        // TIPO_CONTA round would run with the ISPB missing as well, and its message could name the
        // wrong column.
        const Value antes = item.FieldByName(coluna)->Value();
        item.Set(coluna, Value());
        // The inner catch compares the message and then throws the same exception again; without
        // that, EXPECT_THROW would see nothing thrown and fail.
        EXPECT_THROW(
            {
                try {
                    bd::Tabelas().APix.render(c);
                } catch (const remittance::EValorNaoInformado& e) {
                    EXPECT_EQ(std::string(e.what()),
                              std::string("Título NF-2025/77: ") + descricao + " não informado(a).");
                    throw;
                }
            },
            remittance::EValorNaoInformado);
        item.Set(coluna, antes);
    }
}

// Segment B from 18 to 32: the favoured party's registration.
const std::vector<Trecho> kFavorecidoB = {{18, 18, "2"}, {19, 32, "98765432000110"}};

// The postal code 01310-100 is split into 01310 at 118-122 and 100 at 123-125. The due date is at
// 128-135, followed by amounts of 15 digits in cents, such as 1.500,50 as 150050 and VALOR_MORA
// 1,25 as 125.
TEST_F(BradescoRecords, SegmentBOfCreditWithAddressAndPayment) {
    // The rebate alone as discount: 5,00 at 151-165 and again at 166-180.
    const auto v = generico::CalculaValores(item, dia(10, 3, 2025), dia(15, 3, 2025));
    ASSERT_DOUBLE_EQ(v.Descontos, 5.0);
    // The amounts of the fixture hold discounts of 17,00, which would not give the 5,00 expected
    // here, so the context is pointed at these. It is given just the address, so v has to live
    // until the record is rendered.
    c.Item = &v;
    // clang-format off
    ConfereRegistro(bd::Tabelas().B.render(c),
                    detalhe("B") + std::vector<Trecho>{{15, 17, brancos(3)}} + kFavorecidoB +
                        std::vector<Trecho>{
                            {33, 62, texto("RUA SAO BENTO, 12", 30)},
                            {63, 67, brancos(5)},
                            {68, 82, brancos(15)},
                            {83, 97, texto("BELA VISTA", 15)},
                            {98, 117, texto("SAO PAULO", 20)},
                            {118, 122, "01310"},
                            {123, 125, "100"},
                            {126, 127, "SP"},
                            {128, 135, "15032025"},
                            {136, 150, "000000000150050"},
                            {151, 165, "000000000000500"},
                            {166, 180, "000000000000500"},
                            {181, 195, "000000000000125"},
                            {196, 210, zeros(15)},
                            {211, 225, brancos(15)},
                            {226, 226, "0"},
                            {227, 240, brancos(14)},
                        });
    // clang-format on
}

// The two forms differ in 33-62 alone: the address when paying by key, the QR text when paying by
// QR code. The key type 02 at 15-17, the Pix information and the key at 128-226 appear in both.
TEST_F(BradescoRecords, SegmentBOfPixByKeyAndByQrCode) {
    const auto esperado = [](const std::string& de33a62) {
        return detalhe("B") + std::vector<Trecho>{{15, 17, "02 "}} + kFavorecidoB +
               std::vector<Trecho>{
                   {33, 62, de33a62},
                   {63, 127, texto(kInformacaoPix, 65)},
                   {128, 226, texto("pix@fornecedor.com.br", 99)},
                   {227, 240, brancos(14)},
               };
    };
    modalidade("45");
    ConfereRegistro(bd::Tabelas().BPixChave.render(c), esperado(texto("RUA SAO BENTO, 12", 30)));
    modalidade("47");
    ConfereRegistro(bd::Tabelas().BPixQrCode.render(c), esperado(texto(kQr, 30)));
    // The QR text is not cut: one more than 30 widens the record.
    item.Set("PIX_QRCODE", std::string(31, 'Q'));
    EXPECT_EQ(bd::Tabelas().BPixQrCode.render(c).size(), 241u);
}

// Segment J from 62 on, with the values of the fixture.
std::vector<Trecho> finalJ() {
    // Three tests share this, so the amounts must be the fixture's: additions 7,25 and discounts
    // 17,00. The face value at 100-114 is worked back from the 1.500,50 to be paid: 1.500,50 -
    // 7,25 + 17,00 = 1.510,25. A change to either amount moves two stretches here.
    return {
        {62, 91, "DISTRIBUIDORA SaO JOaO DE ALIM"},
        {92, 99, "15032025"},
        {100, 114, "000000000151025"},
        {115, 129, "000000000001700"},
        {130, 144, "000000000000725"},
        {145, 152, "10032025"},
        {153, 167, "000000000150050"},
        {168, 182, zeros(15)},
        {183, 202, texto("D1234", 20)},
        {203, 222, brancos(20)},
        {223, 224, "09"},
        {225, 240, brancos(16)},
    };
}

// With VALOR_DOCUMENTO filled, the barcode is put together from the typed columns: bank 341, 9,
// the digit, factor 9876, value and free field, 3 + 1 + 1 + 4 + 10 + 25 = 44 characters. The value
// is VALOR_DOCUMENTO, 1.500,00, not the gross 1.500,50. Of the typed digit 72 only the 7 goes in,
// and the ç of the free field becomes C.
TEST_F(BradescoRecords, SegmentJOfABoletoWithTheTypedBarcode) {
    modalidade("31");
    // Paid early (today 09/03, due 15/03): additions 7,25; discounts the
    // rebate 5,00 and six days of 2,00; face value 1.500,50 - 7,25 + 17,00.
    const auto v = bd::LeiauteBradesco().ValoresItem(c);
    c.Item = &v;
    ConfereRegistro(bd::Tabelas().J.render(c), inicio("J") +
                                                   std::vector<Trecho>{{18, 61,
                                                                        "341"
                                                                        "9"
                                                                        "7"
                                                                        "9876"
                                                                        "0000150000"
                                                                        "1234567890ABCDEFGHIJCLMNO"}} +
                                                   finalJ());
}

// With VALOR_DOCUMENTO at zero the typed digit 72 and factor 9876 are left aside: the factor comes
// from DATA_VENCIMENTO_ORIGINAL, the value from VALOR_BRUTO and the digit is calculated. The
// factor has four digits, reaches 9999 on 21/02/2025 and starts again at 1000 the next day, which
// the cases straddle.
TEST_F(BradescoRecords, SegmentJComputesTheBarcodeWithoutADocumentValue) {
    modalidade("31");
    item.Set("VALOR_DOCUMENTO", 0.0);
    item.Set("VALOR_BRUTO", 100.0);
    item.Set("CAMPO_LIVRE", "1234567890123456789012345");
    const struct {
        DateTime vencimento;
        std::string fator;
    } casos[] = {
        {dia(21, 2, 2025), "9999"},
        {dia(22, 2, 2025), "1000"},
        // A stored time of day: the same factor as at midnight.
        {DateTime::fromDateTime(2025, 2, 22, 14, 30, 0), "1000"},
        {dia(23, 2, 2025), "1001"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fator);
        item.Set("DATA_VENCIMENTO_ORIGINAL", k.vencimento);
        const std::string r = bd::Tabelas().J.render(c);
        // A wrong length stops the test here, before the offsets below are read from a record
        // whose fields may have shifted.
        ASSERT_EQ(r.size(), 240u);
        const std::string barras = r.substr(17, 44);
        EXPECT_EQ(barras.substr(0, 4), "3419");
        EXPECT_EQ(barras.substr(5), k.fator + "0000010000" + "1234567890123456789012345");
        // Index 4 of the barcode is its check digit, which is why the comparisons above stop
        // before it and resume after it. This one relies on the core routine; the literal after
        // the loop does not.
        EXPECT_EQ(barras.substr(4, 1), std::to_string(core::DigitoCodigoBarras(barras)));
    }
    // Worked by hand: 341, 9, digit 8, factor 1000, 100,00, the free field.
    item.Set("DATA_VENCIMENTO_ORIGINAL", dia(22, 2, 2025));
    // The digit 8 comes from modulo 11 over the other 43 digits, with weights 2 to 9 repeating
    // from the right: the sum is 630, the remainder by 11 is 3, and 11 - 3 = 8.
    EXPECT_EQ(bd::Tabelas().J.render(c).substr(17, 44), "34198100000000100001234567890123456789012345");
}

// The item still has its barcode columns filled, so the 44 zeros show that the Pix form ignores
// them. From 62 on the record equals a boleto's, amounts included.
TEST_F(BradescoRecords, SegmentJOfPixCarriesZerosForTheBarcode) {
    for (const char* m : {"45", "47"}) {
        modalidade(m);
        ConfereRegistro(bd::Tabelas().JPix.render(c),
                        inicio("J") + std::vector<Trecho>{{18, 61, zeros(44)}} + finalJ());
    }
}

// Segment J-52 up to 131: payer and favoured party.
std::vector<Trecho> inicioJ52(const std::string& instrucao) {
    // Inscriptions here have 15 digits, so a 14-digit CNPJ gets one zero in front. The names have
    // 40 positions and lose their accents in full capitals, unlike in segment J. The favoured
    // party's name is exactly 40 characters long and goes out whole, where segment J cuts it at
    // 30. The instruction is 00 for a boleto and 01 for Pix.
    return detalhe("J") +
           std::vector<Trecho>{
               {15, 15, " "}, {16, 17, instrucao},         {18, 19, "52"},
               {20, 20, "2"}, {21, 35, "012345678000190"}, {36, 75, texto("COMERCIO DE PECAS ACAO LTDA", 40)},
               {76, 76, "2"}, {77, 91, "098765432000110"}, {92, 131, "DISTRIBUIDORA SAO JOAO DE ALIMENTOS LTDA"},
           };
}

// The drawer is a person: type F gives 1 at 132, and the 11 digits of the CPF take four zeros in
// front to fill 133-147.
TEST_F(BradescoRecords, SegmentJ52OfABoletoWithTheDrawer) {
    modalidade("31");
    ConfereRegistro(bd::Tabelas().J52.render(c), inicioJ52("00") + std::vector<Trecho>{
                                                                       {132, 132, "1"},
                                                                       {133, 147, "000012345678909"},
                                                                       {148, 187, texto("JOSE AVILA", 40)},
                                                                       {188, 240, brancos(53)},
                                                                   });
}

// By key, everything after the favoured party is blank, since the key already went out in segment
// B. By QR code the same stretch holds the QR text, with 79 positions instead of segment B's 30,
// and then the key.
TEST_F(BradescoRecords, SegmentJ52OfPixByKeyAndByQrCode) {
    modalidade("45");
    ConfereRegistro(bd::Tabelas().J52PixChave.render(c),
                    inicioJ52("01") + std::vector<Trecho>{{132, 240, brancos(109)}});
    modalidade("47");
    ConfereRegistro(bd::Tabelas().J52PixQrCode.render(c),
                    inicioJ52("01") + std::vector<Trecho>{
                                          {132, 210, texto(kQr, 79)},
                                          {211, 240, texto("pix@fornecedor.com.br", 30)},
                                      });
}

// The bill's dates come from the BOLETO columns: the due date 20/03 at 92-99 differs from
// DATA_VENCIMENTO_ORIGINAL, 15/03, so reading the wrong column would show. The barcode goes out as
// typed in CODIGO_BARRA_BOLETO, all 44 digits.
TEST_F(BradescoRecords, SegmentOAndTheFgtsSegmentW) {
    modalidade("11");
    ConfereRegistro(bd::Tabelas().O.render(c),
                    inicio("O") + std::vector<Trecho>{
                                      {18, 61, "83690000001500380048100800916533000120000000"},
                                      {62, 91, "DISTRIBUIDORA SaO JOaO DE ALIM"},
                                      {92, 99, "20032025"},
                                      {100, 107, "10032025"},
                                      {108, 122, "000000000150050"},
                                      {123, 142, texto("D1234", 20)},
                                      {143, 162, texto("NN-778899", 20)},
                                      {163, 240, brancos(78)},
                                  });
    const bd::LeiauteBradesco leiaute;
    // Segment W follows O only when PAGAMENTO_FGTS is set; zero and null both leave O alone.
    const struct {
        Value fgts;
        std::size_t registros;
    } casos[] = {{Value(1.0), 2}, {Value(0.0), 1}, {Value(), 1}};
    for (const auto& k : casos) {
        item.Set("PAGAMENTO_FGTS", k.fgts);
        const auto segmentos = leiaute.Segmentos("11", c);
        // The count must be right before the entries are indexed, so a wrong one ends the test
        // instead of reading past the end of the list.
        ASSERT_EQ(segmentos.size(), k.registros);
        EXPECT_EQ(segmentos[0], &bd::Tabelas().O);
        if (k.registros == 2) {
            EXPECT_EQ(segmentos[1], &SegmentoW());
            // Only the start of W is compared here: bank 237, batch 0002, record type 3, sequence
            // 00005, segment W and the 11 that follows.
            EXPECT_EQ(segmentos[1]->render(c).substr(0, 16), "2370002300005W11");
        }
    }
}

// Lists are compared by the addresses of the records, in the order they come back, so a copy of a
// table would not match. Pix by key and by QR code share A and J and differ in B and J-52; 22, 23
// and 24 share a single N table. A modality without segments, such as 05 or 13, gives an empty
// list rather than an exception.
TEST_F(BradescoRecords, SegmentsOfEachModality) {
    const bd::LeiauteBradesco leiaute;
    const auto& t = bd::Tabelas();
    const struct {
        const char* modalidade;
        std::vector<const Registro*> registros;
    } casos[] = {
        {"01", {&t.A, &t.B}},
        {"44", {&t.A, &t.B}},
        {"45", {&t.APix, &t.BPixChave, &t.JPix, &t.J52PixChave}},
        {"47", {&t.APix, &t.BPixQrCode, &t.JPix, &t.J52PixQrCode}},
        {"30", {&t.J, &t.J52}},
        {"16", {&t.N16}},
        {"17", {&t.N17}},
        {"18", {&t.N18}},
        {"21", {&t.N21}},
        {"22", {&t.N22}},
        {"23", {&t.N22}},
        {"24", {&t.N22}},
        {"05", {}},
        {"13", {}},
    };
    for (const auto& k : casos) EXPECT_EQ(leiaute.Segmentos(k.modalidade, c), k.registros) << k.modalidade;
    // The records equal to the generic ones but for the bank code are the generic tables.
    const auto& g = generico::Tabelas();
    // The same address means the same object, so a change to one of these generic tables changes
    // what Bradesco writes. A difference for this bank alone needs a table of its own, and then
    // this check has to change too.
    EXPECT_EQ(&t.J, &g.J);
    EXPECT_EQ(&t.J52, &g.J52);
    EXPECT_EQ(&t.O, &g.O);
    EXPECT_EQ(&t.N16, &g.N16);
}

// Segment N up to 132, the same for every tax.
std::vector<Trecho> inicioN() {
    // Expects the bank's 17 opening positions and then 18-132, with the taxpayer's name in the
    // mixed form of the headers. Keep 96-110 as the fourth entry from the end: the DARF Simples
    // test replaces it by that index.
    return inicio("N") + std::vector<Trecho>{
                             {18, 37, texto("D1234", 20)},
                             {38, 57, brancos(20)},
                             {58, 87, texto("COMeRCIO DE PEcAS", 30)},
                             {88, 95, "10032025"},
                             {96, 110, "000000000150050"},
                             {111, 116, texto("0220", 6)},
                             {117, 118, "01"},
                             {119, 132, "12345678000190"},
                         };
}
const std::vector<Trecho> kFimN = {{231, 240, brancos(10)}};

// Each case gives 133-230, which with the common start and the blank end covers all 240 positions.
// DARJ keeps the first 8 of the 12 digits of the state registration, 11004249, where the layout of
// 23 has room for all 12. It also takes the digits out of the title number, so NF-2025/77 becomes
// 202577.
TEST_F(BradescoRecords, SegmentNOfEachTax) {
    // The amounts follow from the item's columns. In 16 and 23 the 375 is VALOR_MORA 1,25 plus
    // VALOR_OUTRAS_ENTIDADES 2,50. DARJ shows the 1,25 by itself, and 17 has the 2,50 in a field
    // of its own.
    const struct {
        const char* modalidade;
        const Registro& registro;
        std::vector<Trecho> dados;
    } casos[] = {
        {"16",
         bd::Tabelas().N16,
         {{133, 134, "16"},
          {135, 142, "00202503"},
          {143, 159, texto("REF123", 17)},
          {160, 174, "000000000150050"},
          {175, 189, "000000000000300"},
          {190, 204, "000000000000375"},
          {205, 212, "15032025"},
          {213, 230, brancos(18)}}},
        {"17",
         bd::Tabelas().N17,
         {{133, 134, "17"},
          {135, 140, "202503"},
          {141, 155, "000000000150050"},
          {156, 170, "000000000000250"},
          {171, 185, zeros(15)},
          {186, 230, brancos(45)}}},
        // DARJ: the state registration starts at 133, no tax code.
        {"21",
         bd::Tabelas().N21,
         {{133, 140, "11004249"},
          {141, 156, "0000000000202577"},
          {157, 171, "000000000150050"},
          {172, 186, zeros(15)},
          {187, 201, "000000000000125"},
          {202, 216, "000000000000300"},
          {217, 224, "15032025"},
          {225, 230, "202503"}}},
        {"23",
         bd::Tabelas().N22,
         {{133, 134, "23"},
          {135, 142, "15032025"},
          {143, 154, "110042490114"},
          {155, 167, zeros(13)},
          {168, 173, "202503"},
          {174, 186, "0000000000003"},
          {187, 201, "000000000150050"},
          {202, 215, "00000000000375"},
          {216, 229, "00000000000300"},
          {230, 230, " "}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.modalidade);
        modalidade(k.modalidade);
        ConfereRegistro(k.registro.render(c), inicioN() + k.dados + kFimN);
    }
}

// VALOR_BRUTO reaches the record in two forms: in cents at 96-110 and 165-179, and rounded to a
// whole number at 158-164. The two halves separate the rounding rules: 412,5 gives 412 and 413,5
// gives 414, while rounding halves up would give 413 for the first. Both are exact in binary, so
// they are true ties.
TEST_F(BradescoRecords, SegmentNOfDarfSimplesRoundsThePercentageHalvesToEven) {
    modalidade("18");
    const struct {
        double valor;
        std::string percentual, valorTexto;
    } casos[] = {
        {412.0, "0000412", "000000000041200"},
        {412.5, "0000412", "000000000041250"},
        {413.5, "0000414", "000000000041350"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.valor);
        item.Set("VALOR_BRUTO", k.valor);
        auto n = inicioN();
        // The list ends with 96-110, 111-116, 117-118 and 119-132, so size() - 4 is the amount
        // paid. It is patched because the shared start is written for 1.500,50.
        n[n.size() - 4].text = k.valorTexto;  // 96-110
        ConfereRegistro(bd::Tabelas().N18.render(c), n +
                                                         std::vector<Trecho>{
                                                             {133, 134, "18"},
                                                             {135, 142, "00202503"},
                                                             {143, 157, "000000001000000"},
                                                             {158, 164, k.percentual},
                                                             {165, 179, k.valorTexto},
                                                             {180, 194, "000000000000300"},
                                                             {195, 209, "000000000000375"},
                                                             {210, 230, brancos(21)},
                                                         } +
                                                         kFimN);
    }
}

// The batch trailer counts the records of the batch and gives the total in cents in 18 digits,
// 1.234,56 as 123456. The file trailer uses 9999 in place of a batch number and counts batches and
// then records, so 000003 comes from the batch row and 000008 from the counters.
TEST_F(BradescoRecords, TrailersWithTheBankCode) {
    const bd::LeiauteBradesco leiaute;
    ConfereRegistro(leiaute.TrailerLote(c).render(c), {
                                                          {1, 3, "237"},
                                                          {4, 7, "0002"},
                                                          {8, 8, "5"},
                                                          {9, 17, brancos(9)},
                                                          {18, 23, "000004"},
                                                          {24, 41, "000000000000123456"},
                                                          {42, 59, zeros(18)},
                                                          {60, 65, zeros(6)},
                                                          {66, 240, brancos(175)},
                                                      });
    ConfereRegistro(leiaute.TrailerArquivo(c).render(c), {
                                                             {1, 3, "237"},
                                                             {4, 7, "9999"},
                                                             {8, 8, "9"},
                                                             {9, 17, brancos(9)},
                                                             {18, 23, "000003"},
                                                             {24, 29, "000008"},
                                                             {30, 35, zeros(6)},
                                                             {36, 240, brancos(205)},
                                                         });
}

// The writer's own amounts of an item, as the frame asks for them when the
// item starts (payment date 10/03/2025, due date 15/03/2025).
TEST_F(BradescoRecords, ItemValues) {
    // One case: the columns that differ from the base row, the day taken as today, and the
    // additions, discounts and own number expected from ValoresItem.
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::string, Value>> colunas;
        DateTime hoje;
        double acrescimos, descontos;
        std::string nossoNumero;
    };
    // Additions are VALOR_MORA 1,25, MULTA 3,00, DESPESAS 1,00 and TAXA_BOLETO 2,00, or 7,25. The
    // rebate of 5,00 depends on no date. DESCONTO counts while DATA_DESCONTO1 is not before the
    // payment date, the same day included: 10% of 200,00 is 20,00. The daily discount counts the
    // days from today to the due date, 9 to 15 March being 6 days of 2,00.
    const Caso casos[] = {
        {"additions of a D item, rebate and daily discount while today is before the due date",
         {},
         dia(9, 3, 2025),
         7.25,
         5.0 + 2.0 * 6,
         "D1234"},
        {"no daily discount on the due date", {}, dia(15, 3, 2025), 7.25, 5.0, "D1234"},
        {"nor after it", {}, dia(16, 3, 2025), 7.25, 5.0, "D1234"},
        {"percentage discount on the payment date",
         {{"TIPO_DESCONTO", "P"},
          {"DESCONTO", 10.0},
          {"VALOR_BRUTO", 200.0},
          {"DATA_DESCONTO1", dia(10, 3, 2025)},
          {"DESCONTO_DIARIO", 0.0}},
         dia(9, 3, 2025),
         7.25,
         20.0 + 5.0,
         "D1234"},
        {"value discount after the payment date",
         {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", dia(11, 3, 2025)}, {"DESCONTO_DIARIO", 0.0}},
         dia(9, 3, 2025),
         7.25,
         10.0 + 5.0,
         "D1234"},
        {"discount date before the payment date",
         {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", dia(9, 3, 2025)}, {"DESCONTO_DIARIO", 0.0}},
         dia(9, 3, 2025),
         7.25,
         5.0,
         "D1234"},
        {"null dates satisfy nothing",
         {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", Value()}, {"DATA_VENCIMENTO_ORIGINAL", Value()}},
         dia(9, 3, 2025),
         7.25,
         5.0,
         "D1234"},
        {"a transfer has none, and its own number begins with T",
         {{"TIPO", "T"}, {"SEQUENCIAL_ITEM_PAGAMENTO", 56.0}},
         dia(9, 3, 2025),
         0,
         0,
         "T56"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // The item row is shared by all the cases, so each one starts by restoring these columns;
        // otherwise the P of the percentage case would carry over to those after it. The base
        // comes first and the case's own columns second. A column that a new case overrides must
        // be listed here too.
        const std::pair<std::string, Value> base[] = {
            // clang-format off
            {"TIPO", "D"},         {"SEQUENCIAL_ITEM_PAGAMENTO", 1234.0}, {"TIPO_DESCONTO", "V"},
            {"DESCONTO", 0.0},     {"VALOR_BRUTO", 1500.5},               {"DATA_DESCONTO1", Value()},
            {"DESCONTO_DIARIO", 2.0}, {"DATA_VENCIMENTO_ORIGINAL", dia(15, 3, 2025)},
            // clang-format on
        };
        for (const auto& [col, v] : base) item.Set(col, v);
        for (const auto& [col, v] : k.colunas) item.Set(col, v);
        // Today as the clock gives it, with its time of day.
        const auto p = k.hoje.parts();
        // At 18:00 on 9 March the due date is 5.25 days away, yet the expected discount is for 6,
        // so the days must be counted between dates without the time. The same hour on 15 March
        // checks that the due date itself gives no daily discount.
        c.Agora = DateTime::fromDateTime(p.year, p.month, p.day, 18, 0, 0);
        const auto v = bd::LeiauteBradesco().ValoresItem(c);
        EXPECT_NEAR(v.Acrescimos, k.acrescimos, 1e-9);
        EXPECT_NEAR(v.Descontos, k.descontos, 1e-9);
        EXPECT_EQ(v.NossoNumero, k.nossoNumero);
    }
}

}  // namespace
}  // namespace cnab240::testing
