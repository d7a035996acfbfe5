// The Unibanco 320 writer: its header, trailer and nine detail layouts
// position by position, a whole file with one item per layout, the control
// number through the embedded engine, and a table of the cases its rules
// decide.
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/db/TQuery.h"
#include "remittance/DetalhesUnibanco.h"
#include "remittance/GeraPagamentoEletronicoUnibanco.h"
#include "remittance/tests/ProprioFixture.h"

namespace remittance::testing {
namespace {

using platform::host::RemittanceOutcome;
using namespace remittance::unibanco;

// Adapts the writer, which takes references, to the callback that gera and geraSemLimparLog run.
// Both levels of envio are dereferenced, so neither may be null when the callback is called.
void unibancoWriter(TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha) {
    GeraPagamentoEletronicoUnibanco(**envio, *senha);
}

// clang-format off
const Colunas kContaUnibanco{{"CODIGO_BANCO_FORNECEDOR", "'409'"},    {"CODIGO_AGENCIA_FORNECEDOR", "'0001'"},
                             {"CONTA_CORRENTE", "'1234567890'"},      {"DIGITO_CONTA_CORRENTE", "'7'"},
                             {"DIGITO_AGENCIA_FORNECEDOR", "'3'"},    {"CODIGO_COMPENSACAO", "'5'"},
                             {"FINALIDADE_DOC", "'1'"},               {"NOME_BANCO_FORNECEDOR", "'Unibanco'"},
                             {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"},
                             {"TIPO_PESSOA_FAVORECIDO", "'J'"},       {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"},
                             {"DESCRICAO_MODALIDADE", "'Crédito Conta Corrente'"}};
// clang-format on

Colunas com(Colunas base, const Colunas& trocas) {
    // The values are SQL expressions, quotes included, so "NULL" or a TO_DATE call works as well
    // as a literal. base is a copy: kContaUnibanco stays as it is, an existing column is replaced
    // and a new one is added.
    for (const auto& [k, v] : trocas) base[k] = v;
    return base;
}

// Adds to the shared fixture a paying account at bank 409, the nine-item payment and short forms
// of the calls the tests repeat. The members are public because the lambdas of kCasos, which are
// not members, call them on the fixture they receive.
class Unibanco : public ProprioFixture {
public:
    // The base set-up runs before the account is registered. Account 456789 then returns at 30-35
    // of the header and inside positions 2-12 of the details.
    void SetUp() override {
        ProprioFixture::SetUp();
        conta(409, "456789", "CNAB 320");
    }

    // One item per layout, each of the kind the layout sends; every account,
    // agency and reference is digits only.
    void noveItens() {
        // The last argument is the key by which detalhe finds the item, and it is printed at
        // 68-82. Where it is left out the key is 1000 plus the first argument, so title 1 of the
        // case table is item 1001.
        titulo(1, "01", "100", kContaUnibanco, {{"NUMERO_TITULO", "'1234-5/6'"}}, 1, 987);
        // A person instead of a company: type 'F' gives "01" at 281-282 where 'J' gives "02", and
        // the CPF loses its punctuation and is filled with zeros to 14 digits. The accents in the
        // name and in the title number test the text conversion.
        titulo(2, "02", "150",
               com(kContaUnibanco, {{"CODIGO_COMPENSACAO", "'7'"},
                                    {"FINALIDADE_DOC", "'3'"},
                                    {"RAZAO_SOCIAL_FAVORECIDO", "'José da Silva'"},
                                    {"TIPO_PESSOA_FAVORECIDO", "'F'"},
                                    {"CNPJ_FAVORECIDO", "'529.982.247-25'"}}),
               {{"NUMERO_TITULO", "'nf-2/á'"}}, 2, 2002);
        // The reference mixes letters, a dash and an accent with digits: 'OC-123á4' must reach
        // 220-234 as 1234 filled with zeros. The original due date differs from the payment date,
        // so the record shows which of the two it took.
        titulo(3, "03", "80", com(kContaUnibanco, {{"FINALIDADE_DOC", "'2'"}, {"NUMERO_TITULO_BANCO", "'OC-123á4'"}}),
               {{"DATA_VENCIMENTO_ORIGINAL", "TO_DATE('10/03/2024','DD/MM/YYYY')"}}, 1, 3003);
        // This item has no account columns at all, so the ten account positions 41-50 must come
        // out as zeros, and they count as zeros in the control number too.
        titulo(4, "04", "60",
               {{"CODIGO_BANCO_FORNECEDOR", "'409'"},
                {"CODIGO_AGENCIA_FORNECEDOR", "'0002'"},
                {"CODIGO_COMPENSACAO", "'3'"},
                {"FINALIDADE_DOC", "'1'"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"},
                {"TIPO_PESSOA_FAVORECIDO", "'J'"},
                {"CNPJ_FAVORECIDO", "'11.222.333/0001-81'"}},
               {{"NUMERO_TITULO", "'NF-4'"}}, 1, 4004);
        // The value and the revenue are chosen to give a percentage that needs rounding: 1234.56
        // of 100000 is 1.23456%, written in hundredths as 00123. The fine of 12.34 has its own
        // field at 150-162 and is not added to the item's value.
        titulo(5, "05", "1234.56",
               {{"NOME_CONTRIBUINTE", "'Indústria Ação Ltda'"},
                {"ID_CONTRIBUINTE", "'12.345.678/0001-95'"},
                {"CODIGO_RECEITA_TRIBUTO", "'6106'"},
                {"EXERCICIO", "'2024'"},
                {"VALOR_RECEITA_BRUTA_ACUMULADA", "100000"},
                {"CODIGO_COMPENSACAO", "'1'"},
                {"FINALIDADE_DOC", "'1'"}},
               {{"MULTA", "12.34"}}, 1, 5005);
        // EXERCICIO holds six digits here, month and year, and is filled to eight as 00032024. The
        // seven-digit reference goes to the 17 positions from 33 and also feeds the control
        // number.
        titulo(6, "06", "500",
               // clang-format off
               {{"NOME_CONTRIBUINTE", "'Indústria Ação Ltda'"}, {"ID_CONTRIBUINTE", "'12.345.678/0001-95'"},
                {"CODIGO_RECEITA_TRIBUTO", "'0220'"}, {"EXERCICIO", "'032024'"},
                {"NUMERO_REFERENCIA_TRIBUTO", "'1234567'"}, {"TIPO_CONTRIBUINTE", "'1'"},
                {"CODIGO_COMPENSACAO", "'2'"}, {"FINALIDADE_DOC", "'1'"}},
               // clang-format on
               {}, 1, 6006);
        // No FINALIDADE_DOC is given, and position 54 is expected as "0". Expenses and abatement
        // are both set and differ, so swapping their two fields in the record would be noticed.
        titulo(7, "07", "300",
               {{"NOME_CONTRIBUINTE", "'José da Silva'"},
                {"ID_CONTRIBUINTE", "'529.982.247-25'"},
                {"CODIGO_RECEITA_TRIBUTO", "'1234'"},
                {"EXERCICIO", "'2024'"},
                {"CODIGO_COMPENSACAO", "'1'"}},
               {{"TIPO_DOCUMENTO", "'2'"}, {"DESPESAS", "10"}, {"ABATIMENTO", "5"}}, 2, 7007);
        // The agency has five digits and the account fifteen, the full widths of 281-285 and
        // 286-300. The barcode parts fill 125-168: 3 for the bank, then "9", the check digit, 4
        // for the due factor, 10 for the value and 25 of free field, 44 in all.
        titulo(8, "31", "250",
               // clang-format off
               {{"CODIGO_BANCO_FORNECEDOR", "'341'"}, {"CODIGO_AGENCIA_FORNECEDOR", "'01234'"},
                {"CONTA_CORRENTE", "'123456789012345'"}, {"NOSSO_NUMERO", "'12345678'"},
                {"CAMPO_LIVRE", "'1090001234567890123456789'"}, {"DIGITO_CODIGO_BARRA", "'1'"},
                {"FATOR_VENCIMENTO", "'9999'"}, {"VALOR_DOCUMENTO", "250"},
                {"RAZAO_SOCIAL_FAVORECIDO", "'Fornecedor Ação Ltda'"}, {"CODIGO_COMPENSACAO", "'9'"},
                {"FINALIDADE_DOC", "'1'"}},
               // clang-format on
               {{"NUMERO_TITULO", "'nf-31/ç'"}}, 1, 8008);
        // This item gives no supplier bank, agency or account: the record for "30" repeats the
        // paying account instead. It must stay the last item, since the whole-file test expects
        // the only record of type "1" just before the trailer.
        titulo(9, "30", "250",
               {{"NOSSO_NUMERO", "'12345678901'"},
                {"CAMPO_LIVRE", "'1090001234567890123456789'"},
                {"VALOR_DOCUMENTO", "250"}},
               {}, 1, 9009);
    }
    std::string detalhe(const proprio::Registro& r, double item, double sequencia = 2) {
        return registro(r, item, sequencia);
    }
    // The expectation has to be set before the run, and the text must match the dialog exactly,
    // with the blank before the exclamation mark.
    void esperaSucesso() { dialogs_->Expect(DialogKind::Information, "Arquivo " + caminho() + " gerado !"); }
};

// The lines of the frame every layout but "30" shares, for the given item.
std::vector<Trecho> moldura(const std::string& c53, const std::string& c54, const std::string& valor,
                            const std::string& nome, const std::string& controle, const std::string& seq) {
    // Positions 1-12 are the record type "2" and the paying account: agency 0123, account 456789,
    // digit 5. c53 is the chamber code, which is also the factor of the control number. The frame
    // leaves 13-50, 68-82, 125-234, 237-258, 261-262 and 281-314 for the layout to supply.
    return {{1, 12, "201234567895"}, {51, 51, "4"},      {52, 52, "0"},
            {53, 53, c53},           {54, 54, c54},      {55, 67, dir(valor, 13)},
            {83, 88, "050324"},      {89, 94, "060324"}, {95, 124, esq(nome, 30)},
            {235, 236, "14"},        {259, 260, "01"},   {263, 280, controle},
            {315, 320, dir(seq, 6)}};
}

// The frame's and the layout's stretches in position order.
std::vector<Trecho> junta(std::vector<Trecho> a, const std::vector<Trecho>& b) {
    // The frame has gaps that the layout's stretches fill, so appending alone would leave the list
    // out of order. a is a copy and can be changed freely; b is only read. Calls can be nested, as
    // for layout "05", whose tax fields are joined first.
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), [](const Trecho& x, const Trecho& y) { return x.first < y.first; });
    return a;
}

// Kept as a function because the frame and the layout's own fields are merged on each call.
// Together they cover 1 to 320 with no gap or overlap. Control number: (040900011234567890 +
// 10000) x 5 = 204500056172889450, where the first term is bank, agency and account as written at
// 33-50.
std::vector<Trecho> esperado01() {
    return junta(moldura("5", "1", "10000", "FORNECEDOR AcaO LTDA", "204500056172889450", "2"),
                 {{13, 29, brancos(17)},
                  {30, 32, "100"},
                  {33, 36, "0409"},
                  {37, 40, "0001"},
                  {41, 50, "1234567890"},
                  {68, 82, dir("987", 15)},
                  {125, 154, esq("RUA DAS FLORES, 100", 30)},
                  {155, 169, esq("SaO PAULO", 15)},
                  {170, 171, "SP"},
                  {172, 176, "01310"},
                  {177, 196, brancos(20)},
                  {197, 216, esq("AGENCIA UNIBANCO", 20)},
                  {217, 219, "000"},
                  {220, 234, esq("1234-5/6", 15)},
                  {237, 247, brancos(11)},
                  {248, 258, zeros(11)},
                  {261, 261, "0"},
                  {262, 262, " "},
                  {281, 282, "02"},
                  {283, 296, "11222333000181"},
                  {297, 306, brancos(10)},
                  {307, 311, "01310"},
                  {312, 312, " "},
                  {313, 313, "3"},
                  {314, 314, "7"}});
}

// Plain letters are written in capitals, while accented ones lose the accent and come out small:
// "Ação" becomes "AcaO" and "José" becomes "JOSe". The mixed case in the expected texts is
// therefore deliberate and must not be tidied up.
TEST_F(Unibanco, HeaderAndTheNineDetailLayoutsPositionByPosition) {
    noveItens();
    // The header is asked for with an item key and the default sequence 2, yet its last six
    // positions must still read 000001.
    const std::string header = detalhe(Header(), 987);
    ConfereRegistro(header, 320,
                    {{1, 1, "0"},
                     {2, 2, "1"},
                     {3, 9, "REMESSA"},
                     {10, 11, "08"},
                     {12, 25, "CONTAS A PAGAR"},
                     {26, 29, "0123"},
                     {30, 35, "456789"},
                     {36, 36, "5"},
                     {37, 66, esq("INDuSTRIA AcaO LTDA", 30)},
                     {67, 84, esq("409UNIBANCO", 18)},
                     {85, 90, "050324"},
                     {91, 314, brancos(224)},
                     {315, 320, "000001"}});
    // The same record as one text, so that its total length and the joins between fields are
    // compared too. The name has 19 characters and 11 blanks to reach 30; the bank text has 11 and
    // 7 blanks to reach 18.
    EXPECT_EQ(header, "01REMESSA08CONTAS A PAGAR01234567895INDuSTRIA AcaO LTDA" + brancos(11) + "409UNIBANCO" +
                          brancos(7) + "050324" + brancos(224) + "000001");

    // Kept in a variable because it is compared twice, by position and as one text.
    const std::string d01 = detalhe(Detalhe01(), 987);
    ConfereRegistro(d01, 320, esperado01());
    // The worked record of the planning notes, as one text.
    EXPECT_EQ(d01, "201234567895" + brancos(17) +
                       "10004090001123456789040510000000010000000000000000987050324060324FORNECEDOR AcaO LTDA" +
                       brancos(10) + "RUA DAS FLORES, 100" + brancos(11) + "SaO PAULO" + brancos(6) + "SP01310" +
                       brancos(20) + "AGENCIA UNIBANCO" + brancos(4) + "0001234-5/6" + brancos(7) + "14" + brancos(11) +
                       "00000000000010 2045000561728894500211222333000181" + brancos(10) + "01310 37000002");

    // Control number: (040900011234567890 + 15000) x 7 = 286300078642080230, the 7 being this
    // item's chamber code. Purpose '3' brings "00617" at 307-311; the case table shows blanks
    // there for '9'.
    ConfereRegistro(detalhe(Detalhe02(), 2002, 3), 320,
                    junta(moldura("7", "3", "15000", "JOSe DA SILVA", "286300078642080230", "3"),
                          {{13, 32, brancos(20)},
                           {33, 36, "0409"},
                           {37, 40, "0001"},
                           {41, 50, "1234567890"},
                           {68, 82, dir("2002", 15)},
                           {125, 219, brancos(95)},
                           {220, 234, esq("NF-2/a", 15)},
                           {237, 247, brancos(11)},
                           {248, 258, zeros(11)},
                           {261, 261, "0"},
                           {262, 262, " "},
                           {281, 282, "01"},
                           {283, 296, dir("52998224725", 14)},
                           {297, 306, brancos(10)},
                           {307, 311, "00617"},
                           {312, 313, brancos(2)},
                           {314, 314, "7"}}));

    // Position 54 is "0" although the item's FINALIDADE_DOC is '2'. The item key is written twice,
    // at 68-82 and again at 281-300. The control number has the same account and factor as layout
    // "01" and differs only by the value: 8000 cents instead of 10000, so 2000 x 5 = 10000 less.
    ConfereRegistro(detalhe(Detalhe03(), 3003, 4), 320,
                    junta(moldura("5", "0", "8000", "FORNECEDOR AcaO LTDA", "204500056172879450", "4"),
                          {{13, 32, brancos(20)},
                           {33, 36, "0409"},
                           {37, 40, "0001"},
                           {41, 50, "1234567890"},
                           {68, 82, dir("3003", 15)},
                           {125, 219, brancos(95)},
                           {220, 234, dir("1234", 15)},
                           {237, 241, "77445"},
                           {242, 247, "100324"},
                           {248, 258, zeros(11)},
                           {261, 262, brancos(2)},
                           {281, 300, dir("3003", 20)},
                           {301, 313, brancos(13)},
                           {314, 314, "7"}}));

    // With the account as zeros the control number is (040900020000000000 + 6000) x 3 =
    // 122700060000018000. Agency 0002 instead of 0001 shows that the agency takes part in it.
    ConfereRegistro(detalhe(Detalhe04(), 4004, 5), 320,
                    junta(moldura("3", "1", "6000", "FORNECEDOR AcaO LTDA", "122700060000018000", "5"),
                          {{13, 29, brancos(17)},
                           {30, 32, "100"},
                           {33, 36, "0409"},
                           {37, 40, "0002"},
                           {41, 50, zeros(10)},
                           {68, 82, dir("4004", 15)},
                           {125, 154, esq("RUA DAS FLORES, 100", 30)},
                           {155, 169, esq("SaO PAULO", 15)},
                           {170, 171, "SP"},
                           {172, 176, "01310"},
                           {177, 219, brancos(43)},
                           {220, 234, esq("NF-4", 15)},
                           {237, 247, brancos(11)},
                           {248, 258, zeros(11)},
                           {261, 262, brancos(2)},
                           {281, 282, "02"},
                           {283, 296, "11222333000181"},
                           {297, 314, brancos(18)}}));

    // Layout "05": the revenue in cents and the percentage at 33-50 are its
    // control number's dadosFavorecido, as in the other layouts.
    const std::vector<Trecho> tributo05{{68, 68, "2"},
                                        {69, 82, "12345678000195"},
                                        {125, 128, "6106"},
                                        {129, 136, dir("2024", 8)},
                                        {137, 149, dir("123456", 13)},
                                        {150, 162, dir("1234", 13)},
                                        {163, 175, zeros(13)},
                                        {176, 215, brancos(40)},
                                        {216, 219, brancos(4)},
                                        {220, 234, brancos(15)},
                                        {237, 237, "1"},
                                        {238, 247, brancos(10)},
                                        {248, 258, dir("5005", 11)},
                                        {261, 262, brancos(2)},
                                        {281, 310, brancos(30)},
                                        {311, 314, brancos(4)}};
    // The 18 digits at 33-50 are 000001000000000123, the revenue of 10000000 cents followed by the
    // percentage 00123. Adding the value 123456 and multiplying by chamber code 1 gives
    // 000001000000123579.
    ConfereRegistro(detalhe(Detalhe05(), 5005, 6), 320,
                    junta(moldura("1", "1", "123456", "INDuSTRIA AcaO LTDA", "000001000000123579", "6"),
                          junta(tributo05, {{13, 32, brancos(20)}, {33, 45, dir("10000000", 13)}, {46, 50, "00123"}})));

    // The reference takes 17 positions and position 50 stays blank, but the control number counts
    // that blank as a zero: 1234567 becomes 12345670, and (12345670 + 50000) x 2 = 24791340.
    ConfereRegistro(detalhe(Detalhe06(), 6006, 7), 320,
                    junta(moldura("2", "1", "50000", "INDuSTRIA AcaO LTDA", "000000000024791340", "7"),
                          {{13, 32, brancos(20)},
                           {33, 49, dir("1234567", 17)},
                           {50, 50, " "},
                           {68, 68, "2"},
                           {69, 82, "12345678000195"},
                           {125, 128, "0220"},
                           {129, 136, dir("032024", 8)},
                           {137, 149, dir("50000", 13)},
                           {150, 162, zeros(13)},
                           {163, 175, zeros(13)},
                           {176, 215, brancos(40)},
                           {216, 219, brancos(4)},
                           {220, 234, brancos(15)},
                           {237, 237, "1"},
                           {238, 239, brancos(2)},
                           {240, 247, "20240306"},
                           {248, 258, dir("6006", 11)},
                           {261, 262, brancos(2)},
                           {281, 310, brancos(30)},
                           {311, 314, brancos(4)}}));

    // Layout "07": gross value, deductions (abatement 5) and additions
    // (expenses 10); ValorItem 300 - 10 + 5.
    // clang-format off
    ConfereRegistro(detalhe(Detalhe07(), 7007, 8), 320,
                    junta(moldura("1", "0", "29500", "JOSe DA SILVA", "000000000000029500", "8"),
                          {{13, 50, brancos(38)},
                           {68, 68, "2"},
                           {69, 82, dir("52998224725", 14)},
                           {125, 128, "1234"},
                           {129, 134, dir("2024", 6)},
                           {135, 147, dir("30000", 13)},
                           {148, 160, dir("500", 13)},
                           {161, 173, dir("1000", 13)},
                           {174, 213, brancos(40)},
                           {214, 219, brancos(6)},
                           {220, 234, brancos(15)},
                           {237, 237, "2"},
                           {238, 247, brancos(10)},
                           {248, 258, dir("7007", 11)},
                           {261, 262, brancos(2)},
                           {281, 310, brancos(30)},
                           {311, 314, brancos(4)}}));
    // clang-format on

    ConfereRegistro(detalhe(Detalhe31(), 8008, 9), 320,
                    junta(moldura("9", "1", "25000", "FORNECEDOR AcaO LTDA", "306900000000225000", "9"),
                          {{13, 32, brancos(20)},
                           {33, 36, "0341"},
                           {37, 50, brancos(14)},
                           {68, 82, dir("8008", 15)},
                           {125, 127, "341"},
                           {128, 128, "9"},
                           {129, 129, "1"},
                           {130, 133, "9999"},
                           {134, 143, dir("25000", 10)},
                           {144, 168, "1090001234567890123456789"},
                           {169, 171, brancos(3)},
                           {172, 176, brancos(5)},
                           {177, 196, brancos(20)},
                           {197, 216, esq("12345678", 20)},
                           {217, 219, brancos(3)},
                           {220, 234, esq("NF-31/C", 15)},
                           {237, 241, brancos(5)},
                           {242, 247, "060324"},
                           {248, 258, zeros(11)},
                           {261, 262, brancos(2)},
                           {281, 285, "01234"},
                           {286, 300, "123456789012345"},
                           {301, 314, brancos(14)}}));

    // Layout "30": the paying account three times and no control number.
    const std::string d30 = detalhe(Detalhe30(), 9009, 3);
    // The frame is not used here: the record starts with "1", the key is 25 digits wide and the
    // due date sits at 84-89. The value of 25000 cents appears twice, at 90-102 and 142-154, with
    // zero amounts between them.
    ConfereRegistro(d30, 320,
                    {{1, 1, "1"},
                     {2, 12, "01234567895"},
                     {13, 23, "01234567895"},
                     {24, 34, "01234567895"},
                     {35, 36, "01"},
                     {37, 43, brancos(7)},
                     {44, 68, dir("9009", 25)},
                     {69, 70, "14"},
                     {71, 72, "01"},
                     {73, 83, "12345678901"},
                     {84, 89, "060324"},
                     {90, 102, dir("25000", 13)},
                     {103, 115, zeros(13)},
                     {116, 128, zeros(13)},
                     {129, 141, zeros(13)},
                     {142, 154, dir("25000", 13)},
                     {155, 167, zeros(13)},
                     {168, 314, brancos(147)},
                     {315, 320, "000003"}});
    // Read from the left: type "1", the eleven digits of the paying account three times, then
    // "01". The one-text form would show an extra or missing character that checks of single
    // stretches can hide.
    EXPECT_EQ(
        d30, "101234567895012345678950123456789501" + brancos(7) + dir("9009", 25) +
                 "140112345678901060324000000002500000000000000000000000000000000000000000000000000250000000000000000" +
                 brancos(147) + "000003");
}

// Runs the real writer over the nine items and follows the result into the file, the log, the
// payment's state and the SQL that was sent. The position test builds records one by one; this one
// shows that they are numbered, ordered and added up correctly together.
TEST_F(Unibanco, AWholeFileWithEveryLayoutPassesTheValidationAndMarksThePaymentSent) {
    noveItens();
    // Left by an earlier run: the writer empties the log first.
    sql("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
        "VALUES (77, 1, 'de outra geração')");
    esperaSucesso();
    // geraSemLimparLog is used so that the row for title 77 is still there when the writer starts.
    // The empty log afterwards then proves two things: the old row was removed and none of the
    // nine items was refused.
    EXPECT_TRUE(geraSemLimparLog(unibancoWriter));
    EXPECT_TRUE(registrados().empty());
    const auto r = registros();
    // Header, nine items and trailer. This is an ASSERT because the checks below index r up to 10.
    ASSERT_EQ(r.size(), 11u);
    const std::string tipos =
        "0222222221"
        "9";
    // The first character gives the record type: "0" for the header, "2" for the eight framed
    // layouts, "1" for layout "30" and "9" for the trailer. The sequence at 315-320 is the line's
    // place in the file counted from 1.
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].size(), 320u) << i;
        EXPECT_EQ(r[i].substr(0, 1), tipos.substr(i, 1)) << i;
        EXPECT_EQ(r[i].substr(314, 6), dir(std::to_string(i + 1), 6)) << i;
    }
    // Ties the file to the position test: the line written by the full run equals the record built
    // alone with the same key and sequence.
    EXPECT_EQ(r[1], detalhe(Detalhe01(), 987));
    // The trailer: the item count, the sum of ValorItem and the line count twice.
    ConfereRegistro(r[10], 320,
                    {{1, 1, "9"},
                     {2, 7, "000009"},
                     {8, 20, dir("291956", 13)},
                     {21, 26, "000011"},
                     {27, 314, brancos(288)},
                     {315, 320, "000011"}});
    // Being marked as sent is the last effect of a successful run; the failure cases check the
    // opposite with intocado.
    EXPECT_TRUE(marcadoEnviado());
    bool apagou = false;
    for (const auto& st : conn_->statementLog()) {
        // No row filter: the log is the session's own.
        if (st.sql.rfind("DELETE TORVO_FIN.LOG_REMESSA_PAGFOR", 0) == 0 && st.sql.find("WHERE") == std::string::npos)
            apagou = true;
        // Each logged statement that begins with UPDATE must carry this marker comment, so an
        // update added to the writer without it fails here. The comparison is on the exact text
        // from its first character.
        if (st.sql.rfind("UPDATE ", 0) == 0) {
            EXPECT_NE(st.sql.find("/*PRG #7968*/"), std::string::npos) << st.sql;
        }
    }
    EXPECT_TRUE(apagou);
}

// The records and the control number read the bank and chamber codes as
// numbers: letters stop the run before any file, naming the title and the
// column, never as a database error.
TEST_F(Unibanco, LettersInTheBankOrChamberCodeStopTheRunNamingTheTitle) {
    // Each code looks almost numeric: '4O9' has the letter O in place of a zero, and '7A' starts
    // with a digit. A conversion that stopped at the first letter would accept both, as 4 and 7.
    const std::pair<const char*, const char*> casos[] = {
        {"CODIGO_BANCO_FORNECEDOR", "Título NF-1: a coluna CODIGO_BANCO_FORNECEDOR não é numérica: '4O9'."},
        {"CODIGO_COMPENSACAO", "Título NF-1: a coluna CODIGO_COMPENSACAO não é numérica: '7A'."},
    };
    for (const auto& [coluna, mensagem] : casos) {
        SCOPED_TRACE(coluna);
        // Gives each case a fresh fixture, because both insert title 1. The calls stay balanced:
        // the framework has already run SetUp once and runs TearDown once more after the test.
        TearDown();
        SetUp();
        // The title starts with valid codes, chamber 7 and purpose 3 on modality "02", so the
        // letter put in afterwards is the only thing wrong with it.
        titulo(1, "02", "150", com(kContaUnibanco, {{"CODIGO_COMPENSACAO", "'7'"}, {"FINALIDADE_DOC", "'3'"}}));
        // There is no row filter, which is enough because the fixture holds one title at this
        // point. The inner choice gives each column its own bad text, matching the one quoted in
        // the expected message.
        sql(std::string("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET ") + coluna + " = " +
            (std::string(coluna) == "CODIGO_COMPENSACAO" ? "'7A'" : "'4O9'"));
        try {
            // Reaching the next line means that nothing was thrown, which is a failure too. An
            // exception not derived from std::invalid_argument, such as a database error, is not
            // caught below and fails the test as well.
            gera(unibancoWriter);
            ADD_FAILURE() << "generated";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), mensagem);
        }
        // The run must stop before it leaves any trace: no file in the folder and the payment as
        // it was.
        EXPECT_TRUE(arquivos().empty());
        EXPECT_TRUE(intocado());
    }
}

// A value the detail writes is missing: logged, no file, nothing sent.
TEST_F(Unibanco, AMissingValueIsRefusedByTheItemChecks) {
    // The base for the "03" cases: it carries purpose '2' and a bank reference, so that modality
    // is refused only for the value a case removes.
    const Colunas oc = com(kContaUnibanco, {{"FINALIDADE_DOC", "'2'"}, {"NUMERO_TITULO_BANCO", "'OC-1234'"}});
    // Inside this test the local name hides the Caso template used by the table further down. The
    // title number is always 3, which is why the messages name NF-3.
    struct Caso {
        const char* modalidade;
        Colunas modalidadeCols, tituloCols;
        const char* mensagem;
    };
    // A value counts as missing when it is NULL and also when it holds only blanks, so both forms
    // appear. Each entry breaks a single column of a valid item, and the modality varies because
    // not all layouts write the same fields.
    const Caso casos[] = {
        {"03",
         oc,
         {{"DATA_VENCIMENTO_ORIGINAL", "NULL"}},
         "Título NF-3: data de vencimento original não informado(a)."},
        {"01",
         com(kContaUnibanco, {{"CODIGO_AGENCIA_FORNECEDOR", "NULL"}}),
         {},
         "Título NF-3: agência do favorecido não informado(a)."},
        {"04",
         com(kContaUnibanco, {{"CODIGO_AGENCIA_FORNECEDOR", "' '"}}),
         {},
         "Título NF-3: agência do favorecido não informado(a)."},
        {"01",
         com(kContaUnibanco, {{"CONTA_CORRENTE", "NULL"}}),
         {},
         "Título NF-3: conta do favorecido não informado(a)."},
        {"02",
         com(kContaUnibanco, {{"CONTA_CORRENTE", "NULL"}}),
         {},
         "Título NF-3: conta do favorecido não informado(a)."},
        {"03", com(oc, {{"CONTA_CORRENTE", "NULL"}}), {}, "Título NF-3: conta do favorecido não informado(a)."},
        // Who is paid: its name in every credit, its CPF/CNPJ where the detail has it.
        {"01",
         com(kContaUnibanco, {{"RAZAO_SOCIAL_FAVORECIDO", "NULL"}}),
         {},
         "Título NF-3: nome do favorecido não informado(a)."},
        {"03", com(oc, {{"RAZAO_SOCIAL_FAVORECIDO", "'  '"}}), {}, "Título NF-3: nome do favorecido não informado(a)."},
        {"01",
         com(kContaUnibanco, {{"CNPJ_FAVORECIDO", "NULL"}}),
         {},
         "Título NF-3: CPF/CNPJ do favorecido não informado(a)."},
        {"02",
         com(kContaUnibanco, {{"CNPJ_FAVORECIDO", "' '"}}),
         {},
         "Título NF-3: CPF/CNPJ do favorecido não informado(a)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modalidade) + ": " + c.mensagem);
        // Starts each entry with an empty log and no title 3; otherwise the exact comparison of
        // the log below would also see the earlier entries' messages.
        TearDown();
        SetUp();
        titulo(3, c.modalidade, "80", c.modalidadeCols, c.tituloCols);
        dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
        // A refused item does not throw: the run ends as Aborted after the cancel dialog, unlike
        // the letters in the codes above, which raise an exception.
        EXPECT_EQ(gera(unibancoWriter), RemittanceOutcome::Aborted);
        // The whole list is compared, so a second message for the same item would fail just like a
        // missing one.
        EXPECT_EQ(registrados(), std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(arquivos().empty());
        EXPECT_TRUE(intocado());
    }
}

// The arithmetic is done by the database: NumeroControle adds the 18 digits of account data to the
// value in cents and multiplies by the chamber code. These checks give it the inputs directly,
// with no item or file.
TEST_F(Unibanco, TheControlNumberThroughTheEmbeddedEngine) {
    // 40900011234567890 + 10000 = 40900011234577890, times 5 gives the 18 digits expected. It is
    // the same number that layout "01" carries at 263-280.
    EXPECT_EQ(NumeroControle("040900011234567890", "0000000010000", "5"), "204500056172889450");
    // A zero factor makes the product zero, and the field must still be 18 characters wide, not a
    // single "0".
    EXPECT_EQ(NumeroControle("040900011234567890", "0000000010000", "0"), zeros(18));
    // The largest product the fields allow, exact in the query's own result.
    platform::db::TQuery q;
    // Sends the sum and product to the engine without going through NumeroControle, so that the
    // uncut result can be seen. The zero places of the mask keep leading zeros and FM drops the
    // padding blanks.
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT to_char((To_number(:d) + To_number(:v)) * To_number(:t), "
        "'FM999999999999000000000000000000') retorno FROM dual");
    q.ParamByName("d").SetAsString("999999999999999999");
    q.ParamByName("v").SetAsString("9999999999999");
    q.ParamByName("t").SetAsString("9");
    q.Open();
    // 999999999999999999 + 9999999999999 = 1000009999999999998, times 9 = 9000089999999999982. The
    // result is read as text because a double holds whole numbers exactly only up to about 9 x
    // 10^15.
    EXPECT_EQ(q.FieldByName("retorno")->AsString(), "9000089999999999982");
    // Nineteen digits: the field keeps the first eighteen.
    EXPECT_EQ(NumeroControle("999999999999999999", "9999999999999", "9"), "900008999999999998");
    // A letter is no number: the query fails.
    EXPECT_ANY_THROW(NumeroControle("0409000112345A7890", "0000000010000", "5"));
}

// The dialog shown when the item checks refuse the payment. The cases that end as Aborted expect
// it before they run.
const std::string kCancelado = "Envio do arquivo cancelado !";

// Each entry is a name and a body that receives a fresh fixture. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores. In the bodies,
// substr counts from 0: substr(314) starts at position 315 of the record.
const Caso<Unibanco> kCasos[] = {
    {"Itens01e31DaoQuatroLinhas",
     [](Unibanco& t) {
         // A framed credit and a bank slip in one file. The slip has only the columns that it
         // needs: without agency, account and chamber code it still passes the item checks.
         t.titulo(1, "01", "100", kContaUnibanco);
         t.titulo(2, "31", "80",
                  {{"CODIGO_BANCO_FORNECEDOR", "'341'"},
                   {"NOSSO_NUMERO", "'1'"},
                   {"CAMPO_LIVRE", "'1'"},
                   {"DIGITO_CODIGO_BARRA", "'1'"},
                   {"FATOR_VENCIMENTO", "'1000'"},
                   {"VALOR_DOCUMENTO", "80"},
                   {"RAZAO_SOCIAL_FAVORECIDO", "'Banco Itaú'"}});
         t.esperaSucesso();
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Finished);
         const auto r = t.registros();
         // Must stop the body on failure, since the next checks read r[0] to r[3]. The four lines
         // are the header, two items and the trailer.
         ASSERT_EQ(r.size(), 4u);
         EXPECT_EQ(r[0].substr(314), "000001");
         EXPECT_EQ(r[1].substr(314), "000002");
         EXPECT_EQ(r[2].substr(314), "000003");
         // The worked trailer of the planning notes, with 180.00 in place of 350.00.
         EXPECT_EQ(r[3], "9000002" + dir("18000", 13) + "000004" + brancos(288) + "000004");
         EXPECT_TRUE(t.marcadoEnviado());
     }},
    {"Modalidade02Banco237Camara3EAmbos",
     [](Unibanco& t) {
         // The shared account has bank 409 and chamber 5, both accepted for modality "02". Title 1
         // breaks the bank, title 2 the chamber and title 3 both.
         const Colunas doc = com(kContaUnibanco, {{"DESCRICAO_MODALIDADE", "'DOC/TED'"}});
         t.titulo(1, "02", "10", com(doc, {{"CODIGO_BANCO_FORNECEDOR", "'237'"}}));
         t.titulo(2, "02", "10", com(doc, {{"CODIGO_COMPENSACAO", "'3'"}}));
         t.titulo(3, "02", "10", com(doc, {{"CODIGO_BANCO_FORNECEDOR", "'237'"}, {"CODIGO_COMPENSACAO", "'3'"}}));
         t.dialogs_->Expect(DialogKind::Information, kCancelado);
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Aborted);
         const std::string banco = MensagemBancoUnibanco("DOC/TED"), camara = MensagemCamaraCompensacao("DOC/TED");
         // The four messages show that checking goes on after the first refusal, both within a
         // title and from one title to the next. For title 3 the bank message comes before the
         // chamber message.
         EXPECT_EQ(t.registrados(), (std::vector<std::string>{banco, camara, banco, camara}));
         EXPECT_EQ(banco, "Para esta modalidade DOC/TED o banco do favorecido deve ser 409-Unibanco!");
         EXPECT_TRUE(t.arquivos().empty());
     }},
    {"Modalidade30CampoLivreVazioEComecandoPor5",
     [](Unibanco& t) {
         // Title 1 lacks only the free field and gives one message. Title 2 gives two: its '.' has
         // no digit to serve as a number, and its free field starts with 5.
         t.titulo(1, "30", "10", {{"NOSSO_NUMERO", "'1'"}});
         t.titulo(2, "30", "10", {{"NOSSO_NUMERO", "'.'"}, {"CAMPO_LIVRE", "'5000'"}});
         t.dialogs_->Expect(DialogKind::Information, kCancelado);
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(), (std::vector<std::string>{kCampoLivre25, kNossoNumero, kCobrancaSemRegistro}));
     }},
    {"Modalidade08SemRegistroFazAValidacaoFalhar",
     [](Unibanco& t) {
         // Modality "08" passes the item checks but has no layout here, so its 50.00 counts in the
         // payment's total while no line is written for it.
         t.titulo(1, "01", "100", kContaUnibanco);
         t.titulo(2, "08", "50", kContaUnibanco);
         t.dialogs_->Expect(DialogKind::Information, "Faltando linhas no arquivo");
         t.dialogs_->Expect(DialogKind::Information, "O Valor Total a Pagar não confere");
         // Finished only says that the run reached its end. The two dialogs and the untouched
         // payment show that the validation did not accept the file.
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Finished);
         const auto r = t.registros();
         ASSERT_EQ(r.size(), 3u);
         // The header takes 1, the first item 2 and the item without a record 3, so the trailer is
         // numbered 4 although it is the third line. soma_ holds the 100 that was written and
         // total_ the 150 to be paid.
         EXPECT_EQ(r[2].substr(314), "000004") << "the item without a record took its sequence";
         EXPECT_DOUBLE_EQ(t.soma_, 100);
         EXPECT_DOUBLE_EQ(t.total_, 150);
         EXPECT_TRUE(t.intocado());
     }},
    {"Layout01ComDigito1XEDigito7",
     [](Unibanco& t) {
         // A check digit of two characters does not fit in position 314. The first one replaces
         // the last digit of the account, 1234567890 becoming 1234567891, and the second goes to
         // 314 as a capital.
         t.titulo(1, "01", "10", com(kContaUnibanco, {{"DIGITO_CONTA_CORRENTE", "'1x'"}}));
         t.titulo(2, "01", "10", kContaUnibanco);
         const std::string duplo = t.detalhe(Detalhe01(), 1001), simples = t.detalhe(Detalhe01(), 1002);
         EXPECT_EQ(duplo.substr(40, 10), "1234567891");
         EXPECT_EQ(duplo.substr(313, 1), "X");
         // The control to the case above: with a single digit the account stays whole and the
         // digit itself is at 314.
         EXPECT_EQ(simples.substr(40, 10), "1234567890");
         EXPECT_EQ(simples.substr(313, 1), "7");
     }},
    {"Layout01BancoBrasilEUmNomeLongo",
     [](Unibanco& t) {
         // The field is 20 wide and starts with "AGENCIA ". "BRASIL" leaves 6 blanks, while "BANCO
         // DO NORDESTE" would need 25 positions and is cut after "NOR". Unlike amounts, a name may
         // lose its end.
         t.titulo(1, "01", "10", com(kContaUnibanco, {{"NOME_BANCO_FORNECEDOR", "'Brasil'"}}));
         t.titulo(2, "01", "10", com(kContaUnibanco, {{"NOME_BANCO_FORNECEDOR", "'Banco do Nordeste'"}}));
         EXPECT_EQ(t.detalhe(Detalhe01(), 1001).substr(196, 20), "AGENCIA BRASIL" + brancos(6));
         EXPECT_EQ(t.detalhe(Detalhe01(), 1002).substr(196, 20), "AGENCIA BANCO DO NOR");
     }},
    {"Layout02Finalidade3E9",
     [](Unibanco& t) {
         // Both items are valid for the layout and differ only in the purpose, so the change at
         // 307-311 comes from that column alone.
         t.titulo(1, "02", "10", com(kContaUnibanco, {{"FINALIDADE_DOC", "'3'"}}));
         t.titulo(2, "02", "10", com(kContaUnibanco, {{"FINALIDADE_DOC", "'9'"}}));
         EXPECT_EQ(t.detalhe(Detalhe02(), 1001).substr(306, 5), "00617");
         EXPECT_EQ(t.detalhe(Detalhe02(), 1002).substr(306, 5), brancos(5));
     }},
    {"Layout03Banco409EOutro",
     [](Unibanco& t) {
         // The five digits at 237-241 depend on the supplier's bank: one code for 409 and another
         // for a different bank, here 341.
         t.titulo(1, "03", "10", kContaUnibanco);
         t.titulo(2, "03", "10", com(kContaUnibanco, {{"CODIGO_BANCO_FORNECEDOR", "'341'"}}));
         EXPECT_EQ(t.detalhe(Detalhe03(), 1001).substr(236, 5), "77445");
         EXPECT_EQ(t.detalhe(Detalhe03(), 1002).substr(236, 5), "77500");
     }},
    {"Layout06TipoDeContribuinte",
     [](Unibanco& t) {
         // Position 68 does not copy the column: '1' becomes "2", '2' becomes "1" and '3' becomes
         // "0". The loop numbers the titles from 1, which makes their keys 1001 to 1003.
         const char* tipos[] = {"'1'", "'2'", "'3'"};
         for (int i = 0; i < 3; ++i) t.titulo(i + 1, "06", "10", {{"TIPO_CONTRIBUINTE", tipos[i]}});
         EXPECT_EQ(t.detalhe(Detalhe06(), 1001).substr(67, 1), "2");
         EXPECT_EQ(t.detalhe(Detalhe06(), 1002).substr(67, 1), "1");
         EXPECT_EQ(t.detalhe(Detalhe06(), 1003).substr(67, 1), "0");
     }},
    {"Layout05PercentualNaMetadeArredondaParaOPar",
     [](Unibanco& t) {
         // Both percentages fall exactly on a half: 25 / 100000 is 2.5 hundredths of a percent and
         // 35 / 100000 is 3.5. Rounding to the even digit gives 2 and 4; rounding halves up would
         // give 3 and 4, so the first item is the one that tells them apart.
         t.titulo(1, "05", "25", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "100000"}});
         t.titulo(2, "05", "35", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "100000"}});
         EXPECT_EQ(t.detalhe(Detalhe05(), 1001).substr(45, 5), "00002");
         EXPECT_EQ(t.detalhe(Detalhe05(), 1002).substr(45, 5), "00004");
     }},
    {"Layout05SemReceitaERegistradoSemArquivo",
     [](Unibanco& t) {
         // The revenue is the divisor of the percentage, so zero and missing must both be refused
         // before the record is built. The two titles log the same message.
         t.titulo(1, "05", "25", {{"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}});
         t.titulo(2, "05", "25");
         t.dialogs_->Expect(DialogKind::Information, kCancelado);
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(), (std::vector<std::string>{kReceitaBrutaNaoInformada, kReceitaBrutaNaoInformada}));
         EXPECT_TRUE(t.arquivos().empty());
     }},
    {"ValorNegativoNoLayout30ERegistradoSemArquivo",
     [](Unibanco& t) {
         // The item itself is a positive 10; only the document value is negative. The refusal
         // therefore has to look at the value that layout "30" writes, not just at the item's.
         t.titulo(1, "30", "10", {{"NOSSO_NUMERO", "'1'"}, {"CAMPO_LIVRE", "'1'"}, {"VALOR_DOCUMENTO", "-250"}});
         t.dialogs_->Expect(DialogKind::Information, kCancelado);
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Aborted);
         EXPECT_EQ(t.registrados(), std::vector<std::string>{"Valor negativo não pode ser enviado ao banco!"});
         EXPECT_TRUE(t.arquivos().empty());
     }},
    {"ValorLargoDemaisNoLayout30ERecusadoSemCortarDigito",
     [](Unibanco& t) {
         t.titulo(1, "30", "10",
                  {{"NOSSO_NUMERO", "'1'"}, {"CAMPO_LIVRE", "'1'"}, {"VALOR_DOCUMENTO", "100000000000"}});
         t.dialogs_->Expect(DialogKind::Information, "Arquivo com erro na linha 2 (Tamanho inválido).");
         t.gera(unibancoWriter);
         EXPECT_FALSE(t.marcadoEnviado());
         // The rejected file is not deleted: it stays on disk under its name with .RECUSADO added,
         // and the payment is not marked as sent.
         EXPECT_TRUE(std::filesystem::exists(t.caminho() + ".RECUSADO"));
     }},
    {"ConfiguracaoNulaParaDepoisDeEsvaziarOLog",
     [](Unibanco& t) {
         // The title is valid, so the missing setting is the only reason to stop. The old row for
         // title 77 shows how far the run got before stopping.
         t.titulo(1, "01", "10", kContaUnibanco);
         t.sql("UPDATE TORVO.CONFIG_TORVO SET VALIDAR_CNPJ_CPF = NULL");
         t.sql(
             "INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
             "VALUES (77, 1, 'antiga')");
         try {
             // The call must throw; the next line reports a failure if it returns. It does not
             // clear the log itself, so the empty log checked below is the writer's work, done
             // before the setting is read.
             t.geraSemLimparLog(unibancoWriter);
             ADD_FAILURE() << "no error";
         } catch (const std::runtime_error& e) {
             EXPECT_STREQ(e.what(), "A configuração validar_cnpj_cpf não está preenchida!");
         }
         EXPECT_TRUE(t.registrados().empty());
         EXPECT_TRUE(t.arquivos().empty());
     }},
    {"LetraNaContaFazAConsultaFalharSemArquivo",
     [](Unibanco& t) {
         // Only the account has a letter. It reaches the query of the control number as text, and
         // the conversion to a number fails there, so the check accepts any exception and asks
         // only that no file is left and the payment is untouched.
         t.titulo(1, "01", "10", com(kContaUnibanco, {{"CONTA_CORRENTE", "'12345A7890'"}}));
         EXPECT_ANY_THROW(t.gera(unibancoWriter));
         EXPECT_TRUE(t.arquivos().empty());
         EXPECT_TRUE(t.intocado());
     }},
    {"Layout06ComResultadoDe19DigitosGuardaOs18Primeiros",
     [](Unibanco& t) {
         // Seventeen nines fill the whole reference field, and the blank after them counts as a
         // zero in the control number. That gives the 999999999999999990 used below, and the value
         // of 100.00 adds 10000.
         t.titulo(1, "06", "100",
                  {{"NUMERO_REFERENCIA_TRIBUTO", "'99999999999999999'"}, {"CODIGO_COMPENSACAO", "'9'"}});
         // Success is expected because the product is cut to 18 digits: a nineteenth would make
         // the record 321 long and the size check would refuse the file.
         t.esperaSucesso();
         EXPECT_EQ(t.gera(unibancoWriter), RemittanceOutcome::Finished);
         // (999999999999999990 + 10000) x 9 = 9000000000000089910.
         EXPECT_EQ(t.registros().at(1).substr(262, 18), "900000000000008991");
     }},
};

// Joins the fixture with the parameter interface that TEST_P needs. The plain Unibanco fixture
// stays free of parameters, so the TEST_F tests above can use it.
class UnibancoCasos : public Unibanco, public ::testing::WithParamInterface<Caso<Unibanco>> {};

// The body runs as an ordinary function, so a failed ASSERT inside a case leaves only that lambda.
// Nothing may be added after the call that relies on the case having reached its end.
TEST_P(UnibancoCasos, Caso) { GetParam().roda(*this); }

// An entry added to kCasos becomes a test of its own with no change here. NomeDoCaso supplies the
// last part of each test's name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Unibanco, UnibancoCasos, ::testing::ValuesIn(kCasos), NomeDoCaso<Unibanco>());

}  // namespace
}  // namespace remittance::testing
