// Every Pagfor 500 record against its position table, with a fixed clock and
// one row of each query: the header, the detail of each modality the layout
// knows, the trailer, and the fields whose reading needed a choice.
#include <gtest/gtest.h>

#include <functional>

#include "remittance/GeraPagamentoEletronicoBradesco.h"
#include "remittance/tests/PagforTestSupport.h"

namespace remittance::testing {
namespace {

using platform::DateTime;
using platform::Value;
using registros::Contexto;
namespace br = remittance::bradesco;

// GoogleTest builds a new fixture for each TEST_F, so a column changed in one test is back at its
// base value in the next. Inside one test the rows are shared, and a change stays until it is set
// back.
class BradescoRecords : public ::testing::Test {
protected:
    // The payment date is one day after the fixed clock set in SetUp, so a field filled from the
    // wrong one of the two dates fails its comparison.
    Linhas pagamento{{{"NUMERO_PAGAMENTO", 77.0}, {"DATA_PAGAMENTO_ARQUIVO", "20240306"}}};
    Linhas parametro{{
        {"IDENTIFICACAO_EMPRESA", "12345"},
        {"CNPJ_EMPRESA", "12.345.678/0001-95"},
        {"RAZAO_SOCIAL_EMPRESA", "Indústria Ação Ltda"},
        {"CONTA_COMPLEMENTAR", "1234567"},
    }};
    // The four columns of the favoured party are null here, so the detail falls back to the
    // supplier. Its CGC loses the punctuation and gains a zero in front: "11.222.333/0001-81"
    // becomes "011222333000181" at 3-17.
    Linhas item{{
        {"TIPO", "D"},
        {"SEQUENCIAL_ITEM_PAGAMENTO", 4567.0},
        {"CGC_FORNECEDOR", "11.222.333/0001-81"},
        {"TIPO_PESSOA", "J"},
        {"CPF_FORNECEDOR", "112223330001810"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor Ação Ltda"},
        {"ENDERECO_FORNECEDOR", "Rua das Flores, 100"},
        {"CEP_FORNECEDOR", "01310-100"},
        {"RAZAO_SOCIAL_FAVORECIDO", Value()},
        {"TIPO_PESSOA_FAVORECIDO", Value()},
        {"CNPJ_FAVORECIDO", Value()},
        {"CPF_FAVORECIDO", Value()},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"CODIGO_BANCO_FORNECEDOR", "237"},
        {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
        {"DIGITO_AGENCIA_FORNECEDOR", "5"},
        {"CONTA_CORRENTE", "123456"},
        {"DIGITO_CONTA_CORRENTE", "7"},
        {"CODIGO_RASTREAMENTO", " RASTRO0000000042 "},
        {"CARTEIRA", "9"},
        {"NOSSO_NUMERO", "12345678901"},
        {"DATA_VENCIMENTO", "20240301"},
        {"DATA_EMISSAO", "20240201"},
        {"DATA_DESCONTO", Value()},
        {"FATOR_VENCIMENTO", "9876"},
        {"VALOR_DOCUMENTO", 250.0},
        {"VALOR_BRUTO", 103.5},
        {"TIPO_DOCUMENTO", "01"},
        {"NUMERO_TITULO", "1234-5/6"},
        {"HORA_CONSULTA_SALDO", Value()},
        {"INSTRUCAO", "Pagar só no caixa"},
        {"CAMPO_LIVRE", "1234567890abcdefghijçlmnoXYZ"},
        {"DIGITO_CODIGO_BARRA", "7"},
        {"CODIGO_INDICE", "9"},
        {"MOEDA", "9"},
        {"FINALIDADE_DOC", "1"},
        {"TIPO_CONTA_TITULO_PAGAR", "2"},
        {"RECONHECIMENTO_DIVIDA", "S"},
        {"CODIGO_MOTIVO_ALEGACAO", "12"},
        {"ORIGEM", "M"},
        {"TIPO_CONTA", "1"},
    }};
    // Holds pointers to the rows above, not copies, so an item.Set in a test reaches the next
    // render without touching c again.
    Contexto c;

    void SetUp() override {
        c.Pagamento = &pagamento;
        c.Parametro = &parametro;
        c.Arquivo = &item;
        c.Agora = DateTime::fromDateTime(2024, 3, 5, 14, 7, 9);
        c.Sequencia = 2;
        // A late title: additions 3,50, no deductions, so ValorItem 100,00.
        c.Valores = {3.5, 0, 100.0};
    }
};

// The detail of the base row (modality "01" to a Bradesco account),
// position by position.
Esperado detalheModalidade01() {
    // em takes the first and last column, both counted from 1. A later call on the same columns
    // replaces the earlier text, which lets a case start from this record and state only its
    // differences.
    Esperado e(500);
    // Amounts are in cents: ValorItem 100.00 is "0000010000" at 195-204 and the additions 3.50 end
    // in "350" at 235-249. The title "1234-5/6" keeps only its digits as invoice number at 252-261
    // but its full text at 416-450. In names, plain letters go to upper case while a small
    // accented letter loses its accent and stays small, so "Ação" gives "AcaO".
    e.em(1, 1, "1")
        .em(2, 2, "2")
        .em(3, 17, "011222333000181")
        .em(18, 47, texto("FORNECEDOR AcaO LTDA", 30))
        .em(48, 87, texto("RUA DAS FLORES, 100", 40))
        .em(88, 95, "01310100")
        .em(96, 98, "237")
        .em(99, 103, "01234")
        .em(104, 104, "5")
        .em(105, 117, "0000000123456")
        .em(118, 119, "7 ")
        .em(120, 135, texto("D4567", 16))
        .em(136, 138, "000")
        .em(139, 150, zeros(12))
        .em(166, 173, "20240301")
        .em(174, 181, "20240201")
        .em(182, 189, "00000000")
        .em(190, 190, "0")
        .em(191, 194, "0000")
        .em(195, 204, "0000010000")
        .em(205, 219, "000000000010350")
        .em(220, 234, zeros(15))
        .em(235, 249, "000000000000350")
        .em(250, 251, "01")
        .em(252, 261, "0000123456")
        .em(264, 265, "01")
        .em(266, 273, "20240306")
        .em(277, 278, "01")
        .em(289, 289, "0")
        .em(290, 291, "00")
        .em(292, 295, brancos(4))
        .em(374, 413, brancos(40))
        .em(414, 415, "00")
        .em(416, 450, texto("1234-5/6", 35))
        .em(473, 477, "00000")
        .em(479, 479, "1")
        .em(480, 486, "1234567")
        .em(495, 500, "000002");
    return e;
}

// The stretches a modality other than "01" changes on a title that is not
// written as an invoice: no invoice number, document type "04".
void outroTitulo(Esperado& e, const std::string& modalidade) {
    // Call this before the case's own em calls: modality "05" has to put "1" back at 479, which is
    // set to "0" here.
    e.em(250, 251, "04").em(252, 261, zeros(10)).em(264, 265, modalidade).em(479, 479, "0");
}
// Numbers turn to zeros but the two check digit fields turn to blanks, so they cannot share one
// filler.
void semConta(Esperado& e) { e.em(99, 103, "00000").em(104, 104, " ").em(105, 117, zeros(13)).em(118, 119, "  "); }
// "03", "07", "08": C at 1, zeros, finality "01" and account type "02".
const std::string kInformacaoDoc = "C" + zeros(6) + "01" + "02" + brancos(29);

// linha edits the shared item row before the render and esperado edits a fresh copy of the base
// expectation, so each case states the same change twice, once as input and once as output.
struct CasoDetalhe {
    const char* nome;
    std::function<void(Linhas&)> linha;
    std::function<void(Esperado&)> esperado;
};

TEST_F(BradescoRecords, DetailOfEachModality) {
    const std::vector<CasoDetalhe> casos = {
        {"01 to a Bradesco account, invoice number", [](Linhas&) {}, [](Esperado&) {}},
        {"02 cheque with its instruction", [](Linhas& l) { l.Set("MODALIDADE_PAGAMENTO", "02"); },
         [](Esperado& e) {
             outroTitulo(e, "02");
             // Only the account is cleared; the agency at 99-104 stays as in the base row. The
             // instruction is converted differently from the names: "só" comes out as "SO", with
             // the accented letter in upper case too.
             e.em(105, 117, zeros(13)).em(118, 119, "  ").em(374, 413, texto("PAGAR SO NO CAIXA", 40));
         }},
        {"03 DOC to another bank, paid to a favoured person",
         [](Linhas& l) {
             l.Set("MODALIDADE_PAGAMENTO", "03");
             l.Set("CODIGO_BANCO_FORNECEDOR", "341");
             // The small "c" is deliberate input: the record must show it as "C" at 374.
             l.Set("CAMPO_LIVRE", "c0000000000000000000000000");
             l.Set("RAZAO_SOCIAL_FAVORECIDO", "José da Silva");
             l.Set("TIPO_PESSOA_FAVORECIDO", "F");
             l.Set("CPF_FAVORECIDO", "052998224725000");
         },
         [](Esperado& e) {
             outroTitulo(e, "03");
             // With a favoured person the supplier's address and postal code are not written
             // either: they become blanks and zeros. The CPF column already has 15 digits and goes
             // out unchanged.
             e.em(2, 2, "1")
                 .em(3, 17, "052998224725000")
                 .em(18, 47, texto("JOSe DA SILVA", 30))
                 .em(48, 87, brancos(40))
                 .em(88, 95, "00000000")
                 .em(96, 98, "341")
                 .em(374, 413, kInformacaoDoc);
         }},
        {"05 savings account", [](Linhas& l) { l.Set("MODALIDADE_PAGAMENTO", "05"); },
         [](Esperado& e) {
             outroTitulo(e, "05");
             e.em(479, 479, "1");
         }},
        {"07 TED",
         [](Linhas& l) {
             l.Set("MODALIDADE_PAGAMENTO", "07");
             l.Set("CODIGO_BANCO_FORNECEDOR", "33");
             l.Set("CAMPO_LIVRE", "C");
         },
         [](Esperado& e) {
             outroTitulo(e, "07");
             // The bank code "33" is filled with a zero to three digits.
             e.em(96, 98, "033").em(374, 413, kInformacaoDoc);
         }},
        {"08 TED to the same holder",
         [](Linhas& l) {
             l.Set("MODALIDADE_PAGAMENTO", "08");
             l.Set("CODIGO_BANCO_FORNECEDOR", "341");
             l.Set("CAMPO_LIVRE", Value());
         },
         [](Esperado& e) {
             outroTitulo(e, "08");
             // A null CAMPO_LIVRE leaves a blank where the "C" would be; the other 39 characters
             // stay the same, so the field is still 40 wide.
             e.em(96, 98, "341").em(374, 413, " " + kInformacaoDoc.substr(1));
         }},
        {"30 boleto of Bradesco: tracking number, no information",
         [](Linhas& l) { l.Set("MODALIDADE_PAGAMENTO", "30"); },
         [](Esperado& e) {
             outroTitulo(e, "30");
             semConta(e);
             // The tracking code loses its outer blanks and then fills the 16 columns exactly. It
             // takes the place of "D4567", which the other modalities keep here.
             e.em(120, 135, "RASTRO0000000042").em(289, 289, "5");
         }},
        {"30 boleto of another bank",
         [](Linhas& l) {
             l.Set("MODALIDADE_PAGAMENTO", "30");
             l.Set("CODIGO_BANCO_FORNECEDOR", "341");
             l.Set("DIGITO_CODIGO_BARRA", Value());
         },
         [](Esperado& e) {
             outroTitulo(e, "30");
             semConta(e);
             // CAMPO_LIVRE has 28 characters and is cut to 25, dropping "XYZ", with "ç" written as
             // "C". The null bar code digit leaves a blank, so what follows does not move: 25 + 8
             // + 7 = 40 columns.
             e.em(96, 98, "341")
                 .em(120, 135, "RASTRO0000000042")
                 .em(289, 289, "5")
                 .em(374, 413, "1234567890ABCDEFGHIJCLMNO" + std::string(" 9S 12  ") + brancos(7));
         }},
        {"31 boleto of Bradesco: wallet, own number, due factor, document value",
         [](Linhas& l) { l.Set("MODALIDADE_PAGAMENTO", "31"); },
         [](Esperado& e) {
             outroTitulo(e, "31");
             // At 195-204 this modality writes VALOR_DOCUMENTO, 250.00, instead of ValorItem.
             // Unlike modality "30" to another bank, the "ç" is kept; it takes two bytes in UTF-8,
             // so columns after it must be counted in characters.
             e.em(136, 138, "009")
                 .em(139, 150, "012345678901")
                 .em(191, 194, "9876")
                 .em(195, 204, "0000025000")
                 .em(374, 413, "1234567890ABCDEFGHIJçLMNO" + std::string("79") + brancos(13));
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.linha(item);
        Esperado e = detalheModalidade01();
        caso.esperado(e);
        e.confere(br::Detalhe().render(c));
        // Each column that a case changes has to be restored here, or the cases after it would run
        // on a changed row. A new case that sets another column needs its own line.
        item.Set("MODALIDADE_PAGAMENTO", "01");
        item.Set("CODIGO_BANCO_FORNECEDOR", "237");
        item.Set("CAMPO_LIVRE", "1234567890abcdefghijçlmnoXYZ");
        item.Set("RAZAO_SOCIAL_FAVORECIDO", Value());
        item.Set("TIPO_PESSOA_FAVORECIDO", Value());
        item.Set("CPF_FAVORECIDO", Value());
        item.Set("DIGITO_CODIGO_BARRA", "7");
    }
}

TEST_F(BradescoRecords, Header) {
    Esperado e(500);
    // The header carries "000001" although c.Sequencia is 2 at this point, so its number does not
    // come from the context.
    e.em(1, 1, "0")
        .em(2, 9, "00012345")
        .em(10, 10, "2")
        .em(11, 25, "012345678000195")
        .em(26, 65, texto("INDuSTRIA AcaO LTDA", 40))
        .em(66, 67, "20")
        .em(68, 68, "1")
        .em(69, 73, "00077")
        .em(74, 78, "00000")
        .em(79, 86, "20240305")
        .em(87, 92, "140709")
        .em(106, 106, "0")
        .em(495, 500, "000001");
    e.confere(br::Header().render(c));
}

TEST_F(BradescoRecords, Trailer) {
    // Five records are a header, three details and a trailer. The sequence number appears twice,
    // at 2-7 and 495-500, and the sum 353.75 is written as 35375 cents in 17 digits.
    c.Sequencia = 5;
    c.SomaValores = 353.75;
    c.QtdeDetalhes = 3;
    Esperado e(500);
    e.em(1, 1, "9").em(2, 7, "000005").em(8, 24, "00000000000035375").em(495, 500, "000005");
    e.confere(br::Trailer().render(c));
}

// The account digit: the trimmed digit and two blanks, cut to the field.
TEST_F(BradescoRecords, AccountDigitIsTheTrimmedDigitCutToTwo) {
    const std::vector<std::pair<const char*, const char*>> casos = {{"7", "7 "}, {"1X", "1X"}, {" 12", "12"}};
    for (const auto& [digito, esperado] : casos) {
        item.Set("DIGITO_CONTA_CORRENTE", digito);
        const std::string r = br::Detalhe().render(c);
        // The length is checked along with the digit because an uncut "12" plus two blanks would
        // push the rest of the record two columns to the right.
        EXPECT_EQ(platform::utf8::length(r), 500u) << digito;
        EXPECT_EQ(platform::utf8::substr(r, 117, 2), esperado) << digito;
    }
}

TEST_F(BradescoRecords, DeductionsWithAdditionsWriteOnlyTheDeductions) {
    // 110.00 is the gross 103.50 less the additions 3.50 plus the deductions 10.00. The additions
    // are not zero, yet 235-249 must be.
    c.Valores = {3.5, 10.0, 110.0};
    const std::string r = br::Detalhe().render(c);
    // std::string::substr counts bytes from zero, so 194 is column 195. That matches the columns
    // because the text before it is plain ASCII once the accents are gone.
    EXPECT_EQ(r.substr(194, 10), "0000011000");
    EXPECT_EQ(r.substr(219, 15), "000000000001000");
    EXPECT_EQ(r.substr(234, 15), zeros(15));
    // A title with deductions and no discount date gives its due date.
    EXPECT_EQ(r.substr(181, 8), "20240301");
}

// A modality outside the eight writes nothing at 96-98 and 374-413.
TEST_F(BradescoRecords, UnknownModalityDetailIs43ColumnsShort) {
    item.Set("MODALIDADE_PAGAMENTO", "99");
    const std::string r = br::Detalhe().render(c);
    // The 3 columns of 96-98 and the 40 of 374-413 are left out, not blanked: 500 - 43 = 457. The
    // agency therefore starts at column 96, and it is zeros here although the row has "1234".
    ASSERT_EQ(platform::utf8::length(r), 457u);
    EXPECT_EQ(r.substr(87, 8) + r.substr(95, 5), "01310100" + std::string("00000"));
    EXPECT_EQ(r.substr(413 - 43, 2), "00");  // 414-415, moved back by the 43 missing columns
    EXPECT_FALSE(br::ModalidadeConhecida("99"));
    EXPECT_TRUE(br::ModalidadeConhecida("31"));
}

}  // namespace
}  // namespace remittance::testing
