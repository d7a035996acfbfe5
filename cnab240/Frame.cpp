/*
 * Writes a CNAB 240 file in one pass over two nested queries, the payment's batches and each
 * batch's items. GravaRegistrosCnab240 takes the record tables from the layout and renders them
 * from one Contexto, whose counters and item values it changes in place, so the order of counting
 * and writing decides what the trailers print. ValoresAusentesDoItem sets up a similar context to
 * find what an item lacks without writing it.
 */
#include "cnab240/Frame.h"

#include <cstdint>
#include <stdexcept>

#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

namespace {

// Takes a pointer to the counter, so its value is read at rendering. The cast matters:
// std::to_string on the double 7 gives "7.000000", not "7".
Fonte Numero(double Contadores::*membro) {
    return [membro](const Contexto& c) { return std::to_string(static_cast<std::int64_t>(c.Frame->*membro)); };
}

}  // namespace

Fonte CodigoDoArquivo() {
    return [](const Contexto& c) { return c.CodigoBanco; };
}

double LeiauteCnab240::ValorNoTotalLote(const Contexto& c) const {
    static const ColunaLembrada kBruto("VALOR_BRUTO");
    return kBruto.em(Consulta(c, Q::Arquivo))->AsFloat();
}

const Registro& LeiauteCnab240::TrailerLote(const Contexto&) const { return TrailerLotePadrao(); }
const Registro& LeiauteCnab240::TrailerArquivo(const Contexto&) const { return TrailerArquivoPadrao(); }
void LeiauteCnab240::RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                    const std::string& finalidade) const {
    RestringeItensAoLote(arquivo, modalidade, finalidade);
}

const Registro& TrailerLotePadrao() {
    static const Registro r(
        "trailer de lote", 240,
        {
            {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
            {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
            {"tipo de registro", 8, 8, F::literal("5")},
            {"brancos", 9, 17, F::blank()},
            {"quantidade de registros do lote", 18, 23, F::zeros(Numero(&Contadores::RegistrosLote))},
            {"somatoria dos valores", 24, 41,
             F::zeros([](const Contexto& c) { return FormataCentavos(c.Frame->TotalLote, 18); })},
            {"quantidade de moedas", 42, 59, F::literal(std::string(18, '0'))},
            {"numero aviso de debito", 60, 65, F::literal("000000")},
            {"brancos finais", 66, 240, F::blank()},
        });
    return r;
}

// QTDE_LOTES is read after the frame's loop has passed the last batch, so the batch query must
// stay open until this record is written.
const Registro& TrailerArquivoPadrao() {
    static const Registro r("trailer de arquivo", 240,
                            {
                                {"banco", 1, 3, F::zeros(CodigoDoArquivo())},
                                {"lote", 4, 7, F::literal("9999")},
                                {"tipo de registro", 8, 8, F::literal("9")},
                                {"brancos", 9, 17, F::blank()},
                                {"quantidade de lotes", 18, 23, F::zeros(Texto(Q::Lote, "QTDE_LOTES"))},
                                {"quantidade de registros", 24, 29, F::zeros([](const Contexto& c) {
                                     // The host's total, kept on the context by the frame.
                                     return std::to_string(static_cast<std::int64_t>(c.Frame->RegistrosArquivo));
                                 })},
                                {"quantidade de contas", 30, 35, F::literal("000000")},
                                {"brancos finais", 36, 240, F::blank()},
                            });
    return r;
}

std::string MensagemModalidadeNaoAtendida(const std::string& modalidade) {
    return "Modalidade de pagamento " + modalidade + " não é atendida por este leiaute de remessa!";
}

// The query text must already define the alias V and have no WHERE of its own. An empty service
// type needs its own branch because in SQL "= NULL" is never true; that branch adds no
// :FINALIDADE_DOC, so no such parameter is set.
void RestringeItensAoLote(platform::db::TQuery& arquivo, const std::string& modalidade, const std::string& finalidade) {
    arquivo.SQL().Add("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    if (!finalidade.empty()) {
        arquivo.SQL().Add("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ");
        arquivo.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
    } else {
        arquivo.SQL().Add("  AND V.FINALIDADE_DOC is null ");
    }
    arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
}

void GravaRegistrosCnab240(const LeiauteCnab240& leiaute, remittance::Generation& g) {
    auto& envio = g.Envio();
    auto& senha = g.Senha();
    auto& lote = envio.Q_Lote();
    auto& arquivo = envio.Q_Arquivo();
    auto contaGravado = [&senha] { senha.SetQtdeRegistrosGravados(senha.QtdeRegistrosGravados() + 1); };
    auto contaControle = [&senha] { senha.SetQtdeRegistrosControle(senha.QtdeRegistrosControle() + 1); };

    Contadores contadores;
    ValoresItemCnab item;
    Contexto c;
    c.Pagamento = &envio.Q_Pagamento();
    c.Parametro = &envio.Q_Parametro();
    c.Lote = &lote;
    c.Arquivo = &arquivo;
    c.Frame = &contadores;
    c.Item = &item;
    c.Agora = remittance::Agora();

    try {
        lote.Close();
        lote.ParamByName("SEQUENCIAL_PAGAMENTO")
            .SetAsFloat(envio.Q_Pagamento().FieldByName("SEQUENCIAL_PAGAMENTO")->AsFloat());
        lote.Open();
        // Asked once the batch query is open, so a layout can take the code from the batch row.
        c.CodigoBanco = leiaute.CodigoBanco(c);

        bool primeiro = true;
        auto headerArquivo = [&] {
            Grava(leiaute.HeaderArquivo(), c);
            contaControle();
            contaGravado();
            primeiro = false;
        };
        auto headerLote = [&] {
            Grava(leiaute.HeaderLote(c), c);
            contadores.RegistrosLote += 1;
            contaControle();
            contaGravado();
        };
        // This clears primeiro, so the loop writes no second file header. Without this option, a
        // payment with no batches gets the file trailer alone.
        if (leiaute.HeaderArquivoAntesDosLotes()) headerArquivo();
        while (!lote.Eof()) {
            if (primeiro) headerArquivo();
            if (!leiaute.HeaderLoteComPrimeiroItem()) headerLote();

            const std::string modalidade = lote.FieldByName("MODALIDADE_PAGAMENTO")->AsString();
            const std::string finalidade = lote.FieldByName("FINALIDADE_DOC")->AsString();
            remittance::ReabreItens(
                envio, [&](platform::db::TQuery& q) { leiaute.RestringeItens(q, modalidade, finalidade); });
            arquivo.First();
            if (!arquivo.IsEmpty()) {
                // Numbering restarts with each batch's items: two items of two segments get 1, 2,
                // 3, 4, or 1, 1, 2, 2 under SequenciaPorItem.
                contadores.Sequencia = 0;
                while (!arquivo.Eof()) {
                    contadores.Sequencia += 1;
                    item = leiaute.ValoresItem(c);
                    const auto segmentos = leiaute.Segmentos(modalidade, c);
                    if (segmentos.empty()) throw std::runtime_error(MensagemModalidadeNaoAtendida(modalidade));
                    // Tested before the segment loop, which can move Sequencia past 1 within this
                    // item, and after the check above, so an unserved modality gets no late
                    // header.
                    if (leiaute.HeaderLoteComPrimeiroItem() && contadores.Sequencia == 1) headerLote();
                    for (std::size_t i = 0; i < segmentos.size(); ++i) {
                        // The item's first record is counted after the loop and the others here,
                        // so three segments add 2, then 1. Sequencia rises before Grava because
                        // the record prints it.
                        if (i > 0) {
                            if (!leiaute.SequenciaPorItem()) contadores.Sequencia += 1;
                            remittance::QtdeDetalhesRemessa += 1;
                            contadores.RegistrosLote += 1;
                            contaGravado();
                        }
                        Grava(*segmentos[i], c);
                    }
                    // Read before Next, while the query is still on the item just written.
                    const double valor = leiaute.ValorNoTotalLote(c);
                    arquivo.Next();
                    remittance::QtdeDetalhesRemessa += 1;
                    contadores.RegistrosLote += 1;
                    contaGravado();
                    contadores.TotalLote += valor;
                }
            }
            // RegistrosLote already includes this trailer through its starting 1: a header and two
            // items of two segments give 1 + 1 + 4 = 6. The batch counters are reset only once
            // they are printed.
            Grava(leiaute.TrailerLote(c), c);
            contaGravado();
            contaControle();
            contadores.RegistrosLote = 1;
            contadores.TotalLote = 0;
            lote.Next();
        }
        // Counted before it is written, because the trailer's total includes itself: from zero, a
        // file header, batch header, two details and batch trailer make 5, and this record 6.
        contaGravado();
        contaControle();
        contadores.RegistrosArquivo = senha.QtdeRegistrosGravados();
        Grava(leiaute.TrailerArquivo(c), c);
    } catch (...) {
        remittance::ArquivoTextoRemessa.Discard();
        throw;
    }
}

std::vector<std::string> ValoresAusentesDoItem(const LeiauteCnab240& leiaute, remittance::Generation& g,
                                               std::optional<ValoresItemCnab>* valores) {
    // Local counters keep Frame from being null, since the source of a detail record's sequence
    // dereferences it.
    Contadores contadores;
    ValoresItemCnab item;
    Contexto c;
    c.Pagamento = &g.Q_Pagamento();
    c.Parametro = &g.Q_Parametro();
    c.Lote = &g.Q_Arquivo();
    c.Arquivo = &g.Q_Arquivo();
    c.Frame = &contadores;
    c.Item = &item;
    c.Agora = remittance::Agora();
    std::vector<const Registro*> segmentos;
    try {
        c.CodigoBanco = leiaute.CodigoBanco(c);
        item = leiaute.ValoresItem(c);
        // Handed over before Segmentos runs, so the caller keeps the values even if that call
        // raises; if ValoresItem raises, the optional stays untouched.
        if (valores) *valores = item;
        segmentos = leiaute.Segmentos(g.TextoDoItem("MODALIDADE_PAGAMENTO"), c);
    } catch (const std::exception&) {
        return {};  // an item the checks refuse already, or the writing stops on
    }
    return remittance::ValoresAusentes(segmentos, c, PodeRecusar);
}

void ZeraTotaisArquivo(remittance::Generation& g) {
    remittance::QtdeDetalhesRemessa = 0;
    g.Senha().SetQtdeRegistrosGravados(0);
    g.Senha().SetSomaValoresRemessa(0);
}

}  // namespace cnab240
