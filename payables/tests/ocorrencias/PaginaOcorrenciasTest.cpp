// The detail's page "Ocorrências" as the user works it: the dialog, the
// complement each type leaves, the refusals, the delete order and the
// remark viewer.
#include <gtest/gtest.h>

#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Drives the page through real control events. A test inserts its rows, opens the detail with
// mostraComoABaixa, queues the expected dialogs before the click that raises them, and leaves
// through fecha.
class PaginaOcorrencias : public DetailFixture {
protected:
    PaginaOcorrencias() {
        // Grants the delete right to every employee row, so that refusals in the tests come from
        // the other rules until a test takes the right away.
        run("UPDATE TORVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1");
        // Kinds: "D" date, "C" from the title (U number, R bank number, G
        // nothing), "V" none typed, 0 no complement at all.
        tipo(1, "PRORROGACAO", "D", "", 1, 0);
        // Of kind "D" like type 1, but with the complement flag at 0, which wins over the kind:
        // the stored value is "." and nothing can be typed.
        tipo(2, "AVISO", "D", "", 0, 0);
        tipo(3, "NUMERO", "C", "U", 1, 0);
        tipo(4, "BANCO", "C", "R", 1, 0);
        tipo(5, "GERAL", "C", "G", 1, 0);
        tipo(6, "VALOR", "V", "", 1, 0);
        // The one type that updates the title, and so the one whose occurrences must be deleted
        // newest first.
        tipo(7, "ATUALIZA", "C", "G", 1, 1);
        tipo(8, "RESTRITO", "C", "U", 1, 0);
        run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR_NEGADA (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (8, 'ANA')");
    }
    // The parameter complemento fills TIPO_COMPLEMENTO, the kind; the COMPLEMENTO flag comes from
    // leva.
    void tipo(int id, const char* descricao, const char* complemento, const char* campo, int leva, int atualiza) {
        run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, "
            "CAMPO_MODIFICACAO, COMPLEMENTO, ATUALIZA_TITULO) VALUES (:I, :D, :T, :C, :L, :A)",
            {{"I", {}, Value(id)},
             {"D", {}, Value(descricao)},
             {"T", {}, Value(complemento)},
             {"C", {}, Value(campo)},
             {"L", {}, Value(leva)},
             {"A", {}, Value(atualiza)}});
    }
    // Gives the title a bank number that differs from its own number, so the "R" type can be told
    // apart from the "U" type.
    std::int64_t tituloDoBanco() {
        const auto k = estrangeiro();
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET NUMERO_TITULO_BANCO = 'BANCO-9' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
        return k;
    }
    // Writes the row directly, bypassing the dialog and its checks, which lets a test set up
    // occurrences the user could not add, such as one of the denied type 8. An empty remark or
    // absent origin is stored as null.
    void ocorrencia(int id, int tipo_, std::int64_t k, int hora, const std::string& observacao = "",
                    const Value& nota = Value(), const char* origem = nullptr) {
        run("INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, SEQUENCIAL_NOTA_ENTRADA, "
            "ORIGEM) VALUES (:I, :T, :K, :D, 'ANA', '.', :O, :C, :N, :OR)",
            {{"I", {}, Value(id)},
             {"T", {}, Value(tipo_)},
             {"K", {}, Value(k)},
             {"D", platform::DataType::DateTime, Value(Hoje())},
             {"O", {}, observacao.empty() ? Value() : Value(observacao)},
             {"C", platform::DataType::DateTime, Value(DateTime(Hoje().days() + hora / 24.0))},
             {"N", {}, nota},
             {"OR", {}, origem ? Value(origem) : Value()}});
    }
    // Sorted by id, so the result can be compared with a literal list whatever the order of the
    // inserts.
    std::vector<std::int64_t> guardadas(std::int64_t k) {
        std::vector<std::int64_t> out;
        for (const auto& r : run("SELECT ID_HISTORICO_OCORRENCIA FROM TORVO_FIN.HISTORICO_OCORRENCIA WHERE "
                                 "SEQUENCIAL_TITULO_PAGAR = :K ORDER BY 1",
                                 {{"K", {}, Value(k)}})
                                 .rows)
            out.push_back(r[0].asInt());
        return out;
    }
    // The user adds an occurrence of a type, typing Complemento when given.
    void adiciona(TF_Titulo_Pagar_Detalhe& d, const std::string& tipo_, const std::string& complemento = "",
                  const std::function<void(TF_Titulo_Pagar_Detalhe_Ocorrencia&)>& depois = {}) {
        // The handler is registered before the click, because the click opens the dialog modally
        // and the handler has to work it from inside.
        script.OnModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](ui::TForm&) {
            TF_Titulo_Pagar_Detalhe_Ocorrencia& o = *F_Titulo_Pagar_Detalhe_Ocorrencia;
            o.UserType(*o.DBEdit1, tipo_);
            // Moving the focus makes the type field run its exit, which checks the user's
            // permission and sets up the complement edit. Typing the complement before this would
            // come ahead of the mask the type brings.
            o.UserFocus(*o.DBMemo1);
            if (!complemento.empty()) o.UserType(*o.AdrockMaskEdit1, complemento);
            if (depois) depois(o);
            // depois may already have left the dialog; saving is attempted only while the new row
            // is still being inserted.
            if (o.MainTable->State() == db::dsInsert) o.UserClick("B_Grava");
        });
        clica(*d.b_add_ocorrencia);
    }
    // A click on a page button, as the message loop runs it.
    void clica(ui::TControl& botao) {
        // The delete tests rely on this wrapper: a refused click shows its dialog and returns
        // here, with no exception for the test to catch.
        ui::Application().RunEvent(&botao, [&] { botao.Click(); });
    }
    // Leaves the screen without a save question.
    void fecha(TF_Titulo_Pagar_Detalhe& d) {
        // Cancelling drops the pending edit of the title, which would otherwise raise the save
        // question. Occurrences already saved by their own dialog are not affected.
        if (q().State() != db::dsBrowse) q().Cancel();
        d.UserClick("B_Sair");
    }
    // Returns a single value, so the title must hold just one occurrence of the given type.
    Value complementoGuardado(std::int64_t k, int tipo_) {
        return committed("SELECT COMPLEMENTO FROM TORVO_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = " +
                         std::to_string(k) + " AND ID_OCORRENCIA_PAGAR = " + std::to_string(tipo_));
    }
};

// Adds one occurrence of each type from 1 to 6 through the dialog and reads back what was stored.
// The title carries both numbers, so types 3 and 4 prove which one the field selects.
TEST_F(PaginaOcorrencias, EachTypeLeavesItsComplementInTheCommittedRow) {
    const auto k = tituloDoBanco();
    struct Caso {
        const char* tipo;
        const char* digitado;
        const char* guardado;
        bool editavel;
    } casos[] = {
        {"1", "15/03/2024", "15032024", true},  // the mask's literals are not kept
        {"2", "", ".", false},                  // no complement
        {"3", "", "NF-1", true},                // the title's number
        {"4", "", "BANCO-9", true},             // its bank number
        {"5", "", ".", false},                  // modifies nothing
        {"6", "", ".", false},
    };
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tipo);
            // These checks run after the type's exit and any typing but before the save, while the
            // dialog still shows the state the type left. The date stays disabled whatever the
            // type.
            adiciona(d, c.tipo, c.digitado, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
                EXPECT_EQ(o.AdrockMaskEdit1->Enabled(), c.editavel);
                EXPECT_FALSE(o.DBDateEdit1->Enabled());
                if (std::string(c.tipo) == "1") {
                    EXPECT_EQ(o.AdrockMaskEdit1->EditMask(), "!99/99/0000;0;");
                }
            });
            EXPECT_EQ(complementoGuardado(k, std::stoi(c.tipo)).toString(), c.guardado);
        }
        // Each row as the dialog's save committed it: the server's day, the
        // session user, the creation time, keys from the sequence.
        const auto linha = run("SELECT ID_HISTORICO_OCORRENCIA, USUARIO, DATA, DATA_CRIACAO FROM "
                               "TORVO_FIN.HISTORICO_OCORRENCIA WHERE ID_OCORRENCIA_PAGAR = 1")
                               .rows.at(0);
        EXPECT_EQ(linha[0].asInt(), 1);
        EXPECT_EQ(linha[1].toString(), "ANA");
        EXPECT_DOUBLE_EQ(linha[2].asDate().days(), Hoje().days());
        // The creation time keeps the hour, 10:30 or 0.4375 of a day, while DATA holds the bare
        // day. The tolerance of 1e-6 day is just under a tenth of a second.
        EXPECT_NEAR(linha[3].asDate().days(), Hoje().days() + 10.5 / 24, 1e-6);
        // The page lists them with the type's description, the title in edit again.
        EXPECT_EQ(d.Q_HistoricoOcorrencia.RecordCount(), 6);
        d.Q_HistoricoOcorrencia.First();
        EXPECT_EQ(d.Q_HistoricoOcorrencia.FieldByName("DESCRICAO_OCORRENCIA")->AsString(), "PRORROGACAO");
        EXPECT_EQ(q().State(), db::dsEdit);
        // The audit text of the list after each post.
        EXPECT_EQ(lista->Log_Torvo, "Chave: " + std::to_string(k) +
                                        "; Emissao: 05/03/2024; Vencimento: 20/03/2024; Valor: 100,00; Baixa: ; "
                                        "Valor Pago: 0,00; Local de cobrança: 1");
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The dialogs come at three moments: the error when the focus leaves type 8, the warning when type
// 1 is saved without a complement, and the question when the dialog is left. Answering No discards
// the row, so nothing is stored.
TEST_F(PaginaOcorrencias, ATypeRefusedToTheUserAndAMissingComplementKeepTheDialogOpen) {
    const auto k = estrangeiro();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        script.Expect(DialogKind::Error,
                      "Operação não permitida! Usuário: \"ANA\", não tem permissão na oocorrencia a pagar: "
                      "\"RESTRITO\".  Por favor, verifique!");
        script.Expect(DialogKind::Warning, "Por Favor informe o Complemento!");
        script.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
        adiciona(d, "8", "", [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            // The exit refused the type: the focus stays on it.
            EXPECT_EQ(o.FocusedControl(), o.DBEdit1);
            // A type the user may use, whose complement the user leaves empty.
            o.UserType(*o.DBEdit1, "1");
            o.UserFocus(*o.DBMemo1);
            o.UserClick("B_Grava");
            // The refused save must neither close the dialog nor lose the row being inserted; the
            // focus goes back to the type.
            EXPECT_TRUE(o.Modal());
            EXPECT_EQ(o.FocusedControl(), o.DBEdit1);
            o.UserClick("B_Sair");
        });
        EXPECT_EQ(guardadas(k), std::vector<std::int64_t>{});
        fecha(d);
    });
    // Refusals shown as dialogs do not land in this list, so it must be empty even in tests made
    // up of them.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Rows 1 and 2 are of the updating type 7, at 10:00 and 11:00; row 3 is of type 2, which is free
// of the order.
TEST_F(PaginaOcorrencias, UpdatingOccurrencesGoNewestFirstThroughThePage) {
    const auto k = estrangeiro();
    ocorrencia(1, 7, k, 10);
    ocorrencia(2, 7, k, 11);
    ocorrencia(3, 2, k, 9);
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The button deletes the current row, so the cursor is placed first. A failed ASSERT
        // leaves only the lambda: the click is skipped and the test goes on.
        auto exclui = [&](int id) {
            ASSERT_TRUE(d.Q_HistoricoOcorrencia.Locate("ID_HISTORICO_OCORRENCIA", Value(id)));
            clica(*d.b_del_ocorrencia);
        };
        // Ordered by creation: 09:00, 10:00, 11:00.
        d.Q_HistoricoOcorrencia.First();
        EXPECT_EQ(d.Q_HistoricoOcorrencia.FieldByName("ID_HISTORICO_OCORRENCIA")->AsInteger(), 3);
        // The question comes before the newest-first check, so even a delete that ends in refusal
        // has to be confirmed first.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        script.Expect(DialogKind::Error, "Exclusão Não Permitida! As instruções que estão configuradas");
        exclui(1);
        EXPECT_EQ(guardadas(k), (std::vector<std::int64_t>{1, 2, 3}));
        // Row 2 has to go before row 1. Row 3, the oldest, could go at any point and is left for
        // last.
        for (int id : {2, 1, 3}) {
            script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
            exclui(id);
        }
        EXPECT_EQ(guardadas(k), std::vector<std::int64_t>{});
        // Counts over the whole table through the committed view, so a delete that was only
        // pending would show here.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.HISTORICO_OCORRENCIA").asInt(), 0);
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Each row meets a different refusal: 2 was generated automatically, 3 belongs to a logistics
// occurrence and 4 is of the denied type. Row 1 has nothing against it and is kept for the missing
// employee right.
TEST_F(PaginaOcorrencias, TheDeleteRefusals) {
    const auto k = estrangeiro();
    ocorrencia(1, 2, k, 9);
    ocorrencia(2, 2, k, 10, "(CVF) vencimento ajustado", Value(50), "A");
    ocorrencia(3, 2, k, 11);
    // The link is held on the logistics side and points at history row 3; its own id, 42, is the
    // number quoted in the message.
    run("INSERT INTO TORVO_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, ID_HISTORICO_OCORRENCIA) VALUES (42, 3)");
    ocorrencia(4, 8, k, 12);
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto exclui = [&](int id) {
            ASSERT_TRUE(d.Q_HistoricoOcorrencia.Locate("ID_HISTORICO_OCORRENCIA", Value(id)));
            clica(*d.b_del_ocorrencia);
        };
        // Only this refusal follows the question. The logistics, type and employee refusals below
        // come without one, so queuing a confirmation for them would leave it unanswered.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        script.Expect(DialogKind::Error,
                      "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento "
                      "em dias Fixo. Por favor verifique.");
        exclui(2);
        script.Expect(DialogKind::Information,
                      "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (42). Por favor, "
                      "efetue a exclusão pela tela de Ocorrência de Logística.");
        exclui(3);
        script.Expect(DialogKind::Error,
                      "Operação não permitida! Usuário: \"ANA\", não tem permissão na Ocorrência à pagar.  Por "
                      "favor, verifique!");
        exclui(4);
        // An employee without the right deletes nothing, whatever the type.
        run("UPDATE TORVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0");
        script.Expect(DialogKind::Information, "Usuário não possui permissão para excluir a Ocorrência !");
        // The right is withdrawn while the screen is open and the next click already obeys it, so
        // it is read at the time of the delete and not kept from the opening.
        exclui(1);
        EXPECT_EQ(guardadas(k), (std::vector<std::int64_t>{1, 2, 3, 4}));
        EXPECT_EQ(d.Q_HistoricoOcorrencia.RecordCount(), 4);
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The remark is 249 times "á" followed by 51 times "b", so the 250th character is the first "b".
// The mix shows whether the cut counts characters or bytes.
TEST_F(PaginaOcorrencias, TheViewerShowsTheFirst250CharactersOfTheRemark) {
    const auto k = estrangeiro();
    std::string longa;
    for (int i = 0; i < 300; ++i) longa += i < 249 ? "á" : "b";
    ocorrencia(1, 2, k, 9, longa);
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        const std::string mostrada = d.Q_HistoricoOcorrencia.FieldByName("OBSERVACAO_MOSTRAR")->AsString();
        // substr counts bytes and "á" takes two in UTF-8, so 250 characters are 249 * 2 + 1 = 499
        // bytes. A cut at 250 bytes would keep just 125 letters.
        EXPECT_EQ(mostrada, longa.substr(0, 249 * 2 + 1));
        // The clicks below address columns by position, so these two lines pin which column is 6
        // and which is 4.
        EXPECT_EQ(d.DBGrid4->Columns(6)->FieldName, "OBSERVACAO_MOSTRAR");
        EXPECT_EQ(d.DBGrid4->Columns(4)->Title.Caption, "Descrição");
        // A click on the remark column itself opens nothing.
        d.DBGrid4->OnCellClick(d.DBGrid4->Columns(6));
        std::vector<std::string> linhas;
        // Registered only after the click on column 6, so that click has no handler to work a
        // viewer if one opened.
        script.OnModal("F_Titulo_Pagar_Ocorrencia", [&](ui::TForm& f) {
            auto& v = static_cast<TF_Titulo_Pagar_Ocorrencia&>(f);
            EXPECT_EQ(v.Caption(), "Observação");
            EXPECT_TRUE(v.mObservacao->ReadOnly());
            // The lines are copied out while the viewer is open and compared after it closes. A
            // single line is expected, equal to the shortened text of the grid and not to the full
            // remark.
            for (int i = 0; i < v.mObservacao->Lines().Count(); ++i) linhas.push_back(v.mObservacao->Lines()[i]);
            v.UserClick("B_Sair");
        });
        d.DBGrid4->OnCellClick(d.DBGrid4->Columns(4));
        EXPECT_EQ(linhas, std::vector<std::string>{mostrada});
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A menu entry does not go through its button, so its handler has to respect the disabled state
// itself. The handlers are called directly with no dialog scripted, and the stored row must
// survive.
TEST_F(PaginaOcorrencias, ThePopUpEntriesDoNothingWhileTheirButtonsAreDisabled) {
    const auto k = estrangeiro();
    ocorrencia(1, 2, k, 9);
    // Both approval rows are inserted before the screen opens, since the showing decides from them
    // whether the page is active.
    aprovacao(k, "A");
    aprovacao(k, "V");
    // Approved and seen: the settlement's showing leaves the title to view.
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.AtivaOuDesativa);
        EXPECT_FALSE(d.b_add_ocorrencia->Enabled());
        EXPECT_FALSE(d.b_del_ocorrencia->Enabled());
        d.Adiciona2Click(d.Adiciona2);
        d.Exclui2Click(d.Exclui2);
        EXPECT_EQ(guardadas(k), std::vector<std::int64_t>{1});
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
