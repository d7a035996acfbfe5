// The road of one remittance request through the loaded library: the host's
// screens over the embedded database handed to ex_gera_pagamento_eletronico_itau
// and to ex_gera_pagamento_eletronico_cnab240.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "cnab240/tests/Cnab240TestRows.h"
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

// One payment of one TED item on an account of `banco`, in the bank's
// register with its layout version and density.
class RemittanceExport : public RemittanceHostTest {
protected:
    // banco is put into the SQL as a bare number and exportacao is looked up at each call, so one
    // fixture serves every bank and export pair.
    RemittanceExport(std::string banco, std::string exportacao)
        : banco_(std::move(banco)), exportacao_(std::move(exportacao)) {}

    // The directory, the drive mapping and the rows are all in place before the library is loaded.
    // The rows belong to one chain: account 30, payment 300, title 1 and item 1001.
    void SetUp() override {
        RemittanceHostTest::SetUp();
        fs::create_directories(remessa());
        // The database keeps Windows directories: drive C is the test's folder.
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        // The payment date, used for the due dates too. It differs from the day on which the file
        // is generated, so the two cannot be confused in the records.
        const std::string data = "TO_DATE('17/12/2026','DD/MM/YYYY')";
        for (
            const std::string& s : {
                // The braced list needs one type for all its elements. Texts joined with banco_,
                // data or the directory are std::string already, so the ones made of plain
                // literals are wrapped.
                std::string("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)"),
                std::string(
                    "INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')"),
                "INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
                "DENSIDADE_GRAVACAO_PAGFOR) VALUES (" +
                    banco_ + ", 'BANCO " + banco_ + "', 'CNAB 240', '089', '01600')",
                "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, " +
                    banco_ + ", '0555', '1', '12345', '6')",
                "INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA) VALUES (30, '" +
                    remessaWindows() + "', 3, '2', '11.222.333/0001-81')",
                "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
                "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (300, 1, 1, 30, " +
                    data + ", 'A')",
                std::string("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
                            "VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81')"),
                "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (1, 1, 1, 'NF-1', " +
                    data + ", " + data + ", 100)",
                "INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, "
                "CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, "
                "DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, "
                "CNPJ_FAVORECIDO) VALUES (1, 1, " +
                    banco_ +
                    ", '41', '20', '237', '1234', '5', '99887', '6', '018', "
                    "'FORNECEDOR AÇÃO', 'J', '11.222.333/0001-81')",
                std::string("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                            "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) "
                            "VALUES (1001, 300, 1, 1, 100)"),
            })
            conn_->run(s);
        LoadForRemittance();
    }

    // The same directory in its two spellings. The database holds C:\remessa\, and with drive C
    // mapped to dir_ it becomes this path, including the closing slash that the dialogs show.
    std::string remessa() const { return (dir_ / "remessa").string() + "/"; }
    static std::string remessaWindows() { return "C:\\remessa\\"; }
    // One call of the export with the host's screens made anew.
    void Gera() {
        // 300 is the SEQUENCIAL_PAGAMENTO inserted in SetUp.
        platform::host::THostEnviarPagamento envio(300);
        platform::host::THostConfirmacao senha(true);
        // The export takes the address of the host's variable and not the screen itself, so a
        // variable holding the pointer is needed. It and both screens live until the call returns.
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        // Both exports are called through the type of the Itaú one, so exportacao_ must name a
        // function with that signature.
        entry<decltype(ex_gera_pagamento_eletronico_itau)>(exportacao_.c_str())(&variavel, &senha);
    }
    // A call that ends with the inconsistency report: inside the library a
    // report with no viewer installed goes to a PDF in the temporary folder,
    // here the test's own. The PDFs it left.
    std::vector<std::string> GeraCancelada() {
        const fs::path relatorios = dir_ / "relatorios";
        fs::create_directories(relatorios);
        const char* tmpdir = std::getenv("TMPDIR");
        // Copied, because the setenv below may invalidate the text getenv points to. After that
        // the old pointer serves only to tell whether the variable was set.
        const std::string tmpdirAntes = tmpdir ? tmpdir : "";
        ::setenv("TMPDIR", relatorios.c_str(), 1);
        // EXPECT and not ASSERT: the function goes on after a failure, so TMPDIR is put back in
        // any case.
        EXPECT_THROW(Gera(), platform::ui::EAbort);
        if (tmpdir)
            ::setenv("TMPDIR", tmpdirAntes.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::vector<std::string> pdfs;
        for (const auto& e : fs::directory_iterator(relatorios)) pdfs.push_back(e.path().filename().string());
        return pdfs;
    }
    // First column of the first row. A query without rows makes at() throw, which fails the test
    // instead of giving an empty value.
    std::string Valor(const std::string& sql) { return conn_->run(sql).rows.at(0).at(0).toString(); }
    // SetUp inserts the payment with 'A'. A generation that succeeds turns it into 'E'.
    std::string Situacao() {
        return Valor("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300");
    }
    // The account's file counter. It starts at 3 and moves to 4 only when a file has been written.
    std::string Sequencia() {
        return Valor(
            "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
            "WHERE SEQUENCIAL_CONTA_CORRENTE = 30");
    }
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(remessa())) nomes.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    std::string banco_, exportacao_;
};

class ItauExport : public RemittanceExport {
protected:
    // Bank 341 goes through the export made for it, whose records carry values of their own.
    ItauExport() : RemittanceExport("341", "ex_gera_pagamento_eletronico_itau") {}
};

class GenericExport : public RemittanceExport {
protected:
    // Bank 756 goes through the general CNAB 240 export, over the same rows apart from the bank
    // number.
    GenericExport() : RemittanceExport("756", "ex_gera_pagamento_eletronico_cnab240") {}
};

TEST_F(ItauExport, InconsistentItemGivesTheReportAndNoFile) {
    // A settlement date on the only title makes its item inconsistent.
    conn_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
    script.Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_EQ(GeraCancelada(), (std::vector<std::string>{"Inconsist_ncias_Arquivo_Remessa_Pag_For-1.pdf"}));
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR"), "Título já está liquidado!");
    EXPECT_TRUE(Arquivos().empty());
    // The payment can be sent again after a correction: its state and the account's counter are as
    // they were.
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Sequencia(), "3");
}

TEST_F(ItauExport, CleanPaymentIsWrittenToTheAccountsDirectoryAndMarkedSent) {
    using cnab240::testing::brancos;
    using cnab240::testing::ConfereRegistro;
    using cnab240::testing::texto;
    using cnab240::testing::Trecho;
    using cnab240::testing::zeros;
    script.Expect(DialogKind::Information, "Arquivo " + remessa() + "PG151200.REM gerado !");
    Gera();
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"PG151200.REM"}));
    // The file is read twice, once as raw bytes and once as decoded records. Joining the records
    // with CR LF must give the bytes back, which rules out other line ends and anything after the
    // last record.
    const std::string bytes = platform::io::ReadBytes(remessa() + "PG151200.REM");
    const auto recs = platform::io::ReadCp1252Records(remessa() + "PG151200.REM");
    // One payment gives six records: the file header, the lot header, segments A and B of the
    // item, the lot trailer and the file trailer.
    ASSERT_EQ(recs.size(), 6u);
    std::string juntos;
    for (const auto& r : recs) juntos += r + "\r\n";
    EXPECT_EQ(bytes, juntos) << "one byte a character, every record ended by CR LF";

    // The company and its account, in both headers.
    const std::vector<Trecho> empresa = {
        // clang-format off
        {18, 18, "2"}, {19, 32, "11222333000181"}, {33, 52, brancos(20)}, {53, 57, "00555"}, {58, 58, " "},
        {59, 70, "000000012345"}, {71, 71, " "}, {72, 72, "6"}, {73, 102, texto("INDUSTRIA ACAO LTDA", 30)},
        // clang-format on
    };
    // Puts the shared company columns between the pieces that differ from header to header. The
    // first list is taken by value because it is extended and returned.
    auto com = [](std::vector<Trecho> a, const std::vector<Trecho>& b, const std::vector<Trecho>& c = {}) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    // clang-format off
    ConfereRegistro(recs[0], com({{1, 3, "341"}, {4, 7, "0000"}, {8, 8, "0"}, {9, 14, brancos(6)}, {15, 17, "080"}},
                                 empresa,
                                 {{103, 132, texto("BANCO ITAU SA", 30)}, {133, 142, brancos(10)}, {143, 143, "1"},
                                  {144, 151, "15122026"}, {152, 157, "103000"}, {158, 166, zeros(9)},
                                  {167, 171, zeros(5)}, {172, 240, brancos(69)}}));
    // The lot header repeats the company block at the same columns, 18 to 102. Columns 10 to 13
    // hold "20" and "41", and the latter is the MODALIDADE_PAGAMENTO of the inserted row.
    ConfereRegistro(recs[1], com({{1, 3, "341"}, {4, 7, "0001"}, {8, 8, "1"}, {9, 9, "C"}, {10, 11, "20"},
                                  {12, 13, "41"}, {14, 16, "040"}, {17, 17, " "}},
                                 empresa,
                                 {{103, 142, brancos(40)}, {143, 172, brancos(30)}, {173, 177, "00000"},
                                  {178, 192, brancos(15)}, {193, 212, brancos(20)}, {213, 217, "00000"},
                                  {218, 220, "000"}, {221, 222, brancos(2)}, {223, 240, brancos(18)}}));
    // Each piece gives its first and last column, counted from 1, and the text between them. The
    // value of 100 becomes 10000 cents, filled with zeros to the 15 columns 120 to 134. Agency
    // 1234 becomes "01234" and account 99887 gets twelve digits. Columns 94 to 101 hold the
    // payment date, the 17th, while the file header has the 15th.
    ConfereRegistro(recs[2], {{1, 3, "341"},         {4, 7, "0001"},
                              {8, 8, "3"},           {9, 13, "00001"},
                              {14, 14, "A"},         {15, 17, "000"},
                              {18, 20, "000"},       {21, 23, "237"},
                              {24, 28, "01234"},     {29, 29, " "},
                              {30, 41, "000000099887"}, {42, 43, " 6"},
                              {44, 73, texto("FORNECEDOR ACAO", 30)}, {74, 93, texto("1001", 20)},
                              {94, 101, "17122026"}, {102, 104, "009"},
                              {105, 112, zeros(8)},  {113, 114, "00"},
                              {115, 119, zeros(5)},  {120, 134, "000000000010000"},
                              {135, 154, brancos(20)}, {155, 162, zeros(8)},
                              {163, 177, zeros(15)}, {178, 197, brancos(20)},
                              {198, 203, zeros(6)},  {204, 217, "11222333000181"},
                              {218, 229, brancos(12)}, {230, 230, "0"},
                              {231, 240, brancos(10)}});
    // The second record of the same item, hence 00002 in columns 9 to 13. The CNPJ is stored with
    // its punctuation and written as 14 digits.
    ConfereRegistro(recs[3], {{1, 3, "341"}, {4, 7, "0001"}, {8, 8, "3"}, {9, 13, "00002"}, {14, 14, "B"},
                              {15, 17, brancos(3)}, {18, 18, "2"}, {19, 32, "11222333000181"},
                              {33, 117, brancos(85)}, {118, 125, zeros(8)}, {126, 240, brancos(115)}});
    // The 4 counts the lot's own header and trailer along with the two segments. The total is
    // again in cents, here over 18 columns.
    ConfereRegistro(recs[4], {{1, 3, "341"}, {4, 7, "0001"}, {8, 8, "5"}, {9, 17, brancos(9)}, {18, 23, "000004"},
                              {24, 41, "000000000000010000"}, {42, 59, zeros(18)}, {60, 240, brancos(181)}});
    // One lot and six records, the two file records included.
    ConfereRegistro(recs[5], {{1, 3, "341"}, {4, 7, "9999"}, {8, 8, "9"}, {9, 17, brancos(9)}, {18, 23, "000001"},
                              {24, 29, "000006"}, {30, 240, brancos(211)}});
    // clang-format on

    EXPECT_EQ(Situacao(), "E");
    // The name is stored without its extension.
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300"),
              "PG151200");
    EXPECT_EQ(Sequencia(), "4");
}

// Nothing a generation leaves behind (a cache of a thread's own) keeps the
// library in memory once the host lets it go.
TEST_F(ItauExport, AfterAGenerationTheLibraryUnloads) {
    script.Expect(DialogKind::Information, "Arquivo " + remessa() + "PG151200.REM gerado !");
    Gera();
    Unload();
    EXPECT_FALSE(StillLoaded()) << "the library stayed in memory after dlclose";
}

// The two files take the proposed name and the first answer. Each name that exists brings the
// warning and the question again, and cancelling the question ends the call with EAbort and no
// further message.
TEST_F(ItauExport, QuestionIsRepeatedWhileTheNameExistsAndCancelEndsSilently) {
    // The stream is a temporary, so each file is written and closed by the end of the statement.
    for (const char* nome : {"PG151200.REM", "OUTRO.REM"}) std::ofstream(remessa() + nome) << "x";
    const std::string aviso = " já existe no diretório! Por favor, digite outro nome!";
    script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "PG151200.REM" + aviso);
    script.ExpectOpenFile().Answer(remessa() + "OUTRO.REM");
    script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "OUTRO.REM" + aviso);
    script.ExpectOpenFile().Cancel();
    EXPECT_THROW(Gera(), platform::ui::EAbort);
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"OUTRO.REM", "PG151200.REM"}));
    // The existing file still has its one character, so a refused name is not opened for writing.
    EXPECT_EQ(platform::io::ReadBytes(remessa() + "OUTRO.REM"), "x");
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Sequencia(), "3");
}

// Two ways of having no screen are refused alike: a variable that holds null, and no variable at
// all.
TEST_F(ItauExport, WithoutTheHostsScreensTheCallIsRefused) {
    platform::host::TF_Enviar_Pagamento_Banco* nenhum = nullptr;
    auto gera = entry<decltype(ex_gera_pagamento_eletronico_itau)>("ex_gera_pagamento_eletronico_itau");
    EXPECT_THROW(gera(&nenhum, nullptr), std::invalid_argument);
    EXPECT_THROW(gera(nullptr, nullptr), std::invalid_argument);
}

TEST_F(GenericExport, CleanPaymentIsWrittenAndMarkedSent) {
    script.Expect(DialogKind::Information, "Arquivo " + remessa() + "PG151200.REM gerado !");
    Gera();
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"PG151200.REM"}));
    const auto recs = platform::io::ReadCp1252Records(remessa() + "PG151200.REM");
    ASSERT_EQ(recs.size(), 6u);
    // In this file a character is one byte, so the accented names do not lengthen a record beyond
    // 240.
    for (const auto& r : recs) EXPECT_EQ(r.size(), 240u) << r;
    EXPECT_EQ(recs[0].substr(0, 8), "75600000");
    // Read as 756, 0001, 1, C, 20, 41, 045 and a blank. The Itaú export writes 040 where this one
    // has 045.
    EXPECT_EQ(recs[1].substr(0, 17), "75600011C2041045 ");
    // substr counts from 0, so 13, 17 and 73 are columns 14, 18 and 74. The 018 is the
    // CODIGO_COMPENSACAO of the row, which the Itaú file leaves as 000, and D1001 ends with the
    // item's number.
    EXPECT_EQ(recs[2].substr(13, 1) + recs[2].substr(17, 3) + recs[2].substr(73, 5), "A018D1001");
    EXPECT_EQ(recs[2].substr(119, 15), "000000000010000");
    EXPECT_EQ(recs[3].substr(13, 1), "B");
    // The first eight characters are 756, 9999 and 9. Columns 18 to 29 then hold the counts of one
    // lot and six records.
    EXPECT_EQ(recs[5].substr(0, 8) + recs[5].substr(17, 12),
              "75699999"
              "000001000006");
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Sequencia(), "4");
}

// The refusal does not depend on the bank: the same settled title stops this export with the same
// log text, one report, and the state and counter unchanged.
TEST_F(GenericExport, InconsistentItemGivesNoFile) {
    conn_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
    script.Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_EQ(GeraCancelada().size(), 1u);
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR"), "Título já está liquidado!");
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Sequencia(), "3");
}

}  // namespace
}  // namespace library::testing
