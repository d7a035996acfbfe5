/*
 * Lists supplier credits in a grid and opens the selected one in a borrowed detail form. The
 * constructor ties grid, data source and query together and sets the SQL but leaves the query
 * closed, so AbreCreditos has to run before there are rows. Button and double click share
 * b_detalhesClick, which hands the current row's supplier, date and id to a temporary
 * TF_IdentificacaoCreditoPagar.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Credito.h"

#include "core/ScreenControl.h"
#include "payables/ControlesTela.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/credit/U_IdentificacaoCreditoPagar.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;

TF_Pagamento_Titulo_Novo_Baixa_Credito::TF_Pagamento_Titulo_Novo_Baixa_Credito()
    : TForm("TF_Pagamento_Titulo_Novo_Baixa_Credito") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa_Credito", "TForm");
    SetCaption("Créditos");
    DBGrid1 = poe<TDBGrid>(this, this, "DBGrid1");
    b_detalhes = poe<TSpeedButton>(this, this, "b_detalhes", "&Detalhes");
    b_detalhes->SetHint("Exibir detalhes do titulo");
    B_Sair = poe<TSpeedButton>(this, this, "B_Sair", "&Sair");
    DBGrid1->SetDataSource(&DS_Credito);
    DS_Credito.SetDataSet(&Q_Credito);
    for (auto [campo, titulo] :
         {std::pair{"DATA", "Data"}, std::pair{"CODIGO_FORNECEDOR", "Fornecedor"},
          std::pair{"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}, std::pair{"DOCUMENTO", "Documento"},
          std::pair{"CIFRA_INDICE", "Moeda"}, std::pair{"VALOR", "Valor"}, std::pair{"VALOR_PENDENTE", "Pendente"}}) {
        TColumn* c = DBGrid1->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
    }
    Q_Credito.SetName("Q_Credito");
    Q_Credito.SetDatabaseName("Data_Base");
    Q_Credito.SQL().SetText(
        SqlCredito("   AND C.DATA_IDENTIFICACAO IS NULL\n"
                   "   AND C.CODIGO_FORNECEDOR IN (SELECT TP.CODIGO_FORNECEDOR FROM TORVO_FIN.TEMP_PAGAMENTO TP)\n",
                   "C.CODIGO_FORNECEDOR, C.DATA, NS.NUMERO_NOTA_SAIDA"));
    // Set on opening because the fields exist once the query is open, and AbreCreditos closes and
    // reopens it.
    Q_Credito.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR", "VALOR_PENDENTE"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
    };
    b_detalhes->OnClick = [this](TComponent* s) { b_detalhesClick(s); };
    DBGrid1->OnDblClick = [this](TComponent* s) { b_detalhesClick(s); };
    B_Sair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
}

bool TF_Pagamento_Titulo_Novo_Baixa_Credito::AbreCreditos() {
    // Open on a query already open would read nothing new; the Close makes a second call see the
    // present rows of TEMP_PAGAMENTO.
    Q_Credito.Close();
    Q_Credito.Open();
    return !Q_Credito.IsEmpty();
}

void TF_Pagamento_Titulo_Novo_Baixa_Credito::b_detalhesClick(TComponent*) {
    if (!Q_Credito.Active() || Q_Credito.IsEmpty()) return;
    auto* identificacao = Create<TF_IdentificacaoCreditoPagar>(this, "F_IdentificacaoCreditoPagar");
    // Owns the temporary form until the method ends, by return or exception; d belongs to that
    // form and must not be kept beyond ShowModal.
    FreeOnExit libera(identificacao);
    identificacao->AbreCredito(Q_Credito.FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
                               Q_Credito.FieldByName("DATA")->AsDateTime(),
                               Q_Credito.FieldByName("ID_CREDITO_PAGAR")->AsFloat());
    TF_IdentificacaoCreditoPagarDetalhe& d = *identificacao->F_IdentificacaoCreditoPagarDetalhe;
    core::HabilitaControles(&d, false);
    // Comes after the general switch-off, which covers this button too; in the other order the
    // modal form would have no working exit button.
    d.B_Sair->SetEnabled(true);
    d.Novo1->SetVisible(false);
    d.Grava1->SetVisible(false);
    d.Grava1->SetEnabled(false);
    d.MainTable = &identificacao->Q_Credito;
    d.ShowModal();
}

}  // namespace settlement
