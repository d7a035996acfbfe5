// Every Safra 400 record against its position table, with a fixed clock and
// one row of each query: the header, the three detail forms, the trailer,
// and the form each modality takes.
#include <gtest/gtest.h>

#include "remittance/GeraPagamentoEletronicoSafra.h"
#include "remittance/tests/PagforTestSupport.h"

namespace remittance::testing {
namespace {

using platform::DateTime;
using platform::Value;
using registros::Contexto;
namespace sf = remittance::safra;

// Holds one row for each query and the context that the records read them through. A test changes
// a row or the context and then renders. GoogleTest builds a new fixture for each test, so these
// changes do not carry over to the next.
class SafraRecords : public ::testing::Test {
protected:
    Linhas pagamento{{{"NUMERO_PAGAMENTO", 77.0}}};
    Linhas parametro{{
        {"TIPO_INSCRICAO_EMPRESA", "02"},
        {"CNPJ_EMPRESA", "12345678000195"},
        {"IDENTIFICACAO_EMPRESA", "12345"},
        {"CODIGO_AGENCIA", "1234"},
        {"RAZAO_SOCIAL_EMPRESA", "Indústria Ação Ltda"},
        {"CODIGO_BANCO", 422.0},
        {"BANCO", "Banco Safra S.A."},
    }};
    // The favoured person's columns are null here, so the expected name and document are the
    // supplier's. The credit test fills them in to switch the party.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 987.0},
        {"SEQUENCIAL_TITULO_PAGAR", 555.0},
        {"RAZAO_SOCIAL_FAVORECIDO", Value()},
        {"TIPO_PESSOA_FAVORECIDO", Value()},
        {"CPF_FAVORECIDO", Value()},
        {"CPF_FORNECEDOR", "052998224725000"},
        {"TIPO_PESSOA", "J"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor Ação Ltda"},
        {"TIPO_DOCUMENTO", "dm"},
        {"NUMERO_TITULO", "1234-5/6"},
        {"INDICATIVO_FORMA_PAGAMENTO", "1"},
        {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::fromDate(2024, 3, 1)},
        {"DATA_PAGAMENTO_SEM_FORMATO", DateTime::fromDate(2024, 3, 6)},
        {"CODIGO_BANCO_FORNECEDOR", "341"},
        {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
        {"DIGITO_AGENCIA_FORNECEDOR", "5"},
        {"CONTA_CORRENTE", "123456"},
        {"CODIGO_ISPB", "60701190"},
        {"NOSSO_NUMERO", "123456789012345678"},
        {"CODIGO_BARRA_BOLETO", "34191234500000103501234567890123456789012345"},
        {"MODALIDADE_PAGAMENTO", "COB"},
        {"VALOR_BRUTO", 103.5},
    }};
    Contexto c;

    void SetUp() override {
        // The context keeps pointers to the fixture's own rows, so a later Set on a row shows in
        // the next render without setting the context again.
        c.Pagamento = &pagamento;
        c.Parametro = &parametro;
        c.Arquivo = &item;
        c.Agora = DateTime::fromDateTime(2024, 3, 5, 14, 7, 9);
        // The header is record 1, so the first detail carries 2.
        c.Sequencia = 2;
        // COB 103,50 with additions 3,50: 100,00 to pay.
        c.Valores = {3.5, 0, 100.0};
    }
};

// Positions 1-142 and 395-400 of the bill detail of the base row.
Esperado inicio() {
    Esperado e(400);
    // Values are shaped to their positions: the 15-character CPF keeps its first 14, "1234-5/6"
    // goes as its digits, and 100,00 is written in cents over 13 digits. A test may call em again
    // on a range to replace what is set here, as the credit form does at 63-76.
    e.em(1, 1, "1")
        .em(2, 3, "02")
        .em(4, 17, "12345678000195")
        .em(18, 25, "00012345")
        .em(29, 35, "0001234")
        .em(38, 62, "D" + zeros(21) + "987")
        .em(63, 76, "05299822472500")
        .em(77, 79, "DM ")
        .em(80, 89, texto("123456", 10))
        .em(90, 90, "1")
        .em(107, 107, " ")
        .em(108, 108, "C")
        .em(109, 110, "01")
        .em(111, 120, "0000000555")
        .em(121, 126, "010324")
        .em(127, 139, "0000000010000")
        .em(140, 142, "COB")
        .em(395, 400, "000002");
    return e;
}
// 361-383 of every form: payment date, gross value, currency.
void pagamentoBruto(Esperado& e) { e.em(361, 366, "060324").em(367, 379, "0000000010350").em(380, 383, "R$  "); }

TEST_F(SafraRecords, BillDetail) {
    Esperado e = inicio();
    // At 193-208 the own number goes without its first 15 characters: the 18 of the base row leave
    // "678", filled with zeros to 16. Accented letters in the name come out plain and in lower
    // case while the rest is upper case.
    e.em(143, 145, "341")
        .em(146, 165, zeros(20))
        .em(186, 192, "0001234")
        .em(193, 208, zeros(13) + "678")
        .em(248, 250, "341")
        .em(251, 263, zeros(13))
        .em(264, 293, texto("FORNECEDOR AcaO LTDA", 30))
        .em(304, 347, "34191234500000103501234567890123456789012345")
        .em(348, 360, "0000000000350");
    pagamentoBruto(e);
    e.confere(sf::Detalhe(sf::Forma::Boleto).render(c));

    // Deductions go to 251-263, additions to 348-360.
    c.Valores = {0, 1.25, 104.75};
    const std::string r = sf::Detalhe(sf::Forma::Boleto).render(c);
    // substr counts from 0, so position 251 is offset 250. Byte offsets match positions because
    // the rendered text has no accents left.
    EXPECT_EQ(r.substr(250, 13), "0000000000125");
    EXPECT_EQ(r.substr(347, 13), zeros(13));
    EXPECT_EQ(r.substr(126, 13), "0000000010475");
}

// The company's CNPJ goes by its digits, however the account's row writes it.
TEST_F(SafraRecords, CompanyCnpjIsWrittenFromItsDigits) {
    for (const char* cnpj : {"11.222.333/0001-81", "11222333000181", " 11.222.333/0001-81 "}) {
        SCOPED_TRACE(cnpj);
        parametro.Set("CNPJ_EMPRESA", cnpj);
        EXPECT_EQ(sf::Detalhe(sf::Forma::Boleto).render(c).substr(3, 14), "11222333000181");
    }
}

// An amount is never cut to its field: one digit too many widens the record,
// which the file's validation refuses, rather than sending a tenth of it.
TEST_F(SafraRecords, AnAmountTooWideForItsFieldIsKeptWhole) {
    // This is the largest amount that fits: 9999999999999 cents, 13 digits. One cent more needs
    // 14.
    c.Valores = {0, 0, 99999999999.99};
    EXPECT_EQ(sf::Detalhe(sf::Forma::Boleto).render(c).substr(126, 13), "9999999999999");
    c.Valores = {0, 0, 100000000000.00};
    const std::string r = sf::Detalhe(sf::Forma::Boleto).render(c);
    // The extra digit moves all that follows by one position, giving 401 characters instead of
    // 400.
    EXPECT_EQ(r.size(), 401u);
    EXPECT_EQ(r.substr(126, 14), "10000000000000");
}

TEST_F(SafraRecords, CreditDetailToAFavouredPerson) {
    item.Set("MODALIDADE_PAGAMENTO", "TED");
    item.Set("RAZAO_SOCIAL_FAVORECIDO", "José da Silva");
    item.Set("TIPO_PESSOA_FAVORECIDO", "F");
    item.Set("CPF_FAVORECIDO", "000529982247250");
    Esperado e = inicio();
    // The credit form takes the gross 103,50 and writes no additions, although the context still
    // holds 100,00 to pay and 3,50 of additions. Those amounts belong to the bill form. The
    // document is now the favoured person's, again its first 14 characters.
    e.em(63, 76, "00052998224725")
        .em(107, 107, "1")
        .em(127, 139, "0000000010350")
        .em(140, 142, "TED")
        .em(143, 145, "341")
        .em(146, 152, "0001234")
        .em(153, 155, "000")
        .em(156, 165, "0000123456")
        .em(186, 192, "0001234")
        .em(209, 216, "60701190")
        .em(248, 263, zeros(16))
        .em(264, 293, texto("JOSe DA SILVA", 30))
        .em(348, 360, zeros(13))
        .em(392, 392, "5");
    pagamentoBruto(e);
    e.confere(sf::Detalhe(sf::Forma::Credito).render(c));

    // A company party: "2" at 107.
    item.Set("TIPO_PESSOA_FAVORECIDO", "J");
    EXPECT_EQ(sf::Detalhe(sf::Forma::Credito).render(c).substr(106, 1), "2");
}

TEST_F(SafraRecords, ChequeDetail) {
    item.Set("MODALIDADE_PAGAMENTO", "CHQ");
    Esperado e = inicio();
    // The row still has a bank, agency and account, but a cheque must send zeros in their place.
    // Like the credit, it takes the gross value and leaves the context's additions out.
    e.em(127, 139, "0000000010350")
        .em(140, 142, "CHQ")
        .em(143, 165, zeros(23))
        .em(186, 192, zeros(7))
        .em(248, 263, zeros(16))
        .em(264, 293, texto("FORNECEDOR AcaO LTDA", 30))
        .em(348, 360, zeros(13));
    pagamentoBruto(e);
    e.confere(sf::Detalhe(sf::Forma::Cheque).render(c));
}

TEST_F(SafraRecords, Header) {
    Esperado e(400);
    // The record number is 000001 although the context's sequence is 2, so the header does not
    // take it from there. The bank's name has 16 characters and loses its final dot to fit the 15
    // of 80-94.
    e.em(1, 1, "0")
        .em(2, 2, "1")
        .em(3, 9, "REMESSA")
        .em(10, 11, "11")
        .em(12, 26, "PAGTOS FORNECED")
        .em(27, 34, "00012345")
        .em(35, 35, "S")
        .em(38, 44, "0001234")
        .em(47, 76, texto("INDuSTRIA AcaO LTDA", 30))
        .em(77, 79, "422")
        .em(80, 94, "BANCO SAFRA S.A")
        .em(95, 100, "050324")
        .em(388, 388, "S")
        .em(389, 394, "000077")
        .em(395, 400, "000001");
    e.confere(sf::Header().render(c));
}

TEST_F(SafraRecords, Trailer) {
    c.Sequencia = 4;
    // The trailer does no adding of its own here: the sums must be in the context before it is
    // rendered. Additions go to 249-263 and deductions to 346-360, the reverse of the bill detail,
    // while the sum of values is written twice.
    c.SomaValores = 303.5;
    c.TotalAcrescimos = 3.5;
    c.TotalDeducoes = 1.25;
    Esperado e(400);
    e.em(1, 1, "9")
        .em(125, 139, "000000000030350")
        .em(249, 263, "000000000000350")
        .em(346, 360, "000000000000125")
        .em(365, 379, "000000000030350")
        .em(395, 400, "000004");
    e.confere(sf::Trailer().render(c));
}

// The form is found by substring: the credit text first, then "CHQ".
TEST_F(SafraRecords, FormOfTheModality) {
    using sf::Forma;
    // The modality is looked for inside each form's text, which is why fragments such as "DO" and
    // "HQ" match. "C" occurs in "CHQ" too, so the order of the two searches makes it a credit.
    // What neither text contains, such as "COB" or "PIX", falls to the bill.
    const std::vector<std::pair<const char*, Forma>> casos = {
        {"CC", Forma::Credito}, {"DOC", Forma::Credito}, {"TED", Forma::Credito}, {"C", Forma::Credito},
        {"DO", Forma::Credito}, {"D", Forma::Credito},   {"CHQ", Forma::Cheque},  {"HQ", Forma::Cheque},
        {"COB", Forma::Boleto}, {"CAB", Forma::Boleto},  {"", Forma::Boleto},     {"PIX", Forma::Boleto},
    };
    for (const auto& [m, forma] : casos) EXPECT_EQ(sf::FormaDaModalidade(m), forma) << m;
}

// A value longer than its uncut field widens the record, which the
// validation then refuses: here a NOSSO_NUMERO of 32 characters.
TEST_F(SafraRecords, LongOwnNumberWidensTheBillDetail) {
    // With the first 15 characters dropped, 32 leave 17 for a field of 16, one too many. The 31
    // below leave exactly 16, the longest that fits.
    item.Set("NOSSO_NUMERO", std::string(32, '1'));
    EXPECT_EQ(platform::utf8::length(sf::Detalhe(sf::Forma::Boleto).render(c)), 401u);
    item.Set("NOSSO_NUMERO", std::string(31, '1'));
    EXPECT_EQ(platform::utf8::length(sf::Detalhe(sf::Forma::Boleto).render(c)), 400u);
}

}  // namespace
}  // namespace remittance::testing
