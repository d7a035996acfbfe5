/*
 * Opens a payable title for viewing from the settlement: it makes a title list of its own, opens
 * that list's query on the company and key given, and runs the title detail over the row found.
 * The detail is reached through its own global pointer, so the list must be made before the detail
 * is touched. Its controls are first disabled as a whole, and then the few that a viewer needs are
 * turned back on, before the modal call.
 */
#include "settlement/TituloSomenteLeitura.h"

#include "core/ScreenControl.h"
#include "core/SharedDatabase.h"
#include "framework/GlobaisDaTela.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;

void MostraTituloSomenteLeitura(double CodigoEmpresa, double SequencialTituloPagar) {
    // The detail reaches its list through the global; a title list the
    // host had open is the global one again once this one is freed, also
    // after an error.
    framework::GlobaisDaTela globais;
    payables::TF_Titulo_Pagar* const lista =
        globais.Aponta(payables::F_Titulo_Pagar, Create<payables::TF_Titulo_Pagar>(&Application(), ""));
    lista->ConsultaDaBaixa = true;
    db::TQuery& q = lista->Q_TituloPagar;
    q.Close();
    q.ParamByName("EMPRESA").SetAsFloat(CodigoEmpresa);
    q.ParamByName("USUARIO").SetAsString(core::UsuarioBancoDados());
    q.ParamByName("CHAVE").SetAsFloat(SequencialTituloPagar);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString("S");
    q.Open();
    payables::TF_Titulo_Pagar_Detalhe& d = *payables::F_Titulo_Pagar_Detalhe;
    core::HabilitaControles(&d, false);
    d.B_Sair->SetEnabled(true);
    d.Novo1->SetVisible(false);
    d.AdrockDBCalcEdit4->SetReadOnly(true);
    d.Grava1->SetVisible(false);
    d.Grava1->SetEnabled(false);
    for (TDBMemo* m : {d.edmObservacao, d.edmObservacaoPagEletronico}) {
        m->SetEnabled(true);
        m->SetReadOnly(true);
        m->SetColor(clBtnFace);
    }
    // The empty query is tested first, so the two fields are read just when there is a row.
    d.AtivaOuDesativa = q.IsEmpty() || q.FieldByName("EXISTE_APROVACAO")->AsFloat() == 0 ||
                        q.FieldByName("EXISTE_VISTO")->AsFloat() == 0;
    d.ShowModal();
}

}  // namespace settlement
