// The supplier's bank on the modality pages: naming the bank on leaving its
// field, the barcode type proposed on boleto pages, Citibank's branch, and
// the copy of the row's account or PIX key into the supplier register.
#include "payables/modality/tests/fornecedor/PartesFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// No state is added here: the row, the form and the dialog script all come from the base fixture,
// so each test below starts by storing a row with linha and does its work inside mostra.
class SupplierBankTest : public PartesFixture {};

// All cases run on one open form and one row. Each case first puts known values back into the two
// columns, so a result can be told apart as written, cleared or left alone. The edits are all
// checked against the same supplier bank column; what differs is how each one's exit treats an
// empty or unknown code.
TEST_F(SupplierBankTest, EachExitKindNamesTheBankItsOwnWay) {
    struct Caso {
        const char* nome;
        const char* campo;
        Value codigo;
        // The text "<null>" stands for a null column and "" for an empty one. The difference
        // matters: leaving dbeCodBancoFornItau empty nulls the name, while leaving DBEdit19 empty
        // writes an empty text.
        const char* bancoCredito;  // afterwards; the row starts with "ANTIGO"
        const char* compensacao;   // afterwards; the row starts with "700"
        const char* erro;          // error dialog, nullptr: none
        // Compared with what sai returns: true means the exit was refused.
        bool recusa;
    };
    // Code 998 plays the unknown bank. The exits answer it in four ways: an empty name, an empty
    // name plus an error, a nulled name plus a refusal, and, for DBEdit19, an empty name again
    // even when the field itself is empty. Only bank 1 on dbeCodBancoForn nulls the clearing code;
    // 341 on the same edit keeps "700".
    const std::vector<Caso> casos = {
        {"A known bank", "dbeCodBancoFornReal", Value(341), "ITAU", "700", nullptr, false},
        {"A unknown bank", "dbeCodBancoFornUnb", Value(998), "", "700", nullptr, false},
        {"A empty", "dbeCodBancoFornItau", Value(), "<null>", "700", nullptr, false},
        {"B bank 1 clears the clearing code", "dbeCodBancoForn", Value(1), "BANCO DO BRASIL", "<null>", nullptr, false},
        {"B another bank keeps it", "dbeCodBancoForn", Value(341), "ITAU", "700", nullptr, false},
        {"B empty changes nothing", "dbeCodBancoForn", Value(), "ANTIGO", "700", nullptr, false},
        {"C unknown: message, the exit goes on", "dbeCodBancoFornBradesco", Value(998), "", "700",
         "Banco não encontrado. Verifique!", false},
        {"C known", "dbeCodBancoFornBradesco", Value(237), "BRADESCO", "700", nullptr, false},
        {"D unknown is refused", "edtBanrisulBancoFornecedor", Value(998), "<null>", "700",
         "Banco do Fornecedor não Localizado! Por favor, verifique!", true},
        {"D empty is accepted", "edtSofisaBancoFornecedor", Value(), "ANTIGO", "700", nullptr, false},
        {"D known", "DBEdit156", Value(756), "SICOOB", "700", nullptr, false},
        {"H zero", "DBEdit6", Value(0), "ANTIGO", "700", nullptr, false},
        {"H known", "DBEdit6", Value(399), "HSBC", "700", nullptr, false},
        {"P empty", "DBEdit19", Value(), "", "700", nullptr, false},
        {"P unknown", "DBEdit19", Value(998), "", "700", nullptr, false},
    };
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    mostra(false, [&](Tela& t) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Without this reset a name written by one case would still be there in the next, and
            // "ANTIGO" could no longer prove that an exit changed nothing.
            poe("BANCO_CREDITO", Value("ANTIGO"));
            poe("CODIGO_COMPENSACAO", Value("700"));
            poe("CODIGO_BANCO_FORNECEDOR", c.codigo);
            // The dialog opens while sai runs, so it has to be announced to the script beforehand.
            if (c.erro) script.Expect(DialogKind::Error, c.erro);
            EXPECT_EQ(sai(t, c.campo), c.recusa);
            EXPECT_EQ(campo("BANCO_CREDITO"), c.bancoCredito);
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), c.compensacao);
            EXPECT_EQ(script.Verify(), "");
        }
        // The DDA page shows the boleto's own fields for another bank only.
        for (const auto& [codigo, visivel] : {std::pair{341, true}, std::pair{237, false}, std::pair{0, false}}) {
            // The 0 in the list stands for an empty field and is turned into null. Panel14 is
            // visible only for 341, the bank stored in the row's modality.
            poe("CODIGO_BANCO_FORNECEDOR", codigo ? Value(codigo) : Value());
            sai(t, "DBEdit115");
            EXPECT_EQ(t.C<ui::TPanel>("Panel14").Visible(), visivel) << codigo;
        }
    });
}

// The steps share one form and must run in this order. The page remembers the last bank in
// NovoCodBanco and proposes a type only when the field's bank differs from it, so each step
// depends on the bank the step before left behind.
TEST_F(SupplierBankTest, ABoletoPageKeepsTheChosenTypeUntilTheBankChangesAndThenTakesTheNewBanksDefault) {
    // Bank 341 gets a default type, 5, and a plain one, 7. Bank 237 has the default 9, and bank 1
    // has only the plain type 11, so it has nothing to propose.
    for (const auto& [id, banco, padrao] :
         {std::tuple{5, 341, 1}, std::tuple{7, 341, 0}, std::tuple{9, 237, 1}, std::tuple{11, 1, 0}})
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
            "VALUES (:I, :B, 'TIPO', :P)",
            {{"I", {}, Value(id)}, {"B", {}, Value(banco)}, {"P", {}, Value(padrao)}});
    // The row starts on 7, which is not the default of 341, so a default applied by mistake would
    // show up as 5.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)},
           {"MODALIDADE_PAGAMENTO", Value("31")},
           {"CODIGO_BANCO_FORNECEDOR", Value(341)},
           {"ID_TIPO_CODBAR", Value(7)}});
    struct Passo {
        const char* nome;
        Value banco;
        Value tipoAntes;  // set before leaving; Null: no type
        const char* tipo;
        const char* rotulo;
    };
    // Traced through: 341 again keeps 7; 237 is a change and gives its default 9; 1 is a change
    // without a default, so 9 stays although it belongs to 237; 1 again is no change, so 11 stays;
    // the empty field counts as bank 0 and leaves the type null.
    const std::vector<Passo> passos = {
        {"the bank loaded with the row keeps its type", Value(341), Value(7), "7", "ITAU"},
        {"a bank with a default replaces it", Value(237), Value(7), "9", "BRADESCO"},
        {"a bank without one keeps it", Value(1), Value(9), "9", "BANCO DO BRASIL"},
        {"the same bank again keeps a type chosen since", Value(1), Value(11), "11", "BANCO DO BRASIL"},
        {"an empty field and no type: code 0 proposes nothing", Value(), Value(), "<null>", ""},
    };
    mostra(false, [&](Tela& t) {
        // Showing the row must already have recorded its bank. If it had not, the first exit would
        // look like a change of bank and replace type 7 with 5.
        EXPECT_EQ(t.NovoCodBanco, 341);
        int saidasTipo = 0;
        // The counter takes the place of the handler on the type edit, so what is measured is that
        // the bank's exit calls it, not what it does.
        t.C<ui::TDBEdit>("dbtTipoCodBarItau").OnExit = [&](ui::TComponent*) { ++saidasTipo; };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            poe("CODIGO_BANCO_FORNECEDOR", p.banco);
            poe("ID_TIPO_CODBAR", p.tipoAntes);
            // Comparing with the count before the exit keeps one failing step from making the
            // later ones fail too.
            const int antes = saidasTipo;
            EXPECT_FALSE(sai(t, "dbtCodBancoFornItau"));
            EXPECT_EQ(campo("ID_TIPO_CODBAR"), p.tipo);
            EXPECT_EQ(t.C<ui::TLabel>("lblBancoFornItau").Caption(), p.rotulo);
            // The type field's own exit follows every time.
            EXPECT_EQ(saidasTipo, antes + 1);
        }
        // The last step left the bank empty, which is remembered as 0 rather than as the previous
        // bank, 1.
        EXPECT_EQ(t.NovoCodBanco, 0);
    });
}

TEST_F(SupplierBankTest, TheCitibankBranchShowsItsNameAndTheLookupWritesItsCode) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(745)}});
    mostra(false, [&](Tela& t) {
        // "099" is a code without a branch and "" an empty field; both must blank the label.
        // Setting the caption to "ANTES" first proves that it was really cleared.
        for (const auto& [filial, nome] : {std::pair{"010", "CURITUBA"}, std::pair{"016", "RIBEIRÃO PRETO"},
                                           std::pair{"099", ""}, std::pair{"", ""}}) {
            t.C<ui::TLabel>("lblFilialCitiBank").SetCaption("ANTES");
            // The test looks at the first character, so only the empty string becomes null; "010"
            // begins with the character '0', which is not the terminator, and is stored as text.
            poe("CODIGO_FILIAL", *filial ? Value(filial) : Value());
            sai(t, "dbeFilialCitiBank");
            EXPECT_EQ(t.C<ui::TLabel>("lblFilialCitiBank").Caption(), nome) << filial;
        }
        // The look-up is modal and Click does not return until it closes, so the handler that
        // operates it has to be registered first.
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
            auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
            // A failed ASSERT leaves only this lambda, so the OK button is not pressed when the
            // branch is missing from the list.
            ASSERT_TRUE(q.Locate("Filial", Value("CAMPINAS")));
            p.UserClick("B_OK");
        });
        t.C<ui::TSpeedButton>("psqFilialCitiBank").Click();
        // The code keeps its leading zeros, as it is text and not a number.
        EXPECT_EQ(campo("CODIGO_FILIAL"), "004");
    });
}

TEST_F(SupplierBankTest, TheBankLookupWritesTheCodeAndRunsTheFieldsExit) {
    linha({{"CODIGO_BANCO_MODALIDADE", Value(41)}});
    mostra(false, [&](Tela& t) {
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) {
            auto& q = static_cast<framework::TF_PesquisaGlobal&>(p).Query;
            // The list is searched with a floating-point value, yet the row's column reads back as
            // "409", without decimals.
            ASSERT_TRUE(q.Locate("Código", Value(409.0)));
            p.UserClick("B_OK");
        });
        // F3 in the field presses its look-up.
        t.UserFocus("edtBanrisulBancoFornecedor");
        // 114 is the key code of F3. The key goes to the control that has the focus, hence the
        // UserFocus call before it.
        t.PressKey(114);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "409");
        // The test never leaves the field itself, so the name can only be there because the
        // look-up ran the field's exit after writing the code.
        EXPECT_EQ(campo("BANCO_CREDITO"), "UNIBANCO");
        // Cancelled: nothing changes.
        script.OnModal("F_PesquisaGlobal", [&](ui::TForm& p) { p.UserClick("B_Cancela"); });
        // The row still holds 409 from the look-up above, which is the value a cancelled search
        // has to preserve.
        t.C<ui::TSpeedButton>("btnBanrisulBancoFornecedor").Click();
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "409");
    });
}

// "&Atualizar Fornecedor".
class UpdateSupplierTest : public PartesFixture {
protected:
    // The supplier is changed with an UPDATE, which needs the row to exist already, so the base
    // set-up has to come first.
    void SetUp() override {
        PartesFixture::SetUp();
        reinicia();
    }
    // The title's supplier with an account and a key of its own.
    void reinicia() {
        // Being an UPDATE, this can be repeated before each case. It touches supplier 100 only;
        // supplier 200 keeps its nulls and serves as the control row.
        run("UPDATE TORVO_MAT.FORNECEDOR SET CODIGO_BANCO = 1, CODIGO_AGENCIA = '11', DIGITO_AGENCIA = '1', "
            "CONTA_CORRENTE_FORNECEDOR = '111', DIGITO_CONTA_CORRENTE = '1', TIPO_CHAVE = '01', "
            "CHAVE_PIX = '+5511911112222' WHERE CODIGO_FORNECEDOR = 100");
    }
    // Joins the seven columns in SELECT order, so one comparison covers the account and the key
    // together. Nulls are spelled out, which also keeps the separators right when the first column
    // is null. The supplier asked for must exist.
    std::string fornecedor(int codigo = 100) {
        db::ResultSet rs =
            run("SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, "
                "DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX FROM TORVO_MAT.FORNECEDOR "
                "WHERE CODIGO_FORNECEDOR = " +
                std::to_string(codigo));
        std::string out;
        for (const Value& v : rs.rows.at(0)) out += (out.empty() ? "" : "|") + (v.isNull() ? "<null>" : v.toString());
        return out;
    }
    // The search is case-sensitive on purpose of the result: the fixture's own statements write
    // the table in capitals and are not counted, while the form's use lower case. That is why
    // fornecedor() may be called before this without adding to the list.
    std::vector<platform::db::LoggedStatement> atualizacoes() {
        std::vector<platform::db::LoggedStatement> out;
        for (const auto& s : connection().statementLog())
            if (s.sql.find("torvo_mat.fornecedor") != std::string::npos) out.push_back(s);
        return out;
    }
};

// Bank and modality together decide what is copied. Modality 45 copies the key for 341, but the
// account for bank 1; modality 01 copies the account even when the row carries a key; 47 copies
// nothing. The part that is not copied must keep the supplier's old values.
TEST_F(UpdateSupplierTest, CopiesTheKeyForPixRowsOfThePixBanksAndTheAccountOtherwise) {
    // What reinicia leaves, in fornecedor()'s column order. It doubles as the mark of a case that
    // must send no UPDATE at all.
    const std::string antes = "1|11|1|111|1|01|+5511911112222";
    struct Caso {
        const char* nome;
        int banco;
        const char* modalidade;
        const char* tipoChave;
        const char* chave;
        std::string depois;
        std::vector<std::pair<DialogKind, const char*>> dialogos;  // after the confirmation
        bool recusa;
    };
    const std::vector<Caso> casos = {
        {"Itaú 45: key and kind", 341, "45", "02", "ana@acme.com", "1|11|1|111|1|02|ANA@ACME.COM", {}, false},
        {"Itaú 01: the account",
         341,
         "01",
         "02",
         "ana@acme.com",
         "237|1234|5|98765|0|01|+5511911112222",
         {{DialogKind::Warning, "Dados atualizados!"}},
         false},
        {"Banco do Brasil 45: the account",
         1,
         "45",
         "03",
         "12345678901",
         "237|1234|5|98765|0|01|+5511911112222",
         {{DialogKind::Warning, "Dados atualizados!"}},
         false},
        {"Itaú 47: nothing", 341, "47", nullptr, nullptr, antes, {}, false},
        {"a refused key",
         237,
         "45",
         "03",
         "123456789012",
         antes,
         {{DialogKind::Error, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
          {DialogKind::Warning, "Não foi possível atualizar os dados no cad. do forncedor!"}},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An earlier case may have overwritten the supplier, so the starting values are restored
        // each time.
        reinicia();
        linha({{"CODIGO_BANCO_MODALIDADE", Value(c.banco)}, {"MODALIDADE_PAGAMENTO", Value("01")}});
        abre();
        // Whatever was logged while preparing and opening the row is dropped, so that the count
        // further down concerns the button alone.
        connection().clearStatementLog();
        mostra(false, [&](Tela& t) {
            poe("MODALIDADE_PAGAMENTO", Value(c.modalidade));
            poe("CODIGO_BANCO_FORNECEDOR", Value(237));
            poe("CODIGO_AGENCIA_FORNECEDOR", Value("1234"));
            poe("DIGITO_AGENCIA_FORNECEDOR", Value("5"));
            poe("CONTA_CORRENTE_FORNECEDOR", Value("98765"));
            poe("DIGITO_CONTA_FORNECEDOR", Value("0"));
            poe("TIPO_CHAVE", c.tipoChave ? Value(c.tipoChave) : Value());
            poe("CHAVE_PIX", c.chave ? Value(c.chave) : Value());
            script
                .Expect(DialogKind::Information,
                        "Confirma a atualização dos dados referente \r a banco, agência e "
                        "conta-corrente no cadastro do fornecedor?")
                .Answer(ui::mrYes);
            // The order of the list is the order in which the dialogs are expected, after the
            // confirmation has been answered with yes.
            for (const auto& [tipo, texto] : c.dialogos) script.Expect(tipo, texto);
            bool recusou = false;
            try {
                // A refusal leaves the click as EAbort. It is caught inside the lambda so that the
                // checks on the dialogs still run on the open form.
                t.C<ui::TSpeedButton>("B_AtualizaCadForn").Click();
            } catch (const ui::EAbort&) {
                recusou = true;
            }
            EXPECT_EQ(recusou, c.recusa);
            EXPECT_EQ(script.Verify(), "");
        });
        EXPECT_EQ(fornecedor(), c.depois);
        // The control supplier would show an UPDATE that was not limited to the title's supplier.
        EXPECT_EQ(fornecedor(200), "<null>|<null>|<null>|<null>|<null>|<null>|<null>");
        const auto u = atualizacoes();
        // Unchanged data is not enough: where nothing is to be copied, no statement may have been
        // sent either.
        ASSERT_EQ(u.size(), c.depois == antes ? 0u : 1u);
        if (u.empty()) continue;
        // The values travel as binds; the statement text carries none of them.
        EXPECT_EQ(u[0].sql.rfind("UPDATE /*PRG #6018 */ torvo_mat.fornecedor SET", 0), 0u) << u[0].sql;
        // "ACME" covers the key in its stored capitals and "100" the supplier's code in the WHERE
        // clause.
        for (const char* v : {"98765", "1234", "ACME", "100"}) EXPECT_EQ(u[0].sql.find(v), std::string::npos) << v;
        bool fornecedorLigado = false;
        // The bind may be named in either case, and its text only has to begin with 100.
        for (const auto& [nome, valor] : u[0].binds)
            if (nome == "codigo_fornecedor" || nome == "CODIGO_FORNECEDOR") fornecedorLigado = valor.find("100") == 0;
        EXPECT_TRUE(fornecedorLigado);
        q_.Close();
    }
}

// The title points at supplier 999, which has no row, so the UPDATE finds nothing to change. That
// must be reported as a failure both when the account is copied (01) and when the key is (45).
TEST_F(UpdateSupplierTest, ASupplierThatDoesNotExistGetsTheFailureMessageAndNeverTheSuccessOne) {
    tituloCom("CODIGO_FORNECEDOR", Value(999));
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}, {"MODALIDADE_PAGAMENTO", Value("01")}});
    mostra(false, [&](Tela& t) {
        poe("CODIGO_BANCO_FORNECEDOR", Value(237));
        for (const char* modalidade : {"01", "45"}) {
            SCOPED_TRACE(modalidade);
            poe("MODALIDADE_PAGAMENTO", Value(modalidade));
            poe("TIPO_CHAVE", Value("04"));
            poe("CHAVE_PIX", Value("abc"));
            // Only the beginning of the question is given here; the test above spells it out in
            // full.
            script.Expect(DialogKind::Information, "Confirma a atualização").Answer(ui::mrYes);
            script.Expect(DialogKind::Warning, "Não foi possível atualizar os dados no cad. do forncedor!");
            EXPECT_THROW(t.C<ui::TSpeedButton>("B_AtualizaCadForn").Click(), ui::EAbort);
            EXPECT_EQ(script.Verify(), "");
        }
        // Declined: nothing at all.
        script.Expect(DialogKind::Information, "Confirma a atualização").Answer(ui::mrNo);
        // The two failed attempts above are removed from the log, so an empty list really speaks
        // for the declined click.
        connection().clearStatementLog();
        t.C<ui::TSpeedButton>("B_AtualizaCadForn").Click();
        EXPECT_TRUE(atualizacoes().empty());
    });
    // Supplier 100 still has its initial values: neither the failed attempts nor the declined one
    // fell back on another supplier.
    EXPECT_EQ(fornecedor(), "1|11|1|111|1|01|+5511911112222");
}

}  // namespace
}  // namespace payables::testing
