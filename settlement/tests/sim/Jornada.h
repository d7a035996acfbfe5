#pragma once
// A day of accounts payable played through the settlement's screens: each
// step draws its operation's choices from its own seed, asks the books what
// must come of it, plays it as the user would, and compares the database
// with the books. A step whose operation has nothing to work on (no open
// title, no movement to cancel) is passed over.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "settlement/tests/sim/Livros.h"
#include "settlement/tests/sim/Mundo.h"
#include "settlement/tests/sim/Usuario.h"

namespace settlement::sim {

enum class Operacao {
    BancoCheque,
    BancoTransferencia,
    Parcial,
    ParcialDolar,
    AlemDoAberto,
    DolarPelaContaNacional,
    DolarPelaContaDolar,
    BaixaSemMovimento,
    BaixaSemMovimentoDolar,
    CancelaMovimento,
    CancelaTitulo,
    Estorna,
    DesfazEstorno,
    SegundaSessao,
    FalhaDoServidor,
    Adiantamentos,
    MorteNoMeio,
    ChequesFracionados,
    TrocaCheque,
    ChequesRecebidos,
    Compensacao,
    ModificaBaixa,
    FalhaDaImpressora,
    CancelaTransacao,
    EuroPelaContaNacional,
    EuroPelaContaDolar,
    AtrasadoEmPartes,
    Sequencia,
    CancelaComEstornoDaOutra,
    RetencaoEmDuasBaixas,
    OutraSessaoNaPergunta,
    CotacaoDigitada,
    CancelaCadaTitulo,
    FracionadoCancelaUm,
    OutraSessaoNoDetalhe,
    OutraSessaoNaJustificativa,
    OutraSessaoNaModificacao,
    AtrasadoEmPartesEmDias,
    AdiantamentoNacionalTituloDolar,
    OutraSessaoNaBaixaSemMovimento,
    Creditos,
    OutraSessaoNoSeletor,
    OutraSessaoNoSeletorDeCheques,
    OutraSessaoNaCompensacao,
};
const char* Nome(Operacao op);
const std::vector<Operacao>& TodasAsOperacoes();

// Faults of the settlement the runs leave unplayed (TORVO_SIM_KNOWN_FAULTS
// =<name>,... replaces the list, "none" plays every case): a day of the
// CI seeds stays green while a fault is known and being mended, and says
// loudly what it left out.
const std::vector<std::string>& FalhasConhecidasPorPadrao();
// One day in four (by its seed) names no first foreign currency; on such a
// day the operations paid from the dollar account are not played.
bool SemMoedaEstrangeira(std::uint64_t semente);
bool PelaContaEstrangeira(Operacao op);
const std::set<std::string>& FalhasConhecidas();
bool conhecida(const std::string& falha);

struct Passo {
    Operacao op;
    std::uint64_t semente;
};
// A day of `rodadas` rounds: each round plays every operation once, shuffled
// by `semente`, so the same number replays the same day.
std::vector<Passo> Sorteia(std::uint64_t semente, int rodadas, const std::vector<Operacao>& operacoes);

struct Falha {
    std::size_t passo = 0;
    std::string invariante, texto;
};

class Jornada {
public:
    // A day whose seed chooses how the company puts the components into
    // its buckets, and whether a first foreign currency is configured.
    explicit Jornada(std::uint64_t semente);
    ~Jornada();
    // The step played and the books compared; the first broken invariant.
    std::optional<Falha> joga(const Passo& p);
    // Steps that found something to work on, by operation.
    std::map<Operacao, int> jogadas;

private:
    using Rng = std::mt19937_64;
    struct Recusa {
        std::string invariante, texto;
    };
    // What an operation found wrong while it was played.
    std::optional<Recusa> erro_;
    void falha(const std::string& invariante, const std::string& texto) {
        if (!erro_) erro_ = Recusa{invariante, texto};
    }

    bool executa(Operacao op, Rng& r);
    void confere();

    // Which titles a step may take: any, or only those without components.
    enum class Filtro { Qualquer, Simples };
    std::int64_t novoTitulo(Rng& r, int moeda, Filtro filtro = Filtro::Qualquer);
    std::vector<std::int64_t> escolheTitulos(Rng& r, int moeda, int maximo, Filtro filtro = Filtro::Qualquer);
    // A settlement by bank through the dialog; the typed gross of the
    // first title when given. False when it was refused.
    struct Baixa {
        int tipo = 1;
        int conta = 801;
        int historico = 801;
        std::string documento;
        std::vector<std::int64_t> titulos;
        std::optional<Centavos> brutoDigitado;
        Centavos valorCheque = 0;  // split into cheques of this value
        bool segundaSessao = false;
        // Where the other session pays: at the confirmation, in the
        // per-title detail, while the split's cheque value is typed; and
        // which title (0: the first of this settlement).
        enum class Momento { Confirmacao, Detalhe, Divisao } outraNo = Momento::Confirmacao;
        std::int64_t outroTitulo = 0;
        bool falhaServidor = false;
        bool imprime = false;                   // the cheque printed on a port that fails
        bool recibo = false;                    // a withholding receipt given for it
        std::optional<double> cotacaoDigitada;  // the exchange rate typed
        bool passaPelaCotacao = false;          // its field entered and left untouched
    };
    bool baixaPeloBanco(Rng& r, Baixa b);
    bool convertidosNoDialogo(const Baixa& b) const;
    std::int64_t gravaMovimento(const Baixa& b, const std::string& documento, const std::vector<Linha>& previstas,
                                std::map<std::int64_t, std::string>& antes);
    bool baixaSemMovimento(Rng& r, int moeda);
    bool baixaComAdiantamentos(Rng& r, int moeda = kReal);
    bool morteNoMeio(Rng& r);
    bool trocaCheque(Rng& r);
    bool chequesRecebidos(Rng& r);
    std::optional<Centavos> totalRecusadoDosCheques(Centavos valor) const;
    bool compensacao(Rng& r);
    bool modificaBaixa(Rng& r);
    bool atrasadoEmPartes(Rng& r);
    bool sequencia(Rng& r);
    bool retencaoEmDuasBaixas(Rng& r);
    bool cancelaCadaTitulo(Rng& r);
    bool fracionadoCancelaUm(Rng& r);
    void recibo();
    // Withholding receipts and the rows of the settlement each belongs to;
    // the titles that ever had one.
    std::map<std::int64_t, std::vector<int>> recibos_;
    std::set<std::int64_t> comRecibo_;
    bool cancelaComEstornoDaOutra(Rng& r);
    std::string transacaoDe(int movimento, int linha);
    void outraEstorna(int movimento, int linha);
    int ultimoMovimento() const;
    // The settlement a take-back is played on, when a sequence names it.
    int alvoMovimento_ = 0, alvoLinha_ = 0, alvoEstorno_ = -1;
    bool outraEstornaNaPergunta_ = false;
    bool outraSessaoNaPergunta(Rng& r);
    bool outraNaPergunta_ = false;
    bool semMoedaEstrangeira_ = false;
    // What a settlement's dialog ends with: settled by the books (rows,
    // their title's columns before, the fatura's key), or refused with the
    // message and nothing written. The rows' keys in the books.
    std::vector<Linha> preparaNacionais(const std::vector<std::int64_t>& titulos, char tipo, Centavos& total,
                                        Livros::Variante variante = Livros::Variante::A) const;
    std::vector<int> gravaFaturas(const std::vector<Linha>& linhas, const std::map<std::int64_t, std::string>& antes);
    std::int64_t novoAdiantamento(Centavos valor, int moeda = kReal);
    bool cancelaMovimento(Rng& r);
    bool cancelaTitulo(Rng& r);
    bool cancelaTransacao(Rng& r);
    bool localizaFatura(const std::string& tipo, std::int64_t chave);
    bool estorna(Rng& r);
    bool desfaz(Rng& r);

    std::vector<int> movimentosSemEstorno() const;
    bool deixaParcial(const std::vector<int>& saem) const;
    void recusadaAposOutra(const std::string& depoisDaOutra, const std::string& oQue);
    void paginaDeCancelamento();
    void cancelada(int linha);
    void abreLista(const std::vector<std::int64_t>& titulos, int tipo);
    void paginaDosPagos();
    std::string colunasDoTitulo(std::int64_t chave);
    std::string linhasDoMovimento(std::int64_t movimento, const std::set<std::string>& fora = {},
                                  const std::string& titulos = "");
    std::string titulosQueEstorna(int movimento, int linha) const;
    // The open-value refusal of the title, its open value as the books
    // leave it.
    std::string mensagemAlemDoAberto(const Titulo& t) const;
    int moedaDaConta(int conta) const { return conta == 802 ? kDolar : kReal; }

    // Another session acting while a dialog of the settlement or of a
    // take-back is open: in the per-title detail or the split (it pays),
    // at the cheque's justification of a cancellation (it reverses the
    // settlement, or pays another title), in the modification's detail (it
    // writes the same row's observation, reverses the settlement, or pays
    // another title). Each takes its turn by the day's count.
    bool outraSessaoNoDetalhe(Rng& r);
    bool outraSessaoNaJustificativa(Rng& r);
    bool outraSessaoNaModificacao(Rng& r);
    int vez(Operacao op, int casos);
    std::map<Operacao, int> vezes_;
    std::uint64_t semente_ = 0;
    std::function<void()> naJustificativa_;
    std::function<void(int linha)> naModificacao_;
    // The books' state the other session left, when it changed what the
    // take-back acts on: the take-back must be refused and write nothing.
    std::string depoisDaOutra_;
    std::size_t errosAntes_ = 0;
    bool recusadaNoDialogo(const std::string& oQue);

    std::unique_ptr<Mundo> mundo_;
    std::unique_ptr<Usuario> usuario_;
    Livros livros_;
    int documentos_ = 0;
    // The title's settlement columns before each of its rows was written.
    std::map<int, std::string> tituloAntes_;
    // The rows of a reversed movement as they were before the reversal.
    std::map<int, std::string> linhasAntesDoEstorno_;
    // The same rows without their observation, and the reversals whose
    // movement had a row modified after them: the user's later observation
    // is what the undo must keep, not the one before the reversal.
    std::map<int, std::string> linhasAntesDoEstornoSemObservacao_;
    std::set<int> modificadosAposEstorno_;
    std::map<int, std::int64_t> chaveDoEstorno_;
    std::map<int, std::string> transacaoAntesDoEstorno_;
    std::map<int, std::int64_t> chaveDaFatura_;

    // A late title paid in parts on the days before the world's day and on
    // it; the clocks and the books put on the day given (from the world's).
    // The paid page lists the days from the first.
    static constexpr int kPrimeiroDia = -2;
    bool atrasadoEmPartesEmDias(Rng& r);
    bool pagaEmPartes(Rng& r, std::int64_t titulo, const std::vector<int>& dias);
    void noDia(int dia);
    // A write-off during whose detail another session pays part of the
    // title and commits.
    bool baixaSemMovimentoComOutra(Rng& r);
    bool baixaPeloDetalhe(std::int64_t titulo, const std::function<void()>& noDetalhe);
    // Another session pays Valor of a national title by cheque from 80100
    // and commits; the books are told. The value is at most what is open.
    void outraSessaoPaga(std::int64_t titulo, Centavos valor);
    // Between 1,00 and what is open of the title.
    Centavos parteDaOutra(Rng& r, const Titulo& t);

    // Supplier credits, settled against through the credit's detail; the
    // other session's use of the same credit while it is open.
    bool creditos(Rng& r);
    std::int64_t novoCredito(Centavos valor, int moeda);
    void outraUsaCredito(std::int64_t credito, std::int64_t titulo);
    bool cancelaCredito(Rng& r);

    // Another session, while the advance picker is open, settles another
    // title with the advance being added; the first user's settlement may
    // then take only what is left of it.
    bool outraSessaoNoSeletor(Rng& r);
    bool outraNoSeletor_ = false;
    void outraUsaAdiantamento(Rng& r, std::int64_t adiantamento, Centavos parte);
    // The same at the received-cheque picker: the other session passes the
    // cheque on for another title, and the first settlement is refused.
    bool outraSessaoNoSeletorDeCheques(Rng& r);
    bool outraNoSeletorDeCheques_ = false;
    void outraLiquidaCheque(Rng& r, std::int64_t cheque);
    std::vector<Value> outraTransacao(db::IConnection& outra, int tipo, std::int64_t titulo, Centavos valor);
    // The same at the compensation picker: the other session compensates
    // another title against the first open receivable, and the first
    // compensation takes only what is left of it.
    bool outraSessaoNaCompensacao(Rng& r);
    bool outraNaCompensacao_ = false;
    void outraCompensa(Rng& r, std::int64_t receber);
};

// The steps played on a fresh database whose buckets the day's seed
// chose; the first failure.
std::optional<Falha> Joga(const std::vector<Passo>& passos, std::uint64_t semente,
                          std::map<Operacao, int>* jogadas = nullptr);

}  // namespace settlement::sim
