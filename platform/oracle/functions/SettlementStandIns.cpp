#include "platform/oracle/functions/SettlementStandIns.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/oracle/functions/StandInTools.h"

namespace platform::oracle {

namespace {

using db::Binds;
using standin::arg;
using standin::cents;
using standin::number;
using standin::refuse;
using standin::scalar;

// ---- the payment transaction ----

void runEach(CallContext& c, std::initializer_list<const char*> statements, const Binds& binds) {
    for (const char* sql : statements) c.connection.run(sql, binds);
}

// This session's scratch rows (work rows, split cheques, advances) of the
// transaction Id, or of every other one (Outras): a new settlement starts
// from none of an earlier one, so TEMP_PAGAMENTO lists its titles only.
void limpaScratch(CallContext& c, const Value& id, bool outras) {
    for (const char* tabela : {"TEMP_TRANSACAO_TITULO_PAGAR", "TEMP_PAG_CHEQUES", "TEMP_PAG_ADIANTAMENTOS"})
        c.connection.run(std::string("DELETE FROM TORVO_FIN.") + tabela + " WHERE ID_TRANSACAO_PAGAMENTO " +
                             (outras ? "<>" : "=") + " :I",
                         {{"I", {}, id}});
}
void limpaOutrasTransacoes(CallContext& c, const Value& id) { limpaScratch(c, id, true); }
void limpaTransacao(CallContext& c, const Value& id) { limpaScratch(c, id, false); }

struct Transacao {
    Value conta, data, historico, especie, documento, nominal, vencimento, local, situacao;
};

Transacao leTransacao(CallContext& c, const Value& id) {
    db::ResultSet rs = c.connection.run(
        "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(DATA_BAIXA, TRUNC(SYSDATE)), CODIGO_HISTORICO_BANCARIO, "
        "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, DATA_VENCIMENTO, CODIGO_EMPRESA_LOCAL, SITUACAO "
        "FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE ID_TRANSACAO_PAGAMENTO = :I",
        {{"I", {}, id}});
    if (rs.rows.empty()) refuse("Transação de pagamento " + toTextValue(id).text() + " inexistente.");
    const auto& r = rs.rows[0];
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
}

// The title rows of the transaction that the confirmation wrote; refused
// when there are none, or when one would pay more than its title still owes.
db::ResultSet titulosDaTransacao(CallContext& c, const Value& id) {
    db::ResultSet rs = c.connection.run(
        "SELECT T.ID_TRANSACAO_TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_TIPO_BAIXA, T.VALOR_BRUTO, "
        "T.VALOR_LIQUIDO, T.ACRESCIMO1, T.ACRESCIMO2, T.DESCONTO1, T.DESCONTO2, T.CONTA_ACRESCIMO1, "
        "T.CONTA_ACRESCIMO2, T.CONTA_DESCONTO1, T.CONTA_DESCONTO2, T.MOEDA_PAGAMENTO, T.VALOR_COTACAO, "
        "T.NUMERO_RECIBO, T.OBSERVACAO, P.DATA_BAIXA, P.NUMERO_TITULO "
        "FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR T "
        "JOIN TORVO_FIN.TITULO_PAGAR P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
        "WHERE T.ID_TRANSACAO_PAGAMENTO = :I ORDER BY T.ID_TRANSACAO_TITULO_PAGAR",
        {{"I", {}, id}});
    if (rs.rows.empty()) refuse("A transação de pagamento " + toTextValue(id).text() + " não tem títulos.");
    for (const auto& r : rs.rows)
        if (!r[17].isNull()) refuse("O título " + toTextValue(r[18]).text() + " já está liquidado.");
    return rs;
}

Value proximo(CallContext& c, const char* sequencia) {
    return scalar(c, std::string("SELECT ") + sequencia + ".NEXTVAL FROM DUAL");
}

// One settlement row of a title: PAGAMENTO_TITULO with a movement, or
// PAGAMENTO_FATURA without one; and its link in TRANSACAO_PAGAR_EFETUADA.
// The row's key.
Value gravaPagamento(CallContext& c, const Value& id, const std::vector<Value>& r, const Value& data,
                     const Value& movimento) {
    const Value chave = proximo(c, "TORVO_FIN.SQ_PAGAMENTO_TITULO");
    const Binds b{{"C", {}, chave},   {"T", {}, r[1]},    {"TB", {}, r[2]},   {"VB", {}, r[3]},     {"VL", {}, r[4]},
                  {"A1", {}, r[5]},   {"A2", {}, r[6]},   {"D1", {}, r[7]},   {"D2", {}, r[8]},     {"CA1", {}, r[9]},
                  {"CA2", {}, r[10]}, {"CD1", {}, r[11]}, {"CD2", {}, r[12]}, {"MP", {}, r[13]},    {"VC", {}, r[14]},
                  {"NR", {}, r[15]},  {"OB", {}, r[16]},  {"DT", {}, data},   {"M", {}, movimento}, {"I", {}, id}};
    if (!movimento.isNull())
        c.connection.run(
            "INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TRANSACAO_PAGAMENTO, DATA, CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, CONTA_ACRESCIMO1, "
            "CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, MOEDA_PAGAMENTO, VALOR_COTACAO, NUMERO_RECIBO, "
            "OBSERVACAO) VALUES (:C, :T, :M, :I, :DT, :TB, USER, SYSDATE, :VB, :VL, :A1, :A2, :D1, :D2, :CA1, :CA2, "
            ":CD1, :CD2, :MP, :VC, :NR, :OB)",
            b);
    else
        c.connection.run(
            "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
            "CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, "
            "DESCONTO2, CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, MOEDA_PAGAMENTO, "
            "VALOR_COTACAO, NUMERO_RECIBO, OBSERVACAO) VALUES (:C, :T, :DT, :TB, USER, SYSDATE, :VB, :VL, :A1, :A2, "
            ":D1, :D2, :CA1, :CA2, :CD1, :CD2, :MP, :VC, :NR, :OB)",
            b);
    c.connection.run(
        "INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, ID_PAGAMENTO_FATURA, ID_TRANSACAO_TITULO_PAGAR) "
        "VALUES (TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, :I, :T, :M, :F, :W)",
        {{"I", {}, id},
         {"T", {}, r[1]},
         {"M", {}, movimento},
         {"F", {}, movimento.isNull() ? chave : Value()},
         {"W", {}, r[0]}});
    return chave;
}

// A bank movement of the transaction's account.
Value gravaMovimento(CallContext& c, const Value& id, const Transacao& t, double valor, const Value& documento,
                     const Value& vencimento) {
    if (t.conta.isNull()) refuse("Conta corrente não informada na transação de pagamento.");
    const Value movimento = proximo(c, "TORVO_FIN.SQ_MOVIMENTO_BANCARIO");
    c.connection.run(
        "INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
        "CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, ESPECIE, DOCUMENTO, NOMINAL, VALOR, ORIGEM, CODIGO_EMPRESA, "
        "DATA_VENCIMENTO, ID_TRANSACAO_PAGAMENTO, USUARIO) VALUES (:M, :CC, :DT, :H, :E, :E, NVL(:DOC, '-'), :N, :V, "
        "'LTP', :L, :VE, :I, USER)",
        {{"M", {}, movimento},
         {"CC", {}, t.conta},
         {"DT", {}, t.data},
         {"H", {}, t.historico},
         {"E", {}, t.especie},
         {"DOC", {}, documento},
         {"N", {}, t.nominal},
         {"V", {}, Value(cents(valor))},
         {"L", {}, t.local},
         {"VE", {}, vencimento},
         {"I", {}, id}});
    return movimento;
}

void marcaLiquidada(CallContext& c, const Value& id) {
    c.connection.run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SITUACAO = 'L' WHERE ID_TRANSACAO_PAGAMENTO = :I",
                     {{"I", {}, id}});
    limpaTransacao(c, id);
}

// The sum of one column of the rows.
double soma(const db::ResultSet& rs, std::size_t coluna) {
    double total = 0;
    for (const auto& r : rs.rows) total += r[coluna].asDouble();
    return total;
}
// The titles' net total, each title to the cent first: the movement is the
// sum of what the titles record as paid.
double somaLiquido(const db::ResultSet& titulos) {
    double total = 0;
    for (const auto& r : titulos.rows) total += cents(r[4].asDouble());
    return total;
}

// The transaction's rows of a scratch table, in the given order.
db::ResultSet daTransacao(CallContext& c, const std::string& colunas, const std::string& tabela, const Value& id,
                          const std::string& ordem) {
    return c.connection.run(
        "SELECT " + colunas + " FROM TORVO_FIN." + tabela + " WHERE ID_TRANSACAO_PAGAMENTO = :I ORDER BY " + ordem,
        {{"I", {}, id}});
}

// Settles the transaction's titles through one bank movement of their net total.
void liquidacaoTitulos(CallContext& c, const Value& id) {
    const Transacao t = leTransacao(c, id);
    const db::ResultSet titulos = titulosDaTransacao(c, id);
    const Value movimento = gravaMovimento(c, id, t, somaLiquido(titulos), t.documento, t.vencimento);
    for (const auto& r : titulos.rows) gravaPagamento(c, id, r, t.data, movimento);
    marcaLiquidada(c, id);
}

// Whole cents of an amount.
std::int64_t emCentavos(const Value& v) { return v.isNull() ? 0 : toCents(v.asDouble(), Rounding::HalfAway); }
Value deCentavos(std::int64_t c) { return Value(static_cast<double>(c) / 100.0); }

// Settles through the split cheques of TEMP_PAG_CHEQUES: one movement per
// cheque, in ID_TEMP_PAG_CHEQUES order. The cheques pay the titles in the
// order of their rows, each cheque what is left of the current title up to
// its own value, so every movement's settlement rows add up to the cheque.
// A title paid by one cheque has one settlement row; a title paid by
// several has one per cheque, of the net part that cheque pays; its
// additions and discounts are shared in the same proportion (in cents, the
// last part taking what rounding left), and each part's gross is its net
// less its additions plus its discounts, so the parts add up to the title's
// row. The cheques must add up to the titles' net total.
void liquidacaoTitulosCheques(CallContext& c, const Value& id) {
    const Transacao t = leTransacao(c, id);
    const db::ResultSet titulos = titulosDaTransacao(c, id);
    const db::ResultSet cheques = daTransacao(c, "VALOR, DOCUMENTO, DATA_VENCIMENTO", "TEMP_PAG_CHEQUES", id,
                                              "NVL(ID_TEMP_PAG_CHEQUES, SEQUENCIA)");
    if (cheques.rows.empty()) {
        liquidacaoTitulos(c, id);
        return;
    }
    if (cents(soma(cheques, 0)) != cents(somaLiquido(titulos)))
        refuse("O total dos cheques não confere com o valor líquido dos títulos.");
    struct Cheque {
        Value movimento;
        std::int64_t resto;
    };
    std::vector<Cheque> movimentos;
    for (const auto& ch : cheques.rows)
        movimentos.push_back({gravaMovimento(c, id, t, ch[0].asDouble(), ch[1], ch[2].isNull() ? t.vencimento : ch[2]),
                              emCentavos(ch[0])});
    std::size_t k = 0;
    for (const auto& r : titulos.rows) {
        const std::int64_t liquido = emCentavos(r[4]);
        // The cheques that pay this title, with the part each pays.
        std::vector<std::pair<std::size_t, std::int64_t>> partes;
        for (std::int64_t falta = liquido; falta > 0 && k < movimentos.size();) {
            const std::int64_t parte = std::min(falta, movimentos[k].resto);
            partes.push_back({k, parte});
            falta -= parte;
            movimentos[k].resto -= parte;
            if (movimentos[k].resto == 0) ++k;
        }
        if (partes.size() <= 1) {
            gravaPagamento(c, id, r, t.data,
                           movimentos[partes.empty() ? std::min(k, movimentos.size() - 1) : partes[0].first].movimento);
            continue;
        }
        // Columns 5 to 8: ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2.
        std::int64_t ajusteDado[4] = {0, 0, 0, 0}, brutoDado = 0;
        for (std::size_t p = 0; p < partes.size(); ++p) {
            const bool ultima = p + 1 == partes.size();
            std::vector<Value> linha = r;
            std::int64_t ajuste[4];
            for (int a = 0; a < 4; ++a) {
                const std::int64_t total = emCentavos(r[5 + a]);
                ajuste[a] = ultima ? total - ajusteDado[a]
                                   : std::llround(static_cast<double>(total) * static_cast<double>(partes[p].second) /
                                                  static_cast<double>(liquido));
                ajusteDado[a] += ajuste[a];
                if (!r[5 + a].isNull()) linha[5 + a] = deCentavos(ajuste[a]);
            }
            const std::int64_t bruto = ultima ? emCentavos(r[3]) - brutoDado
                                              : partes[p].second - ajuste[0] - ajuste[1] + ajuste[2] + ajuste[3];
            brutoDado += bruto;
            linha[3] = deCentavos(bruto);
            linha[4] = deCentavos(partes[p].second);
            gravaPagamento(c, id, linha, t.data, movimentos[partes[p].first].movimento);
        }
    }
    marcaLiquidada(c, id);
}

// Settles against the supplier's advance titles of TEMP_PAG_ADIANTAMENTOS:
// no movement; each title gets an invoice settlement and the advances used
// are recorded against it, in order, up to its net value. A row names its
// advance in SEQUENCIAL_TITULO_ADIANTAMENTO (the settlement dialog's rows),
// or, without one, in SEQUENCIAL_TITULO_PAGAR.
void liquidacaoAdiantamento(CallContext& c, const Value& id) {
    const Transacao t = leTransacao(c, id);
    const db::ResultSet titulos = titulosDaTransacao(c, id);
    const db::ResultSet adiantamentos =
        daTransacao(c, "NVL(SEQUENCIAL_TITULO_ADIANTAMENTO, SEQUENCIAL_TITULO_PAGAR), NVL(VALOR, 0)",
                    "TEMP_PAG_ADIANTAMENTOS", id, "NVL(ID_TEMP_PAG_ADIANTAMENTOS, SEQUENCIAL_TITULO_PAGAR)");
    // A row's amount is what it pays, in the titles' paying currency; the
    // advance gives the same amount in its own currency, and its balance
    // falls by that. An advance in the title's own currency gives it back by
    // the factor the title's row was converted with (the day's, the closing
    // rate or the rate typed for the pair); one of another currency by the
    // day's conversion.
    auto usadoDoAdiantamento = [&c, &t](const Value& adiantamento, const std::vector<Value>& r, double valor) {
        const db::ResultSet m = c.connection.run(
            "SELECT NVL((SELECT A.CODIGO_INDICE FROM TORVO_FIN.TITULO_PAGAR A WHERE A.SEQUENCIAL_TITULO_PAGAR = :A), "
            "CFG.MOEDA_NACIONAL), NVL((SELECT T.CODIGO_INDICE FROM TORVO_FIN.TITULO_PAGAR T "
            "WHERE T.SEQUENCIAL_TITULO_PAGAR = :T), CFG.MOEDA_NACIONAL), NVL(:P, CFG.MOEDA_NACIONAL) "
            "FROM TORVO.CONFIG_TORVO CFG",
            {{"A", {}, adiantamento}, {"T", {}, r[1]}, {"P", {}, r[13]}});
        if (m.rows.empty()) refuse("Não há cotação para a moeda do adiantamento.");
        const Value moedaAdiantamento = m.rows[0][0], moedaTitulo = m.rows[0][1], moedaPagamento = m.rows[0][2];
        const bool cotado = !r[14].isNull() && r[14].asDouble() > 0;
        if (cotado && moedaAdiantamento.asDouble() == moedaTitulo.asDouble()) return cents(valor / r[14].asDouble());
        const Value fator = scalar(c, "SELECT TORVO_FIN.CONVERSAO_MOEDAS(:P, :A, :D, 'P') FROM DUAL",
                                   {{"P", {}, moedaPagamento}, {"A", {}, moedaAdiantamento}, {"D", {}, t.data}});
        if (fator.isNull() || fator.asDouble() <= 0) refuse("Não há cotação para a moeda do adiantamento.");
        return cents(valor * fator.asDouble());
    };
    // What is left of the advance, read here inside the settlement's
    // transaction (another session may have used it since the picker showed
    // it), as the picker reads it: its value less the instalments paid, what
    // settlements used and what was reimbursed. A part beyond it is refused.
    auto confereSaldo = [&c](const Value& adiantamento, double parte) {
        const db::ResultSet s = c.connection.run(
            "SELECT A.VALOR - NVL((SELECT SUM(VN.VALOR_PAGO) FROM TORVO_MAT.VENCIMENTOS_NOTA VN "
            "WHERE VN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0) "
            "- NVL(TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(A.SEQUENCIAL_TITULO_PAGAR), 0) "
            "- NVL(TORVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0), "
            "A.NUMERO_TITULO FROM TORVO_FIN.TITULO_PAGAR A WHERE A.SEQUENCIAL_TITULO_PAGAR = :A",
            {{"A", {}, adiantamento}});
        if (!s.rows.empty() && cents(parte) > cents(s.rows[0][0].asDouble()))
            refuse("O saldo do adiantamento " + toTextValue(s.rows[0][1]).text() + " não cobre o valor usado.");
    };
    // A row of no amount or less would give back what other rows use.
    for (const auto& ad : adiantamentos.rows)
        if (cents(ad[1].asDouble()) <= 0) refuse("O valor de um adiantamento deve ser maior que zero.");
    if (cents(soma(adiantamentos, 1)) < cents(somaLiquido(titulos)))
        refuse("O saldo dos adiantamentos não cobre o valor líquido dos títulos.");
    std::size_t k = 0;
    double restoAdiantamento = adiantamentos.rows.empty() ? 0 : adiantamentos.rows[0][1].asDouble();
    for (const auto& r : titulos.rows) {
        const Value fatura = gravaPagamento(c, id, r, t.data, Value());
        double falta = r[4].asDouble();
        while (cents(falta) > 0 && k < adiantamentos.rows.size()) {
            const double usado = std::min(falta, restoAdiantamento);
            if (usado > 0) {
                const double parte = usadoDoAdiantamento(adiantamentos.rows[k][0], r, usado);
                confereSaldo(adiantamentos.rows[k][0], parte);
                c.connection.run(
                    "INSERT INTO TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, "
                    "SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, ID_PAGAMENTO_FATURA) VALUES (:T, :A, :V, :F)",
                    {{"T", {}, r[1]}, {"A", {}, adiantamentos.rows[k][0]}, {"V", {}, Value(parte)}, {"F", {}, fatura}});
            }
            falta -= usado;
            restoAdiantamento -= usado;
            if (cents(restoAdiantamento) <= 0 && ++k < adiantamentos.rows.size())
                restoAdiantamento = adiantamentos.rows[k][1].asDouble();
        }
    }
    marcaLiquidada(c, id);
}

// A transaction given up goes with its title rows, as before it was made,
// once nothing names it: a settled one (or a write-off's, which stays
// prepared) keeps its header and title rows while a settlement, a link, a
// movement or a reversal of it is left. The scratch rows go in every case.
void cancelaTransacao(CallContext& c, const Value& id) {
    limpaTransacao(c, id);
    if (number(c,
               "SELECT (SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :I) + "
               "(SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE ID_TRANSACAO_PAGAMENTO = :I) + "
               "(SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO WHERE ID_TRANSACAO_PAGAMENTO = :I) + "
               "(SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE ID_TRANSACAO_PAGAMENTO = :I) FROM DUAL",
               {{"I", {}, id}}) > 0)
        return;
    runEach(c,
            {"DELETE FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :I",
             "DELETE FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE ID_TRANSACAO_PAGAMENTO = :I"},
            {{"I", {}, id}});
}

// ---- received cheques passed on ----

void liquidacaoChequesGera(CallContext& c, const std::vector<Value>& a) {
    const Value transacao = scalar(c, "SELECT MIN(NUMERO) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 10");
    c.connection.run(
        "INSERT INTO TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE (ID_TRANSACAO_LIQUIDACAO_CHEQUE, "
        "ID_TRANSACAO_PAGAMENTO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, DATA_BASE) VALUES (:L, :T, :E, :LO, :D)",
        {{"L", {}, arg(a, 0)},
         {"T", {}, transacao},
         {"E", {}, arg(a, 1)},
         {"LO", {}, arg(a, 2)},
         {"D", {}, arg(a, 3)}});
}

void liquidacaoChequesTipo(CallContext& c, const std::vector<Value>& a) {
    c.connection.run(
        "INSERT INTO TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE (ID_TRANSACAO_TIPO_BAIXA, "
        "ID_TRANSACAO_LIQUIDACAO_CHEQUE, CODIGO_TIPO_BAIXA, VALOR, VALOR_TROCO_CHEQUE) "
        "VALUES (:I, :L, :T, :V, :TR)",
        {{"I", {}, arg(a, 0)},
         {"L", {}, arg(a, 1)},
         {"T", {}, arg(a, 2)},
         {"V", {}, arg(a, 3)},
         {"TR", {}, arg(a, 4)}});
}

// The cheques under key 2 leave the portfolio: settled with the
// liquidation's type, received in full, linked to the payment transaction.
void liquidacaoCheques(CallContext& c, const std::vector<Value>& a) {
    const Binds b{{"L", {}, arg(a, 0)}};
    db::ResultSet liq = c.connection.run(
        "SELECT L.ID_TRANSACAO_PAGAMENTO, L.DATA_BASE, (SELECT MIN(CODIGO_TIPO_BAIXA) FROM "
        "TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE T WHERE T.ID_TRANSACAO_LIQUIDACAO_CHEQUE = L.ID_TRANSACAO_LIQUIDACAO_CHEQUE) "
        "FROM TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE L WHERE L.ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L",
        b);
    if (liq.rows.empty()) refuse("Liquidação de cheques " + toTextValue(arg(a, 0)).text() + " inexistente.");
    const auto& l = liq.rows[0];
    db::ResultSet cheques = c.connection.run(
        "SELECT C.SEQUENCIAL_CHEQUE_PRE, NVL(C.VALOR, 0), C.DATA_BAIXA, C.NUMERO_CHEQUE FROM TORVO_FIN.CHEQUE_PRE C "
        "WHERE C.SEQUENCIAL_CHEQUE_PRE IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2) "
        "ORDER BY C.SEQUENCIAL_CHEQUE_PRE");
    for (const auto& ch : cheques.rows) {
        if (!ch[2].isNull()) refuse("Cheque " + toTextValue(ch[3]).text() + " já liquidado.");
        const Value recebimento = proximo(c, "TORVO_FIN.SQ_RECEBIMENTO_CHEQUE_FATURA");
        const Binds r{{"R", {}, recebimento}, {"C", {}, ch[0]}, {"T", {}, l[2]},     {"D", {}, l[1]},
                      {"V", {}, ch[1]},       {"P", {}, l[0]},  {"L", {}, arg(a, 0)}};
        runEach(
            c,
            {"INSERT INTO TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA (ID_RECEBIMENTO_CHEQUE_FATURA, SEQUENCIAL_CHEQUE_PRE, "
             "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, VALOR_BAIXADO) VALUES (:R, :C, :T, :D, :V, :V, :V)",
             "INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_CHEQUES (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_CHEQUE_PRE, "
             "ID_TRANSACAO_LIQUIDACAO_CHEQUE) VALUES (:P, :C, :L)",
             "INSERT INTO TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE (ID_TRANSACAO_LIQUIDACAO_CHEQUE, "
             "SEQUENCIAL_CHEQUE_PRE, ID_RECEBIMENTO_CHEQUE_FATURA) VALUES (:L, :C, :R)",
             "UPDATE TORVO_FIN.CHEQUE_PRE SET DATA_BAIXA = :D, CODIGO_TIPO_BAIXA = :T WHERE SEQUENCIAL_CHEQUE_PRE = :C"},
            r);
    }
}

// Undoes a cheque liquidation; 0 (none made) does nothing.
void liquidacaoChequesCancela(CallContext& c, const std::vector<Value>& a) {
    const Value id = arg(a, 0);
    if (id.isNull() || id.asDouble() == 0) return;
    runEach(
        c,
        {"UPDATE TORVO_FIN.CHEQUE_PRE SET DATA_BAIXA = NULL, CODIGO_TIPO_BAIXA = NULL WHERE SEQUENCIAL_CHEQUE_PRE IN "
         "(SELECT SEQUENCIAL_CHEQUE_PRE FROM TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L)",
         "DELETE FROM TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA WHERE ID_RECEBIMENTO_CHEQUE_FATURA IN "
         "(SELECT ID_RECEBIMENTO_CHEQUE_FATURA FROM TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L)",
         "DELETE FROM TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L",
         "DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_CHEQUES WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L",
         "DELETE FROM TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L",
         "DELETE FROM TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE WHERE ID_TRANSACAO_LIQUIDACAO_CHEQUE = :L"},
        {{"L", {}, id}});
}

// ---- amounts in Spanish words ----

const char* const kUnidades[] = {
    "",           "UNO",        "DOS",        "TRES",         "CUATRO",      "CINCO",      "SEIS",
    "SIETE",      "OCHO",       "NUEVE",      "DIEZ",         "ONCE",        "DOCE",       "TRECE",
    "CATORCE",    "QUINCE",     "DIECISÉIS",  "DIECISIETE",   "DIECIOCHO",   "DIECINUEVE", "VEINTE",
    "VEINTIUNO",  "VEINTIDÓS",  "VEINTITRÉS", "VEINTICUATRO", "VEINTICINCO", "VEINTISÉIS", "VEINTISIETE",
    "VEINTIOCHO", "VEINTINUEVE"};
const char* const kDecenas[] = {"",          "",        "",        "TREINTA", "CUARENTA",
                                "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
const char* const kCentenas[] = {"",           "CIENTO",      "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
                                 "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// 1 to 999; Apocope: "UN" / "VEINTIÚN" before a noun ("UN MILLÓN", "VEINTIÚN MIL").
std::string ate999(int n, bool apocope) {
    std::string out;
    auto junta = [&](const std::string& w) { out += (out.empty() ? "" : " ") + w; };
    if (n == 100) return "CIEN";
    if (n >= 100) junta(kCentenas[n / 100]);
    int resto = n % 100;
    if (resto == 0) return out;
    std::string u;
    if (resto < 30) {
        u = kUnidades[resto];
        if (apocope && resto == 1) u = "UN";
        if (apocope && resto == 21) u = "VEINTIÚN";
    } else {
        u = kDecenas[resto / 10];
        if (resto % 10) u += std::string(" Y ") + (apocope && resto % 10 == 1 ? "UN" : kUnidades[resto % 10]);
    }
    junta(u);
    return out;
}

std::string porExtenso(std::int64_t n, bool apocope) {
    if (n == 0) return "CERO";
    std::string out;
    auto junta = [&](const std::string& w) { out += (out.empty() ? "" : " ") + w; };
    const std::int64_t milhoes = n / 1000000, milhares = (n / 1000) % 1000, unidades = n % 1000;
    if (milhoes) junta(milhoes == 1 ? "UN MILLÓN" : porExtenso(milhoes, true) + " MILLONES");
    if (milhares) junta(milhares == 1 ? "MIL" : ate999(static_cast<int>(milhares), true) + " MIL");
    if (unidades) junta(ate999(static_cast<int>(unidades), apocope));
    return out;
}

// ---- triggers ----

bool tableExists(sqlite3* handle, const char* name) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(handle, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?1", -1, &st,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return found;
}

}  // namespace

std::string extensoEspanhol(double valor, const std::string& moeda) {
    const double absoluto = std::fabs(valor);
    const std::int64_t centavos = toCents(absoluto, Rounding::HalfAway);
    const std::int64_t inteiro = centavos / 100, resto = centavos % 100;
    std::string out = (valor < 0 ? "MENOS " : "") + porExtenso(inteiro, true);
    if (!moeda.empty()) out += " " + moeda;
    if (resto) out += " CON " + porExtenso(resto, true) + (resto == 1 ? " CENTAVO" : " CENTAVOS");
    return out;
}

void installSettlementTriggers(sqlite3* handle) {
    for (const char* table : {"TORVO_FIN__PAGAMENTO_TITULO", "TORVO_FIN__PAGAMENTO_FATURA"}) {
        if (!tableExists(handle, table)) continue;
        const std::string t = table;
        const std::string call = "SELECT ORA_CALL('TORVO_FIN.PKG_TITULO_PAGAR.ACERTA_BAIXA_EMBUTIDA', ";
        // The excess is weighed before the row is written, against the
        // title as its open value read it.
        const std::string sql =
            "CREATE TEMP TRIGGER IF NOT EXISTS " + t + "_RECUSA_I BEFORE INSERT ON " + t +
            " BEGIN SELECT ORA_CALL('TORVO_FIN.PKG_TITULO_PAGAR.RECUSA_EXCESSO_EMBUTIDA', NEW.SEQUENCIAL_TITULO_PAGAR, "
            "NEW.ACRESCIMO1, NEW.ACRESCIMO2, NEW.VALOR_COTACAO, NEW.VALOR_BRUTO, NEW.VALOR_LIQUIDO); END; "
            "CREATE TEMP TRIGGER IF NOT EXISTS " +
            t + "_ACERTA_I AFTER INSERT ON " + t + " BEGIN " + call +
            "NEW.SEQUENCIAL_TITULO_PAGAR, NEW.DATA, NEW.CODIGO_TIPO_BAIXA, 1); END; "
            "CREATE TEMP TRIGGER IF NOT EXISTS " +
            t + "_ACERTA_D AFTER DELETE ON " + t + " BEGIN " + call +
            "OLD.SEQUENCIAL_TITULO_PAGAR, OLD.DATA, OLD.CODIGO_TIPO_BAIXA, 0" +
            (t == "TORVO_FIN__PAGAMENTO_FATURA" ? ", OLD.ID_PAGAMENTO_FATURA" : "") + "); END;";
        sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    }
}

void registerSettlementStandIns(ServerRegistry& r) {
    // ---- TORVO_FIN.PKG_TRANSACAO_PAGAMENTO (each call in a block; the caller commits) ----
    // The transaction row with the given id, companies, settlement date and
    // type; the session's scratch rows of earlier transactions go.
    r.registerProcedure(
        "TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO", [](CallContext& c, std::vector<Value>& a) {
            const Value id = arg(a, 0), tipo = arg(a, 4);
            if (id.isNull()) refuse("Transação de pagamento sem código.");
            if (number(c, "SELECT COUNT(*) FROM TORVO_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :T AND PAGAR = 1",
                       {{"T", {}, toNumberValue(tipo)}}) == 0)
                refuse("Tipo de baixa " + toTextValue(tipo).text() + " inexistente para pagamentos.");
            limpaOutrasTransacoes(c, id);
            c.connection.run(
                "INSERT INTO TORVO_FIN.TRANSACAO_PAGAMENTO (ID_TRANSACAO_PAGAMENTO, CODIGO_EMPRESA, "
                "CODIGO_EMPRESA_LOCAL, DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO, DATA, SITUACAO) "
                "VALUES (:I, :E, :L, :D, :T, USER, SYSDATE, 'P')",
                {{"I", {}, id},
                 {"E", {}, arg(a, 1)},
                 {"L", {}, arg(a, 2)},
                 {"D", {}, arg(a, 3)},
                 {"T", {}, toNumberValue(tipo)}});
        });
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoTitulos(c, arg(a, 0)); });
    // An IVA receipt given as second argument is the transaction's from then
    // on; the keep-values argument changes nothing here.
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS_CHEQUES",
                        [](CallContext& c, std::vector<Value>& a) {
                            liquidacaoTitulosCheques(c, arg(a, 0));
                            if (!arg(a, 1).isNull())
                                c.connection.run(
                                    "UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET ID_TRANSACAO_PAGAMENTO = :I "
                                    "WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :R",
                                    {{"I", {}, arg(a, 0)}, {"R", {}, arg(a, 1)}});
                        });
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULO_ADIANTAMENTO",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoAdiantamento(c, arg(a, 0)); });
    for (const char* nome : {"CANCELA_TRANSACAO_PAGAMENTO", "CANCELA_TRANSACAO_PAGAMENTO_CH",
                             "CANCELA_TRANSACAO_PAG_COMP", "CANCELA_TRANSACAO_PAGTO_ADTO"})
        r.registerProcedure(std::string("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.") + nome,
                            [](CallContext& c, std::vector<Value>& a) { cancelaTransacao(c, arg(a, 0)); });

    // ---- the rights of the settlement types ----
    // 1 when the session user may use the type: every type, unless a row denies it to the user.
    r.registerFunction("TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", [](CallContext& c, const std::vector<Value>& a) {
        return Value(std::int64_t(number(c,
                                         "SELECT COUNT(*) FROM TORVO_FIN.TIPO_BAIXA_USUARIO_NEGADO WHERE "
                                         "CODIGO_TIPO_BAIXA = :T AND UPPER(USUARIO) = UPPER(USER)",
                                         {{"T", {}, toNumberValue(arg(a, 0))}}) > 0
                                      ? 0
                                      : 1));
    });
    // 1 when the type may pay from the account: every account, unless a row denies it.
    r.registerFunction(
        "TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", [](CallContext& c, const std::vector<Value>& a) {
            return Value(std::int64_t(number(c,
                                             "SELECT COUNT(*) FROM TORVO_FIN.TIPO_BAIXA_CONTA_NEGADA WHERE "
                                             "CODIGO_TIPO_BAIXA = :T AND SEQUENCIAL_CONTA_CORRENTE = :C",
                                             {{"T", {}, toNumberValue(arg(a, 0))}, {"C", {}, arg(a, 1)}}) > 0
                                          ? 0
                                          : 1));
        });

    // ---- receivable liquidations of a compensation ----
    // Undoes the receipts of the liquidation and the liquidation itself;
    // the receivables it settled are open again.
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO.CANCELA_TRANSACAO_LIQUIDACAO", [](CallContext& c,
                                                                                              std::vector<Value>& a) {
        runEach(
            c,
            {"UPDATE TORVO_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT "
             "SEQUENCIAL_TITULO_RECEBER FROM TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS WHERE ID_TRANSACAO_LIQUIDACAO = :L)",
             "DELETE FROM TORVO_FIN.RECEBIMENTO_FATURA WHERE ID_RECEBIMENTO_FATURA IN (SELECT ID_RECEBIMENTO_FATURA "
             "FROM TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS WHERE ID_TRANSACAO_LIQUIDACAO = :L)",
             "DELETE FROM TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS WHERE ID_TRANSACAO_LIQUIDACAO = :L",
             "DELETE FROM TORVO_FIN.TRANSACAO_TITULO_RECEBER WHERE ID_TRANSACAO_LIQUIDACAO = :L",
             "DELETE FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR WHERE ID_TRANSACAO_LIQUIDACAO = :L",
             "DELETE FROM TORVO_FIN.TRANSACAO_LIQUIDACAO WHERE ID_TRANSACAO_LIQUIDACAO = :L"},
            {{"L", {}, arg(a, 0)}});
    });

    // ---- TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ (each block commits) ----
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_LIQUIDACAO_CHQ",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoChequesGera(c, a); });
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_TIPO_BAIXA_CHQ",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoChequesTipo(c, a); });
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.LIQUIDACAO_CHEQUES",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoCheques(c, a); });
    r.registerProcedure("TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.CANCEL_TRANSACAOLIQUIDACAO_CHQ",
                        [](CallContext& c, std::vector<Value>& a) { liquidacaoChequesCancela(c, a); });

    // ---- received cheques ----
    // Open value: its value less what was received of it; 0 once settled.
    auto chequeAberto = [](CallContext& c, const std::vector<Value>& a) {
        db::ResultSet rs = c.connection.run(
            "SELECT NVL(C.VALOR, 0), C.DATA_BAIXA, (SELECT NVL(SUM(R.VALOR_BAIXADO), 0) FROM "
            "TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA R WHERE R.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE) "
            "FROM TORVO_FIN.CHEQUE_PRE C WHERE C.SEQUENCIAL_CHEQUE_PRE = :C",
            {{"C", {}, arg(a, 0)}});
        if (rs.rows.empty()) return Value();
        if (!rs.rows[0][1].isNull()) return Value(0.0);
        return Value(std::max(0.0, cents(rs.rows[0][0].asDouble() - rs.rows[0][2].asDouble())));
    };
    r.registerFunction("TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", chequeAberto);
    // Updated value: received cheques carry no charges, so the open value.
    r.registerFunction("TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO", chequeAberto);

    // ---- advances ----
    // What was reimbursed of an advance: the received value of its reimbursing receivables.
    r.registerFunction(
        "TORVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO", [](CallContext& c, const std::vector<Value>& a) {
            return Value(cents(number(c,
                                      "SELECT NVL(SUM(R.VALOR), 0) FROM TORVO_FIN.RECEBIMENTO_TITULO R WHERE "
                                      "R.SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM "
                                      "TORVO_FIN.ADIANTAMENTO_RESARCIMENTO WHERE ID_ADIANTAMENTO_FORNECEDOR = :A)",
                                      {{"A", {}, arg(a, 0)}})));
        });

    // ---- IVA withholding (country 5860) ----
    // A row withholds the supplier's rate on its part of the title: the
    // title's value times the share of what the title's rows settle (its
    // value less its abatement, as the open value reads it) that the row's
    // gross settles (over its rate, in the title's currency). A title
    // settled in one row withholds the rate on its whole value; two parts
    // of 40 and 60 of a title of 100 at 10 % withhold 4 and 6, never 10 on
    // each. A title of the transaction without a work row withholds on its
    // whole value. 0 without a rate.
    static const std::string retencaoDaParte =
        "NVL(T.VALOR, 0) * R.PERCENTUAL / 100 * CASE WHEN W.SEQUENCIAL_TITULO_PAGAR IS NULL "
        "OR NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) <= 0 THEN 1 ELSE LEAST(1, (NVL(W.VALOR_BRUTO, 0) / "
        "NVL(NULLIF(W.VALOR_COTACAO, 0), 1)) / (NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0))) END";
    r.registerFunction("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.VALOR_RETENCAO_TITULO", [](CallContext& c,
                                                                                          const std::vector<Value>& a) {
        return Value(number(c,
                            "SELECT NVL(SUM(" + retencaoDaParte +
                                "), 0) FROM TORVO_FIN.TITULO_PAGAR T "
                                "JOIN TORVO_FIS.RETENCAO_IVA_FORNECEDOR R ON R.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
                                "LEFT JOIN TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR W ON W.SEQUENCIAL_TITULO_PAGAR = "
                                "T.SEQUENCIAL_TITULO_PAGAR AND W.ID_TRANSACAO_PAGAMENTO = :I "
                                "WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
                            {{"T", {}, arg(a, 0)}, {"I", {}, arg(a, 1)}}));
    });
    // The transaction's withholding total: that of the parts of its work rows.
    r.registerFunction("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.VALOR_LIQUIDACAO_RETENCAO",
                       [](CallContext& c, const std::vector<Value>& a) {
                           return Value(cents(number(
                               c,
                               "SELECT NVL(SUM(" + retencaoDaParte +
                                   "), 0) FROM "
                                   "TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR W JOIN TORVO_FIN.TITULO_PAGAR T ON "
                                   "T.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR JOIN "
                                   "TORVO_FIS.RETENCAO_IVA_FORNECEDOR R ON R.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
                                   "WHERE W.ID_TRANSACAO_PAGAMENTO = :I",
                               {{"I", {}, arg(a, 0)}})));
                       });
    // Links the supplier's open receipts to the transaction, with the net
    // total of its settled title rows.
    r.registerProcedure(
        "TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.GERAR_COMPROVANTE_RETENCAO_IVA",
        [](CallContext& c, std::vector<Value>& a) {
            c.connection.run(
                "UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET ID_TRANSACAO_PAGAMENTO = :I, IVA_INCLUIDO = 1, "
                "VALOR_TOTAL_TRANSACAO = (SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR "
                "WHERE ID_TRANSACAO_PAGAMENTO = :I) "
                "WHERE CODIGO_FORNECEDOR = :F AND ID_TRANSACAO_PAGAMENTO IS NULL",
                {{"I", {}, arg(a, 0)}, {"F", {}, arg(a, 1)}});
        });
    // The title's receipts whose settlement no longer stands are cancelled
    // ('C'): a receipt of a payment transaction (as the settlement dialog's
    // name it) once nothing of that transaction is left, no settlement row,
    // no link, no reversal that can still be undone; a receipt of the title
    // alone once the title has no settlement row. The caller deletes what it
    // takes back first, so the receipt of another settlement of the same
    // title, or of the transaction's other cheques and titles, stays valid.
    r.registerProcedure("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.CANCELA_COMPROVANTE_RETENCAO", [](CallContext& c,
                                                                                                  std::vector<Value>&
                                                                                                      a) {
        const Binds t{{"T", {}, arg(a, 0)}};
        const db::ResultSet transacoes = c.connection.run(
            "SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T "
            "UNION SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_TITULO_PAGAR = :T "
            "UNION SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :T",
            t);
        for (const auto& row : transacoes.rows) {
            if (row[0].isNull()) continue;
            const Binds i{{"I", {}, row[0]}};
            if (number(
                    c,
                    "SELECT (SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE ID_TRANSACAO_PAGAMENTO = :I) + "
                    "(SELECT COUNT(*) FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :I) + "
                    "(SELECT COUNT(*) FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO WHERE ID_TRANSACAO_PAGAMENTO = :I) FROM DUAL",
                    i) > 0)
                continue;
            c.connection.run(
                "UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET SITUACAO = 'C' WHERE ID_TRANSACAO_PAGAMENTO = :I", i);
        }
        c.connection.run(
            "UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET SITUACAO = 'C' WHERE SEQUENCIAL_TITULO_PAGAR = :T "
            "AND ID_TRANSACAO_PAGAMENTO IS NULL "
            "AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :T) "
            "AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = :T)",
            t);
    });
    // The numbers of the receipt's titles (its own, or its transaction's), joined by ", ".
    r.registerFunction("TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE", [](CallContext& c,
                                                                                                const std::vector<
                                                                                                    Value>& a) {
        db::ResultSet rs = c.connection.run(
            "SELECT DISTINCT T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA C "
            "JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR "
            "OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT W.SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR W "
            "WHERE W.ID_TRANSACAO_PAGAMENTO = C.ID_TRANSACAO_PAGAMENTO) "
            "WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = :R "
            "OR C.ID_COMPROVANTE_RETENCAO_IVA = :R ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
            {{"R", {}, arg(a, 0)}});
        std::string out;
        for (const auto& row : rs.rows) out += (out.empty() ? "" : ", ") + toTextValue(row[0]).text();
        return nullIfEmpty(Value(out));
    });

    // ---- amounts in words ----
    // In Spanish, with the plural name of the index's currency (its DESCRICAO).
    r.registerFunction("TORVO.EXTENSO_ESPANHOL", [](CallContext& c, const std::vector<Value>& a) {
        if (arg(a, 0).isNull()) return Value();
        const Value moeda =
            scalar(c, "SELECT DESCRICAO FROM TORVO_FIN.INDICE WHERE CODIGO_INDICE = :I", {{"I", {}, arg(a, 1)}});
        return Value(
            extensoEspanhol(toNumberValue(arg(a, 0)).asDouble(), moeda.isNull() ? "" : toTextValue(moeda).text()));
    });
}

}  // namespace platform::oracle
