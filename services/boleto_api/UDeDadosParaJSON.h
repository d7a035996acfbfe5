#pragma once
// The pairings of a dataset of titles and their customers with the fields of
// a boleto-registration web API whose messages are JSON, in five lists built
// at load and freed at unload. Nothing in the library reads them yet.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace services::boleto_api {

enum class TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet_(std::move(ANomeColunaDataSet)),
          NomeColunaAPI_(std::move(ANomeColunaAPI)),
          TipoDoCampoJSON_(ATipoDoCampoJSon) {}

    const std::string& NomeColunaDataSet() const { return NomeColunaDataSet_; }
    const std::string& NomeColunaAPI() const { return NomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return TipoDoCampoJSON_; }
    void SetNomeColunaDataSet(std::string value) { NomeColunaDataSet_ = std::move(value); }
    void SetNomeColunaAPI(std::string value) { NomeColunaAPI_ = std::move(value); }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { TipoDoCampoJSON_ = value; }

private:
    std::string NomeColunaDataSet_;
    std::string NomeColunaAPI_;
    TJSONTipoCampo TipoDoCampoJSON_;
};

// An ordered list of keys, each with its pairing; not sorted, empty and
// repeated keys accepted. The unit frees the pairings before the list.
struct TListaCampos {
    std::vector<std::pair<std::string, TDeDadosParaJSON*>> entries;
    void Add(std::string key, TDeDadosParaJSON* object) { entries.emplace_back(std::move(key), object); }
    std::size_t Count() const { return entries.size(); }
};

extern TListaCampos* ListaCamposBoleto;
extern TListaCampos* ListaCamposImpressao;
extern TListaCampos* ListaCamposCedente;
extern TListaCampos* ListaCamposConta;
extern TListaCampos* ListaCamposConvenio;

// The unit's work at load and at unload.
void ConstroiListas();
// Frees each list that exists: its pairings first to last, then the list,
// its variable cleared. A pairing whose freeing fails is passed over.
void LiberaListas();

// How a pairing is freed: delete, unless a test puts its own (nullptr: delete).
using LiberacaoDeCampo = void (*)(TDeDadosParaJSON*);
void DefineLiberacaoDeCampo(LiberacaoDeCampo liberacao);

}  // namespace services::boleto_api
