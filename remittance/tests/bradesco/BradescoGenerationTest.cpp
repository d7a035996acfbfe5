// Whole Pagfor 500 generations on the embedded database: a file of every kind
// of item, the amounts a title's charges and discounts give, the item
// checks, the CNPJ/CPF gate, the refused file and the failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "remittance/GeraPagamentoEletronicoBradesco.h"
#include "remittance/tests/PagforTestSupport.h"

namespace remittance::testing {
namespace {

using platform::host::RemittanceOutcome;

// A Bradesco account of the supplier, complete.
const Colunas kContaBradesco = {
    {"CODIGO_BANCO_FORNECEDOR", "'237'"}, {"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}, {"DIGITO_AGENCIA_FORNECEDOR", "'5'"},
    {"CONTA_CORRENTE", "'0012345'"},      {"DIGITO_CONTA_CORRENTE", "'6'"},        {"TIPO_CONTA", "'1'"},
};
// A boleto of Bradesco that passes checks 4 to 13.
const Colunas kBoleto237 = com(kContaBradesco, {{"CARTEIRA", "'009'"},
                                                {"NOSSO_NUMERO", "'12345678901'"},
                                                {"CAMPO_LIVRE", "'1234009123456789010012345'"},
                                                {"DIGITO_CODIGO_BARRA", "'1'"},
                                                {"CODIGO_INDICE", "'9'"},
                                                {"FATOR_VENCIMENTO", "'9999'"},
                                                {"VALOR_DOCUMENTO", "250"}});
// Five days late on 16/12/2026: fine 2,00 and interest 5 × 0,30.
const Colunas kAtrasado = {
    {"DATA_VENCIMENTO", "TO_DATE('11/12/2026','DD/MM/YYYY')"}, {"MULTA", "2"}, {"MORA_DIARIA", "0.3"}};

// Each test starts with paying account 30 at bank 237 and an empty payment 300. A test that needs
// several runs adds further payments with pagamento(), since a sent one changes its state.
class BradescoGeneration : public PagforFixture {
protected:
    void SetUp() override {
        PagforFixture::SetUp();
        // The account goes in before the payment that refers to it.
        conta(237, "CNAB 500");
        pagamento();
    }
    // Hides the fixture's template of the same name and binds it to the one writer tested here.
    RemittanceOutcome gera(int pag = 300) { return PagforFixture::gera(GeraPagamentoEletronicoBradesco, pag); }
    // Takes positions as the layout counts them, from 1 with both ends included: 195 to 204
    // becomes index 194, length 10. Characters are counted, not bytes.
    static std::string campo(const std::string& r, int primeira, int ultima) {
        return platform::utf8::substr(r, static_cast<std::size_t>(primeira - 1),
                                      static_cast<std::size_t>(ultima - primeira + 1));
    }
};

TEST_F(BradescoGeneration, WholeFileOfEveryKindOfItem) {
    // Five days late gives 2.00 + 5 × 0.30 = 3.50 of charges. The gross 103.50 already includes
    // them, so 100.00 is left as the amount to pay.
    titulo(101, 1, "01", "103.50", kContaBradesco,
           com(kAtrasado, {{"NUMERO_TITULO", "'1234-5/6'"}, {"TIPO_DOCUMENTO", "'01'"}}));
    // Kind 02 passes with just an agency and its digit; no account is given.
    titulo(102, 1, "02", "50.00", {{"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}, {"DIGITO_AGENCIA_FORNECEDOR", "'5'"}},
           {{"INSTRUCAO", "'Pagar só no caixa'"}});
    // The favoured person given here takes the place of supplier 1 in the record.
    titulo(103, 1, "03", "250.00",
           // clang-format off
           {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CODIGO_AGENCIA_FORNECEDOR", "'0001'"},
            {"DIGITO_AGENCIA_FORNECEDOR", "'1'"}, {"CONTA_CORRENTE", "'123456'"}, {"DIGITO_CONTA_CORRENTE", "'7'"},
            {"CAMPO_LIVRE", "'C'"}, {"FINALIDADE_DOC", "'01'"}, {"TIPO_CONTA", "'2'"},
            {"RAZAO_SOCIAL_FAVORECIDO", "'José da Silva'"}, {"TIPO_PESSOA_FAVORECIDO", "'F'"},
            {"CPF_FAVORECIDO", "'052998224725000'"}});
    // clang-format on
    titulo(104, 1, "31", "250.00", kBoleto237);
    // No favoured person here, so the document in the record is that of supplier 2.
    titulo(105, 2, "30", "80.00",
           {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
            {"CODIGO_RASTREAMENTO", "'RASTRO0000001005'"},
            {"MOEDA", "'9'"},
            {"RECONHECIMENTO_DIVIDA", "'S'"},
            {"CODIGO_MOTIVO_ALEGACAO", "'000'"}});
    // Key 10001 is an item of the transfer table, which the writer puts behind the titles.
    transferencia(10001, "01", "500");
    // The dialog is announced before the run that shows it.
    esperaSucesso();
    ASSERT_EQ(gera(), RemittanceOutcome::Finished);

    const auto r = Registros(caminho());
    // Header, five titles, one transfer and trailer make eight. ASSERT, because the lines below
    // index up to r[7].
    ASSERT_EQ(r.size(), 8u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(platform::utf8::length(r[i]), 500u) << i;
        // The number in the last six positions counts all records, header and trailer included, so
        // index 0 holds "000001".
        EXPECT_EQ(campo(r[i], 495, 500), CompletaZeros(std::to_string(i + 1), 6)) << i;
    }
    EXPECT_EQ(campo(r[0], 1, 1), "0");
    // Record type from position 1 joined with the payment kind from 264-265: "131" is a detail of
    // kind 31. The two "101" are the first title and the transfer, both of kind 01, and have
    // nothing to do with title key 101.
    std::vector<std::string> modalidades;
    for (std::size_t i = 1; i < 7; ++i) modalidades.push_back(campo(r[i], 1, 1) + campo(r[i], 264, 265));
    EXPECT_EQ(modalidades, (std::vector<std::string>{"101", "102", "103", "131", "130", "101"}));

    // The late title: 100,00 to pay, 103,50 gross, additions 3,50; its
    // invoice number from "1234-5/6".
    EXPECT_EQ(campo(r[1], 195, 204), "0000010000");
    // Amounts are written in cents without a separator, so 103.50 becomes 10350 filled to 15
    // digits.
    EXPECT_EQ(campo(r[1], 205, 219), "000000000010350");
    // Two fields of 15: deductions in 220-234, zero here, and additions in 235-249 with the 3.50.
    EXPECT_EQ(campo(r[1], 220, 249), zeros(15) + "000000000000350");
    // The digits of the title number run together without dash and slash, filled with zeros to
    // ten.
    EXPECT_EQ(campo(r[1], 252, 261), "0000123456");
    // The favoured person: its CPF and name, no address.
    EXPECT_EQ(campo(r[3], 2, 47), "1052998224725000" + texto("JOSe DA SILVA", 30));
    // Forty blanks and eight zeros, although supplier 1 is the title's supplier: none of its data
    // is mixed with the favoured person's name.
    EXPECT_EQ(campo(r[3], 48, 95), brancos(40) + "00000000");
    // The supplier person's CPF in the host's 15-character form.
    EXPECT_EQ(campo(r[5], 2, 17), "1052998224725000");
    EXPECT_EQ(campo(r[5], 120, 135), "RASTRO0000001005");
    // The boleto carries its document value; the transfer zeros and "01".
    EXPECT_EQ(campo(r[4], 195, 204), "0000025000");
    // Ten zeros for 195-204, then the 500.00 in cents in 205-219.
    EXPECT_EQ(campo(r[6], 195, 219), "0000000000" + std::string("000000000050000"));
    EXPECT_EQ(campo(r[6], 250, 251), "01");

    // The trailer: records, Σ VALOR_BRUTO (1.233,50), details + 2.
    EXPECT_EQ(campo(r[7], 1, 24), "9000008" + std::string("00000000000123350"));
    // The trailer's own sequence number equals the record count in its positions 2-7, since it is
    // the last record.
    EXPECT_EQ(campo(r[7], 495, 500), "000008");
    // Everything between the total and the sequence number is blank: 494 - 25 + 1 = 470.
    EXPECT_EQ(campo(r[7], 25, 494), brancos(470));

    EXPECT_TRUE(log().empty());
    // Day 15, month 12 and file number 00 make the name; the account's sequence went from 3 to 4.
    EXPECT_TRUE(enviado("PG151200", "4"));
}

// Titles and transfers share one numbering and one total.
TEST_F(BradescoGeneration, ThreeItemsGiveFiveRecords) {
    titulo(101, 1, "01", "10.00", kContaBradesco);
    titulo(102, 1, "05", "20.00", kContaBradesco);
    transferencia(10001, "01", "30");
    esperaSucesso();
    gera();
    const auto r = Registros(caminho());
    // The outcome of gera() is not looked at above, so this is what stops the test when no
    // complete file was written.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(campo(r[0], 495, 500), "000001");
    EXPECT_EQ(campo(r[1], 495, 500) + campo(r[2], 495, 500) + campo(r[3], 495, 500), "000002000003000004");
    // Record count and sequence number of the trailer side by side, both 5.
    EXPECT_EQ(campo(r[4], 2, 7) + campo(r[4], 495, 500), "000005000005");
    // 10.00 + 20.00 + 30.00 = 60.00, that is 6000 cents in 17 digits.
    EXPECT_EQ(campo(r[4], 8, 24), "00000000000006000");
}

// The amounts of a title: additions with deductions write only the
// deductions; a boleto ("31") without a document value has neither.
TEST_F(BradescoGeneration, AmountsOfTheDetail) {
    // Charges and a deduction on the same title, neither of them zero, to show which of the two
    // fields is filled.
    titulo(101, 1, "01", "100.00", kContaBradesco, {{"DESPESAS", "1"}, {"ABATIMENTO", "5"}});
    // Late as well, so charges of 3.50 exist and would show if the missing document value did not
    // suppress them.
    titulo(102, 1, "31", "80.00", com(kBoleto237, {{"VALOR_DOCUMENTO", "0"}}), kAtrasado);
    esperaSucesso();
    gera();
    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(campo(r[1], 195, 204), "0000010400");  // 100 − 1 + 5
    // The deduction of 5.00 in cents.
    EXPECT_EQ(campo(r[1], 220, 234), "000000000000500");
    // The charge of 1.00 lowers the amount to pay but is not written as an addition.
    EXPECT_EQ(campo(r[1], 235, 249), zeros(15));
    EXPECT_EQ(campo(r[1], 182, 189), "20261216");  // no discount date, deductions: the due date
    EXPECT_EQ(campo(r[2], 195, 204), "0000000000");
    // The gross amount is still written, 80.00, although the document value is zero.
    EXPECT_EQ(campo(r[2], 205, 219), "000000000008000");
    // Deductions and additions together, 15 digits each.
    EXPECT_EQ(campo(r[2], 220, 249), zeros(30));
}

// One row of the table below: what to change in a good item and what the log must then say.
struct CasoChecagem {
    // Goes to SCOPED_TRACE only, so it may be free text, unlike the name of a parameterized test.
    const char* nome;
    std::string modalidade;
    Colunas colunas;
    Colunas titulo;
    // In the order logged. There can be several, because a failed check does not keep the later
    // ones from running.
    std::vector<std::string> mensagens;
};

// Checks 4 to 13, one row each, logged with the title and its supplier.
TEST_F(BradescoGeneration, ItemChecksFourToThirteen) {
    // Checks 5 and 7 log this same text, and the one below serves every form of check 12, so the
    // message alone does not tell which rule failed.
    const std::string agenciaConta =
        "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    const std::string barras = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
    // Nearly every row spoils a single column of a complete account or boleto, so the messages can
    // be traced to that change. A new row should start from the same bases; otherwise other checks
    // add messages of their own.
    const std::vector<CasoChecagem> casos = {
        {"4: a boleto without the supplier's bank, read as 0 with no conversion error",
         "31",
         com(kBoleto237, {{"CODIGO_BANCO_FORNECEDOR", "NULL"}}),
         {},
         {"Código banco fornecedor incorreto!"}},
        {"4: a blank bank on a DOC",
         "03",
         com(kContaBradesco, {{"CODIGO_BANCO_FORNECEDOR", "'  '"}}),
         {},
         {"Código banco fornecedor incorreto!"}},
        {"5", "31", com(kBoleto237, {{"DIGITO_CONTA_CORRENTE", "NULL"}}), {}, {agenciaConta}},
        {"6", "02", {{"CODIGO_AGENCIA_FORNECEDOR", "'1234'"}}, {}, {"Verifique a Agencia e dígito da Agência!"}},
        {"7", "05", com(kContaBradesco, {{"CONTA_CORRENTE", "' '"}}), {}, {agenciaConta}},
        {"8",
         "07",
         com(kContaBradesco, {{"DIGITO_CONTA_CORRENTE", "NULL"}}),
         {},
         {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {"9",
         "31",
         com(kBoleto237, {{"CARTEIRA", "NULL"}}),
         {},
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"10, and 12 for the own number it lacks",
         "31",
         com(kBoleto237, {{"NOSSO_NUMERO", "NULL"}}),
         {},
         {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", barras}},
        {"11: a title number that is no number",
         "01",
         kContaBradesco,
         {{"NUMERO_TITULO", "'AB123'"}, {"TIPO_DOCUMENTO", "'03'"}},
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {"12: bank 237 as text needs the own number",
         "31",
         com(kBoleto237, {{"NOSSO_NUMERO", "'1234'"}}),
         {},
         {barras}},
        {"12: bank \"0237\" is 237 as a number but not as text: the free field counts",
         "31",
         com(kBoleto237, {{"CODIGO_BANCO_FORNECEDOR", "'0237'"}, {"CAMPO_LIVRE", "'ABC'"}}),
         {},
         {barras}},
        {"12: another bank without the barcode digit",
         "31",
         com(kBoleto237, {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"DIGITO_CODIGO_BARRA", "NULL"}}),
         {},
         {barras}},
        {"13",
         "31",
         com(kBoleto237, {{"FATOR_VENCIMENTO", "NULL"}}),
         {},
         {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"modality empty", " ", kContaBradesco, {}, {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"no due date, which the detail would write as zeros",
         "01",
         kContaBradesco,
         {{"DATA_VENCIMENTO", "NULL"}, {"NUMERO_TITULO", "'12345'"}},
         {"Título 12345: data de vencimento não informado(a)."}},
    };
    // Each case has a payment of its own, so that a title from one case cannot add messages to the
    // next. The first is 401, with title 401 and item 1401.
    int pag = 400;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ++pag;
        pagamento(pag);
        titulo(pag, 1, caso.modalidade, "10.00", caso.colunas, caso.titulo, pag);
        // A failed item check ends in the cancellation dialog and the Aborted outcome, whichever
        // check it was.
        esperaCancelamento();
        EXPECT_EQ(gera(pag), RemittanceOutcome::Aborted);
        std::vector<std::string> esperado;
        // The log line as log() builds it, title key, supplier and text: "401/1: " and the
        // message.
        for (const auto& m : caso.mensagens) esperado.push_back(std::to_string(pag) + "/1: " + m);
        // Compares the whole log. This works from case to case because every export empties it
        // first.
        EXPECT_EQ(log(), esperado);
        // Also requires the account's sequence to be 3 still, so no earlier case may have used up
        // a number.
        EXPECT_TRUE(intocado(pag));
    }
    EXPECT_TRUE(arquivos().empty());
}

// A transfer gets the modality check and checks 4 to 13 too, logged with key
// 0 and the destination's company: here account 11, without an agency digit.
TEST_F(BradescoGeneration, TransferGetsChecksFourToThirteen) {
    // Inserted by hand, because transferencia() names account 31, which is complete and would
    // pass.
    sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (10001, 300, 11, '01', '01', 30)");
    esperaCancelamento();
    EXPECT_EQ(gera(), RemittanceOutcome::Aborted);
    // Key 0 stands where a title would have its own key, since a transfer has none.
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "0/1: Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}));
}

// With the gate closed an invalid CNPJ is not logged; open, it stops the run.
TEST_F(BradescoGeneration, CnpjCpfCheckRunsOnlyWhenTheSettingIsOne) {
    // The correct check digits of 12.345.678/0001 are 95, so 90 is invalid.
    sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
        "VALUES (3, 'CNPJ INVALIDO LTDA', 'J', '12.345.678/0001-90')");
    // Only 1 opens the gate; 0, NULL and a missing row all leave it closed. The DELETE has to come
    // last, as the updates need a row to change.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 1", true},
        {"UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 0", false},
        {"UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = NULL", false},
        {"DELETE FROM TORVO.CONFIG_TORVO", false},
    };
    // `arquivo` counts the files written so far, not the cases: the three successful runs expect
    // the numbers 00, 01 and 02.
    int pag = 600, arquivo = 0;
    for (const auto& [configuracao, registra] : casos) {
        SCOPED_TRACE(configuracao);
        ++pag;
        sql(configuracao);
        pagamento(pag);
        titulo(pag, 3, "01", "10.00", kContaBradesco, {}, pag);
        const std::string numero = CompletaZeros(std::to_string(arquivo), 2);
        // The expected dialog depends on the gate, and has to be announced before the run.
        if (registra)
            esperaCancelamento();
        else
            esperaSucesso(numero);
        gera(pag);
        if (registra) {
            EXPECT_EQ(log(),
                      (std::vector<std::string>{std::to_string(pag) + "/3: CNPJ 12.345.678/0001-90 está inválido!"}));
        } else {
            // The invalid CNPJ leaves no trace, and the payment is sent.
            EXPECT_TRUE(log().empty());
            EXPECT_EQ(coluna("SITUACAO", pag), "E");
            // Raised only after a success, because the refused run wrote no file and used no
            // number.
            ++arquivo;
        }
    }
}

// Kind 99 is not empty, so the item checks let it pass and a file is written; it is the validation
// that stops it.
TEST_F(BradescoGeneration, UnknownModalityIsRefusedByTheValidation) {
    titulo(101, 1, "99", "10.00", kContaBradesco);
    dialogs_->Expect(DialogKind::Information,
                     "Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!");
    // A refused file ends the writer normally, so the outcome is Finished and does not prove that
    // anything was sent; the untouched payment below does.
    EXPECT_EQ(gera(), RemittanceOutcome::Finished);
    EXPECT_TRUE(intocado());
}

// A negative amount is logged with the row's keys and stops the run; a zero
// amount is sent.
TEST_F(BradescoGeneration, NegativeAmountIsLoggedAndZeroPasses) {
    // 100.00 less charges of 150.00 leaves -50.00 to pay.
    titulo(101, 1, "01", "100.00", kContaBradesco, {{"DESPESAS", "150"}});
    esperaCancelamento();
    EXPECT_EQ(gera(), RemittanceOutcome::Aborted);
    EXPECT_EQ(log(), (std::vector<std::string>{"101/1: Valor negativo não pode ser enviado ao banco!"}));
    // The run stops before a file is left behind, so the next one below still gets number 00.
    EXPECT_TRUE(arquivos().empty());
    EXPECT_TRUE(intocado());

    // A second payment, because the negative title stays in payment 300 and would stop that one
    // again.
    pagamento(301);
    titulo(102, 1, "01", "0", kContaBradesco, {}, 301);
    esperaSucesso();
    gera(301);
    const auto r = Registros(caminho());
    ASSERT_EQ(r.size(), 3u);
    // Both amounts of the zero title at once, 10 digits to pay and 15 gross.
    EXPECT_EQ(campo(r[1], 195, 219), zeros(25));
}

// EnvioComErro raises its error on the second detail, once the file is open, so the first title is
// there merely to get the writer that far.
TEST_F(BradescoGeneration, ConversionErrorWhileWritingLeavesNoFileAndReachesTheCaller) {
    titulo(101, 1, "01", "10.00", kContaBradesco);
    titulo(102, 1, "01", "20.00", kContaBradesco);
    EnvioComErro envio(300);
    platform::host::THostConfirmacao senha(true);
    // The writer is called directly: the export makes its own screens and would leave no place for
    // the double.
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(envio, senha), std::invalid_argument);
    // The partly written file must be gone, or the bank could be sent a file without its trailer.
    EXPECT_TRUE(arquivos().empty());
    EXPECT_TRUE(intocado());
    // The writer shows no message of its own; telling the user is left to whoever catches the
    // exception.
    EXPECT_TRUE(dialogs_->Shown().empty());
}

}  // namespace
}  // namespace remittance::testing
