// Days of accounts payable played at random through the settlement's
// screens against the books of Livros.h. A failing day prints its seed and
// the shortest list of its steps that still fails. TORVO_SIM_SEED=<n>
// replays one seed (TORVO_SIM_OPS=<name>,... or "all" chooses the operations,
// TORVO_SIM_TRACE prints each step's messages); TORVO_SIM_SOAK_SECONDS=<s>
// plays random seeds for that long (make soak).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include "settlement/tests/sim/Jornada.h"

namespace settlement::sim {
namespace {

// The fixed seeds play every operation.
const std::vector<Operacao> kOperacoesCI = TodasAsOperacoes();
constexpr int kRodadas = 2;

std::string descreve(const std::vector<Passo>& passos) {
    std::ostringstream o;
    for (std::size_t i = 0; i < passos.size(); ++i)
        o << "  " << i << ": " << Nome(passos[i].op) << " (" << passos[i].semente << ")\n";
    return o.str();
}

// The steps up to the failing one, then each step left out in turn while
// the day still fails, for at most the time given.
std::vector<Passo> encurta(std::vector<Passo> passos, std::uint64_t semente, Falha& falha, std::chrono::seconds prazo) {
    passos.resize(falha.passo + 1);
    const auto fim = std::chrono::steady_clock::now() + prazo;
    for (std::size_t i = passos.size() - 1; i-- > 0 && std::chrono::steady_clock::now() < fim;) {
        std::vector<Passo> menos = passos;
        menos.erase(menos.begin() + static_cast<long>(i));
        if (auto f = Joga(menos, semente)) {
            passos = menos;
            passos.resize(f->passo + 1);
            falha = *f;
            if (i > passos.size()) i = passos.size();
        }
    }
    return passos;
}

struct Resultado {
    bool ok = true;
    std::map<Operacao, int> jogadas;
    int passos = 0;
};

Resultado dia(std::uint64_t semente, const std::vector<Operacao>& operacoes, int rodadas,
              std::chrono::seconds prazoEncurtar) {
    const std::vector<Passo> passos = Sorteia(semente, rodadas, operacoes);
    Resultado res;
    std::optional<Falha> f = Joga(passos, semente, &res.jogadas);
    for (const auto& [op, n] : res.jogadas) res.passos += n;
    if (!f) return res;
    res.ok = false;
    const Passo quebrou = passos[f->passo];
    std::ostringstream o;
    o << "seed " << semente << ": step " << f->passo << " (" << Nome(quebrou.op) << ") broke " << f->invariante << ": "
      << f->texto << "\n";
    Falha curta = *f;
    const std::vector<Passo> menor = encurta(passos, semente, curta, prazoEncurtar);
    o << "shortest failing steps (" << menor.size() << "), the last broke " << curta.invariante << ": " << curta.texto
      << "\n"
      << descreve(menor) << "replay with TORVO_SIM_SEED=" << semente << "\n";
    ADD_FAILURE() << o.str();
    return res;
}

// TORVO_SIM_OPS=<name>,<name>... plays only those operations, "all" every
// one.
std::vector<Operacao> operacoesPedidas(const std::vector<Operacao>& padrao) {
    const char* s = std::getenv("TORVO_SIM_OPS");
    if (!s) return padrao;
    if (std::string(s) == "all") return TodasAsOperacoes();
    std::vector<Operacao> out;
    std::stringstream lista(s);
    for (std::string nome; std::getline(lista, nome, ',');)
        for (Operacao op : TodasAsOperacoes())
            if (nome == Nome(op)) out.push_back(op);
    return out.empty() ? padrao : out;
}

void imprime(const std::map<Operacao, int>& jogadas, int passos) {
    std::cout << "operations played:";
    for (Operacao op : TodasAsOperacoes()) {
        auto i = jogadas.find(op);
        std::cout << " " << Nome(op) << "=" << (i == jogadas.end() ? 0 : i->second);
    }
    std::cout << " (" << passos << " in all)\n";
}

class SimulacaoTest : public ::testing::TestWithParam<std::uint64_t> {};

// Says which known faults' cases the run leaves out.
void avisaConhecidas() {
    if (FalhasConhecidas().empty()) return;
    std::cout << "KNOWN FAULTS NOT PLAYED (TORVO_SIM_KNOWN_FAULTS=none plays them):";
    for (const auto& f : FalhasConhecidas()) std::cout << " " << f;
    std::cout << "\n";
}

TEST_P(SimulacaoTest, ADayKeepsTheBooks) {
    avisaConhecidas();
    Resultado r = dia(GetParam(), kOperacoesCI, kRodadas, std::chrono::seconds(20));
    imprime(r.jogadas, r.passos);
    for (Operacao op : kOperacoesCI) {
        if (SemMoedaEstrangeira(GetParam()) && PelaContaEstrangeira(op)) continue;
        EXPECT_GT(r.jogadas[op], 0) << Nome(op) << " was never played";
    }
}

// Seeds whose two rounds reach every operation (on seed 3 no reversal is
// left standing when its undo comes).
INSTANTIATE_TEST_SUITE_P(Sementes, SimulacaoTest, ::testing::Values(1, 2, 4, 5));

TEST(SimulacaoReplay, OneSeed) {
    const char* s = std::getenv("TORVO_SIM_SEED");
    if (!s) GTEST_SKIP() << "TORVO_SIM_SEED not set";
    const char* prazo = std::getenv("TORVO_SIM_SHORTEN_SECONDS");
    Resultado r = dia(std::strtoull(s, nullptr, 10), operacoesPedidas(kOperacoesCI), kRodadas,
                      std::chrono::seconds(prazo ? std::strtoll(prazo, nullptr, 10) : 300));
    imprime(r.jogadas, r.passos);
}

TEST(SimulacaoSoak, RandomSeedsForAsLongAsGiven) {
    const char* s = std::getenv("TORVO_SIM_SOAK_SECONDS");
    if (!s) GTEST_SKIP() << "TORVO_SIM_SOAK_SECONDS not set";
    avisaConhecidas();
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(std::strtoll(s, nullptr, 10));
    std::random_device rd;
    std::map<Operacao, int> total;
    int dias = 0, passos = 0, falhos = 0;
    while (std::chrono::steady_clock::now() < fim) {
        const std::uint64_t semente = (static_cast<std::uint64_t>(rd()) << 32) | rd();
        std::cout << "seed " << semente << std::endl;
        Resultado r = dia(semente, operacoesPedidas(kOperacoesCI), kRodadas, std::chrono::seconds(60));
        for (const auto& [op, n] : r.jogadas) total[op] += n;
        passos += r.passos;
        ++dias;
        falhos += r.ok ? 0 : 1;
    }
    imprime(total, passos);
    std::cout << "soak: " << dias << " days, " << passos << " steps played, " << falhos << " failing\n";
}

}  // namespace
}  // namespace settlement::sim
