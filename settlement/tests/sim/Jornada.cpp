#include "settlement/tests/sim/Jornada.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/base/NumberFormat.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/credit/U_IdentificacaoCreditoPagar.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Estornar.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"

namespace settlement::sim {

using payables::testing::Dia;
using platform::DataType;
using platform::DateTime;

namespace {

const char* const kCancelarTodos = "ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos";
const char* const kBaixadoNovamente = "foi baixado novamente após o estorno";

std::uint64_t sorteio(std::mt19937_64& r, std::uint64_t n) { return n == 0 ? 0 : r() % n; }

// Within the cents that rounding each share or each bucket's sum can
// leave.
bool perto(Centavos a, Centavos b, Centavos folga = 2) { return std::llabs(a - b) <= folga; }

std::string reais(Centavos c) { return platform::FormatFloat("0.00", Reais(c)); }
// An amount as the user types it: decimal comma.
std::string digitado(Centavos c) {
    std::string s = reais(c);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

template <typename F>
std::string excecao(F&& f) {
    try {
        f();
    } catch (const platform::ui::EAbort&) {
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The columns that differ between two lists of rows written by
// Mundo::foto, row by row, as "COLUMN: after (was before)".
std::string diferenca(const std::string& depois, const std::string& antes) {
    auto linhas = [](const std::string& texto) {
        std::vector<std::map<std::string, std::string>> out;
        std::stringstream t(texto);
        for (std::string linha; std::getline(t, linha);) {
            std::map<std::string, std::string> c;
            std::stringstream s(linha);
            for (std::string par; std::getline(s, par, ';');) {
                const auto igual = par.find('=');
                if (igual != std::string::npos) c[par.substr(0, igual)] = par.substr(igual + 1);
            }
            out.push_back(c);
        }
        return out;
    };
    const auto a = linhas(depois), b = linhas(antes);
    if (a.size() != b.size()) {
        // The lines gone and the lines new, each cut short.
        auto fora = [](const std::string& de, const std::string& em) {
            std::set<std::string> outras;
            std::stringstream t(em);
            for (std::string l; std::getline(t, l);) outras.insert(l);
            std::string out;
            std::stringstream u(de);
            int n = 0;
            for (std::string l; std::getline(u, l);)
                if (!outras.count(l) && n++ < 4) out += "  " + l.substr(0, 400) + "\n";
            return out;
        };
        return std::to_string(a.size()) + " rows where there were " + std::to_string(b.size()) + "; gone:\n" +
               fora(antes, depois) + "new:\n" + fora(depois, antes);
    }
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const auto& [nome, valor] : a[i]) {
            auto j = b[i].find(nome);
            const std::string era = j == b[i].end() ? "absent" : j->second;
            if (era != valor) out += "row " + std::to_string(i + 1) + " " + nome + ": " + valor + " (was " + era + ") ";
        }
    return out;
}

}  // namespace

const std::vector<std::string>& FalhasConhecidasPorPadrao() {
    // Each name leaves out the cases that show one fault of the
    // settlement still there; the name goes from this list once the fault
    // is mended and its cases are to be played by every run.
    static const std::vector<std::string> lista = {
        // A title with an abatement: the settlement takes the open value
        // without it and books it in no bucket, where the books keep it in
        // the bucket the company names, with its own ledger account. So the
        // open value a refusal names, the gross (a cent of rounding apart)
        // and the base of a percentage discount differ: such a title costs
        // the percentage of its abatement more than the books say.
        "abatement-twice",
        // A dollar title paid with a received cheque is paid in dollars
        // (the cheque converted), where the books pay it in reais.
        "received-cheque-foreign-at-face",
    };
    return lista;
}

const std::set<std::string>& FalhasConhecidas() {
    static const std::set<std::string> conhecidas = [] {
        const char* s = std::getenv("TORVO_SIM_KNOWN_FAULTS");
        const auto& padrao = FalhasConhecidasPorPadrao();
        if (!s) return std::set<std::string>(padrao.begin(), padrao.end());
        std::set<std::string> out;
        std::stringstream lista(s);
        for (std::string nome; std::getline(lista, nome, ',');)
            if (!nome.empty() && nome != "none") out.insert(nome);
        return out;
    }();
    return conhecidas;
}

bool conhecida(const std::string& falha) { return FalhasConhecidas().count(falha) > 0; }

std::string Jornada::mensagemAlemDoAberto(const Titulo& t) const {
    return "O Valor da Baixa do Título " + t.numero + " ultrapassa o Valor Aberto! O Saldo disponível é R$ " +
           platform::FormatFloat("##,###,##0.00", Reais(livros_.aberto(t)));
}

const char* Nome(Operacao op) {
    switch (op) {
    case Operacao::BancoCheque: return "bank-cheque";
    case Operacao::BancoTransferencia: return "bank-transfer";
    case Operacao::Parcial: return "partial";
    case Operacao::ParcialDolar: return "partial-dollar-title";
    case Operacao::AlemDoAberto: return "gross-above-open";
    case Operacao::DolarPelaContaNacional: return "dollar-title-national-account";
    case Operacao::DolarPelaContaDolar: return "dollar-title-dollar-account";
    case Operacao::BaixaSemMovimento: return "write-off";
    case Operacao::BaixaSemMovimentoDolar: return "write-off-dollar-title";
    case Operacao::CancelaMovimento: return "cancel-movement";
    case Operacao::CancelaTitulo: return "cancel-title";
    case Operacao::CancelaTransacao: return "cancel-cheques-or-compensation";
    case Operacao::Estorna: return "reverse";
    case Operacao::DesfazEstorno: return "undo-reversal";
    case Operacao::SegundaSessao: return "second-session";
    case Operacao::FalhaDoServidor: return "server-failure";
    case Operacao::ChequesFracionados: return "split-cheques";
    case Operacao::TrocaCheque: return "replace-cheque";
    case Operacao::Adiantamentos: return "advances";
    case Operacao::MorteNoMeio: return "sigkill-mid-settlement";
    case Operacao::ChequesRecebidos: return "received-cheques";
    case Operacao::Compensacao: return "compensation";
    case Operacao::ModificaBaixa: return "modify-settled-title";
    case Operacao::FalhaDaImpressora: return "printer-failure";
    case Operacao::EuroPelaContaNacional: return "third-currency-national-account";
    case Operacao::EuroPelaContaDolar: return "third-currency-dollar-account";
    case Operacao::AtrasadoEmPartes: return "late-title-in-parts";
    case Operacao::CotacaoDigitada: return "typed-exchange-rate";
    case Operacao::Sequencia: return "take-back-sequence";
    case Operacao::RetencaoEmDuasBaixas: return "withholding-in-two-settlements";
    case Operacao::CancelaCadaTitulo: return "cancel-each-title-alone";
    case Operacao::FracionadoCancelaUm: return "split-cheques-cancel-one";
    case Operacao::OutraSessaoNaPergunta: return "take-back-while-another-session-does-it";
    case Operacao::CancelaComEstornoDaOutra: return "cancel-while-another-session-reverses";
    case Operacao::OutraSessaoNoDetalhe: return "another-session-pays-in-the-detail-or-split";
    case Operacao::OutraSessaoNaJustificativa: return "another-session-at-the-cheque-justification";
    case Operacao::OutraSessaoNaModificacao: return "another-session-in-the-modification";
    case Operacao::AtrasadoEmPartesEmDias: return "late-title-in-parts-on-days";
    case Operacao::AdiantamentoNacionalTituloDolar: return "national-advance-dollar-title";
    case Operacao::OutraSessaoNaBaixaSemMovimento: return "write-off-while-another-session-pays";
    case Operacao::Creditos: return "supplier-credits";
    case Operacao::OutraSessaoNoSeletor: return "advance-picker-while-another-session-uses-it";
    case Operacao::OutraSessaoNoSeletorDeCheques: return "cheque-picker-while-another-session-passes-it-on";
    case Operacao::OutraSessaoNaCompensacao: return "compensation-picker-while-another-session-takes-the-receivable";
    }
    return "?";
}

const std::vector<Operacao>& TodasAsOperacoes() {
    static const std::vector<Operacao> todas = {Operacao::BancoCheque,
                                                Operacao::BancoTransferencia,
                                                Operacao::Parcial,
                                                Operacao::ParcialDolar,
                                                Operacao::AlemDoAberto,
                                                Operacao::DolarPelaContaNacional,
                                                Operacao::DolarPelaContaDolar,
                                                Operacao::BaixaSemMovimento,
                                                Operacao::BaixaSemMovimentoDolar,
                                                Operacao::CancelaMovimento,
                                                Operacao::CancelaTitulo,
                                                Operacao::Estorna,
                                                Operacao::DesfazEstorno,
                                                Operacao::SegundaSessao,
                                                Operacao::FalhaDoServidor,
                                                Operacao::Adiantamentos,
                                                Operacao::MorteNoMeio,
                                                Operacao::ChequesFracionados,
                                                Operacao::TrocaCheque,
                                                Operacao::ChequesRecebidos,
                                                Operacao::Compensacao,
                                                Operacao::ModificaBaixa,
                                                Operacao::FalhaDaImpressora,
                                                Operacao::CancelaTransacao,
                                                Operacao::EuroPelaContaNacional,
                                                Operacao::EuroPelaContaDolar,
                                                Operacao::AtrasadoEmPartes,
                                                Operacao::Sequencia,
                                                Operacao::CancelaComEstornoDaOutra,
                                                Operacao::RetencaoEmDuasBaixas,
                                                Operacao::OutraSessaoNaPergunta,
                                                Operacao::CotacaoDigitada,
                                                Operacao::CancelaCadaTitulo,
                                                Operacao::FracionadoCancelaUm,
                                                Operacao::OutraSessaoNoDetalhe,
                                                Operacao::OutraSessaoNaJustificativa,
                                                Operacao::OutraSessaoNaModificacao,
                                                Operacao::AtrasadoEmPartesEmDias,
                                                Operacao::AdiantamentoNacionalTituloDolar,
                                                Operacao::OutraSessaoNaBaixaSemMovimento,
                                                Operacao::Creditos,
                                                Operacao::OutraSessaoNoSeletor,
                                                Operacao::OutraSessaoNoSeletorDeCheques,
                                                Operacao::OutraSessaoNaCompensacao};
    return todas;
}

std::vector<Passo> Sorteia(std::uint64_t semente, int rodadas, const std::vector<Operacao>& operacoes) {
    std::mt19937_64 r(semente);
    std::vector<Passo> out;
    for (int i = 0; i < rodadas; ++i) {
        std::vector<Operacao> rodada = operacoes;
        for (std::size_t j = rodada.size(); j > 1; --j) std::swap(rodada[j - 1], rodada[sorteio(r, j)]);
        for (Operacao op : rodada) out.push_back({op, r()});
    }
    return out;
}

// The company's buckets of a day: the fine, the interest and the other
// charges into one addition or the other, the abatement, the discount
// until a date and the daily discount into one discount or the other
// (never the abatement and the discount until a date in one bucket).
Baldes DisposicaoDosBaldes(int n) {
    Baldes b;
    b.a1Multa = true;
    switch (n % 3) {
    case 0: b.a1Mora = b.a2Outros = b.d1Abatimento = b.d2Ate = b.d2Diario = true; break;
    case 1: b.a1Outros = b.a2Mora = b.d1Ate = b.d1Diario = b.d2Abatimento = true; break;
    default: b.a1Mora = b.a1Outros = b.d1Abatimento = b.d1Diario = b.d2Ate = true; break;
    }
    return b;
}

Jornada::Jornada(std::uint64_t semente)
    : semente_(semente), mundo_(std::make_unique<Mundo>()), usuario_(std::make_unique<Usuario>()) {
    livros_.baldes = DisposicaoDosBaldes(static_cast<int>(semente % 3));
    mundo_->baldes(livros_.baldes);
    // One day in four the configuration names no first foreign currency:
    // which currency an open value is read in changes, no amount does.
    semMoedaEstrangeira_ = SemMoedaEstrangeira(semente);
    if (semMoedaEstrangeira_) mundo_->run("UPDATE TORVO.CONFIG_TORVO SET MOEDA_ESTRANGEIRA1 = NULL");
    // Once the supplier holds advances every settlement start warns of them.
    usuario_->sempre["F_Pagamento_Titulo_Novo_Mensagem_Adiantamento"] = [](ui::TForm& f) {
        f.UserClick("B_Prosseguir");
    };
}

Jornada::~Jornada() {
    usuario_.reset();
    mundo_.reset();
}

// A title of the currency with the components a department meets: late
// ones with a fine, daily interest or interest charged; early ones with a
// daily discount or a discount until a date, fixed or a percentage; any
// with other charges, a boleto fee or an abatement; a dollar title now and
// then with its exchange closed. Simples: none of them.
std::int64_t Jornada::novoTitulo(Rng& r, int moeda, Filtro filtro) {
    const bool simples = filtro == Filtro::Simples;
    payables::testing::Titulo t;
    t.indice = moeda;
    const Centavos valor = moeda == kReal ? 1000 + static_cast<Centavos>(sorteio(r, 200000))
                                          : 1000 + static_cast<Centavos>(sorteio(r, 50000));
    t.valor = Reais(valor);
    Titulo m;
    m.moeda = moeda;
    m.valor = valor;
    m.vencido = sorteio(r, 2) == 0;
    auto algum = [&](int vezes, Centavos ate) {
        return sorteio(r, 4) < static_cast<std::uint64_t>(vezes)
                   ? 1 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(ate)))
                   : 0;
    };
    if (m.vencido) {
        t.vencimento = Dia(-3);
        m.atraso = 3;
        m.multa = algum(3, 3000);
        m.moraDiaria = moeda == kEuro && conhecida("third-currency-interest-twice") ? 0 : algum(2, 300);
        m.juros = algum(1, 1000);
    } else {
        // Now and then due today: not late, and no day early.
        const bool hoje = sorteio(r, 4) == 0;
        t.vencimento = Dia(hoje ? 0 : 4);
        m.antecipacao = hoje ? 0 : 4;
        // A fine written on a title not yet due is not owed.
        m.multa = algum(1, 3000);
        m.descontoDiario = algum(2, 200);
        if (sorteio(r, 5) < 2) {
            m.percentual = sorteio(r, 2) == 0 || (moeda != kReal && conhecida("foreign-fixed-discount-as-reais"));
            m.desconto = m.percentual ? 25 * (1 + static_cast<Centavos>(sorteio(r, 20)))
                                      : 1 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(valor / 10)));
        }
    }
    m.despesas = algum(1, 2000);
    m.boleto = algum(1, 500);
    if (!conhecida("abatement-twice")) m.abatimento = algum(1, static_cast<Centavos>(valor / 10));
    if (moeda == kDolar && sorteio(r, 3) == 0) m.fechamento = 5.1;
    if (simples) {
        m.multa = m.moraDiaria = m.juros = m.despesas = m.boleto = m.abatimento = m.descontoDiario = m.desconto = 0;
        m.percentual = false;
    }
    t.multa = Reais(m.multa);
    t.mora = Reais(m.moraDiaria);
    t.abatimento = Reais(m.abatimento);
    t.numero = "NF-" + std::to_string(livros_.titulos.size() + 1);
    t.situacao = "A";
    const std::int64_t k = mundo_->titulo(t);
    mundo_->run(
        "UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR_JUROS = :J, DESPESAS = :D, TAXA_BOLETO = :B, "
        "DESCONTO_DIARIO = :DD, DESCONTO = :DE, TIPO_DESCONTO = :TD, DATA_DESCONTO = :DT, "
        "VALOR_FECHAMENTO_CAMBIO = :F, DATA_FECHAMENTO_CAMBIO = :DF WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"J", {}, Value(Reais(m.juros))},
         {"D", {}, Value(Reais(m.despesas))},
         {"B", {}, Value(Reais(m.boleto))},
         {"DD", {}, Value(Reais(m.descontoDiario))},
         {"DE", {}, Value(m.percentual ? static_cast<double>(m.desconto) / 100.0 : Reais(m.desconto))},
         {"TD", {}, Value(m.percentual ? "P" : "V")},
         {"DT", DataType::DateTime, m.desconto ? Value(DateTime(Dia(2))) : Value()},
         {"F", {}, m.fechamento > 0 ? Value(m.fechamento) : Value()},
         {"DF", DataType::DateTime, m.fechamento > 0 ? Value(DateTime(Dia(-1))) : Value()},
         {"K", {}, Value(k)}});
    m.chave = k;
    m.numero = t.numero;
    livros_.titulos[k] = m;
    return k;
}

// Up to Maximo titles of the currency: open ones of the books, or new. A
// title a standing reversal opened is mostly left alone, so that the undo
// finds its reversal still to be undone; now and then it is settled again,
// and the undo must be refused. Simples: titles without components only.
std::vector<std::int64_t> Jornada::escolheTitulos(Rng& r, int moeda, int maximo, Filtro filtro) {
    auto serve = [filtro](const Titulo& t) {
        return filtro == Filtro::Qualquer || (filtro == Filtro::Simples && !t.temComponentes());
    };
    const int n = 1 + static_cast<int>(sorteio(r, maximo));
    std::set<std::int64_t> estornados;
    for (std::size_t e = 0; e < livros_.estornos.size(); ++e)
        if (livros_.listado(static_cast<int>(e)))
            for (int id : livros_.estornos[e].linhas) estornados.insert(livros_.linhas.at(id).titulo);
    std::vector<std::int64_t> abertos, out;
    for (const auto& [k, t] : livros_.titulos)
        if (t.moeda == moeda && !livros_.baixado(t) && serve(t) && (!estornados.count(k) || sorteio(r, 4) == 0))
            abertos.push_back(k);
    for (int i = 0; i < n; ++i) {
        if (!abertos.empty() && sorteio(r, 2) == 0) {
            const std::size_t j = sorteio(r, abertos.size());
            out.push_back(abertos[j]);
            abertos.erase(abertos.begin() + static_cast<long>(j));
        } else {
            out.push_back(novoTitulo(r, moeda, filtro));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Jornada::abreLista(const std::vector<std::int64_t>& titulos, int tipo) {
    Mundo& m = *mundo_;
    if (m.tela) {
        m.tela->Free();
        m.tela = nullptr;
    }
    m.abre();
    m.criterio(crChave);
    for (std::int64_t k : titulos) m.chave(k);
    m.tela->Edit2->SetText(std::to_string(tipo));
    m.tela->Edit2Exit(m.tela->Edit2);
}

void Jornada::paginaDosPagos() {
    Mundo& m = *mundo_;
    if (m.tela) {
        m.tela->Free();
        m.tela = nullptr;
    }
    m.pagos(Dia(kPrimeiroDia), Dia(0));
}

std::string Jornada::colunasDoTitulo(std::int64_t chave) {
    return mundo_->foto("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(chave));
}

std::string Jornada::linhasDoMovimento(std::int64_t movimento, const std::set<std::string>& fora,
                                       const std::string& titulos) {
    std::set<std::string> colunas = fora;
    colunas.insert("ID_PAGAMENTO_TITULO");
    return mundo_->foto("TORVO_FIN.PAGAMENTO_TITULO",
                        "SEQUENCIAL_MOVIMENTO_BANCARIO = " + std::to_string(movimento) +
                            (titulos.empty() ? "" : " AND SEQUENCIAL_TITULO_PAGAR IN (" + titulos + ")"),
                        colunas);
}

// The titles a reversal of the row takes, as a list of keys: every title
// of a cheque, else the row's own.
std::string Jornada::titulosQueEstorna(int movimento, int linha) const {
    const Movimento& mv = livros_.movimentos.at(movimento);
    std::vector<int> linhas = mv.cheque ? mv.linhas : std::vector<int>{linha};
    if (mv.cheque) linhas.insert(linhas.end(), mv.estornadas.begin(), mv.estornadas.end());
    std::string titulos;
    for (int id : linhas) titulos += (titulos.empty() ? "" : ", ") + std::to_string(livros_.linhas.at(id).titulo);
    return titulos;
}

// The settlement's rows and movement in the books; the database's key of
// the movement (0 or less when none was written).
std::int64_t Jornada::gravaMovimento(const Baixa& b, const std::string& documento, const std::vector<Linha>& previstas,
                                     std::map<std::int64_t, std::string>& antes) {
    const int mov = livros_.novoMovimento(b.conta, b.historico == 801, documento);
    for (std::size_t i = 0; i < b.titulos.size(); ++i) {
        Linha l = previstas[i];
        l.movimento = mov;
        tituloAntes_[livros_.grava(l)] = antes[b.titulos[i]];
    }
    const Value chave = mundo_->scalar(
        "SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.PAGAMENTO_TITULO "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, Value(b.titulos.front())}});
    livros_.movimentos.at(mov).chave = chave.isNull() ? -1 : chave.asInt();
    return livros_.movimentos.at(mov).chave;
}

// Whether the dialog converts the titles again when its account is typed:
// an account of another currency than the type's own, or the national one
// for titles of a currency the configuration does not name (every foreign
// one when it names none).
bool Jornada::convertidosNoDialogo(const Baixa& b) const {
    const int conta = moedaDaConta(b.conta);
    const int padrao = b.tipo == 5 ? kDolar : kReal;
    const int moeda = livros_.titulos.at(b.titulos.front()).moeda;
    const bool semNome = semMoedaEstrangeira_ ? moeda != kReal : moeda == kEuro;
    return conta != padrao || (conta == kReal && semNome);
}

bool Jornada::baixaPeloBanco(Rng& r, Baixa b) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    const int moedaConta = moedaDaConta(b.conta);
    // What the books say must come of it.
    std::vector<Linha> previstas;
    const bool convertidos = convertidosNoDialogo(b);
    auto variante = [&](const Titulo& t, bool digitada) {
        // The gross typed in the per-title detail is proposed its buckets
        // there, by the first variant.
        if (digitada) return Livros::Variante::A;
        return convertidos || (b.cotacaoDigitada && t.moeda == kEuro) ? Livros::Variante::B : Livros::Variante::A;
    };
    for (std::size_t i = 0; i < b.titulos.size(); ++i) {
        const Titulo& t = livros_.titulo(b.titulos[i]);
        // A typed rate is the factor of the pair it is typed for: a euro
        // title's into the account's currency.
        const std::optional<double> fator =
            b.cotacaoDigitada && t.moeda == kEuro ? b.cotacaoDigitada : std::optional<double>{};
        const bool digitada = i == 0 && b.brutoDigitado;
        previstas.push_back(
            livros_.prepara(t, moedaConta, digitada ? b.brutoDigitado : std::nullopt, fator, variante(t, digitada)));
    }
    const bool recusaNoDetalhe =
        b.brutoDigitado && livros_.excedeNoDetalhe(livros_.titulo(b.titulos.front()), previstas[0]);
    if (recusaNoDetalhe) {
        const Titulo& t = livros_.titulo(b.titulos.front());
        previstas[0] = livros_.prepara(t, moedaConta, std::nullopt, std::nullopt, variante(t, false));
    }
    std::map<std::int64_t, std::string> antes;
    for (std::int64_t k : b.titulos) antes[k] = colunasDoTitulo(k);
    const std::string livrosAntes = m.livros();

    // The other session's payment, while the question or the dialog is
    // open: part of the first national title (or of another title, which
    // changes nothing of this settlement), by cheque from 80100.
    Centavos pagoPelaOutra = 0;
    std::int64_t tituloDaOutra = b.outroTitulo ? b.outroTitulo : b.titulos.front();
    std::function<void()> outraAgora;
    if (b.segundaSessao) {
        pagoPelaOutra = parteDaOutra(r, livros_.titulo(tituloDaOutra));
        auto paga = [this, tituloDaOutra, pagoPelaOutra] { outraSessaoPaga(tituloDaOutra, pagoPelaOutra); };
        if (b.outraNo == Baixa::Momento::Confirmacao)
            u.antesDeConfirmar = paga;
        else
            outraAgora = paga;
    }
    if (b.falhaServidor) m.falhas.insert("LIQUIDACAO_TITULOS");

    const std::string documento = b.documento.empty() ? std::to_string(100000 + ++documentos_) : b.documento;
    abreLista(b.titulos, b.tipo);
    bool mostrado = false;
    u.formularios["F_Pagamento_Titulo_Novo_Baixa"] = [&](ui::TForm& f) {
        mostrado = true;
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa&>(f);
        d.UserType("dbNumeroConta", b.conta == 802 ? "80200" : "80100");
        d.UserFocus("dbHistBanc");
        d.UserType("dbHistBanc", std::to_string(b.historico));
        if (b.cotacaoDigitada || b.passaPelaCotacao) {
            d.UserFocus("dbTcValor");
            if (b.cotacaoDigitada) {
                std::string taxa = platform::FormatFloat("0.0000", *b.cotacaoDigitada);
                std::replace(taxa.begin(), taxa.end(), '.', ',');
                d.UserType("dbTcValor", taxa);
            }
        }
        d.UserFocus("dbDocumento");
        d.UserType("dbDocumento", documento);
        d.UserFocus("dbNominal");
        if (b.valorCheque) {
            if (b.outraNo == Baixa::Momento::Divisao && outraAgora) std::exchange(outraAgora, {})();
            d.UserType("EdtValor", digitado(b.valorCheque));
            d.UserFocus("dbNominal");
        }
        if (b.brutoDigitado) {
            db::TQuery& q = m.tela->Q_Pagamento_Titulo;
            q.Locate("SEQUENCIAL_TITULO_PAGAR", Value(b.titulos.front()));
            u.formularios["F_Pagamento_Titulo_Novo_Baixa_Detalhe"] = [&](ui::TForm& det) {
                if (b.outraNo == Baixa::Momento::Detalhe && outraAgora) std::exchange(outraAgora, {})();
                det.UserType("DBEdit_Bruto", digitado(*b.brutoDigitado));
                det.UserFocus("DBEdit_Documento");
                det.UserClick("B_Grava");
            };
            d.UserClick("b_modifica");
        }
        d.UserClick("B_OK");
        if (d.Visible()) d.UserClick("B_Cancela");
    };
    if (b.imprime) {
        u.respostas["Deseja imprimir o Cheque?"] = ui::mrYes;
        u.caixas["O cheque n°"] = 5;  // "Ignorar"
    }
    const std::string ex = excecao([&] { m.tela->UserClick("SpeedButton3"); });
    u.respostas["Deseja imprimir o Cheque?"] = ui::mrNo;
    m.falhas.clear();
    if (!ex.empty()) falha("no-exception", std::string("the settlement raised: ") + ex);
    if (!mostrado) {
        falha("dialog-shown", "the settlement dialog was not shown: " + u.todas());
        return false;
    }
    if (recusaNoDetalhe && !u.viuExata(mensagemAlemDoAberto(livros_.titulo(b.titulos.front()))))
        falha("refusal-message", "a gross above the open face was not refused in the detail with \"" +
                                     mensagemAlemDoAberto(livros_.titulo(b.titulos.front())) + "\": " + u.todas());

    // Refused by the books: the open value (after the other session's
    // payment) is passed, or the server failed.
    bool recusa = b.falhaServidor;
    std::string mensagem;
    for (std::size_t i = 0; i < b.titulos.size() && !recusa; ++i)
        if (livros_.excede(livros_.titulo(b.titulos[i]), previstas[i])) {
            recusa = true;
            mensagem = mensagemAlemDoAberto(livros_.titulo(b.titulos[i]));
        }
    if (recusa) {
        const std::string depois = m.livros();
        if (b.falhaServidor) {
            if (!u.viu("Falha simulada"))
                falha("server-failure-shown", "the server's failure was not shown: " + u.todas());
            if (depois != livrosAntes) falha("server-failure-writes-nothing", "rows changed after the server failed");
        } else {
            // The confirmation's own check, with its text as it is, not a
            // server's error.
            if (!u.viuExata(mensagem))
                falha("refusal-message",
                      "a gross above the open value was not refused with \"" + mensagem + "\": " + u.todas());
            // What the other session paid is all that may have changed.
            for (std::int64_t k : b.titulos) {
                // Its invoice settlements too: a title whose bank row was
                // cancelled may be open beside a compensation or a cheque.
                Centavos pagoNoBanco = 0;
                db::ResultSet rs = m.run(
                    "SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K "
                    "UNION ALL SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"K", {}, Value(k)}});
                for (const auto& row : rs.rows) pagoNoBanco += Centavo(row[0].asDouble());
                if (!perto(pagoNoBanco, livros_.liquidoPago(livros_.titulo(k)), 3))
                    falha("refusal-writes-nothing", "title " + livros_.titulo(k).numero + " paid " +
                                                        reais(pagoNoBanco) + " where the books say " +
                                                        reais(livros_.liquidoPago(livros_.titulo(k))));
            }
            if (!b.segundaSessao && depois != livrosAntes)
                falha("refusal-writes-nothing", "rows changed after a refusal");
        }
        return true;
    }

    // Accepted: the rows of the books, one movement.
    if (b.valorCheque) {
        // One movement per cheque, the highest number on the first.
        const auto cheques = Livros::fraciona(previstas, b.valorCheque);
        documentos_ += static_cast<int>(cheques.size());
        int primeira = 0;
        std::int64_t numero = std::stoll(documento) + static_cast<std::int64_t>(cheques.size()) - 1;
        for (const auto& partes : cheques) {
            const std::string doc = std::to_string(numero--);
            const int mov = livros_.novoMovimento(b.conta, true, doc);
            for (Linha l : partes) {
                l.movimento = mov;
                l.baixa = primeira;
                const int id = livros_.grava(l);
                if (!primeira) primeira = id;
                tituloAntes_[id] = antes[l.titulo];
            }
            const Value chave = m.scalar(
                "SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.MOVIMENTO_BANCARIO "
                "WHERE DOCUMENTO = :D",
                {{"D", {}, Value(doc)}});
            livros_.movimentos.at(mov).chave = chave.isNull() ? -1 : chave.asInt();
            if (chave.isNull())
                falha("settlement-written", "cheque " + doc + " of the split was not written: " + u.todas());
        }
        if (b.recibo) recibo();
        return true;
    }
    if (gravaMovimento(b, documento, previstas, antes) <= 0)
        falha("settlement-written", "the settlement was not written: " + u.todas());
    else if (b.recibo)
        recibo();
    // The port failed: the settlement stays as written, its cheque is not
    // called printed.
    if (b.imprime) {
        if (!u.viu("O cheque n°" + documento + " não foi impresso."))
            falha("printer-failure-shown", "the cheque's failed printing was not told: " + u.todas());
        if (!u.viu("Cheques não impressos: n°" + documento + "."))
            falha("cheque-not-printed", "the cheque was not listed as not printed: " + u.todas());
        if (u.viu(" impresso!")) falha("cheque-not-printed", "a cheque was called printed: " + u.todas());
    }
    return true;
}

std::vector<int> Jornada::gravaFaturas(const std::vector<Linha>& linhas,
                                       const std::map<std::int64_t, std::string>& antes) {
    Mundo& m = *mundo_;
    std::vector<int> ids;
    for (const Linha& l : linhas) {
        const int id = livros_.grava(l);
        ids.push_back(id);
        tituloAntes_[id] = antes.at(l.titulo);
        const Value fatura = m.scalar(
            "SELECT MAX(ID_PAGAMENTO_FATURA) FROM TORVO_FIN.PAGAMENTO_FATURA WHERE "
            "SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(l.titulo)}});
        chaveDaFatura_[id] = fatura.isNull() ? -1 : fatura.asInt();
        if (fatura.isNull())
            falha("settlement-written",
                  "title " + livros_.titulo(l.titulo).numero + " has no settlement: " + usuario_->todas());
    }
    return ids;
}

// The books' rows of national titles settled by an invoice settlement of
// the type; Total their nets' sum.
std::vector<Linha> Jornada::preparaNacionais(const std::vector<std::int64_t>& titulos, char tipo, Centavos& total,
                                             Livros::Variante variante) const {
    std::vector<Linha> out;
    total = 0;
    for (std::int64_t k : titulos) {
        Linha l = livros_.prepara(livros_.titulos.at(k), kReal, std::nullopt, std::nullopt, variante);
        l.tipo = tipo;
        total += l.liquido;
        out.push_back(l);
    }
    return out;
}

// The titles' net total the received-cheques refusal names for cheques of
// Valor, when it was shown.
std::optional<Centavos> Jornada::totalRecusadoDosCheques(Centavos valor) const {
    const std::string inicio = "Operação não permitida! O valor líquido total do(s) título(s) R$";
    const std::string fim = " não confere com o valor total R$ " +
                            platform::FormatFloat("#,###,###,##0.00", Reais(valor)) + " do(s) cheque(s).";
    for (const std::string& msg : usuario_->mensagens) {
        if (msg.rfind(inicio, 0) != 0 || msg.size() < inicio.size() + fim.size() ||
            msg.compare(msg.size() - fim.size(), fim.size(), fim) != 0)
            continue;
        std::string numero = msg.substr(inicio.size(), msg.size() - inicio.size() - fim.size());
        std::erase(numero, '.');
        std::replace(numero.begin(), numero.end(), ',', '.');
        return Centavo(std::stod(numero));
    }
    return std::nullopt;
}

// National titles paid with a cheque received from customer 500, of the
// titles' net total (now and then of another value: refused, nothing
// written). Each title gets an invoice settlement of what its row holds;
// the cheque is liquidated.
bool Jornada::chequesRecebidos(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    // Now and then a dollar title: the cheque, in reais, pays its net
    // converted; a cheque of the net's figure in dollars is another value.
    const bool estrangeiro = !conhecida("received-cheque-foreign-at-face") && sorteio(r, 3) == 0;
    const std::vector<std::int64_t> titulos = escolheTitulos(r, estrangeiro ? kDolar : kReal, estrangeiro ? 1 : 2);
    Centavos total = 0;
    const std::vector<Linha> previstas = preparaNacionais(titulos, 'T', total);
    const bool naFace = estrangeiro && sorteio(r, 2) == 0;
    const bool diferente = naFace || sorteio(r, 4) == 0;
    const Centavos valor = naFace      ? livros_.prepara(livros_.titulo(titulos.front()), kDolar).liquido
                           : diferente ? total + 1 + static_cast<Centavos>(sorteio(r, 5000))
                                       : total;
    const std::int64_t cheque = 1 + static_cast<std::int64_t>(livros_.chequesRecebidos.size());
    m.chequeRecebido(cheque, valor);
    livros_.chequesRecebidos[cheque] = ChequeRecebido{cheque, valor, false};
    std::map<std::int64_t, std::string> antes;
    for (std::int64_t k : titulos) antes[k] = colunasDoTitulo(k);
    // What a refusal must leave as it was: the rows before, with what
    // another session wrote meanwhile.
    std::string livrosAntes = m.livros();
    abreLista(titulos, 3);
    bool mostrado = false;
    // Another session passes the cheque on while its picker is open, or
    // once it was picked, before the dialog's OK.
    const bool outraSessao = outraNoSeletorDeCheques_ && !diferente;
    const bool depoisDoSeletor = outraSessao && sorteio(r, 2) == 0;
    auto outraLiquida = [&] {
        outraLiquidaCheque(r, cheque);
        livrosAntes = m.livros();
    };
    u.formularios["F_Pagamento_Titulo_Novo_Baixa"] = [&](ui::TForm& f) {
        mostrado = true;
        u.formularios["F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro"] = [&, cheque](ui::TForm& p) {
            p.UserType("Edit1", std::to_string(cheque));
            p.UserFocus("Grid_Cheques");
            if (outraSessao && !depoisDoSeletor) outraLiquida();
            p.UserClick("B_OK");
        };
        f.UserClick("btn_AdicionaCheque");
        if (depoisDoSeletor) outraLiquida();
        f.UserClick("B_OK");
        if (f.Visible()) f.UserClick("B_Cancela");
    };
    const std::string ex = excecao([&] { m.tela->UserClick("SpeedButton3"); });
    if (!ex.empty()) falha("no-exception", "the received-cheque settlement raised: " + ex);
    if (!mostrado) {
        falha("dialog-shown", "the settlement dialog was not shown: " + u.todas());
        return false;
    }
    // The refusal names the titles' net total as the rows hold it, which
    // the books know within the cents each row's rounding leaves: a title
    // paid in part before takes its shares of what is left.
    const Centavos folga = 2 * static_cast<Centavos>(titulos.size());
    const std::optional<Centavos> recusado = totalRecusadoDosCheques(valor);
    const bool arredondado = !diferente && recusado && *recusado != valor && perto(*recusado, total, folga);
    if (diferente || arredondado) {
        if (!recusado || !perto(*recusado, total, folga))
            falha("refusal-message", "cheques of another value than the titles were not refused with their total R$" +
                                         platform::FormatFloat("#,###,###,##0.00", Reais(total)) + ": " + u.todas());
        if (m.livros() != livrosAntes) falha("refusal-writes-nothing", "rows changed after the refusal");
        return true;
    }
    // A cheque passed on meanwhile is not passed on twice: refused (the
    // picker no longer takes it, or the liquidation finds it gone), none
    // of the titles settled.
    if (outraSessao) {
        if (!u.viu("já liquidado") && !u.viu("Nenhum Cheque foi informado"))
            falha("refusal-message",
                  "a received cheque another session passed on meanwhile was not refused: " + u.todas());
        return true;
    }
    livros_.agrupa(gravaFaturas(previstas, antes), cheque, {});
    livros_.chequesRecebidos[cheque].liquidado = true;
    return true;
}

// National titles compensated against every open receivable of the
// supplier, a new one making them cover the net total as the type needs.
bool Jornada::compensacao(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    // What a compensation takes of a title's components is not settled:
    // its rows take a part of the open value, no additions.
    const std::vector<std::int64_t> titulos = escolheTitulos(r, kReal, 2, Filtro::Simples);
    Centavos total = 0;
    for (std::int64_t k : titulos) total += livros_.prepara(livros_.titulo(k), kReal).liquido;
    const Centavos falta = std::max<Centavos>(0, total - livros_.totalReceber());
    if (falta > 0 || sorteio(r, 2) == 0) {
        const std::int64_t k = 1 + static_cast<std::int64_t>(livros_.receber.size());
        const Centavos valor = falta + 100 + static_cast<Centavos>(sorteio(r, 20000));
        m.receber(k, valor);
        livros_.receber[k] = Receber{k, valor, 0};
    }
    std::map<std::int64_t, std::string> antes;
    for (std::int64_t k : titulos) antes[k] = colunasDoTitulo(k);
    abreLista(titulos, 4);
    bool mostrado = false, semOk = false;
    u.formularios["F_Pagamento_Titulo_Novo_Baixa"] = [&](ui::TForm& f) {
        mostrado = true;
        f.UserFocus("dbDocumento");
        f.UserType("dbDocumento", std::to_string(100000 + ++documentos_));
        f.UserFocus("dbNominal");
        u.formularios["F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao"] = [&](ui::TForm& p) {
            // Another session takes of the first open receivable while the
            // list is shown.
            if (outraNaCompensacao_)
                for (const auto& [k, rc] : livros_.receber)
                    if (livros_.abertoReceber(rc) > 0) {
                        outraCompensa(r, k);
                        break;
                    }
            p.UserClick("b_MarcarTodos");
            p.UserClick("btnAdiciona");
        };
        f.UserClick("btn_AdicionaCompensacao");
        // The receivables no longer cover the titles: the dialog leaves its
        // OK disabled, and the user gives up.
        auto* ok = dynamic_cast<ui::TControl*>(f.FindComponent("B_OK"));
        if (outraNaCompensacao_ && ok && !ok->Enabled()) {
            semOk = true;
            f.UserClick("B_Cancela");
            return;
        }
        f.UserClick("B_OK");
        if (f.Visible()) f.UserClick("B_Cancela");
    };
    const std::string ex = excecao([&] { m.tela->UserClick("SpeedButton3"); });
    if (!ex.empty()) falha("no-exception", "the compensation raised: " + ex);
    if (!mostrado) {
        falha("dialog-shown", "the settlement dialog was not shown: " + u.todas());
        return false;
    }
    // What another session left of the receivables is all a compensation
    // may take; less than the titles' net is not a compensation of them.
    if (outraNaCompensacao_ && livros_.totalReceber() < total) {
        if (!semOk)
            falha("refusal-writes-nothing",
                  "a compensation went on with receivables another session took meanwhile: " + u.todas());
        return true;
    }
    if (semOk) falha("dialog-ok", "a compensation the receivables cover could not be confirmed: " + u.todas());
    std::map<std::int64_t, Centavos> partes;
    const std::vector<Linha> linhas = livros_.compensa(titulos, partes);
    livros_.agrupa(gravaFaturas(linhas, antes), 0, partes);
    return true;
}

// "&Modifica" of a settled row on the paid page: its observation changes,
// its amounts, shown read-only, and every other row stay.
bool Jornada::modificaBaixa(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    std::vector<int> candidatos;
    for (const auto& [id, l] : livros_.linhas)
        if (l.viva &&
            ((l.tipo == 'B' && l.movimento && livros_.movimentos.at(l.movimento).chave > 0) ||
             (l.tipo == 'N' && chaveDaFatura_[id] > 0) ||
             ((l.tipo == 'T' || l.tipo == 'C') && chaveDaFatura_[id] > 0 &&
              !conhecida("modify-invoice-row-other-title"))) &&
            !comRecibo_.count(l.titulo))
            candidatos.push_back(id);
    if (candidatos.empty()) return false;
    const int id = candidatos[sorteio(r, candidatos.size())];
    const Linha& l = livros_.linhas.at(id);
    paginaDosPagos();
    bool achou = false;
    if (l.movimento) {
        achou = m.linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(livros_.movimentos.at(l.movimento).chave));
    } else if (l.tipo == 'N') {
        achou = m.linha("ID_PAGAMENTO_FATURA", static_cast<double>(chaveDaFatura_[id]));
    } else {
        // Received cheques and compensations are listed under their
        // transaction, their titles in the invoice details.
        const Value transacao = m.scalar(
            "SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA "
            "WHERE ID_PAGAMENTO_FATURA = :F",
            {{"F", {}, Value(chaveDaFatura_[id])}});
        achou = !transacao.isNull() && localizaFatura(l.tipo == 'T' ? "T" : "CD", transacao.asInt()) &&
                m.tela->Q_Pagamento_Fatura.Locate("SEQUENCIAL_TITULO_PAGAR", Value(l.titulo));
    }
    if (!achou) {
        falha("paid-list", "the settlement of " + livros_.titulo(l.titulo).numero + " is not on the paid page");
        return true;
    }
    if (l.movimento && !m.tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(l.titulo))) {
        falha("paid-list", "title " + livros_.titulo(l.titulo).numero + " is not in the movement's details");
        return true;
    }
    const std::string observacao = "MODIFICADO " + std::to_string(++documentos_);
    std::string antes = m.livros({"OBSERVACAO"});
    bool aberto = false;
    u.formularios["F_Pagamento_Titulo_Novo_Baixa_Detalhe"] = [&](ui::TForm& f) {
        aberto = true;
        if (naModificacao_) {
            std::exchange(naModificacao_, {})(id);
            // Another title paid meanwhile is no change of this one.
            if (depoisDaOutra_.empty()) antes = m.livros({"OBSERVACAO"});
        }
        for (const char* valor : {"DBEdit_Bruto"}) {
            auto* e = dynamic_cast<ui::TDBEdit*>(f.FindComponent(valor));
            if (e && !e->ReadOnly()) falha("modification-keeps-values", std::string(valor) + " can be typed in");
        }
        f.UserType("DBMemo_Observacao", observacao);
        f.UserClick("B_Grava");
    };
    const std::string ex = excecao([&] { m.tela->b_modifica->OnClick(m.tela->b_modifica); });
    if (recusadaNoDialogo("a modification saved after another session changed its settlement")) return true;
    if (!ex.empty()) falha("no-exception", "the modification raised: " + ex);
    // A title settled in part whose settlement withheld is not modified, as
    // validaCancelamentoPagamentoRetencao says: refused, nothing written.
    if (!aberto && u.viu("ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver "
                         "retenção.")) {
        if (m.livros({"OBSERVACAO"}) != antes) falha("refusal-writes-nothing", "rows changed after the refusal");
        return true;
    }
    if (!aberto) {
        falha("dialog-shown", "the detail was not shown: " + u.todas());
        return true;
    }
    const std::string tabela = l.movimento ? "TORVO_FIN.PAGAMENTO_TITULO" : "TORVO_FIN.PAGAMENTO_FATURA";
    const std::string onde = l.movimento ? "SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND SEQUENCIAL_TITULO_PAGAR = :K"
                                         : "ID_PAGAMENTO_FATURA = :M";
    const Value escrita =
        m.scalar("SELECT MAX(OBSERVACAO) FROM " + tabela + " WHERE " + onde,
                 {{"M", {}, Value(l.movimento ? livros_.movimentos.at(l.movimento).chave : chaveDaFatura_[id])},
                  {"K", {}, Value(l.titulo)}});
    if (escrita.toString() != observacao)
        falha("modification-written", "the observation of " + livros_.titulo(l.titulo).numero + "'s " +
                                          std::string(1, l.tipo) + " settlement reads \"" + escrita.toString() +
                                          "\" after the modification");
    // The one row modified, and no other settlement's.
    const Value vezes = m.scalar(
        "SELECT (SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE OBSERVACAO = :O) + "
        "(SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_FATURA WHERE OBSERVACAO = :O) FROM DUAL",
        {{"O", {}, Value(observacao)}});
    if (vezes.asInt() != 1)
        falha("modification-touches-its-row-alone",
              std::to_string(vezes.asInt()) + " settlement rows carry the observation typed for one " +
                  std::string(1, l.tipo) + " row of " + livros_.titulo(l.titulo).numero);
    if (l.movimento)
        for (std::size_t i = 0; i < livros_.estornos.size(); ++i)
            if (livros_.estornos[i].vivo && livros_.estornos[i].movimento == l.movimento)
                modificadosAposEstorno_.insert(static_cast<int>(i));
    if (m.livros({"OBSERVACAO"}) != antes)
        falha("modification-keeps-values",
              "rows other than the observation changed: " + diferenca(m.livros({"OBSERVACAO"}), antes));
    return true;
}

bool Jornada::baixaSemMovimento(Rng& r, int moeda) {
    const std::int64_t k = escolheTitulos(r, moeda, 1).front();
    const Titulo& t = livros_.titulo(k);
    Linha l = livros_.prepara(t, kReal);
    l.tipo = 'N';
    const std::string antes = colunasDoTitulo(k);
    if (!baixaPeloDetalhe(k, {})) return false;
    gravaFaturas({l}, {{k, antes}});
    return true;
}

// While a title with components paid in parts is known to take them whole
// each time, no take-back leaves one partly settled.
bool Jornada::deixaParcial(const std::vector<int>& saem) const {
    if (!conhecida("partial-fine-twice")) return false;
    std::set<int> fora(saem.begin(), saem.end());
    for (int id : saem) {
        const Titulo& t = livros_.titulos.at(livros_.linhas.at(id).titulo);
        if (!t.temComponentes()) continue;
        for (int outra : t.linhas)
            if (livros_.linhas.at(outra).viva && !fora.count(outra)) return true;
    }
    return false;
}

// A take-back another session overtook wrote nothing of its own.
void Jornada::recusadaAposOutra(const std::string& depoisDaOutra, const std::string& oQue) {
    const std::string agora = mundo_->livros();
    if (agora != depoisDaOutra)
        falha("take-back-refused-after-other-session", oQue + " went on: " + diferenca(agora, depoisDaOutra));
}

std::vector<int> Jornada::movimentosSemEstorno() const {
    std::vector<int> out;
    for (const auto& [id, mv] : livros_.movimentos)
        if (mv.existe && mv.estornadas.empty() && !mv.linhas.empty() && mv.chave > 0) out.push_back(id);
    return out;
}

// The paid page, the justification of a cheque typed when it is asked.
void Jornada::paginaDeCancelamento() {
    paginaDosPagos();
    usuario_->formularios["F_Pagamento_Titulo_Novo_Cancelar_Cheque"] = [this](ui::TForm& f) {
        if (naJustificativa_) std::exchange(naJustificativa_, {})();
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Cancelar_Cheque&>(f);
        d.Memo1->SetText("CANCELADO NA SIMULACAO");
        d.SpeedButton2->Click();
    };
}

// The row cancelled in the books; when it was the title's last, the
// title's columns as they were before it.
void Jornada::cancelada(int linha) {
    const std::int64_t k = livros_.linhas.at(linha).titulo;
    livros_.cancela(linha);
    if (livros_.voltouAoAntes(linha) && colunasDoTitulo(k) != tituloAntes_[linha])
        falha("cancel-restores-title", "title " + livros_.titulo(k).numero + " after its settlement was cancelled: " +
                                           diferenca(colunasDoTitulo(k), tituloAntes_[linha]));
}

std::int64_t Jornada::novoAdiantamento(Centavos valor, int moeda) {
    payables::testing::Titulo t;
    t.indice = moeda;
    t.valor = Reais(valor);
    t.origem = "A";
    t.situacao = "A";
    t.numero = "AD-" + std::to_string(livros_.adiantamentos.size() + 1);
    const std::int64_t k = mundo_->titulo(t);
    livros_.adiantamentos[k] = Adiantamento{k, t.numero, valor, moeda};
    return k;
}

// Titles of the supplier settled against its advances: the open ones
// first, in key order, each used up to what is still to cover, and a new
// advance for what they leave. A dollar title is paid from reais, by
// advances in reais only: the type has no account of its own, so the
// dialog starts in the title's currency and the account typed converts its
// row again, by the dialog's variant of the buckets (the interest charged
// with the other charges), as for any account change.
bool Jornada::baixaComAdiantamentos(Rng& r, int moedaDosTitulos) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    const std::vector<std::int64_t> titulos = escolheTitulos(r, moedaDosTitulos, 1);
    Centavos total = 0;
    const std::vector<Linha> previstas =
        preparaNacionais(titulos, 'A', total, moedaDosTitulos == kReal ? Livros::Variante::A : Livros::Variante::B);
    // The advances the user adds, and how much of each is used, in its own
    // currency: what it pays of the titles in reais, converted once.
    std::vector<std::pair<std::int64_t, Centavos>> usados;
    Centavos falta = total;
    const bool outraMoeda = moedaDosTitulos == kReal && !conhecida("advance-other-currency-at-face");
    for (const auto& [k, a] : livros_.adiantamentos) {
        const Centavos s = livros_.saldo(a);
        if (falta == 0 || s <= 0 || sorteio(r, 3) == 0 || (a.moeda != kReal && !outraMoeda)) continue;
        const Centavos emReais = Centavo(Reais(s) * EmReais(a.moeda));
        if (emReais <= falta) {
            usados.push_back({k, s});
            falta -= emReais;
        } else {
            usados.push_back({k, Centavo(Reais(falta) / EmReais(a.moeda))});
            falta = 0;
        }
    }
    if (falta > 0) {
        const int moeda = outraMoeda && sorteio(r, 3) == 0 ? kDolar : kReal;
        const Centavos parte = Centavo(Reais(falta) / EmReais(moeda));
        const Centavos valor = parte + 1 + static_cast<Centavos>(sorteio(r, 50000));
        usados.push_back({novoAdiantamento(valor, moeda), parte});
    }
    std::map<std::int64_t, std::string> antes;
    for (std::int64_t k : titulos) antes[k] = colunasDoTitulo(k);
    abreLista(titulos, 6);
    bool mostrado = false;
    // The advance another session used while its picker was open.
    std::int64_t usadoPelaOutra = 0;
    u.formularios["F_Pagamento_Titulo_Novo_Baixa"] = [&](ui::TForm& f) {
        mostrado = true;
        f.UserType("dbHistBanc", "802");
        f.UserType("dbNumeroConta", "80100");
        f.UserFocus("dbHistBanc");
        for (const auto& usado : usados) {
            // The pair's members by name: a lambda cannot capture a
            // structured binding on every compiler.
            const std::int64_t k = usado.first;
            const Centavos valor = usado.second;
            const std::string numero = livros_.adiantamentos.at(k).numero;
            u.formularios["F_Pagamento_Titulo_Novo_Baixa_Adiantamento"] = [&, numero, k, valor](ui::TForm& p) {
                auto& picker = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(p);
                if (!picker.Q_TitulosAdiantamento.Locate("NUMERO_TITULO", Value(numero)))
                    falha("advance-offered", "advance " + numero + " is not offered");
                if (outraNoSeletor_ && !usadoPelaOutra && livros_.adiantamentos.at(k).moeda == kReal) {
                    usadoPelaOutra = k;
                    outraUsaAdiantamento(r, k, valor);
                }
                p.UserClick("b_adicionar");
            };
            f.UserClick("b_add_receber");
        }
        f.UserClick("B_OK");
        if (f.Visible()) f.UserClick("B_Cancela");
    };
    const std::string ex = excecao([&] { m.tela->UserClick("SpeedButton3"); });
    if (!ex.empty()) falha("no-exception", "the advance settlement raised: " + ex);
    if (!mostrado) {
        falha("dialog-shown", "the settlement dialog was not shown: " + u.todas());
        return false;
    }
    // What is left of the advance after the other session's use no longer
    // covers what the user added of it: refused, nothing of it written.
    if (usadoPelaOutra) {
        const Adiantamento& a = livros_.adiantamentos.at(usadoPelaOutra);
        Centavos parte = 0;
        for (const auto& [k, valor] : usados)
            if (k == usadoPelaOutra) parte = valor;
        if (parte > livros_.saldo(a)) {
            if (!u.viu("O saldo do adiantamento " + a.numero))
                falha("refusal-message",
                      "an advance another session used meanwhile was used beyond what is left of it: " + u.todas());
            return true;
        }
    }
    // The picker uses each advance up to what is still to cover, in the
    // order added: the books' split.
    const std::vector<int> ids = gravaFaturas(previstas, antes);
    // A converted row's net is the books' within the cents that rounding
    // each share or each bucket leaves; the advances pay the net written,
    // the last one added taking those cents.
    if (moedaDosTitulos != kReal && !usados.empty() && chaveDaFatura_[ids.front()] > 0) {
        const Centavos escrito = Centavo(m.scalar("SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
                                                  "WHERE ID_PAGAMENTO_FATURA = :F",
                                                  {{"F", {}, Value(chaveDaFatura_[ids.front()])}})
                                             .asDouble());
        if (perto(escrito, total)) usados.back().second += escrito - total;
    }
    Linha& linha = livros_.linhas.at(livros_.titulo(titulos.front()).linhas.back());
    for (const auto& [k, valor] : usados) linha.adiantamentos[k] += valor;
    return true;
}

// A bank settlement played in a child process that is killed at a point
// drawn from the step's seed: at the question, in the server's settlement
// call before or after it ran, or once the settlement returned. The
// database, opened again, holds all of it (the last point) or nothing of
// it; the same seed kills at the same point every run.
bool Jornada::morteNoMeio(Rng& r) {
    Mundo& m = *mundo_;
    Baixa b;
    b.titulos = escolheTitulos(r, kReal, 3);
    b.documento = std::to_string(100000 + ++documentos_);
    const int ponto = static_cast<int>(sorteio(r, 4));
    std::vector<Linha> previstas;
    std::map<std::int64_t, std::string> antes;
    std::map<std::int64_t, std::int64_t> linhasAntes;
    auto linhasDe = [](db::IConnection& c, std::int64_t k) {
        return c
            .run("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                 {{"K", {}, Value(k)}})
            .rows[0][0]
            .asInt();
    };
    for (std::int64_t k : b.titulos) {
        previstas.push_back(livros_.prepara(livros_.titulo(k), kReal));
        antes[k] = colunasDoTitulo(k);
        linhasAntes[k] = linhasDe(m.connection(), k);
    }
    if (m.tela) {
        m.tela->Free();
        m.tela = nullptr;
    }
    std::cout.flush();
    const pid_t filho = ::fork();
    if (filho == 0) {
        auto morre = [] { ::kill(::getpid(), SIGKILL); };
        if (ponto == 0) usuario_->antesDeConfirmar = morre;
        if (ponto == 1) m.morreAntes = "LIQUIDACAO_TITULOS";
        if (ponto == 2) m.morreDepois = "LIQUIDACAO_TITULOS";
        try {
            baixaPeloBanco(r, b);
        } catch (...) {}
        morre();
        ::_exit(0);
    }
    if (filho < 0) {
        falha("fork", "no child process");
        return true;
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (std::getenv("TORVO_SIM_TRACE"))
        std::cout << "child " << (WIFSIGNALED(estado) ? "killed" : "ended") << " at point " << ponto << std::endl;
    if (!WIFSIGNALED(estado)) falha("killed", "the child was not killed");
    // What a new session finds.
    auto outra = m.outraSessao();
    std::size_t pagos = 0;
    for (std::int64_t k : b.titulos) pagos += linhasDe(*outra, k) > linhasAntes[k] ? 1 : 0;
    const std::size_t esperados = ponto == 3 ? b.titulos.size() : 0;
    if (pagos != esperados) {
        falha("all-or-nothing", std::to_string(pagos) + " of the " + std::to_string(b.titulos.size()) +
                                    " titles of a settlement killed " +
                                    (ponto == 3 ? "after it returned" : "before its commit") + " were paid");
        return true;
    }
    if (pagos == 0) return true;
    gravaMovimento(b, b.documento, previstas, antes);
    return true;
}

// A cheque's number replaced on the paid page: the movement takes the new
// number, and nothing else of the books changes.
bool Jornada::trocaCheque(Rng& r) {
    Mundo& m = *mundo_;
    std::vector<int> candidatos;
    for (int id : movimentosSemEstorno())
        if (livros_.movimentos.at(id).cheque && (!outraNaPergunta_ || !deixaParcial(livros_.movimentos.at(id).linhas)))
            candidatos.push_back(id);
    if (candidatos.empty()) return false;
    const int mid = candidatos[sorteio(r, candidatos.size())];
    Movimento& mv = livros_.movimentos.at(mid);
    paginaDosPagos();
    if (!m.linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(mv.chave))) {
        falha("paid-list", "movement " + std::to_string(mv.chave) + " is not on the paid page");
        return true;
    }
    const std::string novo = std::to_string(900000 + ++documentos_);
    auto resto = [&m] {
        return m.foto("TORVO_FIN.TITULO_PAGAR") + m.foto("TORVO_FIN.PAGAMENTO_TITULO") +
               m.foto("TORVO_FIN.PAGAMENTO_FATURA") + m.foto("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA");
    };
    const std::string antes = resto();
    // The other session reverses the cheque while the new number is typed.
    std::string depoisDaOutra;
    usuario_->formularios["F_Pagamento_Titulo_Novo_Trocar_Cheque"] = [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque&>(f);
        d.mMotivo->Lines().Add("CHEQUE DANIFICADO NA IMPRESSORA");
        d.eNumeroCheque->SetText(novo);
        if (outraNaPergunta_) {
            outraEstorna(mid, mv.linhas.front());
            depoisDaOutra = m.livros() + m.foto("TORVO_FIN.CHEQUE_CANCELADO");
        }
        d.UserClick("B_OK");
        if (d.ModalResult() == ui::mrNone && d.Visible()) d.UserClick("B_Cancela");
    };
    const std::string ex = excecao([&] { m.tela->b_trocarClick(nullptr); });
    if (!depoisDaOutra.empty()) {
        const std::string agora = m.livros() + m.foto("TORVO_FIN.CHEQUE_CANCELADO");
        if (agora != depoisDaOutra)
            falha("take-back-refused-after-other-session",
                  "a cheque replacement confirmed after another session reversed the cheque went on: " +
                      diferenca(agora, depoisDaOutra));
        return true;
    }
    if (!ex.empty()) falha("no-exception", "the replacement raised: " + ex);
    mv.documento = novo;
    if (resto() != antes) falha("replacement-changes-only-the-number", "rows other than the movement's number changed");
    return true;
}

bool Jornada::cancelaMovimento(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    // A movement without a standing reversal, or a write-off.
    std::vector<int> candidatos;
    for (int id : movimentosSemEstorno())
        if (!deixaParcial(livros_.movimentos.at(id).linhas)) candidatos.push_back(id);
    std::vector<int> faturas;
    for (const auto& [id, l] : livros_.linhas)
        if (l.viva && (l.tipo == 'N' || l.tipo == 'A') && chaveDaFatura_[id] > 0) faturas.push_back(id);
    if (alvoMovimento_) {
        candidatos = {alvoMovimento_};
        faturas.clear();
    }
    if (candidatos.empty() && faturas.empty()) return false;
    const bool fatura = sorteio(r, candidatos.size() + faturas.size()) >= candidatos.size();
    paginaDeCancelamento();
    const std::string livrosAntes = m.livros();
    if (fatura) {
        const int id = faturas[sorteio(r, faturas.size())];
        const Linha& l = livros_.linhas.at(id);
        if (!localizaFatura(l.tipo == 'N' ? "N" : "A", chaveDaFatura_[id])) {
            falha("paid-list", "the write-off of " + livros_.titulo(l.titulo).numero + " is not on the paid page");
            return true;
        }
        const std::string ex = excecao([&] { m.tela->SpeedButton2Click(nullptr); });
        if (!ex.empty()) falha("no-exception", "the cancellation raised: " + ex);
        cancelada(id);
        return true;
    }
    const int mid = candidatos[sorteio(r, candidatos.size())];
    Movimento& mv = livros_.movimentos.at(mid);
    if (!m.linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(mv.chave))) {
        falha("paid-list", "movement " + std::to_string(mv.chave) + " is not on the paid page");
        return true;
    }
    // The other session reverses the settlement while the question is
    // open: the cancellation must find it changed and write nothing.
    std::string depoisDaOutra;
    if (outraEstornaNaPergunta_ && mv.linhas.size() == 1) {
        const int linha = mv.linhas.front();
        u.antesDe["Você deseja realmente cancelar a baixa ?"] = [&, linha] {
            outraEstorna(mid, linha);
            depoisDaOutra = m.livros();
        };
    }
    const std::string ex = excecao([&] { m.tela->SpeedButton2Click(nullptr); });
    if (!depoisDaOutra.empty()) {
        recusadaAposOutra(depoisDaOutra, "a cancellation answered after another session reversed its settlement");
        if (u.mensagens.size() < 2)
            falha("take-back-refused-after-other-session",
                  "a cancellation refused after another session's reversal said nothing: " + u.todas());
        return true;
    }
    if (recusadaNoDialogo("a cancellation whose cheque was justified while another session reversed it")) return true;
    if (!ex.empty()) falha("no-exception", "the cancellation raised: " + ex);
    if (mv.linhas.size() > 1) {
        if (!u.viu(kCancelarTodos))
            falha("refusal-message", "a movement of several titles was cancelled whole: " + u.todas());
        if (m.livros() != livrosAntes) falha("refusal-writes-nothing", "rows changed after the refusal");
        return true;
    }
    cancelada(mv.linhas.front());
    return true;
}

// The paid page lists a write-off under its key and a received-cheques or
// compensation settlement under its transaction's; by the type too, for
// the two keys are drawn apart and can be the same number.
bool Jornada::localizaFatura(const std::string& tipo, std::int64_t chave) {
    return mundo_->tela->Q_Cheque.Locate("TIPO;ID_PAGAMENTO_FATURA",
                                         std::vector<Value>{Value(tipo), Value(static_cast<double>(chave))});
}

// A received-cheques settlement or a compensation cancelled from the paid
// page: the whole transaction goes, its cheque open again, its
// receivables owing what it took.
bool Jornada::cancelaTransacao(Rng& r) {
    Mundo& m = *mundo_;
    std::vector<int> grupos;
    for (const auto& [id, g] : livros_.grupos)
        if (chaveDaFatura_[id] > 0) grupos.push_back(id);
    if (grupos.empty()) return false;
    const int grupo = grupos[sorteio(r, grupos.size())];
    const Linha& l = livros_.linhas.at(grupo);
    paginaDeCancelamento();
    const Value transacao = m.scalar(
        "SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA "
        "WHERE ID_PAGAMENTO_FATURA = :F",
        {{"F", {}, Value(chaveDaFatura_[grupo])}});
    if (transacao.isNull() || !localizaFatura(l.tipo == 'T' ? "T" : "CD", transacao.asInt())) {
        falha("paid-list", "the settlement of " + livros_.titulo(l.titulo).numero + " is not on the paid page");
        return true;
    }
    const std::string ex = excecao([&] { m.tela->SpeedButton2Click(nullptr); });
    if (!ex.empty()) falha("no-exception", "the cancellation raised: " + ex);
    for (int id : livros_.grupos.at(grupo).linhas)
        if (livros_.linhas.at(id).viva) cancelada(id);
    livros_.desagrupa(grupo);
    return true;
}

bool Jornada::cancelaTitulo(Rng& r) {
    Mundo& m = *mundo_;
    std::vector<int> candidatos;
    for (const auto& [id, l] : livros_.linhas)
        if (l.viva && l.movimento && livros_.movimentos.at(l.movimento).estornadas.empty() &&
            livros_.movimentos.at(l.movimento).chave > 0 && !deixaParcial({id}))
            candidatos.push_back(id);
    if (alvoLinha_) candidatos = {alvoLinha_};
    if (candidatos.empty()) return false;
    const int id = candidatos[sorteio(r, candidatos.size())];
    const Linha& l = livros_.linhas.at(id);
    const Movimento& mv = livros_.movimentos.at(l.movimento);
    paginaDeCancelamento();
    if (!m.linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(mv.chave))) {
        falha("paid-list", "movement " + std::to_string(mv.chave) + " is not on the paid page");
        return true;
    }
    if (!m.tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(l.titulo))) {
        falha("paid-list", "title " + livros_.titulo(l.titulo).numero + " is not in the movement's details");
        return true;
    }
    const std::string ex = excecao([&] { m.tela->SpeedButton4Click(nullptr); });
    if (recusadaNoDialogo("a title's cancellation whose cheque was justified while another session reversed it"))
        return true;
    if (!ex.empty()) falha("no-exception", "the cancellation raised: " + ex);
    cancelada(id);
    return true;
}

bool Jornada::estorna(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    std::vector<int> candidatos;
    for (int id : movimentosSemEstorno())
        if (!deixaParcial(livros_.movimentos.at(id).cheque ? livros_.movimentos.at(id).linhas : std::vector<int>{}))
            candidatos.push_back(id);
    if (alvoMovimento_) candidatos = {alvoMovimento_};
    if (candidatos.empty()) return false;
    // Mostly a movement with an addition, whose row carries the bucket's
    // account for the undo to put back.
    std::vector<int> comAcrescimo;
    for (int id : candidatos)
        for (int l : livros_.movimentos.at(id).linhas)
            if (livros_.linhas.at(l).acrescimo != 0) {
                comAcrescimo.push_back(id);
                break;
            }
    if (!comAcrescimo.empty() && sorteio(r, 4) != 0) candidatos = comAcrescimo;
    const int mid = candidatos[sorteio(r, candidatos.size())];
    Movimento& mv = livros_.movimentos.at(mid);
    const int linha = alvoLinha_ ? alvoLinha_ : mv.linhas[sorteio(r, mv.linhas.size())];
    const std::string titulos = titulosQueEstorna(mid, linha);
    const std::string antes = linhasDoMovimento(mv.chave, {}, titulos);
    const std::string antesSemObservacao = linhasDoMovimento(mv.chave, {"OBSERVACAO"}, titulos);
    paginaDosPagos();
    if (!m.linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(mv.chave))) {
        falha("paid-list", "movement " + std::to_string(mv.chave) + " is not on the paid page");
        return true;
    }
    m.tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(livros_.linhas.at(linha).titulo));
    u.formularios["F_Pagamento_Titulo_Novo_Estornar"] = [](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Estornar&>(f);
        d.dData->SetDate(DateTime(Dia(0)));
        d.NumEdit1->SetValue(10);
        d.NumEdit1Exit(d.NumEdit1);
        d.UserClick("B_OK");
        if (d.ModalResult() == ui::mrNone) d.UserClick("B_Cancela");
    };
    const Value antesChave = m.scalar("SELECT NVL(MAX(ID_ESTORNO_PAGAMENTO), 0) FROM TORVO_FIN.ESTORNO_PAGAMENTO");
    std::string depoisDaOutra;
    if (outraNaPergunta_)
        for (const char* pergunta : {"Deseja estornar o pagamento", "Este pagamento esta vinculado a um cheque"})
            u.antesDe[pergunta] = [&, mid, linha] {
                if (!depoisDaOutra.empty()) return;
                outraEstorna(mid, linha);
                depoisDaOutra = m.livros();
            };
    const std::string ex = excecao([&] { m.tela->b_estornarClick(nullptr); });
    if (!depoisDaOutra.empty()) {
        recusadaAposOutra(depoisDaOutra, "a reversal answered after another session reversed the same settlement");
        return true;
    }
    if (!ex.empty()) falha("no-exception", "the reversal raised: " + ex);
    const std::string transacao = transacaoDe(mid, linha);
    const int e = livros_.estorna(mid, linha);
    transacaoAntesDoEstorno_[e] = transacao;
    const Value chave = m.scalar("SELECT NVL(MAX(ID_ESTORNO_PAGAMENTO), 0) FROM TORVO_FIN.ESTORNO_PAGAMENTO");
    if (chave.asInt() == antesChave.asInt()) falha("reversal-written", "no reversal was written: " + u.todas());
    chaveDoEstorno_[e] = chave.asInt();
    linhasAntesDoEstorno_[e] = antes;
    linhasAntesDoEstornoSemObservacao_[e] = antesSemObservacao;
    return true;
}

bool Jornada::desfaz(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    std::vector<int> candidatos;
    for (std::size_t i = 0; i < livros_.estornos.size(); ++i)
        if (livros_.estornos[i].vivo) candidatos.push_back(static_cast<int>(i));
    if (alvoEstorno_ >= 0) candidatos = {alvoEstorno_};
    if (candidatos.empty()) return false;
    const int e = candidatos[sorteio(r, candidatos.size())];
    const Estorno& est = livros_.estornos.at(e);
    const bool recusado = livros_.desfazRecusado(est);
    paginaDosPagos();
    db::TQuery& q = m.estornadas(Dia(kPrimeiroDia));
    const std::string livrosAntes = m.livros();
    const bool listado = q.Locate("ID_ESTORNO_PAGAMENTO", Value(chaveDoEstorno_[e]));
    if (listado != livros_.listado(e))
        falha("reversed-list", "the reversal of movement " +
                                   std::to_string(livros_.movimentos.at(est.movimento).chave) +
                                   (listado ? " is" : " is not") + " under \"Baixas Estornadas\"");
    if (!listado) return true;
    std::string depoisDaOutra;
    if (outraNaPergunta_ && !recusado)
        u.antesDe["Deseja desfazer o estorno"] = [&, e] {
            auto outra = m.outraSessao();
            outra->run("BEGIN torvo_fin.pkg_titulo_pagar.desfazer_estorno_pagamento(:E); COMMIT; END;",
                       {{"E", {}, Value(chaveDoEstorno_[e])}});
            livros_.desfaz(e);
            depoisDaOutra = m.livros();
        };
    const std::string ex = excecao([&] { m.tela->SpdB_DesfazerBaixaClick(nullptr); });
    if (!depoisDaOutra.empty()) {
        recusadaAposOutra(depoisDaOutra, "an undo answered after another session undid the same reversal");
        return true;
    }
    if (recusado) {
        // The server's refusal is raised for the error dialog, wrapped in
        // the undo's own text.
        const std::string esperado = "Ocorreu o erro no processo de desfazer o estorno\r";
        const std::string titulo =
            "O título " + livros_.titulo(livros_.desfazRecusadoPor(est)).numero + " " + kBaixadoNovamente;
        if (ex.rfind(esperado, 0) != 0 || ex.find(titulo) == std::string::npos || ex.back() != '.') {
            std::string porque;
            std::map<std::int64_t, Centavos> devolve;
            for (int id : est.linhas) {
                const Linha& l = livros_.linhas.at(id);
                devolve[l.titulo] += Centavo(Reais(l.bruto) / l.fator);
            }
            for (const auto& [k, face] : devolve) {
                const Titulo& t = livros_.titulo(k);
                porque += " title " + t.numero + " of " + reais(t.valor) + " gives back " + reais(face) + ", " +
                          reais(livros_.aberto(t)) + " open" + (livros_.baixado(t) ? ", settled;" : ";");
            }
            falha("undo-refused", "an undo of a reversal whose title was settled again was not refused with \"" +
                                      esperado + titulo + "...\":" + porque + " raised: \"" + ex + "\" " + u.todas());
        }
        if (m.livros() != livrosAntes) falha("refusal-writes-nothing", "rows changed after the refused undo");
        return true;
    }
    if (!ex.empty()) falha("no-exception", "the undo raised: " + ex);
    livros_.desfaz(e);
    const bool modificado = modificadosAposEstorno_.count(e) > 0;
    const std::string depois =
        linhasDoMovimento(livros_.movimentos.at(est.movimento).chave,
                          modificado ? std::set<std::string>{"OBSERVACAO"} : std::set<std::string>{},
                          titulosQueEstorna(est.movimento, est.linhas.front()));
    const std::string& esperadas = modificado ? linhasAntesDoEstornoSemObservacao_[e] : linhasAntesDoEstorno_[e];
    if (depois != esperadas)
        falha("undo-restores-rows", "the movement's settlement rows after the undo: " + diferenca(depois, esperadas));
    // The transaction's rows of the titles reversed, as before the
    // reversal, whatever was cancelled meanwhile.
    if (!conhecida("reversed-rows-lost")) {
        const std::string transacao = transacaoDe(est.movimento, est.linhas.front());
        if (transacao != transacaoAntesDoEstorno_[e])
            falha("undo-restores-transaction-rows",
                  "the payment transaction's rows of the reversed titles after the undo: " +
                      diferenca(transacao, transacaoAntesDoEstorno_[e]));
    }
    return true;
}

// A late title of any currency paid from reais in two or three parts, one
// after the other: each part a gross typed, the last what is left.
bool Jornada::atrasadoEmPartes(Rng& r) {
    const int moeda = static_cast<int>(1 + sorteio(r, 3));
    const bool simples = conhecida("partial-fine-twice");
    std::int64_t k = 0;
    for (const auto& [chave, t] : livros_.titulos)
        if (t.moeda == moeda && t.vencido && !t.abatimento && livros_.baixas(t) == 0 && !livros_.baixado(t) &&
            (!simples || !t.temComponentes()) && sorteio(r, 2) == 0)
            k = chave;
    while (!k) {
        const std::int64_t novo = novoTitulo(r, moeda, simples ? Filtro::Simples : Filtro::Qualquer);
        const Titulo& t = livros_.titulo(novo);
        if (t.vencido && !t.abatimento) k = novo;
    }
    const int partes = 2 + static_cast<int>(sorteio(r, 2));
    return pagaEmPartes(r, k, std::vector<int>(partes, 0));
}

// The rows of the movement's payment transaction that name the titles the
// reversal of that row takes (every title of a cheque, else its own): the
// title rows, which stand while any of their settlements does, and the
// links of this movement alone. A title split over several cheques of one
// transaction has a link per cheque, and cancelling another cheque while
// this one is reversed rightly takes that cheque's link away.
std::string Jornada::transacaoDe(int movimento, int linha) {
    Mundo& m = *mundo_;
    const Movimento& mv = livros_.movimentos.at(movimento);
    const std::string titulos = titulosQueEstorna(movimento, linha);
    const Value transacao = m.scalar(
        "SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE "
        "SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
        {{"M", {}, Value(mv.chave)}});
    if (transacao.isNull()) return "";
    const std::string onde =
        "ID_TRANSACAO_PAGAMENTO = " + transacao.toString() + " AND SEQUENCIAL_TITULO_PAGAR IN (" + titulos + ")";
    return m.foto("TORVO_FIN.TRANSACAO_TITULO_PAGAR", onde, {"ID_PAGAMENTO_TITULO"}) +
           m.foto("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                  onde + " AND SEQUENCIAL_MOVIMENTO_BANCARIO = " + std::to_string(mv.chave), {"ID_PAGAMENTO_TITULO"});
}

// Another workstation reverses the row's settlement and commits.
void Jornada::outraEstorna(int movimento, int linha) {
    Mundo& m = *mundo_;
    const Movimento& mv = livros_.movimentos.at(movimento);
    const Linha& l = livros_.linhas.at(linha);
    const Value id = m.scalar(
        "SELECT MAX(ID_PAGAMENTO_TITULO) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE "
        "SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND SEQUENCIAL_TITULO_PAGAR = :K",
        {{"M", {}, Value(mv.chave)}, {"K", {}, Value(l.titulo)}});
    const Value especie = m.scalar(
        "SELECT EM.CODIGO_ESPECIE FROM TORVO_FIN.HISTORICO_BANCARIO H JOIN "
        "TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = "
        "H.CODIGO_ESPECIE_MOVIMENTO WHERE H.CODIGO_HISTORICO_BANCARIO = 10");
    const std::string titulos = titulosQueEstorna(movimento, linha);
    const std::string antes = linhasDoMovimento(mv.chave, {}, titulos);
    const std::string antesSemObservacao = linhasDoMovimento(mv.chave, {"OBSERVACAO"}, titulos);
    const std::string transacao = transacaoDe(movimento, linha);
    auto outra = m.outraSessao();
    outra->run("BEGIN torvo_fin.pkg_titulo_pagar.estornar_pagamento(:M, :K, :D, 10, :V, :I, :E); COMMIT; END;",
               {{"M", {}, Value(mv.chave)},
                {"K", {}, Value(l.titulo)},
                {"D", DataType::DateTime, Value(DateTime(Dia(0)))},
                {"V", {}, Value(Reais(l.liquido))},
                {"I", {}, id},
                {"E", {}, especie}});
    const int e = livros_.estorna(movimento, linha);
    chaveDoEstorno_[e] = m.scalar("SELECT NVL(MAX(ID_ESTORNO_PAGAMENTO), 0) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt();
    linhasAntesDoEstorno_[e] = antes;
    linhasAntesDoEstornoSemObservacao_[e] = antesSemObservacao;
    transacaoAntesDoEstorno_[e] = transacao;
}

// The IVA withholding receipt the settlement just written gives its
// supplier, in the name of its payment transaction, valid ('I').
void Jornada::recibo() {
    Mundo& m = *mundo_;
    const int mov = ultimoMovimento();
    const Value transacao = m.scalar(
        "SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE "
        "SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
        {{"M", {}, Value(livros_.movimentos.at(mov).chave)}});
    const std::int64_t chave = 1 + static_cast<std::int64_t>(recibos_.size());
    m.run(
        "INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_TRANSACAO_PAGAMENTO, "
        "CODIGO_FORNECEDOR, NUMERO_COMPROVANTE, DATA, SITUACAO) VALUES (:K, :T, 100, :N, :D, 'I')",
        {{"K", {}, Value(chave)},
         {"T", {}, transacao},
         {"N", {}, Value("CR-" + std::to_string(chave))},
         {"D", DataType::DateTime, Value(DateTime(Dia(0)))}});
    // Every row of the settlement: a split's cheques are one transaction,
    // and the titles of one movement are one settlement whatever the books
    // numbered their rows.
    const int baixa = livros_.linhas.rbegin()->second.baixa;
    for (const auto& [id, l] : livros_.linhas)
        if (l.baixa == baixa || l.movimento == mov) recibos_[chave].push_back(id);
    for (int id : recibos_[chave]) comRecibo_.insert(livros_.linhas.at(id).titulo);
}

// A title paid in two settlements, each with its withholding receipt, the
// second cancelled: the first's receipt stays valid.
bool Jornada::retencaoEmDuasBaixas(Rng& r) {
    const bool comRecibo = !conhecida("withholding-other-receipt");
    const std::int64_t k = novoTitulo(r, kReal, Filtro::Simples);
    Baixa a;
    a.titulos = {k};
    a.recibo = comRecibo;
    a.brutoDigitado = 100 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(livros_.titulo(k).valor / 2)));
    if (!baixaPeloBanco(r, a) || erro_) return true;
    Baixa b;
    b.titulos = {k};
    b.recibo = comRecibo;
    b.historico = sorteio(r, 2) == 0 ? 801 : 803;
    if (!baixaPeloBanco(r, b) || erro_) return true;
    if (!erro_) confere();
    if (erro_) return true;
    alvoMovimento_ = ultimoMovimento();
    cancelaMovimento(r);
    alvoMovimento_ = 0;
    return true;
}

// A settlement of two or three titles, with its withholding receipt, each
// title then cancelled alone.
bool Jornada::cancelaCadaTitulo(Rng& r) {
    Baixa b;
    b.historico = sorteio(r, 2) == 0 ? 801 : 803;
    const int n = 2 + static_cast<int>(sorteio(r, 2));
    for (int i = 0; i < n; ++i) b.titulos.push_back(novoTitulo(r, kReal));
    b.recibo = !conhecida("withholding-other-receipt");
    if (!baixaPeloBanco(r, b) || erro_) return true;
    const std::vector<int> linhas = livros_.movimentos.at(ultimoMovimento()).linhas;
    for (int id : linhas) {
        confere();
        if (erro_) return true;
        alvoLinha_ = id;
        cancelaTitulo(r);
        alvoLinha_ = 0;
    }
    return true;
}

// A settlement split into two cheques, with its withholding receipt, one
// of the cheques then cancelled.
bool Jornada::fracionadoCancelaUm(Rng& r) {
    Baixa b;
    b.titulos = {novoTitulo(r, kReal, conhecida("partial-fine-twice") ? Filtro::Simples : Filtro::Qualquer)};
    if (sorteio(r, 2) == 0)
        b.titulos.push_back(novoTitulo(r, kReal, conhecida("partial-fine-twice") ? Filtro::Simples : Filtro::Qualquer));
    Centavos total = 0;
    for (std::int64_t k : b.titulos) total += livros_.prepara(livros_.titulo(k), kReal).liquido;
    if (total < 400) return false;
    b.valorCheque = total / 2 + 1 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(total / 4)));
    b.recibo = !conhecida("withholding-other-receipt");
    if (!baixaPeloBanco(r, b) || erro_) return true;
    confere();
    if (erro_) return true;
    const int mov = ultimoMovimento() - static_cast<int>(sorteio(r, 2));
    const Movimento& mv = livros_.movimentos.at(mov);
    if (mv.linhas.size() == 1) {
        alvoMovimento_ = mov;
        cancelaMovimento(r);
        alvoMovimento_ = 0;
    } else {
        alvoLinha_ = mv.linhas[sorteio(r, mv.linhas.size())];
        cancelaTitulo(r);
        alvoLinha_ = 0;
    }
    return true;
}

// The movement of the last settlement the books wrote; 0 for none.
int Jornada::ultimoMovimento() const { return livros_.linhas.empty() ? 0 : livros_.linhas.rbegin()->second.movimento; }

// Several take-backs on one title or one movement, each of its own
// settlement: pay B, reverse B, pay C, cancel C, undo B; or, on a
// transfer of two titles, reverse a, cancel b, undo a. Each step checked
// as played alone.
bool Jornada::sequencia(Rng& r) {
    auto confereAgora = [this] {
        if (!erro_) confere();
        return !erro_;
    };
    auto alvo = [this](int movimento, int linha, int estorno) {
        alvoMovimento_ = movimento;
        alvoLinha_ = linha;
        alvoEstorno_ = estorno;
    };
    Baixa b;
    const bool umTitulo = sorteio(r, 2) == 0;
    b.historico = umTitulo ? 801 : 803;
    b.titulos = {novoTitulo(r, kReal)};
    if (!umTitulo) b.titulos.push_back(novoTitulo(r, kReal));
    if (!baixaPeloBanco(r, b) || !confereAgora()) return true;
    const int mov = ultimoMovimento();
    const int a = livros_.movimentos.at(mov).linhas.front();
    alvo(mov, a, -1);
    estorna(r);
    alvo(0, 0, -1);
    if (!confereAgora()) return true;
    const int e = static_cast<int>(livros_.estornos.size()) - 1;
    if (umTitulo) {
        Baixa c = b;
        c.historico = sorteio(r, 2) == 0 ? 801 : 803;
        if (!baixaPeloBanco(r, c) || !confereAgora()) return true;
        alvo(ultimoMovimento(), 0, -1);
        cancelaMovimento(r);
    } else {
        alvo(0, livros_.movimentos.at(mov).linhas.front(), -1);
        cancelaTitulo(r);
    }
    alvo(0, 0, -1);
    if (!confereAgora()) return true;
    alvo(0, 0, e);
    desfaz(r);
    alvo(0, 0, -1);
    return true;
}

// A reversal, an undo or a cheque replacement during whose question or
// dialog another session does the same to the same settlement first.
bool Jornada::outraSessaoNaPergunta(Rng& r) {
    outraNaPergunta_ = !conhecida("take-back-after-other-session");
    const int qual = static_cast<int>(sorteio(r, 3));
    const bool jogou = qual == 0 ? estorna(r) : qual == 1 ? desfaz(r) : trocaCheque(r);
    outraNaPergunta_ = false;
    return jogou;
}

// A cancellation during which another session reverses the settlement.
bool Jornada::cancelaComEstornoDaOutra(Rng& r) {
    std::vector<int> candidatos;
    for (int id : movimentosSemEstorno())
        if (livros_.movimentos.at(id).linhas.size() == 1 && !deixaParcial(livros_.movimentos.at(id).linhas))
            candidatos.push_back(id);
    if (candidatos.empty()) return false;
    alvoMovimento_ = candidatos[sorteio(r, candidatos.size())];
    outraEstornaNaPergunta_ = !conhecida("cancel-after-other-reversal");
    const bool jogou = cancelaMovimento(r);
    alvoMovimento_ = 0;
    outraEstornaNaPergunta_ = false;
    return jogou;
}

// Which of an operation's cases a step plays: in turn, from a start the
// day's seed chooses, so that the CI seeds reach every case.
int Jornada::vez(Operacao op, int casos) {
    return static_cast<int>((semente_ + static_cast<std::uint64_t>(vezes_[op]++)) % static_cast<std::uint64_t>(casos));
}

// A take-back another session overtook in one of its dialogs: refused
// with the take-back's message, nothing of its own written (the cheque
// recorded as cancelled neither).
bool Jornada::recusadaNoDialogo(const std::string& oQue) {
    if (depoisDaOutra_.empty()) return false;
    const std::string depois = std::exchange(depoisDaOutra_, {});
    const std::string agora = mundo_->livros() + mundo_->foto("TORVO_FIN.CHEQUE_CANCELADO");
    if (agora != depois) falha("take-back-refused-after-other-session", oQue + " went on: " + diferenca(agora, depois));
    // The take-back's own check names the settlement; a save by key finds
    // its row changed.
    std::vector<std::string> erros(mundo_->errors.begin() + static_cast<std::ptrdiff_t>(errosAntes_),
                                   mundo_->errors.end());
    mundo_->errors.clear();
    bool dito = usuario_->viu("foi alterada por outro usuário. Atualize a consulta e tente novamente.");
    for (const std::string& e : erros) dito = dito || e == db::kRegistroAlterado;
    if (!dito)
        falha("take-back-refused-after-other-session",
              oQue + " was not refused with a changed-by-another-user message: " + usuario_->todas());
    return true;
}

// A settlement by bank during whose per-title detail, or while the split's
// cheque value is typed, another session pays part of the same title (now
// and then of another title): the confirmation reads the open value again.
bool Jornada::outraSessaoNoDetalhe(Rng& r) {
    Baixa b;
    b.segundaSessao = true;
    const bool divisao = vez(Operacao::OutraSessaoNoDetalhe, 2) == 1;
    b.outraNo = divisao ? Baixa::Momento::Divisao : Baixa::Momento::Detalhe;
    b.titulos = escolheTitulos(r, kReal, divisao ? 2 : 1, Filtro::Simples);
    const Centavos aberto = livros_.aberto(livros_.titulo(b.titulos.front()));
    if (aberto < 300) return false;
    if (sorteio(r, 3) == 0) b.outroTitulo = novoTitulo(r, kReal, Filtro::Simples);
    if (divisao) {
        Centavos total = 0;
        for (std::int64_t k : b.titulos) total += livros_.prepara(livros_.titulo(k), kReal).liquido;
        b.valorCheque = total / 2 + 1 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(total / 4)));
    } else {
        b.brutoDigitado = 100 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(aberto - 200)));
    }
    return baixaPeloBanco(r, b);
}

// The cancellation of a cheque's settlement, whole or of one title, during
// whose justification another session reverses that settlement (refused,
// nothing written) or pays another title (the cancellation goes on).
bool Jornada::outraSessaoNaJustificativa(Rng& r) {
    Mundo& m = *mundo_;
    auto candidatos = [this] {
        std::vector<int> out;
        for (int id : movimentosSemEstorno()) {
            const Movimento& mv = livros_.movimentos.at(id);
            if (mv.cheque && mv.documento != "-" && !deixaParcial(mv.linhas)) out.push_back(id);
        }
        return out;
    };
    std::vector<int> movimentos = candidatos();
    if (movimentos.empty()) {
        Baixa b;
        b.titulos = escolheTitulos(r, kReal, 2);
        if (!baixaPeloBanco(r, b) || erro_) return true;
        confere();
        if (erro_) return true;
        movimentos = candidatos();
        if (movimentos.empty()) return true;
    }
    const int mid = movimentos[sorteio(r, movimentos.size())];
    const Movimento& mv = livros_.movimentos.at(mid);
    const int linha = mv.linhas[sorteio(r, mv.linhas.size())];
    const bool inteiro = mv.linhas.size() == 1 && sorteio(r, 2) == 0;
    if (vez(Operacao::OutraSessaoNaJustificativa, 2) == 0) {
        naJustificativa_ = [this, &m, mid, linha] {
            outraEstorna(mid, linha);
            depoisDaOutra_ = m.livros() + m.foto("TORVO_FIN.CHEQUE_CANCELADO");
            errosAntes_ = m.errors.size();
        };
    } else {
        const std::int64_t outro = novoTitulo(r, kReal, Filtro::Simples);
        const Centavos parte = 100 + static_cast<Centavos>(sorteio(r, 1000));
        naJustificativa_ = [this, outro, parte] { outraSessaoPaga(outro, parte); };
    }
    if (inteiro)
        alvoMovimento_ = mid;
    else
        alvoLinha_ = linha;
    if (inteiro)
        cancelaMovimento(r);
    else
        cancelaTitulo(r);
    alvoMovimento_ = alvoLinha_ = 0;
    naJustificativa_ = {};
    return true;
}

// "&Modifica" of a settled row during whose detail another session writes
// the same row's observation or reverses its settlement (refused, nothing
// written), or pays another title (the modification goes on).
bool Jornada::outraSessaoNaModificacao(Rng& r) {
    Mundo& m = *mundo_;
    const int caso = vez(Operacao::OutraSessaoNaModificacao, 3);
    const std::int64_t outro = caso == 2 ? novoTitulo(r, kReal, Filtro::Simples) : 0;
    naModificacao_ = [this, &m, caso, outro](int id) {
        const Linha& l = livros_.linhas.at(id);
        if (caso == 2) {
            outraSessaoPaga(outro, 100);
            return;
        }
        const Movimento* mv = l.movimento ? &livros_.movimentos.at(l.movimento) : nullptr;
        if (caso == 1 && mv && mv->estornadas.empty() && !deixaParcial(mv->cheque ? mv->linhas : std::vector<int>{}))
            outraEstorna(l.movimento, id);
        else {
            auto outra = m.outraSessao();
            const std::string observacao = "OUTRA SESSAO " + std::to_string(++documentos_);
            if (mv)
                outra->run(
                    "UPDATE TORVO_FIN.PAGAMENTO_TITULO SET OBSERVACAO = :O WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M "
                    "AND SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"O", {}, Value(observacao)}, {"M", {}, Value(mv->chave)}, {"K", {}, Value(l.titulo)}});
            else
                outra->run("UPDATE TORVO_FIN.PAGAMENTO_FATURA SET OBSERVACAO = :O WHERE ID_PAGAMENTO_FATURA = :F",
                           {{"O", {}, Value(observacao)}, {"F", {}, Value(chaveDaFatura_[id])}});
            // An undo of a reversal of the movement keeps the observation
            // written after it.
            if (mv)
                for (std::size_t i = 0; i < livros_.estornos.size(); ++i)
                    if (livros_.estornos[i].vivo && livros_.estornos[i].movimento == l.movimento)
                        modificadosAposEstorno_.insert(static_cast<int>(i));
        }
        depoisDaOutra_ = m.livros() + m.foto("TORVO_FIN.CHEQUE_CANCELADO");
        errosAntes_ = m.errors.size();
    };
    const bool jogou = modificaBaixa(r);
    naModificacao_ = {};
    depoisDaOutra_.clear();
    return jogou;
}

bool SemMoedaEstrangeira(std::uint64_t semente) {
    return (semente / 3) % 4 == 0 && !conhecida("no-first-foreign-currency");
}

bool PelaContaEstrangeira(Operacao op) {
    return op == Operacao::DolarPelaContaDolar || op == Operacao::EuroPelaContaDolar || op == Operacao::CotacaoDigitada;
}

bool Jornada::executa(Operacao op, Rng& r) {
    Baixa b;
    // Without a foreign currency configured the dollar account pays
    // nothing (the start refuses its currency): those days pay from reais.
    if (semMoedaEstrangeira_ && PelaContaEstrangeira(op)) return false;
    switch (op) {
    case Operacao::BancoCheque:
        b.titulos = escolheTitulos(r, kReal, 3);
        b.recibo = !conhecida("withholding-other-receipt") && sorteio(r, 3) == 0;
        return baixaPeloBanco(r, b);
    case Operacao::BancoTransferencia:
        b.historico = 803;
        b.titulos = escolheTitulos(r, kReal, 3);
        b.recibo = !conhecida("withholding-other-receipt") && sorteio(r, 3) == 0;
        return baixaPeloBanco(r, b);
    case Operacao::Parcial:
    case Operacao::ParcialDolar: {
        b.titulos = escolheTitulos(r, op == Operacao::ParcialDolar ? kDolar : kReal, 1,
                                   conhecida("partial-fine-twice") ? Filtro::Simples : Filtro::Qualquer);
        b.historico = sorteio(r, 2) == 0 ? 801 : 803;
        const Titulo& t = livros_.titulo(b.titulos.front());
        // What a typed gross settles of a title whose open value leaves
        // its abatement out is not the books' to say.
        if (t.abatimento) return false;
        const Centavos aberto = Centavo(Reais(livros_.aberto(t)) * Livros::fator(t, kReal));
        if (aberto < 200) return false;
        // Now and then all but a few cents, which stay open.
        b.brutoDigitado = sorteio(r, 4) == 0
                              ? aberto - 1 - static_cast<Centavos>(sorteio(r, 60))
                              : 100 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(aberto - 100)));
        return baixaPeloBanco(r, b);
    }
    case Operacao::AlemDoAberto: {
        b.titulos =
            escolheTitulos(r, kReal, 1, conhecida("gross-bound-counts-additions") ? Filtro::Simples : Filtro::Qualquer);
        const Titulo& t = livros_.titulo(b.titulos.front());
        b.brutoDigitado = livros_.aberto(t) + 1 + static_cast<Centavos>(sorteio(r, 10000));
        return baixaPeloBanco(r, b);
    }
    case Operacao::DolarPelaContaNacional:
        // Now and then the type's default is the dollar account and the
        // user types the national one: the dialog converts the titles
        // again, from dollars into reais, by its own variant of the
        // buckets.
        if (sorteio(r, 2) == 0 && !semMoedaEstrangeira_) b.tipo = 5;
        b.titulos = escolheTitulos(r, kDolar, 3);
        return baixaPeloBanco(r, b);
    case Operacao::DolarPelaContaDolar:
        b.tipo = 5;
        b.conta = 802;
        b.historico = sorteio(r, 2) == 0 ? 801 : 803;
        b.titulos = escolheTitulos(r, kDolar, 2);
        return baixaPeloBanco(r, b);
    case Operacao::BaixaSemMovimento: return baixaSemMovimento(r, kReal);
    case Operacao::BaixaSemMovimentoDolar: return baixaSemMovimento(r, kDolar);
    case Operacao::CancelaMovimento: return cancelaMovimento(r);
    case Operacao::CancelaTitulo: return cancelaTitulo(r);
    case Operacao::CancelaTransacao: return cancelaTransacao(r);
    case Operacao::Estorna: return estorna(r);
    case Operacao::DesfazEstorno: return desfaz(r);
    case Operacao::SegundaSessao: {
        b.segundaSessao = true;
        b.titulos = escolheTitulos(r, kReal, 1, Filtro::Simples);
        if (livros_.aberto(livros_.titulo(b.titulos.front())) < 200) return false;
        return baixaPeloBanco(r, b);
    }
    case Operacao::Adiantamentos: return baixaComAdiantamentos(r);
    case Operacao::MorteNoMeio: return morteNoMeio(r);
    case Operacao::TrocaCheque: return trocaCheque(r);
    case Operacao::ChequesFracionados: {
        b.titulos = escolheTitulos(r, kReal, 3);
        Centavos total = 0;
        for (std::int64_t k : b.titulos) total += livros_.prepara(livros_.titulo(k), kReal).liquido;
        if (total < 300) return false;
        b.valorCheque = std::max<Centavos>(
            100, total / static_cast<Centavos>(2 + sorteio(r, 3)) + static_cast<Centavos>(sorteio(r, 100)));
        if (b.valorCheque >= total) b.valorCheque = total / 2;
        return baixaPeloBanco(r, b);
    }
    case Operacao::ChequesRecebidos: return chequesRecebidos(r);
    case Operacao::Compensacao: return compensacao(r);
    case Operacao::ModificaBaixa: return modificaBaixa(r);
    case Operacao::FalhaDaImpressora:
        b.tipo = 7;
        b.imprime = true;
        b.titulos = escolheTitulos(r, kReal, 2);
        return baixaPeloBanco(r, b);
    // A third currency's titles are prepared again by the dialog (the
    // other variant, as for the account change).
    case Operacao::EuroPelaContaNacional: b.titulos = escolheTitulos(r, kEuro, 2); return baixaPeloBanco(r, b);
    case Operacao::EuroPelaContaDolar:
        b.tipo = 5;
        b.conta = 802;
        b.titulos = escolheTitulos(r, kEuro, 2);
        return baixaPeloBanco(r, b);
    case Operacao::AtrasadoEmPartes: return atrasadoEmPartes(r);
    case Operacao::CotacaoDigitada:
        // Euro titles from the dollar account: the rate typed, or the
        // field only passed through.
        b.tipo = 5;
        b.conta = 802;
        b.titulos = escolheTitulos(r, kEuro, 2);
        if (sorteio(r, 2) == 0 || conhecida("rate-field-passed-through"))
            b.cotacaoDigitada =
                1.15 +
                static_cast<double>(sorteio(r, conhecida("typed-rate-above-day-refused") ? 1001 : 2000)) / 10000.0;
        else
            b.passaPelaCotacao = true;
        return baixaPeloBanco(r, b);
    case Operacao::Sequencia: return sequencia(r);
    case Operacao::RetencaoEmDuasBaixas: return retencaoEmDuasBaixas(r);
    case Operacao::CancelaCadaTitulo: return cancelaCadaTitulo(r);
    case Operacao::FracionadoCancelaUm: return fracionadoCancelaUm(r);
    case Operacao::OutraSessaoNaPergunta: return outraSessaoNaPergunta(r);
    case Operacao::CancelaComEstornoDaOutra: return cancelaComEstornoDaOutra(r);
    case Operacao::OutraSessaoNoDetalhe: return outraSessaoNoDetalhe(r);
    case Operacao::OutraSessaoNaJustificativa: return outraSessaoNaJustificativa(r);
    case Operacao::OutraSessaoNaModificacao: return outraSessaoNaModificacao(r);
    case Operacao::FalhaDoServidor:
        b.falhaServidor = true;
        b.titulos = escolheTitulos(r, kReal, 2);
        return baixaPeloBanco(r, b);
    case Operacao::AtrasadoEmPartesEmDias: return atrasadoEmPartesEmDias(r);
    case Operacao::AdiantamentoNacionalTituloDolar: return baixaComAdiantamentos(r, kDolar);
    case Operacao::OutraSessaoNaBaixaSemMovimento: return baixaSemMovimentoComOutra(r);
    case Operacao::Creditos: return creditos(r);
    case Operacao::OutraSessaoNoSeletor: return outraSessaoNoSeletor(r);
    case Operacao::OutraSessaoNoSeletorDeCheques: return outraSessaoNoSeletorDeCheques(r);
    case Operacao::OutraSessaoNaCompensacao: return outraSessaoNaCompensacao(r);
    }
    return false;
}

void Jornada::confere() {
    Mundo& m = *mundo_;
    // Every title's settlement rows and settled day, read at once.
    struct NoBanco {
        std::vector<Linha> linhas;
        double face = 0, pagoNaMoeda = 0;
        bool baixado = false;
    };
    std::map<std::int64_t, NoBanco> banco;
    for (const char* tabela : {"TORVO_FIN.PAGAMENTO_TITULO", "TORVO_FIN.PAGAMENTO_FATURA"}) {
        const bool fatura = std::string(tabela) == "TORVO_FIN.PAGAMENTO_FATURA";
        // A row settled against a supplier credit is in the credit's
        // currency, which is its title's.
        db::ResultSet rs = m.run(std::string("SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, NVL(ACRESCIMO1, 0), "
                                             "NVL(ACRESCIMO2, 0), NVL(DESCONTO1, 0), NVL(DESCONTO2, 0), "
                                             "VALOR_LIQUIDO, NVL(VALOR_COTACAO, 0), ") +
                                 (fatura ? "(SELECT COUNT(*) FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI "
                                           "WHERE CI.ID_PAGAMENTO_FATURA = X.ID_PAGAMENTO_FATURA)"
                                         : "0") +
                                 " FROM " + tabela + " X");
        for (const auto& row : rs.rows) {
            auto t = livros_.titulos.find(row[0].asInt());
            if (t == livros_.titulos.end()) continue;
            NoBanco& n = banco[t->first];
            // What a row records is money to the cent.
            for (int c = 1; c <= 6; ++c)
                if (std::fabs(row[c].asDouble() * 100 - std::round(row[c].asDouble() * 100)) > 1e-6)
                    falha("amounts-to-the-cent", std::string(tabela) + " of title " + t->second.numero + " records " +
                                                     row[c].toString() + ", fractions of a cent");
            Linha l;
            l.bruto = Centavo(row[1].asDouble());
            l.acrescimo = Centavo(row[2].asDouble());
            l.acrescimo2 = Centavo(row[3].asDouble());
            l.desconto1 = Centavo(row[4].asDouble());
            l.desconto2 = Centavo(row[5].asDouble());
            l.liquido = Centavo(row[6].asDouble());
            if (l.liquido != l.bruto + l.acrescimos() - l.descontos())
                falha("row-net-is-its-parts", std::string(tabela) + " of title " + t->second.numero + ": net " +
                                                  reais(l.liquido) + " for gross " + reais(l.bruto) + " + " +
                                                  reais(l.acrescimos()) + " - " + reais(l.descontos()));
            // A write-off records no rate: it is in reais by the title's
            // own conversion.
            const double cotacao = row[7].asDouble();
            l.fator = cotacao > 0 && !(fatura && cotacao == 1) ? cotacao : Livros::fator(t->second, kReal);
            if (fatura && cotacao <= 0) l.fator = Livros::fator(t->second, kReal);
            if (row[8].asDouble() > 0) l.fator = 1.0;
            n.face += Reais(l.bruto) / l.fator;
            n.pagoNaMoeda += Reais(l.liquido) / l.fator;
            n.linhas.push_back(l);
        }
    }
    for (const auto& row :
         m.run("SELECT SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL").rows)
        banco[row[0].asInt()].baixado = true;
    auto texto = [](const Linha& l) {
        return reais(l.bruto) + "+" + reais(l.acrescimo) + "+" + reais(l.acrescimo2) + "-" + reais(l.desconto1) + "-" +
               reais(l.desconto2) + "=" + reais(l.liquido);
    };
    // A row of the books and one of the database agree when the gross is
    // the same (a part of a title several cheques pay within a cent) and
    // each bucket within rounding; or, for a model whose open
    // value leaves the abatement out, the gross and the abatement's bucket
    // both less the abatement's share.
    auto iguais = [this](const Linha& livro, const Linha& b) {
        auto mesmo = [&](const Linha& l) {
            return (l.bruto == b.bruto || (l.parteDeCheques && perto(l.bruto, b.bruto, 1))) &&
                   perto(l.acrescimo, b.acrescimo) && perto(l.acrescimo2, b.acrescimo2) &&
                   perto(l.desconto1, b.desconto1) && perto(l.desconto2, b.desconto2) && perto(l.liquido, b.liquido, 3);
        };
        if (mesmo(livro)) return true;
        if (livro.abatimento == 0) return false;
        Linha sem = livro;
        sem.bruto -= livro.abatimento;
        (livros_.baldes.d1Abatimento ? sem.desconto1 : sem.desconto2) -= livro.abatimento;
        sem.liquido = sem.bruto + sem.acrescimos() - sem.descontos();
        if (mesmo(sem)) return true;
        // A percentage of that gross, or of the face's part: which one is
        // not the books' to say.
        if (livro.percentual) {
            const double taxa = static_cast<double>(livro.percentual) / 10000.0;
            (livros_.baldes.d1Ate ? sem.desconto1 : sem.desconto2) +=
                Centavo(Reais(sem.bruto) * taxa) - Centavo(Reais(livro.bruto) * taxa);
        }
        sem.liquido = sem.bruto + sem.acrescimos() - sem.descontos();
        return mesmo(sem);
    };
    for (const auto& [k, t] : livros_.titulos) {
        const NoBanco& noBanco = banco[k];
        std::vector<Linha> nosLivros;
        for (int id : t.linhas)
            if (livros_.linhas.at(id).viva) nosLivros.push_back(livros_.linhas.at(id));
        std::vector<bool> achada(noBanco.linhas.size(), false);
        bool confere = noBanco.linhas.size() == nosLivros.size();
        for (const Linha& l : nosLivros) {
            bool par = false;
            for (std::size_t i = 0; i < noBanco.linhas.size() && !par; ++i)
                if (!achada[i] && iguais(l, noBanco.linhas[i])) achada[i] = par = true;
            confere = confere && par;
        }
        if (!confere) {
            std::string db, livro;
            for (const Linha& l : noBanco.linhas) db += texto(l) + " ";
            for (const Linha& l : nosLivros) livro += texto(l) + " ";
            std::ostringstream o;
            o << "title " << t.numero << " ("
              << (t.moeda == kDolar  ? "US$ "
                  : t.moeda == kEuro ? "EUR "
                                     : "R$ ")
              << reais(t.valor);
            if (t.multa) o << ", fine " << reais(t.multa);
            if (t.moraDiaria) o << ", daily interest " << reais(t.moraDiaria) << " x " << t.atraso;
            if (t.juros) o << ", interest " << reais(t.juros);
            if (t.despesas) o << ", charges " << reais(t.despesas);
            if (t.boleto) o << ", boleto fee " << reais(t.boleto);
            if (t.abatimento) o << ", abatement " << reais(t.abatimento);
            if (t.descontoDiario) o << ", daily discount " << reais(t.descontoDiario) << " x " << t.antecipacao;
            if (t.desconto)
                o << ", discount " << (t.percentual ? std::to_string(t.desconto / 100.0) + "%" : reais(t.desconto));
            if (t.fechamento) o << ", closed at " << t.fechamento;
            o << "): settlement rows (gross+add1+add2-disc1-disc2=net) " << db << "where the books say " << livro;
            falha("title-rows", o.str());
        }
        // A conversion can leave a title owing half a cent, which its open
        // value shows as a whole one: paying what is shown settles it that
        // half cent beyond, and each row's gross, rounded in the paying
        // currency, may take back a fraction more: never a cent a row.
        const double folga = 0.5 * static_cast<double>(std::max<std::size_t>(1, noBanco.linhas.size()));
        if ((noBanco.face - Reais(t.valor)) * 100.0 > folga + 1e-6)
            falha("settled-beyond-face",
                  "title " + t.numero + " settled " + std::to_string(noBanco.face) + " of its " + reais(t.valor));
        const bool baixadoNoBanco = noBanco.baixado;
        if (baixadoNoBanco != livros_.baixado(t))
            falha("title-settled-state", "title " + t.numero + (baixadoNoBanco ? " settled" : " open") +
                                             " where the books leave " + reais(livros_.aberto(t)) + " open");
        // Settled in parts or at once, in any currency: what settling it at
        // once costs, within a cent a row.
        bool todasDoDia = true;
        for (const Linha& l : nosLivros) todasDoDia = todasDoDia && l.tipo != 'C' && !l.outraSessao;
        // Settled on different days: each row's late interest by its own
        // days late, every fixed component once in all.
        const bool emDias = livros_.emDiasDiferentes(t);
        if (baixadoNoBanco && livros_.baixado(t) && todasDoDia && !noBanco.linhas.empty()) {
            const Centavos custo =
                emDias ? livros_.custoPelosDias(t) : livros_.custoAoTodo(t, nosLivros.empty() ? 0 : nosLivros[0].dia);
            const Centavos pago = Centavo(noBanco.pagoNaMoeda);
            if (!perto(pago, custo, 1 + static_cast<Centavos>(noBanco.linhas.size())))
                falha(emDias ? "title-costs-by-each-rows-days" : "title-costs-as-at-once",
                      "title " + t.numero + " settled for " + reais(pago) + " in its currency where settling it " +
                          (emDias ? "on its rows' days" : "at once") + " costs " + reais(custo));
        }
    }
    for (const auto& [k, linhas] : recibos_) {
        bool vale = false;
        for (int id : linhas) {
            const Linha& l = livros_.linhas.at(id);
            const auto& fora = livros_.movimentos.at(l.movimento).estornadas;
            vale = vale || l.viva || std::find(fora.begin(), fora.end(), id) != fora.end();
        }
        const std::string situacao = m.scalar(
                                          "SELECT SITUACAO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE "
                                          "ID_COMPROVANTE_RETENCAO_IVA = :K",
                                          {{"K", {}, Value(k)}})
                                         .toString();
        if ((situacao == "I") != vale)
            falha("receipt-valid-while-its-settlement-stands",
                  "withholding receipt CR-" + std::to_string(k) + " of the settlement of " +
                      livros_.titulo(livros_.linhas.at(linhas.front()).titulo).numero + " is '" + situacao +
                      "' where " + (vale ? "its settlement stands" : "its settlement was cancelled"));
    }
    for (const auto& [k, c] : livros_.chequesRecebidos) {
        const bool liquidado = !m.scalar("SELECT DATA_BAIXA FROM TORVO_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :K",
                                         {{"K", {}, Value(k)}})
                                    .isNull();
        if (liquidado != c.liquidado)
            falha("received-cheque-state", "received cheque " + std::to_string(k) +
                                               (liquidado ? " liquidated" : " open") +
                                               " where the books say otherwise");
    }
    for (const auto& [k, rc] : livros_.receber) {
        const Value aberto =
            m.scalar("SELECT TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:K, SYSDATE) FROM DUAL", {{"K", {}, Value(k)}});
        const bool baixado =
            !m.scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K",
                      {{"K", {}, Value(k)}})
                 .isNull();
        if (Centavo(aberto.asDouble()) != livros_.abertoReceber(rc) || baixado != (livros_.abertoReceber(rc) == 0))
            falha("receivable-left", "receivable R-" + std::to_string(k) + " of " + reais(rc.valor) + " has " +
                                         reais(Centavo(aberto.asDouble())) + (baixado ? " left, settled," : " left") +
                                         " where the books say " + reais(livros_.abertoReceber(rc)));
    }
    for (const auto& [k, a] : livros_.adiantamentos) {
        const Value usado = m.scalar(
            "SELECT NVL(SUM(VALOR_PAGO), 0) FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO "
            "WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :K",
            {{"K", {}, Value(k)}});
        const Centavos saldo = a.valor - Centavo(usado.asDouble());
        if (saldo != livros_.saldo(a))
            falha("advance-left", "advance " + a.numero + " of " + reais(a.valor) + " has " + reais(saldo) +
                                      " left where the books say " + reais(livros_.saldo(a)));
    }
    for (const auto& [k, c] : livros_.creditos) {
        const db::Binds chave{{"K", {}, Value(k)}};
        const Value usado = m.scalar(
            "SELECT NVL(SUM(PF.VALOR_LIQUIDO), 0) FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI JOIN "
            "TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = CI.ID_PAGAMENTO_FATURA "
            "WHERE CI.ID_CREDITO_PAGAR = :K",
            chave);
        const Centavos saldo = c.valor - Centavo(usado.asDouble());
        const bool identificado =
            !m.scalar("SELECT DATA_IDENTIFICACAO FROM TORVO_FIN.CREDITO_PAGAR WHERE ID_CREDITO_PAGAR = :K", chave)
                 .isNull();
        if (saldo != livros_.saldo(c) || identificado != (saldo == 0))
            falha("credit-left", "credit " + std::to_string(k) + " of " + reais(c.valor) + " has " + reais(saldo) +
                                     (identificado ? " left, identified," : " left") + " where the books say " +
                                     reais(livros_.saldo(c)));
    }
    std::int64_t movimentos = 0;
    for (const auto& [id, mv] : livros_.movimentos) {
        if (mv.chave <= 0) continue;
        const Value valor = m.valorMovimento(mv.chave);
        if (!mv.existe) {
            if (!valor.isNull()) falha("movement-exists", "movement " + std::to_string(mv.chave) + " still stands");
            continue;
        }
        ++movimentos;
        if (valor.isNull()) {
            falha("movement-exists", "movement " + std::to_string(mv.chave) + " is gone");
            continue;
        }
        const Value documento = m.scalar(
            "SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE "
            "SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
            {{"M", {}, Value(mv.chave)}});
        if (!mv.documento.empty() && documento.toString() != mv.documento)
            falha("movement-document", "movement " + std::to_string(mv.chave) + " carries number " +
                                           documento.toString() + " where the books say " + mv.documento);
        if (!perto(Centavo(valor.asDouble()), livros_.valor(mv),
                   3 * static_cast<Centavos>(mv.linhas.size() + mv.estornadas.size())))
            falha("movement-value", "movement " + std::to_string(mv.chave) + " of " + reais(Centavo(valor.asDouble())) +
                                        " where the books say " + reais(livros_.valor(mv)));
        Centavos soma = 0;
        const db::Binds b{{"M", {}, Value(mv.chave)}};
        for (const auto& row :
             m.run("SELECT VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M", b)
                 .rows)
            soma += Centavo(row[0].asDouble());
        for (const auto& row : m.run("SELECT T.VALOR_LIQUIDO FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO T JOIN "
                                     "TORVO_FIN.ESTORNO_PAGAMENTO E ON E.ID_ESTORNO_PAGAMENTO = T.ID_ESTORNO_PAGAMENTO "
                                     "WHERE E.ID_MOVIMENTO_ESTORNADO = :M",
                                     b)
                                   .rows)
            soma += Centavo(row[0].asDouble());
        if (soma != Centavo(valor.asDouble()))
            falha("movement-equals-net-of-rows", "movement " + std::to_string(mv.chave) + " of " +
                                                     reais(Centavo(valor.asDouble())) + " pays rows of net " +
                                                     reais(soma));
    }
    const std::int64_t noBanco =
        m.scalar("SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'LTP'").asInt();
    if (noBanco != movimentos)
        falha("movement-count",
              std::to_string(noBanco) + " settlement movements where the books have " + std::to_string(movimentos));
    std::int64_t estornos = 0;
    for (const auto& e : livros_.estornos) estornos += e.vivo ? 1 : 0;
    const std::int64_t estornosNoBanco = m.scalar("SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt();
    if (estornosNoBanco != estornos)
        falha("reversal-count",
              std::to_string(estornosNoBanco) + " reversals where the books have " + std::to_string(estornos));
}

std::optional<Falha> Jornada::joga(const Passo& p) {
    Rng r(p.semente);
    erro_.reset();
    usuario_->Limpa();
    bool jogou = false;
    try {
        jogou = executa(p.op, r);
    } catch (const std::exception& e) {
        falha("no-exception", std::string("the step raised: ") + e.what());
        jogou = true;
    } catch (...) {
        falha("no-exception", "the step raised an exception of no known kind: " + usuario_->todas());
        jogou = true;
    }
    if (jogou) ++jogadas[p.op];
    if (std::getenv("TORVO_SIM_TRACE"))
        std::cout << Nome(p.op) << (jogou ? "" : " (passed over)") << ": " << usuario_->todas() << std::endl;
    const auto inicio = std::chrono::steady_clock::now();
    if (!erro_) {
        try {
            confere();
        } catch (const std::exception& e) {
            falha("books-readable", std::string("the books could not be read: ") + e.what());
        }
    }
    if (std::getenv("TORVO_SIM_TRACE"))
        std::cout
            << "  books compared in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count()
            << " ms" << std::endl;
    if (!erro_) return std::nullopt;
    return Falha{0, erro_->invariante, erro_->texto};
}

std::optional<Falha> Joga(const std::vector<Passo>& passos, std::uint64_t semente, std::map<Operacao, int>* jogadas) {
    Jornada dia(semente);
    std::optional<Falha> f;
    for (std::size_t i = 0; i < passos.size() && !f; ++i) {
        f = dia.joga(passos[i]);
        if (f) f->passo = i;
    }
    if (jogadas) *jogadas = dia.jogadas;
    return f;
}

// A late title of the national currency or the dollar paid from reais in
// two or three parts on as many days, the last on the world's day, as a
// user who comes back for the next part on a later day: each row's late
// interest by its own days late, the fine and every other component once
// in all. The clocks go back before the first part and forward part by
// part, so nothing is dated after the day the rest of the run plays on; the
// title is a new one, with nothing of it dated on the world's day.
bool Jornada::atrasadoEmPartesEmDias(Rng& r) {
    // The third currency's parts are the known fault's.
    const int moeda = static_cast<int>(1 + sorteio(r, conhecida("partial-fine-twice") ? 2 : 3));
    std::int64_t k = 0;
    while (!k) {
        const std::int64_t novo = novoTitulo(r, moeda);
        const Titulo& t = livros_.titulo(novo);
        if (t.vencido && !t.abatimento) k = novo;
    }
    const int partes = 2 + static_cast<int>(sorteio(r, 2));
    const std::vector<int> dias = partes == 3 ? std::vector<int>{kPrimeiroDia, kPrimeiroDia + 1, 0}
                                              : std::vector<int>{kPrimeiroDia + static_cast<int>(sorteio(r, 2)), 0};
    return pagaEmPartes(r, k, dias);
}

// The late title paid from reais in as many parts as days given, each on
// its day (from the world's): each part a gross typed, the last what is
// left. The clocks end on the world's day.
bool Jornada::pagaEmPartes(Rng& r, std::int64_t k, const std::vector<int>& dias) {
    struct DeVolta {
        Jornada& j;
        ~DeVolta() {
            if (j.livros_.dia != 0) j.noDia(0);
        }
    } deVolta{*this};
    const std::size_t partes = dias.size();
    for (std::size_t p = 0; p < partes; ++p) {
        if (dias[p] != livros_.dia) noDia(dias[p]);
        const Titulo& t = livros_.titulo(k);
        const Centavos aberto = Centavo(Reais(livros_.aberto(t)) * Livros::fator(t, kReal));
        Baixa b;
        b.historico = sorteio(r, 2) == 0 ? 801 : 803;
        b.titulos = {k};
        if (p + 1 < partes && aberto > 300)
            b.brutoDigitado = 100 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(aberto / 2)));
        if (!baixaPeloBanco(r, b) || erro_ || livros_.baixado(t)) break;
    }
    return true;
}

void Jornada::noDia(int dia) {
    mundo_->relogioNoDia(Dia(dia));
    livros_.dia = dia;
}

// A write-off of a national title's whole open value during whose detail
// another user pays part of the title and commits: the write-off is
// refused with what the other left open, and writes nothing.
bool Jornada::baixaSemMovimentoComOutra(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    const std::int64_t k = escolheTitulos(r, kReal, 1, Filtro::Simples).front();
    const Titulo& t = livros_.titulo(k);
    if (livros_.aberto(t) < 200) return false;
    const Centavos pago = parteDaOutra(r, t);
    std::string depoisDaOutra;
    if (!baixaPeloDetalhe(k, [&] {
            outraSessaoPaga(k, pago);
            depoisDaOutra = m.livros();
        }))
        return false;
    const std::string mensagem = mensagemAlemDoAberto(t);
    if (!u.viuExata(mensagem))
        falha("refusal-message", "a write-off beyond what another session left open was not refused with \"" +
                                     mensagem + "\": " + u.todas());
    const std::string agora = m.livros();
    if (agora != depoisDaOutra)
        falha("refusal-writes-nothing",
              "the write-off went on after another session paid: " + diferenca(agora, depoisDaOutra));
    return true;
}

// The write-off of the title through its detail: the document typed and
// "&Grava" pressed, NoDetalhe done first with the detail open. False when
// the detail was not shown.
bool Jornada::baixaPeloDetalhe(std::int64_t k, const std::function<void()>& noDetalhe) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    abreLista({k}, 2);
    m.tela->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_PAGAR", Value(k));
    bool mostrado = false;
    u.formularios["F_Pagamento_Titulo_Novo_Baixa_Detalhe"] = [&](ui::TForm& f) {
        mostrado = true;
        if (noDetalhe) noDetalhe();
        f.UserType("DBEdit_Documento", std::to_string(++documentos_));
        f.UserClick("B_Grava");
    };
    const std::string ex = excecao([&] { m.tela->SpeedButton3Click(nullptr); });
    if (!ex.empty()) falha("no-exception", "the write-off raised: " + ex);
    if (!mostrado) falha("dialog-shown", "the write-off's detail was not shown: " + u.todas());
    return mostrado;
}

// Another user pays part of the title on the same day, by cheque, through
// the server's settlement, and commits.
void Jornada::outraSessaoPaga(std::int64_t titulo, Centavos valor) {
    Mundo& m = *mundo_;
    const std::string antes = colunasDoTitulo(titulo);
    auto outra = m.outraSessao();
    const Value id = outra->run("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").rows[0][0];
    const Value dia(DateTime(Dia(livros_.dia)));
    outra->run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id, 1, 1, :d, '1'); COMMIT; END;",
               {{"id", {}, id}, {"d", DataType::DateTime, dia}});
    outra->startTransaction();
    outra->run(
        "UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 801, "
        "CODIGO_ESPECIE_MOVIMENTO = 'CHE', DOCUMENTO = :DOC, NOMINAL = 'ACME LTDA' "
        "WHERE ID_TRANSACAO_PAGAMENTO = :I",
        {{"I", {}, id}, {"DOC", {}, Value("OUTRA-" + std::to_string(++documentos_))}});
    outra->run(
        "INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, "
        "DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) VALUES "
        "(TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, 1, :B, :B, 0, 0, 0, 0, :D, 1, 1, :B, :B)",
        {{"I", {}, id}, {"K", {}, Value(titulo)}, {"B", {}, Value(Reais(valor))}, {"D", DataType::DateTime, dia}});
    outra->run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS(:id); END;", {{"id", {}, id}});
    outra->commit();
    Linha l;
    l.titulo = titulo;
    l.bruto = l.liquido = valor;
    l.outraSessao = true;
    l.dia = livros_.dia;
    l.movimento = livros_.novoMovimento(801, true, "OUTRA-" + std::to_string(documentos_));
    tituloAntes_[livros_.grava(l)] = antes;
    livros_.movimentos.at(l.movimento).chave =
        m.scalar("SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.PAGAMENTO_TITULO").asInt();
}

Centavos Jornada::parteDaOutra(Rng& r, const Titulo& t) {
    const Centavos parte = 100 + static_cast<Centavos>(sorteio(
                                     r, static_cast<std::uint64_t>(std::max<Centavos>(1, livros_.aberto(t) - 100))));
    return std::min(parte, livros_.aberto(t));
}

namespace {

// The books' row of what another session settled: a part of the title's
// face, gross and net alike, no additions.
Linha daOutraSessao(std::int64_t titulo, Centavos valor, char tipo) {
    Linha l;
    l.titulo = titulo;
    l.bruto = l.liquido = valor;
    l.tipo = tipo;
    l.outraSessao = true;
    return l;
}

}  // namespace

std::int64_t Jornada::novoCredito(Centavos valor, int moeda) {
    const std::int64_t k = 1 + static_cast<std::int64_t>(livros_.creditos.size());
    mundo_->credito(k, valor, moeda);
    livros_.creditos[k] = CreditoFornecedor{k, valor, moeda};
    return k;
}

// Another workstation settles the title against the credit, as the
// credit's detail does, and commits: the row of its open value, its link
// to the credit, the credit identified when the two totals meet.
void Jornada::outraUsaCredito(std::int64_t credito, std::int64_t titulo) {
    Mundo& m = *mundo_;
    const Titulo& t = livros_.titulo(titulo);
    Linha l = daOutraSessao(titulo, livros_.aberto(t), 'K');
    l.moeda = t.moeda;
    l.creditos[credito] = Livros::parteDoCredito(l, livros_.creditos.at(credito));
    const std::string antes = colunasDoTitulo(titulo);
    auto outra = m.outraSessao();
    outra->startTransaction();
    const Value fatura = outra->run("SELECT TORVO_FIN.SQ_PAGAMENTO_FATURA.NEXTVAL FROM DUAL").rows[0][0];
    outra->run(
        "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, USUARIO, DATA_CRIACAO) "
        "VALUES (:F, :K, 2, :D, :V, :V, 0, 0, 0, 0, USER, SYSDATE)",
        {{"F", {}, fatura},
         {"K", {}, Value(titulo)},
         {"D", DataType::DateTime, Value(DateTime(Dia(0)))},
         {"V", {}, Value(Reais(l.liquido))}});
    outra->run(
        "INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, "
        "ID_PAGAMENTO_FATURA) VALUES (TORVO_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :C, :F)",
        {{"C", {}, Value(credito)}, {"F", {}, fatura}});
    outra->run(
        "UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = CASE WHEN VALOR = (SELECT SUM(PF.VALOR_LIQUIDO) "
        "FROM TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO CI JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = "
        "CI.ID_PAGAMENTO_FATURA WHERE CI.ID_CREDITO_PAGAR = :C) THEN TRUNC(SYSDATE) ELSE NULL END "
        "WHERE ID_CREDITO_PAGAR = :C",
        {{"C", {}, Value(credito)}});
    outra->commit();
    const int id = livros_.grava(l);
    tituloAntes_[id] = antes;
    chaveDaFatura_[id] = fatura.asInt();
}

// Titles of the supplier settled against one of its credits through the
// credit's detail, one after the other by key: each row the title's open
// value with its buckets, in the credit's currency (the title's), and the
// credit falls by the row's net. A title the credit no longer covers is
// refused and nothing of it written; so is a title of another currency
// than the credit's. Now and then dollar titles and a dollar credit, and
// now and then another session settles another title against the same
// credit while the detail is open: what is left after it is all the
// first user's titles may take.
bool Jornada::creditos(Rng& r) {
    Mundo& m = *mundo_;
    Usuario& u = *usuario_;
    const int moeda = sorteio(r, 4) == 0 ? kDolar : kReal;
    const std::vector<std::int64_t> titulos = escolheTitulos(r, moeda, 2);
    const bool outraMoeda = sorteio(r, 6) == 0;
    const bool segundaSessao = !outraMoeda && sorteio(r, 3) == 0;
    std::vector<Linha> previstas;
    Centavos total = 0;
    // The credit's detail prepares its rows by the dialog's variant.
    for (std::int64_t k : titulos) {
        Linha l = livros_.prepara(livros_.titulo(k), moeda, std::nullopt, std::nullopt, Livros::Variante::B);
        l.tipo = 'K';
        total += l.liquido;
        previstas.push_back(l);
    }
    const std::int64_t daOutra = segundaSessao ? novoTitulo(r, moeda, Filtro::Simples) : 0;
    const Centavos usoDaOutra = daOutra ? livros_.aberto(livros_.titulo(daOutra)) : 0;
    // A credit of the currency with something left after the other
    // session's use, or a new one: mostly enough for every title, now and
    // then short of the last ones.
    std::int64_t credito = 0;
    if (!outraMoeda)
        for (const auto& [k, c] : livros_.creditos)
            if (c.moeda == moeda && livros_.saldo(c) > usoDaOutra && sorteio(r, 2) == 0) credito = k;
    if (!credito) {
        const Centavos precisa = total + usoDaOutra;
        const bool curto = sorteio(r, 3) == 0;
        const Centavos falta = 1 + static_cast<Centavos>(sorteio(r, static_cast<std::uint64_t>(total)));
        const Centavos sobra = static_cast<Centavos>(sorteio(r, 3) * sorteio(r, 5000));
        const Centavos valor = curto ? std::max<Centavos>(100, precisa - falta) : precisa + sobra;
        credito = novoCredito(valor, outraMoeda ? (moeda == kReal ? kDolar : kReal) : moeda);
    }
    std::map<std::int64_t, std::string> antes;
    for (std::int64_t k : titulos) antes[k] = colunasDoTitulo(k);
    auto* lista = ui::Create<TF_IdentificacaoCreditoPagar>(&ui::Application(), "F_IdentificacaoCreditoPagar");
    lista->AbreCredito(100, DateTime(Dia(0)), static_cast<double>(credito));
    // What the books say of each title, in order, once the other session
    // used its part: settled, or refused with the message.
    std::vector<std::string> recusas(titulos.size());
    std::string depoisDaOutra;
    bool mostrado = false;
    u.formularios["F_IdentificacaoCreditoPagarDetalhe"] = [&](ui::TForm& f) {
        mostrado = true;
        auto& d = dynamic_cast<TF_IdentificacaoCreditoPagarDetalhe&>(f);
        if (daOutra) outraUsaCredito(credito, daOutra);
        Centavos saldo = livros_.saldo(livros_.creditos.at(credito));
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            const Centavos parte = Livros::parteDoCredito(previstas[i], livros_.creditos.at(credito));
            if (outraMoeda)
                recusas[i] = "Título pagar de moeda diferente do crédito !";
            else if (parte > saldo)
                recusas[i] = "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !";
            else
                saldo -= parte;
            const std::string livrosAntes = m.livros() + m.foto("TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO");
            d.ComboBox1->SetItemIndex(0);
            d.edPesquisa->SetText(std::to_string(titulos[i]));
            d.edPesquisaChange(d.edPesquisa);
            const std::size_t vistas = u.mensagens.size();
            const std::string ex = excecao([&] { d.b_baixarClick(&d); });
            if (!ex.empty()) falha("no-exception", "the credit's settlement raised: " + ex);
            if (recusas[i].empty()) continue;
            bool viu = false;
            for (std::size_t j = vistas; j < u.mensagens.size(); ++j) viu = viu || u.mensagens[j] == recusas[i];
            if (!viu)
                falha("refusal-message", "title " + livros_.titulo(titulos[i]).numero + " was not refused with \"" +
                                             recusas[i] + "\": " + u.todas());
            const std::string agora = m.livros() + m.foto("TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO");
            if (agora != livrosAntes)
                falha("refusal-writes-nothing", "the credit's refusal of title " + livros_.titulo(titulos[i]).numero +
                                                    " wrote: " + diferenca(agora, livrosAntes));
        }
        d.UserClick("B_Sair");
    };
    const std::string ex = excecao([&] { lista->F_IdentificacaoCreditoPagarDetalhe->ShowModal(); });
    lista->Free();
    if (!ex.empty()) falha("no-exception", "the credit's detail raised: " + ex);
    if (!mostrado) {
        falha("dialog-shown", "the credit's detail was not shown: " + u.todas());
        return false;
    }
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        if (!recusas[i].empty()) continue;
        const int id = gravaFaturas({previstas[i]}, antes).front();
        livros_.linhas.at(id).creditos[credito] = Livros::parteDoCredito(previstas[i], livros_.creditos.at(credito));
    }
    if (!erro_ && sorteio(r, 3) == 0) {
        confere();
        if (!erro_) cancelaCredito(r);
    }
    return true;
}

// One settlement against a credit cancelled from the paid page: its row
// goes, the credit has that part again, the other rows of the credit stay.
bool Jornada::cancelaCredito(Rng& r) {
    Mundo& m = *mundo_;
    std::vector<int> candidatos;
    for (const auto& [id, l] : livros_.linhas)
        if (l.viva && l.tipo == 'K' && chaveDaFatura_[id] > 0) candidatos.push_back(id);
    if (candidatos.empty()) return false;
    const int id = candidatos[sorteio(r, candidatos.size())];
    paginaDeCancelamento();
    if (!localizaFatura("N", chaveDaFatura_[id])) {
        falha("paid-list", "the credit's settlement of " + livros_.titulo(livros_.linhas.at(id).titulo).numero +
                               " is not on the paid page");
        return true;
    }
    const std::string ex = excecao([&] { m.tela->SpeedButton2Click(nullptr); });
    if (!ex.empty()) falha("no-exception", "the cancellation raised: " + ex);
    cancelada(id);
    return true;
}

// Another workstation's payment transaction of the type for part of the
// title, its work row written, its transaction left open: the keys of the
// transaction and of the work row.
std::vector<Value> Jornada::outraTransacao(db::IConnection& outra, int tipo, std::int64_t titulo, Centavos valor) {
    const Value id = outra.run("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").rows[0][0];
    const Value dia(DateTime(Dia(0)));
    outra.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id, 1, 1, :d, :t); COMMIT; END;",
              {{"id", {}, id}, {"d", DataType::DateTime, dia}, {"t", {}, Value(std::to_string(tipo))}});
    outra.startTransaction();
    const Value linha = outra.run("SELECT TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL FROM DUAL").rows[0][0];
    outra.run(
        "INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, "
        "DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) VALUES "
        "(:W, :I, :K, :T, :B, :B, 0, 0, 0, 0, :D, 1, 1, :B, :B)",
        {{"W", {}, linha},
         {"I", {}, id},
         {"K", {}, Value(titulo)},
         {"T", {}, Value(tipo)},
         {"B", {}, Value(Reais(valor))},
         {"D", DataType::DateTime, dia}});
    return {id, linha};
}

// Another workstation settles part of a new national title with the
// advance through the server's packages and commits: mostly leaving less
// of the advance than Parte, the part the first user is adding, now and
// then enough.
void Jornada::outraUsaAdiantamento(Rng& r, std::int64_t adiantamento, Centavos parte) {
    Mundo& m = *mundo_;
    const Centavos saldo = livros_.saldo(livros_.adiantamentos.at(adiantamento));
    const Centavos deixa = sorteio(r, 3) == 0 ? parte : parte / 2;
    const std::int64_t titulo = novoTitulo(r, kReal, Filtro::Simples);
    const Centavos usa = std::min(saldo - deixa, livros_.aberto(livros_.titulo(titulo)));
    if (usa <= 0) return;
    const std::string antes = colunasDoTitulo(titulo);
    auto outra = m.outraSessao();
    const Value id = outraTransacao(*outra, 6, titulo, usa).front();
    outra->run(
        "INSERT INTO TORVO_FIN.TEMP_PAG_ADIANTAMENTOS (ID_TEMP_PAG_ADIANTAMENTOS, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_ABERTO_ADIANTAMENTO, VALOR) "
        "VALUES (1, :I, :K, :A, :S, :B)",
        {{"I", {}, id},
         {"K", {}, Value(titulo)},
         {"A", {}, Value(adiantamento)},
         {"S", {}, Value(Reais(saldo))},
         {"B", {}, Value(Reais(usa))}});
    outra->run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULO_ADIANTAMENTO(:id); END;", {{"id", {}, id}});
    outra->commit();
    Linha l = daOutraSessao(titulo, usa, 'A');
    l.adiantamentos[adiantamento] = usa;
    gravaFaturas({l}, {{titulo, antes}});
}

// An advance settlement during whose picker another session uses the same
// advance.
bool Jornada::outraSessaoNoSeletor(Rng& r) {
    outraNoSeletor_ = !conhecida("advance-used-meanwhile");
    const bool jogou = baixaComAdiantamentos(r);
    outraNoSeletor_ = false;
    return jogou;
}

// Another workstation passes the received cheque on for part of a new
// national title, as a received-cheques settlement does (the invoice
// settlement, its link to the payment transaction, the cheque's
// liquidation through the server's packages), and commits.
void Jornada::outraLiquidaCheque(Rng& r, std::int64_t cheque) {
    Mundo& m = *mundo_;
    const std::int64_t titulo = novoTitulo(r, kReal, Filtro::Simples);
    const Centavos valor = livros_.chequesRecebidos.at(cheque).valor;
    const Centavos paga = std::min(valor, livros_.aberto(livros_.titulo(titulo)));
    const std::string antes = colunasDoTitulo(titulo);
    auto outra = m.outraSessao();
    const std::vector<Value> transacao = outraTransacao(*outra, 3, titulo, paga);
    const Value &id = transacao[0], &linha = transacao[1];
    const Value dia(DateTime(Dia(0)));
    const Value fatura = outra->run("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").rows[0][0];
    const db::Binds b{{"I", {}, id},
                      {"W", {}, linha},
                      {"F", {}, fatura},
                      {"K", {}, Value(titulo)},
                      {"B", {}, Value(Reais(paga))},
                      {"D", DataType::DateTime, dia}};
    outra->run(
        "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, "
        "VALOR_COTACAO) VALUES (:F, :K, 3, :B, :B, 0, 0, 0, 0, :D, 1, 1)",
        b);
    outra->run(
        "INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_TITULO_PAGAR, ID_PAGAMENTO_FATURA) "
        "VALUES (TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, :I, NULL, :K, :W, :F)",
        b);
    outra->run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (2, 10)");
    outra->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, :I)", {{"I", {}, id}});
    outra->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, :C)", {{"C", {}, Value(cheque)}});
    const Value liquidacao = outra->run("SELECT TORVO_FIN.SQ_TRANSACAO_LIQUIDACAO_CHEQUE.NEXTVAL FROM DUAL").rows[0][0];
    outra->run(
        "BEGIN TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_LIQUIDACAO_CHQ(:L, 1, 1, :D); "
        "TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_TIPO_BAIXA_CHQ("
        "TORVO_FIN.SQ_TRANSACAO_TIPO_BAIXA_CHEQUE.NEXTVAL, :L, 3, :V, 0); "
        "TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.LIQUIDACAO_CHEQUES(:L); END;",
        {{"L", {}, liquidacao}, {"D", DataType::DateTime, dia}, {"V", {}, Value(Reais(valor))}});
    outra->run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (2, 10)");
    outra->commit();
    livros_.agrupa(gravaFaturas({daOutraSessao(titulo, paga, 'T')}, {{titulo, antes}}), cheque, {});
    livros_.chequesRecebidos.at(cheque).liquidado = true;
}

// A received-cheques settlement during whose picker another session passes
// the same cheque on.
bool Jornada::outraSessaoNoSeletorDeCheques(Rng& r) {
    outraNoSeletorDeCheques_ = !conhecida("received-cheque-passed-on-meanwhile");
    const bool jogou = chequesRecebidos(r);
    outraNoSeletorDeCheques_ = false;
    return jogou;
}

// Another workstation compensates a new national title against the
// receivable through the server's packages and commits: the smaller of
// the two open values on both sides.
void Jornada::outraCompensa(Rng& r, std::int64_t receber) {
    Mundo& m = *mundo_;
    const std::int64_t titulo = novoTitulo(r, kReal, Filtro::Simples);
    const Centavos aberto = livros_.aberto(livros_.titulo(titulo));
    const Centavos parte = std::min(aberto, livros_.abertoReceber(livros_.receber.at(receber)));
    const std::string antes = colunasDoTitulo(titulo);
    auto outra = m.outraSessao();
    const std::vector<Value> transacao = outraTransacao(*outra, 4, titulo, aberto);
    const db::Binds b{
        {"I", {}, transacao[0]}, {"W", {}, transacao[1]}, {"K", {}, Value(titulo)}, {"B", {}, Value(Reais(aberto))}};
    outra->run(
        "INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO) "
        "VALUES (:W, :I, :K, :B, 4, :B, :B, :B)",
        b);
    outra->run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (7, 10)");
    outra->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, :K)", b);
    outra->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, :R)", {{"R", {}, Value(receber)}});
    outra->run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.TITULOPAGARENCONTROCONTAS('I', 1); END;");
    outra->run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (7, 10)");
    outra->run("DELETE FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :I", b);
    outra->commit();
    livros_.receber.at(receber).compensado += parte;
    livros_.agrupa(gravaFaturas({daOutraSessao(titulo, parte, 'C')}, {{titulo, antes}}), 0, {{receber, parte}});
}

// A compensation during whose picker another session compensates another
// title against the same receivable.
bool Jornada::outraSessaoNaCompensacao(Rng& r) {
    outraNaCompensacao_ = !conhecida("receivable-taken-meanwhile");
    const bool jogou = compensacao(r);
    outraNaCompensacao_ = false;
    return jogou;
}

}  // namespace settlement::sim
