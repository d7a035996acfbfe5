#include "platform/oracle/functions/PayablesStandIns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle {

namespace {

using db::Binds;

Value arg(const std::vector<Value>& args, std::size_t i) {
    return i < args.size() ? nullIfEmpty(args[i]) : Value();
}

Value scalar(CallContext& c, const std::string& sql, const Binds& binds) {
    db::ResultSet rs = c.connection.run(sql, binds);
    if (rs.rows.empty() || rs.rows[0].empty()) return Value();
    return rs.rows[0][0];
}

double number(CallContext& c, const std::string& sql, const Binds& binds) { return scalar(c, sql, binds).asDouble(); }

// Day number of a date argument (a date, a number of days or Null).
bool dayOf(const Value& v, double& day) {
    if (v.isNull()) return false;
    day = std::floor(v.isDate() ? v.asDate().days() : v.asDouble());
    return true;
}

// Money as the database keeps it: two decimals, halves away from zero.
double cents(double v) { return std::round(v * 100.0) / 100.0; }

// What was paid on the title up to Day (all payments when there is no day):
// its settlements and invoice payments, less what was reversed.
double paidUpTo(CallContext& c, const Value& key, const Value& limit) {
    double day = 0;
    const bool dated = dayOf(limit, day);
    Binds b{{"K", {}, key}, {"D", {}, dated ? Value(day) : Value()}};
    const double titulos = number(c,
        "SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM TORVO_FIN.PAGAMENTO_TITULO "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K AND (:D IS NULL OR TRUNC(DATA) <= :D)", b);
    const double faturas = number(c,
        "SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM TORVO_FIN.PAGAMENTO_FATURA "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K AND (:D IS NULL OR TRUNC(DATA) <= :D)", b);
    const double estornos = number(c,
        "SELECT NVL(SUM(T.VALOR), 0) FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO T "
        "JOIN TORVO_FIN.ESTORNO_PAGAMENTO E ON E.ID_ESTORNO_PAGAMENTO = T.ID_ESTORNO_PAGAMENTO "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR = :K AND (:D IS NULL OR TRUNC(E.DATA) <= :D)", b);
    return titulos + faturas - estornos;
}

struct Titulo {
    bool found = false;
    double valor = 0, abatimento = 0, multa = 0, mora = 0;
    bool vence = false, baixado = false;
    double vencimento = 0, baixa = 0;
};

Titulo leTitulo(CallContext& c, const Value& key) {
    Titulo t;
    db::ResultSet rs = c.connection.run(
        "SELECT NVL(VALOR, 0), NVL(ABATIMENTO, 0), NVL(MULTA, 0), NVL(MORA_DIARIA, 0), "
        "TRUNC(DATA_VENCIMENTO), TRUNC(DATA_BAIXA) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, key}});
    if (rs.rows.empty()) return t;
    const auto& r = rs.rows[0];
    t.found = true;
    t.valor = r[0].asDouble();
    t.abatimento = r[1].asDouble();
    t.multa = r[2].asDouble();
    t.mora = r[3].asDouble();
    t.vence = dayOf(r[4], t.vencimento);
    t.baixado = dayOf(r[5], t.baixa);
    return t;
}

// Settled on or before Day (any settlement when there is no day).
bool settledBy(const Titulo& t, const Value& limit) {
    double day = 0;
    if (!t.baixado) return false;
    return !dayOf(limit, day) || t.baixa <= day;
}

Value aberto(CallContext& c, const Value& key, const Value& limit) {
    const Titulo t = leTitulo(c, key);
    if (!t.found) return Value();
    if (settledBy(t, limit)) return Value(0.0);
    return Value(std::max(0.0, cents(t.valor - t.abatimento - paidUpTo(c, key, limit))));
}

Value atualizado(CallContext& c, const Value& key, const Value& when) {
    const Titulo t = leTitulo(c, key);
    if (!t.found) return Value();
    if (settledBy(t, when)) return Value(0.0);
    double day = 0;
    double encargos = 0;
    if (dayOf(when, day) && t.vence && day > t.vencimento) encargos = t.multa + t.mora * (day - t.vencimento);
    return Value(std::max(0.0, cents(t.valor - t.abatimento - paidUpTo(c, key, when) + encargos)));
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
// paid on that day.
Value concatena(CallContext& c, const std::vector<Value>& args, const std::string& expr) {
    double day = 0;
    const bool dated = dayOf(arg(args, 1), day);
    db::ResultSet rs = c.connection.run(
        "SELECT " + expr + " FROM TORVO_FIN.TITULO_PAGAR T "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0) "
        "AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :F "
        "AND (:D IS NULL OR EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P "
        "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) = :D)) "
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

}  // namespace

void registerPayablesStandIns(ServerRegistry& r) {
    // ---- TORVO_FIN.PKG_TITULO_PAGAR: the value functions ----
    // What was paid: settlements plus invoice payments, less reversals.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", [](CallContext& c, const std::vector<Value>& a) {
        return Value(cents(paidUpTo(c, arg(a, 0), Value())));
    });
    // Settled up to the date (payments dated on or before it, less reversals dated so), in the title's currency.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", [](CallContext& c, const std::vector<Value>& a) {
        return Value(cents(paidUpTo(c, arg(a, 0), arg(a, 1))));
    });
    // Open amount: face value less rebate and payments (to the date when given); 0 once settled.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", [](CallContext& c, const std::vector<Value>& a) {
        return aberto(c, arg(a, 0), arg(a, 1));
    });
    // Updated value on the date: the open amount plus, when overdue, the fine and the daily interest per day late.
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO",
                       [](CallContext& c, const std::vector<Value>& a) { return atualizado(c, arg(a, 0), arg(a, 1)); });
    // The net value the receipts print: the updated value today.
    r.registerFunction("TORVO_FIN.VALOR_LIQUIDO_PAGAR", [](CallContext& c, const std::vector<Value>& a) {
        return atualizado(c, arg(a, 0), Value(std::floor(c.connection.run("SELECT SYSDATE FROM DUAL").rows[0][0].asDate().days())));
    });
    // Receipt texts: the titles' numbers, emission and due dates (dd/mm/yyyy) and remarks, joined by ", ".
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO",
                       [](CallContext& c, const std::vector<Value>& a) { return concatena(c, a, "T.NUMERO_TITULO"); });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO", [](CallContext& c, const std::vector<Value>& a) {
        return concatena(c, a, "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')");
    });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO", [](CallContext& c, const std::vector<Value>& a) {
        return concatena(c, a, "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')");
    });
    r.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO",
                       [](CallContext& c, const std::vector<Value>& a) { return concatena(c, a, "T.OBSERVACAO"); });

    // ---- other functions of the finance schema ----
    // The index's value on the date: 1 for the national currency, else the latest rate on or before the date (Null: none).
    r.registerFunction("TORVO_FIN.VALOR_INDICE", [](CallContext& c, const std::vector<Value>& a) {
        const Value indice = arg(a, 0);
        if (indice.isNull()) return Value();
        const Value nacional = scalar(c, "SELECT MOEDA_NACIONAL FROM TORVO.CONFIG_TORVO", {});
        if (!nacional.isNull() && nacional.asDouble() == indice.asDouble()) return Value(1.0);
        double day = 0;
        if (!dayOf(arg(a, 1), day)) return Value();
        return scalar(c,
                      "SELECT VALOR FROM TORVO_FIN.INDICE_VALOR WHERE CODIGO_INDICE = :I AND TRUNC(DATA) = "
                      "(SELECT MAX(TRUNC(DATA)) FROM TORVO_FIN.INDICE_VALOR WHERE CODIGO_INDICE = :I AND TRUNC(DATA) <= :D)",
                      {{"I", {}, indice}, {"D", {}, Value(day)}});
    });
    // A description of the title: species code, number and supplier name.
    r.registerFunction("TORVO_FIN.DESCRICAO_TITULO", [](CallContext& c, const std::vector<Value>& a) {
        return scalar(c,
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
        const Value valor = scalar(c, "SELECT NVL(VALOR, 0) FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K", b);
        if (valor.isNull()) return Value();
        return Value(cents(valor.asDouble() - number(c,
                                                 "SELECT NVL(SUM(VALOR), 0) FROM TORVO_FIN.RECEBIMENTO_TITULO "
                                                 "WHERE SEQUENCIAL_TITULO_RECEBER = :K AND (:D IS NULL OR TRUNC(DATA) <= :D)",
                                                 b)));
    });
    // 1 when the session user may use the occurrence type: every type, unless a row denies it to the user.
    r.registerFunction("TORVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", [](CallContext& c, const std::vector<Value>& a) {
        const double negadas = number(c,
                                      "SELECT COUNT(*) FROM TORVO_FIN.OCORRENCIA_PAGAR_NEGADA "
                                      "WHERE ID_OCORRENCIA_PAGAR = :T AND UPPER(USUARIO) = UPPER(USER)",
                                      {{"T", {}, arg(a, 0)}});
        return Value(std::int64_t(negadas > 0 ? 0 : 1));
    });
    // The account a cost line posts to: the CONTA of the expense item's row for the company and cost object.
    r.registerFunction("TORVO_FIN.PROCURA_CONTA_EMPENHO", [](CallContext& c, const std::vector<Value>& a) {
        return scalar(c,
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
        return scalar(c, "SELECT SITUACAO FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F", {{"F", {}, arg(a, 0)}});
    });
    // The purchase orders an entry invoice delivered, joined by ", " (Null: none).
    r.registerFunction("TORVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA",
                       [](CallContext& c, const std::vector<Value>& a) {
                           db::ResultSet rs = c.connection.run(
                               "SELECT NUMERO_ORDEM_COMPRA FROM TORVO_MAT.ORDEM_COMPRA_ENTREGUE "
                               "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY NUMERO_ORDEM_COMPRA",
                               {{"N", {}, arg(a, 0)}});
                           std::string out;
                           for (const auto& row : rs.rows) out += (out.empty() ? "" : ", ") + toTextValue(row[0]).text();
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
    r.registerFunction("TORVO.FORMATA_CNPJ",
                       [](CallContext&, const std::vector<Value>& a) { return mascara(arg(a, 0), "99.999.999/9999-99"); });
    r.registerFunction("TORVO.FORMATA_CPF",
                       [](CallContext&, const std::vector<Value>& a) { return mascara(arg(a, 0), "999.999.999-99"); });
    // The state registration for printing: as registered.
    r.registerFunction("TORVO.FORMATA_RG_INSCRICAO",
                       [](CallContext&, const std::vector<Value>& a) { return arg(a, 0); });

    // ---- procedures, each called in a block ending with its COMMIT ----
    // The title's cost lines rebuilt from the entry invoice's apportionment, in
    // proportion to the title's value; the last line takes the rounding rest.
    r.registerProcedure("TORVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR", [](CallContext& c, std::vector<Value>& a) {
        const Value nota = arg(a, 0), titulo = arg(a, 1);
        c.connection.run("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", {}, titulo}});
        const double valor = number(c, "SELECT NVL(VALOR, 0) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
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
    r.registerProcedure("TORVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR", [](CallContext& c, std::vector<Value>& a) {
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
