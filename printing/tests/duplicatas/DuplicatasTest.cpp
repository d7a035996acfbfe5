#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/tests/routines/RoutinesFixture.h"
#include "platform/host/DuplicataScreen.h"
#include "platform/base/NumberFormat.h"
#include "platform/io/Cp1252File.h"
#include "platform/printing/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"
#include "printing/Duplicatas.h"

namespace {

// Returns a preset text whatever the amount, so layout tests don't depend on the wording. Tests
// about the limit or the sign of an amount set real, because the preset text bypasses the
// component's own conversion.
class FixedWords : public platform::host::TExtenso {
public:
    std::string Texto() const override { return real ? TExtenso::Texto() : text; }
    std::string text;
    bool real = false;  // the component's own words
};

// Ends in "where 1 = 1" so that further conditions can be appended as plain "and ..." clauses;
// there is no trailing blank or line break, so whoever concatenates must supply the separator.
const char* kSql =
    "select t.sequencial_titulo_receber, nf.nota_saida, nf.data_emissao, t.valor, t.numero_titulo,\n"
    "       t.data_vencimento, c.razao_social, c.endereco, c.cidade descricao, c.uf, c.cep, c.cgc,\n"
    "       c.inscricao_estadual\n"
    "  from TORVO_MAT.NOTA_SAIDA nf\n"
    "  join TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER rt on rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  join TORVO_FIN.TITULO_RECEBER t on t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
    "  join TORVO_FIN.CLIENTE c on c.codigo_cliente = nf.codigo_cliente\n"
    " where 1 = 1";

class Screen : public platform::host::TF_Duplicata {
public:
    Screen() {
        // The database name has to be in place before any query opens, and romaneio is opened a
        // few lines below.
        for (platform::db::TQuery* q : {&romaneio, &duplicata, &verifica, &alternativa, &observacao})
            q->SetDatabaseName("Data_Base");
        // The current shipment is a single constant row with key 7. An invoice belongs to it only
        // when a test passes "7" as its romaneio.
        romaneio.SQL().SetText("SELECT 7 SEQUENCIAL_ROMANEIO FROM DUAL");
        romaneio.Open();
        // Counts the invoices of the shipment. The routine uses this to tell an empty shipment,
        // where it gives up, from one whose titles the base query can't reach, where it tries the
        // alternative.
        verifica.SQL().SetText(
            "SELECT COUNT(*) QUANTIDADE FROM TORVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
        // The alternative reaches the invoice through the shipment's flag.
        alternativa.SQL().SetText(std::string(kSql) + " and nf.sequencial_romaneio is not null");
        SQLDuplicata = kSql;
    }
    platform::db::TDataSet& Q_Romaneio() override { return romaneio; }
    platform::db::TQuery& Q_Duplicata() override { return duplicata; }
    platform::db::TQuery& Q_Verifica_Romaneio() override { return verifica; }
    platform::db::TQuery& Q_Duplicata_Alternativa() override { return alternativa; }
    platform::db::TQuery& Q_Observacao() override { return observacao; }
    platform::host::TExtenso& Extenso() override { return words; }
    platform::host::TRDprint& RDprint() override { return printer; }

    platform::db::TQuery romaneio, duplicata, verifica, alternativa, observacao;
    FixedWords words;
    platform::host::TRDprint printer;
};

// Shared set-up for both routines: a database with customer 77, a working directory of its own and
// an empty file acting as the printer. The second routine's fixture derives from it and adds its
// own rows.
class DuplicatasTest : public core::testing::RoutinesFixture {
protected:
    void SetUp() override {
        RoutinesFixture::SetUp();
        // Built here and held by pointer because the constructor already opens a query, which must
        // come after the base SetUp. TearDown destroys it before the base TearDown for the same
        // reason.
        screenPtr_ = std::make_unique<Screen>();
        old_ = std::filesystem::current_path();
        // The tests look for Dup.txt in dir_, so the process works from there during the test. The
        // directory is process-wide state, hence the saved path that TearDown puts back.
        std::filesystem::current_path(dir_);
        device_ = (dir_ / "impressora.prn").string();
        // Creates the device file empty. It must exist beforehand, since a device path that
        // doesn't exist is refused, and being empty it shows exactly what was sent.
        std::ofstream(device_).close();
        platform::printing::SetPrinterDevice(device_);
        // The blanks around CURITIBA are deliberate: the layout prints the city once trimmed and
        // once as stored, and duplicata() expects both forms.
        run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, CEP, "
            "CIDADE, UF) VALUES (77, 'COMERCIAL ARAUCÁRIA LTDA', '12.345.678/0001-90', '123.456', 'RUA XV, 1200', "
            "'80020-310', ' CURITIBA ', 'PR')");
    }
    // Undoes SetUp in reverse: the device and directory are process-wide and would leak into later
    // tests, and the screen with its queries goes before the base fixture ends.
    void TearDown() override {
        platform::printing::SetPrinterDevice("");
        std::filesystem::current_path(old_);
        screenPtr_.reset();
        RoutinesFixture::TearDown();
    }
    // Invoice `nota` (key k) with its title k in duplicata state `state`.
    void invoice(int k, int nota, const std::string& valor, const std::string& state,
                 const std::string& romaneio = "NULL", bool staged = true) {
        // One key serves the invoice, the title and the relation between them, so k must be unique
        // within a test. valor and romaneio are spliced into the SQL as written, which is why
        // "NULL" and "7" both work.
        const std::string key = std::to_string(k);
        run("INSERT INTO TORVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, "
            "DATA_EMISSAO) VALUES (" +
            key + ", " + std::to_string(nota) + ", 77, " + romaneio + ", TO_DATE('02/12/2026','DD/MM/YYYY'))");
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, "
            "SITUACAO_DUPLICATA) VALUES (" +
            key + ", '" + std::to_string(nota) + "/1', " + valor + ", TO_DATE('01/01/2027','DD/MM/YYYY'), '" + state +
            "')");
        run("INSERT INTO TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "VALUES (" +
            key + ", " + key + ")");
        // Key 0 is the one the routine's appended condition selects on. An unstaged invoice exists
        // in full but must not be printed.
        if (staged) run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, " + key + ")");
    }
    void print() {
        // The routine takes the address of a base-class form pointer, so a TForm* variable is
        // needed; the address of the Screen object itself would not have the right type.
        platform::ui::TForm* form = &screen();
        printing::ImpressaoDuplicataQuernholde(&form);
    }
    // Reads the mark back from the database and not from the screen, so it shows what the routine
    // really updated.
    std::string state(int k) {
        return scalar("SELECT SITUACAO_DUPLICATA FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                      std::to_string(k))
            .toString();
    }

    Screen& screen() { return *screenPtr_; }
    std::filesystem::path old_;
    std::string device_;
    std::unique_ptr<Screen> screenPtr_;
};

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The 36 lines of one duplicata, in Windows-1252 with CR LF.
std::string duplicata(const std::string& nota, const std::string& valor, const std::string& titulo,
                      const std::string words[3]) {
    // Index i is record i + 1 of the file, so l[16], the customer's name, is the record 17 that
    // the warnings about replaced characters mention. Entries left empty still produce a CR LF,
    // which keeps every duplicata 36 lines long.
    std::vector<std::string> l(36);
    l[0] = "\x1b\x0f";
    l[5] = sp(90) + "02/12/2026";
    // The gaps are fixed, not the columns. With nota in six digits the value starts at column 62;
    // the title then starts at column 87 after "1.234,50" but at column 91 after "1.000.000,00".
    l[9] = sp(38) + nota + sp(17) + valor + sp(17) + titulo + sp(9) + "01/01/2027";
    l[16] = sp(47) + "COMERCIAL ARAUC\xC1RIA LTDA";
    l[17] = sp(47) + "RUA XV, 1200";
    // The city is trimmed here, while the next record keeps the stored blanks, giving " CURITIBA
    // - PR".
    l[18] = sp(47) + "CURITIBA" + sp(54) + "PR";
    l[19] = sp(47) + " CURITIBA  - PR" + sp(43) + "80020-310";
    l[20] = sp(47) + "RUA XV, 1200";
    l[21] = sp(47) + "12.345.678/0001-90" + sp(43) + "123.456";
    // The three records for the words are always written, so an unused one is 47 blanks and not an
    // empty line.
    for (int i = 0; i < 3; ++i) l[24 + i] = sp(47) + words[i];
    std::string out;
    for (const std::string& s : l) out += s + "\r\n";
    return out;
}

// Covers the normal path: layout, encoding, splitting of the words, marking, and the exact SQL.
// Two staged titles must come out in invoice order followed by one closing line, and the unstaged
// third must leave no trace.
TEST_F(DuplicatasTest, QuernholdeWritesDupTxtByteForByteAndSendsIt) {
    invoice(1, 4521, "1234.5", "G");
    invoice(2, 4522, "1000000", "I");            // printed before: printed again, state kept
    invoice(3, 4523, "10", "G", "NULL", false);  // not staged
    // 120 characters: 1-90 on the first line, 91-120 on the second.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "mil reais ";
    // One byte is replaced by the two UTF-8 bytes of the accented letter, so the text has 120
    // characters but 121 bytes. A split that counted bytes would break the first line one
    // character early.
    text.replace(0, 1, "ç");  // accented, raised to capitals
    screen().words.text = text;
    print();
    std::string upper;
    for (int i = 0; i < 12; ++i) upper += "MIL REAIS ";
    // 0xC7 is the capital letter in Windows-1252. With the 89 characters after it the first line
    // has 90, the second takes the remaining 30, and the third is empty.
    const std::string w[3] = {"\xC7" + upper.substr(1, 89), upper.substr(90, 30), ""};
    std::string expected = duplicata("004521", "1.234,50", "4521/1", w) +
                           duplicata("004522", "1.000.000,00", "4522/1", w) + "\x1b\x12\r\n";
    EXPECT_EQ(platform::io::ReadBytes((dir_ / "Dup.txt").string()), expected);
    // The device must receive the same bytes as the file, with no conversion in between.
    EXPECT_EQ(platform::io::ReadBytes(device_), expected);
    // The screen keeps the text as the words component gave it, in small letters and UTF-8;
    // capitals appear only in the file. The first 90 characters take 91 bytes, so the second line
    // starts at byte 91.
    EXPECT_EQ(screen().LinhaExtenso2, text.substr(91, 30));  // "ç" is two bytes
    EXPECT_EQ(screen().LinhaExtenso3, "");
    EXPECT_EQ(state(1), "I");
    EXPECT_EQ(state(2), "I");
    EXPECT_EQ(state(3), "G");
    // The SQL appended exactly; nothing committed by the routine.
    platform::TStrings expectedSql;
    expectedSql.SetText(kSql);
    expectedSql.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0) ");
    expectedSql.Add("order by nf.nota_saida");
    EXPECT_EQ(screen().duplicata.SQL().Text(), expectedSql.Text());
    // The caller owns the transaction. A commit sent by the routine would make the marks final
    // before the caller could roll them back.
    for (const std::string& s : sent()) EXPECT_NE(s.substr(0, 6), "commit") << s;
}

// Base query empty but shipment not empty: the routine must switch to the alternative SQL, and
// keep it in SQLDuplicata, before it prints and marks.
TEST_F(DuplicatasTest, NoRowAndAShipmentWithInvoicesRetriesWithTheAlternativeQuery) {
    // The staged invoice of shipment 7 has no title relation, so the base
    // query finds nothing; the alternative reaches its title by its key.
    invoice(1, 4521, "10", "G", "7");
    run("DELETE FROM TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER");
    // Joins title to invoice by equal keys, which works here because invoice() gives both the key
    // k. The alternative set by Screen goes through the relation table just emptied and would find
    // nothing either.
    screen().alternativa.SQL().SetText(
        "select t.sequencial_titulo_receber, nf.nota_saida, nf.data_emissao, t.valor, t.numero_titulo,\n"
        "       t.data_vencimento, c.razao_social, c.endereco, c.cidade descricao, c.uf, c.cep, c.cgc,\n"
        "       c.inscricao_estadual\n"
        "  from TORVO_MAT.NOTA_SAIDA nf, TORVO_FIN.TITULO_RECEBER t, TORVO_FIN.CLIENTE c\n"
        " where t.sequencial_titulo_receber = nf.sequencial_nota_saida and c.codigo_cliente = nf.codigo_cliente");
    screen().words.text = "DEZ REAIS";
    print();
    EXPECT_EQ(screen().SQLDuplicata, screen().alternativa.SQL().Text());
    EXPECT_EQ(state(1), "I");
    EXPECT_NE(platform::io::ReadBytes(device_).find("004521"), std::string::npos);
}

// With no invoice in shipment 7 the count is zero, so the SQL isn't replaced. The closing code is
// still sent, without any of the 36-line blocks.
TEST_F(DuplicatasTest, NoRowAndAnEmptyShipmentSendsOnlyTheClosingLine) {
    print();
    EXPECT_EQ(screen().SQLDuplicata, kSql);
    EXPECT_EQ(platform::io::ReadBytes(device_), "\x1b\x12\r\n");
}

// The workstation's device setting, empty, with the environment's cleared.
class NoDevice {
public:
    NoDevice() {
        // The value is copied into saved_ before unsetenv, which may invalidate the pointer getenv
        // returned.
        if (const char* d = std::getenv(platform::printing::kPrinterDeviceVariable)) saved_ = d;
        ::unsetenv(platform::printing::kPrinterDeviceVariable);
        // Both sources of the device name have to be empty; clearing only the variable would leave
        // the path chosen in SetUp in force.
        platform::printing::SetPrinterDevice("");
    }
    ~NoDevice() {
        // Restores the environment only; the configured device stays empty until the next case or
        // TearDown sets it.
        if (!saved_.empty()) ::setenv(platform::printing::kPrinterDeviceVariable, saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

// Shows at which point each failure strikes. A missing or unconfigured device is found before the
// file is created or a title marked, while a failing write is noticed only at the send, after
// both.
TEST_F(DuplicatasTest, ADeviceThatCannotTakeTheFileIsRefusedBeforeAnyMark) {
    const std::string missing = (dir_ / "sem_pasta" / "impressora.prn").string();
    const std::string full = (dir_ / "cheia.prn").string();
    // On Linux /dev/full opens normally and fails each write with "no space left", which gives a
    // device that passes the existence check and fails later. The link gives it a path inside the
    // test directory.
    std::filesystem::create_symlink("/dev/full", full);
    struct Case {
        const char* what;
        std::string device, error, state;
    } cases[] = {
        {"no device configured", "", "Nenhuma impressora configurada para esta estação (TORVO_PRINTER_DEVICE).", "G"},
        {"a device path that does not exist", missing,
         "Erro ao enviar para a impressora " + missing + ": o dispositivo não existe", "G"},
        // A device that opens but takes no byte fails at the send: the marks,
        // made title by title before it, stay in the open transaction.
        {"a device that refuses every write", full,
         "Erro ao enviar para a impressora " + full + ": não há espaço livre no disco", "I"},
    };
    invoice(1, 4521, "10", "G");
    screen().words.text = "DEZ REAIS";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case leaves the title at 'I' and Dup.txt on disk. Resetting both at the start
        // keeps the cases independent of their order.
        run("UPDATE TORVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
        std::filesystem::remove(dir_ / "Dup.txt");
        // Optional, so that the environment is cleared only for the case without a device and is
        // restored at the end of that iteration.
        std::optional<NoDevice> none;
        if (c.device.empty())
            none.emplace();
        else
            platform::printing::SetPrinterDevice(c.device);
        try {
            print();
            // Records the failure without leaving the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::printing::EPrinterError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(state(1), c.state);
        // Ties the file to the mark: in these cases either both happened or neither did.
        EXPECT_EQ(std::filesystem::exists(dir_ / "Dup.txt"), c.state == "I");
        // Sending must not create the device as an ordinary file when the path is wrong.
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

// The first title is valid and comes first in order, yet it too must stay 'G': one amount that
// can't be worded stops the whole run before marking starts.
TEST_F(DuplicatasTest, AnAmountBeyondTheWordsStopsBeforeAnyMarkOrSend) {
    invoice(1, 4521, "10", "G");
    invoice(2, 4522, "1000000000000000", "G");
    screen().words.real = true;
    try {
        print();
        FAIL() << "no refusal";
    } catch (const platform::EValorForaDoLimite& e) {
        EXPECT_EQ(std::string(e.what()), "Valor 1.000.000.000.000.000,00 acima do limite do valor por extenso.");
    }
    EXPECT_EQ(state(1), "G");
    EXPECT_EQ(state(2), "G");
    EXPECT_EQ(platform::io::ReadBytes(device_), "");
    EXPECT_EQ(platform::io::ReadBytes((dir_ / "Dup.txt").string()), "") << "the file stays as far as written";
    // The greatest amount with words prints.
    run("UPDATE TORVO_FIN.TITULO_RECEBER SET VALOR = 999999999999999 WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    // 999,999,999,999,999 is one below the refused 1,000,000,000,000,000, so the two runs pin the
    // limit from both sides. The same screen is used again after the exception, which must not
    // leave it unusable.
    print();
    EXPECT_EQ(state(2), "I");
    // The search text stops just before the accented letter, whose bytes differ between this
    // source and the Windows-1252 output.
    EXPECT_NE(platform::io::ReadBytes(device_).find("NOVECENTOS E NOVENTA E NOVE TRILH"), std::string::npos);
}

// The words have no sign: a title of a negative value is left out of the
// file and not marked, and named to the user.
TEST_F(DuplicatasTest, ANegativeTitleIsLeftOutUnmarkedAndNamed) {
    platform::ui::ScriptedDialogs dialogs;
    platform::ui::Application().SetDialogs(&dialogs);
    invoice(1, 4521, "10", "G");
    invoice(2, 4522, "-1875.25", "G");
    screen().words.real = true;
    dialogs.Expect(platform::ui::DialogKind::Warning,
                   "Duplicatas deixadas fora da impressão:\rTítulo 4522/1: valor negativo (-1.875,25)");
    print();
    EXPECT_EQ(dialogs.Verify(), "");
    // dialogs is local to this test, so the application must let go of it before it goes out of
    // scope.
    platform::ui::Application().SetDialogs(nullptr);
    EXPECT_EQ(state(1), "I");
    EXPECT_EQ(state(2), "G");
    const std::string sentBytes = platform::io::ReadBytes(device_);
    EXPECT_NE(sentBytes.find("DEZ REAIS"), std::string::npos);
    EXPECT_EQ(sentBytes.find("4522"), std::string::npos);
}

TEST_F(DuplicatasTest, ControlBytesInANameBecomeBlanksAndAreListed) {
    invoice(1, 4521, "10", "G");
    // Passed as a parameter so the control bytes reach the column unchanged. The literal is split
    // after \x1b because D and A are hexadecimal digits and would otherwise be read as part of the
    // escape.
    run("UPDATE TORVO_FIN.CLIENTE SET RAZAO_SOCIAL = :N", {{"N",
                                                            {},
                                                            platform::Value("AC\rME\nLT\x1b"
                                                                            "DA\x0c")}});
    screen().words.text = "DEZ REAIS";
    platform::ui::ScriptedDialogs dialogs;
    // Positions count from 1 over the whole record: 47 blanks and "AC" fill 1 to 49, so the
    // carriage return is at 50; two letters further on comes the line feed at 53, then 56 and 59.
    dialogs.Expect(platform::ui::DialogKind::Warning, "Caracteres substituídos no arquivo " +
                                                          (dir_ / "Dup.txt").string() +
                                                          ":\rRegistro 17, posição 50: U+000D gravado como espaço\r"
                                                          "Registro 17, posição 53: U+000A gravado como espaço\r"
                                                          "Registro 17, posição 56: U+001B gravado como espaço\r"
                                                          "Registro 17, posição 59: U+000C gravado como espaço");
    print();
    EXPECT_EQ(dialogs.Verify(), "");
    const std::string bytes = platform::io::ReadBytes(device_);
    // Each control byte becomes exactly one blank, so the name keeps its length. A raw CR LF or
    // form feed would have shifted the rest of the form.
    EXPECT_NE(bytes.find(sp(47) + "AC ME LT DA \r\n"), std::string::npos);
    // The printer's own codes stay: condensed on, and off at the end.
    EXPECT_EQ(bytes.substr(0, 4), "\x1b\x0f\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x1b\x12\r\n");
    // One escape opens the single duplicata and one closes the file; a third would be the one from
    // the name.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x1b'), 2);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0c'), 0);
}

// Only digits count. Up to 14 for a CNPJ or 11 for a CPF are padded with zeros on the left and
// punctuated, so 1234567890 as a CPF becomes 012.345.678-90. With no digits, or too many, the text
// stays as it came.
TEST(FormataDocumentos, CnpjAndCpf) {
    struct Case {
        std::string in, cnpj, cpf;
    };
    const Case cases[] = {
        {"12.345.678/0001-90", "12.345.678/0001-90", "12.345.678/0001-90"},  // 14 digits: too many for a CPF
        {"1234567800019", "01.234.567/8000-19", "1234567800019"},
        {"123.456.789-09", "00.012.345/6789-09", "123.456.789-09"},
        {"1234567890", "00.001.234/5678-90", "012.345.678-90"},
        {"", "", ""},
        {"ISENTO", "ISENTO", "ISENTO"},
        {"123456789012345", "123456789012345", "123456789012345"},
    };
    for (const Case& c : cases) {
        // Both functions change their argument as well as returning it, so each needs its own
        // copy; the checks cover both results.
        std::string a = c.in, b = c.in;
        EXPECT_EQ(printing::FormataCNPJ(a), c.cnpj) << c.in;
        EXPECT_EQ(a, c.cnpj);
        EXPECT_EQ(printing::FormataCPF(b), c.cpf) << c.in;
        EXPECT_EQ(b, c.cpf);
    }
}

}  // namespace

namespace {

// Adds to the base fixture what the page-drawing routine reads: configuration, collection address,
// kind of charge and representative. Dialogs are scripted for the whole life of the test, since
// this routine asks questions even on a normal run.
class BelmontiaTest : public DuplicatasTest {
protected:
    void SetUp() override {
        DuplicatasTest::SetUp();
        platform::ui::Application().SetDialogs(&dialogs_);
        run("INSERT INTO TORVO.CONFIG_TORVO (IMPRESSAO_VENCIMENTO_FAT) VALUES ('N')");
        // The CGC is replaced by 13 bare digits, so the page must show it padded and punctuated as
        // 01.234.567/8000-19.
        run("UPDATE TORVO_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '1234567800019', NUMERO = '1200', "
            "ENDERECO_COBRANCA = 'CAIXA POSTAL', NUMERO_COBRANCA = '15', CEP_COBRANCA = '80000-000', "
            "CIDADE_COBRANCA = 'CURITIBA', UF_COBRANCA = 'PR', BAIRRO = 'CENTRO'");
        run("INSERT INTO TORVO_FIN.ESPECIE_COBRANCA (CODIGO_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, 'DUPLICATA MERCANTIL')");
        run("INSERT INTO TORVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES (5, 'JOÃO REPRESENTAÇÕES')");
        screen().words.text = "MIL REAIS";
    }
    void TearDown() override {
        // The application holds a pointer to the member dialogs_, so it is detached before the
        // fixture is torn down.
        platform::ui::Application().SetDialogs(nullptr);
        DuplicatasTest::TearDown();
    }
    // Title k issued 05/03/2026, staged under key 2.
    void title(int k, const std::string& valor, const std::string& due, const std::string& desconto = "NULL",
               const std::string& abatimento = "NULL") {
        // The title stands alone, with no invoice behind it; tests add relations when they need
        // them. The discount date is always 20/03/2026, even when desconto is NULL, and the
        // amounts are spliced into the SQL as written.
        const std::string key = std::to_string(k);
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
            "CODIGO_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DESCONTO, DATA_DESCONTO, "
            "ABATIMENTO, SITUACAO_DUPLICATA) VALUES (" +
            key + ", 77, 5, 1, 'D" + key + "', TO_DATE('05/03/2026','DD/MM/YYYY'), TO_DATE('" + due +
            "','DD/MM/YYYY'), " + valor + ", " + desconto + ", TO_DATE('20/03/2026','DD/MM/YYYY'), " + abatimento +
            ", 'G')");
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, " + key + ")");
    }
    std::vector<std::string> printBelmontia() {
        platform::ui::TForm* form = &screen();
        printing::ImpressaoDuplicataBelmontia(&form);
        return screen().printer.Log();
    }
    platform::ui::ScriptedDialogs dialogs_;
};

// Builds an entry as the printer's log words it: at(11, 29, "D1", "17cpi") gives Print 11,29
// [17cpi] "D1". Without styles the bracketed part is left out altogether.
std::string at(int line, int column, const std::string& text, const std::string& styles = "") {
    return "Print " + std::to_string(line) + "," + std::to_string(column) +
           (styles.empty() ? "" : " [" + styles + "]") + " \"" + text + "\"";
}

TEST_F(BelmontiaTest, OnePageWithTheRuralPropertyAndTwoObservations) {
    title(1, "1234.5", "05/04/2026", "10");
    run("INSERT INTO TORVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, INSCRICAO_PRODUTOR, ENDERECO, CIDADE, CEP, UF) "
        "VALUES (3, 'PR-998877', 'ESTRADA DO CERNE KM 20', 'CAMPO LARGO', '83600-000', 'PR')");
    run("INSERT INTO TORVO_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL) VALUES (9, 3)");
    // Links title 1 to sale 9 and through it to property 3. The property then replaces the
    // customer's address, city, CEP, UF and registration, while name, district and CNPJ still come
    // from the customer.
    run("INSERT INTO TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_VENDA_PDV) VALUES (1, 9)");
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER_OBSERVACAO VALUES (1, 1, 'A', 'NF 10', 'parcela', 12.5)");
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER_OBSERVACAO VALUES (2, 1, 'B', 'NF 11', 'saldo', 1000)");
    dialogs_.ExpectInput("").WithCaption("Condições Especiais").Answer("5,00%");
    dialogs_.ExpectPrint().Accept();
    // Each of the three lines for the words is 43 characters wide, with the unused part filled
    // with asterisks: "MIL REAIS " takes 10 and leaves 33. Amounts are right-aligned in 10
    // characters, and those of the observations have no thousands point.
    const std::string stars43(43, '*');
    std::vector<std::string> expected = {"Open",
                                         at(7, 56, "05 DE MARÇO DE 2026"),
                                         at(9, 7, "MARÇO"),
                                         at(9, 22, "2026"),
                                         at(11, 29, "D1", "17cpi"),
                                         at(11, 38, "R$"),
                                         at(11, 41, "  1.234,50"),
                                         at(11, 53, "D1", "17cpi"),
                                         at(11, 62, "05/04/2026", "12cpi"),
                                         at(13, 38, "10,00"),
                                         at(13, 60, "20/03/2026"),
                                         at(14, 38, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES", "17cpi"),
                                         at(15, 39, "COMERCIAL ARAUCÁRIA LTDA"),
                                         at(16, 39, "ESTRADA DO CERNE KM 20"),
                                         at(17, 39, "CAMPO LARGO"),
                                         at(17, 66, "83600-000", "17cpi"),
                                         at(17, 77, "PR ", "17cpi"),
                                         at(18, 39, "CAIXA POSTAL 15 - CEP.80000-000 - CURITIBA-PR", "17cpi"),
                                         at(19, 39, "CENTRO", "17cpi"),
                                         at(20, 39, "01.234.567/8000-19", "17cpi"),
                                         at(20, 66, "PR-998877", "17cpi"),
                                         at(13, 2, "A"),
                                         at(13, 5, "NF 10"),
                                         at(13, 13, "parcela"),
                                         at(13, 17, "     12,50"),
                                         at(14, 2, "B"),
                                         at(14, 5, "NF 11"),
                                         at(14, 13, "saldo"),
                                         at(14, 17, "   1000,00"),
                                         at(22, 38, "MIL REAIS " + std::string(33, '*')),
                                         at(23, 38, stars43),
                                         at(24, 38, stars43),
                                         at(32, 29, "DUPLICATA MERCANTIL"),
                                         at(33, 29, "REPRESENTANTE.: 5 - JOÃO REPRESENTAÇÕES"),
                                         "SetupDialog confirmed",
                                         "Close"};
    EXPECT_EQ(printBelmontia(), expected);
    EXPECT_EQ(state(1), "I");
    EXPECT_TRUE(screen().CondicoesInformadas);
}

// Cancelling differs from answering with blanks: here the default text survives, while a blank
// answer clears it. The title is printed and marked either way.
TEST_F(BelmontiaTest, CancellingTheQuestionKeepsTheDefaultConditions) {
    title(1, "100", "05/04/2026");
    dialogs_.ExpectInput("").WithCaption("Condições Especiais").Cancel();
    dialogs_.ExpectPrint().Accept();
    printBelmontia();
    EXPECT_EQ(screen().CondicoesEspeciais, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES");
    EXPECT_EQ(state(1), "I");
}

// Each title has its own set-up dialog, and its answer decides that title's mark alone. The
// conditions, by contrast, are asked for once per screen, so a second run must not ask again.
TEST_F(BelmontiaTest, CancelledSetUpLeavesThatTitleUnmarkedAndTheQuestionIsAskedOnce) {
    // Due date equal to the issue date makes the page show "C/Apresen." in place of a date.
    title(1, "100", "05/03/2026");               // due on the issue day
    title(2, "100", "05/04/2026", "10", "7.5");  // reduction wins over discount
    run("INSERT INTO TORVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, CAMPO_MODIFICACAO) VALUES (1, 'A')");
    run("INSERT INTO TORVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO) VALUES (2, 1)");
    run("INSERT INTO TORVO_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (40)");
    run("INSERT INTO TORVO_VEN.ITEM_PEDIDO (NUMERO_PEDIDO, ITEM, DESCONTO_CONTRATUAL) VALUES (40, 1, 2)");
    run("INSERT INTO TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_PEDIDO) VALUES (2, 40)");
    dialogs_.ExpectInput("").Answer("   ");
    // Answers are used in title order: the cancel belongs to title 1, which stays 'G', and the
    // accept to title 2, which becomes 'I'.
    dialogs_.ExpectPrint().Cancel();
    dialogs_.ExpectPrint().Accept();
    std::vector<std::string> log = printBelmontia();
    // Matches whole log entries, position and style included, so single fields can be checked
    // without listing both pages.
    auto has = [&](const std::string& l) { return std::find(log.begin(), log.end(), l) != log.end(); };
    EXPECT_TRUE(has(at(11, 62, "C/Apresen.", "12cpi")));
    EXPECT_TRUE(has(at(13, 36, "R$ 7,50 REF. ACORDO COMERCIAL", "17cpi")));
    EXPECT_FALSE(has(at(13, 38, "10,00")));
    EXPECT_TRUE(has(at(14, 38, "", "17cpi")));
    EXPECT_EQ(state(1), "G");
    EXPECT_EQ(state(2), "I");
    // Blanks cleared the conditions for the life of the screen: no question now.
    run("UPDATE TORVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
    // Only the two set-up dialogs are scripted for the second run, one per title; no input
    // question is expected.
    dialogs_.ExpectPrint().Accept();
    dialogs_.ExpectPrint().Accept();
    printBelmontia();
    EXPECT_EQ(screen().CondicoesEspeciais, "");
    EXPECT_EQ(state(1), "I");
}

TEST_F(BelmontiaTest, ControlBytesInANameBecomeBlanksAndAnAmountBeyondTheWordsOpensNoJob) {
    title(1, "100", "05/04/2026");
    run("UPDATE TORVO_FIN.CLIENTE SET RAZAO_SOCIAL = :N", {{"N",
                                                            {},
                                                            platform::Value("AC\rME\nLT\x1b"
                                                                            "DA\x0c")}});
    dialogs_.ExpectInput("").Answer("5,00%");
    dialogs_.ExpectPrint().Accept();
    // Columns count from where the text starts: the name begins at 39, "AC" fills 39 and 40, so
    // the carriage return falls on 41 and the others on 44, 47 and 50.
    dialogs_.Expect(platform::ui::DialogKind::Warning,
                    "Caracteres substituídos na impressão:\r"
                    "Página 1, linha 15, coluna 41: U+000D gravado como espaço\r"
                    "Página 1, linha 15, coluna 44: U+000A gravado como espaço\r"
                    "Página 1, linha 15, coluna 47: U+001B gravado como espaço\r"
                    "Página 1, linha 15, coluna 50: U+000C gravado como espaço");
    const std::vector<std::string> log = printBelmontia();
    EXPECT_NE(std::find(log.begin(), log.end(), at(15, 39, "AC ME LT DA ")), log.end());
    EXPECT_EQ(state(1), "I");
    run("UPDATE TORVO_FIN.TITULO_RECEBER SET VALOR = 1000000000000000, SITUACAO_DUPLICATA = 'G'");
    screen().words.real = true;
    // Drops the entries of the first job, so an empty log afterwards proves that the refused run
    // didn't even open the printer.
    screen().printer.ClearLog();
    EXPECT_THROW(printBelmontia(), platform::EValorForaDoLimite);
    EXPECT_TRUE(screen().printer.Log().empty());
    EXPECT_FALSE(screen().printer.IsOpen());
    // Refused before the job opens, so the mark reset above must still be 'G'.
    EXPECT_EQ(state(1), "G");
}

// The negative title is set aside before its job would open, so two titles give one "Open" and
// need one set-up dialog. The warning names it by its NUMERO_TITULO, D2.
TEST_F(BelmontiaTest, ANegativeTitleOpensNoJobAndIsNamed) {
    title(1, "100", "05/04/2026");
    title(2, "-1875.25", "05/04/2026");
    screen().words.real = true;
    dialogs_.ExpectInput("").Answer("5,00%");
    dialogs_.ExpectPrint().Accept();
    dialogs_.Expect(platform::ui::DialogKind::Warning,
                    "Duplicatas deixadas fora da impressão:\rTítulo D2: valor negativo (-1.875,25)");
    const std::vector<std::string> log = printBelmontia();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Open"), 1);
    EXPECT_EQ(dialogs_.Verify(), "");
    EXPECT_EQ(state(1), "I");
    EXPECT_EQ(state(2), "G");
}

}  // namespace
