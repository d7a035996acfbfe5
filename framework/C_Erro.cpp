/*
 * Shows an exception to the user in the server's wording and keeps the raw text for copying.
 * Translate sorts the errors: a silent abort is dropped, a CTB_ONLINE error tries the
 * inconsistency dialog first, and the others go to MostraMensagem. Database failures met on the
 * way are appended to the technical text, which is complete before the message dialog opens.
 * sMensagemTecnica holds that text for the copy command until the next message replaces it.
 */
#include "framework/C_Erro.h"

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;

namespace {

const char* const kLineBreak = "\r\n";

// Runs one anonymous block on the shared database; the query goes with it.
void ExecutaBloco(const std::string& bloco) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(bloco);
    q.ExecSQL();
}

std::string MensagemDe(const std::exception& e) { return e.what(); }

// The message with the causes nested inside it, one line each: an error
// raised in place of another (a sequence reported as missing when the
// connection was lost) keeps its real cause for whoever copies it.
std::string TextoTecnico(const std::exception& e) {
    std::string texto = MensagemDe(e);
    // rethrow_if_nested does nothing when the exception carries no cause, which ends the
    // recursion. An error "A" that wraps "B" gives "A", a line break and "B"; a cause not derived
    // from std::exception adds no line.
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& causa) {
        texto += kLineBreak + TextoTecnico(causa);
    } catch (...) {}
    return texto;
}

}  // namespace

TF_Erro::TF_Erro() : TForm("TF_Erro") {
    RegisterClass("TF_Erro", "TForm");
    SetCaption("Mensagem");
    SetWidth(479);
    SetHeight(208);
    SetColor(clWhite);

    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Copiarinformaestcnicas1 = Create<TMenuItem>(this, "Copiarinformaestcnicas1");
    Copiarinformaestcnicas1->SetCaption("Copiar informações técnicas");
    Copiarinformaestcnicas1->OnClick = [this](TComponent* s) { Copiarinformaestcnicas1Click(s); };
    PopupMenu1->Items().Add(Copiarinformaestcnicas1);
    Fechar1 = Create<TMenuItem>(this, "Fechar1");
    Fechar1->SetCaption("Fechar");
    Fechar1->SetShortCut(TextToShortCut("Enter"));
    Fechar1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
    PopupMenu1->Items().Add(Fechar1);

    Memo1 = Create<TMemo>(this, "Memo1");
    Memo1->SetParent(this);
    Memo1->SetReadOnly(true);
    Memo1->SetColor(clWhite);
    Memo1->SetPopupMenu(PopupMenu1);

    SpeedButton1 = Create<TSpeedButton>(this, "SpeedButton1");
    SpeedButton1->SetParent(this);
    SpeedButton1->SetCaption("&OK");
    SpeedButton1->SetFlat(true);
    SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
}

void TF_Erro::SpeedButton1Click(TComponent*) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TComponent*) {
    std::string texto;
    // The copy holds what the memo shows, which may be the server's wording, and then the raw
    // technical text after a blank line.
    for (const std::string& linha : {std::string("****** Mensagem Exibida ******"), Memo1->Text(), std::string(),
                                     std::string("****** Mensagem Técnica ******"), sMensagemTecnica})
        texto += linha + kLineBreak;
    Application().Clipboard().SetAsText(texto);
}

void TF_Erro::Translate(TComponent*, const std::exception& E) {
    // The silent abort ends an operation after its own message; never shown.
    if (dynamic_cast<const EAbort*>(&E)) return;
    const std::string mensagem = MensagemDe(E);
    std::string falhas;
    // True means the inconsistency dialog was enough. On false the normal message still follows,
    // with falhas added to its technical text.
    if (mensagem.find("CTB_ONLINE") != std::string::npos && MostraInconsistenciasContabeis(falhas)) return;
    MostraMensagem(mensagem, TextoTecnico(E) + falhas);
}

void TF_Erro::MostraMensagem(const std::string& Mensagem, const std::string& Tecnica) {
    // Stored before the lookup, so that a failure there is appended to this error's text and not
    // to the previous one's.
    sMensagemTecnica = Tecnica;
    std::string texto;
    try {
        platform::db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select torvo.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q.ParamByName("1").SetAsString(Mensagem);
        q.Open();
        texto = q.FieldByName("mensagem")->AsString();
    } catch (const std::exception& e) {
        // A lost connection must not hide the error the user met.
        sMensagemTecnica += kLineBreak + MensagemDe(e);
        texto.clear();
    }
    // An empty answer from the server and a failed lookup both fall back to the raw message.
    Memo1->SetText(texto.empty() ? Mensagem : texto);
    ShowModal();
}

bool TF_Erro::MostraInconsistenciasContabeis(std::string& Falha) {
    try {
        // If this fails, the dialog and the clearing below are both skipped.
        ExecutaBloco(std::string("BEGIN") + "  TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
    } catch (const std::exception& e) {
        Falha += kLineBreak + MensagemDe(e);
        return false;
    }
    bool mostrou = false;
    try {
        F_ProcessarContabilizacaoInconsistencia =
            Create<TF_ProcessarContabilizacaoInconsistencia>(&Application(), "F_ProcessarContabilizacaoInconsistencia");
        F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.Close();
        F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.Open();
        if (!F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.IsEmpty()) {
            F_ProcessarContabilizacaoInconsistencia->ShowModal();
            mostrou = true;
        }
    } catch (const std::exception& e) {
        Falha += kLineBreak + MensagemDe(e);
    }
    // Runs after a failed open too; the shared pointer is cleared so that nothing reaches the
    // released form.
    if (F_ProcessarContabilizacaoInconsistencia) {
        F_ProcessarContabilizacaoInconsistencia->Release();
        F_ProcessarContabilizacaoInconsistencia = nullptr;
    }
    // The clearing runs whether or not the dialog appeared.
    try {
        ExecutaBloco(std::string("BEGIN") + "  TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                     "  DELETE TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    } catch (const std::exception& e) {
        Falha += kLineBreak + MensagemDe(e);
        return false;
    }
    // A dialog that was shown still counts as false when some step failed, because the failure
    // text reaches the user only through the normal message.
    return mostrou && Falha.empty();
}

}  // namespace framework
