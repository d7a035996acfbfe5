// Report templates kept as text: what each statement makes of the report
// model, and the refusals naming the line.
#include <gtest/gtest.h>

#include "framework/ModeloRelatorioTexto.h"
#include "platform/tests/ui/MemoryDataSet.h"

namespace framework {
namespace {

namespace db = platform::db;
namespace rpt = platform::report;
using platform::DataType;
using platform::Value;

// The second column is a Float so that the FORMATO mask has numbers to work on: 1234.5 needs a
// thousands separator and a padded decimal, 10.0 needs two decimals added.
db::ResultSet linhas() {
    db::ResultSet rs;
    rs.columns = {{"NUMERO", DataType::String, 20}, {"VALOR", DataType::Float, 0}};
    rs.rows = {{Value("001-1"), Value(1234.5)}, {Value("001-2"), Value(10.0)}};
    return rs;
}

TEST(ModeloRelatorioTexto, BuildsBandsTextsAndFieldsOverTheNamedData) {
    platform::ui::testing::MemoryDataSet dados(linhas());
    dados.Open();
    // OUTRO comes first with a null data set, so DADOS has to match by name: taking the first
    // entry would leave the report without data and fail the pointer check below.
    auto r = CarregaModeloRelatorio(
        "# a receipt\n"
        "PAGINA 180 180 5\n"
        "DADOS RECIBO\n"
        "BANDA CABECALHO 30\n"
        "TEXTO 0 0 300 NEGRITO TAMANHO=14 CENTRO \"COMPROBANTE \\\"A\\\"\\nsegunda\"\n"
        "BANDA DETALHE 20\n"
        "CAMPO 0 0 100 NUMERO\n"
        "CAMPO 200 0 100 VALOR FORMATO=,0.00 DIREITA QUEBRA\n"
        "LINHA 0 18 300\n",
        {{"OUTRO", nullptr}, {"RECIBO", &dados}});
    EXPECT_DOUBLE_EQ(r->Page.PaperWidthMm, 180);
    EXPECT_DOUBLE_EQ(r->Page.LeftMargin, 5);
    EXPECT_EQ(r->DataSet, &dados);
    auto* titulo = dynamic_cast<rpt::TReportLabel*>(r->Band(rpt::rbPageHeader)->Elements().at(0).get());
    ASSERT_TRUE(titulo);
    // The backslashes are doubled for C++, so the loader receives a backslash before each quote
    // and before the n, and has to turn them into a plain quote and a line break itself.
    EXPECT_EQ(titulo->Caption, "COMPROBANTE \"A\"\nsegunda");
    EXPECT_TRUE(titulo->Font.Bold);
    EXPECT_DOUBLE_EQ(titulo->Font.Size, 14);
    EXPECT_EQ(titulo->Alignment, rpt::taCenter);
    // The template gives the element no name of its own; it is found under the name of its field.
    auto* valor = r->Find<rpt::TReportDBText>("VALOR");
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->DisplayFormat, ",0.00");
    EXPECT_TRUE(valor->WordWrap);
    EXPECT_EQ(valor->Alignment, rpt::taRightJustify);
    const rpt::TPreparedReport p = r->Prepare();
    // The mask is written with a comma for thousands and a point for decimals, yet the text comes
    // out in Brazilian form: 1234.5 becomes 1.234,50. The heading's caption and the ruled line add
    // nothing to these rows.
    EXPECT_EQ(p.Rows(), (std::vector<std::vector<std::string>>{{"001-1", "1.234,50"}, {"001-2", "10,00"}}));
}

TEST(ModeloRelatorioTexto, RefusesWhatItCannotReadNamingTheLine) {
    platform::ui::testing::MemoryDataSet dados(linhas());
    dados.Open();
    // mensagem holds just the end of the text, from the line number on; the opening words are the
    // same for all cases and are added at the comparison. Several values lie one step past a limit
    // (601, 5081, 19201), and a margin of 105 is refused on a page 210 wide because two of them
    // use up the whole width.
    struct Caso {
        const char* modelo;
        const char* mensagem;
    } casos[] = {
        {"BANDA DETALHE 20\nTEXTO 0 0 10 \"aberto", "linha 2: texto sem aspas de fechamento"},
        {"DADOS NADA", "linha 1: dados desconhecidos: \"NADA\""},
        {"TEXTO 0 0 10 \"x\"", "linha 1: TEXTO fora de uma banda"},
        {"BANDA LATERAL 10", "linha 1: banda desconhecida"},
        {"DADOS D\nBANDA DETALHE 10\nCAMPO 0 0 10 NADA", "linha 3: campo desconhecido: \"NADA\""},
        {"BANDA DETALHE 10\nCAMPO 0 0 10 NUMERO", "linha 2: CAMPO antes de DADOS"},
        {"BANDA DETALHE x", "linha 1: altura inválido: \"x\""},
        {"DADOS D\nBANDA DETALHE 10\nCAMPO 0 0 10 NUMERO ITALICO", "linha 3: opção desconhecida: \"ITALICO\""},
        {"IMAGEM 0 0", "linha 1: comando desconhecido: \"IMAGEM\""},
        // What no PDF page can hold, before any render.
        {"BANDA DETALHE 20\nTEXTO 0 0 10 TAMANHO=1e31 \"x\"",
         "linha 2: tamanho \"TAMANHO=1e31\" acima do limite de 600"},
        {"BANDA DETALHE 20\nTEXTO 0 0 10 TAMANHO=601 \"x\"", "linha 2: tamanho \"TAMANHO=601\" acima do limite de 600"},
        {"BANDA DETALHE 20\nTEXTO 0 0 10 TAMANHO=nan \"x\"", "linha 2: tamanho inválido: \"TAMANHO=nan\""},
        {"PAGINA 20000 297", "linha 1: largura \"20000\" acima do limite de 5080"},
        {"\nPAGINA 210 5081", "linha 2: altura \"5081\" acima do limite de 5080"},
        {"PAGINA 210 297 105", "linha 1: margem \"105\" não cabe na página"},
        {"PAGINA 5 297", "linha 1: página menor que 10 mm"},
        {"PAGINA inf 297", "linha 1: largura inválido: \"inf\""},
        {"BANDA DETALHE 19201", "linha 1: altura \"19201\" acima do limite de 19200"},
        {"BANDA DETALHE 20\nLINHA 0 1e9 10", "linha 2: topo \"1e9\" acima do limite de 19200"},
        {"BANDA DETALHE 20\nTEXTO 19201 0 10 \"x\"", "linha 2: posição \"19201\" acima do limite de 19200"},
    };
    // The data set is offered under the name D, so cases that write DADOS D get as far as the
    // field and option checks, while DADOS NADA stops at the name.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        try {
            CarregaModeloRelatorio(c.modelo, {{"D", &dados}});
            // This failure does not end the test, so the remaining templates are still tried. An
            // exception of another type is not caught here and would end the loop.
            ADD_FAILURE() << "accepted";
        } catch (const EModeloRelatorio& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Modelo de relatório inválido na ") + c.mensagem);
        }
    }
}

}  // namespace
}  // namespace framework
