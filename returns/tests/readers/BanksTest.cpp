// What each bank's reader does differently: J-52, own-number conversion,
// dates, the five codes, caption, flag and button, the remittance refusal,
// segment I and HSBC's transfers.
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

using platform::ui::DialogKind;

// Captions are compared as whole text, accents included, so a new wording in a reader has to be
// repeated here.
const char* const kPagos = "Confirmação de Pagamentos";
// Among the tests below only Itaú's expect this caption; HSBC's file of schedulings has a wording
// of its own.
const char* const kAgendados = "Confirmação de Agendamento";

// The due date (94) and the payment date (155) are one day apart, so a row with 16/12/2026 shows
// which of the two the reader took. Both value fields, at 120 and at 163, hold 12345, which reads
// as 123,45, so the helper serves readers that take either one.
std::string segA(const std::string& banco, const std::string& nosso, const std::string& ir = "00",
                 const std::string& pagamento = "16122026") {
    // clang-format off
    return detalhe(banco, 'A', {{21, "237"}, {24, "01234"}, {29, "5"}, {30, "000000099887"}, {42, "6"},
                                {44, "FAVORECIDO"}, {74, nosso}, {94, "15122026"}, {120, "000000000012345"},
                                {155, pagamento}, {163, "000000000012345"}, {231, codigos(ir)}});
    // clang-format on
}
// A J has its own number at 183, where an A has it at 74, and its payment date at 145. The J-52
// below fills the same positions, which is why a reader that takes it for a boleto still finds an
// own number to look up.
std::string segJ(const std::string& banco, const std::string& nosso, const std::string& ir = "00") {
    // clang-format off
    return detalhe(banco, 'J', {{18, "341"}, {62, "CEDENTE"}, {92, "15122026"}, {100, "000000000025050"}, {145, "16122026"},
                                {153, "000000000025050"}, {183, nosso}, {231, codigos(ir)}});
    // clang-format on
}
// A J-52 with a fragment at 183-202 that names item 1502 (and zeros where
// a J has its payment date and value).
std::string segJ52(const std::string& banco, char pos15 = ' ') {
    // The 52 at 18-19, where a J has its bank code, marks the record. Position 15 is a parameter
    // because it matters to the generic reader: with an X there it looks the record up, while
    // Bradesco's reader skips it all the same.
    return detalhe(banco, 'J',
                   {{15, std::string(1, pos15)},
                    {18, "52"},
                    {145, "00000000"},
                    {153, "000000000000000"},
                    {183, "1502"},
                    {231, "00"}});
}

class Banks : public ReturnFixture {};

// The J of 1501 is detail 1 and the J-52 is detail 2. A reader that looks the J-52 up therefore
// adds a row 2 for item 1502, without a status because the payment date is zeros. Item 777 is not
// found, and the last A repeats an item that already has its row.
TEST_F(Banks, J52PerReader) {
    struct Caso {
        const char* nome;
        void (*leitor)(TelaRetorno&);
        std::string banco;
        char pos15;
        std::vector<Linha> esperado;
    };
    // Before it, a J of item 1501; after it, an A of an unknown item; then an A of 1501 again (no row).
    const std::vector<Caso> casos = {
        {"Banco do Brasil skips it", ProcessarRetornoBrasil, "001", ' ', {{1, "OK", "16/12/2026", "1501", 0}}},
        {"generic with 15 not blank looks it up",
         ProcessarRetornoCNAB240,
         "001",
         'X',
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "", "", "1502", 0}}},
        {"Santander skips it", ProcessarRetornoSantander, "033", ' ', {{1, "OK", "16/12/2026", "1501", 0}}},
        {"Bradesco skips it by 18-19 alone",
         ProcessarRetornoBradescoCNAB240,
         "237",
         'X',
         {{1, "OK", "16/12/2026", "1501", 0}}},
        {"Real looks it up and counts it",
         ProcessarRetornoREAL,
         "356",
         ' ',
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "", "", "1502", 0}}},
        {"HSBC looks it up and counts it",
         ProcessarRetornoHSBC,
         "399",
         ' ',
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "", "", "1502", 0}}},
        {"Itaú counts it without a look-up", ProcessarRetornoItau, "341", ' ', {{1, "OK", "16/12/2026", "1501", 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string cab = cabecalhoArquivo(c.banco);
        // The index counts from 0, so this is position 181. HSBC's reader raises an error when
        // that character is no number; the other banks simply get the same header.
        cab.replace(180, 1, "0");  // HSBC's flag digit
        le(c.leitor, arquivo({cab, cabecalhoLote(c.banco, "20", "31"), segJ(c.banco, "1501"), segJ52(c.banco, c.pos15),
                              segA(c.banco, "777"), segA(c.banco, "1501"), trailerArquivo(c.banco)}));
        auto l = linhas();
        // The J-52 has no dates: those that read it show no payment date.
        EXPECT_EQ(l, c.esperado);
    }
}

// The four details show that the row number is the detail's place in the file: the blank number,
// T56 and T1502 give no row but are counted, so 1501 is row 4. Item 1502 exists, yet the T in
// front keeps it from being matched.
TEST_F(Banks, BradescoBlankOwnNumberLeadingZerosAndTransferMark) {
    le(ProcessarRetornoBradescoCNAB240,
       arquivo({cabecalhoArquivo("237"), segA("237", "                    "), segA("237", "T56"), segA("237", "T1502"),
                segA("237", "00000000000000001501"), trailerArquivo("237")}));
    // Bradesco's reader shows the own number without its leading zeros, while the generic one
    // keeps all 20 characters as they stand in the file.
    EXPECT_EQ(linhas(), (std::vector<Linha>{{4, "OK", "16/12/2026", "1501", 0}}));
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(legenda(), kPagos);
    EXPECT_TRUE(botao());
}

// The first detail has no date at 155 and no value at 163, so the 18/12/2026 in both date columns
// comes from 94 and the 100 from the 10000 at 120. The second gives no row: 0001502A is taken
// whole and is not cut down to the digits of item 1502.
TEST_F(Banks, RealTakesTheADateAsDueAndPaymentDateAndReadsTheWholeOwnNumber) {
    const std::string a =
        detalhe("356", 'A', {{21, "237"}, {74, "1501"}, {94, "18122026"}, {120, "000000000010000"}, {231, "BD"}});
    le(ProcessarRetornoREAL, arquivo({cabecalhoArquivo("356"), a, segA("356", "0001502A"), trailerArquivo("356")}));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "18/12/2026", "1501", 0}}));
    EXPECT_EQ(coluna("DATA_VENCIMENTO"), "18/12/2026");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "100");
    // A blank payment date with an OK code does not convert.
    EXPECT_THROW(le(ProcessarRetornoREAL,
                    arquivo({cabecalhoArquivo("356"), detalhe("356", 'A', {{74, "1501"}, {120, "1"}, {231, "00"}}),
                             trailerArquivo("356")},
                            "b.ret")),
                 platform::db::EDatabaseError);
    EXPECT_FALSE(botao());
}

// The flag, the caption and the button follow different rules. The flag stays 1 until a 00 turns
// up among the codes of some detail, and the button is off only while there is neither a 00 nor a
// rejection. So one rejected scheduling leaves the flag at 1 but turns the button on.
TEST_F(Banks, ItauCaptionFlagAndButton) {
    struct Caso {
        const char* nome;
        std::vector<std::string> detalhes;
        std::vector<Linha> esperado;
        int flag;
        std::string legenda;
        bool botao;
    };
    // In BDXX00 the first code still decides the row, which is OK, while the 00 in third place is
    // enough to bring the flag to 0 and change the caption.
    const std::vector<Caso> casos = {
        {"all schedulings",
         {segA("341", "1501", "BD"), segA("341", "1502", "BD")},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "OK", "16/12/2026", "1502", 0}},
         1,
         kAgendados,
         false},
        {"a scheduling rejected",
         {segA("341", "1501", "BD"), segA("341", "1502", "XXAB")},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "REJEITADO", "", "1502", 0}},
         1,
         kAgendados,
         true},
        {"a single 00 among the codes",
         {segA("341", "1501", "BDXX00")},
         {{1, "OK", "16/12/2026", "1501", 0}},
         0,
         kPagos,
         true},
        {"mixed: the caption follows the last, the flag all",
         {segA("341", "1501", "00"), segA("341", "1502", "BD")},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "OK", "16/12/2026", "1502", 0}},
         0,
         kAgendados,
         true},
        {"empty file", {}, {}, 1, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty file leaves the caption as it was, so it is cleared before each case; otherwise
        // the last case would find the text of the one before.
        tela_->Label8().SetCaption("");
        std::vector<std::string> f;
        // The header and the trailer are added only when there are details, so that the last case
        // is a file without a single line.
        if (!c.detalhes.empty()) {
            f = c.detalhes;
            f.insert(f.begin(), cabecalhoArquivo("341"));
            f.push_back(trailerArquivo("341"));
        }
        le(ProcessarRetornoItau, arquivo(f));
        EXPECT_EQ(linhas(), c.esperado);
        EXPECT_EQ(flag(), c.flag);
        EXPECT_EQ(legenda(), c.legenda);
        EXPECT_EQ(botao(), c.botao);
    }
}

// Itaú has its own positions for segment O: the own number is at 175 and the payment date at 137,
// against 123 and 100 in the generic reader. That reader shows the payee's name for bank 341,
// where this one shows branch and account. The check digits are not filled in, so each hyphen is
// followed by nothing.
TEST_F(Banks, ItauSegmentOOfBank341ShowsTheAccount) {
    // clang-format off
    const std::string o = detalhe("341", 'O', {{18, "341"}, {38, "4321"}, {42, "7654321"}, {66, "CONTA DE LUZ"},
                                                {96, "15122026"}, {122, "000000000001000"}, {137, "16122026"},
                                                {175, "1501"}, {231, "00"}});
    // clang-format on
    le(ProcessarRetornoItau, arquivo({cabecalhoArquivo("341"), o, trailerArquivo("341")}));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "1501", 0}}));
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "341/4321-/7654321-");
}

TEST_F(Banks, SantanderRefusesARemittanceFile) {
    // A good return is read first, so that there is a row to lose and a caption to be left over
    // when the remittance is refused.
    le(ProcessarRetornoSantander, arquivo({cabecalhoArquivo("033"), segA("033", "1501"), trailerArquivo("033")}));
    ASSERT_EQ(linhas().size(), 1u);
    std::string cab = cabecalhoArquivo("033");
    // Index 142 is position 143, where a 1 makes the header that of a remittance.
    cab.replace(142, 1, "1");
    // The dialog has to be announced before the reading that opens it. The refusal then reaches
    // the caller as EAbort, after the rows of the earlier reading are gone.
    dialogs_->Expect(DialogKind::Warning, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    EXPECT_THROW(le(ProcessarRetornoSantander, arquivo({cab, segA("033", "1501"), trailerArquivo("033")}, "b.ret")),
                 platform::ui::EAbort);
    EXPECT_TRUE(linhas().empty());
    EXPECT_EQ(flag(), 1);
    EXPECT_EQ(legenda(), kPagos);  // the caption as the reading before left it
    EXPECT_FALSE(botao()) << "nothing of a remittance is offered for processing";
}

// For Santander a BD is no payment, so both rows are rejected and show no payment date although
// the file has one. With nothing paid the flag stays 1 and the button off.
TEST_F(Banks, SantanderWithoutAnyPaymentAndItsSegmentI) {
    const std::string i = detalhe("033", 'I',
                                  {{33, "NOME DO SEGMENTO I"},
                                   {113, "000000000000990"},
                                   {128, "16122026"},
                                   {136, "00000000000000001502"},
                                   {231, "XX"}});
    le(ProcessarRetornoSantander,
       arquivo({cabecalhoArquivo("033"), segA("033", "1501", "BD"), i, trailerArquivo("033")}));
    EXPECT_EQ(linhas(),
              (std::vector<Linha>{{1, "REJEITADO", "", "1501", 0}, {2, "REJEITADO", "", "00000000000000001502", 0}}));
    EXPECT_EQ(coluna("FORNECEDOR"), "FAVORECIDO");
    // The column checks read the row the dataset stands on, so moving to the second row has to
    // come before the checks of segment I.
    tela_->Q_Retorno().Next();
    EXPECT_EQ(coluna("FORNECEDOR"), "NOME DO SEGMENTO I");
    // The bank code is held as a number, so 033 shows as 33.
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "33/NOME DO SEGMENTO I");
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "9,9");
    EXPECT_EQ(flag(), 1);
    EXPECT_FALSE(botao());

    // An empty file ends normally here, while HSBC's reader raises an error for one because it
    // needs the flag digit of the header.
    le(ProcessarRetornoSantander, arquivo({}, "vazio.ret"));
    EXPECT_TRUE(linhas().empty());
    EXPECT_EQ(flag(), 1);
    EXPECT_FALSE(botao());
}

// The digit at position 181 tells the two kinds of HSBC file apart: 1 for a consistency file, 0
// for a payment file. The letter X is passed in as well, to make the conversion fail.
std::string cabecalhoHsbc(const std::string& digito) {
    std::string c = cabecalhoArquivo("399");
    c.replace(180, 1, digito);
    return c;
}
// The value field starts with 99 and must still read as 123,45, which shows that its first two
// positions are left out. There is no date at 155, so the payment date shown can only be the one
// at 94. The 9 at 29 is there to show that no branch digit is taken from it.
std::string segAHsbc(const std::string& nosso, const std::string& ir) {
    // clang-format off
    return detalhe("399", 'A', {{21, "399"}, {24, "01234"}, {29, "9"}, {30, "000000099887"}, {42, "6"},
                                {44, "FAVORECIDO"}, {74, nosso}, {94, "16122026"}, {120, "990000000012345"},
                                {231, codigos(ir)}});
    // clang-format on
}

// The header digit decides which code is good: BD in a consistency file, 00 in a payment file. The
// other one is rejected, so the same pair of codes gives opposite results in the second and third
// cases.
TEST_F(Banks, HsbcConsistencyFileAndTransfers) {
    struct Caso {
        const char* nome;
        std::string digito;
        std::vector<std::string> codigos;
        std::vector<Linha> esperado;
        std::string legenda;
        bool botao;
    };
    const std::vector<Caso> casos = {
        {"consistency file, BD everywhere",
         "1",
         {"BD", "BD"},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "OK", "16/12/2026", "1502", 0}},
         "Consistência de Arquivo",
         false},
        {"consistency file, one other code",
         "1",
         {"BD", "00"},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "REJEITADO", "", "1502", 0}},
         "Consistência de Arquivo",
         true},
        {"payment file",
         "0",
         {"00", "BD"},
         {{1, "OK", "16/12/2026", "1501", 0}, {2, "REJEITADO", "", "1502", 0}},
         kPagos,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second detail gets XX after its code. In the first case it is still OK and the
        // button stays off, so only the first code counts.
        le(ProcessarRetornoHSBC,
           arquivo({cabecalhoHsbc(c.digito), cabecalhoLote("399", "20", "01"), segAHsbc("1501", c.codigos[0]),
                    segAHsbc("1502", c.codigos[1] + "XX"), trailerArquivo("399")}));
        EXPECT_EQ(linhas(), c.esperado);
        EXPECT_EQ(flag(), std::stoi(c.digito));
        EXPECT_EQ(legenda(), c.legenda);
        EXPECT_EQ(botao(), c.botao);
        // These checks read the first row, whose detail has a single code; the second code is
        // therefore null and not an empty text.
        EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "123,45");
        EXPECT_EQ(coluna("IR1"), c.codigos[0]);
        EXPECT_TRUE(nulo("IR2"));
        EXPECT_TRUE(nulo("DIGITO_AGENCIA"));
        EXPECT_EQ(coluna("CAMPO_TOTAL"), "399/01234-/99887-6");
    }

    // A batch of service type 50 pays transfers between own accounts.
    le(ProcessarRetornoHSBC, arquivo({cabecalhoHsbc("0"), cabecalhoLote("399", "50", "01"), segAHsbc("901", "00"),
                                      segAHsbc("1501", "00"), trailerLote("399"), cabecalhoLote("399", "20", "03"),
                                      segAHsbc("901", "00"), segAHsbc("1501", "00"), trailerArquivo("399")},
                                     "t.ret"));
    // Items and transfers are looked up apart. In the batch of type 50 number 901 is found and
    // 1501 is not; in the batch of type 20 it is the other way round. The details are counted
    // across both batches, which gives rows 1 and 4.
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "901", 0}, {4, "OK", "16/12/2026", "1501", 0}}));
    EXPECT_EQ(coluna("TIPO"), "T");
    EXPECT_EQ(coluna("NUMERO_TITULO"), "901");
    // A transfer has no title behind it, so this column is 0 and the type of document is the 50 of
    // its batch.
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "0");
    EXPECT_EQ(coluna("TIPO_DOCUMENTO"), "50");
    tela_->Q_Retorno().Next();
    EXPECT_EQ(coluna("TIPO"), "D");
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "3");
}

// The digit is converted before any detail is listed. An empty file has no digit at all and fails
// in the same way as the letter X.
TEST_F(Banks, HsbcFlagDigitThatDoesNotConvert) {
    for (const std::string& caso : {std::string("vazio"), std::string("letra")}) {
        SCOPED_TRACE(caso);
        const auto f = caso == "vazio" ? arquivo({}, "v.ret")
                                       : arquivo({cabecalhoHsbc("X"), segAHsbc("1501", "00"), trailerArquivo("399")});
        EXPECT_THROW(le(ProcessarRetornoHSBC, f), platform::db::EDatabaseError);
        EXPECT_TRUE(linhas().empty());
        EXPECT_FALSE(botao());
    }
}

}  // namespace
}  // namespace returns::testing
