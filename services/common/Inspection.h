#pragma once
// The read-only inspection entry of the outside-service start-up: what this
// load registered and built, for tests and the host to look at.
#include <string>
#include <vector>

#include "platform/base/Visibility.h"
#include "platform/soap/Registries.h"
#include "services/boleto_api/UDeDadosParaJSON.h"
#include "services/common/Units.h"

namespace services {

struct ServicesView {
    const platform::soap::TInvokableClassRegistry* invocation;
    const platform::soap::TRemotableTypeRegistry* types;
    const std::vector<std::string>* startedUnits;
    const HostsDosFornecedores* vendorHosts;
    // ListaCamposBoleto, ListaCamposImpressao, ListaCamposCedente,
    // ListaCamposConta, ListaCamposConvenio as they stand (nullptr: not built).
    const boleto_api::TListaCampos* fieldLists[5];
};

}  // namespace services

extern "C" TORVO_VISIBLE const services::ServicesView* torvo_services();
