/*
 * Builds the 240-position segment N record that carries a tax payment, for two banks that share
 * most of a layout. Each tax has a table covering positions 111 to 230, where a row holds Banco do
 * Brasil's content and, only where it differs, Real's. SegmentoN picks a table by bank and
 * modality, and monta joins it to the common start and the closing field. The contents are mostly
 * functions of the Contexto, so values are read from the current query rows when a record is
 * written, not when the table is built. Records are built once, on the first request for their
 * bank, and then shared.
 */
#include "cnab240/SegmentoNBrasilReal.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
#include "platform/base/NumberFormat.h"

namespace cnab240::brasil {

namespace {

// One row of the table: Banco do Brasil's content and Real's where it differs.
struct CampoN {
    // Positions first and last are 1-based and inclusive. An empty real means that Real takes the
    // brasil content too, not that the field is blank.
    std::string nome;
    int first;
    int last;
    F::Content brasil;
    std::optional<F::Content> real;
};
using TabelaN = std::vector<CampoN>;

// Reads the row the query stands on, so the Arquivo query must already be at the item being
// written.
double valor(const Contexto& c, const char* coluna) { return Consulta(c, Q::Arquivo).FieldByName(coluna)->AsFloat(); }
Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }
// "cut n, upper, spaces n, accents".
Fonte Nome(const char* nome) { return SemAcentos(Maiusculas(Coluna(nome))); }
// "digits, accents, cut n, zeros n".
F::Content SoDigitos(const char* nome, std::size_t n) { return F::zeros(SemAcentos(Digitos(Coluna(nome))), n); }

// The digit count has to match the width of the field it fills: 15 for 160 to 174, 14 for 202 to
// 215. The returned source owns f and calls it for each record.
Fonte Cents(int digitos, std::function<double(const Contexto&)> f) {
    return [digitos, f = std::move(f)](const Contexto& c) { return FormataCentavos(f(c), digitos); };
}
// The lambda keeps the pointer and not a copy of the name, so coluna must be a string literal or
// outlive the tables.
F::Content Valor(const char* coluna, int digitos = 15) {
    return F::zeros(Cents(digitos, [coluna](const Contexto& c) { return valor(c, coluna); }));
}
// Adds the two columns before formatting, so 10.00 of interest and 2.50 for other entities go out
// as one amount of 12.50. Rows that use it for Brasil give Real VALOR_MORA alone.
F::Content MoraEOutras(int digitos = 15) {
    return F::zeros(
        Cents(digitos, [](const Contexto& c) { return valor(c, "VALOR_MORA") + valor(c, "VALOR_OUTRAS_ENTIDADES"); }));
}
F::Content ValorItem(Banco b) {
    return F::zeros(Cents(15, [b](const Contexto& c) { return ValorDoTributo(b, c); }));
}
// The main amount is the same field for both banks but comes from a different figure, chosen in
// ValorDoTributo.
CampoN ValorDoItem(std::string nome, int first, int last) {
    return {std::move(nome), first, last, ValorItem(Banco::Brasil), ValorItem(Banco::Real)};
}
// The tables copy these two contents when they are first built, so the first SegmentoN call must
// come after this unit's static initialisation.
const F::Content kVencimento = F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"));
const F::Content kModalidade = F::spaces(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"), 2);

// Brasil fills the code with zeros and Real with spaces, which is why one column needs two
// contents.
CampoN Receita() {
    return {"codigo da receita", 111, 116, F::zeros(Coluna("CODIGO_RECEITA_TRIBUTO"), 6),
            F::spaces(Coluna("CODIGO_RECEITA_TRIBUTO"), 6)};
}
// Ends at 132, so whatever a table appends after it has to start at 133.
TabelaN Contribuinte() {
    return {
        {"tipo de identificacao do contribuinte", 117, 118, F::zeros(Coluna("TIPO_CONTRIBUINTE"), 2), {}},
        {"identificacao do contribuinte", 119, 132, F::zeros(Digitos(Coluna("ID_CONTRIBUINTE")), 14), {}},
    };
}
using cnab240::operator+;
// Keeps the order of the operands, which the tables rely on to list fields by position. The using
// declaration above keeps the cnab240 operator visible for Linhas, since this overload would
// otherwise hide it from ordinary lookup.
TabelaN operator+(TabelaN a, const TabelaN& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the percentage with two implied decimals in seven digits: 45.60 on accumulated revenue of
// 12000.00 is 0.0038, times 10000 is 38, written 0000038, that is 0.38%. The bank matters because
// the numerator is ValorDoTributo.
Fonte Percentual(Banco b) {
    return [b](const Contexto& c) {
        const double receita = valor(c, "VALOR_RECEITA_BRUTA_ACUMULADA");
        // Checked before the division; the exception rises while the record is being written, not
        // while the table is built.
        if (receita == 0) throw std::runtime_error(kReceitaBrutaNaoInformada);
        return platform::FormatFloat("0000000", ValorDoTributo(b, c) / receita * 10000, platform::Rounding::HalfEven);
    };
}

const TabelaN& darf() {
    static const TabelaN t =
        TabelaN{Receita()} + Contribuinte() +
        TabelaN{
            {"codigo do tributo", 133, 134, kModalidade, {}},
            {"periodo de apuracao", 135, 142, F::zeros(Coluna("EXERCICIO"), 8), {}},
            {"numero de referencia", 143, 159, F::zeros(Coluna("NUMERO_REFERENCIA_TRIBUTO"), 17), {}},
            ValorDoItem("valor principal", 160, 174),
            {"valor da multa", 175, 189, Valor("MULTA"), {}},
            {"juros e encargos", 190, 204, MoraEOutras(), Valor("VALOR_MORA")},
            {"data de vencimento", 205, 212, kVencimento, {}},
            {"brancos", 213, 230, F::blank(), {}},
        };
    return t;
}

// For other entities Brasil reads the column, while Real takes the additions already held in the
// current item, so c.Item must be set. Monetary correction is always fifteen zeros.
const TabelaN& gps() {
    static const TabelaN t = TabelaN{Receita()} + Contribuinte() +
                             TabelaN{
                                 {"codigo do tributo", 133, 134, kModalidade, {}},
                                 {"competencia", 135, 140, F::zeros(Coluna("EXERCICIO"), 6), {}},
                                 ValorDoItem("valor previsto", 141, 155),
                                 {"valor de outras entidades", 156, 170, Valor("VALOR_OUTRAS_ENTIDADES"),
                                  F::zeros(Cents(15, [](const Contexto& c) { return c.Item->Acrescimos; }))},
                                 {"atualizacao monetaria", 171, 185, F::literal(std::string(15, '0')), {}},
                                 {"brancos", 186, 230, F::blank(), {}},
                             };
    return t;
}

const TabelaN& simples() {
    static const TabelaN t = TabelaN{Receita()} + Contribuinte() +
                             TabelaN{
                                 {"codigo do tributo", 133, 134, kModalidade, {}},
                                 {"periodo de apuracao", 135, 142, F::zeros(Coluna("EXERCICIO"), 8), {}},
                                 {"receita bruta acumulada", 143, 157, Valor("VALOR_RECEITA_BRUTA_ACUMULADA"), {}},
                                 {"percentual sobre a receita", 158, 164, F::zeros(Percentual(Banco::Brasil)),
                                  F::zeros(Percentual(Banco::Real))},
                                 ValorDoItem("valor principal", 165, 179),
                                 {"valor da multa", 180, 194, Valor("MULTA"), {}},
                                 {"juros e encargos", 195, 209, MoraEOutras(), Valor("VALOR_MORA")},
                                 {"brancos", 210, 230, F::blank(), {}},
                             };
    return t;
}

// Interest and fine are 14 digits wide here, not 15, which leaves position 230 as a single blank.
const TabelaN& gare() {
    static const TabelaN t =
        TabelaN{Receita()} + Contribuinte() +
        TabelaN{
            {"codigo do tributo", 133, 134, F::zeros(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"), 2), kModalidade},
            {"data de vencimento", 135, 142, kVencimento, {}},
            {"inscricao estadual", 143, 154, SoDigitos("INSCRICAO_ESTADUAL_TRIBUTO", 12), {}},
            {"divida ativa", 155, 167, SoDigitos("CODIGO_DIVIDA_ATIVA", 13), {}},
            {"periodo de referencia", 168, 173, F::zeros(Coluna("EXERCICIO"), 6), {}},
            {"parcela ou notificacao", 174, 186, SoDigitos("NUMERO_PARCELA_NOTIFICACAO", 13), {}},
            ValorDoItem("valor da receita", 187, 201),
            {"juros", 202, 215, MoraEOutras(14), Valor("VALOR_MORA", 14)},
            {"multa", 216, 229, Valor("MULTA", 14), {}},
            {"branco", 230, 230, F::blank(), {}},
        };
    return t;
}

// Has no tax code field: the state registration takes 133 onwards. Interest is VALOR_MORA alone,
// unlike the Brasil content of the other tables with an interest field.
const TabelaN& darj() {
    static const TabelaN t = TabelaN{Receita()} + Contribuinte() +
                             TabelaN{
                                 {"inscricao estadual", 133, 140, SoDigitos("INSCRICAO_ESTADUAL_TRIBUTO", 8), {}},
                                 {"documento de origem", 141, 156, SoDigitos("NUMERO_TITULO", 16), {}},
                                 ValorDoItem("valor principal", 157, 171),
                                 {"atualizacao monetaria", 172, 186, F::literal(std::string(15, '0')), {}},
                                 {"mora", 187, 201, Valor("VALOR_MORA"), {}},
                                 {"multa", 202, 216, Valor("MULTA"), {}},
                                 {"data de vencimento", 217, 224, kVencimento, {}},
                                 {"periodo de parcela", 225, 230, F::zeros(Coluna("EXERCICIO"), 6), {}},
                             };
    return t;
}

// IPVA, licensing and DPVAT, in the Real writer only.
const TabelaN& veiculo() {
    // Real's contents sit in the brasil slot with real left empty; monta falls back to that slot,
    // so they still reach Real's record.
    static const TabelaN t =
        TabelaN{{"codigo da receita", 111, 116, F::spaces(Coluna("CODIGO_RECEITA_TRIBUTO"), 6), {}}} + Contribuinte() +
        TabelaN{
            {"codigo do tributo", 133, 134, kModalidade, {}},
            {"exercicio", 135, 138, F::zeros(Coluna("EXERCICIO"), 4), {}},
            {"renavam", 139, 147, SoDigitos("RENAVAM", 9), {}},
            {"unidade federativa", 148, 149, F::spaces(Coluna("UNIDADE_FEDERATIVA"), 2), {}},
            {"codigo do municipio", 150, 154, SoDigitos("CODIGO_MUNICIPIO", 5), {}},
            // Digits only, as the bank's layout keeps them: ABC1234 is 0001234.
            {"placa", 155, 161, SoDigitos("PLACA", 7), {}},
            {"opcao de pagamento", 162, 162, F::spaces(Coluna("NUMERO_PARCELA_NOTIFICACAO"), 1), {}},
            {"opcao de retirada",
             163,
             163,
             F::spaces([](const Contexto& c) -> std::string {
                 // Only modality 26 writes "1"; 25 and 27, which share this table, leave the
                 // position blank.
                 return Consulta(c, Q::Lote).FieldByName("MODALIDADE_PAGAMENTO")->AsString() == "26" ? "1" : "";
             }),
             {}},
            {"brancos", 164, 230, F::blank(), {}},
        };
    return t;
}

// The total at 96 to 110 uses the same ValorItem as the main amount in the tax table, so the two
// agree within a record.
Linhas Inicio(Banco b) {
    return InicioDetalhe(CodigoDoArquivo(), "N") + Movimento() +
           Linhas{
               {"seu numero", 18, 37, F::spaces(Nome("SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
               {"nosso numero", 38, 57, F::blank()},
               {"nome do contribuinte", 58, 87, F::spaces(Nome("NOME_CONTRIBUINTE"), 30)},
               {"data do pagamento", 88, 95, F::zeros(Data(Q::Pagamento, "DATA_PAGAMENTO"))},
               {"valor total", 96, 110, ValorItem(b)},
           };
}

// Resolves each row to one content for the bank. In the DARF table, Real gets its own interest
// content but Brasil's fine, because the fine row has no second content. The table must fill 111
// to 230 exactly, between the common start and the closing field.
Registro monta(const std::string& nome, Banco b, const TabelaN& tributo) {
    Linhas linhas = Inicio(b);
    for (const auto& campo : tributo)
        linhas.push_back(
            {campo.nome, campo.first, campo.last, b == Banco::Real && campo.real ? *campo.real : campo.brasil});
    linhas.push_back({"ocorrencias", 231, 240, F::blank()});
    return Registro(nome, 240, std::move(linhas));
}

}  // namespace

// The one place where the banks' amounts part: gross for Brasil, nominal for Real. The total, the
// main amount and the Simples percentage all go through it, so a change here moves them together.
double ValorDoTributo(Banco banco, const Contexto& c) {
    return banco == Banco::Brasil ? ValorBruto(c) : ValorNominal(c);
}

// The returned record is a function-local static: it lives until the program ends and the caller
// must not delete it. An unlisted modality gives nullptr, so the result needs a check before use.
// A bank other than Brasil is treated as Real.
const Registro* SegmentoN(Banco banco, const std::string& m) {
    if (banco == Banco::Brasil) {
        static const Registro n16 = monta("segmento N DARF", Banco::Brasil, darf());
        static const Registro n17 = monta("segmento N GPS", Banco::Brasil, gps());
        static const Registro n18 = monta("segmento N DARF Simples", Banco::Brasil, simples());
        static const Registro n21 = monta("segmento N DARJ", Banco::Brasil, darj());
        static const Registro n22 = monta("segmento N GARE-SP", Banco::Brasil, gare());
        // Modalities 22, 23 and 24 share one record; the modality written at 133 to 134 still
        // tells them apart.
        static const std::map<std::string, const Registro*> bb = {
            {"16", &n16}, {"17", &n17}, {"18", &n18}, {"21", &n21}, {"22", &n22}, {"23", &n22}, {"24", &n22}};
        const auto it = bb.find(m);
        return it == bb.end() ? nullptr : it->second;
    }
    static const Registro r16 = monta("segmento N DARF", Banco::Real, darf());
    static const Registro r17 = monta("segmento N GPS", Banco::Real, gps());
    static const Registro r18 = monta("segmento N DARF Simples", Banco::Real, simples());
    static const Registro r22 = monta("segmento N GARE-SP", Banco::Real, gare());
    static const Registro r25 = monta("segmento N IPVA, licenciamento e DPVAT", Banco::Real, veiculo());
    // Real has no entry for 21, and Brasil has none for 25 to 27, so the same modality can give a
    // record for one bank and nullptr for the other.
    static const std::map<std::string, const Registro*> real = {{"16", &r16}, {"17", &r17}, {"18", &r18},
                                                                {"22", &r22}, {"23", &r22}, {"24", &r22},
                                                                {"25", &r25}, {"26", &r25}, {"27", &r25}};
    const auto it = real.find(m);
    return it == real.end() ? nullptr : it->second;
}

}  // namespace cnab240::brasil
