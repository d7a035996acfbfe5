#include "services/pamcard/WS_PamCard.h"

#include "platform/soap/Remotable.h"
#include "services/common/Registration.h"
#include "services/common/Units.h"

namespace services::pamcard {

namespace {

// Every field unqualified and optional; the list of fields stands unbounded
// directly in the request.
const char* const table = R"(
array responseTO of fieldTO ns {ns}
class requestTO ns {ns}
  field context string flags 9
  field fields responseTO flags 15 items fields
class fieldTO ns {ns}
  field key string flags 9
  field value string flags 9
)";

}  // namespace

void RegistraWS_PamCard() {
    namespace soap = platform::soap;
    const std::string ns = "http://" + HostsDeFornecedores().cartaoFrete;
    const Schema& schema = LoadKept(table, {{"ns", ns}});
    RegisterPort(
        // The answer is the list of fields itself, not a class that holds it.
        {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", ns, "", "", true,
         DeclaredOperations("execute arg0:requestTO -> responseTO")},
        {{"execute",
          R"([ReturnName="return"])",
          soap::ffOptional | soap::ffUnqualified,
          {{"arg0", "", soap::ffUnqualified}, {"return", R"([ArrayItemName="fields"])", soap::ffUnqualified}}}});
    RegisterTypes(schema, {"responseTO", "requestTO", "fieldTO"});
}

}  // namespace services::pamcard
