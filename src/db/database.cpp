#include "db/database.h"

#include <QFile>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace zovrek {

namespace {

[[noreturn]] void fail(sqlite3* connection)
{
    const QString description = QString::fromUtf8(sqlite3_errmsg(connection));
    const int number = sqlite3_errcode(connection);
    // The schema's triggers guard the references that a foreign key cannot express.
    const int cause = sqlite3_extended_errcode(connection);
    if (cause == SQLITE_CONSTRAINT_FOREIGNKEY || cause == SQLITE_CONSTRAINT_TRIGGER)
        throw InUse(description, number);
    // A file that could not be written when it was opened stays so for as long as it is open.
    if (cause == SQLITE_READONLY)
        throw Error("The database file is write-protected. Make it writable, then start the program again.",
                    number);
    throw Error(description, number);
}

Field fieldOf(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER)
        return Field{static_cast<std::int64_t>(sqlite3_value_int64(value))};
    if (type == SQLITE_FLOAT)
        return Field{sqlite3_value_double(value)};
    if (type == SQLITE_NULL)
        return {};
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
    return {type == SQLITE_TEXT ? Field::Type::Text : Field::Type::Blob, {size > 0 ? bytes : "", size}};
}

// The aggregate's memory starts zeroed, which is the Decimal 0, but is not aligned for one.
Decimal sumSoFar(const void* memory)
{
    Decimal sum;
    if (memory)
        std::memcpy(&sum, memory, sizeof sum);
    return sum;
}

void addToExactSum(sqlite3_context* context, int, sqlite3_value** values)
{
    void* memory = sqlite3_aggregate_context(context, sizeof(Decimal));
    if (!memory)
        return sqlite3_result_error_nomem(context);
    try {
        const Decimal sum = sumSoFar(memory) + fieldOf(values[0]).decimal();
        std::memcpy(memory, &sum, sizeof sum);
    } catch (const Error& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void finishExactSum(sqlite3_context* context)
{
    sqlite3_result_double(context, sumSoFar(sqlite3_aggregate_context(context, 0)).toDouble());
}

// QDate::toString would take a tenth of a stock build's time.
std::string isoText(QDate date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const std::string digits = std::to_string(100'000'000 + year * 10'000 + month * 100 + day);
    return digits.substr(1, 4) + '-' + digits.substr(5, 2) + '-' + digits.substr(7, 2);
}

std::string sqlName(std::string_view name)
{
    return '"' + std::string(name) + '"';
}

} // namespace

Statement::Statement(sqlite3* connection, const std::string& sql) : statement_(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail(connection);
    statement_.reset(statement);
}

void Statement::check(int result) const
{
    if (result != SQLITE_OK)
        fail(sqlite3_db_handle(statement_.get()));
}

Statement& Statement::bind(const std::vector<Value>& values)
{
    sqlite3_reset(statement_.get());
    for (int index = 0; const Value& value : values)
        set(index++, value);
    return *this;
}

void Statement::set(int index, const Value& value)
{
    const Value::Content& content = value.content();
    if (const auto* integer = std::get_if<std::int64_t>(&content)) {
        set(index, Field{*integer});
    } else if (const auto* number = std::get_if<Decimal>(&content)) {
        set(index, Field{number->toDouble()});
    } else if (const auto* text = std::get_if<QString>(&content)) {
        set(index, Field{Field::Type::Text, text->toStdString()});
    } else if (const auto* date = std::get_if<QDate>(&content)) {
        set(index, Field{Field::Type::Text, isoText(*date)});
    } else if (const auto* bytes = std::get_if<QByteArray>(&content)) {
        set(index, Field{Field::Type::Blob, {bytes->constData(), static_cast<std::size_t>(bytes->size())}});
    } else {
        set(index, Field{});
    }
}

void Statement::set(int index, Field field)
{
    sqlite3_stmt* statement = statement_.get();
    const int place = index + 1;
    const char* bytes = field.view().empty() ? "" : field.view().data();
    const int size = static_cast<int>(field.view().size());
    switch (field.type()) {
    case Field::Type::Null:
        return check(sqlite3_bind_null(statement, place));
    case Field::Type::Integer:
        return check(sqlite3_bind_int64(statement, place, field.integer_));
    case Field::Type::Real:
        // A whole number goes in as one, so that a text column keeps 58 and not 58.0.
        if (std::abs(field.real_) < 1e15 && field.real_ == std::trunc(field.real_))
            return check(sqlite3_bind_int64(statement, place, static_cast<sqlite3_int64>(field.real_)));
        return check(sqlite3_bind_double(statement, place, field.real_));
    case Field::Type::Text:
        return check(sqlite3_bind_text(statement, place, bytes, size, SQLITE_TRANSIENT));
    case Field::Type::Blob:
        return check(sqlite3_bind_blob(statement, place, bytes, size, SQLITE_TRANSIENT));
    }
}

bool Statement::next()
{
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

void Statement::run()
{
    while (next()) {
    }
    sqlite3_reset(statement_.get());
}

Field Statement::operator[](int column) const
{
    return fieldOf(sqlite3_column_value(statement_.get(), column));
}

std::vector<std::string> Statement::columns() const
{
    std::vector<std::string> names;
    for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column)
        names.emplace_back(sqlite3_column_name(statement_.get(), column));
    return names;
}

void Database::open(const QString& path, const QString& password)
{
    connect(path, password, SQLITE_OPEN_READWRITE);
}

void Database::create(const QString& path, const QString& password)
{
    connect(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Database::connect(const QString& path, const QString& password, int flags)
{
    close();
    try {
        // An empty key would have the file written in the clear.
        if (password.isEmpty())
            throw Error("The database password is empty.");
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection_, flags | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            fail(connection_);
        const QByteArray key = password.toUtf8();
        sqlite3_key(connection_, key.constData(), static_cast<int>(key.size()));
        // Plain SQLite, had it been loaded in place of SQLCipher, would ignore the key without a word.
        if (!exists("PRAGMA cipher_version"))
            throw Error("The database library cannot encrypt.");
        runScript("PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096;");
        // A wrong key shows only at the first read.
        number("SELECT COUNT(*) FROM sqlite_master");
        runScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;"
                  "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -40000;");
        sqlite3_busy_timeout(connection_, 2000);
        sqlite3_create_function(connection_, "DSUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                addToExactSum, finishExactSum);
    } catch (const Error&) {
        close();
        throw;
    }
}

void Database::close()
{
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

sqlite3* Database::connection() const
{
    if (!connection_)
        throw Error("The database is not open.");
    return connection_;
}

Statement Database::prepare(const Query& query)
{
    Statement statement{connection(), query.sql};
    statement.bind(query.values);
    return statement;
}

void Database::runScript(const QByteArray& sql)
{
    if (sqlite3_exec(connection(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection_);
}

int Database::runQuery(const Query& query)
{
    prepare(query).run();
    return sqlite3_changes(connection_);
}

Rows Database::read(const Query& query, int most)
{
    Statement statement = prepare(query);
    Rows rows{statement.columns()};
    const int width = static_cast<int>(rows.columns().size());
    for (int count = 0; count != most && statement.next(); ++count)
        for (int column = 0; column < width; ++column)
            rows.append(statement[column]);
    return rows;
}

std::optional<Record> Database::readFirst(const Query& query)
{
    const Rows rows = read(query, 1);
    return rows.empty() ? std::nullopt : std::optional{Record{rows}};
}

Record Database::readOne(const Query& query)
{
    if (std::optional<Record> record = readFirst(query))
        return *record;
    throw Error("The record is no longer in the database.");
}

Decimal Database::readNumber(const Query& query)
{
    Statement statement = prepare(query);
    return statement.next() ? statement[0].decimal() : 0;
}

ListEntries Database::readEntries(const Query& query)
{
    ListEntries entries;
    try {
        for (Statement statement = prepare(query); statement.next();)
            entries.push_back({statement[0].integer(), statement[1].text()});
    } catch (const Error& error) {
        throw ListNotFilled(error);
    }
    return entries;
}

Query insertion(std::string_view table, const Columns& columns)
{
    Query query{"INSERT INTO " + sqlName(table) + " ("};
    std::string marks;
    for (const auto& [name, value] : columns) {
        query.add((marks.empty() ? "" : ",") + sqlName(name), value);
        marks += marks.empty() ? "?" : ",?";
    }
    return query.add(") VALUES (" + marks + ")");
}

void Database::insert(std::string_view table, const Columns& columns)
{
    runQuery(insertion(table, columns));
}

void Database::update(std::string_view table, const Columns& columns, std::string_view keyColumn, Id key)
{
    Query query{"UPDATE " + sqlName(table) + " SET"};
    for (const auto& [name, value] : columns)
        query.add((query.values.empty() ? "" : ",") + sqlName(name) + " = ?", value);
    if (runQuery(query.add("WHERE " + std::string(keyColumn) + " = ?", key)) == 0)
        throw Error("The record is no longer in the database.");
}

Id Database::nextKey(std::string_view table, std::string_view keyColumn)
{
    return number("SELECT MAX(" + std::string(keyColumn) + ") FROM " + sqlName(table)).toInteger() + 1;
}

Transaction::Transaction(Database& db) : db_(db), nested_(!sqlite3_get_autocommit(db.connection()))
{
    db_.runScript(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // The result is not looked at: after a full disk the database has already rolled back by itself.
    if (!committed_ && db_.isOpen())
        sqlite3_exec(db_.connection_, nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                     nullptr, nullptr);
}

void Transaction::commit()
{
    db_.runScript(nested_ ? "RELEASE nested" : "COMMIT");
    committed_ = true;
}

} // namespace zovrek
