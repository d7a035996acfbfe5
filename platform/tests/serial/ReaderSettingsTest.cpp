// The reader settings row mapped onto a port: each column's known values,
// the values that leave a setting as it was, and the row read through the
// query both readers run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/serial/SerialSettings.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::serial {
namespace {

// The modality screen's design values before any row is applied.
SerialSettings designPort() {
    SerialSettings s;
    s.port = "COM2";
    s.baudRate = 9600;
    s.dataBits = 8;
    s.parity = Parity::None;
    s.stopBits = StopBits::One;
    // Flow control starts on, so a row that says "Nenhum" has something to switch off.
    s.outCtsFlow = true;
    s.rts = RtsControl::Handshake;
    return s;
}

// A row with a listed value in every column; the tests start from it and alter one column at a
// time. The numeric columns may be null and may hold fractions.
ReaderSettingsRow row9600() {
    ReaderSettingsRow r;
    r.portaLeitor = "COM1";
    r.bitsSegundosLeitor = 9600;
    r.bitsDadosLeitor = 8;
    r.bitsParadaLeitor = 1;
    r.paridadeLeitor = "Nenhum";
    r.controleFluxoLeitor = "Nenhum";
    return r;
}

struct Case {
    const char* what;
    // Alters the one column under test.
    std::function<void(ReaderSettingsRow&)> change;
    std::function<void(SerialSettings&)> expect;  // over the result of row9600 on the design port
};

TEST(ReaderSettings, EachColumnMapsByItsTable) {
    // Stop bits and parity have a fallback: stop values other than 1 and 1.5, null included, give
    // two stop bits, and a parity word that is not matched gives space parity. Words are compared
    // exactly, accent and case included, so "Ímpar" is odd but "Impar" and "impar" are space. The
    // port name is copied untouched, with its lower case and trailing blank.
    const std::vector<Case> cases = {
        {"stop 1", [](auto& r) { r.bitsParadaLeitor = 1; }, [](auto&) {}},
        {"stop 1.5", [](auto& r) { r.bitsParadaLeitor = 1.5; }, [](auto& s) { s.stopBits = StopBits::OnePointFive; }},
        {"stop 2", [](auto& r) { r.bitsParadaLeitor = 2; }, [](auto& s) { s.stopBits = StopBits::Two; }},
        {"stop 0", [](auto& r) { r.bitsParadaLeitor = 0; }, [](auto& s) { s.stopBits = StopBits::Two; }},
        {"stop 3", [](auto& r) { r.bitsParadaLeitor = 3; }, [](auto& s) { s.stopBits = StopBits::Two; }},
        {"stop null", [](auto& r) { r.bitsParadaLeitor.reset(); }, [](auto& s) { s.stopBits = StopBits::Two; }},
        {"parity Par", [](auto& r) { r.paridadeLeitor = "Par"; }, [](auto& s) { s.parity = Parity::Even; }},
        {"parity Ímpar", [](auto& r) { r.paridadeLeitor = "Ímpar"; }, [](auto& s) { s.parity = Parity::Odd; }},
        {"parity Marca", [](auto& r) { r.paridadeLeitor = "Marca"; }, [](auto& s) { s.parity = Parity::Mark; }},
        {"parity impar", [](auto& r) { r.paridadeLeitor = "impar"; }, [](auto& s) { s.parity = Parity::Space; }},
        {"parity Impar", [](auto& r) { r.paridadeLeitor = "Impar"; }, [](auto& s) { s.parity = Parity::Space; }},
        {"parity nenhum", [](auto& r) { r.paridadeLeitor = "nenhum"; }, [](auto& s) { s.parity = Parity::Space; }},
        {"parity empty", [](auto& r) { r.paridadeLeitor = ""; }, [](auto& s) { s.parity = Parity::Space; }},
        {"speed 2400", [](auto& r) { r.bitsSegundosLeitor = 2400; }, [](auto& s) { s.baudRate = 2400; }},
        {"speed 14400", [](auto& r) { r.bitsSegundosLeitor = 14400; }, [](auto& s) { s.baudRate = 14400; }},
        {"speed 38400", [](auto& r) { r.bitsSegundosLeitor = 38400; }, [](auto& s) { s.baudRate = 38400; }},
        {"data 5", [](auto& r) { r.bitsDadosLeitor = 5; }, [](auto& s) { s.dataBits = 5; }},
        {"data 7", [](auto& r) { r.bitsDadosLeitor = 7; }, [](auto& s) { s.dataBits = 7; }},
        {"port as stored", [](auto& r) { r.portaLeitor = "com3 "; }, [](auto& s) { s.port = "com3 "; }},
    };
    for (const Case& c : cases) {
        SerialSettings base = designPort();
        ReaderSettingsRow r = row9600();
        c.change(r);
        SerialSettings got = base;
        ApplyReaderSettings(got, r);
        // The expected value starts from the unaltered row applied to the same port, so each case
        // states only what its one column changes. For "speed 2400" that is the baud rate alone.
        SerialSettings want = base;
        ApplyReaderSettings(want, row9600());
        c.expect(want);
        // Compares the settings as a whole, so a column that also disturbed another setting would
        // fail here.
        EXPECT_EQ(got, want) << c.what;
    }
}

// Speed, data bits and flow control have no fallback, unlike stop bits and parity: an unlisted or
// null value leaves the port's setting alone.
TEST(ReaderSettings, UnlistedValuesKeepWhatThePortHad) {
    struct Keep {
        const char* what;
        std::function<void(ReaderSettingsRow&)> change;
    };
    // 9600.5 must not be rounded to a listed speed: the port has to stay at 2400, not move to
    // 9600. The word "hardware" in lower case is not the listed "Hardware".
    const std::vector<Keep> cases = {
        {"speed 115200", [](auto& r) { r.bitsSegundosLeitor = 115200; }},
        {"speed 9600.5", [](auto& r) { r.bitsSegundosLeitor = 9600.5; }},
        {"speed null", [](auto& r) { r.bitsSegundosLeitor.reset(); }},
        {"data 9", [](auto& r) { r.bitsDadosLeitor = 9; }},
        {"data 4", [](auto& r) { r.bitsDadosLeitor = 4; }},
        {"data null", [](auto& r) { r.bitsDadosLeitor.reset(); }},
        {"flow hardware lower case", [](auto& r) { r.controleFluxoLeitor = "hardware"; }},
        {"flow empty", [](auto& r) { r.controleFluxoLeitor = ""; }},
    };
    // A port that already differs from every listed value's result.
    SerialSettings before;
    before.port = "COM2";
    before.baudRate = 2400;
    before.dataBits = 7;
    before.outCtsFlow = true;
    // The three flow presets all clear this flag, so finding it still set shows that none of them
    // was applied.
    before.outDsrFlow = true;
    before.rts = RtsControl::Handshake;
    before.dtr = DtrControl::Enable;
    for (const Keep& k : cases) {
        ReaderSettingsRow r = row9600();
        // These three columns are first put to values that change nothing, so whatever moves
        // afterwards comes from the one column the case sets.
        r.bitsSegundosLeitor.reset();
        r.bitsDadosLeitor.reset();
        r.controleFluxoLeitor = "x";
        k.change(r);
        SerialSettings got = before;
        ApplyReaderSettings(got, r);
        EXPECT_EQ(got.baudRate, 2400) << k.what;
        EXPECT_EQ(got.dataBits, 7) << k.what;
        EXPECT_TRUE(got.outCtsFlow && got.outDsrFlow) << k.what;
        EXPECT_EQ(got.rts, RtsControl::Handshake) << k.what;
        EXPECT_EQ(got.dtr, DtrControl::Enable) << k.what;
    }
    // On the modality screen's first showing the unlisted speed leaves 9600.
    SerialSettings first = designPort();
    // Here the rest of the row is the ordinary one and only the speed is unlisted, so 9600 is the
    // design value that stayed, not one taken from the row.
    ReaderSettingsRow r = row9600();
    r.bitsSegundosLeitor = 115200;
    ApplyReaderSettings(first, r);
    EXPECT_EQ(first.baudRate, 9600);
}

TEST(ReaderSettings, FlowWordsSetTheirPresets) {
    struct Flow {
        // The word as stored in the row, followed by the state expected of each flag after it is
        // applied.
        const char* word;
        bool cts, dsr, xonIn, xonOut;
        RtsControl rts;
        DtrControl dtr;
    };
    const std::vector<Flow> cases = {
        {"Nenhum", false, false, false, false, RtsControl::Disable, DtrControl::Enable},
        {"Hardware", true, false, false, false, RtsControl::Handshake, DtrControl::Enable},
        {"Software", false, false, true, true, RtsControl::Disable, DtrControl::Enable},
    };
    for (const Flow& f : cases) {
        // Each word runs from two RTS states. From Handshake, "Nenhum" and "Software" give
        // Disable; from Enable they leave Enable as it was. "Hardware" gives Handshake from both.
        for (RtsControl start : {RtsControl::Handshake, RtsControl::Enable}) {
            SerialSettings s;
            // All four flags start set, so a preset must clear those it does not use as well as
            // set its own.
            s.outCtsFlow = s.outDsrFlow = s.xonXoffIn = s.xonXoffOut = true;
            s.rts = start;
            s.dtr = DtrControl::Enable;
            ReaderSettingsRow r = row9600();
            r.controleFluxoLeitor = f.word;
            ApplyReaderSettings(s, r);
            EXPECT_EQ(s.outCtsFlow, f.cts) << f.word;
            EXPECT_EQ(s.outDsrFlow, f.dsr) << f.word;
            EXPECT_EQ(s.xonXoffIn, f.xonIn) << f.word;
            EXPECT_EQ(s.xonXoffOut, f.xonOut) << f.word;
            // A fixed RTS level survives the presets that do not use RTS.
            const RtsControl rts = start == RtsControl::Enable && f.rts != RtsControl::Handshake ? start : f.rts;
            EXPECT_EQ(s.rts, rts) << f.word;
            EXPECT_EQ(s.dtr, f.dtr) << f.word;
        }
    }
}

// Gives the database test a suite name of its own; the connection in conn_ comes from the base
// fixture.
class ReaderSettingsRowTest : public platform::oracle::testing::OracleFixture {};

TEST_F(ReaderSettingsRowTest, TheStoredRowIsReadThroughTheReadersQuery) {
    // Every reader column that is mapped has a value here, each one different from the starting
    // settings or needing a mapping of its own.
    run("INSERT INTO TORVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, "
        "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
        "VALUES (3, 'CAIXA01', 'S', 'COM4', 14400, 7, 1.5, 'Ímpar', 'Software')");
    // Only the key and the port are given, which leaves the other reader columns to the null
    // rules.
    run("INSERT INTO TORVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR) VALUES (3, 'CAIXA02', 'COM1')");
    db::TDatabase database{"Data_Base"};
    // The database object works on the fixture's connection, so the query sees the rows inserted
    // above.
    database.SetHandle(conn_.get());

    // Returns a fresh starting point for each use. 2400 is neither the speed in the first row nor
    // one the second row could supply, so it shows whether the column was applied.
    const auto before = [] {
        SerialSettings s;
        s.baudRate = 2400;
        s.dataBits = 8;
        return s;
    };
    const auto read = [&before](const std::string& estacao) {
        db::TQuery q;
        // Spelled unlike the "Data_Base" given above; the query must find its database whatever
        // the case of the name.
        q.SetDatabaseName("data_base");
        // The lower case names reach the same table as the inserts, since Oracle folds unquoted
        // identifiers to upper case.
        q.SQL().SetText(
            "SELECT /*PRG #6018 */ * FROM torvo_pcp.parametro_balanca\n"
            " WHERE codigo_empresa = :codigo_empresa\n"
            "   AND estacao        = :estacao");
        // Company and station together pick the row; the two rows differ only in the station among
        // these keys.
        q.ParamByName("codigo_empresa").SetAsInteger(3);
        q.ParamByName("estacao").SetAsString(estacao);
        q.Open();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // must return settings.
        EXPECT_FALSE(q.IsEmpty()) << estacao;
        SerialSettings s = before();
        ApplyReaderSettings(s, ReadReaderSettings(q));
        return s;
    };

    // Maps the first row by hand: 1.5 gives OnePointFive, "Ímpar" gives Odd and "Software" turns
    // on XON/XOFF in both directions. RTS and DTR are not listed, so they must end as a new
    // SerialSettings has them.
    SerialSettings full = before();
    full.port = "COM4";
    full.baudRate = 14400;
    full.dataBits = 7;
    full.stopBits = StopBits::OnePointFive;
    full.parity = Parity::Odd;
    full.xonXoffIn = full.xonXoffOut = true;
    EXPECT_EQ(read("CAIXA01"), full);

    // Null columns: the port keeps speed, data bits and flow control, and
    // gets two stop bits and space parity.
    SerialSettings bare = before();
    bare.port = "COM1";
    bare.stopBits = StopBits::Two;
    bare.parity = Parity::Space;
    EXPECT_EQ(read("CAIXA02"), bare);
    // Lets go of the fixture's connection before the database object goes out of scope. A failed
    // EXPECT above does not skip this, as it does not leave the test.
    database.SetHandle(nullptr);
}

}  // namespace
}  // namespace platform::serial
