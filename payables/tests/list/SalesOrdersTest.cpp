// The sales orders of a title's entry invoice: the list's three order
// columns, each value once and joined by commas, through the invoice's
// due-date rows that name the title where the invoice has such rows, else
// through the title's own invoice; and the searches on them with every
// kind of operator, whose sub-select has comparisons of its own.
#include "payables/tests/ListFixture.h"
#include "payables/tests/SalesOrders.h"

namespace payables::testing {
namespace {

class SalesOrdersTest : public ComOrdensVenda<ListFixture> {
protected:
    void SetUp() override {
        criaOrdens();
        cria();
        lista->Show();
    }
};

TEST_F(SalesOrdersTest, EachTitleListsTheOrdersOfItsInvoiceOrOfItsDueDateRows) {
    pesquisa(true, true, true);
    EXPECT_EQ(errors, std::vector<std::string>{});
    confereOrdens(lista->Q_TituloPagar, {
                                            // The rows in the order of number, slaughterhouse and
                                            // client reference; the repeated order once.
                                            {"própria", proprio, "OV-1,OV-5,OV-9 | F1,F3,F2 | C9,C1,C3"},
                                            {"parte com a nota", parteA, "OV-7 | G1 | D1"},
                                            // Named by two invoices' due dates: the orders of both.
                                            {"parte de duas notas", parteB, "OV-3,OV-7 | H1,G1 | E1,D1"},
                                            // Its invoice's due-date rows name other titles only.
                                            {"nota de outros", semParte, " |  | "},
                                            {"sem nota", semNota, " |  | "},
                                        });
}

TEST_F(SalesOrdersTest, TheSearchesOnTheOrdersTakeEveryOperator) {
    const struct {
        int campo;
        const char* operador;
        const char* texto;
        std::vector<std::int64_t> titulos;  // in due-date order
    } casos[] = {
        {11, "=", "OV-1,OV-5,OV-9", {proprio}}, {11, "Contendo", "ov-7", {parteA, parteB}},
        {11, "Finalizado", "-9", {proprio}},    {12, "Iniciado", "h1", {parteB}},
        {12, "<>", "G1", {proprio, parteB}},    {13, ">", "D1", {parteB}},
        {13, "<=", "D1", {proprio, parteA}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + " " + c.operador + " " + c.texto);
        pesquisa(true, true, true, c.campo, c.operador, c.texto);
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(chaves(), c.titulos);
    }
}

}  // namespace
}  // namespace payables::testing
