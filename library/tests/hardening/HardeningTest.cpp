// The remittance road through the loaded library on its worst day: hostile
// characters, amounts out of range, items the item query leaves out, a final
// update that fails, a refused file, an existing name, unmapped paths; for
// the generic CNAB 240 writer and the Itaú writer alike.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "platform/base/DateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Component.h"

namespace library::testing {
namespace {

namespace fs = std::filesystem;
using platform::ui::DialogKind;

using Export = void(PaymentScreenRef, ConfirmationScreen);

// One writer under test: its export, its payment (300 Itaú, 400 generic on
// bank 756) and its paying account.
struct Writer {
    // Goes into the failure traces, to tell which writer a shared test was running.
    const char* name;
    const char* exportName;
    // Also serves as the key of the payment's title and of its payment mode, and with a 1 appended
    // as the key of its item: 300 gives item 3001.
    int payment;
    int account;
};
// The tests that need one particular writer pick it by index, 0 for Itaú and 1 for the generic
// one, so the order of the rows counts.
const Writer kWriters[] = {
    {"Itaú", "ex_gera_pagamento_eletronico_itau", 300, 30},
    {"genérico", "ex_gera_pagamento_eletronico_cnab240", 400, 40},
};

// Gives each writer one complete payment of 100.00 to one supplier, so that a test spoils a single
// value and sees what the run does with it. Gera makes the run, Registro, Arquivos, Log and
// Relatorios read what it left behind, and Reinicia takes that away before the next run.
class Hardening : public RemittanceHostTest {
protected:
    void SetUp() override {
        // Comes first because dir_ and conn_, used below, belong to the base fixtures.
        RemittanceHostTest::SetUp();
        fs::create_directories(remessa());
        // The database keeps Windows directories: drive C is the test's folder.
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        fs::create_directories(dir_ / "relatorios");
        const char* tmpdir = std::getenv("TMPDIR");
        // Keeps an unset variable apart from an empty one and copies the text, since the setenv
        // below may invalidate the pointer getenv returned.
        tmpdirBefore_ = tmpdir ? std::optional<std::string>(tmpdir) : std::nullopt;
        // Inside the library a report with no viewer goes to a PDF in the temporary folder.
        ::setenv("TMPDIR", (dir_ / "relatorios").c_str(), 1);
        // An SQL expression, pasted unquoted into the inserts as the payment date and as both due
        // dates of the title.
        const std::string data = "TO_DATE('17/12/2026','DD/MM/YYYY')";
        for (
            const std::string& s : {
                // The CNPJ used for the supplier, the company and the favoured party,
                // 11.222.333/0001-81, has check digits that work out to 8 and 1, so the number
                // itself gives no ground for refusing an item.
                std::string("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)"),
                std::string(
                    "INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')"),
                std::string(
                    "INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (341, 'ITAU', 'CNAB 240')"),
                std::string(
                    "INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
                    "DENSIDADE_GRAVACAO_PAGFOR) VALUES (756, 'SICOOB', 'CNAB 240', '089', '01600')"),
                std::string(
                    "INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, "
                    "BAIRRO, CIDADE, UF, CEP) VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81', "
                    "'RUA DAS FLORES', 'CENTRO', 'SÃO PAULO', 'SP', '01310-100')"),
            })
            conn_->run(s);
        for (const Writer& w : kWriters) {
            const std::string conta = std::to_string(w.account), pag = std::to_string(w.payment);
            // Must name a bank inserted above. The choice hangs on the payment number, so a third
            // writer added to the table would be given bank 756 unless this line changes too.
            const std::string banco = w.payment == 300 ? "341" : "756";
            for (
                const std::string& s : {
                    "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                    "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (" +
                        conta + ", 1, " + banco + ", '0555', '1', '12345', '6')",
                    "INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                    "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO, CODIGO_CONVENIO_PAGAMENTO, "
                    "TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, ENDERECO, CIDADE, CEP, COMPLEMENTO_CEP, UF) VALUES (" +
                        conta + ", '" + remessaWindows() +
                        "', 3, '998877', '2', '11.222.333/0001-81', 'RUA DIREITA, 10', 'CAMPINAS', "
                        "'13010', '100', 'SP')",
                    "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
                    "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, REMESSA_PIX) VALUES (" +
                        pag + ", 1, 1, " + conta + ", " + data + ", 'A', 0)",
                    "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                    "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (" +
                        pag + ", 1, 1, 'NF-" + pag + "', " + data + ", " + data + ", 100)",
                    // A credit to an account at another bank: segment A (the favoured party's name), then B (its address).
                    "INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                    "CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
                    "DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, "
                    "TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) VALUES (" +
                        pag + ", " + pag + ", " + banco + ", " + (w.payment == 300 ? "'41', '20'" : "'01', '01'") +
                        ", '237', '1234', '5', '99887', '6', 'FAVORECIDO', 'J', '11.222.333/0001-81')",
                    "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                    "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
                        pag + "1, " + pag + ", " + pag + ", " + pag + ", 100)",
                })
                conn_->run(s);
        }
        LoadForRemittance();
    }
    void TearDown() override {
        ::unsetenv("TORVO_DRIVE_ROOTS");
        // The environment belongs to the process and outlives the fixture, so the temporary folder
        // must not go on pointing into this test's directory.
        if (tmpdirBefore_)
            ::setenv("TMPDIR", tmpdirBefore_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        RemittanceHostTest::TearDown();
    }

    // Ends in a slash, so that a file name can be appended as it stands.
    std::string remessa() const { return (dir_ / "remessa").string() + "/"; }
    static std::string remessaWindows() { return "C:\\remessa\\"; }
    // Plays the host for one run: it passes the address of the variable that holds the payment
    // screen, and the confirmation screen directly. The host objects live just for the call, and
    // whatever the export throws passes through to the test.
    void Gera(const Writer& w) {
        platform::host::THostEnviarPagamento envio(w.payment);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        entry<Export>(w.exportName)(&variavel, &senha);
    }
    std::string Valor(const std::string& sql) {
        const auto rs = conn_->run(sql);
        // A query without rows gives an empty text here, not an exception.
        return rs.rows.empty() ? "" : rs.rows.at(0).at(0).toString();
    }
    void Bind(const std::string& sql, const std::string& texto) {
        // Bound as a parameter, so that the NUL, the line breaks and the invalid byte reach the
        // column without passing through the text of a statement.
        conn_->run(sql, {{"1", platform::DataType::String, platform::Value(texto)}});
    }
    // State, file name and the account's sequence of the writer's payment.
    std::string Registro(const Writer& w) {
        // The three parts are joined by slashes. A sent payment reads E/PG151200/4; an untouched
        // one reads A//3, where the empty middle is the NULL file name and 3 is the sequence
        // stored by SetUp.
        const std::string pag = std::to_string(w.payment);
        return Valor(
                   "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                   pag) +
               "/" +
               Valor(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = " +
                   std::to_string(w.account));
    }
    // Undoes what a run leaves: state, file name, sequence, log, files and reports. Amounts,
    // dates, names and the stored directory are not touched, so a test that changes one of these
    // has to overwrite it or put it back itself.
    void Reinicia(const Writer& w) {
        // Both payments share the date, and so the file numbers.
        (void)w;
        // Has no WHERE clause on purpose of the shared numbering: both payments lose their file
        // names, and the next run can expect PG151200 again whichever writer went before.
        conn_->run("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        conn_->run("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = 3");
        conn_->run("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
        for (const auto& e : fs::directory_iterator(remessa())) fs::remove(e.path());
        for (const auto& e : fs::directory_iterator(dir_ / "relatorios")) fs::remove(e.path());
    }
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(remessa())) nomes.push_back(e.path().filename().string());
        // A directory is walked in no guaranteed order, and the tests compare whole lists.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }
    std::vector<std::string> Log() {
        std::vector<std::string> out;
        // Sorted by text, which makes the comparison stable but says nothing about the order in
        // which the lines were written.
        for (const auto& row :
             conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR ORDER BY OBSERVACAO").rows)
            out.push_back(row.at(0).toString());
        return out;
    }
    // Counts every entry of the folder TMPDIR points to. Reinicia empties it, so the number
    // belongs to the runs made since then.
    std::size_t Relatorios() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_ / "relatorios"), fs::directory_iterator()));
    }

    // The value TearDown puts back; empty when TMPDIR was not set before the test.
    std::optional<std::string> tmpdirBefore_;
};

// Puts each troublesome character second in two texts, the favoured party's name and the
// supplier's street, then checks the file byte by byte and the warning text by position. Control
// characters are listed by code point, the others as quoted characters, and an invalid byte as the
// replacement character U+FFFD.
TEST_F(Hardening, EveryRecordHoldsCleanBytesAndEachReplacementIsShownOnce) {
    struct Case {
        const char* what;
        // A string with its own length and not a char pointer, which would lose the NUL case at
        // its zero byte.
        std::string ch;
        std::vector<std::string> shown;  // as the warning lists them, in order
        // The combining accent needs 1 here: its text starts with a plain E, which is kept, and
        // the accent after it is what gets replaced.
        int offset = 0;                  // characters before the first replaced one, after the first letter
    } cases[] = {
        {"CR", "\r", {"U+000D"}},
        {"LF", "\n", {"U+000A"}},
        {"TAB", "\t", {"U+0009"}},
        {"NUL", std::string(1, '\0'), {"U+0000"}},
        {"VT", "\v", {"U+000B"}},
        {"DEL", "\x7F", {"U+007F"}},
        {"emoji", "\xF0\x9F\x98\x80", {"\"\xF0\x9F\x98\x80\""}},
        {"CJK", "日本", {"\"日\"", "\"本\""}},
        {"combining accent", "E\xCC\x81", {"\"\xCC\x81\""}, 1},
        {"invalid byte", "\xFF", {"\"\xEF\xBF\xBD\""}},
    };
    for (const Writer& w : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.what);
            Reinicia(w);
            // Both columns are overwritten in every round, so nothing of the previous character
            // remains although Reinicia leaves them alone.
            Bind("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = :1", "F" + c.ch + "AVORECIDO");
            Bind("UPDATE TORVO_MAT.FORNECEDOR SET ENDERECO = :1", "R" + c.ch + "UA DAS FLORES");
            const std::string file = remessa() + "PG151200.REM";
            // The expected warning text is just its opening line; the replacements listed after it
            // are checked further down.
            script.Expect(DialogKind::Warning, "Caracteres substituídos no arquivo " + file + ":");
            script.Expect(DialogKind::Information, "Arquivo " + file + " gerado !");
            // The script keeps the dialogs of earlier rounds, so this round's warning is the one
            // at index before and the closing message follows it.
            const std::size_t before = script.Shown().size();
            Gera(w);
            ASSERT_EQ(Arquivos(), (std::vector<std::string>{"PG151200.REM"}));
            // Read as raw bytes, because a line break that had slipped into a field would be hard
            // to tell from a record's end once the text was split into records.
            const std::string bytes = platform::io::ReadBytes(file);
            // A record is 240 bytes plus CR and LF. A character written as several bytes, such as
            // the four of the emoji in place of one, would shift the length off a multiple of 242.
            ASSERT_EQ(bytes.size() % 242, 0u);
            for (std::size_t r = 0; r < bytes.size(); r += 242) {
                // Checked at the fixed offset of each record, so a break that comes too early or
                // too late fails even when the total length is right.
                EXPECT_EQ(bytes.substr(r + 240, 2), "\r\n") << "record " << r / 242 + 1;
                for (std::size_t i = r; i < r + 240; ++i) {
                    // Taken as unsigned, since accented letters lie above 0x7F in code page 1252
                    // and would compare as negative where char is signed.
                    const unsigned char b = static_cast<unsigned char>(bytes[i]);
                    EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << int(b) << " in record " << r / 242 + 1;
                }
            }
            // The warning names the favoured party's replacement in segment A
            // (record 3, the name from position 44) and the address's in B
            // (record 4, the street from position 33).
            ASSERT_EQ(script.Shown().size(), before + 2);
            const std::string warning = script.Shown()[before].text;
            for (std::size_t k = 0; k < c.shown.size(); ++k) {
                // For the two CJK characters k gives positions 45 and 46 in the name, one each;
                // for the accent, offset 1 gives 46, as F stands at 44 and E at 45.
                const int at = static_cast<int>(k) + c.offset;
                EXPECT_NE(warning.find("Registro 3, posição " + std::to_string(45 + at) + ": " + c.shown[k]),
                          std::string::npos)
                    << warning;
                // The same count in the street: R stands at 33, so the first replaced character is
                // expected at 34.
                EXPECT_NE(warning.find("Registro 4, posição " + std::to_string(34 + at) + ": " + c.shown[k]),
                          std::string::npos)
                    << warning;
            }
            // Replacing characters does not stop the payment: it is marked as sent, the name is
            // stored without its extension and the account's sequence moves from 3 to 4.
            EXPECT_EQ(Registro(w), "E/PG151200/4");
            EXPECT_EQ(script.Verify(), "");
        }
    }
}

TEST_F(Hardening, AnAmountTheCentsCannotHoldEndsTheRunBeforeAnyFile) {
    for (const Writer& w : kWriters) {
        // In cents the first value is 1e19, more than the roughly 9.22e18 a signed 64-bit integer
        // can hold. The other two lie far outside what an Oracle NUMBER can store, one on each
        // side of zero.
        for (const char* valor : {"1e17", "1e300", "-1e300"}) {
            SCOPED_TRACE(std::string(w.name) + ": " + valor);
            Reinicia(w);
            conn_->run(std::string("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = ") + valor);
            try {
                Gera(w);
                // Reached when nothing was thrown. It records a failure without throwing, so the
                // checks after the catch still run and show what was left behind.
                ADD_FAILURE() << "the run went through";
            } catch (const std::exception& e) {
                // Beyond NUMBER's range the engine itself refuses the item
                // query, as Oracle does; below it the writer refuses the cents.
                const std::string m = e.what();
                // Either refusal will do, as the value decides which of them comes first; any
                // other exception fails the test.
                EXPECT_TRUE(m.find("não pode ser convertido em centavos") != std::string::npos ||
                            m.find("ORA-01426") != std::string::npos)
                    << m;
            }
            EXPECT_TRUE(Arquivos().empty());
            // The amount is refused before anything is registered: still state A, no file name,
            // sequence 3.
            EXPECT_EQ(Registro(w), "A//3");
        }
    }
}

TEST_F(Hardening, TheLargestAmountAnItemFieldHoldsIsWrittenExactly) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        Reinicia(w);
        // 9999999999999.99 is 999999999999999 cents, fifteen digits, which fill the fifteen
        // positions of the field with no padding left.
        conn_->run("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = 9999999999999.99");
        conn_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_TITULO = 9999999999999.99");
        script.Expect(DialogKind::Information, " gerado !");
        Gera(w);
        const auto recs = platform::io::ReadCp1252Records(remessa() + "PG151200.REM");
        // File header, batch header, segments A and B, batch trailer and file trailer: one credit
        // makes six records, so index 2 is segment A and index 4 the batch trailer.
        ASSERT_EQ(recs.size(), 6u);
        EXPECT_EQ(recs[2].substr(119, 15), "999999999999999") << "segment A, value of the payment";
        // The sum has eighteen positions, so the same fifteen digits stand behind three zeros.
        EXPECT_EQ(recs[4].substr(23, 18), "000999999999999999") << "batch trailer, the sum";
        EXPECT_EQ(Registro(w), "E/PG151200/4");
        EXPECT_EQ(script.Verify(), "");
    }
}

// Only amounts a record writes enter the negative check: a negative discount
// or expense that a credit's segments never write is sent at its gross value.
TEST_F(Hardening, ANegativeAmountNoRecordWritesDoesNotStopACredit) {
    struct Case {
        // A reference to a row of kWriters, which outlives the cases.
        const Writer& w;
        const char* sql;
    } cases[] = {
        {kWriters[0],
         "UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = -3, TIPO_DESCONTO = 'V', "
         "DATA_DESCONTO1 = TO_DATE('17/12/2026','DD/MM/YYYY')"},
        {kWriters[1], "UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w.name);
        Reinicia(c.w);
        conn_->run(c.sql);
        script.Expect(DialogKind::Information, "Arquivo " + remessa() + "PG151200.REM gerado !");
        Gera(c.w);
        const auto recs = platform::io::ReadCp1252Records(remessa() + "PG151200.REM");
        ASSERT_EQ(recs.size(), 6u);
        // The gross 100.00 is 10000 cents, padded to fifteen digits. A discount of -3 or an
        // expense of -2 taken into account would have changed these digits.
        EXPECT_EQ(recs[2].substr(119, 15), "000000000010000");
        EXPECT_EQ(Registro(c.w), "E/PG151200/4");
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(script.Verify(), "");
        // Cleared here because the updates hit the titles of both payments and Reinicia does not
        // restore titles; otherwise the second writer would start with the first one's discount.
        conn_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = NULL, DESPESAS = NULL, DATA_DESCONTO1 = NULL");
    }
}

// Each case makes the item query miss the payment's item for a different reason. The run then has
// to log that reason, produce one report, tell the user that the sending was cancelled and leave
// through the silent abort, with neither a file nor a change to the payment.
TEST_F(Hardening, AnItemTheItemQueryLeavesOutIsLoggedAndNothingIsSent) {
    struct Case {
        const char* what;
        std::vector<std::string> sql;
        // %1 stands for the item's number and %0 for the payment's, since both differ from writer
        // to writer.
        std::string logged;
    } cases[] = {
        {"payment without a payment date",
         {"UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = NULL"},
         "Item %1 do pagamento não foi incluído no arquivo: o pagamento não tem data de pagamento!"},
        {"title key that finds no title",
         {"UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET SEQUENCIAL_TITULO_PAGAR = 999"},
         "Item %1 do pagamento não foi incluído no arquivo: o título 999 não foi encontrado!"},
        {"payment with no item at all",
         {"DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO"},
         "Pagamento %0 não tem títulos nem transferências a enviar!"},
    };
    for (const Writer& w : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.what);
            Reinicia(w);
            for (const std::string& s : c.sql) conn_->run(s);
            std::string logged = c.logged;
            const std::string pag = std::to_string(w.payment);
            // For payment 300 the placeholders become 3001 and 300, as in "Item 3001 do pagamento"
            // and "Pagamento 300 não tem títulos".
            if (auto at = logged.find("%1"); at != std::string::npos) logged.replace(at, 2, pag + "1");
            if (auto at = logged.find("%0"); at != std::string::npos) logged.replace(at, 2, pag);
            script.Expect(DialogKind::Information, "Envio do arquivo cancelado !");
            EXPECT_THROW(Gera(w), platform::ui::EAbort);
            // Compared as a whole list, so a second log line would fail the test as surely as a
            // missing one.
            EXPECT_EQ(Log(), std::vector<std::string>{logged});
            EXPECT_EQ(Relatorios(), 1u) << "the inconsistency report";
            EXPECT_TRUE(Arquivos().empty());
            EXPECT_EQ(Registro(w), "A//3");
            EXPECT_EQ(script.Verify(), "");
            // Back as it was, for the next case.
            conn_->run("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = TO_DATE('17/12/2026','DD/MM/YYYY')");
            // Works for both payments at once, because a title was given the number of its
            // payment.
            conn_->run("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET SEQUENCIAL_TITULO_PAGAR = SEQUENCIAL_PAGAMENTO");
            // The item is put back just when it is gone; in the first two cases it is still there,
            // and a second insert would repeat its key.
            if (Valor("SELECT COUNT(*) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + pag) ==
                "0")
                conn_->run(
                    "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                    "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
                    pag + "1, " + pag + ", " + pag + ", " + pag + ", 100)");
            // The DELETE has no WHERE clause and takes the other writer's item too. That one is
            // restored here, or the next writer would find its payment without items in every
            // case.
            if (c.sql.front().rfind("DELETE", 0) == 0)
                for (const Writer& o : kWriters)
                    if (o.payment != w.payment)
                        conn_->run(
                            "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                            "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) "
                            "VALUES (" +
                            std::to_string(o.payment) + "1, " + std::to_string(o.payment) + ", " +
                            std::to_string(o.payment) + ", " + std::to_string(o.payment) + ", 100)");
        }
    }
}

// Several left out: logged items first, then transfers, each by number,
// whatever order they were entered in.
TEST_F(Hardening, ItemsLeftOutAreLoggedItemsFirstThenTransfersByNumber) {
    const Writer& w = kWriters[1];
    Reinicia(w);
    const std::string pag = std::to_string(w.payment);
    // Entered as 4009 and then 4003, beside the 4001 from SetUp, so that the order of entry
    // differs from the order of the numbers.
    for (const char* item : {"9", "3"})
        conn_->run(
            "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (" +
            pag + item + ", " + pag + ", " + pag + ", " + pag + ", 100)");
    // Likewise entered backwards, 40072 before 40071.
    for (const char* transfer : {"72", "71"})
        conn_->run(
            "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (" +
            pag + transfer + ", " + pag + ", " + std::to_string(w.account) + ", '01', '01', 50)");
    // One missing date leaves out all five entries, three items and two transfers, so each must
    // show up in the log.
    conn_->run("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = NULL");
    script.Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_THROW(Gera(w), platform::ui::EAbort);
    std::vector<std::string> logged;
    // Read by ROWID to follow the order of writing. Log() would be no use here: it sorts by text,
    // where "Item" comes before "Transferência" whatever the run did.
    for (const auto& row : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR ORDER BY ROWID").rows)
        logged.push_back(row.at(0).toString());
    const std::string motivo = " do pagamento não foi incluído no arquivo: o pagamento não tem data de pagamento!";
    // Differs from the text for items in one letter, incluída for incluído, as the Portuguese word
    // for a transfer is feminine.
    const std::string motivoT = " do pagamento não foi incluída no arquivo: o pagamento não tem data de pagamento!";
    EXPECT_EQ(logged, (std::vector<std::string>{"Item " + pag + "1" + motivo, "Item " + pag + "3" + motivo,
                                                "Item " + pag + "9" + motivo, "Transferência " + pag + "71" + motivoT,
                                                "Transferência " + pag + "72" + motivoT}));
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(Hardening, AFinalUpdateThatFailsLeavesNoFileAndNothingRegistered) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        Reinicia(w);
        // Makes the statement containing this fragment fail, which is the one that marks the
        // payment as sent. By then the file has been written, so the run has to take it away
        // again.
        host_->failOn = "SET SITUACAO = 'E'";
        try {
            Gera(w);
            ADD_FAILURE() << "the run went through";
        } catch (const std::runtime_error& e) {
            // The whole message is compared: it has to name the file, say that it was removed and
            // carry the database's own error as the cause.
            EXPECT_EQ(std::string(e.what()), "O arquivo " + remessa() +
                                                 "PG151200.REM não foi registrado no pagamento e foi removido; gere-o "
                                                 "novamente. Causa: ORA-00942: table or view does not exist");
        }
        host_->failOn.clear();
        EXPECT_TRUE(Arquivos().empty());
        // The sequence is still 3 as well, so generating again takes the same file number.
        EXPECT_EQ(Registro(w), "A//3");
    }
}

TEST_F(Hardening, ARefusedFileIsRenamedAndTheNextRunTakesTheSameNumber) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        Reinicia(w);
        // Sixteen digits of cents widen the value field by one.
        conn_->run("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = 99999999999999.9");
        // The value is 9999999999999990 in cents, one digit more than the field's fifteen. Record
        // 3, segment A, becomes too long, which is the line the message names.
        const std::string refused = remessa() + "PG151200.REM.RECUSADO";
        // The second round starts with the refused file of the first still in the folder, so it
        // shows that an existing .RECUSADO does not get in the way and that no number was used up.
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            script.Expect(DialogKind::Information,
                          "Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo "
                          "novamente!\rO arquivo recusado foi renomeado para " +
                              refused + ".");
            // Returns normally: a refused file is reported in a dialog and not by an exception.
            Gera(w);
            EXPECT_EQ(Arquivos(), (std::vector<std::string>{"PG151200.REM.RECUSADO"}));
            EXPECT_EQ(Registro(w), "A//3");
            EXPECT_EQ(script.Verify(), "");
        }
        conn_->run("UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = 100");
    }
}

TEST_F(Hardening, AnExistingNameChosenInTheDialogIsAskedAgain) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        Reinicia(w);
        { std::ofstream(remessa() + "PG151200.REM", std::ios::binary) << "antigo\r\n"; }
        { std::ofstream(remessa() + "OUTRO.REM", std::ios::binary) << "outro\r\n"; }
        // Both files written above are closed by the end of their blocks, so their contents are on
        // disk before the run looks for them.
        const std::string aviso = " já existe no diretório! Por favor, digite outro nome!";
        // The dialogs come in this order: the proposed name is taken, the user picks OUTRO.REM,
        // which is taken too, and then LIVRE.REM, which is free and ends the questions.
        script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "PG151200.REM" + aviso);
        script.ExpectOpenFile().Answer(remessa() + "OUTRO.REM");
        script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "OUTRO.REM" + aviso);
        script.ExpectOpenFile().Answer(remessa() + "LIVRE.REM");
        script.Expect(DialogKind::Information, "Arquivo " + remessa() + "LIVRE.REM gerado !");
        Gera(w);
        // The old contents must still be there byte for byte, for the proposed name and for the
        // one picked first.
        EXPECT_EQ(platform::io::ReadBytes(remessa() + "PG151200.REM"), "antigo\r\n");
        EXPECT_EQ(platform::io::ReadBytes(remessa() + "OUTRO.REM"), "outro\r\n");
        // The payment stores the name the user chose, and the sequence advances as it does with a
        // proposed name.
        EXPECT_EQ(Registro(w), "E/LIVRE/4");
        EXPECT_EQ(script.Verify(), "");
    }
}

// Faults of the file system while naming the file, and of the database
// during the run, reach the user in Portuguese with the step and the cause.
TEST_F(Hardening, FaultsWhileNamingTheFileOrReadingTheDatabaseNameTheStep) {
    const Writer& w = kWriters[1];
    Reinicia(w);
    // A directory longer than its column is refused when stored, as Oracle
    // refuses it, so no run ever meets a name the folder cannot hold.
    const std::string longo = remessa() + std::string(300, 'X') + "/";
    try {
        Bind("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :1", longo);
        ADD_FAILURE() << "the directory was stored";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-12899"), std::string::npos) << e.what();
    }
    Bind("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :1", remessaWindows());
    struct Case {
        // A fragment of the text of one of the run's statements; that statement fails, and the
        // step beside it is what the message must name.
        const char* failOn;
        const char* step;
    } cases[] = {
        {"TORVO_FIN.log_remessa_pagfor", "ler o registro de inconsistências"},
        {"SEM_TITULO", "verificar os itens do pagamento"},
        {"ORDER BY 2, 3) V", "abrir os itens do pagamento"},
        {"NOME_ARQUIVO) - 1, 2", "escolher o nome do arquivo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        host_->failOn = c.failOn;
        try {
            Gera(w);
            ADD_FAILURE() << "the run went through";
        } catch (const platform::db::DatabaseError& e) {
            // The step is worded to complete the sentence "Erro no banco de dados ao", and the
            // database's own error follows the colon.
            EXPECT_EQ(std::string(e.what()),
                      std::string("Erro no banco de dados ao ") + c.step + ": ORA-00942: table or view does not exist");
        }
        // Cleared before the checks and the next case, so that each fault belongs to a single run.
        host_->failOn.clear();
        EXPECT_TRUE(Arquivos().empty());
        EXPECT_EQ(Registro(w), "A//3");
    }
}

TEST_F(Hardening, AStoredDirectoryThatClimbsOrNoMappingIsRefusedBeforeAnyFile) {
    for (const Writer& w : kWriters) {
        // The first path climbs out of the mapped folder through "..", the second is an ordinary
        // path tried with no mapping at all; both have to end in the same message.
        for (const char* dir : {"C:\\..\\x\\", "C:\\PAGFOR\\"}) {
            SCOPED_TRACE(std::string(w.name) + ": " + dir);
            Reinicia(w);
            ::setenv("TORVO_DRIVE_ROOTS", ("C=" + (dir_ / "c").string()).c_str(), 1);
            if (std::string(dir) == "C:\\PAGFOR\\") ::unsetenv("TORVO_DRIVE_ROOTS");  // no mapping configured
            Bind("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :1", dir);
            try {
                Gera(w);
                ADD_FAILURE() << "the path was mapped";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("não corresponde a nenhum diretório"), std::string::npos)
                    << e.what();
            }
            ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
            // With C mapped to dir_/c, following the first path literally would lead to dir_/x, so
            // that folder must not have appeared.
            EXPECT_FALSE(fs::exists(dir_ / "x"));
            EXPECT_EQ(Registro(w), "A//3");
        }
        // Reinicia does not restore the directory, so the usual one is put back here once both
        // paths have been tried.
        Bind("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :1", remessaWindows());
    }
}

}  // namespace
}  // namespace library::testing
