// The dialog's account, exchange-rate and movement fields as a user fills
// them: which account currencies may pay, the conversion of the titles into
// another currency, the refusals that disable OK, the exits run by other
// handlers, the history and species rules by the advances box, the
// document, and the fractional settlement.
#include <cmath>

#include "settlement/dialog/tests/baixa/BaixaFixture.h"

namespace settlement::testing {
namespace {

// The checks run inside the function given to baixa, while the dialog is open, because its
// controls and the row being filled can be read there. Each of these functions ends with Cancel so
// that the modal dialog closes.
class CamposTest : public BaixaFixture {
protected:
    // The work rows' values, in list order.
    std::vector<std::vector<double>> linhas() {
        std::vector<std::vector<double>> out;
        db::TQuery& q = tela->Q_Pagamento_Titulo;
        // Rounded to six decimals, so that products such as 105 x 0.2 can be compared with == on
        // whole vectors.
        auto v = [&q](const char* f) { return std::round(q.FieldByName(f)->AsFloat() * 1e6) / 1e6; };
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(
                {v("VALOR_BRUTO"), v("ACRESCIMO1"), v("VALOR_LIQUIDO"), v("MOEDA_PAGAMENTO"), v("VALOR_COTACAO")});
        // This is the screen's own query and not a copy, so the cursor is put back on the first
        // row.
        q.First();
        return out;
    }
};

// An account in the national currency is accepted, and so is one in the configured foreign
// currency. With none configured, the account must have the titles' own currency: a dollar account
// is refused for national titles and taken for dollar titles. The last case shows that a euro
// account is refused while the dollar is configured.
TEST_F(CamposTest, AccountCurrencyAcceptedOrRefused) {
    run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
    conta(803, "80300", 3);
    struct Caso {
        const char* nome;
        Value estrangeira1;
        int indiceTitulo;
        const char* conta;
        bool aceita;
    } casos[] = {
        {"national account, national titles", Value(2), 1, "80100", true},
        {"first foreign currency for national titles", Value(2), 1, "80200", true},
        {"no foreign currency, a foreign account, national titles", Value(), 1, "80200", false},
        {"no foreign currency, titles in the account's currency", Value(), 2, "80200", true},
        {"a third currency while the first is configured", Value(2), 2, "80300", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The screen of the previous case is dropped so that the next one opens after the setting
        // has changed.
        if (tela) {
            tela->Free();
            tela = nullptr;
        }
        configura("MOEDA_ESTRANGEIRA1", c.estrangeira1);
        Titulo t = de(100);
        t.indice = c.indiceTitulo;
        lista({t});
        // The message is scripted only for the refused cases.
        if (!c.aceita)
            script.Expect(ui::DialogKind::Error,
                          "A moeda cadastrada nesta conta não pode ser utilizada para pagamento !");
        baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            d.UserType("dbNumeroConta", c.conta);
            d.UserFocus("dbDocumento");
            EXPECT_EQ(d.B_OK->Enabled(), c.aceita);
            // A refusal also leaves the account's name empty in the row, so it never looks like a
            // chosen account.
            EXPECT_EQ(!tela->Q_TransacaoPag.FieldByName("NOME_CONTA_CORRENTE")->IsNull(), c.aceita);
            d.UserClick("B_Cancela");
        });
    }
}

TEST_F(CamposTest, ForeignAccountConvertsTheTitlesAndTheSameAccountAgainDoesNot) {
    parametros(1, "PAG_ACRESCIMO1", Value(1));
    parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
    run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
        "VALUES (1, '91', 'MULTAS', 1, 1)");
    // Together with the fixture's dollar rate of 5.0, this gives the factor 1 / 5 = 0.2.
    taxa(1, Dia(-30), 1.0);
    Titulo atrasado = de(100, "NF-A");
    // Three days late with a fine of 5, this title counts 105, so the list starts at 105 + 200 +
    // 300 = 605.
    atrasado.vencimento = Dia(-3);
    atrasado.multa = 5;
    lista({atrasado, de(200, "NF-B"), de(300, "NF-C")});
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        EXPECT_EQ(d.Label9->Caption(), "605,00");
        d.UserType("dbNumeroConta", "80200");
        d.UserFocus("dbDocumento");
        // One real is a fifth of a dollar; the fine, a charge of variant B,
        // is converted with the rest.
        const std::vector<std::vector<double>> convertidas{
            {20, 1, 21, 2, 0.2}, {40, 0, 40, 2, 0.2}, {60, 0, 60, 2, 0.2}};
        // Each part is multiplied by 0.2: 100 becomes 20, the fine of 5 becomes 1 and the net 105
        // becomes 21. The total goes from 605 to 121.
        EXPECT_EQ(linhas(), convertidas);
        EXPECT_EQ(d.Label9->Caption(), "121,00");
        EXPECT_EQ(d.lblLiquidoValor->Caption(), "121,00");
        EXPECT_EQ(d.lblDescIndice->Caption(), "DOLAR");
        // The screen must follow the account's currency too, not only the labels of the dialog.
        EXPECT_EQ(tela->indice_conta_default, 2);
        EXPECT_TRUE(d.dbTcValor->Visible() && d.dbTcValor->Enabled());
        EXPECT_EQ(d.lbTcValor->Caption(), "Valor Câmbio(15/03/2024)");
        // The rate shown is that of the titles' pair, reais into dollars.
        EXPECT_DOUBLE_EQ(tela->Q_TransacaoPag.FieldByName("TC_VALOR")->AsFloat(), 0.2);
        // Written: the work rows in the database hold the converted values.
        EXPECT_DOUBLE_EQ(scalar("SELECT SUM(VALOR_LIQUIDO) FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR").asDouble(),
                         121);
        // The same account again: nothing changes.
        d.UserType("dbNumeroConta", "80200");
        d.UserFocus("dbDocumento");
        // Converting a second time would turn the 121 into 24.20, so the handler must notice that
        // the account did not change.
        EXPECT_EQ(linhas(), convertidas);
        EXPECT_EQ(d.Label9->Caption(), "121,00");
        d.UserClick("B_Cancela");
    });
}

// A rate must be above zero and fit eight integer digits and four decimals. 0,00001 has five
// decimals and the long one far too many digits, while 5,1234 uses exactly the four allowed.
TEST_F(CamposTest, AnExchangeRateThatIsNoneOrBeyondItsFieldIsRefused) {
    taxa(1, Dia(-30), 1.0);
    lista({de(100)});
    const struct {
        const char* digitado;
        const char* recusa;  // nullptr: taken
    } casos[] = {
        {"-0,01", "Valor Câmbio inválido! A taxa de câmbio deve ser maior que zero."},
        {"0", "Valor Câmbio inválido! A taxa de câmbio deve ser maior que zero."},
        {"0,00001",
         "Valor Câmbio inválido! A taxa de câmbio deve ter no máximo 8 dígitos inteiros e 4 casas decimais."},
        {"1000000000000000000000",
         "Valor Câmbio inválido! A taxa de câmbio deve ter no máximo 8 dígitos inteiros e 4 casas decimais."},
        {"5,1234", nullptr},
    };
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        d.UserType("dbNumeroConta", "80200");
        d.UserFocus("dbDocumento");
        // Taken after the account has already converted the titles, so that any later change comes
        // from the rate.
        const std::vector<std::vector<double>> convertidas = linhas();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado);
            if (c.recusa) script.Expect(ui::DialogKind::Error, c.recusa);
            // All cases run in the same open dialog, so each one also shows that the field can be
            // corrected after a refusal.
            d.UserType("dbTcValor", c.digitado);
            d.UserFocus("dbDocumento");
            // A refused rate converts nothing.
            if (c.recusa) {
                EXPECT_EQ(linhas(), convertidas);
            }
        }
        d.UserClick("B_Cancela");
    });
}

TEST_F(CamposTest, AccountRefusalsDisableOKAndExitsWithoutSenderStaySilent) {
    conta(804, "80400", 1, "N");
    lista({de(100)});
    // The three messages follow the order of the entries below: an unknown account, an inactive
    // one, and an emptied history.
    script.Expect(ui::DialogKind::Error, "Número de Conta Corrente Inválido !");
    script.Expect(ui::DialogKind::Error, "Esta conta não está ativa !");
    script.Expect(ui::DialogKind::Error, "Histórico Inexistente !");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        // Run by other handlers, the exits say nothing of a missing account
        // or history.
        t.FieldByName("NUMERO_CONTA")->SetAsString("99999");
        // A null sender marks a call from another handler. The same unknown account typed by the
        // user further down is refused aloud and disables OK.
        d.dbNumeroContaExit(nullptr);
        d.dbHistBancExit(nullptr);
        EXPECT_TRUE(d.B_OK->Enabled());
        d.UserType("dbNumeroConta", "99999");
        d.UserFocus("dbDocumento");
        EXPECT_FALSE(d.B_OK->Enabled());
        d.UserType("dbNumeroConta", "80400");
        d.UserFocus("dbDocumento");
        EXPECT_FALSE(d.B_OK->Enabled());
        d.UserType("dbNumeroConta", "80100");
        d.UserFocus("dbDocumento");
        // A valid account enables OK again, so a refusal lasts only until it is corrected.
        EXPECT_TRUE(d.B_OK->Enabled());
        // The account brought the cheque species.
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(), "CHE");
        EXPECT_EQ(d.lbNomeBanco->Caption(), "BANCO UM");
        EXPECT_EQ(d.lbNomeAgencia->Caption(), "AGENCIA CENTRO");
        d.UserType("dbHistBanc", "");
        // Leaving the emptied history brings the third scripted message.
        d.UserFocus("dbDocumento");
        d.UserClick("B_Cancela");
    });
}

TEST_F(CamposTest, HistoryAndSpeciesFollowTheAdvancesBox) {
    run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE) "
        "VALUES (3, 'CREDITO', 'C', 'CRE')");
    // History 803 brings a species of type "C", which is neither debit nor statement. History 804
    // has a debit species but generates undefined credit, so it is refused by a different rule.
    historico(803, "RECEBIMENTO", 3);
    historico(804, "CREDITO INDEFINIDO", 1, 1);
    const std::string debito = "ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!";
    const std::string demonstrativo =
        "ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Demonstrativo'. Por favor verifique!";
    // Box hidden (type "B").
    lista({de(100)});
    // The four messages belong, in order, to the histories 803, 804, 999 and 802 entered below.
    script.Expect(ui::DialogKind::Error,
                  "ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo 'Débito' ou "
                  "\"Demonstrativo\". Por favor verifique!");
    script.Expect(
        ui::DialogKind::Error,
        "ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por favor verifique!");
    script.Expect(ui::DialogKind::Error, "Histórico não cadastrado !");
    script.Expect(ui::DialogKind::Error, debito);
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        d.UserType("dbHistBanc", "801");
        d.UserFocus("dbDocumento");
        EXPECT_EQ(t.FieldByName("DESCRICAO_HISTORICO")->AsString(), "PAGAMENTO FORNECEDOR");
        // The history brings its species with it: 801 points to species 1, the cheque.
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(), "CHE");
        d.UserType("dbHistBanc", "803");
        d.UserFocus("dbDocumento");
        d.UserType("dbHistBanc", "804");
        d.UserFocus("dbDocumento");
        // A history that does not exist is told so, not as a species.
        d.UserType("dbHistBanc", "999");
        d.UserFocus("dbDocumento");
        // A statement history brings a statement species, which a debit
        // settlement refuses (the focus goes to the species).
        d.UserType("dbHistBanc", "802");
        d.UserFocus("dbDocumento");
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(), "DEM");
        d.UserClick("B_Cancela");
    });
    // Box shown (type "A"): statements only.
    tela->Free();
    tela = nullptr;
    // An advance of 1000 for the same supplier, opened but left out of the list. The list holds
    // only the title of 100, now with settlement type 3.
    Titulo a = de(1000, "AD-1");
    a.origem = "A";
    aberto(a);
    lista({de(100)}, 3);
    script.Expect(ui::DialogKind::Error, demonstrativo);
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        d.UserType("dbHistBanc", "802");
        d.UserFocus("dbDocumento");
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString(), "DEM");
        // A cheque history finds no statement species: both stay empty and
        // the species cannot be changed.
        d.UserType("dbHistBanc", "801");
        d.UserFocus("dbDocumento");
        EXPECT_TRUE(t.FieldByName("DESCRICAO_HISTORICO")->IsNull());
        EXPECT_TRUE(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->IsNull());
        EXPECT_TRUE(d.dbEspMov->ReadOnly());
        EXPECT_FALSE(d.b_especie->Enabled());
        // Written straight to the row because the field is read-only, so the refusal comes from
        // the check that OK makes itself.
        t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString("CHE");
        d.UserClick("B_OK");
        // The refused OK leaves the dialog open, so it still has to be closed.
        d.UserClick("B_Cancela");
    });
}

TEST_F(CamposTest, DocumentAndFractionalSettlement) {
    // The code is stored in lower case on purpose, so that the comparison with the cheque species
    // is put to the test.
    run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE) "
        "VALUES (4, 'CHEQUE MINUSCULO', 'D', 'che')");
    parametros(1, "VALOR_LIMITE_COBRANCA", Value(500));
    lista({de(100)});
    script.Expect(ui::DialogKind::Error, "Documento não pode ficar em branco!");
    baixa([this](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        EXPECT_EQ(t.FieldByName("DOCUMENTO")->AsString(), "-");
        d.UserType("dbDocumento", "x");
        // Typing a letter and deleting it leaves the field empty. Leaving it then brings the
        // message and puts the "-" back.
        d.PressKey(ui::VK_BACK);
        d.UserFocus("dbNominal");
        EXPECT_EQ(t.FieldByName("DOCUMENTO")->AsString(), "-");
        d.UserType("dbDocumento", "NF 123");
        // Lower case counts as a cheque for the fractional box.
        EXPECT_FALSE(d.cbLiqChequeFracionada->Visible());
        d.UserType("dbEspMov", "che");
        d.UserFocus("dbNominal");
        EXPECT_TRUE(d.cbLiqChequeFracionada->Visible());
        // The box being visible is not enough: the limit opens only once the box is ticked.
        EXPECT_FALSE(d.dbValorLimite->Enabled());
        d.UserClick("cbLiqChequeFracionada");
        EXPECT_TRUE(d.dbValorLimite->Enabled());
        // Ticking the box copies the limit from the company parameter, and unticking it sets the
        // limit back to 0.
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIMITE_COBRANCA")->AsFloat(), 500);
        d.UserClick("cbLiqChequeFracionada");
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIMITE_COBRANCA")->AsFloat(), 0);
        // The receipt number: cleared with its box.
        t.FieldByName("NUMERO_RECIBO")->SetAsFloat(12);
        // Ticked first, so that unticking is a real change and its handler runs.
        d.CheckNumRecibo->SetChecked(true);
        d.CheckNumRecibo->SetChecked(false);
        EXPECT_TRUE(t.FieldByName("NUMERO_RECIBO")->IsNull());
        d.UserClick("B_Cancela");
    });
}

// The fractional-cheque limit is an amount: what it cannot hold exactly, a
// negative, an absurd or a sub-cent limit is told on leaving the field and
// never reaches the row.
TEST_F(CamposTest, TheFractionalLimitRefusesWhatItCannotHold) {
    run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE) "
        "VALUES (4, 'CHEQUE', 'D', 'CHE')");
    // This 500 is the limit that each refused entry must leave in the row.
    parametros(1, "VALOR_LIMITE_COBRANCA", Value(500));
    lista({de(100)});
    baixa([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        db::TQuery& t = tela->Q_TransacaoPag;
        d.UserType("dbEspMov", "CHE");
        d.UserFocus("dbNominal");
        d.UserClick("cbLiqChequeFracionada");
        ASSERT_TRUE(d.dbValorLimite->Enabled());
        // The bounds meet at 9999999999999,99: thirteen integer digits and two decimals make
        // fifteen digits, about as many as a double keeps faithfully. Sixteen nines have one digit
        // too many. 1e308 is read as a number and fails on the maximum, while 12abc is no number
        // at all.
        struct Caso {
            const char* digitado;
            const char* recusa;  // nullptr: taken
            double limite;       // the row's limit afterwards
        } casos[] = {
            {"9999999999999999",
             "Valor limite: o valor 9999999999999999 tem mais de 15 dígitos e não pode ser "
             "guardado exatamente",
             500},
            {"-1", "Valor limite: o valor -1 não pode ser negativo", 500},
            {"1e308", "Valor limite: o valor 1e308 passa do máximo de 9.999.999.999.999,99", 500},
            {"0,001", "Valor limite: o valor 0,001 tem frações de centavo; informe no máximo 2 casas decimais", 500},
            {"12abc", "Valor limite: '12abc' não é um valor numérico válido", 500},
            {"9999999999999,99", nullptr, 9999999999999.99},
            {"1234,5", nullptr, 1234.5},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            d.UserType("dbValorLimite", c.digitado);
            // Cleared after typing and before leaving the field, so the list holds only what this
            // exit reports.
            errors.clear();
            d.UserFocus("dbNominal");
            EXPECT_EQ(errors, c.recusa ? std::vector<std::string>{c.recusa} : std::vector<std::string>{});
            // A refusal keeps the focus in the field, with the text as it was typed.
            EXPECT_EQ(d.ActiveControl()->Name(), c.recusa ? "dbValorLimite" : "dbNominal");
            EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIMITE_COBRANCA")->AsFloat(), c.limite);
            if (c.recusa) {
                EXPECT_EQ(d.dbValorLimite->Text(), c.digitado) << "left to be corrected";
            }
            // A valid amount is needed before the field can be left. It also puts the row back at
            // 500 for the next case.
            if (c.recusa) d.UserType("dbValorLimite", "500");
            d.UserFocus("dbNominal");
        }
        // The accepted amount is shown as it was typed.
        EXPECT_EQ(d.dbValorLimite->Text(), "1234,5");
        d.UserClick("B_Cancela");
    });
    // The refusals were collected in errors and not scripted as dialogs, so the script must end
    // with nothing to report.
    EXPECT_EQ(script.Verify(), "");
}

}  // namespace
}  // namespace settlement::testing
