// The Citibank writer: its PAY and TRL records position by position, a whole
// file of the kinds of item it sends, and a table of the cases its rules
// decide.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/ui/Dialogs.h"
#include "remittance/GeraPagamentoEletronicoCitiBank.h"
#include "remittance/tests/ProprioFixture.h"

namespace remittance::testing {
namespace {

namespace fs = std::filesystem;
using platform::host::RemittanceOutcome;

// Gives the writer the signature that gera expects: the form arrives as a pointer to a pointer and
// the writer takes it by reference.
void citibank(TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha) {
    GeraPagamentoEletronicoCitiBank(**envio, *senha);
}

const std::string kSucesso = " gerado !";

// The members are public because the case table further down works on the fixture from outside,
// through a Citibank& in its lambdas.
class Citibank : public ProprioFixture {
public:
    void SetUp() override {
        // The base set-up has to run first, since conta adds to what it prepares. The account
        // number "12345678" comes out as "0012345678" at 7-16 of the PAY record.
        ProprioFixture::SetUp();
        conta(745, "12345678", "CNAB 600");
    }
    // Every item has its payee, and one that pays into an account (not a
    // boleto) its agency and account: these, unless the case gives its own.
    void titulo(int seq, const std::string& modalidade, const std::string& valor, Colunas modalidadeCols = {},
                const Colunas& tituloCols = {}, int fornecedor = 1, int item = 0) {
        // try_emplace leaves a column alone when the case already gave it, even as NULL. That is
        // how a case can ask for a missing name or account; a plain assignment would overwrite it.
        // The map is taken by value, so the caller's columns do not change.
        modalidadeCols.try_emplace("RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'");
        modalidadeCols.try_emplace("CNPJ_FAVORECIDO", "'11.222.333/0001-81'");
        if (!modalidadeCols.count("LINHA_DIGITAVEL_BOLETO")) {
            modalidadeCols.try_emplace("CODIGO_AGENCIA_FORNECEDOR", "'0001'");
            modalidadeCols.try_emplace("CONTA_CORRENTE", "'123456'");
        }
        ProprioFixture::titulo(seq, modalidade, valor, modalidadeCols, tituloCols, fornecedor, item);
    }

    // Supplier 1's late title paid to an account at bank 341: gross 103.50,
    // fine 2.00, interest 1.50 (5 days at 0.30), so ValorItem 100.00.
    void atrasado(int seq, int item) {
        // ValorItem is the gross value less the additions: 103.50 - 2.00 - 1.50 = 100.00. The five
        // days run from the due date, 1 March, to the payment date, 6 March. Passing 0 as item
        // leaves the numbering to the fixture.
        titulo(seq, "071", "103.50",
               {{"CODIGO_COMPENSACAO", "'018'"},
                {"CODIGO_BANCO_FORNECEDOR", "'341'"},
                {"CODIGO_AGENCIA_FORNECEDOR", "'1234'"},
                {"CONTA_CORRENTE", "'123456'"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"},
                {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"}},
               {{"TIPO_DOCUMENTO", "'1'"},
                {"DATA_VENCIMENTO", "TO_DATE('01/03/2024','DD/MM/YYYY')"},
                {"MULTA", "2"},
                {"MORA_DIARIA", "0.3"}},
               1, item);
    }
    // An item to a Citibank account.
    void naCitibank(int seq, const std::string& banco, const std::string& valor) {
        // The bank code is quoted as text, so "745" and "0745" reach the database as different
        // values. The account has 11 digits on purpose, one more than the field at 434-443 holds.
        titulo(seq, "071", valor,
               {{"CODIGO_BANCO_FORNECEDOR", "'" + banco + "'"},
                {"CODIGO_AGENCIA_FORNECEDOR", "'0001'"},
                {"CONTA_CORRENTE", "'12345678901'"},
                {"CODIGO_FILIAL", "'12'"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'José da Silva'"},
                {"CNPJ_FAVORECIDO", "'529.982.247-25'"}},
               {}, 2);
    }
    // The dialog must be announced before gera runs, because the expectation has to be in place
    // when the writer shows its message.
    void esperaSucesso() { dialogs_->Expect(DialogKind::Information, "Arquivo " + caminho() + kSucesso); }
    // Renders one item's record directly, without generating a file, so the sequence number has to
    // be passed in. The default 2 is the number of the first PAY record in a file.
    std::string pay(double item, double sequencia = 2) { return registro(citibank::Pay(), item, sequencia); }
};

// The PAY record of the late title to bank 341, table by table.
std::vector<Trecho> payAtrasado() {
    // The stretches follow each other without a gap from 1 to 600, so the whole record is covered.
    // dir fills with zeros on the left and esq with blanks on the right. The value at 76-90 is
    // ValorItem, 100.00, and not the gross 103.50.
    return {
        {1, 3, "PAY"},
        {4, 6, "076"},
        {7, 16, "0012345678"},
        {17, 22, "240306"},
        {23, 25, "018"},
        {26, 40, dir("987", 15)},
        {41, 48, "00000002"},
        {49, 62, "11222333000181"},
        {63, 65, "BRL"},
        {66, 75, brancos(10)},
        {76, 90, dir("10000", 15)},
        {91, 96, zeros(6)},
        {97, 126, brancos(30)},
        {127, 156, brancos(30)},
        {157, 162, zeros(6)},
        {163, 164, "01"},
        {165, 166, "01"},
        {167, 246, esq("FORNECEDOR AcaO LTDA", 80)},
        {247, 276, esq("RUA DAS FLORES, 100", 30)},
        {277, 291, esq("SaO PAULO", 15)},
        {292, 293, "SP"},
        {294, 301, "01310100"},
        {302, 312, zeros(11)},
        {313, 315, "341"},
        {316, 319, "1234"},
        {320, 323, brancos(4)},
        {324, 338, dir("123456", 15)},
        {339, 339, " "},
        {340, 341, "01"},
        {342, 371, brancos(30)},
        {372, 386, brancos(15)},
        {387, 388, brancos(2)},
        {389, 398, zeros(10)},
        {399, 418, zeros(20)},
        {419, 433, zeros(15)},
        {434, 443, zeros(10)},
        {444, 445, "00"},
        {446, 448, "000"},
        {449, 498, zeros(50)},
        {499, 503, brancos(5)},
        {504, 548, brancos(45)},
        {549, 600, brancos(52)},
    };
}

TEST_F(Citibank, PayRecordsForAnotherBankAndForCitibankAndTheTrailer) {
    // The explicit item number 987 shows that 26-40 holds the item's number and not its position
    // in the payment. The second item, with no number given, is asked for as 1002.
    atrasado(1, 987);
    naCitibank(2, "745", "200");
    // This item is there for the trailer: it brings the count to 3 and the gross sum to 103.50 +
    // 200.00 + 50.25 = 353.75.
    titulo(3, "071", "50.25", {{"RAZAO_SOCIAL_FAVORECIDO", "'X'"}});
    const std::string outro = pay(987);
    ConfereRegistro(outro, 600, payAtrasado());
    // The worked record of the planning notes, as one text.
    EXPECT_EQ(outro, "PAY07600123456782403060180000000000009870000000211222333000181BRL" + brancos(10) +
                         "000000000010000000000" + brancos(60) + "0000000101FORNECEDOR AcaO LTDA" + brancos(60) +
                         "RUA DAS FLORES, 100" + brancos(11) + "SaO PAULO" + brancos(6) +
                         "SP01310100000000000003411234" + brancos(4) + "000000000123456 01" + brancos(47) + zeros(110) +
                         brancos(102));

    // Citibank's own account: zeros where another bank's account goes, the
    // account's first ten characters at 434-443 and "01".
    ConfereRegistro(pay(1002, 3), 600,
                    Com(payAtrasado(), {{23, 25, "000"},
                                        {26, 40, dir("1002", 15)},
                                        {41, 48, "00000003"},
                                        {49, 62, dir("52998224725", 14)},
                                        {76, 90, dir("20000", 15)},
                                        {167, 246, esq("JOSe DA SILVA", 80)},
                                        {247, 276, esq("AV. BRASIL, 2000", 30)},
                                        {277, 291, esq("CAMPINAS", 15)},
                                        {294, 301, "13010000"},
                                        {313, 315, "000"},
                                        {316, 319, "0000"},
                                        {324, 338, zeros(15)},
                                        {434, 443, "1234567890"},
                                        {444, 445, "01"},
                                        {446, 448, "012"}}));

    // No file is generated in this test, so nothing has added up the gross values and the sum is
    // set by hand. The item count, 3, is not set here.
    soma_ = 353.75;
    ConfereRegistro(registro(citibank::Trl(), 1003), 100,
                    {{1, 3, "TRL"},
                     {4, 18, dir("3", 15)},
                     {19, 33, dir("35375", 15)},
                     {34, 48, zeros(15)},
                     {49, 63, dir("3", 15)},
                     {64, 100, brancos(37)}});
    EXPECT_EQ(registro(citibank::Trl(), 1003),
              "TRL000000000000003000000000035375000000000000000000000000000003" + brancos(37));
}

// What the PAY record would write as zeros is missing: the item checks log
// it, no file is left and the payment stays unsent. An amount one digit
// wider than the PAY value field makes the file refused and renamed.
TEST_F(Citibank, AMissingValueIsRefusedAndAnAmountTooWideRenamesTheFile) {
    // Each pair is the SQL that spoils an otherwise good payment and the one message it must log.
    // The comparison is with a list of exactly one entry, so an extra message fails as well.
    const std::pair<const char*, const char*> casos[] = {
        {"UPDATE TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_BRUTO = NULL",
         "Título NF-1: valor do pagamento não informado(a)."},
        {"UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = NULL",
         "Item 1001 do pagamento não foi incluído no arquivo: o pagamento não tem data de pagamento!"},
        {"UPDATE TORVO_FIN.CONTA_CORRENTE SET NUMERO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 30",
         "Parâmetros da conta: conta corrente da empresa (NUMERO_CONTA) não informado(a)."},
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_AGENCIA_FORNECEDOR = NULL",
         "Título NF-1: agência do favorecido não informado(a)."},
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE = NULL",
         "Título NF-1: conta do favorecido não informado(a)."},
        // In the Citibank itself the account goes to 434-443, and is just as needed.
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '745', CONTA_CORRENTE = ' '",
         "Título NF-1: conta do favorecido não informado(a)."},
        // Who is paid, whatever validar_cnpj_cpf says of the check digits.
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = NULL",
         "Título NF-1: nome do favorecido não informado(a)."},
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = '  '",
         "Título NF-1: nome do favorecido não informado(a)."},
        {"UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CNPJ_FAVORECIDO = NULL",
         "Título NF-1: CPF/CNPJ do favorecido não informado(a)."},
        {"UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 0; "
         "UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CNPJ_FAVORECIDO = ' '",
         "Título NF-1: CPF/CNPJ do favorecido não informado(a)."},
    };
    for (const auto& [ajuste, mensagem] : casos) {
        SCOPED_TRACE(ajuste);
        // Rebuilding the fixture by hand gives each pair a clean database and directory; otherwise
        // the value removed by one pair would still be missing in the next. SetUp has already run
        // once before the test body, which is why TearDown comes first.
        TearDown();
        SetUp();
        titulo(1, "071", "10");
        // One statement, or several each ended by "; ".
        std::string resto = ajuste;
        // Runs the statements before the last "; " and erases each with its two-character
        // separator. For the pair with two updates, the first runs here and the second is what
        // remains in resto; a single statement skips the loop.
        for (std::size_t fim; (fim = resto.find("; ")) != std::string::npos; resto.erase(0, fim + 2))
            sql(resto.substr(0, fim));
        sql(resto);
        // The message is the same for each refusal, so only the log compared below tells which
        // check stopped the item.
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_EQ(gera(citibank), RemittanceOutcome::Aborted);
        EXPECT_EQ(registrados(), std::vector<std::string>{mensagem});
        EXPECT_TRUE(arquivos().empty());
        EXPECT_TRUE(intocado());
    }
    TearDown();
    SetUp();
    // In cents this is 1 followed by 15 zeros, 16 digits for a field of 15, so the record comes
    // out one column too long.
    titulo(1, "071", "10000000000000.00");
    dialogs_->Expect(DialogKind::Information, "Arquivo com erro na linha 1 (Tamanho inválido).");
    // A file refused by the validation still ends as Finished, unlike the Aborted of the item
    // checks. The refusal shows only in the dialog, the file's new name and the payment left
    // unsent.
    EXPECT_EQ(gera(citibank), RemittanceOutcome::Finished);
    EXPECT_EQ(arquivos(), std::vector<std::string>{caminho() + ".RECUSADO"});
    EXPECT_TRUE(intocado());
}

TEST_F(Citibank, AWholeFilePassesTheValidationAndMarksThePaymentSent) {
    // The amounts are chosen so that the two totals differ: gross 200 + 103.50 + 90 + 250 + 500 =
    // 1143.50, while the PAY records add up to 1140.00 because the late title is paid at 100.00.
    naCitibank(1, "745", "200");
    atrasado(2, 0);
    // A cashier's cheque is handed over at its branch: no agency, no account.
    titulo(3, "073", "90",
           {{"CODIGO_FILIAL", "'015'"},
            {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"},
            {"CODIGO_AGENCIA_FORNECEDOR", "NULL"},
            {"CONTA_CORRENTE", "NULL"}});
    // Giving LINHA_DIGITAVEL_BOLETO keeps titulo from adding a default agency and account, so the
    // boleto goes through the checks without them.
    titulo(4, "072", "250",
           {{"LINHA_DIGITAVEL_BOLETO", "'34191090080012345678901234567890199990000025000'"},
            {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"}});
    transferencia(5001, "071", "500");
    esperaSucesso();
    EXPECT_EQ(gera(citibank), RemittanceOutcome::Finished);
    const auto r = registros();
    // Four titles and one transfer give five PAY records, and the trailer makes six.
    ASSERT_EQ(r.size(), 6u);
    long long centavosPay = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i].size(), 600u);
        EXPECT_EQ(r[i].substr(0, 3), "PAY");
        // substr counts from zero, so offset 40 is column 41. The first PAY record has number 2,
        // hence i + 2.
        EXPECT_EQ(r[i].substr(40, 8), dir(std::to_string(i + 2), 8));
        centavosPay += std::stoll(r[i].substr(75, 15));
    }
    EXPECT_EQ(r[4].substr(25, 15), dir("5001", 15)) << "the transfer comes last";
    EXPECT_EQ(r[4].substr(75, 15), dir("50000", 15)) << "a transfer is paid at its gross value";
    // The typed line has 47 digits and the field 50, so three zeros go in front.
    EXPECT_EQ(r[3].substr(448, 50), dir("34191090080012345678901234567890199990000025000", 50));
    EXPECT_EQ(r[2].substr(445, 3), "015");
    // The trailer: the item count twice and the gross values, which exceed
    // the PAY amounts by the late title's additions.
    EXPECT_EQ(r[5].size(), 100u);
    EXPECT_EQ(r[5].substr(3, 15), dir("5", 15));
    EXPECT_EQ(r[5].substr(48, 15), dir("5", 15));
    EXPECT_EQ(r[5].substr(18, 15), dir("114350", 15));
    EXPECT_EQ(centavosPay, 114000);
    // The sum kept by the writer is the gross one, the same figure as in the trailer, and not the
    // total of the PAY amounts.
    EXPECT_DOUBLE_EQ(soma_, 1143.50);
    EXPECT_DOUBLE_EQ(total_, 1143.50);
    EXPECT_TRUE(marcadoEnviado());
    for (const auto& st : conn_->statementLog()) {
        // rfind with position 0 tests only the start of the text. An UPDATE is held to the tag
        // whether or not it has one, while a SELECT is looked at only when it already opens with a
        // PRG comment; other queries in the log are passed over.
        const bool doEscritor = st.sql.rfind("UPDATE ", 0) == 0 || st.sql.rfind("SELECT /*PRG", 0) == 0 ||
                                st.sql.rfind("Select /*PRG", 0) == 0;
        if (doEscritor) {
            EXPECT_NE(st.sql.find("/*PRG #7977*/"), std::string::npos) << st.sql;
        }
    }
}

// Each entry is a name and a body that gets a fixture of its own, so the cases do not depend on
// their order. GoogleTest accepts only letters, digits and underscores in the name of a
// parameterised test and wants it unique, so keep new names to that form.
const Caso<Citibank> kCasos[] = {
    {"TresItensTemSequencias2a4EQuantidade3",
     [](Citibank& t) {
         for (int i = 1; i <= 3; ++i) t.titulo(i, "071", "10", {{"RAZAO_SOCIAL_FAVORECIDO", "'F'"}});
         t.esperaSucesso();
         t.gera(citibank);
         const auto r = t.registros();
         ASSERT_EQ(r.size(), 4u);
         for (int i = 0; i < 3; ++i) EXPECT_EQ(r[i].substr(40, 8), "0000000" + std::to_string(i + 2));
         EXPECT_EQ(r[3].substr(3, 15), dir("3", 15));
         EXPECT_EQ(r[3].substr(48, 15), dir("3", 15));
     }},
    {"Banco745ContraBanco0745",
     [](Citibank& t) {
         t.naCitibank(1, "745", "10");
         t.naCitibank(2, "0745", "10");
         // The records are rendered one by one, so both get the default sequence number 2; only
         // the columns that depend on the bank are compared.
         const std::string citi = t.pay(1001), outro = t.pay(1002);
         EXPECT_EQ(citi.substr(312, 7), zeros(7));
         EXPECT_EQ(citi.substr(323, 15), zeros(15));
         // The 11-digit account is cut to its first ten digits, 1234567890, and followed by "01"
         // at 444-445.
         EXPECT_EQ(citi.substr(433, 12), "123456789001");
         // The bank is compared as text before it is cut: "0745" does not equal "745", so the item
         // takes the path of another bank and then shows "074" followed by the agency "0001".
         EXPECT_EQ(outro.substr(312, 7), "0740001") << "0745 is another bank, cut to 3";
         EXPECT_EQ(outro.substr(323, 15), "000012345678901");
         EXPECT_EQ(outro.substr(433, 12), zeros(10) + "00");
     }},
    {"TituloEmAtrasoPagaValorItemESomaOBruto",
     [](Citibank& t) {
         t.atrasado(1, 0);
         t.esperaSucesso();
         t.gera(citibank);
         // The same title gives two figures: 100.00 in its PAY record and 103.50 in the sum.
         EXPECT_EQ(t.registros().at(0).substr(75, 15), dir("10000", 15));
         EXPECT_DOUBLE_EQ(t.soma_, 103.50);
     }},
    {"DescontoPercentualComESemAbatimento",
     [](Citibank& t) {
         const Colunas desconto{{"TIPO_DESCONTO", "'P'"},
                                {"DESCONTO", "10"},
                                {"DATA_DESCONTO1", Citibank::kPagamento},
                                {"DATA_VENCIMENTO_ORIGINAL", "TO_DATE('08/03/2024','DD/MM/YYYY')"}};
         // emplace does not replace a column already in extra, so a title's own values win over
         // the shared discount.
         auto com = [&](Colunas extra) {
             for (const auto& [k, v] : desconto) extra.emplace(k, v);
             return extra;
         };
         // D1 = 10 % of 90; with a daily discount of 0.50 for the 3 days
         // from today to the due date, D2 = 1.50.
         t.titulo(1, "071", "90", {}, com({{"ABATIMENTO", "0"}, {"DESCONTO_DIARIO", "0"}}));
         // ValorItem adds the deductions back to the gross value. The first title gives 90 + 9 =
         // 99.00, this one 90 + 9 + 1.50 = 100.50, and the third 90 + 5 + 9 = 104.00, where the
         // daily 0.5 is ignored because there is an abatement.
         t.titulo(2, "071", "90", {}, com({{"ABATIMENTO", "0"}, {"DESCONTO_DIARIO", "0.5"}}));
         // The abatement is D1, the percentage D2, and no daily discount.
         t.titulo(3, "071", "90", {}, com({{"ABATIMENTO", "5"}, {"DESCONTO_DIARIO", "0.5"}}));
         EXPECT_EQ(t.pay(1001).substr(75, 15), dir("9900", 15));
         EXPECT_EQ(t.pay(1002).substr(75, 15), dir("10050", 15));
         EXPECT_EQ(t.pay(1003).substr(75, 15), dir("10400", 15));
     }},
    {"TransferenciaPagaOBrutoESoTemAChecagemDeModalidade",
     [](Citibank& t) {
         // An empty modality is the one thing that stops a transfer here. With "073" the same
         // transfer goes through although it has no branch, while a title with that modality and
         // no branch is refused.
         t.transferencia(5001, "", "500");
         t.dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(), std::vector<std::string>{"Modalidade de pagamento inválida ou não preenchida!"});
         t.sql("UPDATE TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET MODALIDADE_PAGAMENTO = '073'");
         t.esperaSucesso();
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Finished);
         EXPECT_TRUE(t.registrados().empty()) << "no branch check and no CNPJ check on a transfer";
         EXPECT_EQ(t.registros().at(0).substr(75, 15), dir("50000", 15));
     }},
    {"ConfiguracaoZeroNaoChecaCnpjENulaParaAntesDeTudo",
     [](Citibank& t) {
         // The last check digit is wrong, 80 for 81, so the title would be refused if the setting
         // were on.
         t.sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
         t.titulo(1, "071", "10");
         t.sql("UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = 0");
         t.esperaSucesso();
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Finished);
         EXPECT_TRUE(t.registrados().empty());
         // The first run left its file and its name on the payment. Both are cleared so that the
         // emptiness checks below speak only of the runs that follow.
         fs::remove(t.caminho());
         t.sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL");
         // The order matters: after the DELETE there would be no row left for the UPDATE to set to
         // NULL. A null setting and a missing row must end in the same error, raised before a file
         // or a log entry exists.
         for (const char* ajuste :
              {"UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = NULL", "DELETE FROM TORVO.CONFIG_TORVO"}) {
             t.sql(ajuste);
             try {
                 t.gera(citibank);
                 ADD_FAILURE() << ajuste << ": no error";
             } catch (const std::runtime_error& e) {
                 EXPECT_STREQ(e.what(), "A configuração validar_cnpj_cpf não está preenchida!");
             }
             EXPECT_TRUE(t.arquivos().empty()) << ajuste;
             EXPECT_TRUE(t.registrados().empty()) << ajuste;
         }
     }},
    {"LetraAcentuadaMinusculaSaiSemAcentoEMinuscula",
     [](Citibank& t) {
         // A capital accented letter becomes a plain capital and a small one a plain small letter,
         // while unaccented letters go to upper case: "Ção" gives "CaO".
         t.titulo(1, "071", "10", {{"RAZAO_SOCIAL_FAVORECIDO", "'José Ção'"}});
         EXPECT_EQ(t.pay(1001).substr(166, 80), esq("JOSe CaO", 80));
     }},
    {"SemItensEscolheONomePerguntaENaoGravaNada",
     [](Citibank& t) {
         // The file is there beforehand so that the name is found taken and the writer asks for
         // another. The answer, outro.rem, is never created, because a payment without items
         // writes nothing; the run still counts as Finished.
         std::ofstream(t.caminho()) << "antigo\r\n";
         t.dialogs_->Expect(DialogKind::Warning, "O arquivo " + t.caminho() + " já existe no diretório!");
         t.dialogs_->ExpectOpenFile().Answer(t.remessaDir() + "outro.rem");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Finished);
         EXPECT_EQ(t.arquivos(), std::vector<std::string>{t.caminho()});
         EXPECT_TRUE(t.intocado());
     }},
    {"LinhasAntigasDoLogCancelamAGeracao",
     [](Citibank& t) {
         t.titulo(1, "071", "10");
         t.sql(
             "INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
             "VALUES (77, 1, 'de outra geração')");
         t.dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
         // The usual gera would not do here: this variant leaves the log as it is, so the row
         // inserted above is still there. The title itself is good, and that old row alone cancels
         // the run and is the single row of the report.
         EXPECT_FALSE(t.geraSemLimparLog(citibank));
         EXPECT_EQ(t.reports_.Last().Report.Rows().size(), 1u);
         EXPECT_TRUE(t.arquivos().empty());
         EXPECT_TRUE(t.intocado());
     }},
    {"ChecagensNaOrdemEChequeAdministrativoSemFilial",
     [](Citibank& t) {
         t.sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
         // One title fails three checks at once, settled, supplier's CNPJ and missing branch, so
         // the log shows that the checks go on after a failure and in which order. The second
         // title uses supplier 2, whose number is valid, and adds only its modality message.
         t.titulo(1, "073", "10", {}, {{"DATA_BAIXA", Citibank::kPagamento}});
         t.titulo(2, "", "10", {}, {}, 2);
         t.dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(),
                   (std::vector<std::string>{"Título já está liquidado!", "CNPJ 11.222.333/0001-80 está inválido!",
                                             citibank::kFilialNaoInformada,
                                             "Modalidade de pagamento inválida ou não preenchida!"}));
         EXPECT_TRUE(t.arquivos().empty());
     }},
    // The supplier's name does not stand in for the favoured party's: the
    // title is refused rather than paid to a blank name.
    {"SemFavorecidoRecusaOTituloSemUsarOFornecedor",
     [](Citibank& t) {
         // The explicit NULL keeps titulo from filling in its default name.
         t.titulo(1, "071", "10", {{"RAZAO_SOCIAL_FAVORECIDO", "NULL"}});
         t.dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(), std::vector<std::string>{"Título NF-1: nome do favorecido não informado(a)."});
         EXPECT_TRUE(t.arquivos().empty());
     }},
    {"ValorNegativoAlargaORegistroEAValidacaoRecusa",
     [](Citibank& t) {
         // Expenses count as an addition, so ValorItem is 1 - 5 = -4. The minus sign takes a
         // column of its own and the record grows from 600 to 601. The item checks log nothing;
         // only the length check on the file catches it.
         t.titulo(1, "071", "1", {}, {{"DESPESAS", "5"}});
         t.dialogs_->Expect(DialogKind::Information, "Arquivo com erro na linha 1 (Tamanho inválido).");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Finished);
         EXPECT_TRUE(t.registrados().empty());
         EXPECT_EQ(t.registros().at(0).size(), 601u);
         EXPECT_TRUE(t.intocado());
     }},
    {"ContaCitibankComLeiauteCnab240ERecusadaPelaLargura",
     [](Citibank& t) {
         // The layout name changes while the bank stays 745, so the Citibank writer still runs,
         // and the width of its first record is what gets the file refused.
         t.sql(
             "UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 240' "
             "WHERE SEQUENCIAL_CONTA_CORRENTE = 30");
         t.titulo(1, "071", "10");
         t.dialogs_->Expect(DialogKind::Information, "Arquivo com erro na linha 1 (Tamanho inválido).");
         EXPECT_EQ(t.gera(citibank), RemittanceOutcome::Finished);
         EXPECT_TRUE(t.intocado());
     }},
};

// Joins the fixture to the case table, so that each case runs as a separate test with its own
// set-up and tear-down.
class CitibankCasos : public Citibank, public ::testing::WithParamInterface<Caso<Citibank>> {};

TEST_P(CitibankCasos, Caso) { GetParam().roda(*this); }

INSTANTIATE_TEST_SUITE_P(Citibank, CitibankCasos, ::testing::ValuesIn(kCasos), NomeDoCaso<Citibank>());

}  // namespace
}  // namespace remittance::testing
