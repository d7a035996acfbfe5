#pragma once
// The cargo service ICargas of the transport platform: its declarations, its
// operations and the start-up unit that registers both with the SOAP
// runtime. Nothing in the library calls the service; what matters is what
// the tables declare and what the registries hold after load.
#include <string>
#include <vector>

#include "platform/soap/Registries.h"
#include "services/common/Declarations.h"

namespace services::cargas {

inline constexpr const char* NomeInterface = "ICargas";
inline constexpr const char* IIDInterface = "{84AE44A1-D31A-3469-0250-07F89224BC94}";
inline constexpr const char* NamespaceInterface = "http://tempuri.org/";
inline constexpr const char* CodificacaoInterface = "utf-8";
inline constexpr const char* AcaoSOAP = "http://tempuri.org/ICargas/%operationName%";
// Every result element travels in the service's own data-contract namespace.
inline constexpr const char* NamespaceResultados = "http://schemas.datacontract.org/2004/07/VUZ.WebService";

// One table of declarations and what it declares.
struct TabelaCargas {
    std::string assunto;
    std::string texto;
};
// The enumerations, the list types, then the message classes by subject.
const std::vector<TabelaCargas>& TabelasCargas();
// The tables loaded as one schema, once.
const Schema& EsquemaCargas();

struct ParametroCargas {
    const char* nome;
    const char* tipo;
    bool registrado;        // whether the service registers it at all
    const char* atributos;  // its attribute text when registered
    int flags;
};

struct OperacaoCargas {
    const char* nome;
    const char* resultado;
    std::vector<ParametroCargas> parametros;  // in declared order
};

// The 101 operations in slot order.
const std::vector<OperacaoCargas>& OperacoesCargas();
// Every enumeration, list type and class with fields in registration order;
// an element class goes right after its class's item names.
const std::vector<std::string>& OrdemDeRegistro();

// The interface, its operations and its types, into the given registries.
void RegistraCargas(platform::soap::TInvokableClassRegistry& invocacao, platform::soap::TRemotableTypeRegistry& tipos);
// The unit's body at load: the above into the library's registries.
void IniciaWSCargas();

}  // namespace services::cargas
