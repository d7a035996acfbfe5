// Safra's 400-column return: the refusal, the 24-digit own number read
// exactly, transfers by their key, the kinds' fields, the listed codes with
// their defaults of "00", and the button by the flag the screen holds.
#include "returns/ProcessarRetornoSafra.h"
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

using platform::ui::DialogKind;
using Trechos = std::vector<std::pair<int, std::string>>;

// Pads on the left with zeros, so 1501 becomes twenty zeros and 1501. The number must not exceed
// 24 characters: the subtraction is unsigned and would wrap to a huge count.
std::string nosso24(const std::string& n) { return std::string(24 - n.size(), '0') + n; }

// A record of kind 108 for this own number and occurrence code.
std::string registro(const std::string& especie, const std::string& nosso, const std::string& codigo,
                     const Trechos& extra = {}, const std::string& tipoItem = "D") {
    // The pieces common to the kinds. Position 38 tells an item (D) from a transfer (T), and 147
    // is the due date as day, month and two-digit year.
    Trechos t = {{1, "1"},       {38, tipoItem}, {39, nosso24(nosso)}, {63, "11222333000181"},   {80, "DOC0001234"},
                 {108, especie}, {109, codigo},  {147, "151226"},      {296, "FAVORECIDO SAFRA"}};
    // Kind L has its document value at 153, its paid value at 218 and its payment date at 385.
    // Values are thirteen digits of cents, so 0000000010000 is 100 and 0000000009950 is 99,5.
    if (especie == "L")
        t.insert(t.end(), {{153, "0000000010000"},
                           {218, "0000000009950"},
                           {247, "341"},
                           {250, "0001234"},
                           {260, "0000098765"},
                           {385, "161226"}});
    // Kind C gets no payment date here, and its bank, agency and account lie at other positions
    // than those of kind L.
    if (especie == "C")
        t.insert(t.end(), {{127, "237"}, {153, "0000000020000"}, {346, "0004321"}, {353, "0000012345"}});
    // Kind K has its own positions for value and payment date, and no bank data; its rows show the
    // payee's name in that place.
    if (especie == "K") t.insert(t.end(), {{358, "0000000003000"}, {371, "171226"}});
    // Extras go last so that they overwrite the kind's own pieces, for instance a bad date at 385
    // over 161226.
    t.insert(t.end(), extra.begin(), extra.end());
    return linha(t, 400);
}
// Position 2 decides between return and remittance: 2 is read, 1 is refused.
std::string cabecalho(const std::string& pos2 = "2") { return linha({{1, "0"}, {2, pos2}}, 400); }
std::string trailer() { return linha({{1, "9"}}, 400); }

// The agency keeps its leading zeros and the account 0000098765 drops them.
const char* const kL = "341/0001234/98765";
// The further codes (169-273) lie where kind L has its paid value and bank
// data: a record that lists no further codes has those blank.
const Trechos kSemOutros = {{169, std::string(105, ' ')}};
// The order of the arguments matters, because later pieces overwrite earlier ones.
// mais(kSemOutros, {{169, "AAAB"}}) blanks 169-273 and then writes AAAB; the other way round the
// blanks would wipe it out.
Trechos mais(Trechos a, const Trechos& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const char* const kTodos00 = "00,00,00,00,00";

class Safra : public ReturnFixture {
protected:
    // Wraps the details in a valid header and a trailer, so the first detail has ID 1. Tests that
    // need another header call le() themselves.
    void safra(const std::vector<std::string>& detalhes, const std::string& nome = "safra.ret") {
        std::vector<std::string> f = detalhes;
        f.insert(f.begin(), cabecalho());
        f.push_back(trailer());
        le(ProcessarRetornoSafra, arquivo(f, nome));
    }
};

TEST_F(Safra, RowsByKindCodeAndLookUp) {
    struct Caso {
        const char* nome;
        std::vector<std::string> detalhes;
        std::vector<Linha2> esperado;
    };
    // The first nine characters after the blanks in 169-273 make three further codes. In the
    // second case they are the first nine digits of 0000000009950 at 218, hence 000,000,000.
    // kSemOutros blanks that stretch along with the bank data, so the codes become 00 and the
    // account text "//". AAAB is too short for a second group and gives AAA,00,00.
    const std::vector<Caso> casos = {
        {"L with 13, second code 00, no further codes: OK",
         {registro("L", "1501", "13", mais({{166, "00"}}, kSemOutros))},
         {{1, "D", "OK", "16/12/2026", "1501", "13,00,00,00,00", "//"}}},
        {"L's paid value read as further codes",
         {registro("L", "1501", "13", {{166, "00"}})},
         {{1, "D", "OK", "16/12/2026", "1501", "13,00,000,000,000", kL}}},
        {"L with a listed code, another second code and nine characters of further codes: rejected",
         {registro("L", "1501", "21", {{166, "01"}, {169, "  AAABBBCCC"}})},
         {{1, "D", "REJEITADO", "", "1501", "21,01,AAA,BBB,CCC", kL}}},
        {"further codes shorter than six give only IR3",
         {registro("L", "1501", "12", mais(kSemOutros, {{166, "XX"}, {169, "AAAB"}}))},
         {{1, "D", "OK", "16/12/2026", "1501", "12,XX,AAA,00,00", "//"}}},
        {"a dated record with an unlisted code stays OK with every code 00",
         {registro("L", "1501", "99", {{166, "ZZ"}, {169, "AAABBBCCC"}})},
         {{1, "D", "OK", "16/12/2026", "1501", kTodos00, kL}}},
        {"K with 11 and A right after a matched record add no row; K with another code does",
         {registro("L", "1501", "13", mais({{166, "00"}}, kSemOutros)), registro("K", "1502", "11"),
          registro("A", "1502", "13"), registro("K", "1502", "12", {{166, "00"}})},
         {{1, "D", "OK", "16/12/2026", "1501", "13,00,00,00,00", "//"},
          {4, "D", "OK", "17/12/2026", "1502", "12,00,00,00,00", "/FAVORECIDO SAFRA"}}},
        {"C has values and no status",
         {registro("C", "1501", "13")},
         {{1, "D", "", "", "1501", "13,,00,00,00", "237/0004321/12345"}}},
        {"another kind: nothing of the bank, no status",
         {registro("X", "1501", "13")},
         {{1, "D", "", "", "1501", "13,,00,00,00", ""}}},
        {"a transfer by its key at 121-135",
         {registro("L", "901", "13", {{121, "000000000000901"}, {166, "00"}}, "T"),
          registro("L", "1501", "13", {{121, "000000000000901"}}, "T")},
         {{1, "X", "OK", "16/12/2026", "901", "13,00,000,000,000", kL}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        safra(c.detalhes);
        EXPECT_EQ(linhas2(), c.esperado);
        // The button is on even where all rows are OK, because the flag is not 1 in these cases.
        EXPECT_TRUE(botao());
    }
}

TEST_F(Safra, ColumnsOfTheKinds) {
    safra({registro("L", "1501", "13"), registro("K", "1502", "13"), registro("L", "901", "13", {{121, "901"}}, "T")});
    // Besides checking the count, linhas2() leaves the cursor on the first row, which the column
    // checks below read.
    ASSERT_EQ(linhas2().size(), 3u);
    EXPECT_EQ(coluna("CGC"), "11222333000181");
    EXPECT_EQ(coluna("FORNECEDOR"), "FAVORECIDO SAFRA");
    EXPECT_EQ(coluna("NUMERO_TITULO"), "DOC0001234");
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "501");
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "100");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "99,5");
    EXPECT_EQ(coluna("DATA_VENCIMENTO"), "15/12/2026");
    EXPECT_EQ(coluna("TIPO_DOCUMENTO"), "0");
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "0");
    EXPECT_TRUE(nulo("CODIGO_BANCO"));
    tela_->Q_Retorno().Next();
    // Kind K takes its document value from 358, where 0000000003000 cents make 30.
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "30");
    for (const char* c : {"BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"})
        EXPECT_TRUE(nulo(c)) << c;
    tela_->Q_Retorno().Next();
    // A transfer is shown as X, with modality 0 since it has no item to take one from.
    EXPECT_EQ(coluna("TIPO"), "X");
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "0");
}

TEST_F(Safra, ReturnedItemsAndOwnNumbersOfZerosLeaveAGap) {
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 1502");
    // The returned item, the zeros and ABC use up IDs 1 to 3 without a row, so the first record of
    // 1501 is row 4. The repeated record of 1501 after it adds no second row.
    safra({registro("L", "1502", "13"), registro("L", "0", "13"), registro("L", "ABC", "13"),
           registro("L", "1501", "13"), registro("L", "1501", "13")});
    const auto l = linhas2();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].id, 4);
}

TEST_F(Safra, TheOwnNumberIsReadAsExactDigits) {
    // Two keys that one double cannot tell apart.
    sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (1234567890123456768, 100, 501, 601, 1)");
    sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (1234567890123456789, 100, 502, 602, 1)");
    // Near 1.2e18 doubles are 256 apart, so both keys would round to the same value; modality 602
    // proves that the second one was matched. The other two numbers exceed a signed 64-bit
    // integer, 9223372036854775808 by exactly one, and are passed over without ending the reading.
    safra({registro("L", "1234567890123456789", "13"), registro("L", "999999999999999999999999", "13"),
           registro("L", "9223372036854775808", "13")});
    ASSERT_EQ(linhas2().size(), 1u);
    EXPECT_EQ(coluna("NUMERO_PAGAMENTO"), "1234567890123456789");
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "602");
}

// Letters or blanks in a value give 0 and the record keeps its row, whereas the Pagfor reader
// stops at such a value with an error.
TEST_F(Safra, AValueThatDoesNotConvertIsWrittenZero) {
    safra(
        {registro("L", "1501", "13", {{218, "00000000ABC12"}}), registro("L", "1502", "13", {{153, "             "}})});
    ASSERT_EQ(linhas2().size(), 2u);
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "0");
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "100");
    tela_->Q_Retorno().Next();
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "0");
}

TEST_F(Safra, TheButtonFollowsTheFlagTheScreenHolds) {
    // The reader leaves flag and caption as it finds them, so the value set here decides: 1 keeps
    // the button off, 0 and 2 turn it on.
    for (int f : {1, 0, 2}) {
        SCOPED_TRACE(f);
        tela_->ArquivoAgendamento = f;
        tela_->Label8().SetCaption("antes");
        safra({registro("L", "1501", "13")});
        EXPECT_EQ(linhas2().size(), 1u);
        EXPECT_EQ(botao(), f != 1);
        EXPECT_EQ(flag(), f);
        EXPECT_EQ(legenda(), "antes");
    }
}

TEST_F(Safra, ARemittanceFileIsRefused) {
    dialogs_->Expect(DialogKind::Warning, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    // Goes through le() directly because safra() would put its own valid header in front.
    EXPECT_THROW(le(ProcessarRetornoSafra, arquivo({cabecalho("1"), registro("L", "1501", "13"), trailer()})),
                 platform::ui::EAbort);
    EXPECT_TRUE(linhas2().empty());
    EXPECT_FALSE(botao()) << "nothing of a remittance is offered for processing";
    // Position 2 is taken as it is: a blank there is no remittance.
    le(ProcessarRetornoSafra,
       arquivo({linha({{1, "0"}, {3, "1"}}, 400), registro("L", "1501", "13"), trailer()}, "b.ret"));
    EXPECT_EQ(linhas2().size(), 1u);
}

TEST_F(Safra, AnOkRowsPaymentDateThatDoesNotConvertEndsTheReading) {
    // 311326 asks for month 13. The second record is OK by its codes, so its date has to convert
    // and the reading stops there, keeping the first row.
    EXPECT_THROW(safra({registro("L", "1501", "13"), registro("L", "1502", "13", {{166, "00"}, {385, "311326"}})}),
                 platform::db::EDatabaseError);
    EXPECT_EQ(linhas2().size(), 1u);
    EXPECT_FALSE(botao());
    // Rejected, the same date is not read.
    safra({registro("L", "1502", "13", {{166, "01"}, {169, "AAABBBCCC"}, {385, "311326"}})}, "r.ret");
    EXPECT_EQ(linhas2().size(), 1u);
    EXPECT_TRUE(botao());
}

}  // namespace
}  // namespace returns::testing
