/*
 * Defines one bank's CNAB 240 payment file as a set of differences from the generic writer: its
 * record tables, the checks on each item and the rules for amounts and clearing codes.
 * GeraPagamentoEletronicoBrasil passes a profile to remittance::GeraRemessa, and the profile's
 * hooks lead to the item checks, to the probe for missing values and to the shared frame, which
 * asks the Brasil layout for its records. Tables are built on first use and hold sources that read
 * the current row at rendering, so they carry nothing from one item or run to the next.
 */
#include "cnab240/GeraPagamentoEletronicoBrasil.h"

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/SegmentoNBrasilReal.h"
#include "cnab240/SegmentoW.h"
#include "cnab240/Cnab240Record.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::DateTime;
using platform::db::TDataSet;
using remittance::Generation;

namespace {

bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }
std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
double numero(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsFloat(); }
std::string coluna(Generation& g, const char* nome) { return texto(g.Q_Arquivo(), nome); }

}  // namespace

// The caller supplies the test for served modalities, so several layouts can share these hooks.
// They log and do not throw, so one item can collect several messages.
std::vector<remittance::GenerationHook> ChecagensDoLeiaute(std::function<bool(const std::string&)> atendida) {
    return {
        // An item this layout writes nothing for must not reach the file.
        [atendida](Generation& g) {
            const std::string m = coluna(g, "MODALIDADE_PAGAMENTO");
            if (!vazio(m) && !atendida(m)) g.Log(MensagemModalidadeNaoAtendida(m));
        },
        // The host's batch query leaves out items without a service type.
        [](Generation& g) {
            const std::string f = coluna(g, "FINALIDADE_DOC");
            if (f.empty()) g.Log("Tipo de Serviço \"" + f + "\" inválido ou não preenchido!");
        },
        [](Generation& g) {
            if (coluna(g, "MODALIDADE_PAGAMENTO") == "18" &&
                numero(g.Q_Arquivo(), "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
                g.Log(brasil::kReceitaBrutaNaoInformada);
        },
    };
}

namespace brasil {

namespace {

// These groups drive both Segmentos and ModalidadeAtendida, so a code moved here changes what is
// accepted and what is written. Matching includes the length: "1" is not "01".
const Codigos kCredito = {"01", "02", "03", "04", "05", "10"};
const Codigos kBoleto = {"30", "31"};
const Codigos kTributo = {"16", "17", "18", "21", "22", "23", "24"};

Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }
// "cut n, upper, spaces n, accents": an accented letter keeps its case.
Fonte Nome(Q q, const char* nome) { return SemAcentos(Maiusculas(Texto(q, nome))); }
Fonte Cents(std::function<double(const Contexto&)> f) { return Centavos(std::move(f)); }
// These are sources, not dates: the column is read when a record is rendered, and a NULL raises
// then.
const Fonte kDataPagamento = Data(Q::Pagamento, "DATA_PAGAMENTO");
const Fonte kVencimento = Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO");

// A text "read as a number" equal to 1; a text that is no number is not 1.
bool igualAUm(const std::string& t) {
    // "001" and " 1 " are equal to 1. "1x" is not, because stod stops after one character of two,
    // and an empty text makes stod throw, which also gives false.
    const std::string s = core::RetiraEspacos(t);
    std::size_t usado = 0;
    try {
        return std::stod(s, &usado) == 1 && usado == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// ComTrocas drops each generic line that a new one overlaps, except that blank stretches keep
// their uncovered part. Positions 164 to 240 are therefore restated without a gap; a hole left
// there would fail the coverage check when the table is first built.
const Registro& headerArquivo() {
    static const Registro r = ComTrocas(generico::Tabelas().HeaderArquivo, "header de arquivo",
                                        {
                                            {"convenio", 33, 52, F::spaces(Convenio())},
                                            {"nome do banco", 103, 132, F::spaces(Fixo("BANCO DO BRASIL"))},
                                            {"versao do leiaute", 164, 166, F::literal("030")},
                                            {"densidade", 167, 171, F::literal("00000")},
                                            {"reservado ao banco", 172, 225, F::blank()},
                                            {"zeros do banco", 226, 228, F::literal("000")},
                                            {"brancos finais", 229, 240, F::blank()},
                                        });
    return r;
}

const Registro& headerLote() {
    static const Registro r = ComTrocas(generico::Tabelas().HeaderLote, "header de lote",
                                        {
                                            {"versao do leiaute do lote", 14, 16, F::literal("020")},
                                            {"convenio", 33, 52, F::spaces(Convenio())},
                                            {"brancos finais", 223, 240, F::blank()},
                                        });
    return r;
}

// Agency and account use Exigido, so a credit lacking either one raises, and the missing-value
// probe can report it before the file is written.
const Registro& segmentoA() {
    static const Registro r =
        ComTrocas(generico::Tabelas().A, "segmento A",
                  {
                      {"camara de compensacao", 18, 20, F::zeros(CamaraCompensacao)},
                      // A credit without its agency or account would go as zeros.
                      {"agencia favorecido", 24, 28, F::zeros(Exigido(Q::Arquivo, "CODIGO_AGENCIA_FORNECEDOR"))},
                      {"conta favorecido", 30, 41, F::zeros(Exigido(Q::Arquivo, "CONTA_CORRENTE"))},
                      {"seu numero", 74, 93, F::spaces(Aparado(Coluna("SEQUENCIAL_ITEM_PAGAMENTO")))},
                      {"brancos", 178, 229, F::blank()},
                  });
    return r;
}

const Registro& segmentoA03() {
    static const Registro r =
        ComTrocas(segmentoA(), "segmento A (DOC)", {{"digito agencia favorecido", 29, 29, F::blank()}});
    return r;
}

// Blanking 21 to 43 also removes the required agency (24-28) and account (30-41) of segmentoA, so
// a payment order is not refused for lacking them.
const Registro& segmentoA10() {
    static const Registro r =
        ComTrocas(segmentoA(), "segmento A (ordem de pagamento)", {{"conta do favorecido", 21, 43, F::blank()}});
    return r;
}

const Registro& segmentoB() {
    static const Registro r =
        ComTrocas(generico::Tabelas().B, "segmento B", {{"brancos finais", 211, 240, F::blank()}});
    return r;
}

// CodigoBarras is a plain function, so Derivada(true, ...) marks it as able to refuse an item;
// without the mark PodeRecusar could not tell. The nominal value depends on c.Item, which must be
// filled before this record is rendered.
const Registro& segmentoJ() {
    // clang-format off
    static const Registro r = ComTrocas(
        generico::Tabelas().J, "segmento J",
        {
            {"codigo de barras", 18, 61, F::zeros(Derivada(true, CodigoBarras))},
            {"data do vencimento", 92, 99, F::zeros(kVencimento)},
            {"valor do titulo", 100, 114, F::zeros(Cents(ValorNominal))},
            {"valor do pagamento", 153, 167, F::zeros(Cents(ValorBruto))},
            {"seu numero", 183, 202, F::spaces(Nome(Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
            {"nosso numero", 203, 222, F::spaces(Coluna("NOSSO_NUMERO"), 20)},
        });
    // clang-format on
    return r;
}

const Registro& segmentoJ52() {
    // The paying account's bank from its register, not the file's literal.
    static const Registro r = ComTrocas(generico::Tabelas().J52, "segmento J-52",
                                        {{"banco", 1, 3, F::zeros(Texto(Q::Parametro, "CODIGO_BANCO"))}});
    return r;
}

const Registro& segmentoO() {
    static const Registro r =
        ComTrocas(generico::Tabelas().O, "segmento O",
                  {
                      {"data do vencimento", 92, 99, F::zeros(kVencimento)},
                      {"data do pagamento", 100, 107, F::zeros(kDataPagamento)},
                      {"valor do pagamento", 108, 122, F::zeros(Cents(ValorBruto))},
                      {"seu numero", 123, 142, F::spaces(Nome(Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
                  });
    return r;
}

// Positions 60-65: zeros in boleto batches, blank in the others.
const Registro& trailerLote() {
    // The modality comes from the batch row, because the item query is already at its end when the
    // trailer is written. F::spaces turns the empty text into six blanks, where F::zeros would
    // write zeros.
    static const Registro r = ComTrocas(TrailerLotePadrao(), "trailer de lote",
                                        {{"numero aviso de debito", 60, 65, F::spaces([](const Contexto& c) {
                                              const auto m = texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO");
                                              return em(kBoleto, m) ? std::string("000000") : std::string();
                                          })}});
    return r;
}

// Keeps no state and leaves the frame's timing hooks at their defaults: the file header comes with
// the first batch, each batch header before its items, and each record takes its own sequence
// number.
class Brasil final : public LeiauteCnab240 {
public:
    std::string CodigoBanco(const Contexto&) const override { return "001"; }
    const Registro& HeaderArquivo() const override { return headerArquivo(); }
    const Registro& HeaderLote(const Contexto&) const override { return headerLote(); }
    // The order of the list is the order in the file: "03" gives segmentoA03 then segmentoB, "05"
    // gives segmentoA then segmentoB. The pointers refer to static tables, so they outlive the
    // call. An empty list makes the frame raise.
    std::vector<const Registro*> Segmentos(const std::string& m, const Contexto& c) const override {
        if (em(kCredito, m))
            return {m == "03" ? &segmentoA03() : m == "10" ? &segmentoA10() : &segmentoA(), &segmentoB()};
        if (em(kBoleto, m)) return {&segmentoJ(), &segmentoJ52()};
        if (m == "11") {
            // W carries this file's bank code, "001".
            if (numero(Consulta(c, Q::Arquivo), "PAGAMENTO_FGTS") == 1) return {&segmentoO(), &SegmentoW()};
            return {&segmentoO()};
        }
        // A null pointer means there is no N table for this modality, and control falls through to
        // the empty list.
        if (const Registro* n = SegmentoN(Banco::Brasil, m)) return {n};
        return {};
    }
    ValoresItemCnab ValoresItem(const Contexto& c) const override {
        return CalculaValores(Consulta(c, Q::Arquivo),
                              Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(),
                              c.Agora.dateOnly());
    }
    const Registro& TrailerLote(const Contexto&) const override { return trailerLote(); }
};

std::string modalidade(Generation& g) { return coluna(g, "MODALIDADE_PAGAMENTO"); }
bool titulo(Generation& g) { return coluna(g, "TIPO") == "D"; }

std::vector<remittance::GenerationHook> checagens() {
    std::vector<remittance::GenerationHook> c = {
        remittance::checks::TituloLiquidado,
        [](Generation& g) {
            if (titulo(g) && modalidade(g) == "04" && coluna(g, "FINALIDADE_DOC") != "30") g.Log(kCartaoSalario);
        },
        [](Generation& g) {
            if (titulo(g) && modalidade(g) == "05" && coluna(g, "FINALIDADE_DOC") == "20") g.Log(kPoupanca);
        },
        [](Generation& g) {
            // The free field is looked at only when the service type is "98", so a title gets at
            // most one message from this check.
            if (!titulo(g) || !em(kBoleto, modalidade(g))) return;
            if (coluna(g, "FINALIDADE_DOC") != "98")
                g.Log(kTituloServico);
            else if (vazio(coluna(g, "CAMPO_LIVRE")))
                g.Log(kTituloCampoLivre);
        },
        remittance::checks::Modalidade,
    };
    for (auto& extra : ChecagensDoLeiaute(ModalidadeAtendida)) c.push_back(std::move(extra));
    return c;
}

}  // namespace

const Registros& Tabelas() {
    static const Registros r{headerArquivo(), headerLote(), segmentoA(),   segmentoA03(), segmentoA10(),
                             segmentoB(),     segmentoJ(),  segmentoJ52(), segmentoO(),   trailerLote()};
    return r;
}

// Must agree with Segmentos. A code accepted here that gets no segments there passes the item
// check, then stops the whole file in the frame.
bool ModalidadeAtendida(const std::string& m) {
    return em(kCredito, m) || em(kBoleto, m) || m == "11" || em(kTributo, m);
}

double ValorBruto(const Contexto& c) { return numero(Consulta(c, Q::Arquivo), "VALOR_BRUTO"); }
// Works back from the gross amount: 103.00 with 5.00 of additions and 2.00 of discounts gives 103
// - 5 + 2 = 100.00.
double ValorNominal(const Contexto& c) { return ValorBruto(c) - c.Item->Acrescimos + c.Item->Descontos; }

ValoresItemCnab CalculaValores(const TDataSet& item, DateTime dataPagamento, DateTime hoje) {
    // The generic writer's sums; the own number is not this layout's.
    ValoresItemCnab v = generico::CalculaValores(item, dataPagamento, hoje);
    v.NossoNumero.clear();
    return v;
}

std::string CamaraCompensacao(const Contexto& c) {
    const auto& item = Consulta(c, Q::Arquivo);
    // The order of the tests matters: a supplier bank equal to 1, written "1" or "001", gives
    // "000" whatever the modality or clearing code.
    if (igualAUm(texto(item, "CODIGO_BANCO_FORNECEDOR"))) return "000";
    const std::string m = texto(item, "MODALIDADE_PAGAMENTO");
    if (m == "02" || m == "04" || m == "05") return "000";
    const std::string codigo = texto(item, "CODIGO_COMPENSACAO");
    // Only the exact text "018" reaches the amount test. There, 5000.00 in either column is enough
    // for "018"; 4999.99 in both gives "700".
    if (codigo != "018")
        return core::RemoveAcentos(
            remittance::CompletaZeros(platform::utf8::upperAscii(platform::utf8::substr(codigo, 0, 3)), 3));
    // Below 5.000,00 the credit goes as a DOC.
    return numero(item, "VALOR_DOCUMENTO") >= 5000 || numero(item, "VALOR_BRUTO") >= 5000 ? "018" : "700";
}

std::string CodigoBarras(const Contexto& c) {
    // Whole days of the due date: a stored time of day does not move the factor.
    return generico::CodigoBarras(c, "DATA_VENCIMENTO_SEM_FORMATO");
}

// The code is cut to nine characters before the suffix is added: "987654321" gives
// "9876543210126". These 13 characters leave seven blanks in the 20 positions of the headers.
Fonte Convenio() {
    return [](const Contexto& c) {
        const std::string convenio = texto(Consulta(c, Q::Parametro), "CODIGO_CONVENIO_PAGAMENTO");
        return remittance::CompletaZeros(platform::utf8::substr(convenio, 0, 9), 9) + "0126";
    };
}

const LeiauteCnab240& Leiaute() {
    static const Brasil b;
    return b;
}

remittance::WriterProfile Perfil() {
    // The generic writer's place in the flow: tag, extension, no CNPJ/CPF
    // check, both totals 0 (the validation's total comparison compares 0
    // with 0), a file whose records raised deleted and the error passed on.
    remittance::WriterProfile p = generico::Perfil();
    // Replaces the generic writer's checks as a whole, so one that is wanted here has to be listed
    // in checagens.
    p.itemChecks = checagens();
    // A negative amount goes to the file as the records write it: its minus
    // sign widens the field and the validation refuses the file.
    p.amountsWritten = [](Generation&) { return std::vector<double>{}; };
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    // The probe and the writer use the same layout, so the values asked for beforehand are those
    // of the segments later written.
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(Leiaute(), g); };
    p.writeRecords = [](Generation& g) { GravaRegistrosCnab240(Leiaute(), g); };
    return p;
}

}  // namespace brasil

void GeraPagamentoEletronicoBrasil(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                   platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built on the first call and reused by later runs, so its hooks must take everything about a
    // run from the Generation they receive.
    static const remittance::WriterProfile perfil = brasil::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
