#pragma once
// What the books must say after each operation of accounts payable, kept in
// cents with no database: titles with their face, currency and components
// (fine, late interest, interest charged, other charges, boleto fee,
// abatement, discounts), the settlement rows still alive, bank movements
// with the rows they pay and the reversals standing beside them. Every
// amount is worked out from the rules of the payables' books, not from the
// settlement's code: a row settles a part g of the face and takes of each
// component the share g / face, each share converted once by the factor
// from the title's currency into the paying one and rounded to the cent;
// a title settled in parts costs what settling it at once costs.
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
constexpr int kEuro = 3;
// Each currency's value in reais on every settlement day.
constexpr double kCotacaoDolar = 4.8;
constexpr double kCotacaoEuro = 6.0;
inline double EmReais(int moeda) { return moeda == kDolar ? kCotacaoDolar : moeda == kEuro ? kCotacaoEuro : 1.0; }

// The factor that takes an amount from one currency into another, by the
// day's rates through the national currency.
inline double Fator(int de, int para) {
    if (de == para) return 1.0;
    return EmReais(de) / EmReais(para);
}

// Which bucket takes which component, as the company's parameters say.
struct Baldes {
    bool a1Multa = true, a1Mora = false, a1Outros = false;
    bool a2Multa = false, a2Mora = false, a2Outros = false;
    bool d1Ate = false, d1Abatimento = false, d1Diario = false;
    bool d2Ate = false, d2Abatimento = false, d2Diario = false;
};

struct Linha {
    int id = 0;
    int baixa = 0;  // the first row of the settlement that wrote it
    std::int64_t titulo = 0;
    // In the paying currency: the gross (the part of the face settled,
    // converted), the two additions, the two discounts, the net.
    Centavos bruto = 0, acrescimo = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0, liquido = 0;
    // The abatement's share, in whichever discount bucket took it: a model
    // whose open value already leaves the abatement out writes the gross
    // less this share and no abatement in the bucket, for the same net.
    Centavos abatimento = 0;
    // A percentage discount's rate (hundredths of a percent), taken of
    // whichever gross the row has.
    Centavos percentual = 0;
    int moeda = kReal;   // the paying account's currency
    double fator = 1.0;  // from the title's currency into that one
    int movimento = 0;   // model key of the movement; 0 for a write-off
    char tipo = 'B';     // B bank, N write-off, A advances, T received cheques, C compensation
    bool viva = true;
    bool outraSessao = false;  // written by the other session, with no additions
    // One of the parts of a title that several cheques of a split pay: where
    // one cheque ends and the next begins follows the nets of every title
    // before it, each within rounding, so the part's gross is too.
    bool parteDeCheques = false;
    // The day it was settled on, in days from the world's day (0, or a day
    // before): its late interest is by its own days late.
    int dia = 0;
    // The first row of a received-cheques or compensation settlement: its
    // rows go together, as one transaction.
    int grupo = 0;
    // Advance title -> the part of it this row used, in the advance's
    // currency.
    std::map<std::int64_t, Centavos> adiantamentos;
    // Supplier credit -> the part of it this row used, in the credit's
    // currency.
    std::map<std::int64_t, Centavos> creditos;
    Centavos acrescimos() const { return acrescimo + acrescimo2; }
    Centavos descontos() const { return desconto1 + desconto2; }
};

struct Adiantamento {
    std::int64_t chave = 0;
    std::string numero;
    Centavos valor = 0;  // in its own currency
    int moeda = kReal;
};

// A credit the company holds against the supplier, in its own currency.
struct CreditoFornecedor {
    std::int64_t chave = 0;
    Centavos valor = 0;
    int moeda = kReal;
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
    // In the title's currency.
    Centavos valor = 0, multa = 0, moraDiaria = 0, juros = 0, despesas = 0, boleto = 0, abatimento = 0,
             descontoDiario = 0;
    // The discount until a date: an amount, or hundredths of a percent of
    // the gross when percentual; given only while its date has not passed.
    Centavos desconto = 0;
    bool percentual = false;
    int atraso = 0;         // days late on the settlement day
    int antecipacao = 0;    // days before the original due date
    double fechamento = 0;  // the title's closing rate into reais, 0 for none
    bool vencido = false;
    std::vector<int> linhas;
    bool temComponentes() const {
        return multa || moraDiaria || juros || despesas || boleto || abatimento || descontoDiario || desconto;
    }
};

struct Movimento {
    int id = 0;
    std::int64_t chave = 0;  // the database's, once known
    int conta = 0;
    bool cheque = false;
    std::string documento;
    std::vector<int> linhas;      // live rows, in the order they were written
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
    Baldes baldes;
    // The day the clock shows, in days from the world's day: the rows
    // prepared now are late or early by that day.
    int dia = 0;
    std::map<std::int64_t, Titulo> titulos;
    std::map<int, Linha> linhas;
    std::map<int, Movimento> movimentos;
    std::vector<Estorno> estornos;
    std::map<std::int64_t, Adiantamento> adiantamentos;
    std::map<std::int64_t, ChequeRecebido> chequesRecebidos;
    std::map<std::int64_t, Receber> receber;
    std::map<int, Grupo> grupos;
    std::map<std::int64_t, CreditoFornecedor> creditos;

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

    // What live rows used of the advance or credit of that key, in its
    // currency.
    Centavos usado(std::int64_t chave, std::map<std::int64_t, Centavos> Linha::*partes) const {
        Centavos s = 0;
        for (const auto& [id, l] : linhas)
            if (l.viva) {
                auto u = (l.*partes).find(chave);
                if (u != (l.*partes).end()) s += u->second;
            }
        return s;
    }
    // What is left of an advance: its value less what live rows used.
    Centavos saldo(const Adiantamento& a) const { return a.valor - usado(a.chave, &Linha::adiantamentos); }

    // What is left of a supplier credit: its value less what live rows
    // used of it.
    Centavos saldo(const CreditoFornecedor& c) const { return c.valor - usado(c.chave, &Linha::creditos); }
    // The part of a credit a row uses: what it pays, converted once into
    // the credit's currency.
    static Centavos parteDoCredito(const Linha& l, const CreditoFornecedor& c) {
        return l.moeda == c.moeda ? l.liquido : Centavo(Reais(l.liquido) * Fator(l.moeda, c.moeda));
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

    // The one conversion of the title's amounts into the paying currency:
    // its closing rate into reais when it has one, the day's rates
    // otherwise.
    static double fator(const Titulo& t, int moedaConta) {
        if (t.moeda == moedaConta) return 1.0;
        if (t.fechamento > 0 && moedaConta == kReal) return t.fechamento;
        return Fator(t.moeda, moedaConta);
    }

    // The row a settlement in the account's currency prepares for the
    // title: the open face converted (or the gross typed), and of each
    // component the share in proportion to the part of the face the row
    // settles, converted once and rounded to the cent, into the buckets the
    // company's flags name. A rate typed replaces the day's factor. The
    // dialog's variant (its account changed, its rate typed) puts the
    // interest charged with the other charges instead of with the late
    // interest: which bucket takes it, never how much.
    enum class Variante { A, B };
    Linha prepara(const Titulo& t, int moedaConta, std::optional<Centavos> brutoDigitado = {},
                  std::optional<double> fatorDigitado = {}, Variante variante = Variante::A) const {
        return preparaNoDia(t, moedaConta, brutoDigitado, fatorDigitado, dia, variante);
    }
    // The same on the day Dia (from the world's day): days late and days
    // early counted from the title's due date to that day.
    Linha preparaNoDia(const Titulo& t, int moedaConta, std::optional<Centavos> brutoDigitado,
                       std::optional<double> fatorDigitado, int noDia, Variante variante = Variante::A) const {
        const int vencimento = t.vencido ? -t.atraso : t.antecipacao;
        const int atraso = noDia - vencimento, antecipacao = vencimento - noDia;
        Linha l;
        l.titulo = t.chave;
        l.moeda = moedaConta;
        l.dia = noDia;
        l.fator = fatorDigitado ? *fatorDigitado : fator(t, moedaConta);
        const Centavos aberto = this->aberto(t);
        l.bruto = brutoDigitado ? *brutoDigitado : Centavo(Reais(aberto) * l.fator);
        // The part of the face settled over the face: exact for the open
        // face proposed, the gross taken back by the factor when typed.
        const double parte = brutoDigitado ? Reais(l.bruto) / l.fator / Reais(t.valor)
                                           : static_cast<double>(aberto) / static_cast<double>(t.valor);
        auto quota = [&](Centavos x) { return x == 0 ? 0 : Centavo(Reais(x) * parte * l.fator); };
        const Centavos juros = quota(t.juros);
        const bool b = variante == Variante::B;
        const Centavos outros = quota(t.despesas) + quota(t.boleto) + (b ? juros : 0);
        const Centavos multa = atraso > 0 ? quota(t.multa) : 0;
        const Centavos mora = (atraso > 0 ? quota(t.moraDiaria * atraso) : 0) + (b ? 0 : juros);
        if (baldes.a1Outros) l.acrescimo += outros;
        if (baldes.a2Outros) l.acrescimo2 += outros;
        if (baldes.a1Multa) l.acrescimo += multa;
        if (baldes.a2Multa) l.acrescimo2 += multa;
        if (baldes.a1Mora) l.acrescimo += mora;
        if (baldes.a2Mora) l.acrescimo2 += mora;
        const Centavos abatimento = quota(t.abatimento);
        const Centavos desconto = t.desconto == 0 ? 0
                                  : t.percentual  ? Centavo(Reais(l.bruto) * static_cast<double>(t.desconto) / 10000.0)
                                                  : quota(t.desconto);
        const Centavos diario = antecipacao > 0 ? quota(t.descontoDiario * antecipacao) : 0;
        if (baldes.d1Abatimento) l.desconto1 += abatimento;
        if (baldes.d2Abatimento) l.desconto2 += abatimento;
        l.abatimento = baldes.d1Abatimento || baldes.d2Abatimento ? abatimento : 0;
        if (t.percentual && (baldes.d1Ate || baldes.d2Ate)) l.percentual = t.desconto;
        if (baldes.d1Ate) l.desconto1 += desconto;
        if (baldes.d2Ate) l.desconto2 += desconto;
        if (baldes.d1Diario) l.desconto1 += diario;
        if (baldes.d2Diario) l.desconto2 += diario;
        l.liquido = l.bruto + l.acrescimos() - l.descontos();
        return l;
    }
    // What settling the whole title at once costs, in its own currency:
    // the face less the abatement, with the fine and the late interest when
    // late, the interest charged, the other charges and the boleto fee, less
    // the discounts; the buckets the flags leave out are left out.
    Centavos custoAoTodo(const Titulo& t, int noDia = 0) const {
        Linha l = preparaNoDia(t, t.moeda, t.valor, std::nullopt, noDia);
        return l.liquido;
    }
    // What a late title settled in rows of different days costs, in its own
    // currency: each fixed component once in all, as settling it at once on
    // its first row's day, and the late interest of each row by its own
    // days late for its part of the face: a later row adds the days it
    // came after the first, for its part, in each bucket the interest goes
    // to.
    Centavos custoPelosDias(const Titulo& t) const {
        int primeiro = 0;
        bool algum = false;
        for (int id : t.linhas)
            if (linhas.at(id).viva && (!algum || linhas.at(id).dia < primeiro)) {
                primeiro = linhas.at(id).dia;
                algum = true;
            }
        Centavos custo = custoAoTodo(t, primeiro);
        const int baldesDaMora = (baldes.a1Mora ? 1 : 0) + (baldes.a2Mora ? 1 : 0);
        for (int id : t.linhas) {
            const Linha& l = linhas.at(id);
            if (!l.viva || l.dia == primeiro) continue;
            const double parte = Reais(l.bruto) / l.fator / Reais(t.valor);
            custo += baldesDaMora * Centavo(Reais(t.moraDiaria) * (l.dia - primeiro) * parte);
        }
        return custo;
    }
    // The days the title's live rows were settled on are not all one.
    bool emDiasDiferentes(const Titulo& t) const {
        for (int id : t.linhas)
            for (int outra : t.linhas)
                if (linhas.at(id).viva && linhas.at(outra).viva && linhas.at(id).dia != linhas.at(outra).dia)
                    return true;
        return false;
    }
    // The open-value check: the gross may not pass the open face converted
    // into the account's currency, whatever the additions.
    bool excede(const Titulo& t, const Linha& l) const { return l.bruto > Centavo(Reais(aberto(t)) * l.fator); }
    bool excedeNoDetalhe(const Titulo& t, const Linha& digitada) const { return excede(t, digitada); }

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
    // cheques getting one row per cheque, each bucket shared in the same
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
            Centavos falta = t.liquido;
            Centavos Linha::*baldes[] = {&Linha::acrescimo, &Linha::acrescimo2, &Linha::desconto1, &Linha::desconto2,
                                         &Linha::abatimento};
            Centavos dado[5] = {0, 0, 0, 0, 0}, brutoDado = 0;
            std::vector<std::pair<std::size_t, std::size_t>> onde;
            while (falta > 0 && c < cheques.size()) {
                const Centavos parte = std::min(falta, noCheque);
                Linha p = t;
                p.liquido = parte;
                const bool ultima = parte == falta;
                for (int i = 0; i < 5; ++i) {
                    const Centavos todo = t.*baldes[i];
                    p.*baldes[i] =
                        ultima ? todo - dado[i] : std::llround(static_cast<double>(todo) * parte / t.liquido);
                    dado[i] += p.*baldes[i];
                }
                p.bruto = ultima ? t.bruto - brutoDado : p.liquido - p.acrescimos() + p.descontos();
                brutoDado += p.bruto;
                falta -= parte;
                noCheque -= parte;
                onde.push_back({c, out[c].size()});
                out[c].push_back(p);
                if (noCheque == 0 && ++c < cheques.size()) noCheque = cheques[c];
            }
            if (onde.size() > 1)
                for (const auto& [cheque, i] : onde) out[cheque][i].parteDeCheques = true;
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
