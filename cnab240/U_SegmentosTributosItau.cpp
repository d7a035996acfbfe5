/*
 * Builds the position tables of Itaú's segment N, one per tax, and of the tribute segment B that
 * goes with it. A table joins blocks of positions: shared opening and closing blocks come from
 * helper functions, and each tax adds its own middle. A field holds a source rather than a value,
 * and the source reads the item when it is given a Contexto, so one table serves different items.
 * The two lookups at the end choose a table by payment modality. Each table is a function-local
 * static, built on the first request and kept until the program ends, so the references and
 * pointers handed out stay valid.
 */
#include "cnab240/U_SegmentosTributosItau.h"

#include <stdexcept>

#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "platform/base/NumberFormat.h"

namespace cnab240::itau {

namespace {

// Reads a number straight from the item query's current row, for amounts that are not among the
// computed values in c.Item.
double valor(const Contexto& c, const char* nome) { return Consulta(c, Q::Arquivo).FieldByName(nome)->AsFloat(); }
Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }

// An amount of segment N: 14 digits of cents.
Fonte Valor14(std::function<double(const Contexto&)> f) { return Centavos(14, std::move(f)); }
// The lambda keeps the pointer and not the text, and it lives as long as the table that uses it.
// Pass a string literal here, not the c_str() of a temporary string.
Fonte Coluna14(const char* nome) {
    return Valor14([nome](const Contexto& c) { return valor(c, nome); });
}
// These sources are shared by the tables below, so a change to how one of them gets its amount
// reaches each tax that uses it.
const Fonte kBruto = Valor14(ValorBruto);
const Fonte kPagamento = Valor14(ValorPagamento);
const Fonte kAcrescimos = Valor14([](const Contexto& c) { return c.Item->Acrescimos; });
const Fonte kDeducoes = Valor14([](const Contexto& c) { return c.Item->Descontos; });
const Fonte kVencimento = Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO");

// Segment N around the tax: positions 1-17 and 166-240.
Linhas inicioN(const std::string& codigoTributo) {
    // The tribute code is the bank's own number for the tax and differs from the payment modality:
    // modality "16" selects the DARF table, which writes "02" here. The tax's own block has to
    // start at position 20.
    return InicioDetalhe(Fixo("341"), "N") + Linhas{
                                                 {"tipo de movimento e instrucao", 15, 17, F::literal("000")},
                                                 {"codigo do tributo", 18, 19, F::literal(codigoTributo)},
                                             };
}
// Starts at 166, so the middle of each tax has to end at 165; the tables fill what they do not use
// with a blank field up to there.
Linhas fimN() {
    return {
        {"nome do contribuinte", 166, 195, F::spaces(Nome(Q::Arquivo, "NOME_CONTRIBUINTE"), 30)},
        {"seu numero", 196, 215, F::spaces(NossoNumero())},
        {"brancos", 216, 240, F::blank()},
    };
}

// Positions 20-38 of DARF, DARF Simples and GARE: revenue code and taxpayer.
Linhas receitaEContribuinte() {
    // GPS cannot use this block, because it puts the period at 24-29 and the taxpayer at 30-43.
    // The vehicle taxes repeat the taxpayer fields but leave 20-23 blank.
    return {
        {"codigo da receita", 20, 23, F::spaces(Coluna("CODIGO_RECEITA_TRIBUTO"), 4)},
        {"tipo de contribuinte", 24, 24, F::zeros(Coluna("TIPO_CONTRIBUINTE"), 1)},
        {"identificacao do contribuinte", 25, 38, F::zeros(Digitos(Coluna("ID_CONTRIBUINTE")), 14)},
    };
}

// The item's additions go into 58-71, and the monetary update at 72-85 is a constant 14 zeros.
// EXERCICIO is written 6 wide here, 8 wide in the two DARF forms and 4 wide for vehicles, so the
// column's content has to suit the tax.
const Registro& gps() {
    // clang-format off
    static const Registro r("segmento N GPS", 240,
                            inicioN("01") +
                                Linhas{
                                    {"codigo de pagamento", 20, 23, F::zeros(Coluna("CODIGO_PARAMETRO_PAG_INSS"), 4)},
                                    {"competencia", 24, 29, F::zeros(Coluna("EXERCICIO"), 6)},
                                    {"identificacao do contribuinte", 30, 43,
                                     F::zeros(Digitos(Coluna("ID_CONTRIBUINTE")), 14)},
                                    {"valor previsto", 44, 57, F::zeros(kBruto)},
                                    {"outras entidades", 58, 71, F::zeros(kAcrescimos)},
                                    {"atualizacao monetaria", 72, 85, F::literal(std::string(14, '0'))},
                                    {"valor arrecadado", 86, 99, F::zeros(kPagamento)},
                                    {"data da arrecadacao", 100, 107, F::zeros(DataPagamento())},
                                    {"brancos", 108, 165, F::blank()},
                                } +
                                fimN());
    // clang-format on
    return r;
}

// The fine is constant zeros and the item's additions go whole into 92-105, whereas DARF Simples
// and GARE read fine and interest from separate columns.
const Registro& darf() {
    static const Registro r("segmento N DARF", 240,
                            inicioN("02") + receitaEContribuinte() +
                                Linhas{
                                    {"periodo de apuracao", 39, 46, F::zeros(Coluna("EXERCICIO"), 8)},
                                    {"numero de referencia", 47, 63, F::zeros(Coluna("NUMERO_REFERENCIA_TRIBUTO"), 17)},
                                    {"valor principal", 64, 77, F::zeros(kBruto)},
                                    {"multa", 78, 91, F::literal(std::string(14, '0'))},
                                    {"juros e encargos", 92, 105, F::zeros(kAcrescimos)},
                                    {"valor total", 106, 119, F::zeros(kPagamento)},
                                    {"data de vencimento", 120, 127, F::zeros(kVencimento)},
                                    {"data do pagamento", 128, 135, F::zeros(DataPagamento())},
                                    {"brancos", 136, 165, F::blank()},
                                } +
                                fimN());
    return r;
}

// Differs from DARF in layout only at 47-63: the 17 positions of the reference number become 9 of
// accumulated revenue, 4 of percentage and 4 blanks. Nine digits of cents hold at most
// 9,999,999.99.
const Registro& darfSimples() {
    static const Registro r(
        "segmento N DARF Simples", 240,
        inicioN("03") + receitaEContribuinte() +
            Linhas{
                {"periodo de apuracao", 39, 46, F::zeros(Coluna("EXERCICIO"), 8)},
                {"receita bruta acumulada", 47, 55,
                 F::zeros(Centavos(9, [](const Contexto& c) { return valor(c, "VALOR_RECEITA_BRUTA_ACUMULADA"); }))},
                {"percentual sobre a receita", 56, 59, F::zeros(PercentualDarfSimples)},
                {"brancos", 60, 63, F::blank()},
                {"valor principal", 64, 77, F::zeros(kBruto)},
                {"multa", 78, 91, F::zeros(Coluna14("MULTA"))},
                {"juros e encargos", 92, 105, F::zeros(Coluna14("VALOR_MORA"))},
                {"valor total", 106, 119, F::zeros(kPagamento)},
                {"data de vencimento", 120, 127, F::zeros(kVencimento)},
                {"data do pagamento", 128, 135, F::zeros(DataPagamento())},
                {"brancos finais", 136, 165, F::blank()},
            } +
            fimN());
    return r;
}

// Interest comes before the fine here (97-110, then 111-124), the reverse of DARF Simples, so the
// two blocks cannot be swapped or merged by position.
const Registro& gare() {
    static const Registro r(
        "segmento N GARE-SP ICMS", 240,
        inicioN("05") + receitaEContribuinte() +
            Linhas{
                {"inscricao estadual", 39, 50, F::zeros(Digitos(Coluna("INSCRICAO_ESTADUAL_TRIBUTO")), 12)},
                {"divida ativa", 51, 63, F::zeros(Digitos(Coluna("CODIGO_DIVIDA_ATIVA")), 13)},
                {"periodo de referencia", 64, 69, F::zeros(Coluna("EXERCICIO"), 6)},
                {"parcela ou notificacao", 70, 82, F::zeros(Digitos(Coluna("NUMERO_PARCELA_NOTIFICACAO")), 13)},
                {"valor da receita", 83, 96, F::zeros(kBruto)},
                {"juros", 97, 110, F::zeros(Coluna14("VALOR_MORA"))},
                {"multa", 111, 124, F::zeros(Coluna14("MULTA"))},
                {"valor do pagamento", 125, 138, F::zeros(kPagamento)},
                {"data de vencimento", 139, 146, F::zeros(kVencimento)},
                {"data do pagamento", 147, 154, F::zeros(DataPagamento())},
                {"brancos", 155, 165, F::blank()},
            } +
            fimN());
    return r;
}

// The middle block, 20-165, common to IPVA and DPVAT, whose tables differ in the tribute code
// alone. The column NUMERO_PARCELA_NOTIFICACAO gives the one-character payment option here, while
// GARE reads an instalment or notification number from it.
Linhas veiculo() {
    return {
        {"brancos", 20, 23, F::blank()},
        {"tipo de contribuinte", 24, 24, F::zeros(Coluna("TIPO_CONTRIBUINTE"), 1)},
        {"identificacao do contribuinte", 25, 38, F::zeros(Digitos(Coluna("ID_CONTRIBUINTE")), 14)},
        {"ano base", 39, 42, F::zeros(Coluna("EXERCICIO"), 4)},
        {"renavam", 43, 51, F::zeros(Digitos(Coluna("RENAVAM")), 9)},
        {"unidade federativa", 52, 53, F::spaces(Coluna("UNIDADE_FEDERATIVA"), 2)},
        {"municipio", 54, 58, F::zeros(Digitos(Coluna("CODIGO_MUNICIPIO")), 5)},
        {"placa", 59, 65, F::zeros(Digitos(Coluna("PLACA")), 7)},
        {"opcao de pagamento", 66, 66, F::spaces(Coluna("NUMERO_PARCELA_NOTIFICACAO"), 1)},
        {"valor do tributo", 67, 80, F::zeros(kPagamento)},
        {"desconto", 81, 94, F::zeros(kDeducoes)},
        {"valor do pagamento", 95, 108, F::zeros(kPagamento)},
        {"data de vencimento", 109, 116, F::zeros(kVencimento)},
        {"data do pagamento", 117, 124, F::zeros(DataPagamento())},
        {"brancos finais", 125, 165, F::blank()},
    };
}

const Registro& ipva() {
    static const Registro r("segmento N IPVA", 240, inicioN("07") + veiculo() + fimN());
    return r;
}

const Registro& dpvat() {
    static const Registro r("segmento N DPVAT", 240, inicioN("08") + veiculo() + fimN());
    return r;
}

// Tribute B around its optional part: positions 1-127 and 167-240.
Linhas inicioBTributo() {
    return InicioDetalhe(Fixo("341"), "B") + Linhas{{"brancos", 15, 32, F::blank()}} + EnderecoFornecedor();
}

// Closes both forms of the tribute B, so whatever stands before it has to end at 166.
const Linhas kFimBTributo = {{"brancos finais", 167, 240, F::blank()}};

// Leaves blank the 39 positions that the GARE form fills with telephone (11), additions (14) and
// fee (14).
const Registro& bTributo() {
    static const Registro r("segmento B tributo", 240,
                            inicioBTributo() + Linhas{{"brancos da gare", 128, 166, F::blank()}} + kFimBTributo);
    return r;
}

const Registro& bTributoGare() {
    static const Registro r("segmento B tributo GARE", 240,
                            inicioBTributo() +
                                Linhas{
                                    {"telefone", 128, 138, F::spaces(Digitos(Coluna("FONE_FORNECEDOR")), 11)},
                                    {"acrescimos", 139, 152, F::zeros(kAcrescimos)},
                                    {"honorarios", 153, 166, F::zeros(Coluna14("VALOR_HONORARIO"))},
                                } +
                                kFimBTributo);
    return r;
}

}  // namespace

// Covers 33-127 without a gap. It stands outside the unnamed namespace, so other units can build
// on the same address block. The number field stays blank, and the street field takes the address
// column up to 30 characters.
Linhas EnderecoFornecedor() {
    return {
        {"logradouro", 33, 62, F::spaces(Limpo(Q::Arquivo, "ENDERECO_FORNECEDOR"), 30)},
        {"numero e complemento", 63, 82, F::blank()},
        {"bairro", 83, 97, F::spaces(Limpo(Q::Arquivo, "BAIRRO_FORNECEDOR"), 15)},
        {"cidade", 98, 117, F::spaces(Limpo(Q::Arquivo, "CIDADE_FORNECEDOR"), 20)},
        {"cep", 118, 125, F::zeros(CepFornecedor())},
        {"estado", 126, 127, F::spaces(Maiusculas(Texto(Q::Arquivo, "UF_FORNECEDOR")))},
    };
}

// A payment of 150.00 over a revenue of 3,000.00 is 0.05, times 10000 is 500, written "0500" for
// 5.00 %.
std::string PercentualDarfSimples(const Contexto& c) {
    const double receita = valor(c, "VALOR_RECEITA_BRUTA_ACUMULADA");
    // Dividing doubles by zero gives infinity or NaN instead of raising, and that would reach the
    // formatter as if it were a percentage.
    if (receita == 0) throw std::runtime_error(kReceitaBrutaNaoInformada);
    return platform::FormatFloat("0000", ValorPagamento(c) / receita * 10000, platform::Rounding::HalfEven);
}

// The caller has to test for nullptr before using the result, and must not delete it, since it
// points to a static table.
const Registro* SegmentoN(const std::string& modalidade) {
    if (modalidade == "17") return &gps();
    if (modalidade == "16") return &darf();
    if (modalidade == "18") return &darfSimples();
    if (modalidade == "22") return &gare();
    if (modalidade == "25") return &ipva();
    if (modalidade == "27") return &dpvat();
    return nullptr;
}

// Does not tell whether the modality is a tax at all: an unknown one also gets the plain form. The
// nullptr from SegmentoN is what tells them apart.
const Registro& SegmentoBTributo(const std::string& modalidade) {
    return modalidade == "22" ? bTributoGare() : bTributo();
}

}  // namespace cnab240::itau
