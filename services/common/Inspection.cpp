/*
 * Gathers pointers to the registries, started units, vendor hosts and field lists into one static
 * view, filled again on every call.
 */
#include "services/common/Inspection.h"

const services::ServicesView* torvo_services() {
    namespace b = services::boleto_api;
    static services::ServicesView view{};
    view.invocation = &platform::soap::InvRegistry();
    view.types = &platform::soap::RemClassRegistry();
    view.startedUnits = &services::UnidadesIniciadas();
    view.vendorHosts = &services::HostsDeFornecedores();
    // Same order as the fieldLists comment in ServicesView, since readers pick a list by position.
    const b::TListaCampos* lists[5] = {b::ListaCamposBoleto, b::ListaCamposImpressao, b::ListaCamposCedente,
                                       b::ListaCamposConta, b::ListaCamposConvenio};
    for (int i = 0; i < 5; ++i) view.fieldLists[i] = lists[i];
    return &view;
}
