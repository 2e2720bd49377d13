/*
 * Wraps the MariaDB C client for the database tests. The constructor opens one connection over a
 * Unix socket with multi-statement requests enabled. run sends a request and walks each
 * statement's result in turn, while query turns one result set into text. Every server error goes
 * through fail, which throws DatabaseError carrying the error number, SQLSTATE, message and the
 * SQL. testServerSocket finds the socket through the state file that the test fixture writes.
 */
#include "Connection.h"

#include <QByteArray>
#include <QFile>

#include <mysql.h>

namespace {

// The length the server reported is used rather than a terminating NUL, so a value holding a NUL
// byte comes back whole.
QString utf8Text(const char *bytes, unsigned long length)
{
    return QString::fromUtf8(bytes, qsizetype(length));
}

} // namespace

Connection::Connection(const QString &socket) : m_db(mysql_init(nullptr))
{
    if (!m_db)
        throw DatabaseError("mysql_init: out of memory");
    const QByteArray socketPath = socket.toLocal8Bit();
    if (mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4") != 0
        || !mysql_real_connect(
            m_db, nullptr, "root", nullptr, nullptr, 0, socketPath.constData(), CLIENT_MULTI_STATEMENTS)) {
        const std::string message
            = "cannot connect to the test server at " + socket.toStdString() + ": " + mysql_error(m_db);
        // The destructor never runs when the constructor throws, so the handle is closed here; the
        // message was copied out first because mysql_error reads from this handle.
        mysql_close(m_db);
        throw DatabaseError(message);
    }
}

Connection::~Connection()
{
    mysql_close(m_db);
}

void Connection::fail(const QString &sql) const
{
    throw DatabaseError("error " + std::to_string(mysql_errno(m_db)) + " (" + mysql_sqlstate(m_db)
        + "): " + mysql_error(m_db) + "\n  in: " + sql.toStdString());
}

void Connection::discardResult(const QString &sql)
{
    MYSQL_RES *result = mysql_store_result(m_db);
    // A null result is normal for a statement without columns, such as USE or INSERT; it means an
    // error only when the field count says columns were due.
    if (result)
        mysql_free_result(result);
    else if (mysql_field_count(m_db) != 0)
        fail(sql);
}

std::vector<StatementOutcome> Connection::run(const QString &sql)
{
    const QByteArray bytes = sql.toUtf8();
    if (mysql_real_query(m_db, bytes.constData(), static_cast<unsigned long>(bytes.size())) != 0)
        fail(sql);

    std::vector<StatementOutcome> outcomes;
    // mysql_next_result gives 0 while another result follows, -1 after the last and a positive
    // value on error, so "USE x; INSERT ..." yields two outcomes.
    for (;;) {
        discardResult(sql);
        outcomes.push_back({mysql_affected_rows(m_db), mysql_warning_count(m_db)});
        const int next = mysql_next_result(m_db);
        if (next > 0)
            fail(sql);
        if (next < 0)
            return outcomes;
    }
}

Rows Connection::query(const QString &sql)
{
    const QByteArray bytes = sql.toUtf8();
    if (mysql_real_query(m_db, bytes.constData(), static_cast<unsigned long>(bytes.size())) != 0)
        fail(sql);
    MYSQL_RES *result = mysql_store_result(m_db);
    if (!result)
        fail(sql);

    Rows rows;
    const unsigned columnCount = mysql_num_fields(result);
    const MYSQL_FIELD *fields = mysql_fetch_fields(result);
    for (unsigned i = 0; i < columnCount; ++i)
        rows.columns.push_back(utf8Text(fields[i].name, fields[i].name_length));
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long *lengths = mysql_fetch_lengths(result);
        std::vector<std::optional<QString>> &values = rows.values.emplace_back();
        for (unsigned i = 0; i < columnCount; ++i) {
            // A null pointer is SQL NULL, kept apart from an empty string, which has a pointer and
            // length 0.
            if (row[i])
                values.emplace_back(utf8Text(row[i], lengths[i]));
            else
                values.emplace_back(std::nullopt);
        }
    }
    mysql_free_result(result);

    if (mysql_more_results(m_db))
        throw DatabaseError("more than one statement in a query: " + sql.toStdString());
    return rows;
}

QString testServerSocket()
{
    const QString stateFile = qEnvironmentVariable("VARNHOLT_MARIADB_STATE");
    if (stateFile.isEmpty())
        throw DatabaseError("VARNHOLT_MARIADB_STATE is not set: run these tests with ctest, whose fixture starts "
                            "the server, or start one with tests/database/mariadb-server.sh and point the "
                            "variable at its state file");
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DatabaseError("no test server is running: cannot read " + stateFile.toStdString());
    // Only the first line of the state file is read, with its line break trimmed.
    const QString directory = QString::fromLocal8Bit(file.readLine()).trimmed();
    return directory + u"/server.sock"_qs;
}
