/*
 * Stands in memory for the file reader, the private folder and the program starter: a case fills
 * arquivos beforehand and afterwards reads what was written and started.
 */
#pragma once
// The machine as the attachments see it, every call recorded.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/AttachmentFiles.h"

namespace payables::testing {

namespace io = platform::io;

struct LeitorGravado : io::IFileReader {
    std::map<std::string, std::string> arquivos;
    std::string ReadAll(const std::string& path) override {
        auto it = arquivos.find(path);
        // Paths match exactly as typed. The message carries the path, which a page test looks for.
        if (it == arquivos.end()) throw std::runtime_error("Não foi possível ler o arquivo \"" + path + "\"");
        return it->second;
    }
};
struct PastaGravada : io::ITemporaryFolder {
    std::map<std::string, std::string> escritos;
    std::string Write(const std::string& name, const std::string& bytes) override {
        // A repeated name replaces the earlier bytes, as on a disk.
        escritos[name] = bytes;
        return "/privada/" + name;
    }
};
struct ProgramaGravado : io::IOpenWith {
    std::vector<std::vector<std::string>> chamadas;  // the arguments of each start
    void Open(const std::string& path) override { chamadas.push_back({path}); }
};

}  // namespace payables::testing
