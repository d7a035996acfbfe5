// What the bank must never get as zeros, blanks or 30/12/1899, and an
// amount one digit wider than its field, for the Banco do Brasil, Real,
// HSBC, Santander and Itaú writers on one credit of the shared payment:
// each missing value is refused by the item checks with its message, no
// file is left and the payment stays unsent; the over-wide amount makes the
// file refused and renamed ".RECUSADO".
#include <filesystem>
#include <functional>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "cnab240/GeraPagamentoEletronicoHSBC.h"
#include "cnab240/GeraPagamentoEletronicoReal.h"
#include "cnab240/GeraPagamentoEletronicoSantander.h"
#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/tests/generation/GenerationFixture.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

using Escritor = void (*)(platform::host::TF_Enviar_Pagamento_Banco&, platform::host::TF_Enviar_Pagamento_Banco_Senha&);

struct Banco {
    const char* nome;
    int codigo;
    Escritor escritor;
    // The credit modality the case's item takes, and its amount one digit
    // too wide for the writer's value field.
    const char* modalidade;
    const char* largoDemais;
    // What the writer's own item checks add when the agency or the account is missing.
    std::vector<std::string> semContaTambem;
    // Whether the credit's segments write the title's due date (Itaú's write
    // the payment date only).
    bool vencimentoNoCredito = true;
};

const std::string kVerifique = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

const Banco kBancos[] = {
    {"Banco do Brasil", 1, GeraPagamentoEletronicoBrasil, "01", "10000000000000.00", {}},
    {"Real", 356, GeraPagamentoEletronicoReal, "01", "10000000000000.00", {}},
    {"HSBC", 399, GeraPagamentoEletronicoHSBC, "03", "100000000000.00", {kVerifique}},
    {"Santander", 33, GeraPagamentoEletronicoSantander, "03", "10000000000000.00", {}},
    {"Itaú", 341, GeraPagamentoEletronicoItau, "03", "10000000000000.00", {}, false},
};

class MissingValues : public Cnab240Fixture {
protected:
    void gera(const Banco& b) {
        EnvioDeTeste envio(200, sqlLote_);
        platform::host::THostConfirmacao senha(true);
        b.escritor(envio, senha);
    }
};

TEST_F(MissingValues, EachWriterRefusesAMissingValueAndAnAmountTooWide) {
    struct Caso {
        const char* coluna;
        const char* sql;
        std::function<std::vector<std::string>(const Banco&)> mensagens;
    };
    auto uma = [](std::string m) { return [m](const Banco&) { return std::vector<std::string>{m}; }; };
    const Caso casos[] = {
        {"DATA_VENCIMENTO", "UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = NULL",
         uma("Título NF-1: data de vencimento não informado(a).")},
        {"CONTA_CORRENTE", "UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE = NULL",
         [](const Banco& b) {
             std::vector<std::string> m = b.semContaTambem;
             m.push_back("Título NF-1: conta do favorecido não informado(a).");
             return m;
         }},
        {"CODIGO_AGENCIA_FORNECEDOR", "UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_AGENCIA_FORNECEDOR = NULL",
         [](const Banco& b) {
             std::vector<std::string> m = b.semContaTambem;
             m.push_back("Título NF-1: agência do favorecido não informado(a).");
             return m;
         }},
        {"VALOR_BRUTO", "UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = NULL",
         uma("Título NF-1: valor do pagamento não informado(a).")},
        {"DATA_PAGAMENTO", "UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = NULL",
         uma("Item 1001 do pagamento não foi incluído no arquivo: o pagamento não tem data de pagamento!")},
        {"CNPJ_EMPRESA", "UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CNPJ_EMPRESA = NULL",
         uma("Parâmetros da conta: CNPJ da empresa (CNPJ_EMPRESA) não informado(a).")},
        {"NUMERO_CONTA", "UPDATE TORVO_FIN.CONTA_CORRENTE SET NUMERO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 20",
         uma("Parâmetros da conta: conta corrente da empresa (NUMERO_CONTA) não informado(a).")},
    };
    for (const Banco& b : kBancos) {
        for (const Caso& k : casos) {
            const std::string coluna = k.coluna;
            if (!b.vencimentoNoCredito && coluna == "DATA_VENCIMENTO") continue;
            SCOPED_TRACE(std::string(b.nome) + ": " + k.coluna);
            TearDown();
            SetUp();
            banco(b.codigo);
            credito(1, b.modalidade, "10");
            sql(k.sql);
            dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
            EXPECT_THROW(gera(b), platform::ui::EAbort);
            EXPECT_EQ(log(), k.mensagens(b));
            EXPECT_TRUE(arquivos().empty());
            EXPECT_EQ(situacao(), "A");
        }
        SCOPED_TRACE(std::string(b.nome) + ": amount one digit too wide");
        TearDown();
        SetUp();
        banco(b.codigo);
        credito(1, b.modalidade, b.largoDemais);
        dialogs_->Expect(DialogKind::Information, "(Tamanho inválido).");
        gera(b);
        const auto a = arquivos();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_TRUE(a.front().ends_with(".RECUSADO")) << a.front();
        EXPECT_EQ(situacao(), "A");
    }
}

}  // namespace
}  // namespace cnab240::testing
