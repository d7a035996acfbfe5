/*
 * Reads Safra's 400-column return into the screen's result rows. executa() loads the lines, tests
 * for a remittance and passes the records to registro(), which finds the title or transfer in the
 * database, drops repeats and writes a row for a match. Inside that row bancoDaEspecie() picks the
 * columns by the record's kind, and situacao() then turns the codes and the payment date into a
 * status. The screen and its query are held by reference and must outlive the reader.
 */
#include "returns/ProcessarRetornoSafra.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/DbCommon.h"

namespace returns {

namespace {

// No modality is selected here, so registro() puts 0 in its place for a transfer.
const std::vector<std::string> kSqlTransferencia = {
    "Select /*PRG# 7327*/ rownum from torvo_fin.item_pagamento_transferencia ",
    " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
const std::vector<std::string> kSqlItem = {
    "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from torvo_fin.item_pagamento_eletronico ",
    " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};

// The codes after which the record lists its further codes.
const std::vector<std::string> kCodigosListados = {"11", "12", "13", "14", "15", "16", "19", "20", "21"};

// The own number's digits, leading zeros dropped, so that 24 of them are
// never rounded: "0" when the field is not a number.
std::string digitos(const std::string& f) {
    if (f.empty()) return "0";
    for (char c : f)
        if (c < '0' || c > '9') return "0";
    // A field of zeros has no such position and gives "0", the same answer as an empty or
    // non-numeric one; registro() takes "0" as no own number. "000123" becomes "123".
    const std::size_t a = f.find_first_not_of('0');
    return a == std::string::npos ? "0" : f.substr(a);
}

// The digits as a key the database can hold; nothing beyond 64 bits.
std::optional<std::int64_t> chave(const std::string& d) {
    // This is the largest signed 64-bit number, 19 digits long. With equal lengths and no leading
    // zeros, comparing as text gives the numeric order, so the test can run before stoll, which
    // throws on a larger number. 9223372036854775808 gives nothing, and so does a number of 20
    // digits.
    const std::string maximo = "9223372036854775807";
    if (d.size() > maximo.size() || (d.size() == maximo.size() && d > maximo)) return std::nullopt;
    return std::stoll(d);
}

// DDMMYY of this century as the text the short date format reads.
std::string data20(const std::string& f) { return DiaMesAno(Trecho(f, 0, 2), Trecho(f, 2, 2), "20" + Trecho(f, 4, 2)); }

// A value in cents; one that does not convert is 0.
double valor(const std::string& l, Campo c) {
    std::string t = Bruto(l, c);
    if (t.empty()) t = "0";
    // Catching the conversion error keeps the row, with 0 as its amount. A field of 0000000012345
    // gives 123.45.
    try {
        return Numero(t) / 100;
    } catch (const platform::db::EDatabaseError&) {
        return 0;
    }
}

// The columns that move with the record's kind. An empty pagamento, as in kind C, means that
// situacao() is not called.
struct Especie {
    Campo banco, agencia, conta, valorDocumento, valorPagamento, pagamento;
};

const LeiauteRetorno& kLeiaute = kLeiauteSafra400;

class LeituraSafra {
public:
    explicit LeituraSafra(platform::host::TF_Processar_Retorno& t) : t_(t), q_(t.Q_Retorno()) {}

    void executa() {
        const std::vector<std::string> linhas = IniciaLeitura(t_, kLeiaute);
        if (!linhas.empty() && Posicoes(linhas.front(), 2, 2) == "1") RecusaRemessa(t_);
        LeRegistros(linhas, kLeiaute.largura, posicao_, [&](const std::string& l, int n) { registro(l, n); });
        q_.First();
        // The class reads this flag but does not set it, so it must hold its final value by now; 1
        // keeps the button off.
        t_.b_processa().SetEnabled(t_.ArquivoAgendamento != 1);
    }

private:
    void registro(const std::string& l, int n) {
        const std::string tipoItem = Texto(l, {38, 38});
        const std::string especie = Posicoes(l, 108, 108);
        const std::string codigo = Posicoes(l, 109, 110);
        const std::string nosso = digitos(Bruto(l, {39, 62}));
        std::optional<Achado> achado;
        std::string visto;
        if (tipoItem == "T") {
            // A transfer's key comes from columns 121 to 135 and not from the own number. If it is
            // not a number, the record ends here without a row.
            const std::optional<double> t = NumeroOuNada(Bruto(l, {121, 135}));
            if (!t) return;
            achado = Localiza(kSqlTransferencia, "sequencial", *t);
            visto = "T:" + platform::Value(*t).toString();
        } else if (nosso != "0" && !(especie == "K" && codigo == "11") && especie != "A") {
            // Kind A, and kind K with code 11, do not get here: they keep an empty match and write
            // no row. A number too large for the key is left out as well.
            const std::optional<std::int64_t> c = chave(nosso);
            if (!c) return;
            achado = Localiza(kSqlItem, "sequencial", *c);
            // The prefixes T: and D: keep both kinds of key apart in one set, so transfer 15 and
            // title 15 can each have a row.
            visto = "D:" + nosso;
        }
        // The match is tested first, so a key that was not found is not remembered. For a repeated
        // key the first matched record supplies the row.
        if (!achado || !vistos_.primeiraVez(visto)) return;
        const double modalidade = tipoItem == "T" ? 0.0 : achado->modalidade.asDouble();

        NovaLinha(q_, [&] {
            f("ID").SetAsInteger(n + 1);
            f("CGC").SetAsString(Texto(l, {63, 76}));
            f("FORNECEDOR").SetAsString(Texto(l, {296, 325}));
            // Must come before the amounts and the status, which use the columns it picks. For a
            // kind other than C, L or K it gives null, and both amounts become 0.
            const Especie* e = bancoDaEspecie(l, especie);
            f("NUMERO_PAGAMENTO").SetAsString(nosso);
            // Transfers carry modality 0 and so get X, as does a title whose modality is not above
            // 0.
            f("TIPO").SetAsString(modalidade <= 0 ? "X" : tipoItem);
            f("VALOR_DOCUMENTO").SetAsFloat(e ? valor(l, e->valorDocumento) : 0.0);
            f("VALOR_PAGAMENTO").SetAsFloat(e ? valor(l, e->valorPagamento) : 0.0);
            const char* nomes[] = {"IR1", "IR2", "IR3", "IR4", "IR5"};
            // A code outside kCodigosListados leaves the five 00 in place, which situacao() reads
            // as OK. A listed code is stored in IR1 and the codes that follow it fill the others.
            std::vector<std::string> codigos(5, "00");
            if (TemCodigo(kCodigosListados, codigo.c_str())) {
                codigos[0] = codigo;
                codigos[1] = Texto(l, {166, 168});
                // One byte is one character of the bank's file.
                const std::string outros = Bruto(l, {169, 273});
                // Three characters are taken at a time: 1 to 3 for IR3, 4 to 6 for IR4 and 7 to 9
                // for IR5. The first needs one character to be present, the others 6 and 9; where
                // the text is shorter, the 00 stays.
                for (int i = 0; i < 3; ++i)
                    if (outros.size() >= static_cast<std::size_t>(i == 0 ? 1 : 3 * (i + 1)))
                        codigos[static_cast<std::size_t>(i + 2)] = Texto(outros, {3 * i + 1, 3 * i + 3});
            }
            f("TIPO_DOCUMENTO").SetAsString("00");
            f("FORMA_PAGAMENTO").SetAsString("00");
            for (std::size_t i = 0; i < 5; ++i) f(nomes[i]).SetAsString(codigos[i]);
            f("NUMERO_TITULO").SetAsString(Texto(l, {80, 89}));
            f("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(modalidade);
            const std::string vencimento = Bruto(l, {147, 152});
            // Zeros leave the due date unwritten. A date the field refuses is cleared, and the row
            // is kept.
            if (vencimento != "000000") {
                try {
                    f("DATA_VENCIMENTO").SetAsString(data20(vencimento));
                } catch (const platform::db::EDatabaseError&) {
                    f("DATA_VENCIMENTO").Clear();
                }
            }
            if (e && !e->pagamento.ausente()) situacao(Bruto(l, e->pagamento), codigos);
        });
    }

    // The kind's bank columns and CAMPO_TOTAL; its value and date fields.
    const Especie* bancoDaEspecie(const std::string& l, const std::string& especie) {
        // Static, because a pointer to one of these tables is returned. Kind L has separate
        // columns for the paid amount; C and K read both amounts from one pair.
        static const Especie c = {{127, 129}, {346, 352}, {353, 362}, {153, 165}, {153, 165}, {}};
        static const Especie lancamento = {{247, 249}, {250, 256}, {260, 269}, {153, 165}, {218, 230}, {385, 390}};
        static const Especie k = {{}, {}, {}, {358, 370}, {358, 370}, {371, 376}};
        if (especie == "K") {
            for (const char* n : {"AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}) f(n).Clear();
            f("CAMPO_TOTAL").SetAsString(FormaNome(q_));
            return &k;
        }
        const Especie* e = especie == "C" ? &c : especie == "L" ? &lancamento : nullptr;
        if (!e) return nullptr;
        f("BANCO").SetAsString(Texto(l, e->banco));
        f("AGENCIA").SetAsString(Texto(l, e->agencia));
        f("CONTA_CORRENTE").SetAsString(Texto(l, e->conta));
        // Reads back the three fields written just above, so it has to follow them.
        f("CAMPO_TOTAL")
            .SetAsString(f("BANCO").AsString() + "/" + f("AGENCIA").AsString() + "/" + f("CONTA_CORRENTE").AsString());
        return e;
    }

    void situacao(const std::string& data, const std::vector<std::string>& codigos) {
        if (data == "000000") return;
        // One 00 among the five codes is enough for OK.
        if (!TemCodigo(codigos, "00")) {
            f("SITUACAO").SetAsString("REJEITADO");
            f("DATA_PAGAMENTO").Clear();
        } else {
            f("SITUACAO").SetAsString("OK");
            // 150324 becomes day 15, month 03, year 2024. An error here is not caught, unlike one
            // in the due date.
            f("DATA_PAGAMENTO").SetAsDateTime(DataDoTexto(data20(data)));
        }
    }

    // The column being written is the field an error names.
    platform::db::TField& f(const char* nome) {
        // Set before the look-up, so an error in FieldByName itself also carries the name.
        posicao_.campo = nome;
        return *q_.FieldByName(nome);
    }

    platform::host::TF_Processar_Retorno& t_;
    platform::db::TQuery& q_;
    Vistos vistos_;
    Posicao posicao_;
};

}  // namespace

void ProcessarRetornoSafra(TelaRetorno& Tela) {
    auto& tela = TelaDe(Tela);
    LeituraSafra leitura(tela);
    Protegida(tela, [&] { leitura.executa(); });
}

}  // namespace returns
