#include "services/invoicecare/InvoiceCareServices1.h"

#include "services/common/Registration.h"

namespace services::invoicecare {

namespace {

const char* const table = R"(
text ObterDadosNFeResult ns http://tempuri.org/
text ObterListagemNFeResult ns http://tempuri.org/
)";

}  // namespace

void RegistraInvoiceCareServices1() {
    RegisterPort({"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/%operationName%", true});
    RegisterTypes(LoadKept(table), {"ObterDadosNFeResult", "ObterListagemNFeResult"});
}

}  // namespace services::invoicecare
