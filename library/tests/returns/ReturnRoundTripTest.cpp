// A remittance written through a writer's export comes back through its
// bank's return reader, also called through its export: each title item is
// found once by the own number the writer wrote, and a transfer adds no row.
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "platform/base/DateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/host/HostRemittance.h"
#include "platform/host/HostReturn.h"
#include "platform/io/Cp1252File.h"

namespace library::testing {
namespace {

namespace fs = std::filesystem;
using platform::ui::DialogKind;

// Fixed time for the library's clock, two days before the payment date of 17/12/2026 that SetUp
// writes to the database.
double quinzeDeDezembro() { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0).days(); }

// Builds a 240-column record of blanks and lays each text at its column, counted from 1 as in a
// bank layout: {8, "3"} changes index 7. Each text replaces as many characters as it has, so the
// length stays 240 as long as no text runs past the end. Where two texts overlap, the later one
// wins.
std::string linha(const std::vector<std::pair<int, std::string>>& trechos) {
    std::string l(240, ' ');
    for (const auto& [de, texto] : trechos) l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return l;
}

// One bank with the names of its writer and reader exports. The cases fill the fields by position,
// so their order matters, and a case that gives only three values takes the two defaults. The bank
// code goes unpadded into the SQL, where it stands as a number.
struct Caso {
    std::string banco, gera, processa;
    std::string modalidade = "41";     // a transfer to another bank the writer serves
    std::string gerado = " gerado !";  // the writer's success text
};

// Each test starts with payment 300, drawn on account 30 of the bank under test. It holds two
// title items of 100 and one transfer of 30 to account 31, all with the modality of the case. The
// tests write the remittance from these rows and build the bank's answer from that file.
class ReturnRoundTrip : public LibraryTest, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        fs::create_directories(remessa());
        // The database keeps Windows directories: drive C is the test's folder.
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        // The bank code and the date below are spliced into the statements as SQL text, the date
        // as a whole TO_DATE call.
        const std::string b = GetParam().banco;
        const std::string data = "TO_DATE('17/12/2026','DD/MM/YYYY')";
        // The statements run in list order, and a row comes before the rows that refer to it:
        // company and bank before the accounts, account 30 before its parameters and the payment.
        std::vector<std::string> sql = {
            "INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (1)",
            "INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')",
            "INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
            "DENSIDADE_GRAVACAO_PAGFOR) VALUES (" +
                b + ", 'BANCO " + b + "', 'CNAB 240', '089', '01600')",
            "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 1, " +
                b + ", '0555', '1', '12345', '6')",
            "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (31, 1, " +
                b + ", '0555', '1', '54321', '0')",
            "INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
            "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, "
            "CODIGO_CONVENIO_PAGAMENTO, ENDERECO, CIDADE, CEP, COMPLEMENTO_CEP, UF) VALUES (30, '" +
                remessaWindows() +
                "', 3, '2', '11.222.333/0001-81', '998877', 'Rua Direita, 10', 'Campinas', '13010', '100', 'SP')",
            "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (300, 1, 1, 30, " +
                data + ", 'A')",
            "INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
            "VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81')",
            // The transfer's key is apart from the item keys.
            "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (56, 300, 31, '" +
                GetParam().modalidade + "', '20', 30)",
        };
        // One number serves as the key of both the title and its modality, and as the ending of
        // the item key. For t = 2 this gives title 2 with number NF-2, modality 2 and item 1002.
        for (int t : {1, 2}) {
            const std::string s = std::to_string(t);
            sql.push_back(
                "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) VALUES (" +
                s + ", 1, 1, 'NF-" + s + "', " + data + ", " + data + ", 100)");
            sql.push_back(
                "INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, "
                "CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, "
                "DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, "
                "CNPJ_FAVORECIDO) VALUES (" +
                s + ", " + s + ", " + b + ", '" + GetParam().modalidade +
                "', '20', '237', '1234', '5', "
                "'99887', '6', '018', 'FORNECEDOR AÇÃO', 'J', '11.222.333/0001-81')");
            sql.push_back(
                "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) "
                "VALUES (100" +
                s + ", 300, " + s + ", " + s + ", 100)");
        }
        // The rows are in place before Load() and DBSync() run.
        for (const auto& s : sql) conn_->run(s);
        Load();
        DBSync();
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&quinzeDeDezembro);
        hostDatabase_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        hostDatabase_->SetHandle(host_.get());
        platform::ui::Application().SetDialogs(&script);
    }
    // hostDatabase_ holds the handle of host_, so it is released before the base class ends its
    // own part. The dialogs are detached as well, so the application keeps no pointer to this
    // test's script.
    void TearDown() override {
        ::unsetenv("TORVO_DRIVE_ROOTS");
        platform::ui::Application().SetDialogs(nullptr);
        hostDatabase_.reset();
        LibraryTest::TearDown();
    }
    // The test's own path to the folder that remessaWindows() names for the library. With drive C
    // mapped to dir_, "C:\remessa\" and this path are the same place, so a change to one needs the
    // same change in the other.
    std::string remessa() const { return (dir_ / "remessa").string() + "/"; }
    static std::string remessaWindows() { return "C:\\remessa\\"; }

    std::unique_ptr<platform::db::TDatabase> hostDatabase_;
};

TEST_P(ReturnRoundTrip, EveryTitleItemIsFoundOnceAndTheTransferAddsNoRow) {
    const Caso& c = GetParam();
    // Announced before the writer runs. The text comes from the case because one writer's message
    // has no blank before the exclamation mark.
    script.Expect(DialogKind::Information, c.gerado);
    {
        platform::host::THostEnviarPagamento envio(300);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        // The name in the case selects the writer, while the signature is taken from the Itaú
        // export for all of them.
        entry<decltype(ex_gera_pagamento_eletronico_itau)>(c.gera.c_str())(&variavel, &senha);
    }
    std::vector<std::string> arquivos;
    for (const auto& e : fs::directory_iterator(remessa())) arquivos.push_back(e.path().string());
    // An ASSERT, because front() is called on this list below and must not meet an empty one.
    ASSERT_EQ(arquivos.size(), 1u);

    // The bank's answer: a return header, the batches, each A detail with the
    // own number the writer wrote, code "00" and a payment date.
    std::vector<std::pair<int, std::string>> cabecalho = {{1, c.banco}, {4, "0000"}, {8, "0"}};
    // HSBC's header says at 181 whether the whole file only schedules.
    if (c.banco == "399") cabecalho.push_back({181, "0"});
    std::vector<std::string> retorno = {linha(cabecalho)};
    int detalhes = 0;
    // The answer is derived from the records just written, so the own numbers are the writer's and
    // not copies kept in the test. at() throws on a record too short to have the column, where []
    // would read past its end.
    for (const std::string& r : platform::io::ReadCp1252Records(arquivos.front())) {
        // A batch header keeps columns 10 to 13 of the written one, which are index 9 and the
        // three after it; the rest is blank but for the bank and the record type.
        if (r.at(7) == '1') retorno.push_back(linha({{1, c.banco}, {8, "1"}, {10, r.substr(9, 4)}}));
        if (r.at(7) == '3' && r.at(13) == 'A') {
            // Counts the A details of titles and transfer alike. The own number is taken from
            // columns 74 to 93, that is index 73 and 20 characters, and goes back to the same
            // column. Dates and amounts are the same for each detail; 000000000010000 is 100.00
            // with two implied decimals.
            ++detalhes;
            // clang-format off
            retorno.push_back(linha({{1, c.banco}, {8, "3"}, {14, "A"}, {21, "237"}, {74, r.substr(73, 20)},
                                     {94, "17122026"}, {120, "000000000010000"}, {155, "17122026"},
                                     {163, "000000000010000"}, {231, "00"}}));
            // clang-format on
        }
    }
    retorno.push_back(linha({{1, c.banco}, {4, "9999"}, {8, "9"}}));
    // This count shows that the transfer really was in the answer. Without it, a missing transfer
    // row could just mean that the writer never sent one.
    EXPECT_EQ(detalhes, 3);  // two titles and the transfer
    const std::string caminho = (dir_ / "retorno.ret").string();
    {
        // Binary mode keeps the "\r\n" as written on any platform, and the block closes the file,
        // so its whole content is on disk before the reader opens it.
        std::ofstream out(caminho, std::ios::binary);
        for (const auto& l : retorno) out << l << "\r\n";
    }

    platform::host::THostProcessarRetorno tela;
    // The reader takes the path from the screen, so it is set before the call.
    tela.Edit2().SetText(caminho);
    platform::host::TF_Processar_Retorno* variavel = &tela;
    entry<decltype(ex_processar_retorno_itau)>(c.processa.c_str())(&variavel);
    std::multiset<std::string> titulos;
    auto& q = tela.Q_Retorno();
    for (q.First(); !q.Eof(); q.Next()) {
        // The column gives the key of the title and not its NF number: the rows expected below are
        // 1 and 2, although SetUp stored NF-1 and NF-2.
        titulos.insert(q.FieldByName("NUMERO_TITULO")->AsString());
        EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "OK");
        EXPECT_EQ(q.FieldByName("DATA_PAGAMENTO")->AsDateTime().toDateString(), "17/12/2026");
    }
    // A multiset would hold "1" twice if the reader added a second row for the same item, which a
    // set would hide.
    EXPECT_EQ(titulos, (std::multiset<std::string>{"1", "2"}));
    EXPECT_EQ(tela.Label8().Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(tela.ArquivoAgendamento, 0);
    EXPECT_TRUE(tela.b_processa().Enabled());
}

// A PIX payment by QR code is written as A and J with one own number; the
// bank answers both, and the item gives one row.
class PixRoundTrip : public ReturnRoundTrip {};

// Runs on the rows of ReturnRoundTrip::SetUp, changed before the writer is called. The reader
// meets one own number in two details and must still give one row.
TEST_P(PixRoundTrip, APixItemAnsweredInItsAAndJGivesOneRow) {
    const Caso& c = GetParam();
    // Only modality 1 becomes PIX. Title 2 and the transfer keep the modality of the case, so the
    // file mixes both kinds and the answer covers them together.
    conn_->run(
        "UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '47', CODIGO_ISPB = '60746948', TIPO_CONTA = '1', "
        "PIX_QRCODE = '00020126360014BR.GOV.BCB.PIX01', CHAVE_PIX = 'pix@fornecedor.com.br', TIPO_CHAVE = '02' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 1");
    conn_->run("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1 WHERE SEQUENCIAL_PAGAMENTO = 300");
    script.Expect(DialogKind::Information, c.gerado);
    {
        platform::host::THostEnviarPagamento envio(300);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        entry<decltype(ex_gera_pagamento_eletronico_itau)>(c.gera.c_str())(&variavel, &senha);
    }
    std::vector<std::string> arquivos;
    for (const auto& e : fs::directory_iterator(remessa())) arquivos.push_back(e.path().string());
    ASSERT_EQ(arquivos.size(), 1u);

    // The bank's answer repeats each A and J the writer sent, with code "00"
    // and the effective date and value of an A filled in.
    std::vector<std::pair<int, std::string>> cabecalho = {{1, c.banco}, {4, "0000"}, {8, "0"}};
    std::vector<std::string> retorno = {linha(cabecalho)};
    int js = 0;
    // Each record is taken by value because the loop edits it and sends it back as the bank's
    // answer.
    for (std::string r : platform::io::ReadCp1252Records(arquivos.front())) {
        if (r.at(7) == '1') retorno.push_back(linha({{1, c.banco}, {8, "1"}, {10, r.substr(9, 4)}}));
        // Batch headers were answered on the line before and end here, as do trailers and the
        // other segments. Only A and J details go on.
        if (r.at(7) != '3' || (r.at(13) != 'A' && r.at(13) != 'J')) continue;
        // A J with 52 in columns 18 and 19 is a supplement to the J before it. It is left out of
        // the answer and must be skipped before the count, or js would be too high.
        if (r.at(13) == 'J' && r.substr(17, 2) == "52") continue;
        if (r.at(13) == 'J') ++js;
        // Only an A gets the effective date in columns 155 to 162 and the value in 163 to 177.
        // Each replacement is as long as the field it fills, so the later columns do not move.
        if (r.at(13) == 'A') {
            r.replace(154, 8, "17122026");
            r.replace(162, 15, "000000000010000");
        }
        // The ten columns from 231 to 240 are filled whole, the code and eight blanks, so nothing
        // the writer left there can be read as a further code.
        r.replace(230, 10, "00        ");
        retorno.push_back(r);
    }
    retorno.push_back(linha({{1, c.banco}, {4, "9999"}, {8, "9"}}));
    // Proves that the answer held the second detail. Without a J, the check for one row per title
    // would pass without testing anything.
    EXPECT_EQ(js, 1) << "the PIX item's J";
    const std::string caminho = (dir_ / "retorno.ret").string();
    {
        std::ofstream out(caminho, std::ios::binary);
        for (const auto& l : retorno) out << l << "\r\n";
    }

    platform::host::THostProcessarRetorno tela;
    tela.Edit2().SetText(caminho);
    platform::host::TF_Processar_Retorno* variavel = &tela;
    entry<decltype(ex_processar_retorno_itau)>(c.processa.c_str())(&variavel);
    std::multiset<std::string> titulos;
    auto& q = tela.Q_Retorno();
    for (q.First(); !q.Eof(); q.Next()) titulos.insert(q.FieldByName("NUMERO_TITULO")->AsString());
    // Title 1 was answered twice, in its A and its J, and title 2 once; each may appear a single
    // time.
    EXPECT_EQ(titulos, (std::multiset<std::string>{"1", "2"}));
}

// Run for each bank of the Writers list, with a variable that holds null and with no variable at
// all.
TEST_P(ReturnRoundTrip, WithoutTheHostsScreenTheCallIsRefused) {
    auto processa = entry<decltype(ex_processar_retorno_itau)>(GetParam().processa.c_str());
    platform::host::TF_Processar_Retorno* nenhuma = nullptr;
    EXPECT_THROW(processa(&nenhuma), std::invalid_argument);
    EXPECT_THROW(processa(nullptr), std::invalid_argument);
}

// A case with three values uses modality 41 and the usual success text; the others name the
// modality their writer serves. The bank code gives each test its name, such as bank341, so a bank
// can stand only once in the list. PixRoundTrip is a suite of its own and needs its own list:
// tests defined on the base fixture do not run again for it.
INSTANTIATE_TEST_SUITE_P(
    Writers, ReturnRoundTrip,
    ::testing::Values(
        Caso{"756", "ex_gera_pagamento_eletronico_cnab240", "ex_processar_retorno_cnab240"},
        Caso{"341", "ex_gera_pagamento_eletronico_itau", "ex_processar_retorno_itau"},
        Caso{"237", "ex_gera_pagamento_eletronico_bradescocnab240", "ex_processar_retorno_bradescocnab240"},
        Caso{"1", "ex_gera_pagamento_eletronico_brasil", "ex_processar_retorno_brasil", "03"},
        Caso{"356", "ex_gera_pagamento_eletronico_real", "ex_processar_retorno_real", "03"},
        Caso{"33", "ex_gera_pagamento_eletronico_santander", "ex_processar_retorno_santander", "03", " gerado!"},
        Caso{"399", "ex_gera_pagamento_eletronico_hsbc", "ex_processar_retorno_hsbc", "01"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return "bank" + i.param.banco; });

// The writers that send PIX by QR code.
INSTANTIATE_TEST_SUITE_P(PixWriters, PixRoundTrip,
                         ::testing::Values(Caso{"341", "ex_gera_pagamento_eletronico_itau",
                                                "ex_processar_retorno_itau"},
                                           Caso{"237", "ex_gera_pagamento_eletronico_bradescocnab240",
                                                "ex_processar_retorno_bradescocnab240"}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "bank" + i.param.banco; });

}  // namespace
}  // namespace library::testing
