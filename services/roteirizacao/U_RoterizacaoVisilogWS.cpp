#include "services/roteirizacao/U_RoterizacaoVisilogWS.h"

#include "services/common/Registration.h"

namespace services::roteirizacao {

void RegistraU_RoterizacaoVisilogWS() {
    RegisterPort({"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/%operationName%", true});
}

}  // namespace services::roteirizacao
