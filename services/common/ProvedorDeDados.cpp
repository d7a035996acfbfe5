/*
 * Holds the provider operations as a text table, one per line: the name, then parameters as
 * name:type, with var or out as a third part where it applies, and the result type after the
 * arrow. AS_Execute has no arrow.
 */
#include "services/common/ProvedorDeDados.h"

namespace services {

const char* const OperacoesDoProvedorDeDados = R"(
    AS_ApplyUpdates ProviderName:WideString Delta:Variant MaxErrors:Integer OwnerData:Variant:var ErrorCount:Integer:out -> Variant
    AS_GetRecords ProviderName:WideString Count:Integer Options:Integer CommandText:WideString Params:Variant:var OwnerData:Variant:var RecsOut:Integer:out -> Variant
    AS_DataRequest ProviderName:WideString Data:Variant -> Variant
    AS_GetProviderNames -> Variant
    AS_GetParams ProviderName:WideString OwnerData:Variant:var -> Variant
    AS_RowRequest ProviderName:WideString Row:Variant RequestType:Integer OwnerData:Variant:var -> Variant
    AS_Execute ProviderName:WideString CommandText:WideString Params:Variant:var OwnerData:Variant:var
)";

}  // namespace services
