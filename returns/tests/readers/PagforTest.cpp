// Bradesco's Pagfor 500 return: the header's refusal and flag, the three
// look-ups by mark and modality, the status rules of a scheduling and of a
// payment confirmation, and the line bound that leaves the trailer unread.
#include "returns/ProcessarRetornoBradesco.h"
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

using platform::ui::DialogKind;

// The header's flag selects one of these captions: in the cases below 1 gives the scheduling text,
// while 0 and 7 give the payment text.
const char* const kPagos = "Confirmação de Pagamentos";
const char* const kAgendados = "Confirmação de Agendamento";
// The account text expected from the bank fields of registro(): agency 01234 and digit 06 keep
// their leading zeros, while account 0000000099887 loses them.
const char* const kConta = "237/01234-5/99887-06";

// Position 68 holds the flag and position 106 tells a return from a remittance: the default 2 is
// read on, a 0 is refused.
std::string cabecalho(const std::string& flag, const std::string& remessa = "2") {
    return linha({{1, "0"}, {68, flag}, {106, remessa}}, 500);
}
// A payment record: the mark and own number at 120-135, modality, payment
// date and codes.
std::string registro(const std::string& nosso, const std::string& ir = "BW", const std::string& pagamento = "20261216",
                     const std::string& modalidade = "01", std::vector<std::pair<int, std::string>> extra = {}) {
    // clang-format off
    std::vector<std::pair<int, std::string>> t = {
        {1, "1"}, {3, "11222333000181"}, {18, "FORNECEDOR PAGFOR"}, {96, "237"}, {99, "01234"}, {104, "5"},
        {105, "0000000099887"}, {118, "06"}, {120, nosso}, {166, "20261215"}, {195, "00000123"}, {203, "45"},
        {205, "0000000000678"}, {218, "90"}, {250, "01"}, {264, modalidade}, {266, pagamento}, {279, codigos(ir)},
        {416, "NF 123"}};
    // clang-format on
    t.insert(t.end(), extra.begin(), extra.end());
    // The extras come after the defaults, so a piece at a column already filled replaces it: {166,
    // "00000000"} overwrites the due date 20261215 with zeros.
    return linha(t, 500);
}
// The reader leaves the last line of a file unread, so this line also protects the detail before
// it, which would otherwise be the one skipped.
std::string trailer() { return linha({{1, "9"}}, 500); }

class Pagfor : public ReturnFixture {
protected:
    // The base set-up has to run first: the update below needs modality 501 to exist, and on a
    // missing row it would silently change nothing.
    void SetUp() override {
        ReturnFixture::SetUp();
        // Modality 501 has item 1501; modality 503 none.
        sql("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_RASTREAMENTO = 'RASTRO01' "
            "WHERE ID_TITULO_PAGAR_MODALIDADE = 501");
        // Modality 503 belongs to title 501 but has no item, which provides the case of a tracking
        // code that is found without a payment number to show.
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_BANCO, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (503, 501, 237, '30', 'RASTRO03')");
    }
    // Takes the whole file, header and trailer included, so that a test can leave either out or
    // follow them with something else.
    void pagfor(const std::vector<std::string>& linhas, const std::string& nome = "pagfor.ret") {
        le(ProcessarRetornoBradesco, arquivo(linhas, nome));
    }
};

// Checks that one header digit drives three results: the caption, the rule by which the codes give
// a status, and whether the button stays off. It stays off for a scheduling whose rows are all OK;
// one rejected row, or a payment confirmation, turns it on.
TEST_F(Pagfor, StatusCaptionAndButtonByFlagAndCodes) {
    struct Caso {
        const char* nome;
        std::string flag;
        std::vector<std::string> detalhes;
        std::vector<Linha2> esperado;
        std::string legenda;
        bool botao;
    };
    // The code field is cut into pairs, so XXBD gives "XX,BD,,," and an accepted code counts in
    // any of the five places, as BW does in the last one of XXXXXXXXBW. A rejected row shows no
    // payment date. HF with the date 00000000 gets neither status nor date.
    const std::vector<Caso> casos = {
        {"scheduling: BD and HA, HF by the payment rule, all OK",
         "1",
         {registro("D1501", "XXBD"), registro("D1502", "HF"), registro("T901", "HA")},
         {{1, "D", "OK", "16/12/2026", "1501", "XX,BD,,,", kConta},
          {2, "D", "OK", "16/12/2026", "1502", "HF,,,,", kConta},
          {3, "T", "OK", "16/12/2026", "901", "HA,,,,", kConta}},
         kAgendados,
         false},
        {"scheduling with a rejected record",
         "1",
         {registro("D1501", "BD"), registro("D1502", "BW00")},
         {{1, "D", "OK", "16/12/2026", "1501", "BD,,,,", kConta},
          {2, "D", "REJEITADO", "", "1502", "BW,00,,,", kConta}},
         kAgendados,
         true},
        {"HF with BW under a scheduling: still the payment rule",
         "1",
         {registro("D1501", "BDHF"), registro("D1502", "HFXX")},
         {{1, "D", "OK", "16/12/2026", "1501", "BD,HF,,,", kConta},
          {2, "D", "OK", "16/12/2026", "1502", "HF,XX,,,", kConta}},
         kAgendados,
         false},
        {"payment: only BW or HF; BD alone rejected; undated without status",
         "0",
         {registro("D1501", "XXXXXXXXBW"), registro("D1502", "BD"), registro("T901", "HF", "00000000")},
         {{1, "D", "OK", "16/12/2026", "1501", "XX,XX,XX,XX,BW", kConta},
          {2, "D", "REJEITADO", "", "1502", "BD,,,,", kConta},
          {3, "T", "", "", "901", "HF,,,,", kConta}},
         kPagos,
         true},
        {"another flag digit is a payment confirmation",
         "7",
         {registro("D1501", "BD")},
         {{1, "D", "REJEITADO", "", "1501", "BD,,,,", kConta}},
         kPagos,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> f = c.detalhes;
        // The header takes no ID: the first detail after it is row 1 in the expected lists.
        f.insert(f.begin(), cabecalho(c.flag));
        f.push_back(trailer());
        pagfor(f);
        EXPECT_EQ(linhas2(), c.esperado);
        // The screen keeps the digit itself, so 7 stays 7 even though the caption and statuses
        // treat it like 0.
        EXPECT_EQ(flag(), std::stoi(c.flag));
        EXPECT_EQ(legenda(), c.legenda);
        EXPECT_EQ(botao(), c.botao);
    }
}

// The first character at 120 picks the look-up: T a transfer, D an item, R the tracking code
// together with the modality, and a digit an own number filling the whole field. The ID counts
// detail lines, matched or not, so the ten records leave rows 1, 3, 4 and 6.
TEST_F(Pagfor, LookUpsByMarkAndModality) {
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 1502");
    pagfor({cabecalho("0"),
            registro("T901"),                              // a transfer
            registro("D1502"),                             // already returned: no row
            registro("RASTRO01", "BW", "20261216", "30"),  // tracked, its modality has item 1501
            registro("RASTRO03", "BW", "20261216", "30"),  // tracked, no item
            registro("RASTRO99", "BW", "20261216", "30"),  // no such tracking code
            registro("0000000000001501"),                  // a digit at 120: 120-135 is the own number
            registro("T1501"),                             // the item key is no transfer
            registro("D901"),                              // nor the transfer key an item
            registro("DABC"),                              // an own number that is not one
            trailer()});
    // Row 3 shows 1501, reached from the tracking code through modality 501. Row 4 shows 0 because
    // modality 503 has no item. Row 6 keeps the sixteen characters as they came, zeros included.
    EXPECT_EQ(linhas2(), (std::vector<Linha2>{{1, "T", "OK", "16/12/2026", "901", "BW,,,,", kConta},
                                              {3, "X", "OK", "16/12/2026", "1501", "BW,,,,", kConta},
                                              {4, "X", "OK", "16/12/2026", "0", "BW,,,,", kConta},
                                              {6, "X", "OK", "16/12/2026", "0000000000001501", "BW,,,,", kConta}}));
    auto& q = tela_->Q_Retorno();
    const std::vector<std::string> modalidades = {"0", "501", "503", "501"};
    // The loop starts without First(), so it relies on linhas2() leaving the cursor on the first
    // row. It ends past the last row, hence the First() after it.
    for (std::size_t i = 0; i < modalidades.size(); ++i, q.Next())
        EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), modalidades[i]) << i;
    q.First();
    EXPECT_EQ(coluna("CGC"), "11222333000181");
    EXPECT_EQ(coluna("FORNECEDOR"), "FORNECEDOR PAGFOR");
    // The whole part and the cents are separate fields: 00000123 and 45 join to 123,45. For the
    // paid value 678 and 90 give 678,9, without the closing zero.
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "123,45");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "678,9");
    EXPECT_EQ(coluna("DATA_VENCIMENTO"), "15/12/2026");
    EXPECT_EQ(coluna("TIPO_DOCUMENTO"), "1");
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "1");
    EXPECT_EQ(coluna("NUMERO_TITULO"), "NF 123");
    // CODIGO_BANCO stays null although the record has 237 at position 96; that number shows up in
    // the account text instead.
    EXPECT_TRUE(nulo("CODIGO_BANCO"));
    q.Next();
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "30");
}

// The look-up by tracking code ignores the RETORNO mark, whereas the look-up by D respects it.
// With every item marked O, the first record still gives a row for 1501 and the second gives none.
TEST_F(Pagfor, ATrackedBoletoIsOfferedAgainAfterItsReturnWasProcessed) {
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O'");
    pagfor({cabecalho("0"), registro("RASTRO01", "BW", "20261216", "30"), registro("D1501"), trailer()});
    EXPECT_EQ(linhas2(), (std::vector<Linha2>{{1, "X", "OK", "16/12/2026", "1501", "BW,,,,", kConta}}));
}

TEST_F(Pagfor, TheTrailerIsNotReadUnlessAnEmptyLineFollowsIt) {
    // A last line that would match, to show whether it is read.
    const std::vector<std::string> f = {cabecalho("0"), registro("D1501"), registro("D1502")};
    // The file ends with the record of 1502, so that record is the unread last line and 1501 alone
    // gives a row. Once an empty line is appended, the empty line is last and 1502 comes in as row
    // 2.
    pagfor(f);
    EXPECT_EQ(linhas2().size(), 1u);
    std::vector<std::string> comVazia = f;
    comVazia.push_back("");
    pagfor(comVazia, "vazia.ret");
    const auto l = linhas2();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].id, 2);
    EXPECT_EQ(l[1].numeroPagamento, "1502");
}

TEST_F(Pagfor, FieldsCutByTheirColumnsAndDueDates) {
    // These 34 characters plus the X fill 35 columns from position 416; the title number keeps the
    // first 26, ending in "COM 3".
    const std::string longo = "DOCUMENTO DO PAGADOR COM 35 CARACT";
    struct Caso {
        std::string vencimento, esperado;
    };
    // A due date that is zero or impossible, such as 31 February, is left empty and the reading
    // goes on. The payment date of an OK row is stricter, as FailuresEndTheReading shows.
    for (const Caso& c : std::vector<Caso>{{"20261215", "15/12/2026"}, {"00000000", ""}, {"20260231", ""}}) {
        SCOPED_TRACE(c.vencimento);
        pagfor({cabecalho("0"), registro("D1501", "BW", "20261216", "01", {{166, c.vencimento}, {416, longo + "X"}}),
                trailer()});
        ASSERT_EQ(linhas2().size(), 1u);
        EXPECT_EQ(coluna("NUMERO_TITULO"), longo.substr(0, 26));
        EXPECT_EQ(coluna("DATA_VENCIMENTO"), c.esperado);
    }
}

TEST_F(Pagfor, ARemittanceFileIsRefused) {
    tela_->Label8().SetCaption("antes");
    dialogs_->Expect(DialogKind::Warning, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    // The header carries flag 1, yet the screen's flag is still 0 and the caption unchanged
    // afterwards: the refusal comes before anything of the header is taken over.
    EXPECT_THROW(pagfor({cabecalho("1", "0"), registro("D1501"), trailer()}), platform::ui::EAbort);
    EXPECT_TRUE(linhas2().empty());
    EXPECT_EQ(legenda(), "antes");
    EXPECT_EQ(flag(), 0);
    EXPECT_FALSE(botao()) << "nothing of a remittance is offered for processing";
}

TEST_F(Pagfor, FailuresEndTheReading) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        std::size_t linhasQueFicam;
    };
    // Rows written before the failing record stay, so the last number is the count of good records
    // ahead of it: 1 when D1502 fails second, 0 when D1501 itself fails. 0001.234 fails because
    // the whole part may hold no point, and 20261331 because there is no month 13.
    const std::vector<Caso> casos = {
        {"empty file", {}, 0},
        {"flag digit not a digit", {cabecalho("X"), registro("D1501"), trailer()}, 0},
        {"a value not integer part, comma and cents",
         {cabecalho("0"), registro("D1501"), registro("D1502", "BW", "20261216", "01", {{195, "0001.234"}}), trailer()},
         1},
        {"a value with letters",
         {cabecalho("0"), registro("D1501", "BW", "20261216", "01", {{205, "00000000ABC12"}}), trailer()},
         0},
        {"an OK row's payment date that does not convert",
         {cabecalho("0"), registro("D1501"), registro("D1502", "BW", "20261331"), trailer()},
         1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Switched on beforehand so that finding it off afterwards proves the reading turned it
        // off, and not that it was off already.
        tela_->b_processa().SetEnabled(true);
        EXPECT_THROW(pagfor(c.linhas), platform::db::EDatabaseError);
        EXPECT_EQ(linhas2().size(), c.linhasQueFicam);
        EXPECT_FALSE(botao());
    }
}

}  // namespace
}  // namespace returns::testing
