/*
 * Builds a Banco Real payment file by taking Banco do Brasil's record tables and swapping the
 * fields at certain positions, then choosing the segments of each item from its batch modality.
 * GeraPagamentoEletronicoReal hands a profile to GeraRemessa, and the profile's writeRecords hook
 * gives GravaRegistrosCnab240 a layout bound to the password screen. That screen's sum is shared
 * state: onFileCreated sets it to zero and ValorNoTotalLote adds each item's gross value, so the
 * reset has to come before the records.
 */
#include "cnab240/GeraPagamentoEletronicoReal.h"

#include <stdexcept>

#include "cnab240/GeraPagamentoEletronicoBrasil.h"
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

namespace real {

namespace {

namespace bb = cnab240::brasil;

std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }
Fonte Cents(std::function<double(const Contexto&)> f) { return Centavos(std::move(f)); }

// Agency (4) and account (7) of the paying account, then "PG".
Fonte Convenio() {
    return [](const Contexto& c) {
        const auto& p = Consulta(c, Q::Parametro);
        // Each part is cut before it is padded, so a longer value loses its tail instead of
        // shifting what follows: agency "12345" counts as "1234". The result has 4 + 7 + 2 = 13
        // characters, and the field at 33-52 fills the other 7 with spaces.
        return remittance::CompletaZeros(platform::utf8::substr(texto(p, "CODIGO_AGENCIA"), 0, 4), 4) +
               remittance::CompletaZeros(platform::utf8::substr(texto(p, "NUMERO_CONTA"), 0, 7), 7) + "PG";
    };
}

const Registro& headerArquivo() {
    // A function-local static is built at the first call and lives until the program ends, so the
    // references in Registros and the pointers returned by Segmentos stay valid.
    static const Registro r = ComTrocas(bb::Tabelas().HeaderArquivo, "header de arquivo",
                                        {
                                            {"convenio", 33, 52, F::spaces(Convenio())},
                                            {"nome do banco", 103, 132, F::spaces(Fixo("ABN AMRO REAL S.A."))},
                                            {"versao do leiaute", 164, 166, F::literal("040")},
                                            {"brancos finais", 172, 240, F::blank()},
                                        });
    return r;
}

const Registro& headerLote() {
    static const Registro r =
        ComTrocas(bb::Tabelas().HeaderLote, "header de lote",
                  {
                      {"versao do leiaute do lote", 14, 16, F::spaces([](const Contexto& c) {
                           // Evaluated against the open batch whenever a header is written, so one
                           // static table serves both versions. A modality that is not a number
                           // throws from here.
                           return VersaoLeiauteLote(texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"));
                       })},
                      {"convenio", 33, 52, F::spaces(Convenio())},
                  });
    return r;
}

// A credit on the due date for the nominal value, every favoured account
// field written whatever the modality.
const Registro& segmentoA() {
    // The amount comes from bb::ValorNominal, which is also what ValorNoTotalLote returns; change
    // both together or the batch total stops matching its A segments.
    static const Registro r =
        ComTrocas(bb::Tabelas().A, "segmento A",
                  {
                      {"camara de compensacao", 18, 20, F::zeros(Coluna("CODIGO_COMPENSACAO"), 3)},
                      {"data do pagamento", 94, 101, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                      {"valor do pagamento", 120, 134, F::zeros(Cents(bb::ValorNominal))},
                  });
    return r;
}

const Registro& segmentoB() {
    static const Registro r = ComTrocas(bb::Tabelas().B, "segmento B",
                                        {
                                            {"data de vencimento", 128, 135, F::literal(std::string(8, '0'))},
                                            {"valor do documento", 136, 150, F::literal(std::string(15, '0'))},
                                            {"multa", 196, 210, F::zeros(Centavos(Q::Arquivo, "MULTA"))},
                                            {"aviso ao favorecido", 226, 226, F::literal("0")},
                                        });
    return r;
}

const Registro& segmentoJ() {
    // The amount is the VALOR_DOCUMENTO column as read, with no addition or reduction from
    // ValoresItem applied.
    static const Registro r =
        ComTrocas(bb::Tabelas().J, "segmento J",
                  {
                      {"valor do pagamento", 153, 167, F::zeros(Centavos(Q::Arquivo, "VALOR_DOCUMENTO"))},
                      {"codigo da moeda", 223, 224, F::blank()},
                  });
    return r;
}

const Registro& segmentoO() {
    static const Registro r =
        ComTrocas(bb::Tabelas().O, "segmento O", {{"valor do pagamento", 108, 122, F::zeros(Cents(bb::ValorNominal))}});
    return r;
}

std::vector<remittance::GenerationHook> checagens() {
    std::vector<remittance::GenerationHook> c = {
        remittance::checks::TituloLiquidado,
        remittance::checks::CnpjCpfFornecedor,
        [](Generation& g) {
            // A modality made of spaces alone counts as not filled in.
            if (core::RetiraEspacos(texto(g.Q_Arquivo(), "MODALIDADE_PAGAMENTO")).empty())
                g.Log("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        },
    };
    // The layout's own checks receive the same predicate that Segmentos consults, so both judge a
    // modality by one rule.
    for (auto& extra : ChecagensDoLeiaute(ModalidadeAtendida)) c.push_back(std::move(extra));
    return c;
}

}  // namespace

const Registros& Tabelas() {
    // The order must follow the fields of Registros: all six have the same type, so two swapped
    // entries would still compile and deliver the wrong record.
    static const Registros r{headerArquivo(), headerLote(), segmentoA(), segmentoB(), segmentoJ(), segmentoO()};
    return r;
}

std::string VersaoLeiauteLote(const std::string& modalidade) {
    const std::string t = core::RetiraEspacos(modalidade);
    // Counts the characters stoi consumed, because stoi accepts a numeric start: "11A" gives 11
    // with 2 of 3 characters used, and the size test below rejects it. Text with no number, or one
    // too large for int, ends in the same error.
    std::size_t usado = 0;
    int m = 0;
    try {
        m = std::stoi(t, &usado);
    } catch (const std::exception&) {
        usado = 0;
    }
    if (t.empty() || usado != t.size())
        throw std::invalid_argument("A coluna MODALIDADE_PAGAMENTO do lote não é numérica: '" + modalidade + "'.");
    // The conditional applies to the whole chain of tests. 19 and 21 fall between the ranges and
    // give "030", as does "05", read as 5.
    return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27) ? "010" : "030";
}

bool ModalidadeAtendida(const std::string& modalidade) { return modalidade != "19"; }

ValoresItemCnab CalculaValores(const TDataSet& item, DateTime dataPagamento, DateTime hoje) {
    const remittance::ValoresItem v = remittance::CalculaValoresItem(item, dataPagamento, hoje);
    // Only the two totals are carried over; the deductions of the remittance flow become the
    // discounts here.
    ValoresItemCnab out;
    out.Acrescimos = v.Acrescimos;
    out.Descontos = v.Deducoes;
    return out;
}

std::string LeiauteReal::CodigoBanco(const Contexto&) const { return "356"; }
const Registro& LeiauteReal::HeaderArquivo() const { return headerArquivo(); }
const Registro& LeiauteReal::HeaderLote(const Contexto&) const { return headerLote(); }

// The order of the tests matters: boletos, bills and the N tributes are picked out first, then a
// modality that is not served returns an empty list. Whatever is left, an unknown code included,
// is written as a credit with A and B.
std::vector<const Registro*> LeiauteReal::Segmentos(const std::string& m, const Contexto& c) const {
    if (m == "30" || m == "31") return {&segmentoJ()};
    if (m == "11") {
        // W carries this file's bank code, "356".
        if (Consulta(c, Q::Arquivo).FieldByName("PAGAMENTO_FGTS")->AsFloat() == 1) return {&segmentoO(), &SegmentoW()};
        return {&segmentoO()};
    }
    if (const Registro* n = bb::SegmentoN(bb::Banco::Real, m)) return {n};
    if (!ModalidadeAtendida(m)) return {};
    return {&segmentoA(), &segmentoB()};
}

ValoresItemCnab LeiauteReal::ValoresItem(const Contexto& c) const {
    return CalculaValores(Consulta(c, Q::Arquivo),
                          Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(), c.Agora.dateOnly());
}

double LeiauteReal::ValorNoTotalLote(const Contexto& c) const {
    // Each call adds to the screen, so calling this twice for one item would count it twice. The
    // pointer is null for the layout that valoresAusentes builds, which leaves the sum untouched.
    if (senha_) senha_->SetSomaValoresRemessa(senha_->SomaValoresRemessa() + bb::ValorBruto(c));
    return bb::ValorNominal(c);
}

// By service type first, whatever the batch's service type holds.
void LeiauteReal::RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                 const std::string& finalidade) const {
    // The query text must not have a WHERE yet and must name its source V. The lines go in before
    // the parameters are set, since ParamByName needs them in the text.
    arquivo.SQL().Add("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC");
    arquivo.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    arquivo.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
    arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
}

remittance::WriterProfile Perfil() {
    // Whatever is not assigned below keeps Banco do Brasil's behaviour, so a change to that
    // profile reaches this one too.
    remittance::WriterProfile p = bb::Perfil();
    p.emptyLogFirst = true;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Setting;
    p.itemChecks = checagens();
    p.beforeChecks = [](Generation& g) {
        auto& itens = g.Q_Arquivo();
        itens.First();
        // VALOR_TOTAL is read from the first row alone, not summed over the rows; an empty query
        // gives 0 instead of reading a field with no row.
        g.Senha().SetValorTotalRemessa(itens.IsEmpty() ? 0 : itens.FieldByName("VALOR_TOTAL")->AsFloat());
    };
    p.onFileCreated = [](Generation& g) {
        // This counter lives outside the screens, so without the reset a second file would go on
        // counting from the first.
        remittance::QtdeDetalhesRemessa = 0;
        g.Senha().SetQtdeRegistrosControle(0);
        g.Senha().SetSomaValoresRemessa(0);
    };
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(LeiauteReal(nullptr), g); };
    p.writeRecords = [](Generation& g) {
        const LeiauteReal leiaute(&g.Senha());
        GravaRegistrosCnab240(leiaute, g);
    };
    return p;
}

}  // namespace real

void GeraPagamentoEletronicoReal(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built once and reused by later exports. The hooks set in real::Perfil capture nothing and
    // take the screens from the Generation they receive, so no earlier screen is kept.
    static const remittance::WriterProfile perfil = real::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
