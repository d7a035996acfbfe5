/*
 * Prints boletos for five bank forms with one shared routine: each form is a constant table of
 * positioned texts, and printBoletos walks the dataset and puts every row through the chosen
 * table. A text is assembled from pieces, so literals, dataset fields, formatted amounts and the
 * running bank number can sit side by side in one item. The current row of the dataset and the
 * bank number counter are the state that changes from title to title. For each title the order is
 * fixed: items, fee line, invoice notes, payer items, then the database update, and only then the
 * step to the next row.
 */
#include "printing/Boletos.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"

namespace printing {

namespace {

using platform::db::TDataSet;
using platform::host::TRDprint;
namespace pp = platform::printing;

// One piece of a printed text.
struct Piece {
    // The kind decides how text() reads `name`: as the text itself for Literal, as a field name
    // for Field, Number and Currency, and not at all for BankNumber and InterestAmount.
    enum Kind { Literal, Field, Number, Currency, BankNumber, InterestAmount } kind;
    // Only the pointer is kept, so it must outlive the static layouts; string literals do.
    const char* name;
};

// A text at its place: `column` is where it starts, or where it ends when
// `rightAligned` is set.
struct Item {
    int line;
    int column;
    std::vector<Piece> pieces;
    // With kPlain the item goes through the Print call that takes no styles.
    pp::Styles styles = pp::kPlain;
    bool rightAligned = false;
};

// Zero values are skipped one by one in printBoletos, so a form can fix its page length and still
// leave the line spacing alone.
struct PageSetUp {
    int lines = 0, columns = 0, cpi = 0, lpi = 0;  // 0: as the host set it
};

// Everything that differs between the forms. The member order is also the order of printing, and
// the layouts are written as positional aggregates, so a member added in the middle shifts the
// values after it in each table.
struct Layout {
    PageSetUp setUp;
    std::vector<Item> items;
    bool additionalFee = false;    // Bradesco's "Taxa Adicional" line
    // The notes take this line and the next one, so both must be free in the form.
    int invoiceNotesLine = 0;      // first line of the invoice notes; 0 for none
    std::vector<Item> payerItems;  // printed after the conditional lines
};

constexpr Piece lit(const char* t) { return {Piece::Literal, t}; }
constexpr Piece fld(const char* n) { return {Piece::Field, n}; }
constexpr Piece num(const char* n) { return {Piece::Number, n}; }
constexpr Piece cur(const char* n) { return {Piece::Currency, n}; }
// Has no field behind it: the number comes from the counter that printBoletos passes down, because
// it changes with each title while the dataset holds only the first one.
constexpr Piece bankNumber{Piece::BankNumber, ""};
// Reads the fields MORA and VALOR by itself, so a dataset printed with such an item must have
// both.
constexpr Piece interest{Piece::InterestAmount, ""};
constexpr pp::Styles boldCpi12 = pp::kBold | pp::kCpi12;

// No conditional line is printed on this form, so the payer's address sits among the ordinary
// items and the last list stays empty.
const Layout& bancoDoBrasil() {
    // Built on the first call and kept for the life of the program; the callers share it by
    // reference.
    static const Layout l{{24, 82, 12, 0},
                          {
                              {2, 67, {fld("DATA_VENCIMENTO")}, boldCpi12},
                              {5, 2, {fld("DATA_EMISSAO")}},
                              {5, 14, {fld("NUMERO_TITULO")}},
                              {5, 38, {lit("DM")}},
                              {5, 47, {lit("N")}},
                              {5, 51, {fld("DATA_EMISSAO")}},
                              {6, 80, {num("VALOR")}, pp::kPlain, true},
                              {8, 2, {bankNumber}},
                              {9, 2, {lit("Permanencia por dia: "), cur("MORA_DIARIA")}},
                              {10, 2, {lit("Apos o vencimento pagar somente no Banco do Brasil.")}},
                              {11, 2, {lit("CNPJ cedente : "), fld("CNPJ")}},
                              {12, 2, {lit("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}},
                              {15, 6, {fld("NOME_CGC_CLIENTE")}},
                              {16, 6, {fld("ENDERECO"), lit(" - "), fld("BAIRRO")}},
                              {17, 6, {fld("CEP"), lit(" - "), fld("CIDADE")}},
                              {17, 80, {fld("CODIGO_CLIENTE_REPRESENTANTE")}, pp::kPlain, true},
                          },
                          false,
                          0,
                          {}};
    return l;
}

const Layout& bradesco() {
    static const Layout l{
        {24, 82, 12, 0},
        {
            {2, 1, {fld("CIDADE")}},
            {1, 68, {fld("DATA_VENCIMENTO")}, boldCpi12},
            {5, 1, {fld("DATA_EMISSAO")}},
            {5, 13, {fld("NUMERO_TITULO")}},
            {5, 43, {fld("DATA_EMISSAO")}},
            {6, 77, {num("VALOR")}, pp::kPlain, true},
            {10, 1, {bankNumber}},
            {8, 1, {cur("VALOR_DESCONTO")}},
            {8, 23, {fld("DATA_DESCONTO")}},
            {8, 35, {cur("MORA_DIARIA")}},
            {11, 1, {lit("CNPJ cedente: "), fld("CNPJ")}},
            {12, 1, {lit("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}},
        },
        true,
        0,
        {
            {14, 1, {fld("observacao_especie")}},
            {15, 5, {fld("RAZAO_SOCIAL"), lit(" - "), fld("CNPJ_CLIENTE")}},
            {16, 5, {fld("ENDERECO"), lit(" - "), fld("BAIRRO")}},
            {17, 5, {fld("CEP"), lit(" - "), fld("CIDADE"), lit(" - "), fld("UF")}},
            {17, 77, {fld("CODIGO_CLIENTE"), lit("/"), fld("CODIGO_REPRESENTANTE")}, pp::kPlain, true},
        }};
    return l;
}

const Layout& credinosp() {
    static const Layout l{{32, 82, 12, 8},
                          {
                              {3, 62, {fld("DATA_VENCIMENTO")}, boldCpi12},
                              {7, 1, {fld("DATA_EMISSAO")}},
                              {7, 13, {fld("NUMERO_TITULO")}},
                              {7, 44, {fld("DATA_EMISSAO")}, pp::kCpi17},
                              {9, 69, {num("VALOR")}, pp::kPlain, true},
                              {12, 1, {lit("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")}, pp::kCpi12},
                              {13, 1, {lit("DE 5% AO MES")}, pp::kCpi12},
                          },
                          false,
                          15,
                          {
                              {21, 3, {fld("RAZAO_SOCIAL"), lit(" - "), fld("CNPJ_CLIENTE")}, pp::kCpi20},
                              {22, 3, {fld("ENDERECO"), lit(" - "), fld("BAIRRO")}, pp::kCpi20},
                              {23, 3, {fld("CEP"), lit(" - "), fld("CIDADE"), lit(" - "), fld("UF")}, pp::kCpi20},
                          }};
    return l;
}

const Layout& real() {
    static const Layout l{{24, 82, 12, 0},
                          {
                              {2, 1, {fld("CIDADE")}},
                              {2, 68, {fld("DATA_VENCIMENTO")}, boldCpi12},
                              {6, 1, {fld("DATA_EMISSAO")}},
                              {6, 13, {fld("NUMERO_TITULO")}},
                              {6, 47, {fld("DATA_EMISSAO")}},
                              {7, 77, {num("VALOR")}, pp::kPlain, true},
                              {9, 1, {lit("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")}},
                              {10, 1, {lit("AO MES")}},
                          },
                          false,
                          12,
                          {
                              {15, 5, {fld("RAZAO_SOCIAL"), lit(" - "), fld("CNPJ_CLIENTE")}, pp::kCpi20},
                              {16, 5, {fld("ENDERECO"), lit(" - "), fld("BAIRRO")}, pp::kCpi20},
                              {17, 5, {fld("CEP"), lit(" - "), fld("CIDADE"), lit(" - "), fld("UF")}, pp::kCpi20},
                          }};
    return l;
}

// The empty page set-up leaves lines, columns, pitch and spacing as the host set them. This is the
// one form that prints the computed interest amount.
const Layout& morvela() {
    static const Layout l{{},
                          {
                              {2, 2, {fld("CIDADE")}},
                              {2, 62, {fld("DATA_VENCIMENTO")}},
                              {6, 2, {fld("DATA_EMISSAO")}},
                              {6, 14, {fld("NUMERO_TITULO")}},
                              {6, 30, {lit("DUPL.")}},
                              {6, 39, {lit("N")}},
                              {7, 71, {num("VALOR")}, pp::kPlain, true},
                              {9, 36, {interest}},
                              {11, 2, {lit("PROTESTAR APOS 03 DIAS DO VENCIMENTO")}},
                              {12, 2, {lit("NAO EFETUAR DEPOSITOS")}},
                              {16, 9, {fld("NOME_CGC_CLIENTE")}},
                              {17, 9, {fld("ENDERECO"), lit(" - "), fld("BAIRRO")}},
                              {18, 9, {fld("CEP"), lit(" - "), fld("CIDADE")}},
                          },
                          false,
                          0,
                          {}};
    return l;
}

// The field pointer is dereferenced as it comes, so every name in a layout must be a field of the
// dataset the host hands over.
platform::db::TField& field(TDataSet& rows, const char* name) { return *rows.FieldByName(name); }

// Joins the pieces in order with nothing added between them; separators are literal pieces of
// their own, so "CEP - CIDADE" keeps its " - " even when one of the fields is empty.
std::string text(TDataSet& rows, const std::vector<Piece>& pieces, long long bankNo) {
    std::string out;
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Literal: out += p.name; break;
        case Piece::Field: out += field(rows, p.name).AsString(); break;
        case Piece::Number: out += platform::FormatNumber(field(rows, p.name).AsFloat()); break;
        case Piece::Currency: out += platform::FormatCurrency(field(rows, p.name).AsFloat()); break;
        // The formatter takes a double, which holds whole numbers exactly up to 2^53.
        case Piece::BankNumber: out += platform::FormatWhole(static_cast<double>(bankNo)); break;
        case Piece::InterestAmount:
            // MORA is used as a plain factor, not as a percentage: MORA 0.002 on a VALOR of 1000
            // gives 2.00.
            out += platform::FormatCurrency(field(rows, "MORA").AsFloat() * field(rows, "VALOR").AsFloat());
            break;
        }
    }
    return out;
}

// Used twice for each title, before and after the conditional lines, with the same bank number
// both times.
void printItems(TRDprint& printer, TDataSet& rows, const std::vector<Item>& items, long long bankNo) {
    for (const Item& item : items) {
        std::string t = text(rows, item.pieces, bankNo);
        int column = item.column;
        // The end column counts as part of the text, hence the + 1: eight characters ending at
        // column 80 start at 80 - 8 + 1 = 73. The length is in characters, since an accented
        // letter takes more than one byte but one column.
        if (item.rightAligned) column = item.column - static_cast<int>(platform::utf8::length(t)) + 1;
        if (item.styles == pp::kPlain)
            printer.Print(item.line, column, t);
        else
            printer.Print(item.line, column, t, item.styles);
    }
}

// "Nota Fiscal: " and the title's invoice notes joined by "/"; nothing when
// the title has none.
std::optional<std::string> invoiceNotes(const platform::Value& title) {
    platform::db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT OBSERVACAO2 FROM TORVO_FIN.TITULO_RECEBER_OBSERVACAO");
    q.SQL().Add("WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
    // The order by id makes a reprint show the notes in the same sequence.
    q.SQL().Add("ORDER BY ID_TITULO_RECEBER_OBSERVACAO");
    q.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(title);
    q.Open();
    // Tells the caller to print neither line, instead of leaving a bare heading on the form.
    if (q.IsEmpty()) return std::nullopt;
    std::string notes = "Nota Fiscal: ";
    // Puts the slash before each note but the first: "123" and "456" give "Nota Fiscal: 123/456".
    bool first = true;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!first) notes += "/";
        notes += q.Fields()[0]->AsString();
        first = false;
    }
    return notes;
}

// A missing code and a code of zero both mean no. The null test comes first, so a null value is
// not converted.
bool cooperative() {
    platform::Value v = core::LeConfiguracao("CODIGO_COOPERATIVA");
    return !v.isNull() && v.asDouble() > 0;
}

// Stores the bank number just printed and the state 'I'. The update has no condition on the
// earlier state, so printing a title again replaces its number.
void markPrinted(const platform::Value& title, long long bankNo) {
    platform::db::TQuery update;
    update.SetDatabaseName(core::kDatabaseName);
    update.SQL().Add("UPDATE TORVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, SITUACAO = 'I'");
    update.SQL().Add("WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
    update.ParamByName("NUMERO_TITULO_BANCO").SetValue(platform::Value(static_cast<std::int64_t>(bankNo)));
    update.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(title);
    update.ExecSQL();
    // Each title's number is kept even when a later one fails.
    platform::db::TQuery commit;
    // The commit must go to the same database name as the update. It ends the session's whole
    // transaction, so work the caller left pending on that session is committed with it.
    commit.SetDatabaseName(core::kDatabaseName);
    commit.SQL().Add("commit");
    commit.ExecSQL();
}

// Runs one print job over the whole dataset. The host owns both objects; this routine opens the
// dataset itself and starts from its first row.
void printBoletos(TDataSet** titulos, TRDprint** impressora, const Layout& layout) {
    // Both levels of each pointer are tested before the dataset or the printer is touched.
    if (!titulos || !*titulos || !impressora || !*impressora)
        throw std::invalid_argument("Impressão de boletos: faltam os títulos e o componente de impressão");
    TDataSet& rows = **titulos;
    TRDprint& printer = **impressora;
    rows.Open();
    rows.First();
    // Only the first row's value counts; later rows take the counter. The Eof test avoids reading
    // a field when there is no row.
    long long bankNo = rows.Eof() ? 0 : field(rows, "numero_primeiro_boleto").Value().asInt();
    if (layout.setUp.lines) printer.SetPageLines(layout.setUp.lines);
    if (layout.setUp.columns) printer.SetPageColumns(layout.setUp.columns);
    if (layout.setUp.cpi) printer.SetStandardCpi(layout.setUp.cpi);
    if (layout.setUp.lpi) printer.SetLinesPerInch(layout.setUp.lpi);
    printer.Open();
    // Settled once for the job. Forms without a notes line skip the configuration lookup
    // altogether.
    const bool notes = layout.invoiceNotesLine && cooperative();
    while (!rows.Eof()) {
        printItems(printer, rows, layout.items, bankNo);
        // Strictly greater: a minimum of 10.00 on a title of 10.00 prints no fee line.
        if (layout.additionalFee && field(rows, "VALOR_MINIMO_BOLETO").AsFloat() > field(rows, "VALOR").AsFloat())
            printer.Print(
                13, 1,
                "Taxa Adicional: " + platform::FormatFloat("###,##0.00", field(rows, "TAXA_ADICIONAL").AsFloat()));
        if (notes) {
            if (auto n = invoiceNotes(field(rows, "SEQUENCIAL_TITULO_RECEBER").Value())) {
                // The heading's 13 characters count too, so the first line has room for 42
                // characters of notes. The second line takes up to 111 more, from character 56 to
                // 166, and the rest is dropped.
                printer.Print(layout.invoiceNotesLine, 1, platform::utf8::substr(*n, 0, 55), pp::kCpi20);
                printer.Print(layout.invoiceNotesLine + 1, 1, platform::utf8::substr(*n, 55, 111), pp::kCpi20);
            }
        }
        printItems(printer, rows, layout.payerItems, bankNo);
        // Must run before Next, because the title's key is read from the current row, and before
        // the increment, so that the stored number is the printed one.
        markPrinted(field(rows, "SEQUENCIAL_TITULO_RECEBER").Value(), bankNo);
        rows.Next();
        // With a first number of 1000, three titles get 1000, 1001 and 1002 in dataset order.
        ++bankNo;
        // Asked after Next, so the last title is not followed by an empty page.
        if (!rows.Eof()) printer.NewPage();
    }
    printer.SetupDialog();
    printer.Close();
}

}  // namespace

// The exported routines differ only in the layout they pass on; a further form needs its own table
// and one more routine like these.
void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet** Titulos, TRDprint** Impressora) {
    printBoletos(Titulos, Impressora, bancoDoBrasil());
}
void ImprimeBoletosNotaSaidaBradesco(TDataSet** Titulos, TRDprint** Impressora) {
    printBoletos(Titulos, Impressora, bradesco());
}
void ImprimeBoletosNotaSaidaCredinosp(TDataSet** Titulos, TRDprint** Impressora) {
    printBoletos(Titulos, Impressora, credinosp());
}
void ImprimeBoletosNotaSaidaReal(TDataSet** Titulos, TRDprint** Impressora) {
    printBoletos(Titulos, Impressora, real());
}
void ImpressaoBoletoMorvela(TDataSet** Titulos, TRDprint** Impressora) { printBoletos(Titulos, Impressora, morvela()); }

}  // namespace printing
