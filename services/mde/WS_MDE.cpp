/*
 * Describes the received-invoice service to the registration layer: one text table holds the
 * record and its array, another the queries, and a single function passes the port and then the
 * types on. The array type links the two tables, as the result of ConsultaNotasDestinadas.
 */
#include "services/mde/WS_MDE.h"

#include "services/common/ProvedorDeDados.h"
#include "services/common/Registration.h"

namespace services::mde {

namespace {

const char* const table = R"(
# Plain records: every field written whatever its value.
class NFeStruct ns urn:U_SDM
  field chave WideString flags 0
  field situacao WideString flags 0
  field serie WideString flags 0
  field dtautorizacao WideString flags 0
  field dtemissao WideString flags 0
  field dtcancelamento WideString flags 0
  field docdestinatario WideString flags 0
  field nomedestinatario WideString flags 0
  field cnpj WideString flags 0
  field nnf Integer flags 0
  field codnf Integer flags 0
  field xmldestinatario WideString flags 0
  field eventos Integer flags 0
  field email WideString flags 0
array NFeStructArray of NFeStruct ns urn:U_SDM
)";

// After the data provider's seven, the received-invoice queries; the stored
// XML comes back as a single byte, as the interface declares it.
const char* const operations = R"(
    XmlArmazenado grupo:WideString chave:WideString -> Byte
    ConsultaNotasDestinadas grupo:WideString cnpj:WideString datainicial:WideString datafinal:WideString limit:Integer customwhere:WideString -> NFeStructArray
)";

}  // namespace

void RegistraWS_MDE() {
    // The std::string around the shared list makes + join texts, as operations is a plain pointer.
    // The shared operations stay in front, so reordering the operands would change the declared
    // order.
    RegisterPort({"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_SDM-ISDM", "utf-8",
                  "urn:U_SDM-ISDM#%operationName%", false,
                  DeclaredOperations(std::string(OperacoesDoProvedorDeDados) + operations)});
    RegisterTypes(LoadKept(table), {"NFeStruct", "NFeStructArray"});
}

}  // namespace services::mde
