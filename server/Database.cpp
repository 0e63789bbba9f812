/*
 * Runs SQL through prepared statements, turning SQLite's result codes into exceptions. A query
 * binds its values and returns Rows, which own the statement and step through it. Transactions
 * reuse two statements prepared once, when the database is opened.
 */
#include "server/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

void check(int result) {
    if (result != SQLITE_OK) {
        throw std::runtime_error(std::string{"database: "} + sqlite3_errstr(result));
    }
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

bool Database::Rows::next() {
    const int result = sqlite3_step(_statement.get());
    // A row and the end are both successes but not SQLITE_OK, so check would throw on them.
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
}

std::int64_t Database::Rows::number(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Database::Rows::text(int column) const {
    const auto* text = sqlite3_column_text(_statement.get(), column);
    return {text, text + sqlite3_column_bytes(_statement.get(), column)};
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.run(*_database._begin);
}

Database::Transaction::~Transaction() {
    if (!_committed) sqlite3_exec(_database._handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// Marked only after COMMIT has succeeded. If it throws, the destructor still rolls back.
void Database::Transaction::commit() {
    _database.run(*_database._commit);
    _committed = true;
}

void Database::run(Rows& statement) {
    // Readies a kept statement for another run. The result is ignored, as it only repeats an error
    // of the last one.
    sqlite3_reset(statement._statement.get());
    while (statement.next()) {
    }
}

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // Owned before the check, because a failed open usually still leaves a handle to close.
    _handle.reset(handle);
    check(result);
    check(sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS));
    // IMMEDIATE takes the write lock at the start, not at the first write.
    _begin.emplace(query("BEGIN IMMEDIATE"));
    _commit.emplace(query("COMMIT"));
}

Database::Rows Database::query(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    // Owned before binding, so a failed bind still finalizes the statement. Parameters count from
    // 1.
    Rows rows{statement};
    int index = 0;
    for (const Value& value : values)
        check(bind(statement, ++index, value));
    return rows;
}

void Database::execute(const char* sql, Values values) {
    Rows rows = query(sql, values);
    while (rows.next()) {
    }
}

}  // namespace server
