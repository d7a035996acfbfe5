#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/tests/routines/RoutinesFixture.h"
#include "platform/host/DuplicataScreen.h"
#include "platform/io/Cp1252File.h"
#include "platform/printing/RawPrinter.h"
#include "printing/Duplicatas.h"

namespace {

class FixedWords : public platform::host::TExtenso {
public:
    std::string Texto() const override { return text; }
    std::string text;
};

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
        for (platform::db::TQuery* q : {&romaneio, &duplicata, &verifica, &alternativa, &observacao})
            q->SetDatabaseName("Data_Base");
        romaneio.SQL().SetText("SELECT 7 SEQUENCIAL_ROMANEIO FROM DUAL");
        romaneio.Open();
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

class DuplicatasTest : public core::testing::RoutinesFixture {
protected:
    void SetUp() override {
        RoutinesFixture::SetUp();
        screenPtr_ = std::make_unique<Screen>();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        device_ = (dir_ / "impressora.prn").string();
        platform::printing::SetPrinterDevice(device_);
        run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, CEP, "
            "CIDADE, UF) VALUES (77, 'COMERCIAL ARAUCÁRIA LTDA', '12.345.678/0001-90', '123.456', 'RUA XV, 1200', "
            "'80020-310', ' CURITIBA ', 'PR')");
    }
    void TearDown() override {
        platform::printing::SetPrinterDevice("");
        std::filesystem::current_path(old_);
        screenPtr_.reset();
        RoutinesFixture::TearDown();
    }
    // Invoice `nota` (key k) with its title k in duplicata state `state`.
    void invoice(int k, int nota, const std::string& valor, const std::string& state, const std::string& romaneio = "NULL",
                 bool staged = true) {
        const std::string key = std::to_string(k);
        run("INSERT INTO TORVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, "
            "DATA_EMISSAO) VALUES (" + key + ", " + std::to_string(nota) + ", 77, " + romaneio +
            ", TO_DATE('02/12/2026','DD/MM/YYYY'))");
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, "
            "SITUACAO_DUPLICATA) VALUES (" + key + ", '" + std::to_string(nota) + "/1', " + valor +
            ", TO_DATE('01/01/2027','DD/MM/YYYY'), '" + state + "')");
        run("INSERT INTO TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "VALUES (" + key + ", " + key + ")");
        if (staged) run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, " + key + ")");
    }
    void print() {
        platform::ui::TForm* form = &screen();
        printing::ImpressaoDuplicataQuernholde(&form);
    }
    std::string state(int k) {
        return scalar("SELECT SITUACAO_DUPLICATA FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                      std::to_string(k)).toString();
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
    std::vector<std::string> l(36);
    l[0] = "\x1b\x0f";
    l[5] = sp(90) + "02/12/2026";
    l[9] = sp(38) + nota + sp(17) + valor + sp(17) + titulo + sp(9) + "01/01/2027";
    l[16] = sp(47) + "COMERCIAL ARAUC\xC1RIA LTDA";
    l[17] = sp(47) + "RUA XV, 1200";
    l[18] = sp(47) + "CURITIBA" + sp(54) + "PR";
    l[19] = sp(47) + " CURITIBA  - PR" + sp(43) + "80020-310";
    l[20] = sp(47) + "RUA XV, 1200";
    l[21] = sp(47) + "12.345.678/0001-90" + sp(43) + "123.456";
    for (int i = 0; i < 3; ++i) l[24 + i] = sp(47) + words[i];
    std::string out;
    for (const std::string& s : l) out += s + "\r\n";
    return out;
}

TEST_F(DuplicatasTest, QuernholdeWritesDupTxtByteForByteAndSendsIt) {
    invoice(1, 4521, "1234.5", "G");
    invoice(2, 4522, "1000000", "I");  // printed before: printed again, state kept
    invoice(3, 4523, "10", "G", "NULL", false);  // not staged
    // 120 characters: 1-90 on the first line, 91-120 on the second.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "mil reais ";
    text.replace(0, 1, "ç");  // accented, raised to capitals
    screen().words.text = text;
    print();
    std::string upper;
    for (int i = 0; i < 12; ++i) upper += "MIL REAIS ";
    const std::string w[3] = {"\xC7" + upper.substr(1, 89), upper.substr(90, 30), ""};
    std::string expected = duplicata("004521", "1.234,50", "4521/1", w) +
                           duplicata("004522", "1.000.000,00", "4522/1", w) + "\x1b\x12\r\n";
    EXPECT_EQ(platform::io::ReadBytes((dir_ / "Dup.txt").string()), expected);
    EXPECT_EQ(platform::io::ReadBytes(device_), expected);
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
    for (const std::string& s : sent()) EXPECT_NE(s.substr(0, 6), "commit") << s;
}

TEST_F(DuplicatasTest, NoRowAndAShipmentWithInvoicesRetriesWithTheAlternativeQuery) {
    // The staged invoice of shipment 7 has no title relation, so the base
    // query finds nothing; the alternative reaches its title by its key.
    invoice(1, 4521, "10", "G", "7");
    run("DELETE FROM TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER");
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

TEST_F(DuplicatasTest, NoRowAndAnEmptyShipmentSendsOnlyTheClosingLine) {
    print();
    EXPECT_EQ(screen().SQLDuplicata, kSql);
    EXPECT_EQ(platform::io::ReadBytes(device_), "\x1b\x12\r\n");
}

TEST_F(DuplicatasTest, AFailingDeviceReportsItAndKeepsTheMarks) {
    invoice(1, 4521, "10", "G");
    platform::printing::SetPrinterDevice("/dev/full");
    try {
        print();
        FAIL() << "no error";
    } catch (const platform::printing::EPrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao enviar para a impressora /dev/full: No space left on device");
    }
    EXPECT_EQ(state(1), "I");
}

TEST(FormataDocumentos, CnpjAndCpf) {
    struct Case { std::string in, cnpj, cpf; };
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
        std::string a = c.in, b = c.in;
        EXPECT_EQ(printing::FormataCNPJ(a), c.cnpj) << c.in;
        EXPECT_EQ(a, c.cnpj);
        EXPECT_EQ(printing::FormataCPF(b), c.cpf) << c.in;
        EXPECT_EQ(b, c.cpf);
    }
}

}  // namespace
