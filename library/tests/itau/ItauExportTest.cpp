// The road of one remittance request through the loaded library: the host's
// screens over the embedded database handed to ex_gera_pagamento_eletronico_itau.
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

// Each test starts from the same single payment, 300, with one item worth 100 for a title of the
// same value, and changes only what its case needs. Gera() runs the export. Situacao(),
// Sequencia() and Arquivos() then re-read the database and the directory, so a refused run can be
// seen to have left status 'A', counter 3 and the files as they were.
class ItauExport : public RemittanceHostTest {
protected:
    // The base SetUp must come first, since it makes dir_ and conn_, which remessa() and the
    // inserts need. The library is loaded last, once the rows are in place.
    void SetUp() override {
        RemittanceHostTest::SetUp();
        // Arquivos() iterates this directory, and directory_iterator throws when the path does not
        // exist.
        fs::create_directories(remessa());
        // Two days after the 15/12/2026 that LoadForRemittance() sets as the workstation clock.
        const std::string data = "TO_DATE('17/12/2026','DD/MM/YYYY')";
        for (const std::string& s : {
                 // The rows hang together by key: account 30 belongs to company 1 and bank 341,
                 // and item 1001 ties payment 300 to title 1 and its modality row 1. Changing one
                 // key means changing the rows that point to it.
                 std::string("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)"),
                 std::string("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')"),
                 std::string("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (341, 'ITAU', 'CNAB 240')"),
                 std::string("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                             "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, 341, '0555', '12345', '6')"),
                 "INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                 "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA) VALUES (30, '" +
                     remessa() + "', 3, '2', '11.222.333/0001-81')",
                 "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
                 "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (300, 1, 1, 30, " + data + ", 'A')",
                 std::string("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
                             "VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81')"),
                 "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                 "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (1, 1, 1, 'NF-1', " + data +
                     ", " + data + ", 100)",
                 std::string("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                             "SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, "
                             "CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, "
                             "RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) "
                             "VALUES (1, 1, 341, '41', '20', '237', '1234', '99887', '6', 'FORNECEDOR AÇÃO', 'J', "
                             "'11.222.333/0001-81')"),
                 std::string("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                             "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) "
                             "VALUES (1001, 300, 1, 1, 100)"),
             })
            conn_->run(s);
        LoadForRemittance();
    }

    // The closing slash matters, because the tests append file names directly, as in remessa() +
    // "PG151200.REM".
    std::string remessa() const { return (dir_ / "remessa").string() + "/"; }
    // One call of the export with the host's screens made anew.
    void Gera() {
        // The screens are locals, so they live only for this one call. The entry takes the address
        // of the variable holding the first screen, not the screen itself, hence the extra
        // pointer.
        platform::host::THostEnviarPagamento envio(300);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        entry<decltype(ex_gera_pagamento_eletronico_itau)>("ex_gera_pagamento_eletronico_itau")(&variavel, &senha);
    }
    std::string Valor(const std::string& sql) { return conn_->run(sql).rows.at(0).at(0).toString(); }
    std::string Situacao() { return Valor("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300"); }
    std::string Sequencia() {
        return Valor("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 30");
    }
    // Sorted because directory_iterator gives no fixed order, while the tests compare against
    // literal lists.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(remessa())) nomes.push_back(e.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

};

TEST_F(ItauExport, InconsistentItemGivesTheReportAndNoFile) {
    // A settlement date on the title is what makes the item inconsistent. No WHERE is needed, as
    // the fixture inserts a single title.
    conn_->run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY')");
    script.Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    // Inside the library a report with no viewer installed goes to a PDF in
    // the temporary folder; this one is the test's own.
    const fs::path relatorios = dir_ / "relatorios";
    // Kept beside the remittance directory, not inside it, so the PDF does not show up in
    // Arquivos().
    fs::create_directories(relatorios);
    const char* tmpdir = std::getenv("TMPDIR");
    // The text is copied before setenv, which may invalidate the pointer getenv returned.
    // Afterwards tmpdir serves only to tell whether the variable was set at all.
    const std::string tmpdirAntes = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", relatorios.c_str(), 1);
    EXPECT_THROW(Gera(), platform::ui::EAbort);
    // EXPECT_THROW does not leave the test when it fails, so this line is reached either way and
    // later tests get their own temporary folder back.
    if (tmpdir) ::setenv("TMPDIR", tmpdirAntes.c_str(), 1); else ::unsetenv("TMPDIR");
    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(relatorios)) pdfs.push_back(e.path().filename().string());
    EXPECT_EQ(pdfs, (std::vector<std::string>{"Inconsist_ncias_Arquivo_Remessa_Pag_For-1.pdf"}));
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR"), "Título já está liquidado!");
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Sequencia(), "3");
}

TEST_F(ItauExport, CleanPaymentIsWrittenToTheAccountsDirectoryAndMarkedSent) {
    // The expected path starts with the directory stored in the account's parameter row.
    script.Expect(DialogKind::Information, "Arquivo " + remessa() + "PG151200.REM gerado !");
    Gera();
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"PG151200.REM"}));
    const auto recs = platform::io::ReadCp1252Records(remessa() + "PG151200.REM");
    // Fatal on purpose: the checks below index up to recs[5].
    ASSERT_EQ(recs.size(), 6u);
    // Offsets count from zero, so substr(14, 3) is columns 15 to 17. The leading 341 is the seeded
    // bank code.
    EXPECT_EQ(recs[0].substr(0, 3) + recs[0].substr(14, 3), "341080");
    // Columns 74 to 77 hold 1001, the key of the seeded item.
    EXPECT_EQ(recs[2].substr(13, 1) + recs[2].substr(73, 4), "A1001");
    // Two six-digit numbers side by side, 000001 and 000006; the second equals the record count
    // asserted above.
    EXPECT_EQ(recs[5].substr(17, 12), "000001000006");
    EXPECT_EQ(Situacao(), "E");
    // The name is stored without the .REM extension that the file has on disk.
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 300"),
              "PG151200");
    EXPECT_EQ(Sequencia(), "4");
}

TEST_F(ItauExport, QuestionIsRepeatedWhileTheNameExistsAndCancelEndsSilently) {
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the export looks for them.
    for (const char* nome : {"PG151200.REM", "OUTRO.REM"}) std::ofstream(remessa() + nome) << "x";
    const std::string aviso = " já existe no diretório! Por favor, digite outro nome!";
    script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "PG151200.REM" + aviso);
    script.ExpectOpenFile().Answer(remessa() + "OUTRO.REM");
    script.Expect(DialogKind::Warning, "O arquivo " + remessa() + "OUTRO.REM" + aviso);
    // Nothing is scripted after the cancel: the run ends with EAbort alone.
    script.ExpectOpenFile().Cancel();
    EXPECT_THROW(Gera(), platform::ui::EAbort);
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"OUTRO.REM", "PG151200.REM"}));
    // The content is still the "x" written above, so the name given as an answer was not
    // overwritten.
    EXPECT_EQ(platform::io::ReadBytes(remessa() + "OUTRO.REM"), "x");
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Sequencia(), "3");
}

TEST_F(ItauExport, WithoutTheHostsScreensTheCallIsRefused) {
    platform::host::TF_Enviar_Pagamento_Banco* nenhum = nullptr;
    auto gera = entry<decltype(ex_gera_pagamento_eletronico_itau)>("ex_gera_pagamento_eletronico_itau");
    // Two different nulls are tried: here the variable exists but holds no screen, and on the next
    // line there is no variable at all.
    EXPECT_THROW(gera(&nenhum, nullptr), std::invalid_argument);
    EXPECT_THROW(gera(nullptr, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace library::testing
