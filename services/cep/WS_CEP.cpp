/*
 * Describes the postal-code port and its record types as text tables and registers them, the port
 * with its operations first and the types after.
 */
#include "services/cep/WS_CEP.h"

#include "services/common/ProvedorDeDados.h"
#include "services/common/Registration.h"

namespace services::cep {

namespace {

// The explicit flags 0 matters: without it a WideString field of this class would come out
// optional and nillable.
const char* const table = R"(
# Plain records: every field written whatever its value.
class CepStruct ns urn:ActionWebService
  field cod_munic WideString flags 0
  field cep WideString flags 0
  field endereco WideString flags 0
  field uf WideString flags 0
  field nome_munic WideString flags 0
  field bairro WideString flags 0
array CepStructArray of CepStruct ns urn:ActionWebService
)";

// After the data provider's seven, the postal-code queries.
const char* const operations = R"(
    ConsultaCep pHashAut:WideString cep:WideString pInfo:WideString -> CepStructArray
    ConsultaEndereco pHashAut:WideString endereco:WideString bairro:WideString nome_munic:WideString uf:WideString limit:Integer pInfo:WideString -> CepStructArray
)";

}  // namespace

void RegistraWS_CEP() {
    RegisterPort({"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_SDM-ISDMCep", "utf-8",
                  "urn:U_SDM-ISDMCep#%operationName%", false,
                  DeclaredOperations(std::string(OperacoesDoProvedorDeDados) + operations)});
    RegisterTypes(LoadKept(table), {"CepStruct", "CepStructArray"});
}

}  // namespace services::cep
