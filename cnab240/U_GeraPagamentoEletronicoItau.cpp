/*
 * Supplies the bank 341 side of a payment file, driven by one table that gives each modality its
 * segments and its batch type. Perfil hands the checks and callbacks to remittance::GeraRemessa,
 * and its writeRecords passes a LeiauteItau to GravaRegistrosCnab240. The batch type decides the
 * trailer and, with one exception, whether the gross or the adjusted value is paid. The layout
 * keeps running sums per batch: HeaderLote clears the amounts, ValorNoTotalLote adds each item,
 * and TrailerLote and its table read the result, so the calls must come in that order.
 */
#include "cnab240/U_GeraPagamentoEletronicoItau.h"

#include <cstdint>
#include <stdexcept>

#include "cnab240/U_SegmentosPagamentoItau.h"
#include "cnab240/U_SegmentosTributosItau.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::DateTime;
using platform::db::TDataSet;

namespace itau {

namespace {

using S = Segmento;

// A row holds the code, the segments in the order Segmentos returns them, and the batch type. A
// new modality starts with a row here. The type must begin with N for taxes and for nothing else,
// since tributo looks at that letter to choose the trailer.
const std::vector<Modalidade>& modalidades() {
    static const std::vector<Modalidade> tabela = {
        {"01", {S::A, S::B}, "AB"},                   // credit to an Itaú current account
        {"02", {S::A, S::B}, "AB"},                   // payment or administrative cheque
        {"03", {S::A, S::B}, "AB"},                   // DOC C
        {"05", {S::A, S::B}, "AB"},                   // credit to an Itaú savings account
        {"06", {S::A, S::B}, "AB"},                   // credit to an account of the same holder
        {"07", {S::A, S::B}, "AB"},                   // DOC D
        {"10", {S::A, S::B}, "AB"},                   // payment order at the payee's disposal
        {"41", {S::A, S::B}, "AB"},                   // TED to another holder
        {"43", {S::A, S::B}, "AB"},                   // TED to the same holder
        {"60", {S::A, S::B}, "AB"},                   // salary card
        {"45", {S::A, S::B}, "AB"},                   // PIX by key
        {"47", {S::A, S::B, S::J, S::J52}, "J52"},    // PIX by QR code
        {"13", {S::O}, "O"},                          // utility bill
        {"19", {S::O}, "O"},                          // IPTU
        {"28", {S::O}, "O"},                          // GR-PR with barcode
        {"17", {S::N, S::BTributo}, "N1"},            // GPS
        {"16", {S::N, S::BTributo}, "N2"},            // DARF
        {"18", {S::N, S::BTributo}, "N3"},            // DARF Simples
        {"22", {S::N, S::BTributo}, "N5"},            // GARE-SP ICMS
        {"25", {S::N, S::BTributo}, "N_IPVA_DPVAT"},  // IPVA
        {"27", {S::N, S::BTributo}, "N_IPVA_DPVAT"},  // DPVAT
        {"30", {S::J, S::J52, S::B}, "J52"},          // boleto of Itaú
        {"31", {S::J, S::J52, S::B}, "J52"},          // boleto of another bank
    };
    return tabela;
}

std::string texto(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
double numero(const TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsFloat(); }
std::string aparado(const TDataSet& d, const char* coluna) { return core::RetiraEspacos(texto(d, coluna)); }

// Takes a pointer to the counter's member and reads it when the record is written, not when the
// static table is built. The counters are doubles; without the cast std::to_string would turn 12
// into "12.000000".
Fonte Contador(double Contadores::*membro) {
    return [membro](const Contexto& c) { return std::to_string(static_cast<std::int64_t>(c.Frame->*membro)); };
}

Fonte Parametro(const char* coluna) { return Texto(Q::Parametro, coluna); }

// Positions 18-102 of both headers: the company and its account.
Linhas empresa() {
    // Both headers insert this block between their own lines, which end at 17 and resume at 103. A
    // change of its first or last position would break both records.
    return {
        {"tipo de inscricao da empresa", 18, 18, F::zeros(Inteiro(Q::Parametro, "TIPO_INSCRICAO_EMPRESA"))},
        {"inscricao da empresa", 19, 32, F::zeros(Digitos(Parametro("CNPJ_EMPRESA")), 14)},
        {"brancos", 33, 52, F::blank()},
        {"agencia", 53, 57, F::zeros(Parametro("CODIGO_AGENCIA"), 5)},
        {"branco da agencia", 58, 58, F::blank()},
        {"conta corrente", 59, 70, F::zeros(Parametro("NUMERO_CONTA"), 12)},
        {"branco da conta", 71, 71, F::blank()},
        {"dac", 72, 72, F::zeros(Maiusculas(Parametro("DIGITO_CONTA")), 1)},
        {"nome da empresa", 73, 102, F::spaces(Nome(Q::Parametro, "RAZAO_SOCIAL_EMPRESA"), 30)},
    };
}

// Positions 1-23 of every batch trailer.
Linhas inicioTrailerLote() {
    // Ends at 23, so the lines that a trailer adds must begin at 24.
    return {
        {"banco", 1, 3, F::literal("341")},
        {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
        {"tipo de registro", 8, 8, F::literal("5")},
        {"brancos", 9, 17, F::blank()},
        {"quantidade de registros", 18, 23, F::zeros(Contador(&Contadores::RegistrosLote))},
    };
}

// The digit count must match the width of the field it fills: 14 for positions 24 to 37, 18 for 24
// to 41, 15 for 42 to 56.
Fonte TotalLote(int digitos) {
    return [digitos](const Contexto& c) { return FormataCentavos(c.Frame->TotalLote, digitos); };
}

// "N1" and "N_IPVA_DPVAT" are tax types; "AB", "O" and "J52" are not, and neither is an empty
// type.
bool tributo(const std::string& tipoLote) { return !tipoLote.empty() && tipoLote[0] == 'N'; }

// Titles and supplier checks read the item row as the host gives it.
using remittance::Generation;
std::string coluna(Generation& g, const char* nome) { return texto(g.Q_Arquivo(), nome); }
bool titulo(Generation& g) { return coluna(g, "TIPO") == "D"; }
bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }
// Trimmed because ModalidadeItau compares the code exactly.
std::string modalidade(Generation& g) { return aparado(g.Q_Arquivo(), "MODALIDADE_PAGAMENTO"); }

// The entries written out here log a message and return without stopping the others, so one item
// can gather several messages. Some apply to titles alone, those whose TIPO is "D".
std::vector<remittance::GenerationHook> checagens() {
    return {
        remittance::checks::TituloLiquidado,
        remittance::checks::CnpjCpfFornecedor,
        [](Generation& g) {
            // A title without a modality is reported here; the check against the table further
            // down passes over an empty code.
            if (titulo(g) && vazio(coluna(g, "MODALIDADE_PAGAMENTO")))
                g.Log("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        },
        // Transfers too: an item without a service type is in no batch, and
        // would be missing from a file reported as complete.
        [](Generation& g) {
            if (vazio(coluna(g, "FINALIDADE_DOC"))) g.Log("\"Tipo de Serviço\" inválido ou não preenchido!");
        },
        [](Generation& g) {
            const std::string m = modalidade(g);
            // These three modalities are paid by barcode through segment O, so a title among them
            // needs its typed line.
            if (titulo(g) && (m == "13" || m == "19" || m == "28") && vazio(coluna(g, "LINHA_DIGITAVEL_BOLETO")))
                g.Log("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
        },
        remittance::checks::Modalidade,
        // An item this layout writes nothing for must not reach the file.
        [](Generation& g) {
            const std::string m = modalidade(g);
            if (!m.empty() && !ModalidadeItau(m)) g.Log(MensagemModalidadeNaoAtendida(m));
        },
        [](Generation& g) {
            if (modalidade(g) != "47") return;
            // Lengths are counted in characters, not bytes, and a text exactly as long as the
            // limit passes.
            const std::size_t n = platform::utf8::length(coluna(g, "PIX_QRCODE"));
            if (n > kTamanhoQrCode) g.Log(MensagemQrCodeLongo(n));
            // A random key has 36 characters: cut to the field, it would credit no one.
            const std::size_t chave = platform::utf8::length(coluna(g, "CHAVE_PIX"));
            if (chave > kTamanhoChavePix) g.Log(MensagemChavePixLonga(chave));
        },
        [](Generation& g) {
            // Catches a revenue that is exactly zero. A negative one passes here, but
            // amountsWritten lists it among the item's amounts.
            if (modalidade(g) == "18" && numero(g.Q_Arquivo(), "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
                g.Log(kReceitaBrutaNaoInformada);
        },
    };
}

}  // namespace

// The pointer leads into the static table and stays valid. An unknown or empty code gives nullptr,
// which callers must test.
const Modalidade* ModalidadeItau(const std::string& codigo) {
    for (const auto& m : modalidades())
        if (m.Codigo == codigo) return &m;
    return nullptr;
}

// Modality "47" is named apart because its batch type is "J52", the same as the boletos "30" and
// "31", which are not paid at the gross value. An unknown code gives false.
bool PagoPeloValorBruto(const std::string& modalidade) {
    const Modalidade* m = ModalidadeItau(modalidade);
    return m && (m->TipoLote == "AB" || modalidade == "47");
}

std::string ModalidadeDoLote(const Contexto& c) { return texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"); }

double ValorBruto(const Contexto& c) { return numero(Consulta(c, Q::Arquivo), "VALOR_BRUTO"); }

// With a gross value of 100, additions of 5 and discounts of 2, a "41" pays 100 and a "30" pays
// 97. The second case reads c.Item, so the item's values must have been calculated before.
double ValorPagamento(const Contexto& c) {
    const double bruto = ValorBruto(c);
    if (PagoPeloValorBruto(ModalidadeDoLote(c))) return bruto;
    return bruto - c.Item->Acrescimos + c.Item->Descontos;
}

// Nome and Limpo apply the same two steps in opposite order: Nome raises the accented text to
// capitals and then strips it, Limpo strips first.
Fonte Nome(Q q, const char* coluna) { return SemAcentos(Maiusculas(Texto(q, coluna))); }
Fonte Limpo(Q q, const char* coluna) { return Maiusculas(SemAcentos(Texto(q, coluna))); }

// The function is kept in the source and called when the field is written, so it sees the item of
// that moment. The digit count must match the field's width.
Fonte Centavos(int digitos, std::function<double(const Contexto&)> valor) {
    return [digitos, valor = std::move(valor)](const Contexto& c) { return FormataCentavos(valor(c), digitos); };
}

// Gives the trimmed SEQUENCIAL_ITEM_PAGAMENTO that CalculaValores stored for the item, not a
// number of the bank.
Fonte NossoNumero() {
    return [](const Contexto& c) { return c.Item->NossoNumero; };
}

Fonte TipoPessoa(const char* coluna) {
    // Whatever is not exactly "F", an empty column included, counts as "2".
    return [coluna](const Contexto& c) { return texto(Consulta(c, Q::Arquivo), coluna) == "F" ? "1" : "2"; };
}

Fonte DataPagamento() { return Data(Q::Pagamento, "DATA_PAGAMENTO"); }

Fonte CepFornecedor() {
    return [](const Contexto& c) {
        // The cut to 8 characters keeps a longer result from passing the length of a postal code.
        return platform::utf8::substr(core::FormataNumero8(texto(Consulta(c, Q::Arquivo), "CEP_FORNECEDOR")), 0, 8);
    };
}

// Works out an item's additions and discounts from its row. Its inputs are the row, the payment
// date, today's date and the flag, so the records and the check of written amounts get the same
// figures when given the same dates.
ValoresItemCnab CalculaValores(const TDataSet& item, DateTime dataPagamento, DateTime hoje,
                               bool diarioSoAntesDoVencimento) {
    ValoresItemCnab v;
    v.NossoNumero = aparado(item, "SEQUENCIAL_ITEM_PAGAMENTO");
    // An item that is not a title leaves here with its number alone; the late charges and
    // discounts below do not apply to it.
    if (texto(item, "TIPO") != "D") return v;

    double outras = 0, juros = 0, abatimento = 0, desconto = 0;
    const double multa = numero(item, "MULTA"), valorMora = numero(item, "VALOR_MORA");
    // Expenses count with either sign and do not depend on delay, unlike the fine and interest
    // below.
    if (numero(item, "DESPESAS") != 0) outras = numero(item, "DESPESAS");
    if (item.FieldByName("DIAS_ATRASO")->AsInteger() > 0) {
        // Without expenses, a fine of 2 and interest of 3 give additions of 5. With expenses of
        // 10, the fine of 2 joins them and gives 12; if there is no fine but a daily interest is
        // set, the interest of 3 joins them and gives 13.
        if (outras == 0) {
            outras = multa;
            juros = valorMora;
        } else if (multa > 0) {
            juros = multa;
        } else if (numero(item, "MORA_DIARIA") > 0) {
            juros = valorMora;
        }
    }
    if (numero(item, "ABATIMENTO") > 0) abatimento = numero(item, "ABATIMENTO");

    const double valorDesconto = numero(item, "DESCONTO"), diario = numero(item, "DESCONTO_DIARIO");
    // With type "P" the discount is a percentage: 5 on a gross value of 200 gives 10. With another
    // type the 5 is the amount itself.
    const double fixo =
        texto(item, "TIPO_DESCONTO") == "P" ? numero(item, "VALOR_BRUTO") * valorDesconto / 100 : valorDesconto;
    // Payment on the last day of the discount still earns it.
    const bool descontoNoPrazo = item.FieldByName("DATA_DESCONTO1")->AsDateTime() >= dataPagamento;
    const DateTime vencimento = item.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime();
    const bool diarioNoPrazo = vencimento >= dataPagamento && diario > 0;
    // The days run from today to the due date, not from the payment date: a daily discount of 2
    // with 5 days to go gives 10.
    const double porDia = diario * (vencimento.days() - hoje.days());
    // Without a rebate the fixed and daily discounts can both apply: 10 and 4 give 14. With a
    // rebate of 3 just one of them joins it, the fixed one first: 13 with the fixed discount in
    // time, otherwise 7.
    if (abatimento == 0) {
        if (descontoNoPrazo) abatimento = fixo;
        // Once the due date has passed the day count is negative; the flag keeps such an amount
        // out here.
        if (diarioNoPrazo && (!diarioSoAntesDoVencimento || hoje < vencimento)) desconto = porDia;
    } else if (descontoNoPrazo && valorDesconto > 0) {
        desconto = fixo;
    } else if (diarioNoPrazo) {
        desconto = porDia;
    }
    v.Acrescimos = outras + juros;
    v.Descontos = abatimento + desconto;
    return v;
}

const Registro& HeaderArquivo() {
    // The table is static, but the date and time come from the context at each writing, so files
    // generated later do not repeat the first one's.
    static const Registro r(
        "header de arquivo", 240,
        Linhas{
            {"banco", 1, 3, F::literal("341")},
            {"lote", 4, 7, F::literal("0000")},
            {"tipo de registro", 8, 8, F::literal("0")},
            {"brancos", 9, 14, F::blank()},
            {"versao do leiaute do arquivo", 15, 17, F::literal("080")},
        } + empresa() +
            Linhas{
                {"nome do banco", 103, 132, F::spaces(Fixo("BANCO ITAU SA"))},
                {"brancos do banco", 133, 142, F::blank()},
                {"codigo remessa", 143, 143, F::literal("1")},
                {"data de geracao", 144, 151, F::zeros([](const Contexto& c) { return FormataData(c.Agora); })},
                {"hora de geracao", 152, 157, F::zeros([](const Contexto& c) { return FormataHora(c.Agora); })},
                {"zeros", 158, 166, F::literal("000000000")},
                {"densidade", 167, 171, F::literal("00000")},
                {"brancos finais", 172, 240, F::blank()},
            });
    return r;
}

// The service type and the modality at 10 to 13 are the pair by which RestringeItensPorFinalidade
// picks the items, so the header describes exactly the items of its batch.
const Registro& HeaderLote() {
    static const Registro r("header de lote", 240,
                            Linhas{
                                {"banco", 1, 3, F::literal("341")},
                                {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
                                {"tipo de registro", 8, 8, F::literal("1")},
                                {"operacao", 9, 9, F::literal("C")},
                                {"tipo de servico", 10, 11, F::zeros(Texto(Q::Lote, "FINALIDADE_DOC"))},
                                {"forma de lancamento", 12, 13, F::zeros(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"))},
                                {"versao do leiaute do lote", 14, 16, F::literal("040")},
                                {"branco", 17, 17, F::blank()},
                            } + empresa() +
                                EnderecoHeaderLote());
    return r;
}

// Goes on from position 103, where empresa stops, to the end of the record. The street number is
// written as zeros; no column is read for it.
Linhas EnderecoHeaderLote() {
    return {
        {"finalidade e historico", 103, 142, F::blank()},
        {"endereco", 143, 172, F::spaces(Nome(Q::Parametro, "ENDERECO"), 30)},
        {"numero", 173, 177, F::literal("00000")},
        {"complemento", 178, 192, F::blank()},
        {"cidade", 193, 212, F::spaces(Nome(Q::Parametro, "CIDADE"), 20)},
        {"cep", 213, 217, F::zeros(Parametro("CEP"))},
        {"complemento do cep", 218, 220, F::zeros(Parametro("COMPLEMENTO_CEP"))},
        {"estado", 221, 222, F::spaces(Nome(Q::Parametro, "UF"), 2)},
        {"brancos finais", 223, 240, F::blank()},
    };
}

// The number of batches comes from a column of the batch query, so that query must still be on a
// row when this record is written. The record count comes from the frame's counters.
const Registro& TrailerArquivo() {
    static const Registro r("trailer de arquivo", 240,
                            {
                                {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
                                {"lote", 4, 7, F::literal("9999")},
                                {"tipo de registro", 8, 8, F::literal("9")},
                                {"brancos", 9, 17, F::blank()},
                                {"quantidade de lotes", 18, 23, F::zeros(Texto(Q::Lote, "QTDE_LOTES"))},
                                {"quantidade de registros", 24, 29, F::zeros(Contador(&Contadores::RegistrosArquivo))},
                                {"brancos finais", 30, 240, F::blank()},
                            });
    return r;
}

// The trailers are members and not static tables because the tax one captures this to read somas_.
// They belong to this object: a copy of the layout would go on reading the sums of the original.
LeiauteItau::LeiauteItau(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha)
    : senha_(senha),
      trailerN_("trailer de lote de tributos", 240,
                inicioTrailerLote() +
                    Linhas{
                        {"valor principal", 24, 37, F::zeros(TotalLote(14))},
                        {"outras entidades ou deducoes", 38, 51, F::zeros([this](const Contexto& c) -> std::string {
                             // The second amount depends on the batch type: the deductions for
                             // IPVA and DPVAT, the batch total again for "N1", zeros for the other
                             // taxes. As deductions are summed for "25" alone, a batch of "27"
                             // writes zero here.
                             if (somas_.Tipo == "N_IPVA_DPVAT") return FormataCentavos(somas_.DeducoesIpva, 14);
                             if (somas_.Tipo == "N1") return FormataCentavos(c.Frame->TotalLote, 14);
                             return std::string(14, '0');
                         })},
                        {"acrescimos", 52, 65,
                         F::zeros([this](const Contexto&) { return FormataCentavos(somas_.Acrescimos, 14); })},
                        {"valor arrecadado", 66, 79, F::zeros(TotalLote(14))},
                        {"brancos", 80, 240, F::blank()},
                    }),
      trailerO_("trailer de lote de contas", 240,
                inicioTrailerLote() +
                    Linhas{
                        {"valor dos pagamentos", 24, 41, F::zeros(TotalLote(18))},
                        {"valor em moeda", 42, 56, F::zeros(TotalLote(15))},
                        {"brancos", 57, 240, F::blank()},
                    }),
      trailerOutros_("trailer de lote", 240,
                     inicioTrailerLote() + Linhas{
                                               {"valor dos pagamentos", 24, 41, F::zeros(TotalLote(18))},
                                               {"quantidade de moedas", 42, 59, F::literal(std::string(18, '0'))},
                                               {"brancos", 60, 240, F::blank()},
                                           }) {}

std::string LeiauteItau::CodigoBanco(const Contexto&) const { return "341"; }

const Registro& LeiauteItau::HeaderArquivo() const { return itau::HeaderArquivo(); }

// Asking for the header also starts the batch: it clears the sums that the previous one left, so
// it must come before the first item and not again until the next batch. The batch type stays as
// it was until an item sets it.
const Registro& LeiauteItau::HeaderLote(const Contexto&) const {
    somas_.Acrescimos = 0;
    somas_.DeducoesIpva = 0;
    return itau::HeaderLote();
}

// Turns the modality's segments into record tables, keeping their order. Segments A, J and J-52
// are chosen with the context, N and the tax form of B with the modality. An unknown code gives an
// empty list.
std::vector<const Registro*> LeiauteItau::Segmentos(const std::string& modalidade, const Contexto& c) const {
    const Modalidade* m = ModalidadeItau(modalidade);
    std::vector<const Registro*> registros;
    if (!m) return registros;
    for (Segmento s : m->Segmentos) {
        switch (s) {
        case S::A: registros.push_back(&SegmentoA(c)); break;
        case S::B: registros.push_back(&SegmentoB()); break;
        case S::J: registros.push_back(&SegmentoJ(c)); break;
        case S::J52: registros.push_back(&SegmentoJ52(c)); break;
        case S::O: registros.push_back(&SegmentoO()); break;
        case S::N: registros.push_back(SegmentoN(modalidade)); break;
        case S::BTributo: registros.push_back(&SegmentoBTributo(modalidade)); break;
        }
    }
    return registros;
}

// Calculates and adds to no sum, so it can be called again for the same item; the sums are made in
// ValorNoTotalLote.
ValoresItemCnab LeiauteItau::ValoresItem(const Contexto& c) const {
    return CalculaValores(Consulta(c, Q::Arquivo),
                          Consulta(c, Q::Pagamento).FieldByName("DATA_PAGAMENTO")->AsDateTime(), c.Agora.dateOnly());
}

// Besides returning the item's share of the batch total, this adds to the sums of the trailer and
// of the screen, so it must run once per item and after the item's values are set.
double LeiauteItau::ValorNoTotalLote(const Contexto& c) const {
    const std::string modalidade = ModalidadeDoLote(c);
    const Modalidade* m = ModalidadeItau(modalidade);
    // Thrown before a sum is touched. The item checks log such a modality earlier, so reaching
    // this line means the flow skipped them.
    if (!m) throw std::logic_error(MensagemModalidadeNaoAtendida(modalidade));
    somas_.Tipo = m->TipoLote;
    if (tributo(m->TipoLote)) {
        // In a batch of "25", two items with additions of 5 and 3 and discounts of 2 and 1 bring
        // the sums to 8 and 3. For another tax the discounts stay out.
        somas_.Acrescimos += c.Item->Acrescimos;
        if (modalidade == "25") somas_.DeducoesIpva += c.Item->Descontos;
    }
    // Its segment A, J, O or N carried the gross value once.
    if (senha_) senha_->SetSomaValoresRemessa(senha_->SomaValoresRemessa() + ValorBruto(c));
    // The screen sums gross values while the batch sums what is paid: a boleto of 100 with
    // additions of 5 and discounts of 2 adds 100 there and 97 here.
    return ValorPagamento(c);
}

// Goes by the type that the last counted item left, so it must be asked for after the items. Types
// "AB" and "J52" share the last trailer.
const Registro& LeiauteItau::TrailerLote(const Contexto&) const {
    if (tributo(somas_.Tipo)) return trailerN_;
    if (somas_.Tipo == "O") return trailerO_;
    return trailerOutros_;
}

const Registro& LeiauteItau::TrailerArquivo(const Contexto&) const { return itau::TrailerArquivo(); }

void LeiauteItau::RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                 const std::string& finalidade) const {
    RestringeItensPorFinalidade(arquivo, modalidade, finalidade);
}

// Adds its own WHERE, so the query must arrive without one and must call the item table V. The
// text goes in before the parameters are set, since they are found by the names it contains. An
// item with another service type is left to the batch of that type.
void RestringeItensPorFinalidade(platform::db::TQuery& arquivo, const std::string& modalidade,
                                 const std::string& finalidade) {
    arquivo.SQL().Add("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC");
    arquivo.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    arquivo.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
    arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
}

// The limit is spelled out in the text, so a change to kTamanhoQrCode needs one here too, as does
// a change to kTamanhoChavePix in the message below.
std::string MensagemQrCodeLongo(std::size_t caracteres) {
    return "O QR Code PIX tem " + std::to_string(caracteres) + " caracteres; o leiaute Itaú aceita 77!";
}

std::string MensagemChavePixLonga(std::size_t caracteres) {
    return "A chave PIX tem " + std::to_string(caracteres) + " caracteres; o leiaute Itaú aceita 32!";
}

// Gathers what the general flow needs from this bank. The callbacks capture nothing and take their
// data from the Generation they receive, so one profile can serve repeated runs.
remittance::WriterProfile Perfil() {
    remittance::WriterProfile p;
    p.programTag = "/*PRG #7990*/";
    p.extension = ".REM";
    p.erroRemessaBeforeReport = true;
    // An empty payment goes on to its file, which the validation then refuses.
    p.emptyPaymentTest = remittance::EmptyPaymentTest::None;
    p.fileExists = remittance::FileExistsPrompt::UntilFree;
    // The frame deletes a file whose records raised; the error goes on to the caller.
    p.writeFailure = remittance::WriteFailure::Propagate;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Setting;
    p.valorTotalFromItems = false;
    p.itemChecks = checagens();
    // Lists the amounts the item's records carry and must follow the segment tables. With a gross
    // value of 100, additions of 5 and discounts of 2, a "41" lists 100 alone, a "16" lists 100,
    // 5, 2 and 97, and a "47" lists 100 and 2 plus its interest and fine.
    p.amountsWritten = [](Generation& g) {
        const auto& item = g.Q_Arquivo();
        const auto v = CalculaValores(item, g.DataPagamento(), remittance::Agora().dateOnly());
        const double bruto = numero(item, "VALOR_BRUTO");
        std::vector<double> escritos{bruto};
        const std::string m = modalidade(g);
        // The additions and discounts enter only where a segment writes them
        // (J its discounts; the tribute segments both): a negative one that
        // the written amounts absorb is sent.
        if (const Modalidade* dados = ModalidadeItau(m)) {
            bool acrescimos = false, descontos = false;
            // Read from the modality's own row, so a change of its segments in the table changes
            // this list as well.
            for (Segmento s : dados->Segmentos) {
                if (s == S::J) descontos = true;
                if (s == S::N || s == S::BTributo) acrescimos = descontos = true;
            }
            if (acrescimos) escritos.push_back(v.Acrescimos);
            if (descontos) escritos.push_back(v.Descontos);
        }
        // The same sum as in ValorPagamento; the two have to change together.
        if (!PagoPeloValorBruto(m)) escritos.push_back(bruto - v.Acrescimos + v.Descontos);
        // The columns the item's segments write as they are.
        auto escreve = [&](std::initializer_list<const char*> colunas) {
            for (const char* c : colunas) escritos.push_back(numero(item, c));
        };
        const bool boleto = m == "30" || m == "31";
        // Interest and fine enter as one amount, so -1 and 3 are listed as 2 and the negative part
        // does not show.
        if (boleto || m == "47") escritos.push_back(numero(item, "VALOR_MORA") + numero(item, "MULTA"));
        if (boleto) escreve({"VALOR_DOCUMENTO"});
        if (m == "18") escreve({"VALOR_RECEITA_BRUTA_ACUMULADA", "MULTA", "VALOR_MORA"});
        if (m == "22") escreve({"VALOR_MORA", "MULTA", "VALOR_HONORARIO"});
        return escritos;
    };
    p.beforeChecks = [](Generation& g) {
        // The total comes from the payment's VALOR_TOTAL column, in keeping with
        // valorTotalFromItems being false. ErroRemessa outlasts a generation and is cleared so
        // that an earlier error does not count in this one.
        g.Senha().SetValorTotalRemessa(numero(g.Q_Arquivo(), "VALOR_TOTAL"));
        remittance::ErroRemessa = 0;
    };
    p.onFileCreated = ZeraTotaisArquivo;
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    // Without a screen this layout leaves the gross sum as it is, so the search for missing values
    // cannot change it.
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(LeiauteItau(nullptr), g); };
    p.writeRecords = [](Generation& g) {
        // One layout serves the whole file, so its sums pass from header to items to trailer; a
        // new one for each batch or record would lose them.
        const LeiauteItau leiaute(&g.Senha());
        GravaRegistrosCnab240(leiaute, g);
    };
    return p;
}

}  // namespace itau

void GeraPagamentoEletronicoItau(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built on the first call and reused afterwards; the state of a run is in the layout that
    // writeRecords creates, not here.
    static const remittance::WriterProfile perfil = itau::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
