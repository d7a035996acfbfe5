/*
 * Builds the CNAB 240 payment file for bank 399. The entry function hands one fixed profile to
 * GeraRemessa; it carries the item checks, the counter resets and the hook that writes the
 * records. That hook gives a LeiauteHSBC to GravaRegistrosCnab240, and the layout supplies the
 * headers, segments and trailers as static tables of 240 positions. The fields hold functions
 * rather than values: they read the current query rows and the item's computed amounts from the
 * Contexto, so both must be in place before a record is rendered. Boletos ("30", "31") go out as
 * segment J, other modalities as A and B, with D added for "34".
 */
#include "cnab240/GeraPagamentoEletronicoHSBC.h"

#include <optional>
#include <stdexcept>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::db::TDataSet;
using generico::CepFornecedor;
using itau::Limpo;
using itau::Nome;
using itau::NossoNumero;
using itau::TipoPessoa;

namespace hsbc {

namespace {

std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
double numero(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsFloat(); }
// Reads whatever row Q::Arquivo stands on, so the cursor must be on the item being written when a
// field is rendered.
double valor(const Contexto& c, const char* coluna) { return numero(Consulta(c, Q::Arquivo), coluna); }
std::string modalidadeDoItem(const Contexto& c) { return texto(Consulta(c, Q::Arquivo), "MODALIDADE_PAGAMENTO"); }
// The batch's own modality, from Q::Lote. The batch header, the trailer choice and ValorItem go by
// this one, while segment A and the choice of segment D go by the item's.
std::string modalidadeDoLote(const Contexto& c) { return texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"); }

// Exact text comparison: " 30" does not match "30". The item checks therefore pass a modality
// already stripped by modalidade(g).
bool em(const std::string& m, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (m == c) return true;
    return false;
}

Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }
Fonte Parametro(const char* nome) { return Texto(Q::Parametro, nome); }

// "Digits of 14": the value made 15 digits, less its first.
Fonte Digitos14(Fonte f) {
    // Taken before f is moved into the lambda; afterwards f no longer holds a usable source.
    // Derivada needs the flag so that a field built on a source that can refuse still counts as
    // one that can.
    const bool recusa = PodeRecusar(f);
    return Derivada(recusa, [f = std::move(f)](const Contexto& c) {
        // Index 1 skips the leading digit of the 15. A 14-digit number comes back unchanged
        // (12345678000199 becomes 012345678000199, then 12345678000199), and an 11-digit one is
        // filled on the left: 12345678909 gives 00012345678909.
        return platform::utf8::substr(core::FormataNumero15(f(c)), 1, 14);
    });
}

Fonte Decimal(std::function<double(const Contexto&)> v) {
    return [v = std::move(v)](const Contexto& c) { return TextoDecimal(v(c)); };
}
Fonte Decimal(const char* coluna) {
    // The lambda keeps the pointer, not a copy of the name, and the tables live until the program
    // ends, so pass a string literal.
    return Decimal([coluna](const Contexto& c) { return valor(c, coluna); });
}
// Gross value less additions: 100.00 gross with 5.00 of additions gives 95.00. It dereferences
// c.Item without a test, so it may be used only in records written for an item, not in headers or
// trailers.
double ValorItemA(const Contexto& c) { return valor(c, "VALOR_BRUTO") - c.Item->Acrescimos; }

// The item's modality chooses parts of segment A.
Fonte PorModalidade(std::initializer_list<const char*> codigos, Fonte sim, Fonte nao) {
    // Copied into strings because the array behind an initializer_list ends with the call, while
    // the returned source is used long after it.
    std::vector<std::string> lista(codigos.begin(), codigos.end());
    // Either branch being able to refuse marks the whole field, since the modality is not known
    // while the table is being built.
    const bool recusa = PodeRecusar(sim) || PodeRecusar(nao);
    return Derivada(recusa, [lista, sim = std::move(sim), nao = std::move(nao)](const Contexto& c) {
        // Chosen at rendering time, and only the chosen source is called. A required column in the
        // other branch is thus not demanded: a "07" item is not refused for lacking an agency in
        // segment A.
        const std::string m = modalidadeDoItem(c);
        for (const auto& codigo : lista)
            if (m == codigo) return sim(c);
        return nao(c);
    });
}

// Covers positions 1-14. Segments A and J add Movimento() for 15-17; B and D put blanks there.
Linhas inicio(const char* segmento) { return InicioDetalhe(CodigoDoArquivo(), segmento); }

// Positions 18-102 of both headers; the batch header cuts the digit at 71.
Linhas empresa(std::optional<std::size_t> corteDigito) {
    return {
        {"tipo de inscricao da empresa", 18, 18, F::literal("2")},
        {"inscricao da empresa", 19, 32, F::zeros(Digitos14(Parametro("CNPJ_EMPRESA")))},
        {"identificacao da empresa", 33, 38, F::zeros(Parametro("IDENTIFICACAO_EMPRESA"))},
        {"brancos", 39, 52, F::blank()},
        {"agencia", 53, 57, F::zeros(Parametro("CODIGO_AGENCIA"))},
        {"branco da agencia", 58, 58, F::blank()},
        {"conta corrente", 59, 70, F::zeros(Parametro("NUMERO_CONTA_HSBC"))},
        {"digito da conta", 71, 71, F::spaces(Maiusculas(Parametro("DIGITO_CONTA_HSBC")), corteDigito)},
        {"branco", 72, 72, F::blank()},
        {"nome da empresa", 73, 102, F::spaces(Nome(Q::Parametro, "RAZAO_SOCIAL_EMPRESA"), 30)},
    };
}

// Positions 1-41, common to both batch trailers, which each continue at 42. The cast makes the
// record count print as a whole number whatever numeric type the frame keeps. The total is the one
// accumulated in the frame, so the trailer has to be rendered after the batch's items.
Linhas inicioTrailerLote() {
    return {
        {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
        {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
        {"tipo de registro", 8, 8, F::literal("5")},
        {"brancos", 9, 17, F::blank()},
        {"quantidade de registros", 18, 23,
         F::zeros([](const Contexto& c) { return std::to_string(static_cast<long long>(c.Frame->RegistrosLote)); })},
        {"brancos do total", 24, 26, F::blank()},
        {"total do lote", 27, 41, F::zeros(Decimal([](const Contexto& c) { return c.Frame->TotalLote; }))},
    };
}

}  // namespace

// Amount text used by the Decimal sources. It differs from EmCentavos only in the second argument
// given to FormataCentavos; segment J's deduction and addition fields use the other one.
std::string TextoDecimal(double v) { return FormataCentavos(v, 3); }

std::string EmCentavos(double v) { return FormataCentavos(v, 1); }

// Decides between segment J and segment A, the service type in the batch header, the trailer table
// and whether deductions are added back in ValorItem. A further boleto modality has to be added
// here to keep these in step.
bool LoteDeBoletos(const std::string& modalidade) { return modalidade == "30" || modalidade == "31"; }

double ValorItem(const Contexto& c) {
    if (LoteDeBoletos(modalidadeDoLote(c))) return ValorItemA(c) + c.Item->Descontos;
    return ValorItemA(c);
}

// GeracaoDoArquivo() has to fill positions 143-163, between the blanks ending at 142 and the
// layout version at 164. The table is a function-local static: it is built on the first call and
// the reference stays valid afterwards. The other record functions work the same way.
const Registro& HeaderArquivo() {
    static const Registro r("header de arquivo", 240,
                            Linhas{
                                {"banco", 1, 3, F::literal("399")},
                                {"lote", 4, 7, F::literal("0000")},
                                {"tipo de registro", 8, 8, F::literal("0")},
                                {"brancos", 9, 17, F::blank()},
                            } + empresa(std::nullopt) +
                                Linhas{
                                    {"nome do banco", 103, 132, F::spaces(Nome(Q::Parametro, "BANCO"), 30)},
                                    {"brancos do banco", 133, 142, F::blank()},
                                } +
                                GeracaoDoArquivo() +
                                Linhas{
                                    {"versao do leiaute do arquivo", 164, 166, F::literal("020")},
                                    {"densidade", 167, 171, F::literal("01600")},
                                    {"aplicacao", 172, 174, F::literal("CPG")},
                                    {"ano com quatro digitos", 175, 177, F::literal("Y2K")},
                                    {"brancos finais", 178, 240, F::blank()},
                                });
    return r;
}

const Registro& HeaderLote() {
    // clang-format off
    static const Registro r(
        "header de lote", 240,
        Linhas{
            {"banco", 1, 3, F::literal("399")},
            {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
            {"tipo de registro", 8, 8, F::literal("1")},
            {"operacao", 9, 9, F::literal("C")},
            {"tipo de servico", 10, 11, F::zeros([](const Contexto& c) {
                 // A boleto batch is written as service "01" whatever its FINALIDADE_DOC; other
                 // batches carry that column, which is why the checks log an item that has it
                 // empty.
                 return LoteDeBoletos(modalidadeDoLote(c)) ? std::string("01")
                                                           : texto(Consulta(c, Q::Lote), "FINALIDADE_DOC");
             })},
            {"forma de lancamento", 12, 13, F::zeros(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"))},
            {"versao do leiaute do lote", 14, 16, F::literal("020")},
            {"branco", 17, 17, F::blank()},
        } + empresa(1) +
            Linhas{
                {"brancos", 103, 142, F::blank()},
                {"endereco", 143, 172, F::spaces(Nome(Q::Parametro, "ENDERECO"), 30)},
                {"numero e complemento", 173, 192, F::blank()},
                {"cidade", 193, 212, F::spaces(Nome(Q::Parametro, "CIDADE"), 20)},
                {"cep", 213, 217, F::zeros(Parametro("CEP"))},
                {"complemento do cep", 218, 220, F::zeros(Parametro("COMPLEMENTO_CEP"))},
                {"estado", 221, 222, F::spaces(Nome(Q::Parametro, "UF"), 2)},
                {"indicativo", 223, 223, F::literal("N")},
                {"brancos finais", 224, 240, F::blank()},
            });
    // clang-format on
    return r;
}

// Agency, account and digit depend on the modality. "34" gets zeros in all three; "07" gets agency
// 00000, account 111111111111 and digit 1; "02" needs a real agency but has a zero account and
// digit; "05" has a zero agency but needs the account. Others need both agency and account. The
// nested PorModalidade works because the outer list is tested first and the inner one only sees
// what is left.
const Registro& SegmentoA() {
    static const Registro r(
        "segmento A", 240,
        inicio("A") + Movimento() +
            Linhas{
                {"camara de compensacao", 18, 20, F::spaces(Nome(Q::Arquivo, "CODIGO_COMPENSACAO"), 3)},
                {"banco favorecido", 21, 23, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                {"agencia favorecido", 24, 28,
                 F::zeros(PorModalidade({"05", "07", "34"}, Fixo("00000"),
                                        Exigido(Q::Arquivo, "CODIGO_AGENCIA_FORNECEDOR")))},
                {"branco", 29, 29, F::blank()},
                {"conta favorecido", 30, 41,
                 F::zeros(PorModalidade(
                     {"02", "34"}, Fixo(std::string(12, '0')),
                     PorModalidade({"07"}, Fixo(std::string(12, '1')), Exigido(Q::Arquivo, "CONTA_CORRENTE_HSBC"))))},
                {"digito conta favorecido", 42, 42,
                 F::spaces(PorModalidade(
                     {"02", "34"}, Fixo("0"),
                     PorModalidade({"07"}, Fixo("1"), Caractere(1, Aparado(Coluna("DIGITO_CONTA_CORRENTE_HSBC"))))))},
                {"branco", 43, 43, F::blank()},
                {"nome do favorecido", 44, 73, F::spaces(NomeFavorecido(), 30)},
                {"seu numero", 74, 89, F::spaces(NossoNumero())},
                {"brancos do seu numero", 90, 93, F::blank()},
                {"data de vencimento", 94, 101, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"tipo da moeda", 102, 104, F::spaces(Fixo("R$"))},
                {"brancos da moeda", 105, 121, F::blank()},
                {"valor do pagamento", 122, 134, F::zeros(Decimal(ValorItemA))},
                {"aviso", 135, 135, F::literal("N")},
                {"brancos", 136, 229, F::blank()},
                {"aviso ao favorecido", 230, 230, F::literal("0")},
                {"ocorrencias", 231, 240, F::blank()},
            });
    return r;
}

// The postal code is split over two fields: 01310100 is written as 01310 at 118-122 and 100 at
// 123-125. The favoured party's registration is demanded through ExigidoDoTitulo, unlike the
// street, district and city, which are plain text columns.
const Registro& SegmentoB() {
    static const Registro r(
        "segmento B", 240,
        // clang-format off
        inicio("B") +
            Linhas{
                {"brancos", 15, 17, F::blank()},
                {"tipo de inscricao do favorecido", 18, 18, F::spaces(TipoPessoa("TIPO_PESSOA_FAVORECIDO"))},
                {"inscricao do favorecido", 19, 32, F::zeros(Digitos14(ExigidoDoTitulo("CNPJ_FAVORECIDO")))},
                {"logradouro", 33, 62, F::spaces(Limpo(Q::Arquivo, "ENDERECO_FORNECEDOR"), 30)},
                {"numero e complemento", 63, 82, F::blank()},
                {"bairro", 83, 97, F::spaces(Limpo(Q::Arquivo, "BAIRRO_FORNECEDOR"), 15)},
                {"cidade", 98, 117, F::spaces(Limpo(Q::Arquivo, "CIDADE_FORNECEDOR"), 20)},
                {"cep", 118, 122, F::spaces(CepFornecedor(0, 5))},
                {"complemento do cep", 123, 125, F::spaces(CepFornecedor(5, 3))},
                {"estado", 126, 127, F::spaces(Maiusculas(Coluna("UF_FORNECEDOR")))},
                {"brancos finais", 128, 240, F::blank()},
            });
    // clang-format on
    return r;
}

// Follows A and B for "34" items only. It repeats the registration that segment B has already
// asked for, and states the additions separately, since the tax amount at 64-78 is net of them.
const Registro& SegmentoD() {
    static const Registro r(
        "segmento D", 240,
        inicio("D") + Linhas{
                          {"brancos", 15, 39, F::blank()},
                          {"inscricao do favorecido", 40, 53, F::zeros(Digitos14(Coluna("CNPJ_FAVORECIDO")))},
                          {"codigo de pagamento", 54, 57, F::zeros(Coluna("CODIGO_PARAMETRO_PAG_INSS"))},
                          {"competencia", 58, 63, F::zeros([](const Contexto& c) {
                               // Drops the two day digits and keeps month and year: 15032024 gives
                               // 032024.
                               return platform::utf8::substr(texto(Consulta(c, Q::Arquivo), "DATA_VENCIMENTO"), 2, 6);
                           })},
                          {"valor do tributo", 64, 78, F::zeros(Decimal(ValorItemA))},
                          {"outras entidades", 79, 93, F::literal(std::string(15, '0'))},
                          {"atualizacao monetaria", 94, 108,
                           F::zeros(Decimal([](const Contexto& c) { return c.Item->Acrescimos; }))},
                          {"brancos finais", 109, 240, F::blank()},
                      });
    return r;
}

// Positions 18-61 are the 44 of the barcode, taken apart: bank (3), currency (1), check digit (1),
// due factor (4), document value (10) and free field (25). A change of width in one of them shifts
// the rest of the barcode. The amounts from 102 on are 13 positions wide, each preceded by two
// blanks.
const Registro& SegmentoJ() {
    static const Registro r(
        "segmento J", 240,
        inicio("J") + Movimento() +
            Linhas{
                {"banco do codigo de barras", 18, 20, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                {"moeda", 21, 21, F::literal("9")},
                {"digito do codigo de barras", 22, 22, F::asIs(Caractere(1, Coluna("DIGITO_CODIGO_BARRA")))},
                {"fator de vencimento", 23, 26, F::zeros(Coluna("FATOR_VENCIMENTO"))},
                {"valor do documento", 27, 36, F::zeros(Decimal("VALOR_DOCUMENTO"))},
                {"campo livre", 37, 61, F::spaces(Maiusculas(SemAcentos(ExigidoDoTitulo("CAMPO_LIVRE"))))},
                {"nome do cedente", 62, 91, F::spaces(NomeFavorecido(), 30)},
                {"data do vencimento", 92, 99, F::zeros(Coluna("DATA_VENCIMENTO"))},
                {"brancos do valor", 100, 101, F::blank()},
                {"valor do titulo", 102, 114, F::zeros(Decimal(ValorItem))},
                {"brancos do desconto", 115, 116, F::blank()},
                {"desconto e abatimento", 117, 129, F::zeros([](const Contexto& c) {
                     // Zero or negative deductions are written as zero, so no sign can reach the
                     // numeric field.
                     return c.Item->Descontos > 0 ? EmCentavos(c.Item->Descontos) : std::string("0");
                 })},
                {"brancos dos acrescimos", 130, 131, F::blank()},
                {"mora e multa", 132, 144, F::zeros([](const Contexto& c) {
                     // Additions appear only when the deductions are exactly zero. An item with
                     // 5.00 of additions and none of deductions writes 5.00 here; with 10.00 of
                     // deductions as well, this field is zero and only the deduction field is
                     // filled.
                     return c.Item->Descontos == 0 && c.Item->Acrescimos > 0 ? EmCentavos(c.Item->Acrescimos)
                                                                             : std::string("0");
                 })},
                {"data do pagamento", 145, 152, F::zeros(Data(Q::Pagamento, "DATA_PAGAMENTO"))},
                {"brancos do pagamento", 153, 154, F::blank()},
                {"valor do pagamento", 155, 167, F::zeros(Decimal("VALOR_DOCUMENTO"))},
                {"brancos da quantidade", 168, 169, F::blank()},
                {"quantidade da moeda", 170, 182, F::literal(std::string(13, '0'))},
                {"seu numero", 183, 202, F::spaces(Nome(Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
                {"brancos", 203, 224, F::blank()},
                {"aviso", 225, 225, F::literal("N")},
                {"brancos finais", 226, 240, F::blank()},
            });
    return r;
}

// Differs from the other batch trailer in positions 43-57, which hold zeros here and blanks there.
const Registro& TrailerLoteBoletos() {
    static const Registro r("trailer de lote de boletos", 240,
                            inicioTrailerLote() + Linhas{
                                                      {"branco", 42, 42, F::blank()},
                                                      {"zeros", 43, 57, F::literal(std::string(15, '0'))},
                                                      {"brancos finais", 58, 240, F::blank()},
                                                  });
    return r;
}

const Registro& TrailerLote() {
    static const Registro r("trailer de lote", 240,
                            inicioTrailerLote() + Linhas{{"brancos finais", 42, 240, F::blank()}});
    return r;
}

// Both headers write 399 as a literal instead of asking for this code, so the two must be kept
// equal.
std::string LeiauteHSBC::CodigoBanco(const Contexto&) const { return "399"; }
const Registro& LeiauteHSBC::HeaderArquivo() const { return hsbc::HeaderArquivo(); }
const Registro& LeiauteHSBC::HeaderLote(const Contexto&) const { return hsbc::HeaderLote(); }

// The boleto test uses the modality passed in, the "34" test that of the current item, so the
// context must already stand on an item for a non-boleto batch. The returned pointers refer to
// static tables and are not owned by the caller.
std::vector<const Registro*> LeiauteHSBC::Segmentos(const std::string& modalidade, const Contexto& c) const {
    if (LoteDeBoletos(modalidade)) return {&SegmentoJ()};
    if (modalidadeDoItem(c) == "34") return {&SegmentoA(), &SegmentoB(), &SegmentoD()};
    return {&SegmentoA(), &SegmentoB()};
}

// Additions and deductions come from the routine shared with the itau writer. The time is cut from
// c.Agora so that the result depends on the day, not the hour, of the run.
ValoresItemCnab LeiauteHSBC::ValoresItem(const Contexto& c) const {
    return itau::CalculaValores(Consulta(c, Q::Arquivo),
                                Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(),
                                c.Agora.dateOnly(), false);
}

// Returns the amount to total and, as a side effect, adds the gross value to the sum on the
// password screen. Call it once per item, since a second call would count the gross value twice.
// With 100.00 gross and 5.00 of additions, a credit item returns 95.00 while the screen's sum
// grows by 100.00. A layout built with a null screen leaves the sum alone.
double LeiauteHSBC::ValorNoTotalLote(const Contexto& c) const {
    // Its segment A or J carried the gross value once.
    if (senha_) senha_->SetSomaValoresRemessa(senha_->SomaValoresRemessa() + valor(c, "VALOR_BRUTO"));
    return ValorItem(c);
}

// Goes by the batch's modality, so Q::Lote must still be on the batch being closed.
const Registro& LeiauteHSBC::TrailerLote(const Contexto& c) const {
    return LoteDeBoletos(modalidadeDoLote(c)) ? TrailerLoteBoletos() : hsbc::TrailerLote();
}

const Registro& LeiauteHSBC::TrailerArquivo(const Contexto&) const { return itau::TrailerArquivo(); }

void LeiauteHSBC::RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                 const std::string& finalidade) const {
    itau::RestringeItensPorFinalidade(arquivo, modalidade, finalidade);
}

namespace {

using remittance::Generation;

std::string coluna(Generation& g, const char* nome) { return texto(g.Q_Arquivo(), nome); }
bool titulo(Generation& g) { return coluna(g, "TIPO") == "D"; }
bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }
// Stripped of spaces, unlike modalidadeDoItem, so a padded code is still recognised by the checks.
std::string modalidade(Generation& g) { return core::RetiraEspacos(coluna(g, "MODALIDADE_PAGAMENTO")); }

// The column read as a number equals `n` ("399", " 399 ", "399.0").
bool numeroIgual(const std::string& texto, double n) {
    // An empty or non-numeric text makes stod throw, which counts as not equal. The length test
    // rejects trailing characters: "399x" reads as 399 but uses three of four characters, so it is
    // false.
    const std::string t = core::RetiraEspacos(texto);
    try {
        std::size_t usado = 0;
        const double v = std::stod(t, &usado);
        return usado == t.size() && v == n;
    } catch (const std::exception&) {
        return false;
    }
}
bool bancoHsbc(Generation& g) { return numeroIgual(coluna(g, "CODIGO_BANCO_FORNECEDOR"), 399); }

const char* const kVerifiqueConta =
    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

// The supplier's person type is read for every title, whether or not its
// CPF or CNPJ is then checked.
void CnpjCpf(Generation& g) {
    if (!titulo(g)) return;
    // With the setting on, the shared check does the whole job and the query below is not run.
    if (g.CnpjCpfEnabled()) return remittance::checks::CnpjCpfFornecedor(g);
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(g.Tagged("SELECT /*PRG #7326*/ TIPO_PESSOA FROM TORVO_MAT.FORNECEDOR "));
    q.SQL().Add(" WHERE CODIGO_FORNECEDOR = :codigo");
    q.ParamByName("codigo").SetAsFloat(numero(g.Q_Arquivo(), "CODIGO_FORNECEDOR"));
    q.Open();
}

// One hook per rule, each looking at the current item. Those written inline here only log a
// message and return, so a failed rule does not by itself keep a later one from running.
std::vector<remittance::GenerationHook> checagens() {
    return {
        remittance::checks::TituloLiquidado,
        CnpjCpf,
        remittance::checks::Modalidade,
        [](Generation& g) {
            if (em(modalidade(g), {"01", "02", "03", "05", "07", "30", "31", "34"}) &&
                vazio(coluna(g, "CODIGO_BANCO_FORNECEDOR")))
                g.Log("Código banco fornecedor incorreto!");
        },
        [](Generation& g) {
            // The supplier's account is asked for only when the supplier's bank is 399 itself; a
            // boleto of another bank passes without one.
            if (em(modalidade(g), {"01", "30", "31"}) && bancoHsbc(g) &&
                (coluna(g, "CODIGO_AGENCIA_FORNECEDOR").empty() || vazio(coluna(g, "CONTA_CORRENTE")) ||
                 coluna(g, "DIGITO_CONTA_CORRENTE").empty()))
                g.Log(kVerifiqueConta);
        },
        [](Generation& g) {
            if (modalidade(g) == "02" && vazio(coluna(g, "CODIGO_AGENCIA_FORNECEDOR")))
                g.Log("Verifique a Agencia e dígito da Agência!");
        },
        [](Generation& g) {
            // Unlike the test above, this one applies whatever the supplier's bank.
            if (modalidade(g) == "03" &&
                (vazio(coluna(g, "CODIGO_AGENCIA_FORNECEDOR")) || vazio(coluna(g, "CONTA_CORRENTE")) ||
                 coluna(g, "DIGITO_CONTA_CORRENTE").empty()))
                g.Log(kVerifiqueConta);
        },
        [](Generation& g) {
            if (em(modalidade(g), {"30", "31"}) && bancoHsbc(g) && vazio(coluna(g, "CARTEIRA")))
                g.Log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!");
        },
        // Tied to modality "03", though its text names modality 31.
        [](Generation& g) {
            // A FINALIDADE_DOC that reads as 50 is exempt, in whatever form it is written ("50",
            // "050").
            if (modalidade(g) == "03" && bancoHsbc(g) && !numeroIgual(coluna(g, "FINALIDADE_DOC"), 50) &&
                vazio(coluna(g, "NOSSO_NUMERO")))
                g.Log("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
        },
        // An item without a service type is in no batch, and would be
        // missing from a file reported as complete.
        [](Generation& g) {
            const std::string f = coluna(g, "FINALIDADE_DOC");
            if (f.empty()) g.Log("Tipo de Serviço \"" + f + "\" inválido ou não preenchido!");
        },
    };
}

}  // namespace

// Everything bank-specific that GeraRemessa needs. The hooks capture nothing and get their state
// from the Generation passed to them, so one profile can serve run after run.
remittance::WriterProfile Perfil() {
    remittance::WriterProfile p;
    p.programTag = "/*PRG #7325*/";
    p.extension = ".REM";
    // A payment without batches still gets its file header and trailer.
    p.emptyPaymentTest = remittance::EmptyPaymentTest::None;
    p.fileExists = remittance::FileExistsPrompt::Once;
    // The frame deletes a file whose records raised; the error goes on to the caller.
    p.writeFailure = remittance::WriteFailure::Propagate;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Setting;
    p.valorTotalFromItems = false;
    p.itemChecks = checagens();
    // What the records write: the item amount (A and D, or J), the additions
    // (D), the deductions (J) and the document value (J).
    p.amountsWritten = [](Generation& g) {
        const auto& item = g.Q_Arquivo();
        // Keep these arguments in line with LeiauteHSBC::ValoresItem; if they drift apart, the
        // amounts listed here are no longer those the records write.
        const auto v = itau::CalculaValores(item, g.DataPagamento(), remittance::Agora().dateOnly(), false);
        const double valorA = numero(item, "VALOR_BRUTO") - v.Acrescimos;
        // With 100.00 gross, 5.00 of additions and 10.00 of deductions, a boleto lists 105, 10, 5
        // and its document value; another item lists 95 and 5. The modality is compared
        // unstripped, as the layout does. A new amount field in a segment belongs in this list
        // too.
        if (LoteDeBoletos(coluna(g, "MODALIDADE_PAGAMENTO")))
            return std::vector<double>{valorA + v.Descontos, v.Descontos, v.Acrescimos,
                                       numero(item, "VALOR_DOCUMENTO")};
        return std::vector<double>{valorA, v.Acrescimos};
    };
    // Clears the record counters of the previous run and points Q_Lote at the current payment. The
    // query is closed before its parameter changes so that Open runs it afresh instead of leaving
    // the earlier payment's batches. The remittance total comes from the VALOR_TOTAL column, not
    // from adding up items.
    p.beforeChecks = [](Generation& g) {
        g.Senha().SetQtdeRegistrosGravados(0);
        g.Senha().SetQtdeRegistrosControle(0);
        auto& lote = g.Envio().Q_Lote();
        lote.Close();
        lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(numero(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO"));
        lote.Open();
        g.Senha().SetValorTotalRemessa(numero(g.Q_Arquivo(), "VALOR_TOTAL"));
    };
    // QtdeDetalhesRemessa lives at namespace level and outlasts a run, so without this reset the
    // count of one file would carry into the next. The sum starts at zero here because
    // ValorNoTotalLote adds to it item by item.
    p.onFileCreated = [](Generation& g) {
        remittance::QtdeDetalhesRemessa = 0;
        g.Senha().SetSomaValoresRemessa(0);
    };
    // The headers read these values of the paying account through Parametro, a plain text source
    // rather than an Exigido one, so the demand for them is made here.
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    // Uses the same layout as the writer but without a screen, so looking for missing values
    // cannot alter the running sum.
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(LeiauteHSBC(nullptr), g); };
    p.writeRecords = [](Generation& g) {
        // The layout keeps a pointer to the password screen, so it is made for this call only and
        // goes before the screen can.
        const LeiauteHSBC leiaute(&g.Senha());
        GravaRegistrosCnab240(leiaute, g);
    };
    return p;
}

}  // namespace hsbc

void GeraPagamentoEletronicoHSBC(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built on the first call and reused; what belongs to one run stays in the two screens and in
    // the Generation, not in the profile.
    static const remittance::WriterProfile perfil = hsbc::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
