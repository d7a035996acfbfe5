#include "services/common/Units.h"

#include <cstdlib>

#include "services/apisul/ApisulLog.h"
#include "services/averbacao/U_AverbacaoSeguroATM.h"
#include "services/boleto_api/UDeDadosParaJSON.h"
#include "services/cargas/WSCargas.h"
#include "services/cep/WS_CEP.h"
#include "services/cte/WSCTe.h"
#include "services/invoicecare/InvoiceCareServices1.h"
#include "services/mde/WS_MDE.h"
#include "services/mdfe/WSMDFe.h"
#include "services/nfe/WSNFe.h"
#include "services/pamcard/WS_PamCard.h"
#include "services/ravex/WSIntegracaoRavex.h"
#include "services/roteirizacao/U_RoterizacaoVisilogWS.h"
#include "services/safetrace/WSIntegracaoSafeTrace.h"

namespace services {

namespace {

std::vector<std::string>& started() {
    static std::vector<std::string> names;
    return names;
}

HostsDosFornecedores& hosts() {
    static HostsDosFornecedores h;
    return h;
}

std::string hostFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : HostPadraoDoFornecedor;
}

}  // namespace

std::vector<ServiceUnit>& Units() {
    static std::vector<ServiceUnit> units = {
        {"WS_CEP", &cep::RegistraWS_CEP, nullptr, 0},
        {"WSIntegracaoRavex", &ravex::RegistraWSIntegracaoRavex, nullptr, 0},
        {"WSIntegracaoSafeTrace", &safetrace::RegistraWSIntegracaoSafeTrace, nullptr, 0},
        {"WSCargas", &cargas::IniciaWSCargas, nullptr, 0},
        {"WSNFe", &nfe::RegistraWSNFe, nullptr, 0},
        {"WSCTe", &cte::RegistraWSCTe, nullptr, 0},
        {"WSMDFe", &mdfe::RegistraWSMDFe, nullptr, 0},
        {"InvoiceCareServices1", &invoicecare::RegistraInvoiceCareServices1, nullptr, 0},
        {"WS_MDE", &mde::RegistraWS_MDE, nullptr, 0},
        {"U_RoterizacaoVisilogWS", &roteirizacao::RegistraU_RoterizacaoVisilogWS, nullptr, 0},
        {"ApisulLog", &apisul::RegistraApisulLog, nullptr, 0},
        {"WS_PamCard", &pamcard::RegistraWS_PamCard, nullptr, 0},
        {"UDeDadosParaJSON", &boleto_api::ConstroiListas, &boleto_api::LiberaListas, 0},
        {"U_AverbacaoSeguroATM", &averbacao::RegistraU_AverbacaoSeguroATM, nullptr, 0},
    };
    return units;
}

void LeHostsDosFornecedores() {
    HostsDosFornecedores& h = hosts();
    h.monitoramentoEntregas = hostFrom("TORVO_HOST_MONITORAMENTO_ENTREGAS");
    h.cartaoFrete = hostFrom("TORVO_HOST_CARTAO_FRETE");
    h.rastreabilidade = hostFrom("TORVO_HOST_RASTREABILIDADE");
}

void IniciaServicos() {
    LeHostsDosFornecedores();
    for (ServiceUnit& unit : Units()) {
        if (unit.guard-- != 0) continue;
        started().push_back(unit.name);
        if (unit.body) unit.body();
    }
}

void FinalizaServicos() {
    auto& units = Units();
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (++it->guard == 0 && it->release) it->release();
}

const std::vector<std::string>& UnidadesIniciadas() { return started(); }

const HostsDosFornecedores& HostsDeFornecedores() { return hosts(); }

}  // namespace services
