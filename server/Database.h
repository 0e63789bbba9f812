#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// An SQLite file. Values reach it as bound parameters only. Every failure throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// The result of a query, standing before its first row.
    class Rows {
    public:
        bool next();
        std::int64_t number(int column) const;
        std::string text(int column) const;

    private:
        friend Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    };

    /// Undoes everything since its construction, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        Database& _database;
        bool _committed = false;
    };

    explicit Database(const std::filesystem::path& file);

    Rows query(const char* sql, Values values = {});
    void execute(const char* sql, Values values = {});

private:
    void run(Rows& statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
    std::optional<Rows> _begin;
    std::optional<Rows> _commit;
};

}  // namespace server
