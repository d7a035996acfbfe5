/*
 * Checks the rules applied to the items of a payment and the number given to its file. The amounts
 * are tested directly, by handing CalculaValoresItem a one-row query built from a table of cases.
 * The checks and the file number go through complete runs, whose results are read from the log,
 * the directory and the payment row. Tests that run several times on one database have to put back
 * what the previous run stored before the next one starts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "remittance/tests/flow/FlowTestSupport.h"

namespace remittance {
namespace {

using platform::host::RemittanceOutcome;
using testing::DialogKind;

// Payment date 16/12/2026, today 15/12/2026. Dates are given as days from
// the payment date; nullopt is a null date.
struct AmountCase {
    const char* name;
    const char* tipo;
    double bruto, despesas;
    int diasAtraso;
    double multa, moraDiaria, valorMora, abatimento, desconto;
    const char* tipoDesconto;
    // 0 is the payment date itself and {} is a null date, so the two are not interchangeable in
    // the table.
    std::optional<int> dataDesconto1;
    double descontoDiario;
    std::optional<int> vencimentoOriginal;
    // Expected results. In every row valorItem is bruto less acrescimos plus deducoes: 103.5 - 3.5
    // + 0 = 100 in the first.
    double acrescimos, deducoes, valorItem;
};

// Where a fine and expenses meet, the interest is left out: 4 + 2 = 6. Without the fine it comes
// in: 4 + 5 days at 0.3 = 5.5. The daily discount counts days from today, not from the payment:
// due 4 days after the 16th is 5 days from the 15th, so 1.5 a day gives 7.5 and not 6. With both a
// rebate and a discount the daily one is dropped: 5 + 10% of 200 = 25. A discount of -3 is taken
// when alone, but ignored beside a rebate, which leaves 5.
const AmountCase kAmounts[] = {
    {"late, no expenses: fine and interest", "D", 103.5, 0, 5, 2, 0, 1.5, 0, 0, "V", {}, 0, {}, 3.5, 0, 100},
    {"late with expenses: the fine", "D", 100, 4, 5, 2, 0.3, 1.5, 0, 0, "V", {}, 0, {}, 6, 0, 94},
    {"late with expenses, no fine: the interest", "D", 100, 4, 5, 0, 0.3, 1.5, 0, 0, "V", {}, 0, {}, 5.5, 0, 94.5},
    {"late with expenses, no fine, no daily rate", "D", 100, 4, 5, 0, 0, 1.5, 0, 0, "V", {}, 0, {}, 4, 0, 96},
    {"not late: no fine", "D", 100, 0, 0, 2, 0.3, 1.5, 0, 0, "V", {}, 0, {}, 0, 0, 100},
    {"percentage discount on the payment date", "D", 200, 0, 0, 0, 0, 0, 0, 10, "P", 0, 0, {}, 0, 20, 220},
    {"rebate, then the discount, no daily", "D", 200, 0, 0, 0, 0, 0, 5, 10, "P", 0, 1, 4, 0, 25, 225},
    {"discount date passed: the daily discount from today", "D", 100, 0, 0, 0, 0, 0, 0, 10, "V", -1, 1.5, 4, 0, 7.5,
     107.5},
    {"discount and daily discount together", "D", 100, 0, 0, 0, 0, 0, 0, 10, "V", 2, 1.5, 4, 0, 17.5, 117.5},
    {"rebate and no discount: the daily one", "D", 100, 0, 0, 0, 0, 0, 5, 0, "V", 0, 1, 4, 0, 10, 110},
    {"a negative discount is taken", "D", 100, 0, 0, 0, 0, 0, 0, -3, "V", 0, 0, {}, 0, -3, 97},
    {"rebate with a negative discount", "D", 100, 0, 0, 0, 0, 0, 5, -3, "V", 0, 0, {}, 0, 5, 105},
    {"due date before the payment: no daily", "D", 100, 0, 0, 0, 0, 0, 0, 0, "V", {}, 2, -1, 0, 0, 100},
    {"null dates are earlier than any payment", "D", 50, 0, 0, 0, 0, 0, 0, 10, "V", {}, 2, {}, 0, 0, 50},
    {"a transfer has none", "T", 80, 4, 5, 2, 0.3, 1.5, 5, 10, "P", 0, 1, 4, 0, 0, 80},
};

// A negative offset gives "+ -1", which is still valid date arithmetic in SQL.
std::string dateSql(std::optional<int> days) {
    return days ? "TO_DATE('16/12/2026','DD/MM/YYYY') + " + std::to_string(*days) : "NULL";
}
// A decimal comma would split the number in the SELECT list: 103,5 would become two columns and
// shift the aliases.
std::string num(double v) {
    std::string s = platform::Value(v).toString();
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

class ItemAmounts : public testing::FlowFixture {};

TEST_F(ItemAmounts, FollowTheAdditionAndDeductionRules) {
    for (const AmountCase& c : kAmounts) {
        platform::db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(std::string("SELECT '") + c.tipo + "' TIPO, " + num(c.bruto) + " VALOR_BRUTO, " +
                        num(c.despesas) + " DESPESAS, " + std::to_string(c.diasAtraso) + " DIAS_ATRASO, " +
                        num(c.multa) + " MULTA, " + num(c.moraDiaria) + " MORA_DIARIA, " + num(c.valorMora) +
                        " VALOR_MORA, " + num(c.abatimento) + " ABATIMENTO, " + num(c.desconto) + " DESCONTO, '" +
                        c.tipoDesconto + "' TIPO_DESCONTO, " + dateSql(c.dataDesconto1) + " DATA_DESCONTO1, " +
                        num(c.descontoDiario) + " DESCONTO_DIARIO, " + dateSql(c.vencimentoOriginal) +
                        " DATA_VENCIMENTO_ORIGINAL FROM DUAL");
        q.Open();
        // The payment date goes first and today second. Both are dates, so swapping them would
        // compile and change the daily discounts.
        ValoresItem v = CalculaValoresItem(q, platform::DateTime::fromDate(2026, 12, 16),
                                           platform::DateTime::fromDate(2026, 12, 15));
        EXPECT_NEAR(v.Acrescimos, c.acrescimos, 1e-9) << c.name;
        EXPECT_NEAR(v.Deducoes, c.deducoes, 1e-9) << c.name;
        EXPECT_NEAR(v.ValorItem, c.valorItem, 1e-9) << c.name;
    }
}

class CommonChecks : public testing::FlowFixture {
protected:
    // The messages one run logs, in order, when `expected` are: the run is
    // cancelled with the report when there are any, and writes its file when not.
    std::vector<std::string> logged(const std::vector<std::string>& expected) {
        // A script of its own for each call, so Verify() reports on this run alone. The expected
        // text is just a part of the message, which also names the file.
        platform::ui::ScriptedDialogs user;
        user.Expect(DialogKind::Information, expected.empty() ? " gerado !" : "Envio do arquivo cancelado !");
        RemittanceOutcome outcome = run();
        EXPECT_EQ(user.Verify(), "");
        EXPECT_EQ(outcome, expected.empty() ? RemittanceOutcome::Finished : RemittanceOutcome::Aborted);
        std::vector<std::string> rows;
        for (auto& r : conn_->run("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR", {}).rows)
            rows.push_back(r[0].toString());
        // Comes after the log has been read and leaves its rows alone: it resets the directory and
        // the stored file names, not the log, the payment's status or the account's sequence.
        fs_clean();
        return rows;
    }
    void fs_clean() {
        std::filesystem::remove_all(remessaDir());
        std::filesystem::create_directories(remessaDir());
        // Stored names decide the next file number, so a name left here would move the following
        // run on to another file.
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL");
    }
};

// Under Setting, a null or a missing row counts as off, just like 0. Always and Never ignore the
// stored value, which is why they are tried against the opposite one.
TEST_F(CommonChecks, TheCpfAndCnpjCheckFollowsItsGate) {
    // The check digits for this base number are 81, so 80 is wrong in the last digit alone.
    sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
    const std::vector<std::string> invalid{"CNPJ 11.222.333/0001-80 está inválido!"};
    struct Case {
        const char* setting;  // nullptr: no settings row
        CnpjCpfGate gate;
        bool checked;
    } cases[] = {
        {"1", CnpjCpfGate::Setting, true},          {"0", CnpjCpfGate::Setting, false},
        {"NULL", CnpjCpfGate::Setting, false},      {nullptr, CnpjCpfGate::Setting, false},
        {"0", CnpjCpfGate::Always, true},           {"1", CnpjCpfGate::Never, false},
        {"1", CnpjCpfGate::SettingAsInteger, true}, {"0", CnpjCpfGate::SettingAsInteger, false},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM TORVO.CONFIG_TORVO");
        // The setting is pasted without quotes, so "NULL" becomes a real SQL null and not a text.
        if (c.setting) sql(std::string("INSERT INTO TORVO.CONFIG_TORVO (VALIDAR_CNPJ_CPF) VALUES (") + c.setting + ")");
        profile_.cnpjCpfGate = c.gate;
        const std::vector<std::string> expected = c.checked ? invalid : std::vector<std::string>{};
        EXPECT_EQ(logged(expected), expected)
            << (c.setting ? c.setting : "no row") << " gate " << static_cast<int>(c.gate);
    }
    // A setting that must be an integer and is null stops the run before any check.
    sql("UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = NULL");
    // The last case left a row in the table, so the update has one to set to null. Under Setting
    // the same null merely turns the check off.
    profile_.cnpjCpfGate = CnpjCpfGate::SettingAsInteger;
    EXPECT_THROW(run(), std::runtime_error);
}

TEST_F(CommonChecks, ASupplierNotFoundGetsTheCnpjCheck) {
    sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = NULL WHERE CODIGO_FORNECEDOR = 2");
    // Person type empty: the CPF of supplier 2 is read as a CNPJ.
    const std::vector<std::string> asCnpj{"CNPJ 529.982.247-25 está inválido!"};
    EXPECT_EQ(logged(asCnpj), asCnpj);
    // With the supplier gone the item is still checked. Its number is empty, which leaves two
    // spaces in the message.
    sql("DELETE FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 2");
    const std::vector<std::string> notFound{"CNPJ  está inválido!"};
    EXPECT_EQ(logged(notFound), notFound);
}

TEST_F(CommonChecks, EachCheckLooksAtItsOwnRows) {
    // Blanks count as not filled in, the same as the null given to the transfer below.
    sql("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '  ' WHERE SEQUENCIAL_TITULO_PAGAR = 502");
    sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET MODALIDADE_PAGAMENTO = NULL");
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 502");
    const std::string modalidade = "Modalidade de pagamento inválida ou não preenchida!";
    // Every check of every row runs, in the writer's order.
    const std::vector<std::string> all{"Título já está liquidado!", modalidade, modalidade};
    // Title 502 gives the first two messages and the transfer the third: a failed check does not
    // keep the next one from running on the same row.
    EXPECT_EQ(logged(all), all);
    platform::host::ClearRemittanceLog();
    // This check passes over transfers, so the same two bad rows now give one message. The paid
    // title is silent because its check is no longer in the list.
    profile_.itemChecks = {checks::ModalidadeTitulo};
    EXPECT_EQ(logged({modalidade}), std::vector<std::string>{modalidade});
}

class FileNumber : public testing::FlowFixture {};

// The next number is one above the highest stored, not the first gap or a count: 05 and 11 give
// 12. After 99 the name grows by a digit, to PG1512100, rather than being cut to two.
TEST_F(FileNumber, FollowsTheFilesOfThePaymentDateAndIsNeverCut) {
    struct Case {
        std::vector<const char*> stored;
        const char* name;
    } cases[] = {{{}, "PG151200"}, {{"PG151205", "PG151211"}, "PG151212"}, {{"PG151299"}, "PG1512100"}};
    // Keeps growing across the cases, so no two inserted payments share a key. Starting at 200
    // keeps them apart from payment 100 and lets the DELETE below find them.
    int key = 200;
    for (const Case& c : cases) {
        sql("DELETE FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO >= 200");
        // Payment 100 still holds the name from the previous case, which would otherwise count
        // among the stored ones.
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL");
        // Rows are added but no files, so the number has to come from the database and not from
        // the directory.
        for (const char* stored : c.stored)
            sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO, NOME_ARQUIVO) "
                "VALUES (" +
                std::to_string(key++) + ", " + kDataPagamento + ", '" + stored + "')");
        const std::string file = path(std::string(c.name) + ".REM");
        dialogs_->Expect(DialogKind::Information, "Arquivo " + file + " gerado !");
        EXPECT_EQ(run(), RemittanceOutcome::Finished) << c.name;
        EXPECT_TRUE(std::filesystem::exists(file)) << c.name;
        EXPECT_EQ(nomeArquivo(), c.name);
    }
}

}  // namespace
}  // namespace remittance
