/*
 * Writes the Safra remittance in records of 400 columns: a header, one detail per item in a
 * credit, cheque or bill form, and a trailer. The details are put together from shared runs of
 * fields plus the columns particular to each form. FormaDaModalidade makes the choice of form, and
 * the record written, the search for missing values, the list of amounts and the trailer's totals
 * all follow it. Perfil hands these steps to the shared generation flow, and the context carries
 * the current item and the running totals from the details to the trailer.
 */
#include "remittance/GeraPagamentoEletronicoSafra.h"

#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

namespace remittance {

namespace safra {

namespace {

using namespace registros;

std::string item(const Contexto& c, const char* coluna) { return Texto(c, Q::Arquivo, coluna); }
std::string modalidade(const Contexto& c) { return Aparado(c, Q::Arquivo, "MODALIDADE_PAGAMENTO"); }
// A plain substring search in a list written as text, meant for whole codes: "DOC" is found in
// "CC, DOC, TED", "CHQ" is not, and "CC " with a trailing blank would be missed. The empty test is
// needed because find of an empty text succeeds at 0, which would put a blank modality in every
// list.
bool ocorreEm(const std::string& modalidade, const std::string& texto) {
    return !modalidade.empty() && texto.find(modalidade) != std::string::npos;
}
// One test on the name settles which party is paid, and the name, the CPF/CNPJ and the person type
// all ask it, so the three come from the same party.
bool favorecido(const Contexto& c) { return !Nulo(c, Q::Arquivo, "RAZAO_SOCIAL_FAVORECIDO"); }

Fonte doItem(const char* coluna) { return Coluna(Q::Arquivo, coluna); }
// A credit's destination, which it cannot go without.
Fonte exigido(const char* coluna) {
    return [coluna](const Contexto& c) { return TextoExigido(Consulta(c, Q::Arquivo), coluna); };
}
// Who is paid (the favoured party's or else the supplier's name and CPF/CNPJ)
// and a bill's barcode: a title's record never goes without them.
std::string doTitulo(const Contexto& c, const char* coluna) {
    return TextoExigidoDoTitulo(Consulta(c, Q::Arquivo), coluna);
}
Fonte parametro(const char* coluna) { return Coluna(Q::Parametro, coluna); }
Fonte data(const char* coluna) {
    return [coluna](const Contexto& c) {
        const auto& item = Consulta(c, Q::Arquivo);
        // A missing date is never written as 301299: the record stops, and
        // with it the file.
        if (item.FieldByName(coluna)->IsNull()) RecusaNaoInformado(item, coluna);
        // Day, month and two-digit year: 5 March 2024 gives 050324. The zero date, 30 December
        // 1899, would give 301299, hence the null test before it.
        return DiaMesAno2(item.FieldByName(coluna)->AsDateTime());
    };
}
// The value × 100 with thirteen digits. An amount that needs more is never
// cut to the field (that would send a tenth of it): the record grows and
// the file's validation refuses it.
Fonte escalado13(std::function<double(const Contexto&)> valor) {
    // 1234.56 becomes 0000000123456; the largest amount that fits is 99999999999.99.
    return [valor = std::move(valor)](const Contexto& c) { return Escalado(valor(c), 13); };
}
double bruto(const Contexto& c) { return Numero(c, Q::Arquivo, "VALOR_BRUTO"); }
Fonte nomeDaParte() {
    return Nome(30, [](const Contexto& c) {
        return doTitulo(c, favorecido(c) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR");
    });
}

// Positions 1-142, common to the three forms.
Linhas inicio(Forma forma) {
    return {
        {"tipo de registro", 1, 1, F::literal("1")},
        {"tipo de inscricao da empresa", 2, 3, F::zeros(parametro("TIPO_INSCRICAO_EMPRESA"))},
        // The CNPJ's digits: its punctuation has no place in a numeric field.
        {"inscricao da empresa", 4, 17, F::zeros(Digitos(parametro("CNPJ_EMPRESA")))},
        {"codigo da empresa", 18, 25, F::zeros(Primeiros(8, parametro("IDENTIFICACAO_EMPRESA")))},
        {"brancos", 26, 28, F::blank()},
        {"agencia da empresa", 29, 35, F::zeros(Primeiros(7, parametro("CODIGO_AGENCIA")))},
        {"brancos da agencia", 36, 37, F::blank()},
        // The kind at 38 and a 24-digit own number at 39-62, as the return
        // reader finds the item again.
        {"nosso numero", 38, 62, F::spaces([](const Contexto& c) {
             // One character of TIPO and 24 digits fill the 25 columns exactly: TIPO "D" and item
             // 57 give D, 22 zeros and 57.
             return item(c, "TIPO") + CompletaZeros(Aparado(c, Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"), 24);
         })},
        {"inscricao do favorecido", 63, 76,
         F::zeros(Primeiros(
             14, [](const Contexto& c) { return doTitulo(c, favorecido(c) ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR"); }))},
        {"tipo de documento", 77, 79, F::spaces(SemAcentos(Maiusculas(doItem("TIPO_DOCUMENTO"))))},
        {"numero do documento", 80, 89,
         F::spaces([](const Contexto& c) { return NumeroNota(item(c, "NUMERO_TITULO")); })},
        {"um", 90, 90, F::literal("1")},
        {"brancos do documento", 91, 106, F::blank()},
        {"tipo de pessoa", 107, 107, F::asIs([forma](const Contexto& c) -> std::string {
             // Only a credit states the person type: "F" gives 1 and anything else, an empty type
             // included, gives 2. The cheque and bill forms leave the column blank.
             if (forma != Forma::Credito) return " ";
             return item(c, favorecido(c) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F" ? "1" : "2";
         })},
        {"tipo de movimento", 108, 108, F::literal("C")},
        {"forma de pagamento", 109, 110, F::zeros(doItem("INDICATIVO_FORMA_PAGAMENTO"))},
        {"titulo", 111, 120, F::zeros(doItem("SEQUENCIAL_TITULO_PAGAR"))},
        {"data de vencimento", 121, 126, F::zeros(data("DATA_VENCIMENTO_SEM_FORMATO"))},
        {"valor", 127, 139, F::zeros(escalado13([](const Contexto& c) {
             // Credits and cheques carry the gross value here as well as at 367-379; a bill
             // carries ValorItem here and the gross value there. The amountsWritten hook in Perfil
             // repeats this choice, so the two have to change together.
             return ocorreEm(modalidade(c), "CC, DOC, TED, CHQ") ? bruto(c) : c.Valores.ValorItem;
         }))},
        {"modalidade", 140, 142, F::spaces(Primeiros(3, [](const Contexto& c) { return modalidade(c); }))},
    };
}

// The party's name and the payment, positions 264-383 of the credit and
// cheque forms (the bill form has its own 294-360).
Linhas pagamento() {
    // These lines stop at 360. What follows comes from fim, or from the credit form's own lines.
    return {
        {"nome do favorecido", 264, 293, F::spaces(nomeDaParte())},
        {"brancos do nome", 294, 347, F::blank()},
        {"zeros do acrescimo", 348, 360, F::literal(std::string(13, '0'))},
    };
}

// The argument is the number of blanks after the currency: 11 fills 384-394 and ends just before
// the sequence at 395. Another number would leave a gap or run into it.
Linhas fim(int brancos) {
    return {
        {"data de pagamento", 361, 366, F::zeros(data("DATA_PAGAMENTO_SEM_FORMATO"))},
        {"valor do pagamento", 367, 379, F::zeros(escalado13(bruto))},
        {"moeda", 380, 383, F::literal("R$  ")},
        {"brancos finais", 384, 383 + brancos, F::blank()},
    };
}

Linhas sequencial() { return {{"sequencial", 395, 400, F::zeros(Sequencia)}}; }

// Does not use fim, because the agency digit at 392 falls inside the blanks that fim would write.
// The agency and the account go through exigido, so a credit lacking either is not written with
// zeros in their place.
Registro credito() {
    return Registro(
        "detalhe de credito", 400,
        inicio(Forma::Credito) +
            Linhas{
                {"banco do favorecido", 143, 145, F::zeros(doItem("CODIGO_BANCO_FORNECEDOR"))},
                {"agencia do favorecido", 146, 152, F::zeros(Primeiros(7, exigido("CODIGO_AGENCIA_FORNECEDOR")))},
                {"zeros da agencia", 153, 155, F::literal("000")},
                {"conta do favorecido", 156, 165, F::zeros(Primeiros(10, exigido("CONTA_CORRENTE")))},
                {"brancos da conta", 166, 185, F::blank()},
                {"agencia da empresa", 186, 192, F::zeros(Primeiros(7, parametro("CODIGO_AGENCIA")))},
                {"brancos da agencia", 193, 208, F::blank()},
                {"ispb", 209, 216, F::zeros(Primeiros(8, doItem("CODIGO_ISPB")))},
                {"brancos do ispb", 217, 247, F::blank()},
                {"zeros", 248, 263, F::literal(std::string(16, '0'))},
            } +
            pagamento() +
            Linhas{
                {"data de pagamento", 361, 366, F::zeros(data("DATA_PAGAMENTO_SEM_FORMATO"))},
                {"valor do pagamento", 367, 379, F::zeros(escalado13(bruto))},
                {"moeda", 380, 383, F::literal("R$  ")},
                {"brancos da moeda", 384, 391, F::blank()},
                {"digito da agencia", 392, 392, F::spaces(Primeiros(1, doItem("DIGITO_AGENCIA_FORNECEDOR")))},
                {"brancos finais", 393, 394, F::blank()},
            } +
            sequencial());
}

// A cheque has no destination account, so 143-165 are fixed zeros and no bank, agency or account
// is asked for. The name, the CPF/CNPJ and both dates are still required, through the shared
// lines.
Registro cheque() {
    return Registro("detalhe de cheque", 400,
                    inicio(Forma::Cheque) +
                        Linhas{
                            {"zeros do favorecido", 143, 165, F::literal(std::string(23, '0'))},
                            {"brancos", 166, 185, F::blank()},
                            {"zeros da agencia", 186, 192, F::literal(std::string(7, '0'))},
                            {"brancos da agencia", 193, 247, F::blank()},
                            {"zeros", 248, 263, F::literal(std::string(16, '0'))},
                        } +
                        pagamento() + fim(11) + sequencial());
}

// Does not use pagamento, because the barcode takes 304-347 and the additions 348-360, which the
// other forms fill with blanks and zeros. The payee is identified by the barcode, so no agency or
// account of the supplier is required.
Registro boleto() {
    return Registro(
        "detalhe de boleto", 400,
        inicio(Forma::Boleto) +
            Linhas{
                {"banco do boleto", 143, 145, F::zeros(Primeiros(3, doItem("CODIGO_BANCO_FORNECEDOR")))},
                {"zeros", 146, 165, F::literal(std::string(20, '0'))},
                {"brancos", 166, 185, F::blank()},
                {"agencia da empresa", 186, 192, F::zeros(Primeiros(7, parametro("CODIGO_AGENCIA")))},
                {"nosso numero do boleto", 193, 208,
                 F::zeros([](const Contexto& c) { return platform::utf8::substr(item(c, "NOSSO_NUMERO"), 15); })},
                {"brancos do nosso numero", 209, 247, F::blank()},
                {"banco", 248, 250, F::zeros(doItem("CODIGO_BANCO_FORNECEDOR"))},
                // Deductions here and additions at 348-360; the trailer holds
                // its totals the other way round.
                {"deducoes", 251, 263, F::zeros(escalado13([](const Contexto& c) { return c.Valores.Deducoes; }))},
                {"nome do favorecido", 264, 293, F::spaces(nomeDaParte())},
                {"brancos do nome", 294, 303, F::blank()},
                {"codigo de barras", 304, 347,
                 F::zeros(Primeiros(44, [](const Contexto& c) { return doTitulo(c, "CODIGO_BARRA_BOLETO"); }))},
                {"acrescimos", 348, 360, F::zeros(escalado13([](const Contexto& c) { return c.Valores.Acrescimos; }))},
            } +
            fim(11) + sequencial());
}

}  // namespace

// Whatever is in neither list is a bill, an empty modality included. A new credit or cheque code
// has to be added here and also to the "CC, DOC, TED, CHQ" lists in inicio and in Perfil, or its
// record would take one form and its value at 127-139 follow the rule of another.
Forma FormaDaModalidade(const std::string& m) {
    if (ocorreEm(m, "CC, DOC, TED")) return Forma::Credito;
    if (ocorreEm(m, "CHQ")) return Forma::Cheque;
    return Forma::Boleto;
}

// Draws on the company's parameters, the payment number and the context's clock, and on no item
// column, so it does not depend on the current row.
const Registro& Header() {
    static const Registro r(
        "header", 400,
        {
            {"tipo de registro", 1, 1, F::literal("0")},
            {"codigo da remessa", 2, 2, F::literal("1")},
            {"literal remessa", 3, 9, F::literal("REMESSA")},
            {"codigo do servico", 10, 11, F::literal("11")},
            {"literal do servico", 12, 26, F::literal("PAGTOS FORNECED")},
            {"codigo da empresa", 27, 34, F::zeros(Primeiros(8, parametro("IDENTIFICACAO_EMPRESA")))},
            {"safra", 35, 35, F::literal("S")},
            {"brancos", 36, 37, F::blank()},
            {"agencia", 38, 44, F::zeros(Primeiros(7, parametro("CODIGO_AGENCIA")))},
            {"brancos da agencia", 45, 46, F::blank()},
            {"nome da empresa", 47, 76, F::spaces(Nome(30, parametro("RAZAO_SOCIAL_EMPRESA")))},
            {"codigo do banco", 77, 79, F::zeros(Primeiros(3, parametro("CODIGO_BANCO")))},
            {"nome do banco", 80, 94, F::spaces(Nome(15, parametro("BANCO")))},
            {"data da gravacao", 95, 100, F::asIs([](const Contexto& c) { return DiaMesAno2(c.Agora); })},
            {"brancos finais", 101, 387, F::blank()},
            {"s", 388, 388, F::literal("S")},
            {"numero da remessa", 389, 394, F::zeros(Primeiros(6, Coluna(Q::Pagamento, "NUMERO_PAGAMENTO")))},
            {"sequencial", 395, 400, F::literal("000001")},
        });
    return r;
}

const Registro& Detalhe(Forma forma) {
    // All three forms are built on the first call and kept, so the references returned, and the
    // pointer taken by valoresAusentes, stay valid.
    static const Registro c = credito(), q = cheque(), b = boleto();
    return forma == Forma::Credito ? c : forma == Forma::Cheque ? q : b;
}

// The same sum goes out twice, at 125-139 and 365-379. The additions and deductions are the totals
// that the last function of the layout in Perfil gathers from the bills.
const Registro& Trailer() {
    static const Registro r(
        "trailer", 400,
        {
            {"tipo de registro", 1, 1, F::literal("9")},
            {"brancos", 2, 124, F::blank()},
            {"total dos valores", 125, 139, F::zeros([](const Contexto& c) { return Centavos(c.SomaValores); })},
            {"brancos do total", 140, 248, F::blank()},
            {"total dos acrescimos", 249, 263,
             F::zeros([](const Contexto& c) { return Escalado(c.TotalAcrescimos, 15); })},
            {"brancos dos acrescimos", 264, 345, F::blank()},
            {"total das deducoes", 346, 360, F::zeros([](const Contexto& c) { return Escalado(c.TotalDeducoes, 15); })},
            {"brancos das deducoes", 361, 364, F::blank()},
            {"total dos pagamentos", 365, 379, F::zeros([](const Contexto& c) { return Centavos(c.SomaValores); })},
            {"brancos finais", 380, 394, F::blank()},
            {"sequencial", 395, 400, F::zeros(Sequencia)},
        });
    return r;
}

namespace {

// True for an item of TIPO "D" charged as COB or CAB whose document value is exactly zero. Both
// modalities take the bill form, the one whose detail has columns for additions and deductions.
bool semAcrescimosDeducoes(const platform::db::TDataSet& d) {
    const std::string m = core::RetiraEspacos(d.FieldByName("MODALIDADE_PAGAMENTO")->AsString());
    return d.FieldByName("TIPO")->AsString() == "D" && (m == "COB" || m == "CAB") &&
           d.FieldByName("VALOR_DOCUMENTO")->AsFloat() == 0;
}

Forma formaDoItem(const Contexto& c) { return FormaDaModalidade(modalidade(c)); }

}  // namespace

WriterProfile Perfil() {
    WriterProfile p;
    p.programTag = "/*PRG #7326*/";
    p.extension = ".REM";
    p.emptyLogFirst = false;
    p.emptyPaymentTest = EmptyPaymentTest::BeforeFileName;
    p.writeFailure = WriteFailure::Propagate;
    p.cnpjCpfGate = CnpjCpfGate::Setting;
    // Titles only; a transfer gets no check.
    p.itemChecks = {checks::TituloLiquidado, checks::CnpjCpfFornecedor, checks::ModalidadeTitulo};
    p.withoutAdditionsAndDeductions = semAcrescimosDeducoes;
    // What the item's record needs and lacks: both dates in every form
    // (121-126 and 361-366), a credit's agency and account.
    p.valoresAusentes = [](Generation& g) {
        // The amounts are filled in first because the record's sources read them from the context.
        // Only the item's own form is examined, so a cheque or a bill is not reported for lacking
        // an agency or account.
        Contexto c = ContextoDe(g);
        c.Valores = g.ItemAmounts();
        return ValoresAusentes<Contexto>({&Detalhe(formaDoItem(c))}, c);
    };
    // What 127-139 and 367-379 carry, and in the bill form 251-263 and 348-360.
    p.amountsWritten = [](Generation& g) {
        // Only the item query is set: the modality, the form and the gross value read nothing
        // else, and the other amounts come from ItemAmounts.
        Contexto c;
        c.Arquivo = &g.Q_Arquivo();
        const ValoresItem v = g.ItemAmounts();
        const std::string m = modalidade(c);
        // A bill with gross 105, ValorItem 100, additions 5 and no deductions lists 105, 100, 5
        // and 0; a cheque of 105 lists 105 twice.
        std::vector<double> escritos{bruto(c), ocorreEm(m, "CC, DOC, TED, CHQ") ? bruto(c) : v.ValorItem};
        if (formaDoItem(c) == Forma::Boleto) {
            escritos.push_back(v.Acrescimos);
            escritos.push_back(v.Deducoes);
        }
        return escritos;
    };
    p.contaExigida = {kCnpjEmpresa, kAgenciaEmpresa};
    p.writeRecords = [](Generation& g) {
        static const Leiaute leiaute{[](const Contexto&) -> const Registro& { return Header(); },
                                     [](const Contexto& c) -> const Registro& { return Detalhe(formaDoItem(c)); },
                                     [](const Contexto&) -> const Registro& { return Trailer(); },
                                     [](Contexto& c) {
                                         // Credits and cheques are left out because their records
                                         // carry no additions or deductions; counting them would
                                         // make the trailer's totals differ from the sum of the
                                         // details.
                                         if (formaDoItem(c) != Forma::Boleto) return;
                                         c.TotalAcrescimos += c.Valores.Acrescimos;
                                         c.TotalDeducoes += c.Valores.Deducoes;
                                     }};
        GravaArquivo(g, leiaute);
    };
    return p;
}

}  // namespace safra

void GeraPagamentoEletronicoSafra(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                  platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built once and reused by later generations; the totals of a run live in its context, not
    // here.
    static const WriterProfile perfil = safra::Perfil();
    GeraRemessa(envio, senha, perfil);
}

}  // namespace remittance
