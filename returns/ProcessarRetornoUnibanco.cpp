/*
 * Turns Unibanco's records of types 1 and 2 into result rows. executa() goes through the lines
 * after the header, and registro() picks a column table by type and kind, finds the payment by its
 * own number and writes the row. campoTotal() and situacao() read back fields of that same row, so
 * they must run after the columns they depend on. Layout differences sit in the Leiaute constants,
 * which keeps the writing code common to the four layouts.
 */
#include "returns/ProcessarRetornoUnibanco.h"

#include <array>
#include <string>
#include <vector>

#include "core/LocalClock.h"
#include "platform/db/DbCommon.h"

namespace returns {

namespace {

const std::vector<std::string> kSqlItem = {
    "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
    "torvo_fin.item_pagamento_eletronico ",
    " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};

const LeiauteRetorno& kLeiaute = kLeiauteUnibanco;

enum class Forma {
    Tipo1,    // bank/agency/account-digit/name
    Banco,    // bank/agency-digit/account-digit
    Nome,     // bank/name
    Tributo,  // 409/DARF/name or 409/GPS/name by position 334
};

// Where one record layout keeps its fields; {0, 0} is not written.
struct Leiaute {
    Campo nosso, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    Campo valorDocumento, valorPagamento, vencimento, pagamento;
    std::array<Campo, 5> codigos;  // all absent: the five codes emptied
    Forma forma;
    std::array<const char*, 2> processa;  // status codes that mark the row for processing
    bool anoMesDia = false;               // dates YYMMDD rather than DDMMYY
    bool semConta = false;                // agency, account and its digit emptied
    bool banco409 = false;                // the bank is Unibanco itself
};

// Type 1 names no code columns, so its IR fields are blank and situacao() cannot reject such a
// row. The row becomes OK with status 17 or 22, and otherwise stays without a status.
const Leiaute kTipo1 = {{273, 282}, {165, 194}, {215, 217}, {195, 198}, {}, {199, 204},   {205, 205},
                        {405, 417}, {488, 500}, {399, 404}, {378, 383}, {}, Forma::Tipo1, {"17", "22"}};
// The pairs are not contiguous: columns 390 to 399 lie between the third and the fourth.
const std::array<Campo, 5> kCodigos = {Campo{384, 385}, {386, 387}, {388, 389}, {400, 401}, {402, 403}};
// A single status code marks these rows, so 52 fills both places of processa.
const Leiaute kTipo2 = {{79, 93}, {106, 135}, {44, 47},   {48, 51},   {324, 324}, {52, 61},     {325, 325},
                        {66, 78}, {66, 78},   {253, 258}, {351, 356}, kCodigos,   Forma::Banco, {"52", "52"}};
// This kind has no agency or account columns, and the last flag blanks those fields. Its codes
// skip column 382, and the payment date is at 100 to 105.
const Leiaute kTipo2Especie9 = {
    {231, 245},  {106, 135},   {44, 47},   {},
    {},          {},           {},         {66, 78},
    {66, 78},    {253, 258},   {100, 105}, {Campo{378, 379}, {380, 381}, {383, 384}, {385, 386}, {387, 388}},
    Forma::Nome, {"52", "52"}, false,      true};
// One pair serves as due date and payment date, read as YYMMDD. The bank column is absent, so the
// 409 that registro() writes first stays in the row.
const Leiaute kTipo2Especie6 = {{357, 367},     {13, 42},     {},       {2, 5},     {},         {6, 11},
                                {12, 12},       {66, 78},     {66, 78}, {351, 356}, {351, 356}, kCodigos,
                                Forma::Tributo, {"52", "52"}, true,     false,      true};

const Leiaute* leiaute(const std::string& tipo, const std::string& especie) {
    if (tipo == "1") return &kTipo1;
    if (especie == "9") return &kTipo2Especie9;
    if (especie == "6") return &kTipo2Especie6;
    // The size test protects especie[0] from an empty field. Kinds 0 to 4, 7 and 8 share this
    // layout; 5 has none.
    if (especie.size() == 1 && std::string("0123478").find(especie[0]) != std::string::npos) return &kTipo2;
    return nullptr;  // never matched, though it counts
}

// A two-digit year in the 100 years that start 50 years before today's.
int AnoDeDoisDigitos(int ano, int anoCorrente) {
    // With 2025 as the current year, base is 1975 and the window runs to 2074. The integer
    // division gives 1900, so 80 becomes 1980 and stays, while 30 becomes 1930, falls before the
    // base and moves to 2030. ano must lie between 0 and 99.
    const int base = anoCorrente - 50;
    int completo = base / 100 * 100 + ano;
    if (completo < base) completo += 100;
    return completo;
}

// Six digits as the text the short date format reads; nothing when they are
// not six digits.
std::optional<std::string> dataSeisDigitos(const std::string& f, bool anoMesDia) {
    if (f.size() != 6) return std::nullopt;
    // Checking the digits here means that stoi below cannot fail. Day and month ranges are not
    // checked: 320125 passes and is left to the date conversion.
    for (char c : f)
        if (c < '0' || c > '9') return std::nullopt;
    const std::string yy = anoMesDia ? f.substr(0, 2) : f.substr(4, 2);
    const int ano = AnoDeDoisDigitos(std::stoi(yy), core::AgoraLocal().parts().year);
    // 240315 with anoMesDia and 150324 without it both give day 15, month 03 of year 24.
    return anoMesDia ? DiaMesAno(f.substr(4, 2), f.substr(2, 2), std::to_string(ano))
                     : DiaMesAno(f.substr(0, 2), f.substr(2, 2), std::to_string(ano));
}

class LeituraUnibanco {
public:
    explicit LeituraUnibanco(platform::host::TF_Processar_Retorno& t) : t_(t), q_(t.Q_Retorno()) {}

    void executa() {
        const std::vector<std::string> linhas = IniciaLeitura(t_, kLeiaute);
        // The header's own code tells a remittance from a return.
        if (!linhas.empty() && Posicoes(linhas[0], 2, 2) == "1") RecusaArquivoDeRemessa(t_);
        int n = 0;
        // The first line is the header; no line bound.
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            const std::string tipo = Bruto(linhas[i], {1, 1});
            // Other record types are passed over before the width check, so their length does not
            // matter.
            if (tipo != "1" && tipo != "2") continue;
            ConfereLargura(linhas[i], i + 1, kLeiaute.largura);
            // i starts at 0 for the header, so i + 1 is the line number as a person counts it in
            // the file.
            posicao_ = {i + 1, ""};
            NaPosicao(posicao_, [&] { registro(linhas[i], tipo, n); });
            // Counts the records of types 1 and 2 even when registro() writes nothing, so the IDs
            // can have gaps: if the second of three is not found, the rows are 1 and 3.
            ++n;
        }
        q_.First();
        t_.b_processa().SetEnabled(true);
    }

private:
    void registro(const std::string& l, const std::string& tipo, int n) {
        // Column 65 is the kind in type 2 records; type 1 passes an empty text, because leiaute()
        // settles it by type alone.
        const Leiaute* lay = leiaute(tipo, tipo == "2" ? Bruto(l, {65, 65}) : std::string());
        if (!lay) return;
        const std::string nosso = Texto(l, lay->nosso);
        const std::optional<double> chave = NumeroOuNada(nosso);
        if (!chave) return;
        const std::optional<Achado> achado = Localiza(kSqlItem, "sequencial", *chave);
        // The look-up comes before the repeat test, so a key that was not found is not remembered.
        // The key is compared as a number, and leading zeros do not make a second one.
        if (!achado || !vistos_.primeiraVez("D:" + platform::Value(*chave).toString())) return;

        NovaLinha(q_, [&] {
            f("ID").SetAsInteger(n + 1);
            f("NUMERO_PAGAMENTO").SetAsString(nosso);
            texto("FORNECEDOR", l, lay->fornecedor);
            // Goes before the bank column is copied: texto() skips an absent column and so leaves
            // this value standing.
            if (lay->banco409) f("BANCO").SetAsInteger(409);
            texto("BANCO", l, lay->banco);
            // These fields need a step of their own because texto() writes nothing for an absent
            // column.
            if (lay->semConta)
                for (const char* c : {"AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}) f(c).SetAsString("");
            texto("AGENCIA", l, lay->agencia);
            texto("DIGITO_AGENCIA", l, lay->digitoAgencia);
            texto("CONTA_CORRENTE", l, lay->conta);
            texto("DIGITO_CONTA_CORRENTE", l, lay->digitoConta);
            // Builds its text from the bank, account and supplier fields, so it cannot move above
            // them.
            campoTotal(*lay, l);
            // Amounts are in cents without a separator: 0000000150075 gives 1500.75.
            f("VALOR_DOCUMENTO").SetAsFloat(Numero(Bruto(l, lay->valorDocumento)) / 100);
            f("VALOR_PAGAMENTO").SetAsFloat(Numero(Bruto(l, lay->valorPagamento)) / 100);
            const std::string status = Bruto(l, {376, 377});
            // The result goes into PROCESSAR and is also what lets situacao() mark the row OK.
            const bool processar = status == lay->processa[0] || status == lay->processa[1];
            f("PROCESSAR").SetAsInteger(processar ? 1 : 0);
            const char* nomes[] = {"IR1", "IR2", "IR3", "IR4", "IR5"};
            // IR1 has to be in the row before situacao() runs, since that field decides a
            // rejection.
            for (std::size_t i = 0; i < 5; ++i) f(nomes[i]).SetAsString(Texto(l, lay->codigos[i]));
            f("TIPO").SetAsString("D");
            f("TIPO_DOCUMENTO").SetAsString("00");
            f("FORMA_PAGAMENTO").SetAsString("");
            f("NUMERO_TITULO").SetAsString(achado->titulo.toString());
            f("ID_TITULO_PAGAR_MODALIDADE").SetValue(achado->modalidade);
            const std::string vencimento = Bruto(l, lay->vencimento);
            if (vencimento != "000000") {
                // Text that is not six digits leaves the due date unwritten; six digits that the
                // field refuses as a date clear it. The row is kept in both cases.
                const std::optional<std::string> v = dataSeisDigitos(vencimento, lay->anoMesDia);
                try {
                    if (v) f("DATA_VENCIMENTO").SetAsString(*v);
                } catch (const platform::db::EDatabaseError&) {
                    f("DATA_VENCIMENTO").Clear();
                }
            }
            situacao(*lay, Bruto(l, lay->pagamento), processar);
            f("CODIGO_BANCO").SetAsInteger(409);
        });
    }

    void campoTotal(const Leiaute& lay, const std::string& l) {
        auto c = [&](const char* n) { return f(n).AsString(); };
        switch (lay.forma) {
        case Forma::Tipo1:
            f("CAMPO_TOTAL")
                .SetAsString(c("BANCO") + "/" + c("AGENCIA") + "/" + c("CONTA_CORRENTE") + "-" +
                             c("DIGITO_CONTA_CORRENTE") + "/" + c("FORNECEDOR"));
            break;
        case Forma::Banco: f("CAMPO_TOTAL").SetAsString(FormaBanco(q_)); break;
        case Forma::Nome: f("CAMPO_TOTAL").SetAsString(FormaNome(q_)); break;
        case Forma::Tributo: {
            // 1 gives 409/DARF/ and the supplier, 2 gives 409/GPS/ and the supplier. With another
            // value CAMPO_TOTAL is not written.
            const std::string guia = Posicoes(l, 334, 334);
            if (guia == "1" || guia == "2")
                f("CAMPO_TOTAL").SetAsString(c("BANCO") + (guia == "1" ? "/DARF/" : "/GPS/") + c("FORNECEDOR"));
            break;
        }
        }
    }

    void situacao(const Leiaute& lay, const std::string& data, bool processar) {
        if (data == "000000") return;
        // A filled IR1 means rejection and outweighs the processing mark. When IR1 is empty and
        // the row is not marked, SITUACAO and DATA_PAGAMENTO are both left unwritten.
        if (!f("IR1").AsString().empty()) {
            f("SITUACAO").SetAsString("REJEITADO");
            f("DATA_PAGAMENTO").Clear();
        } else if (processar) {
            const std::optional<std::string> d = dataSeisDigitos(data, lay.anoMesDia);
            // DataInvalida must not return, because *d is read right after it.
            if (!d) DataInvalida(data);
            f("SITUACAO").SetAsString("OK");
            f("DATA_PAGAMENTO").SetAsDateTime(DataDoTexto(*d));
        }
    }

    // The column being written is the field an error names.
    platform::db::TField& f(const char* nome) {
        posicao_.campo = nome;
        return *q_.FieldByName(nome);
    }
    void texto(const char* nome, const std::string& l, Campo c) {
        if (!c.ausente()) f(nome).SetAsString(Texto(l, c));
    }

    platform::host::TF_Processar_Retorno& t_;
    platform::db::TQuery& q_;
    Vistos vistos_;
    Posicao posicao_;
};

}  // namespace

void ProcessarRetornoUnibanco(TelaRetorno& Tela) {
    auto& tela = TelaDe(Tela);
    LeituraUnibanco leitura(tela);
    Protegida(tela, [&] { leitura.executa(); });
}

}  // namespace returns
