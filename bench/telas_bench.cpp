// The settlement screen and the title list driven as the tests drive them,
// on an accounts-payable department's volume: years of payables of two
// companies, three species and 1,000 suppliers, 8.4 % of them open (2 % of
// all overdue), 3 % in dollars, four fifths of the settled ones paid
// through bank movements and the rest written off, about 55 electronic
// payment items for every 100 titles (a fifth of the open titles awaiting
// a payment's return), a sixth of the open titles partly paid, modality
// rows on a third of the titles, occurrences on a tenth and 2 % of the
// paid ones reversed, open again. Each volume is generated once from a
// fixed seed; every action is timed in CPU seconds (the machine may be
// shared) over a few runs with other inputs, each after a write that makes
// the engine read the tables again instead of answering from its first
// reading. Besides its best round, each action's first run in a session
// opened on a fresh copy of the file is reported: the first search of the
// day prepares its statements and reads its pages for the first time.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataModule_Library.h"
#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace {

namespace db = platform::db;
namespace ui = platform::ui;
using platform::DateTime;
using platform::Value;
using settlement::TF_Pagamento_Titulo_Novo;

double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// 15/03/2024, a Friday, as the tests' day.
const double kHoje = DateTime::fromDate(2024, 3, 15).days();
constexpr int kFornecedores = 1000;
constexpr int kAnos = 5;
// Every action is measured in this many rounds, each figure its best round.
constexpr int kRodadas = 3;

// Rows written a batch of multi-row VALUES at a time, through a plain
// connection of the engine: the server's settlement triggers are not
// there, since the titles are written already settled.
class Lote {
public:
    Lote(db::IConnection& c, std::string cabeca) : c_(c), cabeca_(std::move(cabeca)) {}
    ~Lote() { flush(); }
    void add(const std::string& valores) {
        sql_ += (n_ ? ", (" : " VALUES (") + valores + ")";
        if (++n_ == 400) flush();
    }
    void flush() {
        if (n_) c_.run(cabeca_ + sql_);
        sql_.clear();
        n_ = 0;
    }

private:
    db::IConnection& c_;
    std::string cabeca_, sql_;
    int n_ = 0;
};

std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

std::string data(double dia) { return DateTime(dia).toDateString(); }

struct Volume {
    int titulos = 0;
    int abertos = 0, vencidos = 0, itens = 0, movimentos = 0, parciais = 0, modalidades = 0, ocorrencias = 0;
    std::vector<std::int64_t> chavesAbertas;
    // Open titles of company 1 whose settlement was reversed.
    std::vector<std::int64_t> estornados;
    std::map<int, int> abertosPorFornecedor;
};

// The companies, currencies, species, suppliers and settings the screens
// need, then the titles and what settled them.
Volume gera(const std::string& path, int titulos) {
    Volume v;
    v.titulos = titulos;
    db::embedded::EmbeddedOptions plain;
    plain.dialect = db::embedded::Dialect::standard();
    auto engine = db::embedded::EmbeddedDatabase::open(path, plain);
    auto conn = engine->connect(platform::TStrings{"USER NAME=ANA"});
    db::IConnection& c = *conn;
    c.run(
        "INSERT INTO TORVO.CONFIG_TORVO (ATIVA_LOG_AUDITORIA, MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, UTILIZA_ACADEMICO, "
        "UTILIZA_REPLICACAO_DADOS, APROVACAO_PAGAMENTO, RECIBO_TITULO_PAGAR, OBRIGATORIO_ACEITE_PAGAMENTO) "
        "VALUES (1, 1, 2, 0, 0, 0, 0, 0)");
    for (int e = 1; e <= 2; ++e) {
        const std::string k = std::to_string(e);
        c.run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (" + k +
              ", 'EMPRESA " + k + " LTDA', 1)");
        c.run("INSERT INTO TORVO.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', " + k + ")");
        c.run(
            "INSERT INTO TORVO_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_LIBERACAO_PAGAMENTO, "
            "PERMITE_PAGAMENTO_ANTECIPADO) VALUES (" +
            k + ", 0, 1)");
    }
    c.run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (1, 'REAL', 'R$', ',0.00')");
    c.run(
        "INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'DOLAR', 'US$', ',0.00')");
    const char* especies[] = {"DUP", "TIT", "NP"};
    for (int s = 1; s <= 3; ++s) {
        c.run("INSERT INTO TORVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (" +
              std::to_string(s) + ", '" + especies[s - 1] + "', 'ESPECIE " + especies[s - 1] + "')");
        c.run("INSERT INTO TORVO_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (" + std::to_string(s) +
              ", 'ANA')");
    }
    c.run("INSERT INTO TORVO_RH.FUNCIONARIO (USERNAME, VISUALIZAR_TITULO_PAGAR) VALUES ('ANA', 1)");
    c.run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (1, 'BANCO', 1, 'B')");
    c.run(
        "INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (2, 'CANCELAMENTO', 1, 'N')");
    c.run(
        "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO_CONTA, DESCRICAO) VALUES (1, 1, 341, '12345', '6', 'CONTA MOVIMENTO')");
    c.run(
        "INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, "
        "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (1, 'PRORROGACAO', 'D', 'V', 0)");
    c.run(
        "INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, "
        "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'CONTATO COM FORNECEDOR', 'T', 'N', 0)");
    {
        Lote f(c,
               "INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, TIPO_PESSOA, "
               "SITUACAO, ID_ENTIDADE)");
        Lote e(c, "INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA)");
        for (int k = 1; k <= kFornecedores; ++k) {
            const std::string s = std::to_string(k);
            f.add(s + ", 'FORNECEDOR " + s + " LTDA', 'FORN " + s + "', '" + std::to_string(10000000000000LL + k) +
                  "', 'J', 'A', " + s);
            e.add(s + ", 1");
        }
        Lote taxas(c, "INSERT INTO TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)");
        for (int d = -365 * kAnos - 60; d <= 0; ++d)
            taxas.add("2, " + std::to_string(kHoje + d) + ", " + num(4.5 + 0.5 * std::sin(d / 90.0)));
    }

    std::mt19937_64 rng(65);
    auto pct = [&](double p) { return std::uniform_real_distribution<double>(0, 100)(rng) < p; };
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    Lote t(c,
           "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
           "NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_FORNECEDOR, USUARIO_CRIACAO, CODIGO_INDICE, "
           "VALOR, VALOR_PAGO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, CODIGO_TIPO_BAIXA, "
           "SITUACAO_APROVACAO, ABATIMENTO, MULTA, MORA_DIARIA, DESPESAS, DESCONTO, TIPO_DESCONTO, "
           "MODALIDADE_PAGAMENTO, NUMERO_TITULO_BANCO)");
    Lote m(c,
           "INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
           "ESPECIE, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, DATA, VALOR, SITUACAO, CODIGO_EMPRESA)");
    Lote p(c,
           "INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
           "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO, "
           "VALOR_COTACAO)");
    Lote fa(c,
            "INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO)");
    Lote pe(c,
            "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, DATA_PAGAMENTO, "
            "SITUACAO, TIPO)");
    Lote ie(c,
            "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, RETORNO, ID_TITULO_PAGAR_MODALIDADE)");
    Lote mo(c,
            "INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "VALOR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_INDICE)");
    Lote ho(c,
            "INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)");
    Lote ep(c,
            "INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, "
            "ID_MOVIMENTO_GERADO, DATA, USUARIO, DATA_CRIACAO, VALOR)");
    Lote ept(c,
             "INSERT INTO TORVO_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, VALOR)");
    int pagamento = 0, itensNoPagamento = 50, modalidade = 0;
    auto item = [&](int titulo, double dia, const std::string& retorno, int daModalidade = 0) {
        if (itensNoPagamento == 50) {
            ++pagamento;
            itensNoPagamento = 0;
            pe.add(std::to_string(pagamento) + ", 1, " + std::to_string(dia) + ", 'E', 'E'");
        }
        ++itensNoPagamento;
        ie.add(std::to_string(++v.itens) + ", " + std::to_string(pagamento) + ", " + std::to_string(titulo) + ", " +
               retorno + ", " + (daModalidade ? std::to_string(daModalidade) : std::string("NULL")));
    };
    // A movement of account 1 and, when Parcela is set, a settlement of
    // part of the title through it; keys above the titles' own.
    int movimento = titulos;
    auto pagaParte = [&](int titulo, int fornecedor, int empresa, int indice, double dia, double valor) {
        const std::string mk = std::to_string(++movimento), d = std::to_string(dia);
        ++v.movimentos;
        m.add(mk + ", 1, 'CHE', 'CHE', '" + std::to_string(100000 + movimento) + "', 'FORNECEDOR " +
              std::to_string(fornecedor) + "', " + d + ", " + num(valor) + ", 'N', " + std::to_string(empresa));
        p.add(mk + ", " + std::to_string(titulo) + ", " + mk + ", " + d + ", 1, " + num(valor) + ", " + num(valor) +
              ", " + std::to_string(indice) + ", 1");
    };
    for (int k = 1; k <= titulos; ++k) {
        const int empresa = pct(70) ? 1 : 2;
        const int especie = entre(1, 3);
        const int fornecedor = entre(1, kFornecedores);
        const int indice = pct(3) ? 2 : 1;
        const double valor = entre(5000, 2000000) / 100.0;
        bool aberto = pct(8.4);
        const bool vencido = aberto && pct(2.0 / 8.4 * 100);
        const int vence = aberto ? (vencido ? entre(-60, -1) : entre(0, 120)) : entre(-365 * kAnos, -1);
        const int baixa = std::min(-1, vence + entre(-3, 2));
        // A paid title whose settlement through its movement was reversed
        // is open again, overdue, with both movements and the reversal.
        const bool movimentado = !aberto && pct(80);
        const bool estornado = movimentado && pct(2);
        const std::string s = std::to_string(k);
        const bool emAberto = aberto || estornado;
        t.add(s + ", " + std::to_string(empresa) + ", " + std::to_string(empresa) + ", 'NF-" + s + "', " +
              std::to_string(especie) + ", '" + (pct(60) ? "M" : "D") + "', " + std::to_string(fornecedor) +
              ", 'ANA', " + std::to_string(indice) + ", " + num(valor) + ", " + (emAberto ? "NULL" : num(valor)) +
              ", " + std::to_string(kHoje + vence - 30) + ", " + std::to_string(kHoje + vence) + ", " +
              std::to_string(kHoje + vence) + ", " + (emAberto ? "NULL" : std::to_string(kHoje + baixa)) + ", " +
              (emAberto ? "NULL" : "1") + ", 'A', 0, " + num(valor * 0.02) + ", " + num(valor * 0.001) +
              ", 0, 0, 'P', '00', '.'");
        // Modality rows on a third of the titles, one or two, the first for
        // the whole amount or its part.
        int primeiraModalidade = 0;
        if (pct(33)) {
            const int linhas = pct(25) ? 2 : 1;
            for (int l = 0; l < linhas; ++l) {
                const double parte =
                    linhas == 1 ? valor
                                : (l == 0 ? std::round(valor * 60) / 100 : valor - std::round(valor * 60) / 100);
                mo.add(std::to_string(++modalidade) + ", " + s + ", " + num(parte) + ", 341, '" +
                       (l == 0 ? "01" : "31") + "', '" + (l == 0 ? "Crédito Conta Corrente" : "Boleto") + "', 1");
                if (l == 0) primeiraModalidade = modalidade;
                ++v.modalidades;
            }
        }
        // Occurrences on a tenth: a postponement, contacts.
        if (pct(10))
            for (int o = entre(1, 3); o > 0; --o) {
                const std::string d = std::to_string(kHoje + vence - 30 + o);
                ho.add(std::to_string(++v.ocorrencias) + ", " + std::to_string(o == 1 ? 1 : 2) + ", " + s + ", " + d +
                       ", 'ANA', '" + (o == 1 ? data(kHoje + vence) : std::string("TELEFONE")) +
                       "', 'OCORRENCIA DO TITULO', " + d);
            }
        if (aberto) {
            ++v.abertos;
            v.vencidos += vencido;
            // The screen's Local is company 1: its titles are the ones it finds.
            if (empresa == 1) {
                v.chavesAbertas.push_back(k);
                ++v.abertosPorFornecedor[fornecedor];
            }
            // A sixth partly paid, through a cheque.
            if (pct(16)) {
                ++v.parciais;
                pagaParte(k, fornecedor, empresa, indice, kHoje + std::min(-1, vence - entre(1, 20)),
                          std::round(valor * entre(20, 60)) / 100);
            }
            // Some were sent to the bank: rejected ones are listed again,
            // a fifth of the open titles await the return and are not.
            if (pct(5))
                item(k, kHoje + vence, "'R'", primeiraModalidade);
            else if (pct(21))
                item(k, kHoje + vence, "NULL", primeiraModalidade);
            continue;
        }
        const std::string dia = std::to_string(kHoje + baixa);
        if (movimentado) {
            ++v.movimentos;
            m.add(s + ", 1, 'CHE', 'CHE', '" + std::to_string(100000 + k) + "', 'FORNECEDOR " +
                  std::to_string(fornecedor) + "', " + dia + ", " + num(valor) + ", 'N', " + std::to_string(empresa));
            p.add(s + ", " + s + ", " + s + ", " + dia + ", 1, " + num(valor) + ", " + num(valor) + ", " +
                  std::to_string(indice) + ", 1");
        } else {
            fa.add(s + ", " + s + ", " + dia + ", 2, " + num(valor) + ", " + num(valor));
        }
        if (estornado) {
            const std::string gerado = std::to_string(++movimento), quando = std::to_string(kHoje + baixa + 1);
            ++v.movimentos;
            m.add(gerado + ", 1, 'EST', 'EST', 'E" + s + "', 'FORNECEDOR " + std::to_string(fornecedor) + "', " +
                  quando + ", " + num(valor) + ", 'N', " + std::to_string(empresa));
            ep.add(gerado + ", " + s + ", " + gerado + ", " + quando + ", 'ANA', " + quando + ", " + num(valor));
            ept.add(gerado + ", " + s + ", " + num(valor));
            if (empresa == 1) v.estornados.push_back(k);
            continue;
        }
        if (pct(60)) item(k, kHoje + baixa, "'L'", primeiraModalidade);
    }
    return v;
}

// The stub of the settlement dialog: the action ends where it is shown.
class DialogoMedido : public settlement::IDialogoBaixa {
public:
    explicit DialogoMedido(double& fim) : fim_(fim) {}
    void DefineTotalLiquido(const std::string&) override {}
    void AbreDescIndice(int) override {}
    void DefineOperacao(const std::string&) override {}
    ui::TModalResult ShowModal() override {
        fim_ = cpu();
        return ui::mrCancel;
    }

private:
    double& fim_;
};

class Bancada {
public:
    // A volume generated anew, or (Gerado) the copy of the file Modelo that
    // the first round left as it was right after generating it.
    Bancada(const std::string& path, int titulos, const std::string& modelo, const Volume* gerado) : path_(path) {
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
        platform::oracle::registerCoreStandIns(*options_.registry);
        options_.clock->setFixed(DateTime(kHoje + 10.5 / 24));
        core::DefineRelogioLocal([] { return DateTime(kHoje + 10.0 / 24); });
        // Another schema folder (TORVO_BENCH_SCHEMA) measures the same actions
        // on other tables or indexes.
        const char* esquema = std::getenv("TORVO_BENCH_SCHEMA");
        if (gerado) {
            for (const char* s : {"", "-wal"})
                if (std::filesystem::exists(modelo + s)) std::filesystem::copy_file(modelo + s, path_ + s);
            engine_ = platform::oracle::openOracleDatabase(path_, options_, esquema ? esquema : "");
            volume = *gerado;
        } else {
            engine_ = platform::oracle::openOracleDatabase(path_, options_, esquema ? esquema : "");
            const double t0 = cpu();
            volume = gera(path_, titulos);
            engine_->gatherStatistics();
            geracao = cpu() - t0;
            for (const char* s : {"", "-wal"}) {
                std::filesystem::remove(modelo + s);
                if (std::filesystem::exists(path_ + s)) std::filesystem::copy_file(path_ + s, modelo + s);
            }
        }
        ui::Application().Reset();
        conn_ = engine_->connect(platform::TStrings{"USER NAME=ANA", "USER ID=7"});
        platform::oracle::oracleSession(*conn_).company = Value(1);
        core::DataModule_Library = ui::Create<core::TDataModule_Library>(&ui::Application(), "DataModule_Library");
        core::DataModule_Library->Database1.SetHandle(conn_.get());
        ui::Application().OnException = [this](ui::TComponent*, const std::exception& e) { erros.push_back(e.what()); };
        settlement::TelasDaBaixa telas;
        telas.Dialogo = [this](TF_Pagamento_Titulo_Novo&) { return std::make_unique<DialogoMedido>(fimBaixar_); };
        settlement::DefineTelasDaBaixa(telas);
    }
    ~Bancada() {
        settlement::DefineTelasDaBaixa({});
        if (tela) tela->Free();
        if (payables::F_Titulo_Pagar) payables::F_Titulo_Pagar->Free();
        payables::F_Titulo_Pagar = nullptr;
        ui::Application().Reset();
        core::DefineRelogioLocal({});
        conn_.reset();
        engine_.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }

    // A committed write to a table every timed statement reads, so that the
    // engine reads again instead of answering from a kept reading.
    void esfria() {
        conn_->run("UPDATE TORVO.CONFIG_TORVO SET ATIVA_LOG_AUDITORIA = ATIVA_LOG_AUDITORIA");
        conn_->run("COMMIT");
    }
    // The mean CPU seconds of Action over its runs.
    // The mean CPU seconds of Action over its runs, and those of its first
    // run; an action that shows the settlement dialog ends where it shows it.
    struct Tempos {
        double media = 0, primeira = 0;
    };
    template <class F>
    Tempos mede(int vezes, F acao) {
        Tempos t;
        double total = 0;
        for (int i = 0; i < vezes; ++i) {
            esfria();
            fimBaixar_ = 0;
            const double t0 = cpu();
            acao(i);
            const double s = (fimBaixar_ > 0 ? fimBaixar_ : cpu()) - t0;
            if (i == 0) t.primeira = s;
            total += s;
            if (std::getenv("TORVO_BENCH_RUNS")) std::cerr << "  run " << i << ": " << s << " s\n";
        }
        t.media = total / vezes;
        return t;
    }

    TF_Pagamento_Titulo_Novo& abre() {
        if (!tela) {
            tela = ui::Create<TF_Pagamento_Titulo_Novo>(&ui::Application(), "F_Pagamento_Titulo_Novo");
            tela->Show();
        }
        return *tela;
    }
    void criterio(int indice) {
        tela->ComboBox1->SetItemIndex(indice);
        tela->ComboBox1Change(tela->ComboBox1);
    }
    void chave(std::int64_t k) {
        tela->Edit1->SetText(std::to_string(k));
        tela->Edit1Exit(tela->Edit1);
    }
    long listadas() { return tela->Q_Titulo_Aberto.Active() ? tela->Q_Titulo_Aberto.RecordCount() : 0; }

    payables::TF_Titulo_Pagar& lista() {
        if (!payables::F_Titulo_Pagar) {
            payables::F_Titulo_Pagar = ui::Create<payables::TF_Titulo_Pagar>(&ui::Application(), "F_Titulo_Pagar");
            payables::F_Titulo_Pagar->Show();
        }
        return *payables::F_Titulo_Pagar;
    }
    void pesquisa(bool abertos, bool vencidos, int campo = 0, const std::string& operador = "",
                  const std::string& texto = "") {
        auto& l = lista();
        l.CheckBox1->SetChecked(abertos);
        l.CheckBox2->SetChecked(false);
        l.CheckBox3->SetChecked(vencidos);
        l.ComboBox1->SetItemIndex(campo);
        l.ComboBox1Change(l.ComboBox1);
        if (!operador.empty()) l.ComboBox2->SetText(operador);
        l.Word_Search->SetText(texto);
        l.UserClick("B_Pesquisa");
    }
    long listadosNaLista() {
        auto& q = lista().Q_TituloPagar;
        return q.Active() ? q.RecordCount() : 0;
    }

    Volume volume;
    double geracao = 0;
    TF_Pagamento_Titulo_Novo* tela = nullptr;
    std::vector<std::string> erros;
    ui::ScriptedDialogs script;
    double fimBaixar_ = 0;

private:
    std::string path_;
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<db::embedded::EmbeddedConnection> conn_;
};

// A user action: made ready (not timed), then run a few times with other
// inputs; each run gives the rows listed.
struct Acao {
    std::string nome;
    int vezes;
    std::function<void(Bancada&)> prepara;
    std::function<long(Bancada&, int)> corre;
};

// The settlement screen's actions, in the order a person meets them.
std::vector<Acao> acoesDaBaixa(const Volume& v) {
    std::vector<std::pair<int, int>> fornecedores(v.abertosPorFornecedor.begin(), v.abertosPorFornecedor.end());
    std::sort(fornecedores.begin(), fornecedores.end(), [](auto& a, auto& c) { return a.second > c.second; });
    const std::size_t chaves = std::min<std::size_t>(50, v.chavesAbertas.size());
    auto cheques = [](Bancada& b) { return b.tela->Q_Cheque.Active() ? b.tela->Q_Cheque.RecordCount() : 0L; };
    return {
        {"settlement search, one month of due dates", 3,
         [](Bancada& b) {
             b.abre();
             b.criterio(settlement::crPeriodo);
         },
         [](Bancada& b, int i) {
             b.tela->DateEdit1->SetDate(DateTime(kHoje + 30 * i));
             b.tela->DateEdit2->SetDate(DateTime(kHoje + 30 * i + 30));
             b.tela->b_executaClick(nullptr);
             return b.listadas();
         }},
        {"settlement search by supplier", 3, [](Bancada& b) { b.criterio(settlement::crFornecedor); },
         [fornecedores](Bancada& b, int i) {
             b.tela->Edit3->SetText(
                 std::to_string(fornecedores[static_cast<std::size_t>(i) % fornecedores.size()].first));
             b.tela->Edit3Exit(b.tela->Edit3);
             return b.listadas();
         }},
        // Keys entered one after the other; the 50th is timed.
        {"settlement key list, one key entered", 1,
         [&v, chaves](Bancada& b) {
             b.criterio(settlement::crChave);
             for (std::size_t i = 0; i + 1 < chaves; ++i) b.chave(v.chavesAbertas[i]);
         },
         [&v, chaves](Bancada& b, int) {
             b.chave(v.chavesAbertas[chaves - 1]);
             return b.listadas();
         }},
        // "&Detalhes" of the current row.
        {"a title's detail", 3,
         [](Bancada& b) {
             b.script.OnModal(
                 "F_Titulo_Pagar_Detalhe", [](ui::TForm& f) { f.UserClick("B_Sair"); }, 3);
         },
         [](Bancada& b, int) {
             b.tela->UserClick("b_detalhes");
             return 1L;
         }},
        {"\"&Baixar\" with 50 marked titles, up to the dialog", 1,
         [](Bancada& b) {
             b.tela->Edit2->SetText("1");
             b.tela->Edit2Exit(b.tela->Edit2);
             b.tela->UserClick("SpB_MarcarTodos");
         },
         [](Bancada& b, int) {
             const long marcadas = b.listadas();
             b.tela->SpeedButton3Click(nullptr);
             return marcadas;
         }},
        // A title open again after its settlement was reversed: its payment
        // history lists the reversed payment and the reversal.
        {"a reversed title's detail", 3,
         [&v](Bancada& b) {
             if (v.estornados.empty()) throw std::runtime_error("no reversed title in the volume");
             const std::int64_t k = v.estornados[v.estornados.size() / 2];
             b.criterio(settlement::crChave);
             b.chave(k);
             if (!b.tela->Q_Titulo_Aberto.Active() ||
                 !b.tela->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_PAGAR", Value(static_cast<double>(k))))
                 throw std::runtime_error("the reversed title " + std::to_string(k) + " is not listed");
             b.script.OnModal(
                 "F_Titulo_Pagar_Detalhe", [](ui::TForm& f) { f.UserClick("B_Sair"); }, 3);
         },
         [](Bancada& b, int) {
             b.tela->UserClick("b_detalhes");
             return 1L;
         }},
        // The paid page.
        {"paid page, one day", 3,
         [](Bancada& b) {
             b.tela->PageControl1->SetActivePage(b.tela->TabSheet2);
             b.tela->PageControl1Change(b.tela->PageControl1);
         },
         [cheques](Bancada& b, int i) {
             b.tela->dDataInicial->SetDate(DateTime(kHoje - 10 - i));
             b.tela->dDataFinal->SetDate(DateTime(kHoje - 10 - i));
             b.tela->b_ExecutaTitClick(nullptr);
             return cheques(b);
         }},
        {"paid page, one month", 3, [](Bancada&) {},
         [cheques](Bancada& b, int i) {
             b.tela->dDataInicial->SetDate(DateTime(kHoje - 60 - 30 * i));
             b.tela->dDataFinal->SetDate(DateTime(kHoje - 31 - 30 * i));
             b.tela->b_ExecutaTitClick(nullptr);
             return cheques(b);
         }},
    };
}

// The title list's actions: opened, it lists the open titles on its own.
std::vector<Acao> acoesDaLista(const Volume& v) {
    std::vector<std::pair<int, int>> fornecedores(v.abertosPorFornecedor.begin(), v.abertosPorFornecedor.end());
    std::sort(fornecedores.begin(), fornecedores.end(), [](auto& a, auto& c) { return a.second > c.second; });
    auto nada = [](Bancada&) {};
    return {
        {"title list shown (open)", 1, nada,
         [](Bancada& b, int) {
             b.lista();
             return b.listadosNaLista();
         }},
        {"title list, open + overdue", 3, nada,
         [](Bancada& b, int) {
             b.pesquisa(true, true);
             return b.listadosNaLista();
         }},
        {"title list by supplier", 3, nada,
         [fornecedores](Bancada& b, int i) {
             b.pesquisa(true, false, 10, "=", std::to_string(fornecedores[static_cast<std::size_t>(i)].first));
             return b.listadosNaLista();
         }},
        {"title list, number contains", 3, nada,
         [](Bancada& b, int i) {
             b.pesquisa(true, true, 0, "Contendo", std::to_string(77 + i));
             return b.listadosNaLista();
         }},
        {"title list by one due date", 3, nada,
         [](Bancada& b, int i) {
             b.pesquisa(true, false, 7, "=", data(kHoje + 10 + i));
             return b.listadosNaLista();
         }},
        {"title list by key", 3, nada,
         [&v](Bancada& b, int i) {
             b.pesquisa(true, false, 1, "=", std::to_string(v.chavesAbertas[static_cast<std::size_t>(i) * 7]));
             return b.listadosNaLista();
         }},
    };
}

struct Medida {
    std::string acao;
    std::vector<double> segundos;  // per volume: the best round's mean
    std::vector<double> primeira;  // per volume: the least first run of a fresh session
    std::vector<long> linhas;
};

// Every action of one group in a session on its own copy of the volume.
// Each figure keeps the round that took least: the machine's other work
// slows whole stretches of a run, and what is measured is the work of the
// action itself. Only a session opened on a fresh copy (not the one that
// generated the volume) gives first runs.
void mede(Bancada& b, const std::vector<Acao>& acoes, std::vector<Medida>& out, std::size_t coluna, int rodada,
          bool fresca) {
    for (const Acao& a : acoes) {
        a.prepara(b);
        long n = 0;
        const Bancada::Tempos t = b.mede(a.vezes, [&](int i) { n = a.corre(b, i); });
        std::cerr << a.nome << ": " << t.media << " s, first " << t.primeira << " s, " << n << " rows (round "
                  << rodada + 1 << (fresca ? "" : ", not fresh") << ")\n";
        auto it = std::find_if(out.begin(), out.end(), [&](const Medida& m) { return m.acao == a.nome; });
        if (it == out.end()) {
            out.push_back({a.nome, {}, {}, {}});
            it = out.end() - 1;
        }
        const bool novo = it->segundos.size() <= coluna;
        it->segundos.resize(coluna + 1, 0);
        it->primeira.resize(coluna + 1, 0);
        it->linhas.resize(coluna + 1, 0);
        if (novo || t.media < it->segundos[coluna]) it->segundos[coluna] = t.media;
        if (fresca && (it->primeira[coluna] == 0 || t.primeira < it->primeira[coluna]))
            it->primeira[coluna] = t.primeira;
        it->linhas[coluna] = n;
    }
}

}  // namespace

int main() try {
    // TORVO_BENCH_VOLUMES="100000" measures one volume only (for a profiler).
    std::vector<int> volumes{1000, 10000, 100000};
    if (const char* v = std::getenv("TORVO_BENCH_VOLUMES")) {
        volumes.clear();
        std::istringstream in(v);
        for (int n = 0; in >> n;) volumes.push_back(n);
    }
    std::vector<Medida> medidas;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const std::string base = (std::filesystem::temp_directory_path() /
                                  ("torvo-telas-bench-" + std::to_string(getpid()) + "-" + std::to_string(volumes[i])))
                                     .string();
        Volume gerado;
        // The settlement's actions and the title list's each in a session of
        // their own: the list's first runs pay their own first readings.
        for (int rodada = 0; rodada < kRodadas; ++rodada)
            for (int grupo = 0; grupo < 2; ++grupo) {
                const bool geracao = rodada == 0 && grupo == 0;
                Bancada b(base + ".db", volumes[i], base + "-modelo.db", geracao ? nullptr : &gerado);
                if (geracao) {
                    gerado = b.volume;
                    std::cout << "volume " << volumes[i] << " titles: " << b.volume.abertos << " open ("
                              << b.volume.vencidos << " overdue, " << b.volume.parciais << " partly paid, "
                              << b.volume.estornados.size() << " of company 1 reversed), " << b.volume.itens
                              << " electronic-payment items, " << b.volume.movimentos << " bank movements, "
                              << b.volume.modalidades << " modality rows, " << b.volume.ocorrencias
                              << " occurrences; generated in " << b.geracao << " s CPU\n";
                }
                try {
                    mede(b, grupo == 0 ? acoesDaBaixa(gerado) : acoesDaLista(gerado), medidas, i, rodada, !geracao);
                } catch (const std::exception& e) {
                    std::cout << "ERROR: " << e.what();
                    if (!b.script.Shown().empty()) std::cout << " at " << ui::Describe(b.script.Shown().back());
                    std::cout << std::endl;
                    // The screens are left as the error found them: the process
                    // ends without tearing them down, its files removed first.
                    for (const char* f : {".db", "-modelo.db"})
                        for (const char* x : {"", "-wal", "-shm"}) std::filesystem::remove(base + f + x);
                    std::_Exit(1);
                }
                for (const std::string& e : b.erros) std::cout << "ERROR: " << e << "\n";
                const std::string falhas = b.script.Verify();
                if (!falhas.empty()) std::cout << "ERROR: " << falhas << "\n";
            }
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(base + "-modelo.db" + s);
    }
    std::cout << "\n| user action";
    for (int v : volumes) std::cout << " | best round at " << v << " | first run at " << v;
    std::cout << " | growth of the last to the one before |\n|---";
    for (std::size_t i = 0; i < 2 * volumes.size() + 1; ++i) std::cout << "|---";
    std::cout << "|\n";
    for (const Medida& m : medidas) {
        std::cout << "| " << m.acao;
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            char b[96];
            std::snprintf(b, sizeof b, " | %.4f (%ld) | %.4f", i < m.segundos.size() ? m.segundos[i] : 0.0,
                          i < m.linhas.size() ? m.linhas[i] : 0L, i < m.primeira.size() ? m.primeira[i] : 0.0);
            std::cout << b;
        }
        // One volume alone has no growth to show.
        const std::size_t n = m.segundos.size();
        const double base = n > 1 ? m.segundos[n - 2] : 0;
        char g[32] = " | - |";
        if (base > 0) std::snprintf(g, sizeof g, " | x%.1f |", m.segundos[n - 1] / base);
        std::cout << g << "\n";
    }
    return 0;
} catch (const std::exception& e) {
    std::cout << "ERROR: " << e.what() << "\n";
    return 1;
}
