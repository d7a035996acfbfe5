// The title detail's page "Anexos": the files attached to the title, added
// and changed through the attachment dialog (the row and its file saved
// together), opened from the grid into the user's private folder; and, on
// the entry-invoice page, the invoice's attachments and its due dates.
#include "core/SharedDatabase.h"
#include "framework/C_Global_Form.h"
#include "payables/AnexoTituloPagar.h"
#include "payables/ControlesTela.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

// Builds the attachments page and answers its buttons, pop-up entries, link and double click.
// Changes run through the dialog F_Titulo_Pagar_Detalhe_Anexos on the rows of Q_TituloPagarAnexos:
// the insert event gives the row its key and its title, the before-post event refuses a row
// without file name or description, and the after-post event writes row and file. A title still
// being inserted is saved before its attachments are touched. montaPaginaAnexos has to run before
// the other handlers, which use the controls it creates, and after the entry-invoice grids and
// buttons exist, because it only wires those.
void TF_Titulo_Pagar_Detalhe::montaPaginaAnexos() {
    cxGridAnexos = poe<TcxGrid>(this, tabAnexos, "cxGridAnexos");
    cxGridAnexosDBTV = Create<TcxGridDBTableView>(this, "cxGridAnexosDBTV");
    cxGridAnexosDBTV->DataController().SetDataSource(&DS_TituloPagarAnexos);
    auto coluna = [this](const char* campo, const char* titulo) {
        return colunaSomenteLeitura(*cxGridAnexosDBTV, "cxGridAnexosDBTV", campo, titulo);
    };
    cxGridAnexosDBTVDESCRICAO = coluna("DESCRICAO", "Descrição");
    cxGridAnexosDBTVNOME_ARQUIVO = coluna("NOME_ARQUIVO", "Arquivo");
    cxGridAnexosDBTVNOME_ARQUIVO->Properties.kind = TcxGridColumnProperties::Hyperlink;
    // A click on the link opens the stored file, while the double click wired further down opens
    // the dialog on the row.
    cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnStartClick = [this](TComponent* s) {
        cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    cxGridAnexos->AddLevel(cxGridAnexosDBTV);
    auto botao = [this](TSpeedButton*& b, const char* nome, const char* caption, const char* dica) {
        b = poe<TSpeedButton>(this, tabAnexos, nome, caption);
        b->SetHint(dica);
    };
    botao(B_AdicionaAnexos, "B_AdicionaAnexos", "&Adiciona", "Adiciona Anexo");
    botao(B_ModificaAnexos, "B_ModificaAnexos", "&Modifica", "Modifica Anexo");
    botao(B_ExcluiAnexos, "B_ExcluiAnexos", "E&xclui   ", "Exclui Anexo");
    PopupMenuAnexos = Create<TPopupMenu>(this, "PopupMenuAnexos");
    AdicionaAnexos1 = framework::AddMenuEntry(*this, *PopupMenuAnexos, "AdicionaAnexos1", "&Adiciona", "Ins");
    ModificaAnexos1 = framework::AddMenuEntry(*this, *PopupMenuAnexos, "ModificaAnexos1", "&Modifica", "Alt+Enter");
    ExcluiAnexos1 = framework::AddMenuEntry(*this, *PopupMenuAnexos, "ExcluiAnexos1", "&Exclui", "Ctrl+Del");
    cxGridAnexos->SetPopupMenu(PopupMenuAnexos);

    B_AdicionaAnexos->OnClick = [this](TComponent* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](TComponent* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](TComponent* s) { B_ExcluiAnexosClick(s); };
    // The entries call the buttons' own handlers. Each of these tests its button's Enabled first,
    // so a shortcut such as Ctrl+Del does nothing while the button is disabled.
    AdicionaAnexos1->OnClick = [this](TComponent* s) { B_AdicionaAnexosClick(s); };
    ModificaAnexos1->OnClick = [this](TComponent* s) { B_ModificaAnexosClick(s); };
    ExcluiAnexos1->OnClick = [this](TComponent* s) { B_ExcluiAnexosClick(s); };
    cxGridAnexosDBTV->OnDblClick = [this](TComponent* s) { cxGridAnexosDBTVDblClick(s); };
    // The entry-invoice page's grids share the change handler.
    DBGridNotaEntrada->OnDblClick = [this](TComponent* s) { cxGridAnexosDBTVDblClick(s); };
    DBGridTipoBaixa->OnDblClick = [this](TComponent* s) { cxGridAnexosDBTVDblClick(s); };

    btnAnexosNota->OnClick = [this](TComponent* s) { B_AnexosNotaEntradaClick(s); };
    btnVencimentos->OnClick = [this](TComponent* s) { btnVencimentosClick(s); };
    PopupMenuNotaEntrada = Create<TPopupMenu>(this, "PopupMenuNotaEntrada");
    Vencimentos1 = framework::AddMenuEntry(*this, *PopupMenuNotaEntrada, "Vencimentos1", "&Vencimentos", "Alt+V");
    Vencimentos1->OnClick = [this](TComponent* s) { btnVencimentosClick(s); };
    DBGridNotaEntrada->SetPopupMenu(PopupMenuNotaEntrada);
}

// Both dialogs must have been created before this runs, since their pointers are used without a
// test.
void TF_Titulo_Pagar_Detalhe::ligaDialogosOcorrenciasAnexos() {
    F_Titulo_Pagar_Detalhe_Ocorrencia->LigaAsOcorrencias(DS_HistoricoOcorrencia);
    F_Titulo_Pagar_Detalhe_Anexos->LigaAosAnexos(DS_TituloPagarAnexos);
}

// ---- buttons ----

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(TComponent*) {
    B_AdicionaAnexos->SetEnabled(true);
    // A closed query counts as having no rows. Adding needs no current row, so that button is
    // enabled regardless.
    const bool tem = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
    B_ModificaAnexos->SetEnabled(tem);
    B_ExcluiAnexos->SetEnabled(tem);
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TComponent*) {
    if (!B_AdicionaAnexos->Enabled()) return;
    // A title only browsed gets no dialog; one being inserted is saved
    // first, so that the attachment has a stored title.
    if (emEdicao()) {
        if (MainTable->State() == db::dsInsert) {
            usuarioGravou_ = true;
            Grava();
            // The save is followed by Edit, so that the user goes on working in a title open for
            // change.
            MainTable->Edit();
        }
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    // With or without a dialog, the title is left in edit state when the click ends.
    if (!emEdicao()) MainTable->Edit();
    // Reopening the rows of the current title brings the grid in line with what the dialog stored
    // or gave up.
    reabreChave(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TComponent*) {
    if (!B_ModificaAnexos->Enabled()) return;
    // Only a title being inserted is saved first; one already stored goes straight to the dialog.
    if (MainTable->State() == db::dsInsert) {
        usuarioGravou_ = true;
        Grava();
        MainTable->Edit();
    }
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TComponent*) {
    if (!B_ExcluiAnexos->Enabled()) return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, mrNone);
    reabreChave(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(TComponent* Sender) { B_ModificaAnexosClick(Sender); }

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TComponent*) {
    // Without a current row there is no key to open the file by, so the click is ignored.
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    // The file is asked for by the row's key and not by its name, so two attachments with equal
    // file names stay apart.
    AbreAnexo("T", Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value(), PastaAnexos(), ProgramaAnexos());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TComponent*) {
    if (!btnAnexosNota->Enabled()) return;
    auto tela = Make<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
    // AbreAnexos runs before the window is shown and its answer decides: on false the window stays
    // closed and the user gets the warning.
    if (tela->AbreAnexos(Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
        tela->ShowModal();
    else
        MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, mbOK);
}

void TF_Titulo_Pagar_Detalhe::btnVencimentosClick(TComponent*) {
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    const db::TField* nota = Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    // A null key or one below 1, such as 0, stands for no invoice, and the click ends without a
    // message.
    if (nota->IsNull() || nota->AsFloat() < 1) return;
    auto tela = Make<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
    // The key has to be set before ShowModal, which returns only when the window is closed.
    tela->pb_Sequencial_Nota_Entrada = nota->AsInteger();
    tela->ShowModal();
}

// ---- the attachment rows' events ----

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(db::TDataSet* d) {
    B_ModificaAnexos->SetEnabled(!d->IsEmpty());
    B_ExcluiAnexos->SetEnabled(!d->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(db::TDataSet* d) {
    // The key is drawn at insert and not at post, because the after-post event files the
    // attachment under it. A cancelled insert leaves a gap in the sequence's numbers.
    d->FieldByName("ID_TITULO_PAGAR_ANEXOS")
        ->SetValue(Value(static_cast<std::int64_t>(core::ProximoSequencial("TORVO_FIN.SQ_TITULO_PAGAR_ANEXOS"))));
    // The link is copied from the title's current record, which is why the add button saves a new
    // title before it opens the dialog.
    d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(db::TDataSet* d) {
    // Abort leaves by exception, so the row is not posted and the after-post event does not run.
    // The file is checked before the description, and one message is shown at a time.
    if (d->FieldByName("NOME_ARQUIVO")->AsString().empty()) {
        MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError, mbOK);
        Abort();
    }
    if (d->FieldByName("DESCRICAO")->AsString().empty()) {
        MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.",
                   mtError, mbOK);
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(db::TDataSet* d) {
    // Inside the dialog's save: the row first, then its file, committed
    // together by the save. The row's cache is settled here so that the
    // save does not apply it a second time; a failure before that leaves it
    // pending, and the save rolls back the row and the file together.
    Q_TituloPagarAnexos.ApplyUpdates();
    TF_Titulo_Pagar_Detalhe_Anexos* dialogo = F_Titulo_Pagar_Detalhe_Anexos;
    // An empty arquivoAnexado means that no new file was chosen, for example when only the
    // description changed; the stored file is then left as it is.
    if (dialogo && !dialogo->arquivoAnexado.empty()) {
        GravaArquivoAnexo(d->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value(), dialogo->arquivoAnexado, LeitorAnexos());
        // Cleared after the write, so that a later post without a new file does not write this one
        // again under another row.
        dialogo->arquivoAnexado.clear();
    }
    Q_TituloPagarAnexos.CommitUpdates();
}

}  // namespace payables
