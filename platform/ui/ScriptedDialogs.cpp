/*
 * Answers the application's dialogs from a script instead of a user. Expectations form a queue:
 * each dialog call becomes a request, which must match the front expectation before that is taken
 * and its answer returned. Modal forms are served separately, looked up by name or class with a
 * count of uses, not by their order among the dialogs. Mismatches go to FailScript, which the code
 * relies on not to return, and Verify lists what failed or was left over.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <exception>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

namespace {

std::string describeExpectation(DialogKind kind, const std::string& textPart) {
    return std::string(DialogKindName(kind)) + (textPart.empty() ? "" : " containing \"" + textPart + "\"");
}

// Joins the names in table order, so mbYes with mbNo reads "Yes/No"; an empty set reads "none".
std::string buttonNames(TMsgDlgButtons buttons) {
    static const std::pair<TMsgDlgButtons, const char*> names[] = {
        {mbYes, "Yes"},     {mbNo, "No"},         {mbOK, "OK"},   {mbCancel, "Cancel"},   {mbAbort, "Abort"},
        {mbRetry, "Retry"}, {mbIgnore, "Ignore"}, {mbAll, "All"}, {mbNoToAll, "NoToAll"}, {mbYesToAll, "YesToAll"},
        {mbHelp, "Help"}};
    std::string out;
    for (const auto& [b, n] : names)
        if (buttons & b) out += (out.empty() ? "" : "/") + std::string(n);
    return out.empty() ? "none" : out;
}

}  // namespace

// ---- Expectation ----

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Answer(TModalResult result) {
    // Must be the result of a button the dialog offers; buttonAnswer checks this when the dialog
    // comes.
    result_ = result;
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Answer(std::string text) {
    answerText_ = std::move(text);
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Cancel() {
    // Read for input, file and print dialogs only. A dialog answered by a button needs Answer with
    // a result instead.
    cancel_ = true;
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Accept(std::function<void(PrintDialogRequest&)> adjust) {
    accept_ = true;
    adjust_ = std::move(adjust);
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::WithButtons(TMsgDlgButtons buttons) {
    // Compared as a whole set, so an extra button is a mismatch just as a missing one is.
    buttons_ = buttons;
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::WithCaption(std::string part) {
    captionPart_ = std::move(part);
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Do(std::function<void()> action) {
    action_ = std::move(action);
    return *this;
}

// ---- ScriptedDialogs ----

ScriptedDialogs::ScriptedDialogs() : previous_(Application().InstalledDialogs()) { Application().SetDialogs(this); }

ScriptedDialogs::~ScriptedDialogs() {
    // Puts the previous dialogs back only while this object is still the installed one, so dialogs
    // installed later stay in place.
    if (Application().InstalledDialogs() == this) Application().SetDialogs(previous_);
}

// Returns the queued element itself, so chained calls such as Answer fill it in place. The
// reference is good only until next() takes that expectation off the queue.
ScriptedDialogs::Expectation& ScriptedDialogs::add(DialogKind kind, std::string textPart) {
    Expectation e;
    e.kind_ = kind;
    e.textPart_ = std::move(textPart);
    expected_.push_back(std::move(e));
    return expected_.back();
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expect(DialogKind kind, std::string textPart) {
    return add(kind, std::move(textPart));
}
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectMessageBox(std::string textPart) {
    return add(DialogKind::MessageBox, std::move(textPart));
}
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectInput(std::string promptPart) {
    return add(DialogKind::Input, std::move(promptPart));
}
// The title is matched as the request's text, since FileDialog passes it there and leaves the
// caption empty.
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectOpenFile(std::string titlePart) {
    return add(DialogKind::OpenFile, std::move(titlePart));
}
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectSaveFile(std::string titlePart) {
    return add(DialogKind::SaveFile, std::move(titlePart));
}
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectPrint() { return add(DialogKind::Print, ""); }

// Entries with the same key are used in the order they were added, each until its count runs out.
void ScriptedDialogs::OnModal(std::string formNameOrClass, ModalScript script, int times) {
    modal_.push_back({std::move(formNameOrClass), std::move(script), times});
}

ScriptedDialogs::Expectation ScriptedDialogs::next(const DialogRequest& request) {
    // Recorded before any check, so a dialog that fails the script is still among those shown.
    shown_.push_back(request);
    if (expected_.empty()) FailScript("unexpected " + Describe(request));
    const Expectation& e = expected_.front();
    // An empty text part is found in any text, leaving the kind alone to decide.
    if (e.kind_ != request.kind || request.text.find(e.textPart_) == std::string::npos)
        FailScript("unexpected " + Describe(request) + "; the script expected a " +
                   describeExpectation(e.kind_, e.textPart_));
    if (e.captionPart_ && request.caption.find(*e.captionPart_) == std::string::npos)
        FailScript(Describe(request) + ": the caption does not contain \"" + *e.captionPart_ + "\"");
    if (e.buttons_ && *e.buttons_ != request.buttons)
        FailScript(Describe(request) + " offers " + buttonNames(request.buttons) + ", the script expected " +
                   buttonNames(*e.buttons_));
    // The expectation leaves the queue before its action runs, so a dialog brought up by the
    // action meets the next expectation and not this one again.
    Expectation taken = std::move(expected_.front());
    expected_.pop_front();
    if (taken.action_) taken.action_();
    return taken;
}

// Without a scripted result, a dialog offering exactly one button is answered with that button.
// With mbYes and mbNo both offered the count is 2 and the script fails.
TModalResult ScriptedDialogs::buttonAnswer(const Expectation& e, const DialogRequest& request) {
    TModalResult answer = mrNone;
    if (e.result_) {
        answer = *e.result_;
    } else {
        int count = 0;
        // Walks the button bits by doubling, which relies on mbHelp being the highest one.
        for (TMsgDlgButtons b = 1; b <= mbHelp; b <<= 1)
            if (request.buttons & b) {
                ++count;
                answer = ButtonResult(b);
            }
        if (count != 1) FailScript("no answer scripted for " + Describe(request));
    }
    // Checks a scripted result against the buttons really offered, so a script cannot give an
    // answer the user could not.
    for (TMsgDlgButtons b = 1; b <= mbHelp; b <<= 1)
        if ((request.buttons & b) && ButtonResult(b) == answer) return answer;
    FailScript("the answer " + std::to_string(answer) + " is not a button of " + Describe(request) + " (" +
               buttonNames(request.buttons) + ")");
}

// Cancel wins over a scripted text and leaves value untouched; having neither is a failure.
bool ScriptedDialogs::textAnswer(const Expectation& e, const DialogRequest& request, std::string& value) {
    if (e.cancel_) return false;
    if (!e.answerText_) FailScript("no answer scripted for " + Describe(request));
    value = *e.answerText_;
    return true;
}

TModalResult ScriptedDialogs::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    // The caption is empty here, so WithCaption with a non-empty part fails for this dialog.
    DialogRequest request{DialogKindOf(type), text, "", buttons, 0};
    return buttonAnswer(next(request), request);
}

int ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
    DialogRequest request{DialogKind::MessageBox, text, caption, MessageBoxButtons(flags), flags};
    return buttonAnswer(next(request), request);
}

bool ScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    DialogRequest request{DialogKind::Input, prompt, caption, mbOK | mbCancel, 0};
    return textAnswer(next(request), request, value);
}

bool ScriptedDialogs::FileDialog(FileDialogRequest& fileRequest) {
    DialogRequest request{fileRequest.save ? DialogKind::SaveFile : DialogKind::OpenFile, fileRequest.title, "",
                          mbOK | mbCancel, 0};
    return textAnswer(next(request), request, fileRequest.fileName);
}

bool ScriptedDialogs::PrintDialog(PrintDialogRequest& printRequest) {
    DialogRequest request{DialogKind::Print, "", "", mbOK | mbCancel, 0};
    // Accepted unless Cancel was scripted; the adjustment changes the caller's request before true
    // is returned.
    Expectation e = next(request);
    if (e.cancel_) return false;
    if (e.adjust_) e.adjust_(printRequest);
    return true;
}

void ScriptedDialogs::RunModal(TForm& form) {
    ModalEntry* entry = nullptr;
    // The form's name is tried against all entries before its class, so an entry for the name wins
    // over one for the class even when added later.
    for (const std::string& key : {form.Name(), form.ClassName()}) {
        for (auto& m : modal_)
            if (m.remaining > 0 && m.key == key) {
                entry = &m;
                break;
            }
        if (entry) break;
    }
    // Built before the script runs, so a failure describes the form as it was when shown.
    const std::string which = form.Name() + " (" + form.ClassName() + ", \"" + form.Caption() + "\")";
    if (!entry) FailScript("no modal script for the form " + which);
    // Counting down and copying the script come first because the script may show another modal
    // form or call OnModal, which can change the stored entries while it runs.
    --entry->remaining;
    ModalScript script = entry->script;
    try {
        script(form);
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception become a script failure naming the form; others
        // pass through.
        FailScript("the modal script of " + which + " failed: " + e.what());
    }
}

// Gives one line per problem. An empty text means no recorded failures, no expectation left in the
// queue and every modal entry used as many times as asked.
std::string ScriptedDialogs::Verify() const {
    std::string out;
    auto line = [&](const std::string& s) { out += (out.empty() ? "" : "\n") + s; };
    for (const auto& f : failures_) line(f);
    for (const auto& e : expected_) line("expected " + describeExpectation(e.kind_, e.textPart_) + " never came");
    for (const auto& m : modal_)
        if (m.remaining > 0) line("the modal form " + m.key + " was never shown");
    return out;
}

}  // namespace platform::ui
