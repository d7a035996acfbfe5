/*
 * Describes Santander payment records as tables of fixed positions and picks the ones each item
 * needs from its batch modality. One modality table drives the item checks, the batch header and
 * the list of segments, so a code missing from it is logged by the checks before it can reach the
 * writer. GeraPagamentoEletronicoSantander passes the profile to GeraRemessa, whose writeRecords
 * hook gives GravaRegistrosCnab240 a LeiauteSantander. Face values and additions are read through
 * c.Item, which must be set before a record that uses them is written.
 */
#include "cnab240/GeraPagamentoEletronicoSantander.h"

#include <cstdint>
#include <stdexcept>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "cnab240/U_SegmentosTributosItau.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::db::TDataSet;
// The sources this layout shares with Itaú's: the upper-then-cleaned and
// cleaned-then-upper names, the own number, the person type, the payment
// date and the supplier's CEP as eight digits.
using itau::CepFornecedor;
using itau::DataPagamento;
using itau::Limpo;
using itau::Nome;
using itau::NossoNumero;
using itau::TipoPessoa;

namespace santander {

namespace {

using S = Segmento;

// Each row joins the codes that share a layout, the version of the batch layout, the entry form
// (empty means the batch's own code) and the segments in the order they are written. A new code
// goes here; if its row uses S::N it also needs a branch in SegmentoN, or Segmentos would hand a
// null record to the writer.
const std::vector<Modalidade>& modalidades() {
    static const std::vector<Modalidade> tabela = {
        {{"01", "03", "05", "10", "20"}, "031", "", {S::A, S::B}},
        {{"35"}, "030", "35", {S::I}},
        {{"30", "31"}, "030", "", {S::J, S::J52}},
        {{"16", "17", "18", "22", "23", "24", "25", "26", "27"}, "010", "", {S::N, S::B}},
        {{"11"}, "010", "", {S::O}},
    };
    return tabela;
}

std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
double numero(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsFloat(); }
// Amounts are read as doubles in whole currency units; the conversion to cents comes later, in the
// source that writes the field.
double valor(const Contexto& c, const char* coluna) { return numero(Consulta(c, Q::Arquivo), coluna); }
std::string modalidadeDoLote(const Contexto& c) { return texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"); }

// These shorthands fix which query a field reads: Arquivo for the item, Parametro for the paying
// account. They return sources that run when a record is written, not when its table is built, so
// one static table serves every item.
Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }
Fonte Parametro(const char* nome) { return Texto(Q::Parametro, nome); }
Fonte Valor(const char* coluna) { return Centavos(Q::Arquivo, coluna); }
Fonte Face() { return Centavos(ValorFace); }
// The additions are looked up through c.Item at each write. Reading the amount while the table is
// built would freeze the first item's value for all the others.
Fonte Acrescimos() {
    return Centavos([](const Contexto& c) { return c.Item->Acrescimos; });
}
// Fifteen digits is the width of the amount fields it fills in segment J, at 115-129 and 130-144.
Fonte Zeros15() { return Fixo(std::string(15, '0')); }
// SEQUENCIAL_ITEM_PAGAMENTO as segments I, J, N and O write it.
Fonte SeuNumero() { return Nome(Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"); }

// The returned reference points into the static modality table, so it outlives the call. An
// unknown modality throws instead of dereferencing null; the item checks log such codes earlier,
// so arriving here with one is a logic error.
const Modalidade& doLote(const Contexto& c) {
    const Modalidade* m = ModalidadeSantander(modalidadeDoLote(c));
    if (!m) throw std::logic_error(MensagemModalidadeNaoAtendida(modalidadeDoLote(c)));
    return *m;
}

// Positions 18-102 of both headers: the company, its agreement and account.
Linhas empresa() {
    // Both headers take these fields from here, so they cannot disagree about the payer. Digitos
    // runs before the width is applied: a CNPJ with its punctuation has 18 characters and comes
    // down to the 14 digits of the field. Check digits are put in upper case because one may be a
    // letter, as in "x" becoming "X".
    return {
        {"tipo de inscricao da empresa", 18, 18, F::zeros(Inteiro(Q::Parametro, "TIPO_INSCRICAO_EMPRESA"))},
        {"inscricao da empresa", 19, 32, F::zeros(Digitos(Parametro("CNPJ_EMPRESA")), 14)},
        {"convenio", 33, 52, F::zeros(Parametro("CODIGO_CONVENIO_SANTANDER"))},
        {"agencia", 53, 57, F::zeros(Parametro("CODIGO_AGENCIA"), 5)},
        {"digito da agencia", 58, 58, F::zeros(Maiusculas(Parametro("DIGITO_AGENCIA")), 1)},
        {"conta corrente", 59, 70, F::zeros(Parametro("NUMERO_CONTA"), 12)},
        {"digito da conta", 71, 71, F::zeros(Maiusculas(Parametro("DIGITO_CONTA")), 1)},
        {"digito da agencia e conta", 72, 72, F::blank()},
        {"nome da empresa", 73, 102, F::spaces(Nome(Q::Parametro, "RAZAO_SOCIAL_EMPRESA"), 30)},
    };
}

// Covers positions 1-17, which is why the segments built on it start their own fields at 18.
// InicioDetalhe alone ends at 14, and Movimento supplies 15-17; segments B and J-52 leave
// Movimento out.
Linhas inicio(const char* segmento) { return InicioDetalhe(CodigoDoArquivo(), segmento) + Movimento(); }

// In a CNAB 240 file this is where the bank reports its occurrence codes on return, so a
// remittance leaves it blank.
const Linhas kOcorrencias = {{"ocorrencias", 231, 240, F::blank()}};

// Positions 1-132 of segment N; the tribute data from 133 on is the variant's.
Linhas inicioN(bool gps) {
    // The flag changes positions 117-118 alone: a GPS reduces the contributor type to its digits
    // first, while the other tributes write the column as it stands.
    return inicio("N") +
           Linhas{
               {"seu numero", 18, 37, F::spaces(SeuNumero(), 20)},
               {"identificacao da empresa", 38, 57, F::zeros(Parametro("IDENTIFICACAO_EMPRESA"))},
               {"nome do contribuinte", 58, 87, F::spaces(Coluna("NOME_CONTRIBUINTE"), 30)},
               {"data do pagamento", 88, 95, F::zeros(DataPagamento())},
               {"valor total", 96, 110, F::zeros(Valor("VALOR_BRUTO"))},
               {"codigo da receita", 111, 116, F::spaces(Coluna("CODIGO_RECEITA_TRIBUTO"), 6)},
               {"tipo de identificacao do contribuinte", 117, 118,
                F::zeros(gps ? Digitos(Coluna("TIPO_CONTRIBUINTE")) : Coluna("TIPO_CONTRIBUINTE"), 2)},
               {"identificacao do contribuinte", 119, 132, F::zeros(Digitos(Coluna("ID_CONTRIBUINTE")), 14)},
           };
}

// Joins 1-132, the variant's fields and 231-240. The variant therefore has to fill 133 to 230 with
// no gap or overlap for the record to add up to 240.
Registro registroN(const char* nome, bool gps, const Linhas& tributo) {
    return Registro(nome, 240, inicioN(gps) + tributo + kOcorrencias);
}

// The tribute code at 133-134 is a literal, so this table serves modality "17" alone, unlike the
// GARE table, which copies the code from the batch.
const Registro& segmentoNGps() {
    static const Registro r = registroN("segmento N GPS", true,
                                        {
                                            {"codigo do tributo", 133, 134, F::literal("17")},
                                            {"competencia", 135, 140, F::zeros(Coluna("EXERCICIO"), 6)},
                                            {"valor previsto", 141, 155, F::zeros(Valor("VALOR_BRUTO"))},
                                            {"acrescimos", 156, 170, F::zeros(Acrescimos())},
                                            {"atualizacao monetaria", 171, 185, F::literal(std::string(15, '0'))},
                                            {"brancos", 186, 230, F::blank()},
                                        });
    return r;
}

// The additions go out as one amount at 190-204, where the Simples variant gives the fine and the
// interest a field each.
const Registro& segmentoNDarf() {
    // clang-format off
    static const Registro r = registroN(
        "segmento N DARF", false,
        {
            {"codigo do tributo", 133, 134, F::literal("16")},
            {"data do pagamento", 135, 142, F::zeros(DataPagamento())},
            {"numero de referencia", 143, 159, F::zeros(Coluna("NUMERO_REFERENCIA_TRIBUTO"), 17)},
            {"valor principal", 160, 174, F::zeros(Valor("VALOR_BRUTO"))},
            {"zeros", 175, 189, F::literal(std::string(15, '0'))},
            {"acrescimos", 190, 204, F::zeros(Acrescimos())},
            {"data de vencimento", 205, 212, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
            {"brancos", 213, 230, F::blank()},
        });
    // clang-format on
    return r;
}

const Registro& segmentoNSimples() {
    // Fine and interest are read from their own columns, MULTA and VALOR_MORA, not from the item's
    // computed additions.
    static const Registro r = registroN(
        "segmento N DARF Simples", false,
        {
            {"codigo do tributo", 133, 134, F::literal("18")},
            {"data do pagamento", 135, 142, F::zeros(DataPagamento())},
            {"receita bruta acumulada", 143, 157, F::zeros(Valor("VALOR_RECEITA_BRUTA_ACUMULADA"))},
            {"percentual sobre a receita", 158, 164, F::zeros([](const Contexto& c) {
                 // The accumulated gross revenue is the divisor of the percentage below, so zero
                 // has to be refused before the division.
                 const double receita = valor(c, "VALOR_RECEITA_BRUTA_ACUMULADA");
                 // The item checks refuse such an item before the file exists.
                 if (receita == 0) throw std::runtime_error(itau::kReceitaBrutaNaoInformada);
                 // Multiplying by 10000 gives the percentage with two implied decimals: a face
                 // value of 600.00 over a revenue of 10000.00 is 0.06, then 600, written "0000600"
                 // for 6.00%. An exact tie goes to the even digit, so 62.5 becomes "0000062".
                 return platform::FormatFloat("0000000", ValorFace(c) / receita * 10000, platform::Rounding::HalfEven);
             })},
            {"valor principal", 165, 179, F::zeros(Valor("VALOR_BRUTO"))},
            {"valor da multa", 180, 194, F::zeros(Valor("MULTA"))},
            {"valor dos juros", 195, 209, F::zeros(Valor("VALOR_MORA"))},
            {"brancos", 210, 230, F::blank()},
        });
    return r;
}

}  // namespace

// Looks the code up as exact text, so "5" does not find the row of "05". The first match wins,
// which makes a code repeated in a later row ineffective. Null means the layout has nothing to
// write for the modality; otherwise the pointer stays valid, since the table is static.
const Modalidade* ModalidadeSantander(const std::string& codigo) {
    for (const auto& m : modalidades())
        for (const auto& c : m.Codigos)
            if (c == codigo) return &m;
    return nullptr;
}

// Undoes the adjustments contained in the gross value to get back to the face value: a gross of
// 105.00 with additions of 10.00 and discounts of 5.00 gives 105 - 10 + 5 = 100.00. It
// dereferences c.Item without a test, so the item's amounts must be in the context.
double ValorFace(const Contexto& c) { return valor(c, "VALOR_BRUTO") - c.Item->Acrescimos + c.Item->Descontos; }

const Registro& HeaderArquivo() {
    // The pieces have to meet exactly: 1-17 here, 18-102 from empresa, 103-142 here, and then
    // GeracaoDoArquivo must fill 143-163 before the layout version at 164.
    static const Registro r("header de arquivo", 240,
                            Linhas{
                                {"banco", 1, 3, F::literal("033")},
                                {"lote", 4, 7, F::literal("0000")},
                                {"tipo de registro", 8, 8, F::literal("0")},
                                {"brancos", 9, 17, F::blank()},
                            } + empresa() +
                                Linhas{
                                    {"nome do banco", 103, 132, F::spaces(Fixo("Banco Santander"))},
                                    {"brancos do banco", 133, 142, F::blank()},
                                } +
                                GeracaoDoArquivo() +
                                Linhas{
                                    {"versao do leiaute do arquivo", 164, 166, F::literal("060")},
                                    {"densidade", 167, 171, F::literal("00000")},
                                    {"brancos finais", 172, 240, F::blank()},
                                });
    return r;
}

const Registro& HeaderLote() {
    // The fields listed here and empresa reach position 102; itau::EnderecoHeaderLote has to
    // supply everything from 103 to 240. Both the entry form and the version depend on the batch
    // modality and are looked up when the header is written.
    static const Registro r(
        "header de lote", 240,
        Linhas{
            {"banco", 1, 3, F::literal("033")},
            {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
            {"tipo de registro", 8, 8, F::literal("1")},
            {"operacao", 9, 9, F::literal("C")},
            {"tipo de servico", 10, 11, F::zeros(Texto(Q::Lote, "FINALIDADE_DOC"))},
            {"forma de lancamento", 12, 13, F::zeros([](const Contexto& c) {
                 // Only the row of "35" names a form. The other rows leave it empty and the
                 // batch's own code goes out, so a batch of "03" writes "03". An unknown modality
                 // throws in doLote before anything is chosen.
                 const std::string forma = doLote(c).Forma;
                 return core::RetiraEspacos(forma).empty() ? modalidadeDoLote(c) : forma;
             })},
            {"versao do leiaute do lote", 14, 16, F::spaces([](const Contexto& c) { return doLote(c).Versao; })},
            {"branco", 17, 17, F::blank()},
        } + empresa() +
            itau::EnderecoHeaderLote());
    return r;
}

const Registro& SegmentoA() {
    // The gross value goes into both the payment amount (120-134) and the real amount (163-177),
    // and it is also what ValorNoTotalLote adds to the batch. The account's check digits share one
    // column: after trimming, "75" puts 7 at position 42 and 5 at 43, so stray blanks around them
    // do not take a digit's place. Agency and account go through Exigido, unlike the optional
    // columns read with Coluna.
    static const Registro r(
        "segmento A", 240,
        inicio("A") +
            Linhas{
                {"camara de compensacao", 18, 20, F::zeros(Coluna("CODIGO_COMPENSACAO"))},
                {"banco favorecido", 21, 23, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                {"agencia favorecido", 24, 28, F::zeros(Exigido(Q::Arquivo, "CODIGO_AGENCIA_FORNECEDOR"), 5)},
                {"branco", 29, 29, F::blank()},
                {"conta favorecido", 30, 41, F::zeros(Exigido(Q::Arquivo, "CONTA_CORRENTE"), 12)},
                {"digito conta favorecido", 42, 42, F::spaces(Caractere(1, Aparado(Coluna("DIGITO_CONTA_CORRENTE"))))},
                {"digito agencia e conta favorecido", 43, 43,
                 F::spaces(Caractere(2, Aparado(Coluna("DIGITO_CONTA_CORRENTE"))))},
                {"nome do favorecido", 44, 73, F::spaces(NomeFavorecido(), 30)},
                {"seu numero", 74, 93, F::spaces(NossoNumero())},
                {"data do pagamento", 94, 101, F::zeros(Data(Q::Arquivo, "DATA_PAGAMENTO_SEM_FORMATO"))},
                {"tipo da moeda", 102, 104, F::literal("BRL")},
                {"quantidade da moeda", 105, 119, F::literal(std::string(15, '0'))},
                {"valor do pagamento", 120, 134, F::zeros(Valor("VALOR_BRUTO"))},
                {"nosso numero", 135, 154, F::zeros(Coluna("NOSSO_NUMERO"))},
                {"data real", 155, 162, F::literal("00000000")},
                {"valor real", 163, 177, F::zeros(Valor("VALOR_BRUTO"))},
                {"outras informacoes", 178, 217, F::spaces(Coluna("OBSERVACAO_PAGFOR"), 40)},
                {"brancos", 218, 229, F::blank()},
                {"aviso ao favorecido", 230, 230, F::literal("0")},
            } +
            kOcorrencias);
    return r;
}

const Registro& SegmentoB() {
    // Follows segment A for credits and segment N for tributes, so its fields must suit both. It
    // starts from InicioDetalhe, without the movement fields, and blanks 15-17 itself;
    // itau::EnderecoFornecedor has to fill 33-127. The document value is the face value, with
    // rebate, discount, interest and fine in fields of their own. The time field has four
    // positions, so the formatted time is cut to its first four characters.
    static const Registro r(
        "segmento B", 240,
        InicioDetalhe(CodigoDoArquivo(), "B") +
            Linhas{
                {"brancos", 15, 17, F::blank()},
                {"tipo de inscricao do favorecido", 18, 18, F::spaces(TipoPessoa("TIPO_PESSOA_FAVORECIDO"))},
                {"inscricao do favorecido", 19, 32, F::zeros(Digitos(ExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
            } +
            itau::EnderecoFornecedor() +
            Linhas{
                {"data de vencimento", 128, 135, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"valor do documento", 136, 150, F::zeros(Face())},
                {"abatimento", 151, 165, F::zeros(Valor("ABATIMENTO"))},
                {"desconto", 166, 180, F::zeros(Valor("DESCONTO"))},
                {"mora", 181, 195, F::zeros(Valor("VALOR_MORA"))},
                {"multa", 196, 210, F::zeros(Valor("MULTA"))},
                {"hora", 211, 214,
                 F::zeros([](const Contexto& c) { return platform::utf8::substr(FormataHora(c.Agora), 0, 4); })},
                {"brancos", 215, 225, F::blank()},
                {"codigo", 226, 229, F::literal("0183")},
                {"aviso ao favorecido", 230, 230, F::literal("0")},
            } +
            kOcorrencias);
    return r;
}

const Registro& SegmentoI() {
    // The only segment of a "35" item. It names no favoured bank, agency or account; the payment
    // is identified by the item number, the company identification and the agreement code near the
    // end.
    static const Registro r(
        "segmento I", 240,
        // clang-format off
        inicio("I") +
            Linhas{
                {"brancos", 18, 32, F::blank()},
                {"nome da empresa", 33, 72, F::spaces(Nome(Q::Parametro, "RAZAO_SOCIAL_EMPRESA"), 40)},
                {"historico", 73, 112, F::spaces(Fixo("OCT identificada"))},
                {"valor", 113, 127, F::zeros(Face())},
                {"data do pagamento", 128, 135, F::zeros(DataPagamento())},
                {"seu numero", 136, 155, F::spaces(SeuNumero(), 20)},
                {"identificacao da empresa", 156, 175, F::zeros(Parametro("IDENTIFICACAO_EMPRESA"))},
                // The last 9 characters of the 20 of the agreement: the
                // company's code within it (to be confirmed with the bank).
                {"convenio", 176, 184, F::zeros([](const Contexto& c) {
                     const std::string convenio = texto(Consulta(c, Q::Parametro), "CODIGO_CONVENIO_SANTANDER");
                     // Counted in characters, not bytes, to match the substr below; a byte count
                     // could start the cut at the wrong place in accented text.
                     const std::size_t n = platform::utf8::length(convenio);
                     // With 20 characters the cut starts at index 11 and keeps the last 9. The
                     // test also protects the subtraction: n is unsigned, so n - 9 would wrap to a
                     // huge index for a shorter agreement, which is returned whole and padded with
                     // zeros by the field.
                     return n > 9 ? platform::utf8::substr(convenio, n - 9) : convenio;
                 })},
                {"brancos finais", 185, 240, F::blank()},
            });
    // clang-format on
    return r;
}

const Registro& SegmentoJ() {
    // Discount and fine are written as zeros, so any adjustment shows only as the difference
    // between the face value (100-114 and 168-182) and the gross value paid (153-167). The bar
    // code and the assignor's name go through ExigidoDoTitulo, which the other texts do not.
    static const Registro r(
        "segmento J", 240,
        // clang-format off
        inicio("J") +
            Linhas{
                {"codigo de barras", 18, 61, F::zeros(ExigidoDoTitulo("CODIGO_BARRA_BOLETO"), 44)},
                {"nome do cedente", 62, 91, F::spaces(ExigidoDoTitulo("RAZAO_SOCIAL_FAVORECIDO"), 30)},
                {"data do vencimento", 92, 99, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"valor do titulo", 100, 114, F::zeros(Face())},
                {"desconto e abatimento", 115, 129, F::zeros(Zeros15())},
                {"mora e multa", 130, 144, F::zeros(Zeros15())},
                {"data do pagamento", 145, 152, F::zeros(Data(Q::Arquivo, "DATA_PAGAMENTO_SEM_FORMATO"))},
                {"valor do pagamento", 153, 167, F::zeros(Valor("VALOR_BRUTO"))},
                {"valor de face", 168, 182, F::zeros(Face())},
                {"seu numero", 183, 202, F::spaces(SeuNumero(), 20)},
                {"identificacao da empresa", 203, 222, F::zeros(Parametro("IDENTIFICACAO_EMPRESA"))},
                {"brancos", 223, 240, F::blank()},
            });
    // clang-format on
    return r;
}

// The generic writer's J-52, with the paying account's bank code.
const Registro& SegmentoJ52() {
    // InicioDetalhe stops at position 14, so generico::CorpoSegmentoJ52 has to supply everything
    // from 15 to 240, the movement positions included. Segmentos places this record right after J.
    static const Registro r("segmento J-52", 240,
                            InicioDetalhe(Parametro("CODIGO_BANCO"), "J") + generico::CorpoSegmentoJ52());
    return r;
}

const Registro& SegmentoO() {
    // A bill carries the gross value as its single amount, with no field for face value, discount
    // or additions. The bar code is a required value as in J, while the utility's name is an
    // ordinary column.
    static const Registro r(
        "segmento O", 240,
        // clang-format off
        inicio("O") +
            Linhas{
                {"codigo de barras", 18, 61, F::zeros(ExigidoDoTitulo("CODIGO_BARRA_BOLETO"), 44)},
                {"nome da concessionaria", 62, 91, F::spaces(Coluna("NOME_CONTRIBUINTE"), 30)},
                {"data do vencimento", 92, 99, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"data do pagamento", 100, 107, F::zeros(DataPagamento())},
                {"valor do pagamento", 108, 122, F::zeros(Valor("VALOR_BRUTO"))},
                {"seu numero", 123, 142, F::spaces(SeuNumero(), 20)},
                {"identificacao da empresa", 143, 162, F::zeros(Parametro("IDENTIFICACAO_EMPRESA"))},
                {"brancos", 163, 240, F::blank()},
            });
    // clang-format on
    return r;
}

namespace {

// Positions 133-230 of the GARE variants ("22", "23", "24").
const Registro& segmentoNGare() {
    // clang-format off
    static const Registro r = registroN(
        "segmento N GARE", false,
        {
            {"codigo do tributo", 133, 134, F::spaces(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"))},
            {"data de vencimento", 135, 142, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
            {"inscricao estadual", 143, 154, F::zeros(Digitos(Coluna("INSCRICAO_ESTADUAL_TRIBUTO")), 12)},
            {"divida ativa", 155, 167, F::zeros(Digitos(Coluna("CODIGO_DIVIDA_ATIVA")), 13)},
            {"periodo de referencia", 168, 173, F::zeros(Coluna("EXERCICIO"), 6)},
            {"numero da parcela", 174, 186, F::zeros(Digitos(Coluna("NUMERO_PARCELA_NOTIFICACAO")), 13)},
            {"valor da receita", 187, 201, F::zeros(Valor("VALOR_BRUTO"))},
            {"valor dos juros", 202, 215,
             F::zeros([](const Contexto& c) { return FormataCentavos(valor(c, "VALOR_MORA"), 14); })},
            {"valor da multa", 216, 229,
             F::zeros([](const Contexto& c) { return FormataCentavos(valor(c, "MULTA"), 14); })},
            {"branco", 230, 230, F::blank()},
        });
    // clang-format on
    return r;
}

// Positions 133-161 of the vehicle variants ("25" IPVA, "26" licensing, "27" DPVAT).
Linhas veiculo() {
    // The nine-digit RENAVAM stays at 139-147 in all the vehicle variants, and each of them adds
    // the twelve-digit one after its own options. That second field starts at 163 or 164 depending
    // on the variant, which is why it is not part of this shared piece.
    return {
        {"codigo do tributo", 133, 134, F::zeros(Digitos(Texto(Q::Lote, "MODALIDADE_PAGAMENTO")))},
        {"ano base", 135, 138, F::zeros(Coluna("EXERCICIO"), 4)},
        {"renavam", 139, 147, F::zeros(Digitos(Coluna("RENAVAM")), 9)},
        {"unidade da federacao", 148, 149, F::spaces(Coluna("UNIDADE_FEDERATIVA"), 2)},
        {"municipio", 150, 154, F::zeros(Digitos(Coluna("CODIGO_MUNICIPIO")), 5)},
        {"placa", 155, 161, F::zeros(Digitos(Coluna("PLACA")), 7)},
    };
}

const Registro& segmentoNIpva() {
    // The payment option is the first position after the shared vehicle fields and comes from the
    // instalment column, where the licensing and DPVAT variants write a fixed "5".
    static const Registro r =
        registroN("segmento N IPVA", false,
                  veiculo() + Linhas{
                                  {"opcao de pagamento", 162, 162, F::spaces(Coluna("NUMERO_PARCELA_NOTIFICACAO"), 1)},
                                  {"novo renavam", 163, 174, F::zeros(Digitos(Coluna("NOVO_RENAVAM")), 12)},
                                  {"brancos", 175, 230, F::blank()},
                              });
    return r;
}

const Registro& segmentoNLicenciamento() {
    // The extra pick-up option at 163 pushes the new RENAVAM to 164-175 and the blanks to 176, one
    // position later than in the IPVA and DPVAT tables.
    static const Registro r =
        registroN("segmento N licenciamento", false,
                  veiculo() + Linhas{
                                  {"opcao de pagamento", 162, 162, F::literal("5")},
                                  {"opcao de retirada", 163, 163, F::literal("1")},
                                  {"novo renavam", 164, 175, F::zeros(Digitos(Coluna("NOVO_RENAVAM")), 12)},
                                  {"brancos", 176, 230, F::blank()},
                              });
    return r;
}

const Registro& segmentoNDpvat() {
    // Uses the same positions as IPVA, with the payment option fixed instead of read from the
    // item.
    static const Registro r =
        registroN("segmento N DPVAT", false,
                  veiculo() + Linhas{
                                  {"opcao de pagamento", 162, 162, F::literal("5")},
                                  {"novo renavam", 163, 174, F::zeros(Digitos(Coluna("NOVO_RENAVAM")), 12)},
                                  {"brancos", 175, 230, F::blank()},
                              });
    return r;
}

}  // namespace

// Must answer each code in the S::N row of modalidades, because Segmentos pushes the result
// without testing it. Null is for codes outside that row.
const Registro* SegmentoN(const std::string& modalidade) {
    if (modalidade == "17") return &segmentoNGps();
    if (modalidade == "16") return &segmentoNDarf();
    if (modalidade == "18") return &segmentoNSimples();
    // One table serves the three codes because it copies the batch modality to 133-134. Its
    // interest and fine fields have 14 positions instead of 15, hence FormataCentavos with an
    // explicit width there.
    if (modalidade == "22" || modalidade == "23" || modalidade == "24") return &segmentoNGare();
    if (modalidade == "25") return &segmentoNIpva();
    if (modalidade == "26") return &segmentoNLicenciamento();
    if (modalidade == "27") return &segmentoNDpvat();
    return nullptr;
}

std::string LeiauteSantander::CodigoBanco(const Contexto&) const { return "033"; }
// The qualification is needed: inside the class a plain HeaderArquivo() finds this member and
// would call itself without end.
const Registro& LeiauteSantander::HeaderArquivo() const { return santander::HeaderArquivo(); }
const Registro& LeiauteSantander::HeaderLote(const Contexto&) const { return santander::HeaderLote(); }

std::vector<const Registro*> LeiauteSantander::Segmentos(const std::string& modalidade, const Contexto&) const {
    std::vector<const Registro*> registros;
    const Modalidade* m = ModalidadeSantander(modalidade);
    // An unknown modality gives an empty list, not an exception, so the caller can tell that
    // nothing is written for it.
    if (!m) return registros;
    // The list keeps the order of the table row, which is the order of the records in the file: A
    // before B, J before J-52, N before B.
    for (Segmento s : m->Segmentos) {
        switch (s) {
        case S::A: registros.push_back(&SegmentoA()); break;
        case S::B: registros.push_back(&SegmentoB()); break;
        case S::I: registros.push_back(&SegmentoI()); break;
        case S::J: registros.push_back(&SegmentoJ()); break;
        case S::J52: registros.push_back(&SegmentoJ52()); break;
        // The only segment whose table depends on the modality itself. The nine codes of its row
        // all have a branch in SegmentoN, so the pointer is not null here.
        case S::N: registros.push_back(SegmentoN(modalidade)); break;
        case S::O: registros.push_back(&SegmentoO()); break;
        }
    }
    return registros;
}

// The flow's item amounts with the daily discount taken only before the due
// date, as Itaú computes them; the own number is the item key alone.
ValoresItemCnab LeiauteSantander::ValoresItem(const Contexto& c) const {
    // The payment date comes from the Pagamento query, not from the item, and the current time is
    // reduced to its date so that the hour of generation does not enter the calculation.
    return itau::CalculaValores(Consulta(c, Q::Arquivo),
                                Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(),
                                c.Agora.dateOnly());
}

double LeiauteSantander::ValorNoTotalLote(const Contexto& c) const {
    // The item's first segment (A, I, J, N or O) carried its gross value.
    const double bruto = valor(c, "VALOR_BRUTO");
    // This is a side effect of asking for the value: a second call for the same item would add it
    // to the screen twice. The screen is null when Perfil builds the layout for valoresAusentes,
    // and then nothing is added.
    if (senha_) senha_->SetSomaValoresRemessa(senha_->SomaValoresRemessa() + bruto);
    // The batch total and the screen's sum grow by the same gross amount, so the two can be
    // compared at the end.
    return bruto;
}

const Registro& LeiauteSantander::TrailerArquivo(const Contexto&) const { return itau::TrailerArquivo(); }

void LeiauteSantander::RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                      const std::string& finalidade) const {
    // Opens the WHERE clause, so the query must arrive without one and name its source V. In SQL
    // an equality matches no null, so an item with no service type falls outside every batch; the
    // item checks log it for that reason.
    arquivo.SQL().Add("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             ");
    arquivo.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    arquivo.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
    arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
}

namespace {

using remittance::Generation;

// Reads the row the item query stands on, so the checks that use it depend on the caller having
// moved to the item first.
std::string coluna(Generation& g, const char* nome) { return texto(g.Q_Arquivo(), nome); }
// Any type other than "D" is treated as a transfer by the checks below.
bool titulo(Generation& g) { return coluna(g, "TIPO") == "D"; }
bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }
std::string modalidade(Generation& g) { return core::RetiraEspacos(coluna(g, "MODALIDADE_PAGAMENTO")); }

// The checks written here log a message and return without stopping, so one item can collect
// several. Their order is the order in which the messages come out.
std::vector<remittance::GenerationHook> checagens() {
    return {
        remittance::checks::TituloLiquidado,
        remittance::checks::CnpjCpfFornecedor,
        [](Generation& g) {
            if (titulo(g) && vazio(coluna(g, "MODALIDADE_PAGAMENTO")))
                g.Log("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        },
        [](Generation& g) {
            const std::string f = coluna(g, "FINALIDADE_DOC");
            if (titulo(g)) {
                if (vazio(f)) g.Log("\"Tipo de Serviço\" inválido ou não preenchido!");
            } else if (f.empty()) {
                // A transfer without a service type is in no batch: it would
                // be missing from a file reported as complete.
                g.Log("Tipo de Serviço \"" + f + "\" inválido ou não preenchido!");
            }
        },
        [](Generation& g) {
            const std::string m = modalidade(g);
            // The digitable line is demanded for titles alone, and a line of blanks counts as
            // missing.
            if (titulo(g) && (m == "13" || m == "19" || m == "28") && vazio(coluna(g, "LINHA_DIGITAVEL_BOLETO")))
                g.Log("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
        },
        remittance::checks::Modalidade,
        // An item this layout writes nothing for must not reach the file.
        [](Generation& g) {
            const std::string m = modalidade(g);
            // An empty modality is passed over so that it is not reported as an unsupported code
            // as well. The lookup is the one Segmentos uses, so what passes here has segments to
            // write.
            if (!m.empty() && !ModalidadeSantander(m)) g.Log(MensagemModalidadeNaoAtendida(m));
        },
        [](Generation& g) {
            // Guards the division in the Simples segment, which uses this same column as its
            // divisor; stopping here keeps the exception from being raised halfway through a file.
            if (modalidade(g) == "18" && numero(g.Q_Arquivo(), "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
                g.Log(itau::kReceitaBrutaNaoInformada);
        },
    };
}

}  // namespace

remittance::WriterProfile Perfil() {
    // Starts from the default profile, not from another bank's, so a setting not assigned below
    // has the flow's default.
    remittance::WriterProfile p;
    p.programTag = "/*PRG #7990*/";
    p.extension = ".TXT";
    // An empty payment goes on to its file (the file trailer alone).
    p.emptyPaymentTest = remittance::EmptyPaymentTest::None;
    // The frame deletes a file whose records raised; the error goes on to the caller.
    p.writeFailure = remittance::WriteFailure::Propagate;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Setting;
    // Goes with beforeChecks below, which puts the VALOR_TOTAL column on the screen.
    p.valorTotalFromItems = false;
    p.successSuffix = " gerado!";
    p.itemChecks = checagens();
    // A negative amount widens its record, and the validation refuses the file.
    p.amountsWritten = [](Generation&) { return std::vector<double>{}; };
    p.beforeChecks = [](Generation& g) {
        g.Senha().SetValorTotalRemessa(numero(g.Q_Arquivo(), "VALOR_TOTAL"));
        // ErroRemessa is shared beyond this generation, so it is cleared here to keep the result
        // of an earlier export from counting in this one.
        remittance::ErroRemessa = 0;
    };
    p.onFileCreated = ZeraTotaisArquivo;
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    // The layout gets no screen because this step only inspects amounts; with one, the items would
    // be added to the confirmation sum before being written.
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(LeiauteSantander(nullptr), g); };
    p.writeRecords = [](Generation& g) {
        // Bound to the screen of this generation and needed only during the call, so a local
        // object is enough and no screen pointer outlives the export.
        const LeiauteSantander leiaute(&g.Senha());
        GravaRegistrosCnab240(leiaute, g);
    };
    return p;
}

}  // namespace santander

// Lets code that holds a Contexto write this record without the layout class. The batch modality
// must be in the table, otherwise doLote throws while the fields are being filled.
void GravaHeaderLoteSantander(const Contexto& c) { Grava(santander::HeaderLote(), c); }
// The context needs its item amounts set, since the document value is computed by ValorFace from
// c.Item.
void GravaSegmentoBSantander(const Contexto& c) { Grava(santander::SegmentoB(), c); }

void GeraPagamentoEletronicoSantander(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                      platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built at the first export and reused by the later ones, which works because the hooks
    // capture nothing and receive the current screens through the Generation.
    static const remittance::WriterProfile perfil = santander::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
