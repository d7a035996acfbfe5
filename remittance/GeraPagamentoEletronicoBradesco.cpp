/*
 * Builds the 500-position header, detail and trailer records of a Bradesco payment file, together
 * with the item checks that must hold before they are written. Perfil gathers checks, amounts and
 * record layouts in one WriterProfile; GeraRemessa runs the checks first and reaches writeRecords
 * only when nothing was logged. The records are tables of fields whose sources read the item,
 * payment and account queries through Contexto at the moment of rendering. The payment modality
 * steers both sides, choosing the columns the checks demand and the ones the detail writes, so a
 * modality rule changed in one place usually has to change in the other.
 */
#include "remittance/GeraPagamentoEletronicoBradesco.h"

#include <algorithm>
#include <initializer_list>
#include <regex>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"

namespace remittance {

namespace bradesco {

namespace {

using namespace registros;

// The item's columns, as the tables read them.
std::string item(const Contexto& c, const char* coluna) { return Texto(c, Q::Arquivo, coluna); }
std::string aparado(const Contexto& c, const char* coluna) { return Aparado(c, Q::Arquivo, coluna); }
bool vazio(const Contexto& c, const char* coluna) { return aparado(c, coluna).empty(); }

std::string modalidade(const Contexto& c) { return aparado(c, "MODALIDADE_PAGAMENTO"); }
// Exact text comparison: "1" does not match "01", and an empty modality matches no list, so the
// rules built on this simply do not apply to it.
bool umaDe(const std::string& m, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* x) { return m == x; });
}
bool titulo(const Contexto& c) { return item(c, "TIPO") == "D"; }
// Checks 5, 9 and 10 and group A read the supplier's bank as a number.
bool banco237(const Contexto& c) { return BancoComoNumero(item(c, "CODIGO_BANCO_FORNECEDOR")) == 237; }
// The modalities whose detail carries the full supplier account (agency, agency digit, account,
// account digit). A bill (31) belongs only when the supplier's bank is 237; 02 is left out because
// it carries the agency and its digit but no account.
bool grupoA(const Contexto& c) {
    const std::string m = modalidade(c);
    return (m == "31" && banco237(c)) || umaDe(m, {"01", "03", "05", "07", "08"});
}
bool boleto237(const Contexto& c) { return modalidade(c) == "31" && banco237(c); }
// This one NULL test switches the name, person type and CPF/CNPJ together to the favoured party,
// and leaves the supplier's address and CEP out of the detail. A name that is blank but not NULL
// still selects the favoured party; on a title row doTitulo then refuses it.
bool favorecido(const Contexto& c) { return !Nulo(c, Q::Arquivo, "RAZAO_SOCIAL_FAVORECIDO"); }
std::string tipoPessoa(const Contexto& c) { return item(c, favorecido(c) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA"); }
// Shared by the check of the title number and by field 252-261, so the number is checked for
// exactly the rows that write it.
bool notaFiscal(const Contexto& c) {
    return titulo(c) && modalidade(c) == "01" && umaDe(item(c, "TIPO_DOCUMENTO"), {"01", "03"});
}

Fonte doItem(const char* coluna) { return Coluna(Q::Arquivo, coluna); }
// Who is paid (the favoured party's or else the supplier's name and CPF/CNPJ)
// and the barcode's free field of a bill: a title's record never goes
// without them.
std::string doTitulo(const Contexto& c, const char* coluna) {
    // On a title row a blank column raises EValorNaoInformado. The valoresAusentes hook in Perfil
    // renders the detail during the checks to collect these, so the message is logged before any
    // file exists.
    return TextoExigidoDoTitulo(Consulta(c, Q::Arquivo), coluna);
}
// The source keeps the pointer, not a copy of the name, and lives as long as the static records
// do: pass string literals only.
Fonte exigidoDoTitulo(const char* coluna) {
    return [coluna](const Contexto& c) { return doTitulo(c, coluna); };
}
// Only the chosen source runs, so a required column in the other one cannot raise for a row that
// does not use it. Without a second source the result is empty text, which the field's own format
// then fills.
Fonte se(std::function<bool(const Contexto&)> condicao, Fonte sim, Fonte nao = Fixo("")) {
    return [condicao = std::move(condicao), sim = std::move(sim), nao = std::move(nao)](const Contexto& c) {
        return condicao(c) ? sim(c) : nao(c);
    };
}
Fonte centavos(std::function<double(const Contexto&)> valor) {
    return [valor = std::move(valor)](const Contexto& c) { return Centavos(valor(c)); };
}
// For fields written as they are, where empty text would write nothing and shift what follows: the
// blank holds the position. The cut is made by character, not by byte, so an accented letter is
// not split.
Fonte primeiroOuEspaco(Fonte f) {
    return [f = std::move(f)](const Contexto& c) {
        const std::string t = platform::utf8::substr(f(c), 0, 1);
        return t.empty() ? std::string(" ") : t;
    };
}

// Block for modalities 03, 07 and 08. These small records count from 1 to 40 on their own and land
// at 374-413 of the detail, so position 8 here is 381 there. Each is built on first use and shared
// afterwards: it holds sources, never an item's values.
const Registro& informacaoDoc() {
    static const Registro r(
        "informacao DOC/TED", 40,
        {
            {"tipo do DOC", 1, 1, F::asIs(primeiroOuEspaco(Maiusculas(SemAcentos(doItem("CAMPO_LIVRE")))))},
            {"zeros", 2, 7, F::literal("000000")},
            {"finalidade", 8, 9, F::zeros(doItem("FINALIDADE_DOC"))},
            {"tipo de conta", 10, 11, F::zeros(doItem("TIPO_CONTA_TITULO_PAGAR"))},
            {"brancos", 12, 40, F::blank()},
        });
    return r;
}

// Block for modality 31. The barcode digit and the currency have no blank to fall back on;
// checagensBradesco logs a bill that lacks either, so both are filled when the file is written.
// For bank 237 that check looks at NOSSO_NUMERO instead of CAMPO_LIVRE, and a blank free field is
// caught by the required source here.
const Registro& informacaoBoleto() {
    static const Registro r(
        "informacao boleto", 40,
        {
            {"campo livre", 1, 25, F::spaces(Maiusculas(Primeiros(25, exigidoDoTitulo("CAMPO_LIVRE"))))},
            {"digito do codigo de barras", 26, 26, F::asIs(Primeiros(1, doItem("DIGITO_CODIGO_BARRA")))},
            {"codigo da moeda", 27, 27, F::asIs(Primeiros(1, doItem("CODIGO_INDICE")))},
            {"brancos", 28, 40, F::blank()},
        });
    return r;
}

// Block for modality 30 at banks other than 237. No item check asks for the digit or the currency,
// hence the blank fallback. The currency comes from MOEDA, where the bill block reads
// CODIGO_INDICE.
const Registro& informacaoRastreamento() {
    static const Registro r(
        "informacao rastreamento", 40,
        {
            {"campo livre", 1, 25, F::spaces(Maiusculas(Primeiros(25, SemAcentos(doItem("CAMPO_LIVRE")))))},
            {"digito do codigo de barras", 26, 26, F::asIs(primeiroOuEspaco(doItem("DIGITO_CODIGO_BARRA")))},
            {"moeda", 27, 27, F::asIs(primeiroOuEspaco(doItem("MOEDA")))},
            {"reconhecimento da divida", 28, 29, F::spaces(doItem("RECONHECIMENTO_DIVIDA"))},
            {"motivo da alegacao", 30, 33, F::spaces(doItem("CODIGO_MOTIVO_ALEGACAO"))},
            {"brancos", 34, 40, F::blank()},
        });
    return r;
}

// Block for modality 02: the instruction takes all 40 positions and the text beyond them is cut.
const Registro& informacaoInstrucao() {
    static const Registro r(
        "informacao cheque", 40,
        {{"instrucao", 1, 40, F::spaces(Maiusculas(Primeiros(40, SemAcentos(doItem("INSTRUCAO")))))}});
    return r;
}

// A real record of 40 blanks instead of a null, so the detail still fills 374-413 and the fields
// after it keep their positions.
const Registro& informacaoEmBranco() {
    static const Registro r("informacao em branco", 40, {{"brancos", 1, 40, F::blank()}});
    return r;
}

}  // namespace

// The same eight codes that InformacaoModalidade answers with a record; a new modality has to be
// added to both.
bool ModalidadeConhecida(const std::string& m) { return umaDe(m, {"01", "02", "03", "05", "07", "08", "30", "31"}); }

// Chooses the 40-position block from the modality and, for 30, from the supplier's bank as well.
// Null means the code has no block.
const Registro* InformacaoModalidade(const Contexto& c) {
    const std::string m = modalidade(c);
    if (umaDe(m, {"01", "05"})) return &informacaoEmBranco();
    if (m == "02") return &informacaoInstrucao();
    if (umaDe(m, {"03", "07", "08"})) return &informacaoDoc();
    if (m == "31") return &informacaoBoleto();
    if (m == "30") return banco237(c) ? &informacaoEmBranco() : &informacaoRastreamento();
    return nullptr;
}

// The fields run without a gap from 1 to 500; whoever resizes one must move the following ones.
// The sequence is fixed at 1 because the header opens the file, and the trailer counts it in its
// total.
const Registro& Header() {
    static const Registro r(
        "header", 500,
        {
            {"tipo de registro", 1, 1, F::literal("0")},
            {"codigo de comunicacao", 2, 9, F::zeros(Coluna(Q::Parametro, "IDENTIFICACAO_EMPRESA"))},
            {"tipo de inscricao", 10, 10, F::literal("2")},
            {"inscricao da empresa", 11, 25,
             F::zeros([](const Contexto& c) { return core::FormataNumero15(Texto(c, Q::Parametro, "CNPJ_EMPRESA")); })},
            {"nome da empresa", 26, 65, F::spaces(Nome(40, Coluna(Q::Parametro, "RAZAO_SOCIAL_EMPRESA")))},
            {"tipo de servico", 66, 67, F::literal("20")},
            {"codigo de origem", 68, 68, F::literal("1")},
            {"numero da remessa", 69, 73, F::zeros(Coluna(Q::Pagamento, "NUMERO_PAGAMENTO"))},
            {"numero do retorno", 74, 78, F::literal("00000")},
            {"data da gravacao", 79, 86, F::asIs([](const Contexto& c) { return AnoMesDia(c.Agora); })},
            {"hora da gravacao", 87, 92, F::asIs([](const Contexto& c) { return HoraMinutoSegundo(c.Agora); })},
            {"densidade", 93, 105, F::blank()},
            {"tipo de processamento", 106, 106, F::literal("0")},
            {"brancos", 107, 494, F::blank()},
            {"sequencial", 495, 500, F::literal("000001")},
        });
    return r;
}

// One record per item, again without gaps from 1 to 500. It is rendered twice for an item, first
// by valoresAusentes during the checks and later for the file, so its sources must only read and
// never change state.
const Registro& Detalhe() {
    static const Registro r(
        "detalhe", 500,
        {
            {"tipo de registro", 1, 1, F::literal("1")},
            {"tipo de inscricao", 2, 2, F::asIs([](const Contexto& c) { return tipoPessoa(c) == "F" ? "1" : "2"; })},
            {"inscricao do fornecedor", 3, 17, F::asIs([](const Contexto& c) -> std::string {
                 // tipoPessoa follows favorecido too, so type and number come from the same party:
                 // a favoured party of type "F" gives CPF_FAVORECIDO, a supplier of another type
                 // CGC_FORNECEDOR.
                 const bool fav = favorecido(c);
                 if (tipoPessoa(c) == "F") return doTitulo(c, fav ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR");
                 return CompletaZeros(core::FormataNumero15(doTitulo(c, fav ? "CNPJ_FAVORECIDO" : "CGC_FORNECEDOR")),
                                      15);
             })},
            {"nome do fornecedor", 18, 47,
             F::spaces(Nome(30,
                            [](const Contexto& c) {
                                return doTitulo(c,
                                                favorecido(c) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR");
                            }))},
            {"endereco", 48, 87,
             F::spaces(se([](const Contexto& c) { return !favorecido(c); },
                          Maiusculas(Primeiros(40, SemAcentos(doItem("ENDERECO_FORNECEDOR"))))))},
            {"cep", 88, 95,
             F::zeros(se([](const Contexto& c) { return !favorecido(c); },
                         [](const Contexto& c) {
                             return platform::utf8::substr(core::FormataNumero8(item(c, "CEP_FORNECEDOR")), 0, 8);
                         }))},
            {"banco do fornecedor", 96, 98, F::asIs([](const Contexto& c) -> std::string {
                 // Modalities 01, 02 and 05 write 237 whatever the item's bank column holds, which
                 // is why the checks do not ask for that column there.
                 const std::string m = modalidade(c);
                 if (umaDe(m, {"01", "02", "05"})) return "237";
                 if (umaDe(m, {"03", "07", "08", "30", "31"}))
                     return CompletaZeros(item(c, "CODIGO_BANCO_FORNECEDOR"), 3);
                 return "";  // nothing is written
             })},
            {"agencia", 99, 103,
             F::zeros(se([](const Contexto& c) { return grupoA(c) || modalidade(c) == "02"; },
                         doItem("CODIGO_AGENCIA_FORNECEDOR")))},
            {"digito da agencia", 104, 104, F::asIs([](const Contexto& c) -> std::string {
                 // A blank agency digit becomes a space for group A and a zero for 02. The space
                 // is reachable for 03, 07 and 08, since their check does not demand the agency
                 // digit.
                 if (grupoA(c)) return CompletaEspacos(item(c, "DIGITO_AGENCIA_FORNECEDOR"), 1);
                 if (modalidade(c) == "02") return CompletaZeros(item(c, "DIGITO_AGENCIA_FORNECEDOR"), 1);
                 return " ";
             })},
            {"conta corrente", 105, 117, F::zeros(se(grupoA, doItem("CONTA_CORRENTE")))},
            // The trimmed digit and two blanks, cut to the field: "7" gives "7 ".
            {"digito da conta", 118, 119, F::asIs([](const Contexto& c) -> std::string {
                 if (!grupoA(c)) return "  ";
                 return platform::utf8::substr(core::Trim(item(c, "DIGITO_CONTA_CORRENTE")) + "  ", 0, 2);
             })},
            {"numero do pagamento", 120, 135, F::spaces([](const Contexto& c) {
                 // Modality 30 is identified by its tracking code. Otherwise the row type is
                 // joined to the item's sequence: TIPO "D" with sequence 123 gives "D123".
                 if (modalidade(c) == "30") return aparado(c, "CODIGO_RASTREAMENTO");
                 return item(c, "TIPO") + aparado(c, "SEQUENCIAL_ITEM_PAGAMENTO");
             })},
            {"carteira", 136, 138, F::zeros(se(boleto237, doItem("CARTEIRA")))},
            {"nosso numero", 139, 150, F::zeros(se(boleto237, doItem("NOSSO_NUMERO")))},
            {"brancos do nosso numero", 151, 165, F::blank()},
            {"data de vencimento", 166, 173, F::zeros(doItem("DATA_VENCIMENTO"))},
            {"data de emissao", 174, 181, F::zeros(doItem("DATA_EMISSAO"))},
            {"data limite para desconto", 182, 189, F::zeros([](const Contexto& c) {
                 // A deduction needs a limit date, so the due date stands in when none is given.
                 // Without a deduction a missing date stays empty and the field is filled with
                 // zeros. This reads c.Valores, which must be set before the record is rendered.
                 if (Nulo(c, Q::Arquivo, "DATA_DESCONTO") && c.Valores.Deducoes > 0) return item(c, "DATA_VENCIMENTO");
                 return item(c, "DATA_DESCONTO");
             })},
            {"zero", 190, 190, F::literal("0")},
            {"fator de vencimento", 191, 194,
             F::zeros(se([](const Contexto& c) { return modalidade(c) == "31"; }, doItem("FATOR_VENCIMENTO")))},
            {"valor do documento", 195, 204, F::zeros([](const Contexto& c) -> std::string {
                 // Only titles have a document amount: a bill takes it from VALOR_DOCUMENTO, the
                 // other modalities from the calculated ValorItem. amountsWritten in Perfil
                 // repeats this choice to look for negative amounts, so the two must stay in step.
                 if (!titulo(c)) return "";
                 if (modalidade(c) == "31") return Centavos(Numero(c, Q::Arquivo, "VALOR_DOCUMENTO"));
                 return Centavos(c.Valores.ValorItem);
             })},
            {"valor do pagamento", 205, 219,
             F::zeros(centavos([](const Contexto& c) { return Numero(c, Q::Arquivo, "VALOR_BRUTO"); }))},
            {"valor do desconto", 220, 234,
             F::zeros(centavos([](const Contexto& c) { return c.Valores.Deducoes > 0 ? c.Valores.Deducoes : 0; }))},
            // Deductions and additions together: only the deductions go.
            {"valor do acrescimo", 235, 249, F::zeros(centavos([](const Contexto& c) {
                 // With deductions of 3.00 and additions of 5.00, the discount field carries 3.00
                 // and this one 0; with no deductions it carries the 5.00. Negative amounts also
                 // become 0.
                 return c.Valores.Deducoes <= 0 && c.Valores.Acrescimos > 0 ? c.Valores.Acrescimos : 0;
             }))},
            {"tipo de documento", 250, 251, F::zeros([](const Contexto& c) -> std::string {
                 // Rows that are not titles go as "01". A title keeps its own document type only
                 // in modality 01 and goes as "04" in the others.
                 if (!titulo(c)) return "01";
                 return modalidade(c) == "01" ? item(c, "TIPO_DOCUMENTO") : "04";
             })},
            {"numero da nota fiscal", 252, 261,
             F::zeros(se(notaFiscal,
                         [](const Contexto& c) { return core::RemoveAcentos(NumeroNota(item(c, "NUMERO_TITULO"))); }))},
            {"serie do documento", 262, 263, F::blank()},
            {"modalidade de pagamento", 264, 265, F::zeros([](const Contexto& c) { return modalidade(c); })},
            {"data para efetivacao", 266, 273, F::zeros(Coluna(Q::Pagamento, "DATA_PAGAMENTO_ARQUIVO"))},
            {"moeda", 274, 276, F::blank()},
            {"situacao do agendamento", 277, 278, F::literal("01")},
            {"informacao de retorno", 279, 288, F::blank()},
            {"tipo de movimento", 289, 289,
             F::asIs([](const Contexto& c) { return modalidade(c) == "30" ? "5" : "0"; })},
            {"codigo do movimento", 290, 291, F::literal("00")},
            {"horario de consulta de saldo", 292, 295, F::spaces(doItem("HORA_CONSULTA_SALDO"))},
            {"saldo disponivel", 296, 373, F::blank()},
            {"informacao complementar", 374, 413, F::asIs([](const Contexto& c) -> std::string {
                 // The block is rendered as a record of its own, so its 40 positions fill 374-413
                 // exactly.
                 const Registro* info = InformacaoModalidade(c);
                 return info ? info->render(c) : "";  // nothing is written
             })},
            {"codigo de area na empresa", 414, 415, F::literal("00")},
            {"uso da empresa", 416, 450, F::spaces([](const Contexto& c) {
                 return core::RetiraEspacos(core::RemoveAcentos(item(c, "NUMERO_TITULO")));
             })},
            {"reserva", 451, 472, F::blank()},
            {"codigo de lancamento", 473, 477,
             F::asIs([](const Contexto& c) { return item(c, "ORIGEM") == "L" ? "00298" : "00000"; })},
            {"branco do lancamento", 478, 478, F::blank()},
            {"tipo de conta", 479, 479,
             F::zeros(
                 se(
                     [](const Contexto& c) {
                         // The account type goes here for 01 and 05 only; 03, 07 and 08 carry
                         // theirs inside the block of informacaoDoc, read from another column.
                         return umaDe(modalidade(c), {"01", "05"});
                     },
                     doItem("TIPO_CONTA")))},
            {"conta complementar", 480, 486, F::zeros(Coluna(Q::Parametro, "CONTA_COMPLEMENTAR"))},
            {"reserva final", 487, 494, F::blank()},
            {"sequencial", 495, 500, F::zeros(Sequencia)},
        });
    return r;
}

// The final sequence counts every line of the file: the details plus header and trailer, so 3
// details give 000005. It relies on QtdeDetalhes and SomaValores being complete, and therefore can
// only be rendered after the last detail.
const Registro& Trailer() {
    static const Registro r(
        "trailer", 500,
        {
            {"tipo de registro", 1, 1, F::literal("9")},
            {"quantidade de registros", 2, 7, F::zeros(Sequencia)},
            {"total dos valores", 8, 24, F::zeros([](const Contexto& c) { return Centavos(c.SomaValores); })},
            {"brancos", 25, 494, F::blank()},
            {"sequencial", 495, 500,
             F::zeros([](const Contexto& c) { return platform::FormatFloat("0", c.QtdeDetalhes + 2); })},
        });
    return r;
}

namespace {

// Item checks 4 to 13, on every row, after the modality check.
bool numeroValido(const std::string& texto) {
    // A number as the workstation reads one: pt-BR decimal comma, no
    // thousands separators.
    static const std::regex numero(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)");
    // Accepts "123", "12,5", ",5" and "1e3"; refuses "1.234", "123-A" and empty text. The
    // expression is compiled once because the check may run for many items.
    return std::regex_match(texto, numero);
}

// Logs and carries on, so an item with several problems gets a line for each in the same report.
// One line is enough to stop the run before a file is created.
void checagem(Generation& g, bool falhou, const char* mensagem) {
    if (falhou) g.Log(mensagem);
}

// Runs on every row, titles or not, and each rule picks its modalities. Only c.Arquivo is set, so
// the helpers called here must read nothing but the item's columns.
void checagensBradesco(Generation& g) {
    Contexto c;
    c.Arquivo = &g.Q_Arquivo();
    const std::string m = modalidade(c);
    const bool b237 = banco237(c);
    const char* const agenciaConta =
        "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    // True when at least one of the four is blank, not only when all are.
    const bool quatroVazios = vazio(c, "CODIGO_AGENCIA_FORNECEDOR") || vazio(c, "DIGITO_AGENCIA_FORNECEDOR") ||
                              vazio(c, "CONTA_CORRENTE") || vazio(c, "DIGITO_CONTA_CORRENTE");
    // These modalities write the item's own bank at 96-98, so it has to be there.
    checagem(g, umaDe(m, {"03", "07", "08", "31"}) && vazio(c, "CODIGO_BANCO_FORNECEDOR"),
             "Código banco fornecedor incorreto!");
    checagem(g, m == "31" && b237 && quatroVazios, agenciaConta);
    // Asks only for what the detail writes in modality 02: agency and digit, no account.
    checagem(g, m == "02" && (vazio(c, "CODIGO_AGENCIA_FORNECEDOR") || vazio(c, "DIGITO_AGENCIA_FORNECEDOR")),
             "Verifique a Agencia e dígito da Agência!");
    checagem(g, umaDe(m, {"01", "05"}) && quatroVazios, agenciaConta);
    // As for 01 and 05 but without the agency digit, which the detail may leave as a space.
    checagem(g,
             umaDe(m, {"03", "07", "08"}) && (vazio(c, "CODIGO_AGENCIA_FORNECEDOR") || vazio(c, "CONTA_CORRENTE") ||
                                              vazio(c, "DIGITO_CONTA_CORRENTE")),
             "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    // Carteira and, below, nosso número are written only for bills of bank 237, so bills of other
    // banks are not asked for them.
    checagem(g, m == "31" && b237 && vazio(c, "CARTEIRA"),
             "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    checagem(g, m == "31" && b237 && vazio(c, "NOSSO_NUMERO"),
             "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    // Tests the text NumeroNota takes from the title number, which is what 252-261 carries, not
    // the whole title number.
    checagem(g, notaFiscal(c) && !numeroValido(NumeroNota(item(c, "NUMERO_TITULO"))),
             "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    if (m == "31") {
        // Here the bank is compared as text: "0237" is another bank.
        const char* referencia = item(c, "CODIGO_BANCO_FORNECEDOR") == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE";
        // The reference must have at least 5 characters: "1234" is logged, "12345" passes. The
        // other two columns fill positions 26 and 27 of the bill's block.
        checagem(g,
                 platform::utf8::length(aparado(c, referencia)) < 5 || vazio(c, "DIGITO_CODIGO_BARRA") ||
                     vazio(c, "CODIGO_INDICE"),
                 "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    }
    checagem(g, m == "31" && vazio(c, "FATOR_VENCIMENTO"),
             "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

// A bill without a document amount: its additions and deductions are set to 0. With VALOR_BRUTO
// 100.00 and a late charge of 2.00, ValorItem stays 100.00 and 220-249 go as zeros.
bool semAcrescimosDeducoes(const platform::db::TDataSet& d) {
    return d.FieldByName("TIPO")->AsString() == "D" &&
           core::RetiraEspacos(d.FieldByName("MODALIDADE_PAGAMENTO")->AsString()) == "31" &&
           d.FieldByName("VALOR_DOCUMENTO")->AsFloat() == 0;
}

}  // namespace

WriterProfile Perfil() {
    WriterProfile p;
    p.programTag = "/*PRG #7326*/";
    p.extension = ".REM";
    p.emptyLogFirst = false;
    p.emptyPaymentTest = EmptyPaymentTest::BeforeFileName;
    p.writeFailure = WriteFailure::Propagate;
    // The setting governs the check digits only; a title without a CPF/CNPJ is still stopped
    // through valoresAusentes.
    p.cnpjCpfGate = CnpjCpfGate::Setting;
    // The order is that of the log lines. A blank modality is reported by checks::Modalidade, and
    // checagensBradesco adds nothing for it, since all its rules require a given code.
    p.itemChecks = {checks::TituloLiquidado, checks::CnpjCpfFornecedor, checks::Modalidade, checagensBradesco};
    p.withoutAdditionsAndDeductions = semAcrescimosDeducoes;
    // The detail's due date (166-173), written as zeros when missing.
    p.valoresExigidos = {{"DATA_VENCIMENTO", "data de vencimento"}};
    // Who the detail pays and a bill's free field, which it cannot go without.
    p.valoresAusentes = [](Generation& g) {
        Contexto c = ContextoDe(g);
        // The discount and amount fields read these values, so they are filled before the detail
        // is rendered.
        c.Valores = g.ItemAmounts();
        return ValoresAusentes<Contexto>({&Detalhe()}, c);
    };
    // What 195-204 and 205-219 carry; 220-249 are written only above 0.
    p.amountsWritten = [](Generation& g) {
        Contexto c;
        c.Arquivo = &g.Q_Arquivo();
        std::vector<double> escritos{Numero(c, Q::Arquivo, "VALOR_BRUTO")};
        // Other rows leave 195-204 empty, so VALOR_BRUTO is the only amount to test for them.
        if (titulo(c))
            escritos.push_back(modalidade(c) == "31" ? Numero(c, Q::Arquivo, "VALOR_DOCUMENTO")
                                                     : g.ItemAmounts().ValorItem);
        return escritos;
    };
    // The CNPJ goes into the header; the paying account's agency and account number appear in none
    // of the three records, so they are not demanded.
    p.contaExigida = {kCnpjEmpresa};
    p.writeRecords = [](Generation& g) {
        // Every item gets the same detail record, as the differences between modalities are
        // resolved inside its sources. The layout can be static because its functions only return
        // the shared records and keep nothing from a run.
        static const Leiaute leiaute{[](const Contexto&) -> const Registro& { return Header(); },
                                     [](const Contexto&) -> const Registro& { return Detalhe(); },
                                     [](const Contexto&) -> const Registro& { return Trailer(); },
                                     {}};
        GravaArquivo(g, leiaute);
    };
    return p;
}

}  // namespace bradesco

void GeraPagamentoEletronicoBradesco(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                     platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Generation keeps a reference to the profile, so it must outlive the run. It can be shared by
    // all runs because its hooks receive the Generation each time and hold no state of their own.
    static const WriterProfile perfil = bradesco::Perfil();
    GeraRemessa(envio, senha, perfil);
}

}  // namespace remittance
