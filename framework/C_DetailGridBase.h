#pragma once
// What the two generations of the modal record editor share: the tool bar
// and the two pop-up menus, the session's read-only flags, the read-only
// showing of a record and its undoing, the save and delete transactions,
// the exit check run before a save, and the question asked on closing.
// TF_DetailGrid2 and TF_DetailGrid5 add the operations whose details differ
// between them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Translation.h"
#include "framework/C_Global_Form.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"

namespace framework {

// The state of one component before a record was shown read-only.
struct TSavedObject {
    ui::TComponent* SavedObject = nullptr;
    // "TSpeedButton", "TMenuItem" or "TDBGrid".
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    // Entry 0 only: the screen's own OnShow handler.
    ui::TNotifyEvent OnShow;
    ui::TNotifyEvent OnEnter, OnExit;
    ui::TKeyEvent OnKeyDown;
};
// Entry 0 keeps the screen's OnShow handler, the entries after it the
// components; the table grows with the screen, so no screen is too large.
using TSavedObjects = std::vector<TSavedObject>;

// The session's read-only flags as the server gives them.
struct SessionFlags {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// Reads them on "Data_Base"; a flag holds when its value is 1.
SessionFlags LeFlagsSessao();

// The hourglass while a query is rewritten and opened; the default cursor
// again afterwards, also on failure.
class CursorAmpulheta {
public:
    CursorAmpulheta();
    ~CursorAmpulheta();
    CursorAmpulheta(const CursorAmpulheta&) = delete;
    CursorAmpulheta& operator=(const CursorAmpulheta&) = delete;
};

// The caller's hook inside the save (0) and delete (1) transactions.
using TOperacaoProc = std::function<void(std::uint8_t Operacao)>;
// The hook that does nothing, which every editor starts with.
void NadaAFazer(std::uint8_t Operacao);

// A field name as the framework writes it into SQL: in double quotes, with
// inner double quotes doubled.
std::string NomeCampoEntreAspas(const std::string& nome);

class TDetailGridBase : public ui::TForm, public ToolBarFrame {
public:
    ~TDetailGridBase() override;

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Grava1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;
    ui::TMenuItem* Adiciona1 = nullptr;
    ui::TMenuItem* Modifica1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TToolButton* Template_Separator1 = nullptr;  // second generation only
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Grava = nullptr;
    ui::TToolButton* Template_Separator2 = nullptr;  // second generation only
    ui::TSpeedButton* B_Sair = nullptr;

    std::string LogTorvo;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    platform::db::TQuery* MainTable = nullptr;
    ui::TModalResult ButtonResult = ui::mrNone;
    ui::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TOperacaoProc OnCommit;
    TOperacaoProc OnCancel;

    // MainTable to edit state.
    void Altera();
    // Drops every cached update of MainTable.
    void Cancela();
    // Makes the active data edit hand its text to the field and run its exit
    // check exactly once before a save.
    void ExecutaOnExit();

    // Change of the current record: the flags, a read-only showing armed
    // under no-update, edit state, the modal showing.
    void AlteraRegistro(platform::db::TQuery& MTable);

    virtual void FormCreate(ui::TComponent* Sender) = 0;
    virtual void FormShow(ui::TComponent* Sender) = 0;
    virtual void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action) = 0;
    virtual void B_NovoClick(ui::TComponent* Sender) = 0;
    virtual void B_GravaClick(ui::TComponent* Sender) = 0;
    virtual void FormActivate(ui::TComponent* Sender);
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);
    virtual void B_SairClick(ui::TComponent* Sender);
    virtual void Novo1Click(ui::TComponent* Sender);
    virtual void Grava1Click(ui::TComponent* Sender);
    virtual void Sair1Click(ui::TComponent* Sender);

protected:
    enum class Geracao { Dois, Cinco };
    struct Dicas {
        const char* novo;
        const char* grava;
        const char* sair;
    };
    TDetailGridBase(std::string className, Geracao geracao, const Dicas& dicas);

    // Binds the screen's translator to the library's dispatcher; its texts
    // put the menus' captions (and, when asked, the buttons') in the
    // dispatcher's language.
    void ligaTradutor(core::TsiLang& tradutor, bool traduzBotoes);

    void leFlags();
    // Puts back what the last read-only showing changed.
    void desfazSomenteLeitura();
    // Shows the screen modally; a pending edit left behind is cancelled.
    void mostraModal();
    // The save without the exit check: post, apply, the hook and the commit
    // in a transaction; on failure rollback and edit state again.
    void gravaEmTransacao();
    // The delete of the current row in a transaction; on failure rollback
    // and every cached update dropped.
    void excluiEmTransacao();
    // Runs the change, applies it and calls the hook with Operacao inside a
    // transaction (a new one only when none is active), commits whatever
    // transaction is active, then settles the cache; on failure rolls back,
    // runs NaFalha and raises again.
    void emTransacao(const std::function<void()>& mudanca, std::uint8_t operacao, const std::function<void()>& naFalha);
    // The close question; Grava saves, Cancel keeps the screen open.
    void perguntaAoFechar(ui::TCloseAction& Action, const std::string& pergunta, const std::function<void()>& grava);

private:
    platform::db::TDatabase& baseDaTabela() const;
    void guardaSomenteLeitura();

    Geracao geracao_;
};

}  // namespace framework
