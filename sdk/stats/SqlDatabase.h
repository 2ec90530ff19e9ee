#pragma once

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace nimbo {

// One SQLite connection and the statements prepared on it, each handle freed by its owner. Opening
// and preparing never raise: a connection that did not open prepares nothing, and a statement that
// did not prepare fails every bind and step, so a broken file shows up in the results of the work
// done with it. Not thread-safe: one thread at a time uses a connection and its statements.
class SqlDatabase {
public:
    class Statement {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        bool prepared() const { return stmt_ != nullptr; }
        // The text is copied by SQLite.
        bool bindText(int index, const std::string& text);
        bool bindInt(int index, int value);
        enum class Step { Row, Done, Error };
        // An error also for a statement that did not prepare.
        Step step();
        // True when the statement is ready again and its last step reported no error; false for a
        // statement that did not prepare.
        bool reset();
        int columnInt(int column) const;
        std::string columnText(int column) const;

        // Steps to the end, appending `readRow(*this)` for each row, then resets; true when the
        // statement prepared and its reset reported no error.
        template <typename Row, typename ReadRow>
        bool readAll(std::vector<Row>& rows, ReadRow readRow) {
            if (!prepared()) {
                return false;
            }
            while (step() == Step::Row) {
                rows.push_back(readRow(*this));
            }
            return reset();
        }

    private:
        friend class SqlDatabase;
        explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}

        sqlite3_stmt* stmt_ = nullptr;
    };

    // How long a statement waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMillis = 500;

    // Opens or creates the file for reading and writing.
    explicit SqlDatabase(const std::string& path);
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;
    ~SqlDatabase();

    Statement prepare(const char* sql);
    // Prepares, steps to the end and finalizes; true when every step succeeded.
    bool run(const char* sql);

    // One transaction at a time, its three statements prepared on first use.
    bool begin();
    bool commit();
    void rollback();
    // A transaction is open (SQLite ends one by itself after some errors).
    bool inTransaction() const;

private:
    sqlite3* db_ = nullptr;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace nimbo
