// The sales orders of an open title's entry invoices: the list's three order
// columns, each value once and joined by commas, from the title's own
// invoice unless a due-date row of that invoice names the title, and from
// every invoice whose due-date rows name it; and the number entries that add
// the titles found by title number, bar code or one of the three order
// fields, those reaching the orders through the title's own invoice or its
// due-date rows.
#include <algorithm>
#include <string>
#include <vector>

#include "payables/tests/SalesOrders.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

class SalesOrdersTest : public payables::testing::ComOrdensVenda<ScreenFixture> {
protected:
    void SetUp() override {
        criaOrdens();
        // Its own invoice 13 without due-date rows, and named by a due-date
        // row of invoice 14.
        ambas = comNota(13);
        pedido(7, 106, "OV-2", "K1", "B1");
        liga(13, 7);
        pedido(8, 107, "OV-4", "J1", "A1");
        liga(14, 8);
        vencimento(14, ambas);
        // Settled, on the first title's invoice: never found.
        pago = comNota(10);
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = :D WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-1)))}, {"K", {}, Value(pago)}});
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET NUMERO_TITULO_BANCO = '23790001' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(parteB)}});
        abre();
    }
    std::int64_t novo(const Titulo& t) override { return aberto(t); }

    std::int64_t ambas = 0, pago = 0;
};

TEST_F(SalesOrdersTest, EachListedTitleShowsTheOrdersOfItsInvoicesAndDueDateRows) {
    criterio(crPeriodo);
    tela->DateEdit1->SetDate(platform::DateTime(Dia(-30)));
    tela->DateEdit2->SetDate(platform::DateTime(Dia(30)));
    tela->b_executaClick(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(listadas().size(), 6u);
    confereOrdens(tela->Q_Titulo_Aberto, {
                                             // The rows in the order of number, slaughterhouse and
                                             // client reference; the repeated order once.
                                             {"própria", proprio, "OV-1,OV-5,OV-9 | F1,F3,F2 | C9,C1,C3"},
                                             // Its own invoice set aside by its own due-date row.
                                             {"parte com a nota", parteA, "OV-7 | G1 | D1"},
                                             // Named by two invoices' due dates: the orders of both.
                                             {"parte de duas notas", parteB, "OV-3,OV-7 | H1,G1 | E1,D1"},
                                             // The invoice's due-date rows name another title, not
                                             // this one: its own invoice still counts.
                                             {"nota com vencimentos de outro", semParte, "OV-3 | H1 | E1"},
                                             {"própria e vencimento de outra nota", ambas, "OV-2,OV-4 | K1,J1 | B1,A1"},
                                             {"sem nota", semNota, " |  | "},
                                         });
}

TEST_F(SalesOrdersTest, NumberEntriesAddTheTitlesFoundOrTellNoneWasFound) {
    const std::string naoEncontrado =
        "Título pagar inexistente nesta empresa !\n Já liquidado, ou já enviado para pagamento eletrônico!";
    const struct {
        Criterio criterio;
        const char* texto;
        std::vector<std::int64_t> titulos;  // none: not found
    } casos[] = {
        // The title with three orders is added once.
        {crNumeroTitulo, "NF-1", {proprio}},
        {crNumeroTitulo, "  NF-3 ", {parteB}},
        {crNumeroTitulo, "NF-7", {}},  // settled
        {crNumeroTitulo, "NF-99", {}},
        {crCodigoBarras, "23790001", {parteB}},
        {crCodigoBarras, "NF-1", {}},
        {crOrdemVenda, "OV-5", {proprio}},
        {crOrdemVenda, "OV-7", {parteA, parteB}},
        {crOrdemVenda, " OV-3", {parteB, semParte}},
        {crOrdemVenda, "OV-4", {ambas}},
        {crOrdemVenda, "OV-8", {}},
        {crReferenciaFrigorifico, "F2", {proprio}},
        {crReferenciaFrigorifico, "G1", {parteA, parteB}},
        {crReferenciaFrigorifico, "K1", {ambas}},
        {crReferenciaFrigorifico, "OV-5", {}},
        {crReferenciaCliente, "C1", {proprio}},
        {crReferenciaCliente, "E1 ", {parteB, semParte}},
        {crReferenciaCliente, "A1", {ambas}},
        {crReferenciaCliente, "F1", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.criterio) + " '" + c.texto + "'");
        criterio(c.criterio);
        tela->Edit4->SetText(c.texto);
        if (c.titulos.empty()) {
            script.Expect(ui::DialogKind::Error, naoEncontrado);
            EXPECT_THROW(tela->Edit4Exit(tela->Edit4), ui::EAbort);
            EXPECT_EQ(script.Verify(), "");
            EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 1"), 0);
            continue;
        }
        tela->Edit4Exit(tela->Edit4);
        EXPECT_EQ(errors, std::vector<std::string>{});
        auto listados = listadas();
        std::sort(listados.begin(), listados.end());
        EXPECT_EQ(listados, c.titulos);
        EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 1"), static_cast<std::int64_t>(c.titulos.size()));
    }
}

}  // namespace
}  // namespace settlement::testing
