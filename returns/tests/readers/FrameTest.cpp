// The frame every CNAB 240 reader shares, shown through the generic reader
// and Banco do Brasil's: the row, the ID rule, the item look-up, dates,
// status, caption, flag and button, and how a reading fails.
#include "returns/tests/ReturnTestSupport.h"

namespace returns::testing {
namespace {

// Each reading here whose caption is checked expects this one, also when a detail is scheduled or
// rejected or the file is empty: the shared frame does not vary it as Itaú's and HSBC's readers
// do.
const char* const kPagos = "Confirmação de Pagamentos";

// A segment A for this own number, occurrence codes and dates.
std::string segA(const std::string& nosso, const std::string& ir = "00", const std::string& pagamento = "16122026",
                 const std::string& vencimento = "15122026", const std::string& valor = "000000000012345") {
    // clang-format off
    return detalhe("001", 'A', {{18, "000"}, {21, "237"}, {24, "01234"}, {29, "5"}, {30, "000000099887"}, {42, "6"},
                                {44, "FORNECEDOR COM NOME BEM MAIS LONGO"}, {74, nosso}, {94, vencimento},
                                {155, pagamento}, {163, valor}, {231, codigos(ir)}});
    // clang-format on
}
// A boleto has no branch or account, so its row is told by bank and payee. The value 25050 reads
// as 250,5, and its payment date at 145 is a day after the due date at 92.
std::string segJ(const std::string& nosso, const std::string& ir = "00") {
    return detalhe("001", 'J',
                   {{18, "341"},
                    {62, "CEDENTE DO BOLETO"},
                    {92, "15122026"},
                    {145, "16122026"},
                    {153, "000000000025050"},
                    {183, nosso},
                    {231, codigos(ir)}});
}

// A class of its own so that these tests are named apart from those of the single banks; the
// set-up is the fixture's.
class Frame : public ReturnFixture {};

// Two rows come out of a file of eleven lines. Segment B, the batch headers and the trailers are
// not counted, so the J of the second batch is row 2. Each row takes the payment form of the
// latest batch header, 3 and then 31.
TEST_F(Frame, TwoBatchesEachDetailWithItsPaymentFormAndOnlyDetailsCount) {
    const std::string f = arquivo({cabecalhoArquivo("001"), cabecalhoLote("001", "20", "03"),
                                   segA("00000000000000001501"), detalhe("001", 'B', {{33, "1501"}}),
                                   trailerLote("001"), cabecalhoLote("001", "20", "31"), segJ("1502", "BD"),
                                   // J-52 of the boleto, with a number the look-up would find
                                   detalhe("001", 'J', {{18, "52"}, {183, "1501"}}),
                                   detalhe("001", 'Z', {{15, "1501"}}), trailerLote("001"), trailerArquivo("001")});
    le(ProcessarRetornoCNAB240, f);
    // The last member is 1 only for the row whose first code is BD; the status is OK for both.
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "00000000000000001501", 0},
                                            {2, "OK", "16/12/2026", "1502", 1}}));
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "3");
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "237/01234-5/99887-6");
    EXPECT_EQ(coluna("FORNECEDOR"), "FORNECEDOR COM NOME BEM MA");  // the column's 26 characters
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "123,45");
    // The test items have a title numbered 1000 below the item, so 501 shows that the look-up
    // found 1501 and did not copy the own number.
    EXPECT_EQ(coluna("NUMERO_TITULO"), "501");
    EXPECT_EQ(coluna("ID_TITULO_PAGAR_MODALIDADE"), "501");
    EXPECT_EQ(coluna("DATA_VENCIMENTO"), "15/12/2026");
    EXPECT_EQ(coluna("CODIGO_BANCO"), "1");
    EXPECT_EQ(coluna("TIPO"), "D");
    EXPECT_EQ(coluna("TIPO_DOCUMENTO"), "0");
    EXPECT_EQ(coluna("PROCESSAR"), "0");
    tela_->Q_Retorno().Next();
    EXPECT_EQ(coluna("FORMA_PAGAMENTO"), "31");
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "341/CEDENTE DO BOLETO");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "250,5");
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(legenda(), kPagos);
    EXPECT_TRUE(botao());
    // Two rows were added but the screen is repainted once, for the reading as a whole.
    EXPECT_EQ(tela_->Repaints(), 1);
}

// One detail per case: its codes and dates, and the row it leaves.
struct CasoStatus {
    // The expected due date is kept apart from the row because it is checked through its own
    // column, and because a bad due date must not change the status.
    const char* nome;
    std::string ir, pagamento, vencimento;
    Linha esperado;
    std::string vencimentoEsperado;
};

// Only the first of the five codes counts: XX followed by 00 four times is still rejected. A
// missing payment date leaves the status blank, while a due date that is zeros or impossible, such
// as 31/02, is just shown empty.
TEST_F(Frame, StatusByIr1AndTheDates) {
    const std::vector<CasoStatus> casos = {
        {"00 pays", "00", "16122026", "15122026", {1, "OK", "16/12/2026", "1501", 0}, "15/12/2026"},
        {"BD schedules", "BDAB0102ZZ", "17122026", "15122026", {1, "OK", "17/12/2026", "1501", 1}, "15/12/2026"},
        {"other IR1 rejects whatever follows",
         "XX00000000",
         "16122026",
         "15122026",
         {1, "REJEITADO", "", "1501", 0},
         "15/12/2026"},
        {"payment date of zeros: no status", "00", "00000000", "15122026", {1, "", "", "1501", 0}, "15/12/2026"},
        {"blank payment date: no status", "00", "        ", "15122026", {1, "", "", "1501", 0}, "15/12/2026"},
        {"due date of zeros", "00", "16122026", "00000000", {1, "OK", "16/12/2026", "1501", 0}, ""},
        {"due date 31/02", "00", "16122026", "31022026", {1, "OK", "16/12/2026", "1501", 0}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        le(ProcessarRetornoBrasil,
           arquivo({cabecalhoArquivo("001"), segA("1501", c.ir, c.pagamento, c.vencimento), trailerArquivo("001")}));
        // The reading replaces the rows of the case before, so the whole list must be this one
        // row.
        EXPECT_EQ(linhas(), std::vector<Linha>{c.esperado});
        EXPECT_EQ(coluna("DATA_VENCIMENTO"), c.vencimentoEsperado);
        EXPECT_EQ(coluna("IR1"), c.ir.substr(0, 2));
        EXPECT_TRUE(nulo("FORMA_PAGAMENTO"));  // no batch header before the detail
        // The flag stays 0 and the button on whatever the code, even for a BD or a rejected
        // detail.
        EXPECT_EQ(flag(), 0);
        EXPECT_EQ(legenda(), kPagos);
        EXPECT_TRUE(botao());
    }
}

// ABC has no digits to look up, 1501 is already marked as returned and 99999 is unknown. All three
// are counted without giving a row, so 1502 comes out as row 4.
TEST_F(Frame, AnOwnNumberWithoutDigitsLeavesAGapAndReturnedItemsNeverMatch) {
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 1501");
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("ABC"), segA("1501"), segA("99999"),
                                         segA("1502"), trailerArquivo("001")}));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{4, "OK", "16/12/2026", "1502", 0}}));

    // Now no item can match. A file that was read to its end without a single row still leaves the
    // button on with this reader.
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O'");
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("1501"), segA("1502"), trailerArquivo("001")}));
    EXPECT_TRUE(linhas().empty());
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(legenda(), kPagos);
    EXPECT_TRUE(botao());
}

// The own number is compared as a number, so 20 characters with leading zeros find item 12345, but
// the row keeps the text of the file.
TEST_F(Frame, FifteenZerosAndTheNumberMatchTheItemAndASecondRunReplacesTheRows) {
    item(12345);
    le(ProcessarRetornoBrasil,
       arquivo({cabecalhoArquivo("001"), segA("00000000000000012345"), segA("1501"), trailerArquivo("001")}));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "00000000000000012345", 0},
                                            {2, "OK", "16/12/2026", "1501", 0}}));
    EXPECT_EQ(coluna("NUMERO_TITULO"), "11345");
    // The second file starts again at row 1 and nothing of the first stays in the list.
    le(ProcessarRetornoBrasil, arquivo({cabecalhoArquivo("001"), segA("1502"), trailerArquivo("001")}, "b.ret"));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "1502", 0}}));
}

// Bank 356 shows branch and account; another bank, here 341, shows the payee, and its branch and
// account are null, not blank.
TEST_F(Frame, SegmentOShowsTheAccountOnlyForBank356AndSegmentNTheBankForm) {
    auto segO = [](const std::string& banco) {
        // clang-format off
        return detalhe("001", 'O', {{18, banco}, {38, "4321"}, {42, "7654321"}, {62, "CONCESSIONARIA"},
                                    {92, "15122026"}, {100, "16122026"}, {108, "000000000001000"}, {123, "1501"},
                                    {231, "00"}});
        // clang-format on
    };
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segO("356"), trailerArquivo("001")}));
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "356/4321-/7654321-");
    EXPECT_EQ(coluna("AGENCIA"), "4321");
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segO("341"), trailerArquivo("001")}, "b.ret"));
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "341/CONCESSIONARIA");
    EXPECT_TRUE(nulo("AGENCIA"));
    EXPECT_TRUE(nulo("CONTA_CORRENTE"));
    le(ProcessarRetornoCNAB240,
       arquivo(
           {cabecalhoArquivo("001"),
            detalhe("001", 'N',
                    {{18, "1502"}, {58, "RECEITA FEDERAL"}, {88, "16122026"}, {96, "000000000000500"}, {231, "00"}}),
            trailerArquivo("001")},
           "c.ret"));
    // Segment N has no branch or account in its record, so only the separators are left after the
    // bank number.
    EXPECT_EQ(coluna("CAMPO_TOTAL"), "1/-/-");
    EXPECT_EQ(coluna("VALOR_PAGAMENTO"), "5");
}

// The J at place 2 repeats item 1501 and gives no second row. T1502 at place 4 is not matched, so
// the row of 1502 comes from the J at place 5.
TEST_F(Frame, AnAAndAJOfOneItemGiveOneRowAndATransferMarkIsNotLookedUp) {
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("1501"), segJ("1501"), segA("T901"),
                                         segA("T1502"), segJ("1502"), trailerArquivo("001")}));
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "1501", 0}, {5, "OK", "16/12/2026", "1502", 0}}));
}

// Points, hyphens, slashes and letters are dropped and the digits left are joined: 0.01-2.3/4
// becomes 001234, that is 1234. A text without digits gives 0 and no error.
TEST_F(Frame, ValorDigitos) {
    EXPECT_EQ(ValorDigitos("0.01-2.3/4"), 1234);
    EXPECT_EQ(ValorDigitos(""), 0);
    EXPECT_EQ(ValorDigitos("ab-."), 0);
}

TEST_F(Frame, LineEnds) {
    // LF alone ends a line; a last line without an end counts.
    const std::string caminho = (dir_ / "lf.ret").string();
    {
        // Binary mode keeps the platform from turning LF into CR LF, and the block closes the file
        // before the reader opens it.
        std::ofstream out(caminho, std::ios::binary);
        out << cabecalhoArquivo("001") << "\n"
            << segA("1501") << "\r\n"
            << segA("1502") << "\n"
            << trailerArquivo("001");
    }
    le(ProcessarRetornoCNAB240, caminho);
    EXPECT_EQ(linhas().size(), 2u);
}

// ---- failures ----

TEST_F(Frame, AMissingFileEndsTheCallAfterTheDatasetWasEmptied) {
    // A first good reading leaves a row, so the empty list further down is the work of the failed
    // call.
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("1501"), trailerArquivo("001")}));
    ASSERT_EQ(linhas().size(), 1u);
    EXPECT_THROW(le(ProcessarRetornoCNAB240, (dir_ / "nao_existe.ret").string()), std::runtime_error);
    EXPECT_TRUE(linhas().empty());
    EXPECT_FALSE(botao());
}

// Here an empty file counts as read: flag 0, caption set, button on. Itaú's and Santander's
// readers leave the flag at 1 and the button off.
TEST_F(Frame, AnEmptyFileGivesNoRow) {
    le(ProcessarRetornoCNAB240, arquivo({}));
    EXPECT_TRUE(linhas().empty());
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(legenda(), kPagos);
    EXPECT_TRUE(botao());
}

// The bad record stands between two good ones. The row before it stays, and the 1502 after it is
// not reached. Month 13 in a payment date is an error, whereas 31/02 in a due date is not.
TEST_F(Frame, AValueOrPaymentDateThatDoesNotConvertEndsTheReadingKeepingTheRowsBefore) {
    struct Caso {
        const char* nome;
        std::string linha;
    };
    const std::vector<Caso> casos = {
        {"value", segA("1502", "00", "16122026", "15122026", "00000000001234X")},
        {"payment date", segA("1502", "00", "16132026")},
        {"scheduled payment date", segA("1502", "BD", "1612AB26")},
        {"bank code",
         detalhe("001", 'A', {{21, "2X7"}, {74, "1502"}, {155, "16122026"}, {163, "000000000000100"}, {231, "00"}})},
        {"account",
         detalhe("001", 'A', {{21, "237"}, {30, "0000A0099887"}, {74, "1502"}, {163, "000000000000100"}, {231, "00"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(le(ProcessarRetornoCNAB240,
                        arquivo({cabecalhoArquivo("001"), segA("1501"), c.linha, segA("1502"), trailerArquivo("001")})),
                     platform::db::EDatabaseError);
        EXPECT_EQ(linhas(), (std::vector<Linha>{{1, "OK", "16/12/2026", "1501", 0}}));
        // The dataset must be back in browse state, with no half-filled row left open by the
        // error.
        EXPECT_EQ(tela_->Q_Retorno().State(), platform::db::dsBrowse);
        EXPECT_FALSE(botao());
    }
}

TEST_F(Frame, AFailedLookUpReachesTheCallerAndReadersSendOnlySelects) {
    le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("1501"), segJ("1502"), trailerArquivo("001")}));
    // Without this check the loop would pass with nothing to look at if no statement had been
    // recorded.
    ASSERT_FALSE(espia_->enviados.empty());
    for (const auto& s : espia_->enviados) {
        std::string inicio = s.substr(0, 6);
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char& ch : inicio) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(inicio, "SELECT") << s;
    }
    // From here on the statements fail as if the connection were lost. A try block is used so that
    // the text of the error can be checked too, and ADD_FAILURE reports a reading that ends
    // without one.
    espia_->caiu = true;
    try {
        le(ProcessarRetornoCNAB240, arquivo({cabecalhoArquivo("001"), segA("1501"), trailerArquivo("001")}, "b.ret"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-03113"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(botao());
}

}  // namespace
}  // namespace returns::testing
