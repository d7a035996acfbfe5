#include "platform/oracle/functions/PayablesStandIns.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/NumberFormat.h"
#include "platform/base/Rounding.h"
#include "platform/oracle/functions/OracleFunctions.h"
#include "platform/oracle/functions/StandInTools.h"

namespace platform::oracle {

namespace {

using db::Binds;
using standin::arg;
using standin::cents;
using standin::dayOf;
using standin::number;
using standin::scalar;

// What was paid on the title up to :D (all payments when :D is Null), as
// one expression over the title's key :K: its settlements and invoice
// payments, less what was reversed. Money paid counts the net values; the
// part of the face value settled (Face) counts each row's gross value in
// the title's currency (VALOR_COTACAO converts the title's currency into
// the row's), so that a settlement with interest or a discount settles
// exactly its gross value. A reversal that removed its settlement row
// (ID_PAGAMENTO_TITULO set) is not subtracted again.
std::string pagoSql(bool face) {
    const std::string valor =
        face ? "NVL(VALOR_BRUTO, VALOR_LIQUIDO) / NVL(NULLIF(VALOR_COTACAO, 0), 1)" : "VALOR_LIQUIDO";
    return "((SELECT NVL(SUM(" + valor +
           "), 0) FROM TORVO_FIN.PAGAMENTO_TITULO "
           "WHERE SEQUENCIAL_TITULO_PAGAR = :K AND (:D IS NULL OR TRUNC(DATA) <= :D)) + "
           "(SELECT NVL(SUM(" +
           valor +
           "), 0) FROM TORVO_FIN.PAGAMENTO_FATURA "
           "WHERE SEQUENCIAL_TITULO_PAGAR = :K AND (:D IS NULL OR TRUNC(DATA) <= :D)) - "
           "(SELECT NVL(SUM(ET.VALOR), 0) FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO ET "
           "JOIN TORVO_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO "
           "WHERE ET.SEQUENCIAL_TITULO_PAGAR = :K AND ET.ID_PAGAMENTO_TITULO IS NULL "
           "AND (:D IS NULL OR TRUNC(EP.DATA) <= :D)))";
}

// The index's rate in force on a day: the first rate found of the latest
// day with a rate on or before it. Both are compared with the stored dates
// (before the day after it, :E), so that the index on the index's code and
// date finds the day in one step and its rates in one range.
std::string taxaSql(const std::string& indice) {
    const std::string dia =
        "(SELECT TRUNC(MAX(DATA)) FROM TORVO_FIN.INDICE_VALOR WHERE CODIGO_INDICE = " + indice + " AND DATA < :E)";
    return "(SELECT VALOR FROM TORVO_FIN.INDICE_VALOR WHERE CODIGO_INDICE = " + indice + " AND DATA >= " + dia +
           " AND DATA < " + dia + " + 1)";
}

// The texts are made once: a text run once per listed row is then found
// by where it is kept, and its statement prepared once per session.
const std::string& pagoSqlText() {
    static const std::string sql = "SELECT " + pagoSql(false) + " FROM DUAL";
    return sql;
}

Binds chaveEDia(const Value& key, const Value& limit) {
    double day = 0;
    const bool dated = dayOf(limit, day);
    return {{"K", {}, key}, {"D", {}, dated ? Value(day) : Value()}, {"E", {}, dated ? Value(day + 1) : Value()}};
}

double paidUpTo(CallContext& c, const Value& key, const Value& limit) {
    return number(c, pagoSqlText(), chaveEDia(key, limit));
}

struct Titulo {
    bool found = false;
    double valor = 0, abatimento = 0, multa = 0, mora = 0;
    Value indice;
    bool vence = false, baixado = false;
    double vencimento = 0, baixa = 0;
    // What was paid up to the day it was read for: net and of the face value.
    double pago = 0, pagoFace = 0;
    // Read with the rate (comTaxa): the national currency and the title's
    // index's rate on the day it was read for.
    bool comTaxa = false;
    Value nacional, taxa;
    // The rate the title's currency was closed at (0: none).
    double fechamento = 0;
    // What is still owed of the face value. The parts paid are gross over
    // rate and leave exact fractions of a cent (R$ 480,12 at 4,80 is
    // US$ 100,025); what the subtraction adds in the double's last digits
    // is taken off first, so that an owed half cent is a half cent and is
    // shown as a whole one, whatever order the parts were summed in.
    double devido() const { return platform::roundTo(valor - abatimento - pagoFace, 9, platform::Rounding::HalfAway); }
};

// The title, what was paid on it up to Limit and, asked for (and with a
// day), the national currency and its index's rate on that day, in one
// statement.
const std::string& tituloSql(bool comTaxa) {
    static const std::string base =
        "SELECT NVL(VALOR, 0), NVL(ABATIMENTO, 0), NVL(MULTA, 0), NVL(MORA_DIARIA, 0), "
        "TRUNC(DATA_VENCIMENTO), TRUNC(DATA_BAIXA), CODIGO_INDICE, " +
        pagoSql(false) + ", " + pagoSql(true) + ", NVL(VALOR_FECHAMENTO_CAMBIO, 0)";
    static const std::string semTaxa = base + " FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K";
    static const std::string taxa = base + ", (SELECT MOEDA_NACIONAL FROM TORVO.CONFIG_TORVO), " +
                                    taxaSql("T.CODIGO_INDICE") +
                                    " FROM TORVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K";
    return comTaxa ? taxa : semTaxa;
}

Titulo leTitulo(CallContext& c, const Value& key, const Value& limit = Value(), bool comTaxa = false) {
    Titulo t;
    double day = 0;
    comTaxa = comTaxa && dayOf(limit, day);
    db::ResultSet rs = c.connection.run(tituloSql(comTaxa), chaveEDia(key, limit));
    if (rs.rows.empty()) return t;
    const auto& r = rs.rows[0];
    t.found = true;
    t.valor = r[0].asDouble();
    t.abatimento = r[1].asDouble();
    t.multa = r[2].asDouble();
    t.mora = r[3].asDouble();
    t.vence = dayOf(r[4], t.vencimento);
    t.baixado = dayOf(r[5], t.baixa);
    t.indice = r[6];
    t.pago = r[7].asDouble();
    t.pagoFace = r[8].asDouble();
    t.fechamento = r[9].asDouble();
    if (comTaxa) {
        t.comTaxa = true;
        t.nacional = r[10];
        t.taxa = r[11];
    }
    return t;
}

// Settled on or before Day (any settlement when there is no day).
bool settledBy(const Titulo& t, const Value& limit) {
    double day = 0;
    if (!t.baixado) return false;
    return !dayOf(limit, day) || t.baixa <= day;
}

// The value of the index on the day, as read with the national currency
// and the rate: 1 for the national currency, else its rate (Null: none or
// no day).
Value fatorIndice(const Value& indice, const Value& nacional, bool dated, const Value& taxa) {
    if (!nacional.isNull() && nacional.asDouble() == indice.asDouble()) return Value(1.0);
    if (!dated) return Value();
    return taxa;
}

// The value of the index on the day: 1 for the national currency, else its
// latest rate on or before the day (Null: none).
Value valorIndice(CallContext& c, const Value& indice, const Value& when) {
    if (indice.isNull()) return Value();
    double day = 0;
    const bool dated = dayOf(when, day);
    static const std::string sql =
        "SELECT (SELECT MOEDA_NACIONAL FROM TORVO.CONFIG_TORVO), " + taxaSql(":I") + " FROM DUAL";
    db::ResultSet rs = c.connection.run(sql, {{"I", {}, indice}, {"E", {}, dated ? Value(day + 1) : Value()}});
    if (rs.rows.empty()) return Value();
    return fatorIndice(indice, rs.rows[0][0], dated, rs.rows[0][1]);
}

// A value in the title's currency, in the national currency when Moeda is 1
// (the settlement screens pass 1 when no first foreign currency is set):
// converted by the index's value on the day (today without a day).
Value naMoeda(CallContext& c, const Titulo& t, double valor, const Value& moeda, const Value& when) {
    if (moeda.isNull() || moeda.asDouble() != 1) return Value(valor);
    Value fator(1.0);
    const bool nacional =
        t.comTaxa && !t.nacional.isNull() && !t.indice.isNull() && t.nacional.asDouble() == t.indice.asDouble();
    // A title closed at a rate is converted by it, as the settlement
    // converts it: read in the national currency, its amount is the same.
    if (!t.indice.isNull() && t.fechamento > 0 && !nacional)
        fator = Value(t.fechamento);
    else if (!t.indice.isNull())
        fator = t.comTaxa ? fatorIndice(t.indice, t.nacional, true, t.taxa)
                          : valorIndice(c, t.indice, when.isNull() ? standin::sysdate(c) : when);
    if (fator.isNull()) return Value();
    return Value(cents(valor * fator.asDouble()));
}

// What is left of the face value: face value less rebate and the gross of
// the settlements; never below 0.
double faltaPagar(const Titulo& t) { return std::max(0.0, cents(t.devido())); }

// Only what is converted reads the rate, in the same statement as the title.
bool converte(const Value& moeda) { return !moeda.isNull() && moeda.asDouble() == 1; }

Value aberto(CallContext& c, const Value& key, const Value& limit, const Value& moeda) {
    const Titulo t = leTitulo(c, key, limit, converte(moeda));
    if (!t.found) return Value();
    if (settledBy(t, limit)) return Value(0.0);
    return naMoeda(c, t, faltaPagar(t), moeda, limit);
}

// What a settlement row brings to the settled part of its title's face
// value, in the title's currency: its gross (its net without one) over its
// rate.
double parteDaFace(const Value& bruto, const Value& liquido, const Value& cotacao) {
    const double valor = !bruto.isNull() ? bruto.asDouble() : liquido.isNull() ? 0 : liquido.asDouble();
    const double fator = cotacao.isNull() || cotacao.asDouble() == 0 ? 1 : cotacao.asDouble();
    return valor / fator;
}

// A settlement row may not settle more of its title's face than the title
// still owed before it (in the title's currency), whoever wrote it and
// whatever else was paid meanwhile: the check runs in the statement that
// inserts the row, before the row is written, so it and the write are one
// transaction. On a server the same needs the title's row locked. The row's
// gross is the part of the face it settles; its additions are on top, in
// their buckets, and give it no room beyond what was owed. The row's part
// and what was owed are compared in cents, what was owed read as the open
// value read it just before: a conversion leaves fractions of a cent in
// what was paid, and paying the open value shown must settle the title.
// Arguments: title, the row's two additions, rate, gross and net.
void recusaExcesso(CallContext& c, const std::vector<Value>& a) {
    const Value key = arg(a, 0);
    const Titulo t = leTitulo(c, key);
    if (!t.found) return;
    const double parte = parteDaFace(arg(a, 4), arg(a, 5), arg(a, 3));
    if (!platform::beyondOwedInCents(parte, t.devido(), 0)) return;
    const Value numero = scalar(
        c, "SELECT NUMERO_TITULO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", {}, key}});
    standin::refuse("O Valor da Baixa do Título " + toTextValue(numero).text() +
                    " ultrapassa o Valor Aberto! O Saldo disponível é R$ " +
                    platform::FormatFloat("##,###,##0.00", faltaPagar(t)));
}

// After a settlement row of the title came or went: the title is settled
// (DATA_BAIXA the row's day) once nothing is left to pay, and open again
// when a row that went leaves something to pay (a row beyond what the
// title owed was refused before it was written). An open title carries no settlement
// columns here (none is written while it stays open), so opening it again
// clears all four, as they were before the settlement that closed it. An
// invoice settlement that goes takes with it the advances it used.
void acertaBaixa(CallContext& c, const Value& key, const Value& data, const Value& tipo, bool entrou,
                 const std::vector<Value>& a) {
    const Value fatura = entrou ? Value() : arg(a, 4);
    if (!fatura.isNull())
        c.connection.run("DELETE FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO WHERE ID_PAGAMENTO_FATURA = :F",
                         {{"F", {}, fatura}});
    const Titulo t = leTitulo(c, key);
    if (!t.found) return;
    const double falta = faltaPagar(t);
    const Binds b{{"K", {}, key}, {"P", {}, Value(cents(t.pago))}};
    if (entrou && !t.baixado && falta <= 0) {
        Value dia = data.isNull() ? standin::sysdate(c) : data;
        c.connection.run(
            "UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(:D), VALOR_PAGO = :P, "
            "CODIGO_TIPO_BAIXA = NVL(:T, CODIGO_TIPO_BAIXA), USUARIO_BAIXA = USER "
            "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {b[0], b[1], {"D", {}, dia}, {"T", {}, tipo}});
    } else if (!entrou && t.baixado && falta > 0) {
        c.connection.run(
            "UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL, VALOR_PAGO = NULL, "
            "CODIGO_TIPO_BAIXA = NULL, USUARIO_BAIXA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {b[0]});
    }
}

Value atualizado(CallContext& c, const Value& key, const Value& when) {
    const Titulo t = leTitulo(c, key, when);
    if (!t.found) return Value();
    if (settledBy(t, when)) return Value(0.0);
    double day = 0;
    double encargos = 0;
    if (dayOf(when, day) && t.vence && day > t.vencimento) encargos = t.multa + t.mora * (day - t.vencimento);
    return Value(std::max(0.0, cents(t.valor - t.abatimento - t.pago + encargos)));
}

// The title's net value: face value less rebate, plus the fine and the late
// fee once overdue (a weekend due date seen on a Monday falls due that
// Monday), plus fixed interest and the boleto fee, less a discount up to its
// date or else the daily discount until the due date (with a rebate, the
// discount wins). A settled title is valued on its settlement day, so that
// its receipt states what it was paid with; an open one today. Payments made
// do not count: what is left is the open value.
// A title's net value taken apart, each part to the cent: its face value,
// what its charges add (fine once and the late fee per day once overdue, a
// weekend due date seen on a Monday counting as due that Monday; fixed
// interest; the boleto fee) and what its rebate and discounts take off (a
// discount up to its date, a daily discount until the due date; with a
// rebate, the discount wins). The title is valued on its write-off's day,
// else today, so that what a receipt states of a title paid stays what it
// was paid with. The net value is the sum of these parts as rounded, so
// that a receipt stating them adds up to it.
struct PartesLiquido {
    double valor = 0, acrescimos = 0, descontos = 0;
    double liquido() const { return cents(valor + acrescimos - descontos); }
};

bool partesLiquido(CallContext& c, const Value& key, PartesLiquido& partes) {
    db::ResultSet rs = c.connection.run(
        "SELECT NVL(VALOR, 0), NVL(ABATIMENTO, 0), NVL(MULTA, 0), NVL(MORA_DIARIA, 0), NVL(VALOR_JUROS, 0), "
        "NVL(DESCONTO, 0), TIPO_DESCONTO, TRUNC(DATA_DESCONTO), NVL(DESCONTO_DIARIO, 0), NVL(TAXA_BOLETO, 0), "
        "TRUNC(DATA_VENCIMENTO_ORIGINAL), TRUNC(NVL(DATA_BAIXA, SYSDATE)) FROM TORVO_FIN.TITULO_PAGAR "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, key}});
    if (rs.rows.empty()) return false;
    const auto& r = rs.rows[0];
    const double valor = r[0].asDouble(), abatimento = r[1].asDouble(), desconto = r[5].asDouble();
    double dia = 0, vencimento = 0, limite = 0;
    dayOf(r[11], dia);
    const bool vence = dayOf(r[10], vencimento);
    const auto diaDaSemana = [](double d) { return static_cast<long long>(d) % 7; };  // 0 Saturday, 2 Monday
    double referencia = vencimento;
    if (vence && diaDaSemana(dia) == 2)
        referencia += diaDaSemana(vencimento) == 0 ? 2 : diaDaSemana(vencimento) == 1 ? 1 : 0;
    double acrescimos = std::max(0.0, r[4].asDouble()) + r[9].asDouble();
    if (vence && dia > referencia)
        acrescimos += std::max(0.0, r[2].asDouble()) + std::max(0.0, (dia - referencia) * r[3].asDouble());
    double descontoAteData = 0, diario = 0;
    if (dayOf(r[7], limite) && limite >= dia && desconto > 0)
        descontoAteData = r[6].isNull() || r[6].text() != "P" ? desconto : desconto / 100 * valor;
    if (vence && vencimento > dia && r[8].asDouble() > 0) diario = r[8].asDouble() * (vencimento - dia);
    double descontos = abatimento > 0 ? abatimento : 0;
    if (abatimento <= 0)
        descontos += descontoAteData + diario;
    else
        descontos += descontoAteData > 0 ? descontoAteData : diario;
    partes = {cents(valor), cents(acrescimos), cents(descontos)};
    return true;
}

// One of the parts of the title's net value (Null for no title).
Value parteLiquido(CallContext& c, const Value& key, double PartesLiquido::*parte) {
    PartesLiquido p;
    return partesLiquido(c, key, p) ? Value(p.*parte) : Value();
}

Value liquido(CallContext& c, const Value& key) {
    PartesLiquido p;
    return partesLiquido(c, key, p) ? Value(p.liquido()) : Value();
}

std::string digits(const Value& v) {
    std::string out;
    if (v.isNull()) return out;
    const Value text = toTextValue(v);
    for (char ch : text.text())
        if (ch >= '0' && ch <= '9') out += ch;
    return out;
}

// Digits into a mask whose '9's take them, left-filled with zeros.
Value mascara(const Value& v, const std::string& mask) {
    if (v.isNull()) return Value();
    const std::size_t width = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), '9'));
    std::string d = digits(v);
    if (d.size() > width) return Value(toTextValue(v).text());
    d.insert(0, width - d.size(), '0');
    std::string out;
    std::size_t i = 0;
    for (char m : mask) out += m == '9' ? d[i++] : m;
    return Value(out);
}

// The texts of the receipt: one line per title of the receipt (scratch key
// 0) of the supplier, in key order, joined by ", "; with a date, only titles
// paid on that day, by bank movement or by invoice (a write-off).
Value concatena(CallContext& c, const std::vector<Value>& args, const std::string& expr) {
    double day = 0;
    const bool dated = dayOf(arg(args, 1), day);
    db::ResultSet rs = c.connection.run(
        "SELECT " + expr +
            " FROM TORVO_FIN.TITULO_PAGAR T "
            "WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0) "
            "AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :F "
            "AND (:D IS NULL OR EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P "
            "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) = :D) "
            "OR EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_FATURA F "
            "WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(F.DATA) = :D)) "
            "ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
        {{"F", {}, arg(args, 0)}, {"D", {}, dated ? Value(day) : Value()}});
    std::string out;
    for (const auto& row : rs.rows) {
        if (row[0].isNull()) continue;
        if (!out.empty()) out += ", ";
        out += toTextValue(row[0]).text();
    }
    return nullIfEmpty(Value(out));
}

// The reversal of a settlement by bank movement: a counter-movement, the
// reversal and one reversal row per settlement reversed, whose settlement
// row goes (so the title is open again). A cheque movement is reversed
// whole, every title it paid; any other only the given settlement.
void estornaPagamento(CallContext& c, const std::vector<Value>& a) {
    const Value movimento = arg(a, 0), titulo = arg(a, 1), data = arg(a, 2), historico = arg(a, 3);
    const Value idPagamento = arg(a, 5), especie = arg(a, 6);
    const bool cheque =
        number(c,
               "SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M "
               "AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'",
               {{"M", {}, movimento}}) > 0;
    const std::string colunas =
        "ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, NVL(VALOR_LIQUIDO, 0), CODIGO_TIPO_BAIXA, MOEDA_PAGAMENTO, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, ID_TITULO_PAGAR_MODALIDADE, VALOR_COTACAO, "
        "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, "
        "ID_TRANSACAO_PAGAMENTO, USUARIO, DATA_CRIACAO";
    db::ResultSet rs = c.connection.run(
        "SELECT " + colunas + " FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M " +
            (cheque ? std::string()
                    : "AND (ID_PAGAMENTO_TITULO = :P OR (:P IS NULL AND SEQUENCIAL_TITULO_PAGAR = :T)) ") +
            "ORDER BY SEQUENCIAL_TITULO_PAGAR",
        {{"M", {}, movimento}, {"P", {}, idPagamento}, {"T", {}, titulo}});
    if (rs.rows.empty()) standin::refuse("Pagamento do título não encontrado para estorno.");
    double total = 0;
    for (const auto& r : rs.rows) total += r[2].asDouble();
    if (!cheque && !arg(a, 4).isNull()) total = arg(a, 4).asDouble();
    const Value gerado = scalar(c, "SELECT TORVO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL");
    const Value estorno = scalar(c, "SELECT TORVO_FIN.SQ_ESTORNO_PAGAMENTO.NEXTVAL FROM DUAL");
    const Binds b{{"G", {}, gerado},  {"M", {}, movimento},           {"D", {}, data},   {"H", {}, historico},
                  {"E", {}, especie}, {"V", {}, Value(cents(total))}, {"X", {}, estorno}};
    c.connection.run(
        "INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
        "CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, ESPECIE, DOCUMENTO, NOMINAL, VALOR, ORIGEM, CODIGO_EMPRESA, USUARIO) "
        "SELECT :G, SEQUENCIAL_CONTA_CORRENTE, :D, :H, :E, :E, DOCUMENTO, NOMINAL, :V, 'EST', CODIGO_EMPRESA, USER "
        "FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
        b);
    c.connection.run(
        "INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, "
        "ID_MOVIMENTO_GERADO, DATA, USUARIO, DATA_CRIACAO, VALOR) VALUES (:X, :M, :G, :D, USER, SYSDATE, :V)",
        b);
    for (const auto& r : rs.rows) {
        Binds t{{"X", {}, estorno}, {"P", {}, r[0]},    {"T", {}, r[1]},    {"V", {}, r[2]},    {"TB", {}, r[3]},
                {"MP", {}, r[4]},   {"DT", {}, r[5]},   {"VB", {}, r[6]},   {"VL", {}, r[7]},   {"A1", {}, r[8]},
                {"A2", {}, r[9]},   {"D1", {}, r[10]},  {"D2", {}, r[11]},  {"MO", {}, r[12]},  {"VC", {}, r[13]},
                {"CA1", {}, r[14]}, {"CA2", {}, r[15]}, {"CD1", {}, r[16]}, {"CD2", {}, r[17]}, {"NR", {}, r[18]},
                {"OB", {}, r[19]},  {"I", {}, r[20]},   {"U", {}, r[21]},   {"DC", {}, r[22]}};
        c.connection.run(
            "INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, ID_ESTORNO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_TIPO_BAIXA, MOEDA_PAGAMENTO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, "
            "ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, ID_TITULO_PAGAR_MODALIDADE, ID_PAGAMENTO_TITULO, VALOR_COTACAO, "
            "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, "
            "ID_TRANSACAO_PAGAMENTO, USUARIO_PAGAMENTO, DATA_CRIACAO_PAGAMENTO) "
            "VALUES (TORVO_FIN.SQ_ESTORNO_PAGAMENTO_TITULO.NEXTVAL, :X, :T, :V, :TB, :MP, :DT, :VB, :VL, :A1, :A2, :D1, "
            ":D2, :MO, NVL(:P, 0), :VC, :CA1, :CA2, :CD1, :CD2, :NR, :OB, :I, :U, :DC)",
            t);
        c.connection.run(
            "DELETE FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND SEQUENCIAL_TITULO_PAGAR = :T "
            "AND (ID_PAGAMENTO_TITULO = :P OR (:P IS NULL AND ID_PAGAMENTO_TITULO IS NULL))",
            {{"M", {}, movimento}, {"T", {}, r[1]}, {"P", {}, r[0]}});
    }
}

// The undo of a reversal: the settlement rows come back on the reversed
// movement as they were, the counter-movement and the reversal go. A title
// settled again since the reversal (what it owes no longer takes what the
// undo puts back) is refused: it would be paid twice.
void desfazEstorno(CallContext& c, const Value& estorno) {
    db::ResultSet e = c.connection.run(
        "SELECT ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO FROM TORVO_FIN.ESTORNO_PAGAMENTO WHERE ID_ESTORNO_PAGAMENTO = :X",
        {{"X", {}, estorno}});
    if (e.rows.empty()) standin::refuse("Estorno " + toTextValue(estorno).text() + " inexistente.");
    const db::ResultSet devolve = c.connection.run(
        "SELECT E.SEQUENCIAL_TITULO_PAGAR, MAX(T.NUMERO_TITULO), "
        "SUM(NVL(E.VALOR_BRUTO, NVL(E.VALOR_LIQUIDO, E.VALOR)) / NVL(NULLIF(E.VALOR_COTACAO, 0), 1)) "
        "FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO E "
        "LEFT JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR "
        "WHERE E.ID_ESTORNO_PAGAMENTO = :X GROUP BY E.SEQUENCIAL_TITULO_PAGAR ORDER BY E.SEQUENCIAL_TITULO_PAGAR",
        {{"X", {}, estorno}});
    for (const auto& r : devolve.rows) {
        const Titulo t = leTitulo(c, r[0]);
        if (t.found && (t.baixado || platform::beyondOwedInCents(r[2].asDouble(), t.devido(), 0)))
            standin::refuse("O título " + (r[1].isNull() ? toTextValue(r[0]).text() : toTextValue(r[1]).text()) +
                            " foi baixado novamente após o estorno; desfaça essa baixa antes.");
    }
    const Binds b{{"X", {}, estorno}, {"M", {}, e.rows[0][0]}, {"G", {}, e.rows[0][1]}};
    for (const char* sql :
         {"INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
          "SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TITULO_PAGAR_MODALIDADE, DATA, CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO, "
          "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, MOEDA_PAGAMENTO, VALOR_COTACAO, "
          "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, "
          "ID_TRANSACAO_PAGAMENTO) "
          "SELECT NULLIF(ID_PAGAMENTO_TITULO, 0), SEQUENCIAL_TITULO_PAGAR, :M, ID_TITULO_PAGAR_MODALIDADE, DATA, "
          "CODIGO_TIPO_BAIXA, NVL(USUARIO_PAGAMENTO, USER), NVL(DATA_CRIACAO_PAGAMENTO, SYSDATE), VALOR_BRUTO, "
          "NVL(VALOR_LIQUIDO, VALOR), ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, MOEDA_PAGAMENTO, VALOR_COTACAO, "
          "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, "
          "ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO WHERE ID_ESTORNO_PAGAMENTO = :X "
          "ORDER BY ID_ESTORNO_PAGAMENTO_TITULO",
          "DELETE FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO WHERE ID_ESTORNO_PAGAMENTO = :X",
          "DELETE FROM TORVO_FIN.ESTORNO_PAGAMENTO WHERE ID_ESTORNO_PAGAMENTO = :X",
          "DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :G"})
        c.connection.run(sql, b);
}

// The compensation of the payables under scratch key 10 against the
// receivables under key 7: the smaller of the two open totals is settled
// on both sides, title by title in key order; the payables by invoice
// settlements of their work row's transaction and type, marked
// ORIGEM_LANCAMENTO 'LTP' as the paid page's detail and cancellation look
// for; the receivables by invoice receipts of one liquidation tied to those
// transactions, which is what the compensation's viewer lists.
void encontroContas(CallContext& c, const std::vector<Value>& a) {
    if (toTextValue(arg(a, 0)).text() != "I")
        standin::refuse("Operação de encontro de contas " + toTextValue(arg(a, 0)).text() + " não suportada.");
    db::ResultSet pagar = c.connection.run(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR), "
        "(SELECT MAX(W.ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR W WHERE W.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), "
        "(SELECT MAX(W.CODIGO_TIPO_BAIXA) FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR W WHERE W.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) "
        "FROM TORVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 10) "
        "ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    db::ResultSet receber = c.connection.run(
        "SELECT SEQUENCIAL_TITULO_RECEBER, TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER, SYSDATE) "
        "FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7) "
        "ORDER BY SEQUENCIAL_TITULO_RECEBER");
    double totalPagar = 0, totalReceber = 0;
    for (const auto& r : pagar.rows) totalPagar += r[1].asDouble();
    for (const auto& r : receber.rows) totalReceber += r[1].asDouble();
    double resto = cents(std::min(totalPagar, totalReceber));
    if (resto <= 0) return;
    std::vector<Value> transacoes;
    for (const auto& r : pagar.rows) {
        const double parte = cents(std::min(resto, r[1].asDouble()));
        if (parte <= 0) break;
        resto -= parte;
        if (std::find(transacoes.begin(), transacoes.end(), r[2]) == transacoes.end()) transacoes.push_back(r[2]);
        const Value chave = scalar(c, "SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL");
        const Binds b{{"C", {}, chave}, {"T", {}, r[0]}, {"V", {}, Value(parte)}, {"I", {}, r[2]}, {"TB", {}, r[3]}};
        c.connection.run(
            "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
            "USUARIO, DATA_CRIACAO, ORIGEM_LANCAMENTO) VALUES (:C, :T, TRUNC(SYSDATE), :TB, :V, :V, 0, 0, 0, 0, "
            "USER, SYSDATE, 'LTP')",
            b);
        c.connection.run(
            "INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, "
            "ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_PAGAMENTO_FATURA) "
            "VALUES (TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, :I, :T, :C)",
            b);
    }
    const Value liquidacao = scalar(c, "SELECT TORVO_FIN.SQ_TRANSACAO_LIQUIDACAO.NEXTVAL FROM DUAL");
    c.connection.run(
        "INSERT INTO TORVO_FIN.TRANSACAO_LIQUIDACAO (ID_TRANSACAO_LIQUIDACAO, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, DATA_BAIXA, ORIGEM) SELECT :L, MIN(CODIGO_EMPRESA), :LO, TRUNC(SYSDATE), 'CD' "
        "FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
        "(SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7)",
        {{"L", {}, liquidacao}, {"LO", {}, arg(a, 1)}});
    for (const Value& t : transacoes)
        c.connection.run(
            "INSERT INTO TORVO_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_PAGAMENTO, ID_TRANSACAO_LIQUIDACAO) "
            "VALUES (:I, :L)",
            {{"I", {}, t}, {"L", {}, liquidacao}});
    resto = cents(std::min(totalPagar, totalReceber));
    for (const auto& r : receber.rows) {
        // A receivable with nothing left (another compensation took it
        // since it was listed) gives nothing; the next ones give the rest.
        if (cents(r[1].asDouble()) <= 0) continue;
        const double parte = cents(std::min(resto, r[1].asDouble()));
        if (parte <= 0) break;
        resto -= parte;
        const Value recebimento = scalar(c, "SELECT TORVO_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL FROM DUAL");
        // The liquidation's row carries the receivable's open value before
        // it; the receipt, the part compensated.
        const Binds b{{"R", {}, r[0]},
                      {"V", {}, Value(parte)},
                      {"A", {}, Value(cents(r[1].asDouble()))},
                      {"F", {}, Value(parte == cents(r[1].asDouble()) ? 1 : 0)},
                      {"L", {}, liquidacao},
                      {"RF", {}, recebimento}};
        for (const char* sql :
             {"INSERT INTO TORVO_FIN.TRANSACAO_TITULO_RECEBER (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_RECEBER, "
              "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:L, :R, :A, :V)",
              "INSERT INTO TORVO_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA, "
              "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:RF, :R, TRUNC(SYSDATE), :V, :V)",
              "INSERT INTO TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_RECEBER, "
              "ID_RECEBIMENTO_FATURA) VALUES (:L, :R, :RF)",
              "UPDATE TORVO_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) "
              "WHERE SEQUENCIAL_TITULO_RECEBER = :R AND :F = 1"})
            c.connection.run(sql, b);
    }
}

}  // namespace

void registerPayablesStandIns(ServerRegistry& r) {
    // ---- TORVO_FIN.PKG_TITULO_PAGAR: the value functions ----
    // What was paid: settlements plus invoice payments, less reversals.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", [](CallContext& c, const std::vector<Value>& a) {
        return Value(cents(paidUpTo(c, arg(a, 0), Value())));
    });
    // Settled up to the date (payments dated on or before it, less reversals dated so), in the title's currency.
    // A third argument of 1 gives it in the national currency.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", [](CallContext& c, const std::vector<Value>& a) {
        const Titulo t = leTitulo(c, arg(a, 0), arg(a, 1), converte(arg(a, 2)));
        if (!t.found) return Value(cents(paidUpTo(c, arg(a, 0), arg(a, 1))));
        return naMoeda(c, t, cents(t.pago), arg(a, 2), arg(a, 1));
    });
    // Open amount: face value less rebate and the settlements' gross (to the
    // date when given); 0 once settled. A third argument of 1 gives it in the
    // national currency, anything else in the title's own.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", [](CallContext& c, const std::vector<Value>& a) {
        return aberto(c, arg(a, 0), arg(a, 1), arg(a, 2));
    });
    // Not a product routine: what the embedded database runs after a row of
    // PAGAMENTO_TITULO or PAGAMENTO_FATURA is inserted (fourth argument 1) or
    // deleted (0): title, day, settlement type; for a deleted invoice
    // settlement its key. See acertaBaixa.
    r.registerFunction(
        "TORVO_FIN.PKG_TITULO_PAGAR.ACERTA_BAIXA_EMBUTIDA", [](CallContext& c, const std::vector<Value>& a) {
            acertaBaixa(c, arg(a, 0), arg(a, 1), arg(a, 2), !arg(a, 3).isNull() && arg(a, 3).asDouble() == 1, a);
            return Value();
        });
    // Not a product routine: what the embedded database runs before a row of
    // PAGAMENTO_TITULO or PAGAMENTO_FATURA is inserted. See recusaExcesso.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.RECUSA_EXCESSO_EMBUTIDA",
                       [](CallContext& c, const std::vector<Value>& a) {
                           recusaExcesso(c, a);
                           return Value();
                       });
    // Updated value on the date: the open amount plus, when overdue, the fine and the daily interest per day late.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO",
                       [](CallContext& c, const std::vector<Value>& a) { return atualizado(c, arg(a, 0), arg(a, 1)); });
    // The title's net value, paid or not: what it comes to with its own
    // charges and discounts, not what is left of it. See partesLiquido.
    r.registerFunction("TORVO_FIN.VALOR_LIQUIDO_PAGAR",
                       [](CallContext& c, const std::vector<Value>& a) { return liquido(c, arg(a, 0)); });
    // Not product routines: what the net value's charges add and what its
    // rebate and discounts take off, for the receipts that state them. See
    // partesLiquido.
    r.registerFunction("TORVO_FIN.ACRESCIMOS_LIQUIDO_PAGAR", [](CallContext& c, const std::vector<Value>& a) {
        return parteLiquido(c, arg(a, 0), &PartesLiquido::acrescimos);
    });
    r.registerFunction("TORVO_FIN.DESCONTOS_LIQUIDO_PAGAR", [](CallContext& c, const std::vector<Value>& a) {
        return parteLiquido(c, arg(a, 0), &PartesLiquido::descontos);
    });
    // Receipt texts: the titles' numbers, emission and due dates (dd/mm/yyyy) and remarks, joined by ", ".
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO",
                       [](CallContext& c, const std::vector<Value>& a) { return concatena(c, a, "T.NUMERO_TITULO"); });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO",
                       [](CallContext& c, const std::vector<Value>& a) {
                           return concatena(c, a, "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')");
                       });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO",
                       [](CallContext& c, const std::vector<Value>& a) {
                           return concatena(c, a, "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')");
                       });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO",
                       [](CallContext& c, const std::vector<Value>& a) { return concatena(c, a, "T.OBSERVACAO"); });

    // ---- TORVO_FIN.PKG_TITULO_PAGAR: reversals, advances and compensation ----
    r.registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO",
                        [](CallContext& c, std::vector<Value>& a) { estornaPagamento(c, a); });
    r.registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.DESFAZER_ESTORNO_PAGAMENTO",
                        [](CallContext& c, std::vector<Value>& a) { desfazEstorno(c, arg(a, 0)); });
    // What was compensated of an advance title: what it paid of other titles.
    r.registerFunction(
        "TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO", [](CallContext& c, const std::vector<Value>& a) {
            return Value(cents(number(c,
                                      "SELECT NVL(SUM(VALOR_PAGO), 0) FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO "
                                      "WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :T",
                                      {{"T", {}, arg(a, 0)}})));
        });
    r.registerProcedure("TORVO_FIN.PKG_TITULO_PAGAR.TITULOPAGARENCONTROCONTAS",
                        [](CallContext& c, std::vector<Value>& a) { encontroContas(c, a); });

    // ---- other functions of the finance schema ----
    // The index's value on the date: 1 for the national currency, else the latest rate on or before the date (Null: none).
    r.registerFunction("TORVO_FIN.VALOR_INDICE", [](CallContext& c, const std::vector<Value>& a) {
        return valorIndice(c, arg(a, 0), arg(a, 1));
    });
    // The factor from one currency into another on the day: the first's
    // index value over the second's (1 between equal indexes; Null when a
    // rate is missing). The fourth argument ('P', payables) changes nothing here.
    r.registerFunction("TORVO_FIN.CONVERSAO_MOEDAS", [](CallContext& c, const std::vector<Value>& a) {
        const Value de = arg(a, 0), para = arg(a, 1);
        if (de.isNull() || para.isNull()) return Value();
        if (de.asDouble() == para.asDouble()) return Value(1.0);
        const Value a1 = valorIndice(c, de, arg(a, 2)), a2 = valorIndice(c, para, arg(a, 2));
        if (a1.isNull() || a2.isNull() || a2.asDouble() == 0) return Value();
        return Value(a1.asDouble() / a2.asDouble());
    });
    // A description of the title: species code, number and supplier name.
    r.registerFunction("TORVO_FIN.DESCRICAO_TITULO", [](CallContext& c, const std::vector<Value>& a) {
        return scalar(
            c,
            "SELECT TRIM(E.CODIGO_ESPECIE || ' ' || T.NUMERO_TITULO || ' - ' || F.RAZAO_SOCIAL) "
            "FROM TORVO_FIN.TITULO_PAGAR T "
            "LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
            "LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
            "WHERE T.SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, arg(a, 0)}});
    });
    // The titles a bank movement paid, for the cheque receipts: species, "-" and number, joined by ", ".
    r.registerFunction("TORVO_FIN.F_TITULOS_PAGOS_CHEQUE", [](CallContext& c, const std::vector<Value>& a) {
        db::ResultSet rs = c.connection.run(
            "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO FROM TORVO_FIN.PAGAMENTO_TITULO P "
            "JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR "
            "LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
            "WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :M ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
            {{"M", {}, arg(a, 0)}});
        std::string out;
        for (const auto& row : rs.rows)
            out += (out.empty() ? "" : ", ") + (row[0].isNull() ? "" : toTextValue(row[0]).text()) + "-" +
                   (row[1].isNull() ? "" : toTextValue(row[1]).text());
        return nullIfEmpty(Value(out));
    });
    // A receivable's open amount on the date: its value less what was received up to then.
    r.registerFunction("TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", [](CallContext& c, const std::vector<Value>& a) {
        double day = 0;
        const bool dated = dayOf(arg(a, 1), day);
        const Binds b{{"K", {}, arg(a, 0)}, {"D", {}, dated ? Value(day) : Value()}};
        const Value valor =
            scalar(c, "SELECT NVL(VALOR, 0) FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K", b);
        if (valor.isNull()) return Value();
        // Receipts by movement and by invoice (a compensation's).
        return Value(cents(valor.asDouble() -
                           number(c,
                                  "SELECT NVL(SUM(V), 0) FROM (SELECT VALOR V, DATA FROM TORVO_FIN.RECEBIMENTO_TITULO "
                                  "WHERE SEQUENCIAL_TITULO_RECEBER = :K UNION ALL SELECT VALOR_LIQUIDO V, DATA FROM "
                                  "TORVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = :K) "
                                  "WHERE :D IS NULL OR TRUNC(DATA) <= :D",
                                  b)));
    });
    // 1 when the session user may use the occurrence type: every type, unless a row denies it to the user.
    r.registerFunction(
        "TORVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", [](CallContext& c, const std::vector<Value>& a) {
            const double negadas = number(c,
                                          "SELECT COUNT(*) FROM TORVO_FIN.OCORRENCIA_PAGAR_NEGADA "
                                          "WHERE ID_OCORRENCIA_PAGAR = :T AND UPPER(USUARIO) = UPPER(USER)",
                                          {{"T", {}, arg(a, 0)}});
            return Value(std::int64_t(negadas > 0 ? 0 : 1));
        });
    // The account a cost line posts to: the CONTA of the expense item's row for the company and cost object.
    r.registerFunction("TORVO_FIN.PROCURA_CONTA_EMPENHO", [](CallContext& c, const std::vector<Value>& a) {
        return scalar(
            c,
            "SELECT MIN(CONTA) FROM TORVO_GER.EMPENHO_CONTA WHERE CODIGO_EMPENHO = :E AND CODIGO_EMPRESA = :C "
            "AND (CODIGO_OBJETO_CUSTO = :O OR CODIGO_OBJETO_CUSTO IS NULL)",
            {{"E", {}, arg(a, 0)}, {"C", {}, arg(a, 1)}, {"O", {}, arg(a, 2)}});
    });
    // 0 for a leaf account: the number of accounts under it.
    r.registerFunction("TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", [](CallContext& c, const std::vector<Value>& a) {
        return Value(static_cast<std::int64_t>(number(
            c, "SELECT COUNT(*) FROM TORVO_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_PAI = :A", {{"A", {}, arg(a, 0)}})));
    });
    // "B" when the supplier is blocked: its SITUACAO as registered.
    r.registerFunction("TORVO_MAT.SITUACAO_FORNECEDOR", [](CallContext& c, const std::vector<Value>& a) {
        return scalar(c, "SELECT SITUACAO FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                      {{"F", {}, arg(a, 0)}});
    });
    // The purchase orders an entry invoice delivered, joined by ", " (Null: none).
    r.registerFunction("TORVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA",
                       [](CallContext& c, const std::vector<Value>& a) {
                           db::ResultSet rs = c.connection.run(
                               "SELECT NUMERO_ORDEM_COMPRA FROM TORVO_MAT.ORDEM_COMPRA_ENTREGUE "
                               "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY NUMERO_ORDEM_COMPRA",
                               {{"N", {}, arg(a, 0)}});
                           std::string out;
                           for (const auto& row : rs.rows)
                               out += (out.empty() ? "" : ", ") + toTextValue(row[0]).text();
                           return nullIfEmpty(Value(out));
                       });
    // 1 when the session may use the company: a permission row of the session user.
    r.registerFunction("TORVO.PERMISSAO_EMPRESA", [](CallContext& c, const std::vector<Value>& a) {
        const double n = number(c,
                                "SELECT COUNT(*) FROM TORVO.EMPRESA_USUARIO "
                                "WHERE CODIGO_EMPRESA = :C AND UPPER(USUARIO) = UPPER(USER)",
                                {{"C", {}, arg(a, 0)}});
        return Value(std::int64_t(n > 0 ? 1 : 0));
    });
    // Tax numbers formatted for printing: the digits in the CNPJ and CPF masks.
    r.registerFunction("TORVO.FORMATA_CNPJ", [](CallContext&, const std::vector<Value>& a) {
        return mascara(arg(a, 0), "99.999.999/9999-99");
    });
    r.registerFunction("TORVO.FORMATA_CPF",
                       [](CallContext&, const std::vector<Value>& a) { return mascara(arg(a, 0), "999.999.999-99"); });
    // The state registration for printing: as registered.
    r.registerFunction("TORVO.FORMATA_RG_INSCRICAO",
                       [](CallContext&, const std::vector<Value>& a) { return arg(a, 0); });

    // ---- procedures, each called in a block ending with its COMMIT ----
    // The title's cost lines rebuilt from the entry invoice's apportionment, in
    // proportion to the title's value; the last line takes the rounding rest.
    r.registerProcedure("TORVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR", [](CallContext& c,
                                                                                       std::vector<Value>& a) {
        const Value nota = arg(a, 0), titulo = arg(a, 1);
        c.connection.run("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                         {{"T", {}, titulo}});
        const double valor =
            number(c, "SELECT NVL(VALOR, 0) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", {}, titulo}});
        db::ResultSet linhas = c.connection.run(
            "SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, NVL(PERCENTUAL, 0) FROM TORVO_MAT.NOTA_ENTRADA_CUSTO "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO",
            {{"N", {}, nota}});
        double resto = valor;
        for (std::size_t i = 0; i < linhas.rows.size(); ++i) {
            const auto& l = linhas.rows[i];
            const double parte = i + 1 == linhas.rows.size() ? cents(resto) : cents(valor * l[2].asDouble() / 100.0);
            resto -= parte;
            c.connection.run(
                "INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM) "
                "VALUES (TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, :O, :E, :V, 'M')",
                {{"T", {}, titulo}, {"O", {}, l[0]}, {"E", {}, l[1]}, {"V", {}, Value(parte)}});
        }
    });
    // Lines added for the title from the apportionment table's items: each item's percentage of the title's value.
    r.registerProcedure(
        "TORVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR", [](CallContext& c, std::vector<Value>& a) {
            c.connection.run(
                "INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM) "
                "SELECT TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, T.SEQUENCIAL_TITULO_PAGAR, I.CODIGO_OBJETO_CUSTO, "
                "I.CODIGO_EMPENHO, ROUND(NVL(T.VALOR, 0) * NVL(I.PERCENTUAL, 0) / 100, 2), 'R' "
                "FROM TORVO_GER.TABELA_RATEIO_ITEM I, TORVO_FIN.TITULO_PAGAR T "
                "WHERE I.ID_TABELA_RATEIO = :R AND T.SEQUENCIAL_TITULO_PAGAR = :T",
                {{"R", {}, arg(a, 0)}, {"T", {}, arg(a, 1)}});
        });
}

}  // namespace platform::oracle
