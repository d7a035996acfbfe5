// The list's commands on a shown list: change (or only view) by approval,
// the audit texts, delete, the grid's drawing and the display formats.
#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

class CommandsTest : public ListFixture {
protected:
    void mostra() {
        cria();
        lista->Show();
    }
    // Puts the list on the title.
    void vaiPara(std::int64_t chave) {
        ASSERT_TRUE(lista->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Value(chave)));
    }
};

TEST_F(CommandsTest, ChangeOrOnlyViewByApprovalAndTheCompanysSetting) {
    struct Caso {
        const char* aprovacao;  // "" none
        int alteraTituloPagar;  // -1: no settings row
        bool altera;
    };
    const Caso casos[] = {{"", -1, true},  {"A", 1, true},  {"V", 1, true},
                          {"A", 0, false}, {"V", 0, false}, {"A", -1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aprovacao) + " " + std::to_string(c.alteraTituloPagar));
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR_APROVACAO");
        run("DELETE FROM TORVO_FIN.PARAMETROS");
        Titulo t;
        t.empresa = 2;
        t.valor = 1234.5;
        // A foreign title: its opening keeps the exchange closing as stored,
        // so a view stays a view.
        t.indice = 2;
        const auto k = titulo(t);
        if (*c.aprovacao) aprovacao(k, c.aprovacao);
        if (c.alteraTituloPagar >= 0) parametros(2, "ALTERA_TITULO_PAGAR", Value(c.alteraTituloPagar));
        mostra();
        vaiPara(k);
        db::TDataSetState estado = db::dsInactive;
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
            estado = lista->Q_TituloPagar.State();
            f.Close();
        });
        lista->UserClick("B_Altera");
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->AtivaOuDesativa, c.altera);
        // The opening of the modality rows saves the unsettled title's
        // portfolio value and leaves it in edit, a view too; the view is
        // told by AtivaOuDesativa and the log above and below.
        EXPECT_EQ(estado, db::dsEdit);
        EXPECT_EQ(lista->Log_Torvo, c.altera ? "Chave: " + std::to_string(k) +
                                                   "; Emissao: 05/03/2024; Vencimento: 20/03/2024; Valor: 1.234,50; "
                                                   "Baixa: ; Valor Pago: 0,00; Local de cobrança: 1"
                                             : "");
        // "&Altera" disables the instalments, but the opening of a title that
        // may be changed enables them again.
        if (c.altera) {
            EXPECT_TRUE(F_Titulo_Pagar_Detalhe->b_parcela->Enabled());
        }
        // The totals are read again for the title, however it was shown.
        auto& total = F_Titulo_Pagar_Detalhe->Q_Total;
        EXPECT_TRUE(total.Active());
        EXPECT_EQ(total.ParamByName("Chave").Value().asInt(), k);
        lista->Free();
    }
}

TEST_F(CommandsTest, DeleteComposesItsTextAndDeletesThroughTheEditor) {
    Titulo t;
    t.numero = "NF-77";
    t.valor = 10;
    t.baixa = Value(Dia(-1));
    const auto k = titulo(t);
    mostra();
    lista->CheckBox2->SetChecked(true);
    lista->UserClick("B_Pesquisa");
    vaiPara(k);
    script.Expect(ui::DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
    lista->UserClick("B_Exclui");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(
        lista->Log_Torvo,
        "Número: NF-77; Emissao: 05/03/2024; Vencimento: 20/03/2024; Valor: 10,00; Baixa: 14/03/2024; Valor Pago: 0,00");
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 0);
}

TEST_F(CommandsTest, TheGridDrawsOpenTitlesByDueDateAndThePagForIcon) {
    Titulo t;
    t.vencimento = Dia(-1);
    const auto vencido = titulo(t);
    t.vencimento = Dia(0);
    const auto hoje = titulo(t);
    t.vencimento = Dia(-3);
    t.baixa = Value(Dia(-2));
    const auto pago = titulo(t);
    run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, :K)",
        {{"K", {}, Value(hoje)}});
    mostra();
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    lista->UserClick("B_Pesquisa");
    ASSERT_EQ(chaves(), (std::vector<std::int64_t>{pago, vencido, hoje}));
    auto* g = lista->DBGrid1;
    ASSERT_EQ(g->ColumnCount(), 25);
    EXPECT_EQ(g->Columns(10)->Title.Caption, "PagFor");
    EXPECT_EQ(g->Columns(10)->Alignment, ui::taCenter);
    EXPECT_EQ(g->Columns(24)->Title.Caption, "No. Frigorífico Cliente");
    const int valor = 8, pagFor = 10;
    // Not focused: settled default, overdue red, due today blue.
    lista->Q_TituloPagar.SetRecNo(3);
    EXPECT_EQ(g->DrawCell(1, valor).FontColor, ui::clWindowText);
    EXPECT_EQ(g->DrawCell(2, valor).FontColor, ui::clRed);
    EXPECT_EQ(g->DrawCell(3, 1).FontColor, ui::clBlue);
    // The PagFor cell carries its icon at 14, 2.
    auto icone = g->DrawCell(3, pagFor).Pictures;
    ASSERT_EQ(icone.size(), 1u);
    EXPECT_EQ(icone[0].Left, 14);
    EXPECT_EQ(icone[0].Top, 2);
    EXPECT_EQ(icone[0].ImageIndex, TF_Titulo_Pagar::IconeComRetorno);
    EXPECT_EQ(g->DrawCell(2, pagFor).Pictures.at(0).ImageIndex, TF_Titulo_Pagar::IconeSemRetorno);
    EXPECT_TRUE(g->DrawCell(2, valor).Pictures.empty());
    // The selected cell of the focused grid is white.
    lista->UserFocus(*g);
    g->SetSelectedIndex(valor);
    EXPECT_EQ(g->DrawCell(3, valor).FontColor, ui::clWhite);
    EXPECT_EQ(g->DrawCell(3, 1).FontColor, ui::clBlue);
    EXPECT_EQ(lista->Q_TituloPagar.RecNo(), 3);
    // Picked rows are selected too; Ctrl-clicking again lets a row go.
    g->UserCtrlClickRow(2);
    EXPECT_EQ(g->DrawCell(2, 1).FontColor, ui::clWhite);
    EXPECT_TRUE(g->SelectedRows().CurrentRowSelected());
    g->UserCtrlClickRow(1);
    EXPECT_EQ(g->SelectedRows().Count(), 2);
    g->UserCtrlClickRow(2);
    EXPECT_EQ(g->SelectedRows().Count(), 1);
    EXPECT_FALSE(g->SelectedRows().CurrentRowSelected());
    // Releasing the mouse puts the PagFor column back to 40.
    g->Columns(pagFor)->Width = 90;
    g->UserMouseUp();
    EXPECT_EQ(g->Columns(pagFor)->Width, 40);
    // Enter walks the columns, from the last to the first.
    g->SetSelectedIndex(24);
    lista->PressKey(ui::VK_RETURN);
    EXPECT_EQ(g->SelectedIndex(), 0);
    // A reopen forgets the picked rows.
    lista->UserClick("B_Pesquisa");
    EXPECT_EQ(g->SelectedRows().Count(), 0);
}

TEST_F(CommandsTest, ShowingSetsTheCompaniesTheStateAndTheDisplayFormats) {
    titulo(Titulo{});
    cria();
    EXPECT_EQ(lista->v_origem, "O");
    EXPECT_FALSE(lista->Q_Empresa.Active());
    lista->Show();
    EXPECT_EQ(lista->v_origem, "T");
    EXPECT_FALSE(lista->B_Recibo->Visible());
    EXPECT_FALSE(lista->B_SolicitacaoCheque->Visible());
    std::vector<std::string> empresas;
    auto& e = lista->Q_Empresa;
    for (e.First(); !e.Eof(); e.Next()) empresas.push_back(e.FieldByName("EMPRESA")->AsString());
    EXPECT_EQ(empresas, (std::vector<std::string>{"(01) EMPRESA UM LTDA", "(02) EMPRESA DOIS LTDA", "<Todas>"}));
    EXPECT_EQ(lista->Combo_Empresa->KeyValue().asInt(), 0);
    auto& q = lista->Q_TituloPagar;
    EXPECT_EQ(q.FieldByName("VALOR")->DisplayFormat(), ",0.00");
    EXPECT_EQ(q.FieldByName("VALOR_LIQUIDO_DOLAR")->DisplayFormat(), ",0.00");
    EXPECT_EQ(q.FieldByName("COTACAO_HOJE")->DisplayFormat(), ",0.0000");
    EXPECT_EQ(q.FieldByName("COTACAO_DIA")->AsString(), "15/03/2024 - 1,000");
    configura("RECIBO_TITULO_PAGAR", Value(1));
    lista->Hide();
    lista->Show();
    EXPECT_TRUE(lista->B_Recibo->Visible());
}

TEST_F(CommandsTest, AForeignCurrencyTitleIsValuedAtTodaysRate) {
    taxa(2, Dia(-1), 5.0);
    Titulo t;
    t.indice = 2;
    t.valor = 100;
    const auto k = titulo(t);
    pagamento(k, Dia(-1), 20);
    cria();
    abreComoABaixa(1, k);
    auto& q = lista->Q_TituloPagar;
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TITULO")->AsFloat(), 500);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CAMBIO")->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsFloat(), 400);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO_DOLAR")->AsFloat(), 80);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), 20);
    EXPECT_EQ(q.FieldByName("CIFRA")->AsString(), "US$");
}

}  // namespace
}  // namespace payables::testing
