#pragma once
// The screen in which the library shows a report before printing: page
// navigation, a page-number box, zoom choices, printing and keyboard
// scrolling. A caller creates it into F_Preview, calls Execute with its
// report and frees it afterwards.
#include <cstdint>
#include <string>

#include "framework/NumEdit.h"
#include "framework/ReportViewer.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

class TF_Preview : public ui::TForm {
public:
    explicit TF_Preview(std::string className = "TF_Preview");

    TppViewer* ppViewer1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* L_Status = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TSpeedButton* SpeedButton3 = nullptr;  // first page
    ui::TSpeedButton* SpeedButton4 = nullptr;  // previous page
    ui::TSpeedButton* SpeedButton5 = nullptr;  // next page
    ui::TSpeedButton* SpeedButton6 = nullptr;  // last page
    ui::TLabel* Label2 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TComboBox* AdrockComboBox1 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Irparapgina1 = nullptr;
    ui::TMenuItem* Zoom1 = nullptr;
    ui::TMenuItem* N3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // Binds Report to the viewer and shows the screen modally.
    void Execute(platform::report::TReport& Report);

    virtual void FormShow(ui::TComponent* Sender);
    virtual void NumEdit1Enter(ui::TComponent* Sender);
    virtual void NumEdit1Exit(ui::TComponent* Sender);
    virtual void NumEdit1KeyDown(ui::TComponent* Sender, std::uint16_t& Key, ui::TShiftState Shift);
    virtual void AdrockComboBox1Change(ui::TComponent* Sender);
    virtual void ppViewer1PageChange(ui::TComponent* Sender);
    virtual void ppViewer1StatusChange(ui::TComponent* Sender);

private:
    void goToTypedPage();

    // The pages have been generated for this showing.
    bool Executed = false;
};

extern TF_Preview* F_Preview;

}  // namespace framework
