// A whole generic file for a payment of one transfer, a boleto, a utility
// bill, a tax without barcode and an FGTS bill, for a bank whose header,
// trailer and counts the validation checks and for one whose it does not.
#include "cnab240/tests/Cnab240TestRows.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/base/NumberFormat.h"

namespace cnab240::testing {
namespace {

class WholeFile : public Cnab240Fixture {
protected:
    void itens() {
        transferencia(951, "01", "01", "49.5");
        titulo(3, "31", "98", "150",
               {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                {"CAMPO_LIVRE", "'1234567890123456789012345'"},
                {"DIGITO_CODIGO_BARRA", "'8'"},
                {"CODIGO_INDICE", "'9'"},
                {"FATOR_VENCIMENTO", "'1000'"},
                {"VALOR_DOCUMENTO", "0"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'Cedente Ltda'"}});
        titulo(4, "11", "01", "80", {{"CODIGO_BARRA_BOLETO", "'83640000001800001380001012345678901234567890'"}});
        titulo(5, "11", "01", "20",
               {{"PAGAMENTO_FGTS", "1"},
                {"NUMERO_LACRE_CONECT_SOCIAL", "'12345'"},
                {"DIGITO_LACRE_CONECT_SOCIAL", "'6'"},
                {"CODIGO_BARRA_BOLETO", "'85800000000200001791234567890123456789012345'"}});
        titulo(6, "16", "01", "30", {{"CODIGO_RECEITA_TRIBUTO", "'0220'"}, {"NOME_CONTRIBUINTE", "'Indústria'"}});
    }
    // What the data says a batch of that modality must total and count.
    std::pair<std::string, std::string> esperadoDoLote(const std::string& modalidade, int segundos) {
        const std::string soma =
            "SELECT NVL(SUM(V), 0), COUNT(*) FROM (SELECT I.VALOR_BRUTO V FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I "
            "JOIN TORVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE "
            "WHERE I.SEQUENCIAL_PAGAMENTO = 200 AND M.MODALIDADE_PAGAMENTO = '" +
            modalidade +
            "' "
            "UNION ALL SELECT X.VALOR FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X "
            "WHERE X.SEQUENCIAL_PAGAMENTO = 200 AND X.MODALIDADE_PAGAMENTO = '" +
            modalidade + "')";
        const auto rs = conn_->run(soma, {});
        const double total = rs.rows.at(0).at(0).asDouble();
        const auto itens = rs.rows.at(0).at(1).asInt();
        char buf[64];
        std::snprintf(buf, sizeof buf, "%06lld", static_cast<long long>(itens + segundos + 2));
        std::string contagem = buf;
        std::snprintf(buf, sizeof buf, "%018lld", static_cast<long long>(platform::toCents(total)));
        return {contagem, buf};
    }
};

// A date a segment writes is missing: it never goes as 30/12/1899. The
// item checks log it, the report is shown, no file is written and the
// payment stays as it was.
TEST_F(WholeFile, AMissingDateIsLoggedByTheItemChecks) {
    banco(1);
    titulo(4, "11", "01", "80",
           {{"CODIGO_BARRA_BOLETO", "'83640000001800001380001012345678901234567890'"},
            {"DATA_VENCIMENTO_BOLETO", "NULL"}});
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_THROW(gera(), platform::ui::EAbort);
    const auto rs = conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].toString(), "Título NF-4: data de vencimento do boleto não informado(a).");
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A");
}

TEST_F(WholeFile, GeneratesValidatesAndMarksThePaymentSent) {
    for (const char* codigo : {"001", "756"}) {
        SCOPED_TRACE(codigo);
        TearDown();
        SetUp();
        banco(std::stoi(codigo));
        itens();
        esperaSucesso();
        gera();
        const auto r = registros();
        const std::string b = codigo;
        std::vector<std::string> got;
        for (const auto& l : r) got.push_back(l.substr(0, l.at(7) == '3' ? 14 : 8));
        EXPECT_EQ(got, (std::vector<std::string>{
                           b + "00000", b + "00011", b + "0001300001A", b + "0001300002B", b + "00015",  // transfer
                           b + "00021", b + "0002300001O", b + "0002300002O", b + "0002300003W", b + "00025",
                           b + "00031", b + "0003300001N", b + "00035",                     // DARF
                           b + "00041", b + "0004300001J", b + "0004300002J", b + "00045",  // boleto
                           b + "99999"}));
        ASSERT_EQ(r.size(), 18u);
        for (const auto& l : r) EXPECT_EQ(l.size(), 240u) << l;

        // Batch trailers against the data: items + second segments + header and trailer, and the sum.
        const std::vector<std::tuple<std::size_t, std::string, int>> trailers = {
            {4, "01", 1}, {9, "11", 1}, {12, "16", 0}, {16, "31", 1}};
        for (const auto& [linha, modalidade, segundos] : trailers) {
            const auto [contagem, total] = esperadoDoLote(modalidade, segundos);
            EXPECT_EQ(r[linha].substr(17, 6), contagem) << modalidade;
            EXPECT_EQ(r[linha].substr(23, 18), total) << modalidade;
        }
        EXPECT_EQ(r.back().substr(17, 12), "000004000018");
        EXPECT_EQ(gravados_, 18);
        EXPECT_EQ(controle_, 10);

        // The own numbers the return readers look items up by, and the batches' kinds.
        EXPECT_EQ(r[2].substr(73, 20), texto("T951", 20));
        EXPECT_EQ(r[14].substr(182, 20), texto("D1003", 20));
        EXPECT_EQ(r[11].substr(17, 20), texto("D1006", 20));
        EXPECT_EQ(r[1].substr(9, 7), "0101045");
        EXPECT_EQ(r[5].substr(9, 7), "0111012");
        EXPECT_EQ(r[13].substr(9, 7), "9831040");
        // The computed barcode: factor of 17/12/2026 after the restart, value, free field.
        EXPECT_EQ(r[14].substr(17, 4), "3419");
        EXPECT_EQ(r[14].substr(22, 39),
                  "16630000015000"
                  "1234567890123456789012345");
        // Segment W of this writer takes the payment's bank.
        EXPECT_EQ(r[8].substr(0, 3), b);
        EXPECT_EQ(r[8].substr(176, 13),
                  "01000012345"
                  "06");
        EXPECT_EQ(situacao(), "E");
    }
}

TEST_F(WholeFile, TheGenerationSendsAndWritesTheSameWithTheResultCacheOnAndOff) {
    // What the generation sent (statements and values, in order), wrote and
    // left in the database, with the rows of repeated readings kept or not.
    auto generation = [&](bool cache) {
        TearDown();
        SetUp();
        conn_->setResultCache(cache);
        banco(1);
        itens();
        esperaSucesso();
        conn_->clearStatementLog();
        const std::size_t hits = conn_->resultCacheHits();
        gera();
        std::string seen;
        for (const auto& s : conn_->statementLog()) {
            seen += s.sql + "\n";
            for (const auto& [name, value] : s.binds) seen += "  " + name + "=" + value + "\n";
        }
        for (const auto& l : registros()) seen += l + "\n";
        seen +=
            scalar(
                "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 200")
                .toString();
        return std::make_pair(seen, conn_->resultCacheHits() - hits);
    };
    const auto off = generation(false);
    const auto on = generation(true);
    EXPECT_EQ(off.second, 0u);
    // The batches' items come from the check pass's reading.
    EXPECT_GE(on.second, 4u);
    EXPECT_EQ(on.first, off.first);
}

}  // namespace
}  // namespace cnab240::testing
