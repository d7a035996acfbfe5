#include "remittance/ValidaArquivoRemessa.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NumberFormat.h"

namespace remittance {

namespace {

using platform::ui::MessageDlg;

// The layout families the passes tell apart.
enum class Family { Cnab240Bank1, Cnab240Bank399, Cnab240, Pagfor500, Unibanco, Citibank, Other };

struct Layout {
    int width = 0;
    int trlWidth = 0;
    Family family = Family::Other;
    int bank = 0;
};

Layout layoutOf(double codigoBanco, const std::string& leiaute) {
    Layout l;
    int bank = static_cast<int>(codigoBanco);
    l.bank = bank;
    bool integral = codigoBanco == static_cast<double>(bank);
    auto is = [&](int b) { return integral && bank == b; };
    if (is(1))
        l = {240, 0, Family::Cnab240Bank1, bank};
    else if (is(237) && leiaute == "CNAB 500")
        l = {500, 0, Family::Pagfor500, bank};
    else if (is(237) && leiaute == "CNAB 240")
        l = {240, 0, Family::Cnab240, bank};
    else if (is(341) || is(356))
        l = {240, 0, Family::Cnab240, bank};
    else if (is(399))
        l = {240, 0, Family::Cnab240Bank399, bank};
    else if (is(409))
        l = {320, 0, Family::Unibanco, bank};
    else if (is(33) || is(756))
        l.width = 240;
    else if (leiaute == "CNAB 240")
        l.width = 240;
    else if (is(745))
        l = {600, 100, Family::Citibank, bank};
    else if (leiaute == "CNAB 320")
        l.width = 320;
    else if (leiaute == "CNAB 400")
        l.width = 400;
    else if (leiaute == "CNAB 500")
        l.width = 500;
    else if (leiaute == "CNAB 600")
        l.width = 600;
    return l;
}

// What the passes read of the file, read record by record: the count, the
// first records (the headers), the last (the trailer) and the first record
// too wide, too short or with a control byte. The records stay the file's
// Windows-1252 bytes: one byte is one character, so widths and positions
// are counted in bytes, and what the passes compare (digits, signs, blanks,
// "PAY", "TRL", control bytes) is ASCII, which the code page keeps as it is.
struct Records {
    std::size_t n = 0;
    std::vector<std::string> first;  // the first two
    std::string last;
    enum class Flaw { None, ControlByte, Width } flaw = Flaw::None;
    std::size_t flawAt = 0;  // from 1

    std::size_t size() const { return n; }
    // Record recNo (from 1): one of the first two, or the last.
    const std::string* at(std::size_t recNo) const {
        if (recNo < 1 || recNo > n) return nullptr;
        if (recNo <= first.size()) return &first[recNo - 1];
        return recNo == n ? &last : nullptr;
    }
};

// Positions first..last (from 1) of a record read as an integer; nullopt when
// they do not hold one (blanks, letters, or the record too short).
std::optional<std::int64_t> group(const Records& recs, std::size_t recNo, int first, int last) {
    const std::string* rec = recs.at(recNo);
    if (!rec) return std::nullopt;
    const std::size_t from = static_cast<std::size_t>(first - 1);
    const std::string_view g = from < rec->size()
                                   ? std::string_view(*rec).substr(from, static_cast<std::size_t>(last - first + 1))
                                   : std::string_view();
    std::size_t i = 0;
    while (i < g.size() && g[i] == ' ') ++i;
    bool neg = false;
    if (i < g.size() && (g[i] == '-' || g[i] == '+')) neg = g[i++] == '-';
    if (i == g.size() || g.size() - i > 18) return std::nullopt;
    std::int64_t v = 0;
    for (; i < g.size(); ++i) {
        if (g[i] < '0' || g[i] > '9') return std::nullopt;
        v = v * 10 + (g[i] - '0');
    }
    return neg ? -v : v;
}

bool groupIs(const Records& recs, std::size_t recNo, int first, int last, std::int64_t expected) {
    std::optional<std::int64_t> v = group(recs, recNo, first, last);
    return v && *v == expected;
}

// The first fault of a call moves the file out of the bank's way before its
// message is shown, so the message can name where it went: a refused file
// kept under its bank name would be collected by a pick-up job looking for
// "*.REM". The file was read through first, so the later passes still
// see what they need of it.
struct Refusal {
    bool moved = false;
    std::string note;
};
Refusal* refusal = nullptr;

// A staged file goes aside under its bank name: the refused file is
// "PG....REM.RECUSADO" whether it was written under that name or staged.
std::string moveAside(const std::string& path, const std::string& bankPath) {
    const std::string refused = bankPath + kSufixoRecusado;
    std::error_code ec;
    std::filesystem::remove(refused, ec);
    ec.clear();
    std::filesystem::rename(path, refused, ec);
    if (!ec) return "\rO arquivo recusado foi renomeado para " + refused + ".";
    const std::string cause = platform::io::ErrorText(ec.value());
    std::error_code removed;
    std::filesystem::remove(path, removed);
    if (!removed) return "\rO arquivo recusado não pôde ser renomeado (" + cause + ") e foi excluído.";
    return "\rAtenção: o arquivo recusado " + path + " não pôde ser renomeado nem excluído (" + cause +
           "); não o envie ao banco.";
}

void fault(const std::string& message) {
    std::string note;
    if (refusal && !refusal->moved) {
        refusal->moved = true;
        note = moveAside(ArquivoTextoRemessa.Path(), ArquivoTextoRemessa.BankPath());
    }
    MessageDlg(message + note, platform::ui::mtInformation, platform::ui::mbOK);
    ErroRemessa = 1;
}

// A byte a bank reader would take for the end of a record or a field. Every
// byte of every record is looked at: no early exit, so the loop runs over
// the record a block of bytes at a time.
bool hasControlByte(std::string_view record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    unsigned char found = 0;
    for (std::size_t i = 0; i < record.size(); ++i)
        found |= static_cast<unsigned char>((bytes[i] < 0x20) | (bytes[i] == 0x7F));
    return found != 0;
}

const char* const kHeaderArquivo = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
const char* const kHeaderLote = "Problemas com o Header do Lote, tente gerá-lo novamente!";
const char* const kFaltaTrailler =
    "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const char* const kFaltandoLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";

std::string trailerAt(std::size_t n) {
    return "Problemas com o registro Trailler(linha " + std::to_string(n) + ")! Tente gerá-lo novamente!";
}

// A record's flaw, the first one ending the pass.
Records::Flaw flawOf(const std::string& rec, const Layout& l) {
    if (hasControlByte(rec)) return Records::Flaw::ControlByte;
    const std::size_t w = rec.size();
    bool bad;
    if (l.family == Family::Citibank) {
        const std::string_view kind = std::string_view(rec).substr(0, 3);
        bad = (kind == "PAY" && w != static_cast<std::size_t>(l.width)) ||
              (kind == "TRL" && w != static_cast<std::size_t>(l.trlWidth));
    } else {
        bad = w != static_cast<std::size_t>(l.width);
    }
    return bad ? Records::Flaw::Width : Records::Flaw::None;
}

Records readRecords(const std::string& path, const Layout& l) {
    Records recs;
    platform::io::ByteLineReader reader(path);
    std::string line;
    while (reader.Next(line)) {
        ++recs.n;
        if (recs.flaw == Records::Flaw::None) {
            recs.flaw = flawOf(line, l);
            if (recs.flaw != Records::Flaw::None) recs.flawAt = recs.n;
        }
        // The record read goes in as the last; the one it replaces lends
        // its buffer to the next reading.
        if (recs.first.size() < 2)
            recs.first.push_back(line);
        else
            recs.last.swap(line);
    }
    return recs;
}

void widthPass(const Records& recs) {
    if (recs.flaw == Records::Flaw::ControlByte)
        fault("Arquivo com erro na linha " + std::to_string(recs.flawAt) +
              " (Caractere de controle).\rTente gerá-lo novamente!");
    else if (recs.flaw == Records::Flaw::Width)
        fault("Arquivo com erro na linha " + std::to_string(recs.flawAt) +
              " (Tamanho inválido).\rTente gerá-lo novamente!");
}

// False when the header failed, which ends the validation. Sets how many
// records it read.
bool headerPass(const Records& recs, const Layout& l, std::size_t& read) {
    read = 1;
    switch (l.family) {
    case Family::Cnab240Bank1:
    case Family::Cnab240Bank399:
    case Family::Cnab240:
        read = 2;
        if (!groupIs(recs, 1, 1, 3, l.bank) || !groupIs(recs, 1, 8, 8, 0)) return fault(kHeaderArquivo), false;
        if (!groupIs(recs, 2, 1, 3, l.bank) || !groupIs(recs, 2, 8, 8, 1)) return fault(kHeaderLote), false;
        return true;
    case Family::Pagfor500:
        if (!groupIs(recs, 1, 1, 1, 0) || !groupIs(recs, 1, 495, 500, 1)) return fault(kHeaderArquivo), false;
        return true;
    case Family::Unibanco:
        if (!groupIs(recs, 1, 1, 1, 0) || !groupIs(recs, 1, 315, 320, 1))
            return fault("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"), false;
        return true;
    default: return true;
    }
}

void trailerPass(const Records& recs, const Layout& l, std::size_t headerRead) {
    std::size_t n = recs.size();
    // Without a record after the header's, there is no trailer to read.
    std::size_t last = n > headerRead ? n : 0;
    auto lastIs = [&](int first, int lastPos, std::int64_t v) {
        return last && groupIs(recs, last, first, lastPos, v);
    };
    const std::int64_t count = static_cast<std::int64_t>(n);
    switch (l.family) {
    case Family::Cnab240Bank1:
    case Family::Cnab240Bank399:
        if (!lastIs(8, 8, 9)) fault(kFaltaTrailler);
        break;
    case Family::Cnab240:
        if (!lastIs(8, 8, 9)) fault(trailerAt(n));
        break;
    case Family::Pagfor500:
        if (!lastIs(1, 1, 9))
            fault(kFaltaTrailler);
        else if (!lastIs(495, 500, count))
            fault(kFaltandoLinhas);
        break;
    case Family::Unibanco:
        if (!lastIs(1, 1, 9))
            fault(trailerAt(n));
        else if (!lastIs(315, 320, count))
            fault(kFaltandoLinhas);
        break;
    case Family::Citibank: {
        if (!last || recs.at(last)->substr(0, 3) != "TRL") {
            fault(trailerAt(n));
        } else {
            std::optional<std::int64_t> q = group(recs, last, 4, 18);
            if (!q || *q + 1 != count) fault(kFaltandoLinhas);
        }
        break;
    }
    default: break;
    }
}

void countPass(const Records& recs, const Layout& l, const TF_Enviar_Pagamento_Banco_Senha& s) {
    const std::string titulos =
        "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
    double gravados = s.QtdeRegistrosGravados(), controle = s.QtdeRegistrosControle();
    switch (l.family) {
    case Family::Cnab240Bank1:
        if (gravados - controle != QtdeDetalhesRemessa)
            fault(
                "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a "
                "quantidade gerada!");
        break;
    case Family::Pagfor500:
        if (static_cast<double>(recs.size()) - 2 != QtdeDetalhesRemessa) fault(titulos);
        break;
    case Family::Cnab240:
    case Family::Cnab240Bank399:
        if (gravados - controle != QtdeDetalhesRemessa) fault(titulos);
        break;
    case Family::Unibanco:
        if (gravados + controle != QtdeDetalhesRemessa) fault(titulos);
        break;
    default: break;
    }
}

}  // namespace

void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha& senha, TF_Enviar_Pagamento_Banco& envio) {
    platform::db::TQuery& pag = envio.Q_Pagamento();
    Layout l = layoutOf(pag.FieldByName("CODIGO_BANCO")->AsFloat(), pag.FieldByName("LEIAUTE_PAGFOR")->AsString());
    const Records recs = readRecords(ArquivoTextoRemessa.Path(), l);
    Refusal thisCall;
    refusal = &thisCall;
    struct Done {
        ~Done() { refusal = nullptr; }
    } done;

    widthPass(recs);
    std::size_t headerRead = 0;
    if (!headerPass(recs, l, headerRead)) return;
    trailerPass(recs, l, headerRead);
    countPass(recs, l, senha);
    if (platform::FormatFloat("0.00", senha.SomaValoresRemessa()) !=
        platform::FormatFloat("0.00", senha.ValorTotalRemessa()))
        fault("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
}

}  // namespace remittance
