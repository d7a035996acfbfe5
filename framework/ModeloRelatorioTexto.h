#pragma once
// Report templates kept as text (in a database column, for instance) and
// turned into the banded report model. The format is the library's own, one
// statement a line; blank lines and lines starting with "#" are skipped:
//
//   PAGINA <width mm> <height mm> [<margin mm>]
//   DADOS <pipeline>                  the data the fields read, by name
//   BANDA TITULO|CABECALHO|DETALHE|RESUMO|RODAPE <height>
//   TEXTO <left> <top> <width> [options] "<text>"
//   CAMPO <left> <top> <width> <FIELD> [FORMATO=<format>] [options]
//   LINHA <left> <top> <width>
//
// Positions and sizes are report units (1/96 inch); options: NEGRITO,
// TAMANHO=<points>, DIREITA, CENTRO, QUEBRA (word wrap, growing the band).
// A text may hold \n for a line break and \" for a double quote. The detail
// band prints once per row of the pipeline's dataset. Sizes stay within
// what a PDF page holds: a page of 10 to 5080 mm a side with margins that
// leave room, positions, widths and band heights up to 19200 units, fonts
// up to 600 points. Anything else is refused with a message naming the
// line.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/report/Report.h"

namespace framework {

// A template that cannot be read.
class EModeloRelatorio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named data pipeline a template may read.
struct FonteDadosRelatorio {
    std::string Nome;
    platform::db::TDataSet* DataSet = nullptr;
};

std::unique_ptr<platform::report::TReport> CarregaModeloRelatorio(const std::string& Modelo,
                                                                  const std::vector<FonteDadosRelatorio>& Fontes);

}  // namespace framework
