#include "platform/printing/ChequeDrivers.h"

#include <stdexcept>

#include "platform/printing/RawPrinter.h"
#include <utility>

namespace platform::printing {

namespace {

// No driver library on this platform: every call finds no printer.
class AbsentDrivers : public IBematechDriver, public ISchalterDriver {
public:
    std::int32_t Bematech_DP_IniciaPorta(const std::string&) override { return 0; }
    std::int32_t Bematech_DP_ImprimeCheque(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&) override {
        return 0;
    }
    std::int32_t NSCheq_ChangePort(std::int32_t) override { return 0; }
    std::int32_t cmdsSendBank(const std::string&) override { return 0; }
    std::int32_t cmdsSendCity(const std::string&) override { return 0; }
    std::int32_t cmdsSendDate(std::int32_t, const std::string&, const std::string&, const std::string&) override {
        return 0;
    }
    std::int32_t cmdsSendName(const std::string&) override { return 0; }
    std::int32_t cmdsSendValor(const std::string&) override { return 0; }
};

// One object serves both interfaces, built at the first use and kept until the program ends.
AbsentDrivers& absent() {
    static AbsentDrivers d;
    return d;
}
// Returns the pointer itself by reference, so the getter and the setter work on the same slot. The
// slot does not own the driver: whoever sets one must take it out before destroying it.
IBematechDriver*& bematech() {
    static IBematechDriver* d = nullptr;
    return d;
}
ISchalterDriver*& schalter() {
    static ISchalterDriver* d = nullptr;
    return d;
}
PrinterForms*& defaultPrinter() {
    static PrinterForms* p = nullptr;
    return p;
}

}  // namespace

IBematechDriver& BematechDriver() { return bematech() ? *bematech() : absent(); }
ISchalterDriver& SchalterDriver() { return schalter() ? *schalter() : absent(); }
IBematechDriver* SetBematechDriver(IBematechDriver* driver) { return std::exchange(bematech(), driver); }
ISchalterDriver* SetSchalterDriver(ISchalterDriver* driver) { return std::exchange(schalter(), driver); }

// Each setter returns the driver it replaces, which is kept for the destructor.
RecordingChequeDrivers::RecordingChequeDrivers()
    : previousBematech_(SetBematechDriver(this)), previousSchalter_(SetSchalterDriver(this)) {}

// Recorders must end in the reverse order of their creation. With A and then B, the end of B puts
// A back and the end of A puts back what was there before.
RecordingChequeDrivers::~RecordingChequeDrivers() {
    SetBematechDriver(previousBematech_);
    SetSchalterDriver(previousSchalter_);
}

// Adds to answers not yet used: {0} followed by {1, 0} for the same function gives 0, 1, 0. Each
// name has one entry, which record relies on to take a single answer per call.
void RecordingChequeDrivers::Answer(const std::string& Function, std::vector<std::int32_t> Results) {
    for (auto& [name, queue] : answers_)
        if (name == Function) {
            queue.insert(queue.end(), Results.begin(), Results.end());
            return;
        }
    answers_.emplace_back(Function, std::deque<std::int32_t>(Results.begin(), Results.end()));
}

std::int32_t RecordingChequeDrivers::record(std::string function, std::vector<std::string> arguments) {
    std::int32_t result = 1;
    for (auto& [name, queue] : answers_)
        if (name == function && !queue.empty()) {
            result = queue.front();
            queue.pop_front();
        }
    // Comes after the loop, because the move empties the name that the loop compares.
    calls_.push_back({std::move(function), std::move(arguments)});
    return result;
}

std::int32_t RecordingChequeDrivers::Bematech_DP_IniciaPorta(const std::string& Porta) {
    return record("Bematech_DP_IniciaPorta", {Porta});
}
std::int32_t RecordingChequeDrivers::Bematech_DP_ImprimeCheque(const std::string& Banco, const std::string& Valor,
                                                               const std::string& Favorecido, const std::string& Cidade,
                                                               const std::string& Data, const std::string& Mensagem) {
    return record("Bematech_DP_ImprimeCheque", {Banco, Valor, Favorecido, Cidade, Data, Mensagem});
}
std::int32_t RecordingChequeDrivers::NSCheq_ChangePort(std::int32_t Porta) {
    return record("NSCheq_ChangePort", {std::to_string(Porta)});
}
std::int32_t RecordingChequeDrivers::cmdsSendBank(const std::string& Banco) { return record("cmdsSendBank", {Banco}); }
std::int32_t RecordingChequeDrivers::cmdsSendCity(const std::string& Cidade) {
    return record("cmdsSendCity", {Cidade});
}
std::int32_t RecordingChequeDrivers::cmdsSendDate(std::int32_t Formato, const std::string& Dia, const std::string& Mes,
                                                  const std::string& Ano) {
    return record("cmdsSendDate", {std::to_string(Formato), Dia, Mes, Ano});
}
std::int32_t RecordingChequeDrivers::cmdsSendName(const std::string& Nome) { return record("cmdsSendName", {Nome}); }
std::int32_t RecordingChequeDrivers::cmdsSendValor(const std::string& Valor) {
    return record("cmdsSendValor", {Valor});
}

// ---- paper forms ----

PrinterForms* DefaultPrinterForms() {
    // A printer set explicitly wins over the workstation's.
    if (defaultPrinter()) return defaultPrinter();
    // The workstation's printer, once a device is set for it: its forms are
    // kept here, with every call, for the host to read.
    static MemoryPrinterForms workstation;
    // The device is looked up at each call, but the object stays the same, so its forms and log
    // last from one call to the next.
    return PrinterDevice().empty() ? nullptr : &workstation;
}
PrinterForms* SetDefaultPrinterForms(PrinterForms* printer) { return std::exchange(defaultPrinter(), printer); }

bool MemoryPrinterForms::DeleteForm(const std::string& Name) {
    // Logged before the search, so a deletion that finds nothing shows up too.
    log_.push_back("DeleteForm " + Name);
    return std::erase_if(forms_, [&](const PaperForm& f) { return f.Name == Name; }) > 0;
}

void MemoryPrinterForms::AddForm(const PaperForm& Form) {
    log_.push_back("AddForm " + Form.Name + " " + std::to_string(Form.Width) + "x" + std::to_string(Form.Height));
    // The exchange clears the text as it throws, so one refusal applies to one call. An empty text
    // refuses nothing.
    if (!refusal_.empty()) throw std::runtime_error(std::exchange(refusal_, {}));
    for (const PaperForm& f : forms_)
        if (f.Name == Form.Name) throw std::runtime_error("O formulário já existe.");
    forms_.push_back(Form);
}

// Stores the selection as given, without looking for the form in the list.
void MemoryPrinterForms::SelectForm(const std::string& Name, int PaperSize) {
    log_.push_back("SelectForm " + Name + " " + std::to_string(PaperSize));
    selectedName_ = Name;
    selectedPaperSize_ = PaperSize;
}

void DefineFormularioPapel(const std::string& Nome, int Largura, int Altura) {
    PrinterForms* printer = DefaultPrinterForms();
    if (!printer) return;
    int count = static_cast<int>(printer->Forms().size());
    // The old form goes first, as AddForm may refuse a name already present. With 3 forms, one of
    // them of this name, count drops to 2 and the new form is selected as number 3.
    if (printer->DeleteForm(Nome)) --count;
    PaperForm form;
    form.Name = Nome;
    // A centimetre is 10000 thousandths of a millimetre, so 21 gives 210000. The cast comes before
    // the product, which is thus computed in 64 bits.
    form.Width = static_cast<std::int64_t>(Largura) * 10000;
    form.Height = static_cast<std::int64_t>(Altura) * 10000;
    printer->AddForm(form);
    printer->SelectForm(Nome, count + 1);
}

}  // namespace platform::printing
