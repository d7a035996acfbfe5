/*
 * Drives a complete generation on the embedded database, with a small writer that tests bend
 * through fields instead of subclassing. A test changes profile_, beforeDetail_ or trailerSkew_
 * first and then calls run(), which passes profile_ to GeraRemessa through the host's entry point.
 * The callbacks in the profile lead back to writeRecords(), which writes through the global
 * ArquivoTextoRemessa and adds to counters on the password form and in QtdeDetalhesRemessa. The
 * small query helpers then show what the run left in the database.
 */
#pragma once
// A generation on the embedded database with a small writer of 320-column
// records (the Unibanco family's header, detail and trailer checks), a fixed
// workstation clock (15/12/2026 10:30) and a recording report service.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/NumberFormat.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/report/ReportService.h"
#include "platform/tests/host/HostFixture.h"
#include "remittance/GenerationFlow.h"

namespace remittance::testing {

using platform::ui::DialogKind;

class FlowFixture : public platform::host::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        SetUpProfile();
    }
    // The clock and the writer, without a database of their own.
    void SetUpProfile() {
        DefineRelogio([] { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0); });
        profile_.programTag = "/*PRG #9001*/";
        profile_.itemChecks = {checks::TituloLiquidado, checks::CnpjCpfFornecedor, checks::Modalidade};
        // writeRecords() adds to these counters and never clears them. QtdeDetalhesRemessa also
        // outlives a run, so without this reset a second run in one test would start from the
        // first one's count.
        profile_.onFileCreated = [](Generation& g) {
            QtdeDetalhesRemessa = 0;
            g.Senha().SetSomaValoresRemessa(0);
            g.Senha().SetQtdeRegistrosGravados(0);
            g.Senha().SetQtdeRegistrosControle(0);
        };
        profile_.writeRecords = [this](Generation& g) { writeRecords(g); };
    }
    // The clock is set outside the fixture, so it is given an empty function here rather than left
    // fixed for the next test.
    void TearDown() override {
        DefineRelogio({});
        HostFixture::TearDown();
    }

    // Header, one detail per item, trailer; each record 320 characters.
    void writeRecords(Generation& g) {
        TF_Enviar_Pagamento_Banco_Senha& s = g.Senha();
        int seq = 1;
        record("0" + CompletaEspacos(g.Q_Pagamento().FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), 313) + "000001");
        s.SetQtdeRegistrosControle(s.QtdeRegistrosControle() + 1);
        platform::db::TQuery& q = g.Q_Arquivo();
        for (q.First(); !q.Eof(); q.Next()) {
            if (beforeDetail_) beforeDetail_(g);
            ValoresItem v = g.ItemAmounts();
            // 1 + 50 + 15 + 248 + 6 = 320 columns. The number is raised before it is written: the
            // header is 000001, so the first detail is 000002.
            record("1" + CompletaEspacos(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), 50) +
                   CompletaZeros(std::to_string(platform::toCents(v.ValorItem)), 15) + std::string(248, ' ') +
                   CompletaZeros(std::to_string(++seq), 6));
            s.SetQtdeRegistrosGravados(s.QtdeRegistrosGravados() + 1);
            // The sum takes the gross amount while the record carries ValorItem, so the two can
            // differ when an item has additions or deductions.
            s.SetSomaValoresRemessa(s.SomaValoresRemessa() + q.FieldByName("VALOR_BRUTO")->AsFloat());
            QtdeDetalhesRemessa += 1;
        }
        s.SetQtdeRegistrosControle(s.QtdeRegistrosControle() + 1);
        // Header and trailer count too: three items end with 5, the number of lines in the file.
        QtdeDetalhesRemessa += 2;
        record("9" + std::string(313, ' ') + CompletaZeros(std::to_string(++seq + trailerSkew_), 6));
    }
    static void record(const std::string& r) {
        ArquivoTextoRemessa.Write(r);
        ArquivoTextoRemessa.WriteLn();
    }

    // A cancelled run returns Aborted here, while a direct call to GeraRemessa throws EAbort.
    // Other errors, such as EPathNotMapped, reach the test as exceptions.
    platform::host::RemittanceOutcome run(double pagamento = 100) {
        return platform::host::RunRemittanceExport(
            "ex_teste",
            [this](TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha) {
                GeraRemessa(**envio, *senha, profile_);
            },
            {pagamento, true});
    }

    // No separator is added: remessaDir() has to end in one.
    std::string path(const std::string& name) const { return remessaDir() + name; }
    std::string situacao() {
        return scalar("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 100")
            .toString();
    }
    std::string nomeArquivo() {
        return scalar("SELECT NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 100")
            .toString();
    }
    std::string sequencia(int conta) {
        return scalar(
                   "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = " +
                   std::to_string(conta))
            .toString();
    }
    // Compares with the seeded state, where account 10 has a null sequence. A finished run sets it
    // to 1, so this stays false afterwards unless the test puts the rows back.
    bool untouched() {
        return situacao() == "A" && nomeArquivo().empty() && sequencia(10).empty() && sequencia(11) == "5";
    }
    std::vector<std::string> dialogTexts() const {
        std::vector<std::string> t;
        for (const auto& d : dialogs_->Shown()) t.push_back(d.text);
        return t;
    }

    WriterProfile profile_;
    std::function<void(Generation&)> beforeDetail_;
    // Added to the trailer's number only: with 1, a five-line file ends in 000006.
    int trailerSkew_ = 0;
    platform::report::TRecordingReportService reports_;
};

}  // namespace remittance::testing
