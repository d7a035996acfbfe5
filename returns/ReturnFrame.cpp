/*
 * Reads a 240-column return by the rules of a PerfilRetorno, which supplies the columns, the
 * queries and the choices between variants. executa() loads the lines, settles the header and
 * calls registro() line by line; that filters the segments, looks the item up and has preenche()
 * write the row, with situacao() giving its status. Some state passes from line to line: a lot
 * header sets the payment form and document type for the details after it, and what the details
 * show decides in fim() whether the process button is enabled. The lines must therefore be handled
 * in file order.
 */
#include "returns/ReturnFrame.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/Value.h"
#include "platform/db/DbCommon.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Component.h"
#include "platform/ui/Dialogs.h"

namespace returns {

namespace {

using platform::db::TField;
using platform::db::TQuery;

const char* const kPagamentos = "Confirmação de Pagamentos";
const char* const kAgendamento = "Confirmação de Agendamento";
const char* const kConsistencia = "Consistência de Arquivo";

std::string bruto(const std::string& linha, Campo c) { return Bruto(linha, c); }
std::string campo(const std::string& linha, Campo c) { return Texto(linha, c); }
std::string posicoes(const std::string& linha, int de, int ate) { return Posicoes(linha, de, ate); }
double numero(const std::string& texto) { return Numero(texto); }

// DDMMYYYY as the text the short date format reads.
std::string textoData(const std::string& f) { return DiaMesAno(Trecho(f, 0, 2), Trecho(f, 2, 2), Trecho(f, 4, 8)); }

bool temCodigo(const std::vector<std::string>& codigos, const char* c) { return TemCodigo(codigos, c); }

struct Item {
    double chave = 0;   // the item (or transfer) key, for the once-only rule
    double titulo = 0;  // sequencial_titulo_pagar or the transfer key
    platform::Value modalidade;
};

// One look-up: the query made, bound, opened and freed for this record.
// Database errors reach the caller.
std::optional<Item> localiza(const std::vector<std::string>& sql, double sequencial, bool transferencia) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    for (const auto& l : sql) q.SQL().Add(l);
    q.ParamByName("sequencial").SetAsFloat(sequencial);
    q.Open();
    // With the profiles' queries an empty result means either an unknown key or an item whose
    // retorno is already 'O'; the caller cannot tell the two apart.
    if (q.IsEmpty()) return std::nullopt;
    Item item;
    item.chave = sequencial;
    if (transferencia) {
        // The transfer query has no column named like the title's, so its key is taken by
        // position, right after rownum. Transfers have no modality and get 0.
        item.titulo = q.Fields()[1]->AsFloat();
        item.modalidade = platform::Value(0.0);
    } else {
        item.titulo = q.FieldByName("sequencial_titulo_pagar")->AsFloat();
        item.modalidade = q.FieldByName("id_titulo_pagar_modalidade")->Value();
    }
    return item;
}

class Leitura {
public:
    // Keeps references to the profile, the screen and its query, which must outlive the object.
    // One object reads one file: the flags and the seen keys are not reset between runs.
    Leitura(const PerfilRetorno& p, platform::host::TF_Processar_Retorno& t) : p_(p), t_(t), q_(t.Q_Retorno()) {}

    void executa() {
        // In these two modes the details decide, so the file starts as a scheduling and changes
        // when a detail carries 00.
        if (p_.legenda == Legenda::PorDetalhe || p_.legenda == Legenda::So00) t_.ArquivoAgendamento = 1;
        const std::vector<std::string> linhas = IniciaLeitura(t_, p_.leiaute);
        const int total = static_cast<int>(linhas.size());
        if (p_.legenda == Legenda::AposContagem) pagamentos();
        // The file header's own code tells a remittance from a return.
        if (p_.cabecalho != Cabecalho::RecusaRemessa143 && !linhas.empty() && posicoes(linhas[0], 8, 8) == "0" &&
            posicoes(linhas[0], 143, 143) == "1")
            RecusaArquivoDeRemessa(t_);
        std::size_t proxima = 0;
        // With NoLaco the header stays in the list and the loop passes over it, as its column 8 is
        // neither 1 nor 3. Otherwise it is taken off here, and an empty file hands an empty text
        // to leCabecalho().
        if (p_.cabecalho != Cabecalho::NoLaco) {
            const std::string cabecalho = proxima < linhas.size() ? linhas[proxima++] : std::string();
            posicao_ = {1, ""};
            NaPosicao(posicao_, [&] { leCabecalho(cabecalho); });
        }
        int n = 0;
        // n counts accepted details, not lines read, so a file of 10 lines stops after 8 of them.
        // total is signed on purpose of this test: with no line or one line the limit is negative
        // and the loop does not start.
        while (proxima < linhas.size() && n < total - 2) {
            const std::string& linha = linhas[proxima++];
            // The width is checked on details alone. proxima has already moved on, so it equals
            // the 1-based number of this line, as it does in posicao_.
            if (posicoes(linha, 8, 8) == "3") ConfereLargura(linha, proxima, p_.leiaute.largura);
            posicao_ = {proxima, ""};
            NaPosicao(posicao_, [&] {
                // An accepted detail uses up an ID even if it writes no row, so the IDs can have
                // gaps.
                if (registro(linha, n)) ++n;
            });
        }
        q_.First();
        fim();
    }

private:
    void pagamentos() {
        t_.ArquivoAgendamento = 0;
        t_.Label8().SetCaption(kPagamentos);
    }

    void leCabecalho(const std::string& h) {
        switch (p_.cabecalho) {
        case Cabecalho::RecusaRemessa143:
            if (posicoes(h, 143, 143) == "1") RecusaRemessa(t_);
            break;
        case Cabecalho::Agendamento181: {
            const std::string d = posicoes(h, 181, 181);
            // Set by hand, because no column is being written here and an error would otherwise
            // not say which part of the header failed.
            posicao_.campo = "de agendamento (posição 181)";
            // The subtraction below needs exactly one digit. The empty header of an empty file
            // also ends here.
            if (d.size() != 1 || d[0] < '0' || d[0] > '9')
                throw platform::db::EDatabaseError(platform::notANumberMessage(platform::io::Cp1252ToUtf8(d)));
            t_.ArquivoAgendamento = d[0] - '0';
            // 1 is the scheduling state. Other digits are stored as they are and get the payments
            // caption.
            t_.Label8().SetCaption(t_.ArquivoAgendamento == 1 ? kConsistencia : kPagamentos);
            break;
        }
        default: break;
        }
        // Comes after the switch, so a refused header does not get this far if the refusal throws.
        if (p_.legenda == Legenda::AposCabecalho) pagamentos();
    }

    // The pointer leads into the profile's own list. Null means that the profile does not take
    // this segment.
    const LeiauteSegmento* segmento(char s) const {
        for (const auto& seg : p_.segmentos)
            if (seg.segmento == s) return &seg;
        return nullptr;
    }

    // One line; true when it is an accepted detail (it counts for the ID).
    bool registro(const std::string& linha, int n) {
        const std::string tipo = posicoes(linha, 8, 8);
        if (bruto(linha, {8, 8}) == "1") {
            // The form stays in force until the next lot header and goes into the rows of the
            // details between them.
            formaPagamento_ = campo(linha, {12, 13});
            if (p_.lotesTransferencia) {
                tipoDocumento_ = campo(linha, {10, 11});
                // Worked out anew at each lot header, so a lot of another type after a type 50 lot
                // goes back to the item query.
                loteTransferencia_ = tipoDocumento_ == "50";
            }
            return false;
        }
        if (tipo != "3") return false;
        const std::string letra = posicoes(linha, 14, 14);
        // The size test keeps letra[0] from being read on a line too short to have column 14.
        const LeiauteSegmento* seg = letra.size() == 1 ? segmento(letra[0]) : nullptr;
        if (!seg) return false;
        // Where the bank number starts at column 18, a bank beginning with 52 looks the same as a
        // J-52. Posicao15e18 therefore drops the line only if column 15 is blank as well, while
        // So18 drops it at once. Neither uses up an ID.
        const bool j52 = seg->segmento == 'J' && posicoes(linha, 18, 19) == "52";
        if (j52 && p_.j52 == TesteJ52::So18) return false;
        if (j52 && p_.j52 == TesteJ52::Posicao15e18 && posicoes(linha, 15, 15) == " ") return false;

        std::vector<std::string> codigos;
        // Five pairs, from columns 231 and 232 up to 239 and 240, the end of the record.
        for (int i = 0; i < 5; ++i) codigos.push_back(campo(linha, {231 + 2 * i, 232 + 2 * i}));
        // Runs before the look-up, so a 00 marks the file as a payment even when its detail
        // matches nothing in the database. With ContaSemBusca a J-52 takes part in this and counts
        // for the ID, but ends on the next line without a row.
        legendaDoDetalhe(codigos);
        if (j52 && p_.j52 == TesteJ52::ContaSemBusca) return true;

        const bool transferencia = p_.lotesTransferencia && loteTransferencia_;
        const std::string nossoCampo = campo(linha, transferencia ? p_.nossoNumeroTransferencia : seg->nossoNumero);
        if (p_.ignoraPrefixoT && !nossoCampo.empty() && nossoCampo[0] == 'T') return true;
        std::string numeroPagamento;
        // converte() also fills numeroPagamento, the text that the row will show.
        std::optional<double> sequencial = converte(nossoCampo, numeroPagamento);
        if (!sequencial) return true;
        std::optional<Item> item =
            localiza(transferencia ? p_.sqlTransferencia : p_.sqlItem, *sequencial, transferencia);
        if (!item) return true;
        // Items and transfers have separate sets, because the same number can be a key in both
        // tables. insert fails on a repeat, so the first matched line supplies the row.
        auto& vistos = transferencia ? transferenciasVistas_ : itensVistos_;
        if (!vistos.insert(item->chave).second) return true;

        // Rows stay in the order of the file.
        NovaLinha(q_, [&] { preenche(linha, *seg, n, numeroPagamento, *item, transferencia, codigos); });
        return true;
    }

    std::optional<double> converte(const std::string& f, std::string& numeroPagamento) const {
        switch (p_.nossoNumero) {
        case NossoNumero::Digitos: {
            numeroPagamento = core::SomenteNumeros(f);
            if (numeroPagamento.empty()) return std::nullopt;
            return platform::Value(numeroPagamento).asDouble();
        }
        case NossoNumero::ValorDigitos: {
            // The shown text is rebuilt from the number, so leading zeros are lost. A field
            // without digits becomes key 0 and is still looked up, where Digitos and its empty
            // result end the line.
            double v = ValorDigitos(f);
            numeroPagamento = platform::Value(v).toString();
            return v;
        }
        // The row shows the field as it stands in the file, and a field that is not a number gives
        // no key.
        case NossoNumero::Aparado: numeroPagamento = f; return NumeroOuNada(f);
        }
        return std::nullopt;
    }

    void legendaDoDetalhe(const std::vector<std::string>& codigos) {
        const bool pago = temCodigo(codigos, "00");
        // The flag and caption follow the latest detail and may change from line to line.
        // viuPagamento_ stays set once a 00 has been seen, and fim() goes by it.
        if (p_.legenda == Legenda::PorDetalhe) {
            if (pago) {
                pagamentos();
                viuPagamento_ = true;
            } else {
                t_.ArquivoAgendamento = 1;
                t_.Label8().SetCaption(kAgendamento);
            }
        } else if (p_.legenda == Legenda::So00 && pago) {
            pagamentos();
            viuPagamento_ = true;
        }
    }

    // The column being written is the field an error names.
    TField& f(const char* nome) {
        posicao_.campo = nome;
        return *q_.FieldByName(nome);
    }

    void texto(const char* nome, const std::string& linha, Campo c) {
        // An absent column is skipped and not blanked, so the field keeps what the row already
        // holds.
        if (!c.ausente()) f(nome).SetAsString(campo(linha, c));
    }

    double valor(const std::string& linha, Campo c) const {
        // For columns {122, 134} the whole part is 122 to 132 and the cents are 133 and 134:
        // 0000000012345 becomes 00000000123,45. numero() must read the comma as the decimal sign
        // for this to work.
        if (p_.lotesTransferencia) {
            // Integer part, a comma and the cents, as the workstation reads them.
            return numero(campo(linha, {c.de, c.ate - 2}) + "," + campo(linha, {c.ate - 1, c.ate}));
        }
        return numero(campo(linha, c)) / 100;
    }

    void preenche(const std::string& linha, const LeiauteSegmento& seg, int n, const std::string& numeroPagamento,
                  const Item& item, bool transferencia, const std::vector<std::string>& codigos) {
        f("ID").SetAsInteger(n + 1);
        texto("FORNECEDOR", linha, seg.fornecedor);
        texto("BANCO", linha, seg.banco);
        FormaCampoTotal forma = seg.campoTotal;
        // 0 means that the layout's own account columns apply. Otherwise BANCO, written just
        // above, is read back: if it equals the layout's bank, agency and account come from
        // columns 38 to 48 and the bank form is used. For another bank they stay unwritten and the
        // name form is used.
        if (seg.bancoComConta != 0) {
            if (f("BANCO").AsInteger() == seg.bancoComConta) {
                f("AGENCIA").SetAsString(campo(linha, {38, 41}));
                f("CONTA_CORRENTE").SetAsString(campo(linha, {42, 48}));
                forma = FormaCampoTotal::Banco;
            } else {
                forma = FormaCampoTotal::Nome;
            }
        } else {
            texto("AGENCIA", linha, seg.agencia);
            texto("DIGITO_AGENCIA", linha, seg.digitoAgencia);
            texto("CONTA_CORRENTE", linha, seg.conta);
            texto("DIGITO_CONTA_CORRENTE", linha, seg.digitoConta);
        }
        // Both forms are built from q_, so the bank, account and supplier fields must be in the
        // row by now.
        f("CAMPO_TOTAL").SetAsString(forma == FormaCampoTotal::Banco ? FormaBanco(q_) : FormaNome(q_));
        f("NUMERO_PAGAMENTO").SetAsString(numeroPagamento);
        f("VALOR_DOCUMENTO").SetAsFloat(valor(linha, seg.valorDocumento));
        f("VALOR_PAGAMENTO").SetAsFloat(valor(linha, seg.valorPagamento));
        if (p_.lotesTransferencia) {
            f("TIPO").SetAsString(transferencia ? "T" : "D");
            f("TIPO_DOCUMENTO").SetAsString(tipoDocumento_);
        } else {
            f("TIPO").SetAsString("D");
            f("TIPO_DOCUMENTO").SetAsString("00");
        }
        f("FORMA_PAGAMENTO").SetAsString(formaPagamento_);
        const std::string vencimento = campo(linha, seg.vencimento);
        // Zeros leave the due date unwritten. One that the field refuses is cleared, and the row
        // goes on.
        if (vencimento != "00000000") {
            try {
                f("DATA_VENCIMENTO").SetAsString(textoData(vencimento));
            } catch (const platform::db::EDatabaseError&) {
                f("DATA_VENCIMENTO").Clear();
            }
        }
        const char* nomes[] = {"IR1", "IR2", "IR3", "IR4", "IR5"};
        // With soIr1 the fields IR2 to IR5 are not written, although the five codes still go to
        // situacao().
        for (int i = 0; i < (p_.soIr1 ? 1 : 5); ++i) f(nomes[i]).SetAsString(codigos[static_cast<std::size_t>(i)]);
        f("NUMERO_TITULO").SetAsString(platform::Value(item.titulo).toString());
        f("ID_TITULO_PAGAR_MODALIDADE").SetValue(item.modalidade);
        situacao(campo(linha, seg.dataPagamento), codigos);
        f("CODIGO_BANCO").SetAsString(campo(linha, {1, 3}));
    }

    void situacao(const std::string& data, const std::vector<std::string>& codigos) {
        // Without a payment date the row gets no status, DATA_PAGAMENTO is not touched and
        // rejeitado_ does not change.
        if (data == "00000000" || (p_.dataBrancaAusente && data.empty())) return;
        const std::string& ir1 = codigos[0];
        bool ok = false, agendado = false;
        switch (p_.situacao) {
        case Situacao::Ir1Agendamento:
            // BD counts as OK and is also noted as a scheduling; 00 is OK without that note.
            ok = ir1 == "00" || ir1 == "BD";
            agendado = ir1 == "BD";
            break;
        case Situacao::Ir1: ok = ir1 == "00" || ir1 == "BD"; break;
        case Situacao::CincoCodigos: ok = temCodigo(codigos, "00") || temCodigo(codigos, "BD"); break;
        case Situacao::CincoCodigos00: ok = temCodigo(codigos, "00"); break;
        // The expected code depends on the flag read from the header: in a scheduling file BD is
        // OK and 00 is rejected, and otherwise the other way round.
        case Situacao::Ir1EFlag: ok = ir1 == (t_.ArquivoAgendamento == 1 ? "BD" : "00"); break;
        }
        f("SITUACAO").SetAsString(ok ? "OK" : "REJEITADO");
        if (p_.escreveAgendamento) f("AGENDAMENTO").SetAsInteger(agendado ? 1 : 0);
        if (ok) {
            // 15032024 becomes day 15, month 03, year 2024. An error here is not caught, unlike
            // one in the due date.
            f("DATA_PAGAMENTO").SetAsDateTime(DataDoTexto(textoData(data)));
        } else {
            f("DATA_PAGAMENTO").Clear();
            // fim() uses this in two modes to enable the button for a file that has rejections but
            // no payment.
            rejeitado_ = true;
        }
    }

    void fim() {
        bool habilita = true;
        switch (p_.legenda) {
        case Legenda::PorDetalhe:
            // Replaces what the last detail left with an answer for the whole file: a single 00
            // among the details read makes it a payment return.
            t_.ArquivoAgendamento = viuPagamento_ ? 0 : 1;
            habilita = viuPagamento_ || rejeitado_;
            break;
        case Legenda::So00:
            t_.ArquivoAgendamento = viuPagamento_ ? 0 : 1;
            // Rejections alone do not enable the button in this mode, unlike in PorDetalhe.
            habilita = viuPagamento_;
            break;
        // A scheduling file enables the button when it holds a rejection; a payment file does so
        // in any case.
        case Legenda::Cabecalho181: habilita = t_.ArquivoAgendamento != 1 || rejeitado_; break;
        default: break;
        }
        t_.b_processa().SetEnabled(habilita);
    }

    const PerfilRetorno& p_;
    platform::host::TF_Processar_Retorno& t_;
    platform::db::TQuery& q_;
    std::string formaPagamento_, tipoDocumento_;
    bool loteTransferencia_ = false;
    bool viuPagamento_ = false, rejeitado_ = false;
    // Keys are compared as doubles, which hold whole numbers exactly up to 2^53, so different keys
    // within that range stay different.
    std::set<double> itensVistos_, transferenciasVistas_;
    Posicao posicao_;
};

}  // namespace

void ProcessarRetorno(const PerfilRetorno& perfil, platform::host::TF_Processar_Retorno& tela) {
    Leitura leitura(perfil, tela);
    Protegida(tela, [&] { leitura.executa(); });
}

double ValorDigitos(const std::string& Texto) {
    std::string d;
    // Characters other than 0 to 9 are dropped, so AB-0012 gives 12. A text without digits gives
    // 0, which a caller cannot tell from a real zero.
    for (char c : Texto)
        if (c >= '0' && c <= '9') d.push_back(c);
    return d.empty() ? 0.0 : platform::Value(d).asDouble();
}

}  // namespace returns
