// The header and value fields and the currency of the detail: exits,
// exclusions, payee, amounts of a new title, day rate and exchange closing.
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Sets fields through the dataset and then calls the exit handler of the matching control, so a
// test does not depend on how focus moves between controls.
class FieldsTest : public DetailFixture {
protected:
    // The script runs with the title in edit state, then discards it.
    void editando(std::int64_t k, const Script& s) {
        mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            q().Edit();
            s(d);
            // The cancel comes before B_Sair so that leaving asks nothing about changed data. It
            // is also reached after a handler that aborted, because the scripts catch EAbort
            // inside EXPECT_THROW.
            q().Cancel();
            d.UserClick("B_Sair");
        });
    }
    // The field is looked up again on each call, so the same helper serves a stored title under
    // editando and a new one under novo.
    db::TField* f(const char* nome) { return q().FieldByName(nome); }
};

TEST_F(FieldsTest, TheNumberIsCleanedOnLeavingIt) {
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        // The dollar sign becomes a full stop and accented vowels lose their accent, but the
        // cedilla stays: "AÇÃO" turns into "AÇAO", not "ACAO".
        for (auto [de, para] : {std::pair{"ÁGUA$12", "AGUA.12"}, {"AÇÃO", "AÇAO"}}) {
            f("NUMERO_TITULO")->SetAsString(de);
            d.DBEdit1Exit(d.DBEdit1);
            EXPECT_EQ(f("NUMERO_TITULO")->AsString(), para);
        }
    });
}

TEST_F(FieldsTest, ChargesAndDiscountsThatExcludeEachOther) {
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        // The base for the percentages below: 0.1 percent of 1000 is a daily fee of 1, and 2
        // percent is a fine of 20.
        f("VALOR")->SetAsFloat(1000);
        // A late-fee percentage gives the daily fee and clears a fixed interest.
        f("VALOR_JUROS")->SetAsFloat(7);
        f("JUROS_MORA")->SetAsFloat(0.1);
        // VALOR_JUROS holds 7 before this call, so the zero expected afterwards shows that the
        // handler cleared it.
        d.dbMoraPercExit(d.dbMoraPerc);
        EXPECT_DOUBLE_EQ(f("MORA_DIARIA")->AsFloat(), 1);
        EXPECT_DOUBLE_EQ(f("VALOR_JUROS")->AsFloat(), 0);
        // A fixed interest clears the daily fee and its percentage.
        f("VALOR_JUROS")->SetAsFloat(7);
        // The opposite direction: the daily fee of 1 and its percentage of 0.1 are still set from
        // the step before, and entering a fixed interest must remove both.
        d.DBEdit12Exit(d.DBEdit12);
        EXPECT_DOUBLE_EQ(f("MORA_DIARIA")->AsFloat(), 0);
        EXPECT_DOUBLE_EQ(f("JUROS_MORA")->AsFloat(), 0);
        // A fine percentage gives the fine.
        f("JUROS_MULTA")->SetAsFloat(2);
        // The fine computed here stays in MULTA until the end of the test. The net value checked
        // last is 1007 and not 1027, because a title that is not yet due takes no fine.
        d.dbMultaPercExit(d.dbMultaPerc);
        EXPECT_DOUBLE_EQ(f("MULTA")->AsFloat(), 20);
        // A daily discount clears a discount up to a date...
        f("DESCONTO")->SetAsFloat(50);
        f("DATA_DESCONTO")->SetAsDateTime(DateTime(Dia(2)));
        f("DESCONTO_DIARIO")->SetAsFloat(1);
        // The discount goes together with its date. A date left behind would belong to a discount
        // that no longer exists.
        d.DBEdit16Exit(d.DBEdit16);
        EXPECT_DOUBLE_EQ(f("DESCONTO")->AsFloat(), 0);
        EXPECT_TRUE(f("DATA_DESCONTO")->IsNull());
        // ...and a discount clears the daily discount and enables its kind.
        f("DESCONTO")->SetAsFloat(50);
        // DESCONTO_DIARIO is still 1 from the previous step, so this exit has something to clear.
        // The two kinds of discount never stay filled together after an exit.
        d.AdrockDBCalcEdit4Exit(d.AdrockDBCalcEdit4);
        EXPECT_DOUBLE_EQ(f("DESCONTO_DIARIO")->AsFloat(), 0);
        EXPECT_TRUE(d.DBComboBox1->Enabled());
        EXPECT_EQ(d.DBComboBox1->Color(), ui::clWindow);
        // No discount: its date cleared and locked.
        f("DATA_DESCONTO")->SetAsDateTime(DateTime(Dia(2)));
        f("DESCONTO")->SetAsFloat(0);
        // The date is written just before the discount is set to zero, so the null shows that the
        // handler cleared it and not that it was empty all along.
        d.AdrockDBCalcEdit4Exit(d.AdrockDBCalcEdit4);
        EXPECT_TRUE(f("DATA_DESCONTO")->IsNull());
        EXPECT_FALSE(d.DBDateEdit4->Enabled());
        EXPECT_EQ(d.DBComboBox1->Color(), ui::clMenu);
        // The net value follows the fields: 1000 + fixed interest 7, not yet due.
        EXPECT_DOUBLE_EQ(f("VALOR_LIQUIDO")->AsFloat(), 1007);
    });
}

TEST_F(FieldsTest, ADiscountDateAfterTheDueDateIsCleared) {
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        // The date has to lie beyond the due date that estrangeiro() gives the title, otherwise
        // the message would not come.
        f("DATA_DESCONTO")->SetAsDateTime(DateTime(Dia(20)));
        script.Expect(ui::DialogKind::Information, "ATENÇÃO: A Data Limite para o Desconto não pode ser maior");
        // This exit tells the user and clears the date but does not abort, unlike the exit of the
        // due date below, which throws when the due date is empty.
        d.DBEdit8Exit(d.DBEdit8);
        EXPECT_TRUE(f("DATA_DESCONTO")->IsNull());
        f("DATA_VENCIMENTO")->Clear();
        script.Expect(ui::DialogKind::Information, "Atenção! Informe a data de vencimento! ");
        EXPECT_THROW(d.DBDateEdit3Exit(d.DBDateEdit3), ui::EAbort);
    });
}

TEST_F(FieldsTest, TheSpeciesMustBeAllowedToTheUserWhateverTheName) {
    // The second name contains a quote, which would end a string literal early if the name were
    // pasted into the SQL of the species check.
    for (const char* usuario : {"ANA", "O'BRIEN"}) {
        SCOPED_TRACE(usuario);
        // The user is changed on the session of the embedded server, before the permission is
        // granted and the screen opens. The cast to a reference throws if the fixture's connection
        // is of another kind.
        platform::oracle::oracleSession(dynamic_cast<db::embedded::EmbeddedConnection&>(connection())).userName =
            usuario;
        // Only species 3 is granted to this user. The exit then accepts NP and refuses TIT, so the
        // answer depends on the grant and not on whether the species exists.
        permiteEspecie(3, usuario);
        const auto k = estrangeiro();
        editando(k, [&](TF_Titulo_Pagar_Detalhe& d) {
            f("CODIGO_ESPECIE")->SetAsString("NP");
            EXPECT_NO_THROW(d.DBEdit15Exit(d.DBEdit15));
            EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO")->AsString(), "NOTA PROMISSORIA");
            f("CODIGO_ESPECIE")->SetAsString("TIT");
            script.Expect(ui::DialogKind::Information,
                          "Espécie de título não permitida para o usuário! Por favor, verifique!");
            // A refusal both aborts and empties the code and its description, so the description
            // of the NP accepted before cannot remain beside a refused code.
            EXPECT_THROW(d.DBEdit15Exit(d.DBEdit15), ui::EAbort);
            EXPECT_TRUE(f("CODIGO_ESPECIE")->IsNull());
            EXPECT_TRUE(f("DESCRICAO_ESPECIE_TITULO")->IsNull());
        });
        // The next user needs a screen opened under the new name and a table without the previous
        // title. The pointer is reset because the fixture would otherwise keep the address of a
        // freed list.
        lista->Free();
        lista = nullptr;
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FieldsTest, TheSupplierMustBeActiveAndNotBlocked) {
    // Supplier 300 is the inactive one and 400 the blocked one. Keeping the two states on
    // different suppliers lets each message be traced to its own check.
    fornecedor(300, "GAMA ME", "GAMA", 30, "A", 0);
    fornecedor(400, "DELTA ME", "DELTA", 40);
    // Stands in for the database function that tells a supplier's situation. It answers B for 400
    // and A for the rest, so 300 can be refused only for being inactive.
    server().registerFunction("TORVO_MAT.SITUACAO_FORNECEDOR", [](auto&, const std::vector<Value>& a) {
        return Value(a[0].asInt() == 400 ? "B" : "A");
    });
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        f("CODIGO_FORNECEDOR")->SetAsInteger(200);
        d.DBEdit2Exit(d.DBEdit2);
        EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "BETA SA");
        f("CODIGO_FORNECEDOR")->SetAsInteger(300);
        script.Expect(ui::DialogKind::Error, "Atenção! Esse Fornecedor encontra-se inativado no Sistema.");
        EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), ui::EAbort);
        f("CODIGO_FORNECEDOR")->SetAsInteger(400);
        script.ExpectMessageBox("Não é possível realizar esta operação com um fornecedor bloqueado")
            .WithCaption("Fornecedor bloqueado");
        EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), ui::EAbort);
        // An unknown code is no refusal: no dialog is scripted and nothing is thrown, but the name
        // is left empty.
        f("CODIGO_FORNECEDOR")->SetAsInteger(999);
        d.DBEdit2Exit(d.DBEdit2);
        EXPECT_TRUE(f("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FieldsTest, ThePayeeIsAFavouredAccountOfTheSupplier) {
    run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')");
    // The account ties entity 10 to the payee entity 20. That is why supplier 200 is accepted as
    // payee below, while 100, which has no such row, is refused.
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
        "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_PESSOA_FAVORECIDO) "
        "VALUES (1, 10, 20, 341, '1234', '5', '98765', '4', 'F')");
    // The account's person type is F, so the payee's document takes the CPF mask from this setting
    // and the label reads CPF.
    configura("MASCARA_CPF", Value("000.000.000-00;0;_"));
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        f("CODIGO_FAVORECIDO")->SetAsInteger(200);
        d.edtFavorecidoExit(d.edtFavorecido);
        EXPECT_EQ(f("RAZAO_FAVORECIDO")->AsString(), "BETA SA");
        // Bank, agency and account are joined for display: 341 and ITAU give "341-ITAU", agency
        // 1234 with digit 5 gives "1234-5". The bare bank code is kept apart in
        // CODIGO_BANCO_FAVORECIDO_CCE.
        EXPECT_EQ(f("BANCO_FAV")->AsString(), "341-ITAU");
        EXPECT_EQ(f("CODIGO_AGENCIA_FAV")->AsString(), "1234-5");
        EXPECT_EQ(f("CONTA_CORRENTE_FAV")->AsString(), "98765-4");
        EXPECT_EQ(f("CODIGO_BANCO_FAVORECIDO_CCE")->AsString(), "341");
        EXPECT_EQ(d.lblCNPJ->Caption(), "CPF");
        EXPECT_EQ(f("CGC_FAVORECIDO")->EditMask(), "000.000.000-00;0;_");
        // A supplier that is no payee of the title's supplier.
        f("CODIGO_FAVORECIDO")->SetAsInteger(100);
        script.Expect(ui::DialogKind::Warning, "Favorecido inválido, ou não ativo no Sistema!");
        // The name and bank of the payee accepted before must go as well, or the title would show
        // the details of 200 under the code 100.
        EXPECT_THROW(d.edtFavorecidoExit(d.edtFavorecido), ui::EAbort);
        EXPECT_TRUE(f("RAZAO_FAVORECIDO")->IsNull());
        EXPECT_TRUE(f("BANCO_FAV")->IsNull());
        // Without a supplier there is no payee to look up.
        f("CODIGO_FORNECEDOR")->Clear();
        script.Expect(ui::DialogKind::Error, "Informe o Fornecedor!");
        EXPECT_THROW(d.btnFavorecidoClick(d.btnFavorecido), ui::EAbort);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FieldsTest, ANewTitlesAmountsByIndexAndRate) {
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
    // Index 1 is told apart by its code, whatever the national currency is.
    configura("MOEDA_NACIONAL", Value(9));
    // Both the issue day and the current day get the rate 5, so the two cases below differ by
    // their index alone.
    for (int indice : {1, 3}) {
        taxa(indice, Dia(0), 5.0);
        taxa(indice, Dia(-10), 5.0);
    }
    // The expected amounts for a value of 100 at rate 5. Index 1 puts the converted 500 in
    // VALOR_TOTAL and the entered 100 in VALOR_TITULO; index 3 has them the other way round.
    struct Caso {
        int indice;
        double total, titulo;
    };
    for (const Caso& c : {Caso{1, 500, 100}, Caso{3, 100, 500}}) {
        SCOPED_TRACE(c.indice);
        novo([&](TF_Titulo_Pagar_Detalhe& d) {
            f("CODIGO_INDICE")->SetAsInteger(c.indice);
            f("DATA_EMISSAO")->SetAsDateTime(DateTime(Dia(-10)));
            f("VALOR")->SetAsFloat(100);
            // Index and issue date are set before this exit because the handler needs both to find
            // the rate. The updated value is 100 * 5 = 500 for either index, and the open value
            // stays at 100 in the title's own currency.
            d.DBEdit7Exit(d.DBEdit7);
            EXPECT_DOUBLE_EQ(f("VALOR_TOTAL")->AsFloat(), c.total);
            EXPECT_DOUBLE_EQ(f("VALOR_TITULO")->AsFloat(), c.titulo);
            EXPECT_DOUBLE_EQ(f("VALOR_ATUALIZADO")->AsFloat(), 500);
            EXPECT_DOUBLE_EQ(f("VALOR_ABERTO")->AsFloat(), 100);
            EXPECT_DOUBLE_EQ(f("VALOR_CAMBIO")->AsFloat(), 5);
            EXPECT_DOUBLE_EQ(f("COTACAO_HOJE")->AsFloat(), 5);
            // The answer has to be scripted before the click that raises the question. No discards
            // the new title, so the next case starts with nothing stored.
            script.Expect(ui::DialogKind::Confirmation, "Dados alterados").Answer(ui::mrNo);
            d.UserClick("B_Sair");
        });
        lista->Free();
        lista = nullptr;
    }
    // A title being changed keeps its amounts.
    const auto k = estrangeiro();
    editando(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The total is read from the title instead of being written as a number, so the check
        // holds whatever estrangeiro() stored.
        const Value total = f("VALOR_TOTAL")->Value();
        f("VALOR")->SetAsFloat(300);
        d.DBEdit7Exit(d.DBEdit7);
        EXPECT_EQ(f("VALOR_TOTAL")->Value().toString(), total.toString());
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FieldsTest, TheDayRateOnlyForASecondForeignCurrency) {
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
    taxa(3, Dia(0), 5.25);
    editando(estrangeiro(), [&](TF_Titulo_Pagar_Detalhe& d) {
        // The exchange closing shows for 2 and 3, the day rate for 3 alone. The order matters: the
        // checks after the loop rely on index 3 being the last one entered.
        for (int indice : {1, 2, 3}) {
            SCOPED_TRACE(indice);
            f("CODIGO_INDICE")->SetAsInteger(indice);
            d.DBEdit4Exit(d.DBEdit4);
            EXPECT_EQ(d.Label45->Visible(), indice == 3);
            EXPECT_EQ(d.DBText28->Visible(), indice == 3);
            EXPECT_EQ(d.pnlFechamentoCambio->Visible(), indice != 1);
        }
        // The day of the rate and the rate itself share one text field, with a decimal comma and
        // three places: 5.25 becomes "5,250".
        EXPECT_EQ(f("COTACAO_DIA")->AsString(), "15/03/2024 - 5,250");
        EXPECT_EQ(f("DESCRICAO_INDICE")->AsString(), "EURO");
        EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), "EUR");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FieldsTest, ANationalTitlesExchangeClosingIsClearedOnlyWhenTheCurrencyIsKnown) {
    // The index is left at its default, the national currency. Tests that must not have their
    // exchange closing cleared set index 2 instead.
    Titulo t;
    const auto k = titulo(t);
    // No WHERE is needed because this is the only title in the table. Both closing fields are
    // filled so that clearing and keeping can be told apart.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_FECHAMENTO_CAMBIO = :D, VALOR_FECHAMENTO_CAMBIO = 4.9",
        {{"D", platform::DataType::DateTime, Value(DateTime(Dia(-14)))}});
    run("COMMIT");
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.pnlFechamentoCambio->Visible());
        // Shown read-only, the title keeps its stored closing.
        EXPECT_EQ(q().State(), db::dsBrowse);
        EXPECT_DOUBLE_EQ(f("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 4.9);
        // Being changed, the national title's closing is cleared.
        q().Edit();
        // Called directly, since the title was put in edit state after the opening had already run
        // this check. The date becomes null, while the value becomes zero.
        d.VerificaFechamentoCambio();
        EXPECT_EQ(q().State(), db::dsEdit);
        EXPECT_TRUE(f("DATA_FECHAMENTO_CAMBIO")->IsNull());
        EXPECT_DOUBLE_EQ(f("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 0);
        // The same title, the national currency unreadable.
        q().Cancel();
        // Without the settings table the national currency cannot be read, so nothing tells
        // whether the title is national. The closing must then be left alone.
        run("DROP TABLE TORVO.CONFIG_TORVO");
        // The panel was already hidden, so it is shown by hand first. Only then does finding it
        // hidden prove that the call did it.
        d.pnlFechamentoCambio->SetVisible(true);
        d.VerificaFechamentoCambio();
        EXPECT_FALSE(d.pnlFechamentoCambio->Visible());
        EXPECT_EQ(q().State(), db::dsBrowse);
        EXPECT_DOUBLE_EQ(f("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 4.9);
        EXPECT_FALSE(f("DATA_FECHAMENTO_CAMBIO")->IsNull());
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
