// The host's return screen: its return dataset typed as the host declares
// it, one empty template row, and the insert handler's zeros.
#include <gtest/gtest.h>

#include "platform/host/HostReturn.h"
#include "platform/tests/host/HostFixture.h"

namespace platform::host::testing {
namespace {

// Uses the seeded database; the item query test below depends on its title 502.
class HostReturnScreen : public HostFixture {};

TEST_F(HostReturnScreen, TheTemplateRowIsTypedAndNewRowsFollowTheColumns) {
    THostProcessarRetorno tela;
    auto& q = tela.Q_Retorno();
    q.Open();
    // An assertion that stops the test, since the template row is deleted further down.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(std::string(q.FieldByName("FORNECEDOR")->ClassName()), "TStringField");
    EXPECT_EQ(q.FieldByName("FORNECEDOR")->Size(), 26);
    EXPECT_EQ(q.FieldByName("CAMPO_TOTAL")->Size(), 51);
    EXPECT_EQ(q.FieldByName("TIPO")->Size(), 1);
    EXPECT_EQ(std::string(q.FieldByName("BANCO")->ClassName()), "TFloatField");
    EXPECT_EQ(std::string(q.FieldByName("DATA_PAGAMENTO")->ClassName()), "TDateTimeField");
    // Removing the template row leaves the columns and their types in place, so rows can still be
    // appended.
    q.Delete();
    EXPECT_TRUE(q.IsEmpty());

    // Both flags are "0" before anything is assigned: the insert handler fills them.
    q.Append();
    EXPECT_EQ(q.FieldByName("PROCESSAR")->AsString(), "0");
    EXPECT_EQ(q.FieldByName("AGENDAMENTO")->AsString(), "0");
    // The text has 34 characters and is cut to 26, the trailing space included. The limit counts
    // characters, not bytes: the 26 kept take 30 bytes in UTF-8.
    q.FieldByName("FORNECEDOR")->SetAsString("AÇÃO INDÚSTRIA E COMÉRCIO DE PEÇAS");
    EXPECT_EQ(q.FieldByName("FORNECEDOR")->AsString(), "AÇÃO INDÚSTRIA E COMÉRCIO ");  // 26 characters
    q.FieldByName("BANCO")->SetAsString("0237");
    EXPECT_EQ(q.FieldByName("BANCO")->AsFloat(), 237);
    // Empty text clears a typed field to null; it is neither an error nor a zero.
    q.FieldByName("CONTA_CORRENTE")->SetAsString("");
    EXPECT_TRUE(q.FieldByName("CONTA_CORRENTE")->IsNull());
    q.FieldByName("DATA_VENCIMENTO")->SetAsString("");
    EXPECT_TRUE(q.FieldByName("DATA_VENCIMENTO")->IsNull());
    q.FieldByName("DATA_PAGAMENTO")->SetAsString("16/12/2026");
    EXPECT_EQ(q.FieldByName("DATA_PAGAMENTO")->AsDateTime().toDateString(), "16/12/2026");
    // A refused value raises at the assignment, yet the row stays in edit, as the Post below still
    // succeeds.
    EXPECT_THROW(q.FieldByName("BANCO")->SetAsString("2X7"), platform::db::EDatabaseError);
    EXPECT_THROW(q.FieldByName("DATA_PAGAMENTO")->SetAsString("31/02/2026"), platform::db::EDatabaseError);
    q.Post();
    q.Append();
    EXPECT_EQ(q.FieldByName("AGENDAMENTO")->AsString(), "0");
    // Drops only the second new row, so the posted one remains as the single record.
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(HostReturnScreen, TheModalityItemQuery) {
    THostProcessarRetorno tela;
    auto& q = tela.Q_LocalizaPagamento();
    q.ParamByName("id_titulo_pagar_modalidade").SetAsFloat(502);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // Read by position, so the item key must stay the first column; the seed derives it as 502 +
    // 1000.
    EXPECT_EQ(q.Fields()[0]->AsString(), "1502");
}

}  // namespace
}  // namespace platform::host::testing
