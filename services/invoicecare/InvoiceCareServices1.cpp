/*
 * Hands the invoice service's two lookups to the registration layer, the port with its operations
 * first and then their result types, all read from text tables.
 */
#include "services/invoicecare/InvoiceCareServices1.h"

#include "services/common/Registration.h"

namespace services::invoicecare {

namespace {

// These names recur after the arrows in operations and in the RegisterTypes list, so a rename has
// to reach all three.
const char* const table = R"(
text ObterDadosNFeResult ns http://tempuri.org/
text ObterListagemNFeResult ns http://tempuri.org/
)";

const char* const operations = R"(
    ObterDadosNFe userName:WideString Password:WideString chaveNFe:WideString -> ObterDadosNFeResult
    ObterListagemNFe userName:WideString Password:WideString tipoNfe:Integer PeriodoMesAno:WideString -> ObterListagemNFeResult
)";

}  // namespace

void RegistraInvoiceCareServices1() {
    RegisterPort({"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/%operationName%", true, DeclaredOperations(operations)});
    RegisterTypes(LoadKept(table), {"ObterDadosNFeResult", "ObterListagemNFeResult"});
}

}  // namespace services::invoicecare
