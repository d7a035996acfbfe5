/*
 * Defines the Itaú detail records A, B, J, J-52 and O as tables that give each range of the 240
 * positions a source. Shared pieces for the start and end of a record are joined with the part
 * that differs, and the result is kept in a function-local static built on first use. Since a
 * table outlives the item that first needed it, whatever depends on the item or its batch is
 * decided inside a source, from the Contexto. SegmentoA, SegmentoJ and SegmentoJ52 pick between
 * whole tables by the batch's modality, and segment A also by the supplier's bank. Pieces joined
 * with + must meet without gap or overlap.
 */
#include "cnab240/U_SegmentosPagamentoItau.h"

#include <stdexcept>

#include "cnab240/U_GeraPagamentoEletronicoItau.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"

namespace cnab240::itau {

namespace {

std::string coluna(const Contexto& c, const char* nome) {
    return Consulta(c, Q::Arquivo).FieldByName(nome)->AsString();
}
double valor(const Contexto& c, const char* nome) { return Consulta(c, Q::Arquivo).FieldByName(nome)->AsFloat(); }

// Tests the batch's modality, not a column of the item. The match is on exact text, so "2" does
// not count as "02".
bool modalidadeEm(const Contexto& c, std::initializer_list<const char*> codigos) {
    const std::string m = ModalidadeDoLote(c);
    for (const char* codigo : codigos)
        if (m == codigo) return true;
    return false;
}

// The text when the batch is of one of those modalities, otherwise the other.
Fonte PorModalidade(std::initializer_list<const char*> codigos, Fonte sim, Fonte nao) {
    // The codes are copied because an initializer_list does not own its elements: the array behind
    // a braced argument is gone by the time the source runs.
    std::vector<std::string> lista(codigos.begin(), codigos.end());
    // Which branch will run is unknown while the table is built, so the result counts as able to
    // refuse if either branch is. This has to be worked out before the two sources are moved into
    // the lambda.
    const bool recusa = PodeRecusar(sim) || PodeRecusar(nao);
    return Derivada(recusa, [lista, sim = std::move(sim), nao = std::move(nao)](const Contexto& c) {
        const std::string m = ModalidadeDoLote(c);
        for (const auto& codigo : lista)
            if (m == codigo) return sim(c);
        return nao(c);
    });
}

Fonte Coluna(const char* nome) { return Texto(Q::Arquivo, nome); }

// Compares the bank code as a number, so "341" and "0341" both match. An empty or non-numeric code
// makes std::stod throw and counts as another bank.
bool bancoItau(const Contexto& c) {
    const std::string banco = core::RetiraEspacos(coluna(c, "CODIGO_BANCO_FORNECEDOR"));
    try {
        std::size_t usado = 0;
        const double n = std::stod(banco, &usado);
        // std::stod stops at the first character it cannot use. Comparing the count with the
        // length rejects "341-7", where three of five characters are read.
        return usado == banco.size() && n == 341;
    } catch (const std::exception&) {
        return false;
    }
}

// Applies to the records begun with inicio. Segment B has the PIX key type at 15-17 and so calls
// InicioDetalhe directly.
const Linhas kCabecalho = {{"tipo de movimento e instrucao", 15, 17, F::literal("000")}};

Linhas inicio(const char* segmento) { return InicioDetalhe(Fixo("341"), segmento) + kCabecalho; }

// Positions 1-20 of segment A.
Linhas inicioA() {
    // Positions 18-20 are the last ones common to the three versions of segment A; what follows at
    // 21-43 depends on where the money goes.
    return inicio("A") + Linhas{{"camara", 18, 20, F::zeros(PorModalidade({"45"}, Fixo("009"), Fixo("000")))}};
}

// Positions 44-240 of segment A.
Linhas fimA() {
    // The amount is the gross value, where segments J and O use ValorPagamento. The ISPB and the
    // form of initiation are filled for both PIX modalities, "45" and "47"; other modalities hand
    // the ISPB field an empty text and the form "00". The favoured party's inscription is
    // mandatory whatever the modality.
    return {
        {"nome do favorecido", 44, 73, F::spaces(NomeFavorecido(), 30)},
        {"seu numero", 74, 93, F::spaces(NossoNumero())},
        {"data do pagamento", 94, 101, F::zeros(Data(Q::Arquivo, "DATA_PAGAMENTO_SEM_FORMATO"))},
        {"tipo da moeda", 102, 104, F::literal("009")},
        {"codigo ispb", 105, 112, F::zeros(PorModalidade({"45", "47"}, Coluna("CODIGO_ISPB"), Fixo("")))},
        {"forma de iniciacao", 113, 114, F::zeros(PorModalidade({"45", "47"}, Fixo("04"), Fixo("00")))},
        {"zeros", 115, 119, F::literal("00000")},
        {"valor do pagamento", 120, 134, F::zeros(Centavos(15, ValorBruto))},
        {"nosso numero", 135, 154, F::blank()},
        {"data efetiva", 155, 162, F::literal("00000000")},
        {"valor efetivo", 163, 177, F::literal(std::string(15, '0'))},
        {"finalidade", 178, 197, F::blank()},
        {"documento", 198, 203, F::literal("000000")},
        {"inscricao do favorecido", 204, 217, F::zeros(Digitos(ExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
        {"brancos", 218, 229, F::blank()},
        {"aviso ao favorecido", 230, 230, F::literal("0")},
        {"ocorrencias", 231, 240, F::blank()},
    };
}

// A payment or administrative cheque and a payment order carry no account.
const std::initializer_list<const char*> kSemConta = {"02", "10"};
// Must test the same list that the account field passes to PorModalidade, so that account and
// check digit are zeroed together.
bool semConta(const Contexto& c) { return modalidadeEm(c, kSemConta); }

// The destination of a credit, which it cannot go without; a QR payment
// finds its own in the QR code.
Fonte Destino(const char* nome) { return PorModalidade({"47"}, Coluna(nome), Exigido(Q::Arquivo, nome)); }

}  // namespace

// Fits the check digit to the two positions 42-43 of the other-bank account. "12X" is cut to "12",
// a single "7" becomes " 7" so that it sits at 43, and an empty digit stays empty. Lengths are
// counted in characters and not bytes, so a cut never splits a UTF-8 character.
std::string DigitoContaOutroBanco(const std::string& digito) {
    const std::string d = core::RetiraEspacos(digito);
    const std::size_t n = platform::utf8::length(d);
    if (n >= 2) return platform::utf8::substr(d, 0, 2);
    if (n == 1) return " " + d;
    return "";
}

// Leaves 21-43 blank because a payment by key names no bank or account here; the key itself
// travels in segment B at 128-227.
const Registro& SegmentoAPix() {
    static const Registro r("segmento A PIX", 240,
                            inicioA() + Linhas{{"banco e conta do favorecido", 21, 43, F::blank()}} + fimA());
    return r;
}

// Splits 21-43 for an account at Itaú: four digits of branch, five of account and one check digit,
// with fixed fillers between them. A missing branch or account refuses the item, except where
// Destino or the cheque modalities allow it.
const Registro& SegmentoAItau() {
    static const Registro r(
        "segmento A conta Itau", 240,
        inicioA() +
            Linhas{
                {"banco favorecido", 21, 23, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                {"zero", 24, 24, F::literal("0")},
                {"agencia favorecido", 25, 28, F::zeros(Destino("CODIGO_AGENCIA_FORNECEDOR"), 4)},
                {"branco", 29, 29, F::blank()},
                {"zeros", 30, 36, F::literal("0000000")},
                {"conta favorecido", 37, 41,
                 F::zeros(PorModalidade(kSemConta, Fixo("00000"), Destino("CONTA_CORRENTE")))},
                {"branco da conta", 42, 42, F::blank()},
                {"digito conta favorecido", 43, 43, F::spaces([](const Contexto& c) {
                     // Cheques and payment orders get "0" to go with their zeroed account.
                     // Otherwise the field has room for one character, so the first is taken, and
                     // an empty column gives a blank.
                     return semConta(c)
                                ? std::string("0")
                                : platform::utf8::substr(core::RetiraEspacos(coluna(c, "DIGITO_CONTA_CORRENTE")), 0, 1);
                 })},
            } +
            fimA());
    return r;
}

// Uses the same 23 positions as the Itaú version but with a five-digit branch, a twelve-digit
// account and two positions for the check digit.
const Registro& SegmentoAOutroBanco() {
    static const Registro r("segmento A outro banco", 240,
                            inicioA() +
                                Linhas{
                                    {"banco favorecido", 21, 23, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                                    {"agencia favorecido", 24, 28, F::zeros(Destino("CODIGO_AGENCIA_FORNECEDOR"), 5)},
                                    {"branco", 29, 29, F::blank()},
                                    {"conta favorecido", 30, 41, F::zeros(Destino("CONTA_CORRENTE"), 12)},
                                    {"digito conta favorecido", 42, 43, F::spaces([](const Contexto& c) {
                                         return DigitoContaOutroBanco(coluna(c, "DIGITO_CONTA_CORRENTE"));
                                     })},
                                } +
                                fimA());
    return r;
}

// Modality "45" is tested first, so the supplier's bank plays no part in a payment by key, even
// when it is 341. Modality "47" goes on to the bank test and gets an account layout, in which
// Destino lets branch and account be empty.
const Registro& SegmentoA(const Contexto& c) {
    if (ModalidadeDoLote(c) == "45") return SegmentoAPix();
    return bancoItau(c) ? SegmentoAItau() : SegmentoAOutroBanco();
}

// One table for PIX by key and for the rest: the modality decides whether 15-17 holds a key type
// and whether 128-227 holds the key or the supplier's e-mail. The key is required for "45", while
// a missing e-mail refuses nothing.
const Registro& SegmentoB() {
    static const Registro r(
        "segmento B", 240,
        InicioDetalhe(Fixo("341"), "B") +
            Linhas{
                {"tipo de chave", 15, 17, F::spaces(PorModalidade({"45"}, Coluna("TIPO_CHAVE"), Fixo("")))},
                {"tipo de inscricao do favorecido", 18, 18, F::zeros(TipoPessoa("TIPO_PESSOA_FAVORECIDO"))},
                {"inscricao do favorecido", 19, 32, F::zeros(Digitos(ExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
                {"logradouro", 33, 62, F::spaces(Limpo(Q::Arquivo, "ENDERECO_FORNECEDOR"), 30)},
                {"brancos", 63, 82, F::blank()},
                {"bairro", 83, 97, F::spaces(Limpo(Q::Arquivo, "BAIRRO_FORNECEDOR"), 15)},
                {"cidade", 98, 117, F::spaces(Limpo(Q::Arquivo, "CIDADE_FORNECEDOR"), 20)},
                {"cep", 118, 125, F::zeros(CepFornecedor())},
                {"estado", 126, 127, F::spaces(Maiusculas(Coluna("UF_FORNECEDOR")))},
                // The key is written whole; the e-mail is cut to its field.
                {"chave pix ou e-mail", 128, 227,
                 F::spaces(PorModalidade({"45"}, Maiusculas(Exigido(Q::Arquivo, "CHAVE_PIX")),
                                         Primeiros(100, Limpo(Q::Arquivo, "EMAIL_FORNECEDOR"))))},
                {"brancos finais", 228, 240, F::blank()},
            });
    return r;
}

// Writes the record itself, whereas the Segmento functions return a table for the caller to write.
void GravaSegmentoBItau(const Contexto& c) { Grava(SegmentoB(), c); }

namespace {

// Positions 62-240 of segment J.
Linhas fimJ() {
    // ValorPagamento fills both 100-114 and 153-167, so a change to it moves the two amounts
    // together. The discount comes from c.Item, which must already hold the current item's values
    // when the record is written, while interest and penalty are added straight from the query.
    return {
        {"nome do cedente", 62, 91, F::spaces(NomeFavorecido(), 30)},
        {"data do vencimento", 92, 99, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
        {"valor do titulo", 100, 114, F::zeros(Centavos(15, ValorPagamento))},
        {"descontos", 115, 129, F::zeros(Centavos(15, [](const Contexto& c) { return c.Item->Descontos; }))},
        {"mora e multa", 130, 144,
         F::zeros(Centavos(15, [](const Contexto& c) { return valor(c, "VALOR_MORA") + valor(c, "MULTA"); }))},
        {"data do pagamento", 145, 152, F::zeros(DataPagamento())},
        {"valor do pagamento", 153, 167, F::zeros(Centavos(15, ValorPagamento))},
        {"zeros", 168, 182, F::literal(std::string(15, '0'))},
        {"seu numero", 183, 202, F::spaces(Nome(Q::Arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"), 20)},
        {"brancos", 203, 240, F::blank()},
    };
}

}  // namespace

// Positions 18-61 rebuild the 44 digits of the barcode from its parts: 3 for the bank, 1 for the
// currency, 1 for the check digit, 4 for the due date factor, 10 for the amount and 25 for the
// free field. The free field is mandatory.
const Registro& SegmentoJBoleto() {
    static const Registro r(
        "segmento J boleto", 240,
        inicio("J") +
            Linhas{
                {"banco do codigo de barras", 18, 20, F::zeros(Coluna("CODIGO_BANCO_FORNECEDOR"))},
                {"moeda", 21, 21, F::literal("9")},
                {"digito do codigo de barras", 22, 22, F::zeros(Coluna("DIGITO_CODIGO_BARRA"), 1)},
                {"fator de vencimento", 23, 26, F::zeros(Coluna("FATOR_VENCIMENTO"))},
                {"valor do documento", 27, 36,
                 F::zeros(Centavos(10, [](const Contexto& c) { return valor(c, "VALOR_DOCUMENTO"); }))},
                {"campo livre", 37, 61, F::spaces(Maiusculas(SemAcentos(ExigidoDoTitulo("CAMPO_LIVRE"))))},
            } +
            fimJ());
    return r;
}

// Zeros take the place of the 44 barcode digits, so that fimJ still starts at 62.
const Registro& SegmentoJPix() {
    static const Registro r(
        "segmento J PIX", 240,
        inicio("J") + Linhas{{"codigo de barras", 18, 61, F::literal(std::string(44, '0'))}} + fimJ());
    return r;
}

// Makes the same test as SegmentoJ52. The two must agree, or an item would get a boleto's J
// followed by a PIX J-52, or the reverse.
const Registro& SegmentoJ(const Contexto& c) {
    return ModalidadeDoLote(c) == "47" ? SegmentoJPix() : SegmentoJBoleto();
}

namespace {

// The beneficiary (`exigida`) is who is paid: a title's record never goes
// without its CPF/CNPJ and name.
Linhas pessoa(int inicio, const char* tipo, const char* inscricao, const char* nome, bool exigida = false) {
    // This lambda hides the file's coluna inside the function: it returns a source for the table,
    // not the text of the current row.
    auto coluna = [exigida](const char* c) { return exigida ? ExigidoDoTitulo(c) : Coluna(c); };
    // A person takes 56 positions: 1 for the type, 15 for the inscription and 40 for the name.
    // Starting at 20, these are 20, 21-35 and 36-75, so the next person starts at 76 and a third
    // at 132.
    return {
        {std::string("tipo de inscricao ") + nome, inicio, inicio, F::zeros(TipoPessoa(tipo))},
        {std::string("inscricao ") + nome, inicio + 1, inicio + 15, F::zeros(Digitos(coluna(inscricao)), 15)},
        {std::string("nome ") + nome, inicio + 16, inicio + 55, F::spaces(Maiusculas(SemAcentos(coluna(nome))), 40)},
    };
}

// Positions 1-131 of J-52: the payer and the beneficiary.
Linhas inicioJ52() {
    // Ends at 131, because 76 + 55 = 131. Both J-52 versions continue from 132.
    return inicio("J") + Linhas{{"registro opcional", 18, 19, F::literal("52")}} +
           pessoa(20, "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_PAGADOR") +
           pessoa(76, "TIPO_PESSOA_FAVORECIDO", "CNPJ_FAVORECIDO", "RAZAO_SOCIAL_FAVORECIDO", true);
}

}  // namespace

// The third person fills 132-187 and is optional, so a title without one is not refused for it.
// Blanks complete the record.
const Registro& SegmentoJ52Boleto() {
    static const Registro r("segmento J-52 boleto", 240,
                            inicioJ52() +
                                pessoa(132, "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "RAZAO_SOCIAL_SACADOR") +
                                Linhas{{"brancos", 188, 240, F::blank()}});
    return r;
}

// The widths here are those of kTamanhoQrCode (132-208, 77 characters) and kTamanhoChavePix
// (209-240, 32 characters), so a change to a field needs the same change to its constant. The QR
// code is required and the key may be missing.
const Registro& SegmentoJ52Pix() {
    static const Registro r("segmento J-52 PIX", 240,
                            inicioJ52() + Linhas{
                                              {"qr code", 132, 208, F::spaces(Exigido(Q::Arquivo, "PIX_QRCODE"))},
                                              {"chave pix", 209, 240, F::spaces(Coluna("CHAVE_PIX"))},
                                          });
    return r;
}

const Registro& SegmentoJ52(const Contexto& c) {
    return ModalidadeDoLote(c) == "47" ? SegmentoJ52Pix() : SegmentoJ52Boleto();
}

// The digitable line identifies the bill and is the one column whose absence refuses the item
// through ExigidoDoTitulo. The expected and the paid amount both come from ValorPagamento, so they
// are equal in the record.
const Registro& SegmentoO() {
    static const Registro r(
        "segmento O", 240,
        // clang-format off
        inicio("O") +
            Linhas{
                {"linha digitavel", 18, 65, F::spaces(ExigidoDoTitulo("LINHA_DIGITAVEL_BOLETO"), 48)},
                {"nome do contribuinte", 66, 95, F::spaces(Coluna("NOME_CONTRIBUINTE"), 30)},
                {"data do vencimento", 96, 103, F::zeros(Data(Q::Arquivo, "DATA_VENCIMENTO_SEM_FORMATO"))},
                {"moeda", 104, 106, F::literal("REA")},
                {"valor previsto", 107, 121, F::zeros(Centavos(15, ValorPagamento))},
                {"valor do pagamento", 122, 136, F::zeros(Centavos(15, ValorPagamento))},
                {"data do pagamento", 137, 144, F::zeros(DataPagamento())},
                {"zeros", 145, 159, F::literal(std::string(15, '0'))},
                {"brancos", 160, 174, F::blank()},
                {"seu numero", 175, 194, F::spaces(NossoNumero())},
                {"brancos finais", 195, 240, F::blank()},
            });
    // clang-format on
    return r;
}

}  // namespace cnab240::itau
