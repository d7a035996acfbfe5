// The error dialog as a user meets it: an error inside a screen's event, the
// user's wording from the server, the copied technical text, and the silent
// abort that is never shown.
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "framework/tests/erro/ErroFixture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace platform;
using namespace platform::ui;

namespace framework::testing {
namespace {

const char* const kErroServidor =
    "ORA-20001: Título já liquidado\nORA-06512: at \"TORVO_FIN.PKG_TITULO_PAGAR\", line 12";

class Erro : public ErroFixture {
protected:
    // A screen whose button raises what Fail raises.
    TForm* TelaQueFalha(std::function<void()> fail) {
        TForm* tela = Create<TForm>(&Application(), "F_Tela");
        TButton* b = Create<TButton>(tela, "B_Grava");
        b->SetParent(tela);
        b->OnClick = [fail](TComponent*) { fail(); };
        tela->Show();
        return tela;
    }
    // Closes the dialog with "&OK" after keeping what it showed.
    void ExpectErro(std::string* memo, std::string* tecnica = nullptr) {
        script_.OnModal("F_Erro", [this, memo, tecnica](TForm& f) {
            EXPECT_EQ(&f, erro_);
            *memo = erro_->Memo1->Text();
            if (tecnica) *tecnica = erro_->MensagemTecnica();
            f.UserClick("SpeedButton1");
        });
    }
};

TEST_F(Erro, AnErrorOfAScreenEventShowsTheUsersWordingAndKeepsTheRawText) {
    TForm* tela = TelaQueFalha([] { throw std::runtime_error(kErroServidor); });
    std::string memo, tecnica;
    ExpectErro(&memo, &tecnica);
    tela->UserClick("B_Grava");

    EXPECT_EQ(memo, "Título já liquidado");
    EXPECT_EQ(tecnica, kErroServidor);
    EXPECT_EQ(erro_->ModalResult(), mrOk);
    // The raw message travels as a bound text, never pasted into the SQL.
    bool looked = false;
    for (const auto& s : conn_->statementLog())
        if (s.sql.find("mensagem_erro") != std::string::npos) {
            looked = true;
            EXPECT_EQ(s.sql.find("Título"), std::string::npos) << s.sql;
            ASSERT_EQ(s.binds.size(), 1u);
            EXPECT_EQ(s.binds[0].second, kErroServidor);
        }
    EXPECT_TRUE(looked);
}

TEST_F(Erro, CopyingPutsBothTextsUnderTheirHeadingsOnTheClipboard) {
    TForm* tela = TelaQueFalha([] { throw std::runtime_error(kErroServidor); });
    script_.OnModal("F_Erro", [this](TForm& f) {
        f.UserClick(*erro_->Copiarinformaestcnicas1);
        // Enter is the shortcut of "Fechar", which closes as "&OK" does.
        f.PressKey(VK_RETURN);
    });
    tela->UserClick("B_Grava");

    EXPECT_EQ(Application().Clipboard().AsText(),
              "****** Mensagem Exibida ******\r\n"
              "Título já liquidado\r\n"
              "\r\n"
              "****** Mensagem Técnica ******\r\n" +
                  std::string(kErroServidor) + "\r\n");
    EXPECT_EQ(erro_->ModalResult(), mrOk);
}

TEST_F(Erro, EachErrorReplacesTheTextsOfTheOneBefore) {
    std::string memo;
    ExpectErro(&memo);
    erro_->Translate(nullptr, std::runtime_error(kErroServidor));
    ExpectErro(&memo);
    erro_->Translate(nullptr, std::runtime_error("ORA-00001: unique constraint violated"));
    EXPECT_EQ(memo, "unique constraint violated");
    EXPECT_EQ(erro_->MensagemTecnica(), "ORA-00001: unique constraint violated");
}

// When the server has no wording for a message, or the lookup itself fails,
// the user still reads the raw message; the lookup's failure is kept with it.
TEST_F(Erro, WithoutAWordingTheRawMessageIsShown) {
    struct Case {
        const char* name;
        const char* message;
        std::function<void()> arrange;
        const char* technicalExtra;  // what the technical text holds besides the raw message
    } cases[] = {
        {"no wording for a stack line", "ORA-06512: at line 1", [] {}, ""},
        {"the wording is an empty text", "Falha qualquer",
         [this] {
             options_.registry->registerFunction(
                 "TORVO.PKG_ERRO.MENSAGEM_ERRO",
                 [](oracle::CallContext&, const std::vector<Value>&) { return Value(std::string()); });
         },
         ""},
        {"the lookup fails", "Falha qualquer",
         [this] {
             options_.registry->registerFunction(
                 "TORVO.PKG_ERRO.MENSAGEM_ERRO", [](oracle::CallContext&, const std::vector<Value>&) -> Value {
                     throw std::runtime_error("ORA-03113: end-of-file on communication channel");
                 });
         },
         "ORA-03113: end-of-file on communication channel"},
        {"the connection is gone", "Falha qualquer", [this] { database_.SetHandle(nullptr); }, "Data_Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string memo, tecnica;
        c.arrange();
        TForm* tela = TelaQueFalha([&c] { throw std::runtime_error(c.message); });
        ExpectErro(&memo, &tecnica);
        tela->UserClick("B_Grava");
        EXPECT_EQ(memo, c.message) << tecnica;
        EXPECT_EQ(tecnica.rfind(c.message, 0), 0u) << tecnica;
        EXPECT_NE(tecnica.find(c.technicalExtra), std::string::npos) << tecnica;
        if (*c.technicalExtra == 0) {
            EXPECT_EQ(tecnica, c.message);
        }
        tela->Free();
    }
}

// An error raised in place of another keeps the real cause in the technical
// text; the user's wording is still asked for the message shown.
TEST_F(Erro, TheCauseNestedInAnErrorIsPartOfTheTechnicalText) {
    TForm* tela = TelaQueFalha([] { core::ProximoSequencial("TORVO.SEQ_NENHUMA"); });
    std::string memo, tecnica;
    ExpectErro(&memo, &tecnica);
    conn_->clearStatementLog();
    tela->UserClick("B_Grava");

    EXPECT_EQ(memo, "Sequence TORVO.SEQ_NENHUMA não existe!");
    const std::string primeira = "Sequence TORVO.SEQ_NENHUMA não existe!\r\n";
    ASSERT_EQ(tecnica.rfind(primeira, 0), 0u) << tecnica;
    EXPECT_NE(tecnica.find("ORA-02289", primeira.size()), std::string::npos) << tecnica;
    for (const auto& s : conn_->statementLog())
        if (s.sql.find("mensagem_erro") != std::string::npos) {
            ASSERT_EQ(s.binds.size(), 1u);
            EXPECT_EQ(s.binds[0].second, "Sequence TORVO.SEQ_NENHUMA não existe!");
        }

    // Causes nested twice give one line each, outermost first.
    ExpectErro(&memo, &tecnica);
    try {
        try {
            try {
                throw std::runtime_error("ORA-03113: end-of-file on communication channel");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Leitura falhou"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Gravação falhou"));
        }
    } catch (const std::exception& e) {
        erro_->Translate(nullptr, e);
    }
    EXPECT_EQ(memo, "Gravação falhou");
    EXPECT_EQ(tecnica, "Gravação falhou\r\nLeitura falhou\r\nORA-03113: end-of-file on communication channel");
}

TEST_F(Erro, TheSilentAbortIsShownNowhere) {
    TForm* tela = TelaQueFalha([] { Abort(); });
    tela->UserClick("B_Grava");
    // Also when code hands it to the dialog itself.
    erro_->Translate(nullptr, EAbort());

    EXPECT_TRUE(script_.Shown().empty());
    EXPECT_EQ(Application().SilentAborts(), 1);
    EXPECT_EQ(sent("mensagem_erro"), 0);
    EXPECT_TRUE(erro_->Memo1->Text().empty());
}

}  // namespace
}  // namespace framework::testing
