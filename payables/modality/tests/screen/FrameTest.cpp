// The frame of the payment-modality screen: the bank page of the row's
// bank, the bank field's checks, showing a row, saving, and the bank
// register opened from it.
#include "banks/U_Banco.h"
#include "framework/C_PesquisaGlobal.h"
#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// These tests drive the payment-modality screen over stored rows and check which bank page it
// shows, what it copies, clears or locks, what it saves, and how it opens the bank register. Most
// store a row with linha, show it with mostra and change q_ inside the callback, so the screen's
// handlers meet the edit as a user would cause it. Dialogs and modal screens are scripted before
// the action that raises them, and script.Verify or script.Shown is read afterwards. A refusal
// reaches the test as ui::EAbort. Results are read back from the controls, from q_, from the
// statement log, or from the database through committed.
class FrameTest : public ModalityScreenFixture {};

// Each case puts a bank code in the field, runs the exit handler and compares the visible pages. A
// refused or cleared bank leaves no page visible, but clearing the field raises no message.
TEST_F(FrameTest, TheBankFieldShowsTheOnePageOfItsBankAndRefusesABankWithoutElectronicRemittance) {
    banco(999, "SEM REMESSA", "CNAB 240", Value());
    struct Caso {
        const char* nome;
        Value banco;
        Value leiaute237;
        std::vector<std::string> paginas;
        bool recusa;
    };
    // The layout decides the page for bank 237 by exact text: "CNAB 240" gives TabBradescoCNAB240,
    // while "CNAB 240 " with its trailing blank falls to TabBradesco like any other layout. Bank
    // 999 is registered but has a null remittance and 998 does not exist, and both are refused
    // with the same message.
    const std::vector<Caso> casos = {
        {"237 CNAB 240", Value(237), Value("CNAB 240"), {"TabBradescoCNAB240"}, false},
        {"237 with a trailing blank", Value(237), Value("CNAB 240 "), {"TabBradesco"}, false},
        {"237 another layout", Value(237), Value("PAGFOR"), {"TabBradesco"}, false},
        {"341", Value(341), Value("CNAB 240"), {"TabItau"}, false},
        {"registered, no electronic remittance", Value(999), Value("CNAB 240"), {}, true},
        {"not registered", Value(998), Value("CNAB 240"), {}, true},
        {"cleared", Value(), Value("CNAB 240"), {}, false},
    };
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco(237, "BRADESCO", c.leiaute237);
        if (c.recusa) script.Expect(DialogKind::Error, "Banco não Localizado! Por favor, verifique!");
        // The list of shown dialogs grows over the cases, so its size is taken before each one and
        // compared as a difference.
        const std::size_t vistos = script.Shown().size();
        mostra(false, [&](Tela& t) {
            if (c.banco.isNull())
                q_.FieldByName("CODIGO_BANCO_MODALIDADE")->Clear();
            else
                q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(c.banco);
            bool abortou = false;
            // The abort is caught here, inside the callback, so that the pages can also be checked
            // after a refusal.
            try {
                t.DBEdit2Exit(nullptr);
            } catch (const ui::EAbort&) {
                abortou = true;
            }
            EXPECT_EQ(abortou, c.recusa);
            EXPECT_EQ(paginasVisiveis(), c.paginas);
        });
        EXPECT_EQ(script.Verify(), "");
        // Exactly one more dialog for a refused bank and none otherwise, which also catches a
        // message nobody scripted.
        EXPECT_EQ(script.Shown().size(), vistos + (c.recusa ? 1 : 0));
    }
}

TEST_F(FrameTest, AnEditedRowWhoseFavouredBankFieldIsReadOnlyKeepsItsBankOnTheBankFieldExit) {
    // The favoured bank is stored as 341 and set to 999 below without saving, so the exit handler
    // has two values to choose between. Editable, the field returns to 341 and BANCO_CREDITO
    // becomes ITAU; read-only, 999 stays and the name stays empty.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(1)}, {"CODIGO_BANCO_FORNECEDOR", Value("341")}});
    for (const bool travado : {false, true}) {
        SCOPED_TRACE(travado ? "read-only" : "editable");
        mostra(false, [&](Tela& t) {
            q_.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString("999");
            t.C<ui::TDBEdit>("edtBancoBB").SetReadOnly(travado);
            t.DBEdit2Exit(nullptr);
            // Editable: the row's own stored bank comes back, with its name.
            EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), travado ? "999" : "341");
            EXPECT_EQ(campo("BANCO_CREDITO"), travado ? "" : "ITAU");
            // The lock was put on the control by hand, so it is taken off by hand before the
            // callback ends.
            t.C<ui::TDBEdit>("edtBancoBB").SetReadOnly(false);
        });
    }
}

TEST_F(FrameTest, BanrisulRefusesPixRowsWithoutTheirDataAndSavesAPixToBankDetails) {
    struct Caso {
        const char* nome;
        int camara;  // item of the clearing choice
        const char* modalidade;
        // Zero-based item of the key-kind choice, with -1 for none. The column holds the item plus
        // one as two digits, so item 4 is stored as "05" and -1 clears the column.
        int tipoChave;
        const char* chave;
        const char* mensagem;  // nullptr: saved
    };
    const char* soPix = "Somente é permitido PIX para Forma de Lançamento";
    const char* semTipo = "obrigatório o campo \"Tipo PIX\"";
    const char* semChave = "obrigatório o campo \"CHAVE PIX\"";
    // The first failing rule gives the message: PIX clearing needs code 45 here, then a key kind,
    // then a key. A key of two blanks counts as missing. Item 4, bank details, saves without a
    // key, and the TED case with code 01 saves without any PIX data.
    const std::vector<Caso> casos = {
        {"PIX clearing with code 01", 2, "01", -1, "", soPix},
        {"45 without a key kind", 2, "45", -1, "", semTipo},
        {"45 e-mail without a key", 2, "45", 1, "  ", semChave},
        {"45 with bank details and no key", 2, "45", 4, "", nullptr},
        {"45 with a phone key", 2, "45", 0, "51999998888", nullptr},
        {"TED with code 01", 1, "01", -1, "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::int64_t id = linha({{"CODIGO_BANCO_MODALIDADE", Value(41)}});
        // Opened after the row is inserted and closed at the end of the round, so that q_ reads
        // the row of this case.
        abre();
        if (c.mensagem) script.ExpectMessageBox(c.mensagem).WithCaption(".:: Opção Não Disponível ::.");
        // Cleared before the edit and the save, so that the search below sees no statement from
        // the setup.
        connection().clearStatementLog();
        mostra(false, [&](Tela& t) {
            q_.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(c.modalidade);
            q_.FieldByName("CODIGO_COMPENSACAO")->SetAsString(c.camara == 2 ? "009" : "018");
            if (c.tipoChave >= 0)
                q_.FieldByName("TIPO_CHAVE")->SetAsString("0" + std::to_string(c.tipoChave + 1));
            else
                q_.FieldByName("TIPO_CHAVE")->Clear();
            q_.FieldByName("CHAVE_PIX")->SetAsString(c.chave);
            // The fields were set directly, so this confirms that the radio groups follow them:
            // "009" is item 2, "018" is item 1, and an empty key kind selects nothing. If this
            // mapping moved, the cases would no longer test the choice they name.
            EXPECT_EQ(t.C<ui::TDBRadioGroup>("rgpBanrisulCamaraCompensacao").ItemIndex(), c.camara);
            EXPECT_EQ(t.C<ui::TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix").ItemIndex(), c.tipoChave);
            bool abortou = false;
            try {
                t.Grava();
            } catch (const ui::EAbort&) {
                abortou = true;
            }
            EXPECT_EQ(abortou, c.mensagem != nullptr);
            // A refusal leaves the row in edit.
            if (c.mensagem) {
                EXPECT_EQ(q_.State(), db::dsEdit);
            }
        });
        EXPECT_EQ(script.Verify(), "");
        // The row is inserted without a modality, so a null read back after a refusal shows that
        // the code set in the screen was not written.
        const Value gravado = committed(
            "SELECT MODALIDADE_PAGAMENTO FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE "
            "WHERE ID_TITULO_PAGAR_MODALIDADE = " +
            std::to_string(id));
        EXPECT_EQ(gravado.isNull() ? "<null>" : gravado.toString(), c.mensagem ? "<null>" : c.modalidade);
        // The search text includes the first column of the SET list, so it depends on the column
        // order of the UPDATE that the save produces.
        bool atualizou = false;
        for (const auto& s : connection().statementLog())
            if (s.sql.find("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_MODALIDADE") != std::string::npos)
                atualizou = true;
        EXPECT_EQ(atualizou, c.mensagem == nullptr);
        q_.Close();
    }
}

TEST_F(FrameTest, PickingThePixClearingOnABanrisulRowOfAnotherKindIsRefusedAtOnce) {
    // The key kind and key are both filled, so the refusal can come only from pairing the PIX
    // clearing with code 01, not from missing PIX data.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(41)},
           {"MODALIDADE_PAGAMENTO", Value("01")},
           {"CODIGO_COMPENSACAO", Value("018")},
           {"TIPO_CHAVE", Value("01")},
           {"CHAVE_PIX", Value("51999998888")}});
    script.ExpectMessageBox("Somente é permitido PIX").WithCaption(".:: Opção Não Disponível ::.");
    mostra(false, [&](Tela& t) {
        // No save is called: selecting the item is enough to raise the message and abort.
        EXPECT_THROW(t.C<ui::TDBRadioGroup>("rgpBanrisulCamaraCompensacao").UserSelectItem(2), ui::EAbort);
        // A code that is no PIX transfer keeps no key.
        EXPECT_EQ(campo("TIPO_CHAVE"), "<null>");
        EXPECT_EQ(campo("CHAVE_PIX"), "<null>");
        // The refusal leaves the PIX panel enabled.
        EXPECT_TRUE(t.C<ui::TControl>("pnlBanrisulPix").Enabled());
    });
    EXPECT_EQ(script.Verify(), "");
}

// The save is called twice on the same edit: first without the key, which must send no UPDATE,
// then with the key filled in. The second call works because the refusal left q_ in edit with the
// other values intact.
TEST_F(FrameTest, TheSaveRunsTheRecordChecksThenAppliesAndCommitsAndARefusalKeepsTheRowInEdit) {
    const std::int64_t id = linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    // The record's own check: a PIX transfer without its key.
    script.Expect(DialogKind::Warning, "O tipo de chave está marcado, necessário informar a chave pix.");
    mostra(false, [&](Tela& t) {
        q_.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("45");
        q_.FieldByName("TIPO_CHAVE")->SetAsString("01");
        q_.FieldByName("FINALIDADE_DOC")->SetAsString("20");
        q_.FieldByName("CHAVE_PIX")->Clear();
        connection().clearStatementLog();
        try {
            t.Grava();
            // ADD_FAILURE records the failure and carries on, so the state and the log are still
            // checked. Catching only EAbort lets a database error surface as itself instead of
            // passing for a refusal.
            ADD_FAILURE() << "saved";
        } catch (const ui::EAbort&) {}
        EXPECT_EQ(q_.State(), db::dsEdit);
        for (const auto& s : connection().statementLog())
            EXPECT_EQ(s.sql.find("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE"), std::string::npos) << s.sql;
        q_.FieldByName("CHAVE_PIX")->SetAsString("51999998888");
        t.Grava();
        EXPECT_EQ(q_.State(), db::dsBrowse);
    });
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(committed("SELECT CHAVE_PIX FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = " +
                        std::to_string(id))
                  .toString(),
              "51999998888");
}

TEST_F(FrameTest, ANewRowTakesTheSuppliersBankDataItLacks) {
    run("UPDATE TORVO_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '0500', DIGITO_AGENCIA = '1', "
        "CONTA_CORRENTE_FORNECEDOR = '12345', DIGITO_CONTA_CORRENTE = '6' WHERE CODIGO_FORNECEDOR = 100");
    abre();
    // The new row starts without bank data, and the five values come from the supplier's record.
    // The bank code is numeric there and is read here as the text "341".
    mostra(true, [&](Tela&) {
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo("CODIGO_AGENCIA_FORNECEDOR"), "0500");
        EXPECT_EQ(campo("DIGITO_AGENCIA_FORNECEDOR"), "1");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "12345");
        EXPECT_EQ(campo("DIGITO_CONTA_FORNECEDOR"), "6");
    });
    // A supplier that cannot be read leaves the row as it is and shows nothing.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 777 WHERE SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(titulo_));
    abreComoABaixa(1, titulo_);
    mostra(true, [&](Tela&) { EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "<null>"); });
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(FrameTest, ShowingAPixRowClearsTheAccountUnlessTheKeyKindIsBankDetails) {
    const std::vector<std::pair<std::string, Value>> conta = {
        {"CODIGO_BANCO_FORNECEDOR", Value("237")}, {"CODIGO_AGENCIA_FORNECEDOR", Value("1")},
        {"DIGITO_AGENCIA_FORNECEDOR", Value("2")}, {"CONTA_CORRENTE_FORNECEDOR", Value("3")},
        {"DIGITO_CONTA_FORNECEDOR", Value("4")},   {"TIPO_PESSOA_FAVORECIDO", Value("J")}};
    struct Caso {
        int banco;
        const char* modalidade;
        const char* tipoChave;
        bool contaLimpa;
        const char* qrcode;
        const char* chave;
    };
    // With code 45 the key stays and the QR code is cleared; with 47 it is the other way round.
    // Key kinds "01" to "04" clear the account under 45, as "01" does under 47, while "05" keeps
    // it. Code 01 clears nothing, even though its row carries a key kind.
    const std::vector<Caso> casos = {
        {341, "45", "01", true, "<null>", "41999"}, {237, "45", "02", true, "<null>", "41999"},
        {41, "45", "03", true, "<null>", "41999"},  {1, "45", "04", true, "<null>", "41999"},
        {341, "47", "01", true, "QR", "<null>"},    {41, "45", "05", false, "<null>", "41999"},
        {341, "01", "01", false, "QR", "41999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.modalidade + " " + c.tipoChave);
        // A copy, so that the columns added for one case do not pile up in the next.
        auto colunas = conta;
        colunas.push_back({"CODIGO_BANCO_MODALIDADE", Value(c.banco)});
        colunas.push_back({"MODALIDADE_PAGAMENTO", Value(c.modalidade)});
        colunas.push_back({"TIPO_CHAVE", Value(c.tipoChave)});
        colunas.push_back({"CHAVE_PIX", Value("41999")});
        colunas.push_back({"PIX_QRCODE", Value("QR")});
        linha(colunas);
        abre();
        mostra(false, [&](Tela&) {
            // The comparison works both ways: a cleared account must be null in all five columns,
            // and a kept one must have a value in all five.
            for (const char* col : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                EXPECT_EQ(campo(col) == "<null>", c.contaLimpa) << col;
            EXPECT_EQ(campo("PIX_QRCODE"), c.qrcode);
            EXPECT_EQ(campo("CHAVE_PIX"), c.chave);
        });
        q_.Close();
    }
}

TEST_F(FrameTest, ATitleWithAFavouredPartyLocksTheFavouredDataAndTheNextTitleGetsItBack) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    // Collects eleven flags, true meaning usable: four buttons by Enabled, then five edits, the
    // person-type choice and the PIX key by the inverse of ReadOnly. The order matters, because
    // the expected vectors are compared by position.
    auto estado = [](Tela& t) {
        std::vector<bool> v;
        v.push_back(t.C<ui::TSpeedButton>("B_AtualizaCadForn").Enabled());
        for (const char* b : {"SpeedButton29", "psqBancoBB1", "psqBancoBradesco"})
            v.push_back(t.C<ui::TSpeedButton>(b).Enabled());
        for (const char* e : {"edtBancoItau", "edtContaBB", "edtFavorecidoReal", "edtCnpjCpfBradesco", "DBEdit19"})
            v.push_back(!t.C<ui::TDBEdit>(e).ReadOnly());
        v.push_back(!t.C<ui::TDBRadioGroup>("rgTipoPessoaItau").ReadOnly());
        // Not a favoured-party column: never locked.
        v.push_back(!t.C<ui::TDBEdit>("edt_Banrisul_chave_pix").ReadOnly());
        return v;
    };
    const std::vector<bool> livre(11, true);
    std::vector<bool> travado(11, false);
    // Position 10 is the last flag pushed, the PIX key, which stays editable while the ten before
    // it are locked.
    travado[10] = true;
    tituloCom("CODIGO_FAVORECIDO", Value(55));
    mostra(false, [&](Tela& t) {
        EXPECT_EQ(estado(t), travado);
        EXPECT_EQ(t.C<ui::TDBEdit>("edtAgenciaItau").Color(), ui::clBtnFace);
    });
    // A favoured code of 0 counts as no favoured party. It runs after the locked title, so it
    // shows that the lock and the grey colour are undone, not merely absent on a fresh screen.
    tituloCom("CODIGO_FAVORECIDO", Value(0));
    mostra(false, [&](Tela& t) {
        EXPECT_EQ(estado(t), livre);
        EXPECT_NE(t.C<ui::TDBEdit>("edtAgenciaItau").Color(), ui::clBtnFace);
    });
}

TEST_F(FrameTest, EveryCadastrarBancosButtonOpensTheBankRegisterAndReleasesItAlsoWhenShowingFails) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    for (const char* botao : {"SpeedButton5", "SpeedButton7", "SpeedButton11", "SpeedButton31", "SpeedButton35",
                              "SpeedButton36", "btnCadastraBancoSafra"}) {
        SCOPED_TRACE(botao);
        bool visto = false;
        script.OnModal("F_Banco", [&](ui::TForm& f) {
            // While the register is open the global must point to that very form, and after the
            // click it must be null again, or a later user of the global would reach a released
            // form.
            visto = banks::F_Banco == &f;
            f.Close();
        });
        tela->C<ui::TSpeedButton>(botao).Click();
        EXPECT_TRUE(visto);
        EXPECT_EQ(banks::F_Banco, nullptr);
    }
    // A bank register the host has open is the global one again afterwards.
    auto* daHost = ui::Create<banks::TF_Banco>(&ui::Application(), "F_Banco");
    banks::F_Banco = daHost;
    // The host's form already holds the name F_Banco, so the second one is scripted under
    // F_Banco_1. The global points to the new form while it is shown and returns to daHost
    // afterwards.
    script.OnModal("F_Banco_1", [&](ui::TForm& f) {
        EXPECT_EQ(banks::F_Banco, &f);
        f.Close();
    });
    tela->C<ui::TSpeedButton>("SpeedButton5").Click();
    EXPECT_EQ(banks::F_Banco, daHost);
    // Freeing the form the global points to also resets the global to null.
    daHost->Free();
    EXPECT_EQ(banks::F_Banco, nullptr);
    // Its showing fails (its list cannot be read): the error reaches the
    // caller, the screen is released.
    run("DROP TABLE TORVO_FIN.BANCO");
    // This step comes last because the dropped table is not restored. The two checks after it look
    // for a leftover in both places: the global pointer and the components owned by the
    // application.
    EXPECT_ANY_THROW(tela->C<ui::TSpeedButton>("SpeedButton7").Click());
    EXPECT_EQ(banks::F_Banco, nullptr);
    EXPECT_EQ(ui::Application().FindComponent("F_Banco"), nullptr);
}

TEST_F(FrameTest, ABankAddedInTheRegisterIsOfferedAtOnceByTheBankField) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    script.OnModal("F_Banco", [&](ui::TForm& f) {
        // The insert runs inside the modal handler, after Close but before the button's Click
        // returns, so bank 104 exists by the time the screen regains control.
        f.Close();
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
            "VALUES (104, 'CAIXA', 'CNAB 240', 'PAGFOR')");
    });
    mostra(false, [&](Tela& t) {
        t.C<ui::TSpeedButton>("SpeedButton7").Click();
        q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(Value(104));
        // Bank 104 was absent when the screen was shown, so the exit check passes only if the
        // screen sees the register as it is now, not a list read earlier.
        t.DBEdit2Exit(nullptr);
        EXPECT_EQ(campo("BANCO_MODALIDADE"), "CAIXA");
        EXPECT_EQ(t.leiaute_pagfor, "CNAB 240");
    });
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(FrameTest, ABankAddedInTheRegisterIsOfferedAtOnceByTheBankLookup) {
    // Removed first so that the register can add 399 as a new bank through its own detail screen.
    run("DELETE FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = 399");
    // A bank without electronic remittance is never offered.
    banco(998, "HSBC SEM REMESSA", "CNAB 240", Value());
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    script.OnModal("F_Banco", [&](ui::TForm& f) {
        // Scripted before B_Novo is pressed, because that click opens the detail screen modally.
        // Filling the remittance field is what makes the new bank eligible for the lookup.
        script.OnModal("F_Banco_Detalhe", [&](ui::TForm& d) {
            d.UserType("DBEdit_Codigo", "399");
            d.UserType("DBEdit_Nome", "HSBC BANK BRASIL");
            d.UserType("DBEdit_Remessa", "/remessas/hsbc");
            d.UserClick("B_Grava");
        });
        f.UserClick("B_Novo");
        f.Close();
    });
    std::vector<std::string> oferecidos;
    script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
        auto& g = static_cast<framework::TF_PesquisaGlobal&>(p);
        g.Word_Search->SetText("hsbc");
        g.UserClick("B_Pesquisa");
        // The word matches the names of both 998 and 399, so finding only 399 in the result shows
        // that the remittance filter works and that the new bank is already there.
        for (g.Query.First(); !g.Query.Eof(); g.Query.Next()) oferecidos.push_back(g.Query.Fields()[1]->AsString());
        // A failed ASSERT leaves only this lambda, so B_OK is not pressed on a wrong row, and the
        // checks after the modal still run.
        ASSERT_TRUE(g.Query.Locate("Código", Value(399)));
        p.UserClick("B_OK");
    });
    mostra(false, [&](Tela& t) {
        t.C<ui::TSpeedButton>("SpeedButton7").Click();
        // F3 in the bank field presses the lookup.
        t.UserFocus("DBEdit2");
        t.PressKey(114);
        // Choosing in the lookup does the work of typing the code and leaving the field: code,
        // name, layout and page all change without a call to DBEdit2Exit here.
        EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE"), "399");
        EXPECT_EQ(campo("BANCO_MODALIDADE"), "HSBC BANK BRASIL");
        EXPECT_EQ(t.leiaute_pagfor, "CNAB 240");
        EXPECT_EQ(paginasVisiveis(), std::vector<std::string>{"TabHSBC"});
    });
    EXPECT_EQ(oferecidos, std::vector<std::string>{"399"});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(script.Verify(), "");
}

}  // namespace
}  // namespace payables::testing
