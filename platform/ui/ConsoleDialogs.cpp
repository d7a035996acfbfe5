/*
 * Answers the program's dialogs through an input, an output and an error stream. Message boxes and
 * the print question go through ask, which numbers the offered buttons and repeats until an answer
 * fits one; text and file questions take a single line from readLine. Without a terminal, or once
 * input ends, ask falls back to SafeChoice and the line questions return false as if cancelled.
 */
#include "platform/ui/ConsoleDialogs.h"

#include <unistd.h>

#include <iostream>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

namespace {

struct ButtonName {
    TMsgDlgButtons button;
    const char* caption;
};

// The order here is the order of the numbered choices: Yes, No and Cancel together show as 1) Sim,
// 2) Não, 3) Cancelar.
const ButtonName kButtons[] = {
    // clang-format off
    {mbYes, "Sim"},         {mbNo, "Não"},        {mbOK, "OK"},           {mbCancel, "Cancelar"},
    {mbAbort, "Abortar"},   {mbRetry, "Repetir"}, {mbIgnore, "Ignorar"},  {mbAll, "Todos"},
    {mbNoToAll, "Não para todos"}, {mbYesToAll, "Sim para todos"},
    // clang-format on
};

const char* titleOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Aviso";
    case mtError: return "Erro";
    case mtInformation: return "Informação";
    case mtConfirmation: return "Confirmação";
    case mtCustom: break;
    }
    return "Mensagem";
}

std::string captionOf(TModalResult result) {
    for (const auto& b : kButtons)
        if (ButtonResult(b.button) == result) return b.caption;
    return "?";
}

}  // namespace

// Only standard input is tested, so a run with redirected output still asks its questions.
ConsoleDialogs::ConsoleDialogs() : ConsoleDialogs(std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0) {}

ConsoleDialogs::ConsoleDialogs(std::istream& in, std::ostream& out, std::ostream& err, bool interactive)
    : in_(&in), out_(&out), err_(&err), interactive_(interactive) {}

TModalResult ConsoleDialogs::SafeChoice(TMsgDlgButtons buttons) {
    // Retry is never safe: it asks again.
    for (TMsgDlgButtons b : {mbCancel, mbNo, mbNoToAll, mbAbort, mbOK})
        if (buttons & b) return ButtonResult(b);
    // Reached when none of those buttons is offered, as with Yes alone; the caller then gets
    // Cancel although it was not a choice.
    return mrCancel;
}

bool ConsoleDialogs::readLine(const std::string& question, std::string& line) {
    if (!interactive_) return false;
    *out_ << question << std::flush;
    // Fails only when nothing could be read, so a last line without a line break still counts as
    // an answer.
    if (!std::getline(*in_, line)) return false;
    // Input with CR LF line ends would otherwise keep the CR and match no caption.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

TModalResult ConsoleDialogs::ask(const std::string& title, const std::string& text, TMsgDlgButtons buttons) {
    std::vector<ButtonName> offered;
    for (const auto& b : kButtons)
        if (buttons & b.button) offered.push_back(b);
    const TModalResult safe = SafeChoice(buttons);
    if (!interactive_) {
        *err_ << "[" << title << "] " << text << " -> " << captionOf(safe) << " (sem terminal)\n";
        return safe;
    }
    std::string choices;
    for (std::size_t i = 0; i < offered.size(); ++i)
        choices += "  " + std::to_string(i + 1) + ") " + offered[i].caption;
    *out_ << "\n[" << title << "] " << text << "\n";
    // An empty, unknown or ambiguous answer shows the choices again; the end of input leaves the
    // loop with the safe answer.
    for (;;) {
        std::string line;
        if (!readLine(choices + "\n> ", line)) return safe;
        const std::string answer = utf8::lowerLatin(line);
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const std::string caption = utf8::lowerLatin(offered[i].caption);
            if (answer == std::to_string(i + 1) || answer == caption) return ButtonResult(offered[i].button);
        }
        // A first letter that names one button alone.
        int hits = 0;
        TModalResult hit = mrNone;
        for (const auto& b : offered)
            if (!answer.empty() && utf8::lowerLatin(b.caption).rfind(answer, 0) == 0) {
                ++hits;
                hit = ButtonResult(b.button);
            }
        if (hits == 1) return hit;
    }
}

TModalResult ConsoleDialogs::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return ask(titleOf(type), text, buttons);
}

int ConsoleDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    // Message box answers and modal results share their numbers.
    return ask(caption.empty() ? "Mensagem" : caption, text, MessageBoxButtons(flags));
}

bool ConsoleDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    std::string line;
    if (!readLine("\n[" + caption + "] " + prompt + " [" + value + "]: ", line)) {
        if (!interactive_) *err_ << "[" << caption << "] " << prompt << " -> Cancelar (sem terminal)\n";
        return false;
    }
    // An empty line accepts the value shown in brackets; on a false return the value is left
    // untouched.
    if (!line.empty()) value = line;
    return true;
}

bool ConsoleDialogs::FileDialog(FileDialogRequest& request) {
    const std::string what = request.save ? "Salvar arquivo" : "Abrir arquivo";
    std::string line;
    if (!readLine("\n[" + what + "] " + request.title + " [" + request.fileName + "]: ", line)) {
        if (!interactive_) *err_ << "[" << what << "] " << request.title << " -> Cancelar (sem terminal)\n";
        return false;
    }
    if (!line.empty()) request.fileName = line;
    // An empty line keeps the suggested name, and if there was none either, the dialog counts as
    // cancelled.
    return !request.fileName.empty();
}

// The request is left as it came. Without a terminal the safe answer is Cancel, so the result is
// false.
bool ConsoleDialogs::PrintDialog(PrintDialogRequest& request) {
    (void)request;
    return ask("Imprimir", "Imprimir?", mbOK | mbCancel) == mrOk;
}

void ConsoleDialogs::RunModal(TForm& form) {
    *err_ << "[" << form.Caption() << "] tela não disponível no console; fechada com Cancelar\n";
    // Closed as an event, so errors raised while closing go to the application's exception
    // handler.
    Application().RunEvent(&form, [&form] { form.Close(); });
}

void ConsoleDialogs::RecordFailure(const std::string& text) { *err_ << text << "\n"; }

}  // namespace platform::ui
