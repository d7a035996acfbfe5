// Whole Itaú generations on the embedded database: records per modality and
// their numbering, batch trailers by batch kind, the item checks, the file
// name and the question repeated while the chosen name exists.
#include <filesystem>
#include <fstream>

#include "cnab240/tests/itau/ItauGenerationFixture.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Component.h"

namespace cnab240::testing {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

// A credit to an account at bank 237, not at the paying bank 341. The values carry their SQL
// quotes because titulo inserts them as they are.
const std::map<std::string, std::string> kCredito = {{"CODIGO_BANCO_FORNECEDOR", "'237'"},
                                                     {"CODIGO_AGENCIA_FORNECEDOR", "'1234'"},
                                                     {"CONTA_CORRENTE", "'99887'"},
                                                     {"DIGITO_CONTA_CORRENTE", "'6'"},
                                                     {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação'"},
                                                     {"TIPO_PESSOA_FAVORECIDO", "'J'"},
                                                     {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"}};
// Replaces or adds entries in a copy, so kCredito keeps its values for the other cases. With
// {"CODIGO_AGENCIA_FORNECEDOR", "NULL"} it gives the same credit without an agency.
std::map<std::string, std::string> com(std::map<std::string, std::string> base,
                                       const std::map<std::string, std::string>& trocas) {
    for (const auto& [k, v] : trocas) base[k] = v;
    return base;
}

// Follows one successful run through all its results: records, trailer sums, file name, payment
// status, account sequence and the text of the item query.
TEST_F(ItauGeneration, OneBatchOfTwoCreditsIsNamedCountedAndMarkedSent) {
    pagamento(300);
    titulo(300, 1, "01", "100.00", kCredito);
    titulo(300, 2, "01", "50.25", kCredito);
    esperaSucesso("PG151200.REM");
    gera(300);

    const V recs = registros("PG151200.REM");
    // Each credit gives a segment A and a segment B, and the sequence runs on over the items
    // instead of starting again at the second one.
    EXPECT_EQ(formas(recs), (V{"0", "1", "A00001", "B00002", "A00003", "B00004", "5", "9"}));
    // Six records in the batch: its header, four details and this trailer.
    EXPECT_EQ(recs[6].substr(17, 6), "000006");
    // 100.00 + 50.25 = 150.25, written as 15025 in 18 digits.
    EXPECT_EQ(recs[6].substr(23, 18), "000000000000015025");
    // One batch and eight records; unlike the batch count, this one includes the file's header and
    // trailer.
    EXPECT_EQ(recs[7].substr(17, 12), "000001000008");
    // Title 1 has the item key 1 + 1000 = 1001, left-aligned in 20 positions.
    EXPECT_EQ(recs[2].substr(73, 20), "1001                ") << "the own number has no prefix";
    EXPECT_EQ(coluna(300, "SITUACAO"), "E");
    // The name is stored without its extension. It is made of PG, the generation day 15/12 and a
    // counter that starts at 00.
    EXPECT_EQ(coluna(300, "NOME_ARQUIVO"), "PG151200");
    EXPECT_EQ(sequencia(), "4");
    // ASSERT and not EXPECT: with fewer than two lines, end() − 2 below would point before the
    // start of the vector.
    ASSERT_GE(sqlArquivo_.size(), 2u);
    // The item query must filter by both keys of the batch; with one missing, an item could turn
    // up in batches of another service type or modality.
    EXPECT_EQ(V(sqlArquivo_.end() - 2, sqlArquivo_.end()),
              (V{"WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC", "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "}));
}

// Each modality is run as a payment of its own with one item of 100.00, so the file holds one
// batch and the whole list of records can be compared.
TEST_F(ItauGeneration, RecordsOfOneItemPerModalityWithTheOwnNumberInItsFirstRecord) {
    struct Case {
        const char* modalidade;
        std::map<std::string, std::string> colunas;
        V detalhes;
        int inicioNossoNumero;  // position of the own number in the first record
        const char* trailer;    // positions 42-59 of the batch trailer
    };
    // 77 characters is the longest QR code accepted; the checks further down refuse 78.
    const std::string qr77 = "'" + std::string(77, 'Q') + "'";
    // Positions 42-59 show the kind of trailer. For 13 a 15-digit total, 000000000010000, ends at
    // position 56 and three blanks follow. For 17 the first ten digits are the end of the 14-digit
    // amount in 38-51 (0000010000, so 100.00), and the other eight begin the next amount. For the
    // other three modalities these positions are zero.
    const std::vector<Case> cases = {
        {"47",
         {{"PIX_QRCODE", qr77}, {"CODIGO_ISPB", "'60701190'"}},
         {"A00001", "B00002", "J00003", "J5200004"},
         74,
         "000000000000000000"},
        {"45",
         {{"TIPO_CHAVE_PIX", "'02'"}, {"CHAVE_PIX", "'pix@fornecedor.com'"}},
         {"A00001", "B00002"},
         74,
         "000000000000000000"},
        {"30",
         {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"FATOR_VENCIMENTO", "'9999'"}, {"CAMPO_LIVRE", "'12345'"}},
         {"J00001", "J5200002", "B00003"},
         183,
         "000000000000000000"},
        {"13",
         {{"LINHA_DIGITAVEL_BOLETO", "'836900000015003800481008009165330001200000000100'"}},
         {"O00001"},
         175,
         "000000000010000   "},
        {"17", {{"CODIGO_PARAMETRO_PAG_INSS", "'2100'"}}, {"N00001", "B00002"}, 196, "000001000000000000"},
    };
    // Serves as payment key and title key, so the cases do not collide although they share one
    // database.
    int pag = 400;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.modalidade);
        pagamento(pag);
        titulo(pag, pag, k.modalidade, "100.00", k.colunas);
        // The counter in the name rises with each file of the day: payment 400 writes
        // PG151200.REM, 401 writes PG151201.REM. A case that failed to write its file would
        // therefore upset the names of the later ones.
        const std::string nome = "PG1512" + std::string(pag == 400 ? "00" : "0" + std::to_string(pag - 400)) + ".REM";
        esperaSucesso(nome);
        gera(pag);
        const V recs = registros(nome);
        V esperado{"0", "1"};
        // The details stand between the two headers and the two trailers, so recs[2] is the first
        // detail.
        esperado.insert(esperado.end(), k.detalhes.begin(), k.detalhes.end());
        esperado.insert(esperado.end(), {"5", "9"});
        EXPECT_EQ(formas(recs), esperado);
        // The length holds for each record type, headers and trailers included.
        for (const auto& r : recs) EXPECT_EQ(r.size(), 240u) << r;
        // The table gives positions from one, hence the − 1. For payment 400 the item key is 1400,
        // padded with blanks to 20.
        EXPECT_EQ(recs[2].substr(static_cast<std::size_t>(k.inicioNossoNumero - 1), 20),
                  platform::utf8::padRight(std::to_string(pag + 1000), 20));
        // With a single batch its trailer is the last record but one.
        const std::string& trailer = recs[recs.size() - 2];
        // The details plus the batch's own header and trailer: four details for 47 give 000006.
        EXPECT_EQ(trailer.substr(17, 6), remittance::CompletaZeros(std::to_string(k.detalhes.size() + 2), 6));
        EXPECT_EQ(trailer.substr(41, 18), k.trailer);
        EXPECT_EQ(coluna(pag, "SITUACAO"), "E");
        ++pag;
    }
}

// Four taxes in one payment give four batches, whose trailers treat the same kind of extra amount
// differently.
TEST_F(ItauGeneration, TributeBatchTrailersCarryTheirOwnSums) {
    pagamento(300);
    titulo(300, 1, "17", "100.00");  // GPS
    titulo(300, 2, "16", "50.00");   // DARF
    titulo(300, 3, "25", "80.00");   // IPVA
    titulo(300, 4, "27", "30.00");   // DPVAT
    // Other charges of 2,00 on the GPS; rebates on both vehicle taxes.
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DESPESAS = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // IPVA and DPVAT both add the rebate back to the total, 80.00 + 5.00 = 85.00 and 30.00 + 3.00
    // = 33.00, but the trailer shows it in column 38-51 for IPVA (500) and leaves zeros there for
    // DPVAT.
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET ABATIMENTO = 5 WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET ABATIMENTO = 3 WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    esperaSucesso("PG151200.REM");
    gera(300);

    const V recs = registros("PG151200.REM");
    V trailers;
    // Keeps batch number, record count and the four amounts of 14 digits in positions 24-79. For
    // the GPS, 100.00 less the charges of 2.00 gives 9800, with 200 as additions. The batches
    // follow the modality and not the order of insertion, so the DARF, 16, comes first.
    for (const auto& r : recs)
        if (r[7] == '5') trailers.push_back(r.substr(3, 4) + ":" + r.substr(17, 6) + ":" + r.substr(23, 56));
    // Batches by modality: 16, 17, 25, 27. Total, column 38-51, additions, total.
    EXPECT_EQ(trailers, (V{
                            "0001:000004:00000000005000"
                            "00000000000000"
                            "00000000000000"
                            "00000000005000",
                            "0002:000004:00000000009800"
                            "00000000009800"
                            "00000000000200"
                            "00000000009800",
                            "0003:000004:00000000008500"
                            "00000000000500"
                            "00000000000000"
                            "00000000008500",
                            "0004:000004:00000000003300"
                            "00000000000000"
                            "00000000000000"
                            "00000000003300",
                        }));
    // Four batches of four records (header, two details, trailer) plus the file's header and
    // trailer: 4 × 4 + 2 = 18.
    EXPECT_EQ(recs.back().substr(17, 12), "000004000018");
}

// A trailer's layout depends on the kind of the batch's items. The second batch here has none, so
// its trailer shows what the kind is when no item sets it.
TEST_F(ItauGeneration, BatchKindIsKeptByABatchWithoutItems) {
    struct Case {
        const char* primeiro;  // modality of the first batch, with one item of its own
        const char* fim;       // positions 42-59 of the empty second batch's trailer
    };
    // A bill batch leaves kind "O": 15-digit total at 42-56, blanks after.
    // A first batch without items leaves no kind: the credit layout.
    const std::vector<Case> cases = {{"13", "000000000000000   "}, {"99", "000000000000000000"}};
    int pag = 500;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.primeiro);
        pagamento(pag);
        // For 99 the payment stays without items, so neither batch has one.
        if (std::string(k.primeiro) == "13") titulo(pag, pag, "13", "10.00", {{"LINHA_DIGITAVEL_BOLETO", "'8369'"}});
        // Replaces the host's batch query with two fixed batches; 41 with service type 98 matches
        // no item. The first SELECT gives the column names, ORDER BY 1 keeps batch 1 in front, and
        // the condition on :SEQUENCIAL_PAGAMENTO keeps the parameter in the text while letting
        // both rows through.
        sqlLote_ = std::string("SELECT * FROM (SELECT 1 NUMERO_LOTE, 2 QTDE_LOTES, '") + k.primeiro +
                   "' MODALIDADE_PAGAMENTO, '20' FINALIDADE_DOC FROM DUAL UNION ALL "
                   "SELECT 2, 2, '41', '98' FROM DUAL) L WHERE :SEQUENCIAL_PAGAMENTO > 0 ORDER BY 1";
        const std::string nome = pag == 500 ? "PG151200.REM" : "PG151201.REM";
        // The success dialog is expected here alone, as the frame run on its own shows none.
        if (std::string(k.primeiro) == "13") {
            esperaSucesso(nome);
            gera(pag);
        } else {
            // No item at all: the flow refuses the payment; the frame's batches are still these.
            geraSoOQuadro(pag, nome);
        }
        const V recs = registros(nome);
        ASSERT_GE(recs.size(), 2u);
        // The empty batch is the last one, so its trailer stands just before the file trailer.
        const std::string& vazio = recs[recs.size() - 2];
        // Positions 4-8: batch 0002 and record type 5.
        EXPECT_EQ(vazio.substr(3, 5), "00025");
        // Header and trailer alone, as no detail was written.
        EXPECT_EQ(vazio.substr(17, 6), "000002");
        EXPECT_EQ(vazio.substr(41, 18), k.fim);
        ++pag;
    }
}

// The batch query fails when it is opened, after the payment itself has been found in order. The
// error must reach the caller, and file, status and sequence must be as before the run.
TEST_F(ItauGeneration, FailureOpeningTheBatchesEndsAsAFailureWithNoFileNorPaymentMarkedSent) {
    pagamento(300);
    titulo(300, 1, "01", "10.00", kCredito);
    // Names a table that does not exist, so the database itself raises the error.
    sqlLote_ = "SELECT * FROM TORVO_FIN.LOTE_QUE_NAO_EXISTE WHERE :SEQUENCIAL_PAGAMENTO > 0";
    // No success or cancel dialog is announced, as the run must end in the exception.
    EXPECT_ANY_THROW(gera(300));
    EXPECT_FALSE(fs::exists(remessaDir() + "PG151200.REM"));
    EXPECT_EQ(coluna(300, "SITUACAO"), "A");
    EXPECT_EQ(sequencia(), "3");
}

// Each case spoils one thing in payment 600, and the run must then end the same way: messages
// logged, one report, no file, and payment and sequence unchanged.
TEST_F(ItauGeneration, InconsistentItemsAreReportedAndNoFileIsWritten) {
    // prepara runs after the tables are emptied and payment 600 is made. mensagens is the full
    // content of the log, in order, so an additional message fails the case too.
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        V mensagens;
    };
    const std::vector<Case> cases = {
        {"settled title",
         [this] {
             titulo(600, 1, "01", "10.00", kCredito);
             // The title must be there first, or the UPDATE would change no row.
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY') "
                 "WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {"Título já está liquidado!"}},
        {"supplier's CNPJ",
         [this] {
             titulo(600, 1, "01", "10.00", kCredito);
             // The check digits of this number work out to 81, so the 80 makes it invalid.
             // Spoiling the supplier lasts beyond the case, and the loop puts it back.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CNPJ 11.222.333/0001-80 está inválido!"}},
        {"supplier's CPF",
         [this] {
             titulo(600, 1, "01", "10.00", kCredito);
             // TIPO_PESSOA F makes the same column be read as a CPF. Its check digits work out to
             // 25, not 24.
             sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'F', CGC = '529.982.247-24' WHERE CODIGO_FORNECEDOR = 1");
         },
         {"CPF 529.982.247-24 está inválido!"}},
        {"title without modality",
         [this] { titulo(600, 1, " ", "10.00", kCredito); },
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!",
          "Modalidade de pagamento inválida ou não preenchida!"}},
        {"transfer without modality",
         [this] { transferencia(600, 77, " ", "10.00"); },
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"title without service type",
         [this] { titulo(600, 1, "01", "10.00", kCredito, "NULL"); },
         {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        // A transfer without one would be in no batch of this layout, left out of a file reported as complete.
        {"transfer without service type",
         [this] { transferencia(600, 77, "01", "10.00", "NULL"); },
         {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        // The layout's own check, and the one rule that names the title.
        {"bill without its typed line",
         [this] { titulo(600, 1, "19", "10.00"); },
         {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
          "Título NF-1: linha digitável não informado(a)."}},
        {"modality Itaú does not serve",
         [this] { titulo(600, 1, "11", "10.00"); },
         {"Modalidade de pagamento 11 não é atendida por este leiaute de remessa!"}},
        {"QR code over 77 characters",
         [this] {
             // One character more than the longest code accepted above.
             titulo(600, 1, "47", "10.00", {{"PIX_QRCODE", "'" + std::string(78, 'Q') + "'"}});
         },
         {"O QR Code PIX tem 78 caracteres; o leiaute Itaú aceita 77!"}},
        // A random key has 36 characters; J-52 holds 32.
        {"random PIX key of 36 characters",
         [this] {
             // The QR code is present, so the key's length is the one thing wrong.
             titulo(600, 1, "47", "10.00",
                    {{"PIX_QRCODE", "'QR'"}, {"CHAVE_PIX", "'123e4567-e89b-12d3-a456-426614174000'"}});
         },
         {"A chave PIX tem 36 caracteres; o leiaute Itaú aceita 32!"}},
        // A PIX by key without it, or by QR code without its text, would credit no one.
        {"PIX by key without the key",
         [this] {
             // The kind of key alone is not enough; CHAVE_PIX is left out.
             titulo(600, 1, "45", "10.00", {{"TIPO_CHAVE_PIX", "'02'"}});
         },
         {"Título NF-1: chave PIX não informado(a)."}},
        {"PIX by QR code without its text",
         [this] {
             // A text of blanks counts as missing, so filling the column is not sufficient.
             titulo(600, 1, "47", "10.00", {{"PIX_QRCODE", "' '"}});
         },
         {"Título NF-1: QR Code PIX não informado(a)."}},
        {"transfer credit without agency",
         [this] {
             // com changes one field of the valid credit, so the message can come from the agency
             // alone.
             titulo(600, 1, "41", "10.00", com(kCredito, {{"CODIGO_AGENCIA_FORNECEDOR", "NULL"}}));
         },
         {"Título NF-1: agência do favorecido não informado(a)."}},
        {"Itaú credit without account",
         [this] {
             // Bank 341 is the paying bank itself, so this covers a credit within the bank, where
             // the account is still required.
             titulo(600, 1, "01", "10.00",
                    com(kCredito, {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CONTA_CORRENTE", "NULL"}}));
         },
         {"Título NF-1: conta do favorecido não informado(a)."}},
        {"DARF Simples without revenue",
         [this] { titulo(600, 1, "18", "10.00"); },
         {"Receita bruta acumulada não informada para DARF Simples!"}},
        // Amounts a segment writes as they are: a negative one would carry its minus sign to the bank.
        {"negative fine in a boleto's segment J",
         [this] {
             // CAMPO_LIVRE is filled so that the negative fine is what stops the payment.
             titulo(600, 1, "31", "10.00", {{"CAMPO_LIVRE", "'12345'"}});
             sql("UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = -2 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
         },
         {remittance::kValorNegativo}},
        {"negative document value in a boleto's barcode",
         [this] {
             // The title's own amount stays at 10.00; just the value meant for the barcode is
             // negative.
             titulo(600, 1, "30", "10.00", {{"VALOR_DOCUMENTO", "-10"}, {"CAMPO_LIVRE", "'12345'"}});
         },
         {remittance::kValorNegativo}},
        {"negative gross revenue of a DARF Simples",
         [this] {
             // The revenue is filled in, so the check for a missing one passes and the check on
             // the sign has to catch it.
             titulo(600, 1, "18", "10.00", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "-1000"}});
         },
         {remittance::kValorNegativo}},
        {"negative fee in the tribute segment B of a GARE",
         [this] {
             titulo(600, 1, "22", "10.00", {{"VALOR_HONORARIO", "-1"}});
         },
         {remittance::kValorNegativo}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nome);
        // Payment 600 is built again for each case. The rows go in the order items, modalities,
        // titles, payment, so that nothing still refers to a row when it is deleted.
        sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE");
        sql("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        sql("DELETE FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 600");
        // Without this the messages of the previous case would appear in the comparison of log()
        // below.
        sql("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
        // Undoes the CNPJ and CPF cases, which change the shared supplier; otherwise the later
        // cases would log an invalid document as well.
        sql("UPDATE TORVO_MAT.FORNECEDOR SET TIPO_PESSOA = 'J', CGC = '11.222.333/0001-81' WHERE CODIGO_FORNECEDOR = 1");
        pagamento(600);
        k.prepara();
        // The report service keeps the reports of all earlier cases, so the count is compared with
        // this value.
        const std::size_t relatorios = reports_.Reports.size();
        // Announced before the run, because the dialog appears while gera is working.
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(gera(600), platform::ui::EAbort);
        EXPECT_EQ(log(), k.mensagens);
        // One report per run, even where two messages were logged.
        EXPECT_EQ(reports_.Reports.size(), relatorios + 1);
        EXPECT_EQ(remittance::ErroRemessa, 1);
        // The whole folder is checked, so a file under an unexpected name would be noticed too.
        EXPECT_TRUE(fs::is_empty(remessaDir()));
        EXPECT_EQ(coluna(600, "SITUACAO"), "A");
        EXPECT_EQ(sequencia(), "3");
    }
}

// The same invalid supplier is sent under four settings: with 1 the payment is refused, with 0,
// NULL and 2 it goes through.
TEST_F(ItauGeneration, SupplierDocumentIsCheckedOnlyWhenTheSettingIsOne) {
    struct Case {
        const char* valor;
        bool checa;
    };
    const std::vector<Case> cases = {{"1", true}, {"0", false}, {"NULL", false}, {"2", false}};
    // Set once before the loop, so the setting is the one thing that changes between the cases.
    sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '11.222.333/0001-80' WHERE CODIGO_FORNECEDOR = 1");
    // A new payment for each case, since a successful run leaves its payment marked as sent.
    int pag = 700;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.valor);
        sql(std::string("UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = ") + k.valor);
        sql("DELETE FROM TORVO_FIN.LOG_REMESSA_PAGFOR");
        pagamento(pag);
        titulo(pag, pag, "01", "10.00", kCredito);
        if (k.checa) {
            dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
            EXPECT_THROW(gera(pag), platform::ui::EAbort);
        } else {
            // Matches on the end of the message alone, because the file's counter depends on how
            // many cases have written a file before.
            dialogs_->Expect(DialogKind::Information, " gerado !");
            gera(pag);
            EXPECT_EQ(coluna(pag, "SITUACAO"), "E");
        }
        ++pag;
    }
}

// The first round ends by cancelling, the second by choosing a free name for the same payment,
// which the cancelled round must have left usable.
TEST_F(ItauGeneration, FileNameIsAskedAgainWhileTheChosenOneExistsAndCancelEndsSilently) {
    pagamento(300);
    titulo(300, 1, "01", "10.00", kCredito);
    // Both names are taken in advance: the proposed one and the first answer. Each temporary
    // stream closes at the end of its statement, so the files exist before the run.
    for (const char* existente : {"PG151200.REM", "OUTRO.REM"}) std::ofstream(remessaDir() + existente) << "x";
    const std::string aviso = " já existe no diretório! Por favor, digite outro nome!";
    // Warnings and file dialogs must alternate in this order: the check is repeated for the name
    // just chosen, not made once.
    dialogs_->Expect(DialogKind::Warning, "O arquivo " + remessaDir() + "PG151200.REM" + aviso);
    dialogs_->ExpectOpenFile().Answer(remessaDir() + "OUTRO.REM");
    dialogs_->Expect(DialogKind::Warning, "O arquivo " + remessaDir() + "OUTRO.REM" + aviso);
    dialogs_->ExpectOpenFile().Cancel();
    // Cancelling aborts without another dialog; a further message would have no expectation here.
    EXPECT_THROW(gera(300), platform::ui::EAbort);
    EXPECT_EQ(coluna(300, "SITUACAO"), "A");
    // An empty text means that no announced dialog is left over, so the second round starts with
    // none pending.
    EXPECT_EQ(dialogs_->Verify(), "");

    // The two files are still there, so the second round meets the same warnings before LIVRE.REM
    // ends the loop.
    dialogs_->Expect(DialogKind::Warning, "PG151200.REM" + aviso);
    dialogs_->ExpectOpenFile().Answer(remessaDir() + "OUTRO.REM");
    dialogs_->Expect(DialogKind::Warning, "OUTRO.REM" + aviso);
    dialogs_->ExpectOpenFile().Answer(remessaDir() + "LIVRE.REM");
    esperaSucesso("LIVRE.REM");
    gera(300);
    // File header, batch header, segments A and B of the one credit, and the two trailers.
    EXPECT_EQ(registros("LIVRE.REM").size(), 6u);
    // The payment keeps the name that was chosen, not the one first proposed.
    EXPECT_EQ(coluna(300, "NOME_ARQUIVO"), "LIVRE");
}

}  // namespace
}  // namespace cnab240::testing
