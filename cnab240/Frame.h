#pragma once
// The CNAB 240 file frame every bank's writer runs between the file's
// creation and its closing: one file header with the first batch, then per
// row of the host's batch query a batch header, the items of that batch (the
// item query narrowed to its modality and service type) with their segments,
// and a batch trailer; last the file trailer. The frame keeps the counters and
// totals the validation compares; a bank supplies its tables and the few
// rules where its frame differs.
#include <optional>
#include <string>
#include <vector>

#include "cnab240/Cnab240Record.h"
#include "remittance/GenerationFlow.h"

namespace cnab240 {

class LeiauteCnab240 {
public:
    virtual ~LeiauteCnab240() = default;

    // The bank code of the file (positions 1-3 of the frame's records).
    virtual std::string CodigoBanco(const Contexto& c) const = 0;
    virtual const Registro& HeaderArquivo() const = 0;
    virtual const Registro& HeaderLote(const Contexto& c) const = 0;
    // The records of each item of a batch of this modality, the item's first
    // record first; empty when the layout has none for it.
    virtual std::vector<const Registro*> Segmentos(const std::string& modalidade, const Contexto& c) const = 0;
    // Computed when an item starts, before its records.
    virtual ValoresItemCnab ValoresItem(const Contexto& c) const = 0;
    // What the item adds to the batch total.
    virtual double ValorNoTotalLote(const Contexto& c) const;
    virtual const Registro& TrailerLote(const Contexto& c) const;
    virtual const Registro& TrailerArquivo(const Contexto& c) const;
    // The lines and parameters that narrow the item query to one batch;
    // RestringeItensAoLote unless the bank words it otherwise.
    virtual void RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                                const std::string& finalidade) const;

    // Where a bank's frame differs in timing and numbering. By default the
    // file header comes with the first batch, each batch header before its
    // items, and every record of an item takes a sequence number of its own.
    // The file header before any batch: a payment without batches still
    // gets it.
    virtual bool HeaderArquivoAntesDosLotes() const { return false; }
    // The batch header when the batch's first item is written: a batch
    // without items gets its trailer only.
    virtual bool HeaderLoteComPrimeiroItem() const { return false; }
    // One sequence number for all the records of an item (each still counted).
    virtual bool SequenciaPorItem() const { return false; }
};

// The batch and file trailers most banks share (bank code from the context).
const Registro& TrailerLotePadrao();
const Registro& TrailerArquivoPadrao();
// The bank code of the file, as the frame's records print it.
Fonte CodigoDoArquivo();

// The message for an item whose modality the layout does not serve; the item
// checks log it, and the frame raises it should such an item reach it.
std::string MensagemModalidadeNaoAtendida(const std::string& modalidade);

// The frame's own lines appended to the item query for one batch.
void RestringeItensAoLote(platform::db::TQuery& arquivo, const std::string& modalidade, const std::string& finalidade);

// The records of the whole file, as the records hook of the generation flow.
// Any exception from the opening of the batch query to the file trailer
// deletes the partial file and goes on to the caller: a file that stopped
// halfway is never validated or marked sent.
void GravaRegistrosCnab240(const LeiauteCnab240& leiaute, remittance::Generation& g);

// The messages of the values the current item's segments need and lack, as
// the item checks ask them (remittance::WriterProfile::valoresAusentes):
// the segments the layout gives the item's modality, read with the item's
// row in the place of its batch. A layout that keeps host totals is given
// here without the host's screen, so the probe moves none of them.
// `valores`, when given, receives the item's values once the layout computed
// them, for a later check of the same item.
std::vector<std::string> ValoresAusentesDoItem(const LeiauteCnab240& leiaute, remittance::Generation& g,
                                               std::optional<ValoresItemCnab>* valores = nullptr);

// The host totals most CNAB 240 writers start their file with: no detail,
// no record written, nothing summed (the control count stays as the host
// handed it).
void ZeraTotaisArquivo(remittance::Generation& g);

}  // namespace cnab240
