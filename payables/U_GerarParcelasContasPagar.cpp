#include "payables/U_GerarParcelasContasPagar.h"

namespace payables {

using namespace platform::ui;

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(std::string className)
    : framework::TFilter(std::move(className)) {
    RegisterClass("TF_GerarParcelasContasPagar", "TFilter");
    SetCaption("Gerar Parcelas");
    Edit1 = Create<TEdit>(this, "Edit1");
    Edit1->SetParent(this);
    Edit1->SetTabStop(true);
    for (auto [l, nome] : {std::pair{&Label5, "Label5"}, {&Label6, "Label6"}, {&Label7, "Label7"}, {&Label8, "Label8"}}) {
        *l = Create<TLabel>(this, nome);
        (*l)->SetParent(this);
    }
    DBText1 = Create<TDBText>(this, "DBText1");
    DBText1->SetParent(this);
    cxDateEdit1 = Create<TcxDateEdit>(this, "cxDateEdit1");
    cxDateEdit1->SetParent(this);
    AdrockRadioGroup1 = Create<TRadioGroup>(this, "AdrockRadioGroup1");
    AdrockRadioGroup1->SetParent(this);
    for (const char* o : {"Data Fixa", "Dia Fixo", "Projeção Dias"}) AdrockRadioGroup1->Items().Add(o);
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
    if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

}  // namespace payables
