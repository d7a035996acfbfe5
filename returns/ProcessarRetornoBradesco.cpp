/*
 * Reads a 500-column Pagfor return file and adds a row to Q_Retorno for each line whose payment is
 * found in the database. The header comes first, because its digit at position 68 goes into
 * ArquivoAgendamento, which decides how the return codes of the later lines are judged. Each line
 * is then matched to a transfer, an item or a tracked boleto, copied column by column and given
 * its result. The position being read is kept up to date throughout, so that an error can name its
 * line and field.
 */
#include "returns/ProcessarRetornoBradesco.h"

#include <string>
#include <vector>

#include "platform/db/DbCommon.h"
#include "platform/io/Cp1252File.h"

namespace returns {

namespace {

// The null test is needed because in SQL a null retorno is not "different from 'O'", and items
// without a return would be lost. Unlike the other two queries, this one selects no
// id_titulo_pagar_modalidade.
const std::vector<std::string> kSqlTransferencia = {
    "Select /*PRG# 7327*/ rownum from torvo_fin.item_pagamento_transferencia ",
    " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
const std::vector<std::string> kSqlItem = {
    "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from torvo_fin.item_pagamento_eletronico ",
    " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
// No condition on returned items: a tracked boleto is offered again until
// the host settles it.
const std::vector<std::string> kSqlRastreamento = {
    "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from torvo_fin.titulo_pagar_modalidade ",
    " where codigo_rastreamento = :codigo_rastreamento "};

const LeiauteRetorno& kLeiaute = kLeiautePagfor500;

// YYYYMMDD as the text the short date format reads.
std::string dataAnoMesDia(const std::string& f) { return DiaMesAno(Trecho(f, 6, 2), Trecho(f, 4, 2), Trecho(f, 0, 4)); }

// Holds the state of a single reading, the keys already seen and whether a scheduled payment was
// rejected, so each file needs a new object.
class LeituraPagfor {
public:
    explicit LeituraPagfor(platform::host::TF_Processar_Retorno& t) : t_(t), q_(t.Q_Retorno()) {}

    void executa() {
        const std::vector<std::string> linhas = IniciaLeitura(t_, kLeiaute);
        // An empty file gives an empty header here, since front() on an empty vector is undefined.
        const std::string cabecalho = linhas.empty() ? std::string() : linhas.front();
        if (Posicoes(cabecalho, 106, 106) == "0") RecusaRemessa(t_);
        const std::string d = Posicoes(cabecalho, 68, 68);
        posicao_ = {1, "de agendamento (posição 68)"};
        // Only a single ASCII digit gets through, which keeps the subtraction below within 0 to 9.
        if (d.size() != 1 || d[0] < '0' || d[0] > '9')
            ErroNaPosicao(posicao_,
                          platform::db::EDatabaseError(platform::notANumberMessage(platform::io::Cp1252ToUtf8(d))));
        t_.ArquivoAgendamento = d[0] - '0';
        t_.Label8().SetCaption(t_.ArquivoAgendamento == 1 ? "Confirmação de Agendamento" : "Confirmação de Pagamentos");
        // Every line after the header counts; the trailer is never read.
        LeRegistros(linhas, kLeiaute.largura, posicao_, [&](const std::string& l, int n) { registro(l, n); });
        q_.First();
        // Outside a scheduling file the button is enabled; for a scheduling file, only when at
        // least one line was rejected.
        t_.b_processa().SetEnabled(t_.ArquivoAgendamento != 1 || agendadoRejeitado_);
    }

private:
    void registro(const std::string& l, int n) {
        const std::string marca = Posicoes(l, 120, 120);
        const bool marcado = marca == "D" || marca == "T";
        // With a mark, position 120 is the mark itself and the number has 15 columns; without one,
        // it is the first of 16.
        const std::string nosso = Texto(l, marcado ? Campo{121, 135} : Campo{120, 135});
        const std::string modalidade = Texto(l, {264, 265});
        std::optional<Achado> achado;
        std::string visto;
        // A T line is looked up as a transfer whatever its modality. Otherwise modality 30 is
        // searched by its tracking text, and the rest by number, where a line without a valid
        // number is skipped silently.
        if (marca == "T" || modalidade != "30") {
            const std::optional<double> chave = NumeroOuNada(nosso);
            if (!chave) return;
            achado = Localiza(marca == "T" ? kSqlTransferencia : kSqlItem, "sequencial", *chave);
            // The prefix keeps equal numbers of different kinds apart: transfer 123 becomes
            // "T:123" and item 123 "D:123".
            visto = (marca == "T" ? "T:" : "D:") + platform::Value(*chave).toString();
        } else {
            achado = Localiza(kSqlRastreamento, "codigo_rastreamento", nosso);
            visto = "R:" + nosso;
        }
        // The lookup is tested first, so a line that finds nothing does not mark its key as seen.
        // A later line with a key already seen adds no row.
        if (!achado || !vistos_.primeiraVez(visto)) return;
        // The transfer query has no such column to read, hence the fixed 0.
        const double modalidadeChave = marca == "T" ? 0.0 : achado->modalidade.asDouble();

        NovaLinha(q_, [&] {
            f("ID").SetAsInteger(n + 1);
            texto("CGC", l, {3, 17});
            texto("FORNECEDOR", l, {18, 47});
            texto("BANCO", l, {96, 98});
            texto("AGENCIA", l, {99, 103});
            texto("DIGITO_AGENCIA", l, {104, 104});
            texto("CONTA_CORRENTE", l, {105, 117});
            texto("DIGITO_CONTA_CORRENTE", l, {118, 119});
            // FormaBanco is given the query and not the line, so the bank and account columns are
            // written before it.
            f("CAMPO_TOTAL").SetAsString(FormaBanco(q_));
            f("NUMERO_PAGAMENTO").SetAsString(modalidade == "30" ? itemDaModalidade(modalidadeChave) : nosso);
            f("TIPO").SetAsString(marcado ? marca : "X");
            // Whole part and cents stand in separate columns, 8 and 2 wide here and 13 and 2 for
            // the payment.
            f("VALOR_DOCUMENTO").SetAsFloat(NumeroVirgula(Bruto(l, {195, 202}), Bruto(l, {203, 204})));
            f("VALOR_PAGAMENTO").SetAsFloat(NumeroVirgula(Bruto(l, {205, 217}), Bruto(l, {218, 219})));
            texto("TIPO_DOCUMENTO", l, {250, 251});
            f("FORMA_PAGAMENTO").SetAsString(modalidade);
            std::vector<std::string> codigos;
            const char* nomes[] = {"IR1", "IR2", "IR3", "IR4", "IR5"};
            for (int i = 0; i < 5; ++i) {
                // Five two-character codes follow one another: i = 0 reads 279 to 280 and i = 4
                // reads 287 to 288.
                codigos.push_back(Texto(l, {279 + 2 * i, 280 + 2 * i}));
                f(nomes[i]).SetAsString(codigos.back());
            }
            texto("NUMERO_TITULO", l, {416, 450});
            f("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(modalidadeChave);
            const std::string vencimento = Bruto(l, {166, 173});
            // All zeros mean no due date and leave the column unset; a date the field refuses is
            // cleared, and the row is kept.
            if (vencimento != "00000000") {
                try {
                    f("DATA_VENCIMENTO").SetAsString(dataAnoMesDia(vencimento));
                } catch (const platform::db::EDatabaseError&) {
                    f("DATA_VENCIMENTO").Clear();
                }
            }
            situacao(Bruto(l, {266, 273}), codigos);
        });
    }

    // The item of a boleto's modality, as the host's query finds it.
    std::string itemDaModalidade(double chave) {
        auto& loc = t_.Q_LocalizaPagamento();
        // Closed first so that Open runs the query again with the new key.
        loc.Close();
        loc.ParamByName("id_titulo_pagar_modalidade").SetAsFloat(chave);
        loc.Open();
        return loc.IsEmpty() ? "0" : loc.FieldByName("sequencial_item_pagamento")->AsString();
    }

    void situacao(const std::string& data, const std::vector<std::string>& codigos) {
        // Without a date the line gets no result at all, and it does not count as rejected.
        if (data == "00000000") return;
        bool ok;
        // HF is accepted in either kind of file. Otherwise a scheduling file needs BD or HA and
        // the others need BW, so BD alone is OK in the first and REJEITADO in the second.
        if (t_.ArquivoAgendamento != 1 || TemCodigo(codigos, "HF")) {
            ok = TemCodigo(codigos, "BW") || TemCodigo(codigos, "HF");
        } else {
            ok = TemCodigo(codigos, "BD") || TemCodigo(codigos, "HA");
            if (!ok) agendadoRejeitado_ = true;
        }
        f("SITUACAO").SetAsString(ok ? "OK" : "REJEITADO");
        if (ok)
            f("DATA_PAGAMENTO").SetAsDateTime(DataDoTexto(dataAnoMesDia(data)));
        else
            f("DATA_PAGAMENTO").Clear();
    }

    // The column being written is the field an error names.
    platform::db::TField& f(const char* nome) {
        // Recorded before the lookup. In f("X").SetAsFloat(...) C++17 also runs f before the
        // argument, so a failed conversion is reported under the right column.
        posicao_.campo = nome;
        return *q_.FieldByName(nome);
    }
    void texto(const char* nome, const std::string& l, Campo c) { f(nome).SetAsString(Texto(l, c)); }

    platform::host::TF_Processar_Retorno& t_;
    platform::db::TQuery& q_;
    Vistos vistos_;
    bool agendadoRejeitado_ = false;
    Posicao posicao_;
};

}  // namespace

void ProcessarRetornoBradesco(TelaRetorno& Tela) {
    auto& tela = TelaDe(Tela);
    LeituraPagfor leitura(tela);
    // Only the reading itself runs under Protegida, so what executa throws passes through it.
    Protegida(tela, [&] { leitura.executa(); });
}

}  // namespace returns
