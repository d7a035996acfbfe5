/*
 * Prints duplicatas in two ways from the same host screen. One runs a separate job on the
 * dot-matrix component for each title and marks the title once the set-up dialog is accepted; the
 * other writes all titles into one text file with fixed line positions, marks them as it goes, and
 * sends the file's bytes to the printer. Both leave out negative titles, take the amount in words
 * from the screen's own converter and keep the split words in the screen's fields. Which titles
 * are printed is decided outside, by the keys waiting in the table CLAUSULA_IN.
 */
#include "printing/Duplicatas.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "platform/host/DuplicataScreen.h"
#include "platform/printing/RawPrinter.h"

namespace printing {

namespace {

using platform::host::TF_Duplicata;

// A null pointer at either level and a form of another class end in the same exception, which
// names the calling routine. The screen stays the host's.
platform::host::TF_Duplicata& duplicataScreen(platform::ui::TForm** tela, const char* routine) {
    auto* screen = tela && *tela ? dynamic_cast<TF_Duplicata*>(*tela) : nullptr;
    if (!screen) throw std::invalid_argument(std::string(routine) + ": falta a tela de duplicatas");
    return *screen;
}

// Punctuation, blanks and letters fall away, so text that is already formatted can be formatted
// again.
std::string digitsOf(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// The digits, zero-filled on the left to `width`, cut into groups with the
// separators before each group; the text unchanged when it has no digit or
// too many.
std::string formatDigits(std::string& texto, std::size_t width,
                         const std::vector<std::pair<std::size_t, const char*>>& groups) {
    std::string d = digitsOf(texto);
    // Returns before anything is assigned, so the caller's string keeps its content.
    if (d.empty() || d.size() > width) return texto;
    d = std::string(width - d.size(), '0') + d;
    std::string out;
    std::size_t at = 0;
    // The group sizes must add up to `width`, as the string being cut has exactly that many
    // digits.
    for (const auto& [size, before] : groups) {
        out += before;
        out += d.substr(at, size);
        at += size;
    }
    // The result goes back into the caller's string as well as being returned; a caller that needs
    // the raw digits must pass a copy.
    texto = out;
    return out;
}

// The count must not be negative, since it is converted to an unsigned size as it is.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A null date prints as nothing, so the lines built around it keep their other parts.
std::string dateText(const platform::db::TField& f) { return f.IsNull() ? std::string() : f.AsDateTime().toString(); }

// The words of a duplicata have no sign: a title of a negative value is
// left out of the print and not marked, and named to the user at the end.
class ForaDaImpressao {
public:
    // Returns true when the title must be skipped, and notes it for the message. Call it once per
    // title, or the title is listed twice. The query needs the fields valor and numero_titulo.
    bool deixa(platform::db::TQuery& q) {
        const double valor = q.FieldByName("valor")->AsFloat();
        // Rounded to cents before the test: -0.004 becomes zero and is printed, -0.01 is left out.
        if (!(platform::roundTo(valor, 2, platform::Rounding::HalfAway) < 0)) return false;
        nomes_ += "\rTítulo " + q.FieldByName("numero_titulo")->AsString() + ": valor negativo (" +
                  platform::FormatFloat("#,##0.00", valor) + ")";
        return true;
    }
    // Silent when no title was left out. Called after the printing loop, so the user gets one
    // message for the whole run.
    void avisa() const {
        if (!nomes_.empty())
            platform::ui::MessageDlg("Duplicatas deixadas fora da impressão:" + nomes_, platform::ui::mtWarning,
                                     platform::ui::mbOK);
    }

private:
    std::string nomes_;
};

// Runs the screen's SQL narrowed to the keys stored under 0. The text is replaced before the
// conditions are added, so repeated calls do not pile them up. SQLDuplicata must already end
// inside a WHERE clause, because the first added line starts with "and".
void rebuild(TF_Duplicata& s) {
    platform::db::TQuery& q = s.Q_Duplicata();
    q.Close();
    q.SQL().SetText(s.SQLDuplicata);
    q.SQL().Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0) ");
    q.SQL().Add("order by nf.nota_saida");
    q.Open();
}

// Only a title in state 'G' changes; for any other state the update touches no row. No commit is
// issued here, so the change belongs to the transaction of the session.
void markPrinted(const platform::Value& title) {
    platform::db::TQuery update;
    update.SetDatabaseName(core::kDatabaseName);
    update.SQL().Add("UPDATE TORVO_FIN.TITULO_RECEBER SET situacao_duplicata = 'I'");
    update.SQL().Add("WHERE sequencial_titulo_receber = :sequencial_titulo_receber AND situacao_duplicata = 'G'");
    update.ParamByName("sequencial_titulo_receber").SetValue(title);
    update.ExecSQL();
}

// Titles come from the keys stored under 2 and must still be open. The configuration decides which
// due date is shown: 'O' takes the original one. Representative, bank and invoice are outer joins,
// so a title without them is still printed, while the cross join needs a configuration row to give
// any result. The collection address adds postcode, city and state only where they are filled.
const char* kBelmontiaSql =
    "SELECT titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,\n"
    "       DECODE(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,\n"
    "       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,\n"
    "       cli.razao_social, NVL(cli.endereco, '') || ' ' || NVL(cli.numero, '') ENDERECO, cli.cep, cli.cgc,\n"
    "       cli.tipo_pessoa, cli.inscricao_estadual,\n"
    "       NVL(cli.endereco_cobranca, '') || ' ' || NVL(cli.numero_cobranca, '')\n"
    "         || DECODE(cli.cep_cobranca, NULL, '', ' - CEP.' || cli.cep_cobranca)\n"
    "         || DECODE(cli.cidade_cobranca, NULL, '', ' - ' || cli.cidade_cobranca)\n"
    "         || DECODE(cli.uf_cobranca, NULL, '', '-' || cli.uf_cobranca) praca_pagamento,\n"
    "       NVL(cli.bairro_cobranca, NVL(cli.bairro, ' - ')) bairro_cobranca, cli.cidade descricao, cli.uf,\n"
    "       DECODE(rep.codigo_representante, NULL, '', rep.codigo_representante || ' - ' || rep.nome) representante,\n"
    "       DECODE(banco.codigo_banco, NULL, '', banco.codigo_banco || ' - ' || banco.nome_banco) banco,\n"
    "       titulo.abatimento, TO_CHAR(ns.data_saida, 'DD') nota_dia_saida\n"
    "  FROM TORVO_FIN.TITULO_RECEBER titulo\n"
    "  JOIN TORVO_FIN.CLIENTE cli ON cli.codigo_cliente = titulo.codigo_cliente\n"
    "  LEFT JOIN TORVO_FIN.REPRESENTANTE rep ON rep.codigo_representante = titulo.codigo_representante\n"
    "  LEFT JOIN TORVO_FIN.BANCO banco ON banco.codigo_banco = titulo.codigo_banco\n"
    "  JOIN TORVO_FIN.ESPECIE_COBRANCA ec ON ec.codigo_especie_cobranca = titulo.codigo_especie_cobranca\n"
    "  CROSS JOIN TORVO.CONFIG_TORVO c\n"
    "  LEFT JOIN TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER rt ON rt.sequencial_titulo_receber = titulo.sequencial_titulo_receber\n"
    "  LEFT JOIN TORVO_MAT.NOTA_SAIDA ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida\n"
    " WHERE titulo.data_baixa IS NULL\n"
    "   AND titulo.sequencial_titulo_receber IN (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2)\n"
    " ORDER BY titulo.sequencial_titulo_receber";

const char* kObservacaoSql =
    "SELECT id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3,\n"
    "       observacao4\n"
    "  FROM TORVO_FIN.TITULO_RECEBER_OBSERVACAO\n"
    " WHERE sequencial_titulo_receber = :sequencial_titulo_receber\n"
    " ORDER BY id_titulo_receber_observacao";

// Reaches the rural property through the point-of-sale sale tied to the title; a title without
// such a sale gives no row, and the customer's own data is printed.
const char* kPropriedadeSql =
    "SELECT pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf\n"
    "  FROM TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
    "  JOIN TORVO_FIN.VENDA_PDV v ON v.Id_Venda_Pdv = rt.Id_Venda_Pdv\n"
    "  JOIN TORVO_COOP.PROPRIEDADE_RURAL pr ON pr.id_propriedade_rural = v.Id_Propriedade_Rural\n"
    " WHERE rt.sequencial_titulo_receber = :p_sequencial_titulo_receber";

// Both parts must hold: the title has an instruction of kind 'A', and an order tied to it has an
// item with a contractual discount. The parameter :t stands in two places and is set by name once.
const char* kAcordoSql =
    "SELECT COUNT(*)\n"
    "  FROM TORVO_FIN.INSTRUCAO_TITULO it\n"
    "  JOIN TORVO_FIN.INSTRUCAO_COBRANCA ic ON ic.codigo_instrucao = it.codigo_instrucao\n"
    " WHERE it.sequencial_titulo_receber = :t AND ic.campo_modificacao = 'A'\n"
    "   AND EXISTS (SELECT 1 FROM TORVO_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
    "                 JOIN TORVO_VEN.PEDIDO p ON p.numero_pedido = rt.numero_pedido\n"
    "                 JOIN TORVO_VEN.ITEM_PEDIDO ip ON ip.numero_pedido = p.numero_pedido\n"
    "                WHERE rt.sequencial_titulo_receber = :t AND ip.desconto_contratual > 0)";

std::string agreementSuffix(const platform::Value& title) {
    platform::db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().SetText(kAcordoSql);
    q.ParamByName("t").SetValue(title);
    q.Open();
    // COUNT(*) gives one row even when nothing matches, so the field can be read without an empty
    // test.
    return q.Fields()[0]->AsFloat() > 0 ? "REF. ACORDO COMERCIAL" : "";
}

// Pads to two digits: 5 gives "05", 12 stays "12".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string upperPlain(const std::string& s) { return platform::utf8::upperLatin(core::RemoveAcentos(s)); }

// Prints one title into a job that is already open; opening, the dialog and closing belong to the
// caller. The caller must also have placed `q` on the title, opened the property and notes queries
// for that same title, and filled the three lines of words.
void printBelmontia(TF_Duplicata& s, platform::db::TQuery& q, platform::db::TQuery& property,
                    const std::string& suffix) {
    namespace pp = platform::printing;
    platform::host::TRDprint& p = s.RDprint();
    auto f = [&](const char* name) { return q.FieldByName(name); };
    // Prefers the property's value and falls back to the title's when there is no property or the
    // value is blank. The choice is made field by field, so one address can mix both sources.
    auto either = [&](const char* propertyField, const char* titleField) {
        std::string v = property.IsEmpty() ? std::string() : property.FieldByName(propertyField)->AsString();
        return core::Trim(v).empty() ? f(titleField)->AsString() : v;
    };
    const auto issue = f("data_emissao")->AsDateTime().parts();
    const std::string month = platform::utf8::upperLatin(core::NomeMes(issue.month));
    const std::string year = std::to_string(issue.year);
    p.Print(7, 56, two(issue.day) + " DE " + month + " DE " + year);
    p.Print(9, 7, month);
    p.Print(9, 22, year);
    p.Print(11, 29, f("numero_titulo")->AsString(), pp::kCpi17);
    p.Print(11, 38, "R$");
    // Padding to 10 characters makes the amounts end at column 50 whatever their length: an
    // eight-character amount gets two blanks in front.
    p.Print(11, 41, platform::utf8::padLeft(platform::FormatFloat(",0.00", f("valor")->AsFloat()), 10));
    p.Print(11, 53, f("numero_titulo")->AsString(), pp::kCpi17);
    // A title due on its day of issue shows "C/Apresen." instead of a date.
    const bool sameDay = f("data_vencimento")->AsDateTime().days() == f("data_emissao")->AsDateTime().days();
    p.Print(11, 62, sameDay ? "C/Apresen." : dateText(*f("data_vencimento")), pp::kCpi12);
    // A rebate comes before a discount: with both above zero only the rebate is printed. The
    // agreement text is part of this line, so it does not appear on a title without a rebate.
    if (f("abatimento")->AsFloat() > 0) {
        p.Print(13, 36, "R$ " + platform::FormatFloat(",0.00", f("abatimento")->AsFloat()) + " " + suffix, pp::kCpi17);
    } else if (f("desconto")->AsFloat() > 0) {
        p.Print(13, 38, platform::FormatFloat(",0.00", f("desconto")->AsFloat()));
        p.Print(13, 60, dateText(*f("data_desconto")));
    }
    p.Print(14, 38, s.CondicoesEspeciais, pp::kCpi17);
    p.Print(15, 39, f("razao_social")->AsString());
    p.Print(16, 39, either("endereco", "ENDERECO"));
    p.Print(17, 39, either("cidade", "descricao"));
    p.Print(17, 66, either("cep", "cep"), pp::kCpi17);
    p.Print(17, 77, either("uf", "uf") + " ", pp::kCpi17);
    p.Print(18, 39, platform::utf8::substr(f("praca_pagamento")->AsString(), 0, 70), pp::kCpi17);
    p.Print(19, 39, platform::utf8::substr(f("bairro_cobranca")->AsString(), 0, 50), pp::kCpi17);
    // A local copy, because the formatters rewrite the string they are given. Type 'J' gets the
    // company format, and every other type the personal one.
    std::string cgc = f("cgc")->AsString();
    p.Print(20, 39, f("tipo_pessoa")->AsString() == "J" ? FormataCNPJ(cgc) : FormataCPF(cgc), pp::kCpi17);
    p.Print(20, 66, either("inscricao_produtor", "inscricao_estadual"), pp::kCpi17);
    platform::db::TQuery& obs = s.Q_Observacao();
    int line = 13;
    for (obs.First(); !obs.Eof(); obs.Next(), ++line) {
        p.Print(line, 2, obs.FieldByName("observacao1")->AsString());
        p.Print(line, 5, obs.FieldByName("observacao2")->AsString());
        p.Print(line, 13, obs.FieldByName("observacao3")->AsString());
        p.Print(line, 17,
                platform::utf8::padLeft(platform::FormatFloat("0.00", obs.FieldByName("observacao4")->AsFloat()), 10));
    }
    // Accents are removed before the capitals are made, here and in the two lines below.
    p.Print(22, 38, upperPlain(s.LinhaExtenso1));
    p.Print(23, 38, upperPlain(s.LinhaExtenso2));
    p.Print(24, 38, upperPlain(s.LinhaExtenso3));
    if (!core::Trim(f("nota_dia_saida")->AsString()).empty()) p.Print(31, 29, f("nota_dia_saida")->AsString());
    p.Print(32, 29, f("descricao_especie_cobranca")->AsString());
    // The label takes 16 of the 52 characters, which leaves 36 for the representative's code and
    // name.
    p.Print(33, 29, platform::utf8::substr("REPRESENTANTE.: " + f("representante")->AsString(), 0, 52));
}

// The duplicatas of the rebuilt query into the file, each title marked after
// its lines. The amounts in words are made first: a value beyond them stops
// the call before any title is marked.
void escreveQuernholde(TF_Duplicata& s, platform::io::Cp1252Writer& file) {
    rebuild(s);
    platform::db::TQuery& q = s.Q_Duplicata();
    // With no rows, the screen's check query decides: if it counts anything for the current
    // romaneio, the alternative SQL is tried once.
    if (q.IsEmpty()) {
        platform::db::TQuery& check = s.Q_Verifica_Romaneio();
        check.Close();
        check.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(s.Q_Romaneio().FieldByName("SEQUENCIAL_ROMANEIO")->Value());
        check.Open();
        if (check.FieldByName("QUANTIDADE")->AsFloat() > 0) {
            // Replaces the screen's own text, so later rebuilds on this screen use the alternative
            // too.
            s.SQLDuplicata = s.Q_Duplicata_Alternativa().SQL().Text();
            rebuild(s);
        }
    }
    auto line = [&](const std::string& text) {
        file.Write(text);
        file.EndRecord();
    };
    // Control bytes go out through WriteCodes, apart from the text. The record still ends after
    // them, so they take up one line of the page.
    auto codes = [&](const std::string& bytes) {
        file.WriteCodes(bytes);
        file.EndRecord();
    };
    auto field = [&](const char* name) { return q.FieldByName(name); };
    std::vector<std::string> words;
    // Parallel to `words`, one entry per row, for the second pass to look up by row number.
    std::vector<bool> leftOut;
    ForaDaImpressao fora;
    for (q.First(); !q.Eof(); q.Next()) {
        leftOut.push_back(fora.deixa(q));
        if (leftOut.back()) {
            // An empty entry for a skipped title keeps the index in step with the rows.
            words.emplace_back();
            continue;
        }
        s.Extenso().SetValor(field("valor")->AsFloat());
        words.push_back(s.Extenso().Texto());
    }
    // The second pass relies on the query giving the same rows in the same order; it is rewound,
    // not run again. The counter moves in the loop header, so it also advances past skipped
    // titles.
    std::size_t row = 0;
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        if (leftOut[row]) continue;
        s.TextoExtensoDuplicata = words[row];
        // Three cuts of 90 characters: a text of 200 gives 90, 90 and 20, and anything past 270 is
        // left out.
        s.LinhaExtenso1 = platform::utf8::substr(s.TextoExtensoDuplicata, 0, 90);
        s.LinhaExtenso2 = platform::utf8::substr(s.TextoExtensoDuplicata, 90, 90);
        s.LinhaExtenso3 = platform::utf8::substr(s.TextoExtensoDuplicata, 180, 90);
        const std::string descricao = field("descricao")->AsString();
        const std::string uf = field("uf")->AsString();
        codes("\x1b\x0f");
        for (int i = 2; i <= 5; ++i) line("");
        line(blanks(90) + dateText(*field("data_emissao")));
        for (int i = 7; i <= 9; ++i) line("");
        // Six digits with leading zeros: invoice 1234 prints as 001234.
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
        // Unlike the Belmontia form, the accents are kept here.
        for (const std::string* w : {&s.LinhaExtenso1, &s.LinhaExtenso2, &s.LinhaExtenso3})
            line(blanks(47) + platform::utf8::upperLatin(*w));
        for (int i = 28; i <= 36; ++i) line("");
        markPrinted(field("sequencial_titulo_receber")->Value());
    }
    // Written once, after the last title, and also when no title was printed.
    codes("\x1b\x12");
    fora.avisa();
}

}  // namespace

// Each title goes through the same steps: words, job, lookups, printing, dialog, mark, close. The
// selection is read once at the start; the notes and property queries are run again for every
// title.
void ImpressaoDuplicataBelmontia(platform::ui::TForm** Tela) {
    TF_Duplicata& s = duplicataScreen(Tela, "ImpressaoDuplicataBelmontia");
    // The terms are asked once per screen and reused by later calls.
    if (!s.CondicoesInformadas) {
        std::string answer = platform::ui::InputBox("Condições Especiais", "", "5,00%");
        // A blank answer means no terms line. The flag below is set in that case too, so the
        // question does not come back.
        if (!core::Trim(answer).empty())
            s.CondicoesEspeciais = "APOS VCTO COBRAR COMIS.DE PERMANEN.DE " + answer + " AO MES";
        else
            s.CondicoesEspeciais.clear();
        s.CondicoesInformadas = true;
    }
    platform::db::TQuery& q = s.Q_Duplicata();
    q.Close();
    q.SQL().SetText(kBelmontiaSql);
    q.Open();
    platform::db::TQuery& obs = s.Q_Observacao();
    obs.Close();
    // The text is set once; inside the loop only the parameter changes, with a close before it and
    // an open after it.
    obs.SQL().SetText(kObservacaoSql);
    platform::db::TQuery property;
    property.SetDatabaseName(core::kDatabaseName);
    property.SQL().SetText(kPropriedadeSql);
    ForaDaImpressao fora;
    for (q.First(); !q.Eof(); q.Next()) {
        if (fora.deixa(q)) continue;
        const platform::Value title = q.FieldByName("sequencial_titulo_receber")->Value();
        // The words first: a value beyond them stops before the job opens.
        s.Extenso().SetValor(q.FieldByName("valor")->AsFloat());
        const std::string words = s.Extenso().Texto();
        // One job per title, so the user can accept one and refuse the next.
        s.RDprint().Open();
        try {
            const std::string suffix = agreementSuffix(title);
            property.Close();
            property.ParamByName("p_sequencial_titulo_receber").SetValue(title);
            property.Open();
            obs.Close();
            obs.ParamByName("sequencial_titulo_receber").SetValue(title);
            obs.Open();
            // Three lines of 43 need 129 characters, and 135 stars fill them however short the
            // words are. Words of 60 characters give a full first line, then 17 characters, a
            // blank and 25 stars, then 43 stars.
            s.TextoExtensoDuplicata = core::Trim(words + " " + std::string(135, '*'));
            s.LinhaExtenso1 = platform::utf8::substr(s.TextoExtensoDuplicata, 0, 43);
            s.LinhaExtenso2 = platform::utf8::substr(s.TextoExtensoDuplicata, 43, 43);
            s.LinhaExtenso3 = platform::utf8::substr(s.TextoExtensoDuplicata, 86, 43);
            printBelmontia(s, q, property, suffix);
            // A refused dialog leaves the title unmarked; the job is closed either way and the
            // loop goes on.
            if (s.RDprint().SetupDialog()) markPrinted(title);
        } catch (...) {
            // A job broken off is never sent by halves.
            s.RDprint().Discard();
            // Ends the whole run: the titles after this one are not printed, the ones before it
            // keep their marks, and the message about titles left out is not shown.
            throw;
        }
        s.RDprint().Close();
    }
    fora.avisa();
}

// Changes its argument too. "11222333000144" gives "11.222.333/0001-44"; shorter input is filled
// with zeros on the left.
std::string FormataCNPJ(std::string& Texto) {
    return formatDigits(Texto, 14, {{2, ""}, {3, "."}, {3, "."}, {4, "/"}, {2, "-"}});
}

// Ten digits, "1234567890", become "012.345.678-90"; twelve or more stay as they were.
std::string FormataCPF(std::string& Texto) { return formatDigits(Texto, 11, {{3, ""}, {3, "."}, {3, "."}, {2, "-"}}); }

// The order matters: find the printer, write the file, close it, and only then send it.
void ImpressaoDuplicataQuernholde(platform::ui::TForm** Tela) {
    TF_Duplicata& s = duplicataScreen(Tela, "ImpressaoDuplicataQuernholde");
    // Refused before any title is marked when there is no printer to take the file.
    const std::string device = platform::printing::RequirePrinterDevice();
    // The name is fixed and the folder is the process's current directory, so that directory must
    // be writable.
    const std::string path = (std::filesystem::current_path() / "Dup.txt").string();
    platform::io::Cp1252Writer& file = s.ArquivoDuplicata;
    file.Create(path);
    try {
        escreveQuernholde(s, file);
    } catch (...) {
        // The file stays as far as written, closed; it is not sent.
        try {
            // A second failure while closing is swallowed, so that the caller gets the exception
            // that stopped the writing.
            file.Close();
        } catch (...) {}
        throw;
    }
    // Outside the try block: if closing fails, the exception leaves from here and nothing is sent.
    // The file must be closed before it is read back for the printer.
    file.Close();
    // The file's bytes go to the printer as they are: no shell, no spooler.
    platform::printing::SendFile(device, path);
    // Characters the code page cannot hold were replaced while writing. The user is told after the
    // file has gone to the printer, so this does not hold back the print.
    const std::string warning =
        platform::io::ReplacementsWarning("Caracteres substituídos no arquivo " + path + ":", file.Replacements());
    if (!warning.empty()) platform::ui::MessageDlg(warning, platform::ui::mtWarning, platform::ui::mbOK);
}

}  // namespace printing
