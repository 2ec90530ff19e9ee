/*
 * Wraps SQLite's C calls in owning handles whose failures come back as results. SqlDatabase opens
 * the connection and prepares statements on it; a Statement then goes through bind, step until
 * Done or Error, and reset before its next use. The transaction methods keep their three
 * statements for reuse, while SQLite's autocommit flag, not a flag kept here, tells whether a
 * transaction is open.
 */
#include "sdk/stats/SqlDatabase.h"

#include <utility>

#include <sqlite3.h>

namespace nimbo {

SqlDatabase::Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

// The statement held so far is finalized before the new one is taken over; the self-check keeps an
// object assigned to itself from finalizing the handle it goes on using.
SqlDatabase::Statement& SqlDatabase::Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqlDatabase::Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

bool SqlDatabase::Statement::bindText(int index, const std::string& text) {
    return stmt_ && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqlDatabase::Statement::bindInt(int index, int value) {
    return stmt_ && sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
}

SqlDatabase::Statement::Step SqlDatabase::Statement::step() {
    const int code = stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
    return code == SQLITE_ROW ? Step::Row : code == SQLITE_DONE ? Step::Done : Step::Error;
}

bool SqlDatabase::Statement::reset() {
    return stmt_ && sqlite3_reset(stmt_) == SQLITE_OK;
}

int SqlDatabase::Statement::columnInt(int column) const {
    return sqlite3_column_int(stmt_, column);
}

std::string SqlDatabase::Statement::columnText(int column) const {
    // The text is fetched before its byte count, so the count belongs to the UTF-8 form just
    // returned; built from both, the string keeps a NUL inside. A NULL column gives an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

SqlDatabase::SqlDatabase(const std::string& path) {
    // On failure SQLite may still hand back a handle, which only reports errors; it is kept so that
    // closing it frees it.
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Another connection's short lock (a backup agent, a second process) is waited out rather than
    // failing a statement, and so losing a record, at once.
    sqlite3_busy_timeout(db_, kBusyTimeoutMillis);
}

SqlDatabase::~SqlDatabase() {
    // Members outlive this body, so they are finalized here; otherwise they would hold the
    // connection open past the close.
    begin_ = Statement();
    commit_ = Statement();
    rollback_ = Statement();
    // Statements still held elsewhere keep the connection until they are finalized.
    sqlite3_close_v2(db_);
}

SqlDatabase::Statement SqlDatabase::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return Statement(stmt);
}

bool SqlDatabase::run(const char* sql) {
    Statement statement = prepare(sql);
    Statement::Step result = Statement::Step::Row;
    while (result == Statement::Step::Row) {
        result = statement.step();
    }
    return result == Statement::Step::Done;
}

bool SqlDatabase::begin() {
    if (!begin_.prepared()) {
        begin_ = prepare("BEGIN;");
    }
    const bool done = begin_.step() == Statement::Step::Done;
    // Reset stands first so that it runs after a failed step too and the kept statement can be
    // stepped again.
    return begin_.reset() && done;
}

bool SqlDatabase::commit() {
    if (!commit_.prepared()) {
        commit_ = prepare("COMMIT;");
    }
    const bool done = commit_.step() == Statement::Step::Done;
    return commit_.reset() && done;
}

void SqlDatabase::rollback() {
    if (!inTransaction()) {
        return;
    }
    if (!rollback_.prepared()) {
        rollback_ = prepare("ROLLBACK;");
    }
    rollback_.step();
    rollback_.reset();
}

bool SqlDatabase::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

}  // namespace nimbo
