/*
 * Turns a text template into a banded report in one pass, line by line. separa cuts a line into
 * words, the first word picks the statement, and numero and opcoes read and check the rest; a
 * breach they find ends in recusa, which throws with the line number. Two things carry over from
 * line to line: the current band, which TEXTO, CAMPO and LINHA add to, and the current dataset,
 * which CAMPO binds to. So BANDA has to come before its elements and DADOS before the first CAMPO.
 */
#include "framework/ModeloRelatorioTexto.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/NumberFormat.h"
#include "platform/base/Value.h"

namespace framework {

namespace rpt = platform::report;

namespace {

struct Linha {
    int numero;
    std::vector<std::string> palavras;  // the quoted text, if any, is the last one
    // The quotes are dropped from the word, so this flag alone tells the caption "NEGRITO" from
    // the option NEGRITO.
    bool temTexto = false;
};

[[noreturn]] void recusa(int linha, const std::string& motivo) {
    throw EModeloRelatorio("Modelo de relatório inválido na linha " + std::to_string(linha) + ": " + motivo);
}

// TEXTO 0 4 200 NEGRITO "Total geral" gives six words, the last one Total geral with its blank,
// and sets temTexto.
Linha separa(const std::string& texto, int numero) {
    Linha l{numero, {}};
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == ' ' || texto[i] == '\t' || texto[i] == '\r') {
            ++i;
            continue;
        }
        if (texto[i] == '"') {
            std::string s;
            ++i;
            bool fechou = false;
            while (i < texto.size()) {
                const char c = texto[i++];
                // After a backslash, n becomes a line break and another character stands for
                // itself, so \" does not close the text. A backslash that ends the line is kept as
                // it is, and the text is then refused as unclosed.
                if (c == '\\' && i < texto.size()) {
                    const char e = texto[i++];
                    s += e == 'n' ? '\n' : e;
                } else if (c == '"') {
                    fechou = true;
                    break;
                } else {
                    s += c;
                }
            }
            if (!fechou) recusa(numero, "texto sem aspas de fechamento");
            l.palavras.push_back(s);
            l.temTexto = true;
            // Blanks may follow the closing quote, among them the \r of a CRLF line end, since the
            // template is split at \n alone.
            for (; i < texto.size(); ++i)
                if (texto[i] != ' ' && texto[i] != '\t' && texto[i] != '\r') recusa(numero, "conteúdo após o texto");
            break;
        }
        const std::size_t fim = texto.find_first_of(" \t\r", i);
        l.palavras.push_back(texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
        i = fim == std::string::npos ? texto.size() : fim;
    }
    return l;
}

// What a PDF page can hold: libharu takes pages of 3 to 14400 points
// (5080 mm, 19200 report units) a side and fonts up to 600 points. A
// template past them would only fail, or worse, at the render.
constexpr double kMaiorPaginaMm = 5080;
constexpr double kMenorPaginaMm = 10;
constexpr double kMaiorMedida = 19200;
constexpr double kMaiorFonte = 600;

// A number of the line, from 0 to `maximo`.
double numero(const Linha& l, std::size_t k, const char* nome, double maximo = kMaiorMedida) {
    if (k >= l.palavras.size()) recusa(l.numero, std::string("falta ") + nome);
    const std::optional<double> v = platform::parseFloat(l.palavras[k]);
    // Infinity and NaN are refused here: NaN makes both < 0 and > maximo false and would slip
    // through the limits. Zero passes.
    if (!v || !std::isfinite(*v) || *v < 0)
        recusa(l.numero, std::string(nome) + " inválido: \"" + l.palavras[k] + "\"");
    if (*v > maximo)
        recusa(l.numero, std::string(nome) + " \"" + l.palavras[k] + "\" acima do limite de " +
                             platform::FormatFloat("0.##", maximo));
    return *v;
}

// The options after the fixed words, applied to a text element.
void opcoes(const Linha& l, std::size_t desde, std::size_t ate, rpt::TReportText& t, std::string* formato) {
    // The caller passes ate without the quoted text, which must not be read as an option. Without
    // a formato target, as for TEXTO, FORMATO= falls through to the unknown option error.
    for (std::size_t k = desde; k < ate; ++k) {
        const std::string& o = l.palavras[k];
        if (o == "NEGRITO") {
            t.Font.Bold = true;
        } else if (o == "DIREITA") {
            t.Alignment = rpt::taRightJustify;
        } else if (o == "CENTRO") {
            t.Alignment = rpt::taCenter;
        } else if (o == "QUEBRA") {
            t.WordWrap = t.Stretch = true;
        } else if (o.rfind("TAMANHO=", 0) == 0) {
            // The prefix is 8 characters long, so TAMANHO=12 leaves 12. Unlike the measures read
            // by numero, zero is refused.
            const std::optional<double> v = platform::parseFloat(o.substr(8));
            if (!v || !std::isfinite(*v) || *v <= 0) recusa(l.numero, "tamanho inválido: \"" + o + "\"");
            if (*v > kMaiorFonte)
                recusa(l.numero, "tamanho \"" + o + "\" acima do limite de " + platform::FormatFloat("0", kMaiorFonte));
            t.Font.Size = *v;
        } else if (formato && o.rfind("FORMATO=", 0) == 0) {
            *formato = o.substr(8);
        } else {
            recusa(l.numero, "opção desconhecida: \"" + o + "\"");
        }
    }
}

}  // namespace

std::unique_ptr<rpt::TReport> CarregaModeloRelatorio(const std::string& Modelo,
                                                     const std::vector<FonteDadosRelatorio>& Fontes) {
    static const std::map<std::string, rpt::TBandType> bandas{{"TITULO", rpt::rbTitle},
                                                              {"CABECALHO", rpt::rbPageHeader},
                                                              {"DETALHE", rpt::rbDetail},
                                                              {"RESUMO", rpt::rbSummary},
                                                              {"RODAPE", rpt::rbPageFooter}};
    // Held by the unique_ptr from the start, so a refusal part way through frees the half-built
    // report.
    auto r = std::make_unique<rpt::TReport>();
    rpt::TReportBand* banda = nullptr;
    platform::db::TDataSet* dados = nullptr;
    std::size_t inicio = 0;
    int n = 0;
    // A last line without a line break is read too: after it, inicio becomes size + 1 and ends the
    // loop. An empty template counts as one blank line and gives a report to which no band was
    // added.
    while (inicio <= Modelo.size()) {
        const std::size_t fim = Modelo.find('\n', inicio);
        const std::string texto = Modelo.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        inicio = fim == std::string::npos ? Modelo.size() + 1 : fim + 1;
        ++n;
        const Linha l = separa(texto, n);
        if (l.palavras.empty() || (!l.palavras[0].empty() && l.palavras[0][0] == '#')) continue;
        const std::string& cmd = l.palavras[0];
        // Number of words before the quoted text: TEXTO 0 4 200 NEGRITO "Total" has 6 words and
        // fixas is 5, so opcoes reads just word 4.
        const std::size_t fixas = l.palavras.size() - (l.temTexto ? 1 : 0);
        if (cmd == "PAGINA") {
            r->Page.PaperWidthMm = numero(l, 1, "largura", kMaiorPaginaMm);
            r->Page.PaperHeightMm = numero(l, 2, "altura", kMaiorPaginaMm);
            if (std::min(r->Page.PaperWidthMm, r->Page.PaperHeightMm) < kMenorPaginaMm)
                recusa(n, "página menor que " + platform::FormatFloat("0", kMenorPaginaMm) + " mm");
            if (l.palavras.size() > 3) {
                const double m = numero(l, 3, "margem");
                // The two margins have to leave something of the shorter side: on 210 x 297 mm,
                // 105 is refused as 2 * 105 = 210, while 104 leaves 2 mm.
                if (2 * m >= std::min(r->Page.PaperWidthMm, r->Page.PaperHeightMm))
                    recusa(n, "margem \"" + l.palavras[3] + "\" não cabe na página");
                r->Page.LeftMargin = r->Page.TopMargin = r->Page.RightMargin = r->Page.BottomMargin = m;
            }
        } else if (cmd == "DADOS") {
            if (l.palavras.size() != 2) recusa(n, "DADOS pede o nome dos dados");
            for (const FonteDadosRelatorio& f : Fontes)
                if (f.Nome == l.palavras[1]) dados = f.DataSet;
            if (!dados) recusa(n, "dados desconhecidos: \"" + l.palavras[1] + "\"");
            r->DataSet = dados;
        } else if (cmd == "BANDA") {
            if (l.palavras.size() != 3 || !bandas.count(l.palavras[1])) recusa(n, "banda desconhecida");
            banda = &r->AddBand(bandas.at(l.palavras[1]), l.palavras[1]);
            banda->Height = numero(l, 2, "altura");
        } else if (cmd == "TEXTO" || cmd == "CAMPO" || cmd == "LINHA") {
            if (!banda) recusa(n, cmd + " fora de uma banda");
            const double left = numero(l, 1, "posição"), top = numero(l, 2, "topo"), width = numero(l, 3, "largura");
            if (cmd == "LINHA") {
                if (l.palavras.size() != 4) recusa(n, "LINHA pede posição, topo e largura");
                auto& s = banda->Add<rpt::TReportShape>();
                s.Left = left, s.Top = top, s.Width = width, s.Height = 2;
            } else if (cmd == "TEXTO") {
                // Checked before the caption is taken from the last word; without a quoted text
                // that would be an option or the width.
                if (!l.temTexto) recusa(n, "TEXTO pede um texto entre aspas");
                auto& t = banda->Add<rpt::TReportLabel>();
                t.Left = left, t.Top = top, t.Width = width;
                t.Caption = l.palavras.back();
                opcoes(l, 4, fixas, t, nullptr);
            } else {
                if (l.temTexto || l.palavras.size() < 5) recusa(n, "CAMPO pede o nome do campo");
                if (!dados) recusa(n, "CAMPO antes de DADOS");
                // The field name can be checked here just while the dataset is open; with a closed
                // one it is accepted as written.
                if (dados->Active() && !dados->FindField(l.palavras[4]))
                    recusa(n, "campo desconhecido: \"" + l.palavras[4] + "\"");
                auto& t = banda->Add<rpt::TReportDBText>(l.palavras[4]);
                t.Left = left, t.Top = top, t.Width = width;
                t.DataSet = dados;
                t.DataField = l.palavras[4];
                opcoes(l, 5, fixas, t, &t.DisplayFormat);
            }
        } else {
            recusa(n, "comando desconhecido: \"" + cmd + "\"");
        }
    }
    return r;
}

}  // namespace framework
