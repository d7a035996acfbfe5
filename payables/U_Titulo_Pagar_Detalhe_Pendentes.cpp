// The parts of the title detail that belong to pages still to come: the
// payment history's currency panels and captions, the settlements without a
// modality row, and the apportionment's check and cost lines. Each stands
// as a plain default here and is replaced by its page's own unit.
#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace payables {

using platform::Value;

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool Estrangeira) { pnlMoedaEstrangeira->SetVisible(Estrangeira); }

void TF_Titulo_Pagar_Detalhe::LegendasMoeda() {
    const std::string nacional = BuscaCifraMoeda(core::LeConfiguracao("MOEDA_NACIONAL"));
    lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + " (" + nacional + ") ");
    LbNacional->SetCaption(LbNacional->Caption() + " (" + nacional + ")");
    lbMoedaEstrangeira->SetCaption(campo("CIFRA")->AsString());
    const Value indice = campo("CODIGO_INDICE")->Value();
    const Value moedaNacional = core::LeConfiguracao("MOEDA_NACIONAL");
    const bool estrangeira = !indice.isNull() && !moedaNacional.isNull() && indice.asDouble() != moedaNacional.asDouble();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice));
}

void TF_Titulo_Pagar_Detalhe::PaginaHistorico() {}

double TF_Titulo_Pagar_Detalhe::TotalPagoSemModalidade() { return 0; }

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {}

}  // namespace payables
