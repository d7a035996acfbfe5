// The list's criteria: the status table, the word search with its fields,
// operators and case choices, and the reopens that must not stack operators.
#include "payables/tests/ListFixture.h"

#include "framework/C_EntryGrid2.h"

namespace payables::testing {
namespace {

// Runs the list's search against four stored titles and checks which marked blocks of the SQL are
// switched on, what the parameters hold and which titles come back, in their order. SetUp fills
// the database and shows the list before a test body starts, so the tests share the same four keys
// and differ in what they set on the form. Searching and reading go through helpers inherited from
// ListFixture. The messages of refused searches gather in errors, so a test that expects several
// refusals has to empty it between them.
class CriteriaTest : public ListFixture {
protected:
    void SetUp() override {
        // An open title due later, an open overdue one, one settled after
        // its due date, one settled before it.
        Titulo t;
        // One Titulo is reused, and what is set on it stays for the titles that follow. The two
        // open titles have to be stored before baixa first gets a value, or they would be stored
        // as settled.
        t.numero = "ABERTO";
        t.vencimento = Dia(5);
        aVencer = titulo(t);
        t.numero = "VENCIDO";
        t.vencimento = Dia(-5);
        vencido = titulo(t);
        t.numero = "PAGO-ATRASADO";
        t.vencimento = Dia(-8);
        t.baixa = Value(Dia(-2));
        pagoVencido = titulo(t);
        t.numero = "PAGO-EM-DIA";
        t.vencimento = Dia(9);
        t.baixa = Value(Dia(-1));
        pagoAVencer = titulo(t);
        cria();
        lista->Show();
    }
    // By due date the keys run pagoVencido (-8 days), vencido (-5), aVencer (+5), pagoAVencer
    // (+9). The expected lists follow that order unless a title sort is on.
    std::int64_t aVencer = 0, vencido = 0, pagoVencido = 0, pagoAVencer = 0;
};

TEST_F(CriteriaTest, TheStatusTableSwitchesItsBlocksInTheirOrder) {
    // a, l and v are the ticks for open, settled and overdue, in the order pesquisa takes them.
    struct Caso {
        bool a, l, v;
        std::vector<std::string> blocos;
        std::vector<std::int64_t> titulos;  // in due-date order
    };
    const std::vector<std::string> sempre = {"U2"};
    auto com = [&](std::vector<std::string> status) {
        // Status blocks come before U2, except F.
        std::vector<std::string> out;
        // Walks the fixed order A to D and not the argument, so com({"D", "A"}) would still give
        // A, D, U2.
        for (const char* b : {"A", "B", "C", "D"})
            if (std::find(status.begin(), status.end(), b) != status.end()) out.push_back(b);
        out.push_back("U2");
        if (std::find(status.begin(), status.end(), "F") != status.end()) out.push_back("F");
        return out;
    };
    // Taken together the rows show A keeping open titles, D settled ones, B those not past due and
    // C those past due. Open alone is A with B, which leaves aVencer; overdue alone is A with C,
    // which leaves vencido. Open with settled takes F, which drops just the open overdue title.
    // Three ticks and no tick give the same list, with no status block on.
    const Caso casos[] = {
        {true, false, false, com({"A", "B"}), {aVencer}},
        {true, true, false, com({"F"}), {pagoVencido, aVencer, pagoAVencer}},
        {true, false, true, com({"A"}), {vencido, aVencer}},
        {false, true, false, com({"D"}), {pagoVencido, pagoAVencer}},
        {false, true, true, com({"C"}), {pagoVencido, vencido}},
        {false, false, true, com({"A", "C"}), {vencido}},
        {true, true, true, sempre, {pagoVencido, vencido, aVencer, pagoAVencer}},
        {false, false, false, sempre, {pagoVencido, vencido, aVencer, pagoAVencer}},
    };
    for (const Caso& c : casos) {
        // Names the failing row by its ticks: SNS is open and overdue without settled.
        SCOPED_TRACE(std::string(c.a ? "S" : "N") + (c.l ? "S" : "N") + (c.v ? "S" : "N"));
        pesquisa(c.a, c.l, c.v);
        EXPECT_EQ(blocosLigados(), c.blocos);
        EXPECT_EQ(chaves(), c.titulos);
    }
    // Company and PagFor: E after U2, R last.
    run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR) "
        "VALUES (1, :K)",
        {{"K", {}, Value(vencido)}});
    // The loop's last row left the three status ticks off, so the ticks checked next come from
    // setting CheckBox4: it turns CheckBox1 and CheckBox3 on and leaves CheckBox2 off.
    lista->Combo_Empresa->SetKeyValue(Value(1));
    lista->CheckBox4->SetChecked(true);
    EXPECT_TRUE(lista->CheckBox1->Checked());
    EXPECT_FALSE(lista->CheckBox2->Checked());
    EXPECT_TRUE(lista->CheckBox3->Checked());
    EXPECT_TRUE(lista->CheckBox4->Checked());
    lista->UserClick("B_Pesquisa");
    EXPECT_EQ(blocosLigados(), (std::vector<std::string>{"A", "U2", "E", "R"}));
    // Block A by itself would list aVencer too. It drops out because vencido alone was given a row
    // in ITEM_PAGAMENTO_ELETRONICO.
    EXPECT_EQ(chaves(), std::vector<std::int64_t>{vencido});
    EXPECT_EQ(lista->Q_TituloPagar.FieldByName("RETORNO")->AsInteger(), 1);
    // The user's click on "Liquidados" lets "PagFor" go.
    lista->UserClick("CheckBox2");
    EXPECT_FALSE(lista->CheckBox4->Checked());
}

TEST_F(CriteriaTest, TheFieldsOfTheSearchWithTheirParametersAndConversions) {
    // The table below has one row for each index from 0 to 13. A field added to the combo box
    // stops the test here until it gets a row of its own.
    ASSERT_EQ(lista->ComboBox1->Items().Count(), 14);
    struct Caso {
        int campo;
        const char* operador;
        std::string texto;
        const char* parametro;
        Value esperado;
        std::vector<std::int64_t> titulos;
    };
    // The typed text is converted to suit its field: vencido becomes VENCIDO, 99,5 with its
    // decimal comma becomes 99.5, and 05/03/2024 is read day first as 5 March. Field 7 below
    // 15/03/2024 keeps the titles due 8 and 5 days ago. Field 8 from 14/03/2024 on keeps
    // pagoAVencer, settled one day ago, and leaves out pagoVencido, settled two days ago. Fields
    // 11 to 13 expect no title, so those rows rest mainly on the block and the parameter.
    const Caso casos[] = {
        {0, "=", "vencido", "NUMERO_TITULO", Value("VENCIDO"), {vencido}},
        {1, "=", std::to_string(aVencer), "CHAVE", Value(double(aVencer)), {aVencer}},
        {2, "=", "dup", "CODIGO_ESPECIE", Value("DUP"), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {3, "=", ".", "NUMERO_TITULO_BANCO", Value("."), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {4, "Iniciado", "acme", "FAVORECIDO", Value("ACME%"), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {5, "=", "acme", "NOME_FANTASIA", Value("ACME"), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {6,
         "=",
         "05/03/2024",
         "DATA_EMISSAO",
         Value(DateTime::fromDate(2024, 3, 5)),
         {pagoVencido, vencido, aVencer, pagoAVencer}},
        {7, "<", "15/03/2024", "DATA_VENCIMENTO", Value(DateTime::fromDate(2024, 3, 15)), {pagoVencido, vencido}},
        {8, ">=", "14/03/2024", "DATA_BAIXA", Value(DateTime::fromDate(2024, 3, 14)), {pagoAVencer}},
        {9, ">", "99,5", "VALOR", Value(99.5), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {10, "=", "100", "CODIGO_FORNECEDOR", Value("100"), {pagoVencido, vencido, aVencer, pagoAVencer}},
        {11, "Contendo", "x", "NUMERO_ORDEM_VENDA", Value("%X%"), {}},
        {12, "Contendo", "x", "NUMERO_REFERENCIA_FRIGORIFICO", Value("%X%"), {}},
        {13, "Contendo", "x", "NUMERO_REFERENCIA_CLIENTE", Value("%X%"), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // With the three ticks on no status block narrows the list, so a title that is left out
        // was left out by the word search.
        pesquisa(true, true, true, c.campo, c.operador, c.texto);
        EXPECT_EQ(errors, std::vector<std::string>{});
        // Block names have two digits, so field 6 is 06 and field 12 is 12. The word search's
        // block stands after the others, hence back().
        const std::string bloco = (c.campo < 10 ? "0" : "") + std::to_string(c.campo);
        EXPECT_EQ(blocosLigados().back(), bloco);
        const Value v = parametro(c.parametro);
        // The expected value's kind picks the comparison. Numbers are compared as doubles, so it
        // makes no difference whether the key was bound as an integer or as a double.
        if (c.esperado.isDate())
            EXPECT_DOUBLE_EQ(v.asDate().days(), c.esperado.asDate().days());
        else if (c.esperado.isNumber())
            EXPECT_DOUBLE_EQ(v.asDouble(), c.esperado.asDouble());
        else
            EXPECT_EQ(v.toString(), c.esperado.toString());
        EXPECT_EQ(chaves(), c.titulos);
    }
}

TEST_F(CriteriaTest, OperatorsCaseChoicesAndTheRestoredLine) {
    // ComboBox1Change refills the operators for the chosen field and selects the first. The
    // numeric key, field 1, gets the six comparisons; the title number, field 0, gets the three
    // pattern operators in front of them.
    lista->ComboBox1->SetItemIndex(1);
    lista->ComboBox1Change(lista->ComboBox1);
    EXPECT_EQ(lista->ComboBox2->Items().Text(), "=\r\n<\r\n<=\r\n>\r\n>=\r\n<>\r\n");
    EXPECT_EQ(lista->ComboBox2->ItemIndex(), 0);
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    EXPECT_EQ(lista->ComboBox2->Items().Text(),
              "Contendo\r\nIniciado\r\nFinalizado\r\n=\r\n<\r\n<=\r\n>\r\n>=\r\n<>\r\n");

    struct Caso {
        const char* operador;
        ui::TRadioButton* caixa;
        const char* texto;
        const char* ligado;
        const char* valor;
    };
    // Contendo puts % on both sides, Iniciado after the text, Finalizado before it. The case
    // button decides the letters: AbC is bound as %abc% with RB_Minusculas and as %AbC% with
    // RB_Identico. The plain comparisons add no %, and the blanks around " abc " are cut, which
    // leaves ABC.
    const Caso casos[] = {
        {"Contendo", lista->RB_Maiusculas, "abc", "LIKE", "%ABC%"},
        {"Iniciado", lista->RB_Maiusculas, "abc", "LIKE", "ABC%"},
        {"Finalizado", lista->RB_Maiusculas, "abc", "LIKE", "%ABC"},
        {"Contendo", lista->RB_Minusculas, "AbC", "LIKE", "%abc%"},
        {"Contendo", lista->RB_Identico, "AbC", "LIKE", "%AbC%"},
        {"=", lista->RB_Maiusculas, " abc ", "=", "ABC"},
        {"<>", lista->RB_Maiusculas, "abc", "<>", "ABC"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.caixa->Caption());
        // Has to come before pesquisa, since the search binds the text in the case chosen at that
        // moment.
        c.caixa->SetChecked(true);
        pesquisa(true, true, true, 0, c.operador, c.texto);
        // The SQL carries the operator and a placeholder; the typed word appears in the parameter
        // alone.
        EXPECT_EQ(linha("00"), std::string("/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO ") + c.ligado +
                                   " :NUMERO_TITULO /*CRITERIO-00(F)*/");
        EXPECT_EQ(parametro("NUMERO_TITULO").toString(), c.valor);
    }
    lista->RB_Maiusculas->SetChecked(true);
    // PAGO% matches PAGO-ATRASADO and PAGO-EM-DIA, which come back by due date.
    pesquisa(true, true, true, 0, "Iniciado", "pago");
    EXPECT_EQ(chaves(), (std::vector<std::int64_t>{pagoVencido, pagoAVencer}));
}

TEST_F(CriteriaTest, AReopenWithoutASearchKeepsTheOperatorTheSortAndThePagForParameter) {
    lista->CheckBox4->SetChecked(true);
    // The ticks passed here, open and overdue without settled, are the ones that go with PagFor.
    pesquisa(true, false, true, 9, "<=", "100");
    EXPECT_EQ(linha("09"), "/*CRITERIO-09(I)*/ AND T.VALOR <= :VALOR /*CRITERIO-09(F)*/");
    // PagFor unchecked afterwards: the company choice keeps the parameter.
    lista->CheckBox4->SetChecked(false);
    lista->Combo_Empresa->SetKeyValue(Value(1));
    // Reopens the list without going through B_Pesquisa, so the line written by the last search
    // has to survive as it is.
    lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(linha("09"), "/*CRITERIO-09(I)*/ AND T.VALOR <= :VALOR /*CRITERIO-09(F)*/");
    // CheckBox4 is off by now, yet the parameter still holds the 1 of the last search: a reopen
    // does not take the tick anew.
    EXPECT_EQ(parametro("RETORNO_PAGFOR").asInt(), 1);
    // Putting "<=" in place of the "=" of a line that already reads "<=" would give "<<=".
    EXPECT_EQ(lista->Q_TituloPagar.SQL().Text().find("<<="), std::string::npos);
    // Reopened once more by the settlement's way.
    abreComoABaixa(1, aVencer);
    EXPECT_EQ(linha("09"), "/*CRITERIO-09(I)*/ AND T.VALOR <= :VALOR /*CRITERIO-09(F)*/");
    // A title sort, then a reopen: the ORDER BY stays.
    lista->Q_TituloPagar.Close();
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    lista->Word_Search->SetText("");
    lista->UserClick("B_Pesquisa");
    ui::TColumn* numero = lista->DBGrid1->Columns(3);
    // By number the titles run ABERTO, PAGO-ATRASADO, PAGO-EM-DIA, VENCIDO. That differs from the
    // due-date order, so a sort lost in the reopen would show in the keys.
    lista->OnCliqueTitulo(numero);
    EXPECT_EQ(chaves(), (std::vector<std::int64_t>{aVencer, pagoVencido, pagoAVencer, vencido}));
    lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
    EXPECT_NE(lista->Q_TituloPagar.SQL().Text().find("ORDER BY \"NUMERO_TITULO\""), std::string::npos);
    EXPECT_EQ(chaves(), (std::vector<std::int64_t>{aVencer, pagoVencido, pagoAVencer, vencido}));
    // A following search with "=" compares with "=": the text is reset.
    pesquisa(true, true, true, 9, "=", "100");
    EXPECT_EQ(linha("09"), "/*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/");
    // The title sort goes with the old text: it lasts through reopens and ends with the next
    // search.
    EXPECT_EQ(lista->Q_TituloPagar.SQL().Text().find("ORDER BY \"NUMERO_TITULO\""), std::string::npos);
}

TEST_F(CriteriaTest, AValueThatIsNoNumberOrDateAndAForgedOperatorAreRefused) {
    pesquisa(true, true, true, 9, "=", "cem");
    ASSERT_EQ(errors.size(), 1u);
    // The message quotes CEM and not cem, because the text is put in upper case before the number
    // conversion refuses it.
    EXPECT_NE(errors[0].find("'CEM' não é um valor numérico válido"), std::string::npos) << errors[0];
    EXPECT_FALSE(lista->Q_TituloPagar.Active());
    errors.clear();
    // A day the calendar does not have, a date without separators, and a date followed by a time.
    for (const char* data : {"31/02/2024", "31122024", "01/01/2024 10:30"}) {
        SCOPED_TRACE(data);
        pesquisa(true, true, true, 6, "=", data);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("'") + data + "' não é uma data válida"), std::string::npos) << errors[0];
        EXPECT_TRUE(chaves().empty());
        errors.clear();
    }
    // An operator text that is none of the list's items runs no SQL.
    script.Expect(ui::DialogKind::Error, "Operador de pesquisa inválido!");
    // Empties the log so that the scan at the end sees just the statements of the refused search.
    connection().clearStatementLog();
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    // A drop-down list takes no text outside its items; the editable style lets the test put one
    // in.
    lista->ComboBox2->SetStyle(ui::csDropDown);
    // Pasted into the SQL, this text would make the condition true for the rows at hand and turn
    // the rest of its line into a comment.
    lista->ComboBox2->SetText("= '' OR 1 = 1 --");
    lista->Word_Search->SetText("x");
    lista->UserClick("B_Pesquisa");
    EXPECT_FALSE(lista->Q_TituloPagar.Active());
    EXPECT_EQ(lista->Q_TituloPagar.SQL().Text().find("OR 1 = 1"), std::string::npos);
    // The title key with its T. prefix marks the list's own query, so finding it in the log would
    // mean that the query ran.
    for (const auto& s : connection().statementLog())
        EXPECT_EQ(s.sql.find("T.SEQUENCIAL_TITULO_PAGAR"), std::string::npos);
}

}  // namespace
}  // namespace payables::testing

namespace payables::testing {
namespace {

// The list's filter wraps the list's own SQL with the values of its
// parameters, today's date among them, whatever the search put in.
TEST_F(CriteriaTest, TheFilterKeepsTheListsSqlAndParameters) {
    pesquisa(true, true, true);
    const std::vector<std::int64_t> todos = chaves();
    // Guards the calls of back() below, which need at least one key.
    ASSERT_FALSE(todos.empty());
    // The condition names a column of the list's result, in quotes, and not a table column with
    // its T. prefix.
    lista->AplicaFiltro("\"SEQUENCIAL_TITULO_PAGAR\" = " + std::to_string(todos.back()));
    EXPECT_EQ(chaves(), std::vector<std::int64_t>{todos.back()});
    EXPECT_FALSE(lista->Q_TituloPagar.ParamByName("HOJE").Value().isNull());
}

}  // namespace
}  // namespace payables::testing
