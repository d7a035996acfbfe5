// The title detail's page "Ocorrências": the occurrences of the title, added
// through the occurrence dialog and deleted from the page, each change
// committed at once with the title saved before, then the title read again
// (the server may have changed it on the occurrence's account).
#include <cmath>

#include "core/SharedDatabase.h"
#include "framework/C_Global_Form.h"
#include "payables/ControlesTela.h"
#include "payables/OcorrenciaTituloPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// The columns the update writes; the key and the creation only on insert.
const char* const kColunasOcorrencia[] = {
    "ID_OCORRENCIA_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "DATA", "USUARIO", "COMPLEMENTO", "OBSERVACAO"};

// Insert and update are both built from kColunasOcorrencia, so a column added there reaches the
// two statements together. After the first two names, sets reads "ID_OCORRENCIA_PAGAR =
// :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR".
void montaAtualizacaoOcorrencia(db::TUpdateSQL& u) {
    // colunas and valores start with the key, so the loop can put a comma before each name it
    // appends. sets starts empty because the update leaves the key alone, and so it must skip the
    // comma on its first pass.
    std::string colunas = "ID_HISTORICO_OCORRENCIA", valores = ":ID_HISTORICO_OCORRENCIA", sets;
    for (const char* c : kColunasOcorrencia) {
        colunas += std::string(", ") + c;
        valores += std::string(", :") + c;
        sets += std::string(sets.empty() ? "" : ", ") + c + " = :" + c;
    }
    // DATA_CRIACAO closes the column list here and the value list on the next line. SQL pairs the
    // two by position, so they must be extended at the same place.
    u.InsertSQL().Add("INSERT /*PRG #4044*/ INTO TORVO_FIN.HISTORICO_OCORRENCIA (" + colunas + ", DATA_CRIACAO)");
    u.InsertSQL().Add("VALUES (" + valores + ", :DATA_CRIACAO)");
    u.ModifySQL().Add("UPDATE /*PRG #4044*/ TORVO_FIN.HISTORICO_OCORRENCIA SET " + sets);
    u.ModifySQL().Add(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA");
    u.DeleteSQL().Add("DELETE /*PRG #4044*/ FROM TORVO_FIN.HISTORICO_OCORRENCIA");
    u.DeleteSQL().Add(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA");
}

// Copies the current row of q into a plain record for the deletion checks. The delete button and
// the before-delete event both use it, so they judge the same fields. The cursor must stand on the
// row to be deleted, and each field named here must stay in the select of Q_HistoricoOcorrencia.
// ID_OCORRENCIA_LOGISTICA comes from a left join and is null when no logistic occurrence points to
// the row.
OcorrenciaExcluida linhaExcluida(const db::TDataSet& q) {
    OcorrenciaExcluida o;
    o.idOcorrenciaLogistica = q.FieldByName("ID_OCORRENCIA_LOGISTICA")->Value();
    o.sequencialNotaEntrada = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    o.origem = q.FieldByName("ORIGEM")->AsString();
    o.observacao = q.FieldByName("OBSERVACAO")->AsString();
    o.idOcorrenciaPagar = q.FieldByName("ID_OCORRENCIA_PAGAR")->Value();
    o.sequencialTituloPagar = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    o.dataCriacao = q.FieldByName("DATA_CRIACAO")->Value();
    return o;
}

}  // namespace

// Creates the controls first and wires them last, since the handlers are set on objects that must
// already exist. The grid draws from DS_HistoricoOcorrencia, which montaConsultasOcorrenciasAnexos
// ties to Q_HistoricoOcorrencia.
void TF_Titulo_Pagar_Detalhe::montaPaginaOcorrencias() {
    DBGrid4 = poe<TDBGrid>(this, TabSheet5, "DBGrid4");
    DBGrid4->SetDataSource(&DS_HistoricoOcorrencia);
    DBGrid4->ReadOnlyGrid = true;
    // The order of this list is the order of the grid's columns, and DBGrid4CellClick picks its
    // column by position, so a column inserted or moved here changes which one reacts to the
    // click.
    for (const auto& [campo, titulo] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ID_HISTORICO_OCORRENCIA", "Id"},
                                                                    {"DATA", "Data"},
                                                                    {"USUARIO", "Usuário"},
                                                                    {"ID_OCORRENCIA_PAGAR", "Ocorrência"},
                                                                    {"DESCRICAO_OCORRENCIA", "Descrição"},
                                                                    {"COMPLEMENTO", "Complemento"},
                                                                    {"OBSERVACAO_MOSTRAR", "Observação"}}) {
        TColumn* c = DBGrid4->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
        c->ReadOnly = true;
    }
    b_add_ocorrencia = poe<TSpeedButton>(this, TabSheet5, "b_add_ocorrencia", "Adiciona");
    b_del_ocorrencia = poe<TSpeedButton>(this, TabSheet5, "b_del_ocorrencia", "Exclui");
    PopupMenuOcorrencia = Create<TPopupMenu>(this, "PopupMenuOcorrencia");
    Adiciona2 = framework::AddMenuEntry(*this, *PopupMenuOcorrencia, "Adiciona2", "Adiciona", "Ins");
    Exclui2 = framework::AddMenuEntry(*this, *PopupMenuOcorrencia, "Exclui2", "Exclui", "Ctrl+Del");
    DBGrid4->SetPopupMenu(PopupMenuOcorrencia);

    b_add_ocorrencia->OnClick = [this](TComponent* s) { b_add_ocorrenciaClick(s); };
    b_del_ocorrencia->OnClick = [this](TComponent* s) { b_del_ocorrenciaClick(s); };
    Adiciona2->OnClick = [this](TComponent* s) { Adiciona2Click(s); };
    Exclui2->OnClick = [this](TComponent* s) { Exclui2Click(s); };
    DBGrid4->OnCellClick = [this](TColumn* c) { DBGrid4CellClick(c); };
}

// Prepares the occurrence and attachment queries without opening them: SQL, update statements and
// row events. The key parameters get their values later, when a title is at hand.
void TF_Titulo_Pagar_Detalhe::montaConsultasOcorrenciasAnexos() {
    db::TQuery& q = Q_HistoricoOcorrencia;
    q.SetName("Q_HistoricoOcorrencia");
    q.SetDatabaseName(core::kDatabaseName);
    // The left joins keep an occurrence in the list even when its type or a logistic occurrence is
    // not found. OBSERVACAO is the whole text for editing, OBSERVACAO_MOSTRAR its first 250
    // characters for the grid.
    for (const char* l :
         {"SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA,",
          "       H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,",
          "       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,",
          "       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA",
          "  FROM TORVO_FIN.HISTORICO_OCORRENCIA H",
          "  LEFT JOIN TORVO_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR",
          "  LEFT JOIN TORVO_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA",
          " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
          " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR"})
        q.SQL().Add(l);
    // With cached updates a post stays in memory until the updates are applied. The select joins
    // three tables, so the update object supplies the statements that write to
    // HISTORICO_OCORRENCIA alone.
    q.SetCachedUpdates(true);
    montaAtualizacaoOcorrencia(Upd_HistoricoOcorrencia);
    q.SetUpdateObject(&Upd_HistoricoOcorrencia);
    q.AfterInsert = [this](db::TDataSet* d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    q.BeforePost = [this](db::TDataSet* d) { Q_HistoricoOcorrenciaBeforePost(d); };
    q.AfterPost = [this](db::TDataSet* d) { Q_HistoricoOcorrenciaAfterPost(d); };
    q.BeforeDelete = [this](db::TDataSet* d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
    DS_HistoricoOcorrencia.SetDataSet(&q);

    db::TQuery& a = Q_TituloPagarAnexos;
    a.SetName("Q_TituloPagarAnexos");
    a.SetDatabaseName(core::kDatabaseName);
    for (const char* l :
         {"SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO",
          "  FROM TORVO_FIN.TITULO_PAGAR_ANEXOS", " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"})
        a.SQL().Add(l);
    a.SetCachedUpdates(true);
    UPD_TituloPagarAnexos.InsertSQL().Add(
        "INSERT INTO TORVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO)");
    UPD_TituloPagarAnexos.InsertSQL().Add(
        "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)");
    // The key is among the columns set, so the WHERE clause looks for its old value; with the new
    // one, a row whose key was changed would not be found.
    UPD_TituloPagarAnexos.ModifySQL().Add(
        "UPDATE TORVO_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS, "
        "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO");
    UPD_TituloPagarAnexos.ModifySQL().Add(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS");
    UPD_TituloPagarAnexos.DeleteSQL().Add("DELETE FROM TORVO_FIN.TITULO_PAGAR_ANEXOS");
    UPD_TituloPagarAnexos.DeleteSQL().Add(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS");
    a.SetUpdateObject(&UPD_TituloPagarAnexos);
    a.AfterOpen = [this](db::TDataSet* d) { Q_TituloPagarAnexosAfterOpen(d); };
    a.AfterInsert = [this](db::TDataSet* d) { Q_TituloPagarAnexosAfterInsert(d); };
    a.BeforePost = [this](db::TDataSet* d) { Q_TituloPagarAnexosBeforePost(d); };
    a.AfterPost = [this](db::TDataSet* d) { Q_TituloPagarAnexosAfterPost(d); };
}

// ---- buttons and pop-up ----

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TComponent*) {
    // 1. The occurrence never refers to an unsaved title.
    const bool inserindo = MainTable->State() == db::dsInsert;
    // A title being inserted is saved whatever its state; one being edited is saved only while
    // DATA_BAIXA is null. A title with that date filled goes straight to the dialog, with its
    // pending edits unsaved.
    if (inserindo || (campo("DATA_BAIXA")->IsNull() && MainTable->State() == db::dsEdit)) {
        usuarioGravou_ = true;
        Grava();
        MainTable->Edit();
    }
    // 2.
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // 3.
    RecarregaTitulo();
    // Edit is asked for only if the reload left the title outside an editing state, so the user
    // can go on changing it after the dialog closes.
    if (!emEdicao()) MainTable->Edit();
    reabreChave(Q_HistoricoOcorrencia, "sequencial_titulo_pagar");
}

// The permission check comes before the save, so a refused user causes no write to the title. No
// result of the checks is read here, so a refusal can stop the deletion only by throwing.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TComponent*) {
    // Nothing to delete on an empty page.
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
    // 1.
    VerificaPermissaoExcluirOcorrencia(Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_PAGAR")->Value());
    // 2.
    if (campo("DATA_BAIXA")->IsNull() && MainTable->State() == db::dsEdit) {
        usuarioGravou_ = true;
        Grava();
        MainTable->Edit();
    }
    // 3.
    VerificaOcorrenciaLogistica(linhaExcluida(Q_HistoricoOcorrencia));
    // 4. The before-delete checks run inside the delete.
    F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    // 5.
    RecarregaTitulo();
    if (!emEdicao()) MainTable->Edit();
}

// The menu entry has its own shortcut and could fire while the button is disabled. Testing the
// button lets one enabled state govern both ways in.
void TF_Titulo_Pagar_Detalhe::Adiciona2Click(TComponent* Sender) {
    if (b_add_ocorrencia->Enabled()) b_add_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::Exclui2Click(TComponent* Sender) {
    if (b_del_ocorrencia->Enabled()) b_del_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn* Column) {
    if (!Column || Column->Index() != 4) return;
    db::TQuery& q = Q_HistoricoOcorrencia;
    if (!q.Active() || q.IsEmpty()) return;
    // The viewer gets the shortened text from the query, at most 250 characters, and does not open
    // for an empty one.
    const std::string texto = q.FieldByName("OBSERVACAO_MOSTRAR")->AsString();
    if (texto.empty()) return;
    {
        auto visor = Make<TF_Titulo_Pagar_Ocorrencia>("F_Titulo_Pagar_Ocorrencia");
        visor->mObservacao->Lines().Add(texto);
        visor->ShowModal();
    }
    // Edit is called only from browse, so a row already being inserted or edited keeps its state.
    if (q.State() == db::dsBrowse) q.Edit();
}

// ---- the occurrence rows' events ----

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(db::TDataSet* d) {
    // The server's clock is read once, so both dates come from the same instant. With agora at
    // 45000.75 days, DATA becomes 45000, the day without its time, and DATA_CRIACAO keeps
    // 45000.75, which the list is sorted by.
    const DateTime agora = core::DataServidor();
    d->FieldByName("ID_HISTORICO_OCORRENCIA")
        ->SetValue(Value(static_cast<std::int64_t>(core::ProximoSequencial("torvo_fin.sq_historico_ocorrencia"))));
    // The row takes the key from the title's current record, which is why b_add_ocorrenciaClick
    // saves a new title before it opens the dialog.
    d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    d->FieldByName("USUARIO")->SetAsString(core::UsuarioBancoDados());
    d->FieldByName("DATA")->SetAsDateTime(DateTime(std::floor(agora.days())));
    d->FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
}

// The EAbort is caught just to put the focus back on the occurrence in the dialog, then thrown
// again; swallowing it would let the refused row be posted. Other exceptions pass through without
// moving the focus.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::TDataSet* d) {
    try {
        VerificaOcorrenciaAntesGravar(d->FieldByName("ID_OCORRENCIA_PAGAR")->Value(),
                                      d->FieldByName("COMPLEMENTO")->Value());
    } catch (const EAbort&) {
        if (F_Titulo_Pagar_Detalhe_Ocorrencia) F_Titulo_Pagar_Detalhe_Ocorrencia->FocaOcorrencia();
        throw;
    }
}

// The audit text is built from the title, not from the posted row, and handed to the list form
// when that form exists.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(db::TDataSet*) {
    if (F_Titulo_Pagar) F_Titulo_Pagar->Log_Torvo = TextoAuditoriaTitulo(titulo());
}

// Runs while the row is still current, so linhaExcluida can read it. An exception from the check
// leaves the row in place.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::TDataSet* d) {
    VerificaExclusaoOcorrencia(linhaExcluida(*d));
}

}  // namespace payables
