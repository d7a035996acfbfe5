#pragma once
// What the books must say after each operation of accounts payable, kept in
// cents with no database: titles with their value, currency, fine and the
// settlement rows still alive; bank movements with the rows they pay and
// the reversals standing beside them. Every amount is worked out here the
// way the settlement is meant to work it out: the title's open value and
// fine converted once by the factor from the title's currency into the
// paying account's, each title's amounts rounded to the cent before a
// movement sums them, a gross above the open value refused.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace settlement::sim {

using Centavos = std::int64_t;

// To the cent as the system rounds money: halves away from zero, on the
// amount's first 15 significant digits as they are written, not on the
// binary double (US$ 267,51 less 207,775 leaves 59,735, which the double
// holds as 59,73499...: 59,74).
inline Centavos Centavo(double v) {
    const bool negativo = v < 0;
    const double a = std::fabs(v);
    int inteiros = 1;
    for (double p = 10; p <= a && inteiros < 15; p *= 10) ++inteiros;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", 15 - inteiros, a);
    // The decimals after the point, as many as were written.
    const char* ponto = std::strchr(texto, '.');
    const std::string decimais = ponto ? std::string(ponto + 1) + "000" : "000";
    const Centavos c = std::strtoll(texto, nullptr, 10) * 100 + (decimais[0] - '0') * 10 + (decimais[1] - '0') +
                       (decimais[2] >= '5' ? 1 : 0);
    return negativo ? -c : c;
}
inline double Reais(Centavos c) { return static_cast<double>(c) / 100.0; }

constexpr int kReal = 1;
constexpr int kDolar = 2;
// The dollar's value in reais on every settlement day.
constexpr double kCotacaoDolar = 4.8;

// The factor that takes an amount from one currency into another.
inline double Fator(int de, int para) {
    if (de == para) return 1.0;
    return de == kDolar ? kCotacaoDolar : 1.0 / kCotacaoDolar;
}

struct Linha {
    int id = 0;
    int baixa = 0;  // the first row of the settlement that wrote it
    std::int64_t titulo = 0;
    Centavos bruto = 0, acrescimo = 0, liquido = 0;
    int moeda = kReal;    // the paying account's currency
    double fator = 1.0;   // from the title's currency into that one
    int movimento = 0;    // model key of the movement; 0 for a write-off
    char tipo = 'B';      // B bank, N write-off, A advances, T received cheques, C compensation
    bool viva = true;
    // The first row of a received-cheques or compensation settlement: its
    // rows go together, as one transaction.
    int grupo = 0;
    // Advance title -> the part of it this row used.
    std::map<std::int64_t, Centavos> adiantamentos;
};

struct Adiantamento {
    std::int64_t chave = 0;
    std::string numero;
    Centavos valor = 0;
};

// A cheque received from a customer, passed on to the supplier once.
struct ChequeRecebido {
    std::int64_t chave = 0;
    Centavos valor = 0;
    bool liquidado = false;
};

// A receivable of the supplier as a customer, compensated in part or whole.
struct Receber {
    std::int64_t chave = 0;
    Centavos valor = 0, compensado = 0;
};

// A settlement of received cheques or a compensation: its rows, the cheque
// it liquidated and what it took of each receivable. A cancellation takes
// all of it back.
struct Grupo {
    std::vector<int> linhas;
    std::int64_t cheque = 0;
    std::map<std::int64_t, Centavos> compensado;
};

struct Titulo {
    std::int64_t chave = 0;
    std::string numero;
    int moeda = kReal;
    Centavos valor = 0, multa = 0;
    bool vencido = false;
    std::vector<int> linhas;
};

struct Movimento {
    int id = 0;
    std::int64_t chave = 0;  // the database's, once known
    int conta = 0;
    bool cheque = false;
    std::string documento;
    std::vector<int> linhas;  // live rows, in the order they were written
    std::vector<int> estornadas;  // rows a standing reversal took away
    bool existe = true;
};

struct Estorno {
    int movimento = 0;
    std::vector<int> linhas;
    Centavos valor = 0;
    bool vivo = true;
};

class Livros {
public:
    std::map<std::int64_t, Titulo> titulos;
    std::map<int, Linha> linhas;
    std::map<int, Movimento> movimentos;
    std::vector<Estorno> estornos;
    std::map<std::int64_t, Adiantamento> adiantamentos;
    std::map<std::int64_t, ChequeRecebido> chequesRecebidos;
    std::map<std::int64_t, Receber> receber;
    std::map<int, Grupo> grupos;

    Centavos abertoReceber(const Receber& r) const { return r.valor - r.compensado; }
    Centavos totalReceber() const {
        Centavos s = 0;
        for (const auto& [k, r] : receber) s += abertoReceber(r);
        return s;
    }
    // A compensation of titles against every open receivable: the smaller
    // of the two open totals is settled on both sides, title by title and
    // receivable by receivable in key order; each title's row is that part
    // of its open value, gross and net alike, no additions. The rows, one
    // per title that takes a part; what each receivable gave, in Partes.
    std::vector<Linha> compensa(const std::vector<std::int64_t>& titulosPorChave,
                                std::map<std::int64_t, Centavos>& partes) {
        Centavos pagar = 0;
        for (std::int64_t k : titulosPorChave) pagar += aberto(titulos.at(k));
        Centavos resto = std::min(pagar, totalReceber());
        const Centavos total = resto;
        std::vector<Linha> out;
        for (std::int64_t k : titulosPorChave) {
            const Centavos parte = std::min(resto, aberto(titulos.at(k)));
            if (parte <= 0) break;
            resto -= parte;
            Linha l;
            l.titulo = k;
            l.bruto = l.liquido = parte;
            l.tipo = 'C';
            out.push_back(l);
        }
        resto = total;
        for (auto& [k, r] : receber) {
            const Centavos parte = std::min(resto, abertoReceber(r));
            if (parte <= 0) continue;
            r.compensado += parte;
            partes[k] += parte;
            resto -= parte;
        }
        return out;
    }

    // What is left of an advance: its value less what live rows used.
    Centavos saldo(const Adiantamento& a) const {
        Centavos s = a.valor;
        for (const auto& [id, l] : linhas)
            if (l.viva) {
                auto u = l.adiantamentos.find(a.chave);
                if (u != l.adiantamentos.end()) s -= u->second;
            }
        return s;
    }

    Titulo& titulo(std::int64_t k) { return titulos.at(k); }

    // The part of the face value settled, in the title's currency: each
    // row's gross taken back by its factor.
    double liquidadoFace(const Titulo& t) const {
        double s = 0;
        for (int id : t.linhas) {
            const Linha& l = linhas.at(id);
            if (l.viva) s += Reais(l.bruto) / l.fator;
        }
        return s;
    }
    // Open value in the title's currency: what is left of the face value,
    // never below 0.
    Centavos aberto(const Titulo& t) const {
        // The subtraction's noise in the double's last digits taken off
        // first: an owed half cent is shown as a whole one.
        const Centavos c = Centavo(std::round((Reais(t.valor) - liquidadoFace(t)) * 1e9) / 1e9);
        return c < 0 ? 0 : c;
    }
    bool baixado(const Titulo& t) const { return aberto(t) == 0; }
    int baixas(const Titulo& t) const {
        int n = 0;
        for (int id : t.linhas) n += linhas.at(id).viva ? 1 : 0;
        return n;
    }
    Centavos liquidoPago(const Titulo& t) const {
        Centavos s = 0;
        for (int id : t.linhas)
            if (linhas.at(id).viva) s += linhas.at(id).liquido;
        return s;
    }
    Centavos acrescimos(const Titulo& t) const {
        Centavos s = 0;
        for (int id : t.linhas)
            if (linhas.at(id).viva) s += linhas.at(id).acrescimo;
        return s;
    }

    // The row a settlement in the account's currency prepares for the
    // title: the open value and the fine (when overdue), each converted
    // once; a typed gross replaces the prepared one.
    Linha prepara(const Titulo& t, int moedaConta, std::optional<Centavos> brutoDigitado = {}) const {
        Linha l;
        l.titulo = t.chave;
        l.moeda = moedaConta;
        l.fator = Fator(t.moeda, moedaConta);
        const double bruto = brutoDigitado ? Reais(*brutoDigitado) : Reais(aberto(t)) * l.fator;
        const double acrescimo = t.vencido ? Reais(t.multa) * l.fator : 0.0;
        l.bruto = Centavo(bruto);
        l.acrescimo = Centavo(acrescimo);
        l.liquido = l.bruto + l.acrescimo;
        return l;
    }
    // The confirmation's open-value check, for a title settled before: the
    // gross may not pass the open value converted into the account's
    // currency.
    bool excede(const Titulo& t, const Linha& l) const {
        return baixas(t) > 0 && l.bruto > Centavo(Reais(aberto(t)) * l.fator);
    }
    // A gross typed in the detail is refused when it passes the open value
    // with the additions of this settlement; the row keeps what the start
    // prepared.
    bool excedeNoDetalhe(const Titulo& t, const Linha& digitada) const {
        const Linha preparada = prepara(t, digitada.moeda);
        return digitada.bruto > Centavo(Reais(aberto(t)) * digitada.fator) + preparada.acrescimo;
    }

    int novoMovimento(int conta, bool cheque, const std::string& documento) {
        Movimento m;
        m.id = static_cast<int>(movimentos.size()) + 1;
        m.conta = conta;
        m.cheque = cheque;
        m.documento = documento;
        movimentos[m.id] = m;
        return m.id;
    }
    int grava(Linha l) {
        l.id = static_cast<int>(linhas.size()) + 1;
        if (!l.baixa) l.baixa = l.id;
        linhas[l.id] = l;
        titulos.at(l.titulo).linhas.push_back(l.id);
        if (l.movimento) movimentos.at(l.movimento).linhas.push_back(l.id);
        return l.id;
    }
    // A movement's value: the net of the rows it pays, and of the rows a
    // standing reversal took from it.
    Centavos valor(const Movimento& m) const {
        Centavos s = 0;
        for (int id : m.linhas) s += linhas.at(id).liquido;
        for (int id : m.estornadas) s += linhas.at(id).liquido;
        return s;
    }

    // One title's settlement cancelled: its row goes, the movement shrinks
    // and goes with its last row.
    void cancela(int linha) {
        Linha& l = linhas.at(linha);
        l.viva = false;
        if (!l.movimento) return;
        Movimento& m = movimentos.at(l.movimento);
        std::erase(m.linhas, linha);
        if (m.linhas.empty() && m.estornadas.empty()) m.existe = false;
    }
    // The rows written by one received-cheques or compensation settlement.
    void agrupa(const std::vector<int>& ids, std::int64_t cheque, std::map<std::int64_t, Centavos> compensado) {
        if (ids.empty()) return;
        for (int id : ids) linhas.at(id).grupo = ids.front();
        grupos[ids.front()] = Grupo{ids, cheque, std::move(compensado)};
    }
    // Its cheque open again and its receivables owing what it took.
    void desagrupa(int grupo) {
        const Grupo& g = grupos.at(grupo);
        if (g.cheque) chequesRecebidos.at(g.cheque).liquidado = false;
        for (const auto& [k, parte] : g.compensado) receber.at(k).compensado -= parte;
        for (int id : g.linhas) linhas.at(id).grupo = 0;
        grupos.erase(grupo);
    }
    // Nothing written since the settlement of the row stays on its title.
    bool voltouAoAntes(int linha) const {
        const Linha& l = linhas.at(linha);
        for (int id : titulos.at(l.titulo).linhas)
            if (linhas.at(id).viva && id >= l.baixa) return false;
        return true;
    }
    // The net split over cheques of the value Valor, as the server pays
    // them: the cheques in their positions (the last amount first), each
    // paying what is left of the current title, a title paid by several
    // cheques getting one row per cheque, its addition shared in the same
    // proportion and the last part taking what rounding left.
    static std::vector<std::vector<Linha>> fraciona(const std::vector<Linha>& titulos, Centavos valor) {
        Centavos total = 0;
        for (const Linha& l : titulos) total += l.liquido;
        const Centavos resto = total % valor;
        const Centavos quantos = total / valor + (resto ? 1 : 0);
        std::vector<Centavos> cheques;
        for (Centavos k = 1; k <= quantos; ++k) cheques.push_back(k == 1 && resto ? resto : valor);
        std::vector<std::vector<Linha>> out(cheques.size());
        std::size_t c = 0;
        Centavos noCheque = cheques.empty() ? 0 : cheques[0];
        for (const Linha& t : titulos) {
            Centavos falta = t.liquido, acrescimoFalta = t.acrescimo;
            while (falta > 0 && c < cheques.size()) {
                const Centavos parte = std::min(falta, noCheque);
                Linha p = t;
                p.liquido = parte;
                p.acrescimo = parte == falta ? acrescimoFalta : std::llround(static_cast<double>(t.acrescimo) * parte / t.liquido);
                p.bruto = p.liquido - p.acrescimo;
                acrescimoFalta -= p.acrescimo;
                falta -= parte;
                noCheque -= parte;
                out[c].push_back(p);
                if (noCheque == 0 && ++c < cheques.size()) noCheque = cheques[c];
            }
        }
        return out;
    }

    // A cheque reversed: every title it pays; another species: the one row.
    int estorna(int movimento, int linha) {
        Movimento& m = movimentos.at(movimento);
        Estorno e;
        e.movimento = movimento;
        e.linhas = m.cheque ? m.linhas : std::vector<int>{linha};
        for (int id : e.linhas) {
            Linha& l = linhas.at(id);
            e.valor += l.liquido;
            l.viva = false;
            std::erase(m.linhas, id);
            m.estornadas.push_back(id);
        }
        estornos.push_back(e);
        return static_cast<int>(estornos.size()) - 1;
    }
    // An undo is refused when it would pay a title twice: the title was
    // settled again after the reversal, or what it gives back passes what
    // is open now.
    // The first title, by key, that refuses it; 0 for none.
    std::int64_t desfazRecusadoPor(const Estorno& e) const {
        std::map<std::int64_t, double> devolve;
        for (int id : e.linhas) {
            const Linha& l = linhas.at(id);
            devolve[l.titulo] += Reais(l.bruto) / l.fator;
        }
        for (const auto& [k, face] : devolve) {
            const Titulo& t = titulos.at(k);
            if (baixado(t) || Centavo(face) > aberto(t)) return k;
        }
        return 0;
    }
    bool desfazRecusado(const Estorno& e) const { return desfazRecusadoPor(e) != 0; }
    // "Baixas Estornadas" offers a reversal while one of its titles has it
    // as its latest reversal, is not settled and has no bank settlement row
    // left.
    bool listado(int estorno) const {
        const Estorno& e = estornos.at(estorno);
        if (!e.vivo) return false;
        for (int id : e.linhas) {
            const Titulo& t = titulos.at(linhas.at(id).titulo);
            bool ultimo = true;
            for (std::size_t j = estorno + 1; j < estornos.size(); ++j)
                if (estornos[j].vivo)
                    for (int outra : estornos[j].linhas)
                        if (linhas.at(outra).titulo == t.chave) ultimo = false;
            bool semBanco = true;
            for (int outra : t.linhas)
                if (linhas.at(outra).viva && linhas.at(outra).movimento) semBanco = false;
            if (ultimo && semBanco && !baixado(t)) return true;
        }
        return false;
    }
    void desfaz(int estorno) {
        Estorno& e = estornos.at(estorno);
        Movimento& m = movimentos.at(e.movimento);
        for (int id : e.linhas) {
            linhas.at(id).viva = true;
            std::erase(m.estornadas, id);
            m.linhas.push_back(id);
        }
        e.vivo = false;
    }
};

}  // namespace settlement::sim
