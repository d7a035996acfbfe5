#include "services/averbacao/U_AverbacaoSeguroATM.h"

#include "services/common/Registration.h"

namespace services::averbacao {

void RegistraU_AverbacaoSeguroATM() {
    RegisterPort({"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1",
                  "urn:ATMWebSvr#%operationName%", false});
}

}  // namespace services::averbacao
