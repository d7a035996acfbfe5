/*
 * Prints the cheque of a bank movement on one of three printer brands, and walks the user through
 * the cheques of a whole settlement. For a settlement, ImprimeChequesTransacao collects and sorts
 * the movements, and ImprimeCheques calls the given Imprime for each one and asks what to do next.
 * For a single cheque, the screen's Impressao_Cheque looks up the two cities and calls the free
 * function of the same name, which reads the data with LeDadosCheque and picks the routine by
 * brand. Payee and city texts are converted and stripped of control bytes on the way to the
 * printer.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Impressao_Cheque.h"

#include <algorithm>
#include <cstdint>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/TQuery.h"
#include "platform/io/Cp1252File.h"
#include "platform/printing/ChequeDrivers.h"
#include "platform/printing/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

namespace db = platform::db;
namespace printing = platform::printing;
using platform::ui::MessageDlg;
using platform::ui::mbOK;
using platform::ui::mtError;

namespace {

constexpr const char* kErroComunicacao = "Erro de comunicação com a Impressora. Verifique!";

// Text for a printer: Windows-1252, and a control byte in a payee or a city
// becomes a space, so that a name cannot carry a printer command.
std::string textoImpressora(const std::string& utf8) {
    std::string s = platform::io::ToCp1252(utf8);
    // The conversion above leaves one byte per character, so the loop can judge each byte alone.
    // The cast is needed where char is signed: "é" is 0xE9, which would be negative there, compare
    // below 0x20 and be blanked.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return s;
}

// A field of the "TSP" stream, which "$" ends: the printer's command set
// has no escape for it, so a "$" of the text goes as a blank, or the rest
// of the field would be read as commands.
std::string campoTSP(const std::string& utf8) {
    // A payee "A$B" goes out as "A B". Use this for fields closed by "$"; the ones sent without a
    // terminator go through textoImpressora alone.
    std::string s = textoImpressora(utf8);
    std::replace(s.begin(), s.end(), '$', ' ');
    return s;
}

// Delphi's Copy: characters From (from 1) on, at most Count; empty past the end.
std::string copia(const std::string& s, std::size_t from, std::size_t count) {
    // From is unsigned, so 0 has to be turned away before the subtraction wraps, and substr would
    // throw for a start beyond the end. For example, copia("25122024", 7, 2) gives "24".
    if (from < 1 || from > s.size()) return {};
    return s.substr(from - 1, count);
}

// The commands are built before the port is opened, so a failure in building them leaves the
// printer untouched. There is no false answer here: a port failure leaves as an exception.
bool imprimeTSP(const DadosCheque& cheque, const std::string& porta, const std::string& cidadeEmpresa) {
    const std::vector<std::string> comandos = ComandosTSP(cheque, cidadeEmpresa);
    printing::RawPrinterPort port(porta);
    for (const std::string& comando : comandos) port.Write(comando);
    port.Close();
    return true;
}

bool imprimeBematech(const DadosCheque& cheque, const std::string& porta, const std::string& cidadeLocal) {
    printing::IBematechDriver& driver = printing::BematechDriver();
    if (driver.Bematech_DP_IniciaPorta(textoImpressora(porta)) == 0)
        MessageDlg("ERRO ao abrir a Porta " + porta + ". Verifique!", mtError, mbOK);
    const std::int32_t resposta = driver.Bematech_DP_ImprimeCheque(
        cheque.codigo_banco, textoImpressora(platform::FormatFloat("0,0.00", cheque.valor_decimal)),
        textoImpressora(cheque.Nominal), textoImpressora(cidadeLocal), cheque.data, "");
    // Only these three answers count as a refusal, each with its own message; any other answer is
    // taken as printed.
    switch (resposta) {
    case 0: MessageDlg(kErroComunicacao, mtError, mbOK); return false;
    case -2: MessageDlg("Parâmetro Inválido. Verifique!", mtError, mbOK); return false;
    case -3: MessageDlg("Banco não encontrado no arquivo de bancos. Verifique!", mtError, mbOK); return false;
    default: return true;
    }
}

bool imprimeSchalter(const DadosCheque& cheque, const std::string& porta, const std::string& cidadeLocal) {
    // The names COM1 to COM4 map to 0 to 3, so "COM3" gives 2. The match is exact, and "COM5" or
    // "LPT1" leaves -1, which ends the routine before the driver is touched.
    std::int32_t numero = -1;
    for (std::int32_t i = 0; i < 4; ++i)
        if (porta == "COM" + std::to_string(i + 1)) numero = i;
    // The driver takes only the first four serial ports.
    if (numero < 0) {
        MessageDlg("Porta " + porta + " inválida para a impressora SCHALTER. Verifique!", mtError, mbOK);
        return false;
    }
    printing::ISchalterDriver& driver = printing::SchalterDriver();
    driver.NSCheq_ChangePort(numero);
    driver.cmdsSendBank(cheque.codigo_banco);
    // The cut to 20 comes after the conversion, when a character is one byte, so it cannot split
    // an accented letter.
    driver.cmdsSendCity(textoImpressora(cidadeLocal).substr(0, 20));
    // The date is DDMMYYYY and the driver gets two digits for each part: "25122024" is sent as
    // "25", "12" and "24", skipping the century.
    driver.cmdsSendDate(0, copia(cheque.data_schalter, 1, 2), copia(cheque.data_schalter, 3, 2),
                        copia(cheque.data_schalter, 7, 2));
    driver.cmdsSendName(textoImpressora(cheque.Nominal));
    // The amount goes last, after the bank, city, date and name have been handed over, and its
    // answer alone decides the result: 0 is a failure.
    if (driver.cmdsSendValor(cheque.valor_schalter) != 0) return true;
    MessageDlg(kErroComunicacao, mtError, mbOK);
    return false;
}

}  // namespace

// The joins to account, branch and bank are inner, so a movement lacking one of them gives
// nothing, just like an unknown key.
std::optional<DadosCheque> LeDadosCheque(double seqMovimentoBancario) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // TO_CHAR leaves a blank for the sign, which TRIM removes, so bank 1 becomes "001". An amount
    // of 150.75 yields VALOR 15075 and VALOR_SCHALTER "00000000015075". DATA is the movement's own
    // date, while DATA_SCHALTER prefers the due date.
    q.SQL().SetText(
        "SELECT /*PRG# 3739*/ TRIM(TO_CHAR(B.CODIGO_BANCO, '000')) CODIGO_BANCO,\n"
        "       B.DIGITO_IMPRESSORA_CHEQUE,\n"
        "       M.NOMINAL,\n"
        "       TO_CHAR(M.DATA, 'DDMMYY') DATA,\n"
        "       TO_CHAR(NVL(M.DATA_VENCIMENTO, M.DATA), 'DDMMYYYY') DATA_SCHALTER,\n"
        "       (M.VALOR * 100) VALOR,\n"
        "       LPAD((M.VALOR * 100), 14, 0) VALOR_SCHALTER,\n"
        "       M.VALOR VALOR_DECIMAL\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN TORVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL");
    q.ParamByName("SEQUENCIAL").SetAsFloat(seqMovimentoBancario);
    q.Open();
    if (q.Eof()) return std::nullopt;
    DadosCheque d;
    d.codigo_banco = q.FieldByName("CODIGO_BANCO")->AsString();
    d.digito_impressora_cheque = q.FieldByName("DIGITO_IMPRESSORA_CHEQUE")->AsString();
    d.Nominal = q.FieldByName("NOMINAL")->AsString();
    d.data = q.FieldByName("DATA")->AsString();
    d.data_schalter = q.FieldByName("DATA_SCHALTER")->AsString();
    // The number's text as the server writes it: its decimal image.
    const db::TField& valor = *q.FieldByName("VALOR");
    // A null amount stays an empty text instead of turning into the digits of a number.
    d.valor = valor.IsNull() ? std::string() : platform::decimalImage(valor.AsFloat());
    d.valor_schalter = q.FieldByName("VALOR_SCHALTER")->AsString();
    d.valor_decimal = q.FieldByName("VALOR_DECIMAL")->AsFloat();
    return d;
}

std::vector<std::string> ComandosTSP(const DadosCheque& c, const std::string& cidadeEmpresa) {
    // Kept apart from the command letters on purpose: a hex escape takes in every hex digit that
    // follows, so "\x1bB", "\x1bC" or "\x1bD" written in one literal would not be ESC plus a
    // letter.
    const std::string esc = "\x1b";
    return {esc + "@",
            esc + "mREAL$REAIS$",
            esc + "B" + textoImpressora(c.digito_impressora_cheque),
            esc + "N" + campoTSP(c.Nominal) + "$",
            esc + "C" + campoTSP(cidadeEmpresa) + "$",
            esc + "D" + textoImpressora(c.data),
            esc + "v" + campoTSP(c.valor) + "$"};
}

// The "TSP" printer gets the city of the company, the other two that of the local. A movement
// without a row answers true like an unknown brand, so true means that nothing was refused, and
// ImprimeCheques counts it without a prompt.
bool Impressao_Cheque(double seqMovimentoBancario, const core::TParametrizacaoImpressoraCheque& Impressora,
                      const std::string& CidadeEmpresa, const std::string& CidadeLocal) {
    const std::optional<DadosCheque> cheque = LeDadosCheque(seqMovimentoBancario);
    if (!cheque) return true;
    const std::string& marca = Impressora.MarcaImpressora;
    if (marca == "TSP") return imprimeTSP(*cheque, Impressora.PortaImpressao, CidadeEmpresa);
    if (marca == "BEMATECH") return imprimeBematech(*cheque, Impressora.PortaImpressao, CidadeLocal);
    if (marca == "SCHALTER") return imprimeSchalter(*cheque, Impressora.PortaImpressao, CidadeLocal);
    return true;
}

// ---- the cheques of a settlement ----

int ImprimeCheques(const std::vector<ChequeAImprimir>& cheques, const std::function<bool(double)>& Imprime) {
    using namespace platform::ui;
    // With three cheques where the first prints, the second fails and is ignored, and the third
    // prints, the result is 2 and the closing warning names the second.
    int impressos = 0;
    std::string naoImpressos;
    for (std::size_t i = 0; i < cheques.size(); ++i) {
        const ChequeAImprimir& c = cheques[i];
        int resposta = IDIGNORE;
        // Repeats the same cheque until it prints or the user picks something other than the retry
        // button. The catch sits inside the loop, so an exception leads to the same question as a
        // false answer.
        for (;;) {
            bool impresso = false;
            try {
                impresso = Imprime(c.movimento);
            } catch (const std::exception& e) {
                MessageDlg(e.what(), mtError, mbOK);
            }
            if (impresso) {
                // The abort, retry and ignore box has no OK button, so IDOK can stand for a
                // printed cheque without clashing with a reply.
                resposta = IDOK;
                break;
            }
            resposta = Application().MessageBox(
                "O cheque n°" + c.documento +
                    " não foi impresso.\rPressione \"Repetir\" para tentar de novo, "
                    "\"Ignorar\" para seguir sem ele ou \"Anular\" para interromper a impressão.",
                "", MB_ICONERROR | MB_ABORTRETRYIGNORE);
            if (resposta != IDRETRY) break;
        }
        if (resposta == IDOK)
            ++impressos;
        else
            naoImpressos += (naoImpressos.empty() ? "n°" : ", n°") + c.documento;
        // Leaving here after the last cheque avoids asking about a next one that does not exist.
        if (resposta == IDABORT || i + 1 == cheques.size()) break;
        // The question follows a printed cheque only; choosing to ignore a failed one has already
        // said to go on.
        if (resposta == IDOK && Application().MessageBox("Cheque n°" + c.documento +
                                                             " impresso!\rPressione \"OK\" para imprimir o próximo ou "
                                                             "\"Cancelar\" para interromper a impressão.",
                                                         "", MB_ICONINFORMATION | MB_OKCANCEL) != IDOK)
            break;
    }
    if (!naoImpressos.empty()) MessageDlg("Cheques não impressos: " + naoImpressos + ".", mtWarning, mbOK);
    return impressos;
}

int ImprimeChequesTransacao(double IdTransacaoPagamento, const std::function<bool(double)>& Imprime) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // Several payments can share one movement, and DISTINCT keeps that from printing the same
    // cheque twice. The second branch looks at the transaction of the replaced row, so a replacing
    // row counts whatever transaction it carries itself.
    q.SQL().SetText(
        "SELECT DISTINCT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.DOCUMENTO\n"
        "  FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
        "  JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = E.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        " WHERE (E.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO\n"
        "        AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR R\n"
        "                         WHERE R.ID_TRANSACAO_TITULO_PAGAR_ORIG = E.ID_TRANSACAO_TITULO_PAGAR))\n"
        "    OR E.ID_TRANSACAO_TITULO_PAGAR IN (SELECT R.ID_TRANSACAO_TITULO_PAGAR FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR R\n"
        "         JOIN TORVO_FIN.TRANSACAO_TITULO_PAGAR O ON O.ID_TRANSACAO_TITULO_PAGAR = R.ID_TRANSACAO_TITULO_PAGAR_ORIG\n"
        "        WHERE O.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO)");
    q.ParamByName("ID_TRANSACAO_PAGAMENTO").SetAsFloat(IdTransacaoPagamento);
    q.Open();
    std::vector<ChequeAImprimir> cheques;
    for (; !q.Eof(); q.Next())
        cheques.push_back(
            {q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat(), q.FieldByName("DOCUMENTO")->AsString()});
    // By the document as a twelve-digit number; one that is no number
    // (the "-" of a movement without a document) after the numbered ones.
    const auto chave = [](const std::string& d) {
        std::string digitos = d;
        // The length test also protects the padding below, where 12 minus a longer size would wrap
        // around. A document of more than twelve digits is therefore sorted with the non-numbers.
        const bool numero = !d.empty() && d.size() <= 12 && d.find_first_not_of("0123456789") == std::string::npos;
        if (numero) digitos.insert(0, 12 - d.size(), '0');
        // False sorts before true, which puts the numbers first. Padding makes text order equal
        // number order: "99" and "100" become "000000000099" and "000000000100", where the bare
        // texts would compare the other way round.
        return std::make_pair(!numero, digitos);
    };
    std::stable_sort(cheques.begin(), cheques.end(), [&](const ChequeAImprimir& a, const ChequeAImprimir& b) {
        return chave(a.documento) < chave(b.documento);
    });
    return ImprimeCheques(cheques, Imprime);
}

// ---- on the settlement screen ----

namespace {
// A null or zero code means no company is chosen and skips the lookup. A missing city gives an
// empty text as well, so callers have no null to handle.
std::string cidadeEmpresa(const platform::Value& codigo) {
    if (codigo.isNull() || codigo.asDouble() == 0) return {};
    const platform::Value cidade = core::BuscaValor("TORVO_FIS.EMPRESA", "CIDADE", "CODIGO_EMPRESA", codigo);
    return cidade.isNull() ? std::string() : cidade.toString();
}
}  // namespace

bool TF_Pagamento_Titulo_Novo::Impressao_Cheque(double seqMovimentoBancario) {
    // The qualified name is required, because inside the class the member hides the free function.
    return settlement::Impressao_Cheque(seqMovimentoBancario, vParametrizacaoImpressoraCheque,
                                        cidadeEmpresa(DBLookupComboBox2->KeyValue()),
                                        cidadeEmpresa(DBLookupComboBox1->KeyValue()));
}

}  // namespace settlement
