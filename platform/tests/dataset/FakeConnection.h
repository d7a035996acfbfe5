#pragma once
// A connection that answers from a script: tests see every statement with its
// bindings and decide what each returns or raises.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"

namespace platform::db::testing {

struct Ran {
    std::string sql;
    Binds binds;
    const Bind* find(const std::string& name) const {
        for (const auto& b : binds)
            if (b.name == name) return &b;
        return nullptr;
    }
};

class FakeConnection : public IConnection {
public:
    std::string session = "Default";
    std::vector<Ran> ran;
    // Returns the rows for a statement; the default returns none.
    std::function<ResultSet(const std::string& sql, const Binds& binds)> answer;
    bool* destroyed = nullptr;
    bool inTx = false;

    ~FakeConnection() override {
        if (destroyed) *destroyed = true;
    }
    std::string sessionName() const override { return session; }
    ResultSet run(const std::string& sql, const Binds& binds = {}) override {
        ran.push_back({sql, binds});
        return answer ? answer(sql, binds) : ResultSet{};
    }
    bool inTransaction() const override { return inTx; }
    void startTransaction() override { inTx = true; }
    void commit() override { inTx = false; }
    void rollback() override { inTx = false; }
    bool autoCommit() const override { return true; }
    void setAutoCommit(bool) override {}
    std::vector<LoggedStatement> statementLog() const override { return {}; }
    void clearStatementLog() override {}
};

}  // namespace platform::db::testing
