// Whole Safra 400 generations on the embedded database: a file of every
// form, whose trailer is checked against the data (the validation tests
// only widths and the total), the checks titles get and transfers do not,
// negative amounts and a failure while writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "remittance/GeraPagamentoEletronicoSafra.h"
#include "remittance/tests/PagforTestSupport.h"

namespace remittance::testing {
namespace {

using platform::host::RemittanceOutcome;

// Five days late on 16/12/2026: fine 2,00 and interest 5 × 0,30.
const Colunas kAtrasado = {
    {"DATA_VENCIMENTO", "TO_DATE('11/12/2026','DD/MM/YYYY')"}, {"MULTA", "2"}, {"MORA_DIARIA", "0.3"}};
const Colunas kBoleto = {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                         {"NOSSO_NUMERO", "'123456789012345678'"},
                         {"CODIGO_BARRA_BOLETO", "'34191234500000103501234567890123456789012345'"},
                         {"VALOR_DOCUMENTO", "103.5"}};

class SafraGeneration : public PagforFixture {
protected:
    void SetUp() override {
        PagforFixture::SetUp();
        conta(422, "CNAB 400");
        pagamento();
    }
    RemittanceOutcome gera(int pag = 300) { return PagforFixture::gera(GeraPagamentoEletronicoSafra, pag); }
    // A credit pays into the supplier's agency and account: these, unless
    // the case gives its own.
    void titulo(int seq, int fornecedor, const std::string& modalidade, const std::string& valor,
                Colunas modalidadeCols = {}, const Colunas& tituloCols = {}, int pag = 300) {
        if (safra::FormaDaModalidade(modalidade) == safra::Forma::Credito) {
            modalidadeCols.try_emplace("CODIGO_AGENCIA_FORNECEDOR", "'0001'");
            modalidadeCols.try_emplace("CONTA_CORRENTE", "'123456'");
        }
        PagforFixture::titulo(seq, fornecedor, modalidade, valor, modalidadeCols, tituloCols, pag);
    }
    static std::string campo(const std::string& r, int primeira, int ultima) {
        return platform::utf8::substr(r, static_cast<std::size_t>(primeira - 1),
                                      static_cast<std::size_t>(ultima - primeira + 1));
    }
};

TEST_F(SafraGeneration, WholeFileOfEveryForm) {
    titulo(201, 1, "TED", "300.00",
           // clang-format off
           {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CODIGO_AGENCIA_FORNECEDOR", "'0001'"},
            {"DIGITO_AGENCIA_FORNECEDOR", "'1'"}, {"CONTA_CORRENTE", "'123456'"}, {"CODIGO_ISPB", "'60701190'"},
            {"RAZAO_SOCIAL_FAVORECIDO", "'José da Silva'"}, {"TIPO_PESSOA_FAVORECIDO", "'F'"},
            {"CPF_FAVORECIDO", "'000529982247250'"}});
    // clang-format on
    titulo(202, 2, "CHQ", "120.00");
    // Late, with a rebate: additions 3,50, deductions 1,00, 101,00 to pay.
    titulo(203, 1, "COB", "103.50", kBoleto, com(kAtrasado, {{"ABATIMENTO", "1"}}));
    // No document value: neither additions nor deductions, though late.
    titulo(204, 1, "CAB", "80.00", com(kBoleto, {{"VALOR_DOCUMENTO", "0"}}), kAtrasado);
    transferencia(20001, "CC", "500");
    esperaSucesso();
    ASSERT_EQ(gera(), RemittanceOutcome::Finished);

    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 7u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(platform::utf8::length(r[i]), 400u) << i;
        EXPECT_EQ(campo(r[i], 395, 400), CompletaZeros(std::to_string(i + 1), 6)) << i;
    }
    // The kind and own number the return reader looks up.
    EXPECT_EQ(campo(r[1], 38, 62), "D" + zeros(20) + "1201");
    EXPECT_EQ(campo(r[5], 38, 62), "T" + zeros(19) + "20001");
    // TED to a favoured person: "1", its CPF and name, the account.
    EXPECT_EQ(campo(r[1], 63, 76) + campo(r[1], 107, 107), "00052998224725" + std::string("1"));
    EXPECT_EQ(campo(r[1], 143, 165), "341" + std::string("0000001") + "000" + "0000123456");
    EXPECT_EQ(campo(r[1], 264, 293), texto("JOSe DA SILVA", 30));
    // The cheque: blank at 107, zeros at 143-165, its gross value twice.
    EXPECT_EQ(campo(r[2], 107, 107) + campo(r[2], 143, 165), " " + zeros(23));
    EXPECT_EQ(campo(r[2], 127, 139) + campo(r[2], 367, 379), "0000000012000" + std::string("0000000012000"));
    // The bill with late amounts: the value to pay, deductions at 251-263,
    // additions at 348-360, gross at 367-379.
    EXPECT_EQ(campo(r[3], 127, 139), "0000000010100");
    EXPECT_EQ(campo(r[3], 193, 208), zeros(13) + "678");
    EXPECT_EQ(campo(r[3], 251, 263), "0000000000100");
    EXPECT_EQ(campo(r[3], 348, 360), "0000000000350");
    EXPECT_EQ(campo(r[3], 367, 379), "0000000010350");
    // CAB without a document value: its gross value, no additions or deductions.
    EXPECT_EQ(campo(r[4], 127, 139) + campo(r[4], 251, 263) + campo(r[4], 348, 360), "0000000008000" + zeros(26));
    // The transfer, "CC": the credit form.
    EXPECT_EQ(campo(r[5], 140, 145), "CC 237");

    // The trailer against the data: Σ VALOR_BRUTO 1.103,50 twice, the bill
    // forms' additions (3,50) at 249-263 and deductions (1,00) at 346-360,
    // the opposite of the details; the number of records.
    const std::string& t = r[6];
    EXPECT_EQ(campo(t, 1, 1), "9");
    EXPECT_EQ(campo(t, 125, 139), "000000000110350");
    EXPECT_EQ(campo(t, 365, 379), "000000000110350");
    EXPECT_EQ(campo(t, 249, 263), "000000000000350");
    EXPECT_EQ(campo(t, 346, 360), "000000000000100");
    EXPECT_EQ(campo(t, 395, 400), "000007");

    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(enviado("PG151200", "4"));
}

TEST_F(SafraGeneration, TwoItemsGiveFourRecords) {
    titulo(201, 1, "C", "10.00");
    titulo(202, 1, "DOC", "20.50");
    esperaSucesso();
    gera();
    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(campo(r[3], 125, 139) + campo(r[3], 365, 379), "000000000003050" + std::string("000000000003050"));
    EXPECT_EQ(campo(r[3], 395, 400), "000004");
    // "C" is a credit: the party's person type at 107, the credit's zeros at 153-155.
    EXPECT_EQ(campo(r[1], 107, 107) + campo(r[1], 153, 155), "2000");
}

// Titles get the settled-title, CNPJ/CPF and modality checks; a transfer
// gets none and goes, without a modality, in the bill form.
TEST_F(SafraGeneration, ChecksAreForTitlesOnly) {
    titulo(201, 1, "NULL", "10.00");
    sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
        "VALUES (3, 'CNPJ INVALIDO LTDA', 'J', '12.345.678/0001-90')");
    titulo(202, 3, "TED", "10.00");
    titulo(203, 1, "CHQ", "10.00", {}, {{"DATA_BAIXA", "TO_DATE('10/12/2026','DD/MM/YYYY')"}});
    transferencia(20001, "NULL", "30");
    esperaCancelamento();
    EXPECT_EQ(gera(), RemittanceOutcome::Aborted);
    // Without a modality the title would go in the bill form, with no barcode.
    EXPECT_EQ(log(), (std::vector<std::string>{"201/1: Modalidade de pagamento inválida ou não preenchida!",
                                               "201/1: Título 201-1/1: código de barras não informado(a).",
                                               "202/3: CNPJ 12.345.678/0001-90 está inválido!",
                                               "203/1: Título já está liquidado!"}));
    EXPECT_TRUE(arquivos().empty());
    EXPECT_TRUE(intocado());

    pagamento(301);
    transferencia(20002, "NULL", "30", 301);
    esperaSucesso();
    EXPECT_EQ(gera(301), RemittanceOutcome::Finished);
    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 3u);
    // The bill form: the bank at 143-145 and 248-250, blank modality.
    EXPECT_EQ(campo(r[1], 140, 145), "   237");
    EXPECT_EQ(campo(r[1], 248, 250), "237");
    EXPECT_EQ(campo(r[1], 380, 383), "R$  ");
}

// A negative deduction (a discount below zero is taken whatever its sign)
// stops the run; zero amounts are sent.
TEST_F(SafraGeneration, NegativeAmountIsLoggedAndZeroPasses) {
    titulo(201, 1, "COB", "100.00", kBoleto,
           {{"TIPO_DESCONTO", "'V'"}, {"DESCONTO", "-5"}, {"DATA_DESCONTO1", kPagamento}});
    esperaCancelamento();
    EXPECT_EQ(gera(), RemittanceOutcome::Aborted);
    EXPECT_EQ(log(), (std::vector<std::string>{"201/1: Valor negativo não pode ser enviado ao banco!"}));
    EXPECT_TRUE(arquivos().empty());
    EXPECT_TRUE(intocado());

    pagamento(301);
    titulo(202, 1, "COB", "0", com(kBoleto, {{"VALOR_DOCUMENTO", "0"}}), {}, 301);
    esperaSucesso();
    gera(301);
    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(campo(r[1], 127, 139), zeros(13));
    EXPECT_EQ(campo(r[2], 125, 139), zeros(15));
}

// A value the records would write as zeros is missing: the item is logged,
// the report shown, no file left and the payment not marked sent.
TEST_F(SafraGeneration, MissingValuesAreRefusedByTheItemChecks) {
    struct Caso {
        const char* nome;
        Colunas titulo;
        std::string valor;
        std::string mensagem;
        Colunas modalidade = {};
    };
    const std::vector<Caso> casos = {
        {"due date",
         {{"DATA_VENCIMENTO", "NULL"}},
         "10.00",
         "201/1: Título 201-1/1: data de vencimento não informado(a)."},
        {"gross value", {}, "NULL", "201/1: Título 201-1/1: valor do pagamento não informado(a)."},
        {"agency of the credit",
         {},
         "10.00",
         "201/1: Título 201-1/1: agência do favorecido não informado(a).",
         {{"CODIGO_AGENCIA_FORNECEDOR", "NULL"}}},
        {"account of the credit",
         {},
         "10.00",
         "201/1: Título 201-1/1: conta do favorecido não informado(a).",
         {{"CONTA_CORRENTE", "'  '"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        sql("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
        titulo(201, 1, "TED", c.valor, c.modalidade, c.titulo);
        esperaCancelamento();
        EXPECT_EQ(gera(), RemittanceOutcome::Aborted);
        EXPECT_EQ(log(), std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(arquivos().empty());
        EXPECT_TRUE(intocado());
    }
}

// An item of R$ 100.000.000.000,00 does not fit the 13 digits of its value:
// the file is refused and renamed, and the payment is not marked sent.
TEST_F(SafraGeneration, AnAmountOneDigitTooWideIsRefused) {
    titulo(201, 1, "TED", "100000000000.00");
    dialogs_->Expect(platform::ui::DialogKind::Information, "Arquivo com erro na linha 2 (Tamanho inválido).");
    gera();
    EXPECT_TRUE(intocado());
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    EXPECT_TRUE(std::filesystem::exists(caminho() + ".RECUSADO"));
}

TEST_F(SafraGeneration, ConversionErrorWhileWritingLeavesNoFileAndReachesTheCaller) {
    titulo(201, 1, "TED", "10.00");
    titulo(202, 1, "CHQ", "20.00");
    EnvioComErro envio(300);
    platform::host::THostConfirmacao senha(true);
    EXPECT_THROW(GeraPagamentoEletronicoSafra(envio, senha), std::invalid_argument);
    EXPECT_TRUE(arquivos().empty());
    EXPECT_TRUE(intocado());
    EXPECT_TRUE(dialogs_->Shown().empty());
}

}  // namespace
}  // namespace remittance::testing
