/*
 * Seeds the finance tables with SQL, gives tests small insert helpers for the rows they add, and
 * puts a scripted dialog in place of the settlement dialog. A test calls baixa, which drives the
 * screen by its own handlers until the dialog opens; the test's function then runs inside
 * ShowModal, while the settlement is prepared. That function travels through the member naBaixa,
 * which the scripted dialog holds by reference, so it has to be set before the button is pressed.
 * emChave and textos read back TORVO.CLAUSULA_IN, where the chosen keys are staged.
 */
#pragma once
// The settlement screen's fixture with what the cheque parts read: bank 237
// with its agency and the company's account, companies with their cities,
// bank movements, received cheques of customers, and receivables.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/printing/ChequeDrivers.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

class ChequesFixture : public ScreenFixture {
protected:
    // Parents go in before the rows that name them: bank, then agency, then account. Accounts 60
    // and 61 both belong to company 1; 60 is at bank 237 and 61 at bank 1, and the helpers below
    // use these numbers as defaults.
    ChequesFixture() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, DIGITO_IMPRESSORA_CHEQUE) VALUES (237, 'BRADESCO', '37')");
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO) VALUES (1, 'BRASIL')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (50, 237, '0123')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (51, 1, '4567')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (60, 1, 237, '0123', '98765', 50)");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (61, 1, 1, '4567', '11111', 51)");
        run("UPDATE TORVO_FIS.EMPRESA SET CIDADE = 'SAO PAULO' WHERE CODIGO_EMPRESA = 1");
        run("UPDATE TORVO_FIS.EMPRESA SET CIDADE = 'SAO JOSE DOS CAMPOS DO NORTE' WHERE CODIGO_EMPRESA = 2");
        tipoBaixa(3, "CHEQUE DE TERCEIRO", "T");
        tipoBaixa(4, "COMPENSACAO FINANCEIRA", "CD");
        // Company 1 alone gets the compensation parameter, while early payment is allowed for both
        // companies.
        parametros(1, "UTILIZA_COMPENSACAO_FINANCEIRA", Value(1));
        for (int e : {1, 2}) parametros(e, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        TelasDaBaixa t;
        // The factory makes a new scripted dialog for each opening but hands each the same member
        // by reference, so one registration here serves whatever function a later baixa stores.
        t.Dialogo = [this](TF_Pagamento_Titulo_Novo&) { return std::make_unique<DialogoRoteiro>(naBaixa); };
        DefineTelasDaBaixa(t);
    }

    // The settlement dialog as the start reaches it: its showing runs the
    // test's steps on the prepared settlement.
    class DialogoRoteiro : public IDialogoBaixa {
    public:
        explicit DialogoRoteiro(std::function<void()>& acao) : acao_(acao) {}
        void DefineTotalLiquido(const std::string&) override {}
        void AbreDescIndice(int) override {}
        void DefineOperacao(const std::string&) override {}
        ui::TModalResult ShowModal() override {
            // An empty function is skipped, so a dialog opened without a script just answers mrOk.
            // The answer is given after the script returns, so the script's checks see the state
            // before the caller goes on.
            if (acao_) acao_();
            return ui::mrOk;
        }

    private:
        std::function<void()>& acao_;
    };
    // The titles listed by key, the type typed, "&Baixar": the dialog's
    // showing runs Acao.
    void baixa(const std::vector<std::int64_t>& chaves, const std::string& tipo, std::function<void()> acao) {
        // The screen is opened here if the test has not done so. The keys come first, then the
        // type with its exit handler, because setting the text alone does not run that handler.
        // The function is stored before SpeedButton3Click, which leads to ShowModal within the
        // same call.
        if (!tela) abre();
        for (std::int64_t k : chaves) chave(k);
        tela->Edit2->SetText(tipo);
        tela->Edit2Exit(tela->Edit2);
        naBaixa = std::move(acao);
        tela->SpeedButton3Click(nullptr);
    }
    std::function<void()> naBaixa;

    // A cheque movement on an account; the key is returned.
    std::int64_t movimento(std::int64_t chave, double valor, const std::string& nominal = "FORNECEDOR X",
                           double data = platform::DateTime::fromDate(2024, 3, 5).days(), const Value& vencimento = {},
                           std::int64_t conta = 60) {
        // The key doubles as the document number, since :K is bound to both columns. A null due
        // date is stored as null, still declared as a DateTime parameter.
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "DATA, VALOR, NOMINAL, DATA_VENCIMENTO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO) "
            "VALUES (:K, :C, :D, :V, :N, :VE, 'CHE', :K)",
            {{"K", {}, Value(chave)},
             {"C", {}, Value(conta)},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(data))},
             {"V", {}, Value(valor)},
             {"N", {}, Value(nominal)},
             {"VE", platform::DataType::DateTime,
              vencimento.isNull() ? Value() : Value(platform::DateTime(vencimento.asDouble()))}});
        return chave;
    }
    void impressora(const std::string& marca, const std::string& porta) {
        // The row is filed under the name of the station running the test, so the settings belong
        // to this machine whatever it is called.
        run("INSERT INTO TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE (ESTACAO_TRABALHO, MARCA_IMPRESSORA, PORTA_IMPRESSAO) "
            "VALUES (:E, :M, :P)",
            {{"E", {}, Value(core::NomeEstacao())}, {"M", {}, Value(marca)}, {"P", {}, Value(porta)}});
    }

    void cliente(std::int64_t codigo, const std::string& nome) {
        run("INSERT INTO TORVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :N)",
            {{"C", {}, Value(codigo)}, {"N", {}, Value(nome)}});
    }
    // The defaults describe an open cheque drawn on account 11111 of agency 4567 at bank 1,
    // matching the seeded account 61. Tests fill it with designated initializers, which must
    // follow the declaration order, so moving a field breaks them. The Value fields can be null; a
    // null baixa means not settled.
    struct Cheque {
        std::int64_t chave = 0;
        std::int64_t empresa = 1, local = 1;
        std::int64_t cliente = 500;
        std::int64_t banco = 1;
        Value agencia = Value("4567"), conta = Value("11111");
        std::string numero = "000101";
        double vencimento = Dia(10);
        double valor = 100;
        Value barra;
        Value baixa;
    };
    std::int64_t cheque(Cheque c) {
        run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "CODIGO_CLIENTE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE, DATA_VENCIMENTO, VALOR, "
            "CODIGO_BARRA, DATA_BAIXA) VALUES (:K, :E, :L, :CL, :B, :A, :C, :N, :V, :VA, :BA, :DB)",
            {{"K", {}, Value(c.chave)},
             {"E", {}, Value(c.empresa)},
             {"L", {}, Value(c.local)},
             {"CL", {}, Value(c.cliente)},
             {"B", {}, Value(c.banco)},
             {"A", {}, c.agencia},
             {"C", {}, c.conta},
             {"N", {}, Value(c.numero)},
             {"V", platform::DataType::DateTime, Value(platform::DateTime(c.vencimento))},
             {"VA", {}, Value(c.valor)},
             {"BA", {}, c.barra},
             {"DB", platform::DataType::DateTime,
              c.baixa.isNull() ? Value() : Value(platform::DateTime(c.baixa.asDouble()))}});
        return c.chave;
    }
    // The numbers staged under a scratch key, in order.
    std::vector<std::int64_t> emChave(int k) {
        // A key can hold numbers and texts side by side, so rows without a number are left out
        // here and textos reads the others. The result is sorted by value and says nothing about
        // the order of staging.
        std::vector<std::int64_t> out;
        for (const auto& r : run("SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = :K AND NUMERO IS NOT NULL "
                                 "ORDER BY NUMERO",
                                 {{"K", {}, Value(k)}})
                                 .rows)
            out.push_back(r[0].asInt());
        return out;
    }
    std::vector<std::string> textos(int k) {
        std::vector<std::string> out;
        for (const auto& r : run("SELECT CARACTER FROM TORVO.CLAUSULA_IN WHERE CHAVE = :K AND CARACTER IS NOT NULL "
                                 "ORDER BY CARACTER",
                                 {{"K", {}, Value(k)}})
                                 .rows)
            out.push_back(r[0].toString());
        return out;
    }

    platform::printing::RecordingChequeDrivers drivers;
};

}  // namespace settlement::testing
