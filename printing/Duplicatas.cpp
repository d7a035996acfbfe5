#include "printing/Duplicatas.h"

#include <filesystem>
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "platform/host/DuplicataScreen.h"
#include "platform/printing/RawPrinter.h"

namespace printing {

namespace {

using platform::host::TF_Duplicata;

platform::host::TF_Duplicata& duplicataScreen(platform::ui::TForm** tela, const char* routine) {
    auto* screen = tela && *tela ? dynamic_cast<TF_Duplicata*>(*tela) : nullptr;
    if (!screen) throw std::invalid_argument(std::string(routine) + ": falta a tela de duplicatas");
    return *screen;
}

std::string digitsOf(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// The digits, zero-filled on the left to `width`, cut into groups with the
// separators before each group; the text unchanged when it has no digit or
// too many.
std::string formatDigits(std::string& texto, std::size_t width, const std::vector<std::pair<std::size_t, const char*>>& groups) {
    std::string d = digitsOf(texto);
    if (d.empty() || d.size() > width) return texto;
    d = std::string(width - d.size(), '0') + d;
    std::string out;
    std::size_t at = 0;
    for (const auto& [size, before] : groups) {
        out += before;
        out += d.substr(at, size);
        at += size;
    }
    texto = out;
    return out;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string dateText(const platform::db::TField& f) { return f.IsNull() ? std::string() : f.AsDateTime().toString(); }

void rebuild(TF_Duplicata& s) {
    platform::db::TQuery& q = s.Q_Duplicata();
    q.Close();
    q.SQL().SetText(s.SQLDuplicata);
    q.SQL().Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0) ");
    q.SQL().Add("order by nf.nota_saida");
    q.Open();
}

void markPrinted(const platform::Value& title) {
    platform::db::TQuery update;
    update.SetDatabaseName(core::kDatabaseName);
    update.SQL().Add("UPDATE TORVO_FIN.TITULO_RECEBER SET situacao_duplicata = 'I'");
    update.SQL().Add("WHERE sequencial_titulo_receber = :sequencial_titulo_receber AND situacao_duplicata = 'G'");
    update.ParamByName("sequencial_titulo_receber").SetValue(title);
    update.ExecSQL();
}

}  // namespace

std::string FormataCNPJ(std::string& Texto) {
    return formatDigits(Texto, 14, {{2, ""}, {3, "."}, {3, "."}, {4, "/"}, {2, "-"}});
}

std::string FormataCPF(std::string& Texto) {
    return formatDigits(Texto, 11, {{3, ""}, {3, "."}, {3, "."}, {2, "-"}});
}

void ImpressaoDuplicataQuernholde(platform::ui::TForm** Tela) {
    TF_Duplicata& s = duplicataScreen(Tela, "ImpressaoDuplicataQuernholde");
    const std::string path = (std::filesystem::current_path() / "Dup.txt").string();
    platform::io::Cp1252Writer& file = s.ArquivoDuplicata;
    file.Create(path);
    rebuild(s);
    platform::db::TQuery& q = s.Q_Duplicata();
    if (q.IsEmpty()) {
        platform::db::TQuery& check = s.Q_Verifica_Romaneio();
        check.Close();
        check.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(s.Q_Romaneio().FieldByName("SEQUENCIAL_ROMANEIO")->Value());
        check.Open();
        if (check.FieldByName("QUANTIDADE")->AsFloat() > 0) {
            s.SQLDuplicata = s.Q_Duplicata_Alternativa().SQL().Text();
            rebuild(s);
        }
    }
    auto line = [&](const std::string& text) {
        file.Write(text);
        file.EndRecord();
    };
    auto field = [&](const char* name) { return q.FieldByName(name); };
    for (q.First(); !q.Eof(); q.Next()) {
        s.Extenso().SetValor(field("valor")->AsFloat());
        s.TextoExtensoDuplicata = s.Extenso().Texto();
        s.LinhaExtenso1 = platform::utf8::substr(s.TextoExtensoDuplicata, 0, 90);
        s.LinhaExtenso2 = platform::utf8::substr(s.TextoExtensoDuplicata, 90, 90);
        s.LinhaExtenso3 = platform::utf8::substr(s.TextoExtensoDuplicata, 180, 90);
        const std::string descricao = field("descricao")->AsString();
        const std::string uf = field("uf")->AsString();
        line("\x1b\x0f");
        for (int i = 2; i <= 5; ++i) line("");
        line(blanks(90) + dateText(*field("data_emissao")));
        for (int i = 7; i <= 9; ++i) line("");
        line(blanks(38) + platform::FormatFloat("000000", field("nota_saida")->AsFloat()) + blanks(17) +
             platform::FormatFloat("###,###,##0.00", field("valor")->AsFloat()) + blanks(17) +
             field("numero_titulo")->AsString() + blanks(9) + dateText(*field("data_vencimento")));
        for (int i = 11; i <= 16; ++i) line("");
        line(blanks(47) + field("razao_social")->AsString());
        line(blanks(47) + field("endereco")->AsString());
        line(blanks(47) + core::Trim(descricao) + blanks(54) + uf);
        line(blanks(47) + descricao + " - " + uf + blanks(43) + field("cep")->AsString());
        line(blanks(47) + field("endereco")->AsString());
        line(blanks(47) + field("cgc")->AsString() + blanks(43) + field("inscricao_estadual")->AsString());
        line("");
        line("");
        for (const std::string* words : {&s.LinhaExtenso1, &s.LinhaExtenso2, &s.LinhaExtenso3})
            line(blanks(47) + platform::utf8::upperLatin(*words));
        for (int i = 28; i <= 36; ++i) line("");
        markPrinted(field("sequencial_titulo_receber")->Value());
    }
    line("\x1b\x12");
    file.Close();
    // The file's bytes go to the printer as they are: no shell, no spooler.
    platform::printing::SendFile(platform::printing::PrinterDevice(), path);
}

}  // namespace printing
