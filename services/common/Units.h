#pragma once
// The start-up of the outside-service units, called from the library's load
// before its main block, and their shut-down, called at unload after it. The
// units run in a fixed order, each guarded by a counter of its own: its body
// runs only on the first initialisation, and its release, where it has one,
// only when the last finalisation counts the guard back to zero. No unit
// unregisters anything.
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

struct ServiceUnit {
    const char* name;
    void (*body)();     // the unit's registrations or work at load; none for a unit still empty
    void (*release)();  // its work at unload, if any
    int guard;
};

// The 14 units in their start-up order.
std::vector<ServiceUnit>& Units();

void IniciaServicos();
void FinalizaServicos();

// The names of the units whose body ran in this load, in order.
const std::vector<std::string>& UnidadesIniciadas();

// The hosts in the namespaces of the three services kept on their vendor's
// host, read from the environment at start-up (a placeholder when unset or
// blank). Blanks around a value go; a value holding a control character, or
// one that does not make "http://" and it an absolute http address, refuses
// the start-up before any unit runs.
struct HostsDosFornecedores {
    std::string monitoramentoEntregas;  // TORVO_HOST_MONITORAMENTO_ENTREGAS
    std::string cartaoFrete;            // TORVO_HOST_CARTAO_FRETE
    std::string rastreabilidade;        // TORVO_HOST_RASTREABILIDADE
};
inline constexpr const char* HostPadraoDoFornecedor = "fornecedor.invalid";
const HostsDosFornecedores& HostsDeFornecedores();

// "Configuração " + the setting + " inválida: " + why + "."
class EConfiguracaoInvalida : public std::runtime_error {
public:
    EConfiguracaoInvalida(const std::string& setting, const std::string& reason);
};

// Reads the hosts again; the start-up does it before its first unit. Throws
// EConfiguracaoInvalida, keeping the hosts read before.
void LeHostsDosFornecedores();

}  // namespace services
