// The list's receipt command: the selected titles staged under key 0, then
// the receipt screen's layout for them.
#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

void TF_Titulo_Pagar::B_ReciboClick(TComponent* Sender) {
    db::TQuery& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    TBookmarkList& marcados = DBGrid1->SelectedRows();
    // The current row must itself be marked, because the company, title number and payment date
    // used further down are read from it.
    if (marcados.Count() == 0 || !marcados.CurrentRowSelected()) {
        MessageDlg("ATENÇÃO: É necessário selecionar o(s) Título(s) !", mtInformation, mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    // Key 0 is emptied first, so titles staged by an earlier receipt do not join this one.
    core::LimpaClausulaIn(0);
    {
        const db::TDataSet::TBookmark atual = q.GetBookmark();
        q.DisableControls();
        // The destructor returns to the user's row and re-enables the controls even if staging
        // throws. The enclosing block ends before the code below reads q, which by then is back on
        // that row.
        struct Volta {
            db::TQuery& q;
            db::TDataSet::TBookmark atual;
            ~Volta() {
                if (q.BookmarkValid(atual)) q.GotoBookmark(atual);
                q.EnableControls();
            }
        } volta{q, atual};
        for (int i = 0; i < marcados.Count(); ++i) {
            q.GotoBookmark(marcados.Items(i));
            core::InsereClausulaIn(0, Value(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger()));
        }
    }
    TF_Titulo_Pagar_DataPagamento& r = *F_Titulo_Pagar_DataPagamento;
    const Value empresa = q.FieldByName("CODIGO_EMPRESA")->Value();
    for (db::TQuery* e : {&r.Q_Empresa_Report, &r.Q_Firma}) {
        e->Close();
        e->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        e->Open();
    }
    const std::string leiaute = TF_Titulo_Pagar_DataPagamento::LeiauteConfigurado();
    rpt::TReport& relatorio = r.RelatorioDoLeiaute(leiaute);
    // Shared by the layouts that need a payment. An empty result is tested before the amount is
    // read, and a null, zero or negative amount is refused too.
    auto comPagamento = [&] {
        r.Q_Recibo.Close();
        r.Q_Recibo.Open();
        r.ReabrePagamento(r.Q_Recibo.IsEmpty() ? Value() : r.Q_Recibo.FieldByName("CODIGO_FORNECEDOR")->Value());
        const db::TField* pago = r.Q_Pagamento.FieldByName("VALOR_PAGO");
        if (r.Q_Pagamento.IsEmpty() || pago->IsNull() || pago->AsFloat() <= 0) {
            MessageDlg("Não existe pagamento para o título " + q.FieldByName("NUMERO_TITULO")->AsString() + "!",
                       mtWarning, mbOK);
            return false;
        }
        return true;
    };
    // B, E and F need only a payment; C and D first ask for a date; any other layout opens its own
    // query without a payment check.
    if (leiaute == "LAYOUT_B" || leiaute == "LAYOUT_F" || leiaute == "LAYOUT_E") {
        if (!comPagamento()) return;
    } else if (leiaute == "LAYOUT_C" || leiaute == "LAYOUT_D") {
        const Value data = r.UltimaDataPagamento(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        if (data.isNull()) {
            MessageDlg("Não existe Pagamento nesta data!", mtWarning, mbOK);
            return;
        }
        // The latest payment date is only the dialog's starting value; anything but OK ends the
        // command.
        r.data_pagamento->SetDate(data.asDate());
        if (r.ShowModal() != mrOk) return;
        if (!comPagamento()) return;
    } else {
        r.Q_Recibo_layoutA.Close();
        r.Q_Recibo_layoutA.Open();
    }
    MostraRecibo(this, relatorio, Sender == B_Recibo ? "Screen" : "Printer");
}

}  // namespace payables
