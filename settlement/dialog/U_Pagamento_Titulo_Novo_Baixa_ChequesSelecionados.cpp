/*
 * Shows the received cheques chosen for a settlement as a grid and drives the database procedures
 * that settle them. The choice itself lives in scratch key 9 of TORVO.CLAUSULA_IN, so adding or
 * removing a cheque changes rows there and the query is then reopened to show the result. Company
 * and local are read from the settlement screen's combos whenever the query opens and again for
 * the picker and the settlement call. The settlement methods take the transaction id from their
 * caller, and the amount they pass on is the total of the open list.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequesSelecionados.h"

#include <cmath>
#include <cstdint>

#include "core/SharedDatabase.h"
#include "framework/C_Global_Form.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {
double codigo(TDBLookupComboBox* combo) { return interno::Numero(combo->KeyValue()); }
}  // namespace

// Wires the query, grid, buttons and popup menu but leaves the query closed; until it is opened
// the list yields no keys and a total of 0. The handlers capture this, so the panel must stay at
// the same address for as long as the query and controls can fire.
TPainelChequesSelecionados::TPainelChequesSelecionados(TForm& Dialogo, TWinControl* Pai, TF_Pagamento_Titulo_Novo& Tela)
    : dialogo_(Dialogo), tela_(Tela) {
    Q_ChequesSelecionados.SetName("Q_ChequesSelecionados");
    Q_ChequesSelecionados.SetDatabaseName("Data_Base");
    Q_ChequesSelecionados.SetCachedUpdates(true);
    // The analytic sum puts the grand total on every row: cheques updated to 100.00 and 250.50
    // both carry TOTAL_VALOR 350.50. The ordering sits outside the subquery because SqlCheques
    // returns none.
    Q_ChequesSelecionados.SQL().SetText("SELECT X.*, SUM(X.VALOR_ATUALIZADO) OVER () TOTAL_VALOR FROM (\n" +
                                        SqlCheques("0", true, "") +
                                        ") X\n ORDER BY X.SEQUENCIAL_CHEQUE_PRE, X.CODIGO_BANCO");
    Q_ChequesSelecionados.BeforeOpen = [this](db::TDataSet* d) { Q_ChequesSelecionadosBeforeOpen(d); };
    Q_ChequesSelecionados.AfterOpen = [this](db::TDataSet* d) { Q_ChequesSelecionadosAfterOpen(d); };
    DS_ChequesSelecionados.SetDataSet(&Q_ChequesSelecionados);

    Grid_ChequesSelecionados = Create<TcxGrid>(&Dialogo, "Grid_ChequesSelecionados");
    Grid_ChequesSelecionados->SetParent(Pai);
    View_ChequesSelecionados = Create<TcxGridDBTableView>(&Dialogo, "View_ChequesSelecionados");
    Grid_ChequesSelecionados->AddLevel(View_ChequesSelecionados);
    View_ChequesSelecionados->DataController().SetDataSource(&DS_ChequesSelecionados);
    // clang-format off
    for (const auto& [campo, caption] : std::vector<std::pair<std::string, std::string>>{
             {"CODIGO_EMPRESA", "Empresa"},
             {"SEQUENCIAL_CHEQUE_PRE", "Chave"},
             {"CODIGO_BANCO", "Banco"},
             {"CODIGO_AGENCIA", "Agência"},
             {"NUMERO_CONTA", "Conta"},
             {"NUMERO_CHEQUE", "Cheque"},
             {"DATA_VENCIMENTO", "Vencimento"},
             {"RAZAO_SOCIAL_CLIENTE", "Sacado"},
             {"VALOR", "Valor"},
             {"VALOR_ABERTO", "Valor Aberto"},
             {"VALOR_ATUALIZADO", "Valor Atualizado"}}) {
        TcxGridColumn* c = View_ChequesSelecionados->CreateColumn();
        c->FieldName = campo;
        c->Caption = caption;
    }
    // clang-format on
    View_ChequesSelecionados->OnDblClick = [this](TComponent* s) { btn_AdicionaChequeClick(s); };
    btn_AdicionaCheque = Create<TButton>(&Dialogo, "btn_AdicionaCheque");
    btn_AdicionaCheque->SetParent(Pai);
    btn_AdicionaCheque->SetCaption("Adicionar");
    btn_AdicionaCheque->OnClick = [this](TComponent* s) { btn_AdicionaChequeClick(s); };
    btn_ExcluiCheque = Create<TButton>(&Dialogo, "btn_ExcluiCheque");
    btn_ExcluiCheque->SetParent(Pai);
    btn_ExcluiCheque->SetCaption("Exclui");
    btn_ExcluiCheque->OnClick = [this](TComponent* s) { btn_ExcluiChequeClick(s); };
    PopupMenu_Cheques = Create<TPopupMenu>(&Dialogo, "PopupMenu_Cheques");
    Adcionar1 = framework::AddMenuEntry(Dialogo, *PopupMenu_Cheques, "Adcionar1", "&Adcionar", "");
    Adcionar1->OnClick = [this](TComponent* s) { btn_AdicionaChequeClick(s); };
    // The dialog's title list has its own "Exclui1".
    Exclui2 = framework::AddMenuEntry(Dialogo, *PopupMenu_Cheques, "Exclui2", "&Exclui", "");
    Exclui2->OnClick = [this](TComponent* s) { btn_ExcluiChequeClick(s); };
    Grid_ChequesSelecionados->SetPopupMenu(PopupMenu_Cheques);
}

// Binds the combos' current values on every open, so a change of company or local reaches the list
// only when it is reopened.
void TPainelChequesSelecionados::Q_ChequesSelecionadosBeforeOpen(db::TDataSet*) {
    Q_ChequesSelecionados.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo(tela_.DBLookupComboBox2));
    Q_ChequesSelecionados.ParamByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(codigo(tela_.DBLookupComboBox1));
}

// Only the display changes, 1234.5 showing with thousands grouped and two decimals; AsFloat still
// returns the unrounded value used for the total.
void TPainelChequesSelecionados::Q_ChequesSelecionadosAfterOpen(db::TDataSet*) {
    for (const char* f : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
        Q_ChequesSelecionados.FieldByName(f)->SetDisplayFormat("##,###,##0.00");
}

// A query already open would keep its old rows, so it is closed first; opening it binds the
// parameters again and recomputes the total.
void TPainelChequesSelecionados::Reabre() {
    Q_ChequesSelecionados.Close();
    Q_ChequesSelecionados.Open();
}

// Returns the keys in list order, or an empty vector when the list is closed.
std::vector<double> TPainelChequesSelecionados::ChequesSelecionados() {
    std::vector<double> chaves;
    if (!Q_ChequesSelecionados.Active()) return chaves;
    // The loop moves the same cursor the grid shows, so the row is remembered and the controls are
    // detached until it is restored; otherwise the user's selection would jump to the end.
    const int atual = Q_ChequesSelecionados.RecNo();
    Q_ChequesSelecionados.DisableControls();
    for (Q_ChequesSelecionados.First(); !Q_ChequesSelecionados.Eof(); Q_ChequesSelecionados.Next())
        chaves.push_back(Q_ChequesSelecionados.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsFloat());
    // An empty list has no row to return to, hence the check for a positive number.
    if (atual > 0) Q_ChequesSelecionados.SetRecNo(atual);
    Q_ChequesSelecionados.EnableControls();
    return chaves;
}

// Sums the updated values, not the face values, despite the name. Any row will do, since all of
// them carry the same total.
double TPainelChequesSelecionados::TotalValor() {
    if (!Q_ChequesSelecionados.Active() || Q_ChequesSelecionados.IsEmpty()) return 0;
    return Q_ChequesSelecionados.FieldByName("TOTAL_VALOR")->AsFloat();
}

void TPainelChequesSelecionados::btn_AdicionaChequeClick(TComponent*) {
    auto* picker = Create<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>(
        &dialogo_, "F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro");
    picker->codigo_empresa = codigo(tela_.DBLookupComboBox2);
    picker->codigo_empresa_local = codigo(tela_.DBLookupComboBox1);
    // Lets the picker refresh this list after it has stored the ticked cheques.
    picker->ReabreChequesSelecionados = [this] { Reabre(); };
    // Declared before ShowModal so that the picker is released however the modal call ends, and
    // each click starts with a new one.
    FreeOnExit libera(picker);
    picker->ShowModal();
}

void TPainelChequesSelecionados::btn_ExcluiChequeClick(TComponent*) {
    if (!Q_ChequesSelecionados.Active() || Q_ChequesSelecionados.IsEmpty()) return;
    // The key is taken before the question is shown, so the delete refers to the row that was
    // current at the click.
    const double removido = Q_ChequesSelecionados.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsFloat();
    if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Only the removed cheque's row: key 9 also holds the suppliers' CNPJs
    // the settlement's start staged for the advance balances.
    interno::Executa("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE = 9 AND NUMERO = :NUMERO",
                     {{"NUMERO", Value(removido)}});
    Reabre();
}

// Passes the company, local and base date for the given settlement id. The COMMIT is inside the
// block, as in the three methods below, so a later rollback by the caller does not undo this step.
void TPainelChequesSelecionados::gera_transacao_liquidacao_chq(double P_id_transacao_liquidacao) {
    interno::Executa(
        "BEGIN\n"
        "  TORVO_FIN.pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq(:id_transacao_liquidacao_cheque,\n"
        "    :codigo_empresa, :codigo_empresa_local, :data_base);\n"
        "  COMMIT;\n"
        "END;",
        {{"id_transacao_liquidacao_cheque", Value(P_id_transacao_liquidacao)},
         {"codigo_empresa", Value(codigo(tela_.DBLookupComboBox2))},
         {"codigo_empresa_local", Value(codigo(tela_.DBLookupComboBox1))},
         {"data_base", Value(platform::DateTime(std::floor(core::DataServidor().days())))}});
}

// Draws its own id from the sequence and links it to the caller's transaction. The list must still
// be open here, because a closed one makes the amount sent 0; the change value is always sent as
// 0.
void TPainelChequesSelecionados::gera_transacao_tipo_baixa_chq(double P_id_transacao_liquidacao) {
    const double id = core::ProximoSequencial("TORVO_FIN.sq_transacao_tipo_baixa_cheque");
    interno::Executa(
        "BEGIN\n"
        "  TORVO_FIN.pkg_transacao_liquidacao_chq.gera_transacao_tipo_baixa_chq(:id_transacao_tipo_baixa,\n"
        "    :id_transacao_liquidacao, :codigo_tipo_baixa, :valor, :valor_troco_cheque);\n"
        "  COMMIT;\n"
        "END;",
        {{"id_transacao_tipo_baixa", Value(id)},
         {"id_transacao_liquidacao", Value(P_id_transacao_liquidacao)},
         {"codigo_tipo_baixa", tela_.Q_Pagamento_Titulo.FieldByName("CODIGO_TIPO_BAIXA")->Value()},
         {"valor", Value(TotalValor())},
         {"valor_troco_cheque", Value(0)}});
}

// Takes nothing from the list on screen; the transaction id is its only input.
void TPainelChequesSelecionados::liquidacao_Cheques(double P_id_transacao_liquidacao) {
    interno::Executa(
        "BEGIN\n"
        "  TORVO_FIN.pkg_transacao_liquidacao_chq.liquidacao_Cheques(:id_transacao_liquidacao);\n"
        "  COMMIT;\n"
        "END;",
        {{"id_transacao_liquidacao", Value(P_id_transacao_liquidacao)}});
}

// Cancels by transaction id in a block that commits by itself, and only afterwards clears the
// scratch rows.
void TPainelChequesSelecionados::cancel_transacaoliquidacao_chq(double v_id_transacao_liquidacao) {
    interno::Executa(
        "BEGIN\n"
        "  TORVO_FIN.pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq(:id_transacao_liquidacao);\n"
        "  COMMIT;\n"
        "END;",
        {{"id_transacao_liquidacao", Value(v_id_transacao_liquidacao)}});
    // This is key 2, not key 9 where the chosen cheques are kept.
    core::LimpaClausulaIn(2);
}

}  // namespace settlement
