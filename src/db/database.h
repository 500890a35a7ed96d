#pragma once

#include "common/error.h"
#include "db/rows.h"
#include "db/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zovrek {

// A prepared statement, for reading row by row or running many times.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql);

    // Starts the statement afresh with these values.
    Statement& bind(const std::vector<Value>& values);
    // Sets one value, counted from 0. Quicker than bind() in a long loop; end each round with run().
    void set(int index, const Value& value);
    void set(int index, Field field);

    // Moves to the next row; false after the last.
    bool next();
    // Runs a statement that returns no rows, and readies it for the next run.
    void run();

    Field operator[](int column) const;
    std::vector<std::string> columns() const;

private:
    void check(int result) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// The INSERT of these columns, for preparing once and running for many rows.
Query insertion(std::string_view table, const Columns& columns);

// The one connection to the encrypted database file. Every failure throws Error; a delete that other rows
// forbid throws InUse. SQL may use DSUM(x), a SUM that is exact for decimals and 0 for no rows.
class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    ~Database() { close(); }

    // Opens an existing file and proves that it can be read with this password.
    void open(const QString& path, const QString& password);
    // Makes a new, empty file.
    void create(const QString& path, const QString& password);
    void close();
    bool isOpen() const { return connection_ != nullptr; }

    Statement prepare(const Query& query);
    // Several statements without values.
    void runScript(const QByteArray& sql);

    // Each of these takes a Query, or SQL followed by its values.

    // Returns how many rows were changed.
    int run(const auto&... query) { return runQuery(Query(query...)); }
    Rows rows(const auto&... query) { return read(Query(query...), -1); }
    std::optional<Record> first(const auto&... query) { return readFirst(Query(query...)); }
    // The first row; throws when there is none.
    Record one(const auto&... query) { return readOne(Query(query...)); }
    bool exists(const auto&... query) { return prepare(Query(query...)).next(); }
    // The first value of the first row; 0 when it is Null or there is no row.
    Decimal number(const auto&... query) { return readNumber(Query(query...)); }
    // The query selects the id, then the text. A failure is ListNotFilled.
    ListEntries entries(const auto&... query) { return readEntries(Query(query...)); }

    // Table and column names come from the code, never from the user.
    void insert(std::string_view table, const Columns& columns);
    // Throws when the row is no longer there.
    void update(std::string_view table, const Columns& columns, std::string_view keyColumn, Id key);
    // The highest key + 1; 1 in an empty table.
    Id nextKey(std::string_view table, std::string_view keyColumn);

private:
    friend class Transaction;

    void connect(const QString& path, const QString& password, int flags);
    sqlite3* connection() const;
    int runQuery(const Query& query);
    Rows read(const Query& query, int most);
    std::optional<Record> readFirst(const Query& query);
    Record readOne(const Query& query);
    Decimal readNumber(const Query& query);
    ListEntries readEntries(const Query& query);

    sqlite3* connection_ = nullptr;
};

// Rolls back unless committed. One transaction may lie within another.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& db_;
    bool nested_;
    bool committed_ = false;
};

} // namespace zovrek
