#pragma once
// The instalment dialog of a title. Until its own screen lands it carries
// the controls the detail prepares and the key of the last instalment it
// created (0: none), and both of its buttons only close it.
#include <string>

#include "framework/C_Filter.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

class TF_GerarParcelasContasPagar : public framework::TFilter {
public:
    explicit TF_GerarParcelasContasPagar(std::string className = "TF_GerarParcelasContasPagar");
    ~TF_GerarParcelasContasPagar() override;

    platform::ui::TEdit* Edit1 = nullptr;  // number of instalments
    platform::ui::TLabel* Label5 = nullptr;
    platform::ui::TLabel* Label6 = nullptr;
    platform::ui::TLabel* Label7 = nullptr;  // the title's value
    platform::ui::TLabel* Label8 = nullptr;
    platform::ui::TDBText* DBText1 = nullptr;
    platform::ui::TcxDateEdit* cxDateEdit1 = nullptr;  // first due date
    platform::ui::TRadioGroup* AdrockRadioGroup1 = nullptr;
    double v_new_sequencial = 0;
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

}  // namespace payables
