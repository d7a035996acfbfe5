#pragma once
// The user of a simulated day: answers every question the settlement asks
// by its text, acts in each modal form through the script given for it, and
// keeps every message shown, so a run can say which refusal came. Unlike
// the scripted user of the other tests it is never strict about order: a
// day of random operations cannot say beforehand which questions come.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace settlement::sim {

namespace ui = platform::ui;

class Usuario : public ui::IDialogService {
public:
    Usuario() : anterior_(ui::Application().InstalledDialogs()) { ui::Application().SetDialogs(this); }
    ~Usuario() override {
        if (ui::Application().InstalledDialogs() == this) ui::Application().SetDialogs(anterior_);
    }
    Usuario(const Usuario&) = delete;
    Usuario& operator=(const Usuario&) = delete;

    // Texts shown since the last Limpa, in order.
    std::vector<std::string> mensagens;
    // What the user does in a form shown modally, by the form's name.
    std::map<std::string, std::function<void(ui::TForm&)>> formularios;
    // Forms the user always treats the same way, kept across Limpa.
    std::map<std::string, std::function<void(ui::TForm&)>> sempre;
    // Runs when the settlement asks for confirmation, before "Sim".
    std::function<void()> antesDeConfirmar;
    // Runs once when a question starting so is asked, before its answer.
    std::map<std::string, std::function<void()>> antesDe;
    // Answer to questions not in the table: No.
    std::map<std::string, ui::TModalResult> respostas = {
        {"Confirma baixa do título!", ui::mrYes},   {"Você deseja realmente cancelar a baixa ?", ui::mrYes},
        {"Deseja desfazer o estorno", ui::mrYes},   {"Este pagamento esta vinculado a um cheque", ui::mrYes},
        {"Deseja estornar o pagamento", ui::mrYes}, {"Deseja imprimir o Cheque?", ui::mrNo},
        {"Deseja Imprimir recibo?", ui::mrNo},
    };

    // Answer to message boxes by their start (the button's id); OK (1)
    // for the others.
    std::map<std::string, int> caixas;

    void Limpa() {
        mensagens.clear();
        caixas.clear();
        formularios.clear();
        antesDeConfirmar = {};
        antesDe.clear();
    }
    bool viu(const std::string& parte) const {
        for (const auto& m : mensagens)
            if (m.find(parte) != std::string::npos) return true;
        return false;
    }
    bool viuExata(const std::string& texto) const {
        for (const auto& m : mensagens)
            if (m == texto) return true;
        return false;
    }
    std::string todas() const {
        std::string s;
        for (const auto& m : mensagens) s += (s.empty() ? "" : " | ") + m;
        return s;
    }

    ui::TModalResult MessageDlg(const std::string& text, ui::TMsgDlgType, ui::TMsgDlgButtons buttons) override {
        mensagens.push_back(text);
        for (auto& [inicio, acao] : antesDe)
            if (text.rfind(inicio, 0) == 0 && acao) {
                auto f = std::move(acao);
                acao = {};
                f();
            }
        for (const auto& [inicio, resposta] : respostas)
            if (text.rfind(inicio, 0) == 0) {
                if (inicio == "Confirma baixa do título!" && antesDeConfirmar) {
                    auto acao = std::move(antesDeConfirmar);
                    antesDeConfirmar = {};
                    acao();
                }
                return resposta;
            }
        if (buttons & ui::mbOK) return ui::mrOk;
        return (buttons & ui::mbNo) ? ui::mrNo : ui::mrCancel;
    }
    int MessageBox(const std::string& text, const std::string&, int) override {
        mensagens.push_back(text);
        for (const auto& [inicio, resposta] : caixas)
            if (text.rfind(inicio, 0) == 0) return resposta;
        return 1;
    }
    bool InputQuery(const std::string&, const std::string& prompt, std::string&) override {
        mensagens.push_back(prompt);
        return false;
    }
    bool FileDialog(ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(ui::PrintDialogRequest&) override { return false; }
    void RunModal(ui::TForm& form) override {
        auto f = formularios.find(form.Name());
        const std::function<void(ui::TForm&)>* acao = f != formularios.end() ? &f->second : nullptr;
        if (!acao) {
            auto g = sempre.find(form.Name());
            if (g != sempre.end()) acao = &g->second;
        }
        if (!acao) {
            mensagens.push_back("formulário inesperado: " + form.Name());
            form.SetModalResult(ui::mrCancel);
            return;
        }
        const auto copia = *acao;
        copia(form);
        if (form.ModalResult() == ui::mrNone) form.SetModalResult(ui::mrCancel);
    }
    void RecordFailure(const std::string& text) override { mensagens.push_back("falha: " + text); }

private:
    ui::IDialogService* anterior_;
};

}  // namespace settlement::sim
