/*
 * Supplies the bank 237 side of a payment file: the records each payment modality gets, the header
 * lines that differ from the generic tables, and the item checks. Perfil gathers these as
 * callbacks for remittance::GeraRemessa, and its writeRecords hands a LeiauteBradesco to
 * GravaRegistrosCnab240. The modality code drives the choices, so Atendida, VersaoLeiauteLote and
 * Segmentos have to agree on the codes they accept. The tables are built once and shared, while
 * the layout object holds just the confirmation screen whose sum ValoresItem raises.
 */
#include "cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include <stdexcept>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "cnab240/SegmentoW.h"
#include "cnab240/U_SegmentosBradescoCNAB240.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::db::TDataSet;

namespace bradesco {

namespace {

// These three groups feed Atendida, VersaoLeiauteLote and the segment choice. A code added to
// kTributo also needs its own line in Segmentos, or it would be accepted and get no record.
const Codigos kCredito = {"01", "02", "03", "41", "43", "44"};
const Codigos kBoleto = {"30", "31"};
const Codigos kTributo = {"16", "17", "18", "21", "22", "23", "24"};

std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
double numero(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsFloat(); }
bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }

// Starts from the generic writer's lines, so a change to the generic header reaches this one too,
// except in the three lines replaced here.
const Registro& headerArquivo() {
    static const Registro r("header de arquivo", 240,
                            Substitui(LinhasDe(generico::Tabelas().HeaderArquivo),
                                      {
                                          {"nome do banco", 103, 132, F::spaces(Fixo("BANCO BRADESCO"))},
                                          {"versao do leiaute", 164, 166, F::literal("089")},
                                          {"densidade", 167, 171, F::literal("01600")},
                                      }));
    return r;
}

const Registro& headerLote() {
    static const Registro r(
        "header de lote", 240,
        Substitui(LinhasDe(generico::Tabelas().HeaderLote),
                  {
                      {"versao do leiaute do lote", 14, 16, F::spaces([](const Contexto& c) {
                           // The version is worked out from the batch's modality when the header
                           // is written, so one static table serves batches of different versions.
                           return VersaoLeiauteLote(texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"));
                       })},
                      {"convenio", 33, 52, F::spaces(Texto(Q::Parametro, "CODIGO_CONVENIO_PAGAMENTO"), 9)},
                      {"forma de pagamento", 223, 224, F::literal("01")},
                  }));
    return r;
}

}  // namespace

const Registros& Tabelas() {
    const auto& g = generico::Tabelas();
    // The initialization goes by position and the members are all of the same type: two entries
    // swapped here would compile and write the wrong record. The order must stay that of the
    // struct.
    static const Registros r{headerArquivo(),
                             headerLote(),
                             SegmentoA(),
                             SegmentoAPix(),
                             SegmentoB(),
                             SegmentoBPixChave(),
                             SegmentoBPixQrCode(),
                             g.J,
                             SegmentoJPix(),
                             g.J52,
                             SegmentoJ52PixChave(),
                             SegmentoJ52PixQrCode(),
                             g.O,
                             g.N16,
                             g.N17,
                             g.N18,
                             SegmentoN21(),
                             SegmentoN22()};
    return r;
}

bool Pix(const std::string& m) { return m == "45" || m == "47"; }

// The item check logs an item whose modality gets false here. A code accepted here must have a
// version in VersaoLeiauteLote and records in Segmentos.
bool Atendida(const std::string& m) {
    return em(kCredito, m) || Pix(m) || em(kBoleto, m) || m == "11" || em(kTributo, m);
}

// For example "45" gives "045", "31" gives "040" and "17" gives "012".
std::string VersaoLeiauteLote(const std::string& m) {
    if (em(kCredito, m) || Pix(m)) return "045";
    if (em(kBoleto, m)) return "040";
    if (m == "11" || em(kTributo, m)) return "012";
    throw std::runtime_error(MensagemModalidadeNaoAtendida(m));
}

// The order of the tests decides. PIX comes first, so "45" gives "009" even to bank 237. The bank
// comes next, so a "41" to 237 gives "000", while the same "41" to another bank gives "018".
std::string CanalCompensacao(const std::string& bancoFornecedor, const std::string& m) {
    if (Pix(m)) return "009";
    if (generico::CodigoIgual(bancoFornecedor, 237)) return "000";
    if (m == "03") return "700";
    if (m == "41" || m == "43" || m == "44") return "018";
    return "000";
}

std::string LeiauteBradesco::CodigoBanco(const Contexto&) const { return "237"; }
const Registro& LeiauteBradesco::HeaderArquivo() const { return headerArquivo(); }
const Registro& LeiauteBradesco::HeaderLote(const Contexto&) const { return headerLote(); }

// The pointers lead to static tables and stay valid after the call. The two PIX forms take four
// records apiece and differ in their B and J-52. A modality outside the layout gives an empty
// list.
std::vector<const Registro*> LeiauteBradesco::Segmentos(const std::string& m, const Contexto& c) const {
    const auto& t = Tabelas();
    if (em(kCredito, m)) return {&t.A, &t.B};
    if (m == "45") return {&t.APix, &t.BPixChave, &t.JPix, &t.J52PixChave};
    if (m == "47") return {&t.APix, &t.BPixQrCode, &t.JPix, &t.J52PixQrCode};
    if (em(kBoleto, m)) return {&t.J, &t.J52};
    if (m == "11") {
        // Segment W is the shared one; the context's bank code is "237".
        if (numero(Consulta(c, Q::Arquivo), "PAGAMENTO_FGTS") == 1) return {&t.O, &SegmentoW()};
        return {&t.O};
    }
    if (m == "16") return {&t.N16};
    if (m == "17") return {&t.N17};
    if (m == "18") return {&t.N18};
    if (m == "21") return {&t.N21};
    if (m == "22" || m == "23" || m == "24") return {&t.N22};
    return {};
}

// This has a side effect: a call adds the item's gross value to the screen's sum, so a second call
// for the same item would count it twice. With no screen it just calculates.
ValoresItemCnab LeiauteBradesco::ValoresItem(const Contexto& c) const {
    const auto& item = Consulta(c, Q::Arquivo);
    if (senha_) senha_->SetSomaValoresRemessa(senha_->SomaValoresRemessa() + numero(item, "VALOR_BRUTO"));
    return generico::CalculaValores(item, Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(),
                                    c.Agora.dateOnly());
}

// The limit is spelled out in the text, so a change to kTamanhoQrCode needs one here as well; the
// same holds for the PIX key message below.
std::string MensagemQrCodeLongo(std::size_t caracteres) {
    return "O QR Code PIX tem " + std::to_string(caracteres) + " caracteres; o leiaute Bradesco aceita 30!";
}

std::string MensagemChavePixQrCodeLonga(std::size_t caracteres) {
    return "A chave PIX do pagamento por QR Code tem " + std::to_string(caracteres) +
           " caracteres; o leiaute Bradesco aceita 30!";
}

namespace {

using remittance::Generation;

std::string coluna(Generation& g, const char* nome) { return texto(g.Q_Arquivo(), nome); }
std::string modalidade(Generation& g) { return coluna(g, "MODALIDADE_PAGAMENTO"); }
// True as soon as one of the columns is empty, so a check logs one message however many of them
// are missing.
bool algumVazio(Generation& g, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        if (vazio(coluna(g, c))) return true;
    return false;
}
// The bank is compared as a number. The checks of account and "Nosso Número" below apply to
// modality "31" with the bank's own code, not to titles of other banks.
bool boleto237(Generation& g) {
    return modalidade(g) == "31" && generico::CodigoIgual(coluna(g, "CODIGO_BANCO_FORNECEDOR"), 237);
}

const char* const kAgenciaDigitoConta =
    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

// The entries written out here log a message and return; none of them stops the others, so one
// item can gather several messages.
std::vector<remittance::GenerationHook> checagens() {
    return {
        remittance::checks::TituloLiquidado,
        remittance::checks::Modalidade,
        // A modality without records here would reach the file as a counted,
        // unwritten item, under a batch header without its version.
        [](Generation& g) {
            const std::string m = modalidade(g);
            // An empty modality is passed over, so this message names a code that was really
            // given.
            if (!vazio(m) && !Atendida(m)) g.Log(MensagemModalidadeNaoAtendida(m));
        },
        generico::ChecaFinalidade,
        [](Generation& g) {
            const std::string m = modalidade(g);
            // These modalities depend on the supplier's bank: CanalCompensacao picks the channel
            // by it for "03", "41", "43" and "44", and boleto237 tests it for "31".
            if ((m == "03" || m == "41" || m == "43" || m == "44" || m == "31") &&
                vazio(coluna(g, "CODIGO_BANCO_FORNECEDOR")))
                g.Log("Código banco fornecedor incorreto!");
        },
        [](Generation& g) {
            if (boleto237(g) && algumVazio(g, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                               "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}))
                g.Log(kAgenciaDigitoConta);
        },
        [](Generation& g) {
            // Modality "02" needs the branch and its digit but no account.
            if (modalidade(g) == "02" && algumVazio(g, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"}))
                g.Log("Verifique a Agencia e dígito da Agência!");
        },
        [](Generation& g) {
            const std::string m = modalidade(g);
            if ((m == "01" || m == "05") && algumVazio(g, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                           "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}))
                g.Log(kAgenciaDigitoConta);
        },
        [](Generation& g) {
            const std::string m = modalidade(g);
            // Unlike the check for "01", this one does not ask for the branch's digit.
            if ((m == "03" || m == "41" || m == "43" || m == "44") &&
                algumVazio(g, {"CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}))
                g.Log("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
        },
        generico::ChecaCarteira31,
        [](Generation& g) {
            if (boleto237(g) && vazio(coluna(g, "NOSSO_NUMERO")))
                g.Log("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
        },
        generico::ChecaNumeroTitulo01,
        generico::ChecaBoleto31,
        generico::ChecaReceitaBruta18,
        // Segment B holds the QR text in 30 positions, and the QR payment's
        // J-52 the PIX key in 30 more (a random key has 36); a longer one
        // would widen it and the validation refuse the file without saying why.
        [](Generation& g) {
            if (modalidade(g) != "47") return;
            // Lengths are counted in characters, not bytes. A text of 30 passes and one of 31 is
            // logged; an empty text is not reported here.
            const std::size_t n = platform::utf8::length(coluna(g, "PIX_QRCODE"));
            if (n > kTamanhoQrCode) g.Log(MensagemQrCodeLongo(n));
            const std::size_t chave = platform::utf8::length(coluna(g, "CHAVE_PIX"));
            if (chave > kTamanhoChavePixQrCode) g.Log(MensagemChavePixQrCodeLonga(chave));
        },
    };
}

}  // namespace

remittance::WriterProfile Perfil() {
    remittance::WriterProfile p;
    p.programTag = "/*PRG #7863*/";
    p.extension = ".REM";
    p.erroRemessaBeforeReport = true;
    p.emptyPaymentTest = remittance::EmptyPaymentTest::None;
    // The frame deletes a file whose records raised; the error goes on to the caller.
    p.writeFailure = remittance::WriteFailure::Propagate;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Never;
    // The payment's total against the gross values the records carried.
    p.valorTotalFromItems = true;
    p.itemChecks = checagens();
    // Lists the amounts the item's records carry, so it must follow the segment tables: a segment
    // that starts to write another amount needs an entry here. The date and values come from the
    // same calculation that ValoresItem uses.
    p.amountsWritten = [](Generation& g) {
        const auto& item = g.Q_Arquivo();
        const auto v = generico::CalculaValores(item, g.DataPagamento(), remittance::Agora().dateOnly());
        const double bruto = numero(item, "VALOR_BRUTO");
        std::vector<double> escritos{bruto, v.Acrescimos, v.Descontos};
        // The columns the item's segments write as they are.
        const std::string m = modalidade(g);
        auto escreve = [&](std::initializer_list<const char*> colunas) {
            for (const char* c : colunas) escritos.push_back(numero(item, c));
        };
        // The two columns enter as one amount, so a negative part that the other covers does not
        // show: 10 of interest and -4 of other entities are listed as 6.
        const double moraEOutras = numero(item, "VALOR_MORA") + numero(item, "VALOR_OUTRAS_ENTIDADES");
        if (em(kCredito, m)) escreve({"ABATIMENTO", "VALOR_MORA"});
        // With a gross value of 100, additions of 5 and discounts of 2, the amount listed is 97.
        if (em(kBoleto, m) || Pix(m)) escritos.push_back(bruto - v.Acrescimos + v.Descontos);
        if (em(kBoleto, m)) escreve({"VALOR_DOCUMENTO"});
        if (m == "16" || m == "18" || m == "22" || m == "23" || m == "24") {
            escreve({"MULTA"});
            escritos.push_back(moraEOutras);
        }
        if (m == "17") escreve({"VALOR_OUTRAS_ENTIDADES"});
        if (m == "18") escreve({"VALOR_RECEITA_BRUTA_ACUMULADA"});
        if (m == "21") escreve({"VALOR_MORA", "MULTA"});
        return escritos;
    };
    // ErroRemessa lives outside the profile and outlasts a generation, so both it and the screen's
    // total start again from zero before the checks.
    p.beforeChecks = [](Generation& g) {
        g.Senha().SetValorTotalRemessa(0);
        remittance::ErroRemessa = 0;
    };
    p.onFileCreated = ZeraTotaisArquivo;
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    // The layout gets no screen here, so looking for missing values cannot raise the gross sum.
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(LeiauteBradesco(nullptr), g); };
    p.writeRecords = [](Generation& g) {
        // This layout has the screen, so the gross values are summed as the records are written.
        // It lives just for this generation.
        const LeiauteBradesco leiaute(&g.Senha());
        GravaRegistrosCnab240(leiaute, g);
    };
    return p;
}

}  // namespace bradesco

void GeraPagamentoEletronicoBradescoCNAB240(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                            platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built on the first call and kept. That works because its callbacks capture nothing and take
    // the data of a run from the Generation they receive.
    static const remittance::WriterProfile perfil = bradesco::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
