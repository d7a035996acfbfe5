/*
 * Seeds a database for the cheque screen and gives tests the steps to drive it. A test adds
 * movements with movimento and their paid titles with pago, opens the screen with tela, lists an
 * account with escolheConta, types the number range with faixa, scripts the answers with
 * respostas, and then clicks. Results are read from three sides: the database (documento), the
 * screen's list (listados) and the device's bytes (arquivo). The application object, the printer
 * device and the current folder are process-wide, so SetUp claims them and TearDown resets them;
 * exceptions that reach the application are collected in errors for the test to check.
 */
#pragma once
// The cheque screen over a fresh embedded database: company 1 "DURAVIL
// LTDA" of CURITIBA current; bank 341 with its cheque layout, agency "1234"
// and account "5678" (key 5, the bank's default) of company 1; account 6 of
// another agency; a scripted user, the recording report service, the raw
// printer device in a file and the current folder in the test's own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataModule_Library.h"
#include "core/tests/routines/RoutinesFixture.h"
#include "framework/GlobalDialogs.h"
#include "platform/printing/RawPrinter.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"
#include "printing/U_Impressao_Cheque_Duravil.h"

namespace printing::testing {

namespace ui = platform::ui;
using platform::DateTime;
using platform::Value;

// Words of a fixed text, so the layouts do not depend on the wording.
class PalavrasFixas : public ui::TExtenso {
public:
    explicit PalavrasFixas(std::string t) : texto(std::move(t)) {}
    std::string Texto() const override { return texto; }
    std::string texto;
};

// A day as a plain number, so it can serve as a default argument; Dia(5) is 5 March 2024.
// movimento and pago turn it back into a DateTime before binding it.
inline double Dia(int d, int m = 3, int a = 2024) { return DateTime::fromDate(a, m, d).days(); }

class ChequeFixture : public core::testing::RoutinesFixture {
protected:
    void SetUp() override {
        RoutinesFixture::SetUp();
        ui::Application().Reset();
        // The handler keeps the text of each exception instead of letting it end the test, so a
        // test must check errors itself. It captures this fixture and must not be called once the
        // fixture is gone.
        ui::Application().OnException = [this](ui::TComponent*, const std::exception& e) {
            errors.push_back(e.what());
        };
        session().company = Value(1);
        // The old folder is saved before the change so TearDown can return to it. Relative names
        // such as "Cheque.txt" then resolve inside dir_.
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        // The recording device: a file of the test's own that exists, as
        // the printer's device does.
        device = (dir_ / "impressora.prn").string();
        // Opening and closing creates an empty file. Without it the path would be refused as a
        // device that does not exist.
        std::ofstream(device).close();
        platform::printing::SetPrinterDevice(device);
        framework::CriaDialogosGlobais();
        semeia();
    }
    void TearDown() override {
        // An EXPECT, not an ASSERT: a script with dialogs left over must still let the restoring
        // steps below run.
        EXPECT_EQ(script.Verify(), "");
        ui::Application().Reset();
        platform::printing::SetPrinterDevice("");
        // The process leaves dir_ before the base fixture, where dir_ comes from, is torn down.
        std::filesystem::current_path(previousDir_);
        RoutinesFixture::TearDown();
    }

    void semeia() {
        run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE) VALUES (1, 'Duravil Ltda', 'Curitiba')");
        run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE) VALUES (2, 'OUTRA SA', 'Joinville')");
        run("INSERT INTO TORVO_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIMIR_VALOR_EXTENSO) VALUES (1, 0)");
        run("INSERT INTO TORVO.CONFIG_TORVO (MOEDA_NACIONAL) VALUES (1)");
        banco(341, "BANCO ITAU SA", 1);
        // The bank points at account 5 before that account is inserted below, so this order relies
        // on the database accepting the reference at this point.
        run("UPDATE TORVO_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 5 WHERE CODIGO_BANCO = 341");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
            "VALUES (10, 341, '1234', 'CENTRO')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
            "VALUES (11, 341, '9999', 'BAIRRO')");
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME) VALUES (5, 1, 341, 10, '5678', 'CONTA MOVIMENTO')");
        // Same company and bank as account 5 but agency 11, so a test can tell a choice of account
        // from a choice of bank.
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME) VALUES (6, 1, 341, 11, '7777', 'CONTA BAIRRO')");
        run("INSERT INTO TORVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
            "VALUES (1, 'NF', 'NOTA FISCAL')");
        run("INSERT INTO TORVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
            "VALUES (2, 'DM', 'DUPLICATA')");
        run("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF, CGC, "
            "CODIGO_CONTA_CONTABIL) VALUES (100, 'ACME LTDA', 'RUA A', '10', 'CURITIBA', 'PR', '12345678000199', 2101)");
        // Unlike supplier 100, this one gets no address, city, state or CGC, which leaves those
        // columns unfilled.
        run("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CODIGO_CONTA_CONTABIL) "
            "VALUES (200, 'BETA SA', 2102)");
    }
    // A bank laid out for Cheques cheques side by side, 80 columns each.
    void banco(int codigo, const std::string& nome, int cheques, int oitavos = 1) {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, "
            "IMPRESSAO_OITAVOS, LINHA_VALOR, COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, "
            "COLUNA_EXTENSO2, LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO) "
            "VALUES (:C, :N, 24, 80, :Q, :O, 2, 60, 5, 10, 7, 2, 9, 5, 11, 30, 11, 60)",
            {{"C", {}, Value(codigo)}, {"N", {}, Value(nome)}, {"Q", {}, Value(cheques)}, {"O", {}, Value(oitavos)}});
    }
    void movimento(int chave, const std::string& documento, const std::string& nominal, double valor,
                   double dia = Dia(5), int conta = 5, const Value& empenho = Value(), int empresa = 1) {
        // The test picks the key, which must be new, and documento "-" stands for a cheque still
        // waiting for its number. The row is of kind 'CHE' with IMPRIME_RECIBO 1, on account 5 of
        // company 1 unless told otherwise.
        run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA, IMPRIME_RECIBO, CODIGO_EMPRESA, CODIGO_EMPENHO) "
            "VALUES (:K, :CC, 'CHE', :D, :N, :V, :DT, 1, :E, :EM)",
            {{"K", {}, Value(chave)},
             {"CC", {}, Value(conta)},
             {"D", {}, Value(documento)},
             {"N", {}, Value(nominal)},
             {"V", {}, Value(valor)},
             {"DT", platform::DataType::DateTime, Value(DateTime(dia))},
             {"E", {}, Value(empresa)},
             {"EM", {}, empenho}});
    }
    // A title of the supplier paid by the movement.
    void pago(int titulo, int movimento, const std::string& numero, double liquido, int fornecedor = 100,
              const std::string& numeroBanco = ".", int especie = 1, const std::string& origem = "D") {
        // The title belongs to company 1 and falls due on 1 March 2024, whatever the movement's
        // own company and date. Calling again with the same movimento and a new titulo gives one
        // cheque several titles.
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, DATA_VENCIMENTO, VALOR) "
            "VALUES (:T, 1, :F, :N, :B, :E, :O, :V, :L)",
            {{"T", {}, Value(titulo)},
             {"F", {}, Value(fornecedor)},
             {"N", {}, Value(numero)},
             {"B", {}, Value(numeroBanco)},
             {"E", {}, Value(especie)},
             {"O", {}, Value(origem)},
             {"V", platform::DataType::DateTime, Value(DateTime(Dia(1)))},
             {"L", {}, Value(liquido)}});
        // :L is bound once and used twice, so gross and net are equal: for liquido 10 both are 10,
        // with an addition of 1 and a discount of 2 stored beside them.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) VALUES (:T, :M, :L, 1, 0, 2, 0, :L)",
            {{"T", {}, Value(titulo)}, {"M", {}, Value(movimento)}, {"L", {}, Value(liquido)}});
    }

    // A new screen, shown, with fixed words.
    TF_Impressao_Cheque_Duravil& tela(const std::string& palavras = "CEM REAIS") {
        // The application is given as owner, so the test holds a reference and must not delete it.
        // A test that opens several screens calls Release and ProcessMessages before the next one.
        // The words are replaced before Show so that the shown screen already has them.
        auto* t = ui::Create<TF_Impressao_Cheque_Duravil>(&ui::Application(), nome());
        t->Extenso1 = std::make_unique<PalavrasFixas>(palavras);
        t->Show();
        return *t;
    }
    // Chooses the account the way the user does: the bank, whose default account follows, then the list.
    void escolheConta(TF_Impressao_Cheque_Duravil& t, const std::string& banco = "341") {
        // Moving the focus to E_Inicial leaves the bank box and so ends its edit before the list
        // is asked for. Dialogs raised while listing must be scripted before this call.
        t.UserType(*t.E_Banco, banco);
        t.UserFocus(*t.E_Inicial);
        t.UserClick(*t.B_Consulta);
    }
    void faixa(TF_Impressao_Cheque_Duravil& t, const std::string& inicial, const std::string& final) {
        t.UserType(*t.E_Inicial, inicial);
        t.UserType(*t.E_Final, final);
    }
    // Documents of the account's listed rows, in the grid's order.
    std::vector<std::string> listados(TF_Impressao_Cheque_Duravil& t) {
        // Gives "number:payee", such as "-:A" for a cheque not yet numbered. The walk leaves the
        // cursor past the last row, so a test that then acts on a row calls First again.
        std::vector<std::string> out;
        for (t.WORK_CHEQUE.First(); !t.WORK_CHEQUE.Eof(); t.WORK_CHEQUE.Next())
            out.push_back(t.WORK_CHEQUE.FieldByName("DOCUMENTO")->AsString() + ":" +
                          t.WORK_CHEQUE.FieldByName("NOMINAL")->AsString());
        return out;
    }
    std::string documento(int chave) {
        // Reads the stored movement and not the screen's list, so the two can be compared after a
        // failed run.
        return scalar("SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                      std::to_string(chave))
            .toString();
    }
    static std::string arquivo(const std::string& path) {
        // Binary mode keeps CR, LF and FF as written, so they can be counted. A file that cannot
        // be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The print run's questions, answered in order.
    void respostas(ui::TModalResult frentes, ui::TModalResult versos, ui::TModalResult copias,
                   ui::TModalResult relacao) {
        // The order here is the order the run asks in. Fronts and backs each expect the printer
        // set-up after a yes. A yes to copies adds nothing here, so the test must script the
        // number dialog itself. With yes, no, no, no the script holds five entries: four questions
        // and one set-up.
        script.Expect(ui::DialogKind::Confirmation, "Deseja imprimir o(s) cheque(s) ?").Answer(frentes);
        if (frentes == ui::mrYes) script.ExpectPrint().Accept();
        script.Expect(ui::DialogKind::Confirmation, "verso(s)").Answer(versos);
        if (versos == ui::mrYes) script.ExpectPrint().Accept();
        script.Expect(ui::DialogKind::Confirmation, "cópia(s)").Answer(copias);
        script.Expect(ui::DialogKind::Confirmation, "relação de cheques emitidos").Answer(relacao);
    }

    ui::ScriptedDialogs script;
    platform::report::TRecordingReportService reports;
    // Texts of the exceptions the application caught, oldest first. A test that loops over cases
    // clears it between them.
    std::vector<std::string> errors;
    std::string device;

private:
    std::string nome() {
        // The counter lives as long as the process, so names stay distinct across screens and
        // tests: the first has no suffix, the second ends in "_2" because n has been raised twice
        // by then.
        static int n = 0;
        return n++ == 0 ? "F_Impressao_Cheque_Duravil" : "F_Impressao_Cheque_Duravil_" + std::to_string(n);
    }
    std::filesystem::path previousDir_;
};

}  // namespace printing::testing
