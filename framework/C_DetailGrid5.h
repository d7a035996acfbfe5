#pragma once
// The modal record editor of the fifth generation of screens: the same
// editor as TF_DetailGrid2 with its own details. Its operations are plain
// methods (a descendant's own Grava is not called by the buttons), the exit
// check runs in the buttons and on closing, deleting may skip its question,
// its confirmation texts and button captions follow the translator, and it
// sorts a grid of a descendant by a title click.
#include "framework/C_DetailGridBase.h"

namespace framework {

class TF_DetailGrid5 : public TDetailGridBase {
public:
    explicit TF_DetailGrid5(std::string className = "TF_DetailGrid5");
    ~TF_DetailGrid5() override;

    core::TsiLang siLang_F_DetailGrid5;

    void NovoRegistro(platform::db::TQuery& MTable);
    void ConsultaRegistro(platform::db::TQuery& MTable);
    // With Pergunta the user is asked; without it Retorno stands for the
    // answer (mrYes deletes).
    void ExcluiRegistro(platform::db::TQuery& MTable, bool Pergunta, int Retorno);

    void Novo();
    // The save in a transaction (the exit check runs before, in the callers).
    void Grava();
    // Title click of a descendant's grid over a query: sorts by the column,
    // always ascending, replacing a former sort.
    void CliqueTitulo(ui::TColumn* Column);

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TComponent* Sender) override;
    void B_GravaClick(ui::TComponent* Sender) override;
};

}  // namespace framework
