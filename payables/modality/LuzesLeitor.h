#pragma once
// The lights of the modality screen that follow the barcode reader's port,
// each with the page it sits on and the label it drives.
#include <vector>

namespace payables {

struct LuzLeitor {
    const char* Luz;
    const char* Pagina;
    const char* Rotulo;
};
const std::vector<LuzLeitor>& LuzesLeitor();

}  // namespace payables
