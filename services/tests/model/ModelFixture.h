/*
 * Gives the model tests a schema loaded from text and a log of what messages release. Before each
 * test the table is parsed anew and a hook is installed; when a holder lets go of an object, the
 * hook appends a line with the holder's class, the field, the slot and the label. Labels are
 * recorded by New and Value under the object's address, which is how the hook finds them again.
 * The hook refers to the fixture, so it is removed after each test.
 */
#pragma once
// Small declaration tables shaped like the services' own: a vehicle whose
// object field sits between its arrays, a reply envelope, an always-written
// class, a plain rpc record, a derived class, classes that could hold each
// other, and one of every field kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/common/Declarations.h"
#include "services/common/Message.h"

namespace services::testing {

// Tests depend on the order and wording of this text: the class list follows its lines, the first
// value of an enumeration is the initial one, and release follows the order of the fields. Adding
// a class or moving a field changes expected strings elsewhere. Lines may refer to later ones, as
// Veiculo4 does to Pessoa2, or to their own class, as Fronteira2 does.
inline const char* fixtureTable() {
    return R"(
enum SituacaoCarga ns urn:t : NaLogistica Cancelada Encerrada
enum TipoConta ns urn:t : Corrente Poupança LançamentoDeLinhas
class Anexo2 xml Anexo ns urn:t elem Anexo
  field Nome string
class Equipamento2 xml Equipamento ns urn:t elem Equipamento
  field Nome string
array ArrayOfAnexo of Anexo2 ns urn:t
array ArrayOfEquipamento of Equipamento2 ns urn:t
array ArrayOfVeiculo of Veiculo4 ns urn:t xml ArrayOfVeiculo
class Veiculo4 xml Veiculo ns urn:t elem Veiculo2 elemxml Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field CapacidadeMaximaTanque TXSDecimal
  field Equipamentos ArrayOfEquipamento items Equipamento
  field Placa string
  field Proprietario Pessoa2
  field Reboques ArrayOfVeiculo items Veiculo
  field Situacao SituacaoCarga
class RetornoOfboolean2 xml RetornoOfboolean ns urn:t elem RetornoOfboolean
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Boolean
  field Status Boolean
class BookingPortageFreight2 xml BookingPortageFreight ns urn:t elem BookingPortageFreight required
  field Amount Double
  field Currency string
  field Date TXSDateTime
class CepStruct ns urn:r
  field bairro WideString flags 0
  field cep WideString flags 0
  field cidade WideString flags 0
  field codigo Integer flags 0
  field logradouro WideString flags 0
  field uf WideString flags 0
class Fronteira2 xml Fronteira ns urn:t elem Fronteira
  field Fronteira Fronteira2
  field Nome string
class Pessoa2 xml Pessoa ns urn:t elem Pessoa
  field DadosBancarios DadosBancarios2
  field Nome string
class DadosBancarios2 xml DadosBancarios ns urn:t elem DadosBancarios
  field Pessoa Pessoa2
  field Tipo TipoConta
array ArrayOfMensagem of Mensagem2 ns urn:t
class Mensagem2 xml Mensagem ns urn:t
  field Texto string
class RetornoMensagem2 xml RetornoMensagem ns urn:t elem RetornoMensagem
  field Codigo TXSDecimal
  field MensagensErro ArrayOfMensagem items Mensagem
class RetornoMensagemModelo2 base RetornoMensagem2 xml RetornoMensagemModelo ns urn:t elem RetornoMensagemModelo
  field Data TXSDateTime
  field MensagensAviso ArrayOfMensagem items Mensagem
  field MensagensSucesso ArrayOfMensagem items Mensagem
array ArrayOfstring of string ns urn:a
array ArrayOfint of Integer ns urn:a
array StreamBody of Byte ns urn:m
text NomeCurto ns urn:t
class Tudo2 xml Tudo ns urn:t
  field Apelido NomeCurto
  field Corpo StreamBody notnillable
  field Dados Variant
  field Documento IXMLDocument flags 0
  field Esquema IXMLDocument flags 128
  field Grande Int64
  field Inteiro Integer
  field Lacres ArrayOfstring items string
  field Numeros ArrayOfint
  field Pequeno SmallInt
  field Peso Double
  field Pronto Boolean nillable
  field Quando TXSDateTime
  field Unidade Byte
  field Valor TXSDecimal
  field Wide WideString
  field Lista ArrayOfstring unbounded unqualified
)";
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        schema = Schema::Load(fixtureTable());
        SetReleaseHook(
            [this](const TMessage& holder, const FieldDecl& field, int slot, const platform::soap::TRemotable& object) {
                // The class is the holder's own, even when a base declares the field, and just the
                // immediate holder is named, not the path from the root. A negative slot means a
                // single object: "Veiculo4.Proprietario=dono" against "Veiculo4.Anexos[2]=B".
                std::string entry = holder.Class().name + "." + field.name;
                if (slot >= 0) entry += "[" + std::to_string(slot) + "]";
                // Labels are stored under the address of the whole object and looked up by that of
                // its TRemotable part, so both must be the same. An object without a label is
                // logged without "=".
                auto label = labels.find(&object);
                if (label != labels.end()) entry += "=" + label->second;
                released.push_back(entry);
            });
    }
    // The hook captures this, and a message released after the fixture is gone would otherwise
    // write into a dead log.
    void TearDown() override { SetReleaseHook(nullptr); }

    // Throws on an unknown name, so a misspelt class ends the test with that name in the text
    // instead of a null dereference. The reference is good as long as schema is.
    const ClassDecl& Cls(const std::string& name) const {
        const ClassDecl* c = schema->FindClass(name);
        if (!c) throw std::invalid_argument("fixture has no class " + name);
        return *c;
    }
    // A new message, named for the release log.
    MessagePtr New(const std::string& cls, const std::string& label = {}) {
        MessagePtr m = NewMessage(Cls(cls));
        if (!label.empty()) labels[m.get()] = label;
        return m;
    }
    template <class T>
    std::unique_ptr<T> Value(const std::string& label) {
        // Returns the concrete type, which converts to the pointer the setters take; the label
        // stays behind when ownership moves on.
        auto v = std::make_unique<T>();
        labels[v.get()] = label;
        return v;
    }

    // Test bodies keep their messages in local variables, so these die before the schema they were
    // made from.
    std::unique_ptr<Schema> schema;
    // Holds bare addresses and owns nothing. An entry stays after its object has died, so a later
    // object at the same address would inherit the label unless it gets its own.
    std::map<const void*, std::string> labels;
    std::vector<std::string> released;
};

}  // namespace services::testing
