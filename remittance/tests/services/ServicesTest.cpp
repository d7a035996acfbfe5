/*
 * Checks two services the bank writers share: the fills that bring a text to a field's width, and
 * the log of refused payments with its printed report. The log test follows the data from end to
 * end: GravaLogRemessa stores the rows, MostraRelatorioLogRemessa reads them back for one payment,
 * and the recording service captures the report so that its texts and rows can be compared. The
 * recorder is not passed to the report call, so it must exist before it.
 */
#include <gtest/gtest.h>

#include "platform/report/ReportService.h"
#include "platform/host/HostRemittance.h"
#include "platform/tests/host/HostFixture.h"
#include "remittance/RemittanceServices.h"

namespace remittance {
namespace {

TEST(Fills, NeverCutAndCountCharacters) {
    // A size below the text's length, zero or negative leaves the text whole. "ÇÃ" is two
    // characters but four bytes in UTF-8, so counting bytes would add no fill at size 4.
    struct Case {
        const char* text;
        int size;
        const char* zeros;
        const char* spaces;
    } cases[] = {
        {"123", 5, "00123", "123  "}, {"123", 2, "123", "123"}, {"", 3, "000", "   "},
        {"AB", 0, "AB", "AB"},        {"AB", -4, "AB", "AB"},   {"ÇÃ", 4, "00ÇÃ", "ÇÃ  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompletaZeros(c.text, c.size), c.zeros) << c.text << "/" << c.size;
        EXPECT_EQ(CompletaEspacos(c.text, c.size), c.spaces) << c.text << "/" << c.size;
    }
}

class InconsistencyLog : public platform::host::testing::HostFixture {};

TEST_F(InconsistencyLog, EveryRowIsCommittedAndListedWithItsTitleAndSupplier) {
    GravaLogRemessa("Título já está liquidado!", 501, 1);
    GravaLogRemessa("CNPJ 1 está inválido!", 501, 1);
    GravaLogRemessa("Modalidade de pagamento inválida ou não preenchida!", 501, 1);
    GravaLogRemessa("Transferência sem conta", 0, 1);  // a transfer row: no title, no name
    GravaLogRemessa("Título removido", 777, 3);        // matches no title
    // Committed: a rollback of the session keeps them.
    database_->StartTransaction();
    database_->Rollback();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.LOG_REMESSA_PAGFOR").asInt(), 5);

    platform::host::THostEnviarPagamento envio(100);
    platform::report::TRecordingReportService reports;
    MostraRelatorioLogRemessa(envio);

    const platform::report::TPreparedReport& r = reports.Last().Report;
    EXPECT_EQ(reports.Last().Action, platform::report::TReportAction::Preview);
    EXPECT_EQ(r.Title, "Inconsistências Arquivo Remessa Pag-For");
    std::vector<std::string> page = r.Pages.at(0).Texts();
    for (const char* caption :
         {"Inconsistências Arquivo Remessa Pag-For", "Empresa: INDÚSTRIA AÇÃO LTDA", "Data Pagamento: 16/12/2026",
          "Número Pagamento: 100", "Chave", "Título", "Fornecedor", "Observação",
          // the frame's footer
          "TORVO - Gestão Empresarial", "Emissão:", "Página:"})
        EXPECT_NE(std::find(page.begin(), page.end(), caption), page.end()) << caption;
    // Rows come in the order logged, repeats of a title included. The "0" row has supplier 1 but
    // no name, so the name is reached through the title, not the supplier code.
    EXPECT_EQ(r.Rows(),
              (std::vector<std::vector<std::string>>{
                  {"501", "NF-501", "1", "FORNECEDOR AÇÃO LTDA", "Título já está liquidado!"},
                  {"501", "NF-501", "1", "FORNECEDOR AÇÃO LTDA", "CNPJ 1 está inválido!"},
                  {"501", "NF-501", "1", "FORNECEDOR AÇÃO LTDA", "Modalidade de pagamento inválida ou não preenchida!"},
                  {"0", "", "1", "", "Transferência sem conta"},
                  {"777", "", "3", "", "Título removido"},
              }));
}

}  // namespace
}  // namespace remittance
