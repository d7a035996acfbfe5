/*
 * Builds the tables that say, for a payment modality, which text goes at which positions of a
 * 320-character detail record. Small helpers return groups of lines, operator+ chains them, and
 * detalhe merges them into the shared frame and sorts them by position; "30" is written out
 * directly instead. Lines hold sources that run later against a Contexto, which carries the
 * current row, the computed amounts and the text written so far. Tables are function-local
 * statics, built at first use and then shared, so they must hold no data of a particular item.
 * ValoresEscritos repeats by hand which amounts a layout writes, so it must change together with
 * the tables.
 */
#include "remittance/DetalhesUnibanco.h"

#include <algorithm>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "remittance/GeraPagamentoEletronicoUnibanco.h"
#include "remittance/RemittanceServices.h"

namespace remittance::unibanco {

namespace {

using namespace proprio;

// Both readers go to the current row at the moment the record is written. A lambda built on them
// is not a Recusante, so PodeRecusar answers false for it and the item checks do not read it ahead
// of the file.
std::string texto(const Contexto& c, const char* coluna) { return c.Arquivo->FieldByName(coluna)->AsString(); }
double numero(const Contexto& c, const char* coluna) { return c.Arquivo->FieldByName(coluna)->AsFloat(); }

// "upper, cleaned": letters a-z upper-cased, then accents removed (an
// accented letter keeps its case); "cleaned, upper" the other way round.
Fonte nome(const char* coluna) { return SemAcentos(Maiusculas(Item(coluna))); }
// The order matters for accented letters: "São" becomes "Sao" and then "SAO" here, while nome()
// first gives "SãO" and then "SaO", because upper-casing touches a-z only. Swapping one helper for
// the other changes the file's text.
Fonte limpo(Fonte f) { return Maiusculas(SemAcentos(std::move(f))); }
// Kept as one source because the code is split in two: Trecho(6, 3, cep()) takes characters 6 to
// 8, so "01310100" gives "100" there. A text without its leading zero would shift that cut.
Fonte cep() { return Passo(Item("CEP_FORNECEDOR"), core::FormataNumero8); }

// Reads an amount straight from a column of the row, unlike Centavos, which takes one from
// c.Valores. A column written through here is also listed for its modality in ValoresEscritos; a
// new one has to be added there too.
Fonte valorNoItem(const char* coluna, int digitos) { return CentavosDoItem(digitos, coluna); }

// dadosFavorecido as most layouts give it: positions 33-50 of the record as
// written, blanks read as zeros.
std::string escrito33a50(const Contexto& c) {
    // The offset counts from 0, so 32 is position 33. This works only because detalhe sorts the
    // lines: positions 33-50 come ahead of the control number at 263, the field that calls this.
    std::string s = platform::utf8::substr(*c.Escrito, 32, 18);
    std::replace(s.begin(), s.end(), ' ', '0');
    return s;
}

// The dadosFavorecido handed in are laid out for 18 characters: the 18 already written, 17 of a
// reference plus "0", 18 zeros, or a four-digit bank plus 14 zeros. A new layout should keep to
// that length.
Fonte controle(std::function<std::string(const Contexto&)> dadosFavorecido) {
    return [dados = std::move(dadosFavorecido)](const Contexto& c) {
        // The amount in cents over 13 digits: 1234.56 gives "0000000123456". It is the same
        // ValorItem the frame writes at 55-67, so the two agree.
        const std::string valor = CompletaZeros(FormataCentavos(c.Valores.ValorItem, 13), 13);
        // Just the first character of the column, and "0" when it is empty, so this part does not
        // vanish and shorten the number.
        const std::string tipo = CompletaZeros(platform::utf8::substr(texto(c, "CODIGO_COMPENSACAO"), 0, 1), 1);
        return NumeroControle(dados(c), valor, tipo);
    };
}

// The lines shared by layouts "01" to "07" and "31": the name column at
// 95-124, the content at 54 and the control number's dadosFavorecido vary.
Linhas moldura(const char* colunaNome, F::Content finalidade,
               std::function<std::string(const Contexto&)> dadosFavorecido) {
    // The frame leaves 13-50, 68-82, 125-234, 237-258, 261-262 and 281-314 open, and a layout has
    // to fill exactly these. The name column is compared as std::string because comparing two
    // const char* would compare addresses. NOME_CONTRIBUINTE, the tax layouts' column, takes the
    // plain nome() branch.
    return {
        {"tipo de registro", 1, 1, F::literal("2")},
        {"agencia da empresa", 2, 5, F::zeros(Conta("CODIGO_AGENCIA"), 4)},
        {"conta da empresa", 6, 11, F::zeros(Conta("NUMERO_CONTA"), 6)},
        {"digito da conta da empresa", 12, 12, F::zeros(Conta("DIGITO_CONTA"), 1)},
        {"codigo 4", 51, 51, F::literal("4")},
        {"codigo 0", 52, 52, F::literal("0")},
        {"camara de compensacao", 53, 53, F::zeros(Item("CODIGO_COMPENSACAO"), 1)},
        {"finalidade", 54, 54, std::move(finalidade)},
        {"valor do pagamento", 55, 67, F::zeros(Centavos(13, ValorItem))},
        {"data de geracao", 83, 88, F::zeros(Hoje("DDMMYY"))},
        {"data de pagamento", 89, 94, F::zeros(DataPagamento("DDMMYY"))},
        // Who a title pays: its record never goes without the name.
        {"nome", 95, 124,
         F::spaces(std::string(colunaNome) == "RAZAO_SOCIAL_FAVORECIDO"
                       ? SemAcentos(Maiusculas(ItemExigidoDoTitulo(colunaNome)))
                       : nome(colunaNome),
                   30)},
        {"codigo 14", 235, 236, F::literal("14")},
        {"codigo 01", 259, 260, F::literal("01")},
        {"numero de controle", 263, 280, F::zeros(controle(std::move(dadosFavorecido)))},
        {"sequencia do registro", 315, 320, F::zeros(Sequencia())},
    };
}

// Shared by the framed layouts except "03", which writes a fixed "0" at position 54.
F::Content finalidadeDoc() { return F::zeros(Item("FINALIDADE_DOC"), 1); }

// The frame and a layout's own lines, in the order of their positions.
Registro detalhe(const std::string& nomeRegistro, Linhas moldura, const Linhas& proprias) {
    // Layouts append lines in whatever order reads best ("05" adds 238-247 after 311-314), so the
    // sort is what puts them in record order. Being stable, it keeps insertion order for equal
    // starts; it does not look for gaps or overlaps, which remain the table's responsibility.
    moldura.insert(moldura.end(), proprias.begin(), proprias.end());
    std::stable_sort(moldura.begin(), moldura.end(),
                     [](const Registro::Line& a, const Registro::Line& b) { return a.first < b.first; });
    return Registro(nomeRegistro, 320, std::move(moldura));
}

// The left operand is taken by value, so in a long chain the temporary built so far is grown and
// moved on instead of being copied at every plus sign.
Linhas operator+(Linhas a, const Linhas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The favoured party's bank and agency at 33-40.
Linhas bancoAgencia() {
    // These eight characters open the 33-50 range that escrito33a50 reads back, so in "01" to "04"
    // a change here also changes the control number.
    return {
        {"banco do favorecido", 33, 36, F::zeros(Item("CODIGO_BANCO_FORNECEDOR"), 4)},
        {"agencia do favorecido", 37, 40, F::zeros(ItemExigido("CODIGO_AGENCIA_FORNECEDOR"), 4)},
    };
}

Linhas nossoNumero68() {
    // Despite the name, the value is SEQUENCIAL_ITEM_PAGAMENTO; the NOSSO_NUMERO column is written
    // by "30" and "31" alone. Tax layouts cannot use this group, since they need 68-82 for the
    // taxpayer, and carry the payment number at 248-258.
    return {{"numero do pagamento", 68, 82, F::zeros(Aparado(Item("SEQUENCIAL_ITEM_PAGAMENTO")))}};
}

// Used by "01" and "04", which put the postal code's last three characters at 30-32 themselves,
// far from the rest of the address.
Linhas endereco() {
    return {
        {"endereco", 125, 154, F::spaces(nome("ENDERECO_FORNECEDOR"), 30)},
        {"cidade", 155, 169, F::spaces(nome("CIDADE_FORNECEDOR"), 15)},
        {"uf", 170, 171, F::spaces(nome("UF_FORNECEDOR"), 2)},
        {"cep", 172, 176, F::zeros(cep(), 5)},
    };
}

// For "01", "02" and "04". "31" cleans the same column with limpo instead, and "03" fills these
// positions with the digits of another column.
Linhas numeroTitulo() { return {{"numero do titulo", 220, 234, F::spaces(nome("NUMERO_TITULO"), 15)}}; }

Fonte tipoPessoaFavorecido() {
    // The test is exact: "F" gives "01", and anything else, an empty column or a lower-case "f"
    // included, gives "02".
    return [](const Contexto& c) { return std::string(texto(c, "TIPO_PESSOA_FAVORECIDO") == "F" ? "01" : "02"); };
}

// Positions 237-262 of the credits "01" and "02".
Linhas credito237a262() {
    // Positions 259-260 are skipped because the frame already writes "01" there.
    return {
        {"brancos", 237, 247, F::blank()},
        {"zeros", 248, 258, Zeros(11)},
        {"codigo 0", 261, 261, F::literal("0")},
        {"branco", 262, 262, F::blank()},
    };
}

Linhas favorecido281() {
    // Digitos is a Passo, and Passo carries a source's refusal mark over to the source it builds.
    // Wrapping the number this way therefore does not hide it from the item checks, as a
    // hand-written lambda would.
    return {
        {"tipo de pessoa do favorecido", 281, 282, F::zeros(tipoPessoaFavorecido())},
        {"inscricao do favorecido", 283, 296, F::zeros(Digitos(ItemExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
    };
}

// Returns the whole column in spite of the 1 in its name; the callers narrow it to one character,
// by a field width in "02" and "03" and by substr in "01".
Fonte digitoConta1() { return nome("DIGITO_CONTA_CORRENTE"); }

// A two-character account digit: nine characters of the account, then the
// digit's first character; its second goes to 314.
bool digitoDuplo(const Contexto& c) {
    // Blanks around the digit are not counted, so "5 " is a single digit, and an empty column
    // counts as not double.
    return platform::utf8::length(core::Trim(texto(c, "DIGITO_CONTA_CORRENTE"))) > 1;
}

// Taxes ("05" to "07"): the taxpayer at 69-82 and the revenue code at 125-128.
Linhas contribuinte() {
    // Position 68, just ahead of this group, is left to the layouts because they differ: fixed in
    // "05", mapped from a column in "06", the document type in "07".
    return {
        {"inscricao do contribuinte", 69, 82, F::zeros(Digitos(Item("ID_CONTRIBUINTE")), 14)},
        {"codigo da receita", 125, 128, F::spaces(Item("CODIGO_RECEITA_TRIBUTO"), 4)},
    };
}

// The argument is "1" for "05" and "06" and "2" for "07". Positions 238-247 stay open for the
// caller, since "06" puts a due date in part of them while the other two leave them blank.
Linhas fimTributo(const char* tipo237) {
    return {
        {"brancos", 220, 234, F::blank()},
        {"tipo de tributo", 237, 237, F::literal(tipo237)},
        {"numero do pagamento", 248, 258, F::zeros(Item("SEQUENCIAL_ITEM_PAGAMENTO"), 11)},
        {"brancos", 261, 262, F::blank()},
        {"brancos", 281, 310, F::blank()},
        {"brancos", 311, 314, F::blank()},
    };
}

// For "05" and "06" only; "07" has its own amounts, which start two positions earlier. The
// principal is ValorItem again, the same figure as at 55-67.
Linhas valoresTributo() {
    return {
        {"valor principal", 137, 149, F::zeros(Centavos(13, ValorItem))},
        {"multa", 150, 162, F::zeros(valorNoItem("MULTA", 13))},
        {"juros", 163, 175, F::zeros(valorNoItem("VALOR_MORA", 13))},
        {"brancos", 176, 215, F::blank()},
        {"brancos", 216, 219, F::blank()},
    };
}

std::string percentualReceita(const Contexto& c) {
    const double receita = numero(c, "VALOR_RECEITA_BRUTA_ACUMULADA");
    // The item checks refuse such an item; a division by zero never happens.
    if (receita == 0) throw std::runtime_error(kReceitaBrutaNaoInformada);
    return platform::FormatFloat("00000", c.Valores.ValorItem / receita * 10000, platform::Rounding::HalfEven);
}

}  // namespace

const Registro& Detalhe01() {
    // Initialised once, on the first call, and safely even if two threads arrive together. The
    // returned reference stays valid from then on, which is why Detalhe can hand out its address.
    static const Registro r = detalhe(
        "detalhe 01", moldura("RAZAO_SOCIAL_FAVORECIDO", finalidadeDoc(), escrito33a50),
        Linhas{
            {"brancos", 13, 29, F::blank()},
            {"complemento do cep", 30, 32, F::spaces(Trecho(6, 3, cep()))},
        } + bancoAgencia() +
            Linhas{
                {"conta do favorecido", 41, 50, F::zeros([](const Contexto& c) {
                     const std::string conta = TextoExigido(*c.Arquivo, "CONTA_CORRENTE");
                     // With account "1234567890" and digit "5", this field is "1234567890" and 314
                     // gets "5". With digit "12" it becomes "123456789" followed by "1", and 314
                     // gets "2". Both fields ask digitoDuplo, so they must go on using the same
                     // test.
                     if (!digitoDuplo(c)) return CompletaZeros(platform::utf8::substr(conta, 0, 10), 10);
                     return CompletaZeros(platform::utf8::substr(conta, 0, 9), 9) +
                            CompletaZeros(platform::utf8::substr(texto(c, "DIGITO_CONTA_CORRENTE"), 0, 1), 1);
                 })},
            } +
            nossoNumero68() + endereco() +
            Linhas{
                {"brancos", 177, 196, F::blank()},
                {"agencia", 197, 216,
                 F::spaces(Passo(nome("NOME_BANCO_FORNECEDOR"), [](const std::string& s) { return "AGENCIA " + s; }),
                           20)},
                {"codigo 000", 217, 219, F::literal("000")},
            } +
            numeroTitulo() + credito237a262() + favorecido281() +
            Linhas{
                {"brancos", 297, 306, F::blank()},
                {"cep", 307, 311, F::zeros(cep(), 5)},
                {"branco", 312, 312, F::blank()},
                {"digito da agencia", 313, 313, F::spaces(nome("DIGITO_AGENCIA_FORNECEDOR"), 1)},
                {"digito da conta", 314, 314, F::spaces([](const Contexto& c) {
                     // Offset 1 picks the second character of a double digit, the first having
                     // gone to position 50; otherwise offset 0 picks the only one. An empty digit
                     // leaves a blank.
                     return platform::utf8::substr(digitoConta1()(c), digitoDuplo(c) ? 1 : 0, 1);
                 })},
            });
    return r;
}

const Registro& Detalhe02() {
    // Unlike "01", the account at 41-50 comes whole from its column with no digit folded in, and
    // no address is written: 125-219 is blank.
    static const Registro r = detalhe(
        "detalhe 02", moldura("RAZAO_SOCIAL_FAVORECIDO", finalidadeDoc(), escrito33a50),
        Linhas{{"brancos", 13, 32, F::blank()}} + bancoAgencia() +
            Linhas{{"conta do favorecido", 41, 50, F::zeros(ItemExigido("CONTA_CORRENTE"), 10)}} + nossoNumero68() +
            Linhas{{"brancos", 125, 219, F::blank()}} + numeroTitulo() + credito237a262() + favorecido281() +
            Linhas{
                {"brancos", 297, 306, F::blank()},
                {"codigo da finalidade", 307, 311, F::spaces([](const Contexto& c) {
                     // Compared as exact text, so "1" gives "00610" but "01" matches nothing. An
                     // unmatched value returns an empty text, which F::spaces turns into a blank
                     // field and not zeros.
                     const std::string f = texto(c, "FINALIDADE_DOC");
                     if (f == "1") return std::string("00610");
                     if (f == "2") return std::string("00636");
                     if (f == "3") return std::string("00617");
                     if (f == "4") return std::string("00606");
                     return std::string();
                 })},
                {"brancos", 312, 313, F::blank()},
                {"digito da conta", 314, 314, F::spaces(digitoConta1(), 1)},
            });
    return r;
}

const Registro& Detalhe03() {
    // The payment number appears twice, at 68-82 and again over 20 positions at 281-300, where
    // "01", "02" and "04" identify the favoured party.
    static const Registro r = detalhe(
        "detalhe 03", moldura("RAZAO_SOCIAL_FAVORECIDO", F::literal("0"), escrito33a50),
        Linhas{{"brancos", 13, 32, F::blank()}} + bancoAgencia() +
            Linhas{{"conta do favorecido", 41, 50, F::zeros(ItemExigido("CONTA_CORRENTE"), 10)}} + nossoNumero68() +
            Linhas{
                {"brancos", 125, 219, F::blank()},
                {"numero da oc", 220, 234, F::zeros(Digitos(SemAcentos(Item("NUMERO_TITULO_BANCO"))), 15)},
                {"codigo do banco", 237, 241, F::zeros([](const Contexto& c) {
                     // The bank is compared as a number, so leading zeros in the column make no
                     // difference; every other bank gets the second code.
                     return std::string(numero(c, "CODIGO_BANCO_FORNECEDOR") == 409 ? "77445" : "77500");
                 })},
                {"vencimento", 242, 247, F::zeros(DataDoItem("DATA_VENCIMENTO_ORIGINAL", "DDMMYY"))},
                {"zeros", 248, 258, Zeros(11)},
                {"brancos", 261, 262, F::blank()},
                {"numero do pagamento", 281, 300, F::zeros(Item("SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
                {"brancos", 301, 313, F::blank()},
                {"digito da conta", 314, 314, F::spaces(digitoConta1(), 1)},
            });
    return r;
}

const Registro& Detalhe04() {
    // No account is written: 41-50 holds zeros, and these flow into the control number. Bank 1 and
    // agency 1234 give "0001", "1234" and ten zeros as its first part.
    static const Registro r = detalhe("detalhe 04", moldura("RAZAO_SOCIAL_FAVORECIDO", finalidadeDoc(), escrito33a50),
                                      Linhas{
                                          {"brancos", 13, 29, F::blank()},
                                          {"complemento do cep", 30, 32, F::spaces(Trecho(6, 3, cep()))},
                                      } + bancoAgencia() +
                                          Linhas{{"zeros", 41, 50, Zeros(10)}} + nossoNumero68() + endereco() +
                                          Linhas{{"brancos", 177, 219, F::blank()}} + numeroTitulo() +
                                          Linhas{
                                              {"brancos", 237, 247, F::blank()},
                                              {"zeros", 248, 258, Zeros(11)},
                                              {"brancos", 261, 262, F::blank()},
                                          } +
                                          favorecido281() + Linhas{{"brancos", 297, 314, F::blank()}});
    return r;
}

const Registro& Detalhe05() {
    // Here 33-50 holds the revenue and the percentage, so the control number is built from them:
    // 20000.00 and 75 give "0000002000000" and "00075". Moving either field changes that number as
    // well.
    static const Registro r =
        detalhe("detalhe 05", moldura("NOME_CONTRIBUINTE", finalidadeDoc(), escrito33a50),
                Linhas{
                    {"brancos", 13, 32, F::blank()},
                    {"receita bruta acumulada", 33, 45, F::zeros(valorNoItem("VALOR_RECEITA_BRUTA_ACUMULADA", 13))},
                    {"percentual sobre a receita", 46, 50, F::zeros(percentualReceita)},
                    {"tipo de contribuinte", 68, 68, F::literal("2")},
                } + contribuinte() +
                    Linhas{{"periodo de apuracao", 129, 136, F::zeros(Item("EXERCICIO"), 8)}} + valoresTributo() +
                    fimTributo("1") + Linhas{{"brancos", 238, 247, F::blank()}});
    return r;
}

const Registro& Detalhe06() {
    static const Registro r = detalhe(
        "detalhe 06",
        moldura("NOME_CONTRIBUINTE", finalidadeDoc(),
                [](const Contexto& c) {
                    // Built from the column instead of the written record: 17 characters of the
                    // reference and a "0" standing for the blank at position 50.
                    return CompletaZeros(platform::utf8::substr(texto(c, "NUMERO_REFERENCIA_TRIBUTO"), 0, 17), 17) +
                           "0";
                }),
        Linhas{
            {"brancos", 13, 32, F::blank()},
            {"numero de referencia", 33, 49, F::zeros(Item("NUMERO_REFERENCIA_TRIBUTO"), 17)},
            {"branco", 50, 50, F::blank()},
            {"tipo de contribuinte", 68, 68, F::zeros([](const Contexto& c) {
                 // The column's codes are swapped on the way out: "1" is written as "2" and "2" as
                 // "1". Any other value, empty included, becomes "0".
                 const std::string t = texto(c, "TIPO_CONTRIBUINTE");
                 return std::string(t == "1" ? "2" : t == "2" ? "1" : "0");
             })},
        } + contribuinte() +
            Linhas{{"periodo de apuracao", 129, 136, F::zeros(Item("EXERCICIO"), 8)}} + valoresTributo() +
            fimTributo("1") +
            Linhas{
                {"brancos", 238, 239, F::blank()},
                {"vencimento", 240, 247, F::zeros(DataDoItem("DATA_VENCIMENTO_SEM_FORMATO", "YYYYMMDD"))},
            });
    return r;
}

const Registro& Detalhe07() {
    // With 13-50 blank there is nothing to read back, so the control number's first part is given
    // as 18 zeros. EXERCICIO takes six positions here against eight in "05" and "06", so the
    // amounts after it start at 135 and valoresTributo does not fit.
    static const Registro r = detalhe(
        "detalhe 07",
        moldura("NOME_CONTRIBUINTE", finalidadeDoc(), [](const Contexto&) { return std::string(18, '0'); }),
        Linhas{
            {"brancos", 13, 50, F::blank()},
            {"tipo de documento", 68, 68, F::zeros(Item("TIPO_DOCUMENTO"), 1)},
        } + contribuinte() +
            Linhas{
                {"exercicio", 129, 134, F::zeros(Item("EXERCICIO"), 6)},
                {"valor bruto", 135, 147, F::zeros(valorNoItem("VALOR_BRUTO", 13))},
                {"deducoes", 148, 160, F::zeros(Centavos(13, [](const Contexto& c) { return c.Valores.Deducoes; }))},
                {"acrescimos", 161, 173,
                 F::zeros(Centavos(13, [](const Contexto& c) { return c.Valores.Acrescimos; }))},
                {"brancos", 174, 213, F::blank()},
                {"brancos", 214, 219, F::blank()},
            } +
            fimTributo("2") + Linhas{{"brancos", 238, 247, F::blank()}});
    return r;
}

// The control number takes only the bank, zero-filled to four, and 14 zeros, matching the blanks
// at 37-50. The title number is cut to 15 characters before cleaning; that is enough, because
// neither removing accents nor upper-casing changes the length.
const Registro& Detalhe31() {
    // clang-format off
    static const Registro r = detalhe(
        "detalhe 31",
        moldura("RAZAO_SOCIAL_FAVORECIDO", finalidadeDoc(),
                [](const Contexto& c) { return CompletaZeros(texto(c, "CODIGO_BANCO_FORNECEDOR"), 4) + std::string(14, '0'); }),
        Linhas{
            {"brancos", 13, 32, F::blank()},
            {"banco do favorecido", 33, 36, F::zeros(Item("CODIGO_BANCO_FORNECEDOR"))},
            {"brancos", 37, 50, F::blank()},
        } + nossoNumero68() +
            Linhas{
                // The boleto's 44-character barcode.
                {"banco", 125, 127, F::zeros(Item("CODIGO_BANCO_FORNECEDOR"))},
                {"moeda", 128, 128, F::literal("9")},
                {"digito do codigo de barras", 129, 129, F::zeros(Item("DIGITO_CODIGO_BARRA"), 1)},
                {"fator de vencimento", 130, 133, F::zeros(Item("FATOR_VENCIMENTO"))},
                {"valor do documento", 134, 143, F::zeros(valorNoItem("VALOR_DOCUMENTO", 10))},
                {"campo livre", 144, 168, F::spaces(limpo(ItemExigidoDoTitulo("CAMPO_LIVRE")))},
                {"brancos", 169, 171, F::blank()},
                {"brancos", 172, 176, F::blank()},
                {"brancos", 177, 196, F::blank()},
                {"nosso numero", 197, 216, F::spaces(Item("NOSSO_NUMERO"), 20)},
                {"brancos", 217, 219, F::blank()},
                {"numero do titulo", 220, 234, F::spaces(limpo(Primeiros(15, Item("NUMERO_TITULO"))))},
                {"brancos", 237, 241, F::blank()},
                {"vencimento", 242, 247, F::zeros(DataDoItem("DATA_VENCIMENTO_SEM_FORMATO", "DDMMYY"))},
                {"zeros", 248, 258, Zeros(11)},
                {"brancos", 261, 262, F::blank()},
                {"agencia do favorecido", 281, 285, F::zeros(Item("CODIGO_AGENCIA_FORNECEDOR"), 5)},
                {"conta do favorecido", 286, 300, F::zeros(Item("CONTA_CORRENTE"), 15)},
                {"brancos", 301, 314, F::blank()},
            });
    // clang-format on
    return r;
}

const Registro& Detalhe30() {
    // Does not pass through detalhe, so nothing sorts these lines: they have to be written in
    // position order and cover 1 to 320 by themselves. The same paying account fills three blocks,
    // 2-12, 13-23 and 24-34.
    static const Registro r(
        "detalhe 30", 320,
        {
            {"tipo de registro", 1, 1, F::literal("1")},
            {"agencia da empresa", 2, 5, F::zeros(Conta("CODIGO_AGENCIA"), 4)},
            {"conta da empresa", 6, 11, F::zeros(Conta("NUMERO_CONTA"), 6)},
            {"digito da conta da empresa", 12, 12, F::zeros(Conta("DIGITO_CONTA"), 1)},
            {"agencia de debito", 13, 16, F::zeros(Conta("CODIGO_AGENCIA"), 4)},
            {"conta de debito", 17, 22, F::zeros(Conta("NUMERO_CONTA"), 6)},
            {"digito da conta de debito", 23, 23, F::zeros(Conta("DIGITO_CONTA"), 1)},
            {"agencia do cedente", 24, 27, F::zeros(Conta("CODIGO_AGENCIA"), 4)},
            {"conta do cedente", 28, 33, F::zeros(Conta("NUMERO_CONTA"), 6)},
            {"digito da conta do cedente", 34, 34, F::zeros(Conta("DIGITO_CONTA"), 1)},
            {"codigo 01", 35, 36, F::literal("01")},
            {"brancos", 37, 43, F::blank()},
            {"numero do pagamento", 44, 68, F::zeros(Aparado(Item("SEQUENCIAL_ITEM_PAGAMENTO")))},
            {"codigo 14", 69, 70, F::literal("14")},
            {"codigo 01", 71, 72, F::literal("01")},
            {"nosso numero", 73, 83, F::zeros(Item("NOSSO_NUMERO"), 11)},
            {"data de pagamento", 84, 89, F::zeros(DataPagamento("DDMMYY"))},
            // Not cut: an amount too wide for the field makes the record too wide.
            {"valor do documento", 90, 102, F::zeros(valorNoItem("VALOR_DOCUMENTO", 13))},
            {"juros", 103, 115, F::zeros(valorNoItem("VALOR_MORA", 13))},
            {"zeros", 116, 128, Zeros(13)},
            {"deducoes", 129, 141, F::zeros(Centavos(13, [](const Contexto& c) { return c.Valores.Deducoes; }))},
            {"valor do pagamento", 142, 154, F::zeros(Centavos(13, ValorItem))},
            {"acrescimos", 155, 167, F::zeros(Centavos(13, [](const Contexto& c) { return c.Valores.Acrescimos; }))},
            {"brancos", 168, 314, F::blank()},
            {"sequencia do registro", 315, 320, F::zeros(Sequencia())},
        });
    return r;
}

// Holds the same nine codes that Detalhe tests for. A new modality needs an entry in both, and in
// ValoresEscritos if it writes amounts besides ValorItem.
const std::vector<std::string>& ModalidadesComLeiaute() {
    static const std::vector<std::string> m{"01", "02", "03", "04", "05", "06", "07", "30", "31"};
    return m;
}

// The pointers refer to the static tables, so callers must not delete them and may keep them. A
// table is built only when its modality is first asked for.
const Registro* Detalhe(const std::string& modalidade) {
    if (modalidade == "01") return &Detalhe01();
    if (modalidade == "02") return &Detalhe02();
    if (modalidade == "03") return &Detalhe03();
    if (modalidade == "04") return &Detalhe04();
    if (modalidade == "05") return &Detalhe05();
    if (modalidade == "06") return &Detalhe06();
    if (modalidade == "07") return &Detalhe07();
    if (modalidade == "30") return &Detalhe30();
    if (modalidade == "31") return &Detalhe31();
    return nullptr;
}

std::vector<double> ValoresEscritos(const std::string& modalidade, const platform::db::TDataSet& item,
                                    const ValoresItem& v) {
    // Leaves before any column is read, so a modality without a layout gives an empty list even if
    // the dataset lacks the amount columns.
    if (!Detalhe(modalidade)) return {};
    auto col = [&item](const char* c) { return item.FieldByName(c)->AsFloat(); };
    // ValorItem is in all nine layouts; "01" to "04" write no other amount and so return this
    // single value.
    std::vector<double> escritos{v.ValorItem};
    // Columns are read only under the modality that writes them, so a dataset need not carry the
    // others. Values are the raw amounts, before conversion to cents, with their sign kept.
    if (modalidade == "05")
        escritos.insert(escritos.end(), {col("VALOR_RECEITA_BRUTA_ACUMULADA"), col("MULTA"), col("VALOR_MORA")});
    if (modalidade == "06") escritos.insert(escritos.end(), {col("MULTA"), col("VALOR_MORA")});
    if (modalidade == "07") escritos.insert(escritos.end(), {col("VALOR_BRUTO"), v.Deducoes, v.Acrescimos});
    if (modalidade == "30")
        escritos.insert(escritos.end(), {col("VALOR_DOCUMENTO"), col("VALOR_MORA"), v.Deducoes, v.Acrescimos});
    if (modalidade == "31") escritos.push_back(col("VALOR_DOCUMENTO"));
    return escritos;
}

}  // namespace remittance::unibanco
