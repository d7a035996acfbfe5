/*
 * Lets a test list titles, open the settlement dialog from the screen's button and act in it as a
 * user would, with what happens behind the dialog recorded. The constructor inserts the base rows,
 * wraps the server procedures and registers the factories of the doubles. A test then fills the
 * list through lista or listaChaves and passes its actions to baixa, which runs them while the
 * dialog is open. The doubles write to the shared log g, and server calls go to servidor. Failures
 * and extra steps are looked up at the moment of each call, so a test can set them at any time
 * before it.
 */
#pragma once
// The settlement dialog over the screen fixture: bank 1 with agency 10, the
// national account "80100" (key 801) and the dollar account "80200" (802),
// the cheque species "CHE" (debit) and "DEM" (statement), the history 801
// paying by cheque and 802 by statement, the types 1 B, 3 A, 4 T and 5 CD;
// the dialog installed as the start's, the other units' parts as recording
// doubles, and the server's settlement procedures recorded (a failure can
// be scripted for each).
#include <map>
#include <string>
#include <vector>

#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/tests/ScreenFixture.h"
#include "settlement/dialog/tests/baixa/PaineisGravados.h"

namespace settlement::testing {

// A test may change any of the members below before it opens the dialog; the hooks left empty are
// skipped.
class BaixaFixture : public ScreenFixture {
protected:
    BaixaFixture() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, NOME) VALUES (1, 'BANCO UM', 'BANCO UM')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
            "VALUES (10, 1, '10', 'AGENCIA CENTRO')");
        // The last argument is the currency index, 1 for the national account and 2 for the dollar
        // one. Bank and agency come first because the accounts name them.
        conta(801, "80100", 1);
        conta(802, "80200", 2);
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE, "
            "SOLICITA_VENCIMENTO) VALUES (1, 'CHEQUE', 'D', 'CHE', 0)");
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE, "
            "SOLICITA_VENCIMENTO) VALUES (2, 'DEMONSTRATIVO', 'M', 'DEM', 0)");
        historico(801, "PAGAMENTO FORNECEDOR", 1);
        historico(802, "COMPENSACAO", 2);
        tipoBaixa(3, "ADIANTAMENTO", "A");
        tipoBaixa(4, "CHEQUE TERCEIRO", "T");
        tipoBaixa(5, "COMPENSACAO", "CD");
        // A dollar is worth 5.0 from thirty days back. A test that also gives currency 1 a rate of
        // 1.0 gets 1 / 5 = 0.2 when converting into dollars.
        taxa(2, Dia(-30), 5.0);
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        for (const char* nome : {"LIQUIDACAO_TITULOS", "LIQUIDACAO_TITULO_ADIANTAMENTO", "LIQUIDACAO_TITULOS_CHEQUES",
                                 "CANCELA_TRANSACAO_PAGAMENTO", "CANCELA_TRANSACAO_PAGAMENTO_CH",
                                 "CANCELA_TRANSACAO_PAG_COMP", "CANCELA_TRANSACAO_PAGTO_ADTO"})
            gravaProcedimento(std::string("TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.") + nome);
        gravaProcedimento("TORVO_FIN.PKG_TITULO_PAGAR.TITULOPAGARENCONTROCONTAS");
        InstalaDialogoBaixa();
        DefinePaineisBaixa(dobles());
    }
    // The registered factories capture this fixture, so they are replaced by an empty set before
    // it is gone.
    ~BaixaFixture() override { DefinePaineisBaixa({}); }

    // The name "CONTA " plus the number is bound once as :D and fills three columns. Passing "N"
    // as ativa gives an inactive account.
    void conta(int chave, const std::string& numero, int indice, const std::string& ativa = "S") {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, NOME_CONTA_CORRENTE, DESCRICAO, CODIGO_INDICE, ATIVA) "
            "VALUES (:K, 1, 1, '10', 10, :N, :D, :D, :D, :I, :A)",
            {{"K", {}, Value(chave)},
             {"N", {}, Value(numero)},
             {"D", {}, Value("CONTA " + numero)},
             {"I", {}, Value(indice)},
             {"A", {}, Value(ativa)}});
    }
    // By default the history lets the species be changed and generates no undefined credit; the
    // tests of the refusals pass other values.
    void historico(int codigo, const std::string& descricao, int especie, int geraCredito = 0, int alteraEspecie = 1) {
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
            "PERMITE_ALTERAR_ESPECIE, GERA_CREDITO_INDEFINIDO) VALUES (:C, :D, :E, :P, :G)",
            {{"C", {}, Value(codigo)},
             {"D", {}, Value(descricao)},
             {"E", {}, Value(especie)},
             {"P", {}, Value(alteraEspecie)},
             {"G", {}, Value(geraCredito)}});
    }
    // Records each call of the procedure, then runs it, or raises the
    // failure scripted for it.
    void gravaProcedimento(const std::string& nome) {
        const platform::oracle::ServerProcedure* original = server().findProcedure(nome);
        // A fatal assertion needs a function that returns void, so it cannot stand in the
        // constructor itself. It leaves only this function, and the constructor goes on.
        ASSERT_NE(original, nullptr) << nome;
        // A copy, because registering the same name below can replace the entry behind the
        // pointer.
        platform::oracle::ServerProcedure real = *original;
        // Keeps what follows the last dot, so
        // "TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS" is logged as
        // "LIQUIDACAO_TITULOS". The keys of falhasServidor and depoisServidor must use this short
        // form.
        const std::string curto = nome.substr(nome.rfind('.') + 1);
        server().registerProcedure(nome, [this, real, curto](platform::oracle::CallContext& c, std::vector<Value>& a) {
            // Logged first, so a call that is made to fail also appears in the list.
            servidor.push_back(curto);
            auto f = falhasServidor.find(curto);
            // The real procedure does not run in this case, so the failure leaves no effects of
            // its own.
            if (f != falhasServidor.end()) throw platform::db::DatabaseError(20001, "ORA-20001: " + f->second);
            real(c, a);
            auto d = depoisServidor.find(curto);
            // Reached only when the real procedure returned without throwing.
            if (d != depoisServidor.end()) d->second();
        });
    }

    // Each factory makes a new double when it is called. Where a test needs to look at the part, a
    // plain pointer is kept before the ownership passes to the caller, and it refers to the latest
    // one made.
    PaineisBaixa dobles() {
        PaineisBaixa p;
        p.ImpressaoCheque = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            return std::make_unique<ImpressaoChequeGravada>(g);
        };
        p.ChequesTerceiros = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<ChequesTerceirosGravado>(g);
            terceiros = d.get();
            return d;
        };
        p.Compensacao = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<CompensacaoGravada>(g);
            compensacao = d.get();
            return d;
        };
        p.SeletorCompensacao = [this](TF_Pagamento_Titulo_Novo_Baixa&, double total) {
            auto d = std::make_unique<SeletorCompensacaoGravado>(g, total);
            // The hook runs before the double is handed over, so its answers are ready when the
            // dialog first uses it.
            if (preparaSeletor) preparaSeletor(*d);
            return d;
        };
        p.Leitor = [this](TF_Pagamento_Titulo_Novo_Baixa&) { return std::make_unique<LeitorGravado>(g); };
        p.Adiantamentos = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<AdiantamentosGravado>(g);
            adiantamentos = d.get();
            if (preparaAdiantamentos) preparaAdiantamentos(*d);
            return d;
        };
        p.Creditos = [this](TF_Pagamento_Titulo_Novo_Baixa&) { return std::make_unique<CreditosGravado>(g); };
        p.RetencaoIVA = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<RetencaoIVAGravada>(g);
            retencao = d.get();
            return d;
        };
        p.ChequesRateio = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<ChequesRateioGravado>(g);
            rateio = d.get();
            return d;
        };
        p.Detalhe = [this](TF_Pagamento_Titulo_Novo_Baixa&) {
            auto d = std::make_unique<DetalheGravado>(g);
            detalhe = d.get();
            return d;
        };
        p.Recibo = [this](TF_Pagamento_Titulo_Novo_Baixa&) { return std::make_unique<ReciboGravado>(g); };
        return p;
    }

    // Titles of supplier 100 listed by key, typed as settlement type Tipo.
    std::vector<std::int64_t> lista(const std::vector<Titulo>& titulos, int tipo = 1) {
        std::vector<std::int64_t> k;
        for (const Titulo& t : titulos) k.push_back(aberto(t));
        listaChaves(k, tipo);
        return k;
    }
    // The screen is opened first, then the keys go in one at a time, which gives the list their
    // order. The type's exit handler is called by hand after its text is set.
    void listaChaves(const std::vector<std::int64_t>& k, int tipo = 1) {
        abre();
        for (std::int64_t x : k) chave(x);
        tela->Edit2->SetText(std::to_string(tipo));
        tela->Edit2Exit(tela->Edit2);
    }
    static Titulo de(double valor, const std::string& numero = "NF-1") {
        Titulo t;
        t.valor = valor;
        t.numero = numero;
        return t;
    }
    // "&Baixar" with the user's actions in the dialog.
    void baixa(std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> usuario) {
        // The actions are registered before the click, because a modal dialog holds the click
        // until it closes.
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa", [this, usuario](ui::TForm& f) {
            // The cast to a reference throws if the form opened under this name has another type.
            dialogo = &dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa&>(f);
            usuario(*dialogo);
            dialogo = nullptr;
        });
        tela->UserClick("SpeedButton3");
    }
    // The per-title detail, when it opens: the part's gross typed and saved.
    void digitaBrutoNoDetalhe(const std::string& bruto) {
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [bruto](ui::TForm& f) {
            f.UserType("DBEdit_Bruto", bruto);
            // Moving the focus on lets the gross field's exit run before the save.
            f.UserFocus("DBEdit_Documento");
            f.UserClick("B_Grava");
        });
    }
    // The account and history typed, the focus moved on so their exits run.
    static void pagaPeloBanco(TF_Pagamento_Titulo_Novo_Baixa& d, const std::string& conta = "80100") {
        d.UserType("dbNumeroConta", conta);
        d.UserType("dbHistBanc", "801");
        d.UserFocus("dbDocumento");
    }
    std::int64_t transacao() {
        // Takes the highest key as the latest transaction.
        return scalar("SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TRANSACAO_PAGAMENTO").asInt();
    }

    Gravacao g;
    std::vector<std::string> servidor;
    std::map<std::string, std::string> falhasServidor;
    std::map<std::string, std::function<void()>> depoisServidor;
    std::function<void(SeletorCompensacaoGravado&)> preparaSeletor;
    std::function<void(AdiantamentosGravado&)> preparaAdiantamentos;
    // Set only while the actions passed to baixa are running.
    TF_Pagamento_Titulo_Novo_Baixa* dialogo = nullptr;
    // These pointers do not own the doubles, so they must not be used once their owner has let the
    // parts go.
    ChequesTerceirosGravado* terceiros = nullptr;
    CompensacaoGravada* compensacao = nullptr;
    AdiantamentosGravado* adiantamentos = nullptr;
    RetencaoIVAGravada* retencao = nullptr;
    ChequesRateioGravado* rateio = nullptr;
    DetalheGravado* detalhe = nullptr;
};

}  // namespace settlement::testing
