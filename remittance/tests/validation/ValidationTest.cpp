/*
 * Runs ValidaArquivoRemessa over small remittance files and checks the messages shown, the error
 * flag and what becomes of the file. Builder functions make the records of each layout, and a
 * table pairs them with a bank, a layout name, totals and the expected messages. For each case the
 * test writes the file, sets the totals, scripts the dialogs and then calls the validator with two
 * stub forms. ArquivoTextoRemessa, QtdeDetalhesRemessa and ErroRemessa reach the validator outside
 * its parameters, so their values must be in place before the call. Separate tests cover control
 * bytes, an error flag already raised and an absent file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/tests/host/HostFixture.h"
#include "remittance/ValidaArquivoRemessa.h"

namespace remittance {
namespace {

// A record of `width` blanks with texts placed at their first position.
std::string rec(int width, std::map<int, std::string> at) {
    // Positions count from 1, as in a bank layout, hence the pos - 1 below. Each text overwrites
    // as many blanks as it has bytes, so the record keeps its width only while the text ends
    // inside it: six characters at 495 fill 495 to 500 of a 500-wide record, and a seventh would
    // lengthen it.
    std::string r(static_cast<std::size_t>(width), ' ');
    for (auto& [pos, text] : at) r.replace(static_cast<std::size_t>(pos - 1), text.size(), text);
    return r;
}

// Only Q_Pagamento is read: the bank and its layout.
class PagamentoSo : public TF_Enviar_Pagamento_Banco {
public:
    // Both arguments are pasted into the query as SQL text, not as values. A bank is therefore a
    // bare number or NULL, and a layout has to bring its own quotes, as in "'CNAB 500'".
    PagamentoSo(const std::string& banco, const std::string& leiaute) {
        q_.SetDatabaseName("Data_Base");
        q_.SQL().SetText("SELECT " + banco + " CODIGO_BANCO, " + leiaute + " LEIAUTE_PAGFOR FROM DUAL");
        q_.Open();
    }
    platform::db::TQuery& Q_Pagamento() override { return q_; }
    platform::db::TQuery& Q_Parametro() override { return q_; }
    platform::db::TQuery& Q_Arquivo() override { return q_; }
    platform::db::TQuery& Q_Remessa() override { return q_; }
    platform::db::TQuery& Q_Lote() override { return q_; }
    std::string SQLOriginalArquivo() const override { return {}; }

private:
    platform::db::TQuery q_;
};

// Supplies the one dialog that the base form asks for; the totals are set through setters it
// inherits.
class Senha : public TF_Enviar_Pagamento_Banco_Senha {
public:
    platform::ui::TOpenDialog& OpenDialog1() override { return dialog_; }

private:
    platform::ui::TOpenDialog dialog_;
};

// The member order matters, because the cases fill it by position: {3, 5, 2} means detalhes 3,
// gravados 5, controle 2. Members left out keep their defaults, and soma and total default to the
// same 100, so a case gets no total message unless it sets them apart.
struct Totals {
    double detalhes = 0, gravados = 0, controle = 0, soma = 100, total = 100;
};

// One run of the validator. An empty messages list means the file must be accepted; otherwise the
// list holds every message in the order shown. Both banco and leiaute are SQL text for
// PagamentoSo.
struct Case {
    const char* name;
    const char* banco;
    const char* leiaute;
    std::vector<std::string> records;
    Totals totals;
    std::vector<std::string> messages;
    // The records are Windows-1252 bytes, written to the file as they are
    // (one byte a character); otherwise UTF-8 text through the remittance file.
    bool bytes = false;
};

// These texts are compared whole, including the \r that breaks the line inside the dialog, so a
// change of wording in the validator has to be repeated here. The sentence about the renamed file
// is left out, since the test appends it.
const std::string kWidth2 = "Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!";
const std::string kWidth1 = "Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!";
const std::string kWidth3 = "Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!";
const std::string kHeader = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
const std::string kLote = "Problemas com o Header do Lote, tente gerá-lo novamente!";
const std::string kFinal = "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const std::string kLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
const std::string kTitulos =
    "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const std::string kLancamentos =
    "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const std::string kTotal = "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!";
// Here n is the number of the last record, counted from 1: 5 for a cnab240 file, 2 for a file of
// two records.
std::string trailler(int n) {
    return "Problemas com o registro Trailler(linha " + std::to_string(n) + ")! Tente gerá-lo novamente!";
}

// Header, three details and trailer, with a sequence number in 495 to 500. Both arguments must be
// six characters long to keep the width at 500, which is why the faulty counts are padded, as in
// "0005  ". The count that passes is "000005", all five records including header and trailer.
std::vector<std::string> pagfor(const std::string& trailerCount, const std::string& headerSeq = "000001") {
    return {rec(500, {{1, "0"}, {495, headerSeq}}), rec(500, {{1, "1"}, {495, "000002"}}),
            rec(500, {{1, "1"}, {495, "000003"}}), rec(500, {{1, "1"}, {495, "000004"}}),
            rec(500, {{1, "9"}, {495, trailerCount}})};
}
// The bank must have three digits, so that the record type falls on position 8: "341" + "00013"
// puts the 3 there. The last record takes its type from trailerType, which lets a case spoil the
// trailer alone. Banco do Brasil is 1 in the query but "001" in the file.
std::vector<std::string> cnab240(const std::string& bank, char trailerType) {
    return {rec(240, {{1, bank + "00000"}}), rec(240, {{1, bank + "00011"}}), rec(240, {{1, bank + "00013"}}),
            rec(240, {{1, bank + "00015"}}), rec(240, {{1, bank + "9999"}, {8, std::string(1, trailerType)}})};
}
std::vector<std::string> citi(const std::string& count, int secondWidth = 600) {
    return {rec(600, {{1, "PAY"}}), rec(secondWidth, {{1, "PAY"}}), rec(100, {{1, "TRL"}, {4, count}})};
}
// A CNAB 240 file of bank 341 whose third record is `detail`; the others
// carry accented letters of the code page (Ç, Ã, É, and 0x81, a byte it
// leaves undefined) and are 240 characters wide.
std::vector<std::string> accented(const std::string& detail) {
    // Each escape is one byte, so rec still yields 240 bytes. A hex escape takes every hex digit
    // that follows it, so a literal must be split when one comes next, as with "34\xC9" and
    // "00000" in the table below.
    return {rec(240, {{1, "34100000"}, {103, "IND\xDASTRIA A\xC7\xC3O"}}),
            rec(240, {{1, "34100011"}, {74, "S\xC3O PAULO"}}), detail,
            rec(240, {{1, "34100013"}, {44, "JOS\xC9 \x81"}}), rec(240, {{1, "3419999"}, {8, "9"}})};
}
const std::string kControl3 = "Arquivo com erro na linha 3 (Caractere de controle).\rTente gerá-lo novamente!";

std::vector<std::string> unibanco(int middleWidth = 320) {
    return {rec(320, {{1, "0"}, {315, "000001"}}), rec(middleWidth, {{1, "1"}}), rec(320, {{1, "9"}, {315, "000003"}})};
}

// Each entry gives name, bank, layout, records, totals and messages, then optionally true for raw
// bytes. Expected messages show which checks go on after a failure: the long Unibanco record still
// gets its count and total messages, while a header failure is reported alone. Totals are compared
// to the cent, so 100.004 against 100.0 passes and 100.01 does not. In the CNAB 240 cases that
// pass, gravados less controle equals detalhes, 5 - 2 = 3.
const Case kCases[] = {
    {"pagfor passes", "237", "'CNAB 500'", pagfor("000005"), {3}, {}},
    {"pagfor detail count", "237", "'CNAB 500'", pagfor("000005"), {2}, {kTitulos}},
    {"pagfor lines missing", "237", "'CNAB 500'", pagfor("000004"), {3}, {kLinhas}},
    {"pagfor trailer count not a number", "237", "'CNAB 500'", pagfor("      "), {3}, {kLinhas}},
    {"pagfor trailer count half blank", "237", "'CNAB 500'", pagfor("0005  "), {3}, {kLinhas}},
    // A header failure ends it: neither the count nor the total is tested.
    {"pagfor header not a number", "237", "'CNAB 500'", pagfor("000005", " abc  "), {9, 0, 0, 1, 2}, {kHeader}},
    {"itau passes", "341", "NULL", cnab240("341", '9'), {3, 5, 2}, {}},
    {"itau trailer", "341", "NULL", cnab240("341", '5'), {3, 5, 2}, {trailler(5)}},
    {"itau batch header", "341", "NULL", {rec(240, {{1, "34100000"}}), rec(240, {{1, "34100013"}})}, {}, {kLote}},
    {"bradesco 240 file header", "237", "'CNAB 240'", cnab240("341", '9'), {3, 5, 2}, {kHeader}},
    {"banco do brasil count", "1", "NULL", cnab240("001", '9'), {3, 6, 2}, {kLancamentos}},
    {"hsbc no trailer", "399", "NULL", {rec(240, {{1, "39900000"}}), rec(240, {{1, "39900011"}})}, {}, {kFinal}},
    {"hsbc header only, empty file", "399", "NULL", {}, {}, {kHeader}},
    {"citibank passes", "745", "NULL", citi("000000000000002"), {}, {}},
    {"citibank lines missing", "745", "NULL", citi("000000000000005"), {}, {kLinhas}},
    {"citibank short pay", "745", "NULL", citi("000000000000002", 599), {}, {kWidth2}},
    {"safra width and total only",
     "422",
     "'CNAB 400'",
     {rec(400, {{1, "X"}}), rec(400, {})},
     {0, 0, 0, 10, 20},
     {kTotal}},
    {"layout not named", "422", "NULL", {rec(400, {})}, {}, {kWidth1}},
    {"unibanco long middle record", "409", "NULL", unibanco(321), {0, 1, 1, 10, 20}, {kWidth2, kTitulos, kTotal}},
    {"unibanco header",
     "409",
     "NULL",
     {rec(320, {{1, "1"}}), rec(320, {})},
     {},
     {"Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"}},
    {"unibanco trailer",
     "409",
     "NULL",
     {rec(320, {{1, "0"}, {315, "000001"}}), rec(320, {{1, "1"}})},
     {2, 1, 1},
     {trailler(2)}},
    {"total rounds to the same cents", "422", "'CNAB 400'", {rec(400, {})}, {0, 0, 0, 100.004, 100.0}, {}},
    {"total a cent apart", "422", "'CNAB 400'", {rec(400, {})}, {0, 0, 0, 100.01, 100.0}, {kTotal}},
    {"null bank", "NULL", "NULL", {rec(400, {})}, {}, {kWidth1}},
    {"pagfor without trailer",
     "237",
     "'CNAB 500'",
     {rec(500, {{1, "0"}, {495, "000001"}}), rec(500, {{1, "1"}})},
     {0},
     {kFinal}},
    {"itau count", "341", "NULL", cnab240("341", '9'), {2, 5, 2}, {kTitulos}},
    {"hsbc count is not counted as the Banco do Brasil's", "399", "NULL", cnab240("399", '9'), {3, 6, 2}, {kTitulos}},
    {"real trailer", "356", "NULL", cnab240("356", '5'), {3, 5, 2}, {trailler(5)}},
    {"citibank last record not a trailer",
     "745",
     "NULL",
     {rec(600, {{1, "PAY"}}), rec(600, {{1, "PAY"}})},
     {},
     {trailler(2)}},
    {"unibanco lines missing",
     "409",
     "NULL",
     {rec(320, {{1, "0"}, {315, "000001"}}), rec(320, {{1, "1"}}), rec(320, {{1, "9"}, {315, "000002"}})},
     {2, 1, 1},
     {kLinhas}},
    // Widths only, whatever the first and last records hold.
    {"santander and sicoob: 240 without header checks", "33", "NULL", {rec(240, {{1, "X"}}), rec(240, {})}, {}, {}},
    {"sicoob record of 241", "756", "'CNAB 500'", {rec(240, {}), rec(241, {})}, {}, {kWidth2}},
    {"any bank's CNAB 240", "104", "'CNAB 240'", {rec(240, {}), rec(500, {})}, {}, {kWidth2}},
    {"bradesco in another layout", "237", "'CNAB 400'", {rec(400, {{1, "X"}})}, {}, {}},
    {"any bank's CNAB 600", "422", "'CNAB 600'", {rec(600, {})}, {}, {}},
    {"citibank trailer of a PAY's width",
     "745",
     "NULL",
     {rec(600, {{1, "PAY"}}), rec(600, {{1, "PAY"}}), rec(600, {{1, "TRL"}, {4, "000000000000002"}})},
     {},
     {kWidth3}},
    // One message, for the first record that fails; the later ones are not read.
    {"width stops at the first bad record",
     "422",
     "'CNAB 400'",
     {rec(400, {}), rec(399, {}), rec(401, {})},
     {},
     {kWidth2}},
    {"cnab 240 file header of record type 1",
     "341",
     "NULL",
     {rec(240, {{1, "34100001"}}), rec(240, {{1, "34100011"}}), rec(240, {{1, "34199999"}})},
     {1, 3, 2},
     {kHeader}},
    // The header's own record is never read again as the trailer.
    {"citibank file of a trailer alone",
     "745",
     "NULL",
     {rec(100, {{1, "TRL"}, {4, "000000000000000"}})},
     {},
     {trailler(1)}},
    // Letters outside ASCII are one character each, wherever they stand.
    {"accented records of full width",
     "341",
     "NULL",
     accented(rec(240, {{1, "34100013"}, {44, "\xC9\xC9\xC9"}})),
     {3, 5, 2},
     {},
     true},
    {"accented record at the end of a record",
     "341",
     "NULL",
     accented(rec(240, {{1, "34100013"}, {238, "\xC7\xC3\xC9"}})),
     {3, 5, 2},
     {},
     true},
    {"accented record a character short",
     "341",
     "NULL",
     accented(rec(239, {{1, "34100013"}, {237, "\xC7\xC3\xC9"}})),
     {3, 5, 2},
     {kWidth3},
     true},
    {"accented record a character long",
     "341",
     "NULL",
     accented(rec(241, {{1, "34100013"}, {239, "\xC7\xC3\xC9"}})),
     {3, 5, 2},
     {kWidth3},
     true},
    {"accented letter then a control byte",
     "341",
     "NULL",
     accented(rec(240, {{1, "34100013"}, {44, "\xC9\t"}})),
     {3, 5, 2},
     {kControl3},
     true},
    {"accented letter in the file header's bank code",
     "341",
     "NULL",
     {rec(240, {{1,
                 "34\xC9"
                 "00000"}}),
      rec(240, {{1, "34100011"}}), rec(240, {{1, "34199999"}})},
     {1, 3, 2},
     {kHeader},
     true},
    {"accented letter in pagfor's trailer count", "237", "'CNAB 500'", pagfor("00000\xC9"), {3}, {kLinhas}, true},
    {"citibank: an accented letter makes no trailer",
     "745",
     "NULL",
     {rec(600, {{1, "PAY"}, {20, "\xC9"}}), rec(600, {{1, "PAY"}}), rec(100, {{1, "TR\xCB"}, {4, "000000000000002"}})},
     {},
     {trailler(3)},
     true},
};

class Validation : public platform::host::testing::HostFixture {};

TEST_F(Validation, EachLayoutGetsItsChecksAndMessages) {
    // One form serves all the cases, so every total is set again in each round; a setter left out
    // would carry the previous case's value over.
    Senha senha;
    for (const Case& c : kCases) {
        // Needed in both branches: even when the bytes are written through a separate stream, the
        // validator finds the file by this name.
        ArquivoTextoRemessa.Assign(remessaDir() + "V.REM");
        if (c.bytes) {
            // Binary mode keeps the \r\n below as exactly two bytes on every platform. The stream
            // closes at the end of this block, so the data is on file before the validator opens
            // it.
            std::ofstream file(remessaDir() + "V.REM", std::ios::binary);
            for (const std::string& r : c.records) file << r << "\r\n";
        } else {
            ArquivoTextoRemessa.Rewrite();
            for (const std::string& r : c.records) {
                ArquivoTextoRemessa.Write(r);
                ArquivoTextoRemessa.WriteLn();
            }
            ArquivoTextoRemessa.Close();
        }
        senha.SetSomaValoresRemessa(c.totals.soma);
        senha.SetValorTotalRemessa(c.totals.total);
        senha.SetQtdeRegistrosGravados(c.totals.gravados);
        senha.SetQtdeRegistrosControle(c.totals.controle);
        QtdeDetalhesRemessa = c.totals.detalhes;
        // The validator leaves a flag of 1 standing, so without this reset one refused case would
        // make every later accepted case fail.
        ErroRemessa = 0;

        // The answers have to be scripted before the validator runs. A new script for each case
        // keeps the dialogs of one from counting in the next.
        platform::ui::ScriptedDialogs user;
        for (const std::string& m : c.messages)
            user.Expect(platform::ui::DialogKind::Information, m).WithButtons(platform::ui::mbOK);
        PagamentoSo envio(c.banco, c.leiaute);
        ValidaArquivoRemessa(senha, envio);

        // An empty string means that the script was followed. The texts are then compared in full
        // and in order, so an extra, missing or swapped message fails too.
        EXPECT_EQ(user.Verify(), "") << c.name;
        std::vector<std::string> shown;
        for (const auto& d : user.Shown()) shown.push_back(d.text);
        // The first message also says where the refused file went.
        std::vector<std::string> expected = c.messages;
        if (!expected.empty())
            expected[0] += "\rO arquivo recusado foi renomeado para " + remessaDir() + "V.REM.RECUSADO.";
        EXPECT_EQ(shown, expected) << c.name;
        EXPECT_EQ(ErroRemessa, c.messages.empty() ? 0 : 1) << c.name;
        // An accepted file keeps its name, and a refused one is left only under the .RECUSADO
        // name.
        EXPECT_EQ(std::filesystem::exists(remessaDir() + "V.REM"), c.messages.empty()) << c.name;
        EXPECT_EQ(std::filesystem::exists(remessaDir() + "V.REM.RECUSADO"), !c.messages.empty()) << c.name;
        // Clears the refused copy, which would otherwise make the next accepted case fail the
        // check above. Removing a file that does not exist is no error.
        std::filesystem::remove(remessaDir() + "V.REM.RECUSADO");
    }
}

// A byte a bank reader takes for the end of a record (or a field) fails the
// record as a wrong width does, even when the width is right; the file is
// written here byte by byte, as a writer that bypassed the remittance file
// would leave it.
TEST_F(Validation, ARecordHoldingAControlByteIsRefused) {
    const std::string header = rec(240, {{1, "341"}, {8, "0"}}), lote = rec(240, {{1, "341"}, {8, "1"}});
    const std::string trailer = rec(240, {{1, "341"}, {8, "9"}});
    // The zero byte is built with a count, because std::string("\0") would stop at the terminator
    // and come out empty.
    for (const std::string& bad :
         {std::string("\r"), std::string("\t"), std::string(1, '\0'), std::string("\v"), std::string("\x7F")}) {
        // The byte is traced as a number, 9 for a tab, since it would not be readable in a failure
        // report.
        SCOPED_TRACE(static_cast<int>(bad[0]));
        std::string detail = rec(240, {{1, "341"}, {8, "3"}});
        // Offset 45 is position 46. One byte replaces one blank, so the record stays 240 wide and
        // only its content can be refused.
        detail.replace(45, 1, bad);
        const std::string file = remessaDir() + "C.REM";
        {
            // The stream is a temporary and closes at the end of this statement.
            std::ofstream(file, std::ios::binary) << header << "\r\n"
                                                  << lote << "\r\n"
                                                  << detail << "\r\n"
                                                  << trailer << "\r\n";
        }
        ArquivoTextoRemessa.Assign(file);
        Senha senha;
        // Equal sums, and one record written for one detail, leave the control byte as the only
        // thing to report.
        senha.SetSomaValoresRemessa(100);
        senha.SetValorTotalRemessa(100);
        senha.SetQtdeRegistrosGravados(1);
        QtdeDetalhesRemessa = 1;
        ErroRemessa = 0;
        platform::ui::ScriptedDialogs user;
        user.Expect(
            platform::ui::DialogKind::Information,
            "Arquivo com erro na linha 3 (Caractere de controle).\rTente gerá-lo novamente!\rO arquivo recusado "
            "foi renomeado para " +
                file + ".RECUSADO.");
        PagamentoSo envio("341", "'CNAB 240'");
        ValidaArquivoRemessa(senha, envio);
        EXPECT_EQ(user.Verify(), "");
        EXPECT_EQ(ErroRemessa, 1);
        EXPECT_FALSE(std::filesystem::exists(file));
        // The next byte uses the same file name, so the refused copy is taken away first.
        std::filesystem::remove(file + ".RECUSADO");
    }
}

TEST_F(Validation, NeverClearsAnEarlierFault) {
    Senha senha;
    ArquivoTextoRemessa.Assign(remessaDir() + "V.REM");
    ArquivoTextoRemessa.Rewrite();
    // A single blank record of 400 is valid for this layout, as the table's cent-rounding case
    // shows, so the 1 found afterwards can only be the one set here.
    ArquivoTextoRemessa.Write(rec(400, {}));
    ArquivoTextoRemessa.WriteLn();
    ArquivoTextoRemessa.Close();
    ErroRemessa = 1;
    PagamentoSo envio("422", "'CNAB 400'");
    ValidaArquivoRemessa(senha, envio);
    EXPECT_EQ(ErroRemessa, 1);

    // Assign only names the file. The absence shows when the validator tries to read it, and it
    // comes out as an exception, not as a message.
    ArquivoTextoRemessa.Assign(remessaDir() + "NAO_EXISTE.REM");
    EXPECT_THROW(ValidaArquivoRemessa(senha, envio), std::runtime_error);
}

}  // namespace
}  // namespace remittance
