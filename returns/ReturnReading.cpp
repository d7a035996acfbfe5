/*
 * Turns a fixed-width bank return file into lines, fields, numbers and dates, and finds the
 * payable item a record answers. IniciaLeitura opens a reading: it empties the screen's dataset,
 * reads the lines and refuses a foreign header; the field functions then cut lines by positions
 * counted from 1. Fields stay in the file's Windows-1252 bytes until Texto or an error message
 * turns them into UTF-8. Bad data ends as EDatabaseError, to which NaPosicao can add line and
 * field, while a refused file disables the button and leaves through Abort.
 */
#include "returns/ReturnReading.h"

#include <filesystem>
#include <stdexcept>

#include "platform/db/DbCommon.h"
#include "platform/db/TQuery.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Dialogs.h"

namespace returns {

platform::host::TF_Processar_Retorno& TelaDe(TelaRetorno& t) {
    if (!t) throw std::invalid_argument("tela de retorno ausente");
    return *t;
}

std::string Bruto(const std::string& linha, Campo c) {
    if (c.ausente() || static_cast<std::size_t>(c.de) > linha.size()) return "";
    // {38, 41} becomes substr(37, 4); on a line of 39 bytes it gives the two that exist. The check
    // above comes first because substr throws when it starts past the end.
    std::string s = linha.substr(static_cast<std::size_t>(c.de - 1), static_cast<std::size_t>(c.ate - c.de + 1));
    // The casts to unsigned matter: accented Windows-1252 letters are above 127, and as negative
    // chars they would be trimmed like blanks.
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
    return s.substr(a, b - a);
}

// Cut before converting: positions count bytes of the file, and an accented letter takes more than
// one byte in UTF-8.
std::string Texto(const std::string& linha, Campo c) { return platform::io::Cp1252ToUtf8(Bruto(linha, c)); }

std::string Posicoes(const std::string& linha, int de, int ate) {
    if (static_cast<std::size_t>(de) > linha.size()) return "";
    return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

double Numero(const std::string& texto) {
    try {
        return platform::Value(texto).asDouble();
    } catch (const std::invalid_argument& e) {
        // Raised again as EDatabaseError so that a bad number reaches callers as the same type as
        // a bad date.
        throw platform::db::EDatabaseError(e.what());
    }
}

std::optional<double> NumeroOuNada(const std::string& f) {
    if (f.empty()) return std::nullopt;
    // The filter comes before the conversion, so a sign, a letter or an inner blank means no
    // number. A text such as "1.2.3" passes it and is left to Value to judge.
    for (char c : f)
        if ((c < '0' || c > '9') && c != '.' && c != ',') return std::nullopt;
    try {
        return platform::Value(f).asDouble();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

double NumeroVirgula(const std::string& inteiro, const std::string& centavos) {
    const std::string texto = inteiro + "," + centavos;
    bool digito = false, valido = true;
    // One digit in either part is enough: "" and "50" go on as ",50", while two empty parts are
    // refused. A sign, a blank or a separator in either part is refused too.
    for (const std::string* parte : {&inteiro, &centavos})
        for (char c : *parte) {
            if (c >= '0' && c <= '9')
                digito = true;
            else
                valido = false;
        }
    if (!valido || !digito)
        throw platform::db::EDatabaseError(platform::notANumberMessage(platform::io::Cp1252ToUtf8(texto)));
    return Numero(texto);
}

void DataInvalida(const std::string& texto) {
    throw platform::db::EDatabaseError("'" + platform::io::Cp1252ToUtf8(texto) + "' não é uma data válida");
}

platform::DateTime DataDoTexto(const std::string& texto) {
    const auto d = platform::DateTime::parse(texto);
    // DataInvalida does not return, so the dereference below is reached with a date.
    if (!d) DataInvalida(texto);
    return *d;
}

bool TemCodigo(const std::vector<std::string>& codigos, const char* codigo) {
    for (const auto& c : codigos)
        if (c == codigo) return true;
    return false;
}

std::string DiaMesAno(const std::string& dia, const std::string& mes, const std::string& ano) {
    return dia + "/" + mes + "/" + ano;
}

// The third argument is a count, not an end: Trecho("01022024", 2, 2) gives "02". A start past the
// end gives "" where substr would throw.
std::string Trecho(const std::string& s, std::size_t de, std::size_t n) { return de < s.size() ? s.substr(de, n) : ""; }

void RecusaRemessa(platform::host::TF_Processar_Retorno& tela) {
    // Has to happen here, before the abort: Protegida lets EAbort through without touching the
    // button.
    tela.b_processa().SetEnabled(false);
    platform::ui::MessageDlg("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!",
                             platform::ui::mtWarning, platform::ui::mbOK);
    platform::ui::Abort();
}

namespace {

// Nothing of the file is offered for processing: the button is disabled,
// the warning names the file, then the silent abort.
[[noreturn]] void recusaArquivo(platform::host::TF_Processar_Retorno& tela, const std::string& porque) {
    tela.b_processa().SetEnabled(false);
    const std::string nome = std::filesystem::path(tela.Edit2().Text()).filename().string();
    // The text in porque follows the name directly, so it must begin with its own blank.
    platform::ui::MessageDlg("O arquivo " + nome + porque, platform::ui::mtWarning, platform::ui::mbOK);
    platform::ui::Abort();
}

}  // namespace

void RecusaArquivoDeRemessa(platform::host::TF_Processar_Retorno& tela) {
    recusaArquivo(tela, " é um arquivo de remessa, não de retorno.");
}

std::vector<std::string> LinhasDoRetorno(const std::string& caminho) {
    std::vector<std::string> linhas;
    for (std::string& l : platform::io::ReadByteLines(caminho)) {
        // A CR that no LF follows stays inside what the reader gives as a line.
        if (l.find('\r') == std::string::npos) {
            linhas.push_back(std::move(l));
            continue;
        }
        std::size_t de = 0;
        // Two CRs in a row give an empty line between them: "A\r\rB" becomes "A", "" and "B".
        // Keeping it holds the line numbers used in errors in step with the file.
        for (std::size_t cr = l.find('\r'); cr != std::string::npos; cr = l.find('\r', de)) {
            linhas.push_back(l.substr(de, cr - de));
            de = cr + 1;
        }
        // A CR that ends the text ends its last line.
        if (de < l.size()) linhas.push_back(l.substr(de));
    }
    return linhas;
}

std::vector<std::string> IniciaLeitura(platform::host::TF_Processar_Retorno& tela, const LeiauteRetorno& leiaute) {
    auto& q = tela.Q_Retorno();
    q.Close();
    q.Open();
    // One Delete removes one row, so the dataset ends empty provided the query opens with no more
    // than its template row.
    if (!q.IsEmpty()) q.Delete();
    const std::string caminho = tela.Edit2().Text();
    LinhasDoRetorno(caminho);  // the count, before the repaint
    tela.Repaint();
    std::vector<std::string> linhas = LinhasDoRetorno(caminho);
    if (!linhas.empty()) {
        const std::string& cabecalho = linhas.front();
        auto marcado = [&cabecalho](const LeiauteRetorno& l) {
            return cabecalho.size() == l.largura && Posicoes(cabecalho, l.codigo.de, l.codigo.ate) == l.valor;
        };
        // For Pagfor 500, a 500-byte header with "0" at 1 is accepted when 10-11 holds "21", but
        // refused when it holds "08", since it then bears the Unibanco mark as well. The code is
        // compared untrimmed.
        if (!marcado(leiaute) || (leiaute.alheio && marcado(*leiaute.alheio)))
            recusaArquivo(tela, std::string(" não é um arquivo de retorno do layout ") + leiaute.nome + ".");
    }
    return linhas;
}

void ConfereLargura(const std::string& linha, std::size_t numeroLinha, std::size_t largura) {
    if (linha.size() == largura) return;
    throw platform::db::EDatabaseError("Linha " + std::to_string(numeroLinha) +
                                       " do arquivo de retorno: o registro tem " + std::to_string(linha.size()) +
                                       " posições, e não " + std::to_string(largura) + ".");
}

// Gives texts like "Linha 3 do arquivo de retorno, campo X: ...". The result is itself an
// EDatabaseError, so one NaPosicao inside another would put the place in front twice.
void ErroNaPosicao(const Posicao& p, const std::exception& e) {
    std::string onde = "Linha " + std::to_string(p.linha) + " do arquivo de retorno";
    if (!p.campo.empty()) onde += ", campo " + p.campo;
    throw platform::db::EDatabaseError(onde + ": " + e.what());
}

// Reads the current row, so its bank, agency and account columns must be filled before this is
// called. Example: "1/1234-5/6789-0".
std::string FormaBanco(platform::db::TQuery& q) {
    auto f = [&](const char* n) { return q.FieldByName(n)->AsString(); };
    return f("BANCO") + "/" + f("AGENCIA") + "-" + f("DIGITO_AGENCIA") + "/" + f("CONTA_CORRENTE") + "-" +
           f("DIGITO_CONTA_CORRENTE");
}

std::string FormaNome(platform::db::TQuery& q) {
    return q.FieldByName("BANCO")->AsString() + "/" + q.FieldByName("FORNECEDOR")->AsString();
}

std::optional<Achado> Localiza(const std::vector<std::string>& sql, const std::string& parametro,
                               const platform::Value& valor) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    for (const auto& l : sql) q.SQL().Add(l);
    auto& p = q.ParamByName(parametro);
    // The parameter is bound by the kind of the Value, so the caller chooses between a text and a
    // numeric comparison by what it passes.
    if (valor.isText())
        p.SetAsString(valor.text());
    else if (valor.isInt())
        p.SetAsInteger(valor.asInt());
    else
        p.SetAsFloat(valor.asDouble());
    q.Open();
    // No row gives nullopt. A row from a query without one of the two columns still gives an
    // Achado, with that member left as it was built, because FindField returns null where
    // FieldByName would raise.
    if (q.IsEmpty()) return std::nullopt;
    Achado a;
    if (auto* t = q.FindField("sequencial_titulo_pagar")) a.titulo = t->Value();
    if (auto* m = q.FindField("id_titulo_pagar_modalidade")) a.modalidade = m->Value();
    return a;
}

}  // namespace returns
