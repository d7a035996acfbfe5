/*
 * Builds the generic CNAB 240 payment file from tables of 240 positions, where each line pairs a
 * range with a source read from the run's context. GeraPagamentoEletronicoCNAB240 hands a profile
 * of hooks to GeraRemessa: item checks, amounts, missing values and the record writing. Generico
 * chooses the segments by payment modality, and CalculaValores supplies the additions, discounts
 * and own number that several segments share. The checks have to come before the writing, because
 * some conditions they only log make a record source or the batch version throw. The tables are
 * built on first use and handed out by reference through Tabelas().
 */
#include "cnab240/GeraPagamentoEletronicoCNAB240.h"

#include <any>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::DateTime;
using platform::db::TDataSet;

// Due factor of a boleto barcode: the days since 07/10/1997, kept within the four digits the
// barcode has for it. The time of day is dropped first, so two moments of one day give the same
// factor.
int FatorVencimento(DateTime vencimento) {
    const int dias = static_cast<int>(vencimento.dateOnly().days()) - 35710;  // 07/10/1997
    // After 9999 the count restarts at 1000, not at 0, and repeats every 9000 days. 22/02/2025 is
    // day 10000 and gives 1000; day 18999 gives 9999 and day 19000 gives 1000 again.
    return dias < 10000 ? dias : 1000 + (dias - 10000) % 9000;
}

namespace generico {

namespace {

// Modalities paid by segments A and B. The list below it is wider, adding 02, 44, 45 and 47, and
// serves only the batch header and its version; a modality found only there has no segments in
// Generico, so an item check has to stop it.
const Codigos kCredito = {"01", "03", "05", "41", "43"};
const Codigos kCreditoNoHeader = {"01", "02", "03", "05", "41", "43", "44", "45", "47"};
const Codigos kBoleto = {"30", "31"};
const Codigos kTributo = {"16", "17", "18"};
// Modalities whose batch carries layout version 012: utility bills (11), the three of kTributo and
// 21 to 24, for which Generico has no segments.
const Codigos kVersao012 = {"11", "16", "17", "18", "21", "22", "23", "24"};

// One text for two places: the item check logs it, and the percentage of the DARF Simples record
// throws it.
const char* const kReceitaBrutaNaoInformada = "Receita bruta acumulada não informada para DARF Simples!";

// The checks and the records ask the same few columns of every item: each
// name this unit asks for is looked up once and then found at its position.
const platform::db::TField* campo(const TDataSet& d, const char* coluna) {
    // The key is the pointer, not the characters it points to. Pass string literals or names that
    // live as long as the program: a reused buffer would find the column remembered for its
    // earlier text.
    static std::unordered_map<const char*, ColunaLembrada> lembradas;
    return lembradas.try_emplace(coluna, coluna).first->second.em(d);
}
double numero(const TDataSet& d, const char* coluna) { return campo(d, coluna)->AsFloat(); }
std::string texto(const TDataSet& d, const char* coluna) { return campo(d, coluna)->AsString(); }
// A value is empty here when nothing is left after RetiraEspacos, so a field filled with blanks
// fails the checks just as an empty one does.
bool vazio(const std::string& s) { return core::RetiraEspacos(s).empty(); }

double valor(const Contexto& c, const char* coluna) { return numero(Consulta(c, Q::Arquivo), coluna); }

// The day of a moment: every item asks it of the clock, of that day and of
// its due date.
DateTime diaDe(DateTime d) {
    // One memory per thread, so no lock is needed. It pays because the same few dates come back
    // for item after item.
    thread_local Lembradas<DateTime, DateTime> lembrados;
    return lembrados.de(d, [](DateTime momento) { return momento.dateOnly(); });
}

// "first N, upper, cleaned": upper-cased first, so accented letters keep their case.
Fonte Nome(Q q, const char* coluna) { return SemAcentos(Maiusculas(Texto(q, coluna))); }
// "cleaned, first N, upper": accents removed first, every letter upper-cased.
Fonte Limpo(Q q, const char* coluna) { return Maiusculas(SemAcentos(Texto(q, coluna))); }

Fonte NossoNumero() {
    // Read when the record is written, not when the table is built. c.Item must already hold the
    // result of CalculaValores, which joins TIPO and SEQUENCIAL_ITEM_PAGAMENTO into this number.
    return [](const Contexto& c) { return c.Item->NossoNumero; };
}

Fonte TipoPessoa(const char* coluna) {
    // Only an exact "F" gives 1; an empty or different value is written as 2.
    return [coluna](const Contexto& c) { return texto(Consulta(c, Q::Arquivo), coluna) == "F" ? "1" : "2"; };
}

Fonte Valor(const char* coluna) { return Centavos(Q::Arquivo, coluna); }

// Comes from the payment, not from the item, so segments A, J and N carry one date for the whole
// payment. Segment O does not use it: it takes DATA_PAGAMENTO_BOLETO of the item.
const Fonte kDataPagamento = Data(Q::Pagamento, "DATA_PAGAMENTO");

// Positions 18-32 and 53-102 of both headers: the company and its account.
Linhas Inscricao() {
    // The number is reduced to its digits before it is padded to 14, so the punctuation of a
    // formatted CNPJ takes up no positions.
    return {
        {"tipo de inscricao da empresa", 18, 18, F::zeros(Inteiro(Q::Parametro, "TIPO_INSCRICAO_EMPRESA"))},
        {"inscricao da empresa", 19, 32, F::zeros(Digitos(Texto(Q::Parametro, "CNPJ_EMPRESA")), 14)},
    };
}

Linhas Conta() {
    // DIGITO_CONTA may hold two characters: the first goes to position 71 as the account's digit,
    // the second to 72 as the joint digit of agency and account. With "5X", 71 gets 5 and 72 gets
    // X.
    return {
        {"agencia", 53, 57, F::zeros(Texto(Q::Parametro, "CODIGO_AGENCIA"), 5)},
        {"digito da agencia", 58, 58, F::spaces(Texto(Q::Parametro, "DIGITO_AGENCIA"), 1)},
        {"conta corrente", 59, 70, F::zeros(Texto(Q::Parametro, "NUMERO_CONTA"), 12)},
        {"digito da conta", 71, 71, F::spaces(Maiusculas(Caractere(1, Texto(Q::Parametro, "DIGITO_CONTA"))))},
        {"digito da agencia e conta", 72, 72, F::spaces(Maiusculas(Caractere(2, Texto(Q::Parametro, "DIGITO_CONTA"))))},
        {"nome da empresa", 73, 102, F::spaces(Nome(Q::Parametro, "RAZAO_SOCIAL_EMPRESA"), 30)},
    };
}

// The lines must follow one another from 1 to 240 without gap or overlap; whoever moves one has to
// move its neighbours. The table is a local static, so it is built at the first call, when this
// unit's global sources and lines it copies are already initialised. A call from another unit's
// static initialiser would lose that guarantee.
const Registro& headerArquivo() {
    static const Registro r(
        "header de arquivo", 240,
        Linhas{
            {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
            {"lote", 4, 7, F::literal("0000")},
            {"tipo de registro", 8, 8, F::literal("0")},
            {"brancos", 9, 17, F::blank()},
        } + Inscricao() +
            Linhas{{"convenio", 33, 52, F::spaces(Texto(Q::Parametro, "CODIGO_CONVENIO_PAGAMENTO"))}} + Conta() +
            Linhas{
                {"nome do banco", 103, 132, F::spaces(Nome(Q::Parametro, "BANCO"), 30)},
                {"brancos do banco", 133, 142, F::blank()},
                {"codigo remessa", 143, 143, F::literal("1")},
                {"data de geracao", 144, 151, F::zeros([](const Contexto& c) { return FormataData(c.Agora); })},
                {"hora de geracao", 152, 157, F::zeros([](const Contexto& c) { return FormataHora(c.Agora); })},
                {"sequencial do arquivo", 158, 163, F::zeros(Texto(Q::Pagamento, "NUMERO_PAGAMENTO"))},
                {"versao do leiaute", 164, 166, F::zeros(Texto(Q::Parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"))},
                {"densidade", 167, 171, F::zeros(Texto(Q::Parametro, "DENSIDADE_GRAVACAO_PAGFOR"))},
                {"reservado ao banco", 172, 191, F::spaces([](const Contexto& c) {
                     // Only the value 1 marks the file as a PIX remittance; otherwise the 20
                     // reserved positions stay blank.
                     return numero(Consulta(c, Q::Pagamento), "REMESSA_PIX") == 1 ? "PIX" : "";
                 })},
                {"brancos finais", 192, 240, F::blank()},
            });
    return r;
}

// Reads the modality from the batch query, not from the item, so a batch header and the segments
// under it decide on the same value.
std::string modalidadeDoLote(const Contexto& c) { return texto(Consulta(c, Q::Lote), "MODALIDADE_PAGAMENTO"); }

const Registro& headerLote() {
    static const Registro r(
        "header de lote", 240,
        Linhas{
            {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
            {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
            {"tipo de registro", 8, 8, F::literal("1")},
            {"operacao", 9, 9, F::literal("C")},
            {"tipo de servico", 10, 11, F::zeros(Texto(Q::Lote, "FINALIDADE_DOC"))},
            {"forma de lancamento", 12, 13, F::zeros(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"))},
            {"versao do leiaute do lote", 14, 16, F::spaces([](const Contexto& c) {
                 // Throws for a modality without a known version, so such a batch fails at its
                 // header, before a segment is written. The file's own layout version is passed
                 // along because bank 41 uses it for the batch too.
                 return VersaoLeiauteLote(modalidadeDoLote(c), c.CodigoBanco,
                                          texto(Consulta(c, Q::Parametro), "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"));
             })},
            {"brancos", 17, 17, F::blank()},
        } + Inscricao() +
            Linhas{{"convenio", 33, 52,
                    F::spaces(ZerosAte(9, Primeiros(9, Texto(Q::Parametro, "CODIGO_CONVENIO_PAGAMENTO"))))}} +
            Conta() +
            Linhas{
                {"mensagem", 103, 142, F::blank()},
                {"endereco", 143, 172, F::spaces(Nome(Q::Parametro, "ENDERECO"), 30)},
                {"numero e complemento", 173, 192, F::blank()},
                {"cidade", 193, 212, F::spaces(Nome(Q::Parametro, "CIDADE"), 20)},
                {"cep", 213, 217, F::zeros(Texto(Q::Parametro, "CEP"))},
                {"complemento do cep", 218, 220, F::zeros(Texto(Q::Parametro, "COMPLEMENTO_CEP"))},
                {"estado", 221, 222, F::spaces(Nome(Q::Parametro, "UF"), 2)},
                {"forma de pagamento", 223, 224,
                 F::spaces([](const Contexto& c) { return em(kCreditoNoHeader, modalidadeDoLote(c)) ? "01" : ""; })},
                {"brancos finais", 225, 240, F::blank()},
            });
    return r;
}

// Credit to an account. The item's VALOR_BRUTO is written as it stands; the discounts that belong
// to it go in segment B, which Generico lists right after this one.
const Registro& segmentoA() {
    static const Registro r(
        "segmento A", 240,
        InicioDetalhe(CodigoDoArquivo(), "A") + Movimento() +
            Linhas{
                {"camara de compensacao", 18, 20, F::zeros(Texto(Q::Arquivo, "CODIGO_COMPENSACAO"))},
                {"banco favorecido", 21, 23, F::zeros(Texto(Q::Arquivo, "CODIGO_BANCO_FORNECEDOR"))},
                {"agencia favorecido", 24, 28, F::zeros(Texto(Q::Arquivo, "CODIGO_AGENCIA_FORNECEDOR"))},
                {"digito agencia favorecido", 29, 29, F::spaces(Texto(Q::Arquivo, "DIGITO_AGENCIA_FORNECEDOR"), 1)},
                {"conta favorecido", 30, 41, F::zeros(Texto(Q::Arquivo, "CONTA_CORRENTE"))},
                {"digito conta favorecido", 42, 42,
                 F::spaces(Caractere(1, Aparado(Texto(Q::Arquivo, "DIGITO_CONTA_CORRENTE"))))},
                {"digito agencia e conta favorecido", 43, 43,
                 F::spaces(Caractere(2, Aparado(Texto(Q::Arquivo, "DIGITO_CONTA_CORRENTE"))))},
                {"nome do favorecido", 44, 73, F::spaces(NomeFavorecido(), 30)},
                {"seu numero", 74, 93, F::spaces(NossoNumero())},
                {"data do pagamento", 94, 101, F::zeros(kDataPagamento)},
                {"tipo da moeda", 102, 104, F::literal("BRL")},
                {"quantidade da moeda", 105, 119, F::literal(std::string(15, '0'))},
                {"valor do pagamento", 120, 134, F::zeros(Valor("VALOR_BRUTO"))},
                {"nosso numero", 135, 154, F::blank()},
                {"data real", 155, 162, F::literal("00000000")},
                {"valor real", 163, 177, F::literal(std::string(15, '0'))},
                {"outras informacoes", 178, 217, F::blank()},
                {"finalidade doc", 218, 219, F::zeros(Texto(Q::Arquivo, "COMP_TIPO_SERVICO"))},
                {"finalidade ted", 220, 224, F::zeros(Texto(Q::Arquivo, "FINALIDADE_DOC"))},
                {"tipo de conta", 225, 226, F::spaces([](const Contexto& c) -> std::string {
                     // The account type is filled only for modalities 41 and 43. There, types 02
                     // and 12 give PP and all others, an empty one included, give CC; for the
                     // remaining modalities both positions stay blank.
                     const auto m = modalidadeDoLote(c);
                     if (m != "41" && m != "43") return "";
                     const auto tipo = texto(Consulta(c, Q::Arquivo), "TIPO_CONTA_TITULO_PAGAR");
                     return tipo == "02" || tipo == "12" ? "PP" : "CC";
                 })},
                {"brancos", 227, 229, F::blank()},
                {"aviso ao favorecido", 230, 230, F::literal("0")},
                {"ocorrencias", 231, 240, F::blank()},
            });
    return r;
}

// Complement of segment A: who is paid, the address, the due date and the amounts. The discount
// comes from CalculaValores, so it depends on the payment date and on today, while rebate and
// interest are read straight from their columns.
const Registro& segmentoB() {
    static const Registro r(
        "segmento B", 240,
        InicioDetalhe(CodigoDoArquivo(), "B") +
            Linhas{
                {"brancos", 15, 17, F::blank()},
                {"tipo de inscricao do favorecido", 18, 18, F::spaces(TipoPessoa("TIPO_PESSOA_FAVORECIDO"))},
                {"inscricao do favorecido", 19, 32, F::zeros(Digitos(ExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
                {"logradouro", 33, 62, F::spaces(Limpo(Q::Arquivo, "ENDERECO_FORNECEDOR"), 30)},
                {"numero e complemento", 63, 82, F::blank()},
                {"bairro", 83, 97, F::spaces(Limpo(Q::Arquivo, "BAIRRO_FORNECEDOR"), 15)},
                {"cidade", 98, 117, F::spaces(Limpo(Q::Arquivo, "CIDADE_FORNECEDOR"), 20)},
                {"cep", 118, 122, F::zeros(CepFornecedor(0, 5))},
                {"complemento do cep", 123, 125, F::spaces(CepFornecedor(5, 3))},
                {"estado", 126, 127, F::spaces(Maiusculas(Texto(Q::Arquivo, "UF_FORNECEDOR")))},
                {"data de vencimento", 128, 135, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"valor do documento", 136, 150, F::zeros(Valor("VALOR_BRUTO"))},
                {"abatimento", 151, 165, F::zeros(Valor("ABATIMENTO"))},
                {"desconto", 166, 180, F::zeros(Centavos([](const Contexto& c) { return c.Item->Descontos; }))},
                {"mora", 181, 195, F::zeros(Valor("VALOR_MORA"))},
                {"multa", 196, 210, F::literal(std::string(15, '0'))},
                {"codigo documento favorecido", 211, 225, F::blank()},
                {"aviso ao favorecido", 226, 226, F::literal("0")},
                {"codigo ug centralizadora", 227, 232, F::literal("000000")},
                {"brancos finais", 233, 240, F::blank()},
            });
    return r;
}

// Payment of a boleto. The three amounts have to agree: nominal value less discounts plus
// additions equals the amount paid. All of them start from VALOR_BRUTO and the same c.Item, so
// change their sources together.
const Registro& segmentoJ() {
    static const Registro r(
        "segmento J", 240,
        InicioDetalhe(CodigoDoArquivo(), "J") + Movimento() +
            Linhas{
                {"codigo de barras", 18, 61,
                 F::zeros(Derivada(true, [](const Contexto& c) { return CodigoBarras(c); }))},
                {"nome do cedente", 62, 91, F::spaces(NomeFavorecido(), 30)},
                {"data do vencimento", 92, 99, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_ORIGINAL"))},
                {"valor do titulo", 100, 114, F::zeros(Centavos([](const Contexto& c) {
                     // VALOR_BRUTO is what is paid, so the nominal value is worked back from it.
                     // Paid 105.00 with additions of 10.00 and discounts of 5.00 gives 105 - 10 +
                     // 5 = 100.00 here, 5.00 in the discount and 10.00 in the additions.
                     return valor(c, "VALOR_BRUTO") - c.Item->Acrescimos + c.Item->Descontos;
                 }))},
                {"desconto e abatimento", 115, 129,
                 F::zeros(Centavos([](const Contexto& c) { return c.Item->Descontos; }))},
                {"mora e multa", 130, 144, F::zeros(Centavos([](const Contexto& c) { return c.Item->Acrescimos; }))},
                {"data do pagamento", 145, 152, F::zeros(kDataPagamento)},
                {"valor do pagamento", 153, 167, F::zeros(Valor("VALOR_BRUTO"))},
                {"quantidade da moeda", 168, 182, F::literal(std::string(15, '0'))},
                {"seu numero", 183, 202, F::spaces(NossoNumero())},
                {"nosso numero", 203, 222, F::blank()},
                {"codigo da moeda", 223, 224, F::zeros(Texto(Q::Arquivo, "CODIGO_INDICE"))},
                {"brancos", 225, 230, F::blank()},
                {"ocorrencias", 231, 240, F::blank()},
            });
    return r;
}

// A party of segment J-52; the favoured one (`exigida`) is who is paid, and
// a title's record never goes without its CPF/CNPJ and name.
Linhas Pessoa(int inicio, const char* tipo, const char* inscricao, const char* nome, bool exigida = false) {
    // The required form reads through ExigidoDoTitulo, the plain one accepts what the column has.
    // Only number and name go through this choice; the person type is read the same way for every
    // party.
    auto coluna = [exigida](const char* c) { return exigida ? ExigidoDoTitulo(c) : Texto(Q::Arquivo, c); };
    // A party takes 56 positions: 1 for the type, 15 for the number and 40 for the name. The
    // callers start at 20, 76 and 132, so each block ends right before the next and the last one
    // at 187.
    return {
        {std::string("tipo de inscricao ") + nome, inicio, inicio, F::spaces(TipoPessoa(tipo))},
        {std::string("inscricao ") + nome, inicio + 1, inicio + 15, F::zeros(Digitos(coluna(inscricao)), 15)},
        {std::string("nome ") + nome, inicio + 16, inicio + 55, F::spaces(Maiusculas(SemAcentos(coluna(nome))), 40)},
    };
}

}  // namespace

Fonte CepFornecedor(std::size_t inicio, std::size_t quantos) {
    // The offset counts from zero within the CEP, unlike the record positions, which count from 1.
    // (0, 5) gives the CEP proper and (5, 3) its complement: 12345678 is split into 12345 and 678.
    return [inicio, quantos](const Contexto& c) {
        return platform::utf8::substr(core::FormataNumero8(texto(Consulta(c, Q::Arquivo), "CEP_FORNECEDOR")), inicio,
                                      quantos);
    };
}

// Segment J-52 from position 15 on. The first 14 positions are left to the caller, which lets a
// writer with another start of detail put this same body after it.
Linhas CorpoSegmentoJ52() {
    return Linhas{
               {"brancos", 15, 15, F::blank()},
               {"instrucao de movimento", 16, 17, F::literal("00")},
               {"identificacao do registro opcional", 18, 19, F::literal("52")},
           } +
           Pessoa(20, "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_PAGADOR") +
           Pessoa(76, "TIPO_PESSOA_FAVORECIDO", "CNPJ_FAVORECIDO", "RAZAO_SOCIAL_FAVORECIDO", true) +
           Pessoa(132, "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "RAZAO_SOCIAL_SACADOR") +
           Linhas{{"brancos finais", 188, 240, F::blank()}};
}

namespace {

const Registro& segmentoJ52() {
    static const Registro r("segmento J-52", 240, InicioDetalhe(CodigoDoArquivo(), "J") + CorpoSegmentoJ52());
    return r;
}

// Utility bill paid by its barcode. The code is typed data that must be present, and it is padded
// with spaces, not zeros, so a short one is not turned into a different number. Both dates come
// from the bill's own columns.
const Registro& segmentoO() {
    static const Registro r(
        "segmento O", 240,
        InicioDetalhe(CodigoDoArquivo(), "O") + Movimento() +
            Linhas{
                {"codigo de barras", 18, 61,
                 F::spaces(Maiusculas(SemAcentos(ExigidoDoTitulo("CODIGO_BARRA_BOLETO"))), 44)},
                {"nome da concessionaria", 62, 91, F::spaces(NomeFavorecido(), 30)},
                {"data do vencimento", 92, 99, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_BOLETO"))},
                {"data do pagamento", 100, 107, F::zeros(Data(Q::Arquivo, "DATA_PAGAMENTO_BOLETO"))},
                {"valor do pagamento", 108, 122, F::zeros(Valor("VALOR_BRUTO"))},
                {"seu numero", 123, 142, F::spaces(NossoNumero())},
                {"nosso numero", 143, 162, F::spaces(Texto(Q::Arquivo, "NOSSO_NUMERO"), 20)},
                {"brancos", 163, 230, F::blank()},
                {"ocorrencias", 231, 240, F::blank()},
            });
    return r;
}

// This writer's own W: the bank code of the payment, and the seal right after
// the FGTS mark.
const Registro& segmentoW() {
    // Written together with segment O when the item is an FGTS guide. The seal and its digit are
    // padded to 9 and 2 positions, filling 179 to 189 without a gap after the mark 01.
    static const Registro r(
        "segmento W", 240,
        InicioDetalhe(Primeiros(3, Texto(Q::Pagamento, "CODIGO_BANCO")), "W") +
            Linhas{
                {"complemento do registro", 15, 15, F::literal("1")},
                {"uso das informacoes", 16, 16, F::literal("1")},
                {"informacoes complementares", 17, 176, F::blank()},
                {"identificador de tributo", 177, 178, F::literal("01")},
                {"lacre de conectividade social", 179, 187,
                 F::zeros(Texto(Q::Arquivo, "NUMERO_LACRE_CONECT_SOCIAL"), 9)},
                {"digito do lacre", 188, 189, F::zeros(Texto(Q::Arquivo, "DIGITO_LACRE_CONECT_SOCIAL"), 2)},
                {"brancos", 190, 240, F::blank()},
            });
    return r;
}

// Positions 1 to 134, common to the three taxes without a barcode. Each table adds its own lines
// from 135 to 230 and closes with kFimN, so a change in length here moves all three.
Linhas InicioN() {
    return InicioDetalhe(CodigoDoArquivo(), "N") + Movimento() +
           Linhas{
               {"seu numero", 18, 37, F::spaces(NossoNumero())},
               {"nosso numero", 38, 57, F::blank()},
               {"nome do contribuinte", 58, 87, F::spaces(Nome(Q::Arquivo, "NOME_CONTRIBUINTE"), 30)},
               {"data do pagamento", 88, 95, F::zeros(kDataPagamento)},
               {"valor total", 96, 110, F::zeros(Valor("VALOR_BRUTO"))},
               {"codigo da receita", 111, 116, F::spaces(Texto(Q::Arquivo, "CODIGO_RECEITA_TRIBUTO"), 6)},
               {"tipo de identificacao do contribuinte", 117, 118, F::zeros(Texto(Q::Arquivo, "TIPO_CONTRIBUINTE"), 2)},
               {"identificacao do contribuinte", 119, 132, F::zeros(Digitos(Texto(Q::Arquivo, "ID_CONTRIBUINTE")), 14)},
               {"codigo do tributo", 133, 134, F::spaces(Texto(Q::Lote, "MODALIDADE_PAGAMENTO"))},
           };
}

const Linhas kFimN = {{"ocorrencias", 231, 240, F::blank()}};

Fonte MoraEOutras() {
    // Interest and other entities are added before the conversion to cents, since DARF and DARF
    // Simples have a single field for both. The GPS record writes the other entities on their own
    // instead.
    return Centavos([](const Contexto& c) { return valor(c, "VALOR_MORA") + valor(c, "VALOR_OUTRAS_ENTIDADES"); });
}

// DARF: the period takes 8 positions. VALOR_BRUTO is written twice, as the total of the common
// part and as the principal; amountsWritten lists the same columns and has to follow a change made
// here.
const Registro& segmentoN16() {
    // clang-format off
    static const Registro r("segmento N DARF", 240,
                            InicioN() +
                                Linhas{
                                    {"periodo de apuracao", 135, 142, F::zeros(Texto(Q::Arquivo, "EXERCICIO"), 8)},
                                    {"numero de referencia", 143, 159,
                                     F::spaces(Texto(Q::Arquivo, "NUMERO_REFERENCIA_TRIBUTO"), 17)},
                                    {"valor principal", 160, 174, F::zeros(Valor("VALOR_BRUTO"))},
                                    {"valor da multa", 175, 189, F::zeros(Valor("MULTA"))},
                                    {"juros e encargos", 190, 204, F::zeros(MoraEOutras())},
                                    {"data de vencimento", 205, 212,
                                     F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                                    {"brancos", 213, 230, F::blank()},
                                } +
                                kFimN);
    // clang-format on
    return r;
}

// GPS: EXERCICIO is the month of competence and takes 6 positions, against 8 in the two DARF
// records. Fine and interest have no field of their own here.
const Registro& segmentoN17() {
    static const Registro r("segmento N GPS", 240,
                            InicioN() +
                                Linhas{
                                    {"competencia", 135, 140, F::zeros(Texto(Q::Arquivo, "EXERCICIO"), 6)},
                                    {"valor previsto", 141, 155, F::zeros(Valor("VALOR_BRUTO"))},
                                    {"valor de outras entidades", 156, 170, F::zeros(Valor("VALOR_OUTRAS_ENTIDADES"))},
                                    {"atualizacao monetaria", 171, 185, F::literal(std::string(15, '0'))},
                                    {"brancos", 186, 230, F::blank()},
                                } +
                                kFimN);
    return r;
}

const Registro& segmentoN18() {
    static const Registro r(
        "segmento N DARF Simples", 240,
        InicioN() +
            Linhas{
                {"periodo de apuracao", 135, 142, F::zeros(Texto(Q::Arquivo, "EXERCICIO"), 8)},
                {"receita bruta acumulada", 143, 157, F::zeros(Valor("VALOR_RECEITA_BRUTA_ACUMULADA"))},
                {"percentual sobre a receita", 158, 164, F::zeros([](const Contexto& c) {
                     // The share of VALOR_BRUTO in the accumulated revenue, as a percentage with
                     // two implied decimals. 150.00 on 10000.00 is 0.015, times 10000 is 150,
                     // written 0000150, that is 1.50%. Exact halves go to the even digit.
                     const double receita = valor(c, "VALOR_RECEITA_BRUTA_ACUMULADA");
                     // Guards the division. ChecaReceitaBruta18 logs the same condition during the
                     // checks; this throw covers a record that is reached without them.
                     if (receita == 0) throw std::runtime_error(kReceitaBrutaNaoInformada);
                     return platform::FormatFloat("0000000", valor(c, "VALOR_BRUTO") / receita * 10000,
                                                  platform::Rounding::HalfEven);
                 })},
                {"valor principal", 165, 179, F::zeros(Valor("VALOR_BRUTO"))},
                {"valor da multa", 180, 194, F::zeros(Valor("MULTA"))},
                {"juros e encargos", 195, 209, F::zeros(MoraEOutras())},
                {"brancos", 210, 230, F::blank()},
            } +
            kFimN);
    return r;
}

// The generic layout as GravaRegistrosCnab240 and ValoresAusentesDoItem see it. It keeps no data
// of its own: each answer comes from the context or from the shared tables, so a single constant
// object serves every run.
class Generico final : public LeiauteCnab240 {
public:
    std::string CodigoBanco(const Contexto& c) const override {
        return texto(Consulta(c, Q::Parametro), "CODIGO_BANCO");
    }
    const Registro& HeaderArquivo() const override { return headerArquivo(); }
    const Registro& HeaderLote(const Contexto&) const override { return headerLote(); }
    // The pointers lead to local statics, so the caller frees nothing and may keep them. An
    // unknown modality returns an empty list, not an error; the modality check in Checagens is
    // what keeps such an item out of the file.
    std::vector<const Registro*> Segmentos(const std::string& m, const Contexto& c) const override {
        if (em(kCredito, m)) return {&segmentoA(), &segmentoB()};
        if (em(kBoleto, m)) return {&segmentoJ(), &segmentoJ52()};
        if (m == "11") {
            // The mark is read from the current item, so guides and ordinary bills may share a
            // batch of modality 11, and only the guides get the extra segment W.
            if (numero(Consulta(c, Q::Arquivo), "PAGAMENTO_FGTS") == 1) return {&segmentoO(), &segmentoW()};
            return {&segmentoO()};
        }
        if (m == "16") return {&segmentoN16()};
        if (m == "17") return {&segmentoN17()};
        if (m == "18") return {&segmentoN18()};
        return {};
    }
    ValoresItemCnab ValoresItem(const Contexto& c) const override {
        // Hides the unit's source of the same name: this one is the remembered column, read as a
        // date.
        static const ColunaLembrada kDataPagamento("DATA_PAGAMENTO");
        // Today is passed without its time. CalculaValores compares it with the due date, and with
        // the hour left in, a title due tomorrow and one due today would be judged by the time of
        // the run.
        return CalculaValores(Consulta(c, Q::Arquivo), kDataPagamento.em(Consulta(c, Q::Pagamento))->AsDateTime(),
                              diaDe(c.Agora));
    }
};

}  // namespace

const Registros& Tabelas() {
    // Filled by position, in the order in which the struct declares its members. They share one
    // type, so two exchanged entries would compile and put the wrong record in the file.
    static const Registros r{headerArquivo(), headerLote(), segmentoA(),   segmentoB(),   segmentoJ(),  segmentoJ52(),
                             segmentoO(),     segmentoW(),  segmentoN16(), segmentoN17(), segmentoN18()};
    return r;
}

const LeiauteCnab240& Leiaute() {
    static const Generico g;
    return g;
}

// Works out the own number, additions and discounts of one item row. It needs no context, so the
// checks and the records can both call it and reach equal amounts, provided they pass the same
// payment date and day.
ValoresItemCnab CalculaValores(const TDataSet& item, DateTime dataPagamento, DateTime hoje) {
    // Every item is computed for its checks and again for its records.
    static const ColunaLembrada kTipo("TIPO"), kSequencial("SEQUENCIAL_ITEM_PAGAMENTO"), kDespesas("DESPESAS"),
        kTaxaBoleto("TAXA_BOLETO"), kMora("VALOR_MORA"), kMulta("MULTA"), kAbatimento("ABATIMENTO"),
        kDataDesconto("DATA_DESCONTO1"), kDesconto("DESCONTO"), kTipoDesconto("TIPO_DESCONTO"), kBruto("VALOR_BRUTO"),
        kVencimento("DATA_VENCIMENTO_ORIGINAL"), kDescontoDiario("DESCONTO_DIARIO");
    auto numero = [&item](const ColunaLembrada& c) { return c.em(item)->AsFloat(); };
    auto texto = [&item](const ColunaLembrada& c) { return c.em(item)->AsString(); };
    ValoresItemCnab v;
    const std::string tipo = texto(kTipo);
    v.NossoNumero = core::RetiraEspacos(tipo + texto(kSequencial));
    // A row of another type leaves with only its own number; additions and discounts are worked
    // out for type D alone. The number must therefore be set before this line.
    if (tipo != "D") return v;
    v.Acrescimos = numero(kDespesas) + numero(kTaxaBoleto) + numero(kMora) + numero(kMulta);
    v.Descontos = numero(kAbatimento);
    // The discount still holds on its last day, since equal dates pass. What counts is the day of
    // payment, not the day the file is generated.
    if (kDataDesconto.em(item)->AsDateTime() >= dataPagamento) {
        const double desconto = numero(kDesconto);
        // Type P is a percentage of VALOR_BRUTO, anything else an amount: with a gross value of
        // 1000.00 and a DESCONTO of 2, P takes off 20.00 and the others 2.00. It is added to the
        // rebate already in Descontos.
        v.Descontos += texto(kTipoDesconto) != "P" ? desconto : numero(kBruto) * desconto / 100;
    }
    const DateTime vencimento = kVencimento.em(item)->AsDateTime();
    // The daily discount needs a payment no later than the due date and a due date still ahead.
    // The days run from today, not from the payment date: 0.50 a day with 10 days left gives 5.00.
    // Both dates lose their hours before the subtraction, so whole days are counted.
    if (vencimento >= dataPagamento && vencimento > hoje)
        v.Descontos += numero(kDescontoDiario) * (diaDe(vencimento).days() - diaDe(hoje).days());
    return v;
}

// Layout version for positions 14 to 16 of the batch header. It accepts more modalities than
// Generico::Segmentos does, so getting a version does not mean that the modality has segments.
std::string VersaoLeiauteLote(const std::string& modalidade, const std::string& codigoBanco,
                              const std::string& versaoArquivo) {
    // Bank 41 repeats the version of the file, padded to three digits (30 becomes 030); the other
    // banks use 045. The code is compared as text, so it has to arrive as 41, without a leading
    // zero.
    if (em(kCreditoNoHeader, modalidade))
        return codigoBanco == "41" ? remittance::CompletaZeros(versaoArquivo, 3) : "045";
    if (em(kBoleto, modalidade)) return "040";
    if (em(kVersao012, modalidade)) return "012";
    // Reached by an empty modality too. Throwing is better than blanks here, because a header
    // without its version would still look like a complete record.
    throw std::runtime_error(MensagemModalidadeNaoAtendida(modalidade));
}

// Builds the 44 positions as bank (3), currency 9, check digit (1), due factor (4), amount (10)
// and free field (25). Every part is padded to its width, as one short part would shift all that
// follow. The caller names the due date column, used only when the parts were not typed in.
std::string CodigoBarras(const Contexto& c, const char* colunaVencimento) {
    const auto& item = Consulta(c, Q::Arquivo);
    const std::string banco = remittance::CompletaZeros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    // The free field says which bill is paid: a title's barcode never goes without it.
    const std::string campoLivre = remittance::CompletaEspacos(
        platform::utf8::upperAscii(core::RemoveAcentos(remittance::TextoExigidoDoTitulo(item, "CAMPO_LIVRE"))), 25);
    std::string codigo;
    // A document value means the barcode's parts were entered with the item, so its own digit and
    // factor are copied and nothing is computed. Without it, the code is built from the title's
    // due date and VALOR_BRUTO.
    if (numero(item, "VALOR_DOCUMENTO") != 0) {
        codigo = banco + "9" +
                 remittance::CompletaZeros(platform::utf8::substr(texto(item, "DIGITO_CODIGO_BARRA"), 0, 1), 1) +
                 remittance::CompletaZeros(texto(item, "FATOR_VENCIMENTO"), 4) +
                 FormataCentavos(numero(item, "VALOR_DOCUMENTO"), 10) + campoLivre;
    } else {
        // Looked up by name each time because the column varies with the caller; a remembered
        // position would suit only one of them.
        const int fator = FatorVencimento(item.FieldByName(colunaVencimento)->AsDateTime());
        // The 0 holds the place of the check digit until it is known. Bank 237, factor 1000 and
        // 150.00 give 237 9 0 1000 0000015000, followed by the free field.
        codigo = banco + "9" + "0" + remittance::CompletaZeros(std::to_string(fator), 4) +
                 FormataCentavos(numero(item, "VALOR_BRUTO"), 10) + campoLivre;
        // The digit depends on all the other positions, so it comes last and replaces the fifth
        // character, index 4. It has to be a single character, or the code would grow past 44.
        const std::string digito = std::to_string(core::DigitoCodigoBarras(codigo));
        codigo = platform::utf8::substr(codigo, 0, 4) + digito + platform::utf8::substr(codigo, 5);
    }
    return remittance::CompletaZeros(platform::utf8::upperAscii(core::RemoveAcentos(codigo)), 44);
}

using remittance::Generation;

namespace {

// Read once an item for all its checks.
std::string coluna(Generation& g, const char* nome) { return g.TextoDoItem(nome); }

}  // namespace

// For modality 31 only. Both conditions are tested without leaving after the first, so an item may
// log two messages and the user sees everything to correct at once.
void ChecaBoleto31(Generation& g) {
    if (coluna(g, "MODALIDADE_PAGAMENTO") != "31") return;
    const std::string banco = coluna(g, "CODIGO_BANCO_FORNECEDOR");
    // Bank 237 is judged by NOSSO_NUMERO and the others by the free field. Fewer than five
    // characters after the blanks are removed counts as a misread barcode.
    const std::string chave = core::RetiraEspacos(coluna(g, banco == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"));
    if (platform::utf8::length(chave) < 5 || vazio(coluna(g, "DIGITO_CODIGO_BARRA")) ||
        vazio(coluna(g, "CODIGO_INDICE")))
        g.Log("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    if (vazio(coluna(g, "FATOR_VENCIMENTO")))
        g.Log("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

// Tells whether the start of a title number reads as a plain number. Only the first 10 characters
// count, so 1234567890AB passes, while NF123 does not.
bool NumeroTituloValido(const std::string& numeroTitulo) {
    std::string t = platform::utf8::substr(numeroTitulo, 0, 10);
    for (char sep : {'-', '/'}) {
        const auto at = t.find(sep);
        // Removes just the first of each separator. 12345-6/1 becomes 1234561 and passes; 12-34-5
        // keeps its second hyphen and is refused below.
        if (at != std::string::npos) t.erase(at, 1);
    }
    t = core::RetiraEspacos(t);
    // One leading sign is skipped; a sign anywhere else ends in the refusal in the loop.
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    bool digito = false, virgula = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digito = true;
        else if (t[i] == ',' && !virgula)
            virgula = true;
        else
            return false;
    }
    // Without this an empty text, a lone sign or a lone comma would pass, as none of them holds a
    // refused character.
    return digito;
}

// Compares a code by its value, so 0237 equals 237, where a comparison of texts would tell them
// apart.
bool CodigoIgual(const std::string& texto, double esperado) {
    try {
        std::size_t usado = 0;
        const std::string t = core::RetiraEspacos(texto);
        const double v = std::stod(t, &usado);
        // stod stops at the first character it cannot use; requiring the whole text to be consumed
        // refuses 237A. An empty or non-numeric text makes it throw, which the handler turns into
        // false.
        return usado == t.size() && v == esperado;
    } catch (const std::exception&) {
        return false;
    }
}

void ChecaFinalidade(Generation& g) {
    // The host's batch query leaves out items without a service type.
    const std::string f = coluna(g, "FINALIDADE_DOC");
    // The batch header writes this column in positions 10 and 11.
    if (f.empty()) g.Log("Tipo de Serviço \"" + f + "\" inválido ou não preenchido!");
}

// Wallet check for boletos of bank 237 alone. The bank is compared by value, so leading zeros in
// the item's code do not let it escape.
void ChecaCarteira31(Generation& g) {
    if (coluna(g, "MODALIDADE_PAGAMENTO") == "31" && CodigoIgual(coluna(g, "CODIGO_BANCO_FORNECEDOR"), 237) &&
        vazio(coluna(g, "CARTEIRA")))
        g.Log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

void ChecaNumeroTitulo01(Generation& g) {
    const std::string doc = coluna(g, "TIPO_DOCUMENTO");
    // The number is tested only when all the other conditions hold: type D, modality 01 and
    // document type 01 or 03. Other items may have letters in their title number.
    if (coluna(g, "TIPO") == "D" && coluna(g, "MODALIDADE_PAGAMENTO") == "01" && (doc == "01" || doc == "03") &&
        !NumeroTituloValido(coluna(g, "NUMERO_TITULO")))
        g.Log(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
            "válido!");
}

void ChecaReceitaBruta18(Generation& g) {
    // Keeps the zero from reaching segmentoN18, whose division would throw while the file is being
    // written. Here it becomes a message on the item instead.
    if (coluna(g, "MODALIDADE_PAGAMENTO") == "18" && numero(g.Q_Arquivo(), "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
        g.Log(kReceitaBrutaNaoInformada);
}

namespace {

// The item checks in the order they run, which is also the order of their messages. The hooks
// capture nothing and work only on the Generation they receive, so the list can be kept from one
// run to the next.
std::vector<remittance::GenerationHook> Checagens() {
    return {
        remittance::checks::TituloLiquidado,
        remittance::checks::Modalidade,
        [](Generation& g) {
            const std::string m = coluna(g, "MODALIDADE_PAGAMENTO");
            // A modality without segments here would reach the file as a counted, unwritten item.
            if (!vazio(m) && !em(kCredito, m) && !em(kBoleto, m) && !em(kTributo, m) && m != "11")
                g.Log(MensagemModalidadeNaoAtendida(m));
        },
        ChecaFinalidade,
        [](Generation& g) {
            // Only credits and boletos write the supplier's bank, in segment A or in the barcode;
            // bills and taxes pass without it.
            const std::string m = coluna(g, "MODALIDADE_PAGAMENTO");
            if ((em(kCredito, m) || em(kBoleto, m)) && vazio(coluna(g, "CODIGO_BANCO_FORNECEDOR")))
                g.Log("Código banco fornecedor incorreto!");
        },
        [](Generation& g) {
            // Modality 02 is not in kCredito, so the following hook does not reach it. Agency and
            // its digit are asked for here, the account is not.
            if (coluna(g, "MODALIDADE_PAGAMENTO") == "02" &&
                (vazio(coluna(g, "CODIGO_AGENCIA_FORNECEDOR")) || vazio(coluna(g, "DIGITO_AGENCIA_FORNECEDOR"))))
                g.Log("Verifique a Agencia e dígito da Agência!");
        },
        [](Generation& g) {
            if (!em(kCredito, coluna(g, "MODALIDADE_PAGAMENTO"))) return;
            for (const char* c :
                 {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"})
                if (vazio(coluna(g, c))) {
                    g.Log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
                    // Leaves at the first empty column, since the message already names all four;
                    // going on would repeat it for each one missing.
                    return;
                }
        },
        ChecaCarteira31,
        ChecaBoleto31,
        ChecaNumeroTitulo01,
        ChecaReceitaBruta18,
        [](Generation& g) {
            // These belong to the account's registration, not to the item. The file header takes
            // positions 164 to 171 from them, and there an empty value would turn into zeros.
            const auto& p = g.Q_Parametro();
            if (vazio(texto(p, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR")) || vazio(texto(p, "DENSIDADE_GRAVACAO_PAGFOR")))
                g.Log(
                    "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                    "corretamente no Cadastro do Banco " +
                    texto(p, "CODIGO_BANCO"));
        },
    };
}

}  // namespace

// Puts together the hooks and settings that make GeraRemessa produce this layout. All that varies
// from run to run reaches the hooks through the Generation, which is why the profile can be built
// once and reused.
remittance::WriterProfile Perfil() {
    remittance::WriterProfile p;
    p.programTag = "/*PRG #7863*/";
    p.extension = ".REM";
    p.emptyPaymentTest = remittance::EmptyPaymentTest::None;
    // The frame deletes a file whose records raised; the error goes on to the caller.
    p.writeFailure = remittance::WriteFailure::Propagate;
    p.cnpjCpfGate = remittance::CnpjCpfGate::Never;
    p.valorTotalFromItems = false;
    p.itemChecks = Checagens();
    // Lists the amounts the item's segments will write. It mirrors the tables above: a money field
    // added to a segment, or given another source, has to be changed here as well.
    p.amountsWritten = [](Generation& g) {
        const auto& item = g.Q_Arquivo();
        // The values the missing-values check computed for this item, if it did.
        const ValoresItemCnab* lembrado = std::any_cast<ValoresItemCnab>(&g.DoItem());
        // The pointer form of any_cast gives null when DoItem is empty or holds another type, and
        // then the values are computed again. Today is cut to its date as in
        // Generico::ValoresItem, so both ways give the same result.
        const ValoresItemCnab v =
            lembrado ? *lembrado : CalculaValores(item, g.DataPagamento(), remittance::Agora().dateOnly());
        const double bruto = numero(item, "VALOR_BRUTO");
        std::vector<double> escritos{bruto};
        // The columns the item's segments write as they are; the additions
        // and discounts only where a segment writes them (B the discounts of
        // a credit, J both), so a negative one the written amounts absorb is sent.
        const std::string m = g.TextoDoItem("MODALIDADE_PAGAMENTO");
        if (em(kCredito, m)) escritos.push_back(v.Descontos);
        if (em(kBoleto, m)) escritos.insert(escritos.end(), {v.Acrescimos, v.Descontos});
        auto escreve = [&](std::initializer_list<const char*> colunas) {
            for (const char* c : colunas) escritos.push_back(numero(item, c));
        };
        // The sum is listed, not its two parts, because MoraEOutras writes only the sum: interest
        // of -1.00 with other entities of 3.00 reaches the record as 2.00.
        auto moraEOutras = [&] { return numero(item, "VALOR_MORA") + numero(item, "VALOR_OUTRAS_ENTIDADES"); };
        if (em(kCredito, m)) {
            escreve({"ABATIMENTO", "VALOR_MORA"});
        } else if (em(kBoleto, m)) {
            // The nominal value of segment J, by the same formula as its positions 100 to 114.
            // VALOR_DOCUMENTO joins it because the barcode carries that amount when it is not
            // zero.
            escritos.push_back(bruto - v.Acrescimos + v.Descontos);
            escreve({"VALOR_DOCUMENTO"});
        } else if (m == "16") {
            escreve({"MULTA"});
            escritos.push_back(moraEOutras());
        } else if (m == "17") {
            // The GPS record has no field for fine or interest, so neither is listed.
            escreve({"VALOR_OUTRAS_ENTIDADES"});
        } else if (m == "18") {
            escreve({"VALOR_RECEITA_BRUTA_ACUMULADA", "MULTA"});
            escritos.push_back(moraEOutras());
        }
        return escritos;
    };
    // The total on the password screen starts again from zero before the checks, so nothing of an
    // earlier run stays in it.
    p.beforeChecks = [](Generation& g) { g.Senha().SetValorTotalRemessa(0); };
    p.onFileCreated = ZeraTotaisArquivo;
    // Both headers identify the company by its CNPJ, agency and account, so these three are
    // required of the paying account.
    p.contaExigida = {remittance::kCnpjEmpresa, remittance::kAgenciaEmpresa, remittance::kContaEmpresa};
    p.valoresAusentes = [](Generation& g) {
        std::optional<ValoresItemCnab> valores;
        // The values come back through the last argument and remain unset if they were not needed.
        // When present they are kept in DoItem, where amountsWritten finds them without computing
        // them again.
        auto ausentes = ValoresAusentesDoItem(Leiaute(), g, &valores);
        if (valores) g.DoItem() = std::move(*valores);
        return ausentes;
    };
    p.writeRecords = [](Generation& g) { GravaRegistrosCnab240(Leiaute(), g); };
    return p;
}

}  // namespace generico

void GeraPagamentoEletronicoCNAB240(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                    platform::host::TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built at the first call and kept for the following ones. It is constant and holds nothing of
    // a particular run; the two screens are passed anew each time.
    static const remittance::WriterProfile perfil = generico::Perfil();
    remittance::GeraRemessa(envio, senha, perfil);
}

}  // namespace cnab240
