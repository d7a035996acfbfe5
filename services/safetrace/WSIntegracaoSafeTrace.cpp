/*
 * Registers a port with a single operation, whose namespace is put together when the function
 * runs, from the scheme, the supplier's host and a closing slash.
 */
#include "services/safetrace/WSIntegracaoSafeTrace.h"

#include "services/common/Registration.h"
#include "services/common/Units.h"

namespace services::safetrace {

void RegistraWSIntegracaoSafeTrace() {
    RegisterPort({"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
                  "http://" + HostsDeFornecedores().rastreabilidade + "/", "UTF-8", "", true,
                  DeclaredOperations("xml xml:WideString codigoEmpresa:WideString senha:WideString -> WideString")});
}

}  // namespace services::safetrace
