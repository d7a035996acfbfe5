// The detail's page "Anexos" as the user works it, the entry invoice's
// attachments and its due dates.
#include <gtest/gtest.h>

#include "payables/AnexoTituloPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/tests/DetailFixture.h"
#include "payables/tests/anexos/MaquinaGravada.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Works the page over the recorded machine and reads the results through committed(), so a row the
// dialog saved but did not commit would count as missing.
class PaginaAnexos : public DetailFixture {
protected:
    PaginaAnexos() { DefineMaquinaAnexos(&leitor, &pasta, &programa); }
    // The page's code holds pointers to the three members below, so they are withdrawn before
    // those members are destroyed. The base destructor, which resets the application, runs after
    // that.
    ~PaginaAnexos() override { DefineMaquinaAnexos(nullptr, nullptr, nullptr); }

    void clica(ui::TControl& botao) {
        ui::Application().RunEvent(&botao, [&] { botao.Click(); });
    }
    void fecha(TF_Titulo_Pagar_Detalhe& d) {
        // The edit is dropped before leaving. Leaving with changed data can bring a question, as
        // the attachment dialog shows below, and no answer is scripted here.
        if (q().State() != db::dsBrowse) q().Cancel();
        d.UserClick("B_Sair");
    }
    // The user runs the attachment dialog from the page's button Botao:
    // chooses Arquivo (none when empty), types Descricao (kept when
    // empty) and saves.
    void noDialogo(TF_Titulo_Pagar_Detalhe&, ui::TControl& botao, const std::string& arquivo,
                   const std::string& descricao) {
        // Registered before the click, because the dialog runs inside clica() at the end. That is
        // also why the lambda may capture the arguments by reference: they are still alive while
        // it runs.
        script.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&](ui::TForm&) {
            TF_Titulo_Pagar_Detalhe_Anexos& a = *F_Titulo_Pagar_Detalhe_Anexos;
            if (!arquivo.empty()) {
                script.ExpectOpenFile().Answer(arquivo);
                a.UserClick(*a.B_Anexo);
                // The form keeps the full path for the read at saving time, while the row gets the
                // bare file name.
                EXPECT_EQ(a.arquivoAnexado, arquivo);
            }
            if (!descricao.empty()) a.UserType(*a.edtDescricao, descricao);
            a.UserClick("B_Grava");
        });
        clica(botao);
    }
    // Read from another session, so a value appears here once it is committed. The column name is
    // joined into the statement.
    Value guardado(const std::string& coluna, int id) {
        return committed("SELECT " + coluna +
                         " FROM TORVO_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = " + std::to_string(id));
    }
    std::string bytes(int id) {
        const Value v = guardado("ARQUIVO", id);
        const auto* b = std::get_if<platform::Bytes>(&v.storage());
        return b ? b->data : std::string("<null>");
    }
    // A title of entry invoice Nota.
    std::int64_t daNota(int nota, const std::string& numero, const std::string& origem = "M", int emissao = -10) {
        Titulo t;
        t.indice = 2;
        t.origem = origem;
        t.numero = numero;
        // Given in days from the fixed day: the default -10 is 05/03/2024 and -20 is 24/02/2024.
        t.emissao = Dia(emissao);
        const auto k = titulo(t);
        // titulo() does not write the entry invoice, so the link is set by a second statement.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"N", {}, Value(nota)}, {"K", {}, Value(k)}});
        return k;
    }
    // The same number serves as the invoice's key and as its visible number.
    void nota(int seq) {
        run("INSERT INTO TORVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ESPECIE, SERIE, VALOR_TOTAL) "
            "VALUES (:S, :S, 'NF', '1', 100)",
            {{"S", {}, Value(seq)}});
    }
    // The bytes are made from the name, "bytes de gado.pdf" for gado.pdf, so a case can tell from
    // the opened content which row it came from.
    void anexoDoTitulo(int id, std::int64_t k, const std::string& nome) {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
            "NOME_ARQUIVO, ARQUIVO) VALUES (:I, :K, :D, :N, :B)",
            {{"I", {}, Value(id)},
             {"K", {}, Value(k)},
             {"D", {}, Value("DE " + nome)},
             {"N", {}, Value(nome)},
             {"B", platform::DataType::Blob, Value(platform::Bytes{"bytes de " + nome})}});
    }
    // Filled like the title's attachment but in the invoice's own table, whose keys are separate:
    // the same id may exist in both.
    void anexoDaNota(int id, int seq, const std::string& nome) {
        run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
            "NOME_ARQUIVO, ARQUIVO) VALUES (:I, :S, 'DA NOTA', :N, :B)",
            {{"I", {}, Value(id)},
             {"S", {}, Value(seq)},
             {"N", {}, Value(nome)},
             {"B", platform::DataType::Blob, Value(platform::Bytes{"bytes de " + nome})}});
    }

    LeitorGravado leitor;
    PastaGravada pasta;
    ProgramaGravado programa;
};

// Follows one attachment through adding, renaming, opening and deleting, with a second file of the
// same name added on the way.
TEST_F(PaginaAnexos, ARoundTripThroughThePageAndTheDialog) {
    const auto k = estrangeiro();
    const std::string pdf("%PDF-1.4\0\xff\r\n", 12);
    leitor.arquivos["/home/ana/Documentos/nota.pdf"] = pdf;
    // Same file name in another folder, with other content, for the step where both share one
    // path.
    leitor.arquivos["/home/ana/Outros/nota.pdf"] = "segundo";
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.PageControl1->SetActivePage(d.tabAnexos);
        // The handler is called by the test after choosing the page, so that the buttons are
        // checked in the state a change of page leaves them in.
        d.PageControl1Change(d.PageControl1);
        EXPECT_TRUE(d.B_AdicionaAnexos->Enabled());
        EXPECT_FALSE(d.B_ModificaAnexos->Enabled()) << "a title without attachments";
        EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
        // A title only browsed gets no dialog; it is put in edit.
        q().Cancel();
        clica(*d.B_AdicionaAnexos);
        EXPECT_EQ(d.Q_TituloPagarAnexos.RecordCount(), 0);
        // The first click is spent on putting the title in edit; the next one, made by noDialogo,
        // opens the dialog.
        EXPECT_EQ(q().State(), db::dsEdit);

        noDialogo(d, *d.B_AdicionaAnexos, "/home/ana/Documentos/nota.pdf", "NOTA FISCAL");
        // The row and its bytes, committed by the dialog's save.
        EXPECT_EQ(guardado("NOME_ARQUIVO", 1).toString(), "nota.pdf");
        EXPECT_EQ(guardado("DESCRICAO", 1).toString(), "NOTA FISCAL");
        EXPECT_EQ(bytes(1), pdf);
        // The page's list shows the new row without being reopened by the test, and the two
        // buttons that need a row become enabled.
        EXPECT_EQ(d.Q_TituloPagarAnexos.RecordCount(), 1);
        EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
        EXPECT_TRUE(d.B_ExcluiAnexos->Enabled());
        // The dialog commits its own row, yet the title's edit goes on.
        EXPECT_EQ(q().State(), db::dsEdit);

        // A change of the description alone keeps the bytes (the
        // double-click runs the change).
        script.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&](ui::TForm&) {
            TF_Titulo_Pagar_Detalhe_Anexos& a = *F_Titulo_Pagar_Detalhe_Anexos;
            // On a change no file is chosen yet, so the save has nothing to read and leaves the
            // stored bytes alone.
            EXPECT_EQ(a.arquivoAnexado, "");
            EXPECT_TRUE(a.edtArquivo->ReadOnly());
            a.UserType(*a.edtDescricao, "NOTA FISCAL 123");
            a.UserClick("B_Grava");
        });
        d.cxGridAnexosDBTV->OnDblClick(d.cxGridAnexosDBTV);
        EXPECT_EQ(guardado("DESCRICAO", 1).toString(), "NOTA FISCAL 123");
        EXPECT_EQ(bytes(1), pdf);

        // Opened into the private folder, the program started with exactly
        // the one path.
        d.cxGridAnexosDBTVNOME_ARQUIVO->UserStartClick();
        EXPECT_EQ(pasta.escritos.at("nota.pdf"), pdf);
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(programa.chamadas.size(), 1u);
        EXPECT_EQ(programa.chamadas[0], std::vector<std::string>{"/privada/nota.pdf"});

        // A second file of the same name opens through the same path, over
        // the copy of the first.
        noDialogo(d, *d.B_AdicionaAnexos, "/home/ana/Outros/nota.pdf", "OUTRA");
        // The click opens the current row, so the second attachment is made current first; both
        // rows show the same name.
        ASSERT_TRUE(d.Q_TituloPagarAnexos.Locate("ID_TITULO_PAGAR_ANEXOS", Value(2)));
        d.cxGridAnexosDBTVNOME_ARQUIVO->UserStartClick();
        EXPECT_EQ(pasta.escritos.at("nota.pdf"), "segundo");
        ASSERT_EQ(programa.chamadas.size(), 2u);
        // The path is equal to that of the first start although the content behind it has changed.
        EXPECT_EQ(programa.chamadas[1], programa.chamadas[0]);

        // Deleted after the question.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        clica(*d.B_ExcluiAnexos);
        // Two rows stood before the deletion. Counting from another session shows that it is
        // already committed.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_ANEXOS").asInt(), 1);
        EXPECT_EQ(d.Q_TituloPagarAnexos.RecordCount(), 1);
        fecha(d);
    });
    // None of the steps above ended in an exception.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Takes one dialog through four failures in a row. The missing file and the missing description
// are answered by error dialogs; the folder path and the unreadable file raise exceptions, which
// is why errors holds two entries at the end.
TEST_F(PaginaAnexos, ARowWithoutFileOrDescriptionAndAFileThatCannotBeReadAreNotSaved) {
    const auto k = estrangeiro();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.PageControl1->SetActivePage(d.tabAnexos);
        d.PageControl1Change(d.PageControl1);
        // The dialog opens for a title in edit, so one that is merely browsed is put in edit here;
        // otherwise the click below would do just that.
        if (q().State() == db::dsBrowse) q().Edit();
        script.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&](ui::TForm&) {
            TF_Titulo_Pagar_Detalhe_Anexos& a = *F_Titulo_Pagar_Detalhe_Anexos;
            script.Expect(DialogKind::Error,
                          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
            // The description is filled in, leaving the file as the one thing missing.
            a.UserType(*a.edtDescricao, "SEM ARQUIVO");
            a.UserClick("B_Grava");
            // A path that names a folder is refused before anything is kept.
            script.ExpectOpenFile().Answer("C:\\Docs\\");
            a.UserClick(*a.B_Anexo);
            // "C:\Docs\" has no last part to serve as a name, so neither the form nor the row
            // keeps anything of it.
            EXPECT_EQ(a.arquivoAnexado, "");
            EXPECT_TRUE(a.MainTable->FieldByName("NOME_ARQUIVO")->IsNull());
            // A file chosen, the description emptied.
            script.ExpectOpenFile().Answer("/sumiu/boleto.pdf");
            // The reader knows no files in this case, and still the choice passes: the file is
            // read at saving, not when it is chosen.
            a.UserClick(*a.B_Anexo);
            a.UserType(*a.edtDescricao, "");
            a.edtDescricao->Clear();
            script.Expect(DialogKind::Error,
                          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
                          "verifique.");
            a.UserClick("B_Grava");
            // With its description the file cannot be read: neither the row
            // nor the file is kept, and the dialog stays in edit.
            a.UserType(*a.edtDescricao, "BOLETO");
            a.UserClick("B_Grava");
            EXPECT_TRUE(a.Modal());
            // The dialog is still open with its record unsaved, so the user can try again.
            EXPECT_NE(a.MainTable->State(), db::dsBrowse);
            // Counted in the session that tried the save, so zero means the row was undone and not
            // just left uncommitted.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_ANEXOS").asInt(), 0);
            EXPECT_EQ(a.arquivoAnexado, "/sumiu/boleto.pdf") << "kept for the next try";
            // The failed save left changed data, so leaving asks first; No drops it.
            script.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
            a.UserClick("B_Sair");
        });
        clica(*d.B_AdicionaAnexos);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_ANEXOS").asInt(), 0);
        fecha(d);
    });
    // Fatal, as both entries are read below. The folder path came first and the unreadable file
    // second.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Nome de arquivo do anexo inválido!");
    // Looked up by the path alone, so the rest of the reader's wording may change.
    EXPECT_NE(errors[1].find("/sumiu/boleto.pdf"), std::string::npos);
}

// Builds two invoices that reach their files by different routes and checks which rows the form
// lists for each, then opens one file of either kind.
TEST_F(PaginaAnexos, TheEntryInvoiceFormGathersItsFourParts) {
    // Invoice 50 without due-date rows: its own file, its title's file, and
    // the file of the title paying a livestock settlement that includes it
    // (which is also the invoice's title, and shows once).
    nota(50);
    anexoDaNota(1, 50, "nfe.xml");
    // Belongs to the invoice by its SEQUENCIAL_NOTA_ENTRADA alone.
    const auto proprio = daNota(50, "NF-1");
    anexoDoTitulo(11, proprio, "boleto1.pdf");
    // Reached by two routes, the invoice link set here and settlement 9 below. A plain union of
    // the routes would list gado.pdf twice.
    const auto gado = daNota(50, "NF-3");
    anexoDoTitulo(13, gado, "gado.pdf");
    // The chain runs from invoice 50 to settlement 9 through ACERTO_NOTA_FISCAL, and from there to
    // the title through ACERTO_FORMA_PAGAMENTO.
    run("INSERT INTO TORVO_PEC.ACERTO (ID_ACERTO) VALUES (9)");
    run("INSERT INTO TORVO_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (9, 50)");
    run("INSERT INTO TORVO_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (9, :K)",
        {{"K", {}, Value(gado)}});
    // Invoice 60 with due-date rows: only the titles they list.
    nota(60);
    // Its own invoice is 70, so the due-date row inserted below is what brings it to invoice 60.
    const auto listado = daNota(70, "NF-2");
    anexoDoTitulo(12, listado, "boleto2.pdf");
    // Carries invoice 60 itself but has no due-date row. As the invoice has such rows, this
    // title's file is left out.
    const auto naoListado = daNota(60, "NF-4");
    anexoDoTitulo(14, naoListado, "fora.pdf");
    run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) "
        "VALUES (60, :K, 100)",
        {{"K", {}, Value(listado)}});

    // Turns each listed row into "kind|origin|file|id", for example "T|Título -
    // NF-1|boleto1.pdf|11", so that one comparison covers all four columns.
    auto linhas = [](TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& f) {
        std::vector<std::string> out;
        auto& a = f.Q_NotaEntradaAnexos;
        for (a.First(); !a.Eof(); a.Next())
            out.push_back(a.FieldByName("TIPO")->AsString() + "|" + a.FieldByName("ORIGEM")->AsString() + "|" +
                          a.FieldByName("NOME_ARQUIVO")->AsString() + "|" + a.FieldByName("ID_ANEXO")->AsString());
        // Sorted so that the comparison does not depend on the order the form lists them in.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto tela = ui::Make<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
    ASSERT_TRUE(tela->AbreAnexos(Value(50)));
    EXPECT_EQ(linhas(*tela), (std::vector<std::string>{"N|Nota Entrada|nfe.xml|1", "T|Título - NF-1|boleto1.pdf|11",
                                                       "T|Título - NF-3|gado.pdf|13"}));
    // The same form is opened again for another invoice, and the rows of invoice 50 must be gone.
    ASSERT_TRUE(tela->AbreAnexos(Value(60)));
    EXPECT_EQ(linhas(*tela), std::vector<std::string>{"T|Título - NF-2|boleto2.pdf|12"});
    // A click on a file name opens it from the table its kind names.
    ASSERT_TRUE(tela->AbreAnexos(Value(50)));
    for (const char* nome : {"nfe.xml", "gado.pdf"}) {
        // nfe.xml is of kind N with id 1 in the invoice's table, gado.pdf of kind T with id 13 in
        // the title's. Reading the wrong table could not give the bytes expected below.
        ASSERT_TRUE(tela->Q_NotaEntradaAnexos.Locate("NOME_ARQUIVO", Value(nome)));
        tela->cxGridAnexosDBTVNOME_ARQUIVO->UserStartClick();
        EXPECT_EQ(pasta.escritos.at(nome), std::string("bytes de ") + nome);
    }
    EXPECT_EQ(programa.chamadas.size(), 2u);
}

// Works the two invoice buttons of the detail: the attachments, first with none and then with one,
// and the list of due dates.
TEST_F(PaginaAnexos, TheDetailShowsTheInvoiceFilesOrWarnsAndListsItsDueDates) {
    nota(70);
    const auto k = daNota(70, "NF-1", "M", -10);
    // Issued on 24/02/2024, before the other title's 05/03/2024, though written after it. An order
    // by key would put it second.
    const auto contrato = daNota(70, "CT-1", "T", -20);
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_EQ(d.Q_NotaEntrada.RecordCount(), 1);
        // The button depends on there being an invoice, not on the invoice having files.
        ASSERT_TRUE(d.btnAnexosNota->Enabled());
        script.Expect(DialogKind::Warning, "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
        clica(*d.btnAnexosNota);
        // Added while the detail stays open, so the next click has to look the attachments up
        // afresh instead of repeating the warning.
        anexoDaNota(1, 70, "nfe.xml");
        int linhas = 0;
        script.OnModal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](ui::TForm& f) {
            // The count is taken inside the handler, while the form is alive, and checked after it
            // closes. Had the form never opened, it would still be 0 and the check would fail.
            linhas = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(f).Q_NotaEntradaAnexos.RecordCount();
            f.UserClick("B_Sair");
        });
        clica(*d.btnAnexosNota);
        EXPECT_EQ(linhas, 1);

        std::vector<std::string> vistos;
        script.OnModal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](ui::TForm& f) {
            auto& v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f);
            EXPECT_EQ(v.Caption(), "Vencimentos da Nota de Entrada");
            auto& qv = v.Q_VencimentosNotaEntrada;
            EXPECT_EQ(qv.FieldByName("VALOR_ABERTO")->DisplayFormat(), ",0.00");
            // AsString gives the bare number, 100, whatever the display format says. Both titles
            // keep the fixture's value of 100 and have no payment, hence 100 open and 0 paid.
            // Origin T reads "Contatos" and M reads "Notas de Entradas".
            for (qv.First(); !qv.Eof(); qv.Next())
                vistos.push_back(
                    qv.FieldByName("ORIGEM")->AsString() + "|" + qv.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() +
                    "|" + qv.FieldByName("CODIGO_ESPECIE")->AsString() + "|" +
                    qv.FieldByName("VALOR_ABERTO")->AsString() + "|" + qv.FieldByName("VALOR_PAGO")->AsString());
            f.UserClick("B_Sair");
        });
        clica(*d.btnVencimentos);
        // Ordered by emission: the contract title first.
        EXPECT_EQ(vistos, (std::vector<std::string>{"Contatos|" + std::to_string(contrato) + "|DUP|100|0",
                                                    "Notas de Entradas|" + std::to_string(k) + "|DUP|100|0"}));
        fecha(d);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace payables::testing
