#pragma once
// The driver libraries of two cheque printers, behind interfaces of our own.
// The makers ship them only as Windows libraries (BemaDP32.dll of the
// Bematech printers, nscheq.dll of the Schalter printers), so on this
// platform no real driver is loaded: the driver in place answers every call
// as a printer that is not there (0, the failure of each library), and the
// user is told so by the caller's messages. Tests and the host program put a
// RecordingChequeDrivers in place.
//
// The functions are those of the libraries, named as they are: each text is
// narrow, in the workstation's code page (Windows-1252), and each answer a
// 32-bit integer.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform::printing {

class IBematechDriver {
public:
    virtual ~IBematechDriver() = default;
    virtual std::int32_t Bematech_DP_IniciaPorta(const std::string& Porta) = 0;
    virtual std::int32_t Bematech_DP_ImprimeCheque(const std::string& Banco, const std::string& Valor,
                                                   const std::string& Favorecido, const std::string& Cidade,
                                                   const std::string& Data, const std::string& Mensagem) = 0;
};

class ISchalterDriver {
public:
    virtual ~ISchalterDriver() = default;
    virtual std::int32_t NSCheq_ChangePort(std::int32_t Porta) = 0;
    virtual std::int32_t cmdsSendBank(const std::string& Banco) = 0;
    virtual std::int32_t cmdsSendCity(const std::string& Cidade) = 0;
    virtual std::int32_t cmdsSendDate(std::int32_t Formato, const std::string& Dia, const std::string& Mes,
                                      const std::string& Ano) = 0;
    virtual std::int32_t cmdsSendName(const std::string& Nome) = 0;
    virtual std::int32_t cmdsSendValor(const std::string& Valor) = 0;
};

// The drivers in place; the previous one is returned by each setter
// (nullptr puts the absent printer back).
IBematechDriver& BematechDriver();
ISchalterDriver& SchalterDriver();
IBematechDriver* SetBematechDriver(IBematechDriver* driver);
ISchalterDriver* SetSchalterDriver(ISchalterDriver* driver);

// Both drivers, recording every call in order with its arguments and
// answering from a script per function (1, success, once the script of that
// function is used up). Installed while it lives.
class RecordingChequeDrivers : public IBematechDriver, public ISchalterDriver {
public:
    RecordingChequeDrivers();
    ~RecordingChequeDrivers() override;
    RecordingChequeDrivers(const RecordingChequeDrivers&) = delete;
    RecordingChequeDrivers& operator=(const RecordingChequeDrivers&) = delete;

    struct Call {
        std::string function;
        std::vector<std::string> arguments;  // integers written in decimal
        bool operator==(const Call&) const = default;
    };
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The next answers of Function, in order.
    void Answer(const std::string& Function, std::vector<std::int32_t> Results);

    std::int32_t Bematech_DP_IniciaPorta(const std::string& Porta) override;
    std::int32_t Bematech_DP_ImprimeCheque(const std::string& Banco, const std::string& Valor,
                                           const std::string& Favorecido, const std::string& Cidade,
                                           const std::string& Data, const std::string& Mensagem) override;
    std::int32_t NSCheq_ChangePort(std::int32_t Porta) override;
    std::int32_t cmdsSendBank(const std::string& Banco) override;
    std::int32_t cmdsSendCity(const std::string& Cidade) override;
    std::int32_t cmdsSendDate(std::int32_t Formato, const std::string& Dia, const std::string& Mes,
                              const std::string& Ano) override;
    std::int32_t cmdsSendName(const std::string& Nome) override;
    std::int32_t cmdsSendValor(const std::string& Valor) override;

private:
    std::int32_t record(std::string function, std::vector<std::string> arguments);

    std::vector<Call> calls_;
    std::vector<std::pair<std::string, std::deque<std::int32_t>>> answers_;
    IBematechDriver* previousBematech_;
    ISchalterDriver* previousSchalter_;
};

// ---- paper forms of the default printer ----
//
// A user form registered on the default printer and selected for the next
// job, as the withholding receipts need their own paper size. The printer
// object is ours: it keeps the forms of the default printer and the form
// the next job uses (its name and paper-size number); a real spooler would
// take the same steps.

struct PaperForm {
    std::string Name;
    // Thousandths of a millimetre; the printable area is the whole form.
    std::int64_t Width = 0, Height = 0;
    bool User = true;
    bool operator==(const PaperForm&) const = default;
};

class PrinterForms {
public:
    // The default printer's forms, in list order.
    virtual std::vector<PaperForm> Forms() const = 0;
    // True when a form of that name was there and is gone.
    virtual bool DeleteForm(const std::string& Name) = 0;
    // Raises std::runtime_error with the system's text when refused.
    virtual void AddForm(const PaperForm& Form) = 0;
    // The device mode of the next job: form name and paper-size number.
    virtual void SelectForm(const std::string& Name, int PaperSize) = 0;
    virtual ~PrinterForms() = default;
};

// The printer the platform knows as the default one: the one set, else,
// once the workstation names a printer device (TORVO_PRINTER_DEVICE), a
// printer object kept in memory that records every call; nullptr when it
// knows no printer at all. The setter returns the previous one.
PrinterForms* DefaultPrinterForms();
PrinterForms* SetDefaultPrinterForms(PrinterForms* printer);

// A printer kept in memory: the forms, the selection, and every call.
class MemoryPrinterForms : public PrinterForms {
public:
    std::vector<PaperForm> Forms() const override { return forms_; }
    bool DeleteForm(const std::string& Name) override;
    void AddForm(const PaperForm& Form) override;
    void SelectForm(const std::string& Name, int PaperSize) override;

    const std::string& SelectedName() const { return selectedName_; }
    int SelectedPaperSize() const { return selectedPaperSize_; }
    // "AddForm Custom 180000x180000", "DeleteForm Custom", "SelectForm Custom 3".
    const std::vector<std::string>& Log() const { return log_; }
    // The next AddForm is refused with this text.
    void RefuseNextAdd(std::string Text) { refusal_ = std::move(Text); }

private:
    std::vector<PaperForm> forms_;
    std::string selectedName_;
    int selectedPaperSize_ = 0;
    std::vector<std::string> log_;
    std::string refusal_;
};

// Registers a user form of that name and size (whole centimetres) on the
// default printer, replacing one of the same name, and selects it for the
// next job; the paper-size number is the place the form takes at the end of
// the printer's list. Nothing happens when no printer is known; a refused
// registration raises std::runtime_error with the system's text, and no form
// is selected then.
void DefineFormularioPapel(const std::string& Nome, int Largura, int Altura);

}  // namespace platform::printing
