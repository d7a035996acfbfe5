#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"

namespace {

// Opens (or creates) the embedded database and lists its schemas and tables.
int demo() {
    const char* env = std::getenv("TORVO_DB");
    std::string path = env && *env ? env : "torvo-demo.db";
    auto db = platform::db::embedded::EmbeddedDatabase::open(path);
    std::cout << "Database " << path << "\n";
    for (const std::string& schema : db->schemas()) {
        std::cout << schema << "\n";
        for (const std::string& table : db->tables(schema)) std::cout << "  " << table << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "demo";
    platform::oracle::useOracleDialectByDefault();
    try {
        if (cmd == "demo") return demo();
    } catch (const std::exception& e) {
        std::cerr << "torvo_host: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "torvo_host: unknown command " << cmd << "\n";
    return 2;
}
