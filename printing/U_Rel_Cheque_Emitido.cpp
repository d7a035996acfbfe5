/*
 * Lays out and previews the list of issued cheques, one row per title paid, with supplier
 * subtotals and a grand total. The constructor adds its bands to those of the base report and
 * writes the SQL; Relaciona then shrinks the fonts, opens the query and shows the preview. The
 * sums are not read from the database: the band handlers add them up in a shared pair while the
 * rows print. With an empty key list no query is attached and Relaciona previews without reading.
 */
#include "printing/U_Rel_Cheque_Emitido.h"

#include "platform/base/NumberFormat.h"
#include "printing/U_Impressao_Cheque_Duravil.h"

namespace printing {
namespace report = platform::report;

namespace {

constexpr const char* kFormato = "###,###,##0.00";

report::TReportLabel& rotulo(report::TReportBand& banda, const std::string& nome, const std::string& texto, double left,
                             double width) {
    auto& l = banda.Add<report::TReportLabel>(nome);
    l.Caption = texto;
    l.Left = left;
    l.Width = width;
    return l;
}

// Shares the left and width of its column heading; a format also turns the field to the right, as
// amounts need.
report::TReportDBText& campo(report::TReportBand& banda, const std::string& coluna, double left, double width,
                             const std::string& formato = {}) {
    auto& t = banda.Add<report::TReportDBText>("QR_" + coluna);
    t.DataField = coluna;
    t.Left = left;
    t.Width = width;
    t.DisplayFormat = formato;
    if (!formato.empty()) t.Alignment = report::taRightJustify;
    return t;
}

}  // namespace

// An IN list with nothing in it is not valid SQL, hence the "0" for an empty vector.
std::string ListaInChaves(const std::vector<std::int64_t>& Chaves) {
    return Chaves.empty() ? std::string("0") : ListaChaves(Chaves);
}

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(TF_Impressao_Cheque_Duravil& Tela,
                                             const std::vector<std::int64_t>& Chaves) {
    Name = "F_Rel_Cheque_Emitido";
    ReportTitle = "Relação Cheques Emitidos";
    QRLabel1->Caption = "Relação Cheques Emitidos";
    // Letter, portrait, no page footer.
    Page.PaperWidthMm = 215.9;
    Page.PaperHeightMm = 279.4;
    QRBand4->Enabled = false;
    L_Banco = &rotulo(*QRBand2, "L_Banco", "Banco: " + Tela.NomeBanco(), 0, 500);
    // Top is taken before the band grows, so the bank line starts where the inherited header ended
    // and the 20 units added next make room for it.
    L_Banco->Top = QRBand2->Height;
    QRBand2->Height += 20;

    auto& cabecalho = AddBand(report::rbColumnHeader, "ColumnHeaderBand1");
    cabecalho.Height = 20;
    // Each column starts 2 units after the end of the one before: 0 + 70 + 2 = 72, then 72 + 80 +
    // 2 = 154. The detail fields below repeat these numbers, and the sums repeat 622 and 80, so a
    // change of width has to be made in all of them.
    const struct {
        const char* titulo;
        double left, width;
    } colunas[] = {{"Cta. Contabil", 0, 70}, {"No. Título", 72, 80},   {"No. Tit. Banco", 154, 90}, {"Data", 246, 60},
                   {"Cheque", 308, 60},      {"Favorecido", 370, 250}, {"Valor", 622, 80}};
    int i = 0;
    for (const auto& c : colunas) rotulo(cabecalho, "QRLabel_Coluna" + std::to_string(++i), c.titulo, c.left, c.width);

    auto& grupo = AddBand(report::rbGroupHeader, "QRGroup1");
    grupo.GroupField = "CODIGO_FORNECEDOR";
    grupo.Height = 20;
    rotulo(grupo, "QRLabel_Fornecedor", "Fornecedor", 0, 70);
    campo(grupo, "RAZAO_SOCIAL_FORNECEDOR", 72, 500);

    auto& detalhe = AddBand(report::rbDetail, "DetailBand1");
    detalhe.Height = 16;
    campo(detalhe, "CODIGO_CONTA_CONTABIL", 0, 70);
    campo(detalhe, "NUMERO_TITULO", 72, 80);
    campo(detalhe, "NUMERO_TITULO_BANCO", 154, 90);
    campo(detalhe, "DATA", 246, 60);
    campo(detalhe, "DOCUMENTO", 308, 60);
    campo(detalhe, "NOMINAL", 370, 250);
    campo(detalhe, "VALOR", 622, 80, kFormato);

    auto& rodapeGrupo = AddBand(report::rbGroupFooter, "QRBand_RodapeFornecedor");
    // Ties the footer to the supplier group, so it closes with that group's rows.
    rodapeGrupo.GroupHeader = &grupo;
    rodapeGrupo.Height = 20;
    L_SomaFornecedor = &rotulo(rodapeGrupo, "L_SomaFornecedor", "", 622, 80);
    L_SomaFornecedor->Alignment = report::taRightJustify;

    auto& sumario = AddBand(report::rbSummary, "SummaryBand1");
    sumario.Height = 20;
    L_SomaTotal = &rotulo(sumario, "L_SomaTotal", "", 622, 80);
    L_SomaTotal->Alignment = report::taRightJustify;

    // The sums follow the rows as they print.
    auto somas = std::make_shared<std::pair<double, double>>(0.0, 0.0);
    // The pair is shared by the four handlers because they outlive the constructor. Its first half
    // restarts at each group header and its second runs on to the summary. Rows of 100 and 50 for
    // one supplier and 30 for the next give footers of 150,00 and 30,00 and a total of 180,00.
    grupo.BeforePrint = [somas](report::TReportBand&, bool&) { somas->first = 0; };
    detalhe.BeforePrint = [this, somas](report::TReportBand&, bool&) {
        const double v = Q_Relacao.FieldByName("VALOR")->AsFloat();
        somas->first += v;
        somas->second += v;
    };
    rodapeGrupo.BeforePrint = [this, somas](report::TReportBand&, bool&) {
        L_SomaFornecedor->Caption = platform::FormatFloat(kFormato, somas->first);
    };
    sumario.BeforePrint = [this, somas](report::TReportBand&, bool&) {
        L_SomaTotal->Caption = platform::FormatFloat(kFormato, somas->second);
    };

    Q_Relacao.SetName("Q_Relacao");
    Q_Relacao.SetDatabaseName("Data_Base");
    // Returns with the bands complete but DataSet not set, which is what Relaciona tests before it
    // opens the query.
    if (Chaves.empty()) return;
    // The keys are whole numbers of the screen's list, written as numbers.
    const std::string in = ListaInChaves(Chaves);
    // The first half gives one row per title paid, with the client's name and code where the title
    // has no supplier. The second gives cheques without such a title, under supplier code 0 and
    // with the payee as the name. The ORDER BY goes by position: 11 is the movement date, 4 the
    // supplier code and 1 the cheque number, so inserting a column means renumbering it. The group
    // band relies on this order, since it breaks when the code changes.
    Q_Relacao.SQL().SetText(
        "SELECT M.DOCUMENTO,\n"
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CODIGO_CONTA_CONTABIL ELSE F.CODIGO_CONTA_CONTABIL END "
        "CODIGO_CONTA_CONTABIL,\n"
        "       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,\n"
        "       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END CODIGO_FORNECEDOR,\n"
        "       M.NOMINAL, P.VALOR_LIQUIDO VALOR, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO,\n"
        "       T.DATA_VENCIMENTO, M.DATA\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
        in +
        ")\n"
        "UNION ALL\n"
        "SELECT M.DOCUMENTO, 0 CODIGO_CONTA_CONTABIL, M.NOMINAL RAZAO_SOCIAL_FORNECEDOR, 0 CODIGO_FORNECEDOR,\n"
        "       M.NOMINAL, M.VALOR, 0 SEQUENCIAL_TITULO_PAGAR, NULL NUMERO_TITULO, NULL NUMERO_TITULO_BANCO,\n"
        "       NULL DATA_VENCIMENTO, M.DATA\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
        in +
        ")\n"
        "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)\n"
        " ORDER BY 11, 4, 1");
    DataSet = &Q_Relacao;
}

// The font loop covers the inherited bands too, and has to run after all elements exist; shapes
// and other elements that are not text are passed over.
void TF_Rel_Cheque_Emitido::Relaciona() {
    for (const auto& banda : Bands())
        for (const auto& e : banda->Elements())
            if (auto* t = dynamic_cast<report::TReportText*>(e.get())) t->Font.Size = 8;
    if (DataSet) {
        Q_Relacao.Close();
        Q_Relacao.Open();
    }
    Preview();
}

}  // namespace printing
