#pragma once
// Every named control of the payment-modality screen, declared once: its
// kind, the control it sits in, the column it is bound to and its entries
// with their stored values. The screen builds itself from this table, and
// the rules of its pages find their controls by these names.
#include <string>
#include <vector>

namespace payables {

enum class TipoControleModalidade {
    Paginas,  // a page control
    Pagina,   // a page of a page control
    Painel,
    EditDados,   // a text edit bound to a column
    Edit,        // a plain text edit
    TextoDados,  // a read-only text showing a column
    ListaDados,  // a fixed list bound to a column
    ListaBusca,  // a lookup list over one of the screen's list queries
    GrupoDados,  // a radio group bound to a column, storing its entry's value
    Grupo,       // a plain radio group
    Marca,       // a check box bound to a column
    Botao,
    Rotulo,          // a plain label
    Luz,             // an indicator light
    GradeControles,  // a control grid; the controls in it show one row each
};

struct ControleModalidade {
    std::string Nome;
    TipoControleModalidade Tipo;
    const char* Pai;     // nullptr: the screen itself
    const char* Coluna;  // bound column; nullptr for none
    const char* Caption;
    std::vector<std::string> Itens;
    std::vector<std::string> Valores;  // stored values of the entries (bound groups)
    const char* Lista = nullptr;       // lookup lists: the list query's name
};

const std::vector<ControleModalidade>& ControlesModalidade();

// A fixed payment-kind list entry: its caption and the bank's code.
struct ItemModalidade {
    const char* Caption;
    const char* Codigo;
};
// The entries of one fixed list, in their order (nullptr codes: no code).
const std::vector<ItemModalidade>& ItensModalidade(const std::string& lista);

// The bank pages: page, bank, caption.
struct PaginaBanco {
    const char* Pagina;
    int Banco;
    const char* Caption;
};
const std::vector<PaginaBanco>& PaginasBanco();

}  // namespace payables
