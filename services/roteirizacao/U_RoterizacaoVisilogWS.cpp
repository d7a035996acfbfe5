/*
 * Describes the routing service as a text table of three operations and hands it, with the
 * endpoint's settings, to the shared port registration.
 */
#include "services/roteirizacao/U_RoterizacaoVisilogWS.h"

#include "services/common/Registration.h"

namespace services::roteirizacao {

namespace {

// One operation to a line: name, typed parameters, then the result type after the arrow.
const char* const operations = R"(
    getRotas SeacAut:string Lote:string status:string codRota:string date:string -> string
    deletePedidosLote SeacAut:string Lote:string Justificativa:string -> string
    getRotasPer SeacAut:string Lote:string status:string codRota:string dateI:string dateF:string -> string
)";

}  // namespace

void RegistraU_RoterizacaoVisilogWS() {
    RegisterPort({"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/%operationName%", true, DeclaredOperations(operations)});
}

}  // namespace services::roteirizacao
