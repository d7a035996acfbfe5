/*
 * Builds and prints cheque receipts. The constructor lays out a single detail band in millimetres,
 * so each row of Q_Recibo gives one receipt; texts that need composing, such as the amount in
 * words, are made by OnGetText handlers while the band prints. Consulta has to be called before
 * printing: it writes the SQL for the chosen cheques, binds the parameters and attaches the query.
 * The query itself is opened only by BeforePrint, so a database error surfaces at the print or
 * preview and not in Consulta.
 */
#include "printing/U_Recibo_Cheque.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "printing/U_Rel_Cheque_Emitido.h"

namespace printing {

namespace rpt = platform::report;
using platform::Value;

namespace {

constexpr const char* kFormato = "##,###,##0.00";

std::string maiusculas(const std::string& s) { return platform::utf8::upperLatin(s); }

}  // namespace

// Cuts the date by position, so Data must be DD/MM/YYYY: for "05/03/2024" the day is characters
// 0-1, the month 3-4 and the year 6-9. A part the text is too short for comes out empty, and an
// empty month asks NomeMes for month 0.
std::string LocalDataRecibo(const std::string& Cidade, const std::string& Data) {
    auto parte = [&](std::size_t de, std::size_t n) {
        return Data.size() >= de + n ? Data.substr(de, n) : std::string();
    };
    const std::string mes = parte(3, 2);
    const int m = mes.empty() ? 0 : std::atoi(mes.c_str());
    return maiusculas(Cidade) + ", " + parte(0, 2) + " de " + maiusculas(core::NomeMes(m)) + " de " + parte(6, 4);
}

TF_Recibo_Cheque::TF_Recibo_Cheque() : Extenso1(std::make_unique<platform::ui::TExtenso>()) {
    Name = "F_Recibo_Cheque";
    ReportTitle = "Recibo";
    Q_Recibo.SetName("Q_Recibo");
    Q_Recibo.SetDatabaseName("Data_Base");
    // Positions are given in millimetres and converted here; the reference returned lets the
    // caller adjust the font afterwards.
    auto texto = [&](rpt::TReportBand& b, const std::string& nome, const std::string& caption, double leftMm,
                     double topMm, double widthMm, bool negrito = false) -> rpt::TReportLabel& {
        auto& l = b.Add<rpt::TReportLabel>(nome);
        l.Caption = caption;
        l.Left = rpt::MmToUnits(leftMm);
        l.Top = rpt::MmToUnits(topMm);
        l.Width = rpt::MmToUnits(widthMm);
        l.Font.Bold = negrito;
        return l;
    };
    // The element is named after its column, and a display format also means right alignment, so
    // amounts line up while plain texts stay left.
    auto dado = [&](rpt::TReportBand& b, const std::string& coluna, double leftMm, double topMm, double widthMm,
                    const std::string& formato = {}) -> rpt::TReportDBText& {
        auto& t = b.Add<rpt::TReportDBText>("QR_" + coluna);
        t.DataField = coluna;
        t.Left = rpt::MmToUnits(leftMm);
        t.Top = rpt::MmToUnits(topMm);
        t.Width = rpt::MmToUnits(widthMm);
        t.DisplayFormat = formato;
        if (!formato.empty()) t.Alignment = rpt::taRightJustify;
        return t;
    };
    auto linha = [&](rpt::TReportBand& b, const std::string& nome, double topMm) {
        auto& s = b.Add<rpt::TReportShape>(nome);
        s.Shape = rpt::TShapeType::HorizontalLine;
        s.Left = 0;
        s.Top = rpt::MmToUnits(topMm);
        s.Width = b.Width();
        s.Height = rpt::MmToUnits(2);
    };
    // A column the query does not have reads as an empty text instead of failing. The handlers
    // below capture this helper by value, because they run long after the constructor has
    // returned; it holds the report's address, so the report must not move.
    auto texto_de = [this](const char* coluna) {
        platform::db::TField* f = Q_Recibo.FindField(coluna);
        return f ? f->AsString() : std::string();
    };

    rpt::TReportBand& b = AddBand(rpt::rbDetail, "DetailBand1");
    b.Height = rpt::MmToUnits(130);
    texto(b, "QRLabel_Recibo", "R E C I B O", 80, 2, 40, true).Font.Size = 14;
    texto(b, "QRLabel_Numero", "NUMERO DO CHEQUE:", 2, 12, 45, true);
    dado(b, "DOCUMENTO", 48, 12, 40).Font.Bold = true;
    texto(b, "QRLabel_Banco", "Banco: ", 100, 12, 15, true);
    dado(b, "NOME_BANCO", 116, 12, 70).Font.Bold = true;
    linha(b, "QRShape1", 18);
    const struct {
        const char* rotulo;
        const char* coluna;
    } valores[] = {{"VALOR............... R$", "VALOR_BRUTO"}, {"ACRÉSCIMOS.......... R$", "ACRESCIMO1"},
                   {".....................R$", "ACRESCIMO2"},  {"DESCONTOS........... R$", "DESCONTO1"},
                   {".....................R$", "DESCONTO2"},   {"LÍQUIDO............. R$", "VALOR_LIQUIDO"}};
    // The six amounts stand 5 mm apart, from 22 to 47, which leaves top at 52 and puts the closing
    // line at 53, above the text at 58. A seventh row would push that line to 58, onto the text.
    double top = 22;
    int n = 0;
    for (const auto& v : valores) {
        texto(b, "QRLabel_Valor" + std::to_string(++n), v.rotulo, 100, top, 50);
        dado(b, v.coluna, 152, top, 35, kFormato);
        top += 5;
    }
    linha(b, "QRShape2", top + 1);
    texto(b, "QRLabel_Recebemos", "Recebemos de ", 2, 58, 28);
    dado(b, "RAZAO_SOCIAL_EMPRESA", 30, 58, 150).OnGetText = [texto_de] {
        return maiusculas(texto_de("RAZAO_SOCIAL_EMPRESA"));
    };
    texto(b, "QRLabel_Importancia", "A Importância de :", 2, 64, 36);
    // LIQUIDO is the value of the cheque itself, not VALOR_LIQUIDO, the sum of its payments shown
    // above. The element is renamed because it prints words and not the column.
    auto& extenso = dado(b, "LIQUIDO", 38, 64, 150);
    extenso.WordWrap = true;
    extenso.Stretch = true;
    extenso.Name = "QR_EXTENSO";
    // Extenso1 is reloaded on each call, so the words belong to the row being printed.
    extenso.OnGetText = [this] {
        Extenso1->SetValor(Q_Recibo.FieldByName("LIQUIDO")->AsFloat());
        return maiusculas(Extenso1->Texto());
    };
    texto(b, "QRLabel_Referente", "Referente a:", 2, 76, 25);
    auto& relacao = dado(b, "RELACAO_TITULOS", 28, 76, 160);
    relacao.WordWrap = true;
    relacao.Stretch = true;
    // The column named here only gives the element its name and field; the printed text joins the
    // company's city with the cheque's date. A null date passes an empty text, which leaves day
    // and year blank.
    dado(b, "CIDADE_EMPRESA", 60, 92, 130).OnGetText = [this, texto_de] {
        platform::db::TField* f = Q_Recibo.FindField("DATA");
        return LocalDataRecibo(texto_de("CIDADE_EMPRESA"), f && !f->IsNull() ? f->AsDateTime().toDateString() : "");
    };
    linha(b, "QRShape3", 104);
    dado(b, "RAZAO_SOCIAL", 60, 108, 130);
    dado(b, "ENDERECO", 60, 113, 130);
    // The state is added only when there is one, so a cheque without a supplier does not end in a
    // loose dash.
    dado(b, "CIDADE", 60, 118, 130).OnGetText = [texto_de] {
        const std::string uf = texto_de("UF");
        return texto_de("CIDADE") + (uf.empty() ? "" : " - " + uf);
    };
    texto(b, "QRLabel_Cgc", "CNPJ/CPF", 60, 123, 20);
    dado(b, "CGC", 80, 123, 60);
}

// Prepares the report for the given movement keys and returns false for an empty list, leaving the
// query and DataSet as they were, so the caller must not print then. True means only that the
// query is ready: it may still find no rows.
bool TF_Recibo_Cheque::Consulta(const std::vector<std::int64_t>& Chaves, const Value& Conta, const Value& Empresa) {
    if (Chaves.empty()) return false;
    const std::string in = ListaInChaves(Chaves);
    const Value obrigatorio = core::LeConfiguracao("obrigatorio_banco_pagar");
    // When the setting is 1, titles without a bank code are left out of the first half of the
    // query. A null setting counts as off.
    const bool soComBanco = !obrigatorio.isNull() && obrigatorio.asDouble() == 1;
    Q_Recibo.Close();
    // The first half groups the payments of a cheque by title description, adding up their amounts
    // with nulls as 0. Titles of species REC are taken only if their origin is F; NVL keeps a null
    // origin from dropping the other species. The second half takes cheques with no payment of a
    // title and uses their own value and payee. Both halves must keep the same columns in the same
    // order, and a column added to the first must also enter its GROUP BY or be summed.
    Q_Recibo.SQL().SetText(
        "SELECT M.DOCUMENTO, M.DATA, SUM(NVL(P.VALOR_BRUTO, 0)) VALOR_BRUTO, SUM(NVL(P.ACRESCIMO1, 0)) ACRESCIMO1,\n"
        "       SUM(NVL(P.ACRESCIMO2, 0)) ACRESCIMO2, SUM(NVL(P.DESCONTO1, 0)) DESCONTO1, SUM(NVL(P.DESCONTO2, 0)) DESCONTO2,\n"
        "       SUM(NVL(P.VALOR_LIQUIDO, 0)) VALOR_LIQUIDO, M.VALOR LIQUIDO,\n"
        "       TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL,\n"
        "       F.ENDERECO || ', ' || F.NUMERO ENDERECO, F.UF, F.CIDADE, F.CGC,\n"
        "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,\n"
        "       TORVO_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS,\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN TORVO_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN TORVO_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  JOIN TORVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN TORVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
        in +
        ")\n"
        "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND T.CODIGO_EMPRESA = :EMPRESA\n"
        "   AND ((ES.CODIGO_ESPECIE <> 'REC' AND NVL(T.ORIGEM, ' ') <> 'F') OR T.ORIGEM = 'F')\n" +
        std::string(soComBanco ? "   AND T.CODIGO_BANCO IS NOT NULL\n" : "") +
        " GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.DOCUMENTO, M.DATA, M.VALOR,\n"
        "          TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), F.ENDERECO, F.NUMERO, F.UF, F.CIDADE, F.CGC,\n"
        "          E.RAZAO_SOCIAL, E.CIDADE, B.CODIGO_BANCO, B.NOME\n"
        "UNION ALL\n"
        "SELECT M.DOCUMENTO, M.DATA, M.VALOR VALOR_BRUTO, 0 ACRESCIMO1, 0 ACRESCIMO2, 0 DESCONTO1, 0 DESCONTO2,\n"
        "       M.VALOR VALOR_LIQUIDO, M.VALOR LIQUIDO, M.NOMINAL RAZAO_SOCIAL, NULL ENDERECO, NULL UF, NULL CIDADE,\n"
        "       NULL CGC, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,\n"
        "       TORVO_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS,\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN TORVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA\n"
        "  JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN TORVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
        in +
        ")\n"
        "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)\n"
        " ORDER BY 1, 2");
    // Both names occur in each half of the UNION, so the account and company limit the two alike.
    Q_Recibo.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Conta);
    Q_Recibo.ParamByName("EMPRESA").SetValue(Empresa);
    DataSet = &Q_Recibo;
    // Closing first makes every run read the rows afresh, even when the query was left open by an
    // earlier one. The handler holds the address of this report.
    BeforePrint = [this](rpt::TReport&, bool&) {
        Q_Recibo.Close();
        Q_Recibo.Open();
    };
    return true;
}

}  // namespace printing
